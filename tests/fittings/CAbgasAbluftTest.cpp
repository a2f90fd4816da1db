#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/fittings/CAbgasAbluft.h"
#include "elements/fittings/CAbluftVentil.h"
#include "fittings/FittingsTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/StringTable.h"

namespace {

class AbgasAbluftTest : public FittingsTest {
protected:
    void SetUp() override
    {
        FittingsTest::SetUp();
        CAbgasAbluft::ResetIniWerte();
        m_ab = std::make_unique<CAbgasAbluft>();
        m_ab->pAufbau = m_aufbau.get();
        m_ab->pAufRaum = m_raum.get();
        m_ab->SetDokument(&m_doc);
        m_ab->SetWertA(0.02);
        m_ab->dWinkel = 90.0;
    }
    void TearDown() override
    {
        m_ab.reset();
        CAbgasAbluft::ResetIniWerte();
        FittingsTest::TearDown();
    }
    // 0.1 kg/s of the test gas at 200 °C, passing from 0.02 m² into 0.02 m², 0.09 kg/s of combustion air.
    AbgasZustand Eintritt() const
    {
        AbgasZustand e = Gas(0.1, 200.0);
        e.dAn_1 = 0.02;
        e.dAbgasMassenstrom_VerbrennLuft = 0.09;
        return e;
    }

    std::unique_ptr<CAbgasAbluft> m_ab;
    CRechenLauf m_lauf;
};

struct OeffnungCase {
    int nForm;
    double d, w1, w2;
    double dFlaeche, dDh;
};
class AbgasAbluftOeffnung : public AbgasAbluftTest, public ::testing::WithParamInterface<OeffnungCase> {};
TEST_P(AbgasAbluftOeffnung, GeometryWritesTheHydraulicDiameter)
{
    const OeffnungCase c = GetParam();
    m_ab->cwsForm.m_sW = c.nForm;
    m_ab->cwdDurchmesser.m_dW = c.d;
    m_ab->cwdWeite1.m_dW = c.w1;
    m_ab->cwdWeite2.m_dW = c.w2;
    m_ab->cwdMNL.m_dW = 0.01;
    CNebWerte r;
    m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK);
    EXPECT_NEAR(m_ab->cwdFlaeche.m_dW, c.dFlaeche, 1e-7);
    EXPECT_NEAR(m_ab->cwdDurchmesser.m_dW, c.dDh, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(AbgasAbluft, AbgasAbluftOeffnung,
                         ::testing::Values(OeffnungCase{0, 0.1, 0.0, 0.0, 0.0078540, 0.1},      // π/4·0.1²
                                           OeffnungCase{2, 0.0, 0.1, 0.15, 0.015, 0.12},       // 4·0.015/0.5
                                           OeffnungCase{1, 0.0, 0.2, 0.0, 0.04, 0.2}));

TEST_F(AbgasAbluftTest, MixesTheExhaustAirAndAddsTheOpeningsLoss)
{
    // Rectangle 0.1 × 0.15 (A 0.015 m²), 0.01 kg/s of exhaust air at 20 °C:
    // ρ_L = 96000/288/293.15 = 1.137074 kg/m³, V = 0.01/ρ_L·3600 = 31.6602 m³/h, w_L = 0.586300 m/s.
    // Mixture: t_M = (1012.12·0.01·293.15 + 110·473.15)/(10.1212 + 110) − 273.15 = 184.8335 °C,
    // H2O 13.76368 %, CO2 7.279033 %, R = 288·(1 + 0.0032·7.279033) = 294.7084,
    // ρ_M = 96000/(294.7084·457.9835) = 0.711261, w_M = 0.11/0.02/ρ_M = 7.732746 m/s.
    // Passage zeta for 0.1 of 0.11 kg/s at 90°: 0.000248 + 0.62·0.826446 + 0.082645 = 0.5953 → 0.60.
    // With a resistance of 1.5 in the list and p_ze 3 Pa:
    // p_NL = 1.5·[1.6·ρ_M/2·w_M² + 1.5·ρ_L/2·w_L²] + 3 = 54.4758 Pa.
    m_ab->cwdTlein.m_dW = 20.0;
    m_ab->cwdMNL.m_dW = 0.01;
    m_ab->dPzeEintritt = 3.0;
    ZetaEintrag& z = m_ab->zetaListe.m_aZeta[0];
    z.nTyp = 20;
    z.cwsAnz.m_sW = 1;
    z.cwdZeta.m_dW = 1.5;
    CNebWerte r;
    m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK);
    EXPECT_NEAR(r.dPEinstell, 31.6602, 1e-4);
    EXPECT_NEAR(r.dTempMisch, 184.8335, 1e-4);
    EXPECT_NEAR(r.dH2OMisch, 13.76368, 1e-5);
    EXPECT_NEAR(r.dCO2Misch, 7.279033, 1e-6);
    EXPECT_NEAR(r.dRhoMisch, 0.711261, 1e-6);
    EXPECT_NEAR(r.dWMisch, 7.732746, 1e-6);
    EXPECT_DOUBLE_EQ(m_ab->cwdZetaNL.m_dW, 0.6);
    EXPECT_DOUBLE_EQ(m_ab->cwdSummeZeta.m_dW, 1.5);
    EXPECT_NEAR(r.dPNL, 54.4758, 1e-3);
}

TEST_F(AbgasAbluftTest, SupplyAirDraughtGrowsWithTheShareOfTheCombustionAir)
{
    // 4 Pa in the room: 4·(0.01/0.09 + 1)^1.5 = 4·1.1111^1.5 = 4.684856 Pa (not over the flue gas as the device)
    m_raum->FoerderdruckZuluft.m_dW = 4.0;
    m_ab->cwdMNL.m_dW = 0.01;
    CNebWerte r;
    m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK);
    EXPECT_NEAR(r.dPZuluft, 4.684856, 1e-6);
}

TEST_F(AbgasAbluftTest, ExponentComesFromTheDocument)
{
    m_ab->cwdMNL.m_dW = 0.01;
    m_ab->cwdExponent.m_dW = 2.0;
    CNebWerte r;
    m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK);
    EXPECT_DOUBLE_EQ(m_ab->cwdExponent.m_dW, 1.5);  // single occupancy
    m_doc.m_bExponentZeiger = true;
    m_doc.m_dExponent.m_dW = 1.3;  // the first room of multiple occupancy
    m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK);
    EXPECT_DOUBLE_EQ(m_ab->cwdExponent.m_dW, 1.3);
}

TEST_F(AbgasAbluftTest, NoCombustionAirFlowOrNoOpeningIsACalculationError)
{
    m_ab->cwdMNL.m_dW = 0.01;
    AbgasZustand e = Eintritt();
    e.dAbgasMassenstrom_VerbrennLuft = 0.0;
    CNebWerte r;
    EXPECT_THROW(m_ab->CalcMischung(r, e, CNebenLuft::BEDINGUNG_DRUCK), CCalcExeption);
    m_ab->cwdWeite2.m_dW = 0.0;  // a rectangle without width: no area
    m_ab->cwdFlaeche.m_dW = 0.0;
    EXPECT_THROW(m_ab->CalcMischung(r, Eintritt(), CNebenLuft::BEDINGUNG_DRUCK), CCalcExeption);
}

TEST_F(AbgasAbluftTest, PassOfTheSecondaryAirCaseUsesTheOpeningsMixing)
{
    AbgasZustand e = Eintritt();
    const AbgasZustand* s = m_ab->Berechnung(m_lauf, &e, 9, -1, nullptr, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->csName, "CNebenLuft");
    const CNebWerte& r = *m_ab->aWerteDruck[0];
    EXPECT_EQ(r.csFallText, " (VL/Einstellwert, NL aktiv)");
    // 1 % of 0.1 kg/s at 15 °C: V = 0.001 / (96000/288/288.15) · 3600 = 0.001·288·288.15/96000·3600 = 3.11202 m³/h
    EXPECT_NEAR(r.dPEinstell, 3.11202, 1e-5);
    std::string text;
    m_ab->GetVolumenstromText(text);
    EXPECT_EQ(text, "3,1");
}

TEST_F(AbgasAbluftTest, OpeningAndValveMixTheirExhaustAirInChain)
{
    // The opening at 0.01 kg/s and 20 °C (as above): 184.8335 °C, H2O 13.76368 %, CO2 7.279033 %,
    // R 294.7084; the state handed on carries c_p of the admitted air (1012.12) and the entry's
    // 0.1 kg/s (the admitted flow travels in dmNL).
    // A valve then adds 40 m³/h at 15 °C: ρ_L = 96000/(288·288.15) = 1.156805, ṁ_L = 0.01285339 kg/s;
    // t = (1011.8175·ṁ_L·288.15 + 0.1·1012.12·457.9835) / (1011.8175·ṁ_L + 101.212) − 273.15 = 165.4955 °C;
    // H2O = (0.1·294.7084·13.76368 + ṁ_L·288·1.1) / (29.47084 + ṁ_L·288) = 12.35052 %;
    // CO2 = 7.279033·G / (ṁ_L·288·(100 − 12.35052) + G), G = 29.47084·86.23632: 6.454952 %;
    // R = (29.47084 + ṁ_L·288) / (0.1 + ṁ_L) = 293.9443; ṁ = 0.1128534 kg/s.
    AbgasZustand e = Eintritt();
    m_ab->cwdTlein.m_dW = 20.0;
    m_ab->Berechnung(m_lauf, &e, 9, -1, nullptr, 0);
    m_ab->cwdMNL.m_dW = 0.01;  // the driver's next pass of the case
    AbgasZustand w = *m_ab->Berechnung(m_lauf, &e, 9, 0, nullptr, 0);
    EXPECT_DOUBLE_EQ(w.dmNL, 0.01);
    EXPECT_NEAR(w.OB.dTe, 184.8335, 1e-4);

    CAbluftVentil ventil;
    ventil.pAufbau = m_aufbau.get();
    ventil.cwdVolumen.m_dW = 40.0;
    ventil.cwdTemp.m_dW = 15.0;
    ventil.cwdZeta1.m_dW = 30.0;
    ventil.dDurchm1 = 0.1;
    ventil.Berechnung_T(w, 0.02, 9, -1);
    EXPECT_NEAR(ventil.aVentil1Druck[0]->dMNL, 0.01285339, 1e-8);
    EXPECT_NEAR(w.OB.dTe, 165.4955, 1e-4);
    EXPECT_NEAR(w.OB.dH2O, 12.35052, 1e-5);
    EXPECT_NEAR(w.OB.dCO2, 6.454952, 1e-6);
    EXPECT_NEAR(w.OB.dR, 293.9443, 1e-4);
    EXPECT_NEAR(w.dM, 0.1128534, 1e-7);
    // The valve mixes only the block of the pass's condition (pressure): the temperature block stays the opening's.
    EXPECT_DOUBLE_EQ(w.MB.dTe, m_ab->aWerteTemp[0]->dTempMisch);
}

TEST_F(AbgasAbluftTest, ChangedUnitOfOneLengthChangesTheOthers)
{
    m_ab->cwdWeite2.m_nEinheit = EH_CM;
    m_ab->EinheitGeaendert(&m_ab->cwdWeite2);
    EXPECT_EQ(m_ab->cwdWeite1.m_nEinheit, EH_CM);
    EXPECT_EQ(m_ab->cwdDurchmesser.m_nEinheit, EH_CM);
    EXPECT_EQ(brn::AppIni().GetString("ABGASABL", "0x0636", ""), "1282 # 0x0502");
}

struct PruefCase {
    int nForm;
    double w1;
    int nFehler;
};
class AbgasAbluftPruefung : public AbgasAbluftTest, public ::testing::WithParamInterface<PruefCase> {};
TEST_P(AbgasAbluftPruefung, WidthsOutsideTheLimitsAreFaulty)
{
    const PruefCase c = GetParam();
    m_ab->cwsForm.m_sW = c.nForm;
    m_ab->cwdDurchmesser.m_dW = 0.1;
    m_ab->cwdWeite1.m_dW = c.w1;
    EXPECT_EQ(m_ab->CheckWerte(nullptr, nullptr), c.nFehler);
}
INSTANTIATE_TEST_SUITE_P(AbgasAbluft, AbgasAbluftPruefung,
                         ::testing::Values(PruefCase{QUERSCHNITT_RECHTECK, 3.0, 1}, PruefCase{QUERSCHNITT_OVAL, 3.0, 1},
                                           PruefCase{QUERSCHNITT_RECHTECK, 0.1, 0},
                                           PruefCase{QUERSCHNITT_RUND, 3.0, 0}));

TEST_F(AbgasAbluftTest, ListingRowsByShape)
{
    brn::ProgramState().m_decimal = ".";
    std::vector<std::string> z;
    const auto liste = [&] {
        z.clear();
        int k = 0;
        std::string b, w, e;
        while (m_ab->GetListZeile(&k, b, w, e, 0, 0)) z.push_back(b + "|" + w + "|" + e);
    };
    liste();
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0], "lw1|0.1|m");
    EXPECT_EQ(z[1], "lw2|0.15|m");
    EXPECT_EQ(z[2], "Zeta|0.00|");
    EXPECT_EQ(z[3], "||");  // no record yet

    m_ab->cwsForm.m_sW = QUERSCHNITT_RUND;
    m_ab->cwdDurchmesser.m_dW = 0.2;
    AbgasZustand e = Eintritt();
    m_ab->Berechnung(m_lauf, &e, 9, -1, nullptr, 0);
    liste();
    EXPECT_EQ(z[0], "Dh|0.2|m");
    EXPECT_EQ(z[1], "||");
    EXPECT_EQ(z[3], "m|1.00|g/s");
    EXPECT_EQ(z[6].substr(0, 2), "V|");
}

TEST_F(AbgasAbluftTest, TakingThePagesSetsTheStatusesOfOpeningAndResistances)
{
    CAbgasAbluft kopie(*m_ab);
    kopie.cwdWeite1.m_dW = 0.3;
    CMaskenItem item;
    m_ab->InsertMaskenItems(item);
    ASSERT_EQ(item.kinder.size(), 1u);
    EXPECT_EQ(item.kinder[0].csText, "Einzelwiderstände Abluftöffnung");
    m_ab->TakeKopie(kopie, &item);
    EXPECT_EQ(m_doc.m_nGeaendert, 1);
    EXPECT_DOUBLE_EQ(m_ab->cwdWeite1.m_dW, 0.3);
    EXPECT_EQ(m_ab->GetStatus(), CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(item.nBild, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(item.kinder[0].nBild, m_ab->zetaListe.m_nStatus);
}

TEST_F(AbgasAbluftTest, FileKeepsTheOpeningAfterTheDevicePart)
{
    AbgasZustand e = Eintritt();
    m_ab->Berechnung(m_lauf, &e, 9, -1, nullptr, 0);
    m_ab->cwsForm.m_sW = QUERSCHNITT_OVAL;
    m_ab->cwdWeite2.m_dW = 0.25;
    m_ab->m_nStatus = 1;
    brn::CArchive ar;
    m_ab->Serialize(ar);
    brn::CArchive laden(ar.Bytes(), "x.bn1", 119);
    CAbgasAbluft ab;
    ab.Serialize(laden);
    EXPECT_TRUE(laden.AtEnd());
    EXPECT_EQ(ab.cwsForm.m_sW, QUERSCHNITT_OVAL);
    EXPECT_DOUBLE_EQ(ab.cwdWeite2.m_dW, 0.25);
    EXPECT_EQ(ab.GetStatus(), 1);
    EXPECT_EQ(ab.aWerteDruck.size(), 1u);
    EXPECT_TRUE(ab == *m_ab);

    std::vector<std::uint8_t> alt = ar.Bytes();
    alt.resize(alt.size() - 4);  // version 58: without the status at the end
    brn::CArchive laden58(alt, "x.bn1", 58);
    CAbgasAbluft ab58;
    ab58.Serialize(laden58);
    EXPECT_TRUE(laden58.AtEnd());
}

}  // namespace

TEST_F(AbgasAbluftTest, CalculationRowsAddVolumeFlowAndResistanceSum)
{
    CAusgabeZeilen zeilen;
    int zaehler = 0;
    m_ab->GetRechenTabelle(zeilen, zaehler);
    ASSERT_EQ(zeilen.size(), 1u);  // no records: the title says the opening is not active
    EXPECT_EQ(zeilen[0]->Bezeichnung, brn::LoadString(10612) + brn::LoadString(10054));

    for (auto* liste : {&m_ab->aWerteDruck, &m_ab->aWerteTemp}) {
        auto w = std::make_unique<CNebWerte>();
        w->dMNL = 0.01;
        w->dPEinstell = 31.66;
        w->dPNL = 54.48;
        liste->push_back(std::move(w));
    }
    m_ab->cwdSummeZeta.m_dW = 1.5;
    zeilen.clear();
    m_ab->GetRechenTabelle(zeilen, zaehler);
    // title, mixture heading, mass flow, volume flow, H2O, CO2, R, heading, blank, three
    // temperature rows, heading, blank, supply air, zeta 13, zeta sum, exhaust-air draught
    ASSERT_EQ(zeilen.size(), 18u);
    EXPECT_EQ(zeilen[2]->Bezeichnung, brn::LoadString(10613));
    EXPECT_EQ(zeilen[3]->Bezeichnung, brn::LoadString(10620));
    EXPECT_EQ(zeilen[3]->Einheit, "m³/h");
    EXPECT_EQ(zeilen[7]->Bezeichnung, brn::LoadString(10614));
    EXPECT_EQ(zeilen[12]->Bezeichnung, brn::LoadString(10615));
    EXPECT_EQ(zeilen[16]->Bezeichnung, brn::LoadString(10052));
    EXPECT_EQ(zeilen[16]->Wert1, m_ab->cwdSummeZeta.GetKurzText());
    EXPECT_EQ(zeilen.back()->Bezeichnung, brn::LoadString(10617));
}
