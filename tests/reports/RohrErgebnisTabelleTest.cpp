// The multiple-occupancy trace of a flue section: one value column per case ("%.4f"), the record
// of each case, the window of at most five cases, the upstream elements and the air-transfer
// opening before the section's own rows, and the ring-gap and combustion-air line blocks. The
// records hold distinct numbers (FuelleSatz): case i temperature 100 + 1000 i + k, pressure
// 200 + 1000 i + k.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ListenTestUmgebung.h"
#include "elements/fittings/CUeberStroem.h"

namespace {

class Spur : public ListenTest {
protected:
    // Both arrays grow together, so index i means the same case in each. With i = 1 the bases are
    // 1100 and 1200, and a value taken from the wrong array is off by exactly 100.
    std::unique_ptr<CSchorn> Gerechnet(int nBelegung, int nFaelle)
    {
        auto s = Abschnitt<CSchorn>(nBelegung, 1);
        // These two belong to the section and not to a case, so a two-case table repeats them:
        // 7.5000 | 7.5000 and 0.1400 | 0.1400.
        s->m_cwdAlphaA.m_dW = 7.5;
        s->m_cwdWdw.m_dW = 0.14;
        for (int i = 0; i < nFaelle; ++i) {
            // emplace_back returns a reference to the stored pointer. It is dereferenced within
            // the same statement, before a later append can move the array's storage.
            FuelleSatz(*s->m_aRechnenTemp.emplace_back(std::make_unique<CRechnen>()), 100.0 + 1000.0 * i);
            FuelleSatz(*s->m_aRechnenDruck.emplace_back(std::make_unique<CRechnen>()), 200.0 + 1000.0 * i);
        }
        return s;
    }
    // nBis is exclusive: 0, 2 asks for cases 0 and 1. ZeilenTexte joins the value fields of a row
    // with a bar.
    static std::vector<std::string> Tabelle(CRohr& r, int nVon, int nBis)
    {
        CAusgabeZeilen zeilen;
        // The group number becomes the leading 05 of the row numbers. It is compared again after
        // the call because this table must not advance it, whereas GetRechenTabelle does.
        int nZaehler = 5;
        r.GetErgebnisTabelle(nVon, nBis, nZaehler, zeilen);
        EXPECT_EQ(nZaehler, 5);  // the caller's group
        return ZeilenTexte(zeilen);
    }
};

// Case 1 carries no flue gas under the pressure condition: its column shows the temperature record.
TEST_F(Spur, MainRowsTakeThePressureRecordOrWithoutFlowTheTemperatureRecord)
{
    // With 0 here the expected caption is plain SCHORNSTEIN, without a section number in brackets.
    m_aufbau->AbsSchorn.m_sW = 0;
    auto s = Gerechnet(1, 2);
    // Zero flow switches the whole column, not just this row: the mass flow reads 100 + 1000 + 80
    // = 1180 and the entry temperature 1169 instead of 1269. It must be set after Gerechnet,
    // because FuelleSatz fills this field too. Case 0 keeps its flow and therefore its pressure
    // record, 200 + 69 = 269.
    s->m_aRechnenDruck[1]->m_dMassenstrom = 0.0;
    EXPECT_EQ(Tabelle(*s, 0, 2), (std::vector<std::string>{
                                     "05.1.1 1  ",
                                     "05.1.1 2 SCHORNSTEIN",
                                     "05.1.1 0 Abgasmassenstrom im Abschnitt: 280.0000 | 1180.0000 [kg/s]",
                                     "05.1.1 0 Eintrittstemperatur: 269.0000 | 1169.0000 [°C]",
                                     "05.1.1 0 Austrittstemperatur: 216.0000 | 1116.0000 [°C]",
                                     "05.1.1 0 mittlere Abgastemperatur: 215.0000 | 1115.0000 [°C]",
                                     "05.1.1 0 Oberflächentemperatur Austritt: 268.0000 | 1168.0000 [°C]",
                                     "05.1.1 0 Wärmeinhalt - Eintritt: 265.0000 | 1165.0000 [J/s]",
                                     "05.1.1 0 Wärmeinhalt - Austritt: 266.0000 | 1166.0000 [J/s]",
                                     "05.1.1 0 Wärmeinhalt - mittlere: 267.0000 | 1167.0000 [J/s]",
                                     "05.1.1 0 innerer Wärmeübergangskoeffizient: 212.0000 | 1112.0000 [W/(m²K)]",
                                     "05.1.1 0 Reynolds-Zahl: 205.0000 | 1105.0000",
                                     "05.1.1 0 Nusselt-Zahl: 211.0000 | 1111.0000",
                                     "05.1.1 0 Prandtl-Zahl: 208.0000 | 1108.0000",
                                     "05.1.1 0 Rohrreibunsgzahl, rauh: 210.0000 | 1110.0000",
                                     "05.1.1 0 Rohrreibunsgzahl, glatt: 209.0000 | 1109.0000",
                                     "05.1.1 0 aüßerer Wärmeübergangskoeffizient: 7.5000 | 7.5000 [W/(m²K)]",
                                     "05.1.1 0 Wärmedurchlasswiderstand: 0.1400 | 0.1400 [m²K/W]",
                                     "05.1.1 0 Wärmedurchgangskoeffizient: 213.0000 | 1113.0000 [W/(m²K)]",
                                     "05.1.1 0 Abkühlzahl: 214.0000 | 1114.0000",
                                     "05.1.1 0 mittlere Dichte: 202.0000 | 1102.0000 [kg/m³]",
                                     "05.1.1 0 Gaskonstante: 203.0000 | 1103.0000 [J/(KG*K)]",
                                     "05.1.1 0 mittlere Abgasgeschwindigkeit: 204.0000 | 1104.0000 [m/s]",
                                     "05.1.1 0 Druckänderung durch G.änderung: 233.0000 | 1133.0000 [Pa]",
                                     "05.1.1 0 Druck. Reibung+Formwiderstand: 232.0000 | 1132.0000 [Pa]",
                                     "05.1.1 0 Zeta13: 236.0000 | 1136.0000",
                                     "05.1.1 0 P13: 238.0000 | 1138.0000 [Pa]",
                                     "05.1.1 0 Zeta23: 235.0000 | 1135.0000",
                                     "05.1.1 0 P23: 237.0000 | 1137.0000 [Pa]",
                                     "05.1.1 0 Ruhedruck: 240.0000 | 1140.0000 [Pa]",
                                     "05.1.1 0 Widerstandsdruck: 234.0000 | 1134.0000 [Pa]",
                                     "05.1.1 0  - Förderdruck: 6.0000 | 6.0000 [Pa]",  // 240 - 234, 1140 - 1134
                                 }));
}

// The range is cut to the stored records and to five columns, and what is left fills the columns
// from the left.
TEST_F(Spur, WindowOfAtMostFiveCasesWithinTheRecords)
{
    // Six cases are one more than a row has value fields.
    auto s = Gerechnet(1, 6);
    struct Fall {
        int nVon, nBis;
        std::vector<std::string> werte;  // the mass-flow row's five columns
    };
    // {2, 4} gives cases 2 and 3, hence 200 + 2000 + 80 = 2280 and then 3280. {5, 10} leaves case
    // 5, which goes into the first column and not the sixth. {-2, 1} starts at case 0, and the
    // negative indices use up no columns.
    const Fall faelle[] = {
        {0, 6, {"280.0000", "1280.0000", "2280.0000", "3280.0000", "4280.0000"}},  // the sixth is not stored
        {5, 10, {"5280.0000", "", "", "", ""}},                                   // the end stops at the records
        {2, 4, {"2280.0000", "3280.0000", "", "", ""}},
        {6, 11, {"", "", "", "", ""}},                                            // beyond the records
        {-2, 1, {"280.0000", "", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nVon << ".." << f.nBis);
        // The row objects are read here instead of the joined texts, so that empty columns can be
        // compared one by one.
        CAusgabeZeilen zeilen;
        int nZaehler = 5;
        s->GetErgebnisTabelle(f.nVon, f.nBis, nZaehler, zeilen);
        // Leaves the test before row 2 is dereferenced if the table is too short. The 32 rows are
        // two captions and 30 value rows, as listed in full in the test above.
        ASSERT_EQ(zeilen.size(), 32u);  // caption rows and labels whatever the window holds
        const CAusgabeZeile& m = *zeilen[2];
        EXPECT_EQ((std::vector<std::string>{m.Wert1, m.Wert2, m.Wert3, m.Wert4, m.Wert5}), f.werte);
    }
}

// The predecessor comes first, then the branch, then the section itself, each with its own
// captions. The middle digit of the row number is the occupancy: 05.1.1 for the predecessor,
// 05.2.1 for the branch and the section.
TEST_F(Spur, UpstreamElementsAndTheOpeningComeFirst)
{
    m_doc.m_werte[DwMehrfachbelegung] = 1;
    auto oben = Gerechnet(2, 1);
    auto vorgaenger = Gerechnet(1, 1);
    // No records are added to the branch, yet its two caption rows are still expected.
    auto zweig = Abschnitt<CVerb>(2, 1);
    // Only plain pointers are stored. The locals own both elements and have to outlive the two
    // Tabelle calls below.
    oben->m_pVorgaenger = vorgaenger.get();
    oben->m_pZweig = zweig.get();
    oben->m_pUeberStroem = std::make_unique<CUeberStroem>();
    auto w = std::make_unique<CWerteUeberStroem>();
    w->cwdMassenstrom.m_dW = 0.0375;
    oben->m_pUeberStroem->aUeberDruck.push_back(std::move(w));
    std::vector<std::string> kopf;
    // A row number such as 05.1.1 takes six characters, so a 1 or 2 between blanks at offset 6
    // marks a caption row. Value rows have a 0 there and are dropped.
    for (const std::string& z : Tabelle(*oben, 0, 1))
        if (z.find(" 2 ") == 6 || z.find(" 1 ") == 6) kopf.push_back(z);
    EXPECT_EQ(kopf, (std::vector<std::string>{
                        "05.1.1 1  ",
                        "05.1.1 2 SCHORNSTEIN (ABSCHNITT 1)",
                        "05.2.1 1  ",
                        "05.2.1 2 VERBINDUNGSSTÜCK (BELEG. 2, POS. 1)",
                        "05.2.1 1  ",
                        "05.2.1 2 SCHORNSTEIN (ABSCHNITT 2)",
                        "05.0.0 2 ÜBERSTRÖMÖFFNUNG",  // the opening numbers its rows itself
                        "05.2.1 2  ",
                    }));
    // The opening's rows stand between its section's caption and the section's own values.
    const std::vector<std::string> t = Tabelle(*oben, 0, 1);
    const auto it = std::find(t.begin(), t.end(), "05.0.0 2 ÜBERSTRÖMÖFFNUNG");
    // An EXPECT would carry on and dereference the end iterator if the opening were absent.
    ASSERT_NE(it, t.end());
    EXPECT_EQ(*(it + 1), "05.0.0 0 Verbrennungsluftmassenstrom: 0.0375 [kg/s]");
    // Past the opening's rows the numbering is back at 05.2.1, and 200 + 80 = 280 comes from the
    // section's own pressure record.
    EXPECT_EQ(*(it + 9), "05.2.1 0 Abgasmassenstrom im Abschnitt: 280.0000 [kg/s]");
}

// A ring-gap section with a combustion-air line: both blocks. The line has no result for case 0,
// whose column stays empty.
TEST_F(Spur, RingGapAndCombustionAirLineBoth)
{
    auto s = Gerechnet(1, 2);
    s->m_bRingspaltOk = 1;
    s->m_pVerbLuft = Leitung(true);
    CVerbLuft& v = *s->m_pVerbLuft;
    // Inserting at the front moves the line's first result to index 1, so it lines up with case 1
    // and its 0.0125 appears in the second column.
    v.Faelle.insert(v.Faelle.begin(), nullptr);  // no result for case 0
    const std::vector<std::string> t = Tabelle(*s, 0, 2);
    ASSERT_GT(t.size(), 32u);
    // The first 32 rows are the main table. Ring-gap values come from the pressure records, 200 +
    // 81 = 281 and 1281, while the geometry rows carry a single value with a decimal comma.
    // Zulufttemperatur shows 12.0000 even for case 0, so unlike the rows around it, it does not
    // depend on the line's result.
    EXPECT_EQ(std::vector<std::string>(t.begin() + 32, t.end()),
              (std::vector<std::string>{
                  "05.1.1 1 Ringspalt",
                  "05.1.1 0 Querschnitt: 0,0314 [m²]",
                  "05.1.1 0 Umfang: 0,63 [m]",
                  "05.1.1 0 hydraulischer Durchmesser: 0,12 [m]",
                  "05.1.1 0 Verbrennungsluftmassenstrom: 281.0000 | 1281.0000 [kg/s]",
                  "05.1.1 0 Eintrittstemperatur: 255.0000 | 1255.0000 [°C]",
                  "05.1.1 0 Austrittstemperatur: 257.0000 | 1257.0000 [°C]",
                  "05.1.1 0 mittlere Abgastemperatur: 256.0000 | 1256.0000 [°C]",
                  "05.1.1 0 mittlere Dichte: 242.0000 | 1242.0000 [kg/m³]",
                  "05.1.1 0 Strömungsgeschwindigkeit: 243.0000 | 1243.0000 [m/s]",
                  "05.1.1 0 innerer Wärmeübergangskoeffizient: 251.0000 | 1251.0000 [W/(m²K)]",
                  "05.1.1 0 Reynolds-Zahl: 244.0000 | 1244.0000",
                  "05.1.1 0 Nusselt-Zahl: 250.0000 | 1250.0000",
                  "05.1.1 0 Prandtl-Zahl: 247.0000 | 1247.0000",
                  "05.1.1 0 Rohrreibunsgzahl, rauh: 249.0000 | 1249.0000",
                  "05.1.1 0 Rohrreibunsgzahl, glatt: 248.0000 | 1248.0000",
                  "05.1.1 0 aüßerer Wärmeübergangskoeffizient: 252.0000 | 1252.0000 [W/(m²K)]",
                  "05.1.1 0 Zeta13: 275.0000 | 1275.0000",
                  "05.1.1 0 P13: 276.0000 | 1276.0000 [Pa]",
                  "05.1.1 0 Zeta23: 277.0000 | 1277.0000",
                  "05.1.1 0 P23: 278.0000 | 1278.0000 [Pa]",
                  "05.1.1 0 Druckänderung durch G.änderung: 261.0000 | 1261.0000 [Pa]",
                  "05.1.1 0 Druck. Reibung+Formwiderstand: 260.0000 | 1260.0000 [Pa]",
                  "05.1.1 0 Ruhedruck: 263.0000 | 1263.0000 [Pa]",
                  "05.1.1 0 Widerstandsdruck: 262.0000 | 1262.0000 [Pa]",
                  "05.1.1 0 tats. notw. Förderdruck Zuluft: 279.0000 | 1279.0000 [Pa]",
                  "05.1.1 1 Verbrennungsluftleitung",
                  "05.1.1 0 Querschnitt: 0,0314 [m²]",
                  "05.1.1 0 Umfang: 0,63 [m]",
                  "05.1.1 0 hydraulischer Durchmesser: 0,12 [m]",
                  "05.1.1 0 Verbrennungsluftmassenstrom:  | 0.0125 [kg/s]",
                  "05.1.1 0 Zulufttemperatur: 12.0000 | 12.0000 [°C]",
                  "05.1.1 0 Reynoldszahl:  | 5400.0000",
                  "05.1.1 0 dynamische Viskosität:  | 18.2000 [* 1E-6 * Ns/m²]",
                  "05.1.1 0 Rohrreibungszahl:  | 0.0310",
                  "05.1.1 0 mittlere Dichte:  | 1.1800 [kg/m³]",
                  "05.1.1 0 Strömungsgeschwindigkeit:  | 2.7000 [m/s]",
                  "05.1.1 0 Zeta13:  | 0.4500",
                  "05.1.1 0 P13:  | 1.9000 [Pa]",
                  "05.1.1 0 Zeta23:  | 0.5500",
                  "05.1.1 0 P23:  | 2.1000 [Pa]",
                  "05.1.1 0 Widerstandsdruck:  | 3.3000 [Pa]",
              }));

    // Without results the line has no block; without the ring-gap flag no ring-gap block.
    v.Faelle.clear();
    // The line object still exists at this point, so it is the empty result list that suppresses
    // its block.
    s->m_bRingspaltOk = 0;
    EXPECT_EQ(Tabelle(*s, 0, 2).size(), 32u);
}

}  // namespace
