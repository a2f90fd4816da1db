// A whole multiple-occupancy system built by the structure builder and calculated by the run.
#include <gtest/gtest.h>

#include "MehrfachUmgebung.h"

namespace {

class AnlageMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        BaueZweiGeschosse(0.1, 0.1, 0.13, 0.43);
    }
};

// The calculation command runs the multiple-occupancy driver: every operating state of the
// layout runs in its order and leaves its statistics entry, the result is valid and nothing is
// reported. (All at full load, each alone for both heat generators and the temperature condition;
// without part-load data and without a limit of the under-pressure no other state runs.)
TEST_F(AnlageMF, CommandCalculatesEveryOperatingState)
{
    CBrantelDoc& doc = *m_doc;
    const auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    for (auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    const CErgebnis_MF& e = *doc.SKopf.pErgebnisMF;
    // indices: all at full load 0, each alone 1 and 2, temperature condition 3
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST], 0);
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_ALLE_TEILLAST], -1);
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_UNTERDRUCK_VOLLLAST], -1);
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_TEMPERATUR], 3);
    EXPECT_EQ(e.Statistik.size(), 4u);
    for (const CErgebnisStat& s : e.Statistik) EXPECT_GT(s.Runden, 0);
    // both heat generators took part in all at full load and their iteration was solved
    for (int b = 1; b <= 2; ++b) {
        const auto& c = e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(b - 1, 0);
        EXPECT_EQ(c.Geloest, 1) << b;
        EXPECT_GT(c.Massenstrom, 0.0) << b;
        EXPECT_DOUBLE_EQ(c.MassenstromRef, 0.01) << b;
    }
    EXPECT_EQ(doc.ZustandMF, 1);
    EXPECT_EQ(doc.Abbruch, 0);
}

// "Calculate without iterations": one pass per state (all at full load has no pre-pass then, the
// temperature condition keeps its own), and the states each alone do not run.
TEST_F(AnlageMF, WithoutIterationEveryStateRunsOnePass)
{
    CBrantelDoc& doc = *m_doc;
    doc.Aufbau.OhneIteration.m_sW = 1;
    const auto folge = doc.OnBerechnung();
    for (auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    const CErgebnis_MF& e = *doc.SKopf.pErgebnisMF;
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_EINZEL_VOLLLAST], -1);
    EXPECT_EQ(doc.SKopf.nSpalte[CSKopf::SP_TEMPERATUR], 1);
    ASSERT_EQ(e.Statistik.size(), 2u);
    EXPECT_EQ(e.Statistik[0].Runden, 1);
    EXPECT_EQ(e.Statistik[1].Runden, 2);
}

// The temperature condition of the two floors: a section inside the building without outdoor or
// unheated parts takes 20 °C outside its outlet for T_iob = T_o − k_B / (α_i + α_K) (T_o − T_ub);
// the top floor's connecting piece shares its number with the top chimney section but is no
// chimney section, so it too takes 20 °C. Only the top chimney section takes the outlet's
// temperature. The Nusselt lengths run from the lowest floor's heat generator: each floor's 1 m
// piece 1 m, the chimney sections 1 + 3 = 4 m and 1 + 3 + 3 = 7 m.
TEST_F(AnlageMF, TopFloorsConnectingPieceTakesTwentyDegreesOutside)
{
    CBrantelDoc& doc = *m_doc;
    doc.OnBerechnung();
    for (auto& m : m_meldungen.m_entries) ADD_FAILURE() << m.text;
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    const int nTemp = doc.SKopf.nSpalte[CSKopf::SP_TEMPERATUR];
    const int nOben = doc.GetWert(DwLetzterSchornAbschnitt).Int();
    ASSERT_EQ(nOben, 2);
    const auto tiob = [&](const CRohr& r, double tub) {
        const CRechnen* t = r.GetRechnenSatz(true, nTemp);
        if (!t) return -999.0;
        const double To = t->m_cwdTo.m_dW;
        return To - t->m_cwdKb.m_dW / (t->m_cwdAlphaI.m_dW + t->m_dAlphaK) * (To - tub);
    };
    ASSERT_EQ(doc.VerbListe.size(), 2u);
    for (const auto& v : doc.VerbListe) {
        const CRechnen* t = v->GetRechnenSatz(true, nTemp);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->m_cwdTiob.m_dW, tiob(*v, 20.0), 1e-9) << v->m_nBelegung;
        EXPECT_DOUBLE_EQ(v->NusseltLaenge(), 1.0) << v->m_nBelegung;
    }
    const CGrunddaten& gd = doc.Aufbau.Grunddaten;
    for (const auto& s : doc.SchornListe) {
        const CRechnen* t = s->GetRechnenSatz(true, nTemp);
        ASSERT_TRUE(t);
        const double tub = s->m_nBelegung == nOben
                               ? gd.GetMuendungsTemp(s->m_nArt, doc.Aufbau.Feucht.m_sW != 0,
                                                     doc.GetWert(DwSchornHoehe).Double())
                               : 20.0;
        EXPECT_NEAR(t->m_cwdTiob.m_dW, tiob(*s, tub), 1e-9) << s->m_nBelegung;
        EXPECT_DOUBLE_EQ(s->NusseltLaenge(), s->m_nBelegung == 1 ? 4.0 : 7.0) << s->m_nBelegung;
    }
}

}  // namespace
