#include "elements/heatgen/AufRaumZeilen.h"

#include "elements/heatgen/CAufRaum_MF.h"

std::vector<AufRaumZeile> AufRaumZeilen(const std::vector<std::unique_ptr<CAufRaum_MF>>& liste)
{
    std::vector<AufRaumZeile> zeilen;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CAufRaum_MF& r = *liste[i];
        std::string nummer = std::to_string(r.RaumNr != 0 ? r.RaumNr : r.Belegung);
        if (zeilen.empty() || zeilen.back().strNummer != nummer) zeilen.push_back({std::move(nummer), {}});
        zeilen.back().saetze.push_back(i);
    }
    return zeilen;
}

void GleicheAufRaum(const CAufRaum_MF& quelle, CAufRaum_MF& ziel)
{
    if (&ziel == &quelle) return;
    ziel.Art.Copy(quelle.Art);
    ziel.Exponent.Copy(quelle.Exponent);
    ziel.FoerderdruckZuluft.Copy(quelle.FoerderdruckZuluft);
}
