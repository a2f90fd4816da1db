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

// The sample in a shown view, with the view's command already opening the dialog.
class OberFlTempAnsicht : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
        CBrantelView::Fabriken() = {};
        SetzeAnsichtFabriken();
        m_view = std::make_unique<CBrantelView>(*m_doc);
        m_view->SetSkizzeBar(&m_bar);
        m_view->resize(1000, 760);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->OnInitialUpdate();
        m_view->OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
        Verarbeite();
        ASSERT_NE(m_view->m_pDlgElement, nullptr);
        m_dlg = dynamic_cast<CDlgOberFlTemp*>(m_view->m_pDlgElement->Fenster());
        ASSERT_NE(m_dlg, nullptr);
    }
    void TearDown() override
    {
        m_view.reset();
        CBrantelView::Fabriken() = {};
    }
    // Chooses the first material of layer 2 in the dialog; answers its name.
    std::string WaehleMaterial()
    {
        CMyComboBox* schicht = m_dlg->Name(1);
        schicht->setCurrentIndex(1);
        emit schicht->activated(1);
        return schicht->itemText(1).toStdString();
    }

    brn::test::CBeispielUmgebung m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    CdlgSkizzeBar m_bar;
    std::unique_ptr<CBrantelView> m_view;
    CDlgOberFlTemp* m_dlg = nullptr;
};

TEST_F(OberFlTempAnsicht, UebernahmeBringtDieSchichtInsDokument)
{
    EXPECT_TRUE(m_dlg->isVisible());
    const std::string material = WaehleMaterial();
    ASSERT_NE(m_doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
    m_doc->SetModifiedFlag(false);
    dynamic_cast<QPushButton*>(m_dlg->GetDlgItem(brn::IDC_OK))->click();
    Verarbeite();
    EXPECT_EQ(m_view->m_pDlgElement, nullptr);
    EXPECT_EQ(m_doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
    EXPECT_TRUE(m_doc->IsModified());
}

// Opened by the view, the dialog shows the document's schematic in its "Navigieren" frame beside
// its buttons, where a click on an element takes the dialog over like "Über&nahme".
TEST_F(OberFlTempAnsicht, SchemaImRahmenNavigieren)
{
    auto* rahmen = dynamic_cast<QGroupBox*>(m_dlg->GetDlgItem(1606));
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->title(), QStringLiteral("Navigieren"));
    auto* panel = dynamic_cast<CISCStatic*>(brn::ui::FindControl(m_dlg, CISCStatic::ID_PANEL));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(m_doc->Navigator);
    EXPECT_EQ(panel->m_pSchema, m_doc->Navigator.get());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(rahmen->isAncestorOf(panel));
    EXPECT_GE(panel->width(), 150);
    EXPECT_GE(panel->height(), 100);
    for (int id : {brn::IDC_OK, brn::IDC_HILFE, brn::IDC_ABBRECHEN})
        EXPECT_TRUE(rahmen->isAncestorOf(m_dlg->GetDlgItem(id))) << id;
    const std::string material = WaehleMaterial();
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
    EXPECT_EQ(m_view->m_pDlgElement, nullptr);
    EXPECT_EQ(m_doc->OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);
}

}  // namespace
