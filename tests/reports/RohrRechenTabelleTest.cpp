// The calculation details of a flue section: the title by kind, the rows of one case with the
// temperature condition in value 1 and the pressure condition in value 2, the outside air of a
// secondary-air case, the ring gap and the combustion-air side, and arrays of unequal length.
// The records hold distinct numbers (FuelleSatz): temperature condition 100 + k, pressure 200 + k.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListenTestUmgebung.h"

namespace {

// Checks the detail table that GetRechenTabelle writes for one flue section: a title, then for
// each case the flue-gas rows, the wall temperatures, an optional ring gap, the pressures and the
// combustion-air side. Gerechnet supplies a section with matching temperature and pressure
// records, Tabelle turns the output into text, and Nach cuts off the leading rows so that a test
// can compare just the tail. The number of cases follows the temperature records, and several
// tests rely on that. Expected numbers show their source: 102 is field 2 of the temperature
// record, 202 the same field of the pressure record.
class RechenTabelle : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        // Both outside temperatures differ from the 12.5 that Gerechnet sets as ambient air, so
        // the row Umgebungslufttemperatur reveals which of the three was read.
        m_aufbau->Grunddaten.m_cwdTl.m_dW = 15.0;
        m_aufbau->Grunddaten.m_cwdTlNeb.m_dW = -5.5;
    }
    // A calculated section with nFaelle cases (case i: temperature 100 + 1000 i, pressure 200 + 1000 i).
    std::unique_ptr<CSchorn> Gerechnet(int nFaelle)
    {
        auto s = Abschnitt<CSchorn>(1, 1);
        // Unlike the record fields, this value belongs to the section, so both columns of its row
        // show the same 7,5.
        s->m_cwdAlphaA.m_dW = 7.5;
        // Appears in the temperature column only. The pressure column of the same row takes the
        // outside air, giving 12,5 | 15.
        s->m_cwdTu.m_dW = 12.5;
        for (int i = 0; i < nFaelle; ++i) {
            FuelleSatz(*s->m_aRechnenTemp.emplace_back(std::make_unique<CRechnen>()), 100.0 + 1000.0 * i);
            FuelleSatz(*s->m_aRechnenDruck.emplace_back(std::make_unique<CRechnen>()), 200.0 + 1000.0 * i);
            // Set on the temperature record alone, because the heading of a case takes its suffix
            // from there. The text brings its own leading blank, hence the two blanks in the
            // expected heading.
            s->m_aRechnenTemp.back()->m_csVariante = " (VL/Einstellwert)";
        }
        return s;
    }
    // nZaehler is a copy, so the increment made by the table stays here and repeated calls start
    // again at 01 by default.
    static std::vector<std::string> Tabelle(CRohr& r, int nZaehler = 0)
    {
        CAusgabeZeilen zeilen;
        r.GetRechenTabelle(zeilen, nZaehler);
        return ZeilenTexte(zeilen);
    }
    // The rows after the first one whose label is given.
    static std::vector<std::string> Nach(const std::vector<std::string>& t, const std::string& zeile)
    {
        // The whole text has to match, including row number, value and unit. Comparing whole rows
        // also means that a changed value in the marker row counts as a missing row.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == zeile) return std::vector<std::string>(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.end());
        // ADD_FAILURE records the failure without leaving the function, which has to return a
        // value. The empty result then goes to the caller.
        ADD_FAILURE() << "no row " << zeile;
        return {};
    }
};

// The positive-pressure flag changes the title of a chimney section but not that of a connecting
// piece. The group counter advances even when no case is listed.
TEST_F(RechenTabelle, UncalculatedSectionGivesItsTitleOnly)
{
    struct Fall {
        const char* name;
        bool bVerb;
        int nUeberdruck;
        const char* titel;
    };
    const Fall faelle[] = {
        {"connecting piece", true, 0, "04.1.1 1 Verbindungsstück"},
        {"positive-pressure connecting piece", true, 1, "04.1.1 1 Verbindungsstück"},
        {"chimney section", false, 0, "04.1.1 1 Schornstein"},
        {"positive-pressure chimney section", false, 1, "04.1.1 1 Senkrechter Abschnitt Abgasanlage"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_aufbau->Ueberdruck.m_sW = static_cast<short>(f.nUeberdruck);
        std::unique_ptr<CRohr> r = Rohr(f.bVerb, 1, 1);
        // One pressure record without a temperature partner must not produce any case rows.
        r->m_aRechnenDruck.push_back(std::make_unique<CRechnen>());  // the cases follow the temperature records
        CAusgabeZeilen zeilen;
        int nZaehler = 3;
        r->GetRechenTabelle(zeilen, nZaehler);
        // The counter goes up before the title is written: 3 on entry gives the title number 04
        // and leaves 4 for the caller.
        EXPECT_EQ(nZaehler, 4);
        EXPECT_EQ(ZeilenTexte(zeilen), std::vector<std::string>{f.titel});
    }
}

// Wall rows show one value from the temperature record, such as 100 + 19 = 119, and the pressure
// rows one value from the pressure record, such as 200 + 32 = 232. The rows before them show both.
TEST_F(RechenTabelle, OneCaseOfALayeredWall)
{
    auto s = Gerechnet(1);
    // The layered wall adds layers 2 to 5 twice, once after the entry temperatures and once after
    // the exit temperatures.
    s->m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    EXPECT_EQ(Tabelle(*s), (std::vector<std::string>{
                               "01.1.1 1 Schornstein",
                               "01.1.1 2 Temperatur bei Beharrung/fehlende Beharrung  (VL/Einstellwert)",
                               "01.1.1 4 ",
                               "01.1.1 0 dynamische Viskosität: 101 | 201 [* 1E-6 * Ns/m²]",
                               "01.1.1 0 mittlere Dichte: 102 | 202 [kg/m³]",
                               "01.1.1 0 Gaskonstante: 103 | 203 [J/(kg*K)]",
                               "01.1.1 0 mittlere Abgasgeschwindigkeit: 104 | 204 [m/s]",
                               "01.1.1 0 Reynoldszahl: 105 | 205",
                               "01.1.1 0 Wärmeleitfähigkeit Abgas: 106 | 206 [W/(m*K)]",
                               "01.1.1 0 spezifische Wärmekapazität: 107 | 207 [J/(kg*K)]",
                               "01.1.1 0 Prandtl-Zahl: 108 | 208",
                               "01.1.1 0 Rohrreibungszahl - glatt: 109 | 209",
                               "01.1.1 0 - rauh: 110 | 210",
                               "01.1.1 0 Nusselt-Zahl: 111 | 211",
                               "01.1.1 0 Wärmeübergangskoeffizient, innen: 112 | 212 [W/(m²*K)]",
                               "01.1.1 0 Wärmeübergangskoeffizient, außen: 7,5 | 7,5 [W/(m²*K)]",
                               "01.1.1 0 Wärmedurchgangskoeffizient: 113 | 213 [W/(m²*K)]",
                               "01.1.1 0 Abkühlzahl: 114 | 214",
                               "01.1.1 0 Umgebungslufttemperatur: 12,5 | 15 [°C]",
                               "01.1.1 0 mittlere Abgastemperatur: 115 | 215 [°C]",
                               "01.1.1 0 Austrittstemperatur: 116 | 216 [°C]",
                               "01.1.1 0 Dichte Austritt : 117 | 217 [kg/m³]",
                               "01.1.1 0 Abgasgeschwindigkeit Austritt: 118 | 218 [m/s]",
                               "01.1.1 0 Innenwandtemperatur Eintritt: 119 [°C]",
                               "01.1.1 0 Aussenwandtemperatur Eintritt: 120 [°C]",
                               "01.1.1 0 Srad: 121",
                               "01.1.1 0 - Schicht 2: 122 [°C]",
                               "01.1.1 0 - Schicht 3: 123 [°C]",
                               "01.1.1 0 - Schicht 4: 124 [°C]",
                               "01.1.1 0 - Schicht 5: 125 [°C]",
                               "01.1.1 0 Innenwandtemperatur Austritt: 126 [°C]",
                               "01.1.1 0 Aussenwandtemperatur Austritt: 127 [°C]",
                               "01.1.1 0 - Schicht 2: 128 [°C]",
                               "01.1.1 0 - Schicht 3: 129 [°C]",
                               "01.1.1 0 - Schicht 4: 130 [°C]",
                               "01.1.1 0 - Schicht 5: 131 [°C]",
                               "01.1.1 2 Drücke",
                               "01.1.1 4 ",
                               "01.1.1 0 Widerstandsdruck Reibung u. Form.: 232 [Pa]",
                               "01.1.1 0 Druckänd. durch Geschwind.änderung: 233 [Pa]",
                               "01.1.1 0 Widerstandsdruck: 234 [Pa]",
                               "01.1.1 0 Ruhedruck: 240 [Pa]",
                               "01.1.1 0 notwendiger Förderdruck: 6 [Pa]",  // 240 - 234
                           }));
    // Without layers the wall block has no layer rows.
    s->m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
    // Index 23 is the first wall row, since the title, two headings and 20 flue-gas rows precede
    // it. The slice runs on to the heading Drücke, which moves from index 36 to 28 when the eight
    // layer rows are gone, so a leftover layer row would be noticed.
    const std::vector<std::string> t = Tabelle(*s);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 23, t.begin() + 29),
              (std::vector<std::string>{"01.1.1 0 Innenwandtemperatur Eintritt: 119 [°C]",
                                        "01.1.1 0 Aussenwandtemperatur Eintritt: 120 [°C]", "01.1.1 0 Srad: 121",
                                        "01.1.1 0 Innenwandtemperatur Austritt: 126 [°C]",
                                        "01.1.1 0 Aussenwandtemperatur Austritt: 127 [°C]", "01.1.1 2 Drücke"}));
}

// The pressure column of a secondary-air case sees the outside air of that state, and only when
// the layout has a secondary-air device; the temperature column keeps the section's ambient air.
TEST_F(RechenTabelle, SecondaryAirCaseTakesItsOutsideAirInThePressureColumn)
{
    struct Fall {
        int nFlags, nNebenluft;
        const char* zeile;
    };
    // Only the first entry meets both conditions and gets -5,5. The other two each lack one of
    // them and fall back to 15.
    const Fall faelle[] = {
        {BF_VOLLLAST | BF_NEBENLUFT, 1, "01.1.1 0 Umgebungslufttemperatur: 12,5 | -5,5 [°C]"},
        {BF_VOLLLAST | BF_NEBENLUFT, 0, "01.1.1 0 Umgebungslufttemperatur: 12,5 | 15 [°C]"},
        {BF_VOLLLAST, 1, "01.1.1 0 Umgebungslufttemperatur: 12,5 | 15 [°C]"},
    };
    // One section serves all entries. That works because each pass sets the layout value and both
    // flag fields anew before building the table.
    auto s = Gerechnet(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nFlags << " " << f.nNebenluft);
        m_aufbau->Nebenluft.m_sW = static_cast<short>(f.nNebenluft);
        s->m_aRechnenDruck[0]->m_nFlags = f.nFlags;
        s->m_aRechnenTemp[0]->m_nFlags = BF_VOLLLAST;  // the pressure record's flags decide
        const std::vector<std::string> t = Tabelle(*s);
        // Guards the index below. Row 18 is the ambient air: the title, two headings and 15 value
        // rows come before it.
        ASSERT_GT(t.size(), 18u);
        EXPECT_EQ(t[18], f.zeile);
    }
}

TEST_F(RechenTabelle, RingGapAndCombustionAirSide)
{
    // The gap's block is read from the same two records as the flue gas, from field 41 on: 100 +
    // 41 = 141 and 200 + 41 = 241.
    const std::vector<std::string> ringspalt = {
        "01.1.1 2 Ringspalt",
        "01.1.1 4 ",
        "01.1.1 0 dynamische Viskosität: 141 | 241 [* 1E-6 * Ns/m²]",
        "01.1.1 0 mittlere Dichte: 142 | 242 [kg/m³]",
        "01.1.1 0 mittlere Abgasgeschwindigkeit: 143 | 243 [m/s]",
        "01.1.1 0 Reynoldszahl: 144 | 244",
        "01.1.1 0 Wärmeleitfähigkeit Abgas: 145 | 245 [W/(m*K)]",
        "01.1.1 0 spezifische Wärmekapazität: 146 | 246 [J/(kg*K)]",
        "01.1.1 0 Prandtl-Zahl: 147 | 247",
        "01.1.1 0 Rohrreibungszahl - glatt: 148 | 248",
        "01.1.1 0 - rauh: 149 | 249",
        "01.1.1 0 Nusselt-Zahl: 150 | 250",
        "01.1.1 0 Wärmeübergangskoeffizient, innen: 151 | 251 [W/(m²*K)]",
        "01.1.1 0 Wärmeübergangskoeffizient, außen: 152 | 252 [W/(m²*K)]",  // the records' own
        "01.1.1 0 Wärmedurchgangskoeffizient: 153 | 253 [W/(m²*K)]",
        "01.1.1 0 Abkühlzahl: 154 | 254",
        "01.1.1 0 Eintrittstemperatur: 155 | 255 [°C]",
        "01.1.1 0 mittlere Abgastemperatur: 156 | 256 [°C]",
        "01.1.1 0 Austrittstemperatur: 157 | 257 [°C]",
        "01.1.1 0 Dichte Austritt : 158 | 258 [kg/m³]",
        "01.1.1 0 Abgasgeschwindigkeit Austritt: 159 | 259 [m/s]",
    };
    // The heading is left out because it depends on the case: Ringspalt for an air-flue section,
    // Verbrennungsluftleitung for a separate line. The values come from the line's result, not
    // from the section's records.
    const std::vector<std::string> leitung = {
        "01.1.1 4 ",
        "01.1.1 0 hydraulischer Durchmesser: 0,12 [m]",
        "01.1.1 0 Umfang: 0,63 [m]",
        "01.1.1 0 Querschnitt: 0,0314 [m²]",
        "01.1.1 0 Rohrreibungszahl: 0,031",
        "01.1.1 0 Dichte: 1,18 [kg/m³]",
        "01.1.1 0 Abgasgeschwindigkeit: 2,7 [m/s]",
        "01.1.1 0 Zeta13: 0,45",
        "01.1.1 0 P13: 1,9 [Pa]",
        "01.1.1 0 Zeta23: 0,55",
        "01.1.1 0 P23: 2,1 [Pa]",
        "01.1.1 0 Förderdruck Zuluft: 3,3 [Pa]",
    };
    // Stands in when an air-flue section's line has no results, using the pressure record's gap
    // fields. Here the two pressures are added, whereas the flue-gas side subtracts: 240 - 234 =
    // 6.
    const std::vector<std::string> spaltDruecke = {
        "01.1.1 2 Ringspalt",
        "01.1.1 4 ",
        "01.1.1 0 Widerstandsdruck Reibung u. Form.: 260 [Pa]",
        "01.1.1 0 Druckänd. durch Geschwind.änderung: 261 [Pa]",
        "01.1.1 0 Widerstandsdruck: 262 [Pa]",
        "01.1.1 0 Ruhedruck: 263 [Pa]",
        "01.1.1 0 notwendiger Förderdruck Zuluft: 525 [Pa]",  // 262 + 263
    };
    struct Fall {
        const char* name;
        int nArt, bRingspalt, nCode;
        bool bLeitung, bErgebnis;
        std::vector<std::string> zeilen;  // from the wall block's last row on
    };
    // Takes the first list by value, so the shared blocks stay unchanged and can be reused by
    // several entries. The optional heading goes between the two parts, and calls can be nested to
    // join three blocks.
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b, const char* kopf = nullptr) {
        if (kopf) a.push_back(kopf);
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> druecke = {
        "01.1.1 2 Drücke", "01.1.1 4 ", "01.1.1 0 Widerstandsdruck Reibung u. Form.: 232 [Pa]",
        "01.1.1 0 Druckänd. durch Geschwind.änderung: 233 [Pa]", "01.1.1 0 Widerstandsdruck: 234 [Pa]",
        "01.1.1 0 Ruhedruck: 240 [Pa]", "01.1.1 0 notwendiger Förderdruck: 6 [Pa]"};
    // The third entry shows that the ring-gap flag governs only the gap's temperature-side block;
    // the gap pressures still appear. With m_nArt 0, the line is listed for code 0x20002000 but
    // not for 0x10000000, and a missing line object leaves just the flue-gas pressures.
    const Fall faelle[] = {
        {"air-flue section with the line's results", 3, 1, 0x10000000, true, true,
         mit(mit(ringspalt, druecke), leitung, "01.1.1 2 Ringspalt")},
        {"air-flue section whose line has no results", 3, 1, 0x10000000, true, false,
         mit(mit(ringspalt, druecke), spaltDruecke)},
        {"air-flue section without ring-gap flag", 3, 0, 0x10000000, true, false, mit(druecke, spaltDruecke)},
        {"separate line", 0, 0, 0x20002000, true, true, mit(druecke, leitung, "01.1.1 2 Verbrennungsluftleitung")},
        {"line of another arrangement", 0, 0, 0x10000000, true, true, druecke},
        {"arrangement without a line object", 0, 0, 0x20002000, false, false, druecke},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_aufbau->AnordnungCode.m_sW = f.nCode;
        // A fresh section for each entry, so a line attached by an earlier entry cannot carry
        // over.
        auto s = Gerechnet(1);
        s->m_nArt = f.nArt;
        s->m_bRingspaltOk = static_cast<std::uint8_t>(f.bRingspalt);
        // Without this assignment the section has no line object, which is what the last entry
        // needs.
        if (f.bLeitung) s->m_pVerbLuft = Leitung(f.bErgebnis);
        // The marker is the final wall row only for a wall without layers. Everything up to the
        // end of the table is compared, so surplus trailing rows fail as well.
        EXPECT_EQ(Nach(Tabelle(*s), "01.1.1 0 Aussenwandtemperatur Austritt: 127 [°C]"), f.zeilen);
    }
}

// More temperature records than pressure records, and a line with fewer results: every case is
// listed, the missing values stay empty, nothing past an array is read.
TEST_F(RechenTabelle, UnequalArraysLeaveTheMissingValuesEmpty)
{
    // Three temperature records mean three cases. After the next two steps case 0 has both
    // records, case 1 has neither, and case 2 has only its temperature record.
    auto s = Gerechnet(3);
    s->m_aRechnenDruck.resize(1);
    // The slot stays in the array as a null pointer, so the case still counts and its rows are
    // written without values.
    s->m_aRechnenTemp[1].reset();  // a hole in the array
    m_aufbau->AnordnungCode.m_sW = 0x20002000;
    // Built by hand so that the line has exactly one result for three cases.
    s->m_pVerbLuft = std::make_unique<CVerbLuft>(m_aufbau.get());
    s->m_pVerbLuft->Faelle.push_back(std::make_unique<CVerbLuftWerte>());
    s->m_pVerbLuft->Faelle.back()->dP = 4.25;
    const std::vector<std::string> t = Tabelle(*s);
    std::vector<std::string> dichte, foerder, zuluft;
    for (const std::string& z : t) {
        // rfind with position 0 matches only at the start of the row. That keeps the labels apart,
        // since Förderdruck Zuluft must not pick up rows whose label begins with another word.
        if (z.rfind("01.1.1 0 mittlere Dichte", 0) == 0) dichte.push_back(z);
        if (z.rfind("01.1.1 0 notwendiger Förderdruck", 0) == 0) foerder.push_back(z);
        if (z.rfind("01.1.1 0 Förderdruck Zuluft", 0) == 0) zuluft.push_back(z);
    }
    // Rows arrive in case order. Case 1 has no value and loses the colon too; case 2 shows 100 +
    // 2000 + 2 = 2102 alone, with no bar for the absent pressure value.
    EXPECT_EQ(dichte, (std::vector<std::string>{"01.1.1 0 mittlere Dichte: 102 | 202 [kg/m³]",
                                                "01.1.1 0 mittlere Dichte [kg/m³]",
                                                "01.1.1 0 mittlere Dichte: 2102 [kg/m³]"}));
    // The required draught needs the pressure record, so case 2 stays empty here although its
    // temperature record exists.
    EXPECT_EQ(foerder, (std::vector<std::string>{"01.1.1 0 notwendiger Förderdruck: 6 [Pa]",
                                                 "01.1.1 0 notwendiger Förderdruck [Pa]",
                                                 "01.1.1 0 notwendiger Förderdruck [Pa]"}));
    // The line is indexed by case as well: its one result serves case 0, and the rows of cases 1
    // and 2 keep label and unit without a value.
    EXPECT_EQ(zuluft, (std::vector<std::string>{"01.1.1 0 Förderdruck Zuluft: 4,25 [Pa]",
                                                "01.1.1 0 Förderdruck Zuluft [Pa]",
                                                "01.1.1 0 Förderdruck Zuluft [Pa]"}));
}

}  // namespace
