#pragma once
// The catalogue rows of the kernel (kernel/IKatalog.h) read from the record classes of SONST,
// MATERIAL, MATKENNW, BAUART and QUERSCHN. A table that is not given, or not open, finds nothing.
// Lookups move the table's current record and leave its working tag selected (a material's rows asked
// for again come from memory).
#include <cstdint>
#include <map>
#include <vector>

#include "database/CBauartTab.h"
#include "database/CMatKennwTab.h"
#include "database/CMaterialTab.h"
#include "database/CQuerschnTab.h"
#include "database/CSonstTab.h"
#include "kernel/IKatalog.h"

class CDBKatalog : public IKatalog {
public:
    struct Tabellen {
        CSonstTab* pSonst = nullptr;
        CMaterialTab* pMaterial = nullptr;
        CMatKennwTab* pMatKennw = nullptr;
        CBauartTab* pBauart = nullptr;
        CQuerschnTab* pQuerschn = nullptr;
    };

    explicit CDBKatalog(const Tabellen& tabellen) : m_tab(tabellen) {}

    // The rows of a material are read from MATKENNW once and then answered from memory: every
    // check of a run asks for them again (the air layer of each air-flue section). A table that
    // changed in any way since is read again.

    std::vector<ZetaKatalogZeile> GetZetaEintraege() override;
    int GetMaterial(int nMatNr, MaterialZeile& zeile) override;
    std::vector<MatKennwertZeile> GetMatKennwerte(int nMatNr) override;
    int GetBauart(long nSatz, BauartZeile& zeile) override;
    bool FindBauartName(const std::string& strName, BauartZeile& zeile) override;
    bool FindBauartNr(int nSysNr, BauartZeile& zeile) override;
    bool GetAussenWeite(int nSysNr, double dh, double& dW1S) override;

private:
    // The current BAUART record.
    void LeseBauart(BauartZeile& zeile) const;

    Tabellen m_tab;
    std::map<int, std::vector<MatKennwertZeile>> m_matKennwerte;
    std::uint64_t m_nMatKennwStand = 0;  // MATKENNW's stand when m_matKennwerte was filled
};
