#pragma once
// The program's command line: the class library's shell command (file to open or print, flags) and
// the tags of the automatic modes (PRINT, BERECHNUNG, MERVIK, KESTRAL, SOVRENA). Read before any
// window exists, so that the windowless modes can start without a display.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Exit statuses of the runs that end by themselves (the README's command-line table).
constexpr int ENDE_ERFOLG = 0;         // done
constexpr int ENDE_FEHLER = 1;         // not done: nothing printed, exported or answered
constexpr int ENDE_OHNE_ERGEBNIS = 2;  // the project holds no valid result: "-p" and "-pt" printed the
                                       // page that says so, PRINT exported nothing

// How the main window is shown.
enum ShowCmd { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3 };

// The class library's command-line information with the switch "CDSTART".
struct CCmdLineInfo {
    enum ShellCommand { FileNew = 0, FileOpen = 1, FilePrint = 2, FilePrintTo = 3, FileNothing = 5 };
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName, m_strDriverName, m_strPortName;
    int m_nCdStart = -1;  // 0 when "CDSTART" was given

    // One parameter, without its flag marker; bFlag when it began with '-'.
    void ParseParam(std::string_view param, bool bFlag, bool bLast);
    // Every argument after the program path.
    void ParseCommandLine(const std::vector<std::string>& args);

private:
    int m_nDruckerTeil = 0;  // parameters still expected after "pt": printer, driver, port
};

// The mode record of the program: what the command line asks for.
struct CStartModus {
    bool m_bAutomatik = false;  // g_bAutomatik
    int m_nShowCmd = SW_SHOWMAXIMIZED;
    bool m_bModusDruck = false;
    std::string m_strProjekt;  // PRINT: PROJEKT; KESTRAL: PROJEKTID
    std::string m_strDatei;    // PRINT or BERECHNUNG: DATEI
    std::string m_strFormat;   // PRINT: FORMAT
    bool m_bModusBerechnung = false;
    std::string m_strIn, m_strOut;  // SOVRENA
    std::string m_strDatenPfad;     // MERVIK: DATENPFAD, always with a final separator
    int m_nAbgasanlagenId = 0, m_nBerechnungId = 0;
    bool m_bModusMervik = false;
    bool m_bModusKestral = false;
    bool m_bModusSovrena = false;
    int m_nDebug = 0;
    bool m_bProgrammOrdnerAlsArbeitsordner = false;  // SOVRENA: the current folder becomes the program folder
    bool m_bShellAusstehend = false;  // the shell command (open or print a file) is still to be carried out
    CCmdLineInfo m_cmdInfo;

    // Whether the program runs without a window: print mode, print verbs, SOVRENA without DEBUG.
    bool Versteckt() const { return m_nShowCmd == SW_HIDE; }
    // Whether nobody sits at a window: a hidden run, or the web project, which runs to its end alone.
    bool OhneFenster() const { return Versteckt() || WebProjekt(); }
    // Whether the first document comes from the web project: tag KESTRAL, or an automatic start that
    // names no other mode (a line beginning with "AUTO").
    bool WebProjekt() const
    {
        return m_bModusKestral || (m_bAutomatik && !m_bModusDruck && !m_bModusBerechnung && !m_bModusMervik &&
                                   !m_bModusSovrena && !m_bShellAusstehend);
    }
};

// The tag text of the arguments after the program path: joined by blanks.
std::string TagText(const std::vector<std::string>& args);

// Reads the tag text into the mode record: "AUTO..." sets the automatic mode and reads nothing more;
// otherwise a leading quote is dropped and the tags are read until the end or a closing tag. An
// absent attribute keeps the member as it was; the last tag sets the show command.
void LeseTags(std::string text, CStartModus& modus);

// The whole command line: the shell command and the tags, then the shell command's share of the
// automatic mode (an open or print of a file runs without start dialog; a print hides the window).
CStartModus LeseBefehlszeile(const std::vector<std::string>& args);

// The application INI file in the folder: "brantel5_6.INI", or "brantel5_6_<Sprache>.INI" when the
// language is set, found without regard to case (the exact name when there is none yet).
std::filesystem::path IniDateiName(const std::filesystem::path& ordner, const std::string& sprache);

// Why a run without a window must not write into the file `ziel` (empty when it may): nobody is
// there to be asked, so a project is never replaced, neither a file named as a project file, nor one
// that a link leads to, nor, under any name (a hard link, a copy), a file whose content is a
// project, nor the project `projekt` being worked on (empty: none).
std::string ProjektZielFehler(const std::filesystem::path& ziel, const std::filesystem::path& projekt);

// Why the print mode must not write its report into the file `ziel`: empty when it may. It needs a
// file name, and a report never takes the place of a project (ProjektZielFehler).
std::string DruckZielFehler(const std::filesystem::path& ziel, const std::filesystem::path& projekt);
