#pragma once
// The schematic of a flue-gas system as a tree of nodes, one per element of the flue path. The
// document builds and owns it. Drawing it yields shapes in picture units (CNavZeichnung), which the
// desktop paints; the drawing also sets the hit rectangles.
#include <memory>
#include <string>
#include <vector>

class CISCBase;
class CNavZeichnung;
class CWShort;

// Node kinds; they equal the element kind codes of CModul::GetModulTyp.
enum NavKind {
    NK_HOSE = 0,        // breeches piece
    NK_ABZWEIGE = 1,    // branch (junction)
    NK_WRZ = 2,         // heat generator
    NK_NEB = 3,         // secondary-air device
    NK_SCHORN = 4,      // chimney section
    NK_ROHR = 5,        // connecting piece
    NK_SAMMLER = 6,     // connecting piece that joins heat generators of one group
    NK_KOPF = 7,        // chimney head
    NK_WTAUSCHER = 8,   // heat exchanger
    NK_ABGASABL = 9,    // exhaust-air opening
    NK_SAUGER = 10,     // fan: no node, only a pop-up kind
};

// Window message a click on an element node posts (the guided dialog's select-element message).
constexpr unsigned NAV_MELDUNG_AUSWAHL = 1024 + 7;

// A rectangle in picture units. In the y-up picture `top` holds the lower edge, so top < bottom.
struct NavRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Left and top inclusive, right and bottom exclusive, as the platform's point test.
    bool Enthaelt(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const NavRect&) const = default;
};

// A point in picture units, or in client pixels.
struct NavPunkt {
    int x = 0, y = 0;
    bool operator==(const NavPunkt&) const = default;
};

// A picture the desktop rendered for a report and the root keeps until the next one (or its end).
class CNavBild {
public:
    virtual ~CNavBild() = default;
};

// One hit marker of the multiple-occupancy picture (rectangle y-down, without the drawing shift).
struct CNavPosM {
    int m_nBelegung = 0;
    int m_nPosition = 0;
    unsigned m_nMeldung = 0;
    unsigned m_nHinweis = 0;
    int m_nArt = 0;
    NavRect m_rect;
};

class CNavigate {
public:
    CNavigate(int nArt, int nNummer, CISCBase* pElement);
    virtual ~CNavigate();
    CNavigate(const CNavigate&) = delete;
    CNavigate& operator=(const CNavigate&) = delete;

    // Run-time class name ("CNavSchornNeu", ...).
    virtual const char* GetKlassenName() const = 0;

    // Draws the tree below and after this node: the following siblings, then the children, then
    // the node itself, so the heat generator comes first and the head last. On the first node it
    // starts the picture (building outline, lanes).
    virtual void DrawTree(CNavZeichnung& z);
    // The building outline; only the head of the newer drawings has one.
    virtual void DrawGebaeude(CNavZeichnung& z) {}
    // The node's symbol: sets the hit rectangle and moves the cursor on.
    virtual void DrawNode(CNavZeichnung& z) {}
    // The older drawings' result panel; no picture calls it.
    virtual void DrawErgebnis(CNavZeichnung& z) {}

    // Adds a node to the tree whose first node is held by root: into the first open branch on the
    // way (recursively), closing every open branch on the way down when the node is a heat generator
    // or a secondary-air device; else at the end of the sibling chain. The tree takes ownership.
    static CNavigate* Insert(std::unique_ptr<CNavigate>& root, std::unique_ptr<CNavigate> node);
    // Deletes the node with its children and following siblings.
    static void DeleteAll(std::unique_ptr<CNavigate>& root) { root.reset(); }

    // Adds the numbers of heat-generator (2), connecting-piece (5) and chimney nodes (4) of the
    // whole tree to the counters.
    void CountNodes(int& nWrz, int& nRohr, int& nSchorn) const;
    // The first node whose hit rectangle holds the point: the node, then the following siblings
    // tested the same way (each with its children), then the node's children. So where they
    // overlap a later sibling wins over a child, and a later sibling's child over an earlier one's.
    CNavigate* HitTest(int x, int y);
    // The first marker of the root whose rectangle holds the point, shifted back by the shift the
    // multiple-occupancy picture used for that caller (-200 the view, -1 the picture panel).
    const CNavPosM* HitTestPosM(int x, int y, int nAufrufer) const;
    // Number 0 marks every node of the kind; otherwise the node with that number, and the walk ends.
    void SetMark(int nArt, int nNummer, int nMarke);
    void ClearMarks();
    void SetSelection(int nArt, int nIndex, int nSubIndex, int nMarke);
    int GetSelection(int nArt, int nIndex, int nSubIndex) const;
    // " %d" of the node's number.
    std::string FormatNummer() const;
    // The node whose following sibling is the first collector (kind 6, number 1) shares with it the
    // union of both hit rectangles; the first such node only.
    void MergeVerbRects();

    // Client pixels of a window of that size to the 1250 x 1250 picture, y pointing up.
    static NavPunkt ViewToLogical(int nBreite, int nHoehe, NavPunkt pt);
    // The same onto the part of the picture that the window shows (left, bottom, right, top in
    // picture units, y pointing up): the drawing widens it to the shapes' whole reach.
    static NavPunkt ViewToLogical(int nBreite, int nHoehe, const NavRect& ausschnitt, NavPunkt pt);
    // The same for the multiple-occupancy picture, y pointing down; it spans 250 per occupancy row
    // when the layout has more than five rows.
    static NavPunkt ViewToLogicalMF(int nBreite, int nHoehe, int nBelegungen, NavPunkt pt);
    NavPunkt ViewToLogicalMF(int nBreite, int nHoehe, NavPunkt pt) const;
    // Side of the multiple-occupancy picture for that many occupancy rows.
    static int BildGroesseMF(int nBelegungen) { return nBelegungen > 5 ? 250 * nBelegungen : 1250; }

    // INI "LuL", key "Farbe": the picture is coloured on paper too.
    static int LeseFarbe();

    // Every node in depth-first order (node, its children, then its siblings); for walks and tests.
    void Sammle(std::vector<const CNavigate*>& liste) const;

    NavRect m_rect;                      // hit rectangle, set by the drawing; zero until drawn
    NavRect m_rectText;                  // used only by the older drawings
    std::vector<CNavPosM> m_aMarken;     // multiple-occupancy hit markers (root only)
    unsigned m_nMeldung = 0;             // message posted on a click, 0 none
    unsigned m_nHinweis = 0;             // string id of the hint text, 0 none
    int m_nMarke = 0;                    // nonzero while the element is open in the guided dialog
    int m_nNummer = 0;                   // section or heat-generator number, 1-based; 0 for single devices
    int m_nArt = 0;                      // NavKind
    int m_bMehrfach = 0;                 // head node of a multiple-occupancy document
    const std::vector<CWShort>* m_pBelegung = nullptr;  // multiple occupancy: the layout's heat generators per floor
    int m_nSelIndex = 0, m_nSelSubIndex = 0, m_nSelMarke = 0, m_nSelArt = 0;  // root only
    CISCBase* m_pElement = nullptr;      // the element the node stands for; not owned
    int m_bBreit = 0;                    // multiple occupancy: wide layout
    int m_bZu = 0;                       // branch nodes: takes no more children
    int m_bFlag1 = 0, m_bFlag2 = 0;      // chimney and secondary-air nodes: drawing flags
    int m_bFarbe = 0;                    // colour on paper (INI "LuL"/"Farbe"), read at construction
    std::unique_ptr<CNavBild> m_pMetafile;  // root only: the last report picture
    int m_nLetzteAuswahl = 0;            // root only: selection code of the last window drawing (pop-up)
    NavRect m_ausschnitt{0, 0, 1250, 1250};  // root only: the part of the picture the last screen drawing showed
    std::unique_ptr<CNavigate> m_pNext;  // next sibling
    std::unique_ptr<CNavigate> m_pKind;  // first child

protected:
    // The part of DrawTree before the node's own drawing, and the part after it.
    void DrawFolgende(CNavZeichnung& z);
    void DrawEnde(CNavZeichnung& z);

private:
    static CNavigate* InsertIn(std::unique_ptr<CNavigate>& first, std::unique_ptr<CNavigate>& node);
};

// The node classes the structure builders create. The classes whose names end in Neu are the
// newer drawings of the same node; the older classes draw the same symbols.
#define BRN_NAV_KLASSE(Name, Basis)                                          \
    class Name : public Basis {                                              \
    public:                                                                  \
        using Basis::Basis;                                                  \
        const char* GetKlassenName() const override { return #Name; }        \
    };

class CNavAbzweige : public CNavigate {
public:
    CNavAbzweige() : CNavigate(NK_ABZWEIGE, 0, nullptr) {}
    const char* GetKlassenName() const override { return "CNavAbzweige"; }
};

class CNavKopf : public CNavigate {
public:
    explicit CNavKopf(CISCBase* pElement) : CNavigate(NK_KOPF, 0, pElement) {}
    const char* GetKlassenName() const override { return "CNavKopf"; }
    void DrawNode(CNavZeichnung& z) override;
};

class CNavKopfNeu : public CNavKopf {
public:
    using CNavKopf::CNavKopf;
    const char* GetKlassenName() const override { return "CNavKopfNeu"; }
    void DrawGebaeude(CNavZeichnung& z) override;
};

class CNavSchorn : public CNavigate {
public:
    CNavSchorn(int nNummer, CISCBase* pElement) : CNavigate(NK_SCHORN, nNummer, pElement) {}
    const char* GetKlassenName() const override { return "CNavSchorn"; }
    // With a breeches piece the section is drawn twice: the second flue 120 to the right of the
    // first, from the same height.
    void DrawTree(CNavZeichnung& z) override;
    void DrawNode(CNavZeichnung& z) override;
    // One section (or sub-section) of that number and height at the cursor.
    void DrawAbschnitt(CNavZeichnung& z, int nNummer, int nHoehe);
};
BRN_NAV_KLASSE(CNavSchornNeu, CNavSchorn)

class CNavRohr : public CNavigate {
public:
    CNavRohr(int nNummer, CISCBase* pElement) : CNavigate(NK_ROHR, nNummer, pElement) {}
    // Kind 5 (connecting piece) or 6 (collector).
    CNavRohr(int nArt, int nNummer, CISCBase* pElement) : CNavigate(nArt, nNummer, pElement) {}
    const char* GetKlassenName() const override { return "CNavRohr"; }
    void DrawNode(CNavZeichnung& z) override;
};
BRN_NAV_KLASSE(CNavRohrNeu, CNavRohr)

class CNavWrz : public CNavigate {
public:
    CNavWrz(int nNummer, CISCBase* pElement) : CNavigate(NK_WRZ, nNummer, pElement) {}
    const char* GetKlassenName() const override { return "CNavWrz"; }
    void DrawNode(CNavZeichnung& z) override;
};
BRN_NAV_KLASSE(CNavWrzNeu, CNavWrz)

class CNavNeb : public CNavigate {
public:
    explicit CNavNeb(CISCBase* pElement) : CNavigate(NK_NEB, 0, pElement) {}
    const char* GetKlassenName() const override { return "CNavNeb"; }
    void DrawNode(CNavZeichnung& z) override;
};
BRN_NAV_KLASSE(CNavNebNeu, CNavNeb)

class CNavHose : public CNavigate {
public:
    explicit CNavHose(CISCBase* pElement) : CNavigate(NK_HOSE, 0, pElement) {}
    const char* GetKlassenName() const override { return "CNavHose"; }
    void DrawNode(CNavZeichnung& z) override;
};
BRN_NAV_KLASSE(CNavHoseNeu, CNavHose)

class CNavWTauscher : public CNavigate {
public:
    explicit CNavWTauscher(CISCBase* pElement) : CNavigate(NK_WTAUSCHER, 0, pElement) {}
    const char* GetKlassenName() const override { return "CNavWTauscher"; }
    void DrawNode(CNavZeichnung& z) override;
};

class CNavAbgasABL : public CNavigate {
public:
    explicit CNavAbgasABL(CISCBase* pElement) : CNavigate(NK_ABGASABL, 0, pElement) {}
    const char* GetKlassenName() const override { return "CNavAbgasABL"; }
    void DrawNode(CNavZeichnung& z) override;
};

#undef BRN_NAV_KLASSE
