/*
 * Exercises the wall calculation with hand-computed numbers: thermal resistance referred to the
 * inner diameter, values at temperature, loading of materials and construction types, the plane
 * wall, input checks, units and the project file. The fixture installs a small catalogue and
 * points the INI file into a temporary folder, so a test fills layers directly or through the
 * catalogue, runs one calculation and reads the results back from the same wall object. The
 * program state, the INI path and the unit values cached by CWdw are shared by the whole process,
 * so they are reset around each test. Expected totals are sums of contributions rounded layer by
 * layer, which is why many comparisons are nearly exact. The project file tests write old layouts
 * byte by byte and let Serialize read them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/CMEinheitListe.h"
#include "kernel/CWdw.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"
#include "TestKatalog.h"

namespace {

// Tests change m_kat after SetUp has installed it and CWdw sees the new rows on its next lookup,
// so a test can replace a material's rows or add construction types and cross-sections before its
// first catalogue call.
class WdwTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        // The path has to point into the temporary folder before a wall is built, because
        // constructing a CWdw reads the thickness unit from the INI file and EinheitGeaendert
        // writes to it.
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
        // Units read once are kept in static values. Without this reset a unit stored by an
        // earlier test would still apply here, whatever the new INI file contains.
        CWdw::ResetIniWerte();
        m_kat.Installieren();
        // The third value marks an air layer and ends up in m_bLuft when the material is put into
        // a layer.
        m_kat.material = {{1, "Luftspalt", true},   {2, "Edelstahl", false},     {4, "Mineralwolle", false},
                          {5, "Leichtbeton", false}, {6, "Kalksandstein", false}, {7, "Vollziegel", false},
                          {11, "Dämmung temperaturabhängig", false}};
        // The columns of a row are thickness, resistance, conductivity and temperature. One row
        // gives a layer fixed values; material 11 has two rows and is therefore loaded as a table
        // that is evaluated at the layer's temperature.
        m_kat.kennwerte[1] = {{0.0, 0.17, 0.0, 0.0}};
        m_kat.kennwerte[2] = {{0.0, 0.0, 15.0, 0.0}};
        m_kat.kennwerte[4] = {{0.0, 0.0, 0.05, 0.0}};
        m_kat.kennwerte[5] = {{0.0, 0.0, 0.5, 0.0}};
        m_kat.kennwerte[6] = {{0.0, 0.0, 0.99, 0.0}};
        m_kat.kennwerte[7] = {{0.0, 0.0, 0.81, 0.0}};
        m_kat.kennwerte[11] = {{0.0, 0.0, 0.04, 50.0}, {0.0, 0.0, 0.06, 250.0}};
    }
    // Leaves neither the temporary INI path nor a cached unit behind for the next test; m_tmp
    // still exists at this point, since members are destroyed after TearDown.
    void TearDown() override
    {
        brn::ResetProgramState();
        CWdw::ResetIniWerte();
    }
    // Describes a layer by its conductivity: with m_bWlzGegeben at 1 the calculation derives the
    // resistance and writes it into m_cwdWdw. m_bAktiv is left alone, and the calculation counts
    // the layer all the same.
    static void Schicht(CWdw& w, int i, double s, double lambda)
    {
        w.m_aSchicht[i].m_cwdDicke.m_dW = s;
        w.m_aSchicht[i].m_cwdLambda.m_dW = lambda;
        w.m_aSchicht[i].m_bWlzGegeben = 1;
    }
    // The opposite of Schicht: the resistance is the given value and the calculation derives the
    // conductivity from it. The air flag is not touched, so calling this again on an air layer
    // keeps it one.
    static void SchichtR(CWdw& w, int i, double s, double r)
    {
        w.m_aSchicht[i].m_cwdDicke.m_dW = s;
        w.m_aSchicht[i].m_cwdWdw.m_dW = r;
        w.m_aSchicht[i].m_bWlzGegeben = 0;
    }
    // Builds a construction type with five columns, each a material number in s and a thickness in
    // w; material 0 means an empty column. SetBauart finds the row by satz, SetBauartNr by sysnr.
    // The remaining fields keep their defaults, so a test sets only the ones it is about.
    static BauartZeile Bauart(long satz, const char* name, int sysnr, std::array<int, 5> s, std::array<double, 5> w)
    {
        BauartZeile b;
        b.nSatz = satz;
        b.strBezeichnung = name;
        b.nSysNr = sysnr;
        for (int i = 0; i < 5; ++i) {
            b.aS[i] = s[static_cast<std::size_t>(i)];
            b.aW[i] = w[static_cast<std::size_t>(i)];
        }
        return b;
    }
    brn::test::TempFolder m_tmp;
    brn::test::CTestKatalog m_kat;
};

// ---- thermal resistance referred to the inner surface ----

struct FormFall {
    // wdw is the expected total after rounding to four decimals, so it can be compared without a
    // tolerance.
    int form;
    double wdw;
};
class WdwForm : public WdwTest, public ::testing::WithParamInterface<FormFall> {};

TEST_P(WdwForm, OneLayerByShape)
{
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    // The return value 1 says that a total was calculated. The total's status is WS_NICHT_GESETZT
    // afterwards, which marks it as a result and not as an input or a proposal.
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, GetParam().form, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    EXPECT_DOUBLE_EQ(w.m_cwdWdwGesamt.m_dW, GetParam().wdw);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_DOUBLE_EQ(w.m_cwdDickeGesamt.m_dW, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WdwForm, ::testing::Values(
    FormFall{QUERSCHNITT_RUND, 0.0405},      // 0.5 · 0.2 · ln(0.3/0.2) = 0.0405465
    FormFall{QUERSCHNITT_QUADRAT, 0.0405},
    FormFall{QUERSCHNITT_RECHTECK, 0.0446},  // y = 1.1: 0.0446012
    FormFall{QUERSCHNITT_OVAL, 0.0446}));

// Each layer starts at the outer diameter of the one before it, 0.15, 0.152, 0.212 and 0.214,
// while its contribution is still referred to the innermost 0.15. The layer's own m_cwdWdw is
// referred to its own inner diameter instead, hence the factor 0.152 below.
TEST_F(WdwTest, RoundMultiLayerWall)
{
    CWdw w;
    Schicht(w, 0, 0.001, 15.0);
    Schicht(w, 1, 0.03, 0.04);
    Schicht(w, 2, 0.001, 15.0);
    ASSERT_EQ(w.CalcWaermedurchlass(0.15, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    // D = 0.15: 0.5/15 · 0.15 · ln(0.152/0.15) = 0.0000662 → 0.0001
    // D = 0.152: 0.5/0.04 · 0.15 · ln(0.212/0.152) = 1.875 · 0.3327053 = 0.6238233 → 0.6238
    // D = 0.212: 0.5/15 · 0.15 · ln(0.214/0.212) = 0.0000469 → 0.0000
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.6239, 1e-12);
    EXPECT_NEAR(w.m_cwdDickeGesamt.m_dW, 0.032, 1e-12);
    // each layer's own resistance referred to its inner diameter: ln(0.212/0.152) · 0.5/0.04 · 0.152
    EXPECT_NEAR(w.m_aSchicht[1].m_cwdWdw.m_dW, 0.3327053 * 12.5 * 0.152, 1e-6);
    // The two empty layers stay in the working list; they are not dropped for having no thickness.
    EXPECT_EQ(w.ArbeitsSchichten().size(), 5u);
}

// Shows that contributions are rounded before they are added: 0.0001 + 0.6862 + 0.085 = 0.7713,
// whereas the unrounded sum 0.7711841 would give 0.7712. The shape factor 1.1 applies to the
// conductivity layers but not to the layer given by its resistance, which is also rounded to three
// decimals and not four.
TEST_F(WdwTest, RectangularMultiLayerWallWithALayerGivenByResistance)
{
    CWdw w;
    Schicht(w, 0, 0.001, 15.0);
    Schicht(w, 1, 0.03, 0.04);
    SchichtR(w, 2, 0.02, 0.12);
    ASSERT_EQ(w.CalcWaermedurchlass(0.15, 0.0, QUERSCHNITT_RECHTECK, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    // y = 1.1: 0.0000728 → 0.0001; 1.1 · 1.875 · 0.3327053 = 0.6862056 → 0.6862;
    // resistance layer at D = 0.212: 0.12/0.212 · 0.15 = 0.0849057 → 0.085
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.7713, 1e-12);
}

// The calculation fills in the missing value of each layer in both directions, so afterwards a
// layer has conductivity and resistance no matter which was given. Both refer to the layer's own
// inner diameter, 0.3 for the second layer.
TEST_F(WdwTest, LayerGivenByResistanceOnTheSecondLayer)
{
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    SchichtR(w, 1, 0.02, 0.1);
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    // 0.0405 + 0.1 · 0.2/0.3 = 0.0405 + 0.0667 → 0.067
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.1075, 1e-12);
    // λ of the resistance layer: ln(0.34/0.3) · 0.5/0.1 · 0.3 = 0.1877447
    EXPECT_NEAR(w.m_aSchicht[1].m_cwdLambda.m_dW, 0.1877447, 1e-6);
    // the resistance of the λ layer: ln(1.5) · 0.5 · 0.2 = 0.0405465
    EXPECT_NEAR(w.m_aSchicht[0].m_cwdWdw.m_dW, 0.0405465, 1e-6);
}

TEST_F(WdwTest, ZeroResistanceOrZeroConductivityAddsNothing)
{
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    SchichtR(w, 1, 0.02, 0.0);   // λ becomes 0
    Schicht(w, 2, 0.01, 0.0);    // no value: no division by zero
    // A gas temperature and a k value are passed so that the temperature drop, which also divides
    // by the conductivity, is run with the zero layers as well. Their thicknesses still count:
    // 0.05 + 0.02 + 0.01 = 0.08.
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 150.0, 2.0, 10.0, 140.0, 1.0, 0), 1);
    EXPECT_DOUBLE_EQ(w.m_cwdWdwGesamt.m_dW, 0.0405);
    EXPECT_EQ(w.m_aSchicht[1].m_cwdLambda.m_dW, 0.0);
    EXPECT_EQ(w.m_aSchicht[2].m_cwdWdw.m_dW, 0.0);
    EXPECT_NEAR(w.m_cwdDickeGesamt.m_dW, 0.08, 1e-12);
}

TEST_F(WdwTest, WithoutDiameterNothingIsCalculated)
{
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    // A marker value: a diameter of zero or below must return 0 and leave the old total standing,
    // although the status fields of total and thickness are still set.
    w.m_cwdWdwGesamt.m_dW = 0.33;
    EXPECT_EQ(w.CalcWaermedurchlass(0.0, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 0);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_dW, 0.33);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(w.m_cwdDickeGesamt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(w.CalcWaermedurchlass(-0.2, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 0);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_dW, 0.33);
}

TEST_F(WdwTest, AnAirLayerBeyondTheThirdEndsTheWallOfAShaftKind)
{
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    SchichtR(w, 3, 0.02, 0.17);
    w.m_aSchicht[3].m_bLuft = 1;
    Schicht(w, 4, 0.1, 0.5);
    // The last argument is the shaft kind. With 2, the air layer at index 3 gets its resistance
    // set to 0 and layer 4 behind it no longer counts, so only the 0.0405 of layer 0 remains.
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 2), 1);
    EXPECT_DOUBLE_EQ(w.m_cwdWdwGesamt.m_dW, 0.0405);
    EXPECT_EQ(w.m_aSchicht[3].m_cwdWdw.m_dW, 0.0);

    // Without the shaft kind both count: 0.17/0.3 · 0.2 = 0.1133 → 0.113, then
    // 0.5/0.5 · 0.2 · ln(0.54/0.34) = 0.0925249 → 0.0925
    SchichtR(w, 3, 0.02, 0.17);
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.246, 1e-12);
}

TEST_F(WdwTest, TemperatureDependentLayerIteratesItsMeanTemperature)
{
    CWdw w;
    // The arguments are layer, material and thickness, and 0 means success. With more than one row
    // there is no single conductivity to propose, so λ stays unset and m_bTabelle sends the layer
    // through the temperature iteration.
    ASSERT_EQ(w.SetSchichtWert(0, 11, 0.05), 0);
    EXPECT_EQ(w.m_aSchicht[0].m_cwdLambda.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(w.m_aSchicht[0].m_bTabelle, 1);
    EXPECT_TRUE(w.IstTemperaturAbhaengig());

    // without a gas temperature a temperature-dependent wall is not calculated
    EXPECT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 0.0, 0.5, 0.0, 200.0, 1.0, 0), 1);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_dW, 0.0);

    std::array<CWDouble, 5> t;
    // The optional array receives the temperature at the outer face of each layer. The
    // conductivity of the last pass is kept in the layer, and an empty layer reports 0.
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 200.0, 0.5, 0.0, 200.0, 1.0, 0, t), 1);
    // λ(T) = 0.04 + 0.02 · (T − 50)/200 to 0.001; drop c/λ with c = 0.2 · 0.5/2 · ln 1.5 · 200 = 4.05465
    // Tm 200: λ 0.055, Tout 126.279, Tneu 163.140; Tm 163.140: λ 0.051, Tout 120.497, Tneu 160.249;
    // Tm 160.249: λ 0.051 again, Tneu repeats → R = 0.5/0.051 · 0.2 · ln 1.5 = 0.7950
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.7950, 1e-12);
    EXPECT_DOUBLE_EQ(w.m_aSchicht[0].m_cwdLambda.m_dW, 0.051);
    EXPECT_NEAR(t[0].m_dW, 120.497, 1e-3);
    EXPECT_EQ(t[1].m_dW, 0.0);
}

// The wall has five layers but the array only two places. The call takes the length from the
// array, so it must stop writing there and still calculate the whole wall.
TEST_F(WdwTest, OuterTemperaturesStopWhereTheCallersArrayEnds)
{
    CWdw w;
    for (int i = 0; i < 5; ++i) Schicht(w, i, 0.01, 1.0);
    std::array<CWDouble, 2> t;
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 200.0, 1.0, 0.0, 200.0, 1.0, 0, t), 1);
    EXPECT_LT(t[0].m_dW, 200.0);
    EXPECT_LT(t[1].m_dW, t[0].m_dW);
}

// The temperatures at a section's inlet and outlet are those of a calculation on a copy of the
// wall, while the wall keeps the values of its own last calculation.
TEST_F(WdwTest, LayerTemperaturesAloneAreThoseOfACopyAndLeaveTheWall)
{
    BauartZeile b = Bauart(4, "Edelstahl doppelwandig", 100, {2, 4, 0, 1, 0}, {0.001, 0.03, 0.0, 0.01, 0.0});
    b.bWdwCalc = b.bHatWdwCalc = true;
    m_kat.bauart = {b};
    // Inner size 0.15 and outer size 0.30 for system number 100; the air gap of the construction
    // type is sized from these when the wall is calculated.
    m_kat.querschnitte = {{100, 0.15, 0.30}};

    CWdw geschichtet;
    ASSERT_EQ(geschichtet.SetSchichtWert(0, 11, 0.05), 0);  // λ from its rows at temperature
    SchichtR(geschichtet, 1, 0.02, 0.3);
    Schicht(geschichtet, 2, 0.1, 0.8);
    CWdw bauart;
    ASSERT_EQ(bauart.SetBauart(0, 4, nullptr, nullptr, nullptr, false), 0);
    Schicht(bauart, 1, 0.1, 0.8);

    // The two walls take different ways through the calculation: one iterates the conductivity of
    // a table layer, the other replaces layer 0 by the columns of its construction type.
    // SchichtTemperaturen must leave no trace of either.
    for (CWdw* w : {&geschichtet, &bauart}) {
        SCOPED_TRACE(w == &bauart ? "construction type" : "layers");
        std::array<CWDouble, 5> tWand;
        // This run gives the wall results of its own, which the later call must not overwrite. The
        // snapshots below are taken after it for that reason.
        ASSERT_EQ(w->CalcWaermedurchlass(0.15, 0.15, QUERSCHNITT_RUND, 180.0, 2.0, 10.0, 170.0, 1.0, 0, tWand), 1);
        const CWdw vorher = *w;
        const double dWdw = w->m_cwdWdwGesamt.m_dW, dDicke = w->m_cwdDickeGesamt.m_dW;
        const std::size_t nArbeit = w->ArbeitsSchichten().size();

        // another gas temperature than the wall's own calculation
        CWdw kopie = *w;
        std::array<CWDouble, 5> tKopie, t;
        // The reference: a full calculation on a copy with the same arguments. Results are
        // compared exactly, since both ways should carry out the same arithmetic.
        kopie.CalcWaermedurchlass(0.15, 0.15, QUERSCHNITT_RUND, 90.0, 2.5, 10.0, 80.0, 1.0, 0, tKopie);
        w->SchichtTemperaturen(0.15, 0.15, QUERSCHNITT_RUND, 90.0, 2.5, 10.0, 80.0, 1.0, 0, t);
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].m_dW, tKopie[i].m_dW) << i;
        EXPECT_LT(t[1].m_dW, t[0].m_dW);
        // Makes sure that the second set of temperatures really differs from the first; otherwise
        // returning the old results would pass.
        EXPECT_NE(t[0].m_dW, tWand[0].m_dW);

        EXPECT_TRUE(w->IsEqual(vorher));
        for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i)
            EXPECT_EQ(w->m_aSchicht[i].m_cwdDicke.m_nStatus, vorher.m_aSchicht[i].m_cwdDicke.m_nStatus) << i;
        EXPECT_EQ(w->m_cwdWdwGesamt.m_dW, dWdw);
        EXPECT_EQ(w->m_cwdDickeGesamt.m_dW, dDicke);
        EXPECT_EQ(w->ArbeitsSchichten().size(), nArbeit);
    }
}

// ---- values at temperature ----

TEST_F(WdwTest, AirGapIsTakenAtMostFiftyMillimetresWide)
{
    SCHICHT s;
    s.m_bLuft = 1;
    s.m_bTabelle = 1;
    s.m_cwdDicke.m_dW = 0.08;
    // Set to a value so that the test can see it cleared: an air gap at temperature is described
    // by its resistance alone, and λ becomes 0.
    s.m_cwdLambda.m_dW = 1.0;
    // x = 100, a = 0.05: (4.36 − 3.51 + 0.82)·0.05 + (0.1165 − 0.0488 + 0.0065) − 0.0025·(58 − 46 + 11)
    //                  = 0.0835 + 0.0742 − 0.0575 = 0.1002 → 0.100
    CWdw::KennwerteBeiTemperatur(s, 100.0);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.100);
    EXPECT_EQ(s.m_cwdLambda.m_dW, 0.0);
    // At exactly 50 mm the result is the same as at 80 mm, which shows that the wider gap was
    // calculated with 0.05 and that the cap joins without a step.
    s.m_cwdDicke.m_dW = 0.05;
    CWdw::KennwerteBeiTemperatur(s, 100.0);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.100);
    // x = 20, a = 0.03: 3.6908·0.03 + 0.107 − 0.0009·49.24 = 0.173408 → 0.173
    s.m_cwdDicke.m_dW = 0.03;
    CWdw::KennwerteBeiTemperatur(s, 20.0);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.173);
}

TEST_F(WdwTest, AirGapOnItsCapInTheWall)
{
    // An air layer from the catalogue with more than one row: its resistance follows the air-gap
    // formula at the temperature of its inner face, capped at 50 mm.
    m_kat.kennwerte[1] = {{0.01, 0.12, 0.0, 40.0}, {0.02, 0.14, 0.0, 40.0}};
    CWdw w;
    Schicht(w, 0, 0.05, 1.0);
    ASSERT_EQ(w.SetSchichtWert(1, 1, 0.08), 0);
    EXPECT_EQ(w.m_aSchicht[1].m_bWlzGegeben, 0);
    // k = 0 keeps every face at 100 °C: R = 0.100; referred to D = 0.3: 0.1 · 0.2/0.3 = 0.0667 → 0.067
    ASSERT_EQ(w.CalcWaermedurchlass(0.2, 0.0, QUERSCHNITT_RUND, 100.0, 0.0, 0.0, 100.0, 1.0, 0), 1);
    // The layer keeps its own 0.100, while the total takes the value referred to the inner
    // diameter.
    EXPECT_DOUBLE_EQ(w.m_aSchicht[1].m_cwdWdw.m_dW, 0.100);
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.0405 + 0.067, 1e-12);
}

TEST_F(WdwTest, TableWithoutThicknessesInterpolatesInTemperature)
{
    SCHICHT s;
    s.m_bTabelle = 1;
    const double temp[] = {50.0, 100.0, 200.0, 300.0};
    const double wlz[] = {0.040, 0.046, 0.064, 0.088};
    // Thickness 0 in the rows selects interpolation in temperature alone. The resistance is ten
    // times λ, so one factor shows that both columns are interpolated with the same weights.
    for (int i = 0; i < 4; ++i) s.m_aTabelle[i] = {0.0, 10.0 * wlz[i], wlz[i], temp[i]};

    CWdw::KennwerteBeiTemperatur(s, 75.0);  // 0.040 + 0.006 · 25/50 = 0.043
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.043);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.43);
    CWdw::KennwerteBeiTemperatur(s, 30.0);  // below the first entry: the first
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.040);
    CWdw::KennwerteBeiTemperatur(s, 100.0);  // on an entry
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.046);
    CWdw::KennwerteBeiTemperatur(s, 400.0);  // above every entry: the last
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.088);

    // With no rows there is nothing to interpolate, and the value the layer already had must
    // survive.
    SCHICHT leer;  // a table without entries leaves the values
    leer.m_bTabelle = 1;
    leer.m_cwdLambda.m_dW = 0.7;
    CWdw::KennwerteBeiTemperatur(leer, 75.0);
    EXPECT_EQ(leer.m_cwdLambda.m_dW, 0.7);
}

// Four groups at 40, 100, 200, 300 °C of five thicknesses 10 … 50 mm;
// λ = 0.10 + 0.1 · group + 2 · (s − 0.01), R = 2 λ.
SCHICHT DickenTabelle(int nGruppen = 4)
{
    SCHICHT s;
    s.m_bTabelle = 1;
    const double temp[] = {40.0, 100.0, 200.0, 300.0};
    for (int g = 0; g < nGruppen; ++g)
        for (int i = 0; i < 5; ++i) {
            const double d = 0.01 * (i + 1);
            const double l = 0.10 + 0.1 * g + 0.02 * i;
            // Rows are ordered by temperature group and by rising thickness within it, so row g ·
            // 5 + i is thickness i of group g. Four groups of five fill the twenty rows of the
            // table.
            s.m_aTabelle[g * 5 + i] = {d, 2.0 * l, l, temp[g]};
        }
    return s;
}

// s is the thickness, x the temperature and lambda the expected conductivity. An expected 0 stands
// for a thickness the table does not cover.
struct DickenFall {
    double s;
    double x;
    double lambda;
};
class WdwDickenTabelle : public WdwTest, public ::testing::WithParamInterface<DickenFall> {};

TEST_P(WdwDickenTabelle, InterpolatesInThicknessAndTemperature)
{
    SCHICHT s = DickenTabelle();
    s.m_cwdDicke.m_dW = GetParam().s;
    CWdw::KennwerteBeiTemperatur(s, GetParam().x);
    EXPECT_NEAR(s.m_cwdLambda.m_dW, GetParam().lambda, 1e-12);
    EXPECT_NEAR(s.m_cwdWdw.m_dW, 2.0 * GetParam().lambda, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, WdwDickenTabelle, ::testing::Values(
    DickenFall{0.005, 100.0, 0.0},    // thinner than 10 mm
    DickenFall{0.025, 30.0, 0.13},    // ≤ 40 °C: group 40, between 0.12 and 0.14
    DickenFall{0.06, 30.0, 0.18},     // ≥ 50 mm: the thin (50 mm) entry
    DickenFall{0.025, 250.0, 0.33},   // ≥ 200 °C: the group below (200)
    DickenFall{0.025, 70.0, 0.18},    // 0.13 at 40, 0.23 at 100: 0.13 + 0.10 · 30/60
    DickenFall{0.0098, 70.0, 0.15},   // ≤ 10 mm: thick entries 0.10 and 0.20
    DickenFall{0.06, 70.0, 0.23}));   // ≥ 50 mm: thin entries 0.18 and 0.28

TEST_F(WdwTest, MissingGroupsAndEntriesClampToTheNearest)
{
    SCHICHT s = DickenTabelle(2);  // groups 40 and 100 only
    s.m_cwdDicke.m_dW = 0.025;
    CWdw::KennwerteBeiTemperatur(s, 150.0);  // no group above: the 100 °C group, 0.23
    EXPECT_NEAR(s.m_cwdLambda.m_dW, 0.23, 1e-12);

    SCHICHT d = DickenTabelle(1);
    // Default rows count as missing entries, so 30 mm is the thickest one left in the 40 °C group
    // and 45 mm falls back to it.
    d.m_aTabelle[3] = MatKennwertZeile();  // the 40 and 50 mm entries are missing
    d.m_aTabelle[4] = MatKennwertZeile();
    d.m_cwdDicke.m_dW = 0.045;
    CWdw::KennwerteBeiTemperatur(d, 30.0);  // no thick entry: the 30 mm one, 0.14
    EXPECT_NEAR(d.m_cwdLambda.m_dW, 0.14, 1e-12);
}

// ---- catalogue ----

TEST_F(WdwTest, MaterialWithOneOrTwoCatalogueRows)
{
    CWdw w;
    // A single row with a conductivity sets m_bWlzGegeben, and the values arrive as proposals that
    // the user may overwrite. A row with only a resistance, such as the air gap further down,
    // clears the flag instead.
    ASSERT_EQ(w.SetSchichtWert(1, 5, 0.1), 0);
    const SCHICHT& s = w.m_aSchicht[1];
    EXPECT_EQ(s.m_cwstrName.m_cs, "Leichtbeton");
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.1);
    EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(s.m_cwdLambda.m_dW, 0.5);
    EXPECT_EQ(s.m_cwdLambda.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_cwdWdw.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_bWlzGegeben, 1);
    EXPECT_EQ(s.m_bTabelle, 0);
    EXPECT_EQ(s.m_bLuft, 0);

    ASSERT_EQ(w.SetSchichtWert(2, 1, 0.02), 0);  // the air gap is described by its resistance
    EXPECT_EQ(w.m_aSchicht[2].m_bLuft, 1);
    EXPECT_EQ(w.m_aSchicht[2].m_bWlzGegeben, 0);
    EXPECT_DOUBLE_EQ(w.m_aSchicht[2].m_cwdWdw.m_dW, 0.17);

    // The lookup has to fail before the layer is written: the old name and the old thickness 0.1
    // are both still there, not the 0.3 passed here.
    EXPECT_EQ(w.SetSchichtWert(1, 99, 0.3), KATALOG_NICHT_GEFUNDEN);  // unknown: nothing changes
    EXPECT_EQ(w.m_aSchicht[1].m_cwstrName.m_cs, "Leichtbeton");
    EXPECT_DOUBLE_EQ(w.m_aSchicht[1].m_cwdDicke.m_dW, 0.1);
}

TEST_F(WdwTest, MaterialWithMoreRowsThanTheTableHoldsKeepsTheFirst)
{
    // Together with the row from SetUp this makes 26 rows for a table of 20. The first entry is
    // that original row with 0.81 and the last is the one for i = 18, 20 + 18 = 38 °C.
    for (int i = 0; i < 25; ++i) m_kat.kennwerte[7].push_back({0.0, 0.0, 0.8 + 0.001 * i, 20.0 + i});
    SCHICHT s;
    CWdw::LeseMatKennwerte(s, 7);
    EXPECT_EQ(s.m_bTabelle, 1);
    EXPECT_DOUBLE_EQ(s.m_aTabelle[0].dWlz, 0.81);
    EXPECT_DOUBLE_EQ(s.m_aTabelle[19].dTemp, 38.0);  // rows 2 … 20: 20 … 38 °C
}

TEST_F(WdwTest, ConstructionTypeAsOneLayer)
{
    BauartZeile b = Bauart(4, "Edelstahl doppelwandig", 100, {2, 4, 0, 1, 0}, {0.001, 0.03, 0.0, 0.01, 0.0});
    b.dWA = 0.026;
    b.dWdw = 0.43;
    b.bWdwCalc = b.bHatWdwCalc = true;
    b.dRauhigkeit = 0.001;
    b.dRauSen = 0.0;
    b.bHatRSchacht = false;
    // The value is filled in although bHatRSchacht says the field does not exist, so the test
    // notices if the flag is ignored: the result would be 0.005 instead of 0.001.
    b.dRSchacht = 0.005;
    m_kat.bauart = {b};

    CWdw w;
    double r = 0, rs = 0, rsch = 0;
    // The three pointers receive the roughness values; where they are not wanted, the other calls
    // pass null. Since bLasHl is not set, the type stays one layer with the thickness 0.026 from
    // dWA, even though the last argument is true.
    ASSERT_EQ(w.SetBauart(0, 4, &r, &rs, &rsch, true), 0);  // no LAS_HL: one layer
    const SCHICHT& s = w.m_aSchicht[0];
    EXPECT_EQ(s.m_cwstrName.m_cs, "Edelstahl doppelwandig");
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.026);
    EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(s.m_cwdWdw.m_dW, 0.43);
    EXPECT_EQ(s.m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);  // WDWCALC
    EXPECT_EQ(s.m_bWlzGegeben, 0);
    EXPECT_EQ(s.m_nSysNr, 100);
    EXPECT_EQ(s.m_bGesamtBauart, 1);
    EXPECT_EQ(w.m_nSystemSchichten, 0);
    EXPECT_EQ(r, 0.001);
    EXPECT_EQ(rs, 0.001);    // RAUSEN 0: RAUHIGKEIT
    EXPECT_EQ(rsch, 0.001);  // no RSCHACHT field: RAUHIGKEIT

    EXPECT_EQ(w.SetBauart(0, 99, nullptr, nullptr, nullptr, false), 5);  // the table's answer
    EXPECT_FALSE(w.SetBauartName("gibt es nicht", 0, nullptr, nullptr, nullptr, false));
    // Searches by system number 100 and not by record 4, and fills the layer given as second
    // argument.
    EXPECT_TRUE(w.SetBauartNr(100, 1, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(w.m_aSchicht[1].m_nSysNr, 100);
}

TEST_F(WdwTest, WholeConstructionExpandsWithTheGapToTheOuterSize)
{
    BauartZeile b = Bauart(4, "Edelstahl doppelwandig", 100, {2, 4, 0, 1, 0}, {0.001, 0.03, 0.0, 0.01, 0.0});
    b.bWdwCalc = b.bHatWdwCalc = true;
    m_kat.bauart = {b};
    m_kat.querschnitte = {{100, 0.15, 0.30}};

    CWdw w;
    ASSERT_EQ(w.SetBauart(0, 4, nullptr, nullptr, nullptr, false), 0);
    // The calculation replaces layer 0 by the columns of its type in a working list only. The
    // gap's catalogue thickness 0.01 gives way to the calculated 0.044, and the sum 0.001 + 0.03 +
    // 0.044 = 0.075 is written back to layer 0 as a proposal.
    ASSERT_EQ(w.CalcWaermedurchlass(0.15, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
    // gap = (0.30 − (0.15 + 2 · (0.001 + 0.03 + 0)))/2 = 0.044
    // three catalogue layers in place of layer 0, then the copies of the (empty) layers 1 to 4
    const std::vector<SCHICHT> arbeit = w.ArbeitsSchichten();
    ASSERT_EQ(arbeit.size(), 7u);
    EXPECT_EQ(arbeit[2].m_bLuft, 1);
    // -1 means that this working layer does not belong to one of the wall's own layers.
    EXPECT_EQ(arbeit[2].m_nQuelle, -1);
    EXPECT_NEAR(arbeit[2].m_cwdDicke.m_dW, 0.044, 1e-12);
    EXPECT_NEAR(w.m_aSchicht[0].m_cwdDicke.m_dW, 0.075, 1e-12);
    EXPECT_EQ(w.m_aSchicht[0].m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    // steel 0.0001; wool 0.5/0.05 · 0.15 · ln(0.212/0.152) = 0.4990580 → 0.4991;
    // gap by its resistance at D = 0.212: 0.17/0.212 · 0.15 = 0.1203 → 0.120
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.6192, 1e-12);
}

struct SpaltenFall {
    std::array<int, 5> s;
    std::array<const char*, 5> namen;  // the material in layers 0 … 4 (layers 0 and 4 named after the type)
};
class WdwSpalten : public WdwTest, public ::testing::WithParamInterface<SpaltenFall> {};

TEST_P(WdwSpalten, LadeBauartSchichtenMapsColumnsToLayers)
{
    // The first two characters of the name do not reach the layers, which are expected to be
    // called "LAS System". Every column has its own thickness, so a wrong column would show.
    BauartZeile b = Bauart(1, "a-LAS System", 300, GetParam().s, {0.001, 0.02, 0.03, 0.1, 0.2});
    b.bLasHl = true;
    m_kat.bauart = {b};
    CWdw w;
    // Old names are planted in layers 1 and 2 because an air column can make loading skip them;
    // they must then be emptied and not keep the previous material.
    w.m_aSchicht[1].m_cwstrName.m_cs = "alt";
    w.m_aSchicht[2].m_cwstrName.m_cs = "alt";
    ASSERT_EQ(w.SetBauart(0, 1, nullptr, nullptr, nullptr, true), 0);
    EXPECT_EQ(w.m_nSystemSchichten, 1);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Layers 0 and 4 carry the type's name, so there the expected material only decides the
        // air flag. Layer 4 has that name and the system number even if its column is empty, as in
        // the last case.
        const char* erwartet = GetParam().namen[static_cast<std::size_t>(i)];
        if (i == 0 || i == 4)
            EXPECT_EQ(w.m_aSchicht[i].m_cwstrName.m_cs, "LAS System");
        else
            EXPECT_EQ(w.m_aSchicht[i].m_cwstrName.m_cs, erwartet);
        EXPECT_EQ(w.m_aSchicht[i].m_bLuft, std::string(erwartet) == "Luftspalt" ? 1 : 0);
    }
    EXPECT_EQ(w.m_aSchicht[0].m_nSysNr, 300);
    EXPECT_EQ(w.m_aSchicht[4].m_nSysNr, 300);
    EXPECT_DOUBLE_EQ(w.m_aSchicht[0].m_cwdDicke.m_dW, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Columns, WdwSpalten, ::testing::Values(
    // air in column 2 goes to layer 3, column 3 follows it into layer 4, then loading stops
    SpaltenFall{{2, 1, 4, 5, 6}, {"Edelstahl", "", "", "Luftspalt", "Mineralwolle"}},
    // air in column 3: layer 3; column 4 into layer 4
    SpaltenFall{{2, 4, 1, 5, 6}, {"Edelstahl", "Mineralwolle", "", "Luftspalt", "Leichtbeton"}},
    // no air: one column per layer; empty columns give empty layers
    SpaltenFall{{5, 6, 7, 0, 0}, {"Leichtbeton", "Kalksandstein", "Vollziegel", "", ""}}));

// ---- plane wall with temperatures ----

TEST_F(WdwTest, PlaneWallResistanceWithAirLayerAtItsTemperature)
{
    CWdw w;
    Schicht(w, 0, 0.01, 1.0);
    SchichtR(w, 1, 0.02, 0.17);
    w.m_aSchicht[1].m_bLuft = 1;
    // The last two arguments are the inner and outer surface coefficients: 1/10 + 0.18 + 1/8 =
    // 0.405 is the resistance over which the 180 K are divided. No diameter enters the layer
    // values, so layer 0 is simply 0.01/1.0.
    ASSERT_EQ(w.CalcWdwMitTemperaturen(0.2, 200.0, 20.0, 0, 10.0, 8.0), 1);
    // pass 1: 0.01 + 0.17 = 0.18; faces 20 + 180 · (0.125 + 0.17)/0.405 = 151.111 and
    //   20 + 180 · 0.125/0.405 = 75.556: Tm 113.333, λ = 0.0242 + 6.7e-5 · 113.333 = 0.0317933
    // pass 2: 0.02/0.0317933 = 0.629063, total 0.639063; Tm 111.562, λ = 0.0316747
    // pass 3: 0.02/0.0316747 = 0.631419, total 0.641419, within 0.05 of the last: done
    EXPECT_NEAR(w.m_cwdWdwGesamt.m_dW, 0.641419, 1e-6);
    EXPECT_NEAR(w.m_aSchicht[1].m_cwdLambda.m_dW, 0.0316747, 1e-7);
    // The air layer was entered by its resistance, but from the second pass on it is calculated by
    // its conductivity, and the flag is left that way.
    EXPECT_EQ(w.m_aSchicht[1].m_bWlzGegeben, 1);
    EXPECT_DOUBLE_EQ(w.m_aSchicht[0].m_cwdWdw.m_dW, 0.01);
}

// ---- input values ----

TEST_F(WdwTest, ThicknessProposalFromTheConstructionType)
{
    BauartZeile b = Bauart(4, "Edelstahl doppelwandig", 100, {2, 0, 0, 0, 0}, {0.001, 0, 0, 0, 0});
    // The proposal for the layer is this overall thickness and not the 0.001 of the first column.
    b.dWA = 0.026;
    m_kat.bauart = {b};
    CWdw w;
    ASSERT_EQ(w.SetBauart(0, 4, nullptr, nullptr, nullptr, false), 0);
    SCHICHT& s = w.m_aSchicht[0];
    s.m_cwdDicke.m_dW = 0.03;
    // WertGeaendert compares the typed value with the catalogue's and derives the status from it;
    // SetVorschlag goes the other way and puts the catalogue's value back.
    EXPECT_EQ(w.WertGeaendert(&s.m_cwdDicke), 1);
    EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_EINGABE);
    s.m_cwdDicke.m_dW = 0.026;  // typed equal to the proposal: stays a proposal
    w.WertGeaendert(&s.m_cwdDicke);
    EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    s.m_cwdDicke.m_dW = 0.05;
    w.SetVorschlag(&s.m_cwdDicke);
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.026);

    ASSERT_EQ(w.SetSchichtWert(1, 11, 0.05), 0);  // table material: no single proposal
    w.m_aSchicht[1].m_cwdLambda.m_dW = 0.3;
    w.SetVorschlag(&w.m_aSchicht[1].m_cwdLambda);
    // Without a single value to propose, the typed λ is removed and not kept as an input.
    EXPECT_EQ(w.m_aSchicht[1].m_cwdLambda.m_dW, 0.0);
    EXPECT_EQ(w.m_aSchicht[1].m_cwdLambda.m_nStatus, WS_NICHT_GESETZT);
    ASSERT_EQ(w.SetSchichtWert(2, 5, 0.1), 0);
    w.m_aSchicht[2].m_cwdLambda.m_dW = 0.3;
    EXPECT_EQ(w.WertGeaendert(&w.m_aSchicht[2].m_cwdLambda), 1);
    EXPECT_EQ(w.m_aSchicht[2].m_cwdLambda.m_nStatus, WS_EINGABE);
    w.SetVorschlag(&w.m_aSchicht[2].m_cwdLambda);
    EXPECT_DOUBLE_EQ(w.m_aSchicht[2].m_cwdLambda.m_dW, 0.5);
    EXPECT_EQ(w.m_aSchicht[2].m_cwdLambda.m_nStatus, WS_VORSCHLAG);
}

TEST_F(WdwTest, CheckWerteLooksAtActiveLayersOnly)
{
    CWdw w;
    Schicht(w, 0, 0.6, 1.0);        // above Wamax 0.5
    Schicht(w, 1, 0.9, 1000.0);     // faulty, but not active
    SchichtR(w, 2, 0.05, 5.0);      // active, resistance above Wdwmax 3
    w.m_aSchicht[2].m_bAktiv = 1;
    std::string text;
    std::vector<int> ids;
    EXPECT_NE(w.CheckWerte(&text, &ids), 0);
    // The ids are those of the faulty input fields, in layer order: 1088 is the thickness of layer
    // 0 and 1095 the resistance of layer 2. Layer 0 is checked without the test marking it active.
    EXPECT_EQ(ids, (std::vector<int>{1088, 1095}));
    EXPECT_NE(text.find("Wangendicke"), std::string::npos);
    EXPECT_NE(text.find("Wärmedurchlasswiderstand"), std::string::npos);
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    w.m_aSchicht[0].m_cwdDicke.m_dW = 0.1;
    w.m_aSchicht[2].m_cwdWdw.m_dW = 0.5;
    // Layer 1 still holds its faulty values, so the result 0 shows that it is skipped. Without the
    // outputs the call still updates m_nStatus.
    EXPECT_EQ(w.CheckWerte(nullptr, nullptr), 0);
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
}

TEST_F(WdwTest, UnitOfOneThicknessGoesToAllAndIsRemembered)
{
    CWdw w;
    EXPECT_EQ(w.m_aSchicht[3].m_cwdDicke.m_nEinheit, EH_M);  // INI default "1280 # 0x0500"
    w.m_aSchicht[2].m_cwdDicke.m_nEinheit = EH_MM;
    w.EinheitGeaendert(&w.m_aSchicht[2].m_cwdDicke);
    for (const SCHICHT& s : w.m_aSchicht) EXPECT_EQ(s.m_cwdDicke.m_nEinheit, EH_MM);
    // One entry serves all five thicknesses. Its key 0x0440 is 1088, the id of the first thickness
    // field, and the value holds the unit in decimal and in hexadecimal, 1283 = 0x0503.
    EXPECT_NE(m_tmp.Read("Brantel5_6.INI").find("0x0440=1283 # 0x0503"), std::string::npos);
    CWdw neu;
    EXPECT_EQ(neu.m_aSchicht[0].m_cwdDicke.m_nEinheit, EH_MM);
    // The wall before this line could have taken the unit from the cached values. Dropping them
    // forces the next constructor to read the file.
    CWdw::ResetIniWerte();
    CWdw gelesen;  // read again from the INI file
    EXPECT_EQ(gelesen.m_aSchicht[4].m_cwdDicke.m_nEinheit, EH_MM);
}

TEST_F(WdwTest, CopyKeepsTheBindingsAndComparesTheLayers)
{
    CWdw a;
    ASSERT_EQ(a.SetSchichtWert(1, 5, 0.1), 0);
    a.m_nStatus = 1;
    CWdw b;
    EXPECT_TRUE(b.IsNotEqual(a));
    b.Copy(a);
    EXPECT_TRUE(b.IsEqual(a));
    // Copy carries over values and their status, while the field ids stay those of the receiving
    // wall. The copy constructor of a single layer gives an unbound layer instead, with id 0 and
    // source -1.
    EXPECT_EQ(b.m_aSchicht[1].m_cwdDicke.m_nID, 1089);
    EXPECT_EQ(b.m_aSchicht[1].m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    SCHICHT kopie(a.m_aSchicht[1]);
    EXPECT_EQ(kopie.m_cwdDicke.m_nID, 0);
    EXPECT_EQ(kopie.m_nQuelle, -1);
    EXPECT_EQ(kopie.m_cwstrName.m_cs, "Leichtbeton");
}

// ---- project file ----

void WertKopf(brn::CArchive& ar, std::int16_t status = 0) { ar << status << std::uint16_t(0) << std::int32_t(1); }
// A stored value is followed by a header of a 16-bit status, a 16-bit number and a 32-bit number.
// The widths must match exactly, since the archive holds no field names and one wrong width shifts
// everything after it.
void WDouble(brn::CArchive& ar, double v, std::int16_t status = 0) { ar << v; WertKopf(ar, status); }
void WString(brn::CArchive& ar, const std::string& v) { ar << v; WertKopf(ar); }

// A wall in the layout of file version v, written field by field: layer i has thickness 0.01 · i
// (layer 0 none), λ 0.5 + i, resistance 0.1 · i, system number 100 + i, whole construction for layer 2.
std::vector<std::uint8_t> AlteWand(int v)
{
    brn::CArchive ar("alt.bn1", v);
    // Status 3 in the file is read as WS_NICHT_GESETZT; the λ of layer 1 uses it as well.
    WDouble(ar, 0.75, 3);
    WDouble(ar, 0.1);
    for (int i = 0; i < 5; ++i) {
        WString(ar, "Schicht " + std::to_string(i));
        WDouble(ar, 0.01 * i);
        WDouble(ar, 0.5 + i, i == 1 ? 3 : 2);
        WDouble(ar, 0.1 * i);
        // Each flag is set for a different selection of layers, so flags read in the wrong order
        // are noticed: the second is the air flag, true for layer 3 only, and the fourth is
        // m_bWlzGegeben, false for layer 3 only.
        ar << std::int32_t(i == 1) << std::int32_t(i == 3) << std::int32_t(1) << std::int32_t(i != 3);
        // Fields added by later versions sit in the middle of the layer, ahead of the table rows,
        // so a reader that tests the wrong version number loses its place in all following layers.
        if (v >= 57) ar << std::int32_t(i < 3);
        if (v >= 60) ar << std::int32_t(100 + i);
        if (v >= 74) ar << std::int32_t(i == 2);
        for (int k = 0; k < 20; ++k)
            ar << (k == 0 ? 0.01 : 0.0) << (k == 0 ? 0.2 : 0.0) << (k == 0 ? 0.04 : 0.0) << (k == 0 ? 40.0 : 0.0);
    }
    ar << std::int32_t(2);
    if (v >= 69) ar << std::int32_t(1);
    return ar.Bytes();
}

class WdwAlteDatei : public WdwTest, public ::testing::WithParamInterface<int> {};

TEST_P(WdwAlteDatei, ReadsTheLayoutOfItsVersion)
{
    const int v = GetParam();
    brn::CArchive ar(AlteWand(v), "alt.bn1", v);
    CWdw w;
    w.Serialize(ar);
    // Reaching the end exactly shows that no field was left unread; reading one too many would
    // throw.
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(w.m_cwdWdwGesamt.m_dW, 0.75);
    EXPECT_EQ(w.m_cwdWdwGesamt.m_nStatus, WS_NICHT_GESETZT);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const SCHICHT& s = w.m_aSchicht[i];
        EXPECT_EQ(s.m_cwstrName.m_cs, "Schicht " + std::to_string(i));
        EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.01 * i);
        EXPECT_EQ(s.m_bLuft, i == 3 ? 1 : 0);
        EXPECT_EQ(s.m_bWlzGegeben, i != 3 ? 1 : 0);
        // before version 57 a layer with a thickness is active
        EXPECT_EQ(s.m_bAktiv, v >= 57 ? (i < 3 ? 1 : 0) : (i > 0 ? 1 : 0));
        EXPECT_EQ(s.m_nSysNr, v >= 60 ? 100 + i : 0);
        EXPECT_EQ(s.m_bGesamtBauart, v >= 74 && i == 2 ? 1 : 0);
        EXPECT_EQ(s.m_aTabelle[0].dTemp, 40.0);
        // The ids are not part of the file and must be those given by the constructor.
        EXPECT_EQ(s.m_cwdDicke.m_nID, 1088 + i);
    }
    EXPECT_EQ(w.m_aSchicht[1].m_cwdLambda.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(w.m_nStatus, 2);
    EXPECT_EQ(w.m_nSystemSchichten, v >= 69 ? 1 : 0);
}

// 57, 60, 69 and 74 are the first versions with a new field. 56 lies just before them, and 119 is
// the version used for writing in the round trip.
INSTANTIATE_TEST_SUITE_P(Versions, WdwAlteDatei, ::testing::Values(56, 57, 60, 69, 74, 119));

TEST_F(WdwTest, RoundTripAtTheCurrentVersion)
{
    // Two rows with thicknesses make layer 1 a table layer, so the round trip covers filled rows
    // and a λ without a value.
    m_kat.kennwerte[4] = {{0.01, 0.3, 0.04, 50.0}, {0.02, 0.4, 0.05, 100.0}};
    CWdw a;
    ASSERT_EQ(a.SetSchichtWert(0, 2, 0.001), 0);
    ASSERT_EQ(a.SetSchichtWert(1, 4, 0.03), 0);
    a.m_aSchicht[1].m_bAktiv = 1;
    a.m_aSchicht[4].m_nSysNr = 77;
    a.m_aSchicht[4].m_bGesamtBauart = 1;
    a.m_nSystemSchichten = 1;
    a.CalcWaermedurchlass(0.15, 0.0, QUERSCHNITT_RUND, 0.0, 0.0, 0.0, 0.0, 1.0, 0);
    a.m_nStatus = 1;

    brn::CArchive aus("neu.bn1", 119);
    a.Serialize(aus);
    brn::CArchive ein(aus.Bytes(), "neu.bn1", 119);
    CWdw b;
    b.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(b.IsEqual(a));
    // These fields are compared one by one in addition to IsEqual, so that the test does not
    // depend on what that comparison includes.
    EXPECT_EQ(b.m_aSchicht[1].m_bAktiv, 1);
    EXPECT_EQ(b.m_aSchicht[4].m_bGesamtBauart, 1);
    EXPECT_EQ(b.m_nSystemSchichten, 1);
    EXPECT_DOUBLE_EQ(b.m_aSchicht[1].m_aTabelle[1].dWdw, 0.4);
    EXPECT_EQ(b.m_cwdWdwGesamt.m_dW, a.m_cwdWdwGesamt.m_dW);
    EXPECT_EQ(b.m_aSchicht[1].m_cwdLambda.m_nStatus, WS_NICHT_GESETZT);
}

TEST_F(WdwTest, TruncatedFileThrows)
{
    std::vector<std::uint8_t> bytes = AlteWand(119);
    // The missing byte belongs to the last number of the wall, so all layers can be read before
    // the archive runs out; even then Serialize has to throw and not return a wall.
    bytes.pop_back();
    brn::CArchive ar(bytes, "kurz.bn1", 119);
    CWdw w;
    EXPECT_THROW(w.Serialize(ar), brn::CArchiveException);
}

}  // namespace
