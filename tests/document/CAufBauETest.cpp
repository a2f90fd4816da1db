/*
 * Checks the layout object by itself: arrangement codes, table sizes, the occupancy check, copying
 * and comparing, the file part and the picture of the floors. Speichern and Laden run the same
 * Serialize over an archive in memory, while AlteDatei writes the field order of file versions
 * before 97 by hand. A layout reads its table size from the settings when it is constructed, so a
 * test that needs another size calls Ini first. Multiple occupancy comes from an attached
 * BelegungsDoc whose m_nMehrfach is 1; without it the occupancy check passes the table unchanged.
 */
#include "document/CAufBauE.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentTestUmgebung.h"
#include "database/CVarianteTab.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "kernel/CWDouble.h"

namespace {

// Serialize branches on the archive's version, so bytes written with one number must be read back
// with the same number; the old-version tests pass theirs explicitly.
constexpr int kVersion = 119;

// The archive's constructor decides the direction: made without bytes it collects what Serialize
// writes. The parameter is not const because the same Serialize also loads.
std::vector<std::uint8_t> Speichern(CAufBauE& a, int nVersion = kVersion)
{
    brn::CArchive ar("test.bn3", nVersion);
    a.Serialize(ar);
    return ar.Bytes();
}

// AtEnd makes each load through here a check of the field count too: a field left unread would
// otherwise pass unnoticed as long as the values before it are right.
void Laden(CAufBauE& a, const std::vector<std::uint8_t>& bytes, int nVersion = kVersion)
{
    brn::CArchive ar(bytes, "test.bn3", nVersion);
    a.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
}

int Zeilen(const CAufBauE& a) { return static_cast<int>(a.AnzFst.size()); }

// The layout part of an older project file, written field by field as those versions hold it.
struct AlteWerte {
    int anordnung = 0, altAusfuehrung = 0, sanierung = 0, zuluft = 0;
    int belegungen = 1;
    int anzFst[5] = {1, 0, 0, 0, 0};
    int verbArt[5] = {};
    int gruppe = 0;  // every cell of the four group matrices, multiple occupancy only
    int abschnitte = 1;
    // Must agree with m_nMehrfach of the document attached to the loading layout. The layout part
    // written here carries no such flag, so a loader with another setting would take the fields
    // after the table for group cells, or the cells for later fields.
    bool mehrfach = false;
};

// The order of the calls is the file format, and each version threshold adds fields in the middle
// of it, not at the end. No table size is written, because files before version 97 have a fixed
// table of five rows.
std::vector<std::uint8_t> AlteDatei(int v, const AlteWerte& w)
{
    brn::CArchive ar("alt.bn1", v);
    // Writing through CWShort's own Serialize gives each field the width and extra data the class
    // stores, so the helper needs no knowledge of its bytes.
    auto kurz = [&ar](int wert) {
        CWShort s;
        s.m_sW = wert;
        s.Serialize(ar);
    };
    auto zahl = [&ar](int n) {
        for (int i = 0; i < n; ++i) CWDouble().Serialize(ar);
    };
    // Two consecutive fields get the same number, so a test case describes both with the single
    // value anordnung.
    kurz(w.anordnung);
    kurz(w.anordnung);
    kurz(w.altAusfuehrung);
    kurz(0);  // AbsSchorn
    kurz(w.sanierung);
    if (v >= 9) kurz(0);  // Aufsatz
    kurz(0);              // Hosenstueck
    kurz(-1);             // AbsVerb
    if (v >= 16) kurz(0);
    if (v >= 29) kurz(0);
    for (int wert : {0, 0, w.zuluft, 0, 0}) kurz(wert);  // AnzWrz, Feuerstaette, Zuluft, Nebenluft, -Ort
    // Base data: air pressure and two temperatures, then 10 (before 55) or 29 values, two
    // densities and the status.
    zahl(3);
    // Together with the three values before and the two after, this makes 3 + 10 + 2 = 15 numbers
    // before version 55 and 3 + 29 + 2 = 34 from then on.
    zahl(v < 55 ? 10 : 29);
    zahl(2);
    ar << std::int32_t{1};
    ar << std::int32_t{0};  // layout status
    kurz(w.belegungen);
    for (int n : w.anzFst) kurz(n);
    // One column less than the ten of a new table: the last column is not in these files and keeps
    // its default after a load. With nine columns the groups take 5 x 9 x 4 = 180 values, plus 45
    // section counts from version 76.
    const int spalten = v < 13 ? 5 : 9;
    if (w.mehrfach)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < spalten; ++c) {
                // The file is ordered by cell, not by matrix: the four group values of a cell lie
                // together, followed by its section count where the version has one.
                for (int m = 0; m < 4; ++m) kurz(w.gruppe);
                if (v >= 76) kurz(w.abschnitte);
            }
    if (v >= 15)
        for (int r = 0; r < 5; ++r) {
            kurz(0);  // spare value
            kurz(w.verbArt[r]);
            for (int c = 0; c < spalten; ++c) kurz(0);
        }
    if (v >= 24) {
        kurz(0);                              // AbgasAbluftAnlage
        for (int r = 0; r < 5; ++r) kurz(1);  // Abluft
    }
    if (v >= 30) kurz(0);  // Waermetauscher
    if (v >= 54) {
        CWString().Serialize(ar);
        // From version 54 the arrangement code is stored itself, here the default in the last of
        // the four values. Older files lack it, so the loader derives it from the first fields.
        // The code needs more than 16 bits, so m_sW must be wider than a short.
        for (int wert : {0, 0, 0, 0x10000000}) kurz(wert);
    }
    if (v >= 85) kurz(0);
    return ar.Bytes();
}

}  // namespace

// ---- Arrangement code ----

struct AnordnungFall {
    int code;
    int muster;
    bool erwartet;
};

class IsAnordnung : public ::testing::TestWithParam<AnordnungFall> {};

// Each pattern digit that is not zero must equal the code's digit at the same place. This is not a
// bit test: 0x20003000 against 0x1000 has to fail because 3 differs from 1, although the bit of 1
// is set in 3.
TEST_P(IsAnordnung, ZeroDigitsOfThePatternMatchAnything)
{
    const AnordnungFall f = GetParam();
    EXPECT_EQ(CAufBauE::IsAnordnung(f.code, f.muster), f.erwartet) << std::hex << f.code << " / " << f.muster;
}

// The name generator joins code and pattern because several codes occur with more than one
// pattern, and GoogleTest needs distinct names within a suite.
INSTANTIATE_TEST_SUITE_P(
    Layout, IsAnordnung,
    ::testing::Values(
        // concentric in the shaft: digit 7 is 3
        AnordnungFall{0x20010130, 0x30, true}, AnordnungFall{0x20001130, 0x30, true},
        AnordnungFall{0x20010230, 0x30, true}, AnordnungFall{0x20001230, 0x30, true},
        AnordnungFall{0x20012120, 0x30, false},
        // ventilated, not ventilated, partly in the shaft
        AnordnungFall{0x10000120, 0x20, true}, AnordnungFall{0x10000110, 0x20, false},
        AnordnungFall{0x10000110, 0x10, true}, AnordnungFall{0x20001210, 0x200, true},
        AnordnungFall{0x20001110, 0x200, false},
        // kinds of separate air line and the concentric connecting piece
        AnordnungFall{0x20001000, 0x1000, true}, AnordnungFall{0x20003000, 0x1000, false},
        AnordnungFall{0x20003120, 0x3000, true}, AnordnungFall{0x20012000, 0x2000, true},
        AnordnungFall{0x20012000, 0x10000, true}, AnordnungFall{0x20001000, 0x10000, false},
        // whole codes and the first digit
        AnordnungFall{0x20010130, 0x20010130, true}, AnordnungFall{0x20010130, 0x10000000, false}),
    [](const auto& i) { return brn::Format("%08X_%X", i.param.code, i.param.muster); });

TEST(IsAnordnungNull, MatchesEveryCodeOfTheLayoutPage)
{
    for (const auto& e : CAufBauE::AnordnungsTabelle()) EXPECT_TRUE(CAufBauE::IsAnordnung(e.nCode, 0));
    // The count is fixed on purpose, so that a row added to or lost from the table shows here; the
    // loop alone would pass with an empty table.
    EXPECT_EQ(CAufBauE::AnordnungsTabelle().size(), 21u);
}

struct SchachtFall {
    int code;
    int schacht;
    int ringspalt;
};

class SchachtArt : public ::testing::TestWithParam<SchachtFall> {};

// Digit 7 is the second hex digit from the right. It gives the shaft kind directly and the ring
// gap as one less, but not below 0: 0x20001230 has a 3 there and yields 3 and 2, 0x20001110 has a
// 1 and yields 1 and 0.
TEST_P(SchachtArt, FollowsDigitSevenOfTheCode)
{
    const SchachtFall f = GetParam();
    EXPECT_EQ(CAufBauE::GetSchachtArt(f.code), f.schacht) << std::hex << f.code;
    EXPECT_EQ(CAufBauE::GetRingspaltArt(f.code), f.ringspalt) << std::hex << f.code;
}

INSTANTIATE_TEST_SUITE_P(Layout, SchachtArt,
                         ::testing::Values(SchachtFall{0x10000000, 0, 0}, SchachtFall{0x10000120, 2, 1},
                                           SchachtFall{0x20001110, 1, 0}, SchachtFall{0x20001230, 3, 2},
                                           SchachtFall{0x10000210, 1, 0}, SchachtFall{0x20012120, 2, 1},
                                           SchachtFall{0x20010000, 0, 0}, SchachtFall{0x20010130, 3, 2}),
                         [](const auto& i) { return brn::Format("%08X", i.param.code); });

TEST(MatrixId, TableOfFiveRowsAndTenColumns)
{
    EXPECT_EQ(CAufBauE::GetMatrixId(0, 0), 1404);
    // The ids do not run on row by row: the end of row 0 is 1450 while cell (4, 8) is 1449. They
    // have to be looked up and cannot be computed from row and column.
    EXPECT_EQ(CAufBauE::GetMatrixId(0, 9), 1450);
    EXPECT_EQ(CAufBauE::GetMatrixId(1, 5), 1434);
    EXPECT_EQ(CAufBauE::GetMatrixId(1, 6), 1438);
    EXPECT_EQ(CAufBauE::GetMatrixId(4, 8), 1449);
    // Outside five rows and ten columns the result is 0, also for a negative row. The layout's own
    // table can have more rows than this, so callers must expect 0 for them.
    EXPECT_EQ(CAufBauE::GetMatrixId(5, 0), 0);
    EXPECT_EQ(CAufBauE::GetMatrixId(0, 10), 0);
    EXPECT_EQ(CAufBauE::GetMatrixId(-1, 0), 0);
}

// ---- Construction, sizes, options ----

using Layout = DocumentTest;

TEST_F(Layout, ConstructionDefaults)
{
    CAufBauE a;
    EXPECT_EQ(a.Belegungen.m_sW, 1);
    EXPECT_EQ(a.VarianteNr, -1);
    EXPECT_EQ(a.ArtUnveraendert, 1);
    EXPECT_EQ(a.AnordnungCode.m_sW, 0x10000000);
    EXPECT_EQ(a.GetBelegMax(), 5);
    EXPECT_EQ(a.GetBelegFst(), 5);
    ASSERT_EQ(Zeilen(a), 5);
    EXPECT_EQ(a.AnzFst[0].m_sW, 1);
    EXPECT_EQ(a.AnzFst[1].m_sW, 0);
    EXPECT_EQ(a.Abluft[3].m_sW, 1);
    // The group matrices have two columns for each possible heat generator of a row, 2 x 5 = 10,
    // while the operating state matrices have one, hence the five columns of NwTemperatur.
    EXPECT_EQ(a.GruppeRaum.Spalten(), 10);
    EXPECT_EQ(a.GruppeRaum.Wert(2, 7), 3);      // occupancy number
    EXPECT_EQ(a.AbschnitteVerb.Wert(4, 9), 1);
    EXPECT_EQ(a.NwTemperatur.Spalten(), 5);
    EXPECT_TRUE(a.IsAlleBetriebszustaende());
    EXPECT_EQ(a.GetIniSection(), "INIT-EINFACH");
}

TEST_F(Layout, BaseDataPresetsFollowTheOperatingMode)
{
    CAufBauE a;
    CGrunddaten& g = a.Grunddaten;
    EXPECT_DOUBLE_EQ(g.m_cwdSE.m_dW, 1.5);
    EXPECT_DOUBLE_EQ(g.m_cwdSH.m_dW, 0.5);
    EXPECT_DOUBLE_EQ(g.m_adVorgabeZeile[CGrunddaten::V_TUH], 20.0);  // set 0: "Tuh0" 20

    a.Ueberdruck.m_sW = 1;
    a.AnordnungCode.m_sW = 0x20010130;  // concentric in the shaft: set 2
    g.m_cwdSH.m_dW = 0.8;
    g.m_cwdSH.m_nStatus = WS_EINGABE;   // a user entry stays
    // The presets do not follow a changed field by themselves; this call brings them up to date.
    // It renews the proposal in any case, but the value just where the user has entered none: SE
    // goes from 1.5 to 1.2, while SH keeps 0.8 beside its proposal of 0.5.
    a.SetGrunddatenVorgaben();
    EXPECT_DOUBLE_EQ(g.m_dSEVorgabe, 1.2);
    EXPECT_DOUBLE_EQ(g.m_cwdSE.m_dW, 1.2);
    EXPECT_DOUBLE_EQ(g.m_dSHVorgabe, 0.5);
    EXPECT_DOUBLE_EQ(g.m_cwdSH.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(g.m_dFaktor, 0.9);
    EXPECT_DOUBLE_EQ(g.m_adVorgabeZeile[CGrunddaten::V_TUH], 0.0);  // set 2: "Tuh2" 0

    // The reverse case: SE is now a user entry, so going back to the first mode returns the
    // proposal to 1.5 and leaves the value at 1.3.
    g.m_cwdSE.m_nStatus = WS_EINGABE;
    g.m_cwdSE.m_dW = 1.3;
    a.Ueberdruck.m_sW = 0;
    a.SetGrunddatenVorgaben();
    EXPECT_DOUBLE_EQ(g.m_dSEVorgabe, 1.5);
    EXPECT_DOUBLE_EQ(g.m_cwdSE.m_dW, 1.3);
}

TEST_F(Layout, SizesFromTheIniFileAtLeastFive)
{
    // Must come before the layout is constructed. The 8 is taken as it is, the 3 is raised to the
    // minimum of 5, and the group matrices become 8 rows by 2 x 5 columns.
    Ini("Global", "Belegung", "8");
    Ini("Global", "BelegFst", "3");
    CAufBauE a;
    EXPECT_EQ(a.GetBelegMax(), 8);
    EXPECT_EQ(a.GetBelegFst(), 5);
    EXPECT_EQ(Zeilen(a), 8);
    EXPECT_EQ(a.GruppeFst.Zeilen(), 8);
    EXPECT_EQ(a.GruppeFst.Spalten(), 10);
    EXPECT_EQ(a.NwAlleVolllast.Spalten(), 5);
}

TEST_F(Layout, VariantKeyRoundTrip)
{
    CAufBauE a;
    a.Ueberdruck.m_sW = 1;
    a.Feucht.m_sW = 1;
    a.Zuluft.m_sW = 1;
    a.Lage.m_sW = 2;
    a.AnordnungCode.m_sW = 0x20010130;
    a.Aufsatz.m_sW = 1;
    // The key's order is Ueberdruck, Feucht, Zuluft, Lage, arrangement code in decimal, Aufsatz.
    // Keys are stored as text in the variant table, so a change of the order would give existing
    // records another meaning.
    EXPECT_EQ(a.GetVarianteSchluessel(), "1 1 1 2 536936752 1");  // 0x20010130 = 536936752

    CAufBauE b;
    b.Lage.m_sW = 1;
    b.SetVarianteSchluessel(a.GetVarianteSchluessel());
    EXPECT_EQ(b.GetVarianteSchluessel(), a.GetVarianteSchluessel());

    // A short key sets what it holds; Aufsatz is cleared first, the rest keep their values.
    CAufBauE c;
    // Both fields start away from their defaults, so that the test can tell a field the short key
    // clears from one it leaves alone.
    c.Aufsatz.m_sW = 1;
    c.Lage.m_sW = 1;
    c.SetVarianteSchluessel("1 0 1");
    EXPECT_EQ(c.Ueberdruck.m_sW, 1);
    EXPECT_EQ(c.Zuluft.m_sW, 1);
    EXPECT_EQ(c.Lage.m_sW, 1);
    EXPECT_EQ(c.Aufsatz.m_sW, 0);
    EXPECT_EQ(c.AnordnungCode.m_sW, 0x10000000);
}

TEST_F(Layout, NamedVariantFromTheTable)
{
    CVarianteTab tab(m_ordner / "VARIANTE");
    ASSERT_TRUE(tab.IsOpen()) << tab.GetErrorText();
    // Two records, so that the lookup has to find the one named and cannot succeed by reading the
    // first. The codes are decimal as in the key: 268435728 is 0x10000110.
    for (const auto& [name, config] : {std::pair{"Kessel", "0 0 0 1 268435728 0"}, {"LAS", "1 1 1 0 536936752 1"}}) {
        ASSERT_EQ(tab.GetData()->AppendBlank(), 0);
        tab.m_VARIANTE.SetStr(name);
        tab.m_CONFIG.SetText(config);
    }

    Ini("INIT-EINFACH", "Variante", "LAS");
    CAufBauE a;
    EXPECT_EQ(a.Variante.m_cs, "LAS");
    // Construction takes just the name from the settings; the fields of the variant change when
    // the table is applied.
    EXPECT_TRUE(a.SetVarianteAusTabelle(tab));
    EXPECT_EQ(a.GetVarianteSchluessel(), "1 1 1 0 536936752 1");

    CAufBauE b;
    // The name is a prefix of the stored "LAS", so a search that accepts partial matches would
    // wrongly find a record here.
    b.Variante.m_cs = "LA";  // a name the table does not hold is ignored
    EXPECT_FALSE(b.SetVarianteAusTabelle(tab));
    EXPECT_EQ(b.AnordnungCode.m_sW, 0x10000000);
    b.Variante.m_cs.clear();
    EXPECT_FALSE(b.SetVarianteAusTabelle(tab));
}

struct TypFall {
    int typ;
    int code;
    int lage;
};

TEST_F(Layout, ArrangementFromTheInstallationTypeOfAnImport)
{
    const TypFall faelle[] = {{1, 0x10000000, 0},  {9, 0x10000000, 0},  {6, 0x10000000, 1}, {19, 0x10000000, 1},
                              {11, 0x10000110, 0}, {15, 0x10000110, 0}, {17, 0x10000120, 0}, {18, 0x20010130, 0},
                              {20, 0x20010000, 0}};
    for (const TypFall& f : faelle) {
        CAufBauE a;
        // None of the expected codes equals this starting value, so a type that is not handled
        // shows as an unchanged code.
        a.AnordnungCode.m_sW = 0x20001230;
        a.Zuluft.m_sW = 1;
        a.SetAnordnungNachTyp(f.typ);
        EXPECT_EQ(a.AnordnungCode.m_sW, f.code) << f.typ;
        EXPECT_EQ(a.Lage.m_sW, f.lage) << f.typ;
        EXPECT_EQ(a.Zuluft.m_sW, 1) << f.typ;
    }
    // Types 10 and 16 lie between handled ones, 0 and 21 outside their range; for all four the
    // arrangement and position must stay as they were.
    for (int typ : {10, 16, 0, 21}) {
        CAufBauE a;
        a.AnordnungCode.m_sW = 0x20001230;
        a.SetAnordnungNachTyp(typ);
        EXPECT_EQ(a.AnordnungCode.m_sW, 0x20001230) << typ;
        EXPECT_EQ(a.Lage.m_sW, 0) << typ;
    }
}

TEST_F(Layout, AirOverTheRingGapOnlyRoomSealed)
{
    CAufBauE a;
    a.AnordnungCode.m_sW = 0x20010130;
    EXPECT_FALSE(a.IsLuftUeberRingspalt());
    a.Zuluft.m_sW = 1;
    EXPECT_TRUE(a.IsLuftUeberRingspalt());
    a.AnordnungCode.m_sW = 0x20001000;  // separate line, no ring gap
    EXPECT_FALSE(a.IsLuftUeberRingspalt());
}

TEST_F(Layout, AnyOperatingStateSettingOrNoIterationIsNotAllStates)
{
    CAufBauE a;
    // One cell different from its default is enough, and the last cell of the matrix shows that
    // the search runs to its end.
    a.NwEinzelTeillast.Zelle(4, 4).m_sW = 2;
    EXPECT_FALSE(a.IsAlleBetriebszustaende());
    CAufBauE b;
    b.OhneIteration.m_sW = 1;
    EXPECT_FALSE(b.IsAlleBetriebszustaende());
}

TEST_F(Layout, ProposalsFromTheIni)
{
    Ini("INIT-EINFACH", "Nebenluft-Ort", "4");
    Ini("INIT-EINFACH", "AbsVerb", "2");
    CAufBauE a;
    // The pointer tells the layout which of its members to set. A member with a proposal but no
    // settings entry gets 0, as AbsSchorn loses its 2 below, while a member without a proposal
    // keeps its value.
    a.SetVorschlag(&a.NebenluftOrt);
    a.SetVorschlag(&a.AbsVerb);
    a.AbsSchorn.m_sW = 2;
    a.SetVorschlag(&a.AbsSchorn);  // no INI entry: 0
    a.Lage.m_sW = 2;
    a.SetVorschlag(&a.Lage);       // no proposal
    EXPECT_EQ(a.NebenluftOrt.m_sW, 4);
    EXPECT_EQ(a.AbsVerb.m_sW, 2);
    EXPECT_EQ(a.AbsSchorn.m_sW, 0);
    EXPECT_EQ(a.Lage.m_sW, 2);
}

TEST_F(Layout, PageFormsOfTheComponentsPage)
{
    CAufBauE a;
    a.AbsVerb.m_sW = -1;
    a.Hosenstueck.m_sW = 2;
    a.HoseNachTeil1.m_sW = 1;
    // The page shows two stored states in one choice: AbsVerb -1 becomes 3, and Hosenstueck 2 with
    // HoseNachTeil1 set becomes 3. SetDateiForm must undo this before the values are stored, and
    // it clears HoseNachTeil1 when the choice is 1.
    a.SetSeitenForm();
    EXPECT_EQ(a.AbsVerb.m_sW, 3);
    EXPECT_EQ(a.Hosenstueck.m_sW, 3);
    a.SetDateiForm();
    EXPECT_EQ(a.AbsVerb.m_sW, -1);
    EXPECT_EQ(a.Hosenstueck.m_sW, 2);
    EXPECT_EQ(a.HoseNachTeil1.m_sW, 1);
    a.Hosenstueck.m_sW = 1;
    a.SetDateiForm();
    EXPECT_EQ(a.HoseNachTeil1.m_sW, 0);
}

// ---- Check of the occupancy table ----

class LayoutCheck : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_doc.m_nMehrfach = 1;
        // The layout is made after the base class has set up the test, because its constructor
        // already reads the settings.
        m_a = std::make_unique<CAufBauE>();
        m_a->SetDokument(&m_doc);
    }
    std::vector<int> Anzahlen() const
    {
        std::vector<int> n;
        for (const CWShort& w : m_a->AnzFst) n.push_back(w.m_sW);
        return n;
    }
    // Declared before m_a, so it is destroyed after it and the pointer the layout holds stays
    // valid for the layout's whole life.
    BelegungsDoc m_doc;
    std::unique_ptr<CAufBauE> m_a;
    std::string m_text;
};

TEST_F(LayoutCheck, GapsCloseByOneRowPerCheck)
{
    m_a->AnzFst[0].m_sW = 0;
    m_a->AnzFst[2].m_sW = 3;
    m_a->VerbArt[2].m_sW = 1;
    // The check changes the table it checks: 0 0 3 becomes 0 3 0, and the row's VerbArt moves
    // along with its count. It reports no fault although row 0 is still empty, so a gap of two
    // rows needs two calls.
    EXPECT_EQ(m_a->CheckWerte(&m_text, nullptr), 0);
    EXPECT_EQ(Anzahlen(), (std::vector<int>{0, 3, 0, 0, 0}));
    EXPECT_EQ(m_a->VerbArt[1].m_sW, 1);
    EXPECT_EQ(m_a->VerbArt[2].m_sW, 0);
    m_a->CheckWerte(&m_text, nullptr);
    EXPECT_EQ(Anzahlen(), (std::vector<int>{3, 0, 0, 0, 0}));
    EXPECT_EQ(m_a->VerbArt[0].m_sW, 1);
}

TEST_F(LayoutCheck, FewerThanTwoHeatGeneratorsIsFaultyWithoutText)
{
    m_text = "alt";
    // The return value alone tells of this fault. The old text is cleared and nothing is put in
    // its place, so a caller must not judge by the text.
    EXPECT_EQ(m_a->CheckWerte(&m_text, nullptr), 1);  // one heat generator in row 0
    EXPECT_EQ(m_text, "");
    m_a->AnzFst[1].m_sW = 1;
    EXPECT_EQ(m_a->CheckWerte(&m_text, nullptr), 0);
}

TEST_F(LayoutCheck, RangeOfTheHeatGeneratorCountIsReported)
{
    // Row 0 holds one more, so the total of seven passes the minimum of two and the range is the
    // sole fault. Its upper end is GetBelegFst, here 5.
    m_a->AnzFst[1].m_sW = 6;  // more than BelegFst
    std::vector<int> ids;
    EXPECT_EQ(m_a->CheckWerte(&m_text, &ids), 1);
    EXPECT_EQ(m_text, "Anzahl Belegung:\t\t0 bis 5 \r\n");
    EXPECT_EQ(ids, std::vector<int>{1219});
    EXPECT_EQ(m_a->GetStatus(), 2);
}

TEST_F(LayoutCheck, SingleOccupancyCountsAsValid)
{
    m_doc.m_nMehrfach = 0;
    m_a->AnzFst[0].m_sW = 0;
    m_a->AnzFst[2].m_sW = 9;
    m_text = "alt";
    // In single occupancy the table is left alone: the gap in row 0 is not closed, and the 9,
    // beyond the range of 5, stays and is not reported.
    EXPECT_EQ(m_a->CheckWerte(&m_text, nullptr), 0);
    EXPECT_EQ(m_text, "");
    EXPECT_EQ(m_a->AnzFst[2].m_sW, 9);
    EXPECT_EQ(m_a->GetStatus(), 1);
}

struct KlemmFall {
    int verbArt;
    int anzahl;
    // Worked out with the formula below: three heat generators on a collector give 2 x 3 + 2 - 2 =
    // 6, without one 2 x 3 + 1 - 2 = 5. A collector with a single one counts as g = 1 and gives 1.
    int geklemmt;  // cells of the row clamped to 1..3
};

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in the
// GoogleTest base class a second time.
class AbschnitteVerbKlemme : public LayoutCheck, public ::testing::WithParamInterface<KlemmFall> {};

TEST_P(AbschnitteVerbKlemme, FirstCellsClampedRestOne)
{
    const KlemmFall f = GetParam();
    m_a->AnzFst[0].m_sW = f.anzahl;
    m_a->VerbArt[0].m_sW = f.verbArt;
    m_a->AnzFst[1].m_sW = 1;
    // The values 7 and 0 hit both ends of the clamp. The even columns tell the two parts of the
    // row apart, since 7 becomes 3 inside the clamped part and 1 behind it; a 0 becomes 1 in both.
    for (int c = 0; c < 10; ++c) m_a->AbschnitteVerb.Zelle(0, c).m_sW = c % 2 == 0 ? 7 : 0;
    for (int c = 0; c < 10; ++c) m_a->AbschnitteVerb.Zelle(2, c).m_sW = 2;  // empty row
    m_a->CheckWerte(&m_text, nullptr);
    for (int c = 0; c < 10; ++c) {
        const int erwartet = c < f.geklemmt ? (c % 2 == 0 ? 3 : 1) : 1;
        EXPECT_EQ(m_a->AbschnitteVerb.Wert(0, c), erwartet) << "column " << c;
        EXPECT_EQ(m_a->AbschnitteVerb.Wert(2, c), 1) << "column " << c;
    }
}

// 2n + g - 2 cells, g = 2 for a collector ("Sammler") with at least two heat generators.
INSTANTIATE_TEST_SUITE_P(Layout, AbschnitteVerbKlemme,
                         ::testing::Values(KlemmFall{1, 3, 6}, KlemmFall{0, 3, 5}, KlemmFall{1, 1, 1},
                                           KlemmFall{2, 2, 3}, KlemmFall{1, 5, 10}),
                         [](const auto& i) { return brn::Format("Art%d_Anzahl%d", i.param.verbArt, i.param.anzahl); });

TEST_F(LayoutCheck, KindOfInstallationFromAnotherLayout)
{
    CAufBauE andere;
    andere.Ueberdruck.m_sW = 1;
    andere.Feucht.m_sW = 1;
    andere.Lage.m_sW = 1;
    andere.AnordnungCode.m_sW = 0x20010130;
    andere.Zuluft.m_sW = 1;
    andere.Aufsatz.m_sW = 1;
    andere.Grunddaten.m_cwdGeoHoehe.m_dW = 480.0;
    m_a->CopyAnlagenArt(andere);
    EXPECT_EQ(m_a->GetVarianteSchluessel(), "1 1 1 1 536936752 0");  // Aufsatz is not copied
    EXPECT_DOUBLE_EQ(m_a->Grunddaten.m_cwdGeoHoehe.m_dW, 480.0);
    // Copying also determines the status anew from the target's own table, so the second heat
    // generator set below counts from the next copy on.
    EXPECT_EQ(m_a->GetStatus(), 2);  // one heat generator in multiple occupancy
    m_a->AnzFst[1].m_sW = 2;
    m_a->CopyAnlagenArt(andere);
    EXPECT_EQ(m_a->GetStatus(), 1);
    EXPECT_EQ(m_a->Grunddaten.m_nStatus, 1);
}

TEST_F(LayoutCheck, TreeItemsByOccupancyKind)
{
    m_a->m_nStatus = 2;
    CMaskenItem mf;
    m_a->InsertMaskenItems(mf);
    ASSERT_EQ(mf.kinder.size(), 3u);
    EXPECT_EQ(mf.kinder[0].csText, "Belegungstabelle");
    EXPECT_EQ(mf.kinder[1].csText, "Gruppierungen");
    EXPECT_EQ(mf.kinder[2].csText, "Anzahl Verbindungsstücke");
    for (int i = 0; i < 3; ++i) {
        // The item's data is the number of the page it opens and its picture follows the layout's
        // status, set to 2 above.
        EXPECT_EQ(mf.kinder[i].nDaten, i + 1);
        EXPECT_EQ(mf.kinder[i].nBild, 2);
    }
    Ini("Global", "Tuev", "0");
    m_a->InsertMaskenItems(mf);  // only what is missing joins
    ASSERT_EQ(mf.kinder.size(), 4u);
    EXPECT_EQ(mf.kinder[3].csText, "Berechnungsnachweis");
    EXPECT_EQ(mf.kinder[3].nDaten, 5);

    m_doc.m_nMehrfach = 0;
    CMaskenItem ef;
    m_a->InsertMaskenItems(ef);
    ASSERT_EQ(ef.kinder.size(), 2u);
    EXPECT_EQ(ef.kinder[1].csText, "Komponenten");
    EXPECT_EQ(ef.kinder[1].nDaten, 4);
}

// ---- Copy and equality ----

TEST_F(Layout, CopyTakesValuesTablesAndSize)
{
    Ini("Global", "Belegung", "7");
    Ini("Global", "BelegFst", "6");
    CAufBauE gross;
    gross.Belegungen.m_sW = 7;
    // This and the other marked cells lie outside a table of five rows and five heat generators,
    // so they would be lost if the target kept its own size.
    gross.AnzFst[6].m_sW = 6;
    gross.GruppeVerb.Zelle(6, 11).m_sW = 4;
    gross.NwUnterdruck.Zelle(6, 5).m_sW = 2;
    gross.Variante.m_cs = "V1";
    gross.OhneIteration.m_sW = 1;
    gross.AnordnungCode.m_sW = 0x20001230;

    Ini("Global", "Belegung", "0");
    Ini("Global", "BelegFst", "0");
    CAufBauE klein;
    ASSERT_EQ(klein.GetBelegMax(), 5);
    klein = gross;  // larger source into a smaller layout
    EXPECT_EQ(klein.GetBelegMax(), 7);
    EXPECT_EQ(klein.GetBelegFst(), 6);
    EXPECT_EQ(klein.AnzFst[6].m_sW, 6);
    EXPECT_EQ(klein.GruppeVerb.Wert(6, 11), 4);
    EXPECT_EQ(klein.NwUnterdruck.Wert(6, 5), 2);
    EXPECT_EQ(klein.Variante.m_cs, "V1");
    EXPECT_TRUE(klein == gross);

    CAufBauE nochKleiner;
    // Assignment takes over the source's size in both directions, so the rows and columns the
    // target had beyond it are gone afterwards.
    gross = nochKleiner;  // smaller source into a larger layout
    EXPECT_EQ(gross.GetBelegMax(), 5);
    EXPECT_EQ(Zeilen(gross), 5);
    EXPECT_EQ(gross.GruppeVerb.Spalten(), 10);
    EXPECT_TRUE(gross == nochKleiner);
    EXPECT_FALSE(gross == klein);
}

// A layout that has the source's table size keeps its tables; the copy must then end as one into
// a new table would: every cell as the source's, the operating states' cells with the value alone,
// nothing of what the target held before.
TEST_F(Layout, CopyIntoATableOfTheSameSizeEndsAsIntoANewOne)
{
    BelegungsDoc doc;
    doc.m_nMehrfach = 1;
    CAufBauE quelle;
    quelle.SetDokument(&doc);
    quelle.Belegungen.m_sW = 3;
    quelle.AnzFst[2].m_sW = 4;
    quelle.AnzFst[2].m_nStatus = WS_NICHT_GESETZT;
    quelle.GruppeVerb.Zelle(1, 2).m_sW = 5;
    quelle.ReserveMatrix.Zelle(0, 9).m_sW = 8;
    quelle.NwEinzelVolllast.Zelle(2, 3).m_sW = 1;
    quelle.NwEinzelVolllast.Zelle(2, 3).m_nStatus = WS_NICHT_GESETZT;  // not taken: a new cell's status

    CAufBauE neu;
    Ini("Global", "Belegung", "8");  // another size: the copy builds new tables
    CAufBauE anders;
    Ini("Global", "Belegung", "0");
    ASSERT_NE(anders.GetBelegMax(), quelle.GetBelegMax());
    anders = quelle;

    CAufBauE gleich;  // the source's size, every cell of it changed before
    ASSERT_EQ(gleich.GetBelegMax(), quelle.GetBelegMax());
    // Replaces whole cells, which also wipes the id they got at construction; the comparison with
    // neu further down shows that the copy restores it.
    for (CWShort& z : gleich.AnzFst) z = CWShort{};
    gleich.AnzFst[1].m_sW = 9;
    gleich.AnzFst[1].m_bUndo = 1;
    gleich.GruppeVerb.Zelle(1, 2).m_nStatus = WS_NICHT_GESETZT;
    gleich.GruppeRaum.Zelle(4, 0).m_sW = 7;
    gleich.NwTemperatur.Zelle(0, 0).m_sW = 1;
    gleich.NwTemperatur.Zelle(0, 0).m_nStatus = WS_NICHT_GESETZT;
    gleich.NwTemperatur.Zelle(0, 0).m_bEnabled = 0;
    gleich = quelle;

    Ini("Global", "Belegung", "8");  // a copy made takes the source's size, not the settings'
    CAufBauE gemacht(quelle);
    Ini("Global", "Belegung", "0");
    EXPECT_EQ(gemacht.GetBelegMax(), quelle.GetBelegMax());

    for (CAufBauE* a : {&anders, &gleich, &gemacht}) a->SetDokument(&doc);
    // Comparing the stored bytes reaches further than operator==, which leaves out the base data.
    EXPECT_EQ(Speichern(gleich), Speichern(anders));
    EXPECT_EQ(Speichern(gemacht), Speichern(anders));
    EXPECT_TRUE(gemacht == quelle);
    EXPECT_TRUE(gleich == quelle);
    EXPECT_EQ(gleich.AnzFst[1].m_bUndo, 0);
    EXPECT_EQ(gleich.AnzFst[2].m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(gleich.AnzFst[1].m_nID, neu.AnzFst[1].m_nID);
    EXPECT_EQ(gleich.NwEinzelVolllast.Zelle(2, 3).m_nStatus, WS_EINGABE);
    EXPECT_EQ(gleich.NwTemperatur.Zelle(0, 0).m_bEnabled, 1);
}

TEST_F(Layout, CopyLeavesHitFieldsAndKindMark)
{
    CAufBauE a, b;
    b.ArtUnveraendert = 0;
    b.SkizzeFelder.push_back({});
    b = a;
    EXPECT_EQ(b.ArtUnveraendert, 0);
    EXPECT_EQ(b.SkizzeFelder.size(), 1u);
    // The left operand's mark makes the layouts unequal even when every value is equal.
    EXPECT_TRUE(a == b);
    // Comparison is not symmetric: the mark of the left operand alone decides. With a on the left
    // the same two layouts are equal, so the order of the operands matters to a caller.
    EXPECT_FALSE(b == a);
    EXPECT_TRUE(b != a);
}

TEST_F(Layout, EqualityComparesValuesAndCells)
{
    CAufBauE a, b;
    EXPECT_TRUE(a == b);
    b.ReserveMatrix.Zelle(3, 3).m_sW = 1;
    EXPECT_FALSE(a == b);
    CAufBauE c;
    c.m_nStatus = 1;
    EXPECT_FALSE(a == c);
    CAufBauE d;
    // A change of base data has to be detected separately; a caller relying on operator== alone
    // would miss it.
    d.Grunddaten.m_cwdGeoHoehe.m_dW = 999.0;  // base data are not compared
    EXPECT_TRUE(a == d);
}

// ---- File part ----

TEST_F(Layout, SaveLoadSaveIsByteIdentical)
{
    Ini("Global", "Belegung", "6");
    BelegungsDoc doc;
    doc.m_nMehrfach = 1;
    CAufBauE a;
    a.SetDokument(&doc);
    a.Belegungen.m_sW = 3;
    a.AnzFst[1].m_sW = 2;
    a.AnzFst[2].m_sW = 4;
    a.VerbArt[2].m_sW = 1;
    a.GruppeFst.Zelle(2, 3).m_sW = 2;
    a.GruppeVerb.Zelle(1, 2).m_sW = 5;
    a.AbschnitteVerb.Zelle(2, 1).m_sW = 3;
    a.ReserveMatrix.Zelle(0, 9).m_sW = 8;
    a.NwEinzelVolllast.Zelle(2, 3).m_sW = 1;
    a.OhneIteration.m_sW = 1;
    // The letter outside ASCII would show a loss in the conversion between memory and file.
    a.Variante.m_cs = "Variante Ä";
    a.Ueberdruck.m_sW = 1;
    a.AnordnungCode.m_sW = 0x20012120;
    a.Ueberstroemoeffnung.m_sW = 1;
    a.Waermetauscher.m_sW = 2;
    a.m_nStatus = 1;

    const auto erstes = Speichern(a);
    CAufBauE b;
    b.SetDokument(&doc);
    Laden(b, erstes);
    EXPECT_EQ(Speichern(b), erstes);
    EXPECT_EQ(b.GetBelegMax(), 6);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.NwEinzelVolllast.Wert(2, 3), 1);
    EXPECT_EQ(b.Variante.m_cs, "Variante Ä");
}

TEST_F(Layout, LoadTakesTheFilesTableSize)
{
    Ini("Global", "Belegung", "9");
    Ini("Global", "BelegFst", "7");
    CAufBauE gross;
    gross.AnzFst[8].m_sW = 7;
    const auto bytes = Speichern(gross);

    // Back to the minimum, so that the 9 rows and 7 heat generators checked below can come just
    // from the file.
    Ini("Global", "Belegung", "0");
    Ini("Global", "BelegFst", "0");
    CAufBauE a;
    Laden(a, bytes);
    EXPECT_EQ(a.GetBelegMax(), 9);
    EXPECT_EQ(a.GetBelegFst(), 7);
    EXPECT_EQ(a.AnzFst[8].m_sW, 7);
    CAufBauE neu;  // other layouts keep the INI's size
    EXPECT_EQ(neu.GetBelegMax(), 5);
}

TEST_F(Layout, VersionBefore97HasFiveRows)
{
    // A new layout has eight rows with this setting, so the load has to shrink it to the five of
    // the old format, not merely fill the first five.
    Ini("Global", "Belegung", "8");
    AlteWerte w;
    w.belegungen = 2;
    w.anzFst[1] = 3;
    w.verbArt[1] = 1;
    const auto bytes = AlteDatei(96, w);

    CAufBauE b;
    ASSERT_EQ(b.GetBelegMax(), 8);
    Laden(b, bytes, 96);
    EXPECT_EQ(b.GetBelegMax(), 5);
    EXPECT_EQ(b.GetBelegFst(), 5);
    EXPECT_EQ(Zeilen(b), 5);
    EXPECT_EQ(b.AnzFst[1].m_sW, 3);
    EXPECT_EQ(b.VerbArt[1].m_sW, 1);
    EXPECT_EQ(b.Belegungen.m_sW, 2);
    // The cell keeps the default of a new table, row number plus one, which for row 4 is 5.
    EXPECT_EQ(b.GruppeRaum.Wert(4, 9), 5);  // a single-occupancy file holds no groups
}

TEST_F(Layout, VersionBefore97OfMultipleOccupancyHoldsTheGroups)
{
    BelegungsDoc doc;
    doc.m_nMehrfach = 1;
    AlteWerte w;
    w.mehrfach = true;
    w.gruppe = 2;
    w.abschnitte = 3;
    // The versions lie on both sides of the two changes: 12 has five columns, 75 has nine without
    // section counts, 96 has nine with them.
    for (int v : {12, 75, 96}) {
        CAufBauE b;
        b.SetDokument(&doc);
        Laden(b, AlteDatei(v, w), v);
        const int spalten = v < 13 ? 5 : 9;  // 2c - 1 columns, c = 3 before version 13, else 5
        EXPECT_EQ(b.GruppeVerb.Wert(4, spalten - 1), 2) << v;
        // The first column the file does not hold must be 0; a wrong column count would shift the
        // values and put a 2 here or misplace the fields behind.
        EXPECT_EQ(b.GruppeVerb.Wert(4, spalten), 0) << v;
        EXPECT_EQ(b.GruppeRaum.Wert(0, 0), 2) << v;
        EXPECT_EQ(b.AbschnitteVerb.Wert(0, 0), v >= 76 ? 3 : 1) << v;
    }
}

TEST_F(Layout, BadTableSizeInAFileIsRefused)
{
    Ini("Global", "Belegung", "7");
    // Two different sizes make an eight-byte pattern that can be found in the stored part, least
    // significant byte first.
    Ini("Global", "BelegFst", "9");
    CAufBauE a;
    auto bytes = Speichern(a);
    CAufBauE b;
    // The two size words, 7 and 9, follow the status.
    const std::uint8_t groesse[8] = {7, 0, 0, 0, 9, 0, 0, 0};
    auto it = std::search(bytes.begin(), bytes.end(), std::begin(groesse), std::end(groesse));
    ASSERT_NE(it, bytes.end());
    *it = 0xFF;
    *(it + 1) = 0xFF;  // 65535 rows
    brn::CArchive ar(bytes, "test.bn3", kVersion);
    // The size has to be refused before tables are built from it; 65535 rows lie far beyond the
    // limit of the layout.
    EXPECT_THROW(b.Serialize(ar), brn::CArchiveException);
}

struct AltFall {
    int anordnung;
    int alt;
    int sanierung;
    int code;
    int lage;
    // AlteDatei is given Zuluft 1 for all cases, so a 0 here proves that the derivation overrode
    // the stored value, and -1 that it kept it.
    int zuluft;  // -1: unchanged
};

class AlteVersion : public DocumentTest, public ::testing::WithParamInterface<AltFall> {};

TEST_P(AlteVersion, Version53DerivesModeArrangementPositionAndAirSupply)
{
    const AltFall f = GetParam();
    AlteWerte w;
    w.anordnung = f.anordnung;
    w.altAusfuehrung = f.alt;
    w.sanierung = f.sanierung;
    w.zuluft = 1;
    const auto bytes = AlteDatei(53, w);

    CAufBauE b;
    // Position and name start with values a new layout does not have. Combinations without a rule
    // must leave the 2, and the name must be cleared because files before version 54 hold none.
    b.Lage.m_sW = 2;
    b.Variante.m_cs = "alt";
    Laden(b, bytes, 53);
    // The old number holds two settings: 0 sets neither, 1 sets Feucht alone and 2 sets both.
    EXPECT_EQ(b.Ueberdruck.m_sW, f.anordnung == 2 ? 1 : 0);
    EXPECT_EQ(b.Feucht.m_sW, f.anordnung != 0 ? 1 : 0);
    EXPECT_EQ(b.AnordnungCode.m_sW, f.code);
    EXPECT_EQ(b.Lage.m_sW, f.lage);
    EXPECT_EQ(b.Zuluft.m_sW, f.zuluft < 0 ? 1 : f.zuluft);  // every file holds Zuluft; the table may override it
    EXPECT_EQ(b.Variante.m_cs, "");
}

INSTANTIATE_TEST_SUITE_P(
    Layout, AlteVersion,
    ::testing::Values(AltFall{2, 0, 0, 0x10000120, 0, 0}, AltFall{2, 1, 0, 0x20010130, 0, 1},
                      AltFall{2, 2, 0, 0x10000000, 1, 0}, AltFall{2, 3, 0, 0x20010000, 1, 1},
                      AltFall{2, 4, 0, 0x20001130, 0, 1}, AltFall{2, 5, 0, 0x10000000, 0, 0},
                      AltFall{0, 0, 0, 0x10000000, 0, -1}, AltFall{1, 0, 1, 0x10000110, 0, -1},
                      AltFall{1, 1, 1, 0x10000110, 2, -1}, AltFall{0, 1, 0, 0x10000000, 2, -1},
                      AltFall{1, 2, 0, 0x10000000, 1, -1}, AltFall{0, 3, 1, 0x10000110, 1, -1},
                      AltFall{1, 4, 1, 0x10000120, 0, -1},
                      // other combinations keep code and position (those of the new layout)
                      AltFall{2, 6, 0, 0x10000000, 2, -1}, AltFall{1, 5, 0, 0x10000000, 2, -1}),
    [](const auto& i) {
        return brn::Format("Anordnung%d_Alt%d_Sanierung%d", i.param.anordnung, i.param.alt, i.param.sanierung);
    });

// ---- Picture of multiple occupancy ----

TEST_F(Layout, PictureHitFieldsAlternateAroundACentredChimney)
{
    CAufBauE a;
    a.Belegungen.m_sW = 2;
    a.AnzFst[0].m_sW = 2;
    a.AnzFst[1].m_sW = 1;
    // Drawing also fills SkizzeFelder, one box for each heat generator, here 2 + 1 = 3.
    // GetSkizzeRect and HitTestSkizze search these boxes, so they need a picture drawn before.
    const auto bild = a.SkizzeAufbau(400, 300, 7);
    ASSERT_EQ(a.SkizzeFelder.size(), 3u);

    CAufBauE::SkizzeFeld f11, f12, f21;
    ASSERT_TRUE(a.GetSkizzeRect(f11, 1, 1));
    ASSERT_TRUE(a.GetSkizzeRect(f12, 1, 2));
    ASSERT_TRUE(a.GetSkizzeRect(f21, 2, 1));
    CAufBauE::SkizzeFeld leer;
    EXPECT_FALSE(a.GetSkizzeRect(leer, 2, 2));
    // Boxes of 30 x 25 below the floor line; floor 1 at 300 - 40, floor 2 one step higher:
    // step = (300 - 50) / 6 = 41.
    EXPECT_EQ(f11.right - f11.left, 30);
    EXPECT_EQ(f11.bottom - f11.top, 25);
    EXPECT_EQ(f11.top, 260);
    EXPECT_EQ(f21.top, 219);
    // Floor 1 left of the chimney (190..210), position 2 nearest to it; floor 2 to the right.
    EXPECT_LT(f12.right, 190);
    EXPECT_LT(f11.right, f12.left);
    EXPECT_GT(f21.left, 210);

    int b = 0, p = 0;
    // A hit writes floor and position, both counted from 1; a point outside the boxes, such as one
    // on the chimney, returns false.
    EXPECT_TRUE(a.HitTestSkizze(f12.left + 1, f12.top + 1, b, p));
    EXPECT_EQ(b, 1);
    EXPECT_EQ(p, 2);
    EXPECT_FALSE(a.HitTestSkizze(200, 10, b, p));

    int texte = 0;
    for (const auto& e : bild)
        if (e.art == CAufBauE::SkizzeElement::Text && e.text == "1.2") ++texte;
    EXPECT_EQ(texte, 1);
}

TEST_F(Layout, PictureChimneyAtTheEdgeForMoreThanThreeHeatGenerators)
{
    CAufBauE a;
    a.Belegungen.m_sW = 2;
    a.AnzFst[0].m_sW = 4;
    a.AnzFst[1].m_sW = 1;
    a.SkizzeAufbau(400, 300, 0);
    ASSERT_EQ(a.SkizzeFelder.size(), 5u);
    // With four heat generators on one floor the chimney moves to the right edge and the sides no
    // longer alternate, so the box of floor 2 has to lie left of it as well.
    for (const auto& f : a.SkizzeFelder) EXPECT_LT(f.right, 360) << f.Belegung << "." << f.Position;
    a.SkizzeAufbau(400, 300, 0);
    EXPECT_EQ(a.SkizzeFelder.size(), 5u);  // emptied before each picture
}
