#pragma once
// The occupancy page's change of the number of floors on the layout pages' working copy: a floor
// that goes leaves its row empty, a floor that comes starts with the row of the floor below it.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "kernel/CDocWertQuelle.h"

namespace belegung {

// False when the table cannot take n floors; the copy is then as it was. The caller takes it over.
inline bool Aendere(CBrantelDoc& doc, CAufBauE& kopie, int n)
{
    const int nVorher = kopie.Belegungen.m_sW;
    if (static_cast<int>(kopie.AnzFst.size()) < n && !kopie.SetBelegungen(n)) return false;
    for (int r = nVorher; r < n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        kopie.AnzFst[i].m_sW = std::max<short>(1, kopie.AnzFst[i - 1].m_sW);
        kopie.VerbArt[i].m_sW = kopie.VerbArt[i - 1].m_sW;
        kopie.Abluft[i].m_sW = kopie.Abluft[i - 1].m_sW;
    }
    for (int r = n; r < nVorher; ++r) {
        const auto i = static_cast<std::size_t>(r);
        kopie.AnzFst[i].m_sW = kopie.VerbArt[i].m_sW = kopie.Abluft[i].m_sW = 0;
    }
    kopie.Belegungen.m_sW = static_cast<short>(n);
    doc.GetWert(DwSetMehrfachbelegung, n, static_cast<const std::vector<CWShort>*>(&kopie.AnzFst));
    return true;
}

// The layout pages' commit of a copy the change was made on.
inline bool NimmAufbau(CBrantelDoc& doc, const std::function<void(CAufBauE&)>& aendern)
{
    CAufBauE kopie;
    kopie = doc.Aufbau;
    kopie.SetDokument(&doc);
    aendern(kopie);
    return doc.TakeAufbauSeiten(kopie);
}

}  // namespace belegung
