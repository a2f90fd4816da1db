/*
 * Builds the rows of the velocity measures in the constructor and attaches their buttons to the
 * engine's flags at initialisation, which needs m_pOpti set by then. The labels keep their
 * catalogue texts.
 */
#include "dialogs/calculation/CPgeMsn_W.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/MassnahmenGruppe.h"

CPgeMsn_W::CPgeMsn_W() : CBrnPropPage(IDD, 0, nullptr)
{
    // Provisional title: the sheet sets it again from the engine's state when it adds the page.
    setWindowTitle(QString::fromStdString(COpti_M::SeitenTitel(COpti_M::SEITE_GESCHWINDIGKEIT, true)));
    AddHighlightId(IDC_GRUPPE);
    std::vector<brn::massnahmen::Zeile> zeilen;
    for (const COpti_M::Eintrag& e : COpti_M::KatalogGeschwindigkeit()) zeilen.push_back({e.pszButton, e.nControl, e.pszText});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(brn::massnahmen::BaueGruppe(this, IDC_GRUPPE, QString::fromUtf8("Maßnahmen"), zeilen));
}

CPgeMsn_W::~CPgeMsn_W() = default;

void CPgeMsn_W::OnInitDialog()
{
    CBrnPropPage::OnInitDialog();
    if (!m_pOpti) return;
    for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i) {
        const COpti_M::Eintrag& e = COpti_M::KatalogGeschwindigkeit()[static_cast<std::size_t>(i)];
        // The group gets the address of the engine's own flag, not of a copy.
        if (CISCBitmapButton* b = m_gruppen[static_cast<std::size_t>(i)].AttachButton(this, e.nControl, 1, &m_pOpti->Geschwindigkeit(i)))
            b->setAccessibleName(QString::fromUtf8(e.pszText));
    }
}

CISCBitmapButton* CPgeMsn_W::Knopf(int n) const
{
    return n >= 0 && n < COpti_M::kGeschwindigkeit ? m_gruppen[static_cast<std::size_t>(n)].Button(0) : nullptr;
}
