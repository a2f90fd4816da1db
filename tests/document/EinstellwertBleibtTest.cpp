// The set values of a heat generator ("Einstellwert") in the two-floor sample: what the planner typed
// there stays his through the switch off and on, through runs and through the copy the occupancy
// table makes, and a run calculates with what the page shows.
//
// Floor 1 (1.1) of Mehrfach-2-Geschosse: 20 kW, M = 0.01 kg/s, 120 °C, no part load. Set as its page
// sets it: part load ticked (the page's start values: Q_TL = 6.11 kW, M_TL = M / 3, T_TL = 80 °C),
// "Einstellwert" ticked and 14 kW typed. Between the loads that would give
//   M_EW = 0.0033333 + (14 − 6.11) / (20 − 6.11) · 0.0066667 = 0.0071202 kg/s, T_EW = 102.72 °C;
// the planner types 0.008 kg/s and 90 °C instead.
#include <gtest/gtest.h>

#include <vector>

#include "BeispielDokumentTest.h"
#include "calculation/CErgebnis_MF.h"
#include "document/CAufBauE.h"
#include "document/WaermeVorbelegung.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CRechnen.h"

namespace {

constexpr double kM = 0.01, kMTL = kM / 3.0;
constexpr double kMEWZwischen = kMTL + (14.0 - 6.11) / (20.0 - 6.11) * (kM - kMTL);  // 0.0071202 kg/s
constexpr double kMEW = 0.008, kTwEW = 90.0;  // typed

class EinstellwertBleibt : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Mehrfach-2-Geschosse.bn3"; }

    static CWaerme* An(CBrantelDoc& doc, int nBelegung, int nPosition)
    {
        for (const auto& w : doc.WaermeListe)
            if (w->m_nBelegung == nBelegung && w->m_nPosition == nPosition) return w.get();
        return nullptr;
    }
    static void Tippe(CWaerme& w, CWDouble& wert, double d)
    {
        wert.m_dW = d;
        w.WertGeaendert(&wert);
    }
    // As the page does on the two ticks and the typed output; then the typed flow and temperature.
    static void Einstellen(CWaerme& w, bool bTippen)
    {
        w.Teillast.m_sW = 1;
        w.SetTeillastStartwerte();
        w.RefreshWerte();
        w.SetEinstellwert(true);
        Tippe(w, w.Qn_EW, 14.0);
        if (!bTippen) return;
        Tippe(w, w.M_EW, kMEW);
        Tippe(w, w.Tw_EW, kTwEW);
    }
    void Rechne(CBrantelDoc& doc)
    {
        m_meldungen.m_entries.clear();
        doc.SetModifiedFlag(true);
        doc.OnBerechnung();
        for (const auto& m : m_meldungen.m_entries) ADD_FAILURE() << "refused: " << m.text;
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
        ASSERT_TRUE(doc.SKopf.pErgebnisMF);
    }
    // The flow required of the heat generator at (b, p): the reference mass flow the run handed over,
    // the same all at full load and alone.
    static double Bezug(const CBrantelDoc& doc, int nBelegung, int nPosition)
    {
        const CErgebnis_MF& e = *doc.SKopf.pErgebnisMF;
        const double alle = e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(nBelegung - 1, nPosition - 1).MassenstromRef;
        EXPECT_DOUBLE_EQ(e.GetMatrix(CErgebnis_MF::kEinzelVolllast).At(nBelegung - 1, nPosition - 1).MassenstromRef, alle);
        return alle;
    }
    // The flue-gas temperature and reference flow every full-load record of w started from that a
    // state filled (a record the table holds for a state this layout leaves out stays empty).
    static void ErwarteStart(const CWaerme& w, double dTw, double dM)
    {
        int n = 0;
        for (const auto* liste : {&w.DruckRechnen, &w.TempRechnen})
            for (const auto& r : *liste) {
                if ((r->m_nFlags & BF_VOLLLAST) == 0 || r->m_bWrzAn == 0) continue;
                if (r->m_dTempWrzStart == 0.0 && r->m_dMassenstromStart == 0.0) continue;
                ++n;
                EXPECT_DOUBLE_EQ(r->m_dTempWrzStart, dTw) << r->m_nFlags;
                EXPECT_DOUBLE_EQ(r->m_dMassenstromStart, dM) << r->m_nFlags;
            }
        EXPECT_GE(n, 2);
    }
    // 0.008 kg/s and 90 °C as typed: no mark, the planner's status.
    static void ErwarteGetippt(const CWaerme& w)
    {
        EXPECT_DOUBLE_EQ(w.Qn_EW.m_dW, 14.0);
        EXPECT_DOUBLE_EQ(w.M_EW.m_dW, kMEW);
        EXPECT_DOUBLE_EQ(w.Tw_EW.m_dW, kTwEW);
        for (const CWDouble* p : {&w.Qn_EW, &w.M_EW, &w.Tw_EW}) {
            EXPECT_EQ(p->m_nStatus, WS_EINGABE) << p->m_nID;
            EXPECT_FALSE(p->GetText().ends_with('*')) << p->m_nID << " " << p->GetText();
        }
    }
};

}  // namespace

// Without part load the switch cannot be on: values that reached the column (an older file, another
// way in) stay as they are through a run, unmarked, and count nowhere: floor 1 is required its full
// load's 0.01 kg/s and the proof is that of the sample untouched.
TEST_F(EinstellwertBleibt, WithoutTheSwitchTheColumnIsKeptAndCountsNowhere)
{
    CWaerme* w = An(*m_doc, 1, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Teillast.m_sW, 0);
    ASSERT_FALSE(w->MitEinstellwert());
    Tippe(*w, w->M_EW, kMEW);
    Tippe(*w, w->Tw_EW, kTwEW);
    Rechne(*m_doc);
    EXPECT_DOUBLE_EQ(w->M_EW.m_dW, kMEW);
    EXPECT_DOUBLE_EQ(w->Tw_EW.m_dW, kTwEW);
    for (const CWDouble* p : {&w->M_EW, &w->Tw_EW}) {
        EXPECT_EQ(p->m_nStatus, WS_EINGABE);
        EXPECT_FALSE(p->GetText().ends_with('*')) << p->GetText();
    }
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 1), kM);
    ErwarteStart(*w, 120.0, kM);

    auto unberuehrt = m_umgebung->Oeffne(Beispiel());
    Rechne(*unberuehrt);
    EXPECT_EQ(m_doc->ErgebnisKennwerte(), unberuehrt->ErgebnisKennwerte());
}

// Typed with the switch on, the set values are what the run hands over (not the 0.0071202 kg/s and
// 102.72 °C between the loads, which a run with nothing typed hands over). Switched off, the run takes
// full load and the column keeps 0.008 and 90 unmarked; switched on again, they count again as typed.
TEST_F(EinstellwertBleibt, TypedSetValuesStayThroughTheSwitchAndRunsAndCount)
{
    CWaerme* w = An(*m_doc, 1, 1);
    ASSERT_NE(w, nullptr);
    Einstellen(*w, true);
    ASSERT_NEAR(w->Qn_TL.m_dW, 6.11, 0.005);
    ErwarteGetippt(*w);
    Rechne(*m_doc);
    ErwarteGetippt(*w);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 1), kMEW);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 2, 1), kM) << "floor 2 still at full load";
    ErwarteStart(*w, kTwEW, kMEW);

    // The same with nothing typed but the output: the values between the loads.
    auto zwischen = m_umgebung->Oeffne(Beispiel());
    CWaerme* z = An(*zwischen, 1, 1);
    ASSERT_NE(z, nullptr);
    Einstellen(*z, false);
    ASSERT_NEAR(z->M_EW.m_dW, kMEWZwischen, 2e-6);
    ASSERT_NEAR(z->Tw_EW.m_dW, 102.72, 0.01);
    Rechne(*zwischen);
    EXPECT_NEAR(Bezug(*zwischen, 1, 1), kMEWZwischen, 2e-6);
    ErwarteStart(*z, z->Tw_EW.m_dW, z->M_EW.m_dW);
    EXPECT_NE(m_doc->ErgebnisKennwerte(), zwischen->ErgebnisKennwerte());

    // Off for a run: full load, the column untouched.
    w->SetEinstellwert(false);
    Rechne(*m_doc);
    ErwarteGetippt(*w);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 1), kM);
    ErwarteStart(*w, 120.0, kM);

    // On again: nothing interpolated away.
    w->SetEinstellwert(true);
    ErwarteGetippt(*w);
    Rechne(*m_doc);
    ErwarteGetippt(*w);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 1), kMEW);
    ErwarteStart(*w, kTwEW, kMEW);
}

// "Anz.Fst." 2 on floor 1: 1.2 holds 1.1's appliance, its set values 0.008 kg/s and 90 °C as the
// program's (marked), and the run calculates 1.2 with exactly those, as it does 1.1, whose typed
// values stay his.
TEST_F(EinstellwertBleibt, TheCopyOfTheTableRunsWithTheSetValuesItShows)
{
    CWaerme* w11 = An(*m_doc, 1, 1);
    ASSERT_NE(w11, nullptr);
    Einstellen(*w11, true);
    CAufBauE neu;
    neu = m_doc->Aufbau;
    neu.SetDokument(m_doc.get());
    neu.AnzFst[0].m_sW = 2;
    m_doc->GetWert(DwSetMehrfachbelegung, neu.Belegungen.m_sW, static_cast<const std::vector<CWShort>*>(&neu.AnzFst));
    ASSERT_TRUE(m_doc->TakeAufbauSeiten(neu));
    (void)VorbelegeNeueWaerme(*m_doc);
    w11 = An(*m_doc, 1, 1);
    CWaerme* w12 = An(*m_doc, 1, 2);
    ASSERT_NE(w11, nullptr);
    ASSERT_NE(w12, nullptr);
    ErwarteGetippt(*w11);
    const auto zeigt = [w12] {
        EXPECT_TRUE(w12->MitEinstellwert());
        EXPECT_DOUBLE_EQ(w12->Qn_EW.m_dW, 14.0);
        EXPECT_DOUBLE_EQ(w12->M_EW.m_dW, kMEW);
        EXPECT_DOUBLE_EQ(w12->Tw_EW.m_dW, kTwEW);
        for (const CWDouble* p : {&w12->Qn_EW, &w12->M_EW, &w12->Tw_EW}) {
            EXPECT_EQ(p->m_nStatus, WS_VORSCHLAG) << p->m_nID;
            EXPECT_TRUE(p->GetText().ends_with('*')) << p->m_nID << " " << p->GetText();
        }
    };
    zeigt();

    Rechne(*m_doc);
    zeigt();
    ErwarteGetippt(*w11);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 2), kMEW);
    EXPECT_DOUBLE_EQ(Bezug(*m_doc, 1, 1), kMEW);
    ErwarteStart(*w12, kTwEW, kMEW);
}
