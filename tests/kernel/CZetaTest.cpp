#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/CZeta.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"
#include "TestKatalog.h"

namespace {

class ZetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
        CZeta::ResetIniWerte();
    }
    void TearDown() override
    {
        brn::ResetProgramState();
        CZeta::ResetIniWerte();
    }
    // A row set by hand, as the catalogue would have filled it.
    static void Zeile(CZeta& z, int i, short typ, int anz, double wkl, double dUG = 0.0)
    {
        z.m_aZeta[i].nTyp = typ;
        z.m_aZeta[i].cwsAnz.m_sW = anz;
        z.m_aZeta[i].cwdWkl.m_dW = wkl;
        z.m_aZeta[i].dUG = dUG;
    }
    brn::test::TempFolder m_tmp;
};

// ---- zeta by kind, angle and count ----

struct ArtFall {
    short typ;
    int anz;
    double wkl;
    double dUG;
    double zeta;
    int anzDanach;
};

class ZetaNachArt : public ZetaTest, public ::testing::WithParamInterface<ArtFall> {};

TEST_P(ZetaNachArt, FollowsTheCurveOfItsKind)
{
    const ArtFall f = GetParam();
    CZeta z;
    Zeile(z, 0, f.typ, f.anz, f.wkl, f.dUG);
    z.CalcZeta(0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, f.zeta);
    EXPECT_EQ(z.m_aZeta[0].cwsAnz.m_sW, f.anzDanach);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZetaNachArt, ::testing::Values(
    ArtFall{1, 3, 5.0, 0, 0.1, 3},     // γ ≤ 10: 0.1, not times n
    ArtFall{1, 2, 45.0, 0, 0.6, 2},    // node 45: 0.3 × 2
    ArtFall{1, 1, 0.0, 0, 0.0, 1},     // γ = 0
    ArtFall{1, 1, 75.0, 0, 0.85, 1},   // 0.5 + (1.2 − 0.5)·15/30
    ArtFall{1, 1, 100.0, 0, 0.1, 1},   // 100 − 90 = 10 → 0.1
    ArtFall{1, 0, 45.0, 0, 0.3, 1},    // count 0 of a kind becomes 1
    ArtFall{2, 1, 20.0, 0, 0.2, 1},    // 0.1 + (0.3 − 0.1)·10/20
    ArtFall{2, 1, 200.0, 0, 2.2, 1},   // 200 − 90 = 110: last segment on, 0.7 + 0.9·50/30
    ArtFall{3, 2, 30.0, 0, 1.2, 2},    // clamped to 60: 0.6 × 2
    ArtFall{4, 1, 75.0, 0, 1.1, 1},    // 1.0 + 0.2·15/30
    ArtFall{5, 1, 120.0, 0, 0.25, 1},  // clamped to 90
    ArtFall{6, 3, 70.0, 0, 0.9, 3},    // 0.3 at both ends × 3
    ArtFall{8, 1, 80.0, 0, 0.17, 1},   // 0.1 + 0.1·20/30 = 0.1667
    ArtFall{12, 1, 45.0, 0, 1.2, 1},   // junction with unit areas at 90°: −[1.2·(0 − 1)] = 1.2
    ArtFall{14, 3, 75.0, 0, 1.2, 1},   // breeches piece: 1.0 + 0.4·15/30, count 1
    ArtFall{14, 1, 5.0, 0, 0.1, 1},    // γ < 10
    ArtFall{14, 1, 120.0, 0, 1.4, 1},  // beyond the table: the 90° value
    ArtFall{20, 3, 0.0, 0.1, 0.3, 3},  // catalogue kind: count × dUG
    ArtFall{29, 1, 45.0, 10.0, 0.6, 1},  // breeches piece after ZVH keeps its entered value
    ArtFall{30, 1, 45.0, 10.0, 2.6, 1}));

// ---- junction ----

TEST_F(ZetaTest, JunctionBranchAndPassageFormulas)
{
    CZeta z;
    // a1 = 1, a2 = 2 → t = 2; f = 0.5/1; γ = 45°, cos γ = 0.7071068
    // branch: 1.5·0.25 − [1.2·0.4142136 + 0.8·(1 − 4) − 0.7071068]·0.25 − 0.92·0.25 = 0.7975126
    EXPECT_NEAR(z.CalcZetaAbzweig(-1, 1.0, 2.0, 0.5, 1.0, 45.0), 0.7975126, 1e-6);
    // passage: 0.03·0.25 − [1.62·0.4142136 + 1 − 0.38·0.5]·0.25 + 1.5·0.25 = 0.0122435
    EXPECT_NEAR(z.CalcZetaDurchgang(-1, 1.0, 2.0, 0.5, 1.0, 45.0), 0.0122435, 1e-6);
    // a2/a1 < 1 counts as t = 1: γ = 90°, f = 0.5: 0.25 + 1.2·0.25 − 0.92·0.25 = 0.32
    EXPECT_NEAR(z.CalcZetaAbzweig(-1, 2.0, 1.0, 0.5, 1.0, 90.0), 0.32, 1e-9);
    EXPECT_EQ(z.m_aZeta[0].cwsAnz.m_sW, 0);  // row < 0 stores nothing
}

TEST_F(ZetaTest, JunctionIntoARowIsRoundedAndCounted)
{
    CZeta z;
    EXPECT_NEAR(z.CalcZetaAbzweig(2, 1.0, 2.0, 0.5, 1.0, 45.0), 0.7975126, 1e-6);  // answers unrounded
    EXPECT_DOUBLE_EQ(z.m_aZeta[2].cwdZeta.m_dW, 0.80);
    EXPECT_EQ(z.m_aZeta[2].cwsAnz.m_sW, 1);
    EXPECT_DOUBLE_EQ(z.CalcZetaDurchgang(3, 1.0, 2.0, 0.5, 1.0, 45.0), 0.01);  // answers the stored value
    EXPECT_DOUBLE_EQ(z.m_aZeta[3].cwdZeta.m_dW, 0.01);
}

TEST_F(ZetaTest, JunctionWithAZeroAreaOrFlowIsZero)
{
    CZeta z;
    EXPECT_EQ(z.CalcZetaAbzweig(-1, 0.0, 2.0, 0.5, 1.0, 45.0), 0.0);
    EXPECT_EQ(z.CalcZetaAbzweig(-1, 1.0, 2.0, 0.5, 0.0, 45.0), 0.0);
    EXPECT_EQ(z.CalcZetaDurchgang(-1, 1.0, 0.0, 0.5, 1.0, 45.0), 0.0);
}

// ---- transitions ----

TEST_F(ZetaTest, SharpWidening)
{
    CZeta z;
    // r = 0.5: between 0.4 (0.4) and 0.6 (0.2) → 0.3
    EXPECT_DOUBLE_EQ(z.CalcZetaUebergangScharf(0.05, 0.1), 0.3);
    const ZetaEintrag& r = z.m_aZeta[CZeta::ZEILE_ERWEITERUNG];
    EXPECT_EQ(r.nTyp, ZT_ERWEITERUNG_SCHARF);
    EXPECT_EQ(r.cwsAnz.m_sW, 1);
    EXPECT_EQ(z.m_nWarnung, 0);
    // r = 1: 0, and a zero zeta leaves the count 0
    EXPECT_EQ(z.CalcZetaUebergangScharf(0.1, 0.1), 0.0);
    EXPECT_EQ(r.cwsAnz.m_sW, 0);
}

TEST_F(ZetaTest, SharpNarrowingWarnsOutsideItsTable)
{
    CZeta z;
    // r = 0.3: 0.45 + (0.33 − 0.45)·0.5 = 0.39, outside 0.4 … 0.8
    EXPECT_DOUBLE_EQ(z.CalcZetaVerengungScharf(0.1, 0.03), 0.39);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].nTyp, ZT_VERENGUNG_SCHARF);
    EXPECT_EQ(z.m_nWarnung, CZeta::WARN_VERENGUNG_BEREICH);
    CZeta y;
    // r = 0.5: 0.33 + (0.25 − 0.33)·0.5 = 0.29, inside
    EXPECT_DOUBLE_EQ(y.CalcZetaVerengungScharf(0.1, 0.05), 0.29);
    EXPECT_EQ(y.m_nWarnung, 0);
}

TEST_F(ZetaTest, ConicalWideningInterpolatesAngleAndRatio)
{
    CZeta z;
    // γ 12.5, r 0.29: row 10 gives 0.13 − 0.02·0.5 = 0.12, row 15 gives 0.20 − 0.04·0.5 = 0.18; mean 0.15
    EXPECT_DOUBLE_EQ(z.CalcZetaUebergangKonisch(12.5, 0.029, 0.1), 0.15);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_ERWEITERUNG].nTyp, ZT_ERWEITERUNG_KONISCH);
    EXPECT_EQ(z.m_nWarnung, CZeta::WARN_ERWEITERUNG_KONISCH);
    // γ 90 holds the 60° row, r 0.1 the first column: 0.63
    EXPECT_DOUBLE_EQ(z.CalcZetaUebergangKonisch(90.0, 0.01, 0.1), 0.63);
}

TEST_F(ZetaTest, ConicalWideningBelowTenDegreesOrWithoutWideningKeepsItsZeta)
{
    CZeta z;
    ZetaEintrag& r = z.m_aZeta[CZeta::ZEILE_ERWEITERUNG];
    r.cwdZeta.m_dW = 0.42;
    r.cwsAnz.m_sW = 1;
    EXPECT_EQ(z.CalcZetaUebergangKonisch(8.0, 0.03, 0.1), 0.0);
    EXPECT_EQ(r.cwsAnz.m_sW, 0);
    EXPECT_DOUBLE_EQ(r.cwdZeta.m_dW, 0.42);
    r.cwsAnz.m_sW = 1;
    EXPECT_EQ(z.CalcZetaUebergangKonisch(30.0, 0.1, 0.1), 0.0);  // r ≥ 1: zeta 0, count kept
    EXPECT_EQ(r.cwdZeta.m_dW, 0.0);
    EXPECT_EQ(r.cwsAnz.m_sW, 1);
    EXPECT_EQ(z.m_nWarnung, 0);
}

TEST_F(ZetaTest, ConicalNarrowing)
{
    CZeta z;
    // γ 60, r 0.2: 0.08 + (0.07 − 0.08)·0.1/0.15 = 0.0733 → 0.07
    EXPECT_DOUBLE_EQ(z.CalcZetaVerengungKonisch(60.0, 0.1, 0.02), 0.07);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].nTyp, ZT_VERENGUNG_KONISCH);
    // γ 40, r 0.05 (first column): 0.05 + 0.03·10/30 = 0.06
    EXPECT_DOUBLE_EQ(z.CalcZetaVerengungKonisch(40.0, 0.1, 0.005), 0.06);
    // beyond 90° the 90° row holds: r 0.2: 0.19 − 0.02·0.1/0.15 = 0.1767 → 0.18
    EXPECT_DOUBLE_EQ(z.CalcZetaVerengungKonisch(120.0, 0.1, 0.02), 0.18);
    // below 30°: no transition
    EXPECT_EQ(z.CalcZetaVerengungKonisch(20.0, 0.1, 0.02), 0.0);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].cwsAnz.m_sW, 0);
}

TEST_F(ZetaTest, AZeroAreaSetsTheCountToZeroAndKeepsTheZeta)
{
    CZeta z;
    z.m_aZeta[CZeta::ZEILE_VERENGUNG].cwdZeta.m_dW = 0.2;
    z.m_aZeta[CZeta::ZEILE_VERENGUNG].cwsAnz.m_sW = 1;
    EXPECT_EQ(z.CalcZetaVerengungScharf(0.0, 0.03), 0.0);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].cwsAnz.m_sW, 0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].cwdZeta.m_dW, 0.2);
    EXPECT_EQ(z.CalcZetaUebergangScharf(0.05, 0.0), 0.0);
    EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_ERWEITERUNG].cwsAnz.m_sW, 0);
}

// ---- CalcUebergaenge ----

TEST_F(ZetaTest, EqualAreasLeaveBothTransitionsEmpty)
{
    CZeta z;
    Zeile(z, 0, 1, 2, 45.0);
    z.m_cwdEintrittZeta.m_dW = 0.3;
    z.m_cwdAustrittZeta.m_dW = 0.4;
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(0.1, 0.1, 0.1, 1.0, 1.0, false, false), 0.6);  // only 0.3 × 2
    EXPECT_EQ(z.m_aZeta[5].nTyp, 0);
    EXPECT_EQ(z.m_aZeta[6].nTyp, 0);
    EXPECT_EQ(z.m_cwdEintrittZeta.m_dW, 0.0);
    EXPECT_EQ(z.m_cwdAustrittZeta.m_dW, 0.0);
}

TEST_F(ZetaTest, WideningAndNarrowingEnterTheirRows)
{
    CZeta z;
    z.m_cwsAustrittArt.m_sW = CZeta::UA_SCHARF;
    z.m_cwsEintrittArt.m_sW = CZeta::UA_SCHARF;
    // exit r = 0.03/0.06 = 0.5 → 0.3; entry r = 0.03/0.1 = 0.3 → 0.39 with warning 0x40
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(0.03, 0.1, 0.06, 1.0, 1.0, false, false), 0.69);
    const ZetaEintrag& aus = z.m_aZeta[5];
    EXPECT_EQ(aus.csBez.m_cs, "Übergang klein -> groß");
    EXPECT_EQ(aus.cwdZeta.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(z.m_cwdAustrittZeta.m_dW, 0.3);
    EXPECT_EQ(z.m_cwdAustrittZeta.m_nStatus, WS_VORSCHLAG);
    const ZetaEintrag& ein = z.m_aZeta[6];
    EXPECT_EQ(ein.csBez.m_cs, "Übergang groß -> klein");
    EXPECT_DOUBLE_EQ(ein.cwdZeta.m_dW, 0.39);
    EXPECT_DOUBLE_EQ(z.m_cwdEintrittZeta.m_dW, 0.39);
    EXPECT_EQ(z.m_nWarnung, CZeta::WARN_VERENGUNG_BEREICH);

    // The next update clears the warning bits first.
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(0.1, 0.1, 0.1, 1.0, 1.0, false, false), 0.0);
    EXPECT_EQ(z.m_nWarnung, 0);
    EXPECT_EQ(z.m_aZeta[6].nTyp, 0);
}

// One diameter whose area was worked out along two paths (pi to ten digits on a page, exact pi
// elsewhere) is no transition in either direction: no row, no warning. A millimetre less is one.
TEST_F(ZetaTest, OneDiameterReachedAlongTwoPathsIsNoTransition)
{
    const double d = 0.13;
    const double aSeite = 3.141592654 * d * d / 4.0;            // 0.013273228963150
    const double aGenau = 3.14159265358979323846 * d * d / 4.0;  // 0.013273228961417
    const double aKleiner = 3.14159265358979323846 * 0.129 * 0.129 / 4.0;
    struct Fall {
        double aEigen, aVor, aNach;
        bool bUebergang;
    };
    for (const Fall& f : {Fall{aSeite, aGenau, aGenau, false}, Fall{aGenau, aSeite, aSeite, false},
                          Fall{aKleiner, aGenau, aGenau, true}}) {
        SCOPED_TRACE(f.aEigen);
        CZeta z;
        z.m_cwsAustrittArt.m_sW = CZeta::UA_SCHARF;
        z.m_cwsEintrittArt.m_sW = CZeta::UA_SCHARF;
        z.CalcUebergaenge(f.aEigen, f.aVor, f.aNach, 1.0, 1.0, false, false);
        EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_ERWEITERUNG].nTyp != 0, f.bUebergang);
        EXPECT_EQ(z.m_aZeta[CZeta::ZEILE_VERENGUNG].nTyp != 0, f.bUebergang);
        if (!f.bUebergang) EXPECT_EQ(z.m_nWarnung, 0);
    }
}

TEST_F(ZetaTest, ConicalAndTypedTransitions)
{
    CZeta z;
    z.m_cwsAustrittArt.m_sW = CZeta::UA_KONISCH;
    z.m_cwdAustrittWkl.m_dW = 12.5;
    z.m_cwsEintrittArt.m_sW = CZeta::UA_MANUELL;
    z.m_cwdEintrittZeta.m_dW = 0.25;
    // exit: 0.15 (see the conical widening); entry: the typed 0.25
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(0.029, 0.058, 0.1, 1.0, 1.0, false, false), 0.4);
    const ZetaEintrag& aus = z.m_aZeta[5];
    EXPECT_EQ(aus.csBez.m_cs, "Übergang konisch");
    EXPECT_EQ(aus.bWkl, 1);
    EXPECT_DOUBLE_EQ(aus.cwdWkl.m_dW, 12.5);
    EXPECT_EQ(z.m_nWarnung, CZeta::WARN_ERWEITERUNG_KONISCH);
    const ZetaEintrag& ein = z.m_aZeta[6];
    EXPECT_EQ(ein.nTyp, ZT_VERENGUNG_SCHARF);
    EXPECT_EQ(ein.cwsAnz.m_sW, 1);
    EXPECT_EQ(ein.cwdZeta.m_nStatus, WS_EINGABE);
    EXPECT_EQ(ein.csBez.m_cs, "Übergang, Zeta manuell");
}

TEST_F(ZetaTest, NoWideningWhenTheCallerSaysSoOrTheKindIsNone)
{
    CZeta z;
    z.m_cwsAustrittArt.m_sW = CZeta::UA_SCHARF;
    EXPECT_EQ(z.CalcUebergaenge(0.05, 0.05, 0.1, 1.0, 1.0, true, false), 0.0);
    EXPECT_EQ(z.m_aZeta[5].nTyp, 0);
    z.m_cwsAustrittArt.m_sW = CZeta::UA_KEINER;
    EXPECT_EQ(z.CalcUebergaenge(0.05, 0.05, 0.1, 1.0, 1.0, false, false), 0.0);
    EXPECT_EQ(z.m_aZeta[5].nTyp, 0);
}

TEST_F(ZetaTest, JunctionRowInSingleAndMultipleOccupancy)
{
    CZeta z;
    Zeile(z, 0, ZT_ABZWEIG, 1, 45.0);
    z.CalcZeta(0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 1.2);
    Zeile(z, 1, 1, 1, 45.0);  // 0.3
    z.m_cwsEintrittArt.m_sW = CZeta::UA_KEINER;

    // single occupancy: branch formula with a1 = aVor 1, a2 = aEigen 2, q1 = 0.5, q2 = 1 → 0.80
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(2.0, 1.0, 2.0, 0.5, 1.0, false, false), 1.1);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 0.8);

    // multiple occupancy: the junction row holds 0 and stays out of the sum
    z.CalcZeta(0);
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(2.0, 1.0, 2.0, 0.5, 1.0, false, true), 0.3);
    EXPECT_EQ(z.m_aZeta[0].cwdZeta.m_dW, 0.0);
    double zeta = -1.0;
    ASSERT_TRUE(z.GetZetaAbzweig(&zeta));
    EXPECT_EQ(zeta, 0.0);
}

TEST_F(ZetaTest, SilencerGivenByItsZetaCountsInTheSum)
{
    CZeta z;
    z.m_cwdSchallZeta.m_dW = 0.8;
    EXPECT_EQ(z.CalcUebergaenge(1.0, 1.0, 1.0, 1.0, 1.0, false, false), 0.0);  // by pressure (default)
    z.m_bSchallDruck = 0;
    EXPECT_DOUBLE_EQ(z.CalcUebergaenge(1.0, 1.0, 1.0, 1.0, 1.0, false, false), 0.8);
}

// ---- rows ----

TEST_F(ZetaTest, InsertEintragReadsTheCatalogueText)
{
    CZeta z;
    // with the angle flag: value 1 and 2 are the angle's limits; the page's maximum angle
    // replaces the upper one for kinds 1 and 2 offered at an inlet (bit 2 of the mask)
    ASSERT_EQ(z.InsertEintrag("Umlenkung (Winkel);9;1;1;10;90", 4 | 1, -1, 45.0), 0);
    EXPECT_EQ(z.m_aZeta[0].csBez.m_cs, "Umlenkung (Winkel)");
    EXPECT_EQ(z.m_aZeta[0].nTyp, 1);
    EXPECT_EQ(z.m_aZeta[0].bWkl, 1);
    EXPECT_EQ(z.m_aZeta[0].cwdWkl.m_dMin, 10.0);
    EXPECT_EQ(z.m_aZeta[0].cwdWkl.m_dMax, 45.0);
    // a row whose own mask is 4 keeps its limits
    ASSERT_EQ(z.InsertEintrag("Einführung (Abzweig);4;12;1;45;90", 4, 1, 60.0), 1);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dMax, 90.0);
    // without the angle flag value 1 is the zeta per piece and value 2 the angle
    z.m_aZeta[2].cwsAnz.m_sW = 2;
    ASSERT_EQ(z.InsertEintrag("Reinigungsöffnung;26;20;0;0.1;30", 2, 2, 0.0), 2);
    EXPECT_DOUBLE_EQ(z.m_aZeta[2].cwdZeta.m_dW, 0.2);
    EXPECT_EQ(z.m_aZeta[2].cwdWkl.m_dW, 30.0);
    EXPECT_EQ(z.InsertEintrag("x;1;20;0;1;0", 1, 7, 0.0), -1);
}

// A kind whose angle applies keeps the angle the row had when its limits take it, else gets the
// largest they allow; the check then takes the row, and a zeta not typed follows the angle.
TEST_F(ZetaTest, AnAngleKindLeavesAnAngleItsCheckTakes)
{
    struct Fall {
        const char* eintrag;
        int anz;
        double maxWinkel;
        double bisher;
        double winkel;
        double zeta;  // from the curves by hand; -1: not looked at
    };
    const Fall faelle[] = {
        {"Einführung (Abzweig);4;12;1;45;90", 1, -1.0, 87.0, 87.0, -1.0},
        {"Einführung (Abzweig);4;12;1;45;90", 1, -1.0, 0.0, 90.0, -1.0},
        {"Einführung (Abzweig);4;12;1;45;90", 1, -1.0, 30.0, 90.0, -1.0},
        {"Umlenkung (Winkel);9;1;1;10;90", 2, -1.0, 45.0, 45.0, 0.6},
        {"Umlenkung (Winkel);9;1;1;10;90", 1, -1.0, 0.0, 90.0, -1.0},
        {"Umlenkung (Winkel);9;1;1;10;90", 1, 45.0, 87.0, 45.0, -1.0},  // the construction type's limit
        {"Bogen r/d = 0.5;11;3;1;60;90", 1, -1.0, 0.0, 90.0, 1.0},
        {"Bogen r/d = 0.5;11;3;1;60;90", 2, -1.0, 120.0, 90.0, 2.0},
        {"Kniestück;11;4;1;60;90", 1, -1.0, 60.0, 60.0, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.eintrag) + " after " + std::to_string(f.bisher));
        CZeta z;
        z.m_aZeta[1].cwsAnz.m_sW = static_cast<short>(f.anz);
        z.m_aZeta[1].cwdZeta.m_nStatus = WS_VORSCHLAG;
        ASSERT_EQ(z.InsertEintrag(f.eintrag, 4 | 1, 1, f.maxWinkel), 1);
        z.WinkelVorschlag(1, f.bisher);
        EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdWkl.m_dW, f.winkel);
        if (f.zeta >= 0.0) EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdZeta.m_dW, f.zeta);
        std::string meldung;
        EXPECT_EQ(z.CheckWerte(&meldung, nullptr), 0) << meldung;
    }

    // A kind without an angle keeps what the catalogue stored, and a typed zeta stays.
    CZeta z;
    z.m_aZeta[0].cwsAnz.m_sW = 1;
    ASSERT_EQ(z.InsertEintrag("Reinigungsöffnung;26;20;0;0.1;0", 2, 0, 0.0), 0);
    z.WinkelVorschlag(0, 45.0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdWkl.m_dW, 0.0);
    z.m_aZeta[1].cwsAnz.m_sW = 1;
    z.m_aZeta[1].cwdZeta.m_dW = 2.5;
    z.m_aZeta[1].cwdZeta.m_nStatus = WS_EINGABE;
    ASSERT_EQ(z.InsertEintrag("Kniestück;11;4;1;60;90", 1, 1, -1.0), 1);
    z.WinkelVorschlag(1, 0.0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdWkl.m_dW, 90.0);
    EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdZeta.m_dW, 2.5);

    // The conical entry transition: 30 to 90 degrees.
    z.m_cwsEintrittArt.m_sW = CZeta::UA_KONISCH;
    z.EintrittWinkelVorschlag();
    EXPECT_DOUBLE_EQ(z.m_cwdEintrittWkl.m_dW, 90.0);
    z.m_cwdEintrittWkl.m_dW = 45.0;
    z.EintrittWinkelVorschlag();
    EXPECT_DOUBLE_EQ(z.m_cwdEintrittWkl.m_dW, 45.0);
    std::string meldung;
    EXPECT_EQ(z.CheckWerte(&meldung, nullptr), 0) << meldung;
}

class ZetaKatalogTest : public ZetaTest {
protected:
    void SetUp() override
    {
        ZetaTest::SetUp();
        m_kat.Installieren();
        m_kat.zeta = {{"Umlenkung (Winkel)", ";9;1;1;10;90"},
                      {"Bogen r/d = 0.5", ";11;3;1;60;90"},
                      {"Einführung (Abzweig)", ";4;12;1;45;90"},
                      {"Reinigungsöffnung", ";26;20;0;0.1;0"},
                      {"  Zuluftgitter", ";192;22;0;1.5;0"},
                      {"Mündung offen", ";0;32;0;-1;0;0"}};
    }
    brn::test::CTestKatalog m_kat;
};

TEST_F(ZetaKatalogTest, AddWiderstandByKindWithinTheUseMask)
{
    CZeta z;
    EXPECT_EQ(z.AddWiderstand(1, 45.0, 0, 2, 2, ""), -1);  // mask 9 shares no bit with 2
    ASSERT_EQ(z.AddWiderstand(1, 45.0, 0, 1, 2, ""), 0);
    const ZetaEintrag& r = z.m_aZeta[0];
    EXPECT_EQ(r.csBez.m_cs, "Umlenkung (Winkel)");
    EXPECT_EQ(r.cwsAnz.m_sW, 2);
    EXPECT_DOUBLE_EQ(r.cwdWkl.m_dW, 45.0);
    EXPECT_DOUBLE_EQ(r.cwdZeta.m_dW, 0.6);  // 0.3 × 2
    EXPECT_EQ(r.cwdZeta.m_nStatus, WS_VORSCHLAG);

    ASSERT_EQ(z.AddWiderstand(20, 0.0, 1, 2, 3, ""), 1);
    EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdZeta.m_dW, 0.3);  // 0.1 per piece × 3
    EXPECT_EQ(z.m_aZeta[1].bVomPrg, 1);

    ASSERT_EQ(z.AddWiderstand(12, 60.0, 1, 4, 1, ""), 2);
    EXPECT_DOUBLE_EQ(z.m_aZeta[2].cwdZeta.m_dW, 1.2);
    EXPECT_EQ(z.m_aZeta[2].cwdWkl.m_dMin, 45.0);
}

TEST_F(ZetaKatalogTest, AddWiderstandByDesignationAndTheAllMask)
{
    CZeta z;
    ASSERT_EQ(z.AddWiderstand(0, 0.0, 0, 64, 1, "Zuluftgitter"), 0);  // leading blanks of BEZ ignored
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 1.5);
    EXPECT_EQ(z.AddWiderstand(0, 0.0, 0, 64, 1, "Kondensatablauf"), -1);
    // 0xFFFF takes even a record with mask 0
    ASSERT_EQ(z.AddWiderstand(32, 0.0, 0, 0xFFFF, 1, ""), 1);
    EXPECT_EQ(z.m_aZeta[1].csBez.m_cs, "Mündung offen");
    EXPECT_EQ(z.AddWiderstand(1, 45.0, 0, 1, 0, ""), -1);  // count 0
}

TEST_F(ZetaKatalogTest, AddWiderstandWithoutAFreeRowIsRefusedSilently)
{
    CZeta z;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(z.AddWiderstand(20, 0.0, 0, 2, 1, ""), i);
    EXPECT_EQ(z.AddWiderstand(20, 0.0, 0, 2, 1, ""), -1);
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
}

TEST_F(ZetaTest, BreechesPieceTakesItsRowOnce)
{
    CZeta z;
    Zeile(z, 0, 20, 1, 0.0, 0.1);
    ASSERT_TRUE(z.SetHosenstueck());
    const ZetaEintrag& r = z.m_aZeta[1];
    EXPECT_EQ(r.nTyp, ZT_HOSE);
    EXPECT_EQ(r.bWkl, 1);
    EXPECT_DOUBLE_EQ(r.cwdWkl.m_dW, 45.0);
    EXPECT_DOUBLE_EQ(r.cwdZeta.m_dW, 0.7);
    EXPECT_EQ(r.bVomPrg, 1);
    EXPECT_EQ(r.csBez.m_cs, "Hosenstück");
    // after ZVH: the same row changes kind
    ASSERT_TRUE(z.SetHosenstueck(ZT_HOSE_ZVH_EINFACH));
    EXPECT_EQ(z.m_aZeta[1].nTyp, ZT_HOSE_ZVH_EINFACH);
    EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdZeta.m_dW, 0.6);
    EXPECT_EQ(z.m_aZeta[1].bWkl, 0);
    EXPECT_EQ(z.m_aZeta[1].csBez.m_cs, "Hosenstück nach ZVH (einfach)");
    EXPECT_EQ(z.m_aZeta[2].cwsAnz.m_sW, 0);

    z.DeleteHosenstueck();
    EXPECT_EQ(z.m_aZeta[1].nTyp, 0);
    EXPECT_EQ(z.m_aZeta[0].nTyp, 20);
}

TEST_F(ZetaTest, BreechesPieceWithoutAFreeRowTellsTheUser)
{
    CZeta z;
    for (int i = 0; i < 4; ++i) Zeile(z, i, 20, 1, 0.0, 0.1);
    EXPECT_FALSE(z.SetHosenstueck(ZT_HOSE_ZVH_ABZWEIGE));
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, brn::LoadString(10365));
    EXPECT_NE(brn::LoadString(10365).find("kein Platz mehr"), std::string::npos);
}

TEST_F(ZetaTest, BreechesPieceSwitchedOffInTheIni)
{
    m_tmp.Write("Brantel5_6.INI", "[ZETAVorEin]\r\nHose=0\r\n");
    CZeta z;
    EXPECT_TRUE(z.SetHosenstueck());
    EXPECT_EQ(z.m_aZeta[0].nTyp, 0);
}

TEST_F(ZetaTest, AddEintraegeFillsFreeRowsOrTellsTheUser)
{
    CZeta a, b;
    Zeile(a, 0, 1, 2, 45.0);
    a.CalcZeta(0);
    Zeile(b, 1, 20, 1, 0.0, 0.1);
    b.m_aZeta[1].csBez.m_cs = "Reinigungsöffnung";
    b.CalcZeta(1);
    ASSERT_TRUE(a.AddEintraege(b));
    EXPECT_EQ(a.m_aZeta[1].nTyp, 20);
    EXPECT_EQ(a.m_aZeta[1].csBez.m_cs, "Reinigungsöffnung");
    EXPECT_DOUBLE_EQ(a.m_aZeta[1].cwdZeta.m_dW, 0.1);

    Zeile(b, 0, 3, 1, 60.0);
    Zeile(b, 2, 3, 1, 60.0);
    Zeile(b, 3, 3, 1, 60.0);
    EXPECT_FALSE(a.AddEintraege(b));  // 4 rows into 2 free ones
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, brn::LoadString(10370));
}

TEST_F(ZetaTest, DeletingRows)
{
    CZeta z;
    Zeile(z, 0, 12, 1, 45.0);
    Zeile(z, 1, 20, 1, 0.0, 0.1);
    Zeile(z, 2, 12, 1, 45.0);
    Zeile(z, 3, 20, 1, 0.0, 0.1);
    z.m_aZeta[3].bVomPrg = 1;
    z.m_aZeta[3].bWahlListe = 0;
    z.DeleteEintrag(20, 1);
    EXPECT_EQ(z.m_aZeta[1].nTyp, 20);
    EXPECT_EQ(z.m_aZeta[3].nTyp, 0);
    EXPECT_EQ(z.m_aZeta[3].bWahlListe, 0);  // ClearRow keeps the selection-list flag
    z.DeleteTyp(12);
    EXPECT_EQ(z.m_aZeta[0].nTyp, 0);
    EXPECT_EQ(z.m_aZeta[2].nTyp, 0);
    EXPECT_FALSE(z.GetZetaAbzweig(nullptr));
    z.DeleteAlle();
    EXPECT_EQ(z.m_aZeta[1].cwsAnz.m_sW, 0);
}

TEST_F(ZetaTest, CheckTypenLooksFromTheGivenRow)
{
    CZeta z;
    Zeile(z, 0, 2, 1, 45.0);
    EXPECT_TRUE(z.CheckTypen(0));
    EXPECT_FALSE(z.CheckTypen(1));
    Zeile(z, 3, ZT_WINKEL_BLEIBT, 1, 45.0);
    EXPECT_TRUE(z.CheckTypen(1));
}

// ---- input values ----

TEST_F(ZetaTest, CountTypedAsZeroEmptiesTheRow)
{
    CZeta z;
    Zeile(z, 0, 1, 2, 45.0);
    z.m_aZeta[0].cwsAnz.m_sW = 0;
    EXPECT_EQ(z.WertGeaendert(&z.m_aZeta[0].cwsAnz), 1);
    EXPECT_EQ(z.m_aZeta[0].nTyp, 0);
}

TEST_F(ZetaTest, TypedZetaStaysWhenItDiffersFromTheProposal)
{
    CZeta z;
    Zeile(z, 0, 1, 1, 45.0);  // proposal 0.3
    z.m_aZeta[0].cwdZeta.m_nStatus = WS_VORSCHLAG;
    z.m_aZeta[0].cwdZeta.m_dW = 0.5;
    EXPECT_EQ(z.WertGeaendert(&z.m_aZeta[0].cwdZeta), 1);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 0.5);
    EXPECT_EQ(z.m_aZeta[0].cwdZeta.m_nStatus, WS_EINGABE);
    // an angle change then leaves the user's value alone
    z.m_aZeta[0].cwdWkl.m_dW = 90.0;
    z.WertGeaendert(&z.m_aZeta[0].cwdWkl);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 0.5);
    // F3 puts the proposal back
    z.SetVorschlag(&z.m_aZeta[0].cwdZeta);
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 1.2);
    EXPECT_EQ(z.m_aZeta[0].cwdZeta.m_nStatus, WS_VORSCHLAG);
}

TEST_F(ZetaTest, DamperProposalsComeFromTheIni)
{
    m_tmp.Write("Brantel5_6.INI", "[WRZ]\r\nKlappeZu=40\r\nKlappeAuf=0.9\r\n");
    CZeta z;
    EXPECT_DOUBLE_EQ(z.m_cwdKlappeZu.m_dW, 40.0);
    EXPECT_DOUBLE_EQ(z.m_cwdKlappeAuf.m_dW, 0.9);
    z.m_cwdKlappeZu.m_dW = 60.0;
    z.WertGeaendert(&z.m_cwdKlappeZu);
    EXPECT_EQ(z.m_cwdKlappeZu.m_nStatus, WS_EINGABE);
    z.SetVorschlag(&z.m_cwdKlappeZu);
    EXPECT_DOUBLE_EQ(z.m_cwdKlappeZu.m_dW, 40.0);
    EXPECT_EQ(z.m_cwdKlappeZu.m_nStatus, WS_VORSCHLAG);
}

TEST_F(ZetaTest, CheckWerteReportsFaultyValuesAndTidiesTheRows)
{
    m_tmp.Write("Brantel5_6.INI", "[ZETA]\r\nAnzZETAmax=5\r\n");
    CZeta z;
    Zeile(z, 0, 20, 6, 30.0, 0.1);   // count above 5; no angle flag: angle becomes 0
    Zeile(z, 1, ZT_WINKEL_BLEIBT, 1, 30.0);
    z.m_cwsEintrittArt.m_sW = CZeta::UA_SCHARF;
    z.m_cwdEintrittWkl.m_dW = 10.0;  // not checked for a sharp entry
    std::string text;
    std::vector<int> ids;
    EXPECT_NE(z.CheckWerte(&text, &ids), 0);
    EXPECT_EQ(ids, std::vector<int>{1141});
    EXPECT_NE(text.find("Anzahl"), std::string::npos);
    EXPECT_EQ(z.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(z.m_aZeta[0].cwdWkl.m_dW, 0.0);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dW, 30.0);

    z.m_aZeta[0].cwsAnz.m_sW = 2;
    z.m_cwsEintrittArt.m_sW = CZeta::UA_KONISCH;  // now the entry angle counts
    ids.clear();
    EXPECT_NE(z.CheckWerte(&text, &ids), 0);
    EXPECT_EQ(ids, std::vector<int>{1104});
    z.m_cwdEintrittWkl.m_dW = 45.0;
    EXPECT_EQ(z.CheckWerte(nullptr, nullptr), 0);
    EXPECT_EQ(z.m_nStatus, CISCBase::STATUS_GUELTIG);
}

TEST_F(ZetaTest, CopyAndCompare)
{
    CZeta a(true);
    Zeile(a, 0, 1, 2, 45.0);
    a.m_cwstrKlappeBez.m_cs = "K1";
    a.m_nWarnung = 0x20;
    CZeta b;
    EXPECT_TRUE(b.IsChanged(a));
    b.Copy(a);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_FALSE(b.m_bAutoDelete);
    b.m_aZeta[0].bVomPrg = 1;
    EXPECT_FALSE(b.IsEqual(a));
    CZeta c(a);
    EXPECT_TRUE(c.IsEqual(a));
    EXPECT_EQ(c.m_aZeta[0].cwdZeta.m_nID, 1153);  // the copy keeps its bindings
}

// ---- project file ----

void Long(brn::CArchive& ar, std::int32_t v) { ar << v; }
void Dbl(brn::CArchive& ar, double v) { ar << v; }
// The value objects' own layout: value, then status (int16), display unit (uint16), enabled (int32).
void WertKopf(brn::CArchive& ar) { ar << std::int16_t(0) << std::uint16_t(0) << std::int32_t(1); }
void WShort(brn::CArchive& ar, std::int32_t v) { ar << v; WertKopf(ar); }
void WDouble(brn::CArchive& ar, double v) { ar << v; WertKopf(ar); }
void WString(brn::CArchive& ar, const std::string& v) { ar << v; WertKopf(ar); }

// A resistance list in the layout of file version v, written field by field.
std::vector<std::uint8_t> AlteListe(int v)
{
    brn::CArchive ar("alt.bn1", v);
    for (int i = 0; i < 7; ++i) {
        const bool erste = i == 0;
        WShort(ar, erste ? 2 : 0);
        WString(ar, erste ? "Knick" : "");
        WDouble(ar, erste ? 45.0 : 0.0);
        WDouble(ar, erste ? 0.6 : 0.0);
        Long(ar, erste ? 1 : 0);     // kind
        Long(ar, erste ? 1 : 0);     // angle flag
        Dbl(ar, erste ? 10.0 : 0.0);
        Dbl(ar, erste ? 90.0 : 0.0);
        Long(ar, 1);                 // selection list
        if (v >= 2) Long(ar, 0x20);  // warning bits
        if (v >= 16) Long(ar, erste ? 1 : 0);
    }
    WString(ar, "SD 1");
    WDouble(ar, 12.5);
    if (v >= 19) {
        WDouble(ar, 0.8);
        Long(ar, 0);
        WString(ar, "ACME");
    }
    WShort(ar, 1);
    WDouble(ar, 0.05);
    WDouble(ar, 60.0);
    WShort(ar, 0);
    WDouble(ar, 0.3);
    if (v >= 2) WDouble(ar, 15.0);
    Long(ar, 1);  // status
    if (v >= 4) {
        WShort(ar, 2);
        WDouble(ar, 1.0);
        WDouble(ar, 40.0);
    }
    if (v >= 47) {
        WString(ar, "KL");
        WString(ar, "K1");
    }
    return ar.Bytes();
}

class ZetaAlteDatei : public ZetaTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZetaAlteDatei, ReadsTheLayoutOfItsVersion)
{
    const int v = GetParam();
    brn::CArchive ar(AlteListe(v), "alt.bn1", v);
    CZeta z;
    z.m_bSchallDruck = 0;
    z.m_cwstrSchallHersteller.m_cs = "vorher";
    z.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());

    const ZetaEintrag& r = z.m_aZeta[0];
    EXPECT_EQ(r.cwsAnz.m_sW, 2);
    EXPECT_EQ(r.csBez.m_cs, "Knick");
    EXPECT_EQ(r.nTyp, 1);
    EXPECT_EQ(r.dOG, 90.0);
    EXPECT_EQ(r.bVomPrg, v >= 16 ? 1 : 0);
    EXPECT_EQ(z.m_nWarnung, v >= 2 ? 0x20 : 0);
    EXPECT_EQ(z.m_cwstrSchallBez.m_cs, "SD 1");
    EXPECT_EQ(z.m_cwdSchallDruck.m_dW, 12.5);
    EXPECT_EQ(z.m_bSchallDruck, v >= 19 ? 0 : 1);
    EXPECT_EQ(z.m_cwstrSchallHersteller.m_cs, v >= 19 ? "ACME" : "");
    EXPECT_EQ(z.m_cwsEintrittArt.m_sW, 1);
    EXPECT_EQ(z.m_cwdEintrittWkl.m_dW, 60.0);
    EXPECT_EQ(z.m_cwdAustrittZeta.m_dW, 0.3);
    EXPECT_EQ(z.m_cwdAustrittWkl.m_dW, v >= 2 ? 15.0 : 0.0);
    EXPECT_EQ(z.m_nStatus, 1);
    EXPECT_EQ(z.m_cwsKlappe.m_sW, v >= 4 ? 2 : 0);
    EXPECT_EQ(z.m_cwdKlappeZu.m_dW, v >= 4 ? 40.0 : 50.0);  // else the INI default
    EXPECT_EQ(z.m_cwstrKlappeBez.m_cs, v >= 47 ? "K1" : "");
    EXPECT_EQ(z.m_aZeta[0].cwdZeta.m_nID, 1153);  // loading keeps the bindings
}

INSTANTIATE_TEST_SUITE_P(Versions, ZetaAlteDatei, ::testing::Values(1, 2, 4, 16, 19, 47, 119));

TEST_F(ZetaTest, RoundTripAtTheCurrentVersion)
{
    CZeta a;
    Zeile(a, 0, 1, 2, 45.0, 10.0);
    a.m_aZeta[0].csBez.m_cs = "Umlenkung";
    a.m_aZeta[0].bVomPrg = 1;
    a.m_aZeta[0].dOG = 90.0;
    a.CalcZeta(0);
    a.m_cwsAustrittArt.m_sW = CZeta::UA_KONISCH;
    a.m_cwdAustrittWkl.m_dW = 12.5;
    a.CalcUebergaenge(0.029, 0.029, 0.1, 1.0, 1.0, false, false);
    a.m_cwstrSchallHersteller.m_cs = "Schall & Co";
    a.m_cwdSchallZeta.m_dW = 0.4;
    a.m_bSchallDruck = 0;
    a.m_cwstrKlappeHersteller.m_cs = "Klappenbau";
    a.m_nStatus = 2;

    brn::CArchive aus("neu.bn1", 119);
    a.Serialize(aus);
    brn::CArchive ein(aus.Bytes(), "neu.bn1", 119);
    CZeta b;
    b.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.m_nWarnung, CZeta::WARN_ERWEITERUNG_KONISCH);
}

TEST_F(ZetaTest, TruncatedFileThrows)
{
    std::vector<std::uint8_t> bytes = AlteListe(119);
    bytes.resize(bytes.size() - 3);
    brn::CArchive ar(bytes, "kurz.bn1", 119);
    CZeta z;
    EXPECT_THROW(z.Serialize(ar), brn::CArchiveException);
}

}  // namespace
