#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "HeatgenTestUmgebung.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/heatgen/CVerbLuftTRGI.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"

namespace {

constexpr double kPi = 3.141592654;

// Colebrook solved by bisection on x = 1/√ψ, independent of the fixed-point iteration.
double ColebrookBisektion(double Re, double D, double r)
{
    Re = std::max(Re, 2300.0);
    const auto f = [&](double x) { return x + 2.0 * std::log10(2.51 * x / Re + r / (3.71 * D)); };
    double lo = 0.5, hi = 50.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (f(lo) * f(mid) <= 0.0)
            hi = mid;
        else
            lo = mid;
    }
    const double x = (lo + hi) / 2.0;
    return 1.0 / (x * x);
}

}  // namespace

class VerbLuftTest : public HeatgenTest {
protected:
    // A round line of 0.1 m, 2 m long, r = 1 mm, air at 15 °C, no resistances.
    void SetUp() override
    {
        HeatgenTest::SetUp();
        m_vl = std::make_unique<CVerbLuft>(m_aufbau.get());
        m_vl->Form.m_sW = QUERSCHNITT_RUND;
        m_vl->Durchmesser.m_dW = 0.1;
        m_vl->Laenge.m_dW = 2.0;
        m_vl->CalcQuerschnitt();
        m_z.dAbgasMassenstrom_VerbrennLuft = 0.02;
    }
    std::unique_ptr<CVerbLuft> m_vl;
    AbgasZustand m_z;
};

TEST_F(VerbLuftTest, ConstructionTakesTheDefaultsAndIniLimits)
{
    Ini("VerbLuft", "Lmax", "20");
    CVerbLuft vl;
    EXPECT_DOUBLE_EQ(vl.Rauhigkeit.m_dW, 0.001);
    EXPECT_DOUBLE_EQ(vl.Zulufttemperatur.m_dW, 15.0);
    EXPECT_EQ(vl.Zulufttemperatur.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(vl.Laenge.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(vl.SummeZeta.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_DOUBLE_EQ(vl.Laenge.m_dMin, 0.1);
    EXPECT_DOUBLE_EQ(vl.Laenge.m_dMax, 20.0);
    EXPECT_DOUBLE_EQ(vl.Durchmesser.m_dMax, 2.0);
    EXPECT_EQ(vl.FallNr, -1);
    EXPECT_EQ(vl.m_nStatus, 0);
    EXPECT_TRUE(vl.IsKlasse("CVerbLuft"));
    EXPECT_TRUE(CVerbLuftTRGI().IsKlasse("CVerbLuft"));
    EXPECT_FALSE(vl.IsKlasse("CVerbLuftTRGI"));
}

TEST_F(VerbLuftTest, PressureOfARoundLineByTheAirEquations)
{
    // t = 15 °C: η = 1.5e-5 + 4.7e-8·15 − 2e-11·225 = 1.57005e-5 Pa s;
    // ρ = 97000 / 288 / 288.15 = 1.168855 kg/m³; A = π/4·0.01 = 0.0078540 m²;
    // w = 0.02 / (A ρ) = 2.17861 m/s; Re = w·0.1·ρ/η = 16219.1; ψ (Colebrook, r/D = 0.01) = 0.041269;
    // P = 1.2 · ψ·L/D · ρ/2·w² = 1.2 · 0.82537 · 2.77389 = 2.7474 → 2.75 Pa.
    EXPECT_DOUBLE_EQ(m_vl->Berechnung(m_z, 1, -1), 2.75);
    ASSERT_EQ(m_vl->Faelle.size(), 1u);
    const CVerbLuftWerte& r = *m_vl->Faelle[0];
    EXPECT_NEAR(r.dEta, 1.57005e-5, 1e-12);
    EXPECT_NEAR(r.dRho, 1.1688550, 1e-6);
    EXPECT_NEAR(r.dW, 2.178610, 1e-5);
    EXPECT_NEAR(r.dRe, 16219.1, 0.1);
    EXPECT_NEAR(r.dPsi, ColebrookBisektion(16219.1, 0.1, 0.001), 1e-5);
    EXPECT_DOUBLE_EQ(r.dT, 15.0);
    EXPECT_DOUBLE_EQ(r.dM, 0.02);
    EXPECT_DOUBLE_EQ(r.dV, 61.6);  // 0.02 / 1.168855 · 3600 = 61.599
    EXPECT_DOUBLE_EQ(m_vl->Sicherheitszahl.m_dW, 1.2);
    EXPECT_DOUBLE_EQ(m_vl->SummeZeta.m_dW, 0.0);
}

TEST_F(VerbLuftTest, SingleResistancesAddToTheFriction)
{
    // One row of ζ = 0.5: P = 1.2 · (0.82537 + 0.5) · 2.77389 = 4.4117 → 4.41 Pa.
    ZetaEintrag& e = m_vl->Zeta.m_aZeta[0];
    e.nTyp = 20;
    e.cwsAnz.m_sW = 1;
    e.cwdZeta.m_dW = 0.5;
    EXPECT_DOUBLE_EQ(m_vl->Berechnung(m_z, 1, -1), 4.41);
    EXPECT_DOUBLE_EQ(m_vl->SummeZeta.m_dW, 0.5);
}

TEST_F(VerbLuftTest, BreechesPieceCountsTheCombustionAirTwiceAndTheAdmixedAirOnce)
{
    m_aufbau->Hosenstueck.m_sW = 1;
    m_z.dmNL = 0.01;
    m_vl->Berechnung(m_z, 1, -1);
    // ṁ = 0.01 + 2 · 0.02 = 0.05 kg/s; V = 0.05 / 1.168855 · 3600 = 153.997 → 154.0 m³/h.
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->dM, 0.05);
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->dV, 154.0);
}

TEST_F(VerbLuftTest, CaseRecordsGrowWithTheCaseAndStartAfreshAtMinusOne)
{
    m_vl->Berechnung(m_z, 1, -1);
    m_vl->Berechnung(m_z, 1, 3);
    EXPECT_EQ(m_vl->FallNr, 3);
    EXPECT_EQ(m_vl->Faelle.size(), 4u);
    m_vl->Berechnung(m_z, 1, 1);  // a lower case overwrites the current record
    EXPECT_EQ(m_vl->FallNr, 3);
    EXPECT_EQ(m_vl->Faelle.size(), 4u);
    m_vl->Berechnung(m_z, 1, -1);
    EXPECT_EQ(m_vl->FallNr, 0);
    EXPECT_EQ(m_vl->Faelle.size(), 1u);
    m_vl->ResetErgebnisse();
    EXPECT_EQ(m_vl->FallNr, -1);
    EXPECT_TRUE(m_vl->Faelle.empty());
}

// The junction term: a positive pressure is multiplied by S_E = 1.2, a negative one counts as it is.
// L = 0 leaves the friction out, so P is the junction term alone.
TEST_F(VerbLuftTest, JunctionTermSignRule)
{
    m_vl->Laenge.m_dW = 0.0;
    m_z.dRhoB = 1.0;
    m_z.dWmB = 2.0;
    m_z.nArt = 1;
    m_z.dMB_2 = 1.0;
    m_z.dMB_3 = 2.0;
    // ζ = 0.35 · (1/2)² = 0.0875; P_J1 = 1.0 · 0.0875 · ½ · 2² = 0.175 Pa; P = 1.2 · 0.175 = 0.21 Pa.
    EXPECT_DOUBLE_EQ(m_vl->Berechnung(m_z, 1, -1), 0.21);
    EXPECT_NEAR(m_vl->Faelle[0]->cwdZeta13.m_dW, 0.0875, 1e-12);
    EXPECT_NEAR(m_vl->Faelle[0]->cwdP13.m_dW, 0.175, 1e-12);

    // Kind 2, q = 1, a = A3/A2 = 100, γ = 90°: ζ = (1 − 0.3·100^0.27)·(1 − 2·100·cos 90° + 100²)
    // = (1 − 0.3·3.46737)·10001 = −402.146; P_J2 = 1.0 · ζ · ½ · 1² = −201.073 Pa, taken as it is.
    m_z.nArt = 2;
    m_z.dWmB = 1.0;
    m_z.dMB_2 = 1.0;
    m_z.dMB_3 = 1.0;
    m_z.dAB_3 = 1.0;
    m_z.dAB_2 = 0.01;
    m_z.dGamma = 90.0;
    EXPECT_DOUBLE_EQ(m_vl->Berechnung(m_z, 1, -1), -201.07);
    EXPECT_NEAR(m_vl->Faelle[0]->cwdZeta23.m_dW, -402.1457, 1e-3);
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->cwdP13.m_dW, 0.0);

    // Without a side stream no junction term.
    m_z.dMB_3 = 0.0;
    EXPECT_DOUBLE_EQ(m_vl->Berechnung(m_z, 1, -1), 0.0);
}

TEST_F(VerbLuftTest, RingGapCorrectionWithTheProgramSwitchAndAnUninsulatedGap)
{
    RaumDoc doc;
    doc.m_nRingspaltOhneDaemmung = 1;
    m_aufbau->SetDokument(&doc);
    m_z.dAbgasTempMittel = 115.0;
    m_z.dPH = 10.0;

    // Without the switch the air keeps its temperature.
    m_vl->Berechnung(m_z, 1, -1);
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->dT, 15.0);
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->dPRS, 0.0);

    brn::ProgramState().m_en13384A3 = true;
    m_vl->Berechnung(m_z, 1, -1);
    // t = 1 / (0.7/288.15 + 0.3/388.15) − 273.15 = 1 / (0.00242929 + 0.00077290) − 273.15 = 39.137 °C;
    // P_RS = 0.3 · 10 = 3 Pa.
    EXPECT_NEAR(m_vl->Faelle[0]->dT, 39.137, 1e-3);
    EXPECT_DOUBLE_EQ(m_vl->Faelle[0]->dPRS, 3.0);
}

TEST_F(VerbLuftTest, QuantitiesThatCannotBeCalculatedRaiseTheCalculationError)
{
    CVerbLuft ohneAufbau;
    EXPECT_THROW(ohneAufbau.Berechnung(m_z, 1, -1), CCalcExeption);

    m_vl->Flaeche.m_dW = 0.0;  // A = 0
    EXPECT_THROW(m_vl->Berechnung(m_z, 1, -1), CCalcExeption);

    m_vl->CalcQuerschnitt();
    m_aufbau->Grunddaten.m_dLuftdruckAktuell = 0.0;  // ρ = 0
    EXPECT_THROW(m_vl->Berechnung(m_z, 1, -1), CCalcExeption);

    m_aufbau->Grunddaten.CalcLuftdruck();
    m_vl->Durchmesser.m_dW = 0.0;  // D_h = 0
    EXPECT_THROW(m_vl->Berechnung(m_z, 1, -1), CCalcExeption);
}

struct PsiCase {
    double Re;
    double r_m;
    double D_m;
};
class VerbLuftPsi : public HeatgenTest, public ::testing::WithParamInterface<PsiCase> {};

TEST_P(VerbLuftPsi, FollowsColebrookToFiveDecimals)
{
    const PsiCase c = GetParam();
    CVerbLuft vl;
    EXPECT_NEAR(vl.CalcPsi(c.Re, c.r_m, c.D_m), ColebrookBisektion(c.Re, c.D_m, c.r_m), 1e-5);
}
INSTANTIATE_TEST_SUITE_P(SmoothAndRough, VerbLuftPsi,
                         ::testing::Values(PsiCase{2300.0, 0.0, 0.1}, PsiCase{1.0e4, 0.0, 0.2},
                                           PsiCase{1.0e5, 0.001, 0.15}, PsiCase{5.0e4, 0.005, 0.05}));

TEST_F(VerbLuftTest, FrictionBelowTheCriticalReynoldsNumberAndTheLineDiameter)
{
    // Re = 1000 counts as 2300.
    EXPECT_DOUBLE_EQ(m_vl->CalcPsi(1000.0, 0.001, 0.1), m_vl->CalcPsi(2300.0, 0.001, 0.1));
    // A diameter 0 means the line's own diameter.
    EXPECT_DOUBLE_EQ(m_vl->CalcPsi(1.0e4, 0.001, 0.0), m_vl->CalcPsi(1.0e4, 0.001, 0.1));
    // r = 0 is the smooth pipe.
    EXPECT_NEAR(m_vl->CalcPsi(1.0e4, 0.0, 0.1), ColebrookBisektion(1.0e4, 0.1, 0.0), 1e-5);
    // No diameter at all cannot give a friction coefficient.
    m_vl->Durchmesser.m_dW = 0.0;
    EXPECT_THROW(m_vl->CalcPsi(1.0e4, 0.001, 0.0), CCalcExeption);
}

TEST_F(VerbLuftTest, CheckExaminesTheWidthsOfItsShape)
{
    m_vl->Durchmesser.m_dW = 3.0;  // above Dhmax
    std::string meldung;
    EXPECT_EQ(m_vl->CheckWerte(&meldung, nullptr), 1);
    EXPECT_EQ(m_vl->m_nStatus, 2);
    EXPECT_NE(meldung.find("Durchmesser"), std::string::npos);

    m_vl->Form.m_sW = QUERSCHNITT_RECHTECK;  // the diameter no longer counts, the widths do
    m_vl->Weite1.m_dW = 0.2;
    m_vl->Weite2.m_dW = 0.0;
    EXPECT_EQ(m_vl->CheckWerte(&meldung, nullptr), 1);
    EXPECT_NE(meldung.find("lichte Weite"), std::string::npos);
    m_vl->Weite2.m_dW = 0.3;
    EXPECT_EQ(m_vl->CheckWerte(&meldung, nullptr), 0);
    EXPECT_EQ(m_vl->m_nStatus, 1);
    EXPECT_EQ(m_vl->Zeta.m_nStatus, 1);

    m_vl->Form.m_sW = QUERSCHNITT_OVAL;  // an oval line from the hand-over: no width is checked
    m_vl->Weite1.m_dW = 0.0;
    EXPECT_EQ(m_vl->CheckWerte(nullptr, nullptr), 0);
}

TEST_F(VerbLuftTest, ProposalAndEntryOfTheAirTemperature)
{
    m_vl->Zulufttemperatur.m_dW = 22.0;
    m_vl->WertGeaendert(&m_vl->Zulufttemperatur);
    EXPECT_EQ(m_vl->Zulufttemperatur.m_nStatus, WS_EINGABE);
    m_vl->SetVorschlag(&m_vl->Zulufttemperatur);
    EXPECT_DOUBLE_EQ(m_vl->Zulufttemperatur.m_dW, 15.0);
    EXPECT_EQ(m_vl->Zulufttemperatur.m_nStatus, WS_VORSCHLAG);
}

TEST_F(VerbLuftTest, ValueRowsOfAValidLine)
{
    m_vl->Form.m_sW = QUERSCHNITT_QUADRAT;
    m_vl->Weite1.m_dW = 0.2;
    int pos = 0;
    std::string label, wert, einheit;
    EXPECT_FALSE(m_vl->GetListZeile(&pos, label, wert, einheit, 0, 0));  // not checked yet
    ASSERT_EQ(m_vl->CheckWerte(nullptr, nullptr), 0);
    std::vector<std::string> labels;
    pos = 0;
    while (m_vl->GetListZeile(&pos, label, wert, einheit, 0, 0)) labels.push_back(label);
    EXPECT_EQ(labels, (std::vector<std::string>{"L", "lw1", "", "r", "Tl", "Zeta"}));
}

TEST_F(VerbLuftTest, FilePartKeepsValuesAndResults)
{
    m_vl->Berechnung(m_z, 1, -1);
    m_vl->Berechnung(m_z, 1, 1);
    m_vl->m_nStatus = 1;
    brn::CArchive aus("a.bn1", 119);
    m_vl->Serialize(aus);

    brn::CArchive ein(aus.Bytes(), "a.bn1", 119);
    CVerbLuft geladen;
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(geladen.IsEqual(*m_vl));
    ASSERT_EQ(geladen.FallNr, 1);
    ASSERT_EQ(geladen.Faelle.size(), 2u);
    EXPECT_DOUBLE_EQ(geladen.Faelle[1]->dP, m_vl->Faelle[1]->dP);
    EXPECT_DOUBLE_EQ(geladen.Faelle[1]->dV, 61.6);
    EXPECT_DOUBLE_EQ(geladen.Faelle[1]->dT, 15.0);
}

TEST_F(VerbLuftTest, OlderFilesLackVolumeAndTemperatureOfTheResults)
{
    // The line as stored, then the record layout of a version 90 file (six numbers) by hand.
    m_vl->m_nStatus = 1;
    brn::CArchive aus("a.bn1", 119);
    for (CWerte* w : std::initializer_list<CWerte*>{&m_vl->Laenge, &m_vl->Durchmesser, &m_vl->Weite1, &m_vl->Weite2,
                                                    &m_vl->Form, &m_vl->Flaeche, &m_vl->Umfang, &m_vl->Rauhigkeit,
                                                    &m_vl->Zulufttemperatur, &m_vl->Sicherheitszahl,
                                                    &m_vl->SummeZeta})
        w->Serialize(aus);
    m_vl->Zeta.Serialize(aus);
    aus << std::int32_t{1} << std::int32_t{0};
    for (double d : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) aus << d;

    brn::CArchive ein(aus.Bytes(), "a.bn1", 90);
    CVerbLuft geladen;
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(geladen.m_nStatus, 1);
    ASSERT_EQ(geladen.Faelle.size(), 1u);
    EXPECT_DOUBLE_EQ(geladen.Faelle[0]->dEta, 1.0);
    EXPECT_DOUBLE_EQ(geladen.Faelle[0]->dP, 6.0);
    EXPECT_DOUBLE_EQ(geladen.Faelle[0]->dV, 0.0);
    EXPECT_DOUBLE_EQ(geladen.Faelle[0]->dT, 0.0);
}

TEST_F(VerbLuftTest, ImplausibleNumberOfResultsIsRefused)
{
    brn::CArchive aus("a.bn1", 119);
    m_vl->Serialize(aus);
    std::vector<std::uint8_t> bytes = aus.Bytes();
    // The last four bytes are FallNr of a line without results (-1); claim a million records.
    ASSERT_GE(bytes.size(), 4u);
    const std::int32_t n = 1000000;
    std::memcpy(bytes.data() + bytes.size() - 4, &n, 4);
    brn::CArchive ein(bytes, "a.bn1", 119);
    CVerbLuft geladen;
    EXPECT_THROW(geladen.Serialize(ein), brn::CArchiveException);
    EXPECT_TRUE(geladen.Faelle.empty());
}

TEST_F(VerbLuftTest, CopyTakesValuesListLayoutAndResults)
{
    m_vl->Berechnung(m_z, 1, -1);
    m_vl->BildNr = 64;
    CVerbLuft kopie;
    kopie = *m_vl;
    EXPECT_TRUE(kopie.IsEqual(*m_vl));
    EXPECT_EQ(kopie.GetAufbau(), m_aufbau.get());
    EXPECT_EQ(kopie.BildNr, 64);
    ASSERT_EQ(kopie.Faelle.size(), 1u);
    EXPECT_NE(kopie.Faelle[0].get(), m_vl->Faelle[0].get());
    EXPECT_DOUBLE_EQ(kopie.Faelle[0]->dP, 2.75);
    kopie.Laenge.m_dW = 3.0;
    EXPECT_TRUE(kopie.IsNotEqual(*m_vl));
}

TEST_F(VerbLuftTest, ListingNamesTheShapeAndItsDimensions)
{
    m_vl->Berechnung(m_z, 1, -1);
    CAusgabeZeilen zeilen;
    m_vl->ListAusgabe(4, 0, zeilen);
    ASSERT_GE(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[0]->Bezeichnung, "Verbrennungsluftleitung");
    EXPECT_EQ(zeilen[0]->LineNummer, "04.0.0");
    EXPECT_EQ(zeilen[2]->Wert1, "rund");
    EXPECT_EQ(zeilen[3]->Bezeichnung, "- Durchmesser");
    EXPECT_EQ(zeilen[6]->Bezeichnung, "Zuluftmassenstrom");
    EXPECT_EQ(zeilen[7]->Bezeichnung, "Zuluftvolumenstrom");
}

// ---- TRGI line ----

class VerbLuftTRGITest : public HeatgenTest {
protected:
    void SetUp() override
    {
        HeatgenTest::SetUp();
        m_vl = std::make_unique<CVerbLuftTRGI>(m_aufbau.get());
    }
    void Zeile(int i, int nTyp, int nAnz, double dWinkel, double dZeta = 0.0)
    {
        ZetaEintrag& e = m_vl->Zeta.m_aZeta[i];
        e.nTyp = static_cast<short>(nTyp);
        e.cwsAnz.m_sW = nAnz;
        e.cwdWkl.m_dW = dWinkel;
        e.cwdZeta.m_dW = dZeta;
    }
    std::unique_ptr<CVerbLuftTRGI> m_vl;
};

TEST_F(VerbLuftTRGITest, BaseCrossSectionOfTheNominalOutput)
{
    EXPECT_DOUBLE_EQ(CVerbLuftTRGI::BasisQuerschnitt(30.0), 150.0);
    EXPECT_DOUBLE_EQ(CVerbLuftTRGI::BasisQuerschnitt(50.0), 150.0);
    EXPECT_DOUBLE_EQ(CVerbLuftTRGI::BasisQuerschnitt(51.0), 152.0);  // 2 · 51 + 50
}

TEST_F(VerbLuftTRGITest, TrgiMethodWithoutEquivalentLengthGivesTheBaseCrossSection)
{
    Ini("Luftverbund", "TrgiZvshk", "1");
    m_vl->Nennleistung = 50.0;
    EXPECT_TRUE(m_vl->CalcMinQuerschnittTRGI());
    EXPECT_DOUBLE_EQ(m_vl->MinQuerschnitt.m_dW, 0.015);
}

TEST_F(VerbLuftTRGITest, TrgiMethodWithTheEquivalentLengthOfTheBends)
{
    Ini("Luftverbund", "TrgiZvshk", "1");
    m_vl->Laenge.m_dW = 2.0;
    Zeile(0, 1, 2, 90.0);  // elbows above 45°: 3.0 m each
    Zeile(1, 2, 1, 30.0);  // elbow of at most 45°: 1.5 m
    Zeile(2, 26, 2, 0.0);  // kind 26: 0.5 m each
    Zeile(3, 20, 1, 0.0);  // other kinds: nothing
    m_vl->Nennleistung = 30.0;
    ASSERT_TRUE(m_vl->CalcMinQuerschnittTRGI());
    // L_eq = 2 + 6 + 1.5 + 1 = 10.5 m; A = 150 √(1 + 15.8 · 10.5 / A^0.7) settles at 301.80 cm²
    // (fixed point 301.8015) → 302 cm² = 0.0302 m².
    EXPECT_DOUBLE_EQ(m_vl->LaengeAequivalent.m_dW, 10.5);
    EXPECT_DOUBLE_EQ(m_vl->MinQuerschnitt.m_dW, 0.0302);

    // A length the user entered is taken as it is.
    m_vl->LaengeAequivalent.m_dW = 0.0;
    m_vl->LaengeAequivalent.m_nStatus = WS_EINGABE;
    ASSERT_TRUE(m_vl->CalcMinQuerschnittTRGI());
    EXPECT_DOUBLE_EQ(m_vl->MinQuerschnitt.m_dW, 0.015);
}

TEST_F(VerbLuftTRGITest, PressureLossMethodRaisesASmallResistanceSumToTwo)
{
    Ini("Luftverbund", "TrgiZvshk", "1");  // the start area is the result
    Zeile(0, 20, 1, 0.0, 1.2);
    m_vl->Foerderdruck.m_dW = 8.0;
    m_vl->VolumenstromBedarf = 50.0;
    ASSERT_TRUE(m_vl->CalcMinQuerschnitt());
    // ζ = 1.2 < 2 → 2.0; A0 = √(2/8) · 50 · 2.1517 / 10000 = 0.5 · 50 · 2.1517e-4 = 0.00537925 m².
    EXPECT_DOUBLE_EQ(m_vl->LaengeAequivalent.m_dW, 2.0);
    EXPECT_NEAR(m_vl->MinQuerschnitt.m_dW, 0.00537925, 1e-12);

    // An entered sum is used: √(4.5/8) = 0.75 → 0.75 · 50 · 2.1517e-4 = 0.008068875 m².
    m_vl->LaengeAequivalent.m_dW = 4.5;
    m_vl->LaengeAequivalent.m_nStatus = WS_EINGABE;
    ASSERT_TRUE(m_vl->CalcMinQuerschnitt());
    EXPECT_NEAR(m_vl->MinQuerschnitt.m_dW, 0.008068875, 1e-12);
}

TEST_F(VerbLuftTRGITest, PressureLossMethodFindsTheAreaThatUsesUpTheAvailablePressure)
{
    // Δp = 10 Pa, V = 60 m³/h, L = 3 m, r = 1 mm, ζ = 3 (entered), 15 °C, p_L = 97000 Pa.
    // Independently, 1.2 · (L ψ/D + ζ) · ρ/2 · w² = Δp with w = V/3600/A, D = √(4A/π) holds at
    // A = 0.0089870 m² (bisection with Colebrook by bisection); the method stops when A repeats at
    // four decimals.
    m_vl->Laenge.m_dW = 3.0;
    m_vl->LaengeAequivalent.m_dW = 3.0;
    m_vl->LaengeAequivalent.m_nStatus = WS_EINGABE;
    m_vl->Foerderdruck.m_dW = 10.0;
    m_vl->VolumenstromBedarf = 60.0;
    ASSERT_TRUE(m_vl->CalcMinQuerschnitt());
    EXPECT_NEAR(m_vl->MinQuerschnitt.m_dW, 0.0089870, 5e-5);
}

TEST_F(VerbLuftTRGITest, NoAvailablePressureIsAClearErrorForTheCrossSectionAndNoFlowForTheLine)
{
    m_vl->MinQuerschnitt.m_dW = 0.02;
    m_vl->Foerderdruck.m_dW = 0.0;
    m_vl->VolumenstromBedarf = 50.0;
    EXPECT_FALSE(m_vl->CalcMinQuerschnitt());
    EXPECT_DOUBLE_EQ(m_vl->MinQuerschnitt.m_dW, 0.02);
    ASSERT_EQ(Meldungen().m_entries.size(), 1u);
    EXPECT_NE(Meldungen().m_entries[0].text.find("Förderdruck"), std::string::npos);

    // The line itself: without pressure no air flows (0 m³/h, finite).
    m_vl->Form.m_sW = QUERSCHNITT_RUND;
    m_vl->Durchmesser.m_dW = 0.15;
    m_vl->Laenge.m_dW = 4.0;
    m_vl->CalcQuerschnitt();
    m_vl->Luftvolumenstrom.m_dW = 99.0;
    EXPECT_TRUE(m_vl->CalcLuftvolumenstrom());
    EXPECT_DOUBLE_EQ(m_vl->Luftvolumenstrom.m_dW, 0.0);
}

TEST_F(VerbLuftTRGITest, AirVolumeFlowOfTheGivenLine)
{
    // D = 0.15 m, L = 4 m, r = 1 mm, no resistances, Δp = 5 Pa, S = 1.2: independently
    // 1.2 · ψ L/D · ρ/2 · w² = 5 Pa at V = 174.43 m³/h (bisection with Colebrook by bisection).
    m_vl->Form.m_sW = QUERSCHNITT_RUND;
    m_vl->Durchmesser.m_dW = 0.15;
    m_vl->Laenge.m_dW = 4.0;
    m_vl->CalcQuerschnitt();
    m_vl->Foerderdruck.m_dW = 5.0;
    ASSERT_TRUE(m_vl->CalcLuftvolumenstrom());
    EXPECT_NEAR(m_vl->Luftvolumenstrom.m_dW, 174.4, 0.15);

    // A faulty line calculates nothing.
    m_vl->Laenge.m_dW = 0.0;
    EXPECT_FALSE(m_vl->CalcLuftvolumenstrom());
    EXPECT_NEAR(m_vl->Luftvolumenstrom.m_dW, 174.4, 0.15);
}

// The line's air is the outside air of the first condition, worked out from the base data: before
// any run (no air pressure set) and after a run that ended in the third outside temperature's
// condition alike, and the page's answer sets nothing in the base data. At 1000 m and 15 °C
// p_L = 97000 exp(−9.81 · 1000 / (288 · 288.15)) = 86185.33 Pa against 97000 Pa at 0 m: the line
// above, solved independently in the same way, delivers 184.69 m³/h of the lighter air (174.43 at
// 97000 Pa); under −15 °C's 97000 exp(−9.81 · 1000 / (288 · 258.15)) = 85009.46 Pa it would be 185.92.
TEST_F(VerbLuftTRGITest, TheLineTakesTheFirstOutsideConditionWhateverARunLeft)
{
    m_vl->Form.m_sW = QUERSCHNITT_RUND;
    m_vl->Durchmesser.m_dW = 0.15;
    m_vl->Laenge.m_dW = 4.0;
    m_vl->CalcQuerschnitt();
    m_vl->Foerderdruck.m_dW = 5.0;
    CGrunddaten& gd = m_aufbau->Grunddaten;
    gd.m_cwdGeoHoehe.m_dW = 1000.0;
    gd.m_cwdTl.m_dW = 15.0;
    gd.m_cwdTl3.m_dW = -15.0;
    gd.m_dLuftdruckAktuell = 0.0;  // no run yet
    ASSERT_TRUE(m_vl->CalcLuftvolumenstrom());
    const double vorLauf = m_vl->Luftvolumenstrom.m_dW;
    EXPECT_NEAR(vorLauf, 184.69, 0.05);
    EXPECT_EQ(gd.m_dLuftdruckAktuell, 0.0);

    gd.CalcLuftdruck();
    gd.SetFall(2);
    ASSERT_TRUE(m_vl->CalcLuftvolumenstrom());
    EXPECT_EQ(m_vl->Luftvolumenstrom.m_dW, vorLauf);
}

TEST_F(VerbLuftTRGITest, LineWithoutLayoutTakesTheDocumentsOrSaysSo)
{
    CVerbLuftTRGI vl;
    vl.Form.m_sW = QUERSCHNITT_RUND;
    vl.Durchmesser.m_dW = 0.15;
    vl.Laenge.m_dW = 4.0;
    vl.CalcQuerschnitt();
    vl.Foerderdruck.m_dW = 5.0;
    EXPECT_FALSE(vl.CalcLuftvolumenstrom());
    EXPECT_EQ(Meldungen().m_entries.size(), 1u);

    RaumDoc doc;
    doc.m_pAufbau = m_aufbau.get();
    vl.SetDokument(&doc);
    EXPECT_TRUE(vl.CalcLuftvolumenstrom());
    EXPECT_NEAR(vl.Luftvolumenstrom.m_dW, 174.4, 0.15);
}

struct AbmessungCase {
    int nForm;
    int nVerhaeltnis;
    double A_m2;
    double d_m;
    double b_m;
};
class VerbLuftAbmessungen : public HeatgenTest, public ::testing::WithParamInterface<AbmessungCase> {};

TEST_P(VerbLuftAbmessungen, ProposedDimensionsOfTheShape)
{
    const AbmessungCase c = GetParam();
    CVerbLuftTRGI vl;
    vl.FormVorgabe = c.nForm;
    vl.Seitenverhaeltnis = c.nVerhaeltnis;
    vl.MinQuerschnitt.m_dW = c.A_m2;
    vl.WeiteVorgabe.m_dW = -1.0;
    vl.CalcAbmessungen();
    EXPECT_DOUBLE_EQ(vl.DurchmesserVorgabe.m_dW, c.d_m);
    EXPECT_DOUBLE_EQ(vl.WeiteVorgabe.m_dW, c.b_m);
}
INSTANTIATE_TEST_SUITE_P(
    Formen, VerbLuftAbmessungen,
    ::testing::Values(AbmessungCase{0, 0, 0.02, 0.160, -1.0},   // √(0.08/π) = 0.15958
                      AbmessungCase{1, 0, 0.04, 0.2, -1.0},     // √0.04
                      AbmessungCase{2, 6, 0.017, 0.1, 0.17},    // k = 1.7: √(0.017/1.7) = 0.1, 1.7 · 0.1
                      AbmessungCase{2, 0, 0.0121, 0.105, 0.115},  // k = 1.1: √0.011 = 0.10488, 0.11537
                      AbmessungCase{2, 10, 0.017, 0.0, -1.0}));   // index outside 0..9: unchanged

TEST_F(VerbLuftTRGITest, FilePartAppendsTheTrgiMembers)
{
    m_vl->Luftvolumenstrom.m_dW = 120.0;
    m_vl->Foerderdruck.m_dW = 4.0;
    m_vl->MinQuerschnitt.m_dW = 0.02;
    m_vl->MethodeTRGI = 0;
    m_vl->FormVorgabe = 2;
    m_vl->Seitenverhaeltnis = 5;
    m_vl->VolumenstromBedarf = 48.0;
    m_vl->Nennleistung = 30.0;
    brn::CArchive aus("a.bn1", 119);
    m_vl->Serialize(aus);

    brn::CArchive ein(aus.Bytes(), "a.bn1", 119);
    CVerbLuftTRGI geladen;
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_DOUBLE_EQ(geladen.Luftvolumenstrom.m_dW, 120.0);
    EXPECT_DOUBLE_EQ(geladen.MinQuerschnitt.m_dW, 0.02);
    EXPECT_EQ(geladen.MethodeTRGI, 0);
    EXPECT_EQ(geladen.Seitenverhaeltnis, 5);
    EXPECT_DOUBLE_EQ(geladen.VolumenstromBedarf, 48.0);
    EXPECT_DOUBLE_EQ(geladen.Nennleistung, 30.0);

    CVerbLuftTRGI kopie(*m_vl);
    EXPECT_EQ(kopie.FormVorgabe, 2);
    EXPECT_DOUBLE_EQ(kopie.Nennleistung, 30.0);
}
