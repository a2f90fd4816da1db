// The start with an exchange file (BERECHNUNG) as main() wires it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/exchange/AutomatikLauf.h"
#include "exchange/CBefehlszeile.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// An exchange file that cannot be imported is named with its reason in one message, for whoever
// sits at the window, and the program does not come up (status 1, as the command line's table
// says). A damaged file is named by the part where it stops, not by a count its bytes read as.
TEST(AustauschDateiStart, AFileThatCannotBeImportedIsNamedWithItsReasonAndTheProgramEnds)
{
    brn::test::TempFolder tmp;
    const fs::path fehlt = tmp / "fehlt.dat";
    const fs::path kaputt = tmp / "kaputt.dat";
    // Version 119, two empty texts, empty remarks (a text, its state, unit and switch), then a
    // layout of nothing but '5' bytes: each count reads as 892679477.
    std::ofstream(kaputt, std::ios::binary) << std::string("\x77\0\0\0", 4) << std::string(2 + 1 + 8, '\0')
                                            << std::string(4000, '5');
    struct Fall { fs::path datei; const char* grund; };
    for (const Fall& f : {Fall{fehlt, "sie ist nicht vorhanden"}, Fall{kaputt, "„Aufbau“"}}) {
        brn::test::RichteAppOrdnerEin(tmp.Path() / f.datei.stem());
        brn::CHeadlessMessages meldungen;
        std::unique_ptr<CBrantelApp> app = brn::test::ProgrammWieMain(meldungen);
        app->m_modus = LeseBefehlszeile({"<BERECHNUNG DATEI=\"" + f.datei.string() + "\">"});
        app->m_dialoge.automatik = AutomatikLauf;
        brn::test::OhneStartfragen(*app);
        EXPECT_FALSE(app->InitInstance()) << f.datei;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
        EXPECT_TRUE(app->m_arrDocs.empty());
        std::vector<std::string> texte;
        for (const auto& e : meldungen.m_entries) texte.push_back(e.text);
        brn::test::RaeumeAppAuf(app);
        ASSERT_EQ(texte.size(), 1u) << f.datei;
        EXPECT_NE(texte[0].find(f.datei.string()), std::string::npos) << texte[0];
        EXPECT_NE(texte[0].find(f.grund), std::string::npos) << texte[0];
        EXPECT_EQ(texte[0].find("892679477"), std::string::npos) << texte[0];
    }
}

// A message box lets the program's events through while it waits, and the new document opens its
// project data page meanwhile. The damaged file's message is still the only one: the empty project
// nobody made is closed without "Änderungen in Unbenannt.BN1 speichern?".
TEST(AustauschDateiStart, ADamagedFileAsksNothingAboutTheEmptyProject)
{
    class WieEinMeldungsfenster : public brn::CHeadlessMessages {
    public:
        int Show(const std::string& text, int buttons, int icon, int defaultAnswer) override
        {
            // A question is answered "Nein": a save dialog would wait for ever.
            const int nAntwort =
                brn::CHeadlessMessages::Show(text, buttons, icon, buttons == brn::MB_OK ? defaultAnswer : brn::IDNO);
            for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
            return nAntwort;
        }
    };
    brn::test::TempFolder tmp;
    const fs::path kaputt = tmp / "kaputt.dat";
    std::ofstream(kaputt, std::ios::binary) << std::string("\x77\0\0\0", 4) << std::string(2 + 1 + 8, '\0')
                                            << std::string(4000, '5');
    brn::test::RichteAppOrdnerEin(tmp.Path() / "app");
    WieEinMeldungsfenster meldungen;
    std::unique_ptr<CBrantelApp> app = brn::test::ProgrammWieMain(meldungen);
    app->m_modus = LeseBefehlszeile({"<BERECHNUNG DATEI=\"" + kaputt.string() + "\">"});
    app->m_dialoge.automatik = AutomatikLauf;
    brn::test::OhneStartfragen(*app);
    EXPECT_FALSE(app->InitInstance());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->m_arrDocs.empty());
    std::vector<std::string> texte;
    for (const auto& e : meldungen.m_entries) texte.push_back(e.text);
    brn::test::RaeumeAppAuf(app);
    ASSERT_EQ(texte.size(), 1u) << texte.back();
    EXPECT_NE(texte[0].find(kaputt.string()), std::string::npos) << texte[0];
}

}  // namespace
