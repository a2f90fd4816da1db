#include "elements/heatgen/SchalterFolgen.h"

#include <algorithm>
#include <cstddef>

#include "elements/heatgen/CWaerme.h"

namespace brn::waerme {

std::vector<int> GeraeteArten(int nBrstNr)
{
    switch (nBrstNr) {
    case 1: case 3: case 5: return {1055, 1056, 1057, 1083, 1058, 1059, 1053};
    case 6: case 7: case 8: case 9: case 10: return {1054, 1082, 1053};
    case 0: case 2: case 4: return {1060, 1053};
    case 11: case 12: case 13: case 14: case 15: case 16: return {1051, 1052, 1078, 1060, 1053};
    default: return {};
    }
}

int GleicheGeraeteart(int nBrstAlt, int nArt, int nBrstNeu)
{
    const std::vector<int> alt = GeraeteArten(nBrstAlt);
    const std::vector<int> neu = GeraeteArten(nBrstNeu);
    if (nArt < 0 || static_cast<std::size_t>(nArt) >= alt.size()) return -1;
    const auto it = std::find(neu.begin(), neu.end(), alt[static_cast<std::size_t>(nArt)]);
    return it == neu.end() ? -1 : static_cast<int>(it - neu.begin());
}

std::vector<const CWerte*> DruckartGeaenderteWerte(const CWaerme& w, int nJetzt)
{
    std::vector<const CWerte*> werte;
    if (w.m_nStatus != CISCBase::STATUS_FEHLERHAFT || w.DruckartGeprueft < 0 || w.DruckartGeprueft == nJetzt)
        return werte;
    // The pressure as the page shows it: the overpressure with its flag, else the draught.
    const bool bUeber = w.PwuFlag != 0;
    werte.push_back(bUeber ? &w.Pwu : &w.Pw);
    if (w.Teillast.m_sW != 0) werte.push_back(bUeber ? &w.Pwu_TL : &w.Pw_TL);
    if (w.MitEinstellwert()) werte.push_back(bUeber ? &w.Pwu_EW : &w.Pw_EW);
    if (w.MitPfMax.m_sW != 0) {
        werte.push_back(&w.PfMax);
        if (w.Teillast.m_sW != 0) werte.push_back(&w.PfMax_TL);
    }
    return werte;
}

}  // namespace brn::waerme
