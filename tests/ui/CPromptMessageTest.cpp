// The prompt line: previous text, kinds and the text on display.
#include <gtest/gtest.h>

#include <string>

#include <QtWidgets/QWidget>

#include "platform/ProgramState.h"
#include "ui/CPromptMessage.h"

namespace {

// Drives a prompt line through Show and checks the text, kind, previous text and beep count that
// result. The fixture resets the program state first, because beeps are counted in a sink shared
// by the whole program. A null text and an empty one are different requests: null brings back the
// earlier hint, empty puts up the help key.
class PromptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        m_dlg.resize(300, 200);
    }
    void Zeige(int nArt, const std::string& text) { m_prompt->Show(nArt, &text); }

    QWidget m_dlg;
    // Owned by its parent m_dlg, which is declared first and so already exists here.
    CPromptMessage* m_prompt = new CPromptMessage(&m_dlg);
};

TEST_F(PromptTest, NullBringsThePreviousHintBack)
{
    Zeige(CPromptMessage::ART_HINWEIS, "Höhe eingeben");
    Zeige(CPromptMessage::ART_KNOPF, "Knopf");
    EXPECT_EQ(m_prompt->text(), "Knopf");
    m_prompt->Show(CPromptMessage::ART_HINWEIS, nullptr);
    EXPECT_EQ(m_prompt->text(), QString::fromUtf8("Höhe eingeben"));
    EXPECT_EQ(m_prompt->Art(), CPromptMessage::ART_HINWEIS);
}

TEST_F(PromptTest, TheSameErrorTwiceKeepsThePreviousText)
{
    Zeige(CPromptMessage::ART_HINWEIS, "Hinweis");
    Zeige(CPromptMessage::ART_FEHLER, "Fehler");
    // If the repeat were stored as previous text, the null call below would bring back "Fehler"
    // instead of "Hinweis".
    Zeige(CPromptMessage::ART_FEHLER, "Fehler");
    EXPECT_EQ(m_prompt->Vorheriger(), "Hinweis");
    m_prompt->Show(CPromptMessage::ART_HINWEIS, nullptr);
    EXPECT_EQ(m_prompt->text(), "Hinweis");
}

TEST_F(PromptTest, OnlyAnErrorBeeps)
{
    Zeige(CPromptMessage::ART_HINWEIS, "a");
    Zeige(CPromptMessage::ART_KNOPF, "b");
    EXPECT_EQ(brn::HeadlessMessages().m_beeps, 0);
    Zeige(CPromptMessage::ART_FEHLER, "c");
    EXPECT_EQ(brn::HeadlessMessages().m_beeps, 1);
    EXPECT_EQ(m_prompt->Art(), CPromptMessage::ART_FEHLER);
}

TEST_F(PromptTest, TabsAndLineBreaksBecomeBlanks)
{
    Zeige(CPromptMessage::ART_HINWEIS, "a\tb\r\nc");
    // Characters are replaced one for one: the tab gives one blank, CR and LF give two.
    EXPECT_EQ(m_prompt->text(), "a b  c");
}

TEST_F(PromptTest, EmptyShowsTheHelpKey)
{
    EXPECT_EQ(m_prompt->text(), "F1 = Hilfe");
    Zeige(CPromptMessage::ART_HINWEIS, "x");
    Zeige(CPromptMessage::ART_HINWEIS, "");
    EXPECT_EQ(m_prompt->text(), "F1 = Hilfe");
}

}  // namespace
