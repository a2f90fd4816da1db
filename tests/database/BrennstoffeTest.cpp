#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "support/TempFolder.h"

namespace {

using brn::test::TempFolder;

struct Fuel {
    int nr;
    int flags;  // bit 0 FLAG_A, 1 FLAG_O, 2 FLAG_L, 3 FLAG_B
    bool aktiv;
    int resid, resid1, resid2;
    double co2max;
};

void Append(CBrstTab& brst, const Fuel& f)
{
    ASSERT_EQ(brst.GetData()->AppendBlank(), 0);
    brst.m_BRSTNR.SetInt(f.nr);
    brst.m_FLAG_A.SetInt(f.flags & 1 ? 1 : 0);
    brst.m_FLAG_O.SetInt(f.flags & 2 ? 1 : 0);
    brst.m_FLAG_L.SetInt(f.flags & 4 ? 1 : 0);
    brst.m_FLAG_B.SetInt(f.flags & 8 ? 1 : 0);
    brst.m_AKTIV.SetBool(f.aktiv);
    brst.m_RESID.SetInt(f.resid);
    brst.m_RESID1.SetInt(f.resid1);
    brst.m_RESID2.SetInt(f.resid2);
    brst.m_CO2MAX.SetDouble(f.co2max);
    brst.m_GRUPPE.SetInt(4);
    brst.m_FM1.SetDouble(3.5);
    brst.m_HU.SetDouble(13.9);
}

// Entered out of number order on purpose: the cache is in BRSTNR order.
const Fuel kFuels[] = {
    {13, 0b1011, true, 113, 1113, 2113, 20.0},
    {0, 0b0101, true, 100, 1100, 2100, 11.8},
    {6, 0b1111, true, 106, 1106, 2106, 15.4},
    {11, 0b1111, false, 111, 1111, 2111, 20.3},  // not active
    {1, 0b0001, true, 101, 1101, 2101, 11.8}};

class BrstTabelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Fuel& f : kFuels) Append(m_brst, f);
    }
    TempFolder m_dir;
    CBrstTab m_brst{m_dir / "BRST"};
    BrennstoffTabelle m_cache;
};

std::vector<int> Numbers(const BrennstoffTabelle& c)
{
    std::vector<int> out;
    for (int i = 0; i <= c.count; ++i) out.push_back(c.rows[static_cast<std::size_t>(i)].BRSTNR);
    return out;
}

struct KindCase { int kind; std::vector<int> numbers; std::vector<int> resids; };
class BrennstoffListe : public BrstTabelle, public ::testing::WithParamInterface<KindCase> {};
TEST_P(BrennstoffListe, TakesTheFlaggedActiveFuelsWithTheKindsResid)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(m_brst.LoadBrennstoffe(c.kind, m_cache), 0);
    EXPECT_EQ(Numbers(m_cache), c.numbers);
    std::vector<int> resids;
    for (int i = 0; i <= m_cache.count; ++i) resids.push_back(m_cache.rows[static_cast<std::size_t>(i)].RESID);
    EXPECT_EQ(resids, c.resids);
}
INSTANTIATE_TEST_SUITE_P(Kinds, BrennstoffListe, ::testing::Values(
    KindCase{0, {0, 1, 6, 13}, {100, 101, 106, 113}},   // FLAG_A, RESID
    KindCase{1, {6, 13}, {1106, 1113}},                 // FLAG_O, RESID1
    KindCase{2, {0, 6}, {100, 106}},                    // FLAG_L, RESID
    KindCase{3, {6, 13}, {2106, 2113}},                 // FLAG_B, RESID2
    KindCase{4, {}, {}},                                // no such kind: empty
    KindCase{-1, {}, {}}));

TEST_F(BrstTabelle, RowsCarryTheTableValues)
{
    m_brst.LoadBrennstoffe(0, m_cache);
    ASSERT_EQ(m_cache.count, 3);
    const BrennstoffZeile& z = m_cache.rows[3];
    EXPECT_EQ(z.BRSTNR, 13);
    EXPECT_DOUBLE_EQ(z.CO2MAX, 20.0);
    EXPECT_DOUBLE_EQ(z.FM1, 3.5);
    EXPECT_DOUBLE_EQ(z.HU, 13.9);
    EXPECT_EQ(z.GRUPPE, 4);
    // Rows past the count are zero.
    EXPECT_EQ(m_cache.rows[4].BRSTNR, 0);
    EXPECT_EQ(m_cache.rows[4].CO2MAX, 0.0);
}

TEST_F(BrstTabelle, FindAnswersRowZeroForNoneAndTheOptionalTellsThemApart)
{
    m_brst.LoadBrennstoffe(0, m_cache);
    EXPECT_EQ(CBrstTab::FindBrennstoff(6, m_cache), 2);
    EXPECT_EQ(CBrstTab::FindBrennstoff(0, m_cache), 0);   // row 0
    EXPECT_EQ(CBrstTab::FindBrennstoff(11, m_cache), 0);  // not active: none, also 0
    EXPECT_EQ(CBrstTab::FindBrennstoffZeile(0, m_cache), 0);
    EXPECT_EQ(CBrstTab::FindBrennstoffZeile(11, m_cache), std::nullopt);
}

TEST(BrennstoffCache, EmptyTableLeavesTheCacheEmpty)
{
    TempFolder dir;
    CBrstTab brst(dir / "BRST");
    BrennstoffTabelle cache;
    EXPECT_EQ(cache.count, 0);  // zero at program start
    brst.LoadBrennstoffe(0, cache);
    EXPECT_EQ(cache.count, -1);
    EXPECT_EQ(CBrstTab::FindBrennstoff(0, cache), 0);
    EXPECT_EQ(CBrstTab::FindBrennstoffZeile(0, cache), std::nullopt);
}

TEST(BrennstoffCache, StopsAtThirtyRows)
{
    TempFolder dir;
    CBrstTab brst(dir / "BRST");
    for (int nr = 34; nr >= 0; --nr) Append(brst, Fuel{nr, 1, true, nr, 0, 0, 10.0});
    BrennstoffTabelle cache;
    EXPECT_EQ(brst.LoadBrennstoffe(0, cache), 5);  // 35 qualify, 5 left out
    EXPECT_EQ(cache.count, 29);
    EXPECT_EQ(cache.rows[29].BRSTNR, 29);  // the lowest 30 numbers
    EXPECT_EQ(CBrstTab::FindBrennstoffZeile(30, cache), std::nullopt);
}

TEST(BrennstoffCache, ATableWithoutAktivCountsEveryRowAsActive)
{
    TempFolder dir;
    {
        auto fields = CBrstTab::FieldDefs();
        fields.erase(std::remove_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "AKTIV"; }),
                     fields.end());
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "BRST", fields), 0);
        for (int nr : {5, 4}) {
            t.AppendBlank();
            t.SetLong(t.FieldIndex("BRSTNR"), nr);
            t.SetLong(t.FieldIndex("FLAG_A"), 1);
        }
    }
    CBrstTab brst(dir / "BRST");
    EXPECT_FALSE(brst.m_AKTIV.IsBound());
    BrennstoffTabelle cache;
    brst.LoadBrennstoffe(0, cache);
    EXPECT_EQ(Numbers(cache), (std::vector<int>{4, 5}));
}

TEST_F(BrstTabelle, TheProgramWideCacheIsFilledByDefault)
{
    const BrennstoffTabelle saved = ::Brennstoffe();
    m_brst.LoadBrennstoffe(3);
    EXPECT_EQ(Numbers(::Brennstoffe()), (std::vector<int>{6, 13}));
    EXPECT_EQ(CBrstTab::FindBrennstoff(13), 1);
    ::Brennstoffe() = saved;
}

}  // namespace
