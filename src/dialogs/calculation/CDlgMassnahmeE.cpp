/*
 * Offers the measures of the COpti_E catalogue as toggles in two groups, pressure and temperature,
 * and ends with OK or Cancel. The constructor lays out the widgets; OnInitDialog then ties them to
 * the flags and texts of m_opti, which is why the caller fills m_opti before showing the dialog.
 * SaveAndClose reads the same flags, so the choice needs no separate transfer from the buttons.
 */
#include "dialogs/calculation/CDlgMassnahmeE.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "calculation/COpti_M.h"
#include "dialogs/calculation/MassnahmenGruppe.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/ControlId.h"

namespace {

constexpr int kMeldungNichtsGewaehlt = 10961;  // offered, none chosen

// Picks the catalogue entries of one group: true gives the pressure rows, false the temperature
// rows, so the two calls split the catalogue without overlap.
std::vector<brn::massnahmen::Zeile> Zeilen(bool bDruck)
{
    std::vector<brn::massnahmen::Zeile> zeilen;
    for (const COpti_E::Eintrag& e : COpti_E::Eintraege())
        if (e.bDruck == bDruck) zeilen.push_back({e.pszButton, e.nControl, e.pszText});
    return zeilen;
}

}  // namespace

CDlgMassnahmeE::CDlgMassnahmeE(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE)
{
    m_nHilfeId = COpti_E::kHilfe;
    setWindowTitle(QString::fromStdString(brn::LoadString(COpti_M::kIdsTitel)));
    AddHighlightId(COpti_E::kGruppeDruck);
    AddHighlightId(COpti_E::kGruppeTemperatur);

    auto* layout = new QVBoxLayout(this);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(brn::massnahmen::BaueGruppe(this, COpti_E::kGruppeDruck,
                                                   QString::fromUtf8("Druckbedingung nicht erfüllt"), Zeilen(true)));
    gruppen->addWidget(brn::massnahmen::BaueGruppe(this, COpti_E::kGruppeTemperatur,
                                                   QString::fromUtf8("Temperaturbedingung nicht erfüllt"), Zeilen(false)));
    layout->addLayout(gruppen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* loesung = new QPushButton(QString::fromUtf8("&Lösung"), this);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    brn::ui::SetControlId(loesung, IDC_LOESUNG);
    brn::ui::SetControlId(abbruch, IDC_ABBRUCH);
    brn::ui::SetControlId(hilfe, IDC_HILFE);
    for (QPushButton* b : {loesung, abbruch, hilfe}) knoepfe->addWidget(b);
    layout->addLayout(knoepfe);
    connect(loesung, &QPushButton::clicked, this, &CDlgMassnahmeE::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgMassnahmeE::reject);
}

CDlgMassnahmeE::~CDlgMassnahmeE() = default;

void CDlgMassnahmeE::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    for (int i = 0; i < COpti_E::kAnzahl; ++i) {
        // The index i must mean the same measure in the catalogue, in m_gruppen and in the flags
        // and texts of m_opti, whichever of the two groups shows it.
        const COpti_E::Eintrag& e = COpti_E::Eintraege()[static_cast<std::size_t>(i)];
        auto& gruppe = m_gruppen[static_cast<std::size_t>(i)];
        if (CISCBitmapButton* b = gruppe.AttachButton(this, e.nControl, 1, &m_opti.Flag(i)))
            b->setAccessibleName(QString::fromUtf8(e.pszText));
        brn::massnahmen::SetzeText(this, e.nControl, m_opti.Text(i));
    }
}

CISCBitmapButton* CDlgMassnahmeE::Knopf(int n) const
{
    // An n outside 0 to kAnzahl - 1 answers null instead of indexing past the array.
    return n >= 0 && n < COpti_E::kAnzahl ? m_gruppen[static_cast<std::size_t>(n)].Button(0) : nullptr;
}

void CDlgMassnahmeE::SaveAndClose()
{
    bool bAngeboten = false, bGewaehlt = false;
    for (int i = 0; i < COpti_E::kAnzahl; ++i) {
        bAngeboten = bAngeboten || m_opti.Flag(i) == COpti::kAngeboten;
        bGewaehlt = bGewaehlt || m_opti.IsGewaehlt(i);
    }
    // With flags -1, 0, -1 a measure is offered and none chosen, so the message appears and the
    // dialog stays open. With -1 throughout nothing is offered, and closing goes ahead without a
    // choice.
    if (bAngeboten && !bGewaehlt) {
        brn::Messages().Show(brn::LoadString(kMeldungNichtsGewaehlt), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
        return;
    }
    CBrnDialog::SaveAndClose();
}
