// Filling the multiple-occupancy result from the heat generators and the chimney sections.
#include "calculation/CErgebnis_MF.h"

#include <algorithm>

#include "document/CAufBauE.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"
#include "kernel/CRechnen.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

constexpr int kNorm = 0;  // the heat generator takes part in the state
constexpr int kDruckSeite = 0;

// The cell takes the fan of its state's record, and the air the other heat generators draw there
// while idle (a shut or uncalculated one draws none and is not counted).
void SetzePunkt(CErgebnis_MF::Zelle& z, const CErgebnis_MF::SaugerPunkt& punkt, const CWaermeListe& waerme,
                const CWaerme& w, int nFall)
{
    z.SaugerAnteil = punkt.Anteil;
    z.SaugerVolumen = punkt.Volumen;
    z.SaugerDichte = punkt.Dichte;
    z.SaugerOffen = punkt.Offen;
    z.Ruheluft = 0.0;
    z.Ruhende = 0;
    for (const auto& v : waerme) {
        if (!v || v.get() == &w) continue;
        const CRechnen* r = v->GetDruckRechnen(nFall);
        if (!r || r->m_bWrzAn != 0 || r->m_dMassenstrom == 0.0) continue;
        z.Ruheluft += r->m_dMassenstrom;
        ++z.Ruhende;
    }
}

}  // namespace

void CErgebnis_MF::Fuellen(Spalten& s, const CWaermeListe& waerme, const std::vector<CRohr*>& schorn,
                           const CAufBauE& aufbau, bool bZustandMF, int nRundenGrenze)
{
    for (const auto& pw : waerme) {
        if (!pw) continue;
        const CWaerme& w = *pw;
        // The heat generator's own cell: an operating point that found no record carries no ids.
        const int r = w.m_nBelegung - 1;
        const int p = w.m_nPosition - 1;
        if (!m_aMatrix[0].Gueltig(r, p)) continue;

        auto setze = [&](int m, const CWaerme::Betriebspunkt& bp, const CAufBauE::Matrix& nw) {
            Zelle& z = m_aMatrix[m].At(r, p);
            z.MassenstromRef = bp.dMassenstromRef;
            z.Massenstrom = bp.dMassenstrom;
            z.Druck = bp.dDruck;
            z.DruckNotwendig = bp.dVergleich;
            z.Zuluft = bp.dZuluft;
            z.Geloest = bp.bIteriert != 0 ? 1 : 0;
            z.Einstellung = nw.Wert(r, p);
        };
        // All together: the record of the state's index; a missing record leaves the cell.
        auto alle = [&](int m, int nLast, const CAufBauE::Matrix& nw) {
            const int nFall = s[m];
            if (nFall == -1 || !w.GetDruckRechnen(nFall)) return;
            CWaerme::Betriebspunkt bp;
            w.GetBetriebspunkt(nFall, nLast, bp, nRundenGrenze);
            setze(m, bp, nw);
        };
        // Each alone: the heat generator's own record from the slot on; the slot moves along.
        auto einzeln = [&](int m, int nLast, const CAufBauE::Matrix& nw, bool bSonstNichtAnwendbar) {
            if (s[m] == -1 || nw.Wert(r, p) != kNorm) return;
            CWaerme::Betriebspunkt bp;
            if (w.GetNaechsterBetriebspunkt(s[m], nLast, bp, nRundenGrenze)) {
                if (!IsRechnenFehlerfrei(waerme, s[m], kDruckSeite)) bp.bIteriert = 0;
                setze(m, bp, nw);
            } else if (bSonstNichtAnwendbar) {
                m_aMatrix[m].At(r, p).MassenstromRef = kNichtAnwendbar;
            }
        };
        // Maximum permissible under-pressure: one index for all; the head's slot stays.
        auto unterdruck = [&](int m, int nLast) {
            if (s[m] == -1) return;
            if (w.MitPfMax.m_sW == 0) {
                m_aMatrix[m].At(r, p).MassenstromRef = kNichtAnwendbar;
                return;
            }
            // All at minimum output, a heat generator without part load (or at its set value) runs
            // at the load it has, and that load's limit and flow are the ones it is judged by.
            if ((nLast & BF_TEILLAST) && (w.Teillast.m_sW == 0 || w.MitEinstellwert())) nLast = BF_VOLLLAST | BF_TL3;
            int nFall = s[m];
            CWaerme::Betriebspunkt bp;
            if (!w.GetNaechsterBetriebspunkt(nFall, nLast, bp, nRundenGrenze)) return;
            // Behind a fan the flow is held, not balanced on the curve: the draught at the outlet
            // is what the system leaves of P_Z over the losses (the fan's share is counted where
            // the cell is judged, a burner's surcharge is a need, not a loss).
            if (w.MitSauger != 0)
                if (const CRechnen* rec = w.GetDruckRechnen(nFall); rec && rec->m_bWrzAn != 0)
                    bp.dDruck = w.ZugAmAustritt(nFall);
            setze(m, bp, aufbau.NwUnterdruck);
        };

        alle(kAlleVolllast, BF_VOLLLAST, aufbau.NwAlleVolllast);
        einzeln(kEinzelVolllast, BF_VOLLLAST, aufbau.NwEinzelVolllast, false);
        unterdruck(kUnterdruckVolllast, BF_VOLLLAST | BF_TL3);
        alle(kAlleTeillast, BF_TEILLAST, aufbau.NwAlleTeillast);
        einzeln(kEinzelTeillast, BF_TEILLAST, aufbau.NwEinzelTeillast, true);
        unterdruck(kUnterdruckTeillast, BF_TEILLAST | BF_TL3);
    }

    for (CRohr* pr : schorn) {
        // Each section into the entry of its number, whatever its records hold.
        if (!pr || pr->m_nBelegung < 1 || pr->m_nBelegung > static_cast<int>(m_aAbschnitte.size())) continue;
        Abschnitt& a = m_aAbschnitte[static_cast<std::size_t>(pr->m_nBelegung - 1)];
        short nPos = 0;
        if (bZustandMF) {
            pr->GetWerteTemperatur(s[kSpalteTemperatur], nPos, a.Tiob, a.Tg, a.Tiob2, a.Tg2);
        } else {
            a.Tiob = kNichtGerechnet;
            a.Tg = kNichtGerechnet;
        }
        pr->GetWerteGeschwindigkeit(s[kAlleVolllast], nPos, a.Wm, a.Wmin);
        a.Gefuellt = 1;
    }
}

std::pair<int, int> CErgebnis_MF::Bereich(const Spalten& s, int m)
{
    const int nSlot = s[static_cast<std::size_t>(m)];
    int nVorher = -1;
    for (std::size_t k = 0; k < s.size(); ++k)
        if (static_cast<int>(k) != m && s[k] < nSlot) nVorher = std::max(nVorher, s[k]);
    return {nVorher + 1, nSlot};
}

std::pair<int, int> CErgebnis_MF::BereichAllein(const Spalten& s, int m, int nLetzter)
{
    const int nSlot = s[static_cast<std::size_t>(m)];
    int nNaechster = nLetzter + 1;
    for (int k : s)
        if (k > nSlot) nNaechster = std::min(nNaechster, k);
    return {nSlot + 1, nNaechster - 1};
}

void CErgebnis_MF::SetzeSauger(const Spalten& s, const CWaermeListe& waerme, const SaugerAnteilVon& anteil,
                               int nRundenGrenze)
{
    for (const auto& pw : waerme) {
        if (!pw) continue;
        const CWaerme& w = *pw;
        const int r = w.m_nBelegung - 1;
        const int p = w.m_nPosition - 1;
        if (!m_aMatrix[0].Gueltig(r, p)) continue;

        // The states all together: the state's one record.
        for (int m : {kAlleVolllast, kAlleTeillast})
            if (s[m] >= 0 && w.GetDruckRechnen(s[m])) SetzePunkt(m_aMatrix[m].At(r, p), anteil(s[m], m), waerme, w, s[m]);
        // Each alone: the heat generator's own record of the state's block.
        for (int m : {kEinzelVolllast, kEinzelTeillast}) {
            if (s[m] < 0) continue;
            const auto [von, bis] = Bereich(s, m);
            if (const int nFall = w.BetriebsFall(von, bis); nFall >= 0)
                SetzePunkt(m_aMatrix[m].At(r, p), anteil(nFall, m), waerme, w, nFall);
        }
        // The limit of the under-pressure: the record, all running or running alone, in which the
        // draught at the outlet with the fan is largest.
        for (int m : {kUnterdruckVolllast, kUnterdruckTeillast}) {
            if (s[m] < 0 || w.MitPfMax.m_sW == 0 || !w.GetDruckRechnen(s[m])) continue;
            int nBest = s[m];
            SaugerPunkt punkt = anteil(nBest, m);
            const auto [von, bis] = BereichAllein(s, m, w.AktFall);
            if (const int nAllein = w.BetriebsFall(von, bis); nAllein >= 0) {
                const SaugerPunkt allein = anteil(nAllein, m);
                // Where one state's curve tells nothing, which draught is largest is not known.
                const std::uint8_t offen = punkt.Offen | allein.Offen;
                if (w.ZugAmAustritt(nAllein) + allein.Anteil > w.ZugAmAustritt(nBest) + punkt.Anteil) {
                    nBest = nAllein;
                    punkt = allein;
                }
                punkt.Offen = offen;
            }
            CWaerme::Betriebspunkt bp;
            w.GetBetriebspunkt(nBest, (m == kUnterdruckVolllast ? BF_VOLLLAST : BF_TEILLAST) | BF_TL3, bp,
                               nRundenGrenze);
            Zelle& z = m_aMatrix[m].At(r, p);
            z.Massenstrom = bp.dMassenstrom;
            z.Druck = w.ZugAmAustritt(nBest);
            z.Zuluft = bp.dZuluft;
            z.Geloest = bp.bIteriert != 0 && IsRechnenFehlerfrei(waerme, nBest, kDruckSeite) ? 1 : 0;
            SetzePunkt(z, punkt, waerme, w, nBest);
            z.Allein = nBest != s[m] ? 1 : 0;
        }
    }
}

bool CErgebnis_MF::IsRechnenFehlerfrei(const CWaermeListe& waerme, int nFall, int nSeite)
{
    for (const auto& w : waerme) {
        if (!w) continue;
        const CRechnen* r = nSeite == kDruckSeite ? w->GetDruckRechnen(nFall) : w->GetTempRechnen(nFall);
        if (r && r->m_bMarke != 0) return false;
    }
    return true;
}

CErgebnis_MF::DVGWWerte CErgebnis_MF::GetDVGWDruck(const CWaermeListe& waerme, int nFall)
{
    // The first of equal smallest values.
    const CWaerme* pMin = nullptr;
    for (const auto& w : waerme)
        if (w && (!pMin || w->Pwu.m_dW < pMin->Pwu.m_dW)) pMin = w.get();
    DVGWWerte d;
    const CRechnen* r = pMin ? pMin->GetDruckRechnen(nFall) : nullptr;
    if (!r) return d;
    d.Aktiv = 1;
    d.Druck = -r->m_dDruck2;  // the available draught is negative where the flue gas is under overpressure
    d.Grenze = brn::Atof(brn::AppIni().GetString("Global", "DVGWPmax", "50.0"));
    d.Belegung = pMin->m_nBelegung;
    d.Position = pMin->m_nPosition;
    return d;
}
