#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MehrfachUmgebung.h"

namespace {

class IterationMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        Baue({2});
        Skript();
        m_mf.m_aufrufe.clear();
    }
    const CErgebnisStat& Stat(int i) const { return m_doc->SKopf.pErgebnisMF->Statistik.at(static_cast<std::size_t>(i)); }
};

// Chains without an air-flue iteration: one traversal per pass, as many passes as the balance
// needs, the single-pass switch ends after the first.
struct DurchlaufFall {
    const char* name;
    bool bEinDurchlauf;
    int nBilanzAb;      // the balance is met from this pressure pass on (1-based); 0 never
    int nMaxIteration;
    int nTraversen;
    bool bGeloest;
    int nDinKorrektur;  // the correction at the end of the state
};

class IterationMFDurchlauf : public IterationMF, public ::testing::WithParamInterface<DurchlaufFall> {};

TEST_P(IterationMFDurchlauf, PassesUntilTheBalanceIsMet)
{
    const DurchlaufFall& f = GetParam();
    m_doc->MaxIteration = f.nMaxIteration;
    int nBilanz = 0;
    m_mf.m_bilanz = [&](const SkriptModul::Aufruf&) { return f.nBilanzAb > 0 && ++nBilanz >= f.nBilanzAb; };
    m_lauf.m_nSchritt = 3;
    EXPECT_EQ(m_doc->ExecuteCalcMF(m_lauf, 3, f.bEinDurchlauf, false), f.bGeloest);
    EXPECT_EQ(static_cast<int>(m_mf.m_aufrufe.size()), f.nTraversen);
    // the passes are counted in the state's statistics entry
    EXPECT_EQ(Stat(3).Runden, f.nTraversen);
    EXPECT_EQ(Stat(3).DinKorrektur, f.nDinKorrektur);
    EXPECT_EQ(m_lauf.m_nSchritt, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, IterationMFDurchlauf,
    ::testing::Values(
        DurchlaufFall{"SinglePassEndsAfterOneTraversal", true, 0, 500, 1, true, 1},
        DurchlaufFall{"BalanceMetInTheThirdPass", false, 3, 500, 3, true, 1},
        // MaxIteration 4: passes 0 to 4 run, the correction goes off above 4 / 2 = 2
        DurchlaufFall{"NeverBalancedIsNotSolvedAfterMaxIterationPasses", false, 0, 4, 5, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The air-flue iteration solves the residual for the combustion-air temperature of the condition
// it works on. Pressure condition: T_VL − T_L = 0.5 (x − 30 °C), root x = 30 °C; temperature
// condition: T_VL − T_u = 0.8 (x − 12 °C), root x = 12 °C. Tolerance 0.1 K on the residual, so x
// ends within 0.1 / 0.5 = 0.2 K of its root.
TEST_F(IterationMF, AirFlueIterationFindsTheCombustionAirTemperatureOfItsCondition)
{
    struct Fall {
        bool bTemp;
        double dWurzel;
        double dSteigung;
    };
    for (const Fall f : {Fall{false, 30.0, 0.5}, Fall{true, 12.0, 0.8}}) {
        CBrantelDoc& doc = *m_doc;
        doc.LuftTemp[0] = 40.0;
        doc.LuftTemp[1] = 50.0;
        const double TL = doc.Aufbau.Grunddaten.m_dTlAktuell;
        m_mf.m_skript = [&doc, f, TL](AbgasZustand& z, const SkriptModul::Aufruf&) {
            z.bLAS = 1;
            z.dTempUmgebung = 5.0;
            const double x = doc.LuftTemp[f.bTemp ? 0 : 1];
            z.MB.dTempVerbrennLuft = 5.0 + f.dSteigung * (x - f.dWurzel);
            z.OB.dTempVerbrennLuft = TL + f.dSteigung * (x - f.dWurzel);
        };
        EXPECT_TRUE(doc.ExecuteCalcMF(m_lauf, 0, false, f.bTemp));
        EXPECT_NEAR(doc.LuftTemp[f.bTemp ? 0 : 1], f.dWurzel, 0.2);
        // the other condition's temperature stays
        EXPECT_EQ(doc.LuftTemp[f.bTemp ? 1 : 0], f.bTemp ? 50.0 : 40.0);
    }
}

// The progress bar: one step per round, and after a pass of n air-flue rounds n steps back and
// one on, so it shows the rounds of the current pass plus one step per finished pass.
class BalkenProgress : public brn::IProgress {
public:
    bool Poll() override { return true; }
    void SetText(const std::string&) override {}
    bool StopAfterCandidate() const override { return false; }
    void StepIt() override { nHoechste = std::max(nHoechste, ++nPos); }
    void StepBack(int n) override { nPos -= n; }
    void ResetPos() override { nPos = 0; }
    int nPos = 0, nHoechste = 0;
};

TEST_F(IterationMF, ProgressBarShowsTheRoundsOfThePassAndOneStepPerPass)
{
    BalkenProgress balken;
    m_lauf.m_pProgress = &balken;
    // Without an air-flue iteration each pass is one round: 2 steps per pass, 3 passes.
    int nBilanz = 0;
    m_mf.m_bilanz = [&](const SkriptModul::Aufruf&) { return ++nBilanz >= 3; };
    EXPECT_TRUE(m_doc->ExecuteCalcMF(m_lauf, 0, false, false));
    EXPECT_EQ(balken.nPos, 6);

    // One pass whose air-flue iteration needs n rounds (T_VL − T_L = 0.5 (x − 30 °C)): the bar
    // climbs to n, then stands at 1.
    balken = BalkenProgress();
    m_mf.m_bilanz = nullptr;
    m_mf.m_aufrufe.clear();
    CBrantelDoc& doc = *m_doc;
    doc.LuftTemp[1] = 50.0;
    const double TL = doc.Aufbau.Grunddaten.m_dTlAktuell;
    m_mf.m_skript = [&doc, TL](AbgasZustand& z, const SkriptModul::Aufruf&) {
        z.bLAS = 1;
        z.OB.dTempVerbrennLuft = TL + 0.5 * (doc.LuftTemp[1] - 30.0);
    };
    EXPECT_TRUE(doc.ExecuteCalcMF(m_lauf, 0, false, false));
    const int n = static_cast<int>(m_mf.m_aufrufe.size());
    ASSERT_GT(n, 1);
    EXPECT_EQ(balken.nHoechste, n);
    EXPECT_EQ(balken.nPos, 1);
}

// One limit: a residual that never falls within the tolerance stops the pass after MaxIteration
// rounds, and that pass leaves the state not solved.
TEST_F(IterationMF, RoundsOfAPassStopAtMaxIterationAndLeaveTheStateUnsolved)
{
    m_doc->MaxIteration = 7;
    m_mf.m_skript = [](AbgasZustand& z, const SkriptModul::Aufruf&) {
        z.bLAS = 1;
        z.OB.dTempVerbrennLuft = 500.0;
    };
    EXPECT_FALSE(m_doc->ExecuteCalcMF(m_lauf, 0, false, false));
    EXPECT_EQ(m_mf.m_aufrufe.size(), 7u);
    EXPECT_TRUE(m_mf.m_bilanzen.empty());  // the unsolved pass collects nothing
    EXPECT_EQ(Stat(0).Runden, 8);          // MaxIteration + 1 passes counted
}

// Not solved: the temperature becomes the mean of the pass history at each heat generator's best
// pass; a best pass outside the history does not count.
TEST_F(IterationMF, UnsolvedStateTakesTheMeanOfTheBestPasses)
{
    CBrantelDoc& doc = *m_doc;
    ASSERT_EQ(doc.WaermeListe.size(), 2u);
    doc.MaxIteration = 3;  // passes 0..3: history 11, 12, 13, 14
    doc.LuftTemp[1] = 10.0;
    m_mf.m_skript = [&doc](AbgasZustand&, const SkriptModul::Aufruf&) { doc.LuftTemp[1] += 1.0; };
    m_mf.m_bilanz = [](const SkriptModul::Aufruf&) { return false; };
    doc.WaermeListe[0]->RestHistorie = {3.0, 0.5, 2.0};  // best pass 1: 12
    doc.WaermeListe[1]->RestHistorie = {4.0, 0.2};       // best pass 1 as well: 12
    EXPECT_FALSE(doc.ExecuteCalcMF(m_lauf, 0, false, false));
    EXPECT_DOUBLE_EQ(doc.LuftTemp[1], 12.0);

    doc.LuftTemp[1] = 10.0;
    doc.WaermeListe[0]->RestHistorie = {3.0, 2.0, 1.0, 4.0};  // best pass 2: 13
    doc.WaermeListe[1]->RestHistorie = {9.0, 9.0, 9.0, 9.0, 9.0, 0.1};  // pass 5 lies outside: not counted
    EXPECT_FALSE(doc.ExecuteCalcMF(m_lauf, 0, false, false));
    EXPECT_DOUBLE_EQ(doc.LuftTemp[1], 13.0);
}

// The recovery of an exception: the trial value goes into the exception, the temperature of its
// condition moves by the step in the direction its sign asks, or to the mean of two trials on
// opposite sides; a reset mark starts both temperatures anew.
struct AusnahmeFall {
    const char* name;
    bool bTemp;
    double dWert;
    bool bReset;
    bool bGespeichert;
    bool bGespeichertTemp;
    double dGespeichertWert;
    double dGespeichertProbe;
    double t;
    double luft0, luft1;  // expected
    bool bHalbiert;
};

class IterationMFAusnahme : public IterationMF, public ::testing::WithParamInterface<AusnahmeFall> {};

TEST_P(IterationMFAusnahme, MovesTheTemperatureOfItsCondition)
{
    const AusnahmeFall& f = GetParam();
    CBrantelDoc& doc = *m_doc;
    doc.LuftTemp[0] = 20.0;
    doc.LuftTemp[1] = 22.0;
    CCalcExeption e;
    e.bFlag1 = f.bTemp ? 1 : 0;
    e.dWert1 = f.dWert;
    e.bFlag3 = f.bReset ? 1 : 0;
    CCalcExeption p;
    p.bFlag1 = f.bGespeichertTemp ? 1 : 0;
    p.dWert1 = f.dGespeichertWert;
    p.dWert2 = f.dGespeichertProbe;
    int nSekante = 7;
    std::uint8_t b1 = 0, b2 = 0;
    EXPECT_EQ(doc.OnCalcExeptionMF(nSekante, e, b1, b2, f.t, 5.0, f.bGespeichert ? &p : nullptr), f.bHalbiert);
    EXPECT_EQ(e.dWert2, f.t);
    EXPECT_DOUBLE_EQ(doc.LuftTemp[0], f.luft0);
    EXPECT_DOUBLE_EQ(doc.LuftTemp[1], f.luft1);
    // a reset changes nothing else; every other recovery restarts the secant
    EXPECT_EQ(nSekante, f.bReset ? 7 : 0);
    EXPECT_EQ(b1, f.bReset ? 0 : 1);
    EXPECT_EQ(b2, f.bReset ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, IterationMFAusnahme,
    ::testing::Values(
        AusnahmeFall{"ResetMark", false, -1.0, true, false, false, 0, 0, 30.0, 0.0, 15.0, false},
        // too low (negative): 18 + 5
        AusnahmeFall{"TemperatureTooLowStepsUp", true, -3.0, false, false, false, 0, 0, 18.0, 23.0, 22.0, false},
        // too high: 30 − 5
        AusnahmeFall{"PressureTooHighStepsDown", false, 2.0, false, false, false, 0, 0, 30.0, 20.0, 25.0, false},
        // opposite signs, same condition: (10 + 30) / 2
        AusnahmeFall{"OppositeSignsBisect", false, 1.0, false, true, false, -1.0, 10.0, 30.0, 20.0, 20.0, true},
        AusnahmeFall{"SameSignSteps", false, 1.0, false, true, false, 2.0, 10.0, 30.0, 20.0, 25.0, false},
        AusnahmeFall{"OtherConditionSteps", false, 1.0, false, true, true, -1.0, 10.0, 30.0, 20.0, 25.0, false},
        // 98 + 5 = 103 > 100: start again at 15
        AusnahmeFall{"AboveHundredStartsAtFifteen", false, -1.0, false, false, false, 0, 0, 98.0, 20.0, 15.0,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// An exception in the traversal is absorbed: with the reset mark both temperatures start anew,
// the correction goes off and the ring-gap step doubles; the next round calculates again.
TEST_F(IterationMF, ExceptionInTheTraversalIsRecoveredAndCountsAsARound)
{
    CBrantelDoc& doc = *m_doc;
    std::vector<double> gesehen;
    m_mf.m_skript = [&](AbgasZustand&, const SkriptModul::Aufruf&) {
        gesehen.push_back(doc.LuftTemp[1]);
        if (gesehen.size() == 1) {
            CCalcExeption e;
            e.bFlag3 = 1;
            throw e;
        }
    };
    doc.LuftTemp[1] = 40.0;
    EXPECT_TRUE(doc.ExecuteCalcMF(m_lauf, 0, false, false));
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[1], 15.0);
    EXPECT_EQ(doc.LuftTemp[0], 0.0);
    EXPECT_EQ(Stat(0).DinKorrektur, 0);
    EXPECT_DOUBLE_EQ(Stat(0).MaxDistance, 0.6);  // INI default 0.3, doubled once
}

// A cancel of the progress window reaches the iteration at its next round as the cancel code.
TEST_F(IterationMF, CancelThroughTheProgressIsThrownAsTwo)
{
    brn::CHeadlessProgress progress;
    progress.m_cancelAfter = 3;
    m_lauf.m_pProgress = &progress;
    m_mf.m_bilanz = [](const SkriptModul::Aufruf&) { return false; };
    try {
        m_doc->ExecuteCalcMF(m_lauf, 0, false, false);
        FAIL() << "no cancel";
    } catch (int n) {
        EXPECT_EQ(n, 2);
    }
    EXPECT_EQ(m_doc->Abbruch, 2);
    EXPECT_LE(m_mf.m_aufrufe.size(), 3u);
}

}  // namespace
