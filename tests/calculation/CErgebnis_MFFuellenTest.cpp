// The multiple-occupancy result taken from the heat generators' and the chimney sections' records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calculation/CErgebnis_MF.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"
#include "kernel/CRechnen.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

using Zelle = CErgebnis_MF::Zelle;

// A chimney section as small as the abstract section allows.
class Abschnitt : public CRohr {
public:
    ModulKlasse GetKlasse() const override { return ModulKlasse::Schorn; }
    int GetStatus() override { return m_nStatus; }
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "SCHORN"; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
};

// State indices of the run below: all at full load 0, all at part load 1, each alone at full
// load 2, 3, 4 (one per heat generator), each alone at part load 5, 6 (the third has no part
// load), maximum under-pressure 7 and 8, temperature condition 9.
constexpr int kFaelle = 10;

// Three heat generators of a layout of two occupancies: (1, 1), (1, 2) and (2, 1).
class FuellenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        m_ordner = std::make_unique<brn::test::TempFolder>();
        brn::ProgramState().m_ini.SetPath(m_ordner->Path() / "Brantel5_6.INI");
        m_aufbau = std::make_unique<CAufBauE>();
        m_aufbau->Belegungen.m_sW = 2;
        m_aufbau->AnzFst[0].m_sW = 2;
        m_aufbau->AnzFst[1].m_sW = 1;
        const int ids[3][2] = {{1, 1}, {1, 2}, {2, 1}};
        for (int k = 0; k < 3; ++k) {
            auto w = std::make_unique<CWaerme>(m_aufbau.get());
            w->m_nBelegung = ids[k][0];
            w->m_nPosition = ids[k][1];
            const double m[3] = {0.02, 0.03, 0.04}, mTL[3] = {0.01, 0.02, 0.03};
            w->M.m_dW = m[k];
            w->M_TL.m_dW = mTL[k];
            w->Teillast.m_sW = k < 2 ? 1 : 0;
            for (int i = 0; i < kFaelle; ++i) {
                auto r = std::make_unique<CRechnen>();
                r->m_dMassenstrom = Massenstrom(k, i);
                r->m_dDruck1 = 5.0 + k;     // pressure need
                r->m_dDruck2 = 10.0 + i;    // available draught
                r->m_dDruck3 = 1.0 + k;     // supply-air pressure
                r->m_dWrzZusatz = 30.0 + k; // curve draught
                r->m_nZaehler = 12;
                // In the states each alone only the heat generator of the index is on.
                const int einzeln = k == 0 ? (i == 2 || i == 5) : k == 1 ? (i == 3 || i == 6) : i == 4;
                r->m_bWrzAn = (i >= 2 && i <= 6) ? einzeln : 1;
                w->DruckRechnen.push_back(std::move(r));
                w->TempRechnen.push_back(std::make_unique<CRechnen>());
            }
            w->AktFall = kFaelle - 1;
            m_waerme.push_back(std::move(w));
        }
        m_spalten = {0, 1, 2, 5, 7, 8, 9};
    }
    void TearDown() override { brn::ResetProgramState(); }

    static double Massenstrom(int k, int i) { return 0.03 + 0.01 * k + 0.001 * i; }
    CRechnen& Satz(int k, int i) { return *m_waerme[k]->DruckRechnen[i]; }

    std::unique_ptr<brn::test::TempFolder> m_ordner;
    std::unique_ptr<CAufBauE> m_aufbau;
    CWaermeListe m_waerme;
    CErgebnis_MF::Spalten m_spalten;
    std::vector<CRohr*> m_keineAbschnitte;
};

TEST_F(FuellenTest, EveryStateFromItsRecords)
{
    m_waerme[0]->MitPfMax.m_sW = 1;
    m_waerme[0]->PfMax.m_dW = 20.0;
    m_waerme[0]->PfMax_TL.m_dW = 18.0;
    m_aufbau->NwAlleTeillast.Zelle(0, 1).m_sW = 1;
    CErgebnis_MF e;
    e.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);

    // All at full load, (1, 2): required M = 0.03, the mass flow of its record 0, draught
    // 10 + 0, need 5 + 1, supply air 1 + 1.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 1), (Zelle{0.03, Massenstrom(1, 0), 10.0, 6.0, 2.0, 1, 0}));
    // All at part load, (1, 2) set to "Aus": M_TL 0.02, draught 10 + 1.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleTeillast).At(0, 1), (Zelle{0.02, Massenstrom(1, 1), 11.0, 6.0, 2.0, 1, 1}));
    // (2, 1) has no part load: its part-load cells use the full-load values.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleTeillast).At(1, 0).MassenstromRef, 0.04);

    // Each alone at full load: the records 2, 3 and 4 in array order; the slot moved to 4.
    for (int k = 0; k < 3; ++k) {
        const Zelle& z = e.GetMatrix(CErgebnis_MF::kEinzelVolllast).At(k == 2 ? 1 : 0, k == 2 ? 0 : k);
        EXPECT_EQ(z.Massenstrom, Massenstrom(k, 2 + k)) << k;
        EXPECT_EQ(z.Druck, 12.0 + k) << k;
    }
    EXPECT_EQ(m_spalten[CErgebnis_MF::kEinzelVolllast], 4);
    // Each alone at part load: 5 and 6; the heat generator without part load does not apply.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kEinzelTeillast).At(0, 1).Massenstrom, Massenstrom(1, 6));
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kEinzelTeillast).At(1, 0).MassenstromRef, CErgebnis_MF::kNichtAnwendbar);
    EXPECT_EQ(m_spalten[CErgebnis_MF::kEinzelTeillast], 6);

    // Maximum under-pressure: curve draught 30 against PfMax 20 (part load 18); the others have
    // no limit and do not apply; the head's slot stays.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kUnterdruckVolllast).At(0, 0), (Zelle{0.02, Massenstrom(0, 7), 30.0, 20.0, 1.0, 1, 0}));
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kUnterdruckTeillast).At(0, 0), (Zelle{0.01, Massenstrom(0, 8), 30.0, 18.0, 1.0, 1, 0}));
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kUnterdruckVolllast).At(0, 1).MassenstromRef, CErgebnis_MF::kNichtAnwendbar);
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kUnterdruckTeillast).At(1, 0).MassenstromRef, CErgebnis_MF::kNichtAnwendbar);
    EXPECT_EQ(m_spalten[CErgebnis_MF::kUnterdruckVolllast], 7);

    // 30 Pa of draught exceed the permitted 20 Pa, which fails the pressure proof; the idle heat
    // generator's short mass flow does not count.
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMaxUnterdruckVolllast, *m_aufbau), 0);
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kMassenstromAlle, *m_aufbau), 1);
    EXPECT_FALSE(e.Urteil(m_spalten, *m_aufbau).first);
}

// Solved: fewer rounds than the limit, no restart mark; in the states each alone no heat
// generator's record of the index may carry the mark.
TEST_F(FuellenTest, SolvedFlags)
{
    Satz(0, 0).m_nZaehler = 249;
    Satz(1, 0).m_nZaehler = 250;
    Satz(2, 0).m_bMarke = 1;
    Satz(2, 3).m_bMarke = 1;  // the third, idle at index 3, did not settle while the second ran
    CErgebnis_MF e;
    e.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    const auto& alle = e.GetMatrix(CErgebnis_MF::kAlleVolllast);
    EXPECT_EQ(alle.At(0, 0).Geloest, 1);
    EXPECT_EQ(alle.At(0, 1).Geloest, 0);
    EXPECT_EQ(alle.At(1, 0).Geloest, 0);
    const auto& einzeln = e.GetMatrix(CErgebnis_MF::kEinzelVolllast);
    EXPECT_EQ(einzeln.At(0, 0).Geloest, 1);
    EXPECT_EQ(einzeln.At(0, 1).Geloest, 0);
    EXPECT_EQ(einzeln.At(1, 0).Geloest, 1);
    EXPECT_FALSE(e.IsGeloest(m_spalten, *m_aufbau));
    EXPECT_FALSE(e.Urteil(m_spalten, *m_aufbau).first);

    // A lower round limit handed in by the run.
    CErgebnis_MF f;
    auto spalten = m_spalten;
    f.Fuellen(spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false, 12);
    EXPECT_EQ(f.GetMatrix(CErgebnis_MF::kAlleTeillast).At(0, 0).Geloest, 0);  // 12 rounds, limit 12
}

TEST_F(FuellenTest, StatesThatDidNotRunKeepTheirCells)
{
    CErgebnis_MF e;
    const Zelle alt{0.5, 0.6, 7.0, 8.0, 9.0, 0, 2};
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m) e.GetMatrix(m).At(0, 0) = alt;
    m_spalten.fill(-1);
    e.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    for (int m = 0; m < CErgebnis_MF::kZustaende; ++m) EXPECT_EQ(e.GetMatrix(m).At(0, 0), alt) << m;

    // A heat generator without the record of the index keeps its cell; a heat generator set to
    // another setting than "Norm" in a state each alone is passed over and moves no slot.
    m_spalten = {0, 1, 2, 5, 7, 8, 9};
    m_waerme[1]->AktFall = -1;
    m_aufbau->NwEinzelVolllast.Zelle(0, 0).m_sW = 2;
    e.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 1), Zelle());
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kEinzelVolllast).At(0, 0), alt);
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kEinzelVolllast).At(1, 0).Massenstrom, Massenstrom(2, 4));
    EXPECT_EQ(m_spalten[CErgebnis_MF::kEinzelVolllast], 4);
    // Another occupancy's cell is never written with the values of a heat generator without records.
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0).Massenstrom, Massenstrom(0, 0));
}

TEST_F(FuellenTest, PositivePressureNegatesTheDraught)
{
    m_aufbau->Ueberdruck.m_sW = 1;
    CErgebnis_MF e;
    e.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    // (2, 1) at full load: -(10 + 0) and -(5 + 2)
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(1, 0).Druck, -10.0);
    EXPECT_EQ(e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(1, 0).DruckNotwendig, -7.0);
}

// With the flue-gas fan on the cells keep the system's own draught: the proof adds the fan's share
// where it judges them, so the record is the same as without the fan.
TEST_F(FuellenTest, FanLeavesTheSystemsOwnDraught)
{
    class SaugerDoc : public CDocWertQuelle {
    public:
        CDocWert GetWert(int nId, int, const CDocWertArg&) override
        {
            return nId == DwSaugerAktiv ? CDocWert(1) : CDocWert();
        }
    } doc;
    CErgebnis_MF ohne;
    CErgebnis_MF::Spalten spalten = m_spalten;
    ohne.Fuellen(spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    m_aufbau->SetDokument(&doc);
    CErgebnis_MF mit;
    mit.Fuellen(m_spalten, m_waerme, m_keineAbschnitte, *m_aufbau, false);
    m_aufbau->SetDokument(nullptr);
    for (int m : {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kAlleTeillast, CErgebnis_MF::kEinzelVolllast,
                  CErgebnis_MF::kEinzelTeillast})
        EXPECT_EQ(mit.GetMatrix(m), ohne.GetMatrix(m)) << m;
    // (1, 2): the draught of its records 0, 1, 3 and 6, not its need 5 + 1.
    EXPECT_EQ(mit.GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 1).Druck, 10.0);
    EXPECT_EQ(mit.GetMatrix(CErgebnis_MF::kEinzelTeillast).At(0, 1).Druck, 16.0);
}

TEST_F(FuellenTest, SectionsByTheirNumbers)
{
    std::vector<std::unique_ptr<Abschnitt>> abschnitte;
    std::vector<CRohr*> schorn;
    for (int n : {1, 2, 3, 0, 99}) {
        auto a = std::make_unique<Abschnitt>();
        a->m_pAufbau = m_aufbau.get();
        a->m_nBelegung = n;
        a->m_cwdA.m_dW = 0.0256;
        for (int i = 0; i < kFaelle; ++i) {
            CRohr::AddRechnen(a->m_aRechnenTemp);
            CRohr::AddRechnen(a->m_aRechnenDruck);
        }
        a->m_nFall = kFaelle - 1;
        a->m_aRechnenTemp[9]->m_cwdTiob.m_dW = 48.0 + n;
        a->m_aRechnenTemp[9]->m_cwdTp.m_dW = 45.0;
        a->m_aRechnenTemp[9]->m_cwdDeltaTps.m_dW = 10.0;
        a->m_aRechnenDruck[0]->m_cwdW.m_dW = 1.5 + n;
        schorn.push_back(a.get());
        abschnitte.push_back(std::move(a));
    }
    CErgebnis_MF e;
    e.Abschnitte()[0].Tiob2 = 3.0;
    e.Fuellen(m_spalten, m_waerme, schorn, *m_aufbau, true);
    const auto& a = e.Abschnitte();
    EXPECT_EQ(a[0], (CErgebnis_MF::Abschnitt{49.0, 55.0, 2.5, 0.1, 0.0, 0.0, 1}));  // Tg = 45 + 10; below the top occupancy 0.1 m/s
    EXPECT_EQ(a[1].Tiob, 50.0);
    // Number 3 is not below the two occupancies: 0.5 (0.0256 / 0.01)^0.25 = 0.5 * 1.6^0.5 = 0.632456 m/s
    EXPECT_NEAR(a[2].Wmin, 0.632456, 1e-6);
    EXPECT_EQ(a[2].Wm, 4.5);
    EXPECT_EQ(a[3], CErgebnis_MF::Abschnitt());
    EXPECT_EQ(e.IsErfuellt(CErgebnis_MF::kTemperatur, *m_aufbau), 0);  // 49 < 55

    // Without the temperature condition the entries are marked as not calculated and pass.
    CErgebnis_MF f;
    f.Fuellen(m_spalten, m_waerme, schorn, *m_aufbau, false);
    EXPECT_EQ(f.Abschnitte()[2].Tiob, CErgebnis_MF::kNichtGerechnet);
    EXPECT_EQ(f.Abschnitte()[2].Tg, CErgebnis_MF::kNichtGerechnet);
    EXPECT_EQ(f.Abschnitte()[2].Gefuellt, 1);
    EXPECT_EQ(f.IsErfuellt(CErgebnis_MF::kTemperatur, *m_aufbau), 1);
}

TEST_F(FuellenTest, RestartMarksByIndexAndSide)
{
    struct Fall {
        int k, i;
        bool temp;   // the mark on the temperature-condition record
        int nFall, nSeite;
        bool frei;
    } faelle[] = {
        {-1, 0, false, 3, 0, true},   // no mark anywhere
        {1, 3, false, 3, 0, false},
        {1, 3, false, 3, 1, true},    // the other side
        {1, 3, true, 3, 1, false},
        {1, 3, false, 4, 0, true},    // another index
        {2, 3, false, 12, 0, true},   // an index no heat generator holds
    };
    for (const Fall& f : faelle) {
        for (auto& w : m_waerme)
            for (auto* liste : {&w->DruckRechnen, &w->TempRechnen})
                for (auto& r : *liste) r->m_bMarke = 0;
        if (f.k >= 0) {
            auto& liste = f.temp ? m_waerme[f.k]->TempRechnen : m_waerme[f.k]->DruckRechnen;
            liste[f.i]->m_bMarke = 1;
        }
        EXPECT_EQ(CErgebnis_MF::IsRechnenFehlerfrei(m_waerme, f.nFall, f.nSeite), f.frei)
            << f.k << " " << f.nFall << " " << f.nSeite;
    }
}

TEST_F(FuellenTest, DvgwValuesAtTheSmallestPermittedOverpressure)
{
    m_waerme[0]->Pwu.m_dW = 30.0;
    m_waerme[1]->Pwu.m_dW = 20.0;
    m_waerme[2]->Pwu.m_dW = 20.0;
    Satz(1, 0).m_dDruck2 = -35.5;
    CErgebnis_MF::DVGWWerte d = CErgebnis_MF::GetDVGWDruck(m_waerme, 0);
    EXPECT_EQ(d.Aktiv, 1);
    EXPECT_EQ(d.Druck, 35.5);
    EXPECT_EQ(d.Grenze, 50.0);
    EXPECT_EQ(d.Belegung, 1);
    EXPECT_EQ(d.Position, 2);

    brn::AppIni().WriteString("Global", "DVGWPmax", "42.5");
    EXPECT_EQ(CErgebnis_MF::GetDVGWDruck(m_waerme, 0).Grenze, 42.5);
    EXPECT_EQ(CErgebnis_MF::GetDVGWDruck(m_waerme, kFaelle).Aktiv, 0);  // no such record
    EXPECT_EQ(CErgebnis_MF::GetDVGWDruck(CWaermeListe(), 0).Aktiv, 0);

    // The document asks its own heat generators.
    CBrantelDoc doc;
    doc.WaermeListe = std::move(m_waerme);
    int aktiv = 0, belegung = 0, position = 0;
    double druck = 0.0, grenze = 0.0;
    doc.GetDVGWDruck(0, aktiv, druck, grenze, belegung, position);
    EXPECT_EQ(aktiv, 1);
    EXPECT_EQ(druck, 35.5);
    EXPECT_EQ(grenze, 42.5);
    EXPECT_EQ(position, 2);
    doc.WaermeListe[2]->DruckRechnen[5]->m_bMarke = 1;
    EXPECT_FALSE(doc.IsRechnenFehlerfrei(5, 0));
    EXPECT_TRUE(doc.IsRechnenFehlerfrei(5, 1));
}

}  // namespace
