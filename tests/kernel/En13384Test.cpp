#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "kernel/En13384.h"

namespace {

// --- Air pressure of the site -----------------------------------------------------------------

struct LuftdruckCase { double z_m; double t_C; double p_Pa; };
std::ostream& operator<<(std::ostream& os, const LuftdruckCase& c) { return os << c.z_m << " m, " << c.t_C << " °C"; }
class Luftdruck : public ::testing::TestWithParam<LuftdruckCase> {};
TEST_P(Luftdruck, FollowsTheBarometricFormula)  // p = 97000 · exp(−9.81 z / (288 (t + 273.15)))
{
    const auto c = GetParam();
    EXPECT_NEAR(en13384::Luftdruck(c.z_m, c.t_C, 288.0), c.p_Pa, 1.0);
}
INSTANTIATE_TEST_SUITE_P(Site, Luftdruck, ::testing::Values(
    LuftdruckCase{0.0, 15.0, 97000.0},
    LuftdruckCase{1000.0, -15.0, 85009.46}));  // 97000 exp(−9810 / (288 · 258.15)) = 85009.456

// --- Flue-gas properties ------------------------------------------------------------------------

TEST(Stoffwerte, ViscosityAndConductivityFollowTheirPolynomials)
{
    // η(120) = 1.5e-5 + 4.7e-8·120 − 2e-11·14400 = 1.5e-5 + 5.64e-6 − 2.88e-7 = 2.0352e-5
    EXPECT_NEAR(en13384::Eta(120.0), 2.0352e-5, 1e-12);
    // λ(250) = 0.0223 + 6.5e-5·250 = 0.03855
    EXPECT_NEAR(en13384::Lambda(250.0), 0.03855, 1e-12);
}

TEST(Stoffwerte, WithoutCo2TheWaterContentIsTheAirHumidity)
{
    EXPECT_EQ(en13384::SigmaH2O(57.0, 0.0), 1.1);
    // p_D = 0.011 · 97000 = 1067 Pa; t_p = 4077.9 / (23.6448 − ln 1067) − 236.67 = 7.9229 °C
    EXPECT_NEAR(en13384::Taupunkt(en13384::Partialdruck(97000.0, 1.1)), 7.92289, 1e-4);
}

TEST(Stoffwerte, AcidDewPointIncrementUsesTheNaturalLogarithmOfTwo)
{
    // 20 + 10 · ln 2 = 26.931 K
    EXPECT_NEAR(en13384::TaupunktSaeure(20.0, 10.0), 26.93147, 1e-5);
}

// Colebrook's implicit equation solved by bisection on x = 1/√ψ, independent of the fixed-point
// iteration under test: f(x) = x + 2 log10(2.51 x / Re + r / (3.71 D)) changes sign once.
double ColebrookBisektion(double Re, double D, double r)
{
    const auto f = [&](double x) { return x + 2.0 * std::log10(2.51 * x / Re + r / (3.71 * D)); };
    double lo = 0.5, hi = 50.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0.0 ? hi : lo) = mid;
    }
    const double x = 0.5 * (lo + hi);
    return 1.0 / (x * x);
}

struct ColebrookCase { double Re; double D_m; double r_m; };
std::ostream& operator<<(std::ostream& os, const ColebrookCase& c)
{
    return os << "Re " << c.Re << ", D " << c.D_m << " m, r " << c.r_m << " m";
}
class Colebrook : public ::testing::TestWithParam<ColebrookCase> {};
TEST_P(Colebrook, MeetsTheImplicitEquationToFiveDecimals)
{
    const auto c = GetParam();
    EXPECT_NEAR(en13384::Colebrook(c.Re, c.D_m, c.r_m), ColebrookBisektion(c.Re, c.D_m, c.r_m), 1e-5);
}
INSTANTIATE_TEST_SUITE_P(SmoothAndRough, Colebrook, ::testing::Values(
    ColebrookCase{2300.0, 0.15, 0.0}, ColebrookCase{1.0e4, 0.15, 0.0}, ColebrookCase{1.0e5, 0.2, 0.0},
    ColebrookCase{1.0e6, 0.3, 0.0}, ColebrookCase{5.0e3, 0.12, 0.001}, ColebrookCase{5.0e4, 0.15, 0.0015},
    ColebrookCase{2.0e5, 0.2, 0.005}, ColebrookCase{1.0e6, 0.5, 0.003}));

TEST(Colebrook, ReynoldsNumbersBelow2300AreTakenAs2300)
{
    EXPECT_EQ(en13384::Colebrook(1000.0, 0.15, 0.001), en13384::Colebrook(2300.0, 0.15, 0.001));
    EXPECT_NEAR(en13384::Colebrook(1000.0, 0.15, 0.0), ColebrookBisektion(2300.0, 0.15, 0.0), 1e-5);
}

// --- Section ------------------------------------------------------------------------------------

TEST(Abschnitt, SecondOuterCoefficientAndPressureSumTreatSignsAsDocumented)
{
    // P_E = 1.5·10 + 1.5·2 + (−4) + 1.5·1 = 15.5
    EXPECT_DOUBLE_EQ(en13384::Druckverlust(1.5, 10.0, 2.0, -4.0, 1.0), 15.5);
    // a negative velocity-pressure change enters with factor 1: 1.5·10 − 3 = 12
    EXPECT_DOUBLE_EQ(en13384::Druckverlust(1.5, 10.0, -3.0, 0.0, 0.0), 12.0);
}

TEST(Abschnitt, WithoutCoolingTheMeanTemperatureIsTheInletTemperature)
{
    EXPECT_EQ(en13384::MittlereTemp(0.0, 180.0, 0.0), 180.0);
    // K = 1e-9: T_m = T_e − (T_e − T_u) K/2 to first order
    EXPECT_NEAR(en13384::MittlereTemp(0.0, 180.0, 1e-9), 180.0 - 90e-9, 1e-9);
}

struct KondensatCase { double T; bool variante; double c; };
std::ostream& operator<<(std::ostream& os, const KondensatCase& c) { return os << c.T << " °C, variant " << c.variante; }
class Kondensatanteil : public ::testing::TestWithParam<KondensatCase> {};
TEST_P(Kondensatanteil, FollowsTheFitWithinItsLimits)
{
    EXPECT_NEAR(en13384::Kondensatanteil(GetParam().T, GetParam().variante), GetParam().c, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(Fits, Kondensatanteil, ::testing::Values(
    KondensatCase{30.0, false, 0.6667},  // (132.7 − 78 + 0.0133·900) / 100 = 0.6667
    KondensatCase{60.0, false, 0.2458},  // (132.7 − 156 + 0.0133·3600) / 100 = 0.2458
    KondensatCase{40.0, true, 0.8},      // (182 − 118 + 0.01·1600) / 100 = 0.80
    KondensatCase{10.0, false, 0.8},     // (132.7 − 26 + 1.33) / 100 = 1.0803, limited to 0.8
    KondensatCase{80.0, false, 0.1}));   // (132.7 − 208 + 85.12) / 100 = 0.0982, limited to 0.1

}  // namespace
