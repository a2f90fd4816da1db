// The value-binding dialog base: exchange, function-key messages, checks, the F8 walk, prompt, Enter.
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>

#include "kernel/CMEinheitListe.h"
#include "platform/Profile.h"
#include "platform/StringTable.h"
#include "resources/StringIds.h"
#include "ToolkitTest.h"
#include "ui/ControlId.h"

using namespace brn::ui;
using brn::test::CTestDialog;

namespace {

// Expected texts come from the value's own GetText, so the comparisons with the fields stay right
// whatever unit or number format the value uses.
QString Text(const CWerte& w) { return QString::fromStdString(w.GetText()); }
// Base is the palette role an edit paints behind its text. Both the red of a faulty field and the
// cyan of the focused one are read from it.
QColor Grund(QWidget* w) { return w->palette().color(QPalette::Base); }

}  // namespace

// The list holds addresses in the order of binding. The second AddWert of H neither adds nor moves
// an entry, so removing H once is enough to leave {L}.
TEST_F(ToolkitTest, BindingAValueTwiceKeepsOneEntry)
{
    CISCDialog dlg;
    dlg.AddWert(&m_objekt.m_cwdH);
    dlg.AddWert(&m_objekt.m_cwdL);
    dlg.AddWert(&m_objekt.m_cwdH);
    EXPECT_EQ(dlg.m_listWerte, (std::vector<CWerte*>{&m_objekt.m_cwdH, &m_objekt.m_cwdL}));
    dlg.RemoveWert(&m_objekt.m_cwdD);  // not bound: nothing happens
    dlg.RemoveWert(&m_objekt.m_cwdH);
    EXPECT_EQ(dlg.m_listWerte, (std::vector<CWerte*>{&m_objekt.m_cwdL}));
}

// The refresh has to run before the fields are written. In the other order D's field would still
// show its old 0.2, not the 0.5 the object derives.
TEST_F(ToolkitTest, LoadRefreshesTheObjectFirstAndFillsTheUnitLabels)
{
    m_objekt.m_cwdH.m_nEinheit = EH_CM;
    m_objekt.m_dRefreshD = 0.5;  // a derived value the refresh brings up to date
    CTestDialog& dlg = Dialog();
    dlg.ExchangeWerte(false);
    // An assertion that stops the test, because front() on an empty log would be undefined
    // behaviour.
    ASSERT_FALSE(m_objekt.m_log.empty());
    EXPECT_EQ(m_objekt.m_log.front(), "RefreshWerte");
    EXPECT_EQ(Feld(Objekt::ID_D)->text(), Text(m_objekt.m_cwdD));
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdD.m_dW, 0.5);
    EXPECT_EQ(Feld(Objekt::ID_H)->text(), Text(m_objekt.m_cwdH));  // 10 m shown in cm
    // Each value carries its own unit: H's label changes to cm while L's stays at m.
    EXPECT_EQ(brn::test::Control<QLabel>(&dlg, Objekt::ID_H_EINHEIT)->text().toStdString(),
              EinheitListe().GetEinheitName(EH_CM));
    EXPECT_EQ(brn::test::Control<QLabel>(&dlg, Objekt::ID_L_EINHEIT)->text().toStdString(),
              EinheitListe().GetEinheitName(EH_M));
    // Loading clears the modified flags: what the program shows is not taken as typed.
    EXPECT_FALSE(Feld(Objekt::ID_H)->isModified());
}

// An edit's modified flag decides whether its text is read back. H was typed into and is stored; L
// was not and is skipped, so a value the program changes while the dialog is open survives the
// next store.
TEST_F(ToolkitTest, StoreTakesOnlyModifiedEdits)
{
    CTestDialog& dlg = Dialog();
    // The program changed L after the load; its field still shows the old text but is unmodified.
    m_objekt.m_cwdL.m_dW = 42.0;
    Tippe(Objekt::ID_H, "7,25");
    // True is the store direction and false the load. The answer 1 says that the modified text
    // could be read; a syntax error gives 0.
    EXPECT_EQ(dlg.ExchangeWerte(true), 1);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 7.25);  // typed with the decimal comma, stored in m
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 42.0);  // not overwritten by its own displayed text
}

// The store walks the values in the order H, L, D and stops at the first text it cannot read.
// Nothing is rolled back, so after an answer of 0 the object may be partly stored: here H is
// already 5 while L and D are still 12 and 0.2.
TEST_F(ToolkitTest, ASyntaxErrorStopsTheStoreAndLaterValuesKeepTheirs)
{
    CTestDialog& dlg = Dialog();
    Tippe(Objekt::ID_H, "5");
    // The text starts with a digit but is refused as a whole; L must not become 1.
    Tippe(Objekt::ID_L, "1x");
    Tippe(Objekt::ID_D, "1");
    EXPECT_EQ(dlg.ExchangeWerte(true), 0);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 5.0);   // before the faulty one: stored
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 12.0);  // the faulty one and all after it: unchanged
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdD.m_dW, 0.2);
}

TEST_F(ToolkitTest, SaveAndCloseStaysOpenOnAFieldWithASyntaxError)
{
    CTestDialog& dlg = Dialog();
    // The signal carries the result code, which the checks read with at(0).at(0). A spy records
    // only what is emitted after it was made, so it has to stand before the call that closes.
    QSignalSpy ende(&dlg, &QDialog::finished);
    Tippe(Objekt::ID_L, "1x");
    Tippe(Objekt::ID_D, "1");
    dlg.SaveAndClose();
    EXPECT_EQ(ende.count(), 0);
    EXPECT_TRUE(dlg.isVisible());
    // D was the last field typed into, so the focus on L shows that the failed store took it back
    // to the faulty field.
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_L));
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdD.m_dW, 0.2);
    // The field's message says why.
    EXPECT_EQ(m_dlg->m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    EXPECT_TRUE(PromptText().contains(QString::fromUtf8("keine Zahl"))) << PromptText().toStdString();
    // Cancel still closes, without storing.
    dlg.m_pAbbrechen->click();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdD.m_dW, 0.2);
}

// The order of the steps is what counts here: typed text is stored, the object sets the proposal,
// the fields are loaded, and the hook is called last, when the fields already show the result.
TEST_F(ToolkitTest, F3StoresSetsTheProposalLoadsAndReports)
{
    // Writes the hook's call into the object's own log, so that its place among the object's calls
    // shows in one list. The cast needs m_pWerteObjekt to point to an Objekt, which holds because
    // the dialog is built with &m_objekt.
    struct CMitHook : brn::test::CTestDialog {
        using CTestDialog::CTestDialog;
        void OnVorschlagDone(CWerte* w) override { static_cast<Objekt*>(m_pWerteObjekt)->m_log.push_back("Done " + std::to_string(w->m_nID)); }
    };
    m_dlg = std::make_unique<CMitHook>(&m_objekt, PROMPT_FENSTER);
    ASSERT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
    Tippe(Objekt::ID_H, "8");
    // Cleared after the typing, so that the exact comparison below covers only the calls made by
    // F3.
    m_objekt.m_log.clear();
    EXPECT_EQ(Sende(WM_ZID_VORSCHLAG, &m_objekt.m_cwdL), 1);
    EXPECT_EQ(m_objekt.m_log, (std::vector<std::string>{"SetVorschlag 1002", "RefreshWerte", "Done 1002"}));
    // Had the proposal been set before the store, L would have got the 10 that H held until then
    // and not the typed 8.
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 8.0);  // the proposal L = H saw the typed H
    EXPECT_EQ(Feld(Objekt::ID_L)->text(), Text(m_objekt.m_cwdL));

    // Keys switched off or no object: nothing, answer 0.
    m_dlg->m_bTastenAktiv = 0;
    EXPECT_EQ(Sende(WM_ZID_VORSCHLAG, &m_objekt.m_cwdL), 0);
    m_dlg->m_bTastenAktiv = 1;
    m_dlg->m_pWerteObjekt = nullptr;
    m_objekt.m_log.clear();
    EXPECT_EQ(Sende(WM_ZID_VORSCHLAG, &m_objekt.m_cwdL), 0);
    EXPECT_TRUE(m_objekt.m_log.empty());
}

// The store comes first in every case. After it the message takes one of three ways: the object
// presets the value, the main frame gets the command, or, without an object or with the keys off,
// nothing more happens and the answer is 0.
TEST_F(ToolkitTest, F2StoresFirstAndThenPresetsOrSendsTheCommand)
{
    CTestDialog& dlg = Dialog();
    Tippe(Objekt::ID_H, "3");
    EXPECT_EQ(Sende(WM_ZID_VOREINSTELLUNG, &m_objekt.m_cwdH), 1);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 3.0);
    // The comparison is exact: no RefreshWerte follows, so unlike F3 this key does not load the
    // fields again.
    EXPECT_EQ(m_objekt.m_log, (std::vector<std::string>{"Voreinstellung"}));

    // With a preset command the main frame gets the command instead.
    dlg.m_nVoreinstellungCmd = 32778;
    QSignalSpy befehl(Befehl(32778), &QAction::triggered);
    m_objekt.m_log.clear();
    EXPECT_EQ(Sende(WM_ZID_VOREINSTELLUNG, &m_objekt.m_cwdH), 1);
    EXPECT_EQ(befehl.count(), 1);
    EXPECT_TRUE(m_objekt.m_log.empty());

    // Without an object (or with the keys off) F2 still stores, and answers 0.
    dlg.m_pWerteObjekt = nullptr;
    Tippe(Objekt::ID_H, "4");
    EXPECT_EQ(Sende(WM_ZID_VOREINSTELLUNG, &m_objekt.m_cwdH), 0);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 4.0);
    dlg.m_pWerteObjekt = &m_objekt;
    dlg.m_bTastenAktiv = 0;
    Tippe(Objekt::ID_H, "6");
    EXPECT_EQ(Sende(WM_ZID_VOREINSTELLUNG, &m_objekt.m_cwdH), 0);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 6.0);
    EXPECT_EQ(befehl.count(), 1);
}

// The answer is the object's own and no sign of success: with 0 the value 20 is stored, reported
// and loaded just as with 1. The object is told after the store, so it already finds the new
// value.
TEST_F(ToolkitTest, EditedValueStoresNotifiesAndLoadsWithTheObjectsAnswer)
{
    Dialog();
    Tippe(Objekt::ID_L, "20");
    m_objekt.m_nWertGeaendertAntwort = 0;
    EXPECT_EQ(Sende(WM_ZID_WERTGEAENDERT, &m_objekt.m_cwdL), 0);
    EXPECT_EQ(m_objekt.m_log, (std::vector<std::string>{"WertGeaendert 1002", "RefreshWerte"}));
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 20.0);
    m_objekt.m_nWertGeaendertAntwort = 1;
    EXPECT_EQ(Sende(WM_ZID_WERTGEAENDERT, &m_objekt.m_cwdL), 1);
}

TEST_F(ToolkitTest, F5ChangesTheUnitOnlyOnOk)
{
    QTemporaryDir ordner;
    // The INI file is placed in a temporary directory, so that the test does not touch a real one.
    // QTemporaryDir removes the directory with its contents at the end of the test.
    brn::AppIni().SetPath(ordner.filePath("BRANTEL5_6.INI").toStdString());
    CTestDialog& dlg = Dialog();
    // No unit dialog, or cancelled: answer 0, unit and INI file untouched.
    EXPECT_EQ(Sende(WM_ZID_EINHEIT, &m_objekt.m_cwdH), 0);
    // This choice writes cm into n and then cancels. The return value has to decide, so the
    // changed n must not reach the value.
    ZidUmgebung().einheitWaehlen = [](QWidget*, const CWerte&, unsigned short& n) {
        n = EH_CM;
        return static_cast<int>(brn::IDCANCEL);
    };
    EXPECT_EQ(Sende(WM_ZID_EINHEIT, &m_objekt.m_cwdH), 0);
    EXPECT_EQ(m_objekt.m_cwdH.m_nEinheit, EH_M);
    EXPECT_FALSE(QFile::exists(ordner.filePath("BRANTEL5_6.INI")));

    ZidUmgebung().einheitWaehlen = [](QWidget*, const CWerte&, unsigned short& n) {
        n = EH_CM;
        return static_cast<int>(brn::IDOK);
    };
    EXPECT_EQ(Sende(WM_ZID_EINHEIT, &m_objekt.m_cwdH), 1);
    EXPECT_EQ(m_objekt.m_cwdH.m_nEinheit, EH_CM);
    // The object hears of the new unit before the fields are loaded, so whatever it adjusts in
    // answer is already shown by that load.
    EXPECT_EQ(m_objekt.m_log, (std::vector<std::string>{"EinheitGeaendert 1001", "RefreshWerte"}));
    EXPECT_EQ(brn::test::Control<QLabel>(&dlg, Objekt::ID_H_EINHEIT)->text().toStdString(),
              EinheitListe().GetEinheitName(EH_CM));
    EXPECT_EQ(m_objekt.ReadEinheit(Objekt::ID_H, "0"), EH_CM);
    // A value the dialog does not bind: 0.
    CWDouble fremd;
    // The message comes from a bound field, and the unit dialog would still answer IDOK. The 0 is
    // therefore due to the value passed along, which is not among the bound ones.
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_EINHEIT, 0L, &fremd), 0);
}

// m_nStatus is the gate. With STATUS_GUELTIG the check answers true without asking the object,
// even though H holds 150 and its limit is 100; only STATUS_FEHLERHAFT makes it look at the
// values.
TEST_F(ToolkitTest, CheckWerteChecksOnlyAfterAFailedCheck)
{
    CTestDialog& dlg = Dialog();
    m_objekt.m_cwdH.m_dW = 150.0;  // above 100 m
    m_objekt.m_nStatus = CISCBase::STATUS_GUELTIG;
    EXPECT_TRUE(dlg.CheckWerte());
    EXPECT_TRUE(m_objekt.m_log.empty());

    m_objekt.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    dlg.ExchangeWerte(false);
    // The focus starts on D, so that finding it on H afterwards shows that the check moved it.
    Feld(Objekt::ID_D)->setFocus();
    EXPECT_FALSE(dlg.CheckWerte());
    // Faulty fields are kept as control IDs, not as pointers to the values.
    EXPECT_EQ(dlg.m_listFehler, std::vector<int>{Objekt::ID_H});
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_H));
    // The field's range message with the F8 hint, as an error.
    const QString prompt = PromptText();
    EXPECT_TRUE(prompt.startsWith(QString::fromUtf8("wirksame Höhe:"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(QString::fromUtf8(" (F8 = nächste Falscheingabe)"))) << prompt.toStdString();
    EXPECT_FALSE(prompt.contains('\t'));
    EXPECT_EQ(dlg.m_pPrompt->Art(), CPromptMessage::ART_FEHLER);
    EXPECT_EQ(brn::HeadlessMessages().m_beeps, 1);
    // The faulty field is red even with the focus; the focused clean edit is cyan.
    EXPECT_EQ(Grund(Feld(Objekt::ID_H)), QColor(255, 0, 0));
    Feld(Objekt::ID_L)->setFocus();
    EXPECT_EQ(Grund(Feld(Objekt::ID_L)), QColor(0, 255, 255));
    // D had the focus before the check. The cyan has to leave an edit together with the focus, or
    // two fields would look active.
    EXPECT_NE(Grund(Feld(Objekt::ID_D)), QColor(0, 255, 255));
}

// The message has two sources, asked in turn: the value's own range text and, when that gives
// nothing, GetFehlerText of the object. The F8 hint is added to either.
TEST_F(ToolkitTest, AFieldWithoutRangeTextShowsTheObjectsText)
{
    CTestDialog& dlg = Dialog();
    // D out of range but without a range text: the value's own check is silent, the object speaks.
    m_objekt.m_cwdD.m_nBereichID = 0;
    m_objekt.m_cwdD.m_dW = 5.0;
    m_objekt.m_strFehlerText = "Durchmesser zu groß";
    dlg.ExchangeWerte(false);
    // Filled by hand because no check has run. With an empty list the message would answer 0 and
    // show nothing.
    dlg.m_listFehler = {Objekt::ID_D};
    // A silent check is still a failed one: D with 5.0 stays faulty, so the walk does not leave it
    // and the dialog stays open.
    EXPECT_EQ(Sende(WM_ZID_NAECHSTERFEHLER, &m_objekt.m_cwdD), 1);
    EXPECT_EQ(PromptText(), QString::fromUtf8("Durchmesser zu groß (F8 = nächste Falscheingabe)"));
    EXPECT_EQ(m_objekt.m_log.back(), "GetFehlerText 1003");
}

// m_listFehler drives the walk. The check fills it with {H, L}, and each F8 tests the field it is
// sent for: a field that is still wrong stays in the list, a corrected one drops out and the next
// gets the focus. When the list runs empty, the dialog stores and closes.
TEST_F(ToolkitTest, F8WalksTheFaultyFieldsAndClosesAfterTheLast)
{
    CTestDialog& dlg = Dialog();
    QSignalSpy ende(&dlg, &QDialog::finished);
    EXPECT_EQ(Sende(WM_ZID_NAECHSTERFEHLER, &m_objekt.m_cwdH), 0);  // no faulty field

    m_objekt.m_cwdH.m_dW = 150.0;
    m_objekt.m_cwdL.m_dW = 300.0;
    m_objekt.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    dlg.ExchangeWerte(false);
    ASSERT_FALSE(dlg.CheckWerte());
    ASSERT_EQ(dlg.m_listFehler, (std::vector<int>{Objekt::ID_H, Objekt::ID_L}));

    // Still wrong: the message again, the focus stays.
    EXPECT_EQ(Sende(WM_ZID_NAECHSTERFEHLER, &m_objekt.m_cwdH), 1);
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_H));
    EXPECT_TRUE(PromptText().startsWith(QString::fromUtf8("wirksame Höhe:")));

    // Corrected: on to the next faulty field with its message.
    Tippe(Objekt::ID_H, "50");
    // 50 is within the 100 m allowed for H, so its ID leaves the list {H, L}, and L, now in front,
    // gets the focus and the message.
    EXPECT_EQ(Sende(WM_ZID_NAECHSTERFEHLER, &m_objekt.m_cwdH), 1);
    EXPECT_EQ(dlg.m_listFehler, std::vector<int>{Objekt::ID_L});
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_L));
    EXPECT_TRUE(PromptText().startsWith(QString::fromUtf8("gestreckte Länge:"))) << PromptText().toStdString();
    EXPECT_NE(Grund(Feld(Objekt::ID_H)), QColor(255, 0, 0));
    EXPECT_EQ(ende.count(), 0);

    // The last one corrected: stored and closed.
    Tippe(Objekt::ID_L, "60");
    // 60 corrects the only field left. The list is empty now, and the dialog ends with 1, the same
    // code as its OK button gives.
    EXPECT_EQ(Sende(WM_ZID_NAECHSTERFEHLER, &m_objekt.m_cwdL), 1);
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 50.0);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 60.0);
}

TEST_F(ToolkitTest, ShowAllErrorsUsesTheErrorDialogAndFocusesTheFirst)
{
    CTestDialog& dlg = Dialog();
    EXPECT_EQ(Sende(WM_ZID_ZEIGEFEHLER, &m_objekt.m_cwdH), 0);
    m_objekt.m_cwdL.m_dW = 300.0;
    EXPECT_EQ(dlg.ValidateWerte(), 2);
    std::string gezeigt;
    ZidUmgebung().zeigeFehler = [&](QWidget*, const std::string& t) { gezeigt = t; };
    // The message is sent for H, yet the focus goes to L: what counts is the first faulty field,
    // not the sender.
    EXPECT_EQ(Sende(WM_ZID_ZEIGEFEHLER, &m_objekt.m_cwdH), 1);
    EXPECT_EQ(gezeigt, dlg.m_strFehler);
    EXPECT_NE(gezeigt.find("gestreckte"), std::string::npos);
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_L));
    EXPECT_EQ(dlg.m_nFehlerPos, 1u);
}

// The answer tells whether the prompt was handled: 0 with PROMPT_KEINE, 1 when the status bar
// takes the text. A tab in the text is shown as a blank.
TEST_F(ToolkitTest, PromptModesZeroAndStatusBar)
{
    Dialog(PROMPT_KEINE);
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_PROMPT, 0L, std::string("Hinweis")), 0);

    QMainWindow haupt;
    haupt.statusBar()->show();
    haupt.show();
    // The main window is not handed to the dialog, so ZidUmgebung is the way by which it finds the
    // status bar.
    ZidUmgebung().statusleiste = haupt.statusBar();
    Dialog(PROMPT_STATUSLEISTE);
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_PROMPT, 0L, std::string("Höhe\tin m")), 1);
    EXPECT_EQ(haupt.statusBar()->currentMessage(), QString::fromUtf8("Höhe in m"));
    EXPECT_EQ(brn::HeadlessMessages().m_beeps, 0);
    // An error beeps; no text leaves the pane as it is.
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_PROMPT, 1L), 1);
    EXPECT_EQ(haupt.statusBar()->currentMessage(), QString::fromUtf8("Höhe in m"));
    EXPECT_EQ(brn::HeadlessMessages().m_beeps, 1);
}

TEST_F(ToolkitTest, PromptWindowShowsHintsAndErrors)
{
    CTestDialog& dlg = Dialog();
    ASSERT_TRUE(dlg.m_pPrompt);
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_PROMPT, 0L, std::string("F1 = Hilfe,\tF3 = Vorschlag")), 1);
    EXPECT_EQ(PromptText(), "F1 = Hilfe, F3 = Vorschlag");
    // The strip lies below the layout's area, so it covers no control.
    EXPECT_GE(dlg.m_pPrompt->geometry().top(), m_dlg->m_pOK->geometry().bottom());
}

TEST_F(ToolkitTest, EnterUnderBedienungMovesToTheNextField)
{
    // The switch is program-wide. With it set, Enter in a field moves on and does not close; Enter
    // on the OK button and Alt+Enter close in spite of it.
    brn::ProgramState().m_bedienung = true;
    CTestDialog& dlg = Dialog();
    QSignalSpy ende(&dlg, &QDialog::finished);
    Feld(Objekt::ID_H)->setFocus();
    QTest::keyClick(Feld(Objekt::ID_H), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Feld(Objekt::ID_L));
    EXPECT_EQ(ende.count(), 0);

    // Nothing focused: nothing happens.
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    // The key goes to the dialog itself, where plain QDialog handling would click a default
    // button. The dialog must not end that way while no field has the focus.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ende.count(), 0);

    // Enter on the OK button closes.
    dlg.m_pOK->setFocus();
    QTest::keyClick(dlg.m_pOK, Qt::Key_Return);
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), 1);
}

TEST_F(ToolkitTest, EnterWithAltOrWithoutBedienungCloses)
{
    brn::ProgramState().m_bedienung = true;
    CTestDialog& dlg = Dialog();
    QSignalSpy ende(&dlg, &QDialog::finished);
    Tippe(Objekt::ID_H, "9");
    // Alt overrides the step to the next field. The closing takes the storing path, so the typed 9
    // reaches H.
    QTest::keyClick(Feld(Objekt::ID_H), Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(ende.count(), 1);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 9.0);

    brn::ProgramState().m_bedienung = false;
    CTestDialog& zweiter = Dialog();
    // The second dialog needs a spy of its own, since the first one listens only to the dialog it
    // was made for.
    QSignalSpy ende2(&zweiter, &QDialog::finished);
    Tippe(Objekt::ID_L, "11");
    QTest::keyClick(Feld(Objekt::ID_L), Qt::Key_Return);
    ASSERT_EQ(ende2.count(), 1);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdL.m_dW, 11.0);
}

// The back button has the fixed code 3 and stores before it closes. The close message passes its
// own number on as the result, so the sender chooses the code, here 7.
TEST_F(ToolkitTest, BackButtonAndCloseMessageEndWithTheirCodes)
{
    CTestDialog& dlg = Dialog();
    QSignalSpy ende(&dlg, &QDialog::finished);
    Tippe(Objekt::ID_H, "2");
    dlg.m_pZurueck->click();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), 3);
    EXPECT_DOUBLE_EQ(m_objekt.m_cwdH.m_dW, 2.0);

    CTestDialog& zweiter = Dialog();
    QSignalSpy ende2(&zweiter, &QDialog::finished);
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_SCHLIESSEN, 7L), 1);
    ASSERT_EQ(ende2.count(), 1);
    EXPECT_EQ(ende2.at(0).at(0).toInt(), 7);
}

TEST_F(ToolkitTest, GoToRemembersTheNodeAndEndsThroughOk)
{
    CTestDialog& dlg = Dialog();
    QSignalSpy ende(&dlg, &QDialog::finished);
    // The end is only posted, so the call returns to the sending field while the dialog is still
    // open. The two numbers are kept in the dialog, where they can be read after it has ended.
    EXPECT_EQ(brn::ui::ZidSend(Feld(Objekt::ID_H), WM_ZID_GEHEZU, 5L, 9L), 1);
    EXPECT_EQ(ende.count(), 0);  // posted
    QApplication::processEvents();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(dlg.m_nGeheZuW, 5);
    EXPECT_EQ(dlg.m_nGeheZuL, 9);
}

TEST_F(ToolkitTest, HelpGoesToTheHookOrReportsThatItFailed)
{
    CTestDialog& dlg = Dialog();
    dlg.m_nHilfeId = 0x20064;
    // On a control that is no field (fields answer F1 themselves).
    dlg.m_pZurueck->setFocus();
    brn::test::Taste(dlg.m_pZurueck, Qt::Key_F1);
    // Without a help hook the key ends in one reported message. The size is asserted first because
    // the next line reads entry 0.
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, brn::LoadString(brn::IDS_HILFE_FEHLER));

    int kontext = 0, befehl = 0;
    // Returning true says that help was given. No second report may follow, so the number of
    // entries stays at 1.
    ZidUmgebung().hilfe = [&](int k, int b) {
        kontext = k;
        befehl = b;
        return true;
    };
    brn::test::Taste(&dlg, Qt::Key_F1);
    EXPECT_EQ(kontext, 0x20064);
    EXPECT_EQ(befehl, HELP_CONTEXT);
    EXPECT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
}

// The ID 4711 exists twice, in the dialog and in the row inside it. The search has to stop at a
// nested CISCDialog: each finds its own edit, and 4712, which only the row has, is not found from
// outside.
TEST_F(ToolkitTest, GetDlgItemSearchesOnlyItsOwnDialog)
{
    CTestDialog& dlg = Dialog();
    auto* eigen = new QLineEdit(&dlg);
    SetControlId(eigen, 4711);
    auto* zeile = new CISCDialog(0, &dlg, nullptr, PROMPT_KEINE);
    // A dialog is a window of its own even when it has a parent; Qt::Widget turns it into an
    // embedded part of dlg.
    zeile->setWindowFlags(Qt::Widget);
    auto* fremd = new QLineEdit(zeile);
    SetControlId(fremd, 4711);
    auto* nurInZeile = new QLineEdit(zeile);
    SetControlId(nurInZeile, 4712);
    EXPECT_EQ(dlg.GetDlgItem(4711), eigen);
    EXPECT_EQ(dlg.GetDlgItem(4712), nullptr);
    EXPECT_EQ(zeile->GetDlgItem(4711), fremd);
}

TEST_F(ToolkitTest, PlaceInTabCtrlFillsThePageAreaBesideTheTabs)
{
    QWidget tabs;
    tabs.resize(400, 300);
    auto* bar = new QTabBar(&tabs);
    bar->addTab("Eins");
    bar->addTab("Zwei");
    bar->adjustSize();
    auto* seite = new CISCDialog(0, &tabs, nullptr, PROMPT_KEINE);
    seite->setWindowFlags(Qt::Widget);
    seite->setGeometry(10, 20, 30, 40);
    // No tab has the index -1, so the page keeps the geometry it had.
    seite->PlaceInTabCtrl(-1);
    EXPECT_EQ(seite->geometry(), QRect(10, 20, 30, 40));
    seite->PlaceInTabCtrl(1);
    const int h = bar->tabRect(1).height();
    // A margin of 4 pixels is left on all sides of the area under the tabs. With tabs 24 high the
    // page would be at (4, 28), 392 wide and 268 high, ending at 296 of 300.
    EXPECT_EQ(seite->geometry(), QRect(4, h + 4, 400 - 8, 300 - h - 8));
}

TEST_F(ToolkitTest, TheCornerBitmapSitsFourPixelsInsideWithItsFrame)
{
    ZidUmgebung().bitmap = [](int nId) {
        // Only the ID 7 gives a bitmap 12 wide, so a wrong ID passed to the hook would show in the
        // pixels checked below.
        QPixmap bild(nId == 7 ? 12 : 1, 10);
        bild.fill(QColor(0, 128, 0));
        return bild;
    };
    CISCDialog dlg;  // no controls over the corner
    dlg.resize(200, 100);
    dlg.m_nEckBitmap = 7;
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    const QImage bild = dlg.grab().toImage();
    // At 200 × 100 the bitmap starts at (184, 86) and fills the columns 184 to 195 and the rows 86
    // to 95. The frame lies just outside: grey in column 183 and row 85, white in column 196 and
    // row 96.
    const int x = dlg.width() - 4 - 12, y = dlg.height() - 4 - 10;  // upper left of the bitmap
    EXPECT_EQ(bild.pixelColor(x, y), QColor(0, 128, 0));
    EXPECT_EQ(bild.pixelColor(x + 11, y + 9), QColor(0, 128, 0));
    EXPECT_EQ(bild.pixelColor(x - 1, y + 5), QColor(128, 128, 128));  // grey left and top
    EXPECT_EQ(bild.pixelColor(x + 5, y - 1), QColor(128, 128, 128));
    EXPECT_EQ(bild.pixelColor(x + 12, y + 5), QColor(255, 255, 255));  // white right and bottom
    EXPECT_EQ(bild.pixelColor(x + 5, y + 10), QColor(255, 255, 255));
}

// A window or group inside the dialog that goes while one of its fields has the focus: the focus
// change reaches the dialog while the dying widget's children are half gone, and must not crash it.
TEST_F(ToolkitTest, AChildGoingWithTheFocusLeavesTheDialogIntact)
{
    CTestDialog& dlg = Dialog();
    {
        auto* fenster = new QDialog(&dlg);  // a plain dialog over the page, as a hint window is
        auto* feld = new QLineEdit(fenster);
        ASSERT_TRUE(brn::test::ZeigeAktiv(fenster));
        feld->setFocus();
        // A new window may become active only after some turns of the event loop. The wait ends as
        // soon as the field has the focus, and after 50 × 20 ms, one second, at the latest.
        for (int i = 0; i < 50 && QApplication::focusWidget() != feld; ++i) QTest::qWait(20);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        delete fenster;
    }
    // The deleted window had been the active one. The dialog has to be active again before its own
    // children can hold the focus.
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    {
        // The second case stays within the dialog's own window: the group box is a plain child, so
        // the focus moves at once and no waiting is needed.
        auto* gruppe = new QGroupBox(&dlg);
        auto* feld = new QLineEdit(gruppe);
        gruppe->show();
        feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        delete gruppe;
    }
    // The dialog still follows the focus: its own edit turns cyan.
    Feld(Objekt::ID_H)->setFocus();
    EXPECT_EQ(Grund(Feld(Objekt::ID_H)), QColor(0, 255, 255));
}
