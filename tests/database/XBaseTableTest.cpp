#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>

#include "support/TempFolder.h"
#include "platform/Numbers.h"
#include "platform/xbase/CXBaseField.h"
#include "platform/xbase/CXBaseRelation.h"
#include "platform/xbase/CXBaseTable.h"

namespace {

using brn::CXBaseKey;
using brn::CXBaseTable;
using brn::test::TempFolder;

const std::vector<brn::XBaseFieldDef> kFields = {
    {"NAME", 'C', 10, 0}, {"MENGE", 'N', 8, 2}, {"NR", 'N', 5, 0}, {"AKTIV", 'L', 1, 0},
    {"DATUM", 'D', 8, 0}, {"TEXT", 'M', 10, 0}, {"FAKTOR", 'F', 10, 3}};

std::vector<brn::XBaseTagDef> SampleTags()
{
    return {{"NAME", "NAME", CXBaseKey::Field("NAME")},
            {"NR", "NR", CXBaseKey::Field("NR")},
            {"NAME_D", "NAME", CXBaseKey::Field("NAME"), true}};
}

struct Row { const char* name; double menge; long nr; bool aktiv; };
// Record numbers 1 to 5.
const Row kRows[] = {{"BETA", 1.5, 20, true}, {"ALPHA", 2.25, 10, false}, {"GAMMA", -3, 30, true},
                     {"ALPHA2", 0, 20, false}, {"DELTA", 100.125, 40, true}};

void Fill(CXBaseTable& t)
{
    for (const Row& r : kRows) {
        ASSERT_EQ(t.AppendBlank(), 0);
        EXPECT_TRUE(t.SetText(t.FieldIndex("NAME"), r.name));
        EXPECT_TRUE(t.SetDouble(t.FieldIndex("MENGE"), r.menge));
        EXPECT_TRUE(t.SetLong(t.FieldIndex("NR"), r.nr));
        EXPECT_TRUE(t.SetBool(t.FieldIndex("AKTIV"), r.aktiv));
    }
}

std::string Trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Name(const CXBaseTable& t) { return Trimmed(t.Text(t.FieldIndex("NAME"))); }

class XBaseTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_table.Create(m_dir / "SAMPLE", kFields, SampleTags()), 0) << m_table.ErrorText();
        Fill(m_table);
    }
    TempFolder m_dir;
    CXBaseTable m_table;
};

TEST_F(XBaseTable, ValuesSurviveCloseAndReopen)
{
    ASSERT_EQ(m_table.Go(1), 0);
    EXPECT_TRUE(m_table.SetText(m_table.FieldIndex("NAME"), "Müller"));
    EXPECT_TRUE(m_table.SetText(m_table.FieldIndex("DATUM"), "20240131"));
    EXPECT_TRUE(m_table.SetMemo(m_table.FieldIndex("TEXT"), "Heizöl EL"));
    EXPECT_TRUE(m_table.SetDouble(m_table.FieldIndex("FAKTOR"), 0.125));
    ASSERT_EQ(m_table.Close(), 0);

    // Windows-1252 in the file, the production-index flag clear, a dBASE IV memo table.
    const std::string dbf = m_dir.Read("SAMPLE.DBF");
    EXPECT_NE(dbf.find("M\xFCller    "), std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(dbf[0]), 0x8B);
    EXPECT_EQ(dbf[28], 0);
    EXPECT_EQ(dbf.back(), '\x1A');

    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE", SampleTags()), 0) << t.ErrorText();
    EXPECT_EQ(t.RecCount(), 5);
    ASSERT_EQ(t.FieldCount(), 7);
    EXPECT_EQ(t.Field(1).name, "MENGE");
    EXPECT_EQ(t.Field(1).type, 'N');
    EXPECT_EQ(t.Field(1).length, 8);
    EXPECT_EQ(t.Field(1).decimals, 2);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(Name(t), "Müller");
    EXPECT_EQ(t.Text(t.FieldIndex("DATUM")), "20240131");
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), "Heizöl EL");  // memo bytes as given
    EXPECT_DOUBLE_EQ(t.Double(t.FieldIndex("FAKTOR")), 0.125);
    for (long r = 1; r <= 5; ++r) {
        ASSERT_EQ(t.Go(r), 0);
        const Row& row = kRows[r - 1];
        EXPECT_NEAR(t.Double(t.FieldIndex("MENGE")), row.menge, 0.005) << r;
        EXPECT_EQ(t.Long(t.FieldIndex("NR")), row.nr) << r;
        EXPECT_EQ(t.Bool(t.FieldIndex("AKTIV")), row.aktiv) << r;
    }
    // Numbers stand right-aligned with their decimals: 100.125 in N8.2 rounds to 100.13.
    ASSERT_EQ(t.Go(5), 0);
    EXPECT_EQ(t.RawField(t.FieldIndex("MENGE")), "  100.13");
    EXPECT_EQ(t.RawField(t.FieldIndex("NR")), "   40");
}

TEST_F(XBaseTable, NumbersIgnoreAGermanProcessLocale)
{
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    ASSERT_EQ(m_table.Go(1), 0);
    m_table.SetDouble(m_table.FieldIndex("MENGE"), 1234.5);
    const std::string raw(m_table.RawField(m_table.FieldIndex("MENGE")));
    const double back = m_table.Double(m_table.FieldIndex("MENGE"));
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(raw, " 1234.50");
    EXPECT_DOUBLE_EQ(back, 1234.5);
}

TEST_F(XBaseTable, NumberThatDoesNotFitIsRefusedAndMarked)
{
    ASSERT_EQ(m_table.Go(1), 0);
    EXPECT_FALSE(m_table.SetLong(m_table.FieldIndex("NR"), 123456));
    EXPECT_EQ(m_table.RawField(m_table.FieldIndex("NR")), "*****");
    EXPECT_FALSE(m_table.SetDouble(m_table.FieldIndex("MENGE"), std::nan("")));
}

TEST_F(XBaseTable, TextIntoANumberFieldMustBeANumber)
{
    ASSERT_EQ(m_table.Go(1), 0);
    const int menge = m_table.FieldIndex("MENGE");
    EXPECT_TRUE(m_table.SetText(menge, " 2.5"));
    EXPECT_EQ(m_table.RawField(menge), "    2.50");
    EXPECT_FALSE(m_table.SetText(menge, "2,5"));  // refused, the field keeps its value
    EXPECT_EQ(m_table.RawField(menge), "    2.50");
    EXPECT_TRUE(m_table.SetText(menge, ""));
    EXPECT_EQ(m_table.RawField(menge), "        ");
    // A text field that holds a number keeps all its digits (the fan coefficients).
    EXPECT_TRUE(m_table.SetDouble(m_table.FieldIndex("NAME"), -0.0003));
    EXPECT_EQ(Name(m_table), "-0.0003");
    EXPECT_DOUBLE_EQ(m_table.Double(m_table.FieldIndex("NAME")), -0.0003);
}

// Seek answers on the three tags; record numbers refer to kRows.
struct SeekCase { const char* tag; const char* key; int answer; long recNo; };
class XBaseSeek : public XBaseTable, public ::testing::WithParamInterface<SeekCase> {};
TEST_P(XBaseSeek, AnswersFoundAfterOrEof)
{
    const SeekCase& c = GetParam();
    ASSERT_EQ(m_table.SelectTag(c.tag), 0);
    EXPECT_EQ(m_table.Seek(c.key), c.answer);
    EXPECT_EQ(m_table.RecNo(), c.recNo);
    EXPECT_EQ(m_table.Eof(), c.answer == brn::XB_EOF);
}
INSTANTIATE_TEST_SUITE_P(Keys, XBaseSeek, ::testing::Values(
    SeekCase{"NAME", "ALPHA", brn::XB_OK, 2},      // "ALPHA     " sorts before "ALPHA2    "
    SeekCase{"NAME", "ALPHA2", brn::XB_OK, 4},
    SeekCase{"NAME", "B", brn::XB_OK, 1},          // a shorter text matches the keys it begins
    SeekCase{"NAME", "C", brn::XB_AFTER, 5},       // not found: on DELTA, the next key
    SeekCase{"NAME", "Z", brn::XB_EOF, 6},         // past the end: record count + 1
    SeekCase{"NAME", "", brn::XB_OK, 2},
    SeekCase{"NR", "20", brn::XB_OK, 1},           // equal keys in record-number order
    SeekCase{"NR", "25", brn::XB_AFTER, 3},
    SeekCase{"NR", "99", brn::XB_EOF, 6},
    SeekCase{"NAME_D", "GAMMA", brn::XB_OK, 3},
    SeekCase{"NAME_D", "C", brn::XB_AFTER, 1},     // descending: the next key down is BETA
    SeekCase{"NAME_D", "A", brn::XB_OK, 4}));       // ALPHA2 comes before ALPHA going down

TEST_F(XBaseTable, SeekNextWalksTheRecordsOfOneKey)
{
    ASSERT_EQ(m_table.SelectTag("NAME"), 0);
    EXPECT_EQ(m_table.Seek("ALPHA"), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 2);
    EXPECT_EQ(m_table.SeekNext("ALPHA"), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 4);
    EXPECT_EQ(m_table.SeekNext("ALPHA"), brn::XB_AFTER);
    EXPECT_EQ(m_table.RecNo(), 1);
    // From a record of another key, seek-next seeks.
    EXPECT_EQ(m_table.SeekNext("GAMMA"), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 3);
    EXPECT_EQ(m_table.SeekNext("GAMMA"), brn::XB_EOF);
    EXPECT_TRUE(m_table.Eof());

    ASSERT_EQ(m_table.SelectTag("NR"), 0);
    EXPECT_EQ(m_table.SeekDouble(20), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 1);
    EXPECT_EQ(m_table.SeekNextDouble(20), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 4);
    EXPECT_EQ(m_table.SeekNextDouble(20), brn::XB_AFTER);
    EXPECT_EQ(m_table.RecNo(), 3);
}

TEST_F(XBaseTable, TopBottomSkipAndEof)
{
    ASSERT_EQ(m_table.SelectTag("NAME"), 0);
    std::vector<std::string> order;
    for (int rc = m_table.Top(); rc == 0; rc = m_table.Skip()) order.push_back(Name(m_table));
    EXPECT_EQ(order, (std::vector<std::string>{"ALPHA", "ALPHA2", "BETA", "DELTA", "GAMMA"}));
    EXPECT_TRUE(m_table.Eof());
    EXPECT_EQ(m_table.RecNo(), 6);
    EXPECT_EQ(Name(m_table), "");  // the blank record at end of file

    EXPECT_EQ(m_table.Skip(-1), 0);  // from end of file back to the last key
    EXPECT_EQ(Name(m_table), "GAMMA");
    EXPECT_EQ(m_table.Top(), 0);
    EXPECT_EQ(m_table.Skip(-1), brn::XB_BOF);
    EXPECT_TRUE(m_table.Bof());
    EXPECT_EQ(Name(m_table), "ALPHA");
    EXPECT_EQ(m_table.Bottom(), 0);
    EXPECT_EQ(Name(m_table), "GAMMA");
    EXPECT_EQ(m_table.Skip(2), brn::XB_EOF);

    ASSERT_EQ(m_table.SelectTag("NAME_D"), 0);
    EXPECT_EQ(m_table.Top(), 0);
    EXPECT_EQ(Name(m_table), "GAMMA");

    ASSERT_EQ(m_table.SelectTag(-1), 0);  // record-number order
    EXPECT_EQ(m_table.Top(), 0);
    EXPECT_EQ(m_table.RecNo(), 1);
    EXPECT_EQ(m_table.Skip(3), 0);
    EXPECT_EQ(m_table.RecNo(), 4);
    EXPECT_EQ(m_table.Go(99), brn::XB_NORECORD);
    EXPECT_EQ(m_table.RecNo(), 4);
    EXPECT_EQ(m_table.Go(2), 0);
    EXPECT_EQ(Name(m_table), "ALPHA");
    EXPECT_EQ(m_table.RecCount(), 5);
}

TEST_F(XBaseTable, TagsFollowChangedKeys)
{
    ASSERT_EQ(m_table.SelectTag("NAME"), 0);
    ASSERT_EQ(m_table.Go(3), 0);
    m_table.SetText(m_table.FieldIndex("NAME"), "AARDVARK");
    EXPECT_EQ(m_table.Top(), 0);
    EXPECT_EQ(m_table.RecNo(), 3);
    EXPECT_EQ(m_table.Seek("GAMMA"), brn::XB_EOF);
    ASSERT_EQ(m_table.AppendBlank(), 0);
    m_table.SetText(m_table.FieldIndex("NAME"), "ALPHA1");
    EXPECT_EQ(m_table.Seek("ALPHA1"), brn::XB_OK);
    EXPECT_EQ(m_table.RecNo(), 6);
}

// Tags are built when first used: edits made before a tag's first use and after it must leave
// every tag in the order a fresh open of the written table gives.
TEST_F(XBaseTable, TagsUsedLateOrderAsAFreshOpen)
{
    const auto order = [](CXBaseTable& t, const char* tag) {
        std::vector<long> recs;
        EXPECT_EQ(t.SelectTag(tag), 0);
        for (int rc = t.Top(); rc == 0 && !t.Eof(); rc = t.Skip(1)) recs.push_back(t.RecNo());
        return recs;
    };
    ASSERT_EQ(m_table.SelectTag("NR"), 0);
    ASSERT_EQ(m_table.Go(2), 0);
    m_table.SetLong(m_table.FieldIndex("NR"), 35);  // NR not used yet
    EXPECT_EQ(order(m_table, "NR"), (std::vector<long>{1, 4, 3, 2, 5}));
    ASSERT_EQ(m_table.Go(5), 0);
    m_table.SetLong(m_table.FieldIndex("NR"), 5);    // NR in use now
    m_table.SetText(m_table.FieldIndex("NAME"), "ZETA");  // NAME and NAME_D still unused
    ASSERT_EQ(m_table.AppendBlank(), 0);
    m_table.SetText(m_table.FieldIndex("NAME"), "AA");
    m_table.SetLong(m_table.FieldIndex("NR"), 25);
    std::vector<std::vector<long>> vorher;
    for (const char* tag : {"NAME", "NR", "NAME_D"}) vorher.push_back(order(m_table, tag));
    ASSERT_EQ(m_table.Close(), 0);

    CXBaseTable frisch;
    ASSERT_EQ(frisch.Open(m_dir / "SAMPLE", SampleTags()), 0) << frisch.ErrorText();
    std::size_t i = 0;
    for (const char* tag : {"NAME", "NR", "NAME_D"}) EXPECT_EQ(order(frisch, tag), vorher[i++]) << tag;
    EXPECT_EQ(vorher[0], (std::vector<long>{6, 2, 4, 1, 3, 5}));
}

TEST(XBaseEmptyTable, AnswersEndOfFile)
{
    TempFolder dir;
    CXBaseTable t;
    ASSERT_EQ(t.Create(dir / "LEER", kFields, SampleTags()), 0);
    EXPECT_EQ(t.RecCount(), 0);
    EXPECT_EQ(t.Top(), brn::XB_EOF);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.Skip(), brn::XB_EOF);
    EXPECT_EQ(t.Seek("A"), brn::XB_EOF);
    EXPECT_EQ(t.Go(1), brn::XB_NORECORD);
    EXPECT_FALSE(t.SetText(0, "x"));
}

TEST_F(XBaseTable, DeleteMarksAndPackRemoves)
{
    ASSERT_EQ(m_table.Go(2), 0);
    m_table.Delete();
    EXPECT_TRUE(m_table.Deleted());
    // Marked records stay visible until the table is packed.
    ASSERT_EQ(m_table.SelectTag("NAME"), 0);
    EXPECT_EQ(m_table.Seek("ALPHA"), 0);
    EXPECT_EQ(m_table.RecNo(), 2);
    m_table.Recall();
    EXPECT_FALSE(m_table.Deleted());
    m_table.Delete();
    ASSERT_EQ(m_table.Pack(), 0);
    EXPECT_EQ(m_table.RecCount(), 4);
    EXPECT_EQ(m_table.Seek("ALPHA"), 0);
    EXPECT_EQ(Name(m_table), "ALPHA2");
    EXPECT_EQ(m_table.RecNo(), 3);  // renumbered
    ASSERT_EQ(m_table.Close(), 0);
    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE"), 0);
    EXPECT_EQ(t.RecCount(), 4);
}

TEST_F(XBaseTable, MemoKeepsEndOfFileMarksAndNulBytes)
{
    const std::string binary("a\x1A\0b\x1A\x1A\0\xFF\xFF\x08\0z", 12);
    const std::string longText(1500, 'x');  // spans three blocks
    ASSERT_EQ(m_table.Go(1), 0);
    EXPECT_TRUE(m_table.SetMemo(m_table.FieldIndex("TEXT"), binary));
    ASSERT_EQ(m_table.Go(2), 0);
    EXPECT_TRUE(m_table.SetMemo(m_table.FieldIndex("TEXT"), longText));
    ASSERT_EQ(m_table.Close(), 0);
    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE"), 0);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), binary);
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), longText);
    ASSERT_EQ(t.Go(3), 0);
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), "");
}

TEST_F(XBaseTable, OldTableStillReadsANewerMemoFile)
{
    // The memo file only grows: a crash between writing it and writing the table leaves the old
    // table, which must still find its memos in the new memo file.
    ASSERT_EQ(m_table.Go(1), 0);
    m_table.SetMemo(m_table.FieldIndex("TEXT"), "first");
    ASSERT_EQ(m_table.Flush(), 0);
    const std::string oldDbf = m_dir.Read("SAMPLE.DBF");
    m_table.SetMemo(m_table.FieldIndex("TEXT"), "second, longer text");
    ASSERT_EQ(m_table.Close(), 0);
    {
        std::ofstream out(m_dir / "SAMPLE.DBF", std::ios::binary | std::ios::trunc);
        out.write(oldDbf.data(), static_cast<std::streamsize>(oldDbf.size()));
    }
    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE"), 0);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), "first");
}

TEST_F(XBaseTable, WritesReplaceTheFileAndLeaveNoTemporaryFiles)
{
    ASSERT_EQ(m_table.Flush(), 0);
    struct stat before {};
    ASSERT_EQ(::stat((m_dir / "SAMPLE.DBF").c_str(), &before), 0);
    ASSERT_EQ(m_table.Go(1), 0);
    m_table.SetText(0, "NEU");
    ASSERT_EQ(m_table.Flush(), 0);
    struct stat after {};
    ASSERT_EQ(::stat((m_dir / "SAMPLE.DBF").c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);  // a new file renamed into place
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SAMPLE.DBF", "SAMPLE.DBT"}));
}

TEST_F(XBaseTable, HeaderBytesAreKeptAndTheIndexFlagCleared)
{
    ASSERT_EQ(m_table.Close(), 0);
    {
        std::fstream f(m_dir / "SAMPLE.DBF", std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(12);
        f.write("\x34\x12", 2);
        f.seekp(28);
        f.write("\x01", 1);
    }
    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE"), 0);
    EXPECT_EQ(t.HeaderVersion(), 0x1234);
    ASSERT_EQ(t.Go(1), 0);
    t.SetText(0, "X");
    ASSERT_EQ(t.Close(), 0);
    const std::string dbf = m_dir.Read("SAMPLE.DBF");
    EXPECT_EQ(dbf.substr(12, 2), "\x34\x12");
    EXPECT_EQ(dbf[28], 0);
}

TEST_F(XBaseTable, CreateNeverOverwrites)
{
    ASSERT_EQ(m_table.Close(), 0);
    const std::string before = m_dir.Read("SAMPLE.DBF");
    CXBaseTable t;
    EXPECT_EQ(t.Create(m_dir / "sample", {{"A", 'C', 5, 0}}), brn::XB_ERR_CREATE);
    EXPECT_FALSE(t.IsOpen());
    EXPECT_EQ(m_dir.Read("SAMPLE.DBF"), before);
}

TEST(XBaseFileNames, UpperAndLowerCaseFilesOpen)
{
    TempFolder dir;
    {
        CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "lower.dbf", kFields), 0);
        t.AppendBlank();
        t.SetMemo(t.FieldIndex("TEXT"), "klein");
        CXBaseTable u;
        ASSERT_EQ(u.Create(dir / "UPPER", kFields), 0);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "lower.dbt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "UPPER.DBT"));
    for (const char* name : {"LOWER", "lower", "Lower.DBF", "upper", "UPPER", "upper.dbf"}) {
        CXBaseTable t;
        EXPECT_EQ(t.Open(dir / name), 0) << name << ": " << t.ErrorText();
    }
    CXBaseTable t;
    ASSERT_EQ(t.Open(dir / "LOWER"), 0);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Memo(t.FieldIndex("TEXT")), "klein");
    CXBaseTable missing;
    EXPECT_EQ(missing.Open(dir / "NONE"), brn::XB_ERR_OPEN);
}

TEST(XBaseFields, MissingFieldStaysUnbound)
{
    TempFolder dir;
    CXBaseTable t;
    ASSERT_EQ(t.Create(dir / "T", {{"A", 'C', 5, 0}}), 0);
    t.AppendBlank();
    EXPECT_EQ(t.FieldIndex("B"), -1);
    brn::CXBaseField a, b;
    EXPECT_TRUE(a.Bind(&t, "a"));
    EXPECT_FALSE(b.Bind(&t, "B"));
    EXPECT_FALSE(b.IsBound());
    EXPECT_EQ(b.Text(), "");
    EXPECT_EQ(b.Double(), 0.0);
    EXPECT_FALSE(b.SetText("x"));
    EXPECT_TRUE(a.SetText("abc"));
    EXPECT_EQ(a.Text(), "abc  ");
}

TEST(XBaseFields, TagOnAMissingFieldFailsTheOpen)
{
    TempFolder dir;
    {
        CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "T", {{"A", 'C', 5, 0}}), 0);
    }
    CXBaseTable t;
    EXPECT_EQ(t.Open(dir / "T", {{"K", "B", CXBaseKey::Field("B")}}), brn::XB_ERR_TAG);
    EXPECT_FALSE(t.IsOpen());
    EXPECT_NE(t.ErrorText().find("K"), std::string::npos);
}

TEST(XBaseFields, BadDefinitionsAreRefused)
{
    TempFolder dir;
    const std::vector<std::vector<brn::XBaseFieldDef>> bad = {
        {{"TOOLONGNAME1", 'C', 5, 0}}, {{"A", 'X', 5, 0}}, {{"A", 'C', 0, 0}}, {{"A", 'N', 21, 0}},
        {{"A", 'L', 2, 0}}, {{"A", 'M', 4, 0}}, {{"A-B", 'C', 5, 0}}, {}};
    for (const auto& fields : bad) {
        CXBaseTable t;
        EXPECT_EQ(t.Create(dir / "BAD", fields), brn::XB_ERR_FIELD);
        EXPECT_FALSE(std::filesystem::exists(dir / "BAD.DBF"));
    }
}

// A damaged file gives an error, never a crash.
TEST(XBaseFiles, DamagedTablesAreRefused)
{
    TempFolder dir;
    const std::vector<std::string> damaged = {
        std::string("\x03\x01\x01\x01", 4),
        std::string(40, '\0'),
        std::string("\x03\x7c\x01\x01\x05\0\0\0\x41\0\x06\0", 12) + std::string(20, '\0') + "NAME" + std::string(7, '\0') + "C" + std::string(20, '\0')};
    for (const auto& bytes : damaged) {
        {
            std::ofstream out(dir / "BAD.DBF", std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        CXBaseTable t;
        EXPECT_LT(t.Open(dir / "BAD"), 0);
        EXPECT_FALSE(t.IsOpen());
    }
}

TEST_F(XBaseTable, RecordCountBeyondTheDataIsCut)
{
    ASSERT_EQ(m_table.Close(), 0);
    std::string dbf = m_dir.Read("SAMPLE.DBF");
    dbf[4] = 50;  // says 50 records; 5 are there
    {
        std::ofstream out(m_dir / "SAMPLE.DBF", std::ios::binary | std::ios::trunc);
        out.write(dbf.data(), static_cast<std::streamsize>(dbf.size()));
    }
    CXBaseTable t;
    ASSERT_EQ(t.Open(m_dir / "SAMPLE"), 0);
    EXPECT_EQ(t.RecCount(), 5);
}

// A dBASE III table with memo, built byte by byte: memos end at the first 0x1A.
TEST(XBaseFiles, ReadsDbase3Memos)
{
    TempFolder dir;
    std::string dbf(32, '\0');
    dbf[0] = '\x83';
    dbf[4] = 2;
    dbf[8] = 32 + 2 * 32 + 1;
    dbf[10] = 1 + 4 + 10;
    std::string f1(32, '\0'), f2(32, '\0');
    std::memcpy(f1.data(), "NAME", 4);
    f1[11] = 'C';
    f1[16] = 4;
    std::memcpy(f2.data(), "NOTIZ", 5);
    f2[11] = 'M';
    f2[16] = 10;
    dbf += f1 + f2 + "\r";
    dbf += " EINS         1";
    dbf += " ZWEI         2";
    dbf += '\x1A';
    std::string dbt(512, '\0');
    dbt[0] = 3;
    dbt[16] = 3;
    std::string block1 = "Erster Text\x1A\x1A";
    block1.resize(512, '\0');
    std::string block2 = std::string("Zweiter") + "\x1A\x1A";
    dbt += block1 + block2;
    {
        std::ofstream a(dir / "ALT.DBF", std::ios::binary);
        a.write(dbf.data(), static_cast<std::streamsize>(dbf.size()));
        std::ofstream b(dir / "ALT.DBT", std::ios::binary);
        b.write(dbt.data(), static_cast<std::streamsize>(dbt.size()));
    }
    CXBaseTable t;
    ASSERT_EQ(t.Open(dir / "ALT"), 0) << t.ErrorText();
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Memo(1), "Erster Text");
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(t.Memo(1), "Zweiter");
    // A changed memo goes into a dBASE IV block; the other stays readable.
    EXPECT_TRUE(t.SetMemo(1, "Neu\x1A"));
    ASSERT_EQ(t.Close(), 0);
    CXBaseTable u;
    ASSERT_EQ(u.Open(dir / "ALT"), 0);
    ASSERT_EQ(u.Go(1), 0);
    EXPECT_EQ(u.Memo(1), "Erster Text");
    ASSERT_EQ(u.Go(2), 0);
    EXPECT_EQ(u.Memo(1), "Neu\x1A");
}

// ---- keys ----

struct StrCase { double value; int width; int decimals; const char* text; };
class XBaseStr : public ::testing::TestWithParam<StrCase> {};
TEST_P(XBaseStr, FormatsAsDbase)
{
    const StrCase& c = GetParam();
    EXPECT_EQ(brn::XBaseStr(c.value, c.width, c.decimals), c.text);
}
INSTANTIATE_TEST_SUITE_P(Values, XBaseStr, ::testing::Values(
    StrCase{123, 10, 0, "       123"},  // default width 10
    StrCase{7, 5, 0, "    7"},
    StrCase{2.5, 1, 0, "3"},            // half away from zero
    StrCase{-2.5, 3, 0, " -3"},
    StrCase{1.005, 5, 2, " 1.01"},      // on the decimal digits, not the binary value
    StrCase{0.2, 5, 3, "0.200"},
    StrCase{12.5, 5, 3, "12.50"},       // decimals give way first
    StrCase{123456, 5, 0, "*****"},
    StrCase{-0.001, 5, 2, " 0.00"}));

TEST(XBaseKeys, KeysMatchTheFormatsCallersSeekWith)
{
    TempFolder dir;
    const std::vector<brn::XBaseFieldDef> fields = {
        {"HERSTELLER", 'C', 50, 0}, {"TYP", 'N', 2, 0}, {"SYSNR", 'N', 5, 0}, {"QFORM", 'N', 2, 0},
        {"ORT", 'C', 50, 0}, {"MATNR", 'N', 3, 0}};
    const std::vector<brn::XBaseTagDef> tags = {
        {"PRIMARY", "TRIM(HERSTELLER)+STR(TYP,2,0)", CXBaseKey::Trim(CXBaseKey::Field("HERSTELLER")) + CXBaseKey::Str("TYP", 2, 0)},
        {"SYSQ", "STR(SYSNR,5)+STR(QFORM,2)", CXBaseKey::Str("SYSNR", 5) + CXBaseKey::Str("QFORM", 2)},
        {"KEYORT", "UPPER(LEFT(ORT,1))", CXBaseKey::Upper(CXBaseKey::Left(CXBaseKey::Field("ORT"), 1))},
        {"MAT", "STR(MATNR)", CXBaseKey::Str("MATNR")},
        {"HB", "HERSTELLER+STR(TYP)", CXBaseKey::Field("HERSTELLER") + CXBaseKey::Str("TYP")}};
    CXBaseTable t;
    ASSERT_EQ(t.Create(dir / "KEYS", fields, tags), 0);
    t.AppendBlank();
    t.SetText(0, "Schiedel");
    t.SetLong(1, 3);
    t.SetLong(2, 120);
    t.SetLong(3, 0);
    t.SetText(4, "ötztal");
    t.SetLong(5, 12);

    t.SelectTag("PRIMARY");
    EXPECT_EQ(t.Seek(brn::Format("%s%2d", "Schiedel", 3)), 0);
    t.SelectTag("SYSQ");
    EXPECT_EQ(t.Seek(brn::Format("%5d%2d", 120, 0)), 0);
    EXPECT_EQ(t.Seek(brn::Format("%5d%2d", 120, 1)), brn::XB_EOF);
    t.SelectTag("KEYORT");
    EXPECT_EQ(t.Seek("Ö"), 0);  // UPPER takes the accented letters along
    t.SelectTag("MAT");
    EXPECT_EQ(t.Seek(brn::Format("%10d", 12)), 0);
    EXPECT_EQ(t.Seek(brn::Format("%5d", 12)), brn::XB_EOF);  // STR() without width is 10 wide
    t.SelectTag("HB");
    EXPECT_EQ(t.Seek(brn::Format("%-50s%10d", "Schiedel", 3)), 0);
}

// ---- relation ----

TEST_F(XBaseTable, RelationFiltersAndSorts)
{
    brn::CXBaseField nr, aktiv;
    nr.Bind(&m_table, "NR");
    aktiv.Bind(&m_table, "AKTIV");
    brn::CXBaseRelation rel(m_table);
    rel.SetQuery([&](const CXBaseTable&) { return aktiv.Bool(); });
    rel.SetSort(CXBaseKey::Field("MENGE"));
    std::vector<long> recs;
    for (int rc = rel.Top(); rc == 0; rc = rel.Skip(1)) recs.push_back(m_table.RecNo());
    EXPECT_EQ(recs, (std::vector<long>{3, 1, 5}));  // MENGE -3, 1.5, 100.125
    EXPECT_TRUE(m_table.Eof());
    EXPECT_EQ(rel.Skip(-1), brn::XB_ERR_RELATION);  // backwards only where enabled

    rel.SetQuery([&](const CXBaseTable&) { return nr.Long() == 77; });
    EXPECT_EQ(rel.Top(), brn::XB_EOF);

    rel.SetQuery({});
    rel.SetSort(CXBaseKey::Field("NR"), true);
    rel.EnableBackward(true);
    EXPECT_EQ(rel.Bottom(), 0);
    EXPECT_EQ(m_table.RecNo(), 2);  // NR 10 is last going down
    EXPECT_EQ(rel.Skip(-1), 0);
    EXPECT_EQ(nr.Long(), 20);
}

}  // namespace
