// The steam-boiler calculator: the steam table look-ups and the calculation.
#include <cmath>

#include "WaermeTestUmgebung.h"
#include "elements/heatgen/CCalcMassenstrom.h"
#include "platform/Interfaces.h"

namespace {

class Dampfkessel : public WaermeTest {
protected:
    // The example: 1000 kg/h steam of 180 °C from feed water of 100 °C, η 90 %, oil of 11.86 kWh/kg.
    static void Beispiel(CCalcMassenstrom& c)
    {
        c.Dampfmenge.m_dW = 1000.0;
        c.Wirkungsgrad.m_dW = 90.0;
        c.Abgastemperatur.m_dW = 180.0;
        c.Dampftemperatur.m_dW = 180.0;
        c.Speisewassertemperatur.m_dW = 100.0;
        c.Luftmenge.m_dW = 0.0;
        c.Luftueberschuss.m_dW = 1.2;
        c.Heizwert.m_dW = 11.86;
    }
};

TEST_F(Dampfkessel, ExampleOfTheSteamTable)
{
    CCalcMassenstrom c;
    Beispiel(c);
    EXPECT_EQ(c.WertGeaendert(nullptr), 1);
    // h'' (180) = 2776.3, h' (100) = 419.06:
    // B = 2357.24 · 1000 · 100 / (11.86 · 3600) / 90 = 61.344 kg/h
    EXPECT_DOUBLE_EQ(c.Brennstoffmenge.m_dW, 61.3);
    EXPECT_DOUBLE_EQ(c.Nennwaermeleistung.m_dW, 654.8);       // 61.344 · 11.86 · 0.9 = 654.79
    EXPECT_DOUBLE_EQ(c.Feuerungswaermeleistung.m_dW, 727.5);  // 654.79 / 0.9
    EXPECT_DOUBLE_EQ(c.Luftmenge.m_dW, 11.1);                 // 11.86 · 2.6 · 3600 / 10000 = 11.10096
    // Volume flows with the unrounded values: 1.2 · 11.10096 · 61.344 = 817.18; · 453.15 / 273.15 = 1355.7
    EXPECT_DOUBLE_EQ(c.Normvolumenstrom.m_dW, 817.2);
    EXPECT_DOUBLE_EQ(c.Betriebsvolumenstrom.m_dW, 1355.7);
    EXPECT_DOUBLE_EQ(c.DampfWaermeinhalt.m_dW, 2776.3);
    EXPECT_DOUBLE_EQ(c.SpeisewasserWaermeinhalt.m_dW, 419.1);  // 419.06 to 0.1
    EXPECT_NEAR(c.DampfDruck.m_dW, 9.027, 1e-12);               // 10.027 bar absolute
    EXPECT_NEAR(c.SpeisewasserDruck.m_dW, 0.0133, 1e-12);
    EXPECT_DOUBLE_EQ(c.DampfVolumen.m_dW, 0.1938);
    EXPECT_DOUBLE_EQ(c.SpeisewasserVolumen.m_dW, 1.0437);
    EXPECT_DOUBLE_EQ(c.DampfDichte.m_dW, 5.16);
    EXPECT_DOUBLE_EQ(c.Verdampfungswaerme.m_dW, 2013.1);
}

TEST_F(Dampfkessel, TemperatureBetweenRowsIsInterpolated)
{
    CCalcMassenstrom c;
    c.Dampftemperatur.m_dW = 185.0;
    ASSERT_TRUE(c.DampfTafelDampf());
    // Halfway between 180 and 190: h'' = (2776.3 + 2784.3) / 2, p = (10.027 + 12.551) / 2 − 1
    EXPECT_NEAR(c.DampfWaermeinhalt.m_dW, 2780.3, 1e-9);
    EXPECT_NEAR(c.DampfDruck.m_dW, 10.289, 1e-9);
    EXPECT_NEAR(c.DampfDichte.m_dW, 5.7785, 1e-9);
}

TEST_F(Dampfkessel, TemperaturesOutsideTheTableChangeNothing)
{
    for (double t : {310.0, 59.9, 400.0}) {
        CCalcMassenstrom c;
        c.DampfWaermeinhalt.m_dW = 1234.0;
        c.SpeisewasserWaermeinhalt.m_dW = 567.0;
        c.Dampftemperatur.m_dW = t;
        c.Speisewassertemperatur.m_dW = t;
        EXPECT_FALSE(c.DampfTafelDampf()) << t;
        EXPECT_FALSE(c.DampfTafelSpeisewasser()) << t;
        EXPECT_EQ(c.DampfWaermeinhalt.m_dW, 1234.0);
        EXPECT_EQ(c.SpeisewasserWaermeinhalt.m_dW, 567.0);
    }
    // The first row counts; the last one only as the upper end of an interval.
    CCalcMassenstrom c;
    c.Dampftemperatur.m_dW = 60.0;
    EXPECT_TRUE(c.DampfTafelDampf());
    EXPECT_DOUBLE_EQ(c.DampfWaermeinhalt.m_dW, 2609.7);
    c.Dampftemperatur.m_dW = 309.99;
    EXPECT_TRUE(c.DampfTafelDampf());
}

TEST_F(Dampfkessel, EnteredAirQuantityIsKept)
{
    CCalcMassenstrom c;
    Beispiel(c);
    c.Luftmenge.m_dW = 12.0;
    c.WertGeaendert(nullptr);
    EXPECT_DOUBLE_EQ(c.Luftmenge.m_dW, 12.0);
    // 1.2 · 12 · 61.344 = 883.35
    EXPECT_DOUBLE_EQ(c.Normvolumenstrom.m_dW, 883.4);
}

TEST_F(Dampfkessel, ZeroEfficiencyKeepsTheOutputs)
{
    CCalcMassenstrom c;
    Beispiel(c);
    c.WertGeaendert(nullptr);
    c.Wirkungsgrad.m_dW = 0.0;
    c.Dampfmenge.m_dW = 2000.0;
    c.WertGeaendert(nullptr);
    EXPECT_DOUBLE_EQ(c.Brennstoffmenge.m_dW, 61.3);
    EXPECT_DOUBLE_EQ(c.Nennwaermeleistung.m_dW, 654.8);
}

TEST_F(Dampfkessel, ZeroHeatingValueIsAClearErrorNotANonFiniteValue)
{
    brn::HeadlessMessages().m_entries.clear();
    CCalcMassenstrom c;
    Beispiel(c);
    c.Heizwert.m_dW = 0.0;
    EXPECT_EQ(c.WertGeaendert(nullptr), 0);
    EXPECT_EQ(c.Brennstoffmenge.m_dW, 0.0);
    EXPECT_TRUE(std::isfinite(c.Nennwaermeleistung.m_dW));
    EXPECT_TRUE(std::isfinite(c.Normvolumenstrom.m_dW));
    EXPECT_FALSE(c.GetFehler().empty());
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_NE(brn::HeadlessMessages().m_entries[0].text.find("Heizwert"), std::string::npos);
    // Reported once until the value is mended.
    c.WertGeaendert(nullptr);
    EXPECT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    std::string text;
    EXPECT_EQ(c.CheckWerte(&text, nullptr), 1);
    c.Heizwert.m_dW = 11.86;
    EXPECT_EQ(c.WertGeaendert(nullptr), 1);
    EXPECT_TRUE(c.GetFehler().empty());
    EXPECT_EQ(c.CheckWerte(&text, nullptr), 0);
}

TEST_F(Dampfkessel, EqualityComparesTheInputsAndTheirResults)
{
    CCalcMassenstrom a, b;
    Beispiel(a);
    Beispiel(b);
    a.WertGeaendert(nullptr);
    b.WertGeaendert(nullptr);
    b.BrennstoffIndex = 5;
    b.Normvolumenstrom.m_dW = 1.0;  // value 15: not compared
    EXPECT_TRUE(a == b);
    b.Dampfmenge.m_dW = 999.0;
    EXPECT_FALSE(a == b);
    CCalcMassenstrom c(b);
    EXPECT_TRUE(c == b);
    EXPECT_EQ(c.BrennstoffIndex, 5);
    EXPECT_DOUBLE_EQ(CCalcMassenstrom().Luftueberschuss.m_dW, 1.2);
}

TEST_F(Dampfkessel, HeatGeneratorKeepsTheHeatingValueOfItsFuel)
{
    auto w = NeueWaerme(B_HOLZ);
    w->Qn.m_dW = 20.0;
    w->WertGeaendert(&w->Qn);
    EXPECT_DOUBLE_EQ(w->Massenstromrechner.Heizwert.m_dW, 4.0);
}

}  // namespace
