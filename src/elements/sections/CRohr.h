#pragma once
// One flue section of the chain: a single-wall pipe, a pipe standing in a shaft, or the concentric
// air-flue section whose inner pipe carries the flue gas while the combustion air flows down the
// ring gap between inner pipe and shaft. CRohr is abstract; the chimney section CSchorn and the
// connecting piece CVerb derive from it and add no data.
//
// Lengths in m, areas in m², thermal resistances in m² K/W, shares in percent, angles in degrees;
// the number after a value is the control id the input pages bind it to.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/CKennzeichnung.h"
#include "elements/fittings/CAbluftVentil.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CBauart.h"
#include "elements/sections/InnenTab.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CRechnen.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "kernel/CWdw.h"
#include "kernel/CZeta.h"

namespace brn {
class CArchive;
class CXBaseTable;
}
class CAufBauE;
class CQuerschnTab;
class CSKopf;

using CRechnenListe = std::vector<std::unique_ptr<CRechnen>>;
using CBauartListe = std::vector<std::unique_ptr<CBauart>>;
// A filter on the current record of table BAUART.
using BauartFilter = std::function<bool(const brn::CXBaseTable&)>;

class CRohr : public CModul {
public:
    // Which groups of data the section copy takes over (bits); the document passes 1 while it
    // applies one section's construction type to the others and 2 while it applies its cross-section.
    enum KopierMaske : int {
        KOPIERE_BAUART = 1,
        KOPIERE_QUERSCHNITT = 2,
        KOPIERE_REST = 4,
        KOPIERE_ALLES = -1,
    };

    // Construction kind (CModul::GetArt).
    enum RohrArt : int {
        ART_OHNE_SCHACHT = 0,        // single wall or complete system
        ART_SCHACHT = 1,             // in a shaft that is not rear-ventilated
        ART_SCHACHT_BELUEFTET = 2,   // in a rear-ventilated shaft
        ART_LAS = 3,                 // concentric air-flue section, combustion air in the ring gap
    };

    // Wall kinds (m_cwsWandArt, m_cwsWandArtSchacht).
    static constexpr short WANDART_WDW = 5;       // thermal resistance entered directly
    static constexpr short WANDART_SCHICHTEN = 6; // calculated from the layers

    // Inlet fitting kinds (m_cwsEintrittArt).
    enum EintrittArt : short { EINTRITT_ABZWEIG = 0, EINTRITT_KNICK = 1, EINTRITT_BOGEN = 2 };

    // Range texts of the zone inputs that name their zone, and of their sums (cold zone: 70, 72).
    static constexpr unsigned short IDS_BEREICH_ANTEIL_FREI = 64001;
    static constexpr unsigned short IDS_BEREICH_ANTEIL_WARM = 64002;
    static constexpr unsigned short IDS_BEREICH_LAENGE_FREI = 64003;
    static constexpr unsigned short IDS_BEREICH_LAENGE_WARM = 64004;
    static constexpr unsigned short IDS_BEREICH_SUMME_ANTEILE = 64005;
    static constexpr unsigned short IDS_BEREICH_SUMME_LAENGEN = 64006;

    // Control ids of the values the section itself describes or hands to a page.
    static constexpr unsigned short IDC_KLASSIFIZIERUNG = 1743;
    static constexpr unsigned short IDC_BAUART = 1083;
    static constexpr unsigned short IDC_BAUART_SCHACHT = 1185;
    static constexpr unsigned short IDC_DAEMMUNG = 1084;
    static constexpr unsigned short IDC_SCHICHTEN = 1638;
    static constexpr unsigned short IDC_HGES = 1038;
    static constexpr unsigned short IDC_DH = 1039;
    static constexpr unsigned short IDC_WEITE1 = 1039;
    static constexpr unsigned short IDC_VERSATZ_WINKEL = 1218;
    static constexpr unsigned short IDC_VERSATZ_V = 1219;
    static constexpr unsigned short IDC_VERSATZ_L = 1220;
    static constexpr unsigned short IDC_VERSATZ_H = 1221;

    CRohr();
    ~CRohr() override;
    CRohr& operator=(const CRohr& other)
    {
        Kopiere(other, KOPIERE_ALLES);
        return *this;
    }

    // The copy of the groups that nKopierMaske selects (KopierMaske bits; -1 all).
    void Kopiere(const CRohr& other, int nKopierMaske);
    // What belongs to an element's place in the chain, not to its input: occupancy and position,
    // whether another element joins at its inlet, top piece and air-transfer opening, and the kind
    // the arrangement gives it (in a shaft or not). A copy to the members of a group keeps them.
    struct Ort {
        int nBelegung = 0, nPosition = 0, nGruppe = 0, bEintritt = 0, bAufsatz = 0, bUeberStroem = 0;
        int nArt = 0;
        std::unique_ptr<CUeberStroem> pUeberStroem;
    };
    Ort NimmOrt();
    void GibOrt(Ort&& ort);
    // After a copy of a neighbour's input to a piece nobody entered, its own inlet flag set again:
    // the numbers are the program's guess (proposals until the planner types them), the inlet's
    // fitting stays only where this piece has an inlet, and an inlet without one gets its own.
    void NachbarAlsVorschlag(const CRohr& nachbar);
    // True when the input data agree (the document detects changed input with it).
    bool IsEqual(const CRohr& other) const;
    // The input agrees with the other's, apart from what belongs to the place (Ort, the inlet's
    // fitting where only one of them has an inlet, whose row 0 the other must leave empty) and the
    // statuses of the pages: what members of one group share.
    bool GleicheEingabe(const CRohr& other) const;
    // The numbers of the section that the planner enters (and GleicheEingabe compares).
    static const std::vector<CWDouble CRohr::*>& EingabeWerte();
    bool IsChanged(const CRohr& other) const { return !IsEqual(other); }

    void Serialize(brn::CArchive& ar) override;

    // Appends a new calculation record to the array and answers its index.
    static int AddRechnen(CRechnenListe& a);
    // Deletes the records of the inner-pipe list (0) or the shaft list (1).
    void ClearBauartListe(int nListe);
    // Folds zone 4 into zone 3 when the element takes no room air from an installation room.
    void MergeRaumZone();
    // The zones as the page shows them (lengths or shares): cold, open and, with bMitWarm, warm,
    // then their sum as a copy of the open (bMitWarm) or cold zone. The sum is left out when a zone
    // already failed: it would only repeat that fault.
    void CheckZonen(bool bMitWarm, std::string& meldung, std::vector<int>* pFehlerIds, int& fehler);
    // The shaft's roughness. Only the ring gap of an air-flue section reads it, and only there does
    // the construction-type page show it. Elsewhere a value out of range (a shaft of a material,
    // which brings none) takes the shaft type's roughness, else dVorschlag, as a proposal: a
    // check the user cannot see must not stop the calculation.
    void CheckRauhigkeitSchacht(double dVorschlag, std::string& meldung, std::vector<int>* pFehlerIds, int& fehler);

    // ---- CModul ----
    void GetFallWerte(bool bTemp, double& dWert1, double& dWert2) override;
    int GetArt() override { return m_nArt; }
    bool SetQuerschnitt(double d, double a, double b, int form, double dSchacht, double aSchacht, double bSchacht,
                        int formSchacht) override;
    // Both conditions of one load case (nArg: pass through without calculation when the heat
    // generator is off); answers the section's own output state.
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                              int nArg) override;
    void SetWertA(double d) override;
    double GetWertA() override { return m_cwdA.m_dW; }
    void SetWertB(double d) override;
    double GetWertB() override;
    double GetKennwert(bool bFlag) override;
    void WriteWiderstand(std::string& text) override;
    // A chimney section writes ABSCHNITT, a connecting piece VERBSTUECK, each followed by what lies
    // upstream of it.
    void WriteTags(std::string& text, int nFlag) override;
    // The dimensions in mm for other programs: a chimney section only while its input is valid.
    std::string WriteMasse() override;
    void SetEintrittWinkel(double& dWinkel) override;
    void SetHoehe(double dHoehe) override { m_dHoehe = dHoehe; }
    void AddHoehe(double dHoehe) override;
    double GetHoehe() override { return m_dHoehe; }
    void InitHoehe() override;
    int HasAbzweig() override;
    // The row of the first junction resistance, 7 (CZeta::ANZ_ZEILEN) when there is none.
    int GetAbzweigZeile() const;
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;
    void UebergabeWerte(int& nArt, double& dWert1, double& dWert2) override;
    void GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche, double& dLuftWert,
                               bool bTemp) override;

    // ---- Listings (CRohrListen.cpp); they only append rows and change nothing ----
    // The input data sheet; nFlag is handed on to the sub-listings.
    void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen) override;
    // The calculation details of every case, temperature and pressure condition side by side.
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override;
    // The multiple-occupancy trace of the cases nVon to nBis - 1, upstream elements first.
    void GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen) override;
    // Blocks of the data sheet; none opens a group of its own.
    void ListSchacht(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    void ListEinsatzrohr(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    // nForm: QuerschnittForm; d is the diameter (hydraulic diameter), w1 and w2 the clear widths.
    void ListQuerschnitt(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen, int nForm, const CWDouble& d,
                         const CWDouble& w1, const CWDouble& w2);
    void ListMantelanteile(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    void ListSchichten(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    void ListWiderstaende(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen, const CZeta& zeta);
    // The layer table of a wall (header and the layers thicker than 0); the head lists its cladding so.
    // A layer without a name is listed as strSchacht when it is the last one and that is given,
    // else by its number.
    static void ListSchichtTabelle(const CWdw& wdw, int nZaehler, int nBelegung, int nPosition,
                                   CAusgabeZeilen& zeilen, const std::string& strSchacht = {});
    // The diameter and width-1 fields report whether the inner pipe fits the shaft; others nothing.
    std::string GetFehlerText(unsigned short nControlId) override;

    // ---- The section's own virtual operations ----
    // Hook of the single-resistance page when it is shown; nothing in every section class.
    virtual void OnShowZetaSeite(CZeta& zeta) {}
    virtual double GetStandardWert() { return 400.0; }
    // Dh, a, b and, for a section in a shaft, the shaft's; false while the input is not valid.
    virtual bool GetQuerschnittDaten(double& d, double& a, double& b, int nReserve1, double& dSchacht,
                                     double& aSchacht, double& bSchacht, int nReserve2);
    // The insulating measure of the measures engine; the subclasses supply it.
    virtual void SetMassnahmeDaemmung() {}
    virtual void Platzhalter() {}
    // Whether the current BAUART record may be used regarding air-flue systems / for this section.
    virtual bool IsBauartLasZulaessig() { return true; }
    virtual bool IsBauartZulaessig() { return true; }
    // Caption of the section for tables and printouts.
    virtual std::string GetBezeichnung() { return {}; }
    virtual int IsSchorn() { return 0; }
    // The filter of the BAUART records offered for the shaft (bSchacht) or the pipe of this section,
    // for the manufacturer and a second manufacturer (-1 none). None in CRohr: every record.
    virtual BauartFilter GetBauartFilter(int bSchacht, long nHersteller, long nHersteller2) { return {}; }

    // ---- CISCBase (the subclasses supply the rest) ----
    void SetVorschlag(CWerte* pWert) override;
    // The share and the length in the open: 0 typed is none above the roof, an emptied field the
    // proposal again.
    bool LeerIstVorschlag(const CWerte* pWert) const override;
    int WertGeaendert(CWerte* pWert) override;
    void EinheitGeaendert(CWerte* pWert) override;
    std::string GetIniSection() const override { return {}; }

    // ---- Catalogue lookups ----
    // A wall layer taken from the catalogue. The wall keeps that in the flag it calls its
    // temperature flag: loading a construction type sets it, a typed-in layer clears it.
    static bool IstKatalogSchicht(const SCHICHT& s) { return s.m_bTemperatur != 0; }
    static void SetKatalogSchicht(SCHICHT& s, int b) { s.m_bTemperatur = b; }
    int GetHerstellerSys() const;
    int GetHerstellerSysSchacht() const;
    std::string GetHerstellerName() const;
    std::string GetZertifikatText() const;
    double GetMaxWinkel() const;
    // The default construction type of the kind (8 positive pressure, 16 in a shaft, 2 otherwise).
    std::string GetDefBauArt(int nArt, bool bSchacht) const;
    bool CheckQuerschnittTabelle() const;
    // The table width nearest to d (-1.0: the section's own Dh); *pSchachtWeite gets that row's W1_S.
    double FindNaechsteWeite(double d, double* pSchachtWeite);
    // The next larger (direction 0) or smaller (1) cross-section of the system, or of INNENTAB when
    // the system has no rows of the form; d, a and b are in and out.
    void GetNextQuerschnitt(int nRichtung, int nForm, double& d, double& b, double& a, bool bSchacht);
    void SetQuerschnittAusTabelle(int nRichtung);
    bool FindInnenrohrZuSchacht();
    bool FindSchachtZuInnenrohr();
    bool IsQuerschnittGekoppelt() const { return m_Wdw.m_nSystemSchichten != 0; }
    void GetWandDickenAusTabelle(double& dSchichtSchacht, double& dSchichtInnen);
    // The wall thickness of a layered wall, the layers' thicknesses added as the construction page
    // adds them: all five without a shaft and in a shaft that is not rear-ventilated, else the
    // inner pipe and its insulation (rows 1 to 3).
    void WandstaerkeAusSchichten();
    void SetDaemmendeBauart();
    static void LoadInnenTab();
    // Loads list "R", "Q" or "O"; false when the list could not grow (the entries read stay).
    static bool LoadInnenTabListe(const char* pszBuchstabe, std::vector<InnenTabEintrag>& liste);

    // ---- Tag text ----
    std::string GetAbschnittTag() const;
    std::string GetVerbstueckTag() const;
    // "JA" when a temperature-condition record finds the inner wall at the outlet below the dew point.
    bool HatKondensation() const;

    // ---- Hand-over from other programs (CRohrUebergabe.cpp) ----
    // A chimney section from section "Abgasanlage" (and the inlet angle of "Verbindungsstück-1") of
    // an INI-form hand-over text; a connecting piece from section "Verbindungsstück-1".
    void ReadTextAbgasanlage(const std::filesystem::path& datei);
    void ReadTextVerbindungsstueck(const std::filesystem::path& datei);
    // A chimney section / connecting piece of a new system from one read from an exchange file;
    // the construction types come from INI "RorizUrevo" by the stored system class.
    void ImportSchorn(const CRohr& gespeichert);
    void ImportVerb(const CRohr& gespeichert);
    // The BAUART system number of a system class (INI "RorizUrevo"); 0 for a class without one.
    // bDaemmung: the class comes with an insulation layer.
    static int GetUrevoSystem(int nSystemKlasse, bool* pDaemmung = nullptr);
    // The construction type a material code of the hand-over text selects; empty: the default.
    static std::string GetUebergabeBauart(const std::string& strMaterial);

    // ---- Geometry and air-flue set-up ----
    // 1 when the inner pipe fits into the shaft (or the section has none), else 0.
    int UpdateSchacht();
    // The clear gap between inner pipe and shaft on one side.
    double CalcSpaltweite() const;
    void CheckInnenrohr(std::string* pMeldung, std::vector<int>* pFokusIds, int* pFehler) const;
    // The wall's construction types that the table lacks (the wall, and the shaft wall of a section
    // in a shaft), and a layer wall with neither layers nor a resistance of its own: the calculation
    // would go on with a resistance nobody set. Appends the texts and sets fehler.
    void CheckWandAufbau(std::string& meldung, std::vector<int>* pFehlerIds, int& fehler);
    void SetLuftschicht();
    // The arrangement put the section into a shaft or took it out (its kind went from or to
    // ART_OHNE_SCHACHT; nArtVorher is the kind before). The flue stays what the user entered: form,
    // size, roughness and the layers of the pipe (rows 1 to 3) with their designations. The outer
    // rows (air and shaft, or the single wall's outer layers) and the shaft's data belong to the
    // shaft that came or went: they are emptied, so that a new shaft is entered, not guessed.
    void WechsleAnordnung(int nArtVorher);
    // Empties the shaft: its wall rows (air and shaft), dimensions, wall and selections.
    void LeereSchacht();
    bool SetWandNichtHinterlueftet();
    void CreateVerbLuft(CAufBauE* pAufbau);
    // Sets the combustion-air line to the ring gap and answers it (kind 3; null without a line).
    // The inner pipe's outer contour, where the ring gap begins: hydraulic diameter and perimeter
    // over the inner pipe's wall and insulation (the gap's area is cut from the shaft by it too).
    void RingspaltInnenKontur(double& da, double& Ua) const;
    CVerbLuft* UpdateRingspaltLuft();
    bool CheckRingspaltWdw();
    // INI "Global"/"RingSpalt" not 0: the ring gaps are left out of every run. Missing, it is 0,
    // as the shipped settings have it.
    static bool RingspaltAusgeschaltet();
    // The top chimney section (the top piece when there is one); a connecting piece shares its
    // number with a chimney section but is never the top one.
    bool IstObersterSchornAbschnitt() const;
    bool HasDaemmung() const { return m_nArt != ART_OHNE_SCHACHT && m_cwdDaemmDicke.m_dW > 0.0; }
    bool IsLas(CAufBauE* pAufbau);
    // First diameter for a flue-gas mass flow (kg/s), snapped to the system's sizes.
    void fnVorbemessung(int nForm, double dMassenstrom, double& d, double& a, double& b, double& dFlaeche,
                        double& dUmfang);
    // Makes the section the chimney's top piece: the default construction type of top pieces, or
    // without one the wall of the section below (SetzeWandWie); its status from CheckWerte.
    void InitAufsatz();
    // The height of a top piece: INI "Aufsatz"/"Höhe", m.
    static double AufsatzHoehe();
    // The wall, its layers and roughness as the section below has them, proposed; out of a shaft
    // the inner pipe with its insulation.
    void SetzeWandWie(const CRohr& unten);
    // The wall a new section calculates with before its page is opened, as the page starts it: the
    // default construction type of its use, else the program's steel pipe. A layer without a
    // thickness and the wall thickness are proposed, marked and inside their ranges; a thickness
    // the planner typed stays.
    void SchlageNeueWandVor();

    // ---- Section operations ----
    void CalcUmgebungsTemp();
    int VerteileZonen();
    // With an installation room: the room zone is set to the rest of the section the other zones
    // leave, as the calculation takes it. False (nothing set) without one.
    bool FuelleRaumZone();
    // The open zone's proposal once the layout is set: it follows the position unless the planner
    // typed it. bHinaus: the chimney has just left the building, where 0 % in the open was no
    // choice made for a chimney outside (older files hold an untouched 0 as typed): it is proposed
    // afresh, and typed again when the chimney comes back inside. Beside a cold zone the open one
    // takes what is left, within 100 % and L.
    void ErneuereVorschlagFrei(bool bHinaus);
    // A section added above this one, the top one so far, where nobody gave the new one a length:
    // the two share this one's stretch, so that the chimney keeps the height the building gives.
    // The zones of the roof (open and cold) stay whole on the new top one; the stretch below the
    // roof is halved between the two, or the whole stretch when it has none (TeileStreckeBei).
    bool TeileStreckeMit(CRohr& oben);
    // The stretch below the cold and the open zone, from the inlet up (m); the roof's proposal of
    // the whole section in the open lies nowhere and counts as none.
    double LaengeUnterDach() const;
    // The same division at dUnten m above this one's inlet: each zone stays where it lies (from the
    // bottom installation room, warm, cold, open), and one the planner typed stays typed on both
    // parts. The roof's proposal of the whole section in the open lies nowhere: it is made afresh
    // for each part, as each stands now. The new one starts as this one without its single
    // resistances (a junction at its inlet aside); lengths and heights of both are proposals; the
    // new one's page is still to be looked at. Nothing is divided when the new one holds data
    // already, dUnten is not inside the stretch, or the two differ in kind: the new one then asks
    // for its own. Answers whether it divided.
    bool TeileStreckeBei(CRohr& oben, double dUnten);
    // The stretch a section covers: length, height and the zones along it.
    static const std::vector<CWDouble CRohr::*>& StreckenWerte();
    // L set by the program (an offset, a device dividing the section, a join): the zones follow it
    // as for a typed L. By shares every share stays, the installation room's too: a file may hold
    // that share out of step with the rest, and no such change puts it in step unasked.
    void LaengeGesetzt();
    void InitEintritt();
    void GetWerteGeschwindigkeit(int nFall, short& nPos, double& w, double& wMin);
    void GetWerteTemperatur(int nFall, short& nPos, double& tiob, double& tGrenz, double& dNull1, double& dNull2);
    bool GetRechnenWert(bool bTemp, int nFall, int nTyp, double& dWert);
    int GetRechnenStatus(int nFall, bool bTemp);
    double GetTiob(int nFall);
    // The record of the case (temperature or pressure condition); null when there is none.
    const CRechnen* GetRechnenSatz(bool bTemp, int nFall) const { return Satz(bTemp, nFall); }

    // ---- Calculation ----
    // Mean-temperature iteration of one case and condition (bTemp: temperature condition); false
    // when the ring gap refused or failed.
    bool fnRechnen(CRechnen& rec, double dTu, double dSH, AbgasZustand& z, bool bTemp)
    {
        return fnRechnen(rec, dTu, dSH, z, bTemp, NusseltLaenge());
    }
    // The same with the Nusselt length known (NusseltLaenge).
    bool fnRechnen(CRechnen& rec, double dTu, double dSH, AbgasZustand& z, bool bTemp, double dNusseltLaenge);
    // Iterates the wall resistance for a mean flue-gas temperature.
    void fnRechnenWandTemp(double dTm, bool bWandHalten, CRechnen& rec);
    // The length the Nusselt number refers the entrance effect to: the flue path from the heat
    // generator to this section's end (in multiple occupancy a chimney section's path starts at
    // the lowest floor's heat generator).
    double NusseltLaenge() const;
    double GetStroemungsLaenge() const override { return m_cwdL.m_dW + m_cwdLaengeUeberSchacht.m_dW; }
    // Ambient temperature at the outlet for T_iob: the outlet's temperature for the top chimney
    // section and for sections (partly) outdoors, else dTu (single occupancy) or 20 °C.
    double UmgebungsTempAustritt(double dTu, bool bMF, bool bFeucht, double dHtot);
    // Ring gap of an air-flue section: segment march with the method of the program-wide switch.
    bool fnRechnenRSpalt_Temp(CRechnen& rec, double dTu, double dS, const AbgasZustand& z, bool bTemp);
    bool fnRechnenRSpalt_Temp_Detail(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                                     const AbgasZustand& z, bool bTemp, bool bSegment, int n);
    bool fnRechnenRSpalt_Temp_Einfach(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                                      const AbgasZustand& z, bool bTemp, bool bSegment);
    // One pass series of either method over one segment (bSegment) or the whole length.
    bool RingspaltDurchlauf(CRechnen& rec, double dl, double dTu, double dTe, double dToB, double dS,
                            const AbgasZustand& z, bool bTemp, bool bSegment, bool bDetail);
    // Supply-air pressure of the ring gap (Pa), also kept in rec.
    double fnRingspaltDruck(const AbgasZustand& z, int nLastfall, int nFall, CRechnen& rec);
    // Supply-air pressure of the separate combustion-air line (Pa); 0 without one.
    double fnZuluftDruck(const AbgasZustand& z, int nLastfall, int nFall);
    // Per-case pressure operations of the chimney head on the pressure-condition record nFall.
    void SubtractZetaDruck(int nFall, double* pZeta);
    void TakeZusatzDruck(int nFall, double* pG, double* pFaktor, double* pRest);
    void AddWiderstandsdruck(int nFall, double p);
    void AddZusatzDruck(int nFall, double p);
    void SetKopfWdw(double R);

    // The chimney head's part of the mean-temperature iteration until the head is an element:
    // answers the head's cladding resistance when its cladding is set, nothing otherwise.
    // Arguments: the head, d, d_a, T_o, alpha_a, R_wall, alpha_i.
    using KopfTempHook =
        std::function<std::optional<double>(CSKopf&, double, double, double, double, double, double)>;
    static KopfTempHook& KopfTemp();

    // Ring-gap record values without a field of their own.
    static CWDouble& Srad(CRechnen& r) { return r.m_cwdRsZusatz1; }
    static CWDouble& RWand(CRechnen& r) { return r.m_cwdZusatz3; }
    static CWDouble& RsKx(CRechnen& r) { return r.m_cwdRsZusatz2; }
    static CWDouble& RsZuluftDruck(CRechnen& r) { return r.m_cwdZusatz7; }
    static CWDouble& RsTSchacht(CRechnen& r) { return r.m_cwdZusatz8; }

    // ---- Members, in declared order ----
    CWString m_cwstrBauart;            // construction type of the pipe (inner pipe) (1083)
    CWString m_cwstrKlassifizierung;   // the manufacturer's classification (1743)
    CWDouble m_cwdL;                   // stretched length L (1036)
    CWDouble m_cwdH;                   // effective height H (1037)
    CWDouble m_cwdHges;                // build-up height (1038)
    CWShort m_cwsQForm;                // cross-section form (1073), QuerschnittForm
    CWDouble m_cwdDh;                  // diameter, else hydraulic diameter (1039)
    CWDouble m_cwdA;                   // inner cross-section area
    CWDouble m_cwdU;                   // inner perimeter
    CWDouble m_cwdUa;                  // outer perimeter over the wall thickness
    CWDouble m_cwdWeite1;              // clear width 1, side a (1039)
    CWDouble m_cwdWeite2;              // clear width 2, side b (1186)
    CWShort m_cwsWandArt;              // wall kind (1075): 6 layers, 5 resistance entered
    CWDouble m_cwdWangendicke;         // wall thickness (1196)
    CWDouble m_cwdDha;                 // outer hydraulic diameter over the wall thickness
    CWDouble m_cwdWdw;                 // thermal resistance of the wall (1061)
    CWDouble m_cwdAnteilFrei;          // zone 1, in the open: share (1045)
    CWDouble m_cwdLaengeFrei;          //   and length (1045)
    CWDouble m_cwdAnteilKalt;          // zone 2, cold area (1043)
    CWDouble m_cwdLaengeKalt;
    CWDouble m_cwdAnteilWarm;          // zone 3, warm area (4712)
    CWDouble m_cwdLaengeWarm;
    CWDouble m_cwdLaengeRaum;          // zone 4, ventilated installation room (1716)
    CWDouble m_cwdAnteilRaum;
    CWDouble m_cwdRauhigkeit;          // mean roughness of the inner surface (1044)
    CWDouble m_cwdSummeZeta;           // sum of the single resistances (1059)
    CWDouble m_cwdAlphaA;              // outer heat-transfer coefficient, W/(m² K)
    CWDouble m_cwdTu;                  // ambient temperature of the temperature condition, °C
    CWDouble m_cwdRauhigkeitAussen;    // roughness of the inner pipe's outer surface (1159)
    CWDouble m_cwdLaengeUeberSchacht;  // stretched length above the shaft (1047)
    CWDouble m_cwdWandInnenrohr;       // wall thickness of the inner pipe (1088)
    CWDouble m_cwdDaemmDicke;          // insulation thickness around the inner pipe (1089)
    CWString m_cwstrDaemmung;          // name of the insulation (1084)
    double m_dHoehe = 0.0;             // running height of the height bookkeeping
    CWDouble m_cwdEintrittWinkel;      // inlet angle (1048)
    CWShort m_cwsEintrittArt;          // inlet fitting (1158), EintrittArt
    int m_bEintritt = 0;               // another element joins the section at its inlet
    double m_dKopfWdw = 0.0;           // thermal resistance of the head cladding for this section
    int m_nArt = ART_OHNE_SCHACHT;     // RohrArt
    CWString m_cwstrBauartSchacht;     // construction type of the shaft (1185)
    CWShort m_cwsQFormSchacht;         // cross-section form of the shaft (1074)
    CWDouble m_cwdDhSchacht;           // diameter or hydraulic diameter of the shaft (1051)
    CWDouble m_cwdDhaSchacht;          // outer hydraulic diameter of the shaft
    CWDouble m_cwdASchacht;            // cross-section area of the shaft
    CWDouble m_cwdUSchacht;            // perimeter of the shaft
    CWDouble m_cwdUaSchacht;           // outer perimeter of the shaft
    CWDouble m_cwdWeite1Schacht;       // clear width 1 of the shaft (1051)
    CWDouble m_cwdWeite2Schacht;       // clear width 2 of the shaft (1046)
    CWDouble m_cwdRauhigkeitSchacht;   // roughness of the shaft (1058)
    CWDouble m_cwdWandSchacht;         // wall thickness of the shaft (1198)
    CWShort m_cwsWandArtSchacht;       // wall kind of the shaft (1217)
    CWDouble m_cwdWdwSchacht;          // thermal resistance of the shaft wall (1218)
    CWDouble m_cwdSummeZetaSchacht;    // sum of the shaft's single resistances (1060)
    CZeta m_ZetaSchacht;               // single resistances of the shaft
    CWShort m_cwsSchichten;            // 1: the wall is described by its layers (1638)
    CWdw m_Wdw;                        // layers: 1 inner pipe, 2 insulation, 4 air, 5 shaft
    CZeta m_Zeta;                      // single resistances of the section (inner pipe)
    CAbluftVentil m_AbluftVentil;      // exhaust-air valves
    CKennzeichnung m_Kennzeichnung;    // designation to DIN V 18160-1
    CWDouble m_cwdVersatzWinkel;       // offset angle alpha (1218)
    CWDouble m_cwdVersatzV;            // offset values v, l, h (1219, 1220, 1221)
    CWDouble m_cwdVersatzL;
    CWDouble m_cwdVersatzH;
    int m_nVersatz[5] = {0, 1, 0, 1, 0};  // states of the offset input of the geometry page
    AbgasZustand m_Austritt;           // outgoing flue-gas state
    int m_bAuswahlRohr = 1;            // the selections of construction type and insulation are in use
    int m_bAuswahlSchacht = 1;
    int m_bAuswahlDaemmung = 1;
    int m_bMantelLaenge = 0;           // the geometry page shows the zones as lengths (1) or shares (0)
    int m_nAuswahlRohr = -1;           // selected entries of the lists (-1 none)
    int m_nAuswahlSchacht = -1;
    int m_nAuswahlDaemmung = -1;       // above 0: the insulation thickness follows the gap
    int m_nHersteller = 0;             // manufacturer (HERSTELL HNR) of the pipe system; 0 none
    int m_nHerstellerSchacht = 0;      // manufacturer of the shaft system
    int m_nSystemKlasse = 0;           // system class of the exchange-file import
    CAufBauE* m_pAufbau = nullptr;     // the document's layout; not owned
    double m_dVorschlagDh = 0.0;       // diameter proposed for F3 on the diameter field
    int m_bAufsatz = 0;                // the chimney's top piece
    // A typed 0 % in the open that the move out of the building proposed afresh: back inside it is
    // the planner's again. Held while the program runs, not in the file.
    int m_bFreiNullGetippt = 0;
    int m_bUeberStroem = 0;            // the section has an air-transfer opening
    std::unique_ptr<CUeberStroem> m_pUeberStroem;  // the air-transfer opening, or null
    int m_bSchachtManuell = 0;         // the shaft dimensions stay as entered
    CRechnenListe m_aRechnenTemp;      // one record per case, temperature condition
    CRechnenListe m_aRechnenDruck;     // one record per case, pressure condition
    std::unique_ptr<CVerbLuft> m_pVerbLuft;  // combustion-air line, also the air side of the ring gap
    std::uint8_t m_bRingspaltOk = 0;   // CheckRingspaltWdw, refreshed after every load
    int m_bWinkelZuruecksetzen = 0;    // the next SetEintrittWinkel hands on the INI default angle
    int m_bWrzAn = 1;                  // heat-generator-on flag of the last calculation
    int m_bVerb = 0;                   // the section is a connecting piece
    short m_nFall = -1;                // current case index of the two record arrays
    CBauartListe m_aBauartRohr;        // inner-pipe construction types
    CBauartListe m_aBauartSchacht;     // shaft construction types
    CBauartListe m_aBauartDaemmung;    // third list (insulation)
    CWDouble m_cwdANachfolger;         // cross-section area handed from downstream (SetWertA)
    int m_nWdwOk = 1;                  // the wall object's last answer in this calculation
    // NusseltLaenge of the run numbered m_nNusseltLauf (0: none). The walk to the heat generator
    // costs more than the rest of a pass in a tall multiple occupancy, and no pass changes it.
    std::uint64_t m_nNusseltLauf = 0;
    double m_dNusseltLaenge = 0.0;
    int m_nRingspaltSegmente = 0;      // segments of the last ring-gap calculation

protected:
    // For the subclasses' copies: a new section that then takes every group of the other.
    CRohr(const CRohr& other);

    bool HatVerbLuft() const { return m_pVerbLuft != nullptr; }
    bool HatUeberStroem() const { return m_pUeberStroem != nullptr; }

private:
    void InitWerte();
    // The wall of a file older than version 53.
    void MigriereWand();
    // The shaft wall's resistance from its layer (layer 5) when the shaft is described by its
    // layers; otherwise the entered value stays.
    void BerechneSchachtWdw();
    // The base data of the layout, null without one.
    CGrunddaten* Grunddaten() const;
    // A document value; the empty answer without a document.
    CDocWert DokWert(int nId, int nParam2 = 0) const;
    // The record of the case in the chosen array, null when there is none.
    CRechnen* Satz(bool bTemp, int nFall) const;
    // The system's row of the section's form and the two widths, sought on FINDWA (the tag stays
    // selected); true when found exactly, the table then stands on it.
    bool SucheFindwa(CQuerschnTab& q, double w1, double w2) const;
    // Cross-section (dimensions in cm, first width under its own key) and material of a hand-over
    // file's section; the wall follows the material's construction type.
    void LeseUebergabeQuerschnitt(const std::filesystem::path& datei, const char* pszAbschnitt,
                                  const char* pszErsteWeite);
    // The condensation step of a wet temperature condition over length L (mc: the condensing mass
    // flow); when it fails the record keeps its dry values.
    void KondensationsSchritt(CRechnen& rec, double L, double dTu, double mc, double m, double Te, double R, double d,
                              double U, double A, double S);
    // Recomputes the inner / shaft cross-section from the dimensions.
    void BerechneQuerschnitt();
    // The outer perimeter over the wall thickness, which the file does not keep.
    void BerechneAussenUmfang();
    void BerechneQuerschnittSchacht();
    // The insulation thickness follows the gap when it was not entered and a selection is in use.
    void DaemmungNachSpalt();
};
