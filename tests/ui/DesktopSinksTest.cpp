// The desktop's message sink, progress and view bridge, and the command registry.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "ui/Befehle.h"
#include "ui/CQtAnsichtBruecke.h"
#include "ui/CQtFortschritt.h"
#include "ui/CQtMeldungen.h"
#include "ui/DesktopSinks.h"
#include "ui/DialogeOhneFenster.h"
#include "ui/ZidMsg.h"

using B = QMessageBox;

namespace {

struct KnopfFall {
    int buttons;
    std::vector<std::pair<B::StandardButton, int>> knoepfe;
};

class Knoepfe : public ::testing::TestWithParam<KnopfFall> {};

// A view that records what it is told.
class CAnsicht : public QWidget, public brn::ui::IZidEmpfaenger, public brn::ui::IAnsicht {
public:
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override
    {
        if (msg.nMsg == brn::ui::ZID_DLG_CLOSE_MESSAGE) m_closes.push_back(static_cast<int>(msg.WZahl()));
        return 1;
    }
    void OnUpdate(int nHint) override { m_updates.push_back(nHint); }
    QWidget* AnsichtFenster() override { return this; }
    std::vector<int> m_closes, m_updates;
};

}  // namespace

// Every MsgButtons value: the box's buttons in order, each with its answer.
TEST_P(Knoepfe, EachButtonGivesItsAnswer)
{
    EXPECT_EQ(CQtMeldungen::Knoepfe(GetParam().buttons), GetParam().knoepfe);
}

INSTANTIATE_TEST_SUITE_P(MsgButtons, Knoepfe, ::testing::Values(
    KnopfFall{brn::MB_OK, {{B::Ok, brn::IDOK}}},
    KnopfFall{brn::MB_OKCANCEL, {{B::Ok, brn::IDOK}, {B::Cancel, brn::IDCANCEL}}},
    KnopfFall{brn::MB_ABORTRETRYIGNORE, {{B::Abort, brn::IDABORT}, {B::Retry, brn::IDRETRY}, {B::Ignore, brn::IDIGNORE}}},
    KnopfFall{brn::MB_YESNOCANCEL, {{B::Yes, brn::IDYES}, {B::No, brn::IDNO}, {B::Cancel, brn::IDCANCEL}}},
    KnopfFall{brn::MB_YESNO, {{B::Yes, brn::IDYES}, {B::No, brn::IDNO}}},
    KnopfFall{brn::MB_RETRYCANCEL, {{B::Retry, brn::IDRETRY}, {B::Cancel, brn::IDCANCEL}}}));

TEST(QtMeldungen, TheDefaultAnswerIsTheDefaultButtonAndIconsMap)
{
    EXPECT_EQ(CQtMeldungen::Vorgabe(brn::MB_YESNO, brn::IDNO), B::No);
    EXPECT_EQ(CQtMeldungen::Vorgabe(brn::MB_YESNOCANCEL, brn::IDCANCEL), B::Cancel);
    EXPECT_EQ(CQtMeldungen::Vorgabe(brn::MB_YESNO, brn::IDOK), B::Yes);  // not in the box: the first
    EXPECT_EQ(CQtMeldungen::Vorgabe(brn::MB_OK, 0), B::Ok);
    EXPECT_EQ(CQtMeldungen::Symbol(brn::MB_ICONERROR), B::Critical);
    EXPECT_EQ(CQtMeldungen::Symbol(brn::MB_ICONQUESTION), B::Question);
    EXPECT_EQ(CQtMeldungen::Symbol(brn::MB_ICONWARNING), B::Warning);
    EXPECT_EQ(CQtMeldungen::Symbol(brn::MB_ICONINFORMATION), B::Information);
    EXPECT_EQ(CQtMeldungen::Symbol(brn::MB_ICONNONE), B::NoIcon);
}

TEST(QtMeldungen, ShowsABoxAndAnswersTheButtonClicked)
{
    CQtMeldungen sink;
    QString text;
    B::StandardButton vorgabe = B::NoButton;
    auto erledigt = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        vorgabe = box->standardButton(box->defaultButton());
        box->button(B::Cancel)->click();
    });
    EXPECT_EQ(sink.Show("Speichern?", brn::MB_YESNOCANCEL, brn::MB_ICONQUESTION, brn::IDNO), brn::IDCANCEL);
    EXPECT_TRUE(*erledigt);
    EXPECT_EQ(text, "Speichern?");
    EXPECT_EQ(vorgabe, B::No);
}

// The look that the program sets at start (as this test program does) speaks German in Qt's own
// dialogs: the buttons of a question whose text says <JA> and <NEIN>, and the file dialog.
TEST(QtMeldungen, QtsOwnTextsAreGerman)
{
    const auto box = CQtMeldungen::Box("Wenn Sie auf <JA> klicken, ...", brn::MB_YESNOCANCEL, brn::MB_ICONQUESTION,
                                       brn::IDYES, nullptr);
    EXPECT_EQ(box->button(B::Yes)->text(), "&Ja");
    EXPECT_EQ(box->button(B::No)->text(), "&Nein");
    EXPECT_EQ(box->button(B::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(box->windowTitle(), "Brantel");

    QFileDialog datei;
    datei.setOption(QFileDialog::DontUseNativeDialog);
    datei.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList texte;
    for (const QLabel* l : datei.findChildren<QLabel*>()) texte << l->text();
    for (const QAbstractButton* b : datei.findChildren<QAbstractButton*>()) texte << b->text();
    EXPECT_TRUE(texte.contains("&Öffnen")) << texte.join(" | ").toStdString();
    EXPECT_TRUE(texte.contains("Abbrechen")) << texte.join(" | ").toStdString();
}

TEST(QtMeldungen, InstalledInTheProgramState)
{
    brn::ResetProgramState();
    brn::ui::InstallDesktopSinks();
    EXPECT_EQ(brn::ProgramState().m_messages, &brn::ui::DesktopMeldungen());
    EXPECT_EQ(brn::ProgramState().m_progress, &brn::ui::DesktopFortschritt());
    EXPECT_EQ(brn::ProgramState().m_view, &brn::ui::DesktopAnsicht());
    brn::ResetProgramState();
}

TEST(QtFortschritt, APollLetsTheCancelButtonThrough)
{
    CQtFortschritt p;
    EXPECT_TRUE(p.Poll());
    // The click waits in the event queue, as the status window's button would.
    QTimer::singleShot(0, [&] { p.Abbrechen(); });
    QTest::qWait(30);  // past the poll interval
    EXPECT_FALSE(p.Poll());
    EXPECT_FALSE(p.StopAfterCandidate());
    p.NachKandidatStoppen();
    EXPECT_TRUE(p.StopAfterCandidate());
    std::string gezeigt;
    p.textGeaendert = [&](const std::string& t) { gezeigt = t; };
    p.SetText("Querschnitt 3 von 7");
    EXPECT_EQ(gezeigt, "Querschnitt 3 von 7");
    p.Reset();
    EXPECT_TRUE(p.Poll());
    EXPECT_FALSE(p.StopAfterCandidate());
}

TEST(QtAnsichtBruecke, PostedCommandsRunLaterThroughTheirAction)
{
    brn::ui::ResetBefehle();
    CQtAnsichtBruecke bruecke;
    QSignalSpy spy(brn::ui::Befehl(40005), &QAction::triggered);
    EXPECT_EQ(brn::ui::Befehl(40005), brn::ui::Befehl(40005));  // one action per id
    bruecke.PostCommand(40005);
    EXPECT_EQ(spy.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(QtAnsichtBruecke, ViewsHearUpdatesAndTheCloseRequestWhileTheyLive)
{
    CQtAnsichtBruecke bruecke;
    CAnsicht eins;
    auto zwei = std::make_unique<CAnsicht>();
    bruecke.Anmelden(&eins);
    bruecke.Anmelden(zwei.get());
    bruecke.Anmelden(&eins);  // once only
    bruecke.UpdateAllViews(2);
    bruecke.CloseElementDialogs(-3);
    EXPECT_EQ(eins.m_updates, std::vector<int>{2});
    EXPECT_EQ(eins.m_closes, std::vector<int>{-3});
    EXPECT_EQ(zwei->m_updates, std::vector<int>{2});
    zwei.reset();  // closed without unregistering
    bruecke.UpdateAllViews(0);
    bruecke.Abmelden(&eins);
    bruecke.CloseElementDialogs(-4);
    EXPECT_EQ(eins.m_updates, (std::vector<int>{2, 0}));
    EXPECT_EQ(eins.m_closes, std::vector<int>{-3});
}

// In a run without a window a modal dialog is cancelled as it opens; in a run with one it waits
// for its answer as always. A guard that failed would leave the dialog open: it is then accepted
// after a while, which the test sees as the wrong result.
TEST(DialogeOhneFenster, AModalDialogIsCancelledOnlyInARunWithoutAWindow)
{
    brn::ResetProgramState();
    brn::ui::DialogeOhneFensterAbbrechen();
    brn::ui::DialogeOhneFensterAbbrechen();  // once is enough; a second call changes nothing
    for (const bool bOhneFenster : {true, false}) {
        SCOPED_TRACE(bOhneFenster ? "without a window" : "with a window");
        brn::ProgramState().m_ohneFenster = bOhneFenster;
        QDialog dlg;
        dlg.setWindowTitle("Hinweis");
        bool bBeantwortet = false;
        QTimer::singleShot(bOhneFenster ? 3000 : 200, &dlg, [&] {
            bBeantwortet = true;
            dlg.accept();
        });
        EXPECT_EQ(dlg.exec(), bOhneFenster ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(bBeantwortet, !bOhneFenster);
    }
    brn::ResetProgramState();
}

// A refusal that names every open element of a new project of five floors is far taller than a
// 1366x768 screen. Its text scrolls in a pane; the box with its OK button fits the available area.
// A short message keeps its plain text.
TEST(QtMeldungen, ATextTallerThanTheScreenScrollsInABoxThatFitsIt)
{
    std::string text = "Eingabe fehlerhaft oder unvollständig.\nFeuerstätte (1.1):\nNoch nicht eingegeben oder geprüft."
                       "\n\nEbenso noch offen:";
    for (int g = 1; g <= 5; ++g)
        for (const char* element : {"Feuerstätte", "Verbindungsstück", "Aufstellraum", "Schornstein"})
            text += "\n" + std::string(element) + " (" + std::to_string(g) + ".1):\nNoch nicht eingegeben oder geprüft."
                    "\nDie Anordnung hat sich geändert: bitte die Bauart wählen oder bestätigen und die Seiten des "
                    "Abschnitts mit „Weiter“ übernehmen.";
    const QRect verfuegbar(0, 0, 1366, 768);
    auto box = CQtMeldungen::Box(text, brn::MB_OK, brn::MB_ICONNONE, brn::IDOK, nullptr, verfuegbar);
    box->show();
    QApplication::processEvents();
    const int nHoehe = box->frameGeometry().height();
    EXPECT_LE(nHoehe, verfuegbar.height());
    EXPECT_GE(box->y(), verfuegbar.top());
    EXPECT_LE(box->y() + nHoehe, verfuegbar.bottom() + 1);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    const QRect knopf(ok->mapTo(box.get(), QPoint(0, 0)), ok->size());
    EXPECT_TRUE(box->rect().contains(knopf)) << "the OK button lies outside the box";
    auto* rolle = box->findChild<QScrollArea*>();
    ASSERT_NE(rolle, nullptr);
    auto* label = qobject_cast<QLabel*>(rolle->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), text) << "the whole list is there";
    EXPECT_GT(rolle->verticalScrollBar()->maximum(), 0) << "the list does not scroll";
    EXPECT_GT(rolle->height(), 100) << "the pane shows too little of it";
    box->close();

    auto kurz = CQtMeldungen::Box("Keine Seite wartet nur auf ihre Bestätigung.", brn::MB_OK, brn::MB_ICONINFORMATION,
                                  brn::IDOK, nullptr, verfuegbar);
    kurz->show();
    QApplication::processEvents();
    EXPECT_EQ(kurz->findChild<QScrollArea*>(), nullptr);
    kurz->close();
}
