#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/fittings/CHosenSt.h"
#include "fittings/FittingsTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "platform/Archive.h"

namespace {

class HosenStTest : public FittingsTest {
protected:
    void SetUp() override
    {
        FittingsTest::SetUp();
        m_h.pAufbau = m_aufbau.get();
        m_in = Gas(0.1, 200.0);
        m_in.MB.dTe = 210.0;
        m_in.dAn_1 = 0.04;
        m_in.dPze = 5.0;
    }

    std::vector<std::string> Liste(int nFall)
    {
        std::vector<std::string> zeilen;
        int kontext = 0;
        std::string b, w, e;
        while (m_h.GetListZeile(&kontext, b, w, e, nFall, 0)) zeilen.push_back(b + "|" + w + "|" + e);
        return zeilen;
    }

    CHosenSt m_h;
    CRechenLauf m_lauf;
    AbgasZustand m_in;
};

TEST_F(HosenStTest, AtHalfTheAreaOrLessThereIsNoTransitionLoss)
{
    for (double a : {0.02, 0.015}) {
        m_h.SetWertA(a);
        const AbgasZustand* s = m_h.Berechnung(m_lauf, &m_in, 1, -1, nullptr, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_DOUBLE_EQ(s->dPze, 5.0);
        EXPECT_DOUBLE_EQ(m_h.aErgebnisse[0]->dPr, 0.0);
        EXPECT_DOUBLE_EQ(s->dM, 0.05);  // half of 0.1 kg/s
        EXPECT_DOUBLE_EQ(s->dAn_1, a);
    }
    EXPECT_DOUBLE_EQ(m_h.GetWertA(), -1.0);
}

TEST_F(HosenStTest, ALargerOutletAddsTheSharpTransitionLoss)
{
    // A_vor 0.04, A 0.03: ρ = 96000 / (295·473.15) = 0.687781; w = 0.1 / 0.04 / ρ = 3.634876 m/s;
    // ratio 0.02/0.03 = 0.667 gives ζ = 0.2 − 0.1·0.0667/0.2 = 0.1667 → 0.17;
    // P_r = 1.5·0.17·ρ/2·w² = 1.158617 Pa; D = √(0.03·4/π) = 0.19544 → 0.195 m.
    m_h.SetWertA(0.03);
    AbgasZustand in = m_in;
    in.dFoerderDruck_notwendig_Zuluft = 2.0;
    in.dFoerderDruck_notwendig = 4.0;
    const AbgasZustand* s = m_h.Berechnung(m_lauf, &in, 1, -1, nullptr, 0);
    const CHosenErgebnis& r = *m_h.aErgebnisse[0];
    EXPECT_NEAR(r.dDichte, 0.687781, 1e-6);
    EXPECT_NEAR(r.dGeschw, 3.634876, 1e-6);
    EXPECT_DOUBLE_EQ(m_h.cwdZetaUebergang.m_dW, 0.17);
    EXPECT_NEAR(r.dPr, 1.158617, 1e-6);
    EXPECT_NEAR(s->dPze, 6.158617, 1e-6);     // 5 + P_r
    EXPECT_NEAR(r.dPw, 4.158617, 1e-6);       // the record without the supply-air draught of 2 Pa
    EXPECT_DOUBLE_EQ(s->dDurchmesser, 0.195);
    EXPECT_DOUBLE_EQ(s->dFoerderDruck_notwendig, 0.0);
    EXPECT_DOUBLE_EQ(r.dTw, 200.0);
    EXPECT_DOUBLE_EQ(r.dTwb, 210.0);
    EXPECT_DOUBLE_EQ(m_h.cwdFlaecheVor.m_dW, 0.04);
}

TEST_F(HosenStTest, ZeroAreaBeforeIsACalculationError)
{
    m_h.SetWertA(0.03);
    m_in.dAn_1 = 0.0;
    EXPECT_THROW(m_h.Berechnung(m_lauf, &m_in, 1, -1, nullptr, 0), CCalcExeption);
}

TEST_F(HosenStTest, ListingShowsTheFictitiousHeatGenerator)
{
    brn::ProgramState().m_decimal = ",";
    m_h.SetWertA(0.02);
    m_in.dPze = 12.5;
    m_h.Berechnung(m_lauf, &m_in, 1, -1, nullptr, 0);
    const std::vector<std::string> z = Liste(0);
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0], "||");
    EXPECT_EQ(z[1], "m|50,00|g/s");
    EXPECT_EQ(z[2], "Tw|200,00|°C");
    EXPECT_EQ(z[3], "Twb|210,00|°C");
    EXPECT_EQ(z[4], "Pw|12,50|Pa");
    EXPECT_EQ(z[5], "Dhw|0,16|m");  // √(0.02·4/π) = 0.1596 → 0.160
    EXPECT_EQ(z[6], "Pr|0,00|Pa");

    m_aufbau->Ueberdruck.m_sW = 1;
    EXPECT_EQ(Liste(0)[4], "Pwo|-12,50|Pa");
    EXPECT_TRUE(Liste(1).empty());
    int kontext = 0;
    std::string b, w, e;
    EXPECT_FALSE(m_h.GetListZeile(&kontext, b, w, e, 0, 1));
}

TEST_F(HosenStTest, CasesAndFileKeepTheRecords)
{
    m_h.SetWertA(0.03);
    m_h.Berechnung(m_lauf, &m_in, 1, -1, nullptr, 0);
    AbgasZustand teil = m_in;
    teil.dM = 0.04;
    m_h.Berechnung(m_lauf, &teil, 2, 1, nullptr, 0);
    ASSERT_EQ(m_h.aErgebnisse.size(), 2u);
    EXPECT_DOUBLE_EQ(m_h.aErgebnisse[1]->dMassenstrom, 0.02);

    brn::CArchive ar;
    m_h.Serialize(ar);
    brn::CArchive laden(ar.Bytes(), "x.bn1", 119);
    CHosenSt h;
    h.Serialize(laden);
    EXPECT_TRUE(laden.AtEnd());
    EXPECT_EQ(h.nLetzterFall, 1);
    ASSERT_EQ(h.aErgebnisse.size(), 2u);
    EXPECT_DOUBLE_EQ(h.aErgebnisse[0]->dPr, m_h.aErgebnisse[0]->dPr);
    EXPECT_DOUBLE_EQ(h.cwdDurchmesser.m_dW, 0.195);

    CHosenSt kopie(m_h);
    EXPECT_EQ(kopie.pAufbau, m_aufbau.get());
    EXPECT_EQ(kopie.aErgebnisse.size(), 2u);

    m_h.DeleteFall(0);
    ASSERT_EQ(m_h.aErgebnisse.size(), 1u);
    EXPECT_DOUBLE_EQ(m_h.aErgebnisse[0]->dMassenstrom, 0.02);
    m_h.DeleteLetzterFall();
    EXPECT_EQ(m_h.nLetzterFall, -1);
    EXPECT_TRUE(m_h.aErgebnisse.empty());
}

}  // namespace
