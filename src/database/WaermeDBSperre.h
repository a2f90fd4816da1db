#pragma once
// The heat-generator table closed for the rest of the run (the database notice was not accepted).
// The table object stays, so holders of it see a closed table, never a dangling one, and opening
// on demand does not bring it back. ResetDatenbank lifts the lock too.
void SchliesseWaermeDBFuerLauf();
bool WaermeDBGesperrt();
void HebeWaermeDBSperreAuf();
