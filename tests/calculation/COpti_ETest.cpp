// The measures of single occupancy: which measures a failed result offers, and what the chosen
// ones change in the document.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "CalculationTestUmgebung.h"
#include "calculation/CErgebnis.h"
#include "calculation/COpti_E.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "kernel/CRechnen.h"
#include "kernel/TestKatalog.h"

namespace {

using Flags = std::array<int, COpti_E::kAnzahl>;
constexpr int X = COpti::kNichtAnwendbar;

std::string Text(const Flags& f)
{
    std::string s;
    for (int v : f) s += (v < 0 ? "-" : std::to_string(v)) + " ";
    return s;
}

class OptiE : public CalculationTest {
protected:
    void SetUp() override
    {
        CalculationTest::SetUp();
        ResetDatenbank();
        // The liner the renovation puts in.
        const BauartZeile liner = brn::test::EdelstahlEinsatzrohr();
        m_liner = liner;
        m_katalog.bauart = {liner};
        m_katalog.Installieren();
        brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl");
        Neu();
    }
    void Neu()
    {
        doc = std::make_unique<CBrantelDoc>();
        // One heat generator, one connecting piece, one chimney section, no shaft.
        doc->Aufbau.AnzWrz.m_sW = 0;
        doc->Aufbau.AbsVerb.m_sW = 0;
        doc->Aufbau.AbsSchorn.m_sW = 0;
        doc->Aufbau.AnordnungCode.m_sW = 0x10000000;
        doc->CreateAufbau();
        // Neutral values: nothing of the section's own offers anything.
        CSchorn& s = *doc->SchornListe[0];
        s.m_cwdRauhigkeit.m_dW = 0.001;
        s.m_cwdWdw.m_dW = 1.0;
        s.m_cwdLaengeFrei.m_dW = 0.0;
        doc->VerbListe[0]->m_cwdWdw.m_dW = 1.0;
        doc->Sauger.bDeaktiviert = 0;
        doc->Aufbau.Zuluft.m_sW = 1;
        doc->Aufbau.Feucht.m_sW = 1;
        doc->Kondensation = 1;
    }
    void TearDown() override
    {
        doc.reset();
        CalculationTest::TearDown();
    }

    // A record of the code; pressure and temperature as given (P_Z, P_ZE in Pa).
    CErgebnis& Ergebnis(int nCode, bool bDruck = true, bool bTemp = true, double pz = 20.0, double pze = 10.0)
    {
        doc->SKopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
        CErgebnis& e = *doc->SKopf.aErgebnisse.back();
        e.LastfallCode = nCode;
        e.Bedingung[CErgebnis::kDruck] = bDruck ? 1 : 0;
        e.Bedingung[CErgebnis::kTemperatur] = bTemp ? 1 : 0;
        e.Pz = pz;
        e.Pze = pze;
        return e;
    }

    Flags Pruefe()
    {
        COpti_E o;
        o.PruefeMassnahmen(*doc);
        EXPECT_EQ(o.GetDokument(), doc.get());
        Flags f;
        for (int i = 0; i < COpti_E::kAnzahl; ++i) f[static_cast<std::size_t>(i)] = o.Flag(i);
        return f;
    }

    brn::test::CTestKatalog m_katalog;
    BauartZeile m_liner;
    std::unique_ptr<CBrantelDoc> doc;
};

struct BewertungsFall {
    const char* name;
    bool bDruck, bZuluft, bTemp;
    std::function<void(CBrantelDoc&)> setze;
    Flags erwartet;  // OPTIM EINTRITT SANA ZULUFT SAUGER | SCHORNFUA VERBISO KALTFREI BAUWECH NEBVOR KOND SANA
};

TEST_F(OptiE, EvaluationOffersWhatTheFailedConditionAndTheDocumentAllow)
{
    auto keine = [](CBrantelDoc&) {};
    auto alleDruck = [](CBrantelDoc& d) {
        ZetaEintrag& z = d.SchornListe[0]->m_Zeta.m_aZeta[2];
        z.nTyp = ZT_ABZWEIG;
        z.cwdZeta.m_dW = 1.21;
        d.SchornListe[0]->m_cwdRauhigkeit.m_dW = 0.0016;
        d.Aufbau.Zuluft.m_sW = 0;
        d.Sauger.bDeaktiviert = 1;
    };
    auto grenzenDruck = [](CBrantelDoc& d) {
        // Both limits are exclusive: a zeta of 1.2 and a roughness of 1.5 mm offer nothing.
        ZetaEintrag& z = d.SchornListe[0]->m_Zeta.m_aZeta[2];
        z.nTyp = ZT_ABZWEIG;
        z.cwdZeta.m_dW = 1.2;
        d.SchornListe[0]->m_cwdRauhigkeit.m_dW = 0.0015;
    };
    auto optimNichtMitHose = [](CBrantelDoc& d) { d.Aufbau.Hosenstueck.m_sW = 1; };
    auto optimNichtUeberdruckMitVerb = [](CBrantelDoc& d) {
        d.Aufbau.AbsVerb.m_sW = 1;
        d.Aufbau.Ueberdruck.m_sW = 1;
    };
    auto optimUeberdruckOhneVerbStufe = [](CBrantelDoc& d) { d.Aufbau.Ueberdruck.m_sW = 1; };
    auto alleTemp = [](CBrantelDoc& d) {
        d.Aufbau.Feucht.m_sW = 0;
        d.Aufbau.Zuluft.m_sW = 0;
        d.VerbListe[0]->m_cwdWdw.m_dW = 0.119;
        d.SchornListe[0]->m_cwdLaengeFrei.m_dW = 1.0;
    };
    auto feuchtMitKondensation = [](CBrantelDoc& d) {
        // In a shaft with a wall that insulates well enough: no construction change, no renovation.
        d.Aufbau.AnordnungCode.m_sW = 0x10000010;
        d.SchornListe[0]->m_cwdWdw.m_dW = 0.65;
        d.VerbListe[0]->m_cwdWdw.m_dW = 0.12;
    };
    auto feuchtOhneKondensation = [](CBrantelDoc& d) {
        d.Kondensation = 0;
        d.Aufbau.AnordnungCode.m_sW = 0x10000030;
        d.SchornListe[0]->m_cwdWdw.m_dW = 0.64;
        d.SchornListe[0]->m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW = 0.0;
    };
    auto schachtMitDaemmung = [](CBrantelDoc& d) {
        d.Aufbau.AnordnungCode.m_sW = 0x10000020;
        d.SchornListe[0]->m_cwdWdw.m_dW = 0.3;
        d.SchornListe[0]->m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW = 0.02;
    };
    auto schachtOhneKatalog = [](CBrantelDoc& d) {
        d.Aufbau.AnordnungCode.m_sW = 0x10000010;
        d.SchornListe[0]->m_cwdWdw.m_dW = 0.3;
        CRohr::SetKatalogSchicht(d.SchornListe[0]->m_Wdw.m_aSchicht[0], 0);
    };
    auto obenImFreien = [](CBrantelDoc& d) {
        d.Aufbau.AbsSchorn.m_sW = 1;
        d.CreateAufbau();
        d.SchornListe[1]->m_cwdLaengeFrei.m_dW = 0.5;
    };
    auto untenImFreien = [](CBrantelDoc& d) {
        d.Aufbau.AbsSchorn.m_sW = 1;
        d.CreateAufbau();
        d.SchornListe[0]->m_cwdLaengeFrei.m_dW = 0.5;
    };

    const BewertungsFall faelle[] = {
        {"all met", true, true, true, alleDruck, {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"pressure, everything applies", false, true, true, alleDruck, {0, 0, 0, 0, 0, X, X, X, X, X, X, X}},
        {"supply-air draught alone fails", true, false, true, keine, {0, X, X, X, X, X, X, X, X, X, X, X}},
        {"pressure at the limits", false, true, true, grenzenDruck, {0, X, X, X, X, X, X, X, X, X, X, X}},
        {"breeches piece", false, true, true, optimNichtMitHose, {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"positive pressure with two pieces", false, true, true, optimNichtUeberdruckMitVerb,
         {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"positive pressure with one piece", false, true, true, optimUeberdruckOhneVerbStufe,
         {0, X, X, X, X, X, X, X, X, X, X, X}},
        // No shaft: another construction and the renovation are always offered.
        {"temperature, everything applies", true, true, false, alleTemp, {X, X, X, X, X, 0, 0, 0, 0, 0, X, 0}},
        {"wet, condensation counted", true, true, false, feuchtMitKondensation, {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"wet, condensation not counted", true, true, false, feuchtOhneKondensation,
         {X, X, X, X, X, X, X, X, 0, X, 0, X}},
        {"shaft with insulation", true, true, false, schachtMitDaemmung, {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"shaft wall typed in", true, true, false, schachtOhneKatalog, {X, X, X, X, X, X, X, X, X, X, X, X}},
        {"top section outdoors", true, true, false, obenImFreien, {X, X, X, X, X, X, X, 0, 0, X, X, 0}},
        {"only the lower section outdoors", true, true, false, untenImFreien, {X, X, X, X, X, X, X, X, 0, X, X, 0}},
    };
    for (const BewertungsFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        f.setze(*doc);
        CErgebnis& e = Ergebnis(BF_VOLLLAST, f.bDruck, f.bTemp);
        e.Bedingung[CErgebnis::kZuluft] = f.bZuluft ? 1 : 0;
        EXPECT_EQ(Text(Pruefe()), Text(f.erwartet));
    }
}

// Wet operation is offered only where the sections' construction stands condensate, and the
// renovation only with a liner its pages accept: the type the settings name, in the table, an inner
// pipe, with a wall and a roughness, moisture-proof in a wet layout and tight under positive
// pressure. A failed temperature condition, no shaft, the liner "Edelstahl" of the fixture.
TEST_F(OptiE, WetOperationAndRenovationAreOfferedOnlyWhereTheyCanBeBuilt)
{
    struct Fall {
        const char* name;
        std::function<void(CBrantelDoc&, BauartZeile&)> setze;  // the document and the liner
        int nFeucht, nSanierung;                                // SCHORNFUA_, SANA_ (temperature)
    };
    const auto wand = [](int nSysNr) {
        return [nSysNr](CBrantelDoc& d, BauartZeile&) { d.SchornListe[0]->m_Wdw.m_aSchicht[0].m_nSysNr = nSysNr; };
    };
    const Fall faelle[] = {
        {"both can be built", [](CBrantelDoc&, BauartZeile&) {}, 0, 0},
        {"chimney of a dry type", wand(104), X, 0},
        {"chimney of a moisture-proof type", wand(103), 0, 0},
        {"chimney of a type tight for positive pressure", wand(105), 0, 0},
        {"wall of a type not in the table", wand(999), 0, 0},
        {"connecting piece of a dry type",
         [](CBrantelDoc& d, BauartZeile&) { d.VerbListe[0]->m_Wdw.m_aSchicht[0].m_nSysNr = 104; }, X, 0},
        {"settings name no liner",
         [](CBrantelDoc&, BauartZeile&) { brn::AppIni().WriteString("SCHORN", "DefBauArt16", ""); }, 0, X},
        {"settings name a liner the table lacks",
         [](CBrantelDoc&, BauartZeile&) { brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Titan"); }, 0, X},
        {"liner type no inner pipe", [](CBrantelDoc&, BauartZeile& l) { l.bEinsatzrohr = false; }, 0, X},
        {"liner without a wall", [](CBrantelDoc&, BauartZeile& l) { l.dWA = 0.0; }, 0, X},
        {"liner without a roughness", [](CBrantelDoc&, BauartZeile& l) { l.dRauhigkeit = 0.0; }, 0, X},
        {"positive pressure, liner not tight", [](CBrantelDoc& d, BauartZeile&) { d.Aufbau.Ueberdruck.m_sW = 1; }, 0,
         X},
        {"positive pressure, liner tight",
         [](CBrantelDoc& d, BauartZeile& l) {
             d.Aufbau.Ueberdruck.m_sW = 1;
             l.bUeberdruck = true;
         },
         0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        doc->Aufbau.Feucht.m_sW = 0;
        BauartZeile trocken, feucht, dicht;
        trocken.nSatz = 2, trocken.nSysNr = 104, trocken.strBezeichnung = "Mauerwerk";
        feucht.nSatz = 3, feucht.nSysNr = 103, feucht.strBezeichnung = "Kunststoff", feucht.bFeucht = true;
        dicht.nSatz = 4, dicht.nSysNr = 105, dicht.strBezeichnung = "Edelstahl dicht", dicht.bUeberdruck = true;
        BauartZeile liner = m_liner;
        brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl");
        f.setze(*doc, liner);
        m_katalog.bauart = {liner, trocken, feucht, dicht};
        Ergebnis(BF_VOLLLAST, true, false);
        const Flags o = Pruefe();
        EXPECT_EQ(o[COpti_E::SCHORNFUA_], f.nFeucht);
        EXPECT_EQ(o[COpti_E::SANA_TEMP], f.nSanierung);
    }
}

// The measures test the records the verdict judges: the newest of each load. A secondary-air
// device's states are calculated beside their load and are not judged: one that passes must not
// hide a load that fails, and one that fails offers nothing. A draught diverter's state stands for
// full load, and the variant for the maximum under-pressure is folded into its load's record.
TEST_F(OptiE, TheRecordsTheVerdictJudgesAreTested)
{
    struct Fall {
        const char* name;
        int nNebenluft;
        std::vector<std::pair<int, bool>> records;  // code, temperature condition met; code 0: empty entry
        int erwartet;                               // SCHORNFUA_
    };
    const Fall faelle[] = {
        {"full load fails", 0, {{1, false}}, 0},
        {"newer full-load record met", 0, {{1, false}, {1, true}}, X},
        {"part load fails", 0, {{1, true}, {2, false}}, 0},
        {"empty entry skipped", 0, {{1, false}, {0, true}}, 0},
        {"no full or part load", 0, {{64, false}, {8, false}}, X},
        {"variant after the failing full load", 0, {{1, false}, {129, true}}, 0},
        {"variant after the failing part load", 0, {{1, true}, {2, false}, {130, true}}, 0},
        {"device's states met after a failing full load", 1, {{1, false}, {2, true}, {9, true}, {10, true}}, 0},
        {"device's states met after a failing part load", 1, {{1, true}, {2, false}, {9, true}, {10, true}}, 0},
        {"device's states fail beside loads that pass", 1, {{1, true}, {2, true}, {9, false}, {10, false}}, X},
        {"draught diverter's state in place of full load fails", 0, {{9, false}, {2, true}}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu();
        doc->Aufbau.Feucht.m_sW = 0;
        doc->Aufbau.Nebenluft.m_sW = static_cast<short>(f.nNebenluft);
        for (const auto& [nCode, bTemp] : f.records) {
            if (nCode == 0)
                doc->SKopf.aErgebnisse.push_back(nullptr);
            else
                Ergebnis(nCode, true, bTemp);
        }
        EXPECT_EQ(Pruefe()[COpti_E::SCHORNFUA_], f.erwartet);
    }
}

TEST_F(OptiE, SecondaryAirDeviceNeedsADraughtReserveOfFivePascal)
{
    struct Fall {
        double pz, pze;
        bool bDruck;
        short nZuluft, nUeberdruck;
        int erwartet;
    };
    const Fall faelle[] = {
        {25.0, 20.0, true, 0, 0, 0},   // 25.0 - 20.0 = 5.00 Pa
        {24.99, 20.0, true, 0, 0, X},  // 4.99 Pa
        {15.3, 10.3, true, 0, 0, 0},   // 5.00 Pa, whatever the binary fractions make of it
        {15.29, 10.3, true, 0, 0, X},  // 4.99 Pa
        {40.0, 20.0, false, 0, 0, X},  // the pressure condition itself fails
        {40.0, 20.0, true, 1, 0, X},   // room-sealed
        {40.0, 20.0, true, 0, 1, X},   // positive pressure
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.pz) + " / " + std::to_string(f.pze));
        Neu();
        doc->Aufbau.Zuluft.m_sW = f.nZuluft;
        doc->Aufbau.Ueberdruck.m_sW = f.nUeberdruck;
        Ergebnis(BF_VOLLLAST, f.bDruck, false, f.pz, f.pze);
        EXPECT_EQ(Pruefe()[COpti_E::NEBVOR_], f.erwartet);
    }
}

TEST_F(OptiE, InletMeasureSplitsTheConnectingPiece)
{
    struct Fall {
        double L;                  // length of the piece, m
        double erwartetL, neuL;    // the piece and the transition piece afterwards, m
    };
    const Fall faelle[] = {
        {0.5, 0.25, 0.25},  // below 0.6 m: halved
        {0.6, 0.3, 0.3},    // from 0.6 m: 0.3 m transition piece
        {1.0, 0.7, 0.3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.L);
        Neu();
        CSchorn& s = *doc->SchornListe[0];
        s.m_cwsQForm.m_sW = 0;
        s.m_cwdDh.m_dW = 0.2;
        CVerb& v = *doc->VerbListe[0];
        v.m_cwsQForm.m_sW = 0;
        v.m_cwdDh.m_dW = 0.15;
        v.m_cwdWangendicke.m_dW = 0.01;
        v.m_cwdL.m_dW = f.L;
        v.m_cwdH.m_dW = 0.4;
        v.m_cwdWdw.m_dW = 0.33;
        v.m_Zeta.m_aZeta[0].nTyp = ZT_ABZWEIG;
        v.m_Zeta.m_aZeta[0].cwdZeta.m_dW = 1.5;

        COpti_E o;
        o.PruefeMassnahmen(*doc);
        o.Flag(COpti_E::EINTRITT_) = COpti::kGewaehlt;
        o.FuehreMassnahmenAus();

        ASSERT_EQ(doc->Aufbau.AbsVerb.m_sW, 1);
        ASSERT_EQ(doc->VerbListe.size(), 2u);
        const CVerb& alt = *doc->VerbListe[0];
        const CVerb& neu = *doc->VerbListe[1];
        EXPECT_NEAR(alt.m_cwdL.m_dW, f.erwartetL, 1e-12);
        EXPECT_NEAR(neu.m_cwdL.m_dW, f.neuL, 1e-12);
        EXPECT_EQ(alt.m_cwdH.m_dW, 0.4);
        EXPECT_EQ(neu.m_cwdH.m_dW, 0.0);
        EXPECT_EQ(neu.m_nPosition, 2);
        EXPECT_EQ(neu.m_cwdWdw.m_dW, 0.33);  // the rest is the piece's copy
        EXPECT_TRUE(neu.m_Zeta.IsEqual(CZeta()));
        EXPECT_EQ(alt.m_Zeta.m_aZeta[0].nTyp, ZT_ABZWEIG);
        // The chimney's diameter 0.2 m: A = pi 0.2^2 / 4 = 0.0314159 m², U = pi 0.2 = 0.6283185 m,
        // outer perimeter over 0.01 m of wall pi 0.22 = 0.6911504 m.
        EXPECT_EQ(neu.m_cwdDh.m_dW, 0.2);
        EXPECT_NEAR(neu.m_cwdA.m_dW, 0.0314159, 1e-7);
        EXPECT_NEAR(neu.m_cwdU.m_dW, 0.6283185, 1e-7);
        EXPECT_NEAR(neu.m_cwdUa.m_dW, 0.6911504, 1e-7);
        EXPECT_EQ(alt.m_cwdDh.m_dW, 0.15);
    }
}

TEST_F(OptiE, InletMeasureWithTwoHeatGeneratorsSplitsTheCommonPiece)
{
    doc->Aufbau.AnzWrz.m_sW = 1;
    doc->CreateAufbau();
    // Pieces 1 and 2 belong to the heat generators, piece 3 leads into the chimney.
    ASSERT_EQ(doc->VerbListe.size(), 3u);
    doc->VerbListe[0]->m_cwdL.m_dW = 2.0;
    doc->VerbListe[1]->m_cwdL.m_dW = 3.0;
    doc->VerbListe[2]->m_cwdL.m_dW = 1.0;
    COpti_E o;
    o.PruefeMassnahmen(*doc);
    o.Flag(COpti_E::EINTRITT_) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();
    ASSERT_EQ(doc->VerbListe.size(), 4u);
    EXPECT_EQ(doc->VerbListe[0]->m_cwdL.m_dW, 2.0);
    EXPECT_EQ(doc->VerbListe[1]->m_cwdL.m_dW, 3.0);
    EXPECT_NEAR(doc->VerbListe[2]->m_cwdL.m_dW, 0.7, 1e-12);  // 1.0 - 0.3
    EXPECT_NEAR(doc->VerbListe[3]->m_cwdL.m_dW, 0.3, 1e-12);
    EXPECT_EQ(doc->VerbListe[3]->m_nPosition, 4);
}

TEST_F(OptiE, InletMeasureNeedsFewerThanThreePieceSections)
{
    doc->Aufbau.AbsVerb.m_sW = 2;
    doc->CreateAufbau();
    const std::size_t n = doc->VerbListe.size();
    doc->VerbListe[2]->m_cwdL.m_dW = 1.0;
    COpti_E o;
    o.PruefeMassnahmen(*doc);
    o.Flag(COpti_E::EINTRITT_) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();
    EXPECT_EQ(doc->Aufbau.AbsVerb.m_sW, 2);
    EXPECT_EQ(doc->VerbListe.size(), n);
    EXPECT_EQ(doc->VerbListe[2]->m_cwdL.m_dW, 1.0);
}

TEST_F(OptiE, RenovationPutsALinerOfTheOutletSizeIntoTheOldChimney)
{
    struct Fall {
        double dWrz;       // outlet diameter of the heat generator, m
        double erwartetD;  // the liner's diameter, m
    };
    const Fall faelle[] = {
        {0.13, 0.13},
        // Wider than the old chimney, and no smaller size known: the size stays.
        {0.3, 0.3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dWrz);
        Neu();
        doc->Aufbau.Variante.m_cs = "V1";
        CWaerme& w = *doc->WaermeListe[0];
        w.Dhw.m_dW = f.dWrz;
        w.Flaeche.m_dW = std::numbers::pi * f.dWrz * f.dWrz / 4.0;
        w.Umfang.m_dW = std::numbers::pi * f.dWrz;
        CSchorn& s = *doc->SchornListe[0];
        s.m_cwsQForm.m_sW = 0;
        s.m_cwdDh.m_dW = 0.25;
        s.m_cwdWangendicke.m_dW = 0.0;
        s.m_cwdSummeZeta.m_dW = 0.8;
        s.m_nStatus = CISCBase::STATUS_GUELTIG;

        COpti_E o;
        o.PruefeMassnahmen(*doc);
        o.Flag(COpti_E::SANA_TEMP) = COpti::kGewaehlt;
        o.FuehreMassnahmenAus();

        EXPECT_EQ(doc->Aufbau.AnordnungCode.m_sW, 0x10000110);
        EXPECT_EQ(doc->Aufbau.Variante.m_cs, "");
        ASSERT_EQ(doc->SchornListe.size(), 1u);
        const CSchorn& n = *doc->SchornListe[0];
        EXPECT_EQ(n.m_nArt, CRohr::ART_SCHACHT);
        EXPECT_EQ(n.m_cwdDhSchacht.m_dW, 0.25);  // the old chimney is the shaft
        EXPECT_EQ(n.m_cwsQForm.m_sW, 0);
        EXPECT_EQ(n.m_cwdDh.m_dW, f.erwartetD);
        // A = pi d^2 / 4, U = pi d
        EXPECT_NEAR(n.m_cwdA.m_dW, std::numbers::pi * f.erwartetD * f.erwartetD / 4.0, 1e-9);
        EXPECT_NEAR(n.m_cwdU.m_dW, std::numbers::pi * f.erwartetD, 1e-9);
        EXPECT_EQ(n.m_cwdWangendicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(n.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(n.m_cwsWandArt.m_sW, CRohr::WANDART_SCHICHTEN);
        EXPECT_EQ(n.m_cwsSchichten.m_sW, 1);
        EXPECT_EQ(n.m_cwdWdw.m_dW, 0.0);
        EXPECT_EQ(n.m_cwdSummeZeta.m_dW, 0.0);
    }
}

TEST_F(OptiE, RenovationAndHeadCladdingTakeTheirBuildUpFromTheCatalogue)
{
    brn::test::CTestKatalog katalog;
    BauartZeile edelstahl = brn::test::EdelstahlEinsatzrohr();  // wet, as the fixture's layout
    edelstahl.dRauSen = 0.0012;
    edelstahl.dRSchacht = 0.005;
    edelstahl.bHatRSchacht = true;
    katalog.bauart = {edelstahl};
    katalog.material = {{40, "Luft", true}, {36, "Mineralwolle", false}};
    katalog.Installieren();
    brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl");

    CWaerme& w = *doc->WaermeListe[0];
    w.Dhw.m_dW = 0.13;
    CSchorn& s = *doc->SchornListe[0];
    s.m_cwsQForm.m_sW = 0;
    s.m_cwdDh.m_dW = 0.25;
    s.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.05;  // the old chimney's wall
    s.m_nStatus = CISCBase::STATUS_GUELTIG;

    COpti_E o;
    o.PruefeMassnahmen(*doc);
    o.Flag(COpti_E::SANA_DRUCK) = COpti::kGewaehlt;
    o.Flag(COpti_E::KALTFREI_) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();

    const CSchorn& n = *doc->SchornListe[0];
    EXPECT_EQ(n.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Edelstahl");
    EXPECT_EQ(n.m_cwdWandInnenrohr.m_dW, 0.0006);
    EXPECT_EQ(n.m_cwdDaemmDicke.m_dW, 0.0);
    EXPECT_EQ(n.m_cwdWandSchacht.m_dW, 0.05);
    EXPECT_EQ(n.m_cwdRauhigkeit.m_dW, 0.001);
    EXPECT_EQ(n.m_cwdRauhigkeitAussen.m_dW, 0.0012);
    EXPECT_EQ(n.m_cwdRauhigkeitSchacht.m_dW, 0.005);
    // The gap on one side: (0.25 - 0.13 - 2 * 0.0006) / 2 = 0.0594 m, all of it air.
    EXPECT_EQ(n.m_Wdw.m_aSchicht[3].m_cwstrName.m_cs, "Luft");
    EXPECT_NEAR(n.m_Wdw.m_aSchicht[3].m_cwdDicke.m_dW, 0.0594, 1e-12);

    const SCHICHT& kopf = doc->SKopf.wdw.m_aSchicht[0];
    EXPECT_EQ(kopf.m_cwstrName.m_cs, "Mineralwolle");
    EXPECT_EQ(kopf.m_cwdDicke.m_dW, 0.03);
}

TEST_F(OptiE, TemperatureMeasuresChangeTheDocument)
{
    struct Fall {
        int nFlag;
        std::function<void(const CBrantelDoc&)> pruefe;
    };
    const Fall faelle[] = {
        {COpti_E::SCHORNFUA_, [](const CBrantelDoc& d) { EXPECT_EQ(d.Aufbau.Feucht.m_sW, 1); }},
        {COpti_E::KOND_, [](const CBrantelDoc& d) { EXPECT_EQ(d.Kondensation, 1); }},
        {COpti_E::NEBVOR_,
         [](const CBrantelDoc& d) {
             EXPECT_EQ(d.Aufbau.Nebenluft.m_sW, 1);
             EXPECT_EQ(d.Aufbau.NebenluftOrt.m_sW, 4);
             EXPECT_EQ(d.NebenLuft.m_nStatus, CISCBase::STATUS_GUELTIG);
         }},
        {COpti_E::KALTFREI_,
         [](const CBrantelDoc& d) {
             EXPECT_EQ(d.SKopf.cwsDaemmArt.m_sW, CSKopf::DAEMM_FREI_KALT);
             EXPECT_EQ(d.SKopf.bWdwSchichten, 1);
             EXPECT_EQ(d.SKopf.m_nStatus, CISCBase::STATUS_GUELTIG);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nFlag);
        Neu();
        doc->Aufbau.Feucht.m_sW = 0;
        doc->Kondensation = 0;
        COpti_E o;
        o.PruefeMassnahmen(*doc);
        o.Flag(f.nFlag) = COpti::kGewaehlt;
        o.FuehreMassnahmenAus();
        f.pruefe(*doc);
    }
}

TEST_F(OptiE, CopyTakesFlagsAndDocumentComparisonTheFlags)
{
    COpti_E a;
    a.PruefeMassnahmen(*doc);
    a.Flag(COpti_E::KOND_) = COpti::kAngeboten;
    COpti_E b;
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.GetDokument(), doc.get());
    b.Zuruecksetzen();
    EXPECT_EQ(b, COpti_E());
    EXPECT_EQ(b.GetDokument(), doc.get());  // comparison ignores the document
}

TEST_F(OptiE, ResultTextRenewsTheEngineOfTheOccupancyKind)
{
    Ergebnis(BF_VOLLLAST, false, true);
    doc->Aufbau.Zuluft.m_sW = 0;
    doc->GetErgebnisInfo([](int) { return std::string(); });
    ASSERT_TRUE(doc->OptiE);
    EXPECT_EQ(doc->OptiE->GetDokument(), doc.get());
    EXPECT_EQ(doc->OptiE->Flag(COpti_E::ZULUFT_), 0);
    EXPECT_FALSE(doc->OptiM);
}

}  // namespace

TEST_F(OptiE, CatalogueChoiceChangesTheDocumentAndStartsTheCalculation)
{
    struct Fall {
        const char* name;
        std::vector<int> gewaehlt;
        std::vector<int> befehle;
        short nFeucht;
        int nKondensation;  // the document's condensation heat afterwards
    };
    const Fall faelle[] = {
        {"unchanged", {}, {}, 0, 0},
        {"optimisation alone", {COpti_E::OPTIM_}, {40014}, 0, 0},
        {"optimisation with a measure", {COpti_E::OPTIM_, COpti_E::SCHORNFUA_}, {40014}, 1, 0},
        {"a measure", {COpti_E::SCHORNFUA_}, {40005}, 1, 0},
        {"condensation heat", {COpti_E::KOND_}, {40005}, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        brn::AppIni().WriteInt("Kondensation", "Kondensat", 0);
        Neu();
        doc->Aufbau.Feucht.m_sW = 0;
        doc->Kondensation = 0;
        doc->ErgebnisGueltig = 1;
        Ergebnis(BF_VOLLLAST, false, false);
        doc->OptiE = std::make_unique<COpti_E>();
        doc->OptiE->PruefeMassnahmen(*doc);
        COpti_E kopie = *doc->OptiE;
        for (int n : f.gewaehlt) kopie.Flag(n) = COpti::kGewaehlt;

        const auto folge = doc->UebernehmeMassnahmen(kopie);
        EXPECT_EQ(folge.befehle, f.befehle);
        EXPECT_EQ(doc->Aufbau.Feucht.m_sW, f.nFeucht);
        EXPECT_EQ(doc->ErgebnisGueltig, f.befehle.empty() ? 1 : 0);
        EXPECT_EQ(*doc->OptiE, kopie);
        EXPECT_EQ(doc->Kondensation, f.nKondensation);
        // The choice is the project's: the settings file is not written.
        EXPECT_EQ(brn::AppIni().GetString("Kondensation", "Kondensat", "-"), "0");
    }
    // Without a measures object there is nothing to take over.
    doc->OptiE.reset();
    COpti_E kopie;
    kopie.Flag(COpti_E::SCHORNFUA_) = COpti::kGewaehlt;
    EXPECT_TRUE(doc->UebernehmeMassnahmen(kopie).befehle.empty());
    EXPECT_EQ(doc->Aufbau.Feucht.m_sW, 0);
}
