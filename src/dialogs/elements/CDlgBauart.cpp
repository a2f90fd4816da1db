/*
 * Edits the wall of a section on a working copy: five layers chosen from lists or typed freely,
 * their makers, and the roughness and resistance of the whole. The constructor binds the controls
 * to the copy's values, and OnInitDialog fills the lists and applies their entries on the same
 * path a user's choice takes. A maker refills its type list; a layer entry goes through
 * Schichtbehandlung, which writes the layer, proposes roughness and ends in Wandstaerke. Code that
 * changes the copy stores the controls first with ExchangeWerte(true) and reloads them with
 * ExchangeWerte(false), otherwise typed input is lost. While m_bInit is set, a section that
 * already had a status keeps its stored layer values.
 */
#include "dialogs/elements/CDlgBauart.h"

#include <algorithm>

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "dialogs/elements/SymbolText.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/BauartListen.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/SchichtVorschlag.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;
using brn::ui::ZidNachricht;

namespace {

constexpr int IDH_BAUART = 159;
constexpr int IDS_HINWEIS_HERSTELLER = 10767, IDS_HINWEIS_HERSTELLER_FREI = 10528;
constexpr int IDS_HINWEIS_NAME_ERSTE = 10768, IDS_HINWEIS_NAME = 224, IDS_HINWEIS_NAME_FREI = 226;
constexpr int IDS_EINHEIT_WDW = 227, IDS_EINHEIT_LAMBDA = 228;
// MATERIAL use flags of the lists.
constexpr int kAlle = 0xFFFF, kLuft = 1, kDaemm = 8;
constexpr long IDB_BAUART_1 = 20, IDB_BAUART_2 = 21;  // pictures of the picture table

// No list and no selection both give an empty text, so callers can test the text directly.
std::string Text(const QComboBox* c, int i) { return c && i >= 0 ? c->itemText(i).toStdString() : std::string(); }

// A roughness after a choice in row 1 or 5: a system's value replaces it as a proposal. A material
// proposes its own, and so does a system without one (the less favourable value, as the program
// cannot know it): neither replaces a roughness the planner typed.
void SchlageRauhigkeitVor(CWDouble& ziel, int nMaterial, double dSystem)
{
    // A typed 0.002 gives way to a system's 0.001, but stays when a material is chosen or when the
    // system reports 0.
    if (nMaterial == 0 && dSystem > 0.0) {
        ziel.m_dW = dSystem;
    } else {
        if (ziel.m_nStatus == WS_EINGABE) return;
        ziel.m_dW = MaterialRauhigkeitVorschlag(nMaterial, ziel);
    }
    ziel.m_nStatus = WS_VORSCHLAG;
}

}  // namespace

// The template follows the wall kind, so the copy must have its layers before the page is built.
// The page keeps a reference to the copy and binds controls to values inside it, so the copy must
// outlive the page.
CDlgBauart::CDlgBauart(CRohr& kopie, CBrantelDoc* pDoc)
    : CBrnDialog(kopie.GetArt() != CRohr::ART_OHNE_SCHACHT ? IDD_MEHRWANDIG : IDD_EINWANDIG, nullptr, &kopie,
                 PROMPT_KEINE),
      m_Rohr(kopie), m_pDoc(pDoc)
{
    m_nHilfeId = IDH_BAUART;
    for (int id : {IDC_GRUPPE_ROHR, IDC_GRUPPE_DAEMM, IDC_GRUPPE_LUFT, IDC_GRUPPE_SCHACHT, IDC_GRUPPE_ERGEBNIS})
        AddHighlightId(id);
    const unsigned short nTastenHersteller = WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL | WT_EINGABE;
    // The section stores makers as numbers. These two texts belong to the page and exist so that
    // the maker lists can be bound like any other value.
    m_strHersteller.Init(IDC_HERSTELLER, 0, IDS_HINWEIS_HERSTELLER, nTastenHersteller, EA_TEXT, 0, 0, 0, WS_EINGABE, 0,
                         0.0, 0.0);
    m_strHerstellerSchacht.Init(IDC_HERSTELLER_SCHACHT, 0, IDS_HINWEIS_HERSTELLER, nTastenHersteller, EA_TEXT, 0, 0, 0,
                                WS_EINGABE, 0, 0.0, 0.0);

    auto label = [this](int nId, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    auto combo = [this](int nId) {
        auto* c = new QComboBox(this);
        c->setEditable(false);
        SetControlId(c, nId);
        return c;
    };

    auto* haupt = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int z = 0;
    grid->addWidget(label(0, "&Hersteller"), z, 0, 1, 2);
    grid->addWidget(combo(IDC_HERSTELLER), z++, 2, 1, 3);
    grid->addWidget(label(0, "Typ/Bezeichnung"), z, 2);
    grid->addWidget(label(0, "Dicke"), z, 3);
    grid->addWidget(label(IDC_EH_DICKE, "m"), z, 4);
    ++z;
    // The third entry has no heading, so that row stands under the insulation heading of the row
    // before it.
    const struct {
        int nGruppe;
        const char* text;
    } gruppen[ANZ] = {{IDC_GRUPPE_ROHR, "Einsatzrohr"},
                      {IDC_GRUPPE_DAEMM, "Wärmedämmung"},
                      {0, nullptr},
                      {IDC_GRUPPE_LUFT, "Luft"},
                      {IDC_GRUPPE_SCHACHT, "Schacht"}};
    // Control ids are a base plus the row index, so the shaft's name list is IDC_NAME + 4. The
    // rest of the page finds its controls by the same sum, and the ids of a group must stay
    // consecutive.
    for (int r = 0; r < ANZ; ++r) {
        if (gruppen[r].nGruppe) grid->addWidget(label(gruppen[r].nGruppe, gruppen[r].text), z++, 0, 1, 7);
        if (r == 4) {
            grid->addWidget(label(IDC_LBL_HERSTELLER_SCHACHT, "Schachthersteller"), z, 1);
            grid->addWidget(combo(IDC_HERSTELLER_SCHACHT), z++, 2, 1, 3);
        }
        // The labels count from 1 while the code counts from 0: row index 0 shows "1" and answers
        // to Alt+1.
        const std::string zeile = "&" + std::to_string(r + 1);
        grid->addWidget(label(IDC_ZEILE + r, zeile.c_str()), z, 1);
        grid->addWidget(combo(IDC_NAME + r), z, 2);
        grid->addWidget(edit(IDC_DICKE + r), z, 3);
        grid->addWidget(label(IDC_LBL_WERT + r, "λ"), z, 5);
        grid->addWidget(edit(IDC_WERT + r), z, 6);
        ++z;
    }
    grid->setColumnStretch(2, 3);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(6, 1);
    haupt->addLayout(grid);

    // The legends of the value column: "l" and "(1/D)" in the Symbol font, the words smaller.
    auto* legende = new QHBoxLayout;
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(font().pointSizeF() * 0.85);
    const struct { int nZeichen; const char* zeichen; int nText; const char* text; } legenden[] = {
        {IDC_LEGENDE_ZEICHEN_WDW, "(1/D):", IDC_LEGENDE_WDW, "Wärmedurchlasswiderstand in m²K/W"},
        {IDC_LEGENDE_ZEICHEN_LAMBDA, "l:", IDC_LEGENDE_LAMBDA, "Wärmeleitzahl in W/(m K)"},
    };
    for (const auto& l : legenden) {
        QLabel* zeichen = label(l.nZeichen, "");
        zeichen->setText(brn::dlg::SymbolText(QString::fromUtf8(l.zeichen)));
        legende->addWidget(zeichen);
        QLabel* text = label(l.nText, l.text);
        text->setFont(klein);
        legende->addWidget(text);
        legende->addSpacing(16);
    }
    legende->addStretch(1);
    haupt->addLayout(legende);

    auto* ergebnis = new QGridLayout;
    int e = 0;
    ergebnis->addWidget(label(IDC_GRUPPE_ERGEBNIS, "Kennwerte"), e++, 0, 1, 3);
    const struct {
        int nLabel;
        const char* text;
        int nFeld;
        int nEinheit;
    } felder[] = {{0, "Wärmedurchlasswiderstand", IDC_WDW, 0},
                  {0, "Wangendicke", IDC_WANGE, 1197},
                  {0, "mittlere Rauhigkeit - &innen", IDC_RAUH, 1191},
                  {IDC_LBL_RAUH_AUSSEN, "- &außen (7)", IDC_RAUH_AUSSEN, 1202},
                  {IDC_LBL_RAUH_SCHACHT, "- &Schacht (8)", IDC_RAUH_SCHACHT, 1192},
                  {0, "Kennzeichnung Hersteller", IDC_KLASSI, 0},
                  {0, "Kennzeichnung lt. Berechnung", IDC_KENNZ, 0}};
    // The designations are long texts (a field widens to its text): they run below the pictures
    // over the page's whole width, so they neither widen the value column nor push the pictures out.
    auto* kennung = new QGridLayout;
    // The two grids count their rows separately, e for the values and k for the designations.
    int k = 0;
    for (const auto& f : felder) {
        const bool bLang = f.nFeld == IDC_KLASSI || f.nFeld == IDC_KENNZ;
        QGridLayout* g = bLang ? kennung : ergebnis;
        const int zeile = bLang ? k++ : e++;
        g->addWidget(label(f.nLabel, f.text), zeile, 0);
        g->addWidget(edit(f.nFeld), zeile, 1);
        if (f.nFeld == IDC_WDW) g->addWidget(label(0, "m²K/W"), zeile, 2);
        if (f.nEinheit) g->addWidget(label(f.nEinheit, ""), zeile, 2);
    }
    kennung->setColumnStretch(1, 1);
    // Both blocks' fields start in one column.
    int nLabel = 0;
    // The widest label of both blocks sets the column width. The "&" is removed before measuring,
    // since it marks the shortcut and is not displayed.
    for (const auto& f : felder) nLabel = std::max(nLabel, fontMetrics().horizontalAdvance(QString::fromUtf8(f.text).remove(QLatin1Char('&'))));
    ergebnis->setColumnMinimumWidth(0, nLabel);
    kennung->setColumnMinimumWidth(0, nLabel);
    auto* info = new QToolButton(this);
    SetControlId(info, IDC_INFO);
    info->setAutoRaise(true);
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    info->setToolTip(QString::fromUtf8("Dämmschalen"));
    ergebnis->addWidget(info, 1, 3);
    connect(info, &QToolButton::clicked, this, [this] {
        CDlgInfoDSchalen dlg(this);
        dlg.m_strSection = m_Rohr.GetIniSection();
        dlg.Initialisiere();
        dlg.exec();
    });
    ergebnis->setColumnStretch(1, 1);
    // The two pictures of the wall beside its values.
    auto* unten = new QHBoxLayout;
    unten->addLayout(ergebnis, 1);
    unten->setAlignment(ergebnis, Qt::AlignTop);
    // The frames keep the space free; paintEvent draws the pictures for these two ids.
    for (int nId : {IDC_BILD1, IDC_BILD2}) {
        auto* bild = new QFrame(this);
        SetControlId(bild, nId);
        bild->setFixedSize(160, 120);
        unten->addWidget(bild, 0, Qt::AlignTop);
    }
    haupt->addLayout(unten);
    haupt->addLayout(kennung);
    haupt->addStretch(1);

    // Binding: the lists first (their free-entry twins join the rows), then the fields.
    CRohr& rohr = m_Rohr;
    auto* h = new CMyComboBox;
    h->BindWert(&m_strHersteller, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, IDS_HINWEIS_HERSTELLER_FREI,
                WT_HILFE | WT_AUSWAHL | WT_EINGABE);
    connect(h, &QComboBox::activated, this, &CDlgBauart::OnHersteller);
    auto* hs = new CMyComboBox;
    hs->BindWert(&m_strHerstellerSchacht, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true,
                 IDS_HINWEIS_HERSTELLER_FREI, WT_HILFE | WT_AUSWAHL | WT_EINGABE);
    connect(hs, &QComboBox::activated, this, &CDlgBauart::OnHerstellerSchacht);
    // The value field of a row starts on the conductivity or the resistance, as the layer's flag
    // says, and LambdaAnzeige binds it anew when that changes.
    for (int r = 0; r < ANZ; ++r) {
        SCHICHT& s = Schicht(r);
        auto* c = new CMyComboBox;
        c->BindWert(&s.m_cwstrName, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, CRohr::IstKatalogSchicht(s),
                    IDS_HINWEIS_NAME_FREI, WT_HILFE | WT_EINGABE);
        // The row is captured by value, because r has moved on by the time the signal arrives.
        connect(c, &QComboBox::activated, this, [this, r] { OnName(r); });
        (new CParsedEdit)->BindWert(&s.m_cwdDicke, this);
        (new CParsedEdit)->BindWert(s.m_bWlzGegeben ? &s.m_cwdLambda : &s.m_cwdWdw, this);
    }
    for (CWerte* p : std::initializer_list<CWerte*>{&rohr.m_cwdWdw, &rohr.m_cwdWangendicke, &rohr.m_cwdRauhigkeit,
                                                    &rohr.m_cwdRauhigkeitAussen, &rohr.m_cwdRauhigkeitSchacht,
                                                    &rohr.m_cwstrKlassifizierung,
                                                    &rohr.m_Kennzeichnung.m_cwstrText})
        (new CParsedEdit)->BindWert(p, this);
    brn::ui::SetzeKurzwahlPartner(this);
}

int CDlgBauart::ExchangeWerte(bool bSpeichern)
{
    // The base store comes first, as it puts the list's text into the names. DefaultBauart takes a
    // non-empty name in the first row for an existing layer, so a "-" left there would suppress
    // the default.
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    // "-" in a list is no layer: its name stays empty.
    if (bSpeichern)
        for (int r = 0; r < ANZ; ++r)
            if (SCHICHT& s = Schicht(r); s.m_cwstrName.m_cs == "-") s.m_cwstrName.m_cs.clear();
    return n;
}

// r must lie between 0 and ANZ - 1. The reference points into the working copy, so a write changes
// the section's layer directly.
SCHICHT& CDlgBauart::Schicht(int r) const { return m_Rohr.m_Wdw.m_aSchicht[r]; }
// Null when the control is missing or of another class, which callers have to test.
CMyComboBox* CDlgBauart::Liste(int nId) const { return dynamic_cast<CMyComboBox*>(GetDlgItem(nId)); }
CParsedEdit* CDlgBauart::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }

void CDlgBauart::Zeige(int nId, bool bAn)
{
    if (QWidget* c = GetDlgItem(nId)) c->setVisible(bAn);
}

int CDlgBauart::SucheGenau(CMyComboBox* c, const std::string& text) const
{
    // -1 stands both for a missing list and for a text that is not in it.
    return c ? c->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

void CDlgBauart::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The page uses the prompt of the nearest ancestor that has one and gives up its own, so hints
    // appear in a single place.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            if (m_pPrompt) m_pPrompt->deleteLater();
            m_pPrompt = host->m_pPrompt;
            break;
        }
    CRohr& r = m_Rohr;
    // Together with the status saved below, this flag keeps the filling of the lists from writing
    // catalogue values over a section that already has a status.
    m_bInit = true;
    m_bKeinAustausch = 1;
    // FillTypListe can reset the status while the lists are filled, so the value is remembered
    // here and put back at the end.
    m_nStatusVorher = r.m_nStatus;
    // The wall kind follows the layers when the section takes the copy back; set here it would
    // only mark an untouched copy as changed.
    const int nArt = r.GetArt();
    const bool bEinwandig = nArt == CRohr::ART_OHNE_SCHACHT;
    SCHICHT& luft = Schicht(3);
    // With a shaft the air row is no field for typing: its thickness becomes read-only below and
    // its limits are set to 0. In a single wall it is an ordinary layer and takes the limits of
    // row index 1.
    if (!bEinwandig) {
        luft.m_cwdDicke.m_dMin = 0.0;
        luft.m_cwdDicke.m_dMax = 0.0;
    } else {
        luft.m_cwdDicke.m_dMin = Schicht(1).m_cwdDicke.m_dMin;
        luft.m_cwdDicke.m_dMax = Schicht(1).m_cwdDicke.m_dMax;
    }
    // These four show results or catalogue data and are not for typing.
    for (int id : {IDC_WDW, IDC_WANGE, IDC_KLASSI, IDC_KENNZ})
        if (CParsedEdit* e = Edit(id)) e->SetReadOnly(true);
    // The calculated designation belongs to the results of this document only.
    if (!m_pDoc || m_pDoc->ErgebnisGueltig == 0) r.m_Kennzeichnung.m_cwstrText.m_cs.clear();
    if (bEinwandig)
        for (int id : {IDC_GRUPPE_ROHR, IDC_GRUPPE_DAEMM, IDC_GRUPPE_LUFT, IDC_GRUPPE_SCHACHT}) Zeige(id, false);

    for (int z = 0; z < ANZ; ++z) {
        SCHICHT& s = Schicht(z);
        AddWert(&s.m_cwstrName);
        AddWert(&s.m_cwdDicke);
        // Adds the row's third value, conductivity or resistance, so neither is registered here.
        LambdaAnzeige(z);
    }
    AddWert(&m_strHersteller);
    for (CWerte* p : std::initializer_list<CWerte*>{&r.m_cwdWdw, &r.m_cwdWangendicke, &r.m_cwdRauhigkeit,
                                                    &r.m_cwdRauhigkeitAussen, &r.m_cwdRauhigkeitSchacht,
                                                    &r.m_cwstrKlassifizierung, &r.m_Kennzeichnung.m_cwstrText})
        AddWert(p);

    // Also fills the type list of the inner pipe through OnHersteller, which DefaultBauart needs
    // in place to select from it.
    FillHersteller(false);
    if (!bEinwandig) {
        AddWert(&m_strHerstellerSchacht);
        FillHersteller(true);
    } else {
        // A single wall has no shaft maker; its last row gets the full material list further down
        // instead.
        Zeige(IDC_HERSTELLER_SCHACHT, false);
        Zeige(IDC_LBL_HERSTELLER_SCHACHT, false);
    }
    // A single wall may use every material in every layer, while a wall with a shaft offers
    // insulating materials in these two rows.
    const int nDaemm = bEinwandig ? kAlle : kDaemm;
    for (int z : {1, 2}) {
        FillMaterial(z, nDaemm);
        // The selection must be made before Schichtbehandlung, which takes a list without one as
        // "-", that is, as no layer.
        WaehleEintrag(z);
        Schichtbehandlung(z);
    }
    FillMaterial(3, bEinwandig ? kAlle : kLuft);
    if (!bEinwandig) {
        // The air row selects the second entry of its list by itself, so the planner need not
        // choose the air layer.
        if (CMyComboBox* c = Liste(IDC_NAME + 3); c && c->count() > 1 && CRohr::IstKatalogSchicht(luft)) c->SetCurSel(1);
        if (CParsedEdit* e = Edit(IDC_DICKE + 3)) e->SetReadOnly(true);
    } else {
        WaehleEintrag(3);
    }
    Schichtbehandlung(3);
    if (bEinwandig) {
        FillMaterial(4, kAlle);
        WaehleEintrag(4);
        Schichtbehandlung(4);
    }
    SCHICHT& schacht = Schicht(4);
    schacht.m_cwstrName.m_nPromptID = bEinwandig ? IDS_HINWEIS_NAME : IDS_HINWEIS_NAME_ERSTE;
    // The key for storing a default is offered for the shaft row just where there is a shaft.
    schacht.m_cwstrName.m_nTasten = bEinwandig ? (WT_HILFE | WT_AUSWAHL | WT_EINGABE)
                                               : (WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL | WT_EINGABE);
    // Outer and shaft roughness are shown for ART_LAS alone. For other kinds the values are also
    // taken off the page, so hidden fields do not take part in the exchange.
    const bool bLas = nArt == CRohr::ART_LAS;
    for (int id : std::initializer_list<int>{IDC_LBL_RAUH_AUSSEN, IDC_RAUH_AUSSEN, 1202, IDC_LBL_RAUH_SCHACHT, IDC_RAUH_SCHACHT, 1192})
        Zeige(id, bLas);
    if (!bLas) {
        RemoveWert(&r.m_cwdRauhigkeitAussen);
        RemoveWert(&r.m_cwdRauhigkeitSchacht);
    }
    // Runs while m_bInit is still set. A new section with status 0 gets its default layers here
    // even so, because the guard in Schichtbehandlung asks for a saved status other than 0.
    DefaultBauart();
    r.m_nStatus = m_nStatusVorher;
    m_bInit = false;
    m_bKeinAustausch = 0;
    // The first full load, after the exchange flag has been cleared again.
    ExchangeWerte(false);
}

void CDlgBauart::FillHersteller(bool bSchacht)
{
    CMyComboBox* c = Liste(bSchacht ? IDC_HERSTELLER_SCHACHT : IDC_HERSTELLER);
    if (!c) return;
    const std::vector<ListenZeile> liste = BauartHerstellerListe(m_Rohr, bSchacht);
    c->ResetContent();
    for (const ListenZeile& z : liste) c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
    const long nHnr = bSchacht ? m_Rohr.m_nHerstellerSchacht : m_Rohr.m_nHersteller;
    int n = -1;
    // The number finds the row, and the row's text is then looked up with SucheAnfang to get the
    // index to select.
    for (std::size_t i = 0; i < liste.size() && n < 0; ++i)
        if (liste[i].data == nHnr) n = SucheAnfang(liste, liste[i].text);
    // A maker the list does not offer falls back to the first entry, whose number OnHersteller
    // then writes to the copy. An empty list stays without a selection.
    c->SetCurSel(n >= 0 ? n : (c->count() > 0 ? 0 : -1));
    (bSchacht ? m_strHerstellerSchacht : m_strHersteller).m_cs = c->currentText().toStdString();
    // The handler is called directly, as the activated signal stands for a user's choice. It
    // stores the maker number and fills the type list.
    if (bSchacht)
        OnHerstellerSchacht();
    else
        OnHersteller();
}

void CDlgBauart::FillTypListe(bool bSchacht)
{
    const int r = bSchacht ? 4 : 0;
    CMyComboBox* c = Liste(IDC_NAME + r);
    if (!c) return;
    const long nHnr = bSchacht ? m_Rohr.m_nHerstellerSchacht : m_Rohr.m_nHersteller;
    const std::vector<ListenZeile> liste = BauartTypListe(m_Rohr, nHnr, bSchacht);
    c->ResetContent();
    for (const ListenZeile& z : liste) c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
    SCHICHT& s = Schicht(r);
    // The text to find: the layer's name; for the shaft the section's shaft construction type.
    const std::string gesucht = bSchacht ? m_Rohr.m_cwstrBauartSchacht.m_cs : s.m_cwstrName.m_cs;
    // An empty text counts as not found and is not searched for.
    const int n = gesucht.empty() ? -1 : SucheAnfang(liste, gesucht);
    if (n >= 0) {
        c->SetCurSel(n);
    } else {
        // For the shaft a missing type just clears the selection; the layer itself is not touched
        // here.
        c->SetCurSel(-1);
        if (!bSchacht && CRohr::IstKatalogSchicht(s)) {
            // A name the manufacturer does not offer: the section must be checked again.
            m_Rohr.m_nStatus = 0;
            s.m_cwstrName.m_cs.clear();
        }
    }
}

void CDlgBauart::FillMaterial(int r, int nFlags)
{
    CMyComboBox* c = Liste(IDC_NAME + r);
    CMaterialTab* m = Datenbank().m_pMATERIAL.get();
    if (!c) return;
    c->ResetContent();
    // Without the MATERIAL table the list still offers "-", the entry Schichtbehandlung falls back
    // to.
    if (!m) {
        c->addItem(QStringLiteral("-"), 0);
        return;
    }
    for (const ListenZeile& z : m->FillCombo(0, nFlags, true))
        c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
}

void CDlgBauart::OnHersteller() { WaehleHersteller(false); }

void CDlgBauart::OnHerstellerSchacht() { WaehleHersteller(true); }

// A maker chosen for the inner pipe or the shaft: nothing chosen falls back to the "-" entry.
void CDlgBauart::WaehleHersteller(bool bSchacht)
{
    CMyComboBox* c = Liste(bSchacht ? IDC_HERSTELLER_SCHACHT : IDC_HERSTELLER);
    if (!c) return;
    if (c->currentIndex() < 0) {
        const int n = c->findText(QStringLiteral("-"), Qt::MatchStartsWith);
        if (n < 0) return;
        c->SetCurSel(n);
    }
    // The fields are stored before the maker changes, since the load at the end would otherwise
    // replace what was typed. FillTypListe reads the new number and so has to follow its
    // assignment.
    ExchangeWerte(true);
    (bSchacht ? m_Rohr.m_nHerstellerSchacht : m_Rohr.m_nHersteller) = static_cast<int>(c->currentData().toLongLong());
    FillTypListe(bSchacht);
    ExchangeWerte(false);
}

void CDlgBauart::OnName(int r)
{
    // The row's own layer is applied first. A new inner pipe then has more to update: LoadInnenTab
    // runs, the two rows after it are applied again, and the maker's designation is fetched.
    Schichtbehandlung(r);
    if (r != 0) return;
    CRohr::LoadInnenTab();
    Schichtbehandlung(1);
    Schichtbehandlung(2);
    // The maker's designation of the chosen system.
    CBauartTab* b = Datenbank().m_pBAUART.get();
    CMyComboBox* c = Liste(IDC_NAME);
    // Positive item data is a record number of the BAUART table; materials are negative. For
    // those, or when the record or the KLASSI column is missing, the designation stays as it was.
    if (b && b->GetData() && b->GetData()->FieldIndex("KLASSI") >= 0 && c && c->currentData().toLongLong() > 0 &&
        b->GetData()->Go(static_cast<long>(c->currentData().toLongLong())) == 0) {
        // KLNORM "N" and KLASSI "K" give "N - K"; a table without the KLNORM column gives " - K".
        const std::string norm = b->GetData()->FieldIndex("KLNORM") >= 0 ? b->m_KLNORM.GetStr() : std::string();
        m_Rohr.m_cwstrKlassifizierung.m_cs = norm + " - " + b->m_KLASSI.GetStr();
    }
    ExchangeWerte(false);
}

// Applies the selected entry of a row to its layer. It is reached from the first fill, from a
// user's choice, from a mode change and from Kopplung. A layer in free entry or a row whose list
// is hidden is left alone.
void CDlgBauart::Schichtbehandlung(int r)
{
    SCHICHT& s = Schicht(r);
    if (!CRohr::IstKatalogSchicht(s)) return;
    CMyComboBox* c = Liste(IDC_NAME + r);
    if (!c || c->isHidden()) return;
    // Nothing selected is treated as "-"; a list without such an entry ends the call with the
    // layer unchanged.
    if (c->currentIndex() < 0) {
        const int n = c->findText(QStringLiteral("-"), Qt::MatchStartsWith);
        if (n < 0) return;
        c->SetCurSel(n);
    }
    // A heading is no layer: the next entry that is none (a maker without systems of its own
    // leaves "@Systeme" right before "@Schichtmaterialien").
    while (Text(c, c->currentIndex()).rfind('@', 0) == 0 && c->currentIndex() + 1 < c->count())
        c->SetCurSel(c->currentIndex() + 1);
    // Typed fields must be in the copy before the layer is changed, because the load further down
    // overwrites the controls.
    ExchangeWerte(true);
    const int nSel = c->currentIndex();
    // A "-" counts as no layer in the first position; any entry further down is a chosen one.
    const bool bGewaehlt = nSel > 0 || Text(c, nSel) != "-";
    for (int id : {IDC_WERT + r, IDC_DICKE + r})
        if (QWidget* e = GetDlgItem(id)) e->setEnabled(bGewaehlt);
    CRohr& rohr = m_Rohr;
    // During the first fill a section with a status skips this part, so opening the page does not
    // replace its stored values by catalogue values.
    if (!(m_bInit && m_nStatusVorher != 0)) {
        double rauh[3] = {0.0, 0.0, 0.0};
        int nMaterial = 0;
        if (bGewaehlt) {
            const long d = static_cast<long>(c->currentData().toLongLong());
            // The sign tells the two sources apart: -5 selects material 5, while 12 is passed to
            // SetBauart as a catalogue entry.
            if (d < 0) {
                nMaterial = static_cast<int>(-d);
                SetzeSchichtMaterial(rohr.m_Wdw, r, nMaterial);
            } else {
                // The three roughness values come back through rauh. For a material they stay 0,
                // and SchlageRauhigkeitVor uses the material's own.
                rohr.m_Wdw.SetBauart(r, d, &rauh[0], &rauh[1], &rauh[2], rohr.GetArt() == CRohr::ART_LAS);
            }
            s.m_bAktiv = 1;
            if (r == 0 || r == 4) Kopplung();
            // A coupled system supplies pipe and shaft together, so one choice sets all three
            // values. With 0.001, 0.002 and 0, the inner and outer ones are replaced, and the
            // shaft gets a proposal unless the planner typed a value.
            if (rohr.IsQuerschnittGekoppelt() && (r == 0 || r == 4)) {
                CWDouble* ziele[] = {&rohr.m_cwdRauhigkeit, &rohr.m_cwdRauhigkeitAussen, &rohr.m_cwdRauhigkeitSchacht};
                for (int i = 0; i < 3; ++i) SchlageRauhigkeitVor(*ziele[i], nMaterial, rauh[i]);
                if (rohr.m_nStatus == 0) rohr.SetQuerschnittAusTabelle(-1);
            } else if (r == 0) {
                for (CWDouble* ziel : {&rohr.m_cwdRauhigkeit, &rohr.m_cwdRauhigkeitAussen})
                    SchlageRauhigkeitVor(*ziel, nMaterial, ziel == &rohr.m_cwdRauhigkeit ? rauh[0] : rauh[1]);
            } else if (r == 4) {
                // A shaft chosen on its own reports its roughness in the first slot, so index 0
                // goes to the shaft value here and not index 2.
                SchlageRauhigkeitVor(rohr.m_cwdRauhigkeitSchacht, nMaterial, rauh[0]);
            }
        } else {
            s.m_cwstrName.m_cs.clear();
            for (CWDouble* w : {&s.m_cwdDicke, &s.m_cwdLambda, &s.m_cwdWdw}) {
                w->m_dW = 0.0;
                w->m_nStatus = WS_EINGABE;
            }
            // The cleared layer returns to list mode with a conductivity field. Its system number
            // is reset as well, since WaehleEintrag would otherwise select the old system again.
            CRohr::SetKatalogSchicht(s, 1);
            s.m_bWlzGegeben = 1;
            s.m_nSysNr = 0;
            s.m_bTabelle = s.m_bLuft = s.m_bAktiv = s.m_bGesamtBauart = 0;
            s.LeereTabelle();
        }
        // The field must be bound to the right value before the load fills it.
        LambdaAnzeige(r);
        ExchangeWerte(false);
        // Wandstaerke reloads the page. The thickness gets its status back afterwards, so that a
        // catalogue proposal stays a proposal and an entry stays an entry.
        const short nStatus = s.m_cwdDicke.m_nStatus;
        Wandstaerke();
        s.m_cwdDicke.m_nStatus = nStatus;
    }
}

// Brings a row's controls in line with its catalogue flag, which the caller has already switched.
void CDlgBauart::Schichtmodus(int r)
{
    SCHICHT& s = Schicht(r);
    CMyComboBox* c = Liste(IDC_NAME + r);
    if (CRohr::IstKatalogSchicht(s)) {
        if (CParsedEdit* e = Edit(IDC_WERT + r)) e->SetReadOnly(true);
        s.m_cwdLambda.m_nStatus = WS_VORSCHLAG;
        s.m_cwdWdw.m_nStatus = WS_VORSCHLAG;
        // The list is shown before the entry is looked up, since WaehleEintrag may switch back to
        // the edit field when the name is not in it.
        if (c) c->ShowList(false);
        WaehleEintrag(r);
        if (c && c->currentIndex() < 0 && c->count() > 0) {
            // A typed name the list does not hold: F6 asked for the list, so it stays shown.
            c->ShowList(false);
            // The first entry takes the place of the typed name as soon as Schichtbehandlung
            // applies it.
            c->SetCurSel(0);
        }
        Schichtbehandlung(r);
    } else {
        if (c) c->ShowEdit(false);
        for (int id : {IDC_WERT + r, IDC_DICKE + r})
            if (CParsedEdit* e = Edit(id)) {
                // Both fields may have been read-only or disabled before, the latter by a "-" in
                // the list.
                e->SetReadOnly(false);
                e->setEnabled(true);
            }
        // The values stay what they were, proposals too, until the planner types his own.
        s.m_nSysNr = 0;
        // Without the system number and the flags the layer has no tie to the catalogue left, and
        // WaehleEintrag later goes by the name.
        s.m_bTabelle = s.m_bLuft = s.m_bGesamtBauart = 0;
        s.LeereTabelle();
    }
}

void CDlgBauart::WaehleEintrag(int r)
{
    CMyComboBox* c = Liste(IDC_NAME + r);
    SCHICHT& s = Schicht(r);
    if (!c || !CRohr::IstKatalogSchicht(s)) return;
    CBauartTab* b = Datenbank().m_pBAUART.get();
    // The system number takes precedence over the name, so an entry is found even if its list text
    // differs from the stored name. The search moves the table's current record.
    if (b && b->GetData() && s.m_nSysNr != 0)
        for (int i = 0; i < c->count(); ++i) {
            const long d = static_cast<long>(c->itemData(i).toLongLong());
            if (d > 0 && b->GetData()->Go(d) == 0 && b->m_SYSNR.GetLong() == s.m_nSysNr) {
                c->SetCurSel(i);
                return;
            }
        }
    // Reached without a system number or when no entry has it. If the name is empty too, the
    // selection stays as it is.
    const int n = SucheGenau(c, s.m_cwstrName.m_cs);
    if (n >= 0)
        c->SetCurSel(n);
    else if (!s.m_cwstrName.m_cs.empty())
        c->ShowEdit(false);  // a name the catalogue does not hold stays readable and is kept
}

void CDlgBauart::LambdaAnzeige(int r)
{
    SCHICHT& s = Schicht(r);
    Zeige(IDC_WERT + r, true);
    Zeige(IDC_LBL_WERT + r, true);
    // A whole construction type has no one conductivity: its row hides λ and shows the type's
    // thermal resistance, which the catalogue gives and the user does not change.
    const bool bGanz = s.m_bGesamtBauart != 0;
    // A layer given by conductivity still shows its resistance while it is a whole construction
    // type.
    const bool bLambda = s.m_bWlzGegeben && !bGanz;
    CWDouble* an = bLambda ? &s.m_cwdLambda : &s.m_cwdWdw;
    // Both values are removed before one is added, so exactly one of them is registered however
    // often this runs.
    RemoveWert(bLambda ? &s.m_cwdWdw : &s.m_cwdLambda);
    RemoveWert(an);
    AddWert(an);
    if (CParsedEdit* e = Edit(IDC_WERT + r)) {
        // When the field changes to the other value, its changed mark is cleared; the text in it
        // belongs to the previous value and must not count as an edit of the new one.
        if (e->m_pWert != an) {
            e->m_pWert = an;
            e->SetGeaendert(false);
        }
        // Leaving a whole type, the row is read-only as its layer mode says.
        if (bGanz || e->property("brn_ganz").toBool()) e->SetReadOnly(bGanz || CRohr::IstKatalogSchicht(s));
        // Remembers the whole type for the next call, which thereby notices when the row leaves
        // it. Rows that never were one keep their read-only state.
        e->setProperty("brn_ganz", bGanz);
    }
    // The "Symbol" font shows the string's "l" as λ.
    const std::string t = brn::LoadString(bLambda ? IDS_EINHEIT_LAMBDA : IDS_EINHEIT_WDW);
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_WERT + r)))
        l->setText(t == "l" ? QString::fromUtf8("λ") : QString::fromStdString(t));
}

// Follows a change between a system that includes the shaft and one that does not.
// m_bSchachtVerborgen holds the state last shown, so repeated calls without a change do nothing.
void CDlgBauart::Kopplung()
{
    CRohr& r = m_Rohr;
    CMyComboBox* schacht = Liste(IDC_NAME + 4);
    if (r.IsQuerschnittGekoppelt() && !m_bSchachtVerborgen) {
        m_bSchachtVerborgen = true;
        // The shaft now comes with the system, so a maker of its own no longer applies.
        r.m_nHerstellerSchacht = 0;
        Zeige(IDC_HERSTELLER_SCHACHT, false);
        Zeige(IDC_LBL_HERSTELLER_SCHACHT, false);
        if (schacht) {
            // The shaft's name stays readable, but it cannot be changed while the system
            // determines it.
            schacht->ShowEdit(true);
            schacht->SetReadOnly(true);
        }
    } else if (!r.IsQuerschnittGekoppelt() && m_bSchachtVerborgen) {
        // Cleared before Schichtbehandlung(4) is called below. That call comes back here and then
        // finds nothing to do, which ends the recursion.
        m_bSchachtVerborgen = false;
        Zeige(IDC_HERSTELLER_SCHACHT, r.GetArt() != CRohr::ART_OHNE_SCHACHT);
        Zeige(IDC_LBL_HERSTELLER_SCHACHT, r.GetArt() != CRohr::ART_OHNE_SCHACHT);
        if (schacht) {
            schacht->SetReadOnly(false);
            schacht->ShowList(false);
            // A shaft that is free again starts with the user's default type, if the list has it;
            // otherwise the selection is left alone.
            const int n = SucheGenau(schacht, r.GetDefBauArt(BauartNutzung(r), true));
            if (n >= 0) {
                schacht->SetCurSel(n);
                Schichtbehandlung(4);
            }
        }
    }
}

// Gives the index of the layout's chimney system in the inner pipe's list, or -1 when there is
// none to take. It may change the maker on the way.
int CDlgBauart::SystemDesAufbaus()
{
    CRohr& r = m_Rohr;
    CBauartTab* b = Datenbank().m_pBAUART.get();
    CMyComboBox* c = Liste(IDC_NAME);
    if (r.m_bVerb || r.m_bAufsatz || !r.m_pAufbau || r.m_pAufbau->VarianteNr <= 0 || !b || !b->GetData() || !c)
        return -1;
    // The lookup also places the table on the system's record. Record number and maker are read
    // directly after it, before other table access can move the record.
    if (b->GetBezeichnung(r.m_pAufbau->VarianteNr).empty()) return -1;
    const long nSatz = b->GetData()->RecNo();
    const long nHnr = b->m_HERSTELLER.GetLong();
    // A system the section may not take leaves the maker as it is.
    const std::vector<ListenZeile> liste = BauartTypListe(r, nHnr, false);
    if (std::none_of(liste.begin(), liste.end(), [nSatz](const ListenZeile& z) { return z.data == nSatz; })) return -1;
    // The system's maker first: the list offers the systems of the maker chosen.
    if (CMyComboBox* h = Liste(IDC_HERSTELLER); h && nHnr != m_Rohr.m_nHersteller) {
        const int n = h->findData(static_cast<qlonglong>(nHnr));
        if (n < 0) return -1;
        h->SetCurSel(n);
        // The maker's text is set along with the selection, as in FillHersteller. OnHersteller
        // then stores the number and refills the type list.
        m_strHersteller.m_cs = h->currentText().toStdString();
        OnHersteller();
    }
    // Searched after a possible refill, because an index from the previous maker's list would
    // select a different system.
    return c->findData(static_cast<qlonglong>(nSatz));
}

void CDlgBauart::DefaultBauart()
{
    CRohr& r = m_Rohr;
    // A section with a status or a named inner pipe keeps its wall; just the display is brought up
    // to date.
    if (r.m_nStatus != 0 || !Schicht(0).m_cwstrName.m_cs.empty()) {
        LambdaAnzeige(0);
        Kopplung();
        return;
    }
    if (CMyComboBox* c = Liste(IDC_NAME)) {
        // The chimney system the layout names, else the default the user set with F2.
        int n = SystemDesAufbaus();
        // The user's default counts only if the layout names no usable system, and it is looked up
        // in the list of the maker selected by then.
        const std::string name = r.GetDefBauArt(BauartNutzung(r), false);
        if (n < 0 && !name.empty()) n = SucheGenau(c, name);
        // Without either the program's own single-wall steel pipe, when the list offers it: a new
        // section has a wall to calculate with, proposed, that the planner may replace.
        if (n < 0) n = c->findData(static_cast<qlonglong>(-kMaterialStahlrohr));
        if (n >= 0) {
            c->SetCurSel(n);
            Schichtbehandlung(0);
        }
    }
    // Checked after the inner pipe was applied, since that choice may have coupled the shaft. A
    // coupled shaft gets no default of its own.
    if (r.GetArt() != CRohr::ART_OHNE_SCHACHT && !m_bSchachtVerborgen)
        if (CMyComboBox* c = Liste(IDC_NAME + 4)) {
            const int n = SucheGenau(c, r.GetDefBauArt(BauartNutzung(r), true));
            if (n >= 0) {
                c->SetCurSel(n);
                Schichtbehandlung(4);
            }
        }
}

// Calculates from the copy and then reloads the controls, so typed values must already be stored
// when it is called.
void CDlgBauart::Wandstaerke()
{
    m_Rohr.WandstaerkeAusSchichten();
    ExchangeWerte(false);
}

long CDlgBauart::Voreinstellung(const ZidNachricht& msg)
{
    CRohr& r = m_Rohr;
    // The names and maker numbers written below are read from the copy, so the controls are stored
    // first.
    ExchangeWerte(true);
    // Each kind of section has its own key for the maker, with m_bAufsatz tested before m_bVerb.
    // The shaft's maker uses the same key with "_S" added.
    const std::string basis = r.m_bAufsatz ? "HerstellerSysA" : r.m_bVerb ? "HerstellerSysV" : "HerstellerSysS";
    // A use of 2 gives "DefBauArt2", which becomes "DefBauArt2_A" for a section with m_bAufsatz
    // and "DefBauArt2_S" for the shaft.
    const std::string def = brn::Format("DefBauArt%d", BauartNutzung(r));
    const CWerte* w = msg.Wert();
    if (w == &m_strHersteller) {
        brn::AppIni().WriteInt("Global", basis, r.m_nHersteller);
    } else if (w == &m_strHerstellerSchacht) {
        brn::AppIni().WriteInt("Global", basis + "_S", r.m_nHerstellerSchacht);
    } else if (w == &Schicht(0).m_cwstrName) {
        // The maker is saved with the type, because the type is later searched for in that maker's
        // list.
        brn::AppIni().WriteInt("Global", basis, r.m_nHersteller);
        brn::AppIni().WriteString(r.GetIniSection(), def + (r.m_bAufsatz ? "_A" : ""), Schicht(0).m_cwstrName.m_cs);
    } else if (w == &Schicht(4).m_cwstrName) {
        brn::AppIni().WriteInt("Global", basis + "_S", r.m_nHerstellerSchacht);
        brn::AppIni().WriteString(r.GetIniSection(), def + "_S", Schicht(4).m_cwstrName.m_cs);
    }
    return CBrnDialog::OnZidMsg(msg);
}

// Switches a name between list and free entry, or a value between conductivity and resistance.
// Returns 1 when the message was handled; 0 passes it on to the base class.
long CDlgBauart::Eingabe(const ZidNachricht& msg)
{
    for (int r = 0; r < ANZ; ++r) {
        SCHICHT& s = Schicht(r);
        // F6 in the free-entry field of a name comes with that field's own value, which carries
        // the list's control id.
        const CWerte* w = msg.Wert();
        if (w == &s.m_cwstrName || msg.WZahl() == IDC_NAME + r || (w && w->m_nID == IDC_NAME + r)) {
            ExchangeWerte(true);
            // The flag changes before Schichtmodus runs, as that reads the new mode from it.
            CRohr::SetKatalogSchicht(s, CRohr::IstKatalogSchicht(s) ? 0 : 1);
            s.m_bAktiv = 1;
            Schichtmodus(r);
            ExchangeWerte(false);
            return 1;
        }
        if (msg.Wert() == &s.m_cwdLambda || msg.Wert() == &s.m_cwdWdw) {
            if (s.m_bGesamtBauart) return 1;  // a whole type has its resistance only
            ExchangeWerte(true);
            // The key leads to the other quantity: on the conductivity it shows the resistance,
            // and on the resistance the conductivity. The store before it is needed because the
            // field is about to be bound to the other value.
            s.m_bWlzGegeben = msg.Wert() == &s.m_cwdLambda ? 0 : 1;
            LambdaAnzeige(r);
            ExchangeWerte(false);
            return 1;
        }
    }
    return 0;
}

void CDlgBauart::paintEvent(QPaintEvent* e)
{
    // The base class paints first, so the pictures lie on top and its painting has ended before a
    // painter is opened here.
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD1, IDB_BAUART_1);
    DrawPicture(dc, IDC_BILD2, IDB_BAUART_2);
}

// Builds the longer display text of an inner pipe entry. There is none for an index outside the
// list, for materials and other entries without a positive record number, or when the table lacks
// the KLASSI column.
std::optional<std::string> CDlgBauart::LangerText(int nIndex) const
{
    CMyComboBox* c = Liste(IDC_NAME);
    CBauartTab* b = Datenbank().m_pBAUART.get();
    if (!c || nIndex < 0 || nIndex >= c->count() || !b || !b->GetData() || b->GetData()->FieldIndex("KLASSI") < 0)
        return std::nullopt;
    const long nSatz = static_cast<long>(c->itemData(nIndex).toLongLong());
    if (nSatz <= 0) return std::nullopt;
    brn::CXBaseTable& t = *b->GetData();
    const long nVorher = t.RecNo();
    std::optional<std::string> text;
    if (t.Go(nSatz) == 0) {
        const std::string norm = t.FieldIndex("KLNORM") >= 0 ? CTabelle::OhneEndLeer(b->m_KLNORM.GetStr()) : std::string();
        // An entry "X" with KLNORM "N" and KLASSI "K" reads "X { N - K }".
        text = c->itemText(nIndex).toStdString() + " { " + norm + " - " + CTabelle::OhneEndLeer(b->m_KLASSI.GetStr()) + " }";
    }
    if (nVorher > 0) t.Go(nVorher);  // the page's other lookups keep their record
    return text;
}

long CDlgBauart::OnZidMsg(const ZidNachricht& msg)
{
    using namespace brn::ui;
    switch (msg.nMsg) {
    case WM_ZID_ANZEIGETEXT:
        if (msg.Widget() == Liste(IDC_NAME))
            if (const std::optional<std::string> text = LangerText(static_cast<int>(msg.WZahl()))) {
                Liste(IDC_NAME)->SetzeAnzeigeText(QString::fromStdString(*text));
                return 1;
            }
        // 0 leaves the entry with its ordinary text.
        return 0;
    case WM_ZID_EINGABE:
        // Whatever Eingabe does not handle goes on to the base class at the end.
        if (const long n = Eingabe(msg)) return n;
        break;
    case WM_ZID_VOREINSTELLUNG: return Voreinstellung(msg);
    case WM_ZID_WERTGEAENDERT: {
        // The base class handles the change first; the wall is then calculated again if the value
        // was a layer's thickness. The layers are compared by address, so the message must carry
        // the copy's own value.
        const long n = CBrnDialog::OnZidMsg(msg);
        for (int r = 0; r < ANZ; ++r)
            if (msg.Wert() == &Schicht(r).m_cwdDicke) {
                Wandstaerke();
                return 1;
            }
        return n;
    }
    default: break;
    }
    return CBrnDialog::OnZidMsg(msg);
}
