#pragma once
// The installation room of single occupancy: how the combustion air reaches the room of the heat
// generators, and the supply-air pressure that a room-air dependent installation needs for it
// (entered, or calculated by the room's combustion-air line).
#include <filesystem>
#include <string>
#include <vector>

#include "elements/heatgen/CVerbLuft.h"
#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CMaskenItem.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"

namespace brn {
class CArchive;
}
struct AbgasZustand;
class CAufBauE;
class CDocWertQuelle;

class CAufRaum : public CISCBase {
public:
    // Room kinds (Art).
    enum RaumArt { ART_HEIZRAUM = 0, ART_LUEFTUNGSVERBUND = 1, ART_MANUELL = 2, ART_VERBRENNUNGSLUFTLEITUNG = 3 };

    static constexpr const char* kIniSection = "AufRaum";
    static constexpr const char* kHandOverSection = "Verbrennungsluftzufuhr-1";
    static constexpr double kDruckOeffnung_Pa = 3.0;     // opening to the open air
    static constexpr double kDruckVerbund_Pa = 4.0;      // ventilation network

    CAufRaum();
    CAufRaum(const CAufRaum& other) = default;
    // Copy (the own document stays).
    CAufRaum& operator=(const CAufRaum& other);
    ~CAufRaum() override = default;

    // The document whose layout, results and settings the listing and the measure read.
    void SetDokument(CDocWertQuelle* pDok) { m_pDokument = pDok; }
    CDocWertQuelle* GetDokument() const { return m_pDokument; }

    // ---- Own virtual operations, in slot order (the pages belong to the desktop) ----
    virtual void Serialize(brn::CArchive& ar);
    // Appends the child item of the combustion-air line (item data 1, the line's status as picture).
    virtual void InsertMaskenItems(CMaskenItem& item) const;
    virtual int GetStatus() const { return m_nStatus; }
    // Takes the page's room and the line page's resistance list (null: the copy's own) back, checks
    // the room and refreshes the tree item; answers whether the room differed (the caller then marks
    // the document modified).
    virtual bool TakeMaskenWerte(const CAufRaum& kopie, const CZeta* pZetaSeite, CMaskenItem& item);

    // Required supply-air pressure, Pa: the entered value, or for kind 3 the line's result for the
    // state (stored as the room's value). Raises the calculation exception for kind 3 without a state.
    double GetFoerderdruckZuluft(const AbgasZustand* pZustand, CAufBauE* pAufbau);

    // Takes the air supply over from section "Verbrennungsluftzufuhr-1" of a hand-over file.
    void ReadVerbrennungsluftzufuhr(const std::filesystem::path& datei);

    // The measure that gives the room a combustion-air line sized for the first heat generator;
    // false (nothing changed) when the document has no heat generator to size it for.
    bool fnVorbemessung();

    // The room's rows of the input listing; nZaehler is raised by one when rows are written.
    void ListEingabe(int& nZaehler, int, CAusgabeZeilen& zeilen) const;

    void Copy(const CAufRaum& other);
    bool IsEqual(const CAufRaum& other) const;
    bool IsNotEqual(const CAufRaum& other) const { return !IsEqual(other); }

    // Texts of a room kind: on the page and in the listing; empty for an unknown kind.
    static std::string ArtText(int nArt);
    static std::string ArtListText(int nArt);

    // The INI entries are read once per run, at the first construction; this makes the next
    // construction read them again (tests, changed settings).
    static void ResetIniWerte();

    // CISCBase: proposals, changes and units go to the line.
    void SetVorschlag(CWerte* pWert) override { VerbLuft.SetVorschlag(pWert); }
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override { VerbLuft.EinheitGeaendert(pWert); }
    int WertGeaendert(CWerte* pWert) override { return VerbLuft.WertGeaendert(pWert); }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return kIniSection; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // ---- Members, in declaration order; the status is the base's m_nStatus ----
    CWDouble FoerderdruckZuluft;  // required supply-air pressure, Pa
    CWShort Art;                  // RaumArt
    CVerbLuft VerbLuft;           // the room's combustion-air line

private:
    void InitWerte();

    CDocWertQuelle* m_pDokument = nullptr;
};
