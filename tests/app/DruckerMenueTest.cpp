// The menu's "D&rucker definieren..." with the program's own view factories: the dialog gets the
// active document, so a multiple-occupancy system puts the printer into its own form.
#include <gtest/gtest.h>

#include <filesystem>

#include <QtGui/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

#include "app/AnsichtFabriken.h"
#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CMainFrame.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "reports/CDlgDruckerDEF.h"
#include "reports/FormularPfad.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"

namespace fs = std::filesystem;
using brn::reports::CDlgDruckerDEF;

namespace {

class DruckerMenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        CBrantelView::Fabriken() = {};
        SetzeAnsichtFabriken();
        m_alteWahl = CDlgDruckerDEF::Wahl();
        CDlgDruckerDEF::Wahl() = [](QWidget*, std::string& name, brn::reports::LlDruckerEinstellung&) {
            name = "Laser";
            return true;
        };
    }
    void TearDown() override
    {
        CDlgDruckerDEF::Wahl() = m_alteWahl;
        CBrantelView::Fabriken() = {};
        brn::test::RaeumeAppAuf(m_app);
    }

    brn::test::TempFolder m_tmp;
    std::unique_ptr<CBrantelApp> m_app;
    CDlgDruckerDEF::DruckerWahl m_alteWahl;
};

TEST_F(DruckerMenue, AMultipleOccupancySystemDefinesThePrinterOfItsOwnForm)
{
    const fs::path projekt = m_tmp.Path() / "Mehrfach-2-Geschosse.bn3";
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Mehrfach-2-Geschosse.bn3", projekt);
    m_app = std::make_unique<CBrantelApp>(CStartModus{});
    m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(m_app->OpenDocumentFile(projekt));

    bool bDokument = false;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        auto* dlg = dynamic_cast<CDlgDruckerDEF*>(w);
        if (dlg) {
            bDokument = dlg->m_pDoc && dlg->m_pDoc->Mehrfachbelegung != 0;
            dlg->OnDefinieren1();
        }
        static_cast<QDialog*>(w)->accept();
    });
    QMenu* menu = m_app->Rahmen().Menu("&Voreinstellung");
    ASSERT_TRUE(menu);
    m_app->Rahmen().AktualisiereMenu(menu);
    QAction* befehl = brn::ui::Befehl(brn::ID_DRUCKER_DEFINIEREN);
    ASSERT_TRUE(befehl && befehl->isEnabled());
    befehl->trigger();
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(bDokument);
    // The printer went into the multiple-occupancy form's configuration, not the other one's.
    std::string name;
    brn::reports::LlDruckerEinstellung e;
    EXPECT_TRUE(brn::reports::LeseDruckerDatei(brn::reports::FormDruckerDatei(brn::reports::ProjektFormularPfad(true)),
                                               name, e));
    EXPECT_EQ(name, "Laser");
    EXPECT_FALSE(fs::exists(brn::reports::FormDruckerDatei(brn::reports::ProjektFormularPfad(false))));
    EXPECT_EQ(brn::AppIni().GetString("LuL", "Drucker1", ""), "Laser");
}

}  // namespace
