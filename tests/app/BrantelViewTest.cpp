// The document view on a sample: its keys, the close requests of "ZIDDlgCloseMessage", hover hint
// and value pop-up, clicks into the guided input, the calculation and the optimisation with the
// cross-section table, the sketch bar, printing and the measures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStatusBar>

#include "app/AnsichtFabriken.h"
#include "app/CBrantelView.h"
#include "app/CdlgSkizzeBar.h"
#include "calculation/COpti_E.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/elements/MasterMeldung.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/InnenTab.h"
#include "exchange/CBefehlszeile.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "support/BeispielUmgebung.h"
#include "support/SkizzenPixel.h"
#include "support/TempFolder.h"
#include "ui/CParsedEdit.h"
#include "ui/CWndWerteInfo.h"
#include "ui/ZidUmgebung.h"

namespace {

namespace fs = std::filesystem;

// An own element dialog that records how the view hands it to the document.
class CElementDialogAttrappe : public IElementDialog {
public:
    // One recorded call of Anwenden(). The entries are made with braces, so the order of the two
    // fields matters.
    struct Anwendung {
        int nCode;
        bool bAussen;
    };
    // Both recorders are held by reference and must outlive the dialog, because even its
    // destructor writes into one of them. The fixture therefore owns them, not the single test.
    explicit CElementDialogAttrappe(std::vector<Anwendung>& protokoll, std::vector<std::string>& ereignisse)
        : m_protokoll(protokoll), m_ereignisse(ereignisse)
    {
    }
    // Destruction is an event of its own: "ohne Meldung" followed by "zu" means the view closed
    // the dialog silently and then destroyed it, while "ohne Meldung" alone means it still exists.
    ~CElementDialogAttrappe() override { m_ereignisse.push_back("zu"); }
    QWidget* Fenster() override { return &m_fenster; }
    void CloseWithoutNotify() override { m_ereignisse.push_back("ohne Meldung"); }
    // No follow-up commands are returned, so a command found pending after a close was posted by
    // the view itself.
    CBrantelDoc::Folgebefehle Anwenden(CBrantelDoc&, int nCode, bool bAussen) override
    {
        m_protokoll.push_back({nCode, bAussen});
        return {};
    }
    QWidget m_fenster;
    std::vector<Anwendung>& m_protokoll;
    std::vector<std::string>& m_ereignisse;
};

// The cross-section table as the view fills and reads it.
class CQTabAttrappe : public IQTabPanel {
public:
    QWidget* Fenster() override { return &m_fenster; }
    // The last two measures are dropped: the tests compare the old diameter alone.
    void SetAlterQuerschnitt(int nForm, double d, double, double) override
    {
        m_nAltForm = nForm;
        m_dAltD = d;
    }
    void SetLegende(const std::string& text) override { m_legende = text; }
    // Clears the rows only; the selection and the old cross-section stay as they were set last.
    void ResetContent() override { m_zeilen.clear(); }
    void AddString(const std::string& zeile) override { m_zeilen.push_back(zeile); }
    void SetCurSel(int n) override { m_nWahl = n; }
    // The view's closing of the panel depends on this answer: true brings the old cross-section
    // back, false keeps the chosen candidate. A test sets the flag before it sends the close
    // message.
    bool IsAbbruch() const override { return m_bAbbruch; }
    QWidget m_fenster;
    std::vector<std::string> m_zeilen;
    std::string m_legende;
    // -1 means not set yet, so a selection of row 0 can be told from no selection at all.
    int m_nWahl = -1, m_nAltForm = -1;
    double m_dAltD = 0.0;
    bool m_bAbbruch = false;
};

class CInfoAttrappe : public IInfoPanel {
public:
    QWidget* Fenster() override { return &m_fenster; }
    void SetInfo(const std::string& text) override { m_text = text; }
    QWidget m_fenster;
    std::string m_text;
};

// Runs the view against real sample documents, but with messages, status bar, sketch bar and
// dialog factories under the test's control. Much of that state is shared by the whole process, so
// SetUp() sets it to known values and TearDown() puts it back; a test sets the factories it needs
// itself, before the command that uses them.
class BrantelView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are collected here instead of being shown, so no box blocks the run and a test
        // can read the text.
        brn::ProgramState().m_messages = &m_meldungen;
        // The flag is process-wide and decides, among other things, whether the keys E and Q
        // calculate or optimise; a value left by an earlier test would change the command.
        brn::ProgramState().m_ergebnisGueltig = false;
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::ui::ZidUmgebung().statusleiste = &m_status;
        // With empty factories the view has no own dialogs to open, and a command that needs one
        // ends in a message.
        CBrantelView::Fabriken() = {};
    }
    void TearDown() override
    {
        // The views go before the documents, since each was built on a reference to its document.
        // Doing it here also lets dialogs still open write their last events while the recorders
        // exist.
        m_views.clear();
        m_docs.clear();
        CBrantelView::Fabriken() = {};
        // Drops the pointer to m_status, which dies with the fixture.
        brn::ui::ZidUmgebung() = {};
        // m_meldungen is a member too, so the global pointer has to leave it before the fixture is
        // destroyed.
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        brn::ProgramState().m_ergebnisGueltig = false;
    }

    // The sample in a shown view with its schematic drawn.
    CBrantelView& Oeffne(const std::string& name)
    {
        // The document is held through a unique_ptr, so its address stays the same when a second
        // Oeffne() makes the vector grow; the view relies on that.
        m_docs.push_back(m_umgebung.Oeffne(name));
        auto view = std::make_unique<CBrantelView>(*m_docs.back());
        view->SetSkizzeBar(&m_bar);
        view->resize(1000, 760);
        view->show();
        // The window has to be exposed before the first drawing, because the tests take their
        // mouse positions from what has been drawn.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->OnInitialUpdate();
        view->repaint();  // the drawing sets the hit rectangles
        m_views.push_back(std::move(view));
        // The reference stays valid when further views are opened: the vector moves the pointers,
        // not the views.
        return *m_views.back();
    }
    // Lets posted commands run. A test that wants to see a command still pending reads
    // Ausstehend() before calling this.
    static void Verarbeite()
    {
        // Several rounds, because a command handled in one round may post another that needs the
        // next.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // The client pixel at the middle of a node's rectangle (picture y up).
    static QPoint Mitte(const CBrantelView& v, const NavRect& r)
    {
        return brn::test::SkizzenMitte(*const_cast<CBrantelView&>(v).GetDocument().Navigator, v.size(), r);
    }
    // The drawn node of this kind and number, or null. The pointer leads into the document's
    // Navigator and is not owned by the caller.
    static const CNavigate* Knoten(CBrantelDoc& doc, int nArt, int nNummer)
    {
        std::vector<const CNavigate*> alle;
        doc.Navigator->Sammle(alle);
        // A rectangle without width offers no point to click, so such a node is passed over and
        // the search goes on with the next one of the same kind and number.
        for (const CNavigate* k : alle)
            if (k->m_nArt == nArt && k->m_nNummer == nNummer && k->m_rect.right > k->m_rect.left) return k;
        return nullptr;
    }
    // A copy as a vector, so that it can be compared with a literal list and keeps its content
    // when the view's own list is emptied.
    static std::vector<int> Ausstehend(const CBrantelView& v)
    {
        return std::vector<int>(v.AusstehendeBefehle().begin(), v.AusstehendeBefehle().end());
    }

    brn::test::CBeispielUmgebung m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    QStatusBar m_status;
    // One bar serves all views of a test, as the views of two windows share it in the activation
    // test.
    CdlgSkizzeBar m_bar;
    // What the own-dialog stand-ins record; they may live as long as their view.
    std::vector<CElementDialogAttrappe::Anwendung> m_protokoll;
    std::vector<std::string> m_ereignisse;
    // Members are destroyed in reverse order of declaration: views first, then documents, then the
    // recorders above. Keep this order, the recorders must be the last of these to go.
    std::vector<std::unique_ptr<CBrantelDoc>> m_docs;
    std::vector<std::unique_ptr<CBrantelView>> m_views;
};

// ---------------------------------------------------------------- keys

TEST_F(BrantelView, LetterKeysPostTheirCommandsAndFunctionKeysNone)
{
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();
    // One key stroke with the state of the result it meets; erwartet is the full list of pending
    // commands, empty when the key must do nothing.
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        bool bGueltig;
        std::vector<int> erwartet;
    };
    // E and Q appear twice because they share a meaning that changes with the result: without a
    // valid one they calculate, with one they optimise the cross-section.
    const std::vector<Fall> faelle{
        {Qt::Key_A, {}, false, {brn::ID_AUFBAU}},
        {Qt::Key_A, Qt::ShiftModifier, false, {brn::ID_AUFBAU}},
        {Qt::Key_B, {}, false, {brn::ID_BEMERKUNGEN}},
        {Qt::Key_E, {}, false, {brn::ID_BERECHNUNG}},
        {Qt::Key_Q, {}, false, {brn::ID_BERECHNUNG}},
        {Qt::Key_E, {}, true, {brn::ID_QUERSCHNITT_OPTIMIEREN}},
        {Qt::Key_Q, {}, true, {brn::ID_QUERSCHNITT_OPTIMIEREN}},
        {Qt::Key_G, {}, false, {brn::ID_GRUNDDATEN}},
        {Qt::Key_I, {}, false, {brn::ID_VERBINDUNG}},
        {Qt::Key_K, {}, false, {brn::ID_SCHORNSTEINKOPF}},
        {Qt::Key_N, {}, false, {brn::ID_FILE_NEW}},
        {Qt::Key_O, {}, false, {brn::ID_FILE_OPEN}},
        {Qt::Key_S, {}, false, {brn::ID_FILE_SAVE}},
        // Print and preview only while their menu entries are offered (with a valid result).
        {Qt::Key_P, {}, false, {}},
        {Qt::Key_P, {}, true, {brn::ID_DRUCKEN_EXPORT}},
        {Qt::Key_R, {}, false, {brn::ID_PROJEKTDATEN}},
        {Qt::Key_T, {}, false, {brn::ID_SCHORNSTEIN}},
        {Qt::Key_U, {}, false, {}},
        {Qt::Key_U, {}, true, {brn::ID_SEITENANSICHT}},
        {Qt::Key_W, {}, false, {brn::ID_WAERMEERZEUGER}},
        {Qt::Key_Y, {}, false, {brn::ID_WIEDERHERSTELLEN}},
        {Qt::Key_Z, {}, false, {brn::ID_RUECKGAENGIG}},
        {Qt::Key_C, {}, false, {}},
        {Qt::Key_A, Qt::ControlModifier, false, {}},  // the accelerator's
        {Qt::Key_F2, {}, false, {}},
        {Qt::Key_F3, {}, false, {}},
        {Qt::Key_F4, {}, false, {}},
        {Qt::Key_F5, {}, false, {}},
        {Qt::Key_F8, {}, false, {}},
        {Qt::Key_F11, {}, false, {}},
        {Qt::Key_5, Qt::KeypadModifier, false, {}},
        {Qt::Key_Plus, Qt::KeypadModifier, false, {}},
        {Qt::Key_Enter, Qt::KeypadModifier, false, {}},
    };
    // Key events are sent to the view itself, which therefore takes the focus once before the
    // loop.
    v.setFocus();
    for (const Fall& f : faelle) {
        // Both flags are set together: the program's own and, below, that of the document. Setting
        // just one would describe a state in which keys and menus disagree.
        brn::ProgramState().m_ergebnisGueltig = f.bGueltig;
        d.ErgebnisGueltig = f.bGueltig ? 1 : 0;  // the menus ask the view's own document
        QTest::keyPress(&v, f.taste, f.mod);
        QTest::keyRelease(&v, f.taste, f.mod);
        // Read while the command is still pending. Running it would open dialogs or calculate and
        // so change the state for the next key.
        EXPECT_EQ(Ausstehend(v), f.erwartet) << QKeySequence(f.taste | f.mod).toString().toStdString();
        // Drops the command without running it, so the next row starts with an empty list.
        v.LeereAusstehende();
    }

    // L only with a secondary-air device in single occupancy; M not for the arrangements 0x30 and 0x10000.
    d.Aufbau.Nebenluft.m_sW = 0;
    QTest::keyClick(&v, Qt::Key_L);
    EXPECT_TRUE(Ausstehend(v).empty());
    d.Aufbau.Nebenluft.m_sW = 1;
    QTest::keyClick(&v, Qt::Key_L);
    EXPECT_EQ(Ausstehend(v), std::vector<int>{brn::ID_NEBENLUFT});
    v.LeereAusstehende();
    d.Mehrfachbelegung = 1;
    QTest::keyClick(&v, Qt::Key_L);
    EXPECT_TRUE(Ausstehend(v).empty());
    d.Mehrfachbelegung = 0;

    // M only when the arrangement code has no 3 in its second hex digit (the 1 in its fifth does
    // not fit the layout's code).
    for (const auto& [nCode, bRaum] : std::vector<std::pair<int, bool>>{{0x00, true}, {0x10, true}, {0x31, false}, {0x130, false}}) {
        // The digit looked at is (code >> 4) & 0xF: 0x10 gives 1 and the key works, 0x31 and 0x130
        // both give 3 and it does not. The code is a short, which ends at 32767, so 0x10000 =
        // 65536 cannot be stored in it.
        d.Aufbau.AnordnungCode.m_sW = static_cast<short>(nCode);
        QTest::keyClick(&v, Qt::Key_M);
        EXPECT_EQ(Ausstehend(v), bRaum ? std::vector<int>{brn::ID_AUFSTELLRAUM} : std::vector<int>{}) << nCode;
        v.LeereAusstehende();
    }
}

// ---------------------------------------------------------------- ZIDDlgCloseMessage

TEST_F(BrantelView, CloseRequestsHandTheOwnDialogBackAsAsked)
{
    auto& protokoll = m_protokoll;
    auto& ereignisse = m_ereignisse;
    // The factory is asked with the template id of the dialog wanted; checking it here proves that
    // the command was mapped to the right dialog.
    CBrantelView::Fabriken().elementDialog = [&](CBrantelView&, int nDlgId) -> std::unique_ptr<IElementDialog> {
        EXPECT_EQ(nDlgId, CBrantelView::IDD_OBERFLTEMP);
        return std::make_unique<CElementDialogAttrappe>(protokoll, ereignisse);
    };
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    // The master must exist, or the view would ignore the close requests and the table below would
    // test nothing.
    ASSERT_NE(v.m_pMaster, nullptr);

    // A close request and its full outcome: the code and origin handed to Anwenden(), the dialog's
    // events in order, whether it stays open, and the commands posted afterwards.
    struct Fall {
        long wParam, lParam;
        int nCode;
        bool bAussen;
        std::vector<std::string> ereignisse;
        bool bBleibt;
        std::vector<int> gepostet;
    };
    // In these rows a negative lParam is a request from outside and arrives with bAussen true;
    // with 0 or the template id the dialog itself asked, and wParam is the code. Of the outside
    // requests, -4 hands over code 2 and the others code 1; -3 also posts the dialog's command so
    // that it opens again, and -2 leaves the dialog alive.
    const std::vector<Fall> faelle{
        {0, -4, 2, true, {"zu"}, false, {}},
        {1, -3, 1, true, {"ohne Meldung", "zu"}, false, {brn::ID_OBERFLAECHENTEMPERATUR}},
        {1, -2, 1, true, {"ohne Meldung"}, true, {}},
        {1, -1, 1, true, {"ohne Meldung", "zu"}, false, {}},
        {2, CBrantelView::IDD_OBERFLTEMP, 2, false, {"zu"}, false, {}},
        {1, 0, 1, false, {"zu"}, false, {}},
    };
    for (const Fall& f : faelle) {
        // Each row opens its own dialog, since most requests destroy it.
        v.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
        ASSERT_NE(v.m_pDlgElement, nullptr);
        EXPECT_EQ(v.m_nDlgId, CBrantelView::IDD_OBERFLTEMP);
        // Emptied after the opening, so that only what the close request causes is counted.
        protokoll.clear();
        ereignisse.clear();
        EXPECT_EQ(v.OnDlgClose(f.wParam, f.lParam), 1) << f.lParam;
        ASSERT_EQ(protokoll.size(), 1u) << f.lParam;
        EXPECT_EQ(protokoll[0].nCode, f.nCode) << f.lParam;
        EXPECT_EQ(protokoll[0].bAussen, f.bAussen) << f.lParam;
        EXPECT_EQ(ereignisse, f.ereignisse) << f.lParam;
        // The pointer and, on the next line, the template id must agree: both set while the dialog
        // lives, both cleared when it is gone.
        EXPECT_EQ(v.m_pDlgElement != nullptr, f.bBleibt) << f.lParam;
        EXPECT_EQ(v.m_nDlgId != 0, f.bBleibt) << f.lParam;
        EXPECT_EQ(Ausstehend(v), f.gepostet) << f.lParam;
        v.LeereAusstehende();
        // Removes the dialog that the request -2 leaves open, so the next row begins without one.
        v.CloseElementDialog();
    }
    // Without an own dialog the view answers 0; without a master it ignores the message.
    EXPECT_EQ(v.OnDlgClose(1, -1), 0);
    // The document's request reaches the view as the message without a template id.
    v.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
    protokoll.clear();
    // The single value -4 has the effect of the table's first row: code 2 from outside, and the
    // dialog is destroyed. The send returns the handler's answer, so the result can be checked
    // without running the event loop.
    EXPECT_EQ(brn::ui::ZidSendAn(&v, brn::ui::ZID_DLG_CLOSE_MESSAGE, -4L), 1);
    ASSERT_EQ(protokoll.size(), 1u);
    EXPECT_EQ(protokoll[0].nCode, 2);
    EXPECT_EQ(v.m_pDlgElement, nullptr);
}

// Only one own dialog is open at a time. The second command hands the first dialog to the document
// with code 1, as a request from outside, before the new one takes its place.
TEST_F(BrantelView, OpeningAnotherOwnDialogHandsTheOpenOneOverFirst)
{
    auto& protokoll = m_protokoll;
    auto& ereignisse = m_ereignisse;
    CBrantelView::Fabriken().elementDialog = [&](CBrantelView&, int) -> std::unique_ptr<IElementDialog> {
        return std::make_unique<CElementDialogAttrappe>(protokoll, ereignisse);
    };
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    v.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
    v.OnCommand(brn::ID_RAUCHSAUGER);
    // Exactly one entry: the first dialog was handed over once, and the new one has not been
    // handed over at all.
    ASSERT_EQ(protokoll.size(), 1u);
    EXPECT_EQ(protokoll[0].nCode, 1);
    EXPECT_TRUE(protokoll[0].bAussen);
    EXPECT_EQ(v.m_nDlgId, CBrantelView::IDD_SAUGER);
    // The view now remembers the command of the dialog that is open, not that of the one it
    // replaced.
    EXPECT_EQ(v.m_nNextCmd, brn::ID_RAUCHSAUGER);
}

// Relies on SetUp() having emptied the factories: the commands are known to the view, but nothing
// can make their dialogs.
TEST_F(BrantelView, MissingDialogGivesAClearMessage)
{
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    for (int nId : {brn::ID_RAUCHSAUGER, brn::ID_DRUCKEN_EXPORT, brn::ID_DRUCKER_DEFINIEREN}) {
        m_meldungen.m_entries.clear();
        // The command still counts as handled, although all it gives is the message.
        EXPECT_TRUE(v.OnCommand(nId));
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << nId;
        EXPECT_NE(m_meldungen.m_entries[0].text.find("nicht verfügbar"), std::string::npos) << nId;
    }
    EXPECT_EQ(v.m_pDlgElement, nullptr);
}

// ---------------------------------------------------------------- hover and clicks

TEST_F(BrantelView, HoverShowsHintThenThePopupAfterThreeTicksAndLeavingHidesIt)
{
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    v.OnCommand(brn::ID_BERECHNUNG);  // the pop-up lists the section's results
    v.repaint();
    const CNavigate* k = Knoten(v.GetDocument(), NK_SCHORN, 1);
    ASSERT_NE(k, nullptr);
    const QPoint p = Mitte(v, k->m_rect);
    // The cursor is moved and the handler is also called directly, so the test does not depend on
    // when or whether the platform delivers the move event.
    QTest::mouseMove(&v, p);
    v.OnMouseMove(p);
    // The hint is the text for the kind of node followed by the node's number, here 1.
    EXPECT_EQ(m_status.currentMessage().toStdString(), brn::LoadString(61218) + " 1");
    EXPECT_TRUE(v.m_bUeberKnoten);
    EXPECT_EQ(v.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_NE(v.m_werteInfo.pInfo, nullptr);
    EXPECT_FALSE(v.m_werteInfo.pInfo->isVisible());
    // Compared as pointers: the pop-up refers to the very element behind the node.
    EXPECT_EQ(v.m_werteInfo.pInfo->m_pWerte, k->m_pElement);
    EXPECT_FALSE(v.m_werteInfo.pInfo->m_arrNamen.empty()) << "the section's values of the load case";
    // The size is worked out while the pop-up is still hidden, so it can be shown later without
    // further preparation.
    EXPECT_FALSE(v.m_werteInfo.pInfo->m_rect.isEmpty());

    // The ticks are given by hand, which makes the delay exact and independent of the clock: after
    // two the pop-up is still hidden, the third shows it.
    v.OnTimer();
    v.OnTimer();
    EXPECT_FALSE(v.m_werteInfo.pInfo->isVisible());
    v.OnTimer();
    EXPECT_TRUE(v.m_werteInfo.pInfo->isVisible());

    // Moving inside the node keeps it; leaving every node hides it and gives the cursor back.
    v.OnMouseMove(p + QPoint(1, 0));
    EXPECT_TRUE(v.m_werteInfo.pInfo->isVisible());
    // A point in the window's corner, outside the nodes of the drawing.
    v.OnMouseMove(QPoint(2, 2));
    EXPECT_FALSE(v.m_werteInfo.pInfo->isVisible());
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(m_status.currentMessage().toStdString(), "Drücken Sie F1, um Hilfe zu erhalten.");
    EXPECT_FALSE(v.m_bUeberKnoten);

    // Leaving the window does the same.
    v.OnMouseMove(p);
    for (int i = 0; i < 3; ++i) v.OnTimer();
    ASSERT_TRUE(v.m_werteInfo.pInfo->isVisible());
    QEvent verlassen(QEvent::Leave);
    // sendEvent() delivers at once, so the effects can be checked in the next lines without
    // Verarbeite().
    QApplication::sendEvent(&v, &verlassen);
    EXPECT_FALSE(v.m_werteInfo.pInfo->isVisible());
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
}

// The head's node stands for two things: while the fan is active, hint, pop-up and click lead to
// the fan, otherwise to the head itself. The node and the point clicked are the same both times.
TEST_F(BrantelView, HeadWithActiveFanHintsAndOpensTheFan)
{
    std::vector<int> geoeffnet;
    CBrantelView::Fabriken().elementDialog = [&](CBrantelView&, int nDlgId) -> std::unique_ptr<IElementDialog> {
        geoeffnet.push_back(nDlgId);
        // Only the id asked for matters here; the view has to cope with a factory that makes no
        // dialog.
        return nullptr;
    };
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();
    const CNavigate* kopf = Knoten(d, NK_KOPF, 0);
    ASSERT_NE(kopf, nullptr);
    const QPoint p = Mitte(v, kopf->m_rect);

    d.Sauger.bDeaktiviert = 0;
    v.OnMouseMove(p);
    EXPECT_EQ(m_status.currentMessage().toStdString(), "linke Maustaste -> Eingabe Rauchsauger");
    ASSERT_NE(v.m_werteInfo.pInfo, nullptr);
    // The node under the mouse is of kind NK_KOPF, yet the pop-up has to take the fan's kind.
    EXPECT_EQ(v.m_werteInfo.pInfo->m_nArt, NK_SAUGER);
    QTest::mouseClick(&v, Qt::LeftButton, {}, p);
    // Checked in two steps: the click only posts the command, and the factory is asked when
    // Verarbeite() runs it.
    EXPECT_EQ(Ausstehend(v), std::vector<int>{brn::ID_RAUCHSAUGER});
    Verarbeite();
    EXPECT_EQ(geoeffnet, std::vector<int>{CBrantelView::IDD_SAUGER});

    // Switched off, the head's own hint and page.
    d.Sauger.bDeaktiviert = 1;
    // The mouse leaves the node first, so that the next move enters it anew and sets the hint for
    // the changed state.
    v.OnMouseMove(QPoint(2, 2));
    v.OnMouseMove(p);
    EXPECT_EQ(m_status.currentMessage().toStdString(), brn::LoadString(133) + " 0");
    QTest::mouseClick(&v, Qt::LeftButton, {}, p);
    Verarbeite();
    EXPECT_EQ(v.m_pMaster->Kopfzeile().isEmpty(), false);
    EXPECT_NE(kopf->m_nMarke, 0) << "the head is open in the master";
}

TEST_F(BrantelView, ClickOnMarker23OpensThatHeatGenerator)
{
    // The samples have one heat generator a floor: the one on floor 2 stands for 2.3.
    CBrantelView& v = Oeffne("Mehrfach-5-Geschosse.bn3");
    const CNavPosM* marke = nullptr;
    // Takes the mark with the highest position on floor 2, so the test needs no fixed number of
    // heat generators there.
    for (const CNavPosM& m : v.GetDocument().Navigator->m_aMarken)
        if (m.m_nArt == NK_WRZ && m.m_nBelegung == 2 && (!marke || m.m_nPosition > marke->m_nPosition)) marke = &m;
    ASSERT_NE(marke, nullptr);
    CBrantelDoc& d = v.GetDocument();
    // The size of the square picture in its own units depends on the number of entries in AnzFst,
    // so it has to be asked for this document before converting to pixels.
    const int nGroesse = CNavigate::BildGroesseMF(static_cast<int>(d.Aufbau.AnzFst.size()));
    // A picture that is not wide is drawn 200 units further to the right; without this the click
    // would miss the mark.
    const int nVerschiebung = d.Navigator->m_bBreit ? 0 : 200;
    const double x = (marke->m_rect.left + marke->m_rect.right) / 2.0 + nVerschiebung;
    const double y = (marke->m_rect.top + marke->m_rect.bottom) / 2.0;
    // Picture units become pixels separately for width and height, as the square picture fills the
    // whole view. If the size were 2000, x = 500 would fall on pixel 250 of a view 1000 wide. The
    // marks' y is used without being turned round.
    const QPoint p(static_cast<int>(x * v.width() / nGroesse), static_cast<int>(y * v.height() / nGroesse));
    v.OnMouseMove(p);
    EXPECT_NE(m_status.currentMessage().toStdString().find("(Belegung 2." + std::to_string(marke->m_nPosition) + ")"),
              std::string::npos);
    // Copied before the click, so the checks after the command do not depend on a pointer into the
    // Navigator's list of marks.
    const int nPosition = marke->m_nPosition;
    QTest::mouseClick(&v, Qt::LeftButton, {}, p);
    Verarbeite();
    // Guards the indexing below: an index past the end stops the test here.
    ASSERT_LT(d.AktWaerme, static_cast<int>(d.WaermeListe.size()));
    EXPECT_EQ(d.WaermeListe[static_cast<std::size_t>(d.AktWaerme)]->m_nBelegung, 2);
    EXPECT_EQ(d.WaermeListe[static_cast<std::size_t>(d.AktWaerme)]->m_nPosition, nPosition);
    EXPECT_TRUE(v.m_pMaster->isVisible());
}

// ---------------------------------------------------------------- end to end

TEST_F(BrantelView, ClickChangeCalculateOptimiseAndSave)
{
    auto* tabelle = new CQTabAttrappe;
    std::unique_ptr<IQTabPanel> tab(tabelle);
    // The lambda holds tab by reference and empties it, so it delivers one panel per filling.
    // Before the next optimisation tab must be filled again.
    CBrantelView::Fabriken().qtabPanel = [&](CBrantelView&) { return std::move(tab); };
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();

    // A click on the chimney section opens it in the master, marked.
    const CNavigate* schorn = Knoten(d, NK_SCHORN, 1);
    ASSERT_NE(schorn, nullptr);
    QTest::mouseClick(&v, Qt::LeftButton, {}, Mitte(v, schorn->m_rect));
    Verarbeite();
    ASSERT_TRUE(v.m_pMaster->isVisible());
    EXPECT_FALSE(v.m_pMaster->Seiten().empty());
    EXPECT_NE(schorn->m_nMarke, 0);

    // The base data by key G; the height typed there reaches the document with the calculation.
    v.setFocus();
    QTest::keyClick(&v, Qt::Key_G);
    Verarbeite();
    auto* seite = dynamic_cast<CDlgGrunddaten*>(v.m_pMaster->Seiten().front());
    ASSERT_NE(seite, nullptr);
    auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(1064));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    // Selecting everything makes the typed digits replace the old height instead of being added to
    // it.
    feld->selectAll();
    QTest::keyClicks(feld, "800");
    // "Weiter" takes the page over: the result is no longer valid, so E calculates.
    v.m_pMaster->accept();
    Verarbeite();
    EXPECT_EQ(d.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    // The changed input has made the result invalid, and this decides what the next key does: E
    // calculates now and would optimise otherwise.
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    v.setFocus();
    QTest::keyClick(&v, Qt::Key_E);
    EXPECT_EQ(Ausstehend(v), std::vector<int>{brn::ID_BERECHNUNG});
    Verarbeite();
    EXPECT_EQ(d.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    ASSERT_TRUE(d.ErgebnisGueltig);
    EXPECT_TRUE(brn::ProgramState().m_ergebnisGueltig);
    EXPECT_GT(m_bar.Liste()->count(), 0) << "the sketch bar lists the load cases";

    // E again optimises over our own table of diameters.
    InnenTabListen& t = InnenTab();
    // InnenTab() is shared by the whole process. It is emptied before it is filled, so the
    // candidates come from these five diameters, and emptied again at the end so that no other
    // test finds them.
    t.Leeren();
    for (double x : {0.10, 0.14, 0.18, 0.22, 0.26}) t.R.push_back({x, 0.0});
    t.bGeladen = true;
    // Kept because the optimisation writes the preselected candidate into the document; both the
    // table's old value and the cancelling are measured against it.
    const double dVorher = d.SchornListe.front()->m_cwdDh.m_dW;
    QTest::keyClick(&v, Qt::Key_E);
    Verarbeite();
    ASSERT_NE(v.m_pDlgQTab, nullptr);
    // One row for each candidate; an entry of ErgebnisListe holds the results of all load cases
    // for that candidate.
    ASSERT_EQ(tabelle->m_zeilen.size(), d.ErgebnisListe.size());
    EXPECT_EQ(tabelle->m_dAltD, dVorher);
    // Searches the first candidate that meets its conditions in every load case. If candidates 0
    // and 1 each fail one and candidate 2 fails none, it becomes 2; if none passes it stays -1,
    // and row 0 is expected instead.
    int nErste = -1;
    for (std::size_t i = 0; i < d.ErgebnisListe.size() && nErste < 0; ++i) {
        bool bAlle = true;
        for (const auto& e : d.ErgebnisListe[i]) bAlle = bAlle && e->Erfuellt;
        if (bAlle) nErste = static_cast<int>(i);
    }
    EXPECT_EQ(tabelle->m_nWahl, std::max(nErste, 0));
    // rfind() with start position 0 can match only at the beginning, so this asks whether the row
    // starts with the text, here the first diameter of the table.
    EXPECT_EQ(tabelle->m_zeilen.front().rfind("Dh = 0.100 m\t", 0), 0u) << tabelle->m_zeilen.front();
    const double dGewaehlt = d.ErgebnisListe[static_cast<std::size_t>(tabelle->m_nWahl)].front()->Kandidat.Durchmesser;
    // The preselected row is not just marked: the document already carries its diameter.
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, dGewaehlt);

    // "Abbruch": the old cross-section returns and is calculated.
    tabelle->m_bAbbruch = true;
    // The view asks the panel for IsAbbruch() while handling this message, so the flag had to be
    // set before.
    brn::ui::ZidSendAn(&v, CBrantelView::WM_PANEL_SCHLIESSEN, static_cast<long>(CBrantelView::IDD_QTAB));
    EXPECT_EQ(v.m_pDlgQTab, nullptr);
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, dVorher);
    // The old cross-section is back, but the results still belong to the optimisation; the pending
    // calculation brings them into line.
    EXPECT_EQ(Ausstehend(v), std::vector<int>{brn::ID_BERECHNUNG});
    Verarbeite();
    EXPECT_TRUE(d.ErgebnisGueltig);
    // The automatic optimisation has to be off again, not left on by the cancelled panel.
    EXPECT_EQ(d.AutoOptimierung, 0);

    // "Schließen": the chosen candidate stays and is calculated.
    tabelle = new CQTabAttrappe;
    tab.reset(tabelle);
    QTest::keyClick(&v, Qt::Key_E);
    Verarbeite();
    ASSERT_NE(v.m_pDlgQTab, nullptr);
    // Row 1 is the second candidate, counted from 0.
    brn::ui::ZidSendAn(&v, CBrantelView::WM_QUERSCHNITT_WAHL, 1L, 0L);
    const double dZweiter = d.ErgebnisListe[1].front()->Kandidat.Durchmesser;
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, dZweiter);
    brn::ui::ZidSendAn(&v, CBrantelView::WM_PANEL_SCHLIESSEN, static_cast<long>(CBrantelView::IDD_QTAB));
    Verarbeite();
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, dZweiter);
    EXPECT_TRUE(d.ErgebnisGueltig);

    // Saved and opened again, the height is there.
    brn::test::TempFolder ordner;
    const fs::path datei = ordner.Path() / "gespeichert.bn1";
    ASSERT_TRUE(d.OnSaveDocument(datei));
    // A fresh document, so the values checked below can come only from the file.
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    EXPECT_EQ(wieder.SchornListe.front()->m_cwdDh.m_dW, dZweiter);
    t.Leeren();
}

// ---------------------------------------------------------------- sketch bar, panels

TEST_F(BrantelView, SecondaryAirSamplePreselectsItsFullLoadEntry)
{
    CBrantelView& v = Oeffne("Gas-Nebenluft.bn1");
    CBrantelDoc& d = v.GetDocument();
    // -1 stands for no load case chosen yet, which leaves the preselection to the calculation.
    d.AktErgebnis = -1;
    v.OnCommand(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(d.ErgebnisGueltig);
    EXPECT_EQ(m_bar.Liste()->currentText().toStdString(), "Skizze : Volllast/Ein.wert NLV aktiv");
    EXPECT_TRUE(m_bar.Liste()->isEnabled());
    EXPECT_EQ(d.AktErgebnis, m_bar.GetCurSel());

    // The bar's choice becomes the document's load case.
    const int nAnderer = m_bar.GetCurSel() == 0 ? 1 : 0;
    // The other entry is 1 when 0 is selected and 0 otherwise; without a second entry index 1
    // would not exist.
    ASSERT_GT(m_bar.Liste()->count(), 1);
    m_bar.Liste()->setCurrentIndex(nAnderer);
    // The handler is called directly after the index is set; it reads the bar and writes the
    // choice into the document.
    v.OnSkizzeWahl();
    EXPECT_EQ(d.AktErgebnis, nAnderer);
}

TEST_F(BrantelView, ActivatingASecondWindowHidesTheFirstOnesPanels)
{
    CBrantelView::Fabriken().elementDialog = [this](CBrantelView&, int) -> std::unique_ptr<IElementDialog> {
        return std::make_unique<CElementDialogAttrappe>(m_protokoll, m_ereignisse);
    };
    CBrantelView& a = Oeffne("Holzofen-Mauerwerk.bn1");
    a.OnActivateView(true);
    a.OnCommand(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(brn::ProgramState().m_ergebnisGueltig);
    a.OnCommand(brn::ID_OBERFLAECHENTEMPERATUR);
    ASSERT_NE(a.m_pDlgElement, nullptr);
    EXPECT_TRUE(a.m_pDlgElement->Fenster()->isVisible());
    // Remembered to show at the end that the bar has gone back to the first document's list.
    const int nFaelleA = m_bar.Liste()->count();
    ASSERT_GT(nFaelleA, 0);

    CBrantelView& b = Oeffne("Gas-Nebenluft.bn1");
    // Marked valid by hand, without a calculation: it is the list of load cases that matters here,
    // not the figures. With AktErgebnis at -1 the view has to preselect an entry itself.
    b.GetDocument().ErgebnisGueltig = 1;
    b.GetDocument().AktErgebnis = -1;
    // The order of a window change: the old view is deactivated first, then the new one is
    // activated.
    a.OnActivateView(false);
    b.OnActivateView(true);
    // Hidden but not closed: the dialog object still exists, so it can be shown again when its
    // window comes back.
    EXPECT_FALSE(a.m_pDlgElement->Fenster()->isVisible());
    EXPECT_EQ(CBrantelView::AktiveAnsicht(), &b);
    EXPECT_EQ(m_bar.Liste()->currentText().toStdString(), "Skizze : Volllast/Ein.wert NLV aktiv")
        << "the bar shows the second window's load cases";
    a.OnActivateView(true);
    EXPECT_TRUE(a.m_pDlgElement->Fenster()->isVisible());
    EXPECT_EQ(m_bar.Liste()->count(), nFaelleA);
}

// ---------------------------------------------------------------- printing

TEST_F(BrantelView, PrintCommandsHandTheirModesToTheReportJob)
{
    // What the view hands to a report job: the mode, the format, and the target split into file
    // name and folder.
    struct Auftrag {
        int nModus;
        std::string format, datei, ordner;
    };
    std::vector<Auftrag> auftraege;
    std::vector<int> ende;
    // Records the job instead of printing; true reports it as carried out.
    CBrantelView::Fabriken().drucken = [&](CBrantelView&, int nModus, const std::string& f, const std::string& d,
                                           const std::string& o) {
        auftraege.push_back({nModus, f, d, o});
        return true;
    };
    // Records the exit status instead of ending the program, so the test can go on after each
    // export.
    CBrantelView::Fabriken().beenden = [&](int n) { ende.push_back(n); };
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();
    for (const auto& [nBefehl, nModus] : std::vector<std::pair<int, int>>{
             {brn::ID_DRUCKEN_EXPORT, 4}, {brn::ID_SEITENANSICHT, 5}, {40039, 1}, {40040, 2}, {40041, 3}}) {
        auftraege.clear();
        EXPECT_TRUE(v.OnCommand(nBefehl));
        ASSERT_EQ(auftraege.size(), 1u) << nBefehl;
        EXPECT_EQ(auftraege[0].nModus, nModus) << nBefehl;
        // These commands name no target file; only the command-line export below fills it in.
        EXPECT_TRUE(auftraege[0].datei.empty());
    }

    // The shell's print of a project without a result calculates first.
    d.ErgebnisGueltig = 0;
    auftraege.clear();
    v.OnCommand(57608);
    EXPECT_TRUE(d.ErgebnisGueltig);
    ASSERT_EQ(auftraege.size(), 1u);
    // The job is the same as that of command 40041, mode 3; the calculation before it is the
    // difference.
    EXPECT_EQ(auftraege[0].nModus, 3);

    // The command-line export: with a result the folder and name are split; the old target stays
    // until the finished export replaces it.
    brn::test::TempFolder ordner;
    const fs::path ziel = ordner.Path() / "bericht.pdf";
    // A file that does not exist reads as an empty string, so comparing with the old content also
    // notices a deleted target.
    const auto inhalt = [](const fs::path& p) {
        std::ifstream rein(p);
        return std::string(std::istreambuf_iterator<char>(rein), {});
    };
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the command runs.
    std::ofstream(ziel) << "alt";
    v.m_kommandoDruck = {true, ziel.string(), "PDF"};
    auftraege.clear();
    v.OnCommand(brn::ID_DRUCKEN_EXPORT);
    EXPECT_EQ(inhalt(ziel), "alt");
    ASSERT_EQ(auftraege.size(), 1u);
    // The same command gave mode 4 above; with m_kommandoDruck set it becomes the export without a
    // dialog, mode 0.
    EXPECT_EQ(auftraege[0].nModus, 0);
    EXPECT_EQ(auftraege[0].format, "PDF");
    EXPECT_EQ(auftraege[0].datei, "bericht.pdf");
    EXPECT_EQ(fs::path(auftraege[0].ordner), ordner.Path());
    // The program is ended once, and with 0, after the export has succeeded.
    EXPECT_EQ(ende, std::vector<int>{0});

    // A project file as the target: refused with a message, nothing exported, the file kept.
    const fs::path projekt = ordner.Path() / "Kunde.BN1";
    // The extension is in capitals on purpose: a project file has to be recognised whatever the
    // case of its name.
    std::ofstream(projekt) << "Projekt";
    v.m_kommandoDruck = {true, projekt.string(), "PDF"};
    auftraege.clear();
    // Emptied before each export, so that the status checked is that of this run and not the
    // earlier 0.
    ende.clear();
    m_meldungen.m_entries.clear();
    v.OnCommand(brn::ID_DRUCKEN_EXPORT);
    EXPECT_EQ(inhalt(projekt), "Projekt");
    EXPECT_TRUE(auftraege.empty());
    EXPECT_EQ(ende, std::vector<int>{ENDE_FEHLER});
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("ist eine Projektdatei"), std::string::npos);

    // Without a valid result the project is calculated first, as the print verbs do; when that
    // finds none (a page left the heat generator faulty): nothing exported, the old target kept,
    // the program ends with the status that says so.
    v.m_kommandoDruck = {true, ziel.string(), "PDF"};
    d.ErgebnisGueltig = 0;
    // front() of an empty list is undefined, so the test stops here if the sample has no heat
    // generator.
    ASSERT_FALSE(d.WaermeListe.empty());
    // With a faulty heat generator the calculation that the export starts cannot give a valid
    // result.
    d.WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    auftraege.clear();
    ende.clear();
    m_meldungen.m_entries.clear();
    v.OnCommand(brn::ID_DRUCKEN_EXPORT);
    EXPECT_EQ(inhalt(ziel), "alt");
    EXPECT_TRUE(auftraege.empty());
    // A status of its own, so the caller can tell a project without a result from a refused
    // target.
    EXPECT_EQ(ende, std::vector<int>{ENDE_OHNE_ERGEBNIS});
    ASSERT_FALSE(m_meldungen.m_entries.empty());
    // The last message is the one looked at, because the failed calculation may have reported
    // something before it.
    EXPECT_NE(m_meldungen.m_entries.back().text.find("kein gültiges Ergebnis"), std::string::npos);
}

// ---------------------------------------------------------------- measures

TEST_F(BrantelView, ChosenMeasureChangesTheDocumentAndCalculates)
{
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();
    v.OnCommand(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(d.ErgebnisGueltig);
    d.GetErgebnisInfo();  // renews the measures object
    ASSERT_NE(d.OptiE, nullptr);

    // Cancelled or unchanged: nothing happens.
    CBrantelView::Fabriken().massnahmenE = [](CBrantelView&, COpti_E&) { return false; };
    // The factory's false stands for a cancelled dialog; document, result and pending commands
    // must stay as they are.
    v.OnMassnahmen();
    EXPECT_TRUE(v.AusstehendeBefehle().empty());
    EXPECT_TRUE(d.ErgebnisGueltig);

    // The measure decides the command that follows: OPTIM_ leads to the optimisation of the
    // cross-section, KOND_ to a plain calculation.
    for (const auto& [nMassnahme, nBefehl] : std::vector<std::pair<int, int>>{
             {COpti_E::OPTIM_, brn::ID_QUERSCHNITT_OPTIMIEREN}, {COpti_E::KOND_, brn::ID_BERECHNUNG}}) {
        // Takes back the choice of the round before; otherwise OPTIM_ would still be chosen when
        // KOND_ is tried.
        d.OptiE->Zuruecksetzen();
        // The round before has made the result invalid. It is set valid again so that the check
        // below shows this round's effect.
        d.ErgebnisGueltig = 1;
        CBrantelView::Fabriken().massnahmenE = [n = nMassnahme](CBrantelView&, COpti_E& kopie) {
            // The dialog works on a copy of the measures. Only when the factory returns true does
            // the choice reach the document's own object, which is checked through IsGewaehlt()
            // below.
            kopie.Flag(n) = COpti::kGewaehlt;
            return true;
        };
        v.OnMassnahmen();
        EXPECT_EQ(Ausstehend(v), std::vector<int>{nBefehl});
        EXPECT_FALSE(d.ErgebnisGueltig);
        EXPECT_TRUE(d.OptiE->IsGewaehlt(nMassnahme));
        v.LeereAusstehende();
    }
    // The condensation heat is the project's choice, not the program's.
    EXPECT_EQ(d.Kondensation, 1);
    // The entry is read with 0 as its default, so it passes if nothing was written; a stored 1
    // would carry the choice over to other projects.
    EXPECT_EQ(brn::AppIni().GetInt("Kondensation", "Kondensat", 0), 0);
}

}  // namespace

namespace {

// The program's own dialogs: the cross-section table lists the candidates, its "Abbruch" brings the
// old cross-section back, its choice of a row shows that candidate.
TEST_F(BrantelView, TheProgramsCrossSectionTableDrivesTheView)
{
    // Fills the factories that SetUp() emptied with the program's real dialogs; TearDown() empties
    // them again.
    SetzeAnsichtFabriken();
    CBrantelView& v = Oeffne("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& d = v.GetDocument();
    InnenTabListen& t = InnenTab();
    t.Leeren();
    for (double x : {0.10, 0.14, 0.18, 0.22, 0.26}) t.R.push_back({x, 0.0});
    t.bGeladen = true;
    const double dVorher = d.SchornListe.front()->m_cwdDh.m_dW;
    // Set by hand so that Q optimises at once; without a valid result it would only calculate.
    brn::ProgramState().m_ergebnisGueltig = true;
    QTest::keyClick(&v, Qt::Key_Q);
    Verarbeite();
    ASSERT_NE(v.m_pDlgQTab, nullptr);
    auto* tab = dynamic_cast<CDlgQTab*>(v.m_pDlgQTab->Fenster());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->Liste()->count(), static_cast<int>(d.ErgebnisListe.size()));
    EXPECT_EQ(tab->m_dD, dVorher);

    // Changing the row in the real list is all the test does; the view has to learn of it through
    // the panel's own message and show the third candidate.
    tab->Liste()->setCurrentRow(2);  // the user's choice
    Verarbeite();
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, d.ErgebnisListe[2].front()->Kandidat.Durchmesser);

    tab->reject();  // "Abbruch"
    Verarbeite();
    EXPECT_EQ(v.m_pDlgQTab, nullptr);
    EXPECT_EQ(d.SchornListe.front()->m_cwdDh.m_dW, dVorher);
    EXPECT_TRUE(d.ErgebnisGueltig) << "calculated again with the old cross-section";
    EXPECT_EQ(d.AutoOptimierung, 0);
    // The table is shared by the process, so its entries must not outlive this test.
    t.Leeren();
}

}  // namespace

namespace {

// Two settings with different places: the stop request is a flag of the document, the automatic
// information a choice of the program kept in the ini file.
TEST_F(BrantelView, StopRequestAndInfoAutomaticReachTheDocumentAndTheIni)
{
    CBrantelView& v = Oeffne("Mehrfach-2-Geschosse.bn3");
    EXPECT_EQ(brn::ui::ZidSendAn(&v, CBrantelView::WM_STOP_MF), 1);
    EXPECT_EQ(v.GetDocument().OptiStopp, 1);

    // The start value comes from the settings and may be either, so the test checks the change and
    // not a fixed value.
    const int nVorher = v.m_bInfoAuto;
    v.OnCommand(brn::ID_INFO_AUTOMATIK);
    EXPECT_EQ(v.m_bInfoAuto, nVorher ? 0 : 1);
    // The default -1 is neither of the two states, so a missing entry fails the comparison.
    EXPECT_EQ(brn::AppIni().GetInt("Global", "Info", -1), v.m_bInfoAuto);
    QAction a(nullptr);
    // True says that the view has a rule for this command; the rule then sets the tick from the
    // current state.
    EXPECT_TRUE(v.OnUpdateCommand(brn::ID_INFO_AUTOMATIK, &a));
    EXPECT_EQ(a.isChecked(), v.m_bInfoAuto != 0);
}

}  // namespace
