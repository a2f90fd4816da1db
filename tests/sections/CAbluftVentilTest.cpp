// The exhaust-air valves of a section: INI defaults and limits, input check, file part, case
// records and the mixing of the exhaust air into the flue gas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SectionTestUmgebung.h"
#include "document/CAufBauE.h"
#include "elements/fittings/AbluftKatalog.h"
#include "elements/fittings/CAbluftVentil.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "platform/Archive.h"

namespace {

constexpr int kVersion = 119;

using Ventil = SectionTest;

TEST_F(Ventil, DefaultsComeFromTheIniAndAreReadAgainForAProposal)
{
    CAbluftVentil standard;
    EXPECT_EQ(standard.cwdVolumen.m_dW, 40.0);
    EXPECT_EQ(standard.cwdVolumen.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(standard.cwdTemp.m_dW, 15.0);
    EXPECT_EQ(standard.cwdZeta1.m_dW, 0.0);
    EXPECT_EQ(standard.nAuswahl1, 1);
    EXPECT_EQ(standard.nLetzterFall, -1);

    Ini("ABLVTL", "Vol", "55,5");
    Ini("ABLVTL", "TL", "-5");
    CAbluftVentil v;
    EXPECT_EQ(v.cwdVolumen.m_dW, 55.5);
    EXPECT_EQ(v.cwdTemp.m_dW, -5.0);

    Ini("ABLVTL", "Vol", "70");
    v.cwdVolumen.m_dW = 10.0;
    v.cwdVolumen.m_nStatus = WS_EINGABE;
    v.SetVorschlag(&v.cwdVolumen);
    EXPECT_EQ(v.cwdVolumen.m_dW, 70.0);
    EXPECT_EQ(v.cwdVolumen.m_nStatus, WS_VORSCHLAG);
    v.SetVorschlag(&v.cwdTemp);
    EXPECT_EQ(v.cwdTemp.m_dW, -5.0);

    // A zeta is proposed at its lower limit, which the chosen valve type sets.
    v.cwdZeta2.m_dMin = 25.0;
    v.SetVorschlag(&v.cwdZeta2);
    EXPECT_EQ(v.cwdZeta2.m_dW, 25.0);
    EXPECT_EQ(v.GetIniSection(), "ABLVTL");
}

TEST_F(Ventil, LimitsOfTheInputCheck)
{
    struct Fall { double vol, temp, zeta1, zeta2; int zweites; int fehler; };
    const Fall faelle[] = {
        {40.0, 15.0, 30.0, 0.0, 0, 0},     // second zeta not asked without a second valve
        {40.0, 15.0, 30.0, 0.0, 1, 1},     // with one, 0 is below 10
        {1.0, -30.0, 10.0, 1200.0, 1, 0},  // the limits themselves
        {0.5, 15.0, 30.0, 0.0, 0, 1},
        {1000.5, 31.0, 9.0, 0.0, 0, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.vol) + " " + std::to_string(f.temp));
        CAbluftVentil v;
        v.cwdVolumen.m_dW = f.vol;
        v.cwdTemp.m_dW = f.temp;
        v.cwdZeta1.m_dW = f.zeta1;
        v.cwdZeta2.m_dW = f.zeta2;
        v.bZweitesVentil = f.zweites;
        std::string text;
        std::vector<int> ids;
        EXPECT_EQ(v.CheckWerte(&text, &ids), f.fehler);
        EXPECT_EQ(v.m_nStatus, f.fehler ? 2 : 1);
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(f.fehler));
        EXPECT_EQ(text.empty(), f.fehler == 0);
    }
    CAbluftVentil v;
    v.cwdTemp.m_dW = 40.0;
    std::string text;
    v.cwdZeta1.m_dW = 30.0;
    v.CheckWerte(&text, nullptr);
    // The temperature has a range text of its own, not the volume flow's.
    EXPECT_EQ(text.find("Volumenstrom"), std::string::npos);
    EXPECT_NE(text.find("Ablufttemperatur"), std::string::npos);
    EXPECT_NE(text.find("30.0"), std::string::npos);
}

TEST_F(Ventil, EditedValuesBecomeUserValues)
{
    CAbluftVentil v;
    for (CWerte* w : std::initializer_list<CWerte*>{&v.cwdVolumen, &v.cwdTemp, &v.cwdZeta1, &v.cwdZeta2}) {
        EXPECT_EQ(v.WertGeaendert(w), 1);
        EXPECT_EQ(w->m_nStatus, WS_EINGABE);
    }
    EXPECT_EQ(v.WertGeaendert(&v.csTyp1), 0);
}

// ---- Copy, comparison, file part ----

void MitSaetzen(CAbluftVentil& v, int n)
{
    for (int i = 0; i < n; ++i)
        for (CNebWerteListe* a : {&v.aVentil1Druck, &v.aVentil1Temp, &v.aVentil2Druck, &v.aVentil2Temp}) {
            AppendNebWerte(*a);
            a->back()->dMNL = 0.01 * (i + 1);
            a->back()->csFallText = " (VL/Einstellwert)";
            a->back()->nLastfall = 1;
        }
    v.nLetzterFall = n - 1;
}

TEST_F(Ventil, CopyTakesTheInputButNotTheRecords)
{
    CAufBauE aufbau;
    CAbluftVentil a;
    a.m_nStatus = 1;
    a.cwdVolumen.m_dW = 60.0;
    a.csTyp2.m_cs = "AV 2";
    a.cwdZeta2.m_dW = 50.0;
    a.nAuswahl2 = 3;
    a.bZweitesVentil = 1;
    a.pAufbau = &aufbau;
    a.dDurchm1 = 0.125;
    MitSaetzen(a, 2);
    CAbluftVentil b;
    b.Copy(a);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.m_nStatus, 1);
    EXPECT_EQ(b.pAufbau, &aufbau);
    EXPECT_EQ(b.dDurchm1, 0.125);
    EXPECT_TRUE(b.aVentil1Druck.empty());
    EXPECT_EQ(b.nLetzterFall, -1);

    // The diameters and the layout are not compared; the selections are.
    b.dDurchm1 = 0.2;
    EXPECT_TRUE(b.IsEqual(a));
    b.nAuswahl1 = 4;
    EXPECT_FALSE(b.IsEqual(a));
}

TEST_F(Ventil, FilePartRoundTripsWithItsRecords)
{
    CAbluftVentil a;
    a.cwdVolumen.m_dW = 60.0;
    a.csTyp1.m_cs = "AV 100";
    a.bZweitesVentil = 1;
    a.dDurchm2 = 0.08;
    a.m_nStatus = 2;
    MitSaetzen(a, 2);
    brn::CArchive aus("t.bn3", kVersion);
    a.Serialize(aus);

    CAbluftVentil b;
    MitSaetzen(b, 5);  // replaced by what the file holds
    brn::CArchive ein(aus.Bytes(), "t.bn3", kVersion);
    b.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.m_nStatus, 2);
    EXPECT_EQ(b.dDurchm2, 0.08);
    EXPECT_EQ(b.nLetzterFall, 1);
    ASSERT_EQ(b.aVentil2Temp.size(), 2u);
    EXPECT_EQ(b.aVentil2Temp[1]->dMNL, 0.02);
    EXPECT_EQ(b.aVentil1Druck[0]->csFallText, " (VL/Einstellwert)");

    brn::CArchive wieder("t.bn3", kVersion);
    b.Serialize(wieder);
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

// The file keeps no zeta limits: a valve read from it has the limits of its kind again. A valve
// typed by hand is judged by the range of free entry (0.1 to 1000), so zeta 5 stays valid after
// the file; a catalogue valve by its catalogue line (the first whose name begins with its own), and
// a name the catalogue lacks keeps the limits it had. Zeta and diameter never change.
TEST_F(Ventil, ReadValvesGetTheLimitsOfTheirKind)
{
    CAbluftVentil frei;
    frei.nAuswahl1 = 0;
    frei.csTyp1.m_cs = "Eigenbau";
    frei.cwdZeta1.m_dMin = CAbluftVentil::kZetaFreiMin;
    frei.cwdZeta1.m_dMax = CAbluftVentil::kZetaFreiMax;
    frei.cwdZeta1.m_dW = 5.0;
    frei.cwdZeta1.m_nStatus = WS_EINGABE;
    frei.dDurchm1 = 0.1;
    ASSERT_EQ(frei.CheckWerte(nullptr, nullptr), 0);
    brn::CArchive aus("t.bn3", kVersion);
    frei.Serialize(aus);
    CAbluftVentil gelesen;
    brn::CArchive ein(aus.Bytes(), "t.bn3", kVersion);
    gelesen.Serialize(ein);
    EXPECT_EQ(gelesen.cwdZeta1.m_dMin, 0.1);
    EXPECT_EQ(gelesen.cwdZeta1.m_dMax, 1000.0);
    EXPECT_EQ(gelesen.CheckWerte(nullptr, nullptr), 0) << "zeta 5 of a typed valve after the file";
    EXPECT_EQ(gelesen.m_nStatus, CISCBase::STATUS_GUELTIG);

    const std::vector<ZetaKatalogZeile> katalog = {{"AV 100 eckig", "2.0;6.0#0.1"}, {"AV 100", "1.5;8.0#0.1"},
                                                   {"AV 125", "1.2;6.0#0.125"}};
    CAbluftVentil v;
    v.nAuswahl1 = 1;
    v.csTyp1.m_cs = "AV 100";
    v.cwdZeta1.m_dW = 3.0;
    v.dDurchm1 = 0.2;
    v.nAuswahl2 = 0;
    v.cwdZeta2.m_dW = 7.0;
    SetzeAbluftGrenzen(v, katalog);
    EXPECT_EQ(v.cwdZeta1.m_dMin, 2.0) << "the first line that begins with the name, as the page chooses";
    EXPECT_EQ(v.cwdZeta1.m_dMax, 6.0);
    EXPECT_EQ(v.cwdZeta2.m_dMin, 0.1);
    EXPECT_EQ(v.cwdZeta2.m_dMax, 1000.0);
    EXPECT_EQ(v.cwdZeta1.m_dW, 3.0);
    EXPECT_EQ(v.cwdZeta2.m_dW, 7.0);
    EXPECT_EQ(v.dDurchm1, 0.2);

    v.csTyp1.m_cs = "AV 125";
    SetzeAbluftGrenzen(v, katalog);
    EXPECT_EQ(v.cwdZeta1.m_dMin, 1.2);
    v.csTyp1.m_cs = "Unbekannt";
    SetzeAbluftGrenzen(v, katalog);
    EXPECT_EQ(v.cwdZeta1.m_dMin, 1.2) << "a name the catalogue lacks keeps its limits";
    EXPECT_EQ(v.cwdZeta1.m_dMax, 6.0);
}

// The valves as a file before version 59 holds them: no status at the end.
Strom AlteVentile(std::int32_t n, std::int32_t letzter)
{
    Strom s;
    s.wert(45.0);
    s.wert(12.0);
    s.wtext("AV");
    s.wtext("");
    s.wert(30.0);
    s.wert(0.0);
    s.i32(n);
    s.i32(2);
    s.i32(1);
    s.i32(0);
    s.i32(letzter);
    s.d(0.1);
    s.d(0.0);
    for (int i = 0; i < 4 * n; ++i) {
        for (int k = 0; k < 10; ++k) s.d(0.0);
        s.text("");
        s.d(0.0);
        s.d(0.0);
        s.i32(0);
    }
    return s;
}

TEST_F(Ventil, OlderFileHasNoStatus)
{
    const Strom s = AlteVentile(1, 0);
    CAbluftVentil v;
    v.m_nStatus = 1;
    brn::CArchive ar(s.b, "t.bn3", 58);
    v.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(v.cwdVolumen.m_dW, 45.0);
    EXPECT_EQ(v.nAuswahl1, 2);
    EXPECT_EQ(v.m_nStatus, 1);  // as it was
    EXPECT_EQ(v.aVentil2Druck.size(), 1u);
}

TEST_F(Ventil, LastCaseOutsideTheRecordsIsRefused)
{
    // A later calculation would write past the records: the file is refused instead.
    for (auto [n, letzter] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, -2}}) {
        const Strom s = AlteVentile(n, letzter);
        CAbluftVentil v;
        brn::CArchive ar(s.b, "t.bn3", 58);
        EXPECT_THROW(v.Serialize(ar), brn::CArchiveException) << n << " " << letzter;
    }
    const Strom s = AlteVentile(-1, -1);
    CAbluftVentil v;
    brn::CArchive ar(s.b, "t.bn3", 58);
    EXPECT_THROW(v.Serialize(ar), brn::CArchiveException);
}

// ---- Mixing ----

class Mischen : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        CGrunddaten& g = aufbau.Grunddaten;
        g.m_cwdSE.m_dW = 1.5;
        g.m_cwdRL.m_dW = 288.0;
        g.m_dLuftdruckAktuell = 96000.0;
        v.pAufbau = &aufbau;
        v.cwdVolumen.m_dW = 40.0;
        v.cwdTemp.m_dW = 15.0;
        v.cwdZeta1.m_dW = 30.0;
        v.dDurchm1 = 0.1;
        for (ZustandBlock* b : {&W.MB, &W.OB}) {
            b->dTe = 150.0;
            b->dCpa = 1050.0;
            b->dR = 300.0;
            b->dH2O = 8.0;
            b->dCO2 = 9.0;
            b->dCp_f0 = 5.3;
            b->dCp_f1 = 0.0031;
            b->dCp_f2 = -1.2e-6;
            b->dCp_f3 = 0.003;
        }
        W.dM = 0.02;
    }
    CAufBauE aufbau;
    CAbluftVentil v;
    AbgasZustand W;
};

TEST_F(Mischen, ExhaustAirOfOneValveMixesIntoThePressurePass)
{
    v.Berechnung_T(W, 0.03, 1, -1);
    ASSERT_EQ(v.aVentil1Druck.size(), 1u);
    const CNebWerte& r = *v.aVentil1Druck[0];

    // ρ_L = 96000 / (288 · 288.15) = 1.156805 kg/m³; ṁ_L = 40 · 1.156805 / 3600 = 0.01285339 kg/s
    EXPECT_NEAR(r.dMNL, 0.01285339, 1e-8);
    // w_V = 0.01285339 / (0.1² π/4) / 1.156805 = 1.414711 m/s;
    // valve loss 30 · 0.5 · 1.156805 · 1.414711² · 1.5 = 52.0928 Pa
    EXPECT_NEAR(r.dPEinstell, 52.0928, 1e-4);
    // c_pL = 1011 + 0.75 + 0.0675 = 1011.8175 J/(kg K)
    EXPECT_NEAR(r.dCpLuft, 1011.8175, 1e-9);
    // t_M = (1011.8175 · 0.01285339 · 288.15 + 0.02 · 1050 · 423.15) / (13.00530 + 21) - 273.15 = 98.3694 °C
    EXPECT_NEAR(r.dTempMisch, 98.3694, 1e-4);
    // σ_H2O = (0.02 · 300 · 8 + 0.01285339 · 288 · 1.1) / (6 + 3.701776) = 5.36726 %
    EXPECT_NEAR(r.dH2OMisch, 5.36726, 1e-5);
    // G = 0.02 · 300 · 92 = 552; σ_CO2 = 9 · 552 / (3.701776 · 94.63274 + 552) = 5.50587 %
    EXPECT_NEAR(r.dCO2Misch, 5.50587, 1e-5);
    // R_M = (6 + 0.01285339 · 288) / 0.03285339 = 295.3052; ρ_M = 96000 / (295.3052 · 371.5194) = 0.875021
    EXPECT_NEAR(r.dRMisch, 295.3052, 1e-4);
    EXPECT_NEAR(r.dRhoMisch, 0.875021, 1e-6);
    // w_M = 0.03285339 / 0.03 / 0.875021 = 1.251527 m/s
    EXPECT_NEAR(r.dWMisch, 1.251527, 1e-6);
    // junction at 90°, f = 0.01285339 / 0.03285339 = 0.391235:
    // ζ = f (1 - f) + 1.2 f² - 0.92 (1 - f)² = 0.238170 + 0.183678 - 0.340948 = 0.080900
    EXPECT_NEAR(r.dZetaNL, 0.080900, 1e-6);
    // p_J = 1.080900 · 0.5 · 0.875021 · 1.251527² · 1.5 = 1.11108 Pa
    EXPECT_NEAR(r.dPNL, 1.11108, 1e-5);

    // The state carries the mixture on; the temperature condition's block is untouched.
    EXPECT_NEAR(W.dM, 0.03285339, 1e-8);
    EXPECT_EQ(W.OB.dTe, r.dTempMisch);
    EXPECT_EQ(W.OB.dCpa, r.dCpLuft);
    EXPECT_EQ(W.OB.dCO2, r.dCO2Misch);
    EXPECT_EQ(W.OB.dR, r.dRMisch);
    // cp coefficients × ṁ CO2_0 / (f3 CO2_0 + 1) / N / CO2_M, N = 0.02 / 1.027 + 0.01285339:
    // 0.02 · 9 / 1.027 / 0.03232762 / 5.50587 = 0.984697
    EXPECT_NEAR(W.OB.dCp_f0, 5.3 * 0.984697, 1e-5);
    EXPECT_NEAR(W.OB.dCp_f3, 0.003 * 0.984697, 1e-8);
    EXPECT_EQ(W.MB.dTe, 150.0);
    EXPECT_EQ(v.aVentil1Temp[0]->dMNL, 0.0);
    EXPECT_EQ(v.aVentil2Druck[0]->dMNL, 0.0);  // one valve: the second's records stay empty

    EXPECT_NEAR(v.GetVentilDruck(0), 52.0928 + 1.11108, 1e-4);
    EXPECT_EQ(v.GetVentilDruck(1), 0.0);
}

TEST_F(Mischen, TemperaturePassWritesOnlyItsRecords)
{
    v.Berechnung_T(W, 0.03, 1, -1);
    const double druck = v.aVentil1Druck[0]->dTempMisch;
    W.bTempBed = 1;
    W.dM = 0.02;
    v.Berechnung_T(W, 0.03, 1, 0);
    EXPECT_NEAR(v.aVentil1Temp[0]->dTempMisch, 98.3694, 1e-4);  // the same gas in block MB
    EXPECT_EQ(v.aVentil1Druck[0]->dTempMisch, druck);
    EXPECT_EQ(W.MB.dTe, v.aVentil1Temp[0]->dTempMisch);
}

TEST_F(Mischen, SecondValveMixesIntoWhatTheFirstLeft)
{
    v.bZweitesVentil = 1;
    v.cwdZeta2.m_dW = 30.0;
    v.dDurchm2 = 0.1;
    v.Berechnung_T(W, 0.03, 1, -1);
    // both exhaust-air flows: 0.02 + 2 · 0.01285339
    EXPECT_NEAR(W.dM, 0.04570678, 1e-8);
    const CNebWerte& r2 = *v.aVentil2Druck[0];
    EXPECT_NEAR(r2.dMNL, 0.01285339, 1e-8);
    EXPECT_LT(r2.dTempMisch, v.aVentil1Druck[0]->dTempMisch);
    EXPECT_EQ(W.OB.dTe, r2.dTempMisch);
    EXPECT_GT(v.GetVentilDruck(1), 0.0);
}

TEST_F(Mischen, CaseRecordsFollowTheCaseIndex)
{
    v.Berechnung_T(W, 0.03, 1, -1);
    EXPECT_EQ(v.nLetzterFall, 0);
    v.Berechnung_T(W, 0.03, 1, 0);  // the same case again: no new record
    EXPECT_EQ(v.aVentil1Druck.size(), 1u);
    v.Berechnung_T(W, 0.03, 2, 1);
    EXPECT_EQ(v.nLetzterFall, 1);
    EXPECT_EQ(v.aVentil2Temp.size(), 2u);
    // A case index that jumps ahead gets records up to it.
    v.Berechnung_T(W, 0.03, 2, 4);
    EXPECT_EQ(v.nLetzterFall, 4);
    for (CNebWerteListe* a : {&v.aVentil1Druck, &v.aVentil1Temp, &v.aVentil2Druck, &v.aVentil2Temp})
        EXPECT_EQ(a->size(), 5u);
    EXPECT_GT(v.aVentil1Druck[4]->dMNL, 0.0);
    // Back to a slot that exists: its records are made new.
    v.aVentil1Druck[1]->dMNL = 0.0;
    v.nLetzterFall = 0;
    v.aVentil1Temp[1]->dMNL = 7.0;
    v.Berechnung_T(W, 0.03, 2, 1);
    EXPECT_EQ(v.aVentil1Temp[1]->dMNL, 0.0);
    EXPECT_GT(v.aVentil1Druck[1]->dMNL, 0.0);
    // A new run starts over.
    v.Berechnung_T(W, 0.03, 1, -1);
    EXPECT_EQ(v.aVentil1Druck.size(), 1u);
}

TEST_F(Mischen, GasWithoutCO2OrWithoutFlowKeepsFiniteNumbers)
{
    // heat generators off: air in the flue, CO2 0
    W.OB.dCO2 = 0.0;
    W.OB.dH2O = 1.1;
    v.Berechnung_T(W, 0.03, 1, -1);
    EXPECT_EQ(W.OB.dCO2, 0.0);
    for (double x : {W.OB.dCp_f0, W.OB.dCp_f1, W.OB.dCp_f2, W.OB.dCp_f3, W.OB.dTe, W.OB.dR})
        EXPECT_TRUE(std::isfinite(x));
    // ṁ / N: 0.02 / (0.02 + 0.01285339) = 0.608766; CO2_0 / CO2_M = (ṁ_L R_L (100 - σ_M) + G) / G
    EXPECT_NEAR(W.OB.dCp_f0 / 5.3, 0.608766 * (0.01285339 * 288 * (100 - v.aVentil1Druck[0]->dH2OMisch) +
                                                0.02 * 300 * 98.9) / (0.02 * 300 * 98.9),
                1e-5);

    AbgasZustand leer = W;
    leer.dM = 0.0;
    CAbluftVentil w;
    w.pAufbau = &aufbau;
    w.dDurchm1 = 0.1;
    w.Berechnung_T(leer, 0.03, 1, -1);
    EXPECT_NEAR(leer.OB.dTe, 15.0, 1e-9);  // nothing but the exhaust air
    EXPECT_EQ(leer.OB.dCp_f0, 0.0);
    EXPECT_NEAR(leer.OB.dR, 288.0, 1e-9);
}

TEST_F(Mischen, MissingLayoutOrDiameterStopsWithTheCalculationError)
{
    CAbluftVentil ohneAufbau;
    EXPECT_THROW(ohneAufbau.Berechnung_T(W, 0.03, 1, -1), CCalcExeption);
    // Without a diameter no other trial temperature helps: the error ends the run.
    v.dDurchm1 = 0.0;
    try {
        v.Berechnung_T(W, 0.03, 1, -1);
        ADD_FAILURE() << "no error";
    } catch (const CCalcExeption& e) {
        EXPECT_TRUE(e.IstAusserGrenzen());
    }
}

TEST_F(Ventil, NeverCalculatedValvesShowNoPressure)
{
    CAbluftVentil v;
    EXPECT_EQ(v.GetVentilDruck(0), 0.0);
    EXPECT_EQ(v.GetVentilDruck(1), 0.0);
}

}  // namespace
