// The chimney section: limits and defaults from the INI file, construction-type filters and
// admissibility, the input check, edited values and units, captions, listing rows, the pressure
// pass and the insulating measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SchornTestUmgebung.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CAbzweige.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CRechenLauf.h"
#include "kernel/FakeModul.h"
#include "kernel/TestKatalog.h"
#include "platform/StringTable.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// ---- Limits and defaults ----

TEST_F(SchornTest, NewSectionWithoutIniKeys)
{
    // The test writes no INI key before it constructs the section, so the values below are the
    // defaults the constructor falls back on. The width U-value is the exception to the proposals:
    // it starts as not set at all.
    CSchorn s;
    EXPECT_EQ(s.m_cwdRauhigkeit.m_dW, 0.001);
    EXPECT_EQ(s.m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_cwsQForm.m_sW, 0);
    EXPECT_EQ(s.m_cwsQFormSchacht.m_sW, 1);
    EXPECT_EQ(s.m_cwdH.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(s.m_cwdDaemmDicke.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(s.m_cwdL.m_nEinheit, EH_M);
    EXPECT_EQ(s.GetIniSection(), "SCHORN");
    EXPECT_EQ(s.GetModulTyp(), MT_SCHORN);
    EXPECT_EQ(s.IsSchorn(), 1);

    // Each row ties a field of s to its expected range through a pointer, so the rows are valid
    // only while s lives. A new limit needs one more row and no further code.
    struct Grenze { const char* name; const CWDouble* w; double min, max; };
    const Grenze grenzen[] = {
        {"L", &s.m_cwdL, 0.01, 200.0},          {"H", &s.m_cwdH, 0.0, 200.0},
        {"Dh", &s.m_cwdDh, 0.05, 2.0},          {"lw1", &s.m_cwdWeite1, 0.05, 2.0},
        {"lw2", &s.m_cwdWeite2, 0.05, 2.0},     {"Dh shaft", &s.m_cwdDhSchacht, 0.05, 2.0},
        {"Wdw", &s.m_cwdWdw, 0.0, 10.0},        {"Wdw shaft", &s.m_cwdWdwSchacht, 0.0, 10.0},
        {"wall", &s.m_cwdWangendicke, 0.0001, 1.0}, {"insulation", &s.m_cwdDaemmDicke, 0.0001, 1.0},
        {"r", &s.m_cwdRauhigkeit, 0.0005, 0.005},   {"r shaft", &s.m_cwdRauhigkeitSchacht, 0.0005, 0.005},
        {"above shaft", &s.m_cwdLaengeUeberSchacht, 0.0, 40.0},
        {"share cold", &s.m_cwdAnteilKalt, 0.0, 100.0}, {"length cold", &s.m_cwdLaengeKalt, 0.0, 200.0},
    };
    for (const Grenze& g : grenzen) {
        SCOPED_TRACE(g.name);
        EXPECT_DOUBLE_EQ(g.w->m_dMin, g.min);
        EXPECT_DOUBLE_EQ(g.w->m_dMax, g.max);
    }
}

// The open zone of a new section is the program's proposal, shown with "*", so that a layout change
// may follow the position with it; a typed 0 % is the planner's and shows without it.
TEST_F(SchornTest, TheOpenZoneOfANewSectionIsAProposalUntilTyped)
{
    CSchorn s;
    s.m_cwdL.m_dW = 7.0;
    // The open zone is held twice, as a share in per cent and as a length in metres, and both must
    // agree in value and status.
    for (const CWDouble* w : {&s.m_cwdAnteilFrei, &s.m_cwdLaengeFrei}) {
        EXPECT_EQ(w->m_dW, 0.0);
        EXPECT_EQ(w->m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(w->GetText(false), "0*");
    }
    // The number stays 0 and only the status can tell the planner's entry from the proposal.
    // Although the share alone is edited, the length must turn into a typed value too, because
    // WertGeaendert carries the edit over to its counterpart.
    s.m_cwdAnteilFrei.SetText("0");
    s.WertGeaendert(&s.m_cwdAnteilFrei);
    for (const CWDouble* w : {&s.m_cwdAnteilFrei, &s.m_cwdLaengeFrei}) {
        EXPECT_EQ(w->m_dW, 0.0);
        EXPECT_EQ(w->m_nStatus, WS_EINGABE);
        EXPECT_EQ(w->GetText(false), "0");
    }
}

TEST_F(SchornTest, IniLimitsMissingKeyDefaultTextZero)
{
    // The keys have to be in place before the first section of the test is constructed, since the
    // constructor reads them once and later sections reuse the result. The keys are spread over
    // two spellings of the section name and a global section.
    Ini("Schorn", "Lmax", "150");
    Ini("Schorn", "Dhmin", "abc");    // no number: 0
    Ini("Schorn", "Rmax", "0.008x");  // the leading number counts
    Ini("Schorn", "R_VOR", "0.002");
    Ini("SCHORN", "QFORM", "2");
    Ini("SCHORN", "QFORM_S", "0");
    // The key is the control number of the field in hexadecimal, 0x040C = 1036, and the value
    // holds the unit code in decimal and again in hexadecimal: 0x0503 = 5 · 256 + 3 = 1283.
    Ini("SCHORN", "0x040C", "1283 # 0x0503");  // L (1036) shown in mm
    Ini("Global", "HerstellerSysS", "7");
    Ini("Global", "HerstellerSysS_S", "9");
    CSchorn s;
    EXPECT_DOUBLE_EQ(s.m_cwdL.m_dMax, 150.0);
    EXPECT_DOUBLE_EQ(s.m_cwdL.m_dMin, 0.01);  // missing key: default
    EXPECT_DOUBLE_EQ(s.m_cwdDh.m_dMin, 0.0);
    EXPECT_DOUBLE_EQ(s.m_cwdDh.m_dMax, 2.0);
    EXPECT_DOUBLE_EQ(s.m_cwdRauhigkeit.m_dMax, 0.008);
    EXPECT_DOUBLE_EQ(s.m_cwdRauhigkeit.m_dW, 0.002);
    EXPECT_EQ(s.m_cwsQForm.m_sW, 2);
    EXPECT_EQ(s.m_cwsQFormSchacht.m_sW, 0);
    EXPECT_EQ(s.m_cwdL.m_nEinheit, EH_MM);
    EXPECT_EQ(s.m_cwdH.m_nEinheit, EH_MM);  // H shows in L's unit
    EXPECT_EQ(s.m_cwdDh.m_nEinheit, EH_M);
    EXPECT_EQ(s.m_nHersteller, 7);
    EXPECT_EQ(s.m_nHerstellerSchacht, 9);

    // Read once per run: a changed INI does not reach the next section.
    Ini("Schorn", "Lmax", "99");
    CSchorn t;
    EXPECT_DOUBLE_EQ(t.m_cwdL.m_dMax, 150.0);
    // Dropping the values already read makes the next constructor go back to the INI. Without this
    // call u would still get 150, as t did.
    CSchorn::ResetIniWerte();
    CSchorn u;
    EXPECT_DOUBLE_EQ(u.m_cwdL.m_dMax, 99.0);
}

TEST_F(SchornTest, CopyKeepsTheSectionsValues)
{
    CSchorn a;
    // The copy is checked with an integer, a number field and a text field, each set away from
    // what a new section holds; IsChanged then has to find no difference between the two.
    a.m_nBelegung = 2;
    a.m_cwdL.m_dW = 7.5;
    a.m_cwstrBauart.m_cs = "Typ A";
    CSchorn b(a);
    EXPECT_EQ(b.m_nBelegung, 2);
    EXPECT_EQ(b.m_cwdL.m_dW, 7.5);
    EXPECT_EQ(b.m_cwstrBauart.m_cs, "Typ A");
    EXPECT_FALSE(a.IsChanged(b));
}

// ---- Construction-type filters ----

struct FilterFall {
    const char* name;
    int art;
    // These two operation flags go into the layout, while the top-piece flag goes into the section
    // itself.
    int aufsatz, feucht, ueberdruck;
    // 0 asks for the filter of the pipe, 1 for the filter of the shaft around it.
    int schacht;
    // -1 stands for no second manufacturer. The first manufacturer is 1 in each case.
    long hersteller2;
    // A set, so that the order of the records in the table does not matter.
    std::set<std::string> erwartet;
};

// Each filter runs over the whole table and the names it lets through are compared as a set. For
// the pipe, wet operation takes FU or PUE, while positive pressure insists on PUE. The second
// manufacturer widens the shaft list alone: with 3, an air-flue shaft gets SCH, LHL and EPUEL from
// manufacturer 1 and SCH3 from manufacturer 3, but a pipe asked with 2 still does not get S2.
TEST_F(SchornTest, FilterByKindOperationTopPieceAndSecondManufacturer)
{
    // A row gives the name, the manufacturer and the logical fields that are set. The names are
    // built from those fields, which lets a failed comparison show directly which field was
    // misjudged.
    CBauartTab& b = BauartTabelle({
        {"S", 1, {"SCHORN"}},
        {"SFU", 1, {"SCHORN", "FU"}},
        {"SPUE", 1, {"SCHORN", "PUE"}},
        {"S2", 2, {"SCHORN"}},
        {"E", 1, {"EROHR"}},
        {"EFU", 1, {"EROHR", "FU"}},
        {"EPUE", 1, {"EROHR", "PUE"}},
        {"EPUEL", 1, {"EROHR", "PUE", "LAS_HL"}},
        {"A", 1, {"AUFSATZ"}},
        {"AFU", 1, {"AUFSATZ", "FU"}},
        {"APUE", 1, {"AUFSATZ", "PUE"}},
        {"SCH", 1, {"SCHACHT"}},
        {"LHL", 1, {"LAS_HL"}},
        {"SCH2", 2, {"SCHACHT"}},
        {"SCH3", 3, {"SCHACHT"}},
    });
    const FilterFall faelle[] = {
        {"single wall, dry", 0, 0, 0, 0, 0, -1, {"S", "SFU", "SPUE"}},
        {"single wall, wet", 0, 0, 1, 0, 0, -1, {"SFU", "SPUE"}},
        {"single wall, positive", 0, 0, 0, 1, 0, -1, {"SPUE"}},
        {"single wall, positive and wet", 0, 0, 1, 1, 0, -1, {"SPUE"}},
        {"pipe ignores the second manufacturer", 0, 0, 0, 0, 0, 2, {"S", "SFU", "SPUE"}},
        {"in a shaft, dry", 1, 0, 0, 0, 0, -1, {"E", "EFU", "EPUE", "EPUEL"}},
        {"in a shaft, wet", 2, 0, 1, 0, 0, -1, {"EFU", "EPUE", "EPUEL"}},
        {"in a shaft, positive", 1, 0, 0, 1, 0, -1, {"EPUE", "EPUEL"}},
        {"air-flue, positive: no LAS_HL", 3, 0, 0, 1, 0, -1, {"EPUE"}},
        {"air-flue, dry", 3, 0, 0, 0, 0, -1, {"E", "EFU", "EPUE", "EPUEL"}},
        {"top piece, dry", 0, 1, 0, 0, 0, -1, {"A", "AFU", "APUE"}},
        {"top piece, wet", 1, 1, 1, 0, 0, -1, {"AFU", "APUE"}},
        {"top piece, positive", 0, 1, 0, 1, 0, -1, {"APUE"}},
        {"shaft", 1, 0, 0, 0, 1, -1, {"SCH"}},
        {"shaft of an air-flue section", 3, 0, 0, 0, 1, -1, {"SCH", "LHL", "EPUEL"}},
        {"shaft with a second manufacturer", 1, 0, 0, 0, 1, 2, {"SCH", "SCH2"}},
        {"air-flue shaft, second manufacturer", 3, 0, 0, 0, 1, 3, {"SCH", "LHL", "EPUEL", "SCH3"}},
    };
    for (const FilterFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The layout is declared before the section that points to it, so it is destroyed after
        // the section at the end of each pass.
        CAufBauE aufbau;
        aufbau.Feucht.m_sW = static_cast<short>(f.feucht);
        aufbau.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        CSchorn s;
        s.m_pAufbau = &aufbau;
        s.m_nArt = f.art;
        s.m_bAufsatz = f.aufsatz;
        const BauartFilter filter = s.GetBauartFilter(f.schacht, 1, f.hersteller2);
        // An empty filter ends the whole test here, before the loop below would call it; the
        // remaining cases are then not run.
        ASSERT_TRUE(filter);
        std::set<std::string> gefunden;
        brn::CXBaseTable& t = *b.GetData();
        // Record numbers start at 1. Go moves the table's current record, and both the filter and
        // the name field read from that record, so the move has to come first.
        for (long n = 1; n <= t.RecCount(); ++n) {
            t.Go(n);
            if (filter(t)) gefunden.insert(b.m_BEZEICHNUN.GetStr());
        }
        EXPECT_EQ(gefunden, f.erwartet);
    }
}

// One case is both a section in a given state and the single catalogue record it is judged
// against; felder lists the logical fields set in that record.
struct ZulaessigFall {
    const char* name;
    int art, aufsatz, feucht, ueberdruck;
    std::vector<const char*> felder;
    bool erwartet;
};

// This check is stricter than the list filter: in wet operation the filter also accepts a PUE
// record, whereas here a record with PUE but no FU is refused. With positive pressure PUE alone
// decides, so a wet section under positive pressure passes without FU. The SHFT fields exclude a
// record only for their own kind of section, as SHFT_NH does for kind 1 but not for kind 2.
TEST_F(SchornTest, AdmissibleRecordByKindAndOperation)
{
    const ZulaessigFall faelle[] = {
        {"single wall", 0, 0, 0, 0, {"SCHORN"}, true},
        {"single wall needs SCHORN", 0, 0, 0, 0, {"EROHR"}, false},
        {"wet needs FU", 0, 0, 1, 0, {"SCHORN", "PUE"}, false},
        {"wet with FU", 0, 0, 1, 0, {"SCHORN", "FU"}, true},
        {"positive needs PUE", 0, 0, 1, 1, {"SCHORN", "FU"}, false},
        {"positive with PUE", 1, 0, 1, 1, {"EROHR", "PUE"}, true},
        {"pipe needs EROHR", 1, 0, 0, 0, {"SCHORN"}, false},
        {"kind 1 excluded by SHFT_NH", 1, 0, 0, 0, {"EROHR", "SHFT_NH"}, false},
        {"kind 2 not excluded by SHFT_NH", 2, 0, 0, 0, {"EROHR", "SHFT_NH"}, true},
        {"kind 2 excluded by SHFT_GLH", 2, 0, 0, 0, {"EROHR", "SHFT_GLH"}, false},
        {"kind 3 excluded by SHFT_GEH", 3, 0, 0, 0, {"EROHR", "SHFT_GEH"}, false},
        {"top piece", 1, 1, 0, 0, {"AUFSATZ"}, true},
        {"top piece needs AUFSATZ", 0, 1, 0, 0, {"SCHORN"}, false},
        {"wet top piece needs FU", 0, 1, 1, 0, {"AUFSATZ", "PUE"}, false},
        {"positive top piece needs PUE", 0, 1, 0, 1, {"AUFSATZ", "FU"}, false},
    };
    std::vector<BauartZeile> zeilen;
    // The table gets one record per case in the order of the cases, which is what lets the loop
    // below find the record of a case by counting.
    for (const ZulaessigFall& f : faelle) zeilen.push_back({f.name, 1, f.felder});
    CBauartTab& b = BauartTabelle(zeilen);
    long satz = 0;
    for (const ZulaessigFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The check takes no record as an argument and judges the one the table stands on. The
        // counter is raised before use because records are numbered from 1.
        b.GetData()->Go(++satz);
        CAufBauE aufbau;
        aufbau.Feucht.m_sW = static_cast<short>(f.feucht);
        aufbau.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        CSchorn s;
        s.m_pAufbau = &aufbau;
        s.m_nArt = f.art;
        s.m_bAufsatz = f.aufsatz;
        EXPECT_EQ(s.IsBauartZulaessig(), f.erwartet);
        // This second check must hold for each case, including those refused above; no record here
        // has the LAS_HL field set.
        EXPECT_TRUE(s.IsBauartLasZulaessig());
    }
}

// ---- Input check ----

class SchornCheck : public SchornTest {
protected:
    // A complete single-wall section: round 0.2 m, L = H = 10 m, r = 1 mm.
    void SetUp() override
    {
        SchornTest::SetUp();
        // The mode belongs to the program state and not to the section, and one test below
        // switches it on. Setting it here keeps the tests independent of the order they run in.
        brn::ProgramState().m_restriktiv = false;
        s.m_pAufbau = &aufbau;
        s.m_cwdL.m_dW = 10.0;
        s.m_cwdH.m_dW = 10.0;
        s.m_cwdDh.m_dW = 0.2;
        // The widths are filled in although a round section does not need them. A test that only
        // changes the form then starts from a valid 0.2 × 0.2 m rectangle with a side ratio of 1.
        s.m_cwdWeite1.m_dW = 0.2;
        s.m_cwdWeite2.m_dW = 0.2;
    }
    int Pruefe()
    {
        // Text and control numbers are emptied before each call, so that a test which checks
        // several times sees only the findings of the last one. The result is 0 when nothing stops
        // the section.
        meldung.clear();
        ids.clear();
        return s.CheckWerte(&meldung, &ids);
    }
    // Declared ahead of s, which points to it, so that the section is destroyed first.
    CAufBauE aufbau;
    CSchorn s;
    std::string meldung;
    std::vector<int> ids;
};

// This is the baseline of the other tests on this fixture: when it fails, their faults may come
// from the starting values and not from what they change.
TEST_F(SchornCheck, CompleteSectionPasses)
{
    EXPECT_EQ(Pruefe(), 0) << meldung;
    EXPECT_TRUE(meldung.empty());
    EXPECT_TRUE(ids.empty());
}

struct QuerschnittFall {
    const char* name;
    short form;
    double dh, w1, w2;
    bool fehler;
    // The control numbers expected to be reported, in the order of the report. 1039 serves as the
    // field of the diameter and also of the first width, 1186 is the second width.
    std::vector<int> ids;
};

// The form decides which dimensions count: round and square read Dh and ignore the widths,
// rectangle and oval read the two widths and ignore Dh. The accepted range is 0.05 to 2.0 m. So a
// rectangle with Dh = 0 passes, while one with a good Dh and a second width of 0 fails on 1186.
TEST_F(SchornCheck, DimensionsByForm)
{
    const QuerschnittFall faelle[] = {
        {"round", 0, 0.2, 0.0, 0.0, false, {}},
        {"round too small", 0, 0.04, 0.2, 0.2, true, {1039}},
        {"square by Dh", 1, 0.2, 0.0, 0.0, false, {}},
        {"rectangle", 2, 0.0, 0.2, 0.15, false, {}},
        {"rectangle, width 2 missing", 2, 0.2, 0.2, 0.0, true, {1186}},
        {"rectangle too wide", 2, 0.2, 2.5, 0.2, true, {1039}},
        // An oval is checked like a rectangle (it used to pass unchecked, even with a width of 0).
        {"oval", 3, 0.0, 0.3, 0.2, false, {}},
        {"oval, width 2 of 0", 3, 0.2, 0.3, 0.0, true, {1186}},
        {"oval, both out of range", 3, 0.2, 3.0, 0.01, true, {1039, 1186}},
    };
    for (const QuerschnittFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The section is shared by the cases, so each one sets the form and the three dimensions
        // again and nothing is left over from the case before.
        s.m_cwsQForm.m_sW = f.form;
        s.m_cwdDh.m_dW = f.dh;
        s.m_cwdWeite1.m_dW = f.w1;
        s.m_cwdWeite2.m_dW = f.w2;
        EXPECT_EQ(Pruefe() != 0, f.fehler) << meldung;
        EXPECT_EQ(ids, f.ids);
        EXPECT_EQ(meldung.empty(), !f.fehler);
    }
}

TEST_F(SchornCheck, SideRatioInTheRestrictiveModeIsANoticeOnly)
{
    brn::ProgramState().m_restriktiv = true;
    s.m_cwsQForm.m_sW = 2;
    s.m_cwdWeite1.m_dW = 0.20;  // 0.20 / 0.12 = 1.67 > 1.5
    s.m_cwdWeite2.m_dW = 0.12;
    EXPECT_EQ(Pruefe(), 0);
    // The notice is looked for in the fixture's list of messages, because the check itself still
    // returns 0 and the section stays usable.
    ASSERT_EQ(m_meldungen.texte.size(), 1u);
    EXPECT_EQ(m_meldungen.texte[0], brn::LoadString(273));
    EXPECT_EQ(Pruefe(), 0);
    EXPECT_EQ(m_meldungen.texte.size(), 2u);  // once per check

    // 0.18 / 0.12 = 1.5 is allowed; a width of 0 gives no ratio (and no division by it).
    m_meldungen.texte.clear();
    s.m_cwdWeite1.m_dW = 0.18;
    EXPECT_EQ(Pruefe(), 0);
    // The check fails here for the range of the width, 0 being below 0.05 m, and not for the
    // ratio. That is why the message list must still be empty afterwards.
    s.m_cwdWeite1.m_dW = 0.0;
    EXPECT_NE(Pruefe(), 0);
    EXPECT_TRUE(m_meldungen.texte.empty());

    // Outside the restrictive mode there is no notice.
    brn::ProgramState().m_restriktiv = false;
    s.m_cwdWeite1.m_dW = 0.20;
    EXPECT_EQ(Pruefe(), 0);
    EXPECT_TRUE(m_meldungen.texte.empty());
}

TEST_F(SchornCheck, HeightNotAboveLength)
{
    // The check lowers the upper limit of H to the present length, 10 m, before it tests the
    // height. 10.5 m therefore fails although it lies well inside the field's initial limit of 200
    // m, and the message names the range 0 to 10.
    s.m_cwdH.m_dW = 10.5;
    EXPECT_NE(Pruefe(), 0);
    EXPECT_EQ(ids, std::vector<int>{1037});
    EXPECT_EQ(s.m_cwdH.m_dMax, 10.0);
    EXPECT_NE(meldung.find(brn::FormatString(64114, 0.0, 10.0)), std::string::npos) << meldung;
    s.m_cwdL.m_dW = 0.0;  // below Lmin 0.01
    // The height goes to 0 together with the length. Left at 10.5 m it would exceed the length as
    // well, and the report would not be for the length alone.
    s.m_cwdH.m_dW = 0.0;
    EXPECT_NE(Pruefe(), 0);
    EXPECT_EQ(ids, std::vector<int>{1036});
}

TEST_F(SchornCheck, ZoneSumAgainstLengthOrHundredPercent)
{
    // Shares mode: 60 % + 50 % is above 100 %.
    s.m_cwdAnteilKalt.m_dW = 60.0;
    s.m_cwdAnteilFrei.m_dW = 50.0;
    s.m_cwdAnteilWarm.m_dW = 0.0;
    EXPECT_NE(Pruefe(), 0);
    EXPECT_EQ(ids, std::vector<int>{1045});  // the sum is checked as a copy of the open share
    // 60 % + 40 % + 0 % is exactly 100 %, so the limit itself is still allowed.
    s.m_cwdAnteilFrei.m_dW = 40.0;
    EXPECT_EQ(Pruefe(), 0) << meldung;

    // Lengths mode: 6 m + 5 m is above L = 10 m.
    s.m_bMantelLaenge = 1;
    s.m_cwdLaengeKalt.m_dW = 6.0;
    s.m_cwdLaengeFrei.m_dW = 5.0;
    s.m_cwdLaengeWarm.m_dW = 0.0;
    EXPECT_NE(Pruefe(), 0);
    EXPECT_EQ(ids, std::vector<int>{1045});
    // 6 m + 4 m + 0 m equals L = 10 m; as with the shares, reaching the limit is no fault.
    s.m_cwdLaengeFrei.m_dW = 4.0;
    EXPECT_EQ(Pruefe(), 0) << meldung;
}

TEST_F(SchornCheck, ShaftDimensionsAndInnerPipe)
{
    // Round liner 0.2 m in a shaft; the shaft dimensions by its form.
    s.m_nArt = CRohr::ART_SCHACHT;
    // Roughness, wall thickness and layers are given valid values first, since the check covers
    // them as well in a section with a shaft and would otherwise fail each case for a reason other
    // than its dimensions.
    s.m_cwdRauhigkeitSchacht.m_dW = 0.001;
    s.m_cwdWandSchacht.m_dW = 0.05;
    for (SCHICHT& l : s.m_Wdw.m_aSchicht) l.m_cwdDicke.m_dW = 0.01;
    s.m_Wdw.m_aSchicht[4].m_cwdLambda.m_dW = 1.0;  // the shaft wall, checked with the section
    // d is the shaft diameter, a and b are its widths. A square shaft is measured by its first
    // width, unlike the section's own square cross-section, which is measured by Dh: the second
    // row passes with d = 0 and a = 0.3.
    struct Fall { short form; double d, a, b; bool fehler; };
    const Fall faelle[] = {
        {0, 0.3, 0.0, 0.0, false},
        {1, 0.0, 0.3, 0.0, false},
        {2, 0.0, 0.3, 0.3, false},
        {2, 0.0, 0.3, 0.0, true},
        {3, 0.0, 0.3, 0.3, false},
        {3, 0.0, 0.3, 0.0, true},  // oval shaft: checked like a rectangle
        {0, 0.19, 0.0, 0.0, true},  // the liner does not fit
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.form << " " << f.d << " " << f.a << " " << f.b);
        s.m_cwsQFormSchacht.m_sW = f.form;
        s.m_cwdDhSchacht.m_dW = f.d;
        s.m_cwdWeite1Schacht.m_dW = f.a;
        s.m_cwdWeite2Schacht.m_dW = f.b;
        // Without insulation only the liner has to fit into the shaft. A thickness of 0 is
        // accepted here although the field's own minimum is 0.0001 m.
        s.m_cwdDaemmDicke.m_dW = 0.0;
        EXPECT_EQ(Pruefe() != 0, f.fehler) << meldung;
    }
    // The test never sets this flag itself. It must be on once a section with a shaft has been
    // checked, so that the shaft wall counts as a layer.
    EXPECT_EQ(s.m_Wdw.m_aSchicht[4].m_bAktiv, 1);
}

// The shaft's roughness counts in the ring gap of an air-flue section alone, where the page shows
// it. Elsewhere a value out of range (a shaft of a material, which brings none) takes the proposal
// and stops nothing; in the air-flue section it is a fault of its field.
TEST_F(SchornCheck, ShaftRoughnessIsAFaultOnlyWhereThePageShowsIt)
{
    // A round shaft of 0.3 m leaves room for the 0.2 m liner, and the remaining shaft values are
    // valid, so the roughness is the only thing that can fail in the cases below.
    s.m_cwsQFormSchacht.m_sW = 0;
    s.m_cwdDhSchacht.m_dW = 0.3;
    s.m_cwdWandSchacht.m_dW = 0.05;
    s.m_cwdDaemmDicke.m_dW = 0.0;
    for (SCHICHT& l : s.m_Wdw.m_aSchicht) l.m_cwdDicke.m_dW = 0.01;
    s.m_Wdw.m_aSchicht[4].m_cwdLambda.m_dW = 1.0;
    struct Fall {
        int nArt;
        double r;
        bool fehler;
        double rNachher;
        short nStatusNachher;
    };
    // The accepted range is 0.0005 to 0.005 m. In the ventilated shaft both 0 and 0.02 are outside
    // it and become the proposed 0.001, while 0.003 is kept as typed. In the air-flue section the
    // 0 stays as it was entered, so that the planner finds the faulty value in its field. Without
    // a shaft the value is left alone, valid or not.
    const Fall faelle[] = {
        {CRohr::ART_SCHACHT, 0.0, false, 0.001, WS_VORSCHLAG},
        {CRohr::ART_SCHACHT_BELUEFTET, 0.0, false, 0.001, WS_VORSCHLAG},
        {CRohr::ART_SCHACHT_BELUEFTET, 0.02, false, 0.001, WS_VORSCHLAG},
        {CRohr::ART_SCHACHT_BELUEFTET, 0.003, false, 0.003, WS_EINGABE},  // a valid value stays
        {CRohr::ART_LAS, 0.0, true, 0.0, WS_EINGABE},
        {CRohr::ART_LAS, 0.003, false, 0.003, WS_EINGABE},
        {CRohr::ART_OHNE_SCHACHT, 0.0, false, 0.0, WS_EINGABE},  // no shaft: not asked
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nArt << " " << f.r);
        s.m_nArt = f.nArt;
        s.m_cwdRauhigkeitSchacht.m_dW = f.r;
        // The status has to be set again for each case, because the check may have turned it into
        // a proposal in the case before.
        s.m_cwdRauhigkeitSchacht.m_nStatus = WS_EINGABE;
        EXPECT_EQ(Pruefe() != 0, f.fehler) << meldung;
        EXPECT_EQ(ids, f.fehler ? std::vector<int>{1058} : std::vector<int>{});
        EXPECT_DOUBLE_EQ(s.m_cwdRauhigkeitSchacht.m_dW, f.rNachher);
        EXPECT_EQ(s.m_cwdRauhigkeitSchacht.m_nStatus, f.nStatusNachher);
    }
}

// ---- Edited values ----

struct HoeheFall {
    const char* name;
    double h;
    short status;
    double hNeu;
};

// A new length of 12 m is taken over as the height if the height is still a proposal or is 0, even
// a typed 0. The status is kept in each case, so a height that was proposed goes on following
// later changes. The upper limit of the height moves to 12 m whether or not the height itself
// follows.
TEST_F(SchornTest, LengthProposesTheHeight)
{
    const HoeheFall faelle[] = {
        {"proposed height follows", 5.0, WS_VORSCHLAG, 12.0},
        {"height 0 follows", 0.0, WS_EINGABE, 12.0},
        {"typed height stays", 8.0, WS_EINGABE, 8.0},
    };
    for (const HoeheFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSchorn s;
        s.m_cwdH.m_dW = f.h;
        s.m_cwdH.m_nStatus = f.status;
        s.m_cwdL.m_dW = 12.0;
        EXPECT_EQ(s.WertGeaendert(&s.m_cwdL), 1);
        EXPECT_EQ(s.m_cwdH.m_dW, f.hNeu);
        EXPECT_EQ(s.m_cwdH.m_dMax, 12.0);
        EXPECT_EQ(s.m_cwdH.m_nStatus, f.status);
        // This is 12 m even in the case where the typed height stays at 8 m, so GetHoehe must not
        // be taken as a plain reading of m_cwdH.
        EXPECT_EQ(s.GetHoehe(), 12.0);
    }
    CSchorn s;
    // Editing the height itself turns the proposal into a typed value; from then on the length no
    // longer replaces it, unless it is 0.
    EXPECT_EQ(s.WertGeaendert(&s.m_cwdH), 1);
    EXPECT_EQ(s.m_cwdH.m_nStatus, WS_EINGABE);
}

TEST_F(SchornTest, ZonesFollowTheLengthKeepingTheirStatus)
{
    // Shares mode: 40 % cold of a new L = 12.5 m is 40 · 12.5 / 100 = 5.0 m; the warm rest is
    // 100 − 40 = 60 % and 12.5 − 5.0 = 7.5 m.
    CSchorn s;
    s.m_cwdAnteilKalt.m_dW = 40.0;
    s.m_cwdAnteilKalt.m_nStatus = WS_VORSCHLAG;
    // The field is changed first and WertGeaendert is called afterwards with its address, as the
    // page does after an edit; the address tells the section which dependent values to renew.
    s.m_cwdL.m_dW = 12.5;
    s.WertGeaendert(&s.m_cwdL);
    EXPECT_DOUBLE_EQ(s.m_cwdLaengeKalt.m_dW, 5.0);
    EXPECT_EQ(s.m_cwdAnteilKalt.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(s.m_cwdAnteilWarm.m_dW, 60.0);
    EXPECT_DOUBLE_EQ(s.m_cwdLaengeWarm.m_dW, 7.5);

    // Lengths mode: 2 m cold of L = 8 m is 2 · 100 / 8 = 25 %.
    CSchorn m;
    // The mode decides which side is kept and which is derived. Here the length of 2 m stays as it
    // was entered and the share is calculated from it, the reverse of the case above.
    m.m_bMantelLaenge = 1;
    m.m_cwdLaengeKalt.m_dW = 2.0;
    m.m_cwdL.m_dW = 8.0;
    m.WertGeaendert(&m.m_cwdL);
    EXPECT_DOUBLE_EQ(m.m_cwdAnteilKalt.m_dW, 25.0);
    EXPECT_EQ(m.m_cwdLaengeKalt.m_nStatus, WS_EINGABE);

    // Outside the building the open zone is proposed as the whole length.
    CAufBauE aussen;
    aussen.Lage.m_sW = 2;
    CSchorn frei;
    frei.m_pAufbau = &aussen;
    // The open length is marked as a proposal so that the program may replace it. The share is
    // derived from the same step: 6 m of 6 m is 100 %.
    frei.m_cwdLaengeFrei.m_nStatus = WS_VORSCHLAG;
    frei.m_cwdL.m_dW = 6.0;
    frei.WertGeaendert(&frei.m_cwdL);
    EXPECT_DOUBLE_EQ(frei.m_cwdLaengeFrei.m_dW, 6.0);
    EXPECT_DOUBLE_EQ(frei.m_cwdAnteilFrei.m_dW, 100.0);
}

TEST_F(SchornTest, LineLengthFollowsUnlessTyped)
{
    CAufBauE aufbau;
    CSchorn s;
    s.CreateVerbLuft(&aufbau);
    ASSERT_NE(s.m_pVerbLuft, nullptr);
    // The status of the line's length alone decides whether it follows. As a proposal it goes to 9
    // m with the section; once typed, it stays at 9 m when the section grows to 11 m.
    s.m_pVerbLuft->Laenge.m_nStatus = WS_VORSCHLAG;
    s.m_cwdL.m_dW = 9.0;
    s.WertGeaendert(&s.m_cwdL);
    EXPECT_EQ(s.m_pVerbLuft->Laenge.m_dW, 9.0);
    s.m_pVerbLuft->Laenge.m_nStatus = WS_EINGABE;
    s.m_cwdL.m_dW = 11.0;
    s.WertGeaendert(&s.m_cwdL);
    EXPECT_EQ(s.m_pVerbLuft->Laenge.m_dW, 9.0);
}

TEST_F(SchornTest, UnitGroupsFollowAndAreRemembered)
{
    CSchorn s;
    s.m_cwdL.m_nEinheit = EH_CM;
    // The caller changes the unit of one field, and this call passes it on to the other fields of
    // the group and stores it. The INI entry is checked under the key of H, which was not edited,
    // so the whole group is remembered and not just the field that was touched.
    s.EinheitGeaendert(&s.m_cwdL);
    EXPECT_EQ(s.m_cwdH.m_nEinheit, EH_CM);
    EXPECT_EQ(brn::AppIni().GetString("SCHORN", "0x040D", ""), "1282 # 0x0502");  // H is control 1037

    s.m_cwdWeite2.m_nEinheit = EH_MM;
    s.EinheitGeaendert(&s.m_cwdWeite2);
    EXPECT_EQ(s.m_cwdDh.m_nEinheit, EH_MM);
    EXPECT_EQ(s.m_cwdWeite1.m_nEinheit, EH_MM);
    EXPECT_EQ(s.m_cwdL.m_nEinheit, EH_CM);  // another group

    // The roughness of the shaft, of the pipe and of its outside form a third group, and the
    // change may start from any of its fields; here it starts from the shaft.
    s.m_cwdRauhigkeitSchacht.m_nEinheit = EH_MM;
    s.EinheitGeaendert(&s.m_cwdRauhigkeitSchacht);
    EXPECT_EQ(s.m_cwdRauhigkeit.m_nEinheit, EH_MM);
    EXPECT_EQ(s.m_cwdRauhigkeitAussen.m_nEinheit, EH_MM);
}

// ---- Captions ----

struct TextFall {
    const char* name;
    int anzahl;        // sections in the document
    int aufsatzLayout; // the layout has a top piece
    int belegung;
    int aufsatz, ueberstroem;
    std::string erwartet;
};

// The number appears only if more than one section remains after the top piece is left out of the
// count: 2 entries with a top piece leave 1, so no number is shown, while 2 without one give
// "(1)". An air-transfer opening replaces the number, and a top piece has a caption of its own.
TEST_F(SchornTest, TreeText)
{
    const TextFall faelle[] = {
        {"one section", 1, 0, 1, 0, 0, "Abgasanlage senkrecht"},
        {"three sections", 3, 0, 2, 0, 0, "Abgasanlage senkrecht (2)"},
        {"one section and the top piece", 2, 1, 1, 0, 0, "Abgasanlage senkrecht"},
        {"two sections, no top piece", 2, 0, 1, 0, 0, "Abgasanlage senkrecht (1)"},
        {"top piece", 3, 1, 3, 1, 0, "Aufsatz"},
        {"with an air-transfer opening", 3, 0, 3, 0, 1, "Abgasanlage senkrecht (Überströmöffnung)"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CBrantelDoc doc;
        doc.Aufbau.Aufsatz.m_sW = static_cast<short>(f.aufsatzLayout);
        for (int i = 0; i < f.anzahl; ++i) doc.SchornListe.push_back(std::make_unique<CSchorn>());
        // The first entry of the list is used for each case, whatever its number. The caption
        // "(2)" on it shows that the number comes from m_nBelegung and not from the position in
        // the list.
        CSchorn& s = *doc.SchornListe[0];
        s.SetDokument(&doc);
        s.m_nBelegung = f.belegung;
        s.m_bAufsatz = f.aufsatz;
        s.m_bUeberStroem = f.ueberstroem;
        EXPECT_EQ(s.GetText(), f.erwartet);
    }
}

struct BezeichnungFall {
    const char* name;
    int hose, hoseNachTeil1, ueberdruck, absSchorn, mehrfach;
    int belegung, aufsatz;
    std::string erwartet;
};

// The top piece is decided first and hides both the breeches piece and the section number. With a
// breeches piece, section 1 lies before it and section 2 after it, unless hoseNachTeil1 is set,
// which puts section 1 after it too. Without one, the section number is added if the chimney is
// divided or has multiple occupancy. Positive pressure changes the wording in both branches.
TEST_F(SchornTest, Caption)
{
    const BezeichnungFall faelle[] = {
        {"chimney", 0, 0, 0, 0, 0, 1, 0, "Schornstein"},
        {"positive pressure", 0, 0, 1, 0, 0, 1, 0, "Abgasleitung, senkrechter Abschnitt"},
        {"divided chimney", 0, 0, 0, 2, 0, 2, 0, "Schornstein (Abschnitt 2)"},
        {"multiple occupancy", 0, 0, 1, 0, 1, 3, 0, "Abgasleitung, senkrechter Abschnitt (Abschnitt 3)"},
        {"top piece", 2, 0, 0, 2, 0, 3, 1, "Schornsteinaufsatz"},
        {"before the breeches piece", 2, 0, 0, 0, 0, 1, 0, "Eingaben Schornstein; VOR Hosenstück"},
        {"after the breeches piece", 2, 0, 0, 0, 0, 2, 0, "Eingaben Schornstein; NACH Hosenstück"},
        {"first section after it", 2, 1, 0, 0, 0, 1, 0, "Eingaben Schornstein; NACH Hosenstück"},
        {"positive, before", 2, 0, 1, 0, 0, 1, 0, "Abgasanlage senkrecht, VOR Hosenstück"},
        {"positive, after", 2, 0, 1, 0, 0, 2, 0, "Abgasanlage senkrecht, NACH Hosenstück"},
    };
    for (const BezeichnungFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CBrantelDoc doc;
        doc.Mehrfachbelegung = f.mehrfach;
        CAufBauE& a = doc.Aufbau;
        a.Hosenstueck.m_sW = static_cast<short>(f.hose);
        a.HoseNachTeil1.m_sW = static_cast<short>(f.hoseNachTeil1);
        a.Ueberdruck.m_sW = static_cast<short>(f.ueberdruck);
        a.AbsSchorn.m_sW = static_cast<short>(f.absSchorn);
        CSchorn s;
        s.SetDokument(&doc);
        s.m_pAufbau = &a;
        s.m_nBelegung = f.belegung;
        s.m_bAufsatz = f.aufsatz;
        EXPECT_EQ(s.GetBezeichnung(), f.erwartet);
    }
}

TEST_F(SchornTest, KindCodeForTheExchange)
{
    // The index is the kind of the section. The two kinds in a plain or ventilated shaft share one
    // code, and the air-flue kind gets the same code as a section without a shaft.
    const int erwartet[] = {1, 9, 9, 1};  // kinds 0 to 3
    for (int art = 0; art < 4; ++art) {
        CSchorn s;
        s.m_nArt = art;
        EXPECT_EQ(s.GetTypKennung(), erwartet[art]) << art;
    }
}

// ---- Listing ----

class SchornListe : public SchornTest {
protected:
    void SetUp() override
    {
        SchornTest::SetUp();
        // The expected texts below are written with a decimal comma, and the sign is taken from
        // the program state, so it has to be fixed before a row is formatted.
        brn::ProgramState().m_decimal = ",";
        s.SetDokument(&dok);
        s.m_nStatus = CISCBase::STATUS_GUELTIG;
        s.m_nBelegung = 1;
        s.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs = "Edelstahl";
        s.m_cwdL.m_dW = 10.0;
        s.m_cwdH.m_dW = 9.0;
        s.m_cwdH.m_nStatus = WS_EINGABE;
        s.m_cwdLaengeUeberSchacht.m_dW = 0.5;
        s.m_cwdDh.m_dW = 0.2;
        s.m_cwdSummeZeta.m_dW = 1.456;
        s.m_cwdAlphaA.m_dW = 8.0;
        s.m_cwdTu.m_dW = 14.96;
        // The case number is the index into both record lists. One record is added to each list
        // next, so 0 is the only case that exists here.
        s.m_nFall = 0;
        CRohr::AddRechnen(s.m_aRechnenTemp);
        CRohr::AddRechnen(s.m_aRechnenDruck);
        CRechnen& t = *s.m_aRechnenTemp[0];
        t.m_cwdLTrocken.m_dW = 3.26;
        t.m_cwdTm.m_dW = 120.04;
        t.m_cwdTe.m_dW = 150.0;
        t.m_cwdTo.m_dW = 95.56;
        t.m_cwdTiob.m_dW = 80.0;
        // Only the first two layer entries are filled. The row "Taeb" takes the last one that is
        // not 0, so the outer temperature is 40.26 and not the 60.0 of the layer before it.
        t.m_acwdTSchichtE[0].m_dW = 60.0;
        t.m_acwdTSchichtE[1].m_dW = 40.26;
        CRechnen& d = *s.m_aRechnenDruck[0];
        d.m_cwdW.m_dW = 3.456;
        d.m_cwdRho.m_dW = 0.876;
        d.m_cwdPH.m_dW = 26.546;
        d.m_cwdPE.m_dW = 4.1324;
    }
    struct Zeile { std::string label, wert, einheit; };
    std::vector<Zeile> Liste(int nFlag = 0)
    {
        std::vector<Zeile> zeilen;
        int kontext = 0;
        Zeile z;
        // GetListZeile works like an iterator: kontext starts at 0, is advanced by the calls, and
        // a result of 0 ends the listing. The same z is handed in each time, so a row that leaves
        // one of its texts unset would show the text of the row before. The stop after 50 rows
        // keeps a listing that never ends from hanging the test.
        while (s.GetListZeile(&kontext, z.label, z.wert, z.einheit, 0, nFlag)) {
            zeilen.push_back(z);
            if (zeilen.size() > 50) break;
        }
        return zeilen;
    }
    TestDokument dok;
    CSchorn s;
};

TEST_F(SchornListe, RowsOfASingleOccupancySection)
{
    const std::vector<Zeile> z = Liste();
    // The size is asserted and not just expected, because the checks below index the rows
    // directly.
    ASSERT_EQ(z.size(), 18u);
    auto pruefe = [&](std::size_t i, const char* label, const char* wert, const char* einheit) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].label, label);
        EXPECT_EQ(z[i].wert, wert);
        EXPECT_EQ(z[i].einheit, einheit);
    };
    pruefe(0, "", "Edelstahl", "");
    pruefe(1, "L", "10,5", "m");       // L + 0.5 m above the shaft
    pruefe(2, "H", "9,5", "m");
    pruefe(3, "Dh", "0,20", "m");
    pruefe(4, "", "", "");              // round: no second width
    pruefe(5, "Lpb", "3,3", "m");       // 3.26 to 0.1
    pruefe(6, "Zeta", "1,46", "");      // 1.456 to 0.01
    pruefe(7, "Alpha(a)", "8,00", "");
    pruefe(8, "Tmb", "120,00", "°C");   // to 0.1, written with two decimals
    pruefe(9, "Teb", "150,00", "°C");
    pruefe(10, "Tob", "95,60", "°C");   // 95.56 to 0.1
    pruefe(11, "Tiob", "80,00", "°C");
    pruefe(12, "Taeb", "40,30", "°C");  // the last non-zero layer entry, 40.26 to 0.1
    pruefe(13, "Tu", "15,00", "°C");
    pruefe(14, "Wm", "3,46", "m/s");
    pruefe(15, "Rho", "0,88", "kg/m³");
    pruefe(16, "PH", "26,55", "Pa");
    pruefe(17, "PR", "4,13", "Pa");
}

TEST_F(SchornListe, ProvisionalMarkAndSecondWidth)
{
    s.m_cwsQForm.m_sW = 2;
    s.m_cwdWeite1.m_dW = 0.25;
    s.m_cwdWeite2.m_dW = 0.15;
    // With the flag set, "*.**" is added to calculated values such as the dry length and the outer
    // temperature. The two widths are input and stay without the mark.
    const std::vector<Zeile> z = Liste(1);
    ASSERT_EQ(z.size(), 18u);
    EXPECT_EQ(z[3].label, "lw1");
    EXPECT_EQ(z[3].wert, "0,25");
    EXPECT_EQ(z[4].label, "lw2");
    EXPECT_EQ(z[4].wert, "0,15");
    EXPECT_EQ(z[5].wert, "3,3*.**");
    EXPECT_EQ(z[12].wert, "40,30*.**");
}

TEST_F(SchornListe, WhereTheListingStops)
{
    // Multiple occupancy: after "Alpha(a)".
    dok.m_werte[DwMehrfachbelegung] = 1;
    std::vector<Zeile> z = Liste();
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z.back().label, "Alpha(a)");
    // The occupancy is put back to single, otherwise the listing would go on stopping after
    // "Alpha(a)" in the steps below.
    dok.m_werte[DwMehrfachbelegung] = 0;

    // A section above the first has no dry length.
    s.m_nBelegung = 2;
    z = Liste();
    // The row is left blank and not dropped. The number of rows and the position of the later ones
    // stay the same for each section.
    ASSERT_EQ(z.size(), 18u);
    EXPECT_EQ(z[5].label, "");

    // Without the temperature record: the rows before row 5.
    s.m_aRechnenTemp.clear();
    EXPECT_EQ(Liste().size(), 5u);

    // Not valid, or no pressure record of the case: no rows.
    s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    EXPECT_TRUE(Liste().empty());
    s.m_nStatus = CISCBase::STATUS_GUELTIG;
    // The temperature record is already gone at this point, and that alone still gave 5 rows. The
    // empty listing is therefore due to the missing pressure record.
    s.m_aRechnenDruck.clear();
    EXPECT_TRUE(Liste().empty());
}

// ---- Pressure pass ----

class SchornDruck : public SchornTest {
protected:
    void SetUp() override
    {
        SchornTest::SetUp();
        aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
        aufbau.Grunddaten.CalcLuftdruck();
        s.m_pAufbau = &aufbau;
        s.SetDokument(&dok);
        s.m_cwdL.m_dW = 8.0;
        s.m_cwdH.m_dW = 8.0;
        s.m_cwdDh.m_dW = 0.15;
        // The area is set by hand to match the diameter: π · 0.15² / 4 ≈ 0.0177 m².
        s.m_cwdA.m_dW = pi * 0.15 * 0.15 / 4.0;
        s.m_nFall = 0;
        // Both conditions get a record with the same state. A test can then tell from the stored
        // results alone which of the two lists a pass has written to.
        for (CRechnenListe* a : {&s.m_aRechnenTemp, &s.m_aRechnenDruck}) {
            CRohr::AddRechnen(*a);
            CRechnen& r = *a->back();
            r.m_pGrunddaten = &aufbau.Grunddaten;
            r.m_cwdRho.m_dW = 0.85;
            r.m_cwdW.m_dW = 2.0;
            r.m_cwdTm.m_dW = 120.0;
            // The mass flow must not be 0, since a section without one takes no part in the pass
            // and answers with no state.
            r.m_dMassenstrom = 0.02;
        }
        zustand.dDichteAussenluft = 1.2;
    }
    CAufBauE aufbau;
    TestDokument dok;
    CSchorn s;
    CRechenLauf lauf;
    AbgasZustand zustand;
};

TEST_F(SchornDruck, CollectedPressuresGoIntoTheRecordOfTheCase)
{
    FakeLog log;
    FakeModul unten(log, ModulKlasse::Verb, "unten");
    FakeModul weiter(log, ModulKlasse::Andere, "weiter");
    // The two links answer with different numbers, so that each stored value can be traced to the
    // link it came from and a sum would be noticed: 3 + 7 = 10 differs from both.
    unten.m_dPze = 5.0;
    unten.m_dZuluft = 3.0;
    weiter.m_dPze = 6.0;
    weiter.m_dZuluft = 7.0;
    s.m_pZweig = &unten;
    s.m_pVorgaenger = &weiter;

    AbgasZustand* r = s.SammleErgebnisse(lauf, &zustand, 0);
    ASSERT_NE(r, nullptr);
    const CRechnen& d = *s.m_aRechnenDruck[0];
    EXPECT_EQ(d.m_dDruck1, 6.0);  // the continuation's P_ze, the last link asked
    EXPECT_EQ(d.m_dDruck3, 7.0);  // not 3 + 7: the links' supply-air values are not summed
    EXPECT_EQ(d.m_dDruck2, r->dPz);
    EXPECT_EQ(s.m_aRechnenTemp[0]->m_dDruck1, 0.0);  // the pressure condition's record only
    // The branch is asked before the continuation, and this order matters: the later answer
    // replaces the earlier one, which is why 6 and 7 are stored and not 5 and 3.
    EXPECT_EQ(log.eintraege, (std::vector<std::string>{"Druckbilanz unten", "Druckbilanz weiter"}));

    // The temperature condition's pass fills the temperature record.
    zustand.bTempBed = 1;
    s.SammleErgebnisse(lauf, &zustand, 0);
    EXPECT_EQ(s.m_aRechnenTemp[0]->m_dDruck1, 6.0);
}

TEST_F(SchornDruck, NoStateOfItsOwnAnswersNone)
{
    FakeLog log;
    FakeModul unten(log, ModulKlasse::Verb, "unten");
    s.m_pZweig = &unten;
    s.m_aRechnenDruck[0]->m_dMassenstrom = 0.0;  // the section takes no part
    EXPECT_EQ(s.SammleErgebnisse(lauf, &zustand, 0), nullptr);
    EXPECT_TRUE(log.eintraege.empty());  // and its links are not asked
}

// A heat-generator branch that answers a connection value.
class AnschlussModul : public FakeModul {
public:
    using FakeModul::FakeModul;
    void SammleAnschluss(double& dWert, int& nGruppe, int) override
    {
        // The results go back through the references. The values are non-zero so that they differ
        // from what the caller starts with, and an unanswered query stays visible as 0.
        dWert = 12.5;
        nGruppe = 3;
    }
};

TEST_F(SchornDruck, ConnectionValueOnlyThroughAJunction)
{
    FakeLog log;
    AnschlussModul zweig(log, ModulKlasse::Waerme, "zweig");
    CAbzweige abzweig;
    // The section asks the junction, and the junction leads on to the heat generator on its own
    // branch. The value comes back to the caller and is also stored in the section's pressure
    // record.
    abzweig.m_pZweig = &zweig;
    s.m_pZweig = &abzweig;
    double wert = 0.0;
    int gruppe = 0;
    s.SammleAnschluss(wert, gruppe, 0);
    EXPECT_EQ(wert, 12.5);
    EXPECT_EQ(s.m_aRechnenDruck[0]->m_dAnschluss, 12.5);
    EXPECT_EQ(s.m_aRechnenTemp[0]->m_dAnschluss, 0.0);
    double abgefragt = 0.0;
    // The query has to read the pressure record of case 0. The temperature record holds 0 there,
    // so 12.5 can come from no other place.
    EXPECT_TRUE(s.GetRechnenWert(false, 0, 10, abgefragt));
    EXPECT_EQ(abgefragt, 12.5);

    // Any other element upstream is not walked.
    s.m_aRechnenDruck[0]->m_dAnschluss = 0.0;
    s.m_pZweig = &zweig;
    wert = 0.0;
    s.SammleAnschluss(wert, gruppe, 0);
    EXPECT_EQ(wert, 0.0);
    EXPECT_EQ(s.m_aRechnenDruck[0]->m_dAnschluss, 0.0);
}

// ---- Insulating measure ----

struct DaemmFall {
    int anordnung;
    double spalt;   // clear gap on one side, m
    double dicke;   // insulation, m; 0: nothing changes
};

// The gap decides between 30 mm, 15 mm and no insulation, and arrangement 0x130 needs more room
// than the other two. There, 0.09 m takes 0.03 m and 0.06 m takes 0.015 m, leaving 0.045 m free,
// while 0.045 m takes none. For 0x110 and 0x120 the insulation may nearly fill the gap: 0.035 m
// takes 0.03 m, 0.02 m takes 0.015 m, and 0.014 m is too narrow for even the thinner one.
TEST_F(SchornTest, InsulatingMeasureByArrangementAndGap)
{
    // The catalogue has to be installed before the measure is applied, because the layer's name is
    // expected to be that of the material entered here. It is declared outside the loop and so
    // stays alive for all the cases.
    brn::test::CTestKatalog katalog;
    katalog.material.push_back({43, "Mineralwolle", false});
    katalog.Installieren();
    const DaemmFall faelle[] = {
        {0x130, 0.09, 0.03}, {0x130, 0.06, 0.015}, {0x130, 0.045, 0.0},
        {0x110, 0.035, 0.03}, {0x120, 0.02, 0.015}, {0x110, 0.014, 0.0},
    };
    for (const DaemmFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.anordnung << std::dec << " gap " << f.spalt);
        CAufBauE aufbau;
        aufbau.AnordnungCode.m_sW = static_cast<short>(f.anordnung);
        CSchorn s;
        s.m_pAufbau = &aufbau;
        s.m_nArt = CRohr::ART_SCHACHT;
        // Round liner 0.2 m without walls in a round shaft: gap = (D_S − 0.2) / 2.
        s.m_cwdDh.m_dW = 0.2;
        s.m_cwsQFormSchacht.m_sW = 0;
        // The shaft diameter is calculated back from the wanted gap: for 0.09 m it is 0.2 + 2 ·
        // 0.09 = 0.38 m.
        s.m_cwdDhSchacht.m_dW = 0.2 + 2.0 * f.spalt;
        // 7 mm is neither of the two thicknesses the measure can choose, so an untouched field can
        // be told from one that was set.
        s.m_cwdDaemmDicke.m_dW = 0.007;
        s.SetMassnahmeDaemmung();
        const SCHICHT& l = s.m_Wdw.m_aSchicht[1];
        if (f.dicke > 0.0) {
            EXPECT_EQ(s.m_cwdDaemmDicke.m_dW, f.dicke);
            EXPECT_EQ(l.m_cwdDicke.m_dW, f.dicke);
            EXPECT_EQ(l.m_cwstrName.m_cs, "Mineralwolle");
        } else {
            // If the gap is too narrow, the field keeps its earlier value and the layer stays
            // without thickness; the measure must not leave one of them changed and the other not.
            EXPECT_EQ(s.m_cwdDaemmDicke.m_dW, 0.007);
            EXPECT_EQ(l.m_cwdDicke.m_dW, 0.0);
        }
    }
}

}  // namespace
