#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Archive.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stored(const std::string& text)
{
    brn::CArchive ar;
    ar << text;
    return ar.Bytes();
}

struct LengthCase { std::size_t length; Bytes prefix; };
class ArchiveStringLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ArchiveStringLength, PrefixIsTheClassLibraryLayout)
{
    const auto& c = GetParam();
    const std::string text(c.length, 'x');
    const Bytes bytes = Stored(text);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);

    brn::CArchive in(bytes, "a.bn1");
    std::string back;
    in >> back;
    EXPECT_EQ(back, text);
    EXPECT_TRUE(in.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveStringLength, ::testing::Values(
    LengthCase{0, {0x00}},
    LengthCase{254, {0xFE}},
    LengthCase{255, {0xFF, 0xFF, 0x00}},                      // 0xFF, then 255 as a word
    LengthCase{65533, {0xFF, 0xFD, 0xFF}},                    // 0xFF, then 65533 as a word
    // A word 0xFFFE would be read as the Unicode marker, so 65534 takes the dword form as the class library does.
    LengthCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    LengthCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},  // 0xFF 0xFFFF, then 65535 as a dword
    LengthCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));  // 70000 = 0x00011170

TEST(Archive, TextIsWindows1252InTheFile)
{
    EXPECT_EQ(Stored("Größe €"), (Bytes{7, 'G', 'r', 0xF6, 0xDF, 'e', ' ', 0x80}));
    brn::CArchive in(Bytes{7, 'G', 'r', 0xF6, 0xDF, 'e', ' ', 0x80}, "");
    std::string back;
    in >> back;
    EXPECT_EQ(back, "Größe €");

    // "Ã¤" is C3 A4 in Windows-1252, which as UTF-8 would be "ä": read as written.
    EXPECT_EQ(Stored("Ã¤"), (Bytes{2, 0xC3, 0xA4}));
    brn::CArchive zwei(Bytes{2, 0xC3, 0xA4}, "");
    zwei >> back;
    EXPECT_EQ(back, "Ã¤");
}

TEST(Archive, EveryScalarHasItsLittleEndianBytes)
{
    brn::CArchive ar("x.bn1", 119);
    ar << std::uint8_t{0xAB} << std::int16_t{-2} << std::uint16_t{0x1234} << std::int32_t{119}
       << std::int32_t{-1} << std::uint32_t{0xDEADBEEF} << 1.0f << 1.0 << -2.5;
    const Bytes expected = {
        0xAB,                                              // uint8
        0xFE, 0xFF,                                        // int16 -2
        0x34, 0x12,                                        // uint16 0x1234
        0x77, 0x00, 0x00, 0x00,                            // int32 119 (the file version)
        0xFF, 0xFF, 0xFF, 0xFF,                            // int32 -1
        0xEF, 0xBE, 0xAD, 0xDE,                            // uint32
        0x00, 0x00, 0x80, 0x3F,                            // float 1.0 = 0x3F800000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,    // double 1.0 = 0x3FF0000000000000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0};   // double -2.5 = 0xC004000000000000
    EXPECT_EQ(ar.Bytes(), expected);

    brn::CArchive in(expected, "x.bn1", 119);
    std::uint8_t u8;
    std::int16_t i16;
    std::uint16_t u16;
    std::int32_t i32a, i32b;
    std::uint32_t u32;
    float f;
    double d1, d2;
    in >> u8 >> i16 >> u16 >> i32a >> i32b >> u32 >> f >> d1 >> d2;
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i32a, 119);
    EXPECT_EQ(i32b, -1);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d1, 1.0);
    EXPECT_EQ(d2, -2.5);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.GetFileVersion(), 119);
}

struct TruncatedCase { const char* what; Bytes bytes; };
class ArchiveTruncated : public ::testing::TestWithParam<TruncatedCase> {};

TEST_P(ArchiveTruncated, ThrowsEndOfFile)
{
    brn::CArchive in(GetParam().bytes, "t.bn1");
    try {
        if (std::string(GetParam().what) == "double") {
            double d;
            in >> d;
        } else if (std::string(GetParam().what) == "int32") {
            std::int32_t i;
            in >> i;
        } else {
            std::string s;
            in >> s;
        }
        FAIL() << "no exception";
    } catch (const brn::CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), brn::CArchiveException::endOfFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveTruncated, ::testing::Values(
    TruncatedCase{"double", {0, 0, 0, 0, 0, 0, 0}},
    TruncatedCase{"int32", {0x77, 0}},
    TruncatedCase{"int32", {}},
    TruncatedCase{"string", {5, 'a', 'b'}},
    TruncatedCase{"string", {0xFF, 0x00}},
    TruncatedCase{"string", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},  // claims 2 GB, holds one byte
    TruncatedCase{"string", {0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0}}));          // 3 UTF-16 units, 2 present

TEST(Archive, AbsurdCountIsRefusedBeforeAllocating)
{
    brn::CArchive in(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "c.bn1");
    try {
        in.ReadCount(1000);
        FAIL() << "no exception";
    } catch (const brn::CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), brn::CArchiveException::badCount);
    }
    EXPECT_EQ(in.ReadCount(5), 5u);
    EXPECT_THROW(in.ReadCount(1000), brn::CArchiveException);  // -1
}

TEST(Archive, UnicodeMarkerReadsUtf16Characters)
{
    // 0xFF 0xFFFE 0xFF: Unicode follows, then the length in the usual scheme.
    brn::CArchive in(Bytes{0xFF, 0xFE, 0xFF, 4, 'G', 0, 0xF6, 0, 0xAC, 0x20, 0x3C, 0xD8, 0x00, 0xDF}, "");
    std::string s;
    // Four UTF-16 units: 'G', 'ö', '€' and a high surrogate whose partner lies beyond the length,
    // which becomes U+FFFD; the unit after it belongs to the next item.
    in >> s;
    EXPECT_EQ(s, "Gö€\xEF\xBF\xBD");
    EXPECT_EQ(in.Position(), 12u);
}

TEST(Archive, UnicodeMarkerWithWordLengthAndSurrogatePair)
{
    Bytes bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 0x3C, 0xD8, 0x00, 0xDF};  // length 2 as 0xFF + word
    brn::CArchive in(bytes, "");
    std::string s;
    in >> s;
    EXPECT_EQ(s, "\xF0\x9F\x8C\x80");  // U+1F300 = D83C DF00
    EXPECT_TRUE(in.AtEnd());
}

struct SpdCase { const char* name; bool ignoreCase; bool spd; };
class ArchiveSpd : public ::testing::TestWithParam<SpdCase> {};
TEST_P(ArchiveSpd, ComparesTheLastFourCharacters)
{
    brn::CArchive ar(GetParam().name);
    EXPECT_EQ(ar.IsSpdFile(GetParam().ignoreCase), GetParam().spd);
}
INSTANTIATE_TEST_SUITE_P(Archive, ArchiveSpd, ::testing::Values(
    SpdCase{"/p/anlage.SPD", false, true}, SpdCase{"/p/anlage.spd", false, false},
    SpdCase{"/p/anlage.spd", true, true}, SpdCase{"/p/anlage.bn1", true, false},
    SpdCase{"SPD", true, false}, SpdCase{".SPD", false, true}, SpdCase{"", true, false}));

}  // namespace
