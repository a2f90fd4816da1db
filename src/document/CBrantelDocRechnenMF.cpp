// The iteration of one operating state of a multiple-occupancy run: the combustion-air temperature
// of an air-flue system by the secant of the element base, inside the passes in which the heat
// generators adjust their flue-gas mass flows until the whole chain is in balance.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "document/CBrantelDoc.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

constexpr int kAbbruchCode = 2;               // what a cancel throws
constexpr double kSekantenShift = 1e-6;       // shift of the secant's derivative
constexpr double kToleranz_K = 0.1;           // residual of the combustion-air temperature
constexpr int kSekanteOhneDaempfung = 15;     // secant rounds after which damping ends
constexpr double kSchrittAusnahme_K = 5.0;    // step of a recovery, divided by the damping number
constexpr double kDaempfungMax = 20.0;
constexpr double kMaxDistanceGrenze = 9000.0;
constexpr double kMaxDistanceIterGrenze = 7.0;
constexpr double kMaxDistanceIterSchritt = 0.1;
constexpr double kLuftTempMax_C = 100.0;      // a recovered temperature above starts again at 15 °C
constexpr double kLuftTempNeu_C = 15.0;
constexpr double kLuftTempReset1_C = 0.0;
constexpr double kLuftTempReset2_C = 15.0;

// Condition flag of an exception: set, the temperature condition (LuftTemp case 1).
bool BetrifftTemp(const CCalcExeption& e) { return e.bFlag1 != 0; }
bool IstReset(const CCalcExeption& e) { return e.bFlag3 != 0; }
double Wert(const CCalcExeption& e) { return e.dWert1; }
double& Probewert(CCalcExeption& e) { return e.dWert2; }
double Probewert(const CCalcExeption& e) { return e.dWert2; }

double LadeMaxDistance()
{
    const double d = brn::Atof(brn::AppIni().GetString("Global", "MaxDistance", ".3"));
    return std::isfinite(d) ? d : 0.3;
}

}  // namespace

int CBrantelDoc::GetMaxIterationMF() const { return std::max(1, MaxIteration); }
int CBrantelDoc::GetIterationMaxMF() const { return std::max(1, IterationMax); }

void CBrantelDoc::SetFallMarkeAlle(int nMarke, int nIndex)
{
    for (auto& w : WaermeListe) w->SetFallMarke(nMarke, nIndex);
}

bool CBrantelDoc::OnCalcExeptionMF(int& nSekante, CCalcExeption& e, std::uint8_t& bWeiter1, std::uint8_t& bWeiter2,
                                   double t, double dSchritt, const CCalcExeption* pGespeichert)
{
    Probewert(e) = t;
    if (IstReset(e)) {
        LuftTemp[0] = kLuftTempReset1_C;
        LuftTemp[1] = kLuftTempReset2_C;
        return false;
    }
    const int k = BetrifftTemp(e) ? 0 : 1;
    bool bHalbiert = false;
    if (pGespeichert && BetrifftTemp(*pGespeichert) == BetrifftTemp(e) &&
        (Wert(*pGespeichert) < 0.0) != (Wert(e) < 0.0)) {
        LuftTemp[k] = (Probewert(*pGespeichert) + t) / 2.0;
        bHalbiert = true;
    } else {
        LuftTemp[k] = Wert(e) < 0.0 ? t + dSchritt : t - dSchritt;
    }
    if (LuftTemp[1] > kLuftTempMax_C) LuftTemp[1] = kLuftTempNeu_C;
    if (LuftTemp[0] > kLuftTempMax_C) LuftTemp[0] = kLuftTempNeu_C;
    nSekante = 0;
    bWeiter1 = 1;
    bWeiter2 = 1;
    return bHalbiert;
}

void CBrantelDoc::CalcZuluftMF(int nIndex, int /*nLastfall*/)
{
    if (AufRaumListe.empty()) return;
    if (EinRaumFuerAlle) {
        CAufRaum_MF& raum = *AufRaumListe.front();
        raum.MassenstromRef = 0.0;
        raum.Massenstrom = 0.0;
        raum.FoerderdruckZuluft.m_nStatus = WS_VORSCHLAG;
        for (const auto& w : WaermeListe) w->AddMassenstrom(nIndex, raum.MassenstromRef, raum.Massenstrom);
        if (Aufbau.Zuluft.m_sW == 0) {
            // The single room's law evaluated for the summed reference mass flow.
            AbgasZustand z;
            z.dM = raum.MassenstromRef;
            raum.FoerderdruckZuluft.m_dW = AufRaum.GetFoerderdruckZuluft(&z, &Aufbau);
            raum.Exponent.m_dW = CAufRaum_MF::ExponentDerArt(AufRaum.Art.m_sW);
            if (raum.MassenstromRef > 0.0) raum.CalcFoerderdruckZuluft();
        }
        return;
    }
    for (auto& pr : AufRaumListe) {
        CAufRaum_MF& raum = *pr;
        bool bBelegt = false;
        for (const auto& w : WaermeListe) {
            if (w->RaumNr.m_sW != raum.RaumNr) continue;
            if (!bBelegt) {
                raum.MassenstromRef = 0.0;
                raum.Massenstrom = 0.0;
                bBelegt = true;
            }
            w->AddMassenstrom(nIndex, raum.MassenstromRef, raum.Massenstrom);
            // Without a reference mass flow the room's law has nothing to scale: it keeps its result.
            if (raum.MassenstromRef > 0.0) raum.CalcFoerderdruckZuluft();
        }
    }
}

bool CBrantelDoc::ExecuteCalcMF(CRechenLauf& lauf, int nIndex, bool bEinDurchlauf, bool bTemp)
{
    MaxDistance = LadeMaxDistance();
    DinKorrektur = brn::AppIni().GetInt("Global", "DinKorrektur", 1) != 0;
    // One limit for the rounds of a pass and for the verdict "not solved".
    const int nMax = GetMaxIterationMF();
    const int k = bTemp ? 0 : 1;
    const auto abbrechen = [&] {
        if (Abbruch == 0 && !lauf.Poll()) Abbruch = kAbbruchCode;
        if (Abbruch != 0) throw static_cast<int>(Abbruch);
    };

    SetFallMarkeAlle(0, nIndex);
    std::vector<double> historie;
    int N = 0;
    bool bEnde = false;
    do {
        SKopf.m_aIteration.clear();
        int nSekante = 0;
        double xAlt = 0.0, fAlt = 0.0;
        double dDaempfung = 1.0;
        std::uint8_t bWeiter = 1;
        std::uint8_t bAusnahme = 0;
        std::optional<CCalcExeption> gespeichert;
        if (N > nMax / 2 && DinKorrektur) DinKorrektur = false;
        abbrechen();

        double x = LuftTemp[k];
        const AbgasZustand* z = nullptr;
        bool bLAS = false;
        int n = 0;
        bool bRundeVoll = false;  // the pass ran into the limit
        for (;;) {
            ++n;
            abbrechen();
            if (lauf.m_pProgress) lauf.m_pProgress->StepIt();
            x = LuftTemp[k];
            bool bWeiterRunde = true;
            try {
                z = RootModul ? RootModul->TraversierenMF(lauf, bEinDurchlauf ? 1 : 0) : nullptr;
                if (lauf.IsAbbruch()) abbrechen();
                gespeichert.reset();
                bLAS = z && z->bLAS != 0;
                if (!bLAS) break;
                double r = 0.0;
                std::uint8_t bOk = 1;
                if (bTemp) {
                    r = z->MB.dTempVerbrennLuft - z->dTempUmgebung;
                    bOk = z->bLAS_ok_T;
                } else {
                    r = z->OB.dTempVerbrennLuft - Aufbau.Grunddaten.m_dTlAktuell;
                    bOk = z->bLAS_ok_P;
                }
                try {
                    std::uint8_t bAbbruchEF = AbbruchEF ? 1 : 0;
                    double tol = kToleranz_K;
                    bWeiter = SKopf.CalcIteration(bAbbruchEF, r, x, xAlt, fAlt, bOk, nSekante, kSekantenShift, tol,
                                                  bAusnahme)
                                  ? 1
                                  : 0;
                    AbbruchEF = bAbbruchEF != 0;
                    if (nSekante > kSekanteOhneDaempfung) bAusnahme = 0;
                    LuftTemp[k] = x;
                } catch (CCalcExeption& e) {
                    if (e.IstAusserGrenzen()) throw;
                    std::uint8_t b2 = 1;
                    OnCalcExeptionMF(nSekante, e, bWeiter, b2, x / n, kSchrittAusnahme_K, nullptr);
                    if (MaxDistance < kMaxDistanceIterGrenze) MaxDistance += kMaxDistanceIterSchritt;
                }
            } catch (CCalcExeption& e) {
                // Input beyond what can exist is not repaired by another trial temperature.
                if (e.IstAusserGrenzen()) throw;
                const double s = kSchrittAusnahme_K / dDaempfung;
                dDaempfung += 1.0;
                if (dDaempfung > kDaempfungMax) dDaempfung = 1.0;
                std::uint8_t b2 = 1;
                OnCalcExeptionMF(nSekante, e, bWeiter, b2, x, s, gespeichert ? &*gespeichert : nullptr);
                bAusnahme = 1;
                gespeichert = e;
                if (MaxDistance < kMaxDistanceGrenze)
                    MaxDistance *= 2.0;
                else
                    DinKorrektur = false;
                if (IstReset(e)) DinKorrektur = false;
                z = nullptr;
                if (n >= nMax) {
                    gespeichert.reset();
                    bRundeVoll = true;
                    bWeiterRunde = false;
                }
            }
            if (!bWeiterRunde) break;
            if (!(bWeiter == 1 && !AbbruchEF && n < nMax)) break;
        }
        if (n >= nMax && (bRundeVoll || bLAS)) {
            // The limit ends the state at once: not solved.
            N = nMax + 1;
            break;
        }
        historie.push_back(LuftTemp[k]);
        lauf.m_nSchritt = nIndex;
        // The fan's pressure at this pass's flow: the idle appliances' air follows it.
        lauf.m_dSaugerDruck =
            SaugerAnteilImFall(nIndex, Aufbau.Grunddaten.m_dLuftdruckAktuell, lauf.m_dSaugerFlach, bTemp);
        CalcZuluftMF(nIndex, lauf.m_nLastfallCode);
        const AbgasZustand* s = SKopf.SammleErgebnisse(lauf, nullptr, bEinDurchlauf ? 1 : 0);
        if (lauf.IsAbbruch()) abbrechen();
        lauf.m_nSchritt = nIndex;
        bEnde = s && s->bEnde != 0;
        // The bar keeps one step per pass, not the rounds of an air-flue iteration.
        if (lauf.m_pProgress) {
            if (z && n < nMax && bLAS) lauf.m_pProgress->StepBack(n);
            lauf.m_pProgress->StepIt();
        }
        const int nAlt = N;
        ++N;
        if (nAlt >= nMax || bEnde || bEinDurchlauf) break;
    } while (true);

    if (nIndex >= 0 && SKopf.pErgebnisMF) {
        auto& stat = SKopf.pErgebnisMF->Statistik;
        if (stat.size() <= static_cast<std::size_t>(nIndex)) stat.resize(static_cast<std::size_t>(nIndex) + 1);
        stat[static_cast<std::size_t>(nIndex)].Add(DinKorrektur ? 1 : 0, MaxDistance, N);
    }

    if (N <= nMax) return true;
    double dSumme = 0.0;
    int nGezaehlt = 0;
    for (const auto& w : WaermeListe) {
        const int i = w->GetBesteIteration();
        if (i >= 0 && static_cast<std::size_t>(i) < historie.size()) {
            dSumme += historie[static_cast<std::size_t>(i)];
            ++nGezaehlt;
        }
    }
    if (nGezaehlt > 0) LuftTemp[k] = dSumme / nGezaehlt;
    SetFallMarkeAlle(1, nIndex);
    return false;
}
