#pragma once
// The page-factory entry of the heat generator.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {

// Single occupancy: the heat-generator page on a copy, taken back after its check. Multiple
// occupancy keeps placeholder pages until its own page exists.
CSeitenEintrag WaermeSeiten();

}  // namespace brn::dlg
