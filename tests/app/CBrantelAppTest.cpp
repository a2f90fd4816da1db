/*
 * Runs the application object in-process and checks start-up, file commands, settings, help, menus
 * and ini handling from the outside. A test builds its program with NeueApp, replaces the dialogs
 * it needs with lambdas in m_dialoge, and then calls InitInstance or sends commands. Effects are
 * read back from the document list, the ini, the program state and the headless recorders for
 * messages and view commands. That state is shared by the process, so the fixture prepares it
 * before a test and tidies it afterwards. Hooks that take part in the start have to be set before
 * InitInstance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>

#include "app/CBrantelApp.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/BrennstoffTabelle.h"
#include "document/CBrantelDoc.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "app/AppOrdner.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/ZidUmgebung.h"

namespace fs = std::filesystem;

namespace {

// Answers every question with a fixed answer and keeps the texts.
class CAntworten : public brn::IMessageSink {
public:
    explicit CAntworten(int nAntwort) : m_nAntwort(nAntwort) {}
    int Show(const std::string& text, int, int, int) override
    {
        // Stored before answering, so a test can count the questions and compare their wording
        // afterwards.
        m_texte.push_back(text);
        return m_nAntwort;
    }
    void Beep() override {}
    std::vector<std::string> m_texte;

private:
    // A button id such as brn::IDYES, returned whichever buttons the question offers.
    int m_nAntwort;
};

// A program folder, a user folder and the default catalogues of its own, per test.
class App : public ::testing::Test {
protected:
    // m_tmp is built with the fixture object, so its folder exists before this runs. GoogleTest
    // makes a new fixture for each test, which keeps ini entries and project copies from carrying
    // over.
    void SetUp() override { brn::test::RichteAppOrdnerEin(m_tmp.Path()); }
    // Runs while the members are still alive: the program is taken down before its folder goes.
    void TearDown() override { brn::test::RaeumeAppAuf(m_app); }
    static brn::CProfile& Ini() { return brn::AppIni(); }
    fs::path IniPfad(const char* name) const { return m_tmp.Path() / "prog" / name; }

    // A copy of a sample project in the test's folder.
    fs::path Beispiel(const std::string& name)
    {
        const fs::path ziel = m_tmp.Path() / name;
        // Tests ask for the same sample more than once, for instance as source and again for
        // comparison. Without overwrite_existing the second copy would throw.
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, ziel, fs::copy_options::overwrite_existing);
        return ziel;
    }

    CBrantelApp& NeueApp(CStartModus modus = {})
    {
        // The new program is constructed before the assignment destroys the previous one.
        // References from an earlier NeueApp call dangle from here on, so a test must be finished
        // with the old program first.
        m_app = std::make_unique<CBrantelApp>(std::move(modus));
        // A fixed width makes the start independent of the machine's screen. The test for narrow
        // screens replaces it with 640.
        m_app->m_dialoge.bildschirmBreite = [] { return 1280; };
        return *m_app;
    }

    // Closed windows go with their deferred deletion.
    static void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Counts the MDI windows that are not hidden. isHidden is used because !isVisible would also
    // leave out windows whose main frame has not been shown.
    int AnzahlFenster() const
    {
        int n = 0;
        for (QMdiSubWindow* w : m_app->Rahmen().MdiArea()->subWindowList())
            if (!w->isHidden()) ++n;
        return n;
    }

    // Declared before m_app, so it is destroyed after it and the folder outlives the program that
    // uses it.
    brn::test::TempFolder m_tmp;
    std::unique_ptr<CBrantelApp> m_app;
};

// ---------------------------------------------------------------- start

TEST_F(App, StartDialogChoicesOpenTheLastProjectANewSystemOrNothing)
{
    const fs::path projekt = Beispiel("Gas-Brennwert-Ueberdruck.bn1");
    // Has to be in the ini before InitInstance, because the choice START_LETZTES_PROJEKT takes its
    // path from this entry.
    Ini().WriteString("Global", "LstPrj", projekt.string());

    CBrantelApp& a = NeueApp();
    // nServer goes up on start and down on stop: 1 while the program runs and 0 after ExitInstance
    // show that the two calls are paired.
    int nStartFenster = 0, nServer = 0;
    a.m_dialoge.startFenster = [&] { ++nStartFenster; };
    a.m_dialoge.serverStarten = [&] { ++nServer; };
    a.m_dialoge.serverStoppen = [&] { --nServer; };
    a.m_dialoge.eroeffnen = [] { return CBrantelApp::START_LETZTES_PROJEKT; };
    ASSERT_TRUE(a.InitInstance());
    EXPECT_EQ(nStartFenster, 1);
    EXPECT_EQ(nServer, 1);
    ASSERT_EQ(a.m_arrDocs.size(), 1u);
    EXPECT_EQ(a.m_arrDocs[0]->GetPathName(), projekt.string());
    EXPECT_EQ(a.m_pAktDoc, a.m_arrDocs[0]);
    EXPECT_FALSE(brn::ProgramState().m_letztesProjektLaden);
    EXPECT_EQ(AnzahlFenster(), 1);
    // The maximised window's name, as the MDI area adds it to the program's.
    EXPECT_TRUE(a.Rahmen().windowTitle().startsWith("Brantel - [Gas-Brennwert-Ueberdruck.bn1"))
        << a.Rahmen().windowTitle().toStdString();
    a.ExitInstance();
    EXPECT_EQ(nServer, 0);

    CBrantelApp& b = NeueApp();
    b.m_dialoge.eroeffnen = [] { return CBrantelApp::START_NEU; };
    ASSERT_TRUE(b.InitInstance());
    ASSERT_EQ(b.m_arrDocs.size(), 1u);
    // An empty path marks a document that has not been stored in a file yet.
    EXPECT_TRUE(b.m_arrDocs[0]->GetPathName().empty());
    // The new system asks for its project data.
    EXPECT_EQ(brn::HeadlessView().m_commands, std::vector<int>{brn::ID_PROJEKTDATEN});

    CBrantelApp& c = NeueApp();
    c.m_dialoge.eroeffnen = [] { return 2; };  // Abbruch
    // Cancelling the start dialog is no failure: InitInstance still returns true and the frame
    // comes up without a document.
    ASSERT_TRUE(c.InitInstance());
    EXPECT_TRUE(c.m_arrDocs.empty());
    // The file commands still work without a document.
    c.m_dialoge.dateiOeffnen = [&](const fs::path&) { return std::optional<fs::path>(projekt); };
    // Triggers the shared action and not the handler, so the connection from action to program is
    // covered as well.
    brn::ui::Befehl(brn::ID_FILE_OPEN)->trigger();
    EXPECT_EQ(c.m_arrDocs.size(), 1u);
    brn::ui::Befehl(brn::ID_FILE_NEW)->trigger();
    EXPECT_EQ(c.m_arrDocs.size(), 2u);
    EXPECT_EQ(AnzahlFenster(), 2);
}

TEST_F(App, AnAcceptedCrashCopyLoadsInsteadOfTheStartDialog)
{
    // The copy a program wrote before it crashed: nobody holds its folder any more.
    const fs::path verwaist = brn::UserFolder("temp") / "lauf-999990-abcdef";
    fs::create_directory(verwaist);
    {
        // The inner scope ends this document before the program starts, so what is recovered can
        // come from the file alone.
        CBrantelDoc quelle;
        ASSERT_TRUE(quelle.OnOpenDocument(Beispiel("Holzofen-Mauerwerk.bn1")));
        ASSERT_TRUE(quelle.SaveTempCalc());
        // Moved, not copied: nothing stays under the path this process itself writes, and the
        // orphaned folder holds the one copy.
        fs::rename(CBrantelDoc::TempCalcPfad(), verwaist / "BrnTempCalc.$$$");
    }
    CAntworten ja(brn::IDYES);
    // Set before InitInstance, since the question about the crash copy comes during the start.
    brn::ProgramState().m_messages = &ja;

    CBrantelApp& a = NeueApp();
    int nStartDialoge = 0;
    a.m_dialoge.eroeffnen = [&] { ++nStartDialoge; return 0; };
    ASSERT_TRUE(a.InitInstance());
    // The accepted copy takes the place of the start dialog, so its hook must not have run.
    EXPECT_EQ(nStartDialoge, 0);
    EXPECT_TRUE(a.m_bWiederherstellen);
    // A lower bound, because a note about the recovered result may follow the question. The loop
    // below checks those further texts.
    ASSERT_GE(ja.m_texte.size(), 1u);
    EXPECT_NE(ja.m_texte[0].find("Brantel wurde bei der letzten Benutzung"), std::string::npos);
    // The copy holds the result the sample's file brought, made under settings nobody knows: it is
    // proved under those of this start, and a note says so where it does not stand.
    for (std::size_t i = 1; i < ja.m_texte.size(); ++i)
        EXPECT_NE(ja.m_texte[i].find("Das Ergebnis der wiederhergestellten Berechnung"), std::string::npos)
            << ja.m_texte[i];
    ASSERT_EQ(a.m_arrDocs.size(), 1u);
    // The copy's wood stove, not the new system's default fire place.
    CBrantelDoc vergleich;
    // The expected value comes from opening the same sample directly, so the test needs no literal
    // that would have to follow the sample file.
    ASSERT_TRUE(vergleich.OnOpenDocument(Beispiel("Holzofen-Mauerwerk.bn1")));
    EXPECT_EQ(a.m_arrDocs[0]->Aufbau.Feuerstaette.m_sW, vergleich.Aufbau.Feuerstaette.m_sW);
    // The recovered document counts as changed.
    EXPECT_TRUE(a.m_arrDocs[0]->IsModified());

    // A normal end removes the copy.
    a.ExitInstance();
    EXPECT_FALSE(fs::exists(verwaist));
}

TEST_F(App, TheFirstStartOpensTheUserDialogOnce)
{
    // Takes the value out of the ini, so the first pass of the loop meets the state of a first
    // start.
    Ini().WriteString("Global", "1stemal", std::nullopt);
    int nAnwender = 0;
    // The second pass builds a new program on the same ini. What stops the dialog from opening
    // again is therefore the stored entry, not a member of the program.
    for (int lauf = 0; lauf < 2; ++lauf) {
        CBrantelApp& a = NeueApp();
        a.m_dialoge.anwender = [&] { ++nAnwender; };
        ASSERT_TRUE(a.InitInstance());
        // The default of 1 makes a missing entry fail here: the start has to have written the 0.
        EXPECT_EQ(Ini().GetInt("Global", "1stemal", 1), 0);
    }
    EXPECT_EQ(nAnwender, 1);
}

TEST_F(App, ANarrowScreenIsReportedOnceAndTheStartGoesOn)
{
    CBrantelApp& a = NeueApp();
    // Replaces the 1280 that NeueApp set. It must happen before InitInstance, which makes the
    // check.
    a.m_dialoge.bildschirmBreite = [] { return 640; };
    a.m_dialoge.eroeffnen = [] { return CBrantelApp::START_NEU; };
    ASSERT_TRUE(a.InitInstance());
    const auto& meldungen = brn::HeadlessMessages().m_entries;
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, brn::LoadString(brn::IDS_AUFLOESUNG));
    // The message does not end the start: the system chosen in the dialog is still created.
    EXPECT_EQ(a.m_arrDocs.size(), 1u);
}

TEST_F(App, StartedWithAnExchangeFileEveryNewDocumentImportsIt)
{
    // This file is not created. The automatik hook takes over the import, so what counts is the
    // path text on the command line.
    const fs::path datei = m_tmp.Path() / "austausch.dat";
    CBrantelApp& a = NeueApp(LeseBefehlszeile({"<BERECHNUNG DATEI=\"" + datei.string() + "\">"}));
    ASSERT_TRUE(a.m_modus.m_bModusBerechnung);
    std::vector<CBrantelDoc*> importiert;
    // Captured by reference, so setting it to false later changes the answer of the hook already
    // installed.
    bool bGelingt = true;
    a.m_dialoge.automatik = [&](CBrantelApp&, CBrantelDoc& doc) {
        importiert.push_back(&doc);
        return bGelingt;
    };
    ASSERT_TRUE(a.InitInstance());
    ASSERT_EQ(a.m_arrDocs.size(), 1u);
    // Compares pointers: the import received the very document that ends up in the list.
    EXPECT_EQ(importiert, std::vector<CBrantelDoc*>{a.m_arrDocs[0]});

    a.OnCommand(brn::ID_FILE_NEW);
    ASSERT_EQ(a.m_arrDocs.size(), 2u);
    ASSERT_EQ(importiert.size(), 2u);
    EXPECT_EQ(importiert[1], a.m_arrDocs[1]);

    // A failed import fails the new document: no window stays.
    bGelingt = false;
    a.OnCommand(brn::ID_FILE_NEW);
    // The refused window goes by deferred deletion, so the pending delete events have to be
    // delivered before windows are counted.
    Aufraeumen();
    // Three calls but two documents: the third import was tried and its document was then dropped.
    EXPECT_EQ(importiert.size(), 3u);
    EXPECT_EQ(a.m_arrDocs.size(), 2u);
    EXPECT_EQ(AnzahlFenster(), 2);

    // So does it at the start: the program does not come up.
    CBrantelApp& b = NeueApp(LeseBefehlszeile({"<BERECHNUNG DATEI=\"" + datei.string() + "\">"}));
    b.m_dialoge.automatik = [](CBrantelApp&, CBrantelDoc&) { return false; };
    EXPECT_FALSE(b.InitInstance());
}

TEST_F(App, ShellOpenNeedsAReadableFile)
{
    // A bare path on the command line opens that project directly.
    CBrantelApp& a = NeueApp(LeseBefehlszeile({Beispiel("Mehrfach-2-Geschosse.bn3").string()}));
    int nStartDialoge = 0;
    a.m_dialoge.eroeffnen = [&] { ++nStartDialoge; return 0; };
    // Start window and start dialog feed the same counter, so a single zero rules out both.
    a.m_dialoge.startFenster = [&] { ++nStartDialoge; };
    ASSERT_TRUE(a.InitInstance());
    EXPECT_EQ(nStartDialoge, 0);
    ASSERT_EQ(a.m_arrDocs.size(), 1u);
    // The .bn3 sample must arrive as a multiple-occupancy project, which shows as a value other
    // than 0.
    EXPECT_NE(a.m_arrDocs[0]->Mehrfachbelegung, 0);
    EXPECT_TRUE(brn::ProgramState().m_automatik);

    // This path is not created, so opening it fails and InitInstance returns false.
    CBrantelApp& b = NeueApp(LeseBefehlszeile({(m_tmp.Path() / "fehlt.bn1").string()}));
    EXPECT_FALSE(b.InitInstance());

    // The print verb ends the program: 0 only when it printed.
    CBrantelApp& c = NeueApp(LeseBefehlszeile({"-p", Beispiel("Holzofen-Mauerwerk.bn1").string()}));
    c.m_dialoge.drucken = [](CBrantelDoc&, const CCmdLineInfo&) { return ENDE_ERFOLG; };
    ASSERT_TRUE(c.InitInstance());
    EXPECT_EQ(c.m_nEndeNachStart, 0);
    // A print run leaves the main frame hidden.
    EXPECT_TRUE(c.Rahmen().isHidden());
    // No print hook is set this time. The start itself still succeeds, and the failed printing
    // shows in m_nEndeNachStart, which becomes 1 instead of 0.
    CBrantelApp& d = NeueApp(LeseBefehlszeile({"-p", Beispiel("Holzofen-Mauerwerk.bn1").string()}));
    ASSERT_TRUE(d.InitInstance());
    EXPECT_EQ(d.m_nEndeNachStart, 1);
}

TEST_F(App, RecentFilesAreKeptInTheIni)
{
    CBrantelApp& a = NeueApp();
    ASSERT_TRUE(a.InitInstance());
    const fs::path p1 = Beispiel("Holzofen-Mauerwerk.bn1"), p2 = Beispiel("Luft-Abgas-konzentrisch.bn1");
    ASSERT_TRUE(a.OpenDocumentFile(p1));
    ASSERT_TRUE(a.OpenDocumentFile(p2));
    // Returns the existing document and adds no second one, which the count of 2 confirms.
    ASSERT_EQ(a.OpenDocumentFile(p1), a.m_arrDocs[0]);  // already open: its window comes up
    EXPECT_EQ(a.m_arrDocs.size(), 2u);
    // p2 stays in first place although p1 was asked for last: bringing an open project to the
    // front does not reorder the list.
    EXPECT_EQ(Ini().GetString("Recent File List", "File1", ""), p2.string());  // the newest first
    EXPECT_EQ(Ini().GetString("Recent File List", "File2", ""), p1.string());

    // The file menu lists them; choosing the second opens it again after its window closed.
    a.Rahmen().MdiArea()->closeAllSubWindows();
    // Documents leave m_arrDocs when their windows are really deleted, so the deferred deletion
    // must run before the list is checked.
    Aufraeumen();
    EXPECT_TRUE(a.m_arrDocs.empty());
    EXPECT_EQ(a.m_pAktDoc, nullptr);
    QMenu* datei = a.Rahmen().Menu("&Datei");
    ASSERT_TRUE(datei);
    // Brings the entries up to date by hand, as the menu is not opened on screen here.
    a.Rahmen().AktualisiereMenu(datei);
    // The ids of the recent files are consecutive: FILE1 + 0 is the first entry and FILE1 + 1 the
    // second, here p1.
    QAction* zweite = brn::ui::Befehl(brn::ID_FILE_MRU_FILE1 + 1);
    EXPECT_TRUE(datei->actions().contains(zweite));
    // The ampersand makes the digit the entry's access key, followed by the full path.
    EXPECT_EQ(zweite->text(), "&2 " + QString::fromStdString(p1.string()));
    EXPECT_TRUE(zweite->isEnabled());
    zweite->trigger();
    ASSERT_EQ(a.m_arrDocs.size(), 1u);
    EXPECT_EQ(a.m_arrDocs[0]->GetPathName(), p1.string());
}

TEST_F(App, SaveAsTakesThePathFromTheDialogWithTheDocumentsOwnFilter)
{
    CBrantelApp& a = NeueApp();
    ASSERT_TRUE(a.InitInstance());
    ASSERT_TRUE(a.OpenDocumentFile(Beispiel("Mehrfach-2-Geschosse.bn3")));
    const fs::path ziel = m_tmp.Path() / "neu.bn3";
    int nFilter = 0;
    // The hook keeps the filter number it was offered and answers with the target path as if the
    // user had chosen it.
    a.m_dialoge.dateiSpeichern = [&](const std::string&, int f) {
        nFilter = f;
        return std::optional<fs::path>(ziel);
    };
    a.Rahmen().OnCommand(brn::ID_FILE_SAVE_AS);
    // 2 is the multiple-occupancy kind: GetDocString(2) below gives .bn3 for it, matching the
    // opened sample.
    EXPECT_EQ(nFilter, 2);
    EXPECT_TRUE(fs::exists(ziel));
    // After saving, the document goes on under the new path, and that path also heads the recent
    // files.
    EXPECT_EQ(a.m_arrDocs[0]->GetPathName(), ziel.string());
    EXPECT_EQ(Ini().GetString("Recent File List", "File1", ""), ziel.string());
    EXPECT_EQ(CBrantelApp::GetDocString(2).first, ".bn3");
    // -1 stands for both kinds together and yields a description naming both extensions.
    EXPECT_EQ(CBrantelApp::GetDocString(-1).second, "Brantel einfach (*.bn1), mehrfach (*.bn3)");
}

TEST_F(App, ClosingAskesBeforeChangesAreLost)
{
    CAntworten abbrechen(brn::IDCANCEL);
    CBrantelApp& a = NeueApp();
    ASSERT_TRUE(a.InitInstance());
    ASSERT_TRUE(a.OpenDocumentFile(Beispiel("Holzofen-Mauerwerk.bn1")));
    // Set by hand, so that closing has something to ask about without an edit being made.
    a.m_arrDocs[0]->SetModifiedFlag(true);
    brn::ProgramState().m_messages = &abbrechen;
    // Cancel refuses the close of the whole frame: one question is asked and the window stays.
    EXPECT_FALSE(a.Rahmen().close());
    EXPECT_EQ(abbrechen.m_texte.size(), 1u);
    EXPECT_EQ(AnzahlFenster(), 1);

    CAntworten nein(brn::IDNO);
    brn::ProgramState().m_messages = &nein;
    // No discards the change and lets the frame close. The document leaves the list once the
    // deferred deletion has run.
    EXPECT_TRUE(a.Rahmen().close());
    Aufraeumen();
    EXPECT_TRUE(a.m_arrDocs.empty());
}

// ---------------------------------------------------------------- services

// Records the value queries it answers.
class CProtokollDoc : public CBrantelDoc {
public:
    CDocWert GetWert(int nId, int nParam2, const CDocWertArg& arg) override
    {
        // Logged first, so queries answered here without the base class are in the record too.
        m_aufrufe.emplace_back(nId, nParam2);
        // Runs before the answer is given, which lets a test look at the program state at the
        // moment of the question.
        if (nId == DwEinstellungGeaendert && m_beiEinstellung) m_beiEinstellung();
        // With the initial -1 the query goes on to CBrantelDoc. A value of 0 or more is returned
        // at once, so 0 means agreed without a question to the user.
        if (nId == DwEinstellungGeaendert && m_nAntwortEinstellung >= 0) return CDocWert(m_nAntwortEinstellung);
        return CBrantelDoc::GetWert(nId, nParam2, arg);
    }
    std::vector<std::pair<int, int>> m_aufrufe;
    int m_nAntwortEinstellung = -1;  // the planner's answer to the reset, without the document's question
    std::function<void()> m_beiEinstellung;  // runs when the reset is asked
};

TEST_F(App, ValueQueryGoesToTheActiveThenTheWindowThenTheLastListedDocument)
{
    CBrantelApp& a = NeueApp();
    EXPECT_TRUE(a.GetDocWert(DwMehrfachbelegung).IsLeer());  // no document: nothing is asked

    CProtokollDoc gelistet1, gelistet2;
    // The list takes plain pointers and these documents live on the stack, so the test has to
    // remove them again before it ends.
    a.AddDocument(&gelistet1);
    a.AddDocument(&gelistet2);
    a.GetDocWert(DwMehrfachbelegung);
    EXPECT_EQ(gelistet2.m_aufrufe.size(), 1u);

    auto fensterDoc = std::make_unique<CProtokollDoc>();
    // Kept because the window takes over ownership with the move below.
    CProtokollDoc* pFenster = fensterDoc.get();
    a.AddDocument(pFenster);
    a.Rahmen().NeuesFenster(std::move(fensterDoc));
    pFenster->m_aufrufe.clear();  // the window's result pane has asked its own document
    a.m_pAktDoc = nullptr;  // no view active: the active window's document answers
    a.GetDocWert(DwMehrfachbelegung);
    EXPECT_EQ(pFenster->m_aufrufe.size(), 1u);

    CProtokollDoc aktiv;
    a.m_pAktDoc = &aktiv;
    a.GetDocWert(DwSetKondensation, 1);
    // The 1 passed as the second argument of GetDocWert has become the document's value.
    EXPECT_EQ(aktiv.Kondensation, 1);  // set ids change the found document
    EXPECT_EQ(pFenster->m_aufrufe.size(), 1u);
    EXPECT_EQ(gelistet2.m_aufrufe.size(), 1u);

    // aktiv and the two listed documents end with this scope, so the program must let go of them
    // first.
    a.m_pAktDoc = nullptr;
    a.RemoveDocument(&gelistet1);
    a.RemoveDocument(&gelistet2);
}

TEST_F(App, PresetsHandTheDialogsValuesToTheDocumentInOrderAndPostTheCalculation)
{
    CBrantelApp& a = NeueApp();
    CProtokollDoc doc;
    a.m_pAktDoc = &doc;
    // Differs from the 0 the dialog hook chooses, so the value shown and the value set can be told
    // apart.
    doc.Kondensation = 1;
    doc.m_nAntwortEinstellung = 0;  // agreed
    CVoreinstellungWerte gezeigt;
    a.m_dialoge.voreinstellungen = [&](CVoreinstellungWerte& w) {
        // Copies what the program filled in before the fields are overwritten. The hook works on a
        // reference, so its changes are what the program applies.
        gezeigt = w;
        w.nKondensation = 0;
        w.nGaskonstante = 1;
        w.nWdwSchichten = 3;
        w.nRingspaltVariante = 1;
        w.bEN13384A3 = true;
        // Without this flag OK has no effect, as the loop further down shows.
        w.bGeaendert = true;
        return true;
    };
    a.OnCommand(brn::ID_VOREINSTELLUNGEN);
    EXPECT_EQ(gezeigt.nKondensation, 1);
    // The exact order matters. Three reads fill the dialog, then the reset is asked, and only then
    // come the four set calls and the reset of the load cases. Asking first is what leaves the
    // document untouched on refusal. The ring gap variant has no read among the three.
    const std::vector<std::pair<int, int>> erwartet = {
        {DwKondensation, 0},        {DwGaskonstante, 0},    {DwWdwSchichten, 0},   {DwEinstellungGeaendert, 1},
        {DwSetKondensation, 0},     {DwSetGaskonstante, 1}, {DwSetWdwSchichten, 3}, {DwSetRingspaltVariante, 1},
        {DwLastfaelleZuruecksetzen, 0}};
    EXPECT_EQ(doc.m_aufrufe, erwartet);
    // This setting is held in the program state and does not appear among the document calls.
    EXPECT_TRUE(brn::ProgramState().m_en13384A3);
    // The calculation is posted as a command to the view and is not among the calls to the
    // document.
    EXPECT_EQ(brn::HeadlessView().m_commands, std::vector<int>{brn::ID_BERECHNUNG});

    // Cancelled, or OK with nothing changed: nothing changes.
    for (const bool bOk : {false, true}) {
        doc.m_aufrufe.clear();
        brn::HeadlessView().m_commands.clear();
        a.m_dialoge.voreinstellungen = [bOk](CVoreinstellungWerte&) { return bOk; };
        a.OnCommand(brn::ID_VOREINSTELLUNGEN);
        // The three reads that fill the dialog happen in both cases; neither a question nor a set
        // call follows them.
        EXPECT_EQ(doc.m_aufrufe.size(), 3u) << bOk;
        EXPECT_TRUE(brn::HeadlessView().m_commands.empty()) << bOk;
    }

    // The reset the restrictive mode asks for, declined: nothing more goes to the document, nothing
    // is written, the program's mode is as before, no run. The reset was asked in the chosen mode.
    doc.m_aufrufe.clear();
    doc.m_nAntwortEinstellung = kEinstellungAbgelehnt;
    brn::ProgramState().m_restriktiv = false;
    bool bGeschrieben = false, bFrageRestriktiv = false;
    // Takes down the mode during the question. It must be true there, although it is back to false
    // after the refusal.
    doc.m_beiEinstellung = [&] { bFrageRestriktiv = brn::ProgramState().m_restriktiv; };
    a.m_dialoge.voreinstellungen = [&](CVoreinstellungWerte& w) {
        w.bGeaendert = true;
        w.bRestriktiv = true;
        // The dialog supplies the write as a callback, and the program decides when to run it:
        // after agreement, not on refusal.
        w.schreiben = [&] { bGeschrieben = true; };
        return true;
    };
    a.OnCommand(brn::ID_VOREINSTELLUNGEN);
    // Three reads plus the question itself; the refusal ends the sequence there.
    ASSERT_EQ(doc.m_aufrufe.size(), 4u);
    EXPECT_EQ(doc.m_aufrufe.back(), (std::pair<int, int>{DwEinstellungGeaendert, 1}));
    EXPECT_TRUE(brn::HeadlessView().m_commands.empty());
    EXPECT_TRUE(bFrageRestriktiv);
    EXPECT_FALSE(bGeschrieben);
    EXPECT_FALSE(brn::ProgramState().m_restriktiv);

    // Agreed: written, and the mode holds.
    doc.m_nAntwortEinstellung = 0;
    // Uses the dialog hook installed above again, so the changed answer is the one difference from
    // the refused run.
    a.OnCommand(brn::ID_VOREINSTELLUNGEN);
    EXPECT_TRUE(bGeschrieben);
    EXPECT_TRUE(brn::ProgramState().m_restriktiv);
    // doc is a local object, so the program's pointer to it is cleared before it goes.
    a.m_pAktDoc = nullptr;
}

// Applied settings and the other open projects: a setting their runs read too (the ring gap's
// method) voids a result made under the old one once the proof under the new one gives another
// (an empty project's proof gives none); the document's own settings leave them. Declined, nothing
// is voided.
TEST_F(App, PresetsVoidTheOtherProjectsResultsOnlyForSettingsTheirRunsRead)
{
    struct Fall {
        bool bRingspalt;  // the ring gap's method changed, else only the condensation heat
        int nAntwort;     // the planner's answer to the reset: 0 agreed
        bool bVerworfen;
    };
    CBrantelApp& a = NeueApp();
    // The catalogues open, so that a proof can be made.
    const brn::test::CBeispielUmgebung katalog;
    // Ring gap changed and agreed voids the other result; condensation alone keeps it; ring gap
    // changed but declined keeps it too.
    for (const Fall f : {Fall{true, 0, true}, Fall{false, 0, false}, Fall{true, kEinstellungAbgelehnt, false}}) {
        SCOPED_TRACE(std::to_string(f.bRingspalt) + " " + std::to_string(f.nAntwort));
        CProtokollDoc aktiv, anderer, ohneErgebnis;
        // The other project is the air-flue sample, whose proof the ring gap's method moves,
        // calculated under the settings in force.
        ASSERT_TRUE(anderer.OnOpenDocument(Beispiel("Luft-Abgas-konzentrisch.bn1")));
        // The document was opened directly and not through the program, so its path is set here.
        anderer.SetPathName(Beispiel("Luft-Abgas-konzentrisch.bn1").string());
        anderer.OnBerechnung();
        ASSERT_EQ(anderer.ErgebnisGueltig, 1);
        // A result carries the settings it was made under. This equality is the starting point for
        // judging whether it still stands after the change.
        ASSERT_EQ(anderer.ErgebnisEinstellungen, RechenEinstellungen::Aktuell());
        // Opening and calculating may have logged queries, so the record is emptied to hold what
        // the settings command causes.
        anderer.m_aufrufe.clear();
        for (CProtokollDoc* d : {&anderer, &ohneErgebnis, &aktiv}) a.AddDocument(d);
        a.m_pAktDoc = &aktiv;
        aktiv.m_nAntwortEinstellung = f.nAntwort;
        a.m_dialoge.voreinstellungen = [&f](CVoreinstellungWerte& w) {
            w.bGeaendert = true;
            // Switches between 0 and 1, so it is a real change whatever is in force: if the first
            // pass has moved 0 to 1, the third proposes 0.
            if (f.bRingspalt)
                w.nRingspaltVariante = 1 - w.nRingspaltVariante;
            else
                w.nKondensation = 1 - w.nKondensation;
            // As the dialog does once the planner agreed: the settings file holds the method the
            // sections read.
            const int nVariante = w.nRingspaltVariante;
            w.schreiben = [nVariante] { Ini().WriteInt("Global", "RSVariante", nVariante); };
            return true;
        };
        a.OnCommand(brn::ID_VOREINSTELLUNGEN);
        EXPECT_EQ(anderer.ErgebnisGueltig, f.bVerworfen ? 0 : 1);
        const auto verworfen = [](const CProtokollDoc& d) {
            // Counts the void requests, so one sent twice to the same document would fail as well.
            return std::count(d.m_aufrufe.begin(), d.m_aufrufe.end(), std::pair<int, int>{DwErgebnisVerwerfen, 0});
        };
        EXPECT_EQ(verworfen(anderer), f.bVerworfen ? 1 : 0);
        EXPECT_EQ(verworfen(ohneErgebnis), 0) << "no result to void";
        a.m_pAktDoc = nullptr;
        // The three documents end with this pass of the loop, so they leave the list first.
        for (CProtokollDoc* d : {&anderer, &ohneErgebnis, &aktiv}) a.RemoveDocument(d);
        brn::HeadlessView().m_commands.clear();
    }
}

TEST_F(App, OpenClosesElementInputAndFiltersBothKindsWhileTheDialogIsOpen)
{
    CBrantelApp& a = NeueApp();
    ASSERT_TRUE(a.InitInstance());
    CBrantelDoc* doc = a.OpenDocumentFile(Beispiel("Holzofen-Mauerwerk.bn1"));
    ASSERT_TRUE(doc);
    // Drops whatever was recorded while the project was opened.
    brn::HeadlessView().m_closes.clear();
    // A value none of the checks expects: if the hook did not run, the comparison with -1 fails.
    int nFilterImDialog = 99;
    a.m_dialoge.dateiOeffnen = [&](const fs::path&) {
        nFilterImDialog = doc->BelegungFilter;
        // An empty optional is the dialog's way of saying cancelled.
        return std::optional<fs::path>();
    };
    brn::ui::Befehl(brn::ID_FILE_OPEN)->trigger();
    // The window in front is told itself; the request does not go to every view.
    EXPECT_TRUE(brn::HeadlessView().m_closes.empty());
    // -1 while the dialog is open lets both kinds through; afterwards the document has its 0 back.
    EXPECT_EQ(nFilterImDialog, -1);
    EXPECT_EQ(doc->BelegungFilter, 0);
    EXPECT_EQ(a.m_arrDocs.size(), 1u);  // cancelled: nothing opened

    // Qt separates filters with two semicolons and the patterns within one filter with blanks.
    EXPECT_EQ(CBrantelApp::QtFilter(brn::LoadString(brn::IDS_DATEIFILTER)),
              "Brantel (*.bn1 *.bn3);;Einfachbelegung (*.bn1);;Mehrfachbelegung (*.bn3)");
}

// One case: a help context, the topic it must lead to, and that topic's page. An empty page means
// the start page index.htm is opened.
struct HilfeFall { int nKontext; int nThema; const char* seite; };
class Hilfe : public App, public ::testing::WithParamInterface<HilfeFall> {};
TEST_P(Hilfe, ContextGivesTopicAndPage)
{
    const HilfeFall& f = GetParam();
    EXPECT_EQ(CBrantelApp::HilfeThema(f.nKontext, 0), f.nThema);
    // A number that is no topic falls back to topic 1. Context 183 gives 183, which is none, so
    // topic 1 with its empty page leads to index.htm.
    const int nThema = CBrantelApp::IsHelpTopic(f.nThema) ? f.nThema : 1;
    const std::string seite = CBrantelApp::GetHelpPage(nThema);
    EXPECT_EQ(seite, f.seite);

    const fs::path hilfe = brn::InstallFolder() / "help";
    fs::create_directories(hilfe);
    // WinHelp needs the page file to exist. These two files cover the pages the cases lead to.
    std::ofstream(hilfe / "index.htm") << "<html></html>";
    std::ofstream(hilfe / "brnt4811.htm") << "<html></html>";
    CBrantelApp& a = NeueApp();
    std::vector<std::string> urls;
    a.m_dialoge.urlOeffnen = [&](const std::string& url) { urls.push_back(url); return true; };
    EXPECT_TRUE(a.WinHelp(f.nKontext));
    ASSERT_EQ(urls.size(), 1u);
    // The directory part is dropped: /html/brnt4811.htm is expected as brnt4811.htm directly in
    // the help folder.
    const std::string datei = seite.empty() ? "index.htm" : fs::path(seite).filename().string();
    EXPECT_TRUE(urls[0].starts_with("file://")) << urls[0];
    EXPECT_TRUE(urls[0].ends_with("/help/" + datei)) << urls[0];
}
INSTANTIATE_TEST_SUITE_P(Kontexte, Hilfe, ::testing::Values(
    HilfeFall{0x10000 + 40013, 159, "/html/brnt4811.htm"},  // connecting piece
    HilfeFall{0x10000 + 40001, 31, ""},                     // base data: the start page
    HilfeFall{183, 183, ""},                                // no topic: topic 1
    HilfeFall{0x10000 + 57664, 1, ""},
    HilfeFall{0x30000 + 625, 243, ""}));

TEST_F(App, HelpOfTheDocumentWindowFollowsTheOccupancyAndCanBeSwitchedOff)
{
    // The second argument is the occupancy: the same context gives 229 for 1 and 221 for 0.
    EXPECT_EQ(CBrantelApp::HilfeThema(0x20000 + 129, 1), 229);
    EXPECT_EQ(CBrantelApp::HilfeThema(0x20000 + 129, 0), 221);
    // The topic numbers have gaps: 249 is none although the higher 259 is one.
    EXPECT_FALSE(CBrantelApp::IsHelpTopic(249));
    EXPECT_TRUE(CBrantelApp::IsHelpTopic(259));

    CBrantelApp& a = NeueApp();
    int nGeoeffnet = 0;
    a.m_dialoge.urlOeffnen = [&](const std::string&) { ++nGeoeffnet; return true; };
    // No page file: message 61703.
    EXPECT_FALSE(a.WinHelp(0x10000 + 40013));
    EXPECT_EQ(nGeoeffnet, 0);
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, brn::LoadString(brn::IDS_HILFE_FEHLER));

    // With 0 the call returns true and adds no message, so the count stays at the one entry from
    // before.
    Ini().WriteInt("Global", "Hilfe", 0);
    EXPECT_TRUE(a.WinHelp(0x10000 + 40013));
    EXPECT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
}

TEST_F(App, QuotationItemLeavesTheMenuWithOneSeparatorAndTheChimneyDatabaseNeedsTheChief)
{
    CBrantelApp& a = NeueApp();
    // Present for both checks below, so the Chef entry is what makes the difference between them.
    a.m_dialoge.schornsteinDB = [] {};
    QMenu* bearbeiten = a.Rahmen().Menu("&Bearbeiten");
    ASSERT_TRUE(bearbeiten);
    const qsizetype vorher = bearbeiten->actions().size();
    a.Rahmen().AktualisiereMenu(bearbeiten);
    const QList<QAction*> danach = bearbeiten->actions();
    // Two fewer: the quotation item and one separator that went with it.
    EXPECT_EQ(danach.size(), vorher - 2);
    EXPECT_FALSE(danach.contains(brn::ui::Befehl(brn::ID_ANGEBOT)));
    EXPECT_FALSE(danach.last()->isSeparator());

    QMenu* voreinstellung = a.Rahmen().Menu("&Voreinstellung");
    ASSERT_TRUE(voreinstellung);
    a.Rahmen().AktualisiereMenu(voreinstellung);
    EXPECT_FALSE(brn::ui::Befehl(brn::ID_SCHORNSTEINDATENBANK)->isEnabled());
    Ini().WriteInt("Global", "Chef", 1);
    // The entry is read when the menu is brought up to date, so the change takes effect with this
    // second call.
    a.Rahmen().AktualisiereMenu(voreinstellung);
    EXPECT_TRUE(brn::ui::Befehl(brn::ID_SCHORNSTEINDATENBANK)->isEnabled());
}

TEST_F(App, QuotationItemStaysWithZepAndIsEnabledByAValidResult)
{
    // Written before the program is made and the menu brought up to date; without it the item
    // would be removed, as in the previous test.
    Ini().WriteInt("ZEP", "ZEP", 1);
    CBrantelApp& a = NeueApp();
    QMenu* bearbeiten = a.Rahmen().Menu("&Bearbeiten");
    // The item's enabled state follows this flag, so it is set before the menu is brought up to
    // date.
    brn::ProgramState().m_ergebnisGueltig = true;
    a.Rahmen().AktualisiereMenu(bearbeiten);
    EXPECT_TRUE(bearbeiten->actions().contains(brn::ui::Befehl(brn::ID_ANGEBOT)));
    EXPECT_TRUE(brn::ui::Befehl(brn::ID_ANGEBOT)->isEnabled());
    // Menu texts and keys come from the data.
    EXPECT_EQ(brn::ui::Befehl(brn::ID_FILE_OPEN)->text(), QString::fromUtf8("Ö&ffnen..."));
    EXPECT_EQ(brn::ui::Befehl(brn::ID_FILE_OPEN)->shortcut(), QKeySequence("Ctrl+O"));
}

TEST_F(App, KeysOfTheMenuDataReachTheCommands)
{
    CBrantelApp& a = NeueApp();
    ASSERT_TRUE(a.InitInstance());
    // Key presses reach shortcuts in an active window, so nothing below would count without this.
    ASSERT_TRUE(brn::test::ZeigeAktiv(&a.Rahmen()));
    brn::test::Taste(&a.Rahmen(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(a.m_arrDocs.size(), 1u);
    EXPECT_EQ(AnzahlFenster(), 1);
    // With a document window open the chimney-system database stays in its menu.
    QCoreApplication::processEvents();
    ASSERT_NE(a.Rahmen().Menu("&Voreinstellung"), nullptr);
    EXPECT_TRUE(a.Rahmen().Menu("&Voreinstellung")->actions().contains(brn::ui::Befehl(brn::ID_SCHORNSTEINDATENBANK)));
    // The accelerators the menu texts carry: calculation, remarks, undo and redo.
    const struct {
        int nBefehl;
        Qt::Key taste;
    } faelle[] = {{brn::ID_BERECHNUNG, Qt::Key_E}, {brn::ID_BEMERKUNGEN, Qt::Key_B},
                  {brn::ID_RUECKGAENGIG, Qt::Key_Z}, {brn::ID_WIEDERHERSTELLEN, Qt::Key_Y}};
    for (const auto& f : faelle) {
        QAction* befehl = brn::ui::Befehl(f.nBefehl);
        ASSERT_NE(befehl, nullptr) << f.nBefehl;
        EXPECT_EQ(befehl->shortcut(), QKeySequence(f.taste | Qt::ControlModifier)) << f.nBefehl;
    }
    // Ctrl+E in the window reaches the calculation.
    QSignalSpy rechnen(brn::ui::Befehl(brn::ID_BERECHNUNG), &QAction::triggered);
    // Sent to the widget with the focus, as real typing would be, or to the frame when none has
    // it.
    brn::test::Taste(QApplication::focusWidget() ? QApplication::focusWidget() : &a.Rahmen(), Qt::Key_E,
                     Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Exactly one: the key is neither lost nor handled twice.
    EXPECT_EQ(rechnen.count(), 1);
}

TEST_F(App, LanguageOfBrnLngNamesTheIniFile)
{
    CBrantelApp& a = NeueApp();
    // Without a BRNLNG.INI the plain file name is used.
    a.InitIniDatei();
    EXPECT_EQ(Ini().Path(), IniPfad("brantel5_6.INI"));
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it.
    std::ofstream(IniPfad("BRNLNG.INI")) << "[Global]\nSprache=RUS\n";
    a.InitIniDatei();
    // The value of Sprache is put before the extension: RUS turns brantel5_6.INI into
    // brantel5_6_RUS.INI.
    EXPECT_EQ(Ini().Path(), IniPfad("brantel5_6_RUS.INI"));
}

TEST_F(App, HeatGeneratorTableIsBackedUpOnlyWithTheServerMarker)
{
    const fs::path prog = m_tmp.Path() / "srv";
    fs::create_directories(prog);
    // Just a path: no such program file is created, and the backup works without it.
    const fs::path exe = prog / "brantel";
    // Upper case here and lower case in the backup: the table is found whatever its spelling, and
    // the copy gets the lower-case name.
    std::ofstream(prog / "WAERMEDB.DBF") << "dbf";
    std::ofstream(prog / "waermedb.mdx") << "mdx";

    CBrantelApp::SaveWaermeDB(exe, prog);
    // Without the marker not even the backup folder is made.
    EXPECT_FALSE(fs::exists(prog / "SaveWDB"));

    // The marker is empty; its presence is what counts.
    std::ofstream(prog / "brantel.server") << "";
    CBrantelApp::SaveWaermeDB(exe, prog);
    EXPECT_TRUE(fs::exists(prog / "SaveWDB" / "waermedb.dbf"));
    EXPECT_TRUE(fs::exists(prog / "SaveWDB" / "waermedb.mdx"));
    std::ifstream in(prog / "SaveWDB" / "waermedb.dbf");
    std::string inhalt;
    in >> inhalt;
    // Reads the copy back, so an empty file of the right name would not pass.
    EXPECT_EQ(inhalt, "dbf");
}

}  // namespace
