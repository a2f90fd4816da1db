#pragma once
// The fixture of the tests that drive the program as main() wires it: folders of its own, nothing
// asked at the start, the air-flue note and the makers' data notice answered once, the main window
// shown and active. A fixture sets what else it needs before the start in VorDemStart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CMainFrame.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"

namespace brn::test {

class ProgrammTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RichteAppOrdnerEin(m_tmp.Path());
        m_app = ProgrammWieMain(m_meldungen);
        OhneStartfragen(*m_app);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);  // the air-flue note, switched off once
        brn::AppIni().WriteInt("WRZ", "Haftung", 1);      // the makers' data notice, accepted once
        VorDemStart();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(ZeigeAktiv(Rahmen()));
    }
    void TearDown() override { RaeumeAppAuf(m_app); }
    // Settings and hooks of a fixture of its own, before the program starts.
    virtual void VorDemStart() {}

    CMainFrame& Rahmen() { return m_app->Rahmen(); }
    static void Verarbeite(int n = 20) { brn::test::Verarbeite(n); }
    // A menu command as the user chooses it.
    static void Befehl(int nId) { brn::ui::Befehl(nId)->trigger(); }
    // A copy of the sample in the test's folder, opened by the program; what the opening said is
    // cleared.
    CBrantelDoc& OeffneKopie(const std::string& name)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(KopiereBeispiel(m_tmp.Path(), name));
        Verarbeite();
        EXPECT_NE(pDoc, nullptr);
        m_meldungen.m_entries.clear();
        return *pDoc;
    }

    TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
};

}  // namespace brn::test
