#include "kernel/CStoff.h"

#include <array>
#include <cstdint>
#include <optional>

#include "database/BrennstoffTabelle.h"
#include "kernel/CGrunddaten.h"
#include "kernel/En13384.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"

namespace {

constexpr double kWMin_ms = 0.5;           // lowest velocity in the Reynolds number with the correction on
constexpr double kAlphaIMinMF_Wm2K = 4.0;  // lowest α_i in multiple occupancy with the correction on

// INI "Global"/"DinKorrektur": as the running calculation read it, else from the file.
bool DinKorrekturIni()
{
    const std::optional<bool>& lauf = brn::ProgramState().m_laufDinKorrektur;
    return lauf ? *lauf : brn::AppIni().GetInt("Global", "DinKorrektur", 1) != 0;
}

}  // namespace

CStoff::CStoff(CGrunddaten* pGrunddaten) : m_bDinKorrektur(DinKorrekturIni()), m_pGrunddaten(pGrunddaten) {}

CStoff::CStoff(const CStoff& other) : m_bDinKorrektur(other.m_bDinKorrektur) { CopyFrom(other); }

CStoff& CStoff::operator=(const CStoff& other)
{
    if (this != &other) CopyFrom(other);
    return *this;
}

void CStoff::CopyFrom(const CStoff& o)
{
    for (auto [ziel, quelle] : {
             std::pair{&m_cwdZusatz, &o.m_cwdZusatz}, {&m_cwdCp, &o.m_cwdCp}, {&m_cwdR, &o.m_cwdR},
             {&m_cwdSigmaH2O, &o.m_cwdSigmaH2O}, {&m_cwdTp, &o.m_cwdTp}, {&m_cwdLTrocken, &o.m_cwdLTrocken},
             {&m_cwdDeltaTps, &o.m_cwdDeltaTps}, {&m_cwdLambda, &o.m_cwdLambda}, {&m_cwdEta, &o.m_cwdEta},
             {&m_cwdRho, &o.m_cwdRho}, {&m_cwdW, &o.m_cwdW}, {&m_cwdRe, &o.m_cwdRe}, {&m_cwdPr, &o.m_cwdPr},
             {&m_cwdNu, &o.m_cwdNu}, {&m_cwdAlphaI, &o.m_cwdAlphaI}, {&m_cwdPsi, &o.m_cwdPsi},
             {&m_cwdPsiGlatt, &o.m_cwdPsiGlatt}, {&m_cwdPD, &o.m_cwdPD}, {&m_cwdRhoE, &o.m_cwdRhoE},
             {&m_cwdWE, &o.m_cwdWE}, {&m_cwdRhoA, &o.m_cwdRhoA}, {&m_cwdWA, &o.m_cwdWA},
             {&m_cwdZusatz2, &o.m_cwdZusatz2}})
        ziel->Copy(*quelle);
    m_nZustand = o.m_nZustand;
    m_bReBegrenzt = o.m_bReBegrenzt;
    m_pGrunddaten = o.m_pGrunddaten;
    m_nFlags = o.m_nFlags;
    for (auto [ziel, quelle] : {
             std::pair{&m_cwdLuftRho, &o.m_cwdLuftRho}, {&m_cwdLuftW, &o.m_cwdLuftW},
             {&m_cwdLuftLambda, &o.m_cwdLuftLambda}, {&m_cwdLuftEta, &o.m_cwdLuftEta},
             {&m_cwdLuftRe, &o.m_cwdLuftRe}, {&m_cwdLuftPr, &o.m_cwdLuftPr}, {&m_cwdLuftNu, &o.m_cwdLuftNu},
             {&m_cwdLuftNuI, &o.m_cwdLuftNuI}, {&m_cwdLuftNuA, &o.m_cwdLuftNuA},
             {&m_cwdLuftAlphaA, &o.m_cwdLuftAlphaA}, {&m_cwdLuftAlphaI, &o.m_cwdLuftAlphaI},
             {&m_cwdLuftZusatz, &o.m_cwdLuftZusatz}, {&m_cwdLuftPsiGlatt, &o.m_cwdLuftPsiGlatt},
             {&m_cwdLuftPsi, &o.m_cwdLuftPsi}, {&m_cwdLuftCp, &o.m_cwdLuftCp}, {&m_cwdLuftRhoE, &o.m_cwdLuftRhoE},
             {&m_cwdLuftWE, &o.m_cwdLuftWE}, {&m_cwdLuftRhoA, &o.m_cwdLuftRhoA}, {&m_cwdLuftWA, &o.m_cwdLuftWA}})
        ziel->m_dW = quelle->m_dW;
}

void CStoff::Setze(CWDouble& w, double x, const char* pszStelle) { w.m_dW = fnEndlich(x, pszStelle); }

const BrennstoffZeile& CStoff::Brennstoff(short sBrst)
{
    const BrennstoffTabelle& tab = Brennstoffe();
    if (sBrst < 0 || sBrst > tab.count || sBrst >= BrennstoffTabelle::kMaxZeilen) fnRechenFehler("Brennstoff", sBrst);
    return tab.rows[static_cast<std::size_t>(sBrst)];
}

const CGrunddaten& CStoff::Grunddaten() const
{
    if (!m_pGrunddaten) fnRechenFehler("Grunddaten", 0.0);
    return *m_pGrunddaten;
}

double CStoff::Luftdruck() const { return Grunddaten().m_dLuftdruckAktuell; }

double CStoff::GaskonstanteLuft() const { return Grunddaten().m_cwdRL.m_dW; }

void CStoff::CalcCp(double t, double sigmaCO2, double f0, double f1, double f2, double f3)
{
    Setze(m_cwdCp, en13384::Cp(t, sigmaCO2, f0, f1, f2, f3), "Cp");
}

void CStoff::CalcEta(double t) { Setze(m_cwdEta, en13384::Eta(t), "Eta"); }

void CStoff::CalcLambda(double t) { Setze(m_cwdLambda, en13384::Lambda(t), "Lambda"); }

void CStoff::CalcSigmaH2O(short sBrst, double sigmaCO2)
{
    Setze(m_cwdSigmaH2O, en13384::SigmaH2O(Brennstoff(sBrst).FW, sigmaCO2), "SigmaH2O");
}

void CStoff::CalcR(short sBrst, double sigmaCO2)
{
    const BrennstoffZeile& b = Brennstoff(sBrst);
    Setze(m_cwdR, en13384::Gaskonstante(m_nZustand == 1 ? b.FR_OK : b.FR_MK, sigmaCO2, GaskonstanteLuft()), "R");
}

void CStoff::CalcRKondens(double L, short sBrst, double sigmaCO2)
{
    const BrennstoffZeile& b = Brennstoff(sBrst);
    const double RL = GaskonstanteLuft();
    const double rTrocken = en13384::Gaskonstante(b.FR_OK, sigmaCO2, RL);
    const double rNass = en13384::Gaskonstante(b.FR_MK, sigmaCO2, RL);
    const double LK = m_cwdLTrocken.m_dW;
    if (LK <= 0.0) {  // wet throughout
        Setze(m_cwdR, rNass, "RKondens");
        m_nZustand = 2;
    } else if (LK >= L) {  // dry throughout
        Setze(m_cwdR, rTrocken, "RKondens");
        m_nZustand = 1;
    } else {  // weighted by the dry and the wet length; L > LK > 0 here
        Setze(m_cwdR, ((L - LK) * rNass + LK * rTrocken) / L, "RKondens");
        m_nZustand = 2;
    }
}

void CStoff::CalcDichte(double t) { Setze(m_cwdRho, en13384::Dichte(Luftdruck(), m_cwdR.m_dW, t), "Dichte"); }

void CStoff::CalcDichteLuft(double t)
{
    Setze(m_cwdLuftRho, en13384::Dichte(Luftdruck(), en13384::kRLuft_JkgK, t), "DichteLuft");
}

double CStoff::CalcGeschwindigkeit(double m, double A)
{
    Setze(m_cwdW, en13384::Geschwindigkeit(m, A, m_cwdRho.m_dW), "Geschwindigkeit");
    return m_cwdW.m_dW;
}

void CStoff::CalcReynolds(double dh, bool bKorrektur)
{
    const bool bDin = m_bDinKorrektur && bKorrektur;
    double w = m_cwdW.m_dW;
    if (bDin && w < kWMin_ms) w = kWMin_ms;
    double re = en13384::Reynolds(w, dh, m_cwdRho.m_dW, m_cwdEta.m_dW);
    m_bReBegrenzt = 0;
    if (bDin && re < Grunddaten().m_cwdReMin.m_dW) {
        re = Grunddaten().m_cwdReMin.m_dW;
        m_bReBegrenzt = 1;
    }
    Setze(m_cwdRe, re, "Reynolds");
}

void CStoff::CalcPrandtl() { Setze(m_cwdPr, en13384::Prandtl(m_cwdEta.m_dW, m_cwdCp.m_dW, m_cwdLambda.m_dW), "Prandtl"); }

void CStoff::CalcPsi(double dh, double r)
{
    const double psi = en13384::Colebrook(m_cwdRe.m_dW, dh, r);
    Setze(r != 0.0 ? m_cwdPsi : m_cwdPsiGlatt, psi, "Psi");
}

void CStoff::CalcPsiRauhGlatt(double dh, double r)
{
    if (r != 0.0) CalcPsi(dh, r);
    CalcPsi(dh, 0.0);
    // Without this the rough ψ of a smooth wall would stay 0 and take friction and α_i with it.
    if (r == 0.0) m_cwdPsi.m_dW = m_cwdPsiGlatt.m_dW;
}

void CStoff::CalcNusselt(double dh, double L)
{
    Setze(m_cwdNu, en13384::Nusselt(m_cwdPsi.m_dW, m_cwdPsiGlatt.m_dW, m_cwdRe.m_dW, m_cwdPr.m_dW, dh, L), "Nusselt");
}

void CStoff::CalcAlphaI(double dh, bool bMehrfachbelegung)
{
    double alpha = en13384::AlphaI(m_cwdNu.m_dW, m_cwdLambda.m_dW, dh);
    if (m_bDinKorrektur && bMehrfachbelegung && alpha < kAlphaIMinMF_Wm2K) alpha = kAlphaIMinMF_Wm2K;
    Setze(m_cwdAlphaI, alpha, "AlphaI");
}

void CStoff::CalcTaupunkt()
{
    if (m_cwdSigmaH2O.m_dW == 0.0) {  // p_D is left as it was
        m_cwdTp.m_dW = 0.0;
        return;
    }
    Setze(m_cwdPD, en13384::Partialdruck(Luftdruck(), m_cwdSigmaH2O.m_dW), "Taupunkt");
    Setze(m_cwdTp, en13384::Taupunkt(m_cwdPD.m_dW), "Taupunkt");
}

void CStoff::CalcTaupunktSaeure(short sBrst)
{
    const BrennstoffZeile& b = Brennstoff(sBrst);
    const bool aus = brn::ProgramState().m_en13384A3 && b.GRUPPE == 1;
    Setze(m_cwdDeltaTps, aus ? 0.0 : en13384::TaupunktSaeure(b.FS1, b.FS2), "TaupunktSaeure");
}

void CStoff::Serialize(brn::CArchive& ar)
{
    const int v = ar.GetFileVersion();
    for (CWDouble* w : {&m_cwdZusatz, &m_cwdCp, &m_cwdR, &m_cwdSigmaH2O, &m_cwdTp}) w->Serialize(ar);
    if (ar.IsStoring() || v > 39) m_cwdLTrocken.Serialize(ar);
    for (CWDouble* w : {&m_cwdLambda, &m_cwdEta, &m_cwdRho, &m_cwdW, &m_cwdRe, &m_cwdPr, &m_cwdNu, &m_cwdAlphaI,
                        &m_cwdPsi, &m_cwdPsiGlatt, &m_cwdPD, &m_cwdRhoE, &m_cwdWE, &m_cwdRhoA, &m_cwdWA, &m_cwdZusatz2})
        w->Serialize(ar);
    const std::array<CWDouble*, 19> luft{&m_cwdLuftRho, &m_cwdLuftW, &m_cwdLuftLambda, &m_cwdLuftEta, &m_cwdLuftRe,
                                         &m_cwdLuftPr, &m_cwdLuftNu, &m_cwdLuftNuI, &m_cwdLuftNuA, &m_cwdLuftAlphaA,
                                         &m_cwdLuftAlphaI, &m_cwdLuftZusatz, &m_cwdLuftPsiGlatt, &m_cwdLuftPsi,
                                         &m_cwdLuftCp, &m_cwdLuftRhoE, &m_cwdLuftWE, &m_cwdLuftRhoA, &m_cwdLuftWA};
    if (ar.IsStoring()) {
        ar << std::int32_t{m_nZustand} << std::int32_t{m_bReBegrenzt} << std::int32_t{m_nFlags};
        m_cwdDeltaTps.Serialize(ar);
        for (CWDouble* w : luft) w->Serialize(ar);
        return;
    }
    std::int32_t n = 0;
    ar >> n;
    m_nZustand = n;
    if (v > 1) { ar >> n; m_bReBegrenzt = n; }
    if (v > 76) { ar >> n; m_nFlags = n; }
    if (v > 52) m_cwdDeltaTps.Serialize(ar);
    if (v >= 79)
        for (CWDouble* w : luft) w->Serialize(ar);
}
