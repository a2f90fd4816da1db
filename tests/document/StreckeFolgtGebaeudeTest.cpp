// A section or a floor added through the layout pages takes its stretch where it stands in the
// building the planner gave: the chimney keeps the building's height (or the planner is told that it
// grew), the zones stay where they lie, the roof's proposal goes with the roof, and a share the
// planner typed stays typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BelegungenAendern.h"
#include "DocumentTestUmgebung.h"
#include "calculation/CErgebnis_MF.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/RohrDach.h"
#include "support/BeispielUmgebung.h"

namespace {

class StreckeFolgtGebaeude : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_decimal = ".";
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
    }
    void TearDown() override
    {
        m_doc.reset();
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    CBrantelDoc& Oeffne(const std::string& name)
    {
        m_doc = m_umgebung->Oeffne(name);
        return *m_doc;
    }
    // Ctrl+N, then n floors of one heat generator each taken over from the occupancy page.
    CBrantelDoc& Neu(int n)
    {
        m_doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(m_doc->OnNewDocument());
        EXPECT_TRUE(belegung::NimmAufbau(*m_doc, [&](CAufBauE& k) { belegung::Aendere(*m_doc, k, n); }));
        return *m_doc;
    }
    // "Belegungstabelle": n floors; "Abschnitte": n sections above the floors (multiple occupancy)
    // or n + 1 sections (single occupancy).
    void Belegungen(int n)
    {
        ASSERT_TRUE(belegung::NimmAufbau(*m_doc, [&](CAufBauE& k) { ASSERT_TRUE(belegung::Aendere(*m_doc, k, n)); }));
    }
    void Abschnitte(int n)
    {
        ASSERT_TRUE(belegung::NimmAufbau(*m_doc, [n](CAufBauE& k) { k.AbsSchorn.m_sW = static_cast<short>(n); }));
    }
    CSchorn& S(int n)
    {
        for (auto& s : m_doc->SchornListe)
            if (s->m_nBelegung == n) return *s;
        ADD_FAILURE() << "no section " << n;
        return *m_doc->SchornListe.front();
    }
    double Hoehe() const
    {
        double h = 0.0;
        for (const auto& s : m_doc->SchornListe) h += s->m_cwdH.m_dW;
        return h;
    }
    // The section's page opened and left with "Weiter": what it shows is taken over.
    void SeiteWeiter(CSchorn& s)
    {
        const std::unique_ptr<CSchorn> seite = s.ErstelleArbeitskopie();
        s = *seite;
        s.m_nStatus = CISCBase::STATUS_GUELTIG;
    }
    // Every page marked for review seen without a change, then "Ergebnis"; P_Z − P_B of floor 1 at
    // full load of all.
    double Reserve11()
    {
        const auto gesehen = [](auto& liste) {
            for (auto& e : liste)
                if (e->m_nStatus != CISCBase::STATUS_GUELTIG) e->m_nStatus = CISCBase::STATUS_GUELTIG;
        };
        gesehen(m_doc->SchornListe);
        gesehen(m_doc->VerbListe);
        gesehen(m_doc->WaermeListe);
        gesehen(m_doc->AufRaumListe);
        m_doc->OnBerechnung();
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
        if (!m_doc->SKopf.pErgebnisMF) return 0.0;
        const CErgebnis_MF::Zelle& z = m_doc->SKopf.pErgebnisMF->GetMatrix(0).At(0, 0);
        return z.Druck - z.Zuluft;
    }
    // The sections' zones in the open, one after the other from the bottom, in m.
    std::vector<double> FreiVonUnten()
    {
        std::vector<double> frei;
        for (int n = 1; n <= static_cast<int>(m_doc->SchornListe.size()); ++n) frei.push_back(S(n).m_cwdLaengeFrei.m_dW);
        return frei;
    }

    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
};

}  // namespace

// Mehrfach-2-Geschosse: section 1 of 2.8 m, section 2 of 5.0 m to the outlet, 2.2 m warm in the top
// floor, 1.8 m in the cold attic (36 %, typed), 1.0 m in the open (20 %, proposed). "Abschnitte" 2
// adds a section above the floors: it starts where the roof's zones begin, 2.2 m above floor 2
// (below the storey of 2.8 m), and takes them whole: 1.8 + 1.0 = 2.8 m (64.286 / 35.714 %).
// Section 2 keeps its 2.2 m warm. The chimney stays 7.8 m, the open zone stands once, on the top,
// and the run gives floor 1 what the sample's one section gives, within what the division of the
// flue's path changes (the gas cools a little faster at the start of a shorter section, as for the
// wood stove's 7 m in two: 0.45 Pa).
//
// Then "Belegungstabelle" 3: floor 3 enters a storey (2.8 m, section 1's) above floor 2, where the
// section above the floors starts: the building gives no room for it. The chimney grows by the
// storey, 10.6 m, and the planner is told; section 3 is a storey as section 1, the section above the
// floors keeps its 2.8 m with the roof.
TEST_F(StreckeFolgtGebaeude, ASectionAboveTheFloorsAndAFloorAddedKeepTheBuildingsHeightAndZones)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    const double dSample = Reserve11();
    ASSERT_NEAR(Hoehe(), 7.8, 1e-9);

    Abschnitte(1);
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    EXPECT_NEAR(Hoehe(), 7.8, 1e-9) << "no height nobody gave";
    EXPECT_NEAR(S(2).m_cwdL.m_dW, 2.2, 1e-9);
    EXPECT_NEAR(S(2).m_cwdLaengeWarm.m_dW, 2.2, 1e-9);
    EXPECT_NEAR(S(2).m_cwdLaengeKalt.m_dW + S(2).m_cwdLaengeFrei.m_dW, 0.0, 1e-9);
    CSchorn& oben = S(3);
    EXPECT_NEAR(oben.m_cwdL.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(oben.m_cwdH.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(oben.m_cwdLaengeKalt.m_dW, 1.8, 1e-9);
    EXPECT_NEAR(oben.m_cwdLaengeFrei.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(oben.m_cwdAnteilKalt.m_dW, 64.285714286, 1e-6);
    EXPECT_NEAR(oben.m_cwdAnteilFrei.m_dW, 35.714285714, 1e-6);
    EXPECT_TRUE(brn::dach::IstDachAbschnitt(oben));
    for (CSchorn* s : {&S(2), &oben}) {
        EXPECT_EQ(s->m_cwdL.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(s->m_cwdH.m_nStatus, WS_VORSCHLAG);
    }
    EXPECT_EQ(oben.m_cwdAnteilKalt.m_nStatus, WS_EINGABE) << "the typed cold zone stays typed";
    EXPECT_EQ(oben.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(oben.m_nStatus, CISCBase::STATUS_UNGEPRUEFT) << "its page still to be looked at";
    // Its page shows the stretch it got, not the roof section's 5 m and zones again.
    const std::unique_ptr<CSchorn> seite = oben.ErstelleArbeitskopie();
    EXPECT_NEAR(seite->m_cwdL.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(seite->m_cwdLaengeFrei.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(Reserve11(), dSample, 0.5) << "the sample's chimney, divided";
    EXPECT_TRUE(m_meldungen.m_entries.empty());

    Belegungen(3);
    ASSERT_EQ(m_doc->SchornListe.size(), 4u);
    const std::vector<double> L = {2.8, 2.2, 2.8, 2.8};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(S(n).m_cwdL.m_dW, L[static_cast<std::size_t>(n - 1)], 1e-9);
        EXPECT_NEAR(S(n).m_cwdH.m_dW, L[static_cast<std::size_t>(n - 1)], 1e-9);
    }
    EXPECT_EQ(FreiVonUnten(), (std::vector<double>{0.0, 0.0, 0.0, 1.0})) << "the open zone once, on the top";
    EXPECT_NEAR(S(4).m_cwdLaengeKalt.m_dW, 1.8, 1e-9);
    EXPECT_NEAR(S(3).m_cwdLaengeKalt.m_dW, 0.0, 1e-9) << "a storey as section 1";
    EXPECT_NEAR(Hoehe(), 10.6, 1e-9);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << "the chimney grew: the planner is told";
    EXPECT_NE(m_meldungen.m_entries.front().text.find("2.8 m"), std::string::npos);
    EXPECT_NE(m_meldungen.m_entries.front().text.find("10.6 m"), std::string::npos);
    // The sketch's total is the sections' total.
    const std::string info = m_doc->GetWert(DwTextSchornInfo).Text();
    EXPECT_NE(info.find("10.6"), std::string::npos) << info;
}

// A new project of two floors, the proposals as offered: section 1 is a storey inside the building
// and shows none in the open before and after its length is typed; section 2, the roof section,
// starts from section 1 on its page (8 m) and is proposed wholly in the open. A floor added makes
// section 2 a storey: the roof's proposal goes to section 3 and section 2's is a storey's, 0 %, as
// in the same building made at once with three floors. Section 2's 8 m was section 1's storey, so
// floor 3 enters 8 m above floor 2 and section 3 starts from section 2 as the made one does.
TEST_F(StreckeFolgtGebaeude, AStoreyThatWasTheRoofSectionGivesTheRoofsProposalUp)
{
    const auto neu = [this](int n) {
        Neu(n);
        ASSERT_EQ(m_doc->Mehrfachbelegung, 1);
        ASSERT_EQ(static_cast<int>(m_doc->SchornListe.size()), n);
        for (int b = 1; b <= n; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(S(b).m_cwdAnteilFrei.m_dW, b == n ? 100.0 : 0.0) << "only the roof section in the open";
            EXPECT_EQ(S(b).m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
        }
        CSchorn& s1 = S(1);
        s1.m_cwdL.m_dW = 8.0;
        s1.m_cwdL.m_nStatus = WS_EINGABE;
        s1.WertGeaendert(&s1.m_cwdL);
        EXPECT_EQ(s1.m_cwdAnteilFrei.m_dW, 0.0);
        s1.m_nStatus = CISCBase::STATUS_GUELTIG;
        for (int b = 2; b <= n; ++b) SeiteWeiter(S(b));
    };
    neu(3);
    if (HasFatalFailure()) return;
    struct Stand {
        double L, frei;
    };
    std::vector<Stand> aufEinmal;
    for (int b = 1; b <= 3; ++b) aufEinmal.push_back({S(b).m_cwdL.m_dW, S(b).m_cwdAnteilFrei.m_dW});
    ASSERT_EQ(aufEinmal.back().frei, 100.0);
    ASSERT_EQ(aufEinmal[1].frei, 0.0);

    neu(2);
    if (HasFatalFailure()) return;
    ASSERT_EQ(S(2).m_cwdAnteilFrei.m_dW, 100.0);
    ASSERT_DOUBLE_EQ(S(2).m_cwdL.m_dW, 8.0);
    Belegungen(3);
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE(b);
        const Stand& a = aufEinmal[static_cast<std::size_t>(b - 1)];
        EXPECT_DOUBLE_EQ(S(b).m_cwdL.m_dW, a.L);
        EXPECT_DOUBLE_EQ(S(b).m_cwdH.m_dW, a.L) << "each floor a storey above the one below";
        EXPECT_DOUBLE_EQ(S(b).m_cwdAnteilFrei.m_dW, a.frei);
        EXPECT_EQ(S(b).m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    }
    EXPECT_DOUBLE_EQ(S(2).m_cwdLaengeFrei.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(S(3).m_cwdLaengeFrei.m_dW, 8.0);
}

// Holzofen-Mauerwerk, 43 % in the open typed on its one section of 7 m: 3.01 m above the roof.
// "Abschnitte" 2 divides the chimney below the roof's zone (the stretch below it, 3.99 m, halved,
// as for every section added to a single chimney): section 1 of 1.995 m keeps the typed share as
// typed, 0 % of it lying there; section 2 of 5.005 m holds the typed 3.01 m, 60.140 %, typed.
// "im Schacht hinterlüftet" then changes the kind of both: the typed share stays as typed.
TEST_F(StreckeFolgtGebaeude, ATypedShareInTheOpenStaysTypedThroughANewSectionAndAnArrangement)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    CSchorn& s = *m_doc->SchornListe.front();
    ASSERT_DOUBLE_EQ(s.m_cwdL.m_dW, 7.0);
    s.m_cwdAnteilFrei.m_dW = 43.0;
    s.m_cwdAnteilFrei.m_nStatus = WS_EINGABE;
    s.WertGeaendert(&s.m_cwdAnteilFrei);
    ASSERT_NEAR(s.m_cwdLaengeFrei.m_dW, 3.01, 1e-9);

    const auto erwarte = [this](const char* wann) {
        SCOPED_TRACE(wann);
        ASSERT_EQ(m_doc->SchornListe.size(), 2u);
        EXPECT_NEAR(S(1).m_cwdL.m_dW, 1.995, 1e-9);
        EXPECT_NEAR(S(2).m_cwdL.m_dW, 5.005, 1e-9);
        EXPECT_EQ(S(1).m_cwdAnteilFrei.m_dW, 0.0);
        EXPECT_NEAR(S(2).m_cwdLaengeFrei.m_dW, 3.01, 1e-9);
        EXPECT_NEAR(S(2).m_cwdAnteilFrei.m_dW, 60.139860140, 1e-6);
        for (int n : {1, 2}) {
            EXPECT_EQ(S(n).m_cwdAnteilFrei.m_nStatus, WS_EINGABE) << n << ": typed, not proposed";
            EXPECT_EQ(S(n).m_cwdLaengeFrei.m_nStatus, WS_EINGABE) << n;
        }
        // The new section's page, which starts from the section below, shows what it holds.
        const std::unique_ptr<CSchorn> seite = S(2).ErstelleArbeitskopie();
        EXPECT_NEAR(seite->m_cwdAnteilFrei.m_dW, 60.139860140, 1e-6);
        EXPECT_EQ(seite->m_cwdAnteilFrei.m_nStatus, WS_EINGABE) << "no \"*\" on the page";
    };
    Abschnitte(1);
    erwarte("a section added");
    ASSERT_TRUE(belegung::NimmAufbau(*m_doc, [](CAufBauE& k) { k.AnordnungCode.m_sW = 0x10000120; }));
    ASSERT_EQ(S(2).m_nArt, CRohr::ART_SCHACHT_BELUEFTET);
    erwarte("in a ventilated shaft");
}

// A single chimney of a new project, its roof section proposed wholly in the open, gets a second
// section: the roof's proposal is no zone to divide, it goes to the new top one; the lower one, a
// stretch inside the building, has none in the open.
TEST_F(StreckeFolgtGebaeude, TheRoofsProposalGoesWithTheRoofInASingleChimney)
{
    m_doc = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(m_doc->OnNewDocument());
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    CSchorn& s = *m_doc->SchornListe.front();
    s.m_cwdL.m_dW = 6.0;
    s.m_cwdL.m_nStatus = WS_EINGABE;
    s.WertGeaendert(&s.m_cwdL);
    s.m_nStatus = CISCBase::STATUS_GUELTIG;
    ASSERT_EQ(s.m_cwdAnteilFrei.m_dW, 100.0);
    ASSERT_EQ(s.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    Abschnitte(1);
    ASSERT_EQ(m_doc->SchornListe.size(), 2u);
    EXPECT_DOUBLE_EQ(S(1).m_cwdL.m_dW, 3.0);
    EXPECT_DOUBLE_EQ(S(2).m_cwdL.m_dW, 3.0);
    EXPECT_EQ(S(1).m_cwdAnteilFrei.m_dW, 0.0);
    EXPECT_EQ(S(2).m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_DOUBLE_EQ(S(2).m_cwdLaengeFrei.m_dW, 3.0);
    for (int n : {1, 2}) EXPECT_EQ(S(n).m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG) << n;
}
