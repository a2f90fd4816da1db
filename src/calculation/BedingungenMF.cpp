#include "calculation/BedingungenMF.h"

#include <algorithm>
#include <initializer_list>

#include "calculation/CErgebnis_MF.h"
#include "document/CAufBauE.h"

namespace {

constexpr int kNorm = 0;  // the heat generator takes part in the state

const CAufBauE::Matrix& Teilnahme(const CAufBauE& a, int nZustand)
{
    switch (nZustand) {
    case CErgebnis_MF::kAlleVolllast: return a.NwAlleVolllast;
    case CErgebnis_MF::kAlleTeillast: return a.NwAlleTeillast;
    case CErgebnis_MF::kEinzelVolllast: return a.NwEinzelVolllast;
    default: return a.NwEinzelTeillast;
    }
}

// Some heat generator taking part in one of the states draws less than its required flow; the
// heat generators are those of the layout that the record holds, as the proof reads them.
bool MassenstromVerfehlt(const CErgebnis_MF& e, std::initializer_list<int> zustaende, const CAufBauE& aufbau)
{
    const int nZeilen = std::min(e.GetBelegMax(), static_cast<int>(aufbau.AnzFst.size()));
    for (int z : zustaende) {
        const CErgebnis_MF::Matrix& m = e.GetMatrix(z);
        const CAufBauE::Matrix& nw = Teilnahme(aufbau, z);
        for (int r = 0; r < nZeilen; ++r) {
            const int nPositionen = std::min(static_cast<int>(aufbau.AnzFst[static_cast<std::size_t>(r)].m_sW),
                                             e.GetBelegFst());
            for (int p = 0; p < nPositionen; ++p) {
                if (nw.Wert(r, p) != kNorm || !m.Gueltig(r, p)) continue;
                const CErgebnis_MF::Zelle& c = m.At(r, p);
                if (!(c.Massenstrom - c.MassenstromRef >= 0.0)) return true;
            }
        }
    }
    return false;
}

}  // namespace

BedingungenMF BedingungenMF::Verletzt(const CErgebnis_MF& e, const CAufBauE& aufbau)
{
    BedingungenMF b;
    const auto verletzt = [&](int nCode) { return e.IsErfuellt(nCode, aufbau) == 0; };
    if (verletzt(CErgebnis_MF::kMassenstromAlle)) {
        b.bMassenstromAlle = MassenstromVerfehlt(e, {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kAlleTeillast}, aufbau);
        b.bZugAlle = !b.bMassenstromAlle;
    }
    if (verletzt(CErgebnis_MF::kMassenstromEinzeln)) {
        b.bMassenstromEinzeln =
            MassenstromVerfehlt(e, {CErgebnis_MF::kEinzelVolllast, CErgebnis_MF::kEinzelTeillast}, aufbau);
        b.bZugEinzeln = !b.bMassenstromEinzeln;
    }
    b.bZuluft = verletzt(CErgebnis_MF::kUnterdruck);
    b.bMaxUnterdruck = verletzt(CErgebnis_MF::kMaxUnterdruckVolllast) || verletzt(CErgebnis_MF::kMaxUnterdruckTeillast);
    b.bSauger = verletzt(CErgebnis_MF::kSauger);
    b.bAbluftVentile = verletzt(CErgebnis_MF::kAbluftVentile);
    b.bTemperatur = verletzt(CErgebnis_MF::kTemperatur);
    return b;
}
