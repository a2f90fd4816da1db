// Row lists and page navigation: row colours, Tab across rows and out of the list, the list's size,
// Escape, the page keys and the focus trap.
#include <gtest/gtest.h>

#include <vector>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "ui/CListDialog.h"
#include "ui/CListDlg.h"
#include "ui/CSteuerTabControl.h"
#include "ui/ZidMsg.h"

namespace {

using namespace brn::ui;

// A page that records the toolkit messages it receives.
class CSeite : public QWidget, public IZidEmpfaenger {
public:
    explicit CSeite(QWidget* parent = nullptr) : QWidget(parent) {}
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
    explicit CZeile(CListDlg* liste) : CListDialog(liste)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(2, 2, 2, 2);
        m_a = new QLineEdit(this);
        m_b = new QLineEdit(this);
        l->addWidget(m_a);
        l->addWidget(m_b);
    }
    QLineEdit* m_a;
    QLineEdit* m_b;
};

class ZeilenTest : public ::testing::Test {
protected:
    void SetUp() override { brn::ResetProgramState(); }
    // The dialog: a field before the list, the list with n rows, a field after it.
    void Baue(int n)
    {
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
        ASSERT_TRUE(brn::test::ZeigeAktiv(&m_dlg));
    }
    static void Warte()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QDialog m_dlg;
    CSeite* m_seite = nullptr;
    QLineEdit* m_vor = nullptr;
    QLineEdit* m_nach = nullptr;
    CListDlg* m_liste = nullptr;
    std::vector<CZeile*> m_zeilen;
};

TEST_F(ZeilenTest, RowsAlternateYellowAndWhite)
{
    Baue(3);
    const QColor gelb(255, 255, 192), weiss(255, 255, 255);
    EXPECT_EQ(m_zeilen[0]->m_crZeile, gelb);
    EXPECT_EQ(m_zeilen[1]->m_crZeile, weiss);
    EXPECT_EQ(m_zeilen[2]->m_crZeile, gelb);
    EXPECT_EQ(m_zeilen[1]->palette().color(QPalette::Window), weiss);
    EXPECT_EQ(m_zeilen[2]->palette().color(QPalette::Window), gelb);
}

TEST_F(ZeilenTest, TabWalksAcrossRowsAndOutOfTheList)
{
    Baue(3);
    QSignalSpy auswahl(m_liste, &CListDlg::AuswahlGeaendert);
    m_zeilen[0]->m_b->setFocus();
    QTest::keyClick(m_zeilen[0]->m_b, Qt::Key_Tab);
    Warte();
    EXPECT_EQ(QApplication::focusWidget(), m_zeilen[1]->m_a);
    EXPECT_EQ(m_liste->GetCurSel(), 1);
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
    const int h = m_zeilen[0]->sizeHint().height();
    // Ten rows, the frame's 2 pixels and 2 more at exactly ten.
    EXPECT_EQ(zehn.height(), 10 * h + 2 + 2);
    EXPECT_FALSE(m_liste->verticalScrollBar()->isVisible());
    for (int i = 0; i < 2; ++i) {
        m_zeilen.push_back(new CZeile(m_liste));
        m_liste->AddRow(m_zeilen.back());
    }
    Warte();
    EXPECT_EQ(m_liste->height(), zehn.height());
    EXPECT_EQ(m_liste->width(), zehn.width() + m_liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_TRUE(m_liste->verticalScrollBar()->isVisible());
}

TEST_F(ZeilenTest, EscapeInARowCancelsTheDialog)
{
    Baue(2);
    QSignalSpy abbruch(&m_dlg, &QDialog::rejected);
    m_zeilen[1]->m_a->setFocus();
    QTest::keyClick(m_zeilen[1]->m_a, Qt::Key_Escape);
    Warte();
    EXPECT_EQ(abbruch.count(), 1);
    EXPECT_EQ(m_liste->GetCount(), 2);
}

TEST_F(ZeilenTest, CtrlTabAndCtrlEnterGoToThePage)
{
    Baue(1);
    QLineEdit* f = m_zeilen[0]->m_a;
    f->setFocus();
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
    new CSteuerTabControl(seite);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&host));
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(host.m_msgs, std::vector<int>{WM_ZID_SEITEVOR});
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(host.m_msgs, (std::vector<int>{WM_ZID_SEITEVOR, WM_ZID_SEITEZURUECK}));
}

}  // namespace
