// The ring gap of an air-flue section: combustion air flowing down between inner pipe and shaft,
// in segments, by the detailed or the simple method; and the supply-air pressure of the gap.
#include <algorithm>
#include <cmath>

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "kernel/CCalcCode.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"
#include "platform/ProgramState.h"

namespace {

// Marches along the section from the end where the gas temperature and the air temperature are
// both known, and finds both at the far end of each segment, which then start the next one. One
// more pass over the full length takes the transmission coefficients at the averaged temperatures,
// without iterating. The detailed and the simple method share one pass routine, which keeps flow
// values in the CRechnen record and wall values in the section itself. The pressure calculation
// reads densities, speeds and friction from that record, so the temperature calculation must have
// run on it first. An iteration that finds no solution ends in an exception, not in a false
// return.
constexpr double kWMinLuft_ms = 0.5;
constexpr double kReMinSpalt = 320.0;
constexpr int kMaxDetail = 150;
constexpr int kMaxEinfach = 50;
constexpr double kSEMaxSpalt = 1.2;
constexpr int kCodeNichtEndlich = 1;
constexpr double kFormFaktorEckig = 1.1;  // a shaft that is not round

// Celsius to Kelvin, needed wherever the gas law, a fourth power or a test against absolute zero
// is applied.
double K(double t) { return t + 273.15; }

}  // namespace

namespace {
// Air properties of the gap at the record's mean air temperature.
void Luftwerte(CRohr& r, CRechnen& rec, double mLuft, bool bEinfach)
{
    CVerbLuft& v = *r.m_pVerbLuft;
    const double t = rec.m_cwdRsTm.m_dW;
    const double pL = rec.Luftdruck();
    const double RL = rec.GaskonstanteLuft();
    const double dh = v.Durchmesser.m_dW;
    rec.m_cwdLuftRho.m_dW = pL / RL / K(t);
    rec.m_cwdLuftW.m_dW = mLuft / v.Flaeche.m_dW / rec.m_cwdLuftRho.m_dW;
    rec.m_cwdLuftLambda.m_dW = 0.0242 + 6.7e-06 * t;
    rec.m_cwdLuftEta.m_dW = 1.5e-05 + 4.7e-08 * t - 2e-11 * t * t;
    rec.m_cwdLuftCp.m_dW = 1011.0 + 0.05 * t + 0.0003 * t * t;
    rec.m_cwdLuftPr.m_dW = rec.m_cwdLuftCp.m_dW * rec.m_cwdLuftEta.m_dW / rec.m_cwdLuftLambda.m_dW;
    // The raised speed goes into the Reynolds number only; the stored speed stays the true one,
    // because the pressure calculation builds its dynamic pressure from it.
    const double w = (bEinfach || rec.m_bDinKorrektur) ? std::max(rec.m_cwdLuftW.m_dW, kWMinLuft_ms)
                                                       : rec.m_cwdLuftW.m_dW;
    double Re = dh * w * rec.m_cwdLuftRho.m_dW / rec.m_cwdLuftEta.m_dW;
    if (rec.m_bDinKorrektur && Re < 2300.0) Re = 2300.0;
    rec.m_cwdLuftPsi.m_dW = v.CalcPsi(Re, v.Rauhigkeit.m_dW, dh);
    rec.m_cwdLuftPsiGlatt.m_dW = v.CalcPsi(Re, 0.0, dh);
    // The bracket Re^0.8 - 100 below reaches zero at Re = 316 and would turn the heat transfer
    // negative under that. The simple method therefore goes to 2300, where the bracket is about
    // 389. The friction factors above are already taken and keep the lower Re.
    if (bEinfach && Re < kReMinSpalt) Re = 2300.0;
    rec.m_cwdLuftRe.m_dW = Re;
    const double Nu = (1.0 + std::pow(dh / v.Laenge.m_dW, 0.67)) * 0.0214 *
                      std::pow(rec.m_cwdLuftPsi.m_dW / rec.m_cwdLuftPsiGlatt.m_dW, 0.67) *
                      (std::pow(Re, 0.8) - 100.0) * std::pow(rec.m_cwdLuftPr.m_dW, 0.4);
    rec.m_cwdLuftNu.m_dW = Nu;
    // The gap lies between the inner pipe's outer surface and the shaft, not the section's outer
    // dimension, which for an air-flue section reaches over the shaft wall.
    double da = 0.0, Ua = 0.0;
    r.RingspaltInnenKontur(da, Ua);
    rec.m_cwdLuftNuA.m_dW = 0.86 * std::pow(dh / da, 0.16) * Nu;
    rec.m_cwdLuftAlphaA.m_dW = rec.m_cwdLuftLambda.m_dW * rec.m_cwdLuftNuA.m_dW / dh;
    rec.m_cwdLuftNuI.m_dW = (1.0 - 0.14 * std::pow(da / r.m_cwdDhSchacht.m_dW, 0.6)) * Nu;
    rec.m_cwdLuftAlphaI.m_dW = rec.m_cwdLuftLambda.m_dW * rec.m_cwdLuftNuI.m_dW / dh;
    // A zero diameter or length shows up here as an infinity or NaN, before the coefficients enter
    // the wall calculation.
    for (double x : {rec.m_cwdLuftAlphaA.m_dW, rec.m_cwdLuftAlphaI.m_dW})
        if (!std::isfinite(x)) fnRechenFehler("CRohr::Ringspalt", x);
}

// Flag 3 tells the two causes apart: 1 when the iteration limit was reached, 0 when a temperature
// left its range. The text names the section, ending for example in "(1.3)" for m_nBelegung 1 and
// m_nPosition 3.
CCalcExeption Fehler(CRohr& r, double x, bool bUeberlauf)
{
    CCalcExeption e;
    e.dWert1 = x;
    e.bFlag3 = bUeberlauf ? 1 : 0;
    e.csText = std::string(r.GetKlassenName()) + "(" + std::to_string(r.m_nBelegung) + "." +
               std::to_string(r.m_nPosition) + ")";
    return e;
}
}  // namespace

// Returns false without air data and true, with the record untouched, when no flue gas flows.
// Otherwise the record afterwards holds the averaged temperatures, the coefficients for the whole
// length and the air's density and speed at both ends.
bool CRohr::fnRechnenRSpalt_Temp(CRechnen& rec, double dTu, double dS, const AbgasZustand& z, bool bTemp)
{
    if (!m_pVerbLuft) return false;
    const double L = m_cwdL.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    if (z.dM == 0.0) return true;
    // The air's heat capacity divides the gap's cooling number; without air there is nothing to solve.
    if (!(z.dAbgasMassenstrom_VerbrennLuft > 0.0))
        fnRechenFehler("CRohr::Ringspalt Verbrennungsluft", z.dAbgasMassenstrom_VerbrennLuft);
    // The document answers the step length with a pointer to its member.
    const double* pMax = DokWert(DwMaxDistance).Zeiger<double>();
    const double dlMax = pMax ? *pMax : 0.0;
    rec.m_bDinKorrektur = DokWert(DwDinKorrektur).Int() != 0;
    double dl = L;
    // Halving keeps the segments equal and lets them fill the length exactly: 10 m with a limit of
    // 3 m gives 5, then 2.5, so four segments. A null pointer or a limit of zero leaves one
    // segment.
    if (dlMax > 0.0)
        while (dl > dlMax) dl *= 0.5;

    const bool bDetail = brn::ProgramState().m_nRSVariante != 0;
    const ZustandBlock& b = bTemp ? z.MB : z.OB;
    AbgasZustand W = z;
    double Te = b.dTe, ToB = b.dTempVerbrennLuft;
    rec.m_cwdRsTm.m_dW = ToB;
    rec.m_cwdTm.m_dW = rec.m_cwdTo.m_dW = rec.m_cwdTe.m_dW = Te;
    double sumTm = 0.0, sumTmB = 0.0;
    int n = 0;
    // The small tolerance stops rounding in x from adding a segment beyond the end.
    for (double x = 0.0; x < L - 1e-9; x += dl) {
        ++n;
        const bool ok = bDetail ? fnRechnenRSpalt_Temp_Detail(rec, dl, dTu, Te, ToB, dS, W, bTemp, true, n)
                                : fnRechnenRSpalt_Temp_Einfach(rec, dl, dTu, Te, ToB, dS, W, bTemp, true);
        if (!ok) return false;
        sumTm += rec.m_cwdTm.m_dW;
        sumTmB += rec.m_cwdRsTm.m_dW;
        // Gas and air run in opposite directions, so the gas outlet and the air inlet of this
        // segment lie at the same place and are the known pair for the next.
        Te = rec.m_cwdTo.m_dW;
        ToB = rec.m_cwdRsTe.m_dW;
    }
    m_nRingspaltSegmente = n;
    // The plain mean is enough because all segments are equally long. It must be set before the
    // closing pass, which takes its properties at these two temperatures.
    rec.m_cwdTm.m_dW = sumTm / n;
    rec.m_cwdRsTm.m_dW = sumTmB / n;
    const bool bWrzVor = m_pZweig && m_pZweig->GetKlasse() == ModulKlasse::Waerme;
    // The march has overwritten this with the last segment's value, so the air temperature at the
    // start of the section is restored. With the generator off and a heat module next in m_pZweig,
    // the gas inlet temperature takes its place.
    rec.m_cwdRsTo.m_dW = (z.bWrz_An == 0 && bWrzVor) ? b.dTe : b.dTempVerbrennLuft;
    const bool ok = bDetail ? fnRechnenRSpalt_Temp_Detail(rec, L, dTu, Te, ToB, dS, z, bTemp, false, -1)
                            : fnRechnenRSpalt_Temp_Einfach(rec, L, dTu, Te, ToB, dS, z, bTemp, false);
    const double pL = rec.Luftdruck(), RL = rec.GaskonstanteLuft();
    const double mLuft = z.dAbgasMassenstrom_VerbrennLuft;
    const double Ars = m_pVerbLuft->Flaeche.m_dW;
    // m_cwdRsTe still comes from the last segment, since the closing pass does not write it. These
    // end values feed the change of dynamic pressure in fnRingspaltDruck.
    rec.m_cwdLuftRhoE.m_dW = pL / RL / K(rec.m_cwdRsTe.m_dW);
    rec.m_cwdLuftWE.m_dW = mLuft / Ars / rec.m_cwdLuftRhoE.m_dW;
    rec.m_cwdLuftRhoA.m_dW = pL / RL / K(rec.m_cwdRsTo.m_dW);
    rec.m_cwdLuftWA.m_dW = mLuft / Ars / rec.m_cwdLuftRhoA.m_dW;
    rec.m_dMassenstromVerbrennLuft = mLuft;
    if (CDocWertQuelle* doc = GetDokument()) doc->GetWert(DwSetLuftTemp, bTemp ? 1 : 2, rec.m_cwdRsTe.m_dW);
    return ok;
}

// The flue-gas side of one pass: properties, wall, transmission coefficients.
bool CRohr::fnRechnenRSpalt_Temp_Detail(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                                        const AbgasZustand& z, bool bTemp, bool bSegment, int)
{
    // The segment number handed in has no effect; the last argument alone selects the method.
    return RingspaltDurchlauf(rec, dl, dTu, dTe, dToB, dS, z, bTemp, bSegment, true);
}

bool CRohr::fnRechnenRSpalt_Temp_Einfach(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                                         const AbgasZustand& z, bool bTemp, bool bSegment)
{
    return RingspaltDurchlauf(rec, dl, dTu, dTe, dToB, dS, z, bTemp, bSegment, false);
}

// With bSegment it iterates until the segment's temperatures settle; without it, it evaluates the
// coefficients once and leaves the mean temperatures alone. The detailed method solves both outlet
// temperatures directly and repeats because the properties depend on them. The simple method
// guesses the mean gas temperature and corrects it until the heat balance of the shaft wall
// closes.
bool CRohr::RingspaltDurchlauf(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                               const AbgasZustand& z, bool bTemp, bool bSegment, bool bDetail)
{
    const double d = m_cwdDh.m_dW, A = m_cwdA.m_dW, U = m_cwdU.m_dW;
    const double Ds = m_cwdDhSchacht.m_dW, Us = m_cwdUSchacht.m_dW;
    const double m = z.dM + z.dmNL;
    const double mLuft = z.dAbgasMassenstrom_VerbrennLuft;
    const bool bFeucht = m_pAufbau && m_pAufbau->Feucht.m_sW != 0;
    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    const double Htot = DokWert(DwSchornHoehe).Double();
    // The walk to the heat generator, once and not in every pass: no pass changes it.
    const double lNusselt = NusseltLaenge();
    if (bSegment) {
        rec.m_cwdRsTm.m_dW = dToB;
        // The outlet follows from To = 2 Tm - Te, so the guess must lie below the inlet for the
        // gas to give off heat: with 150 at the inlet, 149.8 gives an outlet of 149.6.
        if (!bDetail) rec.m_cwdTm.m_dW = dTe - 0.2;
    }
    rec.m_cwdTe.m_dW = dTe;
    double TmV1 = 0.0, TmV2 = 0.0, rV1 = 0.0, rV2 = 0.0;
    for (int n = 1;; ++n) {
        for (double t : {rec.m_cwdTm.m_dW, rec.m_cwdRsTm.m_dW})
            if (K(t) <= 0.0 || t > 2600.0) throw Fehler(*this, t, false);
        const double TmVorher = rec.m_cwdTm.m_dW;
        // Condensation heat only over the whole length, with the segment length handed in; a step
        // that fails leaves the values from before it.
        rec.m_dAlphaK = 0.0;
        // The inner wall temperature tested here was left by the last segment's pass, so the march
        // must come before this step.
        if (!bSegment && bFeucht && bTemp && DokWert(DwKondensation).Int() != 0 && rec.m_cwdTiob.m_dW < 0.0) {
            const double mc = z.MB.dAbgasmassenstrom_Kondensation;
            KondensationsSchritt(rec, dl, dTu, mc > 0.0 ? mc : m, m, dTe, m_cwdWdw.m_dW, d, U, A, dS);
        }
        Luftwerte(*this, rec, mLuft, !bDetail);
        const double Tm = rec.m_cwdTm.m_dW;
        rec.CalcDichte(Tm);
        rec.CalcGeschwindigkeit(m, A);
        rec.CalcEta(Tm);
        // The detailed method lifts Re and alpha_i to their DIN floors only while the heat
        // generator feeding the stream is on.
        const bool bKorrektur = !bDetail || z.bWrz_An != 0;
        rec.CalcReynolds(d, bKorrektur);
        rec.CalcCp(Tm, rec.m_dCO2, rec.m_dCpF0, rec.m_dCpF1, rec.m_dCpF2, rec.m_dCpF3);
        rec.CalcLambda(Tm);
        rec.CalcPrandtl();
        rec.CalcPsiRauhGlatt(d, m_cwdRauhigkeit.m_dW);
        rec.CalcNusselt(d, lNusselt);
        rec.CalcAlphaI(d, bMF && bKorrektur);
        const double alphaI = rec.m_cwdAlphaI.m_dW;
        // Uses the transmission coefficient of the previous pass, as the new one needs the wall
        // resistance first. With k = 2, a film coefficient of 10, gas at 120 and surroundings at
        // 0, the inner wall is at 96.
        const double Tw = Tm - rec.m_cwdK.m_dW / (rec.m_dAlphaK + alphaI) * (Tm - dTu);
        // Layer resistances depend on temperature and are renewed in each pass. Once the
        // calculation answers anything but 1, later passes skip it and keep the last wall values.
        // Diameter, outer perimeter and shaft resistance must follow the new thickness in this
        // order.
        if (m_cwsWandArt.m_sW == WANDART_SCHICHTEN && m_nWdwOk == 1) {
            m_nWdwOk = m_Wdw.CalcWaermedurchlass(d, d, m_cwsQForm.m_sW, Tm, rec.m_cwdK.m_dW, dTu, Tw, dS, m_nArt,
                                                 rec.m_acwdTSchichtM);
            m_cwdWdw.m_dW = m_Wdw.m_cwdWdwGesamt.m_dW;
            m_cwdWangendicke.m_dW = m_Wdw.m_cwdDickeGesamt.m_dW;
            m_cwdDha.m_dW = d + 2.0 * m_cwdWangendicke.m_dW;
            BerechneAussenUmfang();
            BerechneSchachtWdw();
        }
        double da = 0.0, Ua = 0.0;
        RingspaltInnenKontur(da, Ua);
        const double R = m_cwdWdw.m_dW;
        RWand(rec).m_dW = R;
        const double alphaAB = rec.m_cwdLuftAlphaA.m_dW, alphaIB = rec.m_cwdLuftAlphaI.m_dW;
        const double Rs = m_cwdWdwSchacht.m_dW;
        const double Dso = 2.0 * m_cwdWandSchacht.m_dW + Ds;
        const double srad = bDetail ? Srad(rec).m_dW : 1.0;
        // Referred to the inner surface, hence d / da on the outer film; dS scales all resistances
        // but the inner film. In the detailed form with d / da = 0.8, an outer coefficient of 8,
        // srad = 1, R = 0.2 and alphaI = 10, the sum is 0.1 + 0.2 + 0.1 and k = 2.5; dS = 0.5
        // gives 4.
        const double k = bDetail ? 1.0 / ((d / da / alphaAB / srad + R) * dS + 1.0 / alphaI)
                                 : 1.0 / (1.0 / (alphaI + rec.m_dAlphaK) + (d / da / alphaAB + R) * dS);
        // The same for the way from the gap to the outside, referred to the shaft's inner surface.
        const double kB = 1.0 / ((Ds / Dso / m_cwdAlphaA.m_dW + Rs) * dS + 1.0 / alphaIB);
        rec.m_cwdK.m_dW = k;
        rec.m_cwdRsK.m_dW = kB;
        rec.CalcAbkuehlzahl(U, dl, m);
        const double cpB = rec.m_cwdLuftCp.m_dW, cp = rec.m_cwdCp.m_dW;
        const double KB = Us * kB * dl / (cpB * mLuft);
        rec.m_cwdRsAbkuehlzahl.m_dW = KB;
        RsKx(rec).m_dW = cp * z.dM / (cpB * mLuft);
        double r = 0.0;
        if (bSegment && bDetail) {
            const double Kg = rec.m_cwdAbkuehlzahl.m_dW, Kx = RsKx(rec).m_dW;
            const double te = K(dTe), tu = K(dTu), toB = K(dToB);
            // Solves two balances with arithmetic mean temperatures: the gas cools by Kg times the
            // mean difference between gas and air, and the air warms by Kx times that cooling less
            // KB times its excess over the surroundings. With te = 400 K, toB = 300 K, Kg = 1, Kx
            // = 0.5 and KB = 0, To is 320 K and the air enters at 260 K: 80 K of cooling, 40 K of
            // warming.
            const double To = (te * (2 - KB) * (2 - Kg) - (tu * KB + te * Kx - 2 * toB) * 2 * Kg) /
                              ((Kg + 2) * (2 - KB) - Kx * 2 * Kg);
            const double TeB = te + To - toB - (te - To) * 2 / Kg - 273.15;
            // The negated comparison also catches NaN; a positive infinity gets past it and is
            // caught by the next line.
            if (!(TeB > -273.15)) throw Fehler(*this, TeB, false);
            if (!std::isfinite(To) || !std::isfinite(TeB)) throw CCalcCode{kCodeNichtEndlich};
            rec.m_cwdTo.m_dW = To - 273.15;
            rec.m_cwdRsTo.m_dW = dToB;
            rec.m_cwdRsTe.m_dW = TeB;
            rec.m_cwdTm.m_dW = (rec.m_cwdTo.m_dW + dTe) / 2;
            rec.m_cwdRsTm.m_dW = (dToB + TeB) / 2;
        } else if (bSegment) {
            const double Wg = cp * z.dM, WB = cpB * mLuft;
            const double ca = Ua * dl * alphaAB, cs = dl * Us * alphaIB, co = dl * Us / (Ds / Dso / m_cwdAlphaA.m_dW + Rs);
            const double cr = Ua * dl * 5.67e-08 / ((da / Ds) * 0.07526881720430101 + 6.666666666666667);
            const double To = 2 * Tm - dTe;
            // Outer pipe wall: the heat given off, divided by the conductance from gas to outer
            // surface, is the temperature drop. With Te = 150, Tm = 149, Wg = 100 and a
            // conductance of 10, the drop is 20 and the wall is at 129.
            const double Twa = Tm - (rec.m_cwdTe.m_dW - Tm) * 2 * Wg / (U * dl / (1 / alphaI + R));
            // Q_g is the heat the gas gives off in the segment, positive when it cools. The segment
            // as a whole passes it on to the air, which warms from T_e,B to T_o,B, and through the
            // shaft to the outside:
            //   Q_g = W_B (T_oB − T_e,B) + c_o (T_s − T_u),
            // which is the shaft-wall temperature below. The air node, heated by the pipe wall and
            // cooled by the shaft, W_B (T_oB − T_e,B) = c_a (T_wa − T_m,B) − c_s (T_m,B − T_s), with
            // T_e,B = 2 T_m,B − T_oB and that T_s gives the mean air temperature below. Taken as
            // (T_o − T_e) W instead, the cooling gas would make the shaft colder than the outside air.
            const double Qg = (dTe - To) * Wg;
            const double TmB = (K(dTu) * cs + (cs / co) * Qg - K(dToB) * ((cs * WB) / co + WB) * 2 + K(Twa) * ca) /
                                   ((cs - 2 * WB * cs / co) + ca - 2 * WB) -
                               273.15;
            const double TeB = 2 * TmB - dToB;
            const double Ts = Qg / co + dTu - (WB / co) * (dToB - TeB);
            if (!std::isfinite(To) || !std::isfinite(TmB)) throw CCalcCode{kCodeNichtEndlich};
            rec.m_cwdTo.m_dW = To;
            rec.m_cwdRsTm.m_dW = TmB;
            rec.m_cwdRsTo.m_dW = dToB;
            rec.m_cwdRsTe.m_dW = TeB;
            rec.m_cwdTawE.m_dW = Twa;
            RsTSchacht(rec).m_dW = Ts;
            const double Qs = (TmB - Ts) * cs, Qo = (Ts - dTu) * co;
            const double Qr = (std::pow(K(Twa), 4) - std::pow(K(Ts), 4)) * cr;
            // Residual of the shaft wall: radiation from the pipe plus convection from the air,
            // less the loss to the outside. It vanishes when the guessed mean gas temperature
            // fits.
            r = fnRunden(Qr + Qs - Qo, 1000.0);
        }
        // Inner wall temperature at the outlet.
        const double Tub = UmgebungsTempAustritt(dTu, bMF, bFeucht, Htot);
        rec.m_cwdKb.m_dW = k;
        const double To = rec.m_cwdTo.m_dW;
        // Both the condensation test of the closing pass and the caller's result rest on this
        // value, so it is renewed before any return.
        rec.m_cwdTiob.m_dW = To - k / (rec.m_dAlphaK + alphaI) * (To - Tub);
        if (!bSegment) return true;
        if (bDetail) {
            const bool konv = fnRunden(std::fabs(rec.m_cwdTm.m_dW - TmVorher), 10.0) <= 0.1;
            // The limit is tested ahead of the convergence result, so pass 150 throws in any case,
            // whereas the simple method may still finish on its last pass.
            if (n >= kMaxDetail) throw Fehler(*this, rec.m_cwdTm.m_dW, true);
            if (konv) return true;
        } else {
            if (std::fabs(r) <= 0.001 && n > 1) return true;
            if (n >= kMaxEinfach) throw Fehler(*this, rec.m_cwdTm.m_dW, true);
            TmV2 = TmV1;
            rV2 = rV1;
            TmV1 = rec.m_cwdTm.m_dW;
            rV1 = r;
            // The secant needs two points with different residuals; on the first pass, or when
            // both are equal, a fixed step avoids a division by zero. With residual 6 at 149.8 and
            // 4 at 149.6, the next guess is 149.2.
            if (n == 1 || rV1 == rV2)
                rec.m_cwdTm.m_dW = TmV1 - 0.2;
            else
                rec.m_cwdTm.m_dW = TmV2 - (TmV1 - TmV2) / (rV1 - rV2) * rV2;
        }
    }
}

// The last layer of the wall structure stands for the shaft. Without a layered shaft, or with a
// thickness, conductivity or diameter that is not positive, the previous resistance stays in
// force.
void CRohr::BerechneSchachtWdw()
{
    if (m_cwsWandArtSchacht.m_sW != WANDART_SCHICHTEN) return;
    SCHICHT& schacht = m_Wdw.m_aSchicht[CWdw::ANZ_SCHICHTEN - 1];
    const double s = schacht.m_cwdDicke.m_dW, lambda = schacht.m_cwdLambda.m_dW;
    const double Ds = m_cwdDhSchacht.m_dW;
    if (!(s > 0.0) || !(lambda > 0.0) || !(Ds > 0.0)) return;
    // Referred to the shaft's inner surface: R_s = D_s f / (2 λ) · ln((D_s + 2 s) / D_s).
    const double f = m_cwsQFormSchacht.m_sW == QUERSCHNITT_RUND ? 1.0 : kFormFaktorEckig;
    // For Ds = 0.2, s = 0.1 and lambda = 1 a round shaft gives ln 2 · 0.1 = 0.069; any other shape
    // gives a tenth more.
    const double Rs = std::log((2.0 * s + Ds) / Ds) * Ds * f * 0.5 / lambda;
    schacht.m_cwdWdw.m_dW = Rs;
    m_cwdWdwSchacht.m_dW = Rs;
    m_cwdDhaSchacht.m_dW = 2.0 * s + Ds;
}

// Returns the pressure the air needs to pass the gap, as buoyancy plus flow losses, and 0 without
// air data. It also leaves the sum of resistance coefficients in the air object.
double CRohr::fnRingspaltDruck(const AbgasZustand& z, int, int, CRechnen& rec)
{
    if (!m_pVerbLuft) return 0.0;
    CVerbLuft& v = *m_pVerbLuft;
    const bool bMF = DokWert(DwMehrfachbelegung).Int() != 0;
    v.Zeta = m_ZetaSchacht;
    double summe = v.Zeta.CalcUebergaenge(v.Flaeche.m_dW, v.Anschlussflaeche.m_dW, z.dA_rs_1, 1.0, 1.0, false, bMF);
    if (!m_bVerb) {
        summe += DokWert(DwKopfWertOben2, m_nBelegung).Double();
    }
    v.SummeZeta.m_dW = summe;
    const double rhoB = rec.m_cwdLuftRho.m_dW, wB = rec.m_cwdLuftW.m_dW;
    // Positive when the gap air is lighter than the outside air, as it then resists being drawn
    // down: a difference of 0.1 kg/m³ over 5 m gives 4.9 Pa.
    const double PH = (z.dDichteAussenluft - rhoB) * m_cwdH.m_dW * 9.81;
    double PG;
    // Change of dynamic pressure, from the end values for a single connection. With multiple
    // connections it is the gap's mean flow against the flow in z, which counts as zero when its
    // speed is not positive.
    if (!bMF)
        PG = rec.m_cwdLuftRhoA.m_dW * 0.5 * rec.m_cwdLuftWA.m_dW * rec.m_cwdLuftWA.m_dW -
             rec.m_cwdLuftRhoE.m_dW * 0.5 * rec.m_cwdLuftWE.m_dW * rec.m_cwdLuftWE.m_dW;
    else
        PG = rhoB * 0.5 * wB * wB - (z.dWmB > 0.0 ? z.dRhoB * 0.5 * z.dWmB * z.dWmB : 0.0);
    double zD = 0.0, pD = 0.0, zA = 0.0, pA = 0.0;
    // Guards the division by dMB_3. Type 1 depends on the mass flow ratio alone, so a ratio of 0.5
    // gives 0.0875; type 2 also uses the area ratio and the angle in degrees. Other types add
    // nothing.
    if (z.dMB_3 > 0.0) {
        const double x = z.dMB_2 / z.dMB_3, a = z.dAB_3 / z.dAB_2;
        if (z.nArt == 1) {
            zD = 0.35 * x * x;
            pD = z.dRhoB * zD * 0.5 * z.dWmB * z.dWmB;
        } else if (z.nArt == 2) {
            zA = (1 - 0.3 * std::pow(a, 0.27) * std::pow(x, 0.11)) *
                 (1 - std::cos(z.dGamma * 3.141592654 / 180.0) * 2 * x * a + (x * a) * (x * a));
            pA = z.dRhoB * zA * 0.5 * z.dWmB * z.dWmB;
        }
    }
    // Wall friction plus single resistances, at mean density and speed: 5 m with psi 0.04 and
    // diameter 0.1 count as 2, a sum of 1 makes 3, and at 1.2 kg/m³ and 2 m/s this is 7.2 Pa.
    const double PR = (v.Laenge.m_dW * rec.m_cwdLuftPsi.m_dW / v.Durchmesser.m_dW + summe) * rhoB * 0.5 * wB * wB;
    const double SE = std::min(rec.Grunddaten().m_cwdSE.m_dW, kSEMaxSpalt);
    // The factor, capped at 1.2, enlarges losses only. A negative term is a gain and stays as it
    // is: with 1.2, a loss of 2 counts as 2.4 but a gain of -1 remains -1.
    auto s = [SE](double p) { return p >= 0.0 ? SE * p : p; };
    const double PB = SE * PR + s(pD) + s(pA) + s(PG);
    rec.m_cwdRsPH.m_dW = PH;
    rec.m_cwdRsPG.m_dW = PG;
    rec.m_cwdRsZusatz3.m_dW = zD;
    rec.m_cwdRsZusatz4.m_dW = pD;
    rec.m_cwdRsZusatz5.m_dW = zA;
    rec.m_cwdZusatz6.m_dW = pA;
    rec.m_cwdRsPR.m_dW = PR;
    rec.m_cwdRsPE.m_dW = PB;
    RsZuluftDruck(rec).m_dW = PH + PB;
    return PH + PB;
}

double CRohr::fnZuluftDruck(const AbgasZustand& z, int nLastfall, int nFall)
{
    // Leaves the calculation to the air object; a section without one contributes no pressure.
    return m_pVerbLuft ? m_pVerbLuft->Berechnung(z, nLastfall, nFall, 0, 0) : 0.0;
}
