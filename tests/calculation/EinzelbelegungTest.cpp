// A whole single-occupancy system built by the structure builder and calculated by the command.
#include "EinzelbelegungUmgebung.h"
#include "RundAbschnitt.h"

namespace {

class Anlage : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        CBrantelDoc& doc = *m_doc;
        doc.SetView(&m_view);
        doc.Aufbau.AnzWrz.m_sW = 0;
        doc.Aufbau.AbsVerb.m_sW = 0;
        doc.Aufbau.AbsSchorn.m_sW = 2;
        doc.Aufbau.AnordnungCode.m_sW = 0x10000000;
        doc.CreateAufbau();
        CWaerme& w = *doc.WaermeListe[0];
        w.Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
        w.Qn.m_dW = 20.0;
        w.M.m_dW = 0.01;
        w.CO2.m_dW = 9.0;
        w.Tw.m_dW = 120.0;
        w.Pw.m_dW = 0.0;
        w.Dhw.m_dW = 0.1;
        w.UpdateGeometrie();
        Abschnitt(*doc.VerbListe[0], 0.1, 1.0, 0.5);
        for (auto& s : doc.SchornListe) Abschnitt(*s, 0.13, 3.0, 3.0);
        doc.Aufbau.m_nStatus = 1;
        doc.Aufbau.Grunddaten.m_nStatus = 1;
        doc.AufRaum.m_nStatus = 1;
        w.m_nStatus = 1;
        for (auto& v : doc.VerbListe) v->m_nStatus = 1;
        for (auto& s : doc.SchornListe) s->m_nStatus = 1;
    }
    // Every wall 1/Λ 0.43 m² K/W, 26 mm thick; roughness 1 mm.
    static void Abschnitt(CRohr& r, double d, double L, double H) { RunderAbschnitt(r, d, L, H, 0.43, 0.026, 0.001); }
};

}  // namespace

// Independent working by EN 13384-1 (site 325 m, T_L = 15 °C, T_u = 15 °C along the flue in both
// conditions, 0 °C at the outlet, natural gas with fan σ(CO2) = 9 %, ṁ = 0.01 kg/s, T_W = 120 °C,
// P_W = 0, connecting piece D 0.10 m, L 1 m, H 0.5 m, Σζ 0.21; chimney three sections D 0.13 m,
// L = H = 3 m; every wall 1/Λ = 0.43 m² K/W, D_a = D + 0.052 m, α_a = 8, r = 1 mm; S_E 1.5, S_H 0.5):
//   p_L = 97000 · exp(−9.81 · 325 / (288 · 288.15)) = 93344.08 Pa; ρ_L = p_L / (288 · 288.15) = 1.124801
//   R = 288 · (1 + 0.0032 · 9) = 296.2944; c_p = (1011 + 0.05 t + 0.0003 t² + (24.6 + 0.015 t − 6e-6 t²) · 9) / 1.1359
//   λ = 0.0223 + 6.5e-5 t_m; η = 15e-6 + 47e-9 t_m − 20e-12 t_m²; ψ by Colebrook (rough and smooth)
//   Nu = (ψ/ψ_glatt)^0.67 · 0.0214 · (Re^0.8 − 100) · Pr^0.4 · (1 + (D/L_tot)^0.67); α_i = λ Nu / D
//     with L_tot the flue path from the heat generator to the section's end: 1 m for the connecting
//     piece, 4, 7 and 10 m for the chimney sections
//   pressure condition: k = 1 / (1/α_i + S_H (1/Λ + D / (D_a α_a))); K = U k L / (ṁ c_p)
//   T_m = T_u + (T_e − T_u)(1 − e^−K) / K; T_o = T_u + (T_e − T_u) e^−K; iterated on T_m
//   piece      T_e      T_m      K        ρ_m      w_m      ψ        P_H      P_R (ψ L/D + Σζ) ρ w²/2
//   conn.    120.000  116.153  0.07511  0.80924  1.57339  0.04561  1.54785  0.66723
//   chim. 1  112.402  102.211  0.22526  0.83929  0.89765  0.04516  8.40247  0.35236
//   chim. 2   92.757   84.712  0.22257  0.88034  0.85581  0.04484  7.19462  0.33360
//   chim. 3   77.241   70.832  0.22141  0.91586  0.82261  0.04459  6.14924  0.31883
//   P_G at the chimney inlet = 0.83929 · 0.89765² / 2 − 0.80924 · 1.57339² / 2 = 0.33814 − 1.00167 = −0.6635
//     (negative, so S_EG = 1)
//   P_Z = ΣP_H − S_E ΣP_R − P_G − P_L = 21.74633 − 1.5 · 1.00479 + 0.6635 − 0 = 20.9026 Pa
//   P_ZE = P_W + P_FV + P_B = 0 + (1.5 · 0.66723 − 1.54785) + 0 = −0.5470 Pa
//   temperature condition (S_H 1, same T_u): the chimney leaves at T_o = 79.6895 °C with α_i = 4.0981;
//   at the outlet T_u = 0 °C: k_ob = 1 / (1/4.0981 + 0.43 + 0.13 / (0.182 · 8)) = 1.31010,
//   T_iob = 79.6895 − (79.6895 − 0) · 1.31010 / 4.0981 = 54.2141 °C
//   dew point: σ(H2O) = 100 / (1 + 52 / 9) + 1.1 = 15.854 %, p_D = 0.15854 · p_L = 14799 Pa,
//   T_p = 4077.9 / (23.6448 − ln 14799) − 236.67 = 53.73 °C
// The program takes the velocity-change pressures of the connecting piece and between the chimney
// sections into account as well (together about 0.04 Pa), within the 0.05 Pa allowed.
TEST_F(Anlage, FullLoadAgreesWithTheStandardWorkedByHand)
{
    CBrantelDoc& doc = *m_doc;
    const auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_EQ(doc.SKopf.aErgebnisse.size(), 1u);
    const CErgebnis& e = *doc.SKopf.aErgebnisse[0];
    EXPECT_EQ(e.LastfallCode, 1);
    EXPECT_NEAR(e.Pz, 20.9026, 0.05);
    EXPECT_NEAR(e.Pze, -0.5470, 0.05);
    EXPECT_NEAR(e.Tob, 79.6895, 0.02);
    EXPECT_NEAR(e.Tiob, 54.2141, 0.02);
    EXPECT_NEAR(e.Tg, 53.73, 0.1);
    EXPECT_EQ(e.Erfuellt, 1);
    // Every section got its designation from its first records.
    for (const auto& s : doc.SchornListe) EXPECT_FALSE(s->m_Kennzeichnung.m_csTemperatur.empty());
    EXPECT_FALSE(doc.VerbListe[0]->m_Kennzeichnung.m_csTemperatur.empty());
}

TEST_F(Anlage, PartLoadFollowsFullLoadAndFailsWhenTooCold)
{
    // Part load at 60 °C: the inner wall at the outlet stays below the dew point of 53.7 °C.
    CWaerme& w = *m_doc->WaermeListe[0];
    w.Teillast.m_sW = 1;
    w.M_TL.m_dW = 0.004;
    w.CO2_TL.m_dW = 9.0;
    w.Tw_TL.m_dW = 60.0;
    w.Qn_TL.m_dW = 8.0;
    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->SKopf.aErgebnisse.size(), 2u);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[0]->LastfallCode, 1);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[1]->LastfallCode, 2);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[0]->Erfuellt, 1);
    EXPECT_LT(m_doc->SKopf.aErgebnisse[1]->Tiob, 53.7);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[1]->Erfuellt, 0);
}
