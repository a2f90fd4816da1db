// The section's air-transfer opening: copied, compared, stored and told about dropped cases.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SectionTestUmgebung.h"
#include "platform/Archive.h"

namespace {

constexpr int kVersion = 119;

void MitOeffnung(TestRohr& r, double d)
{
    r.m_bUeberStroem = 1;
    r.m_pUeberStroem = std::make_unique<CUeberStroem>();
    r.m_pUeberStroem->cwdDurchmesser.m_dW = d;
}

TEST_F(SectionTest, OpeningIsCopiedAsTheCopysOwn)
{
    TestRohr a;
    MitOeffnung(a, 0.15);
    TestRohr b;
    b.Kopiere(a, CRohr::KOPIERE_REST);
    ASSERT_NE(b.m_pUeberStroem, nullptr);
    EXPECT_NE(b.m_pUeberStroem.get(), a.m_pUeberStroem.get());
    EXPECT_EQ(b.m_pUeberStroem->cwdDurchmesser.m_dW, 0.15);
    TestRohr ohne;
    b.Kopiere(ohne, CRohr::KOPIERE_REST);
    EXPECT_EQ(b.m_pUeberStroem, nullptr);
    b.Kopiere(a, CRohr::KOPIERE_BAUART | CRohr::KOPIERE_QUERSCHNITT);  // not these groups' part
    EXPECT_EQ(b.m_pUeberStroem, nullptr);
}

TEST_F(SectionTest, OpeningsAreComparedWhenBothHaveOne)
{
    TestRohr a;
    MitOeffnung(a, 0.15);
    TestRohr b(a);
    EXPECT_TRUE(b.IsEqual(a));
    b.m_pUeberStroem->cwdZetaUe.m_dW = 4.0;
    EXPECT_FALSE(b.IsEqual(a));
    b.m_pUeberStroem.reset();
    EXPECT_TRUE(b.IsEqual(a));
}

TEST_F(SectionTest, OpeningTravelsInTheFileBehindItsFlag)
{
    TestDokument doc;
    TestRohr a;
    MitOeffnung(a, 0.2);
    brn::CArchive aus("t.bn3", kVersion);
    a.Serialize(aus);

    TestRohr b;
    b.SetDokument(&doc);
    brn::CArchive ein(aus.Bytes(), "t.bn3", kVersion);
    b.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(b.m_bUeberStroem, 1);
    ASSERT_NE(b.m_pUeberStroem, nullptr);
    EXPECT_EQ(b.m_pUeberStroem->cwdDurchmesser.m_dW, 0.2);
    EXPECT_EQ(b.m_pUeberStroem->GetDokument(), &doc);
    brn::CArchive wieder("t.bn3", kVersion);
    b.Serialize(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());

    // A flag without an opening stores a new one, so that the file reads back.
    TestRohr c;
    c.m_bUeberStroem = 1;
    brn::CArchive neu("t.bn3", kVersion);
    c.Serialize(neu);
    TestRohr d;
    brn::CArchive lese(neu.Bytes(), "t.bn3", kVersion);
    d.Serialize(lese);
    EXPECT_TRUE(lese.AtEnd());
    EXPECT_NE(d.m_pUeberStroem, nullptr);
}

TEST_F(SectionTest, DroppedCasesAreDroppedInTheOpeningToo)
{
    TestRohr r;
    MitOeffnung(r, 0.12);
    for (int i = 0; i < 3; ++i) {
        CRohr::AddRechnen(r.m_aRechnenTemp);
        CRohr::AddRechnen(r.m_aRechnenDruck);
        r.m_pUeberStroem->aUeberDruck.push_back(std::make_unique<CWerteUeberStroem>());
        r.m_pUeberStroem->aUeberTemp.push_back(std::make_unique<CWerteUeberStroem>());
        r.m_pUeberStroem->aUeberDruck.back()->cwdMassenstrom.m_dW = i;
    }
    r.m_nFall = 2;
    r.m_pUeberStroem->nLetzterFall = 2;

    r.DeleteFall(0);
    EXPECT_EQ(r.m_pUeberStroem->nLetzterFall, 1);
    EXPECT_EQ(r.m_pUeberStroem->aUeberDruck[0]->cwdMassenstrom.m_dW, 2.0);
    r.DeleteFall(5);  // nothing of the section's, still handed on
    EXPECT_EQ(r.m_nFall, 1);
    r.DeleteLetzterFall();
    EXPECT_EQ(r.m_nFall, 0);
    EXPECT_EQ(r.m_pUeberStroem->nLetzterFall, 0);
    EXPECT_EQ(r.m_pUeberStroem->aUeberTemp.size(), 1u);
}

}  // namespace
