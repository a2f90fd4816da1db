#pragma once
// The standard inner dimensions of "INNENTAB.INI" that the cross-section stepping falls back to
// when a chimney system has no rows of a form: R round diameters, Q square sides, O pairs of first
// and second width (rectangular and oval). Program-wide; the first flue section that is built
// loads them when they are not loaded, and they are freed when the last one goes.
#include <vector>

struct InnenTabEintrag {
    double a = 0.0;  // the value (R, Q) or the first width (O), m
    double b = 0.0;  // second width (O only), m; 0 when the entry names none
};

struct InnenTabListen {
    std::vector<InnenTabEintrag> R;
    std::vector<InnenTabEintrag> Q;
    std::vector<InnenTabEintrag> O;
    bool bGeladen = false;

    void Leeren();
};

// The program's lists.
InnenTabListen& InnenTab();

// Sort orders: -1, 0 or 1. Single values by their number; pairs by the first width, then the second.
int CompareInnenTabWert(const double* x, const double* y);
int CompareInnenTabPaar(const InnenTabEintrag* x, const InnenTabEintrag* y);
