#pragma once
// The factory entry of the layout: six pages on a copy, taken back by the document, which rebuilds
// its structure; cancel puts the occupancy kind back that the occupancy table switched meanwhile.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {
CSeitenEintrag AufbauSeiten();
}
