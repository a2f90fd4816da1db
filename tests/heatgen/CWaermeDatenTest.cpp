// The heat generator's data: default formulas, derivations, part-load start values, setting
// values, limits and the check.
#include <cmath>
#include <string>

#include "WaermeTestUmgebung.h"
#include "platform/Interfaces.h"

namespace {

// ---------------------------------------------------------------- default formulas

enum Formel { ETA, CO2, PW };

struct VorschlagFall {
    const char* name;
    int brennstoff;
    Formel formel;
    double x;       // output, kW
    double wert;
    short status;   // 3: unchanged (no formula)
};

class Vorschlag : public WaermeTest, public ::testing::WithParamInterface<VorschlagFall> {};

TEST_P(Vorschlag, FollowsTheFormulaOfTheFuelGroup)
{
    const VorschlagFall& f = GetParam();
    auto w = NeueWaerme(f.brennstoff);
    short status = WS_NICHT_GESETZT;
    double wert = 0.0;
    switch (f.formel) {
    case ETA: wert = w->CalcEtaVorschlag(f.x, &status); break;
    case CO2: wert = w->CalcCO2Vorschlag(f.x, &status); break;
    case PW: wert = w->CalcPwVorschlag(f.x, CWaerme::LAST_VOLL, &status); break;
    }
    EXPECT_NEAR(wert, f.wert, 1e-9);
    EXPECT_EQ(status, f.status);
}

// log10 values: 10 → 1, 20 → 1.30103, 50 → 1.69897, 100 → 2, 200 → 2.30103, 500 → 2.69897,
// 1000 → 3, 2000 → 3.30103. Results rounded to 2 decimals.
INSTANTIATE_TEST_SUITE_P(
    Gruppen, Vorschlag,
    ::testing::Values(
        // Efficiency.
        VorschlagFall{"Holz1200", B_HOLZ, ETA, 1200, 76.8, 1},      // above 1000: capped
        VorschlagFall{"Holz1000", B_HOLZ, ETA, 1000, 76.8, 2},      // 51.6 + 8.4·3
        VorschlagFall{"Holz100", B_HOLZ, ETA, 100, 68.4, 2},        // 51.6 + 8.4·2
        VorschlagFall{"Kohle2500", B_KOHLE, ETA, 2500, 83.0, 1},    // above 2000: capped
        VorschlagFall{"Kohle2000", B_KOHLE, ETA, 2000, 83.01, 2},   // 68.65 + 4.35·3.30103 = 83.0095
        VorschlagFall{"Oel1200", B_OEL, ETA, 1200, 88.0, 2},        // above 1000: 88, a proposal
        VorschlagFall{"Gas100", B_GAS_GEBLAESE, ETA, 100, 87.0, 2}, // 85 + 2
        VorschlagFall{"UnbekanntEta", B_UNBEKANNT, ETA, 100, 0.0, 3},
        // CO2 (wood FX 6 / 2, coal 4.1 / 2.69, gas 8.6 / 0.05 / 9.5).
        VorschlagFall{"Holz1200CO2", B_HOLZ, CO2, 1200, 12.0, 1},
        VorschlagFall{"Holz20CO2", B_HOLZ, CO2, 20, 8.6, 2},        // 6 + 2·1.30103 = 8.602
        VorschlagFall{"Holz10CO2", B_HOLZ, CO2, 10, 8.0, 2},        // not above 10
        VorschlagFall{"Kohle2500CO2", B_KOHLE, CO2, 2500, 13.0, 1},
        VorschlagFall{"Kohle200CO2", B_KOHLE, CO2, 200, 10.29, 2},  // 4.1 + 2.69·2.30103 = 10.2898
        VorschlagFall{"Kohle100CO2", B_KOHLE, CO2, 100, 9.5, 2},    // not above 100
        VorschlagFall{"Gas200CO2", B_GAS_GEBLAESE, CO2, 200, 9.5, 2},  // FX3
        VorschlagFall{"Gas10CO2", B_GAS_GEBLAESE, CO2, 10, 9.05, 2},   // 8.6 / (1 − 0.05) = 9.0526
        VorschlagFall{"UnbekanntCO2", B_UNBEKANNT, CO2, 100, 0.0, 3},
        // Draught.
        VorschlagFall{"Holz60Pw", B_HOLZ, PW, 60, 25.5, 1},
        VorschlagFall{"Holz50Pw", B_HOLZ, PW, 50, 25.48, 2},        // 15·1.69897 = 25.4846
        VorschlagFall{"Kohle2000Pw", B_KOHLE, PW, 2000, 80.0, 2},
        VorschlagFall{"Kohle500Pw", B_KOHLE, PW, 500, 64.95, 2},    // 50·2.69897 − 70 = 64.9485
        VorschlagFall{"Kohle100Pw", B_KOHLE, PW, 100, 30.0, 2},     // 15·2
        VorschlagFall{"Oel200Pw", B_OEL, PW, 200, 41.59, 2},        // 38.5·2.30103 − 47 = 41.5897
        VorschlagFall{"Oel100Pw", B_OEL, PW, 100, 30.0, 2},
        VorschlagFall{"NullLeistung", B_OEL, PW, 0, 0.0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaermeTest, MassFlowAndHeatInputFollowEachOther)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    // M = (3.6 / 9.5 + 0.05) · 100 / 1000 = 0.428947 · 0.1 = 0.0428947 → 0.04289
    EXPECT_DOUBLE_EQ(w->CalcMassenstrom(100.0, 9.5), 0.04289);
    // Q_F = 0.04289 · 1000 / 0.428947 = 99.9888 → 99.99
    EXPECT_DOUBLE_EQ(w->CalcQf(0.04289, 9.5), 99.99);
    EXPECT_EQ(w->CalcMassenstrom(100.0, 0.0), 0.0);  // no CO2: nothing to divide
}

TEST_F(WaermeTest, VolumeFlowAtStandardStateGivesTheMassFlow)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    w->VolFlag = 1;
    // M = 100 · 101320 / 983340 / ((0.003 · 10 + 1) · 288) = 10.30366 / 296.64 = 0.0347346 → 0.03473
    EXPECT_DOUBLE_EQ(w->CalcMassenstromVol(100.0, 10.0, 200.0, &w->M), 0.03473);
    EXPECT_EQ(w->M.m_nStatus, WS_VORSCHLAG);
    // Operating state at 97000 Pa and 100 °C: 100 · 273.15 / 373.15 = 73.2011 m³/h at 0 °C;
    // M = 73.2011 · 97000 / 983340 / 296.64 = 0.0243423 → 0.02434
    w->VolFlag = 2;
    EXPECT_DOUBLE_EQ(w->CalcMassenstromVol(100.0, 10.0, 100.0), 0.02434);
    // The site's pressure whether or not a run has set the base data's, and whichever air condition it
    // ended in: at 1000 m and 15 °C p_L = 97000 exp(−9.81 · 1000 / (288 · 288.15)) = 86185.33 Pa;
    // M = 73.2011 · 86185.33 / 983340 / 296.64 = 0.0216281 → 0.02163.
    CGrunddaten& gd = m_aufbau->Grunddaten;
    gd.m_cwdGeoHoehe.m_dW = 1000.0;
    gd.m_dLuftdruckAktuell = 0.0;
    EXPECT_DOUBLE_EQ(w->CalcMassenstromVol(100.0, 10.0, 100.0), 0.02163);
    gd.CalcLuftdruck();
    gd.SetFall(2);
    EXPECT_DOUBLE_EQ(w->CalcMassenstromVol(100.0, 10.0, 100.0), 0.02163);
}

// ---------------------------------------------------------------- entered values

TEST_F(WaermeTest, EnteredValuesAreNeverOverwritten)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    w->Qn.m_dW = 100.0;
    w->WertGeaendert(&w->Qn);
    // Derived: η 87, Q_F = 100·100/87 = 114.9425, CO2 = 8.6/0.9 = 9.5556 → 9.56,
    // M = (3.6/9.56 + 0.05)·0.1149425 = 0.0490309 → 0.04903, Pw = 15·2 = 30.
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 87.0);
    EXPECT_NEAR(w->Qf.m_dW, 114.9425, 1e-4);
    EXPECT_DOUBLE_EQ(w->CO2.m_dW, 9.56);
    EXPECT_DOUBLE_EQ(w->M.m_dW, 0.04903);
    EXPECT_DOUBLE_EQ(w->Pw.m_dW, 30.0);
    EXPECT_DOUBLE_EQ(w->Pwu.m_dW, -30.0);

    // The user enters η 90 and later the mass flow; a new output keeps both.
    w->Eta.m_dW = 90.0;
    w->WertGeaendert(&w->Eta);
    EXPECT_EQ(w->Eta.m_nStatus, WS_EINGABE);
    w->M.m_dW = 0.08;
    w->WertGeaendert(&w->M);
    w->Qn.m_dW = 200.0;
    w->WertGeaendert(&w->Qn);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 90.0);
    EXPECT_NEAR(w->Qf.m_dW, 222.2222, 1e-4);  // 200·100/90
    EXPECT_DOUBLE_EQ(w->CO2.m_dW, 9.5);       // derived values still follow: above 100 kW FX3
    EXPECT_DOUBLE_EQ(w->M.m_dW, 0.08);

    // With the heat input entered the efficiency follows the output instead.
    w->QfFlag = 1;
    w->Qf.m_dW = 250.0;
    w->WertGeaendert(&w->Qf);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 80.0);  // 200 / 250 · 100
    w->Qn.m_dW = 225.0;
    w->WertGeaendert(&w->Qn);
    EXPECT_DOUBLE_EQ(w->Qf.m_dW, 250.0);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 90.0);  // 225 / 250 · 100

    // A standard boiler follows the defaults whatever was entered.
    w->QfFlag = 0;
    w->Normkessel.m_sW = 1;
    w->Qn.m_dW = 100.0;
    w->WertGeaendert(&w->Qn);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 87.0);
    EXPECT_EQ(w->Eta.m_nStatus, WS_VORSCHLAG);
}

// An entry of 0 changes nothing derived from it; only the overpressure, which is the same pressure,
// follows a draught of 0 Pa.
TEST_F(WaermeTest, AnEntryOfZeroChangesNothing)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    w->Qn.m_dW = 100.0;
    w->WertGeaendert(&w->Qn);
    w->Pw.m_dW = 0.0;
    EXPECT_EQ(w->WertGeaendert(&w->Pw), 1);
    EXPECT_EQ(w->Pwu.m_dW, 0.0);
    EXPECT_EQ(w->Pw.m_nStatus, WS_VORSCHLAG);
    CWDouble fremd;
    EXPECT_EQ(w->WertGeaendert(&fremd), 0);
}

TEST_F(WaermeTest, OverpressureIsTheNegativeDraught)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    w->Qn.m_dW = 100.0;
    w->Pwu.m_dW = 15.0;
    w->WertGeaendert(&w->Pwu);
    EXPECT_DOUBLE_EQ(w->Pw.m_dW, -15.0);
    EXPECT_EQ(w->Pw.m_nStatus, WS_EINGABE);
    EXPECT_EQ(w->Pwu.m_nStatus, WS_EINGABE);
}

// ---------------------------------------------------------------- part load

TEST_F(WaermeTest, PartLoadStartValuesConvergeOnTheOutputOfThePartLoadMassFlow)
{
    auto w = NeueWaerme(B_GAS_GEBLAESE);
    w->Qn.m_dW = 100.0;
    w->M.m_dW = 0.05;
    w->CO2.m_dW = 9.5;
    w->Eta.m_dW = 87.0;
    w->Tw.m_dW = 150.0;
    w->Pw.m_dW = 30.0;
    w->SetTeillastStartwerte();
    // Start: M_TL = 0.05/3, CO2_TL 9.5, e 0.87, Qn_TL 25.
    // 1: Q_F = 16.6667/(3.6/9.5 + 0.05) = 38.85, Qn = 33.7995, η = 85 + log 33.7995 = 86.53, CO2 = 9.31
    // 2: Q_F = 16.6667/(3.6/9.31 + 0.05) = 38.17, Qn = 38.17·0.8653 = 33.0285, η 86.52, CO2 9.31
    // 3: Q_F 38.17, Qn = 38.17·0.8652 = 33.02468: changed by less than 0.01 → stop.
    EXPECT_NEAR(w->M_TL.m_dW, 0.0166667, 1e-7);
    EXPECT_NEAR(w->Qn_TL.m_dW, 33.024684, 1e-6);
    EXPECT_DOUBLE_EQ(w->Qf_TL.m_dW, 38.17);
    EXPECT_NEAR(w->Eta_TL.m_dW, 86.52, 1e-9);
    EXPECT_DOUBLE_EQ(w->CO2_TL.m_dW, 9.31);
    EXPECT_DOUBLE_EQ(w->Tw_TL.m_dW, 100.0);
    // Pw_TL = 15 · log 33.024684 = 22.7826 → 22.78, below the full-load 30.
    EXPECT_DOUBLE_EQ(w->Pw_TL.m_dW, 22.78);
    EXPECT_DOUBLE_EQ(w->Pwu_TL.m_dW, -22.78);
}

TEST_F(WaermeTest, PartLoadStartValuesNeedRatedOutputAndCO2Rows)
{
    for (int fall = 0; fall < 2; ++fall) {
        auto w = NeueWaerme(B_GAS_GEBLAESE);
        w->Qn.m_dW = 100.0;
        w->M.m_dW = 0.05;
        w->CO2.m_dW = 9.5;
        w->Eta.m_dW = 87.0;
        (fall == 0 ? w->VolFlag : w->O2Flag) = 1;
        w->SetTeillastStartwerte();
        EXPECT_EQ(w->Qn_TL.m_dW, 0.0);
        EXPECT_EQ(w->M_TL.m_dW, 0.0);
    }
}

TEST_F(WaermeTest, PartLoadDraughtNeverExceedsTheFullLoadDraught)
{
    auto w = NeueWaerme(B_HOLZ);
    w->Pw.m_dW = 20.0;
    w->Qn_TL.m_dW = 60.0;  // proposal 25.5 above the full-load 20
    w->SetVorschlag(&w->Pw_TL);
    EXPECT_DOUBLE_EQ(w->Pw_TL.m_dW, 20.0);
    EXPECT_DOUBLE_EQ(w->Pwu_TL.m_dW, -20.0);
    EXPECT_EQ(w->Pw_TL.m_nStatus, WS_EINGABE);
}

// ---------------------------------------------------------------- setting value

TEST_F(WaermeTest, SettingValuesLieOnTheLineBetweenPartAndFullLoad)
{
    auto w = NeueWaerme();
    w->Einstellwert.m_sW = 1;
    w->Qn.m_dW = 100.0;
    w->Qn_TL.m_dW = 40.0;
    w->M.m_dW = 0.05;
    w->M_TL.m_dW = 0.02;
    w->Tw.m_dW = 160.0;
    w->Tw_TL.m_dW = 100.0;
    w->Pw.m_dW = 30.0;
    w->Pw_TL.m_dW = 20.0;
    w->CO2.m_dW = 10.0;
    w->CO2_TL.m_dW = 8.0;
    w->Qn_EW.m_dW = 70.0;  // halfway
    w->CalcEinstellwerte();
    EXPECT_DOUBLE_EQ(w->M_EW.m_dW, 0.035);
    EXPECT_DOUBLE_EQ(w->Tw_EW.m_dW, 130.0);
    EXPECT_DOUBLE_EQ(w->Pw_EW.m_dW, 25.0);
    EXPECT_DOUBLE_EQ(w->CO2_EW.m_dW, 9.0);
    // 85 kW: a quarter from full load: 0.02 + 45/60 · 0.03 = 0.0425
    w->Qn_EW.m_dW = 85.0;
    w->CalcEinstellwerte();
    EXPECT_DOUBLE_EQ(w->M_EW.m_dW, 0.0425);

    // Equal outputs: the part-load values.
    w->Qn_TL.m_dW = 100.0;
    w->CalcEinstellwerte();
    EXPECT_DOUBLE_EQ(w->M_EW.m_dW, 0.02);
    EXPECT_DOUBLE_EQ(w->Tw_EW.m_dW, 100.0);
}

// A value typed for the setting is the planner's: it stays while the others follow the loads, and
// F3 puts the value on the line back, marked as the program's.
TEST_F(WaermeTest, ATypedSettingValueStaysThePlannersUntilF3)
{
    brn::ProgramState().m_decimal = ".";
    auto w = NeueWaerme();
    w->Teillast.m_sW = 1;
    w->Einstellwert.m_sW = 1;
    w->Qn.m_dW = 100.0;
    w->Qn_TL.m_dW = 40.0;
    w->CO2.m_dW = 10.0;
    w->CO2_TL.m_dW = 8.0;
    w->Tw.m_dW = 160.0;
    w->Tw_TL.m_dW = 100.0;
    for (CWDouble* p : {&w->Qn, &w->Qn_TL, &w->CO2, &w->CO2_TL, &w->Tw, &w->Tw_TL}) p->m_nStatus = WS_EINGABE;
    w->Qn_EW.m_dW = 70.0;  // halfway: CO2 9 %, 130 °C on the line
    w->WertGeaendert(&w->Qn_EW);
    EXPECT_EQ(w->Qn_EW.m_nStatus, WS_EINGABE);
    ASSERT_DOUBLE_EQ(w->CO2_EW.m_dW, 9.0);
    ASSERT_EQ(w->CO2_EW.m_nStatus, WS_VORSCHLAG);

    w->CO2_EW.m_dW = 14.0;
    w->WertGeaendert(&w->CO2_EW);
    EXPECT_EQ(w->CO2_EW.m_nStatus, WS_EINGABE);
    EXPECT_EQ(w->CO2_EW.GetText(), "14");
    w->Qn_EW.m_dW = 85.0;  // a quarter from full load: 145 °C
    w->WertGeaendert(&w->Qn_EW);
    EXPECT_DOUBLE_EQ(w->CO2_EW.m_dW, 14.0);
    EXPECT_DOUBLE_EQ(w->Tw_EW.m_dW, 145.0);

    w->SetVorschlag(&w->CO2_EW);
    EXPECT_EQ(w->CO2_EW.m_nStatus, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(w->CO2_EW.m_dW, 9.5);  // 8 + 45/60 · 2
    EXPECT_EQ(w->CO2_EW.GetText(), "9.5*");
}

// The set values lie between part and full load: without part load they count nowhere, whatever
// the switch holds, and the planner can tick the switch only with part load on an appliance that
// takes a set value (not an open fireplace, kind 1, nor the other appliances, kind 3).
TEST_F(WaermeTest, TheSetValueCountsOnlyWithPartLoad)
{
    struct Fall {
        const char* name;
        short nTeillast, nEinstellwert;
        short nArt;  // the layout's kind of appliance
        bool bMit, bWaehlbar;
    };
    const Fall faelle[] = {
        {"neither", 0, 0, 0, false, false},
        {"part load", 1, 0, 0, false, true},
        {"part load and set value", 1, 1, 0, true, true},
        {"set value without part load", 0, 1, 0, false, false},
        {"exhaust-air system", 1, 0, 2, false, true},
        {"open fireplace", 1, 0, 1, false, false},
        {"other appliance", 1, 1, 3, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_aufbau->Feuerstaette.m_sW = f.nArt;
        auto w = NeueWaerme();
        w->Teillast.m_sW = f.nTeillast;
        w->Einstellwert.m_sW = f.nEinstellwert;
        EXPECT_EQ(w->MitEinstellwert(), f.bMit);
        EXPECT_EQ(w->EinstellwertWaehlbar(), f.bWaehlbar);
        // Full load runs at the set values exactly where they count.
        EXPECT_EQ(&w->GetVolllastWert(w->M), f.bMit ? &w->M_EW : &w->M);
    }
}

// A switch no page makes (Einstellwert without Teillast, from a file of an earlier version or an
// import) goes off as every run reads it; the heat generator waits for its page, and one message
// names it and the two switches. Any other pair is left alone, without a word.
TEST_F(WaermeTest, ASetValueWithoutPartLoadIsSwitchedOffAndWaitsWithAWord)
{
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    for (short teil : {0, 1})
        for (short ew : {0, 1}) {
            SCOPED_TRACE("Teillast " + std::to_string(teil) + ", Einstellwert " + std::to_string(ew));
            meldungen.m_entries.clear();
            auto w = NeueWaerme();
            w->Teillast.m_sW = teil;
            w->Einstellwert.m_sW = ew;
            w->m_nStatus = CISCBase::STATUS_GUELTIG;
            const bool bOhneSeite = ew != 0 && teil == 0;
            EXPECT_EQ(w->PruefeSchalter(), bOhneSeite);
            EXPECT_EQ(w->Teillast.m_sW, teil);
            EXPECT_EQ(w->Einstellwert.m_sW, bOhneSeite ? 0 : ew);
            EXPECT_EQ(w->m_nStatus, bOhneSeite ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG);
            if (!bOhneSeite) {
                EXPECT_TRUE(meldungen.m_entries.empty());
                continue;
            }
            ASSERT_EQ(meldungen.m_entries.size(), 1u);
            const std::string& text = meldungen.m_entries.front().text;
            for (const char* wort : {"Feuerstätte", "„Einstellwert“", "„Teillast“"})
                EXPECT_NE(text.find(wort), std::string::npos) << wort << " missing in\n" << text;
            // Asked again, the switch stands as the page shows it.
            meldungen.m_entries.clear();
            EXPECT_FALSE(w->PruefeSchalter());
            EXPECT_TRUE(meldungen.m_entries.empty());
        }
}

// ---------------------------------------------------------------- limits and check

TEST_F(WaermeTest, PartAndFullLoadBoundEachOther)
{
    auto w = NeueWaerme();
    w->Teillast.m_sW = 1;
    w->Qn.m_dW = 100.0;
    w->Qn_TL.m_dW = 30.0;
    w->Tw.m_dW = 160.0;
    w->Pw.m_dW = 30.0;
    w->Pw_TL.m_dW = 0.0;
    w->RefreshWerte();
    EXPECT_DOUBLE_EQ(w->Qn_TL.m_dMax, 100.0);
    EXPECT_DOUBLE_EQ(w->Qn.m_dMin, 30.0);
    EXPECT_DOUBLE_EQ(w->Tw_TL.m_dMax, 160.0);
    EXPECT_DOUBLE_EQ(w->Tw.m_dMin, 20.0);   // Tw_TL not entered: the INI limit
    EXPECT_DOUBLE_EQ(w->Pw_TL.m_dMax, 30.0);
    EXPECT_DOUBLE_EQ(w->Pw.m_dMin, 0.0);
    // CO2 up to the fuel's maximum.
    EXPECT_DOUBLE_EQ(w->CO2.m_dMax, 20.0);
}

TEST_F(WaermeTest, CheckReportsTheFaultyValuesOfBothLoads)
{
    auto w = NeueWaerme();
    w->Qn.m_dW = 100.0;
    w->WertGeaendert(&w->Qn);
    w->Tw.m_dW = 150.0;
    w->Dhw.m_dW = 0.1;
    w->Beta.m_dW = 0.9;
    std::string text;
    std::vector<int> ids;
    EXPECT_EQ(w->CheckWerte(&text, &ids), 0);
    EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_GUELTIG);

    // An O2 content outside its limits, full and part load alike.
    w->O2Flag = 1;
    w->O2.m_dW = 25.0;
    w->Teillast.m_sW = 1;
    w->Qn_TL.m_dW = 40.0;
    w->WertGeaendert(&w->Qn_TL);
    w->Tw_TL.m_dW = 100.0;
    w->O2_TL.m_dW = 0.5;
    EXPECT_EQ(w->CheckWerte(&text, &ids), 1);
    EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 101), 1);  // O2
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 114), 1);  // O2_TL
    EXPECT_NE(text.find("O2"), std::string::npos);
}

TEST_F(WaermeTest, OvalSpigotPassesTheCheckWhateverItsSides)
{
    auto w = NeueWaerme();
    w->Qn.m_dW = 100.0;
    w->WertGeaendert(&w->Qn);
    w->Tw.m_dW = 150.0;
    w->Beta.m_dW = 0.9;
    w->QForm.m_sW = 3;
    w->L1.m_dW = 50.0;
    EXPECT_EQ(w->CheckWerte(nullptr, nullptr), 0);
    w->QForm.m_sW = 2;
    EXPECT_EQ(w->CheckWerte(nullptr, nullptr), 1);
}

TEST_F(WaermeTest, CappedDefaultsOnlyInformInRestrictiveMode)
{
    auto w = NeueWaerme(B_HOLZ);
    w->Qn.m_dW = 1200.0;
    w->WertGeaendert(&w->Qn);
    EXPECT_DOUBLE_EQ(w->Eta.m_dW, 76.8);
    EXPECT_EQ(w->Eta.m_nStatus, WS_PROGRAMM);
    w->Tw.m_dW = 150.0;
    w->Dhw.m_dW = 0.3;
    brn::ProgramState().m_restriktiv = true;
    brn::HeadlessMessages().m_entries.clear();
    w->CheckWerte(nullptr, nullptr);
    // η, CO2 (12) and Pw (25.5) are all capped: three notices.
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 3u);
    EXPECT_NE(brn::HeadlessMessages().m_entries[0].text.find("Wirkungsgrad"), std::string::npos);
    brn::ProgramState().m_restriktiv = false;
    brn::HeadlessMessages().m_entries.clear();
    w->CheckWerte(nullptr, nullptr);
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
}

TEST_F(WaermeTest, OpenFireplaceDerivesItsValuesFromTheOpening)
{
    m_aufbau->Feuerstaette.m_sW = 1;
    auto w = NeueWaerme(B_HOLZ);
    w->Dhw.m_dW = 0.2;
    w->UpdateGeometrie();
    w->FeuBr.m_dW = 0.8;
    w->FeuH.m_dW = 0.6;
    w->WertGeaendert(&w->FeuH);
    // A = 0.48 m², wider than high: M = 0.48 · 0.5 / 3.6 = 0.0666667
    EXPECT_NEAR(w->M.m_dW, 0.0666667, 1e-7);
    EXPECT_DOUBLE_EQ(w->CO2.m_dW, 1.0);
    EXPECT_DOUBLE_EQ(w->Tw.m_dW, 80.0);
    // Pw = 1.5 · 0.5 · M² / (A_spigot² · 0.9167), A_spigot = π · 0.01 = 0.0314159
    const double a = 3.141592654 * 0.2 * 0.2 / 4.0;
    EXPECT_NEAR(w->Pw.m_dW, 0.75 * 0.0666667 * 0.0666667 / (a * a * 0.9167), 1e-5);
    // β = 0.48 · 360 · 1.2 / 3600 / M = 0.864 → 0.86
    EXPECT_DOUBLE_EQ(w->Beta.m_dW, 0.86);
}

TEST_F(WaermeTest, AnnulusAreaLeavesRoomForTheSpigot)
{
    auto w = NeueWaerme();
    w->Dhw.m_dW = 0.1;
    w->Dha.m_dW = 0.15;
    w->Konz.m_sW = 1;
    w->CalcLuftFlaeche();
    // π/4 · (0.15² − 0.102²) = 0.785398 · (0.0225 − 0.010404) = 0.0095002
    EXPECT_NEAR(w->LuftFlaeche.m_dW, 0.0095002, 1e-7);
    w->Konz.m_sW = 2;
    w->CalcLuftFlaeche();
    EXPECT_NEAR(w->LuftFlaeche.m_dW, 0.0176715, 1e-7);
    w->RefreshWerte();
    w->Konz.m_sW = 1;
    w->RefreshWerte();
    EXPECT_DOUBLE_EQ(w->Dha.m_dMin, 0.12);
}

// ---------------------------------------------------------------- kinds and texts

TEST_F(WaermeTest, FanTestsHaveOppositeMeanings)
{
    struct Fall { int brennstoff; short art; bool ohne; };
    // Gas with fan, gas without fan, oil kind 0 (without) and kind 1 (with), wood.
    for (const Fall& f : {Fall{B_GAS_GEBLAESE, 0, false}, Fall{B_GAS_OHNE, 0, true}, Fall{B_OEL, 0, true},
                          Fall{B_OEL, 1, false}, Fall{B_HOLZ, 0, true}}) {
        auto w = NeueWaerme(f.brennstoff);
        w->Geraeteart.m_sW = f.art;
        EXPECT_EQ(w->IsOhneGeblaese(), f.ohne) << f.brennstoff << "/" << f.art;
        EXPECT_EQ(w->IsGeblaese(), !f.ohne) << f.brennstoff << "/" << f.art;
    }
}

TEST_F(WaermeTest, ApplianceTextAndCategoryFollowFuelNumberAndKind)
{
    auto w = NeueWaerme(B_GAS_OHNE);
    w->Geraeteart.m_sW = 3;
    EXPECT_EQ(w->GetGeraeteText(), "Umlaufwasserheizer");
    EXPECT_EQ(w->GetGeraeteArt(), 7);
    w->Brennstoff.m_sW = B_HOLZ;
    w->Geraeteart.m_sW = 1;
    EXPECT_EQ(w->GetGeraeteText(), "Kaminofen");
    EXPECT_EQ(w->GetGeraeteArt(), 1052);
    w->Brennstoff.m_sW = B_UNBEKANNT;  // fuel number 30
    EXPECT_EQ(w->GetGeraeteText(), "");
    EXPECT_EQ(w->GetGeraeteArt(), 99);
    EXPECT_TRUE(NeueWaerme(B_HOLZ)->CheckBrennstoffNr());
    EXPECT_TRUE(NeueWaerme(B_GAS_GEBLAESE)->CheckBrennstoffNr());
    EXPECT_FALSE(NeueWaerme(B_GAS_OHNE)->CheckBrennstoffNr());
}

TEST_F(WaermeTest, CopyTakesEverythingButTheIterationMemory)
{
    auto a = NeueWaerme(B_OEL);
    a->Qn.m_dW = 100.0;
    a->WertGeaendert(&a->Qn);
    a->Hersteller.m_cs = "Hersteller";
    a->Kennlinien.m_cwsArt.m_sW = 2;
    a->Kennlinien.WertGeaendert(&a->Kennlinien.m_cwsArt);
    a->Schaetzwert = 0.5;
    a->Betriebsart = 0;
    a->m_nBelegung = 2;
    a->m_nPosition = 3;
    auto b = NeueWaerme();
    EXPECT_TRUE(*b != *a);
    b->Copy(*a);
    EXPECT_FALSE(*b != *a);
    EXPECT_EQ(b->Hersteller.m_cs, "Hersteller");
    EXPECT_EQ(b->Kennlinien.GetArt(), 2);
    EXPECT_EQ(b->m_nBelegung, 2);
    EXPECT_EQ(b->Schaetzwert, 0.0);
    EXPECT_EQ(b->Betriebsart, 1);
}

}  // namespace
