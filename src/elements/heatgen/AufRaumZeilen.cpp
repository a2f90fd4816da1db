#include "elements/heatgen/AufRaumZeilen.h"

#include "elements/heatgen/CAufRaum_MF.h"

std::vector<AufRaumZeile> AufRaumZeilen(const std::vector<std::unique_ptr<CAufRaum_MF>>& liste)
{
    std::vector<AufRaumZeile> zeilen;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CAufRaum_MF& r = *liste[i];
        std::string nummer = std::to_string(r.RaumNr != 0 ? r.RaumNr : r.Belegung);
        // A room group is one row wherever its records stand, as long as they hold the same input:
        // one that differs keeps a row of its own, so that every value the run uses is shown.
        AufRaumZeile* zeile = nullptr;
        if (r.RaumNr != 0) {
            for (AufRaumZeile& z : zeilen)
                if (z.strNummer == nummer && liste[z.saetze.front()]->RaumNr == r.RaumNr &&
                    liste[z.saetze.front()]->GleicheEingabe(r))
                    zeile = &z;
        } else if (!zeilen.empty() && zeilen.back().strNummer == nummer && liste[zeilen.back().saetze.front()]->RaumNr == 0) {
            zeile = &zeilen.back();
        }
        if (!zeile) {
            zeilen.push_back({std::move(nummer), {}});
            zeile = &zeilen.back();
        }
        zeile->saetze.push_back(i);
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
