/*
 * Builds one row per temperature measure in the constructor and ties each row's button to its flag
 * in the sheet's engine at initialisation. The engine pointer must therefore be set between these
 * two steps.
 */
#include "dialogs/calculation/CPgeMsn_T.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/MassnahmenGruppe.h"

CPgeMsn_T::CPgeMsn_T() : CBrnPropPage(IDD, 0, nullptr)
{
    setWindowTitle(QString::fromStdString(COpti_M::SeitenTitel(COpti_M::SEITE_TEMPERATUR, true)));
    AddHighlightId(IDC_GRUPPE);
    std::vector<brn::massnahmen::Zeile> zeilen;
    for (const COpti_M::Eintrag& e : COpti_M::KatalogTemperatur()) zeilen.push_back({e.pszButton, e.nControl, e.pszText});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(brn::massnahmen::BaueGruppe(this, IDC_GRUPPE, QString::fromUtf8("Maßnahmen"), zeilen));
}

CPgeMsn_T::~CPgeMsn_T() = default;

void CPgeMsn_T::OnInitDialog()
{
    CBrnPropPage::OnInitDialog();
    // Without an engine the buttons stay unattached and the labels keep the catalogue texts.
    if (!m_pOpti) return;
    for (int i = 0; i < COpti_M::kTemperatur; ++i) {
        const COpti_M::Eintrag& e = COpti_M::KatalogTemperatur()[static_cast<std::size_t>(i)];
        if (CISCBitmapButton* b = m_gruppen[static_cast<std::size_t>(i)].AttachButton(this, e.nControl, 1, &m_pOpti->Temperatur(i)))
            b->setAccessibleName(QString::fromUtf8(e.pszText));
        // Runs even when no button was attached, so the engine's wording still replaces the
        // catalogue text.
        brn::massnahmen::SetzeText(this, e.nControl, m_pOpti->TextTemperatur(i));
    }
}

CISCBitmapButton* CPgeMsn_T::Knopf(int n) const
{
    return n >= 0 && n < COpti_M::kTemperatur ? m_gruppen[static_cast<std::size_t>(n)].Button(0) : nullptr;
}
