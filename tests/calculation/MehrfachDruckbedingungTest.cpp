// The pressure condition of a two-floor multiple-occupancy system at each inlet, against the
// equations of EN 13384-1/-2 worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "MehrfachUmgebung.h"

namespace {

// Two gas heat generators with fan (20 kW, 0.01 kg/s, 9 % CO2, 120 °C, natural gas), one per
// floor, each on a connecting piece into its own chimney section; everything round, 130 mm,
// roughness 1 mm. The walls are insulated so well (1/Λ = 1000 m² K/W) that the flue gas leaves
// every section at its inlet temperature to within 0.03 K, so the hand calculation can take
// 120 °C throughout (its effect on the pressures stays below 0.003 Pa).
class DruckbedingungMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        BaueZweiGeschosse(kD_m, kD_m, kD_m, 1000.0);
        for (auto& s : m_doc->SchornListe) s->m_cwdEintrittWinkel.m_dW = 90.0;  // the pieces join at a right angle
    }
    static constexpr double kD_m = 0.13;
    static constexpr double kToleranz_Pa = 0.1;
};

// "Calculate without iterations": all at full load in one pass, so both heat generators run at
// their nominal 0.01 kg/s and the state can be worked by hand.
//
// Base data: z = 325 m, T_L = 15 °C, R_L = 288, S_E = 1.5, no wind.
//   p_L = 97000 · exp(−9.81 · 325 / (288 · 288.15)) = 93344.08 Pa; ρ_L = p_L / (288 · 288.15) = 1.124801 kg/m³
// Flue gas (natural gas, dry, f_R = 0.0032): R = 288 · (1 + 0.0032 · 9) = 296.2944 J/(kg K)
//   ρ = 93344.08 / (296.2944 · 393.15) = 0.801318 kg/m³; η = 15e-6 + 47e-9 · 120 − 20e-12 · 120² = 2.0352e-5
//   A = π/4 · 0.13² = 0.0132732 m²; ρ_L − ρ = 0.323483
// Upper section (0.02 kg/s): w = 0.02 / (ρ A) = 1.880392 m/s, ρw²/2 = 1.416686 Pa, Re = 9624.8,
//   ψ (Colebrook, r/Dh = 1/130) = 0.0408707; P_R = ψ · 3/0.13 · 1.416686 = 1.336171 Pa
// Lower section and connecting pieces (0.01 kg/s): w = 0.940196 m/s, ρw²/2 = 0.354172 Pa, Re = 4812.4,
//   ψ = 0.0454660; P_R = ψ · 3/0.13 · 0.354172 = 0.371601 Pa (section), ψ · 1/0.13 · 0.354172 = 0.123867 Pa (piece)
// Buoyancy: 3 m: 0.323483 · 9.81 · 3 = 9.520094 Pa; 0.5 m: 1.586682 Pa
// Upper inlet: P_Z = P_H − S_E P_R = 9.520094 − 1.5 · 1.336171 = 7.515837 Pa
// Junction passage at the upper inlet (90°, equal areas, side share f = 0.5):
//   ζ = 0.03 (1 − f)² − (1.62 (0 − 1) + 1 − 0) f² + (2 − 1) f (1 − f) = 0.0075 + 0.155 + 0.25 = 0.4125
//   P = ζ · 1.416686 = 0.584381 Pa; velocity change below it P_G = 1.416686 − 0.354172 = 1.062514 Pa
// Lower inlet: P_Z = 7.515837 + 9.520094 − 1.5 · (0.371601 + 1.062514 + 0.584381) = 14.008194 Pa
// Need at each inlet: P_W = −50 + 50 · 1² = 0; P_B = 4 Pa (the rooms' supply-air pressure at
//   nominal flow); P_FV = S_E (P_R + P_G) − P_H of the piece, P_G from its velocity to the section's:
//   upper: 1.5 · (0.123867 + 1.062514) − 1.586682 = 0.192883 → P_Ze = 4.192883 Pa
//   lower: 1.5 · 0.123867 + 0 − 1.586682 = −1.400882 → P_Ze = 2.599118 Pa
TEST_F(DruckbedingungMF, AllAtFullLoadInOnePassAgreesWithTheHandCalculation)
{
    CBrantelDoc& doc = *m_doc;
    doc.Aufbau.OhneIteration.m_sW = 1;
    doc.OnBerechnung();
    for (auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    const CErgebnis_MF& e = *doc.SKopf.pErgebnisMF;

    struct Fall {
        int nBelegung;
        double dPz_Pa, dPze_Pa;
    };
    const Fall faelle[] = {
        {1, 14.008194, 2.599118},  // lower floor
        {2, 7.515837, 4.192883},   // upper floor
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nBelegung);
        const auto& c = e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(f.nBelegung - 1, 0);
        EXPECT_DOUBLE_EQ(c.Massenstrom, 0.01);
        EXPECT_NEAR(c.Druck, f.dPz_Pa, kToleranz_Pa);
        EXPECT_NEAR(c.DruckNotwendig, f.dPze_Pa, kToleranz_Pa);
        EXPECT_NEAR(c.Zuluft, 4.0, 1e-9);
    }
    EXPECT_TRUE(e.Urteil(doc.SKopf.nSpalte, doc.Aufbau).first);
}

// With iterations the heat generators find the mass flows at which each inlet's balance closes
// (within 0.1 Pa); solved by hand with the same equations as above, the curves now away from
// their nominal point:
//   P_W,i = −50 + 50 (ṁ_i / 0.01)², P_B,i = 4 (ṁ_i / 0.01)^1.5 (each room's supply-air law),
//   P_Z,i = P_Ze,i at both inlets, two equations in ṁ_1 (lower) and ṁ_2 (upper), solved by Newton:
//   ṁ_1 = 0.0109715 kg/s, ṁ_2 = 0.0102639 kg/s, ṁ = 0.0212354 kg/s above the upper inlet.
// Upper section: w = 1.996542 m/s, ρw²/2 = 1.597100 Pa, Re = 10219, ψ = 0.0405682, P_R = 1.495189 Pa
//   P_Z,2 = 9.520094 − 1.5 · 1.495189 = 7.277311 Pa
//   P_Ze,2 = 2.673813 + 1.5 · (0.129877 + 1.597100 − 0.373110) − 1.586682 + 4.159380 = 7.277311 Pa
// Lower inlet: f = 0.0102639 / 0.0212354 = 0.48334, ζ = 0.402573, section P_R = 0.439974 Pa,
//   P_G = 1.597100 − 0.426327 = 1.170773 Pa, passage 0.402573 · 1.597100 = 0.642950 Pa
//   P_Z,1 = 7.277311 + 9.520094 − 1.5 · (0.439974 + 1.170773 + 0.642950) = 13.416859 Pa
//   P_Ze,1 = 10.186729 + 1.5 · 0.146658 − 1.586682 + 4.596825 = 13.416859 Pa
// The run stops once every residual is within 0.1 Pa; the residual changes by about
// 10000 Pa per kg/s there, so the mass flows agree within 2e-5 kg/s and the pressures within 0.1 Pa.
TEST_F(DruckbedingungMF, AllAtFullLoadBalancesWhereTheHandCalculationDoes)
{
    CBrantelDoc& doc = *m_doc;
    doc.OnBerechnung();
    for (auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    const CErgebnis_MF& e = *doc.SKopf.pErgebnisMF;

    struct Fall {
        int nBelegung;
        double dM_kgs, dPz_Pa;
    };
    const Fall faelle[] = {
        {1, 0.0109715, 13.416859},
        {2, 0.0102639, 7.277311},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nBelegung);
        const auto& c = e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(f.nBelegung - 1, 0);
        EXPECT_EQ(c.Geloest, 1);
        EXPECT_NEAR(c.Massenstrom, f.dM_kgs, 2e-5);
        EXPECT_NEAR(c.Druck, f.dPz_Pa, kToleranz_Pa);
        EXPECT_NEAR(c.DruckNotwendig, f.dPz_Pa, kToleranz_Pa);
    }
}

}  // namespace
