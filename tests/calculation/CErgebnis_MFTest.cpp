#include "calculation/CErgebnis_MF.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

constexpr int kVersion = 119;

using Zelle = CErgebnis_MF::Zelle;

// A clean program state with an INI file of its own, so that layouts take the default sizes.
class ErgebnisMF : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        m_ordner = std::make_unique<brn::test::TempFolder>();
        brn::ProgramState().m_ini.SetPath(m_ordner->Path() / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_ordner->Path();
        brn::ProgramState().m_installFolder = m_ordner->Path();
    }
    void TearDown() override { brn::ResetProgramState(); }

    std::unique_ptr<brn::test::TempFolder> m_ordner;
};

// A value of its own for every field of every cell: state, row, position and field in the digits.
double Wert(int m, int r, int p, int f) { return 1000.0 * (m + 1) + 100.0 * r + 10.0 * p + f + 0.25; }

CErgebnisStat Stat(std::uint8_t flag, double distanz, int runden)
{
    CErgebnisStat s;
    s.Add(flag, distanz, runden);
    return s;
}

// Every member the file holds set to a value of its own; the unstored ones set as well.
void Fuelle(CErgebnis_MF& e)
{
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m)
        for (int r = 0; r < e.GetBelegMax(); ++r)
            for (int p = 0; p < e.GetBelegFst(); ++p) {
                Zelle& z = e.GetMatrix(m).At(r, p);
                z = {Wert(m, r, p, 1), Wert(m, r, p, 2), Wert(m, r, p, 3), Wert(m, r, p, 4), Wert(m, r, p, 5),
                     static_cast<std::uint8_t>((r + p + m) % 2), 2};
            }
    int i = 0;
    for (auto& a : e.Abschnitte()) {
        a = {i + 0.5, i + 1.5, i + 2.5, i + 3.5, i + 4.5, i + 5.5, i % 2};
        i += 10;
    }
    e.Statistik = {Stat(1, 0.125, 17), Stat(0, 0.5, 3)};
    e.Zusatzwerte = {1.5, 2.5, 3.5};
    e.DVGWAktiv = 1;
    e.DVGWDruck = 42.5;
    e.DVGWGrenze = 50.0;
    e.DVGWBelegung = 2;
    e.DVGWPosition = 3;
    e.QForm = 2;
    e.Durchmesser = 0.2;
    e.SeiteA = 0.2;
    e.SeiteB = 0.3;
    e.Text = "Kandidat";
}

std::vector<std::uint8_t> Speichern(CErgebnis_MF& e, int nVersion = kVersion)
{
    brn::CArchive ar("test.bn3", nVersion);
    e.Serialize(ar);
    return ar.Bytes();
}

void Laden(CErgebnis_MF& e, const std::vector<std::uint8_t>& bytes, int nVersion = kVersion)
{
    brn::CArchive ar(bytes, "test.bn3", nVersion);
    e.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
}

void ExpectGleicheStatistik(const CErgebnis_MF& a, const CErgebnis_MF& b)
{
    ASSERT_EQ(a.Statistik.size(), b.Statistik.size());
    for (std::size_t i = 0; i < a.Statistik.size(); ++i) {
        EXPECT_EQ(a.Statistik[i].DinKorrektur, b.Statistik[i].DinKorrektur);
        EXPECT_EQ(a.Statistik[i].MaxDistance, b.Statistik[i].MaxDistance);
        EXPECT_EQ(a.Statistik[i].Runden, b.Statistik[i].Runden);
    }
}

TEST_F(ErgebnisMF, NewRecordIsEmptyAndSolved)
{
    CErgebnis_MF e(7, 6);
    EXPECT_EQ(e.GetBelegMax(), 7);
    EXPECT_EQ(e.GetBelegFst(), 6);
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m) {
        EXPECT_EQ(e.GetMatrix(m).Zeilen(), 7);
        EXPECT_EQ(e.GetMatrix(m).Spalten(), 6);
        EXPECT_EQ(e.GetMatrix(m).At(6, 5), Zelle());
        EXPECT_EQ(e.GetMatrix(m).At(6, 5).Geloest, 1);
    }
    EXPECT_THROW(e.GetMatrix(0).At(7, 0), std::out_of_range);
    EXPECT_THROW(e.GetMatrix(0).At(0, 6), std::out_of_range);
    ASSERT_EQ(e.Abschnitte().size(), 10u);  // 7 occupancies + 3
    EXPECT_EQ(e.Abschnitte().back(), CErgebnis_MF::Abschnitt());
    EXPECT_TRUE(e.Statistik.empty());
    EXPECT_EQ(e.DVGWAktiv, 0);
    EXPECT_TRUE(e.Text.empty());
}

TEST_F(ErgebnisMF, RoundTripKeepsEveryStoredMember)
{
    CErgebnis_MF quelle(6, 7);
    Fuelle(quelle);
    const auto bytes = Speichern(quelle);
    CErgebnis_MF ziel(6, 7);
    Laden(ziel, bytes);

    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m)
        for (int r = 0; r < 6; ++r)
            for (int p = 0; p < 7; ++p) {
                Zelle erwartet = quelle.GetMatrix(m).At(r, p);
                erwartet.Einstellung = 0;  // the setting is not stored
                EXPECT_EQ(ziel.GetMatrix(m).At(r, p), erwartet) << m << " " << r << " " << p;
            }
    EXPECT_EQ(ziel.Abschnitte(), quelle.Abschnitte());
    EXPECT_EQ(ziel.Zusatzwerte, quelle.Zusatzwerte);
    EXPECT_EQ(ziel.DVGWAktiv, 1);
    EXPECT_EQ(ziel.DVGWDruck, 42.5);
    EXPECT_EQ(ziel.DVGWGrenze, 50.0);
    EXPECT_EQ(ziel.DVGWBelegung, 2);
    EXPECT_EQ(ziel.DVGWPosition, 3);
    ExpectGleicheStatistik(ziel, quelle);
    // The cross-section and the text are not stored.
    EXPECT_EQ(ziel.QForm, 0);
    EXPECT_EQ(ziel.Durchmesser, 0.0);
    EXPECT_EQ(ziel.SeiteA, 0.0);
    EXPECT_EQ(ziel.SeiteB, 0.0);
    EXPECT_TRUE(ziel.Text.empty());
}

// Which parts a file of a version holds, and its length for a 5 x 5 record with two statistics
// entries. Per position: matrices 1 and 2 with four doubles each (64 bytes); from 12 two supply-air
// pressures, matrices 3 and 4 with four doubles each and their two supply-air pressures (12 doubles,
// 96 bytes more); from 22 four solved flags (16 bytes); from 98 matrices 5 and 6 with six doubles and
// a flag each (2 * 52 = 104 bytes). Per section entry (8 of them): four doubles (32 bytes); before 12
// two dropped doubles more (16); from 22 the filled flag (4). Then three further values (24), before
// 12 with eight dropped doubles (64) and four dropped ints (16) besides; from 104 the DVGW members
// (3 ints, 2 doubles: 28); from 107 the second pair of each entry (8 * 16 = 128); from 116 the count
// (4) and two entries of 16.
struct VersionCase {
    int v;
    std::size_t bytes;
    bool zuluft, positionen5, geloest, unterdruck, dvgw, temp2, statistik;
};

const VersionCase kVersionen[] = {
    // 5 rows * 3 positions * 64 + 8 * 48 + (64 + 16 + 16 + 8) = 960 + 384 + 104
    {11, 1448, false, false, false, false, false, false, false},
    // 15 * 160 + 8 * 32 + 24 = 2400 + 256 + 24
    {12, 2680, true, false, false, false, false, false, false},
    // 25 * 160 + 256 + 24
    {13, 4280, true, true, false, false, false, false, false},
    {21, 4280, true, true, false, false, false, false, false},
    // 25 * 176 + 8 * 36 + 24 = 4400 + 288 + 24
    {22, 4712, true, true, true, false, false, false, false},
    {97, 4712, true, true, true, false, false, false, false},
    // 25 * 280 + 288 + 24 = 7000 + 312
    {98, 7312, true, true, true, true, false, false, false},
    {103, 7312, true, true, true, true, false, false, false},
    // + 28
    {104, 7340, true, true, true, true, true, false, false},
    {106, 7340, true, true, true, true, true, false, false},
    // + 128
    {107, 7468, true, true, true, true, true, true, false},
    {115, 7468, true, true, true, true, true, true, false},
    // + 4 + 2 * 16
    {116, 7504, true, true, true, true, true, true, true},
    {kVersion, 7504, true, true, true, true, true, true, true},
};

class ErgebnisMFVersion : public ErgebnisMF, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ErgebnisMFVersion, FileHoldsThePartsOfItsVersion)
{
    const VersionCase c = GetParam();
    CErgebnis_MF quelle(5, 5);
    Fuelle(quelle);
    const auto bytes = Speichern(quelle, c.v);
    EXPECT_EQ(bytes.size(), c.bytes);

    CErgebnis_MF ziel(5, 5);
    Laden(ziel, bytes, c.v);
    const Zelle leer;
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m)
        for (int r = 0; r < 5; ++r)
            for (int p = 0; p < 5; ++p) {
                const Zelle& q = quelle.GetMatrix(m).At(r, p);
                const Zelle& z = ziel.GetMatrix(m).At(r, p);
                const bool gehalten = (p < 3 || c.positionen5) &&
                                      (m < 2 || (m < 4 && c.zuluft) || c.unterdruck);
                const bool zuluft = gehalten && (m >= 4 || c.zuluft);
                SCOPED_TRACE(testing::Message() << "m " << m << " r " << r << " p " << p);
                EXPECT_EQ(z.MassenstromRef, gehalten ? q.MassenstromRef : leer.MassenstromRef);
                EXPECT_EQ(z.Massenstrom, gehalten ? q.Massenstrom : leer.Massenstrom);
                EXPECT_EQ(z.Druck, gehalten ? q.Druck : leer.Druck);
                EXPECT_EQ(z.DruckNotwendig, gehalten ? q.DruckNotwendig : leer.DruckNotwendig);
                EXPECT_EQ(z.Zuluft, zuluft ? q.Zuluft : leer.Zuluft);
                EXPECT_EQ(z.Geloest, gehalten && c.geloest ? q.Geloest : 1);
                EXPECT_EQ(z.Einstellung, 0);
            }
    for (std::size_t i = 0; i < quelle.Abschnitte().size(); ++i) {
        const auto& q = quelle.Abschnitte()[i];
        const auto& z = ziel.Abschnitte()[i];
        EXPECT_EQ(z.Tiob, q.Tiob);
        EXPECT_EQ(z.Wmin, q.Wmin);
        EXPECT_EQ(z.Gefuellt, c.geloest ? q.Gefuellt : 0);
        EXPECT_EQ(z.Tiob2, c.temp2 ? q.Tiob2 : 0.0);
        EXPECT_EQ(z.Tg2, c.temp2 ? q.Tg2 : 0.0);
    }
    EXPECT_EQ(ziel.Zusatzwerte, quelle.Zusatzwerte);
    EXPECT_EQ(ziel.DVGWDruck, c.dvgw ? 42.5 : 0.0);
    EXPECT_EQ(ziel.DVGWPosition, c.dvgw ? 3 : 0);
    EXPECT_EQ(ziel.Statistik.size(), c.statistik ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Versionen, ErgebnisMFVersion, ::testing::ValuesIn(kVersionen));

// A file of version 11 written field by field as that version holds it: three positions per row,
// the first four values of matrices 1 and 2, and the extra values that are dropped.
TEST_F(ErgebnisMF, Version11FileLoadsTheOldLayout)
{
    brn::CArchive ar("alt.bn1", 11);
    for (int r = 0; r < 5; ++r)
        for (int p = 0; p < 3; ++p)
            for (int m = 0; m < 2; ++m)
                for (int f = 1; f <= 4; ++f) ar << Wert(m, r, p, f);
    for (int i = 0; i < 8; ++i) {
        ar << -7.0 << -7.0;  // dropped
        ar << 60.0 + i << 40.0 << 1.5 << 0.5;
    }
    for (int i = 0; i < 8; ++i) ar << -8.0;  // dropped
    ar << 11.0 << 12.0;
    for (int i = 0; i < 4; ++i) ar << std::int32_t{-9};  // dropped
    ar << 13.0;

    CErgebnis_MF e(5, 5);
    Laden(e, ar.Bytes(), 11);
    EXPECT_EQ(e.GetMatrix(0).At(4, 2).MassenstromRef, 1000 + 400 + 20 + 1 + 0.25);
    EXPECT_EQ(e.GetMatrix(0).At(4, 2).DruckNotwendig, 1000 + 400 + 20 + 4 + 0.25);
    EXPECT_EQ(e.GetMatrix(1).At(2, 1).Druck, 2000 + 200 + 10 + 3 + 0.25);
    EXPECT_EQ(e.GetMatrix(1).At(2, 1).Zuluft, 0.0);
    EXPECT_EQ(e.GetMatrix(0).At(0, 3), Zelle());  // the fourth position is not in the file
    EXPECT_EQ(e.GetMatrix(2).At(0, 0), Zelle());
    EXPECT_EQ(e.Abschnitte()[7].Tiob, 67.0);
    EXPECT_EQ(e.Abschnitte()[7].Tg, 40.0);
    EXPECT_EQ(e.Abschnitte()[7].Wm, 1.5);
    EXPECT_EQ(e.Abschnitte()[7].Wmin, 0.5);
    EXPECT_EQ(e.Zusatzwerte, (std::array<double, 3>{11.0, 12.0, 13.0}));

    // A record narrower than the file's three positions reads the third and drops it.
    CErgebnis_MF schmal(5, 2);
    Laden(schmal, ar.Bytes(), 11);
    EXPECT_EQ(schmal.GetMatrix(1).At(4, 1).Massenstrom, 2000 + 400 + 10 + 2 + 0.25);
    EXPECT_EQ(schmal.Abschnitte()[7].Tiob, 67.0);
}

TEST_F(ErgebnisMF, SecondSupplyAirPressureOfTheUnderPressureStatesIsKept)
{
    CErgebnis_MF e(5, 5);
    auto bytes = Speichern(e);
    // Cell (0, 0): matrices 1 to 4 take 20 doubles and 4 flags (176 bytes), then matrix 5's four
    // doubles (32): its supply-air pressure stands at 208 and again at 216.
    const double erste = 3.25, zweite = 7.5;
    std::memcpy(&bytes[208], &erste, sizeof erste);
    std::memcpy(&bytes[216], &zweite, sizeof zweite);
    CErgebnis_MF ziel(5, 5);
    Laden(ziel, bytes);
    EXPECT_EQ(ziel.GetMatrix(CErgebnis_MF::kUnterdruckVolllast).At(0, 0).Zuluft, 7.5);
}

TEST_F(ErgebnisMF, BrokenFileLeavesTheRecordAsItWas)
{
    CErgebnis_MF quelle(5, 5);
    const auto bytes = Speichern(quelle);
    // The statistics count sits in the last four bytes of a record without entries.
    struct Fall {
        std::int32_t anzahl;
        brn::CArchiveException::Cause grund;
    } faelle[] = {
        {-1, brn::CArchiveException::badCount},
        {CErgebnis_MF::kStatistikMax + 1, brn::CArchiveException::badCount},
        {1000, brn::CArchiveException::endOfFile},  // more entries than bytes
    };
    for (const Fall& f : faelle) {
        auto kaputt = bytes;
        std::memcpy(&kaputt[kaputt.size() - 4], &f.anzahl, 4);
        CErgebnis_MF ziel(5, 5);
        Fuelle(ziel);
        const CErgebnis_MF vorher(ziel);
        brn::CArchive ar(kaputt, "test.bn3", kVersion);
        try {
            ziel.Serialize(ar);
            ADD_FAILURE() << f.anzahl;
        } catch (const brn::CArchiveException& ex) {
            EXPECT_EQ(ex.GetCause(), f.grund) << f.anzahl;
        }
        EXPECT_EQ(ziel.GetMatrix(3), vorher.GetMatrix(3));
        EXPECT_EQ(ziel.Abschnitte(), vorher.Abschnitte());
        EXPECT_EQ(ziel.Statistik.size(), 2u);
        EXPECT_EQ(ziel.Text, "Kandidat");
    }
    // Cut in the middle of the cells.
    CErgebnis_MF ziel(5, 5);
    Fuelle(ziel);
    const std::vector<std::uint8_t> halb(bytes.begin(), bytes.begin() + 1000);
    brn::CArchive ar(halb, "test.bn3", kVersion);
    EXPECT_THROW(ziel.Serialize(ar), brn::CArchiveException);
    EXPECT_EQ(ziel.GetMatrix(0).At(0, 0).MassenstromRef, Wert(0, 0, 0, 1));
}

// Records of different occupancy tables: the copy takes the source's size and every member.
TEST_F(ErgebnisMF, CopyBetweenRecordsOfDifferentSizes)
{
    struct Groesse {
        int zeilen, spalten;
    };
    const Groesse groessen[][2] = {{{8, 7}, {5, 5}}, {{5, 5}, {9, 12}}, {{6, 5}, {5, 6}}};
    for (const auto& g : groessen) {
        CErgebnis_MF quelle(g[0].zeilen, g[0].spalten);
        Fuelle(quelle);
        CErgebnis_MF ziel(g[1].zeilen, g[1].spalten);
        ziel.Statistik = {Stat(1, 9.0, 99), Stat(1, 9.0, 99), Stat(1, 9.0, 99)};
        ziel = quelle;
        ASSERT_EQ(ziel.GetBelegMax(), g[0].zeilen);
        ASSERT_EQ(ziel.GetBelegFst(), g[0].spalten);
        for (int m = 0; m < CErgebnis_MF::kZustaende; ++m) EXPECT_EQ(ziel.GetMatrix(m), quelle.GetMatrix(m));
        // The maximum under-pressure matrices travel with the copy, settings included.
        EXPECT_EQ(ziel.GetMatrix(CErgebnis_MF::kUnterdruckTeillast).At(g[0].zeilen - 1, g[0].spalten - 1).Zuluft,
                  Wert(5, g[0].zeilen - 1, g[0].spalten - 1, 5));
        EXPECT_EQ(ziel.GetMatrix(CErgebnis_MF::kUnterdruckTeillast).At(0, 0).Einstellung, 2);
        EXPECT_EQ(ziel.Abschnitte(), quelle.Abschnitte());
        ExpectGleicheStatistik(ziel, quelle);
        EXPECT_EQ(ziel.Zusatzwerte, quelle.Zusatzwerte);
        EXPECT_EQ(ziel.DVGWDruck, 42.5);
        EXPECT_EQ(ziel.QForm, 2);
        EXPECT_EQ(ziel.SeiteB, 0.3);
        EXPECT_EQ(ziel.Text, "Kandidat");

        // The copy is stored with its new size.
        CErgebnis_MF geladen(g[0].zeilen, g[0].spalten);
        Laden(geladen, Speichern(ziel));
        EXPECT_EQ(geladen.Abschnitte(), quelle.Abschnitte());

        const CErgebnis_MF kopie(quelle);
        EXPECT_EQ(kopie.GetMatrix(4), quelle.GetMatrix(4));
        EXPECT_EQ(kopie.GetBelegFst(), g[0].spalten);
    }
}

// ---- Assessment ----

// A layout of two occupancies: two heat generators in the first, one in the second.
class ErgebnisMFUrteil : public ErgebnisMF {
protected:
    void SetUp() override
    {
        ErgebnisMF::SetUp();
        m_aufbau = std::make_unique<CAufBauE>();
        m_aufbau->Belegungen.m_sW = 2;
        m_aufbau->AnzFst[0].m_sW = 2;
        m_aufbau->AnzFst[1].m_sW = 1;
    }
    std::unique_ptr<CAufBauE> m_aufbau;
};

struct UrteilCase {
    const char* name;
    std::function<void(CErgebnis_MF&, CAufBauE&)> setze;
    // Expected answers of IsErfuellt 0, 2, 4, 9, 16, 17, 18, the pressure verdict with every state
    // run and IsErfuelltAlle 9.
    int code0, code2, code4, code9, code16, code17, code18, druck, alle9;
};

Zelle& Z(CErgebnis_MF& e, int m, int r, int p) { return e.GetMatrix(m).At(r, p); }

// The slots of a run in which every state and the temperature condition ran.
constexpr CErgebnis_MF::Spalten kAlleGelaufen{0, 1, 2, 3, 4, 5, 6};

// A fan counted that adds dAnteil in every state.
void SaugerAnteil(CErgebnis_MF& e, double dAnteil)
{
    e.Sauger.Aktiv = 1;
    e.Sauger.Anteil = dAnteil;
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m)
        for (int r = 0; r < 2; ++r)
            for (int p = 0; p < 2; ++p) Z(e, m, r, p).SaugerAnteil = dAnteil;
}

// A fan counted, the limits' states holding only the cells a case sets (a heat generator without a
// limit has none there).
void MitSauger(CErgebnis_MF& e, double dAnteil)
{
    SaugerAnteil(e, dAnteil);
    e.Sauger.Gewaehlt = 1;  // a fan with a curve: its share in the limit's states is read there
    for (int m : {CErgebnis_MF::kUnterdruckVolllast, CErgebnis_MF::kUnterdruckTeillast})
        for (int r = 0; r < 2; ++r)
            for (int p = 0; p < 2; ++p) Z(e, m, r, p).MassenstromRef = CErgebnis_MF::kNichtAnwendbar;
}

const UrteilCase kUrteile[] = {
    {"NewRecord", [](CErgebnis_MF&, CAufBauE&) {}, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    // 0.0312 - 0.0313 = -0.0001 < 0
    {"MassFlowShortAllAtFullLoad",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 0, 0, 1) = {0.0313, 0.0312, 10.0, 8.0, 2.0, 1, 0}; },
     0, 1, 1, 1, 1, 1, 1, 0, 1},
    // 0.0312 - 0.0312 = 0: met
    {"MassFlowEqualIsMet",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 1, 1, 0) = {0.0312, 0.0312, 10.0, 8.0, 2.0, 1, 0}; },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // An idle heat generator in the state all at full load is left out of code 0 and of the proof.
    {"IdleHeatGeneratorLeftOutOfItsState",
     [](CErgebnis_MF& e, CAufBauE& a) {
         Z(e, 0, 0, 1).MassenstromRef = 0.02;
         a.NwAlleVolllast.Zelle(0, 1).m_sW = 1;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // Position 3 of the first occupancy is no heat generator of the layout.
    {"CellOutsideTheLayoutNotJudged",
     [](CErgebnis_MF& e, CAufBauE&) {
         Z(e, 0, 0, 2).MassenstromRef = 0.02;
         Z(e, 3, 2, 0).Zuluft = 5.0;
         Z(e, 0, 1, 1).Geloest = 0;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"MassFlowShortEachAloneAtPartLoad",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 3, 1, 0).MassenstromRef = 0.001; }, 1, 0, 1, 1, 1, 1, 1, 0, 1},
    // Draught 12.49 Pa - supply air 12.5 Pa = -0.01 < 0
    {"SupplyAirAboveDraught",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 2, 0, 0) = {0.0, 0.0, 12.49, 0.0, 12.5, 1, 0}; },
     1, 1, 0, 1, 1, 1, 1, 0, 1},
    // 12.5 - 12.5 = 0: met
    {"SupplyAirEqualToDraught",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 3, 0, 1) = {0.0, 0.0, 12.5, 0.0, 12.5, 1, 0}; },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"PositivePressureNeverFailsTheSupplyAir",
     [](CErgebnis_MF& e, CAufBauE& a) {
         Z(e, 2, 0, 0) = {0.0, 0.0, -30.0, 0.0, 12.5, 1, 0};
         a.Ueberdruck.m_sW = 1;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"SupplyAirOfAnIdleHeatGeneratorNotJudged",
     [](CErgebnis_MF& e, CAufBauE& a) {
         Z(e, 1, 0, 0) = {0.0, 0.0, 1.0, 0.0, 2.0, 1, 0};
         a.NwAlleTeillast.Zelle(0, 0).m_sW = 2;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // An unsolved state fails the proof only; the single conditions do not look at it.
    {"UnsolvedCellFailsOnlyTheProof",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 3, 1, 0).Geloest = 0; }, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    // Tiob 39.9 - Tg 40.0 = -0.1 < 0 at the last entry (occupancies + 3)
    {"WallTemperatureBelowLimit",
     [](CErgebnis_MF& e, CAufBauE&) { e.Abschnitte().back() = {39.9, 40.0, 0, 0, 0, 0, 1}; },
     1, 1, 1, 0, 1, 1, 1, 1, 0},
    {"WallTemperatureAtLimit",
     [](CErgebnis_MF& e, CAufBauE&) { e.Abschnitte()[0] = {40.0, 40.0, 0, 0, 0, 0, 1}; },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"SecondTemperaturePairBelow",
     [](CErgebnis_MF& e, CAufBauE&) { e.Abschnitte()[1] = {80.0, 40.0, 0, 0, 20.0, 20.5, 1}; },
     1, 1, 1, 0, 1, 1, 1, 1, 0},
    {"TemperatureConditionNotCalculated",
     [](CErgebnis_MF& e, CAufBauE&) {
         for (auto& a : e.Abschnitte()) a.Tiob = a.Tg = CErgebnis_MF::kNichtGerechnet;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // Under-pressure at full load: required 20 Pa - available 20.5 Pa = -0.5 < 0
    {"UnderPressureBeyondTheLimit",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 4, 0, 0) = {0.01, 0.012, 20.5, 20.0, 0.0, 1, 0}; },
     1, 1, 1, 1, 0, 1, 1, 0, 1},
    // 20 - 20 = 0 and 0.012 - 0.01 > 0: met
    {"UnderPressureAtTheLimit",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 4, 0, 0) = {0.01, 0.012, 20.0, 20.0, 0.0, 1, 0}; },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"UnderPressureMassFlowShortAtPartLoad",
     [](CErgebnis_MF& e, CAufBauE&) { Z(e, 5, 1, 0) = {0.01, 0.009, 10.0, 20.0, 0.0, 1, 0}; },
     1, 1, 1, 1, 1, 0, 1, 0, 1},
    {"UnderPressureCellThatDoesNotApply",
     [](CErgebnis_MF& e, CAufBauE&) {
         Z(e, 5, 1, 0) = {CErgebnis_MF::kNichtAnwendbar, 0.0, 30.0, 0.0, 0.0, 0, 0};
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // With a fan counted the limit takes its share: 30 − (20 + 10.01) = −0.01 < 0
    {"FanPushesTheUnderPressureBeyondTheLimit",
     [](CErgebnis_MF& e, CAufBauE&) {
         MitSauger(e, 10.01);
         Z(e, 4, 0, 0) = {0.01, 0.012, 20.0, 30.0, 0.0, 1, 0, 10.01};
     },
     1, 1, 1, 1, 0, 1, 1, 0, 1},
    // 30 − (20 + 10) = 0: met
    {"FanShareUpToTheLimit",
     [](CErgebnis_MF& e, CAufBauE&) {
         MitSauger(e, 10.0);
         Z(e, 4, 0, 0) = {0.01, 0.012, 20.0, 30.0, 0.0, 1, 0, 10.0};
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // A fan still to be chosen: the same cell cannot be judged, the limit stays open and is not met.
    {"FanNotChosenLeavesTheLimitOpen",
     [](CErgebnis_MF& e, CAufBauE&) {
         MitSauger(e, 10.0);
         e.Sauger.Gewaehlt = 0;
         Z(e, 4, 0, 0) = {0.01, 0.012, 20.0, 30.0, 0.0, 1, 0, 10.0};
     },
     1, 1, 1, 1, 0, 1, 1, 0, 1},
    // Positive pressure: these cells hold draughts, a minimum overpressure of 30 Pa as −30 Pa. The
    // fan's draught lowers 40 Pa of overpressure to 29.99 Pa: −30 − (−40 + 10.01) = −0.01 < 0.
    {"FanLowersTheOverpressureBelowItsMinimum",
     [](CErgebnis_MF& e, CAufBauE& a) {
         a.Ueberdruck.m_sW = 1;
         MitSauger(e, 10.01);
         Z(e, 5, 1, 0) = {0.01, 0.012, -40.0, -30.0, 0.0, 1, 0, 10.01};
     },
     1, 1, 1, 1, 1, 0, 1, 0, 1},
    // The limits' states did not run: their empty cells hold no limit, whatever the fan adds.
    {"FanAndLimitsStatesThatDidNotRun",
     [](CErgebnis_MF& e, CAufBauE&) { SaugerAnteil(e, 10.0); },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"UnderPressureOfAHeatGeneratorNotTakingPart",
     [](CErgebnis_MF& e, CAufBauE& a) {
         Z(e, 4, 0, 1) = {0.01, 0.0, 30.0, 20.0, 0.0, 1, 0};
         a.NwUnterdruck.Zelle(0, 1).m_sW = 1;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    // 50.01 Pa above the limit of 50 Pa
    {"DvgwPressureAboveLimit",
     [](CErgebnis_MF& e, CAufBauE&) {
         e.DVGWAktiv = 1;
         e.DVGWDruck = 50.01;
         e.DVGWGrenze = 50.0;
     },
     1, 1, 1, 1, 1, 1, 0, 0, 1},
    {"DvgwPressureAtLimit",
     [](CErgebnis_MF& e, CAufBauE&) {
         e.DVGWAktiv = 1;
         e.DVGWDruck = 50.0;
         e.DVGWGrenze = 50.0;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
    {"DvgwNotDetermined",
     [](CErgebnis_MF& e, CAufBauE&) {
         e.DVGWDruck = 80.0;
         e.DVGWGrenze = 50.0;
     },
     1, 1, 1, 1, 1, 1, 1, 1, 1},
};

class ErgebnisMFUrteilTabelle : public ErgebnisMFUrteil, public ::testing::WithParamInterface<UrteilCase> {};

TEST_P(ErgebnisMFUrteilTabelle, JudgesEachCondition)
{
    const UrteilCase& c = GetParam();
    CErgebnis_MF e(m_aufbau->GetBelegMax(), m_aufbau->GetBelegFst());
    c.setze(e, *m_aufbau);
    const CAufBauE& a = *m_aufbau;
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMassenstromAlle, a), c.code0);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMassenstromEinzeln, a), c.code2);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kUnterdruck, a), c.code4);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kTemperatur, a), c.code9);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMaxUnterdruckVolllast, a), c.code16);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMaxUnterdruckTeillast, a), c.code17);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kDVGW, a), c.code18);
    EXPECT_EQ(e.IsErfuelltAlle(CErgebnis_MF::kTemperatur, a), c.alle9);
    EXPECT_EQ(e.Urteil(kAlleGelaufen, a), std::make_pair(c.druck != 0, c.alle9 != 0));
    EXPECT_EQ(e.IsNachweisErfuellt(kAlleGelaufen, a), c.druck && c.alle9 ? 1 : 0);
    // Codes without a condition are met whatever the record holds.
    for (int code : {1, 3, 5, 8, 15, 19, -1}) EXPECT_EQ(e.IsErfuellt(code, a), 1) << code;
    for (int code : {0, 4, 8, 10}) EXPECT_EQ(e.IsErfuelltAlle(code, a), 1) << code;
}

INSTANTIATE_TEST_SUITE_P(Bedingungen, ErgebnisMFUrteilTabelle, ::testing::ValuesIn(kUrteile),
                         [](const auto& info) { return std::string(info.param.name); });

// The layout and the record may hold occupancy tables of different sizes; only the cells both
// hold are judged.
TEST_F(ErgebnisMFUrteil, LayoutAndRecordOfDifferentSizes)
{
    m_aufbau->SetGroesse(9, 8);
    for (auto& anz : m_aufbau->AnzFst) anz.m_sW = 8;
    CErgebnis_MF klein(5, 5);
    Z(klein, 0, 4, 4).MassenstromRef = 0.02;
    EXPECT_EQ(klein.IsErfuellt(CErgebnis_MF::kMassenstromAlle, *m_aufbau), 0);
    EXPECT_FALSE(klein.Urteil(kAlleGelaufen, *m_aufbau).first);

    m_aufbau->SetGroesse(5, 5);
    for (auto& anz : m_aufbau->AnzFst) anz.m_sW = 5;
    CErgebnis_MF gross(9, 8);
    Z(gross, 0, 7, 6).MassenstromRef = 0.02;
    EXPECT_EQ(gross.IsErfuellt(CErgebnis_MF::kMassenstromAlle, *m_aufbau), 1);
    EXPECT_TRUE(gross.Urteil(kAlleGelaufen, *m_aufbau).first);
    Z(gross, 0, 4, 4).MassenstromRef = 0.02;
    EXPECT_EQ(gross.IsErfuellt(CErgebnis_MF::kMassenstromAlle, *m_aufbau), 0);
}

TEST_F(ErgebnisMFUrteil, ShortText)
{
    struct Fall {
        int form;
        double d, a, b;
        std::function<void(CErgebnis_MF&)> setze;
        const char* text;
    } faelle[] = {
        {0, 0.25, 0, 0, [](CErgebnis_MF&) {}, "rund : 0.250 m    P +     T +     w +     S + "},
        {1, 0.1806, 0, 0, [](CErgebnis_MF& e) { Z(e, 0, 0, 0).MassenstromRef = 1.0; },
         "quadratisch : 0.181 m    P -     T +     w +     S + "},
        {2, 0, 0.2, 0.3, [](CErgebnis_MF& e) { e.Abschnitte()[2].Tg = 200.0; },
         "rechteckig : 0.200 x 0.300 m    P +     T -     w +     S + "},
        {3, 0, 0.15, 0.25,
         [](CErgebnis_MF& e) {
             Z(e, 2, 1, 0).Geloest = 0;
             e.Abschnitte()[0].Tg2 = 1.0;
         },
         "oval : 0.150 x 0.250 m    P -     T -     w +     S + "},
        {4, 0.3, 0.3, 0.3, [](CErgebnis_MF&) {}, "    P +     T +     w +     S + "},
    };
    for (const Fall& f : faelle) {
        CErgebnis_MF e(5, 5);
        e.QForm = f.form;
        e.Durchmesser = f.d;
        e.SeiteA = f.a;
        e.SeiteB = f.b;
        f.setze(e);
        EXPECT_EQ(e.GetKurzText(kAlleGelaufen, *m_aufbau), f.text);
    }
}

// The document's list of candidates' results is emptied with the other result lists and stays
// with its document when the document is copied.
TEST_F(ErgebnisMF, DocumentKeepsTheCandidatesOfAnOptimisation)
{
    CBrantelDoc doc;
    doc.ErgebnisListeMF.push_back(std::make_unique<CErgebnis_MF>(5, 5));
    doc.ErgebnisListeMF.push_back(std::make_unique<CErgebnis_MF>(5, 5));
    CBrantelDoc kopie;
    kopie.CopyFrom(doc);
    EXPECT_TRUE(kopie.ErgebnisListeMF.empty());
    doc.DeleteErgebnisse();
    EXPECT_TRUE(doc.ErgebnisListeMF.empty());
}

}  // namespace
