#include "kernel/RechenFehler.h"

#include <cmath>

#include "kernel/CCalcExeption.h"

void fnRechenFehler(const char* pszStelle, double dWert)
{
    CCalcExeption e;
    e.dWert1 = std::isfinite(dWert) ? dWert : 0.0;
    e.csText = pszStelle;
    throw e;
}

double fnQuotient(double z, double n, const char* pszStelle)
{
    if (n == 0.0) fnRechenFehler(pszStelle, z);
    return fnEndlich(z / n, pszStelle);
}

double fnEndlich(double x, const char* pszStelle)
{
    if (!std::isfinite(x)) fnRechenFehler(pszStelle, x);
    return x;
}
