// The offset of a chimney section from two given values, and its bend row in the resistance lists.
#include <gtest/gtest.h>

#include <string>

#include "SectionTestUmgebung.h"
#include "elements/sections/Versatz.h"
#include "kernel/CZeta.h"
#include "kernel/TestKatalog.h"

namespace {

struct VersatzFall {
    const char* name;
    VersatzWerte ein;
    // Expected α, v, l, h, L, H, worked by hand.
    double alpha, v, l, h, L, H;
};

VersatzWerte Ein(int nModus, double L, double H, double alpha, double v, double l, double h)
{
    VersatzWerte w;
    w.nModus = nModus;
    w.L = L;
    w.H = H;
    w.alpha = alpha;
    w.v = v;
    w.l = l;
    w.h = h;
    w.bAlpha = alpha != 0.0;
    w.bV = v != 0.0;
    w.bL = l != 0.0;
    w.bH = h != 0.0;
    return w;
}

class VersatzRegeln : public ::testing::TestWithParam<VersatzFall> {};

TEST_P(VersatzRegeln, ErgaenztDieFehlendenWerte)
{
    const VersatzFall f = GetParam();
    const VersatzErgebnis e = ErmittleVersatz(f.ein);
    ASSERT_EQ(e.nMeldung, 0);
    EXPECT_NEAR(e.werte.alpha, f.alpha, 1e-9);
    EXPECT_NEAR(e.werte.v, f.v, 1e-9);
    EXPECT_NEAR(e.werte.l, f.l, 1e-9);
    EXPECT_NEAR(e.werte.h, f.h, 1e-9);
    EXPECT_NEAR(e.werte.L, f.L, 1e-9);
    EXPECT_NEAR(e.werte.H, f.H, 1e-9);
}

// Mode 1 keeps H and sets L = H − h + l; mode 2 keeps L and sets H = L + h − l.
INSTANTIATE_TEST_SUITE_P(
    Versatz, VersatzRegeln,
    ::testing::Values(
        // l = 1 / sin 30° = 2, h = 2 cos 30° = 1.732 → 1.73, L = 5 − 1.73 + 2 = 5.27
        VersatzFall{"AlphaUndV", Ein(1, 0, 5, 30, 1, 0, 0), 30, 1, 2, 1.73, 5.27, 5},
        // h = 2 cos 30° = 1.73, v = 2 sin 30° = 1
        VersatzFall{"AlphaUndL", Ein(1, 0, 5, 30, 0, 2, 0), 30, 1, 2, 1.73, 5.27, 5},
        // l = 1 / cos 60° = 2, v = 2 sin 60° = 1.732 → 1.73, L = 5 − 1 + 2 = 6
        VersatzFall{"AlphaUndH", Ein(1, 0, 5, 60, 0, 0, 1), 60, 1.73, 2, 1, 6, 5},
        // α = arcsin 0.6 = 36.87° → 36.9, h = 5 · 0.8 = 4, L = 5 − 4 + 5 = 6
        VersatzFall{"VUndL", Ein(1, 0, 5, 0, 3, 5, 0), 36.9, 3, 5, 4, 6, 5},
        // l = √(9 + 16) = 5, α = arcsin(3/5) = 36.9
        VersatzFall{"VUndH", Ein(1, 0, 5, 0, 3, 0, 4), 36.9, 3, 5, 4, 6, 5},
        // α = arccos(4/5) = 36.9, v = 5 sin α = 3
        VersatzFall{"LUndH", Ein(1, 0, 5, 0, 0, 5, 4), 36.9, 3, 5, 4, 6, 5},
        // mode 2: h = v = 2 · 0.7071 = 1.41, H = 10 + 1.41 − 2 = 9.41
        VersatzFall{"LaengeGegeben", Ein(2, 10, 0, 45, 0, 2, 0), 45, 1.41, 2, 1.41, 10, 9.41},
        // l = h: a vertical offset, α = 0 and v = 0; L = 5 − 2 + 2 = 5
        VersatzFall{"Senkrecht", Ein(1, 0, 5, 0, 0, 2, 2), 0, 0, 2, 2, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Versatz, NichtGenauZweiWerteAendernNichts)
{
    VersatzWerte w = Ein(1, 7, 5, 30, 1, 2, 0);  // three ticked
    VersatzErgebnis e = ErmittleVersatz(w);
    EXPECT_EQ(e.nMeldung, 10395);
    EXPECT_EQ(e.werte.L, 7);
    EXPECT_EQ(e.werte.alpha, 30);
    EXPECT_EQ(e.werte.l, 2);

    w = Ein(1, 7, 5, 30, 0, 0, 0);  // one ticked
    EXPECT_EQ(ErmittleVersatz(w).nMeldung, 10395);
}

// v > l and h > l have no angle: the input is inconsistent, the unticked values are cleared and
// L and H stay as they were.
TEST(Versatz, UnschluessigeEingabeLaesstLUndHStehen)
{
    for (const VersatzWerte& w : {Ein(1, 7, 5, 0, 3, 2, 0),      // v > l
                                  Ein(2, 7, 5, 0, 0, 2, 3),      // h > l
                                  Ein(1, 7, 1, 30, 1, 0, 0),     // h = 1.73 ≥ H = 1
                                  Ein(2, 1.5, 5, 30, 1, 0, 0)})  // l = 2 ≥ L = 1.5
    {
        VersatzWerte mitAlten = w;
        if (!mitAlten.bAlpha) mitAlten.alpha = 12;  // unticked values from an earlier computation
        if (!mitAlten.bH) mitAlten.h = 0.5;
        const VersatzErgebnis e = ErmittleVersatz(mitAlten);
        EXPECT_EQ(e.nMeldung, 10397);
        EXPECT_EQ(e.werte.L, w.L);
        EXPECT_EQ(e.werte.H, w.H);
        EXPECT_EQ(e.werte.alpha, w.bAlpha ? w.alpha : 0.0);
        EXPECT_EQ(e.werte.h, w.bH ? w.h : 0.0);
        EXPECT_EQ(e.werte.v, w.v);
        EXPECT_EQ(e.werte.l, w.l);
    }
}

// A ticked value of 0 leaves no rule: nothing is computed and no message is given.
TEST(Versatz, KeineRegelOhneMeldung)
{
    VersatzWerte w = Ein(1, 7, 5, 0, 1, 0, 0);
    w.bAlpha = true;
    const VersatzErgebnis e = ErmittleVersatz(w);
    EXPECT_EQ(e.nMeldung, -1);
    EXPECT_EQ(e.werte.L, 7);
    EXPECT_EQ(e.werte.l, 0);
}

class VersatzKnick : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        // Masks 2 and 1: one bit that only 26 (negative pressure) or only 25 (positive) has.
        m_katalog.zeta = {{"Umlenkung", ";2;2;1;0;90"}, {"Umlenkung Ü", ";1;2;1;0;90"}, {"Knick", ";2;1;1;0;90"}};
        m_katalog.Installieren();
    }
    // A bend row, entered by the program (an offset's) or picked by the planner.
    static void Zeile(CZeta& z, int n, short nTyp, double dWinkel, bool bVomPrg = true)
    {
        z.m_aZeta[n].nTyp = nTyp;
        z.m_aZeta[n].cwsAnz.m_sW = 1;
        z.m_aZeta[n].bWkl = 1;
        z.m_aZeta[n].cwdWkl.m_dW = dWinkel;
        z.m_aZeta[n].bVomPrg = bVomPrg ? 1 : 0;
    }
    brn::test::CTestKatalog m_katalog;
};

TEST_F(VersatzKnick, ErsteKnickzeileNachDemEintritt)
{
    CZeta z;
    EXPECT_EQ(FindeVersatzKnick(z, false), -1);
    Zeile(z, 0, ZT_KNICK, 15);
    Zeile(z, 2, ZT_UMLENKUNG, 30);
    double w = 0;
    EXPECT_EQ(FindeVersatzKnick(z, false, &w), 0);
    EXPECT_EQ(w, 15);
    EXPECT_EQ(FindeVersatzKnick(z, true, &w), 2);  // row 0 is the inlet's
    EXPECT_EQ(w, 30);
}

// A bend the planner picked is not the offset's: the offset writes a row of its own beside it and
// empties only that one.
TEST_F(VersatzKnick, DieKnickzeileDesPlanersBleibtSeine)
{
    CZeta z;
    Zeile(z, 0, ZT_UMLENKUNG, 90, false);
    Zeile(z, 1, ZT_KNICK, 15, false);
    EXPECT_EQ(FindeVersatzKnick(z, false), -1);
    const CZeta vorher = z;
    const int n = SchreibeVersatzKnick(z, false, 45, false, "");
    ASSERT_EQ(n, 2);
    EXPECT_EQ(z.m_aZeta[2].bVomPrg, 1);
    EXPECT_EQ(z.m_aZeta[2].cwdWkl.m_dW, 45);
    EXPECT_EQ(FindeVersatzKnick(z, false), 2);
    // A second computation changes the offset's row, not the planner's.
    EXPECT_EQ(SchreibeVersatzKnick(z, false, 30, false, ""), 2);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dW, 15);
    LoescheVersatzKnick(z, false);
    EXPECT_EQ(z.m_aZeta[2].cwsAnz.m_sW, 0);
    EXPECT_EQ(z.m_aZeta[2].nTyp, ZT_LEER);
    for (int i : {0, 1}) {
        EXPECT_EQ(z.m_aZeta[i].nTyp, vorher.m_aZeta[i].nTyp) << i;
        EXPECT_EQ(z.m_aZeta[i].cwsAnz.m_sW, 1) << i;
        EXPECT_EQ(z.m_aZeta[i].cwdWkl.m_dW, vorher.m_aZeta[i].cwdWkl.m_dW) << i;
    }
}

// A section with an inlet keeps row 0 for the inlet fitting, also while it is empty: the new bend
// goes behind it, where the search finds it and "kein Versatz" empties it again.
TEST_F(VersatzKnick, HinterDerLeerenEintrittszeile)
{
    CZeta z;
    const int n = SchreibeVersatzKnick(z, true, 45, false, "");
    ASSERT_EQ(n, 1);
    EXPECT_EQ(z.m_aZeta[0].cwsAnz.m_sW, 0);
    EXPECT_EQ(z.m_aZeta[0].nTyp, ZT_LEER);
    EXPECT_EQ(z.m_aZeta[1].nTyp, ZT_UMLENKUNG);
    EXPECT_EQ(z.m_aZeta[1].cwsAnz.m_sW, 2);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dW, 45);
    EXPECT_EQ(FindeVersatzKnick(z, true), 1);
    LoescheVersatzKnick(z, true);
    for (const ZetaEintrag& e : z.m_aZeta) EXPECT_EQ(e.cwsAnz.m_sW, 0);
}

TEST_F(VersatzKnick, VorhandeneZeileNimmtDenWinkelOderDieAnzahlNull)
{
    CZeta z;
    Zeile(z, 1, ZT_UMLENKUNG, 30);
    EXPECT_EQ(SchreibeVersatzKnick(z, false, 45, false, ""), 1);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dW, 45);
    EXPECT_EQ(z.m_aZeta[1].cwsAnz.m_sW, 1);
    EXPECT_EQ(SchreibeVersatzKnick(z, false, 0, false, ""), 1);
    EXPECT_EQ(z.m_aZeta[1].cwsAnz.m_sW, 0);
    EXPECT_EQ(z.m_aZeta[1].cwdWkl.m_dW, 45);
}

TEST_F(VersatzKnick, NeueZeileAusDemKatalogNachDruckart)
{
    for (const auto& [bUeberdruck, name] : {std::pair{false, "Umlenkung"}, std::pair{true, "Umlenkung Ü"}}) {
        CZeta z;
        const int n = SchreibeVersatzKnick(z, false, 30, bUeberdruck, "");
        ASSERT_EQ(n, 0);
        EXPECT_EQ(z.m_aZeta[0].csBez.m_cs, name);
        EXPECT_EQ(z.m_aZeta[0].nTyp, ZT_UMLENKUNG);
        EXPECT_EQ(z.m_aZeta[0].cwsAnz.m_sW, 2);
        EXPECT_EQ(z.m_aZeta[0].cwdWkl.m_dW, 30);
    }
    // The name from the INI picks the catalogue row.
    CZeta z;
    EXPECT_EQ(SchreibeVersatzKnick(z, false, 20, false, "Knick"), 0);
    EXPECT_EQ(z.m_aZeta[0].nTyp, ZT_KNICK);
}

TEST_F(VersatzKnick, LoeschenLeertDieZeileAuchInZeileNull)
{
    CZeta z;
    Zeile(z, 0, ZT_UMLENKUNG, 30);
    LoescheVersatzKnick(z, false);
    EXPECT_EQ(z.m_aZeta[0].nTyp, ZT_LEER);
    EXPECT_EQ(z.m_aZeta[0].cwsAnz.m_sW, 0);
    // With an inlet, row 0 is the inlet's and stays.
    Zeile(z, 0, ZT_KNICK, 90);
    LoescheVersatzKnick(z, true);
    EXPECT_EQ(z.m_aZeta[0].nTyp, ZT_KNICK);
}

}  // namespace
