// The connecting piece: INI limits and defaults, H limits by occupancy, the input check, the
// working copy of its pages (heat generator, neighbour, breeches piece), the take-over with the
// copy to its group, listings, captions and the measures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SectionTestUmgebung.h"
#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CVerb.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/TestKatalog.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

namespace {

// CVerb reads its INI limits once and then shares them between pieces, so the fixture drops them
// around each test. Without this, the limits of a test that writes INI keys would still hold in
// the next one.
class VerbTest : public SectionTest {
protected:
    // The base fixture goes up first and comes down last, so both resets run while its environment
    // is in place.
    void SetUp() override
    {
        SectionTest::SetUp();
        CVerb::ResetGrenzen();
    }
    void TearDown() override
    {
        CVerb::ResetGrenzen();
        SectionTest::TearDown();
    }

    // A valid round piece of a document: L 4 m, H 1 m, Dh 0.15 m.
    static void Gueltig(CVerb& v)
    {
        v.m_cwsQForm.m_sW = 0;
        v.m_cwdL.m_dW = 4.0;
        v.m_cwdH.m_dW = 1.0;
        v.m_cwdDh.m_dW = 0.15;
        v.m_cwdWeite1.m_dW = 0.15;
        v.m_cwdWeite2.m_dW = 0.15;
        // The area is a field of its own that assigning the diameter does not update, so it is set
        // to match by hand: pi / 4 * 0.15² = 0.01767 m². A test that changes the diameter without
        // a take-over has to set it again.
        v.m_cwdA.m_dW = 0.25 * 3.141592654 * 0.15 * 0.15;
        // A steel pipe: the layer says what the wall's resistance is.
        v.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.001;
        v.m_Wdw.m_aSchicht[0].m_cwdLambda.m_dW = 50.0;
    }
};

// A document with its layout; the pieces are owned by the document like the structure builders do it.
class VerbImDokument : public VerbTest {
protected:
    void SetUp() override
    {
        VerbTest::SetUp();
        m_doc = std::make_unique<CBrantelDoc>();
    }
    // The document goes before the base fixture is torn down and takes its pieces with it.
    // References returned by Neu are dead from here on.
    void TearDown() override
    {
        m_doc.reset();
        VerbTest::TearDown();
    }
    // Appends a piece to the document's list and returns a reference to the object itself. The
    // list holds pointers, so the reference stays good when further pieces are added. Occupancy
    // and position are plain numbers counted from 1 in these tests, and nothing links the piece to
    // a neighbour: m_pZweig is left to the test.
    CVerb& Neu(int belegung, int position, int gruppe = 0)
    {
        auto v = std::make_unique<CVerb>(m_doc.get());
        v->m_pAufbau = &m_doc->Aufbau;
        v->m_nBelegung = belegung;
        v->m_nPosition = position;
        v->m_nGruppe = gruppe;
        m_doc->VerbListe.push_back(std::move(v));
        return *m_doc->VerbListe.back();
    }
    std::unique_ptr<CBrantelDoc> m_doc;
};

// No INI key is written here, so the values below are the built-in defaults. The states matter as
// much as the numbers: a roughness starts as a proposal of 0.001, while the wall's resistance
// starts as not set.
TEST_F(VerbTest, DefaultsWithoutIniFile)
{
    CVerb v;
    const CVerb::Grenzen& g = CVerb::GetGrenzen();
    EXPECT_DOUBLE_EQ(g.dLmin, 0.01);
    EXPECT_DOUBLE_EQ(v.m_cwdL.m_dMax, 40.0);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMin, -40.0);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMax, 40.0);
    EXPECT_DOUBLE_EQ(v.m_cwdDh.m_dMin, 0.05);
    EXPECT_DOUBLE_EQ(v.m_cwdWeite2Schacht.m_dMax, 2.0);
    EXPECT_DOUBLE_EQ(v.m_cwdWdw.m_dMax, 10.0);
    EXPECT_EQ(v.m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_DOUBLE_EQ(v.m_cwdWangendicke.m_dMin, 0.0001);
    EXPECT_DOUBLE_EQ(v.m_cwdRauhigkeitSchacht.m_dMax, 0.005);
    EXPECT_DOUBLE_EQ(v.m_cwdRauhigkeit.m_dW, 0.001);
    EXPECT_EQ(v.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(v.m_cwdDaemmDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(v.m_cwdL.m_nEinheit, EH_M);
    EXPECT_EQ(v.m_cwsQForm.m_sW, 0);
    EXPECT_EQ(v.m_cwsQFormSchacht.m_sW, 0);
    EXPECT_EQ(v.m_bVerb, 1);
    EXPECT_EQ(v.m_csName, "CVerb");
    EXPECT_STREQ(v.GetKlassenName(), "CVerb");
    EXPECT_EQ(v.GetModulTyp(), MT_VERB);
}

TEST_F(VerbTest, IniLimitsMissingKeyDefaultTextZero)
{
    // The keys have to be written before the first CVerb is built, because that construction fixes
    // the limits for the following pieces.
    Ini("VERB", "Lmax", "25.5");
    Ini("VERB", "Hmin", "abc");     // no number: 0
    Ini("VERB", "Rmax", "0.008");
    Ini("VERB", "R_VOR", "0.002");
    Ini("VERB", "QFORM", "2");
    // The key is the control id as four hex digits, 4 * 256 + 12 = 1036. The value carries the
    // unit code twice, in decimal and in hex: 1283 = 5 * 256 + 3 = 0x0503.
    Ini("VERB", "0x040C", "1283 # 0x0503");  // control 1036 in mm
    Ini("Global", "HerstellerSysV", "17");
    Ini("Global", "HerstellerSysV_S", "4");
    CVerb v;
    EXPECT_DOUBLE_EQ(v.m_cwdL.m_dMax, 25.5);
    // A key that is there but holds no number counts as 0 and does not fall back to the default of
    // -40. Only the missing Hmax below gets its default.
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMin, 0.0);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMax, 40.0);  // missing: default
    EXPECT_DOUBLE_EQ(v.m_cwdRauhigkeit.m_dMax, 0.008);
    EXPECT_DOUBLE_EQ(v.m_cwdRauhigkeit.m_dW, 0.002);
    EXPECT_EQ(v.m_cwsQForm.m_sW, 2);
    EXPECT_EQ(v.m_cwdL.m_nEinheit, EH_MM);
    EXPECT_EQ(v.m_cwdH.m_nEinheit, EH_MM);  // H shows in L's unit
    EXPECT_EQ(v.m_nHersteller, 17);
    EXPECT_EQ(v.m_nHerstellerSchacht, 4);

    // Read once per run: a later change counts only after a reset.
    Ini("VERB", "Lmax", "30");
    EXPECT_DOUBLE_EQ(CVerb().m_cwdL.m_dMax, 25.5);
    CVerb::ResetGrenzen();
    EXPECT_DOUBLE_EQ(CVerb().m_cwdL.m_dMax, 30.0);
}

TEST_F(VerbTest, HLimitsBySingleOrMultipleOccupancy)
{
    // Two ranges are at work: the wide one a new piece gets from its document, and the narrower
    // one CheckWerte derives from L. H = -4.5 lies inside -40..40, but with L = 4 it is outside
    // -4..4 and so a fault.
    struct Fall {
        int mehrfach;
        double L, H;
        double hMinNeu;  // H's minimum of a new piece
        bool fehler;     // H outside -L..L (single) or 0..L (multiple)
    };
    const Fall faelle[] = {
        {0, 4.0, -1.0, -40.0, false},  // a falling piece in single occupancy
        {0, 4.0, -4.5, -40.0, true},
        {0, 4.0, 4.0, -40.0, false},
        {1, 4.0, -1.0, 0.0, true},     // never negative in multiple occupancy
        {1, 4.0, 0.0, 0.0, false},
        {1, 4.0, 4.5, 0.0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "mehrfach " << f.mehrfach << " H " << f.H);
        TestDokument doc;
        doc.m_werte[DwMehrfachbelegung] = f.mehrfach;
        CVerb v(&doc);
        // Read before any length is entered: the constructor already asks the document for its
        // occupancy and sets the minimum to -40 or 0.
        EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMin, f.hMinNeu);
        Gueltig(v);
        v.m_cwdH.m_dW = f.H;
        std::vector<int> ids;
        EXPECT_EQ(v.CheckWerte(nullptr, &ids), f.fehler ? 1 : 0);
        // 1037 is the control id under which a fault of H is reported. Counting it makes sure that
        // the return value of 1 does not come from another field.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1037), f.fehler ? 1 : 0);
    }
}

TEST_F(VerbTest, ChangedLengthMovesTheLimitsOfHNotH)
{
    TestDokument einfach;
    CVerb v(&einfach);
    Gueltig(v);
    v.m_cwdL.m_dW = 6.0;
    // Writing m_dW alone moves nothing; the dependent limits follow when WertGeaendert is told
    // which field changed. The field is identified by its address, so it must be the piece's own
    // member.
    EXPECT_EQ(v.WertGeaendert(&v.m_cwdL), 1);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMin, -6.0);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dMax, 6.0);
    EXPECT_DOUBLE_EQ(v.m_cwdH.m_dW, 1.0);
    // This is the new length again and not H, which stays at 1.0.
    EXPECT_DOUBLE_EQ(v.m_dHoehe, 6.0);

    TestDokument mehrfach;
    mehrfach.m_werte[DwMehrfachbelegung] = 1;
    CVerb m(&mehrfach);
    Gueltig(m);
    m.m_cwdL.m_dW = 6.0;
    m.WertGeaendert(&m.m_cwdL);
    // In multiple occupancy the new length sets just the upper limit. The lower one stays at 0,
    // where single occupancy would give -6.
    EXPECT_DOUBLE_EQ(m.m_cwdH.m_dMin, 0.0);
    EXPECT_DOUBLE_EQ(m.m_cwdH.m_dMax, 6.0);
}

TEST_F(VerbTest, ChangedLengthSetsZoneLengthsFromTheirShares)
{
    TestDokument doc;
    CVerb v(&doc);
    Gueltig(v);
    // With this flag at 0 the zone lengths are worked out from the shares; the sum test below sets
    // it to 1 and enters lengths directly.
    v.m_bMantelLaenge = 0;
    v.m_cwdAnteilKalt.m_dW = 25.0;
    v.m_cwdAnteilKalt.m_nStatus = WS_VORSCHLAG;
    v.m_cwdAnteilFrei.m_dW = 50.0;
    // The status decides, not the share. If the 50 % were applied, the open length would become 4
    // m and the warm rest 2 m, instead of 1 m and 5 m.
    v.m_cwdAnteilFrei.m_nStatus = WS_EINGABE;  // typed: its length stays
    v.m_cwdLaengeFrei.m_dW = 1.0;
    v.m_cwdL.m_dW = 8.0;
    v.WertGeaendert(&v.m_cwdL);
    EXPECT_DOUBLE_EQ(v.m_cwdLaengeKalt.m_dW, 2.0);  // 25 % of 8 m
    EXPECT_DOUBLE_EQ(v.m_cwdLaengeFrei.m_dW, 1.0);
    EXPECT_DOUBLE_EQ(v.m_cwdLaengeWarm.m_dW, 5.0);  // the rest: 8 - 2 - 1
}

TEST_F(VerbTest, CheckWerteByCrossSectionIncludingOval)
{
    // The form selects the fields that are checked: round and square look at Dh, rectangular and
    // oval at the two widths. Values of the other kind may be 0. The first width shares control
    // 1039 with the diameter, and the second has 1186.
    struct Fall {
        const char* name;
        short form;
        double dh, w1, w2;
        std::vector<int> ids;
    };
    const Fall faelle[] = {
        {"rund", 0, 0.15, 0.0, 0.0, {}},
        {"rund zu klein", 0, 0.03, 0.15, 0.15, {1039}},
        {"quadratisch", 1, 0.15, 0.0, 0.0, {}},
        {"rechteckig", 2, 0.0, 0.20, 0.12, {}},
        {"rechteckig ohne Weite 2", 2, 0.15, 0.20, 0.0, {1186}},
        {"oval", 3, 0.0, 0.20, 0.12, {}},
        {"oval ohne Weite 2", 3, 0.15, 0.20, 0.0, {1186}},
        {"oval zu breit", 3, 0.15, 2.5, 0.12, {1039}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CVerb v;
        Gueltig(v);
        v.m_cwsQForm.m_sW = f.form;
        v.m_cwdDh.m_dW = f.dh;
        v.m_cwdWeite1.m_dW = f.w1;
        v.m_cwdWeite2.m_dW = f.w2;
        std::vector<int> ids;
        std::string meldung;
        EXPECT_EQ(v.CheckWerte(&meldung, &ids), f.ids.empty() ? 0 : 1);
        // The whole list is compared, so a second fault reported along with the expected one fails
        // the case too.
        EXPECT_EQ(ids, f.ids);
        // The message text and the id list have to agree: text is produced exactly when there is a
        // fault.
        EXPECT_EQ(meldung.empty(), f.ids.empty());
    }
}

TEST_F(VerbTest, CheckWerteOvalShaftChecksBothWidths)
{
    CVerb v;
    Gueltig(v);
    // The shaft fields come into the check through the kind of the piece; its own round
    // cross-section stays valid, so the fault found here belongs to the shaft.
    v.m_nArt = CRohr::ART_SCHACHT;
    v.m_cwsQFormSchacht.m_sW = 3;
    v.m_cwdDhSchacht.m_dW = 0.3;
    v.m_cwdWeite1Schacht.m_dW = 0.3;
    v.m_cwdWeite2Schacht.m_dW = 0.0;
    std::vector<int> ids;
    EXPECT_EQ(v.CheckWerte(nullptr, &ids), 1);
    // The first shaft width of 0.3 is in order and the second is 0, which is reported once under
    // control 1046.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1046), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1051), 0);
}

// A connecting piece in a shaft of a material: its hidden shaft roughness takes the proposal; in
// the concentric piece, which shows it, a value of 0 is a fault of its field.
TEST_F(VerbTest, CheckWerteShaftRoughnessOnlyWhereThePageShowsIt)
{
    for (const int nArt : {CRohr::ART_SCHACHT, CRohr::ART_LAS}) {
        SCOPED_TRACE(nArt);
        CVerb v;
        Gueltig(v);
        v.m_nArt = nArt;
        v.m_cwsQFormSchacht.m_sW = 0;
        v.m_cwdDhSchacht.m_dW = 0.3;
        v.m_cwdRauhigkeitSchacht.m_dW = 0.0;
        std::vector<int> ids;
        v.CheckWerte(nullptr, &ids);
        // CheckWerte is more than a check: for ART_SCHACHT it replaces the 0 by 0.001 and reports
        // nothing, so the piece is changed by the call. For ART_LAS the 0 stays in the field and
        // is reported under 1058.
        const bool bLas = nArt == CRohr::ART_LAS;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1058), bLas ? 1 : 0);
        EXPECT_DOUBLE_EQ(v.m_cwdRauhigkeitSchacht.m_dW, bLas ? 0.0 : 0.001);
    }
}

TEST_F(VerbTest, CheckWerteSumOfZoneLengthsAboveL)
{
    CVerb v;
    Gueltig(v);
    v.m_bMantelLaenge = 1;
    v.m_cwdLaengeKalt.m_dW = 3.0;
    v.m_cwdLaengeFrei.m_dW = 1.5;  // 4.5 m of zones on 4 m
    std::vector<int> ids;
    EXPECT_EQ(v.CheckWerte(nullptr, &ids), 1);
    EXPECT_EQ(ids, std::vector<int>{1043});  // the sum is checked as a copy of the cold length
    // 3.0 + 1.0 is exactly L = 4.0, which is still accepted: the limit of the sum is inclusive.
    v.m_cwdLaengeFrei.m_dW = 1.0;
    ids.clear();
    EXPECT_EQ(v.CheckWerte(nullptr, &ids), 0);
}

TEST_F(VerbTest, UnitGroupsFollowTheChangedValue)
{
    CVerb v;
    // The change starts at the warm length, the last of the three zones, to show that the unit
    // spreads through the group from any member and not just from the first.
    v.m_cwdLaengeWarm.m_nEinheit = EH_CM;
    v.EinheitGeaendert(&v.m_cwdLaengeWarm);
    EXPECT_EQ(v.m_cwdLaengeKalt.m_nEinheit, EH_CM);
    EXPECT_EQ(v.m_cwdLaengeFrei.m_nEinheit, EH_CM);
    // Remembered under the control ids: 1043 the cold, 1045 the open length.
    EXPECT_EQ(brn::AppIni().GetInt("VERB", "0x0413", 0), EH_CM);
    EXPECT_EQ(brn::AppIni().GetInt("VERB", "0x0415", 0), EH_CM);
    // L is a length as well but not part of the zone group, so it keeps metres.
    EXPECT_EQ(v.m_cwdL.m_nEinheit, EH_M);

    // The second group joins the three roughnesses: shaft, inner and outer. Again the change
    // starts from a member other than the inner one.
    v.m_cwdRauhigkeitSchacht.m_nEinheit = EH_MM;
    v.EinheitGeaendert(&v.m_cwdRauhigkeitSchacht);
    EXPECT_EQ(v.m_cwdRauhigkeit.m_nEinheit, EH_MM);
    EXPECT_EQ(v.m_cwdRauhigkeitAussen.m_nEinheit, EH_MM);
}

TEST_F(VerbTest, MinimumHeight)
{
    // The rule under test is H / L >= 0.5. A falling piece counts with its sign, so -1 / 4 = -0.25
    // is too low and is raised to +2, not to -2. A length of 0 has to be left alone because there
    // is no ratio to form.
    struct Fall {
        double L, H, hNeu;
        int zuruecksetzen;
    };
    const Fall faelle[] = {
        {4.0, 1.0, 2.0, 1},  // 1/4 < 0.5: H = 0.5 * 4
        {4.0, 2.0, 2.0, 0},  // 2/4 = 0.5: as it is
        {4.0, 3.0, 3.0, 0},
        {4.0, -1.0, 2.0, 1},
        {0.0, 0.0, 0.0, 0},  // no length, no slope
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "L " << f.L << " H " << f.H);
        TestDokument doc;
        CVerb v(&doc);
        v.m_cwdL.m_dW = f.L;
        v.m_cwdH.m_dW = f.H;
        v.m_cwdH.m_nStatus = WS_EINGABE;
        v.SetMindestHoehe();
        EXPECT_DOUBLE_EQ(v.m_cwdH.m_dW, f.hNeu);
        // A raised height is the program's proposal; one left as it was stays typed.
        EXPECT_EQ(v.m_cwdH.m_nStatus, f.zuruecksetzen ? WS_VORSCHLAG : WS_EINGABE);
        EXPECT_EQ(v.m_bWinkelZuruecksetzen, f.zuruecksetzen);
        // Raising the height changes the slope, so the document is asked to redistribute the entry
        // angles, once and only when H was really changed. The test document is new for each case,
        // so its count starts at 0.
        EXPECT_EQ(doc.m_nAnfragen[DwEintrittWinkelVerteilen], f.zuruecksetzen);
    }
}

TEST_F(VerbTest, InsulatingMeasure)
{
    brn::test::CTestKatalog katalog;
    // The measure writes material names into the piece, and these entries supply the names
    // expected below. The numbers are the catalogue's keys.
    katalog.material = {{3, "Stahlrohr", false}, {36, "Mineralwolle", false}, {43, "Dämmschale", false}};
    katalog.Installieren();

    // In a round shaft of 0.22 m with a pipe of 0.15 m and 1 mm wall the gap is
    // (0.22 - 0.15 - 2 * 0.001) / 2 = 0.034 m; with 0.176 m: (0.176 - 0.15 - 0.002) / 2 = 0.012 m.
    struct Fall { double dSchacht, spalt; };
    for (const Fall& f : {Fall{0.22, 0.034}, Fall{0.176, 0.012}}) {
        SCOPED_TRACE(f.dSchacht);
        CVerb v;
        Gueltig(v);
        v.m_nArt = CRohr::ART_SCHACHT;
        v.m_cwsQFormSchacht.m_sW = 0;
        v.m_cwdDhSchacht.m_dW = f.dSchacht;
        v.m_cwdWandInnenrohr.m_dW = 0.001;
        v.m_cwdDaemmDicke.m_dW = 0.0;
        // Checked first with ASSERT, because the expectations after it depend on this gap and
        // would mislead if it were wrong.
        ASSERT_NEAR(v.CalcSpaltweite(), f.spalt, 1e-12);
        v.SetMassnahmeDaemmung();
        // The two gaps lie on either side of 0.015 m: 0.034 m is filled completely with an
        // insulating shell, 0.012 m is too narrow. The limit value itself is not among the cases.
        if (f.spalt >= 0.015) {
            EXPECT_NEAR(v.m_cwdDaemmDicke.m_dW, f.spalt, 1e-12);
            EXPECT_EQ(v.m_nAuswahlDaemmung, 1);
            EXPECT_EQ(v.m_cwstrDaemmung.m_cs, "Dämmschale");
        } else {
            // Too narrow a gap leaves the insulation as it was, with thickness 0, no selection
            // (-1) and no name.
            EXPECT_EQ(v.m_cwdDaemmDicke.m_dW, 0.0);
            EXPECT_EQ(v.m_nAuswahlDaemmung, -1);
            EXPECT_EQ(v.m_cwstrDaemmung.m_cs, "");
        }
    }

    // A single wall always becomes the two-layer wall.
    CVerb e;
    Gueltig(e);
    e.m_cwstrBauart.m_cs = "Edelstahl";
    e.m_nHersteller = 5;
    // The piece starts as a chosen construction type with a manufacturer and a wall given by its
    // total resistance. Each of these would contradict the new layers, so the measure has to clear
    // them all.
    e.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
    e.SetMassnahmeDaemmung();
    // The value 1 goes with two filled layers, indices 0 and 1, so it must not be read as the
    // number of layers.
    EXPECT_EQ(e.m_cwsSchichten.m_sW, 1);
    EXPECT_EQ(e.m_cwstrBauart.m_cs, "");
    EXPECT_EQ(e.m_cwsWandArt.m_sW, CRohr::WANDART_SCHICHTEN);
    EXPECT_EQ(e.m_nHersteller, 0);
    EXPECT_EQ(e.m_cwdRauhigkeit.m_nStatus, WS_EINGABE);
    EXPECT_EQ(e.m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(e.m_bAuswahlRohr, 0);
    EXPECT_EQ(e.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, "Stahlrohr");
    EXPECT_DOUBLE_EQ(e.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.001);
    EXPECT_EQ(e.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, "Mineralwolle");
    // The added insulation layer is 30 mm thick, whereas the steel layer in front of it has the 1
    // mm that Gueltig entered.
    EXPECT_DOUBLE_EQ(e.m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW, 0.03);
}

TEST_F(VerbTest, ThermalDamper)
{
    CVerb v;
    // Filled beforehand so that the test can see the old designation being cleared when the damper
    // is replaced.
    v.m_Zeta.m_cwstrKlappeBez.m_cs = "AK 100";
    v.SetAbgasklappeThermisch();
    EXPECT_EQ(v.m_Zeta.m_cwsKlappe.m_sW, 3);
    EXPECT_EQ(v.m_Zeta.m_cwstrKlappeBez.m_cs, "");
    EXPECT_EQ(v.m_Zeta.m_cwstrKlappeHersteller.m_cs, "vorhanden, nach DIN3388-4/thermisch");
}

TEST_F(VerbTest, KindCodeAndConnectionArea)
{
    CVerb v;
    v.m_nPosition = 1;
    EXPECT_EQ(v.GetTypKennung(), 6);
    v.m_nPosition = 2;
    EXPECT_EQ(v.GetTypKennung(), 2);
    v.m_cwdA.m_dW = 0.0177;
    // The stored area is returned as it is. No diameter was entered here, so a value computed from
    // the cross-section could not give 0.0177.
    EXPECT_DOUBLE_EQ(v.GetAnschlussFlaeche(), 0.0177);
}

TEST_F(VerbImDokument, Captions)
{
    // The rows show the precedence. The breeches piece comes first, but only for positions 1 and
    // 2; positive pressure then changes the wording; otherwise the section or the occupancy is
    // added in brackets.
    struct Fall {
        int hose, ueberdruck, mehrfach, absVerb, position;
        const char* bezeichnung;
    };
    const Fall faelle[] = {
        {1, 0, 0, 0, 1, "Verbindungsstück, VOR Hosenstück"},
        {1, 0, 0, 0, 2, "Verbindungsstück, NACH Hosenstück"},
        {1, 1, 0, 0, 1, "Abgasanlage waagrecht, VOR Hosenstück"},
        {1, 1, 0, 0, 2, "Abgasanlage waagrecht, NACH Hosenstück"},
        {1, 0, 0, 0, 3, "Verbindungsstück"},  // no text for position 3: the ordinary caption
        {0, 0, 0, 0, 1, "Verbindungsstück"},
        {0, 1, 0, 0, 1, "Abgasleitung, waagrechter Abschnitt"},
        {0, 0, 0, 1, 2, "Verbindungsstück (Abschnitt 2)"},
        {0, 0, 1, 0, 3, "Verbindungsstück (Beleg. 2, Pos. 3)"},
    };
    // One piece serves all rows. Its occupancy of 2 appears in the last caption, and its position
    // is overwritten by each row.
    CVerb& v = Neu(2, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bezeichnung);
        m_doc->Aufbau.Hosenstueck.m_sW = static_cast<short>(f.hose);
        m_doc->Aufbau.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        m_doc->Aufbau.AbsVerb.m_sW = static_cast<short>(f.absVerb);
        m_doc->Mehrfachbelegung = f.mehrfach;
        v.m_nPosition = f.position;
        EXPECT_EQ(v.GetBezeichnung(), f.bezeichnung);
    }

    m_doc->Mehrfachbelegung = 0;
    EXPECT_EQ(v.GetText(), "Verbindungsstück");
    // GetText adds a number once there is more than one piece to tell apart. The piece still has
    // position 3 from the last row, hence "(3)", and "(2.3)" as occupancy and position in multiple
    // occupancy.
    Neu(2, 2);
    EXPECT_EQ(v.GetText(), "Verbindungsstück (3)");
    m_doc->Mehrfachbelegung = 1;
    EXPECT_EQ(v.GetText(), "Verbindungsstück (2.3)");
}

TEST_F(VerbImDokument, WorkingCopyTakesOverAValidNeighbourOfTheSameKind)
{
    CVerb& erstes = Neu(1, 1);
    CVerb& zweites = Neu(1, 2);
    zweites.m_pZweig = &erstes;
    Gueltig(erstes);
    erstes.m_cwdL.m_dW = 3.0;
    erstes.m_cwdH.m_dW = 1.5;
    erstes.m_cwdRauhigkeit.m_dW = 0.002;
    erstes.m_Zeta.m_aZeta[1].cwsAnz.m_sW = 2;

    // Values are taken over when three things hold together: the neighbour is valid (status 1),
    // the piece has not been entered yet (status 0), and both are of the same kind. Each row after
    // the first breaks one of them.
    struct Fall {
        const char* name;
        int statusNachbar, statusStueck, artNachbar;
        bool uebernommen;
    };
    const Fall faelle[] = {
        {"gueltiger Nachbar", 1, 0, 0, true},
        {"Nachbar nicht gueltig", 2, 0, 0, false},
        {"Stueck schon erfasst", 1, 1, 0, false},
        {"andere Art", 1, 0, 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        erstes.m_nStatus = f.statusNachbar;
        erstes.m_nArt = f.artNachbar;
        zweites.m_nStatus = f.statusStueck;
        auto k = zweites.ErstelleArbeitskopie();
        // Making a working copy also writes to the document: AktVerb now points at this piece. The
        // call is therefore not free of side effects.
        EXPECT_EQ(m_doc->AktVerb, 1);
        EXPECT_EQ(k->m_nBelegung, 1);
        EXPECT_EQ(k->m_nPosition, 2);
        EXPECT_EQ(k->m_nArt, 0);
        EXPECT_EQ(k->m_cwdL.m_dW, f.uebernommen ? 3.0 : 0.0);
        EXPECT_EQ(k->m_cwdH.m_dW, f.uebernommen ? 1.5 : 0.0);
        // Without a take-over the copy shows the constructor's values, so the roughness is the
        // default proposal of 0.001 and not 0.
        EXPECT_EQ(k->m_cwdRauhigkeit.m_dW, f.uebernommen ? 0.002 : 0.001);
        EXPECT_EQ(k->m_Zeta.m_aZeta[1].cwsAnz.m_sW, f.uebernommen ? 2 : 0);
        // The neighbour's diameter is the proposal either way.
        EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, 0.15);
        // The piece itself is untouched.
        EXPECT_EQ(zweites.m_cwdL.m_dW, 0.0);
    }
}

TEST_F(VerbImDokument, MultipleOccupancyNeighbourIsSoughtFromTheChainRoot)
{
    m_doc->Mehrfachbelegung = 1;
    CVerb& unten = Neu(1, 1);
    CVerb& oben = Neu(2, 1);
    CVerb& dritte = Neu(2, 3);
    Gueltig(unten);
    unten.m_cwdL.m_dW = 2.5;
    unten.m_nStatus = 1;
    // The search in multiple occupancy starts at the root and follows m_pZweig. None of the three
    // pieces is linked to another yet, so the root alone makes the lower piece findable.
    m_doc->RootModul = &unten;

    // Position 1 of occupancy 2: position 1 of occupancy 1. Position 3: position 1 of the same occupancy.
    EXPECT_DOUBLE_EQ(oben.ErstelleArbeitskopie()->m_cwdL.m_dW, 2.5);
    m_doc->RootModul = &oben;
    // The chain is now upper piece, then lower piece. The third piece has no link of its own and
    // still finds the upper one, with its length of 1.5 m, by way of the root.
    oben.m_pZweig = &unten;
    Gueltig(oben);
    oben.m_cwdL.m_dW = 1.5;
    oben.m_nStatus = 1;
    EXPECT_DOUBLE_EQ(dritte.ErstelleArbeitskopie()->m_cwdL.m_dW, 1.5);
    // Occupancy 1, position 1 has none.
    unten.m_nStatus = 0;
    EXPECT_DOUBLE_EQ(unten.ErstelleArbeitskopie()->m_dVorschlagDh, 0.0);
    // Root and chain were set by hand, so they are undone before TearDown destroys the document.
    oben.m_pZweig = nullptr;
    m_doc->RootModul = nullptr;
}

TEST_F(VerbImDokument, BreechesPiecePositionTwoStartsEmptyWithHalfTheArea)
{
    m_doc->Aufbau.Hosenstueck.m_sW = 1;
    CVerb& vor = Neu(1, 1);
    CVerb& nach = Neu(1, 2);
    nach.m_pZweig = &vor;
    Gueltig(vor);
    vor.m_cwdDh.m_dW = 0.2;
    // The proposal comes from the area, so it has to be raised together with the diameter; the
    // value from Gueltig would still belong to 0.15 m.
    vor.m_cwdA.m_dW = 0.25 * 3.141592654 * 0.2 * 0.2;  // 0.0314159 m²
    vor.m_cwdL.m_dW = 3.0;
    vor.m_Zeta.m_aZeta[1].cwsAnz.m_sW = 2;
    vor.m_nStatus = 1;

    auto k = nach.ErstelleArbeitskopie();
    // The neighbour is valid and the piece is empty, which would normally lead to a take-over of
    // 3.0 m. The breeches piece suppresses it for length, height and resistances alike.
    EXPECT_EQ(k->m_cwdL.m_dW, 0.0);
    EXPECT_EQ(k->m_cwdH.m_dW, 0.0);
    EXPECT_EQ(k->m_Zeta.m_aZeta[1].cwsAnz.m_sW, 0);
    // Half of 0.0314159 m² as a circle: d = sqrt(2 * 0.0314159 / pi) = sqrt(0.02) = 0.14142 -> 0.141 m.
    EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, 0.141);
    EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, 0.141);
    k->SetVorschlag(&k->m_cwdDh);
    // Asking for the proposal again gives the same diameter, so the halving is not applied a
    // second time to the copy's own value.
    EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, 0.141);

    // An entered piece keeps its diameter; the proposal still follows the rule.
    nach.m_nStatus = 1;
    nach.m_cwdDh.m_dW = 0.18;
    auto e = nach.ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(e->m_dVorschlagDh, 0.141);
    EXPECT_DOUBLE_EQ(e->m_cwdDh.m_dW, 0.18);
}

TEST_F(VerbImDokument, WorkingCopyTakesTheHeatGeneratorsOutlet)
{
    auto w = std::make_unique<CWaerme>(&m_doc->Aufbau);
    w->SetDokument(m_doc.get());
    w->m_nBelegung = 1;
    w->m_nPosition = 1;
    // Two outlet sizes with different targets: Dhw becomes the diameter of the pipe, Dha that of
    // the shaft.
    w->Dhw.m_dW = 0.13;
    w->Dha.m_dW = 0.2;
    CVerb& v = Neu(1, 1);
    v.m_pZweig = w.get();

    w->m_nStatus = 0;  // not yet valid: only the proposal
    auto k = v.ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, 0.13);
    EXPECT_EQ(k->m_cwdDh.m_dW, 0.0);

    w->m_nStatus = 1;
    k = v.ErstelleArbeitskopie();
    EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, 0.13);
    EXPECT_DOUBLE_EQ(k->m_cwdDhSchacht.m_dW, 0.2);
    // The heat generator belongs to the test body and is gone before TearDown releases the
    // document. The raw link is cut here so that the piece does not keep a dangling pointer.
    v.m_pZweig = nullptr;
}

TEST_F(VerbImDokument, MultipleOccupancyProposalFromTheConnectedArea)
{
    m_doc->Mehrfachbelegung = 1;
    m_doc->Aufbau.AnzFst[0].m_sW = 2;  // two heat generators on occupancy 1, in cascade
    m_doc->Aufbau.VerbArt[0].m_sW = 0;
    auto w = std::make_unique<CWaerme>(&m_doc->Aufbau);
    w->SetDokument(m_doc.get());
    w->Dhw.m_dW = 0.13;
    CVerb& v = Neu(1, 1);
    v.m_pZweig = w.get();
    m_dir.Write("INNENTAB.INI", "[INNENTAB]\r\nR1=0.13\r\nR2=0.15\r\nR3=0.18\r\nR4=0.2\r\n");
    // The table of inner diameters has to be loaded again after the file is written; the sizes for
    // the rounding come from it.
    CRohr::LoadInnenTab();

    struct Fall { double a, d; };
    const Fall faelle[] = {
        // No connected area: the heat generator's outlet.
        {0.0, 0.13},
        // 80 % of 0.0314159 m² as a circle: sqrt(0.8 * 0.0314159 * 4 / pi) = sqrt(0.032) = 0.17889 -> 0.179 m;
        // one size down (0.15) and one up: 0.18 m.
        {0.25 * 3.141592654 * 0.2 * 0.2, 0.18},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.a);
        v.m_cwdA.m_dW = f.a;
        auto k = v.ErstelleArbeitskopie();
        EXPECT_DOUBLE_EQ(k->m_dVorschlagDh, f.d);
        // The piece has not been entered yet, so the proposal goes straight into the diameter as
        // well.
        EXPECT_DOUBLE_EQ(k->m_cwdDh.m_dW, f.d);
    }

    // A collector, or one heat generator only: the outlet's proposal stays.
    m_doc->Aufbau.VerbArt[0].m_sW = 1;
    // The piece still carries the area from the last case, which gave 0.18 m. Getting 0.13 m shows
    // that with a collector this area is ignored.
    EXPECT_DOUBLE_EQ(v.ErstelleArbeitskopie()->m_dVorschlagDh, 0.13);
    EXPECT_EQ(m_doc->GetWert(DwVerbDoppelwandig).Int(), 0);
    v.m_nArt = CRohr::ART_LAS;
    // The document's answer follows the kind of its piece at the time of the query, without a new
    // working copy or take-over in between.
    EXPECT_EQ(m_doc->GetWert(DwVerbDoppelwandig).Int(), 3);
    v.m_pZweig = nullptr;
}

TEST_F(VerbImDokument, RedimensioningFromTheHeatGeneratorsMassFlow)
{
    CVerb& v = Neu(1, 1);
    v.m_cwsQForm.m_sW = 2;
    v.m_cwdWeite1.m_dW = 0.2;
    v.m_cwdWeite2.m_dW = 0.1;
    // The return value says whether anything was sized. On 0 the cross-section has to stay
    // untouched, here still rectangular.
    EXPECT_EQ(v.SetVorbemessung(), 0);  // no heat generator: nothing to size
    EXPECT_EQ(v.m_cwsQForm.m_sW, 2);

    auto w = std::make_unique<CWaerme>(&m_doc->Aufbau);
    w->SetDokument(m_doc.get());
    w->M.m_dW = 0.05;
    v.m_pZweig = w.get();
    m_dir.Write("INNENTAB.INI", "[INNENTAB]\r\nR1=0.15\r\nR2=0.18\r\nR3=0.2\r\n");
    CRohr::LoadInnenTab();
    EXPECT_EQ(v.SetVorbemessung(), 1);
    // A = 0.24 * 0.05^0.7 = 0.24 * 0.122788 = 0.029469 m², d = sqrt(4 A / pi) = 0.1937 m;
    // 0.2 m is nearer than 0.18 m. Its area pi / 4 * 0.04 = 0.0314159 m².
    EXPECT_EQ(v.m_cwsQForm.m_sW, 0);
    // 0.2 is off by 0.0063 m and 0.18 by 0.0137 m, so the nearest size wins. The former rectangle
    // of 0.2 by 0.1 m plays no part; the piece becomes round.
    EXPECT_DOUBLE_EQ(v.m_cwdDh.m_dW, 0.2);
    EXPECT_NEAR(v.m_cwdA.m_dW, 0.0314159, 1e-6);
    EXPECT_EQ(v.m_cwdDh.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(v.m_cwdA.m_nStatus, WS_VORSCHLAG);
    v.m_pZweig = nullptr;
}

TEST_F(VerbImDokument, TakeOverCopiesToTheGroupWithoutAsking)
{
    m_doc->Mehrfachbelegung = 1;
    CVerb& a = Neu(1, 1, 1);
    CVerb& b = Neu(2, 1, 1);
    CVerb& c = Neu(3, 1, 2);
    for (CVerb* v : {&a, &b, &c}) Gueltig(*v);

    // The copy to the group has to work the same in both settings of the flag, and in neither may
    // a message appear.
    for (bool restriktiv : {true, false}) {
        SCOPED_TRACE(restriktiv);
        brn::ProgramState().m_restriktiv = restriktiv;
        // Messages and the modified flag outlast a pass, so both are reset to make the checks
        // below speak for this pass alone.
        brn::HeadlessMessages().m_entries.clear();
        m_doc->SetModifiedFlag(false);

        auto k = a.ErstelleArbeitskopie();
        // Each pass uses another diameter. With the same one, the second pass would succeed on the
        // values left by the first.
        const double dh = restriktiv ? 0.18 : 0.2;
        k->m_cwdDh.m_dW = dh;
        k->m_cwdWeite1.m_dW = dh;
        CMaskenItem item;
        // The tree entry and its children are built first, since the take-over marks them with the
        // result.
        a.InsertMaskenItems(item);
        a.TakeMaskenWerte(*k, item);

        EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
        EXPECT_TRUE(m_doc->IsModified());
        EXPECT_EQ(a.m_nStatus, 1);
        EXPECT_EQ(item.nBild, 1);
        EXPECT_DOUBLE_EQ(b.m_cwdDh.m_dW, dh);
        // pi / 4 * dh² once the take-over recomputed the area.
        EXPECT_NEAR(b.m_cwdA.m_dW, 0.25 * 3.141592654 * dh * dh, 1e-9);
        // The copy brings over the entered values but not the identity: occupancy, position and
        // group of the receiving piece stay its own.
        EXPECT_EQ(b.m_nBelegung, 2);
        EXPECT_EQ(b.m_nPosition, 1);
        EXPECT_EQ(b.m_nGruppe, 1);
        EXPECT_DOUBLE_EQ(c.m_cwdDh.m_dW, 0.15);  // another group
    }
}

TEST_F(VerbImDokument, TakeOverOfAFaultyCopyMarksTheTree)
{
    CVerb& v = Neu(1, 1);
    Gueltig(v);
    CMaskenItem item;
    v.InsertMaskenItems(item);
    // Stops the test if the children are missing, because they are accessed by index from here on.
    ASSERT_EQ(item.kinder.size(), 2u);
    EXPECT_EQ(item.kinder[0].csText, "Geometrische Eingaben");
    EXPECT_EQ(item.kinder[1].csText, "Einzelwiderstände");

    auto k = v.ErstelleArbeitskopie();
    k->m_cwdDh.m_dW = 0.01;  // below Dhmin
    m_doc->SetModifiedFlag(false);
    v.TakeMaskenWerte(*k, item);
    // A faulty copy is not rejected: the values are taken, the document counts as modified, and
    // status 2 marks the fault. The same number is passed on to the entry and to its page with the
    // geometry.
    EXPECT_EQ(v.m_nStatus, 2);
    EXPECT_EQ(item.nBild, 2);
    EXPECT_EQ(item.kinder[0].nBild, 2);
    EXPECT_TRUE(m_doc->IsModified());

    // Unchanged copy: the document stays unmodified.
    m_doc->SetModifiedFlag(false);
    // The new copy holds the same faulty diameter as the piece. The flag stays off because the
    // values do not differ, whether they are valid or not.
    auto gleich = v.ErstelleArbeitskopie();
    v.TakeMaskenWerte(*gleich, item);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(VerbImDokument, CombustionAirLineAtTheConnectingPiece)
{
    m_doc->Aufbau.AnordnungCode.m_sW = 0x1000;
    CVerb& v = Neu(1, 1);
    Gueltig(v);
    // The air line is created before the tree entries, and with it a third child appears next to
    // the usual two.
    v.CreateVerbLuft(&m_doc->Aufbau);
    CMaskenItem item;
    v.InsertMaskenItems(item);
    ASSERT_EQ(item.kinder.size(), 3u);
    EXPECT_EQ(item.kinder[2].csText, "Verbrennungsluftleitung");
    EXPECT_EQ(item.kinder[2].nDaten, 3);

    auto k = v.ErstelleArbeitskopie();
    ASSERT_TRUE(k->m_pVerbLuft);
    EXPECT_EQ(k->m_pVerbLuft->BildNr, 62);
    k->m_pVerbLuft->Form.m_sW = 0;
    k->m_pVerbLuft->Durchmesser.m_dW = 0.1;
    k->m_pVerbLuft->Laenge.m_dW = 2.0;
    // Only form, diameter and length were entered in the copy; area and perimeter are worked out
    // by the take-over.
    v.TakeMaskenWerte(*k, item);
    EXPECT_EQ(v.m_nStatus, 1);
    // pi / 4 * 0.1² = 0.00785398 m², perimeter pi * 0.1 = 0.314159 m.
    EXPECT_NEAR(v.m_pVerbLuft->Flaeche.m_dW, 0.00785398, 1e-8);
    EXPECT_NEAR(v.m_pVerbLuft->Umfang.m_dW, 0.314159, 1e-6);
    EXPECT_EQ(item.kinder[2].nBild, 1);

    m_doc->Aufbau.AnordnungCode.m_sW = 0x3000;
    // The picture number is chosen when the copy is made, so the changed arrangement shows in a
    // new copy: 0x1000 gives 62, 0x3000 gives 63.
    EXPECT_EQ(v.ErstelleArbeitskopie()->m_pVerbLuft->BildNr, 63);
}

TEST_F(VerbImDokument, ZetaPageTitleAndTemplate)
{
    CVerb& v = Neu(1, 1);
    v.m_bEintritt = 1;
    EXPECT_EQ(v.GetZetaSeite().nTitel, 176);
    EXPECT_EQ(v.GetZetaSeite().nVorlage, 445);
    m_doc->Aufbau.Ueberdruck.m_sW = 1;
    EXPECT_EQ(v.GetZetaSeite().nTitel, 180);
    m_doc->Aufbau.AbsVerb.m_sW = -1;
    // The piece still has m_bEintritt = 1, but the division into sections overrides it, and the
    // template changes from 445 to 442 accordingly.
    EXPECT_EQ(v.GetZetaSeite().bEintritt, 0);
    EXPECT_EQ(v.GetZetaSeite().nVorlage, 442);
}

TEST_F(VerbImDokument, ListingStopsAfterAlphaInMultipleOccupancy)
{
    CVerb& v = Neu(1, 1);
    Gueltig(v);
    v.m_nStatus = 1;
    // Adds one result record to each list; the pressure values shown further down are read from
    // such a record.
    CRohr::AddRechnen(v.m_aRechnenDruck);
    CRohr::AddRechnen(v.m_aRechnenTemp);
    v.m_aRechnenDruck[0]->m_cwdPH.m_dW = 12.345;
    v.m_cwdAlphaA.m_dW = 8.0;
    brn::ProgramState().m_decimal = ".";

    for (int mehrfach : {0, 1}) {
        SCOPED_TRACE(mehrfach);
        m_doc->Mehrfachbelegung = mehrfach;
        int kontext = 0;
        std::vector<std::string> label, wert;
        std::string b, w, e;
        // GetListZeile keeps its place in kontext, which must start at 0 and be passed back
        // unchanged. The bound of 40 ends the loop if the listing never reports its end; the size
        // check then fails.
        while (v.GetListZeile(&kontext, b, w, e, 0, 0) && label.size() < 40) {
            label.push_back(b);
            wert.push_back(w);
        }
        // Both listings share the first 7 lines, up to Alpha(a); single occupancy adds 10 more
        // with the results. ASSERT protects the index accesses below.
        ASSERT_EQ(label.size(), mehrfach ? 7u : 17u);
        EXPECT_EQ(label[1], "Lv");
        EXPECT_EQ(label[2], "Hv");
        EXPECT_EQ(label[3], "Dhv");
        EXPECT_EQ(label[5], "Zeta");
        EXPECT_EQ(label[6], "Alpha(a)");
        EXPECT_EQ(wert[6], "8.00");
        if (!mehrfach) {
            EXPECT_EQ(label[15], "PH");
            EXPECT_EQ(wert[15], "12.35");  // 12.345 to 0.01
            EXPECT_EQ(label[16], "PR");
        }
    }
}

TEST_F(VerbImDokument, ConstructionTypeFilter)
{
    auto tab = std::make_unique<CBauartTab>(m_dir / "BAUART");
    struct Satz {
        const char* name;
        long hersteller;
        bool verb, schacht, lasHl, pue, fu;
    };
    // The names spell out the flags: V for connecting piece, S for shaft, L, P and F for the last
    // three. V9 differs by its manufacturer, and S has no V flag and so must not appear in any
    // result.
    const Satz saetze[] = {
        {"V", 7, true, false, false, false, false},
        {"VS", 7, true, true, false, false, false},
        {"VL", 7, true, false, true, true, false},
        {"VP", 7, true, false, false, true, false},
        {"VF", 7, true, false, false, false, true},
        {"S", 7, false, true, false, true, true},
        {"V9", 9, true, true, false, true, true},
    };
    for (const Satz& s : saetze) {
        tab->GetData()->AppendBlank();
        tab->m_BEZEICHNUN.SetStr(s.name);
        tab->m_HERSTELLER.SetInt(s.hersteller);
        tab->m_VERB.SetBool(s.verb);
        tab->m_SCHACHT.SetBool(s.schacht);
        tab->m_LAS_HL.SetBool(s.lasHl);
        tab->m_PUE.SetBool(s.pue);
        tab->m_FU.SetBool(s.fu);
    }
    // h2 is a second manufacturer admitted besides 7, with -1 for none. That is why V9 turns up
    // only in the rows with 9.
    struct Fall {
        int schacht, art, ueberdruck, feucht;
        long h2;
        const char* treffer;
    };
    // The shaft query wants the shaft flag, and kind 3 also admits the LAS_HL record. Without a
    // shaft query, kind 3 drops that record: under positive pressure VL and VP become VP alone.
    const Fall faelle[] = {
        {1, 0, 0, 0, -1, "VS"},
        {1, 3, 0, 0, -1, "VS VL"},
        {1, 0, 0, 0, 9, "VS V9"},
        {0, 0, 1, 0, -1, "VL VP"},
        {0, 3, 1, 0, -1, "VP"},
        {0, 0, 0, 0, -1, "V VS VL VP VF"},
        {0, 0, 0, 1, -1, "VL VP VF"},
        {0, 0, 0, 1, 9, "VL VP VF V9"},
    };
    CVerb& v = Neu(1, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schacht << f.art << f.ueberdruck << f.feucht << " " << f.h2);
        v.m_nArt = f.art;
        m_doc->Aufbau.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        m_doc->Aufbau.Feucht.m_sW = static_cast<short>(f.feucht);
        // A new filter is fetched after kind and document flags are set for the row.
        BauartFilter filter = v.GetBauartFilter(f.schacht, 7, f.h2);
        std::string treffer;
        brn::CXBaseTable& t = *tab->GetData();
        // The table is read in the order of appending, and the expected strings rely on that
        // order.
        for (t.Top(); !t.Eof(); t.Skip()) {
            if (!filter(t)) continue;
            if (!treffer.empty()) treffer += ' ';
            treffer += tab->m_BEZEICHNUN.GetStr();
        }
        EXPECT_EQ(treffer, f.treffer);
    }
}

}  // namespace

namespace {

TEST_F(VerbImDokument, AdmissibilityOfTheCurrentConstructionType)
{
    auto tab = std::make_unique<CBauartTab>(m_dir / "BAUART");
    tab->GetData()->AppendBlank();
    // The reference is taken before the table is handed to the database. The object itself does
    // not move, so its fields can still be set through b afterwards.
    CBauartTab& b = *tab;
    Datenbank().m_pBAUART = std::move(tab);
    CVerb& v = Neu(1, 1);

    // Positive pressure and wet operation differ in what they accept: the first needs PUE, while
    // for the second either FU or PUE is enough. The connecting-piece flag is required in any
    // case.
    struct Fall {
        bool verb, pue, fu;
        int ueberdruck, feucht;
        bool zulaessig;
    };
    const Fall faelle[] = {
        {false, true, true, 0, 0, false},  // not for connecting pieces
        {true, false, false, 0, 0, true},
        {true, false, false, 1, 0, false},  // positive pressure needs PUE
        {true, true, false, 1, 0, true},
        {true, false, false, 0, 1, false},  // wet needs FU or PUE
        {true, false, true, 0, 1, true},
        {true, true, false, 0, 1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.verb << f.pue << f.fu << f.ueberdruck << f.feucht);
        // Each row overwrites the one record appended above, which stays the current one and is
        // what the check reads.
        b.m_VERB.SetBool(f.verb);
        b.m_PUE.SetBool(f.pue);
        b.m_FU.SetBool(f.fu);
        m_doc->Aufbau.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        m_doc->Aufbau.Feucht.m_sW = static_cast<short>(f.feucht);
        EXPECT_EQ(v.IsBauartZulaessig(), f.zulaessig);
    }

    // One combination is refused: kind 0 with LAS_HL set and LAS_NHL not set. A record with
    // neither flag passes, and for kinds 1 and 3 LAS_HL alone does no harm.
    struct LasFall {
        int art;
        bool hl, nhl, zulaessig;
    };
    const LasFall las[] = {
        {0, true, false, false},  // LAS_HL alone does not admit a piece without shaft
        {0, true, true, true},
        {0, false, false, true},
        {3, true, false, true},
        {1, true, false, true},
    };
    for (const LasFall& f : las) {
        SCOPED_TRACE(testing::Message() << f.art << f.hl << f.nhl);
        v.m_nArt = f.art;
        b.m_LAS_HL.SetBool(f.hl);
        b.m_LAS_NHL.SetBool(f.nhl);
        EXPECT_EQ(v.IsBauartLasZulaessig(), f.zulaessig);
    }
}

}  // namespace
