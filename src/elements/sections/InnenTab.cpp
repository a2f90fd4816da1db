#include "elements/sections/InnenTab.h"

void InnenTabListen::Leeren()
{
    R.clear();
    R.shrink_to_fit();
    Q.clear();
    Q.shrink_to_fit();
    O.clear();
    O.shrink_to_fit();
    bGeladen = false;
}

InnenTabListen& InnenTab()
{
    static InnenTabListen listen;
    return listen;
}

int CompareInnenTabWert(const double* x, const double* y)
{
    return *x < *y ? -1 : *x > *y ? 1 : 0;
}

// By number: the first width, then the second. (Texts of "%f%f" would order 10 m before 9 m.)
int CompareInnenTabPaar(const InnenTabEintrag* x, const InnenTabEintrag* y)
{
    if (const int c = CompareInnenTabWert(&x->a, &y->a)) return c;
    return CompareInnenTabWert(&x->b, &y->b);
}
