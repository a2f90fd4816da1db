// The gas condensing boiler "Kondensa 24 K" of the shipped heat-generator table on the planner's first
// modern system (KondensaAnlage.h): it calculates with the overpressure its page shows.
#include <gtest/gtest.h>

#include "EinzelbelegungUmgebung.h"
#include "KondensaAnlage.h"
#include "calculation/CErgebnis.h"

namespace {

class Kondensa : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        kondensa::Baue(*m_doc);
        m_doc->SetView(&m_view);
    }
    const CErgebnis* Ergebnis(int nCode) const
    {
        for (const auto& e : m_doc->SKopf.aErgebnisse)
            if (e->LastfallCode == nCode) return e.get();
        return nullptr;
    }
};

}  // namespace

// The table gives the boiler's overpressure, 120 Pa at full load and 25 Pa at part load (PWUFLAG 1):
// the page shows it and the calculation takes the draught P_W = −P_WU. The positive-pressure layout's
// S_E of 1.2 stays: the input check keeps it for an appliance that needs no draught (P_W < 0).
//
// P_ZOe, the overpressure at the flue-gas inlet of the chimney, by hand: 120 Pa less what the
// connecting piece takes, P_ZOe = P_WU − S_E P_R − s(P_G) + P_H − P_B (s(x) = S_E x for x > 0, else x).
//  - Site 325 m, T_L 15 °C: p_L = 97000 exp(−9.81 · 325 / (288 · 288.15)) = 93344.08 Pa,
//    ρ_L = p_L / (288 · 288.15) = 1.124801 kg/m³; T_u 15 °C in the boiler room; S_E 1.2, S_H 0.5.
//  - Full load: ṁ 0.01129 kg/s, σ(CO2) 9.2 %, T_W 72 °C. Wet operation: R = 288 (1 − 0.0035 · 9.2)
//    = 278.7264 J/(kg K); c_p = (1011 + 0.05 t + 0.0003 t² + (24.6 + 0.015 t − 6·10⁻⁶ t²) 9.2) / (1 + 0.0151 · 9.2).
//  - Connecting piece, the catalogue's plastic pipe: D 0.08 m (as the spigot: no transition), wall 2 mm
//    (D_a 0.084 m), 1/Λ 0.009 m² K/W, r 0.001 m, L 1.5 m, H 0.5 m, one bend r/d = 1: ζ 0.3; α_a 8.
//  - T_m iterated with K = U k L / (ṁ c_p), T_m = T_u + (T_W − T_u)(1 − e^−K)/K:
//    T_m = 66.0868 °C, T_o = 60.5975 °C; c_p 1098.245; η 1.80187·10⁻⁵, λ 0.0265956, Pr 0.744069;
//    ρ_m = p_L / (R (T_m + 273.15)) = 0.987201 kg/m³, w_m = ṁ / (ρ_m A) = 2.275194 m/s, Re = 9972;
//    ψ = 0.045573 (Colebrook, r/D 0.0125), ψ_smooth from r 0; Nu = (ψ/ψ_smooth)^0.67 0.0214 (Re^0.8 − 100)
//    Pr^0.4 (1 + (D/1.5)^0.67) = 41.663, α_i = 13.8508 W/(m² K); k = 1 / (1/α_i + 0.5 (0.009 + 0.08 /
//    (0.084 · 8))) = 7.34096 W/(m² K), K = 0.223198.
//  - ρ_m w_m²/2 = 2.555127 Pa: P_R = (0.045573 · 1.5 / 0.08 + 0.3) · 2.555127 = 2.949878 Pa,
//    S_E P_R = 3.539854 Pa.
//  - P_G = ρ_o w_o²/2 − ρ_e w_e²/2 at T_o and T_W in the same cross-section = 2.513782 − 2.599665
//    = −0.085883 Pa (negative: without S_E).
//  - P_H = H g (ρ_L − ρ_m) = 0.5 · 9.81 · (1.124801 − 0.987201) = 0.674927 Pa.
//  - P_B = 3 Pa of the boiler room's opening to the open air.
//  - P_ZOe = 120 − 3.539854 + 0.085883 + 0.674927 − 3 = 114.2210 Pa.
//  Part load (ṁ 0.00242 kg/s, σ(CO2) 8.7 %, T_W 56 °C, P_WU 25 Pa, R 279.2304): w_m 0.4642 m/s, which
//  the heat transfer takes as 0.5 m/s in Re; T_m 49.1635 °C, ρ_m 1.037159, P_R 0.151252, P_G −0.004461,
//  P_H 0.429881: P_ZOe = 25 − 1.2 · 0.151252 + 0.004461 + 0.429881 − 3 = 22.2528 Pa.
// Both exceed what the 10 m liner needs at its inlet: the pressure condition is met. With the table's
// P_W of 0 the calculation took no overpressure at all (and the input check moved S_E to 1.5): P_ZOe
// −6.66 Pa, "nicht erfüllt".
TEST_F(Kondensa, TheCatalogueApplianceCalculatesWithTheOverpressureItsPageShows)
{
    CBrantelDoc& doc = *m_doc;
    const CWaerme& w = *doc.WaermeListe.front();
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(w.PwuFlag, 1);
    EXPECT_DOUBLE_EQ(w.Pwu.m_dW, 120.0);
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, -120.0);
    EXPECT_DOUBLE_EQ(w.Pwu_TL.m_dW, 25.0);
    EXPECT_DOUBLE_EQ(w.Pw_TL.m_dW, -25.0);
    const CWDouble& se = doc.Aufbau.Grunddaten.m_cwdSE;
    EXPECT_DOUBLE_EQ(se.m_dW, 1.2);
    EXPECT_NE(se.m_nStatus, WS_EINGABE);  // a proposal, which the input check may move

    m_meldungen.m_entries.clear();
    doc.OnBerechnung();
    for (const auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_DOUBLE_EQ(se.m_dW, 1.2);

    const CErgebnis* voll = Ergebnis(1);
    const CErgebnis* teil = Ergebnis(2);
    ASSERT_TRUE(voll && teil);
    EXPECT_NEAR(-voll->Pze, 114.2210, 0.01);
    EXPECT_NEAR(-teil->Pze, 22.2528, 0.01);
    EXPECT_EQ(voll->Erfuellt, 1);
    EXPECT_EQ(teil->Erfuellt, 1);
    EXPECT_EQ(doc.SKopf.IsNachweisErfuellt(), 1);

    // The connecting piece's wall of 2 mm: its layer, its wall thickness and its outer diameter.
    const CRohr& v = *doc.VerbListe.front();
    EXPECT_DOUBLE_EQ(v.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.002);
    EXPECT_DOUBLE_EQ(v.m_cwdWangendicke.m_dW, 0.002);
    EXPECT_NEAR(v.m_cwdDha.m_dW, 0.084, 1e-12);
}
