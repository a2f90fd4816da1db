// The run context as the program starts it.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "kernel/CRechenLauf.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

class RechenLauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_userFolder = m_tmp / "user";
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
    }
    void TearDown() override { brn::ResetProgramState(); }
    brn::test::TempFolder m_tmp;
};

TEST_F(RechenLauf, TracesIntoTheUserTempFolderWhenDumpCalcIsOne)
{
    m_tmp.Write("Brantel5_6.INI", "[Global]\r\nDumpCalc=1\r\n");
    const CRechenLauf lauf = CRechenLauf::AusProgramm();
    EXPECT_TRUE(lauf.m_bDumpCalc);
    EXPECT_EQ(lauf.m_dumpDatei, m_tmp / "user" / "temp" / "DumpCalc.Txt");
    EXPECT_FALSE(lauf.m_bDumpFehler);
    EXPECT_EQ(lauf.m_pProgress, brn::ProgramState().m_progress);
    EXPECT_EQ(lauf.m_nSchritt, -1);
}

TEST_F(RechenLauf, NoTraceUnlessDumpCalcIsExactlyOne)
{
    for (const char* ini : {"", "[Global]\r\nDumpCalc=0\r\n", "[Global]\r\nDumpCalc=2\r\n"}) {
        m_tmp.Write("Brantel5_6.INI", ini);
        EXPECT_FALSE(CRechenLauf::AusProgramm().m_bDumpCalc) << ini;
    }
}

TEST_F(RechenLauf, AnUnsafeTraceFolderSwitchesTheTraceOffInsteadOfFailing)
{
    m_tmp.Write("Brantel5_6.INI", "[Global]\r\nDumpCalc=1\r\n");
    std::filesystem::create_directory(m_tmp / "anderswo");
    std::filesystem::create_directory_symlink(m_tmp / "anderswo", m_tmp / "user");
    const CRechenLauf lauf = CRechenLauf::AusProgramm();
    EXPECT_TRUE(lauf.m_bDumpFehler);
}

// Values asked for in every pass are read once when the run starts; a change of the file takes
// effect with the next run, and a run made without the program reads the file as it asks.
TEST_F(RechenLauf, ReadsPwuModusAndDinKorrekturOnceAtItsStart)
{
    m_tmp.Write("Brantel5_6.INI", "[WRZ]\r\nPwuModus=1\r\n[Global]\r\nDinKorrektur=0\r\n");
    {
        const CRechenLauf lauf = CRechenLauf::AusProgramm();
        m_tmp.Write("Brantel5_6.INI", "[WRZ]\r\nPwuModus=0\r\n");
        EXPECT_EQ(lauf.PwuModus(), 1);
        EXPECT_EQ(brn::ProgramState().m_laufDinKorrektur, false);
        EXPECT_EQ(CRechenLauf().PwuModus(), 0);
    }
    EXPECT_FALSE(brn::ProgramState().m_laufDinKorrektur.has_value());
    EXPECT_EQ(CRechenLauf::AusProgramm().PwuModus(), 0);
}

// A run inside a run leaves the outer run's value in place; a moved run keeps holding it.
TEST_F(RechenLauf, TheOuterRunHoldsTheProgramWideValue)
{
    m_tmp.Write("Brantel5_6.INI", "[Global]\r\nDinKorrektur=0\r\n");
    std::optional<CRechenLauf> aussen(CRechenLauf::AusProgramm());
    m_tmp.Write("Brantel5_6.INI", "[Global]\r\nDinKorrektur=1\r\n");
    { const CRechenLauf innen = CRechenLauf::AusProgramm(); }
    EXPECT_EQ(brn::ProgramState().m_laufDinKorrektur, false);
    CRechenLauf bewegt = std::move(*aussen);
    aussen.reset();
    EXPECT_EQ(brn::ProgramState().m_laufDinKorrektur, false);
    bewegt = CRechenLauf();
    EXPECT_FALSE(brn::ProgramState().m_laufDinKorrektur.has_value());
}

TEST_F(RechenLauf, ACancelLastsForTheRestOfTheRun)
{
    brn::CHeadlessProgress progress;
    progress.m_cancelAfter = 2;
    CRechenLauf lauf;
    lauf.m_pProgress = &progress;
    EXPECT_TRUE(lauf.Poll());
    EXPECT_TRUE(lauf.Poll());
    EXPECT_FALSE(lauf.Poll());
    EXPECT_TRUE(lauf.IsAbbruch());
    EXPECT_FALSE(lauf.Poll());
    EXPECT_EQ(progress.m_polls, 3);  // once cancelled the window is not asked again
}

}  // namespace
