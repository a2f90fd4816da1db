#pragma once
// The abstract base of every calculation element of a flue-gas system, and the walks over the
// element tree. The tree's root is the chimney head; every element links to where its flue gas
// comes from:
// - an ordinary element keeps the element upstream of it in m_pZweig, m_pVorgaenger is null;
// - a junction keeps its side branch in m_pZweig and the rest of the system that joins there in
//   m_pVorgaenger (its continuation);
// - after RemoveAbzweige the element above a junction holds both of the junction's links.
// Links do not own: the document owns every element.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CMaskenItem.h"

struct AbgasZustand;
class CRechenLauf;
namespace brn {
class CArchive;
}

// The class of an element. The walks tell elements apart by it; the class name that the trace and
// the exception texts show follows from it.
enum class ModulKlasse {
    Andere,
    Abzweige,     // junction
    Waerme,       // heat generator
    NebenLuft,    // secondary-air device
    AbgasAbluft,  // exhaust-air opening
    Schorn,       // chimney section
    Verb,         // connecting piece
    SKopf,        // chimney head
    WTauscher,    // heat exchanger
    Sauger,       // fan
    HosenSt,      // breeches piece
    UeberStroem,  // air-transfer opening
};

// Kind codes of CModul::GetModulTyp.
enum ModulTyp {
    MT_ANDERE = -1,
    MT_ABZWEIGE = 1,
    MT_WAERME = 2,
    MT_NEBENLUFT = 3,
    MT_SCHORN = 4,
    MT_VERB = 5,
    MT_SKOPF = 7,
    MT_WTAUSCHER = 8,
    MT_SAUGER = 10,
};

// The input-value interface comes with the base, so the master dialog reaches every element the
// same way; an element without input values (the junction) answers it trivially.
class CModul : public CISCBase {
public:
    CModul() = default;

    // ---- Virtual operations, in the order the element classes follow ----

    virtual ModulKlasse GetKlasse() const = 0;
    // The run-time class name ("CSchorn", ...); what the trace and the exception texts show.
    virtual const char* GetKlassenName() const;
    virtual ~CModul() = default;
    virtual void Serialize(brn::CArchive& ar);
    // Two results of the current case record: temperature condition when bTemp is set.
    virtual void GetFallWerte(bool bTemp, double& dWert1, double& dWert2);
    virtual std::string WriteMasse();
    virtual int GetTypKennung();
    virtual void WriteErgebnisHtml(std::string& html);
    virtual int GetArt();
    virtual bool Platzhalter1();
    virtual bool SetQuerschnitt(double d, double a, double b, int form, double dSchacht, double aSchacht,
                                double bSchacht, int formSchacht);
    // Calculates the element from the arriving state(s) and answers the state it hands on (a
    // member of the element), or null when it cannot calculate. pIn2 is the state of the
    // continuation in the EN 13384-2 pass, nArg that pass's argument.
    virtual AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                                     const AbgasZustand* pIn2, int nArg) = 0;
    // Value A and B handed upstream from the element downstream (value A: the cross-section area
    // that the element next downstream offers).
    virtual void SetWertA(double d) = 0;
    virtual double GetWertA() = 0;
    virtual void SetWertB(double d) = 0;
    virtual double GetWertB() = 0;
    // Input status: 1 valid, 2 faulty, 0 not checked.
    virtual int GetStatus() = 0;
    virtual void Platzhalter2();
    // Takes the values of the element's input pages back when the master dialog leaves it, and
    // refreshes the element's tree item.
    virtual void TakeMaskenWerte(std::vector<CMaske*>& seiten, CMaskenItem& item);
    // Adds the element's child items to its tree item.
    virtual void InsertMaskenItems(CMaskenItem& item);
    virtual std::string GetText();
    virtual double GetKennwert(bool bFlag);
    virtual void SetFallMassenstrom(int nFall, double dMassenstrom);
    virtual void SammleAnschluss(double& dWert, int& nGruppe, int nFall);
    virtual void WriteTags(std::string& text, int nFlag);
    virtual void Platzhalter3();
    virtual void TraverseDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    virtual void WriteWiderstand(std::string& text);
    virtual void GetErgebnisTabelle(int nVon, int nBis, int& nZaehler, CAusgabeZeilen& zeilen);
    virtual void SetEintrittWinkel(double& dWinkel);
    virtual void SetHoehe(double dHoehe) = 0;
    virtual void AddHoehe(double dHoehe) = 0;
    virtual double GetHoehe() = 0;
    virtual void InitHoehe() = 0;
    virtual int HasAbzweig() = 0;
    virtual void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler);
    virtual void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen);
    virtual void DeleteLetzterFall();
    virtual void DeleteFall(int nFall);
    virtual double GetAnschlussFlaeche();
    // The flue length the gas flows through this element, as the entrance effect of the Nusselt
    // number counts it: a section's, 0 for every other element.
    virtual double GetStroemungsLaenge() const { return 0.0; }
    // Pressure balance of the EN 13384-2 pressure pass; null when the element contributes nothing.
    virtual AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                                      int nArg);
    virtual void UebergabeWerte(int& nArt, double& dWert1, double& dWert2);
    virtual void GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche,
                                       double& dLuftWert, bool bTemp);
    // The EN 13384-2 pressure pass: the element's balance, then its links'.
    virtual AbgasZustand* SammleErgebnisse(CRechenLauf& lauf, const AbgasZustand* pIn, int nArg);

    // ---- Kind and ids ----

    int GetModulTyp() const;
    bool IstKlasse(ModulKlasse k) const { return GetKlasse() == k; }
    // "%s(%d.%d)": class name, Belegung, Position; the text of a calculation exception.
    std::string GetFehlerKennung() const;

    // ---- Building the tree ----

    // Inserts the element below the element that holds link: an empty link takes it; at a
    // junction it goes into the side branch until that is closed (a heat generator, secondary-air
    // device or exhaust-air opening closes it), then into the continuation; at an ordinary
    // element into its upstream link.
    static void AddModul(CModul*& link, CModul* element);
    void SetZweig(CModul* element);
    void CopyModul(const CModul& other);
    void DeleteLinks();
    bool IsZweigVerb() const;
    // The element the flue gas comes from on the way back to its heat generator: at a junction
    // the continuation when a heat generator lies up it (the stream of the floors below), else the
    // side branch; elsewhere the upstream link, unless that holds a device beside the chain, whose
    // element carries on in the continuation.
    CModul* GetStromauf() const;
    // A heat generator lies on that way, the element itself included.
    bool HatWaermeStromauf() const;

    // ---- Searches and collections ----

    CModul* FindModul(int nTyp, int nBelegung, int nPosition);
    CModul* GetZweigModul(int nTyp, int nBelegung, int nPosition);
    CModul* GetVorgaenger(int nTyp, int nBelegung, int nPosition);
    void CollectModule(std::vector<CModul*>& liste);

    // ---- Walks ----

    // EN 13384-1 pass; answers the state this element hands on.
    AbgasZustand* Traversieren(CRechenLauf& lauf);
    // EN 13384-2 pass; polls the progress once per element and stops at the next element
    // once a cancel has been requested (the driver then finds lauf.IsAbbruch()).
    AbgasZustand* TraversierenMF(CRechenLauf& lauf, int nArg);
    void TraverseRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler);
    void TraverseEintrittWinkel(double& dWinkel);
    void TraverseDeleteLetzterFall();
    void TraverseDeleteFall(int nFall);
    void VerteileAbzweigMarke(int nMarke);
    void TraverseUebergabe(int& nArt, double& dWert1, double& dWert2);
    // Stores the occupancy word in every element of the tree.
    void SetBelegung(std::uint16_t wBelegung);
    void CalcHoehen();
    void CalcVorschlagDurchmesser(double& d);

    // ---- Iteration ----

    // One step of the root search that the drivers and the junction run on this element; answers
    // true when x holds a new value to evaluate, false when the residual is within tol.
    bool CalcIteration(std::uint8_t& bAbbruch, double f, double& x, double& xAlt, double& fAlt,
                       std::uint8_t bSekante, int& n, double dSchritt, double& dToleranz,
                       std::uint8_t bDaempfen);

    // ---- Members ----

    std::string m_csName;             // name; empty unless the class puts one in
    int m_nBelegung = 0;              // first id (occupancy)
    int m_nPosition = 0;              // second id (position within the occupancy)
    int m_nGruppe = 0;                // group number of the multiple-occupancy layout; 0 none
    int m_nAbzweigMarke = 0;          // junction mark handed down by VerteileAbzweigMarke
    std::vector<double> m_aIteration; // history of the iterated value
    double m_dBestRes = 0.0;          // smallest absolute residual of the current iteration
    double m_dBestX = 0.0;            // iterated value at that residual
    CModul* m_pVorgaenger = nullptr;  // continuation link
    CModul* m_pZweig = nullptr;       // upstream link
    short m_bZweigZu = 0;             // at a junction: the side branch is closed
    std::uint16_t m_wBelegung = 0;    // occupancy word; the input check clears it before a run

    // The element's own document, set by the structure builders; elements ask it, never "the active
    // document". Null for an element outside a document (tests, page working copies until set).
    CDocWertQuelle* GetDokument() const { return m_pDokument; }
    void SetDokument(CDocWertQuelle* pDokument) { m_pDokument = pDokument; }

protected:
    // Element classes copy their own values; these copy the base with its links (which do not own).
    CModul(const CModul&) = default;
    CModul& operator=(const CModul&) = default;

private:
    CDocWertQuelle* m_pDokument = nullptr;

    void InitHoeheBaum();
    void SummiereHoehen();
    double SummeAnschlussFlaeche();
};

// Dissolves the junctions below the element before a EN 13384-1 run: an element whose upstream link
// is a junction takes over the junction's continuation and side branch as its own links.
void RemoveAbzweige(CModul* element);

// Condensation state for the property formulas: 2 (wet) when the layout admits wet operation and
// the dew point lies above the temperature, else 1 (dry).
int fnNassTrocken(bool bFeuchtBetrieb, double dTemperatur, double dTaupunkt);
