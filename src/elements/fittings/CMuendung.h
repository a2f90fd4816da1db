#pragma once
// The outlet at the top of the chimney head: the design of the outlet and of the combustion-air
// inlet of an air-flue system with their zeta values, and the position of the outlet on the roof
// and among obstacles. From the position it decides whether wind pressure acts on the outlet (the
// outlet rules of EN 13384-1), takes the design wind pressure of the region from the INI file and
// proposes by how much the system should be raised or shortened to leave the wind-pressure zone.
// The chimney head owns one; the outlet page edits a copy.
#include <string>
#include <vector>

#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"

namespace brn {
class CArchive;
}

class CMuendung : public CISCBase {
public:
    CMuendung();
    CMuendung(const CMuendung& other);
    CMuendung& operator=(const CMuendung& other);
    ~CMuendung() override = default;

    // Every member except the object status and the proposal text.
    void Copy(const CMuendung& other);
    bool IsEqual(const CMuendung& other) const;
    bool IsChanged(const CMuendung& other) const { return !IsEqual(other); }

    // Wind pressure at the outlet (Pa); also stores it in cwdWinddruck and the proposal in csMeldung.
    double fnWinddruck();
    // Horizontal and elevation angle of the obstacle (degrees, one decimal) into cwdWinkel and
    // cwdHoehenwinkel.
    void CalcWinkel();
    // The type number of the combustion-air inlet (its last two characters); -1 without an inlet.
    int GetLasTyp() const;
    // A newly built outlet with the design "Offene Mündung"; the object status stays unless the
    // design text is set, which makes it 1.
    void InitOffeneMuendung();
    // The outlet's rows of the input listing; the running row number is incremented first.
    void ListEingabe(CAusgabeZeilen& zeilen, int& nZeile) const;

    // ---- Designs from the catalogue (SONST "ZETA": BEZ followed by WERTE, fields split at ";") ----
    // The outlet designs (field 2 is 32) and the combustion-air inlet designs (field 2 has bit 0x100),
    // each entry the whole catalogue text, in catalogue order.
    struct Gestaltungen {
        std::vector<std::string> austritt;
        std::vector<std::string> eintritt;
    };
    static Gestaltungen GetGestaltungen(const std::vector<std::string>& eintraege);
    // The design is chosen: field 3 the design code, field 4 the inlet zeta (-1 none), field 5 the
    // outlet zeta, field 6 the no-wind-pressure flag. A zeta the user typed stays; a field that is
    // missing or not a number leaves its value as it was.
    void WaehleGestaltung(const std::string& strEintrag);
    // The inlet design is chosen: field 5 is the inlet zeta, taken unless the user typed one.
    void WaehleEintritt(const std::string& strEintrag);
    // The position on the roof, side and region count (the design needs wind-pressure data).
    bool MitWinddruck() const { return bOhneWinddruck == 0; }
    // The obstacle's distance and lengths count.
    bool MitHindernis() const { return MitWinddruck() && cwsHindernisse.m_sW == 1; }
    // The design fixes the inlet's zeta: the inlet list is closed.
    bool EintrittFest() const { return dZetaEintrittVorschlag != -1.0; }
    void Serialize(brn::CArchive& ar);

    // ---- CISCBase ----
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override;
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "MUENDUNG"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // ---- Members, in declared order ----
    CWString csGestaltung;          // design of the outlet, chosen from a list
    CWShort cwsTyp;                 // type code of that design
    CWString csEintritt;            // design of the combustion-air inlet; last two characters: type number
    int bVergittert = 0;            // the combustion-air inlet has a grille
    int bOhneWinddruck = 0;         // the design needs no wind-pressure data
    CWDouble cwdZetaAustritt;       // zeta of the outlet
    CWDouble cwdZetaEintritt;       // zeta of the combustion-air inlet
    CWDouble cwdAbstandDach;        // horizontal distance a from the roof surface, m
    CWDouble cwdAbstandFirst;       // vertical distance h from the ridge, m (negative below)
    CWDouble cwdDachneigung;        // roof pitch alpha, degrees
    CWShort cwsLageZuluft;          // combustion-air supply: 0 same side, 1 opposite side
    CWShort cwsRegion;              // 0 inland, 1 coast
    CWShort cwsHindernisse;         // 0 none, 1 buildings, mountains, trees
    CWDouble cwdAbstandHindernis;   // distance L from the obstacle, m
    CWDouble cwdWinkel;             // horizontal angle of the obstacle, degrees (calculated)
    CWDouble cwdHoehenwinkel;       // elevation angle of the obstacle, degrees (calculated)
    CWDouble cwdWinddruck;          // wind pressure at the outlet, Pa (calculated)
    CWDouble cwdLaengeS1;           // length s1 of the obstacle, m
    CWDouble cwdLaengeS2;           // length s2 of the obstacle, m
    CWDouble cwdLaengeH;            // length h of the obstacle, m
    double dZetaEintrittVorschlag = 0.0;  // proposals of the chosen design
    double dZetaAustrittVorschlag = 0.0;
    std::string csMeldung;          // raising or shortening proposal; empty when there is none

private:
    void InitWerte();
};
