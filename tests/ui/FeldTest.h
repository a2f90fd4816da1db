#pragma once
// The fixture of the bound-field tests: a fresh program state with the decimal comma and a history
// of five entries per value, no desktop hooks, and the field dialog shown and active.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/QtFeldDialog.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/CPromptMessage.h"
#include "ui/ZidMsg.h"
#include "ui/ZidUmgebung.h"

class FeldTest : public ::testing::Test {
protected:
    using Objekt = brn::test::CFakeWerteObjekt;
    using Dlg = brn::test::CFeldDialog;

    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ResetStringTable();
        brn::ProgramState().m_decimal = ",";
        brn::AppIni().SetPath(m_dir / "brantel.ini");
        brn::AppIni().WriteString("Global", "UndoSize", std::string("5"));
        CWerte::ResetUndoSize();
        brn::ui::ZidUmgebung() = brn::ui::CZidUmgebung();
        brn::ui::ResetBefehle();
        CDlgItem::s_bShift = false;
        m_objekt = std::make_unique<Objekt>();
    }
    void TearDown() override
    {
        m_dlg.reset();
        QApplication::processEvents();
        CWerte::ResetUndoSize();
    }

    Dlg& Dialog(int nModus = CMyComboBox::MODUS_LISTE_UND_EINGABE, bool bMitListe = true, bool bFreiText = false)
    {
        m_dlg = std::make_unique<Dlg>(m_objekt.get(), nModus, bMitListe, bFreiText);
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        Vergiss();
        return *m_dlg;
    }
    // Forgets the messages, the object's log and the beeps so far.
    void Vergiss()
    {
        m_dlg->m_msgs.clear();
        m_objekt->m_log.clear();
        brn::HeadlessMessages().m_beeps = 0;
        brn::HeadlessMessages().m_entries.clear();
    }
    CParsedEdit* Edit(int nId) { return m_dlg->Edit(nId); }
    // Types over the field's content, as a user does.
    void Tippe(CParsedEdit* f, const char* text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(text));
    }
    // Counts of a message in the dialog's record.
    int Anzahl(int nMsg) const
    {
        int n = 0;
        for (const auto& m : m_dlg->m_msgs) n += m.nMsg == nMsg;
        return n;
    }
    int Beeps() const { return brn::HeadlessMessages().m_beeps; }
    QString Prompt() const { return m_dlg->m_pPrompt ? m_dlg->m_pPrompt->text() : QString(); }

    brn::test::TempFolder m_dir;
    std::unique_ptr<Objekt> m_objekt;
    std::unique_ptr<Dlg> m_dlg;
};
