// The page and sheet bases: leaving a page, the remembered page, the sheet's buttons and Enter.
#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

#include "platform/StringTable.h"
#include "ToolkitTest.h"
#include "ui/ControlId.h"

using brn::test::CTestSheet;

namespace {

// Runs the tests on one sheet held in m_sheet. The helpers reach the pages through that pointer,
// so Sheet() has to be called before them; a test with a modal run makes its own sheet and leaves
// m_sheet empty.
class SheetTest : public ToolkitTest {
protected:
    // Every call builds a new sheet, opened on page 0, and destroys the one before it, so a
    // reference from an earlier call must not be used afterwards.
    CTestSheet& Sheet()
    {
        m_sheet = std::make_unique<CTestSheet>();
        m_sheet->SetActivePage(0);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns a reference.
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_sheet.get()));
        return *m_sheet;
    }
    brn::test::CStandInFeld* SeitenFeld(int nSeite, int nId) { return m_sheet->Seite(nSeite)->Feld(nId); }
    void TippeAuf(int nSeite, int nId, const char* text)
    {
        brn::test::CStandInFeld* f = SeitenFeld(nSeite, nId);
        f->setFocus();
        // Typing replaces the whole old text. Real key strokes are needed, since setText would
        // leave the edit unmodified and the store passes over unmodified edits.
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // A click on a tab, as the user makes it.
    void Tab(int i) { m_sheet->TabBar()->setCurrentIndex(i); }
    void TearDown() override
    {
        // The sheet goes first, while everything the base fixture holds is still there for it.
        m_sheet.reset();
        ToolkitTest::TearDown();
    }
    std::unique_ptr<CTestSheet> m_sheet;
};

}  // namespace

TEST_F(SheetTest, APageWithASyntaxErrorCannotBeLeft)
{
    CTestSheet& s = Sheet();
    TippeAuf(0, Objekt::ID_L, "7..");
    // The tab bar has already switched to 1 when the sheet hears of it. A refusal must therefore
    // set the bar back as well, which is why both the page index and the bar's index are checked.
    Tab(1);
    EXPECT_EQ(s.GetActiveIndex(), 0);
    EXPECT_EQ(s.TabBar()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), SeitenFeld(0, Objekt::ID_L));
    // Corrected, the page lets go and its value is stored.
    TippeAuf(0, Objekt::ID_L, "7,5");
    Tab(1);
    EXPECT_EQ(s.GetActiveIndex(), 1);
    EXPECT_DOUBLE_EQ(s.m_objekte[0].m_cwdL.m_dW, 7.5);
}

// Unlike "7..", the text 150 is a readable number, so it is stored and the page can be left. The
// range error is only recorded, in the page's list and the object's status, and the field stays
// red on the hidden page.
TEST_F(SheetTest, APageWithRangeErrorsIsLeftAndItsFieldsStayRed)
{
    CTestSheet& s = Sheet();
    TippeAuf(0, Objekt::ID_H, "150");
    Tab(2);
    EXPECT_EQ(s.GetActiveIndex(), 2);
    EXPECT_DOUBLE_EQ(s.m_objekte[0].m_cwdH.m_dW, 150.0);
    EXPECT_EQ(s.Seite(0)->m_listFehler, std::vector<int>{Objekt::ID_H});
    EXPECT_EQ(s.m_objekte[0].m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(SeitenFeld(0, Objekt::ID_H)->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(SheetTest, ReopeningStartsOnThePageOfTheLastOk)
{
    CTestSheet s;
    // The answer has to be prepared before DoModal, which returns only when the sheet has ended;
    // the function then acts as the user inside the modal loop.
    brn::test::BeantworteNaechstenDialog([&](QWidget*) {
        EXPECT_EQ(s.GetActiveIndex(), 0);
        s.TabBar()->setCurrentIndex(2);
        brn::test::Control<QPushButton>(&s, 1)->click();
    });
    EXPECT_EQ(s.DoModal(), QDialog::Accepted);
    EXPECT_EQ(s.m_nLetzteSeite, 2);

    // Cancel does not move the remembered page.
    brn::test::BeantworteNaechstenDialog([&](QWidget*) {
        EXPECT_EQ(s.GetActiveIndex(), 2);
        s.TabBar()->setCurrentIndex(1);
        brn::test::Control<QPushButton>(&s, 2)->click();
    });
    EXPECT_EQ(s.DoModal(), QDialog::Rejected);

    // Stays at -1 if the answer is never run, so the check at the end fails in that case too. A
    // remembered page moved by Cancel would give 1 here.
    int nStart = -1;
    brn::test::BeantworteNaechstenDialog([&](QWidget*) {
        nStart = s.GetActiveIndex();
        s.reject();
    });
    s.DoModal();
    EXPECT_EQ(nStart, 2);
}

TEST_F(SheetTest, TheSheetsButtons)
{
    CTestSheet& s = Sheet();
    // The caption comes from the string table and replaces the usual OK; the button's ID is still
    // 1.
    EXPECT_EQ(brn::test::Control<QPushButton>(&s, 1)->text().toStdString(), brn::LoadString(106));
    EXPECT_EQ(brn::test::Control<QPushButton>(&s, 1)->text(), "&Weiter");
    EXPECT_EQ(brn::test::Control<QPushButton>(&s, 2)->text(), "Abbrechen");
    EXPECT_EQ(brn::test::Control<QPushButton>(&s, 57670)->text(), "&Hilfe");
    EXPECT_FALSE(brn::test::Control<QPushButton>(&s, 12321)->isVisible());
    // Help goes to the application with the sheet's help context.
    s.m_nHilfeId = 77;
    int kontext = 0;
    brn::ui::ZidUmgebung().hilfe = [&](int k, int) {
        kontext = k;
        return true;
    };
    brn::test::Control<QPushButton>(&s, 57670)->click();
    EXPECT_EQ(kontext, 77);
}

TEST_F(SheetTest, EnterOnAPageMovesUnderBedienungAndOnOkAccepts)
{
    brn::ProgramState().m_bedienung = true;
    CTestSheet& s = Sheet();
    QSignalSpy ende(&s, &QDialog::finished);
    SeitenFeld(0, Objekt::ID_H)->setFocus();
    QTest::keyClick(SeitenFeld(0, Objekt::ID_H), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), SeitenFeld(0, Objekt::ID_L));
    EXPECT_EQ(ende.count(), 0);

    // The value is typed but not stored yet. Enter on the sheet's own button has to store the page
    // before the sheet ends, or L would lose the 30.
    TippeAuf(0, Objekt::ID_L, "30");
    QPushButton* ok = brn::test::Control<QPushButton>(&s, 1);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(s.m_objekte[0].m_cwdL.m_dW, 30.0);
}

// Relies on m_bedienung being off as the fixture leaves it. Enter in a field then does what a
// click on OK does: it stores, and page 1 becomes the remembered one.
TEST_F(SheetTest, EnterWithoutBedienungStoresAndGoesOn)
{
    CTestSheet& s = Sheet();
    QSignalSpy ende(&s, &QDialog::finished);
    s.SetActivePage(1);
    TippeAuf(1, Objekt::ID_D, "0,4");
    QTest::keyClick(SeitenFeld(1, Objekt::ID_D), Qt::Key_Return);
    QApplication::processEvents();  // the page posts the sheet's OK
    ASSERT_EQ(ende.count(), 1);
    EXPECT_DOUBLE_EQ(s.m_objekte[1].m_cwdD.m_dW, 0.4);
    EXPECT_EQ(s.m_nLetzteSeite, 1);
    EXPECT_TRUE(s.Seite(1)->IsModified());
}

// A page cannot end the sheet with a code of its own. The number sent is kept in m_nGeheZuL, and
// the page then goes the way of Enter, so its result is 1 and not 4.
TEST_F(SheetTest, ThePageCloseMessageTakesThePagesEnterPath)
{
    CTestSheet& s = Sheet();
    QSignalSpy ende(&s, &QDialog::finished);
    EXPECT_EQ(brn::ui::ZidSend(SeitenFeld(0, Objekt::ID_H), brn::ui::WM_ZID_SCHLIESSEN, 4L), 1);
    EXPECT_EQ(s.Seite(0)->m_nGeheZuW, -1);
    EXPECT_EQ(s.Seite(0)->m_nGeheZuL, 4);
    // Two steps are posted one after the other, the page's Enter path and from there the sheet's
    // OK; the second call handles what the first may leave.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(s.Seite(0)->m_nResult, 1);  // the Enter path sets the result to OK
}

// A focused button of the sheet acts for itself on Enter: Cancel cancels, Help helps, neither accepts.
TEST_F(SheetTest, EnterOnAFocusedButtonActsForThatButton)
{
    // Both settings are run, because Enter has a different meaning for fields in each, while a
    // focused button must act the same in both.
    for (bool bBedienung : {false, true}) {
        brn::ProgramState().m_bedienung = bBedienung;
        CTestSheet& s = Sheet();
        QSignalSpy ende(&s, &QDialog::finished);
        TippeAuf(0, Objekt::ID_L, "30");
        int nHilfe = 0;
        brn::ui::ZidUmgebung().hilfe = [&](int, int) {
            ++nHilfe;
            return true;
        };
        QPushButton* hilfe = brn::test::Control<QPushButton>(&s, 57670);
        hilfe->setFocus();
        // The key goes to whatever has the focus, not straight to the button, so the test also
        // notices when the button did not take it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(nHilfe, 1);
        EXPECT_EQ(ende.count(), 0);

        QPushButton* abbrechen = brn::test::Control<QPushButton>(&s, 2);
        abbrechen->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(ende.count(), 1);
        EXPECT_EQ(ende.at(0).at(0).toInt(), QDialog::Rejected);
        // The typed 30 is dropped: cancelling must not store the page on its way out.
        EXPECT_NE(s.m_objekte[0].m_cwdL.m_dW, 30.0);
        EXPECT_EQ(s.m_nLetzteSeite, 0);
    }
}

// Tab walks the page's fields, then the sheet's buttons, then the tabs, and comes back to the page,
// on every page: a page added after the buttons does not leave its fields behind them.
TEST_F(SheetTest, TabWalksThePageThenTheButtonsThenTheTabs)
{
    CTestSheet& s = Sheet();
    for (int nSeite : {0, 1}) {
        SCOPED_TRACE(nSeite);
        Tab(nSeite);
        brn::test::Verarbeite();
        QWidget* erstes = QApplication::focusWidget();
        ASSERT_NE(erstes, nullptr);
        ASSERT_TRUE(s.Seite(nSeite)->isAncestorOf(erstes));
        const int nErstes = brn::ui::ControlId(erstes);
        const std::vector<int> runde = brn::test::TabRunde();
        // Keeps end() - 5 below from pointing before the start of the list.
        ASSERT_GE(runde.size(), 5u);
        // The last four before the page again: the buttons and the tab bar (no id).
        EXPECT_EQ(std::vector<int>(runde.end() - 5, runde.end()), (std::vector<int>{1, 2, 57670, 0, nErstes}));
        // Everything before the last five entries has to be a field of this page. A button or a
        // field of another page among them would give a null pointer here.
        for (auto it = runde.begin(); it != runde.end() - 5; ++it)
            EXPECT_NE(s.Seite(nSeite)->Feld(*it), nullptr) << *it;
    }
}
