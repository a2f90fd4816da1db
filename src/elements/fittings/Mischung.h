#pragma once
// Mixing of flue gas with admitted air (secondary air, exhaust air): the equations the secondary-air
// device, the exhaust-air opening and the exhaust-air valves share. One equation, one function;
// temperatures in °C, mass flows in kg/s, gas constants in J/(kg K), contents in % by volume.
// A denominator of 0 (no flow at all) raises the calculation error.

namespace mischung {

inline constexpr double kH2OLuft_Prozent = 1.1;  // water vapour of the admitted air, % by volume

// Mixed temperature t_M = [c_pL ṁ_L (t_L + 273.15) + ṁ c_p (t + 273.15)] / (c_pL ṁ_L + ṁ c_p) − 273.15.
double Temperatur(double cpL, double mL, double tL, double m, double cp, double t);

// Water vapour σ_H2O,M = (ṁ R σ_H2O + ṁ_L R_L σ_H2O,L) / (ṁ R + ṁ_L R_L).
double H2O(double m, double R, double h2o, double mL, double RL, double h2oL);

// CO2 σ_CO2,M = σ_CO2 G / (ṁ_L R_L (100 − σ_H2O,M) + G) with G = ṁ R (100 − σ_H2O); the air brings none.
double CO2(double m, double R, double h2o, double co2, double mL, double RL, double h2oMisch);

}  // namespace mischung
