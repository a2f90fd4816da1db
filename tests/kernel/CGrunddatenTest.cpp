#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "KernelTestUmgebung.h"
#include "kernel/CGrunddaten.h"
#include "platform/Numbers.h"
#include "platform/ProfileLauf.h"

namespace {

using GrunddatenTest = KernelTest;

// --- Air pressure and density --------------------------------------------------------------------

struct LuftCase { double z; double t; double p; double rho; };
std::ostream& operator<<(std::ostream& os, const LuftCase& c) { return os << c.z << " m, " << c.t << " °C"; }
class CalcLuftdruck : public KernelTest, public ::testing::WithParamInterface<LuftCase> {};

TEST_P(CalcLuftdruck, FollowsTheBarometricFormula)  // p = 97000 exp(−9.81 z / (288 T)), ρ = p / (288 T)
{
    const LuftCase c = GetParam();
    CGrunddaten gd;
    gd.m_cwdGeoHoehe.m_dW = c.z;
    gd.m_cwdTl.m_dW = c.t;
    gd.CalcLuftdruck();
    EXPECT_NEAR(gd.m_acwdLuftdruck[0].m_dW, c.p, 1.0);
    EXPECT_NEAR(gd.m_acwdDichte[0].m_dW, c.rho, 1e-4);
    EXPECT_EQ(gd.m_dLuftdruckAktuell, gd.m_acwdLuftdruck[0].m_dW);
    EXPECT_EQ(gd.m_dDichteAktuell, gd.m_acwdDichte[0].m_dW);
    EXPECT_EQ(gd.m_dTlAktuell, c.t);
}
INSTANTIATE_TEST_SUITE_P(Site, CalcLuftdruck, ::testing::Values(
    LuftCase{0.0, 15.0, 97000.0, 1.1689},        // 97000 / 288 / 288.15 = 1.16885
    LuftCase{1000.0, -15.0, 85010.0, 1.14341}));  // 97000 exp(−9810 / (288 · 258.15)) = 85009.46

TEST_F(GrunddatenTest, EachAirConditionHasItsOwnTemperature)
{
    CGrunddaten gd;
    gd.m_cwdGeoHoehe.m_dW = 1000.0;
    gd.m_cwdTl.m_dW = 15.0;
    gd.m_cwdTlNeb.m_dW = 0.0;  // m_cwdTl3 is −15 from construction
    gd.CalcLuftdruck();
    gd.SetFall(1);  // 97000 exp(−9810 / (288 · 273.15)) = 85627.666; ρ = 1.0884799
    EXPECT_NEAR(gd.m_dLuftdruckAktuell, 85627.666193, 1e-3);
    EXPECT_NEAR(gd.m_dDichteAktuell, 1.088479903, 1e-8);
    EXPECT_EQ(gd.m_dTlAktuell, 0.0);
    gd.SetFall(2);
    EXPECT_NEAR(gd.m_dLuftdruckAktuell, 85009.456134, 1e-3);
    EXPECT_EQ(gd.m_dTlAktuell, -15.0);
    gd.SetFall(3);  // unknown conditions change nothing
    EXPECT_EQ(gd.m_dTlAktuell, -15.0);
    gd.SetFall(-1);
    EXPECT_EQ(gd.m_dTlAktuell, -15.0);
}

TEST_F(GrunddatenTest, ConstructionTakesDefaultsFromTheIniFile)
{
    CGrunddaten a;
    EXPECT_EQ(a.m_cwdGeoHoehe.m_dW, 325.0);
    EXPECT_EQ(a.m_dGeoHoeheVorschlag, 325.0);
    EXPECT_EQ(a.m_cwdReMin.m_dW, 2300.0);
    EXPECT_EQ(a.m_cwdSE.m_dW, 1.5);
    EXPECT_EQ(a.m_cwdSH.m_dW, 0.5);
    EXPECT_EQ(a.m_cwdRL.m_dW, 288.0);
    EXPECT_EQ(a.m_cwdTl.m_dW, 15.0);
    EXPECT_EQ(a.m_cwdTl3.m_dW, -15.0);
    EXPECT_EQ(a.m_acwdTuWarm[0].m_dW, 20.0);
    EXPECT_EQ(a.m_acwdTuFrei[1].m_dW, 15.0);
    EXPECT_EQ(a.m_acwdTuKaltLang[2].m_dW, -15.0);
    Ini("Grunddaten", "GeoHoehe", "512.5");
    Ini("Grunddaten", "ReynoldsZahl", "2500");
    Ini("Grunddaten", "Tuh1", "18,5");
    CGrunddaten b;
    EXPECT_EQ(b.m_cwdGeoHoehe.m_dW, 512.5);
    EXPECT_EQ(b.m_cwdReMin.m_dW, 2500.0);
    EXPECT_EQ(b.m_acwdTuWarm[1].m_dW, 18.0);  // read like atof: the comma ends the number
}

// The settings shipped beside the program limit the air temperatures to -50 ... 50 degC: -100 degC
// and 50.5 degC are refused with the range text, 20 and 50 degC taken. Without those settings the
// limits read as 0 and 0, and nothing is checked.
// A document builds its base data several times from the same INI values, which are not read
// anew each time: every write (the presets page's, inside a run as a document is built), another
// program's change seen by the next run, and another file reach the next base data all the same.
TEST_F(GrunddatenTest, EveryChangeOfTheIniFileReachesTheNextBaseData)
{
    const auto erwarte = [](double dTl0, double dGeoMax, unsigned short nEinheitTl) {
        const CGrunddaten gd;
        EXPECT_EQ(gd.m_adVorgaben[CGrunddaten::V_TL][0], dTl0);
        EXPECT_EQ(gd.m_cwdGeoHoehe.m_dMax, dGeoMax);
        EXPECT_EQ(gd.m_cwdTl.m_nEinheit, nEinheitTl);  // control 1072 = 0x0430
    };
    {
        SCOPED_TRACE("no INI file");
        erwarte(15.0, 5000.0, 512);
    }
    {
        SCOPED_TRACE("written inside a run");
        const brn::CProfileLauf lauf;
        erwarte(15.0, 5000.0, 512);
        Ini("Grunddaten", "Tl0", "12");
        erwarte(12.0, 5000.0, 512);
        Ini("Grunddaten", "GeoH_max", "3000");
        Ini("Grunddaten", "0x0430", "513 # 0x0201");
        erwarte(12.0, 3000.0, 513);
    }
    {
        SCOPED_TRACE("changed by another program");
        m_dir.Write("brantel5_6.INI", "[Grunddaten]\nTl0=-5\nGeoH_max=4500\n");
        erwarte(-5.0, 4500.0, 512);
    }
    {
        SCOPED_TRACE("another file");
        brn::AppIni().SetPath(m_dir.Write("anderes.ini", "[GRUNDDATEN]\ntl0=7,5\n"));
        erwarte(7.0, 5000.0, 512);  // read like atof: the comma ends the number
        brn::AppIni().SetPath(m_dir / "brantel5_6.INI");
        erwarte(-5.0, 4500.0, 512);
        brn::AppIni().SetPath(m_dir / "fehlt.ini");
        erwarte(15.0, 5000.0, 512);
    }
}

TEST_F(GrunddatenTest, TheShippedSettingsLimitTheAirTemperatures)
{
    CGrunddaten ohne;
    ohne.m_cwdTl.m_dW = -100.0;
    EXPECT_EQ(ohne.m_cwdTl.CheckWert(nullptr, nullptr), "");

    const std::filesystem::path ini = m_dir / "brantel5_6.INI";
    std::filesystem::copy_file(std::filesystem::path(BRN_EXAMPLES).parent_path() / "Brantel5_6.INI", ini,
                               std::filesystem::copy_options::overwrite_existing);
    brn::AppIni().SetPath(ini);
    CGrunddaten mit;
    const struct {
        double wert;
        bool bRefused;
    } faelle[] = {{-100.0, true}, {-50.0, false}, {20.0, false}, {50.0, false}, {50.5, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        for (CWDouble* w : {&mit.m_cwdTl, &mit.m_cwdTlNeb, &mit.m_acwdTuFrei[0], &mit.m_acwdTuMuendung[1]}) {
            w->m_dW = f.wert;
            EXPECT_EQ(w->CheckWert(nullptr, nullptr).empty(), !f.bRefused) << w->m_nID;
        }
    }
}

// --- Ambient temperatures by kind and length -----------------------------------------------------

// Presets that tell every slot apart: set s, key k gives 10 s + k.
class Umgebung : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        const char* keys[] = {"Tuo%d", "Tuo_f%d", "Tul%d", "Tul_f%d", "Tuu%d", "Tuu_f%d", "Tuh%d", "Tub%d"};
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 8; ++k)
                Ini("Grunddaten", brn::Format(keys[k], s).c_str(), std::to_string(10 * s + k + 1).c_str());
    }
};
// slot numbers: 1 outlet, 2 outlet wet, 3 outdoors, 4 second outdoors, 5 cold, 6 cold over 5 m, 7 warm, 8 room

struct UmgebungCase { int art; double laenge; bool feucht; double warm, kalt, raum, aussen; };
std::ostream& operator<<(std::ostream& os, const UmgebungCase& c)
{
    return os << "kind " << c.art << ", " << c.laenge << " m, wet " << c.feucht;
}
class UmgebungsWerte : public Umgebung, public ::testing::WithParamInterface<UmgebungCase> {};

TEST_P(UmgebungsWerte, ChooseTheSetOfTheKindAndTheOutsideValueByLength)
{
    const UmgebungCase c = GetParam();
    CGrunddaten gd;
    double warm = 0, kalt = 0, raum = 0, aussen = 0;
    gd.GetUmgebungsWerte(c.laenge, c.feucht, c.art, warm, kalt, raum, aussen);
    EXPECT_EQ(warm, c.warm);
    EXPECT_EQ(kalt, c.kalt);
    EXPECT_EQ(raum, c.raum);
    EXPECT_EQ(aussen, c.aussen);
}
INSTANTIATE_TEST_SUITE_P(KindsAndLengths, UmgebungsWerte, ::testing::Values(
    UmgebungCase{0, 2.0, false, 7, 5, 8, 1},      // set 0, outlet dry
    UmgebungCase{1, 9.0, true, 7, 5, 8, 2},       // kind 1 is set 0 too, outlet wet
    UmgebungCase{2, 5.0, false, 17, 15, 18, 13},  // set 1 up to 5 m: cold area and outdoors
    UmgebungCase{2, 5.01, false, 17, 16, 18, 11}, // over 5 m: cold over 5 m and the outlet
    UmgebungCase{2, 5.01, true, 17, 16, 18, 12},
    UmgebungCase{3, 5.0, true, 27, 25, 28, 23},   // set 2 up to 5 m
    UmgebungCase{3, 6.0, false, 27, 21, 28, 21},  // over 5 m: the outlet for cold and outside
    UmgebungCase{3, 6.0, true, 27, 22, 28, 22}));

TEST_F(Umgebung, OutletTemperatureOfShortRearVentilatedChimneysIsTheDryOneOfSetOne)
{
    CGrunddaten gd;
    EXPECT_EQ(gd.GetMuendungsTemp(2, true, 5.0), 11.0);
    EXPECT_EQ(gd.GetMuendungsTemp(2, true, 5.5), 12.0);
    EXPECT_EQ(gd.GetMuendungsTemp(2, false, 5.5), 11.0);
    EXPECT_EQ(gd.GetMuendungsTemp(0, true, 3.0), 2.0);
    EXPECT_EQ(gd.GetMuendungsTemp(3, false, 3.0), 21.0);
}

struct TempCase { int art; double L1, L2, L3, L4; int modus; double t; };
std::ostream& operator<<(std::ostream& os, const TempCase& c)
{
    return os << "kind " << c.art << ", L " << c.L1 << "/" << c.L2 << "/" << c.L3 << "/" << c.L4 << ", mode " << c.modus;
}
class UmgebungsTemp : public Umgebung, public ::testing::WithParamInterface<TempCase> {};

TEST_P(UmgebungsTemp, FollowsThePartialLengthsAndTheHeadCladding)
{
    const TempCase c = GetParam();
    CGrunddaten gd;
    EXPECT_EQ(gd.GetUmgebungsTemp(c.art, c.L1, c.L2, c.L3, c.L4, c.modus), c.t);
}
INSTANTIATE_TEST_SUITE_P(Lengths, UmgebungsTemp, ::testing::Values(
    TempCase{0, 1.0, 2.0, 0.0, 0.0, 1, 5},   // unheated part: cold area
    TempCase{0, 4.0, 2.0, 0.0, 0.0, 1, 5},   // set 0 has no long value
    TempCase{2, 4.0, 2.0, 0.0, 0.0, 1, 16},  // L1 + L2 > 5: cold area over 5 m
    TempCase{2, 3.0, 2.0, 0.0, 0.0, 1, 15},  // exactly 5: cold area
    TempCase{3, 1.0, 0.0, 1.0, 1.0, 1, 25},  // third zone and rest: cold area
    TempCase{0, 1.0, 0.0, 0.0, 3.0, 1, 8},   // nothing unheated, no third zone: room
    TempCase{0, 1.0, 0.0, 2.0, 0.0, 1, 7},   // third zone without rest: warm area
    TempCase{2, 1.0, 2.0, 0.0, 0.0, 2, 17},  // other modes: warm without rest
    TempCase{2, 1.0, 2.0, 0.0, 1.0, 0, 18})); // and room with rest

// --- Presets and proposals ----------------------------------------------------------------------

TEST_F(Umgebung, PresetsReplaceOnlyValuesTheUserDidNotEnter)
{
    CGrunddaten gd;
    gd.m_acwdTuWarm[0].m_dW = 22.0;
    gd.WertGeaendert(&gd.m_acwdTuWarm[0]);
    gd.m_acwdTuRaum[0].m_dW = 99.0;  // still a proposal
    gd.ApplyVorgaben(1);
    EXPECT_EQ(gd.m_acwdTuWarm[0].m_dW, 22.0);
    EXPECT_EQ(gd.m_acwdTuRaum[0].m_dW, 8.0);
    EXPECT_EQ(gd.m_adVorgabeZeile[CGrunddaten::V_TUH], 7.0);
    gd.SetAlleVorgabe();
    EXPECT_EQ(gd.m_acwdTuWarm[0].m_dW, 7.0);
    EXPECT_EQ(gd.m_acwdTuWarm[0].m_nStatus, 2);
}

TEST_F(Umgebung, ProposalPutsThePresetOfTheFieldBack)
{
    CGrunddaten gd;
    gd.m_acwdTuKalt[2].m_dW = -3.0;
    gd.WertGeaendert(&gd.m_acwdTuKalt[2]);
    gd.SetVorschlag(&gd.m_acwdTuKalt[2]);
    EXPECT_EQ(gd.m_acwdTuKalt[2].m_dW, 25.0);
    EXPECT_EQ(gd.m_acwdTuKalt[2].m_nStatus, 2);
    gd.m_cwdSE.m_dW = 1.2;
    gd.SetVorschlag(&gd.m_cwdSE);
    EXPECT_EQ(gd.m_cwdSE.m_dW, 1.5);
}

TEST_F(GrunddatenTest, PresetHeightIsWrittenToTheIniFile)
{
    CGrunddaten gd;
    gd.m_dGeoHoeheVorschlag = 412.5;
    gd.Voreinstellung();
    EXPECT_EQ(brn::AppIni().GetString("Grunddaten", "GeoHoehe", ""), "412.500000");
    CGrunddaten neu;
    EXPECT_EQ(neu.m_cwdGeoHoehe.m_dW, 412.5);
}

TEST_F(GrunddatenTest, PlaceHeightReplacesOnlyAProposedHeight)
{
    CGrunddaten gd;
    gd.m_nStatus = 1;
    gd.UpdateGeoHoehe(480.0, -99.0);  // the second place is unknown: the first counts
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 480.0);
    gd.UpdateGeoHoehe(480.0, 610.0);  // the second place is tried first
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 610.0);
    gd.m_cwdGeoHoehe.m_dW = 700.0;
    gd.WertGeaendert(&gd.m_cwdGeoHoehe);
    gd.UpdateGeoHoehe(480.0, 610.0);  // typed by the user into complete base data
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 700.0);
    gd.m_nStatus = 2;                 // other base data faulty: the typed height is still the planner's
    gd.UpdateGeoHoehe(480.0, 610.0);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 700.0);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_nStatus, WS_EINGABE);
    gd.SetVorschlag(&gd.m_cwdGeoHoehe);  // F3 gives it back to the place
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 610.0);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_nStatus, 2);
}

// The reset to the presets gives up only what it changes, and that is what it lists: the typed
// height (no preset) and a typed value equal to its preset stay typed, so a place height given
// later cannot replace them.
TEST_F(GrunddatenTest, ResetToPresetsKeepsTheTypedHeightAndListsWhatItGivesUp)
{
    brn::ProgramState().m_decimal = ".";
    CGrunddaten gd;
    gd.m_nStatus = 1;
    const auto tippe = [&gd](CWDouble& w, double d) {
        w.m_dW = d;
        gd.WertGeaendert(&w);
    };
    tippe(gd.m_cwdGeoHoehe, 800.0);
    tippe(gd.m_cwdTl, 15.0);          // the preset of the outside air
    tippe(gd.m_acwdTuWarm[0], 22.0);  // preset 20 °C
    const std::vector<std::string> zeilen = gd.VorgabeAenderungen();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("Umgebungslufttemperatur im Warmbereich: 22"), std::string::npos) << zeilen[0];

    gd.SetAlleVorgabe();
    EXPECT_EQ(gd.m_acwdTuWarm[0].m_dW, 20.0);
    EXPECT_EQ(gd.m_acwdTuWarm[0].m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(gd.m_cwdTl.m_nStatus, WS_EINGABE);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 800.0);
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_nStatus, WS_EINGABE);
    gd.UpdateGeoHoehe(-99.0, 519.0);  // the site's place, München
    EXPECT_EQ(gd.m_cwdGeoHoehe.m_dW, 800.0);
}

// --- Copy, compare and take-back -----------------------------------------------------------------

TEST_F(GrunddatenTest, CopyAndCompareCoverTheEnteredValues)
{
    CGrunddaten a, b;
    EXPECT_TRUE(a.IsEqual(b));
    a.m_acwdTuRaum[2].m_dW = 3.0;
    EXPECT_TRUE(a.IsChanged(b));
    b.Copy(a);
    EXPECT_TRUE(a.IsEqual(b));
    a.m_adVorgabeZeile[CGrunddaten::V_TUO_F] = 77.0;  // left out of copy and compare
    EXPECT_TRUE(a.IsEqual(b));
    a.m_acwdDichte[1].m_dW = 1.3;  // derived values are not compared
    EXPECT_TRUE(a.IsEqual(b));
    a.m_cwdGeoHoehe.m_dW = 10.0;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(GrunddatenTest, TakingThePageBackSetsTheInputStatus)
{
    Ini("Grunddaten", "m_dTl_min", "-30");
    Ini("Grunddaten", "m_dTl_max", "40");
    CGrunddaten gd, kopie;
    kopie.Copy(gd);
    EXPECT_FALSE(gd.TakeMaskenWerte(kopie));
    EXPECT_EQ(gd.m_nStatus, 1);
    kopie.m_cwdTl.m_dW = 45.0;
    kopie.WertGeaendert(&kopie.m_cwdTl);
    EXPECT_TRUE(gd.TakeMaskenWerte(kopie));
    EXPECT_EQ(gd.m_cwdTl.m_dW, 45.0);
    EXPECT_EQ(gd.m_nStatus, 2);
    std::string text;
    std::vector<int> fehler;
    EXPECT_NE(gd.CheckWerte(&text, &fehler), 0);
    EXPECT_NE(text.find("Außenlufttemperatur : Wert von -30 bis 40"), std::string::npos) << text;
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], 1072);
    EXPECT_EQ(gd.m_nStatus, 2);
}

TEST_F(GrunddatenTest, WithoutIniLimitsTemperaturesAreNotChecked)
{
    CGrunddaten gd;
    gd.m_cwdTl.m_dW = 400.0;
    gd.WertGeaendert(&gd.m_cwdTl);
    gd.m_acwdTuKalt[1].m_dW = -80.0;
    gd.WertGeaendert(&gd.m_acwdTuKalt[1]);
    EXPECT_EQ(gd.CheckWerte(nullptr, nullptr), 0);
    EXPECT_EQ(gd.m_nStatus, 1);
    gd.m_cwdGeoHoehe.m_dW = 6000.0;  // 0 … 5000 m by default
    gd.WertGeaendert(&gd.m_cwdGeoHoehe);
    std::string text;
    EXPECT_NE(gd.CheckWerte(&text, nullptr), 0);
    EXPECT_NE(text.find("Geodätische Höhe von 0.0 bis 5000 m"), std::string::npos) << text;
}

}  // namespace

namespace {

// --- Listing ------------------------------------------------------------------------------------

TEST_F(GrunddatenTest, RestrictiveModeListsOnlyHeightAndSafetyCoefficient)
{
    brn::ProgramState().m_decimal = ".";
    brn::ProgramState().m_restriktiv = true;
    CGrunddaten gd;
    CAusgabeZeilen zeilen;
    gd.GetDruckZeilen(zeilen, 3, false);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0]->Bezeichnung, "Grunddaten der Berechnung");
    EXPECT_EQ(zeilen[0]->InfoFlag, CAusgabeZeile::ZEILE_UEBERSCHRIFT);
    EXPECT_EQ(zeilen[0]->LineNummer, "03.0.0");
    EXPECT_EQ(zeilen[1]->Bezeichnung, "geodätische Höhe");
    EXPECT_EQ(zeilen[1]->Wert1, "325*");  // a proposal carries the star
    EXPECT_EQ(zeilen[1]->Einheit, "m");
    EXPECT_EQ(zeilen[2]->Bezeichnung, "Strömungstechn. Sicherheitszahl");
}

TEST_F(GrunddatenTest, FullListingShowsTheThreeSetsAndTheAirData)
{
    brn::ProgramState().m_decimal = ".";
    brn::ProgramState().m_restriktiv = false;
    CGrunddaten gd;
    gd.m_cwdGeoHoehe.m_dW = 0.0;
    gd.CalcLuftdruck();
    CAusgabeZeilen zeilen;
    gd.GetDruckZeilen(zeilen, 1, true);
    ASSERT_EQ(zeilen.size(), 15u);
    EXPECT_EQ(zeilen[5]->Bezeichnung, "Umgebungslufttemperaturen");
    EXPECT_EQ(zeilen[6]->Bezeichnung, " - an der Mündung");
    EXPECT_EQ(zeilen[6]->Wert1, "-15*");  // wet operation: the wet outlet values
    EXPECT_EQ(zeilen[6]->Einheit, "°C");
    EXPECT_EQ(zeilen[7]->Wert2, "15*");   // outdoors, set 1
    EXPECT_EQ(zeilen[9]->Wert1, "20*");   // warm area, set 0
    EXPECT_EQ(zeilen[9]->Wert3, "0*");    // warm area, set 2
    EXPECT_EQ(zeilen[11]->Bezeichnung, "Außenluftdruck");
    EXPECT_EQ(zeilen[11]->Einheit, "Pa");
    EXPECT_EQ(zeilen[14]->Bezeichnung, "Gaskonstante Außenluft");
    EXPECT_EQ(zeilen[14]->Einheit, "J/(kg*K)");
}

}  // namespace
