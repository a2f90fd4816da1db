// What a section answers to the chain walks and the input pages apart from its calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "SectionTestUmgebung.h"
#include "document/CAufBauE.h"

namespace {

// ---- Inlet angle handed down the chain ----

TEST_F(SectionTest, HandedAngleGoesToTheFirstSectionWithAnInlet)
{
    TestRohr oben, mitte, unten;
    oben.m_pZweig = &mitte;
    mitte.m_pZweig = &unten;
    mitte.m_bEintritt = 1;
    double winkel = 45.0;
    oben.TraverseEintrittWinkel(winkel);
    EXPECT_EQ(mitte.m_cwdEintrittWinkel.m_dW, 45.0);
    EXPECT_EQ(unten.m_cwdEintrittWinkel.m_dW, 0.0);
    EXPECT_EQ(oben.m_cwdEintrittWinkel.m_dW, 0.0);
    EXPECT_EQ(winkel, 0.0);  // taken
}

TEST_F(SectionTest, ResetFlagHandsOnTheDefaultAngleOnce)
{
    Ini("Eintritt", "WKL", "75");
    TestRohr r;
    r.m_bWinkelZuruecksetzen = 1;
    double winkel = 0.0;
    r.SetEintrittWinkel(winkel);
    EXPECT_EQ(winkel, 75.0);
    EXPECT_EQ(r.m_bWinkelZuruecksetzen, 0);
    winkel = 0.0;
    r.SetEintrittWinkel(winkel);
    EXPECT_EQ(winkel, 0.0);
    TestRohr standard;
    brn::AppIni().WriteString("Eintritt", "WKL", std::nullopt);
    standard.m_bWinkelZuruecksetzen = 1;
    standard.SetEintrittWinkel(winkel);
    EXPECT_EQ(winkel, 60.0);
}

// ---- Ambient temperature of the temperature condition ----

class Umgebung : public SectionTest {
protected:
    // Every ambient temperature of every set at t.
    void Alle(double t)
    {
        CGrunddaten& g = aufbau.Grunddaten;
        for (auto* a : {&g.m_acwdTuWarm, &g.m_acwdTuRaum, &g.m_acwdTuKalt, &g.m_acwdTuKaltLang, &g.m_acwdTuFrei,
                        &g.m_acwdTuMuendung, &g.m_acwdTuMuendungFeucht})
            for (CWDouble& w : *a) w.m_dW = t;
    }
    CAufBauE aufbau;
};

struct GrenzFall {
    int art;
    double laengeKaltFrei;  // m in the cold area and in the open together
    double mittel;          // mixed ambient temperature, °C
    double tu;
};

TEST_F(Umgebung, LowerBoundByKind)
{
    const GrenzFall faelle[] = {
        {2, 4.0, 8.0, 15.0},   // rear-ventilated, at most 5 m outside: at least 15 °C
        {2, 6.0, 8.0, 8.0},
        {3, 4.0, -5.0, 0.0},   // air-flue section: at least 0 °C
        {3, 4.0, 8.0, 8.0},
        {3, 6.0, -5.0, -5.0},
        {0, 2.5, 8.0, 15.0},   // 2.5 of 10 m is a quarter: at least 15 °C
        {1, 2.6, 8.0, 8.0},
    };
    for (const GrenzFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + std::to_string(f.laengeKaltFrei));
        Alle(f.mittel);
        TestRohr r;
        r.m_pAufbau = &aufbau;
        r.m_nArt = f.art;
        r.m_cwdL.m_dW = 10.0;
        r.m_cwdLaengeKalt.m_dW = f.laengeKaltFrei / 2;
        r.m_cwdLaengeFrei.m_dW = f.laengeKaltFrei / 2;
        r.m_cwdAnteilFrei.m_dW = 100.0;
        EXPECT_DOUBLE_EQ(r.GetKennwert(false), f.tu);
        EXPECT_DOUBLE_EQ(r.m_cwdTu.m_dW, f.tu);
    }
}

TEST_F(Umgebung, ZonesWeightTheirTemperatures)
{
    CGrunddaten& g = aufbau.Grunddaten;
    g.m_acwdTuWarm[0].m_dW = 20.0;
    g.m_acwdTuKalt[0].m_dW = 5.0;
    g.m_acwdTuRaum[0].m_dW = 15.0;
    g.m_acwdTuMuendung[0].m_dW = -10.0;  // the open air of a section without shaft
    TestRohr r;
    r.m_pAufbau = &aufbau;
    r.m_cwdL.m_dW = 10.0;
    r.m_cwdLaengeKalt.m_dW = 3.0;
    r.m_cwdAnteilFrei.m_dW = 20.0;
    r.m_cwdAnteilKalt.m_dW = 10.0;
    r.m_cwdAnteilWarm.m_dW = 30.0;
    // (40 · 15 + 10 · 5 + 30 · 20 + 20 · (-10)) / 100 = 10.5; 3 of 10 m outside: no bound
    EXPECT_DOUBLE_EQ(r.GetKennwert(false), 10.5);
    EXPECT_EQ(r.GetKennwert(true), -1.0);
}

// ---- Zones entered as shares or lengths ----

TEST_F(SectionTest, ShareAndLengthOfAZoneFollowEachOther)
{
    TestRohr r;
    r.m_cwdL.m_dW = 12.5;
    r.m_cwdAnteilFrei.m_dW = 40.0;
    EXPECT_EQ(r.WertGeaendert(&r.m_cwdAnteilFrei), 1);
    EXPECT_DOUBLE_EQ(r.m_cwdLaengeFrei.m_dW, 5.0);  // 40 % of 12.5 m
    EXPECT_EQ(r.m_cwdLaengeFrei.m_nStatus, WS_EINGABE);
    // zone 3 takes the rest without an installation room: 7.5 m, 60 %
    EXPECT_DOUBLE_EQ(r.m_cwdLaengeWarm.m_dW, 7.5);
    EXPECT_DOUBLE_EQ(r.m_cwdAnteilWarm.m_dW, 60.0);

    r.m_cwdLaengeKalt.m_dW = 2.5;
    r.WertGeaendert(&r.m_cwdLaengeKalt);
    EXPECT_DOUBLE_EQ(r.m_cwdAnteilKalt.m_dW, 20.0);
    EXPECT_DOUBLE_EQ(r.m_cwdLaengeWarm.m_dW, 5.0);

    TestRohr ohneLaenge;
    ohneLaenge.m_cwdAnteilKalt.m_dW = 30.0;
    ohneLaenge.m_cwdLaengeKalt.m_dW = 2.0;
    ohneLaenge.WertGeaendert(&ohneLaenge.m_cwdLaengeKalt);
    EXPECT_EQ(ohneLaenge.m_cwdAnteilKalt.m_dW, 30.0);  // L = 0: the share stays
}

TEST_F(SectionTest, ZoneFourIsTheRestWhenTheSectionStandsInAnInstallationRoom)
{
    TestDokument doc;
    doc.m_werte[DwMitAufstellraum] = 1;
    TestRohr r;
    r.SetDokument(&doc);
    r.m_nBelegung = 2;
    r.m_cwdL.m_dW = 10.0;
    r.m_cwdLaengeKalt.m_dW = 2.0;
    r.m_cwdAnteilKalt.m_dW = 20.0;
    r.m_cwdLaengeWarm.m_dW = 9.0;  // more than the rest: zone 4 is 0, never negative
    r.m_cwdAnteilWarm.m_dW = 50.0;
    EXPECT_EQ(r.VerteileZonen(), 1);
    EXPECT_EQ(r.m_cwdLaengeRaum.m_dW, 0.0);
    EXPECT_DOUBLE_EQ(r.m_cwdAnteilRaum.m_dW, 30.0);

    // Without the installation room zone 4 folds into zone 3.
    doc.m_werte[DwMitAufstellraum] = 0;
    r.m_cwdLaengeRaum.m_dW = 1.5;
    r.MergeRaumZone();
    EXPECT_DOUBLE_EQ(r.m_cwdLaengeWarm.m_dW, 10.5);
    EXPECT_DOUBLE_EQ(r.m_cwdAnteilWarm.m_dW, 80.0);
    EXPECT_EQ(r.m_cwdLaengeRaum.m_dW, 0.0);
    EXPECT_EQ(r.m_cwdAnteilRaum.m_dW, 0.0);
}

// ---- Other changed values ----

TEST_F(SectionTest, EnteringAThermalResistanceMakesTheWallKindFive)
{
    TestRohr r;
    r.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    r.m_cwsWandArt.m_nStatus = WS_VORSCHLAG;
    r.m_cwdWdw.m_nStatus = WS_VORSCHLAG;
    EXPECT_EQ(r.WertGeaendert(&r.m_cwdWdw), 1);
    EXPECT_EQ(r.m_cwsWandArt.m_sW, 5);
    EXPECT_EQ(r.m_cwsWandArt.m_nStatus, WS_EINGABE);
    EXPECT_EQ(r.m_cwdWdw.m_nStatus, WS_EINGABE);
}

TEST_F(SectionTest, OuterRoughnessFollowsTheInnerUntilEntered)
{
    TestRohr r;
    r.m_cwdRauhigkeitAussen.m_nStatus = WS_VORSCHLAG;
    r.m_cwdRauhigkeit.m_dW = 0.002;
    r.WertGeaendert(&r.m_cwdRauhigkeit);
    EXPECT_EQ(r.m_cwdRauhigkeitAussen.m_dW, 0.002);
    r.m_cwdRauhigkeitAussen.m_dW = 0.003;
    r.WertGeaendert(&r.m_cwdRauhigkeitAussen);
    r.m_cwdRauhigkeit.m_dW = 0.001;
    r.WertGeaendert(&r.m_cwdRauhigkeit);
    EXPECT_EQ(r.m_cwdRauhigkeitAussen.m_dW, 0.003);
}

TEST_F(SectionTest, NewDiameterRecomputesTheCrossSectionAndTheInsulation)
{
    TestDokument doc;
    doc.m_werte[DwLetzterSchornAbschnitt] = 3;
    TestRohr r;
    r.SetDokument(&doc);
    r.m_nBelegung = 3;
    r.m_nArt = CRohr::ART_SCHACHT_BELUEFTET;
    r.m_cwdWangendicke.m_dW = 0.001;
    r.m_cwdDhSchacht.m_dW = 0.25;
    r.m_nAuswahlDaemmung = 1;
    r.m_cwdDaemmDicke.m_nStatus = WS_VORSCHLAG;
    r.m_cwdDh.m_dW = 0.15;
    r.WertGeaendert(&r.m_cwdDh);
    EXPECT_NEAR(r.m_cwdA.m_dW, 3.141592654 / 4 * 0.0225, 1e-12);
    EXPECT_NEAR(r.m_cwdDha.m_dW, 0.152, 1e-12);
    EXPECT_NEAR(r.m_cwdDaemmDicke.m_dW, 0.05, 1e-12);  // the gap
    EXPECT_NEAR(r.m_cwdLaengeUeberSchacht.m_dMax, 0.45, 1e-12);  // top section: 3 Dh

    r.m_nBelegung = 2;
    r.m_cwdDaemmDicke.m_nStatus = WS_EINGABE;
    r.m_cwdDaemmDicke.m_dW = 0.01;
    r.m_cwdDh.m_dW = 0.13;
    r.WertGeaendert(&r.m_cwdDh);
    EXPECT_EQ(r.m_cwdDaemmDicke.m_dW, 0.01);  // entered: stays
    EXPECT_EQ(r.m_cwdLaengeUeberSchacht.m_dMax, 9999.0);
}

TEST_F(SectionTest, InletAngleGoesIntoTheFirstResistanceRow)
{
    TestRohr r;
    r.m_cwdEintrittWinkel.m_dW = 30.0;
    r.WertGeaendert(&r.m_cwdEintrittWinkel);
    EXPECT_EQ(r.m_Zeta.m_aZeta[0].cwdWkl.m_dW, 30.0);
}

// ---- Proposals ----

TEST_F(SectionTest, ProposalsComeFromTheSelectedConstructionTypes)
{
    TestRohr r;
    r.m_cwdL.m_dW = 6.0;
    r.SetVorschlag(&r.m_cwdH);
    EXPECT_EQ(r.m_cwdH.m_dW, 6.0);
    EXPECT_EQ(r.m_cwdH.m_nStatus, WS_VORSCHLAG);

    r.m_dVorschlagDh = 0.16;
    r.SetVorschlag(&r.m_cwdDh);
    EXPECT_EQ(r.m_cwdDh.m_dW, 0.16);
    EXPECT_EQ(r.m_cwdDh.m_nStatus, WS_EINGABE);  // status unchanged

    auto rohr = std::make_unique<CBauart>();
    rohr->m_dRauhigkeit = 0.0015;
    rohr->m_dRauhigkeitAussen = 0.004;
    r.m_aBauartRohr.push_back(std::move(rohr));
    auto schacht = std::make_unique<CBauart>();
    schacht->m_dWandDicke = 0.115;
    schacht->m_dRauhigkeit = 0.005;
    r.m_aBauartSchacht.push_back(std::make_unique<CBauart>());
    r.m_aBauartSchacht.push_back(std::move(schacht));
    r.m_nAuswahlRohr = 0;
    r.m_nAuswahlSchacht = 1;
    r.SetVorschlag(&r.m_cwdRauhigkeit);
    EXPECT_EQ(r.m_cwdRauhigkeit.m_dW, 0.0015);
    r.SetVorschlag(&r.m_cwdRauhigkeitAussen);
    EXPECT_EQ(r.m_cwdRauhigkeitAussen.m_dW, 0.0015);  // the inner roughness wins
    r.SetVorschlag(&r.m_cwdWandSchacht);
    EXPECT_EQ(r.m_cwdWandSchacht.m_dW, 0.115);
    r.SetVorschlag(&r.m_cwdRauhigkeitSchacht);
    EXPECT_EQ(r.m_cwdRauhigkeitSchacht.m_dW, 0.005);

    r.m_nAuswahlSchacht = 5;  // outside the list: no proposal
    r.m_cwdWandSchacht.m_dW = 0.2;
    r.SetVorschlag(&r.m_cwdWandSchacht);
    EXPECT_EQ(r.m_cwdWandSchacht.m_dW, 0.2);
}

TEST_F(SectionTest, SectionOutsideTheBuildingIsProposedInTheOpen)
{
    CAufBauE aufbau;
    TestRohr r;
    r.m_pAufbau = &aufbau;
    r.m_cwdL.m_dW = 4.0;
    r.SetVorschlag(&r.m_cwdAnteilFrei);
    EXPECT_EQ(r.m_cwdLaengeFrei.m_dW, 0.0);  // inside the building
    aufbau.Lage.m_sW = 1;
    r.SetVorschlag(&r.m_cwdAnteilFrei);
    EXPECT_EQ(r.m_cwdLaengeFrei.m_dW, 4.0);
    EXPECT_EQ(r.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(r.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
}

// ---- Values handed along the chain ----

TEST_F(SectionTest, ValuesHandedAlongTheChain)
{
    TestRohr r;
    r.m_cwdA.m_dW = 0.0314;
    r.SetWertA(-1.0);
    EXPECT_EQ(r.m_cwdANachfolger.m_dW, 0.0314);
    r.SetWertA(0.0);
    EXPECT_EQ(r.m_cwdANachfolger.m_dW, 0.0);
    r.SetWertA(0.05);
    EXPECT_EQ(r.m_cwdANachfolger.m_dW, 0.05);
    EXPECT_EQ(r.GetWertA(), 0.0314);
    r.SetWertB(0.7);  // no combustion-air line: ignored
    EXPECT_EQ(r.GetWertB(), 0.0);

    // The exit transition takes the values from downstream; the entry transition goes on.
    r.m_Zeta.m_cwsEintrittArt.m_sW = 1;
    r.m_Zeta.m_cwdEintrittZeta.m_dW = 0.2;
    r.m_Zeta.m_cwdEintrittWkl.m_dW = 30.0;
    int art = 0;
    double zeta = 0.5, wkl = 15.0;
    r.UebergabeWerte(art, zeta, wkl);
    EXPECT_EQ(r.m_Zeta.m_cwsAustrittArt.m_sW, 0);
    EXPECT_EQ(r.m_Zeta.m_cwdAustrittZeta.m_dW, 0.5);
    EXPECT_EQ(r.m_Zeta.m_cwdAustrittWkl.m_dW, 15.0);
    EXPECT_EQ(art, 1);
    EXPECT_EQ(zeta, 0.2);
    EXPECT_EQ(wkl, 30.0);
}

TEST_F(SectionTest, HeightBookkeeping)
{
    TestRohr r;
    r.m_cwdL.m_dW = 5.0;
    r.m_cwdLaengeUeberSchacht.m_dW = 0.5;
    r.AddHoehe(2.0);  // from 0: first L + above the shaft
    EXPECT_EQ(r.GetHoehe(), 7.5);
    r.AddHoehe(1.0);
    EXPECT_EQ(r.GetHoehe(), 8.5);
    r.InitHoehe();
    EXPECT_EQ(r.GetHoehe(), 5.5);
    r.SetHoehe(3.0);
    EXPECT_EQ(r.GetHoehe(), 3.0);
}

TEST_F(SectionTest, JunctionRowIsFound)
{
    TestRohr r;
    EXPECT_EQ(r.HasAbzweig(), 0);
    EXPECT_EQ(r.GetAbzweigZeile(), 7);
    r.m_Zeta.m_aZeta[2].nTyp = 12;
    EXPECT_EQ(r.HasAbzweig(), 1);
    EXPECT_EQ(r.GetAbzweigZeile(), 2);
}

// ---- Case records ----

class Faelle : public SectionTest {
protected:
    // n cases whose records carry their index as outlet temperature (temperature condition 100 + i).
    static void Fuelle(TestRohr& r, int n)
    {
        for (int i = 0; i < n; ++i) {
            CRohr::AddRechnen(r.m_aRechnenTemp);
            CRohr::AddRechnen(r.m_aRechnenDruck);
            r.m_aRechnenTemp.back()->m_cwdTo.m_dW = 100.0 + i;
            r.m_aRechnenDruck.back()->m_cwdTo.m_dW = i;
        }
        r.m_nFall = static_cast<short>(n - 1);
    }
};

TEST_F(Faelle, DeletingACaseMovesTheLastIntoItsPlace)
{
    TestRohr r;
    Fuelle(r, 3);
    r.DeleteFall(5);  // above the current index: nothing
    EXPECT_EQ(r.m_nFall, 2);
    EXPECT_EQ(r.m_aRechnenDruck.size(), 3u);
    r.DeleteFall(0);
    EXPECT_EQ(r.m_nFall, 1);
    ASSERT_EQ(r.m_aRechnenDruck.size(), 2u);
    EXPECT_EQ(r.m_aRechnenDruck[0]->m_cwdTo.m_dW, 2.0);
    EXPECT_EQ(r.m_aRechnenTemp[0]->m_cwdTo.m_dW, 102.0);
    EXPECT_EQ(r.m_aRechnenDruck[1]->m_cwdTo.m_dW, 1.0);
    r.DeleteFall(1);  // the last itself
    EXPECT_EQ(r.m_nFall, 0);
    EXPECT_EQ(r.m_aRechnenTemp.size(), 1u);
    r.DeleteLetzterFall();
    EXPECT_EQ(r.m_nFall, -1);
    EXPECT_TRUE(r.m_aRechnenTemp.empty());
    EXPECT_TRUE(r.m_aRechnenDruck.empty());
    EXPECT_THROW(r.DeleteLetzterFall(), std::out_of_range);
}

TEST_F(Faelle, ResultTableValues)
{
    CAufBauE aufbau;
    aufbau.Belegungen.m_sW = 3;
    TestRohr r;
    r.m_pAufbau = &aufbau;
    Fuelle(r, 2);
    r.m_nBelegung = 3;
    r.m_cwdA.m_dW = 0.0256;
    r.m_aRechnenDruck[1]->m_cwdW.m_dW = 1.7;
    short pos = -1;
    double w = -1, wMin = -1;
    r.GetWerteGeschwindigkeit(1, pos, w, wMin);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(w, 1.7);
    EXPECT_NEAR(wMin, 0.632456, 1e-6);  // top occupancy: 0.5 · (0.0256 / 0.01)^0.25 = 0.5 · 1.264911
    r.m_nBelegung = 2;
    r.GetWerteGeschwindigkeit(1, pos, w, wMin);
    EXPECT_EQ(wMin, 0.1);
    r.GetWerteGeschwindigkeit(-1, pos, w, wMin);
    EXPECT_EQ(w, 0.0);
    r.GetWerteGeschwindigkeit(2, pos, w, wMin);
    EXPECT_EQ(pos, 0);

    CRechnen& t = *r.m_aRechnenTemp[0];
    t.m_cwdTiob.m_dW = 48.0;
    t.m_cwdTp.m_dW = 45.0;
    t.m_cwdDeltaTps.m_dW = 10.0;
    double tiob, grenze, n1 = 7, n2 = 7;
    r.GetWerteTemperatur(0, pos, tiob, grenze, n1, n2);
    EXPECT_EQ(tiob, 48.0);
    EXPECT_EQ(grenze, 55.0);
    EXPECT_EQ(n1, 0.0);
    aufbau.Feucht.m_sW = 1;
    r.GetWerteTemperatur(0, pos, tiob, grenze, n1, n2);
    EXPECT_EQ(grenze, 0.0);  // wet operation: no limit
    EXPECT_EQ(r.GetTiob(0), 48.0);
    EXPECT_EQ(r.GetTiob(2), -1.0);
}

TEST_F(Faelle, RecordValuesByType)
{
    TestRohr r;
    Fuelle(r, 1);
    CRechnen& d = *r.m_aRechnenDruck[0];
    d.m_cwdWA.m_dW = 2.0;
    d.m_cwdRhoA.m_dW = 0.9;
    d.m_dMassenstrom = 0.02;
    d.m_cwdR.m_dW = 295.0;
    d.m_cwdW.m_dW = 1.8;
    d.m_cwdRho.m_dW = 0.85;
    d.m_cwdPH.m_dW = 30.0;
    d.m_cwdPE.m_dW = 12.0;
    d.m_cwdCp.m_dW = 1080.0;
    d.m_dAnschluss = 0.3;
    d.m_bReBegrenzt = 1;
    const double erwartet[] = {0.0, 2.0, 0.9, 0.02, 295.0, 1.8, 0.85, 18.0, 1080.0, 0.3};
    for (int typ = 1; typ <= 10; ++typ) {
        double x = -1;
        EXPECT_TRUE(r.GetRechnenWert(false, 0, typ, x)) << typ;
        EXPECT_DOUBLE_EQ(x, erwartet[typ - 1]) << typ;
    }
    double x = -1;
    EXPECT_TRUE(r.GetRechnenWert(true, 0, 1, x));
    EXPECT_EQ(x, 100.0);
    EXPECT_FALSE(r.GetRechnenWert(false, 0, 11, x));
    EXPECT_FALSE(r.GetRechnenWert(false, 1, 1, x));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(r.GetRechnenStatus(0, false), 1);
    EXPECT_EQ(r.GetRechnenStatus(0, true), 0);
    EXPECT_EQ(r.GetRechnenStatus(3, false), 0);
}

TEST_F(Faelle, CurrentCaseValuesForTheWalks)
{
    TestRohr r;
    Fuelle(r, 2);
    r.m_cwdA.m_dW = 0.04;
    r.m_aRechnenTemp[1]->m_cwdRsTe.m_dW = 12.0;
    r.m_aRechnenTemp[1]->m_cwdRsTo.m_dW = 30.0;
    r.m_aRechnenDruck[1]->m_dMassenstrom = 0.05;
    double t1 = 0, t2 = 0;
    r.GetFallWerte(true, t1, t2);
    EXPECT_EQ(t1, 12.0);
    EXPECT_EQ(t2, 30.0);
    double m = 0, a = 0, aLuft = -1, mLuft = -1;
    r.GetLuftAnschlussWerte(m, a, aLuft, mLuft, false);
    EXPECT_EQ(m, 0.05);
    EXPECT_EQ(a, 0.04);
    EXPECT_EQ(aLuft, 0.0);  // no combustion-air line
    EXPECT_EQ(mLuft, 0.0);
}

// ---- Inlet fitting ----

TEST_F(SectionTest, NewSectionGetsItsInletFitting)
{
    struct Fall { int ueberdruck; short art; short typ; const char* bez; double ug, og; double zeta; };
    const Fall faelle[] = {
        {1, 0, 5, "Bogen (mittel) (Ld/Dh >=30)", 60.0, 90.0, -1.0},  // positive pressure: a bend
        {0, 1, 1, "Knick (Ld/Dh >=30)", 10.0, 90.0, -1.0},
        {0, 0, 12, "Abzweige", 0.0, 90.0, 0.0},                       // a junction: no zeta computed
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bez);
        CAufBauE aufbau;
        aufbau.Ueberdruck.m_sW = f.ueberdruck;
        TestRohr r;
        r.m_pAufbau = &aufbau;
        r.m_bEintritt = 1;
        r.m_cwsEintrittArt.m_sW = f.art;
        r.InitEintritt();
        const ZetaEintrag& z = r.m_Zeta.m_aZeta[0];
        EXPECT_EQ(r.m_cwdEintrittWinkel.m_dW, 87.0);
        EXPECT_EQ(z.nTyp, f.typ);
        EXPECT_EQ(z.csBez.m_cs, f.bez);
        EXPECT_EQ(z.cwsAnz.m_sW, 1);
        EXPECT_EQ(z.bWahlListe, 1);
        EXPECT_EQ(z.bWkl, 1);
        EXPECT_EQ(z.dUG, f.ug);
        EXPECT_EQ(z.dOG, f.og);
        EXPECT_EQ(z.cwdWkl.m_dW, 87.0);
        if (f.zeta == 0.0)
            EXPECT_EQ(z.cwdZeta.m_nStatus, WS_NICHT_GESETZT);
        else
            EXPECT_GT(z.cwdZeta.m_dW, 0.0);  // calculated for the angle
    }
    CAufBauE ohneVerb;
    ohneVerb.AbsVerb.m_sW = -1;
    TestRohr r;
    r.m_pAufbau = &ohneVerb;
    r.m_bEintritt = 1;
    r.InitEintritt();
    EXPECT_EQ(r.m_cwdEintrittWinkel.m_dW, 0.0);
    CAufBauE aufbau;
    TestRohr geprueft;
    geprueft.m_pAufbau = &aufbau;
    geprueft.m_bEintritt = 1;
    geprueft.m_nStatus = 1;
    geprueft.InitEintritt();
    EXPECT_EQ(geprueft.m_cwdEintrittWinkel.m_dW, 0.0);
}

// ---- Resistance lines of the tag text ----

TEST_F(SectionTest, ResistanceLinesOfTheTagText)
{
    TestRohr r;
    struct Zeile { short typ; int anz; const char* bez; double wkl; };
    const Zeile zeilen[] = {{1, 2, "Knick \"45\"", 45.0}, {5, 1, "Bogen", 0.0}, {12, 1, "", 87.0},
                            {16, 1, "", 0.0}, {13, 1, "Sonder", 30.0}, {24, 1, "Klappe", 0.0}, {20, 0, "leer", 0.0}};
    for (int i = 0; i < 7; ++i) {
        ZetaEintrag& z = r.m_Zeta.m_aZeta[i];
        z.nTyp = zeilen[i].typ;
        z.cwsAnz.m_sW = zeilen[i].anz;
        z.csBez.m_cs = zeilen[i].bez;
        z.cwdWkl.m_dW = zeilen[i].wkl;
    }
    r.m_Zeta.m_cwstrSchallBez.m_cs = "SD 100";
    std::string text = "vorher";
    r.WriteWiderstand(text);
    EXPECT_EQ(text,
              "vorher"
              "<WIDERSTAND ANZAHL=2 TYP=\"KNICK\" BEZEICHNUNG=\"Knick '45'\" WINKEL=45.0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"BOGEN\" BEZEICHNUNG=\"\" WINKEL=90.0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"UEBERG\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"UNBEKANNT\" BEZEICHNUNG=\"Sonder\" WINKEL=0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"UNBEKANNT\" BEZEICHNUNG=\"Klappe\" WINKEL=0 DURCHM=0>"
              "<WIDERSTAND ANZAHL=1 TYP=\"SCHALLDAEMPFER\" BEZEICHNUNG=\"SD 100\" WINKEL=0 DURCHM=0>");
}

}  // namespace
