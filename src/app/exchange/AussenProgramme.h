#pragma once
// Starts of outside programs: always a program path and an argument list, never a shell line;
// the programs keep their given names and are found in their folder without regard to case.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBrantelDoc;
class CBrantelDDE;
class QWidget;

namespace brn::aussen {

// The file of that name in the folder, found without regard to case; the plain join when none is.
std::filesystem::path FindeProgramm(const std::filesystem::path& ordner, std::string_view name);

// Starts the program on its own (nothing waits for it) in the working folder; 0 when it runs,
// else the system's error code (2: no such file).
int StarteProgramm(const std::filesystem::path& programm, const std::vector<std::string>& argumente,
                   const std::filesystem::path& ordner);
// Why a program could not be started: the system's error code for it.
int StartFehler(const std::filesystem::path& programm);

// The hand-over file of the craft-business program for a project number: blanks and path
// separators removed, ".VEL" appended.
std::string VelDateiName(std::string_view strProjektNr);
// The tag text written with CR LF line ends in Windows-1252 (temporary file, then rename); the
// file's path, nothing when it could not be written (*pFehler says why).
std::optional<std::filesystem::path> SchreibeVelDatei(const std::filesystem::path& ordner,
                                                      std::string_view strProjektNr, const std::string& strTags,
                                                      std::string* pFehler = nullptr);

// The question before a quotation: Yes hands over to the craft-business program.
std::string AngebotFrage();

// Hands the document to the craft-business program (INI "Kelvaro"): the ".VEL" file in the current
// folder, the program from "Pfad", its default place or the file dialog, started with "BRN|<file>".
void StartKelvaro(CBrantelDoc& doc, QWidget* pParent);
// The file dialog for the craft-business program (tests answer for the user): the chosen file.
extern std::function<std::optional<std::filesystem::path>(QWidget* pParent, const std::filesystem::path& ordner,
                                                          const std::string& strMuster)>
    g_fnProgrammWahl;

// The older quotation program over the conversation "AKTIVATE" and "HOLEDATEN"; without both
// acknowledged, "zep.exe AUTO" from INI "ZEP"/"Pfad" (a message when it cannot be started).
void StartZep(CBrantelDDE& dde, const std::filesystem::path& programmOrdner);

// "ZEP.exe" of the program folder with the given arguments (the program's own); true when it runs.
bool StartAngebot(const std::filesystem::path& programmOrdner, const std::vector<std::string>& argumente);

// "Quendra.EXE" by INI "Quendra"; true when it runs, else message 10624 with the error code.
bool StartDiagnose(const std::filesystem::path& programmOrdner);

}  // namespace brn::aussen
