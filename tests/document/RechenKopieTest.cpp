// The crash copy of a calculation holds the system's input and the result of the run, never the
// results a run replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "platform/Folders.h"
#include "support/BeispielUmgebung.h"

namespace {

namespace fs = std::filesystem;

class RechenKopie : public DocumentTest {};

// After a run that found a result the copy is the project as that run left it, its result
// included, so that a restored copy is the planner's work as it was. A run the input check stops
// leaves the copy written before it: the input, without the earlier run's records and results,
// which no longer belong to it.
TEST_F(RechenKopie, HoldsTheRunsResultButNotTheResultsARunReplaces)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    brn::test::CBeispielUmgebung umgebung;
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(name);
        auto doc = umgebung.Oeffne(name);
        doc->OnBerechnung();
        doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        {
            CBrantelDoc kopie;
            ASSERT_TRUE(kopie.LoadTempCalc());
            EXPECT_EQ(kopie.ErgebnisGueltig, 1);
            EXPECT_TRUE(CBrantelDoc::KennwerteGleich(kopie.ErgebnisKennwerte(), doc->ErgebnisKennwerte()))
                << kopie.ErgebnisKennwerte();
        }

        // The run itself kept its records and results.
        ASSERT_FALSE(doc->SchornListe.empty());
        EXPECT_GE(doc->SchornListe.front()->m_nFall, 0);
        EXPECT_EQ(doc->SKopf.pErgebnisMF != nullptr, doc->Mehrfachbelegung != 0);

        // An input the check refuses: a page left the heat generator faulty.
        ASSERT_FALSE(doc->WaermeListe.empty());
        doc->WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        doc->OnBerechnung();
        CBrantelDoc kopie;
        ASSERT_TRUE(kopie.LoadTempCalc());
        ASSERT_EQ(kopie.SchornListe.size(), doc->SchornListe.size());
        for (const auto& s : kopie.SchornListe) EXPECT_EQ(s->m_nFall, -1);
        for (const auto& v : kopie.VerbListe) EXPECT_EQ(v->m_nFall, -1);
        EXPECT_TRUE(kopie.SKopf.aErgebnisse.empty());
        EXPECT_EQ(kopie.SKopf.pErgebnisMF, nullptr);
    }
}

// A run of the same input finds its crash copy as it wrote it and leaves it; a copy someone removed
// or changed in between is written again, whole.
TEST_F(RechenKopie, IsWrittenAgainWhenTheFileNoLongerHoldsIt)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    brn::test::CBeispielUmgebung umgebung;
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    auto doc = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    // The first run may complete derived input (values the handlers keep in step): its copy is older.
    doc->OnBerechnung();
    doc->OnBerechnung();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    const fs::path pfad = CBrantelDoc::TempCalcPfad();
    const std::optional<std::string> soll = brn::ReadWholeFile(pfad);
    ASSERT_TRUE(soll.has_value());

    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    fs::remove(pfad);
    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    // Another writer's file of the same size in its place.
    ASSERT_TRUE(brn::WriteFileReplace(pfad, std::string(soll->size(), 'x')));
    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    // The project's data lie outside the input the run compares: a change of them alone is written.
    doc->Projekt.Bearbeiter.m_cs = "Albers";
    doc->OnBerechnung();
    const std::optional<std::string> mitBearbeiter = brn::ReadWholeFile(pfad);
    ASSERT_TRUE(mitBearbeiter.has_value());
    EXPECT_NE(mitBearbeiter->find("Albers"), std::string::npos);
}

// A run of the input the copy already holds, ending with the same result, writes no file: the copy
// and its record are still the very files the run before wrote (a write renames a new file over
// each). The copy that stands while such a run works is that input with its result.
TEST_F(RechenKopie, ARunOfTheInputItHoldsWritesNoFile)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    brn::test::CBeispielUmgebung umgebung;
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(name);
        auto doc = umgebung.Oeffne(name);
        // The first run may complete derived input: the second starts from what the runs keep.
        doc->OnBerechnung();
        doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        const fs::path kopie = CBrantelDoc::TempCalcPfad();
        const fs::path satz = kopie.parent_path() / "BrnTempCalc.datei";
        const fs::path kopieVorher = m_ordner / "kopie.vorher", satzVorher = m_ordner / "satz.vorher";
        fs::create_hard_link(kopie, kopieVorher);
        fs::create_hard_link(satz, satzVorher);
        const std::string kennwerte = doc->ErgebnisKennwerte();

        for (int i = 0; i < 3; ++i) doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        EXPECT_TRUE(fs::equivalent(kopie, kopieVorher));
        EXPECT_TRUE(fs::equivalent(satz, satzVorher));
        CBrantelDoc wieder;
        ASSERT_TRUE(wieder.LoadTempCalc());
        EXPECT_EQ(wieder.ErgebnisGueltig, 1);
        EXPECT_TRUE(CBrantelDoc::KennwerteGleich(wieder.ErgebnisKennwerte(), kennwerte)) << wieder.ErgebnisKennwerte();
        EXPECT_EQ(fs::path(wieder.GetPathName()).filename(), name);  // the project it was
        fs::remove(kopieVorher);
        fs::remove(satzVorher);
    }
}

// The copy names the project's file of the document whose run wrote it last: a new project's none,
// a file saved under another name since (the run of the same input writes no new copy), and not a
// file at all when what stands beside the copy belongs to another copy (a run that ended between
// the two writes). Loaded, the copy is that project again.
TEST_F(RechenKopie, NamesTheFileOfTheProjectWhoseRunWroteIt)
{
    using Datei = std::optional<fs::path>;
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    brn::test::CBeispielUmgebung umgebung;
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    const fs::path erste = m_ordner / "Holzofen.bn1";
    const fs::path zweite = m_ordner / "Holzofen 2.bn1";
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", erste);
    CBrantelDoc holzofen;
    ASSERT_TRUE(holzofen.OnOpenDocument(erste));
    holzofen.SetPathName(erste.string());
    CBrantelDoc neu;
    ASSERT_TRUE(neu.OnNewDocument());

    holzofen.OnBerechnung();
    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(erste));
    neu.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(fs::path()));
    holzofen.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(erste));
    ASSERT_TRUE(holzofen.OnSaveDocument(zweite));
    holzofen.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(zweite));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.LoadTempCalc());
    EXPECT_EQ(wieder.GetPathName(), zweite.string());
    EXPECT_FALSE(wieder.IsPfadVorschlag());

    const fs::path satz = kopie.parent_path() / "BrnTempCalc.datei";
    const std::optional<std::string> holzofenSatz = brn::ReadWholeFile(satz);
    ASSERT_TRUE(holzofenSatz.has_value());
    neu.OnBerechnung();
    ASSERT_TRUE(brn::WriteFileReplace(satz, *holzofenSatz));
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), std::nullopt);
    CBrantelDoc ohneDatei;
    ASSERT_TRUE(ohneDatei.LoadTempCalc());
    EXPECT_TRUE(ohneDatei.GetPathName().empty());
}

}  // namespace
