// The project-file parts of the base data, the property record and the section record: the newest
// layout round-trips, and the older layouts (built here byte by byte) load.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "KernelTestUmgebung.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CRechnen.h"
#include "platform/Archive.h"

namespace {

constexpr int kVersion = 119;

// A project-file stream written by hand: little-endian numbers, a value object as its value
// (8 bytes), status (2), display unit (2) and enabled flag (4).
struct Strom {
    std::vector<std::uint8_t> b;
    template <class T> void roh(T x)
    {
        std::uint8_t buf[sizeof(T)];
        std::memcpy(buf, &x, sizeof(T));
        b.insert(b.end(), buf, buf + sizeof(T));
    }
    void d(double x) { roh(x); }
    void i32(std::int32_t x) { roh(x); }
    void wert(double x, std::int16_t status = 2, std::uint16_t einheit = 0)
    {
        roh(x);
        roh(status);
        roh(einheit);
        roh(std::int32_t{1});
    }
    void text(const std::string& s)
    {
        roh(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
};
constexpr std::size_t kWert = 16;  // bytes of one stored value object

template <class T> void Lade(T& ziel, const Strom& s, int version)
{
    brn::CArchive ar(s.b, "test.bn1", version);
    ziel.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << "bytes left: " << s.b.size() - ar.Position();
}

template <class T> std::vector<std::uint8_t> Speichere(T& quelle)
{
    brn::CArchive ar("test.bn1", kVersion);
    quelle.Serialize(ar);
    return ar.Bytes();
}

using DateiteilTest = KernelTest;

// --- CStoff -------------------------------------------------------------------------------------

TEST_F(DateiteilTest, PropertyRecordRoundTripsAtTheCurrentVersion)
{
    CStoff a(nullptr);
    a.m_cwdCp.m_dW = 1045.5;
    a.m_cwdLTrocken.m_dW = 2.5;
    a.m_cwdDeltaTps.m_dW = 26.9;
    a.m_cwdZusatz2.m_dW = 7.0;
    a.m_cwdLuftWA.m_dW = 1.25;
    a.m_nZustand = 2;
    a.m_bReBegrenzt = 1;
    a.m_nFlags = 0x81;
    const auto bytes = Speichere(a);
    // 22 property values, three integers, Δt_ps, 19 ring-gap values
    EXPECT_EQ(bytes.size(), 42 * kWert + 12);
    CStoff b(nullptr);
    Strom s{bytes};
    Lade(b, s, kVersion);
    EXPECT_EQ(b.m_cwdCp.m_dW, 1045.5);
    EXPECT_EQ(b.m_cwdLTrocken.m_dW, 2.5);
    EXPECT_EQ(b.m_cwdDeltaTps.m_dW, 26.9);
    EXPECT_EQ(b.m_cwdZusatz2.m_dW, 7.0);
    EXPECT_EQ(b.m_cwdLuftWA.m_dW, 1.25);
    EXPECT_EQ(b.m_nZustand, 2);
    EXPECT_EQ(b.m_bReBegrenzt, 1);
    EXPECT_EQ(b.m_nFlags, 0x81);
}

TEST_F(DateiteilTest, PropertyRecordLoadsTheOlderLayouts)
{
    // version 39: no dry length, no flags, no Δt_ps, no ring gap
    Strom s;
    for (int i = 0; i < 5; ++i) s.wert(10.0 + i);  // Zusatz, c_p, R, σ(H2O), t_p
    for (int i = 0; i < 16; ++i) s.wert(20.0 + i);  // λ … Zusatz2
    s.i32(2);
    s.i32(1);
    CStoff a(nullptr);
    a.m_cwdLTrocken.m_dW = 9.0;
    a.m_nFlags = 4;
    Lade(a, s, 39);
    EXPECT_EQ(a.m_cwdCp.m_dW, 11.0);
    EXPECT_EQ(a.m_cwdTp.m_dW, 14.0);
    EXPECT_EQ(a.m_cwdLambda.m_dW, 20.0);
    EXPECT_EQ(a.m_cwdZusatz2.m_dW, 35.0);
    EXPECT_EQ(a.m_cwdLTrocken.m_dW, 9.0);
    EXPECT_EQ(a.m_nZustand, 2);
    EXPECT_EQ(a.m_bReBegrenzt, 1);
    EXPECT_EQ(a.m_nFlags, 4);

    // version 78: dry length, flags and Δt_ps, still no ring gap
    Strom t;
    for (int i = 0; i < 5; ++i) t.wert(10.0 + i);
    t.wert(3.5);  // dry length
    for (int i = 0; i < 16; ++i) t.wert(20.0 + i);
    t.i32(1);
    t.i32(0);
    t.i32(0x02);
    t.wert(12.0);  // Δt_ps
    CStoff b(nullptr);
    Lade(b, t, 78);
    EXPECT_EQ(b.m_cwdLTrocken.m_dW, 3.5);
    EXPECT_EQ(b.m_nFlags, 0x02);
    EXPECT_EQ(b.m_cwdDeltaTps.m_dW, 12.0);

    // version 1: not even the Reynolds flag
    Strom u;
    for (int i = 0; i < 21; ++i) u.wert(1.0);
    u.i32(1);
    CStoff c(nullptr);
    Lade(c, u, 1);
    EXPECT_EQ(c.m_nZustand, 1);
}

// --- CRechnen -----------------------------------------------------------------------------------

TEST_F(DateiteilTest, SectionRecordRoundTripsAtTheCurrentVersion)
{
    CRechnen a(nullptr);
    a.m_cwdK.m_dW = 2.8;
    a.m_cwdTiob.m_dW = 41.0;
    a.m_csVariante = " (VL/Einstellwert)";
    a.m_dMassenstrom = 0.02;
    a.m_bWrzAn = 0;
    a.m_dTempWrzStart = 160.0;
    a.m_cwdP6.m_dW = -1.5;
    a.m_cwdTe.m_dW = 150.0;
    a.m_acwdTSchichtA[4].m_dW = 33.0;
    a.m_dCpF3 = 0.003;
    a.m_cwdRsPE.m_dW = 0.7;
    a.m_dMassenstromVerbrennLuft = 0.019;
    a.m_bMarke = 1;
    a.m_cwdQm.m_dW = 8240.7;
    a.m_cwdZusatz5.m_dW = 5.0;
    a.m_cwdCp.m_dW = 1045.0;
    const auto bytes = Speichere(a);
    // 9 values, the text, Kb, 6 doubles, 1 int, 3 + 4 doubles, 4 + 1 values, 2 + 15 layer values,
    // 2 values, 4 doubles, 1 value, 15 values and 1 double, 1 int, 3 values, 8 values, then CStoff
    const std::size_t eigen = (9 + 1 + 5 + 17 + 2 + 1 + 15 + 3 + 8) * kWert + (1 + 18) + (6 + 7 + 4 + 1) * 8 + 2 * 4;
    EXPECT_EQ(bytes.size(), eigen + 42 * kWert + 12);
    CRechnen b(nullptr);
    Strom s{bytes};
    Lade(b, s, kVersion);
    EXPECT_EQ(b.m_cwdK.m_dW, 2.8);
    EXPECT_EQ(b.m_cwdTiob.m_dW, 41.0);
    EXPECT_EQ(b.m_csVariante, " (VL/Einstellwert)");
    EXPECT_EQ(b.m_dMassenstrom, 0.02);
    EXPECT_EQ(b.m_bWrzAn, 0);
    EXPECT_EQ(b.m_dTempWrzStart, 160.0);
    EXPECT_EQ(b.m_cwdP6.m_dW, -1.5);
    EXPECT_EQ(b.m_cwdTe.m_dW, 150.0);
    EXPECT_EQ(b.m_acwdTSchichtA[4].m_dW, 33.0);
    EXPECT_EQ(b.m_dCpF3, 0.003);
    EXPECT_EQ(b.m_cwdRsPE.m_dW, 0.7);
    EXPECT_EQ(b.m_dMassenstromVerbrennLuft, 0.019);
    EXPECT_EQ(b.m_bMarke, 1);
    EXPECT_EQ(b.m_cwdQm.m_dW, 8240.7);
    EXPECT_EQ(b.m_cwdZusatz5.m_dW, 5.0);
    EXPECT_EQ(b.m_cwdCp.m_dW, 1045.0);
}

// The CStoff part of version v ≥ 79 (all of it, with the ring gap).
void StoffTeil(Strom& s)
{
    for (int i = 0; i < 22; ++i) s.wert(0.0);
    s.i32(1);
    s.i32(0);
    s.i32(0);
    s.wert(0.0);
    for (int i = 0; i < 19; ++i) s.wert(0.0);
}

TEST_F(DateiteilTest, SectionRecordLoadsTheOlderLayouts)
{
    // version 11: the first heat-generator block without the start values and without T_e,
    // no wall temperatures; the CStoff part of version 11
    Strom s;
    for (int i = 0; i < 8; ++i) s.wert(1.0 + i);  // k, K, T_m, T_o, P_R, P_E, P_H, P_G
    s.wert(40.0);                                 // T_iob
    s.text(" (TL)");
    s.wert(2.5);                                  // k_b
    s.d(0.01);                                    // mass flow, first slot
    s.d(0.02);                                    // second slot: this one is kept
    s.d(9.0);                                     // CO2
    s.d(170.0);
    s.d(0.0);
    s.d(0.0);
    s.i32(1);                                     // heat generator on
    s.d(1.0);
    s.d(2.0);
    s.d(3.0);
    s.wert(4.0);                                  // P_3
    s.wert(5.0);                                  // P_4
    for (int i = 0; i < 21; ++i) s.wert(0.0);     // CStoff, version 11
    s.i32(1);
    s.i32(0);
    CRechnen a(nullptr);
    a.m_cwdTe.m_dW = 99.0;
    a.m_dCO2Start = 7.0;
    Lade(a, s, 11);
    EXPECT_EQ(a.m_cwdPG.m_dW, 8.0);
    EXPECT_EQ(a.m_cwdTiob.m_dW, 40.0);
    EXPECT_EQ(a.m_csVariante, " (TL)");
    EXPECT_EQ(a.m_dMassenstrom, 0.02);
    EXPECT_EQ(a.m_dDruck3, 3.0);
    EXPECT_EQ(a.m_cwdP4.m_dW, 5.0);
    EXPECT_EQ(a.m_cwdTe.m_dW, 99.0);   // not in the file yet
    EXPECT_EQ(a.m_dCO2Start, 7.0);

    // version 116: everything except P_5 and P_6
    Strom t;
    for (int i = 0; i < 9; ++i) t.wert(0.0);
    t.text("");
    t.wert(0.0);
    for (int i = 0; i < 6; ++i) t.d(0.0);
    t.i32(1);
    for (int i = 0; i < 7; ++i) t.d(0.0);
    t.wert(0.0);  // P_3
    t.wert(0.0);  // P_4
    t.wert(150.0);  // T_e follows directly
    for (int i = 0; i < 17; ++i) t.wert(0.0);
    for (int i = 0; i < 2; ++i) t.wert(0.0);
    for (int i = 0; i < 4; ++i) t.d(0.0);
    t.wert(0.0);
    for (int i = 0; i < 15; ++i) t.wert(0.0);
    t.d(0.0);
    t.i32(0);
    for (int i = 0; i < 3; ++i) t.wert(0.0);
    for (int i = 0; i < 8; ++i) t.wert(0.0);
    StoffTeil(t);
    CRechnen b(nullptr);
    Lade(b, t, 116);
    EXPECT_EQ(b.m_cwdTe.m_dW, 150.0);
}

// --- CGrunddaten --------------------------------------------------------------------------------

TEST_F(DateiteilTest, BaseDataRoundTripAtTheCurrentVersion)
{
    CGrunddaten a;
    a.m_cwdGeoHoehe.m_dW = 1000.0;
    a.WertGeaendert(&a.m_cwdGeoHoehe);
    a.m_cwdTl3.m_dW = -12.0;
    a.m_acwdTuKaltLang[1].m_dW = -7.0;
    a.m_acwdTuRaum[2].m_dW = 11.0;
    a.m_nStatus = 1;
    a.CalcLuftdruck();
    a.SetFall(2);
    const auto bytes = Speichere(a);
    // 3 + 5 + 24 + 2 + 2 values, the status, three doubles
    EXPECT_EQ(bytes.size(), 36 * kWert + 4 + 24);
    CGrunddaten b;
    Strom s{bytes};
    Lade(b, s, kVersion);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.m_cwdGeoHoehe.m_nStatus, 0);
    EXPECT_EQ(b.m_acwdDichte[2].m_dW, a.m_acwdDichte[2].m_dW);
    EXPECT_EQ(b.m_dLuftdruckAktuell, a.m_dLuftdruckAktuell);
    EXPECT_EQ(b.m_dTlAktuell, -12.0);
}

TEST_F(DateiteilTest, BaseDataOfTheOneSetLayoutTakeTheRestFromThePresets)
{
    // version 54: p_L, T_l, T_l,neb; outlet of set 0, S_E, S_H, R_L, placeholder, height, outdoors,
    // cold and warm area and installation room of set 0; two densities; the status
    Strom s;
    s.wert(97000.0, 3, 0x0300);
    s.wert(12.0, 0, 0x0200);  // T_l entered by the user
    s.wert(-5.0, 0, 0x0200);
    s.wert(-3.0, 0, 0x0200);  // outlet
    s.wert(1.2, 0);
    s.wert(0.7, 0);
    s.wert(288.0);
    s.wert(0.0);              // placeholder
    s.wert(250.0, 0, 0x0500);
    s.wert(4.0, 0, 0x0200);   // outdoors
    s.wert(5.0, 0, 0x0200);   // cold area
    s.wert(21.0, 0, 0x0200);  // warm area
    s.wert(16.0, 0, 0x0200);  // installation room
    s.wert(1.1, 3, 0x0700);
    s.wert(1.2, 3, 0x0700);
    s.i32(1);
    CGrunddaten a;
    a.m_cwdTl3.m_dW = -9.0;
    a.m_dTlAktuell = 3.0;
    Lade(a, s, 54);
    EXPECT_EQ(a.m_cwdTl.m_dW, 12.0);
    EXPECT_EQ(a.m_cwdSE.m_dW, 1.2);
    EXPECT_EQ(a.m_cwdGeoHoehe.m_dW, 250.0);
    EXPECT_EQ(a.m_acwdTuMuendung[0].m_dW, -3.0);
    EXPECT_EQ(a.m_acwdTuFrei[0].m_dW, 4.0);
    EXPECT_EQ(a.m_acwdTuWarm[0].m_dW, 21.0);
    EXPECT_EQ(a.m_acwdTuRaum[0].m_dW, 16.0);
    EXPECT_EQ(a.m_acwdDichte[1].m_dW, 1.2);
    EXPECT_EQ(a.m_nStatus, 1);
    // the values the old layout did not have come from the presets as proposals
    EXPECT_EQ(a.m_acwdTuMuendungFeucht[0].m_dW, -15.0);
    EXPECT_EQ(a.m_acwdTuFrei[1].m_dW, 15.0);
    EXPECT_EQ(a.m_acwdTuKaltLang[2].m_dW, -15.0);
    EXPECT_EQ(a.m_acwdTuFrei[1].m_nStatus, 2);
    // not in the file yet: unchanged
    EXPECT_EQ(a.m_cwdTl3.m_dW, -9.0);
    EXPECT_EQ(a.m_dTlAktuell, 3.0);
}

TEST_F(DateiteilTest, BaseDataBeforeTheThirdOutsideTemperature)
{
    // version 104: the full set layout, but neither T_l3 nor the current air values
    CGrunddaten quelle;
    quelle.m_cwdTl.m_dW = 8.0;
    brn::CArchive ar("alt.bn1", 104);
    quelle.m_acwdLuftdruck[0].Serialize(ar);
    quelle.m_cwdTl.Serialize(ar);
    quelle.m_cwdTlNeb.Serialize(ar);
    for (CWDouble* w : {&quelle.m_cwdSE, &quelle.m_cwdSH, &quelle.m_cwdRL, &quelle.m_cwdRL, &quelle.m_cwdGeoHoehe})
        w->Serialize(ar);
    for (int i = 0; i < 24; ++i) quelle.m_acwdTuWarm[0].Serialize(ar);
    quelle.m_acwdDichte[0].Serialize(ar);
    quelle.m_acwdDichte[1].Serialize(ar);
    ar << std::int32_t{2};
    CGrunddaten a;
    Strom s{ar.Bytes()};
    Lade(a, s, 104);
    EXPECT_EQ(a.m_cwdTl.m_dW, 8.0);
    EXPECT_EQ(a.m_acwdTuKalt[2].m_dW, 20.0);  // every per-set slot held the warm-area value of set 0
    EXPECT_EQ(a.m_cwdTl3.m_dW, -15.0);
    EXPECT_EQ(a.m_nStatus, 2);
}

TEST_F(DateiteilTest, ATruncatedFileRaisesTheArchiveError)
{
    CGrunddaten a;
    auto bytes = Speichere(a);
    bytes.resize(bytes.size() - 3);
    CGrunddaten b;
    brn::CArchive ar(bytes, "kurz.bn1", kVersion);
    EXPECT_THROW(b.Serialize(ar), brn::CArchiveException);
}

}  // namespace
