#pragma once
// The exhaust-air valves of the catalogue: the SONST rows with KEY "ABLV" in key order.
#include <vector>

#include "kernel/IKatalog.h"

// BEZ and WERTE of each row; none while the table is not open.
std::vector<ZetaKatalogZeile> LeseAbluftventile();
