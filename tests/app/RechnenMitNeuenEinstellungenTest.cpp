// The calculation command of the program's window after the settings changed between two runs: the
// crash copy holds the input the run started from, and a run of input nobody changed adds no undo
// step, however the new settings make the run end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The input image of the crash copy this program wrote last.
std::string KopieAbbild()
{
    brn::CHeadlessView ohneAnsicht;
    CBrantelDoc kopie;
    kopie.SetView(&ohneAnsicht);
    EXPECT_TRUE(kopie.LoadTempCalc());
    return kopie.EingabeAbbild();
}

// The room-sealed sample with its ring gap switched off (INI "Global"/"RingSpalt" 1), calculated
// until its input is settled; then the ring gap's own check is switched on in the settings
// ("RingSpalt" 0), which the check and the run of its concentric sections follow. Two more runs of
// the unchanged input: each crash copy is the input the run started from, and the undo stack stays
// as it was.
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
        const std::string vorher = doc.EingabeAbbild();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        EXPECT_TRUE(doc.ErgebnisGueltig);
        EXPECT_TRUE(KopieAbbild() == vorher) << "the crash copy is not the input the run started from";
        EXPECT_EQ(doc.UndoRedo.UndoStack.size(), nUndo) << "an undo step for input nobody changed";
    }
    // The setting did change what the run leaves: else this case would prove nothing.
    ASSERT_FALSE(doc.SKopf.aErgebnisse.empty());
    EXPECT_GT(doc.SKopf.aErgebnisse[0]->PzeZuluft, 0.0) << "the ring gap's supply air";
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "message: " << e.text;
}

}  // namespace
