/*
 * Gives a property page its schematic panel at start-up and turns four view commands into a go-to
 * pair followed by an ordinary close.
 */
#include "dialogs/elements/CBrnPropPage.h"

#include "dialogs/elements/MasterMeldung.h"
#include "resources/CommandIds.h"
#include "ui/CISCStatic.h"

CBrnPropPage::CBrnPropPage(int nTemplateId, int nTitelId, CISCBase* pWerteObjekt)
    : CISCPropPage(nTemplateId, nTitelId, pWerteObjekt)
{
}

CBrnPropPage::CBrnPropPage() : CBrnPropPage(0, 0, nullptr) {}

void CBrnPropPage::OnInitDialog()
{
    CISCPropPage::OnInitDialog();
    // Needs m_pNavigator set before initialisation; otherwise the page runs without a panel and
    // m_pNaviBild stays null.
    if (m_pNavigator && !m_pNaviBild) m_pNaviBild = new CISCStatic(m_pNavigator, this, brn::dlg::IDC_NAVIBILD, 0);
}

void CBrnPropPage::OnBefehl(int nBefehl)
{
    switch (nBefehl) {
    case brn::ID_AUFBAU:
    case brn::ID_AUFSTELLRAUM:
    case brn::ID_BERECHNUNG:
    case brn::ID_GRUNDDATEN:
        m_nGeheZuW = -1;
        m_nGeheZuL = nBefehl;
        SaveAndNext();
        break;
    default: break;
    }
}
