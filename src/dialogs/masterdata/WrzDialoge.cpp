#include "dialogs/masterdata/WrzDialoge.h"

#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/masterdata/CDlgHrstInfo.h"
#include "dialogs/masterdata/CDlgWrzDbInfo.h"
#include "dialogs/masterdata/CdlgWrzSuche.h"
#include "document/CAufBauE.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

namespace brn::wdb {

long WrzSuche(QWidget* pParent, int nBrstNr, const std::string& strHersteller)
{
    CdlgWrzSuche dlg(pParent);
    dlg.m_nVorgabeBrst = nBrstNr;
    dlg.m_strVorgabeHersteller = strHersteller;
    // The heat-generator kind of the page's document decides the output criterion.
    if (auto* seite = dynamic_cast<CDlgWaerme*>(pParent); seite && seite->m_Waerme.Aufbau)
        dlg.m_nFeuerstaette = seite->m_Waerme.Aufbau->Feuerstaette.m_sW;
    return dlg.exec() == brn::IDOK ? dlg.m_lSatzNr : 0;
}

int Haftung(QWidget* pParent)
{
    CDlgWrzDbInfo dlg(pParent);
    return dlg.exec() == brn::IDOK ? 1 : 2;
}

void HerstellerInfo(QWidget* pParent, long nSatz)
{
    CDlgHrstInfo dlg(pParent);
    dlg.m_nSatz = nSatz;
    dlg.exec();
}

void SetzeWrzDialoge()
{
    CDlgWaerme::s_fnWrzSuche = WrzSuche;
    CDlgWaerme::s_fnHaftung = Haftung;
    CDlgWaerme::s_fnHrstInfo = HerstellerInfo;
}

}  // namespace brn::wdb
