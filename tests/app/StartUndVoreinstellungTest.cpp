// The start window, the start dialog, the about box's link and the general presets.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtTest/QTest>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CDlgVoreinstellung.h"
#include "app/CMainFrame.h"
#include "app/CStartDialoge.h"
#include "database/AnwenderDaten.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace {

// Drives the dialogs in two ways. The fixture here gives each test a reset program state and an
// ini file in a temporary folder; its tests build a dialog directly, call its slots by hand and
// read the outcome from the widgets, the result code and brn::AppIni(). The later tests build the
// whole application, replace some of its dialog hooks and let InitInstance open the windows. The
// start window deletes itself, so tests hold it in a QPointer and call Aufraeumen before asking
// whether it is gone.
class StartDialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_tmp.Path() / "brantel5_6.INI");
    }
    void TearDown() override { brn::ResetProgramState(); }
    brn::test::TempFolder m_tmp;
};

// Sends only the press, with no release, straight to the widget and past the event queue. The
// handler has therefore run when this returns, and a window that closes on it has reacted to the
// press alone.
void Klick(QWidget* w)
{
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

// A deleteLater() takes effect only when its DeferredDelete event is delivered, and no event loop
// runs in these tests to do that. The null receiver means the events of all objects; other kinds
// of events, timers included, stay untouched.
void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST_F(StartDialoge, WithoutRecentProjectsTheListOffersOnlyMoreProjectsAndOpensTheFileDialog)
{
    CDlgOpen dlg;
    // With no recent file in the ini the list still has its one fixed entry. Accepting with the
    // preset choice 2 then ends in START_OEFFNEN, not in START_LETZTES_PROJEKT, because that entry
    // is no project.
    ASSERT_EQ(dlg.Liste()->count(), 1);
    EXPECT_EQ(dlg.Liste()->item(0)->text(), "Weitere Projekte...");
    EXPECT_EQ(dlg.Wahl(), 2);
    dlg.accept();
    EXPECT_EQ(dlg.result(), CBrantelApp::START_OEFFNEN);
}

TEST_F(StartDialoge, ARecentProjectIsWrittenAsLastProjectOnlyWhenChosenAsProject)
{
    // Only the path is put into the ini; neither the folder nor the file is created. The dialog
    // lists the entry all the same, which the count of 2 below relies on.
    const std::string projekt = (m_tmp.Path() / "ordner" / "Anlage.bn1").string();
    brn::AppIni().WriteString("Recent File List", "File1", projekt);
    // A value that differs from the recent project, so that an unwanted write of LstPrj shows.
    brn::AppIni().WriteString("Global", "LstPrj", "vorher.bn1");
    {
        CDlgOpen dlg;
        ASSERT_EQ(dlg.Liste()->count(), 2);
        dlg.Liste()->setCurrentRow(1);
        // Row 1 stays selected while choice 0 disables the list: the selection must not count when
        // a new project is chosen.
        dlg.SetWahl(0);
        EXPECT_FALSE(dlg.Liste()->isEnabled());
        dlg.accept();
        EXPECT_EQ(dlg.result(), CBrantelApp::START_NEU);
        EXPECT_EQ(brn::AppIni().GetString("Global", "LstPrj", ""), "vorher.bn1");
    }
    // A second dialog on the same ini, with the same row selected; only the choice differs. Now
    // accepting replaces "vorher.bn1" with the path of the recent project.
    CDlgOpen dlg;
    dlg.Liste()->setCurrentRow(1);
    dlg.SetWahl(2);
    EXPECT_TRUE(dlg.Liste()->isEnabled());
    dlg.accept();
    EXPECT_EQ(dlg.result(), CBrantelApp::START_LETZTES_PROJEKT);
    EXPECT_EQ(brn::AppIni().GetString("Global", "LstPrj", ""), projekt);
}

TEST_F(StartDialoge, StartWindowGoesAfterTenTicksOrAtOnceOnAClick)
{
    // Created with new because the window deletes itself; on the stack it would be destroyed
    // twice.
    QPointer<CDlgEroeffnen> fenster = new CDlgEroeffnen;
    fenster->show();
    // The ticks are called directly, so the test need not wait. Nothing here processes timer
    // events in between, so no real tick adds to the count: after nine calls the window still
    // stands, the tenth ends it.
    for (int i = 0; i < 9; ++i) fenster->OnTimer();
    Aufraeumen();
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    fenster->OnTimer();
    Aufraeumen();
    EXPECT_TRUE(fenster.isNull());

    QPointer<CDlgEroeffnen> geklickt = new CDlgEroeffnen;
    geklickt->show();
    Klick(geklickt);
    Aufraeumen();
    EXPECT_TRUE(geklickt.isNull());
}

// A dialog opened while the start window was active takes it as its parent and lives on the
// opener's stack: the start window's timer must not take that dialog with it.
TEST_F(StartDialoge, TheStartWindowWaitsForADialogThatTookItAsParent)
{
    QPointer<CDlgEroeffnen> fenster = new CDlgEroeffnen;
    fenster->show();
    {
        // Being a child of the window, this stack object would be deleted by the window's
        // destructor and then destroyed again at the end of the block. So the tenth tick may only
        // hide the window while the dialog lives.
        QDialog dlg(fenster);
        dlg.show();
        for (int i = 0; i < 10; ++i) fenster->OnTimer();
        Aufraeumen();
        ASSERT_FALSE(fenster.isNull());
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_TRUE(dlg.isVisible());
    }
    // The dialog has left the stack, so the window may go now. Pending events are run first, then
    // the deferred deletion, so that a deletion requested by those events is carried out too.
    QCoreApplication::processEvents();
    Aufraeumen();
    EXPECT_TRUE(fenster.isNull());
}

TEST(StartBild, LinkGetsThePrefixOnlyWhenItLacksIt)
{
    EXPECT_EQ(brn::start::LinkZiel("www.example.org"), "http://www.example.org");
    EXPECT_EQ(brn::start::LinkZiel("http://www.example.org"), "http://www.example.org");
}

// The build date as the compiler writes it, with the month's name in German where it differs.
TEST(StartBild, VersionLineCarriesProgramDatabaseAndBuildDateInGerman)
{
    // The compiler pads a one-digit day with a second blank, which must not reach the output: "Dec
    // 5 2026" becomes "5. Dez 2026". Dec, Mar, May and Oct change their spelling, Jun stands for
    // the months that keep it.
    EXPECT_EQ(brn::start::VersionsZeile("6.41", 12, "Dec  5 2026"), "( V. 6.41 / 12  vom 5. Dez 2026 )");
    EXPECT_EQ(brn::start::VersionsZeile("6.41", 3, "Mar 21 2025"), QString::fromUtf8("( V. 6.41 / 3  vom 21. Mär 2025 )"));
    EXPECT_EQ(brn::start::VersionsZeile("6.41", 3, "May  1 2025"), "( V. 6.41 / 3  vom 1. Mai 2025 )");
    EXPECT_EQ(brn::start::VersionsZeile("6.41", 3, "Oct 31 2025"), "( V. 6.41 / 3  vom 31. Okt 2025 )");
    EXPECT_EQ(brn::start::VersionsZeile("6.41", 3, "Jun 30 2025"), "( V. 6.41 / 3  vom 30. Jun 2025 )");
}

// The operator's block names the user data's company as far as it is filled, and the link is its
// web address: no user data, no block and no link.
TEST(StartBild, TheOperatorsBlockAndLinkComeFromTheUserData)
{
    CAnwenderDaten leer;
    EXPECT_TRUE(brn::start::BetreiberZeilen(leer).isEmpty());
    EXPECT_TRUE(brn::start::BetreiberLink(leer).isEmpty());

    CAnwenderDaten a;
    a.strName1 = "Schornsteinbau Muster GmbH";
    // A name of blanks only counts as not filled, just like the second name that is never set
    // here. Three lines remain, and the web address is not among them.
    a.strName3 = " ";
    a.strStrasse = "Hauptstr. 1";
    a.strPLZOrt = "12345 Musterstadt";
    a.strWWW = "www.muster-schornstein.de";
    EXPECT_EQ(brn::start::BetreiberZeilen(a),
              (QStringList{"Schornsteinbau Muster GmbH", "Hauptstr. 1", "12345 Musterstadt"}));
    EXPECT_EQ(brn::start::BetreiberLink(a), "www.muster-schornstein.de");
}

TEST_F(StartDialoge, PresetsOpenRestrictiveWithLimitsCondensationAndGasConstantOff)
{
    // These four values are the opposite of what the dialog must show, so the checks below prove
    // that it forces its own state and does not merely display what was stored.
    brn::ProgramState().m_restriktiv = false;
    brn::ProgramState().m_eingabeGrenzen = 2;
    brn::AppIni().WriteInt("Kondensation", "Kondensat", 1);
    brn::AppIni().WriteInt("Gaskonstante", "R", 1);
    CDlgVoreinstellung dlg;
    dlg.show();
    EXPECT_TRUE(brn::ProgramState().m_restriktiv);
    EXPECT_TRUE(dlg.m_pRestriktiv->isChecked());
    EXPECT_FALSE(dlg.m_pKeine->isEnabled());
    EXPECT_FALSE(dlg.m_pEN13384A3->isEnabled());
    EXPECT_FALSE(dlg.m_pGrenzenBox->isEnabled());
    for (QRadioButton* r : dlg.m_apGrenzen) EXPECT_FALSE(r->isEnabled());
    // The first limit is checked although the program state held 2 before the dialog opened.
    EXPECT_TRUE(dlg.m_apGrenzen[0]->isChecked());
    EXPECT_FALSE(dlg.m_pKondensat->isEnabled());
    EXPECT_FALSE(dlg.m_pKondensat->isChecked());
    EXPECT_FALSE(dlg.m_pGaskonstante->isEnabled());
    EXPECT_FALSE(dlg.m_pGaskonstante->isChecked());
    EXPECT_TRUE(dlg.m_pSchichten->isChecked());  // default 1

    // The one preset the test switches itself; it must travel through Einstellungen() into the
    // ini, where it is expected as 1.
    dlg.m_pPwuModus->setChecked(true);
    dlg.SaveAndClose();
    EXPECT_EQ(dlg.result(), brn::IDOK);
    brn::CProfile& ini = brn::AppIni();
    // OK only chooses: the file is written once the change is agreed to.
    EXPECT_EQ(ini.GetInt("Kondensation", "Kondensat", -1), 1);
    // A static function that gets the dialog's settings and two values of the program state as
    // arguments. It turns the stored Kondensat and R from 1 to 0.
    CDlgVoreinstellung::SchreibeIni(dlg.Einstellungen(), brn::ProgramState().m_restriktiv,
                                    brn::ProgramState().m_eingabeGrenzen);
    EXPECT_EQ(ini.GetInt("Kondensation", "Kondensat", -1), 0);
    EXPECT_EQ(ini.GetInt("Gaskonstante", "R", -1), 0);
    EXPECT_EQ(ini.GetInt("Global", "Grenzen", -1), 0);
    EXPECT_EQ(ini.GetInt("Global", "Tuev", -1), 1);
    EXPECT_EQ(ini.GetInt("wrz", "pwumodus", -1), 1);  // the section's case does not matter
    // Every key is written.
    const std::pair<const char*, const char*> schluessel[] = {
        {"Global", "Tuev"},        {"Global", "Grenzen"},       {"Kondensation", "Kondensat"}, {"ZETAVorEin", "Hose"},
        {"Gaskonstante", "R"},     {"Wrz", "StroemSicherung"}, {"Sauger", "DIN18160"},        {"WDW", "Schichten"},
        {"WRZ", "PwuModus"},       {"Global", "RSVariante"},   {"Global", "EN13384A3"}};
    // -7 is the default GetInt returns for a missing key, so any other result proves that the key
    // was written, whatever its value.
    for (const auto& [abschnitt, key] : schluessel)
        EXPECT_NE(ini.GetInt(abschnitt, key, -7), -7) << abschnitt << "/" << key;
}

TEST_F(StartDialoge, CancelKeepsTheChosenDataFolderAndWritesNothingElse)
{
    CDlgVoreinstellung dlg;
    dlg.show();
    std::string titel;
    // Takes the place of the folder chooser: it records the title it is given and returns a path
    // with a final slash, which must be gone in the stored DatPfad.
    dlg.m_ordnerWahl = [&](const std::string& t) {
        titel = t;
        return (m_tmp.Path() / "daten/").string();
    };
    dlg.OnDatenpfad();
    EXPECT_EQ(titel, "Wählen Sie bitte einen Ordner aus und klicken Sie auf OK.");
    dlg.reject();
    EXPECT_EQ(brn::AppIni().GetString("Global", "DatPfad", ""), (m_tmp.Path() / "daten").string());
    // The default -1 comes back, so no preset was written along with the folder.
    EXPECT_EQ(brn::AppIni().GetInt("Global", "Tuev", -1), -1);

    // The stored folder is the next title; a cancelled choice changes nothing.
    CDlgVoreinstellung zweiter;
    zweiter.m_ordnerWahl = [&](const std::string& t) {
        titel = t;
        return std::string();
    };
    zweiter.OnDatenpfad();
    EXPECT_EQ(titel, (m_tmp.Path() / "daten").string());
    EXPECT_EQ(brn::AppIni().GetString("Global", "DatPfad", ""), (m_tmp.Path() / "daten").string());
}

TEST(Voreinstellung, AFinalSeparatorIsDroppedExceptFromTheRoot)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // Either kind of separator is cut, and only "/" alone is kept: "C:\" does lose its backslash
    // and becomes "C:".
    for (const Fall& f : {Fall{"/daten/", "/daten"}, Fall{"/daten", "/daten"}, Fall{"/", "/"}, Fall{"C:\\", "C:"},
                          Fall{"C:\\Daten\\", "C:\\Daten"}})
        EXPECT_EQ(CDlgVoreinstellung::OhneEndTrenner(f.ein), f.aus) << f.ein;
}

// F1 in the start dialog that the program shows at its start opens the dialog's own help page.
TEST(StartDialogHilfe, F1OpensTheStartDialogsHelpPage)
{
    namespace fs = std::filesystem;
    brn::test::TempFolder tmp;
    // Must come before InstallFolder() is read, since the help pages are to lie in the temporary
    // folder.
    brn::test::RichteAppOrdnerEin(tmp.Path());
    const fs::path hilfe = brn::InstallFolder() / "help";
    fs::create_directories(hilfe);
    // Both pages exist, so a fall back to the general index page would show in the recorded
    // addresses.
    for (const char* seite : {"index.htm", "brnt54dj.htm"}) std::ofstream(hilfe / seite) << "<html></html>";
    brn::CHeadlessMessages meldungen;
    auto app = brn::test::ProgrammWieMain(meldungen);
    app->m_dialoge.startFenster = nullptr;
    app->m_dialoge.serverStarten = nullptr;
    app->m_dialoge.serverStoppen = nullptr;
    std::vector<std::string> urls;
    // Records the address and reports success, so no browser is started.
    app->m_dialoge.urlOeffnen = [&](const std::string& url) { urls.push_back(url); return true; };
    bool bStartDialog = false;
    // Must be registered before InitInstance, which does not return while the modal start dialog
    // is open; the answer runs inside that call.
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgOpen*>(modal);
        bStartDialog = dlg != nullptr;
        if (!dlg) return;
        // On the list and on a radio button alike.
        for (int nId : {CDlgOpen::IDC_LISTE, CDlgOpen::IDC_NEU}) {
            QWidget* w = brn::test::Control<QWidget>(dlg, nId);
            w->setFocus();
            brn::test::Taste(w, Qt::Key_F1);
        }
        dlg->done(2);
    });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(bStartDialog);
    ASSERT_EQ(urls.size(), 2u);
    for (const std::string& url : urls) EXPECT_TRUE(url.ends_with("/help/brnt54dj.htm")) << url;
    EXPECT_TRUE(meldungen.m_entries.empty());
    brn::test::RaeumeAppAuf(app);
}

namespace {

// The program as main() wires it, with its start window and without the start dialog.
class StartFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        // Here the start dialog is switched off and the start window stays, the reverse of the F1
        // test above.
        m_app->m_dialoge.eroeffnen = nullptr;
        m_app->m_dialoge.serverStarten = nullptr;
        m_app->m_dialoge.serverStoppen = nullptr;
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so deleting while looping over it does not
        // disturb the loop. A window left by a test goes before the application is taken down.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<CDlgEroeffnen*>(w)) delete w;
        brn::test::RaeumeAppAuf(m_app);
    }
    // Finds only a visible start window; one that is hidden but not yet deleted counts as not
    // open. The caller does not own the result.
    static CDlgEroeffnen* Offen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<CDlgEroeffnen*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    // Members are destroyed in reverse order, so the folder and the messages outlive the
    // application that was built with them.
    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
};

}  // namespace

TEST_F(StartFenster, ALeftClickClosesItAtOnce)
{
    ASSERT_TRUE(m_app->InitInstance());
    QPointer<CDlgEroeffnen> fenster = Offen();
    ASSERT_FALSE(fenster.isNull());
    // Ticks are still left, so the window's end below is due to the click and not to the
    // countdown.
    EXPECT_GT(fenster->Countdown(), 0);
    QTest::mouseClick(fenster, Qt::RightButton, {}, QPoint(20, 20));
    Aufraeumen();
    ASSERT_FALSE(fenster.isNull());
    QTest::mouseClick(fenster, Qt::LeftButton, {}, QPoint(20, 20));
    Aufraeumen();
    EXPECT_TRUE(fenster.isNull());
}

// The first start asks for the user's data while the start window still counts: the window makes
// way for the dialog instead of covering it, and the program goes on once it is answered.
TEST_F(StartFenster, ADialogToAnswerOpenedDuringItsTenSecondsIsNotCovered)
{
    brn::AppIni().WriteInt("Global", "1stemal", 1);
    // Both flags start with the value that fails the test, so an answer that never ran cannot pass
    // for a good one.
    bool bStartFensterOffen = true, bDialogSichtbar = false;
    QString dialog;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        dialog = QString::fromLatin1(modal->metaObject()->className());
        bDialogSichtbar = modal->isVisible();
        // Asked while the dialog is open, because that is the moment when the start window must be
        // out of the way.
        bStartFensterOffen = Offen() != nullptr;
        // Rejecting ends the modal dialog and lets InitInstance go on; even unanswered data must
        // leave the main window visible.
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(dialog, "CDlgAnwender");
    EXPECT_TRUE(bDialogSichtbar);
    EXPECT_FALSE(bStartFensterOffen);
    EXPECT_TRUE(m_app->Rahmen().isVisible());
}
