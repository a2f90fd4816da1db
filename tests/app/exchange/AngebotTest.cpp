// The quotation hand-over and the starts of outside programs: the ".VEL" file of the craft-business
// program, the older quotation program over the conversation or started with "AUTO", and the
// diagnosis program. Outside programs are small scripts under their given names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QtCore/QCoreApplication>

#include "app/CBrantelApp.h"
#include "app/CMainFrame.h"
#include "document/CBrantelDoc.h"
#include "app/exchange/AussenProgramme.h"
#include "app/exchange/CBrantelDDE.h"
#include "app/exchange/FakeProgramm.h"
#include "app/exchange/PartnerProzess.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using brn::test::SchreibeSkript;
using brn::test::WarteAufDatei;

namespace {

// Writes its arguments, one a line, into the file.
std::string Protokoll(const fs::path& datei) { return "printf '%s\\n' \"$@\" > '" + datei.string() + "'\n"; }

class Angebot : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::CProgramState& ps = brn::ProgramState();
        ps.m_installFolder = m_tmp.Path() / "prog";
        ps.m_writableFolder = ps.m_installFolder;
        ps.m_userFolder = m_tmp.Path() / "user";
        ps.m_messages = &m_meldungen;
        fs::create_directories(ps.m_installFolder);
        brn::AppIni().SetPath(ps.m_installFolder / "brantel5_6.INI");
        m_vorher = fs::current_path();
        fs::create_directories(m_tmp.Path() / "arbeit");
        fs::current_path(m_tmp.Path() / "arbeit");
        StarteKonversationsServer();
    }
    void TearDown() override
    {
        StoppeKonversationsServer();
        fs::current_path(m_vorher);
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
        brn::aussen::g_fnProgrammWahl = m_dialog;
    }
    fs::path Prog() const { return m_tmp.Path() / "prog"; }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    fs::path m_vorher;
    decltype(brn::aussen::g_fnProgrammWahl) m_dialog = brn::aussen::g_fnProgrammWahl;
};

}  // namespace

TEST(VelDatei, NameWithoutBlanksAndPathSeparators)
{
    const struct {
        const char* nummer;
        const char* name;
    } faelle[] = {{"P 12 34", "P1234.VEL"}, {"../a/b\\c", "..abc.VEL"}, {"2026-17", "2026-17.VEL"}};
    for (const auto& f : faelle) EXPECT_EQ(brn::aussen::VelDateiName(f.nummer), f.name) << f.nummer;
}

// "P 12 34" gives "P1234.VEL" in the current folder with CR LF line ends; the program of the
// file dialog is kept in "Kelvaro"/"Pfad" and started with "BRN|<file>"; later hand-overs ask no more.
TEST_F(Angebot, CraftBusinessProgramGetsTheVelFile)
{
    brn::test::CBeispielUmgebung umgebung;
    auto pDoc = umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    CBrantelDoc& doc = *pDoc;
    doc.Projekt.Nummer.m_cs = "P 12 34";
    const fs::path prg = m_tmp.Path() / "kelvaro.exe";
    SchreibeSkript(prg, Protokoll(m_tmp.Path() / "args.txt"));
    int nGefragt = 0;
    brn::aussen::g_fnProgrammWahl = [&](QWidget*, const fs::path&, const std::string& muster) -> std::optional<fs::path> {
        ++nGefragt;
        EXPECT_EQ(muster, "*.exe");
        return prg;
    };
    brn::aussen::StartKelvaro(doc, nullptr);
    const fs::path vel = m_tmp.Path() / "arbeit" / "P1234.VEL";
    ASSERT_TRUE(fs::exists(vel));
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt"), "BRN|" + vel.string() + "\n");
    EXPECT_EQ(brn::AppIni().GetString("Kelvaro", "Pfad", ""), prg.string());
    EXPECT_EQ(nGefragt, 1);
    EXPECT_TRUE(m_meldungen.m_entries.empty());

    // The tag text as it is, every line feed as CR LF.
    const std::string text = brn::ReadWholeFile(vel).value_or("");
    std::string tags;
    ASSERT_TRUE(doc.WriteAbgasanlage(tags));
    EXPECT_EQ(text, brn::Utf8ToCp1252(tags));
    const auto datei = brn::aussen::SchreibeVelDatei(m_tmp.Path(), "Z", "<A>\n<B>\r\n</A>\n");
    ASSERT_TRUE(datei);
    EXPECT_EQ(brn::ReadWholeFile(*datei).value_or(""), "<A>\r\n<B>\r\n</A>\r\n");

    fs::remove(m_tmp.Path() / "args.txt");
    brn::aussen::StartKelvaro(doc, nullptr);
    EXPECT_FALSE(WarteAufDatei(m_tmp.Path() / "args.txt").empty());
    EXPECT_EQ(nGefragt, 1);
}

// A program at the default place of the settings "Programm" and "Standardordner" is taken without
// asking (its name found whatever its case) and kept in "Pfad".
TEST_F(Angebot, CraftBusinessProgramAtItsDefaultPlace)
{
    CBrantelDoc doc;
    doc.CreateAufbau();
    doc.Projekt.Nummer.m_cs = "1";
    const fs::path ordner = m_tmp.Path() / "handwerk";
    fs::create_directories(ordner);
    SchreibeSkript(ordner / "KELVARO.EXE", Protokoll(m_tmp.Path() / "args.txt"));
    brn::AppIni().WriteString("Kelvaro", "Programm", "kelvaro.exe");
    brn::AppIni().WriteString("Kelvaro", "Standardordner", ordner.string());
    brn::aussen::g_fnProgrammWahl = [](QWidget*, const fs::path&, const std::string&) -> std::optional<fs::path> {
        ADD_FAILURE() << "the file dialog was opened";
        return std::nullopt;
    };
    brn::aussen::StartKelvaro(doc, nullptr);
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt"), "BRN|" + (m_tmp.Path() / "arbeit" / "1.VEL").string() + "\n");
    EXPECT_EQ(brn::AppIni().GetString("Kelvaro", "Pfad", ""), (ordner / "KELVARO.EXE").string());
}

// A cancelled dialog ends quietly; a program that cannot be started says so (the file stays).
TEST_F(Angebot, FailedStartOfTheCraftBusinessProgramIsShown)
{
    CBrantelDoc doc;
    doc.CreateAufbau();
    doc.Projekt.Nummer.m_cs = "7";
    brn::aussen::g_fnProgrammWahl = [](QWidget*, const fs::path&, const std::string&) { return std::nullopt; };
    brn::aussen::StartKelvaro(doc, nullptr);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_EQ(brn::AppIni().GetString("Kelvaro", "Pfad", ""), "");

    brn::AppIni().WriteString("Kelvaro", "Pfad", (m_tmp.Path() / "weg.exe").string());
    brn::aussen::StartKelvaro(doc, nullptr);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("weg.exe"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_tmp.Path() / "arbeit" / "7.VEL"));
}

// A document without a chimney section has no system to hand over: it says so, writes no file and
// starts nothing.
TEST_F(Angebot, WithoutAChimneySectionNothingIsHandedOver)
{
    CBrantelDoc doc;
    doc.Projekt.Nummer.m_cs = "8";
    ASSERT_TRUE(doc.SchornListe.empty());
    const fs::path prg = m_tmp.Path() / "kelvaro.exe";
    SchreibeSkript(prg, Protokoll(m_tmp.Path() / "args.txt"));
    brn::AppIni().WriteString("Kelvaro", "Pfad", prg.string());
    brn::aussen::g_fnProgrammWahl = [](QWidget*, const fs::path&, const std::string&) -> std::optional<fs::path> {
        ADD_FAILURE() << "the file dialog was opened";
        return std::nullopt;
    };
    brn::aussen::StartKelvaro(doc, nullptr);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Schornsteinabschnitt"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_tmp.Path() / "arbeit" / "8.VEL"));
    // A started program would note its arguments at once.
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt", 500), "<missing>");
}

// The older quotation program: both commands acknowledged starts nothing; "AKTIVATE" acknowledged
// but "HOLEDATEN" not starts "zep.exe AUTO" from "ZEP"/"Pfad" (found whatever its case); a missing
// program shows the message.
TEST_F(Angebot, OlderQuotationProgramOverTheConversationOrStarted)
{
    const fs::path zep = m_tmp.Path() / "zep";
    fs::create_directories(zep);
    SchreibeSkript(zep / "ZEP.EXE", "pwd > '" + (m_tmp.Path() / "pwd.txt").string() + "'\n" + Protokoll(m_tmp.Path() / "args.txt"));
    brn::AppIni().WriteString("ZEP", "Pfad", zep.string() + "/");
    {
        brn::test::CPartnerServer partner(m_tmp.Path() / "user");
        brn::aussen::StartZep(BrantelDDE(), Prog());
        const std::string aus = partner.Ausgabe("EXECUTE HOLEDATEN");
        EXPECT_NE(aus.find("EXECUTE AKTIVATE\nEXECUTE HOLEDATEN\n"), std::string::npos) << aus;
    }
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt", 500), "<missing>");
    {
        brn::test::CPartnerServer partner(m_tmp.Path() / "user", {"HOLEDATEN"});
        brn::aussen::StartZep(BrantelDDE(), Prog());
        EXPECT_NE(partner.Ausgabe("REFUSED").find("REFUSED HOLEDATEN"), std::string::npos);
    }
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt"), "AUTO\n");
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "pwd.txt"), zep.string() + "\n");
    EXPECT_TRUE(m_meldungen.m_entries.empty());

    fs::remove(zep / "ZEP.EXE");
    brn::aussen::StartZep(BrantelDDE(), Prog());
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text.rfind("ZEP kann nicht gestartet werden.", 0), 0u);
}

// The quotation program with the program's own command line, from the program folder.
TEST_F(Angebot, QuotationProgramWithTheOwnCommandLine)
{
    EXPECT_FALSE(brn::aussen::StartAngebot(Prog(), {"<SOVRENA IN=\"a\">"}));
    SchreibeSkript(Prog() / "zep.exe", Protokoll(m_tmp.Path() / "args.txt"));
    EXPECT_TRUE(brn::aussen::StartAngebot(Prog(), {"<SOVRENA", "IN=\"a b\">"}));
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "args.txt"), "<SOVRENA\nIN=\"a b\">\n");
}

// The diagnosis program: a start closes the main window; a failed one leaves it open with 10624
// and the error code in hexadecimal.
TEST_F(Angebot, DiagnosisProgramClosesTheProgramOrSaysWhy)
{
    CBrantelApp app;
    app.Rahmen().show();
    app.StartDiagnose();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.Rahmen().isVisible());
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text,
              "Quendra kann nicht gestartet werden (Fehler 2).\n Installieren Sie die komplette Software neu.");

    const fs::path quendra = m_tmp.Path() / "quendra";
    fs::create_directories(quendra / "arbeit");
    SchreibeSkript(quendra / "Quendra.exe", "pwd > '" + (m_tmp.Path() / "pwd.txt").string() + "'\n");
    brn::AppIni().WriteString("Quendra", "PrgPfad", quendra.string());
    brn::AppIni().WriteString("Quendra", "WorkPfad", (quendra / "arbeit").string() + "/");
    app.StartDiagnose();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.Rahmen().isVisible());
    EXPECT_EQ(WarteAufDatei(m_tmp.Path() / "pwd.txt"), (quendra / "arbeit").string() + "\n");
    EXPECT_EQ(m_meldungen.m_entries.size(), 1u);

    // The code is shown in hexadecimal: 13 (no permission) is "D".
    ::chmod((quendra / "Quendra.exe").c_str(), 0644);
    brn::aussen::StartDiagnose(Prog());
    EXPECT_NE(m_meldungen.m_entries.back().text.find("(Fehler D)"), std::string::npos);
}

// Command 40017 asks first; Yes hands the active system to the craft-business program.
TEST_F(Angebot, CommandAsksBeforeTheHandOver)
{
    CBrantelDoc doc;
    doc.CreateAufbau();
    doc.Projekt.Nummer.m_cs = "A 1";
    brn::aussen::g_fnProgrammWahl = [](QWidget*, const fs::path&, const std::string&) { return std::nullopt; };
    CBrantelApp app;
    app.m_pAktDoc = &doc;
    ASSERT_TRUE(app.OnCommand(40017));
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& frage = m_meldungen.m_entries[0].text;
    EXPECT_EQ(m_meldungen.m_entries[0].buttons, brn::MB_YESNO);
    const std::string ende = "Durch einen Klick auf 'Nein' wird das alte Angebotsprogramm gestartet.";
    EXPECT_EQ(frage.substr(frage.size() - ende.size()), ende);
    EXPECT_TRUE(fs::exists(m_tmp.Path() / "arbeit" / "A1.VEL"));
}
