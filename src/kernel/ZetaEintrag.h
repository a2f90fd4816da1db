#pragma once
// One single-resistance row. The resistance list keeps seven of them; the flue-gas state carries
// one, the junction row handed between the elements of a multiple-occupancy pass.
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"

struct ZetaEintrag {
    short nTyp = 0;          // resistance kind
    CWShort cwsAnz;          // count
    CWString csBez;          // designation
    CWDouble cwdWkl;         // angle
    CWDouble cwdZeta;        // zeta value
    int bWkl = 0;            // the angle applies to this kind
    double dUG = 0.0;        // lower bound
    double dOG = 0.0;        // upper bound
    int bWahlListe = 0;      // taken from the selection list
    int bVomPrg = 0;         // made by the program, not by the user

    ZetaEintrag() = default;
    ZetaEintrag(const ZetaEintrag& other);
    // The value objects copy through their own copy operations.
    ZetaEintrag& operator=(const ZetaEintrag& other);
};
