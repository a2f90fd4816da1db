// Floors dropped and added back, and rooms of all heat generators made their own again: what the
// planner entered comes back as it left, and the calculation gives what the samples' hand working
// gives for it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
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
        m_pDoc = std::make_unique<CBrantelDoc>();
        const fs::path datei = m_ordner / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, datei, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(m_pDoc->OnOpenDocument(datei));
    }
    // The occupancy page's change of floors, taken over: a floor that goes leaves its row empty, a
    // floor that comes starts with one heat generator.
    void Belegungen(int n)
    {
        CAufBauE kopie;
        kopie = Doc().Aufbau;
        for (int r = kopie.Belegungen.m_sW; r < n; ++r) kopie.AnzFst[static_cast<std::size_t>(r)].m_sW = 1;
        for (int r = n; r < kopie.Belegungen.m_sW; ++r) {
            const auto i = static_cast<std::size_t>(r);
            kopie.AnzFst[i].m_sW = kopie.VerbArt[i].m_sW = kopie.Abluft[i].m_sW = 0;
        }
        kopie.Belegungen.m_sW = static_cast<short>(n);
        Doc().GetWert(DwSetMehrfachbelegung, n, static_cast<const std::vector<CWShort>*>(&kopie.AnzFst));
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
    CBrantelDoc& Doc() { return *m_pDoc; }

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

// The section that took the dropped floor's stretch was changed since: it stays as the planner
// left it, and the floor's section comes back new, to be entered.
TEST_F(BeispielGeaendert, AChangedSectionKeepsTheStretchItTook)
{
    Oeffne("Mehrfach-5-Geschosse.bn3");
    Belegungen(4);
    S(4).m_cwdDh.m_dW = 0.25;
    Belegungen(5);
    EXPECT_EQ(S(4).m_cwdDh.m_dW, 0.25);
    EXPECT_NEAR(S(4).m_cwdL.m_dW, 7.8, 1e-9);
    EXPECT_EQ(S(5).m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    EXPECT_EQ(S(5).m_cwdL.m_dW, 0.0);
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
