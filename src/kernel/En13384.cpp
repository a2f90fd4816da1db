#include "kernel/En13384.h"

#include <algorithm>
#include <cmath>

#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"

namespace en13384 {

namespace {

// Absolute temperature, refused at or below absolute zero (nothing downstream would be finite).
double AbsolutTemp(double t, const char* pszStelle)
{
    const double T = fnKelvin(t);
    if (!(T > 0.0)) fnRechenFehler(pszStelle, t);
    return T;
}

}  // namespace

double Luftdruck(double z, double t, double RL)
{
    const double T = AbsolutTemp(t, "Luftdruck");
    return fnEndlich(kP0_Pa * std::exp(-fnQuotient(g_ms2 * z, RL * T, "Luftdruck")), "Luftdruck");
}

double Cp(double t, double sigmaCO2, double f0, double f1, double f2, double f3)
{
    const double luft = 1011.0 + 0.05 * t + 0.0003 * t * t;
    const double co2 = (f0 + f1 * t + f2 * t * t) * sigmaCO2;
    return fnQuotient(luft + co2, 1.0 + f3 * sigmaCO2, "Cp");
}

double Eta(double t) { return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t; }

double Lambda(double t) { return 0.0223 + 6.5e-5 * t; }

double SigmaH2O(double fw, double sigmaCO2)
{
    if (sigmaCO2 == 0.0) return 1.1;
    return fnQuotient(100.0, fnQuotient(fw, sigmaCO2, "SigmaH2O") + 1.0, "SigmaH2O") + 1.1;
}

double Gaskonstante(double fR, double sigmaCO2, double RL) { return (1.0 + fR * sigmaCO2) * RL; }

double Dichte(double p, double R, double t)
{
    return fnQuotient(p, R * AbsolutTemp(t, "Dichte"), "Dichte");
}

double Geschwindigkeit(double m, double A, double rho) { return fnQuotient(m, A * rho, "Geschwindigkeit"); }

double Reynolds(double w, double dh, double rho, double eta) { return fnQuotient(w * dh * rho, eta, "Reynolds"); }

double Prandtl(double eta, double cp, double lambda) { return fnQuotient(eta * cp, lambda, "Prandtl"); }

namespace {

// ψ from the argument of the logarithm, 2.51 / (Re √ψ) + r / (3.71 D_h).
double ColebrookPsi(double arg)
{
    if (!(arg > 0.0)) fnRechenFehler("Colebrook", arg);
    const double x = fnQuotient(1.0, -2.0 * std::log10(arg), "Colebrook");
    return x * x;
}

}  // namespace

double ColebrookSchritt(double Re, double dh, double r, double psi)
{
    return ColebrookPsi(fnQuotient(2.51, Re * std::sqrt(psi), "Colebrook") + fnQuotient(r, 3.71 * dh, "Colebrook"));
}

double Colebrook(double Re, double dh, double r)
{
    const double re = std::max(Re, kReKritisch);
    // The wall's term is the same in every pass; a zero diameter fails before the first.
    const double wand = fnQuotient(r, 3.71 * dh, "Colebrook");
    double psi = 2e-5;
    double gerundetVorher = fnRunden(0.0, 100000.0);
    // until ψ repeats at 5 decimals, at most 50 passes
    for (int n = 0; n < 50; ++n) {
        const double gerundet = fnRunden(psi, 100000.0);
        if (gerundet == gerundetVorher) break;
        gerundetVorher = gerundet;
        psi = ColebrookPsi(fnQuotient(2.51, re * std::sqrt(psi), "Colebrook") + wand);
    }
    return psi;
}

double Nusselt(double psi, double psiGlatt, double Re, double Pr, double dh, double L)
{
    const double rauh = std::pow(fnQuotient(psi, psiGlatt, "Nusselt"), 0.67);
    const double einlauf = 1.0 + std::pow(fnQuotient(dh, L, "Nusselt"), 0.67);
    return fnEndlich(rauh * 0.0214 * (std::pow(Re, 0.8) - 100.0) * std::pow(Pr, 0.4) * einlauf, "Nusselt");
}

double AlphaI(double Nu, double lambda, double dh) { return fnQuotient(Nu * lambda, dh, "AlphaI"); }

double Partialdruck(double pL, double sigmaH2O) { return pL * sigmaH2O / 100.0; }

double Taupunkt(double pD)
{
    if (!(pD > 0.0)) fnRechenFehler("Taupunkt", pD);
    return fnQuotient(4077.9, 23.6448 - std::log(pD), "Taupunkt") - 236.67;
}

double TaupunktSaeure(double fs1, double fs2) { return fs1 + fs2 * std::log(2.0); }

double Waermedurchgang(double alpha, double rWand, double alphaA, double dh, double dha, double SH)
{
    const double innen = fnQuotient(1.0, alpha, "Waermedurchgang");
    const double aussen = fnQuotient(dh, dha * alphaA, "Waermedurchgang");
    return fnQuotient(1.0, innen + (aussen + rWand) * SH, "Waermedurchgang");
}

double Abkuehlzahl(double k, double U, double L, double m, double cp)
{
    return fnQuotient(k * U * L, m * cp, "Abkuehlzahl");
}

double MittlereTemp(double Tu, double Te, double K)
{
    if (K == 0.0) return Te;  // the limit of (1 − e^−K)/K is 1: no cooling
    return fnEndlich(Tu + (Te - Tu) * (-std::expm1(-K)) / K, "MittlereTemp");
}

double AustrittsTemp(double Tu, double Te, double K) { return fnEndlich(Tu + (Te - Tu) * std::exp(-K), "AustrittsTemp"); }

double WandTemp(double T, double Tu, double k, double alpha) { return T - (T - Tu) * fnQuotient(k, alpha, "WandTemp"); }

double Staudruck(double rho, double w) { return rho / 2.0 * w * w; }

double Reibungsdruck(double psi, double L, double dh, double sumZeta, double rho, double w)
{
    return (fnQuotient(psi * L, dh, "Reibungsdruck") + sumZeta) * Staudruck(rho, w);
}

double Auftrieb(double rhoL, double rhoM, double H) { return (rhoL - rhoM) * g_ms2 * H; }

double Druckverlust(double SE, double PR, double PG, double P3, double P4)
{
    const auto s = [SE](double x) { return x > 0.0 ? SE * x : x; };
    return SE * PR + s(PG) + s(P3) + s(P4);
}

double Saettigungsdruck(double theta)
{
    const double T = AbsolutTemp(theta, "Saettigungsdruck");
    return fnEndlich(100.0 * std::exp(56.88 - 6891.3 / T - 5.32 * std::log(T)), "Saettigungsdruck");
}

double Kondensatanteil(double T, bool bVariante)
{
    const double c = ((bVariante ? 182.0 - 2.95 * T : 132.7 - 2.6 * T) + (bVariante ? 0.01 * T : 0.0133 * T) * T) / 100.0;
    return std::clamp(c, 0.1, 0.8);
}

}  // namespace en13384
