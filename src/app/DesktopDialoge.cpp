#include "app/DesktopDialoge.h"

#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDlgVoreinstellung.h"
#include "app/CMainFrame.h"
#include "app/CStartDialoge.h"
#include "database/AnwenderDaten.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "dialogs/masterdata/BemerkungBearbeiten.h"
#include "dialogs/masterdata/CDlgAnwender.h"
#include "dialogs/masterdata/CDlgOrte.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenAuswahl.h"
#include "dialogs/masterdata/WrzDialoge.h"
#include "document/CBrantelDoc.h"
#include "app/exchange/CBrantelDDE.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "reports/CDlgFormularKonf.h"
#include "reports/COFTPrint.h"
#include "reports/DruckerEinrichtung.h"

namespace {

// The main window, parent of the dialogs that menu commands open on the stack: it outlives them,
// where the window active at the time (the start screen closes itself after some seconds) may not.
QWidget* Hauptfenster()
{
    CBrantelApp* app = CBrantelApp::Get();
    return app ? static_cast<QWidget*>(&app->Rahmen()) : nullptr;
}

}  // namespace

bool VoreinstellungenDialog(CVoreinstellungWerte& w)
{
    // The document's own settings are what the dialog shows; without a document, the settings
    // file's. Nothing is written here: the caller writes once the planner agreed to the change.
    CDlgVoreinstellung dlg(Hauptfenster());
    if (w.bDokument) {
        dlg.m_nKondensat = w.nKondensation;
        dlg.m_nGaskonstante = w.nGaskonstante;
        dlg.m_nSchichten = w.nWdwSchichten;
    }
    const std::array<int, 9> vorher = dlg.Einstellungen();
    brn::CProgramState& ps = brn::ProgramState();
    const bool bRestriktivVorher = ps.m_restriktiv;
    const int nGrenzenVorher = ps.m_eingabeGrenzen;
    if (dlg.exec() != brn::IDOK) return false;
    const std::array<int, 9> nachher = dlg.Einstellungen();
    w.bRestriktiv = ps.m_restriktiv;
    w.nEingabeGrenzen = ps.m_eingabeGrenzen;
    // The dialog changes the mode as it goes: it holds again only when the change is applied.
    ps.m_restriktiv = bRestriktivVorher;
    ps.m_eingabeGrenzen = nGrenzenVorher;
    // Against what the program had before: the mode the dialog opens in is a change too.
    w.bGeaendert = nachher != vorher || w.bRestriktiv != bRestriktivVorher || w.nEingabeGrenzen != nGrenzenVorher;
    // What the planner changed, as the question of the restrictive mode names it.
    static const char* const kGrenzen[3] = {"Standard", "Erweitert", "Keine Eingabegrenzen"};
    const auto grenzen = [](int n) { return n >= 0 && n <= 2 ? kGrenzen[n] : kGrenzen[0]; };
    if (w.bRestriktiv != bRestriktivVorher)
        w.aenderungen.push_back(std::string("Berechnungsart: ") +
                                (bRestriktivVorher ? "Restriktiv" : "keine Einschränkungen") + " → " +
                                (w.bRestriktiv ? "Restriktiv" : "keine Einschränkungen"));
    if (w.nEingabeGrenzen != nGrenzenVorher)
        w.aenderungen.push_back(std::string("Eingabegrenzen: ") + grenzen(nGrenzenVorher) + " → " +
                                grenzen(w.nEingabeGrenzen));
    for (const std::string& z : CDlgVoreinstellung::Aenderungen(vorher, nachher)) w.aenderungen.push_back(z);
    w.nKondensation = dlg.m_nKondensat;
    w.nGaskonstante = dlg.m_nGaskonstante;
    w.nWdwSchichten = dlg.m_nSchichten;
    w.nRingspaltVariante = dlg.m_nRSVariante;
    w.bEN13384A3 = dlg.m_nEN13384A3 != 0;
    const bool bRestriktiv = w.bRestriktiv;
    const int nGrenzen = w.nEingabeGrenzen;
    w.schreiben = [nachher, bRestriktiv, nGrenzen] { CDlgVoreinstellung::SchreibeIni(nachher, bRestriktiv, nGrenzen); };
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
    // The print verbs of the shell go to the view of the opened project, as its command 57608.
    dialoge.drucken = [](CBrantelDoc& doc, const CCmdLineInfo& cmd) {
        for (CBrantelView* v : CBrantelView::AlleAnsichten())
            if (&v->GetDocument() == &doc)
                return v->OnShellDrucken(cmd.m_nShellCommand == CCmdLineInfo::FilePrintTo ? cmd.m_strPrinterName : std::string());
        return ENDE_FEHLER;
    };
    // Dialogs on the stack: the main window or the page that opens them is their parent.
    dialoge.druckerEinrichtung = [] { brn::reports::DruckerEinrichten(Hauptfenster()); };
    // Master data: the place table, the user data (the application's set in, on OK back) and the
    // base-data page's place search with the altitude warning.
    dialoge.orte = [] {
        CDlgOrte dlg(Hauptfenster());
        dlg.exec();
    };
    dialoge.anwender = [] {
        CDlgAnwender dlg(Hauptfenster());
        dlg.SetDaten(Anwender());
        if (dlg.exec() == brn::IDOK) Anwender() = dlg.Daten();
    };
    CDlgGrunddaten::s_fnOrtSuche = [](QWidget* pSeite) {
        CDlgOrteSearch dlg(pSeite);
        dlg.m_bHoeheWarnung = true;
        return dlg.exec() == brn::IDOK ? dlg.m_lSatzNr : 0L;
    };
    // The report options and the margins of the active system's form.
    dialoge.formular = [] {
        brn::reports::CDlgFormularKonf dlg(Hauptfenster());
        if (CBrantelApp* app = CBrantelApp::Get()) dlg.m_bMehrfach = app->GetDocWert(DwMehrfachbelegung).Int() != 0;
        dlg.exec();
    };
    // Chimney-system database; inner-dimension and roughness selections of the section pages.
    brn::stamm::SetzeStammdatenAuswahl(dialoge);
    dialoge.serverStarten = StarteKonversationsServer;
    dialoge.serverStoppen = StoppeKonversationsServer;
    // The heat-generator page's database dialogs.
    brn::wdb::SetzeWrzDialoge();
    // The surface-temperature page's report, form and remark; the page has put its remark in place.
    const brn::reports::COberflDruckHaken druck = brn::reports::RegistriereOberflDruck();
    CDlgOberFlTemp::s_fnDrucken = [druck](QWidget* pSeite, int nModus, CBrantelDoc& doc, const COberflTemp& oft) {
        const auto& lauf = nModus == brn::reports::COFTPrint::MODUS_VORSCHAU ? druck.vorschau : druck.drucken;
        lauf(pSeite, doc, oft, doc.Bemerkung.m_cs);
    };
    CDlgOberFlTemp::s_fnFormular = [druck](QWidget* pSeite, const std::string&) { druck.formular(pSeite); };
    CDlgOberFlTemp::s_fnBemerkung = [](QWidget* pSeite, const std::string& strText) -> std::optional<std::string> {
        std::string text = strText;
        if (!BearbeiteBemerkung(text, pSeite)) return std::nullopt;
        return text;
    };
}
