// The calculation pass of a flue section: both conditions of one load case, the mean-temperature
// iteration and the pressure balance.
#include <cmath>
#include <stdexcept>

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "kernel/CCalcCode.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"

namespace {

constexpr double kAlphaAInnen_Wm2K = 8.0;
constexpr double kAlphaAFrei_Wm2K = 23.0;
constexpr double kKlappeDicht = 1000.0;  // a closed damper with at least this zeta shuts the section
// The loop in fnRechnen counts from 0 and stops at this index, so at most 26 passes run in all.
constexpr int kMaxDurchlaeufe = 25;      // mean-temperature passes after the first
// The wall loop in fnRechnenWandTemp counts from 1, so here the limit is the total number of
// passes.
constexpr int kMaxWandDurchlaeufe = 25;
constexpr double kAnteileMax_Prozent = 100.0 + 1e-6;  // the three zone shares together; rounding aside

// Returns a reference into z, so a write through it changes the caller's state. True picks the
// block of the temperature condition, false that of the pressure condition.
ZustandBlock& Block(AbgasZustand& z, bool bTemp) { return bTemp ? z.MB : z.OB; }

}  // namespace

// One hook shared by all sections, built on the first call. It is empty until someone assigns it,
// which is why fnRechnen tests it before calling.
CRohr::KopfTempHook& CRohr::KopfTemp()
{
    static KopfTempHook hook;
    return hook;
}

// Calculates one load case and returns a pointer to m_Austritt, which the section owns and the
// next call overwrites. A caller that needs the result for longer must copy it. A case index of -1
// starts a new series of records and higher indices extend it. Single occupancy runs both
// conditions and the pressure balance in one call, multiple occupancy only the condition named by
// bTempBed.
AbgasZustand* CRohr::Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                                const AbgasZustand*, int nArg)
{
    if (!pIn) throw std::invalid_argument("CRohr::Berechnung: no state");
    // Cleared first, so that each early end below hands on a default state and nothing of the
    // previous case.
    m_Austritt = AbgasZustand();
    m_Austritt.csName = "CRohr";

    // With an air-transfer opening the section works on the opening's air state.
    AbgasZustand W = *pIn;
    if (m_pUeberStroem) {
        // If the opening returns no state, W stays the copy of the incoming one.
        if (const AbgasZustand* luft = m_pUeberStroem->Berechnung(lauf, pIn, nLastfall, nFall, nullptr, 0)) W = *luft;
    }
    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    // Exhaust-air valves (multiple occupancy, chimney sections only).
    if (m_pAufbau && bMF && !m_bVerb && m_pAufbau->AbgasAbluftAnlage.m_sW != 0 &&
        m_nBelegung <= m_pAufbau->GetBelegMax() && m_nBelegung >= 1 &&
        static_cast<std::size_t>(m_nBelegung - 1) < m_pAufbau->Abluft.size() &&
        m_pAufbau->Abluft[static_cast<std::size_t>(m_nBelegung - 1)].m_sW != 0)
        m_AbluftVentil.Berechnung_T(W, m_cwdA.m_dW, nLastfall, nFall);

    // Case records.
    CGrunddaten* gd = Grunddaten();
    // Starting a series throws away all earlier records of both conditions and leaves exactly one
    // fresh case with index 0.
    if (nFall == -1) {
        m_aRechnenDruck.clear();
        m_aRechnenTemp.clear();
        if (m_pVerbLuft) m_pVerbLuft->ResetErgebnisse();
        m_nFall = 0;
        AddRechnen(m_aRechnenDruck);
        AddRechnen(m_aRechnenTemp);
        m_aRechnenDruck.back()->m_pGrunddaten = gd;
        m_aRechnenTemp.back()->m_pGrunddaten = gd;
    } else if (nFall > m_nFall) {
        m_nFall = static_cast<short>(nFall);
        // Both lists grow in step, so that one index fits both. With one record present, case 3
        // appends until there are four. A repeat of the current case takes neither branch and
        // recalculates its existing records.
        while (static_cast<std::size_t>(m_nFall) >= m_aRechnenDruck.size()) {
            AddRechnen(m_aRechnenDruck);
            AddRechnen(m_aRechnenTemp);
            m_aRechnenDruck.back()->m_pGrunddaten = gd;
            m_aRechnenTemp.back()->m_pGrunddaten = gd;
        }
    }
    CRechnen* recT = Satz(true, m_nFall);
    CRechnen* recD = Satz(false, m_nFall);
    if (!recT || !recD) throw std::invalid_argument("CRohr::Berechnung: case index outside the records");

    const bool bFeucht = m_pAufbau && m_pAufbau->Feucht.m_sW != 0;
    // A connecting section gets 1 only for ART_LAS, a chimney section only with the Feucht
    // setting; everything else gets 2. Both records carry the same value.
    const double srad = m_bVerb ? (m_nArt == ART_LAS ? 1.0 : 2.0) : (bFeucht ? 1.0 : 2.0);
    Srad(*recT).m_dW = srad;
    Srad(*recD).m_dW = srad;

    // Early ends.
    const int klappe = m_Zeta.m_cwsKlappe.m_sW;
    // This ends the case before any record is calculated, so the next element receives a state
    // without mass flow. A damper with a smaller closed zeta goes on and is treated further down.
    if (klappe > 0 && m_Zeta.m_cwdKlappeZu.m_dW >= kKlappeDicht && W.bWrz_An == 0) return &m_Austritt;
    if (W.dM == 0.0) return &m_Austritt;
    if (W.bWrz_NV) {
        m_Austritt.bWrz_NV = 1;
        auto idx = static_cast<std::size_t>(m_nFall);
        // Blank records replace the two of this case, so no results of an earlier pass stay
        // readable. The old objects are destroyed here, so pointers to them must not be used any
        // more before returning.
        m_aRechnenTemp[idx] = std::make_unique<CRechnen>(gd);
        m_aRechnenDruck[idx] = std::make_unique<CRechnen>(gd);
        return &m_Austritt;
    }

    CalcUmgebungsTemp();
    // Shares above 100 % leave a negative share for the rest of the section, and an ambient
    // temperature at or below absolute zero has no density: no state to calculate.
    const double dAnteile = m_cwdAnteilFrei.m_dW + m_cwdAnteilKalt.m_dW + m_cwdAnteilWarm.m_dW;
    if (dAnteile > kAnteileMax_Prozent) fnGrenzFehler(GetFehlerKennung(), dAnteile);
    fnUeberNullpunkt(m_cwdTu.m_dW, [this] { return GetFehlerKennung(); });

    // Outer heat-transfer coefficient.
    double alphaA = kAlphaAInnen_Wm2K + 0.15 * m_cwdAnteilFrei.m_dW;
    // A shaft knows only the two end values. With a diameter of 0.2 a free length above 0.6
    // switches from 8 to 23.
    if (m_nArt == ART_SCHACHT)
        alphaA = m_cwdLaengeFrei.m_dW > 3.0 * m_cwdDh.m_dW ? kAlphaAFrei_Wm2K : kAlphaAInnen_Wm2K;
    else if (m_nArt == ART_SCHACHT_BELUEFTET || m_nArt == ART_LAS)
        alphaA = kAlphaAInnen_Wm2K;
    m_cwdAlphaA.m_dW = alphaA;
    // A starting value from the wall thickness held now: 0.2 inside with 0.05 of wall gives 0.3. A
    // layered wall replaces thickness and outer diameter during the iteration in fnRechnen.
    m_cwdDha.m_dW = m_cwdDh.m_dW + 2.0 * m_cwdWangendicke.m_dW;
    BerechneAussenUmfang();

    // Resistance sum with the transitions; the top chimney section adds the outlet's coefficient.
    double zeta = m_Zeta.CalcUebergaenge(m_cwdA.m_dW, W.dAn_1, m_cwdANachfolger.m_dW, 1.0, 1.0, false, bMF);
    if (!m_bVerb)
        if (const CWDouble* austritt = DokWert(DwKopfWertOben, m_nBelegung).Zeiger<CWDouble>()) zeta += austritt->m_dW;
    // Kept in the section because fnRechnen and Druckbilanz read it later; Druckbilanz therefore
    // depends on a preceding Berechnung.
    m_bWrzAn = W.bWrz_An;

    // Hands the incoming state on with this section's own areas but without mass flow, and notes
    // the zero flow for the case. The records are not calculated on this path.
    auto durchreichen = [&](bool bNvLoeschen) {
        m_Austritt = W;
        if (bNvLoeschen) m_Austritt.bWrz_NV = 0;
        m_Austritt.dAn_1 = m_cwdA.m_dW;
        m_Austritt.dA_rs_1 = GetWertB();
        m_Austritt.dM = 0.0;
        SetFallMassenstrom(nFall, 0.0);
        return &m_Austritt;
    };
    if (W.bWrz_An == 0 && nArg != 0) return durchreichen(true);

    // Damper.
    if (klappe == 1) {
        if (W.bWrz_An)
            zeta += m_Zeta.m_cwdKlappeAuf.m_dW;
        else if (W.bTempBed)
            return durchreichen(false);
    } else if (klappe >= 2) {
        zeta += W.bWrz_An ? m_Zeta.m_cwdKlappeAuf.m_dW : m_Zeta.m_cwdKlappeZu.m_dW;
    }
    m_cwdSummeZeta.m_dW = zeta;

    // Only the pressure condition uses this factor; the temperature condition is called with 1.0.
    // Without base data both run with 1.0.
    const double SH = gd ? gd->m_cwdSH.m_dW : 1.0;
    // The upstream length is summed once per run and reused for every case in it. It relies on the
    // chain of elements staying unchanged while the run number stays the same.
    if (m_nNusseltLauf != lauf.Nummer()) {
        m_dNusseltLaenge = NusseltLaenge();
        m_nNusseltLauf = lauf.Nummer();
    }
    const double lN = m_dNusseltLaenge;
    if (!bMF) {
        // The temperature condition must run first: the next two lines pass its gas constant and
        // its wet or dry state to the pressure condition, which does not determine them itself.
        // The &= keeps a failure that came from upstream, so a good result here cannot cover it.
        W.bLAS_ok_T &= static_cast<std::uint8_t>(fnRechnen(*recT, m_cwdTu.m_dW, 1.0, W, true, lN));
        W.OB.dR = recT->m_cwdR.m_dW;
        W.sKond = recT->m_nZustand;
        W.bLAS_ok_P &= static_cast<std::uint8_t>(fnRechnen(*recD, W.dAussenLuftTemp, SH, W, false, lN));
        // Both conditions write their wall resistance to the same member, the pressure condition
        // last. The value of the first temperature case is put back, so later readers do not
        // depend on that order.
        if (CRechnen* r0 = Satz(true, 0)) m_cwdWdw.m_dW = RWand(*r0).m_dW;
        W.dRho_a = recD->m_cwdRhoA.m_dW;
        // Druckbilanz treats a record without mass flow as nothing to balance, so the flows have
        // to be entered before it is called below.
        for (CRechnen* r : {recT, recD}) {
            r->m_dMassenstrom = W.dM;
            r->m_dMassenstromVerbrennLuft = W.dAbgasMassenstrom_VerbrennLuft;
        }
    } else if (!W.bTempBed) {
        W.bLAS_ok_P = static_cast<std::uint8_t>(fnRechnen(*recD, W.dAussenLuftTemp, SH, W, false, lN));
        recD->m_dMassenstrom = W.dM;
        recD->m_dMassenstromVerbrennLuft = W.dAbgasMassenstrom_VerbrennLuft;
    } else {
        W.bLAS_ok_T = static_cast<std::uint8_t>(fnRechnen(*recT, m_cwdTu.m_dW, 1.0, W, true, lN));
        recT->m_dMassenstrom = W.dM;
        recT->m_dMassenstromVerbrennLuft = W.dAbgasMassenstrom_VerbrennLuft;
        if (gd) W.dTempUmgebung = gd->GetMuendungsTemp(m_nArt, bFeucht, DokWert(DwSchornHoehe).Double());
    }

    if (m_bRingspaltOk) W.bLAS = 1;
    m_Austritt = W;
    m_Austritt.csName = "CRohr";
    // Druckbilanz refills m_Austritt from W, so W must be complete by now and the results below
    // can only be written afterwards; anything set earlier would be lost.
    if (!bMF) Druckbilanz(lauf, &W, nLastfall, nFall, 0);

    // Results for the next element.
    AbgasZustand& A = m_Austritt;
    A.csName = "CRohr";
    if (m_nArt == ART_LAS) {
        A.MB.dTempVerbrennLuft = recT->m_cwdRsTe.m_dW;
        A.OB.dTempVerbrennLuft = recD->m_cwdRsTe.m_dW;
    }
    A.MB.dSrad = Srad(*recT).m_dW;
    A.MB.dWaermUeberKoeffAbgasAbluft = recT->m_cwdLuftAlphaA.m_dW;
    A.MB.nHLuft = m_nArt;
    A.MB.dTe = recT->m_cwdTo.m_dW;
    A.OB.dTe = recD->m_cwdTo.m_dW;
    A.MB.dR = recT->m_cwdR.m_dW;
    A.OB.dR = recD->m_cwdR.m_dW;
    A.MB.dCpa = recT->m_cwdCp.m_dW;
    A.OB.dCpa = recD->m_cwdCp.m_dW;
    A.MB.dAbgasmassenstrom_Kondensation = recT->m_dMassenstromKond;
    A.OB.dAbgasmassenstrom_Kondensation = recD->m_dMassenstromKond;
    A.sKond = recT->m_nZustand;
    A.dAn_1 = m_cwdA.m_dW;
    A.dA_rs_1 = GetWertB();
    const bool bNebenluft = m_pAufbau && m_pAufbau->Nebenluft.m_sW != 0;
    recD->GetVarianteText(nLastfall, bNebenluft);
    recT->GetVarianteText(nLastfall, bNebenluft);
    return &m_Austritt;
}

// Calculates one condition into rec by iterating the mean gas temperature. Each pass takes the gas
// properties at the last mean value, derives heat transfer and cooling from them and so gets a new
// mean value. It also changes the section's wall resistance, wall thickness and outer diameter.
// False comes only from the ring-gap branch.
bool CRohr::fnRechnen(CRechnen& rec, double dTu, double dSH, AbgasZustand& z, bool bTemp,
                      double dNusseltLaenge)
{
    const ZustandBlock& b = Block(z, bTemp);
    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    const bool bFeucht = m_pAufbau && m_pAufbau->Feucht.m_sW != 0;
    const bool bGaskonstante = DokWert(DwGaskonstante).Int() != 0;
    const double Htot = DokWert(DwSchornHoehe).Double();
    const double L = m_cwdL.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    const double d = m_cwdDh.m_dW;
    const double A = m_cwdA.m_dW;
    const double U = m_cwdU.m_dW;
    const short brst = static_cast<short>(z.sBrst);

    rec.m_cwdSigmaH2O.m_dW = b.dH2O;
    rec.CalcTaupunkt();
    rec.CalcTaupunktSaeure(brst);
    const double Te = b.dTe;
    // The iteration starts from the inlet temperature as its first guess for the mean.
    rec.m_cwdTm.m_dW = Te;
    rec.m_cwdTe.m_dW = Te;
    rec.m_cwdR.m_dW = b.dR;
    rec.m_dCO2 = b.dCO2;
    rec.m_dCO2Start = b.dCO2;
    rec.m_dCpF0 = b.dCp_f0;
    rec.m_dCpF1 = b.dCp_f1;
    rec.m_dCpF2 = b.dCp_f2;
    rec.m_dCpF3 = b.dCp_f3;
    const double mc = b.dAbgasmassenstrom_Kondensation;
    // The gas constant for the inlet density is kept apart from the one in the record, because the
    // outlet density reads the record's value at the end.
    double Re_ = rec.m_cwdR.m_dW;
    rec.m_dAlphaK = 0.0;

    // The state the first pass compares with: none, so that the first pass always takes the gas
    // constant of this section's own state rather than the one that came from upstream.
    int zustandVorher = 0;
    // Here the state is settled at the inlet temperature in advance. The first pass tests the same
    // temperature, finds the same state and need not call CalcR again. The ring-gap branch skips
    // that loop, so it gets its state and gas constant from this block.
    if (!bGaskonstante && !bMF && bTemp) {
        rec.m_nZustand = fnNassTrocken(bFeucht, Te, rec.m_cwdTp.m_dW);
        rec.CalcR(brst, b.dCO2);
        Re_ = rec.m_cwdR.m_dW;
        zustandVorher = rec.m_nZustand;
    }

    const double m = z.dM + z.dmNL;
    const double lGesamt = dNusseltLaenge;
    double S = dSH;
    // Layers without a value describe no wall: the resistance the section holds stays, it is never
    // replaced by the 0 such layers would sum to.
    m_nWdwOk = m_Wdw.BeschreibtWand() ? 1 : 0;
    if (m_bRingspaltOk) {
        // A failure already noted for this condition ends the calculation before the segments are
        // run.
        if ((bTemp ? z.bLAS_ok_T : z.bLAS_ok_P) == 0) return false;
        if (!fnRechnenRSpalt_Temp(rec, dTu, 1.0, z, bTemp)) return false;
        // The segments left their own inlet in the record; the section's is the set-up's.
        rec.m_cwdTe.m_dW = Te;
        S = 1.0;
    } else {
        double Ttest = Te;
        for (int n = 0;; ++n) {
            const double TmVorher = rec.m_cwdTm.m_dW;
            if (!bMF) {
                if (bTemp) {
                    // Wet or dry is judged at the inlet temperature first and then at the inner
                    // wall temperature at the outlet from the previous pass. The gas constant is
                    // renewed only when the state changes.
                    const int zst = fnNassTrocken(bFeucht, Ttest, rec.m_cwdTp.m_dW);
                    rec.m_nZustand = zst;
                    if (zst != zustandVorher) rec.CalcR(brst, b.dCO2);
                    Re_ = rec.m_cwdR.m_dW;
                    zustandVorher = zst;
                } else if (bGaskonstante && bFeucht && z.sKond == 2) {
                    rec.CalcRKondens(L, brst, b.dCO2);
                    Re_ = rec.m_cwdR.m_dW;
                }
            }
            const double Tm = rec.m_cwdTm.m_dW;
            // The order of these calls matters: velocity needs the density, Reynolds needs
            // velocity and viscosity, and Nusselt and alpha build on Reynolds and Prandtl. Most
            // inputs travel through the record, so a step moved forward would silently use values
            // of the previous pass.
            rec.CalcDichte(Tm);
            rec.CalcGeschwindigkeit(m, A);
            rec.CalcEta(Tm);
            rec.CalcReynolds(d);
            rec.CalcCp(Tm, rec.m_dCO2, rec.m_dCpF0, rec.m_dCpF1, rec.m_dCpF2, rec.m_dCpF3);
            rec.CalcLambda(Tm);
            rec.CalcPrandtl();
            rec.CalcPsiRauhGlatt(d, m_cwdRauhigkeit.m_dW);
            rec.CalcNusselt(d, lGesamt);
            rec.CalcAlphaI(d, bMF);
            const double alphaI = rec.m_cwdAlphaI.m_dW;
            // The heat passing through the whole wall equals the heat the gas gives to its inner
            // surface. With Tm 150, ambient 0, k 2 and an inner coefficient of 10 the surface is
            // at 150 - 2 / 10 * 150 = 120. The k is still that of the previous pass, as it is
            // renewed only further down.
            const double Tw = Tm - rec.m_cwdK.m_dW / (alphaI + rec.m_dAlphaK) * (Tm - dTu);

            // A section in a shaft that is not rear-ventilated may have its wall fixed by rule.
            const bool bWandFest = !m_bVerb && SetWandNichtHinterlueftet();
            // The resistance of the layers is worked out with the temperatures of this pass and so
            // has to be renewed in each one. As soon as m_nWdwOk is no longer 1, later passes keep
            // the resistance the section holds.
            if (!bWandFest && m_cwsWandArt.m_sW == WANDART_SCHICHTEN && m_nWdwOk == 1) {
                m_nWdwOk = m_Wdw.CalcWaermedurchlass(d, d, m_cwsQForm.m_sW, Tm, rec.m_cwdK.m_dW, dTu, Tw, S, m_nArt,
                                                     rec.m_acwdTSchichtM);
                m_cwdWdw.m_dW = m_Wdw.m_cwdWdwGesamt.m_dW;
                m_cwdWangendicke.m_dW = m_Wdw.m_cwdDickeGesamt.m_dW;
                m_cwdDha.m_dW = d + 2.0 * m_cwdWangendicke.m_dW;
            }
            const double R = m_cwdWdw.m_dW;
            RWand(rec).m_dW = R;
            rec.CalcWaermedurchgang(R, m_cwdAlphaA.m_dW, d, m_cwdDha.m_dW, S);
            rec.CalcAbkuehlzahl(U, L, m);
            rec.CalcMittlereTemp(dTu, Te);
            rec.CalcAustrittsTemp(dTu, Te);

            // Condensation heat: a failed pass leaves the values from before it.
            rec.m_dAlphaK = 0.0;
            if (bFeucht && DokWert(DwKondensation).Int() != 0 && bTemp && rec.m_cwdTiob.m_dW < 0.0) {
                // The upstream condensation flow is used if there is one, otherwise the full mass
                // flow.
                KondensationsSchritt(rec, L, dTu, mc > 0.0 ? mc : m, m, Te, R, d, U, A, S);
            }

            // Chimney head cladding.
            m_dKopfWdw = 0.0;
            if (z.pSKopf && KopfTemp()) {
                // The hook gets one of the two end values only: a mixed coefficient such as 14
                // counts as 23.
                const double alphaKopf = m_cwdAlphaA.m_dW > kAlphaAInnen_Wm2K ? kAlphaAFrei_Wm2K : kAlphaAInnen_Wm2K;
                if (auto r = KopfTemp()(*z.pSKopf, d, m_cwdDha.m_dW, rec.m_cwdTo.m_dW, alphaKopf, R, alphaI))
                    SetKopfWdw(*r);
            }
            const double alphaAB = m_cwdLaengeFrei.m_dW == 0.0 ? kAlphaAInnen_Wm2K : kAlphaAFrei_Wm2K;
            rec.CalcWaermedurchgangB(R, alphaAB, d, m_cwdDha.m_dW, S, m_dKopfWdw);

            const double Tub = UmgebungsTempAustritt(dTu, bMF, bFeucht, Htot);
            CGrunddaten* gd = Grunddaten();
            const double To = rec.m_cwdTo.m_dW;
            // The same balance as for Tw, but at the outlet, with the outlet's k and the ambient
            // temperature there. The result decides about wet or dry in the next pass.
            rec.m_cwdTiob.m_dW = To - rec.m_cwdKb.m_dW / (alphaI + rec.m_dAlphaK) * (To - Tub);
            Ttest = rec.m_cwdTiob.m_dW;

            const int kopfDaemmung = DokWert(DwKopfDaemmung).Int();
            if (kopfDaemmung != 0 && !m_bVerb && bTemp && gd) {
                // The free length never counts here, and the cold length is left out too unless
                // the setting is 1. Of a length of 10 with 1 free and 2 cold, 9 remain with
                // setting 1 and 7 otherwise.
                double L1 = L - m_cwdLaengeFrei.m_dW;
                if (kopfDaemmung != 1) L1 -= m_cwdLaengeKalt.m_dW;
                // Rounded so that tiny remainders of the subtraction do not count as a length of
                // their own.
                const double rest = fnRunden(
                    m_cwdL.m_dW - m_cwdLaengeFrei.m_dW - m_cwdLaengeKalt.m_dW - m_cwdLaengeWarm.m_dW, 1000.0);
                const double Ta = gd->GetUmgebungsTemp(m_nArt, m_cwdLaengeFrei.m_dW, m_cwdLaengeKalt.m_dW,
                                                       m_cwdLaengeWarm.m_dW, rest, kopfDaemmung);
                rec.CalcWandTemp(U, m, L1, dTu, Ta, Te);
            }
            // Without usable layers the wall has only an outer surface, kept in element 0. It lies
            // below Tw by the drop across the resistance: with R 0.3, k 2 and a difference of 150
            // that is 120 - 90 = 30.
            if (m_cwsWandArt.m_sW != WANDART_SCHICHTEN || m_nWdwOk != 1)
                rec.m_acwdTSchichtM[0].m_dW = Tw - R * rec.m_cwdK.m_dW * (rec.m_cwdTm.m_dW - dTu);
            if (m_bWrzAn && rec.m_dAlphaK == 0.0)
                rec.CalcKondensLaenge(U, dTu, bTemp ? Tub : dTu, m, L, bFeucht);

            // The pass ends when the rounded mean temperature no longer changes. At the pass limit
            // the last values stand without an error being raised.
            if (fnRunden(TmVorher, 1000.0) == fnRunden(rec.m_cwdTm.m_dW, 1000.0) || n >= kMaxDurchlaeufe) break;
        }
    }

    // Closing values.
    const double pL = rec.Luftdruck();
    const double alphaI = rec.m_cwdAlphaI.m_dW;
    const double k = rec.m_cwdK.m_dW;
    const double R = m_cwdWdw.m_dW;
    const double To = rec.m_cwdTo.m_dW;
    // Density from the ideal gas law with the absolute temperature: 100000 / 300 / 400 K gives
    // about 0.83.
    rec.m_cwdRhoE.m_dW = pL / Re_ / fnKelvin(Te);
    // The inlet velocity refers to the cross-section of the element before. Without one it is set
    // to 0, which avoids a division by zero.
    rec.m_cwdWE.m_dW = z.dAn_1 > 0.0 ? m / z.dAn_1 / rec.m_cwdRhoE.m_dW : 0.0;
    rec.m_cwdTiwE.m_dW = Te - k / alphaI * (Te - dTu);
    // The same test chooses the form of the inlet and the outlet profile: all layers, or just the
    // outer surface in element 0.
    const bool bSchichten = m_cwsWandArt.m_sW == WANDART_SCHICHTEN && m_nWdwOk == 1;
    if (bSchichten) {
        m_Wdw.SchichtTemperaturen(d, d, m_cwsQForm.m_sW, Te, k, dTu, rec.m_cwdTiwE.m_dW, S, m_nArt,
                                  rec.m_acwdTSchichtE);
    } else {
        rec.m_acwdTSchichtE[0].m_dW = rec.m_cwdTiwE.m_dW - R * k * (Te - dTu);
    }
    rec.m_cwdRhoA.m_dW = pL / rec.m_cwdR.m_dW / fnKelvin(To);
    rec.m_cwdWA.m_dW = m / A / rec.m_cwdRhoA.m_dW;
    rec.CalcWaermestroeme(m);
    rec.m_cwdTiwA.m_dW = To - k / alphaI * (To - dTu);
    if (bSchichten) {
        m_Wdw.SchichtTemperaturen(d, d, m_cwsQForm.m_sW, To, k, dTu, rec.m_cwdTiwA.m_dW, S, m_nArt,
                                  rec.m_acwdTSchichtA);
    } else {
        rec.m_acwdTSchichtA[0].m_dW = rec.m_cwdTiwA.m_dW - R * k * (To - dTu);
    }
    // A NaN or infinity, for instance from a zero cross-section, is reported here before the next
    // element can take it over.
    for (double x : {rec.m_cwdRhoE.m_dW, rec.m_cwdWE.m_dW, rec.m_cwdRhoA.m_dW, rec.m_cwdWA.m_dW})
        if (!std::isfinite(x)) fnRechenFehler("CRohr::fnRechnen", x);
    for (double T : {Te, rec.m_cwdTm.m_dW, To, rec.m_cwdTiob.m_dW})
        fnUeberNullpunkt(T, [this] { return GetFehlerKennung(); });
    return true;
}

double CRohr::NusseltLaenge() const
{
    // The entrance effect of the Nusselt number refers to the length the gas has flowed since it
    // left the heat generator, not to this section or to a run of sections of one class.
    double L = 0.0;
    // The sum includes this section and runs upstream to the heat generator, which is not counted,
    // or to the end of the chain. Lengths of 3, 2 and 1.5 give 6.5. The chain must not lead back
    // to itself, or the loop would not end.
    for (const CModul* e = this; e && !e->IstKlasse(ModulKlasse::Waerme); e = e->GetStromauf())
        L += e->GetStroemungsLaenge();
    return L;
}

// Without base data the section's own ambient temperature serves. In single occupancy the mouth
// temperature applies to chimney sections that are topmost or partly in the open. In multiple
// occupancy the topmost position, a free length or a cold share is enough, and all others get a
// fixed 20.
double CRohr::UmgebungsTempAustritt(double dTu, bool bMF, bool bFeucht, double dHtot)
{
    CGrunddaten* gd = Grunddaten();
    if (!gd) return dTu;
    const bool bOben = IstObersterSchornAbschnitt();
    if (!bMF)
        return !m_bVerb && (bOben || m_cwdAnteilFrei.m_dW > 0.0) ? gd->GetMuendungsTemp(m_nArt, bFeucht, dHtot) : dTu;
    return bOben || m_cwdLaengeFrei.m_dW != 0.0 || m_cwdAnteilKalt.m_dW != 0.0
               ? gd->GetMuendungsTemp(m_nArt, bFeucht, dHtot)
               : 20.0;
}

// Recalculates heat transfer and wall for a given mean temperature. Unlike fnRechnen it iterates
// on the wall resistance, not on the gas temperature. The mass flow and the gas data come from the
// record, so the case must have been calculated before.
void CRohr::fnRechnenWandTemp(double dTm, bool bWandHalten, CRechnen& rec)
{
    const double Tu = m_cwdTu.m_dW;
    const double d = m_cwdDh.m_dW;
    const double m = rec.m_dMassenstrom;
    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    const double lNusselt = NusseltLaenge();
    rec.m_cwdTm.m_dW = dTm;
    m_nWdwOk = m_Wdw.BeschreibtWand() ? 1 : 0;
    for (int n = 1;; ++n) {
        const double rVorher = m_cwdWdw.m_dW;
        rec.CalcDichte(dTm);
        rec.CalcGeschwindigkeit(m, m_cwdA.m_dW);
        rec.CalcEta(dTm);
        rec.CalcReynolds(d);
        rec.CalcCp(dTm, rec.m_dCO2, rec.m_dCpF0, rec.m_dCpF1, rec.m_dCpF2, rec.m_dCpF3);
        rec.CalcLambda(dTm);
        rec.CalcPrandtl();
        rec.CalcPsiRauhGlatt(d, m_cwdRauhigkeit.m_dW);
        rec.CalcNusselt(d, lNusselt);
        rec.CalcAlphaI(d, bMF);
        rec.CalcWaermedurchgang(m_cwdWdw.m_dW, m_cwdAlphaA.m_dW, d, m_cwdDha.m_dW, 1.0);
        const double Tw =
            dTm - rec.m_cwdK.m_dW / (rec.m_cwdAlphaI.m_dW + rec.m_dAlphaK) * (dTm - Tu);
        rec.m_cwdTiwE.m_dW = Tw;  // the surface-temperature check reads it from the record
        // With bWandHalten the resistance is left alone, so the comparison below is met in the
        // first pass.
        if (m_cwsWandArt.m_sW == WANDART_SCHICHTEN && m_nWdwOk == 1 && !bWandHalten) {
            m_nWdwOk = m_Wdw.CalcWaermedurchlass(d, d, m_cwsQForm.m_sW, dTm, rec.m_cwdK.m_dW, Tu, Tw, 1.0, m_nArt);
            m_cwdWdw.m_dW = m_Wdw.m_cwdWdwGesamt.m_dW;
            m_cwdWangendicke.m_dW = m_Wdw.m_cwdDickeGesamt.m_dW;
            m_cwdDha.m_dW = d + 2.0 * m_cwdWangendicke.m_dW;
        }
        RWand(rec).m_dW = m_cwdWdw.m_dW;
        if (fnRunden(m_cwdWdw.m_dW, 1000.0) == fnRunden(rVorher, 1000.0) || n >= kMaxWandDurchlaeufe) break;
    }
}

// Works out the pressures of the calculated case and adds them to the running sums in m_Austritt.
// It returns null when there is nothing to balance; m_Austritt is then a plain copy of the input.
AbgasZustand* CRohr::Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall, int nArg)
{
    if (!pIn) throw std::invalid_argument("CRohr::Druckbilanz: no state");
    // Copied before m_Austritt is written, so pIn may point to m_Austritt itself.
    const AbgasZustand S = *pIn;
    m_Austritt = S;
    CRechnen* rec = Satz(S.bTempBed != 0, m_nFall);
    if (!rec) throw std::invalid_argument("CRohr::Druckbilanz: case index outside the records");

    const int klappe = m_Zeta.m_cwsKlappe.m_sW;
    if ((klappe > 0 && m_Zeta.m_cwdKlappeZu.m_dW >= kKlappeDicht && m_bWrzAn == 0) ||
        (klappe == 1 && m_bWrzAn == 0 && S.bTempBed) || (nArg != 0 && m_bWrzAn == 0) || S.bWrz_NV ||
        rec->m_dMassenstrom == 0.0)
        return nullptr;

    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    const double L = m_cwdL.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    const double H = m_cwdH.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    // Friction, velocity and junction pressures must be in the record before CalcDruckverlust,
    // which takes no arguments and works from what is stored there.
    rec->CalcReibungsdruck(L, m_cwdDh.m_dW, m_cwdSummeZeta.m_dW);
    if (bMF)
        rec->CalcGeschwDruck(S.dRho, S.dWm);
    else
        rec->CalcGeschwDruckIntern();

    // Junction pressures (kept in P3 passage, P4 branch; zetas in P5, P6).
    double zD = 0.0, pD = 0.0, zA = 0.0, pA = 0.0;
    // Type 1 is the straight passage and needs a flow in the other run, type 2 is the side branch.
    // The pressure is zeta * rho / 2 * w²: with 0.5, 0.8 and 5 that makes 5. Any other type leaves
    // all four values at 0.
    if (S.nArt == 1 && S.dM2 > 0.0) {
        zD = m_Zeta.CalcZetaDurchgang(-1, S.dA2, S.dA3, S.dM2, S.dM3, S.dGamma);
        pD = zD * S.dRho * 0.5 * S.dWm * S.dWm;
    } else if (S.nArt == 2) {
        if (S.zeta.nTyp == ZT_ABZWEIG) {
            zA = m_Zeta.CalcZetaAbzweig(-1, S.dA2, S.dA3, S.dM2, S.dM3, S.dGamma);
        } else if (S.zeta.nTyp != ZT_LEER) {
            // Any other side-branch resistance by its own kind, on a scratch list.
            CZeta zeile;
            zeile.m_aZeta[0] = S.zeta;
            zeile.CalcZeta(0);
            zA = zeile.m_aZeta[0].cwdZeta.m_dW;
        } else {
            zA = S.zeta.cwdZeta.m_dW;
        }
        pA = zA * S.dRho * 0.5 * S.dWm * S.dWm;
    }
    rec->m_cwdP3.m_dW = pD;
    rec->m_cwdP4.m_dW = pA;
    rec->m_cwdP5.m_dW = zD;
    rec->m_cwdP6.m_dW = zA;
    rec->CalcDruckverlust();

    double offset = 0.0;
    if (m_bVerb && DokWert(DwSaugerDrosselklappe).Int() != 0) offset = DokWert(DwSaugerZugverlust).Double();
    rec->CalcAuftrieb(H, S.dDichteAussenluft, offset);
    const double extra = m_Zeta.m_bSchallDruck ? m_Zeta.m_cwdSchallDruck.m_dW : 0.0;
    const double PR = rec->m_cwdPE.m_dW;
    const double PH = rec->m_cwdPH.m_dW;
    AbgasZustand& A = m_Austritt;

    // The pressure on the air side comes from the ring gap if there is one, otherwise from the
    // combustion-air line where the arrangement calls for it. In all other cases it stays 0.
    double x = 0.0;
    const bool bOhneAufsatz = !m_bAufsatz;
    if (m_bRingspaltOk) {
        x = fnRingspaltDruck(S, nLastfall, nFall, *rec);
        if (m_pVerbLuft) m_cwdSummeZetaSchacht.m_dW = m_pVerbLuft->SummeZeta.m_dW;
    } else if (m_pAufbau && m_pVerbLuft) {
        // A copy, so that the mass flow and temperature set for the air line do not reach the
        // outgoing state.
        AbgasZustand Z = S;
        if (m_bVerb && (m_pAufbau->IsAnordnung(0x1000) || m_pAufbau->IsAnordnung(0x3000))) {
            if (bMF) Z.dAbgasMassenstrom_VerbrennLuft = rec->m_dMassenstromVerbrennLuft;
            if (CGrunddaten* gd = Grunddaten()) Z.dAbgasTempMittel = gd->m_cwdTl.m_dW;
            x = fnZuluftDruck(Z, nLastfall, nFall);
        } else if (!m_bVerb && bOhneAufsatz &&
                   (m_pAufbau->IsAnordnung(0x2000) || m_pAufbau->IsAnordnung(0x3000) ||
                    (m_pAufbau->AbsVerb.m_sW == -1 && m_pAufbau->IsAnordnung(0x1000)))) {
            if (bMF) Z.dAbgasMassenstrom_VerbrennLuft = rec->m_dMassenstromVerbrennLuft;
            Z.dAbgasTempMittel = rec->m_cwdTm.m_dW;
            Z.dPH = PH;
            x = fnZuluftDruck(Z, nLastfall, nFall);
        }
    }
    RsZuluftDruck(*rec).m_dW = x;

    if (m_bVerb) {
        A.dFoerderDruck_notwendig_Zuluft += x;
        A.dFoerderDruck_notwendig_Zuluft_Vorg += x;
        // Behind a junction whose side branch is a connecting piece the section counts like the
        // chimney it joins.
        const bool bZweigVerb = m_pZweig && m_pZweig->IstKlasse(ModulKlasse::Abzweige) && m_pZweig->IsZweigVerb();
        if (bZweigVerb) {
            const bool bHose = m_pAufbau && m_pAufbau->Hosenstueck.m_sW == 2 && m_nBelegung == 1;
            (bHose ? A.dPze : A.dPz) += PH - PR - extra;
        } else {
            A.dPze += PR - PH + extra;
            A.dTov = rec->m_cwdTo.m_dW;
        }
    } else {
        // The two sums carry opposite signs. With PH 20, PR 12 and extra 3, dPze changes by -5 and
        // dPz by +5.
        const bool bHose = m_pAufbau && m_pAufbau->Hosenstueck.m_sW == 2 && m_nBelegung == 1 &&
                           m_pAufbau->HoseNachTeil1.m_sW == 0;
        if (bHose)
            A.dPze += PR - PH + extra;
        else
            A.dPz += PH - PR - extra;
        // These values are taken from the temperature record even when the balance runs for the
        // pressure condition.
        if (CRechnen* t = Satz(true, m_nFall)) {
            A.dAlpha_i = t->m_cwdAlphaI.m_dW + t->m_dAlphaK;
            A.dk = t->m_cwdK.m_dW;
            A.dTp = t->m_cwdTp.m_dW;
        }
        A.dWaermDurchWiderstand = m_cwdWdw.m_dW;
        A.dDurchmesser = m_cwdDh.m_dW;
        A.dAlpha_a = m_cwdAlphaA.m_dW;
        A.dRauhigkeit = m_cwdRauhigkeit.m_dW;
        A.dWangenDicke = m_cwdWangendicke.m_dW;
        A.dHges += H;
        A.dAbgasGeschw = rec->m_cwdW.m_dW;
        A.dAbgasGeschwAustr = rec->m_cwdWA.m_dW;
        A.dFoerderDruck_notwendig_Zuluft += x;
    }
    A.dFoerderDruck_notwendig += PR - PH + extra;
    // The following element calculates its junction pressures from this velocity and density, so
    // they replace the incoming values only after those have been used through S.
    A.dWm = rec->m_cwdW.m_dW;
    A.dRho = rec->m_cwdRho.m_dW;
    A.dWmB = rec->m_cwdLuftW.m_dW;
    A.dRhoB = rec->m_cwdLuftRho.m_dW;
    // Without a ring-gap calculation the air side comes from the combustion-air line's case.
    if (A.dWmB == 0.0 && A.dRhoB == 0.0 && m_pVerbLuft && nFall >= 0 &&
        static_cast<std::size_t>(nFall) < m_pVerbLuft->Faelle.size() && m_pVerbLuft->Faelle[nFall]) {
        A.dWmB = m_pVerbLuft->Faelle[nFall]->dW;
        A.dRhoB = m_pVerbLuft->Faelle[nFall]->dRho;
    }
    A.dTB_a = rec->m_cwdRsTo.m_dW;
    rec->m_dDruck1 = A.dPz;

    // A section that enters a junction leaves its flow, area, angle and first resistance row for
    // the junction pressures. Any other section clears the numbers, so that values from further
    // upstream are not taken for its own.
    if (m_bEintritt) {
        A.dM3 = rec->m_dMassenstrom;
        A.dA3 = m_cwdA.m_dW;
        A.dGamma = m_cwdEintrittWinkel.m_dW;
        A.zeta = m_Zeta.m_aZeta[0];
        A.dAB_3 = m_pVerbLuft ? m_pVerbLuft->Flaeche.m_dW : 0.0;
        A.dMB_3 = m_pVerbLuft ? rec->m_dMassenstromVerbrennLuft : 0.0;
    } else {
        A.dM3 = A.dA3 = A.dGamma = A.dAB_3 = A.dMB_3 = 0.0;
    }
    // The opening balances its flow against this section's pressures; the pass ends only when it is met.
    if (m_pUeberStroem) {
        // The opening gets a copy, which stays fixed while m_Austritt is updated. The &= can only
        // withdraw bEnde, never set it.
        const AbgasZustand aus = m_Austritt;
        if (const AbgasZustand* u = m_pUeberStroem->Druckbilanz(lauf, &aus, nLastfall, nFall, nArg))
            m_Austritt.bEnde &= u->bEnde;
    }
    return &m_Austritt;
}

// Takes the branch resistance back out of the pressure record and reports it in pZeta. PR loses
// the plain pressure and PE the same amount times SE, the reverse of AddWiderstandsdruck. Without
// a branch both stay as they are. A second call would subtract again.
void CRohr::SubtractZetaDruck(int nFall, double* pZeta)
{
    CRechnen* r = Satz(false, nFall);
    if (!r) throw std::invalid_argument("CRohr::SubtractZetaDruck: case index");
    *pZeta = 0.0;
    double zeta = 0.0;
    if (m_Zeta.GetZetaAbzweig(&zeta)) *pZeta = r->m_cwdRho.m_dW * zeta * 0.5 * r->m_cwdW.m_dW * r->m_cwdW.m_dW;
    r->m_cwdPE.m_dW -= r->Grunddaten().m_cwdSE.m_dW * *pZeta;
    r->m_cwdPR.m_dW -= *pZeta;
}

// Moves the additional pressure out of the record and renews the loss without it, so pRest holds
// the balance that remains. Without a record pRest is not written, so the caller has to preset it.
void CRohr::TakeZusatzDruck(int nFall, double* pG, double* pFaktor, double* pRest)
{
    *pG = 0.0;
    *pFaktor = 0.0;
    CRechnen* r = Satz(false, nFall);
    if (!r) return;
    *pG = r->m_cwdPG.m_dW;
    r->m_cwdPG.m_dW = 0.0;
    *pFaktor = *pG < 0.0 ? 1.0 : r->Grunddaten().m_cwdSE.m_dW;
    r->CalcDruckverlust();
    *pRest = r->m_cwdPE.m_dW - r->m_cwdPH.m_dW;
}

// Raises PE directly by the weighted amount, since CalcDruckverlust is not run again; both fields
// must change together to stay consistent.
void CRohr::AddWiderstandsdruck(int nFall, double p)
{
    CRechnen* r = Satz(false, nFall);
    if (!r) throw std::invalid_argument("CRohr::AddWiderstandsdruck: case index");
    r->m_cwdPR.m_dW += p;
    r->m_cwdPE.m_dW += r->Grunddaten().m_cwdSE.m_dW * p;
}

// SE weights only a positive pressure: with SE 1.5, +4 raises PE by 6 while -4 lowers it by 4. A
// missing record is passed over here, whereas AddWiderstandsdruck throws.
void CRohr::AddZusatzDruck(int nFall, double p)
{
    CRechnen* r = Satz(false, nFall);
    if (!r) return;
    r->m_cwdPG.m_dW += p;
    r->m_cwdPE.m_dW += (p > 0.0 ? r->Grunddaten().m_cwdSE.m_dW : 1.0) * p;
}

// The head resistance is dropped when part of the section lies outside the listed zones and
// further occupancies follow above. With length 3 and zones of 2.5, occupancy 1 of 2 gets 0 and
// occupancy 2 of 2 keeps R. Without m_pAufbau the count is 0, so occupancies from 1 up keep R.
void CRohr::SetKopfWdw(double R)
{
    const double zonen = m_cwdLaengeFrei.m_dW + m_cwdLaengeKalt.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    const int belegungen = m_pAufbau ? m_pAufbau->Belegungen.m_sW : 0;
    m_dKopfWdw = (m_cwdL.m_dW > zonen && m_nBelegung < belegungen) ? 0.0 : R;
}

// Tries the condensation calculation and puts the dry values back if it ends with a CCalcCode.
// Other exceptions pass through to the caller.
void CRohr::KondensationsSchritt(CRechnen& rec, double L, double dTu, double mc, double m, double Te, double R,
                                 double d, double U, double A, double S)
{
    // The order here must match the indices in the handler. Only these six values and m_dAlphaK
    // are restored, so a further result that has to survive a failed step must be added in both
    // places.
    const double s[6] = {rec.m_cwdTm.m_dW, rec.m_cwdTo.m_dW, rec.m_cwdAbkuehlzahl.m_dW,
                         rec.m_cwdK.m_dW,  rec.m_cwdRho.m_dW, rec.m_cwdW.m_dW};
    try {
        rec.CalcKondensation(L, dTu, mc, m, Te, R, m_cwdAlphaA.m_dW, d, m_cwdDha.m_dW, U, A, S);
    } catch (const CCalcCode&) {
        // A step that does not settle leaves the dry values.
        rec.m_dAlphaK = 0.0;
        rec.m_cwdTm.m_dW = s[0];
        rec.m_cwdTo.m_dW = s[1];
        rec.m_cwdAbkuehlzahl.m_dW = s[2];
        rec.m_cwdK.m_dW = s[3];
        rec.m_cwdRho.m_dW = s[4];
        rec.m_cwdW.m_dW = s[5];
    }
}
