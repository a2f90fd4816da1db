#include "app/DesktopDialoge.h"

#include "app/CBrantelApp.h"
#include "app/CDlgVoreinstellung.h"
#include "app/CStartDialoge.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "reports/CDlgFormularKonf.h"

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
    // The report options and the margins of the active system's form.
    dialoge.formular = [] {
        brn::reports::CDlgFormularKonf dlg(nullptr);
        if (CBrantelApp* app = CBrantelApp::Get()) dlg.m_bMehrfach = app->GetDocWert(DwMehrfachbelegung).Int() != 0;
        dlg.exec();
    };
}
