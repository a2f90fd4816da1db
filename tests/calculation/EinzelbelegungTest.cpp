// A whole single-occupancy system built by the structure builder and calculated by the command.
#include <algorithm>
#include <map>
#include <string>

#include "EinzelbelegungUmgebung.h"
#include "RundAbschnitt.h"
#include "calculation/CSKopfListe.h"
#include "calculation/CSKopfLLVariablen.h"
#include "elements/heatgen/CAufRaum.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

class Anlage : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        CBrantelDoc& doc = *m_doc;
        doc.SetView(&m_view);
        BaueEinzel(0, 2);
        CWaerme& w = *doc.WaermeListe[0];
        w.Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
        w.Qn.m_dW = 20.0;
        w.M.m_dW = 0.01;
        w.CO2.m_dW = 9.0;
        w.Tw.m_dW = 120.0;
        w.Pw.m_dW = 0.0;
        w.Dhw.m_dW = 0.1;
        w.UpdateGeometrie();
        // Efficiency and air ratio within their ranges, as the page keeps them (the ratio its proposal).
        w.Eta.m_dW = 90.0;
        w.Beta.m_dW = w.CalcBeta();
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
    w.Eta_TL.m_dW = 90.0;  // within its range, as the page keeps it
    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->SKopf.aErgebnisse.size(), 2u);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[0]->LastfallCode, 1);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[1]->LastfallCode, 2);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[0]->Erfuellt, 1);
    EXPECT_LT(m_doc->SKopf.aErgebnisse[1]->Tiob, 53.7);
    EXPECT_EQ(m_doc->SKopf.aErgebnisse[1]->Erfuellt, 0);
}

namespace {

// A gas boiler whose fan works against positive pressure (50 Pa) in a negative-pressure chimney,
// behind two connecting pieces: its positive pressure ends at the transition into the second piece,
// and from there on the system must stand under negative pressure against the installation room.
class UeberdruckGeraetHinterZweiStuecken : public EinzelbelegungTest {
protected:
    void Baue(double dLaenge2)
    {
        CBrantelDoc& doc = *m_doc;
        doc.SetView(&m_view);
        BaueEinzel(1, 0);
        ASSERT_EQ(doc.VerbListe.size(), 2u);
        ASSERT_EQ(doc.SchornListe.size(), 1u);
        CWaerme& w = *doc.WaermeListe[0];
        w.Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
        w.Qn.m_dW = 20.0;
        w.M.m_dW = 0.01;
        w.CO2.m_dW = 9.0;
        w.Tw.m_dW = 140.0;
        w.PwuFlag = 1;
        w.Pwu.m_dW = 50.0;
        w.GleicheDruckAb();
        w.Dhw.m_dW = 0.1;
        w.UpdateGeometrie();
        // Efficiency and air ratio within their ranges, as the page keeps them (the ratio its proposal).
        w.Eta.m_dW = 90.0;
        w.Beta.m_dW = w.CalcBeta();
        // The first piece at the boiler, the second towards the chimney.
        RunderAbschnitt(*doc.VerbListe[0], 0.08, 1.0, 0.5, 0.43, 0.026, 0.001);
        RunderAbschnitt(*doc.VerbListe[1], 0.08, dLaenge2, 0.0, 0.43, 0.026, 0.001);
        RunderAbschnitt(*doc.SchornListe[0], 0.13, 6.0, 6.0, 0.43, 0.026, 0.001);
        // A boiler room with an opening to the open air: its supply air needs 3 Pa.
        doc.AufRaum.Art.m_sW = CAufRaum::ART_HEIZRAUM;
        doc.AufRaum.FoerderdruckZuluft.m_dW = 3.0;
        doc.Aufbau.m_nStatus = 1;
        doc.Aufbau.Grunddaten.m_nStatus = 1;
        doc.AufRaum.m_nStatus = 1;
        w.m_nStatus = 1;
        for (auto& v : doc.VerbListe) v->m_nStatus = 1;
        for (auto& s : doc.SchornListe) s->m_nStatus = 1;
    }
};

}  // namespace

// Worked by hand as in FullLoadAgreesWithTheStandardWorkedByHand (natural gas σ(CO2) 9 %, ṁ 0.01
// kg/s, T_W 140 °C, spigot D 0.10 m; pieces D 0.08 m: 1 m high 0.5 m, then L2 m level; chimney D 0.13
// m, L = H = 6 m; walls 1/Λ 0.43, 26 mm, r 1 mm; S_E 1.5, S_H 0.5), pressure condition. The first
// piece's narrowing from the spigot (area ratio 0.64) has ζ 0.23; the second piece carries the inlet
// into the chimney (87°, area ratio 0.38) with ζ 0.43 on its own velocity. P_R = (ψ L/D + Σζ) ρ w²/2.
//   L2 = 8 m   T_e      T_m      T_o      ρ_m      w_m      P_H       P_R       P_G
//   piece 1  140.000  135.816  131.726  0.77033  2.58258   1.73868   2.09560   1.48024
//   piece 2  131.726  105.466   83.475  0.83208  2.39092   0         12.09140  −0.30309
//   chimney   83.475   70.392   59.092  0.91703  0.82156  12.22934   0.63672  −1.94086
//   P_Z = 12.22934 − 1.5 · 0.63672 + 1.94086 = 13.2151 Pa
//   P_FV2 = 1.5 · 12.09140 − 0.30309 − 0 = 17.8340 Pa (the second piece's P_E − P_H)
//   P_Z − (P_B + P_FV2) = 13.22 − (3.00 + 17.83) = −7.61 Pa: the second piece's inlet stands 7.6 Pa
//   above the room's pressure, though P_Z ≥ P_B.
//   L2 = 2 m: piece 2 ρ_m 0.79281, w_m 2.50935, P_R 3.98997, P_G −0.09223; chimney P_H 16.17182,
//   P_R 0.69451, P_G −2.13237: P_Z = 16.17182 − 1.5 · 0.69451 + 2.13237 = 17.2624 Pa; P_FV2 = 1.5 ·
//   3.98997 − 0.09223 = 5.8927 Pa; 17.26 − (3.00 + 5.89) = 8.37 Pa: met.
// The schematic's row, the proof page's row and the report's line show that margin and the verdict
// the run judged.
TEST_F(UeberdruckGeraetHinterZweiStuecken, TheSupplyAirIsJudgedBehindTheTransitionEverywhereAlike)
{
    struct Fall {
        double L2, Pz, Pfv2;
        bool bErfuellt;
    };
    for (const Fall& f : {Fall{8.0, 13.2151, 17.8340, false}, Fall{2.0, 17.2624, 5.8927, true}}) {
        SCOPED_TRACE(f.L2);
        m_doc = std::make_unique<CBrantelDoc>();
        Baue(f.L2);
        CBrantelDoc& doc = *m_doc;
        doc.OnBerechnung();
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
        const int i = doc.SKopf.FindHauptErgebnis();
        ASSERT_GE(i, 0);
        const CErgebnis& e = *doc.SKopf.aErgebnisse[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.UebergangArt, CErgebnis::kUebergangZwischenVerb);
        EXPECT_NEAR(e.Pz, f.Pz, 0.01);
        EXPECT_NEAR(e.UebergangDruck, f.Pfv2, 0.01);
        EXPECT_DOUBLE_EQ(e.PzeZuluft, 3.0);
        EXPECT_GE(fnRunden(e.Pz, 100.0), 3.0);  // the draught alone covers the supply air
        EXPECT_EQ(e.IsErfuellt(CErgebnis::kZuluft), f.bErfuellt);
        EXPECT_EQ(e.IsDruckErfuellt(), f.bErfuellt && e.IsErfuellt(CErgebnis::kDruck));
        if (!f.bErfuellt) {
            EXPECT_EQ(doc.SKopf.IsNachweisErfuellt(), 0);
        }

        // The margin from the record's rounded terms, as each place prints it.
        const double pz = fnRunden(e.Pz, 100.0), pfv2 = fnRunden(e.UebergangDruck, 100.0);
        const double marge = fnRunden(pz - (pfv2 + 3.0), 100.0);
        EXPECT_EQ(marge >= 0.0, f.bErfuellt);
        const auto text = [](double x, int n, char c) {
            std::string s = brn::Format(n == 2 ? "%.2f" : "%g", x);
            std::replace(s.begin(), s.end(), '.', c);
            return s;
        };
        // The schematic's box.
        CSKopfListe::Umgebung u = CSKopfListe::UmgebungDesKopfs(doc.SKopf, true, ',');
        CSKopfListe liste(doc.SKopf.aErgebnisse, nullptr, u);
        std::string label, wert, einheit;
        ASSERT_TRUE(liste.GetZeile(label, wert, einheit, 0));
        ASSERT_TRUE(liste.GetZeile(label, wert, einheit, 0));
        EXPECT_EQ(label, "Pz-(PB+Pfv2)");
        EXPECT_EQ(wert, text(marge, 2, ','));
        // The proof page: the row with its class, and the pressure verdict.
        brn::ProgramState().m_ergebnisGueltig = true;
        brn::ProgramState().m_decimal = ",";
        std::string html;
        doc.SKopf.WriteErgebnisHtml(html);
        const std::string zeile = ">P<sub>Z</sub> - (P<sub>B</sub> + P<sub>FV2</sub>)</td><td class=\"" +
                                  std::string(f.bErfuellt ? "OK" : "NOK") + "\">" + text(marge, 0, ',') + " Pa</td>";
        EXPECT_NE(html.find(zeile), std::string::npos) << html;
        EXPECT_NE(html.find(std::string("Druckbedingung</td><td class=\"") +
                            (e.IsDruckErfuellt() ? "erfuellt" : "nichterfuellt")),
                  std::string::npos)
            << html;
        // The report's line of the supply air: the draught left behind the transition against P_B.
        std::map<std::string, std::string> v;
        const auto variablen = GetLLVariablen(doc.SKopf, false, ',');
        for (const LLVariable& x : GetLLNachweis(variablen, false, doc.SKopf.IsNachweisErfuellt(), ','))
            v[x.strName] = x.strWert;
        EXPECT_EQ(v["Rel_pb"], "Pz - Pfv2 = " + text(pz, 0, ',') + " Pa - " + text(pfv2, 0, ',') + " Pa " +
                                   (f.bErfuellt ? "\xE2\x89\xA5" : "<") + " PB = 3 Pa");
        EXPECT_EQ(v["Urteil_pb"], f.bErfuellt ? "erfüllt" : "nicht erfüllt");
    }
}
