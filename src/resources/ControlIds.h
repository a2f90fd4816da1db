#pragma once
// Control ids of the dialogs. They are persistent: a value's display unit is stored in the INI file
// under "0x%04X" of its control id, so an id never changes. Command ids, control ids, string ids and
// template ids are separate name spaces.
namespace brn {

// The buttons every dialog knows.
inline constexpr int IDC_OK = 1;            // OK; Enter ends here
inline constexpr int IDC_ABBRECHEN = 2;     // Cancel
inline constexpr int IDC_ZURUECK = 3;       // "<  &Zurück" of the element dialogs
inline constexpr int IDC_HILFE = 57670;     // the help button (the help command's id)
inline constexpr int IDC_UEBERNEHMEN = 12321;  // a sheet's Apply button, hidden

}  // namespace brn
