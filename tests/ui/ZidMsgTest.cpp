// The toolkit's message dispatch: the nearest receiving ancestor answers, nobody answers 0, a post
// whose receiver is gone is dropped; parameters arrive typed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "kernel/CWDouble.h"
#include "ui/ZidMsg.h"

using namespace brn::ui;

namespace {

// Keeps a copy of each message and gives a fixed answer, so the returned number tells which
// receiver answered.
class CEmpfaenger : public QWidget, public IZidEmpfaenger {
public:
    CEmpfaenger(long nAntwort, QWidget* parent = nullptr) : QWidget(parent), m_nAntwort(nAntwort) {}
    long OnZidMsg(const ZidNachricht& msg) override
    {
        m_empfangen.push_back(msg);
        return m_nAntwort;
    }
    long m_nAntwort;
    std::vector<ZidNachricht> m_empfangen;
};

}  // namespace

TEST(ZidMsg, TheNearestReceivingAncestorAnswers)
{
    CEmpfaenger aussen(1);
    auto* zwischen = new QWidget(&aussen);
    auto* innen = new CEmpfaenger(2, zwischen);
    auto* feld = new QWidget(innen);
    // The search goes upwards and stops at the first receiver: feld reaches innen and gets 2,
    // while zwischen, which receives nothing itself, reaches aussen and gets 1.
    EXPECT_EQ(ZidSend(feld, WM_ZID_WERTGEAENDERT), 2);
    EXPECT_EQ(ZidSend(zwischen, WM_ZID_WERTGEAENDERT), 1);
    // The sender itself is not asked, only its ancestors.
    EXPECT_EQ(ZidSend(innen, WM_ZID_WERTGEAENDERT), 1);
    // The one entry is the message from feld; the one innen sent itself went past it.
    EXPECT_EQ(innen->m_empfangen.size(), 1u);
    // Nobody receives: 0.
    QWidget allein;
    auto* kind = new QWidget(&allein);
    EXPECT_EQ(ZidSend(kind, WM_ZID_PROMPT), 0);
    EXPECT_EQ(ZidSend(nullptr, WM_ZID_PROMPT), 0);
    // ZidSendAn asks the given widget itself instead of its ancestors: a plain QWidget yields 0, a
    // receiver its own answer.
    EXPECT_EQ(ZidSendAn(&allein, WM_ZID_PROMPT), 0);
    EXPECT_EQ(ZidSendAn(&aussen, WM_ZID_PROMPT), 1);
}

TEST(ZidMsg, ParametersArriveTyped)
{
    CEmpfaenger dlg(1);
    auto* feld = new QWidget(&dlg);
    CWDouble wert;
    // The value travels as a pointer and arrives with the same address, so it has to outlive the
    // handling.
    ZidSend(feld, WM_ZID_VORSCHLAG, 0L, &wert);
    ZidSend(feld, WM_ZID_PROMPT, 1L, std::string("Fehler"));
    ZidSend(feld, WM_ZID_BILDKLICK, 0L, QPoint(3, 4));
    ZidSend(feld, WM_ZID_FELDVERLASSEN, 1001L, QPointer<QWidget>(feld));
    ZidSend(feld, WM_ZID_PROMPT, 0L);
    // The checks below index up to 4, so a wrong count must end the test here.
    ASSERT_EQ(dlg.m_empfangen.size(), 5u);
    EXPECT_EQ(dlg.m_empfangen[0].Wert(), &wert);
    EXPECT_EQ(dlg.m_empfangen[0].nMsg, WM_USER + 1);
    // Text() gives a pointer that is null when the message carries no text, so a handler has to
    // test it before dereferencing.
    EXPECT_EQ(*dlg.m_empfangen[1].Text(), "Fehler");
    EXPECT_EQ(dlg.m_empfangen[1].WZahl(), 1);
    EXPECT_EQ(*dlg.m_empfangen[2].Punkt(), QPoint(3, 4));
    EXPECT_EQ(dlg.m_empfangen[3].Widget(), feld);
    EXPECT_EQ(dlg.m_empfangen[3].WZahl(), 1001);
    EXPECT_EQ(dlg.m_empfangen[4].Text(), nullptr);  // a prompt without text
    EXPECT_EQ(dlg.m_empfangen[4].Wert(), nullptr);
}

TEST(ZidMsg, APostIsQueuedAndDroppedWhenItsReceiverIsGone)
{
    CEmpfaenger bleibt(1);
    auto* feld = new QWidget(&bleibt);
    ZidPost(feld, WM_ZID_AUSWAHL, 0L);
    // Nothing has arrived yet, as a post waits for the event loop.
    EXPECT_TRUE(bleibt.m_empfangen.empty());
    QApplication::processEvents();
    ASSERT_EQ(bleibt.m_empfangen.size(), 1u);
    EXPECT_EQ(bleibt.m_empfangen[0].nMsg, WM_ZID_AUSWAHL);

    // The receiver dies before the queue reaches it: nothing is delivered (ASan sees no use).
    auto geht = std::make_unique<CEmpfaenger>(1);
    auto* kind = new QWidget(geht.get());
    // Covers both ways of posting: through an ancestor and directly to the receiver. Destroying
    // geht takes its child kind along, so sender and receiver are both gone before the queue runs.
    ZidPost(kind, WM_ZID_GRUPPE, 2L);
    ZidPostAn(geht.get(), WM_ZID_ZEILENFOKUS);
    geht.reset();
    QApplication::processEvents();
    SUCCEED();
}

TEST(ZidMsg, TheCloseMessageRidesTheSameDispatch)
{
    CEmpfaenger ansicht(1);
    EXPECT_EQ(ZidSendAn(&ansicht, ZID_DLG_CLOSE_MESSAGE, -3L), 1);
    ASSERT_EQ(ansicht.m_empfangen.size(), 1u);
    // The negative number has to come through with its sign.
    EXPECT_EQ(ansicht.m_empfangen[0].WZahl(), -3);
    // Registered messages lie apart from every fixed one.
    EXPECT_GT(ZID_DLG_CLOSE_MESSAGE, WM_ZID_ZEILENFOKUS);
}
