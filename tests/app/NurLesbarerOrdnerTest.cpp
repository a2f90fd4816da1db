// A packaged install whose program folder cannot be written, started twice as main() wires it:
// neither start shows a message box, the first start's user dialog stores the user data, and an
// address stored from the project page is found again at the second start beside the address the
// install shipped ("Musterkunde GmbH"). The folder is named by BRN_TEST_NUR_LESBAR;
// NurLesbarerProgrammOrdner.sh ships the address, mounts the folder read-only and runs this test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/AppOrdner.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "database/AnwenderDaten.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/masterdata/CDlgAnwender.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brn::test::Control;

class NurLesbarerProgrammOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* ordner = std::getenv("BRN_TEST_NUR_LESBAR");
        if (!ordner || !*ordner) GTEST_SKIP() << "runs from NurLesbarerProgrammOrdner.sh on a read-only folder";
        m_prg = ordner;
        ASSERT_FALSE(brn::OrdnerBeschreibbar(m_prg)) << m_prg << " can be written";
    }
    void TearDown() override
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
    }

    // One start of the program on the read-only folder, with fresh message records.
    void Starte()
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
        brn::ResetProgramState();
        brn::CProgramState& ps = brn::ProgramState();
        ps.m_installFolder = m_prg;
        ps.m_userFolder = m_tmp.Path() / "user";
        Anwender() = {};
        m_meldungen = std::make_unique<brn::CHeadlessMessages>();
        m_app = brn::test::ProgrammWieMain(*m_meldungen);
        brn::test::OhneStartfragen(*m_app);
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(brn::test::ZeigeAktiv(m_app->Rahmen()));
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> t;
        for (const auto& e : m_meldungen->m_entries) t.push_back(e.text);
        return t;
    }

    fs::path m_prg;
    brn::test::TempFolder m_tmp;
    std::unique_ptr<brn::CHeadlessMessages> m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
};

TEST_F(NurLesbarerProgrammOrdner, ZweiStartsBehaltenAdresseUndAnwenderdaten)
{
    // First start: the user dialog opens by itself; the user's name is added to the stored users
    // and kept with "&Weiter".
    std::vector<std::string> vorDemDialog;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgAnwender*>(modal);
        ASSERT_NE(dlg, nullptr) << "the first start opens the user dialog";
        vorDemDialog = Meldungen();
        auto* name = Control<QLineEdit>(dlg, CDlgAnwender::IDC_NAME1);
        name->setFocus();
        QTest::keyClicks(name, "Ofenbau Kessler");
        Control<QPushButton>(dlg, CDlgAnwender::IDC_HINZUFUEGEN)->click();
        Control<QPushButton>(dlg, 1)->click();
    });
    Starte();
    ASSERT_TRUE(*beantwortet);
    EXPECT_EQ(vorDemDialog, std::vector<std::string>{}) << "the start shows no message box";
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Anwenderdaten erfolgreich gespeichert."});
    EXPECT_EQ(Anwender().strName1, "Ofenbau Kessler");

    // The tables the user fills are in the user's folder, none beside the program.
    const fs::path eigener = brn::WritableProgramFolder();
    EXPECT_NE(eigener, m_prg);
    for (const char* name : {"ADRESSE", "BEMERKUN", "VARIANTE", "BRNANWENDER"}) {
        EXPECT_EQ(CDatenbank::TabellenDatei(name), eigener / name);
        EXPECT_TRUE(brn::FindFileNoCase(eigener, std::string(name) + ".DBF")) << name;
    }

    // The user's address table started as a copy of the shipped one.
    CAdresseTab* adressen = Datenbank().m_pADRESSE.get();
    ASSERT_TRUE(adressen && adressen->IsOpen());
    ASSERT_EQ(adressen->GetData()->RecCount(), 1);
    adressen->GetData()->Go(1);
    EXPECT_EQ(adressen->m_NAME1.GetStr(), "Musterkunde GmbH");

    // A new project: its recipient goes into the address table from the project page.
    QTest::keyClick(&m_app->Rahmen(), Qt::Key_N, Qt::ControlModifier);
    brn::test::Verarbeite();
    CDokumentFenster* f = m_app->Rahmen().AktivesFenster();
    ASSERT_NE(f, nullptr);
    CBrnMasterDLG* master = f->View()->m_pMaster;
    ASSERT_NE(master, nullptr);
    CDlgProjektV2* projekt = nullptr;
    for (CBrnDialog* s : master->Seiten())
        if (!projekt) projekt = dynamic_cast<CDlgProjektV2*>(s);
    ASSERT_NE(projekt, nullptr);
    auto* empfaenger = Control<QLineEdit>(projekt, CDlgProjekt::IDC_ENAME1);
    empfaenger->setFocus();
    QTest::keyClicks(empfaenger, "Familie Brandt");
    const std::size_t vorher = m_meldungen->m_entries.size();
    Control<QPushButton>(projekt, CDlgProjektV2::IDC_EMPFAENGER_IN_DB)->click();
    brn::test::Verarbeite();
    EXPECT_EQ(m_meldungen->m_entries.size(), vorher) << Meldungen().back();

    // Second start: nothing asked, the user data and both tables' records are there.
    Starte();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    EXPECT_EQ(Anwender().strName1, "Ofenbau Kessler");
    CAnwenderTab* anwender = Datenbank().m_pBRNANWENDER.get();
    ASSERT_TRUE(anwender && anwender->IsOpen());
    ASSERT_EQ(anwender->GetData()->RecCount(), 1);
    anwender->GetData()->Go(1);
    EXPECT_EQ(anwender->m_NAME1.GetStr(), "Ofenbau Kessler");
    adressen = Datenbank().m_pADRESSE.get();
    ASSERT_TRUE(adressen && adressen->IsOpen());
    ASSERT_EQ(adressen->GetData()->RecCount(), 2);
    adressen->GetData()->Go(2);
    EXPECT_EQ(adressen->m_NAME1.GetStr(), "Familie Brandt");
}

}  // namespace
