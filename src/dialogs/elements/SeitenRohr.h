#pragma once
// The factory entries of the flue sections: the connecting piece and the chimney section edit a
// working copy on their construction-type and geometry pages and take it back on commit. The kinds
// of the other section pages (single resistances, combustion-air line, exhaust-air valves,
// air-transfer opening) are placeholders until their builders are registered here. Before a
// take-over the single-resistance pages are stored and checked and their inlet choice goes to the copy.
#include <functional>

#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/sections/CSchorn.h"

class CRohr;

namespace brn::dlg {

CSeitenEintrag VerbSeiten();
CSeitenEintrag SchornSeiten();

// A builder of one further page of a section on its working copy (the description gives the
// template and the page's settings); it hosts the page inside pFlaeche (CreateMaske with the page's
// INI section) and answers null when the copy offers no such page.
using RohrSeitenBauer =
    std::function<CBrnDialog*(const CSchorn::Seite& seite, CRohr& kopie, CBrantelDoc& doc, QWidget* pFlaeche)>;
void RegistriereRohrSeite(CSchorn::Seite::Art art, RohrSeitenBauer bauer);

}  // namespace brn::dlg
