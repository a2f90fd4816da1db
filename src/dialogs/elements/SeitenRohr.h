#pragma once
// The factory entries of the flue sections: the connecting piece and the chimney section edit a
// working copy on their construction-type and geometry pages and take it back on commit. The kinds
// of the other section pages (single resistances, combustion-air line, exhaust-air valves,
// air-transfer opening) are placeholders until their builders are registered here.
#include <functional>

#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/sections/CSchorn.h"

class CRohr;

namespace brn::dlg {

CSeitenEintrag VerbSeiten();
CSeitenEintrag SchornSeiten();

// A builder of one further page of a section on its working copy (the description gives the
// template and the page's settings); the page is created but not yet placed.
using RohrSeitenBauer = std::function<CBrnDialog*(CRohr& kopie, const CSchorn::Seite& seite, CBrantelDoc& doc)>;
void RegistriereRohrSeite(CSchorn::Seite::Art art, RohrSeitenBauer bauer);

}  // namespace brn::dlg
