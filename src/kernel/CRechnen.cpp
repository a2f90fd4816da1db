#include "kernel/CRechnen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <typeinfo>
#include <vector>

#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/En13384.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"

namespace {

constexpr double kAlphaAGrenze_Wm2K = 8.0;   // above it the second coefficient takes 23
constexpr double kAlphaAFrei_Wm2K = 23.0;
constexpr double kKondensTemp_C = 80.0;      // no condensation pass from this inlet temperature on
constexpr double kVerdampfung_Jkg = 2.5e6;   // heat of condensation of water, J/kg
constexpr double kWasserbeladung = 496.0;    // R / 496 turns the vapour pressure ratio into the water loading

// The condensation pass hands its failures to the section as a code, never as NaN.
double KondensQuotient(double z, double n)
{
    const double q = z / n;
    if (n == 0.0 || !std::isfinite(q)) throw CCalcCode{CRechnen::kKondensUngueltig};
    return q;
}

double KondensEndlich(double x)
{
    if (!std::isfinite(x)) throw CCalcCode{CRechnen::kKondensUngueltig};
    return x;
}

}  // namespace

CRechnen::CRechnen(CGrunddaten* pGrunddaten) : CStoff(pGrunddaten) {}

CRechnen::CRechnen(const CRechnen& other) : CStoff(other) { CopyFrom(other); }

CRechnen& CRechnen::operator=(const CRechnen& other)
{
    if (this != &other) {
        CStoff::operator=(other);
        CopyFrom(other);
    }
    return *this;
}

void KopiereRechnenListe(std::vector<std::unique_ptr<CRechnen>>& ziel,
                         const std::vector<std::unique_ptr<CRechnen>>& quelle)
{
    if (&ziel == &quelle) return;
    if (ziel.size() > quelle.size()) ziel.resize(quelle.size());
    ziel.reserve(quelle.size());
    for (std::size_t i = 0; i < quelle.size(); ++i) {
        const CRechnen& q = *quelle[i];
        if (i >= ziel.size()) {
            ziel.push_back(std::make_unique<CRechnen>(q));
            continue;
        }
        std::unique_ptr<CRechnen>& p = ziel[i];
        if (!p || typeid(*p) != typeid(CRechnen)) {
            p = std::make_unique<CRechnen>(q);
            continue;
        }
        // The record is rebuilt as a copy in its own storage, which make_unique took from
        // operator new at CRechnen's size.
        CRechnen* const platz = p.release();
        std::destroy_at(platz);
        try {
            p.reset(std::construct_at(platz, q));
        } catch (...) {
            ::operator delete(platz);
            ziel.resize(i);  // no empty place left behind
            throw;
        }
    }
}

void CRechnen::CopyFrom(const CRechnen& o)
{
    for (auto [ziel, quelle] : {
             std::pair{&m_cwdK, &o.m_cwdK}, {&m_cwdKb, &o.m_cwdKb}, {&m_cwdAbkuehlzahl, &o.m_cwdAbkuehlzahl},
             {&m_cwdTm, &o.m_cwdTm}, {&m_cwdTo, &o.m_cwdTo}, {&m_cwdTe, &o.m_cwdTe}, {&m_cwdTiob, &o.m_cwdTiob},
             {&m_cwdPR, &o.m_cwdPR}, {&m_cwdPE, &o.m_cwdPE}, {&m_cwdPH, &o.m_cwdPH}, {&m_cwdPG, &o.m_cwdPG},
             {&m_cwdP3, &o.m_cwdP3}, {&m_cwdP4, &o.m_cwdP4}, {&m_cwdP5, &o.m_cwdP5}, {&m_cwdP6, &o.m_cwdP6},
             {&m_cwdToWand, &o.m_cwdToWand}, {&m_cwdTiobWand, &o.m_cwdTiobWand}, {&m_cwdZusatz3, &o.m_cwdZusatz3},
             {&m_cwdTiwE, &o.m_cwdTiwE}, {&m_cwdTiwA, &o.m_cwdTiwA}, {&m_cwdQe, &o.m_cwdQe},
             {&m_cwdQo, &o.m_cwdQo}, {&m_cwdQm, &o.m_cwdQm}, {&m_cwdZusatz4, &o.m_cwdZusatz4},
             {&m_cwdZusatz5, &o.m_cwdZusatz5}, {&m_cwdZusatz6, &o.m_cwdZusatz6}, {&m_cwdZusatz7, &o.m_cwdZusatz7},
             {&m_cwdZusatz8, &o.m_cwdZusatz8}, {&m_cwdZusatz9, &o.m_cwdZusatz9},
             {&m_cwdZusatz10, &o.m_cwdZusatz10}, {&m_cwdZusatz11, &o.m_cwdZusatz11}})
        ziel->Copy(*quelle);
    for (int i = 0; i < kSchichten; ++i) {
        m_acwdTSchichtM[i].Copy(o.m_acwdTSchichtM[i]);
        m_acwdTSchichtE[i].Copy(o.m_acwdTSchichtE[i]);
        m_acwdTSchichtA[i].Copy(o.m_acwdTSchichtA[i]);
    }
    for (auto [ziel, quelle] : {
             std::pair{&m_cwdRsK, &o.m_cwdRsK}, {&m_cwdRsAbkuehlzahl, &o.m_cwdRsAbkuehlzahl},
             {&m_cwdRsTm, &o.m_cwdRsTm}, {&m_cwdRsTo, &o.m_cwdRsTo}, {&m_cwdRsTe, &o.m_cwdRsTe},
             {&m_cwdRsZusatz1, &o.m_cwdRsZusatz1}, {&m_cwdTawE, &o.m_cwdTawE}, {&m_cwdRsZusatz2, &o.m_cwdRsZusatz2},
             {&m_cwdRsZusatz3, &o.m_cwdRsZusatz3}, {&m_cwdRsPH, &o.m_cwdRsPH}, {&m_cwdRsPG, &o.m_cwdRsPG},
             {&m_cwdRsZusatz4, &o.m_cwdRsZusatz4}, {&m_cwdRsZusatz5, &o.m_cwdRsZusatz5},
             {&m_cwdRsPR, &o.m_cwdRsPR}, {&m_cwdRsPE, &o.m_cwdRsPE}})
        ziel->m_dW = quelle->m_dW;
    m_dMassenstromStart = o.m_dMassenstromStart;
    m_dMassenstrom = o.m_dMassenstrom;
    m_dMassenstromVerbrennLuft = o.m_dMassenstromVerbrennLuft;
    m_dCO2 = o.m_dCO2;
    m_dTempWrz = o.m_dTempWrz;
    m_dWrzZusatz = o.m_dWrzZusatz;
    m_dAnschluss = o.m_dAnschluss;
    m_dCO2Start = o.m_dCO2Start;
    m_dTempWrzStart = o.m_dTempWrzStart;
    m_dWrzZusatz2 = o.m_dWrzZusatz2;
    m_bWrzAn = o.m_bWrzAn;
    m_dDruck1 = o.m_dDruck1;
    m_dDruck2 = o.m_dDruck2;
    m_dDruck3 = o.m_dDruck3;
    m_dAlphaK = o.m_dAlphaK;
    m_dMassenstromKond = o.m_dMassenstromKond;
    m_dCpF0 = o.m_dCpF0;
    m_dCpF1 = o.m_dCpF1;
    m_dCpF2 = o.m_dCpF2;
    m_dCpF3 = o.m_dCpF3;
    m_dGross = o.m_dGross;
    m_bMarke = o.m_bMarke;
    m_csVariante = o.m_csVariante;
}

// --- Heat transmission and temperatures ---------------------------------------------------------

void CRechnen::CalcWaermedurchgang(double rWand, double alphaA, double dh, double dha, double SH)
{
    Setze(m_cwdK, en13384::Waermedurchgang(m_cwdAlphaI.m_dW + m_dAlphaK, rWand, alphaA, dh, dha, SH), "k");
}

void CRechnen::CalcWaermedurchgangB(double rWand, double alphaA, double dh, double dha, double SH, double rWand2)
{
    const double alphaB = alphaA > kAlphaAGrenze_Wm2K ? kAlphaAFrei_Wm2K : alphaA;
    Setze(m_cwdKb, en13384::Waermedurchgang(m_cwdAlphaI.m_dW + m_dAlphaK, rWand + rWand2, alphaB, dh, dha, SH), "kb");
}

void CRechnen::CalcAbkuehlzahl(double U, double L, double m)
{
    Setze(m_cwdAbkuehlzahl, en13384::Abkuehlzahl(m_cwdK.m_dW, U, L, m, m_cwdCp.m_dW), "Abkuehlzahl");
}

void CRechnen::CalcMittlereTemp(double Tu, double Te)
{
    Setze(m_cwdTm, en13384::MittlereTemp(Tu, Te, m_cwdAbkuehlzahl.m_dW), "MittlereTemp");
}

void CRechnen::CalcAustrittsTemp(double Tu, double Te)
{
    Setze(m_cwdTo, en13384::AustrittsTemp(Tu, Te, m_cwdAbkuehlzahl.m_dW), "AustrittsTemp");
}

void CRechnen::CalcWandTemp(double U, double m, double L, double Tu, double Tu2, double Te)
{
    const double K = en13384::Abkuehlzahl(m_cwdK.m_dW, U, L, m, m_cwdCp.m_dW);
    const double T = en13384::AustrittsTemp(Tu, Te, K);
    Setze(m_cwdToWand, T, "WandTemp");
    Setze(m_cwdTiobWand, en13384::WandTemp(T, Tu2, m_cwdK.m_dW, m_cwdAlphaI.m_dW), "WandTemp");
}

void CRechnen::CalcKondensLaenge(double U, double Tu, double Tu2, double m, double L, bool bFrost)
{
    const double td = bFrost ? 0.0 : m_cwdTp.m_dW;
    const double k = m_cwdK.m_dW;
    const double g = fnQuotient(k, m_dAlphaK + m_cwdAlphaI.m_dW, "KondensLaenge");
    // the flue-gas temperature at which the inner wall reaches td
    const double TStern = fnQuotient(td - g * Tu2, 1.0 - g, "KondensLaenge");
    // Surroundings at the limit itself (wet operation at 0 °C): the gas only tends towards it, so the
    // wall stays above the limit along the whole length.
    if (TStern == Tu) {
        m_cwdLTrocken.m_dW = L;
        return;
    }
    const double x = fnQuotient(m_cwdTe.m_dW - Tu, TStern - Tu, "KondensLaenge");
    double LK = L;
    if (x > 0.0) LK = std::log(x) * fnQuotient(m_cwdCp.m_dW * m, U * k, "KondensLaenge");
    m_cwdLTrocken.m_dW = std::clamp(fnEndlich(LK, "KondensLaenge"), 0.0, L);
}

// --- Pressures ----------------------------------------------------------------------------------

void CRechnen::CalcReibungsdruck(double L, double dh, double sumZeta)
{
    Setze(m_cwdPR, en13384::Reibungsdruck(m_cwdPsi.m_dW, L, dh, sumZeta, m_cwdRho.m_dW, m_cwdW.m_dW), "Reibungsdruck");
}

void CRechnen::CalcGeschwDruck(double rho2, double w2)
{
    const double pg = rho2 == 0.0 ? 0.0 : en13384::Staudruck(rho2, w2) - en13384::Staudruck(m_cwdRho.m_dW, m_cwdW.m_dW);
    Setze(m_cwdPG, pg, "GeschwDruck");
}

void CRechnen::CalcGeschwDruckIntern()
{
    Setze(m_cwdPG, en13384::Staudruck(m_cwdRhoA.m_dW, m_cwdWA.m_dW) - en13384::Staudruck(m_cwdRhoE.m_dW, m_cwdWE.m_dW),
          "GeschwDruck");
}

void CRechnen::CalcAuftrieb(double H, double rhoL, double offset)
{
    Setze(m_cwdPH, en13384::Auftrieb(rhoL, m_cwdRho.m_dW, H) + offset, "Auftrieb");
}

void CRechnen::CalcDruckverlust()
{
    Setze(m_cwdPE,
          en13384::Druckverlust(Grunddaten().m_cwdSE.m_dW, m_cwdPR.m_dW, m_cwdPG.m_dW, m_cwdP3.m_dW, m_cwdP4.m_dW),
          "Druckverlust");
}

// --- Heat flows ---------------------------------------------------------------------------------

void CRechnen::CalcWaermestroeme(double m)
{
    const double cp = m_cwdCp.m_dW;
    CalcCp(m_cwdTe.m_dW, m_dCO2Start, m_dCpF0, m_dCpF1, m_dCpF2, m_dCpF3);
    Setze(m_cwdQe, fnKelvin(m_cwdTe.m_dW) * m * m_cwdCp.m_dW, "Waermestroeme");
    CalcCp(m_cwdTo.m_dW, m_dCO2Start, m_dCpF0, m_dCpF1, m_dCpF2, m_dCpF3);
    Setze(m_cwdQo, fnKelvin(m_cwdTo.m_dW) * m * m_cwdCp.m_dW, "Waermestroeme");
    m_cwdCp.m_dW = cp;
    Setze(m_cwdQm, fnKelvin(m_cwdTm.m_dW) * m * cp, "Waermestroeme");
}

// --- Condensation -------------------------------------------------------------------------------

void CRechnen::CalcKondensation(double L, double Tu, double mRun, double m, double Te, double rWand, double alphaA,
                                double dh, double dha, double U, double A, double SH)
{
    m_cwdLTrocken.m_dW = -1.0;
    if (Te >= kKondensTemp_C) return;
    try {
        Kondensationsschritte(L, Tu, mRun, m, Te, rWand, alphaA, dh, dha, U, A, SH);
    } catch (const CCalcExeption&) {
        throw CCalcCode{kKondensUngueltig};  // the section carries on without condensation heat
    }
}

void CRechnen::Kondensationsschritte(double L, double Tu, double mRun, double m, double Te, double rWand,
                                     double alphaA, double dh, double dha, double U, double A, double SH)
{
    const bool bVariante = brn::AppIni().GetInt("Kondensation", "Variante", 0) != 0;
    const double pL = Luftdruck();
    const double alphaI = m_cwdAlphaI.m_dW;
    const double cp = m_cwdCp.m_dW;
    const double R = m_cwdR.m_dW;

    // Steps of at most 5 cm; dz = L / 2^n, so exactly 2^n steps cover the section.
    double dz = L;
    int nSchritte = 1;
    while (dz > kKondensSchritt_m) {
        dz *= 0.5;
        nSchritte *= 2;
    }
    const double rAussen = rWand + KondensQuotient(dh, dha * alphaA);
    const double Ro = rAussen * SH;
    const double Cw = KondensQuotient(U * dz, rAussen);
    const double alphaIUdz = alphaI * U * dz;
    double alphaEff = alphaI;
    double k = 0.0;
    double sumK = 0.0;
    double T = Te;
    double TEnde = T;
    bool bFrostGefunden = false;

    for (int schritt = 0; schritt < nSchritte; ++schritt) {
        const double z = schritt * dz;
        TEnde = T - 0.4;
        const double TMitte = T - 0.2;
        const double mStart = mRun;
        const double c = en13384::Kondensatanteil(T, bVariante);
        double Tiw = TMitte - (TMitte - Tu) * KondensQuotient(k, alphaEff);
        double Tw2 = TEnde;
        double TChk = T;
        double W = 0.0, VStrich = 0.0;  // the previous pair (T_iw, T_chk) of the secant
        bool bPaar = false;
        int nDurchlauf = 0;
        // until T_chk meets T at 2 decimals, at most 10000 passes
        for (;;) {
            ++nDurchlauf;
            k = KondensQuotient(1.0, KondensQuotient(1.0, alphaEff) + Ro);
            const double Tw1 = T - (T - Tu) * KondensQuotient(k, alphaEff);
            Tw2 = TEnde - (TEnde - Tu) * KondensQuotient(k, alphaEff);
            const double ps1 = en13384::Saettigungsdruck(Tw1);
            const double ps2 = en13384::Saettigungsdruck(Tw2);
            const double dX = (KondensQuotient(ps1, pL - ps1) - KondensQuotient(ps2, pL - ps2)) * R / kWasserbeladung;
            const double QK = m * kVerdampfung_Jkg * dX * c;
            const double QW = (Tiw - Tu) * Cw - QK;
            const double Tg = Tiw + KondensQuotient(QW, alphaIUdz);
            m_dAlphaK = KondensQuotient(QK, (Tg - Tiw) * U * dz);
            alphaEff = m_dAlphaK + alphaI;
            mRun = mStart - dX * m;
            TEnde = KondensQuotient(cp * mStart * T - QW, cp * mRun);
            TChk = KondensEndlich(2.0 * Tg - TEnde);
            if (fnRunden(TChk, 100.0) == fnRunden(T, 100.0) || nDurchlauf >= kMaxKondensDurchlaeufe) break;

            // secant on T_chk(T_iw) = T
            double neu;
            if (!bPaar)
                neu = T > TChk ? Tiw + 0.2 : Tiw - 0.2;
            else if (TChk == VStrich)
                neu = Tiw - 0.1;  // a flat secant steps down like a runaway one
            else
                neu = W - (Tiw - W) * (VStrich - T) / (TChk - VStrich);
            if (!(neu <= en13384::kT0_K)) neu = Tiw - 0.1;
            const bool bNeustart = neu == Tiw || (bPaar && neu == W);
            W = Tiw;
            VStrich = TChk;
            bPaar = true;
            if (bNeustart) {
                alphaEff = alphaI;
                Tiw = Tw1;
                TEnde = T - 0.2;
                bPaar = false;
            } else {
                Tiw = neu;
            }
        }

        m_cwdK.m_dW = k;
        m_cwdAbkuehlzahl.m_dW = en13384::Abkuehlzahl(k, U, dz, m, cp);
        m_cwdTm.m_dW = en13384::MittlereTemp(Tu, TChk, m_cwdAbkuehlzahl.m_dW);
        m_cwdTo.m_dW = en13384::AustrittsTemp(Tu, TChk, m_cwdAbkuehlzahl.m_dW);
        if (Tw2 < 0.0 && !bFrostGefunden) {
            m_cwdLTrocken.m_dW = z;
            bFrostGefunden = true;
        }
        sumK += m_cwdAbkuehlzahl.m_dW;
        if (fnRunden(TChk, 100.0) != fnRunden(T, 100.0)) throw CCalcCode{kKondensKeineKonvergenz};
        T = TEnde;
    }

    m_dMassenstromKond = mRun;
    m_cwdTo.m_dW = TEnde;
    m_cwdAbkuehlzahl.m_dW = sumK;
    m_cwdTm.m_dW = en13384::MittlereTemp(Tu, Te, sumK);
    CalcDichte(m_cwdTm.m_dW);
    CalcGeschwindigkeit(m, A);
}

// --- Variant text -------------------------------------------------------------------------------

void CRechnen::GetVarianteText(int nFlags, bool bNebenluft)
{
    m_nFlags = nFlags;
    std::string s = " (";
    if (nFlags & BF_VOLLLAST)
        s += "VL/Einstellwert";
    else if (nFlags & BF_TEILLAST)
        s += "TL";
    else
        s += "Wrz. aus";
    if (m_nZustand == 2) s += ", mit Kondensation";
    if ((nFlags & BF_NEBENLUFT) && bNebenluft) s += ", NL aktiv";
    s += ")";
    m_csVariante = s;
}

// --- File part ----------------------------------------------------------------------------------

void CRechnen::Serialize(brn::CArchive& ar)
{
    const int v = ar.IsStoring() ? std::numeric_limits<int>::max() : ar.GetFileVersion();  // storing: the newest layout
    const bool laden = ar.IsLoading();
    const auto dbl = [&](double& d) { if (laden) ar >> d; else ar << d; };
    const auto i32 = [&](int& n) {
        if (laden) { std::int32_t x = 0; ar >> x; n = x; } else ar << std::int32_t{n};
    };

    for (CWDouble* w : {&m_cwdK, &m_cwdAbkuehlzahl, &m_cwdTm, &m_cwdTo, &m_cwdPR, &m_cwdPE, &m_cwdPH, &m_cwdPG})
        w->Serialize(ar);
    if (v >= 2) m_cwdTiob.Serialize(ar);
    if (laden) ar >> m_csVariante; else ar << m_csVariante;
    if (v >= 5) {
        m_cwdKb.Serialize(ar);
        dbl(m_dMassenstrom);
        dbl(m_dMassenstrom);  // a second slot with the same value; loading keeps the second
        for (double* d : {&m_dCO2, &m_dTempWrz, &m_dWrzZusatz, &m_dAnschluss}) dbl(*d);
        i32(m_bWrzAn);
        for (double* d : {&m_dDruck1, &m_dDruck2, &m_dDruck3}) dbl(*d);
        if (v >= 12)
            for (double* d : {&m_dMassenstromStart, &m_dCO2Start, &m_dTempWrzStart, &m_dWrzZusatz2}) dbl(*d);
        m_cwdP3.Serialize(ar);
        m_cwdP4.Serialize(ar);
        if (v >= 117) {
            m_cwdP5.Serialize(ar);
            m_cwdP6.Serialize(ar);
        }
        if (v >= 12) m_cwdTe.Serialize(ar);
    }
    if (v >= 34) {
        m_cwdTiwE.Serialize(ar);
        m_cwdTiwA.Serialize(ar);
        for (int i = 0; i < kSchichten; ++i) {
            m_acwdTSchichtM[i].Serialize(ar);
            m_acwdTSchichtE[i].Serialize(ar);
            m_acwdTSchichtA[i].Serialize(ar);
        }
    }
    if (v >= 53) {
        m_cwdToWand.Serialize(ar);
        m_cwdTiobWand.Serialize(ar);
    }
    if (v >= 61)
        for (double* d : {&m_dCpF0, &m_dCpF1, &m_dCpF2, &m_dCpF3}) dbl(*d);
    if (v >= 64) m_cwdZusatz3.Serialize(ar);
    if (v >= 79) {
        for (CWDouble* w : {&m_cwdRsK, &m_cwdRsAbkuehlzahl, &m_cwdRsTm, &m_cwdRsTo, &m_cwdRsTe, &m_cwdRsZusatz1,
                            &m_cwdTawE, &m_cwdRsZusatz2, &m_cwdRsZusatz3, &m_cwdRsPH, &m_cwdRsPG, &m_cwdRsZusatz4,
                            &m_cwdRsZusatz5, &m_cwdRsPR, &m_cwdRsPE})
            w->Serialize(ar);
        dbl(m_dMassenstromVerbrennLuft);
    }
    if (v >= 80) i32(m_bMarke);
    if (v >= 84)
        for (CWDouble* w : {&m_cwdQe, &m_cwdQo, &m_cwdQm}) w->Serialize(ar);
    if (v >= 115)
        for (CWDouble* w : {&m_cwdZusatz6, &m_cwdZusatz7, &m_cwdZusatz8, &m_cwdZusatz9, &m_cwdZusatz10, &m_cwdZusatz11,
                            &m_cwdZusatz4, &m_cwdZusatz5})
            w->Serialize(ar);
    CStoff::Serialize(ar);
}
