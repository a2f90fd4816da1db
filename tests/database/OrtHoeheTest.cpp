// The altitude a place dialog may store: whole metres that fit the field, nothing else.
#include <gtest/gtest.h>

#include <optional>

#include "database/CPlzOrtTab.h"

namespace {

struct HoehenText {
    const char* text;
    std::optional<long> hoehe;
};

class HoeheAusText : public ::testing::TestWithParam<HoehenText> {};

TEST_P(HoeheAusText, NurGanzeMeterImFeldbereich)
{
    EXPECT_EQ(CPlzOrtTab::HoeheAusText(GetParam().text), GetParam().hoehe) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Orte, HoeheAusText,
    ::testing::Values(HoehenText{"519", 519}, HoehenText{" -99 ", -99}, HoehenText{"350.0", 350}, HoehenText{"0", 0},
                      HoehenText{"99999", 99999}, HoehenText{"-9999", -9999}, HoehenText{"", std::nullopt},
                      HoehenText{"abc", std::nullopt}, HoehenText{"12,5", std::nullopt},
                      HoehenText{"3.5", std::nullopt}, HoehenText{"350 m", std::nullopt},
                      HoehenText{"100000", std::nullopt}, HoehenText{"-10000", std::nullopt},
                      HoehenText{"1e3", 1000}));

}  // namespace
