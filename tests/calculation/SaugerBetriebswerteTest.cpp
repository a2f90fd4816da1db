// The fan's operating data that the document hands over before the fan page opens: the draught
// reserve from the results, the operating point of the reference section, the densities and
// velocities of the operating and reference cases.
#include <gtest/gtest.h>

#include <memory>

#include "EinzelbelegungUmgebung.h"
#include "MehrfachUmgebung.h"
#include "calculation/CErgebnis.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CRechnen.h"

namespace {

std::unique_ptr<CRechnen> Satz(double to, double m, double R, double rho, double w)
{
    auto r = std::make_unique<CRechnen>();
    r->m_cwdTo.m_dW = to;
    r->m_dMassenstrom = m;
    r->m_cwdR.m_dW = R;
    r->m_cwdRho.m_dW = rho;
    r->m_cwdW.m_dW = w;
    return r;
}

std::unique_ptr<CErgebnis> Ergebnis(int nCode, double pz, double pze)
{
    auto e = std::make_unique<CErgebnis>();
    e->LastfallCode = nCode;
    e->Pz = pz;
    e->Pze = pze;
    return e;
}

class SaugerBetriebswerteEF : public SkriptTest {};

class SaugerBetriebswerteMF : public MehrfachTest {
protected:
    void SetUp() override
    {
        MehrfachTest::SetUp();
        Baue({1, 1});
    }
};

}  // namespace

// Single occupancy: full load Pz − Pze = 20 − 28 = −8 Pa, part load 15 − 25 = −10 Pa: reserve −10 Pa.
// Top section, full-load case 0: T_o 120 °C, ṁ 0.02 kg/s, R 300 J/(kg K). Connecting piece: case 0
// (full load) ρ 0.7 kg/m³, w 3.0 m/s; case 1 (part load, the throttle valve's reference) 0.8, 1.5.
// The fan runs under the first outside condition, whichever a run ended in: at 325 m and 15 °C
// p_L = 97000 exp(−9.81 · 325 / (288 · 288.15)) = 93344.0756 Pa. Operating point:
// ρ = 93344.0756 / 300 / 393.15 = 0.791420 kg/m³; without a throttle valve the fan must deliver
// −(−10) = 10 Pa.
TEST_F(SaugerBetriebswerteEF, ReserveAndDensitiesFromTheResults)
{
    CBrantelDoc& doc = *m_doc;
    doc.SKopf.aErgebnisse.push_back(Ergebnis(1, 20.0, 28.0));
    doc.SKopf.aErgebnisse.push_back(Ergebnis(2, 15.0, 25.0));
    CRohr& oben = *doc.SchornListe.back();
    oben.m_cwdA.m_dW = 0.0314;
    oben.m_aRechnenDruck.clear();
    oben.m_aRechnenDruck.push_back(Satz(120.0, 0.02, 300.0, 0.0, 0.0));
    oben.m_aRechnenDruck.push_back(Satz(100.0, 0.01, 300.0, 0.0, 0.0));
    CRohr& verb = *doc.VerbListe.front();
    verb.m_aRechnenDruck.clear();
    verb.m_aRechnenDruck.push_back(Satz(0.0, 0.0, 0.0, 0.7, 3.0));
    verb.m_aRechnenDruck.push_back(Satz(0.0, 0.0, 0.0, 0.8, 1.5));
    CGrunddaten& gd = doc.Aufbau.Grunddaten;
    gd.m_cwdGeoHoehe.m_dW = 325.0;
    gd.m_cwdTl.m_dW = 15.0;
    gd.m_dLuftdruckAktuell = 92000.0;  // what a secondary-air state at another temperature left
    gd.m_cwdSE.m_dW = 1.5;

    doc.SetSaugerBetriebswerte(0);
    const CSauger& s = doc.Sauger;
    EXPECT_DOUBLE_EQ(s.dDruckReserve, -10.0);
    EXPECT_DOUBLE_EQ(s.dTempBetrieb, 120.0);
    EXPECT_DOUBLE_EQ(s.cwdTemperatur.m_dW, 120.0);
    EXPECT_DOUBLE_EQ(s.dMassenstrom, 0.02);
    EXPECT_DOUBLE_EQ(s.dGaskonstante, 300.0);
    EXPECT_NEAR(s.dLuftdruck, 93344.0756, 1e-4);
    EXPECT_DOUBLE_EQ(s.dDichteBetrieb, 0.7);
    EXPECT_DOUBLE_EQ(s.dGeschwBetrieb, 3.0);
    EXPECT_DOUBLE_EQ(s.dDichteRef, 0.8);
    EXPECT_DOUBLE_EQ(s.dGeschwRef, 1.5);
    EXPECT_DOUBLE_EQ(s.dFlaeche, 0.0314);
    EXPECT_DOUBLE_EQ(s.dSE, 1.5);
    EXPECT_EQ(s.nEinsatz, 2);  // natural gas, no open fireplace
    EXPECT_EQ(s.bMehrfach, 0);
    EXPECT_EQ(s.bDrosselOption, 0);

    doc.Sauger.fnBetriebspunkt();
    EXPECT_NEAR(s.cwdDichte.m_dW, 0.791420, 1e-6);
    EXPECT_NEAR(s.cwdZugbedarf.m_dW, 10.0, 1e-9);
}

// The use code of the fan selection: open fireplace 9 (solid fuel) or 4, otherwise 1 or 2.
TEST_F(SaugerBetriebswerteEF, UseCodeByFireplaceAndFuel)
{
    CBrantelDoc& doc = *m_doc;
    doc.SKopf.aErgebnisse.push_back(Ergebnis(1, 20.0, 10.0));
    struct Fall { int feuerstaette, brstNr, einsatz; } faelle[] = {{1, 11, 9}, {1, 0, 4}, {0, 15, 1}, {0, 6, 2}};
    for (const Fall& f : faelle) {
        doc.Aufbau.Feuerstaette.m_sW = static_cast<short>(f.feuerstaette);
        doc.WaermeListe[0]->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(f.brstNr));
        doc.SetSaugerBetriebswerte(1);
        EXPECT_EQ(doc.Sauger.nEinsatz, f.einsatz) << f.feuerstaette << " " << f.brstNr;
        EXPECT_EQ(doc.Sauger.bDrosselOption, 1);
        EXPECT_DOUBLE_EQ(doc.Sauger.dDruckReserve, 10.0);  // 20 - 10
    }
}

// Multiple occupancy: the reserve is the smallest surplus of the draught of every inlet of the
// result, over its need and over its supply air, and never above 0: floor 1 12 − 20 = −8 Pa, floor 2
// 30 − 18 = 12 Pa: −8 Pa; with floor 2's room needing 40 Pa of supply air, 30 − 40 = −10 Pa binds. A
// reserve the active, entered fan kept from earlier results (−3 Pa, or −30 Pa of a system that
// needed more) does not stand beside them. The operating point from the first chimney section in
// the state all at full load (column 0), under the first outside condition's air pressure
// (325 m, 15 °C: 93344.0756 Pa, as above), not one a run or an opening left behind.
TEST_F(SaugerBetriebswerteMF, ReserveFromEveryConditionOfTheResult)
{
    struct Fall { double dGespeichert, dZuluft2, dReserve; };
    for (const Fall& f : {Fall{-3.0, 0.0, -8.0}, Fall{-30.0, 0.0, -8.0}, Fall{-3.0, 40.0, -10.0}}) {
        SCOPED_TRACE(f.dGespeichert);
        SCOPED_TRACE(f.dZuluft2);
        CBrantelDoc& doc = *m_doc;
        doc.Sauger.bDeaktiviert = 0;
        doc.Sauger.m_nStatus = 1;
        doc.Sauger.dDruckReserve = f.dGespeichert;
        for (auto& w : doc.WaermeListe) {
            auto r = std::make_unique<CRechnen>();
            r->m_dDruck1 = w->m_nBelegung == 1 ? 20.0 : 18.0;
            r->m_dDruck2 = w->m_nBelegung == 1 ? 12.0 : 30.0;
            r->m_dDruck3 = w->m_nBelegung == 1 ? 0.0 : f.dZuluft2;
            w->DruckRechnen.clear();
            w->DruckRechnen.push_back(std::move(r));
            w->AktFall = 0;
        }
        doc.SKopf.nSpalte.fill(-1);
        doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST] = 0;
        doc.SKopf.pErgebnisMF.reset();
        doc.FillErgebnisMF();
        CRohr& erster = *doc.SchornListe.front();
        erster.m_cwdA.m_dW = 0.0201;
        erster.m_aRechnenDruck.clear();
        erster.m_aRechnenDruck.push_back(Satz(95.0, 0.03, 295.0, 0.0, 0.0));
        CGrunddaten& gd = doc.Aufbau.Grunddaten;
        gd.m_cwdGeoHoehe.m_dW = 325.0;
        gd.m_cwdTl.m_dW = 15.0;
        gd.m_dLuftdruckAktuell = 0.0;  // a document no run has set

        doc.SetSaugerBetriebswerte(0);
        const CSauger& s = doc.Sauger;
        EXPECT_DOUBLE_EQ(s.dDruckReserve, f.dReserve);
        EXPECT_DOUBLE_EQ(s.dTempBetrieb, 95.0);
        EXPECT_DOUBLE_EQ(s.dMassenstrom, 0.03);
        EXPECT_DOUBLE_EQ(s.dGaskonstante, 295.0);
        EXPECT_NEAR(s.dLuftdruck, 93344.0756, 1e-4);
        EXPECT_DOUBLE_EQ(s.dFlaeche, 0.0201);
        EXPECT_EQ(s.bMehrfach, 1);
        EXPECT_EQ(s.cwsDrosselklappe.m_sW, -1);  // no throttle valve in multiple occupancy
    }
}

// Multiple occupancy with exhaust air: a valve's air rises through its own section and all above
// it, so the fan must make up the valve's pressure less the draught of those sections. Top section
// (floor 2) P_H − P_E = −2 Pa, valve 50 Pa; the section of floor 1 −6 Pa, valve 60 Pa:
// floor 2 −2 − 50 = −52 Pa, floor 1 −2 − 6 − 60 = −68 Pa; the reserve is −68 Pa, the fan must deliver 68 Pa.
TEST_F(SaugerBetriebswerteMF, ExhaustAirValvesAgainstTheDraughtOfTheSectionsAboveThem)
{
    CBrantelDoc& doc = *m_doc;
    doc.Aufbau.AbgasAbluftAnlage.m_sW = 1;
    for (auto& a : doc.Aufbau.Abluft) a.m_sW = 1;
    for (auto& w : doc.WaermeListe) {
        auto r = std::make_unique<CRechnen>();
        r->m_dDruck1 = r->m_dDruck2 = 5.0;  // every floor balanced
        w->DruckRechnen.clear();
        w->DruckRechnen.push_back(std::move(r));
        w->AktFall = 0;
    }
    doc.SKopf.nSpalte[CSKopf::SP_ALLE_VOLLLAST] = 0;
    int nAbschnitte = 0;
    for (auto& s : doc.SchornListe) {
        if (s->m_nBelegung < 1) continue;
        ++nAbschnitte;
        const bool oben = s->m_nBelegung == 2;
        auto r = Satz(60.0, 0.05, 290.0, 0.0, 0.0);
        r->m_cwdPH.m_dW = oben ? 3.0 : 1.0;
        r->m_cwdPE.m_dW = oben ? 5.0 : 7.0;
        s->m_aRechnenDruck.clear();
        s->m_aRechnenDruck.push_back(std::move(r));
        s->m_aRechnenTemp.clear();
        s->m_aRechnenTemp.push_back(std::make_unique<CRechnen>());
        auto v = std::make_unique<CNebWerte>();
        v->dPEinstell = oben ? 48.0 : 57.0;  // valve loss and the loss of the air's entry
        v->dPNL = oben ? 2.0 : 3.0;
        s->m_AbluftVentil.aVentil1Druck.clear();
        s->m_AbluftVentil.aVentil1Druck.push_back(std::move(v));
    }
    ASSERT_EQ(nAbschnitte, 2);
    doc.SchornListe.front()->m_cwdA.m_dW = 0.0201;

    doc.SetSaugerBetriebswerte(0);
    ASSERT_TRUE(doc.Sauger.fnBetriebspunkt());
    EXPECT_DOUBLE_EQ(doc.Sauger.dDruckReserve, -68.0);
    EXPECT_DOUBLE_EQ(doc.Sauger.cwdZugbedarf.m_dW, 68.0);
}
