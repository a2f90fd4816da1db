#include "elements/fittings/Mischung.h"

#include "kernel/En13384.h"
#include "kernel/RechenFehler.h"

namespace mischung {

using en13384::kT0_K;

double Temperatur(double cpL, double mL, double tL, double m, double cp, double t)
{
    const double waerme = cpL * mL * (tL + kT0_K) + m * cp * (t + kT0_K);
    return fnQuotient(waerme, cpL * mL + m * cp, "Mischtemperatur") - kT0_K;
}

double H2O(double m, double R, double h2o, double mL, double RL, double h2oL)
{
    return fnQuotient(m * R * h2o + mL * RL * h2oL, m * R + mL * RL, "Mischung H2O");
}

double CO2(double m, double R, double h2o, double co2, double mL, double RL, double h2oMisch)
{
    const double G = m * R * (100.0 - h2o);
    return fnQuotient(co2 * G, mL * RL * (100.0 - h2oMisch) + G, "Mischung CO2");
}

}  // namespace mischung
