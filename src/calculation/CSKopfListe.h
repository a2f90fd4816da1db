#pragma once
// The chimney head's condition tables: the small result box beside the head in the schematic with
// the pressure and temperature conditions of the calculated load cases (single occupancy) or, per
// heat generator or chimney section, of the operating states (multiple occupancy), and the value
// block of one record. One object is one listing in progress, so listings never share a row
// position.
//
// The listing only reads the records; their verdicts are the records' own flags. Groups 0 and 1
// show the records the head's verdict judges; groups 2 and 3 a secondary-air device's states,
// which are calculated beside their load and not judged (IsGruppeBeurteilt).
#include <memory>
#include <string>
#include <vector>

class CAufBauE;
class CDocWertQuelle;
class CErgebnis;
class CErgebnis_MF;
class CSKopf;

class CSKopfListe {
public:
    using Ergebnisse = std::vector<std::unique_ptr<CErgebnis>>;

    // What the listing reads beside the records; the head fills it from itself, its layout and
    // its document.
    struct Umgebung {
        bool bErgebnisGueltig = false;   // the document holds a valid result
        int nKopfStatus = 0;             // the head's calculation status; 1 calculated
        int nFeuerstaette = 0;           // layout: 2 exhaust-air system
        bool bUeberdruck = false;        // layout: positive-pressure operation
        bool bNebenluft = false;         // layout: secondary-air device
        bool bGasOhneGeblaese = false;   // document: a gas appliance without fan
        bool bWrzMaxUnterdruck = false;  // document: a maximum permissible under-pressure is given
        bool bEN13384 = false;           // document: calculation to the plain standard
        bool bDin18160 = false;          // the fan's DIN 18160 setting is on and the fan is active
        double dLuftdruck_Pa = 0.0;      // outside air pressure of the base data
        double dLuftdichte_kgm3 = 0.0;   // outside air density of the base data
        char cTrenner = ',';             // the program's decimal separator

        // Multiple occupancy.
        bool bMehrfach = false;          // document: multiple occupancy
        std::vector<int> anzFst;         // layout: heat generators per occupancy
        int nBelegMax = 0;               // layout: rows of the occupancy table
        bool bFeucht = false;            // layout: wet operation
        int nLage = 0;                   // layout: 0 in the building
        int nLaufAlleTeillast = -1;      // pass index of "all at part load"; -1 did not run
        int nLaufEinzelVolllast = -1;    // pass index of "each alone at full load"; -1 did not run
    };

    // Tables of multiple occupancy, chosen by the argument of every call.
    enum Tabelle {
        MF_MASSENSTROM_ALLE_VL = 0,    // mass flow, all at full load (g/s)
        MF_MASSENSTROM_ALLE_TL = 1,
        MF_MASSENSTROM_EINZEL_VL = 2,
        MF_MASSENSTROM_EINZEL_TL = 3,
        MF_TEMPERATUR = 5,             // temperature condition per chimney section
        MF_GESCHWINDIGKEIT = 6,        // velocity check per chimney section
        MF_ZUSATZ = 7,                 // the record's further pair of values
        MF_ZULUFT_ALLE_VL = 12,        // draught against the supply-air pressure (Pa)
        MF_ZULUFT_ALLE_TL = 13,
        MF_ZULUFT_EINZEL_VL = 14,
        MF_ZULUFT_EINZEL_TL = 15,
        MF_DRUCK_ALLE_VL = 16,         // behind a fan: the draught with its share over the need (Pa)
        MF_DRUCK_ALLE_TL = 17,
        MF_DRUCK_EINZEL_VL = 18,
        MF_DRUCK_EINZEL_TL = 19,
    };

    // What a listing shows.
    enum Art {
        BEDINGUNGEN,  // the condition rows of the load cases (row codes 0 to 98)
        WERTE,        // the value block of one record (row codes 100 to 109)
    };

    // Codes of the single-occupancy load cases the groups show.
    static constexpr int kVolllast = 1, kTeillast = 2, kNebenluft = 8, kReduziert = 64;

    // The settings of the layout and the values of its document; the head adds its status, the
    // result's validity, the fan's DIN 18160 setting and the pass indices of the operating states.
    static Umgebung UmgebungAus(const CAufBauE& aufbau, CDocWertQuelle& doc);

    // The settings of the head's listing: those of its layout and document, its status and the
    // pass indices of its operating states. bErgebnisGueltig: the document holds a valid result.
    static Umgebung UmgebungDesKopfs(const CSKopf& kopf, bool bErgebnisGueltig, char cTrenner);

    // pErgebnisMF: the multiple-occupancy result, null when there is none. The listing refers to
    // the records and must not outlive them.
    CSKopfListe(const Ergebnisse& ergebnisse, const CErgebnis_MF* pErgebnisMF, const Umgebung& umgebung,
                Art art = BEDINGUNGEN);

    // One row per call; false when none is left. Single occupancy: the label is in/out, "+" selects
    // the main record and sets the row code to (its index + 1) × 10 before the row code advances;
    // nArg holds the record index in its low 16 bits. Multiple occupancy: nArg is the table
    // (Tabelle), each row stands in the label, a failed row has the unit "-". Rows that are not
    // shown come as empty rows, which the schematic skips.
    bool GetZeile(std::string& strBezeichnung, std::string& strWert, std::string& strEinheit, int nArg);

    // Multiple occupancy: no row listed so far has failed.
    bool AlleErfuellt() const { return m_bAlleErfuellt; }

    // The row code of the row produced last: tens the group (a new result box), ones the row.
    int GetZeilenCode() const { return m_nCode; }

    // Index of the newest record of that load-case code; -1 when none.
    static int FindErgebnis(const Ergebnisse& ergebnisse, int nLastfallCode);
    // The main record: the one the verdict judges at full load (FindNachweisErgebnis); -1 when none.
    static int FindHauptErgebnis(const Ergebnisse& ergebnisse);
    // Whether the rows of the group (row code / 10) are judged: those of the loads, not those of a
    // secondary-air device's states.
    static bool IsGruppeBeurteilt(int nGruppe) { return nGruppe < 2; }

private:
    // The record of a group and its caption; -1 when the group has none.
    static int GruppenErgebnis(const Ergebnisse& ergebnisse, const Umgebung& u, int nGruppe, std::string* pTitel);
    // The value of condition row n (0 to 4) of the record and whether the row is shown.
    static bool Bedingung(const CErgebnis& e, const Umgebung& u, int nZeile, double& dWert);
    bool Bedingungszeile(std::string& strBezeichnung, std::string& strWert, std::string& strEinheit);
    // The load's limit of the under-pressure waits for a fan's curve (its variant says so).
    bool IsGrenzeOffen(const CErgebnis& e) const;
    bool Wertezeile(const CErgebnis& e, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit);
    bool ZeileMF(std::string& strBezeichnung, std::string& strEinheit, int nTabelle);
    bool GeraeteZeileMF(std::string& strBezeichnung, std::string& strEinheit, int nTabelle);
    bool AbschnittZeileMF(std::string& strBezeichnung, std::string& strEinheit, int nTabelle);

    const Ergebnisse& m_ergebnisse;
    const CErgebnis_MF* m_pErgebnisMF;
    Umgebung m_umgebung;
    int m_nCode;
    bool m_bEnde = false;         // the listing answered false once
    int m_nB = 0, m_nP = 0;       // multiple occupancy: the current heat generator (row, column)
    int m_nK = 0;                 // multiple occupancy: the current chimney section entry
    bool m_bAlleErfuellt = true;
};
