// The heat-generator page of a sample with the database dialogs the desktop installs: the search
// behind button 1239 takes a record over into the page, and a refused notice closes the table.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "WrzTestDaten.h"
#include "database/WaermeDBSperre.h"
#include "dialogs/MasterHarness.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/masterdata/CdlgWrzSuche.h"
#include "dialogs/masterdata/WrzDialoge.h"
#include "elements/heatgen/CWaerme.h"
#include "support/QtTestHilfen.h"
#include "ui/CBitmapButton.h"
#include "ui/CParsedEdit.h"

namespace {

// Opens the heat-generator page of a sample project with the database dialogs connected through
// three static hooks of CDlgWaerme. The fixture swaps the hooks, loads the sample and fills the
// heat-generator table; Seite then shows the page. Opening the page can itself bring up the
// notice, depending on the INI entry "Haftung", so each test writes that entry before it calls
// Seite. Modal dialogs are answered by a function registered before the step that opens them.
class WrzSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hooks are static and outlive the test, so they are saved before the next line
        // replaces them.
        m_vorher = {CDlgWaerme::s_fnWrzSuche, CDlgWaerme::s_fnHaftung, CDlgWaerme::s_fnHrstInfo};
        brn::wdb::SetzeWrzDialoge();
        m_lauf = std::make_unique<brn::test::CMasterLauf>("Gas-Brennwert-Ueberdruck.bn1");
        brn::test::CWrzTestDaten::FuelleWaermeDB(*Datenbank().m_pWAERMEDB, brn::test::WrzSaetze());
    }
    void TearDown() override
    {
        // The run ends before the hooks are put back, so its page never sees them change.
        m_lauf.reset();
        HebeWaermeDBSperreAuf();
        CDlgWaerme::s_fnWrzSuche = std::get<0>(m_vorher);
        CDlgWaerme::s_fnHaftung = std::get<1>(m_vorher);
        CDlgWaerme::s_fnHrstInfo = std::get<2>(m_vorher);
    }
    CDlgWaerme* Seite()
    {
        CWaerme& w = *m_lauf->m_doc->WaermeListe.at(0);
        m_lauf->m_master->show();
        m_lauf->m_master->ShowElement(&w);
        brn::test::CMasterLauf::Verarbeite();
        // Null stands for two cases, no page at all or a first page of another type, so callers
        // assert the pointer before using it.
        return m_lauf->m_master->Seiten().empty() ? nullptr : dynamic_cast<CDlgWaerme*>(m_lauf->m_master->Seiten()[0]);
    }
    std::unique_ptr<brn::test::CMasterLauf> m_lauf;
    // The order of search, notice and manufacturer information must match the std::get indices in
    // TearDown.
    std::tuple<decltype(CDlgWaerme::s_fnWrzSuche), decltype(CDlgWaerme::s_fnHaftung), decltype(CDlgWaerme::s_fnHrstInfo)>
        m_vorher;
};

TEST_F(WrzSeite, SucheUebernimmtDenSatzInDieSeite)
{
    // 1 records an accepted notice, so the search is the first dialog to answer.
    brn::AppIni().WriteInt("WRZ", "Haftung", 1);
    CDlgWaerme* seite = Seite();
    ASSERT_NE(seite, nullptr);
    // A reference to the page's own element, so the checks after the search see the values taken
    // over.
    CWaerme& kopie = seite->m_Waerme;
    // The sample must differ from the record beforehand, or the equal values below would prove
    // nothing.
    ASSERT_NE(kopie.Qn.m_dW, 24.0);
    ASSERT_NE(kopie.Tw.m_dW, 70.0);
    // Registered before the click further down, because the search runs modally within that click.
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = dynamic_cast<CdlgWrzSuche*>(modal);
        ASSERT_NE(dlg, nullptr);
        auto* brst = brn::test::Control<QComboBox>(dlg, 1140);
        brst->setCurrentIndex(0);
        // Called directly, so the test does not depend on which signal of the combo box the dialog
        // listens to.
        dlg->OnSelchangeBrennstoff();
        auto* typ = brn::test::Control<CParsedEdit>(dlg, 1220);
        typ->setFocus();
        QTest::keyClicks(typ, "Deluxe 24");
        QTest::mouseClick(brn::test::Control<CBitmapButton>(dlg, 1239), Qt::LeftButton);
        // Exactly one hit, so that selecting item 0 is sure to take the intended record.
        ASSERT_EQ(dlg->Liste()->topLevelItemCount(), 1);
        dlg->Liste()->setCurrentItem(dlg->Liste()->topLevelItem(0));
        QTest::mouseClick(brn::test::Control<QPushButton>(dlg, 1), Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QAbstractButton*>(seite->GetDlgItem(1239)), Qt::LeftButton);
    ASSERT_TRUE(*fertig);
    // The record "Deluxe 24": 24 kW, 94 %, CO2 9 %, 70 °C, air connection 0.125 m, oil.
    EXPECT_EQ(kopie.Typ.m_cs, "Deluxe 24");
    EXPECT_EQ(kopie.Hersteller.m_cs, "Alpha");
    EXPECT_DOUBLE_EQ(kopie.Qn.m_dW, 24.0);
    EXPECT_DOUBLE_EQ(kopie.Eta.m_dW, 94.0);
    EXPECT_DOUBLE_EQ(kopie.CO2.m_dW, 9.0);
    EXPECT_DOUBLE_EQ(kopie.Tw.m_dW, 70.0);
    EXPECT_DOUBLE_EQ(kopie.Dha.m_dW, 0.125);
    EXPECT_EQ(kopie.GetBrennstoffZeile().BRSTNR, 6);
    EXPECT_EQ(kopie.Teillast.m_sW, 0);
    EXPECT_EQ(seite->Edit(1035)->text().toStdString(), kopie.Qn.GetText());
    EXPECT_EQ(seite->Edit(112)->text().toStdString(), kopie.Tw.GetText());
    // The two field checks compare text with text and would also pass on a wrong format; this one
    // ties the text to the value 70.
    EXPECT_NE(kopie.Tw.GetText().find("70"), std::string::npos);
}

TEST_F(WrzSeite, NichtAkzeptiertOeffnetDieSeiteOhneTabelle)
{
    // 0 means not yet decided, so the notice appears while Seite opens the page.
    brn::AppIni().WriteInt("WRZ", "Haftung", 0);
    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        QTest::mouseClick(brn::test::Control<QPushButton>(modal, 1777), Qt::LeftButton);
    });
    CDlgWaerme* seite = Seite();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(*fertig);
    // The refusal is stored as 2; the default of 0 makes a missing entry fail here.
    EXPECT_EQ(brn::AppIni().GetInt("WRZ", "Haftung", 0), 2);
    EXPECT_FALSE(Datenbank().m_pWAERMEDB->IsOpen());
    // isHidden asks about the button itself, whereas isVisible would also be false if merely a
    // parent were not shown.
    for (int id : {1238, 1239}) EXPECT_TRUE(seite->GetDlgItem(id)->isHidden()) << id;
}

}  // namespace
