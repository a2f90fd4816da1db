#include <gtest/gtest.h>

#include "document/CBrantelDoc.h"
#include "DocumentTestUmgebung.h"

namespace {

class AufbauAenderung : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.Aufbau.AbsSchorn.m_sW = 1;
        doc.Aufbau.AbsVerb.m_sW = 0;
        doc.Aufbau.AnordnungCode.m_sW = 0x10000000;
        doc.CreateAufbau();
        neu = doc.Aufbau;
    }
    CBrantelDoc doc;
    CAufBauE neu;
};

}  // namespace

TEST_F(AufbauAenderung, AnyDifferenceRebuildsAndPostsTheNextPage)
{
    CSchorn* vorher = doc.SchornListe[0].get();
    neu.Variante.m_cs = "X";
    doc.OnAufbauGeaendert(neu, 1);
    EXPECT_EQ(doc.Aufbau.Variante.m_cs, "X");
    EXPECT_EQ(doc.SchornListe[0].get(), vorher);  // elements stay by index
    EXPECT_TRUE(doc.IsModified());
    ASSERT_FALSE(m_view.m_commands.empty());
    EXPECT_EQ(m_view.m_commands.back(), 40001);  // "&Grunddaten..."
    EXPECT_EQ(m_view.m_closes.size(), 1u);

    m_view.m_commands.clear();
    doc.OnAufbauGeaendert(neu, 1, true);  // quiet: no pages closed, nothing posted
    EXPECT_TRUE(m_view.m_commands.empty());
}

TEST_F(AufbauAenderung, PositivePressureMarksHeatGeneratorsAndFaultsSections)
{
    doc.SchornListe[0]->m_nStatus = 1;
    doc.VerbListe[0]->m_nStatus = 3;
    neu.Ueberdruck.m_sW = 1;
    doc.OnAufbauGeaendert(neu, 1, true);
    EXPECT_EQ(doc.WaermeListe[0]->PwuFlag, 1);
    EXPECT_EQ(doc.SchornListe[0]->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(doc.VerbListe[0]->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(doc.SchornListe[1]->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
}

TEST_F(AufbauAenderung, RemovedSecondaryAirDeviceOffersItsSectionsForJoining)
{
    doc.Aufbau.Nebenluft.m_sW = 1;
    doc.Aufbau.NebenluftOrt.m_sW = 5;
    doc.CreateAufbau();
    neu = doc.Aufbau;
    neu.Nebenluft.m_sW = 0;
    doc.SchornListe[0]->m_cwdL.m_dW = 2.0;
    doc.SchornListe[1]->m_cwdL.m_dW = 3.0;

    CBrantelDoc zweites;
    zweites.CopyFrom(doc);
    // declined: both sections stay
    doc.ZusammenfuehrenDialog = [](int nArt, int) { return nArt != 0; };
    CAufBauE n1;
    n1 = neu;
    doc.OnAufbauGeaendert(n1, 1, true);
    EXPECT_EQ(doc.SchornListe.size(), 2u);

    // accepted: one section with both lengths
    CAufBauE n2;
    n2 = zweites.Aufbau;
    n2.Nebenluft.m_sW = 0;
    zweites.SchornListe[0]->m_cwdL.m_dW = 2.0;
    zweites.SchornListe[1]->m_cwdL.m_dW = 3.0;
    zweites.OnAufbauGeaendert(n2, 1, true);
    ASSERT_EQ(zweites.SchornListe.size(), 1u);
    EXPECT_DOUBLE_EQ(zweites.SchornListe[0]->m_cwdL.m_dW, 5.0);
    EXPECT_EQ(zweites.Aufbau.AbsSchorn.m_sW, 0);
}

TEST_F(AufbauAenderung, FewerSectionsDeleteTheTopmost)
{
    neu.AbsSchorn.m_sW = 2;
    doc.OnAufbauGeaendert(neu, 1, true);
    ASSERT_EQ(doc.SchornListe.size(), 3u);
    CSchorn* unten = doc.SchornListe[0].get();
    unten->m_cwdL.m_dW = 4.25;
    CAufBauE weniger;
    weniger = doc.Aufbau;
    weniger.AbsSchorn.m_sW = 0;
    doc.OnAufbauGeaendert(weniger, 1, true);
    ASSERT_EQ(doc.SchornListe.size(), 1u);
    EXPECT_EQ(doc.SchornListe[0].get(), unten);  // numbers 3 and 2 went
    EXPECT_DOUBLE_EQ(doc.SchornListe[0]->m_cwdL.m_dW, 4.25);
}

TEST_F(AufbauAenderung, KindsThreeAndMinusOneOnlyReport)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    neu.Variante.m_cs = "Y";
    doc.OnAufbauGeaendert(neu, 3);
    ASSERT_EQ(meldungen.m_entries.size(), 1u);
    EXPECT_EQ(meldungen.m_entries[0].text, "Fehler beim Öffnen des Eingabedialoges.");
    EXPECT_NE(doc.Aufbau.Variante.m_cs, "Y");
    brn::ProgramState().m_messages = &brn::HeadlessMessages();
}

TEST_F(AufbauAenderung, LayoutPagesCommitConvertPageFormsAndSwitchTheOccupancyKind)
{
    neu.AbsVerb.m_sW = 3;      // page form of "no connecting piece"
    neu.Hosenstueck.m_sW = 3;  // page form of "vertical part, treated per EN 13384-1"
    EXPECT_TRUE(doc.TakeAufbauSeiten(neu));
    EXPECT_EQ(doc.Aufbau.AbsVerb.m_sW, -1);
    EXPECT_EQ(doc.Aufbau.Hosenstueck.m_sW, 2);
    EXPECT_EQ(doc.Aufbau.HoseNachTeil1.m_sW, 1);
    EXPECT_TRUE(doc.VerbListe.empty());
    EXPECT_NE(doc.Aufbau.GetStatus(), CISCBase::STATUS_UNGEPRUEFT);

    CAufBauE mf;
    mf = doc.Aufbau;
    mf.Belegungen.m_sW = 2;
    mf.AnzFst[0].m_sW = 1;
    mf.AnzFst[1].m_sW = 1;
    EXPECT_TRUE(doc.TakeAufbauSeiten(mf));
    EXPECT_EQ(doc.Mehrfachbelegung, 1);
    EXPECT_EQ(doc.WaermeListe.size(), 2u);

    EXPECT_FALSE(doc.TakeAufbauSeiten(doc.Aufbau));  // the layout itself, already checked
}

TEST(AufbauPruefung, SecondaryAirPlaceWithoutItsSectionIsRefused)
{
    brn::ResetProgramState();
    struct Fall {
        int nOrt, nAbsVerb, nAbsSchorn;
        bool bOk;
    };
    const Fall faelle[] = {
        {0, -1, 0, false},  // behind the heat generator, but there is no connecting piece
        {0, 0, 0, true},   {1, -1, 0, false}, {2, 1, 0, false}, {2, 2, 0, true},
        {3, -1, 0, true},  {6, 0, 1, false},  {6, 0, 2, true},
    };
    for (const Fall& f : faelle) {
        CAufBauE a;
        a.Nebenluft.m_sW = 1;
        a.NebenluftOrt.m_sW = f.nOrt;
        a.AbsVerb.m_sW = f.nAbsVerb;
        a.AbsSchorn.m_sW = f.nAbsSchorn;
        EXPECT_EQ(a.IsNebenluftOrtVorhanden(), f.bOk) << f.nOrt << " " << f.nAbsVerb << " " << f.nAbsSchorn;
        std::string text;
        std::vector<int> ids;
        const int nFehler = a.CheckWerte(&text, &ids);
        if (!f.bOk) {
            EXPECT_EQ(nFehler, 1);
            EXPECT_NE(text.find("Nebenluftvorrichtung"), std::string::npos);
        }
    }
    brn::ResetProgramState();
}

namespace {

// A flue of 0.15 m with a second layer, and an outer fourth/fifth row as given.
void GibFlue(CSchorn& s, const char* aussen)
{
    s.m_nStatus = 1;
    s.m_cwdDh.m_dW = 0.15;
    s.m_cwstrBauart.m_cs = "Edelstahl";
    s.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs = "Edelstahl";
    s.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.001;
    s.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs = "Mineralwolle";
    s.m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW = 0.03;
    s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs = aussen;
    s.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.115;
    s.m_cwdDhSchacht.m_dW = *aussen ? 0.25 : 0.0;
}

void ErwarteFlue(const CSchorn& s)
{
    EXPECT_EQ(s.m_cwdDh.m_dW, 0.15);
    EXPECT_EQ(s.m_cwstrBauart.m_cs, "Edelstahl");
    EXPECT_EQ(s.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl");
    EXPECT_EQ(s.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, "Mineralwolle");
    EXPECT_EQ(s.m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW, 0.03);
}

}  // namespace

// Partly into a shaft: the lower section stays without one and keeps its whole wall; the upper one
// keeps its flue, and its shaft is to be entered (its outer row was no shaft).
TEST_F(AufbauAenderung, PartlyIntoAShaftKeepsEachFlueAndGivesOnlyTheUpperSectionAShaft)
{
    GibFlue(*doc.SchornListe[0], "Verkleidung");
    GibFlue(*doc.SchornListe[1], "Verkleidung");
    neu.AnordnungCode.m_sW = 0x10000210;  // partly in the shaft, not ventilated
    doc.OnAufbauGeaendert(neu, 1, true);

    const CSchorn& unten = *doc.SchornListe[0];
    EXPECT_EQ(unten.m_nArt, CRohr::ART_OHNE_SCHACHT);
    ErwarteFlue(unten);
    EXPECT_EQ(unten.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "Verkleidung");
    EXPECT_EQ(unten.m_nStatus, 1);

    const CSchorn& oben = *doc.SchornListe[1];
    EXPECT_EQ(oben.m_nArt, CRohr::ART_SCHACHT);
    ErwarteFlue(oben);
    EXPECT_EQ(oben.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "");
    EXPECT_EQ(oben.m_nStatus, 3);
}

// Out of a shaft that is not rear-ventilated: every section's flue stays, and its wall, which
// counted the shaft, is now the flue's own rows.
TEST_F(AufbauAenderung, OutOfTheShaftKeepsTheFluesAndTheirLayers)
{
    doc.Aufbau.AnordnungCode.m_sW = 0x10000110;
    doc.CreateAufbau();
    neu = doc.Aufbau;
    for (auto& s : doc.SchornListe) {
        GibFlue(*s, "Mauerwerk");
        s->m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
        s->m_cwdWangendicke.m_dW = 0.146;  // 0.001 + 0.03 + 0.115 with the shaft's row
    }
    neu.AnordnungCode.m_sW = 0x10000000;
    doc.OnAufbauGeaendert(neu, 1, true);
    for (auto& p : doc.SchornListe) {
        const CSchorn& s = *p;
        EXPECT_EQ(s.m_nArt, CRohr::ART_OHNE_SCHACHT);
        ErwarteFlue(s);
        EXPECT_EQ(s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "");
        EXPECT_EQ(s.m_cwdDhSchacht.m_dW, 0.0);
        EXPECT_DOUBLE_EQ(s.m_cwdWangendicke.m_dW, 0.031);  // 0.001 + 0.03: the pipe's rows alone
        EXPECT_EQ(s.m_nStatus, 3);
    }
}

namespace {

// The rows of two resistance lists alike: kind, count, angle and zeta.
bool GleicheZeilen(const CZeta& a, const CZeta& b)
{
    for (int i = 0; i < CZeta::ANZ_ZEILEN; ++i) {
        const ZetaEintrag &x = a.m_aZeta[i], &y = b.m_aZeta[i];
        if (x.nTyp != y.nTyp || x.cwsAnz.m_sW != y.cwsAnz.m_sW || x.cwdWkl.m_dW != y.cwdWkl.m_dW ||
            x.cwdZeta.m_dW != y.cwdZeta.m_dW)
            return false;
    }
    return true;
}

}  // namespace

// The heat exchanger placed where the layout has a single section divides that section: the two
// halves share its length and height, the resistances stay before the exchanger, a top piece stays
// on top, and the exchanger's place answers the halves. Taken out with the join accepted, the
// section is as it was, resistances and all.
TEST_F(AufbauAenderung, AHeatExchangerInASingleSectionDividesItAndTheJoinGivesItBack)
{
    struct Fall {
        const char* name;
        short nOrt;  // 1 connecting piece, 2 chimney
        short nAufsatz;
    };
    for (const Fall& f : {Fall{"connecting piece", 1, 0}, Fall{"chimney", 2, 0}, Fall{"chimney under a top piece", 2, 1}}) {
        SCOPED_TRACE(f.name);
        CBrantelDoc d;
        d.Aufbau.AbsSchorn.m_sW = 0;
        d.Aufbau.AbsVerb.m_sW = 0;
        d.Aufbau.Aufsatz.m_sW = f.nAufsatz;
        d.Aufbau.AnordnungCode.m_sW = 0x10000000;
        d.CreateAufbau();
        const bool bSchorn = f.nOrt == 2;
        auto rohr = [&](std::size_t i) -> CRohr& {
            return bSchorn ? static_cast<CRohr&>(*d.SchornListe[i]) : static_cast<CRohr&>(*d.VerbListe[i]);
        };
        auto anzahl = [&] { return bSchorn ? d.SchornListe.size() : d.VerbListe.size(); };
        const std::size_t nVorher = anzahl();
        CRohr& r = rohr(0);
        r.m_cwdL.m_dW = 3.0;
        r.m_cwdH.m_dW = 1.5;
        r.m_cwdH.m_nStatus = WS_EINGABE;  // typed: the height is not the length's proposal
        r.m_Zeta.m_aZeta[2].nTyp = 3;
        r.m_Zeta.m_aZeta[2].cwsAnz.m_sW = 2;
        const CZeta zetaVorher = r.m_Zeta;

        CAufBauE mit;
        mit = d.Aufbau;
        mit.Waermetauscher.m_sW = f.nOrt;
        d.OnAufbauGeaendert(mit, 1, true);
        ASSERT_EQ(anzahl(), nVorher + 1);
        EXPECT_EQ(&rohr(0), &r);
        EXPECT_EQ(d.GetWert(DwRohrVorWTauscher, f.nOrt).Zeiger<CRohr>(), &r);
        EXPECT_EQ(d.GetWert(DwRohrNachWTauscher, f.nOrt).Zeiger<CRohr>(), &rohr(1));
        for (std::size_t i : {0u, 1u}) {
            EXPECT_EQ(rohr(i).m_cwdL.m_dW, 1.5) << i;
            EXPECT_EQ(rohr(i).m_cwdH.m_dW, 0.75) << i;
            EXPECT_EQ(rohr(i).m_nBelegung, bSchorn ? static_cast<int>(i) + 1 : 1) << i;
        }
        EXPECT_TRUE(GleicheZeilen(r.m_Zeta, zetaVorher));
        EXPECT_EQ(rohr(1).m_Zeta.m_aZeta[2].cwsAnz.m_sW, 0);
        EXPECT_EQ(rohr(1).m_bEintritt, 0);
        if (f.nAufsatz) {
            EXPECT_EQ(d.SchornListe.back()->m_bAufsatz, 1);
        }

        d.ZusammenfuehrenDialog = [](int nArt, bool) { return nArt == 2; };
        CAufBauE ohne;
        ohne = d.Aufbau;
        ohne.Waermetauscher.m_sW = 0;
        d.OnAufbauGeaendert(ohne, 1, true);
        ASSERT_EQ(anzahl(), nVorher);
        EXPECT_EQ(&rohr(0), &r);
        EXPECT_EQ(r.m_cwdL.m_dW, 3.0);
        EXPECT_EQ(r.m_cwdH.m_dW, 1.5);
        EXPECT_TRUE(GleicheZeilen(r.m_Zeta, zetaVorher));
        EXPECT_EQ(bSchorn ? d.Aufbau.AbsSchorn.m_sW : d.Aufbau.AbsVerb.m_sW, 0);
        if (f.nAufsatz) {
            EXPECT_EQ(d.SchornListe.back()->m_bAufsatz, 1);
        }
    }
}

// The share in the open follows the position while the program proposed it: "am Gebäude" puts the
// whole surface of the untouched section in the open (100 %, L), back "im Gebäude" none of it. The
// section whose share the planner typed keeps it (30 % of 6 m: 1.8 m) both ways. A 0 % typed inside
// (or the untouched 0 that a file from before new sections carried their open zone as a proposal
// holds as entered) was no choice for a chimney outside: the move out proposes the open zone there
// as for the untouched section; back inside the typed 0 is the planner's again. A top piece put on
// and taken off again leaves no other section in the open.
TEST_F(AufbauAenderung, TheShareInTheOpenFollowsThePositionUnlessTyped)
{
    neu.AbsSchorn.m_sW = 2;
    doc.OnAufbauGeaendert(neu, 1, true);
    ASSERT_EQ(doc.SchornListe.size(), 3u);
    for (auto& s : doc.SchornListe) s->m_cwdL.m_dW = 6.0;
    struct Getippt { std::size_t i; double dAnteil, dLaenge; };
    const Getippt getippt[] = {{1, 30.0, 1.8}, {2, 0.0, 0.0}};
    for (const Getippt& g : getippt) {
        CSchorn& s = *doc.SchornListe[g.i];
        s.m_cwdAnteilFrei.m_dW = g.dAnteil;
        s.WertGeaendert(&s.m_cwdAnteilFrei);
    }
    ASSERT_EQ(doc.SchornListe[2]->m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    struct Schritt { short nLage, nAufsatz; double dFrei, dLaengeFrei; };
    const Schritt schritte[] = {{1, 0, 100.0, 6.0}, {0, 0, 0.0, 0.0}, {1, 1, 100.0, 6.0}, {0, 0, 0.0, 0.0}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(testing::Message() << "Lage " << s.nLage << ", Aufsatz " << s.nAufsatz);
        neu.Lage.m_sW = s.nLage;
        neu.Aufsatz.m_sW = s.nAufsatz;
        doc.OnAufbauGeaendert(neu, 1, true);
        ASSERT_EQ(doc.SchornListe.size(), s.nAufsatz ? 4u : 3u);
        for (std::size_t i : {0u, 2u}) {
            SCOPED_TRACE(testing::Message() << "section " << i);
            const CSchorn& frei = *doc.SchornListe[i];
            const bool bGetippt = i == 2 && s.nLage == 0;
            EXPECT_EQ(frei.m_cwdAnteilFrei.m_dW, s.dFrei);
            EXPECT_EQ(frei.m_cwdLaengeFrei.m_dW, s.dLaengeFrei);
            EXPECT_EQ(frei.m_cwdAnteilFrei.m_nStatus, bGetippt ? WS_EINGABE : WS_VORSCHLAG);
            EXPECT_EQ(frei.m_cwdLaengeFrei.m_nStatus, bGetippt ? WS_EINGABE : WS_VORSCHLAG);
        }
        for (const Getippt& g : {getippt[0]}) {
            SCOPED_TRACE(testing::Message() << "typed " << g.dAnteil << " %");
            const CSchorn& fest = *doc.SchornListe[g.i];
            EXPECT_EQ(fest.m_cwdAnteilFrei.m_dW, g.dAnteil);
            EXPECT_NEAR(fest.m_cwdLaengeFrei.m_dW, g.dLaenge, 1e-12);
            EXPECT_EQ(fest.m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
            EXPECT_EQ(fest.m_cwdLaengeFrei.m_nStatus, WS_EINGABE);
        }
    }
}

// A section the layout adds is untouched: its open zone is the program's proposal from the start.
// Added on top it is the section through which the chimney leaves the building, so it is in the
// open as a whole (100 %, L) whether the chimney stands inside or at the building.
TEST_F(AufbauAenderung, ASectionTheLayoutAddsProposesItsOpenZone)
{
    for (const short nLage : {0, 1}) {
        SCOPED_TRACE(nLage);
        neu.Lage.m_sW = nLage;
        neu.AbsSchorn.m_sW = static_cast<short>(doc.SchornListe.size());
        doc.OnAufbauGeaendert(neu, 1, true);
        const CSchorn& s = *doc.SchornListe.back();
        EXPECT_EQ(s.m_cwdAnteilFrei.m_dW, 100.0);
        EXPECT_EQ(s.m_cwdLaengeFrei.m_dW, s.m_cwdL.m_dW);
        EXPECT_EQ(doc.SchornListe.front()->m_cwdAnteilFrei.m_dW, nLage != 0 ? 100.0 : 0.0);
        EXPECT_EQ(s.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(s.m_cwdLaengeFrei.m_nStatus, WS_VORSCHLAG);
    }
}

// A combustion-air line goes with the arrangement that has it: room-sealed with a separate line at
// the connecting piece (0x1000) or along connecting piece and chimney (0x3000), then room-air
// dependent again, no section keeps a line that a run or the file would still read.
TEST_F(AufbauAenderung, ACombustionAirLineGoesWithItsArrangement)
{
    for (const int nCode : {0x20001000, 0x20003000}) {
        SCOPED_TRACE(nCode);
        neu.Zuluft.m_sW = 1;
        neu.AnordnungCode.m_sW = nCode;
        doc.OnAufbauGeaendert(neu, 1, true);
        ASSERT_NE(doc.VerbListe[0]->m_pVerbLuft, nullptr);
        EXPECT_EQ(doc.SchornListe[0]->m_pVerbLuft != nullptr, nCode == 0x20003000);

        neu.Zuluft.m_sW = 0;
        neu.AnordnungCode.m_sW = 0x10000000;
        doc.OnAufbauGeaendert(neu, 1, true);
        for (const auto& v : doc.VerbListe) EXPECT_EQ(v->m_pVerbLuft, nullptr);
        for (const auto& s : doc.SchornListe) EXPECT_EQ(s->m_pVerbLuft, nullptr);
    }
}

// A chimney inside the building still leaves it through the roof: its top section is proposed in
// the open as a whole (100 %, L = 6 m), the section below it not at all; under a top piece the
// section the piece stands on is the one through the roof. A cold zone the planner typed on that
// section keeps its share and the open one takes the rest: 100 − 40 = 60 %, 6 − 0.4 · 6 = 3.6 m.
TEST_F(AufbauAenderung, InsideTheBuildingTheRoofSectionIsProposedInTheOpen)
{
    for (auto& s : doc.SchornListe) s->m_cwdL.m_dW = 6.0;
    for (const short nAufsatz : {0, 1}) {
        SCOPED_TRACE(nAufsatz);
        neu.Lage.m_sW = 0;
        neu.Aufsatz.m_sW = nAufsatz;
        neu.Variante.m_cs = nAufsatz ? "mit Aufsatz" : "ohne Aufsatz";  // built anew either way
        doc.OnAufbauGeaendert(neu, 1, true);
        ASSERT_EQ(doc.SchornListe.size(), nAufsatz ? 3u : 2u);
        const CSchorn& unten = *doc.SchornListe[0];
        const CSchorn& dach = *doc.SchornListe[1];
        EXPECT_EQ(unten.m_cwdAnteilFrei.m_dW, 0.0);
        EXPECT_EQ(unten.m_cwdLaengeFrei.m_dW, 0.0);
        EXPECT_EQ(dach.m_bAufsatz, 0);
        EXPECT_EQ(dach.m_cwdAnteilFrei.m_dW, 100.0);
        EXPECT_EQ(dach.m_cwdLaengeFrei.m_dW, 6.0);
        EXPECT_EQ(dach.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(dach.m_cwdLaengeFrei.m_nStatus, WS_VORSCHLAG);
    }

    neu.Aufsatz.m_sW = 0;
    doc.OnAufbauGeaendert(neu, 1, true);
    CSchorn& dach = *doc.SchornListe[1];
    dach.m_cwdAnteilKalt.m_dW = 40.0;
    dach.WertGeaendert(&dach.m_cwdAnteilKalt);
    neu.Variante.m_cs = "neu gebaut";
    doc.OnAufbauGeaendert(neu, 1, true);
    EXPECT_EQ(dach.m_cwdAnteilKalt.m_dW, 40.0);
    EXPECT_EQ(dach.m_cwdAnteilKalt.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(dach.m_cwdAnteilFrei.m_dW, 60.0);
    EXPECT_NEAR(dach.m_cwdLaengeFrei.m_dW, 3.6, 1e-12);
    EXPECT_EQ(dach.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(doc.SchornListe[0]->m_cwdAnteilFrei.m_dW, 0.0);
}
