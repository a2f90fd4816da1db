#pragma once
// The single resistances of one flow element: four rows the user picks from the catalogue or the
// program enters (junction, breeches piece), a reserved row, the transitions to the neighbouring
// cross-sections at the exit (row 5, widening) and the entry (row 6, narrowing), a silencer and a
// flue-gas damper. The owner asks for the sum of the zeta values before it calculates.
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "kernel/ZetaEintrag.h"

namespace brn {
class CArchive;
}

// Resistance kinds (ZetaEintrag::nTyp) the list treats by name; 0 is an empty row.
enum ZetaTyp : short {
    ZT_LEER = 0,
    ZT_KNICK = 1,                 // 1 and 2: by angle, two curves
    ZT_UMLENKUNG = 2,
    ZT_WINKEL_ERSTER = 3,         // 3 to 8: by angle between 60 and 90 degrees
    ZT_WINKEL_LETZTER = 8,
    ZT_ABZWEIG = 12,              // junction
    ZT_HOSE = 14,                 // breeches piece
    ZT_VERENGUNG_SCHARF = 15,     // entry transitions, row 6
    ZT_VERENGUNG_KONISCH = 16,
    ZT_ERWEITERUNG_SCHARF = 17,   // exit transitions, row 5
    ZT_ERWEITERUNG_KONISCH = 18,
    ZT_WINKEL_BLEIBT = 19,        // keeps its angle in the check without the angle flag
    ZT_HOSE_ZVH_EINFACH = 29,     // breeches piece after ZVH
    ZT_HOSE_ZVH_ABZWEIGE = 30,
};

class CZeta : public CISCBase {
public:
    static constexpr int ANZ_ZEILEN = 7;
    static constexpr int ANZ_WIDERSTAENDE = 4;  // rows 0 to 3
    static constexpr int ZEILE_RESERVE = 4;
    static constexpr int ZEILE_ERWEITERUNG = 5;
    static constexpr int ZEILE_VERENGUNG = 6;

    // Warning bits, cleared at the start of every transition update.
    static constexpr int WARN_ERWEITERUNG_KONISCH = 0x20;  // a conical exit transition was calculated
    static constexpr int WARN_VERENGUNG_BEREICH = 0x40;    // sharp entry: area ratio outside 0.4 to 0.8

    // Transition kinds of entry and exit; 3 and more: no transition.
    enum UebergangArt { UA_SCHARF = 0, UA_KONISCH = 1, UA_MANUELL = 2, UA_KEINER = 3 };

    // bAutoDelete: the list was made for a dialog, which deletes it when it closes.
    explicit CZeta(bool bAutoDelete = false);
    CZeta(const CZeta& other);
    CZeta& operator=(const CZeta& other);
    ~CZeta() override = default;

    // Everything but the auto-delete flag.
    void Copy(const CZeta& other);
    bool IsEqual(const CZeta& other) const;
    bool IsChanged(const CZeta& other) const { return !IsEqual(other); }
    // The rows and values the user gives agree: not what a run works out from the neighbours (the
    // transitions, unless given by hand, and the warning) nor the page's status.
    bool GleicheEingabe(const CZeta& other) const;

    // Recomputes the junction and angle rows and the transitions and returns the sum of all zeta
    // values. aEigen: own area, aVor: area upstream, aNach: area downstream (m²); d and e: the two
    // flows of the junction formula (1 and 1 without a junction). bMehrfachbelegung: the document
    // is calculated as multiple occupancy (its junction rows then count 0).
    double CalcUebergaenge(double aEigen, double aVor, double aNach, double d, double e, bool keineErweiterung,
                           bool bMehrfachbelegung);
    // The zeta of one row from its kind, angle and count.
    void CalcZeta(int nZeile);
    // The same for a row outside a list: its zeta from its kind, angle and count.
    static void BerechneZeile(ZetaEintrag& z);

    // Junction branch and passage. nZeile >= 0: rounded to 0.01, stored in the row, count 1.
    // Abzweig answers the unrounded value, Durchgang the stored one; nZeile < 0 only computes.
    double CalcZetaAbzweig(int nZeile, double a1, double a2, double q1, double q2, double dWinkel);
    // The junction branch's zeta alone, unrounded.
    static double ZetaAbzweig(double a1, double a2, double q1, double q2, double dWinkel);
    double CalcZetaDurchgang(int nZeile, double a1, double a2, double q1, double q2, double dWinkel);

    // Transitions into rows 5 (widening) and 6 (narrowing); answer the rounded zeta, or 0 where
    // only the count or the zeta was set to 0.
    double CalcZetaUebergangScharf(double aEigen, double aNach);
    double CalcZetaUebergangKonisch(double dWinkel, double aEigen, double aNach);
    double CalcZetaVerengungScharf(double aVor, double aEigen);
    double CalcZetaVerengungKonisch(double dWinkel, double aVor, double aEigen);

    // The curves by kind, unrounded; n is the count.
    static double CalcZetaTyp1(double dWinkel, int n);
    static double CalcZetaTyp2(double dWinkel, int n);
    static double CalcZetaWinkel(double dZeta60, double dZeta90, double dWinkel, int n);
    static double CalcZetaWinkel2(int nTyp, double dWinkel, int n);  // kinds 3 to 8
    static double CalcZetaHose(double dWinkel);

    // A row from the catalogue (SONST "ZETA"): by designation when one is given, else by kind,
    // among the records whose use mask shares a bit with nMaske. The row index, or -1.
    int AddWiderstand(int nTyp, double dWinkel, int bVomPrg, int nMaske, int nAnz, const std::string& strBez);
    // Fills a row from a catalogue text "designation;use mask;kind;angle flag;value 1;value 2".
    // nZeile -1: the first free of rows 0 to 3. The row, or -1.
    int InsertEintrag(const std::string& strEintrag, int nMaske, int nZeile, double dMaxWinkel);
    // After a row took a kind whose angle applies: the angle it had before (dBisher) when the kind's
    // limits take it, else the largest they allow; a zeta not typed follows the angle.
    void WinkelVorschlag(int nZeile, double dBisher);
    // The conical entry transition's angle the same way, from its own value.
    void EintrittWinkelVorschlag();
    // The rows of another list appended to free rows; false (and message 10370) when they do not fit.
    bool AddEintraege(const CZeta& other);
    // Enters the breeches piece: nTyp 14, or 29 / 30 when the layout calculates it after ZVH (simple /
    // with junctions). False (and message 10365) when no row is free.
    bool SetHosenstueck(int nTyp = ZT_HOSE);
    void DeleteTyp(int nTyp);
    void DeleteEintrag(int nTyp, int bVomPrg);
    void DeleteHosenstueck();
    void ClearRow(int nZeile);
    void DeleteAlle();

    // The zeta of the first junction row among rows 0 to 3.
    bool GetZetaAbzweig(double* pZeta) const;
    // Some row from nVon to 3 has kind 1, 2 or 19.
    bool CheckTypen(int nVon) const;

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "ZETA"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    void Serialize(brn::CArchive& ar);

    // The INI limits are read once per run, when the first list is built; this makes the next
    // construction read them again (tests, changed settings).
    static void ResetIniWerte();

    ZetaEintrag m_aZeta[ANZ_ZEILEN];

    CWString m_cwstrSchallHersteller;   // silencer manufacturer (1215)
    CWString m_cwstrSchallBez;          // silencer designation (1106)
    CWDouble m_cwdSchallDruck;          // silencer pressure loss, Pa (1108)
    CWDouble m_cwdSchallZeta;           // silencer zeta (1109)
    int m_bSchallDruck = 1;             // 1: the silencer is given by its pressure loss, 0: by its zeta

    CWShort m_cwsEintrittArt;           // entry transition kind (1157), UebergangArt
    CWDouble m_cwdEintrittZeta;         // entry transition zeta (1105)
    CWDouble m_cwdEintrittWkl;          // entry transition angle (1104)
    CWShort m_cwsAustrittArt;           // exit transition kind (1132): the entry of the element downstream
    CWDouble m_cwdAustrittZeta;         // exit transition zeta (1107)
    CWDouble m_cwdAustrittWkl;          // exit transition angle

    CWShort m_cwsKlappe;                // damper selection (1216)
    CWDouble m_cwdKlappeAuf;            // damper zeta open (1218)
    CWDouble m_cwdKlappeZu;             // damper zeta closed (1220)
    CWString m_cwstrKlappeHersteller;   // damper manufacturer (1216)
    CWString m_cwstrKlappeBez;          // damper designation (1217)

    int m_nWarnung = 0;                 // WARN_ bits
    bool m_bAutoDelete = false;

private:
    void InitWerte();
    bool IstZeile(int nZeile) const { return nZeile >= 0 && nZeile < ANZ_ZEILEN; }
    // Stores a transition's rounded zeta with count 1, or count 0 when the rounded zeta is 0.
    double SetzeUebergang(int nZeile, double dZeta);
    double ZetaVorschlag(int nZeile);
};
