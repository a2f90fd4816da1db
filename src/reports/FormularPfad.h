#pragma once
// Where the report forms and the printer files lie: INI section "LuL" names the forms, the program
// folder holds them and the printer files by default.
#include <filesystem>
#include <string>

namespace brn::reports {

// The project report's form: INI "LuL" "Formular1_MF" (multiple occupancy, default "brn_MF2.LST")
// or "Formular1" (default "brn1.LST") in the program folder.
std::filesystem::path ProjektFormularPfad(bool bMehrfach);
// The surface-temperature report's form: "Formular1_OFT", default "brn_OFT.LST".
std::filesystem::path OftFormularPfad();
// INI "LuL" "Formular": 0 the short project report (cover and function check), 1 the standard one
// with the listing. The shipped INI holds 1; reports and the configuration dialog read it here so
// that they agree when the key is missing too.
int FormularArt();
// The printer file of a named printer: program folder, application name and the suffix
// ("_PRT_1.prt", "_PRT_2.prt").
std::filesystem::path DruckerDateiPfad(const std::string& suffix);

}  // namespace brn::reports
