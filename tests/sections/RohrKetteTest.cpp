// A whole chain of the EN 13384-1 pass: a source standing in for the heat generator, a connecting
// piece, two chimney sections and a probe at the end, walked by the chain traversal with the
// height bookkeeping before it, against a hand calculation by the EN 13384-1 equations.
#include <gtest/gtest.h>

#include <cmath>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CRechenLauf.h"
#include "SectionTestUmgebung.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double kD = 0.15;                    // every cross-section, round, m
constexpr double kA = pi * kD * kD / 4.0;      // m²
constexpr double kRhoL = 97000.0 / 288.0 / 288.15;  // outside air at 15 °C and 0 m, kg/m³

// The parts of an element that none of these stand-ins uses.
template <class Basis>
class OhneEingaben : public Basis {
public:
    void SetWertA(double) override {}
    double GetWertA() override { return kA; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return 1; }
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 1; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
};

// Stands in for the heat generator: 0.02 kg/s of natural-gas flue gas with 9 % CO2 at 200 °C in
// both conditions, outside air 15 °C.
class Quelle : public OhneEingaben<CModul> {
public:
    ModulKlasse GetKlasse() const override { return ModulKlasse::Waerme; }
    AbgasZustand* Berechnung(CRechenLauf&, const AbgasZustand*, int, int, const AbgasZustand*, int) override
    {
        m_Zustand = AbgasZustand();
        for (ZustandBlock* b : {&m_Zustand.MB, &m_Zustand.OB}) {
            b->dCO2 = 9.0;
            b->dH2O = 100.0 / (57.0 / 9.0 + 1.0) + 1.1;
            b->dR = 296.2944;
            b->dTe = 200.0;
            b->dCp_f0 = 5.3;
            b->dCp_f1 = 0.0031;
            b->dCp_f2 = -1.2e-6;
            b->dCp_f3 = 0.0030;
        }
        m_Zustand.dM = 0.02;
        m_Zustand.dAn_1 = kA;
        m_Zustand.bWrz_An = 1;
        m_Zustand.dAussenLuftTemp = 15.0;
        m_Zustand.dDichteAussenluft = kRhoL;
        return &m_Zustand;
    }
    AbgasZustand m_Zustand;
};

// The test element at the end: keeps what arrives.
class Sonde : public OhneEingaben<CModul> {
public:
    ModulKlasse GetKlasse() const override { return ModulKlasse::Andere; }
    AbgasZustand* Berechnung(CRechenLauf&, const AbgasZustand* pIn, int, int, const AbgasZustand*, int) override
    {
        if (!pIn) return nullptr;
        m_Zustand = *pIn;
        ++m_nAnkuenfte;
        return &m_Zustand;
    }
    AbgasZustand m_Zustand;
    int m_nAnkuenfte = 0;
};

class KettenVerb : public TestRohr {
public:
    KettenVerb() { m_bVerb = 1; }
    ModulKlasse GetKlasse() const override { return ModulKlasse::Verb; }
};

class RohrKetteTest : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        BrennstoffZeile& gas = t.rows[0];
        gas.FW = 57.0;
        gas.FR_OK = 0.0032;
        gas.FR_MK = 0.0005;
        gas.FC0 = 5.3;
        gas.FC1 = 0.0031;
        gas.FC2 = -1.2e-6;
        gas.FC3 = 0.0030;
        gas.GRUPPE = 1;
        t.count = 1;

        CGrunddaten& gd = m_aufbau.Grunddaten;
        gd.m_cwdGeoHoehe.m_dW = 0.0;
        gd.m_cwdTl.m_dW = 15.0;
        gd.CalcLuftdruck();
        gd.m_cwdSE.m_dW = 1.5;
        gd.m_cwdSH.m_dW = 0.5;
        gd.m_acwdTuRaum[0].m_dW = 20.0;  // the sections stand in heated rooms
        m_aufbau.Feucht.m_sW = 0;
        m_dok.m_werte[DwLetzterSchornAbschnitt] = 2;

        // Connecting piece 1 m, single wall 1/Λ 0.05 of 1 mm, Σζ 1.0; chimney sections of 3 m
        // (Σζ 0.5) and 5 m (Σζ 1.0) with 1/Λ 0.3 and 5 cm walls; r 1 mm throughout.
        Abschnitt(m_verb, 1, 1.0, 0.05, 0.001, 1.0);
        Abschnitt(m_schorn1, 1, 3.0, 0.3, 0.05, 0.5);
        Abschnitt(m_schorn2, 2, 5.0, 0.3, 0.05, 1.0);

        m_sonde.m_pZweig = &m_schorn2;
        m_schorn2.m_pZweig = &m_schorn1;
        m_schorn1.m_pZweig = &m_verb;
        m_verb.m_pZweig = &m_quelle;
    }
    void TearDown() override
    {
        Brennstoffe().Clear();
        SectionTest::TearDown();
    }
    void Abschnitt(TestRohr& r, int nr, double L, double wdw, double wand, double zeta)
    {
        r.m_pAufbau = &m_aufbau;
        r.SetDokument(&m_dok);
        r.m_nBelegung = nr;
        r.m_cwdDh.m_dW = kD;
        r.m_cwdA.m_dW = kA;
        r.m_cwdU.m_dW = pi * kD;
        r.m_cwdL.m_dW = L;
        r.m_cwdH.m_dW = L;
        r.m_cwdRauhigkeit.m_dW = 0.001;
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWdw.m_dW = wdw;
        r.m_cwdWangendicke.m_dW = wand;
        r.m_Zeta.m_aZeta[0].cwdZeta.m_dW = zeta;
    }
    // One pass of the chain for the case index.
    const AbgasZustand& Lauf(int nFall)
    {
        m_lauf.m_nLastfallCode = 1;
        m_lauf.m_nSchritt = nFall;
        m_sonde.CalcHoehen();
        m_sonde.Traversieren(m_lauf);
        return m_sonde.m_Zustand;
    }

    CAufBauE m_aufbau;
    TestDokument m_dok;
    Quelle m_quelle;
    KettenVerb m_verb;
    TestRohr m_schorn1, m_schorn2;
    Sonde m_sonde;
    CRechenLauf m_lauf;
};

}  // namespace

// What a run keeps of the flue path (its length for the Nusselt number) does not outlive the run: a
// length changed between two runs counts in the next one.
TEST_F(RohrKetteTest, ANewRunTakesAChangedLengthIntoTheNusseltLength)
{
    const auto alphaI = [this](double dVerbLaenge) {
        m_verb.m_cwdL.m_dW = m_verb.m_cwdH.m_dW = dVerbLaenge;
        m_lauf = CRechenLauf();
        Lauf(-1);
        return m_schorn1.m_aRechnenTemp[0]->m_cwdAlphaI.m_dW;
    };
    const double lang = alphaI(5.0);
    const double kurz = alphaI(1.0);
    EXPECT_NEAR(kurz, 6.21259, 0.005);  // the hand calculation below, L_tot 4 m
    EXPECT_GT(std::fabs(kurz - lang), 0.05);
    EXPECT_DOUBLE_EQ(alphaI(5.0), lang);
}

// Hand calculation (R = (1 + 0.0032 · 9) · 288 = 296.2944, p_L = 97000 Pa, ρ_L = 1.168855 kg/m³,
// α_a 8; every section iterated to its fixed point of T_m with ρ, w, η, λ, c_p, Re, Pr, ψ by
// Colebrook, Nu with (1 + (D_h / L_tot)^0.67), α_i = Nu λ / D_h, k = 1 / (1/α_i + S_H (1/Λ + D_h /
// (D_ha α_a))), K = U k L / (m c_p), T_m and T_o from K). L_tot is the flue path from the heat
// generator to the section's end: 1 m for the connecting piece, 1 + 3 = 4 m and 1 + 3 + 5 = 9 m for
// the chimney sections.
// Temperature condition (T_u 20 °C, S_H 1): connecting piece T_o = 187.5935 °C; 3 m section α_i =
// 6.21259 (5.98263 with the chimney's 8 m as L_tot), T_o = 167.8678 °C; 5 m section T_o = 140.2894 °C.
// Pressure condition (T_u 15 °C, S_H 0.5, S_E 1.5), P_R = (ψ L / D_h + Σζ) ρ_m w_m² / 2,
// P_G = ρ_o w_o² / 2 − ρ_e w_e² / 2, P_E = S_E P_R + P_G (P_G < 0), P_H = (ρ_L − ρ_m) g H:
//   connecting piece T_m 191.1510, ρ_m 0.70510, w_m 1.60513, ψ 0.04139: P_R 1.15897, P_G −0.03406,
//     P_E 1.70439, P_H 4.54947 Pa, T_o 182.5888 °C;
//   3 m section T_m 167.4309, ρ_m 0.74306: P_R 1.13989, P_G −0.05746, P_E 1.65237, P_H 12.53121 Pa,
//     T_o 153.2159 °C;
//   5 m section T_m 133.5509, ρ_m 0.80496: P_R 1.87573, P_G −0.07311, P_E 2.74049, P_H 17.84915 Pa,
//     T_o 115.8459 °C.
// Required pressure of the connecting piece P_E − P_H = −2.8451 Pa; the chimney's draught
// Σ(P_H − P_E) = 10.8788 + 15.1087 = 25.9875 Pa.
TEST_F(RohrKetteTest, ChainPassMatchesTheHandCalculation)
{
    for (int nFall : {-1, 0}) {  // a new run, then the same case again on the kept records
        const AbgasZustand& z = Lauf(nFall);
        EXPECT_NEAR(z.MB.dTe, 140.2894, 0.02) << nFall;
        EXPECT_NEAR(z.OB.dTe, 115.8459, 0.02) << nFall;
        EXPECT_NEAR(z.dPz, 25.9875, 0.01) << nFall;
        EXPECT_NEAR(z.dPze, -2.8451, 0.01) << nFall;
        EXPECT_NEAR(z.dFoerderDruck_notwendig, -2.8451 - 25.9875, 0.01) << nFall;
        EXPECT_NEAR(z.dHges, 8.0, 1e-12);  // the chimney sections' effective heights
    }
    EXPECT_EQ(m_sonde.m_nAnkuenfte, 2);

    // Section by section.
    const CRechnen& v = *m_verb.m_aRechnenDruck[0];
    EXPECT_NEAR(v.m_cwdTo.m_dW, 182.5888, 0.1);
    EXPECT_NEAR(v.m_cwdPE.m_dW, 1.70439, 0.01);
    EXPECT_NEAR(v.m_cwdPH.m_dW, 4.54947, 0.01);
    EXPECT_NEAR(m_verb.m_aRechnenTemp[0]->m_cwdTo.m_dW, 187.5935, 0.1);
    const CRechnen& s1 = *m_schorn1.m_aRechnenDruck[0];
    EXPECT_NEAR(s1.m_cwdPE.m_dW, 1.65237, 0.001);
    EXPECT_NEAR(s1.m_cwdPH.m_dW, 12.53121, 0.005);
    EXPECT_NEAR(m_schorn1.m_aRechnenTemp[0]->m_cwdAlphaI.m_dW, 6.21259, 0.005);
    EXPECT_NEAR(m_schorn1.m_aRechnenTemp[0]->m_cwdTo.m_dW, 167.8678, 0.02);

    // The Nusselt length runs from the heat generator to each section's end.
    EXPECT_DOUBLE_EQ(m_verb.NusseltLaenge(), 1.0);
    EXPECT_DOUBLE_EQ(m_schorn1.NusseltLaenge(), 4.0);
    EXPECT_DOUBLE_EQ(m_schorn2.NusseltLaenge(), 9.0);

    // The case records: one pair after -1 and 0, four after case 3.
    Lauf(3);
    for (TestRohr* r : {static_cast<TestRohr*>(&m_verb), &m_schorn1, &m_schorn2}) {
        EXPECT_EQ(r->m_aRechnenTemp.size(), 4u);
        EXPECT_EQ(r->m_aRechnenDruck.size(), 4u);
        EXPECT_NEAR(r->m_aRechnenDruck[3]->m_cwdTo.m_dW, r->m_aRechnenDruck[0]->m_cwdTo.m_dW, 0.01);
    }
}
