#pragma once
// The program-wide values (one object, owned by the program, reset by tests). Values that belong
// to one document or one run live there, not here.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/Interfaces.h"
#include "platform/Profile.h"

class IKatalog;

namespace brn {

struct CProgramState {
    CProfile m_ini;                      // the application INI file
    int m_nIniSperreMs = 5000;           // how long a write of an INI file waits for another program's write
    std::filesystem::path m_installFolder;   // empty: the executable's folder
    std::filesystem::path m_writableFolder;  // empty: derived (Folders.h)
    std::filesystem::path m_userFolder;      // empty: $XDG_RUNTIME_DIR or the temp folder, per user

    std::string m_decimal = ",";         // the program's decimal separator (first character used)
    int m_eingabeGrenzen = 0;            // Eingabegrenzen: 0 as given, 1 widened by 10, 2 unchecked
    bool m_restriktiv = true;            // g_bRestriktiv (INI "Global"/"Tuev", initially 1)
    bool m_en13384A3 = false;            // INI "Global"/"EN13384A3"
    bool m_ergebnisGueltig = false;      // g_bErgebnisGueltig of the active document
    bool m_webProjekt = false;           // web-project mode (tag KESTRAL)
    bool m_anfrage = false;              // external-request mode (tag SOVRENA)
    bool m_anfrageDebug = false;         // the external request's DEBUG value
    int m_nRSVariante = -1;              // ring-gap method: 1 detailed, 0 simple; -1 until read from INI "Global"/"RSVariante"
    bool m_dateiVollstaendig = false;    // a project file was read or written completely in this run
    bool m_letztesProjektLaden = false;  // the start dialog chose the last project; read once by File New
    bool m_tempCalcLaden = false;        // the recovery question chose the crash copy; read once by File New
    int m_nAbsSchornMF = 0;              // chimney sections above the top floor, for the occupancy picture
    bool m_bedienung = false;            // g_bBedienung: Enter moves to the next field (INI "Global"/"Bedienung")
    bool m_alternate = false;            // g_bAlternate: alternate element pages (INI "Global"/"Alternate")
    bool m_automatik = false;            // g_bAutomatik: started by the command line for an automatic mode
    bool m_ohneFenster = false;          // the run shows no window (print verbs, PRINT, hidden modes): nobody answers a dialog

    // Damaged tables already reported in this run (message id and file), each reported once.
    std::set<std::string> m_gemeldeteSchaeden;

    // The database base folder (INI "Datenbank"/"Pfad"), read once per run by fnDBPfad, and the
    // INI file it was read from.
    std::optional<std::string> m_dbBasisPfad;
    std::filesystem::path m_dbBasisIni;

    // INI "Global"/"DinKorrektur" while a calculation run holds it (CRechenLauf::AusProgramm): every
    // record of the run takes it from here instead of asking the file again.
    std::optional<bool> m_laufDinKorrektur;

    IMessageSink* m_messages = nullptr;  // never null after Reset
    IProgress* m_progress = nullptr;
    IViewBridge* m_view = nullptr;
    ::IKatalog* m_katalog = nullptr;     // the catalogues the kernel reads (kernel/IKatalog.h); null: none
};

CProgramState& ProgramState();
// Everything back to its start value, with headless sinks; tests call this in SetUp.
void ResetProgramState();

// The headless sinks that ResetProgramState installs (emptied by it), for tests and windowless modes.
CHeadlessMessages& HeadlessMessages();
CHeadlessProgress& HeadlessProgress();
CHeadlessView& HeadlessView();

// Sets the program-wide result flag for a scope (a report reads a document that need not be the
// active one) and gives the flag back on every way out of the scope, an exception included.
class ErgebnisGueltigFuer {
public:
    explicit ErgebnisGueltigFuer(bool bGueltig) : m_bAlt(ProgramState().m_ergebnisGueltig)
    {
        ProgramState().m_ergebnisGueltig = bGueltig;
    }
    ~ErgebnisGueltigFuer() { ProgramState().m_ergebnisGueltig = m_bAlt; }
    ErgebnisGueltigFuer(const ErgebnisGueltigFuer&) = delete;
    ErgebnisGueltigFuer& operator=(const ErgebnisGueltigFuer&) = delete;

private:
    bool m_bAlt;
};

// Shorthands.
inline CProfile& AppIni() { return ProgramState().m_ini; }
inline IMessageSink& Messages() { return *ProgramState().m_messages; }

}  // namespace brn
