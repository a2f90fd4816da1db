/*
 * Checks that numbers are read and written the same way whatever the process locale is, and that
 * reading follows fixed rules. ParseDouble takes a whole text or nothing, while Atof and Atoi take
 * the leading number and fall back to zero. The rounding to six decimals is compared with the
 * slower way through text, on chosen and on random values.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

#include "platform/Numbers.h"

namespace {

// Restores the process locale however the test ends.
struct LocaleGuard {
    // The name is copied because a later setlocale call may overwrite the string returned.
    std::string old = std::setlocale(LC_ALL, nullptr);
    ~LocaleGuard() { std::setlocale(LC_ALL, old.c_str()); }
};

TEST(Numbers, FileNumbersIgnoreAGermanProcessLocale)
{
    // Must stand before the locale is changed, since it saves the one in force.
    LocaleGuard guard;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    EXPECT_EQ(brn::ParseDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(brn::Atof("1.5"), 1.5);
    EXPECT_EQ(brn::Format("%.2f", 1.25), "1.25");
    EXPECT_EQ(brn::ToText(0.1), "0.1");
}

struct ParseCase { const char* text; std::optional<double> value; };
class ParseDouble : public ::testing::TestWithParam<ParseCase> {};
TEST_P(ParseDouble, AcceptsOnlyAWholeFiniteNumber)
{
    EXPECT_EQ(brn::ParseDouble(GetParam().text), GetParam().value);
}
// "1e999" is refused because it overflows the range of a double.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDouble, ::testing::Values(
    ParseCase{"1.5", 1.5}, ParseCase{" -2e3 ", -2000.0}, ParseCase{"+7", 7.0}, ParseCase{"1,5", std::nullopt},
    ParseCase{"", std::nullopt}, ParseCase{"abc", std::nullopt}, ParseCase{"inf", std::nullopt},
    ParseCase{"1e999", std::nullopt}));

TEST(Numbers, AtofAndAtoiReadTheLeadingNumber)
{
    EXPECT_DOUBLE_EQ(brn::Atof("  12.5kg"), 12.5);
    EXPECT_EQ(brn::Atof("x"), 0.0);
    EXPECT_EQ(brn::Atof("nan"), 0.0);
    EXPECT_EQ(brn::Atoi("12abc"), 12);
    EXPECT_EQ(brn::Atoi(" -7"), -7);
    // Reading stops at the 'x', so only the leading 0 counts; hexadecimal is not understood.
    EXPECT_EQ(brn::Atoi("0x10"), 0);
    EXPECT_EQ(brn::Atoi("99999999999"), 2147483647);
}

// The checks round every value to six decimals; the quick form must give what printf and strtod
// give, ties and the far ends of the range included.
TEST(Numbers, SixDecimalsAsPrintfAndStrtodGiveThem)
{
    const auto ueberText = [](double x) { return brn::Atof(brn::Format("%f", x)); };
    const double faelle[] = {0.0, -0.0, 0.1, 0.0000005, 0.0000015, 0.0000025, -0.0000005, 1.2345675, 2.5e-7,
                             13.4, 0.39, 123456.7890125, 1e15 + 0.3, 1e300, -1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (const double x : faelle) {
        const double v = brn::AufSechsStellen(x);
        EXPECT_EQ(v, ueberText(x)) << x;
        // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(v), std::signbit(ueberText(x))) << x;
    }
    // The fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> stellen(-9, 9);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantisse(zufall) * std::pow(10.0, stellen(zufall));
        // Stops at the first mismatch instead of reporting up to 20000.
        ASSERT_EQ(brn::AufSechsStellen(x), ueberText(x)) << x;
    }
    EXPECT_EQ(brn::AufSechsStellen(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(brn::AufSechsStellen(std::nan("")), 0.0);
}

}  // namespace
