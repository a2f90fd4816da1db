// The input data sheet of a flue section: rows, kinds and group numbers of a single-wall piece, a
// section in an air-flue shaft, the cross-section shapes, the manufacturer switches, the
// exhaust-air valves and the combustion-air line. Every value is a distinct input number, so a row
// shows which value it took.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ListenTestUmgebung.h"
#include "database/CBauartTab.h"
#include "database/CHerstellerTab.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Profile.h"

namespace {

// Checks the text rows that flue sections write into their input data sheet. Each test fills a
// chimney section or connecting piece with numbers of its own, runs GetDatenTabelle or
// ListQuerschnitt into an empty row list, and compares the rows as text made by ZeilenText. What a
// sheet shows also depends on shared state: the catalogue tables in Datenbank(), the INI switches,
// the layout m_aufbau and the answers of m_doc. The fixtures set up the catalogue after the base
// SetUp has cleared it. Las builds on Einwandig and overwrites part of its values, so the order of
// these fillers matters.
class Datenblatt : public ListenTest {
protected:
    void SetUp() override
    {
        // Has to run first: the base SetUp resets Datenbank(), which would drop a manufacturer
        // table put in earlier.
        ListenTest::SetUp();
        auto h = std::make_unique<CHerstellerTab>(Ordner() / "HERSTELL");
        h->GetData()->AppendBlank();
        h->m_HERSTELLER.SetStr("Kaminwerk");
        // The sheet is expected to print this longer name, "Kaminwerk Nord", and not the
        // m_HERSTELLER text above. The two differ so that a row taken from the wrong column shows
        // up.
        h->m_NAME.SetStr("Kaminwerk Nord");
        // Number 7 is the link to the section: Einwandig puts the same 7 into m_nHersteller.
        h->m_HNR.SetInt(7);
        Datenbank().m_pHERSTELL = std::move(h);
        // The key is the system number of the wall's first layer, 101 in Einwandig. The text found
        // under it is appended to the construction type, giving "Edelstahl Z-7.2-3210".
        brn::AppIni().WriteString("Zertifikat", "101", "Z-7.2-3210");
    }

    // A single-wall section with distinct values; round, one counted resistance row.
    static void Einwandig(CRohr& r)
    {
        r.m_nArt = CRohr::ART_OHNE_SCHACHT;
        r.m_nHersteller = 7;
        r.m_Wdw.m_aSchicht[0].m_nSysNr = 101;
        r.m_cwstrBauart.m_cs = "Edelstahl";
        r.m_cwstrKlassifizierung.m_cs = "T400 N1 D 3";
        r.m_cwdL.m_dW = 7.25;
        r.m_cwdH.m_dW = 6.5;
        r.m_cwsQForm.m_sW = QUERSCHNITT_RUND;
        r.m_cwdDh.m_dW = 0.18;
        // A round section shows neither width, yet both are set: the rectangular and oval cases of
        // the cross-section test print them as 0,19 and 0,21.
        r.m_cwdWeite1.m_dW = 0.19;
        r.m_cwdWeite2.m_dW = 0.21;
        r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
        r.m_cwdWdw.m_dW = 0.12;
        r.m_cwdWangendicke.m_dW = 0.05;
        r.m_cwdRauhigkeit.m_dW = 0.0015;
        r.m_bMantelLaenge = 0;
        // The four shares add up to 100: 10 + 20 + 60 + 10. The first and last are equal, so those
        // two rows are told apart by their captions and not by their values.
        r.m_cwdAnteilFrei.m_dW = 10.0;
        r.m_cwdAnteilKalt.m_dW = 20.0;
        r.m_cwdAnteilWarm.m_dW = 60.0;
        r.m_cwdAnteilRaum.m_dW = 10.0;
        // Entry 1 is filled and entry 0 is left alone, so the listing has to step over an
        // uncounted entry before it reaches this one.
        ZetaEintrag& e = r.m_Zeta.m_aZeta[1];
        e.cwsAnz.m_sW = 2;
        e.csBez.m_cs = "Bogen 90°";
        e.bWkl = 1;
        e.cwdWkl.m_dW = 90.0;
        e.cwdZeta.m_dW = 0.35;
        // Matches the entry above, 2 x 0.35 = 0.7, but is an input of its own: Las sets 0.4 with
        // no counted entry, and the sheet shows that 0,4.
        r.m_cwdSummeZeta.m_dW = 0.7;
    }
};

TEST_F(Datenblatt, SingleWallChimneySectionListsItsRowsInOneGroup)
{
    m_aufbau->AbsSchorn.m_sW = 1;
    // Keyed by occupancy, and the section below has occupancy 2. The answer 1 goes with the row
    // for the share in the installation room; the air-flue sheet, with no such entry, ends its
    // shares with the warm area.
    m_doc.m_mitRaum[2] = 1;
    auto s = Abschnitt<CSchorn>(2, 1);
    Einwandig(*s);
    CAusgabeZeilen zeilen;
    // The counter is raised before it is printed: 4 becomes 5, and the whole sheet carries group
    // "05".
    int nZaehler = 4;
    s->GetDatenTabelle(nZaehler, 0, zeilen);
    EXPECT_EQ(nZaehler, 5);
    // In "05.2.1 0" the parts are group 5, occupancy 2, position 1 and then the row's InfoFlag.
    // The comparison covers the full list, so an extra, missing or reordered row fails too.
    EXPECT_EQ(ZeilenTexte(zeilen), (std::vector<std::string>{
                                       "05.2.1 0 Schornstein (Abschnitt 2)",
                                       "05.2.1 1 Hersteller: Kaminwerk Nord",
                                       "05.2.1 1 Bauart: Edelstahl Z-7.2-3210",
                                       "05.2.1 1 Klassifizierung: T400 N1 D 3",
                                       "05.2.1 0 gestreckte Länge: 7,25 [m]",
                                       "05.2.1 0 wirksame Höhe: 6,5 [m]",
                                       "05.2.1 1 Querschnittsform: rund",
                                       "05.2.1 0 - Durchmesser: 0,18 [m]",
                                       "05.2.1 0 Wärmedurchlasswiderstand: 0,12 [m²K/W]",
                                       "05.2.1 0 Wangendicke: 0,05 [m]",
                                       "05.2.1 0 mittlere Rauhigkeit: 0,0015 [m]",
                                       "05.2.1 0 Anteil Mantelfläche im Freien: 10 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Kaltbereich: 20 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Warmbereich: 60 [%]",
                                       "05.2.1 0 Anteil Mantelfläche im Aufstellraum: 10 [%]",
                                       "05.2.1 0 EINZELWIDERSTANDSZAHLEN: Anzahl | Winkel | Zeta",
                                       "05.2.1 0 Bogen 90°: 2 | 90 | 0,35",
                                       "05.2.1 0 Summe Einzelwiderstandszahlen: 0,7",
                                   }));
}

// Manufacturer row: only with a manufacturer number and the switch of the piece's kind not 0.
TEST_F(Datenblatt, ManufacturerRowFollowsNumberAndTheSwitchOfTheKind)
{
    struct Fall {
        const char* name;
        bool bVerb;
        int nHersteller;
        const char* key;  // INI "LuL" key set to 0, or null
        bool bZeile;
    };
    // Each switch is tried on both kinds of piece, so a piece that obeyed the other kind's key
    // would fail one of the "ignores" cases.
    const Fall faelle[] = {
        {"connecting piece", true, 7, nullptr, true},
        {"connecting piece without manufacturer", true, 0, nullptr, false},
        {"connecting piece, PrintHrstVerb 0", true, 7, "PrintHrstVerb", false},
        {"connecting piece ignores PrintHrstSchorn", true, 7, "PrintHrstSchorn", true},
        {"chimney section, PrintHrstSchorn 0", false, 7, "PrintHrstSchorn", false},
        {"chimney section ignores PrintHrstVerb", false, 7, "PrintHrstVerb", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both switches go back to 1 on each pass, because a 0 written for one case stays in the
        // INI and would reach the next one.
        brn::AppIni().WriteString("LuL", "PrintHrstVerb", "1");
        brn::AppIni().WriteString("LuL", "PrintHrstSchorn", "1");
        if (f.key) brn::AppIni().WriteString("LuL", f.key, "0");
        std::unique_ptr<CRohr> r = Rohr(f.bVerb, 1, 1);
        Einwandig(*r);
        r->m_nHersteller = f.nHersteller;
        CAusgabeZeilen zeilen;
        int nZaehler = 0;
        r->GetDatenTabelle(nZaehler, 0, zeilen);
        // Guards the access to row 1 below; row 0 is the section's caption.
        ASSERT_GE(zeilen.size(), 3u);
        // Without a manufacturer row the construction type moves up to index 1. Its approval
        // number hangs on the manufacturer number and not on the switch: number 0 gives plain
        // "Edelstahl", while 7 with the switch at 0 still gives "Edelstahl Z-7.2-3210".
        const std::string bauart = "01.1.1 1 Bauart: Edelstahl" + std::string(f.nHersteller ? " Z-7.2-3210" : "");
        EXPECT_EQ(ZeilenText(*zeilen[1]), f.bZeile ? "01.1.1 1 Hersteller: Kaminwerk Nord" : bauart);
    }
}

TEST_F(Datenblatt, CrossSectionRowsByShape)
{
    struct Fall {
        int nForm;
        std::vector<std::string> zeilen;
    };
    // The forms 4 and -1 stand for values outside the four known shapes: the caption row remains,
    // with no value and no dimension rows, and so ZeilenText writes no colon.
    const Fall faelle[] = {
        {QUERSCHNITT_RUND, {"03.2.1 1 Querschnittsform: rund", "03.2.1 0 - Durchmesser: 0,18 [m]"}},
        {QUERSCHNITT_QUADRAT,
         {"03.2.1 1 Querschnittsform: quadratisch", "03.2.1 0 - Kantenlänge/hyd.Durchmesser: 0,18 [m]"}},
        {QUERSCHNITT_RECHTECK,
         {"03.2.1 1 Querschnittsform: rechteckig", "03.2.1 0 - lichte Weite 1: 0,19 [m]",
          "03.2.1 0 - lichte Weite 2: 0,21 [m]", "03.2.1 0 - hydraulischer Durchmesser: 0,18 [m]"}},
        {QUERSCHNITT_OVAL,
         {"03.2.1 1 Querschnittsform: oval", "03.2.1 0 - lichte Weite 1: 0,19 [m]",
          "03.2.1 0 - lichte Weite 2: 0,21 [m]", "03.2.1 0 - hydraulischer Durchmesser: 0,18 [m]"}},
        {4, {"03.2.1 1 Querschnittsform"}},
        {-1, {"03.2.1 1 Querschnittsform"}},
    };
    // One section serves all cases, since the form and the three dimensions are handed over as
    // arguments; its own m_cwsQForm stays round throughout.
    auto s = Abschnitt<CSchorn>(2, 1);
    Einwandig(*s);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nForm);
        CAusgabeZeilen zeilen;
        // ListQuerschnitt prints the counter as it receives it, so 3 gives "03". GetDatenTabelle,
        // in contrast, raises it first.
        int nZaehler = 3;
        s->ListQuerschnitt(nZaehler, 0, zeilen, f.nForm, s->m_cwdDh, s->m_cwdWeite1, s->m_cwdWeite2);
        EXPECT_EQ(nZaehler, 3);  // no group of its own
        EXPECT_EQ(ZeilenTexte(zeilen), f.zeilen);
    }
}

// The valve block closes a single-wall section's rows; it needs multiple occupancy, the layout's
// switch and the mark of the section's occupancy.
TEST_F(Datenblatt, ExhaustAirValvesInMultipleOccupancyOnly)
{
    struct Fall {
        const char* name;
        int nMehrfach, nSchalter, nMarke, bZweites;
        std::vector<std::string> zeilen;
    };
    // The valve's zeta is the third value, in line with the Zeta column of the resistance rows.
    // The first two are empty, and ZeilenText turns that into ":  |  | 1,6".
    const std::vector<std::string> einVentil = {"01.2.1 1 ABLUFTVENTILE", "01.2.1 0 AV-100:  |  | 1,6",
                                                "01.2.1 0 Volumenstrom: 45 [m³/h]"};
    // Each of the last three cases lacks one condition and meets the other two, so each condition
    // is shown to be needed by itself.
    const Fall faelle[] = {
        {"one valve", 1, 1, 1, 0, einVentil},
        {"two valves", 1, 1, 1, 1,
         {"01.2.1 1 ABLUFTVENTILE", "01.2.1 0 AV-100:  |  | 1,6", "01.2.1 0 AV-125:  |  | 2,4",
          "01.2.1 0 Volumenstrom: 45 [m³/h]"}},
        {"single occupancy", 0, 1, 1, 1, {}},
        {"switch off", 1, 0, 1, 0, {}},
        {"no mark for the occupancy", 1, 1, 0, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The document and the layout outlive the pass, so each case writes all three conditions
        // again, zeros included.
        m_doc.m_werte[DwMehrfachbelegung] = f.nMehrfach;
        m_aufbau->AbgasAbluftAnlage.m_sW = static_cast<short>(f.nSchalter);
        // The marks are indexed from zero: the section's occupancy 2 looks at element 1.
        m_aufbau->Abluft[1].m_sW = static_cast<short>(f.nMarke);
        m_aufbau->Abluft[0].m_sW = 1;  // another occupancy's mark does not count
        auto s = Abschnitt<CSchorn>(2, 1);
        Einwandig(*s);
        CAbluftVentil& v = s->m_AbluftVentil;
        v.csTyp1.m_cs = "AV-100";
        v.cwdZeta1.m_dW = 1.6;
        // The second type and zeta are filled in every case, so bZweitesVentil alone decides
        // whether the AV-125 row appears.
        v.csTyp2.m_cs = "AV-125";
        v.cwdZeta2.m_dW = 2.4;
        v.bZweitesVentil = f.bZweites;
        v.cwdVolumen.m_dW = 45.0;
        CAusgabeZeilen zeilen;
        int nZaehler = 0;
        s->GetDatenTabelle(nZaehler, 0, zeilen);
        // The valve rows follow the sum of the resistances.
        std::size_t i = 0;
        while (i < zeilen.size() && zeilen[i]->Bezeichnung != "Summe Einzelwiderstandszahlen") ++i;
        // Without this check a missing sum row would go unnoticed: ZeilenTexte would start past
        // the end and return an empty list, just what the last three cases expect.
        ASSERT_LT(i, zeilen.size());
        // Compares everything after the sum, so the valve block must also be the end of the sheet.
        EXPECT_EQ(ZeilenTexte(zeilen, i + 1), f.zeilen);
    }
}

// The combustion-air line opens a group of its own where the arrangement gives the section a line;
// the single-wall top chimney section has none, whether it is a top piece or not (the document
// names the top section: here section 1 or, where the section is a lower one, 2); a multi-wall top
// section lists it all the same.
TEST_F(Datenblatt, CombustionAirLineByArrangementAndTopSection)
{
    struct Fall {
        const char* name;
        int nCode, nAbsVerb;
        bool bVerb;
        int bAufsatz, nArt;
        bool bLeitung, bErwartet;
        int nOben = 2;  // number of the top chimney section
    };
    // The codes 0x20002000 and 0x20001000 place the line at the chimney and at the connecting
    // piece; 0x20003000 has both bits. An nAbsVerb of -1 means there is no connecting piece, and a
    // line meant for the piece then falls to a lower chimney section. Cases without an eighth
    // value keep nOben at 2, so their section 1 is a lower one.
    const Fall faelle[] = {
        {"chimney section, line beside the chimney", 0x20002000, 0, false, 0, 0, true, true},
        {"single-wall top piece", 0x20002000, 0, false, 1, 0, true, false, 1},
        {"single-wall top section, line beside the chimney", 0x20002000, 0, false, 0, 0, true, false, 1},
        {"single-wall top section, line at both", 0x20003000, 0, false, 0, 0, true, false, 1},
        {"single-wall top section, line at the piece, no piece", 0x20001000, -1, false, 0, 0, true, false, 1},
        {"multi-wall top piece", 0x20002000, 0, false, 1, 1, true, true, 1},
        {"multi-wall top section", 0x20003000, 0, false, 0, 1, true, true, 1},
        {"connecting piece, chimney arrangement", 0x20002000, 0, true, 0, 0, true, false},
        {"connecting piece, line at the piece", 0x20001000, 0, true, 0, 0, true, true},
        {"connecting piece of the top section's number, line at the piece", 0x20001000, 0, true, 0, 0, true, true, 1},
        {"chimney section, line at the piece", 0x20001000, 0, false, 0, 0, true, false},
        {"chimney section, line at the piece, no piece", 0x20001000, -1, false, 0, 0, true, true},
        {"connecting piece, line at both", 0x20003000, 0, true, 0, 0, true, true},
        {"room-air dependent", 0x10000000, -1, false, 0, 0, true, false},
        {"section without a line", 0x20002000, 0, false, 0, 0, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The section under test has position 1, so nOben 1 makes it the top one. A connecting
        // piece with the same number must not be taken for the top chimney section.
        m_doc.m_werte[DwLetzterSchornAbschnitt] = f.nOben;
        m_aufbau->AnordnungCode.m_sW = f.nCode;
        m_aufbau->AbsVerb.m_sW = static_cast<short>(f.nAbsVerb);
        std::unique_ptr<CRohr> r = Rohr(f.bVerb, 1, 1);
        Einwandig(*r);
        r->m_bAufsatz = f.bAufsatz;
        r->m_nArt = f.nArt;
        // Where the case has no line the pointer stays null, and the arrangement alone must not
        // open a group.
        if (f.bLeitung) {
            r->m_pVerbLuft = std::make_unique<CVerbLuft>(m_aufbau.get());
            // Differs from the section's own 7.25, because both rows have the caption "gestreckte
            // Länge" and the value tells them apart.
            r->m_pVerbLuft->Laenge.m_dW = 3.75;
        }
        CAusgabeZeilen zeilen;
        int nZaehler = 2;
        r->GetDatenTabelle(nZaehler, 0, zeilen);
        // Starting from 2, the section takes group 3 and a listed line takes group 4; without a
        // line the counter stops at 3.
        EXPECT_EQ(nZaehler, f.bErwartet ? 4 : 3);
        std::vector<std::string> leitung;
        // Picks the line's rows by their group number. They read "04.0.0", without the occupancy
        // and position that the section's "03.1.1" rows carry.
        for (const auto& z : zeilen)
            if (z->LineNummer.rfind("04.", 0) == 0) leitung.push_back(ZeilenText(*z));
        if (f.bErwartet) {
            ASSERT_GE(leitung.size(), 2u);
            EXPECT_EQ(leitung[0], "04.0.0 1 Verbrennungsluftleitung");
            EXPECT_EQ(leitung[1], "04.0.0 0 gestreckte Länge: 3,75 [m]");
        } else {
            EXPECT_TRUE(leitung.empty());
        }
    }
}

// Adds a construction type table with two shafts, one marked as air flue and one ordinary. A test
// chooses between them by the system number it passes to Las.
class DatenblattLas : public Datenblatt {
protected:
    void SetUp() override
    {
        Datenblatt::SetUp();
        auto b = std::make_unique<CBauartTab>(Ordner() / "BAUART");
        struct S {
            const char* name;
            long sysnr;
            bool las;
        };
        // The numbers 200 and 300 are the ones the two tests hand to Las. Each type gets its own
        // blank record before its fields are set.
        for (const S& s : {S{"LAS Schacht", 200, true}, S{"Schacht", 300, false}}) {
            b->GetData()->AppendBlank();
            b->m_BEZEICHNUN.SetStr(s.name);
            b->m_SYSNR.SetInt(s.sysnr);
            b->m_LAS_HL.SetBool(s.las);
        }
        Datenbank().m_pBAUART = std::move(b);
    }

    // An air-flue section: square shaft, round inner pipe with insulation, a layered wall.
    static void Las(CRohr& r, long nSchachtSystem)
    {
        // Comes first so that the lines below can replace the single-wall values; called later it
        // would turn the section back into one without a shaft. Manufacturer 7, system number 101
        // of the first layer, the round form and the surface shares are kept from it.
        Einwandig(r);
        r.m_nArt = CRohr::ART_LAS;
        // The last layer is the shaft wall, and its system number leads to the shaft's
        // construction type. Layer 0 keeps 101, which belongs to the inner pipe.
        r.m_Wdw.m_aSchicht[4].m_nSysNr = static_cast<int>(nSchachtSystem);
        r.m_cwstrBauartSchacht.m_cs = "LAS Schacht";
        r.m_cwstrBauart.m_cs = "LAS Innenrohr";
        r.m_cwstrKlassifizierung.m_cs = "T200 P1 W 1";
        r.m_cwdL.m_dW = 9.5;
        r.m_cwdH.m_dW = 9.0;
        r.m_cwsQFormSchacht.m_sW = QUERSCHNITT_QUADRAT;
        r.m_cwdDhSchacht.m_dW = 0.3;
        // The square shaft shows just its D_h of 0,3; these two widths must not turn up in the
        // sheet.
        r.m_cwdWeite1Schacht.m_dW = 0.31;
        r.m_cwdWeite2Schacht.m_dW = 0.32;
        r.m_cwdWandSchacht.m_dW = 0.06;
        r.m_cwdRauhigkeitSchacht.m_dW = 0.002;
        r.m_ZetaSchacht.m_aZeta[0].cwsAnz.m_sW = 1;
        r.m_ZetaSchacht.m_aZeta[0].csBez.m_cs = "Mündung Schacht";
        r.m_ZetaSchacht.m_aZeta[0].cwdZeta.m_dW = 0.8;
        r.m_cwdSummeZetaSchacht.m_dW = 0.8;
        r.m_cwdWandInnenrohr.m_dW = 0.0006;
        r.m_cwstrDaemmung.m_cs = "Mineralwolle";
        r.m_cwdDaemmDicke.m_dW = 0.03;
        r.m_cwdDh.m_dW = 0.13;
        r.m_cwdRauhigkeit.m_dW = 0.001;
        r.m_cwdRauhigkeitAussen.m_dW = 0.0012;
        r.m_cwdLaengeUeberSchacht.m_dW = 1.25;
        // Takes back the bend counted in Einwandig. The inner pipe then lists no resistance
        // heading and no entries, just the sum 0,4.
        r.m_Zeta.m_aZeta[1].cwsAnz.m_sW = 0;
        r.m_cwdSummeZeta.m_dW = 0.4;
        r.m_cwdWdw.m_dW = 0.45;
        r.m_cwdWangendicke.m_dW = 0.16;
        // Brings the "SCHICHTENAUFBAU" rows to the end of the sheet, after the resistance and the
        // wall thickness.
        r.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
        struct L {
            const char* name;
            double dicke, wert;
            int bWlz;
        };
        // "leer" has a conductivity but thickness 0, and the expected sheet passes over it: five
        // layers in, four rows out.
        const L lagen[] = {{"Edelstahl", 0.0006, 15.0, 1}, {"Mineralwolle", 0.03, 0.75, 0}, {"leer", 0.0, 0.5, 1},
                           {"Luft", 0.05, 0.026, 1}, {"Schacht", 0.06, 1.2, 1}};
        for (int i = 0; i < 5; ++i) {
            SCHICHT& s = r.m_Wdw.m_aSchicht[i];
            s.m_cwstrName.m_cs = lagen[i].name;
            s.m_cwdDicke.m_dW = lagen[i].dicke;
            // The flag says which of the two quantities is given, and the next line fills that
            // one. Mineralwolle with 0 puts 0.75 into the resistance, so its row reads " | 0,75 |
            // 0,03" with the WLZ column empty.
            s.m_bWlzGegeben = lagen[i].bWlz;
            (lagen[i].bWlz ? s.m_cwdLambda : s.m_cwdWdw).m_dW = lagen[i].wert;
        }
    }
};

TEST_F(DatenblattLas, AirFlueShaftListsShaftThenInnerPipe)
{
    auto s = Abschnitt<CSchorn>(1, 1);
    Las(*s, 200);
    CAusgabeZeilen zeilen;
    int nZaehler = 0;
    s->GetDatenTabelle(nZaehler, 0, zeilen);
    // Shaft and inner pipe share one group, so the counter rises once, from 0 to 1.
    EXPECT_EQ(nZaehler, 1);
    // For an air-flue type, manufacturer and construction type stand before the "SCHACHT" heading
    // and the classification inside the shaft's part. The inner pipe then names neither maker nor
    // type. The shaft's type carries no approval number, as the INI has an entry for 101 and none
    // for 200.
    EXPECT_EQ(ZeilenTexte(zeilen), (std::vector<std::string>{
                                       "01.1.1 0 Schornstein",
                                       "01.1.1 1 Hersteller: Kaminwerk Nord",
                                       "01.1.1 1 Bauart: LAS Schacht",
                                       "01.1.1 1 SCHACHT",
                                       "01.1.1 1 Klassifizierung: T200 P1 W 1",
                                       "01.1.1 0 gestreckte Länge: 9,5 [m]",
                                       "01.1.1 0 wirksame Höhe: 9 [m]",
                                       "01.1.1 1 Querschnittsform: quadratisch",
                                       "01.1.1 0 - Kantenlänge/hyd.Durchmesser: 0,3 [m]",
                                       "01.1.1 0 Wangendicke: 0,06 [m]",
                                       "01.1.1 0 mittlere Rauhigkeit: 0,002 [m]",
                                       "01.1.1 0 Anteil Mantelfläche im Freien: 10 [%]",
                                       "01.1.1 0 Anteil Mantelfläche im Kaltbereich: 20 [%]",
                                       "01.1.1 0 Anteil Mantelfläche im Warmbereich: 60 [%]",
                                       "01.1.1 0 EINZELWIDERSTANDSZAHLEN: Anzahl | Winkel | Zeta",
                                       "01.1.1 0 Mündung Schacht: 1 |  | 0,8",
                                       "01.1.1 0 Summe Einzelwiderstandszahlen: 0,8",
                                       "01.1.1 1 EINSATZROHR",
                                       "01.1.1 0  - Wangendicke: 0,0006 [m]",
                                       "01.1.1 1 Isolierung: Mineralwolle",
                                       "01.1.1 0  - Wangendicke: 0,03 [m]",
                                       "01.1.1 1 Querschnittsform: rund",
                                       "01.1.1 0 - Durchmesser: 0,13 [m]",
                                       "01.1.1 0 mittlere Rauhigkeit: 0,001 [m]",
                                       "01.1.1 0 mittlere Rauhigkeit außen: 0,0012 [m]",
                                       "01.1.1 0 gestreckte Länge über Schacht: 1,25 [m]",
                                       "01.1.1 0 Summe Einzelwiderstandszahlen: 0,4",
                                       "01.1.1 1 Wärmedurchlasswiderstand: Schacht und Einsatzrohr",
                                       "01.1.1 0 Wärmedurchlasswiderstand: 0,45 [m²K/W]",
                                       "01.1.1 0 Wangendicke: 0,16 [m]",
                                       "01.1.1 0 SCHICHTENAUFBAU: WLZ | WDW | d [m]",
                                       "01.1.1 0 Edelstahl: 15 |  | 0,0006",
                                       "01.1.1 0 Mineralwolle:  | 0,75 | 0,03",
                                       "01.1.1 0 Luft: 0,026 |  | 0,05",
                                       "01.1.1 0 Schacht: 1,2 |  | 0,06",
                                   }));
}

// A shaft of an ordinary construction type: "SCHACHT" first and no manufacturer there; the inner
// pipe names manufacturer, construction type and its classification instead, which the shaft does
// not carry. The outer roughness is the air-flue kind's.
TEST_F(DatenblattLas, OrdinaryShaftNamesTheInnerPipesMaker)
{
    auto s = Abschnitt<CSchorn>(1, 1);
    Las(*s, 300);
    // Set after Las, which writes ART_LAS itself. The shaft number 300 and this kind together make
    // the ordinary shaft.
    s->m_nArt = CRohr::ART_SCHACHT;
    CAusgabeZeilen zeilen;
    int nZaehler = 0;
    s->GetDatenTabelle(nZaehler, 0, zeilen);
    const std::vector<std::string> t = ZeilenTexte(zeilen);
    // The slices below reach up to index 19, so the list has to be long enough before iterators
    // are formed.
    ASSERT_GE(t.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 4),
              (std::vector<std::string>{"01.1.1 1 SCHACHT", "01.1.1 1 Bauart: LAS Schacht",
                                        "01.1.1 0 gestreckte Länge: 9,5 [m]"}));
    // "EINSATZROHR" stands at index 15 here and at 17 in the air-flue sheet, because the shaft's
    // part lacks its manufacturer and classification rows.
    EXPECT_EQ(std::vector<std::string>(t.begin() + 15, t.begin() + 20),
              (std::vector<std::string>{"01.1.1 1 EINSATZROHR", "01.1.1 1 Hersteller: Kaminwerk Nord",
                                        "01.1.1 1 Bauart: LAS Innenrohr Z-7.2-3210",
                                        "01.1.1 1 Klassifizierung: T200 P1 W 1",
                                        "01.1.1 0  - Wangendicke: 0,0006 [m]"}));
    // Exactly one: the slice above found it in the inner pipe's part, so the shaft cannot list it
    // as well.
    EXPECT_EQ(std::count(t.begin(), t.end(), "01.1.1 1 Klassifizierung: T200 P1 W 1"), 1);
    // Las does set the outer roughness to 0.0012, so the missing row comes from the kind of
    // section and not from an empty value.
    EXPECT_EQ(std::count(t.begin(), t.end(), "01.1.1 0 mittlere Rauhigkeit außen: 0,0012 [m]"), 0);
}

}  // namespace
