#pragma once
// The heat generator ("Feuerstätte"): the leaf of every flue-gas path of the chain. It holds the
// firing data of three operating points (full load, part load, setting value), the geometry of
// its spigot and of its combustion-air connection, its fuel and appliance kind, its single
// resistances, its characteristic curves and the steam-boiler calculator. Missing values are
// derived from entered ones with the default formulas of EN 13384-1; the limits come from INI
// section "WRZ". In a calculation it starts the flue-gas state of its stream; in multiple
// occupancy (EN 13384-2) it iterates its own mass flow against the draught at its junction.
//
// Status words of the values: 0 entered by the user, 1 derived but capped at the end of its
// table, 2 proposal (recomputed whenever its inputs change). Derivations overwrite only values
// whose status is not 0, or every one with Normkessel set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/heatgen/CCalcMassenstrom.h"
#include "elements/heatgen/CWRZKennlinie.h"
#include "elements/fittings/CNebenLuft.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CAusgabeZeile.h"
#include "kernel/CModul.h"
#include "kernel/CRechnen.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "kernel/CZeta.h"

class CAufBauE;
class CAufRaum_MF;
class CWaermeDBTab;
struct BrennstoffZeile;

class CWaerme : public CModul {
public:
    // Loads of the curve and mass-flow services.
    enum Last { LAST_VOLL = 1, LAST_TEIL = 2 };
    static constexpr int kTypKennung = 5;

    CWaerme();
    // For the document's layout, kept as Aufbau.
    explicit CWaerme(CAufBauE* pAufbau);
    ~CWaerme() override;
    CWaerme(const CWaerme&) = delete;
    CWaerme& operator=(const CWaerme&) = delete;

    // ---- Data, defaults and limits ----

    // Every value, switch, text, the resistances, the curves, the steam-boiler calculator, the
    // layout pointer, AktFall, Rechenwert and the stored extras; both case-record arrays as deep
    // copies. Not the draught diverter, the iteration memory or Betriebsart.
    void Copy(const CWaerme& other);
    // The whole data of another heat generator (a new floor's start, the copy to a group, the
    // take-over and the swap between occupancies); its own place stays: occupancy, position,
    // group and installation room. Whoever edits it later edits this place's group only.
    void CopyDaten(const CWaerme& other);
    bool IsEqual(const CWaerme& other) const;
    // The input agrees with the other's: every value, switch, flag, resistance and curve of the
    // pages, not the place (occupancy, position, group, installation room), what a run works out
    // from the connecting piece there, nor the statuses.
    bool GleicheEingabe(const CWaerme& other) const;
    bool operator!=(const CWaerme& other) const { return !IsEqual(other); }

    // The limits of section "WRZ" and the remembered display units, read on the first
    // initialisation of a run; this makes the next one read them again (tests, changed settings).
    static void ResetGrenzwerte();

    std::string GetBezeichnung() const;
    std::string GetGeraeteText() const;
    // The burner works without fan (natural draught).
    bool IsOhneGeblaese() const;
    // The burner has a fan: the opposite of IsOhneGeblaese.
    bool IsGeblaese() const { return !IsOhneGeblaese(); }
    // What an appliance in operation behind a flue-gas fan needs beyond its own draught, Pa: a
    // burner without fan 20 Pa. It is a need, never draught the appliance has.
    double SaugerZuschlag() const;
    // Fuel numbers 0 and 10 to 13: the reduced-load case and the outlet evaluation apply.
    bool CheckBrennstoffNr() const;
    // The appliance works against a draught in at least one load.
    bool IsDruckGueltig() const;
    int GetAtmo() const;
    // The draught diverter's pressure of pressure case n ("Pwtat"); 0 when that case does not exist.
    double GetStroemSicherungDruck(int nFall) const { return StroemSicherung.GetDruckFall(nFall); }
    // The row of its fuel in the fuel cache (a row of zeros for an index outside it).
    const BrennstoffZeile& GetBrennstoffZeile() const { return Brst(); }
    // Another layout (a copied heat generator joins its own document): the case records follow.
    void SetAufbau(CAufBauE* pAufbau);

    // Default formulas of EN 13384-1 at the output x in kW; *pStatus takes the status of the
    // proposal (unchanged for fuel groups without formula and outputs of 0 or below).
    double CalcEtaVorschlag(double x, short* pStatus = nullptr) const;
    double CalcCO2Vorschlag(double x, short* pStatus = nullptr) const;
    // nLast 1 full load, 2 part load; in multiple occupancy the preset draught of the curves.
    double CalcPwVorschlag(double x, int nLast, short* pStatus = nullptr);

    // M = (f_m1 / σ(CO2) + f_m2) · Q_F / 1000, kg/s, rounded to 5 decimals; 0 without CO2.
    double CalcMassenstrom(double qf, double co2) const;
    // Q_F = M · 1000 / (f_m1 / σ(CO2) + f_m2), kW, rounded to 2 decimals; 0 without CO2.
    double CalcQf(double m, double co2) const;
    // Mass flow from a volume flow in m³/h; sets the status of the mass flow of that load to 2.
    double CalcMassenstromVol(double v, double co2, double tw, CWDouble* pM = nullptr) const;
    // Open fireplace: the mass flow through the firebox opening.
    double CalcMassenstromKamin();
    // Open fireplace: draught of the opening at the mass flow m (0: M), Pa.
    double CalcFoerderdruckKamin(double m) const;
    // Ratio of combustion-air to flue-gas mass flow; the value unchanged when it cannot be formed.
    double CalcBeta() const;
    void CalcLuftFlaeche();
    // Area, perimeter and hydraulic diameter of the spigot (into Dhw).
    void UpdateGeometrie();

    void UpdateWerte();
    void SetTeillastStartwerte();
    void CalcAusMassenstrom(int nLast);
    void CalcEinstellwerte();
    // TL + (Qn_EW − Qn_TL) (VL − TL) / (Qn − Qn_TL); TL when Qn equals Qn_TL.
    double Interpolate(double tl, double vl) const;
    // Whether the setting-value column counts: with Einstellwert full load runs at the set values.
    // Without it the column keeps what was typed there, unused and not to be edited. The set values
    // lie between part and full load, so without part load they count nowhere, whatever the switch
    // holds: every run, list and page asks here.
    bool MitEinstellwert() const { return Einstellwert.m_sW != 0 && Teillast.m_sW != 0; }
    // Whether the planner can tick Einstellwert: it needs part load, and an open fireplace and the
    // other appliances have no set value.
    bool EinstellwertWaehlbar() const;
    // A file of an earlier version or an import may hold Einstellwert without Teillast, which no
    // page makes nor shows. The switch goes off, as every run reads it, the heat generator waits
    // for its page and the planner is told which one. Answers whether it did.
    bool PruefeSchalter();
    // The value of a full-load quantity (Qn, Vol, Qf, Eta, CO2, O2, M, Tw, Pw, Pwu) that a
    // full-load case runs with: its setting-value twin with Einstellwert, else the quantity itself.
    const CWDouble& GetVolllastWert(const CWDouble& voll) const;
    // Einstellwert switched; switched on, the set values nobody typed lie between the loads again.
    void SetEinstellwert(bool bAn);
    // With Einstellwert the set values nobody typed follow the loads, so that the page shows what a
    // run uses; called after the loads changed by other ways than a value typed on the page.
    void NachfuehrenEinstellwerte();

    // ---- Characteristic curves ----

    // Flue-gas temperature from the curve of the load (1 full load or setting value, 2 part
    // load), capped at 1500 °C; bMit: temperature condition.
    double CalcKennlinieTw(int nLast, bool bMit, double m, double mRef) const;
    // Draught from the curve of the load; bBezug: at the reference point (the entered draught of a
    // positive-pressure appliance); m ≤ 0 takes the operating mass flow.
    double CalcKennlinieFoerderdruck(int nLast, bool bBezug, double m) const;
    double CalcKennlinie(int nGroesse, double a, double b) const { return Kennlinien.Evaluate(nGroesse, a, b); }

    // ---- Calculation ----

    // Fills one record and one block; bTemp: temperature condition (block MB).
    void SetFallZustand(int nLastfall, CRechnen& r, ZustandBlock& block, bool bTemp, bool bEnde, bool bMehrfach);
    // CO2 at the operating mass flow (load 1 full load or setting value, 2 part load).
    double CalcCO2Betrieb(int nLast) const;
    CRechnen* GetDruckRechnen(int nFall) const;
    CRechnen* GetTempRechnen(int nFall) const;

    // ---- Services of the EN 13384-2 run ----

    void ResetFall(int nFall);
    void SetFallMarke(int nMarke, int nFall);
    int CalcSchaetzungMF(int nLastfall, int nFall);
    int SelectBesteIteration(bool bClear);
    int GetBesteIteration() const;
    void SetWertAlle(int nFall, double dMassenstrom);
    // The reference mass flow of the load code: bit 2 M_TL, else bit 1 M_EW (setting value) or M.
    double GetMassenstrom(int nLastfall) const;
    // The five draught coefficients and the reference mass flow of the active curve row; false for
    // a load other than 1 and 2.
    bool GetKennlinieFoerderdruck(int nLast, double b[5], double& mRef) const;
    // The mass flow at which the draught curve gives P; m in: start, out: result.
    bool SolveKennlinieFoerderdruck(int nLast, double p, double& m) const;
    void AddMassenstrom(int nFall, double& dSummeRef, double& dSumme) const;
    // The number and current supply-air pressure of the installation room.
    void GetRaum(int& nRaum, double& dFoerderdruck) const;
    struct Betriebspunkt {
        int nBelegung = 0, nPosition = 0;
        double dDruck = 0.0, dVergleich = 0.0, dMassenstromRef = 0.0, dMassenstrom = 0.0, dZuluft = 0.0;
        int bIteriert = 0;
    };
    void GetBetriebspunkt(int nFall, int nLastfall, Betriebspunkt& bp, int nRundenGrenze) const;
    int GetNaechsterBetriebspunkt(int& nIndex, int nLastfall, Betriebspunkt& bp, int nRundenGrenze) const;
    // Behind a fan, the draught left at the appliance's outlet in pressure record nFall: P_Z less
    // the losses of the connection and the supply air, Pa (0 without the record or without a fan,
    // where the flow balances the curve and the curve's draught is the outlet's).
    double ZugAmAustritt(int nFall) const;
    // The first pressure record from nVon to nBis in which the appliance was in operation; -1 when
    // none.
    int BetriebsFall(int nVon, int nBis) const;
    bool GetStoffWert(bool bTemp, int nFall, int nGroesse, double& dWert) const;
    double GetFallWert(int nLastfallBits) const;
    double CalcUeberdruck(int nFall, int nLastfall, double p);
    int GetGeraeteArt() const;
    double GetZusatzwert() const { return Rechenwert; }

    // ---- Database and hand-over ----

    // Takes over the current record of the table; answers the result of the geometry update.
    bool ReadWaermeDB(CWaermeDBTab& tab);
    // The draught and the overpressure are one quantity with two signs, Pw = −Pwu: the one the page
    // shows (Pwu with PwuFlag, else Pw) sets the other, at full load, part load and setting value.
    // Answers whether a draught the calculation reads (Pw, Pw_TL) changed. Every take-over from
    // outside ends with it.
    bool GleicheDruckAb();
    // A written draught or overpressure gives its twin the other sign: every writer of one of the
    // pair calls it, so the page, the listings and the saved file agree with the calculation.
    void SpiegleDruck(const CWerte* p);
    // Switches what the page shows (1 overpressure, 0 draught), the pressure staying; back to 0 an
    // overpressure stays shown as one, and a catalogue appliance's pressure as its record gives it.
    void SetPwuFlag(int nFlag);
    // Looks itself up by manufacturer, type, fuel number and rated output (the year chooses among
    // duplicates) in the table (the program's heat-generator table when none is given).
    bool FindWaermeDB(CWaermeDBTab* pTab = nullptr);
    void SetKenndaten(const CWaerme& other, CWaermeDBTab* pTab = nullptr);
    // The fuel number of the record it was taken from (WrzNr) in the table (the program's
    // heat-generator table when none is given); none when it was typed in, the table is not open
    // or holds no such record. The table stays on its record.
    std::optional<int> KatalogBrennstoffNr(CWaermeDBTab* pTab = nullptr) const;
    // A catalogue type whose fuel group is not that of the chosen fuel: the text naming both
    // (string 19671, a question ending in "Trotzdem berechnen?"); empty when they fit or the type
    // is not in the catalogue.
    std::string KatalogBrennstoffFehler(CWaermeDBTab* pTab = nullptr) const;
    // Fills the heat generator from section "Feuerstätte-1" of an INI-format hand-over file.
    void ReadFeuerstaette(const std::string& datei, CWaermeDBTab* pTab = nullptr);
    // A year of at most three characters as four digits ("98" → "1998", "05" → "2005").
    static std::string JahrVierstellig(const std::string& jahr);
    // The fuel number of the hand-over texts.
    static int BrennstoffNrAusText(const std::string& brennstoff, const std::string& brennerArt);

    // ---- Listings ----

    // One listing of the heat generator's box in the schematic, in progress. Each listing keeps its
    // own position, so two listings never disturb each other.
    struct ListPosition {
        int nZeile = -1;      // the row produced last; -1 before the first call
        char cTrenner = ',';  // the program's decimal separator
    };
    // One row of the schematic box per call; false when no row is left. The case argument holds the
    // case index in its low 16 bits and the load-case code in its high 16 bits (bit 2: part load).
    bool GetListZeile(ListPosition& pos, std::string& strBezeichnung, std::string& strWert,
                      std::string& strEinheit, int nFallArg) const;
    // The multiple-occupancy result rows of the cases nVon up to, not including, nBis (at most the
    // number of pressure-condition records), one value column per case.
    void GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen) override;
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override;
    void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen) override;

    // ---- Pages ----

    // Takes the page's working copy over: a change marks the document modified; the heat
    // exchanger of the layout follows the part-load switch; in multiple occupancy the other heat
    // generators of the group take the data. The item shows the statuses.
    void TakeMaskenWerte(const CWaerme& kopie, CMaskenItem& item);
    // Multiple occupancy: the curves' item below the heat generator's (not in the restrictive mode).
    void InsertMaskenItems(CMaskenItem& item) override;
    static constexpr int ITEM_KENNLINIEN = 1;  // item data of the curves' page

    // ---- CModul ----

    ModulKlasse GetKlasse() const override { return ModulKlasse::Waerme; }
    void Serialize(brn::CArchive& ar) override;
    int GetTypKennung() override { return kTypKennung; }
    bool SetQuerschnitt(double d, double a, double b, int form, double dSchacht, double aSchacht, double bSchacht,
                        int formSchacht) override;
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    void SetWertA(double d) override { FlaecheVerb.m_dW = d; }
    double GetWertA() override { return Flaeche.m_dW; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return m_nStatus; }
    std::string GetText() override;
    void SetFallMassenstrom(int nFall, double dMassenstrom) override { SetWertAlle(nFall, dMassenstrom); }
    void SammleAnschluss(double& dWert, int& nGruppe, int nFall) override;
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    // Its <WRZ> tag; a heat generator has no links to follow.
    void WriteTags(std::string& text, int nFlag) override;
    // A <WIDERSTAND> tag for every row of its resistance list with a count.
    void WriteWiderstand(std::string& text) override;
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;
    AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                              int nArg) override;
    void UebergabeWerte(int& nArt, double& dWert1, double& dWert2) override;
    void GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche, double& dLuftWert,
                               bool bTemp) override;
    bool GetAnschluss(double& d, double& a, double& b, double& dLuft, double& d2, double& d3) const;
    // Dimensions for the connecting piece's page; false unless the input status is 1.
    bool GetQuerschnittDaten(double* dh, double* w1, double* w2, int form, double* dhSchacht, double* w1Schacht,
                             double* w2Schacht, int formSchacht) const;

    // ---- CISCBase ----

    // Efficiency, heat input, CO2 and mass-flow proposals of one load (full or part load); false
    // when p is none of them.
    bool SetLastVorschlag(CWerte* p, const CWDouble& qn, const CWDouble& vol, CWDouble& eta, CWDouble& qf,
                          CWDouble& co2, CWDouble& m, const CWDouble& tw);
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override;
    std::string GetIniSection() const override { return "WRZ"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    // The schematic box through the value interface: *pnKontext holds 0 on the first call and then
    // the number of rows produced so far (the row id plus one), so the caller owns the position; a
    // null handle gives no row. The program's decimal separator applies.
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Members ----

    CWString Hersteller, Typ, Baujahr, Beschreibung, CENR;
    int WrzNr = 0;                 // record of the heat-generator database, 0 typed in
    CWShort Brennstoff;            // row of the fuel cache
    CWShort Geraeteart;            // appliance kind within the fuel's family, 0 to 5

    CWDouble Qn, Vol, Eta, Qf, CO2, O2, M, Tw, Pw, Pwu, PfMax;                        // full load
    CWDouble Qn_TL, Vol_TL, Eta_TL, Qf_TL, CO2_TL, O2_TL, M_TL, Tw_TL, Pw_TL, Pwu_TL, PfMax_TL;  // part load
    CWDouble Qn_EW, Vol_EW, Qf_EW, Eta_EW, CO2_EW, O2_EW, M_EW, Tw_EW, Pw_EW, Pwu_EW;  // setting value

    CWShort Teillast;              // part-load data present
    CWShort Einstellwert;          // calculate with the setting value instead of full load
    CWShort MitPfMax;              // the maximum permissible under-pressure is given
    int VolFlag = 0;               // 0 output, 1 volume flow at standard state, 2 at operating state entered
    int QfFlag = 0;                // 0 efficiency, 1 heat input entered
    int O2Flag = 0;                // 0 CO2, 1 O2 entered
    int PwuFlag = 0;               // 0 draught, 1 overpressure entered (positive-pressure appliance)
    // The operating mode (0 draught, 1 overpressure) its pressures were given or confirmed under, as
    // the last switch of the mode found it; -1 not known. Kept in memory and through undo only: the
    // project file has no place for it.
    int DruckartGeprueft = -1;
    CWShort Normkessel;            // standard boiler: every derived value follows the defaults
    CWShort KennlinieFrei;         // multiple occupancy: curves entered freely

    CWShort QForm;                 // spigot shape 0 round, 1 square, 2 rectangle, 3 oval
    CWDouble Dhw, L1, L2;          // m; Dhw holds the hydraulic diameter after every geometry update
    CWDouble Flaeche, Umfang;      // m², m
    CWDouble Laenge;               // length of the transition's friction loss, m
    CWDouble ZetaUebergang;        // zeta of the transition to the connecting piece
    CWShort Konz;                  // air connection 0 none, 1 annulus, 2 separate
    CWDouble Dha;                  // m
    CWDouble LuftFlaeche;          // m²
    CWDouble Beta;                 // combustion-air to flue-gas mass flow
    CWDouble FeuBr, FeuH, FeuFlaeche;  // firebox opening of an open fireplace, m, m, m²

    CZeta Zeta;                    // single resistances; row 5 the widening transition
    CWRZKennlinie Kennlinien;
    CCalcMassenstrom Massenstromrechner;  // steam-boiler calculator
    CNebenLuft StroemSicherung;    // draught diverter behind gas appliances without fan

    CAufBauE* Aufbau = nullptr;    // not owned
    CWShort RaumNr;                // multiple-occupancy installation room
    CAufRaum_MF* Raum = nullptr;   // not owned
    AbgasZustand Zustand;          // outgoing state, text "CWAERME"
    std::vector<std::unique_ptr<CRechnen>> DruckRechnen;  // pressure condition, block OB
    std::vector<std::unique_ptr<CRechnen>> TempRechnen;   // temperature condition, block MB
    short AktFall = -1;

    int Betriebsart = 1;           // 0 out of operation
    int NichtBerechnet = 0;        // left out of the calculation
    int Einzeln = 0;               // runs alone in the operating state
    int MitSauger = 0;             // the run's fan switch

    // Iteration memory of EN 13384-2.
    CWDouble BetriebsMassenstrom;
    double Schaetzwert = 0.0;
    std::vector<double> RestHistorie;
    std::vector<double> MassenstromHistorie;
    double MassenstromVorher = 0.0;   // previous mass flow; 0 starts a new iteration
    double PZVorher = 0.0;            // previous available draught, Pa
    double BVorher = 0.0;             // previous pressure need, Pa
    int VorpunktFlag = 0;
    double Schrittweite = 1e-7;       // kg/s
    int StoppFlag = 0;

    CWDouble FlaecheVerb;          // cross-section area of the connecting piece (SetWertA), m²
    double Rechenwert = 0.0;
    int UebergabeZahl = 0;         // stored extras of the hand-over, only copied and stored
    std::string UebergabeText1, UebergabeText2;
    int InDatenbank = 1;           // found in the heat-generator database

private:
    void Init();
    void InitWerte();
    const BrennstoffZeile& Brst() const;
    int Gruppe() const;
    int BrstNr() const;
    bool IstMehrfach() const;
    int Feuerstaette() const;
    CDocWert Doc(int nId, int nParam2 = 0, const CDocWertArg& arg = {}) const;
    // Status not 0, or Normkessel set.
    bool Abgeleitet(const CWerte& w) const;
    void SetPwTLVorschlag();
    // The proposal of one value and what follows it by the value (SetVorschlag without the set values).
    void SetVorschlagWert(CWerte* p);
    // A full-load case of the reduced load of the fan proof, which runs at a fifth of full load.
    bool IstReduziert(int nLast) const;
    // The overpressure a full-load case of code nLastfall runs with.
    double GetVolllastUeberdruck(int nLastfall) const;
    void UpdateLast(bool bTeil);
    std::vector<CWerte*> AlleWerte();
    std::vector<const CWerte*> AlleWerte() const;
    void NeuerFall();
    // Some gas appliance without fan in single occupancy, without exhaust-air system and
    // secondary-air device: the draught diverter takes part.
    bool MitStroemSicherung() const;
    AbgasZustand* BerechnungFall(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                                 const AbgasZustand* pIn2, int nArg);
    AbgasZustand* DruckbilanzFall(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall, int nArg);
    double Bilanz(CRechnen& r, const AbgasZustand& z, double w, double pv, double u, double& pa);
    // Listings: the three columns (full load, part load with Teillast, setting value with
    // Einstellwert) of one quantity, and the text of a case value by the rules of a value object.
    void ListDreiSpalten(CAusgabeZeile& z, const CWDouble& voll, const CWDouble& teil, const CWDouble& ew) const;
    static std::string ListFallText(const CWDouble& regel, double dWert, bool bKurz);
};
