// The two notices: the outlet notice writes its box at once, the insulation-shell notice only on OK.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include "dialogs/elements/DlgInfoMuendung.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

class InfoDialoge : public ::testing::Test {
protected:
    void SetUp() override { brn::AppIni().SetPath(m_ordner.Path() / "BRANTEL5_6.INI"); }
    brn::test::TempFolder m_ordner;
};

TEST_F(InfoDialoge, MuendungSchreibtDenHakenSofort)
{
    DlgInfoMuendung dlg;
    dlg.Initialisiere();
    EXPECT_FALSE(dlg.Box()->isChecked());
    dlg.Box()->click();
    EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", -1), 1);
    dlg.Box()->click();
    EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", -1), 0);
    dlg.Box()->click();
    dlg.reject();  // closed another way: the choice holds
    DlgInfoMuendung wieder;
    wieder.Initialisiere();
    EXPECT_TRUE(wieder.Box()->isChecked());
}

TEST_F(InfoDialoge, LasHinweisHatEigenenZustand)
{
    DlgInfoMuendung las;
    las.m_strSection = "GLOBAL";
    las.m_strKey = "LASInfo";
    las.m_strTitel = "LAS - Berechnung";
    las.m_strText = "Hinweis";
    las.Initialisiere();
    EXPECT_EQ(las.windowTitle(), "LAS - Berechnung");
    EXPECT_EQ(las.TextFeld()->text(), "Hinweis");
    las.Box()->click();
    EXPECT_EQ(brn::AppIni().GetInt("GLOBAL", "LASInfo", -1), 1);
    EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", 0), 0);
    DlgInfoMuendung muendung;
    muendung.Initialisiere();
    EXPECT_FALSE(muendung.Box()->isChecked());
}

TEST_F(InfoDialoge, DaemmschalenSchreibtNurMitOk)
{
    CDlgInfoDSchalen dlg;
    dlg.m_strSection = "SCHORN";
    dlg.Initialisiere();
    dlg.Box()->click();
    EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), -1);
    dlg.reject();
    EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), -1);
    CDlgInfoDSchalen ok;
    ok.m_strSection = "SCHORN";
    ok.Initialisiere();
    ok.Box()->click();
    ok.accept();
    EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), 1);
    EXPECT_EQ(brn::AppIni().GetInt("VERB", "DaemmInfo", 0), 0);
}

}  // namespace
