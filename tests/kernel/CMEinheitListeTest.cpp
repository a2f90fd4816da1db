#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/CMEinheitListe.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

struct Umrechnung { unsigned short von; unsigned short nach; double x; double erwartet; };

// Expected values are the arithmetic of the conversion tables, written out by hand.
const std::vector<Umrechnung> kTabelle = {
    // power
    {EH_KW, EH_PS, 1.0, 1 / 0.7355}, {EH_KW, EH_CAL_S, 1.0, 1000 / 4.19}, {EH_KW, EH_KCAL_H, 1.0, 1000 / 1.16},
    {EH_PS, EH_KW, 1.0, 0.7355}, {EH_PS, EH_CAL_S, 1.0, 175.53699284009545},  // 735.5 / 4.19
    {EH_PS, EH_KCAL_H, 1.0, 735.5 / 1.16},
    {EH_CAL_S, EH_KW, 1.0, 4.19 / 1000}, {EH_CAL_S, EH_PS, 1.0, 4.19 / 735.5}, {EH_CAL_S, EH_KCAL_H, 1.0, 4.19 / 1.16},
    {EH_KCAL_H, EH_KW, 1.0, 1.16 / 1000}, {EH_KCAL_H, EH_PS, 1.0, 1.16 / 735.5}, {EH_KCAL_H, EH_CAL_S, 1.0, 1.16 / 4.19},
    // temperature
    {EH_GRAD_C, EH_KELVIN, 100.0, 373.15}, {EH_GRAD_C, EH_GRAD_F, 100.0, 211.98704103671707},  // 117.78 / 0.5556
    {EH_GRAD_C, EH_GRAD_R, 100.0, 80.0},
    {EH_KELVIN, EH_GRAD_C, 300.0, 26.85}, {EH_KELVIN, EH_GRAD_F, 300.0, 80.32757379409652},  // 44.63 / 0.5556
    {EH_KELVIN, EH_GRAD_R, 300.0, 26.85 / 1.25},
    {EH_GRAD_F, EH_GRAD_C, 212.0, 212 * 0.5556 - 17.78}, {EH_GRAD_F, EH_KELVIN, 212.0, 212 * 0.5556 - 17.78 + 273.15},
    {EH_GRAD_F, EH_GRAD_R, 212.0, (212 * 0.5556 - 17.78) / 1.25},
    {EH_GRAD_R, EH_GRAD_C, 80.0, 100.0}, {EH_GRAD_R, EH_KELVIN, 80.0, 373.15},
    {EH_GRAD_R, EH_GRAD_F, 80.0, (100 + 17.78) / 0.5556},
    // pressure, factors of the table
    {EH_PA, EH_MBAR, 1.0, 0.01}, {EH_PA, EH_AT, 1.0, 1.0197e-5}, {EH_PA, EH_MMWS, 1.0, 0.10197},
    {EH_PA, EH_ATM, 1.0, 0.9869e-5}, {EH_PA, EH_TORR, 1.0, 0.75006e-2},
    {EH_MBAR, EH_PA, 1.0, 100}, {EH_MBAR, EH_AT, 1.0, 1.0197e-3}, {EH_MBAR, EH_MMWS, 1.0, 10.197},
    {EH_MBAR, EH_ATM, 1.0, 0.98692e-3}, {EH_MBAR, EH_TORR, 1.0, 0.75006},
    {EH_AT, EH_PA, 1.0, 98066.5}, {EH_AT, EH_MBAR, 1.0, 980.665}, {EH_AT, EH_MMWS, 1.0, 10000.3},
    {EH_AT, EH_ATM, 1.0, 0.96784}, {EH_AT, EH_TORR, 1.0, 735.56},
    {EH_MMWS, EH_PA, 1.0, 9.80645}, {EH_MMWS, EH_MBAR, 1.0, 0.098064}, {EH_MMWS, EH_AT, 1.0, 0.99997e-4},
    {EH_MMWS, EH_ATM, 1.0, 0.96781e-4}, {EH_MMWS, EH_TORR, 1.0, 0.073554},
    {EH_ATM, EH_PA, 1.0, 101325}, {EH_ATM, EH_MBAR, 1.0, 1013.25}, {EH_ATM, EH_AT, 1.0, 1.03323},
    {EH_ATM, EH_MMWS, 1.0, 10332.6}, {EH_ATM, EH_TORR, 1.0, 760},
    {EH_TORR, EH_PA, 1.0, 133.32}, {EH_TORR, EH_MBAR, 1.0, 1.3332}, {EH_TORR, EH_AT, 1.0, 1.3565e-3},
    {EH_TORR, EH_MMWS, 1.0, 13.595}, {EH_TORR, EH_ATM, 1.0, 1.3158e-3},
    // mass flow
    {EH_KG_S, EH_KG_H, 1.0, 3600}, {EH_KG_S, EH_G_S, 1.0, 1000}, {EH_KG_S, EH_G_H, 1.0, 3600000},
    {EH_KG_H, EH_KG_S, 1.0, 1 / 3600.0}, {EH_KG_H, EH_G_S, 1.0, 1 / 3.6}, {EH_KG_H, EH_G_H, 1.0, 1000},
    {EH_G_S, EH_KG_S, 1.0, 0.001}, {EH_G_S, EH_KG_H, 1.0, 3.6}, {EH_G_S, EH_G_H, 1.0, 3600},
    {EH_G_H, EH_KG_S, 1.0, 1 / 3600000.0}, {EH_G_H, EH_KG_H, 1.0, 0.001}, {EH_G_H, EH_G_S, 1.0, 1 / 3600.0},
    // length
    {EH_M, EH_DM, 1.0, 10}, {EH_M, EH_CM, 1.0, 100}, {EH_M, EH_MM, 1.0, 1000}, {EH_M, EH_INCH, 1.0, 100 / 2.54},
    {EH_DM, EH_M, 1.0, 0.1}, {EH_DM, EH_CM, 1.0, 10}, {EH_DM, EH_MM, 1.0, 100}, {EH_DM, EH_INCH, 1.0, 10 / 2.54},
    {EH_CM, EH_M, 1.0, 0.01}, {EH_CM, EH_DM, 1.0, 0.1}, {EH_CM, EH_MM, 1.0, 10}, {EH_CM, EH_INCH, 1.0, 1 / 2.54},
    {EH_MM, EH_M, 1.0, 0.001}, {EH_MM, EH_DM, 1.0, 0.01}, {EH_MM, EH_CM, 1.0, 0.1}, {EH_MM, EH_INCH, 1.0, 1 / 25.4},
    {EH_INCH, EH_M, 1.0, 0.0254}, {EH_INCH, EH_DM, 1.0, 0.254}, {EH_INCH, EH_CM, 1.0, 2.54}, {EH_INCH, EH_MM, 1.0, 25.4},
    // area
    {EH_M2, EH_DM2, 1.0, 100}, {EH_M2, EH_CM2, 1.0, 1e4}, {EH_M2, EH_MM2, 1.0, 1e6},
    {EH_DM2, EH_M2, 1.0, 0.01}, {EH_DM2, EH_CM2, 1.0, 100}, {EH_DM2, EH_MM2, 1.0, 1e4},
    {EH_CM2, EH_M2, 1.0, 1e-4}, {EH_CM2, EH_DM2, 1.0, 0.01}, {EH_CM2, EH_MM2, 1.0, 100},
    {EH_MM2, EH_M2, 1.0, 1e-6}, {EH_MM2, EH_DM2, 1.0, 1e-4}, {EH_MM2, EH_CM2, 1.0, 0.01},
};

class Einheiten : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ResetStringTable();
    }
    brn::CHeadlessMessages& Meldungen() { return brn::HeadlessMessages(); }
};

TEST_F(Einheiten, ConvertsByTheTable)
{
    for (const auto& u : kTabelle) {
        SCOPED_TRACE(testing::Message() << std::hex << u.von << " -> " << u.nach);
        EXPECT_NEAR(fnUmrechnen(u.x, u.von, u.nach), u.erwartet, std::abs(u.erwartet) * 1e-12);
    }
    EXPECT_TRUE(Meldungen().m_entries.empty());
}

TEST_F(Einheiten, EveryUnitIntoItselfIsUnchanged)
{
    for (const auto& e : EinheitListe().Elemente()) {
        EXPECT_EQ(fnUmrechnen(-12.345678901, e.GetKey(), e.GetKey()), -12.345678901) << std::hex << e.GetKey();
    }
}

TEST_F(Einheiten, VerySmallAndVeryLargeValuesKeepTheirPrecision)
{
    // 0.0000004 kg/s is 0.00144 kg/h: printing x with six decimals into the formula gave 0.
    EXPECT_NEAR(fnUmrechnen(4e-7, EH_KG_S, EH_KG_H), 0.00144, 1e-18);
    EXPECT_NEAR(fnUmrechnen(1.23456789e-9, EH_M, EH_MM), 1.23456789e-6, 1e-20);
    EXPECT_NEAR(fnUmrechnen(1e12, EH_PA, EH_MBAR), 1e10, 1e-3);
    EXPECT_NEAR(fnUmrechnen(98765432.123456789, EH_KW, EH_PS), 98765432.123456789 / 0.7355, 1e-6);
    // and back again to the same number
    const double x = 3.3333333333333e-7;
    EXPECT_NEAR(fnUmrechnen(fnUmrechnen(x, EH_KG_S, EH_G_H), EH_G_H, EH_KG_S), x, x * 1e-14);
}

TEST_F(Einheiten, UnknownSourceKeyGivesZeroWithoutMessage)
{
    EXPECT_EQ(fnUmrechnen(5.0, 0xD000, EH_KW), 0.0);
    EXPECT_EQ(fnUmrechnen(5.0, 0, EH_KW), 0.0);
    EXPECT_EQ(fnUmrechnen(5.0, 0x0107, EH_KW), 0.0);
    EXPECT_TRUE(Meldungen().m_entries.empty());
}

TEST_F(Einheiten, UnknownTargetInTheGroupTakesTheLastFormula)
{
    // index 7 of the temperature group does not exist: the °R formula, x / 1.25
    EXPECT_DOUBLE_EQ(fnUmrechnen(100.0, EH_GRAD_C, 0x0207), 80.0);
    // a unit alone in its group converts to nothing
    EXPECT_EQ(fnUmrechnen(42.0, EH_PROZENT, 0x0601), 42.0);
}

TEST_F(Einheiten, EmptyFormulaShowsMessage39AndGivesZero)
{
    const CMEinheitElement e(0x0F00, "x", "%f,@@");
    EXPECT_EQ(e.Umrechnen(3.0, 0x0F01), 0.0);
    ASSERT_EQ(Meldungen().m_entries.size(), 1u);
    // "%0x" prints the number in hex, the "d" after it stays text
    EXPECT_EQ(Meldungen().m_entries[0].text, "Fehler beim Umrechnen von 1d nach f00d !");
}

TEST_F(Einheiten, NamesAndSelectionRows)
{
    EXPECT_EQ(EinheitListe().GetEinheitName(EH_GRAD_C), "°C");
    EXPECT_EQ(EinheitListe().GetEinheitName(EH_M2), "m²");
    EXPECT_EQ(EinheitListe().GetEinheitName(EH_KG_M3), "kg/m³");
    EXPECT_EQ(EinheitListe().GetEinheitName(EH_MMWS), "mm Ws");
    EXPECT_EQ(EinheitListe().GetEinheitName(0xD000), "");
    EXPECT_EQ(EinheitListe().GetEinheitName(0), "");
    EXPECT_EQ(EinheitListe().FillEinheitCombo(EH_MM), (std::vector<std::string>{"m", "dm", "cm", "mm", "Inch"}));
    EXPECT_EQ(EinheitListe().FillEinheitCombo(EH_PROZENT), (std::vector<std::string>{"%"}));
    EXPECT_EQ(EinheitListe().FillEinheitListe(EH_CM2), (std::vector<std::string>{"m²", "dm²", "cm²", "mm²"}));
    EXPECT_EQ(EinheitListe().FillEinheitCombo(0x0300).size(), 6u);
    EXPECT_TRUE(EinheitListe().FillEinheitCombo(0xD000).empty());
}

TEST_F(Einheiten, RowIndexIsTheLowByteOfTheKey)
{
    for (const auto& e : EinheitListe().Elemente()) {
        const auto rows = EinheitListe().FillEinheitCombo(e.GetKey());
        ASSERT_LT(e.GetKey() & 0xFFu, rows.size());
        EXPECT_EQ(rows[e.GetKey() & 0xFF], e.GetName());
    }
}

}  // namespace
