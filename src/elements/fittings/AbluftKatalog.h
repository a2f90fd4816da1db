#pragma once
// The exhaust-air valves of the catalogue (table SONST, KEY "ABLV"): BEZ the valve's name, WERTE
// "zeta minimum;zeta maximum#valve parameter".
#include <string>
#include <vector>

#include "kernel/IKatalog.h"

class CAbluftVentil;

// Applies a catalogue line to valve 0 or 1: the zeta limits (a zeta that is not a user entry becomes
// the new minimum) and the valve parameter; parts the line lacks leave their values.
void WendeAbluftKatalogAn(CAbluftVentil& ventile, int nVentil, const std::string& strWerte);

// The zeta limits each valve has by its kind, as the page gives them: a valve typed by hand those of
// free entry, a catalogue valve those of the first catalogue line whose name begins with its own
// (none: its limits stay). Neither zeta nor diameter changes. The project file keeps no limits, so
// a valve read from it gets them here and keeps the verdict it had when it was saved.
void SetzeAbluftGrenzen(CAbluftVentil& ventile, const std::vector<ZetaKatalogZeile>& katalog);
