// The section's combustion-air line: created on demand, copied, compared, stored, and set to the
// ring gap of an air-flue section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "document/CAufBauE.h"
#include "platform/Archive.h"

namespace {

constexpr int kVersion = 119;
constexpr double kPi = 3.141592654;

TEST_F(SectionTest, LineIsCreatedOnceForTheLayout)
{
    CAufBauE aufbau;
    TestDokument doc;
    TestRohr r;
    r.SetDokument(&doc);
    EXPECT_EQ(r.m_pVerbLuft, nullptr);
    r.CreateVerbLuft(&aufbau);
    ASSERT_NE(r.m_pVerbLuft, nullptr);
    EXPECT_EQ(r.m_pVerbLuft->GetAufbau(), &aufbau);
    CVerbLuft* erste = r.m_pVerbLuft.get();
    r.CreateVerbLuft(nullptr);
    EXPECT_EQ(r.m_pVerbLuft.get(), erste);
}

TEST_F(SectionTest, RingGapIsTheShaftLessTheInsulatedInnerPipe)
{
    TestRohr r;
    r.m_nArt = CRohr::ART_LAS;
    r.CreateVerbLuft(nullptr);
    r.m_cwdL.m_dW = 7.0;
    r.m_cwdDh.m_dW = 0.15;
    r.m_cwdWandInnenrohr.m_dW = 0.001;
    r.m_cwdRauhigkeitAussen.m_dW = 0.001;
    r.m_cwdRauhigkeitSchacht.m_dW = 0.003;
    r.m_cwdDhSchacht.m_dW = 0.25;
    r.WertGeaendert(&r.m_cwdDhSchacht);  // the shaft's area and perimeter

    CVerbLuft* luft = r.UpdateRingspaltLuft();
    ASSERT_EQ(luft, r.m_pVerbLuft.get());
    // inner pipe outside 0.152 m: A_o = π/4 · 0.152² = 0.0181458, U_o = π · 0.152 = 0.477522;
    // shaft 0.25 m: 0.0490874 and 0.785398. Gap 0.0309415 m², perimeter 1.262920 m,
    // D_h = 4 · 0.0309415 / 1.262920 = 0.098 m (= 0.25 - 0.152 for two circles)
    EXPECT_NEAR(luft->Flaeche.m_dW, 0.0309415, 1e-7);
    EXPECT_NEAR(luft->Umfang.m_dW, 1.262920, 1e-6);
    EXPECT_NEAR(luft->Durchmesser.m_dW, 0.098, 1e-9);
    EXPECT_EQ(luft->Laenge.m_dW, 7.0);
    EXPECT_EQ(luft->Rauhigkeit.m_dW, 0.003);  // the rougher wall of the gap
    EXPECT_EQ(luft->Form.m_sW, 0);
    // Value B of the chain walk is the gap's area.
    EXPECT_NEAR(r.GetWertB(), 0.0309415, 1e-7);
    r.SetWertB(0.02);
    EXPECT_EQ(r.m_pVerbLuft->WertB, 0.02);

    TestRohr ohne;
    EXPECT_EQ(ohne.UpdateRingspaltLuft(), nullptr);
}

TEST_F(SectionTest, AirConnectionValuesWithALine)
{
    TestRohr r;
    r.CreateVerbLuft(nullptr);
    r.m_pVerbLuft->Flaeche.m_dW = 0.012;
    CRohr::AddRechnen(r.m_aRechnenTemp);
    CRohr::AddRechnen(r.m_aRechnenDruck);
    r.m_nFall = 0;
    r.m_aRechnenTemp[0]->m_dMassenstrom = 0.02;
    r.m_aRechnenTemp[0]->m_dMassenstromVerbrennLuft = 0.019;
    double m = 0, a = 0, aLuft = 0, mLuft = 0;
    r.GetLuftAnschlussWerte(m, a, aLuft, mLuft, true);
    EXPECT_EQ(m, 0.02);
    EXPECT_EQ(aLuft, 0.012);
    EXPECT_EQ(mLuft, 0.019);
}

TEST_F(SectionTest, LineTravelsWithTheSection)
{
    CAufBauE aufbau;
    TestRohr a;
    a.m_pAufbau = &aufbau;
    a.CreateVerbLuft(&aufbau);
    a.m_pVerbLuft->Laenge.m_dW = 4.5;
    a.m_pVerbLuft->Rauhigkeit.m_dW = 0.002;

    // Copy: a line of its own with the same values.
    TestRohr b;
    b.Kopiere(a, CRohr::KOPIERE_REST);
    ASSERT_NE(b.m_pVerbLuft, nullptr);
    EXPECT_NE(b.m_pVerbLuft.get(), a.m_pVerbLuft.get());
    EXPECT_TRUE(b.m_pVerbLuft->IsEqual(*a.m_pVerbLuft));
    EXPECT_EQ(b.m_pVerbLuft->GetAufbau(), &aufbau);
    TestRohr ohneLinie;
    b.Kopiere(ohneLinie, CRohr::KOPIERE_REST);
    EXPECT_EQ(b.m_pVerbLuft, nullptr);

    // Comparison: the lines count when both have one.
    TestRohr c(a);
    EXPECT_TRUE(c.IsEqual(a));
    c.m_pVerbLuft->Laenge.m_dW = 5.0;
    EXPECT_FALSE(c.IsEqual(a));
    c.m_pVerbLuft.reset();
    EXPECT_TRUE(c.IsEqual(a));

    // File: the flag, then the line's own part; loading makes the line for the section's layout.
    brn::CArchive aus("t.bn1", kVersion);
    a.Serialize(aus);
    TestRohr d;
    d.m_pAufbau = &aufbau;
    brn::CArchive ein(aus.Bytes(), "t.bn1", kVersion);
    d.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    ASSERT_NE(d.m_pVerbLuft, nullptr);
    EXPECT_EQ(d.m_pVerbLuft->GetAufbau(), &aufbau);
    EXPECT_EQ(d.m_pVerbLuft->Laenge.m_dW, 4.5);
    brn::CArchive wieder("t.bn1", kVersion);
    d.Serialize(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

}  // namespace
