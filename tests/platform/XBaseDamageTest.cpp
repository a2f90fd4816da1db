// Damaged catalogue tables that can still be read: what is there is read, and the damage is
// reported once, naming the file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/ProgramState.h"
#include "platform/xbase/CXBaseTable.h"
#include "support/TempFolder.h"

namespace {

using brn::CXBaseTable;
using brn::test::TempFolder;

const std::vector<brn::XBaseFieldDef> kFields = {{"NAME", 'C', 8, 0}, {"WERT", 'N', 6, 1}, {"NOTIZ", 'M', 10, 0}};
constexpr int kName = 0, kWert = 1, kNotiz = 2;

class XBaseDamage : public ::testing::Test {
protected:
    // Three records "EINS" .. "DREI" with memos; the files' bytes kept for damaging.
    void SetUp() override
    {
        brn::ResetProgramState();
        CXBaseTable t;
        ASSERT_EQ(t.Create(m_dir / "KATALOG", kFields), 0) << t.ErrorText();
        const char* names[] = {"EINS", "ZWEI", "DREI"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(t.AppendBlank(), 0);
            t.SetText(kName, names[i]);
            t.SetDouble(kWert, i + 1.5);
            t.SetMemo(kNotiz, std::string("Notiz ") + names[i]);
        }
        ASSERT_EQ(t.Close(), 0);
        m_dbf = m_dir.Read("KATALOG.DBF");
        m_dbt = m_dir.Read("KATALOG.DBT");
        m_headerLength = static_cast<unsigned char>(m_dbf[8]) | (static_cast<unsigned char>(m_dbf[9]) << 8);
        m_recordLength = static_cast<unsigned char>(m_dbf[10]) | (static_cast<unsigned char>(m_dbf[11]) << 8);
    }

    // The bytes of record r's field at offset (after the deletion flag) in the DBF.
    std::size_t At(int rec, int offset) const
    {
        return static_cast<std::size_t>(m_headerLength + (rec - 1) * m_recordLength + 1 + offset);
    }
    void Save() const
    {
        m_dir.Write("KATALOG.DBF", m_dbf);
        m_dir.Write("KATALOG.DBT", m_dbt);
    }
    std::string Name(const CXBaseTable& t) const
    {
        std::string s = t.Text(kName);
        return s.substr(0, s.find(' '));
    }
    const std::vector<brn::CHeadlessMessages::Entry>& Messages() const { return brn::HeadlessMessages().m_entries; }
    // Opens the table twice (the second open must report nothing new) and answers the messages.
    void OpenTwice(CXBaseTable& t) const
    {
        ASSERT_EQ(t.Open(m_dir / "KATALOG"), 0) << t.ErrorText();
        CXBaseTable again;
        ASSERT_EQ(again.Open(m_dir / "katalog.dbf"), 0);
    }

    TempFolder m_dir;
    std::string m_dbf, m_dbt;
    int m_headerLength = 0, m_recordLength = 0;
};

TEST_F(XBaseDamage, IntactTableReportsNothing)
{
    CXBaseTable t;
    OpenTwice(t);
    EXPECT_EQ(t.RecCount(), 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(XBaseDamage, MissingRecordsAreReportedOnce)
{
    // Cut in the middle of the third record: the header still says 3, two are whole.
    m_dbf.resize(At(3, 4));
    Save();
    CXBaseTable t;
    OpenTwice(t);
    ASSERT_EQ(t.RecCount(), 2);
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(Name(t), "ZWEI");
    EXPECT_EQ(t.Memo(kNotiz), "Notiz ZWEI");
    ASSERT_EQ(Messages().size(), 1u);
    const std::string& text = Messages()[0].text;
    EXPECT_NE(text.find((m_dir / "KATALOG.DBF").string()), std::string::npos) << text;
    EXPECT_NE(text.find(" 3 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 2."), std::string::npos) << text;
    EXPECT_EQ(Messages()[0].icon, brn::MB_ICONWARNING);
}

TEST_F(XBaseDamage, HeaderAnnouncingMoreRecordsIsReported)
{
    m_dbf[4] = 9;  // says 9 records; 3 are there
    Save();
    CXBaseTable t;
    OpenTwice(t);
    EXPECT_EQ(t.RecCount(), 3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find((m_dir / "KATALOG.DBF").string()), std::string::npos) << Messages()[0].text;
}

TEST_F(XBaseDamage, MemoPointersBeyondTheMemoFileAreReportedOnce)
{
    const int memoOffset = 8 + 6;
    std::memcpy(&m_dbf[At(2, memoOffset)], "       999", 10);
    std::memcpy(&m_dbf[At(3, memoOffset)], "      9999", 10);
    Save();
    CXBaseTable t;
    OpenTwice(t);
    ASSERT_EQ(t.RecCount(), 3);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Memo(kNotiz), "Notiz EINS");
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(t.Memo(kNotiz), "");
    EXPECT_EQ(Name(t), "ZWEI");
    ASSERT_EQ(Messages().size(), 1u);
    const std::string& text = Messages()[0].text;
    EXPECT_NE(text.find((m_dir / "KATALOG.DBF").string()), std::string::npos) << text;
    EXPECT_NE(text.find((m_dir / "KATALOG.DBT").string()), std::string::npos) << text;
    EXPECT_NE(text.find("2 Memo"), std::string::npos) << text;           // two pointers
    EXPECT_NE(text.find("Datensatz 2)"), std::string::npos) << text;     // the first in record 2
}

TEST_F(XBaseDamage, MemoRunningPastTheEndOfTheMemoFileIsReported)
{
    // The last memo's block is cut after 4 of its bytes: those are read, the loss reported.
    const std::string last = "Notiz DREI";
    const std::size_t start = m_dbt.find(last);
    ASSERT_NE(start, std::string::npos);
    m_dbt.resize(start + 4);
    Save();
    CXBaseTable t;
    OpenTwice(t);
    ASSERT_EQ(t.Go(3), 0);
    EXPECT_EQ(t.Memo(kNotiz), "Noti");
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(t.Memo(kNotiz), "Notiz ZWEI");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find("Datensatz 3)"), std::string::npos) << Messages()[0].text;
}

TEST_F(XBaseDamage, BothDamagesAreReportedEachOnce)
{
    m_dbf[4] = 5;
    std::memcpy(&m_dbf[At(1, 8 + 6)], "       777", 10);
    Save();
    CXBaseTable t;
    OpenTwice(t);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(XBaseDamage, NumberFieldHoldingGarbageReadsZeroAsInDbase)
{
    std::memcpy(&m_dbf[At(1, 8)], "x#?!ab", 6);
    Save();
    CXBaseTable t;
    OpenTwice(t);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Double(kWert), 0.0);
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_EQ(t.Double(kWert), 2.5);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
