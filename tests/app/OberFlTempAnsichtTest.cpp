// The view's command "&Oberflächentemperatur..." with the program's own dialog: it opens on a copy
// of the document's check, and "Über&nahme" hands the edited check to the document.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include "app/AnsichtFabriken.h"
#include "app/CBrantelView.h"
#include "app/CdlgSkizzeBar.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/BeispielUmgebung.h"
#include "ui/CISCStatic.h"
#include "ui/CMyComboBox.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

namespace {

void Verarbeite()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(OberFlTempAnsicht, UebernahmeBringtDieSchichtInsDokument)
{
    brn::ProgramState().m_decimal = ".";
    brn::ProgramState().m_messages = &brn::HeadlessMessages();
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    brn::test::CBeispielUmgebung umgebung;
    auto doc = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    CdlgSkizzeBar bar;
    CBrantelView::Fabriken() = {};
    SetzeAnsichtFabriken();
    {
        CBrantelView v(*doc);
        v.SetSkizzeBar(&bar);
        v.resize(1000, 760);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.OnInitialUpdate();
        v.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
        Verarbeite();
        ASSERT_NE(v.m_pDlgElement, nullptr);
        auto* dlg = dynamic_cast<CDlgOberFlTemp*>(v.m_pDlgElement->Fenster());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        CMyComboBox* schicht = dlg->Name(1);
        schicht->setCurrentIndex(1);
        emit schicht->activated(1);
        const std::string material = schicht->itemText(1).toStdString();
        ASSERT_NE(doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
        doc->SetModifiedFlag(false);
        dynamic_cast<QPushButton*>(dlg->GetDlgItem(brn::IDC_OK))->click();
        Verarbeite();
        EXPECT_EQ(v.m_pDlgElement, nullptr);
        EXPECT_EQ(doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
        EXPECT_TRUE(doc->IsModified());
    }
    CBrantelView::Fabriken() = {};
}

// Opened by the view, the dialog shows the document's schematic in its "Navigieren" frame beside
// its buttons, where a click on an element takes the dialog over like "Über&nahme".
TEST(OberFlTempAnsicht, SchemaImRahmenNavigieren)
{
    brn::ProgramState().m_decimal = ".";
    brn::ProgramState().m_messages = &brn::HeadlessMessages();
    brn::test::CBeispielUmgebung umgebung;
    auto doc = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc->Navigator);
    CdlgSkizzeBar bar;
    CBrantelView::Fabriken() = {};
    SetzeAnsichtFabriken();
    {
        CBrantelView v(*doc);
        v.SetSkizzeBar(&bar);
        v.resize(1000, 760);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.OnInitialUpdate();
        v.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
        Verarbeite();
        ASSERT_NE(v.m_pDlgElement, nullptr);
        auto* dlg = dynamic_cast<CDlgOberFlTemp*>(v.m_pDlgElement->Fenster());
        ASSERT_NE(dlg, nullptr);
        auto* rahmen = dynamic_cast<QGroupBox*>(dlg->GetDlgItem(1606));
        ASSERT_NE(rahmen, nullptr);
        EXPECT_EQ(rahmen->title(), QStringLiteral("Navigieren"));
        auto* panel = dynamic_cast<CISCStatic*>(brn::ui::FindControl(dlg, CISCStatic::ID_PANEL));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_pSchema, doc->Navigator.get());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(rahmen->isAncestorOf(panel));
        EXPECT_GE(panel->width(), 150);
        EXPECT_GE(panel->height(), 100);
        for (int id : {brn::IDC_OK, brn::IDC_HILFE, brn::IDC_ABBRECHEN})
            EXPECT_TRUE(rahmen->isAncestorOf(dlg->GetDlgItem(id))) << id;
        // Every element node the panel hit-tests closes the dialog through its OK path.
        CMyComboBox* schicht = dlg->Name(1);
        schicht->setCurrentIndex(1);
        emit schicht->activated(1);
        const std::string material = schicht->itemText(1).toStdString();
        bool bGeklickt = false;
        for (int y = 2; y < panel->height() && !bGeklickt; ++y)
            for (int x = 2; x < panel->width() && !bGeklickt; ++x) {
                NavRect r{};
                if (panel->Hinweis(QPoint(x, y), &r).find("Schornstein") != std::string::npos) {
                    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(x, y));
                    bGeklickt = true;
                }
            }
        ASSERT_TRUE(bGeklickt);
        Verarbeite();
        EXPECT_EQ(v.m_pDlgElement, nullptr);
        EXPECT_EQ(doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
    }
    CBrantelView::Fabriken() = {};
}

}  // namespace
