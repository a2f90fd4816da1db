// The calculation pass of a flue section: case records, early ends, outer coefficient, the
// mean-temperature iteration against the equations by hand, and the pressure balance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CAbzweige.h"
#include "elements/fittings/CUeberStroem.h"
#include "kernel/CRechenLauf.h"
#include "kernel/FakeModul.h"
#include "SectionTestUmgebung.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Answers numbers and integers that a test sets.
class RechenDokument : public CDocWertQuelle {
public:
    CDocWert GetWert(int nId, int, const CDocWertArg&) override
    {
        if (m_frage) m_frage(nId);
        auto it = m_werte.find(nId);
        return it == m_werte.end() ? CDocWert() : it->second;
    }
    std::map<int, CDocWert> m_werte;
    std::function<void(int)> m_frage;  // sees every question
};

// A connecting piece as far as the class check sees it.
class TestVerb : public TestRohr {
public:
    ModulKlasse GetKlasse() const override { return ModulKlasse::Verb; }
};

class RohrBerechnungTest : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        BrennstoffZeile& gas = t.rows[0];  // a natural gas
        gas.FW = 57.0;
        gas.FR_OK = 0.0032;
        gas.FR_MK = 0.0005;
        gas.FC0 = 5.3;
        gas.FC1 = 0.0031;
        gas.FC2 = -1.2e-6;
        gas.FC3 = 0.0030;
        gas.GRUPPE = 1;
        t.count = 1;

        m_aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 0.0;
        m_aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
        m_aufbau.Grunddaten.CalcLuftdruck();
        m_aufbau.Feucht.m_sW = 0;
        m_dok.m_werte[DwLetzterSchornAbschnitt] = CDocWert(9);
        m_dok.m_werte[DwAufbau] = CDocWert(&m_aufbau);

        // Round D_h 0.15 m, L = H = 8 m, r = 1 mm, 1/Λ = 0.3, wall 0.05 m (D_ha 0.25), Σζ 1.5.
        TestRohr& r = m_rohr;
        r.m_pAufbau = &m_aufbau;
        r.SetDokument(&m_dok);
        r.m_nBelegung = 1;
        r.m_cwdDh.m_dW = 0.15;
        r.m_cwdA.m_dW = pi * 0.15 * 0.15 / 4.0;
        r.m_cwdU.m_dW = pi * 0.15;
        r.m_cwdL.m_dW = 8.0;
        r.m_cwdH.m_dW = 8.0;
        r.m_cwdRauhigkeit.m_dW = 0.001;
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWdw.m_dW = 0.3;
        r.m_cwdWangendicke.m_dW = 0.05;
        r.m_cwdDha.m_dW = 0.25;
        r.m_cwdAlphaA.m_dW = 8.0;
        r.m_cwdSummeZeta.m_dW = 1.5;
    }
    void TearDown() override
    {
        Brennstoffe().Clear();
        SectionTest::TearDown();
    }

    // Gas flue gas of 9 % CO2 entering at te.
    AbgasZustand Zustand(double te, double m) const
    {
        AbgasZustand z;
        for (ZustandBlock* b : {&z.MB, &z.OB}) {
            b->dCO2 = 9.0;
            b->dH2O = 100.0 / (57.0 / 9.0 + 1.0) + 1.1;
            b->dR = 296.2944;
            b->dTe = te;
            b->dCp_f0 = 5.3;
            b->dCp_f1 = 0.0031;
            b->dCp_f2 = -1.2e-6;
            b->dCp_f3 = 0.0030;
        }
        z.dM = m;
        z.dAn_1 = m_rohr.m_cwdA.m_dW;
        z.bWrz_An = 1;
        z.dAussenLuftTemp = 15.0;
        z.dDichteAussenluft = 97000.0 / 288.0 / 288.15;
        return z;
    }
    CRechnen Satz() { return CRechnen(&m_aufbau.Grunddaten); }

    // Both conditions of the dry section of the hand calculation below in the records of case 0.
    void DruckbereitRechnen(AbgasZustand& z)
    {
        m_rohr.m_nFall = 0;
        CRohr::AddRechnen(m_rohr.m_aRechnenTemp);
        CRohr::AddRechnen(m_rohr.m_aRechnenDruck);
        for (auto* a : {&m_rohr.m_aRechnenTemp, &m_rohr.m_aRechnenDruck}) a->back()->m_pGrunddaten = &m_aufbau.Grunddaten;
        ASSERT_TRUE(m_rohr.fnRechnen(*m_rohr.m_aRechnenTemp[0], 15.0, 1.0, z, true));
        ASSERT_TRUE(m_rohr.fnRechnen(*m_rohr.m_aRechnenDruck[0], 15.0, 0.5, z, false));
        m_rohr.m_aRechnenDruck[0]->m_dMassenstrom = 0.02;
    }

    CAufBauE m_aufbau;
    RechenDokument m_dok;
    TestRohr m_rohr;
    CRechenLauf m_lauf;
};

}  // namespace

TEST_F(RohrBerechnungTest, CaseRecordsFollowTheProtocol)
{
    AbgasZustand z = Zustand(150.0, 0.0);  // no flow: records only
    m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
    EXPECT_EQ(m_rohr.m_nFall, 0);
    EXPECT_EQ(m_rohr.m_aRechnenTemp.size(), 1u);
    EXPECT_EQ(m_rohr.m_aRechnenDruck.size(), 1u);
    const CRechnen* erster = m_rohr.m_aRechnenTemp[0].get();
    m_rohr.Berechnung(m_lauf, &z, 1, 0, nullptr, 0);
    EXPECT_EQ(m_rohr.m_aRechnenTemp.size(), 1u);
    EXPECT_EQ(m_rohr.m_aRechnenTemp[0].get(), erster);  // reused
    m_rohr.Berechnung(m_lauf, &z, 1, 3, nullptr, 0);
    EXPECT_EQ(m_rohr.m_nFall, 3);
    EXPECT_EQ(m_rohr.m_aRechnenTemp.size(), 4u);
    EXPECT_EQ(m_rohr.m_aRechnenDruck.size(), 4u);
    for (const auto& r : m_rohr.m_aRechnenDruck) EXPECT_EQ(r->m_pGrunddaten, &m_aufbau.Grunddaten);
    m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
    EXPECT_EQ(m_rohr.m_aRechnenTemp.size(), 1u);
}

TEST_F(RohrBerechnungTest, EarlyEndsLeaveTheEmptyState)
{
    AbgasZustand z = Zustand(150.0, 0.0);
    m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
    const double tm = m_rohr.m_aRechnenTemp[0]->m_cwdTm.m_dW;
    const AbgasZustand* a = m_rohr.Berechnung(m_lauf, &z, 1, 0, nullptr, 0);
    EXPECT_EQ(a->csName, "CRohr");
    EXPECT_EQ(a->dM, 0.0);
    EXPECT_EQ(m_rohr.m_aRechnenTemp[0]->m_cwdTm.m_dW, tm);

    // Closed damper of 1000 with the heat generator off shuts the section; 999.9 does not.
    z = Zustand(150.0, 0.02);
    z.bWrz_An = 0;
    m_rohr.m_Zeta.m_cwsKlappe.m_sW = 2;
    m_rohr.m_Zeta.m_cwdKlappeZu.m_dW = 1000.0;
    a = m_rohr.Berechnung(m_lauf, &z, 1, 0, nullptr, 0);
    EXPECT_EQ(a->dM, 0.0);
    EXPECT_EQ(a->MB.dTe, 0.0);

    // Not-in-operation flag: fresh empty records.
    z = Zustand(150.0, 0.02);
    z.bWrz_NV = 1;
    m_rohr.m_aRechnenTemp[0]->m_cwdTm.m_dW = 77.0;
    a = m_rohr.Berechnung(m_lauf, &z, 1, 0, nullptr, 0);
    EXPECT_EQ(a->bWrz_NV, 1);
    EXPECT_EQ(m_rohr.m_aRechnenTemp[0]->m_cwdTm.m_dW, 0.0);
}

TEST_F(RohrBerechnungTest, OuterCoefficientByKindAndShareOutdoors)
{
    struct Fall {
        int art;
        double anteilFrei, laengeFrei, erwartet;
    } faelle[] = {
        {CRohr::ART_OHNE_SCHACHT, 40.0, 0.0, 14.0},  // 8 + 0.15 · 40
        {CRohr::ART_SCHACHT, 0.0, 0.31, 23.0},       // 0.31 > 3 · 0.1
        {CRohr::ART_SCHACHT, 0.0, 0.30, 8.0},
        {CRohr::ART_SCHACHT_BELUEFTET, 100.0, 0.0, 8.0},
    };
    for (const Fall& f : faelle) {
        m_rohr.m_nArt = f.art;
        m_rohr.m_cwdDh.m_dW = 0.1;
        m_rohr.m_cwdA.m_dW = pi * 0.01 / 4.0;
        m_rohr.m_cwdU.m_dW = pi * 0.1;
        m_rohr.m_cwdAnteilFrei.m_dW = f.anteilFrei;
        m_rohr.m_cwdLaengeFrei.m_dW = f.laengeFrei;
        AbgasZustand z = Zustand(150.0, 0.02);
        m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
        EXPECT_DOUBLE_EQ(m_rohr.m_cwdAlphaA.m_dW, f.erwartet) << f.art << " " << f.laengeFrei;
    }
}

// Dry single section, temperature condition (S_H 1, T_u 15 °C, α_a 8), m = 0.02 kg/s, T_e 150 °C.
// By hand (EN 13384-1 equations iterated to the fixed point): R = (1 + 0.0032 · 9) · 288 = 296.2944;
// T_m = 129.9112 °C, T_o = 111.9215 °C, k = 1.83793, α_i = 5.91401.
// Pressure condition (S_H 0.5, T_u 15): T_m = 120.9562, T_o = 96.4106, ρ_m = 0.830682, w_m = 1.362456,
// ψ = 0.0405723; P_H = (1.168855 − 0.830682) · 9.81 · 8 = 26.5398 Pa; P_R = (ψ · 8/0.15 + 1.5) ρ w²/2
// = 2.8248 Pa; P_G = ρ_o w_o²/2 − ρ_e w_e²/2 = −0.1048 Pa; P_E = 1.5 · 2.8248 − 0.1048 = 4.1324 Pa;
// P_z = P_H − P_E = 22.4074 Pa.
TEST_F(RohrBerechnungTest, DrySectionMatchesTheHandCalculation)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    CRechnen t = Satz();
    ASSERT_TRUE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
    EXPECT_EQ(t.m_nZustand, 1);
    EXPECT_NEAR(t.m_cwdR.m_dW, 296.2944, 1e-9);
    EXPECT_NEAR(t.m_cwdTm.m_dW, 129.9112, 0.1);
    EXPECT_NEAR(t.m_cwdTo.m_dW, 111.9215, 0.1);
    EXPECT_NEAR(t.m_cwdK.m_dW, 1.83793, 0.001);

    // Pressure condition and the balance of a chimney section.
    m_rohr.m_nFall = 0;
    CRohr::AddRechnen(m_rohr.m_aRechnenTemp);
    CRohr::AddRechnen(m_rohr.m_aRechnenDruck);
    CRechnen& d = *m_rohr.m_aRechnenDruck[0];
    d.m_pGrunddaten = &m_aufbau.Grunddaten;
    *m_rohr.m_aRechnenTemp[0] = t;
    ASSERT_TRUE(m_rohr.fnRechnen(d, 15.0, 0.5, z, false));
    EXPECT_NEAR(d.m_cwdTm.m_dW, 120.9562, 0.1);
    EXPECT_NEAR(d.m_cwdTo.m_dW, 96.4106, 0.1);
    d.m_dMassenstrom = 0.02;
    const AbgasZustand* a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(d.m_cwdPH.m_dW, 26.5398, 0.1);
    EXPECT_NEAR(d.m_cwdPR.m_dW, 2.8248, 0.1);
    EXPECT_NEAR(d.m_cwdPG.m_dW, -0.1048, 0.1);
    EXPECT_NEAR(d.m_cwdPE.m_dW, 4.1324, 0.1);
    EXPECT_NEAR(a->dPz, 22.4074, 0.1);                       // chimney section: P_H − P_E
    EXPECT_NEAR(a->dFoerderDruck_notwendig, -22.4074, 0.1);  // P_E − P_H
    EXPECT_EQ(a->dPze, 0.0);

    // The same section as connecting piece counts towards the required pressure.
    m_rohr.m_bVerb = 1;
    a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    EXPECT_NEAR(a->dPze, -22.4074, 0.1);
    EXPECT_EQ(a->dPz, 0.0);
}

// Wet operation, T_e 60 °C, m = 0.01 kg/s: σ(H2O) = 100 / (57/9 + 1) + 1.1 = 14.7364 %,
// p_D = 14294.4 Pa, t_p = 4077.9 / (23.6448 − ln p_D) − 236.67 = 53.011 °C. The first pass (dry,
// T_test = T_e) gives T_iob = 29.26 °C below the dew point, so the gas turns wet:
// R = (1 + 0.0005 · 9) · 288 = 289.296. α_i, k and K do not depend on R (Re = m D_h / (A η)), so by
// hand T_m = 50.1718 °C, T_o = 41.8909 °C, T_iob = 29.2596 °C; ρ_m = 97000 / 289.296 / 323.3218 = 1.03704.
TEST_F(RohrBerechnungTest, CondensingSectionTurnsWetAndMatchesTheHandCalculation)
{
    m_aufbau.Feucht.m_sW = 1;
    AbgasZustand z = Zustand(60.0, 0.01);
    CRechnen t = Satz();
    ASSERT_TRUE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
    EXPECT_NEAR(t.m_cwdTp.m_dW, 53.011, 0.01);
    EXPECT_EQ(t.m_nZustand, 2);
    EXPECT_NEAR(t.m_cwdR.m_dW, 289.296, 1e-9);
    EXPECT_NEAR(t.m_cwdTm.m_dW, 50.1718, 0.1);
    EXPECT_NEAR(t.m_cwdTo.m_dW, 41.8909, 0.1);
    EXPECT_NEAR(t.m_cwdTiob.m_dW, 29.2596, 0.1);
    EXPECT_NEAR(t.m_cwdRho.m_dW, 1.03704, 0.001);
}

TEST_F(RohrBerechnungTest, WithoutCoolingOnePassEnds)
{
    m_rohr.m_cwdWdw.m_dW = 1e9;  // a wall that lets no heat through
    AbgasZustand z = Zustand(15.0, 0.02);
    CRechnen t = Satz();
    ASSERT_TRUE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
    EXPECT_NEAR(t.m_cwdTm.m_dW, 15.0, 1e-9);
}

TEST_F(RohrBerechnungTest, RingGapRefusesWhenTheConditionFailedBefore)
{
    m_rohr.m_bRingspaltOk = 1;
    AbgasZustand z = Zustand(150.0, 0.02);
    z.bLAS_ok_T = 0;
    CRechnen t = Satz();
    EXPECT_FALSE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
}

TEST_F(RohrBerechnungTest, FullPassHandsOnTheOutletValues)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    const AbgasZustand* a = m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->csName, "CRohr");
    const CRechnen& t = *m_rohr.m_aRechnenTemp[0];
    const CRechnen& d = *m_rohr.m_aRechnenDruck[0];
    EXPECT_EQ(a->MB.dTe, t.m_cwdTo.m_dW);
    EXPECT_EQ(a->OB.dTe, d.m_cwdTo.m_dW);
    EXPECT_LT(a->OB.dTe, 150.0);
    EXPECT_EQ(a->dAn_1, m_rohr.m_cwdA.m_dW);
    EXPECT_EQ(t.m_dMassenstrom, 0.02);
    EXPECT_EQ(CRohr::Srad(const_cast<CRechnen&>(t)).m_dW, 2.0);  // dry chimney section
    EXPECT_TRUE(std::isfinite(a->dPz));
    EXPECT_NE(a->dPz, 0.0);
}

// The head-insulation setting is asked once per pass of the mean-temperature iteration, so counting
// the questions counts the passes.
TEST_F(RohrBerechnungTest, MeanTemperatureIterationStopsAfter26Passes)
{
    int durchlaeufe = 0;
    m_dok.m_frage = [&](int nId) {
        if (nId == DwKopfDaemmung) ++durchlaeufe;
    };
    AbgasZustand z = Zustand(150.0, 0.02);
    CRechnen t = Satz();
    ASSERT_TRUE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
    EXPECT_GE(durchlaeufe, 2);  // with cooling at least two passes
    EXPECT_LT(durchlaeufe, 26);

    // A wall resistance that flips between 0.3 and 0.6 after every pass never lets T_m settle.
    durchlaeufe = 0;
    m_dok.m_frage = [&](int nId) {
        if (nId != DwKopfDaemmung) return;
        ++durchlaeufe;
        m_rohr.m_cwdWdw.m_dW = m_rohr.m_cwdWdw.m_dW == 0.3 ? 0.6 : 0.3;
    };
    CRechnen t2 = Satz();
    ASSERT_TRUE(m_rohr.fnRechnen(t2, 15.0, 1.0, z, true));  // reaching the limit is no failure
    EXPECT_EQ(durchlaeufe, 26);
    EXPECT_TRUE(std::isfinite(t2.m_cwdTm.m_dW));
}

// m = 0.2 kg/s at 45 °C into D_h 0.2 m with 1/Λ = 0.5 at T_u = −20 °C: the first condensation step
// does not settle, so the step throws its code after it has overwritten T_m, T_o, K and k. A record
// whose T_iob is below 0 from before enters the step in pass 0; later passes stay above 0.
TEST_F(RohrBerechnungTest, FailedCondensationStepRestoresTheValuesFromBeforeIt)
{
    m_aufbau.Feucht.m_sW = 1;
    m_rohr.m_cwdDh.m_dW = 0.2;
    m_rohr.m_cwdA.m_dW = pi * 0.04 / 4.0;
    m_rohr.m_cwdU.m_dW = pi * 0.2;
    m_rohr.m_cwdDha.m_dW = 0.22;
    m_rohr.m_cwdWdw.m_dW = 0.5;
    m_rohr.m_cwdL.m_dW = 1.0;

    struct Bild {
        double w[8];
    };
    // The record as the head-insulation question sees it in pass 0, right after the condensation step.
    auto rechne = [&](int kondensation, Bild& bild, CRechnen& t) {
        m_dok.m_werte[DwKondensation] = CDocWert(kondensation);
        bool erster = true;
        m_dok.m_frage = [&](int nId) {
            if (nId != DwKopfDaemmung || !erster) return;
            erster = false;
            bild = {{t.m_cwdTm.m_dW, t.m_cwdTo.m_dW, t.m_cwdAbkuehlzahl.m_dW, t.m_cwdK.m_dW, t.m_cwdRho.m_dW,
                     t.m_cwdW.m_dW, t.m_dAlphaK, t.m_cwdLTrocken.m_dW}};
        };
        t.m_cwdTiob.m_dW = -1.0;
        t.m_cwdLTrocken.m_dW = 123.0;  // the condensation step overwrites the dry length first
        AbgasZustand z = Zustand(45.0, 0.2);
        ASSERT_TRUE(m_rohr.fnRechnen(t, -20.0, 1.0, z, true));
    };
    Bild ohne{}, mit{};
    CRechnen tOhne = Satz(), tMit = Satz();
    rechne(0, ohne, tOhne);
    rechne(1, mit, tMit);
    EXPECT_NE(mit.w[7], 123.0);  // the condensation step ran
    EXPECT_EQ(ohne.w[7], 123.0); // and did not run without the setting
    EXPECT_EQ(mit.w[6], 0.0);    // no condensation heat
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(mit.w[i], ohne.w[i]) << i;
    EXPECT_LT(mit.w[0], 45.0);  // the restored T_m, not the failed step's
    EXPECT_DOUBLE_EQ(tMit.m_cwdTm.m_dW, tOhne.m_cwdTm.m_dW);
    EXPECT_DOUBLE_EQ(tMit.m_cwdTo.m_dW, tOhne.m_cwdTo.m_dW);
}

// The dry section of the hand calculation above (P_H − P_E = 22.4074 Pa) as a connecting piece
// behind a junction: with a connecting piece in the junction's side branch it counts like the chimney
// (P_H − P_E into dPz, or into dPze for the first section under a breeches piece of setting 2);
// with a chimney section in the side branch it stays a required pressure.
TEST_F(RohrBerechnungTest, ConnectingPieceBehindAJunctionWithAConnectingPieceCountsAsDraught)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    DruckbereitRechnen(z);
    CAbzweige abzweig;
    TestVerb seitenVerb;
    TestRohr seitenSchorn;
    m_rohr.m_bVerb = 1;
    m_rohr.m_pZweig = &abzweig;
    struct Fall {
        CModul* seite;
        short hose;
        double dPz, dPze;
    } faelle[] = {
        {&seitenVerb, 0, 22.4074, 0.0},
        {&seitenVerb, 2, 0.0, 22.4074},
        {&seitenSchorn, 0, 0.0, -22.4074},
        {nullptr, 0, 0.0, -22.4074},
    };
    for (const Fall& f : faelle) {
        abzweig.m_pZweig = f.seite;
        m_aufbau.Hosenstueck.m_sW = f.hose;
        const AbgasZustand* a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->dPz, f.dPz, 0.1) << f.hose;
        EXPECT_NEAR(a->dPze, f.dPze, 0.1) << f.hose;
        EXPECT_NEAR(a->dFoerderDruck_notwendig, -22.4074, 0.1);
    }
    // Directly behind a connecting piece (no junction) nothing changes either.
    m_rohr.m_pZweig = &seitenVerb;
    m_aufbau.Hosenstueck.m_sW = 0;
    EXPECT_NEAR(m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0)->dPze, -22.4074, 0.1);
    m_rohr.m_pZweig = nullptr;
    abzweig.m_pZweig = nullptr;
}

// The opening compares its need (no air yet: 0 Pa) with the section's draught: the chimney section's
// 22.4 Pa leave it unbalanced and the pass not ended; the connecting piece adds no draught (0 Pa),
// which balances within 0.1 Pa and keeps the ended flag that came in.
TEST_F(RohrBerechnungTest, OpeningBalanceDecidesWhetherThePressurePassEnds)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    z.bEnde = 1;
    DruckbereitRechnen(z);
    m_rohr.m_bUeberStroem = 1;
    m_rohr.m_pUeberStroem = std::make_unique<CUeberStroem>();
    CUeberStroem& oe = *m_rohr.m_pUeberStroem;
    oe.SetDokument(&m_dok);
    oe.aUeberDruck.push_back(std::make_unique<CWerteUeberStroem>());
    oe.aUeberTemp.push_back(std::make_unique<CWerteUeberStroem>());
    oe.aUeberDruck[0]->cwdTempLuft.m_dW = 15.0;
    oe.bErsterSchritt = 1;  // as a new case leaves it
    oe.cwdFlaeche.m_dW = 0.01;
    oe.cwdZetaUe.m_dW = 1.5;

    const AbgasZustand* a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(oe.aUeberDruck[0]->cwdUnterdruck.m_dW, 22.4074, 0.1);  // it saw the section's draught
    EXPECT_EQ(a->bEnde, 0);

    oe.aUeberDruck[0]->cwdMassenstrom.m_dW = 0.0;
    oe.bErsterSchritt = 1;
    m_rohr.m_bVerb = 1;
    a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    EXPECT_EQ(oe.aUeberDruck[0]->cwdUnterdruck.m_dW, 0.0);
    EXPECT_EQ(a->bEnde, 1);
}

// Side branch (nArt 2) with ρ 0.9 kg/m³ and w 3 m/s, so ρ w²/2 = 4.05 Pa. A fixed-value row of kind 10,
// 0.4 per piece, three pieces: ζ = 1.2 recomputed over the stale 0.5 the row carries, 4.86 Pa. A row
// without kind keeps its own ζ 0.7: 2.835 Pa. Rows read from the curves by their angle: two knees of
// 45° (0.3 each on the knee curve) 0.6; one deflection of 75° between 0.7 at 60° and 1.6 at 90°,
// 0.7 + 0.9 · 15/30 = 1.15; two bends of kind 4 at 75°, between 1.0 and 1.2, 2 · 1.1 = 2.2.
TEST_F(RohrBerechnungTest, SideBranchResistanceIsRecomputedByItsKind)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    DruckbereitRechnen(z);
    struct Fall {
        short typ;
        double ug, wkl, zetaAlt;
        short anz;
        double zeta;
    } faelle[] = {
        {10, 0.4, 0.0, 0.5, 3, 1.2},
        {ZT_LEER, 0.0, 0.0, 0.7, 0, 0.7},
        {ZT_KNICK, 0.0, 45.0, 0.5, 2, 0.6},
        {ZT_UMLENKUNG, 0.0, 75.0, 0.5, 1, 1.15},
        {4, 0.0, 75.0, 0.5, 2, 2.2},
    };
    for (const Fall& f : faelle) {
        AbgasZustand s = z;
        s.nArt = 2;
        s.dRho = 0.9;
        s.dWm = 3.0;
        s.zeta.nTyp = f.typ;
        s.zeta.dUG = f.ug;
        s.zeta.cwdWkl.m_dW = f.wkl;
        s.zeta.cwsAnz.m_sW = f.anz;
        s.zeta.cwdZeta.m_dW = f.zetaAlt;
        ASSERT_NE(m_rohr.Druckbilanz(m_lauf, &s, 1, 0, 0), nullptr);
        const CRechnen& d = *m_rohr.m_aRechnenDruck[0];
        EXPECT_NEAR(d.m_cwdP6.m_dW, f.zeta, 1e-12) << f.typ;
        EXPECT_NEAR(d.m_cwdP4.m_dW, f.zeta * 4.05, 1e-9) << f.typ;
        EXPECT_EQ(d.m_cwdP3.m_dW, 0.0);
    }
}

// A section without ring-gap results hands on the air velocity and density of its combustion-air
// line for the case, when the line has that case.
TEST_F(RohrBerechnungTest, AirSideFromTheCombustionAirLineWithoutRingGap)
{
    AbgasZustand z = Zustand(150.0, 0.02);
    DruckbereitRechnen(z);
    m_rohr.m_pVerbLuft = std::make_unique<CVerbLuft>();
    m_rohr.m_pVerbLuft->Faelle.push_back(std::make_unique<CVerbLuftWerte>());
    m_rohr.m_pVerbLuft->Faelle[0]->dW = 1.7;
    m_rohr.m_pVerbLuft->Faelle[0]->dRho = 1.15;
    const AbgasZustand* a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dWmB, 1.7);
    EXPECT_EQ(a->dRhoB, 1.15);

    // Own ring-gap values win.
    m_rohr.m_aRechnenDruck[0]->m_cwdLuftW.m_dW = 0.8;
    m_rohr.m_aRechnenDruck[0]->m_cwdLuftRho.m_dW = 1.2;
    a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    EXPECT_EQ(a->dWmB, 0.8);
    EXPECT_EQ(a->dRhoB, 1.2);

    // A case the line does not have leaves them 0.
    m_rohr.m_aRechnenDruck[0]->m_cwdLuftW.m_dW = 0.0;
    m_rohr.m_aRechnenDruck[0]->m_cwdLuftRho.m_dW = 0.0;
    m_rohr.m_pVerbLuft->Faelle.clear();
    a = m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0);
    EXPECT_EQ(a->dWmB, 0.0);
    EXPECT_EQ(a->dRhoB, 0.0);
}

// The document answers the outlet's zeta only for the top chimney section's number, as its value
// object.
TEST_F(RohrBerechnungTest, TopChimneySectionAddsTheOutletZetaAskedByItsNumber)
{
    class KopfDokument : public RechenDokument {
    public:
        CDocWert GetWert(int nId, int nParam2, const CDocWertArg& arg) override
        {
            if (nId == DwKopfWertOben) return nParam2 == m_nOben ? CDocWert(&m_austritt) : CDocWert();
            return RechenDokument::GetWert(nId, nParam2, arg);
        }
        CWDouble m_austritt;
        int m_nOben = 0;
    };
    KopfDokument dok;
    dok.m_werte = m_dok.m_werte;
    dok.m_austritt.m_dW = 0.7;
    m_rohr.SetDokument(&dok);
    AbgasZustand z = Zustand(150.0, 0.02);

    double summe[2] = {};
    for (int oben : {1, 2}) {  // the section is number 1
        dok.m_nOben = oben;
        m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0);
        summe[oben - 1] = m_rohr.m_cwdSummeZeta.m_dW;
    }
    EXPECT_NEAR(summe[0] - summe[1], 0.7, 1e-12);
}

namespace {

// A heat generator as far as the walks see it.
class NurWaerme : public FakeModul {
public:
    explicit NurWaerme(FakeLog& log) : FakeModul(log, ModulKlasse::Waerme, "CWaerme") {}
};

}  // namespace

// A 1 m connecting piece under a chimney of seven 1 m sections: the Nusselt length runs from the
// heat generator to each section's end, so 1 m for the piece and 2, 3, ... 8 m up the chimney (the
// length above the shaft counts with its section). The top section's entrance factor is then
// 1 + (0.15 / 8)^0.67 = 1.069648, not the 1 + 0.15^0.67 = 1.280531 of its own metre.
TEST_F(RohrBerechnungTest, NusseltLengthRunsFromTheHeatGenerator)
{
    FakeLog log;
    NurWaerme waerme(log);
    TestVerb verb;
    verb.m_bVerb = 1;
    verb.m_cwdL.m_dW = 0.6;
    verb.m_cwdLaengeUeberSchacht.m_dW = 0.4;
    verb.m_pZweig = &waerme;
    std::vector<std::unique_ptr<TestRohr>> schorn;
    CModul* unten = &verb;
    for (int i = 0; i < 7; ++i) {
        schorn.push_back(std::make_unique<TestRohr>(m_rohr));
        TestRohr& s = *schorn.back();
        s.m_pAufbau = &m_aufbau;
        s.SetDokument(&m_dok);
        s.m_cwdL.m_dW = 1.0;
        s.m_cwdH.m_dW = 1.0;
        s.m_pZweig = unten;
        unten = &s;
    }
    EXPECT_DOUBLE_EQ(verb.NusseltLaenge(), 1.0);
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(schorn[i]->NusseltLaenge(), 2.0 + i) << i;

    // A secondary-air device in the branch link (a junction dissolved before a EN 13384-1 run) is no
    // part of the flue path: the path goes on in the continuation.
    FakeModul nebenluft(log, ModulKlasse::NebenLuft, "CNebenLuft");
    schorn[0]->m_pZweig = &nebenluft;
    schorn[0]->m_pVorgaenger = &verb;
    EXPECT_DOUBLE_EQ(schorn[6]->NusseltLaenge(), 8.0);
    schorn[0]->m_pZweig = &verb;
    schorn[0]->m_pVorgaenger = nullptr;

    TestRohr& oben = *schorn.back();
    AbgasZustand z = Zustand(150.0, 0.02);
    CRechnen t = Satz();
    ASSERT_TRUE(oben.fnRechnen(t, 15.0, 1.0, z, true));
    const double ohneEinlauf = std::pow(t.m_cwdPsi.m_dW / t.m_cwdPsiGlatt.m_dW, 0.67) * 0.0214 *
                               (std::pow(t.m_cwdRe.m_dW, 0.8) - 100.0) * std::pow(t.m_cwdPr.m_dW, 0.4);
    EXPECT_NEAR(t.m_cwdNu.m_dW / ohneEinlauf, 1.069648, 1e-6);
    for (auto& s : schorn) s->m_pZweig = nullptr;
}

// Two floors as the multiple-occupancy builder links them: chimney section 2 (3 m) over junction 2
// (side branch: floor 2's 1 m piece and heat generator, continuation: chimney section 1), chimney
// section 1 (3 m) over junction 1 (floor 1's 1 m piece and heat generator; continuation: the 0.5 m
// section of the air-transfer opening, which no flue gas reaches). A chimney section counts from the
// lowest floor: 1 + 3 = 4 m and 1 + 3 + 3 = 7 m; each floor's piece from its own heat generator, 1 m.
TEST_F(RohrBerechnungTest, NusseltLengthInMultipleOccupancyStartsAtTheLowestFloor)
{
    FakeLog log;
    NurWaerme w1(log), w2(log);
    TestVerb v1, v2;
    TestRohr s0, s1, s2;
    CAbzweige j1, j2;
    for (TestRohr* r : {static_cast<TestRohr*>(&v1), static_cast<TestRohr*>(&v2)}) r->m_cwdL.m_dW = 1.0;
    s0.m_cwdL.m_dW = 0.5;
    s1.m_cwdL.m_dW = 3.0;
    s2.m_cwdL.m_dW = 3.0;
    v1.m_pZweig = &w1;
    v2.m_pZweig = &w2;
    j1.m_pZweig = &v1;
    j1.m_pVorgaenger = &s0;
    s1.m_pZweig = &j1;
    j2.m_pZweig = &v2;
    j2.m_pVorgaenger = &s1;
    s2.m_pZweig = &j2;
    EXPECT_DOUBLE_EQ(v1.NusseltLaenge(), 1.0);
    EXPECT_DOUBLE_EQ(v2.NusseltLaenge(), 1.0);
    EXPECT_DOUBLE_EQ(s1.NusseltLaenge(), 4.0);
    EXPECT_DOUBLE_EQ(s2.NusseltLaenge(), 7.0);
    EXPECT_DOUBLE_EQ(s0.NusseltLaenge(), 0.5);
    for (CModul* m : std::initializer_list<CModul*>{&v1, &v2, &s1, &s2, &j1, &j2}) m->m_pZweig = m->m_pVorgaenger = nullptr;
}

// In a shaft that is not rear-ventilated, with the shaft's resistance taken over from a construction
// type, the wall is fixed by rule during the calculation: shaft layer R = 0.10 m² K/W with 0.02 m of
// insulation gives R = 0.22 (R ≤ 0.12, 0.015 ≤ t < 0.03); the wall thickness is the five layers'
// 0.01 + 0.02 + 0.05 = 0.08 m, so D_ha = 0.15 + 2 · 0.08 = 0.31 m. A connecting piece keeps its wall.
TEST_F(RohrBerechnungTest, FixedWallRuleSetsTheWallDuringTheCalculation)
{
    auto vorbereiten = [](TestRohr& r) {
        r.m_nArt = CRohr::ART_SCHACHT;
        r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.01;
        r.m_Wdw.m_aSchicht[2].m_cwdDicke.m_dW = 0.02;
        r.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.05;
        r.m_Wdw.m_aSchicht[4].m_cwdWdw.m_dW = 0.10;
        r.m_Wdw.m_aSchicht[4].m_nSysNr = 7;  // the shaft of a construction type
        r.m_cwdDaemmDicke.m_dW = 0.02;
    };
    vorbereiten(m_rohr);
    AbgasZustand z = Zustand(150.0, 0.02);
    ASSERT_NE(m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0), nullptr);
    EXPECT_DOUBLE_EQ(m_rohr.m_cwdWdw.m_dW, 0.22);
    EXPECT_DOUBLE_EQ(CRohr::RWand(*m_rohr.m_aRechnenTemp[0]).m_dW, 0.22);
    EXPECT_DOUBLE_EQ(CRohr::RWand(*m_rohr.m_aRechnenDruck[0]).m_dW, 0.22);
    EXPECT_NEAR(m_rohr.m_cwdWangendicke.m_dW, 0.08, 1e-12);
    EXPECT_NEAR(m_rohr.m_cwdDha.m_dW, 0.31, 1e-12);

    TestVerb verb;
    static_cast<TestRohr&>(verb) = m_rohr;
    verb.m_pAufbau = &m_aufbau;
    verb.SetDokument(&m_dok);
    verb.m_bVerb = 1;
    verb.m_cwdWdw.m_dW = 0.3;
    verb.m_cwdWangendicke.m_dW = 0.05;
    verb.m_cwdDha.m_dW = 0.25;
    ASSERT_NE(verb.Berechnung(m_lauf, &z, 1, -1, nullptr, 0), nullptr);
    EXPECT_DOUBLE_EQ(verb.m_cwdWdw.m_dW, 0.3);
    EXPECT_DOUBLE_EQ(verb.m_cwdDha.m_dW, 0.25);
}

// A wall of layers whose layers carry no value (a thickness without λ, as a wall entered by its
// resistance keeps its one layer) describes nothing: the calculation keeps the section's 1/Λ 0.3 and
// its wall instead of the 0 such layers sum to. Once a layer has a value, the layers give the wall:
// λ 0.5 over 0.05 m of D_h 0.15 m is 0.15/2/0.5 · ln(0.25/0.15) = 0.0766 m² K/W (rounded to 0.0001).
TEST_F(RohrBerechnungTest, LayersWithoutValuesKeepTheEnteredResistance)
{
    m_rohr.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    SCHICHT& s = m_rohr.m_Wdw.m_aSchicht[0];
    s.m_cwdDicke.m_dW = 0.05;
    ASSERT_EQ(s.m_bWlzGegeben, 1);
    ASSERT_EQ(s.m_cwdLambda.m_dW, 0.0);
    AbgasZustand z = Zustand(150.0, 0.02);
    ASSERT_NE(m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0), nullptr);
    EXPECT_DOUBLE_EQ(m_rohr.m_cwdWdw.m_dW, 0.3);
    EXPECT_DOUBLE_EQ(CRohr::RWand(*m_rohr.m_aRechnenTemp[0]).m_dW, 0.3);
    EXPECT_DOUBLE_EQ(CRohr::RWand(*m_rohr.m_aRechnenDruck[0]).m_dW, 0.3);
    EXPECT_DOUBLE_EQ(m_rohr.m_cwdDha.m_dW, 0.25);
    // The same with the wall's temperatures alone, as the surface check asks for them.
    m_rohr.fnRechnenWandTemp(120.0, false, *m_rohr.m_aRechnenTemp[0]);
    EXPECT_DOUBLE_EQ(m_rohr.m_cwdWdw.m_dW, 0.3);

    s.m_cwdLambda.m_dW = 0.5;
    ASSERT_NE(m_rohr.Berechnung(m_lauf, &z, 1, -1, nullptr, 0), nullptr);
    EXPECT_NEAR(m_rohr.m_cwdWdw.m_dW, 0.0766, 1e-12);
    EXPECT_NEAR(m_rohr.m_cwdDha.m_dW, 0.25, 1e-12);
}

// A smooth wall (roughness 0) still has friction: its rough ψ is the smooth one, so the pressure
// condition's P_R holds ψ L / D_h besides Σζ and α_i keeps the factor (ψ/ψ_smooth)^0.67 = 1.
TEST_F(RohrBerechnungTest, SmoothWallKeepsItsFriction)
{
    m_rohr.m_cwdRauhigkeit.m_dW = 0.0;
    AbgasZustand z = Zustand(150.0, 0.02);
    DruckbereitRechnen(z);
    const CRechnen& d = *m_rohr.m_aRechnenDruck[0];
    EXPECT_GT(d.m_cwdPsi.m_dW, 0.0);
    EXPECT_EQ(d.m_cwdPsi.m_dW, d.m_cwdPsiGlatt.m_dW);
    ASSERT_NE(m_rohr.Druckbilanz(m_lauf, &z, 1, 0, 0), nullptr);
    const double staudruck = d.m_cwdRho.m_dW * d.m_cwdW.m_dW * d.m_cwdW.m_dW / 2.0;
    EXPECT_NEAR(d.m_cwdPR.m_dW, (d.m_cwdPsiGlatt.m_dW * 8.0 / 0.15 + 1.5) * staudruck, 1e-9);
    EXPECT_GT(d.m_cwdAlphaI.m_dW, 4.0);
}

// With the gas constant held by the document's setting, the first pass compares the section's
// state with none: a dry section behind a wet one (R = (1 + 0.0005 · 9) · 288 = 289.296 handed on)
// takes its own dry R = (1 + 0.0032 · 9) · 288 = 296.2944, also in a new record that says "dry".
TEST_F(RohrBerechnungTest, FirstPassTakesTheSectionsOwnGasConstant)
{
    m_dok.m_werte[DwGaskonstante] = CDocWert(1);
    AbgasZustand z = Zustand(150.0, 0.02);
    z.MB.dR = 289.296;
    CRechnen t = Satz();
    ASSERT_EQ(t.m_nZustand, 1);
    ASSERT_TRUE(m_rohr.fnRechnen(t, 15.0, 1.0, z, true));
    EXPECT_EQ(t.m_nZustand, 1);
    EXPECT_NEAR(t.m_cwdR.m_dW, 296.2944, 1e-9);
    EXPECT_NEAR(t.m_cwdRhoA.m_dW, 97000.0 / 296.2944 / (t.m_cwdTo.m_dW + 273.15), 1e-3);
}
