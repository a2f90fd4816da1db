#pragma once
// The factory entry of the base data: the base-data page on a copy, taken back on commit.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {
CSeitenEintrag GrunddatenEintrag();
}
