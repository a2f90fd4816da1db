#pragma once
// A small catalogue held in memory; a test installs it after the program state was reset.
#include <map>
#include <string>
#include <vector>

#include "kernel/IKatalog.h"

namespace brn::test {

class CTestKatalog : public IKatalog {
public:
    CTestKatalog() = default;
    ~CTestKatalog() override
    {
        if (&Katalog() == this) SetKatalog(nullptr);
    }
    void Installieren() { SetKatalog(this); }
    CTestKatalog(const CTestKatalog&) = delete;
    CTestKatalog& operator=(const CTestKatalog&) = delete;

    std::vector<ZetaKatalogZeile> GetZetaEintraege() override { return zeta; }
    int GetMaterial(int nMatNr, MaterialZeile& zeile) override
    {
        for (const MaterialZeile& m : material)
            if (m.nMatNr == nMatNr) {
                zeile = m;
                return 0;
            }
        return KATALOG_NICHT_GEFUNDEN;
    }
    std::vector<MatKennwertZeile> GetMatKennwerte(int nMatNr) override
    {
        auto it = kennwerte.find(nMatNr);
        return it == kennwerte.end() ? std::vector<MatKennwertZeile>() : it->second;
    }
    int GetBauart(long nSatz, BauartZeile& zeile) override
    {
        for (const BauartZeile& b : bauart)
            if (b.nSatz == nSatz) {
                zeile = b;
                return 0;
            }
        return 5;  // no record of that number
    }
    bool FindBauartName(const std::string& name, BauartZeile& zeile) override
    {
        for (const BauartZeile& b : bauart)
            if (b.strBezeichnung == name) {
                zeile = b;
                return true;
            }
        return false;
    }
    bool FindBauartNr(int nSysNr, BauartZeile& zeile) override
    {
        for (const BauartZeile& b : bauart)
            if (b.nSysNr == nSysNr) {
                zeile = b;
                return true;
            }
        return false;
    }
    bool GetAussenWeite(int nSysNr, double dh, double& dW1S) override
    {
        for (const Querschnitt& q : querschnitte)
            if (q.nSysNr == nSysNr && q.dWeite1 == dh) {
                dW1S = q.dW1S;
                return true;
            }
        return false;
    }

    struct Querschnitt {
        int nSysNr;
        double dWeite1;
        double dW1S;
    };

    std::vector<ZetaKatalogZeile> zeta;
    std::vector<MaterialZeile> material;
    std::map<int, std::vector<MatKennwertZeile>> kennwerte;
    std::vector<BauartZeile> bauart;
    std::vector<Querschnitt> querschnitte;
};

// A stainless-steel liner of the catalogue: a type that may be an inner pipe and stands condensate.
inline BauartZeile EdelstahlEinsatzrohr()
{
    BauartZeile liner;
    liner.nSatz = 1;
    liner.strBezeichnung = "Edelstahl";
    liner.nSysNr = 7;
    liner.dWA = 0.0006;
    liner.dRauhigkeit = 0.001;
    liner.bEinsatzrohr = true;
    liner.bFeucht = true;
    return liner;
}

}  // namespace brn::test
