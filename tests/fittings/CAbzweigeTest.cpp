#include <gtest/gtest.h>

#include <string>

#include "elements/fittings/CAbzweige.h"
#include "fittings/FittingsTestUmgebung.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "kernel/FakeModul.h"

namespace {

// A stream for the junction: both blocks alike, f0 and f3 of the fuel as given, R 290.
AbgasZustand Strom(double m, double t, double co2, double h2o, double f0, int bTempBed = 0)
{
    AbgasZustand s;
    for (ZustandBlock* b : {&s.MB, &s.OB}) {
        b->dTe = t;
        b->dCpa = 1050.0;
        b->dCO2 = co2;
        b->dH2O = h2o;
        b->dR = 290.0;
        b->dCp_f0 = f0;
        b->dCp_f1 = 0.002;
        b->dCp_f2 = -1e-6;
        b->dCp_f3 = 0.003;
        b->dTempVerbrennLuft = 0.0;
    }
    s.dM = m;
    s.bTempBed = bTempBed;
    return s;
}

class AbzweigeTest : public FittingsTest {
protected:
    void SetUp() override
    {
        FittingsTest::SetUp();
        m_doc.m_nMehrfach = 1;
        m_j.SetDokument(&m_doc);
    }
    CAbzweige m_j;
    CRechenLauf m_lauf;
    FakeLog m_log;
};

TEST_F(AbzweigeTest, EqualStreamsMixToTheirMeans)
{
    // Equal ṁ, c_p, R and CO2: t = (100 + 200)/2, H2O = (10 + 20)/2, R = 290, CO2 = 8, f0 = (5 + 4)/2.
    const AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 10.0, 5.0);
    const AbgasZustand zweig = Strom(0.05, 200.0, 8.0, 20.0, 4.0);
    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->csName, "CAbzweige");
    EXPECT_DOUBLE_EQ(s->dM, 0.1);
    EXPECT_NEAR(s->OB.dTe, 150.0, 1e-12);
    EXPECT_NEAR(s->OB.dH2O, 15.0, 1e-12);
    EXPECT_NEAR(s->OB.dR, 290.0, 1e-12);
    EXPECT_NEAR(s->OB.dCO2, 8.0, 1e-12);
    EXPECT_NEAR(s->OB.dCp_f0, 4.5, 1e-12);
    EXPECT_NEAR(s->OB.dCp_f3, 0.003, 1e-15);
    EXPECT_EQ(s->bWrz_An, 1);
    // Without own condensing flow the whole flows add.
    EXPECT_DOUBLE_EQ(s->OB.dAbgasmassenstrom_Kondensation, 0.1);
}

TEST_F(AbzweigeTest, CarbonDioxideMixesByTheDryGas)
{
    // G_A = 290·0.05·90 = 1305, G_B = 290·0.05·80 = 1160: CO2 = (6·1305 + 10·1160) / 2465 = 7.882353 %;
    // f0 = [0.05·5·6/1.018 + 0.05·4·10/1.03] / [0.05/1.018 + 0.05/1.03] / 7.882353 = 4.436582
    const AbgasZustand weiter = Strom(0.05, 100.0, 6.0, 10.0, 5.0);
    const AbgasZustand zweig = Strom(0.05, 100.0, 10.0, 20.0, 4.0);
    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_NEAR(s->OB.dCO2, 7.882353, 1e-6);
    EXPECT_NEAR(s->OB.dCp_f0, 4.436582, 1e-6);
}

TEST_F(AbzweigeTest, OnlyTheBlockOfTheRunningConditionMixes)
{
    const AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 10.0, 5.0, 1);
    const AbgasZustand zweig = Strom(0.05, 200.0, 8.0, 20.0, 4.0, 1);
    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_NEAR(s->MB.dTe, 150.0, 1e-12);
    EXPECT_DOUBLE_EQ(s->OB.dTe, 200.0);  // the side branch's
    EXPECT_DOUBLE_EQ(s->OB.dH2O, 20.0);

    const AbgasZustand weiterP = Strom(0.05, 100.0, 8.0, 10.0, 5.0, 0);
    const AbgasZustand zweigP = Strom(0.05, 200.0, 8.0, 20.0, 4.0, 0);
    s = m_j.Berechnung(m_lauf, &zweigP, 1, 0, &weiterP, 0);
    EXPECT_NEAR(s->OB.dTe, 150.0, 1e-12);
    EXPECT_DOUBLE_EQ(s->MB.dTe, 200.0);
}

TEST_F(AbzweigeTest, ZeroFlowAndSingleOccupancyHandAStreamOn)
{
    AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 10.0, 5.0);
    weiter.csName = "CSchorn";
    AbgasZustand zweig = Strom(0.0, 200.0, 8.0, 20.0, 4.0);
    // The side branch without flue gas: the continuation's state.
    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->OB.dTe, 100.0);
    EXPECT_EQ(s->csName, "CSchorn");

    // The continuation without flue gas: the side branch's under the junction's name.
    zweig.dM = 0.02;
    weiter.dM = 0.0;
    s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->OB.dTe, 200.0);
    EXPECT_DOUBLE_EQ(s->dM, 0.02);
    EXPECT_EQ(s->csName, "CAbzweige");

    // No continuation state, or single occupancy: the side branch's.
    weiter.dM = 0.05;
    s = m_j.Berechnung(m_lauf, &zweig, 1, 0, nullptr, 0);
    EXPECT_DOUBLE_EQ(s->dM, 0.02);
    m_doc.m_nMehrfach = 0;
    s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->dM, 0.02);
    EXPECT_EQ(s->csName, "CAbzweige");

    // No state from the side branch at all: the continuation's; nothing at all: none.
    m_doc.m_nMehrfach = 1;
    s = m_j.Berechnung(m_lauf, nullptr, 1, 0, &weiter, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->dM, 0.05);
    EXPECT_EQ(m_j.Berechnung(m_lauf, nullptr, 1, 0, nullptr, 0), nullptr);
}

TEST_F(AbzweigeTest, CombustionAirTemperatureFollowsTheSideElement)
{
    FakeModul wrz(m_log, ModulKlasse::Waerme, "W");
    FakeModul weiterElement(m_log, ModulKlasse::Schorn, "S");
    AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 10.0, 5.0);
    weiter.OB.dTempVerbrennLuft = 24.0;
    AbgasZustand zweig = Strom(0.05, 200.0, 8.0, 20.0, 4.0);
    zweig.OB.dTempVerbrennLuft = 13.0;

    // Without a continuation element: 0.
    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->OB.dTempVerbrennLuft, 0.0);

    m_j.m_pVorgaenger = &weiterElement;
    m_j.m_pZweig = &weiterElement;  // any side element other than a heat generator: the side branch's
    s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->OB.dTempVerbrennLuft, 13.0);
    EXPECT_DOUBLE_EQ(s->MB.dTempVerbrennLuft, 13.0);

    m_j.m_pZweig = &wrz;  // a heat generator takes the continuation's
    s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    EXPECT_DOUBLE_EQ(s->OB.dTempVerbrennLuft, 24.0);
}

TEST_F(AbzweigeTest, MixingWithoutAnyDryGasIsACalculationError)
{
    AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 100.0, 5.0);
    AbgasZustand zweig = Strom(0.05, 200.0, 8.0, 100.0, 4.0);
    EXPECT_THROW(m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0), CCalcExeption);
}

// An air-flue section in the side branch: its combustion-air temperature at the junction is
// 10 + 0.5·x for the temperature x that the document assumes; its flue gas leaves at x.
class LasZweig : public CModul {
public:
    explicit LasZweig(FittingsDoc& doc) : m_doc(doc) {}
    ModulKlasse GetKlasse() const override { return ModulKlasse::Schorn; }
    int GetArt() override { return 3; }
    void GetFallWerte(bool, double& t1, double& t2) override
    {
        t1 = 0.0;
        t2 = 40.0;  // start value 20 °C
    }
    AbgasZustand* Berechnung(CRechenLauf&, const AbgasZustand*, int, int, const AbgasZustand*, int) override
    {
        ++m_nWege;
        const double x = m_doc.m_dLuftTemp[0];
        m_s = Strom(0.05, x, 8.0, 10.0, 5.0, 1);
        m_s.MB.dTempVerbrennLuft = 10.0 + 0.5 * x;
        return &m_s;
    }
    void SetWertA(double) override {}
    double GetWertA() override { return 0.0; }
    void SetWertB(double) override {}
    double GetWertB() override { return 0.0; }
    int GetStatus() override { return 1; }
    void SetHoehe(double) override {}
    void AddHoehe(double) override {}
    double GetHoehe() override { return 0.0; }
    void InitHoehe() override {}
    int HasAbzweig() override { return 0; }
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }

    FittingsDoc& m_doc;
    AbgasZustand m_s;
    int m_nWege = 0;
};

TEST_F(AbzweigeTest, AirFlueSideBranchIsIteratedToTheContinuationsAirTemperature)
{
    // The continuation's air is at 30 °C: 10 + 0.5·x = 30 gives x = 40. From x = 40/2 = 20 a plain
    // step to 20.01, then the secant step lands on 40 exactly (the law is linear), the third walk meets it.
    LasZweig las(m_doc);
    FakeModul weiterElement(m_log, ModulKlasse::Schorn, "S");
    m_j.m_pZweig = &las;
    m_j.m_pVorgaenger = &weiterElement;
    AbgasZustand weiter = Strom(0.05, 100.0, 8.0, 10.0, 5.0, 1);
    weiter.MB.dTempVerbrennLuft = 30.0;
    const AbgasZustand zweig = Strom(0.05, 300.0, 8.0, 10.0, 5.0, 1);

    const AbgasZustand* s = m_j.Berechnung(m_lauf, &zweig, 1, 0, &weiter, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(las.m_nWege, 3);
    ASSERT_FALSE(m_doc.m_aGesetzt[0].empty());
    EXPECT_DOUBLE_EQ(m_doc.m_aGesetzt[0].front(), 20.0);
    EXPECT_NEAR(m_doc.m_dLuftTemp[0], 40.0, 1e-9);
    // The mixture takes the iterated side stream (flue gas at 40 °C), not the one that arrived:
    // (40 + 100) / 2 = 70 °C.
    EXPECT_NEAR(s->MB.dTe, 70.0, 1e-9);
    EXPECT_DOUBLE_EQ(s->MB.dTempVerbrennLuft, 30.0);
}

TEST_F(AbzweigeTest, PressurePassRoutesSideBranchThenContinuation)
{
    FakeModul zweigElement(m_log, ModulKlasse::Verb, "Z");
    FakeModul weiterElement(m_log, ModulKlasse::Schorn, "W");
    zweigElement.m_dPze = 3.0;
    zweigElement.m_bEnde = 0;
    weiterElement.m_dPze = 7.0;
    m_j.m_pZweig = &zweigElement;
    m_j.m_pVorgaenger = &weiterElement;

    AbgasZustand in;
    in.dPz = 5.0;
    in.dPze = 9.0;
    in.bEnde = 1;
    in.dFoerderDruck_notwendig_Zuluft_Vorg = 2.0;
    const AbgasZustand* r = m_j.SammleErgebnisse(m_lauf, &in, 0);
    ASSERT_EQ(r, &m_j.zustand);
    EXPECT_EQ(m_log.eintraege, (std::vector<std::string>{"Druckbilanz Z", "Druckbilanz W"}));
    EXPECT_EQ(zweigElement.m_zustand.nArt, 2);     // handed to the side branch
    EXPECT_EQ(weiterElement.m_zustand.nArt, 1);    // handed to the continuation
    EXPECT_DOUBLE_EQ(zweigElement.m_zustand.dPze, 3.0);
    EXPECT_DOUBLE_EQ(weiterElement.m_zustand.dPz, 5.0);  // the junction's entering draught
    EXPECT_DOUBLE_EQ(weiterElement.m_zustand.dFoerderDruck_notwendig_Zuluft_Vorg, 0.0);
    EXPECT_DOUBLE_EQ(r->dPz, 5.0);
    EXPECT_DOUBLE_EQ(r->dPze, 3.0);  // the side branch's requirement
    EXPECT_EQ(r->bEnde, 0);          // the side branch is not balanced yet
}

TEST_F(AbzweigeTest, PressurePassStopsAtACancelThroughTheProgress)
{
    FakeModul zweigElement(m_log, ModulKlasse::Verb, "Z");
    m_j.m_pZweig = &zweigElement;
    brn::CHeadlessProgress progress;
    progress.m_cancelAfter = 0;
    m_lauf.m_pProgress = &progress;
    AbgasZustand in;
    EXPECT_EQ(m_j.SammleErgebnisse(m_lauf, &in, 0), nullptr);
    EXPECT_TRUE(m_lauf.IsAbbruch());
    EXPECT_TRUE(m_log.eintraege.empty());
    EXPECT_EQ(progress.m_polls, 1);
}

// An element that writes its name as its tag and answers a connection pair.
class TagModul : public FakeModul {
public:
    TagModul(FakeLog& log, ModulKlasse k, std::string name, double w = 0.0, int g = 0)
        : FakeModul(log, k, std::move(name)), m_w(w), m_g(g)
    {
    }
    void WriteTags(std::string& text, int nFlag) override { text += "<" + m_csName + std::to_string(nFlag) + ">"; }
    void SammleAnschluss(double& dWert, int& nGruppe, int) override
    {
        dWert = m_w;
        nGruppe = m_g;
    }
    double m_w;
    int m_g;
};

struct TagCase {
    ModulKlasse weiter;
    int nMehrfach;
    int nFlag;
    const char* text;
};
class AbzweigeTags : public AbzweigeTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(AbzweigeTags, ClosesTheSectionAfterTheSideBranchUnlessAConnectingPieceFollows)
{
    const TagCase c = GetParam();
    TagModul zweig(m_log, ModulKlasse::Verb, "Z");
    TagModul weiter(m_log, c.weiter, "W");
    m_j.m_pZweig = &zweig;
    m_j.m_pVorgaenger = &weiter;
    m_doc.m_nMehrfach = c.nMehrfach;
    std::string text;
    m_j.WriteTags(text, c.nFlag);
    EXPECT_EQ(text, c.text);
}
INSTANTIATE_TEST_SUITE_P(Abzweige, AbzweigeTags,
                         ::testing::Values(TagCase{ModulKlasse::Schorn, 1, 1, "<Z0></ABSCHNITT><W0>"},
                                           TagCase{ModulKlasse::Verb, 1, 1, "<Z0><W0>"},
                                           TagCase{ModulKlasse::Schorn, 0, 1, "<Z0><W0>"},
                                           TagCase{ModulKlasse::Schorn, 1, 0, "<Z0><W0>"}));

TEST_F(AbzweigeTest, ConnectionsOfDifferentGroupsAddUp)
{
    TagModul zweig(m_log, ModulKlasse::Verb, "Z", 0.02, 1);
    TagModul weiterVerb(m_log, ModulKlasse::Verb, "W", 0.03, 2);
    m_j.m_pZweig = &zweig;
    m_j.m_pVorgaenger = &weiterVerb;
    double w = 0.0;
    int g = 0;
    m_j.SammleAnschluss(w, g, 0);
    EXPECT_DOUBLE_EQ(w, 0.05);
    EXPECT_EQ(g, -1);

    weiterVerb.m_g = 1;  // same group: the side branch's pair
    m_j.SammleAnschluss(w, g, 0);
    EXPECT_DOUBLE_EQ(w, 0.02);
    EXPECT_EQ(g, 1);

    TagModul weiterSchorn(m_log, ModulKlasse::Schorn, "S", 0.03, 2);
    m_j.m_pVorgaenger = &weiterSchorn;  // not a connecting piece: the side branch's pair
    m_j.SammleAnschluss(w, g, 0);
    EXPECT_DOUBLE_EQ(w, 0.02);
    EXPECT_EQ(g, 1);
}

}  // namespace
