#include <gtest/gtest.h>

#include <clocale>

#include "platform/Numbers.h"

namespace {

// Restores the process locale however the test ends.
struct LocaleGuard {
    std::string old = std::setlocale(LC_ALL, nullptr);
    ~LocaleGuard() { std::setlocale(LC_ALL, old.c_str()); }
};

TEST(Numbers, FileNumbersIgnoreAGermanProcessLocale)
{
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
    EXPECT_EQ(brn::Atoi("0x10"), 0);
    EXPECT_EQ(brn::Atoi("99999999999"), 2147483647);
}

}  // namespace
