// The document window's frame: result pane beside the schematic, column widths, opening maximised.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QSplitter>

#include <QtTest/QTest>

#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "resources/CommandIds.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/CMainFrame.h"
#include "app/CSplitterFrame.h"
#include "app/CStandardToolBar.h"
#include "app/CdlgSkizzeBar.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "app/AppOrdner.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/ZidUmgebung.h"

namespace fs = std::filesystem;

namespace {

// Gives each test that uses it a folder of its own and a freshly built application inside it, so
// settings written by one test do not reach the next. Tests that work on a project call
// InitInstance first, then open a copy of a shipped sample. The toolbar, sketch bar and frame
// tests work on the application as constructed. The plain TEST cases further down call only static
// functions and need neither.
class DokumentRahmen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is set up before the application is constructed, so nothing the constructor
        // does can run ahead of it.
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        m_app = std::make_unique<CBrantelApp>(CStartModus{});
        // A fixed screen width keeps the result independent of the monitor the tests run on.
        m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
    }
    void TearDown() override { brn::test::RaeumeAppAuf(m_app); }
    fs::path Beispiel(const std::string& name)
    {
        // Tests open the copy, which leaves the shipped sample unchanged. A repeated call
        // overwrites the earlier copy, and a missing sample makes copy_file throw, which fails the
        // test.
        const fs::path ziel = m_tmp.Path() / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, ziel, fs::copy_options::overwrite_existing);
        return ziel;
    }

    // Declared before m_app because members are destroyed in reverse order: the folder outlives
    // the application even if TearDown left it alive.
    brn::test::TempFolder m_tmp;
    std::unique_ptr<CBrantelApp> m_app;
};

}  // namespace

TEST(SplitterFrame, ColumnsTakeAQuarterAndATwelfthOfTheClientAtLeastTen)
{
    struct Fall {
        int nBreite, nLinks, nRechts;
    };
    // Integer division with a floor of ten: 1000 gives 1000/4 = 250 and 1000/12 = 83. At 100 the
    // twelfth is 8 and is raised to 10, while the quarter, 25, stays. At 0 both columns are 10.
    for (const Fall& f : {Fall{1200, 300, 100}, Fall{1000, 250, 83}, Fall{100, 25, 10}, Fall{0, 10, 10}}) {
        const auto s = CSplitterFrame::SpaltenBreiten(f.nBreite);
        EXPECT_EQ(s.nLinks, f.nLinks) << f.nBreite;
        EXPECT_EQ(s.nRechts, f.nRechts) << f.nBreite;
    }
}

TEST(FunkView, EachUpdateReplacesTheBlockWhateverItHeld)
{
    const QString skelett = CFunkView::Skelett();
    ASSERT_TRUE(skelett.contains("td.erfuellt")) << "the skeleton carries the classes of the result";
    const QString erste = CFunkView::SeiteMitErgebnis(skelett, "<table><tr><td class=\"erfuellt\">ja</td></tr></table>");
    EXPECT_TRUE(erste.contains("class=\"erfuellt\""));
    EXPECT_TRUE(erste.trimmed().endsWith("</html>"));
    // A later page cuts before the first table: the old result is gone.
    const QString zweite = CFunkView::SeiteMitErgebnis(erste, "<TABLE><tr><td class=\"NOK\">1</td></tr></TABLE>");
    // The search text includes the cell's closing bracket and content, because the class name
    // alone also occurs in the skeleton's style sheet and would be found on every page.
    EXPECT_FALSE(zweite.contains("erfuellt\">ja"));
    // The second page is built from the first one, not from the skeleton, so a closing tag left
    // over from the first block would make this count 2.
    EXPECT_EQ(zweite.count("</div>"), 1);
    EXPECT_TRUE(zweite.contains("class=\"NOK\""));
    // Without a block the page stays as it was.
    EXPECT_EQ(CFunkView::SeiteMitErgebnis("<html><body>x</body></html>", "y"), "<html><body>x</body></html>");
}

TEST_F(DokumentRahmen, ResultPaneShowsTheProofTablesOnlyAfterTheCalculation)
{
    ASSERT_TRUE(m_app->InitInstance());
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(Beispiel("Gas-Brennwert-Ueberdruck.bn1"));
    ASSERT_NE(pDoc, nullptr);
    CDokumentFenster* f = m_app->Rahmen().FensterVon(pDoc);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->FunkView(), nullptr);
    // The sample carries its last result; a change makes it invalid, and the head then writes
    // its summary without verdicts.
    EXPECT_TRUE(f->FunkView()->toPlainText().contains(QString::fromUtf8("erfüllt")));
    pDoc->SetModifiedFlag(true);
    f->AktualisiereAnsichten();
    EXPECT_FALSE(f->FunkView()->toPlainText().contains(QString::fromUtf8("erfüllt")));
    // The pane is left of the schematic.
    EXPECT_EQ(f->Splitter()->widget(0), f->FunkView());

    pDoc->OnBerechnung();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    f->AktualisiereAnsichten();
    const QString nachher = f->FunkView()->Seite();
    // Two spellings are checked on purpose: the page source carries the ASCII class name, while
    // the rendered plain text carries the word with its umlaut.
    EXPECT_TRUE(nachher.contains("class=\"erfuellt\""));
    EXPECT_TRUE(f->FunkView()->toPlainText().contains(QString::fromUtf8("erfüllt")));
    // The browser's style subset colours the verdict cells: white on green.
    QTextCursor c = f->FunkView()->document()->find(QString::fromUtf8("erfüllt"));
    // A null cursor means the word was not found; currentTable below likewise returns null when
    // the match lies outside a table. Both are asserted before use.
    ASSERT_FALSE(c.isNull());
    QTextTable* tabelle = c.currentTable();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->cellAt(c).format().background().color(), QColor(0x2d, 0x71, 0x00));
    // After find the cursor stands at the end of the match, and charFormat describes the character
    // before it, so this is the colour of the verdict's last letter.
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::white));
    // The skeleton's style sheet stays in front, the block is closed once.
    EXPECT_TRUE(nachher.contains("td.erfuellt"));
    EXPECT_EQ(nachher.count("</div>"), 1);
}

TEST_F(DokumentRahmen, ANewWindowOpensMaximisedAfterARestoredOne)
{
    ASSERT_TRUE(m_app->InitInstance());
    CBrantelDoc* pErstes = m_app->OpenDocumentFile(Beispiel("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(pErstes, nullptr);
    QMdiSubWindow* erstes = m_app->Rahmen().MdiArea()->activeSubWindow();
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(erstes->isMaximized());
    // The first window is restored so that the second cannot simply take over the maximised state
    // of its neighbour.
    erstes->showNormal();
    EXPECT_FALSE(erstes->isMaximized());

    CBrantelDoc* pZweites = m_app->OpenDocumentFile(Beispiel("Gas-Brennwert-Ueberdruck.bn1"));
    ASSERT_NE(pZweites, nullptr);
    QMdiSubWindow* zweites = m_app->Rahmen().MdiArea()->activeSubWindow();
    // If the second project had not become the active window, the next check would only look at
    // the first one again.
    ASSERT_NE(zweites, erstes);
    EXPECT_TRUE(zweites->isMaximized());
}

TEST_F(DokumentRahmen, ToolbarSlotsCommandsAndCaptionsFollowTheTableAndZep)
{
    struct Zeile {
        int nSlot, nBefehl;
        const char* pszText;
    };
    // Slot numbers count the gaps too: the 17 buttons listed here and the 7 separators checked
    // below make up the 24 slots. The numbers left out of this table (3, 6, 10, 13, 16, 18, 21)
    // are those separators.
    const Zeile tabelle[] = {{0, 57600, "Neu"},         {1, 57601, "Öffnen"},    {2, 57603, "Speichern"},
                             {4, 40005, "Ergebnis"},    {5, 40014, "Optimieren"}, {7, 40006, "Aufstellraum"},
                             {8, 40001, "Grunddaten"},  {9, 32777, "Aufbau"},     {11, 32783, "Projekt"},
                             {12, 40007, "Bemerkung"},  {14, 40004, "Nebenluft"}, {15, 40003, "Kopf"},
                             {17, 40041, "Drucken"},    {19, 40018, "Rückgängig"}, {20, 40019, "Wiederherstellen"},
                             {22, 57612, "Email"},      {23, 57669, "Hilfe"}};
    CStandardToolBar bar;
    bar.CreateEx(1280);
    EXPECT_EQ(bar.SlotAnzahl(), 24);  // "ZEP" 0: no quotation button
    EXPECT_EQ(bar.KnopfAnzahl(), 17);
    for (const Zeile& z : tabelle) {
        // Checks both directions: the command leads to the slot, and the slot leads to a button
        // with the expected caption.
        EXPECT_EQ(bar.FindCommand(z.nBefehl), z.nSlot) << z.nBefehl;
        ASSERT_NE(bar.Knopf(z.nSlot), nullptr) << z.nSlot;
        EXPECT_EQ(bar.Knopf(z.nSlot)->text(), QString::fromUtf8(z.pszText));
    }
    for (int nSeparator : {3, 6, 10, 13, 16, 18, 21}) EXPECT_EQ(bar.Knopf(nSeparator), nullptr) << nSeparator;
    EXPECT_EQ(bar.FindCommand(40017), -1);
    EXPECT_EQ(bar.FindCommand(12345), -1);
    EXPECT_EQ(bar.FindCommand(0), -1);  // a gap is no command
    EXPECT_EQ(bar.Knopf(17)->popupMode(), QToolButton::MenuButtonPopup);

    // The setting has to be written before CreateEx, which picks it up while building. The second
    // call replaces the buttons instead of appending to them: 25 slots, not 49, with the extra
    // button in the last slot, 24.
    brn::AppIni().WriteInt("ZEP", "ZEP", 1);
    bar.CreateEx(1280);
    EXPECT_EQ(bar.SlotAnzahl(), 25);
    EXPECT_EQ(bar.FindCommand(40017), 24);
    EXPECT_EQ(bar.Knopf(24)->text(), "Angebot");
}

TEST(StandardToolBar, ButtonWidthSharesTheScreenAmongTheButtons)
{
    // Worked in integers: 1280/18 = 71, plus 18 buttons, minus 25 slots, gives 64. The counts 18
    // and 25 match the bar with the extra button, 17 and 24 the bar without it.
    EXPECT_EQ(CStandardToolBar::KnopfBreite(1280, 18, 25), 1280 / 18 + 18 - 25);  // 64
    EXPECT_EQ(CStandardToolBar::KnopfBreite(1024, 17, 24), 1024 / 17 + 17 - 24);  // 53
    // With no buttons the width is 0 rather than a division by zero.
    EXPECT_EQ(CStandardToolBar::KnopfBreite(1024, 0, 24), 0);
}

TEST_F(DokumentRahmen, PrinterDropDownKeepsUndefinedWithoutANameAndTakesTheDefinedOne)
{
    EXPECT_EQ(CStandardToolBar::DruckerTexte(), (QStringList{"undefiniert", "undefiniert"}));
    // Only the second name is set, so the first entry has to keep its placeholder; the list stays
    // at two entries either way.
    brn::AppIni().WriteString("LuL", "Drucker2", "Laser Büro");
    EXPECT_EQ(CStandardToolBar::DruckerTexte(), (QStringList{"undefiniert", "Laser Büro"}));
}

TEST_F(DokumentRahmen, SketchBarAddsExistingStringsOnly)
{
    CdlgSkizzeBar bar;
    // An id without a string adds no empty row: the next string still gets index 0.
    EXPECT_EQ(bar.AddString(999999), -1);
    EXPECT_EQ(bar.AddString(10460), 0);
    EXPECT_EQ(bar.AddString(10402), 1);
    bar.SetCurSel(1);
    EXPECT_EQ(bar.GetCurSel(), 1);
    // Clearing the list also drops the selection, so the index goes back to -1 instead of pointing
    // at a removed row.
    bar.ResetContent();
    EXPECT_EQ(bar.GetCurSel(), -1);
    bar.EnableControls(false);
    EXPECT_FALSE(bar.Liste()->isEnabled());
}

TEST_F(DokumentRahmen, MainFrameCarriesToolbarSketchBarAndStatusPanes)
{
    CMainFrame& rahmen = m_app->Rahmen();
    ASSERT_NE(rahmen.ToolBar(), nullptr);
    ASSERT_NE(rahmen.SkizzeBar(), nullptr);
    QStringList panes;
    // The labels are collected without regard to their order; only the presence of the three texts
    // counts.
    for (QLabel* l : rahmen.statusBar()->findChildren<QLabel*>()) panes << l->text();
    EXPECT_TRUE(panes.contains("UF") && panes.contains("NUM") && panes.contains("RF")) << panes.join(",").toStdString();
}

// At the window's size at start no toolbar caption is cut: on a screen that can hold the toolbar
// every button is on the bar (none pushed into the overflow menu); on any screen no button is
// squeezed below its caption.
TEST_F(DokumentRahmen, AtTheStartSizeNoToolbarCaptionIsCut)
{
    CMainFrame& rahmen = m_app->Rahmen();
    // A maximised window would not keep the size set by resize below.
    rahmen.showNormal();
    CStandardToolBar* bar = rahmen.ToolBar();
    ASSERT_NE(bar, nullptr);
    for (int nBildschirm : {800, 1024, 1366, 1920, 2560}) {
        SCOPED_TRACE(nBildschirm);
        // The bar is rebuilt for each screen before its size hint is read, since the start width
        // is derived from that hint.
        bar->CreateEx(CMainFrame::LeistenBreite(nBildschirm));
        const int nBreite = CMainFrame::StartBreite(bar->sizeHint().width(), nBildschirm);
        // On a screen narrower than kBreite the frame may be wider than the screen, but not wider
        // than kBreite.
        EXPECT_LE(nBreite, std::max(nBildschirm, CMainFrame::kBreite));
        rahmen.resize(nBreite, CMainFrame::kHoehe);
        // Lets the layout settle; button geometry read before this could still belong to the
        // previous width.
        QApplication::processEvents();
        const QRect flaeche = bar->contentsRect();
        for (int i = 0; i < bar->SlotAnzahl(); ++i) {
            QToolButton* knopf = bar->Knopf(i);
            // Separator slots have no button.
            if (!knopf) continue;
            SCOPED_TRACE(knopf->text().toStdString());
            if (nBildschirm >= 1366) {
                EXPECT_TRUE(knopf->isVisible());
                EXPECT_TRUE(flaeche.contains(knopf->geometry())) << knopf->geometry().right() << " > " << flaeche.right();
            }
            // On the narrower screens a button may be hidden, so only visible ones are measured
            // against their caption.
            if (knopf->isVisible()) EXPECT_GE(knopf->width(), knopf->fontMetrics().horizontalAdvance(knopf->text()));
        }
    }
}

TEST_F(DokumentRahmen, MovingTheMouseOverTheFocusedResultPaneGivesTheFocusBackToTheSchematic)
{
    ASSERT_TRUE(m_app->InitInstance());
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(Beispiel("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(pDoc, nullptr);
    CMainFrame& rahmen = m_app->Rahmen();
    rahmen.show();
    rahmen.activateWindow();
    // A widget reports focus only while its window is active, so the frame is shown and activated
    // before the pane is given the focus.
    QApplication::setActiveWindow(&rahmen);
    CDokumentFenster* f = rahmen.FensterVon(pDoc);
    ASSERT_NE(f, nullptr);
    f->FunkView()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->FunkView()->hasFocus());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(20, 20), f->FunkView()->viewport()->mapToGlobal(QPointF(20, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent to the viewport because a scroll area receives its mouse events there. sendEvent
    // delivers at once, so the focus can be checked without processing further events.
    QApplication::sendEvent(f->FunkView()->viewport(), &bewegung);
    EXPECT_FALSE(f->FunkView()->hasFocus());
    EXPECT_TRUE(f->Splitter()->widget(1)->hasFocus());
}

// The program's window calculates: the menu command reaches the view, the result pane and the main
// frame's sketch bar follow, and a letter key opens the chimney in the guided input.
TEST_F(DokumentRahmen, TheWindowCalculatesThroughItsView)
{
    ASSERT_TRUE(m_app->InitInstance());
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(Beispiel("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(pDoc, nullptr);
    CDokumentFenster* f = m_app->Rahmen().FensterVon(pDoc);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View(), nullptr);
    EXPECT_EQ(f->Splitter()->widget(1), f->View());
    pDoc->SetModifiedFlag(true);
    // Starting from an invalid result makes sure the validity seen below comes from the triggered
    // command, not from the sample.
    ASSERT_FALSE(pDoc->ErgebnisGueltig);
    QApplication::processEvents();

    brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(pDoc->ErgebnisGueltig);
    EXPECT_GT(m_app->Rahmen().SkizzeBar()->Liste()->count(), 0);
    EXPECT_TRUE(f->FunkView()->toPlainText().contains(QString::fromUtf8("erfüllt")));

    f->View()->setFocus();
    // The key goes straight to the view, which was given the focus just before.
    QTest::keyClick(f->View(), Qt::Key_T);
    // Several rounds, because handling one event can post further ones that a single pass may
    // leave waiting.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_NE(f->View()->m_pMaster, nullptr);
    EXPECT_TRUE(f->View()->m_pMaster->isVisible());
    EXPECT_FALSE(f->View()->m_pMaster->Kopfzeile().isEmpty());
}
