// The multiple-occupancy picture as geometry: extent, floors, wide layout and the markers a click
// finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/CNavZeichnungMF.h"
#include "DocumentTestUmgebung.h"

namespace {

std::unique_ptr<CNavigate> Kopf()
{
    std::unique_ptr<CNavigate> root;
    CNavigate::Insert(root, std::make_unique<CNavKopfNeu>(nullptr));
    root->m_bMehrfach = 1;
    return root;
}

NavAnlageMF Geschosse(std::vector<int> positionen)
{
    NavAnlageMF a;
    a.anPositionen = std::move(positionen);
    a.anGruppe.assign(a.anPositionen.size(), 0);
    return a;
}

std::vector<CNavPosM> Marken(const CNavigate& root, int nArt)
{
    std::vector<CNavPosM> v;
    for (const CNavPosM& m : root.m_aMarken)
        if (m.m_nArt == nArt) v.push_back(m);
    return v;
}

const CNavPosM* Marke(const CNavigate& root, int nArt, int nBelegung, int nPosition)
{
    for (const CNavPosM& m : root.m_aMarken)
        if (m.m_nArt == nArt && m.m_nBelegung == nBelegung && m.m_nPosition == nPosition) return &m;
    return nullptr;
}

class NavZeichnungMF : public DocumentTest {};

}  // namespace

TEST_F(NavZeichnungMF, SixFloorsSpan1500WithFloorsOneSeventhOfTheRest)
{
    auto root = Kopf();
    CNavZeichnungMF z(nullptr, Geschosse({1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(z.Ansicht(*root, 200, false));
    EXPECT_EQ(z.m_nE, 1500);
    EXPECT_EQ(z.m_nU, 200);
    // h = (1500 - 100) / 7 = 200; floor j's upper line w = 1500 - 25 - 200 j; chimney at 750
    const CNavPosM* eins = Marke(*root, 4, 1, 0);
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->m_rect, (NavRect{725, 1275 - 200, 775, 1275}));
    // no section above the floors: the top floor's marker reaches up to 60
    const CNavPosM* sechs = Marke(*root, 4, 6, 0);
    ASSERT_NE(sechs, nullptr);
    EXPECT_EQ(sechs->m_rect, (NavRect{725, 60, 775, 1500 - 25 - 1200}));
    EXPECT_EQ(Marken(*root, 4).size(), 6u);
}

TEST_F(NavZeichnungMF, SectionsAboveTheTopFloorShareItsHeight)
{
    auto root = Kopf();
    NavAnlageMF a = Geschosse({1, 1});
    a.nAbsSchorn = 2;
    CNavZeichnungMF z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*root, 200, false));
    // h = 1150 / 6 = 191; top floor w = 1250 - 25 - 382 = 843; b = 843 / 3 = 281
    EXPECT_EQ(Marke(*root, 4, 2, 0)->m_rect, (NavRect{600, 843 - 281, 650, 843}));
    ASSERT_NE(Marke(*root, 4, 3, 0), nullptr);
    EXPECT_EQ(Marke(*root, 4, 3, 0)->m_rect, (NavRect{600, 843 - 562, 650, 843 - 281}));
    EXPECT_EQ(Marke(*root, 4, 4, 0)->m_rect, (NavRect{600, 843 - 843, 650, 843 - 562}));
    // the upper sections come first in the list
    EXPECT_EQ(root->m_aMarken.front().m_nBelegung, 4);
}

TEST_F(NavZeichnungMF, FourPositionsMakeTheLayoutWide)
{
    for (bool bPanel : {false, true}) {
        SCOPED_TRACE(bPanel);
        auto root = Kopf();
        CNavZeichnungMF z(nullptr, Geschosse({2, 4, 1}));
        ASSERT_TRUE(z.Ansicht(*root, bPanel ? -1 : 200, bPanel));
        EXPECT_EQ(root->m_bBreit, 1);
        EXPECT_EQ(z.m_nU, bPanel ? -300 : 0);
        // every floor goes to the left of the chimney at E - 70
        for (const CNavPosM& m : Marken(*root, 2)) EXPECT_LT(m.m_rect.right, 1250 - 70) << m.m_nBelegung;
        // h = 1150 / 5 = 230: floor 1's boxes start 110 left of the chimney, at F = 1250 - 25 - 230 + 50
        EXPECT_EQ(Marke(*root, 2, 1, 2)->m_rect, (NavRect{1070 - 50, 1045, 1070 + 50, 1195}));
    }
    // a position at or outside the building makes it wide as well
    auto root = Kopf();
    NavAnlageMF a = Geschosse({1});
    a.nLage = 1;
    CNavZeichnungMF z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*root, 200, false));
    EXPECT_EQ(root->m_bBreit, 1);
}

TEST_F(NavZeichnungMF, HeadMarkerOnlyWithCladding)
{
    for (int nDaemmung : {0, 1}) {
        SCOPED_TRACE(nDaemmung);
        auto root = Kopf();
        NavAnlageMF a = Geschosse({1});
        a.nKopfDaemmung = nDaemmung;
        CNavZeichnungMF z(nullptr, a);
        ASSERT_TRUE(z.Ansicht(*root, 200, false));
        if (nDaemmung == 0) {
            EXPECT_TRUE(Marken(*root, 7).empty());
            // a click on the head area finds nothing there
            EXPECT_EQ(root->HitTestPosM(625 + 200, 30, -200), nullptr);
        } else {
            ASSERT_FALSE(root->m_aMarken.empty());
            EXPECT_EQ(root->m_aMarken.front().m_nArt, 7);
            EXPECT_EQ(root->m_aMarken.front().m_rect, (NavRect{595, 0, 655, 70}));
            EXPECT_EQ(root->m_aMarken.front().m_nHinweis, 133u);
        }
    }
}

TEST_F(NavZeichnungMF, ClickOnABoxInTheViewFindsItsHeatGenerator)
{
    auto root = Kopf();
    CNavZeichnungMF z(nullptr, Geschosse({1, 3}));
    ASSERT_TRUE(z.Ansicht(*root, 200, false));
    // floor 2 goes right from 650; h = 191, w = 843, F = 893; position 3 is drawn first, its box
    // centred at 760 and shifted by 200 in the view
    const CNavPosM* m = root->HitTestPosM(760 + 200, 893 + 75, -200);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_nArt, 2);
    EXPECT_EQ(m->m_nBelegung, 2);
    EXPECT_EQ(m->m_nPosition, 3);
    EXPECT_EQ(m->m_nMeldung, NAV_MELDUNG_AUSWAHL);
    EXPECT_EQ(m->m_nHinweis, 61216u);
    // the same point in the panel (no shift) lies on the box of 2.1, centred at 980
    const CNavPosM* panel = root->HitTestPosM(760 + 200, 893 + 75, -1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_nPosition, 1);
}

TEST_F(NavZeichnungMF, HeatGeneratorMarkersComeBeforeThePieceMarkers)
{
    auto root = Kopf();
    NavAnlageMF a = Geschosse({3, 2});
    a.anGruppe = {1, 2};
    CNavZeichnungMF z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*root, 200, false));
    const auto& l = root->m_aMarken;
    auto letzteWrz = std::find_if(l.rbegin(), l.rend(), [](const CNavPosM& m) { return m.m_nArt == 2; });
    auto ersteVerbHinten = std::find_if(l.begin(), l.end(), [&](const CNavPosM& m) {
        return m.m_nArt == 5 && m.m_rect.right - m.m_rect.left != 40;  // the bands at the back
    });
    ASSERT_NE(letzteWrz, l.rend());
    ASSERT_NE(ersteVerbHinten, l.end());
    EXPECT_LT(std::distance(l.begin(), letzteWrz.base()) - 1, std::distance(l.begin(), ersteVerbHinten));
    // a collector floor (group 1) of 3: counter 6, 4, 2 -> three double markers
    int nDoppelt = 0;
    for (const CNavPosM& m : l)
        if (m.m_nArt == 5 && m.m_nBelegung == 1 && m.m_rect.right - m.m_rect.left == 40) ++nDoppelt;
    EXPECT_EQ(nDoppelt, 3);
    // the shared pair (group 2) of floor 2: counter 3 joins the pieces, two markers of position 2
    int nPaar = 0;
    for (const CNavPosM& m : l)
        if (m.m_nArt == 5 && m.m_nBelegung == 2 && m.m_nPosition == 2) ++nPaar;
    EXPECT_EQ(nPaar, 2);
}

TEST_F(NavZeichnungMF, SelectedMarkerIsOutlinedInThePanelOnly)
{
    for (bool bPanel : {false, true}) {
        SCOPED_TRACE(bPanel);
        auto root = Kopf();
        root->SetSelection(2, 1, 1, 1);
        CNavZeichnungMF z(nullptr, Geschosse({1}));
        ASSERT_TRUE(z.Ansicht(*root, bPanel ? -1 : 200, bPanel));
        const CNavPosM* m = Marke(*root, 2, 1, 1);
        ASSERT_NE(m, nullptr);
        const bool bUmriss = std::any_of(z.m_z.m_formen.begin(), z.m_z.m_formen.end(), [&](const NavForm& f) {
            return f.art == NavForm::Rechteck && f.rect == m->m_rect && f.pinsel.art == NavPinsel::Kreuzschraffur;
        });
        EXPECT_EQ(bUmriss, bPanel);
    }
}

TEST_F(NavZeichnungMF, SingleOccupancyTreeDrawsNothing)
{
    auto root = Kopf();
    root->m_bMehrfach = 0;
    CNavZeichnungMF z(nullptr, Geschosse({1}));
    EXPECT_FALSE(z.Ansicht(*root, 200, false));
    EXPECT_TRUE(z.m_z.m_formen.empty());
}
