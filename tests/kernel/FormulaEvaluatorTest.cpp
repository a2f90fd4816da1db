#include <gtest/gtest.h>

#include "kernel/FormulaEvaluator.h"

namespace {

struct TokenCase { const char* formel; double x; double ergebnis; };
class FormulaTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FormulaTokens, EvaluatesCommaTerminatedTokens)
{
    FormulaEvaluator eval(GetParam().formel, GetParam().x);
    EXPECT_DOUBLE_EQ(eval.GetResult(), GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(FormulaEvaluator, FormulaTokens, ::testing::Values(
    TokenCase{"%f,3,+,2,*,", 1.0, 8.0},        // (1 + 3) · 2
    TokenCase{"%f,3,+,2,*", 1.0, 2.0},         // the last token has no comma: stack 4, 2, top 2
    TokenCase{"%f,,2,*,", 1.5, 1.5},           // the empty token ends the formula
    TokenCase{"10,4,-,", 0.0, 6.0},            // a − b with b on top
    TokenCase{"1,4,/,", 0.0, 0.25},
    TokenCase{"%F,2,*,", 3.0, 6.0},            // tokens are compared in upper case
    TokenCase{"%f,cos,", 60.0, 0.5004596890082058},  // cos(60 · 3.14 / 180), π taken as 3.14
    TokenCase{"abc,1,+,", 0.0, 1.0},           // no number reads as 0
    TokenCase{"%f,1.0197,*,1e-5,*,", 2.0, 2.0394e-5},
    TokenCase{",1,", 5.0, 0.0},                // nothing evaluated, empty stack gives 0
    TokenCase{"1,2,", 0.0, 2.0}));             // values below the top are ignored

TEST(FormulaEvaluator, ValueKeepsItsFullPrecision)
{
    // Printing x with six decimals would turn these into 0 and 1234567.891235.
    FormulaEvaluator klein("%f,3600,*,", 4e-7);
    EXPECT_DOUBLE_EQ(klein.GetResult(), 4e-7 * 3600);  // 0.00144
    FormulaEvaluator fein("%f,", 1234567.8912345678);
    EXPECT_EQ(fein.GetResult(), 1234567.8912345678);
}

TEST(FormulaEvaluator, OperatorOnEmptyStackDoesNotCrash)
{
    FormulaEvaluator eval("+,*,", 0.0);
    EXPECT_EQ(eval.GetResult(), 0.0);
}

}  // namespace
