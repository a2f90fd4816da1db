#pragma once
// The room-air connection of several rooms: per occupancy a tree of the installation room and the
// rooms joined to it, with the two protection goals of TRGI '96 / ZVSHK KL 04/96 for room-air
// dependent heat generators: the dilution volume (1 m³ per kW) and the combustion air that the
// rooms supply against what the heat generators, exhaust-air devices and further fireplaces need.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/heatgen/CLVRaum.h"
#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"

namespace brn {
class CArchive;
}
class CDocWertQuelle;
class CVerbLuft;

// The data of one occupancy, filled by the dialog from its heat generators.
struct LVDatensatz {
    LVDatensatz();

    int Reserve1 = 0;
    int Art = 0;                        // 1 heat generator (protection goal 1 applies), 2 open fireplace
    int Reserve2 = 0;
    CWDouble Nennleistung;              // kW
    CWDouble Feuerraumoeffnung;         // m²
    CWDouble FoerderdruckZuluft;        // Pa
    double VolumenBedarf = 0.0;         // required dilution volume, m³ (written by the balance)
    double VolumenstromBedarf = 0.0;    // m³/h (written by the balance)
    double VolumenstromVorhanden = 0.0; // m³/h (written by the balance)
    std::uint8_t Reserve3 = 0;          // copied, not stored
    std::string Brennstoff;
};

// The balance of one occupancy, as numbers and as the texts the dialog shows.
struct LVBilanz {
    bool bSchutzziel1 = false;         // protection goal 1 applies
    double dVolumenVorhanden = 0.0;    // m³
    double dBilanz1 = 0.0;             // m³
    double dBilanz2 = 0.0;             // m³/h
    std::string strVolumenVorhanden;
    std::string strSchutzziel1;
    std::string strVolumenstromBedarf;
    std::string strVolumenstromVorhanden;
    std::string strSchutzziel2;
    std::string strBrennstoff;
    std::string strFoerderdruck;
    std::string strLeistungText;       // "Feuerraumöffnung :" or "Nennwärmeleistung :"
    std::string strLeistung;
};

// One shape of the drawing of the room tree, in the coordinates the caller gave; the desktop paints
// them in order (frames and lines with a pen of width 2, texts in Arial 8 pt).
struct LVZeichenElement {
    enum Art { Rahmen, Text, Bild, Linie };
    Art art = Linie;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends or rectangle; a text's anchor in x1, y1
    int nBild = 0;                        // picture id (397..422) of a Bild
    std::string text;                     // UTF-8
};

class CLuftVerbund : public CISCBase {
public:
    // More nodes than any building has rooms is a damaged file.
    static constexpr std::size_t kKnotenMax = 2000;
    static constexpr int kDatensaetzeAlt = 5;   // records of files before version 97

    explicit CLuftVerbund(int nDatensaetze = kDatensaetzeAlt);
    CLuftVerbund(const CLuftVerbund&) = delete;
    CLuftVerbund& operator=(const CLuftVerbund&) = delete;
    ~CLuftVerbund() override;

    // The document whose layout the rooms' lines calculate with.
    void SetDokument(CDocWertQuelle* pDok);
    CDocWertQuelle* GetDokument() const { return m_pDokument; }

    // Replaces the tree by a copy of the other's, copies the records, Text and both switches.
    // Status, the current occupancy and the current room (which pointed into the old tree) stay
    // or are cleared.
    void Copy(const CLuftVerbund& other);
    // A fresh array of n records (the layout's number of occupancy rows), before a file is read.
    void SetAnzahlDatensaetze(int n);

    // The file part. A malformed node count or path refuses the load (archive exception) and leaves
    // the connection as it was.
    void Serialize(brn::CArchive& ar);

    // Both protection goals of AktuelleBelegung; false (nothing written) without a record for it.
    bool Bilanz(LVBilanz& bilanz);
    // Air volume flow of the installation room of AktuelleBelegung, m³/h, or 0.
    double GetRaumWert() const;
    // Copies the line part of the installation room's line into ziel; false when there is none.
    bool GetVerbLuftTRGI(CVerbLuft& ziel) const;
    // Every room's line calculates its air volume flow (before a calculation).
    CVerbLuftTRGI* CalcVerbLuftTRGI();

    // The rows of the whole tree; nZaehler is raised once per occupancy.
    void ListAusgabe(int& nZaehler, CAusgabeZeilen& zeilen);
    // The drawing of the tree from (nLinks, nOben); renumbers the keys in walk order.
    std::vector<LVZeichenElement> DrawRaeume(int nLinks, int nOben);

    // The occupancy node of c and its installation room (its first child); null when missing.
    CLVRaum* FindBelegung(int c) const;
    CLVRaum* FindAufstellraum(int c) const;

    // Places a node by its outline key (the initial tree, files before version 39); false when no
    // place fits (the node is then dropped).
    bool EinfuegenNachSchluessel(std::unique_ptr<CLVRaum> knoten) { return Einfuegen(Wurzel, std::move(knoten)); }
    // The same below a given root; an empty root takes the node.
    static bool Einfuegen(std::unique_ptr<CLVRaum>& wurzel, std::unique_ptr<CLVRaum> knoten);

    // CISCBase
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    // For AktuellerRaum: an entered room volume drops the geometry, an entered supply-air flow the line.
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "RAUMVERBUND"; }
    // Answers 1 without checking anything; the dialog checks the values.
    int CheckWerte(std::string*, std::vector<int>*) override { return 1; }

    // ---- Members, in declaration order; Status is the base's m_nStatus ----
    std::unique_ptr<CLVRaum> Wurzel;
    std::vector<LVDatensatz> Datensaetze;
    std::string Text;
    int TrgiZvshk = 0;
    int CalcWithVll = 0;
    CLVRaum* AktuellerRaum = nullptr;
    int AktuelleBelegung = 1;

private:
    void VerteileDokument();
    LVDatensatz* Datensatz(int c);

    CDocWertQuelle* m_pDokument = nullptr;
};
