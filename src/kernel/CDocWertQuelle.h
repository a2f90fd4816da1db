#pragma once
// How elements, the layout and the pages read document-wide values: by id, from their own
// document (never from "the active document"). The ids keep their names and numbers; the answers
// are typed, because a pointer does not fit the 32-bit word of the old interface.
// Include this instead of the document: it names the element classes only by declaration.
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brn {
class IProgress;
}
class CAufBauE;
class CAufRaum;
class CBrantelDoc;
class CModul;
class CNavigate;
class CRohr;
class CSchorn;
class CSKopf;
class CWaerme;
class CWDouble;
class CWShort;

using CWaermeListe = std::vector<std::unique_ptr<CWaerme>>;
using CSchornListe = std::vector<std::unique_ptr<CSchorn>>;

enum DocWertId {
    DwGasOhneGeblaese = 0,
    DwLageAussen = 1,
    DwMehrfachbelegung = 2,
    DwWaermeListe = 3,
    DwBrennstoffKlasse = 4,
    DwTextQn = 5,
    DwTextTw = 6,
    DwTextPw = 7,
    DwZustandMF = 8,
    DwSKopf = 9,
    DwExponent = 10,
    DwNurGas = 11,
    DwFestbrennstoff = 12,
    DwBelegungFilter = 13,
    DwKopfDaemmung = 14,
    DwRaumluftunabhaengig = 15,
    DwLasLuftleitungWrz = 16,
    DwZuluftDruckVL = 17,
    DwErgebnisVerwerfen = 18,
    DwWrzPwu = 19,
    DwTextDhw = 20,
    DwEinstellungGeaendert = 21,  // answers kEinstellungAbgelehnt when the planner keeps the input
    DwSchornLaengeMm = 22,
    DwSchornHoeheMm = 23,
    DwAbsperrArt = 24,
    DwTextBrennstoff = 25,
    DwTextHersteller = 26,
    DwTextTyp = 27,
    DwTextWrzArt = 28,
    DwTextVerb = 29,
    DwTextSchorn = 30,
    DwTextSchornDh = 31,
    DwAnzahlSchornAbschnitte = 32,
    DwAufsatz = 33,
    DwTextSchornInfo = 34,
    DwTextNachweisMF = 35,
    DwNachweisMF = 36,
    DwDokument = 37,
    DwHosenstueck = 38,
    DwGruppe = 39,
    DwKondensation = 40,
    DwSetKondensation = 41,
    DwWrzMassenstrom = 42,
    DwOffenerKamin = 43,
    DwSchornWinkel = 44,
    DwVerbDoppelwandig = 45,
    DwStatusDialog = 46,
    DwEintrittWinkelVerteilen = 47,
    DwLetzterSchornAbschnitt = 48,
    DwRohrAmOrt = 49,
    DwSaugerAktiv = 50,
    DwAufbau = 51,
    // 52 and 53 have no meaning.
    DwSchreibeAllgemeinIni = 54,
    DwRohrVorOrt = 55,
    DwRohrNachOrt = 56,
    DwRohrVorWTauscher = 57,
    DwRohrNachWTauscher = 58,
    DwGaskonstante = 59,
    DwSetGaskonstante = 60,
    DwZuluftDruckTL = 61,
    DwEN13384 = 62,
    DwAbsperrDicht = 63,
    DwKopfWertOben = 64,
    DwKopfWertOben2 = 65,
    DwWdwLuft = 66,
    DwNavigator = 67,
    DwSchornHoehe = 68,
    DwAufRaum = 69,
    DwVerbZuWrz = 70,
    DwSetAbsperrvorrichtung = 71,
    DwWrzUeberdruck = 72,
    DwLuftTemp = 73,
    DwMaxDistance = 74,
    DwSetLuftTemp = 75,
    DwLuftTempWrz = 76,
    DwSetWdwSchichten = 77,
    DwWdwSchichten = 78,
    DwAnzahlWrz = 79,
    DwSummeWrzMassenstrom = 80,
    DwMitAufstellraum = 81,
    DwSetOrtWert = 82,
    DwWrzEinstellwert = 83,
    DwSetEinfachbelegung = 84,
    DwSetMehrfachbelegung = 85,
    DwSetGrunddatenWert = 86,
    DwSetSchalter = 87,
    DwWrzRechenwert = 88,
    DwSetRingspaltVariante = 89,
    DwWrzMaxUnterdruck = 90,
    DwRingspaltOhneDaemmung = 91,
    DwAlleBetriebszustaende = 92,
    DwLastfaelleZuruecksetzen = 93,
    DwDinKorrektur = 94,
    DwMaxIteration = 95,
    DwSaugerDrosselklappe = 96,
    DwSaugerZugverlust = 97,
    DwSchornDaten = 98,
};

// The answer of DwEinstellungGeaendert when the planner declined the reset the restrictive mode
// asks for: nothing was changed, and the caller goes no further.
constexpr int kEinstellungAbgelehnt = 1;

// The third argument of a query, where an id needs one: the Position of an element sought by
// (Belegung, Position) or a case index (int), a number (DwSetLuftTemp, DwSetGrunddatenWert), an
// element (DwAbsperrDicht, DwVerbZuWrz, DwSetAbsperrvorrichtung, DwLuftTempWrz) or the
// heat-generator counts of the occupancies (DwSetMehrfachbelegung), or the settings the planner
// changed, one line each (DwEinstellungGeaendert).
using CDocWertArg =
    std::variant<std::monostate, int, double, CModul*, const std::vector<CWShort>*, const std::vector<std::string>*>;

// One answer. Flags and integers are Int, numbers Double, texts Text; pointers keep their type.
// An id that cannot answer (no such element, no meaning) answers the empty answer: Int() 0,
// Double() 0.0, Text() empty, every pointer null.
// Asking an answer for a form it does not hold (a pointer read as a number, a number as a
// pointer) is a programming fault, not an empty answer: the test build stops there instead of
// quietly reading 0. Ids that answer in two forms are told apart with Ist<T>().
class CDocWert {
public:
    using Wert = std::variant<std::monostate, int, double, std::string, CWDouble*, double*, CBrantelDoc*,
                              CAufBauE*, CSKopf*, CRohr*, CAufRaum*, CWaermeListe*, CSchornListe*,
                              CNavigate*, brn::IProgress*>;

    CDocWert() = default;
    template <class T>
    explicit CDocWert(T wert) : m_wert(std::move(wert)) {}
    static CDocWert Flag(bool b) { return CDocWert(b ? 1 : 0); }

    bool IsLeer() const { return std::holds_alternative<std::monostate>(m_wert); }
    int Int() const { return Hole<int>(0, "Int"); }
    double Double() const { return Hole<double>(0.0, "Double"); }
    const std::string& Text() const
    {
        static const std::string leer;
        return Hole<std::string>(leer, "Text");
    }
    template <class T>
    T* Zeiger() const
    {
        return Hole<T*>(nullptr, "Zeiger");
    }
    // Whether the answer holds a T (also T* for pointers).
    template <class T>
    bool Ist() const
    {
        return std::holds_alternative<T>(m_wert);
    }
    const Wert& Roh() const { return m_wert; }

    // The id that gave the answer, for the fault's message; -1 when not known.
    void SetId(int nId) { m_nId = nId; }
    int GetId() const { return m_nId; }

private:
    template <class T>
    const T& Hole(const T& leer, const char* pszForm) const
    {
        if (const T* p = std::get_if<T>(&m_wert)) return *p;
        if (!IsLeer()) FalscheForm(pszForm);
        return leer;
    }
    void FalscheForm(const char* pszForm) const
    {
#ifndef NDEBUG
        static const char* const formen[] = {"empty",        "int",       "double",     "text",      "CWDouble*",
                                             "double*",      "CBrantelDoc*", "CAufBauE*", "CSKopf*", "CRohr*",
                                             "CAufRaum*",    "CWaermeListe*", "CSchornListe*", "CNavigate*",
                                             "IProgress*"};
        static_assert(std::size(formen) == std::variant_size_v<Wert>);
        throw std::logic_error("document value " + std::to_string(m_nId) + " holds " + formen[m_wert.index()] +
                               ", asked as " + pszForm);
#else
        (void)pszForm;
#endif
    }

    Wert m_wert;
    int m_nId = -1;
};

// What the document offers to its elements and its layout. The document implements it; an
// element holds a pointer to it that the structure builders set.
class CDocWertQuelle {
public:
    virtual ~CDocWertQuelle() = default;
    virtual CDocWert GetWert(int nId, int nParam2 = 0, const CDocWertArg& arg = {}) = 0;

protected:
    CDocWertQuelle() = default;
    CDocWertQuelle(const CDocWertQuelle&) = default;
    CDocWertQuelle& operator=(const CDocWertQuelle&) = default;
};
