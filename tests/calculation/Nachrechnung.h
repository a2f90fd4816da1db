#pragma once
// A second calculation of a single-occupancy system by EN 13384-1, written apart from the engine
// to check the sample projects: one straight round piece after the other, each taken as a whole,
// negative-pressure and dry, with the equations as the standard states them. It uses nothing of
// the engine's calculation classes.
#include <algorithm>
#include <cmath>
#include <limits>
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
// Natural gas once its water condenses (wet operation below the dew point): f_R of the wet gas.
constexpr Brennstoff kErdgasNass = {-0.0035, 24.6, 0.015, -6e-6, 0.0151, 52.0};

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
    double alphaA = 8.0; // outer heat-transfer coefficient, W/(m² K)
    double Tu = std::numeric_limits<double>::quiet_NaN();  // surroundings where not the chain's, °C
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

// One piece, T_m iterated; Ltot is the flue path from the heat generator to the piece's end;
// In multiple occupancy slow flows are held to the turbulent equations: α_i at least alphaImin
// (4 W/(m² K)), the velocity in Re at least wMinRe (0.5 m/s) and Re at least ReMin (2300).
inline Zeile Rechne(const Stueck& s, const Brennstoff& b, double co2, double m, double Te, double Tu, double SH,
                    double pL, double rhoL, double Ltot, double alphaImin = 0.0, double wMinRe = 0.0,
                    double ReMin = 0.0)
{
    const double A = kPi * s.D * s.D / 4.0, U = kPi * s.D, R = GasR(b, co2);
    Zeile z{};
    z.Te = Te;
    z.Tm = Te;
    for (int i = 0; i < 200; ++i) {
        z.rho = pL / (R * (z.Tm + kT0));
        z.w = m / (z.rho * A);
        const double eta = Eta(z.Tm), lam = Lambda(z.Tm), cp = Cp(b, co2, z.Tm);
        const double Re = std::max(std::max(z.w, wMinRe) * s.D * z.rho / eta, ReMin), Pr = eta * cp / lam;
        const double psi = Psi(Re, s.r, s.D), psiGlatt = Psi(Re, 0.0, s.D);
        const double Nu = std::pow(psi / psiGlatt, 0.67) * 0.0214 * (std::pow(Re, 0.8) - 100.0) * std::pow(Pr, 0.4) *
                          (1.0 + std::pow(s.D / Ltot, 0.67));
        z.alphaI = std::max(lam * Nu / s.D, alphaImin);
        z.k = 1.0 / (1.0 / z.alphaI + SH * (s.rWand + s.D / (s.Da * s.alphaA)));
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
        Zeile x = Rechne(s, b, co2, m, Te, std::isnan(s.Tu) ? Tu : s.Tu, SH, pL, Luftdichte(o), Ltot);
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

// ---- Air-flue section with its ring gap: the flue gas rises in the inner pipe, the combustion air
// falls in the gap around it, heat passes from gas to air through the pipe and from the air through
// the shaft wall outside. Counter-flow in segments; each segment solved to its fixed point.

struct Spalt {
    double D, Da, L, H;  // inner pipe: clear and outer diameter, length, height, m
    double Ltot;         // flue path from the heat generator to the section's end, m (Nusselt)
    double rWand, r;     // 1/Λ of the pipe wall, gas-side roughness
    double Ds, sSchacht, Rs;  // shaft: inner diameter, wall thickness, 1/Λ
    double rSpalt;       // roughness of the gap
    int nSegmente;
    double Ars() const { return kPi / 4.0 * (Ds * Ds - Da * Da); }
    double Dhrs() const { return Ds - Da; }  // 4 A / (π D_s + π D_a)
};

struct SpaltZeile {
    double Te, To, Tm;       // flue gas: inlet, outlet, mean of the segments
    double TeB, ToB, TmB;    // air: top (entering), bottom (leaving), mean of the segments
    double Tiob;             // inner wall at the outlet
    double rho, w, psi, alphaI;  // flue gas at the mean temperature
    double rhoB, wB, psiB;   // air at its mean temperature
};

inline double LuftLambda(double t) { return 0.0242 + 6.7e-6 * t; }
inline double LuftCp(double t) { return 1011.0 + 0.05 * t + 0.0003 * t * t; }

struct SpaltDaten {
    const Brennstoff& b;
    double co2, R, m, mB, pL;
    bool din;   // the 0.5 m/s and Re 2300 floors
};

// The heat-transfer side of a section at the gas temperature Tm and air temperature TmB.
struct SpaltKoeff {
    double k, kB, cp, cpB, alphaI, rho, w, psi, rhoB, wB, psiB, alphaAB, alphaIB;
};
inline SpaltKoeff Koeff(const Spalt& s, const SpaltDaten& g, double Tm, double TmB)
{
    SpaltKoeff c{};
    // air in the gap
    const double dh = s.Dhrs();
    c.rhoB = g.pL / (kRL * (TmB + kT0));
    c.wB = g.mB / (s.Ars() * c.rhoB);
    const double etaB = Eta(TmB), lamB = LuftLambda(TmB);
    c.cpB = LuftCp(TmB);
    double ReB = dh * (g.din ? std::max(c.wB, 0.5) : c.wB) * c.rhoB / etaB;
    if (g.din && ReB < 2300.0) ReB = 2300.0;
    c.psiB = Psi(std::max(ReB, 2300.0), s.rSpalt, dh);
    const double psiBg = Psi(std::max(ReB, 2300.0), 0.0, dh);
    const double NuB = (1.0 + std::pow(dh / s.L, 0.67)) * 0.0214 * std::pow(c.psiB / psiBg, 0.67) *
                       (std::pow(ReB, 0.8) - 100.0) * std::pow(c.cpB * etaB / lamB, 0.4);
    const double alphaAB = lamB * 0.86 * std::pow(dh / s.Da, 0.16) * NuB / dh;
    const double alphaIB = lamB * (1.0 - 0.14 * std::pow(s.Da / s.Ds, 0.6)) * NuB / dh;
    // flue gas in the pipe
    const double A = kPi * s.D * s.D / 4.0;
    c.rho = g.pL / (g.R * (Tm + kT0));
    c.w = g.m / (c.rho * A);
    const double eta = Eta(Tm), lam = Lambda(Tm);
    c.cp = Cp(g.b, g.co2, Tm);
    double Re = (g.din ? std::max(c.w, 0.5) : c.w) * s.D * c.rho / eta;
    if (g.din && Re < 2300.0) Re = 2300.0;
    c.psi = Psi(Re, s.r, s.D);
    const double Nu = std::pow(c.psi / Psi(Re, 0.0, s.D), 0.67) * 0.0214 * (std::pow(Re, 0.8) - 100.0) *
                      std::pow(eta * c.cp / lam, 0.4) * (1.0 + std::pow(s.D / s.Ltot, 0.67));
    c.alphaI = lam * Nu / s.D;
    c.alphaAB = alphaAB;
    c.alphaIB = alphaIB;
    c.k = 1.0 / (s.D / s.Da / alphaAB + s.rWand + 1.0 / c.alphaI);
    c.kB = 1.0 / (s.Ds / (s.Ds + 2.0 * s.sSchacht) / 8.0 + s.Rs + 1.0 / alphaIB);
    return c;
}

// One section from the gas inlet Te and the air leaving its lower end ToB, ambient Tu, the
// ambient at the outlet Tub for T_iob.
// One segment by the simple method: the gas's heat Q_g = W (T_e − T_o) passes the liner wall,
// Q_g = (T_m − T_wa) U dl / (1/α_i + 1/Λ), and leaves the liner's outer surface by convection to the
// air, c_a (T_wa − T_m,B), and by radiation to the shaft wall, c_r (T_wa⁴ − T_s⁴) (kelvin; emissivities
// 0.15 of the liner, 0.93 of the shaft); the air takes the convection less what it gives the shaft
// wall, W_B (T_o,B − T_e,B) = c_a (T_wa − T_m,B) − c_s (T_m,B − T_s); the shaft wall passes on what it
// receives, c_s (T_m,B − T_s) + c_r (T_wa⁴ − T_s⁴) = c_o (T_s − T_u). Linear profiles: T_o = 2 T_m − T_e,
// T_e,B = 2 T_m,B − T_o,B. Newton steps on T_m, T_m,B, T_s with the coefficients of the last values.
inline void SegmentEinfach(const Spalt& s, const SpaltKoeff& c, const SpaltDaten& g, double dl, double te, double tob,
                           double Tu, double& Tm, double& TmB, double& Ts)
{
    const double U = kPi * s.D, Us = kPi * s.Ds, Ua = kPi * s.Da, Dso = s.Ds + 2.0 * s.sSchacht;
    const double W = g.m * c.cp, WB = g.mB * c.cpB;
    const double Gw = U * dl / (1.0 / c.alphaI + s.rWand);
    const double ca = Ua * dl * c.alphaAB, cs = dl * Us * c.alphaIB, co = dl * Us / (s.Ds / Dso / 8.0 + s.Rs);
    const double cr = Ua * dl * 5.67e-8 / (1.0 / 0.15 + s.Da / s.Ds * (1.0 / 0.93 - 1.0));
    const auto F = [&](const double x[3], double f[3]) {
        const double Qg = 2.0 * W * (te - x[0]);
        const double Twa = x[0] - Qg / Gw;
        const double Qr = cr * (std::pow(Twa + kT0, 4) - std::pow(x[2] + kT0, 4));
        f[0] = Qg - ca * (Twa - x[1]) - Qr;
        f[1] = 2.0 * WB * (tob - x[1]) - ca * (Twa - x[1]) + cs * (x[1] - x[2]);
        f[2] = cs * (x[1] - x[2]) + Qr - co * (x[2] - Tu);
    };
    double x[3] = {Tm, TmB, Ts};
    for (int n = 0; n < 50; ++n) {
        double f[3], J[3][3];
        F(x, f);
        for (int j = 0; j < 3; ++j) {
            double xh[3] = {x[0], x[1], x[2]}, fh[3];
            xh[j] += 1e-6;
            F(xh, fh);
            for (int i = 0; i < 3; ++i) J[i][j] = (fh[i] - f[i]) / 1e-6;
        }
        // J dx = −f by Cramer's rule
        const auto det3 = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double d = det3(J);
        double dx[3];
        for (int j = 0; j < 3; ++j) {
            double M[3][3];
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k) M[i][k] = k == j ? -f[i] : J[i][k];
            dx[j] = det3(M) / d;
        }
        for (int j = 0; j < 3; ++j) x[j] += dx[j];
        if (std::fabs(dx[0]) + std::fabs(dx[1]) + std::fabs(dx[2]) < 1e-11) break;
    }
    Tm = x[0];
    TmB = x[1];
    Ts = x[2];
}

inline SpaltZeile RechneSpalt(const Spalt& s, const SpaltDaten& g, double Te, double ToB, double Tu, double Tub,
                              bool bEinfach = false)
{
    const double dl = s.L / s.nSegmente, U = kPi * s.D, Us = kPi * s.Ds;
    SpaltZeile z{};
    z.Te = Te;
    z.ToB = ToB;
    double te = Te, tob = ToB, Tm = Te, sumTm = 0.0, sumTmB = 0.0, To = Te, TeB = ToB;
    for (int i = 0; i < s.nSegmente; ++i) {
        double TmB = tob;
        if (bEinfach) {
            double Ts = Tu;
            Tm = te - 0.2;
            for (int n = 0; n < 200; ++n) {
                const double TmV = Tm, TmBV = TmB;
                SegmentEinfach(s, Koeff(s, g, Tm, TmB), g, dl, te, tob, Tu, Tm, TmB, Ts);
                if (std::fabs(Tm - TmV) < 1e-10 && std::fabs(TmB - TmBV) < 1e-10) break;
            }
            To = 2.0 * Tm - te;
            TeB = 2.0 * TmB - tob;
        }
        for (int n = 0; n < 200 && !bEinfach; ++n) {
            const SpaltKoeff c = Koeff(s, g, Tm, TmB);
            const double K = U * c.k * dl / (g.m * c.cp), KB = Us * c.kB * dl / (c.cpB * g.mB);
            const double Kx = c.cp * g.m / (c.cpB * g.mB);
            // Linear profiles in the segment: the gas gives W (T_e − T_o) = k U dl (T_m − T_m,B), the
            // air falling from T_e,B to T_o,B takes it and loses k_B U_s dl (T_m,B − T_u) through the
            // shaft: W_B (T_o,B − T_e,B) = k U dl (T_m − T_m,B) − k_B U_s dl (T_m,B − T_u). With
            // K = k U dl / W, K_B = k_B U_s dl / W_B and K_x = W / W_B, two linear equations in T_o, T_e,B:
            const double a11 = 1.0 + K / 2.0, a12 = -K / 2.0, b1 = te * (1.0 - K / 2.0) + tob * K / 2.0;
            const double a21 = -Kx * K / 2.0, a22 = -1.0 + Kx * K / 2.0 + KB / 2.0;
            const double b2 = -tob + Kx * K * (te - tob) / 2.0 - KB * tob / 2.0 + KB * Tu;
            const double det = a11 * a22 - a12 * a21;
            To = (b1 * a22 - a12 * b2) / det;
            TeB = (a11 * b2 - a21 * b1) / det;
            const double TmVorher = Tm, TmBVorher = TmB;
            Tm = (te + To) / 2.0;
            TmB = (tob + TeB) / 2.0;
            if (std::fabs(Tm - TmVorher) < 1e-10 && std::fabs(TmB - TmBVorher) < 1e-10) break;
        }
        sumTm += Tm;
        sumTmB += TmB;
        te = To;
        tob = TeB;
    }
    z.To = To;
    z.TeB = TeB;
    z.Tm = sumTm / s.nSegmente;
    z.TmB = sumTmB / s.nSegmente;
    const SpaltKoeff c = Koeff(s, g, z.Tm, z.TmB);
    z.Tiob = To - c.k / c.alphaI * (To - Tub);
    z.rho = c.rho;
    z.w = c.w;
    z.psi = c.psi;
    z.alphaI = c.alphaI;
    z.rhoB = c.rhoB;
    z.wB = c.wB;
    z.psiB = c.psiB;
    return z;
}

// ---- Multiple occupancy: where a floor's connecting piece joins the chimney. t is the area ratio
// chimney / connecting piece (at least 1), f the share of the joining flow in the flow above, γ the
// angle of the inlet. Both coefficients refer to ρ w²/2 of the flow above the junction.
inline double ZetaAbzweig(double t, double f, double gradWinkel)
{
    const double c = std::cos(gradWinkel * kPi / 180.0);
    return (2.0 - 1.0 / t) * f * (1.0 - f) - (1.2 * (t * c - 1.0) + 0.8 * (1.0 - t * t) - (t - 1.0) * c) * f * f -
           0.92 * (1.0 - f) * (1.0 - f);
}
inline double ZetaDurchgang(double t, double f, double gradWinkel)
{
    const double c = std::cos(gradWinkel * kPi / 180.0);
    return 0.03 * (1.0 - f) * (1.0 - f) - (1.62 * (t * c - 1.0) + 1.0 - 0.38 * (1.0 - 1.0 / t)) * f * f +
           (2.0 - 1.0 / t) * f * (1.0 - f);
}


// ---- Secondary-air device: a draught regulator that admits room air into the flue gas. The air
// (ṁ_L at t_L) mixes with the flue gas (ṁ at T_W) by their heat capacities; water vapour and CO2 mix
// by their volumes (ṁ R), and the mixture's gas constant follows its CO2 by the fuel's law. The
// device holds the draught it needs at its place:
//   p_NL = (ζ + 1) S_E ρ_M w_M²/2 + a1 ṁ_L + p_E + a2 ṁ_L²,  p_E = max(draught the heat generator needs, a0)
// with ζ the junction through which the air enters, a branch of equal areas at 90°.
struct NebenluftGeraet {
    double a0, a1, a2;  // minimum setting pressure, Pa; the characteristic's factors
    double tL;          // temperature of the admitted air, °C
    double A;           // cross-section at the device, m²
};

struct NebenluftMischung {
    double cpL, tM, h2o, co2, R, rho, w, zeta, pNL;
};

inline NebenluftMischung MischeNebenluft(const NebenluftGeraet& n, const Brennstoff& b, double co2, double m, double TW,
                                         double mL, double pL, double SE, double PzeWrz)
{
    NebenluftMischung x{};
    x.cpL = LuftCp(n.tL);
    const double cpG = Cp(b, co2, TW), Rg = GasR(b, co2), h2oG = 100.0 / (1.0 + b.fH2O / co2) + 1.1;
    x.tM = (x.cpL * mL * (n.tL + kT0) + m * cpG * (TW + kT0)) / (x.cpL * mL + m * cpG) - kT0;
    x.h2o = (m * Rg * h2oG + mL * kRL * 1.1) / (m * Rg + mL * kRL);  // the air holds 1.1 % water vapour
    const double G = m * Rg * (100.0 - h2oG);
    x.co2 = co2 * G / (mL * kRL * (100.0 - x.h2o) + G);
    x.R = GasR(b, x.co2);
    x.rho = pL / (x.R * (x.tM + kT0));
    x.w = (m + mL) / n.A / x.rho;
    x.zeta = ZetaAbzweig(1.0, mL / (mL + m), 90.0);
    x.pNL = (x.zeta + 1.0) * SE * x.rho * x.w * x.w / 2.0 + n.a1 * mL + std::max(PzeWrz, n.a0) + n.a2 * mL * mL;
    return x;
}

// Dew point of a gas of the given water-vapour share (%), °C.
inline double TaupunktH2O(double h2o, double pL) { return 4077.9 / (23.6448 - std::log(h2o / 100.0 * pL)) - 236.67; }


// ---- Multiple occupancy with exhaust air and a fan at the head: every boiler at its nominal flow,
// each floor's section taking the air of one valve. Floor k's connecting piece joins the gas from
// below (temperatures by c_p ṁ; the joined stream keeps the connecting piece's c_p), the valve's air
// mixes in the same way, and the section above runs at the mixture (R and c_p by mass). The valve
// needs its loss S_E ζ_V ρ_L w_V²/2 plus the loss of its air's entry, a junction of equal areas at 90°:
// s((ζ_J + 1) ρ_M w_M²/2). Without the fan, the draught at floor k is what the sections from k to the
// top leave: P_Z,k = Σ_{i ≥ k} D_i with D_i = P_H,i − S_E P_R,i − s(q_i+1 − q_i) − s(ζ_D q_i+1), and
// floor k needs P_Ze,k = S_E P_R,V + s(ζ_A q_k) + s(q_k − q_V) − P_H,V + P_B; s(x) = S_E x for x > 0.
struct AbluftVentilDaten {
    double zeta, d;  // the valve's resistance coefficient and diameter, m
    double V, tL;    // its air, m³/h at tL °C
};

struct AbluftGeschoss {
    Zeile v, s;     // the floor's connecting piece and the section above it
    double tM;      // the section's inlet, after the valve's air, °C
    double mk;      // the section's flow, kg/s
    Brennstoff mix; // the section's gas and air as a fuel of σ(CO2) = 1
    double q, qv;   // ρ w²/2 at T_m of the section and of the connecting piece
    double D;       // the section's draught less its losses
    double PZ, PZe; // draught at the floor without the fan, draught the floor needs
    double pVentil; // the valve's pressure
};

// Each floor with a valve of its own (ventile[i] at floor i + 1); the valves' air mixes by the sums
// of the floors below.
inline std::vector<AbluftGeschoss> AbluftGeschosse(const std::vector<Stueck>& V, const std::vector<Stueck>& S,
                                                   const Brennstoff& b, double co2, double mGas, double TW,
                                                   const std::vector<AbluftVentilDaten>& ventile, double SE, double SH,
                                                   double Tu, double TuOben, double PB, double winkel, const Ort& o)
{
    const double pL = Luftdruck(o), rhoL = Luftdichte(o), Rg = GasR(b, co2);
    const auto mitSE = [SE](double x) { return x > 0.0 ? SE * x : x; };
    // mg kg/s flue gas and ma kg/s air as one fuel: R and c_p by mass.
    const auto gemisch = [&](double mg, double ma) {
        const double a = mg * co2 / ((b.fw * co2 + 1.0) * (mg / (b.fw * co2 + 1.0) + ma));
        const double R = (mg * Rg + ma * kRL) / (mg + ma);
        return Brennstoff{R / kRL - 1.0, a * b.c0, a * b.c1, a * b.c2, a * b.fw, 0.0};
    };
    std::vector<AbluftGeschoss> x;
    const std::size_t n = S.size();
    double Toben = 0.0, cpOben = 0.0, Lpfad = 0.0;  // the section below: outlet, c_p ṁ
    double mLunten = 0.0;                           // the valves' air of the floors below
    for (std::size_t i = 0; i < n; ++i) {
        const AbluftVentilDaten& ventil = ventile.at(i);
        const double rhoV = pL / (kRL * (ventil.tL + kT0)), mL = ventil.V * rhoV / 3600.0;
        const double wV = mL / (rhoV * kPi * ventil.d * ventil.d / 4.0), cpL = LuftCp(ventil.tL);
        const double k = static_cast<double>(i + 1);
        AbluftGeschoss g{};
        if (i == 0) Lpfad = V[i].L;
        Lpfad += S[i].L;
        g.v = Rechne(V[i], b, co2, mGas, TW, Tu, SH, pL, rhoL, V[i].L, 4.0);
        const double cV = mGas * Cp(b, co2, g.v.Tm);
        const double Tj = (cpOben * Toben + cV * g.v.To) / (cpOben + cV);
        const double cJ = (k * mGas + mLunten) * Cp(b, co2, g.v.Tm);
        g.tM = (cpL * mL * (ventil.tL + kT0) + cJ * (Tj + kT0)) / (cpL * mL + cJ) - kT0;
        mLunten += mL;
        g.mk = k * mGas + mLunten;
        g.mix = gemisch(k * mGas, mLunten);
        g.s = Rechne(S[i], g.mix, 1.0, g.mk, g.tM, i + 1 == n ? TuOben : Tu, SH, pL, rhoL, Lpfad, 4.0);
        const double Av = kPi * V[i].D * V[i].D / 4.0, As = kPi * S[i].D * S[i].D / 4.0;
        g.q = Staudruck(g.mk, GasR(g.mix, 1.0), pL, g.s.Tm, As);
        g.qv = Staudruck(mGas, Rg, pL, g.v.Tm, Av);
        g.PZe = SE * g.v.PR + mitSE(ZetaAbzweig(As / Av, mGas / g.mk, winkel) * g.q) + mitSE(g.q - g.qv) - g.v.PH + PB;
        const double rhoM = pL / (GasR(g.mix, 1.0) * (g.tM + kT0)), wM = g.mk / (As * rhoM);
        g.pVentil = SE * ventil.zeta * rhoV * wV * wV / 2.0 +
                    mitSE((ZetaAbzweig(1.0, mL / g.mk, 90.0) + 1.0) * rhoM * wM * wM / 2.0);
        x.push_back(g);
        Toben = g.s.To;
        cpOben = g.mk * Cp(g.mix, 1.0, g.s.Tm);
    }
    for (std::size_t i = n; i-- > 0;) {
        AbluftGeschoss& g = x[i];
        g.D = g.s.PH - SE * g.s.PR;
        if (i + 1 < n) {  // the passage of the junction above and the acceleration into it
            const AbluftGeschoss& o2 = x[i + 1];
            const double t = (S[i + 1].D * S[i + 1].D) / (V[i + 1].D * V[i + 1].D);
            g.D -= mitSE(o2.q - g.q) + mitSE(ZetaDurchgang(t, mGas / o2.mk, winkel) * o2.q);
        }
        g.PZ = g.D + (i + 1 < n ? x[i + 1].PZ : 0.0);
    }
    return x;
}

// Every floor with the same valve.
inline std::vector<AbluftGeschoss> AbluftGeschosse(const std::vector<Stueck>& V, const std::vector<Stueck>& S,
                                                   const Brennstoff& b, double co2, double mGas, double TW,
                                                   const AbluftVentilDaten& ventil, double SE, double SH, double Tu,
                                                   double TuOben, double PB, double winkel, const Ort& o)
{
    return AbluftGeschosse(V, S, b, co2, mGas, TW, std::vector<AbluftVentilDaten>(S.size(), ventil), SE, SH, Tu,
                           TuOben, PB, winkel, o);
}

}  // namespace nachrechnung
