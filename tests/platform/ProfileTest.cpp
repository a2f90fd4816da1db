#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/ProgramState.h"
#include "platform/Profile.h"
#include "platform/ProfileLauf.h"
#include "support/NurLesbarerOrdner.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A Windows-made file: CRLF, a comment, Windows-1252 bytes ("Anführung" with ü = FC), the section
// named in two spellings, a key twice.
const char kIni[] =
    "; Brantel\r\n"
    "[Global]\r\n"
    "DumpCalc=1\r\n"
    "Sprache = Deutsch  \r\n"
    "\r\n"
    "[WRZ]\r\n"
    "Leistung=12abc\r\n"
    "Faktor=1,5\r\n"
    "Text=\"in Anf\xFChrung\"\r\n"
    "0x0440=1280 # 0x0500\r\n"
    "Leer=\r\n"
    "Wort=abc\r\n"
    "Faktor=9\r\n"
    ";Kommentar=7\r\n"
    "\r\n"
    "[Wrz]\r\n"
    "Minimum=-3\r\n";

struct ReadCase { const char* section; const char* key; const char* def; const char* text; int i; double d; };
class ProfileRead : public ::testing::TestWithParam<ReadCase> {
protected:
    brn::test::TempFolder m_tmp;
};
TEST_P(ProfileRead, FollowsTheProfileFunctions)
{
    const ReadCase c = GetParam();
    const brn::CProfile ini(m_tmp.Write("a.ini", kIni));
    EXPECT_EQ(ini.GetString(c.section, c.key, c.def), c.text);
    EXPECT_EQ(ini.GetInt(c.section, c.key, -99), c.i);
    EXPECT_DOUBLE_EQ(ini.GetDouble(c.section, c.key, -99.5), c.d);
}
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::Values(
    ReadCase{"Global", "DumpCalc", "", "1", 1, 1.0},
    ReadCase{"GLOBAL", "sprache", "", "Deutsch", -99, -99.5},      // names without case, value trimmed
    ReadCase{"wrz", "Leistung", "", "12abc", 12, 12.0},            // leading digits
    ReadCase{"WRZ", "Faktor", "", "1,5", 1, 1.5},                   // first entry; ',' as decimal mark
    ReadCase{"WRZ", "Text", "", "in Anführung", -99, -99.5},        // Windows-1252, quotes dropped
    ReadCase{"WRZ", "0x0440", "", "1280 # 0x0500", 1280, 1280.0},   // '#' inside a value is no comment
    ReadCase{"WRZ", "Leer", "d", "", -99, -99.5},                   // present but empty: no number
    ReadCase{"WRZ", "Wort", "", "abc", -99, -99.5},
    ReadCase{"WRZ", "Minimum", "", "-3", -3, -3.0},                 // "WRZ" and "Wrz" are one section
    ReadCase{"WRZ", "Kommentar", "def", "def", -99, -99.5},         // a comment line is no entry
    ReadCase{"WRZ", "Fehlt", "def", "def", -99, -99.5},             // missing key
    ReadCase{"Fehlt", "DumpCalc", "def", "def", -99, -99.5}));      // missing section

TEST(Profile, MissingFileGivesTheDefaults)
{
    brn::test::TempFolder tmp;
    const brn::CProfile ini(tmp / "none.ini");
    EXPECT_EQ(ini.GetString("Global", "Pfad", "C:"), "C:");
    EXPECT_EQ(ini.GetInt("Global", "Pfad", 7), 7);
    EXPECT_EQ(brn::CProfile().GetInt("Global", "Pfad", 8), 8);
}

TEST(Profile, Utf8FilesAreReadAsUtf8)
{
    brn::test::TempFolder tmp;
    const brn::CProfile ini(tmp.Write("u.ini", "\xEF\xBB\xBF[Grunddaten]\nOrt=K\xC3\xB6ln\n"));
    EXPECT_EQ(ini.GetString("grunddaten", "Ort", ""), "K\xC3\xB6ln");
}

// Within one run the file is looked at once: another program's change waits for the next run,
// our own writes are seen at once.
TEST(Profile, ARunChecksTheFileOnceAndTheNextRunSeesOutsideChanges)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp.Write("a.ini", "[WRZ]\nPwuModus=0\n"));
    {
        const brn::CProfileLauf lauf;
        EXPECT_EQ(ini.GetInt("WRZ", "PwuModus", 7), 0);
        tmp.Write("a.ini", "[WRZ]\nPwuModus=1\nRestrikt=1\n");
        EXPECT_EQ(ini.GetInt("WRZ", "PwuModus", 7), 0);
        {
            const brn::CProfileLauf innen;  // a nested run belongs to the outer one
            EXPECT_EQ(ini.GetInt("WRZ", "Restrikt", 7), 7);
        }
        EXPECT_EQ(ini.GetInt("WRZ", "Restrikt", 7), 7);
    }
    EXPECT_EQ(ini.GetInt("WRZ", "PwuModus", 7), 1);
    {
        const brn::CProfileLauf lauf;
        EXPECT_EQ(ini.GetInt("WRZ", "Restrikt", 7), 1);
        ASSERT_TRUE(ini.WriteInt("WRZ", "Restrikt", 2));
        EXPECT_EQ(ini.GetInt("WRZ", "Restrikt", 7), 2);
        ASSERT_TRUE(ini.DeleteSection("WRZ"));
        EXPECT_EQ(ini.GetInt("WRZ", "PwuModus", 7), 7);
    }
}

// One write on a file: the bytes before, the call, the bytes after.
struct WriteCase {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;   // nullptr deletes the key
    const char* after;   // nullptr: still no file
};
class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};
TEST_P(ProfileWrite, TouchesOnlyTheLinesOfTheKey)
{
    const WriteCase c = GetParam();
    brn::test::TempFolder tmp;
    if (c.before) tmp.Write("a.ini", c.before);
    brn::CProfile ini(tmp / "a.ini");
    EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value ? std::optional<std::string_view>(c.value) : std::nullopt));
    if (c.after) EXPECT_EQ(tmp.Read("a.ini"), c.after);
    else EXPECT_FALSE(fs::exists(tmp / "a.ini"));
    if (c.value) EXPECT_EQ(ini.GetString(c.section, c.key, "?"), std::string(c.value));
    else EXPECT_EQ(ini.GetString(c.section, c.key, "?"), "?");
}
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::Values(
    WriteCase{"ReplacesInOtherSpelling", "; x\r\n[WRZ]\r\nA=1\r\n  b = 2 \r\n\r\n[Global]\r\nB=3\r\n", "Wrz", "B", "5",
              "; x\r\n[WRZ]\r\nA=1\r\nb=5\r\n\r\n[Global]\r\nB=3\r\n"},
    WriteCase{"AddsAtTheEndOfTheSection", "[WRZ]\r\nA=1\r\n\r\n[Global]\r\nB=3\r\n", "wrz", "Neu", "x",
              "[WRZ]\r\nA=1\r\nNeu=x\r\n\r\n[Global]\r\nB=3\r\n"},
    WriteCase{"CreatesTheSection", "[Global]\nB=3\n", "WRZ", "A", "1", "[Global]\nB=3\n\n[WRZ]\nA=1\n"},
    WriteCase{"CreatesTheFile", nullptr, "Global", "DumpCalc", "1", "[Global]\r\nDumpCalc=1\r\n"},
    WriteCase{"EndsAnUnendedLastLine", "[WRZ]\r\nA=1", "WRZ", "B", "2", "[WRZ]\r\nA=1\r\nB=2\r\n"},
    WriteCase{"DeletesTheKey", "[WRZ]\r\nA=1\r\nB=2\r\n[wrz]\r\na=3\r\n", "WRZ", "a", nullptr, "[WRZ]\r\nB=2\r\n[wrz]\r\n"},
    WriteCase{"DeletingAMissingKeyChangesNothing", "[WRZ]\r\nA=1\r\n", "WRZ", "B", nullptr, "[WRZ]\r\nA=1\r\n"},
    WriteCase{"DeletingCreatesNoFile", nullptr, "WRZ", "B", nullptr, nullptr},
    WriteCase{"CommentsAreNoKeys", "[WRZ]\r\n;A=1\r\n", "WRZ", "A", "2", "[WRZ]\r\n;A=1\r\nA=2\r\n"},
    WriteCase{"KeepsWindows1252", "[Text]\r\nA=Gr\xF6\xDF" "e\r\n", "Text", "B", "Kö", "[Text]\r\nA=Gr\xF6\xDF" "e\r\nB=K\xF6\r\n"},
    WriteCase{"KeepsUtf8", "[Text]\nA=Gr\xC3\xB6\xC3\x9F" "e\n", "Text", "B", "Kö", "[Text]\nA=Gr\xC3\xB6\xC3\x9F" "e\nB=K\xC3\xB6\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Damaged files: every write either reads back what it wrote or fails with a message, and no
// other line of the file changes. Before, the reader and the writer split such files differently:
// the write reported success and the reader answered the default.
struct DamagedCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;  // empty: the write fails and the file stays as it was
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
class ProfileDamaged : public ::testing::TestWithParam<DamagedCase> {};
TEST_P(ProfileDamaged, WriteReadsBackOrFailsWithAMessage)
{
    const DamagedCase c = GetParam();
    brn::ResetProgramState();
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", c.before);
    brn::CProfile ini(file);
    const bool ok = ini.WriteString(c.section, c.key, c.value);
    const auto& messages = brn::HeadlessMessages().m_entries;
    if (c.after.empty()) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(tmp.Read("a.ini"), c.before);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find(file.string()), std::string::npos) << messages[0].text;
        EXPECT_NE(messages[0].text.find(c.key), std::string::npos) << messages[0].text;
    } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(tmp.Read("a.ini"), c.after);
        EXPECT_EQ(ini.GetString(c.section, c.key, "?"), c.value);
        EXPECT_TRUE(messages.empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, ProfileDamaged, ::testing::Values(
    // A lone '[': a parser that runs on over the line end would read "[GLOBAL]" into it.
    DamagedCase{"LoneBracketBeforeANewSection", "[A]\r\nk=1\r\n[\r\n", "GLOBAL", "Tuev", "1",
                "[A]\r\nk=1\r\n[\r\n\r\n[GLOBAL]\r\nTuev=1\r\n"},
    DamagedCase{"LoneBracketAsTheLastLine", "[A]\r\nk=1\r\n[", "GLOBAL", "Tuev", "1",
                "[A]\r\nk=1\r\n[\r\n\r\n[GLOBAL]\r\nTuev=1\r\n"},
    DamagedCase{"LoneBracketBeforeTheSection", "[A]\r\n[\r\n[GLOBAL]\r\nTuev=0\r\n", "GLOBAL", "Tuev", "1",
                "[A]\r\n[\r\n[GLOBAL]\r\nTuev=1\r\n"},
    DamagedCase{"LoneBracketBeforeTheKey", "[GLOBAL]\n[\nTuev=0\nB=2\n", "GLOBAL", "Tuev", "1",
                "[GLOBAL]\n[\nTuev=1\nB=2\n"},
    DamagedCase{"UnclosedSectionBeforeTheKey", "[GLOBAL]\r\n[  Anwender\r\nName=X\r\n", "GLOBAL", "Name", "Y",
                "[GLOBAL]\r\n[  Anwender\r\nName=Y\r\n"},
    // A NUL byte ends the text for both: new lines go in front of it, the rest stays behind it.
    DamagedCase{"NulAtTheEnd", "[GLOBAL]\r\nA=1\r\n\0[GLOBAL]\r\nTuev=0\r\n"s, "GLOBAL", "Tuev", "1",
                "[GLOBAL]\r\nA=1\r\nTuev=1\r\n\0[GLOBAL]\r\nTuev=0\r\n"s},
    DamagedCase{"NulInTheSection", "[GLOBAL]\r\nA=1\0xy\r\nTuev=0\r\n[X]\r\nB=2\r\n"s, "GLOBAL", "Tuev", "1",
                "[GLOBAL]\r\nA=1\r\nTuev=1\r\n\0xy\r\nTuev=0\r\n[X]\r\nB=2\r\n"s},
    DamagedCase{"NulBeforeTheSection", "[GLOBAL]\r\nA=1\0xy\r\nTuev=0\r\n[X]\r\nB=2\r\n"s, "X", "B", "3",
                "[GLOBAL]\r\nA=1\r\n\r\n[X]\r\nB=3\r\n\0xy\r\nTuev=0\r\n[X]\r\nB=2\r\n"s},
    DamagedCase{"NulInTheKeyLine", "[GLOBAL]\nTuev=0\0\n"s, "GLOBAL", "Tuev", "1",
                "[GLOBAL]\nTuev=1\0\n"s},
    DamagedCase{"NulFirst", "\0[GLOBAL]\r\n"s, "GLOBAL", "Tuev", "1",
                "[GLOBAL]\r\nTuev=1\r\n\0[GLOBAL]\r\n"s},
    // Windows-1252 bytes that together are UTF-8 would turn the plain-ASCII file into a UTF-8 one
    // and read back as another text: a comment line whose bytes are no UTF-8 keeps it Windows-1252.
    DamagedCase{"ValueThatWouldReadBackInAnotherEncoding", "[Text]\r\nA=1\r\n", "Text", "B", "\xC3\x83\xC2\xA4",
                "; Zeichensatz Windows-1252 (\xE4\xF6\xFC\xDF)\r\n[Text]\r\nA=1\r\nB=\xC3\xA4\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Profile, DeletingInFrontOfANulKeepsWhatFollows)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp.Write("a.ini", "[GLOBAL]\r\nA=1\0\r\nA=2\r\n"s));
    ASSERT_TRUE(ini.WriteString("GLOBAL", "A", std::nullopt));
    EXPECT_EQ(tmp.Read("a.ini"), "[GLOBAL]\r\n\0\r\nA=2\r\n"s);
    EXPECT_EQ(ini.GetString("GLOBAL", "A", "?"), "?");
    ASSERT_TRUE(ini.DeleteSection("GLOBAL"));
    EXPECT_EQ(tmp.Read("a.ini"), "\0\r\nA=2\r\n"s);
}

TEST(Profile, LineBreaksInAValueStartNoNewEntry)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp / "a.ini");
    ASSERT_TRUE(ini.WriteString("Anwender", "Name", "Firma\r\n[Global]\nDumpCalc=1"));
    EXPECT_EQ(ini.GetString("Anwender", "Name", ""), "Firma  [Global] DumpCalc=1");
    EXPECT_EQ(ini.GetString("Global", "DumpCalc", "none"), "none");
    ASSERT_TRUE(ini.WriteString("Anwender", "Name", std::string_view("a\0b", 3)));  // a NUL would end the text
    ASSERT_TRUE(ini.WriteString("Anwender", "Ort", "K"));
    EXPECT_EQ(ini.GetString("Anwender", "Name", ""), "a b");
    EXPECT_EQ(ini.GetString("Anwender", "Ort", ""), "K");
}

// What the reader drops (blanks at either end, one pair of quotes around the whole value) is
// written in quotes: every value reads back as written, and again after a second write.
TEST(Profile, AValueReadsBackAsWritten)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp / "a.ini");
    for (const char* wert : {"Muster GmbH  ", "  eingerückt", " ", "\"zitiert\"", "'x'", "\"", "\"a", "a b", ""}) {
        SCOPED_TRACE("[" + std::string(wert) + "]");
        ASSERT_TRUE(ini.WriteString("Anwender", "Name1", wert));
        const std::string gelesen = ini.GetString("Anwender", "Name1", "fehlt");
        EXPECT_EQ(gelesen, wert);
        ASSERT_TRUE(ini.WriteString("Anwender", "Name1", gelesen));
        EXPECT_EQ(ini.GetString("Anwender", "Name1", "fehlt"), wert);
    }
}

TEST(Profile, WriteReplacesTheFileAtomically)
{
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", "[Global]\r\nA=1\r\n");
    ::chmod(file.c_str(), 0600);
    fs::create_hard_link(file, tmp / "old.ini");  // sees the old file's bytes as long as it is not rewritten in place
    brn::CProfile ini(file);
    ASSERT_TRUE(ini.WriteInt("Global", "A", 2));
    EXPECT_EQ(tmp.Read("a.ini"), "[Global]\r\nA=2\r\n");
    EXPECT_EQ(tmp.Read("old.ini"), "[Global]\r\nA=1\r\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 2);
}

TEST(Profile, RefusedWritesLeaveTheFileAlone)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp.Write("a.ini", "[A]\r\nk=1\r\n"));
    EXPECT_FALSE(ini.WriteString("A]", "k", "2"));
    EXPECT_FALSE(ini.WriteString("A", "k=x", "2"));
    EXPECT_FALSE(ini.WriteString("", "k", "2"));
    EXPECT_FALSE(ini.WriteString("A", "", "2"));
    EXPECT_FALSE(brn::CProfile(tmp / "none" / "a.ini").WriteString("A", "k", "2"));
    EXPECT_EQ(tmp.Read("a.ini"), "[A]\r\nk=1\r\n");
}

TEST(Profile, DeleteSectionRemovesEverySpelling)
{
    brn::test::TempFolder tmp;
    brn::CProfile ini(tmp.Write("a.ini", "[A]\r\nk=1\r\n[WRZ]\r\nx=1\r\n; note\r\n[B]\r\nk=2\r\n[wrz]\r\ny=2\r\n"));
    ASSERT_TRUE(ini.DeleteSection("Wrz"));
    EXPECT_EQ(tmp.Read("a.ini"), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
}

TEST(Profile, ReadIniStringTakesAtMost1022Characters)
{
    brn::test::TempFolder tmp;
    std::string longText;
    for (int i = 0; i < 1100; ++i) longText += "\xE4";  // ä in Windows-1252: one character, two UTF-8 bytes
    const fs::path file = tmp.Write("a.ini", "[A]\r\nk=" + longText + "\r\nn=1,25\r\ni=42\r\n");
    const std::string s = brn::ReadIniString(file, "A", "k", "");
    EXPECT_EQ(s.size(), 2u * 1022u);
    EXPECT_EQ(s.substr(0, 2), "\xC3\xA4");
    EXPECT_EQ(brn::ReadIniString(file, "A", "none", "def"), "def");
    EXPECT_DOUBLE_EQ(brn::ReadIniDouble(file, "A", "n", 0.0), 1.25);
    EXPECT_EQ(brn::ReadIniInt(file, "A", "i", 5), 42);
}

TEST(Profile, TheEncodingDecidedForAFileHoldsWhenAWriteRemovesWhatDecidedIt)
{
    brn::ResetProgramState();
    brn::test::TempFolder tmp;
    // Windows-1252: "Ã¤" is C3 A4, which alone would also be UTF-8; "ä" (E4) is what decides.
    const fs::path ansi = tmp.Write("ansi.ini", "[T]\r\nA=\xC3\xA4\r\nB=Gr\xE4tz\r\nC=x\xC3\xA4y\r\n");
    brn::CProfile ini(ansi);
    EXPECT_EQ(ini.GetString("T", "A", ""), "\xC3\x83\xC2\xA4");
    // The only byte that is not UTF-8 goes: a line of bytes that are no UTF-8 takes its place, so
    // the next run, which decides afresh, reads every value as this one does.
    ASSERT_TRUE(ini.WriteString("T", "B", "Gratz"));
    const std::string kZeile = "; Zeichensatz Windows-1252 (\xE4\xF6\xFC\xDF)\r\n";
    EXPECT_EQ(tmp.Read("ansi.ini"), kZeile + "[T]\r\nA=\xC3\xA4\r\nB=Gratz\r\nC=x\xC3\xA4y\r\n");
    EXPECT_EQ(ini.GetString("T", "A", ""), "\xC3\x83\xC2\xA4");
    EXPECT_EQ(ini.GetString("T", "C", ""), "x\xC3\x83\xC2\xA4y");
    fs::copy_file(ansi, tmp / "frisch.ini");
    const brn::CProfile frisch(tmp / "frisch.ini");
    EXPECT_EQ(frisch.GetString("T", "A", ""), "\xC3\x83\xC2\xA4");
    EXPECT_EQ(frisch.GetString("T", "C", ""), "x\xC3\x83\xC2\xA4y");
    ASSERT_TRUE(ini.WriteString("T", "B", "Gr\xC3\xA4tz"));  // and comes back in Windows-1252
    EXPECT_EQ(tmp.Read("ansi.ini"), kZeile + "[T]\r\nA=\xC3\xA4\r\nB=Gr\xE4tz\r\nC=x\xC3\xA4y\r\n");

    // UTF-8: after the only character above 127 is gone, a value Windows-1252 cannot hold is still
    // written (as UTF-8) and reads back.
    const fs::path utf8 = tmp.Write("utf8.ini", "[T]\nA=\xCE\xA9mega\nB=x\n");
    brn::CProfile u(utf8);
    ASSERT_TRUE(u.WriteString("T", "A", "Omega"));
    ASSERT_TRUE(u.WriteString("T", "B", "\xC5\x81\xC3\xB3""d\xC5\xBA"));  // Łódź
    EXPECT_EQ(u.GetString("T", "B", ""), "\xC5\x81\xC3\xB3""d\xC5\xBA");
    EXPECT_EQ(tmp.Read("utf8.ini"), "[T]\nA=Omega\nB=\xC5\x81\xC3\xB3""d\xC5\xBA\n");
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());

    // Another writer's change is read afresh.
    tmp.Write("ansi.ini", "[T]\r\nA=\xC3\xA4\r\n");
    EXPECT_EQ(ini.GetString("T", "A", ""), "\xC3\xA4");
}

TEST(Profile, ReadIniDoubleGivesZeroForAPresentKeyWithoutANumber)
{
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", "[A]\r\nkomma=1,5\r\nleer=\r\ntext=abc\r\n");
    EXPECT_DOUBLE_EQ(brn::ReadIniDouble(file, "A", "komma", 7.0), 1.5);
    EXPECT_DOUBLE_EQ(brn::ReadIniDouble(file, "A", "leer", 7.0), 0.0);
    EXPECT_DOUBLE_EQ(brn::ReadIniDouble(file, "A", "text", 7.0), 0.0);
    EXPECT_DOUBLE_EQ(brn::ReadIniDouble(file, "A", "fehlt", 7.0), 7.0);
}

}  // namespace

TEST(Profile, ReadsSeeEveryChangeOfTheFile)
{
    brn::test::TempFolder tmp;
    const auto pfad = tmp.Write("c.ini", "[Global]\nA=1\n");
    brn::CProfile ini(pfad);
    EXPECT_EQ(ini.GetInt("Global", "A", 0), 1);
    ASSERT_TRUE(ini.WriteInt("Global", "A", 2));  // our own write
    EXPECT_EQ(ini.GetInt("Global", "A", 0), 2);

    // Another writer changes the file in place with the same length and a later time.
    {
        std::FILE* f = std::fopen(pfad.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fputs("[Global]\nA=3\n", f);
        std::fclose(f);
    }
    struct timespec zeiten[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
    EXPECT_EQ(ini.GetInt("Global", "A", 0), 3);

    std::filesystem::remove(pfad);
    EXPECT_EQ(ini.GetInt("Global", "A", 0), 0);  // gone: the default again
}

// A caller that keeps values derived from many reads keeps them while the number stays.
TEST(Profile, TheContentsNumberChangesWithEveryChangeOfTheFile)
{
    brn::test::TempFolder tmp;
    const auto pfad = tmp.Write("f.ini", "[Global]\nA=1\n");
    brn::CProfile ini(pfad);
    EXPECT_EQ(brn::CProfile().Fassung(), 0u);
    EXPECT_EQ(brn::CProfile(tmp / "fehlt.ini").Fassung(), 0u);

    const std::uint64_t n1 = ini.Fassung();
    EXPECT_NE(n1, 0u);
    EXPECT_EQ(ini.Fassung(), n1);
    EXPECT_EQ(brn::CProfile(pfad).Fassung(), n1);  // one file, one contents

    ASSERT_TRUE(ini.WriteInt("Global", "A", 2));
    const std::uint64_t n2 = ini.Fassung();
    EXPECT_NE(n2, n1);
    {
        const brn::CProfileLauf lauf;
        EXPECT_EQ(ini.Fassung(), n2);
        ASSERT_TRUE(ini.WriteInt("Global", "B", 3));  // our own write counts inside a run too
        EXPECT_NE(ini.Fassung(), n2);
    }
    const std::uint64_t n3 = ini.Fassung();
    tmp.Write("f.ini", "[Global]\nA=4\nB=5\nC=6\n");  // another program's write
    EXPECT_NE(ini.Fassung(), n3);
    EXPECT_EQ(ini.GetInt("Global", "C", 0), 6);

    std::filesystem::remove(pfad);
    EXPECT_EQ(ini.Fassung(), 0u);
}

// Two programs write into one settings file at once (one its presets, the other its recent files),
// each its own keys of one section and the other's: every key either wrote is in the file
// afterwards with its value, and no lock or temporary file is left beside it.
TEST(Profile, TwoProgramsWritingAtOnceLoseNoKey)
{
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", "[Global]\r\nA=1\r\n");
    constexpr int kSchluessel = 50;  // each program writes twice as many keys, half of them in the shared section
    const auto schreibe = [&file](const std::string& eigene) {
        brn::CProfile ini(file);
        bool bAlle = true;
        for (int i = 0; i < kSchluessel; ++i) {
            bAlle = ini.WriteInt("Global", eigene + std::to_string(i), i) && bAlle;
            bAlle = ini.WriteInt(eigene, "K" + std::to_string(i), 1000 + i) && bAlle;
        }
        return bAlle;
    };
    // Both start together: the other program waits until this one lets go of the pipe.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t anderes = ::fork();
    ASSERT_GE(anderes, 0);
    if (anderes == 0) {
        ::close(start[1]);
        char c;
        while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(schreibe("Zuletzt") ? 0 : 1);
    }
    ::close(start[0]);
    ::close(start[1]);
    const bool bEigene = schreibe("Vorgaben");
    int status = 0;
    ASSERT_EQ(::waitpid(anderes, &status, 0), anderes);
    EXPECT_TRUE(bEigene);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const brn::CProfile ini(file);
    EXPECT_EQ(ini.GetInt("Global", "A", -1), 1);
    int nFehlen = 0;
    for (const std::string eigene : {"Vorgaben", "Zuletzt"}) {
        for (int i = 0; i < kSchluessel; ++i) {
            nFehlen += ini.GetInt("Global", eigene + std::to_string(i), -1) != i;
            nFehlen += ini.GetInt(eigene, "K" + std::to_string(i), -1) != 1000 + i;
        }
    }
    EXPECT_EQ(nFehlen, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1);
}

TEST(Profile, WriteAllStoresEveryKeyInOneEdit)
{
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", "[Global]\r\nA=1\r\nB=2\r\n");
    brn::CProfile ini(file);
    ASSERT_TRUE(ini.WriteAll({{"Global", "A", "5"}, {"Global", "B", std::nullopt}, {"Neu", "C", "x"}, {"global", "a", "6"}}));
    EXPECT_EQ(tmp.Read("a.ini"), "[Global]\r\nA=6\r\n\r\n[Neu]\r\nC=x\r\n");
    EXPECT_TRUE(ini.Fehler().empty());
}

// A settings file without write permission (the read-only attribute) is not replaced, by root
// neither, and a read-only folder takes no file. The profile layer says nothing itself: the caller
// says it once for what belongs together, with the file and the reason. The file keeps its bytes;
// what was written holds for every reader of this program until it ends.
struct NichtGespeichertCase {
    const char* name;
    bool bOrdner;  // the folder read-only, else the file
};
void PrintTo(const NichtGespeichertCase& c, std::ostream* os) { *os << c.name; }
class ProfileNichtGespeichert : public ::testing::TestWithParam<NichtGespeichertCase> {};
TEST_P(ProfileNichtGespeichert, FailsKeepsTheFileAndHoldsTheValuesWhileTheProgramRuns)
{
    const NichtGespeichertCase c = GetParam();
    brn::ResetProgramState();
    brn::test::TempFolder tmp;
    const std::string vorher = "[Global]\r\nTuev=1\r\nGrenzen=0\r\n";
    const fs::path file = tmp.Write("a.ini", vorher);
    struct ::stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    std::optional<brn::test::NurLesbarerOrdner> ordner;
    std::string grund = "die Datei ist schreibgeschützt";
    if (c.bOrdner) {
        ordner.emplace(tmp.Path());
        if (!ordner->Gelungen()) GTEST_SKIP() << "no read-only folder can be made here";
        grund = "der Ordner " + tmp.Path().string() + " ist schreibgeschützt";
    } else {
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    }
    brn::CProfile ini(file);
    const std::uint64_t nVorher = ini.Fassung();

    EXPECT_FALSE(ini.WriteAll({{"Global", "Tuev", "0"}, {"Global", "Grenzen", "2"}, {"Neu", "K", "x"}}));
    EXPECT_EQ(ini.Fehler(), grund);
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
    const std::string text = brn::NichtGespeichertText(ini);
    EXPECT_NE(text.find(file.string()), std::string::npos) << text;
    EXPECT_NE(text.find(grund), std::string::npos) << text;
    brn::MeldeNichtGespeichert(ini);
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, text);

    // The file as it was, not replaced; the values held, and seen as a change of the contents.
    EXPECT_EQ(tmp.Read("a.ini"), vorher);
    struct ::stat danach {};
    ASSERT_EQ(::stat(file.c_str(), &danach), 0);
    EXPECT_EQ(danach.st_ino, st.st_ino);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1);
    const brn::CProfile anderer(file);
    EXPECT_EQ(anderer.GetInt("Global", "Tuev", -1), 0);
    EXPECT_EQ(anderer.GetInt("global", "grenzen", -1), 2);
    EXPECT_EQ(brn::ReadIniString(file, "Neu", "K", "?"), "x");
    EXPECT_NE(ini.Fassung(), nVorher);
    // A single write and a deletion fail alike.
    EXPECT_FALSE(ini.WriteString("Global", "Tuev", std::nullopt));
    EXPECT_EQ(ini.Fehler(), grund);
    EXPECT_EQ(anderer.GetInt("Global", "Tuev", -1), -1);
    EXPECT_FALSE(ini.DeleteSection("Global"));
    EXPECT_EQ(tmp.Read("a.ini"), vorher);

    // Writable again: what is written now is stored, and no longer held.
    if (ordner) ordner->Aufheben();
    else ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(ini.WriteInt("Global", "Tuev", 0));
    EXPECT_TRUE(ini.Fehler().empty());
    EXPECT_EQ(tmp.Read("a.ini"), "[Global]\r\nTuev=0\r\nGrenzen=0\r\n");
    EXPECT_EQ(anderer.GetInt("Global", "Tuev", -1), 0);
    EXPECT_EQ(anderer.GetInt("Global", "Grenzen", -1), 2) << "still held: never stored";
}
INSTANTIATE_TEST_SUITE_P(Cases, ProfileNichtGespeichert, ::testing::Values(
    NichtGespeichertCase{"ReadOnlyFile", false},
    NichtGespeichertCase{"ReadOnlyFolder", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Another program stopped while it holds the lock of the file: a write waits the time set, then
// fails and names the lock file. Once that program is gone, the lock file it left blocks nobody.
TEST(Profile, ALockHeldByAStoppedProgramIsWaitedForABoundedTime)
{
    brn::ResetProgramState();
    brn::ProgramState().m_nIniSperreMs = 300;
    brn::test::TempFolder tmp;
    const fs::path file = tmp.Write("a.ini", "[Global]\r\nA=1\r\n");
    const fs::path sperre = tmp / ".a.ini.lock";
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t anderes = ::fork();
    ASSERT_GE(anderes, 0);
    if (anderes == 0) {
        ::close(bereit[0]);
        const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT, 0666);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(bereit[1], "x", 1) != 1) ::_exit(1);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    ::close(bereit[1]);
    char c = 0;
    const ssize_t n = ::read(bereit[0], &c, 1);
    ::close(bereit[0]);
    int status = 0;
    const bool bGestoppt = n == 1 && ::waitpid(anderes, &status, WUNTRACED) == anderes && WIFSTOPPED(status);
    brn::CProfile ini(file);
    const bool bGeschrieben = ini.WriteInt("Global", "A", 2);
    const std::string fehler = ini.Fehler();
    const std::string gelesen = tmp.Read("a.ini");
    ::kill(anderes, SIGKILL);
    ::waitpid(anderes, &status, 0);
    ASSERT_TRUE(bGestoppt) << "the other program did not take the lock";

    EXPECT_FALSE(bGeschrieben);
    EXPECT_NE(fehler.find(sperre.string()), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("gesperrt"), std::string::npos) << fehler;
    EXPECT_EQ(gelesen, "[Global]\r\nA=1\r\n");
    EXPECT_EQ(ini.GetInt("Global", "A", -1), 2) << "held while the program runs";

    ASSERT_TRUE(fs::exists(sperre)) << "the stopped program's lock file is left behind";
    EXPECT_TRUE(ini.WriteInt("Global", "A", 3));
    EXPECT_EQ(tmp.Read("a.ini"), "[Global]\r\nA=3\r\n");
    EXPECT_FALSE(fs::exists(sperre));
}
