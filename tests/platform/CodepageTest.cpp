/*
 * Checks conversion between UTF-8 and Windows-1252 in both directions, the decoding of file text
 * in either encoding, and the cutting of a text by characters.
 */
#include <gtest/gtest.h>

#include "platform/Codepage.h"

namespace {

TEST(Codepage, GermanAndTypographicCharactersMapToTheirBytes)
{
    const std::string utf8 = "„“€äöüß°";
    const std::string bytes = "\x84\x93\x80\xE4\xF6\xFC\xDF\xB0";
    EXPECT_EQ(brn::Utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(brn::Cp1252ToUtf8(bytes), utf8);
}

TEST(Codepage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(brn::Utf8ToCp1252("Ω→x"), "??x");
    EXPECT_EQ(brn::Utf8ToCp1252("\xFFok"), "?ok");
}

TEST(Codepage, FileTextKeepsValidUtf8AndDecodesTheRest)
{
    // The literals are split before "e" because a hex escape takes every hex digit after it: \x9Fe
    // would be one escape.
    EXPECT_EQ(brn::FileTextToUtf8("Grö\xC3\x9F" "e"), "Größe");
    EXPECT_EQ(brn::FileTextToUtf8("Gr\xF6\xDF" "e"), "Größe");
    EXPECT_FALSE(brn::IsValidUtf8("\xC0\xAF"));  // overlong '/'
    EXPECT_FALSE(brn::IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

TEST(Codepage, APrefixCountsCharactersNotBytes)
{
    const struct {
        const char* text;
        std::size_t nMax;
        // "Größe" has five characters in seven bytes, so a limit of 3 gives "Grö", which is four
        // bytes.
        const char* erwartet;
    } faelle[] = {{"Größe", 3, "Grö"}, {"Größe", 2, "Gr"}, {"Größe", 9, "Größe"}, {"äöü", 0, ""}, {"", 5, ""}};
    for (const auto& f : faelle) EXPECT_EQ(brn::Utf8Prefix(f.text, f.nMax), f.erwartet) << f.text << " " << f.nMax;
}

}  // namespace

