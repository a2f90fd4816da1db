// The default catalogue tables that the build writes from data/*.csv.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "database/CBauartTab.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "database/CInfoTab.h"
#include "database/CMatKennwTab.h"
#include "database/CPlzOrtTab.h"
#include "database/CQuerschnTab.h"
#include "database/CSaugerTab.h"
#include "database/CSonstTab.h"
#include "platform/Numbers.h"

namespace {

const std::filesystem::path kData = BRN_DATA_BUILD;

TEST(DefaultTables, WoodAndPelletsCarryThePublishedCoefficients)
{
    CBrstTab brst(kData / CBrstTab::kName);
    ASSERT_TRUE(brst.IsOpen()) << brst.GetErrorText();
    EXPECT_FALSE(brst.WasCreated());
    BrennstoffTabelle cache;
    ASSERT_EQ(brst.LoadBrennstoffe(0, cache), 0);
    // EN 13384-1, Table B.1: wood logs (30 % humidity) and wood pellets.
    struct Published { int nr; double fm1, fm2, frOk, frMk, fc0, fc1, fc2, fc3, fw; };
    for (const Published& p : {Published{11, 6.89, 0.076, 0.0038, -0.0041, 15.4, 0.016, -0.000011, 0.0111, 90},
                               Published{13, 6.66, 0.060, 0.0037, -0.0041, 11.6, 0.015, -0.000012, 0.0091, 127}}) {
        SCOPED_TRACE(p.nr);
        const auto row = CBrstTab::FindBrennstoffZeile(p.nr, cache);
        ASSERT_TRUE(row.has_value());
        const BrennstoffZeile& z = cache.rows[static_cast<std::size_t>(*row)];
        EXPECT_DOUBLE_EQ(z.FM1, p.fm1);
        EXPECT_DOUBLE_EQ(z.FM2, p.fm2);
        EXPECT_DOUBLE_EQ(z.FR_OK, p.frOk);
        EXPECT_DOUBLE_EQ(z.FR_MK, p.frMk);
        EXPECT_DOUBLE_EQ(z.FC0, p.fc0);
        EXPECT_DOUBLE_EQ(z.FC1, p.fc1);
        EXPECT_DOUBLE_EQ(z.FC2, p.fc2);
        EXPECT_DOUBLE_EQ(z.FC3, p.fc3);
        EXPECT_DOUBLE_EQ(z.FW, p.fw);
        EXPECT_EQ(z.GRUPPE, 1);
    }
}

TEST(DefaultTables, HoldTheFuelNumbersTheProgramUses)
{
    CBrstTab brst(kData / CBrstTab::kName);
    BrennstoffTabelle cache;
    brst.LoadBrennstoffe(0, cache);
    std::set<int> numbers;
    for (int i = 0; i <= cache.count; ++i) numbers.insert(cache.rows[static_cast<std::size_t>(i)].BRSTNR);
    // Gas 0/1 (2/3), liquid gas 4/5, oils 6 to 10, wood 11, chips 12, pellets 13, coke and coals 14 to 16.
    for (int nr = 0; nr <= 16; ++nr) EXPECT_TRUE(numbers.count(nr)) << nr;
    for (int kind = 1; kind <= 3; ++kind) {
        brst.LoadBrennstoffe(kind, cache);
        EXPECT_GE(cache.count, 0) << kind;
    }
    // A gas burner's mass flow by EN 13384-1: m = (f_m1 / sigma(CO2) + f_m2) Q_F; for fuel 1 at
    // 10 % CO2 and 20 kW: (3.69 / 10 + 0.056) x 20 = 8.5 g/s.
    brst.LoadBrennstoffe(0, cache);
    const BrennstoffZeile& gas = cache.rows[static_cast<std::size_t>(CBrstTab::FindBrennstoff(1, cache))];
    EXPECT_NEAR((gas.FM1 / 10.0 + gas.FM2) * 20.0, 8.5, 0.01);
}

TEST(DefaultTables, CatalogueRowsAreFoundByTheProgramsKeys)
{
    CSonstTab sonst(kData / CSonstTab::kName);
    ASSERT_TRUE(sonst.IsOpen());
    for (const char* key : {"ZETA", "RAUH", "ABLV"}) EXPECT_EQ(sonst.GetData()->Seek(key), 0) << key;
    ASSERT_EQ(sonst.GetData()->Seek("RAUH"), 0);
    EXPECT_EQ(sonst.m_WERTE.GetText().substr(0, 3), "@r=");

    CInfoTab info(kData / CInfoTab::kName);
    for (int id : {1, 2, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25, 26, 50})
        EXPECT_EQ(info.GetData()->Seek(brn::Format("%3d", id)), 0) << id;
    ASSERT_EQ(info.GetData()->Seek(brn::Format("%3d", 50)), 0);
    EXPECT_NE(info.m_INFO.GetText().find("%s"), std::string::npos);
    EXPECT_NE(info.m_INFO.GetText().find("\r\n"), std::string::npos);

    CBauartTab bauart(kData / CBauartTab::kName);
    ASSERT_EQ(bauart.GetData()->SelectTag(bauart.m_tagKEY_SYS), 0);
    ASSERT_EQ(bauart.GetData()->SeekDouble(100), 0);
    EXPECT_EQ(bauart.m_BEZEICHNUN.GetStr(), "Edelstahl doppelwandig 25 mm");
    EXPECT_TRUE(bauart.m_SCHORN.GetBool());

    CQuerschnTab querschn(kData / CQuerschnTab::kName);
    int rows = 0;
    for (int rc = querschn.GetData()->Seek(brn::Format("%5d%2d", 100, 0)); rc == 0;
         rc = querschn.GetData()->SeekNext(brn::Format("%5d%2d", 100, 0)))
        ++rows;
    EXPECT_EQ(rows, 9);

    CPlzOrtTab plz(kData / CPlzOrtTab::kName);
    ASSERT_EQ(plz.GetData()->Seek("87561"), 0);
    EXPECT_EQ(plz.m_ORT.GetStr(), "Oberstdorf");
    EXPECT_EQ(plz.m_GEOH.GetInt(), 815);

    CSaugerTab sauger(kData / CSaugerTab::kName);
    ASSERT_EQ(sauger.GetData()->RecCount(), 1);
    sauger.GetData()->Go(1);
    // dp(V) = A V^3 + B V^2 + C V + D at 600 m3/h: -0.0003 x 360000 + 0.02 x 600 + 120 = 24 Pa.
    const double v = 600;
    EXPECT_NEAR(sauger.m_A.GetDouble() * v * v * v + sauger.m_B.GetDouble() * v * v + sauger.m_C.GetDouble() * v
                    + sauger.m_D.GetDouble(), 24.0, 1e-9);

    // Mineral wool (36, and 43 for the insulating measure): four rows each that follow the temperature.
    CMatKennwTab kennw(kData / CMatKennwTab::kName);
    for (const int nMatNr : {36, 43}) {
        int wool = 0;
        for (int rc = kennw.GetData()->SeekDouble(nMatNr); rc == 0; rc = kennw.GetData()->SeekNextDouble(nMatNr)) ++wool;
        EXPECT_EQ(wool, 4) << nMatNr;
    }
    // PRIM2 is STR(MATNR)+STR(TEMP)+STR(SDICKE), each 10 wide without decimals: the air layer's five
    // thicknesses at 40 degC all carry the key of 40 (the air the program takes), 40 and 0.
    ASSERT_EQ(kennw.GetData()->SelectTag(kennw.m_tagPRIM2), 0);
    int air = 0;
    const std::string key = brn::Format("%10d%10d%10d", 40, 40, 0);
    for (int rc = kennw.GetData()->Seek(key); rc == 0; rc = kennw.GetData()->SeekNext(key)) ++air;
    EXPECT_EQ(air, 5);
}

// The heat generators a planner starts with: a few per fuel group, examples of invented makers whose
// manufacturer rows offer them by fuel; every mass flow is the one EN 13384-1 gives for the stated
// heat input and CO2 with the fuel's coefficients, and found by the sound-alike key of its type.
TEST(DefaultTables, HeatGeneratorsOfEveryFuelGroupWithConsistentMassFlows)
{
    CBrstTab brst(kData / CBrstTab::kName);
    BrennstoffTabelle cache;
    brst.LoadBrennstoffe(0, cache);
    CWaermeDBTab w(kData / CWaermeDBTab::kName);
    ASSERT_TRUE(w.IsOpen());
    EXPECT_FALSE(w.WasCreated());
    std::map<int, int> jeBrennstoff;
    std::set<std::string> hersteller;
    brn::CXBaseTable& t = *w.GetData();
    for (long r = 1; r <= t.RecCount(); ++r) {
        t.Go(r);
        const std::string typ = w.m_TYP.GetStr();
        SCOPED_TRACE(typ);
        const int nr = w.m_BRST.GetInt();
        ++jeBrennstoff[nr];
        hersteller.insert(w.m_HERSTELLER.GetStr());
        EXPECT_FALSE(w.m_HAND.GetBool());
        EXPECT_GT(w.m_QN.GetDouble(), 0.0);
        EXPECT_EQ(w.m_TYPSOUND.GetStr(), CDatenbank::GetSoundex(typ));
        const BrennstoffZeile& z = cache.rows[static_cast<std::size_t>(CBrstTab::FindBrennstoff(nr, cache))];
        ASSERT_EQ(z.BRSTNR, nr);
        // m = (f_m1 / CO2 + f_m2) Q_F, g/s; the table holds kg/s to five decimals.
        EXPECT_NEAR(w.m_M.GetDouble(), (z.FM1 / w.m_CO2.GetDouble() + z.FM2) * w.m_QF.GetDouble() / 1000.0, 1e-5);
        EXPECT_NEAR(w.m_QF.GetDouble(), w.m_QN.GetDouble() * 100.0 / w.m_ETA.GetDouble(), 0.01);
        if (w.m_TLFLAG.GetInt() != 0) {
            EXPECT_LT(w.m_QN_TL.GetDouble(), w.m_QN.GetDouble());
            EXPECT_NEAR(w.m_M_TL.GetDouble(),
                        (z.FM1 / w.m_CO2_TL.GetDouble() + z.FM2) * w.m_QF_TL.GetDouble() / 1000.0, 1e-5);
        }
        // Condensing appliances push their flue gas: a positive pressure and no draught needed. Draught
        // and overpressure are one quantity, P_W = −P_WU, in both loads: the page shows the one, the
        // calculation uses the other.
        if (w.m_PWUFLAG.GetInt() != 0) {
            EXPECT_GT(w.m_PWU.GetDouble(), 0.0);
        }
        EXPECT_EQ(w.m_PW.GetDouble(), -w.m_PWU.GetDouble());
        if (w.m_TLFLAG.GetInt() != 0) EXPECT_EQ(w.m_PW_TL.GetDouble(), -w.m_PWU_TL.GetDouble());
        EXPECT_LT(w.m_BETA.GetDouble(), 1.0);  // combustion air is part of the flue gas
    }
    for (int nr : {0, 6, 11, 13}) EXPECT_GE(jeBrennstoff[nr], 2) << "fuel " << nr;

    CHerstellerTab h(kData / CHerstellerTab::kName);
    std::map<std::string, std::string> angebot;
    for (long r = 1; r <= h.GetData()->RecCount(); ++r) {
        h.GetData()->Go(r);
        if (h.m_VONWAS.GetInt() == 1) angebot[h.m_HERSTELLER.GetStr()] = h.m_BRST.GetStr();
    }
    for (const std::string& name : hersteller) {
        SCOPED_TRACE(name);
        EXPECT_NE(name.find("Beispiel"), std::string::npos);  // marked as examples
        ASSERT_TRUE(angebot.count(name));
        for (long r = 1; r <= t.RecCount(); ++r) {
            t.Go(r);
            if (w.m_HERSTELLER.GetStr() == name) {
                EXPECT_NE(angebot[name].find(brn::Format("%02d;", w.m_BRST.GetInt())), std::string::npos);
            }
        }
    }
}

// Every shipped chimney system has its cross-sections. A cross-section with an outer shell (W1_S its
// clear size, WA_S its wall) reaches from the inner pipe to the outside by the system's wall WA, the
// wall the table gives a section's first layer without a shaft: (W1_S − WEITE1)/2 + WA_S = WA, to
// the decimals the table keeps. A single-wall system has no shell: its layer is WA.
TEST(DefaultTables, ChimneySystemsHaveTheirCrossSections)
{
    CBauartTab bauart(kData / CBauartTab::kName);
    CQuerschnTab querschn(kData / CQuerschnTab::kName);
    std::map<long, int> zeilen;
    brn::CXBaseTable& q = *querschn.GetData();
    for (long r = 1; r <= q.RecCount(); ++r) {
        q.Go(r);
        ++zeilen[querschn.m_SYSNR.GetLong()];
        const double w1s = querschn.m_W1_S.GetDouble(), was = querschn.m_WA_S.GetDouble();
        if (w1s != 0.0 && was > 0.0)
            EXPECT_NEAR((w1s - querschn.m_WEITE1.GetDouble()) / 2.0 + was, querschn.m_WA.GetDouble(), 1e-9)
                << querschn.m_SYSNR.GetLong() << " " << querschn.m_WEITE1.GetDouble();
    }
    std::set<long> systeme;
    for (long r = 1; r <= bauart.GetData()->RecCount(); ++r) {
        bauart.GetData()->Go(r);
        const long nr = bauart.m_SYSNR.GetLong();
        systeme.insert(nr);
        EXPECT_GE(zeilen[nr], 2) << nr;
    }
    for (long nr : {100L, 101L, 102L, 103L, 104L}) EXPECT_TRUE(systeme.count(nr)) << nr;
}

// The derivation of the other fuels' coefficients reproduces the published wood and pellet rows, and the
// derived rows of BRST.csv hold its results.
TEST(DefaultTables, FuelDerivationReproducesWoodAndPellets)
{
    const std::string script = std::string(BRN_FIXTURES) + "/../../data/fuels/derive_fuels.py";
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string cmd = std::string(python) + " '" + script + "' --check 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        if (!pipe) continue;
        std::string out;
        char buf[512];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        const int status = pclose(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) continue;
        EXPECT_EQ(WEXITSTATUS(status), 0) << out;
        EXPECT_NE(out.find("all checks passed"), std::string::npos) << out;
        return;
    }
    GTEST_SKIP() << "no python3";
}

}  // namespace
