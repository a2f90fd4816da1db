#pragma once
// The exhaust-air opening ("Abluftöffnung"): an opening through which the exhaust air of a room
// enters the flue and leaves with the flue gas. It is a secondary-air device with its own
// description of the opening (shape, dimensions, single resistances) and its own mixing: the
// exhaust-air volume flow, the velocity in the opening and the opening's loss replace the device
// characteristic. Of the inherited inputs the temperature is the exhaust-air temperature.
#include <string>
#include <vector>

#include "elements/fittings/CNebenLuft.h"
#include "kernel/CZeta.h"

class CAbgasAbluft : public CNebenLuft {
public:
    CAbgasAbluft();
    CAbgasAbluft(const CAbgasAbluft& other);
    CAbgasAbluft& operator=(const CAbgasAbluft& other);
    ~CAbgasAbluft() override;

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::AbgasAbluft; }
    void Serialize(brn::CArchive& ar) override;
    // One child item: the opening's single resistances (item data 1).
    void InsertMaskenItems(CMaskenItem& item) override;
    std::string GetText() override;
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override;
    void GetDatenTabelle(int& nZaehler, int nFlag, CAusgabeZeilen& zeilen) override;

    // ---- CNebenLuft ----
    void CalcMischung(CNebWerte& rec, const AbgasZustand& E, int nBedingung) override;

    // ---- CISCBase ----
    // Diameter and both widths share one display unit.
    void EinheitGeaendert(CWerte* pWert) override;
    std::string GetIniSection() const override { return "ABGASABL"; }
    // Temperature, humidity and the dimensions the shape needs; answers the number of faults.
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Further operations ----
    void Copy(const CAbgasAbluft& src);
    bool operator==(const CAbgasAbluft& other) const;
    bool operator!=(const CAbgasAbluft& other) const { return !(*this == other); }
    // The exhaust-air volume flow of the first pressure record, to 0.1 m³/h; empty without records.
    void GetVolumenstromText(std::string& out) const;
    // The engine's part of leaving the pages: the copy taken over, the statuses of the opening and
    // of its resistance list set, and the images of the item and its resistance child.
    void TakeKopie(const CAbgasAbluft& kopie, CMaskenItem* pItem);

    static void ResetIniWerte();

    // ---- Members added, in declared order ----
    CWShort cwsForm;          // shape of the opening (QuerschnittForm)
    CWDouble cwdDurchmesser;  // diameter of a round opening; the mixing writes the hydraulic diameter, m
    CWDouble cwdWeite1;       // side of a square, clear width 1 of a rectangle or oval, m
    CWDouble cwdWeite2;       // clear width 2, m
    CWDouble cwdFlaeche;      // area, m² (calculated)
    CWDouble cwdUmfang;       // perimeter, m (calculated)
    CZeta zetaListe;          // single resistances of the opening
    CWDouble cwdSummeZeta;    // their sum (calculated)

private:
    void InitWerte();
};
