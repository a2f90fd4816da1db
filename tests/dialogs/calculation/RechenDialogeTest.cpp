// The calculation's small dialogs on real widgets: the cross-section table and the result
// information report to their view, the pressure conditions add shut-off devices and ask for a new
// calculation, the internal values show and copy a long text, the air-flue notice before a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include "dialogs/calculation/CDlgDruckVerH.h"
#include "dialogs/calculation/CDlgInfo.h"
#include "dialogs/calculation/CDlgInternaRTF.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/calculation/CDlgLegende.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/calculation/ErgebnisMeldungen.h"
#include "dialogs/calculation/RechenDialoge.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/Rtf.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/ZidMsg.h"
#include "ui/ZidUmgebung.h"

namespace {

using brn::test::Control;

// A view that records what the panels post to it.
class CEmpfaenger : public QWidget, public brn::ui::IZidEmpfaenger {
public:
    // Stores the message number with its numeric parameter in order of arrival, so a test can
    // compare content and sequence at once.
    long OnZidMsg(const brn::ui::ZidNachricht& m) override
    {
        msgs.emplace_back(m.nMsg, m.WZahl());
        return 1;
    }
    std::vector<std::pair<int, long>> msgs;
};

// The message sink and the headless view in place for one test.
class RechenDialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because it replaces the program state; pointers set before it
        // would be lost. Both pointers lead to members of this fixture.
        brn::ResetProgramState();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_view = &m_view;
    }
    // Runs while the fixture's members still exist, so the global state drops its pointers to the
    // message sink and the view before these are destroyed.
    void TearDown() override { brn::ResetProgramState(); }
    static void Warte()
    {
        // Several rounds, because handling one posted event can queue the next.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    static QPushButton* Knopf(QWidget* dlg, int nId) { return Control<QPushButton>(dlg, nId); }

    brn::CHeadlessMessages m_meldungen;
    brn::CHeadlessView m_view;
};

// ---- Cross-section table ----

struct AltFall {
    int nForm;
    double d, a, b;
    const char* text;
};

class AlterQuerschnitt : public RechenDialoge, public ::testing::WithParamInterface<AltFall> {};

// The shape and the dimensions are set before show(), and the caption is read after it. Lengths
// appear with three decimals: shape 2 with a = 0.2 and b = 0.3 gives "0.200 x 0.300 m", while its
// diameter of 0.24 does not appear. A diameter of 0 leaves the caption empty.
TEST_P(AlterQuerschnitt, CaptionFollowsTheShape)
{
    const AltFall& f = GetParam();
    CDlgQTab dlg;
    dlg.m_nForm = f.nForm;
    dlg.m_dD = f.d;
    dlg.m_dA = f.a;
    dlg.m_dB = f.b;
    dlg.show();
    EXPECT_EQ(Control<QLabel>(&dlg, CDlgQTab::IDC_ALTER_QUERSCHNITT)->text().toStdString(), f.text);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, AlterQuerschnitt,
    ::testing::Values(AltFall{0, 0.2, 0.0, 0.0, "Alter Querschnitt : rund 0.200 m"},
                      AltFall{1, 0.25, 0.25, 0.25, "Alter Querschnitt : quadratisch 0.250 m"},
                      // rectangular and oval name side a, then side b; the diameter is the hydraulic one
                      AltFall{2, 0.24, 0.2, 0.3, "Alter Querschnitt : rechteckig 0.200 x 0.300 m"},
                      AltFall{3, 0.24, 0.3, 0.2, "Alter Querschnitt : oval 0.300 x 0.200 m"},
                      AltFall{0, 0.0, 0.0, 0.0, ""}));

// With no parent to report to, the outcome is read from result(): 1 for OK, 2 for Cancel.
// m_bAbgebrochen must agree with it on each way out.
TEST_F(RechenDialoge, CrossSectionTableWithoutParentEndsAsADialog)
{
    CDlgQTab ok;
    ok.show();
    Knopf(&ok, 1)->click();
    EXPECT_EQ(ok.result(), 1);
    EXPECT_EQ(ok.m_bAbgebrochen, 0);

    CDlgQTab abbruch;
    abbruch.show();
    Knopf(&abbruch, 2)->click();
    EXPECT_EQ(abbruch.result(), 2);
    EXPECT_EQ(abbruch.m_bAbgebrochen, 1);

    // Escape is Cancel.
    CDlgQTab esc;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&esc));
    // The key goes to the list rather than to the dialog, so Escape has to work while the list has
    // the focus.
    brn::test::Taste(esc.Liste(), Qt::Key_Escape);
    EXPECT_FALSE(esc.isVisible());
    EXPECT_EQ(esc.result(), 2);
    EXPECT_EQ(esc.m_bAbgebrochen, 1);
}

TEST_F(RechenDialoge, AMinusAnywhereMakesTheRowRed)
{
    CDlgQTab dlg;
    // One minus among several plus signs is enough, as in the second row, and so is a bare "-".
    // The last row has neither sign and has to stay green.
    const std::vector<std::string> zeilen = {"0.160\t+P +T +w +S", "0.180\t+P -T +w +S", "-", "0.250 VL"};
    for (const auto& z : zeilen) dlg.Liste()->AddZeile(z);
    dlg.resize(500, 400);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CLBQtabStd* liste = dlg.Liste();
    // A selected row is drawn in white, which would hide the red or green expected below, so both
    // the selection and the current row are removed first.
    liste->clearSelection();
    liste->setCurrentRow(-1);
    Warte();
    const QImage bild = liste->viewport()->grab().toImage();
    const auto farbe = [&](int zeile) {
        const QRect r = liste->visualItemRect(liste->item(zeile));
        // A row's rectangle can reach beyond the visible viewport, so its right edge is limited to
        // the image before stepping 4 pixels inwards. With an image 300 wide and a row ending at
        // 420, the sample is taken at x = 299 - 4 = 295.
        return bild.pixelColor(std::min(r.right(), bild.width() - 1) - 4, r.center().y()).rgb();  // right of the text
    };
    const QRgb rot = qRgb(255, 0, 0), gruen = qRgb(0, 255, 0);
    EXPECT_EQ(farbe(0), gruen);
    EXPECT_EQ(farbe(1), rot);
    EXPECT_EQ(farbe(2), rot);
    EXPECT_EQ(farbe(3), gruen);

    // The selected row turns white.
    liste->setCurrentRow(1);
    Warte();
    const QImage gewaehlt = liste->viewport()->grab().toImage();
    const QRect r = liste->visualItemRect(liste->item(1));
    EXPECT_EQ(gewaehlt.pixelColor(std::min(r.right(), gewaehlt.width() - 1) - 4, r.center().y()).rgb(), qRgb(255, 255, 255));

    liste->DeleteZeilen();
    EXPECT_EQ(liste->count(), 0);
}

// ---- Result information ----

TEST_F(RechenDialoge, ResultInformationAsksItsViewForTheMeasures)
{
    CEmpfaenger ansicht;
    // As the view's information panel holds it: a modeless child of the view, its text set.
    auto* dlg = new CDlgInfo(&ansicht);
    dlg->SetText("Die Druckbedingung ist nicht erfüllt.");
    dlg->show();
    EXPECT_EQ(Control<QPlainTextEdit>(dlg, CDlgInfo::IDC_TEXT)->toPlainText().toStdString(),
              "Die Druckbedingung ist nicht erfüllt.");
    Knopf(dlg, CDlgInfo::IDC_MASSNAHME)->click();
    Knopf(dlg, 1)->click();
    // The panel's messages are posted, not delivered during click(), so the event queue has to run
    // before the record is compared.
    Warte();
    using Msg = std::pair<int, long>;
    // The order counts: the measures button posts 0x417 with 0, then OK posts 0x412 with 294.
    EXPECT_EQ(ansicht.msgs, (std::vector<Msg>{{0x417, 0}, {0x412, 294}}));
    // Deleted while its parent still lives; Qt then takes it off the parent's child list, so the
    // view's destructor does not delete it again.
    delete dlg;

    CDlgInfo allein;
    allein.show();
    allein.reject();
    EXPECT_EQ(allein.result(), 2);
}

// ---- Legend and error list ----

TEST_F(RechenDialoge, ErrorListAndLegendShowTheirTextUntilClosed)
{
    // Installs the error list as the zeigeFehler callback, which the test then calls directly.
    brn::rechnen::SetzeFehlerListe();
    std::string fehler, legende;
    // The answer has to be registered before the dialog opens, because the call that opens it
    // returns once the dialog is closed. The flag behind the returned pointer tells whether the
    // answer ran.
    auto a = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* d = qobject_cast<CZeigFehler*>(modal);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Eingabefehler");
        fehler = Control<QPlainTextEdit>(d, CZeigFehler::IDC_TEXT)->toPlainText().toStdString();
        Control<QPushButton>(d, 1)->click();  // "&Weiter"
    });
    brn::ui::ZidUmgebung().zeigeFehler(nullptr, "Nennwärmeleistung fehlt\nAbgastemperatur fehlt");
    // The callback is global, so it is taken out again; otherwise it would stay installed for
    // later tests.
    brn::ui::ZidUmgebung().zeigeFehler = nullptr;
    EXPECT_TRUE(*a);
    EXPECT_EQ(fehler, "Nennwärmeleistung fehlt\nAbgastemperatur fehlt");

    auto b = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* d = qobject_cast<CDlgLegende*>(modal);
        ASSERT_TRUE(d);
        legende = Control<QPlainTextEdit>(d, CDlgLegende::IDC_TEXT)->toPlainText().toStdString();
        Control<QPushButton>(d, 1)->click();
    });
    brn::rechnen::ZeigeLegende(nullptr, "P : Druckbedingung");
    EXPECT_TRUE(*b);
    EXPECT_EQ(legende, "P : Druckbedingung");
}

// ---- Pressure conditions ----

class DruckDialog : public RechenDialoge {
protected:
    void SetUp() override
    {
        // The base set-up resets the program state, so it has to run before anything here is
        // configured.
        RechenDialoge::SetUp();
        // With LASInfo at 1 the air-flue notice counts as already ticked and cannot interrupt the
        // calculation below.
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_doc = m_umgebung.Oeffne("Mehrfach-2-Geschosse.bn3");
        m_doc->SetView(&m_view);
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
        // Drops commands recorded during set-up, so that a test sees just those its own dialog
        // causes.
        m_view.m_commands.clear();
    }
    // Reads one column from top to bottom; the position in the result is the row of the heat
    // generator.
    std::vector<std::string> Spalte(const QTreeWidget* l, int c)
    {
        std::vector<std::string> s;
        for (int i = 0; i < l->topLevelItemCount(); ++i) s.push_back(l->topLevelItem(i)->text(c).toStdString());
        return s;
    }
    brn::test::CBeispielUmgebung m_umgebung;
    // Declared after the sample environment and therefore destroyed before it, so the document
    // never outlives the environment that opened it.
    std::unique_ptr<CBrantelDoc> m_doc;
};

TEST_F(DruckDialog, WithoutPartLoadOnlyFullLoadStatesAreOffered)
{
    CDlgDruckVerH dlg;
    dlg.m_pDoc = m_doc.get();
    dlg.Initialisiere();
    dlg.show();
    QComboBox* z = dlg.Zustaende();
    // One state for all heat generators together plus one for each alone: 2 + 1 = 3. The single
    // states begin with 2.1, whereas the list begins with 1.1, so state index 1 belongs to list
    // row 1.
    ASSERT_EQ(z->count(), 3);
    EXPECT_EQ(z->itemText(0), "Alle Feuerstätten bei max. Leistung");
    EXPECT_EQ(z->itemText(1), "Feuerstätte 2.1 bei max. Leistung");
    EXPECT_EQ(z->itemText(2), "Feuerstätte 1.1 bei max. Leistung");
    EXPECT_EQ(z->currentIndex(), 0);
    EXPECT_EQ(Spalte(dlg.Liste(), 0), (std::vector<std::string>{"1.1", "2.1"}));
    EXPECT_EQ(Spalte(dlg.Liste(), 2), (std::vector<std::string>{"ja", "ja"}));
    // Both boilers need draught: the note does not speak of positive-pressure heat generators.
    EXPECT_TRUE(Control<QLabel>(&dlg, CDlgDruckVerH::IDC_MELDUNG)
                    ->text()
                    .startsWith("Alle Feuerstätten dieser Berechnung sind Unterdruck-Feuerstätten."));

    // 2.1 alone: 1.1 idle.
    z->setCurrentIndex(1);
    EXPECT_EQ(Spalte(dlg.Liste(), 2), (std::vector<std::string>{"nein", "ja"}));
}

// Pressing the button must change the document, invalidate its result and send the calculation
// command exactly once. The headless view merely records that command, which is why the test
// starts the new run itself.
TEST_F(DruckDialog, ShutOffButtonEndsWithOkAndRecalculates)
{
    auto erledigt = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        Control<QPushButton>(modal, CDlgDruckVerH::IDC_ABSPERRUNG)->click();
    });
    EXPECT_TRUE(brn::rechnen::OnDruckverhaeltnisse(*m_doc, nullptr));
    EXPECT_TRUE(*erledigt);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    EXPECT_EQ(m_view.m_commands, std::vector<int>{40005});

    // The new run sees every heat generator behind a closed device: 2.1 alone leaves 1.1 at "-".
    m_doc->OnBerechnung();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    CDlgDruckVerH dlg;
    dlg.m_pDoc = m_doc.get();
    dlg.Initialisiere();
    dlg.Zustaende()->setCurrentIndex(1);
    // Column 1 holds the pressure state and column 3 the shut-off device. The idle 1.1 is now cut
    // off and shows "-", while 2.1 still works under negative pressure.
    EXPECT_EQ(Spalte(dlg.Liste(), 1), (std::vector<std::string>{"-", "Unterdruck"}));
    EXPECT_EQ(Spalte(dlg.Liste(), 3), (std::vector<std::string>{"ja", "ja"}));

    // OK alone asks for nothing.
    m_view.m_commands.clear();
    brn::test::BeantworteNaechstenDialog([](QWidget* modal) { Control<QPushButton>(modal, 1)->click(); });
    EXPECT_FALSE(brn::rechnen::OnDruckverhaeltnisse(*m_doc, nullptr));
    EXPECT_TRUE(m_view.m_commands.empty());
}

// ---- Internal values ----

TEST_F(RechenDialoge, InternalValuesBeyond64KiBShowWholeAndReachTheClipboard)
{
    // A table of 3000 rows, about 100 KiB of rich text.
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
    std::string erwartet;
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        rtf += "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Zeile " + n + "\\cell " + n + ",5\\cell Pa\\cell\\row\n";
        // Expected plain text: a tab between cells and a line break at the row's end, so row 7
        // reads "Zeile 7", "7,5" and "Pa".
        erwartet += "Zeile " + n + "\t" + n + ",5\tPa\n";
    }
    rtf += "}";
    // Guards the test's purpose: a source of 64 KiB (65536 bytes) or less would not exercise the
    // long case.
    ASSERT_GT(rtf.size(), 65536u);

    CDlgInternaRTF dlg;
    dlg.SetQuelle(rtf);
    dlg.Initialisiere();
    dlg.show();
    const QString text = dlg.TextFeld()->toPlainText();
    EXPECT_EQ(text.toStdString(), erwartet);
    EXPECT_EQ(dlg.TextFeld()->textCursor().position(), 0);

    // Emptied first, so that text left from earlier cannot pass for a successful copy.
    QApplication::clipboard()->clear();
    Knopf(&dlg, CDlgInternaRTF::IDC_KOPIEREN)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // Copying must leave no trace in the field: nothing stays selected and the cursor is back at
    // the start.
    EXPECT_FALSE(dlg.TextFeld()->textCursor().hasSelection());
    EXPECT_EQ(dlg.TextFeld()->textCursor().position(), 0);
}

// Initialisiere() has to cope with a missing SetQuelle() call and leave the field empty.
TEST_F(RechenDialoge, InternalValuesWithoutSourceOpenEmpty)
{
    CDlgInternaRTF dlg;
    dlg.Initialisiere();
    EXPECT_TRUE(dlg.TextFeld()->toPlainText().isEmpty());
}

// ---- The air-flue notice before a run ----

TEST_F(RechenDialoge, AirFlueNoticeOpensTheNoticeDialogUntilTicked)
{
    brn::test::CBeispielUmgebung umgebung;
    auto doc = umgebung.Oeffne("Luft-Abgas-konzentrisch.bn1");
    // A precondition on the sample: the notice concerns air-flue systems, so without this setting
    // the test would prove nothing.
    ASSERT_NE(doc->Aufbau.Zuluft.m_sW, 0);
    doc->SetView(&m_view);
    brn::rechnen::SetzeRechenDialoge(*doc, nullptr);
    // At 0 the notice is still due. Ticking the box and accepting stores 1, which the check after
    // the run reads back.
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 0);
    std::string titel;
    auto erledigt = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* dlg = qobject_cast<DlgInfoMuendung*>(modal);
        ASSERT_TRUE(dlg);
        titel = dlg->windowTitle().toStdString();
        dlg->Box()->click();
        dlg->accept();
    });
    doc->OnBerechnung();
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(titel, "LAS - Berechnung");
    EXPECT_EQ(brn::AppIni().GetInt("GLOBAL", "LASInfo", 0), 1);
    // The notice must come through the dialog alone; an entry naming "LAS" in the message sink
    // would mean it was reported there as well.
    for (const auto& m : m_meldungen.m_entries) EXPECT_EQ(m.text.find("LAS"), std::string::npos) << m.text;
}

}  // namespace
