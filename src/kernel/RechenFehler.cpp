#include "kernel/RechenFehler.h"

#include <cmath>
#include <stdexcept>
#include <string>

void fnRechenFehler(const char* pszStelle, double dWert)
{
    throw std::domain_error(std::string(pszStelle));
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
