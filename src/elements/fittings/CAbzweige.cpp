#include "elements/fittings/CAbzweige.h"

#include <cstdint>

#include "kernel/CRechenLauf.h"
#include "kernel/RechenFehler.h"

namespace {

constexpr int kArtLuftAbgas = 3;        // GetArt of a concentric air-flue section
constexpr int kMaxRunden = 250;         // walks of the side branch per air-temperature iteration
constexpr double kLuftSchritt = 0.01;   // plain step of the air-temperature iteration, K
constexpr double kLuftToleranz = 0.1;   // tolerance on the air temperature, K
constexpr int kArtDurchgang = 1;        // nArt of the state handed to the continuation
constexpr int kArtZweig = 2;            // nArt of the state handed to the side branch

const ZustandBlock& Block(const AbgasZustand& s, int bTemp) { return bTemp ? s.MB : s.OB; }

// The mass flow that condenses, or the whole flow where the block holds none.
double Kondensatstrom(const ZustandBlock& b, double m)
{
    return b.dAbgasmassenstrom_Kondensation > 0.0 ? b.dAbgasmassenstrom_Kondensation : m;
}

}  // namespace

CAbzweige::CAbzweige()
{
    m_csName = "CAbzweige";
    zustand.csName = "CAbzweige";
}

bool CAbzweige::IstMehrfachbelegung() const
{
    CDocWertQuelle* doc = GetDokument();
    return doc && doc->GetWert(DwMehrfachbelegung).Int() != 0;
}

// ---- Mixing ----

double CAbzweige::MischeCpKoeff(double xA, double xB, double co2A, double co2B, double f3A, double f3B, double mA,
                                double mB, double co2Mix)
{
    const double nA = fnQuotient(mA, co2A * f3A + 1.0, "Abzweig cp");
    const double nB = fnQuotient(mB, co2B * f3B + 1.0, "Abzweig cp");
    const double x = fnQuotient(nA * xA * co2A + nB * xB * co2B, nA + nB, "Abzweig cp");
    return fnQuotient(x, co2Mix, "Abzweig cp");
}

void CAbzweige::MischeBlock(ZustandBlock* out, const ZustandBlock* A, const ZustandBlock* B, double mA, double mB)
{
    if (!out || !A || !B) return;
    const double te = fnQuotient(B->dTe * B->dCpa * mB + A->dTe * A->dCpa * mA, B->dCpa * mB + A->dCpa * mA,
                                 "Abzweig Temperatur");
    const double GA = A->dR * mA * (100.0 - A->dH2O);
    const double GB = B->dR * mB * (100.0 - B->dH2O);
    const double co2 = fnQuotient(A->dCO2 * GA + B->dCO2 * GB, GA + GB, "Abzweig CO2");
    const double h2o = fnQuotient(B->dH2O * mB * B->dR + A->dH2O * A->dR * mA, mB * B->dR + A->dR * mA, "Abzweig H2O");
    const double R = fnQuotient(A->dR * mA + B->dR * mB, mA + mB, "Abzweig R");

    double f[4] = {out->dCp_f0, out->dCp_f1, out->dCp_f2, out->dCp_f3};
    if (co2 != 0.0) {
        const double xa[4] = {A->dCp_f0, A->dCp_f1, A->dCp_f2, A->dCp_f3};
        const double xb[4] = {B->dCp_f0, B->dCp_f1, B->dCp_f2, B->dCp_f3};
        for (int k = 0; k < 4; ++k)
            f[k] = MischeCpKoeff(xa[k], xb[k], A->dCO2, B->dCO2, A->dCp_f3, B->dCp_f3, mA, mB, co2);
    }
    // Written last: out may be one of the blocks read.
    out->dTe = te;
    out->dCO2 = co2;
    out->dH2O = h2o;
    out->dR = R;
    out->dCp_f0 = f[0];
    out->dCp_f1 = f[1];
    out->dCp_f2 = f[2];
    out->dCp_f3 = f[3];
}

// ---- EN 13384-2 pass ----

std::optional<AbgasZustand> CAbzweige::IteriereLuftTemp(CRechenLauf& lauf, double tWeiter, int nStart, int bTemp,
                                                        int)
{
    std::optional<AbgasZustand> S;
    CDocWertQuelle* doc = GetDokument();
    if (!m_pZweig || !doc) return S;

    double t1 = 0.0, t2 = 0.0;
    m_pZweig->GetFallWerte(bTemp != 0, t1, t2);
    double x = t2 * 0.5;
    doc->GetWert(DwSetLuftTemp, bTemp ? 1 : 2, x);

    std::uint8_t bAbbruch = 0;
    double xAlt = 0.0, fAlt = 0.0, tol = kLuftToleranz;
    int n = 0;
    // until the iteration step reports the residual within 0.1 K, at most 250 walks
    for (int runde = 0; runde < kMaxRunden; ++runde) {
        const AbgasZustand* s = m_pZweig->TraversierenMF(lauf, nStart);
        if (!s) break;
        S = *s;
        const int sTemp = s->bTempBed;
        const double f = Block(*s, sTemp).dTempVerbrennLuft;
        const std::uint8_t bSekante = sTemp ? s->bLAS_ok_T : s->bLAS_ok_P;
        const bool weiter = CalcIteration(bAbbruch, f - tWeiter, x, xAlt, fAlt, bSekante, n, kLuftSchritt, tol, 1);
        doc->GetWert(DwSetLuftTemp, sTemp ? 1 : 2, x);
        if (!weiter || bAbbruch) break;
    }
    return S;
}

AbgasZustand* CAbzweige::Berechnung(CRechenLauf& lauf, const AbgasZustand* pZweigZ, int, int nFall,
                                    const AbgasZustand* pWeiter, int nStart)
{
    zustand = AbgasZustand{};
    if (!pZweigZ) {
        // A side branch that handed no state carries no flue gas.
        if (!pWeiter) return nullptr;
        zustand = *pWeiter;
        return &zustand;
    }
    zustand = *pZweigZ;
    zustand.csName = "CAbzweige";
    AbgasZustand S = *pZweigZ;

    if (!pWeiter || !IstMehrfachbelegung()) return &zustand;

    if (pZweigZ->dM == 0.0 || pWeiter->dM == 0.0) {
        if (pZweigZ->dM != 0.0) return &zustand;
        zustand = *pWeiter;
        return &zustand;
    }

    double c = 0.0;
    if (m_pVorgaenger) {
        if (m_pZweig && m_pZweig->GetArt() == kArtLuftAbgas) {
            const int bTemp = pZweigZ->bTempBed;
            c = Block(*pWeiter, bTemp).dTempVerbrennLuft;
            if (std::optional<AbgasZustand> s = IteriereLuftTemp(lauf, c, nStart, bTemp, nFall)) S = *s;
            if (lauf.IsAbbruch()) return nullptr;
        } else if (m_pZweig && m_pZweig->IstKlasse(ModulKlasse::Waerme)) {
            c = Block(*pWeiter, pWeiter->bTempBed).dTempVerbrennLuft;
        } else {
            c = Block(*pZweigZ, pZweigZ->bTempBed).dTempVerbrennLuft;
        }
    }

    zustand.dM = pZweigZ->dM + pWeiter->dM;
    if (zustand.dM == 0.0) return &zustand;

    zustand.bWrz_An = 1;
    zustand.MB.dTempVerbrennLuft = c;
    zustand.OB.dTempVerbrennLuft = c;
    zustand.dAbgasMassenstrom_VerbrennLuft =
        pZweigZ->dAbgasMassenstrom_VerbrennLuft + pWeiter->dAbgasMassenstrom_VerbrennLuft;
    zustand.MB.dAbgasmassenstrom_Kondensation =
        Kondensatstrom(pWeiter->MB, pWeiter->dM) + Kondensatstrom(pZweigZ->MB, pZweigZ->dM);
    zustand.OB.dAbgasmassenstrom_Kondensation =
        Kondensatstrom(pWeiter->OB, pWeiter->dM) + Kondensatstrom(pZweigZ->OB, pZweigZ->dM);
    // Only the block of the running condition mixes; the other keeps the side branch's values.
    if (zustand.bTempBed)
        MischeBlock(&zustand.MB, &pWeiter->MB, &S.MB, pWeiter->dM, S.dM);
    else
        MischeBlock(&zustand.OB, &pWeiter->OB, &S.OB, pWeiter->dM, S.dM);
    return &zustand;
}

AbgasZustand* CAbzweige::Druckbilanz(CRechenLauf&, const AbgasZustand* pIn, int, int, int)
{
    if (!pIn) return nullptr;
    zustand = *pIn;
    dPzZweig = pIn->dPz;
    zustand.dPze = 0.0;
    zustand.dFoerderDruck_notwendig_Zuluft_Vorg = 0.0;
    return &zustand;
}

AbgasZustand* CAbzweige::SammleErgebnisse(CRechenLauf& lauf, const AbgasZustand* pIn, int nArg)
{
    // The message pump of the pressure pass: a cancel stops here.
    if (!lauf.Poll()) return nullptr;

    const double dRho = pIn ? pIn->dRho : 0.0;
    const double dWm = pIn ? pIn->dWm : 0.0;
    AbgasZustand* R = Druckbilanz(lauf, pIn, lauf.m_nLastfallCode, lauf.m_nSchritt, nArg);
    if (!R) {
        AbgasZustand& sammel = lauf.SammelZustand();
        if (pIn) sammel = *pIn;
        return &sammel;
    }

    bool bZweig = false;
    double dPzeZweig = 0.0;
    if (m_pZweig) {
        m_pZweig->GetLuftAnschlussWerte(R->dM2, R->dA2, R->dAB_2, R->dMB_2, R->bTempBed != 0);
        R->nArt = kArtZweig;
        const AbgasZustand* Z = m_pZweig->SammleErgebnisse(lauf, R, nArg);
        if (!Z) Z = R;
        R->bEnde = R->bEnde && Z->bEnde;
        // Taken now: Z may be the run's shared record, which the continuation writes again.
        dPzeZweig = Z->dPze;
        bZweig = true;
    }
    R->dPz = dPzZweig;
    zustand.nArt = 0;

    if (m_pVorgaenger) {
        if (m_pZweig) m_pZweig->GetLuftAnschlussWerte(R->dM2, R->dA2, R->dAB_2, R->dMB_2, R->bTempBed != 0);
        R->dRho = dRho;
        R->dWm = dWm;
        R->nArt = kArtDurchgang;
        const AbgasZustand* Y = m_pVorgaenger->SammleErgebnisse(lauf, R, nArg);
        if (!Y) Y = R;
        R->bEnde = R->bEnde && Y->bEnde;
    }
    if (bZweig) R->dPze = dPzeZweig;
    return R;
}

// ---- Tags and connections ----

void CAbzweige::WriteTags(std::string& text, int nFlag)
{
    if (m_pZweig) m_pZweig->WriteTags(text, 0);
    const bool weiterVerb = m_pVorgaenger && m_pVorgaenger->IstKlasse(ModulKlasse::Verb);
    if (nFlag && IstMehrfachbelegung() && !weiterVerb) text += "</ABSCHNITT>";
    if (m_pVorgaenger) m_pVorgaenger->WriteTags(text, 0);
}

void CAbzweige::SammleAnschluss(double& dWert, int& nGruppe, int nFall)
{
    double wZ = dWert;
    int kZ = nGruppe;
    if (m_pZweig) m_pZweig->SammleAnschluss(wZ, kZ, nFall);
    dWert = wZ;
    nGruppe = kZ;
    if (!m_pVorgaenger || !m_pVorgaenger->IstKlasse(ModulKlasse::Verb)) return;
    double wW = 0.0;
    int kW = kZ;  // unchanged when the connecting piece answers nothing
    m_pVorgaenger->SammleAnschluss(wW, kW, nFall);
    if (kW != kZ) {
        dWert = wZ + wW;
        nGruppe = -1;
    }
}
