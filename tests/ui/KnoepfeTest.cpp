// Bitmap-button groups, hint buttons and the schematic panel (by hand and over a sample project):
// the messages they send to their dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCBitmapButton.h"
#include "ui/CISCBitmapButtonGroup.h"
#include "ui/CISCStatic.h"
#include "ui/CTibButton.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"

namespace {

using namespace brn::ui;

// A dialog that records every toolkit message it receives.
class CHoerer : public QWidget, public IZidEmpfaenger {
public:
    // Keeps the messages in order of arrival, so a test can index them or take back() as the
    // latest. The answer is 1 whatever the message.
    long OnZidMsg(const ZidNachricht& msg) override
    {
        m_msgs.push_back(msg);
        return 1;
    }
    int Anzahl(int nMsg) const
    {
        int n = 0;
        for (const auto& m : m_msgs) n += m.nMsg == nMsg;
        return n;
    }
    std::vector<ZidNachricht> m_msgs;
};

// Three radio buttons A, B, C (ids 301..303), each followed by its label, and a toggle (304).
class KnopfTest : public ::testing::Test {
protected:
    // Ids run from 301 to 304, and m_labels[i] is the label laid out right after button 301 + i.
    // The dialog has to be shown and active before a test can rely on keyboard focus.
    void SetUp() override
    {
        brn::ResetProgramState();
        auto* zeile = new QHBoxLayout(&m_dlg);
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(QString("Knopf%1").arg(i), &m_dlg);
            SetControlId(b, 301 + i);
            zeile->addWidget(b);
            m_labels.push_back(new QLabel(QString("Text %1").arg(i), &m_dlg));
            zeile->addWidget(m_labels.back());
        }
        ASSERT_TRUE(brn::test::ZeigeAktiv(&m_dlg));
    }
    // Runs the event loop before clearing, so that messages still queued from attaching or
    // focusing are delivered and dropped here instead of being counted in the next step.
    void Leeren()
    {
        QApplication::processEvents();
        m_dlg.m_msgs.clear();
    }

    // Declared before the groups: members are destroyed in reverse order, so both groups go while
    // the dialog's widgets and the two bound numbers still exist.
    CHoerer m_dlg;
    std::vector<QLabel*> m_labels;
    int m_nAuswahl = 1;
    // -1 is the state in which a toggle is disabled; a test that wants a usable toggle sets 0 or 1
    // before attaching or syncs afterwards.
    int m_nSchalter = -1;
    CISCBitmapButtonGroup m_gruppe;
    CISCBitmapButtonGroup m_schalter;
};

TEST_F(KnopfTest, ArrowsSelectWithOneMessageCodeWithNone)
{
    // The three buttons share one variable, which holds the index within the group (0 to 2) and
    // not the control id.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_gruppe.AttachButton(&m_dlg, 301 + i, 0, &m_nAuswahl));
    Leeren();
    EXPECT_EQ(m_gruppe.GetCheckedIndex(), 1);  // taken from the variable, without a message

    CISCBitmapButton* b = m_gruppe.Button(1);
    b->setFocus();
    // Right moves from index 1 to 2. Variable, focus and the number in the message must all agree
    // on the new index.
    QTest::keyClick(b, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(m_nAuswahl, 2);
    EXPECT_EQ(m_dlg.Anzahl(WM_ZID_GRUPPE), 1);
    ASSERT_FALSE(m_dlg.m_msgs.empty());
    EXPECT_EQ(m_dlg.m_msgs.back().WZahl(), 2);
    EXPECT_EQ(QApplication::focusWidget(), m_gruppe.Button(2));

    // Past the end nothing moves; a disabled button is skipped backwards.
    Leeren();
    QTest::keyClick(m_gruppe.Button(2), Qt::Key_Down);
    m_gruppe.EnableButton(1, false);
    QTest::keyClick(m_gruppe.Button(2), Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(m_nAuswahl, 0);
    // The count covers both keys: Down at index 2 sends nothing, Left sends one message for the
    // move from 2 to 0, although it passes over the disabled 1.
    EXPECT_EQ(m_dlg.Anzahl(WM_ZID_GRUPPE), 1);
    // Disabling the button through the group also disables the label that follows it.
    EXPECT_FALSE(m_labels[1]->isEnabled());

    Leeren();
    EXPECT_EQ(m_gruppe.SelectButton(2, false), 2);
    // Index 7 lies outside the three buttons: the result is -1 and the variable keeps the 2 set by
    // the call before.
    EXPECT_EQ(m_gruppe.SelectButton(7, false), -1);
    QApplication::processEvents();
    EXPECT_EQ(m_nAuswahl, 2);
    EXPECT_EQ(m_dlg.Anzahl(WM_ZID_GRUPPE), 0);
    EXPECT_TRUE(m_gruppe.HasButton(m_gruppe.Button(0)));
    // A label is disabled along with its button but does not count as a button of the group.
    EXPECT_FALSE(m_gruppe.HasButton(m_labels[0]));
}

TEST_F(KnopfTest, SpaceTogglesOncePerPress)
{
    // Set before attaching, because the fixture's -1 would bring the toggle up disabled.
    m_nSchalter = 0;
    CISCBitmapButton* t = m_schalter.AttachButton(&m_dlg, 304, 1, &m_nSchalter);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->m_bOn, 0);  // a toggle bound to 0 comes up off
    EXPECT_EQ(m_nSchalter, 0);
    t->setFocus();
    Leeren();
    QTest::keyPress(t, Qt::Key_Space);
    // The last argument marks the event as an auto-repeat, as a held key produces. It is sent by
    // hand between press and release and must leave the variable at 1.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(t, &wiederholt);
    EXPECT_EQ(m_nSchalter, 1);
    QTest::keyRelease(t, Qt::Key_Space);
    QTest::keyClick(t, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(m_nSchalter, 0);
    // Three key presses reached the button, but the repeat does not count: 0 to 1 and 1 to 0 make
    // two messages.
    EXPECT_EQ(m_dlg.Anzahl(WM_ZID_GRUPPE), 2);
}

TEST_F(KnopfTest, AToggleBoundToMinusOneIsDisabledWithItsLabel)
{
    CISCBitmapButton* t = m_schalter.AttachButton(&m_dlg, 304, 1, &m_nSchalter);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_FALSE(m_labels[3]->isEnabled());
    // The widget in the dialog was a plain push button; the bitmap button that takes its place has
    // to answer to the same id, or lookups by id would miss it.
    EXPECT_EQ(ControlId(t), 304);

    m_nSchalter = 1;
    // The bound variable is a plain int and cannot report a change, so code that sets it has to
    // call SyncToggleButton to carry the value over to button and label.
    m_schalter.SyncToggleButton();
    EXPECT_TRUE(t->isEnabled());
    EXPECT_TRUE(m_labels[3]->isEnabled());
    EXPECT_EQ(t->m_bOn, 1);
    m_nSchalter = -5;
    m_schalter.SyncToggleButton();
    // Syncing also writes back: the out-of-range -5 becomes -1, the disabled state, and the button
    // goes off.
    EXPECT_EQ(m_nSchalter, -1);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(t->m_bOn, 0);
}

TEST_F(KnopfTest, TheFocusFrameBlinksOnlyWhileFocused)
{
    m_gruppe.AttachButton(&m_dlg, 301, 0, &m_nAuswahl);
    m_gruppe.AttachButton(&m_dlg, 302, 0, &m_nAuswahl);
    CISCBitmapButton* a = m_gruppe.Button(0);
    // A timer id of 0 means that no blinking runs.
    EXPECT_EQ(a->m_nTimerId, 0);
    a->setFocus();
    EXPECT_NE(a->m_nTimerId, 0);
    const bool bErst = a->RahmenSichtbar();
    // Waits one blink interval plus a margin, so the frame has flipped once. After a second flip
    // it would look as it did at the start and the comparison would fail.
    QTest::qWait(CISCBitmapButton::BLINK_MS + 150);
    EXPECT_NE(a->RahmenSichtbar(), bErst);
    m_gruppe.Button(1)->setFocus();
    // Losing the focus has to stop the timer and hide the frame at once, whichever blink phase it
    // was in.
    EXPECT_EQ(a->m_nTimerId, 0);
    EXPECT_FALSE(a->RahmenSichtbar());
}

TEST_F(KnopfTest, AHintButtonShowsItsHintAndTakesItBack)
{
    CTibButton* b = CTibButton::SubclassDlgItem(301, 40, &m_dlg);
    ASSERT_TRUE(b);
    Leeren();
    // Enter and leave are sent straight to the button, so the test does not depend on where the
    // real pointer is.
    QEnterEvent rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(b, &rein);
    QEvent raus(QEvent::Leave);
    QApplication::sendEvent(b, &raus);
    ASSERT_EQ(m_dlg.Anzahl(WM_ZID_PROMPT), 2);
    EXPECT_EQ(m_dlg.m_msgs[0].WZahl(), 3);
    ASSERT_TRUE(m_dlg.m_msgs[0].Text());
    EXPECT_EQ(*m_dlg.m_msgs[0].Text(), "F1 = Hilfe");
    // Leaving sends no text, the null case in which the prompt line goes back to its earlier text.
    EXPECT_EQ(m_dlg.m_msgs[1].WZahl(), 0);
    EXPECT_FALSE(m_dlg.m_msgs[1].Text());
}

// ---- The schematic panel ----

// A chimney of two sections and a heat generator; rectangles as the drawing sets them (y up).
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        // This is static state that outlasts a single panel, so it is cleared before a test builds
        // its own.
        CISCStatic::VergissRechteck();
        auto kopf = std::make_unique<CNavKopfNeu>(nullptr);
        kopf->m_rect = {0, 1000, 1250, 1250};
        kopf->m_nHinweis = 40;
        m_root = std::move(kopf);
        auto schorn = std::make_unique<CNavSchornNeu>(2, nullptr);
        // The chimney takes the left half below the head (x 0 to 625, y 500 to 1000), the heat
        // generator the right half. The two meet at x 625.
        schorn->m_rect = {0, 500, 625, 1000};
        schorn->m_nMeldung = WM_ZID_GEHEZU;
        schorn->m_nHinweis = 40;
        // Insert takes over the node and returns a plain pointer into the tree, valid as long as
        // m_root holds it.
        m_schorn = CNavigate::Insert(m_root, std::move(schorn));
        auto wrz = std::make_unique<CNavWrzNeu>(1, nullptr);
        wrz->m_rect = {625, 500, 1250, 1000};
        wrz->m_nMeldung = WM_ZID_GEHEZU;
        m_wrz = CNavigate::Insert(m_root, std::move(wrz));

        // A placeholder: the panel takes over the rectangle of the control with id 2000 but
        // carries ID_PANEL as its own id.
        auto* platz = new QLabel(&m_dlg);
        SetControlId(platz, 2000);
        platz->setGeometry(10, 10, 250, 250);
        m_dlg.resize(300, 300);
        m_panel = new CISCStatic(m_root.get(), &m_dlg, 2000, 0);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&m_dlg));
        m_panel->setFrameStyle(QFrame::NoFrame);  // client = 250 x 250 pixels: 5 units per pixel
        m_dlg.m_msgs.clear();
    }
    // The panel pixel of a picture point.
    static QPoint Pixel(int x, int y) { return {x / 5, (1250 - y) / 5}; }

    CHoerer m_dlg;
    std::unique_ptr<CNavigate> m_root;
    CNavigate* m_schorn = nullptr;
    CNavigate* m_wrz = nullptr;
    CISCStatic* m_panel = nullptr;
};

TEST_F(PanelTest, MovingWithinANodeSendsOnePrompt)
{
    EXPECT_EQ(ControlId(m_panel), CISCStatic::ID_PANEL);
    EXPECT_EQ(m_panel->geometry(), QRect(10, 10, 250, 250));
    // The three points lie in the chimney's rectangle, so the node under the pointer changes once,
    // on entry, and a single prompt goes out.
    QTest::mouseMove(m_panel, Pixel(100, 700));
    QTest::mouseMove(m_panel, Pixel(300, 800));
    QTest::mouseMove(m_panel, Pixel(600, 600));
    ASSERT_EQ(m_dlg.Anzahl(WM_ZID_PROMPT), 1);
    EXPECT_EQ(*m_dlg.m_msgs[0].Text(), "F1 = Hilfe 2");  // hint and number
    EXPECT_EQ(m_panel->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(m_panel, Pixel(700, 700));  // the heat generator
    EXPECT_EQ(m_dlg.Anzahl(WM_ZID_PROMPT), 2);
}

TEST_F(PanelTest, ClicksSendTheNodesMessage)
{
    // Picture point (700, 700) is pixel (140, 110), inside the heat generator. The message carries
    // the node's kind first and its number, counted from 0, second.
    QTest::mouseClick(m_panel, Qt::LeftButton, Qt::NoModifier, Pixel(700, 700));
    ASSERT_EQ(m_dlg.m_msgs.size(), 1u);
    EXPECT_EQ(m_dlg.m_msgs[0].nMsg, WM_ZID_GEHEZU);
    EXPECT_EQ(m_dlg.m_msgs[0].WZahl(), NK_WRZ);
    EXPECT_EQ(m_dlg.m_msgs[0].Zahl(m_dlg.m_msgs[0].l), 0);  // number 1 - 1

    // The element open in the dialog (marked) does not send.
    m_schorn->m_nMarke = 1;
    QTest::mouseClick(m_panel, Qt::LeftButton, Qt::NoModifier, Pixel(100, 700));
    // The record was not cleared after the first click, so a size still at 1 shows that the marked
    // node sent nothing.
    EXPECT_EQ(m_dlg.m_msgs.size(), 1u);
}

TEST_F(PanelTest, AMarkerSendsPositionAndBelegung)
{
    m_root->m_bMehrfach = 1;
    CNavPosM m;
    m.m_nBelegung = 3;
    m.m_nPosition = 2;
    m.m_nMeldung = WM_ZID_GEHEZU;
    m.m_nHinweis = 40;
    m.m_nArt = NK_WRZ;
    m.m_rect = {100, 100, 300, 300};  // y down, in the narrow layout without shift
    m_root->m_aMarken.push_back(m);
    // The marker's centre. Pixel() is not used because it would turn y round. Read with y up, this
    // point is (200, 1050) and lies in the head as well, so the test also shows that the marker
    // goes before the node beneath it.
    const QPoint p(200 / 5, 200 / 5);
    QTest::mouseMove(m_panel, p);
    ASSERT_EQ(m_dlg.Anzahl(WM_ZID_PROMPT), 1);
    EXPECT_EQ(*m_dlg.m_msgs[0].Text(), "F1 = Hilfe (Belegung 3.2)");
    m_dlg.m_msgs.clear();
    QTest::mouseClick(m_panel, Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(m_dlg.m_msgs.size(), 1u);
    EXPECT_EQ(m_dlg.m_msgs[0].WZahl(), NK_WRZ);
    // Position in the high 16 bits, Belegung in the low ones: 2 * 65536 + 3 = 131075. The prompt
    // text names them the other way round, as 3.2.
    EXPECT_EQ(m_dlg.m_msgs[0].Zahl(m_dlg.m_msgs[0].l), (2L << 16) | 3L);
}

// ---- The panel over a sample project's schematic ----


class PanelBeispielTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        CISCStatic::VergissRechteck();
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        m_doc = m_umgebung->Oeffne("Gas-Brennwert-Ueberdruck.bn1");
        ASSERT_TRUE(m_doc->Navigator);
    }
    // The document goes before the environment that opened it.
    void TearDown() override
    {
        m_doc.reset();
        m_umgebung.reset();
    }

    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
};

TEST_F(PanelBeispielTest, HintsAndClicksOfTheSamplesNodes)
{
    // The drawing sets the hit rectangles; here each node gets a band of its own, 50 units high,
    // from the top down (y up).
    std::vector<const CNavigate*> alle;
    m_doc->Navigator->Sammle(alle);
    ASSERT_GE(alle.size(), 2u);
    const CNavigate* ziel = nullptr;
    int y = 1250;
    for (const CNavigate* k : alle) {
        // Sammle hands out const pointers, hence the cast; the change lands in the document's own
        // nodes. The picture's 1250 units hold 25 such bands, so the node chosen below must be
        // among the first 25 to be reachable.
        const_cast<CNavigate*>(k)->m_rect = {0, y - 50, 1250, y};
        // Takes the first node with both a number and a message, since the prompt is checked for
        // the number and the click for the message.
        if (!ziel && k->m_nNummer > 0 && k->m_nMeldung != 0) ziel = k;
        y -= 50;
    }
    ASSERT_TRUE(ziel) << "the sample has a numbered node with a message";
    // With y up, top holds the smaller value, y - 50, so adding 25 gives the middle. For the first
    // band, 1200 to 1250, that is 1225, or pixel row 5.
    const int yMitte = ziel->m_rect.top + 25;

    CHoerer dlg;
    dlg.resize(300, 300);
    auto* platz = new QLabel(&dlg);
    SetControlId(platz, 2000);
    platz->setGeometry(0, 0, 250, 250);
    // The panel works on the document's tree without owning it; dlg is local and is gone before
    // TearDown drops the document.
    auto* panel = new CISCStatic(m_doc->Navigator.get(), &dlg, 2000, 0);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    panel->setFrameStyle(QFrame::NoFrame);  // 5 units a pixel
    dlg.m_msgs.clear();

    // Three moves inside the node's band: one prompt, the node's hint and number.
    for (int x : {100, 600, 1100}) QTest::mouseMove(panel, QPoint(x / 5, (1250 - yMitte) / 5));
    ASSERT_EQ(dlg.Anzahl(WM_ZID_PROMPT), 1);
    // The expected text is built from the node itself, so the test does not depend on which node
    // the sample offers. FormatNummer must bring its own leading blank, as none is added here.
    EXPECT_EQ(*dlg.m_msgs[0].Text(), brn::LoadString(static_cast<int>(ziel->m_nHinweis)) + ziel->FormatNummer());

    dlg.m_msgs.clear();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, (1250 - yMitte) / 5));
    ASSERT_EQ(dlg.m_msgs.size(), 1u);
    EXPECT_EQ(dlg.m_msgs[0].nMsg, static_cast<int>(ziel->m_nMeldung));
    EXPECT_EQ(dlg.m_msgs[0].WZahl(), ziel->m_nArt);
    // The message counts from 0, the node's number from 1.
    EXPECT_EQ(dlg.m_msgs[0].Zahl(dlg.m_msgs[0].l), ziel->m_nNummer - 1);
}

}  // namespace
