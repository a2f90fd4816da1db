// The chimney head's condition tables of single occupancy and the verdicts taken from them. Rows
// are written by hand from the row rules: R(x, n) rounds to 1/n, the box prints "%.2f" with the
// decimal separator ','.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CalculationTestUmgebung.h"
#include "calculation/CErgebnis.h"
#include "calculation/CErgebnis_MF.h"
#include "calculation/CSKopfListe.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CSKopf.h"

namespace {

struct Zeile {
    std::string label, wert, einheit;
    bool operator==(const Zeile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << "{\"" << z.label << "\", \"" << z.wert << "\", \"" << z.einheit << "\"}";
}

const Zeile kLeer{"", "", ""};

class SKopfListeTest : public CalculationTest {
protected:
    void SetUp() override
    {
        CalculationTest::SetUp();
        m_u.bErgebnisGueltig = true;
        m_u.nKopfStatus = 1;
        m_u.cTrenner = ',';
    }

    CErgebnis& Neu(int nCode)
    {
        m_ergebnisse.push_back(std::make_unique<CErgebnis>());
        CErgebnis& e = *m_ergebnisse.back();
        e.LastfallCode = nCode;
        return e;
    }

    // A record that meets everything: Pz 12.346 (R: 12.35), Pze 10, PB 2, Tiob 45.26 (R: 45.3), Tg 40.
    CErgebnis& Erfuellt(int nCode)
    {
        CErgebnis& e = Neu(nCode);
        e.Pz = 12.346;
        e.Pze = 10.0;
        e.PzeZuluft = 2.0;
        e.Tiob = 45.26;
        e.Tg = 40.0;
        return e;
    }

    std::vector<Zeile> Liste(CSKopfListe::Art art = CSKopfListe::BEDINGUNGEN, int nArg = 0,
                             std::vector<int>* pCodes = nullptr)
    {
        CSKopfListe liste(m_ergebnisse, nullptr, m_u, art);
        std::vector<Zeile> rows;
        Zeile z;
        while (liste.GetZeile(z.label, z.wert, z.einheit, nArg)) {
            rows.push_back(z);
            if (pCodes) pCodes->push_back(liste.GetZeilenCode());
            if (rows.size() > 200) break;  // a listing that never ends
        }
        return rows;
    }

    CSKopfListe::Ergebnisse m_ergebnisse;
    CSKopfListe::Umgebung m_u;
};

TEST_F(SKopfListeTest, FullLoadOnlyResultListsGroupZeroAndEnds)
{
    Erfuellt(CSKopfListe::kVolllast);
    std::vector<int> codes;
    const std::vector<Zeile> erwartet = {
        {"Pz - Pze", "2,35", "Pa"},    // 12.35 − 10.00
        {"Pz - PB ", "10,35", "Pa"},   // 12.35 − 2.00
        kLeer,                         // no maximum permissible under-pressure
        {"Tiob - Tg", "5,30", "°C"},   // 45.3 − 40.0
        kLeer,                         // no lower section reached a wall temperature
        kLeer,
        kLeer,
    };
    EXPECT_EQ(Liste(CSKopfListe::BEDINGUNGEN, 0, &codes), erwartet);
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
}

TEST_F(SKopfListeTest, ReducedLoadStandsInForFullLoad)
{
    CErgebnis& e = Erfuellt(CSKopfListe::kVolllast | CSKopfListe::kReduziert);
    e.MinAbschnittWert = 41.04;  // R: 41.0; 41.0 − 40.0
    const auto rows = Liste();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (Zeile{"Pz - Pze", "2,35", "Pa"}));
    EXPECT_EQ(rows[4], (Zeile{"Tirb - Tg", "1,00", "°C"}));
}

TEST_F(SKopfListeTest, GroupsOfTheLoadCasesWithTheirCaptions)
{
    Erfuellt(CSKopfListe::kVolllast);
    Erfuellt(CSKopfListe::kTeillast);
    Erfuellt(CSKopfListe::kNebenluft | CSKopfListe::kVolllast);
    Erfuellt(CSKopfListe::kNebenluft | CSKopfListe::kTeillast);
    m_u.bWrzMaxUnterdruck = true;

    std::vector<int> codes;
    const auto rows = Liste(CSKopfListe::BEDINGUNGEN, 0, &codes);
    ASSERT_EQ(rows.size(), 28u);
    // Rows 0 and 2 of every group but the very first row carry "@" and the group's caption.
    EXPECT_EQ(rows[0].label, "Pz - Pze");
    EXPECT_EQ(rows[2].label, "Pzem - Pzm@");
    EXPECT_EQ(rows[7].label, "Pz - Pze@Teillast");
    EXPECT_EQ(rows[9].label, "Pzem - Pzm@Teillast");
    EXPECT_EQ(rows[14].label, "Pz - Pze@Volllast/Einstellwert/NLV");
    EXPECT_EQ(rows[21].label, "Pz - Pze@Teillast/NLV");
    EXPECT_EQ(rows[8].label, "Pz - PB ");
    // Each group starts a result box at a multiple of 10.
    EXPECT_EQ(codes[7], 10);
    EXPECT_EQ(codes[14], 20);
    EXPECT_EQ(codes[21], 30);

    m_u.bDin18160 = true;
    EXPECT_EQ(Liste()[14].label, "Pz - Pze@DIN18160-1 (S.47,A.11.2)/NLV");
}

TEST_F(SKopfListeTest, GasApplianceWithoutFanShowsItsSecondaryAirCases)
{
    // The draught diverter's state took the place of full load.
    m_u.bGasOhneGeblaese = true;
    Erfuellt(CSKopfListe::kNebenluft | CSKopfListe::kVolllast).Pz = 13.0;  // 13.00 − 10.00
    Erfuellt(CSKopfListe::kTeillast).Pz = 10.5;                            // 10.50 − 10.00
    std::vector<int> codes;
    const auto rows = Liste(CSKopfListe::BEDINGUNGEN, 0, &codes);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], (Zeile{"Pz - Pze", "3,00", "Pa"}));            // code 9 for full load
    EXPECT_EQ(rows[7], (Zeile{"Pz - Pze@Teillast", "0,50", "Pa"}));   // no code 10: code 2
    EXPECT_EQ(codes.back(), 19);

    // With a secondary-air device the ordinary groups apply: full load with the device shut.
    Erfuellt(CSKopfListe::kVolllast).Pz = 11.0;  // 11.00 − 10.00
    m_u.bNebenluft = true;
    const auto mitNebenluft = Liste();
    ASSERT_EQ(mitNebenluft.size(), 21u);
    EXPECT_EQ(mitNebenluft[0].wert, "1,00");
    EXPECT_EQ(mitNebenluft[14], (Zeile{"Pz - Pze@Volllast/Einstellwert/NLV", "3,00", "Pa"}));
}

// Layout kinds: which labels the first rows take.
struct ArtFall {
    const char* name;
    int nFeuerstaette;
    bool bUeberdruck;
    Zeile zeile0, zeile1;
};

class SKopfListeArten : public SKopfListeTest, public ::testing::WithParamInterface<ArtFall> {};

TEST_P(SKopfListeArten, FirstRows)
{
    const ArtFall& f = GetParam();
    m_u.nFeuerstaette = f.nFeuerstaette;
    m_u.bUeberdruck = f.bUeberdruck;
    Erfuellt(CSKopfListe::kVolllast);
    const auto rows = Liste();
    ASSERT_EQ(rows.size(), 7u) << f.name;
    EXPECT_EQ(rows[0], f.zeile0) << f.name;
    EXPECT_EQ(rows[1], f.zeile1) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Feuerstaetten, SKopfListeArten,
    ::testing::Values(ArtFall{"ordinary", 0, false, {"Pz - Pze", "2,35", "Pa"}, {"Pz - PB ", "10,35", "Pa"}},
                      ArtFall{"open_fireplace", 1, false, {"Pz - Pze", "2,35", "Pa"}, {"Pz - PB ", "10,35", "Pa"}},
                      ArtFall{"exhaust_air_system", 2, false, {"Pz - Pze", "2,35", "Pa"}, kLeer},
                      ArtFall{"positive_pressure", 0, true, {"Pzoe - Pzo", "2,35", "Pa"}, kLeer}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows print the rounded differences; the verdict texts are the record's judgement, which the
// listing leaves alone. The transition row of kind 2 shows Pz − (PB + Pfv2), the supply-air
// condition the run judges: the draught left behind the transition covers the supply air.
struct UrteilFall {
    const char* name;
    double pz, pfv2, pb, tiob, tirb;
    int nFeuerstaette;
    const char* zeile1;      // printed value of row 1 ("" when not shown)
    const char* fktDruck;
    const char* fktTemp;
};

class SKopfUrteil : public SKopfListeTest, public ::testing::WithParamInterface<UrteilFall> {};

TEST_P(SKopfUrteil, RowsPrintTheDifferencesAndTheVerdictIsTheRecordsJudgement)
{
    const UrteilFall& f = GetParam();
    m_u.nFeuerstaette = f.nFeuerstaette;
    CErgebnis& e = Neu(CSKopfListe::kVolllast);
    e.Pz = f.pz;
    e.Pze = 0.1;
    e.UebergangArt = 2;
    e.UebergangDruck = f.pfv2;
    e.PzeZuluft = f.pb;
    e.Tiob = f.tiob;
    e.Tg = 40.0;
    e.MinAbschnittWert = f.tirb;
    e.Beurteile(e.LastfallCode, 0, f.nFeuerstaette);
    EXPECT_EQ(e.Fkt[0], f.fktDruck) << f.name;
    EXPECT_EQ(e.Fkt[1], f.fktTemp) << f.name;

    const auto rows = Liste();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1].wert, f.zeile1) << f.name;
    EXPECT_EQ(Liste(), rows);
    EXPECT_EQ(e.Fkt[0], f.fktDruck) << f.name;
    EXPECT_EQ(e.Fkt[1], f.fktTemp) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SKopfUrteil,
    ::testing::Values(
        // 0.30 − (0.10 + 0.20) is −5.6e-17 in binary, 0 in hundredths: printed "0.00", and met.
        UrteilFall{"minus_zero", 0.3, 0.1, 0.2, 45.0, 9999.0, 0, "0,00", "ja", "ja"},
        // 0.19 < 0.20: the supply-air condition fails.
        UrteilFall{"supply_air_short", 0.19, 0.0, 0.2, 45.0, 9999.0, 0, "-0,01", "nein", "ja"},
        // The exhaust-air system has no Pz − PB row and no supply-air condition.
        UrteilFall{"exhaust_air_system_no_pb_row", 0.19, 0.0, 0.2, 45.0, 9999.0, 2, "", "ja", "ja"},
        // Tiob 39.94 → 39.9; 39.9 − 40.0 = −0.1.
        UrteilFall{"inner_wall_too_cold", 0.5, 0.1, 0.2, 39.94, 9999.0, 0, "0,20", "ja", "nein"},
        // Tirb 39.96 → 40.0: met; Tirb 39.0 → −1.0: not met.
        UrteilFall{"lower_section_at_limit", 0.5, 0.1, 0.2, 45.0, 39.96, 0, "0,20", "ja", "ja"},
        UrteilFall{"lower_section_too_cold", 0.5, 0.1, 0.2, 45.0, 39.0, 0, "0,20", "ja", "nein"},
        // A positive-pressure appliance behind two connecting pieces: 13.22 − (3.00 + 16.40) = −6.18 Pa
        // fails the supply-air condition, though 13.22 ≥ 3.00.
        UrteilFall{"behind_the_transition_short", 13.22, 16.4, 3.0, 45.0, 9999.0, 0, "-6,18", "nein", "ja"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fan taken over counts in both pressure rows, and their labels say so; the value block keeps the
// system's own draught. Pz 9.55, the fan's 2.48, Pze 12.03, PB 3.00: 9.55 + 2.48 − 12.03 = 0,
// 12.03 − 3.00 = 9.03; behind a transition of 1.50 Pa: 12.03 − (3.00 + 1.50) = 7.53.
TEST_F(SKopfListeTest, AFanTakenOverCountsInThePressureRows)
{
    CErgebnis& e = Erfuellt(CSKopfListe::kVolllast);
    e.Pz = 9.55;
    e.Pze = 12.03;
    e.PzeZuluft = 3.0;
    e.MitSauger = 1;
    e.PzSauger = 2.48;
    auto rows = Liste();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Zeile{"Pz+Prs-Pze", "0,00", "Pa"}));
    EXPECT_EQ(rows[1], (Zeile{"Pz+Prs-PB", "9,03", "Pa"}));
    e.UebergangArt = CErgebnis::kUebergangZwischenVerb;
    e.UebergangDruck = 1.5;
    rows = Liste();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], (Zeile{"Pz+Prs-(PB+Pfv2)", "7,53", "Pa"}));
    const auto werte = Liste(CSKopfListe::WERTE);
    ASSERT_GE(werte.size(), 4u);
    EXPECT_EQ(werte[3], (Zeile{"Pz", "9,55", "Pa"}));
}

// With a secondary-air device the loads' groups show the records judged with the device shut; the
// device's states follow in groups of their own, which are not judged.
TEST_F(SKopfListeTest, ADevicesStatesFollowTheLoadsUnjudged)
{
    m_u.bNebenluft = true;
    Erfuellt(CSKopfListe::kVolllast).Tiob = 39.0;  // 39 − 40
    Erfuellt(CSKopfListe::kVolllast | CSKopfListe::kNebenluft).Tiob = 41.0;
    std::vector<int> codes;
    const auto rows = Liste(CSKopfListe::BEDINGUNGEN, 0, &codes);
    ASSERT_EQ(rows.size(), codes.size());
    std::vector<std::pair<int, std::string>> temperatur;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].label == "Tiob - Tg") temperatur.emplace_back(codes[i] / 10, rows[i].wert);
    const std::vector<std::pair<int, std::string>> erwartet = {{0, "-1,00"}, {2, "1,00"}};
    EXPECT_EQ(temperatur, erwartet);
    EXPECT_TRUE(CSKopfListe::IsGruppeBeurteilt(0));
    EXPECT_TRUE(CSKopfListe::IsGruppeBeurteilt(1));
    EXPECT_FALSE(CSKopfListe::IsGruppeBeurteilt(2));
    EXPECT_FALSE(CSKopfListe::IsGruppeBeurteilt(3));
    EXPECT_EQ(CSKopfListe::FindHauptErgebnis(m_ergebnisse), 0);
}

TEST_F(SKopfListeTest, ValueBlockOfARecord)
{
    Erfuellt(CSKopfListe::kVolllast);
    CErgebnis& e = Erfuellt(CSKopfListe::kTeillast);
    e.Tob = 80.04;
    e.Pzmin = 3.5;
    e.Wmin = 0.5;
    m_u.dLuftdruck_Pa = 97000.0;
    m_u.dLuftdichte_kgm3 = 1.1734;
    std::vector<int> codes;
    const std::vector<Zeile> erwartet = {
        {"Tiob", "45,3", "°C"},     // R(45.26, 10), written to tenths
        {"Tob", "80,0", "°C"},      // R(80.04, 10)
        {"Tg", "40,0", "°C"},
        {"Pz", "12,35", "Pa"},      // 12.346 unrounded, printed to 2 places
        {"Pze", "10,00", "Pa"},
        {"PB", "2,00", "Pa"},
        {"Pzmin", "3,50", "Pa"},
        {"wmin", "0,50", "m/s"},
        {"pL", "97000,00", "Pa"},
        {"RhoL", "1,17", "kg/m³"},
    };
    EXPECT_EQ(Liste(CSKopfListe::WERTE, 1, &codes), erwartet);
    EXPECT_EQ(codes.front(), 100);
    EXPECT_EQ(codes.back(), 109);

    // Positive pressure: the draughts as overpressures, no Pzmin; the plain standard: no wmin.
    m_u.bUeberdruck = true;
    m_u.bEN13384 = true;
    const auto rows = Liste(CSKopfListe::WERTE, 1);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[3], (Zeile{"Pzo", "-12,35", "Pa"}));
    EXPECT_EQ(rows[4], (Zeile{"Pzoe", "-10,00", "Pa"}));
    EXPECT_EQ(rows[6], kLeer);
    EXPECT_EQ(rows[7], kLeer);
}

TEST_F(SKopfListeTest, NothingWithoutValidResultOrRecord)
{
    Erfuellt(CSKopfListe::kVolllast);
    struct Fall {
        const char* name;
        bool bGueltig;
        int nStatus;
        int nIndex;
    };
    for (const Fall& f : {Fall{"result not valid", false, 1, 0}, Fall{"head not calculated", true, 0, 0},
                          Fall{"index beyond the records", true, 1, 1}}) {
        m_u.bErgebnisGueltig = f.bGueltig;
        m_u.nKopfStatus = f.nStatus;
        EXPECT_TRUE(Liste(CSKopfListe::BEDINGUNGEN, f.nIndex).empty()) << f.name;
        EXPECT_TRUE(Liste(CSKopfListe::WERTE, f.nIndex).empty()) << f.name;
    }
}

TEST_F(SKopfListeTest, TwoListingsKeepTheirOwnRows)
{
    Erfuellt(CSKopfListe::kVolllast);
    CSKopfListe a(m_ergebnisse, nullptr, m_u), b(m_ergebnisse, nullptr, m_u, CSKopfListe::WERTE);
    Zeile z;
    ASSERT_TRUE(a.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z.label, "Pz - Pze");
    ASSERT_TRUE(b.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z.label, "Tiob");
    ASSERT_TRUE(a.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z.label, "Pz - PB ");
    // The separator is the one passed in.
    m_u.cTrenner = '.';
    CSKopfListe c(m_ergebnisse, nullptr, m_u);
    ASSERT_TRUE(c.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z.wert, "2.35");
}

}  // namespace

TEST_F(SKopfListeTest, PlusSelectsTheMainRecordAndItsRowCode)
{
    Erfuellt(CSKopfListe::kVolllast);
    Erfuellt(CSKopfListe::kTeillast).Pz = 10.5;  // 10.50 − 2.00
    CSKopfListe liste(m_ergebnisse, nullptr, m_u);
    Zeile z;
    z.label = "+";
    // Main record: code 1 at index 0; the row code becomes (0 + 1) × 10, then advances to 11.
    ASSERT_TRUE(liste.GetZeile(z.label, z.wert, z.einheit, 7));
    EXPECT_EQ(liste.GetZeilenCode(), 11);
    EXPECT_EQ(z, (Zeile{"Pz - PB ", "8,50", "Pa"}));
}

TEST_F(SKopfListeTest, SettingsComeFromLayoutAndDocument)
{
    CAufBauE aufbau;
    TestDokument doc;
    aufbau.SetDokument(&doc);
    aufbau.Ueberdruck.m_sW = 1;
    aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 0.0;
    aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
    aufbau.Grunddaten.CalcLuftdruck();
    doc.m_werte[DwEN13384] = 1;
    doc.m_werte[DwWrzMaxUnterdruck] = 1;
    CSKopfListe::Umgebung u = CSKopfListe::UmgebungAus(aufbau, doc);
    EXPECT_TRUE(u.bUeberdruck);
    EXPECT_TRUE(u.bEN13384);
    EXPECT_TRUE(u.bWrzMaxUnterdruck);
    EXPECT_FALSE(u.bMehrfach);
    // At 0 m the base data give p_L = 97000 Pa (barometric formula at z = 0).
    EXPECT_NEAR(u.dLuftdruck_Pa, 97000.0, 0.5);
    EXPECT_EQ(u.nBelegMax, aufbau.GetBelegMax());

    u.bErgebnisGueltig = true;
    u.nKopfStatus = 1;
    m_u = u;
    Erfuellt(CSKopfListe::kVolllast);
    const auto rows = Liste();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].label, "Pzoe - Pzo");
    EXPECT_EQ(rows[2].label, "Pzom - Pzoem@");
}

TEST_F(SKopfListeTest, ListingOfTheHeadsOwnRecords)
{
    CAufBauE aufbau;
    TestDokument doc;
    aufbau.SetDokument(&doc);
    aufbau.Feuerstaette.m_sW = 2;
    CSKopf kopf;
    kopf.SetDokument(&doc);
    kopf.pAufbau = &aufbau;
    kopf.m_nStatus = 1;
    kopf.nSpalte[CSKopf::SP_ALLE_TEILLAST] = 4;
    kopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
    CErgebnis& e = *kopf.aErgebnisse.back();
    e.LastfallCode = CSKopfListe::kVolllast;
    e.Pz = 3.0;
    e.Pze = 4.0;  // 3.00 − 4.00

    const CSKopfListe::Umgebung u = CSKopfListe::UmgebungDesKopfs(kopf, true, ',');
    EXPECT_EQ(u.nLaufAlleTeillast, 4);
    EXPECT_EQ(u.nLaufEinzelVolllast, -1);
    EXPECT_EQ(u.nFeuerstaette, 2);
    CSKopfListe liste(kopf.aErgebnisse, kopf.pErgebnisMF.get(), u);
    Zeile z;
    ASSERT_TRUE(liste.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z, (Zeile{"Pz - Pze", "-1,00", "Pa"}));
    ASSERT_TRUE(liste.GetZeile(z.label, z.wert, z.einheit, 0));
    EXPECT_EQ(z, kLeer);  // an exhaust-air system has no Pz − PB row

    // Without a valid result the head lists nothing.
    CSKopfListe ungueltig(kopf.aErgebnisse, nullptr, CSKopfListe::UmgebungDesKopfs(kopf, false, ','));
    EXPECT_FALSE(ungueltig.GetZeile(z.label, z.wert, z.einheit, 0));
}

// ---------------------------------------------------------------- multiple occupancy

namespace {

class SKopfListeMFTest : public SKopfListeTest {
protected:
    void SetUp() override
    {
        SKopfListeTest::SetUp();
        m_u.bMehrfach = true;
        m_u.nBelegMax = 2;
        m_u.anzFst = {2, 1};
        m_u.nLaufAlleTeillast = 3;
        m_u.nLaufEinzelVolllast = 5;
        CErgebnis_MF::Matrix& alle = m_mf.GetMatrix(CErgebnis_MF::kAlleVolllast);
        // B1.1: 12.5 g/s against 10 g/s required; 5 Pa draught against 2 Pa supply-air pressure.
        alle.At(0, 0) = Zelle(0.010, 0.0125, 5.0, 2.0);
        // B1.2: 9.5 g/s against 10 g/s; 1 Pa against 1.25 Pa.
        alle.At(0, 1) = Zelle(0.010, 0.0095, 1.0, 1.25);
        // B2.1: no solution.
        alle.At(1, 0) = Zelle(0.010, 0.0, 0.0, 0.0);
        alle.At(1, 0).Geloest = 0;
    }

    static CErgebnis_MF::Zelle Zelle(double mRef, double m, double pz, double pb)
    {
        CErgebnis_MF::Zelle z;
        z.MassenstromRef = mRef;
        z.Massenstrom = m;
        z.Druck = pz;
        z.Zuluft = pb;
        return z;
    }

    std::vector<Zeile> ListeMF(int nTabelle, bool* pAlleErfuellt = nullptr)
    {
        CSKopfListe liste(m_ergebnisse, &m_mf, m_u);
        std::vector<Zeile> rows;
        Zeile z;
        while (liste.GetZeile(z.label, z.wert, z.einheit, nTabelle)) {
            rows.push_back(z);
            if (rows.size() > 200) break;
        }
        if (pAlleErfuellt) *pAlleErfuellt = liste.AlleErfuellt();
        return rows;
    }

    CErgebnis_MF m_mf{2, 2};
};

TEST_F(SKopfListeMFTest, MassFlowRowsPerHeatGeneratorWithUnsolvedCell)
{
    bool alle = true;
    const std::vector<Zeile> erwartet = {
        {"B1.1 : 2.50 ", "", ""},    // (0.0125 − 0.010) × 1000
        {"B1.2 : -0.50 ", "", "-"},  // (0.0095 − 0.010) × 1000
        {"B2.1 :   *  ", "", "-"},   // no solution
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_MASSENSTROM_ALLE_VL, &alle), erwartet);
    EXPECT_FALSE(alle);
}

TEST_F(SKopfListeMFTest, SupplyAirRowsAndPositivePressure)
{
    const std::vector<Zeile> erwartet = {
        {"B1.1 : 3.00 ", "", ""},    // 5 − 2
        {"B1.2 : -0.25 ", "", "-"},  // 1 − 1.25
        {"B2.1 :   *  ", "", "-"},
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_ZULUFT_ALLE_VL), erwartet);
    // With positive pressure an empty row for every heat generator, then the end.
    m_u.bUeberdruck = true;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_ZULUFT_ALLE_VL), (std::vector<Zeile>{kLeer, kLeer, kLeer}));
}

// Behind a fan each heat generator's draught with the fan's share over its need, as the proof
// judges it; without a fan the flow alone stands for it and the table stays empty.
TEST_F(SKopfListeMFTest, DraughtRowsWithTheFansShare)
{
    CErgebnis_MF::Matrix& alle = m_mf.GetMatrix(CErgebnis_MF::kAlleVolllast);
    alle.At(0, 0).DruckNotwendig = 9.0;
    alle.At(0, 1).DruckNotwendig = 4.51;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_DRUCK_ALLE_VL), (std::vector<Zeile>{kLeer, kLeer, kLeer}));

    m_mf.Sauger.Aktiv = 1;
    m_mf.Sauger.Anteil = 3.5;
    for (int r = 0; r < alle.Zeilen(); ++r)
        for (int p = 0; p < alle.Spalten(); ++p) alle.At(r, p).SaugerAnteil = 3.5;
    bool bAlle = true;
    const std::vector<Zeile> erwartet = {
        {"B1.1 : -0.50 ", "", "-"},  // 5 + 3.5 − 9
        {"B1.2 : -0.01 ", "", "-"},  // 1 + 3.5 − 4.51
        {"B2.1 :   *  ", "", "-"},
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_DRUCK_ALLE_VL, &bAlle), erwartet);
    EXPECT_FALSE(bAlle);
    alle.At(0, 0).DruckNotwendig = 8.5;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_DRUCK_ALLE_VL).front(), (Zeile{"B1.1 : 0.00 ", "", ""}));
    // With positive pressure the cells hold overpressures, which the fan's draught lowers:
    // −(−5 − 3.5 − (−9)) = −0.5.
    m_u.bUeberdruck = true;
    alle.At(0, 0).Druck = -5.0;
    alle.At(0, 0).DruckNotwendig = -9.0;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_DRUCK_ALLE_VL).front(), (Zeile{"B1.1 : -0.50 ", "", "-"}));
    // A state that did not run.
    m_u.nLaufEinzelVolllast = -1;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_DRUCK_EINZEL_VL), (std::vector<Zeile>{kLeer, kLeer, kLeer}));
}

TEST_F(SKopfListeMFTest, StatesThatDidNotRunGiveEmptyRows)
{
    m_u.nLaufAlleTeillast = -1;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_MASSENSTROM_ALLE_TL), (std::vector<Zeile>{kLeer, kLeer, kLeer}));
    EXPECT_EQ(ListeMF(CSKopfListe::MF_MASSENSTROM_EINZEL_TL), (std::vector<Zeile>{kLeer, kLeer, kLeer}));

    // Each alone at part load: a cell that does not apply stays empty.
    m_u.nLaufAlleTeillast = 3;
    CErgebnis_MF::Matrix& m = m_mf.GetMatrix(CErgebnis_MF::kEinzelTeillast);
    m.At(0, 0) = Zelle(0.004, 0.0045, 0.0, 0.0);
    m.At(0, 1) = Zelle(CErgebnis_MF::kNichtAnwendbar, 0.0, 0.0, 0.0);
    m.At(1, 0) = Zelle(0.004, 0.004, 0.0, 0.0);
    const std::vector<Zeile> erwartet = {
        {"B1.1 : 0.50 ", "", ""},  // (0.0045 − 0.004) × 1000
        kLeer,
        {"B2.1 : 0.00 ", "", ""},
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_MASSENSTROM_EINZEL_TL), erwartet);
}

TEST_F(SKopfListeMFTest, SectionRowsOfTemperatureAndVelocity)
{
    auto& a = m_mf.Abschnitte();
    ASSERT_EQ(a.size(), 5u);  // BelegMax + 3
    a[0].Tiob = 60.0;
    a[0].Tg = 40.0;
    a[1].Tiob = CErgebnis_MF::kNichtGerechnet;
    a[2].Tiob = 38.5;
    a[2].Tg = 40.0;
    a[0].Wm = 2.0;
    a[0].Wmin = 0.5;
    a[1].Wm = 0.4;
    a[1].Wmin = 0.5;

    bool alle = true;
    const std::vector<Zeile> temperatur = {
        {"B1 : 20.0 ", "", ""},   // 60 − 40
        kLeer,                    // not calculated
        {"B3 : -1.5 ", "", "-"},  // 38.5 − 40
        kLeer,                    // Tiob 0
        kLeer,
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_TEMPERATUR, &alle), temperatur);
    EXPECT_FALSE(alle);

    // Wet operation inside the building: only the last entry before the first one without value.
    m_u.bFeucht = true;
    m_u.nLage = 0;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_TEMPERATUR), (std::vector<Zeile>{{"B1 : 20.0 ", "", ""}}));

    // The velocity rows end at the first entry without velocity.
    const std::vector<Zeile> geschwindigkeit = {
        {"B1 : 1.5 ", "", ""},    // 2.0 − 0.5
        {"B2 : -0.1 ", "", "-"},  // 0.4 − 0.5
    };
    EXPECT_EQ(ListeMF(CSKopfListe::MF_GESCHWINDIGKEIT), geschwindigkeit);
}

TEST_F(SKopfListeMFTest, FurtherValuesAndUnknownTables)
{
    m_mf.Zusatzwerte = {1.0, 3.5, 0.0};
    bool alle = false;
    EXPECT_EQ(ListeMF(CSKopfListe::MF_ZUSATZ, &alle), (std::vector<Zeile>{{"S : 2.5 ", "", ""}}));  // 3.5 − 1.0
    EXPECT_TRUE(alle);
    EXPECT_TRUE(ListeMF(9).empty());
    EXPECT_TRUE(ListeMF(-1).empty());
}

TEST_F(SKopfListeMFTest, NothingWithoutValidResultOrRecord)
{
    m_u.bErgebnisGueltig = false;
    EXPECT_TRUE(ListeMF(CSKopfListe::MF_MASSENSTROM_ALLE_VL).empty());
    m_u.bErgebnisGueltig = true;
    CSKopfListe ohne(m_ergebnisse, nullptr, m_u);
    Zeile z;
    EXPECT_FALSE(ohne.GetZeile(z.label, z.wert, z.einheit, CSKopfListe::MF_MASSENSTROM_ALLE_VL));
    // A layout wider than the record: the cells beyond it stay empty.
    m_u.anzFst = {3, 1};
    const auto rows = ListeMF(CSKopfListe::MF_MASSENSTROM_ALLE_VL);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], kLeer);
}

}  // namespace
