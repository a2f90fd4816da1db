#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ProgramState.h"

namespace {

TEST(ProgramState, ResetGivesStartValuesAndEmptyHeadlessSinks)
{
    brn::ProgramState().m_decimal = ".";
    brn::ProgramState().m_eingabeGrenzen = 2;
    brn::ProgramState().m_dbBasisPfad = "/data";
    brn::Messages().Show("x", brn::MB_OK, brn::MB_ICONNONE, 0);
    brn::ResetProgramState();
    EXPECT_EQ(brn::ProgramState().m_decimal, ",");
    EXPECT_EQ(brn::ProgramState().m_eingabeGrenzen, 0);
    EXPECT_FALSE(brn::ProgramState().m_dbBasisPfad);
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
    EXPECT_EQ(&brn::Messages(), &brn::HeadlessMessages());
    EXPECT_EQ(brn::ProgramState().m_progress, &brn::HeadlessProgress());
    EXPECT_EQ(brn::ProgramState().m_view, &brn::HeadlessView());
}

// The result flag set for a scope comes back on every way out: the end of the scope, an exception
// thrown through it, and nested scopes in their order.
TEST(ProgramState, ResultFlagOfAScopeComesBackAlsoThroughAnException)
{
    for (const bool bVorher : {false, true}) {
        SCOPED_TRACE(bVorher);
        brn::ResetProgramState();
        brn::ProgramState().m_ergebnisGueltig = bVorher;
        {
            const brn::ErgebnisGueltigFuer aussen(!bVorher);
            EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, !bVorher);
            {
                const brn::ErgebnisGueltigFuer innen(bVorher);
                EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, bVorher);
            }
            EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, !bVorher);
        }
        EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, bVorher);
        EXPECT_THROW(
            {
                const brn::ErgebnisGueltigFuer gueltig(!bVorher);
                throw std::runtime_error("the verdict could not be read");
            },
            std::runtime_error);
        EXPECT_EQ(brn::ProgramState().m_ergebnisGueltig, bVorher);
    }
    brn::ResetProgramState();
}

struct AnswerCase { int buttons; int defaultAnswer; int answer; };
class HeadlessAnswer : public ::testing::TestWithParam<AnswerCase> {};
TEST_P(HeadlessAnswer, IsTheGivenDefaultElseTheFirstButton)
{
    brn::ResetProgramState();
    const AnswerCase c = GetParam();
    EXPECT_EQ(brn::Messages().Show("Frage?", c.buttons, brn::MB_ICONQUESTION, c.defaultAnswer), c.answer);
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, "Frage?");
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].answer, c.answer);
}
INSTANTIATE_TEST_SUITE_P(Boxes, HeadlessAnswer, ::testing::Values(
    AnswerCase{brn::MB_OK, 0, brn::IDOK}, AnswerCase{brn::MB_OKCANCEL, 0, brn::IDOK},
    AnswerCase{brn::MB_YESNO, 0, brn::IDYES}, AnswerCase{brn::MB_YESNOCANCEL, brn::IDCANCEL, brn::IDCANCEL},
    AnswerCase{brn::MB_RETRYCANCEL, 0, brn::IDRETRY}, AnswerCase{brn::MB_ABORTRETRYIGNORE, 0, brn::IDABORT},
    AnswerCase{brn::MB_YESNO, brn::IDNO, brn::IDNO}));

}  // namespace
