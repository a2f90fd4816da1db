#pragma once
// The exception of a calculation: thrown by value by the elements and the iteration step, caught by
// the run drivers, which read the values and flags to decide how to go on.
#include <cstdint>
#include <string>

struct CCalcExeption {
    double dWert1 = 0.0;      // the value at which the calculation failed
    double dWert2 = 0.0;      // further values of the failed state, the thrower's choice
    double dWert3 = 0.0;
    double dWert4 = 0.0;
    std::uint8_t bFlag1 = 0;  // condition flag of the thrower
    std::uint8_t bFlag2 = 0;  // the element has a combustion-air line
    std::uint8_t bFlag3 = 0;  // the iteration count limit was reached
    int nWert = 0;            // integer value of the thrower; kAusserGrenzen: see below
    std::string csText;       // "%s(%d.%d)": class name, Belegung, Position of the element
    double dWert5 = 0.0;
    double dWert6 = 0.0;

    // nWert of a state that cannot exist (temperature at or below absolute zero, no flue-gas mass
    // flow, zone shares above 100 %): no other trial temperature repairs the input, so the drivers
    // end the run with it instead of iterating on.
    static constexpr int kAusserGrenzen = 1;
    bool IstAusserGrenzen() const { return nWert == kAusserGrenzen; }
};
