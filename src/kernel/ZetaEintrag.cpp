#include "kernel/ZetaEintrag.h"

ZetaEintrag::ZetaEintrag(const ZetaEintrag& other)
{
    *this = other;
}

ZetaEintrag& ZetaEintrag::operator=(const ZetaEintrag& other)
{
    if (this == &other) return *this;
    nTyp = other.nTyp;
    cwsAnz.Copy(other.cwsAnz);
    csBez.Copy(other.csBez);
    cwdWkl.Copy(other.cwdWkl);
    cwdZeta.Copy(other.cwdZeta);
    bWkl = other.bWkl;
    dUG = other.dUG;
    dOG = other.dOG;
    bWahlListe = other.bWahlListe;
    bVomPrg = other.bVomPrg;
    return *this;
}
