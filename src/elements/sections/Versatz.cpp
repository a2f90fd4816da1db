#include "elements/sections/Versatz.h"

#include <cmath>

#include "kernel/CZeta.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"

namespace {

using brn::kPi;
constexpr double kGrad = kPi / 180.0;  // rad per degree

constexpr int IDS_ZWEI_WERTE = 10395;
constexpr int IDS_NICHT_SCHLUESSIG = 10397;
constexpr int KEINE_REGEL = -1;

constexpr int kMaskeUeberdruck = 25;
constexpr int kMaskeUnterdruck = 26;
constexpr int kKnickAnzahl = 2;

// The offset's own row is a bend the program entered; a bend the planner picked is his.
bool IstVersatzKnick(const ZetaEintrag& z)
{
    return (z.nTyp == ZT_KNICK || z.nTyp == ZT_UMLENKUNG) && z.bVomPrg != 0;
}

}  // namespace

VersatzErgebnis ErmittleVersatz(const VersatzWerte& eingabe)
{
    VersatzErgebnis erg;
    erg.werte = eingabe;
    VersatzWerte& w = erg.werte;
    if (eingabe.bAlpha + eingabe.bV + eingabe.bL + eingabe.bH != 2) {
        erg.nMeldung = IDS_ZWEI_WERTE;
        return erg;
    }
    if (!w.bAlpha) w.alpha = 0.0;
    if (!w.bV) w.v = 0.0;
    if (!w.bL) w.l = 0.0;
    if (!w.bH) w.h = 0.0;
    const VersatzWerte geloescht = w;  // what stays after a failure: the ticked values, L and H as given

    const auto fehler = [&](int nMeldung) {
        erg.werte = geloescht;
        erg.nMeldung = nMeldung;
        return erg;
    };
    if (w.nModus != VERSATZ_HOEHE_GEGEBEN && w.nModus != VERSATZ_LAENGE_GEGEBEN) return fehler(KEINE_REGEL);

    const double a = w.alpha * kGrad;
    if (w.alpha != 0.0 && w.v != 0.0) {         // l = v / sin α, h = l cos α
        w.l = w.v / std::sin(a);
        w.h = w.l * std::cos(a);
    } else if (w.alpha != 0.0 && w.l != 0.0) {  // h = l cos α, v = l sin α
        w.h = w.l * std::cos(a);
        w.v = w.l * std::sin(a);
    } else if (w.alpha != 0.0 && w.h != 0.0) {  // l = h / cos α, v = l sin α
        w.l = w.h / std::cos(a);
        w.v = w.l * std::sin(a);
    } else if (w.v != 0.0 && w.l != 0.0) {      // α = arcsin(v / l), h = l cos α
        const double r = std::asin(w.v / w.l);
        w.alpha = r / kGrad;
        w.h = w.l * std::cos(r);
    } else if (w.v != 0.0 && w.h != 0.0) {      // l = √(v² + h²), α = arcsin(v / l)
        w.l = std::sqrt(w.v * w.v + w.h * w.h);
        w.alpha = std::asin(w.v / w.l) / kGrad;
    } else if (w.l != 0.0 && w.h != 0.0) {      // α = arccos(h / l), v = l sin α
        const double r = std::acos(w.h / w.l);
        w.alpha = r / kGrad;
        w.v = w.l * std::sin(r);
    }
    // v > l or h > l has no angle: the inclined part cannot be shorter than one of its sides.
    if (!std::isfinite(w.alpha) || !std::isfinite(w.v) || !std::isfinite(w.l) || !std::isfinite(w.h))
        return fehler(IDS_NICHT_SCHLUESSIG);
    if (w.l == 0.0 || w.h == 0.0) return fehler(KEINE_REGEL);

    w.l = fnRunden(w.l, 100.0);
    w.v = fnRunden(w.v, 100.0);
    w.h = fnRunden(w.h, 100.0);
    w.alpha = fnRunden(w.alpha, 10.0);
    if (w.nModus == VERSATZ_HOEHE_GEGEBEN)
        w.L = w.H - w.h + w.l;
    else
        w.H = w.L + w.h - w.l;
    if (!(w.l < w.L && w.h < w.H)) return fehler(IDS_NICHT_SCHLUESSIG);
    return erg;
}

int FindeVersatzKnick(const CZeta& zeta, bool bEintritt, double* pWinkel)
{
    for (int i = bEintritt ? 1 : 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
        if (IstVersatzKnick(zeta.m_aZeta[i])) {
            if (pWinkel) *pWinkel = zeta.m_aZeta[i].cwdWkl.m_dW;
            return i;
        }
    return -1;
}

int SchreibeVersatzKnick(CZeta& zeta, bool bEintritt, double alpha, bool bUeberdruck, const std::string& strName)
{
    if (const int n = FindeVersatzKnick(zeta, bEintritt); n >= 0) {
        ZetaEintrag& z = zeta.m_aZeta[n];
        if (alpha != 0.0) {
            z.cwdWkl.m_dW = alpha;
            zeta.CalcZeta(n);
        } else {
            z.cwsAnz.m_sW = 0;
        }
        return n;
    }
    const int n = zeta.AddWiderstand(ZT_UMLENKUNG, alpha, 1, bUeberdruck ? kMaskeUeberdruck : kMaskeUnterdruck,
                                     kKnickAnzahl, strName);
    if (n != 0 || !bEintritt) return n;
    // Row 0 of a section with an inlet is the inlet fitting's, empty or not: the bend goes behind
    // it, where it is found (and taken out) again.
    for (int i = 1; i < CZeta::ANZ_WIDERSTAENDE; ++i)
        if (zeta.m_aZeta[i].cwsAnz.m_sW == 0) {
            zeta.m_aZeta[i] = zeta.m_aZeta[0];
            zeta.ClearRow(0);
            return i;
        }
    zeta.ClearRow(0);
    return -1;
}

void LoescheVersatzKnick(CZeta& zeta, bool bEintritt)
{
    if (const int n = FindeVersatzKnick(zeta, bEintritt); n >= 0) zeta.ClearRow(n);
}
