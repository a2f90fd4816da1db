#pragma once
// Fills the application's dialog hooks with the desktop's windows: start window, start dialog,
// about box and general presets.
struct CAppDialoge;
struct CVoreinstellungWerte;

void SetzeDesktopDialoge(CAppDialoge& dialoge);

// The presets of the active document go into the INI file, the dialog runs; after OK the values
// come back in w. False when cancelled.
bool VoreinstellungenDialog(CVoreinstellungWerte& w);
