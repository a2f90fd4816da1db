/*
 * Lists the connecting pieces of the layout copy with one row each, bound to the piece's cell in
 * AbschnitteVerb.
 */
#include "dialogs/elements/PInitAnzVerb.h"

#include <algorithm>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "document/CAufBauE.h"
#include "platform/Numbers.h"
#include "ui/CListDlg.h"

PInitAnzVerb::PInitAnzVerb(CAufBauE& kopie, CBrantelDoc* pDoc) : CAufbauAssistent(IDD, kopie, pDoc, IDC_LISTE, 6)
{
    m_nHilfeId = IDD;
    m_nBildModus = 2;
    m_pOben->addWidget(new QLabel(QString::fromUtf8("Anzahl Abschnitte je Verbindungsstück"), this));
}

// Emptying the list first keeps a refill from doubling rows. Both indices are capped by the
// table's limits; b = 1, j = 0 gives the row "2.1".
void PInitAnzVerb::FuelleZeilen()
{
    m_pListe->ResetContent();
    CAufBauE& a = m_Aufbau;
    const int nBelegungen = std::min(static_cast<int>(a.Belegungen.m_sW), a.GetBelegMax());
    for (int b = 0; b < nBelegungen; ++b)
        for (int j = 0; j < brn::dlg::AnzahlVerbindungen(a, b) && j < a.AbschnitteVerb.Spalten(); ++j)
            m_pListe->AddRow(new CDlgGruppe(m_pListe, brn::Format("%d.%d", b + 1, j + 1), a.AbschnitteVerb.Zelle(b, j), true));
}
