// The view's command "&Oberflächentemperatur..." with the program's own dialog: it opens on a copy
// of the document's check, and "Über&nahme" hands the edited check to the document.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "app/AnsichtFabriken.h"
#include "app/CBrantelView.h"
#include "app/CdlgSkizzeBar.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/BeispielUmgebung.h"
#include "ui/CMyComboBox.h"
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

}  // namespace
