// The heat generator's services of the multiple-occupancy run: iteration control, the draught
// curve and its solution for the mass flow, and the read-out of a case for the result matrices.
#include <algorithm>
#include <cmath>

#include "document/CAufBauE.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

constexpr double kSchaetzToleranz_Pa = 2.0;    // a case closer than this keeps its estimate
constexpr double kLeerlaufSchaetzung = 1e-9;   // estimate of an idle appliance whose curve cannot be solved, kg/s
constexpr double kLoesToleranz_Pa = 0.01;      // the curve is solved within this draught
constexpr double kLoesSchritt = 0.1;           // second start point of the curve solution, kg/s
constexpr int kLoesSchritte = 100;
constexpr double kNieGewaehlt = 99999999.0;    // history entries from here on are placeholders

}  // namespace

void CWaerme::ResetFall(int nFall)
{
    if (nFall < 0 || nFall > AktFall) return;
    if (CRechnen* r = GetDruckRechnen(nFall)) r->m_nZaehler = 0;
    if (CRechnen* r = GetTempRechnen(nFall)) r->m_nZaehler = 0;
    VorpunktFlag = 0;
    MassenstromVorher = 0.0;
}

void CWaerme::SetFallMarke(int nMarke, int nFall)
{
    if (nFall < 0 || nFall > AktFall) return;
    if (CRechnen* r = GetDruckRechnen(nFall)) r->m_bMarke = nMarke;
    if (CRechnen* r = GetTempRechnen(nFall)) r->m_bMarke = nMarke;
}

int CWaerme::CalcSchaetzungMF(int nLastfall, int nFall)
{
    CRechnen* r = GetDruckRechnen(nFall);
    if (r && r->m_dMassenstromStart == 0.0) r = GetTempRechnen(nFall);
    if (!r) return nLastfall;
    int last = nLastfall;
    if ((last & BF_TEILLAST) && Teillast.m_sW == 0) last = (last & ~(BF_VOLLLAST | BF_TEILLAST)) | BF_VOLLLAST;

    const double pz = r->m_dDruck2;  // available draught
    const double b = r->m_dDruck1;   // pressure need
    if (std::fabs(pz - b) < kSchaetzToleranz_Pa) return last;

    double m = r->m_dMassenstrom;
    if (!(m > 0.0)) m = Schaetzwert;
    if (!(m > 0.0)) return last;
    const double mStart = m;

    // The mass flow at which the curve gives the available draught minus the rest of the need.
    const double p = pz - (b - r->m_dWrzZusatz);
    const int kurve = (last & BF_TEILLAST) ? LAST_TEIL : LAST_VOLL;
    const bool ok = SolveKennlinieFoerderdruck(kurve, p, m);
    if (ok)
        Schaetzwert = m;
    else
        Schaetzwert = Betriebsart != 0 ? mStart / 2.0 : kLeerlaufSchaetzung;
    return (last & ~0xFF) | (ok ? 1 : 0);
}

int CWaerme::SelectBesteIteration(bool bClear)
{
    int beste = -1;
    for (std::size_t i = 0; i < RestHistorie.size(); ++i)
        if (beste < 0 || std::fabs(RestHistorie[i]) < std::fabs(RestHistorie[static_cast<std::size_t>(beste)]))
            beste = static_cast<int>(i);
    if (beste >= 0 && static_cast<std::size_t>(beste) < MassenstromHistorie.size())
        Schaetzwert = MassenstromHistorie[static_cast<std::size_t>(beste)];
    if (bClear) {
        RestHistorie.clear();
        MassenstromHistorie.clear();
    }
    return beste;
}

int CWaerme::GetBesteIteration() const
{
    int beste = -1;
    for (std::size_t i = 0; i < RestHistorie.size(); ++i) {
        const double a = std::fabs(RestHistorie[i]);
        if (a >= kNieGewaehlt) continue;
        if (beste < 0 || a < std::fabs(RestHistorie[static_cast<std::size_t>(beste)])) beste = static_cast<int>(i);
    }
    return beste;
}

void CWaerme::SetWertAlle(int nFall, double dMassenstrom)
{
    if (CRechnen* r = GetDruckRechnen(nFall)) r->m_dMassenstrom = dMassenstrom;
    if (CRechnen* r = GetTempRechnen(nFall)) r->m_dMassenstrom = dMassenstrom;
}

double CWaerme::GetMassenstrom(int nLastfall) const
{
    if (nLastfall & BF_TEILLAST) return M_TL.m_dW;
    if (nLastfall & BF_VOLLLAST) return GetVolllastWert(M).m_dW;
    return 0.0;
}

bool CWaerme::GetKennlinieFoerderdruck(int nLast, double b[5], double& mRef) const
{
    if (nLast != LAST_VOLL && nLast != LAST_TEIL) return false;
    int nZeile = CWRZKennlinie::VOLLLAST;
    if (Betriebsart == 0) {
        nZeile = CWRZKennlinie::AUSSER_BETRIEB;
        mRef = GetVolllastWert(M).m_dW;
    } else if (MitEinstellwert()) {
        nZeile = CWRZKennlinie::EINSTELLWERT;
        mRef = M_EW.m_dW;
    } else if (nLast == LAST_VOLL) {
        mRef = M.m_dW;
    } else {
        nZeile = CWRZKennlinie::TEILLAST;
        mRef = M_TL.m_dW;
    }
    const CWRZKennlinieFaktoren& z = Kennlinien.GetZeile(nZeile);
    for (int i = 0; i < 5; ++i) b[i] = z.Koeffizient(i);
    return true;
}

bool CWaerme::SolveKennlinieFoerderdruck(int nLast, double p, double& m) const
{
    double b[5] = {};
    double mRef = 0.0;
    if (!GetKennlinieFoerderdruck(nLast, b, mRef) || !(mRef > 0.0)) return false;

    if (b[0] == 0.0 && b[1] == 0.0) {
        if (b[2] == 0.0 && b[3] == 0.0 && b[4] == 0.0) return false;
        if (b[3] == 0.0 && b[4] == 0.0 && p > 0.0) {
            // P = b2 (m / m_ref)²
            const double q = p / b[2];
            if (!(q > 0.0)) return false;
            m = mRef * std::sqrt(q);
            return std::isfinite(m);
        }
    }

    const auto f = [&](double mm) {
        const double x = mm / mRef;
        return b[0] + x * (b[1] + x * (b[2] + x * (b[3] + x * b[4]))) - p;
    };
    // Secant from m and m + 0.1 until the curve meets P within 0.01 Pa, at most 100 steps.
    double mPrev = m;
    double mCur = m + kLoesSchritt;
    double fPrev = f(mPrev);
    double fCur = f(mCur);
    for (int n = 0; n < kLoesSchritte; ++n) {
        if (std::fabs(fCur) < kLoesToleranz_Pa) {
            if (!(mCur > 0.0) || !std::isfinite(mCur)) return false;
            m = mCur;
            return true;
        }
        const double nenner = fCur - fPrev;
        if (nenner == 0.0) return false;
        const double mNeu = mPrev - (mCur - mPrev) * fPrev / nenner;
        if (!std::isfinite(mNeu)) return false;
        mPrev = mCur;
        fPrev = fCur;
        mCur = mNeu;
        fCur = f(mCur);
    }
    return false;
}

void CWaerme::AddMassenstrom(int nFall, double& dSummeRef, double& dSumme) const
{
    const CRechnen* r = GetDruckRechnen(nFall);
    if (!r) return;
    double m = r->m_dMassenstrom;
    if (!(m > 0.0))
        if (const CRechnen* t = GetTempRechnen(nFall)) m = t->m_dMassenstrom;
    dSumme += m;
    dSummeRef += GetVolllastWert(M).m_dW;
}

void CWaerme::GetRaum(int& nRaum, double& dFoerderdruck) const
{
    nRaum = RaumNr.m_sW;
    dFoerderdruck = Raum ? Raum->FoerderdruckAktuell : 0.0;
}

void CWaerme::GetBetriebspunkt(int nFall, int nLastfall, Betriebspunkt& bp, int nRundenGrenze) const
{
    bp = Betriebspunkt();
    const bool unterdruck = (nLastfall & BF_TL3) != 0;
    int last = nLastfall & ~BF_TL3;
    if ((last & BF_TEILLAST) && Teillast.m_sW == 0) last = (last & ~(BF_VOLLLAST | BF_TEILLAST)) | BF_VOLLLAST;
    const CRechnen* r = GetDruckRechnen(nFall);
    if (!r) return;

    // A heat generator at its set value runs at it whatever the load (SetFallZustand), so its
    // flow is required at the set value too, not at full or part load.
    const bool teil = (last & BF_TEILLAST) != 0 && !MitEinstellwert();
    const double vz = Aufbau && Aufbau->Ueberdruck.m_sW != 0 ? -1.0 : 1.0;
    bp.nBelegung = m_nBelegung - 1;
    bp.nPosition = m_nPosition - 1;
    if (unterdruck) {
        bp.dDruck = r->m_dWrzZusatz;
        bp.dVergleich = vz * (teil ? PfMax_TL.m_dW : PfMax.m_dW);
    } else {
        bp.dDruck = vz * r->m_dDruck2;
        bp.dVergleich = vz * r->m_dDruck1;
    }
    bp.dMassenstromRef = GetMassenstrom(teil ? BF_TEILLAST : BF_VOLLLAST);
    bp.dMassenstrom = r->m_dMassenstrom;
    bp.dZuluft = r->m_dDruck3;
    bp.bIteriert = r->m_nZaehler < nRundenGrenze && r->m_bMarke == 0 ? 1 : 0;
}

int CWaerme::GetNaechsterBetriebspunkt(int& nIndex, int nLastfall, Betriebspunkt& bp, int nRundenGrenze) const
{
    if ((nLastfall & BF_TEILLAST) && (Teillast.m_sW == 0 || MitEinstellwert())) return 0;
    if (!GetDruckRechnen(nIndex)) return 0;
    for (int i = nIndex; i <= AktFall; ++i) {
        const CRechnen* r = GetDruckRechnen(i);
        if (r && r->m_bWrzAn != 0) {
            GetBetriebspunkt(i, nLastfall, bp, nRundenGrenze);
            nIndex = i;
            return 1;
        }
    }
    bp = Betriebspunkt();
    bp.bIteriert = 1;
    return 1;
}

double CWaerme::ZugAmAustritt(int nFall) const
{
    const CRechnen* r = GetDruckRechnen(nFall);
    return r ? r->m_dAnschluss : 0.0;
}

int CWaerme::BetriebsFall(int nVon, int nBis) const
{
    for (int i = std::max(nVon, 0); i <= nBis && i <= AktFall; ++i)
        if (const CRechnen* r = GetDruckRechnen(i); r && r->m_bWrzAn != 0) return i;
    return -1;
}

bool CWaerme::GetStoffWert(bool bTemp, int nFall, int nGroesse, double& dWert) const
{
    if (!GetTempRechnen(nFall)) return false;
    const CRechnen* r = bTemp ? GetTempRechnen(nFall) : GetDruckRechnen(nFall);
    dWert = 0.0;
    if (!r) return true;
    switch (nGroesse) {
    case 1: dWert = r->m_cwdTo.m_dW; break;
    case 2: dWert = r->m_cwdWA.m_dW; break;
    case 3: dWert = r->m_cwdRhoA.m_dW; break;
    case 4: dWert = r->m_dMassenstrom; break;
    case 5: dWert = r->m_cwdR.m_dW; break;
    case 6: dWert = r->m_cwdW.m_dW; break;
    case 7: dWert = r->m_cwdRho.m_dW; break;
    case 8: dWert = r->m_cwdPH.m_dW - r->m_cwdPE.m_dW; break;
    case 9: dWert = r->m_cwdCp.m_dW; break;
    default: break;
    }
    return true;
}

double CWaerme::GetFallWert(int nLastfallBits) const
{
    const int gesucht = nLastfallBits & ~BF_TL3;
    for (const auto& r : DruckRechnen)
        if ((r->m_nFlags & ~BF_TL3) & gesucht) return r->m_dWrzZusatz;
    return 0.0;
}

double CWaerme::CalcUeberdruck(int nFall, int nLastfall, double p)
{
    double r = 0.0;
    if (nLastfall & BF_VOLLLAST)
        r = GetVolllastUeberdruck(nLastfall);
    else if (nLastfall & BF_TEILLAST)
        r = Pwu_TL.m_dW;
    else
        return 0.0;
    double rest = 0.0, ergebnis = 0.0;
    if (p - r >= 0.0) {
        rest = 0.0;
        ergebnis = r;
    } else if (r > 0.0 && p >= 0.0) {
        rest = r - p;
        ergebnis = p;
    } else {
        rest = r;
        ergebnis = 0.0;
    }
    if (CRechnen* rec = GetDruckRechnen(nFall)) rec->m_dWrzZusatz = rest;
    return ergebnis;
}

int CWaerme::GetGeraeteArt() const
{
    constexpr int kUnbekannt = 99;
    const int nr = BrstNr();
    const int art = Geraeteart.m_sW;
    if (nr == 0 || nr == 2 || nr == 4) return art == 0 ? 10 : kUnbekannt;
    if (nr == 1 || nr == 3 || nr == 5) return art >= 0 && art <= 5 ? 4 + art : kUnbekannt;
    if (nr >= 6 && nr <= 10) return art == 0 ? 3 : kUnbekannt;
    if (nr >= 11 && nr <= 16) return art == 0 ? 1 : art == 1 ? 1052 : kUnbekannt;
    return kUnbekannt;
}
