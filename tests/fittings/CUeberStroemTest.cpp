#include <gtest/gtest.h>

#include <cmath>

#include "elements/fittings/CUeberStroem.h"
#include "fittings/FittingsTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"

namespace {

// Round opening of 0.12 m: A = π/4·0.12² = 0.0113097 m²; air at 24 °C (pressure condition) and
// p_L 96000 Pa: ρ_Ue = 96000 / (297.15·288) = 1.121768 kg/m³.
class UeberStroemTest : public FittingsTest {
protected:
    void SetUp() override
    {
        FittingsTest::SetUp();
        m_doc.m_nMehrfach = 1;
        m_aufbau->Grunddaten.m_dTlAktuell = 5.0;
        m_aufbau->Grunddaten.m_dDichteAktuell = 1.2;
        m_ue.SetDokument(&m_doc);
        m_ue.Berechnung(m_lauf, nullptr, 1, -1, nullptr, 0);
    }

    // A pressure pass arriving with the available draught U and the air side's requirement D.
    const AbgasZustand* Bilanz(double U, double D)
    {
        AbgasZustand in;
        in.dPz = U;
        in.dFoerderDruck_notwendig_Zuluft = D;
        in.bEnde = 1;
        return m_ue.Druckbilanz(m_lauf, &in, 1, 0, 0);
    }
    double Massenstrom() const { return m_ue.aUeberDruck[0]->cwdMassenstrom.m_dW; }

    CUeberStroem m_ue;
    CRechenLauf m_lauf;
};

struct FlaecheCase {
    int nForm;
    double dFlaeche;
};
class UeberStroemFlaeche : public ::testing::TestWithParam<FlaecheCase> {};
TEST_P(UeberStroemFlaeche, FollowsTheShape)
{
    const FlaecheCase c = GetParam();
    EXPECT_NEAR(CUeberStroem::Flaeche(c.nForm, 0.12, 0.2), c.dFlaeche, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(UeberStroem, UeberStroemFlaeche,
                         ::testing::Values(FlaecheCase{0, 0.0113097336},   // π/4·0.12²
                                           FlaecheCase{1, 0.0144},         // 0.12²
                                           FlaecheCase{2, 0.024},          // 0.12·0.2
                                           FlaecheCase{3, 0.0188495559}));  // 0.12·0.2·π/4

TEST_F(UeberStroemTest, AirStateOfTheCase)
{
    const AbgasZustand& s = m_ue.zustand;
    EXPECT_EQ(s.csName, "CUeberStroem");
    EXPECT_EQ(s.bTempBed, 0);
    EXPECT_DOUBLE_EQ(s.dM, 0.0001);  // the start estimate
    EXPECT_DOUBLE_EQ(s.OB.dTe, 24.0);
    EXPECT_DOUBLE_EQ(s.MB.dTempVerbrennLuft, 24.0);
    EXPECT_DOUBLE_EQ(s.OB.dR, 288.0);
    EXPECT_NEAR(s.dAn_1, 0.0113097336, 1e-9);
    EXPECT_DOUBLE_EQ(s.dAussenLuftTemp, 5.0);
    EXPECT_DOUBLE_EQ(s.dDichteAussenluft, 1.2);

    m_doc.m_nZustandMF = 1;  // the temperature condition takes its record and air case 1
    m_ue.Berechnung(m_lauf, nullptr, 1, 0, nullptr, 0);
    EXPECT_EQ(m_ue.zustand.bTempBed, 1);
    EXPECT_DOUBLE_EQ(m_ue.aUeberTemp[0]->cwdTempLuft.m_dW, 13.5);
}

struct BilanzCase {
    double dRingspalt;
    bool bAusgeglichen;
};
class UeberStroemBilanz : public UeberStroemTest, public ::testing::WithParamInterface<BilanzCase> {};
TEST_P(UeberStroemBilanz, BalancedWithinATenthAfterRounding)
{
    // ζ 0: the opening adds nothing, the residual is D − U.
    m_ue.cwdZetaUe.m_dW = 0.0;
    const AbgasZustand* s = Bilanz(10.0, GetParam().dRingspalt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bEnde, GetParam().bAusgeglichen ? 1 : 0);
    // Unbalanced: the fixed first step of 0.00001 kg/s.
    EXPECT_NEAR(Massenstrom(), GetParam().bAusgeglichen ? 0.0001 : 0.00011, 1e-15);
}
INSTANTIATE_TEST_SUITE_P(UeberStroem, UeberStroemBilanz,
                         ::testing::Values(BilanzCase{10.14, true}, BilanzCase{10.16, false},
                                           BilanzCase{9.86, true}, BilanzCase{9.84, false}));

TEST_F(UeberStroemTest, SecondBalanceMakesASecantStep)
{
    // U = 10, D = 5, ζ = 3: P_Ue = K·ṁ² with K = ζ / (2 A² ρ_Ue) = 10454.02.
    // Balance 1 at 0.0001: U − P = 10 − (5 + K·1e-8) = 4.9998955; first step to 0.00011.
    // Balance 2 at 0.00011: U − P = 4.9998735; slope = (4.9998735 − 4.9998955) / 0.00001 = −2.195345;
    // ṁ = 0.0001 − 4.9998955 / −2.195345 = 2.277599 kg/s.
    Bilanz(10.0, 5.0);
    EXPECT_NEAR(Massenstrom(), 0.00011, 1e-15);
    const AbgasZustand* s = Bilanz(10.0, 5.0);
    EXPECT_NEAR(Massenstrom(), 2.277599, 1e-5);
    EXPECT_EQ(s->bEnde, 0);
    EXPECT_NEAR(m_ue.aUeberDruck[0]->cwdRhoUe.m_dW, 1.121768, 1e-6);
    EXPECT_EQ(m_ue.aUeberDruck[0]->nSchritte, 2);
    EXPECT_EQ(m_ue.aHistM.size(), 2u);
}

TEST_F(UeberStroemTest, ASecantStepBelowZeroFallsBackAndStartsAgain)
{
    // U = 5 below D = 10: balance 2's secant points to 0.0001 − (−5.0001)/(−21.95) < 0.
    // The best history entry is the first (0.0001), equal to the previous flow, so a new estimate:
    // Δp = 5 − 10 < 0 halves 0.0001 to 0.00005; the next balance steps by 0.00001 again.
    Bilanz(5.0, 10.0);
    Bilanz(5.0, 10.0);
    EXPECT_NEAR(Massenstrom(), 0.00005, 1e-15);
    EXPECT_EQ(m_ue.bErsterSchritt, 1);
    Bilanz(5.0, 10.0);
    EXPECT_NEAR(Massenstrom(), 0.00006, 1e-15);
}

TEST_F(UeberStroemTest, ASecantWithoutSlopeIsACalculationError)
{
    // ζ 0 and a residual that does not move with the flow: no slope to divide by.
    m_ue.cwdZetaUe.m_dW = 0.0;
    Bilanz(10.0, 5.0);
    EXPECT_THROW(Bilanz(10.0, 5.0), CCalcExeption);
    EXPECT_TRUE(std::isfinite(Massenstrom()));
}

TEST_F(UeberStroemTest, EstimateFromThePressureDifferenceOrHalved)
{
    // Δp = 10 − 5: √(2·5 / 1.121768 / 3)·0.0113097·1.121768 / 1 = 0.0218697 kg/s
    m_ue.cwdZetaUe.m_dW = 3.0;
    Bilanz(10.0, 5.0);
    m_ue.UpdateMassenstrom(1, 0);
    EXPECT_NEAR(m_ue.dMassenstrom, 0.0218697, 1e-7);
    m_ue.UpdateMassenstrom(2, 0);
    EXPECT_NEAR(m_ue.dMassenstrom, 0.0109349, 1e-7);

    Bilanz(4.0, 5.0);
    const double vorher = m_ue.dMassenstrom;
    m_ue.UpdateMassenstrom(1, 0);
    EXPECT_DOUBLE_EQ(m_ue.dMassenstrom, vorher / 2.0);

    m_ue.cwdZetaUe.m_dW = 0.0;
    Bilanz(10.0, 5.0);
    EXPECT_THROW(m_ue.UpdateMassenstrom(1, 0), CCalcExeption);
    EXPECT_THROW(m_ue.UpdateMassenstrom(1, 7), CCalcExeption);
}

TEST_F(UeberStroemTest, BestHistoryEntryBecomesTheEstimate)
{
    EXPECT_EQ(m_ue.SelectBesteIteration(true), -1);
    EXPECT_DOUBLE_EQ(m_ue.dMassenstrom, 0.0001);
    m_ue.aHistRes = {3.0, -0.5, 0.5, 2.0};
    m_ue.aHistM = {0.01, 0.02, 0.03, 0.04};
    EXPECT_EQ(m_ue.SelectBesteIteration(false), 1);
    EXPECT_DOUBLE_EQ(m_ue.dMassenstrom, 0.02);
    EXPECT_EQ(m_ue.aHistRes.size(), 4u);
    m_ue.SelectBesteIteration(true);
    EXPECT_TRUE(m_ue.aHistRes.empty());
    EXPECT_TRUE(m_ue.aHistM.empty());
}

TEST_F(UeberStroemTest, FileKeepsRecordsAndOlderFilesKeepTheSafetyCoefficient)
{
    m_ue.cwdSE.m_dW = 1.5;
    Bilanz(10.0, 5.0);
    brn::CArchive ar;
    m_ue.Serialize(ar);
    brn::CArchive laden(ar.Bytes(), "x.bn3", 119);
    CUeberStroem u;
    u.Serialize(laden);
    EXPECT_TRUE(laden.AtEnd());
    EXPECT_DOUBLE_EQ(u.cwdSE.m_dW, 1.5);
    EXPECT_EQ(u.nLetzterFall, 0);
    EXPECT_DOUBLE_EQ(u.aUeberDruck[0]->cwdMassenstrom.m_dW, 0.00011);
    EXPECT_DOUBLE_EQ(u.GetMassenstrom(), 0.00011);

    brn::CArchive se;
    m_ue.cwdSE.Serialize(se);
    std::vector<std::uint8_t> alt = ar.Bytes();
    alt.resize(alt.size() - se.Bytes().size());
    brn::CArchive laden99(alt, "x.bn3", 99);
    CUeberStroem u99;
    u99.Serialize(laden99);
    EXPECT_TRUE(laden99.AtEnd());
    EXPECT_DOUBLE_EQ(u99.cwdSE.m_dW, 1.0);
}

TEST_F(UeberStroemTest, CheckOfTheWidthsByShape)
{
    m_ue.cwdWeite2.m_dW = 0.0;
    EXPECT_EQ(m_ue.CheckWerte(nullptr, nullptr), 0);  // round: width 2 not checked
    EXPECT_EQ(m_ue.m_nStatus, CISCBase::STATUS_GUELTIG);
    m_ue.cwsForm.m_sW = QUERSCHNITT_RECHTECK;
    std::vector<int> ids;
    EXPECT_EQ(m_ue.CheckWerte(nullptr, &ids), 1);
    EXPECT_EQ(ids, std::vector<int>{1194});
    EXPECT_EQ(m_ue.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
}

TEST_F(UeberStroemTest, ResultTableTakesThePressureValueElseTheTemperatureValue)
{
    Bilanz(10.0, 5.0);
    m_ue.aUeberTemp[0]->cwdUnterdruck.m_dW = 3.0;
    m_ue.aUeberDruck[0]->cwdUnterdruck.m_dW = 0.0;
    CAusgabeZeilen zeilen;
    int zaehler = 4;
    m_ue.GetErgebnisTabelle(0, 10, zaehler, zeilen);
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[0]->Bezeichnung, "ÜBERSTRÖMÖFFNUNG");
    EXPECT_EQ(zeilen[1]->Wert1, "0.0001");  // 0.0001 kg/s, "%.4f"
    EXPECT_EQ(zeilen[1]->Wert2, "");
    EXPECT_EQ(zeilen[5]->Bezeichnung, "Unterdruck Überströmöffnung");
    EXPECT_EQ(zeilen[5]->Wert1, "3.0000");
    EXPECT_EQ(zeilen[0]->LineNummer, "04.0.0");
}

}  // namespace
