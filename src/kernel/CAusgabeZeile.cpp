#include "kernel/CAusgabeZeile.h"

#include <stdexcept>

#include "platform/Numbers.h"

std::string& CAusgabeZeile::Wert(int nSpalte)
{
    return const_cast<std::string&>(static_cast<const CAusgabeZeile&>(*this).Wert(nSpalte));
}

const std::string& CAusgabeZeile::Wert(int nSpalte) const
{
    switch (nSpalte) {
    case 1: return Wert1;
    case 2: return Wert2;
    case 3: return Wert3;
    case 4: return Wert4;
    case 5: return Wert5;
    default: throw std::out_of_range("CAusgabeZeile: value column " + std::to_string(nSpalte));
    }
}

CAusgabeZeile* AddAusgabeZeile(CAusgabeZeilen& zeilen, int nLaufNummer, int nNummer1, int nNummer2, int nArt)
{
    auto zeile = std::make_unique<CAusgabeZeile>();
    zeile->LineNummer = brn::Format("%02d.%d.%d", nLaufNummer, nNummer1, nNummer2);
    zeile->InfoFlag = nArt;
    zeilen.push_back(std::move(zeile));
    return zeilen.back().get();
}

void AddSpaltenWert(int* pnSpalte, CAusgabeZeile* pZeile, double dWert)
{
    if (*pnSpalte >= 0 && *pnSpalte < 5) pZeile->Wert(*pnSpalte + 1) = brn::Format("%.4f", dWert);
    ++*pnSpalte;
}
