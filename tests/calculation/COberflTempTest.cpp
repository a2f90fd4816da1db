// The surface-temperature check: the equation by hand, the calculation on a reference section,
// the listing rows, the copy and comparison, and the file part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "calculation/COberflTemp.h"
#include "elements/sections/CVerb.h"
#include "elements/sections/CRohr.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CRechnen.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The subclass part of a chimney section, as far as the check needs it.
class TestSchorn : public CRohr {
public:
    TestSchorn() = default;
    TestSchorn(const TestSchorn& other) : CRohr(other) {}
    ModulKlasse GetKlasse() const override { return ModulKlasse::Schorn; }
    int GetStatus() override { return m_nStatus; }
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    void RefreshWerte() override {}
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
};

class TestVerb : public TestSchorn {
public:
    TestVerb() = default;
    TestVerb(const TestVerb& other) : TestSchorn(other) {}
    ModulKlasse GetKlasse() const override { return ModulKlasse::Verb; }
};

std::unique_ptr<CRohr> KopiereRohr(const CRohr& r)
{
    if (r.IstKlasse(ModulKlasse::Verb)) return std::make_unique<TestVerb>(static_cast<const TestVerb&>(r));
    return std::make_unique<TestSchorn>(static_cast<const TestSchorn&>(r));
}

// Layer i given by its thermal resistance.
void Schicht(COberflTemp& o, int i, const std::string& name, double dicke, double r)
{
    SCHICHT& s = o.m_Wdw.m_aSchicht[i];
    s.m_cwstrName.m_cs = name;
    s.m_cwdDicke.m_dW = dicke;
    s.m_cwdWdw.m_dW = r;
    s.m_cwdLambda.m_dW = 0.0;
    s.m_bWlzGegeben = 0;
    s.m_cwdDicke.m_nStatus = 0;
    s.m_cwdWdw.m_nStatus = 0;
}

class OberflTempTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_ini.SetPath(m_dir / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_dir.Path();
        brn::ProgramState().m_installFolder = m_dir.Path();
        brn::ProgramState().m_decimal = ",";
        CWdw::ResetIniWerte();
        m_kopiererVorher = COberflTemp::Kopierer();
        COberflTemp::Kopierer() = KopiereRohr;
    }
    void TearDown() override
    {
        COberflTemp::Kopierer() = m_kopiererVorher;
        CWdw::ResetIniWerte();
        brn::ResetProgramState();
    }

    COberflTemp::RohrKopierer m_kopiererVorher;

    // A round chimney section of D_h 0.15 m, 8 m long, 1/Λ 0.3, T_u 20 °C, α_a 8, with one
    // temperature-condition record of a gas flue gas (9 % CO2, 0.02 kg/s).
    std::unique_ptr<TestSchorn> Rohr(int nSaetze = 1)
    {
        m_grund.m_cwdGeoHoehe.m_dW = 0.0;
        m_grund.m_cwdTl.m_dW = 15.0;
        m_grund.CalcLuftdruck();
        auto r = std::make_unique<TestSchorn>();
        r->m_cwdDh.m_dW = 0.15;
        r->m_cwdA.m_dW = pi * 0.15 * 0.15 / 4.0;
        r->m_cwdL.m_dW = 8.0;
        r->m_cwdH.m_dW = 8.0;
        r->m_cwdRauhigkeit.m_dW = 0.001;
        r->m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r->m_cwdWdw.m_dW = 0.3;
        r->m_cwdDha.m_dW = 0.25;
        r->m_cwdAlphaA.m_dW = 8.0;
        r->m_cwdTu.m_dW = 20.0;
        for (int i = 0; i < nSaetze; ++i) {
            CRohr::AddRechnen(r->m_aRechnenTemp);
            CRechnen& rec = *r->m_aRechnenTemp.back();
            rec.m_pGrunddaten = &m_grund;
            rec.m_dMassenstrom = 0.02;
            rec.m_dCO2 = 9.0;
            rec.m_cwdR.m_dW = 296.2944;
            rec.m_dCpF0 = 5.3;
            rec.m_dCpF1 = 0.0031;
            rec.m_dCpF2 = -1.2e-6;
            rec.m_dCpF3 = 0.0030;
        }
        return r;
    }

    // The wall of the worked example: R1 0.1, layers 2 and 3 0.3 + 0.2, layers 4 and 5 0.15 + 0.05.
    void Beispielwand(COberflTemp& o)
    {
        Schicht(o, 0, "Edelstahl", 0.001, 0.1);
        Schicht(o, 1, "Mineralwolle", 0.03, 0.3);
        Schicht(o, 2, "Luft", 0.02, 0.2);
        Schicht(o, 3, "Kalksandstein", 0.115, 0.15);
        Schicht(o, 4, "Putz", 0.015, 0.05);
        o.m_dD = 0.15;
        o.m_dAlphaA = 8.0;
        o.m_dTu = 20.0;
        o.m_dTe = 200.0;
    }

    brn::test::TempFolder m_dir;
    CGrunddaten m_grund;
};

// ---- The equation -----------------------------------------------------------------------------

struct FormelFall {
    double te, tu, alphaI, alphaA, r1, r23, r45;
    double ts;
};

class OberflTempFormel : public ::testing::TestWithParam<FormelFall> {};

TEST_P(OberflTempFormel, ShareOfTheDropBeyondTheInsulation)
{
    const FormelFall& f = GetParam();
    EXPECT_NEAR(COberflTemp::CalcOberflaechenTemp(f.te, f.tu, f.alphaI, f.alphaA, f.r1, f.r23, f.r45), f.ts, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, OberflTempFormel,
    ::testing::Values(
        // 20 + 180 · (0.2 + 0.125) / (0.1 + 0.1 + 0.5 + 0.2 + 0.125) = 20 + 180 · 0.325 / 1.025 = 77.073
        FormelFall{200.0, 20.0, 10.0, 8.0, 0.1, 0.5, 0.2, 77.073},
        // no wall outside: 15 + 285 · 0.043478 / (0.05 + 0.2 + 0.8 + 0.043478) = 15 + 11.332 = 26.332
        FormelFall{300.0, 15.0, 20.0, 23.0, 0.2, 0.8, 0.0, 26.332},
        // below zero outside: -10 + 70 · 0.425 / (0.2 + 0.05 + 0.15 + 0.3 + 0.125) = -10 + 36.061 = 26.061
        FormelFall{60.0, -10.0, 5.0, 8.0, 0.05, 0.15, 0.3, 26.061},
        // no temperature difference, no drop
        FormelFall{20.0, 20.0, 10.0, 8.0, 0.1, 0.5, 0.2, 20.0}));

TEST(OberflTempFormelFehler, MissingHeatTransferCoefficientIsACalculationError)
{
    EXPECT_THROW(COberflTemp::CalcOberflaechenTemp(200.0, 20.0, 0.0, 8.0, 0.1, 0.5, 0.2), CCalcExeption);
    EXPECT_THROW(COberflTemp::CalcOberflaechenTemp(200.0, 20.0, 10.0, 0.0, 0.1, 0.5, 0.2), CCalcExeption);
}

// ---- The calculation ----------------------------------------------------------------------------

TEST_F(OberflTempTest, CalculatesFromTheCaseRecordAndTheWall)
{
    COberflTemp o;
    Beispielwand(o);
    o.SetBezugsRohr(Rohr(), 0);
    ASSERT_TRUE(o.Berechnung());

    const CRechnen& rec = *o.GetBezugsRohr()->m_aRechnenTemp[0];
    // Record values at the entry temperature: α_i, k and T_iw = T_e − k/α_i · (T_e − T_u) (dry).
    // Rough hand value: ρ = 97000/(296.3 · 473) = 0.69, w = 0.02/(0.69 · 0.0177) = 1.64 m/s,
    // Re ≈ 6800, Nu ≈ 0.0214 (Re^0.8 − 100) Pr^0.4 (1 + (d/L)^0.67) · roughness ≈ 25,
    // α_i = Nu λ / d ≈ 25 · 0.037 / 0.15 ≈ 6.2 W/(m²K).
    EXPECT_NEAR(o.m_dAlphaI, 6.2, 0.6);
    EXPECT_EQ(o.m_dAlphaI, rec.m_cwdAlphaI.m_dW);
    EXPECT_EQ(o.m_dK, rec.m_cwdK.m_dW);
    EXPECT_NEAR(o.m_dTiw, 200.0 - o.m_dK / o.m_dAlphaI * (200.0 - 20.0), 1e-9);
    EXPECT_DOUBLE_EQ(rec.m_cwdTm.m_dW, 200.0);
    // The section's own wall is kept.
    EXPECT_EQ(o.GetBezugsRohr()->m_cwdWdw.m_dW, 0.3);

    EXPECT_DOUBLE_EQ(o.m_dR1, 0.1);
    EXPECT_DOUBLE_EQ(o.m_dR23, 0.5);   // 0.3 + 0.2
    EXPECT_DOUBLE_EQ(o.m_dR45, 0.2);   // 0.15 + 0.05
    // 20 + 180 · 0.325 / (1/α_i + 0.925), to whole degrees
    const double ts = 20.0 + 180.0 * 0.325 / (1.0 / o.m_dAlphaI + 0.925);
    EXPECT_EQ(o.m_dTs, std::floor(ts + 0.5));
}

TEST_F(OberflTempTest, WallGivenByConductivityCountsThicknessOverLambda)
{
    COberflTemp o;
    Beispielwand(o);
    // Layer 4: 0.24 m brick with λ 0.8 → 0.3 m²K/W; R45 = 0.3 + 0.05.
    SCHICHT& s = o.m_Wdw.m_aSchicht[3];
    s.m_cwdDicke.m_dW = 0.24;
    s.m_cwdLambda.m_dW = 0.8;
    s.m_bWlzGegeben = 1;
    o.SetBezugsRohr(Rohr(), 0);
    ASSERT_TRUE(o.Berechnung());
    EXPECT_NEAR(o.m_dR45, 0.35, 1e-12);
    EXPECT_NEAR(o.m_Wdw.m_aSchicht[3].m_cwdWdw.m_dW, 0.3, 1e-12);
}

TEST_F(OberflTempTest, WithoutUsableReferenceTheStoredResultsStay)
{
    struct Fall {
        const char* was;
        int nSaetze;  // -1: no section
        int nFall;
    };
    // The dialog only sets indexes of existing records; a stale one must not read past the list.
    const Fall faelle[] = {
        {"no reference section", -1, 0},
        {"index past the records", 1, 1},
        {"negative index", 2, -1},
        {"section without records", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        COberflTemp o;
        Beispielwand(o);
        o.m_dTs = 55.0;
        o.m_dAlphaI = 12.5;
        o.m_dR1 = 0.7;
        if (f.nSaetze >= 0) o.SetBezugsRohr(Rohr(f.nSaetze), f.nFall);
        EXPECT_FALSE(o.Berechnung());
        EXPECT_EQ(o.m_dTs, 55.0);
        EXPECT_EQ(o.m_dAlphaI, 12.5);
        EXPECT_EQ(o.m_dR1, 0.7);
    }
}

TEST_F(OberflTempTest, UsesTheRecordOfTheCaseIndex)
{
    COberflTemp o;
    Beispielwand(o);
    auto r = Rohr(2);
    r->m_aRechnenTemp[1]->m_dMassenstrom = 0.08;  // more flow: a larger α_i
    o.SetBezugsRohr(std::move(r), 1);
    ASSERT_TRUE(o.Berechnung());
    const CRohr& rohr = *o.GetBezugsRohr();
    EXPECT_EQ(o.m_dAlphaI, rohr.m_aRechnenTemp[1]->m_cwdAlphaI.m_dW);
    EXPECT_EQ(rohr.m_aRechnenTemp[0]->m_cwdAlphaI.m_dW, 0.0);  // untouched
}

TEST_F(OberflTempTest, DiagramCurveRunsThroughTheOperatingPoint)
{
    COberflTemp o;
    Beispielwand(o);
    EXPECT_TRUE(o.DiagrammKurve().empty());

    auto r = Rohr(2);
    r->m_aRechnenTemp[1]->m_dMassenstrom = 0.08;
    o.SetBezugsRohr(std::move(r), 1);
    ASSERT_TRUE(o.Berechnung());
    const auto kurve = o.DiagrammKurve();
    ASSERT_EQ(kurve.size(), 91u);  // 50, 55, ..., 500 °C
    EXPECT_EQ(kurve.front().dTe, 50.0);
    EXPECT_EQ(kurve.back().dTe, 500.0);
    EXPECT_EQ(kurve[30].dTe, 200.0);  // 50 + 30 · 5
    EXPECT_EQ(kurve[30].dTs, o.m_dTs);
    for (std::size_t i = 1; i < kurve.size(); ++i) EXPECT_GE(kurve[i].dTs, kurve[i - 1].dTs);
    // The object itself is not changed by its curve.
    EXPECT_EQ(o.m_dTe, 200.0);
}

// ---- Listing rows -------------------------------------------------------------------------------

struct Zeile {
    const char* nummer;
    int art;
    const char* bez;
    const char* w1;
    const char* w2;
    const char* w3;
    const char* einheit;
};

void PruefeZeilen(const CAusgabeZeilen& ist, const std::vector<Zeile>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        const CAusgabeZeile& z = *ist[i];
        EXPECT_EQ(z.LineNummer, soll[i].nummer);
        EXPECT_EQ(z.InfoFlag, soll[i].art);
        EXPECT_EQ(z.Bezeichnung, soll[i].bez);
        EXPECT_EQ(z.Wert1, soll[i].w1);
        EXPECT_EQ(z.Wert2, soll[i].w2);
        EXPECT_EQ(z.Wert3, soll[i].w3);
        EXPECT_EQ(z.Einheit, soll[i].einheit);
        EXPECT_EQ(z.Wert4, "");
        EXPECT_EQ(z.Wert5, "");
    }
}

TEST_F(OberflTempTest, ListingLeavesOutLayersWithoutThickness)
{
    COberflTemp o;
    o.m_csText1 = "Edelstahl DW";
    Schicht(o, 0, "Bauart 1", 0.001, 0.0125);
    Schicht(o, 1, "Mineralwolle  \tWLG 035", 0.03, 0.75);  // the part before the tab, blanks stripped
    Schicht(o, 2, "leer", 0.0, 0.5);                        // no thickness: no row
    Schicht(o, 3, "Kalksandstein", 0.115, 0.115);
    Schicht(o, 4, "", 0.0, 0.0);
    o.m_dTe = 200.4;     // → 200
    o.m_dTu = 19.5;      // half away from zero → 20
    o.m_dAlphaI = 10.04; // → 10
    o.m_dAlphaA = 7.96;  // → 8
    o.m_dTs = 77.0;

    int n = 4;
    CAusgabeZeilen zeilen;
    o.AddAusgabeZeilen(n, zeilen);
    EXPECT_EQ(n, 5);
    // Compact texts: "%.4f" with trailing zeros and a last point blanked, decimal comma.
    PruefeZeilen(zeilen, {
        {"05.0.0", 0, "Aufbau", "", "", "", ""},
        {"05.0.0", 1, "Bezug", "Bauart 1", "", "", ""},
        {"05.0.0", 0, "SCHICHTENAUFBAU", "WLZ   ", "WDW   ", "d [m]", ""},
        {"05.0.0", 0, "Edelstahl DW (1)", "", "0,0125", "0,001 ", ""},
        {"05.0.0", 0, "Mineralwolle (2)", "", "0,75  ", "0,03  ", ""},
        {"05.0.0", 0, "Kalksandstein (3)", "", "0,115 ", "0,115 ", ""},
        {"05.0.0", 0, "Eintritsstemperatur (te)", "200     ", "", "", "°C"},
        {"05.0.0", 0, "Umgebungslufttemperatur", "20     ", "", "", "°C"},
        {"05.0.0", 0, "Wärmeübergangskoeffizient, innen", "10     ", "", "", "W/(m²K)"},
        {"05.0.0", 0, "Wärmeübergangskoeffizient, außen", "8     ", "", "", "W/(m²K)"},
        {"05.0.0", 0, "Oberfächentemperatur (4)", "77     ", "", "", "°C"},
        {"05.0.0", 0, "Legende", "", "", "", ""},
        {"05.0.0", 0, "  ", "", "", "", ""},
    });
}

// A layer given by its conductivity lists the conductivity and the resistance it gave, as the
// calculation used them: a conductivity from the material's table is not entered, and neither its
// text nor the resistance's may turn into "*" (or 0) because the program-wide result flag is off,
// as it is once the user has typed a thickness.
TEST_F(OberflTempTest, ListingShowsTheConductivityAndResistanceTheCalculationUsed)
{
    COberflTemp o;
    o.m_csText1 = "Edelstahl DW";
    Schicht(o, 0, "Bauart 1", 0.001, 0.0125);
    SCHICHT& s = o.m_Wdw.m_aSchicht[1];
    s.m_cwstrName.m_cs = "Mineralwolle";
    s.m_cwdDicke.m_dW = 0.05;
    s.m_bWlzGegeben = 1;
    s.m_cwdLambda.m_dW = 0.04;
    s.m_cwdLambda.m_nStatus = WS_NICHT_GESETZT;
    s.m_cwdWdw.m_dW = 1.25;  // 0.05 m / 0.04 W/(m K)
    s.m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    brn::ProgramState().m_ergebnisGueltig = false;
    int n = 0;
    CAusgabeZeilen zeilen;
    o.AddAusgabeZeilen(n, zeilen);
    ASSERT_GT(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[3]->Wert1, "");  // layer 1 by its resistance: no conductivity
    EXPECT_EQ(zeilen[4]->Bezeichnung, "Mineralwolle (2)");
    EXPECT_EQ(zeilen[4]->Wert1, "0,04  ");
    EXPECT_EQ(zeilen[4]->Wert2, "1,25  ");
    EXPECT_EQ(zeilen[4]->Wert3, "0,05  ");
}

TEST_F(OberflTempTest, ListingOfASingleLayerAndRoundedCoefficients)
{
    COberflTemp o;
    o.m_csText1 = "Schamotte";
    Schicht(o, 0, "x", 0.04, 0.04);
    o.m_dTe = 200.5;      // half away from zero → 201
    o.m_dTu = -12.5;      // → -13
    o.m_dAlphaI = 23.46;  // → 23.5
    o.m_dAlphaA = 7.94;   // → 7.9
    int n = 0;
    CAusgabeZeilen zeilen;
    o.AddAusgabeZeilen(n, zeilen);
    ASSERT_EQ(zeilen.size(), 11u);  // ten rows and one layer row
    EXPECT_EQ(zeilen[3]->Bezeichnung, "Schamotte (1)");
    EXPECT_EQ(zeilen[3]->LineNummer, "01.0.0");
    EXPECT_EQ(zeilen[4]->Wert1, "201     ");
    EXPECT_EQ(zeilen[5]->Wert1, "-13     ");
    EXPECT_EQ(zeilen[6]->Wert1, "23,5   ");
    EXPECT_EQ(zeilen[7]->Wert1, "7,9   ");
}

// ---- Copy, comparison, file part ----------------------------------------------------------------

void Fuelle(COberflTemp& o)
{
    o.m_dAlphaA = 8.0;
    o.m_dAlphaI = 11.25;
    o.m_dR1 = 0.1;
    o.m_dR23 = 0.5;
    o.m_dR45 = 0.2;
    o.m_dTu = 20.0;
    o.m_dTe = 200.0;
    o.m_dTs = 77.0;
    o.m_bSchorn = 1;
    o.m_nPosition = 2;
    o.m_nNummer = 3;
    o.m_dD = 0.15;
    o.m_dDa = 0.25;
    o.m_nForm = 2;
    o.m_dK = 2.5;
    o.m_dTiw = 150.5;
    o.m_csText1 = "Edelstahl DW";
    o.m_csText2 = "Wand zum Wohnraum";
    Schicht(o, 0, "Edelstahl", 0.001, 0.1);
    Schicht(o, 3, "Kalksandstein", 0.115, 0.15);
}

TEST_F(OberflTempTest, CopyTakesTheSectionOfTheSameKindButNotTheCaseIndex)
{
    COberflTemp quelle;
    Fuelle(quelle);
    auto verb = std::make_unique<TestVerb>();
    verb->m_cwdDh.m_dW = 0.13;
    CRohr::AddRechnen(verb->m_aRechnenTemp);
    CRohr::AddRechnen(verb->m_aRechnenTemp);
    quelle.SetBezugsRohr(std::move(verb), 1);

    COberflTemp kopie;
    kopie.SetBezugsRohr(Rohr(), 0);
    kopie = quelle;
    EXPECT_TRUE(kopie == quelle);
    EXPECT_EQ(kopie.m_csText2, "Wand zum Wohnraum");
    ASSERT_NE(kopie.GetBezugsRohr(), nullptr);
    EXPECT_NE(kopie.GetBezugsRohr(), quelle.GetBezugsRohr());
    EXPECT_TRUE(kopie.GetBezugsRohr()->IstKlasse(ModulKlasse::Verb));
    EXPECT_EQ(kopie.GetBezugsRohr()->m_cwdDh.m_dW, 0.13);
    EXPECT_EQ(kopie.GetBezugsRohr()->m_aRechnenTemp.size(), 2u);
    EXPECT_EQ(kopie.GetFall(), 0);
    EXPECT_EQ(COberflTemp(quelle).GetFall(), 0);

    // A source without section leaves the copy without one.
    COberflTemp leer;
    kopie = leer;
    EXPECT_EQ(kopie.GetBezugsRohr(), nullptr);
}

TEST_F(OberflTempTest, ComparisonCoversValuesTextsAndWallOnly)
{
    COberflTemp a;
    Fuelle(a);
    COberflTemp b(a);
    b.SetBezugsRohr(Rohr(), 0);  // the section and the case index are not compared
    EXPECT_TRUE(a == b);

    const std::vector<std::pair<const char*, void (*)(COberflTemp&)>> aenderungen = {
        {"alpha_a", [](COberflTemp& o) { o.m_dAlphaA += 1.0; }},
        {"T_s", [](COberflTemp& o) { o.m_dTs = 78.0; }},
        {"number", [](COberflTemp& o) { o.m_nNummer = 4; }},
        {"shape", [](COberflTemp& o) { o.m_nForm = 0; }},
        {"T_iw", [](COberflTemp& o) { o.m_dTiw = 0.0; }},
        {"text 2", [](COberflTemp& o) { o.m_csText2.clear(); }},
        {"wall", [](COberflTemp& o) { o.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.01; }},
    };
    for (const auto& [was, aendere] : aenderungen) {
        SCOPED_TRACE(was);
        COberflTemp c(a);
        aendere(c);
        EXPECT_TRUE(a != c);
    }
}

// Little-endian bytes of the values written by hand.
struct Bytes {
    std::vector<std::uint8_t> b;
    template <class T>
    void roh(T x)
    {
        std::uint8_t buf[sizeof(T)];
        std::memcpy(buf, &x, sizeof(T));
        b.insert(b.end(), buf, buf + sizeof(T));
    }
    void text(const std::string& s)
    {
        roh(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
};

TEST_F(OberflTempTest, FilePartInItsOrderAndBack)
{
    COberflTemp o;
    Fuelle(o);
    o.SetBezugsRohr(Rohr(), 0);

    brn::CArchive aus("projekt.bn1", 119);
    o.Serialize(aus);

    // Eight doubles, three int32, d and outer dimension, shape, k and T_iw, both texts, the wall.
    Bytes soll;
    for (double d : {8.0, 11.25, 0.1, 0.5, 0.2, 20.0, 200.0, 77.0}) soll.roh(d);
    for (std::int32_t n : {1, 2, 3}) soll.roh(n);
    soll.roh(0.15);
    soll.roh(0.25);
    soll.roh(std::int32_t{2});
    soll.roh(2.5);
    soll.roh(150.5);
    soll.text("Edelstahl DW");
    soll.text("Wand zum Wohnraum");
    brn::CArchive wand("projekt.bn1", 119);
    COberflTemp(o).m_Wdw.Serialize(wand);
    soll.b.insert(soll.b.end(), wand.Bytes().begin(), wand.Bytes().end());
    EXPECT_EQ(aus.Bytes(), soll.b);

    brn::CArchive ein(aus.Bytes(), "projekt.bn1", 119);
    COberflTemp geladen;
    geladen.SetBezugsRohr(Rohr(), 0);
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(geladen == COberflTemp(o));
    EXPECT_EQ(geladen.GetBezugsRohr(), nullptr);
    EXPECT_EQ(geladen.m_csText1, "Edelstahl DW");
    EXPECT_EQ(geladen.m_Wdw.m_aSchicht[3].m_cwstrName.m_cs, "Kalksandstein");
}

TEST_F(OberflTempTest, TruncatedFilePartIsAnArchiveError)
{
    COberflTemp o;
    Fuelle(o);
    brn::CArchive aus("projekt.bn1", 119);
    o.Serialize(aus);
    std::vector<std::uint8_t> kurz(aus.Bytes().begin(), aus.Bytes().begin() + 70);
    brn::CArchive ein(kurz, "projekt.bn1", 119);
    COberflTemp geladen;
    EXPECT_THROW(geladen.Serialize(ein), brn::CArchiveException);
}

TEST_F(OberflTempTest, CopyWithoutRegisteredSectionCopyIsRefused)
{
    COberflTemp quelle;
    quelle.SetBezugsRohr(Rohr(), 0);
    COberflTemp::Kopierer() = nullptr;
    COberflTemp ziel;
    EXPECT_THROW(ziel = quelle, std::logic_error);
}

}  // namespace

namespace {

TEST(OberflTempKopie, ReferenceSectionKeepsItsKindInTheCopy)
{
    brn::ResetProgramState();
    COberflTemp quelle;
    quelle.SetBezugsRohr(std::make_unique<CVerb>(), 0);
    COberflTemp ziel;
    ziel = quelle;
    ASSERT_NE(ziel.GetBezugsRohr(), nullptr);
    EXPECT_NE(dynamic_cast<const CVerb*>(ziel.GetBezugsRohr()), nullptr);
    brn::ResetProgramState();
}

}  // namespace
