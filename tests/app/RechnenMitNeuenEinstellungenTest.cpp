// The calculation command of the program's window after the settings changed between two runs: the
// crash copy holds the project as the run left it, and a run of input nobody changed adds no undo
// step, however the new settings make the run end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/AppOrdner.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

using RechnenMitNeuenEinstellungen = brn::test::ProgrammTest;

// The input image of the crash copy this program wrote last, and whether it holds a valid result.
std::pair<std::string, int> KopieAbbild()
{
    brn::CHeadlessView ohneAnsicht;
    CBrantelDoc kopie;
    kopie.SetView(&ohneAnsicht);
    EXPECT_TRUE(kopie.LoadTempCalc());
    return {kopie.EingabeAbbild(), kopie.ErgebnisGueltig};
}

// The room-sealed sample with its ring gap switched off (INI "Global"/"RingSpalt" 1), calculated
// until its input is settled; then the ring gap's own check is switched on in the settings
// ("RingSpalt" 0), which the check and the run of its concentric sections follow. Two more runs of
// the unchanged input: each crash copy is the project as the run left it, its result included, and
// the undo stack stays as it was.
TEST_F(RechnenMitNeuenEinstellungen, TheCrashCopyAndTheUndoStackFollowTheInputTheRunUsed)
{
    brn::AppIni().WriteInt("Global", "RingSpalt", 1);
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), "Luft-Abgas-konzentrisch.bn1"));
    ASSERT_NE(pDoc, nullptr);
    Verarbeite();
    CBrantelDoc& doc = *pDoc;
    // The sample's stored result is one of the ring gap: not current without it, as opening says.
    EXPECT_FALSE(doc.ErgebnisGueltig);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    m_meldungen.m_entries.clear();
    for (int i = 0; i < 2; ++i) {
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }
    ASSERT_TRUE(doc.ErgebnisGueltig);
    const std::size_t nUndo = doc.UndoRedo.UndoStack.size();
    ASSERT_FALSE(doc.SKopf.aErgebnisse.empty());
    EXPECT_EQ(doc.SKopf.aErgebnisse[0]->PzeZuluft, 0.0) << "without the ring gap no supply air";

    brn::AppIni().WriteInt("Global", "RingSpalt", 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1) + " with the new setting");
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        EXPECT_TRUE(doc.ErgebnisGueltig);
        const auto [kopie, nGueltig] = KopieAbbild();
        EXPECT_TRUE(kopie == doc.EingabeAbbild()) << "the crash copy is not the project the run left";
        EXPECT_EQ(nGueltig, 1) << "the crash copy lacks the run's result";
        EXPECT_EQ(doc.UndoRedo.UndoStack.size(), nUndo) << "an undo step for input nobody changed";
    }
    // The setting did change what the run leaves: else this case would prove nothing.
    ASSERT_FALSE(doc.SKopf.aErgebnisse.empty());
    EXPECT_GT(doc.SKopf.aErgebnisse[0]->PzeZuluft, 0.0) << "the ring gap's supply air";
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "message: " << e.text;
}

}  // namespace
