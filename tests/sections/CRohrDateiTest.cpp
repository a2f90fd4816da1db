// The section's part of the project file: the newest layout round-trips byte for byte, older
// layouts written here by hand load through every version gate, and a file named "*.SPD" goes
// without the exhaust-air valves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "database/CBauartTab.h"
#include "database/CMaterialTab.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"

namespace {

constexpr int kVersion = 119;

std::vector<std::uint8_t> Speichere(CRohr& r, const std::string& name = "test.bn1")
{
    brn::CArchive ar(name, kVersion);
    r.Serialize(ar);
    return ar.Bytes();
}

// Loads and expects every byte to be read.
void Lade(CRohr& r, const std::vector<std::uint8_t>& bytes, int version, const std::string& name = "test.bn1")
{
    brn::CArchive ar(bytes, name, version);
    r.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << "bytes left: " << bytes.size() - ar.Position();
}

// A section with something in every part of its file.
void Fuelle(TestRohr& r)
{
    r.m_cwstrBauart.m_cs = "Edelstahl doppelwandig";
    r.m_cwstrKlassifizierung.m_cs = "T400 N1 W V2 L50050 G50";
    r.m_cwdL.m_dW = 12.5;
    r.m_cwdH.m_dW = 11.0;
    r.m_cwdHges.m_dW = 13.0;
    r.m_cwsQForm.m_sW = QUERSCHNITT_RECHTECK;
    r.m_cwdWeite1.m_dW = 0.2;
    r.m_cwdWeite2.m_dW = 0.3;
    r.m_cwdDh.m_dW = 0.24;
    r.m_cwdA.m_dW = 0.06;
    r.m_cwdU.m_dW = 1.0;
    r.m_cwsWandArt.m_sW = 6;
    r.m_cwdWangendicke.m_dW = 0.05;
    r.m_cwdWdw.m_dW = 0.44;
    r.m_cwdAnteilFrei.m_dW = 20.0;
    r.m_cwdLaengeFrei.m_dW = 2.5;
    r.m_cwdAnteilKalt.m_dW = 10.0;
    r.m_cwdLaengeKalt.m_dW = 1.25;
    r.m_cwdAnteilWarm.m_dW = 60.0;
    r.m_cwdLaengeWarm.m_dW = 7.5;
    r.m_cwdAnteilRaum.m_dW = 10.0;
    r.m_cwdLaengeRaum.m_dW = 1.25;
    r.m_cwdRauhigkeit.m_dW = 0.001;
    r.m_cwdRauhigkeit.m_nStatus = 2;
    r.m_cwdDaemmDicke.m_dW = 0.03;
    r.m_cwstrDaemmung.m_cs = "Mineralwolle";
    r.m_cwdEintrittWinkel.m_dW = 45.0;
    r.m_cwsEintrittArt.m_sW = 1;
    r.m_cwstrBauartSchacht.m_cs = "Schacht Beton";
    r.m_cwdDhSchacht.m_dW = 0.4;
    r.m_cwdUaSchacht.m_dW = 1.9;
    r.m_cwdDhaSchacht.m_dW = 0.6;
    r.m_cwdWdwSchacht.m_dW = 0.12;
    r.m_Zeta.m_aZeta[0].nTyp = 1;
    r.m_Zeta.m_aZeta[0].cwsAnz.m_sW = 2;
    r.m_Zeta.m_aZeta[0].csBez.m_cs = "Knick";
    r.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs = "Edelstahl";
    r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.001;
    r.m_cwdANachfolger.m_dW = 0.05;
    r.m_dHoehe = 17.5;
    r.m_bMantelLaenge = 1;
    r.m_nAuswahlRohr = 0;
    r.m_nAuswahlSchacht = 1;
    r.m_nAuswahlDaemmung = 2;
    r.m_nStatus = 1;
    r.m_bEintritt = 1;
    r.m_bAuswahlSchacht = 0;
    r.m_nHersteller = 7;
    r.m_nHerstellerSchacht = 8;
    r.m_nSystemKlasse = 3;
    for (CBauartListe* l : {&r.m_aBauartRohr, &r.m_aBauartSchacht, &r.m_aBauartSchacht, &r.m_aBauartDaemmung}) {
        auto b = std::make_unique<CBauart>();
        b->m_csBezeichnung = "Typ " + std::to_string(l->size());
        b->m_dWandDicke = 0.02;
        b->m_dRauhigkeit = 0.0015;
        b->m_nWert1 = -3;
        b->m_nWert4 = 4;
        b->m_nWert6 = 6;
        b->m_aSchicht[2] = {5, 0.25, -7};
        l->push_back(std::move(b));
    }
    // Two cases.
    for (int i = 0; i < 2; ++i) {
        CRohr::AddRechnen(r.m_aRechnenTemp);
        CRohr::AddRechnen(r.m_aRechnenDruck);
        r.m_aRechnenTemp.back()->m_cwdTo.m_dW = 80.0 + i;
        r.m_aRechnenDruck.back()->m_cwdTo.m_dW = 70.0 + i;
    }
    r.m_nFall = 1;
    r.m_bAufsatz = 1;
    r.m_AbluftVentil.cwdVolumen.m_dW = 55.0;
    r.m_AbluftVentil.csTyp1.m_cs = "AV 100";
    r.m_AbluftVentil.bZweitesVentil = 1;
    r.m_AbluftVentil.dDurchm1 = 0.1;
    AppendNebWerte(r.m_AbluftVentil.aVentil1Druck);
    AppendNebWerte(r.m_AbluftVentil.aVentil1Temp);
    AppendNebWerte(r.m_AbluftVentil.aVentil2Druck);
    AppendNebWerte(r.m_AbluftVentil.aVentil2Temp);
    r.m_AbluftVentil.aVentil1Druck[0]->dPNL = 1.5;
    r.m_AbluftVentil.aVentil2Temp[0]->csFallText = " (TL)";
    r.m_AbluftVentil.nLetzterFall = 0;
    r.m_AbluftVentil.m_nStatus = 1;
    r.m_cwdVersatzWinkel.m_dW = 30.0;
    r.m_cwdVersatzV.m_dW = 0.5;
    r.m_nVersatz[2] = 1;
    r.m_Kennzeichnung.m_csTemperatur = "T200";
    r.m_Kennzeichnung.m_csWaermedurchlass = "TR44";
    r.m_bSchachtManuell = 1;
}

TEST_F(SectionTest, NewestLayoutRoundTripsByteForByte)
{
    TestRohr a;
    Fuelle(a);
    const auto bytes = Speichere(a);

    TestRohr b;
    Lade(b, bytes, kVersion);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(Speichere(b), bytes);

    EXPECT_EQ(b.m_nFall, 1);
    ASSERT_EQ(b.m_aRechnenTemp.size(), 2u);
    ASSERT_EQ(b.m_aRechnenDruck.size(), 2u);
    EXPECT_EQ(b.m_aRechnenDruck[1]->m_cwdTo.m_dW, 71.0);
    ASSERT_EQ(b.m_aBauartSchacht.size(), 2u);
    EXPECT_EQ(b.m_aBauartSchacht[1]->m_csBezeichnung, "Typ 1");
    EXPECT_EQ(b.m_aBauartRohr[0]->m_aSchicht[2].nWert, -7);
    EXPECT_EQ(b.m_AbluftVentil.aVentil2Temp[0]->csFallText, " (TL)");
    EXPECT_EQ(b.m_Kennzeichnung.m_csWaermedurchlass, "TR44");
    EXPECT_EQ(b.m_cwdUaSchacht.m_dW, 1.9);
}

// The file does not keep the outer perimeter over the wall; a loaded section derives it from its
// form, dimensions and wall thickness: π (D + 2 s) round, 4 (a + 2 s) square, 2 (a + b + 4 s)
// rectangular, π (a + b + 4 s) / 2 oval.
TEST_F(SectionTest, LoadingDerivesTheOuterPerimeter)
{
    constexpr double pi = 3.14159265358979323846;
    struct Fall {
        short form;
        double d, a, b, s, Ua;
    } faelle[] = {
        {QUERSCHNITT_RUND, 0.08, 0.08, 0.0, 0.0245, pi * 0.129},
        {QUERSCHNITT_QUADRAT, 0.12, 0.12, 0.0, 0.01, 4.0 * 0.14},
        {QUERSCHNITT_RECHTECK, 0.24, 0.2, 0.3, 0.05, 2.0 * (0.3 + 0.4)},
        {QUERSCHNITT_OVAL, 0.24, 0.2, 0.3, 0.05, pi * (0.3 + 0.4) / 2.0},
    };
    for (const Fall& f : faelle) {
        TestRohr a;
        a.m_cwsQForm.m_sW = f.form;
        a.m_cwdDh.m_dW = f.d;
        a.m_cwdWeite1.m_dW = f.a;
        a.m_cwdWeite2.m_dW = f.b;
        a.m_cwdWangendicke.m_dW = f.s;
        TestRohr b;
        Lade(b, Speichere(a), kVersion);
        EXPECT_NEAR(b.m_cwdUa.m_dW, f.Ua, 1e-9) << f.form;  // the program takes π as 3.141592654
    }
}

TEST_F(SectionTest, SectionWithoutCasesStoresNoRecordsAndLoadsEmptyArrays)
{
    TestRohr a;
    TestRohr b;
    CRohr::AddRechnen(b.m_aRechnenTemp);  // loading replaces what was there
    CRohr::AddRechnen(b.m_aRechnenDruck);
    b.m_nFall = 0;
    Lade(b, Speichere(a), kVersion);
    EXPECT_EQ(b.m_nFall, -1);
    EXPECT_TRUE(b.m_aRechnenTemp.empty());
    EXPECT_TRUE(b.m_aRechnenDruck.empty());
}

TEST_F(SectionTest, TruncatedFileThrowsTheArchiveError)
{
    TestRohr a;
    Fuelle(a);
    auto bytes = Speichere(a);
    bytes.resize(bytes.size() / 2);
    TestRohr b;
    brn::CArchive ar(bytes, "test.bn1", kVersion);
    EXPECT_THROW(b.Serialize(ar), brn::CArchiveException);
}

// ---- ".SPD" ----

std::size_t VentilBytes(CAbluftVentil& v)
{
    brn::CArchive ar("test.bn1", kVersion);
    v.Serialize(ar);
    return ar.Bytes().size();
}

TEST_F(SectionTest, SpdFileStoresAndLoadsWithoutTheValves)
{
    TestRohr a;
    Fuelle(a);
    const auto normal = Speichere(a, "Anlage.bn1");
    const auto spd = Speichere(a, "Anlage.SPD");
    EXPECT_EQ(normal.size() - spd.size(), VentilBytes(a.m_AbluftVentil));

    TestRohr b;
    Lade(b, spd, kVersion, "Anlage.SPD");
    EXPECT_EQ(b.m_AbluftVentil.cwdVolumen.m_dW, 40.0);  // as constructed
    EXPECT_TRUE(b.m_AbluftVentil.aVentil1Druck.empty());
    EXPECT_EQ(b.m_Kennzeichnung.m_csTemperatur, "T200");  // what follows the valves still fits
}

TEST_F(SectionTest, SpdRuleComparesTheExtensionWithoutCase)
{
    TestRohr a;
    Fuelle(a);
    const auto normal = Speichere(a, "Anlage.bn1");
    struct Fall {
        const char* name;
        bool bSpd;
    };
    for (const Fall& f : {Fall{"Anlage.spd", true}, Fall{"Anlage.Spd", true}, Fall{"Anlage.SPD.bn1", false},
                          Fall{"SPD", false}}) {
        SCOPED_TRACE(f.name);
        const auto bytes = Speichere(a, f.name);
        EXPECT_EQ(normal.size() - bytes.size(), f.bSpd ? VentilBytes(a.m_AbluftVentil) : 0u);
        TestRohr b;
        Lade(b, bytes, kVersion, f.name);
        EXPECT_EQ(b.m_AbluftVentil.cwdVolumen.m_dW, f.bSpd ? 40.0 : 55.0);  // as constructed, or as stored
    }
}

// ---- Older layouts, written by hand ----

// The resistance list of a file of version v: seven empty rows and the further values.

struct AltSchicht {
    std::string name;
    double dicke = 0.0;
    double wdw = 0.0;
    std::int32_t katalog = 1;  // the flag loading a construction type sets
};

void WdwAlt(Strom& s, int v, const std::vector<AltSchicht>& schichten)
{
    s.wert(0.0);
    s.wert(0.0);
    for (int i = 0; i < 5; ++i) {
        const AltSchicht x = i < static_cast<int>(schichten.size()) ? schichten[i] : AltSchicht{};
        s.wtext(x.name);
        s.wert(x.dicke);
        s.wert(0.0);
        s.wert(x.wdw);
        s.i32(0);           // table flag
        s.i32(0);           // air
        s.i32(x.katalog);
        s.i32(1);           // λ given
        if (v >= 57) s.i32(0);
        if (v >= 60) s.i32(0);
        if (v >= 74) s.i32(0);
        for (int k = 0; k < 20 * 4; ++k) s.d(0.0);
    }
    s.i32(0);
    if (v >= 69) s.i32(0);
}

struct AltDatei {
    int v = kVersion;
    std::int32_t schichten = 1;
    std::vector<AltSchicht> wand;
    std::string bauart = "Edelstahl";
    std::int32_t art = 0;
    double L = 10.0, laengeKalt = 2.0, laengeFrei = 1.0, anteilKalt = 20.0, anteilFrei = 10.0;
    double laengeWarm = 4.0, anteilWarm = 40.0;
    double wangendicke = 0.05, wdw = 0.3, wandInnenrohr = 0.001;
    std::int32_t aufsatz = 1;
    std::int32_t auswahlRohr = 1;
    std::int32_t anzahlRohr = 0;       // count of the inner-pipe list (written, no records follow)
    std::int16_t fall = -1;            // the second case index (version 87 on)
};

// The section's own layout as the file of version v holds it; no case records.
std::vector<std::uint8_t> Datei(const AltDatei& f)
{
    const int v = f.v;
    Strom s;
    s.wtext(f.bauart);
    s.wert(f.L);
    s.wert(9.0);                       // H
    if (v >= 11) s.wert(11.0);         // build-up height
    s.kurz(0);                         // form
    s.wert(0.15);                      // Dh
    s.wert(0.0177);                    // A
    s.wert(0.471);                     // U
    s.wert(0.0);                       // widths
    s.wert(0.0);
    s.kurz(5);                         // wall kind
    s.wert(f.wangendicke);
    s.wert(0.25);                      // Dha
    s.wert(f.wdw);
    s.wert(f.anteilFrei);
    s.wert(f.laengeFrei);
    s.wert(f.anteilKalt);
    s.wert(f.laengeKalt);
    s.wert(0.001);                     // roughness
    s.wert(1.5);                       // sum of zeta
    s.wert(8.0);                       // alpha_a
    s.wert(15.0);                      // T_u
    s.wert(0.001);                     // outer roughness
    s.wert(0.0);                       // length above the shaft
    s.wert(f.wandInnenrohr);
    s.wert(0.0);                       // insulation
    s.wtext("");
    s.kurz(f.schichten);
    s.wert(87.0);                      // inlet angle
    s.kurz(0);
    s.wtext("");                       // shaft
    s.kurz(0);
    s.wert(0.0);
    s.kurz(0);
    for (int i = 0; i < 8; ++i) s.wert(0.0);  // shaft Dh, A, U, widths, roughness, wall, zeta sum
    ZetaAlt(s, v);                     // shaft resistances
    WdwAlt(s, v, f.wand);
    ZetaAlt(s, v);
    s.wert(0.0);                       // area downstream

    s.i32(0);                          // no combustion-air line
    s.d(0.0);                          // height
    s.i32(0);                          // zones as shares
    s.i32(-1);
    s.i32(-1);
    s.i32(-1);
    s.i32(-1);                         // case index
    s.i32(1);                          // status
    s.i32(0);                          // inlet
    s.i32(f.auswahlRohr);
    s.i32(1);
    s.i32(1);
    s.i32(0);                          // manufacturer
    s.i32(0);                          // system class
    s.i32(f.anzahlRohr);               // three empty construction-type lists
    s.i32(0);
    s.i32(0);
    if (v >= 87) s.i16(f.fall);
    if (v >= 9) s.i32(f.aufsatz);
    if (v >= 24) {                     // valves: 55 m³/h, 20 °C, no records
        s.wert(55.0);
        s.wert(20.0);
        s.wtext("AV");
        s.wtext("");
        s.wert(30.0);
        s.wert(0.0);
        s.i32(0);
        s.i32(1);
        s.i32(1);
        s.i32(0);
        s.i32(-1);
        s.d(0.1);
        s.d(0.0);
        if (v >= 59) s.i32(1);
    }
    if (v >= 53) {
        s.wert(f.anteilWarm);
        s.wert(f.laengeWarm);
    }
    if (v >= 56) {
        s.wert(10.0);
        s.wert(0.1);
        s.wert(0.2);
        s.wert(0.3);
        for (int x : {1, 0, 1, 0, 1}) s.i32(x);
    }
    if (v >= 65)
        for (const char* t : {"T200", "N1/N2", "3", "O", "D", "TR30"}) s.text(t);
    if (v >= 66) s.i32(9);
    if (v >= 78) {
        s.wert(1.0);                   // zone 4 length
        s.wert(10.0);                  //   and share
    }
    if (v >= 85) s.i32(0);
    if (v >= 90) s.i32(1);
    if (v >= 109) s.wtext("Klasse");
    if (v >= 115) {
        s.wert(1.6);
        s.wert(0.5);
    }
    return s.b;
}

TEST_F(SectionTest, HandWrittenNewestLayoutIsWhatStoringWrites)
{
    AltDatei f;
    const auto bytes = Datei(f);
    TestRohr r;
    Lade(r, bytes, kVersion);
    EXPECT_EQ(Speichere(r), bytes);
}

// What loading a file of each version keeps: the values of its own gates.
struct GateFall {
    int v;
    double hges;       // 0: not in the file
    int aufsatz;       // 0: constructed value
    double volumen;    // 40: constructed valves
    int status;        // valve status: 0 before version 59
    double versatzV;   // 0: not in the file
    const char* temp;  // designation
    int herstSchacht;
    int schachtManuell;
    const char* klasse;
    double uaSchacht;
};

class Gates : public SectionTest, public ::testing::WithParamInterface<GateFall> {};

TEST_F(SectionTest, ImplausibleCountsAreRefused)
{
    for (std::int32_t n : {-1, 0x7FFFFFFF}) {
        AltDatei f;
        f.anzahlRohr = n;
        TestRohr r;
        brn::CArchive ar(Datei(f), "test.bn1", kVersion);
        EXPECT_THROW(r.Serialize(ar), brn::CArchiveException) << n;
    }
    AltDatei f;
    f.fall = -2;
    TestRohr r;
    brn::CArchive ar(Datei(f), "test.bn1", kVersion);
    EXPECT_THROW(r.Serialize(ar), brn::CArchiveException);
}

TEST_P(Gates, OlderFileLoadsWhatItHolds)
{
    const GateFall g = GetParam();
    AltDatei f;
    f.v = g.v;
    TestRohr r;
    Lade(r, Datei(f), g.v);
    EXPECT_EQ(r.m_cwdHges.m_dW, g.hges);
    EXPECT_EQ(r.m_bAufsatz, g.aufsatz);
    EXPECT_EQ(r.m_AbluftVentil.cwdVolumen.m_dW, g.volumen);
    EXPECT_EQ(r.m_AbluftVentil.m_nStatus, g.status);
    EXPECT_EQ(r.m_cwdVersatzV.m_dW, g.versatzV);
    EXPECT_EQ(r.m_Kennzeichnung.m_csTemperatur, g.temp);
    EXPECT_EQ(r.m_nHerstellerSchacht, g.herstSchacht);
    EXPECT_EQ(r.m_bSchachtManuell, g.schachtManuell);
    EXPECT_EQ(r.m_cwstrKlassifizierung.m_cs, g.klasse);
    EXPECT_EQ(r.m_cwdUaSchacht.m_dW, g.uaSchacht);
    EXPECT_EQ(r.m_nFall, -1);
    EXPECT_EQ(r.m_cwdL.m_dW, 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Versionen, Gates,
    ::testing::Values(GateFall{8, 0.0, 0, 40.0, 0, 0.0, "", 0, 0, "", 0.0},        // before the top-piece flag
                      GateFall{10, 0.0, 1, 40.0, 0, 0.0, "", 0, 0, "", 0.0},       // before the build-up height
                      GateFall{23, 11.0, 1, 40.0, 0, 0.0, "", 0, 0, "", 0.0},      // before the valves
                      GateFall{58, 11.0, 1, 55.0, 0, 0.1, "", 0, 0, "", 0.0},      // valves without status
                      GateFall{64, 11.0, 1, 55.0, 1, 0.1, "", 0, 0, "", 0.0},      // before the designation
                      GateFall{65, 11.0, 1, 55.0, 1, 0.1, "T200", 0, 0, "", 0.0},  // before the shaft maker
                      GateFall{86, 11.0, 1, 55.0, 1, 0.1, "T200", 9, 0, "", 0.0},  // one case index only
                      GateFall{89, 11.0, 1, 55.0, 1, 0.1, "T200", 9, 0, "", 0.0},  // before the manual shaft
                      GateFall{108, 11.0, 1, 55.0, 1, 0.1, "T200", 9, 1, "", 0.0},
                      GateFall{114, 11.0, 1, 55.0, 1, 0.1, "T200", 9, 1, "Klasse", 0.0},
                      GateFall{115, 11.0, 1, 55.0, 1, 0.1, "T200", 9, 1, "Klasse", 1.6}));

TEST_F(SectionTest, FileBeforeVersion78ComputesZoneFourFromTheDocument)
{
    AltDatei f;
    f.v = 77;  // L 10, cold 2 m / 20 %, open 1 m / 10 %, warm 4 m / 40 %
    for (int mitRaum : {0, 1}) {
        SCOPED_TRACE(mitRaum);
        TestDokument doc;
        doc.m_werte[DwMitAufstellraum] = mitRaum;
        TestRohr r;
        r.SetDokument(&doc);
        Lade(r, Datei(f), f.v);
        if (mitRaum) {
            // zone 4: 10 - 2 - 1 - 4 = 3 m, 100 - 20 - 10 - 40 = 30 %; zone 3 as stored
            EXPECT_DOUBLE_EQ(r.m_cwdLaengeRaum.m_dW, 3.0);
            EXPECT_DOUBLE_EQ(r.m_cwdAnteilRaum.m_dW, 30.0);
            EXPECT_DOUBLE_EQ(r.m_cwdLaengeWarm.m_dW, 4.0);
        } else {
            // zone 3 takes the rest: 10 - 2 - 1 = 7 m, 100 - 20 - 10 = 70 %
            EXPECT_EQ(r.m_cwdLaengeRaum.m_dW, 0.0);
            EXPECT_DOUBLE_EQ(r.m_cwdLaengeWarm.m_dW, 7.0);
            EXPECT_DOUBLE_EQ(r.m_cwdAnteilWarm.m_dW, 70.0);
        }
    }
}

// ---- The wall of a file before version 53 ----

class WandMigration : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        auto m = std::make_unique<CMaterialTab>(m_dir / "MATERIAL");
        for (const char* name : {"Schamotte", "Edelstahl 1.4571"}) {
            m->GetData()->AppendBlank();
            m->m_BEZ.SetStr(name);
        }
        Datenbank().m_pMATERIAL = std::move(m);
        auto b = std::make_unique<CBauartTab>(m_dir / "BAUART");
        b->GetData()->AppendBlank();
        b->m_BEZEICHNUN.SetStr("Edelstahl");
        b->m_SYSNR.SetInt(101);
        Datenbank().m_pBAUART = std::move(b);
    }
};

TEST_F(WandMigration, LayerNamesLoseTheTabbedSuffixAndOnlyABlankBeforeIt)
{
    AltDatei f;
    f.v = 52;
    f.wand = {{"Schamotte \t(alt)", 0.0}, {"Edelstahl 1.4571\t1", 0.0}, {"Unbekannt", 0.03}, {"Ziegel\tx", 0.0}};
    TestRohr r;
    Lade(r, Datei(f), f.v);
    const SCHICHT* s = r.m_Wdw.m_aSchicht;
    EXPECT_EQ(s[0].m_cwstrName.m_cs, "Schamotte");
    // The character before the tab is a real letter when it is no blank: it stays.
    EXPECT_EQ(s[1].m_cwstrName.m_cs, "Edelstahl 1.4571");
    EXPECT_EQ(s[3].m_cwstrName.m_cs, "Ziegel");
    // Materials the table knows keep the catalogue flag, the others lose it.
    EXPECT_TRUE(CRohr::IstKatalogSchicht(s[0]));
    EXPECT_TRUE(CRohr::IstKatalogSchicht(s[1]));
    EXPECT_FALSE(CRohr::IstKatalogSchicht(s[2]));
    EXPECT_FALSE(CRohr::IstKatalogSchicht(s[3]));
    // A layer with a thickness (the third) marks the wall as built by hand, in the first layer.
    EXPECT_EQ(s[0].m_bAktiv, 1);
    EXPECT_EQ(s[1].m_bAktiv, 0);
}

TEST_F(WandMigration, WallWithoutLayersIsRebuiltFromTheConstructionType)
{
    struct Fall { std::int32_t art; const char* bauart; std::int32_t auswahl; double dicke, wdw; int katalog, sysnr; };
    for (const Fall& c : {Fall{0, "Edelstahl", 1, 0.05, 0.3, 1, 101},       // single wall: thickness and R of the section
                          Fall{1, "Edelstahl", 1, 0.001, 0.0, 1, 101},      // in a shaft: the inner pipe's wall
                          Fall{0, "Edelstahl", 0, 0.05, 0.3, 0, 101},       // no selection in use
                          Fall{0, "Fremdfabrikat", 1, 0.05, 0.3, 0, 0}}) {  // not in the table
        SCOPED_TRACE(std::string(c.bauart) + " " + std::to_string(c.art));
        AltDatei f;
        f.v = 52;
        f.schichten = 0;
        f.bauart = c.bauart;
        f.auswahlRohr = c.auswahl;
        f.wand = {{"alt", 0.1, 0.0}, {"zweite", 0.02, 0.0}};
        TestRohr r;
        r.m_nArt = c.art;
        Lade(r, Datei(f), f.v);
        const SCHICHT& s = r.m_Wdw.m_aSchicht[0];
        EXPECT_EQ(s.m_cwstrName.m_cs, c.bauart);
        EXPECT_EQ(s.m_cwdDicke.m_dW, c.dicke);
        EXPECT_EQ(s.m_cwdWdw.m_dW, c.wdw);
        EXPECT_EQ(s.m_bTemperatur, c.katalog);
        EXPECT_EQ(s.m_nSysNr, c.sysnr);
        EXPECT_EQ(s.m_bWlzGegeben, 0);
        EXPECT_EQ(s.m_bAktiv, 1);
        // A single wall keeps no further layers; a wall in a shaft does.
        EXPECT_EQ(r.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, c.art == 0 ? "" : "zweite");
    }
}

// ---- Construction-type record ----

TEST_F(SectionTest, ConstructionTypeRecordRoundTripsAndOlderFilesKeepTheLaterValues)
{
    CBauart a;
    a.m_csBezeichnung = "Keramik";
    a.m_dWandDicke = 0.04;
    a.m_dWert2 = 1.5;
    a.m_dRauhigkeit = 0.0015;
    a.m_dRauhigkeitAussen = 0.002;
    a.m_nWert1 = -2;
    a.m_nWert2 = 300;
    a.m_nWert3 = 70000;
    a.m_nWert4 = 4;
    a.m_dWert5 = 2.5;
    a.m_nWert6 = 6;
    a.m_aSchicht[4] = {-1, 0.125, 9};
    brn::CArchive aus("t.bn1", kVersion);
    a.Serialize(aus);
    // name, four doubles, three ints, a double, two ints, five (int, double, int)
    EXPECT_EQ(aus.Bytes().size(), 1u + 7 + 4 * 8 + 3 * 4 + 8 + 2 * 4 + 5 * 16);
    CBauart b;
    brn::CArchive ein(aus.Bytes(), "t.bn1", kVersion);
    b.Serialize(ein);
    EXPECT_EQ(b, a);

    // Version 13: neither the fourth nor the sixth value is in the file.
    Strom s;
    s.text("Alt");
    for (double x : {0.03, 0.0, 0.001, 0.001}) s.d(x);
    s.i32(1);
    s.i32(2);
    s.i32(3);
    s.d(-1.0);
    for (int i = 0; i < 5; ++i) {
        s.i32(i);
        s.d(0.0);
        s.i32(0);
    }
    CBauart c;
    c.m_nWert6 = 66;
    brn::CArchive alt(s.b, "t.bn1", 13);
    c.Serialize(alt);
    EXPECT_TRUE(alt.AtEnd());
    EXPECT_EQ(c.m_csBezeichnung, "Alt");
    EXPECT_EQ(c.m_nWert4, 0);
    EXPECT_EQ(c.m_nWert6, 66);
    EXPECT_EQ(c.m_aSchicht[3].sWert, 3);
}

}  // namespace
