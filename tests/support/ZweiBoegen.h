#pragma once
// A 2 × 90° bend from the catalogue as a resistance row holds it: two pieces of ζ 0.65, ζ 1.3 in all.
#include "kernel/ZetaEintrag.h"

inline ZetaEintrag ZweiBoegen90()
{
    ZetaEintrag z;
    z.nTyp = 9;
    z.csBez.m_cs = "Bogen 90°";
    z.cwsAnz.m_sW = 2;
    z.cwdWkl.m_dW = 90.0;
    z.dUG = 0.65;
    z.cwdZeta.m_dW = 1.3;
    return z;
}
