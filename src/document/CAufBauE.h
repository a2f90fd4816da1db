#pragma once
// The installation layout of one flue-gas system: operating mode, combustion-air supply, position,
// arrangement code, section counts, optional components and, for multiple occupancy, the occupancy
// table with its groupings, sections per connecting piece and the six operating-state settings.
// It carries the base data of the site. The structure builders derive the element chain from it.
//
// The occupancy table's size (BelegMax rows, BelegFst positions per row) belongs to each layout:
// a new layout takes it from the INI file, a loaded one from its file, a copy from its source; it
// grows (up to kBelegGrenze) to the floors a structure asks for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/CGrunddaten.h"
#include "kernel/CISCBase.h"
#include "kernel/CMaskenItem.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "platform/Archive.h"

// A file whose occupancy table this program cannot hold; what() is the message for the user.
class CBelegungsTabelleException : public brn::CArchiveException {
public:
    explicit CBelegungsTabelleException(const std::string& meldung) : CArchiveException(badCount, meldung) {}
};
class CDocWertQuelle;
class CVarianteTab;

class CAufBauE : public CISCBase {
public:
    // The smallest and the largest size of the occupancy table; the INI file gives at least 5,
    // a file's sizes are bounded before anything is allocated.
    static constexpr int kBelegMin = 5;
    static constexpr int kBelegGrenze = 50;

    // A matrix of the occupancy table: rows x columns cells, cell (r, c) at r * columns + c.
    class Matrix {
    public:
        void Init(int nZeilen, int nSpalten);
        int Zeilen() const { return m_nZeilen; }
        int Spalten() const { return m_nSpalten; }
        bool Gueltig(int r, int c) const { return r >= 0 && r < m_nZeilen && c >= 0 && c < m_nSpalten; }
        CWShort& Zelle(int r, int c);  // throws std::out_of_range outside the matrix
        const CWShort& Zelle(int r, int c) const;
        // The cell's value; 0 outside the matrix.
        int Wert(int r, int c) const { return Gueltig(r, c) ? Zelle(r, c).m_sW : 0; }
        std::vector<CWShort>& Zellen() { return m_aZellen; }
        const std::vector<CWShort>& Zellen() const { return m_aZellen; }

    private:
        int m_nZeilen = 0;
        int m_nSpalten = 0;
        std::vector<CWShort> m_aZellen;
    };

    // A hit field of the occupancy picture: the heat generator's box and its ids.
    struct SkizzeFeld {
        int left = 0, top = 0, right = 0, bottom = 0;
        int Belegung = 0;
        int Position = 0;
        bool Enthaelt(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };

    // One shape of the occupancy picture, in client coordinates; the desktop paints them in order.
    struct SkizzeElement {
        enum Art { Rahmen, Linie, Kasten, Text };
        Art art = Linie;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or the rectangle; a text's anchor in x1, y1
        int nStift = 1;                      // pen width
        std::uint32_t farbe = 0;             // 0x00BBGGRR
        std::string text;                    // UTF-8
    };

    // An arrangement code offered on the layout page, with its texts (string ids) and picture.
    struct AnordnungEintrag {
        int nCode;
        int nGruppenText;  // 0: no group
        int nText;
        int nBild;
    };
    static const std::vector<AnordnungEintrag>& AnordnungsTabelle();

    CAufBauE();
    ~CAufBauE() override;
    CAufBauE(const CAufBauE& other);  // as a new layout that is then assigned
    CAufBauE& operator=(const CAufBauE& other);
    bool operator==(const CAufBauE& other) const;
    bool operator!=(const CAufBauE& other) const { return !(*this == other); }

    // The document whose values the layout reads (occupancy kind); none for a free copy.
    void SetDokument(CDocWertQuelle* pDoc) { m_pDoc = pDoc; }
    CDocWertQuelle* GetDokument() const { return m_pDoc; }

    int GetBelegMax() const { return m_nBelegMax; }
    int GetBelegFst() const { return m_nBelegFst; }
    // The most floors and heat generators per floor the occupancy page offers: the table's own
    // size, or the settings' ("Global"/"Belegung", "BelegFst") where they give more, so that a
    // project opened with a smaller table can grow to what a new one holds.
    int GetBelegungenAngebot() const;
    int GetFstAngebot() const;
    // New sizes (clamped to kBelegMin..kBelegGrenze for the INI, 1..kBelegGrenze for files); the
    // arrays and matrices are rebuilt and lose their content.
    void SetGroesse(int nBelegMax, int nBelegFst);
    // Room for at least that many rows and positions per row, keeping every row and cell; the
    // table never shrinks here. False, and nothing changes, beyond kBelegGrenze.
    bool Vergroessere(int nBelegMax, int nBelegFst);
    // The number of occupancies (floors); the table grows to hold them. False, and nothing
    // changes, outside 1..kBelegGrenze.
    bool SetBelegungen(int nBelegungen);
    void InitMatrizen();
    // Control id of a cell of the grouping matrices; 0 outside rows 0..4 and columns 0..9.
    static int GetMatrixId(int nZeile, int nSpalte);

    void Serialize(brn::CArchive& ar);
    // Status of the layout (the base's m_nStatus): 0 not yet validated, 1 valid, 2 faulty.
    int GetStatus() const { return m_nStatus; }

    // The arrangement code read as eight hexadecimal digits: true when every digit of the pattern
    // other than 0 equals the code's digit at that place.
    static bool IsAnordnung(int nCode, int nMuster);
    bool IsAnordnung(int nMuster) const { return IsAnordnung(AnordnungCode.m_sW, nMuster); }
    // 3 concentric in the shaft, 2 shaft ventilated, 1 shaft not ventilated, 0 no shaft.
    static int GetSchachtArt(int nCode);
    int GetSchachtArt() const { return GetSchachtArt(AnordnungCode.m_sW); }
    // 1 ventilated shaft, 2 concentric in the shaft, 0 no ring gap.
    static int GetRingspaltArt(int nCode);
    int GetRingspaltArt() const { return GetRingspaltArt(AnordnungCode.m_sW); }
    bool IsLuftUeberRingspalt() const;
    bool IsMehrfachbelegung() const;
    bool IsAlleBetriebszustaende() const;
    int GetLage() const { return Lage.m_sW; }
    // The number the multiple-occupancy structure gives its top piece, above the floors and the
    // sections over them (the result's section entry is one less); 0 without a top piece.
    int GetAufsatzNummerMF() const;

    std::string GetVarianteSchluessel() const;
    void SetVarianteSchluessel(std::string_view schluessel);
    // Applies the key of the variant named in Variante from the VARIANTE table; false (nothing
    // changes) when the name is empty or the table does not hold it.
    bool SetVarianteAusTabelle(CVarianteTab& tabelle);
    void SetAnordnungNachTyp(int nTyp);
    void CopyAnlagenArt(const CAufBauE& other);
    void SetGrunddatenVorgaben();
    // Files before version 54: operating mode, arrangement code, position and air supply from
    // the old operating mode and installation kind.
    void LeiteAnordnungAb();

    // Page forms of the components page: AbsVerb -1 shows as 3, Hosenstueck 2 with HoseNachTeil1
    // as 3; the commit turns them back (single occupancy).
    void SetSeitenForm();
    void SetDateiForm();

    // The page items below the layout's tree item, each with the page number as item data and the
    // layout's status as image: the occupancy table, then by occupancy kind the groupings, the
    // connecting-piece counts and the calculation proof (INI "Global"/"Tuev" 0), or the components.
    void InsertMaskenItems(CMaskenItem& item) const;

    // The occupancy picture of multiple occupancy for a client area of that size; records the hit
    // fields. Flags: 1 label the heat generators, 2 the connecting pieces, 4 floors and sections.
    std::vector<SkizzeElement> SkizzeAufbau(int nBreite, int nHoehe, int nFlags);
    bool GetSkizzeRect(SkizzeFeld& feld, int nBelegung, int nPosition) const;
    bool HitTestSkizze(int x, int y, int& nBelegung, int& nPosition) const;

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override {}
    int WertGeaendert(CWerte* pWert) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "INIT-EINFACH"; }
    // Closes gaps in the occupancy table, checks it and clamps the sections per connecting piece;
    // answers 1 when faulty and sets the status. Only a multiple-occupancy document is checked.
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    // Single occupancy: the secondary-air device's place names a section the structure has.
    bool IsNebenluftOrtVorhanden() const;

    // ---- Members, in declaration order; the status is the base's m_nStatus ----
    CWShort Anordnung;              // old files: 0 dry, 1 wet negative pressure, 2 positive pressure
    CWShort AltAusfuehrung;         // old files: installation kind (4 ventilated shaft)
    CWShort AbsSchorn;              // chimney sections minus one
    CWShort Sanierung;              // flue liner in an existing shaft
    CWShort Aufsatz;                // top piece
    CWShort AbgasAbluftAnlage;      // exhaust-air admixture system
    CWShort Hosenstueck;            // 0 none, 1 in the connecting piece, 2 in the vertical part
    CWShort HoseSchacht;            // 0 two liners in one shaft, 1 one shaft per liner
    CWShort HoseNachTeil1;          // breeches piece in the vertical part treated per EN 13384-1
    CWShort AbsVerb;                // connecting-piece sections minus one; -1 none
    CWShort AnzWrz;                 // heat generators of single occupancy minus one
    CWShort Feuerstaette;           // 0 ordinary, 1 open fireplace, 2 exhaust-air system, 3 other
    CWShort Zuluft;                 // 1 room-sealed
    CWShort Nebenluft;              // secondary-air device
    CWShort NebenluftOrt;           // its place, 0..6
    CWShort Waermetauscher;         // 0 none, 1 in the connecting piece, 2 in the vertical part
    CWShort Ueberstroemoeffnung;    // air-transfer opening of an air-flue system
    CWShort Belegungen;             // number of occupancies (floors)
    std::vector<CWShort> AnzFst;    // heat generators per occupancy
    std::vector<CWShort> VerbArt;   // 0 "Kaskade", 1 "Sammler", 2 "Doppelan."
    std::vector<CWShort> Abluft;    // exhaust-air valve per occupancy
    Matrix GruppeFst, ReserveMatrix, GruppeVerb, GruppeSchorn, GruppeRaum, AbschnitteVerb;
    Matrix NwAlleVolllast, NwAlleTeillast, NwEinzelVolllast, NwEinzelTeillast, NwTemperatur, NwUnterdruck;
    CWShort OhneIteration;          // calculate without iterations
    CWString Variante;              // chosen variant of the VARIANTE table; empty none
    CWShort Ueberdruck;             // positive-pressure operation
    CWShort Feucht;                 // wet operation
    CWShort Lage;                   // 0 in the building, 1 at the building, 2 free-standing
    CWShort AnordnungCode;          // arrangement code
    int VarianteNr = -1;            // record number of the variant; -1 none
    CGrunddaten Grunddaten;         // base data of the site
    std::uint8_t ArtUnveraendert = 1;  // 0 when a commit changed the occupancy kind
    std::vector<SkizzeFeld> SkizzeFelder;

private:
    // A new layout; with a table the size of pTabelleVon's instead of the settings'.
    explicit CAufBauE(const CAufBauE* pTabelleVon);
    // The six grouping matrices of 2 * BelegFst columns, in file order.
    std::vector<Matrix*> GruppenMatrizen();
    std::vector<const Matrix*> GruppenMatrizen() const;
    std::vector<Matrix*> Betriebsmatrizen();
    std::vector<const Matrix*> Betriebsmatrizen() const;
    void InitWerte();
    void SerializeBelegung(brn::CArchive& ar);
    void SerializeBelegungAlt(brn::CArchive& ar, int nVersion);

    int m_nBelegMax = kBelegMin;
    int m_nBelegFst = kBelegMin;
    CDocWertQuelle* m_pDoc = nullptr;
};
