#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "kernel/CAusgabeZeile.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

struct RundenCase { double x; double n; double expected; };
class Runden : public ::testing::TestWithParam<RundenCase> {};
TEST_P(Runden, HalvesAwayFromZero)
{
    const RundenCase c = GetParam();
    const double r = fnRunden(c.x, c.n);
    EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " / " << c.n;
    EXPECT_EQ(std::signbit(r), std::signbit(c.expected)) << "sign of " << c.x;
}
INSTANTIATE_TEST_SUITE_P(Cases, Runden, ::testing::Values(
    RundenCase{2.5, 1, 3.0}, RundenCase{-2.5, 1, -3.0},          // halves away from zero
    RundenCase{0.5, 1, 1.0}, RundenCase{-0.5, 1, -1.0},
    RundenCase{2.4999, 1, 2.0},
    RundenCase{0.125, 100, 0.13},                                 // 12.5 → 13
    RundenCase{-0.004, 100, 0.0},                                 // −0.4 → 0, and no negative zero
    RundenCase{-0.006, 100, -0.01},                               // −0.6 → −1
    RundenCase{1234.5678, 10, 1234.6},
    RundenCase{3.0e9 + 0.5, 1, 3000000001.0},                     // beyond 2^31 (2147483648)
    RundenCase{-4294967296.5, 1, -4294967297.0},                  // −2^32 − 0.5
    RundenCase{12345678901.2346, 1000, 12345678901.235},          // x·n = 12345678901234.6 → …235
    RundenCase{4503599627370497.0, 1, 4503599627370497.0}));      // 2^52 + 1: already whole, kept exactly

// The rounding is the library's std::round to the bit (sign of zero, halves, the largest whole
// numbers, NaN and the infinities included), over steps of every size the program uses.
TEST(Hilfsfunktionen, RundenIsTheLibrarysRoundingToTheBit)
{
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    const auto bibliothek = [](double x, double n) { return std::round(x * n) / n + 0.0; };
    std::vector<double> werte = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 0.49999999999999994, -0.49999999999999994,
                                 4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 9007199254740993.0,
                                 1e300, -1e300, 5e-324, std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
    std::mt19937_64 zufall(87);
    for (int i = 0; i < 20000; ++i) {
        // Values of every magnitude, and halves of the steps.
        const double m = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(zufall),
                                    std::uniform_int_distribution<int>(-20, 60)(zufall));
        werte.push_back(m);
        werte.push_back(std::round(m) + 0.5);
    }
    for (const double n : {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0})
        for (const double x : werte)
            ASSERT_EQ(bits(fnRunden(x, n)), bits(bibliothek(x, n))) << x << " / " << n;
    EXPECT_TRUE(std::isnan(fnRunden(std::numeric_limits<double>::quiet_NaN(), 10.0)));
}

struct ZahlCase { double x; int width; int maxDecimals; const char* text; };
class ZahlFormat : public ::testing::TestWithParam<ZahlCase> {};
TEST_P(ZahlFormat, ShowsTheFewestDecimals)
{
    const ZahlCase c = GetParam();
    EXPECT_EQ(fnZahlFormat(c.x, c.width, c.maxDecimals), c.text);
}
INSTANTIATE_TEST_SUITE_P(Cases, ZahlFormat, ::testing::Values(
    ZahlCase{2.5, 0, 0, "2.5"}, ZahlCase{2.0, 0, 0, "2"}, ZahlCase{12.5, 0, 0, "12.5"},
    ZahlCase{1.23456789, 0, 3, "1.235"},   // "%f" gives 1.234568: six decimals, capped at 3
    ZahlCase{1.23456789, 0, 0, "1.234568"},
    ZahlCase{1.5, 0, 3, "1.5"},            // below the cap
    ZahlCase{3.25, 8, 0, "    3.25"},      // right-aligned in eight characters
    ZahlCase{2.0, 6, 2, "     2"},
    ZahlCase{-0.1, 0, 0, "-0.1"},
    ZahlCase{1e-7, 0, 0, "0"},             // "%f" shows 0.000000
    ZahlCase{100.0, 0, 0, "100"}));

TEST(Hilfsfunktionen, SignKelvinText)
{
    EXPECT_EQ(fnVorzeichen(-3.0), -1.0);
    EXPECT_EQ(fnVorzeichen(0.2), 1.0);
    EXPECT_EQ(fnVorzeichen(0.0), 0.0);
    EXPECT_EQ(fnVorzeichen(-0.0), 0.0);
    EXPECT_DOUBLE_EQ(fnKelvin(-273.15), 0.0);
    EXPECT_DOUBLE_EQ(fnKelvin(20.0), 293.15);
    EXPECT_DOUBLE_EQ(fnAtof(" 12.5 m"), 12.5);
    EXPECT_EQ(fnAtof("m"), 0.0);
    EXPECT_EQ(fnMaskAnfuehrung("Kessel \"Nova\" 24\""), "Kessel 'Nova' 24'");
    EXPECT_EQ(fnAddBackslash("/data/brn/"), "");
    EXPECT_EQ(fnAddBackslash("/data/brn"), "/");
}

// Hand working with π and s2 = 2·s = 0.1 m; a = 0.2 m (d = 0.2 m for round), b = 0.3 m.
struct QuerschnittCase { int shape; double A, U, dh, Ua, dha; };
class Querschnitt : public ::testing::TestWithParam<QuerschnittCase> {};
TEST_P(Querschnitt, FollowsTheShapesFormulas)
{
    const QuerschnittCase c = GetParam();
    double A = -1, U = -1, dh = -1, Ua = -1, dha = -1;
    fnQuerschnitt(0.2, 0.2, 0.3, 0.05, c.shape, &A, &U, &dh, &Ua, &dha);
    EXPECT_NEAR(A, c.A, 1e-9);
    EXPECT_NEAR(U, c.U, 1e-9);
    EXPECT_NEAR(dh, c.dh, 1e-9);
    EXPECT_NEAR(Ua, c.Ua, 1e-9);
    EXPECT_NEAR(dha, c.dha, 1e-9);

    double Ai = -1, Ui = -1, dhi = -1;
    fnQuerschnittInnen(0.2, 0.2, 0.3, c.shape, &Ai, &Ui, &dhi);
    EXPECT_EQ(Ai, A);
    EXPECT_EQ(Ui, U);
    EXPECT_EQ(dhi, dh);
}
INSTANTIATE_TEST_SUITE_P(Shapes, Querschnitt, ::testing::Values(
    // round: A = 0.2²·π/4 = 0.0314159265, U = 0.2·π = 0.6283185308, dh = d = 0.2,
    //        Ua = 0.3·π = 0.9424777962, dha = 0.3
    QuerschnittCase{QUERSCHNITT_RUND, 0.0314159265, 0.6283185308, 0.2, 0.9424777962, 0.3},
    // square: A = 0.04, U = 0.8, dh = 0.2, Ua = 4·0.3 = 1.2, dha = 0.3
    QuerschnittCase{QUERSCHNITT_QUADRAT, 0.04, 0.8, 0.2, 1.2, 0.3},
    // rectangle: A = 0.06, U = 2·0.5 = 1.0, dh = 0.24/1.0 = 0.24,
    //            Ua = 2·(0.3 + 0.4) = 1.4, dha = 4·0.3·0.4/1.4 = 0.3428571429
    QuerschnittCase{QUERSCHNITT_RECHTECK, 0.06, 1.0, 0.24, 1.4, 0.3428571429},
    // oval: A = 0.06·π/4 = 0.0471238898, U = 0.5·π/2 = 0.7853981634, dh = 2ab/(a+b) = 0.24,
    //       Ua = 0.7·π/2 = 1.0995574288, dha = 2·0.3·0.4/0.7 = 0.3428571429
    QuerschnittCase{QUERSCHNITT_OVAL, 0.0471238898, 0.7853981634, 0.24, 1.0995574288, 0.3428571429}));

TEST(Hilfsfunktionen, QuerschnittLeavesTheOutputsAloneForAZeroSideOrAnUnknownShape)
{
    for (const auto& [a, b, shape] : {std::tuple{0.0, 0.3, 2}, std::tuple{0.2, 0.0, 2}, std::tuple{0.0, 0.3, 3},
                                      std::tuple{0.2, 0.0, 3}, std::tuple{0.2, 0.3, 4}, std::tuple{0.2, 0.3, -1}}) {
        double A = 7, U = 7, dh = 7, Ua = 7, dha = 7;
        fnQuerschnitt(0.2, a, b, 0.05, shape, &A, &U, &dh, &Ua, &dha);
        EXPECT_EQ(A + U + dh + Ua + dha, 35.0) << a << " " << b << " " << shape;
    }
}

TEST(Hilfsfunktionen, QuerschnittName)
{
    EXPECT_EQ(fnQuerschnittName(0), "RUND");
    EXPECT_EQ(fnQuerschnittName(1), "QUADRAT");
    EXPECT_EQ(fnQuerschnittName(2), "RECHTECK");
    EXPECT_EQ(fnQuerschnittName(3), "OVAL");
    EXPECT_EQ(fnQuerschnittName(7), "");  // never the name given for the call before
}

TEST(Ausgabezeile, NumbersTheRowAndFillsFiveColumns)
{
    CAusgabeZeilen zeilen;
    CAusgabeZeile* z = AddAusgabeZeile(zeilen, 3, 1, 12, CAusgabeZeile::ZEILE_WERTE);
    AddAusgabeZeile(zeilen, 4, 0, 0, CAusgabeZeile::ZEILE_LEER);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(z, zeilen[0].get());
    EXPECT_EQ(z->LineNummer, "03.1.12");
    EXPECT_EQ(zeilen[1]->LineNummer, "04.0.0");
    EXPECT_EQ(zeilen[1]->InfoFlag, CAusgabeZeile::ZEILE_LEER);
    EXPECT_TRUE(z->Bezeichnung.empty() && z->Einheit.empty() && z->Wert1.empty());

    int spalte = 0;
    for (double v : {1.0, 2.5, -3.25, 0.00004, 1e6, 99.0}) AddSpaltenWert(&spalte, z, v);
    EXPECT_EQ(spalte, 6);
    EXPECT_EQ(z->Wert1, "1.0000");
    EXPECT_EQ(z->Wert2, "2.5000");
    EXPECT_EQ(z->Wert3, "-3.2500");
    EXPECT_EQ(z->Wert4, "0.0000");
    EXPECT_EQ(z->Wert5, "1000000.0000");  // the sixth value is counted, not written

    ClearObArray(zeilen);
    EXPECT_TRUE(zeilen.empty());
}

class Ordner : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
    }
    void TearDown() override { brn::ResetProgramState(); }
    brn::test::TempFolder m_tmp;
};

TEST_F(Ordner, DatabaseFoldersFromTheIniFile)
{
    m_tmp.Write("Brantel5_6.INI", "[Datenbank]\r\nPfad=/daten/brn/\r\nPfad_W=/daten/wdb/\r\n");
    EXPECT_EQ(fnDBPfad(nullptr), "/daten/brn");
    EXPECT_EQ(fnDBPfad("W"), "/daten/wdb");
    EXPECT_EQ(fnDBPfad("B"), "/daten/brn");  // no key of its own: the base folder
    EXPECT_EQ(fnDBDatei("BAUART", "B"), "/daten/brn/BAUART");
    EXPECT_EQ(fnDBDatei("WAERMEDB", "W"), "/daten/wdb/WAERMEDB");

    // The base folder is read once per run, the parts' keys on every call.
    brn::AppIni().WriteString("Datenbank", "Pfad", "/anders");
    brn::AppIni().WriteString("Datenbank", "Pfad_W", "/neu");
    EXPECT_EQ(fnDBPfad("B"), "/daten/brn");
    EXPECT_EQ(fnDBPfad("W"), "/neu");

    brn::AppIni().WriteInt("Global", "WithDBPfad", 0);
    EXPECT_EQ(fnDBDatei("BAUART", "B"), "BAUART");
}

// Whatever the working folder and whichever call comes first: the tables shipped beside the
// program, or a folder of the INI file, a relative one counted from the install folder.
TEST_F(Ordner, DatabaseFolderIsBesideTheProgramNeverTheWorkingFolder)
{
    namespace fs = std::filesystem;
    const fs::path prog = m_tmp / "prog";
    fs::create_directories(prog / "data");
    fs::create_directories(m_tmp / "anderswo");
    brn::ProgramState().m_installFolder = prog;
    const fs::path vorher = fs::current_path();
    fs::current_path(m_tmp / "anderswo");

    // A call before the program has chosen its INI file.
    brn::AppIni().SetPath({});
    EXPECT_EQ(fnDBPfad(nullptr), (prog / "data").string());
    m_tmp.Write("Brantel5_6.INI", "[Datenbank]\r\nPfad=tabellen\r\nPfad_W=/wdb\r\n");
    brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
    EXPECT_EQ(fnDBPfad(nullptr), (prog / "tabellen").string());
    EXPECT_EQ(fnDBPfad("B"), (prog / "tabellen").string());
    EXPECT_EQ(fnDBPfad("W"), "/wdb");

    // Without a key: the shipped folder, or the install folder itself when there is no "data".
    m_tmp.Write("leer.INI", "");
    brn::AppIni().SetPath(m_tmp / "leer.INI");
    EXPECT_EQ(fnDBPfad("M"), (prog / "data").string());
    fs::create_directories(m_tmp / "ohneDaten");
    brn::ResetProgramState();
    brn::ProgramState().m_installFolder = m_tmp / "ohneDaten";
    brn::AppIni().SetPath(m_tmp / "leer.INI");
    EXPECT_EQ(fnDBPfad(nullptr), (m_tmp / "ohneDaten").string());
    fs::current_path(vorher);
}

TEST_F(Ordner, ProgramFolderIsTheWritableProgramFolder)
{
    brn::ProgramState().m_writableFolder = m_tmp.Path();
    EXPECT_EQ(fnProgPfad(), m_tmp.Path().string());
}

}  // namespace
