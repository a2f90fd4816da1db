#pragma once
// The fixture of the toolkit's tests: a fresh program state with the decimal comma, no desktop hooks,
// and a bound test dialog shown and active.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "platform/ProgramState.h"
#include "support/QtTestDialoge.h"
#include "support/QtTestHilfen.h"
#include "ui/CPromptMessage.h"
#include "ui/Befehle.h"
#include "ui/ZidMsg.h"
#include "ui/ZidUmgebung.h"

class ToolkitTest : public ::testing::Test {
protected:
    using Objekt = brn::test::CFakeWerteObjekt;

    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_decimal = ",";
        brn::ui::ZidUmgebung() = brn::ui::CZidUmgebung();
        brn::ui::ResetBefehle();
    }
    void TearDown() override
    {
        m_dlg.reset();
        QApplication::processEvents();
    }

    // The dialog over m_objekt, shown and active.
    brn::test::CTestDialog& Dialog(int nPromptModus = PROMPT_FENSTER)
    {
        m_dlg = std::make_unique<brn::test::CTestDialog>(&m_objekt, nPromptModus);
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        m_objekt.m_log.clear();
        return *m_dlg;
    }
    brn::test::CStandInFeld* Feld(int nId) { return m_dlg->Feld(nId); }
    // Types the text over the field's content, as a user does (sets the modified flag).
    void Tippe(int nId, const char* text)
    {
        brn::test::CStandInFeld* f = Feld(nId);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    long Sende(int nMsg, CWerte* pWert) { return brn::ui::ZidSend(Feld(pWert->m_nID), nMsg, 0L, pWert); }
    QString PromptText() { return m_dlg->m_pPrompt ? m_dlg->m_pPrompt->text() : QString(); }

    Objekt m_objekt;
    std::unique_ptr<brn::test::CTestDialog> m_dlg;
};
