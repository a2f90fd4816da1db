/*
 * Keeps the supply-air draught, the tree entry of the line and the picture in step with the room's
 * kind. The kind in the room's copy is the shared state: initialisation and the radio buttons set
 * draught and visibility from it, and painting picks the picture by it. Changes go into the copy
 * first and are then shown by an exchange. Closing validates, passes the status on to room and
 * line, and reports to the master.
 */
#include "dialogs/elements/CDlgAufRaum.h"

#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/MasterMeldung.h"
#include "elements/heatgen/CAufRaum.h"
#include "kernel/Hilfsfunktionen.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
constexpr int IDH_AUFRAUM = 125;
constexpr long kBildHeizraum = 60, kBildVerbund = 61, kBildLeitung = 62;
constexpr long kItemLeitung = 1;  // item data of the line's page
constexpr long kLparamSchliessen = 168;
}  // namespace

CDlgAufRaum::CDlgAufRaum(CAufRaum& kopie, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_Raum(kopie)
{
    m_nHilfeId = IDH_AUFRAUM;
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* gArt = new QGroupBox(QString::fromUtf8("&Heizraum"), this);
    SetControlId(gArt, IDC_GRUPPE_ART);
    auto* lArt = new QVBoxLayout(gArt);
    m_pArt = new QButtonGroup(this);
    const struct { int id; const char* text; } arten[] = {
        {IDC_HEIZRAUM, "Heizraum mit Zuluftöffnung"},
        {IDC_VERBUND, "Lüftungsverbund"},
        {IDC_MANUELL, "manuelle Vorgabe Förderdruck Zuluft"},
        {IDC_LEITUNG, "Verbrennungsluftleitung"},
    };
    // The buttons get the numbers 0 to 3 in the order of the array, and DatenAustausch stores that
    // number as the kind. A new order of the entries would therefore change which kind a button
    // stands for.
    int n = 0;
    for (const auto& a : arten) {
        auto* b = new QRadioButton(QString::fromUtf8(a.text), gArt);
        SetControlId(b, a.id);
        m_pArt->addButton(b, n++);
        lArt->addWidget(b);
    }
    links->addWidget(gArt);
    auto* gZuluft = new QGroupBox(QString::fromUtf8("Zuluft"), this);
    SetControlId(gZuluft, IDC_GRUPPE_ZULUFT);
    auto* g = new QGridLayout(gZuluft);
    g->addWidget(new QLabel(QString::fromUtf8("&Förderdruck Zuluft"), gZuluft), 0, 0);
    auto* druck = new QLineEdit(gZuluft);
    SetControlId(druck, IDC_FOERDERDRUCK);
    g->addWidget(druck, 0, 1);
    auto* eh = new QLabel(gZuluft);
    SetControlId(eh, IDC_EINHEIT);
    eh->setMinimumWidth(40);
    g->addWidget(eh, 0, 2);
    g->setColumnStretch(1, 1);
    links->addWidget(gZuluft);
    links->addStretch(1);
    haupt->addLayout(links, 1);
    auto* bild = new QFrame(this);
    SetControlId(bild, IDC_BILD);
    bild->setMinimumSize(180, 180);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bild);
    rechts->addStretch(1);
    haupt->addLayout(rechts);

    (new CParsedEdit)->BindWert(&m_Raum.FoerderdruckZuluft, this);
    // idClicked follows a click only; setChecked during loading does not reach OnArt.
    connect(m_pArt, &QButtonGroup::idClicked, this, &CDlgAufRaum::OnArt);
    brn::ui::SetzeKurzwahlPartner(this);
}

void CDlgAufRaum::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    AddWert(&m_Raum.FoerderdruckZuluft);
    // Kinds 0 and 1 always show their fixed draught, whatever an older file stored.
    switch (m_Raum.Art.m_sW) {
    case CAufRaum::ART_HEIZRAUM: SetzeDruck(CAufRaum::kDruckOeffnung_Pa, WS_VORSCHLAG, true); break;
    case CAufRaum::ART_LUEFTUNGSVERBUND: SetzeDruck(CAufRaum::kDruckVerbund_Pa, WS_VORSCHLAG, true); break;
    case CAufRaum::ART_MANUELL:
        // The loaded draught stays as it is; only its status says that the user enters it.
        m_Raum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
        if (QWidget* e = GetDlgItem(IDC_FOERDERDRUCK)) e->setFocus();
        break;
    case CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG:
        if (QWidget* e = GetDlgItem(IDC_FOERDERDRUCK)) {
            e->setEnabled(false);
            e->hide();
        }
        break;
    default: break;
    }
    // After the switch, because SetzeDruck enables the field but does not decide whether it is
    // visible.
    Unterseite();
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
}

bool CDlgAufRaum::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        // checkedId is -1 while no button is checked; the kind in the copy is then kept. In the
        // other direction, a kind without a button leaves the group as it was.
        if (m_pArt->checkedId() >= 0) m_Raum.Art.m_sW = static_cast<short>(m_pArt->checkedId());
    } else if (QAbstractButton* b = m_pArt->button(m_Raum.Art.m_sW)) {
        b->setChecked(true);
    }
    return true;
}

// Changes the copy and the state of the field, not the number in it: the caller has to follow with
// ExchangeWerte(false).
void CDlgAufRaum::SetzeDruck(double dDruck, int nStatus, bool bNurLesen)
{
    m_Raum.FoerderdruckZuluft.m_dW = dDruck;
    m_Raum.FoerderdruckZuluft.m_nStatus = nStatus;
    if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_FOERDERDRUCK))) {
        // A page opened with kind 3 has the field disabled; read-only alone would not make it
        // usable again.
        e->setEnabled(true);
        e->SetReadOnly(bNurLesen);
    }
}

void CDlgAufRaum::OnArt(int nArt)
{
    // Stores what was typed under the previous kind before the draught is replaced or shown again.
    ExchangeWerte(true);
    m_Raum.Art.m_sW = static_cast<short>(nArt);
    // Reads the kind from the copy, so it must come after the assignment above.
    Unterseite();
    switch (nArt) {
    case CAufRaum::ART_HEIZRAUM: SetzeDruck(CAufRaum::kDruckOeffnung_Pa, WS_VORSCHLAG, true); break;
    case CAufRaum::ART_LUEFTUNGSVERBUND: SetzeDruck(CAufRaum::kDruckVerbund_Pa, WS_VORSCHLAG, true); break;
    case CAufRaum::ART_MANUELL:
        // The value of the previous kind remains as the starting point: coming from kind 0 the
        // field offers the fixed draught of the opening, coming from kind 3 after a change on this
        // page it offers 0.0.
        m_Raum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
        ExchangeWerte(false);
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_FOERDERDRUCK))) {
            e->show();
            e->setEnabled(true);
            e->SetReadOnly(false);
        }
        break;
    // The room has no draught of its own with a line, so an earlier fixed or typed value must not
    // remain.
    case CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG: SetzeDruck(0.0, WS_NICHT_GESETZT, true); break;
    default: break;
    }
    ExchangeWerte(false);
}

void CDlgAufRaum::Unterseite()
{
    const bool bLeitung = m_Raum.Art.m_sW == CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
    if (QWidget* e = GetDlgItem(IDC_FOERDERDRUCK)) e->setVisible(!bLeitung);
    if (QWidget* e = GetDlgItem(IDC_EINHEIT)) e->setVisible(!bLeitung);
    if (bLeitung)
        brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAG, 0L);
    else
        brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAGLOESCHEN, kItemLeitung);
    // The picture depends on the kind and is drawn in paintEvent, so a repaint is requested.
    update();
}

void CDlgAufRaum::InsertTreeItems(CMaskenItem& item)
{
    // Only an item without children is filled, so that a second call does not list the line twice.
    if (item.kinder.empty()) m_Raum.InsertMaskenItems(item);
}

void CDlgAufRaum::SaveAndClose()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    m_nResult = ValidateWerte();
    CVerbLuft& leitung = m_Raum.VerbLuft;
    m_Raum.m_nStatus = m_nResult;
    // The line first takes over the result of this page, whatever the kind.
    leitung.m_nStatus = m_nResult;
    if (m_Raum.Art.m_sW == CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG) {
        // Faulty resistances of the line make the room faulty as well, even when the fields of
        // this page are in order. The cross-section is calculated only while the room is still
        // valid after this check.
        if (leitung.Zeta.m_nStatus == CISCBase::STATUS_FEHLERHAFT) m_Raum.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        if (m_Raum.m_nStatus == CISCBase::STATUS_GUELTIG) leitung.CalcQuerschnitt();
    }
    MeldeEnde(m_nResult, kLparamSchliessen);
}

// Only asks the master to close; the values already exchanged stay in the room's copy.
void CDlgAufRaum::reject()
{
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}

long CDlgAufRaum::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_AUSWAHL) {
        if (msg.Wert() == &m_Raum.VerbLuft.Rauhigkeit) {
            const auto& wahl = CDlgVLuftLeitung::s_fnRauhAuswahl;
            // Without a selection function, or when it returns no value, the roughness stays
            // unchanged.
            if (const std::optional<double> r = wahl ? wahl(this) : std::nullopt) {
                // Stores the open entries first, since the display after the assignment would
                // replace them.
                ExchangeWerte(true);
                m_Raum.VerbLuft.Rauhigkeit.m_dW = *r;
                ExchangeWerte(false);
            }
        }
        return 1;  // F4 offers nothing else on this page
    }
    return CBrnDialog::OnZidMsg(msg);
}

void CDlgAufRaum::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    long nBild = 0;
    switch (m_Raum.Art.m_sW) {
    case CAufRaum::ART_HEIZRAUM: nBild = kBildHeizraum; break;
    case CAufRaum::ART_LUEFTUNGSVERBUND: nBild = kBildVerbund; break;
    case CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG: nBild = kBildLeitung; break;
    // Returns before a painter is opened; only the base class has painted by then.
    default: return;  // a typed draught has no picture
    }
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD, nBild);
}
