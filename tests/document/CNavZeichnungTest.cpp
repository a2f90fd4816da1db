#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "document/CBrantelDoc.h"
#include "document/CNavZeichnung.h"
#include "DocumentTestUmgebung.h"

namespace {

// What the recording nodes saw, in drawing order.
std::vector<std::string>* g_pProtokoll = nullptr;

void Schreibe(const std::string& s)
{
    if (g_pProtokoll) g_pProtokoll->push_back(s);
}

std::string Cursor(const CNavZeichnung& z) { return std::to_string(z.m_nX) + "," + std::to_string(z.m_nY); }

// Test nodes: each records its kind and the cursor it starts from, then moves the cursor up the
// flue by 10 and sets a hit rectangle there.
template <class Basis>
class Aufzeichner : public Basis {
public:
    using Basis::Basis;
    void DrawNode(CNavZeichnung& z) override
    {
        Schreibe(std::string(this->GetKlassenName()) + this->FormatNummer() + "@" + Cursor(z) + " f" +
                 std::to_string(this->m_bFlag1) + std::to_string(this->m_bFlag2));
        this->m_rect = {z.m_nX, z.m_nY, z.m_nX + 10, z.m_nY + 10};
        z.m_nX += 100;
        z.m_nY += 10;
    }
};

// A node whose drawing puts one info box into a lane.
class KastenKnoten : public CNavAbzweige {
public:
    explicit KastenKnoten(CNavZeichnung::Leiste l) : m_leiste(l) { m_bZu = 1; }  // takes no children
    void DrawNode(CNavZeichnung& z) override
    {
        if (z.m_bDrucken) z.DrawInfoBox(m_leiste, "Kasten", {{0, "L", "1,5", "m"}}, {});
    }
    CNavZeichnung::Leiste m_leiste;
};

struct Baum {
    std::unique_ptr<CNavigate> root;
    template <class T, class... A>
    T* Add(A&&... a)
    {
        return static_cast<T*>(CNavigate::Insert(root, std::make_unique<T>(std::forward<A>(a)...)));
    }
};

// A node that draws no symbol, for the tests of what the picture draws around the symbols.
template <class Basis>
class OhneSymbol : public Basis {
public:
    using Basis::Basis;
    void DrawNode(CNavZeichnung&) override {}
};

// The tree of a simple system: head, n chimney sections from the top down, m pieces, a heat
// generator; without symbols when bSymbole is false.
Baum Anlage(int nSchorn, int nRohr, bool bSymbole = true)
{
    Baum b;
    if (bSymbole) {
        b.Add<CNavKopfNeu>(nullptr);
        for (int k = nSchorn; k >= 1; --k) b.Add<CNavSchornNeu>(k, nullptr);
        for (int j = nRohr; j >= 1; --j) b.Add<CNavRohrNeu>(j, nullptr);
        b.Add<CNavWrzNeu>(1, nullptr);
    } else {
        b.Add<OhneSymbol<CNavKopfNeu>>(nullptr);
        for (int k = nSchorn; k >= 1; --k) b.Add<OhneSymbol<CNavSchornNeu>>(k, nullptr);
        for (int j = nRohr; j >= 1; --j) b.Add<OhneSymbol<CNavRohrNeu>>(j, nullptr);
        b.Add<OhneSymbol<CNavWrzNeu>>(1, nullptr);
    }
    return b;
}

std::vector<const NavForm*> Formen(const CNavZeichnung& z, NavForm::Art art)
{
    std::vector<const NavForm*> v;
    for (const NavForm& f : z.m_formen)
        if (f.art == art) v.push_back(&f);
    return v;
}

const NavForm* TextForm(const CNavZeichnung& z, const std::string& text)
{
    for (const NavForm& f : z.m_formen)
        if ((f.art == NavForm::Text || f.art == NavForm::TextGeklippt) && f.text == text) return &f;
    return nullptr;
}

class NavZeichnung : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        g_pProtokoll = &m_protokoll;
    }
    void TearDown() override
    {
        g_pProtokoll = nullptr;
        DocumentTest::TearDown();
    }
    std::vector<std::string> m_protokoll;
};

}  // namespace

// ---- Layout values ----

struct LayoutFall {
    const char* name;
    int nSchorn, nRohr;
    NavAnlage anlage;
    int nSpalten, nSpaltenBreite, nZeilen;
    int nHoeheAnsicht;  // row height of the view
};

class NavLayout : public DocumentTest, public ::testing::WithParamInterface<LayoutFall> {};

TEST_P(NavLayout, ColumnsAndRowsFollowTheTree)
{
    const LayoutFall& c = GetParam();
    Baum b = Anlage(c.nSchorn, c.nRohr);
    CNavZeichnung z(nullptr, c.anlage);
    z.Layout(*b.root, -1);
    EXPECT_EQ(z.m_nSpalten, c.nSpalten);
    EXPECT_EQ(z.m_nSpaltenBreite, c.nSpaltenBreite);
    EXPECT_EQ(z.m_nZeilen, c.nZeilen);
    EXPECT_EQ(z.m_nZeilenHoehe, c.nHoeheAnsicht);
    EXPECT_EQ(z.m_nX, 20);
    EXPECT_EQ(z.m_nY, 980);
    // on paper the rows always share 990
    z.Layout(*b.root, 990);
    EXPECT_EQ(z.m_nZeilenHoehe, 990 / c.nZeilen);
}

namespace {
NavAnlage Mit(void (*f)(NavAnlage&))
{
    NavAnlage a;
    f(a);
    return a;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Tabelle, NavLayout,
    ::testing::Values(
        LayoutFall{"OneSectionOnePiece", 1, 1, {}, 1, 435, 1, 990},
        // secondary air below location 3 takes 40 off the width
        LayoutFall{"SecondaryAirInThePiece", 1, 1, Mit([](NavAnlage& a) { a.bNebenluft = true, a.nNebenluftOrt = 2; }), 1,
                   395, 1, 990},
        LayoutFall{"SecondaryAirAtTheChimney", 1, 1,
                   Mit([](NavAnlage& a) { a.bNebenluft = true, a.nNebenluftOrt = 3; }), 1, 435, 1, 990},
        LayoutFall{"HeatExchangerInTheChimney", 1, 1, Mit([](NavAnlage& a) { a.nWaermetauscher = 2; }), 1, 435, 1, 920},
        // no piece: 0 columns, the width of one, 710 in the view: 710 / 2 = 355
        LayoutFall{"NoPiece", 2, 0, {}, 0, 435, 2, 355},
        LayoutFall{"NoPieceHeatExchangerInTheChimney", 2, 0, Mit([](NavAnlage& a) { a.nWaermetauscher = 2; }), 0, 435,
                   2, 355},
        // three pieces with the breeches piece among them: 2 columns, 435 / 2 = 217
        LayoutFall{"BreechesAmongThreePieces", 1, 3, Mit([](NavAnlage& a) { a.nHosenstueck = 1; }), 2, 217, 1, 990},
        LayoutFall{"ThreePiecesBreechesInTheChimney", 1, 3, Mit([](NavAnlage& a) { a.nHosenstueck = 2; }), 3, 145, 1,
                   990},
        // the top piece is no row: 3 sections give 2 rows, 990 / 2
        LayoutFall{"TopPiece", 3, 1, Mit([](NavAnlage& a) { a.bAufsatz = true; }), 1, 435, 2, 495}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavZeichnung, NoChimneyRowDrawsNothing)
{
    Baum b;
    b.Add<Aufzeichner<CNavKopfNeu>>(nullptr);
    b.Add<Aufzeichner<CNavSchornNeu>>(1, nullptr);  // only the top piece
    b.Add<Aufzeichner<CNavWrzNeu>>(1, nullptr);
    NavAnlage a;
    a.bAufsatz = true;
    CNavZeichnung ansicht(nullptr, a), druck(nullptr, a);
    EXPECT_FALSE(ansicht.Ansicht(*b.root, 0, true));
    EXPECT_FALSE(druck.Druck(*b.root, 0));
    EXPECT_TRUE(ansicht.m_formen.empty());  // not even the watermark
    EXPECT_TRUE(druck.m_formen.empty());
    EXPECT_TRUE(m_protokoll.empty());
}

// ---- Drawing order and cursor ----

TEST_F(NavZeichnung, HeatGeneratorIsDrawnFirstAndTheHeadLast)
{
    Baum b;
    b.Add<Aufzeichner<CNavKopfNeu>>(nullptr);
    b.Add<Aufzeichner<CNavSchornNeu>>(2, nullptr);
    b.Add<Aufzeichner<CNavSchornNeu>>(1, nullptr);
    b.Add<CNavAbzweige>();
    b.Add<Aufzeichner<CNavAbgasABL>>(nullptr);  // the branch's child
    b.Add<Aufzeichner<CNavRohrNeu>>(1, nullptr);
    b.Add<Aufzeichner<CNavWrzNeu>>(1, nullptr);
    CNavZeichnung z(nullptr, NavAnlage{});
    ASSERT_TRUE(z.Ansicht(*b.root, 0, false));
    // each node starts where the one drawn before it left the cursor
    const std::vector<std::string> erwartet{
        "CNavWrzNeu 1@20,980 f00",      "CNavRohrNeu 1@120,990 f00",   "CNavAbgasABL 0@220,1000 f00",
        "CNavSchornNeu 1@320,1010 f00", "CNavSchornNeu 2@420,1020 f00", "CNavKopfNeu 0@520,1030 f00"};
    EXPECT_EQ(m_protokoll, erwartet);
    EXPECT_EQ(z.m_nTiefe, 0);
}

TEST_F(NavZeichnung, SecondFlueStarts120ToTheRightAtTheSavedHeight)
{
    Baum b;
    b.Add<Aufzeichner<CNavKopfNeu>>(nullptr);
    b.Add<Aufzeichner<CNavSchornNeu>>(1, nullptr);
    b.Add<Aufzeichner<CNavWrzNeu>>(1, nullptr);
    NavAnlage a;
    a.nHosenstueck = 2;
    CNavZeichnung z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*b.root, 0, false));
    // the first flue from the cursor the heat generator left (120, 990) with flag 1; the second
    // from (120 + 120, 990) with flag 2; then x is the first flue's (220) and y the second's (1000)
    const std::vector<std::string> erwartet{"CNavWrzNeu 1@20,980 f00", "CNavSchornNeu 1@120,990 f10",
                                            "CNavSchornNeu 1@240,990 f01", "CNavKopfNeu 0@220,1000 f00"};
    EXPECT_EQ(m_protokoll, erwartet);
    EXPECT_EQ(z.m_nXSave, 120);
    EXPECT_EQ(z.m_nYSave, 990);
}

TEST_F(NavZeichnung, LaneCursorsAdvanceByBoxWidthLessOne)
{
    Baum b = Anlage(1, 1, false);
    b.Add<KastenKnoten>(CNavZeichnung::WAAGR);
    b.Add<KastenKnoten>(CNavZeichnung::WAAGR);
    b.Add<KastenKnoten>(CNavZeichnung::DIVERSE);
    CNavZeichnung z(nullptr, NavAnlage{});
    ASSERT_TRUE(z.Druck(*b.root, 0));
    // (900 - 25) / 4 + 4 = 222 wide, 235 high; each box 221 right of the one before
    EXPECT_EQ(z.m_nKastenBreite, 222);
    EXPECT_EQ(z.m_nKastenHoehe, 235);
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::WAAGR], 23 + 2 * 221);
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::DIVERSE], 23 + 221);
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::NACHWEIS], 23);
    // the boxes come in drawing order: the last node (Diverse) first
    std::vector<NavRect> rahmen;
    for (const NavForm* f : Formen(z, NavForm::Rechteck))
        if (f->rect.bottom - f->rect.top == 235) rahmen.push_back(f->rect);
    const std::vector<NavRect> erwartet{
        {23, 545 - 235, 245, 545}, {23, 1015 - 235, 245, 1015}, {244, 1015 - 235, 466, 1015}};
    EXPECT_EQ(rahmen, erwartet);
    // the row on paper: each part in a cell of its own, side by side: name from x+5, "=" not
    // before x+85, the value ending at x+170, the unit from x+180 to the box's inner edge; the
    // first row's top 10 + one line (35) below the box's top
    const auto zelle = [&](const std::string& text, int nLinks) -> const NavForm* {
        for (const NavForm* f : Formen(z, NavForm::TextGeklippt))
            if (f->text == text && f->rect.left >= nLinks && f->rect.left < nLinks + 222 && f->rect.bottom == 1015 - 45)
                return f;
        return nullptr;
    };
    const NavForm* name = zelle("L", 23);
    const NavForm* gleich = zelle("=", 23);
    const NavForm* wert = zelle("1,5", 23);
    const NavForm* einheit = zelle("m", 23);
    ASSERT_TRUE(name && gleich && wert && einheit);
    EXPECT_EQ(name->rect.left, 23 + 5);
    EXPECT_LT(name->rect.right, gleich->rect.left);
    EXPECT_GE(gleich->rect.left, 23 + 85);
    EXPECT_LT(gleich->rect.right, wert->rect.left);
    EXPECT_EQ(wert->rect.right, 23 + 170);
    EXPECT_EQ(einheit->rect.left, 23 + 180);
    EXPECT_EQ(einheit->rect.right, 23 + 222 - 2);
    for (const NavForm* f : {name, gleich, wert, einheit}) EXPECT_EQ(f->rect.top, 1015 - 45 - 35) << f->text;

    // a second drawing starts the lanes afresh
    z.m_formen.clear();
    ASSERT_TRUE(z.Druck(*b.root, 0));
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::WAAGR], 23 + 2 * 221);
}

TEST_F(NavZeichnung, LanesAndTheirTitlesOnlyOnPaper)
{
    Baum b = Anlage(1, 1);
    CNavZeichnung druck(nullptr, NavAnlage{}), ansicht(nullptr, NavAnlage{});
    ASSERT_TRUE(druck.Druck(*b.root, 0));
    ASSERT_TRUE(ansicht.Ansicht(*b.root, 0, false));
    const auto band = Formen(druck, NavForm::Fuellung);
    ASSERT_FALSE(band.empty());
    EXPECT_EQ(band[0]->rect, (NavRect{0, 310, 25, 1250}));
    EXPECT_EQ(band[0]->pinsel.farbe, NavRgb(0, 0, 255));
    // "Nachweis" one character per line, white bold Courier, centred in 1250...1015
    std::string nachweis;
    for (const NavForm& f : druck.m_formen)
        if (f.art == NavForm::TextGeklippt && f.rect.left == 0 && f.rect.right == 25 && f.rect.top >= 1015) {
            nachweis += f.text;
            EXPECT_EQ(f.textfarbe, NavRgb(255, 255, 255));
            EXPECT_EQ(f.schrift.name, "Courier");
            EXPECT_EQ(f.ausrichtung, NavForm::Mitte);
        }
    EXPECT_EQ(nachweis, "Nachweis");
    for (const char* t : {"W", "S", "D"}) EXPECT_NE(TextForm(druck, t), nullptr) << t;
    EXPECT_TRUE(Formen(ansicht, NavForm::Fuellung).empty());
}

// ---- Info boxes ----

TEST_F(NavZeichnung, InfoBoxRowsStopAtTheirLimits)
{
    CNavZeichnung z(nullptr, NavAnlage{});
    z.m_bDrucken = 1;
    std::vector<NavZeile> zeilen;
    for (int i = 0; i < 9; ++i) zeilen.push_back({i, "n" + std::to_string(i), "1", "m"});
    zeilen[2] = {2, "", "", ""};  // empty rows are skipped and not counted

    CNavZeichnung::KastenArt sechs;
    sechs.nMaxZeilen = 6;
    z.DrawInfoBox(CNavZeichnung::SENKR, "Abschnitt 1", zeilen, sechs);
    EXPECT_NE(TextForm(z, "n6"), nullptr);
    EXPECT_EQ(TextForm(z, "n7"), nullptr);
    // six rows downward by one line each: n6 is the sixth, 5 lines below n0
    EXPECT_EQ(TextForm(z, "n0")->rect.bottom - TextForm(z, "n6")->rect.bottom, 5 * 35);

    z.m_formen.clear();
    CNavZeichnung::KastenArt bisId;
    bisId.nBisId = 4;
    bisId.bOhneId0 = true;
    z.DrawInfoBox(CNavZeichnung::DIVERSE, "Rauchsauger", zeilen, bisId);
    EXPECT_EQ(TextForm(z, "n0"), nullptr);
    EXPECT_NE(TextForm(z, "n4"), nullptr);
    EXPECT_EQ(TextForm(z, "n5"), nullptr);

    // a title row too wide for the box is split after its first "/"
    z.m_formen.clear();
    CNavZeichnung::KastenArt titel;
    titel.bTitelZeilen = true;
    titel.bNurNameQuer = true;
    z.m_fnTextBreite = [](const std::string& s, const NavSchrift&) { return static_cast<int>(s.size()) * 10; };
    z.DrawInfoBox(CNavZeichnung::WAAGR, "Abschnitt 2",
                  {{0, "", "Edelstahl einwandig/Schamotte 30 mm", ""}, {1, "nur Name", "", ""}}, titel);
    const NavForm* a = TextForm(z, "Edelstahl einwandig/");
    const NavForm* b = TextForm(z, "Schamotte 30 mm");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->rect.bottom - b->rect.bottom, 35);
    EXPECT_EQ(a->rect.right - a->rect.left, 217);  // across the box
    const NavForm* quer = TextForm(z, "nur Name");
    ASSERT_NE(quer, nullptr);
    EXPECT_EQ(quer->rect.left, z.m_anLeiste[CNavZeichnung::WAAGR] - 221 + 1);
    EXPECT_EQ(TextForm(z, "="), nullptr);
}

// On paper texts keep to their cells: measured 10 units a character at the height of 27 (scaled
// with the height), a line 30 units at that height.
TEST_F(NavZeichnung, PaperTextsShrinkToTheirCellsAndAreCutBelowHalfTheirSize)
{
    CNavZeichnung z(nullptr, NavAnlage{});
    z.m_bDrucken = 1;
    z.m_bEinpassen = true;
    z.m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
    z.m_fnTextBreite = [](const std::string& s, const NavSchrift& f) { return static_cast<int>(s.size()) * 10 * f.hoehe / 27; };
    z.m_fnZeilenHoehe = [](const NavSchrift& f) { return 30 * f.hoehe / 27; };
    // Fits: untouched. 12 characters in 100: 120 at 27, so 22 (108 > 100 at 23; 22 gives 97).
    z.TextGeklippt(0, 0, 200, 35, "passt genau");
    z.TextGeklippt(0, 0, 100, 35, "zwoelf Zeich");
    // Needs less than half its size: cut at 14 (half of 27, rounded), with "…".
    z.TextGeklippt(0, 0, 100, 35, "viel zu langer Text fuer die Zelle");
    // A line too high for its cell shrinks too; a line break prints as a blank.
    z.TextGeklippt(0, 0, 200, 15, "ab");
    z.TextGeklippt(0, 0, 200, 35, "a\nb");
    // A text at a point keeps to its length.
    z.TextBegrenzt(0, 0, "zehn Zeich", 50);
    ASSERT_EQ(z.m_formen.size(), 6u);
    EXPECT_EQ(z.m_formen[0].schrift.hoehe, 27);
    EXPECT_EQ(z.m_formen[1].schrift.hoehe, 22);
    EXPECT_EQ(z.m_formen[1].text, "zwoelf Zeich");
    EXPECT_EQ(z.m_formen[2].schrift.hoehe, 14);
    const std::string& kurz = z.m_formen[2].text;
    EXPECT_TRUE(kurz.ends_with("\xE2\x80\xA6")) << kurz;
    EXPECT_LE(z.TextBreite(kurz, z.m_formen[2].schrift), 100);
    EXPECT_EQ(z.m_formen[3].schrift.hoehe, 14);  // 30 * 14 / 27 = 15
    EXPECT_EQ(z.m_formen[4].text, "a b");
    EXPECT_EQ(z.m_formen[5].schrift.hoehe, 14);  // 10 * 10 * 14 / 27 = 51 > 50: cut
    EXPECT_TRUE(z.m_formen[5].text.ends_with("\xE2\x80\xA6")) << z.m_formen[5].text;
    EXPECT_LE(z.TextBreite(z.m_formen[5].text, z.m_formen[5].schrift), 50);
}

// ---- Result boxes of the head ----

TEST_F(NavZeichnung, ResultRowsOpenTitledBoxesAndStripeByTheirSign)
{
    CNavZeichnung z(nullptr, NavAnlage{});
    z.m_bDrucken = 1;
    z.m_bFarbe = 1;
    z.DrawErgebnisKaesten({{0, "Pz - Pze", "1,5", "Pa"},
                           {3, "Tiob - Tg", "12,3", "°C"},
                           {5, "", "", ""},
                           {20, "Pz - Pze@Volllast/Einstellwert/NLV", "-1,5", "Pa"},
                           {99, "nie", "1", ""},
                           {100, "nie", "1", ""}});
    // two boxes: the first titled "Volllast/Einstellwert", the second with the text after "@"
    EXPECT_NE(TextForm(z, "Volllast/Einstellwert"), nullptr);
    const NavForm* titel2 = TextForm(z, "Volllast/Einstellwert/NLV");
    ASSERT_NE(titel2, nullptr);
    EXPECT_EQ(titel2->rect.left, 23 + 221);
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::NACHWEIS], 23 + 2 * 221);
    EXPECT_EQ(TextForm(z, "nie"), nullptr);  // 99 ends the rows

    // the row of id 20 restarts at 1240 - 35 in the second box, named without its title
    const auto namen = Formen(z, NavForm::TextGeklippt);
    int nPzPze = 0;
    for (const NavForm* f : namen)
        if (f->text == "Pz - Pze") {
            ++nPzPze;
            EXPECT_EQ(f->rect.bottom, 1240 - 35);
        }
    EXPECT_EQ(nPzPze, 2);

    // stripes x+4 ... x+220: green under "1,5" and "12,3" with black text; the secondary-air
    // device's state (group 2) is shown, not judged: no stripe under its "-1,5"
    const auto streifen = Formen(z, NavForm::Fuellung);
    ASSERT_EQ(streifen.size(), 2u);
    EXPECT_EQ(streifen[0]->pinsel.farbe, NavRgb(0, 255, 0));
    EXPECT_EQ(streifen[0]->rect, (NavRect{27, 1240 - 70, 243, 1240 - 35}));
    EXPECT_EQ(streifen[1]->pinsel.farbe, NavRgb(0, 255, 0));
    EXPECT_EQ(TextForm(z, "1,5")->textfarbe, NavRgb(0, 0, 0));
    EXPECT_EQ(TextForm(z, "-1,5")->textfarbe, TextForm(z, "1,5")->textfarbe);

    // a failing row of part load (group 1): red under "-1,5" with white text
    CNavZeichnung teil(nullptr, NavAnlage{});
    teil.m_bDrucken = 1;
    teil.m_bFarbe = 1;
    teil.DrawErgebnisKaesten({{0, "Pz - Pze", "1,5", "Pa"}, {10, "Pz - Pze@Teillast", "-1,5", "Pa"}});
    const auto rot = Formen(teil, NavForm::Fuellung);
    ASSERT_EQ(rot.size(), 2u);
    EXPECT_EQ(rot[1]->pinsel.farbe, NavRgb(255, 0, 0));
    EXPECT_EQ(rot[1]->rect.left, 23 + 221 + 4);
    EXPECT_EQ(TextForm(teil, "-1,5")->textfarbe, NavRgb(255, 255, 255));

    // without "Farbe": no stripes
    CNavZeichnung mono(nullptr, NavAnlage{});
    mono.m_bDrucken = 1;
    mono.DrawErgebnisKaesten({{0, "Pz - Pze", "-1,5", "Pa"}});
    EXPECT_TRUE(Formen(mono, NavForm::Fuellung).empty());
}

TEST_F(NavZeichnung, FirstResultBoxIsTitledDin18160WhenTheFanIsProved)
{
    NavAnlage a;
    a.bSaugerAktiv = true;
    a.bDin18160 = true;
    CNavZeichnung z(nullptr, a);
    z.DrawErgebnisKaesten({});
    EXPECT_NE(TextForm(z, "DIN18160-1 (S.47,A.11.2)"), nullptr);
}

// ---- Building outline ----

struct GebaeudeFall {
    const char* name;
    bool bUeberdruck;
    int nLage;
    bool bImFreien;
    int nArtSchorn1;
    int p, q;
    int nKlammer;  // length of the third bracket; 0 none
};

class NavGebaeude : public DocumentTest, public ::testing::WithParamInterface<GebaeudeFall> {};

TEST_P(NavGebaeude, WallMovesWithThePositionOfTheChimney)
{
    const GebaeudeFall& c = GetParam();
    NavAnlage a;
    a.bUeberdruck = c.bUeberdruck;
    a.nLage = c.nLage;
    a.bImFreien = c.bImFreien;
    a.nArtSchorn1 = c.nArtSchorn1;
    Baum b = Anlage(1, 1, false);
    CNavZeichnung z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*b.root, 0, false));
    const auto polygone = Formen(z, NavForm::Polygon);
    // wall, floor slab, two storey slabs, roof; each filled, then hatched
    ASSERT_EQ(polygone.size(), 10u);
    const std::vector<NavPunkt> wand{{c.p, 10}, {c.p, 850}, {c.p - 10, 850}, {c.p - 10, 10}};
    EXPECT_EQ(polygone[0]->punkte, wand);
    EXPECT_EQ(polygone[0]->pinsel.farbe, NavRgb(128, 128, 0));
    EXPECT_EQ(polygone[1]->pinsel.art, NavPinsel::Kreuzschraffur);
    EXPECT_EQ(polygone[0]->stift, (NavStift{0, 10}));
    EXPECT_EQ(polygone[4]->punkte.front(), (NavPunkt{c.p - c.q, 750}));
    const std::vector<NavPunkt> dach{{c.p + 50, 830}, {c.p - 330, 1000}, {c.p - 340, 980}, {c.p + 40, 810}};
    EXPECT_EQ(polygone[8]->punkte, dach);
    EXPECT_EQ(polygone[8]->pinsel.farbe, NavRgb(128, 0, 0));
    const auto linien = Formen(z, NavForm::Linie);
    if (c.nKlammer == 0) {
        EXPECT_TRUE(linien.empty());
    } else {
        ASSERT_EQ(linien.size(), 3u);
        EXPECT_EQ(linien[0]->punkte[1], (NavPunkt{c.p + 83, 300}));
        EXPECT_EQ(linien[2]->punkte[1], (NavPunkt{c.p + c.nKlammer, 700}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, NavGebaeude,
    ::testing::Values(GebaeudeFall{"InTheBuilding", false, 0, false, 0, 1200, 550, 0},
                      GebaeudeFall{"AtTheBuilding", false, 1, false, 0, 910, 250, 0},
                      GebaeudeFall{"FreeStanding", false, 2, false, 0, 900, 240, 0},
                      GebaeudeFall{"MostlyInTheOpen", false, 0, true, 0, 910, 250, 0},
                      GebaeudeFall{"PressureInTheBuilding", true, 0, false, 1, 1200, 550, 0},
                      GebaeudeFall{"PressureAtTheBuildingMultiWall", true, 1, false, 1, 910, 250, 83},
                      GebaeudeFall{"PressureFreeStandingSingleWall", true, 2, false, 0, 900, 240, 83},
                      GebaeudeFall{"PressureInTheOpenSingleWall", true, 0, true, 0, 900, 240, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavZeichnung, BuildingOnPaperFollowsGebauedeAndFarbe)
{
    Baum b = Anlage(1, 0, false);  // no columns: no storey slabs
    NavAnlage a;
    a.bUeberdruck = true;
    a.nLage = 1;
    a.bZetaTypen = true;  // the third bracket keeps its full 90
    CNavZeichnung druck(nullptr, a);
    ASSERT_TRUE(druck.Druck(*b.root, 0));
    auto polygone = Formen(druck, NavForm::Polygon);
    ASSERT_EQ(polygone.size(), 6u);
    EXPECT_EQ(polygone[0]->pinsel.farbe, NavRgb(255, 255, 255));  // mono paper: white fills
    EXPECT_EQ(Formen(druck, NavForm::Linie)[2]->punkte[1], (NavPunkt{900 + 90, 700}));

    Ini("LuL", "Farbe", "1");
    Baum farbig = Anlage(1, 0, false);
    CNavZeichnung druckFarbig(nullptr, a);
    ASSERT_TRUE(druckFarbig.Druck(*farbig.root, 0));
    EXPECT_EQ(Formen(druckFarbig, NavForm::Polygon)[0]->pinsel.farbe, NavRgb(128, 128, 0));

    // "Gebauede" 0 drops the building on paper, not on screen
    Ini("LuL", "Gebauede", "0");
    CNavZeichnung ohne(nullptr, a), ansicht(nullptr, a);
    ASSERT_TRUE(ohne.Druck(*b.root, 0));
    ASSERT_TRUE(ansicht.Ansicht(*b.root, 0, false));
    EXPECT_TRUE(Formen(ohne, NavForm::Polygon).empty());
    EXPECT_EQ(Formen(ansicht, NavForm::Polygon).size(), 6u);
}

TEST_F(NavZeichnung, NoStoreySlabsForArrangementDigit200)
{
    Baum b = Anlage(1, 1, false);
    NavAnlage a;
    a.nAnordnungCode = 0x10000200;
    CNavZeichnung z(nullptr, a);
    ASSERT_TRUE(z.Ansicht(*b.root, 0, false));
    EXPECT_EQ(Formen(z, NavForm::Polygon).size(), 6u);
}

// ---- Watermark, selection, merged hit rectangles ----

TEST_F(NavZeichnung, WatermarkOnlyInThePanel)
{
    Baum b = Anlage(1, 1);
    CNavZeichnung ansicht(nullptr, NavAnlage{}), panel(nullptr, NavAnlage{});
    ASSERT_TRUE(ansicht.Ansicht(*b.root, 0, false));
    ASSERT_TRUE(panel.Ansicht(*b.root, 0, true));
    EXPECT_EQ(TextForm(ansicht, "Navigator"), nullptr);
    const NavForm* w = TextForm(panel, "Navigator");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->punkte[0], (NavPunkt{0, 1250}));
    EXPECT_EQ(w->schrift, (NavSchrift{"Arial", 200, 50, 400, false}));

    // "RUS" exactly switches the character set; "rus" does not
    Ini("Global", "SprachKZ", "rus");
    CNavZeichnung klein(nullptr, NavAnlage{});
    klein.Ansicht(*b.root, 0, true);
    EXPECT_FALSE(TextForm(klein, "Navigator")->schrift.bKyrillisch);
    Ini("Global", "SprachKZ", "RUS");
    CNavZeichnung rus(nullptr, NavAnlage{});
    rus.Ansicht(*b.root, 0, true);
    EXPECT_TRUE(TextForm(rus, "Navigator")->schrift.bKyrillisch);
}

TEST_F(NavZeichnung, MarkedNodeIsInvertedOnceOnScreenOnly)
{
    Baum b;
    b.Add<Aufzeichner<CNavKopfNeu>>(nullptr);
    auto* s = b.Add<Aufzeichner<CNavSchornNeu>>(1, nullptr);
    b.Add<Aufzeichner<CNavWrzNeu>>(1, nullptr);
    s->m_nMarke = 1;
    NavAnlage a;
    a.nHosenstueck = 2;  // drawn twice, inverted once
    CNavZeichnung ansicht(nullptr, a), druck(nullptr, a);
    ASSERT_TRUE(ansicht.Ansicht(*b.root, 0, false));
    const auto inv = Formen(ansicht, NavForm::Invertieren);
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0]->rect, s->m_rect);
    ASSERT_TRUE(druck.Druck(*b.root, 0));
    EXPECT_TRUE(Formen(druck, NavForm::Invertieren).empty());
}

TEST_F(NavZeichnung, PieceBeforeTheFirstCollectorSharesItsHitRectangle)
{
    Baum b;
    b.Add<CNavKopfNeu>(nullptr);
    auto* w1 = b.Add<CNavWrzNeu>(1, nullptr);
    auto* s1 = b.Add<CNavRohrNeu>(NK_SAMMLER, 1, nullptr);
    auto* s2 = b.Add<CNavRohrNeu>(NK_SAMMLER, 2, nullptr);
    w1->m_rect = {0, 0, 10, 10};
    s1->m_rect = {20, 5, 30, 40};
    s2->m_rect = {50, 50, 60, 60};
    b.root->MergeVerbRects();
    EXPECT_EQ(w1->m_rect, (NavRect{0, 0, 30, 40}));
    EXPECT_EQ(s1->m_rect, (NavRect{0, 0, 30, 40}));
    EXPECT_EQ(s2->m_rect, (NavRect{50, 50, 60, 60}));
    // an undrawn partner adds nothing
    w1->m_rect = {};
    s1->m_rect = {20, 5, 30, 40};
    b.root->MergeVerbRects();
    EXPECT_EQ(w1->m_rect, (NavRect{20, 5, 30, 40}));
}

// ---- Mappings and hit order ----

TEST(NavAbbildung, ViewCornersMapOntoThePictureWithYUp)
{
    // 500 x 400 client: x · 1250 / 500, y = (400 - py) · 1250 / 400
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {0, 0}), (NavPunkt{0, 1250}));
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {500, 0}), (NavPunkt{1250, 1250}));
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {0, 400}), (NavPunkt{0, 0}));
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {500, 400}), (NavPunkt{1250, 0}));
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {250, 100}), (NavPunkt{625, 938}));  // 937.5 rounds up
    EXPECT_EQ(CNavigate::ViewToLogical(0, 0, {10, 10}), (NavPunkt{0, 0}));          // no client
}

TEST(NavAbbildung, MultipleOccupancyPictureSpans250PerFloorAboveFive)
{
    // y points down; 6 floors: 6 · 250 = 1500
    EXPECT_EQ(CNavigate::ViewToLogicalMF(500, 400, 6, {500, 400}), (NavPunkt{1500, 1500}));
    EXPECT_EQ(CNavigate::ViewToLogicalMF(500, 400, 6, {100, 100}), (NavPunkt{300, 375}));
    EXPECT_EQ(CNavigate::ViewToLogicalMF(500, 400, 5, {500, 400}), (NavPunkt{1250, 1250}));
    std::vector<CWShort> zeilen(7);
    CNavKopf kopf(nullptr);
    kopf.m_pBelegung = &zeilen;
    EXPECT_EQ(kopf.ViewToLogicalMF(500, 400, {500, 0}), (NavPunkt{1750, 0}));
}

TEST(NavAbbildung, HitTestTriesLaterSiblingsBeforeChildren)
{
    Baum b;
    b.Add<CNavKopfNeu>(nullptr);
    auto* a1 = b.Add<CNavAbzweige>();
    auto* kind1 = b.Add<CNavAbgasABL>(nullptr);  // child of the first branch
    b.Add<CNavNebNeu>(nullptr);                  // closes it
    auto* a2 = b.Add<CNavAbzweige>();
    auto* kind2 = b.Add<CNavWrzNeu>(1, nullptr);  // child of the second branch
    auto* spaeter = b.Add<CNavSchornNeu>(1, nullptr);
    ASSERT_EQ(a1->m_pKind.get(), kind1);
    ASSERT_EQ(a2->m_pKind.get(), kind2);
    ASSERT_EQ(a2->m_pNext.get(), spaeter);

    kind1->m_rect = {0, 0, 100, 100};
    kind2->m_rect = {0, 0, 100, 100};
    spaeter->m_rect = {50, 50, 150, 150};
    EXPECT_EQ(b.root->HitTest(60, 60), spaeter);  // the later sibling before any child
    EXPECT_EQ(b.root->HitTest(10, 10), kind2);    // the later sibling's child before the earlier one's
    kind2->m_rect = {};
    EXPECT_EQ(b.root->HitTest(10, 10), kind1);
    EXPECT_EQ(b.root->HitTest(500, 500), nullptr);
}

// ---- From a document ----

TEST_F(NavZeichnung, DocumentFactsAndHeadRowsComeFromTheDocument)
{
    CBrantelDoc doc;
    doc.Aufbau.AnzWrz.m_sW = 0;
    doc.Aufbau.AbsVerb.m_sW = 2;
    doc.Aufbau.AbsSchorn.m_sW = 1;
    doc.Aufbau.Hosenstueck.m_sW = 1;
    doc.Aufbau.Aufsatz.m_sW = 1;
    doc.Aufbau.Lage.m_sW = 1;
    doc.CreateAufbau();
    ASSERT_TRUE(doc.Navigator);
    // the sections in the open: 100 % of the lower one (valid), the top piece does not count
    doc.SchornListe[0]->m_nStatus = CISCBase::STATUS_GUELTIG;
    doc.SchornListe[0]->m_cwdAnteilFrei.m_dW = 80.0;
    const NavAnlage a = NavAnlage::Aus(doc);
    EXPECT_EQ(a.nHosenstueck, 1);
    EXPECT_TRUE(a.bAufsatz);
    EXPECT_EQ(a.nLage, 1);
    EXPECT_TRUE(a.bImFreien);  // 80 / 100 = 0.8
    EXPECT_FALSE(a.bSaugerAktiv);
    doc.SchornListe[0]->m_cwdAnteilFrei.m_dW = 70.0;
    EXPECT_FALSE(NavAnlage::Aus(doc).bImFreien);
    doc.SchornListe[0]->m_cwdAnteilFrei.m_dW = 74.9;  // 0.749 rounds to 0.7
    EXPECT_FALSE(NavAnlage::Aus(doc).bImFreien);

    CNavZeichnung z(&doc, a);
    ASSERT_TRUE(z.Druck(*doc.Navigator, 0));
    EXPECT_EQ(z.m_nSpalten, 2);  // three pieces with the breeches piece among them
    EXPECT_EQ(z.m_nZeilen, 2);   // three sections, the top piece no row
    // not calculated: the head lists no rows
    EXPECT_TRUE(z.KopfZeilen(false).empty());
    EXPECT_TRUE(z.KopfZeilen(true).empty());
}

TEST_F(NavZeichnung, HeadRowsOfACalculatedRecordFillTheResultBox)
{
    CBrantelDoc doc;
    doc.Aufbau.AnzWrz.m_sW = 0;
    doc.Aufbau.AbsVerb.m_sW = 0;
    doc.Aufbau.AbsSchorn.m_sW = 0;
    doc.CreateAufbau();
    ASSERT_TRUE(doc.Navigator);
    auto e = std::make_unique<CErgebnis>();
    e->LastfallCode = 1;
    e->Pz = 20.0;
    e->Pze = 12.5;
    e->Tiob = 70.0;
    e->Tg = 72.5;
    e->Tob = 120.0;
    doc.SKopf.aErgebnisse.push_back(std::move(e));
    doc.SKopf.m_nStatus = 1;
    doc.ErgebnisGueltig = 1;
    brn::ProgramState().m_decimal = ",";

    CNavZeichnung z(&doc, NavAnlage::Aus(doc));
    z.m_bDrucken = 1;
    z.m_bFarbe = 1;
    const auto zeilen = z.KopfZeilen(false);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0].nId, 0);
    EXPECT_EQ(zeilen[0].wert, "7,50");  // 20 - 12.5
    z.DrawErgebnisKaesten(zeilen);
    // Tiob - Tg = 70 - 72.5: the row is red
    const NavForm* tiob = TextForm(z, "-2,50");
    ASSERT_NE(tiob, nullptr);
    EXPECT_EQ(tiob->textfarbe, NavRgb(255, 255, 255));
    EXPECT_EQ(z.m_anLeiste[CNavZeichnung::NACHWEIS], 23 + 221);  // one load case: one box

    // the value block of the "Ergebnis" box starts at row 100
    const auto werte = z.KopfZeilen(true);
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte[0].nId, 100);
    EXPECT_EQ(werte[0].name, "Tiob");
}

namespace {

// A listing of three rows that records what the drawing passed.
class Liste : public CISCBase {
public:
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return ""; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
    bool GetListZeile(int* pnKontext, std::string& n, std::string& w, std::string& e, int nFall, int nFlag) override
    {
        if (*pnKontext == 0) m_nZeile = -1;
        *pnKontext = 1;
        m_nFall = nFall;
        m_nFlag = nFlag;
        if (++m_nZeile > 2) return false;
        n = "z" + std::to_string(m_nZeile);
        w = m_nZeile == 1 ? "" : "1";
        e.clear();
        return true;
    }
    int m_nZeile = -1, m_nFall = -1, m_nFlag = -1;
};

}  // namespace

TEST_F(NavZeichnung, ElementRowsAreNumberedByTheirCallAndGetTheSelection)
{
    Liste liste;
    CNavZeichnung z(nullptr, NavAnlage{});
    z.m_nAuswahl = (2 << 16) | 1;
    z.m_bErgebnis = 1;
    const auto zeilen = z.Zeilen(&liste);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[2].nId, 2);
    EXPECT_EQ(zeilen[2].name, "z2");
    EXPECT_EQ(liste.m_nFall, (2 << 16) | 1);
    EXPECT_EQ(liste.m_nFlag, 1);
    EXPECT_TRUE(z.Zeilen(nullptr).empty());

    // the view keeps its selection code on the root for the value pop-up
    Baum b = Anlage(1, 1);
    CNavZeichnung ansicht(nullptr, NavAnlage{});
    ASSERT_TRUE(ansicht.Ansicht(*b.root, 0x20003, false));
    EXPECT_EQ(b.root->m_nLetzteAuswahl, 0x20003);
}

// ---- Node symbols ----

namespace {

// A drawing with the layout values set by hand, the cursor at (x, y).
CNavZeichnung Zeichnung(const NavAnlage& a, int nSpalten, int x = 20, int y = 980)
{
    CNavZeichnung z(nullptr, a);
    z.m_nSpalten = nSpalten;
    z.m_nSpaltenBreite = 435 / std::max(nSpalten, 1);
    z.m_nZeilen = 2;
    z.m_nZeilenHoehe = 495;
    z.m_nX = x;
    z.m_nY = y;
    return z;
}

}  // namespace

struct WrzFall {
    const char* name;
    int nFeuerstaette;
    bool bGasOhneGeblaese;
    int nSpalten;
    NavRect rect;
    NavPunkt cursor;
};

class NavWrzSymbol : public DocumentTest, public ::testing::WithParamInterface<WrzFall> {};

TEST_P(NavWrzSymbol, StandsAtItsPlaceAndHandsOnItsOutlet)
{
    const WrzFall& c = GetParam();
    NavAnlage a;
    a.nFeuerstaette = c.nFeuerstaette;
    a.bGasOhneGeblaese = c.bGasOhneGeblaese;
    CNavZeichnung z = Zeichnung(a, c.nSpalten, 0, 0);
    CNavWrzNeu wrz(1, nullptr);
    wrz.DrawNode(z);
    EXPECT_EQ(wrz.m_rect, c.rect);
    EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), c.cursor);
    EXPECT_FALSE(z.m_formen.empty() && c.nFeuerstaette != 2);
}

// The layout kind goes first, then the open fireplace, then the gas appliance; else a boiler.
INSTANTIATE_TEST_SUITE_P(
    Arten, NavWrzSymbol,
    ::testing::Values(WrzFall{"KesselOhneVerbindung", 0, false, 0, {975, 60, 1125, 280}, {1045, 280}},
                      WrzFall{"KesselMitVerbindung", 0, false, 2, {240, 60, 390, 280}, {410, 160}},
                      WrzFall{"Gasgeraet", 0, true, 0, {935, 10, 1125, 300}, {1110, 250}},
                      WrzFall{"GasgeraetMitVerbindung", 0, true, 1, {200, 10, 390, 300}, {425, 250}},
                      WrzFall{"OffenerKamin", 1, true, 0, {1010, 20, 1160, 280}, {1110, 260}},
                      WrzFall{"AbluftVorGas", 2, true, 3, {240, 20, 390, 280}, {410, 260}},
                      WrzFall{"AbluftOhneVerbindung", 2, false, 0, {940, 20, 1090, 280}, {1040, 260}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavZeichnung, ConnectingPieceFollowsTheAngleOfTheFirstSection)
{
    // cw = 435 / 2 = 217. Below 45° the piece lies flat (90°); 60° is drawn at 80°; above 80° as
    // given: 217 * sin 85° = 216.17 -> 216, 217 * cos 85° = 18.91 -> 18.
    struct Fall {
        double dWinkel;
        int dx, dy;
    };
    for (const Fall& f : {Fall{30.0, 217, 0}, Fall{60.0, 213, 37}, Fall{85.0, 216, 18}}) {
        SCOPED_TRACE(f.dWinkel);
        NavAnlage a;
        a.dSchornWinkel = f.dWinkel;
        CNavZeichnung z = Zeichnung(a, 2, 400, 260);
        CNavRohrNeu rohr(1, nullptr);
        rohr.DrawNode(z);
        EXPECT_EQ(rohr.m_rect, (NavRect{400, 210, 400 + f.dx, 260 + f.dy}));
        EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), (NavPunkt{400 + f.dx, 260 + f.dy}));
    }
}

TEST_F(NavZeichnung, LastConnectingPieceIs100Longer)
{
    CNavZeichnung z = Zeichnung(NavAnlage{}, 2, 400, 260);
    CNavRohrNeu erstes(1, nullptr), letztes(2, nullptr);
    erstes.DrawNode(z);
    EXPECT_EQ(z.m_nX, 400 + 217);
    letztes.DrawNode(z);
    EXPECT_EQ(z.m_nX, 400 + 2 * 217 + 100);
    // The hit rectangle stays the plain length.
    EXPECT_EQ(letztes.m_rect.right - letztes.m_rect.left, 217);
}

TEST_F(NavZeichnung, BreechesPieceSplitsThePiecesAndPiece3DrawsNothing)
{
    NavAnlage a;
    a.nHosenstueck = 1;
    CNavZeichnung z = Zeichnung(a, 2, 400, 260);
    CNavRohrNeu eins(1, nullptr), zwei(2, nullptr), drei(3, nullptr);
    eins.DrawNode(z);
    EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), (NavPunkt{617, 260}));
    const std::size_t n = z.m_formen.size();
    drei.DrawNode(z);
    EXPECT_EQ(z.m_formen.size(), n);
    EXPECT_EQ(drei.m_rect, NavRect{});
    EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), (NavPunkt{617, 260}));
    zwei.DrawNode(z);
    // Two branches; the cursor ends above the upper one, past the extra length of the last piece.
    EXPECT_EQ(Formen(z, NavForm::Polygon).size(), 3u);
    EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), (NavPunkt{617 + 217 + 100, 306}));
}

TEST_F(NavZeichnung, TopPieceIsLowerWithTheFan)
{
    for (bool bSauger : {false, true}) {
        SCOPED_TRACE(bSauger);
        NavAnlage a;
        a.bAufsatz = true;
        a.bSaugerAktiv = bSauger;
        CNavZeichnung z = Zeichnung(a, 1, 400, 900);
        CNavSchornNeu aufsatz(3, nullptr);  // two rows: number 3 is the top piece
        aufsatz.DrawNode(z);
        const int h = bSauger ? 90 : 180;
        EXPECT_EQ(aufsatz.m_rect, (NavRect{400, 900, 450, 900 + h}));
        EXPECT_EQ(z.m_nY, 900 + h);
    }
}

TEST_F(NavZeichnung, SectionHitsItsWallBandCappedBelowTheHead)
{
    CNavZeichnung z = Zeichnung(NavAnlage{}, 2, 500, 700);
    CNavSchornNeu zwei(2, nullptr);
    zwei.DrawNode(z);
    EXPECT_EQ(zwei.m_rect, (NavRect{469, 700, 581, 1040}));
    EXPECT_EQ(z.m_nY, 700 + 495);

    // The foot of a system with connecting pieces stands on its floor at 15 and ends at rh + 50.
    CNavZeichnung f = Zeichnung(NavAnlage{}, 2, 500, 260);
    CNavSchornNeu eins(1, nullptr);
    eins.DrawNode(f);
    EXPECT_EQ(f.m_nY, 495 + 50);
}

TEST_F(NavZeichnung, HeadHitsTheFanWhileItIsActive)
{
    for (bool bSauger : {false, true}) {
        SCOPED_TRACE(bSauger);
        NavAnlage a;
        a.bSaugerAktiv = bSauger;
        CNavZeichnung z = Zeichnung(a, 2, 500, 1000);
        CNavKopfNeu kopf(nullptr);
        kopf.DrawNode(z);
        if (bSauger) {
            EXPECT_EQ(kopf.m_rect, (NavRect{500, 1000, 550, 1100}));
            ASSERT_EQ(Formen(z, NavForm::Bild).size(), 1u);
            EXPECT_EQ(Formen(z, NavForm::Bild)[0]->text, "IDB_SAUGER");
        } else {
            EXPECT_EQ(kopf.m_rect, (NavRect{581, 710, 589, 1040}));
            EXPECT_TRUE(Formen(z, NavForm::Bild).empty());
        }
    }
}

TEST_F(NavZeichnung, ExhaustAirOpeningHitsAboveTheFloor)
{
    struct Fall {
        int y, unten;
    };
    for (const Fall& f : {Fall{150, 40}, Fall{170, 40}, Fall{400, 230}}) {
        SCOPED_TRACE(f.y);
        CNavZeichnung z = Zeichnung(NavAnlage{}, 1, 500, f.y);
        CNavAbgasABL abl(nullptr);
        abl.DrawNode(z);
        EXPECT_EQ(abl.m_rect, (NavRect{469, f.unten, 501, f.unten + 50}));
        EXPECT_EQ((NavPunkt{z.m_nX, z.m_nY}), (NavPunkt{500, f.y}));
    }
}

TEST_F(NavZeichnung, SymbolsTurnWhiteAndHatchedInMonoPrint)
{
    NavAnlage a;
    a.nWaermetauscher = 1;
    CNavZeichnung z = Zeichnung(a, 2, 400, 260);
    z.m_bDrucken = 1;
    z.m_bFarbe = 0;
    CNavWTauscher wt(nullptr);
    wt.DrawNode(z);
    EXPECT_EQ(wt.m_rect, (NavRect{400, 160, 480, 310}));
    EXPECT_EQ(z.m_nX, 480);
    bool bSenkrecht = false, bWaagerecht = false, bFarbe = false;
    for (const NavForm* f : Formen(z, NavForm::Polygon)) {
        bSenkrecht |= f->pinsel.art == NavPinsel::Senkrecht;
        bWaagerecht |= f->pinsel.art == NavPinsel::Waagerecht;
        bFarbe |= f->pinsel.art == NavPinsel::Voll && f->pinsel.farbe != NavRgb(255, 255, 255);
    }
    EXPECT_TRUE(bSenkrecht && bWaagerecht);
    EXPECT_FALSE(bFarbe);
}

TEST_F(NavZeichnung, AngleLabelOnPaperIsGamma)
{
    NavAnlage a;
    a.dSchornWinkel = 0.0;
    CNavZeichnung z = Zeichnung(a, 2, 500, 260);
    z.m_bDrucken = 1;
    CNavSchornNeu eins(1, nullptr);
    eins.DrawNode(z);
    const NavForm* f = TextForm(z, "\xCE\xB3=90\xC2\xB0");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->punkte[0], (NavPunkt{500 - 16 - 70, 260 - 70}));
    EXPECT_EQ(f->schrift.name, "Arial");
}

TEST_F(NavZeichnung, OlderNodeClassesDrawTheNewerSymbols)
{
    // Older files build the tree from the older classes: the same symbols, hit rectangles and
    // cursor; their result panel draws nothing.
    auto zeichne = [](CNavigate& n) {
        CNavZeichnung z = Zeichnung(NavAnlage{}, 2, 400, 260);
        n.DrawNode(z);
        n.DrawErgebnis(z);
        return std::make_tuple(n.m_rect, z.m_nX, z.m_nY, z.m_formen.size());
    };
    CNavRohr alt(1, nullptr);
    CNavRohrNeu neu(1, nullptr);
    EXPECT_EQ(zeichne(alt), zeichne(neu));
    CNavWrz altWrz(1, nullptr);
    CNavWrzNeu neuWrz(1, nullptr);
    EXPECT_EQ(zeichne(altWrz), zeichne(neuWrz));
    CNavSchorn altSchorn(1, nullptr);
    CNavSchornNeu neuSchorn(1, nullptr);
    EXPECT_EQ(zeichne(altSchorn), zeichne(neuSchorn));
    CNavKopf altKopf(nullptr);
    CNavKopfNeu neuKopf(nullptr);
    EXPECT_EQ(zeichne(altKopf), zeichne(neuKopf));
}

// Inside the building the roof section's proposal in the open (the whole section, the safe side of
// the calculation) does not draw the chimney outside the wall; the same share typed does.
TEST_F(NavZeichnung, TheRoofSectionsProposalKeepsAChimneyInsideTheWall)
{
    CBrantelDoc doc;
    doc.Aufbau.AnzWrz.m_sW = 0;
    doc.Aufbau.AbsVerb.m_sW = 0;
    doc.Aufbau.AbsSchorn.m_sW = 0;
    doc.Aufbau.Lage.m_sW = 0;
    doc.CreateAufbau();
    ASSERT_EQ(doc.SchornListe.size(), 1u);
    CSchorn& dach = *doc.SchornListe[0];
    dach.m_nStatus = CISCBase::STATUS_GUELTIG;
    ASSERT_EQ(dach.m_cwdAnteilFrei.m_dW, 100.0);
    ASSERT_EQ(dach.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_FALSE(NavAnlage::Aus(doc).bImFreien);
    dach.WertGeaendert(&dach.m_cwdAnteilFrei);
    ASSERT_EQ(dach.m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    EXPECT_TRUE(NavAnlage::Aus(doc).bImFreien);
}
