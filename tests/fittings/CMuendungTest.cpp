#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/fittings/CMuendung.h"
#include "kernel/KernelTestUmgebung.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

std::string Erhoehung(const char* d) { return "Erhöhung der Abgasanlage um " + std::string(d) + " m löst das Problem mit dem Winddruck."; }
std::string Kuerzung(const char* d) { return "Kürzung der Abgasanlage um " + std::string(d) + " m löst das Problem mit dem Winddruck."; }

struct WindCase {
    const char* name;
    double a, h, alpha;
    int lage;    // 0 same side, 1 opposite side
    int region;  // 0 inland, 1 coast
    int hindernis;
    double L, s1, s2, ho;
    int ohne;    // design without wind pressure
    double P_Pa;
    std::string meldung;
};

// tan 30° = 0.577350, tan 40° = 0.839100, tan 50° = 1.191754; acos(0.75) = 41.4096°.
const std::vector<WindCase> kWindFaelle = {
    // a = 2.3 is not below 2.3: no position rule, whatever h and alpha.
    {"a_2_3", 2.3, 0.0, 50.0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, ""},
    // a = 2.29, alpha 50: P_L; d = tan 50° · 0.01 = 0.0119 → "0.01".
    {"steep_roof", 2.29, 0.0, 50.0, 0, 0, 0, 0, 0, 0, 0, 0, 25.0, Erhoehung("0.01")},
    // alpha = 40 falls into the second rule, which needs the opposite side.
    {"alpha_40_same_side", 1.5, 0.0, 40.0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, ""},
    // d = tan 40° · (1.5 − 1.0) = 0.41955 → "0.42".
    {"alpha_40_opposite", 1.5, 0.0, 40.0, 1, 0, 0, 0, 0, 0, 0, 0, 25.0, Erhoehung("0.42")},
    // d = tan 30° · 0.5 = 0.2887 → "0.29".
    {"alpha_30_opposite", 1.5, 0.0, 30.0, 1, 0, 0, 0, 0, 0, 0, 0, 25.0, Erhoehung("0.29")},
    {"coast", 1.5, 0.0, 30.0, 1, 1, 0, 0, 0, 0, 0, 0, 40.0, Erhoehung("0.29")},
    // h = 0.4 is not below 0.4.
    {"h_0_4", 1.5, 0.4, 50.0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, ""},
    // a = 1.0 is not above 1.0.
    {"a_1_0", 1.0, 0.0, 30.0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, ""},
    // h = −1: m = 1 · 0.57735 + 0.5 = 1.07735 > 1; d = (0.5 − 1.07735) · 0.57735 = −0.33333.
    {"below_ridge", 0.5, -1.0, 30.0, 1, 0, 0, 0, 0, 0, 0, 0, 25.0, Kuerzung("0.33")},
    // h = −0.5: m = 0.78868 ≤ 1, no wind pressure; d = −0.28868 · 0.57735 = −0.16667 all the same.
    {"below_ridge_near", 0.5, -0.5, 30.0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0, Kuerzung("0.17")},
    // L = 15, s1 = s2 = h_o = 20: 82.8° > 30 and 41.4° > 10.
    {"obstacle_L_15", 0, 0, 0, 0, 0, 1, 15.0, 20.0, 20.0, 20.0, 0, 25.0, ""},
    {"obstacle_L_15_01", 0, 0, 0, 0, 0, 1, 15.01, 20.0, 20.0, 20.0, 0, 0.0, ""},
    // h_o = 15.2: acos(15 / 15.2) = 9.3° is not above 10.
    {"obstacle_low", 0, 0, 0, 0, 0, 1, 15.0, 20.0, 20.0, 15.2, 0, 0.0, ""},
    // Obstacle values count only with obstacles selected.
    {"no_obstacles_selected", 0, 0, 0, 0, 0, 0, 15.0, 20.0, 20.0, 20.0, 0, 0.0, ""},
    // A design without wind-pressure data: 0, no text, whatever the position.
    {"without_wind_pressure", 1.5, 0.0, 30.0, 1, 1, 1, 15.0, 20.0, 20.0, 20.0, 1, 0.0, ""},
};

}  // namespace

class MuendungTest : public KernelTest {
protected:
    static void Setze(CMuendung& m, const WindCase& c)
    {
        m.cwdAbstandDach.m_dW = c.a;
        m.cwdAbstandFirst.m_dW = c.h;
        m.cwdDachneigung.m_dW = c.alpha;
        m.cwsLageZuluft.m_sW = c.lage;
        m.cwsRegion.m_sW = c.region;
        m.cwsHindernisse.m_sW = c.hindernis;
        m.cwdAbstandHindernis.m_dW = c.L;
        m.cwdLaengeS1.m_dW = c.s1;
        m.cwdLaengeS2.m_dW = c.s2;
        m.cwdLaengeH.m_dW = c.ho;
        m.bOhneWinddruck = c.ohne;
    }
};

TEST_F(MuendungTest, WindPressureFollowsTheOutletRules)
{
    for (const WindCase& c : kWindFaelle) {
        SCOPED_TRACE(c.name);
        CMuendung m;
        Setze(m, c);
        m.cwdWinddruck.m_dW = 99.0;  // an old value must not survive
        EXPECT_DOUBLE_EQ(m.fnWinddruck(), c.P_Pa);
        EXPECT_DOUBLE_EQ(m.cwdWinddruck.m_dW, c.P_Pa);
        EXPECT_EQ(m.csMeldung, c.meldung);
    }
}

TEST_F(MuendungTest, DesignWindPressureOfTheRegionComesFromTheIniAtEveryCall)
{
    CMuendung m;
    Setze(m, kWindFaelle[4]);  // a position with wind pressure
    EXPECT_DOUBLE_EQ(m.fnWinddruck(), 25.0);
    Ini("Muendung", "PL_INLAND", "30.5");
    EXPECT_DOUBLE_EQ(m.fnWinddruck(), 30.5);
    m.cwsRegion.m_sW = 1;
    EXPECT_DOUBLE_EQ(m.fnWinddruck(), 40.0);
    Ini("MUENDUNG", "PL_KUESTE", "45");  // the section name is compared without case
    EXPECT_DOUBLE_EQ(m.fnWinddruck(), 45.0);
}

TEST_F(MuendungTest, ObstacleAnglesInDegreesToOneDecimal)
{
    struct Fall { double L, s1, s2, ho, winkel, hoehe; };
    const Fall faelle[] = {
        {10.0, 20.0, 0.0, 0.0, 60.0, 0.0},    // acos(0.5) = 60°; s2 and h_o absent
        {10.0, 20.0, 10.0, 0.0, 60.0, 0.0},   // acos(1) = 0 for s2 = L
        {15.0, 20.0, 20.0, 20.0, 82.8, 41.4}, // 2 · 41.4096 = 82.82 → 82.8; 41.41 → 41.4
        {5.0, 0.0, 0.0, 10.0, 0.0, 60.0},     // elevation acos(0.5)
        {25.0, 20.0, 20.0, 20.0, 0.0, 0.0},   // L beyond s1, s2 and h_o
        {0.0, 20.0, 20.0, 20.0, 0.0, 0.0},    // no distance: no angles
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.L);
        CMuendung m;
        m.cwdAbstandHindernis.m_dW = f.L;
        m.cwdLaengeS1.m_dW = f.s1;
        m.cwdLaengeS2.m_dW = f.s2;
        m.cwdLaengeH.m_dW = f.ho;
        m.CalcWinkel();
        EXPECT_DOUBLE_EQ(m.cwdWinkel.m_dW, f.winkel);
        EXPECT_DOUBLE_EQ(m.cwdHoehenwinkel.m_dW, f.hoehe);
    }
}

TEST_F(MuendungTest, InletTypeIsTheNumberInTheLastTwoCharacters)
{
    const std::pair<const char*, int> faelle[] = {{"", -1}, {"LAS-Eintritt 07", 7}, {"Typ 12", 12}, {"3", 3}, {"Gitter", 0}};
    for (auto [text, typ] : faelle) {
        CMuendung m;
        m.csEintritt.m_cs = text;
        EXPECT_EQ(m.GetLasTyp(), typ) << text;
    }
}

TEST_F(MuendungTest, ConstructionTakesTheDesignsFromTheIniAndPresetWritesThem)
{
    Ini("MUENDUNG", "INIT", "Regenhaube");
    CMuendung m;
    EXPECT_EQ(m.csGestaltung.m_cs, "Regenhaube");
    EXPECT_EQ(m.csEintritt.m_cs, "");
    EXPECT_EQ(m.cwdZetaAustritt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m.cwdAbstandDach.m_nStatus, WS_EINGABE);
    // The inlet shows the prompt of the outlet design, which offers the same keys.
    EXPECT_EQ(m.csEintritt.m_nPromptID, 10718);
    EXPECT_FALSE(brn::LoadString(m.csEintritt.m_nPromptID).empty());

    m.csGestaltung.m_cs = "Deflektor";
    m.csEintritt.m_cs = "Ring 04";
    m.Voreinstellung();
    CMuendung neu;
    EXPECT_EQ(neu.csGestaltung.m_cs, "Deflektor");
    EXPECT_EQ(neu.csEintritt.m_cs, "Ring 04");
}

TEST_F(MuendungTest, ProposalsAndEditsSetTheZetaStatus)
{
    CMuendung m;
    m.dZetaAustrittVorschlag = 1.5;
    m.dZetaEintrittVorschlag = 0.7;
    m.cwdZetaAustritt.m_nStatus = WS_EINGABE;
    m.SetVorschlag(&m.cwdZetaAustritt);
    m.SetVorschlag(&m.cwdZetaEintritt);
    EXPECT_EQ(m.cwdZetaAustritt.m_dW, 1.5);
    EXPECT_EQ(m.cwdZetaEintritt.m_dW, 0.7);
    EXPECT_EQ(m.cwdZetaAustritt.m_nStatus, WS_VORSCHLAG);

    Setze(m, kWindFaelle[4]);
    EXPECT_EQ(m.WertGeaendert(&m.cwdZetaEintritt), 1);
    EXPECT_EQ(m.cwdZetaEintritt.m_nStatus, WS_EINGABE);
    EXPECT_EQ(m.cwdZetaAustritt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m.cwdWinddruck.m_dW, 25.0);  // every edit recomputes the wind pressure
}

TEST_F(MuendungTest, CopyKeepsStatusAndProposalTextAndComparisonSkipsTypeAndProposals)
{
    CMuendung q;
    Setze(q, kWindFaelle[4]);
    q.fnWinddruck();
    q.csGestaltung.m_cs = "Deflektor";
    q.bVergittert = 1;
    q.m_nStatus = 2;
    CMuendung z;
    z.m_nStatus = 1;
    z.csMeldung = "alt";
    EXPECT_TRUE(z.IsChanged(q));
    z.Copy(q);
    EXPECT_FALSE(z.IsChanged(q));
    EXPECT_EQ(z.m_nStatus, 1);
    EXPECT_EQ(z.csMeldung, "alt");
    EXPECT_EQ(z.cwdWinddruck.m_dW, 25.0);

    z.cwsTyp.m_sW = 5;
    z.dZetaAustrittVorschlag = 3.0;
    EXPECT_TRUE(z.IsEqual(q));
    z.bVergittert = 0;
    EXPECT_FALSE(z.IsEqual(q));
}

TEST_F(MuendungTest, OpenOutletResetsEverythingAndMarksTheOutletValid)
{
    CMuendung m;
    Setze(m, kWindFaelle[4]);
    m.fnWinddruck();
    m.InitOffeneMuendung();
    EXPECT_EQ(m.csGestaltung.m_cs, "Offene Mündung");
    EXPECT_EQ(m.m_nStatus, 1);
    EXPECT_EQ(m.cwdAbstandDach.m_dW, 0.0);
    EXPECT_EQ(m.cwdWinddruck.m_dW, 0.0);
    EXPECT_EQ(m.cwsLageZuluft.m_sW, 0);
}

TEST_F(MuendungTest, CheckLooksAtPositionOnlyWithWindPressureAndAtObstaclesOnlyWithObstacles)
{
    CMuendung m;
    m.cwdAbstandDach.m_dW = 25.0;  // above 20
    m.cwdLaengeS1.m_dW = 60.0;     // above 50
    std::string fehler;
    std::vector<int> ids;
    EXPECT_EQ(m.CheckWerte(&fehler, &ids), 1);
    EXPECT_EQ(ids, std::vector<int>{1218});
    EXPECT_NE(fehler.find("Abstand First:"), std::string::npos);

    m.cwsHindernisse.m_sW = 1;
    ids.clear();
    EXPECT_EQ(m.CheckWerte(&fehler, &ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1218, 1227}));

    m.bOhneWinddruck = 1;
    ids.clear();
    EXPECT_EQ(m.CheckWerte(&fehler, &ids), 0);
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(ids.empty());
}

// The zetas enter the draught whatever the design, so they are checked with or without wind
// pressure; a typed ζ of 10^6 would otherwise give P_Z of about −1.7·10^6 Pa.
TEST_F(MuendungTest, CheckRefusesZetasOutOfRangeWithTheirRangeText)
{
    struct Fall {
        const char* name;
        double austritt, eintritt;
        int ohne;
        std::vector<int> ids;
    };
    const std::vector<Fall> faelle = {
        {"outlet_1e6", 1e6, 0.0, 0, {1225}},
        {"outlet_1e6_without_wind", 1e6, 0.0, 1, {1225}},
        {"inlet_negative", 0.5, -1.0, 1, {1226}},
        {"both_just_beyond", 10.001, 10.001, 0, {1225, 1226}},
        {"limits", 10.0, 0.0, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CMuendung m;
        m.cwdZetaAustritt.m_dW = f.austritt;
        m.cwdZetaAustritt.m_nStatus = 0;
        m.cwdZetaEintritt.m_dW = f.eintritt;
        m.cwdZetaEintritt.m_nStatus = 0;
        m.bOhneWinddruck = f.ohne;
        std::string fehler;
        std::vector<int> ids;
        EXPECT_EQ(m.CheckWerte(&fehler, &ids), f.ids.empty() ? 0 : 1);
        EXPECT_EQ(ids, f.ids);
        if (!f.ids.empty()) {
            EXPECT_EQ(fehler.find("Zeta:\t\t\t0.0 <= z <= 10.0"), 0u) << fehler;
        }
    }
}

TEST_F(MuendungTest, ListingRowsFollowPositionAndObstacles)
{
    CMuendung m;
    m.csGestaltung.m_cs = "Regenhaube";
    CAusgabeZeilen zeilen;
    int nZeile = 4;
    m.ListEingabe(zeilen, nZeile);
    EXPECT_EQ(nZeile, 5);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0]->Bezeichnung, "Mündung");
    EXPECT_EQ(zeilen[0]->LineNummer, "05.0.0");
    EXPECT_EQ(zeilen[1]->Bezeichnung, "Regenhaube");
    EXPECT_EQ(zeilen[1]->Einheit, "Zeta");
    EXPECT_EQ(zeilen[2]->Einheit, "Pa");
    EXPECT_EQ(zeilen[3]->Wert1, "Inland-Region (>20km von Küste)");

    // Without a design the zeta row still says what its values are.
    m.csGestaltung.m_cs.clear();
    zeilen.clear();
    m.ListEingabe(zeilen, nZeile);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1]->Bezeichnung, "Austritt / Eintritt");
    EXPECT_EQ(zeilen[1]->Einheit, "Zeta");

    Setze(m, kWindFaelle[4]);
    m.cwsHindernisse.m_sW = 1;
    zeilen.clear();
    m.ListEingabe(zeilen, nZeile);
    ASSERT_EQ(zeilen.size(), 13u);
    EXPECT_EQ(zeilen[4]->Bezeichnung, "WINDDRUCK - LAGE AM GEBÄUDE");
    EXPECT_EQ(zeilen[4]->InfoFlag, CAusgabeZeile::ZEILE_UEBERSCHRIFT);
    EXPECT_EQ(zeilen[8]->Bezeichnung, "Lage Verbrennungsluftzufuhr");
    EXPECT_EQ(zeilen[8]->Wert1, "gegenüber liegende Seite ");  // the text up to its bracket
    EXPECT_EQ(zeilen[9]->Bezeichnung, "WINDDRUCK - UMGEBUNG/HINDERNISSE");
    EXPECT_EQ(zeilen[12]->Bezeichnung, "Höhenwinkel");
}

// A file of an older version is a prefix of the newest layout: each version reads exactly its part
// and leaves the later members at their construction values.
TEST_F(MuendungTest, FilePartFollowsTheVersionGates)
{
    CMuendung q;
    Setze(q, kWindFaelle[4]);
    q.fnWinddruck();
    q.csGestaltung.m_cs = "Deflektor";
    q.cwsTyp.m_sW = 4;
    q.csEintritt.m_cs = "Ring 04";
    q.bVergittert = 1;
    q.dZetaAustrittVorschlag = 1.2;
    q.cwdLaengeS1.m_dW = 20.0;
    brn::CArchive aus("projekt.bn1", 119);
    q.Serialize(aus);

    struct Gate { int version; bool s1, typ, eintritt; };
    const Gate gates[] = {{52, false, false, false}, {62, true, false, false}, {83, true, true, false},
                          {86, true, true, true}, {119, true, true, true}};
    std::size_t vorher = 0;
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.version);
        brn::CArchive ein(aus.Bytes(), "projekt.bn1", g.version);
        CMuendung z;
        z.Serialize(ein);
        EXPECT_EQ(z.csGestaltung.m_cs, "Deflektor");
        EXPECT_EQ(z.cwdWinddruck.m_dW, 25.0);
        EXPECT_EQ(z.dZetaAustrittVorschlag, 1.2);
        EXPECT_EQ(z.cwdLaengeS1.m_dW, g.s1 ? 20.0 : 0.0);
        EXPECT_EQ(z.cwsTyp.m_sW, g.typ ? 4 : 0);
        EXPECT_EQ(z.csEintritt.m_cs, g.eintritt ? "Ring 04" : "");
        EXPECT_EQ(z.bVergittert, g.eintritt ? 1 : 0);
        EXPECT_GE(ein.Position(), vorher);
        vorher = ein.Position();
        if (g.eintritt) {
            EXPECT_TRUE(ein.AtEnd());
            EXPECT_TRUE(z.IsEqual(q));
        }
    }
}

// ---- Designs from the catalogue ----

namespace {

TEST(MuendungGestaltung, TheCatalogueSplitsIntoOutletAndInletDesigns)
{
    const auto g = CMuendung::GetGestaltungen({"Umlenkung;9;1;1;10;90", "Offene Mündung;32;0;-1;0;0",
                                               "Zuluft offen;256;0;-1;0.5", "Zuluft Gitter;257;1;-1;1.5",
                                               "kaputt;abc;0", "Deflektor;32;2;-1;1.0;1"});
    EXPECT_EQ(g.austritt, (std::vector<std::string>{"Offene Mündung;32;0;-1;0;0", "Deflektor;32;2;-1;1.0;1"}));
    EXPECT_EQ(g.eintritt, (std::vector<std::string>{"Zuluft offen;256;0;-1;0.5", "Zuluft Gitter;257;1;-1;1.5"}));
}

TEST(MuendungGestaltung, ADesignSetsCodeZetasAndTheWindFlagButKeepsTypedZetas)
{
    CMuendung m;
    m.WaehleGestaltung("Haube;32;3;0.8;1.5;1");
    EXPECT_EQ(m.cwsTyp.m_sW, 3);
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 1.5);
    EXPECT_EQ(m.cwdZetaAustritt.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m.bOhneWinddruck, 1);
    EXPECT_FALSE(m.MitWinddruck());
    EXPECT_TRUE(m.EintrittFest());

    // A typed outlet zeta stays; the proposal follows the design, and F3 puts it back.
    m.cwdZetaAustritt.m_dW = 2.0;
    m.cwdZetaAustritt.m_nStatus = WS_EINGABE;
    m.WaehleGestaltung("Offen;32;0;-1;0.4;0");
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 2.0);
    EXPECT_DOUBLE_EQ(m.dZetaAustrittVorschlag, 0.4);
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 0.8);  // -1: the design fixes no inlet zeta
    EXPECT_FALSE(m.EintrittFest());
    EXPECT_EQ(m.bOhneWinddruck, 0);
    m.SetVorschlag(&m.cwdZetaAustritt);
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 0.4);
}

TEST(MuendungGestaltung, MissingOrBrokenPartsLeaveTheirValues)
{
    CMuendung m;
    m.WaehleGestaltung("Haube;32;3;0.8;1.5;1");
    m.WaehleGestaltung("Kurz;32;x7;;1,2");  // code not a number, inlet empty, zeta with a comma, no flag
    EXPECT_EQ(m.cwsTyp.m_sW, 3);
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 0.8);
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 1.5);
    EXPECT_DOUBLE_EQ(m.dZetaAustrittVorschlag, 1.5);
    EXPECT_EQ(m.bOhneWinddruck, 0);  // cleared by every choice

    m.WaehleEintritt("Gitter;256;1;-1;1.25");
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 1.25);
    m.WaehleEintritt("Gitter;256");
    EXPECT_DOUBLE_EQ(m.cwdZetaEintritt.m_dW, 1.25);
}

TEST(MuendungGestaltung, NumbersBeyondTheirRangeAreReportedAndNeverConverted)
{
    brn::ResetProgramState();
    const auto& meldungen = brn::HeadlessMessages().m_entries;
    // Field 2 becomes an int, field 3 (the design code) a short.
    const auto g = CMuendung::GetGestaltungen({"Riesig;1e300;0", "Haube;32;3;0.8;1.5;1", "Zu gross;32;70000;0;1;0",
                                               "Negativ;-3e9;0", "Zuluft;256;1e20;-1;0.5"});
    EXPECT_EQ(g.austritt, (std::vector<std::string>{"Haube;32;3;0.8;1.5;1"}));
    EXPECT_EQ(g.eintritt, (std::vector<std::string>{"Zuluft;256;1e20;-1;0.5"}));  // its field 3 is not read
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_NE(meldungen[0].text.find("Riesig;1e300;0"), std::string::npos) << meldungen[0].text;
    EXPECT_NE(meldungen[1].text.find("Zu gross;32;70000"), std::string::npos) << meldungen[1].text;
    EXPECT_NE(meldungen[1].text.find("70000"), std::string::npos);
    EXPECT_NE(meldungen[2].text.find("Negativ"), std::string::npos);

    // Chosen anyway, such a design keeps the code it had; the rest of it is taken.
    CMuendung m;
    m.WaehleGestaltung("Haube;32;3;0.8;1.5;1");
    m.WaehleGestaltung("Zu gross;32;-40000;0.5;1.25;0");
    EXPECT_EQ(m.cwsTyp.m_sW, 3);
    EXPECT_DOUBLE_EQ(m.cwdZetaAustritt.m_dW, 1.25);
    EXPECT_EQ(meldungen.size(), 4u);
}

TEST(MuendungGestaltung, ObstaclesCountOnlyWithWindPressure)
{
    CMuendung m;
    m.cwsHindernisse.m_sW = 1;
    EXPECT_TRUE(m.MitHindernis());
    m.bOhneWinddruck = 1;
    EXPECT_FALSE(m.MitHindernis());
}

}  // namespace
