// Floors dropped and added back, and rooms of all heat generators made their own again: what the
// planner entered comes back as it left, and the calculation gives what the samples' hand working
// gives for it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "BelegungenAendern.h"
#include "ProjektDateiHilfen.h"
#include "calculation/BeispielAnlagen.h"
#include "document/CBrantelDoc.h"
#include "support/BeispielUmgebung.h"

namespace fs = std::filesystem;

namespace {

class BeispielGeaendert : public DocumentTest {
protected:
    void TearDown() override
    {
        m_pDoc.reset();
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    void Oeffne(const std::string& name)
    {
        m_pDoc.reset();
        m_umgebung.reset();
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_decimal = ".";
        m_pDoc = std::make_unique<CBrantelDoc>();
        const fs::path datei = m_ordner / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, datei, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(m_pDoc->OnOpenDocument(datei));
    }
    // The occupancy page's change of floors, taken over: a floor that goes leaves its row empty, a
    // floor that comes starts with the row of the floor below it.
    void Belegungen(int n)
    {
        CAufBauE kopie;
        kopie = Doc().Aufbau;
        ASSERT_TRUE(belegung::Aendere(Doc(), kopie, n));
        ASSERT_TRUE(Doc().TakeAufbauSeiten(kopie));
    }
    // The pages of everything marked for review seen without a change ("Weiter"), then "Ergebnis".
    void Rechne()
    {
        const auto gesehen = [](auto& liste) {
            for (auto& e : liste)
                if (e->m_nStatus == 3) e->m_nStatus = CISCBase::STATUS_GUELTIG;
        };
        gesehen(Doc().SchornListe);
        gesehen(Doc().VerbListe);
        gesehen(Doc().WaermeListe);
        Doc().OnBerechnung();
        ASSERT_EQ(Doc().ErgebnisGueltig, 1);
    }
    CSchorn& S(int n)
    {
        for (auto& s : Doc().SchornListe)
            if (s->m_nBelegung == n) return *s;
        ADD_FAILURE() << "no section " << n;
        return *Doc().SchornListe.front();
    }
    const CErgebnis_MF::Zelle& AlleVolllast(int b)
    {
        return Doc().SKopf.pErgebnisMF->GetMatrix(0).At(b - 1, 0);
    }
    static std::string Lies(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    CWaerme& W(int b)
    {
        for (auto& w : Doc().WaermeListe)
            if (w->m_nBelegung == b) return *w;
        ADD_FAILURE() << "no heat generator " << b;
        return *Doc().WaermeListe.front();
    }
    CVerb& V(int b, int nPosition)
    {
        for (auto& v : Doc().VerbListe)
            if (v->m_nBelegung == b && v->m_nPosition == nPosition) return *v;
        ADD_FAILURE() << "no connecting piece " << b << "." << nPosition;
        return *Doc().VerbListe.front();
    }
    CBrantelDoc& Doc() { return *m_pDoc; }

    // The sections as they stand, by number: what the planner entered, to compare with later.
    std::map<int, std::unique_ptr<CSchorn>> Abschnitte()
    {
        std::map<int, std::unique_ptr<CSchorn>> a;
        for (const auto& s : Doc().SchornListe) {
            a[s->m_nBelegung] = std::make_unique<CSchorn>();
            *a[s->m_nBelegung] = *s;
        }
        return a;
    }
    // Every number the planner enters on the section, with its status ("*" or typed), and the rest
    // of its input are those of the original.
    static void ErwarteWie(const CRohr& s, const CRohr& original)
    {
        for (auto w : CRohr::EingabeWerte()) {
            EXPECT_EQ((s.*w).m_dW, (original.*w).m_dW) << "control " << (s.*w).m_nID;
            EXPECT_EQ((s.*w).m_nStatus, (original.*w).m_nStatus) << "control " << (s.*w).m_nID;
        }
        EXPECT_TRUE(s.GleicheEingabe(original));
    }
    // "Ergebnis" as it stands, nothing confirmed first: answers whether the run took the input.
    bool RechnetOhneBestaetigen()
    {
        Doc().OnBerechnung();
        return Doc().ErgebnisGueltig == 1;
    }

    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_pDoc;
};

}  // namespace

// Five floors, four, five again, with and without a calculation between: the chimney is the sample's
// again (sections 1-4 of 2.8 m, section 5 of 5 m with 20/36/44 % open/cold/warm, 16.2 m in all), the
// returned floor has its row, its elements and their input, and the run gives the sample's results.
TEST_F(BeispielGeaendert, FloorsDroppedAndAddedBackComeBackAsTheyLeft)
{
    for (const bool bRechnenDazwischen : {true, false}) {
        SCOPED_TRACE(bRechnenDazwischen ? "calculated between" : "not calculated between");
        Oeffne("Mehrfach-5-Geschosse.bn3");
        const short nAbluft5 = Doc().Aufbau.Abluft[4].m_sW;
        W(5).Qn.m_dW += 0.5;  // floor 5's own input, unlike the floors below
        const double dQn5 = W(5).Qn.m_dW;

        Belegungen(4);
        ASSERT_EQ(Doc().SchornListe.size(), 4u);
        EXPECT_NEAR(S(4).m_cwdL.m_dW, 7.8, 1e-9) << "2.8 + 5.0: the chimney keeps its height";
        if (bRechnenDazwischen) Rechne();

        Belegungen(5);
        ASSERT_EQ(Doc().SchornListe.size(), 5u);
        struct Abschnitt {
            int n;
            double L, frei, kalt, warm;
        };
        for (const Abschnitt& a : {Abschnitt{5, 5.0, 20.0, 36.0, 44.0}, Abschnitt{4, 2.8, 0.0, 0.0, 0.0}}) {
            SCOPED_TRACE(a.n);
            EXPECT_NEAR(S(a.n).m_cwdL.m_dW, a.L, 1e-9);
            EXPECT_NEAR(S(a.n).m_cwdH.m_dW, a.L, 1e-9);
            EXPECT_NEAR(S(a.n).m_cwdAnteilFrei.m_dW, a.frei, 1e-6);
            EXPECT_NEAR(S(a.n).m_cwdAnteilKalt.m_dW, a.kalt, 1e-6);
            EXPECT_NEAR(S(a.n).m_cwdAnteilWarm.m_dW, a.warm, 1e-6);
        }
        double dHoehe = 0.0;
        for (const auto& s : Doc().SchornListe) dHoehe += s->m_cwdH.m_dW;
        EXPECT_NEAR(dHoehe, 4 * 2.8 + 5.0, 1e-9);
        EXPECT_EQ(Doc().Aufbau.Abluft[4].m_sW, nAbluft5) << "the floor's row as it left";
        EXPECT_EQ(W(5).Qn.m_dW, dQn5);
        EXPECT_NE(W(5).m_nStatus, CISCBase::STATUS_UNGEPRUEFT) << "entered before";

        W(5).Qn.m_dW -= 0.5;
        Rechne();
        beispiel::VergleicheKennwerte(Lies(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.ergebnis.txt"),
                                      beispiel::Kennwerte(Doc()), "five floors again");
        // Floor 1, all at full load, by hand: P_Z 34.7171 Pa, P_B 5.5812 Pa; the run stops its
        // balance within 0.1 Pa.
        EXPECT_NEAR(AlleVolllast(1).Druck - AlleVolllast(1).Zuluft, 34.7171 - 5.5812, 0.1);
    }
}

// Five floors down to two, calculated, a change typed on section 2 (which took the 2.8 + 2.8 +
// 5.0 = 10.6 m of sections 3-5 and is 13.4 m long), then five floors again. Sections 3-5 come back
// as they left, lengths, zones and marks; section 2 gives back exactly the 10.6 m and the zones it
// took and keeps the planner's change: a new diameter, or 0.5 m more length (13.9 - 10.6 = 3.3 m).
// The run takes the input as it stands.
TEST_F(BeispielGeaendert, ASectionChangedAfterTakingAStretchGivesItBackAndKeepsTheChange)
{
    struct Fall {
        const char* name;
        double dDh, dMehrL;  // added to the diameter, to the length (m)
    };
    for (const Fall& f : {Fall{"diameter", 0.01, 0.0}, Fall{"length", 0.0, 0.5}}) {
        SCOPED_TRACE(f.name);
        Oeffne("Mehrfach-5-Geschosse.bn3");
        const auto original = Abschnitte();
        ASSERT_EQ(original.size(), 5u);

        Belegungen(2);
        ASSERT_EQ(Doc().SchornListe.size(), 2u);
        ASSERT_NEAR(S(2).m_cwdL.m_dW, 13.4, 1e-9);
        Rechne();
        S(2).m_cwdDh.m_dW += f.dDh;
        // The join's length is a proposal: the planner types the longer one.
        S(2).m_cwdL.m_dW += f.dMehrL;
        if (f.dMehrL != 0.0) S(2).m_cwdL.m_nStatus = WS_EINGABE;
        const double dDh = S(2).m_cwdDh.m_dW;

        Belegungen(5);
        ASSERT_EQ(Doc().SchornListe.size(), 5u);
        for (int n : {1, 3, 4, 5}) {
            SCOPED_TRACE(n);
            ErwarteWie(S(n), *original.at(n));
        }
        EXPECT_EQ(S(2).m_cwdDh.m_dW, dDh) << "the planner's change stays";
        EXPECT_NEAR(S(2).m_cwdL.m_dW, 2.8 + f.dMehrL, 1e-9);
        EXPECT_NEAR(S(2).m_cwdH.m_dW, 2.8, 1e-9);
        // Section 5's open and cold zones, 20 % and 36 % of 5.0 m = 1.0 m and 1.8 m, went back with
        // it. The zones are shares of the length: the planner's 13.9 m kept the joined section's
        // shares, 1.0 / 13.4 and 1.8 / 13.4, so 1.0 · (13.9 / 13.4 - 1) m = 0.0373 m and
        // 1.8 · (13.9 / 13.4 - 1) m = 0.0672 m of his length stay open and cold (the shares are kept to
        // eight digits).
        const double dStreckung = (13.4 + f.dMehrL) / 13.4 - 1.0;
        EXPECT_NEAR(S(2).m_cwdLaengeFrei.m_dW, 1.0 * dStreckung, 1e-6);
        EXPECT_NEAR(S(2).m_cwdLaengeKalt.m_dW, 1.8 * dStreckung, 1e-6);
        if (f.dMehrL == 0.0) {
            for (auto z : {&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei, &CRohr::m_cwdAnteilKalt,
                           &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm}) {
                EXPECT_EQ((S(2).*z).m_dW, (original.at(2).get()->*z).m_dW);
                EXPECT_EQ((S(2).*z).m_nStatus, (original.at(2).get()->*z).m_nStatus);
            }
        } else {
            // The longer section's zones still make up its length: the rest of it is warm.
            double dZonen = 0.0;
            for (auto z : {&CRohr::m_cwdLaengeFrei, &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdLaengeWarm,
                           &CRohr::m_cwdLaengeRaum})
                dZonen += (S(2).*z).m_dW;
            EXPECT_NEAR(dZonen, S(2).m_cwdL.m_dW, 1e-9);
        }
        for (const auto& s : Doc().SchornListe) {
            EXPECT_GT(s->m_cwdL.m_dW, 0.0) << s->m_nBelegung;
            EXPECT_NE(s->m_nStatus, CISCBase::STATUS_UNGEPRUEFT) << s->m_nBelegung;
        }
        EXPECT_TRUE(RechnetOhneBestaetigen());
    }
}

// Five floors, four, "Ergebnis", five again (floor 5 back), "Ergebnis"; undo to four floors, redo
// to five, undo again, and five floors chosen on the table once more: each time floor 5 is there
// with its section (5.0 m, 20/36/44 %) and its heat generator as they left, because the floors
// kept for their return are part of the state an undo brings back. The run takes the input.
TEST_F(BeispielGeaendert, FloorsKeptForTheirReturnComeBackAfterUndoAndRedo)
{
    Oeffne("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    W(5).Qn.m_dW += 0.5;
    const double dQn5 = W(5).Qn.m_dW;
    const auto fuenfWieVorher = [&](const char* wann) {
        SCOPED_TRACE(wann);
        ASSERT_EQ(Doc().Aufbau.Belegungen.m_sW, 5);
        ASSERT_EQ(Doc().SchornListe.size(), 5u);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            ErwarteWie(S(n), *original.at(n));
        }
        EXPECT_EQ(W(5).Qn.m_dW, dQn5);
        EXPECT_NE(W(5).m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    };

    Belegungen(4);
    Rechne();
    Belegungen(5);
    fuenfWieVorher("back");
    EXPECT_TRUE(RechnetOhneBestaetigen()) << "what came back as it left needs no confirmation";

    Doc().OnEditUndo();
    ASSERT_EQ(Doc().Aufbau.Belegungen.m_sW, 4);
    ASSERT_EQ(Doc().SchornListe.size(), 4u);
    EXPECT_NEAR(S(4).m_cwdL.m_dW, 7.8, 1e-9);
    Doc().OnEditRedo();
    fuenfWieVorher("redone");
    Doc().OnEditUndo();
    ASSERT_EQ(Doc().Aufbau.Belegungen.m_sW, 4);

    Belegungen(5);
    fuenfWieVorher("back after the undo");
    EXPECT_TRUE(RechnetOhneBestaetigen());
}

// Two floors become four: floors 3 and 4 have nothing to bring back and start as floor 2, their
// neighbour below: its heat generator and its connecting piece with the same lengths and walls,
// each page still to be looked at; its section's wall and diameter. The numbers are marked as
// proposals. The sections take their stretch from the one below, the top one so far: the 2.2 m of
// section 2 in the top floor are halved for floor 3 (1.1 m), floor 3's 1.1 m below the roof again
// for floor 4 (0.55 m); section 4 keeps the roof: 0.55 + 1.8 + 1.0 = 3.35 m. The chimney stays the
// sample's 2.8 + 5.0 = 7.8 m. Confirmed as they are ("Weiter" on each page), the project calculates.
TEST_F(BeispielGeaendert, ANewFloorStartsAsTheFloorBelow)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    Rechne();
    const auto original = Abschnitte();
    m_meldungen.m_entries.clear();
    Belegungen(4);
    ASSERT_EQ(Doc().SchornListe.size(), 4u);
    for (int b : {3, 4}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(W(b).m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
        EXPECT_EQ(W(b).Typ.m_cs, W(2).Typ.m_cs);
        EXPECT_EQ(W(b).Qn.m_dW, W(2).Qn.m_dW);
        for (CRohr* r : {static_cast<CRohr*>(&V(b, 1)), static_cast<CRohr*>(&S(b))}) {
            const bool bSchorn = dynamic_cast<CSchorn*>(r) != nullptr;
            const CRohr& unten = bSchorn ? static_cast<const CRohr&>(*original.at(2)) : V(2, 1);
            EXPECT_EQ(r->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
            EXPECT_EQ(r->m_cwstrBauart.m_cs, unten.m_cwstrBauart.m_cs);
            for (auto w : {&CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdDh, &CRohr::m_cwdWangendicke}) {
                if (!bSchorn || (w != &CRohr::m_cwdL && w != &CRohr::m_cwdH)) {
                    EXPECT_EQ((r->*w).m_dW, (unten.*w).m_dW) << (r->*w).m_nID;
                }
                EXPECT_NE((r->*w).m_nStatus, WS_EINGABE) << (r->*w).m_nID << ": a proposal, not typed";
            }
        }
    }
    // Two storeys of 2.8 m do not fit into section 2's 5.0 m with anything left to the outlet: the
    // building grows by a storey, and the planner is told. Section 2 keeps a storey, section 3 is
    // a storey as section 1, section 4 takes the 2.2 m above section 2's storey with the roof's
    // zones where they lie (1.0 m open, 1.2 m of the cold 1.8 m): 3 · 2.8 + 2.2 = 10.6 m.
    double dHoehe = 0.0;
    for (const auto& [n, L] : {std::pair{1, 2.8}, std::pair{2, 2.8}, std::pair{3, 2.8}, std::pair{4, 2.2}}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(S(n).m_cwdL.m_dW, L, 1e-9);
        EXPECT_NEAR(S(n).m_cwdH.m_dW, L, 1e-9);
        EXPECT_EQ(S(n).m_cwdLaengeFrei.m_dW > 0.0, n == 4) << "the roof once, on the top";
        dHoehe += S(n).m_cwdH.m_dW;
    }
    EXPECT_NEAR(S(4).m_cwdLaengeFrei.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(S(4).m_cwdLaengeKalt.m_dW, 1.2, 1e-9);
    EXPECT_NEAR(dHoehe, 10.6, 1e-9);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << "the chimney grew: the planner is told";
    EXPECT_NE(m_meldungen.m_entries.front().text.find("10.6 m"), std::string::npos) << m_meldungen.m_entries.front().text;
    for (auto& w : Doc().WaermeListe)
        if (w->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) w->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (auto& v : Doc().VerbListe)
        if (v->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) v->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (auto& s : Doc().SchornListe)
        if (s->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) s->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (auto& r : Doc().AufRaumListe)
        if (r->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) r->m_nStatus = CISCBase::STATUS_GUELTIG;
    Rechne();
}

// Two floors become three. The building gives no more height than the sample's 7.8 m: section 1 of
// 2.8 m, section 2 of 5.0 m with 2.2 m in the top floor, 1.8 m in the cold attic and 1.0 m in the
// open (44 / 36 / 20 %). Floor 3 enters at the building's storey height, section 1's 2.8 m above
// floor 2, as the sketch draws the storeys: section 2 proposes 2.8 m with the zones of the storey
// below it, section 3, the new top one, 5.0 - 2.8 = 2.2 m with the roof's zones where they lie:
// 1.0 m open and 1.2 m of the cold 1.8 m (45.455 / 54.545 %). The roof stands once; section 1 stays
// as it was; lengths and heights of the two are proposals, the cold zone the planner typed is typed
// on the part it reaches, the open one proposed as in the sample; the wall the new one starts with
// is proposed.
TEST_F(BeispielGeaendert, AFloorAddedOnTopTakesItsStretchFromTheTopSection)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    const auto original = Abschnitte();
    ASSERT_EQ(original.size(), 2u);
    ASSERT_EQ(original.at(2)->m_cwdAnteilKalt.m_nStatus, WS_EINGABE);
    ASSERT_EQ(original.at(2)->m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    Belegungen(3);
    ASSERT_EQ(Doc().SchornListe.size(), 3u);
    ErwarteWie(S(1), *original.at(1));
    struct Abschnitt {
        int n;
        double L, warm, kalt, frei;  // m
    };
    double dHoehe = S(1).m_cwdH.m_dW;
    EXPECT_NEAR(dHoehe, 2.8, 1e-9);
    const CSchorn& stock = S(1);
    for (const Abschnitt& a : {Abschnitt{2, 2.8, stock.m_cwdLaengeWarm.m_dW, 0.0, 0.0}, Abschnitt{3, 2.2, 0.0, 1.2, 1.0}}) {
        SCOPED_TRACE(a.n);
        const CSchorn& s = S(a.n);
        EXPECT_NEAR(s.m_cwdL.m_dW, a.L, 1e-9);
        EXPECT_NEAR(s.m_cwdH.m_dW, a.L, 1e-9);
        EXPECT_NEAR(s.m_cwdLaengeWarm.m_dW, a.warm, 1e-9);
        EXPECT_NEAR(s.m_cwdLaengeKalt.m_dW, a.kalt, 1e-9);
        EXPECT_NEAR(s.m_cwdLaengeFrei.m_dW, a.frei, 1e-9);
        EXPECT_NEAR(s.m_cwdAnteilKalt.m_dW, 100.0 * a.kalt / a.L, 1e-6);
        EXPECT_NEAR(s.m_cwdAnteilFrei.m_dW, 100.0 * a.frei / a.L, 1e-6);
        dHoehe += s.m_cwdH.m_dW;
        for (auto w : {&CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdLaengeFrei, &CRohr::m_cwdAnteilFrei})
            EXPECT_EQ((s.*w).m_nStatus, WS_VORSCHLAG) << (s.*w).m_nID;
    }
    EXPECT_EQ(S(2).m_cwdAnteilKalt.m_nStatus, WS_VORSCHLAG) << "a storey's zones, proposed";
    EXPECT_EQ(S(3).m_cwdAnteilKalt.m_nStatus, WS_EINGABE) << "the typed cold zone, typed where it reaches";
    EXPECT_TRUE(m_meldungen.m_entries.empty()) << "nothing higher to tell";
    EXPECT_NE(S(2).m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    EXPECT_EQ(S(3).m_nStatus, CISCBase::STATUS_UNGEPRUEFT) << "its page still to be looked at";
    EXPECT_NEAR(dHoehe, 7.8, 1e-9) << "no height nobody gave";
    const CSchorn& oben = S(3);
    EXPECT_EQ(oben.m_cwstrBauart.m_cs, original.at(2)->m_cwstrBauart.m_cs);
    EXPECT_EQ(oben.m_cwdWangendicke.m_dW, original.at(2)->m_cwdWangendicke.m_dW);
    for (const SCHICHT& sch : oben.m_Wdw.m_aSchicht)
        if (!sch.m_cwstrName.m_cs.empty()) {
            EXPECT_NE(sch.m_cwdDicke.m_nStatus, WS_EINGABE) << sch.m_cwstrName.m_cs;
        }

    for (auto& w : Doc().WaermeListe)
        if (w->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) w->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (auto& v : Doc().VerbListe)
        if (v->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) v->m_nStatus = CISCBase::STATUS_GUELTIG;
    // Its page opened shows the stretch it got, not the one below it again.
    const std::unique_ptr<CSchorn> seite = S(3).ErstelleArbeitskopie();
    EXPECT_NEAR(seite->m_cwdL.m_dW, 2.2, 1e-9);
    EXPECT_NEAR(seite->m_cwdLaengeFrei.m_dW, 1.0, 1e-9);

    for (auto& s : Doc().SchornListe)
        if (s->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) s->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (auto& r : Doc().AufRaumListe)
        if (r->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) r->m_nStatus = CISCBase::STATUS_GUELTIG;
    Rechne();
}

// Both floors in one room, kind "manuelle Vorgabe" at a typed 8 Pa (not a kind's default). Made
// two rooms again, each keeps that kind and the typed 8 Pa, and the run scales it by its own heat
// generator: P_B = 8 · (ṁ / ṁ_ref)^1.5 with ṁ_ref = 0.01 kg/s (the sample's law P_B = p x^1.5,
// Mehrfach-2-Geschosse.rechnung.md, with p = 8 Pa).
TEST_F(BeispielGeaendert, SeparatedRoomsKeepTheKindAndDraughtOfTheRoomOfAll)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    const auto raeume = [&](int r1, int r2) {
        CAufBauE kopie;
        kopie = Doc().Aufbau;
        kopie.GruppeRaum.Zelle(0, 0).m_sW = static_cast<short>(r1);
        kopie.GruppeRaum.Zelle(1, 0).m_sW = static_cast<short>(r2);
        ASSERT_TRUE(Doc().TakeAufbauSeiten(kopie));
    };
    raeume(1, 1);
    ASSERT_EQ(Doc().EinRaumFuerAlle, 1);
    Doc().AufRaum.Art.m_sW = CAufRaum::ART_MANUELL;
    Doc().AufRaum.FoerderdruckZuluft.m_dW = 8.0;
    Doc().AufRaum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
    Doc().AufRaum.m_nStatus = CISCBase::STATUS_GUELTIG;
    Rechne();
    // One room for both: 8 · ((ṁ_1 + ṁ_2) / 0.02)^1.5.
    const double dSumme = AlleVolllast(1).Massenstrom + AlleVolllast(2).Massenstrom;
    EXPECT_NEAR(AlleVolllast(1).Zuluft, 8.0 * std::pow(dSumme / 0.02, 1.5), 0.01);

    raeume(1, 2);
    ASSERT_EQ(Doc().EinRaumFuerAlle, 0);
    ASSERT_EQ(Doc().AufRaumListe.size(), 2u);
    for (const auto& r : Doc().AufRaumListe) {
        SCOPED_TRACE(r->Belegung);
        EXPECT_EQ(r->Art.m_sW, CAufRaum_MF::ART_MANUELL);
        EXPECT_EQ(r->FoerderdruckZuluft.m_dW, 8.0);
        EXPECT_EQ(r->FoerderdruckZuluft.m_nStatus, WS_EINGABE);
        EXPECT_EQ(r->Exponent.m_dW, 1.5);
    }
    EXPECT_EQ(Doc().AufRaum.Art.m_sW, CAufRaum::ART_MANUELL) << "the room of all as the planner left it";
    EXPECT_EQ(Doc().AufRaum.FoerderdruckZuluft.m_dW, 8.0);

    Rechne();
    for (int b : {1, 2}) {
        SCOPED_TRACE(b);
        const CErgebnis_MF::Zelle& z = AlleVolllast(b);
        EXPECT_NEAR(z.Zuluft, 8.0 * std::pow(z.Massenstrom / 0.01, 1.5), 0.01);
        EXPECT_GT(z.Zuluft, 8.0) << "each boiler passes more than its reference flow";
    }
}

// ---- Floors added back with nothing kept for them: the project was saved and opened since ----

namespace {

class NachDemSpeichern : public BeispielGeaendert, public ::testing::WithParamInterface<int> {
protected:
    // The sample cut to n floors, saved by an earlier version, closed and opened again: the floors
    // kept for their return are not in the file.
    void GespeichertMit(int n)
    {
        Oeffne("Mehrfach-5-Geschosse.bn3");
        Belegungen(n);
        const fs::path datei = m_ordner / "Gekuerzt.bn3";
        ASSERT_TRUE(Doc().OnSaveDocument(datei));
        // As an earlier version wrote it: without the floors kept for their return.
        projektdatei::SchreibDatei(datei, projektdatei::OhneZusatz(projektdatei::LiesDatei(datei)));
        m_pDoc.reset();
        m_pDoc = std::make_unique<CBrantelDoc>();
        ASSERT_TRUE(m_pDoc->OnOpenDocument(datei));
    }
    // One pass through the pages the check before a run names: each takes its values as they stand
    // ("Weiter": its page's check passes), then the check names nothing more.
    void JedeGenannteSeiteEinmal()
    {
        for (const brn::EingabeFehlerOrt& ort : Doc().EingabeFehlerListe()) {
            ASSERT_NE(ort.pObjekt, nullptr) << ort.strElement;
            std::string fehler;
            std::vector<int> ids;
            EXPECT_EQ(ort.pObjekt->CheckWerte(&fehler, &ids), 0) << ort.strElement << ": " << fehler;
            ort.pObjekt->m_nStatus = CISCBase::STATUS_GUELTIG;
        }
        EXPECT_TRUE(Doc().EingabeFehlerListe().empty());
    }
};

}  // namespace

// 5 → n floors, save, open, 5 floors again. Section n took 2.8 m for each dropped storey and section
// 5's 5.0 m (n = 4: 7.8 m, n = 3: 10.6 m) and gives it back: sections n to 4 a storey of 2.8 m as
// section n - 1 has, section 5 the rest, 7.8 - 2.8 = 10.6 - 2 · 2.8 = 5.0 m, with the open 1.0 m and
// cold 1.8 m the join gave section n (20 % and 36 % of 5.0 m), the rest warm (2.2 m, 44 %). The
// chimney is the building's 4 · 2.8 + 5.0 = 16.2 m; every number the program made is a proposal, the
// new section has section 4's Ø 0.20 m and wall. One pass through the named pages, and the run
// gives the sample's results.
TEST_P(NachDemSpeichern, FloorsAddedBackGiveTheStretchBackAndCalculateTheSample)
{
    const int n = GetParam();
    GespeichertMit(n);
    ASSERT_EQ(Doc().SchornListe.size(), static_cast<std::size_t>(n));
    ASSERT_NEAR(S(n).m_cwdL.m_dW, 2.8 * (5 - n) + 5.0, 1e-9);
    EXPECT_EQ(S(n).m_cwdL.m_nStatus, WS_VORSCHLAG) << "the join made the length";
    EXPECT_EQ(S(n).m_cwdH.m_nStatus, WS_VORSCHLAG);

    Belegungen(5);
    ASSERT_EQ(Doc().SchornListe.size(), 5u);
    double dHoehe = 0.0;
    for (const auto& s : Doc().SchornListe) dHoehe += s->m_cwdH.m_dW;
    EXPECT_NEAR(dHoehe, 16.2, 1e-9) << "as high as the building";
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(S(b).m_cwdL.m_dW, 2.8, 1e-9);
        EXPECT_NEAR(S(b).m_cwdH.m_dW, 2.8, 1e-9);
        EXPECT_NEAR(S(b).m_cwdLaengeFrei.m_dW + S(b).m_cwdLaengeKalt.m_dW, 0.0, 1e-9);
    }
    EXPECT_NEAR(S(5).m_cwdL.m_dW, 5.0, 1e-9);
    EXPECT_NEAR(S(5).m_cwdH.m_dW, 5.0, 1e-9);
    EXPECT_NEAR(S(5).m_cwdAnteilFrei.m_dW, 20.0, 1e-6);
    EXPECT_NEAR(S(5).m_cwdAnteilKalt.m_dW, 36.0, 1e-6);
    EXPECT_NEAR(S(5).m_cwdAnteilWarm.m_dW, 44.0, 1e-6);
    for (int b = n; b <= 5; ++b) {
        SCOPED_TRACE(b);
        for (auto w : {&CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdAnteilKalt})
            EXPECT_EQ((S(b).*w).m_nStatus, WS_VORSCHLAG) << (S(b).*w).m_nID;
    }
    EXPECT_EQ(S(5).m_cwdDh.m_dW, S(4).m_cwdDh.m_dW);
    EXPECT_EQ(S(5).m_cwdDh.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(S(5).m_cwsWandArt.m_sW, S(4).m_cwsWandArt.m_sW);
    EXPECT_EQ(S(5).m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, S(4).m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW);

    JedeGenannteSeiteEinmal();
    Doc().OnBerechnung();
    ASSERT_EQ(Doc().ErgebnisGueltig, 1);
    beispiel::VergleicheKennwerte(Lies(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.ergebnis.txt"),
                                  beispiel::Kennwerte(Doc()), "five floors after the save");
    // Floor 1, all at full load, by hand: P_Z 34.7171 Pa, P_B 5.5812 Pa; the run stops its balance
    // within 0.1 Pa.
    EXPECT_NEAR(AlleVolllast(1).Druck - AlleVolllast(1).Zuluft, 34.7171 - 5.5812, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Geschosse, NachDemSpeichern, ::testing::Values(4, 3));

// The floors kept for their return are the project's: 5 → 3 floors, saved, closed and opened again,
// or restored from the crash copy, then 5 floors: sections 4 and 5 and heat generators 4.1 and 5.1
// come back with the sample's input, typed where it was typed, and the run gives the sample's
// results (worked by hand in Mehrfach-5-Geschosse.rechnung.md).
TEST_F(BeispielGeaendert, FloorsKeptForTheirReturnTravelWithTheFileAndTheCrashCopy)
{
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    Oeffne("Mehrfach-5-Geschosse.bn3");
    const std::map<int, std::unique_ptr<CSchorn>> original = Abschnitte();
    std::map<int, std::unique_ptr<CWaerme>> waerme;
    for (int b : {4, 5}) {
        waerme[b] = std::make_unique<CWaerme>();
        waerme[b]->Copy(W(b));
    }
    Belegungen(3);
    const fs::path datei = m_ordner / "Drei.bn3";
    ASSERT_TRUE(Doc().OnSaveDocument(datei));
    ASSERT_TRUE(Doc().SaveTempCalc());

    // The copy first: a run writes a copy of its own.
    for (const bool bKopie : {true, false}) {
        SCOPED_TRACE(bKopie ? "crash copy" : "file");
        m_pDoc = std::make_unique<CBrantelDoc>();
        ASSERT_TRUE(bKopie ? m_pDoc->LoadTempCalc() : m_pDoc->OnOpenDocument(datei));
        ASSERT_EQ(Doc().SchornListe.size(), 3u);
        Belegungen(5);
        ASSERT_EQ(Doc().SchornListe.size(), 5u);
        for (const auto& [b, s] : original) {
            SCOPED_TRACE(b);
            ErwarteWie(S(b), *s);
        }
        for (int b : {4, 5}) {
            SCOPED_TRACE(b);
            EXPECT_TRUE(W(b).GleicheEingabe(*waerme[b]));
            EXPECT_EQ(W(b).M.m_nStatus, waerme[b]->M.m_nStatus);
            EXPECT_EQ(W(b).Tw.m_nStatus, waerme[b]->Tw.m_nStatus);
        }
        Rechne();
        beispiel::VergleicheKennwerte(Lies(fs::path(BRN_EXAMPLES) / "Mehrfach-5-Geschosse.ergebnis.txt"),
                                      beispiel::Kennwerte(Doc()), bKopie ? "restored" : "reopened");
    }
}

// ---- Changes made while floors are away ----

// 5 → 2 floors, a new Ø 0.25 m confirmed on section 2: the restrictive mode gives it to every section
// without a question, the floors away included. 2 → 5: sections 3 to 5 come back with Ø 0.25 m
// (area π/4 · 0.25² = 0.0490874 m²) and the rest of their input as they left; the run calculates one
// chimney of that diameter.
TEST_F(BeispielGeaendert, ACrossSectionGivenToAllSectionsReachesTheFloorsAway)
{
    Oeffne("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    Belegungen(2);
    Rechne();
    brn::ProgramState().m_restriktiv = true;
    std::unique_ptr<CSchorn> k = S(2).ErstelleArbeitskopie();
    k->m_cwdDh.m_dW = 0.25;
    k->m_cwdDh.m_nStatus = WS_EINGABE;
    CMaskenItem item;
    S(2).InsertMaskenItems(item);
    S(2).TakeMaskenWerte(*k, k->m_cwsEintrittArt.m_sW, item);
    ASSERT_EQ(S(1).m_cwdDh.m_dW, 0.25) << "no question in the restrictive mode";

    Belegungen(5);
    ASSERT_EQ(Doc().SchornListe.size(), 5u);
    for (int b = 1; b <= 5; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(S(b).m_cwdDh.m_dW, 0.25);
        EXPECT_NEAR(S(b).m_cwdA.m_dW, 0.0490874, 1e-7);
    }
    for (int b : {3, 4, 5}) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(S(b).m_cwdL.m_dW, original.at(b)->m_cwdL.m_dW, 1e-9);
        EXPECT_NEAR(S(b).m_cwdAnteilKalt.m_dW, original.at(b)->m_cwdAnteilKalt.m_dW, 1e-9);
    }
    Rechne();
    for (const auto& s : Doc().SchornListe) EXPECT_EQ(s->m_cwdDh.m_dW, 0.25) << s->m_nBelegung;
}

// 5 → 2 floors: section 2 is 13.4 m with section 5's cold 1.8 m, 13.43 % of it. The planner types
// 15 % for it; 2 → 5: the typed 15 % stays (typed) on section 2, now 2.8 m long, and section 2 waits
// for him to look at it; sections 3 to 5 come back as they left.
TEST_F(BeispielGeaendert, AZoneTypedOnTheStretchedSectionStaysWhenTheFloorsComeBack)
{
    Oeffne("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    Belegungen(2);
    Rechne();
    ASSERT_NEAR(S(2).m_cwdAnteilKalt.m_dW, 1.8 * 100.0 / 13.4, 1e-6);
    S(2).m_cwdAnteilKalt.m_dW = 15.0;
    S(2).m_cwdAnteilKalt.m_nStatus = WS_EINGABE;
    S(2).WertGeaendert(&S(2).m_cwdAnteilKalt);

    Belegungen(5);
    ASSERT_EQ(Doc().SchornListe.size(), 5u);
    EXPECT_EQ(S(2).m_cwdAnteilKalt.m_dW, 15.0);
    EXPECT_EQ(S(2).m_cwdAnteilKalt.m_nStatus, WS_EINGABE);
    EXPECT_NEAR(S(2).m_cwdL.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(S(2).m_cwdLaengeKalt.m_dW, 0.15 * 2.8, 1e-9);
    EXPECT_EQ(S(2).m_nStatus, 3) << "waits for the planner";
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        ErwarteWie(S(n), *original.at(n));
    }
    EXPECT_FALSE(RechnetOhneBestaetigen());
}

// The undo states share the floors kept for their return, and a change to them makes new ones: 5 → 2
// floors, "Ergebnis", Ø 0.25 m given to all sections, undo. The state before the change has the
// floors away as they left: 2 → 5 brings sections 3 to 5 back with their Ø 0.20 m, as section 1 and
// 2 have it again.
TEST_F(BeispielGeaendert, AnUndoOfAChangeToAllSectionsLeavesTheFloorsAwayAsTheyWere)
{
    Oeffne("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    Belegungen(2);
    Rechne();
    brn::ProgramState().m_restriktiv = true;
    std::unique_ptr<CSchorn> k = S(2).ErstelleArbeitskopie();
    k->m_cwdDh.m_dW = 0.25;
    k->m_cwdDh.m_nStatus = WS_EINGABE;
    CMaskenItem item;
    S(2).InsertMaskenItems(item);
    S(2).TakeMaskenWerte(*k, k->m_cwsEintrittArt.m_sW, item);
    ASSERT_EQ(S(1).m_cwdDh.m_dW, 0.25);

    Doc().OnEditUndo();
    ASSERT_EQ(Doc().Aufbau.Belegungen.m_sW, 2);
    ASSERT_EQ(S(2).m_cwdDh.m_dW, 0.20);
    Belegungen(5);
    ASSERT_EQ(Doc().SchornListe.size(), 5u);
    for (int n : {1, 3, 4, 5}) {
        SCOPED_TRACE(n);
        ErwarteWie(S(n), *original.at(n));
    }
    EXPECT_EQ(S(2).m_cwdDh.m_dW, 0.20);
}
