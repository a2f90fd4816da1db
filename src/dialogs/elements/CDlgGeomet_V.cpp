/*
 * Adds the offset of a flue section to the geometry page: a mode choice, four values (angle, v, l,
 * h), each with a switch, and a button that calculates the values not given. Controls and section
 * meet in DatenAustausch, and the handlers work on m_Rohr between ExchangeWerte(true) and
 * ExchangeWerte(false). A calculation writes length, height and a bend into the resistance lists;
 * going back to no offset removes the bend and makes length and height equal again. Both paths end
 * by having the resistance pages reload their lists.
 */
#include "dialogs/elements/CDlgGeomet_V.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/Versatz.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDS_VERSATZ_INFO = 10891;
constexpr int IDB_VERSATZ_1 = 52, IDB_VERSATZ_2 = 53;
// Both id tables share one order with Feld() and with m_nVersatz shifted by one: index 2 means
// IDC_MIT_L, IDC_VL, m_cwdVersatzL and m_nVersatz[3]. Reorder them only together.
constexpr int kSchalterIds[] = {CDlgGeomet_V::IDC_MIT_WINKEL, CDlgGeomet_V::IDC_MIT_V, CDlgGeomet_V::IDC_MIT_L,
                                CDlgGeomet_V::IDC_MIT_H};
constexpr int kFeldIds[] = {CDlgGeomet_V::IDC_WINKEL, CDlgGeomet_V::IDC_V, CDlgGeomet_V::IDC_VL,
                            CDlgGeomet_V::IDC_VH};

}  // namespace

CDlgGeomet_V::CDlgGeomet_V(CRohr& kopie) : CDlgGeomet(kopie, IDD)
{
    AddHighlightId(IDC_GRUPPE_VERSATZ);
    auto* g = new QGroupBox(QString::fromUtf8("Versatz"), this);
    SetControlId(g, IDC_GRUPPE_VERSATZ);
    auto* grid = new QGridLayout(g);
    auto* modi = new QButtonGroup(this);
    const struct {
        int id;
        const char* text;
    } radios[] = {{IDC_MODUS_KEIN, "kein Versatz"},
                  {IDC_MODUS_HOEHE, "Versatz, Höhe vorgegeben"},
                  {IDC_MODUS_LAENGE, "Versatz, Länge vorgegeben"}};
    int r = 0;
    for (const auto& m : radios) {
        auto* b = new QRadioButton(QString::fromUtf8(m.text), g);
        SetControlId(b, m.id);
        modi->addButton(b);
        grid->addWidget(b, r++, 0, 1, 3);
        // Qt emits clicked for user actions but not for setChecked, so loading the radios in
        // DatenAustausch does not run OnModus again.
        connect(b, &QRadioButton::clicked, this, &CDlgGeomet_V::OnModus);
    }
    const char* texte[] = {"Winkel (Alpha)", "v", "l", "h"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QCheckBox(QString::fromUtf8(texte[i]), g);
        SetControlId(b, kSchalterIds[i]);
        connect(b, &QCheckBox::clicked, this, [this, i] { OnSchalter(i); });
        auto* e = new QLineEdit(g);
        SetControlId(e, kFeldIds[i]);
        grid->addWidget(b, r, 0);
        grid->addWidget(e, r, 1);
        grid->addWidget(new QLabel(i == 0 ? QString::fromUtf8("°") : QStringLiteral("m"), g), r, 2);
        ++r;
    }
    auto* ermitteln = new QPushButton(QString::fromUtf8("&Ermitteln"), g);
    SetControlId(ermitteln, IDC_ERMITTELN);
    // Keeps Enter in one of the page's fields from pressing this button.
    ermitteln->setAutoDefault(false);
    grid->addWidget(ermitteln, r, 1);
    grid->setColumnStretch(1, 1);
    connect(ermitteln, &QPushButton::clicked, this, &CDlgGeomet_V::OnErmitteln);
    // Index 1 places the group directly below the heights, the first entry of the left column.
    m_pLinks->insertWidget(1, g);

    // The info button beside the effective height.
    if (QWidget* h = GetDlgItem(IDC_H); h && h->parentWidget())
        if (auto* gridH = qobject_cast<QGridLayout*>(h->parentWidget()->layout())) {
            auto* info = new QToolButton(h->parentWidget());
            SetControlId(info, IDC_INFO);
            info->setAutoRaise(true);
            info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
            // A click leaves the focus where it is; OnInfo then moves it to the height itself.
            info->setFocusPolicy(Qt::NoFocus);
            gridH->addWidget(info, 1, 3);
            connect(info, &QToolButton::clicked, this, &CDlgGeomet_V::OnInfo);
        }

    CRohr& rohr = m_Rohr;
    for (CWerte* p : std::initializer_list<CWerte*>{&rohr.m_cwdVersatzWinkel, &rohr.m_cwdVersatzV,
                                                    &rohr.m_cwdVersatzL, &rohr.m_cwdVersatzH})
        (new CParsedEdit)->BindWert(p, this);
}

// nIndex runs from 0 to 3. The pointer leads into the section's working copy, so a write through
// it changes the section directly.
CWDouble* CDlgGeomet_V::Feld(int nIndex) const
{
    CRohr& r = m_Rohr;
    CWDouble* felder[] = {&r.m_cwdVersatzWinkel, &r.m_cwdVersatzV, &r.m_cwdVersatzL, &r.m_cwdVersatzH};
    return felder[nIndex];
}

// The controls must be loaded before OnModus, because that begins by storing them back; unloaded
// switches would clear the section's flags. The mode is the same before and after that store, so
// opening the page resets nothing.
void CDlgGeomet_V::OnInitDialog()
{
    CDlgGeomet::OnInitDialog();
    for (int i = 0; i < 4; ++i) AddWert(Feld(i));
    SetzeInfo();
    SetzeFelderFrei();
    ExchangeWerte(false);
    OnModus();
}

// m_nVersatz[0] holds the position of the checked radio, 0 to 2, and must match the VERSATZ_
// constants it is compared with; [1] to [4] hold the switches as 0 or 1. With no radio checked,
// the stored mode stays.
bool CDlgGeomet_V::DatenAustausch(bool bSpeichern)
{
    int* v = m_Rohr.m_nVersatz;
    const int modi[] = {IDC_MODUS_KEIN, IDC_MODUS_HOEHE, IDC_MODUS_LAENGE};
    for (int m = 0; m < 3; ++m)
        if (auto* b = qobject_cast<QRadioButton*>(GetDlgItem(modi[m]))) {
            if (bSpeichern) {
                if (b->isChecked()) v[0] = m;
            } else {
                b->setChecked(v[0] == m);
            }
        }
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* b = Schalter(kSchalterIds[i])) {
            if (bSpeichern)
                v[1 + i] = b->isChecked() ? 1 : 0;
            else
                b->setChecked(v[1 + i] != 0);
        }
    return CDlgGeomet::DatenAustausch(bSpeichern);
}

// Does nothing without an offset, since OnModus keeps all four fields disabled in that mode.
void CDlgGeomet_V::SetzeFelderFrei()
{
    if (m_Rohr.m_nVersatz[0] == VERSATZ_KEIN) return;
    for (int i = 0; i < 4; ++i)
        if (CParsedEdit* e = Edit(kFeldIds[i])) e->setEnabled(m_Rohr.m_nVersatz[1 + i] != 0);
}

// The info button shows while length and height differ, for example 5.0 and 4.8; the comparison is
// exact.
void CDlgGeomet_V::SetzeInfo() { Zeige(IDC_INFO, m_Rohr.m_cwdL.m_dW != m_Rohr.m_cwdH.m_dW); }

void CDlgGeomet_V::OnModus()
{
    // Read before the exchange overwrites it: only the change from an offset mode to none triggers
    // the reset, not a second click on the same radio.
    const int nVorher = m_Rohr.m_nVersatz[0];
    ExchangeWerte(true);
    const int nModus = m_Rohr.m_nVersatz[0];
    const bool bAn = nModus != VERSATZ_KEIN;
    if (bAn) {
        SetzeFelderFrei();
    } else {
        for (int id : kFeldIds)
            if (QWidget* e = GetDlgItem(id)) e->setEnabled(false);
    }
    if (QWidget* b = GetDlgItem(IDC_ERMITTELN)) b->setEnabled(bAn);
    for (int id : kSchalterIds)
        if (QWidget* b = GetDlgItem(id)) b->setEnabled(bAn);
    if (nModus == VERSATZ_KEIN && nVorher != VERSATZ_KEIN) ZuruecksetzenVersatz(nVorher);
    // The quantity to be calculated is locked: the length when the height is given, the height
    // when the length is given.
    if (CParsedEdit* e = Edit(IDC_L)) e->SetReadOnly(nModus == VERSATZ_HOEHE_GEGEBEN);
    if (CParsedEdit* e = Edit(IDC_H)) e->SetReadOnly(nModus == VERSATZ_LAENGE_GEGEBEN);
}

// The given quantity wins: with height 4.0 given and length 4.2 calculated, both become 4.0. The
// height then counts as a proposal again.
void CDlgGeomet_V::ZuruecksetzenVersatz(int nVorher)
{
    CRohr& r = m_Rohr;
    const bool bEintritt = r.m_bEintritt != 0;
    LoescheVersatzKnick(r.m_Zeta, bEintritt);
    if (Art() == CRohr::ART_LAS) LoescheVersatzKnick(r.m_ZetaSchacht, bEintritt);
    if (nVorher == VERSATZ_HOEHE_GEGEBEN) {
        r.m_cwdL.m_dW = r.m_cwdH.m_dW;
        r.m_cwdH.m_nStatus = WS_VORSCHLAG;
        r.LaengeGesetzt();
    } else if (nVorher == VERSATZ_LAENGE_GEGEBEN) {
        r.m_cwdH.m_dW = r.m_cwdL.m_dW;
    }
    r.m_cwdH.m_nStatus = WS_VORSCHLAG;
    SetzeInfo();
    ExchangeWerte(false);
    LadeZetaSeiten();
    FokusAufForm();
}

void CDlgGeomet_V::LadeZetaSeiten()
{
    // The resistance pages show the same lists; left as they were, they would write the bend back.
    brn::ui::ZidSend(this, brn::dlg::WM_MASTER_ZETALADEN, 0L, IDD_ZETA);
    brn::ui::ZidSend(this, brn::dlg::WM_MASTER_ZETALADEN, 0L, IDD_ZETA_EINTRITT);
}

void CDlgGeomet_V::OnSchalter(int nIndex)
{
    // Stores the input of the other fields first, or the reload below would discard it. The
    // switched value becomes 0 whether it is turned on or off.
    ExchangeWerte(true);
    // Must precede setFocus, as Qt gives no focus to a disabled widget.
    SetzeFelderFrei();
    Feld(nIndex)->m_dW = 0.0;
    const bool bAn = m_Rohr.m_nVersatz[1 + nIndex] != 0;
    CParsedEdit* e = Edit(kFeldIds[nIndex]);
    if (bAn && e && nIndex == 1) e->setFocus();
    ExchangeWerte(false);
    if (bAn && e && nIndex != 1) e->setFocus();
}

void CDlgGeomet_V::OnErmitteln()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    CRohr& r = m_Rohr;
    VersatzWerte w;
    w.nModus = r.m_nVersatz[0];
    w.L = r.m_cwdL.m_dW;
    w.H = r.m_cwdH.m_dW;
    w.alpha = r.m_cwdVersatzWinkel.m_dW;
    w.v = r.m_cwdVersatzV.m_dW;
    w.l = r.m_cwdVersatzL.m_dW;
    w.h = r.m_cwdVersatzH.m_dW;
    w.bAlpha = r.m_nVersatz[1] != 0;
    w.bV = r.m_nVersatz[2] != 0;
    w.bL = r.m_nVersatz[3] != 0;
    w.bH = r.m_nVersatz[4] != 0;
    const VersatzErgebnis e = ErmittleVersatz(w);
    // Any message other than 10397 ends here with the section's values unchanged; 10397 is shown
    // after the results are taken over.
    if (e.nMeldung > 0 && e.nMeldung != 10397) {
        brn::Messages().Show(brn::LoadString(e.nMeldung), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        return;
    }
    // Has to be determined before m_cwdL is overwritten below.
    const bool bLaengeNeu = e.werte.L != r.m_cwdL.m_dW;
    r.m_cwdVersatzWinkel.m_dW = e.werte.alpha;
    r.m_cwdVersatzV.m_dW = e.werte.v;
    r.m_cwdVersatzL.m_dW = e.werte.l;
    r.m_cwdVersatzH.m_dW = e.werte.h;
    r.m_cwdL.m_dW = e.werte.L;
    r.m_cwdH.m_dW = e.werte.H;
    if (e.nMeldung > 0) brn::Messages().Show(brn::LoadString(e.nMeldung), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    if (e.Erfolg()) {
        r.m_cwdH.m_nStatus = WS_EINGABE;
        if (bLaengeNeu) r.LaengeGesetzt();
        const CAufBauE* a = r.m_pAufbau;
        const bool bUeberdruck = a && a->Ueberdruck.m_sW != 0;
        const bool bFeucht = a && a->Feucht.m_sW != 0;
        // The key carries both flags as digits: Ueberdruck set and Feucht not set gives
        // VersatzKnick10, and a section without m_pAufbau gives VersatzKnick00.
        const std::string name =
            brn::AppIni().GetString(r.GetIniSection(), brn::Format("VersatzKnick%d%d", bUeberdruck ? 1 : 0, bFeucht ? 1 : 0), "");
        const bool bEintritt = r.m_bEintritt != 0;
        SchreibeVersatzKnick(r.m_Zeta, bEintritt, e.werte.alpha, bUeberdruck, name);
        if (Art() == CRohr::ART_LAS) SchreibeVersatzKnick(r.m_ZetaSchacht, bEintritt, e.werte.alpha, bUeberdruck, name);
    }
    SetzeInfo();
    ExchangeWerte(false);
    LadeZetaSeiten();
    FokusAufForm();
}

void CDlgGeomet_V::OnInfo()
{
    brn::Messages().Show(brn::LoadString(IDS_VERSATZ_INFO), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
    if (QWidget* h = GetDlgItem(IDC_H)) h->setFocus();
}

long CDlgGeomet_V::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    using namespace brn::ui;
    CRohr& r = m_Rohr;
    switch (msg.nMsg) {
    case WM_ZID_WERTGEAENDERT: {
        // The base page handles the change first, so SetzeInfo compares the values as they stand
        // afterwards.
        const long n = CDlgGeomet::OnZidMsg(msg);
        if (msg.Wert() != &r.m_cwdL && msg.Wert() != &r.m_cwdH) return n;
        SetzeInfo();
        return 1;
    }
    case WM_ZID_VORSCHLAG:
        if (msg.Wert() == &r.m_cwdH) Zeige(IDC_INFO, false);
        break;
    default: break;
    }
    return CDlgGeomet::OnZidMsg(msg);
}

// Both pictures are fixed and do not follow the chosen mode.
int CDlgGeomet_V::Bild1() const { return IDB_VERSATZ_1; }
int CDlgGeomet_V::Bild2() const { return IDB_VERSATZ_2; }
