#pragma once
// The application: start-up and shut-down, the value query forwarded to the right document, the
// list of open documents, the help and the application's commands. Dialogs that other parts of the
// program build (start, about, user, places, forms, chimney database, presets) are hooks; a hook
// left empty disables its command.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CRecentFileList.h"
#include "exchange/CBefehlszeile.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/RechenEinstellungen.h"

class CBrantelApp;
class CBrantelDoc;
class CMainFrame;
class QAction;
class QFileDialog;
class QWidget;

// What the presets dialog shows and hands back.
struct CVoreinstellungWerte {
    bool bDokument = false;  // the first three are a document's (else nobody's: the dialog shows the file's)
    int nKondensation = 0;
    int nGaskonstante = 0;
    int nWdwSchichten = 0;
    int nRingspaltVariante = 0;
    bool bEN13384A3 = false;
    // The calculation mode and input limits: the program's before, the dialog's choice after OK.
    bool bRestriktiv = true;
    int nEingabeGrenzen = 0;
    // After OK: the planner changed a setting (the dialog's own or the mode it opened in); without
    // a change OK leaves project and program as they were.
    bool bGeaendert = false;
    // After OK: the settings changed, one line each ("label: ein → aus"), as the question of the
    // restrictive mode names them.
    std::vector<std::string> aenderungen;
    // Writes the choice to the settings file; run only once the planner has agreed to it.
    std::function<void()> schreiben;
};

struct CAppDialoge {
    // The modeless start window of an interactive start (it closes itself).
    std::function<void()> startFenster;
    // The start dialog: 1011 last project, 1012 open a project, 1015 new system, else cancelled.
    std::function<int()> eroeffnen;
    // The conversation server with its topic "BERECHNUNGEN": started at the start, stopped at the end.
    std::function<void()> serverStarten, serverStoppen;
    std::function<void()> about, anwender, orte, formular, schornsteinDB, druckerEinrichtung;
    // True on OK, the values then changed.
    std::function<bool(CVoreinstellungWerte&)> voreinstellungen;
    // The open dialog in the folder; nothing when cancelled. Empty: the Qt file dialog.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& ordner)> dateiOeffnen;
    // The save dialog (the document's callback); nothing when cancelled. Empty: the Qt file dialog.
    std::function<std::optional<std::filesystem::path>(const std::string& vorschlag, int nFilter)> dateiSpeichern;
    // Opens a help page; false when it could not be shown. Empty: QDesktopServices::openUrl.
    std::function<bool(const std::string& url)> urlOeffnen;
    // Width of the screen in pixels. Empty: the primary screen's.
    std::function<int()> bildschirmBreite;
    // The automatic modes of the tags (PRINT, BERECHNUNG, MERVIK, KESTRAL, SOVRENA) on the new
    // document; false when the mode failed. Empty: a window that is not shown ends the program.
    std::function<bool(CBrantelApp&, CBrantelDoc&)> automatik;
    // Prints the document of the print verbs; the exit status: ENDE_ERFOLG, ENDE_FEHLER when it was
    // not printed, ENDE_OHNE_ERGEBNIS when the page printed says there is no valid result. Empty:
    // not printed.
    std::function<int(CBrantelDoc&, const CCmdLineInfo&)> drucken;
    // A test hook: runs on the project that the start opens (the print mode's project, a file of the
    // command line) before anything else is done with it. Empty: nothing.
    std::function<void(CBrantelDoc&)> nachDemOeffnen;
};

class CBrantelApp {
public:
    static constexpr int START_LETZTES_PROJEKT = 1011;
    static constexpr int START_OEFFNEN = 1012;
    static constexpr int START_NEU = 1015;

    explicit CBrantelApp(CStartModus modus = {});
    ~CBrantelApp();
    CBrantelApp(const CBrantelApp&) = delete;
    CBrantelApp& operator=(const CBrantelApp&) = delete;

    // The running application; null outside its life.
    static CBrantelApp* Get();
    // The main frame, made on first use.
    CMainFrame& Rahmen();

    // INI file and language; a language file "brantel_<Sprache>.tsv" beside the executable.
    void InitIniDatei();
    // The start sequence; false ends the program.
    bool InitInstance();
    // Removes the crash copy; answers the exit code.
    int ExitInstance();

    // ---- documents ----
    void AddDocument(CBrantelDoc* pDoc);
    void RemoveDocument(CBrantelDoc* pDoc);
    // The value query of the active document, else the active window's, else the last listed one.
    CDocWert GetDocWert(int nId, int nParam2 = 0, const CDocWertArg& arg = {});
    CBrantelDoc* DokumentFuerWert();

    // New document in a window of its own; null when it could not be made.
    CBrantelDoc* OnFileNew();
    void OnFileOpen();
    // Opens the file in a window (or activates the window that shows it); null on failure.
    // bZuletzt: the file enters the recent-file list.
    CBrantelDoc* OpenDocumentFile(const std::filesystem::path& pfad, bool bZuletzt = true);
    // The save dialog handed to the document's save commands.
    std::optional<std::filesystem::path> SpeichernDialog(const std::string& vorschlag, int nFilter);
    // Filter extension and name of the save dialog by the occupancy filter.
    static std::pair<std::string, std::string> GetDocString(int nFilter);
    // The open dialog's filter string in Qt's form ("Name (*.a *.b);;...").
    static std::string QtFilter(const std::string& mfcFilter);
    // The dialog of "Öffnen" in that folder, with the program's project filter.
    static std::unique_ptr<QFileDialog> OeffnenDialog(QWidget* pParent, const std::filesystem::path& ordner);

    // ---- commands ----
    // Carries out an application command; false when the application has none of that id.
    bool OnCommand(int nId);
    // Enables the command's action; false when the application has no rule for it.
    bool OnUpdateCommand(int nId, QAction* pAction);
    // The update rule of "Angebo&t erstellen" for the menu about to be shown.
    void OnUpdateAngebot(QWidget* pMenu);
    void OnVoreinstellungen();
    void OnAnwender();
    // The settings file as another program may have changed it: the runs' settings follow it, and
    // when what a run reads changed, each open project's result is proved again (voided with a
    // message naming the project where the new settings give another). Called when the program
    // comes to the front, before a calculation (of pBerechnet, which is not proved: its run follows)
    // and before the presets dialog.
    void PruefeEinstellungsDatei(const CBrantelDoc* pBerechnet = nullptr);
    // The settings this program just applied itself: no other program changed them.
    void MerkeEinstellungen();
    // The catalogues as a master-data edit may have changed them: each open project's result made
    // with the catalogues as they were is proved again (voided with a message naming the project
    // where those in force give another). Called after the master-data dialogs, when the program
    // comes to the front and before a calculation (of pBerechnet, which is not proved: its run follows).
    void PruefeStammdaten(const CBrantelDoc* pBerechnet = nullptr);
    // ---- quotation and outside programs (app/exchange/CBrantelAppAngebot.cpp) ----
    // Command 40017: the craft-business program (Yes) or the older quotation program (No).
    void OnAngebotErstellen();
    void StartKelvaro();
    // "ZEP.exe" with the program's own command line; true when it was started.
    bool StartAngebot();
    // The diagnosis program; when it runs, this program closes.
    void StartDiagnose();

    // ---- help ----
    // Every help request; false when the help could not be shown (after message 61703).
    bool WinHelp(int nKontext, int nBefehl = 0);
    static int HilfeThema(int nKontext, int nMehrfachbelegung);
    static bool IsHelpTopic(int nThema);
    static std::string GetHelpPage(int nThema);

    // ---- start-up pieces ----
    // The recovery question for each crash copy whose program has gone (newest first); a Yes
    // opens a document from that copy (its project again), a No deletes the copy, a Cancel keeps it
    // for the next start. True when one was opened.
    bool AskRecoverTempCalc();
    void LoadAnwender();
    // The server backup of the heat-generator table: with the marker "<exe>.server" beside the
    // executable, "waermedb.dbf" and ".mdx" of the program folder are copied into "SaveWDB" beside it.
    static void SaveWaermeDB(const std::filesystem::path& exe, const std::filesystem::path& programmOrdner);

    // Set when the start has done all there was to do (print verb): the program ends with it.
    std::optional<int> m_nEndeNachStart;

    CStartModus m_modus;
    CAppDialoge m_dialoge;
    bool m_bWiederherstellen = false;
    CBrantelDoc* m_pAktDoc = nullptr;
    std::vector<CBrantelDoc*> m_arrDocs;
    CRecentFileList m_recentFiles{16};
    std::unique_ptr<CMainFrame> m_pMainFrame;

private:
    bool ZeigeHilfeDatei(const std::filesystem::path& datei);
    // The settings file's contents and the run settings last seen in it.
    std::uint64_t m_nEinstellungsFassung = 0;
    std::optional<RechenEinstellungen> m_einstellungenGesehen;
    // The catalogues' stand the open projects were last proved against.
    std::uint64_t m_nStammdatenStand = 0;
    void PruefeAufloesung();
};
