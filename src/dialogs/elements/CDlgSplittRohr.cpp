/*
 * Splits a run of two flue sections at a device and lets the user shift single resistances between
 * the two halves. The working values sit in the dialog's own members: Refresh turns them into
 * limits, list rows and field text, and an edit comes back through OnZidMsg, which stores the
 * fields, has HalteSummen rebalance the pair and reloads. Moving a resistance changes the two
 * CZeta members first and then rebuilds both lists from them. The class serves as an embedded page
 * that asks its master to close it, and as a modal dialog, for which SetzeSplittDialog calls
 * Uebernimm, exec and Gib in that order.
 */
#include "dialogs/elements/CDlgSplittRohr.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/SplittRohr.h"
#include "kernel/CMEinheitListe.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_BEREICH_L = 59, IDS_BEREICH_H = 60;
constexpr unsigned short IDS_BEREICH_DH = 63, IDS_BEREICH_WEITE2 = 64, IDS_BEREICH_WEITE1 = 65;
constexpr int IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11;
constexpr int IDS_BIS_HOSE = 10363, IDS_AB_HOSE = 10364, IDS_LAGE_HOSE = 10373;
constexpr int IDS_BIS_WT = 10597, IDS_AB_WT = 10598, IDS_LAGE_WT = 10599;
constexpr int ID_HILFE = 32773;
constexpr double kLMin = 0.05, kDMin = 0.05, kDMax = 2.0;  // m

// Shared setup for the four split fields, all in metres. The range 0.1 to 99999 only holds until
// Refresh replaces it with limits derived from the totals.
void InitLaenge(CWDouble& w, unsigned short nId, unsigned short nEinheitId, unsigned short nEingabe,
                unsigned short nBereich)
{
    w.Init(nId, 0, IDS_PROMPT_HILFE, WT_HILFE, nEingabe, EH_M, EH_M, nEinheitId, WS_EINGABE, nBereich, 0.1, 99999.0);
}

// A sketch of the two sections and the device between them; the breeches piece shows its fork.
void ZeichneSkizze(QPainter& p, const QRect& r, const std::string& name)
{
    // The save/restore pair keeps pen, brush and antialiasing changes away from the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the frame is
    // pulled in to stay inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const bool bHose = name == "IDB_ROHR_SPLITT_3" || name == "IDB_ROHR_SPLITT_4";
    const bool bSchorn = name == "IDB_ROHR_SPLITT_2" || name == "IDB_ROHR_SPLITT_4";
    // At the 110 x 130 size of the picture widget, b is 18 and y lies 65 below the top. The upper
    // box then covers rows 6 to 60 and the lower one rows 69 to 122, which leaves a gap for the
    // dashed device line at 65.
    const int b = std::max(8, r.width() / 6);
    const int x = r.center().x() - b / 2;
    const int y = r.top() + r.height() / 2;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(bSchorn ? QColor(190, 160, 140) : QColor(200, 200, 200));
    p.drawRect(QRect(x, r.top() + 6, b, y - r.top() - 10));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRect(x, y + 4, b, r.bottom() - y - 10));
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::DashLine));
    p.drawLine(r.left() + 6, y, r.right() - 6, y);
    // The two slanted strokes start near the lower box's bottom corners and spread outwards by
    // half its width.
    if (bHose) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(x, r.bottom() - 6, x - b / 2, r.bottom() - 2);
        p.drawLine(x + b, r.bottom() - 6, x + b + b / 2, r.bottom() - 2);
    }
    p.restore();
}

}  // namespace

// Sets up the values, builds the widgets, then binds the edits, because binding looks for controls
// by id. The template and the button row follow nModus, while m_bModal follows the missing parent;
// mode 1 is therefore meant to be created without one.
CDlgSplittRohr::CDlgSplittRohr(int nModus, QWidget* pParent)
    : CBrnDialog(nModus == MODUS_HOSE ? IDD_MODAL : IDD, pParent, nullptr, nModus == MODUS_HOSE ? PROMPT_FENSTER : PROMPT_KEINE),
      m_nModus(nModus), m_bModal(pParent == nullptr)
{
    InitLaenge(m_cwdL1, IDC_L1, IDC_EH_L1, EA_ZAHL_POSITIV, IDS_BEREICH_L);
    InitLaenge(m_cwdL2, IDC_L2, IDC_EH_L2, EA_ZAHL_POSITIV, IDS_BEREICH_L);
    InitLaenge(m_cwdH1, IDC_H1, IDC_EH_H1, EA_ZAHL, IDS_BEREICH_H);
    InitLaenge(m_cwdH2, IDC_H2, IDC_EH_H2, EA_ZAHL, IDS_BEREICH_H);
    m_cwsQForm.Init(IDC_QFORM, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdDh.Init(IDC_DH, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, EH_M, EH_M, IDC_EH_DH, WS_EINGABE, IDS_BEREICH_DH, kDMin,
                 kDMax);
    // Shares the control IDC_DH with m_cwdDh. OnFormWechsel decides which of the two the edit
    // currently works on, so diameter and width keep separate numbers.
    m_cwdWeite1.Init(IDC_DH, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, EH_M, EH_M, IDC_EH_DH, WS_EINGABE,
                     IDS_BEREICH_WEITE1, kDMin, kDMax);
    m_cwdWeite2.Init(IDC_WEITE2, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, EH_M, EH_M, IDC_EH_WEITE2, WS_EINGABE,
                     IDS_BEREICH_WEITE2, kDMin, kDMax);
    for (int id : {IDC_GRUPPE_VOR, IDC_GRUPPE_NACH}) AddHighlightId(id);

    // An id of 0 leaves the label without a control id; such a label cannot be reached through
    // GetDlgItem later.
    auto label = [this](int nId, const QString& text) {
        auto* l = new QLabel(text, this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    auto zeile = [&](QGridLayout* g, int r, const char* text, int nFeld, int nEinheit, int nLabel = 0) {
        g->addWidget(label(nLabel, QString::fromUtf8(text)), r, 0);
        g->addWidget(edit(nFeld), r, 1);
        auto* e = label(nEinheit, QStringLiteral("m"));
        e->setMinimumWidth(30);
        g->addWidget(e, r, 2);
    };
    // Builds one side of the split: length in row 0, height in row 1 and the resistance list
    // across all three columns below.
    auto gruppe = [&](int nGruppe, const char* titel, const char* lText, int nL, int nEhL, const char* hText, int nH,
                      int nEhH, int nListe) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        SetControlId(g, nGruppe);
        auto* grid = new QGridLayout(g);
        zeile(grid, 0, lText, nL, nEhL);
        zeile(grid, 1, hText, nH, nEhH);
        auto* liste = new QListWidget(g);
        SetControlId(liste, nListe);
        liste->setMinimumHeight(90);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the row index sits far right
        grid->addWidget(liste, 2, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        QFont f = font();
        f.setBold(false);
        liste->setFont(f);
        // A double click sends the resistance away from the list it was made in, so the list's own
        // id gives the direction.
        connect(liste, &QListWidget::itemDoubleClicked, this,
                [this, nListe] { OnVerschiebe(nListe == IDC_LISTE_VOR); });
        return g;
    };

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(gruppe(IDC_GRUPPE_VOR, "Bis Nebenluftvorrichtung", "&gestr. Länge (l1)", IDC_L1, IDC_EH_L1,
                           "wirks. &Höhe (h1)", IDC_H1, IDC_EH_H1, IDC_LISTE_VOR),
                    1);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    for (auto [id, text] : {std::pair{IDC_NACH_RECHTS, "-->"}, std::pair{IDC_NACH_LINKS, "<--"}}) {
        auto* k = new QPushButton(QString::fromLatin1(text), this);
        SetControlId(k, id);
        // Push buttons in a QDialog are auto-default; without this, Enter in a field could trigger
        // a move.
        k->setAutoDefault(false);
        k->setFixedWidth(50);
        mitte->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, id] { OnVerschiebe(id == IDC_NACH_RECHTS); });
    }
    mitte->addStretch(1);
    oben->addLayout(mitte);
    oben->addWidget(gruppe(IDC_GRUPPE_NACH, "Ab Nebenluftvorrichtung", "gestr. &Länge (l2)", IDC_L2, IDC_EH_L2,
                           "wirks. &Höhe (h2)", IDC_H2, IDC_EH_H2, IDC_LISTE_NACH),
                    1);
    haupt->addLayout(oben);

    auto* unten = new QHBoxLayout;
    auto* bild = new QWidget(this);
    SetControlId(bild, IDC_BILD);
    bild->setFixedSize(110, 130);
    unten->addWidget(bild);
    auto* quer = new QGridLayout;
    quer->addWidget(label(IDC_LBL_QFORM, QString::fromUtf8("&Querschnitt")), 0, 0);
    auto* form = new QComboBox(this);
    SetControlId(form, IDC_QFORM);
    form->addItems({"rund", "quadratisch", "rechteckig", "oval"});
    quer->addWidget(form, 0, 1, 1, 2);
    zeile(quer, 1, "&Durchmesser", IDC_DH, IDC_EH_DH, IDC_LBL_DH);
    zeile(quer, 2, "lichte Weite &1", IDC_WEITE2, IDC_EH_WEITE2, IDC_LBL_WEITE2);
    quer->setColumnStretch(1, 1);
    quer->setRowStretch(3, 1);
    unten->addLayout(quer, 1);
    haupt->addLayout(unten);
    // activated fires on user choice only, so setCurrentIndex in DatenAustausch does not lead back
    // into OnFormWechsel.
    connect(form, &QComboBox::activated, this, &CDlgSplittRohr::OnFormWechsel);

    if (m_nModus == MODUS_HOSE) {
        auto* knoepfe = new QHBoxLayout;
        knoepfe->addStretch(1);
        auto* weiter = new QPushButton(QString::fromUtf8("&Weiter"), this);
        auto* abbruch = new QPushButton(QString::fromUtf8("Abbruch"), this);
        auto* hilfe = new QPushButton(QString::fromUtf8("Hilfe"), this);
        SetControlId(weiter, brn::IDC_OK);
        SetControlId(abbruch, brn::IDC_ABBRECHEN);
        SetControlId(hilfe, ID_HILFE);
        weiter->setDefault(true);
        for (QPushButton* k : {weiter, abbruch, hilfe}) knoepfe->addWidget(k);
        connect(weiter, &QPushButton::clicked, this, &CDlgSplittRohr::SaveAndClose);
        connect(abbruch, &QPushButton::clicked, this, &CDlgSplittRohr::reject);
        connect(hilfe, &QPushButton::clicked, this, [this] { Hilfe(m_nHilfeId); });
        haupt->addLayout(knoepfe);
    }

    // m_cwdWeite1 is left out because its control already belongs to m_cwdDh here. Later code
    // casts these controls to CParsedEdit, for instance to disable the heights or to swap the
    // bound value.
    for (CWerte* p : std::initializer_list<CWerte*>{&m_cwdL1, &m_cwdH1, &m_cwdL2, &m_cwdH2, &m_cwdDh, &m_cwdWeite2})
        (new CParsedEdit)->BindWert(p, this);
    brn::ui::SetzeKurzwahlPartner(this);
}

QListWidget* CDlgSplittRohr::Liste(bool bVor) const
{
    // Yields null when the control is absent or is no list; callers check for that.
    return qobject_cast<QListWidget*>(GetDlgItem(bVor ? IDC_LISTE_VOR : IDC_LISTE_NACH));
}

void CDlgSplittRohr::Zeige(int nId, bool bAn)
{
    if (QWidget* c = GetDlgItem(nId)) c->setVisible(bAn);
}

void CDlgSplittRohr::Beschrifte(int nId, int nString)
{
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId))) l->setText(QString::fromStdString(brn::LoadString(nString)));
}

void CDlgSplittRohr::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    for (CWerte* p : std::initializer_list<CWerte*>{&m_cwdL1, &m_cwdH1, &m_cwdL2, &m_cwdH2, &m_cwdDh, &m_cwdWeite2})
        AddWert(p);
    // The fields must be loaded before OnFormWechsel runs, since that method begins by storing
    // them and would otherwise write unfilled controls over the members.
    Refresh();
    if (m_nModus == MODUS_HOSE || m_nModus == MODUS_WAERMETAUSCHER) {
        const bool bHose = m_nModus == MODUS_HOSE;
        if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(IDC_GRUPPE_VOR)))
            g->setTitle(QString::fromStdString(brn::LoadString(bHose ? IDS_BIS_HOSE : IDS_BIS_WT)));
        if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(IDC_GRUPPE_NACH)))
            g->setTitle(QString::fromStdString(brn::LoadString(bHose ? IDS_AB_HOSE : IDS_AB_WT)));
        setWindowTitle(QString::fromStdString(brn::LoadString(bHose ? IDS_LAGE_HOSE : IDS_LAGE_WT)));
    }
    ExchangeWerte(false);
    OnFormWechsel();
    // OnFormWechsel does not touch the form combo, its caption or the unit beside IDC_DH, so the
    // pages hide these here along with the rest.
    if (m_nModus != MODUS_HOSE)
        for (int id : {IDC_QFORM, IDC_DH, IDC_LBL_QFORM, IDC_LBL_DH, IDC_EH_DH, IDC_WEITE2, IDC_LBL_WEITE2,
                       IDC_EH_WEITE2})
            Zeige(id, false);
}

// Has to run again whenever the totals, the resistances or m_bSchornstein change, because limits
// and rows are computed here and not on demand.
void CDlgSplittRohr::Refresh()
{
    FuelleListen();
    for (CWDouble* w : {&m_cwdL1, &m_cwdL2}) {
        w->m_dMin = kLMin;
        // The upper limit is the whole length, so with a total of 3 m an l1 of 3 passes. An l2 of
        // 0 then falls below 0.05 and is what SaveAndClose reports.
        w->m_dMax = m_dL;
    }
    const bool bHoehe = m_dH != 0.0;
    for (CWDouble* w : {&m_cwdH1, &m_cwdH2}) {
        // The total height may be negative, so zero serves as the other bound: a total of -2 gives
        // -2 to 0, a total of 3 gives 0 to 3. A total of 0 leaves nothing to divide, and both
        // height fields are disabled.
        w->m_dMin = std::min(m_dH, 0.0);
        w->m_dMax = std::max(m_dH, 0.0);
        w->m_bCheckMinMax = 1;
    }
    for (int id : {IDC_H1, IDC_H2})
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(id))) e->EnableWindow(bHoehe);
    ExchangeWerte(false);
}

// Rebuilds both lists from the CZeta members. Clearing deletes the items, so selection and item
// pointers do not survive the call.
void CDlgSplittRohr::FuelleListen()
{
    for (bool bVor : {true, false}) {
        QListWidget* l = Liste(bVor);
        if (!l) continue;
        l->clear();
        for (const std::string& z : brn::splitt::ListenZeilen(bVor ? m_ZetaVor : m_ZetaNach, m_bSchornstein != 0))
            l->addItem(QString::fromStdString(z));
    }
}

// Moves in the data, not in the widgets: the selected text yields the row number for Verschiebe,
// and the lists are refilled only if that succeeds.
void CDlgSplittRohr::OnVerschiebe(bool bNachRechts)
{
    QListWidget* a = Liste(bNachRechts);
    if (!a || a->selectedItems().isEmpty()) return;
    QListWidgetItem* gewaehlt = a->selectedItems().front();
    // Position in the list, kept for the reselection because the item itself is gone after
    // FuelleListen. It is separate from nZeile, the row number carried in the text.
    const int nIndex = a->row(gewaehlt);
    const int nZeile = brn::splitt::ZeileAusText(gewaehlt->text().toStdString());
    // The chimney section's first row (its connection) never moves.
    if (nZeile < (m_bSchornstein ? 1 : 0)) return;
    CZeta& von = bNachRechts ? m_ZetaVor : m_ZetaNach;
    CZeta& nach = bNachRechts ? m_ZetaNach : m_ZetaVor;
    if (!brn::splitt::Verschiebe(von, nach, nZeile)) return;
    FuelleListen();
    // Keeps the same position selected so that repeated clicks go on moving. If the last of three
    // rows vanished, index 2 no longer fits a count of 2 and the selection returns to row 0.
    if (a->count() > 0) a->setCurrentRow(nIndex < a->count() ? nIndex : 0);
}

bool CDlgSplittRohr::DatenAustausch(bool bSpeichern)
{
    if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_QFORM))) {
        if (bSpeichern) {
            // With no entry selected the index is -1, and the stored form is kept.
            if (c->currentIndex() >= 0) m_cwsQForm.m_sW = c->currentIndex();
        } else {
            // A stored form outside 0 to 3 is shown as the first entry.
            c->setCurrentIndex(m_cwsQForm.m_sW >= 0 && m_cwsQForm.m_sW < 4 ? m_cwsQForm.m_sW : 0);
        }
    }
    return true;
}

// Points the first dimension field at the value that fits the chosen form and registers just the
// values in use. Form 0 uses m_cwdDh, form 1 uses m_cwdWeite1, and forms 2 and 3 use m_cwdWeite1
// together with m_cwdWeite2.
void CDlgSplittRohr::OnFormWechsel()
{
    // Stores while the edit still points at the previous form's value; after the switch the typed
    // number would land in the wrong member.
    ExchangeWerte(true);
    // Only the breeches piece takes a cross-section; the pages keep the fields hidden.
    const bool bQuer = m_nModus == MODUS_HOSE;
    Zeige(IDC_LBL_DH, bQuer);
    Zeige(IDC_DH, bQuer);
    const int nForm = m_cwsQForm.m_sW;
    CWDouble* erstes = &m_cwdDh;
    const bool bZwei = nForm == 2 || nForm == 3;
    if (nForm == 0) {
        Beschrifte(IDC_LBL_DH, IDS_DURCHMESSER);
        RemoveWert(&m_cwdWeite1);
        RemoveWert(&m_cwdWeite2);
        AddWert(&m_cwdDh);
    } else if (!bZwei) {
        Beschrifte(IDC_LBL_DH, IDS_LICHTE_WEITE);
        RemoveWert(&m_cwdDh);
        RemoveWert(&m_cwdWeite2);
        AddWert(&m_cwdWeite1);
        erstes = &m_cwdWeite1;
    } else {
        Beschrifte(IDC_LBL_DH, IDS_LICHTE_WEITE_1);
        Beschrifte(IDC_LBL_WEITE2, IDS_LICHTE_WEITE_2);
        RemoveWert(&m_cwdDh);
        AddWert(&m_cwdWeite1);
        AddWert(&m_cwdWeite2);
        erstes = &m_cwdWeite1;
    }
    for (int id : {IDC_LBL_WEITE2, IDC_EH_WEITE2, IDC_WEITE2}) Zeige(id, bQuer && bZwei);
    // The changed mark belonged to the previous value, so it is cleared on a switch. If the
    // binding stays the same, the mark stays too.
    if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_DH)); e && e->m_pWert != erstes) {
        e->m_pWert = erstes;
        e->SetGeaendert(false);
    }
    ExchangeWerte(false);
}

// Treats pWert as the leading field and lets HalteSumme adjust the split to the totals. Returns
// false, with nothing changed, for a value that is not one of the four lengths and heights.
bool CDlgSplittRohr::HalteSummen(CWerte* pWert, bool bGetippt)
{
    using namespace brn::splitt;
    Feld nFeld;
    if (pWert == &m_cwdL1) nFeld = FELD_L1;
    else if (pWert == &m_cwdL2) nFeld = FELD_L2;
    else if (pWert == &m_cwdH1) nFeld = FELD_H1;
    else if (pWert == &m_cwdH2) nFeld = FELD_H2;
    else return false;
    Aufteilung a{m_dL, m_dH, m_cwdL1.m_dW, m_cwdH1.m_dW, m_cwdL2.m_dW, m_cwdH2.m_dW};
    HalteSumme(a, nFeld);
    // Only the pair concerned changes status: a typed l1 marks l1 and l2 as input, while h1 and h2
    // may remain proposals.
    if (bGetippt) {
        // The typed value and the partner it fixes are the planner's, no longer a proposal.
        const bool bLaenge = nFeld == FELD_L1 || nFeld == FELD_L2;
        (bLaenge ? m_cwdL1 : m_cwdH1).m_nStatus = WS_EINGABE;
        (bLaenge ? m_cwdL2 : m_cwdH2).m_nStatus = WS_EINGABE;
    }
    m_cwdL1.m_dW = a.l1;
    m_cwdH1.m_dW = a.h1;
    m_cwdL2.m_dW = a.l2;
    m_cwdH2.m_dW = a.h2;
    return true;
}

// The order matters: store first so HalteSummen sees the typed number, then reload so the adjusted
// partner appears. The result is 1 only if a split field was edited; a cross-section field gives
// 0.
long CDlgSplittRohr::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT) {
        ExchangeWerte(true);
        const bool bSumme = HalteSummen(msg.Wert(), true);
        ExchangeWerte(false);
        return bSumme ? 1 : 0;
    }
    return CBrnDialog::OnZidMsg(msg);
}

// If storing fails, nothing is adjusted or reloaded, so the user's text stays in the fields. The
// default for bGetippt leaves proposals marked as proposals.
void CDlgSplittRohr::Apply()
{
    if (!ExchangeWerte(true)) return;
    HalteSummen(&m_cwdL1);
    HalteSummen(&m_cwdH1);
    ExchangeWerte(false);
}

void CDlgSplittRohr::SaveAndClose()
{
    // Unreadable text is dealt with before the ranges, since CheckWert judges the stored numbers
    // and not what stands in the fields.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    // "Weiter" takes no length outside its range: a piece of 0 m is named, not calculated.
    for (CWDouble* w : {&m_cwdL1, &m_cwdL2, &m_cwdH1, &m_cwdH2}) {
        const std::string fehler = w->CheckWert();
        if (fehler.empty()) continue;
        ZeigeFeldFehler(w->m_nID, fehler);
        return;
    }
    CBrnDialog::SaveAndClose();
}

// The modal dialog ends with 2, which SetzeSplittDialog takes as refusal because it accepts only
// 1. An embedded page does not close itself: it posts a request to the nearest ancestor that
// receives such messages, or does nothing if there is none.
void CDlgSplittRohr::reject()
{
    if (m_bModal) {
        done(2);
        return;
    }
    QWidget* master = parentWidget();
    while (master && !dynamic_cast<brn::ui::IZidEmpfaenger*>(master)) master = master->parentWidget();
    // The QPointer turns null if the page is destroyed before the message is handled.
    if (master) brn::ui::ZidPostAn(master, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}

std::string CDlgSplittRohr::BildName() const
{
    if (m_nModus == MODUS_HOSE) return m_bSchornstein ? "IDB_ROHR_SPLITT_4" : "IDB_ROHR_SPLITT_3";
    return m_bSchornstein ? "IDB_ROHR_SPLITT_2" : "IDB_ROHR_SPLITT";
}

// The picture widget only reserves the place. The sketch is painted on the dialog itself, hence
// the mapping of the widget's origin into dialog coordinates.
void CDlgSplittRohr::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QWidget* bild = GetDlgItem(IDC_BILD);
    if (!bild || !bild->isVisible()) return;
    QPainter p(this);
    ZeichneSkizze(p, QRect(bild->mapTo(this, QPoint(0, 0)), bild->size()), BildName());
}

// Only fills members and shows nothing; call it before exec, whose initialisation runs Refresh.
void CDlgSplittRohr::Uebernimm(const SplittRohrDaten& d)
{
    m_dL = d.dLaengeGesamt;
    m_dH = d.dHoeheGesamt;
    m_cwdL1.m_dW = d.dLaengeP;
    m_cwdH1.m_dW = d.dHoeheP;
    m_cwdL2.m_dW = d.dLaengeS;
    m_cwdH2.m_dW = d.dHoeheS;
    // One flag in the data stands for all four fields, so the state of a single pair is not kept
    // across Gib and Uebernimm. If only l1 was typed, Gib clears the flag and the next Uebernimm
    // marks the heights as input too.
    for (CWDouble* w : {&m_cwdL1, &m_cwdH1, &m_cwdL2, &m_cwdH2})
        w->m_nStatus = d.bLaengenVorschlag ? WS_VORSCHLAG : WS_EINGABE;
    m_ZetaVor = d.zetaP;
    m_ZetaNach = d.zetaS;
    m_bSchornstein = d.bSchornstein ? 1 : 0;
    m_cwsQForm.m_sW = d.nForm;
    m_cwdDh.m_dW = d.dDh;
    m_cwdWeite1.m_dW = d.dWeite1;
    m_cwdWeite2.m_dW = d.dWeite2;
}

// Counterpart of Uebernimm. The totals and the chimney flag are not written back, since the dialog
// does not change them.
void CDlgSplittRohr::Gib(SplittRohrDaten& d) const
{
    d.dLaengeP = m_cwdL1.m_dW;
    d.dHoeheP = m_cwdH1.m_dW;
    d.dLaengeS = m_cwdL2.m_dW;
    d.dHoeheS = m_cwdH2.m_dW;
    // A typed length or height makes the split the planner's own.
    d.bLaengenVorschlag = true;
    for (const CWDouble* w : {&m_cwdL1, &m_cwdH1, &m_cwdL2, &m_cwdH2})
        if (w->m_nStatus == WS_EINGABE) d.bLaengenVorschlag = false;
    d.zetaP = m_ZetaVor;
    d.zetaS = m_ZetaNach;
    d.nForm = m_cwsQForm.m_sW;
    d.dDh = m_cwdDh.m_dW;
    d.dWeite1 = m_cwdWeite1.m_dW;
    d.dWeite2 = m_cwdWeite2.m_dW;
}

void SetzeSplittDialog(CBrantelDoc& doc, QWidget* pParent)
{
    (void)pParent;  // the dialog is built without parent: it runs modally on its own
    // The callback captures nothing, so it stays usable after this function returns. daten is
    // written only after exec returned 1; on refusal the caller's data remains as it was.
    doc.SplittDialog = [](SplittRohrDaten& daten) {
        CDlgSplittRohr dlg(CDlgSplittRohr::MODUS_HOSE);
        dlg.Uebernimm(daten);
        if (dlg.exec() != 1) return false;
        dlg.Gib(daten);
        return true;
    };
}
