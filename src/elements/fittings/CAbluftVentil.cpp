#include "elements/fittings/CAbluftVentil.h"

#include <cmath>

#include "database/AbluftventilTab.h"
#include "document/CAufBauE.h"
#include "elements/fittings/AbluftKatalog.h"
#include "elements/fittings/Mischung.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CZeta.h"
#include "kernel/En13384.h"
#include "kernel/Kreiszahl.h"
#include "kernel/RechenFehler.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"

namespace {

using brn::kPi;
constexpr double kSekundenJeStunde = 3600.0;
constexpr double kAbzweigWinkel_Grad = 90.0; // the exhaust air enters at a right angle

// String ids.
constexpr unsigned short IDS_PROMPT_VORSCHLAG = 10523;
constexpr unsigned short IDS_PROMPT_TYP = 10529;
constexpr unsigned short IDS_PROMPT_ZETA = 85;
constexpr unsigned short IDS_BEREICH_VOLUMEN = 10501;
constexpr unsigned short IDS_BEREICH_TEMP = 10502;
constexpr unsigned short IDS_BEREICH_ZETA = 92;

// Keys and input kinds of the fields.
constexpr unsigned short kTastenWert = WT_VORSCHLAG | WT_HILFE;                 // 9
constexpr unsigned short kTastenTyp = WT_HILFE | WT_EINGABE | WT_AUSWAHL;      // 0x38

constexpr int kMaxSaetze = 0x8000;  // case indexes are shorts

// The proposals of INI section "ABLVTL", read each time they are asked for.
double Vol() { return brn::AppIni().GetDouble("ABLVTL", "Vol", 40.0); }  // m³/h
double TL() { return brn::AppIni().GetDouble("ABLVTL", "TL", 15.0); }    // °C

}  // namespace

CAbluftVentil::CAbluftVentil() { InitWerte(); }

void CAbluftVentil::InitWerte()
{
    cwdVolumen.Init(IDC_VOLUMEN, 0, IDS_PROMPT_VORSCHLAG, kTastenWert, EA_ZAHL_POSITIV, EH_M3_H, EH_M3_H, 0,
                    WS_VORSCHLAG, IDS_BEREICH_VOLUMEN, 1.0, 1000.0);
    cwdVolumen.m_dW = Vol();
    cwdTemp.Init(IDC_TEMP, 0, IDS_PROMPT_VORSCHLAG, kTastenWert, EA_ZAHL, EH_GRAD_C, EH_GRAD_C, IDC_TEMP_EINHEIT,
                 WS_VORSCHLAG, IDS_BEREICH_TEMP, -30.0, 30.0);
    cwdTemp.m_dW = TL();
    csTyp1.Init(IDC_TYP1, 0, IDS_PROMPT_TYP, kTastenTyp, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    csTyp2.Init(IDC_TYP2, 0, IDS_PROMPT_TYP, kTastenTyp, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    // The chosen valve type replaces the zeta limits.
    cwdZeta1.Init(IDC_ZETA1, 0, IDS_PROMPT_ZETA, kTastenWert, EA_ZAHL, 0, 0, 0, WS_VORSCHLAG, IDS_BEREICH_ZETA, 10.0,
                  1200.0);
    cwdZeta2.Init(IDC_ZETA2, 0, IDS_PROMPT_ZETA, kTastenWert, EA_ZAHL, 0, 0, 0, WS_VORSCHLAG, IDS_BEREICH_ZETA, 10.0,
                  1200.0);
}

void CAbluftVentil::Copy(const CAbluftVentil& other)
{
    if (this == &other) return;
    m_nStatus = other.m_nStatus;
    cwdVolumen = other.cwdVolumen;
    cwdTemp = other.cwdTemp;
    csTyp1 = other.csTyp1;
    csTyp2 = other.csTyp2;
    cwdZeta1 = other.cwdZeta1;
    cwdZeta2 = other.cwdZeta2;
    nAuswahl1 = other.nAuswahl1;
    nAuswahl2 = other.nAuswahl2;
    bZweitesVentil = other.bZweitesVentil;
    pAufbau = other.pAufbau;
    dDurchm1 = other.dDurchm1;
    dDurchm2 = other.dDurchm2;
}

bool CAbluftVentil::IsEqual(const CAbluftVentil& other) const
{
    return cwdVolumen.m_dW == other.cwdVolumen.m_dW && cwdTemp.m_dW == other.cwdTemp.m_dW &&
           cwdZeta1.m_dW == other.cwdZeta1.m_dW && cwdZeta2.m_dW == other.cwdZeta2.m_dW &&
           csTyp1.m_cs == other.csTyp1.m_cs && csTyp2.m_cs == other.csTyp2.m_cs &&
           bZweitesVentil == other.bZweitesVentil && nAuswahl2 == other.nAuswahl2 && nAuswahl1 == other.nAuswahl1;
}

void CAbluftVentil::LeereSaetze()
{
    aVentil1Druck.clear();
    aVentil1Temp.clear();
    aVentil2Druck.clear();
    aVentil2Temp.clear();
}

// ---- Project file ----

void CAbluftVentil::Serialize(brn::CArchive& ar)
{
    cwdVolumen.Serialize(ar);
    cwdTemp.Serialize(ar);
    csTyp1.Serialize(ar);
    csTyp2.Serialize(ar);
    cwdZeta1.Serialize(ar);
    cwdZeta2.Serialize(ar);

    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(aVentil1Druck.size());
        brn::SerializeInt(ar, nAuswahl1);
        brn::SerializeInt(ar, nAuswahl2);
        brn::SerializeInt(ar, bZweitesVentil);
        brn::SerializeInt(ar, nLetzterFall);
        brn::SerializeDouble(ar, dDurchm1);
        brn::SerializeDouble(ar, dDurchm2);
        for (std::size_t i = 0; i < aVentil1Druck.size(); ++i) {
            aVentil1Druck[i]->Serialize(ar);
            aVentil1Temp[i]->Serialize(ar);
            aVentil2Druck[i]->Serialize(ar);
            aVentil2Temp[i]->Serialize(ar);
        }
        brn::SerializeInt(ar, m_nStatus);
        return;
    }

    const std::size_t n = ar.ReadCount(kMaxSaetze);
    brn::SerializeInt(ar, nAuswahl1);
    brn::SerializeInt(ar, nAuswahl2);
    brn::SerializeInt(ar, bZweitesVentil);
    int letzter = -1;
    brn::SerializeInt(ar, letzter);
    // The last case must be one of the records, or a later calculation would write past them.
    if (letzter < -1 || letzter >= static_cast<int>(n))
        throw brn::CArchiveException(brn::CArchiveException::badCount,
                                     "Exhaust-air valves: last case " + std::to_string(letzter) + " outside " +
                                         std::to_string(n) + " records");
    nLetzterFall = letzter;
    brn::SerializeDouble(ar, dDurchm1);
    brn::SerializeDouble(ar, dDurchm2);
    LeereSaetze();
    for (std::size_t i = 0; i < n; ++i) {
        for (CNebWerteListe* a : {&aVentil1Druck, &aVentil1Temp, &aVentil2Druck, &aVentil2Temp}) {
            const int k = AppendNebWerte(*a);
            (*a)[static_cast<std::size_t>(k)]->Serialize(ar);
        }
    }
    if (ar.GetFileVersion() >= 59) brn::SerializeInt(ar, m_nStatus);
    SetzeAbluftGrenzen(*this, LeseAbluftventile());
}

// ---- Calculation ----

void CAbluftVentil::Berechnung_T(AbgasZustand& W, double A, int /*lastfall*/, short fall)
{
    if (fall == -1) {
        LeereSaetze();
        for (CNebWerteListe* a : {&aVentil1Druck, &aVentil1Temp, &aVentil2Druck, &aVentil2Temp}) AppendNebWerte(*a);
        nLetzterFall = 0;
    } else if (fall > nLetzterFall) {
        nLetzterFall = fall;
        const std::size_t k = static_cast<std::size_t>(fall);
        // A case index that jumps ahead gets empty records up to it.
        for (CNebWerteListe* a : {&aVentil1Druck, &aVentil1Temp, &aVentil2Druck, &aVentil2Temp}) {
            if (a->size() > k)
                (*a)[k] = std::make_unique<CNebWerte>();
            else
                while (a->size() <= k) AppendNebWerte(*a);
        }
    }
    if (nLetzterFall < 0) return;  // fall below -1: nothing to write into

    const std::size_t k = static_cast<std::size_t>(nLetzterFall);
    CNebWerte& r1 = W.bTempBed ? *aVentil1Temp.at(k) : *aVentil1Druck.at(k);
    Mischen(r1, W, dDurchm1, cwdZeta1, A);
    if (bZweitesVentil) {
        CNebWerte& r2 = W.bTempBed ? *aVentil2Temp.at(k) : *aVentil2Druck.at(k);
        Mischen(r2, W, dDurchm2, cwdZeta2, A);
    }
}

void CAbluftVentil::Mischen(CNebWerte& r, AbgasZustand& W, double d, const CWDouble& zeta, double A) const
{
    if (!pAufbau) {
        CCalcExeption e;
        e.csText = "CAbluftVentil";
        throw e;
    }
    const CGrunddaten& gd = pAufbau->Grunddaten;
    const double SE = gd.m_cwdSE.m_dW;
    const double RL = gd.m_cwdRL.m_dW;
    const double pL = gd.m_dLuftdruckAktuell;

    ZustandBlock& B = W.bTempBed ? W.MB : W.OB;
    const double m = W.dM;                    // flue-gas mass flow, kg/s
    const double V = cwdVolumen.m_dW;         // exhaust-air volume flow, m³/h
    const double tL = cwdTemp.m_dW;           // exhaust-air temperature, °C

    // Exhaust air: ρ_L = p_L / (R_L (t_L + 273.15)), ṁ_L = V ρ_L / 3600.
    // A valve whose type was never chosen has no opening: no trial temperature makes it calculable,
    // so the run ends with its message instead of failing every round and showing zeros.
    if (!(d > 0.0)) fnGrenzFehler("CAbluftVentil", d);
    const double rhoL = en13384::Dichte(pL, RL, tL);
    const double mL = V * rhoL / kSekundenJeStunde;
    r.dMNL = mL;
    // Velocity in the valve w_V = ṁ_L / (d² π/4) / ρ_L; valve loss ζ_V · ρ_L/2 · w_V² · S_E.
    const double wV = en13384::Geschwindigkeit(mL, d * d * kPi / 4.0, rhoL);
    r.dPEinstell = zeta.m_dW * 0.5 * rhoL * wV * wV * SE;

    // c_p of the air (no CO2), J/(kg K).
    const double cpL = en13384::Cp(tL, 0.0, 0.0, 0.0, 0.0, 0.0);
    r.dCpLuft = cpL;

    // Mixed temperature, water vapour and CO2 as for the secondary air.
    r.dTempMisch = mischung::Temperatur(cpL, mL, tL, m, B.dCpa, B.dTe);
    r.dH2OMisch = mischung::H2O(m, B.dR, B.dH2O, mL, RL, mischung::kH2OLuft_Prozent);
    r.dCO2Misch = mischung::CO2(m, B.dR, B.dH2O, B.dCO2, mL, RL, r.dH2OMisch);

    // Gas constant weighted by mass with 288 for the air, density and velocity of the mixture.
    r.dRMisch = fnQuotient(m * B.dR + mL * en13384::kRLuft_JkgK, m + mL, "CAbluftVentil R_M");
    r.dRhoMisch = en13384::Dichte(pL, r.dRMisch, r.dTempMisch);
    r.dWMisch = en13384::Geschwindigkeit(m + mL, A, r.dRhoMisch);

    // Junction through which the exhaust air enters, unrounded.
    CZeta tmp;
    r.dZetaNL = tmp.CalcZetaAbzweig(0, 1.0, 1.0, mL, mL + m, kAbzweigWinkel_Grad);
    double pJ = (r.dZetaNL + 1.0) * 0.5 * r.dRhoMisch * r.dWMisch * r.dWMisch;
    if (pJ > 0.0) pJ *= SE;
    r.dPNL = pJ;

    // cp coefficients of the mixture, x · ṁ CO2_0 / (f3 CO2_0 + 1) / N / CO2_M; the air brings no
    // CO2. CO2_0 / CO2_M is written as nennerCO2 / G, so that a gas without CO2 (heat generators
    // off) keeps finite coefficients. Without flue gas (G = 0) the mixture is air: CO2_M is 0 and
    // the coefficients no longer count.
    const double co2 = B.dCO2;
    const double f3 = B.dCp_f3;
    const double N = m / (f3 * co2 + 1.0) + mL;
    const double G = m * B.dR * (100.0 - B.dH2O);
    const double nennerCO2 = mL * RL * (100.0 - r.dH2OMisch) + G;
    const double faktor =
        G == 0.0 ? 0.0 : fnQuotient(m * (nennerCO2 / G) / (f3 * co2 + 1.0), N, "CAbluftVentil cp");
    B.dCp_f0 *= faktor;
    B.dCp_f1 *= faktor;
    B.dCp_f2 *= faktor;
    B.dCp_f3 *= faktor;

    // The state carries the mixture on.
    B.dTe = r.dTempMisch;
    B.dCpa = r.dCpLuft;
    B.dCO2 = r.dCO2Misch;
    B.dH2O = r.dH2OMisch;
    B.dR = r.dRMisch;
    W.dM = m + mL;
}

double CAbluftVentil::GetVentilDruck(int ventil) const
{
    if (aVentil1Druck.empty()) return 0.0;
    const CNebWerteListe& a = ventil == 0 ? aVentil1Druck : aVentil2Druck;
    if (a.empty() || !a.front()) return 0.0;
    return a.front()->dPNL + a.front()->dPEinstell;
}

// ---- CISCBase ----

void CAbluftVentil::SetVorschlag(CWerte* pWert)
{
    if (pWert == &cwdVolumen) {
        cwdVolumen.m_dW = Vol();
        cwdVolumen.m_nStatus = WS_VORSCHLAG;
    } else if (pWert == &cwdTemp) {
        cwdTemp.m_dW = TL();
        cwdTemp.m_nStatus = WS_VORSCHLAG;
    } else if (pWert == &cwdZeta1 || pWert == &cwdZeta2) {
        auto* z = static_cast<CWDouble*>(pWert);
        z->m_dW = z->m_dMin;
        z->m_nStatus = WS_VORSCHLAG;
    }
}

int CAbluftVentil::WertGeaendert(CWerte* pWert)
{
    if (pWert == &cwdVolumen || pWert == &cwdTemp || pWert == &cwdZeta1 || pWert == &cwdZeta2) {
        pWert->m_nStatus = WS_EINGABE;
        return 1;
    }
    return 0;
}

int CAbluftVentil::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string text;
    int nFehler = 0;
    auto pruefe = [&](CWerte& w) {
        int f = 0;
        text += w.CheckWert(pFehlerIds, &f);
        nFehler += f;
    };
    pruefe(cwdVolumen);
    pruefe(cwdTemp);
    pruefe(cwdZeta1);
    if (bZweitesVentil) pruefe(cwdZeta2);
    if (pstrFehler) *pstrFehler = text;
    m_nStatus = nFehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return nFehler;
}
