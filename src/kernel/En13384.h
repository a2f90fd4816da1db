#pragma once
// The equations of EN 13384-1 that the property record (CStoff), the section record (CRechnen)
// and the base data (CGrunddaten) store into their value objects. One equation, one function;
// temperatures t in °C, everything else in base units. A division that would give no finite
// number raises the calculation error instead of handing on NaN or infinity.

namespace en13384 {

inline constexpr double kT0_K = 273.15;          // 0 °C in K
inline constexpr double g_ms2 = 9.81;            // acceleration due to gravity, m/s²
inline constexpr double kP0_Pa = 97000.0;        // air pressure at sea level used by the standard, Pa
inline constexpr double kRLuft_JkgK = 288.0;     // gas constant of air, J/(kg K)
inline constexpr double kReKritisch = 2300.0;    // lowest Reynolds number of the friction formula

// --- Site -----------------------------------------------------------------------------------

// Outside air pressure p_L = 97000 · exp(−g z / (R_L T)), Pa; z in m.
double Luftdruck(double z, double t, double RL);

// --- Flue-gas properties ----------------------------------------------------------------------

// Specific heat capacity c_p, J/(kg K):
// (1011 + 0.05 t + 0.0003 t² + (f0 + f1 t + f2 t²) σ(CO2)) / (1 + f3 σ(CO2)).
double Cp(double t, double sigmaCO2, double f0, double f1, double f2, double f3);

// Dynamic viscosity η = 1.5·10⁻⁵ + 4.7·10⁻⁸ t − 2·10⁻¹¹ t², N s/m².
double Eta(double t);

// Thermal conductivity λ = 0.0223 + 6.5·10⁻⁵ t, W/(m K).
double Lambda(double t);

// Water-vapour content σ(H2O) = 100 / (f_w / σ(CO2) + 1) + 1.1, %; 1.1 when σ(CO2) is 0.
double SigmaH2O(double fw, double sigmaCO2);

// Gas constant R = (1 + f_R σ(CO2)) R_L, J/(kg K).
double Gaskonstante(double fR, double sigmaCO2, double RL);

// Density ρ = p / (R T), kg/m³.
double Dichte(double p, double R, double t);

// Mean velocity w = m / (A ρ), m/s.
double Geschwindigkeit(double m, double A, double rho);

// Reynolds number Re = w D_h ρ / η.
double Reynolds(double w, double dh, double rho, double eta);

// Prandtl number Pr = η c_p / λ.
double Prandtl(double eta, double cp, double lambda);

// Friction coefficient ψ by Colebrook, 1/√ψ = −2 log10(2.51 / (Re √ψ) + r / (3.71 D_h)), with Re
// raised to 2300. Fixed-point iteration from ψ = 2·10⁻⁵ until ψ repeats at 5 decimals, at most 50 passes.
double Colebrook(double Re, double dh, double r);

// One pass of the Colebrook iteration: the ψ that the right-hand side gives for the previous ψ.
// Re is taken as it is (callers raise it to 2300).
double ColebrookSchritt(double Re, double dh, double r, double psi);

// Nusselt number Nu = (ψ/ψ_glatt)^0.67 · 0.0214 · (Re^0.8 − 100) · Pr^0.4 · (1 + (D_h/L)^0.67).
double Nusselt(double psi, double psiGlatt, double Re, double Pr, double dh, double L);

// Inner heat-transfer coefficient α_i = Nu λ / D_h, W/(m² K).
double AlphaI(double Nu, double lambda, double dh);

// Partial pressure of the water vapour p_D = p_L σ(H2O) / 100, Pa.
double Partialdruck(double pL, double sigmaH2O);

// Water dew point t_p = 4077.9 / (23.6448 − ln p_D) − 236.67, °C.
double Taupunkt(double pD);

// Acid dew-point increment Δt_ps = f_s1 + f_s2 ln 2, K.
double TaupunktSaeure(double fs1, double fs2);

// --- Section --------------------------------------------------------------------------------

// Coefficient of heat transmission k = 1 / (1/α + (D_h/(D_ha α_a) + 1/Λ) S_H), W/(m² K);
// α is the inner coefficient (α_i + α_K), rWand the wall's thermal resistance 1/Λ (m² K/W).
double Waermedurchgang(double alpha, double rWand, double alphaA, double dh, double dha, double SH);

// Cooling number K = k U L / (m c_p).
double Abkuehlzahl(double k, double U, double L, double m, double cp);

// Mean temperature T_m = T_u + (T_e − T_u) (1 − e^−K) / K; T_e when K is 0 (no cooling).
double MittlereTemp(double Tu, double Te, double K);

// Outlet temperature T_o = T_u + (T_e − T_u) e^−K.
double AustrittsTemp(double Tu, double Te, double K);

// Inner wall temperature T_iw = T − (T − T_u) k / α.
double WandTemp(double T, double Tu, double k, double alpha);

// Velocity pressure ρ/2 w², Pa.
double Staudruck(double rho, double w);

// Pressure resistance by friction and form P_R = (ψ L / D_h + Σζ) ρ/2 w², Pa.
double Reibungsdruck(double psi, double L, double dh, double sumZeta, double rho, double w);

// Theoretical draught P_H = (ρ_L − ρ_m) g H, Pa.
double Auftrieb(double rhoL, double rhoM, double H);

// Pressure resistance P_E = S_E P_R + s(P_G) + s(P_3) + s(P_4), s(x) = S_E x for x > 0, else x.
double Druckverlust(double SE, double PR, double PG, double P3, double P4);

// Saturation pressure of water p_s(θ) = 100 exp(56.88 − 6891.3/T − 5.32 ln T), T = θ + 273.15, Pa.
double Saettigungsdruck(double theta);

// Share of the water vapour that condenses at T (°C), limited to 0.1 … 0.8; the second
// variant of the fit when bVariante is set.
double Kondensatanteil(double T, bool bVariante);

}  // namespace en13384
