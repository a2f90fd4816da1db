#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/CBrantelDoc.h"
#include "DocumentTestUmgebung.h"

namespace {

namespace fs = std::filesystem;

// Short name of an element in a chain listing: K head, S<number>, V<floor>.<position>,
// W<floor>.<position>; a junction shows its side branch in brackets, then its continuation follows.
std::string Name(const CModul* e)
{
    const std::string id = std::to_string(e->m_nBelegung) + "." + std::to_string(e->m_nPosition);
    switch (e->GetKlasse()) {
    case ModulKlasse::SKopf: return "K";
    case ModulKlasse::Schorn: return "S" + std::to_string(e->m_nBelegung);
    case ModulKlasse::Verb: return "V" + id;
    case ModulKlasse::Waerme: return "W" + id;
    default: return "?";
    }
}

std::string Kette(const CModul* e)
{
    std::string s;
    while (e) {
        if (!s.empty()) s += " ";
        if (e->IstKlasse(ModulKlasse::Abzweige)) {
            s += "J(" + Kette(e->m_pZweig) + ")";
            e = e->m_pVorgaenger;
        } else {
            s += Name(e);
            e = e->m_pZweig;
        }
    }
    return s;
}

template <class T>
std::string Liste(const std::vector<std::unique_ptr<T>>& liste)
{
    std::string s;
    for (const auto& e : liste) s += (s.empty() ? "" : " ") + Name(e.get());
    return s;
}

class AufbauMF : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
    }
    void TearDown() override
    {
        doc.reset();
        DocumentTest::TearDown();
    }
    // Floors from the bottom: heat generators per floor.
    void Layout(std::vector<int> anzFst, int nAbsSchorn = 0, int nCode = 0x10000000)
    {
        CAufBauE& A = doc->Aufbau;
        A.Belegungen.m_sW = static_cast<short>(anzFst.size());
        for (std::size_t r = 0; r < anzFst.size(); ++r) A.AnzFst[r].m_sW = static_cast<short>(anzFst[r]);
        A.AbsSchorn.m_sW = static_cast<short>(nAbsSchorn);
        A.AnordnungCode.m_sW = nCode;
    }
    std::string Kette() const { return ::Kette(doc->RootModul); }
    CWaerme* Waerme(int b, int p) const
    {
        for (auto& w : doc->WaermeListe)
            if (w->m_nBelegung == b && w->m_nPosition == p) return w.get();
        return nullptr;
    }
    CVerb* Verb(int b, int p) const
    {
        for (auto& v : doc->VerbListe)
            if (v->m_nBelegung == b && v->m_nPosition == p) return v.get();
        return nullptr;
    }
    CSchorn* Schorn(int n) const
    {
        for (auto& s : doc->SchornListe)
            if (s->m_nBelegung == n) return s.get();
        return nullptr;
    }

    std::unique_ptr<CBrantelDoc> doc;
};

}  // namespace

TEST_F(AufbauMF, TwoFloorsGiveNumbersPositionsGroupsAndChain)
{
    Layout({1, 2});
    CAufBauE& A = doc->Aufbau;
    A.GruppeFst.Zelle(1, 1).m_sW = 3;     // heat generator 2.2
    A.GruppeVerb.Zelle(1, 2).m_sW = 5;    // piece 2.3
    A.GruppeSchorn.Zelle(0, 0).m_sW = 4;  // section 1
    doc->CreateAufbauMF();

    // floor 2: piece 3, junction, piece 2 with heat generator 2.2, piece 1 with 2.1; floor 1: piece 1
    EXPECT_EQ(Kette(), "K S2 J(V2.3 J(V2.2 W2.2) V2.1 W2.1) S1 J(V1.1 W1.1)");
    EXPECT_EQ(Liste(doc->SchornListe), "S2 S1");  // top first
    EXPECT_EQ(Liste(doc->VerbListe), "V2.3 V2.2 V2.1 V1.1");
    EXPECT_EQ(Liste(doc->WaermeListe), "W2.2 W2.1 W1.1");
    EXPECT_EQ(doc->AbzweigListe.size(), 3u);

    EXPECT_EQ(Waerme(2, 2)->m_nGruppe, 3);
    EXPECT_EQ(Waerme(2, 1)->m_nGruppe, 0);
    EXPECT_EQ(Verb(2, 3)->m_nGruppe, 5);
    EXPECT_EQ(Schorn(1)->m_nGruppe, 4);
    EXPECT_EQ(Schorn(2)->m_nGruppe, 0);

    // every floor's section and the piece before an inner junction take an inlet
    EXPECT_EQ(Schorn(2)->m_bEintritt, 1);
    EXPECT_EQ(Schorn(1)->m_bEintritt, 1);
    EXPECT_EQ(Verb(2, 3)->m_bEintritt, 1);
    for (auto [b, p] : {std::pair{2, 2}, {2, 1}, {1, 1}}) EXPECT_EQ(Verb(b, p)->m_bEintritt, 0) << b << "." << p;

    // one room per heat generator with the floor's default room number
    ASSERT_EQ(doc->AufRaumListe.size(), 3u);
    const int raumNr[] = {2, 2, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(doc->AufRaumListe[i]->Belegung, doc->WaermeListe[i]->m_nBelegung);
        EXPECT_EQ(doc->AufRaumListe[i]->Position, doc->WaermeListe[i]->m_nPosition);
        EXPECT_EQ(doc->AufRaumListe[i]->RaumNr, raumNr[i]);
    }
    EXPECT_EQ(doc->EinRaumFuerAlle, 0);

    // the schematic has its head only and reads the layout's floors
    ASSERT_TRUE(doc->Navigator);
    EXPECT_STREQ(doc->Navigator->GetKlassenName(), "CNavKopf");
    EXPECT_FALSE(doc->Navigator->m_pNext);
    EXPECT_EQ(doc->Navigator->m_bMehrfach, 1);
    EXPECT_EQ(doc->Navigator->m_pBelegung, &A.AnzFst);
    EXPECT_EQ(doc->AktWaerme, 2);
    EXPECT_EQ(doc->AktVerb, 3);
    EXPECT_EQ(doc->AktSchorn, 1);
}

// Chains of several layouts; floors from the bottom.
struct EtagenFall {
    const char* name;
    std::vector<int> anzFst;
    std::vector<int> verbArt;
    int nAbsSchorn;
    int nUeberStroem;
    std::vector<int> abschnitte;  // {floor, column, count} triples
    const char* kette;
    const char* schorn;
};

class AufbauMFEtagen : public AufbauMF, public ::testing::WithParamInterface<EtagenFall> {};

TEST_P(AufbauMFEtagen, ChainFollowsTheLayout)
{
    const EtagenFall& f = GetParam();
    Layout(f.anzFst, f.nAbsSchorn);
    CAufBauE& A = doc->Aufbau;
    for (std::size_t r = 0; r < f.verbArt.size(); ++r) A.VerbArt[r].m_sW = static_cast<short>(f.verbArt[r]);
    for (std::size_t i = 0; i + 2 < f.abschnitte.size(); i += 3)
        A.AbschnitteVerb.Zelle(f.abschnitte[i], f.abschnitte[i + 1]).m_sW = static_cast<short>(f.abschnitte[i + 2]);
    A.Ueberstroemoeffnung.m_sW = static_cast<short>(f.nUeberStroem);
    doc->CreateAufbauMF();
    EXPECT_EQ(Kette(), f.kette);
    EXPECT_EQ(Liste(doc->SchornListe), f.schorn);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AufbauMFEtagen,
    ::testing::Values(
        // three floors, one section above the top floor, the middle one a collector of three: six
        // pieces and three inner junctions, the last heat generator in the third junction's branch
        EtagenFall{"ThreeFloorsWithCollector", {1, 3, 2}, {0, 1, 0}, 1, 0, {},
                   "K S4 S3 J(V3.3 J(V3.2 W3.2) V3.1 W3.1) S2 J(V2.6 J(V2.5 W2.3) V2.4 J(V2.3 W2.2) V2.2 "
                   "J(V2.1 W2.1)) S1 J(V1.1 W1.1)",
                   "S4 S3 S2 S1"},
        // a collector of one heat generator is an ordinary piece
        EtagenFall{"CollectorOfOne", {1}, {1}, 0, 0, {}, "K S1 J(V1.1 W1.1)", "S1"},
        // two sections in the heat generator's column: positions 4 and 3, no gap
        EtagenFall{"TwoSectionsInOwnColumn", {2}, {0}, 0, 0, {0, 2, 2},
                   "K S1 J(V1.4 V1.3 J(V1.2 W1.2) V1.1 W1.1)", "S1"},
        // two sections in the joining column: both in the inner junction's branch
        EtagenFall{"TwoSectionsInJoiningColumn", {2}, {0}, 0, 0, {0, 1, 2},
                   "K S1 J(V1.4 J(V1.3 V1.2 W1.2) V1.1 W1.1)", "S1"},
        // a floor without heat generators has no section, and the surplus section goes
        EtagenFall{"SkippedFloor", {1, 0, 1}, {}, 0, 0, {}, "K S3 J(V3.1 W3.1) S2 J(V1.1 W1.1)", "S3 S2"},
        // the air-transfer section below the lowest floor takes number 0 when every floor is occupied
        EtagenFall{"AirTransferAllFloors", {1, 1}, {}, 0, 1, {}, "K S2 J(V2.1 W2.1) S1 J(V1.1 W1.1) S0",
                   "S2 S1 S0"},
        // the empty top floor is skipped: numbers 3 (floor 2), 2 (floor 1), 1 (below floor 1)
        EtagenFall{"AirTransferEmptyTopFloor", {2, 1, 0}, {}, 0, 1, {},
                   "K S3 J(V2.1 W2.1) S2 J(V1.3 J(V1.2 W1.2) V1.1 W1.1) S1", "S3 S2 S1"},
        // no pieces in the heat generators' columns (an unchecked layout): the heat generators hang at
        // the junctions, and the next floor still joins below the floor's junction
        EtagenFall{"NoPieces", {1, 2}, {0, 0}, 0, 0, {1, 0, 0, 1, 2, 0},
                   "K S2 J(J(V2.3 W2.2) W2.1) S1 J(V1.1 W1.1)", "S2 S1"}),
    [](const ::testing::TestParamInfo<EtagenFall>& info) { return std::string(info.param.name); });

TEST_F(AufbauMF, OnlyTheLowestSectionCarriesTheAirTransferOpening)
{
    Layout({2, 1, 0});
    doc->Aufbau.Ueberstroemoeffnung.m_sW = 1;
    doc->CreateAufbauMF();
    ASSERT_EQ(Liste(doc->SchornListe), "S3 S2 S1");
    EXPECT_EQ(Schorn(1)->m_bUeberStroem, 1);
    EXPECT_NE(Schorn(1)->m_pUeberStroem, nullptr);
    EXPECT_EQ(Schorn(1)->m_bEintritt, 0);  // no floor joins it

    // the top floor is occupied now: number 1 belongs to floor 1, whose old namesake had the
    // opening; the opening moves to the new section 0
    doc->Aufbau.AnzFst[2].m_sW = 1;
    doc->CreateAufbauMF();
    ASSERT_EQ(Liste(doc->SchornListe), "S3 S2 S1 S0");
    EXPECT_EQ(Schorn(1)->m_bUeberStroem, 0);
    EXPECT_EQ(Schorn(1)->m_pUeberStroem, nullptr);
    EXPECT_EQ(Schorn(0)->m_bUeberStroem, 1);
    EXPECT_NE(Schorn(0)->m_pUeberStroem, nullptr);

    // without the opening in the layout no section has one
    doc->Aufbau.Ueberstroemoeffnung.m_sW = 0;
    doc->CreateAufbauMF();
    ASSERT_EQ(Liste(doc->SchornListe), "S3 S2 S1");
    for (auto& s : doc->SchornListe) EXPECT_EQ(s->m_bUeberStroem, 0);
}

TEST_F(AufbauMF, RebuildKeepsEnteredValuesByIdentityAndTakesNewGroups)
{
    Layout({1, 2});
    doc->CreateAufbauMF();
    const CWaerme* pAlt = Waerme(2, 1);
    Waerme(2, 1)->Qn.m_dW = 23.5;
    Waerme(2, 1)->m_nStatus = 1;
    Verb(2, 1)->m_cwdL.m_dW = 1.75;
    Verb(2, 1)->m_nStatus = 1;
    Schorn(1)->m_cwdL.m_dW = 3.25;
    doc->AufRaumListe[2]->FoerderdruckZuluft.m_dW = 7.0;  // room 1 of heat generator 1.1

    doc->Aufbau.GruppeFst.Zelle(1, 0).m_sW = 7;
    doc->Aufbau.AnzFst[0].m_sW = 2;  // floor 1 gets a second heat generator
    doc->CreateAufbauMF();

    EXPECT_EQ(Kette(), "K S2 J(V2.3 J(V2.2 W2.2) V2.1 W2.1) S1 J(V1.3 J(V1.2 W1.2) V1.1 W1.1)");
    CWaerme* w = Waerme(2, 1);
    EXPECT_NE(w, pAlt);  // a new object
    EXPECT_EQ(w->Qn.m_dW, 23.5);
    EXPECT_EQ(w->m_nStatus, 1);
    EXPECT_EQ(w->m_nGruppe, 7);
    EXPECT_EQ(Verb(2, 1)->m_cwdL.m_dW, 1.75);
    EXPECT_EQ(Verb(2, 1)->m_bEintritt, 0);
    EXPECT_EQ(Schorn(1)->m_cwdL.m_dW, 3.25);
    EXPECT_EQ(Schorn(1)->m_bEintritt, 1);
    EXPECT_NE(Waerme(1, 2)->Qn.m_dW, 23.5);  // a new heat generator keeps its defaults
    // both rooms of floor 1 are room 1 and take its pressure
    for (auto& raum : doc->AufRaumListe)
        if (raum->RaumNr == 1) {
            EXPECT_EQ(raum->FoerderdruckZuluft.m_dW, 7.0);
        }
}

TEST_F(AufbauMF, GroupCellsBeyondTheTableGiveGroupZero)
{
    // five floors (the table's rows) and two sections above: numbers 7 and 6 have no row
    Layout({1, 1, 1, 1, 5}, 2);
    CAufBauE& A = doc->Aufbau;
    ASSERT_EQ(A.GetBelegMax(), 5);
    ASSERT_EQ(A.GruppeVerb.Spalten(), 10);
    for (int r = 0; r < 5; ++r) A.GruppeSchorn.Zelle(r, 0).m_sW = 2;
    // floor 5 is a collector of five with two sections in its first column: 10 columns, 11 positions
    A.VerbArt[4].m_sW = 1;
    A.AbschnitteVerb.Zelle(4, 0).m_sW = 2;
    for (int c = 0; c < 10; ++c) A.GruppeVerb.Zelle(4, c).m_sW = 9;
    doc->CreateAufbauMF();

    EXPECT_EQ(Liste(doc->SchornListe), "S7 S6 S5 S4 S3 S2 S1");
    EXPECT_EQ(Schorn(7)->m_nGruppe, 0);
    EXPECT_EQ(Schorn(6)->m_nGruppe, 0);
    EXPECT_EQ(Schorn(5)->m_nGruppe, 2);
    ASSERT_NE(Verb(5, 11), nullptr);
    EXPECT_EQ(Verb(5, 11)->m_nGruppe, 0);
    EXPECT_EQ(Verb(5, 10)->m_nGruppe, 9);
    EXPECT_EQ(Verb(5, 1)->m_nGruppe, 9);
}

TEST_F(AufbauMF, SectionKindsByNumberAndTheTopPiece)
{
    Ini("Global", "HerstellerSysA", "17");
    Layout({1, 1}, 1, 0x10000210);
    doc->Aufbau.Aufsatz.m_sW = 1;
    doc->CreateAufbauMF();
    // t = AbsSchorn + top piece = 2: numbers 4 and 3 above the floors
    ASSERT_EQ(Liste(doc->SchornListe), "S4 S3 S2 S1");
    const CSchorn& oben = *doc->SchornListe[0];
    EXPECT_EQ(oben.m_bAufsatz, 1);
    EXPECT_EQ(oben.m_nArt, CRohr::ART_OHNE_SCHACHT);
    EXPECT_EQ(oben.m_nHersteller, 17);
    EXPECT_EQ(oben.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(oben.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(oben.m_cwdLaengeKalt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(brn::ProgramState().m_nAbsSchornMF, 2);
    // 0x10000210: section number 1 without shaft, every other in a shaft
    EXPECT_EQ(Schorn(3)->m_nArt, CRohr::ART_SCHACHT);
    EXPECT_EQ(Schorn(2)->m_nArt, CRohr::ART_SCHACHT);
    EXPECT_EQ(Schorn(1)->m_nArt, CRohr::ART_OHNE_SCHACHT);
    for (int n : {3, 2, 1}) EXPECT_EQ(Schorn(n)->m_bAufsatz, 0) << n;

    // the new-look head node when the INI asks for it
    Ini("Global", "NavigateNeu", "1");
    doc->CreateAufbauMF();
    EXPECT_STREQ(doc->Navigator->GetKlassenName(), "CNavKopfNeu");
}

// Separating the rooms: every room keeps the kind and the draught of the room of all (entered, 9 Pa,
// the default of no kind) with the exponent of that kind; a combustion-air line cannot go with a
// room's record, which then starts as a boiler room with the proposal, to be reviewed.
struct TrennFall {
    int nArt;
    int nArtDanach;
    double dDruck_Pa;
    short nDruckStatus;
    double dExponent;
    int nRaumStatus;
};

class AufbauMFRaeume : public AufbauMF, public ::testing::WithParamInterface<TrennFall> {};

TEST_P(AufbauMFRaeume, JoiningAndSeparatingRooms)
{
    const TrennFall& f = GetParam();
    Layout({1, 2});
    CAufBauE& A = doc->Aufbau;
    for (int c = 0; c < 2; ++c) A.GruppeRaum.Zelle(1, c).m_sW = 1;  // everyone in room 1
    doc->AufRaum.m_nStatus = 1;
    doc->CreateAufbauMF();
    ASSERT_EQ(doc->EinRaumFuerAlle, 1);
    for (auto& raum : doc->AufRaumListe) EXPECT_EQ(raum->GemeinsamerRaum, 1);
    // the document's room takes the first room's kind and pressure and waits for a check
    EXPECT_EQ(doc->AufRaum.m_nStatus, 2);
    EXPECT_EQ(doc->AufRaum.Art.m_sW, doc->AufRaumListe[0]->Art.m_sW);
    EXPECT_EQ(doc->AufRaum.FoerderdruckZuluft.m_dW, doc->AufRaumListe[0]->FoerderdruckZuluft.m_dW);

    doc->AufRaum.Art.m_sW = static_cast<short>(f.nArt);
    doc->AufRaum.FoerderdruckZuluft.m_dW = 9.0;
    doc->AufRaum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
    doc->AufRaum.m_nStatus = 1;
    for (auto& raum : doc->AufRaumListe) {
        raum->FoerderdruckZuluft.m_dW = 5.0;
        raum->Exponent.m_dW = 1.0;
    }
    for (int c = 0; c < 2; ++c) A.GruppeRaum.Zelle(1, c).m_sW = 2;
    doc->CreateAufbauMF();
    ASSERT_EQ(doc->EinRaumFuerAlle, 0);
    EXPECT_EQ(doc->AufRaum.Art.m_sW, f.nArt) << "the room of all keeps what it held";
    EXPECT_EQ(doc->AufRaum.FoerderdruckZuluft.m_dW, 9.0);
    for (auto& raum : doc->AufRaumListe) {
        EXPECT_EQ(raum->GemeinsamerRaum, 0);
        EXPECT_EQ(raum->Art.m_sW, f.nArtDanach);
        EXPECT_EQ(raum->FoerderdruckZuluft.m_dW, f.dDruck_Pa);
        EXPECT_EQ(raum->FoerderdruckZuluft.m_nStatus, f.nDruckStatus);
        EXPECT_EQ(raum->Exponent.m_dW, f.dExponent);
        EXPECT_EQ(raum->m_nStatus, f.nRaumStatus);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, AufbauMFRaeume,
                         ::testing::Values(TrennFall{0, 0, 9.0, WS_EINGABE, 2.0, 1},     // boiler room
                                           TrennFall{1, 1, 9.0, WS_EINGABE, 1.5, 1},     // room-air connection
                                           TrennFall{2, 2, 9.0, WS_EINGABE, 1.5, 1},     // manual draught
                                           TrennFall{3, 0, 3.0, WS_VORSCHLAG, 2.0, 3}));  // air duct

TEST_F(AufbauMF, StartIndexPutsTheJunctionBehindTheJoiningPiece)
{
    Layout({1, 2});
    doc->StartIndex = 1;
    doc->CreateAufbauMF();
    // floor 2: the joining piece (position 3, then the counter lowers twice) leads to the inner
    // junction; the next floor still joins below floor 2's junction
    EXPECT_EQ(Kette(), "K S2 J(V2.3 J(W2.2) W2.1) S1 J(W1.1)");
    EXPECT_EQ(Verb(2, 3)->m_bEintritt, 1);
}

// ---- Reactions to a committed layout ----

class AufbauMFAenderung : public AufbauMF {
protected:
    // Builds the current layout and answers a copy of it to change.
    std::unique_ptr<CAufBauE> Gebaut()
    {
        doc->Aufbau.m_nStatus = 1;
        doc->CreateAufbauMF();
        auto neu = std::make_unique<CAufBauE>();
        *neu = doc->Aufbau;
        return neu;
    }
};

TEST_F(AufbauMFAenderung, FewerOccupanciesDeleteTheTopFloorWithItsElements)
{
    Layout({1, 1, 1});
    CAufBauE& A = doc->Aufbau;
    A.GruppeSchorn.Zelle(2, 0).m_sW = 1;
    A.GruppeSchorn.Zelle(1, 0).m_sW = 1;
    A.GruppeFst.Zelle(2, 0).m_sW = 2;
    A.GruppeVerb.Zelle(2, 0).m_sW = 3;
    auto neu = Gebaut();
    ASSERT_EQ(Liste(doc->SchornListe), "S3 S2 S1");
    Schorn(3)->m_cwdL.m_dW = 9.0;
    Schorn(1)->m_cwdL.m_dW = 2.5;
    for (auto& w : doc->WaermeListe) w->m_nStatus = 1;
    Waerme(1, 1)->Qn.m_dW = 11.0;

    neu->Belegungen.m_sW = 2;
    doc->OnAufbauGeaendertMF(*neu, 1);

    EXPECT_EQ(Kette(), "K S2 J(V2.1 W2.1) S1 J(V1.1 W1.1)");
    EXPECT_EQ(Schorn(1)->m_cwdL.m_dW, 2.5);
    // section 3 went, its stretch joined section 2: the chimney keeps its length
    EXPECT_EQ(Schorn(2)->m_cwdL.m_dW, 9.0);
    EXPECT_EQ(Waerme(1, 1)->Qn.m_dW, 11.0);
    // heat generators were deleted: the remaining ones with a complete input are to be reviewed
    EXPECT_EQ(Waerme(1, 1)->m_nStatus, 3);
    EXPECT_EQ(Waerme(2, 1)->m_nStatus, 3);
    // the group cells of floor 3 are free again; the others stay
    EXPECT_EQ(A.GruppeSchorn.Wert(2, 0), 0);
    EXPECT_EQ(A.GruppeFst.Wert(2, 0), 0);
    EXPECT_EQ(A.GruppeVerb.Wert(2, 0), 0);
    EXPECT_EQ(A.GruppeSchorn.Wert(1, 0), 1);
    EXPECT_EQ(A.Belegungen.m_sW, 2);
    EXPECT_EQ(doc->NeuAufgebaut, 1);
    EXPECT_TRUE(doc->IsModified());
}

// The occupancy page switches the document's counts while the user chooses; the commit then
// builds the added floor whole: its section, piece and heat generator wait to be looked at, the
// floors below are to be reviewed, the project is changed, and its file reads back with the floor.
TEST_F(AufbauMFAenderung, AFloorAddedOnTheOccupancyPageIsBuiltWholeAndReadsBack)
{
    for (int nAbsSchorn : {0, 1}) {
        SCOPED_TRACE(nAbsSchorn);
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
        Layout({1, 1}, nAbsSchorn);
        auto neu = Gebaut();
        const int nOben = 2 + nAbsSchorn;  // the top section's number
        for (auto& s : doc->SchornListe) {
            s->m_cwdL.m_dW = s->m_cwdH.m_dW = s->m_nBelegung == nOben ? 5.0 : 2.8;
            s->m_nStatus = 1;
        }
        for (auto& w : doc->WaermeListe) w->m_nStatus = 1;
        for (auto& v : doc->VerbListe) v->m_nStatus = 1;
        doc->SetModifiedFlag(false);

        neu->Belegungen.m_sW = 3;
        neu->AnzFst[2].m_sW = 1;
        doc->GetWert(DwSetMehrfachbelegung, 3, static_cast<const std::vector<CWShort>*>(&neu->AnzFst));
        ASSERT_TRUE(doc->TakeAufbauSeiten(*neu));

        EXPECT_EQ(Liste(doc->WaermeListe), "W3.1 W2.1 W1.1");
        EXPECT_EQ(Liste(doc->SchornListe), nAbsSchorn ? "S4 S3 S2 S1" : "S3 S2 S1");
        EXPECT_EQ(Waerme(3, 1)->m_nStatus, 0);
        EXPECT_EQ(Verb(3, 1)->m_nStatus, 0);
        EXPECT_EQ(Schorn(3)->m_nStatus, 0);
        EXPECT_EQ(Waerme(1, 1)->m_nStatus, 3);
        // the section above the floors keeps its data under its new number; the new floor's
        // section starts as the one below it, its numbers proposed
        if (nAbsSchorn) {
            EXPECT_EQ(Schorn(4)->m_cwdH.m_dW, 5.0);
            EXPECT_EQ(Schorn(3)->m_cwdH.m_dW, 2.8);
            EXPECT_EQ(Schorn(3)->m_cwdL.m_nStatus, WS_VORSCHLAG);
        }
        EXPECT_TRUE(doc->IsModified());

        const fs::path datei = m_ordner / "Drei.bn3";
        ASSERT_TRUE(doc->OnSaveDocument(datei));
        CBrantelDoc gelesen;
        ASSERT_TRUE(gelesen.OnOpenDocument(datei));
        EXPECT_EQ(gelesen.Aufbau.Belegungen.m_sW, 3);
        EXPECT_EQ(Liste(gelesen.WaermeListe), Liste(doc->WaermeListe));
        EXPECT_EQ(Liste(gelesen.SchornListe), Liste(doc->SchornListe));
        EXPECT_EQ(Liste(gelesen.VerbListe), Liste(doc->VerbListe));
    }
}

// Dropped floors take no height with them: each dropped floor's section joins the section below,
// which then reaches where it ended (the outlet, or the sections above the floors, which keep
// their data). Open and cold stretches stay as long as they were.
TEST_F(AufbauMFAenderung, DroppedFloorsKeepTheChimneysHeightToTheOutlet)
{
    struct Fall {
        int nVon, nAuf, nAbsSchorn;
        std::vector<double> hoehen;  // expected heights, top section first
    };
    // Floors 2.8 m apart, the top section 5.0 m (20 % in the open, 36 % in the cold attic).
    const Fall faelle[] = {
        {3, 2, 0, {7.8, 2.8}},        // 2.8 + 5.0
        {3, 1, 0, {10.6}},            // 2.8 + 2.8 + 5.0
        {3, 2, 1, {5.0, 5.6, 2.8}},   // the section above stays; floor 2's reaches it
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nVon) + " -> " + std::to_string(f.nAuf) + ", above " +
                     std::to_string(f.nAbsSchorn));
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
        Layout(std::vector<int>(static_cast<std::size_t>(f.nVon), 1), f.nAbsSchorn);
        auto neu = Gebaut();
        const int nOben = f.nVon + f.nAbsSchorn;
        for (auto& s : doc->SchornListe) {
            const bool bOben = s->m_nBelegung == nOben;
            s->m_cwdL.m_dW = s->m_cwdH.m_dW = bOben ? 5.0 : 2.8;
            s->m_cwdAnteilFrei.m_dW = bOben ? 20.0 : 0.0;
            s->m_cwdAnteilKalt.m_dW = bOben ? 36.0 : 0.0;
            s->m_cwdLaengeFrei.m_dW = bOben ? 1.0 : 0.0;
            s->m_cwdLaengeKalt.m_dW = bOben ? 1.8 : 0.0;
        }
        double dVorher = 0.0;
        for (auto& s : doc->SchornListe) dVorher += s->m_cwdH.m_dW;

        neu->Belegungen.m_sW = static_cast<short>(f.nAuf);
        for (int r = f.nAuf; r < f.nVon; ++r) neu->AnzFst[static_cast<std::size_t>(r)].m_sW = 0;
        doc->OnAufbauGeaendertMF(*neu, 1);

        std::vector<double> hoehen;
        double dNachher = 0.0;
        for (auto& s : doc->SchornListe) {
            hoehen.push_back(s->m_cwdH.m_dW);
            dNachher += s->m_cwdH.m_dW;
        }
        ASSERT_EQ(hoehen.size(), f.hoehen.size());
        for (std::size_t i = 0; i < hoehen.size(); ++i) EXPECT_NEAR(hoehen[i], f.hoehen[i], 1e-9) << i;
        EXPECT_NEAR(dNachher, dVorher, 1e-9);
        for (auto& s : doc->SchornListe) EXPECT_NEAR(s->m_cwdL.m_dW, s->m_cwdH.m_dW, 1e-9);

        // the open 1.0 m and the cold 1.8 m of the old top section, shares of the top section now
        const CSchorn& mitZonen = *doc->SchornListe[0];
        // (the values are kept to the places their fields hold)
        EXPECT_NEAR(mitZonen.m_cwdLaengeFrei.m_dW, 1.0, 1e-6);
        EXPECT_NEAR(mitZonen.m_cwdLaengeKalt.m_dW, 1.8, 1e-6);
        EXPECT_NEAR(mitZonen.m_cwdAnteilFrei.m_dW, 100.0 * 1.0 / f.hoehen[0], 1e-5);
        EXPECT_NEAR(mitZonen.m_cwdAnteilKalt.m_dW, 100.0 * 1.8 / f.hoehen[0], 1e-5);
    }
}

TEST_F(AufbauMFAenderung, FewerHeatGeneratorsDeleteThePiecesThatLedToThem)
{
    Layout({2});
    CAufBauE& A = doc->Aufbau;
    A.GruppeFst.Zelle(0, 1).m_sW = 4;
    for (int c = 0; c < 3; ++c) A.GruppeVerb.Zelle(0, c).m_sW = static_cast<short>(5 + c);
    auto neu = Gebaut();
    ASSERT_EQ(Kette(), "K S1 J(V1.3 J(V1.2 W1.2) V1.1 W1.1)");
    Verb(1, 1)->m_cwdL.m_dW = 0.8;

    neu->AnzFst[0].m_sW = 1;
    doc->OnAufbauGeaendertMF(*neu, 1);

    // heat generator 1.2 hung on piece 2: pieces from position 2 on go
    EXPECT_EQ(Kette(), "K S1 J(V1.1 W1.1)");
    EXPECT_EQ(Verb(1, 1)->m_cwdL.m_dW, 0.8);
    EXPECT_EQ(A.GruppeFst.Wert(0, 1), 0);
    EXPECT_EQ(A.GruppeVerb.Wert(0, 0), 5);  // piece 1 stays
    EXPECT_EQ(A.GruppeVerb.Wert(0, 1), 0);
    EXPECT_EQ(A.GruppeVerb.Wert(0, 2), 0);
}

TEST_F(AufbauMFAenderung, FewerSectionsAboveAndNoTopPieceDeleteTheTopSections)
{
    Layout({1}, 2);
    doc->Aufbau.Aufsatz.m_sW = 1;
    doc->Aufbau.GruppeSchorn.Zelle(2, 0).m_sW = 6;
    auto neu = Gebaut();
    ASSERT_EQ(Liste(doc->SchornListe), "S4 S3 S2 S1");
    ASSERT_EQ(doc->SchornListe[0]->m_bAufsatz, 1);
    Schorn(1)->m_cwdL.m_dW = 4.0;
    Schorn(1)->m_nStatus = 1;

    neu->AbsSchorn.m_sW = 0;
    neu->Aufsatz.m_sW = 0;
    doc->OnAufbauGeaendertMF(*neu, 1);

    // numbers 3 and 2 (old AbsSchorn 2 + one floor, then one lower) and the top piece go
    EXPECT_EQ(Liste(doc->SchornListe), "S1");
    EXPECT_EQ(Schorn(1)->m_cwdL.m_dW, 4.0);
    EXPECT_EQ(Schorn(1)->m_nStatus, 3);
    EXPECT_EQ(Schorn(1)->m_bAufsatz, 0);
    EXPECT_EQ(doc->Aufbau.GruppeSchorn.Wert(2, 0), 0);
}

TEST_F(AufbauMFAenderung, UnchangedLayoutRebuildsOnlyWhileUnchecked)
{
    Layout({1, 1});
    auto neu = Gebaut();
    const CSchorn* pVorher = doc->SchornListe[0].get();
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_EQ(doc->SchornListe[0].get(), pVorher);
    EXPECT_EQ(doc->NeuAufgebaut, 0);

    doc->OnAufbauGeaendertMF(*neu, 3);  // other kinds do nothing
    EXPECT_EQ(doc->NeuAufgebaut, 0);

    doc->Aufbau.m_nStatus = 0;
    neu->m_nStatus = 0;
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_NE(doc->SchornListe[0].get(), pVorher);
    EXPECT_EQ(doc->NeuAufgebaut, 1);
}

TEST_F(AufbauMFAenderung, PositivePressureAndConcentricPieceMarkElements)
{
    Layout({1, 1}, 0, 0x10010000);
    doc->Aufbau.Ueberdruck.m_sW = 1;
    auto neu = Gebaut();
    ASSERT_EQ(doc->VerbListe[0]->m_nArt, CRohr::ART_LAS);
    for (auto& v : doc->VerbListe) v->m_nStatus = 1;
    doc->SchornListe[0]->m_nStatus = 1;
    doc->WaermeListe[0]->m_nStatus = 1;
    doc->WaermeListe[1]->PwuFlag = 0;

    neu->AnordnungCode.m_sW = 0x10000000;  // the concentric piece goes
    doc->OnAufbauGeaendertMF(*neu, 1);

    // positive pressure in both layouts: faulty; a piece that stops being concentric is then to be
    // reviewed by the rebuild
    EXPECT_EQ(Verb(2, 1)->m_nStatus, 3);
    EXPECT_EQ(Schorn(2)->m_nStatus, 2);
    EXPECT_EQ(Waerme(2, 1)->m_nStatus, 2);
    EXPECT_EQ(Waerme(1, 1)->PwuFlag, 1);
    EXPECT_NE(Verb(2, 1)->m_nArt, CRohr::ART_LAS);

    // back to negative pressure, the concentric piece added: the switch reaches every heat
    // generator and marks the pieces faulty, as in single occupancy
    *neu = doc->Aufbau;
    neu->Ueberdruck.m_sW = 0;
    neu->AnordnungCode.m_sW = 0x10010000;
    for (auto& v : doc->VerbListe) v->m_nStatus = 1;
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_EQ(Verb(2, 1)->m_nStatus, 2);
    EXPECT_EQ(Verb(2, 1)->m_nArt, CRohr::ART_LAS);
    for (auto& w : doc->WaermeListe) EXPECT_EQ(w->PwuFlag, 0);

    // the concentric piece alone: a complete piece is to be reviewed
    neu->AnordnungCode.m_sW = 0x10000000;
    doc->OnAufbauGeaendertMF(*neu, 1);
    for (auto& v : doc->VerbListe) v->m_nStatus = 1;
    neu->AnordnungCode.m_sW = 0x10010000;
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_EQ(Verb(2, 1)->m_nStatus, 3);
}

// The arrangement puts the flue into a shaft and takes it out again: the flue stays the one
// entered (size, construction type, first layer), the shaft comes empty and goes whole.
TEST_F(AufbauMFAenderung, ShaftComesAndGoesWithTheArrangementAroundTheSameFlue)
{
    Layout({1});
    auto neu = Gebaut();
    CSchorn& s = *doc->SchornListe[0];
    s.m_nStatus = 1;
    s.m_cwdDh.m_dW = 0.18;
    s.m_cwsQForm.m_sW = 0;
    s.m_cwstrBauart.m_cs = "Edelstahl";
    s.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs = "Edelstahl";
    s.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.001;
    s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs = "Verkleidung";  // an outer layer of the single wall
    s.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.05;

    neu->AnordnungCode.m_sW = 0x10000110;  // in a shaft
    doc->OnAufbauGeaendertMF(*neu, 1);
    CSchorn& t = *Schorn(1);
    EXPECT_EQ(t.m_nArt, CRohr::ART_SCHACHT);
    EXPECT_EQ(t.m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(t.m_cwstrBauart.m_cs, "Edelstahl");
    EXPECT_EQ(t.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl");
    EXPECT_EQ(t.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.001);
    // the shaft is entered, not made of the single wall's outer layer
    EXPECT_EQ(t.m_cwdDhSchacht.m_dW, 0.0);
    EXPECT_EQ(t.m_cwstrBauartSchacht.m_cs, "");
    EXPECT_EQ(t.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "");
    EXPECT_EQ(t.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW, 0.0);
    EXPECT_EQ(t.m_nStatus, 3);

    // back out of the shaft, which had been entered
    t.m_nStatus = 1;
    t.m_cwdDhSchacht.m_dW = 0.25;
    t.m_cwstrBauartSchacht.m_cs = "Mauerwerk";
    t.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs = "Mauerwerk";
    t.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.115;
    *neu = doc->Aufbau;
    neu->AnordnungCode.m_sW = 0x10000000;
    doc->OnAufbauGeaendertMF(*neu, 1);
    CSchorn& u = *Schorn(1);
    EXPECT_EQ(u.m_nArt, CRohr::ART_OHNE_SCHACHT);
    EXPECT_EQ(u.m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(u.m_cwstrBauart.m_cs, "Edelstahl");
    EXPECT_EQ(u.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl");
    EXPECT_EQ(u.m_cwdDhSchacht.m_dW, 0.0);
    EXPECT_EQ(u.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "");  // no shaft wall around a flue without one
    EXPECT_EQ(u.m_nStatus, 3);
}

// A floor of two heat generators whose pieces are numbered from position 1 (piece 1's column 0,
// the collector's column 1, the common piece's column 2 nearest the chimney). Piece 1 gets a
// second section on the page and loses it again: every piece keeps its own data under the
// position its place now has, the new section comes empty, and the section that goes joins the
// one before it, so the piece keeps its whole length.
TEST_F(AufbauMFAenderung, PiecesKeepTheirDataWhenAPieceGetsOrLosesASection)
{
    Layout({2});
    auto neu = Gebaut();
    for (auto& v : doc->VerbListe) v->m_cwdL.m_dW = v->m_nPosition;  // L = old position, m

    // (2,0) 3 -> 4, (1,0) 2 -> 3, (0,0) 1 -> 2, the new (0,1) is 1
    neu->AbschnitteVerb.Zelle(0, 0).m_sW = 2;
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_EQ(Kette(), "K S1 J(V1.4 J(V1.3 W1.2) V1.2 V1.1 W1.1)");
    EXPECT_EQ(Verb(1, 4)->m_cwdL.m_dW, 3.0);
    EXPECT_EQ(Verb(1, 3)->m_cwdL.m_dW, 2.0);
    EXPECT_EQ(Verb(1, 2)->m_cwdL.m_dW, 1.0);
    EXPECT_EQ(Verb(1, 1)->m_cwdL.m_dW, 0.0);

    Verb(1, 1)->m_cwdL.m_dW = 0.5;
    *neu = doc->Aufbau;
    neu->AbschnitteVerb.Zelle(0, 0).m_sW = 1;
    doc->OnAufbauGeaendertMF(*neu, 1);
    EXPECT_EQ(Kette(), "K S1 J(V1.3 J(V1.2 W1.2) V1.1 W1.1)");
    EXPECT_EQ(Verb(1, 3)->m_cwdL.m_dW, 3.0);
    EXPECT_EQ(Verb(1, 2)->m_cwdL.m_dW, 2.0);
    EXPECT_EQ(Verb(1, 1)->m_cwdL.m_dW, 1.5);  // 1.0 + 0.5
}

// Out of the shaft and a floor more or less in one change: every section, the one above the floors
// included, keeps its flue and loses its shaft, as the switch alone does. The section above the
// floors has a new number after the change; its shaft is judged by the kind it had.
TEST_F(AufbauMFAenderung, LeavingTheShaftWithAFloorMoreOrLessEmptiesEveryShaft)
{
    for (const int nNeu : {5, 3}) {
        SCOPED_TRACE(nNeu);
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
        Layout({1, 1, 1, 1}, 1, 0x10000110);  // in a shaft, not ventilated
        auto neu = Gebaut();
        for (auto& s : doc->SchornListe) {
            ASSERT_EQ(s->m_nArt, CRohr::ART_SCHACHT);
            s->m_nStatus = 1;
            s->m_cwdDh.m_dW = 0.16;
            s->m_cwstrBauartSchacht.m_cs = "Schacht-Probe";
            s->m_cwdDhSchacht.m_dW = 0.33;
            s->m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.05;
        }

        neu->AnordnungCode.m_sW = 0x10000000;
        neu->Belegungen.m_sW = static_cast<short>(nNeu);
        for (int r = 0; r < 5; ++r) neu->AnzFst[static_cast<std::size_t>(r)].m_sW = r < nNeu ? 1 : 0;
        doc->OnAufbauGeaendertMF(*neu, 1);

        ASSERT_EQ(doc->SchornListe.size(), static_cast<std::size_t>(nNeu + 1));
        const CSchorn& oben = *Schorn(nNeu + 1);
        EXPECT_EQ(oben.m_cwdDh.m_dW, 0.16);  // the flue stays
        for (auto& s : doc->SchornListe) {
            SCOPED_TRACE(s->m_nBelegung);
            EXPECT_EQ(s->m_nArt, CRohr::ART_OHNE_SCHACHT);
            EXPECT_EQ(s->m_cwstrBauartSchacht.m_cs, "");
            EXPECT_EQ(s->m_cwdDhSchacht.m_dW, 0.0);
            EXPECT_EQ(s->m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW, 0.0);
        }
    }
}

// Down to one floor on the occupancy page: the document becomes single occupancy with floor 1's
// heat generator and piece, and its chimney still reaches the outlet: floor 2's section (2.8 m to
// the outlet, or to the section above the floors) joins floor 1's. Single occupancy numbers the
// sections from the bottom.
TEST_F(AufbauMFAenderung, DownToOneFloorKeepsTheHeightToTheOutletAndFloorOnesElements)
{
    struct Fall {
        int nAbsSchorn;
        std::vector<double> hoehen;  // bottom first, by hand
    };
    // floors 2.8 m apart, the top section 5.0 m
    for (const Fall& f : {Fall{0, {7.8}}, Fall{1, {5.6, 5.0}}}) {
        SCOPED_TRACE(f.nAbsSchorn);
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
        Layout({1, 1}, f.nAbsSchorn);
        auto neu = Gebaut();
        for (auto& s : doc->SchornListe) s->m_cwdL.m_dW = s->m_cwdH.m_dW = s->m_nBelegung == 2 + f.nAbsSchorn ? 5.0 : 2.8;
        Waerme(1, 1)->Qn.m_dW = 11.0;
        Waerme(2, 1)->Qn.m_dW = 22.0;
        Verb(1, 1)->m_cwdL.m_dW = 1.5;
        Verb(2, 1)->m_cwdL.m_dW = 2.5;

        neu->Belegungen.m_sW = 1;
        neu->AnzFst[1].m_sW = 0;
        doc->GetWert(DwSetEinfachbelegung);  // as the occupancy page does
        ASSERT_TRUE(doc->TakeAufbauSeiten(*neu));

        EXPECT_EQ(doc->Mehrfachbelegung, 0);
        std::vector<double> hoehen;
        for (auto& s : doc->SchornListe) {
            hoehen.push_back(s->m_cwdH.m_dW);
            EXPECT_NEAR(s->m_cwdL.m_dW, s->m_cwdH.m_dW, 1e-9);
        }
        ASSERT_EQ(hoehen.size(), f.hoehen.size());
        for (std::size_t i = 0; i < hoehen.size(); ++i) EXPECT_NEAR(hoehen[i], f.hoehen[i], 1e-9) << i;
        ASSERT_EQ(doc->WaermeListe.size(), 1u);
        EXPECT_EQ(doc->WaermeListe[0]->Qn.m_dW, 11.0);
        ASSERT_EQ(doc->VerbListe.size(), 1u);
        EXPECT_EQ(doc->VerbListe[0]->m_cwdL.m_dW, 1.5);
    }
}
