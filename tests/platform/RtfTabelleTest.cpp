// Tables in rich text, as a word processor writes the results template: each row one line, its
// cells separated by tabs.
#include <gtest/gtest.h>

#include <string>

#include "platform/Rtf.h"

namespace {

struct TabellenFall {
    const char* name;
    const char* rtf;
    const char* text;
};

class RtfTabelle : public ::testing::TestWithParam<TabellenFall> {};

TEST_P(RtfTabelle, RowsBecomeTabSeparatedLines)
{
    EXPECT_EQ(brn::RtfZuText(std::string(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfTabelle,
    ::testing::Values(
        // Word's form: row definition, then the cells, each ended by \cell, the row by \row.
        TabellenFall{"ZweiZeilen",
                     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx2000\\cellx4000\\cellx6000"
                     "\\pard\\intbl Tiob\\cell 75,99\\cell \\'b0C\\cell\\row"
                     "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Tg\\cell 53,73\\cell \\'b0C\\cell\\row"
                     "\\pard Ende\\par}",
                     "Tiob\t75,99\t°C\nTg\t53,73\t°C\nEnde\n"},
        // An empty cell in the middle keeps its place; empty cells at the end add nothing.
        TabellenFall{"LeereZellen", "{\\rtf1 \\intbl a\\cell\\cell b\\cell\\cell\\cell\\row}", "a\t\tb\n"},
        // A formatted cell: the tab belongs to the text, not to a format.
        TabellenFall{"Formatiert", "{\\rtf1 \\intbl{\\b fett}\\cell{\\i kursiv}\\cell\\row}", "fett\tkursiv\n"},
        // Nested tables read the same way.
        TabellenFall{"Verschachtelt", "{\\rtf1 \\intbl x\\nestcell y\\nestcell\\nestrow z\\cell\\row}", "x\ty\nz\n"},
        // A cell end inside a skipped group is no cell.
        TabellenFall{"Uebersprungen", "{\\rtf1 a{\\*\\fremd \\cell}b\\par}", "ab\n"}),
    [](const ::testing::TestParamInfo<TabellenFall>& i) { return std::string(i.param.name); });

}  // namespace
