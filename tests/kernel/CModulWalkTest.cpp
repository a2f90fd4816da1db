// The calculation passes of EN 13384-1 and EN 13384-2 and the pressure pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "FakeModul.h"
#include "platform/Interfaces.h"
#include "support/TempFolder.h"

namespace {

using K = ModulKlasse;
using Log = std::vector<std::string>;

class Walk : public ::testing::Test {
protected:
    FakeModul* Neu(K k, const char* name)
    {
        m_module.push_back(std::make_unique<FakeModul>(m_log, k, name));
        return m_module.back().get();
    }
    FakeLog m_log;
    std::vector<std::unique_ptr<FakeModul>> m_module;
    CRechenLauf m_lauf;
};

// A EN 13384-1 tree after dissolving the junctions:
//   Kopf <- S1, S1's continuation S2 <- V <- W, S1's upstream link a secondary-air device NL.
struct TeilEins {
    FakeModul *kopf, *s1, *s2, *v, *w, *nl;
};

TEST_F(Walk, TraversierenCalculatesLinksFirstAndTheSideDeviceWithTheContinuationsState)
{
    TeilEins t{Neu(K::SKopf, "Kopf"), Neu(K::Schorn, "S1"), Neu(K::Schorn, "S2"),
               Neu(K::Verb, "V"),     Neu(K::Waerme, "W"),  Neu(K::NebenLuft, "NL")};
    t.kopf->m_pZweig = t.s1;
    t.s1->m_pVorgaenger = t.s2;
    t.s1->m_pZweig = t.nl;
    t.s2->m_pZweig = t.v;
    t.v->m_pZweig = t.w;
    m_lauf.m_nLastfallCode = 2;
    m_lauf.m_nSchritt = 4;

    AbgasZustand* z = t.kopf->Traversieren(m_lauf);

    EXPECT_EQ(m_log.eintraege, (Log{"W(-|-)", "V(W|-)", "S2(V|-)", "NL(S2|-)", "S1(NL|-)", "Kopf(S1|-)"}));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z, &t.kopf->m_zustand);
    EXPECT_DOUBLE_EQ(z->dM, 6.0);  // every element added one to the flow it received
    EXPECT_EQ(t.nl->m_nLastfall, 2);
    EXPECT_EQ(t.nl->m_nFall, 4);
    EXPECT_EQ(t.w->m_nLastfall, 2);
    EXPECT_EQ(t.w->m_nFall, 4);
}

TEST_F(Walk, TraversierenHandsValuesAAndBUpstream)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s = Neu(K::Schorn, "S");
    FakeModul* c = Neu(K::Schorn, "C");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = s;
    s->m_pZweig = w;
    s->m_pVorgaenger = c;
    kopf->m_dEigenerWertA = 0.04;
    kopf->m_dEigenerWertB = 0.5;
    s->m_dEigenerWertA = 0.02;
    s->m_dEigenerWertB = 0.25;
    kopf->Traversieren(m_lauf);
    EXPECT_DOUBLE_EQ(s->m_dWertA, 0.04);
    EXPECT_DOUBLE_EQ(s->m_dWertB, 0.5);
    EXPECT_DOUBLE_EQ(w->m_dWertA, 0.02);
    EXPECT_DOUBLE_EQ(c->m_dWertA, 0.02);
    EXPECT_DOUBLE_EQ(c->m_dWertB, 0.25);
}

TEST_F(Walk, AnElementWithoutStateHandsNoneOn)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = w;
    w->m_bOhneZustand = true;
    kopf->Traversieren(m_lauf);
    EXPECT_EQ(m_log.eintraege, (Log{"W(-|-)", "Kopf(-|-)"}));
}

// A EN 13384-2 tree with a junction: Kopf <- S1 <- J (side V <- W1, continuation S2 <- W2).
struct TeilZwei {
    FakeModul *kopf, *s1, *j, *v, *w1, *s2, *w2;
};

class WalkMF : public Walk {
protected:
    void SetUp() override
    {
        t = {Neu(K::SKopf, "Kopf"), Neu(K::Schorn, "S1"), Neu(K::Abzweige, "J"), Neu(K::Verb, "V"),
             Neu(K::Waerme, "W1"),  Neu(K::Schorn, "S2"), Neu(K::Waerme, "W2")};
        t.kopf->m_pZweig = t.s1;
        t.s1->m_pZweig = t.j;
        t.j->m_pZweig = t.v;
        t.v->m_pZweig = t.w1;
        t.j->m_pVorgaenger = t.s2;
        t.s2->m_pZweig = t.w2;
        m_lauf.m_pProgress = &m_progress;
    }
    TeilZwei t{};
    brn::CHeadlessProgress m_progress;
};

TEST_F(WalkMF, TraversierenMFGivesAJunctionTheStatesOfBothLinks)
{
    AbgasZustand* z = t.kopf->TraversierenMF(m_lauf, 9);
    EXPECT_EQ(m_log.eintraege,
              (Log{"W2(-|-)", "S2(W2|-)", "W1(-|-)", "V(W1|-)", "J(V|S2)", "S1(J|-)", "Kopf(S1|-)"}));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->csName, "Kopf");
    EXPECT_EQ(t.j->m_nArg, 9);
    EXPECT_EQ(m_progress.m_polls, 7);  // one per element
    EXPECT_FALSE(m_lauf.IsAbbruch());
}

TEST_F(WalkMF, TraversierenMFMakesNoExceptionForADeviceBesideTheChain)
{
    FakeModul* nl = Neu(K::NebenLuft, "NL");
    t.s2->m_pZweig = nl;  // in place of W2
    t.kopf->TraversierenMF(m_lauf, 0);
    EXPECT_EQ(m_log.eintraege[0], "NL(-|-)");  // walked like any upstream element
    EXPECT_EQ(m_log.eintraege[1], "S2(NL|-)");
}

TEST_F(WalkMF, ACancelStopsTheWalkAtTheNextElement)
{
    // Polls in walk order: Kopf, S1, J, S2, W2, V, W1. The user cancels while S2 is being walked
    // to: the fifth poll (W2) answers the cancel.
    m_progress.m_cancelAfter = 4;
    AbgasZustand* z = t.kopf->TraversierenMF(m_lauf, 0);
    EXPECT_EQ(z, nullptr);
    EXPECT_TRUE(m_lauf.IsAbbruch());
    EXPECT_TRUE(m_log.eintraege.empty());  // nothing is calculated after the cancel
    EXPECT_EQ(m_progress.m_polls, 5);      // no further element asks again

    // The run stays cancelled.
    m_log.eintraege.clear();
    EXPECT_EQ(t.kopf->TraversierenMF(m_lauf, 0), nullptr);
    EXPECT_TRUE(m_log.eintraege.empty());
}

TEST_F(WalkMF, ACancelAfterSomeElementsKeepsWhatWasCalculated)
{
    // Polls: Kopf, S1, J, S2, W2 (calculated: W2, S2), V answers the cancel.
    m_progress.m_cancelAfter = 5;
    EXPECT_EQ(t.kopf->TraversierenMF(m_lauf, 0), nullptr);
    EXPECT_EQ(m_log.eintraege, (Log{"W2(-|-)", "S2(W2|-)"}));
}

TEST_F(WalkMF, SammleErgebnisseTakesTheUpstreamValuesAndAddsTheContinuationsSupplyAir)
{
    // Kopf <- J, J's side W1 and continuation S2 (the fakes have the default pressure pass).
    FakeModul* kopf = Neu(K::SKopf, "K");
    FakeModul* j = Neu(K::Abzweige, "J");
    FakeModul* w = Neu(K::Waerme, "W");
    FakeModul* s = Neu(K::Schorn, "S");
    kopf->m_pZweig = j;
    j->m_pZweig = w;
    j->m_pVorgaenger = s;
    j->m_dPze = 1.0;
    j->m_dZuluft = 2.0;
    w->m_dPze = 5.0;
    w->m_dZuluft = 3.0;
    s->m_dPze = 7.0;
    s->m_dZuluft = 4.0;
    kopf->m_dZuluft = 100.0;
    s->m_bEnde = 0;

    AbgasZustand* r = kopf->SammleErgebnisse(m_lauf, nullptr, 0);

    ASSERT_EQ(r, &kopf->m_zustand);
    EXPECT_EQ(m_log.eintraege, (Log{"Druckbilanz K", "Druckbilanz J", "Druckbilanz W", "Druckbilanz S"}));
    // At J: upstream W gives Pze 5 and supply air 3 (taken over); continuation S gives Pze 7
    // (taken over) and supply air 4 (added): J ends with Pze 7, supply air 3 + 4 = 7, bEnde 1 AND 0.
    EXPECT_DOUBLE_EQ(j->m_zustand.dPze, 7.0);
    EXPECT_DOUBLE_EQ(j->m_zustand.dFoerderDruck_notwendig_Zuluft, 7.0);
    EXPECT_EQ(j->m_zustand.bEnde, 0);
    // The head takes J's values over (upstream link).
    EXPECT_DOUBLE_EQ(r->dPze, 7.0);
    EXPECT_DOUBLE_EQ(r->dFoerderDruck_notwendig_Zuluft, 7.0);
    EXPECT_EQ(r->bEnde, 0);
    EXPECT_EQ(m_progress.m_polls, 4);
}

TEST_F(WalkMF, SammleErgebnisseHandsTheStateOnThroughTheSharedRecordForANonParticipant)
{
    FakeModul* kopf = Neu(K::SKopf, "K");
    FakeModul* nl = Neu(K::NebenLuft, "NL");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = nl;
    nl->m_pZweig = w;
    nl->m_bDruckbilanz = false;
    kopf->m_dPze = 3.0;
    kopf->m_dZuluft = 1.5;
    w->m_dPze = 8.0;

    AbgasZustand* r = kopf->SammleErgebnisse(m_lauf, nullptr, 0);

    // NL contributes nothing: the answer is the shared record holding a copy of the head's state,
    // and NL's own upstream link is not walked.
    AbgasZustand& sammel = m_lauf.SammelZustand();
    EXPECT_EQ(sammel.csName, "K");
    EXPECT_DOUBLE_EQ(sammel.dPze, 3.0);
    EXPECT_EQ(m_log.eintraege, (Log{"Druckbilanz K", "Druckbilanz NL"}));
    EXPECT_DOUBLE_EQ(r->dPze, 3.0);
    EXPECT_DOUBLE_EQ(r->dFoerderDruck_notwendig_Zuluft, 1.5);
}

TEST_F(WalkMF, ACancelDuringThePressurePassStopsIt)
{
    FakeModul* kopf = Neu(K::SKopf, "K");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = w;
    kopf->m_dPze = 2.0;
    w->m_dPze = 9.0;
    m_progress.m_cancelAfter = 1;
    AbgasZustand* r = kopf->SammleErgebnisse(m_lauf, nullptr, 0);
    EXPECT_TRUE(m_lauf.IsAbbruch());
    EXPECT_EQ(m_log.eintraege, (Log{"Druckbilanz K"}));
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->dPze, 2.0);  // nothing taken from the element that was not reached
}

// ---- The trace during the EN 13384-1 pass ----

class TraceWalk : public Walk {
protected:
    static int Anzahl(const std::string& text, const std::string& teil)
    {
        int n = 0;
        for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) ++n;
        return n;
    }
    brn::test::TempFolder m_ordner;
};

TEST_F(TraceWalk, EachCalculatedElementAppendsABlockButTheSideDeviceDoesNot)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s = Neu(K::Schorn, "S");
    FakeModul* c = Neu(K::Schorn, "C");
    FakeModul* nl = Neu(K::NebenLuft, "NL");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = s;
    s->m_pZweig = nl;
    s->m_pVorgaenger = c;
    c->m_pZweig = w;
    m_lauf.m_bDumpCalc = true;
    m_lauf.m_dumpDatei = m_ordner / "DumpCalc.Txt";
    m_lauf.m_nLastfallCode = 1;

    kopf->Traversieren(m_lauf);
    kopf->Traversieren(m_lauf);  // a second pass appends

    const std::string text = m_ordner.Read("DumpCalc.Txt");
    EXPECT_EQ(Anzahl(text, "\n\n" + std::string(71, '/') + "\n"), 8);  // W, C, S, Kopf twice
    EXPECT_EQ(Anzahl(text, "Object                             :CWaerme\n"), 2);
    EXPECT_EQ(Anzahl(text, "Object                             :CSchorn\n"), 4);
    EXPECT_EQ(Anzahl(text, "Object                             :CSKopf\n"), 2);
    EXPECT_EQ(Anzahl(text, "CNebenLuft"), 0);
    EXPECT_EQ(text.rfind("Object "), text.rfind("Object                             :CSKopf\n"));  // head last
    EXPECT_FALSE(m_lauf.m_bDumpFehler);
}

TEST_F(TraceWalk, AnUnwritableTraceNeverStopsTheCalculation)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = w;
    m_lauf.m_bDumpCalc = true;
    m_lauf.m_dumpDatei = m_ordner / "fehlt" / "DumpCalc.Txt";  // the folder does not exist

    AbgasZustand* z = kopf->Traversieren(m_lauf);

    ASSERT_NE(z, nullptr);
    EXPECT_EQ(m_log.eintraege, (Log{"W(-|-)", "Kopf(W|-)"}));
    EXPECT_TRUE(m_lauf.m_bDumpFehler);
    EXPECT_FALSE(std::filesystem::exists(m_lauf.m_dumpDatei));
}

TEST_F(TraceWalk, NoTraceWhenSwitchedOff)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    m_lauf.m_dumpDatei = m_ordner / "DumpCalc.Txt";
    kopf->Traversieren(m_lauf);
    EXPECT_FALSE(std::filesystem::exists(m_lauf.m_dumpDatei));
}

}  // namespace
