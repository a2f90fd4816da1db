// The heat generator in a calculation pass and in the pressure balance of EN 13384-2.
#include <cmath>

#include "WaermeTestUmgebung.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"

namespace {

constexpr double kPi = 3.141592654;

class Berechnung : public WaermeTest {
protected:
    void SetUp() override
    {
        WaermeTest::SetUp();
        m_aufbau->Grunddaten.m_cwdSE.m_dW = 1.5;
    }

    // 0.01 kg/s at 150 °C and 9 % CO2 through a round spigot of 0.1 m, draught 10 Pa.
    std::unique_ptr<CWaerme> Geraet(int brennstoff = B_GAS_GEBLAESE)
    {
        auto w = NeueWaerme(brennstoff);
        w->Qn.m_dW = 20.0;
        w->M.m_dW = 0.01;
        w->CO2.m_dW = 9.0;
        w->Tw.m_dW = 150.0;
        w->Pw.m_dW = 10.0;
        w->Pwu.m_dW = -10.0;
        w->Dhw.m_dW = 0.1;
        w->UpdateGeometrie();
        return w;
    }

    AbgasZustand* Rechne(CWaerme& w, int lastfall, int fall, int ende = 0)
    {
        return w.Berechnung(m_lauf, nullptr, lastfall, fall, nullptr, ende);
    }

    CRechenLauf m_lauf;
};

// ---------------------------------------------------------------- case records

TEST_F(Berechnung, CaseRecordsGrowWithTheCaseIndexAndStartAgainAtMinusOne)
{
    auto w = Geraet();
    Rechne(*w, 1, 0);
    EXPECT_EQ(w->AktFall, 0);
    Rechne(*w, 1, 2);
    EXPECT_EQ(w->AktFall, 2);
    EXPECT_EQ(w->DruckRechnen.size(), 3u);
    EXPECT_EQ(w->TempRechnen.size(), 3u);
    Rechne(*w, 1, 1);  // a lower index reuses its records
    EXPECT_EQ(w->DruckRechnen.size(), 3u);
    Rechne(*w, 1, -1);
    EXPECT_EQ(w->AktFall, 0);
    EXPECT_EQ(w->DruckRechnen.size(), 1u);
    EXPECT_EQ(w->TempRechnen.size(), 1u);
}

TEST_F(Berechnung, DeletingACaseMovesTheLastOneIntoItsPlace)
{
    auto w = Geraet();
    for (int fall : {0, 1, 2}) {
        Rechne(*w, 1, fall);
        w->DruckRechnen[static_cast<std::size_t>(fall)]->m_nZaehler = 10 + fall;
    }
    w->DeleteFall(1);
    EXPECT_EQ(w->AktFall, 1);
    ASSERT_EQ(w->DruckRechnen.size(), 2u);
    EXPECT_EQ(w->DruckRechnen[1]->m_nZaehler, 12);
    w->DeleteFall(5);  // beyond the cases: nothing
    EXPECT_EQ(w->AktFall, 1);
    w->DeleteLetzterFall();
    EXPECT_EQ(w->AktFall, 0);
    EXPECT_EQ(w->TempRechnen.size(), 1u);
}

// ---------------------------------------------------------------- state at the spigot

TEST_F(Berechnung, SingleOccupancyStartsTheStateWithTheApplianceData)
{
    auto w = Geraet();
    const AbgasZustand* z = Rechne(*w, 1, -1);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->csName, "CWAERME");
    EXPECT_DOUBLE_EQ(z->dM, 0.01);
    EXPECT_DOUBLE_EQ(z->dPze, 10.0);
    EXPECT_DOUBLE_EQ(z->dFoerderDruck_notwendig, 10.0);
    EXPECT_DOUBLE_EQ(z->OB.dTe, 150.0);
    EXPECT_DOUBLE_EQ(z->MB.dTe, 150.0);
    EXPECT_DOUBLE_EQ(z->OB.dCO2, 9.0);
    EXPECT_DOUBLE_EQ(z->MB.dTempVerbrennLuft, 13.5);
    EXPECT_DOUBLE_EQ(z->OB.dTempVerbrennLuft, 24.0);
    EXPECT_NEAR(z->dAn_1, kPi * 0.01 / 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(z->MB.dCp_f0, 20.0);
    EXPECT_EQ(z->bWrz_An, 1);
    EXPECT_EQ(z->bLAS_ok_P, 1);
    EXPECT_EQ(z->bLAS_ok_T, 1);
    // β = 0.9 (gas): combustion air of 0.01 kg/s at the reference point is 0.009 kg/s.
    w->Beta.m_dW = 0.9;
    z = Rechne(*w, 1, 0);
    EXPECT_DOUBLE_EQ(z->dAbgasMassenstrom_VerbrennLuft, 0.009);
    // Record: R = (1 + 0.003 · 9) · 288 = 295.776, ρ = 97000 / (295.776 · 423.15) = 0.775023.
    const CRechnen& r = *w->DruckRechnen[0];
    EXPECT_NEAR(r.m_cwdR.m_dW, 295.776, 1e-9);
    EXPECT_NEAR(r.m_cwdRho.m_dW, 0.775023, 1e-6);
    EXPECT_EQ(r.m_csVariante, " (VL/Einstellwert)");
}

TEST_F(Berechnung, PartLoadWithoutPartLoadDataIsCalculatedAtFullLoad)
{
    auto w = Geraet();
    w->M_TL.m_dW = 0.004;
    const AbgasZustand* z = Rechne(*w, 2, -1);
    EXPECT_DOUBLE_EQ(z->dM, 0.01);
    w->Teillast.m_sW = 1;
    w->Tw_TL.m_dW = 100.0;
    w->CO2_TL.m_dW = 7.0;
    w->Pw_TL.m_dW = 5.0;
    z = Rechne(*w, 2, -1);
    EXPECT_DOUBLE_EQ(z->dM, 0.004);
    EXPECT_DOUBLE_EQ(z->OB.dTe, 100.0);
    EXPECT_DOUBLE_EQ(z->OB.dCO2, 7.0);
    EXPECT_DOUBLE_EQ(z->dPze, 5.0);
    EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dCO2Start, 9.0);  // the full-load CO2 for c_p
}

struct ReduziertFall {
    const char* name;
    int brennstoff;
    double tw;
    double m, t, pze;
};

class ReduzierteLast : public Berechnung, public ::testing::WithParamInterface<ReduziertFall> {};

TEST_P(ReduzierteLast, AppliesToTheNamedFuelsOnly)
{
    const ReduziertFall& f = GetParam();
    auto w = Geraet(f.brennstoff);
    w->Tw.m_dW = f.tw;
    const AbgasZustand* z = Rechne(*w, BF_VOLLLAST | BF_REDUZIERT, -1);
    EXPECT_DOUBLE_EQ(z->dM, f.m);
    EXPECT_DOUBLE_EQ(z->OB.dTe, f.t);
    EXPECT_DOUBLE_EQ(z->dPze, f.pze);
}

INSTANTIATE_TEST_SUITE_P(
    Brennstoffe, ReduzierteLast,
    ::testing::Values(
        ReduziertFall{"Holz", B_HOLZ, 150.0, 0.002, 80.0, 2.0},          // 20 %: 0.002 kg/s, 30 °C → at least 80, 2 Pa
        ReduziertFall{"HolzHeiss", B_HOLZ, 600.0, 0.002, 120.0, 2.0},    // 0.2 · 600
        ReduziertFall{"GasMitGeblaese", B_GAS_GEBLAESE, 150.0, 0.002, 80.0, 2.0},  // fuel number 0
        ReduziertFall{"GasOhneGeblaese", B_GAS_OHNE, 150.0, 0.01, 150.0, 10.0}),   // fuel number 1: unchanged
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Berechnung, SettingValueReplacesFullAndPartLoad)
{
    auto w = Geraet();
    w->Teillast.m_sW = 1;
    w->Qn.m_dW = 100.0;
    w->Qn_TL.m_dW = 40.0;
    w->Qn_EW.m_dW = 70.0;  // halfway
    w->M.m_dW = 0.05;
    w->M_TL.m_dW = 0.02;
    w->Tw.m_dW = 160.0;
    w->Tw_TL.m_dW = 100.0;
    w->Pw.m_dW = 30.0;
    w->Pw_TL.m_dW = 20.0;
    w->CO2_TL.m_dW = 7.0;
    // Switched on, the set values nobody typed lie between the loads; the run takes them as they are.
    w->SetEinstellwert(true);
    for (int last : {BF_VOLLLAST, BF_TEILLAST}) {
        const AbgasZustand* z = Rechne(*w, last, -1);
        EXPECT_DOUBLE_EQ(z->dM, 0.035) << last;
        EXPECT_DOUBLE_EQ(z->OB.dTe, 130.0) << last;
        EXPECT_DOUBLE_EQ(z->OB.dCO2, 8.0) << last;  // (7 + 9) / 2
        EXPECT_DOUBLE_EQ(z->dPze, 25.0) << last;
    }
}

// What the planner typed for the setting stays his whether the switch is on or off, through runs
// of full load and of the reduced load, and the run takes the column as it stands: typed values as
// typed, the others between the loads. Full load 20 kW, 0.01 kg/s, 150 °C, 9 %, 10 Pa; part load
// 8 kW, 0.004 kg/s, 100 °C, 8 %, 4 Pa; the setting 14 kW, halfway.
TEST_F(Berechnung, TypedSetValuesStayThroughSwitchesAndRuns)
{
    auto w = Geraet();
    w->Teillast.m_sW = 1;
    w->Qn_TL.m_dW = 8.0;
    w->M_TL.m_dW = 0.004;
    w->Tw_TL.m_dW = 100.0;
    w->CO2_TL.m_dW = 8.0;
    w->Pw_TL.m_dW = 4.0;
    w->Pwu_TL.m_dW = -4.0;
    w->SetEinstellwert(true);
    const auto tippe = [&w](CWDouble& wert, double d) {
        wert.m_dW = d;
        w->WertGeaendert(&wert);
    };
    tippe(w->Qn_EW, 14.0);
    // Between the loads: M 0.004 + 0.5 · 0.006 = 0.007, 125 °C, 8.5 %, 7 Pa.
    ASSERT_DOUBLE_EQ(w->M_EW.m_dW, 0.007);
    ASSERT_DOUBLE_EQ(w->Tw_EW.m_dW, 125.0);
    tippe(w->M_EW, 0.008);
    tippe(w->Tw_EW, 90.0);
    const auto getippt = [&w] {
        EXPECT_DOUBLE_EQ(w->Qn_EW.m_dW, 14.0);
        EXPECT_DOUBLE_EQ(w->M_EW.m_dW, 0.008);
        EXPECT_DOUBLE_EQ(w->Tw_EW.m_dW, 90.0);
        for (const CWDouble* p : {&w->Qn_EW, &w->M_EW, &w->Tw_EW}) {
            EXPECT_EQ(p->m_nStatus, WS_EINGABE) << p->m_nID;
            EXPECT_FALSE(p->GetText().ends_with('*')) << p->GetText();
        }
    };
    getippt();

    // Off: full load and a fifth of it run, the column waits untouched; F3 there proposes nothing.
    w->SetEinstellwert(false);
    const AbgasZustand* z = Rechne(*w, BF_VOLLLAST, -1);
    EXPECT_DOUBLE_EQ(z->dM, 0.01);
    EXPECT_DOUBLE_EQ(z->OB.dTe, 150.0);
    EXPECT_DOUBLE_EQ(z->dPze, 10.0);
    z = Rechne(*w, BF_VOLLLAST | BF_REDUZIERT, -1);
    EXPECT_DOUBLE_EQ(z->dM, 0.002);
    EXPECT_DOUBLE_EQ(z->dPze, 2.0);
    w->SetVorschlag(&w->M_EW);
    getippt();
    EXPECT_DOUBLE_EQ(w->Pw_EW.m_dW, 7.0) << "neither full load nor a fifth of it is written into the column";

    // On again: the typed values are not interpolated away, and they are what the run uses; CO2 was
    // nobody's and lies between the loads.
    w->SetEinstellwert(true);
    getippt();
    for (int last : {BF_VOLLLAST, BF_TEILLAST}) {
        z = Rechne(*w, last, -1);
        EXPECT_DOUBLE_EQ(z->dM, 0.008) << last;
        EXPECT_DOUBLE_EQ(z->OB.dTe, 90.0) << last;
        EXPECT_DOUBLE_EQ(z->OB.dCO2, 8.5) << last;
        EXPECT_DOUBLE_EQ(z->dPze, 7.0) << last;
    }
    getippt();
}

// The set values lie between the loads: without part load (a file of an earlier version could
// hold the switch so) they count nowhere, and every load runs as the page shows it, at full load
// or a fifth of it. With part load the same column is what full and part load run at. Full load
// 0.01 kg/s, 150 °C, 10 Pa; the column 0.007 kg/s, 125 °C, 7 Pa.
TEST_F(Berechnung, SetValuesWithoutPartLoadCountNowhere)
{
    struct Fall {
        const char* name;
        short nTeillast;
        int nLast;
        double dM, dPze;  // kg/s, Pa
    };
    const Fall faelle[] = {
        {"full load, no part load", 0, BF_VOLLLAST, 0.01, 10.0},
        {"part load code, no part load", 0, BF_TEILLAST, 0.01, 10.0},
        {"reduced, no part load", 0, BF_VOLLLAST | BF_REDUZIERT, 0.002, 2.0},  // 0.2 · M, 0.2 · P_W
        {"full load with part load", 1, BF_VOLLLAST, 0.007, 7.0},
        {"part load with part load", 1, BF_TEILLAST, 0.007, 7.0},
        {"reduced with part load", 1, BF_VOLLLAST | BF_REDUZIERT, 0.007, 7.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto w = Geraet();
        w->Teillast.m_sW = f.nTeillast;
        w->Qn_TL.m_dW = 8.0;
        w->M_TL.m_dW = 0.004;
        w->Tw_TL.m_dW = 100.0;
        w->Pw_TL.m_dW = 4.0;
        w->Einstellwert.m_sW = 1;
        w->Qn_EW.m_dW = 14.0;
        w->M_EW.m_dW = 0.007;
        w->Tw_EW.m_dW = 125.0;
        w->CO2_EW.m_dW = 8.5;
        w->Pw_EW.m_dW = 7.0;
        const AbgasZustand* z = Rechne(*w, f.nLast, -1);
        EXPECT_DOUBLE_EQ(z->dM, f.dM);
        EXPECT_DOUBLE_EQ(z->dPze, f.dPze);
        if (!(f.nLast & BF_REDUZIERT)) {
            EXPECT_DOUBLE_EQ(z->OB.dTe, f.dM == 0.01 ? 150.0 : 125.0);
        }
    }
}

TEST_F(Berechnung, MaximumUnderPressureCaseTakesPfMax)
{
    auto w = Geraet();
    w->PfMax.m_dW = 40.0;
    const AbgasZustand* z = Rechne(*w, BF_VOLLLAST | BF_TL3, -1);
    EXPECT_DOUBLE_EQ(z->dPze, 40.0);
    w->PwuFlag = 1;
    z = Rechne(*w, BF_VOLLLAST | BF_TL3, -1);
    EXPECT_DOUBLE_EQ(z->dPze, -40.0);
}

// ---------------------------------------------------------------- transition

TEST_F(Berechnung, SharpWideningToTheConnectingPiece)
{
    auto w = Geraet();
    const double a = w->Flaeche.m_dW;
    w->SetWertA(2.0 * a);  // area ratio 0.5
    w->Zeta.m_cwsAustrittArt.m_sW = CZeta::UA_SCHARF;
    const AbgasZustand* z = Rechne(*w, 1, -1);
    // Table: ratio 0.4 → 0.4, 0.6 → 0.2, so 0.5 → 0.3.
    EXPECT_DOUBLE_EQ(w->ZetaUebergang.m_dW, 0.3);
    EXPECT_EQ(w->Zeta.m_aZeta[CZeta::ZEILE_ERWEITERUNG].csBez.m_cs, "Übergang klein -> groß");
    EXPECT_EQ(w->Zeta.m_cwdAustrittZeta.m_nStatus, WS_VORSCHLAG);
    // Loss = S_E · ζ · ρ/2 · w², with ψ·L/D_h = 0 (no length): ρ = 0.775023, w = 0.01 / (A ρ) = 1.642841 m/s,
    // ρ/2 w² = 1.045865 Pa; 1.5 · 0.3 · 1.045865 = 0.470639 Pa on top of the 10 Pa.
    EXPECT_NEAR(z->dPze, 10.470639, 1e-6);
}

TEST_F(Berechnung, ManualTransitionZetaNeedsAConnectingPiece)
{
    auto w = Geraet();
    w->SetWertA(2.0 * w->Flaeche.m_dW);
    w->Zeta.m_cwsAustrittArt.m_sW = CZeta::UA_MANUELL;
    w->Zeta.m_cwdAustrittZeta.m_dW = 0.3;
    Rechne(*w, 1, -1);
    EXPECT_DOUBLE_EQ(w->ZetaUebergang.m_dW, 0.3);
    EXPECT_EQ(w->Zeta.m_aZeta[CZeta::ZEILE_ERWEITERUNG].csBez.m_cs, "Übergang, Zeta manuell");
    EXPECT_EQ(w->Zeta.m_aZeta[CZeta::ZEILE_ERWEITERUNG].nTyp, ZT_ERWEITERUNG_SCHARF);

    m_doc.m_bVerbZuWrz = false;
    Rechne(*w, 1, -1);
    EXPECT_EQ(w->Zeta.m_cwsAustrittArt.m_sW, CZeta::UA_KEINER);
    EXPECT_DOUBLE_EQ(w->ZetaUebergang.m_dW, 0.0);
}

TEST_F(Berechnung, EqualAreasGiveNoTransition)
{
    for (int art : {CZeta::UA_SCHARF, CZeta::UA_KONISCH, CZeta::UA_MANUELL}) {
        auto w = Geraet();
        w->SetWertA(w->Flaeche.m_dW);
        w->Zeta.m_cwsAustrittArt.m_sW = art;
        w->Zeta.m_cwdAustrittZeta.m_dW = 0.3;
        w->Zeta.m_cwdAustrittWkl.m_dW = 30.0;
        const AbgasZustand* z = Rechne(*w, 1, -1);
        EXPECT_DOUBLE_EQ(w->ZetaUebergang.m_dW, 0.0) << art;
        EXPECT_DOUBLE_EQ(z->dPze, 10.0) << art;
        EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_cwdPE.m_dW, 0.0) << art;
    }
}

TEST_F(Berechnung, CrossSectionAndTransitionSettingsComeFromTheChain)
{
    auto w = Geraet();
    EXPECT_TRUE(w->SetQuerschnitt(0.0, 0.2, 0.1, 2, 0.25, 0.0, 0.0, 0));
    // Rectangle 0.2 x 0.1: A = 0.02, U = 0.6, D_h = 4 A / U = 0.133333
    EXPECT_NEAR(w->Flaeche.m_dW, 0.02, 1e-12);
    EXPECT_NEAR(w->Dhw.m_dW, 0.1333333, 1e-7);
    EXPECT_DOUBLE_EQ(w->Dha.m_dW, 0.25);
    EXPECT_DOUBLE_EQ(w->GetWertA(), w->Flaeche.m_dW);
    double d = 0, a = 0, b = 0, luft = 0, x = 0, y = 0;
    EXPECT_FALSE(w->GetAnschluss(d, a, b, luft, x, y));  // not complete yet
    w->m_nStatus = CISCBase::STATUS_GUELTIG;
    EXPECT_TRUE(w->GetAnschluss(d, a, b, luft, x, y));
    EXPECT_DOUBLE_EQ(a, 0.2);
    EXPECT_DOUBLE_EQ(luft, 0.25);

    // The widening takes the values handed along; the narrowing's go on.
    w->Zeta.m_cwsEintrittArt.m_sW = CZeta::UA_KONISCH;
    w->Zeta.m_cwdEintrittWkl.m_dW = 45.0;
    int art = CZeta::UA_MANUELL;
    double zeta = 0.4, winkel = 0.0;
    w->UebergabeWerte(art, zeta, winkel);
    EXPECT_EQ(w->Zeta.m_cwsAustrittArt.m_sW, CZeta::UA_MANUELL);
    EXPECT_DOUBLE_EQ(w->Zeta.m_cwdAustrittZeta.m_dW, 0.4);
    EXPECT_EQ(art, CZeta::UA_KONISCH);
    EXPECT_DOUBLE_EQ(winkel, 45.0);
}

TEST_F(Berechnung, DraughtDiverterHandsOnBehindGasAppliancesWithoutFan)
{
    auto w = Geraet(B_GAS_OHNE);
    m_doc.m_nGasOhneGeblaese = 1;
    const AbgasZustand* z = Rechne(*w, 1, -1);
    EXPECT_EQ(z, &w->StroemSicherung.zustand);
    EXPECT_EQ(w->StroemSicherung.bNLAktiv, 0);
    EXPECT_DOUBLE_EQ(w->StroemSicherung.GetWertA(), w->Flaeche.m_dW);
    EXPECT_DOUBLE_EQ(z->dM, 0.01);
    // Switched off in the INI file, or with a secondary-air device: the own state.
    brn::AppIni().WriteString("Wrz", "StroemSicherung", "0");
    EXPECT_EQ(Rechne(*w, 1, -1), &w->Zustand);
    brn::AppIni().WriteString("Wrz", "StroemSicherung", "1");
    m_aufbau->Nebenluft.m_sW = 1;
    EXPECT_EQ(Rechne(*w, 1, -1), &w->Zustand);
    m_aufbau->Nebenluft.m_sW = 0;
    m_doc.m_nMehrfach = 1;
    EXPECT_NE(Rechne(*w, 1, -1), &w->StroemSicherung.zustand);
    m_doc.m_nMehrfach = 0;
    m_doc.m_nGasOhneGeblaese = 0;
    EXPECT_EQ(Rechne(*w, 1, -1), &w->Zustand);

    // In a secondary-air case the diverter mixes room air into the flue gas.
    m_doc.m_nGasOhneGeblaese = 1;
    z = Rechne(*w, 1 | 8, -1);
    EXPECT_EQ(z, &w->StroemSicherung.zustand);
    EXPECT_GT(z->dmNL, 0.0);
    EXPECT_LT(z->OB.dTe, 150.0);
}

// ---------------------------------------------------------------- multiple occupancy

TEST_F(Berechnung, IdleApplianceInMultipleOccupancyCarriesAir)
{
    m_doc.m_nMehrfach = 1;
    auto w = Geraet();
    w->Kennlinien.m_cwsArt.m_sW = 1;
    w->Kennlinien.WertGeaendert(&w->Kennlinien.m_cwsArt);
    w->Betriebsart = 0;
    w->Schaetzwert = 0.003;
    const AbgasZustand* z = Rechne(*w, 1, -1);
    EXPECT_DOUBLE_EQ(z->OB.dH2O, 1.1);
    EXPECT_DOUBLE_EQ(z->OB.dCO2, 0.0);
    EXPECT_DOUBLE_EQ(z->OB.dCp_f0, 0.0);
    EXPECT_DOUBLE_EQ(z->dM, 0.003);  // the operating mass flow
    EXPECT_DOUBLE_EQ(z->OB.dTe, 15.0);  // idle row, pressure condition
    EXPECT_EQ(z->bWrz_An, 0);
    // Final pass: an idle appliance delivers nothing.
    z = Rechne(*w, 1, 0, 1);
    EXPECT_DOUBLE_EQ(z->dM, 0.0);
    EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dMassenstrom, 0.0);
}

TEST_F(Berechnung, RoomSealedApplianceFeedsItsAirConnection)
{
    m_aufbau->Zuluft.m_sW = 1;
    auto w = Geraet();
    w->Beta.m_dW = 0.9;
    w->Konz.m_sW = 2;
    w->Dha.m_dW = 0.1;
    Rechne(*w, 1, -1);
    // Pressure record at the air temperature of case 2 (24 °C): ρ_L = 97000 / (288 · 297.15) = 1.133453,
    // w_L = β m / (ρ_L A_L) = 0.9 · 0.01 / (1.133453 · 0.00785398) = 1.010995 m/s.
    const CRechnen& r = *w->DruckRechnen[0];
    EXPECT_NEAR(r.m_cwdLuftRho.m_dW, 1.133453, 1e-6);
    EXPECT_NEAR(r.m_cwdLuftW.m_dW, 1.010995, 1e-6);
    double m = 0, a = 0, aLuft = 0, mLuft = 0;
    w->GetLuftAnschlussWerte(m, a, aLuft, mLuft, false);
    EXPECT_DOUBLE_EQ(m, 0.01);
    EXPECT_NEAR(aLuft, 0.00785398, 1e-8);
    EXPECT_DOUBLE_EQ(mLuft, 0.009);

    // Idle in multiple occupancy: the flue gas is the combustion air of the document.
    m_doc.m_nMehrfach = 1;
    w->Betriebsart = 0;
    w->Schaetzwert = 0.002;
    const AbgasZustand* z = Rechne(*w, 1, -1);
    EXPECT_DOUBLE_EQ(z->OB.dTe, 24.0);
}

TEST_F(Berechnung, ApplianceLeftOutOfTheStateIsSkipped)
{
    m_doc.m_nMehrfach = 1;
    auto w = Geraet();
    w->NichtBerechnet = 1;
    const AbgasZustand* z = Rechne(*w, 1, -1);
    EXPECT_EQ(z->bWrz_NV, 1);
    EXPECT_EQ(z->bWrz_An, 1);
    EXPECT_DOUBLE_EQ(z->dM, 0.0);
}

TEST_F(Berechnung, PressureBalanceClosesWithinATenthOfAPascal)
{
    m_doc.m_nMehrfach = 1;
    auto w = Geraet();
    w->Kennlinien.m_cwsArt.m_sW = 1;  // P = 9 (m / 0.01)², constant 250 °C
    w->Kennlinien.WertGeaendert(&w->Kennlinien.m_cwsArt);
    w->Schaetzwert = 0.01;

    // The junction offers 30 Pa and asks nothing more: the appliance balances at
    // 9 (m / 0.01)² = 30, m = 0.01 · √(30 / 9) = 0.0182574 kg/s.
    AbgasZustand knoten;
    knoten.dPz = 30.0;
    knoten.dPze = 0.0;
    bool fertig = false;
    int runden = 0;
    Rechne(*w, 1, -1);
    for (; runden < 50 && !fertig; ++runden) {
        Rechne(*w, 1, 0);
        knoten.bEnde = 1;
        const AbgasZustand* z = w->Druckbilanz(m_lauf, &knoten, 1, 0, 0);
        ASSERT_NE(z, nullptr);
        fertig = z->bEnde != 0;
    }
    ASSERT_TRUE(fertig);
    const CRechnen& r = *w->DruckRechnen[0];
    const double m = r.m_dMassenstrom;
    const double p = 9.0 * (m / 0.01) * (m / 0.01);
    // Met when the residual rounded to 1/100 Pa is at most 0.1 Pa.
    EXPECT_LE(std::fabs(p - 30.0), 0.105);
    EXPECT_NEAR(m, 0.0182574, 3.2e-5);  // 0.105 Pa at dP/dm = 18 m / 0.01² = 3286 Pa per kg/s
    EXPECT_DOUBLE_EQ(r.m_dDruck2, 30.0);
    EXPECT_EQ(w->RestHistorie.size(), static_cast<std::size_t>(runden));
    EXPECT_GT(runden, 2);
}

TEST_F(Berechnung, FanSwitchStopsAfterTheFirstBalance)
{
    m_doc.m_nMehrfach = 1;
    auto w = Geraet(B_GAS_OHNE);
    w->Kennlinien.m_cwsArt.m_sW = 1;
    w->Kennlinien.WertGeaendert(&w->Kennlinien.m_cwsArt);
    w->Schaetzwert = 0.01;
    w->MitSauger = 1;
    AbgasZustand knoten;
    knoten.dPz = 50.0;
    knoten.bEnde = 1;
    Rechne(*w, 1, -1);
    const AbgasZustand* z = w->Druckbilanz(m_lauf, &knoten, 1, 0, 0);
    EXPECT_EQ(z->bEnde, 1);
    // Without fan behind a fan: 9 + 20 Pa.
    EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dDruck1, 29.0);
}

TEST_F(Berechnung, PositivePressureApplianceKeepsZeroDraughtWhereItsCurveIsNegative)
{
    m_doc.m_nMehrfach = 1;
    auto w = Geraet();
    w->Kennlinien.m_cwsArt.m_sW = 3;  // P = −50 + 50 x²: negative below nominal load
    w->Kennlinien.WertGeaendert(&w->Kennlinien.m_cwsArt);
    w->PwuFlag = 1;
    w->Pw.m_dW = -20.0;  // the reference point: an overpressure of 20 Pa
    w->Schaetzwert = 0.005;
    AbgasZustand knoten;
    knoten.dPz = 10.0;
    knoten.bEnde = 1;
    Rechne(*w, 1, -1);
    w->Druckbilanz(m_lauf, &knoten, 1, 0, 0);
    // PwuModus 0: W = 0; balance r = 10 − 0 = 10 ≥ Y = −20: curve draught = r, need = P_Z.
    EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dWrzZusatz, 10.0);
    EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dDruck1, 10.0);
}

TEST_F(Berechnung, OperatingCO2FollowsTheExcessAir)
{
    auto w = Geraet(B_OEL);
    w->Geraeteart.m_sW = 0;
    w->M.m_dW = 0.01;
    w->CO2.m_dW = 12.0;
    w->M_EW.m_dW = 0.005;  // a set value counts only with Einstellwert
    w->CO2_EW.m_dW = 10.0;
    w->BetriebsMassenstrom.m_dW = 0.02;
    // x = 2: σ = 1 / ((2 − 1) · 0.05/4.8 + 2/12) = 1 / (0.0104167 + 0.1666667) = 5.647059
    EXPECT_NEAR(w->CalcCO2Betrieb(CWaerme::LAST_VOLL), 5.647059, 1e-6);
    // With it (and part load, which the set values lie above) the set values are the reference:
    // x = 4, σ = 1 / (3 · 0.0104167 + 4/10) = 2.318841
    w->Teillast.m_sW = 1;
    w->Einstellwert.m_sW = 1;
    EXPECT_NEAR(w->CalcCO2Betrieb(CWaerme::LAST_VOLL), 2.318841, 1e-6);
    w->Einstellwert.m_sW = 0;
    w->Betriebsart = 0;
    EXPECT_EQ(w->CalcCO2Betrieb(CWaerme::LAST_VOLL), 0.0);
    // Row 0 (and from row 10 on) with kind 0 or 1 keeps the reference CO2.
    w->Betriebsart = 1;
    w->Brennstoff.m_sW = B_GAS_GEBLAESE;
    EXPECT_DOUBLE_EQ(w->CalcCO2Betrieb(CWaerme::LAST_VOLL), 12.0);
    // No reference mass flow: a calculation error, not a non-finite CO2.
    w->Brennstoff.m_sW = B_OEL;
    w->M.m_dW = 0.0;
    EXPECT_THROW(w->CalcCO2Betrieb(CWaerme::LAST_VOLL), CCalcExeption);
}

TEST_F(Berechnung, SpigotWithoutAreaIsACalculationError)
{
    auto w = Geraet();
    w->Dhw.m_dW = 0.0;
    w->UpdateGeometrie();
    w->m_nBelegung = 2;
    w->m_nPosition = 1;
    try {
        Rechne(*w, 1, -1);
        ADD_FAILURE() << "no calculation error";
    } catch (const CCalcExeption& e) {
        EXPECT_EQ(e.csText, "CWaerme(2.1)");
    }
}

}  // namespace
