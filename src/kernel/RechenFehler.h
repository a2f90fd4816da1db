#pragma once
// Guards of the equations: a step that would give no finite number stops with the calculation
// exception, so that no NaN or infinity reaches a record, a state or a result.
#include <cmath>
#include <concepts>
#include <string>

// Throws the calculation exception (CCalcExeption) with the equation's name as text and the
// offending value as dWert1 (0 when that value is not finite).
[[noreturn]] void fnRechenFehler(const char* pszStelle, double dWert);

// x itself, or the calculation exception when x is not finite. Inline: the equations ask it
// on every step.
inline double fnEndlich(double x, const char* pszStelle)
{
    if (!std::isfinite(x)) [[unlikely]]
        fnRechenFehler(pszStelle, x);
    return x;
}

// z / n, or the calculation exception when n is 0 or the quotient is not finite.
inline double fnQuotient(double z, double n, const char* pszStelle)
{
    if (n == 0.0) [[unlikely]]
        fnRechenFehler(pszStelle, z);
    return fnEndlich(z / n, pszStelle);
}

// Throws the calculation exception of a state that cannot exist (CCalcExeption::kAusserGrenzen),
// naming the element (its GetFehlerKennung) in the text.
[[noreturn]] void fnGrenzFehler(const std::string& strElement, double dWert);

// T itself, or fnGrenzFehler when T (°C) is at or below absolute zero or not finite.
double fnUeberNullpunkt(double T, const std::string& strElement);

// The reference mass flow itself, or fnGrenzFehler when it is not above 0: the ratios of the
// characteristic curves divide by it.
double fnBezugsMassenstrom(double mRef, const std::string& strElement);

// The conditions of the two guards above.
bool IstUeberNullpunkt(double T);
bool IstBezugsMassenstrom(double mRef);

// The two guards for a caller whose element name costs a text formatting: name() is asked only
// when the guard fails, not on every pass.
template <std::invocable Name>
double fnUeberNullpunkt(double T, const Name& name)
{
    if (!IstUeberNullpunkt(T)) fnGrenzFehler(name(), T);
    return T;
}
template <std::invocable Name>
double fnBezugsMassenstrom(double mRef, const Name& name)
{
    if (!IstBezugsMassenstrom(mRef)) fnGrenzFehler(name(), mRef);
    return mRef;
}
