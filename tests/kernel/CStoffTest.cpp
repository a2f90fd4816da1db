#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "KernelTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CStoff.h"

namespace {

using StoffTest = StandortTest;

// --- Property table: two fuels, three temperatures ----------------------------------------------

struct StoffCase {
    short brst; double co2; double t;
    double cp; double eta; double lambda; double R; double rho; double tp;
};
std::ostream& operator<<(std::ostream& os, const StoffCase& c)
{
    return os << "fuel " << c.brst << ", CO2 " << c.co2 << " %, " << c.t << " °C";
}

class Stofftabelle : public StandortTest, public ::testing::WithParamInterface<StoffCase> {};

TEST_P(Stofftabelle, PropertiesFollowTheFormulasOfTheStandard)
{
    const StoffCase c = GetParam();
    CStoff s(m_gd.get());
    s.CalcSigmaH2O(c.brst, c.co2);
    s.CalcR(c.brst, c.co2);
    s.CalcTaupunkt();
    const BrennstoffZeile& b = Brennstoffe().rows[c.brst];
    s.CalcCp(c.t, c.co2, b.FC0, b.FC1, b.FC2, b.FC3);
    s.CalcEta(c.t);
    s.CalcLambda(c.t);
    s.CalcDichte(c.t);
    EXPECT_NEAR(s.m_cwdCp.m_dW, c.cp, 1e-5);
    EXPECT_NEAR(s.m_cwdEta.m_dW, c.eta, 1e-12);
    EXPECT_NEAR(s.m_cwdLambda.m_dW, c.lambda, 1e-10);
    EXPECT_NEAR(s.m_cwdR.m_dW, c.R, 1e-6);
    EXPECT_NEAR(s.m_cwdRho.m_dW, c.rho, 1e-8);
    EXPECT_NEAR(s.m_cwdTp.m_dW, c.tp, 1e-6);
}

// Gas (FW 57, f_R 0.0032, f_c 5.3 / 0.0031 / −1.2e-6 / 0.0030) at 9 % CO2:
//   σ(H2O) = 100 / (57/9 + 1) + 1.1 = 14.73636; R = 288 (1 + 0.0032·9) = 296.2944
//   p_D = 97000 · 0.1473636 = 14294.27 Pa; t_p = 4077.9 / (23.6448 − ln 14294.27) − 236.67 = 53.01148 °C
//   c_p(40) = (1011 + 2 + 0.48 + (5.3 + 0.124 − 0.00192)·9) / 1.027 = 1034.35124
//   ρ(40) = 97000 / 296.2944 / 313.15 = 1.0454322
// Oil (FW 90, f_R 0.0037, f_c 3.3 / 0.0016 / −1.0e-6 / 0.0011) at 11 % CO2:
//   σ(H2O) = 100 / (90/11 + 1) + 1.1 = 11.99109; R = 288 (1 + 0.0037·11) = 299.7216
//   p_D = 11631.356 Pa; t_p = 48.83045 °C
// η = 1.5e-5 + 4.7e-8 t − 2e-11 t², λ = 0.0223 + 6.5e-5 t for both.
INSTANTIATE_TEST_SUITE_P(TwoFuels, Stofftabelle, ::testing::Values(
    StoffCase{0, 9.0, 40.0, 1034.351237, 1.6848e-05, 0.0249, 296.2944, 1.045432206, 53.01147937},
    StoffCase{0, 9.0, 120.0, 1044.023836, 2.0352e-05, 0.0301, 296.2944, 0.832702773, 53.01147937},
    StoffCase{0, 9.0, 250.0, 1067.429406, 2.55e-05, 0.03855, 296.2944, 0.6257805509, 53.01147937},
    StoffCase{1, 11.0, 40.0, 1037.907717, 1.6848e-05, 0.0249, 299.7216, 1.033478095, 48.8304476},
    StoffCase{1, 11.0, 120.0, 1046.906037, 2.0352e-05, 0.0301, 299.7216, 0.8231811405, 48.8304476},
    StoffCase{1, 11.0, 250.0, 1069.323683, 2.55e-05, 0.03855, 299.7216, 0.6186249935, 48.8304476}));

TEST_F(StoffTest, WithoutCo2TheDewPointComesFromTheAirHumidity)
{
    CStoff s(m_gd.get());
    s.CalcSigmaH2O(0, 0.0);
    s.CalcTaupunkt();
    EXPECT_EQ(s.m_cwdSigmaH2O.m_dW, 1.1);
    // p_D = 0.011 · 97000 = 1067 Pa; t_p = 4077.9 / (23.6448 − ln 1067) − 236.67 = 7.92289 °C
    EXPECT_NEAR(s.m_cwdPD.m_dW, 1067.0, 1e-9);
    EXPECT_NEAR(s.m_cwdTp.m_dW, 7.92289, 1e-5);
}

TEST_F(StoffTest, NoWaterVapourGivesDewPointZeroAndKeepsThePartialPressure)
{
    CStoff s(m_gd.get());
    s.m_cwdPD.m_dW = 123.0;
    s.m_cwdSigmaH2O.m_dW = 0.0;
    s.CalcTaupunkt();
    EXPECT_EQ(s.m_cwdTp.m_dW, 0.0);
    EXPECT_EQ(s.m_cwdPD.m_dW, 123.0);
}

TEST_F(StoffTest, AcidDewPointIncrementIsSwitchedOffForGasUnderTheAmendment)
{
    CStoff s(m_gd.get());
    s.CalcTaupunktSaeure(1);  // oil: 20 + 10 ln 2 = 26.93147
    EXPECT_NEAR(s.m_cwdDeltaTps.m_dW, 26.93147, 1e-5);
    brn::ProgramState().m_en13384A3 = true;
    s.CalcTaupunktSaeure(1);  // group 2: unchanged
    EXPECT_NEAR(s.m_cwdDeltaTps.m_dW, 26.93147, 1e-5);
    Brennstoffe().rows[0].FS1 = 5.0;
    s.CalcTaupunktSaeure(0);  // group 1 under the amendment
    EXPECT_EQ(s.m_cwdDeltaTps.m_dW, 0.0);
}

TEST_F(StoffTest, WetStateTakesTheWetGasConstant)
{
    CStoff s(m_gd.get());
    s.m_nZustand = 2;
    s.CalcR(0, 9.0);  // 288 (1 + 0.0005·9) = 289.296
    EXPECT_NEAR(s.m_cwdR.m_dW, 289.296, 1e-9);
}

// --- Mixed gas constant of a section that becomes wet --------------------------------------------

struct KondensCase { double LTrocken; double R; int zustand; };
std::ostream& operator<<(std::ostream& os, const KondensCase& c) { return os << "dry length " << c.LTrocken; }
class RKondens : public StandortTest, public ::testing::WithParamInterface<KondensCase> {};

TEST_P(RKondens, WeightsDryAndWetByLength)
{
    CStoff s(m_gd.get());
    s.m_cwdLTrocken.m_dW = GetParam().LTrocken;
    s.CalcRKondens(10.0, 0, 9.0);
    EXPECT_NEAR(s.m_cwdR.m_dW, GetParam().R, 1e-9);
    EXPECT_EQ(s.m_nZustand, GetParam().zustand);
}
// R_dry = 288 (1 + 0.0032·9) = 296.2944, R_wet = 288 (1 + 0.0005·9) = 289.296
INSTANTIATE_TEST_SUITE_P(ThreeRegimes, RKondens, ::testing::Values(
    KondensCase{-1.0, 289.296, 2},     // no dry length: wet throughout
    KondensCase{0.0, 289.296, 2},
    KondensCase{10.0, 296.2944, 1},    // dry length equals the length: dry
    KondensCase{12.0, 296.2944, 1},
    KondensCase{4.0, 292.09536, 2}));  // (6 · 289.296 + 4 · 296.2944) / 10

// --- Reynolds number and velocity limits ----------------------------------------------------------

TEST_F(StoffTest, SlowFlowEntersTheReynoldsNumberWithHalfAMetrePerSecond)
{
    CStoff s(m_gd.get());
    s.m_cwdW.m_dW = 0.3;
    s.m_cwdRho.m_dW = 1.0;
    s.m_cwdEta.m_dW = 2e-5;
    s.CalcReynolds(0.1);  // 0.5 · 0.1 · 1.0 / 2e-5 = 2500, above the minimum
    EXPECT_NEAR(s.m_cwdRe.m_dW, 2500.0, 1e-9);
    EXPECT_EQ(s.m_bReBegrenzt, 0);
    s.CalcReynolds(0.05);  // 1250, raised to the minimum 2300
    EXPECT_EQ(s.m_cwdRe.m_dW, 2300.0);
    EXPECT_EQ(s.m_bReBegrenzt, 1);
}

TEST_F(StoffTest, TheMinimumReynoldsNumberComesFromTheIniFile)
{
    Ini("Grunddaten", "ReynoldsZahl", "3000.0");
    CGrunddaten gd;
    CStoff s(&gd);
    s.m_cwdW.m_dW = 1.0;
    s.m_cwdRho.m_dW = 1.0;
    s.m_cwdEta.m_dW = 2e-5;
    s.CalcReynolds(0.05);  // 2500 < 3000
    EXPECT_EQ(s.m_cwdRe.m_dW, 3000.0);
    EXPECT_EQ(s.m_bReBegrenzt, 1);
}

// While a run holds the setting, a record takes the run's value, not the file's.
TEST_F(StoffTest, ARecordTakesTheRunsDinKorrektur)
{
    Ini("Global", "DinKorrektur", "0");
    brn::ProgramState().m_laufDinKorrektur = true;
    EXPECT_TRUE(CStoff(m_gd.get()).m_bDinKorrektur);
    brn::ProgramState().m_laufDinKorrektur.reset();
    EXPECT_FALSE(CStoff(m_gd.get()).m_bDinKorrektur);
}

TEST_F(StoffTest, WithoutTheCorrectionTheRealVelocityAndReynoldsNumberCount)
{
    Ini("Global", "DinKorrektur", "0");
    CStoff s(m_gd.get());
    EXPECT_FALSE(s.m_bDinKorrektur);
    s.m_cwdW.m_dW = 0.3;
    s.m_cwdRho.m_dW = 1.0;
    s.m_cwdEta.m_dW = 2e-5;
    s.CalcReynolds(0.1);  // 0.3 · 0.1 / 2e-5 = 1500
    EXPECT_NEAR(s.m_cwdRe.m_dW, 1500.0, 1e-9);
    EXPECT_EQ(s.m_bReBegrenzt, 0);
}

TEST_F(StoffTest, InnerCoefficientIsRaisedToFourOnlyInMultipleOccupancy)
{
    CStoff s(m_gd.get());
    s.m_cwdNu.m_dW = 10.0;
    s.m_cwdLambda.m_dW = 0.03;
    s.CalcAlphaI(0.1, false);  // 10 · 0.03 / 0.1 = 3
    EXPECT_NEAR(s.m_cwdAlphaI.m_dW, 3.0, 1e-12);
    s.CalcAlphaI(0.1, true);
    EXPECT_EQ(s.m_cwdAlphaI.m_dW, 4.0);
}

TEST_F(StoffTest, FrictionIsStoredAsRoughOrSmooth)
{
    CStoff s(m_gd.get());
    s.m_cwdRe.m_dW = 1000.0;
    s.CalcPsi(0.15, 0.001);
    s.CalcPsi(0.15, 0.0);
    EXPECT_GT(s.m_cwdPsi.m_dW, s.m_cwdPsiGlatt.m_dW);
    CStoff t(m_gd.get());
    t.m_cwdRe.m_dW = 2300.0;  // below 2300 counts as 2300
    t.CalcPsi(0.15, 0.001);
    EXPECT_EQ(s.m_cwdPsi.m_dW, t.m_cwdPsi.m_dW);
}

// Smooth pipe at Re = 10^4, Colebrook without the roughness term from ψ = 2e-5 until two values agree
// to 5 decimals: 1/√ψ = −2 log10(2.51 / (10^4 √ψ)) settles at ψ = 0.030884 (the fixed point itself
// is 0.030883). A wall of roughness 0 is smooth, so its rough ψ is that value too, not 0.
TEST_F(StoffTest, SmoothWallHasTheSmoothFrictionAsItsRoughOne)
{
    CStoff s(m_gd.get());
    s.m_cwdRe.m_dW = 1.0e4;
    s.m_cwdPsi.m_dW = 0.0;
    s.CalcPsiRauhGlatt(0.15, 0.0);
    EXPECT_NEAR(s.m_cwdPsiGlatt.m_dW, 0.030884, 2e-6);
    EXPECT_EQ(s.m_cwdPsi.m_dW, s.m_cwdPsiGlatt.m_dW);

    // A rough wall keeps both apart: 1/√ψ = −2 log10(2.51 / (10^4 √ψ) + 0.001 / (3.71 · 0.15)) gives
    // ψ = 0.03954.
    CStoff r(m_gd.get());
    r.m_cwdRe.m_dW = 1.0e4;
    r.CalcPsiRauhGlatt(0.15, 0.001);
    EXPECT_NEAR(r.m_cwdPsiGlatt.m_dW, 0.030884, 2e-6);
    EXPECT_NEAR(r.m_cwdPsi.m_dW, 0.03954, 1e-4);
}

// --- Nothing non-finite leaves the record -------------------------------------------------------

TEST_F(StoffTest, OpenDivisionsRaiseTheCalculationError)
{
    CStoff s(m_gd.get());
    EXPECT_THROW(s.CalcAlphaI(0.0, false), CCalcExeption);
    EXPECT_THROW(s.CalcGeschwindigkeit(0.02, 0.0), CCalcExeption);
    s.m_cwdR.m_dW = 0.0;
    EXPECT_THROW(s.CalcDichte(100.0), CCalcExeption);
    s.m_cwdR.m_dW = 290.0;
    EXPECT_THROW(s.CalcDichte(-273.15), CCalcExeption);
    EXPECT_THROW(s.CalcSigmaH2O(5, 9.0), CCalcExeption);  // no such fuel row
    s.m_cwdEta.m_dW = 0.0;
    EXPECT_THROW(s.CalcReynolds(0.1), CCalcExeption);
    s.m_cwdPsiGlatt.m_dW = 0.0;
    EXPECT_THROW(s.CalcNusselt(0.1, 5.0), CCalcExeption);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(s.CalcEta(nan), CCalcExeption);  // a non-finite argument never reaches a member
    EXPECT_THROW(s.CalcLambda(std::numeric_limits<double>::infinity()), CCalcExeption);
    CStoff ohneGrunddaten(nullptr);
    EXPECT_THROW(ohneGrunddaten.CalcDichte(100.0), CCalcExeption);
}

// --- Copy ---------------------------------------------------------------------------------------

TEST_F(StoffTest, CopyTakesPropertiesWholeAndRingGapValuesOnly)
{
    CStoff a(m_gd.get());
    a.m_cwdCp.m_dW = 1050.0;
    a.m_cwdCp.m_nStatus = 0;
    a.m_cwdLuftRho.m_dW = 1.2;
    a.m_cwdLuftRho.m_nStatus = 0;
    a.m_nZustand = 2;
    a.m_nFlags = 9;
    CStoff b(nullptr);
    b = a;
    EXPECT_EQ(b.m_cwdCp.m_dW, 1050.0);
    EXPECT_EQ(b.m_cwdCp.m_nStatus, 0);
    EXPECT_EQ(b.m_cwdLuftRho.m_dW, 1.2);
    EXPECT_EQ(b.m_cwdLuftRho.m_nStatus, CWDouble().m_nStatus);
    EXPECT_EQ(b.m_nZustand, 2);
    EXPECT_EQ(b.m_nFlags, 9);
    EXPECT_EQ(b.m_pGrunddaten, m_gd.get());
}

}  // namespace
