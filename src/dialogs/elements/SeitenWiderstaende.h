#pragma once
// The factory's pages for single resistances, the combustion-air line, the air-transfer opening and
// the chimney head. The section entries build the construction-type and geometry pages and take
// the pages registered here (RegistriereWiderstandsSeiten) as their further pages.
#include <vector>

#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/sections/CSchorn.h"

class CRohr;

namespace brn::dlg {

// The page of kind ZETA, VERBLUFT or UEBERSTROEM on a section's copy (a chimney section or a
// connecting piece), hosted inside pFlaeche with the section's caption; null for the other kinds and
// when the copy lacks the page's object.
CBrnDialog* ErstelleRohrSeite(const CSchorn::Seite& seite, CRohr& kopie, CBrantelDoc& doc, QWidget* pFlaeche);
// Hands ErstelleRohrSeite to the section entries for its kinds.
void RegistriereWiderstandsSeiten();
// The inlet chosen on a single-resistance page among pages (the copy's own when there is none).
short EintrittWahl(const std::vector<CBrnDialog*>& seiten, short nBisher);
// Stores and checks the single-resistance and line pages among pages (their lists take the status).
void PruefeWiderstandsSeiten(const std::vector<CBrnDialog*>& seiten);
// Before a section's take-over: the combustion-air line and the air-transfer opening take the status
// their values check to; a list or line that checks valid and is otherwise as the copy began keeps
// the status it had, so that walking through the pages changes nothing.
void SetzeWiderstandsStatus(CRohr& kopie, const CRohr& anfang);

CSeitenEintrag SKopfSeiten();

}  // namespace brn::dlg
