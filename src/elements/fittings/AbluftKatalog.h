#pragma once
// The exhaust-air valves of the catalogue (table SONST, KEY "ABLV"): BEZ the valve's name, WERTE
// "zeta minimum;zeta maximum#valve parameter".
#include <string>

class CAbluftVentil;

// Applies a catalogue line to valve 0 or 1: the zeta limits (a zeta that is not a user entry becomes
// the new minimum) and the valve parameter; parts the line lacks leave their values.
void WendeAbluftKatalogAn(CAbluftVentil& ventile, int nVentil, const std::string& strWerte);
