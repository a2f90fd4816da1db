#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MehrfachUmgebung.h"
#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;
using Folgen = std::vector<std::pair<int, int>>;

// Three heat generators on two floors, the chain scripted.
class LaufMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        SchreibeInnenTab();
        Baue({1, 2});
        Skript();
    }
    // The program folder's "INNENTAB.INI"; none by default.
    virtual void SchreibeInnenTab() {}
};

// Which states run for the switches, seen as (load code, case index) of the traversals:
// all at full load runs at case -1 and counts as index 0; then all at part load, each alone at
// full load (one index per heat generator), each alone at part load, the maximum under-pressure
// states, and the temperature condition at part-load code 2.
struct SchalterFall {
    const char* name;
    bool bTeillast;
    bool bPfMax;
    bool bOhneIteration;
    bool bAbgasAbluft;
    Folgen folge;
    int nUnterdruckVoll, nUnterdruckTeil, nTemperatur, nAlleTeil;
    bool bSaugerDialog;
};

class LaufMFSchalter : public LaufMF, public ::testing::WithParamInterface<SchalterFall> {};

TEST_P(LaufMFSchalter, StatesRunByTheSwitches)
{
    const SchalterFall& f = GetParam();
    for (auto& w : m_doc->WaermeListe) {
        w->Teillast.m_sW = f.bTeillast ? 1 : 0;
        w->MitPfMax.m_sW = 0;
    }
    if (f.bPfMax) m_doc->WaermeListe[1]->MitPfMax.m_sW = 1;
    m_doc->Aufbau.OhneIteration.m_sW = f.bOhneIteration ? 1 : 0;
    m_doc->Aufbau.AbgasAbluftAnlage.m_sW = f.bAbgasAbluft ? 1 : 0;

    CBrantelDoc::Folgebefehle folge;
    m_doc->BerechnungMF(folge);
    EXPECT_EQ(Folge(), f.folge);
    const auto& s = m_doc->SKopf.nSpalte;
    EXPECT_EQ(s[CSKopf::SP_ALLE_VOLLLAST], 0);
    EXPECT_EQ(s[CSKopf::SP_ALLE_TEILLAST], f.nAlleTeil);
    EXPECT_EQ(s[CSKopf::SP_UNTERDRUCK_VOLLLAST], f.nUnterdruckVoll);
    EXPECT_EQ(s[CSKopf::SP_UNTERDRUCK_TEILLAST], f.nUnterdruckTeil);
    EXPECT_EQ(s[CSKopf::SP_TEMPERATUR], f.nTemperatur);
    EXPECT_EQ(m_doc->ZustandMF, 1);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    ASSERT_TRUE(m_doc->SKopf.pErgebnisMF);
    EXPECT_EQ(folge.Enthaelt(41033), f.bSaugerDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LaufMFSchalter,
    ::testing::Values(
        SchalterFall{"FullLoadOnly", false, false, false, false, {{1, -1}, {1, 1}, {1, 2}, {1, 3}, {2, 4}},
                     -1, -1, 4, -1, false},
        SchalterFall{"WithPartLoad", true, false, false, false,
                     {{1, -1}, {2, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}, -1, -1, 8, 1, false},
        SchalterFall{"UnderPressureLimitGiven", true, true, false, false,
                     {{1, -1}, {2, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {1, 8}, {2, 9}, {2, 10}},
                     8, 9, 10, 1, false},
        SchalterFall{"WithoutIterationNoStateAlone", false, true, true, false, {{1, -1}, {1, 1}, {2, 2}}, 1, -1, 2,
                     -1, false},
        // The fan hides no state: the limits of the under-pressure run with it, all running and
        // then the heat generator with a limit alone, where the fan draws most at its outlet.
        SchalterFall{"ExhaustAirSystemRunsTheFan", true, true, false, true,
                     {{1, -1}, {2, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {2, 6}}, 2, 4, 6, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An optimisation that calculates no candidate (start dialog cancelled, or no cross-section in the
// table) leaves the document as it was: the head's earlier result is shown as valid again when it
// was valid as the optimisation started. Without an earlier result, or with one an edit made
// stale, there is nothing valid to show. An empty table is said, and no empty list is offered to
// choose from.
TEST_F(LaufMF, OptimisationWithoutCandidateKeepsTheEarlierResultValid)
{
    struct Fall {
        const char* name;
        bool bTabelle;  // the program folder holds a table file; else there is none
        bool bFrueher;  // the head holds an earlier result
        bool bGueltigVorher = true; // ... and it was valid as the optimisation started
        bool bErwartet = true;
    };
    for (const Fall f : {Fall{"cancelled", true, true}, Fall{"empty table", false, true},
                         Fall{"cancelled, nothing before", true, false, true, false},
                         Fall{"cancelled, stale before", true, true, false, false},
                         Fall{"empty table, stale before", false, true, false, false}}) {
        CBrantelDoc& doc = *m_doc;
        const fs::path datei = m_ordner->Path() / "INNENTAB.INI";
        fs::remove(datei);
        if (f.bTabelle) std::ofstream(datei) << "[INNENTAB]\nR1=0.15\nR2=0.18\n";
        doc.SKopf.pErgebnisMF = f.bFrueher ? std::make_unique<CErgebnis_MF>() : nullptr;
        const CErgebnis_MF* alt = doc.SKopf.pErgebnisMF.get();
        doc.GueltigVorOptimierung = f.bGueltigVorher;
        doc.ErgebnisGueltig = 0;  // as the optimisation command leaves it
        brn::ProgramState().m_ergebnisGueltig = false;
        doc.AutoOptimierung = 1;
        int nAufrufe = 0;
        std::size_t nEintraege = 99;
        doc.StartQuerschnittDialog = [&](const CBrantelDoc::StartQuerschnittWahl& w) {
            ++nAufrufe;
            nEintraege = w.eintraege.size();
            return -1;
        };
        m_mf.m_aufrufe.clear();
        m_meldungen.m_entries.clear();
        CBrantelDoc::Folgebefehle folge;
        doc.BerechnungMF(folge);
        EXPECT_EQ(doc.ErgebnisGueltig, f.bErwartet ? 1 : 0) << f.name;
        EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, f.bErwartet) << f.name;
        EXPECT_EQ(doc.AutoOptimierung, 0) << f.name;
        EXPECT_TRUE(m_mf.m_aufrufe.empty()) << f.name;
        EXPECT_EQ(doc.SKopf.pErgebnisMF.get(), alt) << f.name;
        EXPECT_TRUE(doc.ErgebnisListeMF.empty()) << f.name;
        if (f.bTabelle) {
            EXPECT_EQ(nAufrufe, 1) << f.name;
            EXPECT_EQ(nEintraege, 2u) << f.name;
            EXPECT_TRUE(m_meldungen.m_entries.empty()) << f.name << ": the user's own cancel needs no word";
        } else {
            EXPECT_EQ(nAufrufe, 0) << f.name;
            ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << f.name;
            EXPECT_EQ(m_meldungen.m_entries[0].text, brn::LoadString(10376));
        }
    }
}

// A cancel outside an optimisation leaves the run by the cancel code.
TEST_F(LaufMF, CancelEndsTheRunWithTheCancelCode)
{
    brn::CHeadlessProgress progress;
    progress.m_cancelAfter = 10;
    brn::ProgramState().m_progress = &progress;
    CBrantelDoc::Folgebefehle folge;
    m_doc->ErgebnisGueltig = 0;
    try {
        m_doc->BerechnungMF(folge);
        ADD_FAILURE() << "no cancel";
    } catch (int n) {
        EXPECT_EQ(n, 2);
    }
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    brn::ProgramState().m_progress = nullptr;
}

// The progress window the run makes for itself: what it is told, and when it goes. The record
// outlives the window.
struct FensterProtokoll {
    int nAbbruchNach = -1;      // Poll answers cancel after this many polls; -1 never
    int nStoppBeiStatus = -1;   // "stop after the candidate" from this status on; -1 never
    int nStoppBeiEintrag = -1;  // ... from this list entry on
    std::vector<bool> erzeugt;  // bOpti of every window made
    bool bZerstoert = false;
    bool bStopp = false;
    int nPolls = 0, nResets = 0;
    std::vector<std::pair<std::string, bool>> status;
    std::vector<std::string> liste;
};

class FensterProgress : public brn::IProgress {
public:
    explicit FensterProgress(FensterProtokoll& p) : m_p(p) {}
    ~FensterProgress() override { m_p.bZerstoert = true; }
    bool Poll() override { return m_p.nAbbruchNach < 0 || ++m_p.nPolls <= m_p.nAbbruchNach; }
    void SetText(const std::string&) override { ADD_FAILURE() << "a plain text where a status belongs"; }
    bool StopAfterCandidate() const override { return m_p.bStopp; }
    void SetStatus(const std::string& t, bool bQuerschnitt) override
    {
        m_p.status.emplace_back(t, bQuerschnitt);
        if (static_cast<int>(m_p.status.size()) == m_p.nStoppBeiStatus) m_p.bStopp = true;
    }
    void ResetPos() override { ++m_p.nResets; }
    void AddErgebnis(const std::string& t) override
    {
        m_p.liste.push_back(t);
        if (static_cast<int>(m_p.liste.size()) == m_p.nStoppBeiEintrag) m_p.bStopp = true;
    }

private:
    FensterProtokoll& m_p;
};

void MacheFenster(CBrantelDoc& doc, FensterProtokoll& p)
{
    doc.StatusDialogMF = [&p](bool bOpti) {
        p.erzeugt.push_back(bOpti);
        return std::make_unique<FensterProgress>(p);
    };
}

// A plain run: its window shows the states without a cross-section, starts the bar with every
// pass, and goes when the run is left, by its end or by a cancel.
TEST_F(LaufMF, RunMakesItsProgressWindowAndDestroysItAtTheEnd)
{
    for (const bool bAbbruch : {false, true}) {
        CBrantelDoc& doc = *m_doc;
        FensterProtokoll p;
        if (bAbbruch) p.nAbbruchNach = 5;
        MacheFenster(doc, p);
        brn::IProgress* vorher = doc.StatusDialog;
        CBrantelDoc::Folgebefehle folge;
        bool bGeworfen = false;
        try {
            doc.BerechnungMF(folge);
        } catch (int n) {
            EXPECT_EQ(n, 2);
            bGeworfen = true;
        }
        doc.Abbruch = 0;
        EXPECT_EQ(bGeworfen, bAbbruch);
        EXPECT_EQ(p.erzeugt, std::vector<bool>{false});
        EXPECT_TRUE(p.bZerstoert) << bAbbruch;
        EXPECT_EQ(doc.StatusDialog, vorher);
        if (bAbbruch) continue;
        // full load: all, then 2.2, 2.1 and 1.1 alone; the temperature condition (fixture: no part load)
        const std::vector<std::pair<std::string, bool>> erwartet = {
            {"Druckbedingung : alle Wrz. Volllast", false}, {"Druckbedingung : Wrz.: 2.2 Volllast", false},
            {"Druckbedingung : Wrz.: 2.1 Volllast", false}, {"Druckbedingung : Wrz.: 1.1 Volllast", false},
            {"Temperaturbedingung", false}};
        EXPECT_EQ(p.status, erwartet);
        EXPECT_GE(p.nResets, static_cast<int>(erwartet.size()));
        EXPECT_TRUE(p.liste.empty());
    }
}

// An entry of the start dialog: d and a the number at its start, b the number after "x"; d
// becomes the hydraulic diameter; the entry is recommended when its area reaches the proposal.
TEST(StartQuerschnitt, EntriesAreReadAsCrossSections)
{
    struct Fall {
        const char* text;
        int nForm;
        double dMin;
        bool bReicht;
        double d, a, b;
    };
    const Fall faelle[] = {
        // round 0.2 m: A = π 0.2² / 4 = 0.0314159 m²
        {"0.200", 0, 0.0314, true, 0.2, 0.2, 0.0},
        {"0.200", 0, 0.0315, false, 0.2, 0.2, 0.0},
        // square 0.2 m: A = 0.04 m², Dh = 4 A / U = 0.16 / 0.8 = 0.2 m
        {"0.200", 1, 0.04, true, 0.2, 0.2, 0.0},
        // rectangle 0.2 m x 0.3 m: A = 0.06 m², U = 1.0 m, Dh = 0.24 m
        {"0.200\tx\t0.300", 2, 0.06, true, 0.24, 0.2, 0.3},
        // oval 0.2 m x 0.3 m: A = π 0.2 · 0.3 / 4 = 0.0471239 m²
        {"0.200\tx\t0.300", 3, 0.0471, true, -1.0, 0.2, 0.3},
        // unreadable: nothing, area 0
        {"abc", 0, 0.001, false, 0.0, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        double d = 0.0, a = 0.0, b = 0.0;
        EXPECT_EQ(CBrantelDoc::CheckQuerschnitt(f.text, f.nForm, f.dMin, d, a, b), f.bReicht) << f.text << f.nForm;
        if (f.d >= 0.0) {
            EXPECT_NEAR(d, f.d, 1e-12) << f.text << f.nForm;
        }
        EXPECT_DOUBLE_EQ(a, f.a);
        EXPECT_DOUBLE_EQ(b, f.b);
    }
}

// A small table file in the program folder: the start dialog offers its round entries, recommends
// the first whose area reaches 0.24 (Σ M_EW)^0.7, and the optimisation calculates the chosen
// entry and each following one once.
class OptimierungMF : public LaufMF {
protected:
    void SchreibeInnenTab() override
    {
        std::ofstream f(m_ordner->Path() / "innentab.ini");
        f << "[INNENTAB]\nR1=0.15\nR2=0.18\nR3=0.20\nR4=0.25\nO1=0.2x0.3\n";
    }
};

// Σ M_EW = (0.02 / 0.24)^(1 / 0.7) = exp(1.428571 · ln 0.083333) = 0.028724 kg/s gives the
// proposal 0.02 m²: 0.15 m (0.017671 m²) is too small, 0.18 m (0.025447 m²) the first that reaches it.
TEST_F(OptimierungMF, CalculatesTheStartAndEveryFollowingEntryOnce)
{
    CBrantelDoc& doc = *m_doc;
    // Without a set value that counts, each heat generator's flow is its full load's.
    for (auto& w : doc.WaermeListe) w->M.m_dW = 0.0;
    doc.WaermeListe[0]->M.m_dW = 0.028724;
    CBrantelDoc::StartQuerschnittWahl gezeigt;
    doc.StartQuerschnittDialog = [&](const CBrantelDoc::StartQuerschnittWahl& w) {
        gezeigt = w;
        return w.nEmpfohlen;
    };
    doc.AutoOptimierung = 1;
    CBrantelDoc::Folgebefehle folge;
    doc.BerechnungMF(folge);

    EXPECT_EQ(gezeigt.eintraege, (std::vector<std::string>{"0.15", "0.18", "0.20", "0.25"}));
    EXPECT_NEAR(gezeigt.dFlaecheVorschlag, 0.02, 1e-5);
    EXPECT_EQ(gezeigt.nEmpfohlen, 1);
    // 0.18 chosen, then 0.20 and 0.25: n = 2 following entries give n + 1 records
    ASSERT_EQ(doc.ErgebnisListeMF.size(), 3u);
    const double d[] = {0.18, 0.20, 0.25};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(doc.ErgebnisListeMF[i]->Durchmesser, d[i]) << i;
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_EQ(doc.AutoOptimierung, 0);
    for (auto& s : doc.SchornListe) EXPECT_DOUBLE_EQ(s->m_cwdDh.m_dW, 0.25);
    EXPECT_DOUBLE_EQ(doc.SKopf.pErgebnisMF->Durchmesser, 0.25);
}

// The chosen start of 0.20 m does not fit the shaft of 0.19 m (its own 0.16 m does): no candidate is calculated, the sections keep their own
// cross-section, and the message says why.
TEST_F(OptimierungMF, StartThatDoesNotFitTheShaftSaysWhy)
{
    CBrantelDoc& doc = *m_doc;
    std::vector<double> eigen;
    for (auto& s : doc.SchornListe) {
        RunderAbschnitt(*s, 0.16, 3.0, 3.0, 0.43, 0.002, 0.001);
        s->m_nArt = CRohr::ART_SCHACHT;
        s->m_cwsQFormSchacht.m_sW = 0;
        s->m_cwdDhSchacht.m_dW = 0.19;
        s->m_cwdDaemmDicke.m_dW = 0.0;
        s->m_bSchachtManuell = 1;
        s->m_cwdWandInnenrohr.m_dW = 0.002;
        eigen.push_back(s->m_cwdDh.m_dW);
    }
    doc.StartQuerschnittDialog = [](const CBrantelDoc::StartQuerschnittWahl&) { return 2; };  // 0.20
    doc.AutoOptimierung = 1;
    m_meldungen.m_entries.clear();
    CBrantelDoc::Folgebefehle folge;
    doc.BerechnungMF(folge);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text, brn::LoadString(10964));
    EXPECT_TRUE(m_mf.m_aufrufe.empty());
    EXPECT_TRUE(doc.ErgebnisListeMF.empty());
    EXPECT_EQ(doc.AutoOptimierung, 0);
    std::vector<double> nachher;
    for (auto& s : doc.SchornListe) nachher.push_back(s->m_cwdDh.m_dW);
    EXPECT_EQ(nachher, eigen);
}

// "Stop after this candidate" during an optimisation: the candidate in calculation is finished
// and stays in the head, valid, but is neither listed nor kept.
TEST_F(OptimierungMF, StopRequestEndsAfterTheCandidateInCalculation)
{
    CBrantelDoc& doc = *m_doc;
    brn::CHeadlessProgress progress;
    progress.m_stopAfterCandidate = true;
    brn::ProgramState().m_progress = &progress;
    doc.StartQuerschnittDialog = [](const CBrantelDoc::StartQuerschnittWahl&) { return 2; };  // 0.20
    doc.AutoOptimierung = 1;
    CBrantelDoc::Folgebefehle folge;
    doc.BerechnungMF(folge);
    brn::ProgramState().m_progress = nullptr;
    EXPECT_TRUE(doc.ErgebnisListeMF.empty());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    EXPECT_DOUBLE_EQ(doc.SKopf.pErgebnisMF->Durchmesser, 0.20);
    EXPECT_EQ(doc.AutoOptimierung, 0);
}

// The window of an optimisation lists every candidate; a stop asked for while it shows the
// second keeps that one, valid, and ends the run.
TEST_F(OptimierungMF, StopWhileTheWindowWaitsKeepsTheListedCandidate)
{
    CBrantelDoc& doc = *m_doc;
    FensterProtokoll p;
    p.nStoppBeiEintrag = 2;
    MacheFenster(doc, p);
    doc.StartQuerschnittDialog = [](const CBrantelDoc::StartQuerschnittWahl&) { return 1; };  // 0.18
    doc.AutoOptimierung = 1;
    CBrantelDoc::Folgebefehle folge;
    doc.BerechnungMF(folge);

    EXPECT_EQ(p.erzeugt, std::vector<bool>{true});
    EXPECT_TRUE(p.bZerstoert);
    ASSERT_EQ(p.liste.size(), 2u);
    EXPECT_EQ(p.liste[0].rfind("rund : 0.180 m", 0), 0u) << p.liste[0];
    EXPECT_EQ(p.liste[1].rfind("rund : 0.200 m", 0), 0u) << p.liste[1];
    ASSERT_EQ(doc.ErgebnisListeMF.size(), 2u);
    EXPECT_DOUBLE_EQ(doc.SKopf.pErgebnisMF->Durchmesser, 0.20);
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_FALSE(p.status.empty());
    EXPECT_EQ(p.status.front(),
              std::make_pair(std::string("Druckbedingung : alle Wrz. Volllast\n(rund : 0.180 m)"), true));
    for (const auto& s : p.status) EXPECT_TRUE(s.second) << s.first;
}

// A stop asked for in the middle of a candidate: the states still to come say the run waits for
// its end; the candidate is finished, neither listed nor kept.
TEST_F(OptimierungMF, StopDuringACandidateShowsWaitingForTheEnd)
{
    CBrantelDoc& doc = *m_doc;
    FensterProtokoll p;
    p.nStoppBeiStatus = 2;
    MacheFenster(doc, p);
    doc.StartQuerschnittDialog = [](const CBrantelDoc::StartQuerschnittWahl&) { return 1; };
    doc.AutoOptimierung = 1;
    CBrantelDoc::Folgebefehle folge;
    doc.BerechnungMF(folge);

    ASSERT_GT(p.status.size(), 2u);
    EXPECT_NE(p.status[1].first, "Warte auf Abbruch...");
    for (std::size_t i = 2; i < p.status.size(); ++i) EXPECT_EQ(p.status[i].first, "Warte auf Abbruch...") << i;
    EXPECT_TRUE(p.liste.empty());
    EXPECT_TRUE(doc.ErgebnisListeMF.empty());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_DOUBLE_EQ(doc.SKopf.pErgebnisMF->Durchmesser, 0.18);
}

// The table file named in the INI is used as it stands; pairs are shown with "x" between tabs.
TEST_F(OptimierungMF, TableFileOfTheIniAndPairs)
{
    EXPECT_EQ(CBrantelDoc::StartQuerschnittListe(2, -1), (std::vector<std::string>{"0.2\tx\t0.3"}));
    const auto andere = m_ordner->Path() / "andere.ini";
    {
        std::ofstream f(andere);
        f << "[INNENTAB]\nQ1=0.14\nQ2=0.16\n";
    }
    brn::AppIni().WriteString("INNENTAB", "DatName", andere.string());
    EXPECT_EQ(CBrantelDoc::StartQuerschnittListe(1, -1), (std::vector<std::string>{"0.14", "0.16"}));
    EXPECT_TRUE(CBrantelDoc::StartQuerschnittListe(0, -1).empty());
}

}  // namespace
