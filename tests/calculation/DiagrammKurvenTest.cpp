// What the element diagrams plot: the sample points of the curves, the Y-range rules of the heat
// generator's diagrams, and the fan diagram's maxima from the fan table.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "calculation/DiagrammKurven.h"
#include "database/CSaugerTab.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/heatgen/CWRZKennlinie.h"
#include "kernel/CISCDiagrammRahmen.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

TEST(DiagrammNlv, ZeroCoefficientsDrawAFlatLineFrom0To500)
{
    const DiagKurve k = NlvKurve(0.0, 0.0, 40.0);
    ASSERT_EQ(k.size(), 51u);
    EXPECT_EQ(k.front(), (DiagPunkt{0.0, 0.0}));
    EXPECT_EQ(k.back(), (DiagPunkt{500.0, 0.0}));
    for (const DiagPunkt& p : k) EXPECT_EQ(p.y, 0.0);
}

TEST(DiagrammNlv, EndsAfterTheFirstPointAboveTheAxisEnd)
{
    // a = 1000: dp = 1000 · V · 1.123 / 3600; V = 120: 37.43 Pa, V = 130: 40.55 Pa > 40
    const DiagKurve k = NlvKurve(1000.0, 0.0, 40.0);
    ASSERT_EQ(k.size(), 14u);
    EXPECT_EQ(k.back().x, 130.0);
    EXPECT_NEAR(k.back().y, 1000.0 * 130.0 * 1.123 / 3600.0, 1e-9);
    // b alone: dp = b m², m = 500 · 1.123 / 3600 = 0.15597 kg/s
    EXPECT_NEAR(NlvKurve(0.0, 100.0, 40.0).back().y, 100.0 * std::pow(500.0 * 1.123 / 3600.0, 2), 1e-9);
}

struct PwFall {
    double max, min;
    double start, ende, step;
};
class DiagrammPwBereich : public ::testing::TestWithParam<PwFall> {};
TEST_P(DiagrammPwBereich, FollowsTheRoundingRules)
{
    // end = (1 − trunc(max / −10)) · 10 ≤ 1000; start = s · 10 · (trunc(|min| / 10) + 1 for s = −1)
    const PwFall f = GetParam();
    const DiagYBereich r = PwYBereich(f.max, f.min);
    EXPECT_EQ(r.Startwert, f.start);
    EXPECT_EQ(r.Endwert, f.ende);
    EXPECT_EQ(r.Step, f.step);
}
INSTANTIATE_TEST_SUITE_P(Pw, DiagrammPwBereich, ::testing::Values(
    PwFall{50.0, 0.0, 0.0, 60.0, 10.0},       // exactly 50: trunc(−5) = −5 → 60
    PwFall{47.3, 0.0, 0.0, 50.0, 10.0},       // trunc(−4.73) = −4 → 50
    PwFall{50.0, -12.0, -20.0, 60.0, 10.0},   // −10 · (1 + 1); span 80
    PwFall{250.0, 3.0, 0.0, 260.0, 20.0},     // span 260
    PwFall{450.0, -5.0, -10.0, 460.0, 50.0},  // span 470
    PwFall{600.0, 15.0, 10.0, 610.0, 100.0},  // a positive minimum starts at its ten below
    PwFall{5000.0, 0.0, 0.0, 1000.0, 100.0},  // capped
    PwFall{-30.0, -45.0, -50.0, -20.0, 10.0}));  // trunc(3) = 3 → (1 − 3) · 10 = −20; span 30

struct TwFall {
    double max, ende, step;
};
class DiagrammTwBereich : public ::testing::TestWithParam<TwFall> {};
TEST_P(DiagrammTwBereich, NeverEndsBelow200)
{
    // end = (1 − trunc(max / −100)) · 100 ≤ 1000, the maximum at least 100
    const DiagYBereich r = TwYBereich(GetParam().max);
    EXPECT_EQ(r.Startwert, 0.0);
    EXPECT_EQ(r.Endwert, GetParam().ende);
    EXPECT_EQ(r.Step, GetParam().step);
}
INSTANTIATE_TEST_SUITE_P(Tw, DiagrammTwBereich, ::testing::Values(
    TwFall{20.0, 200.0, 100.0}, TwFall{100.0, 200.0, 100.0}, TwFall{250.0, 300.0, 100.0},
    TwFall{999.0, 1000.0, 100.0}, TwFall{2000.0, 1000.0, 100.0}));

class DiagrammWaerme : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        // Out of operation P = 5 + 10 x; full load P = 20 x²; part load P = 47.3 − 20 x²;
        // temperatures: out of operation 50 °C, full load 120 + 60 x, part load 80 °C.
        Zeile(CWRZKennlinie::AUSSER_BETRIEB, {5, 10, 0, 0, 0}, 50, 0);
        Zeile(CWRZKennlinie::VOLLLAST, {0, 0, 20, 0, 0}, 120, 60);
        Zeile(CWRZKennlinie::TEILLAST, {47.3, 0, -20, 0, 0}, 80, 0);
    }
    void Zeile(int n, std::vector<double> b, double y0, double y1)
    {
        CWRZKennlinieFaktoren& z = w.Kennlinien.GetZeile(n);
        for (int i = 0; i < 5; ++i) z.m_acwdB[static_cast<std::size_t>(i)].m_dW = b[static_cast<std::size_t>(i)];
        z.m_acwdYMit[0].m_dW = y0;
        z.m_acwdYMit[1].m_dW = y1;
        z.m_acwdYMit[2].m_dW = 1.0;
        z.m_acwdYOhne = z.m_acwdYMit;
    }
    CWaerme w;
};

TEST_F(DiagrammWaerme, DraughtCurvesAndTheirRangeWithAndWithoutPartLoad)
{
    w.Teillast.m_sW = 0;
    w.Betriebsart = 1;
    KennlinienKurven k = PwKurven(w);
    EXPECT_EQ(w.Betriebsart, 1);  // restored after each curve
    ASSERT_EQ(k.ausserBetrieb.size(), 11u);
    ASSERT_EQ(k.voll.size(), 21u);
    EXPECT_TRUE(k.teil.empty());
    EXPECT_DOUBLE_EQ(k.ausserBetrieb.back().y, 25.0);  // 5 + 10 · 2
    EXPECT_DOUBLE_EQ(k.voll.back().y, 80.0);           // 20 · 2²
    EXPECT_DOUBLE_EQ(k.voll[5].y, 20.0 * 0.25);        // x = 0.5
    // max 80, min 0 (full load at x = 0) → 0 to 90 step 10
    DiagYBereich r = PwYBereich(w);
    EXPECT_EQ(r.Startwert, 0.0);
    EXPECT_EQ(r.Endwert, 90.0);

    w.Teillast.m_sW = 1;
    k = PwKurven(w);
    ASSERT_EQ(k.teil.size(), 21u);
    EXPECT_DOUBLE_EQ(k.teil.back().y, 47.3 - 80.0);
    // part load at x = 2: −32.7 → start −40; span 130 → step 20
    r = PwYBereich(w);
    EXPECT_EQ(r.Startwert, -40.0);
    EXPECT_EQ(r.Step, 20.0);

    // The setting value replaces the full-load row and hides the part-load curve.
    w.Einstellwert.m_sW = 1;
    EXPECT_TRUE(PwKurven(w).teil.empty());
}

TEST_F(DiagrammWaerme, TemperatureCurvesStartAt001AndKeepTheOperatingState)
{
    w.Teillast.m_sW = 1;
    w.Betriebsart = 0;
    const KennlinienKurven k = TwKurven(w);
    EXPECT_EQ(w.Betriebsart, 0);
    ASSERT_EQ(k.ausserBetrieb.size(), 11u);
    ASSERT_EQ(k.voll.size(), 21u);
    ASSERT_EQ(k.teil.size(), 21u);
    EXPECT_DOUBLE_EQ(k.voll.front().x, 0.01);
    EXPECT_DOUBLE_EQ(k.voll.back().x, 2.01);
    EXPECT_DOUBLE_EQ(k.voll.back().y, 120.0 + 60.0 * 2.01);
    EXPECT_DOUBLE_EQ(k.ausserBetrieb.back().y, 50.0);
    // largest at x = 2.01: 240.6 → end 300
    EXPECT_EQ(TwYBereich(w).Endwert, 300.0);
}

TEST(DiagrammAchsen, ElementDiagramsSetTheirAxes)
{
    brn::ResetProgramState();
    CISCDiagrammRahmen d;
    SetzeAchsenPw(d, true);
    EXPECT_EQ(d.m_nFontSize, 75);
    EXPECT_EQ(d.m_XAchse.Endwert, 2.0);
    EXPECT_EQ(d.m_XAchse.Step, 0.2);
    EXPECT_EQ(d.m_YAchse.Beschriftung, "Pw(tat) [Pa]");
    EXPECT_FALSE(d.m_YAchse.Sci);
    SetzeAchsenOberflTemp(d, false);
    EXPECT_EQ(d.m_nFontSize, 100);
    EXPECT_EQ(d.m_XAchse.Startwert, 50.0);
    EXPECT_EQ(d.m_YAchse.Step, 40.0);
}

// ---------------------------------------------------------------- fan

struct Fan {
    const char* land;
    long hersteller;
    int einsatz;
    double volMax;  // m³/h
    const char* d;  // constant curve, Pa at 1.2 kg/m³
};

class DiagrammSauger : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(dir / "brantel.ini");
        tab.emplace(dir / "SAUGER");
        daten.nHersteller = 3001;
        daten.nEinsatz = 3;
        daten.dDichte = 1.2;
        daten.dDruck = 100.0;
        daten.dVolumen = 1000.0;
    }
    void Add(const Fan& f)
    {
        tab->GetData()->AppendBlank();
        tab->m_HERSTELLER.SetInt(f.hersteller);
        tab->m_LAND.SetStr(f.land);
        tab->m_EINSATZ.SetInt(f.einsatz);
        tab->m_VOLMIN.SetDouble(0.0);
        tab->m_VOLMAX.SetDouble(f.volMax);
        tab->m_A.SetStr("0");
        tab->m_B.SetStr("0");
        tab->m_C.SetStr("0");
        tab->m_D.SetStr(f.d);
    }
    brn::test::TempFolder dir;
    std::optional<CSaugerTab> tab;
    SaugerDiagrammDaten daten;
};

TEST_F(DiagrammSauger, MaximaComeFromTheMatchingFansOnly)
{
    Add({"D", 3001, 1, 4600.0, "300"});  // X: trunc(5100 / 500) · 500 = 5000; Y: trunc(350 / 50) · 50 = 350
    Add({"D", 3001, 4, 9000.0, "900"});  // no usage bit in common
    Add({"A", 3001, 1, 9000.0, "900"});  // other country
    Add({"D", 3002, 1, 9000.0, "900"});  // other manufacturer
    Add({"D", 3001, 2, 9000.0, "90"});   // 90 Pa < 100 Pa at the operating point
    daten.BerechneGrenzen(&*tab);
    EXPECT_EQ(daten.dXMax, 5000.0);
    EXPECT_EQ(daten.dYMax, 350.0);
    CISCDiagrammRahmen d;
    SetzeAchsenSauger(d);
    daten.SetzeAchsen(d);
    EXPECT_EQ(d.m_XAchse.Endwert, 5.0);
    EXPECT_EQ(d.m_XAchse.Step, 0.5);
    EXPECT_TRUE(d.m_XAchse.Sci);
    EXPECT_EQ(daten.UebrigeKurven(&*tab).size(), 1u);

    // VOLMAX 5000 rounds to 5500 m³/h: the X step turns to 2
    Add({"D", 3001, 2, 5000.0, "120"});
    daten.BerechneGrenzen(&*tab);
    EXPECT_EQ(daten.dXMax, 5500.0);
    daten.SetzeAchsen(d);
    EXPECT_EQ(d.m_XAchse.Step, 2.0);
    EXPECT_EQ(daten.UebrigeKurven(&*tab).size(), 2u);
}

TEST_F(DiagrammSauger, CountryFromTheIniAndDensityCorrection)
{
    dir.Write("brantel.ini", "[Sauger]\nLand=A\n");
    Add({"A", 3001, 1, 600.0, "300"});
    Add({"D", 3001, 1, 2000.0, "300"});
    daten.dDichte = 0.6;  // 300 · 0.6 / 1.2 = 150 Pa ≥ 100 Pa
    daten.BerechneGrenzen(&*tab);
    EXPECT_EQ(daten.dXMax, 1000.0);
    const std::vector<DiagKurve> k = daten.UebrigeKurven(&*tab);
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(k[0].size(), 101u);
    EXPECT_DOUBLE_EQ(k[0].back().x, 0.6);
    EXPECT_DOUBLE_EQ(k[0].back().y, 150.0);
    daten.dDichte = 0.3;  // 75 Pa: too weak now
    daten.BerechneGrenzen(&*tab);
    EXPECT_EQ(daten.dXMax, 5000.0);
    EXPECT_EQ(daten.dYMax, 550.0);
}

TEST_F(DiagrammSauger, NoMatchingFanGivesTheDefaultAxes)
{
    daten.BerechneGrenzen(&*tab);
    EXPECT_EQ(daten.dXMax, 5000.0);
    EXPECT_EQ(daten.dYMax, 550.0);
    daten.dXMax = daten.dYMax = 0.0;
    daten.BerechneGrenzen(nullptr);
    EXPECT_EQ(daten.dXMax, 5000.0);
    EXPECT_EQ(daten.dYMax, 550.0);
}

TEST_F(DiagrammSauger, PlantCharacteristicStopsAtItsFirstPointOutside)
{
    daten.dXMax = 5000.0;
    daten.dYMax = 550.0;
    // k = 100 / 1000² = 1e-4; V in steps of 5 m³/h; 1e-4 · 2345² = 549.9, 1e-4 · 2350² = 552.25 > 550
    const DiagKurve k = daten.Anlagenkennlinie();
    ASSERT_EQ(k.size(), 470u);
    EXPECT_DOUBLE_EQ(k.back().x, 2.345);
    EXPECT_NEAR(k.back().y, 549.9025, 1e-9);
    EXPECT_TRUE(daten.MitArbeitspunkt());
    // The legend's places scale with the maxima.
    daten.dXMax = 10000.0;
    EXPECT_DOUBLE_EQ(daten.LegendeX(2.8), 5.6);
    EXPECT_DOUBLE_EQ(daten.LegendeY(540.0), 540.0);
}

TEST_F(DiagrammSauger, WithoutOperatingVolumeFlowNeitherCharacteristicNorPoint)
{
    daten.dVolumen = 0.0;
    EXPECT_TRUE(daten.Anlagenkennlinie().empty());
    EXPECT_FALSE(daten.MitArbeitspunkt());
}

TEST_F(DiagrammSauger, SelectedFanCurveAndItsLegend)
{
    SaugerDiagrammDaten vor;  // the sample fan of an unset diagram
    const DiagKurve k = vor.GewaehlteKurve();
    ASSERT_EQ(k.size(), 101u);
    // D · 0.753 / 1.2 at V = 0
    EXPECT_DOUBLE_EQ(k.front().y, 195.4 * 0.753 / 1.2);
    EXPECT_DOUBLE_EQ(k.back().x, 0.712);
    vor.VOLMAX = vor.VOLMIN;
    EXPECT_TRUE(vor.GewaehlteKurve().empty());
    EXPECT_EQ(vor.LegendeWerte(), (std::vector<std::string>{"Rauchgasmenge : 212.1 [m³/h]", "Druck : 87.0 [Pa]",
                                                             "Abgastemp. : 204.3 [°C]", "Dichte : 0.753 [kg/m³]"}));
}

}  // namespace
