#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/CBefehlszeile.h"
#include "support/TempFolder.h"

namespace {

CStartModus Lies(const std::string& text)
{
    CStartModus m;
    LeseTags(text, m);
    return m;
}

TEST(Befehlszeile, AutoAtTheStartSetsTheAutomaticModeAndReadsNoTag)
{
    const CStartModus m = Lies("AUTOMATIK <PRINT DATEI=\"x.bn1\">");
    EXPECT_TRUE(m.m_bAutomatik);
    EXPECT_FALSE(m.m_bModusDruck);
    EXPECT_EQ(m.m_nShowCmd, SW_SHOWMAXIMIZED);
    EXPECT_FALSE(Lies("").m_bAutomatik);
}

// The web project builds the first document for its tag and for an automatic start that names no
// other mode; every other mode, and a file opened from the shell, keeps its own way.
TEST(Befehlszeile, TheWebProjectServesKestralAndAnAutomaticStartWithoutMode)
{
    const struct {
        const char* text;
        bool bWeb;
    } faelle[] = {
        {"AUTO", true},
        {"AUTOMATIK <PRINT DATEI=\"x.bn1\">", true},
        {"<KESTRAL PROJEKTID=\"4711\">", true},
        {"<PRINT PROJEKT=\"a\" DATEI=\"b.pdf\">", false},
        {"<BERECHNUNG DATEI=\"a.txt\">", false},
        {"<MERVIK DATENPFAD=\"/tmp\">", false},
        {"<SOVRENA IN=\"a\" OUT=\"b\">", false},
        {"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(Lies(f.text).WebProjekt(), f.bWeb) << f.text;
    CStartModus shell = Lies("");
    shell.m_bAutomatik = shell.m_bShellAusstehend = true;
    EXPECT_FALSE(shell.WebProjekt());
}

TEST(Befehlszeile, PrintRunsHiddenWithItsAttributes)
{
    const CStartModus m = Lies(R"(<PRINT PROJEKT="Haus Meier" DATEI="/tmp/a b.bn1" FORMAT=PDF>)");
    EXPECT_TRUE(m.m_bAutomatik);
    EXPECT_TRUE(m.m_bModusDruck);
    EXPECT_TRUE(m.Versteckt());
    EXPECT_EQ(m.m_strProjekt, "Haus Meier");
    EXPECT_EQ(m.m_strDatei, "/tmp/a b.bn1");
    EXPECT_EQ(m.m_strFormat, "PDF");
}

struct SovrenaFall { const char* text; int nShowCmd; int nDebug; };
class Sovrena : public ::testing::TestWithParam<SovrenaFall> {};
TEST_P(Sovrena, DebugShowsTheWindowElseItIsHidden)
{
    const CStartModus m = Lies(GetParam().text);
    EXPECT_TRUE(m.m_bModusSovrena);
    EXPECT_TRUE(m.m_bAutomatik);
    EXPECT_EQ(m.m_nShowCmd, GetParam().nShowCmd);
    EXPECT_EQ(m.m_nDebug, GetParam().nDebug);
    EXPECT_EQ(m.m_strIn, "in.txt");
}
INSTANTIATE_TEST_SUITE_P(Debug, Sovrena, ::testing::Values(
    SovrenaFall{"<SOVRENA IN=in.txt OUT=out.txt DEBUG=1>", SW_SHOWNORMAL, 1},
    SovrenaFall{"<SOVRENA IN=in.txt OUT=out.txt DEBUG=0>", SW_HIDE, 0},
    SovrenaFall{"<SOVRENA IN=in.txt OUT=out.txt>", SW_HIDE, 0}));

struct PfadFall { const char* pfad; const char* erwartet; };
class MervikPfad : public ::testing::TestWithParam<PfadFall> {};
TEST_P(MervikPfad, EndsInExactlyOneSeparator)
{
    const CStartModus m = Lies(std::string("<MERVIK DATENPFAD=\"") + GetParam().pfad + "\" ABGASANLAGENID=12>");
    EXPECT_TRUE(m.m_bModusMervik);
    EXPECT_EQ(m.m_strDatenPfad, GetParam().erwartet);
    EXPECT_EQ(m.m_nAbgasanlagenId, 12);
    EXPECT_EQ(m.m_nBerechnungId, 0);
    EXPECT_EQ(m.m_nShowCmd, SW_SHOWMAXIMIZED);
}
INSTANTIATE_TEST_SUITE_P(Trenner, MervikPfad, ::testing::Values(
    PfadFall{"/daten/mervik", "/daten/mervik/"}, PfadFall{"/daten/mervik/", "/daten/mervik/"},
    PfadFall{"C:\\mervik\\", "C:\\mervik\\"}, PfadFall{"", ""}));

TEST(Befehlszeile, AClosingTagStopsTheReading)
{
    const CStartModus m = Lies("<BERECHNUNG DATEI=a.bn1></BERECHNUNG><PRINT DATEI=b.bn1>");
    EXPECT_TRUE(m.m_bModusBerechnung);
    EXPECT_FALSE(m.m_bModusDruck);
    EXPECT_EQ(m.m_strDatei, "a.bn1");
}

TEST(Befehlszeile, TheLastTagSetsTheShowCommandAndAbsentAttributesKeepTheirValues)
{
    const CStartModus m = Lies("<PRINT PROJEKT=P1 DATEI=d.bn1><KESTRAL>");
    EXPECT_TRUE(m.m_bModusDruck);
    EXPECT_TRUE(m.m_bModusKestral);
    EXPECT_EQ(m.m_nShowCmd, SW_SHOWNORMAL);
    EXPECT_EQ(m.m_strProjekt, "P1");  // KESTRAL without PROJEKTID keeps it
    EXPECT_EQ(m.m_strDatei, "d.bn1");

    const CStartModus n = Lies("<KESTRAL PROJEKTID=K7><SOVRENA IN=i>");
    EXPECT_EQ(n.m_nShowCmd, SW_HIDE);
    EXPECT_EQ(n.m_strProjekt, "K7");
}

TEST(Befehlszeile, OnlyALeadingQuoteIsDropped)
{
    EXPECT_TRUE(Lies("\"<PRINT DATEI=a.bn1>\"").m_bModusDruck);
    // The first character is part of the tag when it is no quote.
    EXPECT_TRUE(Lies("<PRINT DATEI=a.bn1>").m_bModusDruck);
    EXPECT_EQ(Lies("<PRINT DATEI=a.bn1>").m_strDatei, "a.bn1");
}

TEST(Befehlszeile, ArgumentsGiveTheShellCommand)
{
    const CStartModus offen = LeseBefehlszeile({"/home/a/Haus.bn1"});
    EXPECT_EQ(offen.m_cmdInfo.m_nShellCommand, CCmdLineInfo::FileOpen);
    EXPECT_EQ(offen.m_cmdInfo.m_strFileName, "/home/a/Haus.bn1");
    EXPECT_TRUE(offen.m_bAutomatik);
    EXPECT_TRUE(offen.m_bShellAusstehend);
    EXPECT_FALSE(offen.Versteckt());

    const CStartModus druck = LeseBefehlszeile({"-p", "/home/a/Haus.bn1"});
    EXPECT_EQ(druck.m_cmdInfo.m_nShellCommand, CCmdLineInfo::FilePrint);
    EXPECT_TRUE(druck.Versteckt());

    const CStartModus druckAuf = LeseBefehlszeile({"-pt", "/home/a/Haus.bn1", "Laser", "drv", "lp0"});
    EXPECT_EQ(druckAuf.m_cmdInfo.m_nShellCommand, CCmdLineInfo::FilePrintTo);
    EXPECT_EQ(druckAuf.m_cmdInfo.m_strPrinterName, "Laser");
    EXPECT_EQ(druckAuf.m_cmdInfo.m_strPortName, "lp0");

    const CStartModus leer = LeseBefehlszeile({"-CDSTART"});
    EXPECT_EQ(leer.m_cmdInfo.m_nCdStart, 0);
    EXPECT_EQ(leer.m_cmdInfo.m_nShellCommand, CCmdLineInfo::FileNew);
    EXPECT_FALSE(leer.m_bAutomatik);

    // A print tag wins over the shell's file: no pending shell command.
    const CStartModus tag = LeseBefehlszeile({"<PRINT", "DATEI=\"/a.bn1\">"});
    EXPECT_TRUE(tag.m_bModusDruck);
    EXPECT_FALSE(tag.m_bShellAusstehend);
}

TEST(Befehlszeile, IniFileIsFoundWithoutCaseAndNamedByTheLanguage)
{
    brn::test::TempFolder ordner;
    EXPECT_EQ(IniDateiName(ordner.Path(), ""), ordner.Path() / "brantel5_6.INI");
    EXPECT_EQ(IniDateiName(ordner.Path(), "RUS"), ordner.Path() / "brantel5_6_RUS.INI");
    std::ofstream(ordner.Path() / "Brantel5_6_rus.ini") << "[Global]\n";
    EXPECT_EQ(IniDateiName(ordner.Path(), "RUS"), ordner.Path() / "Brantel5_6_rus.ini");
    // CDSTART changes nothing about the file: the parser only notes the switch.
    const CStartModus m = LeseBefehlszeile({"-cdstart"});
    EXPECT_EQ(m.m_cmdInfo.m_nCdStart, 0);
}

// The targets of the windowless runs: a file never takes the place of a project, whatever the case
// of its extension or the name it is reached by. PRINT also needs a file name; the request mode
// checks its files with no project of its own to compare with.
TEST(Befehlszeile, PrintRefusesAProjectFileAsItsTarget)
{
    namespace fs = std::filesystem;
    brn::test::TempFolder ordner;
    // A project begins with its file version (119, little-endian); whatever follows.
    const std::string projektBytes("\x77\0\0\0\0\0\0\0Projekt", 15);
    const auto schreibe = [&](const char* name, const std::string& bytes) {
        std::ofstream(ordner / name, std::ios::binary) << bytes;
        return ordner / name;
    };
    const fs::path projekt = schreibe("Kunde.bn3", projektBytes);
    const fs::path kopie = schreibe("Kopie.txt", projektBytes);                     // a copy under another name
    const fs::path warnungen = schreibe("Alt.txt", "*\tWARNING\tx\r\ni\tlieferbar\t0\r\n");
    const fs::path fremd = schreibe("Fremd.bin", std::string("\xe8\x03\0\0", 4));  // 1000: no version of ours
    const fs::path null = schreibe("Null.bin", std::string(4, '\0'));
    fs::create_symlink(projekt, ordner / "Verweis.pdf");
    fs::create_symlink("Verweis.pdf", ordner / "Verweis2.txt");     // a link to the link
    fs::create_symlink("Fehlt.BN1", ordner / "Weg.txt");            // to a project not there (yet)
    fs::create_symlink(warnungen, ordner / "AltVerweis.txt");
    fs::create_hard_link(projekt, ordner / "Zweitname.pdf");

    struct Fall { fs::path ziel; fs::path projekt; bool bErlaubt; };
    for (const Fall& f : std::vector<Fall>{
             {projekt, projekt, false},                    // the project's own file
             {ordner / "KUNDE.BN3", {}, false},            // a project's name in any case
             {ordner / "Ofen.bn1", projekt, false},        // another project, there or not
             {ordner / "Verweis.pdf", projekt, false},     // the project under another name
             {ordner / "Verweis.pdf", {}, false},          // a link leads to a project file
             {ordner / "Verweis2.txt", {}, false},
             {ordner / "Weg.txt", {}, false},
             {ordner / "Zweitname.pdf", projekt, false},
             {ordner / "Zweitname.pdf", {}, false},        // a project by its content
             {kopie, projekt, false},
             {kopie, {}, false},
             {{}, projekt, false},                         // no target named
             {ordner.Path() / "", projekt, false},         // a folder, no file
             {ordner / "Kunde.pdf", projekt, true},
             {ordner / "Kunde.bn3.pdf", projekt, true},
             {ordner / "Kunde", projekt, true},
             {warnungen, {}, true},                        // an earlier answer is there to be replaced
             {ordner / "AltVerweis.txt", {}, true},
             {fremd, {}, true},
             {null, {}, true},
         }) {
        const std::string fehler = DruckZielFehler(f.ziel, f.projekt);
        EXPECT_EQ(fehler.empty(), f.bErlaubt) << f.ziel << ": " << fehler;
        if (f.ziel.empty() || !f.ziel.has_filename()) continue;
        // The request mode asks the same question of the same function.
        EXPECT_EQ(ProjektZielFehler(f.ziel, f.projekt), fehler) << f.ziel;
        if (!f.bErlaubt) {
            EXPECT_NE(fehler.find(f.ziel.string()), std::string::npos) << fehler;
        }
    }
    // Refused or not, nothing is touched here.
    std::ifstream rein(projekt, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(rein), {}), projektBytes);
    EXPECT_TRUE(fs::is_symlink(ordner / "Weg.txt"));
    EXPECT_FALSE(fs::exists(ordner / "Fehlt.BN1"));
}

}  // namespace
