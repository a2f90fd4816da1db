#pragma once
// The secondary-air device ("Nebenluftvorrichtung"): a draught regulator in the side branch of a
// junction that lets ambient air into the flue in the secondary-air cases (load-case bit 8) and
// hands on the mixed state; in every other case it hands the arriving state on unchanged.
// Every heat generator owns one more as its draught diverter ("Strömungssicherung", bNLAktiv 0),
// which mixes by a fixed law instead of the device characteristic.
// The document owns one device; the exhaust-air opening (CAbgasAbluft) derives from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/fittings/CNebWerte.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"

class CAufBauE;
class CAufRaum;
class CRohr;
class CStoff;

class CNebenLuft : public CModul {
public:
    // Condition of a mixing calculation.
    enum Bedingung { BEDINGUNG_DRUCK = 0, BEDINGUNG_TEMP = 1 };

    CNebenLuft();
    // A working copy (page): the values of Copy plus ids and document; no links.
    CNebenLuft(const CNebenLuft& other);
    CNebenLuft& operator=(const CNebenLuft& other);
    ~CNebenLuft() override;

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::NebenLuft; }
    void Serialize(brn::CArchive& ar) override;
    // nFall is the device's case index; the second state and the pass argument are not used.
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    void SetWertA(double d) override { dQuerschnitt = d; }
    double GetWertA() override { return dQuerschnitt; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return m_nStatus; }
    std::string GetText() override;
    void SetHoehe(double d) override { dHoehe = d; }
    void AddHoehe(double) override {}
    double GetHoehe() override { return dHoehe; }
    void InitHoehe() override { dHoehe = 0.0; }
    int HasAbzweig() override { return 0; }
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override;
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;

    // ---- Own virtual operations ----

    // Fills one record from the entry state E for the condition (BEDINGUNG_TEMP or BEDINGUNG_DRUCK).
    virtual void CalcMischung(CNebWerte& rec, const AbgasZustand& E, int nBedingung);

    // ---- CISCBase ----
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "Nebenluft"; }
    // Checks a0, a1, a2, inlet temperature, humidity and exponent; answers the number of faults.
    // The input status changes only when a page is taken over (TakeKopie).
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Further operations ----

    // The device group for the location code (0 to 5 by the section's area, -1 without a section);
    // remembers the section in pAbschnitt.
    int CalcGruppe(int nOrt);
    // The group table's choice by cross-section area (m²) and the section's wall kind.
    static int GruppeNachQuerschnitt(double dFlaeche, int nWandArt);
    // The group of the layout's location, then the group table (a1, a2).
    void UpdateGruppe();
    // From the first record of full load (bVollast) or part load: setting pressure, admitted flow
    // and mixed temperature of the pressure record, mixed temperature of the temperature record; all
    // 0 when there is none (answers false then). A null output is skipped.
    bool GetBetriebswerte(bool bVollast, CWDouble* pEinstell, CWDouble* pMNL, CWDouble* pTempDruck,
                          CWDouble* pTempTemp) const;
    // The draught of the device (p_NL) of pressure case n; 0 when that case does not exist.
    double GetDruckFall(int nFall) const;

    void Copy(const CNebenLuft& src);
    bool operator==(const CNebenLuft& other) const;
    bool operator!=(const CNebenLuft& other) const { return !(*this == other); }

    // The engine's part of leaving the device's page: takes the page's copy (the document marked
    // modified when it differs), checks the values and sets the status and the tree item's image.
    // The location chosen on the page and the position page are the desktop's and the document's.
    void TakeKopie(const CNebenLuft& kopie, CMaskenItem* pItem);

    // The INI limits and defaults are read once per run, by the first device built; this makes the
    // next construction read them again (tests, changed settings).
    static void ResetIniWerte();

    // ---- Members, in declared order; the input status is CISCBase::m_nStatus ----
    CWString csTyp;          // type of the chosen device
    CWString csHersteller;   // its manufacturer
    int nGruppeVon = 1;      // range of use of the chosen device, groups counted from 1
    int nGruppeBis = 6;
    CWShort cwsGruppe;       // 0 to 5 by the cross-section, 6 free characteristic, -1 not yet determined
    CWDouble cwdA0;          // minimum setting pressure, Pa
    CWDouble cwdA1;          // linear factor of the characteristic, Pa s/kg
    CWDouble cwdA2;          // quadratic factor, Pa (s/kg)²
    CWDouble cwdTlein;       // inlet temperature of the admitted air, °C
    CWDouble cwdRelFeuchte;  // relative humidity of the admitted air, %
    CWDouble cwdMNL;         // admitted air mass flow of the running case, kg/s (the driver varies it)
    CWDouble cwdH2OLuft;     // water vapour of the admitted air, %
    CWDouble cwdZetaNL;      // zeta of the junction through which the air enters
    CWDouble cwdExponent;    // exponent of the supply-air draught increase
    int bNLAktiv = 1;        // 1 secondary-air device, 0 draught diverter
    double dQuerschnitt = 0.0;  // cross-section area at the device, m² (value A)
    double dWinkel = 0.0;    // junction angle of the passage zeta, degrees (set by the document)
    CRohr* pAbschnitt = nullptr;  // the section at the device's location; not owned
    AbgasZustand zustand;    // the state handed on
    CAufBauE* pAufbau = nullptr;  // the document's layout; not owned
    CAufRaum* pAufRaum = nullptr; // the installation room; not owned
    double dHoehe = 0.0;
    int nLetzterFall = -1;   // index of the last case record
    double dPzeEintritt = 0.0;  // dPze of the state captured at the first pass of the case, Pa
    CNebWerteListe aWerteDruck;  // pressure condition, one record per case index
    CNebWerteListe aWerteTemp;   // temperature condition
    std::unique_ptr<AbgasZustand> pEintritt;  // the state of the first pass of the case; none between cases

protected:
    // The calculation listing of a mixing device: the title (with "not active" without records),
    // then per case the mixture, its temperatures and its pressures. The kind adds its own rows
    // after the mass flow and under the pressures through wert(text, value, unit).
    using WertZeile = std::function<CAusgabeZeile*(int nText, double dWert, const char* pszEinheit)>;
    using EigeneZeilen = std::function<void(const CNebWerte& r, const WertZeile& wert)>;
    struct MischungsTexte {
        int nTitel, nMassenstrom, nTemperaturen, nDruecke;
    };
    void GetMischungsTabelle(CAusgabeZeilen& zeilen, int& nZaehler, const MischungsTexte& texte,
                             const EigeneZeilen& nachMassenstrom, const EigeneZeilen& druecke);
    // The layout, or the calculation error without one.
    CAufBauE& Aufbau() const;
    // A property record on the layout's base data: gas constant, density and velocity of the mixture.
    std::unique_ptr<CStoff> Stoff() const;
    // Steps 1 to 6 of the mixing, common to the device and the exhaust-air opening: c_p of the air,
    // temperature, water vapour, CO2, gas constant, density and velocity of the mixture.
    void MischeGas(CNebWerte& rec, const AbgasZustand& E, int nBedingung);
    // The installation room's required supply-air draught for the state (Pa), and whether the room
    // takes its air through a combustion-air line (room kind 3).
    double FoerderdruckZuluft(const AbgasZustand& E) const;
    bool IsRaumMitLeitung() const;
    // The document's location code of the device (layout "Nebenluft-Ort").
    int GetOrt() const;
    // Grows the two record arrays to the case index and resets the entry state as a new case starts.
    void NeuerFall(int nFall);

private:
    void InitWerte();
    void KopiereWerte(const CNebWerteListe& q, CNebWerteListe& z);
};
