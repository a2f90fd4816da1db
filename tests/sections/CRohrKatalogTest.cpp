// The section's catalogue lookups against a small QUERSCHN table and INNENTAB files made here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "database/CBauartTab.h"
#include "database/CDBKatalog.h"
#include "database/CQuerschnTab.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

struct Zeile {
    int sys, form;
    double w1, w2, wa;
    int formS;
    double w1s, w2s, waS;
};

class Katalog : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        auto q = std::make_unique<CQuerschnTab>(m_dir / "QUERSCHN");
        // Out of order on purpose: the lookups sort.
        const Zeile zeilen[] = {
            {100, 0, 0.16, 0, 0.001, 0, 0.26, 0, 0.05}, {100, 0, 0.10, 0, 0.001, 0, 0.20, 0, 0.05},
            {100, 0, 0.14, 0, 0.001, 0, 0.24, 0, 0.05}, {100, 0, 0.13, 0, 0.001, 0, 0.23, 0, 0.05},
            {200, 0, 0.18, 0, 0.0006, 1, 0.30, 0, 0.04}, {200, 0, 0.13, 0, 0.0006, 1, 0.25, 0, 0.04},
            {200, 0, 0.20, 0, 0.0006, 1, 0.32, 0, 0.04}, {200, 0, 0.15, 0, 0.0006, 0, 0.25, 0, 0.05},
            {200, 2, 0.20, 0.30, 0.001, 2, 0.40, 0.50, 0.05}, {200, 2, 0.14, 0.20, 0.001, 2, 0.30, 0.36, 0.05},
        };
        for (const Zeile& z : zeilen) {
            q->GetData()->AppendBlank();
            q->m_SYSNR.SetInt(z.sys);
            q->m_QFORM.SetInt(z.form);
            q->m_WEITE1.SetDouble(z.w1);
            q->m_WEITE2.SetDouble(z.w2);
            q->m_WA.SetDouble(z.wa);
            q->m_QFORM_S.SetInt(z.formS);
            q->m_W1_S.SetDouble(z.w1s);
            q->m_W2_S.SetDouble(z.w2s);
            q->m_WA_S.SetDouble(z.waS);
        }
        Datenbank().m_pQUERSCHN = std::move(q);
    }

    // A section of a catalogue system: the first wall layer names it.
    static void System(TestRohr& r, int sys, int sysSchacht = 0)
    {
        r.m_Wdw.m_aSchicht[0].m_nSysNr = sys;
        CRohr::SetKatalogSchicht(r.m_Wdw.m_aSchicht[0], 1);
        r.m_Wdw.m_aSchicht[4].m_nSysNr = sysSchacht;
        CRohr::SetKatalogSchicht(r.m_Wdw.m_aSchicht[4], sysSchacht > 0);
        r.m_nHersteller = 1;
    }

    void InnenTabDatei(const std::string& inhalt, const char* name = "INNENTAB.INI")
    {
        m_dir.Write(name, "[INNENTAB]\r\n" + inhalt);
        CRohr::LoadInnenTab();
    }

    static int GewaehlterTag() { return Datenbank().m_pQUERSCHN->GetData()->SelectedTag(); }
    static int Primary() { return Datenbank().m_pQUERSCHN->m_tagPRIMARY; }
};

TEST_F(Katalog, SystemNumbersComeOnlyFromCatalogueLayers)
{
    TestRohr r;
    EXPECT_EQ(r.GetHerstellerSys(), -1);  // layer without a system number
    System(r, 100, 300);
    EXPECT_EQ(r.GetHerstellerSys(), 100);
    EXPECT_EQ(r.GetHerstellerSysSchacht(), 300);
    CRohr::SetKatalogSchicht(r.m_Wdw.m_aSchicht[0], 0);  // typed in
    EXPECT_EQ(r.GetHerstellerSys(), -1);
}

struct WeiteFall {
    double d;
    double erwartet;
    double schacht;  // -1: not set
};

TEST_F(Katalog, NearestWidthOfTheSystem)
{
    // widths 0.10, 0.13, 0.14, 0.16 with shaft widths 0.20, 0.23, 0.24, 0.26
    const WeiteFall faelle[] = {
        {0.137, 0.14, 0.24},  // 0.003 to 0.14 against 0.007 to 0.13
        {0.132, 0.13, 0.23},  // 0.002 to 0.13 against 0.008 to 0.14
        {0.14, 0.14, 0.24},   // a table width itself
        {0.135, 0.13, 0.23},  // halfway: the smaller
        {0.20, 0.16, -1.0},   // above every width: the largest, no shaft width
        {0.05, 0.10, 0.20},   // below every width: the smallest
    };
    for (const WeiteFall& f : faelle) {
        SCOPED_TRACE(f.d);
        TestRohr r;
        System(r, 100);
        double schacht = -1.0;
        EXPECT_DOUBLE_EQ(r.FindNaechsteWeite(f.d, &schacht), f.erwartet);
        EXPECT_DOUBLE_EQ(schacht, f.schacht);
        EXPECT_EQ(GewaehlterTag(), Primary());
    }
    TestRohr r;
    System(r, 100);
    r.m_cwdDh.m_dW = 0.11;
    EXPECT_DOUBLE_EQ(r.FindNaechsteWeite(-1.0, nullptr), 0.10);  // -1: the section's own Dh
    System(r, 999);
    EXPECT_DOUBLE_EQ(r.FindNaechsteWeite(0.123, nullptr), 0.123);  // no rows: unchanged
}

struct SchrittFall {
    int richtung;
    double von;
    double nach;
};

TEST_F(Katalog, NextRoundCrossSectionOfTheSystem)
{
    // system 200, round: 0.13, 0.15, 0.18, 0.20
    const SchrittFall faelle[] = {
        {0, 0.15, 0.18}, {0, 0.16, 0.20},  // between two widths it passes the first larger one
        {0, 0.20, 0.20}, {1, 0.15, 0.13}, {1, 0.13, 0.13}, {1, 0.16, 0.15},
        {1, 0.25, 0.20},                   // above every width: back from the end, the last
        {0, 0.0, 0.13},                    // nothing to search for: the first row
        {2, 0.16, 0.18},                   // another direction: the row that covers the value
    };
    for (const SchrittFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.richtung) + " " + std::to_string(f.von));
        TestRohr r;
        System(r, 200);
        double d = f.von, a = 0.0, b = 0.0;
        r.GetNextQuerschnitt(f.richtung, QUERSCHNITT_RUND, d, b, a, false);
        EXPECT_DOUBLE_EQ(d, f.nach);
        EXPECT_EQ(GewaehlterTag(), Primary());
    }
}

TEST_F(Katalog, NextRectangleCoversBothSidesEitherWayRound)
{
    // system 200, rectangular: 0.14 x 0.20 and 0.20 x 0.30
    TestRohr r;
    System(r, 200);
    double d = 0.0, a = 0.25, b = 0.18;  // turned: 0.30 >= 0.25 and 0.20 >= 0.18 is the second row
    r.GetNextQuerschnitt(1, QUERSCHNITT_RECHTECK, d, b, a, false);
    EXPECT_DOUBLE_EQ(a, 0.14);
    EXPECT_DOUBLE_EQ(b, 0.20);
    a = 0.12;
    b = 0.19;
    r.GetNextQuerschnitt(0, QUERSCHNITT_RECHTECK, d, b, a, false);  // covered by the first, steps on
    EXPECT_DOUBLE_EQ(a, 0.20);
    EXPECT_DOUBLE_EQ(b, 0.30);
}

TEST_F(Katalog, ShaftStepsThroughTheShaftsSystem)
{
    TestRohr r;
    System(r, 999, 100);
    double d = 0.13, a = 0.0, b = 0.0;
    r.GetNextQuerschnitt(0, QUERSCHNITT_RUND, d, b, a, true);
    EXPECT_DOUBLE_EQ(d, 0.14);
}

TEST_F(Katalog, SystemWithoutRowsStepsThroughTheStandardDimensions)
{
    InnenTabDatei("R1=0,10\r\nR2=0,12\r\nR3=0,15\r\nQ1=0.2\r\nQ2=0.25\r\n");
    TestRohr r;
    System(r, 100);
    struct Fall { int form, richtung; double von, nach; };
    for (const Fall& f : {Fall{0, 0, 0.12, 0.15}, Fall{0, 1, 0.12, 0.10}, Fall{0, 0, 0.15, 0.15},
                          Fall{0, 1, 0.10, 0.10}, Fall{0, 0, 0.11, 0.12}, Fall{1, 0, 0.2, 0.25},
                          Fall{1, 1, 0.3, 0.25}}) {
        SCOPED_TRACE(std::to_string(f.form) + " " + std::to_string(f.richtung) + " " + std::to_string(f.von));
        double d = f.form == 0 ? f.von : 0.0, a = f.form == 1 ? f.von : 0.0, b = 0.0;
        // system 100 has round rows: ask as a system without any
        System(r, 999);
        r.GetNextQuerschnitt(f.richtung, f.form, d, b, a, false);
        EXPECT_DOUBLE_EQ(f.form == 0 ? d : a, f.nach);
    }
}

TEST_F(Katalog, StandardPairsOrderByNumberNotByText)
{
    // As texts of "%f%f", "10.000000…" sorts before "9.000000…"; by number 9 m comes first.
    InnenTabDatei("O1=10.000\tx\t1.000\r\nO2=9.000\tx\t2.000\r\nO3=0,150\tx\t0,250\r\nO4=0.150\tx\t0.200\r\n");
    const auto& o = InnenTab().O;
    ASSERT_EQ(o.size(), 4u);
    EXPECT_DOUBLE_EQ(o[0].a, 0.15);
    EXPECT_DOUBLE_EQ(o[0].b, 0.2);
    EXPECT_DOUBLE_EQ(o[1].b, 0.25);
    EXPECT_DOUBLE_EQ(o[2].a, 9.0);
    EXPECT_DOUBLE_EQ(o[3].a, 10.0);

    TestRohr r;
    System(r, 999);
    double d = 0.0, a = 0.15, b = 0.22;
    r.GetNextQuerschnitt(0, QUERSCHNITT_OVAL, d, b, a, false);  // first pair above (0.15, 0.22)
    EXPECT_DOUBLE_EQ(b, 0.25);
    a = 9.5;
    b = 0.0;
    r.GetNextQuerschnitt(1, QUERSCHNITT_RECHTECK, d, b, a, false);  // last pair below (9.5, 0)
    EXPECT_DOUBLE_EQ(a, 9.0);
    EXPECT_DOUBLE_EQ(b, 2.0);
}

TEST_F(Katalog, StandardDimensionFileCases)
{
    struct Fall { const char* inhalt; std::vector<double> R; };
    const Fall faelle[] = {
        {"R1=0,10\r\nR2=0,12\r\nR4=0,20\r\n", {0.10, 0.12}},          // a gap ends the list
        {"R1=0.3\r\nR2=0,125\r\nR3=0.2\r\n", {0.125, 0.2, 0.3}},       // sorted, either mark
        {"R1=\r\nR2=0.1\r\n", {}},                                     // an empty first value
        {"", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        InnenTabDatei(f.inhalt);
        const auto& r = InnenTab().R;
        ASSERT_EQ(r.size(), f.R.size());
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_DOUBLE_EQ(r[i].a, f.R[i]);
    }
}

TEST_F(Katalog, StandardDimensionFileIsFoundWithoutRegardToCaseOrNamedInTheIni)
{
    InnenTabDatei("R1=0.11\r\n", "innentab.ini");
    ASSERT_EQ(InnenTab().R.size(), 1u);
    EXPECT_DOUBLE_EQ(InnenTab().R[0].a, 0.11);

    const auto eigene = m_dir.Write("eigene.ini", "[INNENTAB]\r\nR1=0.3\r\nR2=0.4\r\n");
    Ini("INNENTAB", "DatName", eigene.string().c_str());
    CRohr::LoadInnenTab();
    EXPECT_EQ(InnenTab().R.size(), 2u);
}

TEST_F(Katalog, FirstSectionLoadsTheListsAndTheLastFreesThem)
{
    m_dir.Write("INNENTAB.INI", "[INNENTAB]\r\nR1=0.11\r\n");
    {
        TestRohr a;
        EXPECT_TRUE(InnenTab().bGeladen);
        EXPECT_EQ(InnenTab().R.size(), 1u);
        TestRohr b;
    }
    EXPECT_FALSE(InnenTab().bGeladen);
    EXPECT_TRUE(InnenTab().R.empty());
}

TEST_F(Katalog, CrossSectionTableCheck)
{
    TestRohr r;
    System(r, 200);
    r.m_nHersteller = 0;
    r.m_cwdDh.m_dW = 0.17;
    EXPECT_TRUE(r.CheckQuerschnittTabelle());  // no manufacturer: nothing to check
    r.m_nHersteller = 1;
    EXPECT_FALSE(r.CheckQuerschnittTabelle());
    r.m_cwdDh.m_dW = 0.18;
    EXPECT_TRUE(r.CheckQuerschnittTabelle());
    r.m_cwsQForm.m_sW = QUERSCHNITT_RECHTECK;
    r.m_cwdWeite1.m_dW = 0.14;
    r.m_cwdWeite2.m_dW = 0.2;
    EXPECT_TRUE(r.CheckQuerschnittTabelle());
    EXPECT_EQ(GewaehlterTag(), Primary());
}

TEST_F(Katalog, SectionTakesOverItsTableRow)
{
    TestRohr r;
    System(r, 200);
    r.m_nArt = CRohr::ART_SCHACHT;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdWandInnenrohr.m_nStatus = WS_VORSCHLAG;
    r.m_cwdWandSchacht.m_nStatus = WS_EINGABE;
    r.m_cwdWandSchacht.m_dW = 0.1;
    r.SetQuerschnittAusTabelle(-1);  // the row itself
    EXPECT_DOUBLE_EQ(r.m_cwdDh.m_dW, 0.15);
    EXPECT_DOUBLE_EQ(r.m_cwdWandInnenrohr.m_dW, 0.0006);
    EXPECT_EQ(r.m_cwsQFormSchacht.m_sW, 0);
    EXPECT_DOUBLE_EQ(r.m_cwdDhSchacht.m_dW, 0.25);
    EXPECT_DOUBLE_EQ(r.m_cwdWandSchacht.m_dW, 0.1);  // entered by the user: kept

    r.SetQuerschnittAusTabelle(0);  // the spin button: one row on, a square shaft
    EXPECT_DOUBLE_EQ(r.m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(r.m_cwsQFormSchacht.m_sW, 1);
    EXPECT_DOUBLE_EQ(r.m_cwdWeite1Schacht.m_dW, 0.30);
    EXPECT_EQ(GewaehlterTag(), Primary());
}

TEST_F(Katalog, SectionLargerThanEveryRowKeepsItsDimensions)
{
    // No row fits and no step is asked: after the last row there is nothing to take.
    TestRohr r;
    System(r, 200);
    r.m_cwdDh.m_dW = 0.3;
    r.SetQuerschnittAusTabelle(-1);
    EXPECT_DOUBLE_EQ(r.m_cwdDh.m_dW, 0.3);
    r.SetQuerschnittAusTabelle(1);  // a step back from the end: the last row
    EXPECT_DOUBLE_EQ(r.m_cwdDh.m_dW, 0.2);
}

TEST_F(Katalog, InnerPipeAndShaftFindEachOtherThroughTheTable)
{
    TestRohr r;
    System(r, 200);
    r.m_cwdDh.m_dW = 0.18;
    r.m_cwdWandSchacht.m_nStatus = WS_VORSCHLAG;  // not entered by the user: the table's
    ASSERT_TRUE(r.FindSchachtZuInnenrohr());
    EXPECT_EQ(r.m_cwsQFormSchacht.m_sW, 1);
    EXPECT_DOUBLE_EQ(r.m_cwdWeite1Schacht.m_dW, 0.30);
    EXPECT_DOUBLE_EQ(r.m_cwdWandSchacht.m_dW, 0.04);
    r.m_cwdDh.m_dW = 0.17;
    EXPECT_FALSE(r.FindSchachtZuInnenrohr());

    TestRohr s;
    System(s, 200);
    s.m_cwsQFormSchacht.m_sW = QUERSCHNITT_RECHTECK;
    s.m_cwdWeite1Schacht.m_dW = 0.50;  // turned round: 0.40 x 0.50
    s.m_cwdWeite2Schacht.m_dW = 0.40;
    ASSERT_TRUE(s.FindInnenrohrZuSchacht());
    EXPECT_EQ(s.m_cwsQForm.m_sW, QUERSCHNITT_RECHTECK);
    EXPECT_DOUBLE_EQ(s.m_cwdWeite1.m_dW, 0.20);
    EXPECT_DOUBLE_EQ(s.m_cwdWeite2.m_dW, 0.30);
    s.m_cwdWeite2Schacht.m_dW = 0.45;
    EXPECT_FALSE(s.FindInnenrohrZuSchacht());
    EXPECT_EQ(GewaehlterTag(), Primary());
}

TEST_F(Katalog, WallThicknessesFromTheTable)
{
    // row 0.15: WA 0.0006, shaft 0.25 with WA_S 0.05: (0.25 - 0.15) / 2 + 0.05 = 0.10 m from the
    // inner pipe to the outside
    for (int art : {CRohr::ART_OHNE_SCHACHT, CRohr::ART_SCHACHT}) {
        TestRohr r;
        System(r, 200);
        r.m_nArt = art;
        r.m_cwdDh.m_dW = 0.15;
        double schacht = -1.0, innen = -1.0;
        r.GetWandDickenAusTabelle(schacht, innen);
        if (art == CRohr::ART_OHNE_SCHACHT) {
            EXPECT_DOUBLE_EQ(innen, 0.10);
            EXPECT_EQ(schacht, -1.0);
        } else {
            EXPECT_DOUBLE_EQ(innen, 0.0006);
            EXPECT_DOUBLE_EQ(schacht, 0.10);
        }
    }
}

// A new inner dimension takes the layers' thicknesses from the table (the first layer's not typed);
// a wall built from its layers then has the thickness of its layers, on every page and in the
// calculation: without a shaft the whole wall 0.10 m; in a rear-ventilated shaft the inner pipe and its
// insulation (0.0006 m; the shaft's layer 0.10 m lies outside the air gap). A wall given by its
// resistance keeps its thickness.
TEST_F(Katalog, TheWallOfTheLayersFollowsTheTablesThicknesses)
{
    const struct {
        int nArt;
        short nWandArt;
        double dWange;
    } faelle[] = {{CRohr::ART_OHNE_SCHACHT, CRohr::WANDART_SCHICHTEN, 0.10},
                  {CRohr::ART_SCHACHT_BELUEFTET, CRohr::WANDART_SCHICHTEN, 0.0006},
                  {CRohr::ART_OHNE_SCHACHT, CRohr::WANDART_WDW, 0.02}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.nArt << " wall " << f.nWandArt);
        TestRohr r;
        System(r, 200);
        r.m_nArt = f.nArt;
        r.m_cwsWandArt.m_sW = f.nWandArt;
        r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_nStatus = WS_VORSCHLAG;  // as a construction type loads it
        r.m_cwdWangendicke.m_dW = 0.02;
        r.m_cwdDh.m_dW = 0.15;
        r.WertGeaendert(&r.m_cwdDh);
        EXPECT_DOUBLE_EQ(r.m_cwdWangendicke.m_dW, f.dWange);
    }
}

TEST_F(Katalog, DefaultConstructionTypeKeys)
{
    Ini("SCHORN", "DefBauArt2", "Standard");
    Ini("SCHORN", "DefBauArt2_A", "Aufsatz");
    Ini("SCHORN", "DefBauArt2_S", "Schacht");
    Ini("SCHORN", "DefBauArt8", "Ueberdruck");
    Ini("SCHORN", "DefBauArt16_A", "Aufsatz im Schacht");
    TestRohr r;
    EXPECT_EQ(r.GetDefBauArt(2, false), "Standard");
    EXPECT_EQ(r.GetDefBauArt(2, true), "Schacht");
    r.m_bAufsatz = 1;
    EXPECT_EQ(r.GetDefBauArt(2, false), "Aufsatz");
    EXPECT_EQ(r.GetDefBauArt(2, true), "Schacht");  // the shaft key wins
    EXPECT_EQ(r.GetDefBauArt(8, false), "Ueberdruck");
    EXPECT_EQ(r.GetDefBauArt(16, false), "Aufsatz im Schacht");
    EXPECT_EQ(r.GetDefBauArt(4, false), "");
}

TEST_F(Katalog, LargestAngleOfTheConstructionType)
{
    auto b = std::make_unique<CBauartTab>(m_dir / "BAUART");
    for (auto [sys, winkel] : {std::pair{100, 45.0}, std::pair{200, 0.0}}) {
        b->GetData()->AppendBlank();
        b->m_SYSNR.SetInt(sys);
        b->m_MAXWINKEL.SetDouble(winkel);
    }
    Datenbank().m_pBAUART = std::move(b);
    TestRohr r;
    EXPECT_EQ(r.GetMaxWinkel(), -1.0);  // no catalogue system
    System(r, 100);
    EXPECT_EQ(r.GetMaxWinkel(), 45.0);
    System(r, 200);
    EXPECT_EQ(r.GetMaxWinkel(), -1.0);  // 0 means none
    System(r, 300);
    EXPECT_EQ(r.GetMaxWinkel(), -1.0);
    EXPECT_EQ(Datenbank().m_pBAUART->GetData()->SelectedTag(), Datenbank().m_pBAUART->m_tagPRIMARY);
}

TEST_F(Katalog, InsulatingMeasureTakesTheNextBetterConstructionType)
{
    auto b = std::make_unique<CBauartTab>(m_dir / "BAUART");
    struct Typ { const char* name; long sys; double wdw, rauh; };
    for (const Typ& t : {Typ{"Dick", 11, 0.50, 0.003}, Typ{"Duenn", 12, 0.20, 0.001}, Typ{"Mittel", 13, 0.35, 0.002},
                         Typ{"Gleich", 14, 0.3, 0.004}}) {
        b->GetData()->AppendBlank();
        b->m_BEZEICHNUN.SetStr(t.name);
        b->m_SYSNR.SetInt(t.sys);
        b->m_WDW.SetDouble(t.wdw);
        b->m_RAUHIGKEIT.SetDouble(t.rauh);
    }
    CDBKatalog katalog({nullptr, nullptr, nullptr, b.get(), nullptr});
    SetKatalog(&katalog);
    Datenbank().m_pBAUART = std::move(b);

    TestRohr r;
    System(r, 12);
    r.m_cwdWdw.m_dW = 0.3;
    r.SetDaemmendeBauart();
    // better than 0.3 and the least of those: 0.35
    EXPECT_EQ(r.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Mittel");
    EXPECT_EQ(r.GetHerstellerSys(), 13);
    EXPECT_DOUBLE_EQ(r.m_cwdRauhigkeit.m_dW, 0.002);
    EXPECT_EQ(r.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(Datenbank().m_pBAUART->GetData()->SelectedTag(), Datenbank().m_pBAUART->m_tagPRIMARY);

    TestRohr imSchacht;  // only for a section without shaft
    System(imSchacht, 12);
    imSchacht.m_nArt = CRohr::ART_SCHACHT;
    imSchacht.SetDaemmendeBauart();
    EXPECT_EQ(imSchacht.GetHerstellerSys(), 12);
    SetKatalog(nullptr);
}

}  // namespace
