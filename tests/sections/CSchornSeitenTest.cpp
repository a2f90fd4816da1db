// The engine's part of the chimney section's pages: the working copy with the take-over from the
// neighbour and the proposals, the pages and tree items, and the take-over of a confirmed copy with
// its questions whether a changed cross-section or construction type applies to all sections.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SchornTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "platform/StringTable.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// A connecting piece as far as the chain's class checks see it.
class VerbStueck : public TestRohr {
public:
    ModulKlasse GetKlasse() const override { return ModulKlasse::Verb; }
};

// A document with n chimney sections numbered from 1, valid, round 0.2 m, L = H = 5 m, stacked on
// a valid connecting piece of 0.18 m.
class SchornDokument : public SchornTest {
protected:
    void SetUp() override
    {
        SchornTest::SetUp();
        brn::ProgramState().m_restriktiv = false;
        verb.m_nStatus = CISCBase::STATUS_GUELTIG;
        verb.m_cwdDh.m_dW = 0.18;
        verb.m_cwdWeite1.m_dW = 0.18;
        verb.m_cwdA.m_dW = pi * 0.18 * 0.18 / 4.0;
    }
    void Abschnitte(int n)
    {
        doc.SchornListe.clear();
        for (int i = 0; i < n; ++i) {
            auto s = std::make_unique<CSchorn>();
            s->SetDokument(&doc);
            s->m_pAufbau = &doc.Aufbau;
            s->m_nBelegung = i + 1;
            s->m_nStatus = CISCBase::STATUS_GUELTIG;
            s->m_cwdL.m_dW = 5.0;
            s->m_cwdH.m_dW = 5.0;
            s->m_cwdDh.m_dW = 0.2;
            s->m_cwdWeite1.m_dW = 0.2;
            s->m_cwdA.m_dW = pi * 0.2 * 0.2 / 4.0;
            s->m_cwstrBauart.m_cs = "Typ A";
            s->m_cwdWdw.m_dW = 0.43;  // a wall resistance of its own
            s->m_cwdWdw.m_nStatus = WS_EINGABE;
            s->m_pZweig = i == 0 ? static_cast<CModul*>(&verb) : doc.SchornListe.back().get();
            doc.SchornListe.push_back(std::move(s));
        }
        doc.SetModifiedFlag(false);
    }
    CSchorn& S(int i) { return *doc.SchornListe[static_cast<std::size_t>(i)]; }

    CBrantelDoc doc;
    VerbStueck verb;
};

// ---- The document's array ----

TEST_F(SchornDokument, DocumentCopyRebindsItsSections)
{
    Abschnitte(3);
    S(1).m_cwdL.m_dW = 4.25;
    S(2).m_nBelegung = 7;
    doc.Aufbau.AbsSchorn.m_sW = 2;  // the copy builds the sections its layout names
    CBrantelDoc kopie;
    kopie.CopyFrom(doc);
    ASSERT_EQ(kopie.SchornListe.size(), 3u);
    for (const auto& s : kopie.SchornListe) {
        EXPECT_EQ(s->m_pAufbau, &kopie.Aufbau);  // never into the source document
        EXPECT_EQ(s->GetDokument(), &kopie);
    }
    EXPECT_EQ(kopie.SchornListe[1]->m_cwdL.m_dW, 4.25);
    EXPECT_EQ(kopie.GetWert(DwLetzterSchornAbschnitt).Int(), 7);  // the highest number
    EXPECT_EQ(doc.SetAktSchorn(&S(2)), 2);
    EXPECT_EQ(doc.AktSchorn, 2);
    EXPECT_EQ(doc.SetAktSchorn(kopie.SchornListe[0].get()), 3);  // not in the array: its size
    EXPECT_EQ(doc.AktSchorn, 0);
}

// ---- The working copy ----

struct UebernahmeFall {
    const char* name;
    int statusNachbar, artNachbar;
    int status;  // of the section opened
    bool uebernommen;
};

TEST_F(SchornDokument, NewSectionStartsAsAProposalFromAValidNeighbourOfTheSameKind)
{
    const UebernahmeFall faelle[] = {
        {"new section, valid neighbour", 1, 0, 0, true},
        {"neighbour faulty", 2, 0, 0, false},
        {"neighbour of another kind", 1, 1, 0, false},
        {"section already entered", 1, 0, 1, false},
    };
    for (const UebernahmeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Abschnitte(2);
        CSchorn& unten = S(0);
        unten.m_nStatus = f.statusNachbar;
        unten.m_nArt = f.artNachbar;
        unten.m_cwdL.m_dW = 7.0;
        unten.m_cwdDh.m_dW = 0.25;
        unten.m_cwstrBauart.m_cs = "Typ B";
        CSchorn& neu = S(1);
        neu.m_nStatus = f.status;
        neu.m_nGruppe = 4;
        neu.m_cwdL.m_dW = 0.0;
        neu.m_cwdDh.m_dW = 0.0;
        neu.m_cwstrBauart.m_cs.clear();

        std::unique_ptr<CSchorn> k = neu.ErstelleArbeitskopie();
        EXPECT_EQ(doc.AktSchorn, 1);
        EXPECT_EQ(k->m_nBelegung, 2);
        EXPECT_EQ(k->m_dVorschlagDh, 0.18);  // the connecting piece's Dh
        if (f.uebernommen) {
            EXPECT_EQ(k->m_cwstrBauart.m_cs, "Typ B");
            EXPECT_EQ(k->m_cwdL.m_dW, 7.0);
            EXPECT_EQ(k->m_cwdDh.m_dW, 0.25);
            EXPECT_EQ(k->m_nStatus, 1);
            // The neighbour's numbers are the program's guess: proposals, shown with "*".
            EXPECT_EQ(k->m_cwdL.m_nStatus, WS_VORSCHLAG);
            EXPECT_EQ(k->m_cwdL.GetText().back(), '*');
            EXPECT_EQ(unten.m_cwdL.m_nStatus, WS_EINGABE);
        } else {
            EXPECT_EQ(k->m_cwstrBauart.m_cs, "");
            EXPECT_EQ(k->m_cwdL.m_dW, 0.0);
            EXPECT_EQ(k->m_nStatus, f.status);
        }
        EXPECT_EQ(k->m_nArt, neu.m_nArt);
        EXPECT_EQ(neu.m_cwdL.m_dW, 0.0);  // the section itself is untouched
    }
}

TEST_F(SchornDokument, TakenOverSectionKeepsItsOwnInletAndTopPieceFlags)
{
    Abschnitte(2);
    CSchorn& unten = S(0);
    unten.m_bEintritt = 1;
    unten.m_Zeta.m_aZeta[0].nTyp = ZT_ABZWEIG;
    unten.m_Zeta.m_aZeta[0].cwsAnz.m_sW = 1;
    unten.m_pUeberStroem = std::make_unique<CUeberStroem>();
    unten.m_bUeberStroem = 1;
    CSchorn& neu = S(1);
    neu.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    std::unique_ptr<CSchorn> k = neu.ErstelleArbeitskopie();
    EXPECT_EQ(k->m_bEintritt, 0);
    EXPECT_EQ(k->HasAbzweig(), 0);  // the neighbour's junction row is not this section's
    EXPECT_EQ(k->m_pUeberStroem, nullptr);
    EXPECT_EQ(k->m_bUeberStroem, 0);
    EXPECT_EQ(k->m_bAufsatz, 0);

    // A top piece takes nothing over.
    neu.m_bAufsatz = 1;
    neu.m_cwstrBauart.m_cs = "Aufsatz X";
    EXPECT_EQ(neu.ErstelleArbeitskopie()->m_cwstrBauart.m_cs, "Aufsatz X");
}

TEST_F(SchornDokument, FirstNewSectionTakesTheConnectingPiecesCrossSection)
{
    Abschnitte(1);
    CSchorn& s = S(0);
    s.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    s.m_cwdDh.m_dW = 0.0;
    s.m_cwdWeite1.m_dW = 0.0;
    std::unique_ptr<CSchorn> k = s.ErstelleArbeitskopie();
    EXPECT_EQ(k->m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(k->m_cwdWeite1.m_dW, 0.18);
    // Nobody typed it for the section: the page shows it as the program's, with "*".
    EXPECT_EQ(k->m_cwdDh.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(k->m_cwdDh.GetText().back(), '*');

    // Not while the connecting piece is not valid; the proposal is its Dh all the same.
    verb.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    k = s.ErstelleArbeitskopie();
    EXPECT_EQ(k->m_cwdDh.m_dW, 0.0);
    EXPECT_EQ(k->m_dVorschlagDh, 0.18);
}

TEST_F(SchornDokument, BreechesPieceProposesHalfTheArea)
{
    doc.Aufbau.Hosenstueck.m_sW = 2;
    // Section 2 behind the breeches piece: half of the 0.2 m section below,
    // √(2 · (π 0.2² / 4) / π) = √0.02 = 0.14142 → 0.141 m.
    Abschnitte(2);
    S(1).m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    std::unique_ptr<CSchorn> k = S(1).ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, 0.141);
    EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, 0.141);
    EXPECT_EQ(k->m_cwdDh.m_nStatus, WS_VORSCHLAG);

    // Calculated as after the piece: section 1 from the connecting piece of 0.18 m,
    // √(2 · (π 0.18² / 4) / π) = √0.0162 = 0.12728 → 0.127 m; a valid section keeps its Dh.
    doc.Aufbau.HoseNachTeil1.m_sW = 1;
    k = S(0).ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, 0.127);
    EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, 0.2);
}

// ---- Pages and tree items ----

TEST_F(SchornDokument, PagesAndItemsByLayout)
{
    Abschnitte(2);
    CSchorn& s = S(1);
    auto arten = [](const std::vector<CSchorn::Seite>& seiten) {
        std::vector<int> a;
        for (const CSchorn::Seite& x : seiten) a.push_back(x.art);
        return a;
    };
    std::unique_ptr<CSchorn> k = s.ErstelleArbeitskopie();
    std::vector<CSchorn::Seite> seiten = s.GetSeiten(*k);
    EXPECT_EQ(arten(seiten), (std::vector<int>{CSchorn::Seite::BAUART, CSchorn::Seite::GEOMETRIE,
                                               CSchorn::Seite::ZETA}));
    EXPECT_EQ(seiten[0].nTemplate, 489);
    EXPECT_EQ(seiten[2].nTemplate, 442);
    EXPECT_EQ(seiten[2].nMaske, 26);
    EXPECT_EQ(seiten[2].nTitel, 175);

    // A pipe in a shaft with an inlet, positive pressure, a combustion-air line and valves.
    s.m_nArt = CRohr::ART_SCHACHT;
    s.m_bEintritt = 1;
    doc.Aufbau.Ueberdruck.m_sW = 1;
    doc.Aufbau.AnordnungCode.m_sW = 0x2000;
    doc.Mehrfachbelegung = 1;
    doc.Aufbau.AbgasAbluftAnlage.m_sW = 1;
    doc.Aufbau.Abluft[1].m_sW = 1;
    s.m_pUeberStroem = std::make_unique<CUeberStroem>();
    seiten = s.GetSeiten(*k);
    EXPECT_EQ(arten(seiten), (std::vector<int>{CSchorn::Seite::BAUART, CSchorn::Seite::GEOMETRIE,
                                               CSchorn::Seite::ZETA, CSchorn::Seite::VERBLUFT,
                                               CSchorn::Seite::ABLUFTVENTIL, CSchorn::Seite::UEBERSTROEM}));
    EXPECT_EQ(seiten[0].nTemplate, 484);
    EXPECT_EQ(seiten[2].nTemplate, 445);
    EXPECT_EQ(seiten[2].nMaske, 25);
    EXPECT_EQ(seiten[2].nTitel, 179);

    // Each item opens the page of its number: the items follow the pages' order.
    const std::map<std::string, int> seiteVon = {{"Geometrische Eingaben", CSchorn::Seite::GEOMETRIE},
                                                 {"Einzelwiderstände", CSchorn::Seite::ZETA},
                                                 {"Verbrennungsluftleitung", CSchorn::Seite::VERBLUFT},
                                                 {"Abluftventil", CSchorn::Seite::ABLUFTVENTIL},
                                                 {"Überströmöffnung", CSchorn::Seite::UEBERSTROEM}};
    auto texte = [](const CMaskenItem& item) {
        std::vector<std::string> t;
        for (const CMaskenItem& k : item.kinder) t.push_back(k.csText);
        return t;
    };
    auto pruefe = [&](const CMaskenItem& item) {
        for (const CMaskenItem& k : item.kinder) {
            ASSERT_GE(k.nDaten, 1);
            ASSERT_LT(k.nDaten, static_cast<int>(seiten.size()));
            EXPECT_EQ(seiten[static_cast<std::size_t>(k.nDaten)].art, seiteVon.at(k.csText)) << k.csText;
        }
    };
    CMaskenItem item;
    s.InsertMaskenItems(item);
    EXPECT_EQ(texte(item), (std::vector<std::string>{"Geometrische Eingaben", "Einzelwiderstände",
                                                     "Verbrennungsluftleitung", "Abluftventil", "Überströmöffnung"}));
    pruefe(item);
    // The top piece keeps its line page but has no item for it.
    s.m_bAufsatz = 1;
    seiten = s.GetSeiten(*k);
    CMaskenItem oben;
    s.InsertMaskenItems(oben);
    EXPECT_EQ(texte(oben), (std::vector<std::string>{"Geometrische Eingaben", "Einzelwiderstände", "Abluftventil",
                                                     "Überströmöffnung"}));
    pruefe(oben);

    // Without the line the opening and the valves still open their own pages, and taking the copy over
    // shows each one's status on its own item.
    s.m_bAufsatz = 0;
    doc.Aufbau.AnordnungCode.m_sW = 0;
    seiten = s.GetSeiten(*k);
    CMaskenItem ohne;
    s.InsertMaskenItems(ohne);
    EXPECT_EQ(texte(ohne), (std::vector<std::string>{"Geometrische Eingaben", "Einzelwiderstände", "Abluftventil",
                                                     "Überströmöffnung"}));
    pruefe(ohne);
    s.m_AbluftVentil.m_nStatus = 2;
    s.m_pUeberStroem->m_nStatus = 1;
    std::unique_ptr<CSchorn> kopie = s.ErstelleArbeitskopie();
    kopie->m_AbluftVentil.m_nStatus = 2;
    kopie->m_pUeberStroem->m_nStatus = 1;
    s.TakeMaskenWerte(*kopie, kopie->m_cwsEintrittArt.m_sW, ohne);
    EXPECT_EQ(ohne.kinder[2].nBild, s.m_AbluftVentil.m_nStatus);
    EXPECT_EQ(ohne.kinder[3].nBild, s.m_pUeberStroem->m_nStatus);
    EXPECT_NE(ohne.kinder[2].nBild, ohne.kinder[3].nBild);
}

// ---- Taking the copy back ----

class SchornUebernahme : public SchornDokument {
protected:
    // Section i opened, its copy changed by aendern, confirmed.
    template <class F>
    void Bestaetige(int i, F aendern)
    {
        std::unique_ptr<CSchorn> k = S(i).ErstelleArbeitskopie();
        aendern(*k);
        S(i).InsertMaskenItems(m_item);
        S(i).TakeMaskenWerte(*k, k->m_cwsEintrittArt.m_sW, m_item);
    }
    static void NeuerQuerschnitt(CSchorn& k) { k.m_cwdDh.m_dW = 0.25; }
    static void NeueBauart(CSchorn& k)
    {
        k.m_cwstrBauart.m_cs = "Typ B";
        k.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.005;
    }
    CMaskenItem m_item;
};

TEST_F(SchornUebernahme, ChangedCrossSectionAnswerNoChangesOnlyThisSection)
{
    Abschnitte(3);
    m_meldungen.antworten = {brn::IDNO};
    Bestaetige(1, NeuerQuerschnitt);
    ASSERT_EQ(m_meldungen.texte, std::vector<std::string>{brn::LoadString(1061)});
    EXPECT_EQ(S(1).m_cwdDh.m_dW, 0.25);
    EXPECT_EQ(S(0).m_cwdDh.m_dW, 0.2);
    EXPECT_EQ(S(2).m_cwdDh.m_dW, 0.2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(S(1).m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_NEAR(S(1).m_cwdA.m_dW, 0.0490874, 1e-7);  // π · 0.25² / 4
    EXPECT_EQ(m_item.nBild, 1);
    EXPECT_EQ(m_item.kinder[0].nBild, 1);
}

TEST_F(SchornUebernahme, ChangedCrossSectionAnswerYesGoesToAllButTheTopPiece)
{
    Abschnitte(3);
    S(2).m_bAufsatz = 1;
    m_meldungen.antworten = {brn::IDYES};
    Bestaetige(0, NeuerQuerschnitt);
    EXPECT_EQ(m_meldungen.texte.size(), 1u);
    EXPECT_EQ(S(1).m_cwdDh.m_dW, 0.25);
    EXPECT_EQ(S(1).m_cwdA.m_dW, S(0).m_cwdA.m_dW);
    EXPECT_EQ(S(1).m_cwdL.m_dW, 5.0);                 // the cross-section only
    EXPECT_EQ(S(1).m_cwstrBauart.m_cs, "Typ A");
    EXPECT_EQ(S(2).m_cwdDh.m_dW, 0.2);                // the top piece keeps its own
}

TEST_F(SchornUebernahme, RestrictiveModeCopiesTheCrossSectionWithoutAsking)
{
    brn::ProgramState().m_restriktiv = true;
    Abschnitte(3);
    Bestaetige(2, NeuerQuerschnitt);
    EXPECT_TRUE(m_meldungen.texte.empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(S(i).m_cwdDh.m_dW, 0.25) << i;
}

TEST_F(SchornUebernahme, ChangedConstructionTypeAnswerYesGoesToTheOthers)
{
    Abschnitte(3);
    m_meldungen.antworten = {brn::IDYES};
    Bestaetige(1, NeueBauart);
    ASSERT_EQ(m_meldungen.texte, std::vector<std::string>{brn::LoadString(1062)});
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S(i).m_cwstrBauart.m_cs, "Typ B");
        EXPECT_EQ(S(i).m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.005);
        EXPECT_EQ(S(i).m_cwdDh.m_dW, 0.2);  // the construction type only
    }

    Abschnitte(3);
    m_meldungen.texte.clear();
    m_meldungen.antworten = {brn::IDNO};
    Bestaetige(1, NeueBauart);
    EXPECT_EQ(m_meldungen.texte.size(), 1u);
    EXPECT_EQ(S(0).m_cwstrBauart.m_cs, "Typ A");
}

struct KeineFrageFall {
    const char* name;
    int anzahl;
    int aufsatz;      // layout has a top piece; the last section is it
    int hose;
    int anordnung;
    int status;       // of the section confirmed before
};

TEST_F(SchornUebernahme, NoConstructionTypeQuestion)
{
    const KeineFrageFall faelle[] = {
        {"two sections, one the top piece", 2, 1, 0, 0, 1},
        {"breeches piece in the chimney", 3, 0, 2, 0, 1},
        {"arrangement 0x200", 3, 0, 0, 0x200, 1},
        {"one section", 1, 0, 0, 0, 1},
        {"new section", 3, 0, 0, 0, 0},
    };
    for (const KeineFrageFall& f : faelle) {
        SCOPED_TRACE(f.name);
        doc.Aufbau.Aufsatz.m_sW = static_cast<short>(f.aufsatz);
        doc.Aufbau.Hosenstueck.m_sW = static_cast<short>(f.hose);
        doc.Aufbau.AnordnungCode.m_sW = static_cast<short>(f.anordnung);
        Abschnitte(f.anzahl);
        if (f.aufsatz) S(f.anzahl - 1).m_bAufsatz = 1;
        S(0).m_nStatus = f.status;
        m_meldungen.texte.clear();
        Bestaetige(0, NeueBauart);
        EXPECT_TRUE(m_meldungen.texte.empty());
        EXPECT_EQ(S(0).m_cwstrBauart.m_cs, "Typ B");
        if (f.anzahl > 1) {
            EXPECT_EQ(S(1).m_cwstrBauart.m_cs, "Typ A");
        }
    }
}

TEST_F(SchornUebernahme, FaultyCopyAsksNothing)
{
    Abschnitte(3);
    Bestaetige(1, [](CSchorn& k) {
        k.m_cwdDh.m_dW = 0.25;
        k.m_cwdL.m_dW = 0.0;  // below the minimum length
        k.m_cwdH.m_dW = 0.0;
    });
    EXPECT_TRUE(m_meldungen.texte.empty());
    EXPECT_EQ(S(1).m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(S(1).m_cwdDh.m_dW, 0.25);  // kept as entered
    EXPECT_EQ(S(0).m_cwdDh.m_dW, 0.2);
    EXPECT_EQ(m_item.nBild, 2);
    EXPECT_EQ(m_item.kinder[0].nBild, 2);
}

TEST_F(SchornUebernahme, UnchangedCopyLeavesTheDocumentUnmodified)
{
    Abschnitte(2);
    Bestaetige(1, [](CSchorn&) {});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(S(1).m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_TRUE(m_meldungen.texte.empty());
}

TEST_F(SchornUebernahme, MultipleOccupancyCopiesToTheGroup)
{
    doc.Mehrfachbelegung = 1;
    Abschnitte(3);
    S(0).m_nGruppe = 5;
    S(2).m_nGruppe = 5;
    Bestaetige(0, [](CSchorn& k) { k.m_cwdL.m_dW = 6.5; });
    EXPECT_EQ(S(2).m_cwdL.m_dW, 6.5);
    EXPECT_EQ(S(2).m_nBelegung, 3);  // keeps its number
    EXPECT_EQ(S(1).m_cwdL.m_dW, 5.0);  // another group
}

}  // namespace
