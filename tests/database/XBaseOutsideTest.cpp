// Our tables read by outside dBASE libraries, and theirs read by us.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TempFolder.h"
#include "platform/xbase/CXBaseTable.h"

namespace {

using brn::CXBaseTable;
using brn::test::TempFolder;

struct ScriptRun {
    int status = -1;  // exit code; 77 when the library is missing
    std::string out;
};

ScriptRun RunScript(const std::string& mode, const std::string& arg)
{
    const std::string script = std::string(BRN_FIXTURES) + "/xbase/outside_dbf.py";
    // The system's python carries the Debian modules; a python earlier in PATH may not.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string cmd = std::string(python) + " '" + script + "' " + mode + " '" + arg + "' 2>/dev/null";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) continue;
        ScriptRun run;
        char buf[512];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (run.status != 127 && run.status != 77) return run;
    }
    return ScriptRun{77, {}};
}

TEST(XBaseOutside, PythonDbfReadsOurTable)
{
    TempFolder dir;
    {
        CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "UNSER", {{"NAME", 'C', 20, 0}, {"MENGE", 'N', 8, 2}, {"NR", 'N', 5, 0},
                                           {"AKTIV", 'L', 1, 0}, {"DATUM", 'D', 8, 0}}), 0);
        t.AppendBlank();
        t.SetText(0, "Ölkessel Größe");
        t.SetDouble(1, 12.5);
        t.SetLong(2, 7);
        t.SetBool(3, true);
        t.SetText(4, "20240131");
        t.AppendBlank();
        t.SetText(0, "Gas");
        t.SetDouble(1, -0.25);
        t.SetBool(3, false);
        ASSERT_EQ(t.Close(), 0);
    }
    const ScriptRun run = RunScript("read-dbf", (dir / "UNSER.DBF").string());
    if (run.status == 77) GTEST_SKIP() << "python3-dbf is not installed";
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Ölkessel Größe|12.5|7|T|2024-01-31\n"
                       "Gas|-0.25||F|\n");  // blank numbers and dates read as none
}

TEST(XBaseOutside, DbfreadReadsOurMemoTable)
{
    TempFolder dir;
    {
        CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "MEMO", {{"KEY", 'C', 5, 0}, {"WERT", 'N', 6, 3}, {"WERTE", 'M', 10, 0}}), 0);
        t.AppendBlank();
        t.SetText(0, "ZETA");
        t.SetDouble(1, 0.5);
        t.SetMemo(2, "B\xF6gen;1;2\r\n90");  // the memo column hands over Windows-1252
        t.AppendBlank();
        t.SetText(0, "RAUH");
        t.AppendBlank();
        t.SetText(0, "ABLV");
        t.SetMemo(2, std::string(700, 'a'));
        ASSERT_EQ(t.Close(), 0);
    }
    const ScriptRun run = RunScript("read-dbfread", (dir / "MEMO.DBF").string());
    if (run.status == 77) GTEST_SKIP() << "python3-dbfread is not installed";
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "ZETA|0.5|Bögen;1;2\\r\\n90\n"
                       "RAUH||\n"
                       "ABLV||" + std::string(700, 'a') + "\n");
}

TEST(XBaseOutside, WeReadATableWrittenByPythonDbf)
{
    TempFolder dir;
    const ScriptRun run = RunScript("write-db3", dir.Path().string());
    if (run.status == 77) GTEST_SKIP() << "python3-dbf is not installed";
    ASSERT_EQ(run.status, 0) << run.out;
    CXBaseTable t;
    ASSERT_EQ(t.Open(dir / "aussen"), 0) << t.ErrorText();
    ASSERT_EQ(t.RecCount(), 2);
    ASSERT_EQ(t.Go(1), 0);
    EXPECT_EQ(t.Text(0), "Kachelofen Müller   ");
    EXPECT_DOUBLE_EQ(t.Double(1), 12.5);
    EXPECT_EQ(t.Long(2), 7);
    EXPECT_TRUE(t.Bool(3));
    EXPECT_EQ(t.Memo(4), "Zeile 1\r\n\xC4nderung");  // dBASE III memo, Windows-1252 bytes
    ASSERT_EQ(t.Go(2), 0);
    EXPECT_DOUBLE_EQ(t.Double(1), -0.25);
    EXPECT_FALSE(t.Bool(3));
    EXPECT_EQ(t.Memo(4), "");
}

}  // namespace
