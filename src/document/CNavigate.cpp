/*
 * Builds the tree of the schematic, draws it and finds the node under a point. Siblings hang on
 * m_pNext and the contents of a branch on m_pKind, so a walk begun at the first node reaches the
 * whole tree, while one begun further along misses the earlier siblings. Drawing a node's symbol
 * leaves the hit rectangle that MergeVerbRects and HitTest read, so both need a finished drawing.
 * ViewToLogical turns client pixels into the units HitTest compares, and ViewToLogicalMF does so
 * for HitTestPosM.
 */
#include "document/CNavigate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/CAufBauE.h"
#include "document/CNavZeichnung.h"
#include "platform/ProgramState.h"

namespace {

// Hint text of a click on a node of that kind; 0 none.
unsigned HinweisFuerArt(int nArt)
{
    switch (nArt) {
    case NK_WRZ: return 61216;        // "linke Maustaste -> Eingabe Feuerstätte"
    case NK_NEB: return 132;          // "... Nebenluftvorrichtung"
    case NK_SCHORN: return 61218;     // "... Schornstein"
    case NK_ROHR:
    case NK_SAMMLER: return 61217;    // "... Verbindungsstück"
    case NK_KOPF: return 133;         // "... Schornsteinkopf"
    case NK_WTAUSCHER: return 10594;  // "... Wärmetauscher"
    case NK_ABGASABL: return 10610;   // "... Abluftöffnung"
    default: return 0;
    }
}

}  // namespace

CNavigate::CNavigate(int nArt, int nNummer, CISCBase* pElement)
    : m_nNummer(nNummer), m_nArt(nArt), m_pElement(pElement)
{
    m_nHinweis = HinweisFuerArt(nArt);
    // A kind without a hint text, such as a branch or breeches piece, gets no message either, so
    // the two fields are both set or both 0.
    m_nMeldung = m_nHinweis != 0 ? NAV_MELDUNG_AUSWAHL : 0;
    m_bFarbe = LeseFarbe();
}

int CNavigate::LeseFarbe()
{
    return brn::AppIni().GetInt("LuL", "Farbe", 0);
}

CNavigate::~CNavigate()
{
    // Long sibling chains are taken down iteratively so deep schematics cannot exhaust the stack.
    std::unique_ptr<CNavigate> next = std::move(m_pNext);
    // The move assignment empties the node's m_pNext before the node is deleted, so its destructor
    // finds no chain to follow. Only children still recurse, one level per nested branch.
    while (next)
        next = std::move(next->m_pNext);
}

CNavigate* CNavigate::Insert(std::unique_ptr<CNavigate>& root, std::unique_ptr<CNavigate> node)
{
    if (!node)
        return nullptr;
    return InsertIn(root, node);
}

CNavigate* CNavigate::InsertIn(std::unique_ptr<CNavigate>& first, std::unique_ptr<CNavigate>& node)
{
    // The slot is the owning pointer itself, either the root, a branch's m_pKind or a sibling's
    // m_pNext. An empty tree therefore needs no special case: the node simply becomes the first
    // one.
    std::unique_ptr<CNavigate>* slot = &first;
    while (*slot) {
        CNavigate& n = **slot;
        if (n.m_nArt == NK_ABZWEIGE && n.m_bZu != 1) {
            // Read before the recursion, which moves the node away and leaves the pointer null.
            const bool bSchliesst = node->m_nArt == NK_WRZ || node->m_nArt == NK_NEB;
            // With an open branch at the end of the chain, a connecting piece becomes its child. A
            // heat generator inserted next lands behind that piece and closes the branch, and the
            // node after that passes the closed branch and continues the outer chain.
            CNavigate* p = InsertIn(n.m_pKind, node);
            if (bSchliesst)
                n.m_bZu = 1;
            return p;
        }
        slot = &n.m_pNext;
    }
    *slot = std::move(node);
    return slot->get();
}

// Adds to the counters without clearing them, so the caller sets them to 0 first. Collectors (kind
// 6) are not counted as connecting pieces.
void CNavigate::CountNodes(int& nWrz, int& nRohr, int& nSchorn) const
{
    for (const CNavigate* p = this; p; p = p->m_pNext.get()) {
        if (p->m_nArt == NK_WRZ)
            ++nWrz;
        else if (p->m_nArt == NK_ROHR)
            ++nRohr;
        else if (p->m_nArt == NK_SCHORN)
            ++nSchorn;
        if (p->m_pKind)
            p->m_pKind->CountNodes(nWrz, nRohr, nSchorn);
    }
}

CNavigate* CNavigate::HitTest(int x, int y)
{
    // The recursion node, HitTest(next), HitTest(child) unrolled along the sibling chain: every
    // rectangle of the chain first, then the children from the last sibling back to the first.
    std::vector<CNavigate*> kette;
    // A node not yet drawn has a zero rectangle, which holds no point because right and bottom are
    // exclusive.
    for (CNavigate* p = this; p; p = p->m_pNext.get()) {
        if (p->m_rect.Enthaelt(x, y))
            return p;
        kette.push_back(p);
    }
    for (auto it = kette.rbegin(); it != kette.rend(); ++it)
        if ((*it)->m_pKind)
            if (CNavigate* hit = (*it)->m_pKind->HitTest(x, y))
                return hit;
    return nullptr;
}

namespace {

// The platform's device-to-logical conversion of one coordinate: (d - origin) * window extent /
// viewport extent, rounded to the nearest unit.
int Logisch(int d, int nOrigin, int nWindowExt, int nViewportExt)
{
    // A window without width or height would divide by zero; each of its points maps to 0 instead.
    if (nViewportExt == 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(d - nOrigin) * nWindowExt / nViewportExt));
}

}  // namespace

NavPunkt CNavigate::ViewToLogical(int nBreite, int nHoehe, NavPunkt pt)
{
    constexpr int E = CNavZeichnung::kBild;
    return ViewToLogical(nBreite, nHoehe, NavRect{0, 0, E, E}, pt);
}

NavPunkt CNavigate::ViewToLogical(int nBreite, int nHoehe, const NavRect& a, NavPunkt pt)
{
    // The y axis is flipped by an origin at the window's lower edge and a negative extent. With
    // height 500 and a part from 0 to 1250, pixel 500 gives 0, pixel 100 gives -400 * 1250 / -500
    // = 1000 and pixel 0 gives 1250.
    return {a.left + Logisch(pt.x, 0, a.right - a.left, nBreite),
            a.top + Logisch(pt.y, nHoehe, a.bottom - a.top, -nHoehe)};
}

NavPunkt CNavigate::ViewToLogicalMF(int nBreite, int nHoehe, int nBelegungen, NavPunkt pt)
{
    // Seven rows make a side of 1750, so pixel 100 of a window 500 wide gives 100 * 1750 / 500 =
    // 350.
    const int E = BildGroesseMF(nBelegungen);
    return {Logisch(pt.x, 0, E, nBreite), Logisch(pt.y, 0, E, nHoehe)};
}

NavPunkt CNavigate::ViewToLogicalMF(int nBreite, int nHoehe, NavPunkt pt) const
{
    const int n = m_pBelegung ? static_cast<int>(m_pBelegung->size()) : 0;
    return ViewToLogicalMF(nBreite, nHoehe, n, pt);
}

void CNavigate::MergeVerbRects()
{
    std::vector<const CNavigate*> alle;
    Sammle(alle);
    for (const CNavigate* c : alle) {
        auto* p = const_cast<CNavigate*>(c);
        CNavigate* n = p->m_pNext.get();
        // The collector must be the direct next sibling, not a child or a later node.
        if (!n || n->m_nArt != NK_SAMMLER || n->m_nNummer != 1)
            continue;
        // The platform's union: an empty rectangle adds nothing.
        auto leer = [](const NavRect& r) { return r.right <= r.left || r.bottom <= r.top; };
        NavRect u;
        if (leer(p->m_rect)) {
            u = leer(n->m_rect) ? NavRect{} : n->m_rect;
        } else if (leer(n->m_rect)) {
            u = p->m_rect;
        } else {
            u = {std::min(p->m_rect.left, n->m_rect.left), std::min(p->m_rect.top, n->m_rect.top),
                 std::max(p->m_rect.right, n->m_rect.right), std::max(p->m_rect.bottom, n->m_rect.bottom)};
        }
        // As p stands before n in the chain, HitTest now finds p on the collector's area too.
        // Rectangles {100, 0, 200, 50} and {200, 0, 300, 50} both become {100, 0, 300, 50}.
        p->m_rect = n->m_rect = u;
        return;
    }
}

// ---- Drawing ----

void CNavigate::DrawFolgende(CNavZeichnung& z)
{
    // Depth 0 marks the outermost call, so the picture is started once. The depth must rise before
    // the recursion, and DrawEnde must lower it again; an override of DrawTree has to keep both
    // calls paired.
    if (z.m_nTiefe == 0)
        z.Beginne(*this);
    ++z.m_nTiefe;
    if (m_pNext)
        m_pNext->DrawTree(z);
    if (m_pKind)
        m_pKind->DrawTree(z);
}

void CNavigate::DrawEnde(CNavZeichnung& z)
{
    // Once per node, so a node drawn twice (both flues) is not inverted back.
    if (m_nMarke != 0 && !z.m_bDrucken)
        z.Invertiere(m_rect);
    --z.m_nTiefe;
}

void CNavigate::DrawTree(CNavZeichnung& z)
{
    DrawFolgende(z);
    DrawNode(z);
    DrawEnde(z);
}

void CNavSchorn::DrawTree(CNavZeichnung& z)
{
    DrawFolgende(z);
    // Saved only after the following nodes are drawn, because chimney sections among them write
    // the same two fields of z.
    z.m_nXSave = z.m_nX;
    z.m_nYSave = z.m_nY;
    const bool bHose = z.m_anlage.nHosenstueck != 0;
    m_bFlag2 = 0;
    m_bFlag1 = bHose ? 1 : 0;
    DrawNode(z);
    if (bHose) {
        const int xNachErstem = z.m_nX;
        // The second flue starts at the saved position, so from a saved x of 800 it is drawn at
        // 920. The flags are swapped to tell DrawNode which flue it draws.
        z.m_nX = z.m_nXSave + 120;
        z.m_nY = z.m_nYSave;
        m_bFlag2 = 1;
        m_bFlag1 = 0;
        DrawNode(z);
        // Nodes drawn later continue from the x of the first flue, while y stays where the second
        // one left it.
        z.m_nX = xNachErstem;
    }
    DrawEnde(z);
}

void CNavKopfNeu::DrawGebaeude(CNavZeichnung& z)
{
    constexpr std::uint32_t kSchwarz = NavRgb(0, 0, 0);
    const NavAnlage& a = z.m_anlage;

    // Wall position p and the reach q of the storey slabs: the wall moves left when the chimney
    // stands at or outside it.
    int p = 1200, q = 550;
    const bool o = a.bImFreien;
    if (!a.bUeberdruck) {
        // Tested before bImFreien, so position 2 keeps its own values even when both apply.
        if (a.nLage == 2) {
            p = 900, q = 240;
        } else if (o || a.nLage == 1) {
            p = 910, q = 250;
        }
    } else if (o || a.nLage != 0) {
        if (a.nArtSchorn1 != 0)
            p = 910, q = 250;
        else
            p = 900, q = 240;
    }

    // The screen is always coloured, paper only with m_bFarbe; otherwise the areas are filled
    // white and the hatching alone shows them.
    const bool bFarbig = !z.m_bDrucken || z.m_bFarbe;
    const std::uint32_t wand = bFarbig ? NavRgb(128, 128, 0) : NavRgb(255, 255, 255);
    const std::uint32_t dach = bFarbig ? NavRgb(128, 0, 0) : NavRgb(255, 255, 255);
    z.m_stift = NavStift{kSchwarz, 10};

    if (a.bUeberdruck && a.nLage != 0) {
        z.Linie(p, 300, p + 83, 300);
        z.Linie(p, 500, p + 83, 500);
        z.Linie(p, 700, p + (a.bZetaTypen ? 90 : 83), 700);
    }

    // Each area is drawn twice, filled and then hatched. The order matters, as the solid fill
    // would cover the hatching.
    auto flaeche = [&z](std::vector<NavPunkt> punkte, std::uint32_t farbe) {
        z.m_pinsel = NavPinsel{NavPinsel::Voll, farbe};
        z.Polygon(punkte);
        z.m_pinsel = NavPinsel{NavPinsel::Kreuzschraffur, kSchwarz};
        z.Polygon(std::move(punkte));
    };
    flaeche({{p, 10}, {p, 850}, {p - 10, 850}, {p - 10, 10}}, wand);
    flaeche({{1200, 20}, {210, 20}, {210, 0}, {1200, 0}}, wand);
    if (z.m_nSpalten > 0 && !CAufBauE::IsAnordnung(a.nAnordnungCode, 0x200)) {
        // p and q move together so that the slabs' left end hardly shifts: 1200 - 550 = 650, 910 -
        // 250 = 660 and 900 - 240 = 660. Their right end always meets the wall's left face at p -
        // 10.
        flaeche({{p - q, 750}, {p - 10, 750}, {p - 10, 740}, {p - q, 740}}, wand);
        flaeche({{p - q, 450}, {p - 10, 450}, {p - 10, 440}, {p - q, 440}}, wand);
    }
    flaeche({{p + 50, 830}, {p - 330, 1000}, {p - 340, 980}, {p + 40, 810}}, dach);
}

const CNavPosM* CNavigate::HitTestPosM(int x, int y, int nAufrufer) const
{
    int nShift = 0;
    // The shift depends on both caller and layout. In the narrow view a point at x = 250 is tested
    // as 50, in the wide one as 250; for other callers the wide layout adds 300.
    if (nAufrufer == -200)
        nShift = m_bBreit ? 0 : -200;
    else
        nShift = m_bBreit ? 300 : 0;
    for (const CNavPosM& m : m_aMarken)
        if (m.m_rect.Enthaelt(x + nShift, y))
            return &m;
    return nullptr;
}

// Sets marks without clearing others, so moving a mark to another element needs ClearMarks first.
void CNavigate::SetMark(int nArt, int nNummer, int nMarke)
{
    std::vector<const CNavigate*> alle;
    Sammle(alle);
    for (const CNavigate* c : alle) {
        auto* p = const_cast<CNavigate*>(c);
        if (p->m_nArt != nArt)
            continue;
        if (nNummer == 0) {
            p->m_nMarke = nMarke;
        } else if (p->m_nNummer == nNummer) {
            p->m_nMarke = nMarke;
            return;
        }
    }
}

void CNavigate::ClearMarks()
{
    std::vector<const CNavigate*> alle;
    Sammle(alle);
    for (const CNavigate* c : alle)
        const_cast<CNavigate*>(c)->m_nMarke = 0;
}

void CNavigate::SetSelection(int nArt, int nIndex, int nSubIndex, int nMarke)
{
    m_nSelArt = nArt;
    m_nSelIndex = nIndex;
    m_nSelSubIndex = nSubIndex;
    m_nSelMarke = nMarke;
}

// Only one selection is held, and SetSelection replaces it. The mark is returned only if all three
// keys match; otherwise the answer is 0, the same as for a selection with mark 0.
int CNavigate::GetSelection(int nArt, int nIndex, int nSubIndex) const
{
    if (nArt == m_nSelArt && nIndex == m_nSelIndex && nSubIndex == m_nSelSubIndex)
        return m_nSelMarke;
    return 0;
}

std::string CNavigate::FormatNummer() const
{
    return " " + std::to_string(m_nNummer);
}

// Appends without clearing the list. SetMark and MergeVerbRects stop at their first match, so this
// order decides which node they take.
void CNavigate::Sammle(std::vector<const CNavigate*>& liste) const
{
    for (const CNavigate* p = this; p; p = p->m_pNext.get()) {
        liste.push_back(p);
        if (p->m_pKind)
            p->m_pKind->Sammle(liste);
    }
}
