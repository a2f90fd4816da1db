#pragma once
// A second calculation of a single-occupancy system by EN 13384-1, written apart from the engine
// to check the sample projects: one straight round piece after the other, each taken as a whole,
// negative-pressure and dry, with the equations as the standard states them. It uses nothing of
// the engine's calculation classes.
#include <cmath>
#include <vector>

namespace nachrechnung {

constexpr double kG = 9.81;
constexpr double kRL = 288.0;      // gas constant of air, J/(kg K)
constexpr double kT0 = 273.15;
constexpr double kPi = 3.14159265358979323846;

struct Brennstoff {
    double fR;                  // R = 288 (1 + fR σ(CO2))
    double c0, c1, c2;          // c_p = (1011 + 0.05 t + 0.0003 t² + (c0 + c1 t + c2 t²) σ) / (1 + fw σ)
    double fw;
    double fH2O;                // σ(H2O) = 100 / (1 + fH2O / σ(CO2)) + 1.1
};
constexpr Brennstoff kHolz = {0.0038, 15.4, 0.016, -1.1e-5, 0.0111, 90.0};
constexpr Brennstoff kErdgas = {0.0032, 24.6, 0.015, -6e-6, 0.0151, 52.0};

struct Ort {
    double z = 325.0;   // height above sea level, m
    double TL = 15.0;   // outside air, °C
};

struct Stueck {
    double D, L, H;      // clear diameter, length, height, m
    double Da;           // outer diameter, m
    double rWand;        // 1/Λ, m² K/W
    double r;            // roughness, m
    double zeta = 0.0;   // sum of the single resistances
};

struct Zeile {
    double Te, Tm, To, K, k, alphaI, rho, w, PH, PR;  // PR = (ψ L/D + Σζ) ρ w²/2
    double PG;  // velocity change from the inlet (upstream cross-section) to the outlet
};

inline double Luftdruck(const Ort& o) { return 97000.0 * std::exp(-kG * o.z / (kRL * (o.TL + kT0))); }
inline double Luftdichte(const Ort& o) { return Luftdruck(o) / (kRL * (o.TL + kT0)); }
inline double GasR(const Brennstoff& b, double co2) { return kRL * (1.0 + b.fR * co2); }
inline double Cp(const Brennstoff& b, double co2, double t)
{
    return (1011.0 + 0.05 * t + 0.0003 * t * t + (b.c0 + b.c1 * t + b.c2 * t * t) * co2) / (1.0 + b.fw * co2);
}
inline double Lambda(double t) { return 0.0223 + 6.5e-5 * t; }
inline double Eta(double t) { return 15e-6 + 47e-9 * t - 20e-12 * t * t; }

// ρ w²/2 of the flue gas at temperature t in the cross-section A.
inline double Staudruck(double m, double R, double pL, double t, double A)
{
    const double rho = pL / (R * (t + kT0));
    const double w = m / (rho * A);
    return rho * w * w / 2.0;
}

// Colebrook, solved by fixed-point steps.
inline double Psi(double Re, double r, double D)
{
    double psi = 0.03;
    for (int i = 0; i < 100; ++i) {
        const double x = -2.0 * std::log10(2.51 / (Re * std::sqrt(psi)) + r / (3.71 * D));
        psi = 1.0 / (x * x);
    }
    return psi;
}

// One piece, T_m iterated; Ltot is the flue path from the heat generator to the piece's end.
inline Zeile Rechne(const Stueck& s, const Brennstoff& b, double co2, double m, double Te, double Tu, double SH,
                    double pL, double rhoL, double Ltot)
{
    const double A = kPi * s.D * s.D / 4.0, U = kPi * s.D, R = GasR(b, co2);
    Zeile z{};
    z.Te = Te;
    z.Tm = Te;
    for (int i = 0; i < 200; ++i) {
        z.rho = pL / (R * (z.Tm + kT0));
        z.w = m / (z.rho * A);
        const double eta = Eta(z.Tm), lam = Lambda(z.Tm), cp = Cp(b, co2, z.Tm);
        const double Re = z.w * s.D * z.rho / eta, Pr = eta * cp / lam;
        const double psi = Psi(Re, s.r, s.D), psiGlatt = Psi(Re, 0.0, s.D);
        const double Nu = std::pow(psi / psiGlatt, 0.67) * 0.0214 * (std::pow(Re, 0.8) - 100.0) * std::pow(Pr, 0.4) *
                          (1.0 + std::pow(s.D / Ltot, 0.67));
        z.alphaI = lam * Nu / s.D;
        z.k = 1.0 / (1.0 / z.alphaI + SH * (s.rWand + s.D / (s.Da * 8.0)));
        z.K = U * z.k * s.L / (m * cp);
        z.Tm = Tu + (Te - Tu) * (1.0 - std::exp(-z.K)) / z.K;
        z.To = Tu + (Te - Tu) * std::exp(-z.K);
        z.PR = (psi * s.L / s.D + s.zeta) * z.rho * z.w * z.w / 2.0;
    }
    z.PH = s.H * kG * (rhoL - z.rho);
    return z;
}

// The pieces in flow order from a heat generator whose spigot has the area A0.
inline std::vector<Zeile> Kette(const std::vector<Stueck>& kette, const Brennstoff& b, double co2, double m, double TW,
                                double A0, double Tu, double SH, const Ort& o)
{
    std::vector<Zeile> z;
    double Te = TW, Ltot = 0.0, Avor = A0;
    const double pL = Luftdruck(o), R = GasR(b, co2);
    for (const Stueck& s : kette) {
        Ltot += s.L;
        Zeile x = Rechne(s, b, co2, m, Te, Tu, SH, pL, Luftdichte(o), Ltot);
        const double A = kPi * s.D * s.D / 4.0;
        x.PG = Staudruck(m, R, pL, x.To, A) - Staudruck(m, R, pL, Te, Avor);
        z.push_back(x);
        Te = x.To;
        Avor = A;
    }
    return z;
}

// Resistance of a piece with the flow safety coefficient S_E; a velocity loss counts once.
inline double Widerstand(const Zeile& z, double SE) { return SE * z.PR + (z.PG > 0.0 ? SE : 1.0) * z.PG; }

// Inner wall temperature at the outlet with the outside temperature there, from the last piece of
// the temperature condition.
inline double Tiob(const Zeile& z, const Stueck& s, double TuMuendung)
{
    const double k = 1.0 / (1.0 / z.alphaI + s.rWand + s.D / (s.Da * 8.0));
    return z.To - (z.To - TuMuendung) * k / z.alphaI;
}

// Dew point of the flue gas with the given water-vapour share, °C.
inline double Taupunkt(const Brennstoff& b, double co2, double pL)
{
    const double pD = (100.0 / (1.0 + b.fH2O / co2) + 1.1) / 100.0 * pL;
    return 4077.9 / (23.6448 - std::log(pD)) - 236.67;
}

}  // namespace nachrechnung
