#pragma once
// The factory's entries of the secondary-air device and the heat exchanger: the device's page and
// the position page on a working copy; leaving takes the copy, the chosen place and the division
// of the two sections over.
#include "dialogs/elements/CSeitenFabrik.h"

namespace brn::dlg {

CSeitenEintrag NebenLuftSeiten();
CSeitenEintrag WTauscherSeiten();

}  // namespace brn::dlg
