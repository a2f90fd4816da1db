#include "app/DesktopDialoge.h"

#include "app/CBrantelApp.h"
#include "app/CDlgVoreinstellung.h"
#include "app/CStartDialoge.h"
#include "dialogs/masterdata/WrzDialoge.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

bool VoreinstellungenDialog(CVoreinstellungWerte& w)
{
    // The document's own settings are what the dialog shows.
    brn::CProfile& ini = brn::AppIni();
    ini.WriteInt("Kondensation", "Kondensat", w.nKondensation);
    ini.WriteInt("Gaskonstante", "R", w.nGaskonstante);
    ini.WriteInt("WDW", "Schichten", w.nWdwSchichten);
    CDlgVoreinstellung dlg;
    if (dlg.exec() != brn::IDOK) return false;
    w.nKondensation = dlg.m_nKondensat;
    w.nGaskonstante = dlg.m_nGaskonstante;
    w.nWdwSchichten = dlg.m_nSchichten;
    w.nRingspaltVariante = dlg.m_nRSVariante;
    w.bEN13384A3 = dlg.m_nEN13384A3 != 0;
    return true;
}

void SetzeDesktopDialoge(CAppDialoge& dialoge)
{
    dialoge.startFenster = [] { (new CDlgEroeffnen)->show(); };
    dialoge.eroeffnen = [] {
        CDlgOpen dlg;
        return dlg.exec();
    };
    dialoge.about = [] {
        CAboutDlg dlg;
        dlg.exec();
    };
    dialoge.voreinstellungen = VoreinstellungenDialog;
    // The heat-generator page's database dialogs.
    brn::wdb::SetzeWrzDialoge();
}
