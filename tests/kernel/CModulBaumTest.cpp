// Building the element tree, dissolving junctions, searches, collections, heights.
#include <gtest/gtest.h>

#include <memory>

#include "FakeModul.h"

namespace {

using K = ModulKlasse;

// A head with one chimney section above a junction whose side branch gets a connecting piece and a
// heat generator, and whose continuation gets a second section and a secondary-air device.
class Baum : public ::testing::Test {
protected:
    FakeModul* Neu(K k, const char* name, int bel = 0, int pos = 0)
    {
        m_module.push_back(std::make_unique<FakeModul>(m_log, k, name, bel, pos));
        return m_module.back().get();
    }
    FakeLog m_log;
    std::vector<std::unique_ptr<FakeModul>> m_module;
};

TEST_F(Baum, AddModulClosesTheSideBranchWithAHeatGeneratorThenFillsTheContinuation)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s1 = Neu(K::Schorn, "S1");
    FakeModul* j = Neu(K::Abzweige, "J");
    FakeModul* v = Neu(K::Verb, "V");
    FakeModul* w = Neu(K::Waerme, "W");
    FakeModul* s2 = Neu(K::Schorn, "S2");
    FakeModul* nl = Neu(K::NebenLuft, "NL");

    CModul* root = nullptr;
    for (CModul* m : std::vector<CModul*>{kopf, s1, j, v, w, s2, nl}) CModul::AddModul(root, m);

    EXPECT_EQ(root, kopf);
    EXPECT_EQ(kopf->m_pZweig, s1);
    EXPECT_EQ(s1->m_pZweig, j);
    EXPECT_EQ(j->m_pZweig, v);         // the side branch
    EXPECT_EQ(v->m_pZweig, w);
    EXPECT_EQ(j->m_bZweigZu, 1);       // closed by the heat generator
    EXPECT_EQ(j->m_pVorgaenger, s2);   // the next element goes into the continuation
    EXPECT_EQ(s2->m_pZweig, nl);
    EXPECT_EQ(s1->m_pVorgaenger, nullptr);

    RemoveAbzweige(root);

    // The section above the junction takes over both of its links.
    EXPECT_EQ(s1->m_pZweig, v);
    EXPECT_EQ(s1->m_pVorgaenger, s2);
    EXPECT_EQ(v->m_pZweig, w);
    EXPECT_EQ(s2->m_pZweig, nl);
    EXPECT_EQ(kopf->m_pZweig, s1);
}

TEST_F(Baum, AnOpenSideBranchTakesEveryElementUntilALeafCloses)
{
    FakeModul* j = Neu(K::Abzweige, "J");
    FakeModul* s = Neu(K::Schorn, "S");
    FakeModul* aa = Neu(K::AbgasAbluft, "AA");
    FakeModul* weiter = Neu(K::Schorn, "Weiter");
    CModul* root = j;
    CModul::AddModul(root, s);
    EXPECT_EQ(j->m_bZweigZu, 0);  // a section does not close the branch
    CModul::AddModul(root, aa);
    EXPECT_EQ(j->m_bZweigZu, 1);
    CModul::AddModul(root, weiter);
    EXPECT_EQ(s->m_pZweig, aa);
    EXPECT_EQ(j->m_pVorgaenger, weiter);
}

TEST_F(Baum, SetZweigClosesAndDeleteLinksClearsTheWholeTree)
{
    FakeModul* j = Neu(K::Abzweige, "J");
    FakeModul* s = Neu(K::Schorn, "S");
    FakeModul* w = Neu(K::Waerme, "W");
    FakeModul* c = Neu(K::Schorn, "C");
    j->SetZweig(s);
    EXPECT_EQ(j->m_bZweigZu, 1);
    s->m_pZweig = w;
    j->m_pVorgaenger = c;
    j->DeleteLinks();
    for (auto& m : m_module) {
        EXPECT_EQ(m->m_pZweig, nullptr);
        EXPECT_EQ(m->m_pVorgaenger, nullptr);
    }
}

TEST_F(Baum, FindModulSearchesOnlyJunctionsHeatGeneratorsSectionsAndConnectingPieces)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s = Neu(K::Schorn, "S", 1, 0);
    FakeModul* nl = Neu(K::NebenLuft, "NL", 1, 1);
    FakeModul* v = Neu(K::Verb, "V", 2, 1);
    FakeModul* w = Neu(K::Waerme, "W", 2, 1);
    kopf->m_pZweig = s;
    s->m_pZweig = nl;
    s->m_pVorgaenger = v;
    v->m_pZweig = w;

    EXPECT_EQ(kopf->FindModul(MT_WAERME, 2, 1), w);
    EXPECT_EQ(kopf->FindModul(MT_VERB, 2, 1), v);
    EXPECT_EQ(kopf->FindModul(MT_SCHORN, 1, 0), s);
    EXPECT_EQ(kopf->FindModul(MT_NEBENLUFT, 1, 1), nullptr);  // kind 3 is not searched
    EXPECT_EQ(kopf->FindModul(MT_SKOPF, 0, 0), nullptr);
    EXPECT_EQ(kopf->FindModul(MT_WAERME, 2, 2), nullptr);
    EXPECT_EQ(kopf->FindModul(MT_WAERME, -1, -1), nullptr);   // FindModul wants both ids

    EXPECT_EQ(v->GetZweigModul(MT_WAERME, -1, -1), w);         // a negative id matches any
    EXPECT_EQ(v->GetZweigModul(MT_WAERME, 2, -1), w);
    EXPECT_EQ(v->GetZweigModul(MT_WAERME, 3, -1), nullptr);
    EXPECT_EQ(v->GetZweigModul(MT_VERB, -1, -1), nullptr);
    EXPECT_EQ(s->GetVorgaenger(MT_VERB, 2, 1), v);
    EXPECT_EQ(s->GetZweigModul(MT_NEBENLUFT, -1, -1), nullptr);
}

TEST_F(Baum, ModulTypFollowsTheClass)
{
    struct Fall { K klasse; int typ; const char* name; };
    const Fall faelle[] = {
        {K::Abzweige, 1, "CAbzweige"}, {K::Waerme, 2, "CWaerme"},   {K::NebenLuft, 3, "CNebenLuft"},
        {K::Schorn, 4, "CSchorn"},     {K::Verb, 5, "CVerb"},       {K::SKopf, 7, "CSKopf"},
        {K::WTauscher, 8, "CWTauscher"}, {K::Sauger, 10, "CSauger"}, {K::AbgasAbluft, -1, "CAbgasAbluft"},
        {K::HosenSt, -1, "CHosenSt"},  {K::UeberStroem, -1, "CUeberStroem"},
    };
    for (const Fall& f : faelle) {
        FakeModul m(m_log, f.klasse, "x", 3, 4);
        EXPECT_EQ(m.GetModulTyp(), f.typ) << f.name;
        EXPECT_STREQ(m.GetKlassenName(), f.name);
        EXPECT_EQ(m.GetFehlerKennung(), std::string(f.name) + "(3.4)");
    }
}

TEST_F(Baum, CollectModuleListsAGroupOnceAndGroupZeroEveryTime)
{
    // Kopf <- S1 (J: side V1 <- W1, continuation S2 <- HosenSt <- V2 <- W2)
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s1 = Neu(K::Schorn, "S1");
    FakeModul* j = Neu(K::Abzweige, "J");
    FakeModul* v1 = Neu(K::Verb, "V1");
    FakeModul* w1 = Neu(K::Waerme, "W1");
    FakeModul* s2 = Neu(K::Schorn, "S2");
    FakeModul* hose = Neu(K::HosenSt, "Hose");
    FakeModul* v2 = Neu(K::Verb, "V2");
    FakeModul* w2 = Neu(K::Waerme, "W2");
    kopf->m_pZweig = s1;
    s1->m_pZweig = j;
    j->m_pZweig = v1;
    v1->m_pZweig = w1;
    j->m_pVorgaenger = s2;
    s2->m_pZweig = hose;
    hose->m_pZweig = v2;
    v2->m_pZweig = w2;

    // Two sections of group 0 are both listed.
    std::vector<CModul*> liste;
    kopf->CollectModule(liste);
    EXPECT_EQ(liste, (std::vector<CModul*>{w2, v2, s2, w1, v1, s1, kopf}));

    // Two sections of group 5 once; two connecting pieces of group 5 once (another class).
    s1->m_nGruppe = s2->m_nGruppe = 5;
    v1->m_nGruppe = v2->m_nGruppe = 5;
    liste.clear();
    kopf->CollectModule(liste);
    EXPECT_EQ(liste, (std::vector<CModul*>{w2, v2, s2, w1, kopf}));
}

TEST_F(Baum, CalcHoehenGivesEverySectionOfARunTheSumOfTheRun)
{
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s3 = Neu(K::Schorn, "S3");
    FakeModul* s2 = Neu(K::Schorn, "S2");
    FakeModul* s1 = Neu(K::Schorn, "S1");
    FakeModul* v1 = Neu(K::Verb, "V1");
    FakeModul* v2 = Neu(K::Verb, "V2");
    FakeModul* w = Neu(K::Waerme, "W");
    kopf->m_pZweig = s3;
    s3->m_pZweig = s2;
    s2->m_pZweig = s1;
    s1->m_pZweig = v1;
    v1->m_pZweig = v2;
    v2->m_pZweig = w;
    s1->m_dEigeneHoehe = 1.0;
    s2->m_dEigeneHoehe = 2.0;
    s3->m_dEigeneHoehe = 3.0;
    v1->m_dEigeneHoehe = 0.5;
    v2->m_dEigeneHoehe = 0.25;
    kopf->m_dEigeneHoehe = 7.0;
    s1->m_dHoehe = 99.0;  // stale values are replaced by InitHoehe

    kopf->CalcHoehen();

    EXPECT_DOUBLE_EQ(s1->m_dHoehe, 6.0);  // 1 + 2 + 3
    EXPECT_DOUBLE_EQ(s2->m_dHoehe, 6.0);
    EXPECT_DOUBLE_EQ(s3->m_dHoehe, 6.0);
    EXPECT_DOUBLE_EQ(v1->m_dHoehe, 0.75);  // 0.5 + 0.25: a run of its own class
    EXPECT_DOUBLE_EQ(v2->m_dHoehe, 0.75);
    EXPECT_DOUBLE_EQ(kopf->m_dHoehe, 7.0);
}

TEST_F(Baum, ProposedDiameterOfTwoConnectingPiecesOfAHundredSquareCentimetres)
{
    // After dissolving: S1 <- V1 <- W1, continuation S2 <- V2 <- W2.
    FakeModul* kopf = Neu(K::SKopf, "Kopf");
    FakeModul* s1 = Neu(K::Schorn, "S1");
    FakeModul* s2 = Neu(K::Schorn, "S2");
    FakeModul* v1 = Neu(K::Verb, "V1");
    FakeModul* v2 = Neu(K::Verb, "V2");
    FakeModul* w1 = Neu(K::Waerme, "W1");
    FakeModul* w2 = Neu(K::Waerme, "W2");
    kopf->m_pZweig = s1;
    s1->m_pZweig = v1;
    s1->m_pVorgaenger = s2;
    v1->m_pZweig = w1;
    s2->m_pZweig = v2;
    v2->m_pZweig = w2;
    v1->m_dAnschlussFlaeche = v2->m_dAnschlussFlaeche = 0.01;
    s1->m_dAnschlussFlaeche = s2->m_dAnschlussFlaeche = 1.0;  // only pieces on a heat generator count

    double d = 0.0;
    kopf->CalcVorschlagDurchmesser(d);
    EXPECT_DOUBLE_EQ(d, 0.143);  // sqrt(0.8 · 0.02 · 4 / π) = 0.14273, rounded to 0.001
}

TEST_F(Baum, NassTrockenIsWetOnlyWithWetOperationAndTheDewPointAbove)
{
    EXPECT_EQ(fnNassTrocken(true, 40.0, 45.0), 2);
    EXPECT_EQ(fnNassTrocken(true, 45.0, 45.0), 1);
    EXPECT_EQ(fnNassTrocken(false, 40.0, 45.0), 1);
}

TEST_F(Baum, TraverseUebergabeGivesTheContinuationTheValuesAsTheElementLeftThem)
{
    // A <- B (branch), A's continuation C. Each adds its increment.
    FakeModul* a = Neu(K::Schorn, "A");
    FakeModul* b = Neu(K::Verb, "B");
    FakeModul* c = Neu(K::Schorn, "C");
    a->m_pZweig = b;
    a->m_pVorgaenger = c;
    a->m_nUebergabeZuwachs = 1;
    b->m_nUebergabeZuwachs = 10;
    c->m_nUebergabeZuwachs = 100;
    int n = 0;
    double x = 0.0, y = 0.0;
    a->TraverseUebergabe(n, x, y);
    EXPECT_EQ(m_log.eintraege, (std::vector<std::string>{"Uebergabe A 0", "Uebergabe B 1", "Uebergabe C 1"}));
    EXPECT_EQ(n, 101);  // A's 1, B's 10 undone, C's 100
    EXPECT_DOUBLE_EQ(x, 101.0);
}

TEST_F(Baum, VerteileAbzweigMarkeSkipsADeviceBesideTheChain)
{
    // S1 (mark 7) with a secondary-air device beside it and a continuation S2 <- V <- W.
    FakeModul* s1 = Neu(K::Schorn, "S1");
    FakeModul* nl = Neu(K::NebenLuft, "NL");
    FakeModul* s2 = Neu(K::Schorn, "S2");
    FakeModul* v = Neu(K::Verb, "V");
    FakeModul* w = Neu(K::Waerme, "W");
    s1->m_pZweig = nl;
    s1->m_pVorgaenger = s2;
    s2->m_pZweig = v;
    v->m_pZweig = w;
    s1->m_nHatAbzweig = 7;
    s2->m_nHatAbzweig = 1;
    nl->m_nAbzweigMarke = -5;

    s1->VerteileAbzweigMarke(3);

    EXPECT_EQ(s1->m_nAbzweigMarke, 3);
    EXPECT_EQ(nl->m_nAbzweigMarke, -5);  // not visited
    EXPECT_EQ(s2->m_nAbzweigMarke, 7);   // S1's own mark passes on
    EXPECT_EQ(v->m_nAbzweigMarke, 1);    // S2's HasAbzweig
    EXPECT_EQ(w->m_nAbzweigMarke, 0);
}

}  // namespace
