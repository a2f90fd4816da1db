// The section's geometry: the gap between inner pipe and shaft, the fit check, the shaft wall of
// a section that is not rear-ventilated, the ring-gap check, the first diameter and the top piece.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "database/CQuerschnTab.h"
#include "document/CAufBauE.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/TestKatalog.h"
#include "platform/StringTable.h"

namespace {

// Rounded to nine decimals, about 4e-10 above π. The areas below are compared to 1e-12, and with
// 0.0225 / 4 as factor that difference alone is about 2.3e-12, so the section has to calculate
// with the same rounded value; a more exact π on one side only would fail these checks.
constexpr double kPi = 3.141592654;

// One row of the gap table: the inner pipe, then the shaft with the suffix S, lengths in metres.
// Going by the row names, form 0 is round, 1 square, 2 rectangular and 3 oval; dimensions a form
// does not use stay 0.
struct SpaltFall {
    const char* name;
    int form;
    double d, a, b;
    int formS;
    double dS, aS, bS;
    double wand;
    int hose;  // breeches piece: 0 none, 1 two liners in one shaft, 2 one shaft per liner
    double spalt;
};

class Spaltweite : public SectionTest, public ::testing::WithParamInterface<SpaltFall> {};

TEST_P(Spaltweite, GapOnOneSide)
{
    const SpaltFall f = GetParam();
    // Declared before the section, which keeps only a pointer to it, so that it is destroyed after
    // the section.
    CAufBauE aufbau;
    // Both breeches cases set this to 2. Only HoseSchacht tells them apart: with it the liner
    // stands alone in its shaft and the gap is that of a single pipe, 0.049 m.
    aufbau.Hosenstueck.m_sW = f.hose ? 2 : 0;
    aufbau.HoseSchacht.m_sW = f.hose == 2 ? 1 : 0;
    TestRohr r;
    r.m_pAufbau = &aufbau;
    r.m_nArt = CRohr::ART_SCHACHT;
    r.m_cwsQForm.m_sW = f.form;
    r.m_cwdDh.m_dW = f.d;
    r.m_cwdWeite1.m_dW = f.a;
    r.m_cwdWeite2.m_dW = f.b;
    r.m_cwsQFormSchacht.m_sW = f.formS;
    r.m_cwdDhSchacht.m_dW = f.dS;
    r.m_cwdWeite1Schacht.m_dW = f.aS;
    r.m_cwdWeite2Schacht.m_dW = f.bS;
    r.m_cwdWandInnenrohr.m_dW = f.wand;
    // The result is signed and not cut off at 0: two liners that are too wide for their shaft give
    // -0.026, which tells the caller by how much they miss.
    EXPECT_NEAR(r.CalcSpaltweite(), f.spalt, 1e-9);
}

// Rectangular or square in round is measured by the diagonal, oval in round by the longer side:
// (0.30 - 0.20) / 2 = 0.05. With sides on both parts the tighter pair counts: for rechteck_in_oval
// 0.30 - 0.20 = 0.10 is less than 0.25 - 0.10 = 0.15, so (0.10 - 2 · 0.002) / 2 = 0.048. An
// unknown form gives 0.
INSTANTIATE_TEST_SUITE_P(
    Formen, Spaltweite,
    ::testing::Values(
        // (0.25 - 0.15 - 2 · 0.001) / 2
        SpaltFall{"rund_in_rund", 0, 0.15, 0, 0, 0, 0.25, 0, 0, 0.001, 0, 0.049},
        // two liners in one shaft: (0.25 - 2 · 0.15 - 0.002) / 2
        SpaltFall{"hose", 0, 0.15, 0, 0, 0, 0.25, 0, 0, 0.001, 1, -0.026},
        SpaltFall{"hose_eigener_schacht", 0, 0.15, 0, 0, 0, 0.25, 0, 0, 0.001, 2, 0.049},
        // the diagonal: 0.20 - √(2 · 0.12²) = 0.0302944
        SpaltFall{"quadrat_in_rund", 1, 0, 0.12, 0, 0, 0.20, 0, 0, 0.0, 0, (0.20 - std::sqrt(2 * 0.0144)) / 2},
        // 0.30 - √(0.1² + 0.2²) = 0.0763932
        SpaltFall{"rechteck_in_rund", 2, 0, 0.10, 0.20, 0, 0.30, 0, 0, 0.0, 0, (0.30 - std::sqrt(0.05)) / 2},
        SpaltFall{"oval_in_rund", 3, 0, 0.10, 0.20, 0, 0.30, 0, 0, 0.0, 0, 0.05},
        SpaltFall{"rund_in_quadrat", 0, 0.15, 0, 0, 1, 0, 0.25, 0, 0.0, 0, 0.05},
        SpaltFall{"rechteck_in_quadrat", 2, 0, 0.10, 0.20, 1, 0, 0.25, 0, 0.0, 0, 0.025},
        // the smaller shaft side: 0.25 - 0.15
        SpaltFall{"rund_in_rechteck", 0, 0.15, 0, 0, 2, 0, 0.25, 0.30, 0.0, 0, 0.05},
        SpaltFall{"rechteck_in_oval", 2, 0, 0.10, 0.20, 3, 0, 0.25, 0.30, 0.002, 0, 0.048},
        SpaltFall{"form_unbekannt", 4, 0.15, 0, 0, 0, 0.25, 0, 0, 0.0, 0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionTest, ConnectingPieceIsNoLinerOfTheBreechesShaft)
{
    CAufBauE aufbau;
    aufbau.Hosenstueck.m_sW = 1;
    TestRohr r;
    r.m_pAufbau = &aufbau;
    // The flag takes the section out of the breeches rule: the pipe counts once, (0.25 - 0.15) / 2
    // = 0.05. Counted twice, as in the row "hose", it would give (0.25 - 0.30) / 2 = -0.025.
    r.m_bVerb = 1;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdDhSchacht.m_dW = 0.25;
    EXPECT_NEAR(r.CalcSpaltweite(), 0.05, 1e-12);
}

TEST_F(SectionTest, InnerPipeThatDoesNotFitIsReported)
{
    TestRohr r;
    r.m_nArt = CRohr::ART_SCHACHT;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdDhSchacht.m_dW = 0.25;
    r.m_cwdWandInnenrohr.m_dW = 0.001;
    r.m_cwdDaemmDicke.m_dW = 0.06;  // thicker than the gap of 0.049 m
    // Filled beforehand to show that the check replaces old text instead of appending to it, and
    // further down that it empties the text when the pipe fits.
    std::string meldung = "alt";
    std::vector<int> fokus;
    int fehler = 0;
    r.CheckInnenrohr(&meldung, &fokus, &fehler);
    EXPECT_EQ(meldung, "Innenrohr paßt nicht in den Schacht !!\r\n");
    EXPECT_EQ(fehler, 1);
    EXPECT_EQ(fokus, std::vector<int>{1039});
    // The same misfit stops the callers of the geometry too: UpdateSchacht returns 0, and
    // SetQuerschnitt refuses a pipe of 0.15 m in a shaft of 0.25 m.
    EXPECT_EQ(r.UpdateSchacht(), 0);
    EXPECT_FALSE(r.SetQuerschnitt(0.15, 0, 0, 0, 0.25, 0, 0, 0));

    // 0.04 is less than the gap of 0.049, so the pipe fits. The focus list is optional: the call
    // passes nullptr for it.
    r.m_cwdDaemmDicke.m_dW = 0.04;
    meldung = "alt";
    fehler = 0;
    r.CheckInnenrohr(&meldung, nullptr, &fehler);
    EXPECT_EQ(meldung, "");
    EXPECT_EQ(fehler, 0);
}

// Fixture for tests that fill the air gap: its catalogue holds the material "Luft", whose name the
// first test expects in the air layer.
class Schacht : public SectionTest {
protected:
    void SetUp() override
    {
        // The base environment is set up first, then the catalogue is installed on top of it. The
        // catalogue is a member, so it lives as long as the test that uses it.
        SectionTest::SetUp();
        katalog.material.push_back({40, "Luft", true});
        katalog.Installieren();
    }
    brn::test::CTestKatalog katalog;
};

TEST_F(Schacht, FittingInnerPipeGetsTheAirLayerAndTheWallThickness)
{
    struct Fall { int art; double wangendicke; };
    // kind 1: (0.25 - 0.15) / 2 + 0.05 shaft wall; kind 2: inner pipe wall 0.001 + insulation 0.02
    for (const Fall& f : {Fall{1, 0.10}, Fall{2, 0.021}}) {
        TestRohr r;
        r.m_nArt = f.art;
        // With a wall given by its resistance SetQuerschnitt works out the wall thickness itself;
        // with a wall built from layers, further down, it must leave the thickness alone.
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWandInnenrohr.m_dW = 0.001;
        r.m_cwdDaemmDicke.m_dW = 0.02;
        r.m_cwdWandSchacht.m_dW = 0.05;
        ASSERT_TRUE(r.SetQuerschnitt(0.15, 0, 0, 0, 0.25, 0, 0, 0));
        EXPECT_NEAR(r.m_cwdA.m_dW, kPi / 4 * 0.0225, 1e-12);
        EXPECT_NEAR(r.m_cwdWangendicke.m_dW, f.wangendicke, 1e-12);
        // the air in the gap: 0.049 - 0.02
        const SCHICHT& luft = r.m_Wdw.m_aSchicht[3];
        // Index 3 of the wall layers is the air between insulation and shaft. Its thickness is
        // what the insulation leaves of the gap, for both kinds, although only kind 1 counts the
        // shaft in the wall thickness.
        EXPECT_NEAR(luft.m_cwdDicke.m_dW, 0.029, 1e-12);
        EXPECT_EQ(luft.m_cwstrName.m_cs, "Luft");
        EXPECT_EQ(luft.m_bLuft, 1);
    }
    TestRohr mitSchichten;
    mitSchichten.m_nArt = CRohr::ART_SCHACHT;
    mitSchichten.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    mitSchichten.m_cwdWangendicke.m_dW = 0.3;
    ASSERT_TRUE(mitSchichten.SetQuerschnitt(0.15, 0, 0, 0, 0.25, 0, 0, 0));
    EXPECT_EQ(mitSchichten.m_cwdWangendicke.m_dW, 0.3);  // the layers give it
}

TEST_F(Schacht, AirLayerIsEmptiedWhenTheGapIsFilled)
{
    TestRohr r;
    r.m_nArt = CRohr::ART_SCHACHT;
    // A leftover thickness: SetLuftschicht has to write the 0 itself, since a layer it merely
    // skipped would keep 0.02.
    r.m_Wdw.m_aSchicht[3].m_cwdDicke.m_dW = 0.02;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdDhSchacht.m_dW = 0.25;
    r.m_cwdDaemmDicke.m_dW = 0.05;  // exactly the gap
    r.SetLuftschicht();
    EXPECT_EQ(r.m_Wdw.m_aSchicht[3].m_cwdDicke.m_dW, 0.0);
}

TEST_F(SectionTest, ShaftWallThatIsNotRearVentilatedIsCreditedWithTheInsulation)
{
    struct Fall { double R, t, erwartet; };
    // The credit goes in steps of the insulation thickness. For R = 0.10, 0.01 m changes nothing,
    // 0.02 m gives 0.22 and 0.03 m gives 0.4. At 0.015 m the shaft's own value decides: 0.12
    // becomes 0.22, 0.20 becomes 0.4. A shaft that is already better, 0.50, is never lowered to a
    // credit.
    for (const Fall& f : {Fall{0.10, 0.02, 0.22}, Fall{0.10, 0.01, 0.10}, Fall{0.10, 0.03, 0.4},
                          Fall{0.12, 0.015, 0.22}, Fall{0.20, 0.015, 0.4}, Fall{0.20, 0.01, 0.20},
                          Fall{0.50, 0.05, 0.50}}) {
        SCOPED_TRACE(std::to_string(f.R) + " " + std::to_string(f.t));
        TestRohr r;
        r.m_nArt = CRohr::ART_SCHACHT;
        r.m_cwdDh.m_dW = 0.2;
        r.m_cwdDaemmDicke.m_dW = f.t;
        r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.001;
        r.m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW = f.t;
        r.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.1;
        r.m_Wdw.m_aSchicht[4].m_cwdWdw.m_dW = f.R;
        r.m_Wdw.m_aSchicht[4].m_nSysNr = 7;  // taken over from a construction type
        ASSERT_TRUE(r.SetWandNichtHinterlueftet());
        EXPECT_DOUBLE_EQ(r.m_cwdWdw.m_dW, f.erwartet);
        // Sum of the layers: pipe 0.001, insulation t and shaft 0.1. For t = 0.02 that is 0.121 m,
        // and the outer diameter is 0.2 + 2 · 0.121 = 0.442 m.
        EXPECT_DOUBLE_EQ(r.m_cwdWangendicke.m_dW, 0.101 + f.t);
        EXPECT_DOUBLE_EQ(r.m_cwdDha.m_dW, 0.2 + 2 * (0.101 + f.t));
    }
    TestDokument doc;
    doc.m_werte[DwWdwSchichten] = 1;  // resistances from the layers: nothing to credit
    TestRohr r;
    r.m_nArt = CRohr::ART_SCHACHT;
    r.SetDokument(&doc);
    EXPECT_FALSE(r.SetWandNichtHinterlueftet());
    TestRohr belueftet;
    belueftet.m_nArt = CRohr::ART_SCHACHT_BELUEFTET;
    belueftet.m_Wdw.m_aSchicht[4].m_nSysNr = 7;
    EXPECT_FALSE(belueftet.SetWandNichtHinterlueftet());
    // A shaft of a material given by λ carries no resistance of a construction type: the section's
    // entered resistance stays, never 0 or a credit built on 0.
    TestRohr material;
    material.m_nArt = CRohr::ART_SCHACHT;
    material.m_cwdDaemmDicke.m_dW = 0.03;
    material.m_cwdWdw.m_dW = 0.18;
    material.m_cwdWangendicke.m_dW = 0.115;
    material.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.115;
    material.m_Wdw.m_aSchicht[4].m_cwdLambda.m_dW = 0.8;
    EXPECT_FALSE(material.SetWandNichtHinterlueftet());
    EXPECT_DOUBLE_EQ(material.m_cwdWdw.m_dW, 0.18);
    // A refusal leaves the thickness untouched as well; adding the insulation would have made it
    // 0.145.
    EXPECT_DOUBLE_EQ(material.m_cwdWangendicke.m_dW, 0.115);
}

TEST_F(SectionTest, RingGapIsCalculatedInDetailOnlyWhenSwitchedOnAndTheWallAllows)
{
    // Builds a new section for each check, so that no result depends on state left by the one
    // before. The wall of 0.05 m makes 0.2 m into 0.3 m outside, hence the ratio 1.5 in the
    // logarithm.
    auto abschnitt = [](int art) {
        auto r = std::make_unique<TestRohr>();
        r->m_nArt = art;
        r->m_cwdDh.m_dW = 0.2;
        SCHICHT& s = r->m_Wdw.m_aSchicht[0];
        s.m_cwdDicke.m_dW = 0.05;
        s.m_cwdLambda.m_dW = 1.0;
        s.m_bTemperatur = 0;
        return r;
    };
    // R = 0.5 · 0.2 · ln(1.5) = 0.0405 m² K/W
    EXPECT_TRUE(abschnitt(CRohr::ART_LAS)->CheckRingspaltWdw());  // INI "RingSpalt" missing: 0
    Ini("Global", "RingSpalt", "1");
    EXPECT_FALSE(abschnitt(CRohr::ART_LAS)->CheckRingspaltWdw());
    // Switched off again so that the two checks that return false below owe it to something else:
    // the rear-ventilated kind and the limit.
    Ini("Global", "RingSpalt", "0");
    EXPECT_TRUE(abschnitt(CRohr::ART_LAS)->CheckRingspaltWdw());
    EXPECT_FALSE(abschnitt(CRohr::ART_SCHACHT_BELUEFTET)->CheckRingspaltWdw());
    // The wall's 0.0405 now lies just above the limit of 0.04, which is enough to turn the result
    // although the switch is off.
    Ini("WDW", "GrenzWDW", "0.04");
    EXPECT_FALSE(abschnitt(CRohr::ART_LAS)->CheckRingspaltWdw());
}

// ---- First diameter ----

TEST_F(SectionTest, FirstDiameterFromTheMassFlow)
{
    // A = 0.24 · 0.01^0.7 = 0.24 · 0.0398107 = 0.00955457 m²; d = √(4 A / π) = 0.110296 m
    TestRohr r;
    double d = 0.0, a = 0.0, b = 0.0, A = 0.0, U = 0.0;
    r.fnVorbemessung(QUERSCHNITT_RUND, 0.01, d, a, b, A, U);  // no sizes to snap to
    EXPECT_NEAR(A, 0.0095546, 1e-7);
    EXPECT_NEAR(d, 0.110296, 1e-6);
    EXPECT_NEAR(U, kPi * 0.110296, 1e-5);
}

TEST_F(SectionTest, FirstDiameterSnapsToTheNearerStandardSize)
{
    m_dir.Write("INNENTAB.INI", "[INNENTAB]\r\nR1=0,10\r\nR2=0,12\r\nR3=0,15\r\n");
    // Reads the file just written, so it has to come after the Write; later changes to the file
    // need another call.
    CRohr::LoadInnenTab();
    TestRohr r;
    double d = 0.0, a = 0.0, b = 0.0, A = 0.0, U = 0.0;
    r.fnVorbemessung(QUERSCHNITT_RUND, 0.01, d, a, b, A, U);
    // 0.110296 lies 0.0103 above 0.10 and 0.0097 below 0.12: 0.12 m, A = π/4 · 0.12² = 0.0113097 m²
    EXPECT_DOUBLE_EQ(d, 0.12);
    // Area and perimeter belong to the snapped diameter, not to the one calculated from the mass
    // flow, whose area was 0.0095546.
    EXPECT_NEAR(A, 0.0113097, 1e-7);
    EXPECT_NEAR(U, 0.3769911, 1e-7);
}

TEST_F(SectionTest, FirstDiameterInASystemStepsAsTheSpinButtonsDo)
{
    auto q = std::make_unique<CQuerschnTab>(m_dir / "QUERSCHN");
    // 0.13 is the first width that covers 0.1103, yet it is no candidate itself: only its two
    // neighbours are compared.
    for (double w : {0.10, 0.13, 0.14, 0.16}) {
        q->GetData()->AppendBlank();
        q->m_SYSNR.SetInt(100);
        q->m_QFORM.SetInt(0);
        q->m_WEITE1.SetDouble(w);
    }
    Datenbank().m_pQUERSCHN = std::move(q);
    TestRohr r;
    // The system number in the first wall layer ties the section to the rows above, so its widths
    // come from the table instead of the standard sizes.
    r.m_Wdw.m_aSchicht[0].m_nSysNr = 100;
    double d = 0.0, a = 0.0, b = 0.0, A = 0.0, U = 0.0;
    r.fnVorbemessung(QUERSCHNITT_RUND, 0.01, d, a, b, A, U);
    // Smaller: one row back from 0.13, the first to cover 0.1103: 0.10. Larger: one row on from
    // 0.13: 0.14. 0.0103 to 0.10 against 0.0297 to 0.14: 0.10 m.
    EXPECT_DOUBLE_EQ(d, 0.10);
}

// ---- Top piece ----

TEST_F(SectionTest, TopPieceTakesTheSectionBelowAndTheDefaultConstructionType)
{
    brn::test::CTestKatalog katalog;
    BauartZeile edelstahl;
    edelstahl.nSatz = 1;
    edelstahl.strBezeichnung = "Edelstahl";
    edelstahl.nSysNr = 101;
    edelstahl.dWA = 0.001;
    edelstahl.dRauhigkeit = 0.0005;
    edelstahl.dRauSen = 0.0007;
    katalog.bauart.push_back(edelstahl);
    katalog.Installieren();
    Ini("Aufsatz", "Höhe", "0,8");
    // The value is matched with the name of a construction type, so it must equal strBezeichnung
    // above. The suffix _A marks the key for a top piece.
    Ini("SCHORN", "DefBauArt2_A", "Edelstahl");

    TestRohr unten;
    unten.m_cwsQForm.m_sW = QUERSCHNITT_RUND;
    unten.m_cwdDh.m_dW = 0.18;
    TestRohr r;
    r.m_pZweig = &unten;
    r.m_bAufsatz = 1;
    // Differs from the 0.001 of the construction type on purpose: the outer diameter below is 0.18
    // + 2 · 0.002 = 0.184, so the section's own thickness counts.
    r.m_cwdWangendicke.m_dW = 0.002;
    r.InitAufsatz();

    EXPECT_DOUBLE_EQ(r.m_cwdL.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(r.m_cwdH.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(r.m_cwdLaengeFrei.m_dW, 0.8);
    // The whole length of a top piece stands in the open, so the free length equals the length and
    // the share is 100 percent.
    EXPECT_DOUBLE_EQ(r.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_DOUBLE_EQ(r.m_cwdDh.m_dW, 0.18);
    EXPECT_NEAR(r.m_cwdA.m_dW, kPi / 4 * 0.0324, 1e-12);
    EXPECT_NEAR(r.m_cwdDha.m_dW, 0.184, 1e-12);
    EXPECT_EQ(r.m_cwsWandArt.m_sW, CRohr::WANDART_SCHICHTEN);
    EXPECT_EQ(r.m_cwdWdw.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(r.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl");
    EXPECT_EQ(r.GetHerstellerSys(), 101);
    EXPECT_DOUBLE_EQ(r.m_cwdRauhigkeit.m_dW, 0.0005);
    EXPECT_DOUBLE_EQ(r.m_cwdRauhigkeitAussen.m_dW, 0.0007);
    EXPECT_EQ(r.m_nStatus, 1);

    TestRohr fehlerhaft;
    // An error already noted in the section leads to status 2 instead of 1, even though
    // InitAufsatz runs.
    fehlerhaft.m_nCheckFehler = 1;
    fehlerhaft.InitAufsatz();
    EXPECT_EQ(fehlerhaft.m_nStatus, 2);
}

TEST_F(SectionTest, CrossSectionDataOnlyFromAValidSection)
{
    TestRohr r;
    r.m_nArt = CRohr::ART_SCHACHT;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdDhSchacht.m_dW = 0.25;
    // The -1 values show that a refused call writes nothing; 0 could not be told from an unused
    // dimension.
    double d = -1, a = -1, b = -1, dS = -1, aS = -1, bS = -1;
    EXPECT_FALSE(r.GetQuerschnittDaten(d, a, b, 0, dS, aS, bS, 0));
    EXPECT_EQ(d, -1);
    // Status 1, which InitAufsatz also leaves after success, is what opens the data; the
    // dimensions themselves are the same as in the refused call.
    r.m_nStatus = 1;
    EXPECT_TRUE(r.GetQuerschnittDaten(d, a, b, 0, dS, aS, bS, 0));
    EXPECT_EQ(d, 0.15);
    EXPECT_EQ(dS, 0.25);
}

TEST_F(SectionTest, InsulationAndAirFlueKind)
{
    TestRohr r;
    r.m_cwdDaemmDicke.m_dW = 0.02;
    EXPECT_FALSE(r.HasDaemmung());  // no shaft
    r.m_nArt = CRohr::ART_LAS;
    EXPECT_TRUE(r.HasDaemmung());
    // Lent to IsLas for one question only. It is destroyed before the section, so a pointer kept
    // in m_pAufbau would be left dangling.
    CAufBauE anderer;
    EXPECT_TRUE(r.IsLas(&anderer));
    EXPECT_EQ(r.m_pAufbau, nullptr);  // its own layout again
}

}  // namespace
