// Services of the multiple-occupancy run.
#include <cmath>

#include "WaermeTestUmgebung.h"
#include "kernel/CRechenLauf.h"

namespace {

class Dienste : public WaermeTest {
protected:
    // Free curves: the full-load row only b2 = 10 Pa, reference mass flow 0.1 kg/s.
    std::unique_ptr<CWaerme> FreieKurve(double b0 = 0.0)
    {
        auto w = NeueWaerme();
        w->M.m_dW = 0.1;
        CWRZKennlinieFaktoren& z = w->Kennlinien.GetZeile(CWRZKennlinie::VOLLLAST);
        z.m_acwdB[0].m_dW = b0;
        z.m_acwdB[2].m_dW = 10.0;
        return w;
    }
    // One case record of each kind.
    void EinFall(CWaerme& w)
    {
        w.Dhw.m_dW = 0.1;
        w.UpdateGeometrie();
        w.M.m_dW = 0.1;
        w.CO2.m_dW = 9.0;
        w.Tw.m_dW = 150.0;
        w.Berechnung(m_lauf, nullptr, 1, -1, nullptr, 0);
    }
    CRechenLauf m_lauf;
};

TEST_F(Dienste, SolvesTheSquareCurveInClosedForm)
{
    auto w = FreieKurve();
    double m = 0.05;
    // 10 (m / 0.1)² = 40 → m = 0.1 · √4 = 0.2
    ASSERT_TRUE(w->SolveKennlinieFoerderdruck(CWaerme::LAST_VOLL, 40.0, m));
    EXPECT_DOUBLE_EQ(m, 0.2);
}

TEST_F(Dienste, SolvesOtherCurvesBySecant)
{
    auto w = FreieKurve(-5.0);
    double m = 0.05;
    // −5 + 10 x² = 35 → x = 2, m = 0.2 (within 0.01 Pa: 0.01 / (20 x / 0.1) = 2.5e-5 kg/s)
    ASSERT_TRUE(w->SolveKennlinieFoerderdruck(CWaerme::LAST_VOLL, 35.0, m));
    EXPECT_NEAR(m, 0.2, 2.5e-5);
    // Unreachable: −5 + 10 x² = −10 has no root.
    m = 0.05;
    EXPECT_FALSE(w->SolveKennlinieFoerderdruck(CWaerme::LAST_VOLL, -10.0, m));
    // A curve of zeros, and a load without a curve.
    auto leer = NeueWaerme();
    leer->M.m_dW = 0.1;
    EXPECT_FALSE(leer->SolveKennlinieFoerderdruck(CWaerme::LAST_VOLL, 40.0, m));
    EXPECT_FALSE(w->SolveKennlinieFoerderdruck(3, 40.0, m));
    // No reference mass flow: nothing to solve for.
    w->M.m_dW = 0.0;
    EXPECT_FALSE(w->SolveKennlinieFoerderdruck(CWaerme::LAST_VOLL, 40.0, m));
}

TEST_F(Dienste, ActiveCurveRowFollowsOperationAndSettingValue)
{
    auto w = NeueWaerme();
    w->M.m_dW = 0.1;
    w->M_TL.m_dW = 0.04;
    w->M_EW.m_dW = 0.07;
    for (int z = 0; z < CWRZKennlinie::ANZ_ZEILEN; ++z)
        w->Kennlinien.GetZeile(z).m_acwdB[0].m_dW = z + 1.0;  // marks the row
    double b[5];
    double mRef = 0.0;
    ASSERT_TRUE(w->GetKennlinieFoerderdruck(CWaerme::LAST_TEIL, b, mRef));
    EXPECT_EQ(b[0], 3.0);
    EXPECT_EQ(mRef, 0.04);
    w->Teillast.m_sW = 1;
    w->Einstellwert.m_sW = 1;
    ASSERT_TRUE(w->GetKennlinieFoerderdruck(CWaerme::LAST_TEIL, b, mRef));
    EXPECT_EQ(b[0], 4.0);
    EXPECT_EQ(mRef, 0.07);
    w->Betriebsart = 0;
    ASSERT_TRUE(w->GetKennlinieFoerderdruck(CWaerme::LAST_VOLL, b, mRef));
    EXPECT_EQ(b[0], 1.0);
    EXPECT_FALSE(w->GetKennlinieFoerderdruck(0, b, mRef));
}

TEST_F(Dienste, ReferenceMassFlowOfTheLoadCode)
{
    auto w = NeueWaerme();
    w->M.m_dW = 0.1;
    w->M_TL.m_dW = 0.04;
    w->M_EW.m_dW = 0.07;
    EXPECT_EQ(w->GetMassenstrom(3), 0.04);  // part load takes precedence
    EXPECT_EQ(w->GetMassenstrom(1), 0.1);
    w->Teillast.m_sW = 1;
    w->Einstellwert.m_sW = 1;
    EXPECT_EQ(w->GetMassenstrom(1), 0.07);
    EXPECT_EQ(w->GetMassenstrom(8), 0.0);
}

struct UeberdruckFall {
    double p, ergebnis, rest;
};

class Ueberdruck : public Dienste, public ::testing::WithParamInterface<UeberdruckFall> {};

TEST_P(Ueberdruck, CoversWhatThePressureAllows)
{
    const UeberdruckFall& f = GetParam();
    // r is the full-load overpressure, or the set value's with Einstellwert; the other one is never
    // the one a full-load case runs with.
    for (const short nEinstellwert : {0, 1}) {
        SCOPED_TRACE(nEinstellwert);
        auto w = NeueWaerme();
        EinFall(*w);
        w->Teillast.m_sW = nEinstellwert;
        w->Einstellwert.m_sW = nEinstellwert;
        (nEinstellwert != 0 ? w->Pwu_EW : w->Pwu).m_dW = 20.0;
        (nEinstellwert != 0 ? w->Pwu : w->Pwu_EW).m_dW = 7.0;
        EXPECT_DOUBLE_EQ(w->CalcUeberdruck(0, 1, f.p), f.ergebnis);
        EXPECT_DOUBLE_EQ(w->DruckRechnen[0]->m_dWrzZusatz, f.rest);
    }
}

// r = 20 Pa: p − r ≥ 0 covers all; 0 ≤ p < r covers p; below 0 nothing.
INSTANTIATE_TEST_SUITE_P(R20, Ueberdruck,
                         ::testing::Values(UeberdruckFall{25.0, 20.0, 0.0}, UeberdruckFall{20.0, 20.0, 0.0},
                                           UeberdruckFall{5.0, 5.0, 15.0}, UeberdruckFall{0.0, 0.0, 20.0},
                                           UeberdruckFall{-3.0, 0.0, 20.0}));

TEST_F(Dienste, OverpressureOfAnotherLoadIsNone)
{
    auto w = NeueWaerme();
    w->Pwu_TL.m_dW = 10.0;
    EXPECT_DOUBLE_EQ(w->CalcUeberdruck(0, 2, 4.0), 4.0);
    EXPECT_DOUBLE_EQ(w->CalcUeberdruck(0, 8, 4.0), 0.0);
}

TEST_F(Dienste, BestIterationOfAnEmptyHistoryIsNone)
{
    auto w = NeueWaerme();
    w->Schaetzwert = 0.05;
    EXPECT_EQ(w->SelectBesteIteration(true), -1);
    EXPECT_EQ(w->Schaetzwert, 0.05);
    EXPECT_EQ(w->GetBesteIteration(), -1);
}

TEST_F(Dienste, BestIterationIsTheSmallestResidual)
{
    auto w = NeueWaerme();
    w->RestHistorie = {5.0, -2.0, 2.0, 1e8};
    w->MassenstromHistorie = {0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ(w->GetBesteIteration(), 1);  // the first of equal ones
    w->RestHistorie[3] = 0.0;
    EXPECT_EQ(w->GetBesteIteration(), 3);
    w->RestHistorie[3] = -99999999.0;      // placeholders are never chosen
    EXPECT_EQ(w->GetBesteIteration(), 1);
    EXPECT_EQ(w->SelectBesteIteration(false), 1);
    EXPECT_EQ(w->Schaetzwert, 0.2);
    EXPECT_EQ(w->RestHistorie.size(), 4u);
    w->SelectBesteIteration(true);
    EXPECT_TRUE(w->RestHistorie.empty());
    EXPECT_TRUE(w->MassenstromHistorie.empty());
}

TEST_F(Dienste, EstimateStaysWhenTheCaseIsNearlyBalanced)
{
    auto w = FreieKurve();
    EinFall(*w);
    CRechnen& r = *w->DruckRechnen[0];
    r.m_dMassenstromStart = 0.1;
    r.m_dMassenstrom = 0.12;
    w->Schaetzwert = 0.11;
    r.m_dDruck2 = 31.9;  // available
    r.m_dDruck1 = 30.0;  // need: 1.9 Pa apart
    EXPECT_EQ(w->CalcSchaetzungMF(1, 0), 1);
    EXPECT_EQ(w->Schaetzwert, 0.11);

    // 10 Pa apart, curve draught 20: the curve must give 40 − (30 − 20) = 30 Pa,
    // 10 (m / 0.1)² = 30 → m = 0.1 · √3 = 0.1732051.
    r.m_dDruck2 = 40.0;
    r.m_dWrzZusatz = 20.0;
    EXPECT_EQ(w->CalcSchaetzungMF(0x101, 0) & 0xFF, 1);
    EXPECT_NEAR(w->Schaetzwert, 0.1732051, 1e-7);

    // Unsolvable: half the start mass flow (0.12 / 2).
    r.m_dDruck2 = 5.0;  // 5 − (30 − 20) = −5 Pa: 10 x² never gets there
    r.m_dWrzZusatz = 20.0;
    EXPECT_EQ(w->CalcSchaetzungMF(1, 0) & 0xFF, 0);
    EXPECT_DOUBLE_EQ(w->Schaetzwert, 0.06);
}

TEST_F(Dienste, CaseOperationsIgnoreCasesBeyondTheRecords)
{
    auto w = NeueWaerme();
    EinFall(*w);
    w->DruckRechnen[0]->m_nZaehler = 7;
    w->MassenstromVorher = 0.3;
    w->ResetFall(4);
    EXPECT_EQ(w->DruckRechnen[0]->m_nZaehler, 7);
    w->ResetFall(0);
    EXPECT_EQ(w->DruckRechnen[0]->m_nZaehler, 0);
    EXPECT_EQ(w->MassenstromVorher, 0.0);
    w->SetFallMarke(1, 0);
    w->SetFallMarke(1, 3);
    EXPECT_EQ(w->TempRechnen[0]->m_bMarke, 1);
    w->SetWertAlle(0, 0.25);
    EXPECT_EQ(w->DruckRechnen[0]->m_dMassenstrom, 0.25);
    EXPECT_EQ(w->TempRechnen[0]->m_dMassenstrom, 0.25);
    double wert = 1.0;
    EXPECT_FALSE(w->GetStoffWert(true, 2, 4, wert));
    EXPECT_TRUE(w->GetStoffWert(true, 0, 4, wert));
    EXPECT_EQ(wert, 0.25);
    double sRef = 0.0, s = 0.0;
    w->M.m_dW = 0.3;
    w->M_EW.m_dW = 0.2;  // a set value counts only with Einstellwert
    w->AddMassenstrom(0, sRef, s);
    w->AddMassenstrom(5, sRef, s);
    EXPECT_EQ(s, 0.25);
    EXPECT_EQ(sRef, 0.3);
    w->Teillast.m_sW = 1;
    w->Einstellwert.m_sW = 1;
    w->AddMassenstrom(0, sRef, s);
    EXPECT_DOUBLE_EQ(sRef, 0.5);
}

TEST_F(Dienste, OperatingPointReadsThePressureRecord)
{
    auto w = NeueWaerme();
    w->m_nBelegung = 2;
    w->m_nPosition = 3;
    EinFall(*w);
    CRechnen& r = *w->DruckRechnen[0];
    r.m_dDruck1 = 12.0;
    r.m_dDruck2 = 15.0;
    r.m_dDruck3 = 2.0;
    r.m_nZaehler = 4;
    w->PfMax.m_dW = 33.0;
    r.m_dWrzZusatz = 9.0;

    CWaerme::Betriebspunkt bp;
    w->GetBetriebspunkt(0, 1, bp, 10);
    EXPECT_EQ(bp.nBelegung, 1);
    EXPECT_EQ(bp.nPosition, 2);
    EXPECT_EQ(bp.dDruck, 15.0);
    EXPECT_EQ(bp.dVergleich, 12.0);
    EXPECT_EQ(bp.dMassenstromRef, 0.1);
    EXPECT_EQ(bp.dZuluft, 2.0);
    EXPECT_EQ(bp.bIteriert, 1);
    w->GetBetriebspunkt(0, 1 | 0x80, bp, 3);
    EXPECT_EQ(bp.dDruck, 9.0);
    EXPECT_EQ(bp.dVergleich, 33.0);
    EXPECT_EQ(bp.bIteriert, 0);  // round limit reached
    m_aufbau->Ueberdruck.m_sW = 1;
    w->GetBetriebspunkt(0, 1, bp, 10);
    EXPECT_EQ(bp.dDruck, -15.0);
    EXPECT_EQ(bp.dVergleich, -12.0);
    // Behind a fan the operating point keeps the system's own draught; the proof adds the fan's share.
    m_doc.m_nSaugerAktiv = 1;
    w->GetBetriebspunkt(0, 1, bp, 10);
    EXPECT_EQ(bp.dDruck, -15.0);
    w->GetBetriebspunkt(-1, 1, bp, 10);
    EXPECT_EQ(bp.nBelegung, 0);
    EXPECT_EQ(bp.dDruck, 0.0);

    int idx = 0;
    EXPECT_EQ(w->GetNaechsterBetriebspunkt(idx, 2, bp, 10), 0);  // no part-load data
    EXPECT_EQ(w->GetNaechsterBetriebspunkt(idx, 1, bp, 10), 1);
    EXPECT_EQ(idx, 0);
    idx = 3;
    EXPECT_EQ(w->GetNaechsterBetriebspunkt(idx, 1, bp, 10), 0);
}

// The operating point requires the flow the heat generator was calculated for: at its set value
// whatever the load (the record runs at the set value then), else at part load only with part-load
// data. M 0.1, M_TL 0.04, M_EW 0.07 kg/s.
TEST_F(Dienste, OperatingPointRequiresTheFlowItWasCalculatedFor)
{
    const struct {
        const char* name;
        short teillast, einstellwert;
        int last;
        double mRef;  // kg/s
    } faelle[] = {
        {"full load", 0, 0, 1, 0.1},
        {"part load without part-load data is full load", 0, 0, 2, 0.1},
        {"part load", 1, 0, 2, 0.04},
        {"full load with part-load data", 1, 0, 1, 0.1},
        {"set value at full load", 1, 1, 1, 0.07},
        {"set value at part load", 1, 1, 2, 0.07},
        {"set value without part-load data counts nowhere", 0, 1, 1, 0.1},
        {"set value, maximum under-pressure", 1, 1, 1 | 0x80, 0.07},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto w = NeueWaerme();
        EinFall(*w);
        w->M_TL.m_dW = 0.04;
        w->M_EW.m_dW = 0.07;
        w->Teillast.m_sW = f.teillast;
        w->Einstellwert.m_sW = f.einstellwert;
        CWaerme::Betriebspunkt bp;
        w->GetBetriebspunkt(0, f.last, bp, 10);
        EXPECT_DOUBLE_EQ(bp.dMassenstromRef, f.mRef);
    }
}

TEST_F(Dienste, CaseValueOfTheFirstMatchingRecord)
{
    auto w = NeueWaerme();
    EXPECT_EQ(w->GetFallWert(1), 0.0);
    EinFall(*w);
    w->DruckRechnen[0]->m_dWrzZusatz = 4.5;
    EXPECT_EQ(w->GetFallWert(1 | 0x80), 4.5);
    EXPECT_EQ(w->GetFallWert(2), 0.0);
}

}  // namespace
