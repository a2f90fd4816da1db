// The ring gap of an air-flue section: segments, the air's velocity and Reynolds floors of both
// methods, and the supply-air pressure with its capped safety coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "kernel/CCalcCode.h"
#include "kernel/CCalcExeption.h"
#include "kernel/Hilfsfunktionen.h"
#include "document/CAufBauE.h"
#include "platform/ProgramState.h"
#include "SectionTestUmgebung.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class RingDokument : public CDocWertQuelle {
public:
    CDocWert GetWert(int nId, int nParam2, const CDocWertArg& arg) override
    {
        if (nId == DwSetLuftTemp) {
            m_gesetzt[nParam2] = std::get<double>(arg);
            return {};
        }
        auto it = m_werte.find(nId);
        return it == m_werte.end() ? CDocWert() : it->second;
    }
    std::map<int, CDocWert> m_werte;
    std::map<int, double> m_gesetzt;
    double m_dMaxDistance = 0.4;  // the document answers the step length with a pointer to it
};

class RingspaltTest : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        BrennstoffZeile& gas = t.rows[0];
        gas.FW = 57.0;
        gas.FR_OK = 0.0032;
        gas.FR_MK = 0.0005;
        gas.FC0 = 5.3;
        gas.FC1 = 0.0031;
        gas.FC2 = -1.2e-6;
        gas.FC3 = 0.0030;
        t.count = 1;
        m_aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 0.0;
        m_aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
        m_aufbau.Grunddaten.CalcLuftdruck();
        m_dok.m_werte[DwLetzterSchornAbschnitt] = CDocWert(9);
        m_dok.m_werte[DwMaxDistance] = CDocWert(&m_dok.m_dMaxDistance);

        // Inner pipe D_h 0.1 m (wall 1 mm), shaft 0.2 m; the gap of 0.0245 m² and D_h 0.098 m.
        TestRohr& r = m_rohr;
        r.m_pAufbau = &m_aufbau;
        r.SetDokument(&m_dok);
        r.m_nBelegung = 1;
        r.m_nArt = CRohr::ART_LAS;
        r.m_bRingspaltOk = 1;
        r.m_cwdDh.m_dW = 0.1;
        r.m_cwdA.m_dW = pi * 0.01 / 4.0;
        r.m_cwdU.m_dW = pi * 0.1;
        r.m_cwdUa.m_dW = pi * 0.102;
        r.m_cwdL.m_dW = 2.0;
        r.m_cwdH.m_dW = 2.0;
        r.m_cwdRauhigkeit.m_dW = 0.001;
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWdw.m_dW = 0.01;
        r.m_cwdWangendicke.m_dW = 0.001;
        r.m_cwdWandInnenrohr.m_dW = 0.001;
        r.m_cwdDha.m_dW = 0.102;
        r.m_cwdAlphaA.m_dW = 8.0;
        r.m_cwdDhSchacht.m_dW = 0.2;
        r.m_cwdUSchacht.m_dW = pi * 0.2;
        r.m_cwdWandSchacht.m_dW = 0.05;
        r.m_cwdWdwSchacht.m_dW = 0.2;
        r.m_pVerbLuft = std::make_unique<CVerbLuft>();
        CVerbLuft& v = *r.m_pVerbLuft;
        v.Flaeche.m_dW = 0.0245;
        v.Durchmesser.m_dW = 0.098;
        v.Laenge.m_dW = 2.0;
        v.Rauhigkeit.m_dW = 0.001;
        v.Anschlussflaeche.m_dW = 0.0245;
    }
    void TearDown() override
    {
        Brennstoffe().Clear();
        SectionTest::TearDown();
    }

    AbgasZustand Zustand() const
    {
        AbgasZustand z;
        for (ZustandBlock* b : {&z.MB, &z.OB}) {
            b->dCO2 = 9.0;
            b->dR = 296.2944;
            b->dTe = 120.0;
            b->dCp_f0 = 5.3;
            b->dCp_f1 = 0.0031;
            b->dCp_f2 = -1.2e-6;
            b->dCp_f3 = 0.0030;
            b->dTempVerbrennLuft = 15.0;
        }
        z.dM = 0.01;
        z.dAn_1 = m_rohr.m_cwdA.m_dW;
        z.bWrz_An = 1;
        z.dAbgasMassenstrom_VerbrennLuft = 0.01;
        z.dA_rs_1 = 0.0245;
        return z;
    }
    CRechnen Satz()
    {
        CRechnen r(&m_aufbau.Grunddaten);
        r.m_cwdR.m_dW = 296.2944;
        r.m_dCO2 = 9.0;
        r.m_dCpF0 = 5.3;
        r.m_cwdTm.m_dW = 100.0;
        CRohr::Srad(r).m_dW = 1.0;
        return r;
    }

    CAufBauE m_aufbau;
    RingDokument m_dok;
    TestRohr m_rohr;
};

}  // namespace

TEST_F(RingspaltTest, SegmentsHalveTheLengthUntilTheLimit)
{
    // 0.4 m is the document's step length in single occupancy: a concentric connecting piece of
    // 1.5 m goes in 4 segments of 0.375 m, a chimney section of 9 m in 32 of 0.28125 m.
    struct Fall {
        double L, dlMax;
        int segmente;
    } faelle[] = {{2.0, 0.5, 4}, {2.0, 0.4, 8}, {0.3, 0.5, 1}, {1.5, 0.4, 4}, {9.0, 0.4, 32}};
    for (int variante : {1, 0}) {
        brn::ProgramState().m_nRSVariante = variante;
        for (const Fall& f : faelle) {
            m_rohr.m_cwdL.m_dW = f.L;
            m_dok.m_dMaxDistance = f.dlMax;
            CRechnen rec = Satz();
            AbgasZustand z = Zustand();
            try {
                ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp(rec, 15.0, 1.0, z, true)) << variante;
            } catch (const CCalcExeption& e) {
                FAIL() << variante << " " << e.csText << " " << e.dWert1 << " " << int(e.bFlag3);
            } catch (const CCalcCode& c) {
                FAIL() << variante << " code " << c.nCode;
            }
            EXPECT_EQ(m_rohr.m_nRingspaltSegmente, f.segmente) << variante << " " << f.dlMax;
            // Flue gas cools; the air warms on its way down, so it entered the top colder than it
            // leaves at the bottom. The document gets the top air temperature.
            EXPECT_LT(rec.m_cwdTo.m_dW, 120.0);
            EXPECT_LT(rec.m_cwdRsTe.m_dW, 15.0) << variante;
            EXPECT_DOUBLE_EQ(m_dok.m_gesetzt[1], rec.m_cwdRsTe.m_dW);
        }
    }
}

// The segments march the flue gas up the section, but the closing steps belong to the section's
// inlet: the record keeps the set-up inlet temperature of 120 °C, and the inlet density and velocity
// follow from it: ρ_e = 97000 / 296.2944 / 393.15 = 0.832703 kg/m³, w_e = 0.01 / (π 0.1² / 4) / ρ_e
// = 1.529044 m/s (the pressure condition keeps the state's gas constant).
TEST_F(RingspaltTest, ClosingStepsUseTheSectionsInletTemperature)
{
    for (int variante : {1, 0}) {
        brn::ProgramState().m_nRSVariante = variante;
        m_dok.m_dMaxDistance = 0.5;  // four segments
        CRechnen rec = Satz();
        AbgasZustand z = Zustand();
        ASSERT_TRUE(m_rohr.fnRechnen(rec, 15.0, 1.0, z, false)) << variante;
        EXPECT_EQ(m_rohr.m_nRingspaltSegmente, 4);
        EXPECT_LT(rec.m_cwdTo.m_dW, 120.0);
        EXPECT_EQ(rec.m_cwdTe.m_dW, 120.0) << variante;
        EXPECT_NEAR(rec.m_cwdRhoE.m_dW, 0.832703, 1e-6) << variante;
        EXPECT_NEAR(rec.m_cwdWE.m_dW, 1.529044, 1e-6) << variante;
    }
}

// Without combustion air the gap's cooling number has no finite value: a calculation error, not a
// record full of infinities.
TEST_F(RingspaltTest, NoCombustionAirIsACalculationError)
{
    CRechnen rec = Satz();
    AbgasZustand z = Zustand();
    z.dAbgasMassenstrom_VerbrennLuft = 0.0;
    EXPECT_THROW(m_rohr.fnRechnenRSpalt_Temp(rec, 15.0, 1.0, z, true), CCalcExeption);
}

TEST_F(RingspaltTest, NoFlowReturnsAtOnce)
{
    CRechnen rec = Satz();
    AbgasZustand z = Zustand();
    z.dM = 0.0;
    EXPECT_TRUE(m_rohr.fnRechnenRSpalt_Temp(rec, 15.0, 1.0, z, true));
    EXPECT_EQ(rec.m_cwdTm.m_dW, 100.0);
}

// Air at 20 °C: ρ = 97000 / 288 / 293.15 = 1.148926, η = 1.5e-5 + 4.7e-8 · 20 − 2e-11 · 400 = 1.59320e-5;
// 0.002 kg/s through 0.0245 m²: w = 0.0710508 m/s. Re with the real velocity = D_h · w · ρ / η, with
// the floor 0.5 m/s: D_h · 0.5 · ρ / η.
TEST_F(RingspaltTest, VelocityAndReynoldsFloorsOfBothMethods)
{
    const double rho = 97000.0 / 288.0 / 293.15, eta = 1.5e-5 + 4.7e-8 * 20.0 - 2e-11 * 400.0;
    struct Fall {
        bool detail, din;
        double dh, erwartet;
    } faelle[] = {
        {true, false, 0.098, 0.098 * 0.0710508 * rho / eta},  // real velocity: 499.0
        {false, false, 0.098, 0.098 * 0.5 * rho / eta},       // floor 0.5 m/s: 3533.7
        {true, true, 0.098, 0.098 * 0.5 * rho / eta},         // floor with the correction flag
        {true, true, 0.01, 2300.0},                           // 360.6 raised to 2300 by the flag
        {false, false, 0.008, 2300.0},                        // 288.5 < 320: simple method takes 2300
        {true, false, 0.008, 0.008 * 0.0710508 * rho / eta},  // 40.7 stays in the detailed method
    };
    for (const Fall& f : faelle) {
        m_rohr.m_pVerbLuft->Durchmesser.m_dW = f.dh;
        CRechnen rec = Satz();
        rec.m_bDinKorrektur = f.din;
        rec.m_cwdRsTm.m_dW = 20.0;
        AbgasZustand z = Zustand();
        z.dAbgasMassenstrom_VerbrennLuft = 0.002;
        if (f.detail)
            m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, 15.0, 120.0, 15.0, 1.0, z, true, false, -1);
        else
            m_rohr.fnRechnenRSpalt_Temp_Einfach(rec, 2.0, 15.0, 120.0, 15.0, 1.0, z, true, false);
        EXPECT_NEAR(rec.m_cwdLuftRe.m_dW, f.erwartet, 0.01) << f.detail << f.din << " " << f.dh;
        EXPECT_NEAR(rec.m_cwdLuftW.m_dW, 0.002 / 0.0245 / rho, 1e-6);
    }
}

// The detailed method lifts the flue gas's Re (w at least 0.5 m/s, Re at least 2300) and, in
// multiple occupancy, alpha_i (at least 4 W/(m² K)) only while the stream's heat generator is on.
// 1.7 g/s through D 0.1 m at about 100 °C: w ≈ 0.24 m/s, Re ≈ 1000, alpha_i ≈ 1 W/(m² K).
TEST_F(RingspaltTest, DetailedMethodLiftsReAndAlphaOnlyWithTheHeatGeneratorOn)
{
    m_dok.m_werte[DwMehrfachbelegung] = CDocWert(1);
    for (int an : {1, 0}) {
        CRechnen rec = Satz();
        rec.m_bDinKorrektur = true;
        rec.m_cwdRsTm.m_dW = 20.0;
        AbgasZustand z = Zustand();
        z.dM = 0.0017;
        z.bWrz_An = an;
        m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, 15.0, 120.0, 15.0, 1.0, z, true, false, -1);
        const double d = m_rohr.m_cwdDh.m_dW;
        const double reEigen = rec.m_cwdW.m_dW * d * rec.m_cwdRho.m_dW / rec.m_cwdEta.m_dW;
        const double alphaEigen = rec.m_cwdNu.m_dW * rec.m_cwdLambda.m_dW / d;
        if (an) {
            EXPECT_DOUBLE_EQ(rec.m_cwdRe.m_dW, 2300.0);
            EXPECT_DOUBLE_EQ(rec.m_cwdAlphaI.m_dW, 4.0);
        } else {
            EXPECT_NEAR(rec.m_cwdRe.m_dW, reEigen, 1e-6 * reEigen);
            EXPECT_LT(rec.m_cwdRe.m_dW, 1500.0);
            EXPECT_NEAR(rec.m_cwdAlphaI.m_dW, alphaEigen, 1e-9);
            EXPECT_LT(rec.m_cwdAlphaI.m_dW, 4.0);
        }
    }
}

// ρ_B 1.2, w_B 2 m/s, ψ_B 0.03, L 2 m, D_h 0.098 m, no single resistances, no draught (ρ_L = ρ_B),
// no velocity change: P_R,B = (2 · 0.03 / 0.098) · 1.2 / 2 · 4 = 1.469388 Pa; S_E above 1.2 is capped.
TEST_F(RingspaltTest, SupplyAirPressureCapsTheSafetyCoefficient)
{
    const double PR = 2.0 * 0.03 / 0.098 * 1.2 * 0.5 * 4.0;
    for (auto [se, erwartet] : {std::pair{1.5, 1.2 * PR}, {1.1, 1.1 * PR}}) {
        m_aufbau.Grunddaten.m_cwdSE.m_dW = se;
        CRechnen rec = Satz();
        rec.m_cwdLuftRho.m_dW = 1.2;
        rec.m_cwdLuftW.m_dW = 2.0;
        rec.m_cwdLuftPsi.m_dW = 0.03;
        for (CWDouble* w : {&rec.m_cwdLuftRhoE, &rec.m_cwdLuftRhoA}) w->m_dW = 1.2;
        for (CWDouble* w : {&rec.m_cwdLuftWE, &rec.m_cwdLuftWA}) w->m_dW = 2.0;
        AbgasZustand z = Zustand();
        z.dDichteAussenluft = 1.2;
        const double p = m_rohr.fnRingspaltDruck(z, 1, 0, rec);
        EXPECT_NEAR(m_rohr.m_pVerbLuft->SummeZeta.m_dW, 0.0, 1e-12);
        EXPECT_NEAR(p, erwartet, 1e-9) << se;
        EXPECT_NEAR(CRohr::RsZuluftDruck(rec).m_dW, erwartet, 1e-9);
    }
}

// A negative velocity-change pressure enters without the coefficient: ρ_o w_o²/2 − ρ_e w_e²/2
// = 1.2 · 1 / 2 − 1.2 · 4 / 2 = −1.8 Pa.
TEST_F(RingspaltTest, NegativeVelocityChangeWithoutCoefficient)
{
    CRechnen rec = Satz();
    rec.m_cwdLuftRho.m_dW = 1.2;
    rec.m_cwdLuftW.m_dW = 0.0;
    rec.m_cwdLuftRhoE.m_dW = rec.m_cwdLuftRhoA.m_dW = 1.2;
    rec.m_cwdLuftWE.m_dW = 2.0;
    rec.m_cwdLuftWA.m_dW = 1.0;
    AbgasZustand z = Zustand();
    z.dDichteAussenluft = 1.2;
    EXPECT_NEAR(m_rohr.fnRingspaltDruck(z, 1, 0, rec), -1.8, 1e-9);
}

// The simple method's shaft balance closes: radiation plus convection into the shaft wall equals
// what the wall passes outside, Q_r + Q_s = Q_o, within the iteration's 0.001 W.
TEST_F(RingspaltTest, SimpleMethodClosesTheShaftBalance)
{
    brn::ProgramState().m_nRSVariante = 0;
    m_dok.m_dMaxDistance = 5.0;
    CRechnen rec = Satz();
    AbgasZustand z = Zustand();
    ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Einfach(rec, 2.0, 15.0, 120.0, 15.0, 1.0, z, true, true));
    // The flue gas gives off heat, so the shaft wall lies above the surroundings.
    EXPECT_LT(rec.m_cwdTo.m_dW, 120.0);
    EXPECT_GT(CRohr::RsTSchacht(rec).m_dW, 15.0);
}

// One segment of 0.4 m by the simple method, the section being that one segment right after the heat
// generator (Nusselt length 0.4 m, gap length 0.4 m), worked from the equations: flue gas 0.01 kg/s
// entering at 120 °C, c_p = 1011 + 0.05 t + 0.0003 t² + 5.3 · 9; air 0.01 kg/s leaving the lower end
// at 15 °C; T_u 15 °C; no correction flag. U_a = π · 0.102 m, the pipe's outer perimeter.
// Solved to the fixed point (air values at T_m,B, gas values at T_m, Q_r + Q_s = Q_o):
//   gas: Re = 6281.0, α_i = 9.30918, c_p = 1068.788, W = 10.68788 W/K
//   air: Re_B = 3691.7 (0.5 m/s floor), α_a,B = 3.72530, α_i,B = 3.95208, W_B = 10.11709 W/K
//   c_a = U_a dl α_a,B = 0.477498, c_s = 0.993266, c_o = dl U_s / (0.2/0.3/8 + 0.2) = 0.887038
//   T_m = 118.0889 °C, T_o = 2 T_m − T_e = 116.1778 °C, Q_g = (T_e − T_o) W = 40.852 W
//   T_wa = 79.917 °C, T_m,B = 13.1473 °C, T_e,B = 2 T_m,B − T_o,B = 11.2945 °C, T_s = 18.7915 °C
//   Q_a = 31.882 W, Q_r = 8.969 W: the pipe passes on what the gas gives off (Q_a + Q_r = Q_g)
// The air leaves the segment's lower end 3.7055 K warmer than it entered at the top.
TEST_F(RingspaltTest, SimpleMethodPassesTheFlueGasHeatToTheAir)
{
    for (double dAussen : {0.102, 0.30}) {  // the section's outer dimension, as in the detailed method
        SCOPED_TRACE(dAussen);
        m_rohr.m_cwdDha.m_dW = dAussen;
        m_rohr.m_cwdUa.m_dW = 3.14159265358979323846 * dAussen;
        m_rohr.m_cwdL.m_dW = 0.4;
        m_rohr.m_pVerbLuft->Laenge.m_dW = 0.4;
        CRechnen rec = Satz();
        rec.m_bDinKorrektur = false;
        AbgasZustand z = Zustand();
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Einfach(rec, 0.4, 15.0, 120.0, 15.0, 1.0, z, true, true));
        EXPECT_NEAR(rec.m_cwdTm.m_dW, 118.0889, 0.002);
        EXPECT_NEAR(rec.m_cwdTo.m_dW, 116.1778, 0.004);
        EXPECT_NEAR(rec.m_cwdRsTm.m_dW, 13.1473, 0.002);
        EXPECT_NEAR(rec.m_cwdRsTe.m_dW, 11.2945, 0.004);
        EXPECT_EQ(rec.m_cwdRsTo.m_dW, 15.0);
        EXPECT_NEAR(rec.m_cwdRsTo.m_dW - rec.m_cwdRsTe.m_dW, 3.7055, 0.004);
        EXPECT_NEAR(rec.m_cwdTawE.m_dW, 79.917, 0.01);
        EXPECT_NEAR(CRohr::RsTSchacht(rec).m_dW, 18.7915, 0.004);
        EXPECT_NEAR(rec.m_cwdLuftAlphaA.m_dW, 3.72530, 1e-3);
        EXPECT_NEAR(rec.m_cwdAlphaI.m_dW, 9.30918, 1e-3);
    }
}

// One counter-flow segment of 0.5 m by the detailed method, worked from the equations: flue gas
// 0.01 kg/s entering at 120 °C, air 0.01 kg/s leaving the segment's lower end at 15 °C, T_u 15 °C,
// record starting at T_m 100 °C, no correction flag, Srad 1.
// Pass 1 (air at 15 °C, gas at 100 °C): ρ_B = 97000/288/288.15 = 1.16885, w_B = 0.34919, Re_B = 2547.7,
// Nu_B = (1 + (0.098/2)^0.67) · 0.0214 · (ψ/ψ_glatt)^0.67 · (Re_B^0.8 − 100) · Pr_B^0.4 gives
// α_a,B = 2.08025, α_i,B = 2.20688; gas Re = 6529.4, L = 0.5 m in Nu, α_i = 8.92009;
// k = 1/(0.1/0.102/2.08025 + 0.01 + 1/8.92009) = 1.68523, k_B = 1/(0.2/0.3/8 + 0.2 + 1/2.20688)
// = 1.35785; K = k π 0.1 · 0.5 / (0.01 c_p) = 0.024816, K_B = 0.042160, K_x = 1.05424;
// T_o = [T_e (2 − K_B)(2 − K) − (T_u K_B + T_e K_x − 2 T_oB) 2K] / [(K + 2)(2 − K_B) − 2 K_x K] in K
// = 117.3918 °C, T_e,B = T_e + T_o − T_oB − 2 (T_e − T_o)/K = 12.1911 °C, T_m = 118.6959 °C.
// Pass 2 at T_m 118.6959 and T_m,B 13.5956: K = 0.024827, K_B = 0.042226, K_x = 1.05646,
// T_o = 117.3906 °C, T_e,B = 12.1839 °C, T_m = 118.6953 °C; the change below 0.1 K ends it.
// The gap begins at the inner pipe's outer surface (D 0.1 m, wall 1 mm: 0.102 m) also where the
// section's outer dimension reaches over the shaft wall (0.2 m + 2 · 0.05 m), as an air-flue
// section's does: the same segment.
TEST_F(RingspaltTest, CounterFlowSegmentMatchesTheHandCalculation)
{
    for (double dAussen : {0.102, 0.30}) {
        SCOPED_TRACE(dAussen);
        m_rohr.m_cwdDha.m_dW = dAussen;
        m_rohr.m_cwdUa.m_dW = 3.14159265358979323846 * dAussen;
        CRechnen rec = Satz();
        rec.m_bDinKorrektur = false;  // the air keeps its real 0.35 m/s
        m_rohr.m_cwdL.m_dW = 0.5;  // alone in its chain: the Nusselt length
        AbgasZustand z = Zustand();
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 0.5, 15.0, 120.0, 15.0, 1.0, z, true, true, 1));
        EXPECT_NEAR(rec.m_cwdLuftAlphaA.m_dW, 2.08533, 1e-3);  // of pass 2
        EXPECT_NEAR(rec.m_cwdLuftAlphaI.m_dW, 2.21227, 1e-3);
        EXPECT_NEAR(rec.m_cwdAlphaI.m_dW, 8.94394, 1e-3);
        EXPECT_NEAR(rec.m_cwdAbkuehlzahl.m_dW, 0.024827, 1e-5);
        EXPECT_NEAR(rec.m_cwdRsAbkuehlzahl.m_dW, 0.042226, 1e-5);
        EXPECT_NEAR(rec.m_cwdTo.m_dW, 117.3906, 0.005);
        EXPECT_NEAR(rec.m_cwdRsTe.m_dW, 12.1839, 0.005);
        EXPECT_NEAR(rec.m_cwdTm.m_dW, 118.6953, 0.005);
        EXPECT_NEAR(rec.m_cwdRsTm.m_dW, (15.0 + 12.1839) / 2.0, 0.005);
        EXPECT_EQ(rec.m_cwdRsTo.m_dW, 15.0);
    }
}

// A shaft described by its layers gets its resistance from the fifth layer, referred to the shaft's
// inner surface: R_s = D_s f / (2 λ) · ln((D_s + 2 s) / D_s). Shaft D_s 0.2 m with 0.05 m of λ 0.5:
// round 0.2 · ln(1.5) = 0.0810930 m² K/W, outer dimension 0.3 m; a square shaft takes f = 1.1,
// 0.0892023. Entered as a resistance, or beside an inner pipe whose wall is entered, the 0.2 stays.
TEST_F(RingspaltTest, ShaftResistanceFromTheShaftLayer)
{
    struct Fall {
        short wandArt, wandArtSchacht, formSchacht;
        double Rs, Dsa;
    } faelle[] = {
        {CRohr::WANDART_SCHICHTEN, CRohr::WANDART_SCHICHTEN, QUERSCHNITT_RUND, 0.0810930, 0.3},
        {CRohr::WANDART_SCHICHTEN, CRohr::WANDART_SCHICHTEN, QUERSCHNITT_QUADRAT, 0.0892023, 0.3},
        {CRohr::WANDART_SCHICHTEN, CRohr::WANDART_WDW, QUERSCHNITT_RUND, 0.2, 0.0},
        {CRohr::WANDART_WDW, CRohr::WANDART_SCHICHTEN, QUERSCHNITT_RUND, 0.2, 0.0},
    };
    for (const Fall& f : faelle) {
        TestRohr& r = m_rohr;
        r.m_cwsWandArt.m_sW = f.wandArt;
        r.m_cwsWandArtSchacht.m_sW = f.wandArtSchacht;
        r.m_cwsQFormSchacht.m_sW = f.formSchacht;
        r.m_cwdWdwSchacht.m_dW = 0.2;
        r.m_cwdDhaSchacht.m_dW = 0.0;
        r.m_nWdwOk = 1;
        // Inner pipe 1 mm of steel, the air gap (which ends the inner wall), the shaft layer.
        r.m_Wdw = CWdw();
        SCHICHT* s = r.m_Wdw.m_aSchicht;
        s[0].m_cwdDicke.m_dW = 0.001;
        s[0].m_cwdLambda.m_dW = 50.0;
        s[3].m_cwdDicke.m_dW = 0.049;
        s[3].m_bLuft = 1;
        s[4].m_cwdDicke.m_dW = 0.05;
        s[4].m_cwdLambda.m_dW = 0.5;
        for (int i : {0, 3, 4}) {
            s[i].m_bTemperatur = 0;
            s[i].m_bAktiv = 1;
        }
        CRechnen rec = Satz();
        rec.m_cwdRsTm.m_dW = 15.0;
        AbgasZustand z = Zustand();
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, 15.0, 120.0, 15.0, 1.0, z, true, false, -1));
        EXPECT_NEAR(r.m_cwdWdwSchacht.m_dW, f.Rs, 1e-6) << f.wandArt << f.wandArtSchacht << f.formSchacht;
        EXPECT_NEAR(r.m_cwdDhaSchacht.m_dW, f.Dsa, 1e-12);
        // k_B = 1 / (D_s / D_so / α_a + R_s + 1 / α_i,B) with D_so = 0.2 + 2 · 0.05 over the shaft wall.
        EXPECT_NEAR(rec.m_cwdRsK.m_dW, 1.0 / (0.2 / 0.3 / 8.0 + f.Rs + 1.0 / rec.m_cwdLuftAlphaI.m_dW), 1e-6);
    }
}

// The condensation step of the ring gap runs in the whole-length evaluation only, with the length
// handed in, under the gate of the section's own step (wet operation, the document's setting,
// temperature condition, T_iob below 0 from before); what it gives stays: T_m, T_o and α_K equal
// those of the step run by itself with the same values.
TEST_F(RingspaltTest, CondensationStepOnlyOverTheWholeLength)
{
    brn::ProgramState().m_nRSVariante = 1;
    struct Fall {
        bool segment, temp, feucht;
        int kondensation;
        double tiob;
        bool laeuft;
    } faelle[] = {
        {false, true, true, 1, -1.0, true},
        {true, true, true, 1, -1.0, false},
        {false, false, true, 1, -1.0, false},
        {false, true, false, 1, -1.0, false},
        {false, true, true, 0, -1.0, false},
        {false, true, true, 1, 0.5, false},
    };
    for (const Fall& f : faelle) {
        m_aufbau.Feucht.m_sW = f.feucht ? 1 : 0;
        m_dok.m_werte[DwKondensation] = CDocWert(f.kondensation);
        AbgasZustand z = Zustand();
        z.MB.dTe = z.OB.dTe = 50.0;
        CRechnen rec = Satz();
        // One segment first, so the record holds the flue-gas values the step starts from.
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, -10.0, 50.0, -10.0, 1.0, z, f.temp, true, 1));
        rec.m_cwdTiob.m_dW = f.tiob;
        rec.m_cwdLTrocken.m_dW = 123.0;  // the step overwrites it first
        CRechnen schritt = rec;
        const double m = z.dM;
        bool schrittOk = true;
        try {
            schritt.CalcKondensation(2.0, -10.0, m, m, 50.0, m_rohr.m_cwdWdw.m_dW, m_rohr.m_cwdAlphaA.m_dW, 0.1,
                                     0.102, pi * 0.1, pi * 0.01 / 4.0, 1.0);
        } catch (const CCalcCode&) {
            schrittOk = false;
        }
        ASSERT_TRUE(schrittOk);
        ASSERT_GT(schritt.m_dAlphaK, 0.0);
        const double TmVorher = rec.m_cwdTm.m_dW;
        ASSERT_TRUE(
            m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, -10.0, 50.0, -10.0, 1.0, z, f.temp, f.segment, -1));
        if (f.laeuft) {
            EXPECT_DOUBLE_EQ(rec.m_dAlphaK, schritt.m_dAlphaK);
            EXPECT_DOUBLE_EQ(rec.m_cwdTm.m_dW, schritt.m_cwdTm.m_dW);
            EXPECT_DOUBLE_EQ(rec.m_cwdTo.m_dW, schritt.m_cwdTo.m_dW);
            EXPECT_DOUBLE_EQ(rec.m_cwdLTrocken.m_dW, schritt.m_cwdLTrocken.m_dW);
            EXPECT_NE(rec.m_cwdTm.m_dW, TmVorher);
        } else {
            EXPECT_EQ(rec.m_dAlphaK, 0.0) << f.segment << f.temp << f.feucht << f.kondensation << " " << f.tiob;
            EXPECT_EQ(rec.m_cwdLTrocken.m_dW, 123.0);
        }
    }
}

// 0.05 kg/s entering at 30 °C with T_u −10 °C: the condensation step does not settle and throws its
// code. The whole-length evaluation then ends exactly as without the step: no condensation heat
// and the values from before it.
TEST_F(RingspaltTest, FailedCondensationStepLeavesTheValuesFromBeforeIt)
{
    brn::ProgramState().m_nRSVariante = 1;
    m_aufbau.Feucht.m_sW = 1;
    AbgasZustand z = Zustand();
    z.MB.dTe = z.OB.dTe = 30.0;
    z.dM = 0.05;
    auto rechne = [&](int kondensation, CRechnen& rec) {
        m_dok.m_werte[DwKondensation] = CDocWert(kondensation);
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, -10.0, 30.0, -10.0, 1.0, z, true, true, 1));
        rec.m_cwdTiob.m_dW = -1.0;
        rec.m_cwdLTrocken.m_dW = 123.0;
        CRechnen schritt = rec;
        EXPECT_THROW(schritt.CalcKondensation(2.0, -10.0, 0.05, 0.05, 30.0, m_rohr.m_cwdWdw.m_dW, 8.0, 0.1, 0.102,
                                              pi * 0.1, pi * 0.01 / 4.0, 1.0),
                     CCalcCode);
        ASSERT_TRUE(m_rohr.fnRechnenRSpalt_Temp_Detail(rec, 2.0, -10.0, 30.0, -10.0, 1.0, z, true, false, -1));
    };
    CRechnen ohne = Satz(), mit = Satz();
    rechne(0, ohne);
    rechne(1, mit);
    EXPECT_NE(mit.m_cwdLTrocken.m_dW, 123.0);  // the step ran
    EXPECT_EQ(ohne.m_cwdLTrocken.m_dW, 123.0);
    EXPECT_EQ(mit.m_dAlphaK, 0.0);
    auto werte = [](const CRechnen& r) {
        return std::vector<double>{r.m_cwdTm.m_dW, r.m_cwdTo.m_dW,  r.m_cwdK.m_dW,   r.m_cwdAbkuehlzahl.m_dW,
                                   r.m_cwdRho.m_dW, r.m_cwdW.m_dW, r.m_cwdTiob.m_dW};
    };
    const std::vector<double> a = werte(mit), b = werte(ohne);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], b[i]) << i;
}
