#pragma once
// "Anzahl Abschnitte Verbindungssück" (template 1545), page 3 of the layout: the number of sections
// of each connecting piece, one row each.
#include "dialogs/elements/CAufbauAssistent.h"

class PInitAnzVerb : public CAufbauAssistent {
    Q_OBJECT
public:
    static constexpr int IDD = 1545;
    static constexpr int IDC_LISTE = 1764;

    PInitAnzVerb(CAufBauE& kopie, CBrantelDoc* pDoc);
    void FuelleZeilen() override;
};
