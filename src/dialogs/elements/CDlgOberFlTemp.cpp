/*
 * Checks the surface temperature of a wall beside a flue, working on its own copy of the
 * document's COberflTemp. Layer index 0 comes from a section of the document, the further layers
 * from the material catalogue or from free input. Choosing a section or material, or changing a
 * value, discards the displayed result through Verwerfen; OnErmitteln calculates anew and gives
 * the diagram page a copy to draw. Each layer has one value field that serves either the thermal
 * resistance or the conductivity, and BindeWert switches it. Printing, remarks and form selection
 * run through static callbacks, and closing reports a result code.
 */
#include "dialogs/elements/CDlgOberFlTemp.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "calculation/OberflTempBezug.h"
#include "database/CDatenbank.h"
#include "database/CMaterialTab.h"
#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SymbolText.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/SchichtVorschlag.h"
#include "kernel/CCalcExeption.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CWndDiagOberFLTemo.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_OBERFLTEMP = 215;
enum : int { IDS_MATERIAL_FREI = 226, IDS_WDW = 227, IDS_LAMBDA = 228, IDS_PROMPT_WDW = 229, IDS_PROMPT_LAMBDA = 230 };

// The layer's designation as the list shows it: up to its first tab, without trailing blanks.
QString ListenName(const std::string& text)
{
    // Without a tab, find gives npos and the whole text is taken. "Ziegel  " followed by a tab and
    // further columns becomes "Ziegel". The callers pass the result to findText, which by default
    // compares the complete text.
    QString s = QString::fromStdString(text.substr(0, text.find('\t')));
    while (s.endsWith(' ')) s.chop(1);
    return s;
}

// The sketch of the wall: flue gas inside, the layers 1 to 3 around it, the surface (4) outside.
void ZeichneLage(QPainter& p, const QRect& r)
{
    // The painter belongs to the caller, so its pen and render hints are restored at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    const QColor farben[] = {QColor(190, 160, 140), QColor(250, 230, 120), QColor(200, 200, 200)};
    // One eighth of the width, but at least 6 pixels. At a width of 150 a band is 18 wide: the
    // flue gas starts at 8, the layers at 26, 44 and 62, and the surface line stands at 80.
    const int b = std::max(6, r.width() / 8);
    int x = r.left() + 8;
    p.setPen(QPen(Qt::black, 1));
    p.fillRect(QRect(x, r.top() + 6, b, r.height() - 24), QColor(255, 200, 200));
    x += b;
    for (int i = 0; i < 3; ++i) {
        const QRect band(x, r.top() + 6, b, r.height() - 24);
        p.fillRect(band, farben[i]);
        p.drawRect(band);
        p.drawText(QRect(x, r.bottom() - 16, b, 14), Qt::AlignCenter, QString::number(i + 1));
        x += b;
    }
    p.setPen(QPen(QColor(0, 0, 255), 2));
    // Ends level with the bands: at a height of 110 they cover rows 6 to 91, and the line also
    // stops at 109 - 18 = 91.
    p.drawLine(x, r.top() + 6, x, r.bottom() - 18);
    p.drawText(QRect(x + 2, r.bottom() - 16, b, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("4"));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

}  // namespace

// These callbacks are shared by all instances of the dialog. While one is empty, its button does
// nothing.
std::function<void(QWidget*, int, CBrantelDoc&, const COberflTemp&)> CDlgOberFlTemp::s_fnDrucken;
std::function<void(QWidget*, const std::string&)> CDlgOberFlTemp::s_fnFormular;
std::function<std::optional<std::string>(QWidget*, const std::string&)> CDlgOberFlTemp::s_fnBemerkung;

// ---------------------------------------------------------------- diagram page

CDlgDiagOberFlTemp::CDlgDiagOberFlTemp(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE)
{
    auto* l = new QVBoxLayout(this);
    m_pDiagramm = new CWndDiagOberFLTemo(this);
    SetControlId(m_pDiagramm, IDC_DIAGRAMM);
    // The diagram can be reached with the Tab key but takes no focus from a mouse click.
    m_pDiagramm->setFocusPolicy(Qt::TabFocus);
    m_pDiagramm->setMinimumSize(320, 220);
    l->addWidget(m_pDiagramm, 1);
}

void CDlgDiagOberFlTemp::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The prompt line is the hosting dialog's.
    brn::dlg::TeilePrompt(*this, this);
}

// ---------------------------------------------------------------- dialog

CDlgOberFlTemp::CDlgOberFlTemp(CBrantelDoc& doc, const COberflTemp& oberfl, QWidget* pParent)
    : CBrnDialog(IDD, pParent, nullptr, PROMPT_FENSTER), m_OberflTemp(oberfl), m_Doc(doc)
{
    // The base class is constructed before m_OberflTemp, so it receives null there and the object
    // is entered here.
    m_pWerteObjekt = &m_OberflTemp.m_Wdw;
    m_nHilfeId = IDH_OBERFLTEMP;
    setWindowTitle(QString::fromUtf8("Überprüfung Oberflächentemperatur"));
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    auto label = [this](const QString& text, int nId = 0) {
        auto* l = new QLabel(text, this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto gruppe = [this](const char* titel) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        return g;
    };

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;

    auto* lage = gruppe("Lage");
    auto* lLage = new QVBoxLayout(lage);
    // An empty widget that fixes the sketch's place and size; paintEvent draws the sketch there.
    auto* bild = new QWidget(lage);
    SetControlId(bild, IDC_BILD);
    bild->setFixedSize(150, 110);
    lLage->addWidget(bild);

    auto* aufbau = gruppe("Schichtenaufbau");
    auto* g = new QGridLayout(aufbau);
    g->addWidget(label(t("Bezeichnung")), 0, 1);
    g->addWidget(label(t("Wärmeduchlasswiderstand [m²K/W]")), 0, 2, 1, 2);
    g->addWidget(label(brn::dlg::SymbolText(QStringLiteral("(1/D):")), IDC_KOPF_WDW), 1, 2);
    g->addWidget(label(t("Wärmeleitzahl [W/(m²K)]")), 2, 2, 1, 2);
    g->addWidget(label(brn::dlg::SymbolText(QStringLiteral("l:")), IDC_KOPF_LAMBDA), 3, 2);
    g->addWidget(label(t("Dicke")), 1, 4);
    g->addWidget(label(QStringLiteral("m"), IDC_EH_DICKE), 3, 4);
    int r = 4;
    // Maps the three parts of the sketch to layer indexes: part 1 is layer 0, part 2 layers 1 and
    // 2, part 3 layers 3 and 4. The ranges must cover all ANZ_SCHICHTEN layers, because the
    // binding below expects fields for each one.
    const struct { const char* titel; const char* nr; int von; int bis; } teile[] = {
        {"Abgasanlage", "1", 0, 0}, {"Dämmschicht", "2", 1, 2}, {"Wand", "3", 3, 4}};
    for (const auto& teil : teile) {
        auto* kopf = label(QString::fromUtf8("%1  %2").arg(QString::fromUtf8(teil.nr), QString::fromUtf8(teil.titel)));
        QFont f = kopf->font();
        f.setBold(true);
        kopf->setFont(f);
        g->addWidget(kopf, r++, 0, 1, 5);
        for (int i = teil.von; i <= teil.bis; ++i) {
            auto* c = new QComboBox(this);
            // Controls of a layer are found by adding its index to the first id, so the ids from
            // IDC_NAME, IDC_LBL_WERT, IDC_WERT and IDC_DICKE must stay consecutive and must not
            // overlap.
            SetControlId(c, IDC_NAME + i);
            c->setMinimumWidth(220);
            g->addWidget(c, r, 1);
            auto* sym = label({}, IDC_LBL_WERT + i);
            sym->setMinimumWidth(36);
            g->addWidget(sym, r, 2);
            auto* w = new QLineEdit(this);
            SetControlId(w, IDC_WERT + i);
            w->setMaximumWidth(90);
            g->addWidget(w, r, 3);
            auto* d = new QLineEdit(this);
            SetControlId(d, IDC_DICKE + i);
            d->setMaximumWidth(90);
            g->addWidget(d, r, 4);
            ++r;
        }
    }
    g->setColumnStretch(1, 1);
    auto* ergebnis = gruppe("4  Oberflächentemperatur");
    auto* e = new QHBoxLayout(ergebnis);
    e->addWidget(label(t("Oberflächentemperatur")));
    auto* wert = new QLineEdit(this);
    SetControlId(wert, IDC_ERGEBNIS);
    // The result is output: it cannot be edited and is skipped by the focus.
    wert->setReadOnly(true);
    wert->setFocusPolicy(Qt::NoFocus);
    wert->setMaximumWidth(90);
    e->addWidget(wert);
    e->addWidget(label(t("°C")));
    e->addStretch(1);
    auto* ermitteln = new QPushButton(t("&Ermitteln"), this);
    SetControlId(ermitteln, IDC_ERMITTELN);
    // In a QDialog push buttons are auto-default, so Enter in a field could otherwise trigger this
    // one.
    ermitteln->setAutoDefault(false);
    e->addWidget(ermitteln);

    auto* protokoll = gruppe("Protokoll");
    auto* p = new QHBoxLayout(protokoll);
    const struct { int id; const char* text; } knoepfe[] = {
        {IDC_DRUCKEN, "&Drucken"}, {IDC_BEMERKUNG, "&Bemerkung"}, {IDC_VORSCHAU, "&Vorschau"}, {IDC_FORMULAR, "&Formular"}};
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(t(k.text), this);
        SetControlId(b, k.id);
        b->setAutoDefault(false);
        p->addWidget(b);
    }
    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->addWidget(lage);
    kopfZeile->addWidget(protokoll, 1, Qt::AlignBottom);
    links->addLayout(kopfZeile);
    links->addWidget(aufbau);
    links->addWidget(ergebnis);
    links->addStretch(1);
    oben->addLayout(links, 3);
    // The page's tab control: Tab and Shift+Tab enter the page of its tab.
    auto* tabs = new CISCTabSeiten(this);
    SetControlId(tabs, IDC_TABSEITEN);
    m_pTabs = tabs;
    m_tabSeiten = tabs->Leiste();
    m_pTabs->setMinimumWidth(360);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_pTabs, 1);
    oben->addLayout(rechts, 2);
    haupt->addLayout(oben, 1);

    // The schematic and the buttons, as in the element pages' master.
    auto* navi = gruppe("Navigieren");
    SetControlId(navi, brn::dlg::IDC_RAHMEN_NAVI);
    auto* lNavi = new QHBoxLayout(navi);
    auto* platz = new QWidget(navi);
    SetControlId(platz, brn::dlg::IDC_NAVIBILD);
    platz->setMinimumSize(180, 120);
    lNavi->addWidget(platz, 1);
    auto* navKnoepfe = new QVBoxLayout;
    lNavi->addLayout(navKnoepfe);
    auto* uebernahme = new QPushButton(t("Über&nahme"), navi);
    SetControlId(uebernahme, brn::IDC_OK);
    auto* hilfe = new QPushButton(t("Hilfe"), navi);
    SetControlId(hilfe, brn::IDC_HILFE);
    auto* abbruch = new QPushButton(t("Abbruch"), navi);
    SetControlId(abbruch, brn::IDC_ABBRECHEN);
    for (QPushButton* b : {uebernahme, hilfe, abbruch}) {
        b->setAutoDefault(false);
        navKnoepfe->addWidget(b);
    }
    navKnoepfe->addStretch(1);
    rechts->addWidget(navi);

    // Binding puts the typed fields and the lists in place.
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        // The references and addresses taken here stay in use as long as the dialog lives, so the
        // layers must not move in memory. A layer's contents may be replaced by assignment.
        SCHICHT& s = Schicht(i);
        auto* c = new CMyComboBox;
        // The section of layer 0 can just be picked from the list. The other layers also allow
        // free names, and m_bTemperatur decides which of the two forms is shown first.
        if (i == 0) {
            c->BindWert(&s.m_cwstrName, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, WT_HILFE);
            connect(c, &QComboBox::activated, this, &CDlgOberFlTemp::OnAbschnitt);
        } else {
            c->BindWert(&s.m_cwstrName, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, s.m_bTemperatur != 0,
                        IDS_MATERIAL_FREI, WT_HILFE | WT_EINGABE);
            // The index is captured by value, since the loop variable no longer exists when the
            // signal arrives.
            connect(c, &QComboBox::activated, this, [this, i] { OnSchicht(i); });
        }
        (new CParsedEdit)->BindWert(&s.m_cwdDicke, this);
        (new CParsedEdit)->BindWert(s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdLambda) : &s.m_cwdWdw, this);
    }
    connect(ermitteln, &QPushButton::clicked, this, &CDlgOberFlTemp::OnErmitteln);
    connect(uebernahme, &QPushButton::clicked, this, &CDlgOberFlTemp::SaveAndClose);
    connect(abbruch, &QPushButton::clicked, this, &CDlgOberFlTemp::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { Hilfe(m_nHilfeId); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_DRUCKEN)), &QPushButton::clicked, this,
            [this] { OnDrucken(DRUCK_DRUCKER); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_VORSCHAU)), &QPushButton::clicked, this,
            [this] { OnDrucken(DRUCK_VORSCHAU); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_BEMERKUNG)), &QPushButton::clicked, this,
            &CDlgOberFlTemp::OnBemerkung);
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_FORMULAR)), &QPushButton::clicked, this,
            &CDlgOberFlTemp::OnFormular);
    brn::ui::SetzeKurzwahlPartner(this);
}

// Layer index to control: Name(2) looks up IDC_NAME + 2.
CMyComboBox* CDlgOberFlTemp::Name(int i) const { return dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_NAME + i)); }
CParsedEdit* CDlgOberFlTemp::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }

// Fills the lists before the stored layers are selected in them, and transfers the values to the
// controls after that. The diagram page comes last, because a calculation at opening already needs
// it.
void CDlgOberFlTemp::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    // IDC_DICKE without an offset is the field of layer 0, whose thickness comes from the chosen
    // section.
    if (CParsedEdit* d = Edit(IDC_DICKE)) d->SetReadOnly(true);

    // Materials of layers 2 to 5; "-" is the empty layer.
    std::vector<ListenZeile> material;
    if (CMaterialTab* t = Datenbank().m_pMATERIAL.get(); t && t->IsOpen()) material = t->FillCombo(-1, 0xFFFF, true);
    // Without a catalogue the list still offers the empty layer. Its data 0 is what OnSchicht
    // reads as "no material".
    if (material.empty()) material.push_back({"-", 0});
    for (int i = 1; i < ANZ_SCHICHTEN; ++i) {
        CMyComboBox* c = Name(i);
        // The signals are held back so that filling the list does not look like a choice.
        const QSignalBlocker sperre(c);
        c->ResetContent();
        for (const ListenZeile& z : material) c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
    }
    FuelleAbschnitte();
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = Schicht(i);
        AddWert(&s.m_cwstrName);
        AddWert(&s.m_cwdDicke);
        CMyComboBox* c = Name(i);
        // A section or catalogue material is selected again by its name, and its value field is
        // locked because the value comes from there. A name no longer in the list leaves the list
        // without a selection.
        if (s.m_bTemperatur || i == 0) {
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(c->findText(ListenName(s.m_cwstrName.m_cs)));
            if (CParsedEdit* w = Edit(IDC_WERT + i)) w->SetReadOnly(true);
        }
        BindeWert(i);
        // A thickness of zero marks an unused layer; its fields stay disabled until a material is
        // chosen or free input is switched on.
        if (s.m_cwdDicke.m_dW == 0.0) Freigabe(i, false);
    }
    m_bKeinAustausch = 0;
    ExchangeWerte(false);

    m_pDiagSeite = new CDlgDiagOberFlTemp(m_pTabs);
    m_pTabs->addTab(m_pDiagSeite, QStringLiteral("Verlauf"));
    SetTabPage(m_pTabs->indexOf(m_pDiagSeite), m_pDiagSeite);
    m_pDiagSeite->show();
    // There is no curve to show before a calculation has succeeded.
    m_pDiagSeite->Diagramm()->hide();
    // If the earlier section was found again, its data are fetched anew from the document before
    // calculating, so the result rests on the section's present state.
    if (Name(0)->currentIndex() >= 0) {
        OnAbschnitt();
        OnErmitteln();
    }
}

// Connects the layer's value field with the conductivity if m_bWlzGegeben is set, otherwise with
// the resistance. It has to run after a change of that flag, or the field would go on editing the
// other value.
void CDlgOberFlTemp::BindeWert(int i)
{
    SCHICHT& s = Schicht(i);
    CWerte* an = s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdLambda) : &s.m_cwdWdw;
    CWerte* aus = s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdWdw) : &s.m_cwdLambda;
    an->m_nPromptID = s.m_bWlzGegeben ? IDS_PROMPT_LAMBDA : IDS_PROMPT_WDW;
    // Both values are taken out before one is added, so exactly the displayed one is registered by
    // this step, also when the call is repeated for the same kind.
    RemoveWert(aus);
    RemoveWert(an);
    AddWert(an);
    if (CParsedEdit* e = Edit(IDC_WERT + i)) {
        // The existing field is pointed at the other value, and its change mark is reset because
        // it referred to the previous one.
        e->m_pWert = an;
        e->SetGeaendert(false);
    }
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_WERT + i)))
        l->setText(brn::dlg::SymbolText(QString::fromStdString(brn::LoadString(s.m_bWlzGegeben ? IDS_LAMBDA : IDS_WDW))));
}

void CDlgOberFlTemp::Freigabe(int i, bool bAn)
{
    if (QWidget* w = GetDlgItem(IDC_WERT + i)) w->setEnabled(bAn);
    // Layer 0 is left out: its thickness field is read-only and not switched.
    if (i > 0)
        if (QWidget* w = GetDlgItem(IDC_DICKE + i)) w->setEnabled(bAn);
}

int CDlgOberFlTemp::ExchangeWerte(bool bSpeichern)
{
    // The base class stores the names first; the dash can only be turned into an empty name after
    // that. The answer remains the base class's.
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    // "-" is the lists' empty layer.
    if (bSpeichern)
        for (int i = 1; i < ANZ_SCHICHTEN; ++i)
            if (Schicht(i).m_cwstrName.m_cs == "-") Schicht(i).m_cwstrName.m_cs.clear();
    return n;
}

// Clears the stored text and hides the curve, but leaves the result field alone. Callers follow
// with a transfer to the controls, which empties it. The null test is needed because the diagram
// page is created late in OnInitDialog.
void CDlgOberFlTemp::Verwerfen()
{
    m_strErgebnis.clear();
    if (m_pDiagSeite) m_pDiagSeite->Diagramm()->hide();
}

bool CDlgOberFlTemp::DatenAustausch(bool bSpeichern)
{
    // The result goes in one direction, from m_strErgebnis to the field; on storing there is
    // nothing to read.
    if (!bSpeichern)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_ERGEBNIS))) e->setText(QString::fromStdString(m_strErgebnis));
    return true;
}

// Layer 1: the connecting pieces, then the chimney sections.
std::vector<CRohr*> CDlgOberFlTemp::Abschnitte() const
{
    // The pointers are borrowed from the document's lists and become stale when the structure
    // changes, so callers fetch them when needed and do not keep them. Their order is that of the
    // entries in list 0.
    std::vector<CRohr*> rohre;
    for (const auto& v : m_Doc.VerbListe) rohre.push_back(v.get());
    for (const auto& r : m_Doc.SchornListe) rohre.push_back(r.get());
    return rohre;
}

void CDlgOberFlTemp::FuelleAbschnitte()
{
    CMyComboBox* c = Name(0);
    const QSignalBlocker sperre(c);
    c->ResetContent();
    const bool bMehrfach = m_Doc.Mehrfachbelegung != 0;
    const std::size_t nVerb = m_Doc.VerbListe.size();
    const std::vector<CRohr*> rohre = Abschnitte();
    for (std::size_t i = 0; i < rohre.size(); ++i) {
        const CRohr& rohr = *rohre[i];
        const bool bVerb = i < nVerb;
        const char* art = bVerb ? "Verbindungsstück" : "Schornstein";
        // Numbers start anew for the chimney: with two connecting pieces, entry 2 gives 2 - 2 = 0
        // and reads "Schornstein (1)". With multiple occupancy the section's own numbers are used,
        // as in "Schornstein (2.1)" for m_nBelegung 2 and m_nPosition 1.
        const int nIndex = static_cast<int>(bVerb ? i : i - nVerb);
        const std::string text = bMehrfach ? brn::Format("%s (%d.%d)", art, rohr.m_nBelegung, rohr.m_nPosition)
                                           : brn::Format("%s (%d)", art, nIndex + 1);
        c->addItem(QString::fromUtf8(text.c_str()));
    }
    // addItem selects the first entry of an empty list by itself; here no section may count as
    // chosen until the caller or the user selects one.
    c->setCurrentIndex(-1);
}

void CDlgOberFlTemp::OnAbschnitt()
{
    ExchangeWerte(true);
    CMyComboBox* c = Name(0);
    const int n = c->currentIndex();
    // The sections are looked up when one is chosen: the master may have changed the structure
    // since the list was filled, and then the list is filled anew and nothing is taken.
    const std::vector<CRohr*> rohre = Abschnitte();
    // The comparison uses the number of sections. After a refill the list has no selection, and
    // OnErmitteln then does nothing until a section is chosen.
    if (static_cast<int>(rohre.size()) != c->count()) {
        FuelleAbschnitte();
    } else if (n >= 0 && n < static_cast<int>(rohre.size())) {
        // The displayed text is stored as the name, and OnInitDialog finds the section again by
        // it.
        Schicht(0).m_cwstrName.m_cs = c->itemText(n).toStdString();
        const int nFall = WaehleOberflTempFall(m_Doc.SKopf, m_Doc.Mehrfachbelegung != 0);
        UebernimmBezugsRohr(m_OberflTemp, *rohre[static_cast<std::size_t>(n)], nFall);
        // The new section may supply the other kind of value, so the field is connected again
        // before it is enabled.
        BindeWert(0);
        Freigabe(0, true);
    }
    // Also applies when the list was merely refilled, because the old result no longer belongs to
    // a chosen section.
    Verwerfen();
    ExchangeWerte(false);
}

void CDlgOberFlTemp::OnSchicht(int i)
{
    if (i <= 0 || i >= ANZ_SCHICHTEN) return;
    ExchangeWerte(true);
    CMyComboBox* c = Name(i);
    SCHICHT& s = Schicht(i);
    // Materials carry their number negated: data -12 means material 12. Zero, a positive value or
    // a missing selection means the empty layer.
    const long nDaten = c->currentIndex() >= 0 ? static_cast<long>(c->currentData().toLongLong()) : 0;
    if (nDaten >= 0) {
        // No material: the layer is empty.
        s = SCHICHT();
        BindeWert(i);
        Freigabe(i, false);
    } else {
        Freigabe(i, true);
        if (CParsedEdit* w = Edit(IDC_WERT + i)) w->SetReadOnly(true);
        // Remembered because the new material may come with the other kind of value; the field is
        // reconnected below in that case.
        const int bVorher = s.m_bWlzGegeben;
        // The former material's table and both values are removed first, so nothing of them
        // remains if the new material does not supply the same data.
        s.LeereTabelle();
        s.m_cwdLambda.m_dW = 0.0;
        s.m_cwdWdw.m_dW = 0.0;
        const int nMatNr = static_cast<int>(-nDaten);
        SetzeSchichtMaterial(m_OberflTemp.m_Wdw, i, nMatNr);
        m_OberflTemp.m_Wdw.SetMaterial(i, nMatNr);
        if (s.m_bWlzGegeben != bVorher) BindeWert(i);
    }
    Verwerfen();
    ExchangeWerte(false);
}

// Calculates with the values now in the controls. A calculation that answers false and one that
// throws CCalcExeption end alike: the result is emptied and the curve hidden, with no message from
// here.
void CDlgOberFlTemp::OnErmitteln()
{
    if (Name(0)->currentIndex() < 0) return;
    ExchangeWerte(true);
    bool bGerechnet = false;
    try {
        bGerechnet = m_OberflTemp.Berechnung();
    } catch (const CCalcExeption&) {
        bGerechnet = false;  // no heat-transfer coefficients: nothing to show
    }
    // Only this dialog's result is valid now; the system's results stay as they are.
    if (!bGerechnet) {
        Verwerfen();
        ExchangeWerte(false);
        return;
    }
    // Rounded to one decimal and shown with the program's decimal sign: 47.26 gives "47.3", and
    // with a comma set "47,3".
    std::string text = brn::Format("%.1f", m_OberflTemp.m_dTs);
    if (const std::string& dez = brn::ProgramState().m_decimal; !dez.empty() && dez != ".")
        if (const auto p = text.find('.'); p != std::string::npos) text.replace(p, 1, dez);
    m_strErgebnis = text;
    ExchangeWerte(false);
    CWndDiagOberFLTemo* d = m_pDiagSeite->Diagramm();
    // The diagram draws from its own copy, so later edits in the dialog do not alter a curve
    // already calculated.
    d->m_OberflTemp = m_OberflTemp;
    // The copy keeps its own case index: the curve must pass the same record.
    if (const CRohr* r = m_OberflTemp.GetBezugsRohr())
        d->m_OberflTemp.SetBezugsRohr(COberflTemp::Kopierer()(*r), m_OberflTemp.GetFall());
    d->show();
    d->update();
}

long CDlgOberFlTemp::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    using namespace brn::ui;
    if (msg.nMsg == WM_ZID_WERTGEAENDERT) {
        // The base class processes the change first. Then the result is dropped, and
        // DatenAustausch alone empties the field without rewriting the other controls.
        const long n = CBrnDialog::OnZidMsg(msg);
        Verwerfen();
        DatenAustausch(false);
        return n;
    }
    if (msg.nMsg != WM_ZID_EINGABE) return CBrnDialog::OnZidMsg(msg);
    const CWerte* w = msg.Wert();
    for (int i = 1; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = Schicht(i);
        // The request may name the value or the list's control id; both lead to the same layer.
        if (w == &s.m_cwstrName || msg.WZahl() == IDC_NAME + i) {
            ExchangeWerte(true);
            CMyComboBox* c = Name(i);
            // Switches between catalogue material and free input. The controls were stored just
            // before, so a name typed so far can be looked for in the list.
            s.m_bTemperatur = s.m_bTemperatur ? 0 : 1;
            if (s.m_bTemperatur) {
                c->ShowList(false);
                if (!s.m_bWlzGegeben) {
                    // A layer from the catalogue starts out with the conductivity; OnSchicht
                    // changes this again if the material supplies the other value.
                    s.m_bWlzGegeben = 1;
                    BindeWert(i);
                }
                if (CParsedEdit* e = Edit(IDC_WERT + i)) e->SetReadOnly(true);
                s.m_cwdLambda.m_nStatus = WS_VORSCHLAG;
                s.m_cwdWdw.m_nStatus = WS_VORSCHLAG;
                {
                    const QSignalBlocker sperre(c);
                    const int n = c->findText(ListenName(s.m_cwstrName.m_cs));
                    // An unknown name selects entry 1, or entry 0 if the list has a single entry.
                    // With the fallback list that is "-", and OnSchicht then empties the layer.
                    c->setCurrentIndex(n >= 0 ? n : std::min(1, c->count() - 1));
                }
                OnSchicht(i);
            } else {
                c->ShowEdit(false);
                // On the way to free input the present numbers stay as a starting point. The
                // fields are enabled and unlocked, while the material's table and the air flag are
                // dropped because they belonged to the catalogue entry.
                Freigabe(i, true);
                for (int id : {IDC_WERT + i, IDC_DICKE + i})
                    if (CParsedEdit* e = Edit(id)) e->SetReadOnly(false);
                s.m_cwdLambda.m_nStatus = WS_EINGABE;
                s.m_cwdWdw.m_nStatus = WS_EINGABE;
                s.m_bLuft = 0;
                s.LeereTabelle();
            }
            Verwerfen();
            ExchangeWerte(false);
            return 1;
        }
        if (w == &s.m_cwdLambda || w == &s.m_cwdWdw) {
            ExchangeWerte(true);
            // The request switches to the other value: coming from the resistance the conductivity
            // is shown, and the reverse. BindeWert changes what the field edits and does not
            // convert one number into the other.
            s.m_bWlzGegeben = w == &s.m_cwdWdw ? 1 : 0;
            BindeWert(i);
            ExchangeWerte(false);
            return 1;
        }
    }
    // A request that matches no layer from 1 upwards, such as one from layer 0, counts as handled
    // and does not reach the base class.
    return 1;
}

void CDlgOberFlTemp::OnDrucken(int nModus)
{
    if (!s_fnDrucken) return;
    ExchangeWerte(true);
    // The report prints the document's remarks: for this job they are the check's.
    struct Tausch {
        CWString& doc;
        std::string alt;
        Tausch(CWString& d, const std::string& neu) : doc(d), alt(d.m_cs) { doc.m_cs = neu; }
        // The destructor puts the document's own remark back, also if the print callback throws.
        // The callback must therefore have read the remark before it returns.
        ~Tausch() { doc.m_cs = alt; }
    } tausch(m_Doc.Bemerkung, m_OberflTemp.m_csText2);
    s_fnDrucken(this, nModus, m_Doc, m_OberflTemp);
}

void CDlgOberFlTemp::OnBemerkung()
{
    if (!s_fnBemerkung) return;
    // No answer leaves the remark unchanged, whereas an empty text that is returned replaces it.
    if (std::optional<std::string> text = s_fnBemerkung(this, m_OberflTemp.m_csText2)) m_OberflTemp.m_csText2 = *text;
}

void CDlgOberFlTemp::OnFormular()
{
    if (!s_fnFormular) return;
    // The form name comes from the program's settings, with brn_OFT.LST used when there is no
    // entry.
    s_fnFormular(this, brn::AppIni().GetString("LuL", "Formular1_OFT", "brn_OFT.LST"));
}

void CDlgOberFlTemp::Schliessen(int nErgebnis)
{
    // Both ways out, taking over and cancelling, pass through here, so the end is reported in one
    // place with the dialog's template id.
    MeldeEnde(nErgebnis, static_cast<long>(IDD));
}

void CDlgOberFlTemp::SaveAndClose()
{
    // The values are taken as they are: the wall checks them while they are edited.
    ExchangeWerte(true);
    // No check of the layers runs here; the code already held in m_nResult is reported.
    Schliessen(m_nResult);
}

// Cancelling reports 2 and does not store the controls first.
void CDlgOberFlTemp::reject() { Schliessen(2); }

void CDlgOberFlTemp::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QWidget* bild = GetDlgItem(IDC_BILD);
    if (!bild || !bild->isVisible()) return;
    QPainter p(this);
    // The sketch is painted on the dialog itself, while the placeholder sits inside a group box,
    // so its corner has to be converted to the dialog's coordinates.
    ZeichneLage(p, QRect(bild->mapTo(this, QPoint(0, 0)), bild->size()));
}

CDlgOberFlTemp* ErzeugeOberFlTempDialog(CBrantelDoc& doc, QWidget* pParent)
{
    // The dialog copies the temperature check but keeps a reference to the document, which must
    // therefore outlive it. The navigator is passed as a plain pointer and still belongs to the
    // document.
    auto* dlg = new CDlgOberFlTemp(doc, doc.OberflTemp, pParent);
    dlg->m_pNavigator = doc.Navigator.get();
    return dlg;
}
