// The calculation command: input check with its follow-up commands, the safety coefficient,
// reference copy and undo entry, the automatic modes and the take-overs.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EinzelbelegungUmgebung.h"
#include "platform/StringTable.h"

namespace {

class Befehl : public SkriptTest {
protected:
    void SetUp() override
    {
        SkriptTest::SetUp();
        Vollstaendig();
    }
    // The fixture's system once more, in a document of its own.
    void NeuesDokument()
    {
        m_doc = std::make_unique<CBrantelDoc>();
        BaueEinzel(0, 2);
        CBrantelDoc& doc = *m_doc;
        doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
        doc.RootModul = &doc.SKopf;
        doc.SKopf.m_pZweig = &m_skript;
        doc.SKopf.m_pVorgaenger = nullptr;
        Vollstaendig();
    }
    void Vollstaendig()
    {
        CBrantelDoc& doc = *m_doc;
        doc.SetView(&m_view);
        // The elements keep their defaults, which the scripted chain never reads: marked complete,
        // they pass the check before a run only with the ranges unchecked.
        brn::ProgramState().m_eingabeGrenzen = 2;
        doc.Aufbau.m_nStatus = 1;
        doc.Aufbau.Grunddaten.m_nStatus = 1;
        doc.AufRaum.m_nStatus = 1;
        for (auto& w : doc.WaermeListe) w->m_nStatus = 1;
        for (auto& v : doc.VerbListe) v->m_nStatus = 1;
        for (auto& s : doc.SchornListe) s->m_nStatus = 1;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& m : m_meldungen.m_entries) t.push_back(m.text);
        return t;
    }
    // The first line of each message (a refused run names the object and the rule below it).
    std::vector<std::string> ErsteZeilen() const
    {
        std::vector<std::string> t;
        for (const auto& m : m_meldungen.m_entries) t.push_back(m.text.substr(0, m.text.find('\n')));
        return t;
    }
};

}  // namespace

TEST_F(Befehl, FirstCalculationCreatesTheReferenceSecondAddsOneUndoEntry)
{
    CBrantelDoc& doc = *m_doc;
    doc.WaermeListe[0]->Qn.m_dW = 20.0;
    auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    ASSERT_NE(doc.Referenz, nullptr);
    EXPECT_EQ(doc.Referenz->WaermeListe[0]->Qn.m_dW, 20.0);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    // The open pages were asked to hand their values back, the views updated with hint 1.
    EXPECT_EQ(m_view.m_closes, std::vector<int>{1});
    EXPECT_EQ(m_view.m_updates.back(), 1);

    doc.WaermeListe[0]->Qn.m_dW = 25.0;
    doc.OnBerechnung();
    ASSERT_EQ(doc.UndoRedo.UndoStack.size(), 1u);
    const auto& bild = dynamic_cast<const CBrantelDoc&>(*doc.UndoRedo.UndoStack[0]);
    EXPECT_EQ(bild.WaermeListe[0]->Qn.m_dW, 20.0);
    EXPECT_EQ(doc.Referenz->WaermeListe[0]->Qn.m_dW, 25.0);
}

TEST_F(Befehl, OptimisationRunTouchesNeitherReferenceNorUndo)
{
    CBrantelDoc& doc = *m_doc;
    doc.WaermeListe[0]->Qn.m_dW = 20.0;
    doc.OnBerechnung();
    doc.WaermeListe[0]->Qn.m_dW = 30.0;
    InnenTab().Leeren();
    InnenTab().R = {{0.10, 0.0}, {0.12, 0.0}};
    InnenTab().bGeladen = true;
    doc.OnQuerschnittOptimieren();
    EXPECT_EQ(doc.ErgebnisListe.size(), 2u);
    // No entry; the change since the last calculation is still one step back, to that calculation.
    EXPECT_TRUE(doc.UndoRedo.UndoStack.empty());
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_EQ(doc.Referenz->WaermeListe[0]->Qn.m_dW, 20.0);
    EXPECT_EQ(doc.UndoNachRechnung, 0);
    // The start cross-section is the first chimney section's as the user left it.
    EXPECT_EQ(doc.OptiStartForm, 0);
    EXPECT_EQ(doc.OptiStartD, 0.0);
    // The next ordinary run is again one for the undo stack.
    doc.AutoOptimierung = 0;
    doc.OnBerechnung();
    EXPECT_EQ(doc.UndoRedo.UndoStack.size(), 1u);
}

TEST_F(Befehl, UnequalCrossSectionsAskBeforeOptimising)
{
    CBrantelDoc& doc = *m_doc;
    for (auto& s : doc.SchornListe) s->m_cwdDh.m_dW = 0.15;
    doc.SchornListe[1]->m_cwdDh.m_dW = 0.2;
    SkriptMeldungen nein;
    nein.antworten = {brn::IDNO};
    brn::ProgramState().m_messages = &nein;
    auto folge = doc.OnQuerschnittOptimieren();
    EXPECT_TRUE(folge.befehle.empty());
    ASSERT_EQ(nein.texte.size(), 1u);
    EXPECT_EQ(nein.texte[0], brn::LoadString(10375));
    EXPECT_EQ(doc.AutoOptimierung, 0);
    EXPECT_EQ(doc.Referenz, nullptr);
    // Sides a and b alone do not count.
    doc.SchornListe[1]->m_cwdDh.m_dW = doc.SchornListe[0]->m_cwdDh.m_dW;
    doc.SchornListe[1]->m_cwdWeite1.m_dW = 0.3;
    nein.texte.clear();
    InnenTab().Leeren();
    InnenTab().R = {{0.10, 0.0}};
    InnenTab().bGeladen = true;
    doc.OnQuerschnittOptimieren();
    EXPECT_TRUE(nein.texte.empty());
    EXPECT_EQ(doc.AutoOptimierung, 1);
    EXPECT_EQ(doc.ErgebnisListe.size(), 1u);
}

TEST_F(Befehl, InputCheckNamesThePageOfTheFirstFaultyElement)
{
    struct Fall {
        const char* name;
        std::function<void(CBrantelDoc&)> setze;
        int befehl;
        int aktWaerme, aktVerb, aktSchorn;
    };
    const std::vector<Fall> faelle{
        {"layout", [](CBrantelDoc& d) { d.Aufbau.m_nStatus = 2; }, 32777, 0, 0, 0},
        {"base data", [](CBrantelDoc& d) { d.Aufbau.Grunddaten.m_nStatus = 0; }, 40001, 0, 0, 0},
        {"installation room", [](CBrantelDoc& d) { d.AufRaum.m_nStatus = 2; }, 40006, 0, 0, 0},
        {"heat generator", [](CBrantelDoc& d) { d.WaermeListe[0]->m_nStatus = 3; }, 32771, 0, 0, 0},
        {"connecting piece", [](CBrantelDoc& d) { d.VerbListe[0]->m_nStatus = 0; }, 32780, 0, 0, 0},
        {"second chimney section", [](CBrantelDoc& d) { d.SchornListe[1]->m_nStatus = 2; }, 32785, 0, 0, 1},
        {"secondary-air device", [](CBrantelDoc& d) { d.Aufbau.Nebenluft.m_sW = 1; }, 40004, 0, 0, 0},
        {"heat exchanger", [](CBrantelDoc& d) { d.Aufbau.Waermetauscher.m_sW = 1; }, 41538, 0, 0, 0},
        {"exhaust-air opening", [](CBrantelDoc& d) { d.Aufbau.AbgasAbluftAnlage.m_sW = 1; }, 41035, 0, 0, 0},
        {"head with cladding",
         [](CBrantelDoc& d) {
             d.SKopf.cwsDaemmArt.m_sW = 1;
             d.SKopf.m_nStatus = 0;
             d.SchornListe[2]->m_cwdLaengeFrei.m_dW = 1.0;
         },
         40003, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SetUp();
        m_doc->AktSchorn = m_doc->AktVerb = m_doc->AktWaerme = 0;
        m_doc->SKopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
        f.setze(*m_doc);
        auto folge = m_doc->OnBerechnung();
        EXPECT_EQ(folge.befehle, std::vector<int>{f.befehl}) << f.name;
        EXPECT_EQ(ErsteZeilen(), std::vector<std::string>{"Eingabe fehlerhaft oder unvollständig."}) << f.name;
        EXPECT_EQ(m_doc->AktSchorn, f.aktSchorn) << f.name;
        // Nothing was calculated and the results stay.
        EXPECT_EQ(m_skript.m_aufrufe.size(), 0u) << f.name;
        EXPECT_EQ(m_doc->SKopf.aErgebnisse.size(), 1u) << f.name;
        EXPECT_EQ(m_doc->Referenz, nullptr) << f.name;
        TearDown();
    }
    SetUp();
}

// A check that passes clears the occupancy word of every element of the chain; one that fails
// leaves it.
TEST_F(Befehl, PassedCheckClearsTheOccupancyWordOnTheChain)
{
    CBrantelDoc& doc = *m_doc;
    ASSERT_TRUE(doc.RootModul);
    std::vector<CModul*> kette;
    doc.RootModul->CollectModule(kette);
    kette.push_back(doc.RootModul);
    ASSERT_GE(kette.size(), 3u);
    doc.RootModul->SetBelegung(7);
    for (CModul* m : kette) ASSERT_EQ(m->m_wBelegung, 7);

    doc.SchornListe[0]->m_nStatus = 2;
    CBrantelDoc::Folgebefehle folge;
    EXPECT_EQ(doc.CheckEingaben(folge), 0);
    for (CModul* m : kette) EXPECT_EQ(m->m_wBelegung, 7) << m->GetKlassenName();

    doc.SchornListe[0]->m_nStatus = 1;
    folge = {};
    EXPECT_EQ(doc.CheckEingaben(folge), 1);
    for (CModul* m : kette) EXPECT_EQ(m->m_wBelegung, 0) << m->GetKlassenName();
}

TEST_F(Befehl, HeadWithoutOutsideLengthLosesItsCladding)
{
    m_doc->SKopf.cwsDaemmArt.m_sW = 1;
    m_doc->SKopf.m_nStatus = 0;
    auto folge = m_doc->OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_EQ(m_doc->SKopf.cwsDaemmArt.m_sW, 0);
}

TEST_F(Befehl, SafetyCoefficientFollowsTheAirSupplyUnlessEntered)
{
    struct Fall {
        const char* name;
        int ueberdruck, zuluft;
        int brennstoff;  // fuel number: 0 gas with fan, 1 gas without fan
        double pw;
        int eingabe;     // status of S_E: 0 entered by the user
        double erwartet;
    };
    const Fall faelle[] = {
        {"room air", 0, 0, 0, 0.0, 2, 1.5},
        {"room-sealed, burner with fan", 0, 1, 0, 0.0, 2, 1.2},
        {"room-sealed, burner without fan", 0, 1, 1, 0.0, 2, 1.5},
        {"positive pressure, draught required", 1, 0, 0, 0.0, 2, 1.5},
        {"positive pressure, overpressure appliance", 1, 0, 0, -10.0, 2, 1.2},
        {"entered by the user", 0, 1, 0, 0.0, 0, 1.7},
    };
    for (const Fall& f : faelle) {
        CBrantelDoc& doc = *m_doc;
        doc.Aufbau.Ueberdruck.m_sW = f.ueberdruck;
        doc.Aufbau.Zuluft.m_sW = f.zuluft;
        doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(f.brennstoff));
        doc.WaermeListe[0]->Pw.m_dW = f.pw;
        doc.Aufbau.Grunddaten.m_cwdSE.m_dW = 1.7;
        doc.Aufbau.Grunddaten.m_cwdSE.m_nStatus = f.eingabe;
        CBrantelDoc::Folgebefehle folge;
        EXPECT_EQ(doc.CheckEingaben(folge), 1) << f.name;
        EXPECT_DOUBLE_EQ(doc.Aufbau.Grunddaten.m_cwdSE.m_dW, f.erwartet) << f.name;
    }
}

TEST_F(Befehl, RequestModeShowsOnlyTheHeatGeneratorsFaultAndEndsTheProgram)
{
    brn::ProgramState().m_anfrage = true;
    CBrantelDoc& doc = *m_doc;
    // A faulty connecting piece: its page is named, no message box stops the unattended run.
    doc.VerbListe[0]->m_nStatus = 2;
    auto folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, std::vector<int>{32780});
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    doc.VerbListe[0]->m_nStatus = 1;

    // A faulty heat generator's message is shown in every mode (the windowless sink writes it to
    // standard error).
    doc.WaermeListe[0]->m_nStatus = 2;
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, std::vector<int>{32771});
    EXPECT_EQ(ErsteZeilen(), std::vector<std::string>{"Eingabe fehlerhaft oder unvollständig."});
    m_meldungen.m_entries.clear();

    doc.WaermeListe[0]->m_nStatus = 1;
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, (std::vector<int>{1065, 57665}));
    EXPECT_EQ(doc.SKopf.aErgebnisse.size(), 1u);

    // With DEBUG the run goes on after a failed check, and the program stays open.
    brn::ProgramState().m_anfrageDebug = true;
    doc.WaermeListe[0]->m_nStatus = 2;
    m_skript.m_aufrufe.clear();
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, (std::vector<int>{32771, 1065}));
    EXPECT_FALSE(m_skript.m_aufrufe.empty());
    m_meldungen.m_entries.clear();

    // The web-project mode writes back and ends as well, with its messages shown.
    brn::ProgramState().m_anfrage = false;
    brn::ProgramState().m_anfrageDebug = false;
    brn::ProgramState().m_webProjekt = true;
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, (std::vector<int>{32771}));
    EXPECT_EQ(ErsteZeilen(), std::vector<std::string>{"Eingabe fehlerhaft oder unvollständig."});
}

TEST_F(Befehl, MixedBurnersInMultipleOccupancyAskFirst)
{
    CBrantelDoc& doc = *m_doc;
    doc.Mehrfachbelegung = 1;
    doc.Aufbau.Zuluft.m_sW = 1;
    doc.ResizeWaerme(2);
    doc.WaermeListe[0]->m_nStatus = 1;
    doc.WaermeListe[1]->m_nStatus = 1;
    doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(1));
    doc.WaermeListe[1]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
    SkriptMeldungen antworten;
    brn::ProgramState().m_messages = &antworten;

    antworten.antworten = {brn::IDNO};
    CBrantelDoc::Folgebefehle folge;
    EXPECT_EQ(doc.CheckEingaben(folge), 0);
    EXPECT_EQ(folge.befehle, std::vector<int>{32771});
    EXPECT_EQ(doc.AktWaerme, 0);
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_NE(antworten.texte[0].find("EN 13384-2"), std::string::npos);

    antworten.antworten = {brn::IDYES};
    folge = {};
    EXPECT_EQ(doc.CheckEingaben(folge), 1);
    EXPECT_TRUE(folge.befehle.empty());
    ASSERT_EQ(antworten.texte.size(), 2u);

    // The mix agreed to is not asked about again.
    folge = {};
    EXPECT_EQ(doc.CheckEingaben(folge), 1);
    EXPECT_EQ(antworten.texte.size(), 2u);

    // Another mix is; unattended, the question is not shown and counts as No.
    doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(0));
    doc.WaermeListe[1]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(1));
    brn::ProgramState().m_anfrage = true;
    folge = {};
    EXPECT_EQ(doc.CheckEingaben(folge), 0);
    EXPECT_EQ(antworten.texte.size(), 2u);
}

TEST_F(Befehl, UnsolvableMultipleOccupancyClearsTheResultAndReports)
{
    CBrantelDoc& doc = *m_doc;
    doc.Mehrfachbelegung = 1;
    doc.Aufbau.Zuluft.m_sW = 1;
    doc.AutoOptimierung = 0;
    doc.ErgebnisGueltig = 1;
    CBrantelDoc::MehrfachLauf() = [](CBrantelDoc&) { throw 1; };
    doc.OnBerechnung();
    CBrantelDoc::MehrfachLauf() = nullptr;
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    ASSERT_FALSE(Texte().empty());
    EXPECT_EQ(Texte().back(), brn::LoadString(10876));
    // The reference is taken all the same.
    EXPECT_NE(doc.Referenz, nullptr);
}

// While the driver runs, the value query answers the progress window's status; before and after
// (also after a run that gave up) it answers none.
TEST_F(Befehl, StatusDialogAnswersTheRunningCalculationsProgress)
{
    CBrantelDoc& doc = *m_doc;
    brn::CHeadlessProgress progress;
    brn::ProgramState().m_progress = &progress;
    doc.Mehrfachbelegung = 1;
    doc.Aufbau.Zuluft.m_sW = 1;
    brn::IProgress* waehrend = nullptr;
    CBrantelDoc::MehrfachLauf() = [&](CBrantelDoc& d) {
        waehrend = d.GetWert(DwStatusDialog).Zeiger<brn::IProgress>();
        throw 1;
    };
    EXPECT_TRUE(doc.GetWert(DwStatusDialog).IsLeer());
    doc.OnBerechnung();
    CBrantelDoc::MehrfachLauf() = nullptr;
    brn::ProgramState().m_progress = nullptr;
    EXPECT_EQ(waehrend, &progress);
    EXPECT_TRUE(doc.GetWert(DwStatusDialog).IsLeer());
}

TEST_F(Befehl, CrashCopyIsWrittenAlsoWhenTheCheckFails)
{
    brn::ProgramState().m_userFolder = m_ordner->Path() / "user";
    m_doc->Aufbau.m_nStatus = 2;  // the check fails, the copy is there all the same
    m_doc->OnBerechnung();
    const auto pfad = CBrantelDoc::TempCalcPfad();
    EXPECT_EQ(pfad.parent_path().parent_path(), m_ordner->Path() / "user" / "temp");
    ASSERT_TRUE(std::filesystem::exists(pfad));
    std::ifstream datei(pfad, std::ios::binary);
    char kopf[4] = {};
    datei.read(kopf, 4);
    EXPECT_EQ(kopf[0], 0x77);  // the project file's version 119
}

TEST_F(Befehl, SwitchedOffFanIsResetAndRecalculated)
{
    CBrantelDoc& doc = *m_doc;
    doc.ErgebnisGueltig = 1;
    CSauger bearbeitet;
    bearbeitet.bDeaktiviert = 1;
    bearbeitet.m_nStatus = 1;
    auto folge = doc.UebernehmeSauger(bearbeitet, 1);
    EXPECT_EQ(folge.befehle, std::vector<int>{40005});
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    EXPECT_EQ(doc.Sauger.m_nStatus, 0);

    // Cancelled on a fan never completed: it stays off, and the run follows.
    doc.Sauger.bDeaktiviert = 0;
    folge = doc.UebernehmeSauger(bearbeitet, 2);
    EXPECT_EQ(doc.Sauger.bDeaktiviert, 1);
    EXPECT_EQ(folge.befehle, std::vector<int>{40005});
}

// A new fan left through the page's navigation bar ("Grunddaten", "Aufstellraum") is stored as
// with "Weiter": it becomes active and the result stays; only a cancel leaves it off.
TEST_F(Befehl, AFanLeftThroughTheNavigationBarIsTakenOver)
{
    CBrantelDoc& doc = *m_doc;
    for (const int nBefehl : {40001, 40006, 2}) {
        doc.Sauger = CSauger();
        doc.Sauger.bDeaktiviert = 1;
        doc.Sauger.m_nStatus = 0;
        doc.ErgebnisGueltig = 1;
        doc.SetModifiedFlag(false);
        CSauger bearbeitet;
        bearbeitet.bDeaktiviert = 0;
        auto folge = doc.UebernehmeSauger(bearbeitet, nBefehl);
        const bool bAbbruch = nBefehl == 2;
        EXPECT_EQ(doc.Sauger.bDeaktiviert, bAbbruch ? 1 : 0) << nBefehl;
        EXPECT_EQ(doc.ErgebnisGueltig, bAbbruch ? 0 : 1) << nBefehl;
        EXPECT_EQ(doc.IsModified(), !bAbbruch) << nBefehl;
        EXPECT_EQ(folge.befehle, bAbbruch ? std::vector<int>{40005} : std::vector<int>{}) << nBefehl;
    }
}

TEST_F(Befehl, ActiveFanWithSolidFuelRunsTheFanProofAlone)
{
    CBrantelDoc& doc = *m_doc;
    brn::AppIni().WriteInt("Sauger", "DIN18160", 1);
    doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(11));  // logs
    doc.WaermeListe[0]->MitPfMax.m_sW = 1;
    doc.OnBerechnung();
    ASSERT_EQ(doc.SKopf.aErgebnisse.size(), 2u);
    CSauger bearbeitet;
    bearbeitet.bDeaktiviert = 0;
    auto folge = doc.UebernehmeSauger(bearbeitet, 1);
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_FALSE(doc.SaugerUebernommen);
    std::vector<int> codes;
    for (const auto& e : doc.SKopf.aErgebnisse) codes.push_back(e->LastfallCode);
    EXPECT_EQ(codes, std::vector<int>{65});
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
}

TEST_F(Befehl, BreechesPositionRecalculatesOnlyWhenItChanged)
{
    m_doc = std::make_unique<CBrantelDoc>();
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&m_view);
    doc.Aufbau.AbsSchorn.m_sW = 1;
    doc.Aufbau.Hosenstueck.m_sW = 2;
    doc.CreateAufbau();
    doc.Aufbau.m_nStatus = 1;
    doc.Aufbau.Grunddaten.m_nStatus = 1;
    doc.AufRaum.m_nStatus = 1;
    for (auto& w : doc.WaermeListe) w->m_nStatus = 1;
    for (auto& v : doc.VerbListe) v->m_nStatus = 1;
    doc.RootModul = &doc.SKopf;
    doc.SKopf.m_pZweig = &m_skript;
    doc.SKopf.m_pVorgaenger = nullptr;
    // Two sections of 4 m at D 0.15 m each, as entered: the split keeps what they hold.
    for (auto& s : doc.SchornListe) {
        s->m_cwdL.m_dW = s->m_cwdH.m_dW = 4.0;
        s->m_cwdDh.m_dW = 0.15;
        s->WertGeaendert(&s->m_cwdDh);
        s->m_nStatus = 1;
    }
    doc.HosenLageGeaendert = 0;

    // The lower section is not complete: nothing is split, nothing calculated.
    doc.SchornListe[0]->m_nStatus = 2;
    auto folge = doc.OnLageHosenstueck();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_TRUE(m_skript.m_aufrufe.empty());

    doc.SchornListe[0]->m_nStatus = 1;
    doc.ErgebnisGueltig = 1;
    folge = doc.OnLageHosenstueck();
    ASSERT_EQ(doc.HosenLageGeaendert, 1);

    EXPECT_FALSE(m_skript.m_aufrufe.empty());
}

// A run that does not solve every load case leaves no valid result after an edit: not in the
// document, not in the program's copy that the views and reports read, not in the saved file.
TEST_F(Befehl, ARunWithoutSolutionLeavesNoValidResultToShowOrSave)
{
    // An air-flue system whose ring gap never gives a usable value: the case runs into its
    // 250 rounds without the iteration step giving up on its own.
    const auto ohneLoesung = [](AbgasZustand& z) {
        z.bLAS = 1;
        z.bLAS_ok_T = 0;
        z.bLAS_ok_P = 0;
        z.MB.dTempVerbrennLuft = 40.0;
        z.OB.dTempVerbrennLuft = 40.0;
    };
    struct Fall {
        const char* name;
        int nFehlerCode;  // load-case bit that fails
    };
    for (const Fall& f : {Fall{"full load", 1}, Fall{"part load after a solved full load", 2}}) {
        SCOPED_TRACE(f.name);
        NeuesDokument();
        CBrantelDoc& doc = *m_doc;
        doc.WaermeListe[0]->Teillast.m_sW = 1;
        m_skript.m_skript = nullptr;
        doc.OnBerechnung();
        ASSERT_EQ(doc.ErgebnisGueltig, 1);

        doc.WaermeListe[0]->Qn.m_dW += 1.0;
        doc.SetModifiedFlag(true);  // what every page does with an entered value
        m_skript.m_skript = [&](AbgasZustand& z, const SkriptModul::Aufruf& a) {
            if (a.nLastfall & f.nFehlerCode) ohneLoesung(z);
        };
        m_meldungen.m_entries.clear();
        doc.OnBerechnung();
        ASSERT_FALSE(m_meldungen.m_entries.empty());
        EXPECT_EQ(m_meldungen.m_entries.back().text, brn::LoadString(57350));
        EXPECT_EQ(doc.ErgebnisGueltig, 0);
        EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);

        const auto datei = m_ordner->Path() / "nach-fehler.bn1";
        ASSERT_TRUE(doc.OnSaveDocument(datei));
        CBrantelDoc wieder;
        ASSERT_TRUE(wieder.OnOpenDocument(datei));
        EXPECT_EQ(wieder.ErgebnisGueltig, 0);
        EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    }
}

// Taking the fan page over keeps the result as valid as it was: after an edit it does not make
// the old result count again.
TEST_F(Befehl, FanTakeOverNeverMakesAStaleResultValid)
{
    CBrantelDoc& doc = *m_doc;
    doc.OnBerechnung();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    doc.WaermeListe[0]->Qn.m_dW += 1.0;
    doc.SetModifiedFlag(true);
    CSauger bearbeitet;
    bearbeitet.bDeaktiviert = 0;
    bearbeitet.m_nStatus = 1;
    doc.UebernehmeSauger(bearbeitet, 1);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
}

// The run lets the event loop go on; a second calculation asked for meanwhile (on this or any
// document) is refused with a beep and changes nothing of the running one.
TEST_F(Befehl, NoSecondCalculationStartsWhileOneRuns)
{
    CBrantelDoc& doc = *m_doc;
    CBrantelDoc anderes;
    int nDurchlaeufe = 0;
    CBrantelDoc::Folgebefehle zweite{{-1}};
    m_skript.m_skript = [&](AbgasZustand&, const SkriptModul::Aufruf&) {
        if (nDurchlaeufe++ > 0) return;
        zweite = doc.OnBerechnung();
        anderes.OnBerechnung();
    };
    doc.OnBerechnung();
    EXPECT_TRUE(zweite.befehle.empty());
    EXPECT_EQ(m_meldungen.m_beeps, 2);
    EXPECT_EQ(nDurchlaeufe, 1);  // the refused runs did not pass the chain
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_EQ(anderes.Referenz, nullptr);
    // Afterwards the next one runs.
    doc.OnBerechnung();
    EXPECT_EQ(nDurchlaeufe, 2);
}

// Undo steps between calculated states of different input: calculating the same input again
// adds no step; a change of input followed by a calculation adds exactly one.
TEST_F(Befehl, OnlyAChangedInputMakesTheNextCalculationUndoable)
{
    CBrantelDoc& doc = *m_doc;
    doc.WaermeListe[0]->Qn.m_dW = 20.0;
    doc.OnBerechnung();
    doc.OnBerechnung();
    doc.OnBerechnung();
    EXPECT_FALSE(doc.CanUndo());

    doc.WaermeListe[0]->Qn.m_dW = 25.0;
    doc.SetModifiedFlag(true);
    doc.OnBerechnung();
    doc.OnBerechnung();
    ASSERT_EQ(doc.UndoRedo.UndoStack.size(), 1u);
    // Project data and remarks are not stepped back, so they make no step either.
    doc.Projekt.Nummer.m_cs = "P-1";
    doc.OnBerechnung();
    ASSERT_EQ(doc.UndoRedo.UndoStack.size(), 1u);
    const auto& bild = dynamic_cast<const CBrantelDoc&>(*doc.UndoRedo.UndoStack[0]);
    EXPECT_EQ(bild.WaermeListe[0]->Qn.m_dW, 20.0);
}

namespace {

// The enable rules of "Lage Hosenstück..." and "Rauchsauger...".
TEST_F(Befehl, EnableRulesOfTheBreechesPiecePositionAndTheFan)
{
    CBrantelDoc doc;
    const struct {
        short nHose, nTeil1;
        bool bFrei;
    } hose[] = {{0, 0, false}, {1, 0, true}, {1, 1, true}, {2, 0, true}, {2, 1, false}};
    for (const auto& f : hose) {
        doc.Aufbau.Hosenstueck.m_sW = f.nHose;
        doc.Aufbau.HoseNachTeil1.m_sW = f.nTeil1;
        EXPECT_EQ(doc.KannLageHosenstueck(), f.bFrei) << f.nHose << " " << f.nTeil1;
    }
    const struct {
        int nAus, nIniAktiv, nGueltig;
        bool bFrei;
    } sauger[] = {{0, 0, 0, true}, {1, 0, 1, false}, {1, 1, 0, false}, {1, 1, 1, true}};
    for (const auto& f : sauger) {
        doc.Sauger.bDeaktiviert = f.nAus;
        brn::AppIni().WriteInt("Sauger", "Aktiv", f.nIniAktiv);
        doc.ErgebnisGueltig = f.nGueltig;
        EXPECT_EQ(doc.KannRauchsauger(), f.bFrei) << f.nAus << f.nIniAktiv << f.nGueltig;
    }
    brn::AppIni().WriteString("Sauger", "Aktiv", std::nullopt);
}

}  // namespace
