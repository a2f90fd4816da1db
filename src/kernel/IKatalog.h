#pragma once
// The catalogue rows that the resistance list and the wall read: single resistances (SONST, key
// "ZETA"), materials (MATERIAL) with their characteristic values (MATKENNW), construction types
// (BAUART) and the outer size of a system's cross-section (QUERSCHN). The database layer answers
// them from its tables; tests install small tables of their own. Text is UTF-8 with the field's
// trailing blanks removed.
#include <string>
#include <vector>

// Answer of a lookup that found no record (the xBase layer's end-of-file answer).
constexpr int KATALOG_NICHT_GEFUNDEN = 3;

struct ZetaKatalogZeile {
    std::string strBez;    // BEZ
    std::string strWerte;  // WERTE: ";use mask;kind;angle flag;value 1;value 2"
};

struct MaterialZeile {
    int nMatNr = 0;        // MATNR
    std::string strBez;    // BEZ
    bool bLuft = false;    // LUFT: an air layer
    double dDicke = 0.0;       // DICKE: usual thickness of such a layer, m; 0: not given
    double dRauhigkeit = 0.0;  // RAUHIGKEIT: mean roughness of its surface, m; 0: not given
};

struct MatKennwertZeile {
    double dSDicke = 0.0;  // SDICKE, layer thickness, m
    double dWdw = 0.0;     // WDW, thermal resistance, m² K/W
    double dWlz = 0.0;     // WLZ, thermal conductivity, W/(m K)
    double dTemp = 0.0;    // TEMP, °C; 0: valid at every temperature
};

struct BauartZeile {
    long nSatz = 0;                // record number
    std::string strBezeichnung;    // BEZEICHNUN
    int nSysNr = 0;                // SYSNR
    double dWA = 0.0;              // wall thickness, m
    double dWdw = 0.0;             // thermal resistance, m² K/W
    bool bWdwCalc = false;         // WDWCALC: the layers are taken from S1/W1 to S5/W5 when calculating
    bool bHatWdwCalc = false;      // the table has the field WDWCALC
    double dRauhigkeit = 0.0;      // RAUHIGKEIT, m
    double dRauSen = 0.0;          // RAUSEN, m
    double dRSchacht = 0.0;        // RSCHACHT, m
    bool bHatRSchacht = false;     // the table has the field RSCHACHT
    bool bLasHl = false;           // LAS_HL
    bool bEinsatzrohr = false;     // EROHR: may be the inner pipe in a shaft
    bool bFeucht = false;          // FU: stands condensate (wet operation)
    bool bUeberdruck = false;      // PUE: tight for positive pressure
    int aS[5] = {};                // S1 to S5: material numbers of the layers
    double aW[5] = {};             // W1 to W5: their thicknesses, m
};

class IKatalog {
public:
    virtual ~IKatalog() = default;

    // The SONST records with KEY "ZETA", in index order.
    virtual std::vector<ZetaKatalogZeile> GetZetaEintraege() = 0;
    // The MATERIAL record of that number: 0, or the table's answer when there is none.
    virtual int GetMaterial(int nMatNr, MaterialZeile& zeile) = 0;
    // The MATKENNW rows of the material in the order "STR(TEMP)+STR(SDICKE)".
    virtual std::vector<MatKennwertZeile> GetMatKennwerte(int nMatNr) = 0;
    // The BAUART record with that record number: 0, or the table's answer.
    virtual int GetBauart(long nSatz, BauartZeile& zeile) = 0;
    // The first BAUART record of that name / system number.
    virtual bool FindBauartName(const std::string& strName, BauartZeile& zeile) = 0;
    virtual bool FindBauartNr(int nSysNr, BauartZeile& zeile) = 0;
    // W1_S of the QUERSCHN row of the system with QFORM 0, WEITE1 dh and WEITE2 0.
    virtual bool GetAussenWeite(int nSysNr, double dh, double& dW1S) = 0;
};

// The catalogue the program installed, or an empty one that finds nothing.
IKatalog& Katalog();
// Installs the catalogue (null: the empty one); the caller keeps it alive while it is installed.
void SetKatalog(IKatalog* pKatalog);
