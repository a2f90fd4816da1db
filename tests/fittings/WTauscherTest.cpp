#include <gtest/gtest.h>

#include <cstring>

#include "WTauscherUmgebung.h"
#include "elements/fittings/CWTauscher.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

// Hand values of the standard exchanger below, arriving gas 150 °C, R 300, 0.02 kg/s, p_L 97000 Pa:
// ρ_e = 97000 / 300 / 423.15 = 0.764110 kg/m³, w_e = 0.02 / 0.02 / ρ_e = 1.308711 m/s
// ρ_a = 97000 / 300 / 353.15 = 0.915569 kg/m³, w_a = 1.092216 m/s
constexpr double kRhoE = 0.7641104;
constexpr double kWE = 1.3087113;
constexpr double kRhoA = 0.9155694;
constexpr double kWA = 1.0922165;

}  // namespace

class WTauscherTest : public WTauscherUmgebung {
protected:
    void SetUp() override
    {
        WTauscherUmgebung::SetUp();
        m_wt = std::make_unique<CWTauscher>();
        CWTauscher& w = *m_wt;
        w.SetAufbau(m_aufbau.get());
        w.cwdTwVoll.m_dW = 80.0;
        w.cwdPwVoll.m_dW = 10.0;
        w.cwdTwTeil.m_dW = 60.0;
        w.cwdPwTeil.m_dW = 4.0;
        w.cwdFlaecheEin.m_dW = 0.02;
        w.cwdFlaecheAus.m_dW = 0.02;
        w.cwdFlaecheDanach.m_dW = 0.02;
        KeineUebergaenge();
        m_aufbau->Waermetauscher.m_sW = CWTauscher::LAGE_SCHORNSTEIN;
    }
    void KeineUebergaenge()
    {
        m_wt->zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_KEINER;
        m_wt->zetaListe.m_cwsAustrittArt.m_sW = CZeta::UA_KEINER;
    }
    // Manual zetas 0.5 at the inlet and 1.0 at the outlet.
    void ManuelleUebergaenge()
    {
        m_wt->zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_MANUELL;
        m_wt->zetaListe.m_cwdEintrittZeta.m_dW = 0.5;
        m_wt->zetaListe.m_cwsAustrittArt.m_sW = CZeta::UA_MANUELL;
        m_wt->zetaListe.m_cwdAustrittZeta.m_dW = 1.0;
    }
    AbgasZustand* Rechne(int nLastfall, int nFall, const AbgasZustand& s)
    {
        return m_wt->Berechnung(m_lauf, &s, nLastfall, nFall, nullptr, 0);
    }
    const CRechnen& Satz(int i) { return *m_wt->aRechnen.at(static_cast<std::size_t>(i)); }

    std::unique_ptr<CWTauscher> m_wt;
};

TEST_F(WTauscherTest, DensitiesVelocitiesAndLossesFollowTheEquations)
{
    ManuelleUebergaenge();
    const AbgasZustand s = Zustand();
    AbgasZustand* out = Rechne(BF_VOLLLAST, -1, s);
    ASSERT_NE(out, nullptr);
    const CRechnen& R = Satz(0);
    EXPECT_NEAR(R.m_cwdRhoE.m_dW, kRhoE, 1e-6);
    EXPECT_NEAR(R.m_cwdWE.m_dW, kWE, 1e-6);
    EXPECT_NEAR(R.m_cwdRhoA.m_dW, kRhoA, 1e-6);
    EXPECT_NEAR(R.m_cwdWA.m_dW, kWA, 1e-6);
    // P_e = ρ_e/2 w_e² · 0.5 = 0.327178 Pa; P_a = ρ_a/2 w_a² · 1.0 = 0.546108 Pa
    EXPECT_NEAR(R.m_cwdPR.m_dW, 0.3271778, 1e-6);
    EXPECT_NEAR(R.m_cwdPG.m_dW, 0.5461082, 1e-6);
    // P = S_E (P_e + P_a) + Pw = 1.5 · 0.873286 + 10 = 11.309929 Pa
    EXPECT_NEAR(R.m_cwdPE.m_dW, 11.309929, 1e-5);
    // V = m / ρ_a · 3600 = 78.6396 m³/h
    EXPECT_NEAR(m_wt->cwdVolumenVoll.m_dW, 78.63959, 1e-4);
    EXPECT_DOUBLE_EQ(out->OB.dTe, 80.0);
    EXPECT_DOUBLE_EQ(out->MB.dTe, 80.0);
    EXPECT_DOUBLE_EQ(R.m_cwdTe.m_dW, 150.0);
    EXPECT_DOUBLE_EQ(R.m_cwdTm.m_dW, 80.0);
    EXPECT_DOUBLE_EQ(R.m_dMassenstrom, 0.02);
    EXPECT_EQ(out->csName, "CWTauscher");
}

struct LageFall {
    int nLage;
    double dPz;   // draught after the exchanger
    double dPze;  // required draught after the exchanger
};
class WTauscherLage : public WTauscherTest, public ::testing::WithParamInterface<LageFall> {};

TEST_P(WTauscherLage, PositionDecidesWhichPressureCarriesTheLoss)
{
    const LageFall f = GetParam();
    m_aufbau->Waermetauscher.m_sW = f.nLage;
    ManuelleUebergaenge();
    AbgasZustand* out = Rechne(BF_VOLLLAST, -1, Zustand());
    EXPECT_NEAR(out->dPz, f.dPz, 1e-5);
    EXPECT_NEAR(out->dPze, f.dPze, 1e-5);
}
// Arriving P_z 30 Pa, P_ze 5 Pa; P = 11.309929 Pa (above).
INSTANTIATE_TEST_SUITE_P(Lage, WTauscherLage,
                         ::testing::Values(LageFall{1, 30.0, 5.0 + 11.309929},     // connecting piece: P_ze + P
                                           LageFall{2, 30.0 - 11.309929, 5.0}));  // chimney: P_z − P

struct LastFall {
    int nLastfall;
    int bTeillast;
    double dTw;
    double dP;        // P with transitions none: the draught alone
    bool bTeilSpalte; // volume goes to the part-load field
};
class WTauscherLast : public WTauscherTest, public ::testing::WithParamInterface<LastFall> {};

TEST_P(WTauscherLast, PartLoadUsesItsOwnDataOnlyWhenEntered)
{
    const LastFall f = GetParam();
    m_wt->bTeillast = f.bTeillast;
    AbgasZustand* out = Rechne(f.nLastfall, -1, Zustand());
    EXPECT_DOUBLE_EQ(out->OB.dTe, f.dTw);
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdPE.m_dW, f.dP);
    // V = 0.02 / (97000 / 300 / (Tw + 273.15)) · 3600
    const double v = 0.02 / (97000.0 / 300.0 / (f.dTw + 273.15)) * 3600.0;
    EXPECT_NEAR((f.bTeilSpalte ? m_wt->cwdVolumenTeil : m_wt->cwdVolumenVoll).m_dW, v, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Last, WTauscherLast,
                         ::testing::Values(LastFall{BF_VOLLLAST, 1, 80.0, 10.0, false},
                                           LastFall{BF_VOLLLAST_WT, 1, 80.0, 10.0, false},
                                           LastFall{BF_TEILLAST, 1, 60.0, 4.0, true},
                                           // without part-load data the full-load values stand in
                                           LastFall{BF_TEILLAST, 0, 80.0, 10.0, true},
                                           LastFall{0, 0, 80.0, 10.0, true}));

TEST_F(WTauscherTest, WarningWhenOutletIsHotterThanTheArrivingGas)
{
    m_wt->bTeillast = 1;
    Rechne(BF_VOLLLAST, -1, Zustand(70.0));  // 80 °C out of 70 °C in
    EXPECT_EQ(m_wt->bWarnungVoll, 1);
    EXPECT_EQ(m_wt->bWarnungTeil, 0);
    Rechne(BF_TEILLAST, 1, Zustand(50.0));   // part load 60 °C out of 50 °C; the flags start afresh
    EXPECT_EQ(m_wt->bWarnungVoll, 0);
    EXPECT_EQ(m_wt->bWarnungTeil, 1);
    Rechne(BF_VOLLLAST, 1, Zustand(150.0));
    EXPECT_EQ(m_wt->bWarnungVoll, 0);
    EXPECT_EQ(m_wt->bWarnungTeil, 0);
}

TEST_F(WTauscherTest, GasConstantAndTemperatureFromTheTemperatureBlockWhenThePressureBlockIsEmpty)
{
    AbgasZustand s = Zustand();
    s.OB.dR = 0.0;
    Rechne(BF_VOLLLAST, -1, s);
    // R 290 and 130 °C of block MB: ρ_e = 97000 / 290 / 403.15
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdR.m_dW, 290.0);
    EXPECT_NEAR(Satz(0).m_cwdRhoE.m_dW, 97000.0 / 290.0 / 403.15, 1e-9);
}

TEST_F(WTauscherTest, DensityUsesTheAirPressureOfAirConditionZero)
{
    // Another air condition selected for the case (90000 Pa): the exchanger still takes the outside
    // air pressure of condition 0, 97000 Pa: ρ_e = 97000 / 300 / 423.15, ρ_a = 97000 / 300 / 353.15.
    m_aufbau->Grunddaten.m_dLuftdruckAktuell = 90000.0;
    Rechne(BF_VOLLLAST, -1, Zustand());
    EXPECT_NEAR(Satz(0).m_cwdRhoE.m_dW, 97000.0 / 300.0 / 423.15, 1e-9);
    EXPECT_NEAR(Satz(0).m_cwdRhoA.m_dW, 97000.0 / 300.0 / 353.15, 1e-9);
}

TEST_F(WTauscherTest, AreaAfterAndAreaHandedOn)
{
    m_wt->cwdFlaecheEin.m_dW = 0.04;
    m_wt->cwdFlaecheAus.m_dW = 0.02;
    m_wt->SetWertA(-1.0);  // the element after has no area of its own: the inlet area stands in
    EXPECT_DOUBLE_EQ(m_wt->cwdFlaecheDanach.m_dW, 0.04);
    m_wt->zetaListe.m_cwsAustrittArt.m_sW = CZeta::UA_SCHARF;
    AbgasZustand* out = Rechne(BF_VOLLLAST, -1, Zustand());
    // sharp widening 0.02 → 0.04, ratio 0.5: between 0.4 (0.4) and 0.6 (0.2) → ζ 0.3
    EXPECT_NEAR(m_wt->zetaListe.m_cwdAustrittZeta.m_dW, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(out->dAn_1, 0.02);
    EXPECT_DOUBLE_EQ(m_wt->GetWertA(), 0.02);
    m_wt->SetWertA(0.05);
    EXPECT_DOUBLE_EQ(m_wt->cwdFlaecheDanach.m_dW, 0.05);
}

struct UebergangFall {
    int nArt;
    double dZetaManuell;
    double dZeta;      // expected inlet zeta
    int nText;         // row text, 0 none
    short nStatus;     // status of the zeta
    int nAnzahl;       // count of the row
};
class WTauscherEintritt : public WTauscherTest, public ::testing::WithParamInterface<UebergangFall> {};

TEST_P(WTauscherEintritt, KindDecidesZetaRowAndStatus)
{
    const UebergangFall f = GetParam();
    m_wt->cwdFlaecheEin.m_dW = 0.02;
    m_wt->zetaListe.m_cwsEintrittArt.m_sW = f.nArt;
    m_wt->zetaListe.m_cwdEintrittZeta.m_dW = f.dZetaManuell;
    // from 0.04 m² into 0.02 m²
    const double z = m_wt->CalcZetaEintritt(0.04);
    EXPECT_NEAR(z, f.dZeta, 1e-9);
    const ZetaEintrag& e = m_wt->zetaListe.m_aZeta[CZeta::ZEILE_VERENGUNG];
    if (f.nText) {
        EXPECT_EQ(e.csBez.m_cs, brn::LoadString(f.nText));
        EXPECT_EQ(m_wt->zetaListe.m_cwdEintrittZeta.m_nStatus, f.nStatus);
    }
    EXPECT_EQ(e.cwsAnz.m_sW, f.nAnzahl);
}
INSTANTIATE_TEST_SUITE_P(
    Eintritt, WTauscherEintritt,
    ::testing::Values(
        // sharp contraction, ratio 0.5: between 0.4 (0.33) and 0.6 (0.25) → 0.29
        UebergangFall{CZeta::UA_SCHARF, 0.0, 0.29, 135, WS_VORSCHLAG, 1},
        // manual: the entered zeta, count 1, status of an input
        UebergangFall{CZeta::UA_MANUELL, 0.7, 0.7, 1070, WS_EINGABE, 1},
        // none: zeta 0 and no row
        UebergangFall{CZeta::UA_KEINER, 0.7, 0.0, 0, WS_EINGABE, 0}));

TEST_F(WTauscherTest, ConicalInletShowsItsAngle)
{
    m_wt->zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_KONISCH;
    m_wt->zetaListe.m_cwdEintrittWkl.m_dW = 45.0;
    m_wt->CalcZetaEintritt(0.04);
    const ZetaEintrag& e = m_wt->zetaListe.m_aZeta[CZeta::ZEILE_VERENGUNG];
    EXPECT_EQ(e.csBez.m_cs, brn::LoadString(136));
    EXPECT_EQ(e.bWkl, 1);
    EXPECT_DOUBLE_EQ(e.cwdWkl.m_dW, 45.0);
    EXPECT_EQ(m_wt->zetaListe.m_cwdEintrittZeta.m_nStatus, WS_VORSCHLAG);
}

TEST_F(WTauscherTest, NoTransitionMeansNoLoss)
{
    m_wt->cwdFlaecheEin.m_dW = 0.01;  // a narrowing that would cost with a transition
    Rechne(BF_VOLLLAST, -1, Zustand());
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdPR.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdPG.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdPE.m_dW, 10.0);  // the exchanger's own draught alone
}

TEST_F(WTauscherTest, TransitionsAreHandedAlongTheChain)
{
    m_wt->zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_MANUELL;
    m_wt->zetaListe.m_cwdEintrittZeta.m_dW = 0.4;
    m_wt->zetaListe.m_cwdEintrittWkl.m_dW = 30.0;
    int nArt = CZeta::UA_KONISCH;
    double dZeta = 0.2, dWinkel = 15.0;
    m_wt->UebergabeWerte(nArt, dZeta, dWinkel);
    EXPECT_EQ(m_wt->zetaListe.m_cwsAustrittArt.m_sW, CZeta::UA_KONISCH);
    EXPECT_DOUBLE_EQ(m_wt->zetaListe.m_cwdAustrittZeta.m_dW, 0.2);
    EXPECT_DOUBLE_EQ(m_wt->zetaListe.m_cwdAustrittWkl.m_dW, 15.0);
    EXPECT_EQ(nArt, CZeta::UA_MANUELL);
    EXPECT_DOUBLE_EQ(dZeta, 0.4);
    EXPECT_DOUBLE_EQ(dWinkel, 30.0);
}

TEST_F(WTauscherTest, PressurePassIncludesOwnDraught)
{
    ManuelleUebergaenge();
    Rechne(BF_VOLLLAST, -1, Zustand());
    AbgasZustand s = Zustand();
    s.dFoerderDruck_notwendig = 2.0;
    AbgasZustand* out = m_wt->Druckbilanz(m_lauf, &s, BF_VOLLLAST, 0, 0);
    EXPECT_NEAR(out->dPz, 30.0 - 11.309929, 1e-5);
    EXPECT_NEAR(out->dFoerderDruck_notwendig, 2.0 + 11.309929, 1e-5);
    EXPECT_NEAR(out->dWm, kWE, 1e-6);
    EXPECT_NEAR(out->dRho, kRhoE, 1e-6);
}

TEST_F(WTauscherTest, CaseRecordsFollowTheProtocol)
{
    Rechne(BF_VOLLLAST, -1, Zustand());
    Rechne(BF_TEILLAST, 1, Zustand());
    Rechne(BF_VOLLLAST, 2, Zustand(140.0));
    ASSERT_EQ(m_wt->aRechnen.size(), 3u);
    EXPECT_EQ(m_wt->nLetzterFall, 2);
    Rechne(BF_VOLLLAST, 2, Zustand(130.0));  // a repeated index writes the last record again
    ASSERT_EQ(m_wt->aRechnen.size(), 3u);
    EXPECT_DOUBLE_EQ(Satz(2).m_cwdTe.m_dW, 130.0);

    m_wt->DeleteFall(0);  // the last case's record moves into slot 0
    ASSERT_EQ(m_wt->aRechnen.size(), 2u);
    EXPECT_EQ(m_wt->nLetzterFall, 1);
    EXPECT_DOUBLE_EQ(Satz(0).m_cwdTe.m_dW, 130.0);
    m_wt->DeleteFall(5);  // beyond the last: nothing
    EXPECT_EQ(m_wt->aRechnen.size(), 2u);

    // Dropping the last case destroys its record (the sanitizer build reports a leak otherwise).
    m_wt->DeleteLetzterFall();
    m_wt->DeleteLetzterFall();
    EXPECT_TRUE(m_wt->aRechnen.empty());
    EXPECT_EQ(m_wt->nLetzterFall, -1);
    m_wt->DeleteLetzterFall();
    EXPECT_EQ(m_wt->nLetzterFall, -1);

    Rechne(BF_VOLLLAST, -1, Zustand());  // -1 starts afresh
    EXPECT_EQ(m_wt->aRechnen.size(), 1u);
    EXPECT_EQ(m_wt->nLetzterFall, 0);
}

TEST_F(WTauscherTest, WithoutLayoutTheCalculationFails)
{
    CWTauscher frei;
    const AbgasZustand s = Zustand();
    EXPECT_THROW(frei.Berechnung(m_lauf, &s, BF_VOLLLAST, -1, nullptr, 0), CCalcExeption);
}

TEST_F(WTauscherTest, ZeroInletAreaIsACalculationError)
{
    m_wt->cwdFlaecheEin.m_dW = 0.0;
    const AbgasZustand s = Zustand();
    EXPECT_THROW(Rechne(BF_VOLLLAST, -1, s), CCalcExeption);
}

struct PruefFall {
    int nForm;
    double d, w1, w2;
    int bFehler;
};
class WTauscherPruefung : public WTauscherTest, public ::testing::WithParamInterface<PruefFall> {};

TEST_P(WTauscherPruefung, ConnectionsAreCheckedByShape)
{
    const PruefFall f = GetParam();
    CWTauscher& w = *m_wt;
    KeineUebergaenge();
    for (CWShort* form : {&w.cwsFormEin, &w.cwsFormAus}) form->m_sW = f.nForm;
    for (CWDouble* d : {&w.cwdDEin, &w.cwdDAus}) d->m_dW = f.d;
    for (CWDouble* d : {&w.cwdWeite1Ein, &w.cwdWeite1Aus}) d->m_dW = f.w1;
    for (CWDouble* d : {&w.cwdWeite2Ein, &w.cwdWeite2Aus}) d->m_dW = f.w2;
    std::string text;
    EXPECT_EQ(w.CheckWerte(&text, nullptr), f.bFehler);
    EXPECT_EQ(text.empty(), f.bFehler == 0);
}
// Limits 0.05 to 2 m for every length.
INSTANTIATE_TEST_SUITE_P(Form, WTauscherPruefung,
                         ::testing::Values(PruefFall{0, 0.2, 0.0, 0.0, 0}, PruefFall{0, 3.0, 0.2, 0.2, 1},
                                           PruefFall{1, 0.01, 0.2, 0.2, 1}, PruefFall{2, 0.0, 0.2, 0.3, 0},
                                           PruefFall{2, 0.2, 0.2, 0.01, 1},
                                           // oval widths are checked like those of a rectangle
                                           PruefFall{3, 0.0, 0.2, 0.3, 0}, PruefFall{3, 0.2, 5.0, 0.3, 1},
                                           PruefFall{3, 0.2, 0.2, 0.0, 1}));

TEST_F(WTauscherTest, PartLoadValuesAreCheckedOnlyWhenUsed)
{
    KeineUebergaenge();
    m_wt->cwsFormEin.m_sW = m_wt->cwsFormAus.m_sW = 0;
    m_wt->cwdDEin.m_dW = m_wt->cwdDAus.m_dW = 0.2;
    m_wt->cwdPwTeil.m_dW = 1500.0;  // above 1000 Pa
    m_wt->bTeillast = 0;
    EXPECT_EQ(m_wt->CheckWerte(nullptr, nullptr), 0);
    m_wt->bTeillast = 1;
    std::vector<int> ids;
    EXPECT_EQ(m_wt->CheckWerte(nullptr, &ids), 1);
    EXPECT_EQ(ids, std::vector<int>{1039});
}

TEST_F(WTauscherTest, TakeOverGivesAValidExchangerItsGeometry)
{
    CWTauscher kopie(*m_wt);
    kopie.cwsFormEin.m_sW = QUERSCHNITT_RUND;
    kopie.cwdDEin.m_dW = 0.2;
    kopie.cwsFormAus.m_sW = QUERSCHNITT_RECHTECK;
    kopie.cwdWeite1Aus.m_dW = 0.2;
    kopie.cwdWeite2Aus.m_dW = 0.3;
    CMaskenItem item;
    EXPECT_TRUE(m_wt->TakeMaskenWerte(kopie, item));
    EXPECT_EQ(m_wt->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(item.nBild, CISCBase::STATUS_GUELTIG);
    // round 0.2 m: A = π/4 · 0.04 = 0.0314159 m², U = 0.628319 m
    EXPECT_NEAR(m_wt->cwdFlaecheEin.m_dW, 0.0314159, 1e-6);
    EXPECT_NEAR(m_wt->cwdUmfangEin.m_dW, 0.6283185, 1e-6);
    // rectangle 0.2 × 0.3: A = 0.06 m², U = 1.0 m, D_h = 4A/U = 0.24 m
    EXPECT_NEAR(m_wt->cwdFlaecheAus.m_dW, 0.06, 1e-9);
    EXPECT_NEAR(m_wt->cwdUmfangAus.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(m_wt->cwdDAus.m_dW, 0.24, 1e-9);
    EXPECT_FALSE(m_wt->TakeMaskenWerte(*m_wt, item));
}

TEST_F(WTauscherTest, UnitChangeOfOneLengthAppliesToAllSix)
{
    m_wt->cwdWeite2Aus.m_nEinheit = EH_MM;
    m_wt->EinheitGeaendert(&m_wt->cwdWeite2Aus);
    for (CWDouble* w : {&m_wt->cwdDEin, &m_wt->cwdWeite1Ein, &m_wt->cwdWeite2Ein, &m_wt->cwdDAus,
                        &m_wt->cwdWeite1Aus})
        EXPECT_EQ(w->m_nEinheit, EH_MM);
    m_wt->cwdPwTeil.m_nEinheit = EH_MBAR;
    m_wt->EinheitGeaendert(&m_wt->cwdPwTeil);
    EXPECT_EQ(m_wt->cwdPwVoll.m_nEinheit, EH_MBAR);
    EXPECT_EQ(m_wt->cwdTwVoll.m_nEinheit, EH_GRAD_C);
    // Remembered for the next exchanger.
    CWTauscher neu;
    EXPECT_EQ(neu.cwdDAus.m_nEinheit, EH_MM);
    EXPECT_EQ(neu.cwdPwVoll.m_nEinheit, EH_MBAR);
}

TEST_F(WTauscherTest, RecordListingShowsOutletTemperatureVolumeAndPressure)
{
    m_wt->csHersteller.m_cs = "Firma";
    m_wt->csTyp.m_cs = "WT 1";
    Rechne(BF_VOLLLAST, -1, Zustand());
    int kontext = 0;
    std::string l, w, e;
    std::vector<std::string> werte;
    while (m_wt->GetListZeile(&kontext, l, w, e, 0, 0)) werte.push_back(l + "|" + w + "|" + e);
    ASSERT_EQ(werte.size(), 5u);
    EXPECT_EQ(werte[0], "Firma||");
    EXPECT_EQ(werte[1], "WT 1||");
    EXPECT_EQ(werte[2], "Ta|80.00|°C");
    // V = 0.02 / 0.915569 · 3600 = 78.64 m³/h; P = Pw = 10 Pa
    EXPECT_EQ(werte[3], brn::LoadString(10210) + "|78.64|m³/h");
    EXPECT_EQ(werte[4], brn::LoadString(10596) + "|10.00|Pa");
    kontext = 0;
    EXPECT_FALSE(m_wt->GetListZeile(&kontext, l, w, e, 1, 0));  // no such record
}

TEST_F(WTauscherTest, CalculationListingShowsOutletLossInTheSecondColumn)
{
    ManuelleUebergaenge();
    Rechne(BF_VOLLLAST, -1, Zustand());
    CAusgabeZeilen zeilen;
    int n = 3;
    m_wt->GetRechenTabelle(zeilen, n);
    EXPECT_EQ(n, 4);
    const CAusgabeZeile* widerstand = nullptr;
    for (const auto& z : zeilen)
        if (z->Bezeichnung == brn::LoadString(10183)) {
            widerstand = z.get();
            break;
        }
    ASSERT_NE(widerstand, nullptr);
    EXPECT_NEAR(brn::Atof(widerstand->Wert1), 0.3272, 1e-4);  // P_e
    EXPECT_NEAR(brn::Atof(widerstand->Wert2), 0.5461, 1e-4);  // P_a
    EXPECT_EQ(zeilen.back()->LineNummer.substr(0, 2), "04");
    EXPECT_NEAR(brn::Atof(zeilen.back()->Wert1), 11.3099, 1e-4);
}

TEST_F(WTauscherTest, DataListingLeavesOutPartLoadWithoutItsData)
{
    m_wt->cwsFormEin.m_sW = QUERSCHNITT_OVAL;
    m_wt->cwsFormAus.m_sW = QUERSCHNITT_RUND;
    const auto zeileMit = [](const CAusgabeZeilen& zeilen, const std::string& label) -> const CAusgabeZeile* {
        for (const auto& z : zeilen)
            if (z->Bezeichnung == label) return z.get();
        return nullptr;
    };
    for (int teil : {0, 1}) {
        m_wt->bTeillast = teil;
        CAusgabeZeilen zeilen;
        int n = 0;
        m_wt->GetDatenTabelle(n, 0, zeilen);
        const CAusgabeZeile* tw = zeileMit(zeilen, brn::LoadString(10348));
        ASSERT_NE(tw, nullptr);
        EXPECT_EQ(tw->Wert2.empty(), teil == 0);
        // oval inlet: two widths and the hydraulic diameter; round outlet: its diameter
        EXPECT_NE(zeileMit(zeilen, brn::LoadString(10161)), nullptr);
        EXPECT_NE(zeileMit(zeilen, brn::LoadString(10158)), nullptr);
    }
}

// ---- File part ----

TEST_F(WTauscherTest, FilePartRoundTripKeepsValuesAndRecords)
{
    m_wt->csHersteller.m_cs = "Firma";
    m_wt->bTeillast = 1;
    m_wt->nReserve = 7;
    ManuelleUebergaenge();
    Rechne(BF_VOLLLAST, -1, Zustand(70.0));
    Rechne(BF_TEILLAST, 1, Zustand());
    m_wt->m_nStatus = 1;

    brn::CArchive aus("a.bn1", 119);
    m_wt->Serialize(aus);
    brn::CArchive ein(aus.Bytes(), "a.bn1", 119);
    CWTauscher geladen;
    geladen.SetAufbau(m_aufbau.get());
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_TRUE(geladen.IsEqual(*m_wt));
    EXPECT_EQ(geladen.nReserve, 7);
    EXPECT_EQ(geladen.bTeillast, 1);
    EXPECT_EQ(geladen.m_nStatus, 1);
    EXPECT_EQ(geladen.bWarnungTeil, 0);
    ASSERT_EQ(geladen.nLetzterFall, 1);
    ASSERT_EQ(geladen.aRechnen.size(), 2u);
    EXPECT_DOUBLE_EQ(geladen.aRechnen[1]->m_cwdPE.m_dW, Satz(1).m_cwdPE.m_dW);
    EXPECT_EQ(geladen.aRechnen[1]->m_pGrunddaten, &m_aufbau->Grunddaten);
}

TEST_F(WTauscherTest, FilesBeforeVersion31HaveNoStatusAndWarnings)
{
    brn::CArchive aus("a.bn1", 119);
    m_wt->Serialize(aus);
    std::vector<std::uint8_t> bytes = aus.Bytes();
    // A version-30 file: without the three ints of version 31 and without the damper texts that
    // the resistance list gained with version 47 (they end 12 bytes before the three ints).
    brn::CArchive texte("a.bn1", 119);
    m_wt->zetaListe.m_cwstrKlappeHersteller.Serialize(texte);
    m_wt->zetaListe.m_cwstrKlappeBez.Serialize(texte);
    bytes.resize(bytes.size() - 3 * 4);
    const auto ende = bytes.end() - 3 * 4;
    bytes.erase(ende - static_cast<std::ptrdiff_t>(texte.Bytes().size()), ende);
    brn::CArchive ein(bytes, "a.bn1", 30);
    CWTauscher geladen;
    geladen.m_nStatus = 2;
    geladen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd());
    EXPECT_EQ(geladen.m_nStatus, 2);
    EXPECT_EQ(geladen.nLetzterFall, -1);
}

TEST_F(WTauscherTest, ImplausibleRecordCountIsRefused)
{
    brn::CArchive aus("a.bn1", 119);
    m_wt->Serialize(aus);
    std::vector<std::uint8_t> bytes = aus.Bytes();
    // The int before the last three is nLetzterFall (-1); claim a million records.
    const std::int32_t n = 1000000;
    std::memcpy(bytes.data() + bytes.size() - 16, &n, 4);
    brn::CArchive ein(bytes, "a.bn1", 119);
    CWTauscher geladen;
    EXPECT_THROW(geladen.Serialize(ein), brn::CArchiveException);
    EXPECT_TRUE(geladen.aRechnen.empty());
}

TEST_F(WTauscherTest, CopyIsDeepAndKeepsItsOwnState)
{
    Rechne(BF_VOLLLAST, -1, Zustand());
    CWTauscher kopie;
    kopie = *m_wt;
    ASSERT_EQ(kopie.aRechnen.size(), 1u);
    EXPECT_NE(kopie.aRechnen[0].get(), m_wt->aRechnen[0].get());
    EXPECT_DOUBLE_EQ(kopie.aRechnen[0]->m_cwdPE.m_dW, 10.0);
    EXPECT_EQ(kopie.pAufbau, m_aufbau.get());
    EXPECT_TRUE(kopie.IsEqual(*m_wt));
    kopie.cwsFormAus.m_sW = 3;
    EXPECT_TRUE(kopie.IsChanged(*m_wt));
}
