// The single-occupancy driver: the candidates of a cross-section optimisation from a dimension
// table of our own, where it stops and where it leaves the sections; and the renovation.
#include <vector>

#include "EinzelbelegungUmgebung.h"
#include "platform/StringTable.h"

namespace {

constexpr double kPi = 3.141592653589793;  // the program rounds π to 3.141592654: compare to 1e-9

class Optimierung : public SkriptTest {
protected:
    void SetUp() override
    {
        SkriptTest::SetUp();
        // The user's own cross-section is larger than every candidate.
        for (auto& s : m_doc->SchornListe) {
            s->m_cwsQForm.m_sW = 0;
            s->m_cwdDh.m_dW = 0.2;
        }
        Tabelle({0.10, 0.12, 0.14});
        m_doc->AutoOptimierung = 1;
    }
    // The standard round diameters the sections fall back to without a system table.
    static void Tabelle(const std::vector<double>& d)
    {
        InnenTabListen& t = InnenTab();
        t.Leeren();
        for (double x : d) t.R.push_back({x, 0.0});
        t.bGeladen = true;
    }
    std::vector<double> Kandidaten() const
    {
        std::vector<double> k;
        for (const auto& satz : m_doc->ErgebnisListe) {
            EXPECT_FALSE(satz.empty());
            if (!satz.empty()) k.push_back(satz.front()->Kandidat.Durchmesser);
        }
        return k;
    }
    std::vector<double> Durchmesser() const
    {
        std::vector<double> d;
        for (const auto& s : m_doc->SchornListe) d.push_back(s->m_cwdDh.m_dW);
        return d;
    }
    CBrantelDoc::Folgebefehle m_folge;
};

}  // namespace

TEST_F(Optimierung, EveryCandidateOfTheTableIsCalculatedFromTheFirstOn)
{
    m_doc->BerechnungEF(m_folge);
    EXPECT_EQ(Kandidaten(), (std::vector<double>{0.10, 0.12, 0.14}));
    // Each set holds the candidate's load cases, stamped with its area: π · 0.12² / 4 = 0.0113097 m².
    ASSERT_EQ(m_doc->ErgebnisListe[1].size(), 1u);
    EXPECT_NEAR(m_doc->ErgebnisListe[1][0]->Kandidat.Flaeche, kPi * 0.0144 / 4.0, 1e-9);
    EXPECT_NEAR(m_doc->ErgebnisListe[1][0]->Kandidat.Umfang, kPi * 0.12, 1e-9);
    EXPECT_EQ(Durchmesser(), (std::vector<double>{0.14, 0.14, 0.14}));
    EXPECT_NEAR(m_doc->SchornListe[2]->m_cwdA.m_dW, kPi * 0.0196 / 4.0, 1e-9);
    EXPECT_EQ(m_doc->AutoOptimierung, 1);  // the view clears it when the table closes
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_TRUE(m_folge.befehle.empty());
}

TEST_F(Optimierung, TableWithOneCrossSectionGivesOneCandidate)
{
    Tabelle({0.13});
    m_doc->BerechnungEF(m_folge);
    EXPECT_EQ(Kandidaten(), std::vector<double>{0.13});
    EXPECT_EQ(Durchmesser(), (std::vector<double>{0.13, 0.13, 0.13}));
}

TEST_F(Optimierung, AutomaticModesStopAtTheFirstPassingCandidate)
{
    // Candidates below 0.115 m lack draught (25 Pa required against 20 Pa).
    CBrantelDoc& doc = *m_doc;
    m_skript.m_skript = [&doc](AbgasZustand& z, const SkriptModul::Aufruf&) {
        if (doc.SchornListe[0]->m_cwdDh.m_dW < 0.115) z.dPze = 25.0;
    };
    struct Fall {
        bool bWeb, bAnfrage;
        std::vector<double> kandidaten;
    };
    const Fall faelle[] = {
        {false, false, {0.10, 0.12, 0.14}},
        {true, false, {0.10, 0.12}},
        {false, true, {0.10, 0.12}},
    };
    for (const Fall& f : faelle) {
        brn::ProgramState().m_webProjekt = f.bWeb;
        brn::ProgramState().m_anfrage = f.bAnfrage;
        doc.ErgebnisListe.clear();
        doc.AutoOptimierung = 1;
        doc.BerechnungEF(m_folge);
        EXPECT_EQ(Kandidaten(), f.kandidaten) << f.bWeb << f.bAnfrage;
        // The sections stand on the candidate calculated last.
        EXPECT_EQ(doc.SchornListe[0]->m_cwdDh.m_dW, f.kandidaten.back());
        EXPECT_EQ(doc.ErgebnisListe.front().front()->Erfuellt, 0);
    }
}

TEST_F(Optimierung, CandidateThatDoesNotFitLeavesEverySectionOnTheLastCalculatedOne)
{
    // The top section stands in a round shaft of 0.13 m: 0.14 m does not fit.
    CSchorn& oben = *m_doc->SchornListe[2];
    oben.m_nArt = CRohr::ART_SCHACHT;
    oben.m_cwsQFormSchacht.m_sW = 0;
    oben.m_cwdDhSchacht.m_dW = 0.13;
    oben.m_cwdDaemmDicke.m_dW = 0.0;
    m_doc->BerechnungEF(m_folge);
    EXPECT_EQ(Kandidaten(), (std::vector<double>{0.10, 0.12}));
    // The lower sections took 0.14 m before the top one failed; they are set back as well.
    EXPECT_EQ(Durchmesser(), (std::vector<double>{0.12, 0.12, 0.12}));
    EXPECT_NEAR(m_doc->SchornListe[0]->m_cwdA.m_dW, kPi * 0.0144 / 4.0, 1e-9);
}

// Already the table's first cross-section does not fit the shaft: nothing to optimise. The sections
// keep the user's own cross-section (not the table's first), one ordinary run follows, and the
// message says why.
TEST_F(Optimierung, FirstCandidateThatDoesNotFitKeepsTheOwnCrossSectionAndSaysWhy)
{
    // The top section stands in a round shaft of 0.09 m: 0.10 m does not fit.
    CSchorn& oben = *m_doc->SchornListe[2];
    oben.m_nArt = CRohr::ART_SCHACHT;
    oben.m_cwsQFormSchacht.m_sW = 0;
    oben.m_cwdDhSchacht.m_dW = 0.09;
    oben.m_cwdDaemmDicke.m_dW = 0.0;
    m_doc->BerechnungEF(m_folge);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text, brn::LoadString(10964));
    EXPECT_EQ(m_meldungen.m_entries[0].text.rfind("Optimieren kann nicht durchgeführt werden.", 0), 0u);
    EXPECT_EQ(m_doc->AutoOptimierung, 0);
    EXPECT_TRUE(m_doc->ErgebnisListe.empty());
    EXPECT_EQ(m_doc->SKopf.aErgebnisse.size(), 1u);
    EXPECT_EQ(Durchmesser(), (std::vector<double>{0.2, 0.2, 0.2}));
    // π · 0.2² / 4 = 0.0314159 m²
    EXPECT_NEAR(m_doc->SchornListe[0]->m_cwdA.m_dW, kPi * 0.04 / 4.0, 1e-9);
}

TEST_F(Optimierung, EmptyTableCalculatesOnceWithoutOptimising)
{
    Tabelle({});
    m_doc->BerechnungEF(m_folge);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text, brn::LoadString(10376));
    EXPECT_EQ(m_meldungen.m_entries[0].text.rfind("Optimieren kann nicht durchgeführt werden.", 0), 0u);
    EXPECT_EQ(m_doc->AutoOptimierung, 0);
    EXPECT_TRUE(m_doc->ErgebnisListe.empty());
    EXPECT_EQ(m_doc->SKopf.aErgebnisse.size(), 1u);
    EXPECT_EQ(Durchmesser(), (std::vector<double>{0.2, 0.2, 0.2}));
}

TEST_F(Optimierung, EveryRunStartsWithASwitchedOffDefaultFan)
{
    m_doc->AutoOptimierung = 0;
    m_doc->Sauger.bDeaktiviert = 0;
    m_doc->WaermeListe[0]->MitSauger = 1;
    m_doc->BerechnungEF(m_folge);
    EXPECT_EQ(m_doc->Sauger.bDeaktiviert, 1);
    EXPECT_EQ(m_doc->WaermeListe[0]->MitSauger, 0);
    EXPECT_TRUE(m_doc->ErgebnisListe.empty());
    EXPECT_EQ(m_doc->SKopf.aErgebnisse.size(), 1u);
}

TEST_F(Optimierung, RenovationTurnsThePipeIntoTheShaftAndBack)
{
    CBrantelDoc& doc = *m_doc;
    for (auto& s : doc.SchornListe) {
        s->m_nStatus = 1;
        s->m_cwdDh.m_dW = 0.18;
        s->m_cwdA.m_dW = kPi * 0.18 * 0.18 / 4.0;
        s->m_cwdWangendicke.m_dW = 0.05;
        s->m_cwdWdw.m_dW = 0.12;
        s->m_cwdRauhigkeit.m_dW = 0.005;
        s->m_cwstrBauart.m_cs = "Mauerwerk";
    }
    // Section 2 already has a shaft and stays as it is; section 0 is not renovated (start index 1).
    doc.SchornListe[2]->m_nArt = CRohr::ART_SCHACHT;
    doc.SetSchornSanierung(1, 1);
    const CSchorn& s1 = *doc.SchornListe[1];
    EXPECT_EQ(s1.m_cwdDhSchacht.m_dW, 0.18);
    EXPECT_EQ(s1.m_cwdWandSchacht.m_dW, 0.05);
    EXPECT_EQ(s1.m_cwdWdwSchacht.m_dW, 0.12);
    EXPECT_EQ(s1.m_cwdRauhigkeitSchacht.m_dW, 0.005);
    EXPECT_EQ(s1.m_cwstrBauartSchacht.m_cs, "Mauerwerk");
    EXPECT_EQ(s1.m_cwdDh.m_dW, 0.0);
    EXPECT_EQ(s1.m_cwdA.m_dW, 0.0);
    EXPECT_TRUE(s1.m_cwstrBauart.m_cs.empty());
    EXPECT_EQ(s1.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s1.m_cwdWangendicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s1.m_nStatus, 3);
    EXPECT_EQ(doc.SchornListe[0]->m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(doc.SchornListe[0]->m_nStatus, 1);
    EXPECT_EQ(doc.SchornListe[2]->m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(doc.SchornListe[2]->m_nStatus, 1);

    // Back: the section now stands in its shaft and is valid again.
    CSchorn& s = *doc.SchornListe[1];
    s.m_nArt = CRohr::ART_SCHACHT;
    s.m_nStatus = 1;
    doc.SetSchornSanierung(0, 1);
    EXPECT_EQ(s.m_cwdDh.m_dW, 0.18);
    EXPECT_NEAR(s.m_cwdA.m_dW, kPi * 0.18 * 0.18 / 4.0, 1e-15);
    EXPECT_EQ(s.m_cwdWangendicke.m_dW, 0.05);
    EXPECT_EQ(s.m_cwdWdw.m_dW, 0.12);
    EXPECT_EQ(s.m_cwstrBauart.m_cs, "Mauerwerk");
    EXPECT_EQ(s.m_cwdDhSchacht.m_dW, 0.0);
    EXPECT_TRUE(s.m_cwstrBauartSchacht.m_cs.empty());
    EXPECT_EQ(s.m_nStatus, 3);
}
