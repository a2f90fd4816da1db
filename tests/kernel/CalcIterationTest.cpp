// One step of the root search that the drivers and the junction run on an element.
#include <gtest/gtest.h>

#include "FakeModul.h"
#include "kernel/CCalcExeption.h"

namespace {

// The arguments of one step, before and after.
struct Schritt {
    const char* name;
    // in
    double f, x, xAlt, fAlt;
    int sekante;
    int n;
    double schritt, tol;
    int daempfen;
    // out
    bool weiter;
    double xNeu, xAltNeu, fAltNeu;
    int nNeu;
    double tolNeu;
};

void PrintTo(const Schritt& s, std::ostream* os)
{
    *os << s.name;
}

class CalcIterationTabelle : public ::testing::TestWithParam<Schritt> {};

TEST_P(CalcIterationTabelle, FollowsTheStepRule)
{
    const Schritt& s = GetParam();
    FakeLog log;
    FakeModul kopf(log, ModulKlasse::SKopf, "Kopf");
    std::uint8_t abbruch = 1;
    double x = s.x, xAlt = s.xAlt, fAlt = s.fAlt, tol = s.tol;
    int n = s.n;
    const bool weiter = kopf.CalcIteration(abbruch, s.f, x, xAlt, fAlt, std::uint8_t(s.sekante), n, s.schritt, tol,
                                           std::uint8_t(s.daempfen));
    EXPECT_EQ(weiter, s.weiter);
    EXPECT_NEAR(x, s.xNeu, 1e-9);
    EXPECT_NEAR(xAlt, s.xAltNeu, 1e-9);
    EXPECT_NEAR(fAlt, s.fAltNeu, 1e-9);
    EXPECT_EQ(n, s.nNeu);
    EXPECT_DOUBLE_EQ(tol, s.tolNeu);
    EXPECT_EQ(abbruch, 0);  // every recorded value clears the caller's end flag
    ASSERT_FALSE(kopf.m_aIteration.empty());
    EXPECT_DOUBLE_EQ(kopf.m_aIteration.back(), s.x);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CalcIterationTabelle,
    ::testing::Values(
        // |f| = 0.005 <= tol 0.01 with secant steps: converged, nothing changes.
        Schritt{"Konvergenz", 0.005, 20.0, 0.0, 0.0, 1, 0, 0.1, 0.01, 0, false, 20.0, 0.0, 0.0, 0, 0.01},
        // The same without secant steps: growth step 20 · 1.05 = 21, n back to 0.
        Schritt{"Wachstum", 0.005, 20.0, 0.0, 0.0, 0, 0, 0.1, 0.01, 0, true, 21.0, 0.0, 0.0, 0, 0.01},
        // Growth from -100: -105 is above absolute zero but negative, so it turns to 105.
        Schritt{"WachstumNegativ", 3.0, -100.0, 0.0, 0.0, 0, 2, 0.1, 0.01, 0, true, 105.0, 0.0, 0.0, 0, 0.01},
        // Growth from -270: -283.5 + 273.15 < 0, so the iteration starts again at 15.
        Schritt{"WachstumUnterNull", 3.0, -270.0, 0.0, 0.0, 0, 2, 0.1, 0.01, 0, true, 15.0, 0.0, 0.0, 0, 0.01},
        // Growth from 1000: 1050 is above 1000, so it falls to 0.
        Schritt{"WachstumUeber1000", 3.0, 1000.0, 0.0, 0.0, 0, 2, 0.1, 0.01, 0, true, 0.0, 0.0, 0.0, 0, 0.01},
        // First step (n = 0) with f > 0: plain step down, 20 - 0.1.
        Schritt{"EinfachAbwaerts", 2.0, 20.0, 0.0, 0.0, 1, 0, 0.1, 0.01, 0, true, 19.9, 20.0, 2.0, 1, 0.01},
        // First step with f < 0: plain step up, 20 + 0.1.
        Schritt{"EinfachAufwaerts", -2.0, 20.0, 0.0, 0.0, 1, 0, 0.1, 0.01, 0, true, 20.1, 20.0, -2.0, 1, 0.01},
        // Secant through (20, 2) and (19.9, 1.3): slope 0.7 / 0.1 = 7, x = 19.9 - 1.3 / 7.
        Schritt{"Sekante", 1.3, 19.9, 20.0, 2.0, 1, 1, 0.1, 0.01, 1, true, 19.9 - 1.3 / 7.0, 19.9, 1.3, 2, 0.01},
        // Slope (0 - 7) / (10 - 10.01) = 700 with damping: factor 0.5, x = 10.01 - 7 / 700 · 0.5.
        Schritt{"Gedaempft700", 7.0, 10.01, 10.0, 0.0, 1, 1, 0.1, 0.01, 1, true, 10.005, 10.01, 7.0, 2, 0.01},
        // The same without damping: factor 1, x = 10.01 - 0.01.
        Schritt{"Ungedaempft700", 7.0, 10.01, 10.0, 0.0, 1, 1, 0.1, 0.01, 0, true, 10.0, 10.01, 7.0, 2, 0.01},
        // Slope (0 - 14) / (10 - 10.01) = 1400 with damping: factor 0.3, x = 10.01 - 0.01 · 0.3.
        Schritt{"Gedaempft1400", 14.0, 10.01, 10.0, 0.0, 1, 1, 0.1, 0.01, 1, true, 10.007, 10.01, 14.0, 2, 0.01},
        // The residual did not move (f = fPrev, n > 0): step aside by +step, n back to 0.
        Schritt{"Stillstand", 1.5, 30.0, 29.0, 1.5, 1, 3, 0.1, 0.01, 0, true, 30.1, 29.0, 1.5, 0, 0.01},
        // Secant through (0, 100.5) and (10, 100): slope -0.05, x = 10 + 2000 = 2010 > 1500:
        // x = xPrev - 15 = -15 and n turns negative (-3, then + 1).
        Schritt{"Ueber1500", 100.0, 10.0, 0.0, 100.5, 1, 3, 0.1, 0.01, 0, true, -15.0, 10.0, 100.0, -2, 0.01},
        // A negative n takes a plain step against the sign of the residual: -15 - 0.1.
        Schritt{"NachUeber1500", 50.0, -15.0, 10.0, 100.0, 1, -2, 0.1, 0.01, 0, true, -15.1, -15.0, 50.0, -1, 0.01},
        // Two evaluations at one point give no slope: a plain step instead of a division by zero.
        Schritt{"NennerNull", 2.0, 20.0, 20.0, 3.0, 1, 2, 0.1, 0.01, 0, true, 19.9, 20.0, 2.0, 3, 0.01}),
    [](const ::testing::TestParamInfo<Schritt>& info) { return info.param.name; });

TEST(CalcIteration, AFullHistoryRestartsFromTheBestValueWithAWiderTolerance)
{
    FakeLog log;
    FakeModul kopf(log, ModulKlasse::SKopf, "Kopf");
    std::uint8_t abbruch = 0;
    double x = 20.0, xAlt = 0.0, fAlt = 0.0, tol = 0.01;
    int n = 0;

    // A residual that never comes within the tolerance and changes sign every evaluation:
    // f = ±(1 + 0.001 k), so each secant step goes half way back and x stays near 20. The smallest
    // |f| is the first (x = 20, |f| = 1).
    for (int k = 0; k < 25; ++k) {
        const double f = (k % 2 == 0 ? 1.0 : -1.0) * (1.0 + 0.001 * k);
        ASSERT_TRUE(kopf.CalcIteration(abbruch, f, x, xAlt, fAlt, 1, n, 0.1, tol, 0)) << k;
        ASSERT_EQ(n, k + 1);
    }
    ASSERT_EQ(kopf.m_aIteration.size(), 25u);
    EXPECT_DOUBLE_EQ(kopf.m_dBestRes, 1.0);
    EXPECT_DOUBLE_EQ(kopf.m_dBestX, 20.0);

    // The call after the 25th recorded value: back to the best value, tol = 1 + 0.01.
    abbruch = 1;
    EXPECT_TRUE(kopf.CalcIteration(abbruch, 1.3, x, xAlt, fAlt, 1, n, 0.1, tol, 0));
    EXPECT_DOUBLE_EQ(x, 20.0);
    EXPECT_DOUBLE_EQ(tol, 1.01);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(kopf.m_aIteration.empty());
    EXPECT_EQ(abbruch, 1);  // nothing recorded, the end flag stays

    // The next call starts a new history; at the best value the widened tolerance is met.
    EXPECT_FALSE(kopf.CalcIteration(abbruch, 1.0, x, xAlt, fAlt, 1, n, 0.1, tol, 0));
    EXPECT_EQ(kopf.m_aIteration, std::vector<double>{20.0});
    EXPECT_EQ(abbruch, 0);
}

TEST(CalcIteration, ASecantStepBelowAbsoluteZeroEndsTheRunWithTheCalculationError)
{
    FakeLog log;
    FakeModul kopf(log, ModulKlasse::SKopf, "Kopf", 2, 3);
    kopf.m_aIteration = {1.0, 2.0};
    std::uint8_t abbruch = 0;
    // Secant through (0, 400) and (1, 401): slope 1, x = 1 - 401 = -400 °C.
    double x = 1.0, xAlt = 0.0, fAlt = 400.0, tol = 0.01;
    int n = 1;
    try {
        kopf.CalcIteration(abbruch, 401.0, x, xAlt, fAlt, 1, n, 0.1, tol, 0);
        FAIL() << "no exception";
    } catch (const CCalcExeption& e) {
        EXPECT_DOUBLE_EQ(e.dWert1, -400.0);
        EXPECT_EQ(e.bFlag3, 1);
        EXPECT_EQ(e.bFlag1, 0);
        EXPECT_EQ(e.csText, "CSKopf(2.3)");
    }
    EXPECT_DOUBLE_EQ(x, -400.0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(kopf.m_aIteration.empty());
}

TEST(CalcIteration, ANewExceptionIsEmpty)
{
    const CCalcExeption e;
    EXPECT_EQ(e.dWert1, 0.0);
    EXPECT_EQ(e.dWert6, 0.0);
    EXPECT_EQ(e.bFlag3, 0);
    EXPECT_EQ(e.nWert, 0);
    EXPECT_TRUE(e.csText.empty());
}

}  // namespace
