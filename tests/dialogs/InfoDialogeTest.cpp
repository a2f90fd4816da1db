// The two notices, opened as the program opens them (exec, or the calculation's LAS hook): the
// outlet notice writes its box at once, the insulation-shell notice only on OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "dialogs/calculation/RechenDialoge.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

class InfoDialoge : public ::testing::Test {
protected:
    void SetUp() override { brn::AppIni().SetPath(m_ordner.Path() / "BRANTEL5_6.INI"); }
    // Opens the dialog modally as the program does; the user's part runs while it is shown.
    template <class D>
    static void Oeffne(D& dlg, std::function<void(D&)> benutzer)
    {
        auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
            ASSERT_EQ(modal, &dlg);
            benutzer(dlg);
        });
        dlg.exec();
        EXPECT_TRUE(*beantwortet);
    }
    brn::test::TempFolder m_ordner;
};

TEST_F(InfoDialoge, MuendungSchreibtDenHakenSofort)
{
    DlgInfoMuendung dlg;
    Oeffne<DlgInfoMuendung>(dlg, [](DlgInfoMuendung& d) {
        EXPECT_FALSE(d.Box()->isChecked());
        d.Box()->click();
        EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", -1), 1);
        d.Box()->click();
        EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", -1), 0);
        d.Box()->click();
        d.reject();  // closed another way: the choice holds
    });
    DlgInfoMuendung wieder;
    bool bGesetzt = false;
    Oeffne<DlgInfoMuendung>(wieder, [&](DlgInfoMuendung& d) {
        bGesetzt = d.Box()->isChecked();
        d.accept();
    });
    EXPECT_TRUE(bGesetzt);
}

// The calculation's LAS notice is the same dialog with a key, title and text of its own.
TEST_F(InfoDialoge, LasHinweisHatEigenenZustand)
{
    QWidget ansicht;
    CBrantelDoc doc;
    brn::rechnen::SetzeRechenDialoge(doc, &ansicht);
    ASSERT_TRUE(doc.LasHinweisDialog);
    std::string titel, text;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* las = qobject_cast<DlgInfoMuendung*>(modal);
        ASSERT_NE(las, nullptr);
        EXPECT_EQ(las->parentWidget(), &ansicht);
        titel = las->windowTitle().toStdString();
        text = las->TextFeld()->text().toStdString();
        EXPECT_FALSE(las->Box()->isChecked());
        las->Box()->click();
        las->accept();
    });
    doc.LasHinweisDialog("LAS - Berechnung", "Hinweis");
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(titel, "LAS - Berechnung");
    EXPECT_EQ(text, "Hinweis");
    EXPECT_EQ(brn::AppIni().GetInt("GLOBAL", "LASInfo", -1), 1);
    EXPECT_EQ(brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", 0), 0);
    DlgInfoMuendung muendung;
    bool bGesetzt = true;
    Oeffne<DlgInfoMuendung>(muendung, [&](DlgInfoMuendung& d) {
        bGesetzt = d.Box()->isChecked();
        d.accept();
    });
    EXPECT_FALSE(bGesetzt);
}

TEST_F(InfoDialoge, DaemmschalenSchreibtNurMitOk)
{
    CDlgInfoDSchalen dlg;
    dlg.m_strSection = "SCHORN";
    Oeffne<CDlgInfoDSchalen>(dlg, [](CDlgInfoDSchalen& d) {
        d.Box()->click();
        EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), -1);
        d.reject();
    });
    EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), -1);
    CDlgInfoDSchalen ok;
    ok.m_strSection = "SCHORN";
    Oeffne<CDlgInfoDSchalen>(ok, [](CDlgInfoDSchalen& d) {
        d.Box()->click();
        d.accept();
    });
    EXPECT_EQ(brn::AppIni().GetInt("SCHORN", "DaemmInfo", -1), 1);
    EXPECT_EQ(brn::AppIni().GetInt("VERB", "DaemmInfo", 0), 0);
    // Opened again, the box shows what OK stored.
    CDlgInfoDSchalen wieder;
    wieder.m_strSection = "SCHORN";
    bool bGesetzt = false;
    Oeffne<CDlgInfoDSchalen>(wieder, [&](CDlgInfoDSchalen& d) {
        bGesetzt = d.Box()->isChecked();
        d.reject();
    });
    EXPECT_TRUE(bGesetzt);
}

}  // namespace
