#pragma once
// The factory entry of the project data: the project page on a copy, committed when it is left.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {
CSeitenEintrag ProjektEintrag();
}
