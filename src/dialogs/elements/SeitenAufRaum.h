#pragma once
// The factory's pages of the installation rooms (single and multiple occupancy), the exhaust-air
// opening and the exhaust-air valves of a chimney section.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {

// The room page and the combustion-air line page on a copy of the single-occupancy room.
CSeitenEintrag AufRaumSeiten();
// The multiple-occupancy room page on copies of every room record.
CSeitenEintrag AufRaumMFSeiten();
// The opening page and its single-resistance page on a copy of the exhaust-air opening.
CSeitenEintrag AbgasAbluftSeiten();
// Hands the valves page to the chimney-section entry.
void RegistriereAbluftventilSeite();

}  // namespace brn::dlg
