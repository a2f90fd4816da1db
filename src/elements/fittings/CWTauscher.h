#pragma once
// The flue-gas heat exchanger ("Wärmetauscher"), fitted into the connecting piece or into the
// vertical part of the chimney. The user enters the maker's data: outlet temperature and own
// draught requirement at full and part load, and the shape and size of the inlet and outlet
// connections. The calculation replaces the arriving flue-gas temperature by the outlet temperature,
// adds the losses of the two transitions and the exchanger's own draught, and hands the state on.
// One calculation record per load case.
#include <memory>
#include <string>
#include <vector>

#include "kernel/AbgasZustand.h"
#include "kernel/CModul.h"
#include "kernel/CRechnen.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "kernel/CZeta.h"

class CAufBauE;

class CWTauscher : public CModul {
public:
    // Heat-exchanger positions of the layout ("Lage Wärmetauscher").
    enum Lage { LAGE_KEINE = 0, LAGE_VERBINDUNGSSTUECK = 1, LAGE_SCHORNSTEIN = 2 };

    CWTauscher();
    CWTauscher(const CWTauscher& other);
    CWTauscher& operator=(const CWTauscher& other);
    ~CWTauscher() override;

    bool IsEqual(const CWTauscher& other) const;
    bool IsChanged(const CWTauscher& other) const { return !IsEqual(other); }

    // Transition into the inlet from the element before (area aVor, m²) and out of the outlet into
    // the element after (cwdFlaecheDanach): write the row of the resistance list and answer its zeta.
    double CalcZetaEintritt(double aVor);
    double CalcZetaAustritt();

    // Area, perimeter and hydraulic diameter of both connections from shape and widths; the
    // diameter fields take the hydraulic diameter.
    void CalcQuerschnitte();

    // Takes the page's working copy over; answers whether anything differed (the caller marks the
    // document modified). The status follows from the check; a valid exchanger gets its geometry.
    bool TakeMaskenWerte(const CWTauscher& kopie, CMaskenItem& item);

    // The rows of one connection in the data listing (label: string id of the shape row).
    void ListStutzen(CAusgabeZeilen& zeilen, int nZaehler, int nTextId, const CWShort& form, const CWDouble& d,
                     const CWDouble& w1, const CWDouble& w2) const;

    // Sets the layout and points the records at its base data.
    void SetAufbau(CAufBauE* pLayout);
    // The layout: pAufbau, else the document's.
    CAufBauE* GetAufbau() const;

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::WTauscher; }
    void Serialize(brn::CArchive& ar) override;
    AbgasZustand* Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                             const AbgasZustand* pIn2, int nArg) override;
    // -1: the element after has no own area; the inlet area stands in.
    void SetWertA(double d) override;
    double GetWertA() override { return cwdFlaecheAus.m_dW; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return m_nStatus; }
    void InsertMaskenItems(CMaskenItem&) override {}
    std::string GetText() override;
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override;
    void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen) override;
    void DeleteLetzterFall() override;
    void DeleteFall(int nFall) override;
    AbgasZustand* Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                              int nArg) override;
    // In: the outlet transition (kind, zeta, angle) handed from downstream; out: the inlet transition.
    void UebergabeWerte(int& nArt, double& dWert1, double& dWert2) override;

    // ---- CISCBase ----
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "WTAUSCHER"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    // The rows of record nFall: maker, type, Ta, V, P.
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Members, in declared order ----
    CWString csHersteller;
    CWString csTyp;
    CWString csBaujahr;
    CWDouble cwdTwVoll;        // outlet temperature, full load, °C
    CWDouble cwdPwVoll;        // own draught requirement, full load, Pa
    CWDouble cwdVolumenVoll;   // operating volume flow, full load, m³/h (calculated)
    CWDouble cwdTwTeil;        // the same at part load
    CWDouble cwdPwTeil;
    CWDouble cwdVolumenTeil;
    CWShort cwsFormEin;        // QuerschnittForm of the inlet connection
    CWDouble cwdDEin;          // diameter or side; after the take-over the hydraulic diameter, m
    CWDouble cwdWeite1Ein;     // clear widths, m
    CWDouble cwdWeite2Ein;
    CWDouble cwdFlaecheEin;    // m² (calculated)
    CWDouble cwdUmfangEin;     // m (calculated)
    CWShort cwsFormAus;        // the same for the outlet connection
    CWDouble cwdDAus;
    CWDouble cwdWeite1Aus;
    CWDouble cwdWeite2Aus;
    CWDouble cwdFlaecheAus;
    CWDouble cwdUmfangAus;
    CZeta zetaListe;           // own resistances; rows 5 and 6 are the outlet and inlet transitions
    std::vector<std::unique_ptr<CRechnen>> aRechnen;  // one record per load case
    int bTeillast = 0;         // the part-load values are used
    int nReserve = 0;          // kept in the file only
    int bWarnungVoll = 0;      // full load: the outlet temperature lies above the arriving one
    int bWarnungTeil = 0;      // the same at part load
    CAufBauE* pAufbau = nullptr;  // the document's layout; not owned
    AbgasZustand zustand;      // the state handed on
    short nLetzterFall = -1;   // index of the last record; -1 none
    CWDouble cwdFlaecheDanach; // area of the element after the exchanger (value A), m²

private:
    void InitWerte();
    void KopiereVon(const CWTauscher& other);
    CRechnen& NeuerRechnen();
    CGrunddaten* GrunddatenDesAufbaus() const;
};
