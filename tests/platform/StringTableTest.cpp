#include <gtest/gtest.h>

#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

TEST(StringTable, BuiltInTableIsWellFormed)
{
    // Catches a .tsv line without a tab and an id that two files define.
    EXPECT_EQ(brn::BuiltInStringTable().Problems(), std::vector<std::string>{});
}

TEST(StringTable, ParsesLinesEscapesAndComments)
{
    std::vector<std::string> problems;
    const auto entries = brn::ParseStringTable(
        "# id\ttext\n"
        "147\t (F8 = n\xC3\xA4" "chste Falscheingabe)\r\n"
        "\n"
        "10611\tNennw\xC3\xA4rmeleistung:\\t\\t%.1f <= Qn <=%.1f\\nC:\\\\BRN\\x\n"
        "kein Eintrag\n"
        "12\t\n"
        "-5\tnegativ",
        &problems);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 147);
    EXPECT_EQ(entries[0].text, " (F8 = n\xC3\xA4" "chste Falscheingabe)");
    EXPECT_EQ(entries[1].id, 10611);
    EXPECT_EQ(entries[1].text, "Nennw\xC3\xA4rmeleistung:\t\t%.1f <= Qn <=%.1f\nC:\\BRN\\x");
    EXPECT_EQ(entries[2].id, 12);
    EXPECT_EQ(entries[2].text, "");
    EXPECT_EQ(problems.size(), 2u);  // "kein Eintrag" and "-5"
}

struct FormatCase { const char* builtIn; const char* replacement; bool same; };
class FormatCheck : public ::testing::TestWithParam<FormatCase> {};
TEST_P(FormatCheck, ComparesTheArgumentsRead)
{
    EXPECT_EQ(brn::SameFormatArguments(GetParam().builtIn, GetParam().replacement), GetParam().same)
        << GetParam().builtIn << " / " << GetParam().replacement;
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatCheck, ::testing::Values(
    FormatCase{"Nennwärmeleistung:\t\t%.1f <= Qn <=%.1f", "Rated output:\t%.2f <= Qn <= %8.3f", true},
    FormatCase{"%d Pa", "%5i Pa", true},
    FormatCase{"(Belegung %d, Position %d)", "(occupancy %d, position %d)", true},
    FormatCase{"Wirkungsgrad in %", "Efficiency in %", true},  // no format at all
    FormatCase{"100 %% Last", "full load", true},
    FormatCase{"%d Pa", "%s Pa", false},                       // would read an int as a pointer
    FormatCase{"%d %s", "%s %d", false},                       // order
    FormatCase{"%d", "%d %d", false},                          // one argument more
    FormatCase{"%.1f", "", false},                             // one fewer
    FormatCase{"%d", "%ld", false},                            // size
    FormatCase{"%.2f", "%.*f", false},                         // '*' reads an int
    FormatCase{"%s", "%1$s", false},                           // positional
    FormatCase{"%d", "%d%n", false}));                         // writes through an argument

class LanguageFile : public ::testing::Test {
protected:
    brn::CStringTable m_table{"100\tEingabe fehlerhaft oder unvollst\xC3\xA4ndig.\n"
                              "101\t%d Heizkessel, %.1f kW\n"
                              "102\tProjekt %s\n"};
    brn::test::TempFolder m_tmp;
};

TEST_F(LanguageFile, ReplacesMatchingEntriesAndRefusesTheOthers)
{
    const auto file = m_tmp.Write("english.tsv",
                                  "# English\n"
                                  "100\tInput faulty or incomplete.\n"
                                  "101\t%s boilers, %d kW\n"   // refused: conversions differ
                                  "102\tProject %s\n"
                                  "999\tunknown id\n");        // refused: no built-in text
    EXPECT_EQ(m_table.LoadLanguageFile(file), 2);
    EXPECT_EQ(m_table.Load(100), "Input faulty or incomplete.");
    EXPECT_EQ(m_table.Load(101), "%d Heizkessel, %.1f kW");
    EXPECT_EQ(m_table.Load(102), "Project %s");
    EXPECT_EQ(m_table.Load(999), "");

    const std::string& kept = m_table.Load(100);
    m_table.Reset();
    EXPECT_EQ(kept, "Eingabe fehlerhaft oder unvollst\xC3\xA4ndig.");  // the reference stays valid
}

TEST_F(LanguageFile, ReadsWindows1252)
{
    const auto file = m_tmp.Write("fr.tsv", "102\tProjet \xE9t\xE9 %s\n");
    EXPECT_EQ(m_table.LoadLanguageFile(file), 1);
    EXPECT_EQ(m_table.Load(102), "Projet \xC3\xA9t\xC3\xA9 %s");
}

TEST_F(LanguageFile, UnreadableFileChangesNothing)
{
    EXPECT_EQ(m_table.LoadLanguageFile(m_tmp / "none.tsv"), -1);
    EXPECT_EQ(m_table.Load(102), "Projekt %s");
}

TEST(StringTable, UnknownIdGivesAnEmptyText)
{
    EXPECT_EQ(brn::LoadString(-12345), "");
    EXPECT_EQ(brn::FormatString(-12345, 1), "");
}

}  // namespace
