#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "database/CSaugerTab.h"
#include "database/DatenbankTexte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

using brn::test::TempFolder;

struct Fan {
    const char* bez;
    const char* typ;
    long hersteller;
    const char* land;
    int einsatz;
    double volMax;  // m3/h
    const char* c;  // curve coefficients as stored (text); A and B are 0 here
    const char* d;
    bool isFan;
};

// Manufacturer 3001, country D, uses 1; v = 500 m3/h, required 120 Pa, density 1.2 kg/m3.
// dp(500) = C * 500 + D:
const Fan kFans[] = {
    {"Genau", "", 3001, "D", 1, 500, "0", "130", false},            // 130 Pa, but VOLMAX = v: never chosen
    {"Klein", "K1", 3001, "D", 3, 600, "-0.4", "400", true},        // 400 - 200 = 200 Pa
    {"Schwach", "", 3001, "D", 1, 900, "0", "100", false},          // 100 Pa: too weak
    {"Gross", "G2", 3001, "D", 1, 1200, "-0.2", "260", false},      // 260 - 100 = 160 Pa: the choice
    {"Anderes Land", "", 3001, "A", 1, 700, "0", "125", true},      // other country
    {"Falscher Einsatz", "", 3001, "D", 4, 800, "0", "121", true},  // no use bit in common with 3
    {"Fremd", "", 3002, "D", 1, 800, "0", "121", false},            // other manufacturer
};

class Sauger : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(dir / "brantel.ini");
        tab.emplace(dir / "SAUGER");
        for (const Fan& f : kFans) Add(f);
    }
    void Add(const Fan& f)
    {
        tab->GetData()->AppendBlank();
        tab->m_BEZEICHNUN.SetStr(f.bez);
        tab->m_TYP.SetStr(f.typ);
        tab->m_HERSTELLER.SetInt(f.hersteller);
        tab->m_LAND.SetStr(f.land);
        tab->m_EINSATZ.SetInt(f.einsatz);
        tab->m_VOLMAX.SetDouble(f.volMax);
        tab->m_A.SetStr("0");
        tab->m_B.SetStr("0");
        tab->m_C.SetStr(f.c);
        tab->m_D.SetStr(f.d);
        tab->m_ISFAN.SetBool(f.isFan);
    }
    static std::vector<std::string> Texte(const AuswahlListe& l)
    {
        std::vector<std::string> t;
        for (const auto& z : l.zeilen) t.push_back(z.text);
        return t;
    }
    bool Fill(double v, double dp, std::string& current, double density = 1.2, bool fanList = false)
    {
        return tab->FillSaugerCombo(liste, v, dp, &chosen, 3001, &current, 3, density, fanList);
    }

    TempFolder dir;
    std::optional<CSaugerTab> tab;
    AuswahlListe liste;
    std::string chosen;
};

TEST_F(Sauger, ChoosesTheFanWithTheSmallestSufficientPressureNotTheSmallestFan)
{
    std::string current;
    EXPECT_TRUE(Fill(500, 120, current));
    // Rising VOLMAX; the fans of another country, use or manufacturer are not listed.
    EXPECT_EQ(Texte(liste), (std::vector<std::string>{"Genau", "Klein (K1)", "Schwach", "Gross (G2)"}));
    EXPECT_EQ(chosen, "Gross (G2)");
    EXPECT_EQ(current, "Gross (G2)");
    EXPECT_EQ(liste.auswahl, 3);
    // Item data: the record numbers.
    EXPECT_EQ(liste.zeilen[1].data, 2);
    EXPECT_EQ(liste.zeilen[3].data, 4);
}

TEST_F(Sauger, AFanWhoseVolmaxEqualsTheFlowIsListedButNeverChosen)
{
    std::string current;
    // Required 129 Pa: only "Genau" (130 Pa at VOLMAX = v) would be lower than 160.
    EXPECT_TRUE(Fill(500, 129, current));
    EXPECT_EQ(chosen, "Gross (G2)");
    EXPECT_EQ(liste.zeilen[0].text, "Genau");
}

TEST_F(Sauger, AnEnteredFanStaysSelected)
{
    std::string current = "klein";
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(liste.auswahl, 1);
    EXPECT_EQ(chosen, "Gross (G2)");
    // Cut before a tab, trailing blanks removed.
    current = "Klein (K1)  \t200 Pa";
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(current, "Klein (K1)");
    EXPECT_EQ(liste.auswahl, 1);
    // An entered fan that is not in the list: no selection, still true.
    current = "Alt";
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(liste.auswahl, -1);
}

TEST_F(Sauger, TheIniFilterRestrictsTheChoiceNotTheList)
{
    brn::AppIni().WriteString("Sauger", "3001_3", "K1");
    std::string current;
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(liste.zeilen.size(), 4u);
    EXPECT_EQ(chosen, "Klein (K1)");
    EXPECT_EQ(liste.auswahl, 1);
}

TEST_F(Sauger, CountryComesFromTheIni)
{
    brn::AppIni().WriteString("Sauger", "Land", "A");
    std::string current;
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(Texte(liste), std::vector<std::string>{"Anderes Land"});
    EXPECT_EQ(chosen, "Anderes Land");
}

TEST_F(Sauger, TheFanListTakesTheMarkedFansOfEveryCountryAndUse)
{
    std::string current;
    EXPECT_TRUE(Fill(500, 120, current, 1.2, true));
    EXPECT_EQ(Texte(liste), (std::vector<std::string>{"Klein (K1)", "Anderes Land", "Falscher Einsatz"}));
    EXPECT_EQ(chosen, "Falscher Einsatz");  // 121 Pa, the smallest of 200, 125 and 121
}

TEST_F(Sauger, NoFittingFanIsReported)
{
    std::string current;
    EXPECT_FALSE(Fill(500, 250, current));  // the strongest gives 200 Pa
    EXPECT_EQ(liste.zeilen.size(), 4u);
    EXPECT_EQ(liste.auswahl, -1);
    EXPECT_EQ(chosen, "Keinen passenden Rauchsauger gefunden.");
    EXPECT_EQ(current, "");
}

TEST_F(Sauger, DensityScalesThePressure)
{
    tab.reset();
    tab.emplace(dir / "SAUGER2");
    Add({"Konstant", "", 3001, "D", 1, 1000, "0", "100", false});
    std::string current;
    // dp = 100 Pa at every flow; at 0.9 kg/m3: 100 * 0.9 / 1.2 = 75 Pa.
    EXPECT_TRUE(Fill(400, 75, current, 0.9));
    EXPECT_EQ(chosen, "Konstant");
    current.clear();
    EXPECT_FALSE(Fill(400, 75.01, current, 0.9));
}

TEST_F(Sauger, AmongEqualPressuresTheLaterFanWins)
{
    tab.reset();
    tab.emplace(dir / "SAUGER2");
    Add({"Zweiter", "", 3001, "D", 1, 900, "0", "150", false});
    Add({"Erster", "", 3001, "D", 1, 800, "0", "150", false});
    std::string current;
    EXPECT_TRUE(Fill(500, 120, current));
    EXPECT_EQ(Texte(liste), (std::vector<std::string>{"Erster", "Zweiter"}));
    EXPECT_EQ(chosen, "Zweiter");
}

TEST_F(Sauger, DataCurveAndDiagramLimitsOfOneFan)
{
    tab->GetData()->AppendBlank();
    tab->m_A.SetStr("1.0E-06");
    tab->m_B.SetStr("-2E-4");
    tab->m_C.SetStr("0.01");
    tab->m_D.SetStr("50");
    tab->m_C4.SetStr("0.5");
    tab->m_VOLMIN.SetDouble(20);
    tab->m_VOLMAX.SetDouble(1000);
    tab->m_OMEGA.SetDouble(2800);
    tab->m_BMP.SetStr("AV150");
    const long rec = tab->GetData()->RecNo();

    const auto d = tab->GetSaugerDaten(rec);
    ASSERT_TRUE(d.has_value());
    EXPECT_DOUBLE_EQ(d->a, 1e-6);
    EXPECT_DOUBLE_EQ(d->b, -2e-4);
    EXPECT_DOUBLE_EQ(d->c, 0.01);
    EXPECT_DOUBLE_EQ(d->d, 50);
    EXPECT_DOUBLE_EQ(d->c4, 0.5);
    EXPECT_EQ(d->volMin, 20);
    EXPECT_EQ(d->volMax, 1000);
    EXPECT_EQ(d->omega, 2800);
    EXPECT_EQ(d->bmp, "AV150");
    EXPECT_FALSE(tab->GetSaugerDaten(999).has_value());

    tab->GetSaugerDaten(rec);
    // 1e-6 * 100^3 - 2e-4 * 100^2 + 0.01 * 100 + 50 = 1 - 2 + 1 + 50 = 50
    EXPECT_NEAR(tab->fnKennlinie(100), 50.0, 1e-9);
    // 1e-6 * 200^3 - 2e-4 * 200^2 + 0.01 * 200 + 50 = 8 - 8 + 2 + 50 = 52
    EXPECT_NEAR(tab->fnKennlinie(200), 52.0, 1e-9);

    struct Grenzen { const char* d; double volMax; double dpMax; double volAchse; };
    for (const Grenzen& g : {Grenzen{"150", 1000, 200, 1500},  // a multiple grows by one step
                             Grenzen{"149", 600, 150, 1000},   // trunc(199 / 50) = 3; trunc(1100 / 500) = 2
                             Grenzen{"0", 0, 50, 500}}) {
        SCOPED_TRACE(g.d);
        tab->m_D.SetStr(g.d);
        tab->m_VOLMAX.SetDouble(g.volMax);
        double dpMax = 0, volAchse = 0;
        tab->GetDiagrammGrenzen(&dpMax, &volAchse);
        EXPECT_EQ(dpMax, g.dpMax);
        EXPECT_EQ(volAchse, g.volAchse);
    }
}

}  // namespace
