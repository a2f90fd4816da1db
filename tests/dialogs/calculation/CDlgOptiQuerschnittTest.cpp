// The start cross-section dialog: where its entries come from, which one it recommends, and what
// OK, Cancel and a double click hand back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "dialogs/calculation/CDlgOptiQuerschnitt.h"
#include "database/CDatenbank.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// No catalogue is open, so the entries come from the table file; the program folder is a
// temporary one.
class StartQuerschnitt : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        ResetDatenbank();
        brn::ProgramState().m_ini.SetPath(m_ordner.Path() / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_ordner.Path();
        brn::ProgramState().m_installFolder = m_ordner.Path();
        Schreibe(m_ordner.Path() / "INNENTAB.INI", "[INNENTAB]\nR1=0.15\nR2=0.18\nR3=0.20\nO1=0.2x0.3\n");
    }
    void TearDown() override { brn::ResetProgramState(); }

    static void Schreibe(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    static std::vector<std::string> Eintraege(CDlgOptiQuerschnitt& dlg)
    {
        std::vector<std::string> e;
        auto* liste = brn::test::Control<QListWidget>(&dlg, CDlgOptiQuerschnitt::IDC_LISTE);
        for (int i = 0; i < liste->count(); ++i) e.push_back(liste->item(i)->text().toStdString());
        return e;
    }
    static QListWidget* Liste(CDlgOptiQuerschnitt& dlg)
    {
        return brn::test::Control<QListWidget>(&dlg, CDlgOptiQuerschnitt::IDC_LISTE);
    }

    brn::test::TempFolder m_ordner;
};

// The default "DatName" reads "INNENTAB.INI" in the program folder; any other value is the path
// of the table file itself. Pairs show "x" between two tabs.
TEST_F(StartQuerschnitt, EntriesComeFromTheTableFileOfTheIni)
{
    {
        CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.0);
        EXPECT_EQ(Eintraege(dlg), (std::vector<std::string>{"0.15", "0.18", "0.20"}));
    }
    {
        CDlgOptiQuerschnitt dlg(nullptr, 2, -1, 0.0);
        EXPECT_EQ(Eintraege(dlg), (std::vector<std::string>{"0.2\tx\t0.3"}));
    }
    const fs::path andere = m_ordner.Path() / "andere.ini";
    Schreibe(andere, "[INNENTAB]\nR1=0.11\nR2=0.13\n");
    brn::AppIni().WriteString("INNENTAB", "DatName", andere.string());
    CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.0);
    EXPECT_EQ(Eintraege(dlg), (std::vector<std::string>{"0.11", "0.13"}));
}

// The smallest entry whose area reaches the proposal is selected; OK hands it back with its
// dimensions. Proposal 0.02 m²: 0.15 m gives π 0.15² / 4 = 0.01767 m², too small; 0.18 m gives
// 0.02545 m².
TEST_F(StartQuerschnitt, RecommendsTheFirstLargeEnoughAndOkTakesIt)
{
    CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.02);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_EQ(Liste(dlg)->currentRow(), 1);
    brn::test::Taste(Liste(dlg), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Auswahl(), 1);
    EXPECT_DOUBLE_EQ(dlg.m_dDurchmesser, 0.18);
    EXPECT_DOUBLE_EQ(dlg.m_dSeiteA, 0.18);
}

// Nothing large enough: nothing is selected, and OK without a selection cancels.
TEST_F(StartQuerschnitt, NothingLargeEnoughSelectsNothingAndOkCancels)
{
    CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 1.0);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_TRUE(Liste(dlg)->selectedItems().isEmpty());
    QTest::mouseClick(brn::test::Control<QPushButton>(&dlg, 1), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Auswahl(), -1);
    EXPECT_TRUE(dlg.isHidden());
}

// The user picks another entry by keyboard, or by a double click, and that one is taken.
TEST_F(StartQuerschnitt, AnotherEntryIsTakenByKeyOrDoubleClick)
{
    {
        CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.02);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
        brn::test::Taste(Liste(dlg), Qt::Key_Down);
        brn::test::Taste(Liste(dlg), Qt::Key_Return);
        EXPECT_EQ(dlg.Auswahl(), 2);
        EXPECT_DOUBLE_EQ(dlg.m_dDurchmesser, 0.20);
    }
    CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.02);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    QListWidget* liste = Liste(dlg);
    const QPoint p = liste->visualItemRect(liste->item(0)).center();
    // a double click as the platform delivers it: press and release, then the second press
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Auswahl(), 0);
    EXPECT_DOUBLE_EQ(dlg.m_dDurchmesser, 0.15);
}

// "Abbruch" and Esc cancel, whatever is selected.
TEST_F(StartQuerschnitt, AbbruchCancels)
{
    CDlgOptiQuerschnitt dlg(nullptr, 0, -1, 0.02);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    brn::test::Taste(Liste(dlg), Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Auswahl(), -1);
}

}  // namespace
