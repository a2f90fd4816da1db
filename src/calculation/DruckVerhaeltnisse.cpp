#include "calculation/DruckVerhaeltnisse.h"

#include <algorithm>

#include "calculation/CErgebnis_MF.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CRechnen.h"
#include "platform/StringTable.h"

namespace brn::druck {
namespace {

constexpr int kTextAlleVolllast = 10077;
constexpr int kTextAlleTeillast = 10078;
constexpr int kTextEinzelVolllast = 10079;
constexpr int kTextEinzelTeillast = 10080;
constexpr int kTextUnterdruck = 10829;
constexpr int kTextUeberdruck = 10349;
constexpr int kTextJa = 252;
constexpr int kTextNein = 253;
constexpr int kTextMitUeberdruck = 10826;
constexpr int kTextOhneUeberdruck = 10830;
constexpr int kTextLeck = 10827;
constexpr int kTextListe = 10828;
constexpr int kNorm = 0;  // matrix cell: the heat generator takes part in the state

// Each heat generator alone: the run gives every one that takes part a pass of its own, one
// after the other in the order of the array, and the head keeps the last of them. Counting back
// from there by the ones that took part finds each one's own pass, whoever sat out.
void Einzeln(const CBrantelDoc& doc, int nLetzter, bool bTeil, std::vector<Zustand>& zustaende)
{
    if (nLetzter < 0) return;
    const CAufBauE::Matrix& nw = bTeil ? doc.Aufbau.NwEinzelTeillast : doc.Aufbau.NwEinzelVolllast;
    std::vector<const CWaerme*> dabei;
    for (const auto& pw : doc.WaermeListe) {
        const CWaerme& w = *pw;
        if (bTeil && (w.Teillast.m_sW == 0 || w.Einstellwert.m_sW != 0)) continue;
        if (nw.Wert(w.m_nBelegung - 1, w.m_nPosition - 1) != kNorm) continue;
        dabei.push_back(&w);
    }
    int nFall = nLetzter - static_cast<int>(dabei.size()) + 1;
    for (const CWaerme* w : dabei) {
        zustaende.push_back({FormatString(bTeil ? kTextEinzelTeillast : kTextEinzelVolllast, w->m_nBelegung,
                                          w->m_nPosition),
                             nFall});
        ++nFall;
    }
}

// The draught available at the heat generator's inlet in the pass as the proof judges it, Pa
// (negative: overpressure): the system's own, with the share of the fan the run counted on. The
// cell holds it negated in a positive-pressure layout.
double ZugBeurteilt(const CBrantelDoc& doc, const CWaerme& w, int nFall)
{
    CWaerme::Betriebspunkt bp;
    w.GetBetriebspunkt(nFall, BF_VOLLLAST, bp, CErgebnis_MF::kRundenGrenze);
    CErgebnis_MF::Zelle z;
    z.Druck = bp.dDruck;
    const CErgebnis_MF* mf = doc.SKopf.pErgebnisMF.get();
    if (mf) z.SaugerAnteil = doc.SaugerAnteilImErgebnis(*mf, nFall, false);
    const double zug = mf ? mf->Zug(z, doc.Aufbau.Ueberdruck.m_sW != 0) : z.Druck;
    return doc.Aufbau.Ueberdruck.m_sW != 0 ? -zug : zug;
}

}  // namespace

std::vector<Zustand> Zustaende(const CBrantelDoc& doc)
{
    const auto& spalte = doc.SKopf.nSpalte;
    std::vector<Zustand> z;
    z.push_back({LoadString(kTextAlleVolllast), spalte[CSKopf::SP_ALLE_VOLLLAST]});
    if (spalte[CSKopf::SP_ALLE_TEILLAST] >= 0)
        z.push_back({LoadString(kTextAlleTeillast), spalte[CSKopf::SP_ALLE_TEILLAST]});
    Einzeln(doc, spalte[CSKopf::SP_EINZEL_VOLLLAST], false, z);
    Einzeln(doc, spalte[CSKopf::SP_EINZEL_TEILLAST], true, z);
    return z;
}

std::vector<Zeile> Zeilen(CBrantelDoc& doc, int nFall)
{
    std::vector<Zeile> zeilen;
    if (nFall < 0) return zeilen;
    for (auto it = doc.WaermeListe.rbegin(); it != doc.WaermeListe.rend(); ++it) {
        CWaerme& w = **it;
        Zeile z;
        z.feuerstaette = std::to_string(w.m_nBelegung) + "." + std::to_string(w.m_nPosition);
        const bool bDicht = doc.GetWert(DwAbsperrDicht, 0, static_cast<CModul*>(&w)).Int() != 0;
        z.absperrung = LoadString(bDicht ? kTextJa : kTextNein);
        // A pass the heat generator has no record of leaves its state open.
        if (const CRechnen* r = w.GetDruckRechnen(nFall)) {
            const bool bAn = r->m_bWrzAn != 0;
            if (bDicht && !bAn)
                z.druck = "-";
            else
                z.druck = LoadString(ZugBeurteilt(doc, w, nFall) >= 0.0 ? kTextUnterdruck : kTextUeberdruck);
            z.inBetrieb = LoadString(bAn ? kTextJa : kTextNein);
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

std::string Hinweis(const CBrantelDoc& doc)
{
    // A positive-pressure heat generator pushes its flue gas out at full or at part load: its
    // draught required there is negative.
    const bool bUeberdruck = std::any_of(doc.WaermeListe.begin(), doc.WaermeListe.end(), [](const auto& w) {
        return w->Pw.m_dW < 0.0 || (w->Teillast.m_sW != 0 && w->Pw_TL.m_dW < 0.0);
    });
    return LoadString(bUeberdruck ? kTextMitUeberdruck : kTextOhneUeberdruck) + LoadString(kTextLeck) +
           LoadString(kTextListe);
}

void SetzeAbsperrvorrichtungen(CBrantelDoc& doc)
{
    for (auto& w : doc.WaermeListe) doc.GetWert(DwSetAbsperrvorrichtung, 0, static_cast<CModul*>(w.get()));
}

}  // namespace brn::druck
