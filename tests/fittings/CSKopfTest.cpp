#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FittingsTestUmgebung.h"
#include "elements/fittings/CSKopf.h"
#include "kernel/CRechenLauf.h"
#include "platform/Archive.h"

namespace {

struct Satz {
    int code;
    int ok;
};

}  // namespace

class SKopfTest : public FittingsTest {
protected:
    void SetUp() override
    {
        FittingsTest::SetUp();
        CSKopf::ResetIniWerte();
        m_kopf = std::make_unique<CSKopf>();
        m_kopf->SetDokument(&m_doc);
        m_kopf->pAufbau = m_aufbau.get();
        brn::ProgramState().m_ergebnisGueltig = true;
    }
    void TearDown() override
    {
        m_kopf.reset();
        CSKopf::ResetIniWerte();
        FittingsTest::TearDown();
    }

    // Records with these codes and ok flags, numbered by their Pz (0, 1, 2, ...).
    void Saetze(const std::vector<Satz>& saetze)
    {
        m_kopf->aErgebnisse.clear();
        for (const Satz& s : saetze) {
            auto e = std::make_unique<CErgebnis>();
            e->LastfallCode = s.code;
            e->Erfuellt = s.ok;
            e->Pz = static_cast<double>(m_kopf->aErgebnisse.size());
            m_kopf->aErgebnisse.push_back(std::move(e));
        }
        m_kopf->nLetzterFall = static_cast<int>(saetze.size()) - 1;
    }
    std::vector<double> Nummern() const
    {
        std::vector<double> n;
        for (const auto& e : m_kopf->aErgebnisse) n.push_back(e->Pz);
        return n;
    }
    // The outlet at a = 1.5 m, 30° roof, supply opposite: wind pressure P_L of the region.
    void MitWinddruck(int region)
    {
        CMuendung& m = m_kopf->muendung;
        m.cwdAbstandDach.m_dW = 1.5;
        m.cwdDachneigung.m_dW = 30.0;
        m.cwsLageZuluft.m_sW = 1;
        m.cwsRegion.m_sW = region;
        m.fnWinddruck();
    }

    std::unique_ptr<CSKopf> m_kopf;
    CRechenLauf m_lauf;
};

// ---- Pressure pass ----

TEST_F(SKopfTest, PressurePassStartsWithOutsideAirAndWindPressureAgainstTheDraught)
{
    CGrunddaten& gd = m_aufbau->Grunddaten;
    gd.m_dDichteAktuell = 1.15;
    gd.m_dTlAktuell = -5.0;
    gd.m_acwdDichte[1].m_dW = 1.20;
    gd.m_cwdTlNeb.m_dW = 15.0;

    struct Fall { int region; int tempBed; int lastfall; double dPz, dichte, temp; };
    const Fall faelle[] = {
        {0, 0, 1, -25.0, 1.15, -5.0},   // inland P_L = 25 Pa, with the opposite sign
        {1, 0, 2, -40.0, 1.15, -5.0},   // coast P_L = 40 Pa
        {0, 0, 129, 0.0, 1.15, -5.0},   // the maximum-under-pressure variant goes without wind
        {0, 0, 130, 0.0, 1.15, -5.0},
        {0, 1, 1, -25.0, 1.20, 15.0},   // EN 13384-2 temperature condition: air condition 1
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lastfall);
        MitWinddruck(f.region);
        m_kopf->bTempBed = f.tempBed;
        m_kopf->zustand.dM = 5.0;  // left from an earlier pass
        AbgasZustand* z = m_kopf->Druckbilanz(m_lauf, nullptr, f.lastfall, 0, 0);
        ASSERT_EQ(z, &m_kopf->zustand);
        EXPECT_DOUBLE_EQ(z->dPz, f.dPz);
        EXPECT_DOUBLE_EQ(z->dDichteAussenluft, f.dichte);
        EXPECT_DOUBLE_EQ(z->dAussenLuftTemp, f.temp);
        EXPECT_EQ(z->bEnde, 1);
        EXPECT_EQ(z->bTempBed, f.tempBed);
        EXPECT_EQ(z->dM, 0.0);
    }
}

// ---- Verdict and record searches ----

TEST_F(SKopfTest, VerdictLooksAtMainPartLoadAndUnderPressureVariants)
{
    struct Fall { const char* name; std::vector<Satz> saetze; int nebenluft; int erwartet; };
    const Fall faelle[] = {
        {"no_record", {}, 0, 0},
        {"full_load_ok", {{1, 1}}, 0, 1},
        {"part_load_fails", {{1, 1}, {2, 0}}, 0, 0},
        {"variant_fails", {{1, 1}, {2, 1}, {129, 0}}, 0, 0},
        {"all_ok", {{1, 1}, {2, 1}, {129, 1}, {130, 1}}, 0, 1},
        {"second_variant_fails", {{1, 1}, {2, 1}, {129, 1}, {130, 0}}, 0, 0},
        // A secondary-air device's states are calculated beside their loads and not judged: the
        // device shut decides, with its variant.
        {"device_shut_fails", {{1, 0}, {9, 1}}, 1, 0},
        {"device_state_fails", {{1, 1}, {9, 0}}, 1, 1},
        {"device_part_load_shut_fails", {{1, 1}, {2, 0}, {9, 1}, {10, 1}}, 1, 0},
        {"device_part_load_state_fails", {{1, 1}, {2, 1}, {9, 1}, {10, 0}}, 1, 1},
        {"device_variant_fails", {{1, 1}, {129, 0}, {9, 1}, {137, 1}}, 1, 0},
        {"device_state_variant_fails", {{1, 1}, {129, 1}, {9, 1}, {137, 0}}, 1, 1},
        // A draught diverter's state takes the place of its load: it is judged, with its variant.
        {"diverter_state", {{9, 1}, {10, 1}}, 0, 1},
        {"diverter_part_load_fails", {{9, 1}, {10, 0}}, 0, 0},
        {"diverter_variant_fails", {{9, 1}, {137, 0}}, 0, 0},
        {"first_record_stands_in", {{65, 0}}, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Saetze(f.saetze);
        m_aufbau->Nebenluft.m_sW = f.nebenluft;
        EXPECT_EQ(m_kopf->IsNachweisErfuellt(), f.erwartet);
    }
}

// In multiple occupancy the head answers its result's verdict under the slots of the states that
// ran; without a result nothing is met, whatever the single-occupancy records say.
TEST_F(SKopfTest, VerdictNeedsValidResultsAndFollowsTheResultInMultipleOccupancy)
{
    Saetze({{1, 1}});
    brn::ProgramState().m_ergebnisGueltig = false;
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
    brn::ProgramState().m_ergebnisGueltig = true;
    m_doc.m_nMehrfach = 1;
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);

    // One heat generator, 1.1; its cell all at full load draws 12 of 10 g/s with P_Z 5 Pa over P_B 3 Pa.
    m_aufbau->Belegungen.m_sW = 1;
    m_aufbau->AnzFst[0].m_sW = 1;
    struct Fall {
        const char* name;
        int nSlot;            // the slot of the state all at full load
        double dMassenstrom;  // kg/s
        std::uint8_t geloest;
        int erwartet;
    };
    const Fall faelle[] = {
        {"met", 0, 0.012, 1, 1},
        {"9 of 10 g/s", 0, 0.009, 1, 0},
        {"unsolved", 0, 0.012, 0, 0},
        {"unsolved in a state that did not run", -1, 0.012, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_kopf->pErgebnisMF = std::make_unique<CErgebnis_MF>(m_aufbau->GetBelegMax(), m_aufbau->GetBelegFst());
        m_kopf->nSpalte = {f.nSlot, -1, -1, -1, -1, -1, -1};
        CErgebnis_MF::Zelle& z = m_kopf->pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0);
        z = {0.010, f.dMassenstrom, 5.0, 4.0, 3.0, f.geloest};
        EXPECT_EQ(m_kopf->IsNachweisErfuellt(), f.erwartet);
    }
    brn::ProgramState().m_ergebnisGueltig = false;
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
}

TEST_F(SKopfTest, MainAndPartLoadRecords)
{
    Saetze({{1, 1}, {9, 1}, {1, 1}, {2, 1}, {10, 1}, {130, 1}});
    EXPECT_EQ(m_kopf->FindErgebnis(1), 2);  // the newest of its code
    EXPECT_EQ(m_kopf->FindErgebnis(65), -1);
    // The loads' own records, with or without a secondary-air device; never a variant.
    EXPECT_EQ(m_kopf->FindHauptErgebnis(), 2);
    EXPECT_EQ(m_kopf->FindTeillastErgebnis(), 3);
    m_aufbau->Nebenluft.m_sW = 1;
    EXPECT_EQ(m_kopf->FindHauptErgebnis(), 2);
    EXPECT_EQ(m_kopf->FindTeillastErgebnis(), 3);
    // A draught diverter's states stand in for their loads; the fan proof for full load.
    Saetze({{9, 1}, {129, 1}, {10, 1}});
    EXPECT_EQ(m_kopf->FindHauptErgebnis(), 0);
    EXPECT_EQ(m_kopf->FindTeillastErgebnis(), 2);
    Saetze({{65, 1}});
    EXPECT_EQ(m_kopf->FindHauptErgebnis(), 0);
    EXPECT_EQ(m_kopf->FindTeillastErgebnis(), -1);
    Saetze({});
    EXPECT_EQ(m_kopf->FindHauptErgebnis(), -1);
}

TEST_F(SKopfTest, UnderPressureVariantsFoldIntoTheirMainRecords)
{
    Saetze({{1, 1}, {2, 1}, {129, 0}, {130, 1}, {138, 0}});
    auto& e = m_kopf->aErgebnisse;
    e[2]->Pz = 12.0;
    e[2]->Pze = 11.0;
    e[2]->Bedingung[CErgebnis::kDruck] = 0;
    e[3]->Pz = 7.0;
    e[3]->Pze = 8.0;
    e[4]->Pz = 30.0;  // no record of code 10: folded nowhere
    m_kopf->MergeErgebnisse();

    ASSERT_EQ(e.size(), 5u);  // the variants stay
    EXPECT_EQ(e[0]->PzMaxUnterdruck, 12.0);
    EXPECT_EQ(e[0]->PzeMaxUnterdruck, 11.0);
    EXPECT_EQ(e[0]->Bedingung[CErgebnis::kDruck], 0);
    EXPECT_EQ(e[0]->Erfuellt, 0);
    EXPECT_EQ(e[1]->PzMaxUnterdruck, 7.0);
    EXPECT_EQ(e[1]->PzeMaxUnterdruck, 8.0);
    EXPECT_EQ(e[1]->Bedingung[CErgebnis::kDruck], 1);
    EXPECT_EQ(e[1]->Erfuellt, 1);
    for (int i : {2, 3, 4}) EXPECT_EQ(e[static_cast<std::size_t>(i)]->PzMaxUnterdruck, 0.0);
}

// A judged under-pressure variant fails its own record (flag 7) and, folded, the pressure verdict of
// its load, so the load's record tells the same verdict as the head. A secondary-air device's state
// 137 is not judged: it neither makes good what 129 broke nor fails what 129 kept.
TEST_F(SKopfTest, AFailedUnderPressureVariantFailsTheVerdictThroughItsOwnRecord)
{
    struct Beurteilt { int code; double pz, pze; };
    struct Fall { const char* name; std::vector<Beurteilt> saetze; int nebenluft; int erwartet; };
    const Fall faelle[] = {
        // 1: 10 ≥ 6 met; 129: the limit 11 Pa lies below the draught 12 Pa, flag 7 fails.
        {"variant_over_the_limit", {{1, 10.0, 6.0}, {129, 12.0, 11.0}}, 0, 0},
        // 129: 10.5 ≤ 11 kept.
        {"variant_within_the_limit", {{1, 10.0, 6.0}, {129, 10.5, 11.0}}, 0, 1},
        // 137: |11.004 − 11| rounds to 0.00 ≤ 0.01, so Pz := Pze = 11 and 11 ≤ 11 is kept.
        {"device_state_kept", {{1, 10.0, 6.0}, {129, 12.0, 11.0}, {137, 11.004, 11.0}}, 1, 0},
        // 137: 11.5 > 11 over the limit, 129 within it.
        {"device_state_over", {{1, 10.0, 6.0}, {129, 10.5, 11.0}, {137, 11.5, 11.0}}, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_kopf->aErgebnisse.clear();
        for (const Beurteilt& b : f.saetze) {
            auto e = std::make_unique<CErgebnis>();
            e->Pz = b.pz;
            e->Pze = b.pze;
            e->Tiob = 40.0;  // above Tg = 30: the temperature condition holds
            e->Tg = 30.0;
            e->LastfallCode = b.code;
            e->Beurteile(b.code, 0, 0);
            m_kopf->aErgebnisse.push_back(std::move(e));
        }
        m_kopf->nLetzterFall = static_cast<int>(f.saetze.size()) - 1;
        m_aufbau->Nebenluft.m_sW = f.nebenluft;
        m_kopf->MergeErgebnisse();

        const CErgebnis& haupt = *m_kopf->aErgebnisse[0];
        EXPECT_EQ(haupt.PzMaxUnterdruck, f.saetze[1].pz);
        EXPECT_EQ(haupt.PzeMaxUnterdruck, f.saetze[1].pze);
        EXPECT_TRUE(haupt.IsErfuellt(CErgebnis::kDruck));  // 10 ≥ 6 stays met
        const bool bImRahmen = f.saetze[1].pz <= f.saetze[1].pze;
        EXPECT_EQ(m_kopf->aErgebnisse[1]->IsErfuellt(CErgebnis::kMaxUnterdruck), bImRahmen);
        EXPECT_EQ(haupt.IsDruckErfuellt(), bImRahmen);
        EXPECT_EQ(haupt.Erfuellt, bImRahmen ? 1 : 0);
        EXPECT_EQ(haupt.Fkt[0], bImRahmen ? "ja" : "nein");
        EXPECT_EQ(m_kopf->IsNachweisErfuellt(), f.erwartet);
    }
}

TEST_F(SKopfTest, ResultFlags)
{
    Saetze({{1, 1}, {2, 1}});
    m_kopf->SetErgebnisOk(1, 0);
    m_kopf->SetErgebnisOk(7, 0);  // outside the list: nothing
    EXPECT_EQ(m_kopf->aErgebnisse[1]->Erfuellt, 0);
    m_kopf->pErgebnisMF = std::make_unique<CErgebnis_MF>();
    m_kopf->SetErgebnisOk(0, 0);  // not while a EN 13384-2 result is held
    EXPECT_EQ(m_kopf->aErgebnisse[0]->Erfuellt, 1);
}

// The fan taken over: each load record counts what the fan adds and is judged again, the variant
// and the fan proof do not count it, and the variant's failure stays folded in. The draughts stay.
// Full load 9.55 against 12.03 and part load 8.00 against 10.00 lack 2.48 and 2.00 Pa: the fan
// must add the larger. A variant for the maximum under-pressure counts the fan at its own state.
TEST_F(SKopfTest, AFanTakenOverIsJudgedInEveryLoadRecord)
{
    struct Beurteilt { int code; double pz, pze; };
    const auto baue = [&](const std::vector<Beurteilt>& saetze) {
        m_kopf->aErgebnisse.clear();
        for (const Beurteilt& b : saetze) {
            auto e = std::make_unique<CErgebnis>();
            e->Pz = b.pz;
            e->Pze = b.pze;
            e->PzeZuluft = 3.0;
            e->Tiob = 40.0;
            e->Tg = 30.0;
            e->LastfallCode = b.code;
            e->Beurteile(b.code, 0, 0);
            m_kopf->aErgebnisse.push_back(std::move(e));
        }
        m_kopf->nLetzterFall = static_cast<int>(saetze.size()) - 1;
        m_kopf->MergeErgebnisse();
    };
    const auto& e = m_kopf->aErgebnisse;

    baue({{1, 9.55, 12.03}, {2, 8.0, 10.0}});
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
    EXPECT_DOUBLE_EQ(m_kopf->FehlenderZug(), 12.03 - 9.55);
    m_kopf->SetSauger(true, 2.48);
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 1);
    for (const auto& r : e) {
        EXPECT_EQ(r->MitSauger, 1);
        EXPECT_EQ(r->PzSauger, 2.48);
        EXPECT_EQ(r->Fkt[0], "ja");
    }
    EXPECT_EQ(e[0]->Pz, 9.55);
    m_kopf->SetSauger(true, 2.47);  // 12.02 < 12.03
    EXPECT_FALSE(e[0]->IsErfuellt(CErgebnis::kDruck));
    EXPECT_TRUE(e[1]->IsErfuellt(CErgebnis::kDruck));
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
    m_kopf->SetSauger(false, 2.48);  // no fan: the system's own verdict again
    EXPECT_EQ(e[0]->MitSauger, 0);
    EXPECT_EQ(e[0]->PzSauger, 0.0);
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);

    // The variant of the maximum under-pressure counts the fan at its own state's flow, read from
    // the curve (here 3.2 Pa): 12.0 + 3.2 > 14.0 fails, while 12.0 alone would hold.
    baue({{1, 9.55, 12.03}, {129, 12.0, 14.0}});
    m_kopf->SetSauger(true, 5.0, [](int nFall) {
        EXPECT_EQ(nFall, 1);
        return CErgebnis_MF::SaugerPunkt{3.2, 47.4, 0.68};
    });
    EXPECT_EQ(e[1]->MitSauger, 1);
    EXPECT_EQ(e[1]->PzSauger, 3.2);
    EXPECT_EQ(e[1]->SaugerVolumen, 47.4);
    EXPECT_DOUBLE_EQ(e[1]->MaxUnterdruckReserve(), -1.2);
    EXPECT_TRUE(e[0]->IsErfuellt(CErgebnis::kDruck));
    EXPECT_FALSE(e[0]->IsErfuellt(CErgebnis::kMaxUnterdruck));
    EXPECT_DOUBLE_EQ(e[0]->VariantenReserve(), -1.2);
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
    m_kopf->SetSauger(true, 5.0, [](int) { return CErgebnis_MF::SaugerPunkt{2.0, 47.4, 0.68}; });
    EXPECT_TRUE(e[0]->IsErfuellt(CErgebnis::kMaxUnterdruck));  // 14.0 − (12.0 + 2.0) = 0
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 1);
    // Without a curve the limit cannot be judged: open, never met.
    m_kopf->SetSauger(true, 5.0);
    EXPECT_EQ(e[1]->GrenzeOffen, 1);
    EXPECT_FALSE(e[0]->IsErfuellt(CErgebnis::kMaxUnterdruck));
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
    // No fan: the variant's own draught again.
    m_kopf->SetSauger(false, 0.0);
    EXPECT_EQ(e[1]->MitSauger, 0);
    EXPECT_EQ(e[1]->GrenzeOffen, 0);
    EXPECT_TRUE(e[0]->IsErfuellt(CErgebnis::kMaxUnterdruck));

    // The fan proof to DIN 18160 judges the draught with the fan standing: it counts no fan, and
    // what it lacks is not what the running fan must add.
    baue({{65, 9.55, 12.03}});
    EXPECT_EQ(m_kopf->FehlenderZug(), 0.0);
    m_kopf->SetSauger(true, 5.0);
    EXPECT_EQ(e[0]->MitSauger, 0);
    EXPECT_EQ(m_kopf->IsNachweisErfuellt(), 0);
}

TEST_F(SKopfTest, IterationStatisticsAddUpTheRoundsOfARecord)
{
    Saetze({{1, 1}, {2, 1}});
    m_kopf->SetErgebnisStatistik(1, 1, 12, 0.4);
    m_kopf->SetErgebnisStatistik(1, 0, 5, 0.02);
    m_kopf->SetErgebnisStatistik(2, 0, 99, 9.0);  // outside the list: nothing
    const CErgebnisStat& st = m_kopf->aErgebnisse[1]->Statistik;
    EXPECT_EQ(st.DinKorrektur, 0);
    EXPECT_EQ(st.MaxDistance, 0.02);
    EXPECT_EQ(st.Runden, 17);
    EXPECT_EQ(m_kopf->aErgebnisse[0]->Statistik.Runden, 0);

    m_doc.m_nMehrfach = 1;
    m_kopf->pErgebnisMF = std::make_unique<CErgebnis_MF>();
    m_kopf->SetErgebnisStatistik(-1, 1, 3, 0.5);  // the start of a candidate opens the first entry
    ASSERT_EQ(m_kopf->pErgebnisMF->Statistik.size(), 1u);
    EXPECT_EQ(m_kopf->pErgebnisMF->Statistik[0].Runden, 0);
    m_kopf->SetErgebnisStatistik(0, 1, 3, 0.5);
    m_kopf->SetErgebnisStatistik(1, 0, 4, 0.1);  // a new state index appends its entry
    m_kopf->SetErgebnisStatistik(1, 0, 6, 0.05);
    ASSERT_EQ(m_kopf->pErgebnisMF->Statistik.size(), 2u);
    EXPECT_EQ(m_kopf->pErgebnisMF->Statistik[0].Runden, 3);
    EXPECT_EQ(m_kopf->pErgebnisMF->Statistik[1].Runden, 10);
    EXPECT_EQ(m_kopf->pErgebnisMF->Statistik[1].MaxDistance, 0.05);
}

// ---- Dropping cases ----

TEST_F(SKopfTest, DroppedCasesLeaveNoEmptyEntry)
{
    Saetze({{1, 1}, {2, 1}, {9, 1}});
    m_kopf->DeleteFall(2);  // the last one: exactly that record goes
    EXPECT_EQ(Nummern(), (std::vector<double>{0, 1}));
    EXPECT_EQ(m_kopf->nLetzterFall, 1);

    Saetze({{1, 1}, {2, 1}, {9, 1}});
    m_kopf->DeleteFall(0);  // the last record moves into the slot
    EXPECT_EQ(Nummern(), (std::vector<double>{2, 1}));
    m_kopf->DeleteFall(5);  // beyond the last: nothing
    m_kopf->DeleteFall(-1);
    EXPECT_EQ(Nummern(), (std::vector<double>{2, 1}));

    m_kopf->DeleteLetzterFall();
    EXPECT_EQ(Nummern(), std::vector<double>{2});
    m_kopf->DeleteLetzterFall();
    EXPECT_TRUE(m_kopf->aErgebnisse.empty());
    EXPECT_EQ(m_kopf->nLetzterFall, -1);
    m_kopf->DeleteLetzterFall();
    EXPECT_EQ(m_kopf->nLetzterFall, -1);
}

// ---- Temperature iteration of the head part ----

namespace {

// Stands in for the layer calculation: records its arguments and leaves the resistance and
// thickness the test gives it (by pass) in the layer structure.
class SchichtKopf : public CSKopf {
public:
    struct Aufruf { double k, Tu, Tw; };
    std::vector<Aufruf> aufrufe;
    double (*R)(int) = nullptr;
    double s = 0.05;
    bool bOk = true;

protected:
    bool CalcSchichten(double, double, double, double k, double Tu, double Tw) override
    {
        const int n = static_cast<int>(aufrufe.size());
        aufrufe.push_back({k, Tu, Tw});
        wdw.m_cwdWdwGesamt.m_dW = R(n);
        wdw.m_cwdDickeGesamt.m_dW = s;
        return bOk;
    }
};

}  // namespace

class KopfTempTest : public SKopfTest {
protected:
    void SetUp() override
    {
        SKopfTest::SetUp();
        m_aufbau->Aufsatz.m_sW = 1;  // outlet temperature of the set for kind 0
        m_aufbau->Grunddaten.m_acwdTuMuendung[0].m_dW = -10.0;
        m_sk.SetDokument(&m_doc);
        m_sk.pAufbau = m_aufbau.get();
    }
    // D_h 0.2 m, D_ha 0.26 m, T 100 °C, α_a 23, R_w 0.2, α_i 10.
    void Rechne() { m_sk.fnRechnenKopfTemp(0.2, 0.26, 100.0, 23.0, 0.2, 10.0); }
    SchichtKopf m_sk;
};

TEST_F(KopfTempTest, ConvergedLayersGiveResistanceAndThicknessOfTheInsulation)
{
    m_sk.R = [](int) { return 0.5; };
    Rechne();
    // Pass 1 with R = s = 0: k = 1 / (0.2 / 0.26 / 23 + 1/10 + 0.2) = 2.998997;
    // T_i = 100 − 2.998997 / 10 · 110 = 67.0110; T_w = T_i − k · 0.2 · 110 = 1.0331.
    // Pass 2 with R = 0.5, s = 0.05: k = 1 / (0.2 / 0.36 / 23 + 0.1 + 0.5 + 0.2) = 1.213365;
    // T_i = 86.6530; T_w = 59.9590. Pass 3 repeats T_i: done.
    ASSERT_EQ(m_sk.aufrufe.size(), 2u);
    EXPECT_NEAR(m_sk.aufrufe[0].k, 2.998997, 1e-6);
    EXPECT_NEAR(m_sk.aufrufe[0].Tw, 1.0331, 1e-4);
    EXPECT_DOUBLE_EQ(m_sk.aufrufe[0].Tu, -10.0);
    EXPECT_NEAR(m_sk.aufrufe[1].k, 1.213365, 1e-6);
    EXPECT_NEAR(m_sk.aufrufe[1].Tw, 59.9590, 1e-4);
    EXPECT_EQ(m_sk.cwdWdw.m_dW, 0.5);
    EXPECT_EQ(m_sk.cwdDicke.m_dW, 0.05);
}

TEST_F(KopfTempTest, IterationStopsAfterFiftyLayerCalculations)
{
    // The resistance grows every pass, so T_i changes in its third decimal every time.
    m_sk.R = [](int n) { return 0.1 + 0.01 * n; };
    Rechne();
    EXPECT_EQ(m_sk.aufrufe.size(), static_cast<std::size_t>(CSKopf::kKopfTempRunden));
    EXPECT_EQ(m_sk.aufrufe.size(), 50u);
    EXPECT_NEAR(m_sk.cwdWdw.m_dW, 0.1 + 0.01 * 49, 1e-12);  // the last R stays
}

TEST_F(KopfTempTest, FailingLayerCalculationEndsTheIterationAndKeepsItsValues)
{
    m_sk.R = [](int) { return 0.3; };
    m_sk.bOk = false;
    Rechne();
    EXPECT_EQ(m_sk.aufrufe.size(), 1u);
    EXPECT_EQ(m_sk.cwdWdw.m_dW, 0.3);
}

// ---- EN 13384-2 pass ----

TEST_F(SKopfTest, PartTwoPassRenewsTheResultAndEachHeadHandsOnItsOwnState)
{
    m_doc.m_nMehrfach = 1;
    m_aufbau->SetGroesse(7, 6);
    CSKopf andererKopf;
    andererKopf.SetDokument(&m_doc);
    AbgasZustand ein = Gas(0.02, 120.0);
    AbgasZustand* a = m_kopf->Berechnung(m_lauf, &ein, 1, -1, nullptr, 0);
    ASSERT_TRUE(m_kopf->pErgebnisMF);
    EXPECT_EQ(m_kopf->pErgebnisMF->GetBelegMax(), 7);  // the size of the layout's occupancy table
    EXPECT_EQ(m_kopf->pErgebnisMF->GetBelegFst(), 6);
    CErgebnis_MF* erstes = m_kopf->pErgebnisMF.get();
    ein.dM = 0.05;
    AbgasZustand* b = andererKopf.Berechnung(m_lauf, &ein, 1, -1, nullptr, 0);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->dM, 0.02);  // the first head's state is not overwritten by the second
    EXPECT_EQ(b->dM, 0.05);
    m_kopf->Berechnung(m_lauf, &ein, 1, 0, nullptr, 0);
    EXPECT_EQ(m_kopf->pErgebnisMF.get(), erstes);  // only the start of a run renews it
    EXPECT_TRUE(m_kopf->aErgebnisse.empty());
}

// ---- Values and pages ----

TEST_F(SKopfTest, ProposalOfTheResistanceOnlyWhileEntered)
{
    m_kopf->cwdWdw.m_dW = 0.7;
    m_kopf->bWdwSchichten = 1;
    m_kopf->SetVorschlag(&m_kopf->cwdWdw);
    EXPECT_EQ(m_kopf->cwdWdw.m_dW, 0.1);
    EXPECT_EQ(m_kopf->cwdWdw.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(m_kopf->bWdwSchichten, 0);
    m_kopf->cwdWdw.m_dW = 0.7;
    m_kopf->SetVorschlag(&m_kopf->cwdWdw);  // status 3 now: F3 changes nothing
    EXPECT_EQ(m_kopf->cwdWdw.m_dW, 0.7);

    m_kopf->bWdwSchichten = 1;
    m_kopf->cwdDicke.m_nStatus = WS_NICHT_GESETZT;
    EXPECT_EQ(m_kopf->WertGeaendert(&m_kopf->cwdWdw), 1);
    EXPECT_EQ(m_kopf->cwdWdw.m_nStatus, WS_EINGABE);
    EXPECT_EQ(m_kopf->cwdDicke.m_nStatus, WS_EINGABE);
    EXPECT_EQ(m_kopf->bWdwSchichten, 0);
    CWDouble& lambda = m_kopf->wdw.m_aSchicht[3].m_cwdLambda;
    lambda.m_nStatus = WS_NICHT_GESETZT;
    EXPECT_EQ(m_kopf->WertGeaendert(&lambda), 0);
    EXPECT_EQ(lambda.m_nStatus, WS_EINGABE);
}

TEST_F(SKopfTest, LimitsComeFromTheIniOncePerRun)
{
    EXPECT_EQ(m_kopf->cwdWdw.m_dMax, 10.0);
    EXPECT_EQ(m_kopf->cwdDicke.m_dMin, 0.001);
    EXPECT_EQ(m_kopf->cwdDicke.m_dMax, 0.5);
    EXPECT_EQ(m_kopf->cwdWdw.m_dW, 0.1);
    EXPECT_EQ(m_kopf->cwdDicke.m_dW, 0.05);
    Ini("SKOPF", "Dicke_max", "0.3");
    EXPECT_EQ(CSKopf().cwdDicke.m_dMax, 0.5);  // kept from the first head
    CSKopf::ResetIniWerte();
    EXPECT_EQ(CSKopf().cwdDicke.m_dMax, 0.3);
}

TEST_F(SKopfTest, TakingThePagesBackSetsTheStatusOfOutletAndHead)
{
    CMaskenItem item;
    m_kopf->InsertMaskenItems(item);
    m_kopf->InsertMaskenItems(item);  // only once
    ASSERT_EQ(item.kinder.size(), 1u);
    EXPECT_EQ(m_kopf->GetText(), "Mündung");
    EXPECT_EQ(item.kinder[0].csText, "Zusätzliche Wärmedämmung");
    EXPECT_EQ(item.kinder[0].nDaten, 1);

    struct Fall { const char* name; int daemmArt; double wdw; double abstandDach; int status; int geaendert; };
    const Fall faelle[] = {
        {"unchanged", 0, 0.1, 0.0, 1, 0},
        {"bad_insulation_without_insulation", 0, 12.0, 0.0, 1, 1},  // not checked without insulation
        {"bad_insulation_in_the_open", 1, 12.0, 0.0, 2, 1},
        {"bad_insulation_and_cold_area", 2, 12.0, 0.0, 2, 1},
        {"cladding_is_not_checked", 3, 12.0, 0.0, 1, 1},
        {"bad_outlet", 0, 0.1, 25.0, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_kopf = std::make_unique<CSKopf>();
        m_kopf->SetDokument(&m_doc);
        CSKopf seite(*m_kopf);
        seite.cwsDaemmArt.m_sW = f.daemmArt;
        seite.cwdWdw.m_dW = f.wdw;
        CMuendung muendung = m_kopf->muendung;
        muendung.cwdAbstandDach.m_dW = f.abstandDach;
        m_doc.m_nGeaendert = 0;
        EXPECT_EQ(m_kopf->TakeMaskenWerte(&seite, muendung, item), f.geaendert != 0);
        EXPECT_EQ(m_doc.m_nGeaendert, f.geaendert);
        EXPECT_EQ(m_kopf->m_nStatus, f.status);
        EXPECT_EQ(m_kopf->muendung.m_nStatus, f.abstandDach > 20.0 ? 2 : 1);
        EXPECT_EQ(item.nBild, f.status);
        EXPECT_EQ(item.kinder[0].nBild, f.status);
        EXPECT_EQ(m_kopf->cwdWdw.m_dW, f.wdw);
        EXPECT_EQ(m_kopf->muendung.cwdAbstandDach.m_dW, f.abstandDach);
    }
}

TEST_F(SKopfTest, CopyTakesValuesAndRecordsButNotTheRunState)
{
    CSKopf q;
    q.cwsDaemmArt.m_sW = 2;
    q.cwdWdw.m_dW = 0.6;
    q.cwdDa.m_dW = 0.4;
    q.bTempBed = 1;
    q.nSpalte[0] = 3;
    q.muendung.csGestaltung.m_cs = "Deflektor";
    q.aErgebnisse.push_back(std::make_unique<CErgebnis>());
    q.aErgebnisse.back()->Pz = 4.5;
    q.nLetzterFall = 0;

    m_kopf->pErgebnisMF = std::make_unique<CErgebnis_MF>();
    CErgebnis_MF* eigenes = m_kopf->pErgebnisMF.get();
    m_kopf->Copy(q);
    EXPECT_TRUE(m_kopf->IsEqual(q));
    EXPECT_EQ(m_kopf->muendung.csGestaltung.m_cs, "Deflektor");
    ASSERT_EQ(m_kopf->aErgebnisse.size(), 1u);
    EXPECT_EQ(m_kopf->aErgebnisse[0]->Pz, 4.5);
    EXPECT_NE(m_kopf->aErgebnisse[0].get(), q.aErgebnisse[0].get());
    EXPECT_EQ(m_kopf->nLetzterFall, 0);
    EXPECT_EQ(m_kopf->cwdDa.m_dW, 0.0);
    EXPECT_EQ(m_kopf->bTempBed, 0);
    EXPECT_EQ(m_kopf->nSpalte[0], -1);
    EXPECT_EQ(m_kopf->pErgebnisMF.get(), eigenes);  // the source has none: this one stays

    q.pErgebnisMF = std::make_unique<CErgebnis_MF>(6, 5);
    q.pErgebnisMF->Zusatzwerte[0] = 3.0;
    CSKopf leer;
    leer.Copy(q);
    ASSERT_TRUE(leer.pErgebnisMF);
    EXPECT_NE(leer.pErgebnisMF.get(), q.pErgebnisMF.get());
    EXPECT_EQ(leer.pErgebnisMF->Zusatzwerte[0], 3.0);
    EXPECT_EQ(leer.pErgebnisMF->GetBelegMax(), 6);
    m_kopf->Copy(q);  // into the EN 13384-2 result it has
    EXPECT_EQ(m_kopf->pErgebnisMF.get(), eigenes);
    EXPECT_EQ(eigenes->Zusatzwerte[0], 3.0);

    q.muendung.bVergittert = 1;  // the outlet counts in the comparison; results do not
    EXPECT_FALSE(m_kopf->IsEqual(q));
}

// ---- File part ----

class SKopfDateiTest : public SKopfTest {
protected:
    // The head stored at the current version under the given file name.
    static std::vector<std::uint8_t> Speichere(CSKopf& k, const char* name)
    {
        brn::CArchive ar(name, 119);
        k.Serialize(ar);
        return ar.Bytes();
    }
    static std::unique_ptr<CSKopf> Lade(const std::vector<std::uint8_t>& bytes, const char* name, int version)
    {
        auto k = std::make_unique<CSKopf>();
        for (int& s : k->nSpalte) s = 77;  // the values before loading
        brn::CArchive ar(bytes, name, version);
        k->Serialize(ar);
        EXPECT_TRUE(ar.AtEnd());
        return k;
    }
    // Where the EN 13384-2 block of m_kopf's file part starts: four bytes before the first byte that
    // differs when only the columns differ (the flag comes first).
    std::size_t BlockAnfang()
    {
        const auto voll = Speichere(*m_kopf, "Projekt.bn1");
        CSKopf anders;
        anders.Copy(*m_kopf);
        anders.cwdDa.m_dW = m_kopf->cwdDa.m_dW;
        for (int& s : anders.nSpalte) s = -5;
        const auto voll2 = Speichere(anders, "Projekt.bn1");
        EXPECT_EQ(voll.size(), voll2.size());
        std::size_t x = 0;
        while (x < voll.size() && voll[x] == voll2[x]) ++x;
        return x - 4;
    }
    // A head file part of an old version (below 57) written field by field: the value objects, the
    // wall in its old layout (layers without the active, system and whole-construction fields),
    // the flags, the EN 13384-2 block from version 5 without columns 5 and 6, no records, no outlet.
    static std::vector<std::uint8_t> AlteDatei(CSKopf& k, int version)
    {
        brn::CArchive ar("Projekt.bn1", version);
        for (CWerte* w : std::initializer_list<CWerte*>{&k.cwsDaemmArt, &k.cwdWdw, &k.cwdDicke, &k.cwdWdwAnrechenbar,
                                                        &k.cwdAlphaA, &k.cwdDa})
            w->Serialize(ar);
        k.wdw.m_cwdWdwGesamt.Serialize(ar);
        k.wdw.m_cwdDickeGesamt.Serialize(ar);
        for (SCHICHT& sch : k.wdw.m_aSchicht) {
            sch.m_cwstrName.Serialize(ar);
            sch.m_cwdDicke.Serialize(ar);
            sch.m_cwdLambda.Serialize(ar);
            sch.m_cwdWdw.Serialize(ar);
            ar << std::int32_t{0} << std::int32_t{0} << std::int32_t{0} << std::int32_t{0};
            for (const auto& e : sch.m_aTabelle) ar << e.dSDicke << e.dWdw << e.dWlz << e.dTemp;
        }
        ar << std::int32_t{0};  // wall status
        ar << std::int32_t{k.bWdwSchichten} << k.dQuerschnitt << std::int32_t{k.nForm} << std::int32_t{-1}
           << std::int32_t{k.m_nStatus} << k.dReserve;
        if (version >= 5) {
            ar << std::int32_t{0};
            for (int s : {0, 1, 2, 3, 6}) ar << std::int32_t{k.nSpalte[static_cast<std::size_t>(s)]};
        }
        return ar.Bytes();
    }
    void Fuelle()
    {
        CSKopf& k = *m_kopf;
        k.cwsDaemmArt.m_sW = 1;
        k.cwdWdw.m_dW = 0.45;
        k.cwdDa.m_dW = 0.3;
        k.bWdwSchichten = 1;
        k.dQuerschnitt = 0.0314;
        k.nForm = 2;
        k.m_nStatus = 1;
        k.dReserve = -1.0;
        for (int i = 0; i < CSKopf::SP_ANZAHL; ++i) k.nSpalte[static_cast<std::size_t>(i)] = 10 + i;
        k.muendung.csGestaltung.m_cs = "Regenhaube";
        k.muendung.cwdWinddruck.m_dW = 25.0;
    }
};

TEST_F(SKopfDateiTest, RoundTripWithRecordsAndPartTwoColumns)
{
    Fuelle();
    Saetze({{1, 1}, {2, 0}});
    m_kopf->aErgebnisse[1]->Pze = 7.25;
    auto k = Lade(Speichere(*m_kopf, "Projekt.bn1"), "Projekt.bn1", 119);
    EXPECT_TRUE(k->IsEqual(*m_kopf));
    EXPECT_EQ(k->cwdDa.m_dW, 0.3);
    EXPECT_EQ(k->nLetzterFall, 1);
    ASSERT_EQ(k->aErgebnisse.size(), 2u);
    EXPECT_EQ(k->aErgebnisse[1]->LastfallCode, 2);
    EXPECT_EQ(k->aErgebnisse[1]->Erfuellt, 0);
    EXPECT_EQ(k->aErgebnisse[1]->Pze, 7.25);
    EXPECT_EQ(k->nSpalte, m_kopf->nSpalte);
    EXPECT_EQ(k->muendung.csGestaltung.m_cs, "Regenhaube");
    EXPECT_FALSE(k->pErgebnisMF);
}

TEST_F(SKopfDateiTest, SpdFileGoesWithoutThePartTwoBlockInEitherCase)
{
    Fuelle();
    const auto voll = Speichere(*m_kopf, "Projekt.bn1");
    for (const char* name : {"Projekt.SPD", "projekt.spd", "Projekt.Spd"}) {
        SCOPED_TRACE(name);
        const auto spd = Speichere(*m_kopf, name);
        // Flag and seven columns, 4 bytes each.
        EXPECT_EQ(spd.size() + 8 * 4, voll.size());
        auto k = Lade(spd, name, 119);
        EXPECT_TRUE(k->IsEqual(*m_kopf));
        for (int s : k->nSpalte) EXPECT_EQ(s, 77);
    }
}

TEST_F(SKopfDateiTest, OlderVersionsLeaveTheLaterMembersAlone)
{
    Fuelle();
    const auto voll = Speichere(*m_kopf, "Projekt.bn1");
    const std::size_t block = BlockAnfang();

    // Below 98: flag and columns 1 to 4 and 7, without columns 5 and 6.
    std::vector<std::uint8_t> v97(voll);
    v97.erase(v97.begin() + static_cast<std::ptrdiff_t>(block + 24), v97.begin() + static_cast<std::ptrdiff_t>(block + 32));
    auto k = Lade(v97, "Projekt.bn1", 97);
    EXPECT_EQ(k->nSpalte, (std::array<int, 7>{10, 11, 12, 13, 77, 77, 16}));
    EXPECT_EQ(k->muendung.csGestaltung.m_cs, "Regenhaube");

    // Below 52: no outlet; it takes its construction values. Below 5: no EN 13384-2 block either.
    for (int version : {51, 4}) {
        SCOPED_TRACE(version);
        k = Lade(AlteDatei(*m_kopf, version), "Projekt.bn1", version);
        EXPECT_EQ(k->muendung.csGestaltung.m_cs, "");
        EXPECT_EQ(k->muendung.cwdWinddruck.m_dW, 0.0);
        EXPECT_EQ(k->cwdWdw.m_dW, 0.45);
        EXPECT_EQ(k->nForm, 2);
        EXPECT_EQ(k->nSpalte[0], version >= 5 ? 10 : 77);
    }
}

TEST_F(SKopfDateiTest, DamagedRecordCountsAreRefused)
{
    Fuelle();
    auto bytes = Speichere(*m_kopf, "Projekt.bn1");
    CSKopf anders;
    anders.Copy(*m_kopf);
    anders.cwdDa.m_dW = m_kopf->cwdDa.m_dW;
    anders.nLetzterFall = 0;
    anders.aErgebnisse.push_back(std::make_unique<CErgebnis>());
    const auto mitSatz = Speichere(anders, "Projekt.bn1");
    std::size_t x = 0;
    while (bytes[x] == mitSatz[x]) ++x;  // the record count
    for (std::int32_t n : {-2, 5000, 0x7FFF}) {
        auto b = bytes;
        std::memcpy(&b[x], &n, 4);
        brn::CArchive ar(b, "Projekt.bn1", 119);
        CSKopf k;
        EXPECT_THROW(k.Serialize(ar), brn::CArchiveException) << n;
    }
}

TEST_F(SKopfDateiTest, PartTwoResultTravelsWithTheHeadAndIsDroppedWhenTheFileHasNone)
{
    Fuelle();
    m_aufbau->SetGroesse(6, 5);
    m_kopf->pErgebnisMF = std::make_unique<CErgebnis_MF>(6, 5);
    m_kopf->pErgebnisMF->Zusatzwerte[1] = 2.5;
    m_kopf->pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(5, 4).Druck = 17.0;
    const auto bytes = Speichere(*m_kopf, "Projekt.bn3");

    CSKopf k;
    k.pAufbau = m_aufbau.get();
    brn::CArchive ar(bytes, "Projekt.bn3", 119);
    k.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    ASSERT_TRUE(k.pErgebnisMF);
    EXPECT_EQ(k.pErgebnisMF->GetBelegMax(), 6);
    EXPECT_EQ(k.pErgebnisMF->Zusatzwerte[1], 2.5);
    EXPECT_EQ(k.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(5, 4).Druck, 17.0);
    EXPECT_EQ(k.muendung.csGestaltung.m_cs, "Regenhaube");

    m_kopf->pErgebnisMF.reset();
    brn::CArchive ohne(Speichere(*m_kopf, "Projekt.bn3"), "Projekt.bn3", 119);
    k.Serialize(ohne);
    EXPECT_FALSE(k.pErgebnisMF);
}

// ---- EN 13384-1 evaluation at the outlet ----

class SKopfAuswertungTest : public SKopfTest {
protected:
    void SetUp() override
    {
        SKopfTest::SetUp();
        m_aufbau->Aufsatz.m_sW = 1;  // outlet temperature of the set for kind 0
        m_aufbau->Grunddaten.m_acwdTuMuendung[0].m_dW = -10.0;
        m_raum->FoerderdruckZuluft.m_dW = 4.0;
        m_kopf->pAufRaum = m_raum.get();
        m_kopf->muendung.bOhneWinddruck = 1;
    }
    // At the outlet: draught 20 Pa against 12 Pa, T_e 80 °C, α_i 10, R_w 0.1, d 0.2 m, wall 0.03 m,
    // dew point 40 °C.
    static AbgasZustand Austritt()
    {
        AbgasZustand z = Gas(0.02, 80.0);
        z.dPz = 20.0;
        z.dPze = 12.0;
        z.dAlpha_i = 10.0;
        z.dAlpha_a = 23.0;
        z.dWaermDurchWiderstand = 0.1;
        z.dDurchmesser = 0.2;
        z.dWangenDicke = 0.03;
        z.dTp = 40.0;
        z.dAbgasGeschw = 3.0;
        z.dAbgasGeschwAustr = 3.5;
        z.dDichteAussenluft = 1.2;
        z.dFoerderDruck_notwendig_Zuluft = 2.5;
        return z;
    }
};

TEST_F(SKopfAuswertungTest, OutletRecordAgainstHandValues)
{
    struct Fall {
        const char* name;
        int code, region, daemmArt;
        double Pz, Pze, PzeZuluft, k, Tiob, Da, alphaA;
        int erfuellt, druck, temp, zuluft, unterdruck;
    };
    // k = 1 / (1/α_i + R_w + R + d / (D + d) / α_a), T_iob = 80 − 90 · k / α_i (T_u = −10 °C).
    // Without cladding D = 2 · 0.03: k = 1 / (0.1 + 0.1 + 0.2 / 0.26 / 23) = 4.283668, T_iob = 41.4470.
    // Cladding 0.05 m with R 0.5: D = 0.16, k = 1 / (0.7 + 0.2 / 0.36 / 23) = 1.380921, T_iob = 67.5717;
    // ventilated cladding takes α_a 8: k = 1 / (0.7 + 0.2 / 0.36 / 8) = 1.299639, T_iob = 68.3032.
    const Fall faelle[] = {
        // P_ze = 12 + 4 of the room; 20 ≥ 16, 41.4 ≥ 40, 20 ≥ 4.
        {"full_load", 1, -1, 0, 20.0, 16.0, 4.0, 4.283668, 41.4470, 0.26, 23.0, 1, 1, 1, 1, 1},
        // Wind 25 Pa: P_z = 20 − 25 = −5 fails the draught and the supply-air draught.
        {"wind", 1, 0, 0, -5.0, 16.0, 4.0, 4.283668, 41.4470, 0.26, 23.0, 0, 0, 1, 0, 1},
        // The variant goes without wind; P_ze = 4 + 12 = 16 lies below P_z = 20.
        {"variant", 129, 0, 0, 20.0, 16.0, 4.0, 4.283668, 41.4470, 0.26, 23.0, 0, 1, 1, 1, 0},
        // Secondary-air state without room sealing: the state's supply-air draught, not added.
        {"secondary_air", 9, -1, 0, 20.0, 12.0, 2.5, 4.283668, 41.4470, 0.26, 23.0, 1, 1, 1, 1, 1},
        {"cladding", 1, -1, 1, 20.0, 16.0, 4.0, 1.380921, 67.5717, 0.36, 23.0, 1, 1, 1, 1, 1},
        {"ventilated_cladding", 1, -1, 3, 20.0, 16.0, 4.0, 1.299639, 68.3032, 0.36, 8.0, 1, 1, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_kopf->muendung.bOhneWinddruck = f.region < 0 ? 1 : 0;
        MitWinddruck(std::max(f.region, 0));  // the run takes the stored wind pressure
        m_kopf->cwsDaemmArt.m_sW = f.daemmArt;
        m_kopf->cwdWdw.m_dW = 0.5;
        m_kopf->cwdDicke.m_dW = 0.05;
        const AbgasZustand ein = Austritt();
        AbgasZustand* aus = m_kopf->Berechnung(m_lauf, &ein, f.code, -1, nullptr, 0);
        ASSERT_EQ(aus, &m_kopf->zustandEF);
        EXPECT_EQ(aus->dTempUmgebung, -10.0);
        ASSERT_EQ(m_kopf->aErgebnisse.size(), 1u);
        const CErgebnis& r = *m_kopf->aErgebnisse[0];
        EXPECT_DOUBLE_EQ(r.Pz, f.Pz);
        EXPECT_DOUBLE_EQ(r.Pze, f.Pze);
        EXPECT_DOUBLE_EQ(r.PzeZuluft, f.PzeZuluft);
        EXPECT_NEAR(r.k, f.k, 1e-6);
        EXPECT_NEAR(r.Tiob, f.Tiob, 1e-4);
        EXPECT_EQ(r.Tob, 80.0);
        EXPECT_EQ(r.Tg, 40.0);
        EXPECT_EQ(r.TempMuendung, -10.0);
        EXPECT_EQ(r.Wm, 3.0);
        EXPECT_EQ(r.Wo, 3.5);
        EXPECT_EQ(r.DichteAussenluft, 1.2);
        EXPECT_EQ(r.LastfallCode, f.code);
        EXPECT_NEAR(m_kopf->cwdDa.m_dW, f.Da, 1e-12);
        EXPECT_EQ(m_kopf->cwdAlphaA.m_dW, f.alphaA);
        EXPECT_EQ(r.Erfuellt, f.erfuellt);
        EXPECT_EQ(r.Bedingung[CErgebnis::kDruck], f.druck);
        EXPECT_EQ(r.Bedingung[CErgebnis::kTemperatur], f.temp);
        EXPECT_EQ(r.Bedingung[CErgebnis::kZuluft], f.zuluft);
        EXPECT_EQ(r.Bedingung[CErgebnis::kMaxUnterdruck], f.unterdruck);
        EXPECT_EQ(m_kopf->m_nStatus, 1);
    }
}

TEST_F(SKopfAuswertungTest, CaseIndexManagesTheRecordList)
{
    const AbgasZustand ein = Austritt();
    m_kopf->Berechnung(m_lauf, &ein, 1, -1, nullptr, 0);
    m_kopf->Berechnung(m_lauf, &ein, 2, 0, nullptr, 0);  // a repeated index rewrites
    ASSERT_EQ(m_kopf->aErgebnisse.size(), 1u);
    EXPECT_EQ(m_kopf->aErgebnisse[0]->LastfallCode, 2);
    m_kopf->Berechnung(m_lauf, &ein, 129, 1, nullptr, 0);  // a new index appends
    ASSERT_EQ(m_kopf->aErgebnisse.size(), 2u);
    EXPECT_EQ(m_kopf->nLetzterFall, 1);
    EXPECT_EQ(m_kopf->aErgebnisse[1]->LastfallCode, 129);
    m_kopf->Berechnung(m_lauf, &ein, 1, -1, nullptr, 0);  // a new run starts over
    EXPECT_EQ(m_kopf->aErgebnisse.size(), 1u);
    EXPECT_EQ(m_kopf->nLetzterFall, 0);

    m_aufbau->AbgasAbluftAnlage.m_sW = 1;  // an exhaust-air system records without bit 8
    m_kopf->Berechnung(m_lauf, &ein, 9, 1, nullptr, 0);
    EXPECT_EQ(m_kopf->aErgebnisse[1]->LastfallCode, 1);
}

// The sections ask the head for its cladding resistance while they iterate.
TEST_F(SKopfTest, SectionsTakeTheCladdingResistanceOfTheHead)
{
    ASSERT_TRUE(CRohr::KopfTemp());
    m_kopf->cwdWdw.m_dW = 0.8;
    EXPECT_FALSE(CRohr::KopfTemp()(*m_kopf, 0.2, 0.26, 100.0, 23.0, 0.2, 10.0));  // no cladding
    m_kopf->cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    const std::optional<double> r = CRohr::KopfTemp()(*m_kopf, 0.2, 0.26, 100.0, 23.0, 0.2, 10.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 0.8);
    EXPECT_EQ(m_kopf->cwdWdwAnrechenbar.m_dW, 0.8);
}
