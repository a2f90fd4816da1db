#pragma once
// The heat-generator pages of multiple occupancy.
#include <memory>
#include <vector>

#include "dialogs/elements/CSeitenFabrik.h"

class CWaerme;

namespace brn::dlg {

// The heat-generator page and its curves page on one working copy, linked; a heat generator never
// entered starts from the valid one before it. Taken back after the page's check.
std::unique_ptr<CSeitenSatz> ErstelleWaermeMSeiten(CWaerme& original, CBrantelDoc& doc, QWidget* pFlaeche,
                                                   std::vector<CBrnDialog*>& seiten);

}  // namespace brn::dlg
