#pragma once
// Where the report forms and the printer files lie: INI section "LuL" names the forms; by default
// the user's own copy in the writable program folder, else the one shipped in the install folder.
// The printer files lie in the writable program folder.
#include <filesystem>
#include <string>

namespace brn::reports {

// The project report's form: INI "LuL" "Formular1_MF" (multiple occupancy, default "brn_MF2.LST")
// or "Formular1" (default "brn1.LST").
std::filesystem::path ProjektFormularPfad(bool bMehrfach);
// The surface-temperature report's form: "Formular1_OFT", default "brn_OFT.LST".
std::filesystem::path OftFormularPfad();
// INI "LuL" "Formular": 0 the short project report (cover and function check), 1 the standard one
// with the listing. The shipped INI holds 1; reports and the configuration dialog read it here so
// that they agree when the key is missing too.
int FormularArt();
// Where a change of the form is written: a form shipped in an install folder that is not the
// writable program folder is first copied there (the user's own copy, found first from then on);
// any other form is changed where it lies. The form itself when the copy cannot be made.
std::filesystem::path EigenesFormular(const std::filesystem::path& form);
// The printer file of a named printer: program folder, application name and the suffix
// ("_PRT_1.prt", "_PRT_2.prt").
std::filesystem::path DruckerDateiPfad(const std::string& suffix);

}  // namespace brn::reports
