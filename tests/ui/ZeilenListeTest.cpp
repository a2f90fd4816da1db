// Row lists and page navigation: row colours, Tab across rows and out of the list, the list's size,
// Escape, the page keys and the focus trap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CListDialog.h"
#include "ui/CListDlg.h"
#include "ui/CSteuerTabControl.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"

namespace {

using namespace brn::ui;

// A page that records the toolkit messages it receives.
class CSeite : public QWidget, public IZidEmpfaenger {
public:
    explicit CSeite(QWidget* parent = nullptr) : QWidget(parent) {}
    // Answers 1 to each message, and keeps only the number, so a test can compare the exact
    // sequence without looking at parameters.
    long OnZidMsg(const ZidNachricht& msg) override
    {
        m_msgs.push_back(msg.nMsg);
        return 1;
    }
    std::vector<int> m_msgs;
};

// A row of two fields.
class CZeile : public CListDialog {
public:
    // The sort text matters just to the sorted list; the other tests leave it empty.
    explicit CZeile(CListDlg* liste, std::string sortText = {}) : CListDialog(liste), m_sortText(std::move(sortText))
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(2, 2, 2, 2);
        m_a = new QLineEdit(this);
        m_b = new QLineEdit(this);
        l->addWidget(m_a);
        l->addWidget(m_b);
    }
    std::string GetSortText() const override { return m_sortText; }
    QLineEdit* m_a;
    QLineEdit* m_b;
    std::string m_sortText;
};

class ZeilenTest : public ::testing::Test {
protected:
    void SetUp() override { brn::ResetProgramState(); }
    // The dialog: a field before the list, the list with n rows, a field after it.
    void Baue(int n)
    {
        // The widgets hang below m_dlg, with the list inside the page m_seite, so a message sent
        // upwards from a row meets the page before the dialog.
        auto* l = new QVBoxLayout(&m_dlg);
        m_seite = new CSeite(&m_dlg);
        l->addWidget(m_seite);
        auto* s = new QVBoxLayout(m_seite);
        m_vor = new QLineEdit(m_seite);
        s->addWidget(m_vor);
        m_liste = new CListDlg(m_seite);
        s->addWidget(m_liste);
        m_nach = new QLineEdit(m_seite);
        s->addWidget(m_nach);
        for (int i = 0; i < n; ++i) {
            m_zeilen.push_back(new CZeile(m_liste));
            m_liste->AddRow(m_zeilen.back());
        }
        // ASSERT_TRUE returns from the enclosing function on failure, which is why Baue has to be
        // void.
        ASSERT_TRUE(brn::test::ZeigeAktiv(&m_dlg));
    }
    // Runs the event loop three times, because handling one queued event may queue another that a
    // single pass could leave behind.
    static void Warte()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QDialog m_dlg;
    CSeite* m_seite = nullptr;
    QLineEdit* m_vor = nullptr;
    QLineEdit* m_nach = nullptr;
    CListDlg* m_liste = nullptr;
    // Plain pointers in the order of creation, which is not the list's order once it sorts; an
    // entry dangles after its row is deleted from the list.
    std::vector<CZeile*> m_zeilen;
};

TEST_F(ZeilenTest, RowsAlternateYellowAndWhite)
{
    Baue(3);
    const QColor gelb(255, 255, 192), weiss(255, 255, 255);
    EXPECT_EQ(m_zeilen[0]->m_crZeile, gelb);
    EXPECT_EQ(m_zeilen[1]->m_crZeile, weiss);
    EXPECT_EQ(m_zeilen[2]->m_crZeile, gelb);
    // m_crZeile is just the stored colour; the palette check shows that it also reaches the
    // widget's background.
    EXPECT_EQ(m_zeilen[1]->palette().color(QPalette::Window), weiss);
    EXPECT_EQ(m_zeilen[2]->palette().color(QPalette::Window), gelb);
}

TEST_F(ZeilenTest, TabWalksAcrossRowsAndOutOfTheList)
{
    Baue(3);
    // The spy already listens when row 0 gets the focus, so a count of 1 also says that entering
    // row 0 raised no signal. The one signal comes from the step to row 1 and carries the new
    // index.
    QSignalSpy auswahl(m_liste, &CListDlg::AuswahlGeaendert);
    m_zeilen[0]->m_b->setFocus();
    QTest::keyClick(m_zeilen[0]->m_b, Qt::Key_Tab);
    Warte();
    EXPECT_EQ(QApplication::focusWidget(), m_zeilen[1]->m_a);
    EXPECT_EQ(m_liste->GetCurSel(), 1);
    // Has to be an ASSERT, since the next line reads the first recorded signal and would reach
    // into an empty list.
    ASSERT_EQ(auswahl.count(), 1);
    EXPECT_EQ(auswahl.at(0).at(0).toInt(), 1);

    // Back across the rows: the previous row's last field.
    QTest::keyClick(m_zeilen[1]->m_a, Qt::Key_Backtab, Qt::ShiftModifier);
    Warte();
    EXPECT_EQ(QApplication::focusWidget(), m_zeilen[0]->m_b);
    EXPECT_EQ(m_liste->GetCurSel(), 0);

    // From the first field of the first row backwards out of the list.
    m_zeilen[0]->m_a->setFocus();
    QTest::keyClick(m_zeilen[0]->m_a, Qt::Key_Backtab, Qt::ShiftModifier);
    Warte();
    // The way out ends at the field before the list inside the same page, not at another row.
    EXPECT_EQ(QApplication::focusWidget(), m_vor);

    // From the last field of the last row forwards out of the list.
    m_zeilen[2]->m_b->setFocus();
    QTest::keyClick(m_zeilen[2]->m_b, Qt::Key_Tab);
    Warte();
    EXPECT_EQ(QApplication::focusWidget(), m_nach);
}

TEST_F(ZeilenTest, TwelveRowsShowTenAndAScrollBar)
{
    Baue(10);
    const QSize zehn = m_liste->size();
    // The row height is taken from the size hint, so the expectation holds for any style or font.
    // With h = 30 ten rows make 10 * 30 + 2 + 2 = 304 pixels.
    const int h = m_zeilen[0]->sizeHint().height();
    // Ten rows, the frame's 2 pixels and 2 more at exactly ten.
    EXPECT_EQ(zehn.height(), 10 * h + 2 + 2);
    EXPECT_FALSE(m_liste->verticalScrollBar()->isVisible());
    // These two rows join a list that is already visible, so its size has to be worked out anew
    // while it is shown.
    for (int i = 0; i < 2; ++i) {
        m_zeilen.push_back(new CZeile(m_liste));
        m_liste->AddRow(m_zeilen.back());
    }
    Warte();
    // The height stays at that of ten rows, while the width grows by exactly the scroll bar's
    // extent, so the bar takes no room from the rows.
    EXPECT_EQ(m_liste->height(), zehn.height());
    EXPECT_EQ(m_liste->width(), zehn.width() + m_liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_TRUE(m_liste->verticalScrollBar()->isVisible());
}

TEST_F(ZeilenTest, EscapeInARowCancelsTheDialog)
{
    Baue(2);
    // Counting the dialog's own signal shows that Escape travels from the row's field up to m_dlg
    // and rejects it once; the row itself does not close, as both rows are still there afterwards.
    QSignalSpy abbruch(&m_dlg, &QDialog::rejected);
    m_zeilen[1]->m_a->setFocus();
    QTest::keyClick(m_zeilen[1]->m_a, Qt::Key_Escape);
    Warte();
    EXPECT_EQ(abbruch.count(), 1);
    EXPECT_EQ(m_liste->GetCount(), 2);
}

TEST_F(ZeilenTest, AltMnemonicsOfTheDialogWorkFromARow)
{
    Baue(2);
    auto* weiter = new QPushButton("&Weiter", &m_dlg);
    m_dlg.layout()->addWidget(weiter);
    // A child created after its parent was shown starts hidden, and the mnemonic of a hidden
    // button does not fire, so it is shown at once.
    weiter->show();
    QSignalSpy klick(weiter, &QPushButton::clicked);
    m_zeilen[1]->m_a->setFocus();
    QTest::keyClick(m_zeilen[1]->m_a, Qt::Key_W, Qt::AltModifier);
    // A mnemonic clicks the button animated: the signal follows shortly.
    EXPECT_TRUE(klick.count() == 1 || klick.wait(1000));
    // Checked again after the wait, so that a second click would be noticed too.
    EXPECT_EQ(klick.count(), 1);
}

TEST_F(ZeilenTest, SortedRowsAndDeletedItems)
{
    // Starts without rows so that the sort flag is set before the first one is added; each AddRow
    // then has to find its place.
    Baue(0);
    m_liste->m_bSortiert = true;
    for (const char* t : {"m", "c", "x", "a"}) {
        m_zeilen.push_back(new CZeile(m_liste, t));
        m_liste->AddRow(m_zeilen.back());
    }
    std::vector<std::string> folge;
    // Reads the order through the list, because m_zeilen still holds m, c, x, a.
    for (int i = 0; i < m_liste->GetCount(); ++i) folge.push_back(m_liste->Row(i)->GetSortText());
    EXPECT_EQ(folge, (std::vector<std::string>{"a", "c", "m", "x"}));

    // Index 3 is "x" in a, c, m, x. Deleting "c" at index 1 moves it to 2, and the selection must
    // follow the row rather than keep the number.
    m_liste->SetCurSel(3);
    // A QPointer turns null when its object is destroyed. No events run before the check, so
    // DeleteString must destroy the row immediately, not by a deferred delete.
    QPointer<CListDialog> c = m_liste->Row(1);
    m_liste->DeleteString(1);
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(m_liste->GetCount(), 3);
    EXPECT_EQ(m_liste->GetCurSel(), 2);  // still "x"
    m_liste->ResetContent();
    EXPECT_EQ(m_liste->GetCount(), 0);
    // -1 stands for no selection, which is the state of an empty list.
    EXPECT_EQ(m_liste->GetCurSel(), -1);
}

TEST_F(ZeilenTest, CtrlTabAndCtrlEnterGoToThePage)
{
    Baue(1);
    QLineEdit* f = m_zeilen[0]->m_a;
    f->setFocus();
    // The three keys go to a field inside a row, yet the page receives them as messages in the
    // same order. The exact comparison also rules out any further message, and the focus stays in
    // the row.
    QTest::keyClick(f, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f, Qt::Key_Return, Qt::ControlModifier);
    Warte();
    EXPECT_EQ(m_seite->m_msgs, (std::vector<int>{WM_ZID_SEITEVOR, WM_ZID_SEITEZURUECK, WM_ZID_STRGENTER}));
    EXPECT_EQ(QApplication::focusWidget(), f);
}

TEST(SteuerTab, AOneFieldPageTurnsOnTabAndShiftTab)
{
    brn::ResetProgramState();
    CSeite host;
    auto* l = new QVBoxLayout(&host);
    auto* seite = new QWidget(&host);
    l->addWidget(seite);
    auto* s = new QVBoxLayout(seite);
    auto* feld = new QLineEdit(seite);
    s->addWidget(feld);
    // No mode is passed; the default turns the page as mode 1 does in TrapTest. The single field
    // is both the first and the last tab stop, so either direction reaches an end.
    new CSteuerTabControl(seite);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&host));
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(host.m_msgs, std::vector<int>{WM_ZID_SEITEVOR});
    // Focus is set anew, so the second key does not depend on where the first one left it.
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(host.m_msgs, (std::vector<int>{WM_ZID_SEITEVOR, WM_ZID_SEITEZURUECK}));
}

// A page of two fields and a trap between a field before and a field after it, in a host.
class TrapTest : public ::testing::Test {
protected:
    void Baue(unsigned char nModus)
    {
        brn::ResetProgramState();
        auto* l = new QVBoxLayout(&m_host);
        m_davor = new QLineEdit(&m_host);
        l->addWidget(m_davor);
        auto* seite = new QWidget(&m_host);
        l->addWidget(seite);
        auto* s = new QVBoxLayout(seite);
        m_a = new QLineEdit(seite);
        m_b = new QLineEdit(seite);
        s->addWidget(m_a);
        s->addWidget(m_b);
        new CSteuerTabControl(seite, nModus);
        m_danach = new QLineEdit(&m_host);
        l->addWidget(m_danach);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&m_host));
    }
    // Shift+Tab reaches a Qt widget as Key_Backtab with the Shift modifier, so both are sent.
    // Setting the focus first makes each call independent of the one before.
    void Taste(QLineEdit* f, bool bZurueck)
    {
        f->setFocus();
        QTest::keyClick(f, bZurueck ? Qt::Key_Backtab : Qt::Key_Tab, bZurueck ? Qt::ShiftModifier : Qt::NoModifier);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    CSeite m_host;
    QLineEdit *m_davor = nullptr, *m_a = nullptr, *m_b = nullptr, *m_danach = nullptr;
};

TEST_F(TrapTest, ModeOneTurnsThePageAtBothEnds)
{
    Baue(1);
    // Forwards from the last field gives SEITEVOR, backwards from the first gives SEITEZURUECK.
    Taste(m_b, false);
    Taste(m_a, true);
    EXPECT_EQ(m_host.m_msgs, (std::vector<int>{WM_ZID_SEITEVOR, WM_ZID_SEITEZURUECK}));
    // Inside the page Tab moves as usual.
    Taste(m_a, false);
    EXPECT_EQ(QApplication::focusWidget(), m_b);
}

TEST_F(TrapTest, ModeZeroMovesOnInTheHost)
{
    Baue(0);
    Taste(m_b, false);
    EXPECT_EQ(QApplication::focusWidget(), m_danach);
    Taste(m_a, true);
    EXPECT_EQ(QApplication::focusWidget(), m_davor);
    // In mode 0 the host gets no message at all; the focus simply passes to the neighbours outside
    // the page.
    EXPECT_TRUE(m_host.m_msgs.empty());
}

// The page answers WM_ZID_TABENDE with the id of the control that ends its tab order.
class CTabSeite : public CSeite {
public:
    using CSeite::CSeite;
    // Replaces the recording of CSeite, so m_msgs stays empty here. An answer of 0 means that the
    // page names no end.
    long OnZidMsg(const ZidNachricht& msg) override { return msg.nMsg == WM_ZID_TABENDE ? m_nEnde : 0; }
    long m_nEnde = 0;
};

TEST(CtrlTab, TheFocusGoesIntoThePageOfTheCurrentTab)
{
    brn::ResetProgramState();
    QWidget dlg;
    auto* l = new QVBoxLayout(&dlg);
    auto* vorher = new QLineEdit(&dlg);
    l->addWidget(vorher);
    auto* tabs = new CISCCtrlTab(&dlg);
    tabs->setFocusPolicy(Qt::StrongFocus);
    l->addWidget(tabs);
    tabs->addTab("Eins");
    auto* seite = new CTabSeite(&dlg);
    l->addWidget(seite);
    auto* s = new QVBoxLayout(seite);
    QLineEdit* felder[3];
    for (int i = 0; i < 3; ++i) {
        felder[i] = new QLineEdit(seite);
        // The fields get the ids 100, 101 and 102, by which the page can name its end.
        SetControlId(felder[i], 100 + i);
        s->addWidget(felder[i]);
    }
    // The page is a sibling of the tab control, not its child; this call ties it to the tab with
    // index 0 added above.
    tabs->SetzeSeite(0, seite);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));

    // The focus reason chooses the side of entry: Tab leads to the first field, Backtab to the
    // last. The checks follow without running events, so the focus is passed on within setFocus
    // itself.
    tabs->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    tabs->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), felder[2]);  // the page names no end: its last tab stop
    // 102 is the id of felder[2], so entering backwards now lands on felder[1] with id 101.
    seite->m_nEnde = 102;
    tabs->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), felder[1]);  // the tab stop before the end
}

}  // namespace
