// The result record: its start values, what an assignment copies, the judgement of the conditions
// on values rounded as shown (pressures to 1/100 Pa, temperatures to 1/10 K), the caption and the
// short text of a load-case code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CalculationTestUmgebung.h"
#include "calculation/CErgebnis.h"

namespace {

TEST_F(CalculationTest, NewRecordStartsMetWithJaVerdictsAndNoLowerSectionValue)
{
    const CErgebnis e;
    EXPECT_EQ(e.Zusatz, 30.0);
    EXPECT_EQ(e.Fkt[0], "ja");
    EXPECT_EQ(e.Fkt[1], "ja");
    EXPECT_EQ(e.Fkt[2], "");
    EXPECT_EQ(e.Erfuellt, 1);
    EXPECT_EQ(e.Bedingung, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(e.MinAbschnittWert, 9999.0);
    EXPECT_EQ(e.Statistik.DinKorrektur, 1);
    EXPECT_EQ(e.Statistik.Runden, 0);
}

TEST_F(CalculationTest, AssignmentCopiesValuesButNotTextsCaptionOrStatistics)
{
    CErgebnis quelle;
    quelle.Pz = 11.0;
    quelle.Pze = 7.0;
    quelle.PzMaxUnterdruck = -1.0;
    quelle.DichteAussenluft = 1.2;
    quelle.Wo = 5.5;
    quelle.UebergangArt = 1;
    quelle.Zusatz = 12.0;
    quelle.LastfallCode = 9;
    quelle.Erfuellt = 0;
    quelle.Bedingung[CErgebnis::kTemperatur] = 0;
    quelle.Kandidat.Durchmesser = 0.18;
    quelle.Fkt[0] = "nein";
    quelle.Text = "TL ()";
    quelle.Statistik.Runden = 40;

    CErgebnis ziel;
    ziel.Text = "alt";
    ziel.Fkt[2] = "bleibt";
    ziel.Statistik.Runden = 3;
    ziel = quelle;

    EXPECT_EQ(ziel.Pz, 11.0);
    EXPECT_EQ(ziel.Pze, 7.0);
    EXPECT_EQ(ziel.PzMaxUnterdruck, -1.0);
    EXPECT_EQ(ziel.DichteAussenluft, 1.2);
    EXPECT_EQ(ziel.Wo, 5.5);
    EXPECT_EQ(ziel.UebergangArt, 1);
    EXPECT_EQ(ziel.Zusatz, 12.0);
    EXPECT_EQ(ziel.LastfallCode, 9);
    EXPECT_EQ(ziel.Erfuellt, 0);
    EXPECT_FALSE(ziel.IsErfuellt(CErgebnis::kTemperatur));
    EXPECT_EQ(ziel.Kandidat.Durchmesser, 0.18);
    EXPECT_EQ(ziel.Fkt[0], "ja");
    EXPECT_EQ(ziel.Fkt[2], "bleibt");
    EXPECT_EQ(ziel.Text, "alt");
    EXPECT_EQ(ziel.Statistik.Runden, 3);
}

// --- Judgement ---------------------------------------------------------------------------------

struct UrteilCase {
    const char* name;
    int code;
    int ueberdruck;
    int feuerstaette;
    double Pz, Pze, PzeZuluft, Tiob, Tg, MinAbschnitt;
    int druck, temp, zuluft, unterdruck;  // expected flags 1, 2, 3 and 7
    double PzDanach;                      // Pz after the judgement
    int uebergangArt = 0;                 // 2: transition between the first two connecting pieces
    double Pfv2 = 0.0;                    // its pressure
    double PzSauger = 0.0;                // what a counted fan adds to the draught
};

class Urteil : public CalculationTest, public ::testing::WithParamInterface<UrteilCase> {};

TEST_P(Urteil, JudgesRoundedValues)
{
    const UrteilCase& c = GetParam();
    CErgebnis e;
    e.Bedingung.fill(0);  // whatever an earlier judgement left
    e.Erfuellt = 0;
    e.Pz = c.Pz;
    e.Pze = c.Pze;
    e.PzeZuluft = c.PzeZuluft;
    e.Tiob = c.Tiob;
    e.Tg = c.Tg;
    e.MinAbschnittWert = c.MinAbschnitt;
    e.UebergangArt = c.uebergangArt;
    e.UebergangDruck = c.Pfv2;
    e.MitSauger = c.PzSauger != 0.0 ? 1 : 0;
    e.PzSauger = c.PzSauger;

    e.Beurteile(c.code, c.ueberdruck, c.feuerstaette);

    EXPECT_EQ(e.Bedingung[CErgebnis::kDruck], c.druck);
    EXPECT_EQ(e.Bedingung[CErgebnis::kTemperatur], c.temp);
    EXPECT_EQ(e.Bedingung[CErgebnis::kZuluft], c.zuluft);
    EXPECT_EQ(e.Bedingung[CErgebnis::kMaxUnterdruck], c.unterdruck);
    EXPECT_EQ(e.Bedingung[3] + e.Bedingung[4] + e.Bedingung[5], 3);  // not judged here, reset to met
    EXPECT_EQ(e.Erfuellt, c.druck && c.temp && c.zuluft && c.unterdruck ? 1 : 0);
    if (std::isnan(c.PzDanach))
        EXPECT_TRUE(std::isnan(e.Pz));
    else
        EXPECT_EQ(e.Pz, c.PzDanach);
}

constexpr double kKein = 9999.0;

INSTANTIATE_TEST_SUITE_P(
    Bedingungen, Urteil,
    ::testing::Values(
        UrteilCase{"AllMet", 1, 0, 0, 10.0, 8.0, 4.0, 50.0, 45.0, kKein, 1, 1, 1, 1, 10.0},
        // 7.996 -> 799.6 -> 800 -> 8.00 >= 8.00
        UrteilCase{"DraughtRoundsUpToNeed", 1, 0, 0, 7.996, 8.0, 4.0, 50.0, 45.0, kKein, 1, 1, 1, 1, 7.996},
        // 7.994 -> 799.4 -> 799 -> 7.99 < 8.00
        UrteilCase{"DraughtRoundsBelowNeed", 1, 0, 0, 7.994, 8.0, 4.0, 50.0, 45.0, kKein, 0, 1, 1, 1, 7.994},
        // -0.004 -> -0.4 -> -0 -> 0.00 >= 0.00
        UrteilCase{"MinusFourThousandthsIsZero", 2, 0, 0, -0.004, 0.0, -1.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   -0.004},
        // -0.005 -> -0.5 -> -1 (halves away from zero) -> -0.01 < 0.00
        UrteilCase{"MinusFiveThousandthsIsBelowZero", 2, 0, 0, -0.005, 0.0, -1.0, 50.0, 45.0, kKein, 0, 1, 1, 1,
                   -0.005},
        // 44.96 -> 449.6 -> 450 -> 45.0 >= 45.0
        UrteilCase{"WallTemperatureRoundsUpToLimit", 1, 0, 0, 10.0, 8.0, 4.0, 44.96, 45.0, kKein, 1, 1, 1, 1, 10.0},
        // 44.94 -> 449.4 -> 449 -> 44.9 < 45.0
        UrteilCase{"WallTemperatureBelowLimit", 1, 0, 0, 10.0, 8.0, 4.0, 44.94, 45.0, kKein, 1, 0, 1, 1, 10.0},
        UrteilCase{"LowerSectionBelowLimit", 1, 0, 0, 10.0, 8.0, 4.0, 50.0, 45.0, 44.94, 1, 0, 1, 1, 10.0},
        UrteilCase{"LowerSectionRoundsUpToLimit", 1, 0, 0, 10.0, 8.0, 4.0, 50.0, 45.0, 44.96, 1, 1, 1, 1, 10.0},
        // Wet operation: limit 0; -0.04 -> -0.4 -> -0 meets it, -0.06 -> -0.6 -> -1 -> -0.1 does not.
        UrteilCase{"WetLimitMetAtMinusFourHundredths", 1, 0, 0, 10.0, 8.0, 4.0, -0.04, 0.0, kKein, 1, 1, 1, 1, 10.0},
        UrteilCase{"WetLimitFailsForNegativeWall", 1, 0, 0, 10.0, 8.0, 4.0, -0.06, 0.0, kKein, 1, 0, 1, 1, 10.0},
        // Supply-air draught 10.004 -> 10.00 is covered by 10.00; 10.006 -> 10.01 is not.
        UrteilCase{"SupplyAirRoundsToDraught", 1, 0, 0, 10.0, 8.0, 10.004, 50.0, 45.0, kKein, 1, 1, 1, 1, 10.0},
        UrteilCase{"SupplyAirAboveDraught", 1, 0, 0, 10.0, 8.0, 10.006, 50.0, 45.0, kKein, 1, 1, 0, 1, 10.0},
        UrteilCase{"SupplyAirNotJudgedForExhaustAirSystem", 1, 0, 2, 10.0, 8.0, 20.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   10.0},
        UrteilCase{"SupplyAirNotJudgedWithPositivePressure", 1, 1, 0, 10.0, 8.0, 20.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   10.0},
        // Secondary air: |7.986 - 8| = 0.014 -> 0.01 <= 0.01, Pz becomes Pze; 0.016 -> 0.02 stays.
        UrteilCase{"SecondaryAirWithinHundredthTakesNeed", 9, 0, 0, 7.986, 8.0, 4.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   8.0},
        UrteilCase{"SecondaryAirBeyondHundredthStays", 9, 0, 0, 7.984, 8.0, 4.0, 50.0, 45.0, kKein, 0, 1, 1, 1,
                   7.984},
        UrteilCase{"FullLoadWithoutSecondaryAirNotSnapped", 1, 0, 0, 7.986, 8.0, 4.0, 50.0, 45.0, kKein, 0, 1, 1, 1,
                   7.986},
        // Variant case: only the under-pressure condition Pz <= Pze, on rounded values.
        UrteilCase{"VariantKeepsUnderPressure", 129, 0, 0, 5.0, 10.0, 20.0, 0.0, 45.0, kKein, 1, 1, 1, 1, 5.0},
        // 10.004 -> 10.00 <= 10.00
        UrteilCase{"VariantRoundsToLimit", 130, 0, 0, 10.004, 10.0, 20.0, 0.0, 45.0, kKein, 1, 1, 1, 1, 10.004},
        // 10.006 -> 10.01 > 10.00
        UrteilCase{"VariantBeyondLimit", 130, 0, 0, 10.006, 10.0, 20.0, 0.0, 45.0, kKein, 1, 1, 1, 0, 10.006},
        // Positive pressure: -Pz = -10.01 below -Pze = -10.00.
        UrteilCase{"VariantPositivePressureBeyondLimit", 129, 1, 0, 10.006, 10.0, 0.0, 0.0, 45.0, kKein, 1, 1, 1, 0,
                   10.006},
        // A draught that is not a number meets nothing it is compared in.
        UrteilCase{"DraughtNotANumberFails", 1, 0, 0, std::numeric_limits<double>::quiet_NaN(), 8.0, 4.0, 50.0, 45.0,
                   kKein, 0, 1, 0, 1, std::numeric_limits<double>::quiet_NaN()},
        UrteilCase{"VariantPositivePressureMet", 129, 1, 0, -20.0, -15.0, 0.0, 0.0, 45.0, kKein, 1, 1, 1, 1, -20.0},
        // A positive-pressure appliance's transition between its two connecting pieces: the draught
        // left at the second piece's inlet must cover the supply air. Pz 13.22 − (Pfv2 16.40 + PB 3.00)
        // = −6.18 Pa: not met, though Pz ≥ PB and Pz ≥ Pze (5.10).
        UrteilCase{"BehindTheTransitionTheSupplyAirIsShort", 1, 0, 0, 13.22, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 0, 1,
                   13.22, 2, 16.4},
        // 20.00 − (16.40 + 3.00) = 0.60 Pa: met. 19.396 → 19.40 − 19.40 = 0: met; 19.394 → 19.39: not.
        UrteilCase{"BehindTheTransitionTheSupplyAirIsCovered", 1, 0, 0, 20.0, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   20.0, 2, 16.4},
        UrteilCase{"BehindTheTransitionRoundsUpToTheNeed", 1, 0, 0, 19.396, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   19.396, 2, 16.4},
        UrteilCase{"BehindTheTransitionRoundsBelowTheNeed", 1, 0, 0, 19.394, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 0, 1,
                   19.394, 2, 16.4},
        // The transition at the chimney (kind 1) is in Pz already: Pz 13.22 ≥ PB 3.00.
        UrteilCase{"TransitionAtTheChimneyComparesPzWithPB", 1, 0, 0, 13.22, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 1, 1,
                   13.22, 1, 16.4},
        // A fan taken over adds to the draught: 9.55 + 2.48 = 12.03 ≥ Pze 12.03 and ≥ PB 3; with 2.47
        // it is 12.02 < 12.03. The draught itself stays the system's own.
        UrteilCase{"AFanThatDeliversWhatIsMissing", 1, 0, 0, 9.55, 12.03, 3.0, 50.0, 45.0, kKein, 1, 1, 1, 1, 9.55, 0,
                   0.0, 2.48},
        UrteilCase{"AFanOneHundredthShort", 1, 0, 0, 9.55, 12.03, 3.0, 50.0, 45.0, kKein, 0, 1, 1, 1, 9.55, 0, 0.0,
                   2.47},
        // A throttle valve's loss beyond what the fan delivers takes draught away: 12.5 − 0.6 = 11.9 < 12.03.
        UrteilCase{"AFanBehindItsThrottleValveTakesDraught", 1, 0, 0, 12.5, 12.03, 3.0, 50.0, 45.0, kKein, 0, 1, 1, 1,
                   12.5, 0, 0.0, -0.6},
        // The fan counts in the supply-air condition behind a transition too: 13.22 + 6.18 − 19.40 = 0.
        UrteilCase{"AFanCoversTheSupplyAirBehindTheTransition", 1, 0, 0, 13.22, 5.1, 3.0, 50.0, 45.0, kKein, 1, 1, 1,
                   1, 13.22, 2, 16.4, 6.18}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Caption and load-case text ------------------------------------------------------------------

TEST_F(CalculationTest, CaptionNamesLoadCondensationAndSecondaryAir)
{
    struct Fall {
        int code;
        bool kond;
        bool nebenluft;
        const char* text;
    } faelle[] = {
        {1, false, false, "VL/Einstellwert ()"},
        {2, true, false, "TL (, mit Kondensation)"},
        {9, true, true, "VL/Einstellwert (, mit Kondensation, NL aktiv)"},
        {10, false, false, "TL ()"},  // secondary-air state, but the layout has no secondary-air device
        {8, false, true, "Wrz. aus (, NL aktiv)"},
    };
    for (const Fall& f : faelle) {
        CErgebnis e;
        e.SetBeschriftung(f.code, f.kond, f.nebenluft);
        EXPECT_EQ(e.Text, f.text) << "code " << f.code;
    }
}

// A secondary-air state is named by what admits the air: the secondary-air device where the layout
// has one, else the draught diverter, whose state takes the place of full load.
TEST_F(CalculationTest, LoadCaseTextByCode)
{
    struct Fall {
        int code;
        int einstellwert;
        bool nebenluft;
        const char* text;
    } faelle[] = {
        {1, 0, false, "Volllast"},
        {1, 1, true, "Einstellwert"},
        {9, 0, true, "Volllast (NL aktiv)"},
        {9, 1, true, "Einstellwert (NL aktiv)"},
        {9, 0, false, "Volllast (Strömungssicherung)"},
        {9, 1, false, "Einstellwert (Strömungssicherung)"},
        {2, 1, false, "Teillast"},
        {10, 0, true, "Teillast (NL aktiv)"},
        {10, 0, false, "Teillast (Strömungssicherung)"},
        {129, 0, false, "Größter zulässiger Unterdruck"},
        {130, 0, false, "Größter zulässiger Unterdruck"},
        {137, 0, true, "Größter zulässiger Unterdruck"},
        {138, 1, false, "Größter zulässiger Unterdruck"},
        {65, 0, false, ""},
        {0, 0, true, ""},
    };
    for (const Fall& f : faelle) {
        TestDokument doc;
        doc.m_werte[DwWrzEinstellwert] = f.einstellwert;
        EXPECT_EQ(LastfallText(f.code, doc, f.nebenluft), f.text) << "code " << f.code << " " << f.nebenluft;
    }
}

}  // namespace
