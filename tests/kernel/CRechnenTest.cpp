#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "KernelTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CRechnen.h"

namespace {

constexpr double pi = std::numbers::pi;

using RechnenTest = StandortTest;

// --- One dry section ------------------------------------------------------------------------------

// Chimney of gas flue gas (9 % CO2), round D_h = 0.15 m, L = H = 8 m, roughness 1 mm, Σζ = 1.5,
// m = 0.02 kg/s, T_e = 150 °C, T_u = 15 °C, 1/Λ = 0.3 m²K/W, α_a = 8, D_ha = 0.25 m, S_H = 0.5,
// S_E = 1.5; the properties are taken at T_m = 130 °C.
TEST_F(RechnenTest, DrySectionFollowsTheEquationsByHand)
{
    const double dh = 0.15, A = pi * dh * dh / 4.0, U = pi * dh, L = 8.0, m = 0.02;
    const BrennstoffZeile& b = Brennstoffe().rows[0];
    CRechnen r(m_gd.get());
    r.CalcR(0, 9.0);
    r.CalcCp(130.0, 9.0, b.FC0, b.FC1, b.FC2, b.FC3);
    r.CalcEta(130.0);
    r.CalcLambda(130.0);
    r.CalcPrandtl();
    r.CalcDichte(130.0);
    r.CalcGeschwindigkeit(m, A);
    r.CalcReynolds(dh);
    r.CalcPsi(dh, 0.001);
    r.CalcPsi(dh, 0.0);
    r.CalcNusselt(dh, L);
    r.CalcAlphaI(dh, false);
    // c_p = 1045.486349, ρ = 97000 / 296.2944 / 403.15 = 0.8120478611, w = 0.02 / 0.0176715 / ρ = 1.393721403
    // Re = w · 0.15 · ρ / 2.0772e-5 = 8172.7938, Pr = 2.0772e-5 · c_p / 0.03075 = 0.7062388
    // ψ = 0.0406833, ψ_glatt = 0.0325987 (Colebrook by bisection)
    // Nu = (ψ/ψ_g)^0.67 · 0.0214 (Re^0.8 − 100) Pr^0.4 (1 + (0.15/8)^0.67) = 28.84943; α_i = Nu λ / D_h = 5.914133
    EXPECT_NEAR(r.m_cwdRe.m_dW, 8172.793791, 1e-4);
    EXPECT_NEAR(r.m_cwdAlphaI.m_dW, 5.914133138, 1e-4);  // ψ iterated to 5 decimals only

    r.CalcWaermedurchgang(0.3, 8.0, dh, 0.25, 0.5);
    r.CalcAbkuehlzahl(U, L, m);
    r.CalcMittlereTemp(15.0, 150.0);
    r.CalcAustrittsTemp(15.0, 150.0);
    // k = 1 / (1/5.914133 + (0.15/(0.25·8) + 0.3)·0.5) = 2.804368742
    // K = k · 0.471239 · 8 / (0.02 · 1045.486349) = 0.5056125841
    // T_m = 15 + 135 (1 − e^−K)/K = 120.9638208; T_o = 15 + 135 e^−K = 96.42335875
    EXPECT_NEAR(r.m_cwdK.m_dW, 2.804368742, 1e-5);
    EXPECT_NEAR(r.m_cwdAbkuehlzahl.m_dW, 0.5056125841, 1e-6);
    EXPECT_NEAR(r.m_cwdTm.m_dW, 120.9638208, 0.01);
    EXPECT_NEAR(r.m_cwdTo.m_dW, 96.42335875, 0.01);

    r.CalcReibungsdruck(L, dh, 1.5);
    r.CalcAuftrieb(8.0, m_gd->m_dDichteAktuell, 0.0);
    r.m_cwdRhoE.m_dW = 0.7736667735;  // p_L / R / (150 + 273.15)
    r.m_cwdWE.m_dW = 1.462862983;     // m / A / ρ_E
    r.m_cwdRhoA.m_dW = 0.8858243904;  // p_L / R / (96.42336 + 273.15)
    r.m_cwdWA.m_dW = 1.277644301;
    r.CalcGeschwDruckIntern();
    r.CalcDruckverlust();
    // P_R = (ψ · 8 / 0.15 + 1.5) ρ/2 w² = 2.894296505
    // P_H = (1.168854956 − 0.8120478611) · 9.81 · 8 = 28.0022208
    // P_G = ρ_A/2 w_A² − ρ_E/2 w_E² = 0.7229951 − 0.8278074 = −0.1048123334
    // P_E = 1.5 · P_R + P_G (negative: factor 1) = 4.236632424
    EXPECT_NEAR(r.m_cwdPR.m_dW, 2.894296505, 0.01);
    EXPECT_NEAR(r.m_cwdPH.m_dW, 28.0022208, 0.01);
    EXPECT_NEAR(r.m_cwdPG.m_dW, -0.1048123334, 0.01);
    EXPECT_NEAR(r.m_cwdPE.m_dW, 4.236632424, 0.01);
}

// --- One condensing section -----------------------------------------------------------------------

// L = 1 m (32 steps of 3.125 cm), D_h = 0.1 m, D_ha = 0.11 m, 1/Λ = 0.05, α_a = 8, S_H = 1,
// m = 0.01 kg/s, T_e = 60 °C, T_u = 10 °C, α_i = 7, c_p = 1040, R = 296.3, p_L = 97000.
// Expected values: the steps of the condensation pass worked by hand (tests/fixtures/kernel/kondensation.py)
// with p_s(θ) = 100 exp(56.88 − 6891.3/T − 5.32 ln T), ΔX = (p_s1/(p_L − p_s1) − p_s2/(p_L − p_s2)) R/496,
// Q_K = m 2.5e6 ΔX c, c = (132.7 − 2.6 T + 0.0133 T²)/100, the secant on T_chk = T to 2 decimals.
TEST_F(RechnenTest, CondensingSectionFollowsTheStepwiseCalculation)
{
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 7.0;
    r.m_cwdCp.m_dW = 1040.0;
    r.m_cwdR.m_dW = 296.3;
    r.CalcKondensation(1.0, 10.0, 0.01, 0.01, 60.0, 0.05, 8.0, 0.1, 0.11, pi * 0.1, pi * 0.0025, 1.0);
    EXPECT_EQ(r.m_cwdLTrocken.m_dW, -1.0);                 // the inner wall never falls below 0 °C
    EXPECT_NEAR(r.m_cwdTo.m_dW, 57.79933272, 0.01);        // T_end of the 32nd step
    EXPECT_NEAR(r.m_cwdAbkuehlzahl.m_dW, 0.1381484136, 1e-4);  // ΣK of the steps
    EXPECT_NEAR(r.m_cwdTm.m_dW, 56.6999867, 0.01);         // 10 + 50 (1 − e^−ΣK)/ΣK
    EXPECT_NEAR(r.m_cwdK.m_dW, 4.582376038, 1e-3);         // k of the last step
    EXPECT_NEAR(r.m_dAlphaK, 11.50937988, 0.01);           // α_K of the last step
    EXPECT_NEAR(r.m_dMassenstromKond, 0.00993236373, 1e-7);
    EXPECT_NEAR(r.m_cwdRho.m_dW, 0.9924842233, 1e-5);      // 97000 / 296.3 / (T_m + 273.15)
    EXPECT_NEAR(r.m_cwdW.m_dW, 1.282881395, 1e-4);         // 0.01 / 0.0078540 / ρ
    r.CalcAuftrieb(1.0, m_gd->m_dDichteAktuell, 0.0);
    EXPECT_NEAR(r.m_cwdPH.m_dW, 1.730196887, 0.01);        // (1.168854956 − ρ) · 9.81 · 1
}

TEST_F(RechnenTest, CondensationStepsAreAtMostFiveCentimetres)
{
    // L = 0.3 m: 0.3 / 2³ = 0.0375 m. With T_u = −20 °C the inner wall first falls below 0 °C in
    // the sixth step, which starts at 5 · 0.0375 = 0.1875 m (not a multiple of 0.075 m).
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 4.0;
    r.m_cwdCp.m_dW = 1040.0;
    r.m_cwdR.m_dW = 296.3;
    r.CalcKondensation(0.3, -20.0, 0.002, 0.002, 50.0, 0.0, 8.0, 0.1, 0.12, pi * 0.1, pi * 0.0025, 1.0);
    EXPECT_NEAR(r.m_cwdLTrocken.m_dW, 0.1875, 1e-12);
    EXPECT_NEAR(r.m_cwdTo.m_dW, 41.81884373, 0.01);
    EXPECT_NEAR(r.m_cwdTm.m_dW, 45.46132734, 0.01);
}

TEST_F(RechnenTest, HotFlueGasOnlyClearsTheDryLength)
{
    CRechnen r(m_gd.get());
    r.m_cwdTo.m_dW = 77.0;
    r.m_cwdLTrocken.m_dW = 3.0;
    r.CalcKondensation(1.0, 10.0, 0.01, 0.01, 80.0, 0.05, 8.0, 0.1, 0.11, pi * 0.1, pi * 0.0025, 1.0);
    EXPECT_EQ(r.m_cwdLTrocken.m_dW, -1.0);
    EXPECT_EQ(r.m_cwdTo.m_dW, 77.0);
}

TEST_F(RechnenTest, AStepThatDoesNotSettleThrowsTheCondensationCode)
{
    // m = 0.2 kg/s, T_e = 45 °C, T_u = −20 °C, D_h = 0.2 m, 1/Λ = 0.5, α_i = 4: the check temperature
    // of the first step swings between about 45.4 °C and 98 °C and never meets 45 °C.
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 4.0;
    r.m_cwdCp.m_dW = 1040.0;
    r.m_cwdR.m_dW = 296.3;
    try {
        r.CalcKondensation(1.0, -20.0, 0.2, 0.2, 45.0, 0.5, 8.0, 0.2, 0.22, pi * 0.2, pi * 0.01, 1.0);
        FAIL() << "no exception";
    } catch (const CCalcCode& c) {
        EXPECT_EQ(c.nCode, CRechnen::kKondensKeineKonvergenz);
    }
    EXPECT_TRUE(std::isfinite(r.m_cwdTm.m_dW));
    EXPECT_TRUE(std::isfinite(r.m_cwdK.m_dW));
}

TEST_F(RechnenTest, ACondensationStepWithoutFiniteNumbersThrowsTheCondensationCode)
{
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 0.0;  // no heat transfer: every quotient of the step is open
    r.m_cwdCp.m_dW = 1040.0;
    r.m_cwdR.m_dW = 296.3;
    try {
        r.CalcKondensation(1.0, 10.0, 0.01, 0.01, 60.0, 0.05, 8.0, 0.1, 0.11, pi * 0.1, pi * 0.0025, 1.0);
        FAIL() << "no exception";
    } catch (const CCalcCode& c) {
        EXPECT_EQ(c.nCode, CRechnen::kKondensUngueltig);
    }
}

// --- Smaller equations --------------------------------------------------------------------------

TEST_F(RechnenTest, SecondCoefficientTakes23AboveAnOuterCoefficientOf8)
{
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 6.0;
    // 1 / (1/6 + (0.15/(0.25·8) + 0.3 + 0.1)) = 1.558441558
    r.CalcWaermedurchgangB(0.3, 8.0, 0.15, 0.25, 1.0, 0.1);
    EXPECT_NEAR(r.m_cwdKb.m_dW, 1.558441558, 1e-8);
    // α_a = 8.1 counts as 23: 1 / (1/6 + (0.15/(0.25·23) + 0.4)) = 1.687041565
    r.CalcWaermedurchgangB(0.3, 8.1, 0.15, 0.25, 1.0, 0.1);
    EXPECT_NEAR(r.m_cwdKb.m_dW, 1.687041565, 1e-8);
}

TEST_F(RechnenTest, DryLengthRunsToTheDewPointOrToFreezing)
{
    CRechnen r(m_gd.get());
    r.m_cwdK.m_dW = 2.5;
    r.m_cwdAlphaI.m_dW = 6.0;
    r.m_cwdCp.m_dW = 1045.0;
    r.m_cwdTp.m_dW = 53.0;
    r.m_cwdTe.m_dW = 100.0;
    const double U = pi * 0.15;
    // g = 2.5/6; T* = (53 + g·10)/(1 − g) = 98.0; x = 105/103; L_K = ln x · 1045 · 0.01 / (U · 2.5) = 0.1705867
    r.CalcKondensLaenge(U, -5.0, -10.0, 0.01, 20.0, false);
    EXPECT_NEAR(r.m_cwdLTrocken.m_dW, 0.1705867092, 1e-8);
    // to 0 °C: T* = g·10/(1 − g) = 7.142857; x = 105/12.142857 = 8.647059; L_K = 19.1350427
    r.CalcKondensLaenge(U, -5.0, -10.0, 0.01, 20.0, true);
    EXPECT_NEAR(r.m_cwdLTrocken.m_dW, 19.1350427, 1e-6);
    // ambient air warmer than T* (x = 1 / (98 − 99) < 0): dry over the whole length
    r.CalcKondensLaenge(U, 99.0, -10.0, 0.01, 20.0, false);
    EXPECT_EQ(r.m_cwdLTrocken.m_dW, 20.0);
    // surroundings at the freezing limit itself (T_u = T_u2 = 0 °C): T* = 0 = T_u, the gas only
    // tends towards 0 °C and the wall, (1 − g) T + g · 0 > 0, stays dry over the whole length
    r.CalcKondensLaenge(U, 0.0, 0.0, 0.01, 20.0, true);
    EXPECT_EQ(r.m_cwdLTrocken.m_dW, 20.0);
}

TEST_F(RechnenTest, HeatFlowsUseTheInletAndOutletHeatCapacities)
{
    const BrennstoffZeile& b = Brennstoffe().rows[0];
    CRechnen r(m_gd.get());
    r.m_dCO2Start = 9.0;
    r.m_dCpF0 = b.FC0; r.m_dCpF1 = b.FC1; r.m_dCpF2 = b.FC2; r.m_dCpF3 = b.FC3;
    r.m_cwdCp.m_dW = 1045.486349;
    r.m_cwdTe.m_dW = 150.0;
    r.m_cwdTo.m_dW = 96.4;
    r.m_cwdTm.m_dW = 120.96;
    r.CalcWaermestroeme(0.02);
    EXPECT_NEAR(r.m_cwdQe.m_dW, 8874.135342, 1e-5);  // 423.15 · 0.02 · c_p(150) = 1048.580331
    EXPECT_NEAR(r.m_cwdQo.m_dW, 7692.520300, 1e-5);  // 369.55 · 0.02 · c_p(96.4) = 1040.795603
    EXPECT_NEAR(r.m_cwdQm.m_dW, 8240.732500, 1e-5);  // 394.11 · 0.02 · 1045.486349 (c_p restored)
    EXPECT_EQ(r.m_cwdCp.m_dW, 1045.486349);
}

TEST_F(RechnenTest, VelocityPressureChangeIsZeroWithoutASecondDensity)
{
    CRechnen r(m_gd.get());
    r.m_cwdRho.m_dW = 0.9;
    r.m_cwdW.m_dW = 2.0;
    r.CalcGeschwDruck(0.0, 5.0);
    EXPECT_EQ(r.m_cwdPG.m_dW, 0.0);
    r.CalcGeschwDruck(1.0, 3.0);  // 1/2 · 9 − 0.9/2 · 4 = 2.7
    EXPECT_NEAR(r.m_cwdPG.m_dW, 2.7, 1e-12);
}

TEST_F(RechnenTest, VariantTextNamesLoadCondensationAndSecondaryAir)
{
    CRechnen r(m_gd.get());
    r.m_nZustand = 2;
    r.GetVarianteText(BF_VOLLLAST, false);
    EXPECT_EQ(r.m_csVariante, " (VL/Einstellwert, mit Kondensation)");
    EXPECT_EQ(r.m_nFlags, BF_VOLLLAST);
    r.m_nZustand = 1;
    r.GetVarianteText(BF_TEILLAST, true);
    EXPECT_EQ(r.m_csVariante, " (TL)");
    r.GetVarianteText(BF_NEBENLUFT, true);
    EXPECT_EQ(r.m_csVariante, " (Wrz. aus, NL aktiv)");
    r.GetVarianteText(BF_NEBENLUFT | BF_TEILLAST, false);
    EXPECT_EQ(r.m_csVariante, " (TL)");
}

TEST_F(RechnenTest, OpenDivisionsRaiseTheCalculationError)
{
    CRechnen r(m_gd.get());
    r.m_cwdAlphaI.m_dW = 0.0;
    EXPECT_THROW(r.CalcWaermedurchgang(0.3, 8.0, 0.15, 0.25, 1.0), CCalcExeption);  // 1/(α_i + α_K) open
    r.m_cwdAlphaI.m_dW = 6.0;
    EXPECT_THROW(r.CalcWaermedurchgang(0.3, 0.0, 0.15, 0.25, 1.0), CCalcExeption);  // D_h/(D_ha α_a) open
    r.m_cwdK.m_dW = 2.0;
    r.m_cwdCp.m_dW = 0.0;
    EXPECT_THROW(r.CalcAbkuehlzahl(0.5, 8.0, 0.02), CCalcExeption);
    EXPECT_THROW(r.CalcReibungsdruck(8.0, 0.0, 1.0), CCalcExeption);
    r.m_cwdK.m_dW = 6.0;  // k equal to α_i: the wall temperature never moves
    EXPECT_THROW(r.CalcKondensLaenge(0.5, 10.0, 10.0, 0.02, 8.0, false), CCalcExeption);
}

// The stored extras go with the copy, as the file holds them: an undo and redo must not lose them.
TEST_F(RechnenTest, CopyCarriesTheStoredExtrasAndLeavesTheCounterAlone)
{
    CRechnen a(m_gd.get());
    a.m_cwdTm.m_dW = 100.0;
    a.m_cwdZusatz6.m_dW = 7.0;
    a.m_nZaehler = 4;
    a.m_cwdRsTm.m_dW = 12.0;
    a.m_cwdRsTm.m_nStatus = 0;
    a.m_csVariante = " (TL)";
    a.m_dGross = 5.0;
    CRechnen b(nullptr);
    b.m_nZaehler = 9;
    b = a;
    EXPECT_EQ(b.m_cwdTm.m_dW, 100.0);
    EXPECT_EQ(b.m_cwdZusatz6.m_dW, 7.0);
    EXPECT_EQ(b.m_nZaehler, 9);
    EXPECT_EQ(b.m_cwdRsTm.m_dW, 12.0);
    EXPECT_EQ(b.m_cwdRsTm.m_nStatus, CWDouble().m_nStatus);
    EXPECT_EQ(b.m_csVariante, " (TL)");
    EXPECT_EQ(b.m_dGross, 5.0);
}

// A list copy gives each record as its copy constructor does, whatever the records the target held
// before: none of their values (the counter, the extras the copy leaves alone) shows through, and
// the target takes the source's length.
TEST_F(RechnenTest, ListCopyGivesFreshCopiesOverTheRecordsTheTargetHeld)
{
    const auto satz = [this](double tm, int nZaehler, double zusatz6) {
        auto r = std::make_unique<CRechnen>(m_gd.get());
        r->m_cwdTm.m_dW = tm;
        r->m_nZaehler = nZaehler;
        r->m_cwdZusatz6.m_dW = zusatz6;
        r->m_csVariante = "T" + std::to_string(tm);
        return r;
    };
    std::vector<std::unique_ptr<CRechnen>> quelle;
    for (int i = 0; i < 3; ++i) quelle.push_back(satz(100.0 + i, 4, 7.0));

    for (const std::size_t nVorher : {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
        SCOPED_TRACE(nVorher);
        std::vector<std::unique_ptr<CRechnen>> ziel;
        for (std::size_t i = 0; i < nVorher; ++i) ziel.push_back(satz(50.0, 9, 3.0));
        KopiereRechnenListe(ziel, quelle);
        ASSERT_EQ(ziel.size(), quelle.size());
        for (std::size_t i = 0; i < ziel.size(); ++i) {
            const CRechnen frisch(*quelle[i]);
            EXPECT_EQ(ziel[i]->m_cwdTm.m_dW, 100.0 + static_cast<double>(i));
            EXPECT_EQ(ziel[i]->m_csVariante, frisch.m_csVariante);
            EXPECT_EQ(ziel[i]->m_nZaehler, frisch.m_nZaehler);
            EXPECT_EQ(ziel[i]->m_cwdZusatz6.m_dW, frisch.m_cwdZusatz6.m_dW);
            EXPECT_EQ(ziel[i]->m_pGrunddaten, frisch.m_pGrunddaten);
        }
    }
    std::vector<std::unique_ptr<CRechnen>> ziel;
    ziel.push_back(satz(50.0, 9, 3.0));
    KopiereRechnenListe(ziel, {});
    EXPECT_TRUE(ziel.empty());
}

}  // namespace
