#pragma once
// The factory's pages for single resistances, the combustion-air line, the air-transfer opening and
// the chimney head. The section entries build the construction-type and geometry pages as
// placeholders until those pages exist; ErstelleRohrSeite lets another section entry take these pages.
#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/sections/CSchorn.h"

class CRohr;
class CVerb;

namespace brn::dlg {

// The page of kind ZETA, VERBLUFT or UEBERSTROEM on the chimney section's copy (created inside
// pFlaeche, caption as the section's); null for the other kinds.
CBrnDialog* ErstelleRohrSeite(const CSchorn::Seite& seite, CSchorn& kopie, CBrantelDoc& doc, QWidget* pFlaeche);
// The single-resistance page and, when offered, the combustion-air line page of a connecting
// piece's copy, in this order.
std::vector<CBrnDialog*> ErstelleVerbSeiten(CVerb& original, CVerb& kopie, CBrantelDoc& doc, QWidget* pFlaeche);
// Takes back what these pages edit on a section's copy (single resistances with the inlet kind, the
// combustion-air line, the air-transfer opening) and refreshes the item's sub-items; answers whether
// anything differed (the document is then marked modified). The section's own take-over stays with
// the entry that builds its geometry pages.
bool UebernimmWiderstaende(CRohr& original, const CRohr& kopie, CMaskenItem& item);
// The inlet chosen on a single-resistance page among pages (the copy's own when there is none).
short EintrittWahl(const std::vector<CBrnDialog*>& seiten, short nBisher);
// Stores and checks the single-resistance and line pages among pages (their lists take the status).
void PruefeWiderstandsSeiten(const std::vector<CBrnDialog*>& seiten);

CSeitenEintrag SchornSeiten();
CSeitenEintrag VerbSeiten();
CSeitenEintrag SKopfSeiten();

}  // namespace brn::dlg
