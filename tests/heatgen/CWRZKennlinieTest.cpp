// Characteristic curves: the presets of the curve kinds against their formulas, idle rows, the
// temperature cap and free curves.
#include <cmath>
#include <string>

#include "WaermeTestUmgebung.h"
#include "elements/heatgen/CWRZKennlinie.h"
#include "kernel/CCalcExeption.h"

namespace {

using K = CWRZKennlinie;

K MitArt(int art)
{
    K k;
    k.m_cwsArt.m_sW = art;
    EXPECT_EQ(k.WertGeaendert(&k.m_cwsArt), 1);
    return k;
}

struct KurvenFall {
    const char* name;
    int art;
    int groesse;   // Evaluate quantity
    double x;      // load
    double wert;
};

class Kurve : public WaermeTest, public ::testing::WithParamInterface<KurvenFall> {};

TEST_P(Kurve, FollowsTheFormulaOfItsKind)
{
    const KurvenFall& f = GetParam();
    const K k = MitArt(f.art);
    EXPECT_NEAR(k.Evaluate(f.groesse, 1.0, f.x), f.wert, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Kurve,
    ::testing::Values(
        // Kind 1, Pw 9, Tw 250: constant temperature, P = 9 x².
        KurvenFall{"Art1Tw", 1, K::G_TW_VL, 0.5, 250.0}, KurvenFall{"Art1PwNenn", 1, K::G_PW_VL, 1.0, 9.0},
        KurvenFall{"Art1PwHalb", 1, K::G_PW_VL, 0.5, 2.25},
        // Kind 2, Tw 130, TL 20: MIT 20 + 110/x, OHNE 15 + 115/x; P = 3.1 x².
        KurvenFall{"Art2MitNenn", 2, K::G_TW_TL | K::MIT_BEHARRUNG, 1.0, 130.0},
        KurvenFall{"Art2MitHalb", 2, K::G_TW_TL | K::MIT_BEHARRUNG, 0.5, 240.0},
        KurvenFall{"Art2OhneHalb", 2, K::G_TW_TL, 0.5, 245.0},
        KurvenFall{"Art2Pw", 2, K::G_PW_EW, 0.6, 1.12},  // 3.1 · 0.36 = 1.116
        // Kind 3: P = −50 + 50 x².
        KurvenFall{"Art3PwNenn", 3, K::G_PW_VL, 1.0, 0.0}, KurvenFall{"Art3PwHalb", 3, K::G_PW_VL, 0.5, -37.5},
        KurvenFall{"Art3Tw", 3, K::G_TW_VL, 0.7, 130.0},
        // Kind 0 without EN13384-A3: T = 250 x^0.8, P = 9 x⁴.
        KurvenFall{"Art0Tw", 0, K::G_TW_VL, 0.5, 143.6},  // 250 · 0.574349 = 143.587
        KurvenFall{"Art0Pw", 0, K::G_PW_VL, 0.5, 0.56},   // 9 · 0.0625 = 0.5625
        // Idle rows: room air for the temperature condition, 15 °C for the pressure condition.
        KurvenFall{"Art1AusMit", 1, K::G_TW_AUS | K::MIT_BEHARRUNG, 0.5, 20.0},
        KurvenFall{"Art1AusOhne", 1, K::G_TW_AUS, 0.5, 15.0},
        KurvenFall{"Art1AusPw", 1, K::G_PW_AUS, 2.0, 54.0},  // 13.5 · 4
        KurvenFall{"Art2AusPw", 2, K::G_PW_AUS, 1.0, 3.6},
        KurvenFall{"UnbekannteGroesse", 1, 9, 1.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaermeTest, KindZeroFollowsTheA3Setting)
{
    brn::ProgramState().m_en13384A3 = true;
    const K k = MitArt(0);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_TW_VL, 1.0, 0.5), 250.0);
}

TEST_F(WaermeTest, IdleRowWithNegativeDraughtIsClosed)
{
    K k = MitArt(3);
    CWRZKennlinieFaktoren& aus = k.GetZeile(K::AUSSER_BETRIEB);
    aus.SetParameter(K::G_PW_VL, -10.0);
    // Closed: P = 1000000 x², every temperature coefficient 0.
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_AUS, 1.0, 0.5), 250000.0);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_TW_AUS, 1.0, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_TW_AUS | K::MIT_BEHARRUNG, 1.0, 0.5), 0.0);
    // Without negative draught the idle row of kind 3 is P = 50 x² with room air.
    aus.SetParameter(K::G_PW_VL, 0.0);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_AUS, 1.0, 0.5), 12.5);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_TW_AUS | K::MIT_BEHARRUNG, 1.0, 0.5), 20.0);
}

TEST_F(WaermeTest, EnteredValuesMoveThePresetCurves)
{
    K k = MitArt(1);
    k.SetWert(K::G_PW_VL, 12.0);
    k.SetWert(K::G_TW_TL, 90.0);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_VL, 1.0, 0.5), 3.0);  // 12 · 0.25
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_TW_TL, 1.0, 0.5), 90.0);
    // The idle row keeps its preset draught unless positive pressure and PwuModus say otherwise.
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_AUS, 1.0, 1.0), 13.5);
    brn::AppIni().WriteString("WRZ", "PwuModus", "1");
    k.SetWert(K::G_PW_VL, 12.0, true);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_AUS, 1.0, 1.0), 12.0);

    // Quantity 6 reaches every row; 9 changes nothing.
    K k2 = MitArt(2);
    k2.SetWert(K::G_TL, 30.0);
    for (int z = 0; z < K::ANZ_ZEILEN; ++z)
        EXPECT_DOUBLE_EQ(k2.GetZeile(z).m_adArbeit[CWRZKennlinieFaktoren::A_TL], 30.0) << z;
    EXPECT_DOUBLE_EQ(k2.Evaluate(K::G_TW_VL | K::MIT_BEHARRUNG, 1.0, 1.0), 130.0);  // 30 + (130 − 30)/1
    EXPECT_DOUBLE_EQ(k2.Evaluate(K::G_TW_VL | K::MIT_BEHARRUNG, 1.0, 0.5), 230.0);  // 30 + 100/0.5
    const K vorher = k2;
    k2.SetWert(9, 77.0);
    EXPECT_TRUE(k2.IsEqual(vorher));
}

TEST_F(WaermeTest, PresetOfAProposalIsStoredAsWorkingParameter)
{
    K k = MitArt(2);
    k.SetWert(K::G_PW_VL, 7.0);
    EXPECT_DOUBLE_EQ(k.GetVorgabe(K::G_PW_VL), 3.1);
    EXPECT_DOUBLE_EQ(k.Evaluate(K::G_PW_VL, 1.0, 1.0), 3.1);
    EXPECT_DOUBLE_EQ(k.GetVorgabe(K::G_TW_EW), 130.0);
    EXPECT_DOUBLE_EQ(k.GetVorgabe(K::G_TL), 0.0);
}

TEST_F(WaermeTest, FreeCurvesAnswerTheirValueAtNominalLoad)
{
    K k;  // kind -1
    CWRZKennlinieFaktoren& z = k.GetZeile(K::VOLLLAST);
    z.m_acwdB[0].m_dW = 2.0;
    z.m_acwdB[2].m_dW = 5.0;
    z.m_acwdYOhne[0].m_dW = 100.0;
    z.m_acwdYOhne[1].m_dW = 20.0;
    EXPECT_DOUBLE_EQ(k.GetVorgabe(K::G_PW_VL), 7.0);
    EXPECT_DOUBLE_EQ(k.GetVorgabe(K::G_TW_VL), 120.0);
    // Entered values leave free coefficients alone.
    k.SetWert(K::G_PW_VL, 30.0);
    EXPECT_DOUBLE_EQ(z.m_acwdB[2].m_dW, 5.0);
}

TEST_F(WaermeTest, CurveTemperatureIsCutAt1500)
{
    auto w = NeueWaerme();
    CWRZKennlinieFaktoren& z = w->Kennlinien.GetZeile(K::VOLLLAST);
    z.m_acwdYOhne[0].m_dW = 100.0;
    z.m_acwdYOhne[1].m_dW = 2000.0;
    z.m_acwdYOhne[2].m_dW = 1.0;
    EXPECT_DOUBLE_EQ(w->CalcKennlinieTw(CWaerme::LAST_VOLL, false, 0.01, 0.01), 1500.0);
    EXPECT_DOUBLE_EQ(w->CalcKennlinieTw(CWaerme::LAST_VOLL, false, 0.001, 0.01), 300.0);  // 100 + 2000 · 0.1
    // Idle: the row "außer Betrieb".
    w->Betriebsart = 0;
    EXPECT_DOUBLE_EQ(w->CalcKennlinieTw(CWaerme::LAST_VOLL, false, 0.01, 0.01), 0.0);
    EXPECT_DOUBLE_EQ(w->CalcKennlinieTw(3, false, 0.01, 0.01), 0.0);
}

TEST_F(WaermeTest, CurveOverTheLoadWithoutReferenceIsACalculationError)
{
    auto w = NeueWaerme();
    w->Kennlinien = MitArt(2);
    EXPECT_THROW(w->CalcKennlinieTw(CWaerme::LAST_VOLL, true, 0.01, 0.0), CCalcExeption);
    EXPECT_THROW(w->CalcKennlinieTw(CWaerme::LAST_VOLL, true, 0.0, 0.01), CCalcExeption);  // 110 / 0
    // A constant curve needs no reference.
    w->Kennlinien = MitArt(1);
    EXPECT_DOUBLE_EQ(w->CalcKennlinieTw(CWaerme::LAST_VOLL, true, 0.01, 0.0), 250.0);
}

TEST_F(WaermeTest, CurveCheckReportsValuesOutOfRange)
{
    K k = MitArt(1);
    std::string text;
    EXPECT_EQ(k.CheckWerte(&text, nullptr), 0);
    k.GetZeile(K::TEILLAST).m_acwdYMit[0].m_dW = 1200.0;
    EXPECT_EQ(k.CheckWerte(&text, nullptr), 1);
    EXPECT_NE(text.find("Temperatur"), std::string::npos);
    k.SetKennlinienArt(WS_EINGABE);
    EXPECT_EQ(k.GetZeile(K::EINSTELLWERT).m_acwdB[4].m_nStatus, WS_EINGABE);
}

}  // namespace
