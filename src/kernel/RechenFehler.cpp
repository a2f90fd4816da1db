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

void fnGrenzFehler(const std::string& strElement, double dWert)
{
    CCalcExeption e;
    e.dWert1 = std::isfinite(dWert) ? dWert : 0.0;
    e.nWert = CCalcExeption::kAusserGrenzen;
    e.csText = strElement;
    throw e;
}

bool IstUeberNullpunkt(double T)
{
    constexpr double kNullpunkt_C = -273.15;
    return T > kNullpunkt_C && std::isfinite(T);
}

bool IstBezugsMassenstrom(double mRef) { return mRef > 0.0 && std::isfinite(mRef); }

double fnUeberNullpunkt(double T, const std::string& strElement)
{
    if (!IstUeberNullpunkt(T)) fnGrenzFehler(strElement, T);
    return T;
}

double fnBezugsMassenstrom(double mRef, const std::string& strElement)
{
    if (!IstBezugsMassenstrom(mRef)) fnGrenzFehler(strElement, mRef);
    return mRef;
}
