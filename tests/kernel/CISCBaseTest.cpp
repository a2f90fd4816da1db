#include <gtest/gtest.h>

#include "kernel/CISCBase.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

class CWandTest : public CISCBase {
public:
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "WDW"; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
};

class Einheit : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
    }
    void TearDown() override { brn::ResetProgramState(); }
    brn::test::TempFolder m_tmp;
    CWandTest m_wand;
};

TEST_F(Einheit, WriteStoresTheKeyTwiceUnderTheControlId)
{
    m_tmp.Write("Brantel5_6.INI", "[wdw]\r\nLambdamin=0.01\r\n");
    ASSERT_TRUE(m_wand.WriteEinheit(1088, 0x0500));  // control 1088 = 0x0440, unit m = 0x0500 = 1280
    EXPECT_EQ(m_tmp.Read("Brantel5_6.INI"), "[wdw]\r\nLambdamin=0.01\r\n0x0440=1280 # 0x0500\r\n");
    EXPECT_EQ(m_wand.ReadEinheit(1088, "768 # 0x0300"), 0x0500);
}

struct ReadCase { const char* stored; const char* vorgabe; unsigned short expected; };
class EinheitLesen : public Einheit, public ::testing::WithParamInterface<ReadCase> {};
TEST_P(EinheitLesen, TakesTheLeadingDecimalNumber)
{
    const ReadCase c = GetParam();
    if (c.stored) m_tmp.Write("Brantel5_6.INI", std::string("[WDW]\r\n0x0440=") + c.stored + "\r\n");
    EXPECT_EQ(m_wand.ReadEinheit(1088, c.vorgabe), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, EinheitLesen, ::testing::Values(
    ReadCase{"768 # 0x0300", "1280 # 0x0500", 768},   // Pa
    ReadCase{"1280 # 0x0500", "768 # 0x0300", 1280},
    ReadCase{"1281", "1280 # 0x0500", 1281},
    ReadCase{"0x0300", "1280 # 0x0500", 0},           // no leading decimal number
    ReadCase{"", "1280 # 0x0500", 0},
    ReadCase{"70000 # 0x11170", "1280 # 0x0500", 0},  // no unit key is that large
    ReadCase{nullptr, "1280 # 0x0500", 1280}));       // nothing stored: the default

TEST_F(Einheit, DefaultsOfTheInterface)
{
    EXPECT_EQ(m_wand.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    EXPECT_EQ(m_wand.GetFehlerText(1088), "");
    int kontext = 0;
    std::string a, b, c;
    EXPECT_FALSE(m_wand.GetListZeile(&kontext, a, b, c, 0, 0));
}

}  // namespace
