// A heat generator the occupancy table adds to a floor brings connecting pieces and a room record
// with it. The pieces hold what their pages pre-fill from the piece before them, marked as the
// program's, and the run calculates with exactly those numbers. A piece no valid neighbour
// pre-fills waits for its page: nothing is calculated with values nobody saw.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EinzelbelegungUmgebung.h"
#include "document/CBrantelDoc.h"
#include "document/WaermeVorbelegung.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CVerb.h"

namespace {

namespace fs = std::filesystem;

class TabelleNeueFeuerstaette : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);  // the air-flue note is off, as a user sets it once
    }
    // The five-floor sample (every floor one heat generator, pieces 1 m long and 0.5 m high), floor 1
    // given a second heat generator as the occupancy table's take-over gives it; vorher runs on the
    // sample before.
    void Oeffne(CBrantelDoc& doc, void (*vorher)(CBrantelDoc&) = nullptr)
    {
        const fs::path kopie = m_ordner->Path() / "Mehrfach-5-Geschosse.bn3";
        fs::copy_file(fs::path(BRN_EXAMPLES) / kopie.filename(), kopie, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        doc.SetView(&m_view);
        if (vorher) vorher(doc);
        CAufBauE neu;
        neu = doc.Aufbau;
        neu.SetDokument(&doc);
        neu.AnzFst[0].m_sW = 2;
        doc.GetWert(DwSetMehrfachbelegung, neu.Belegungen.m_sW, static_cast<const std::vector<CWShort>*>(&neu.AnzFst));
        ASSERT_TRUE(doc.TakeAufbauSeiten(neu));
        (void)VorbelegeNeueWaerme(doc);
    }
    template <class T>
    static T* An(const std::vector<std::unique_ptr<T>>& liste, int nBelegung, int nPosition)
    {
        for (const auto& e : liste)
            if (e->m_nBelegung == nBelegung && e->m_nPosition == nPosition) return e.get();
        return nullptr;
    }
    static CAufRaum_MF* Raum(const CBrantelDoc& doc, int nBelegung, int nPosition)
    {
        for (const auto& r : doc.AufRaumListe)
            if (r->Belegung == nBelegung && r->Position == nPosition) return r.get();
        return nullptr;
    }
    void Rechne(CBrantelDoc& doc)
    {
        m_meldungen.m_entries.clear();
        (void)doc.OnBerechnung();
    }
};

// Floor 1 with two heat generators holds three pieces: 1.3 of the new heat generator, 1.2 between
// the junctions and 1.1 as before. The new ones take 1.1's length, height and wall as proposals,
// 1.3 the cascade's diameter proposal. The new heat generator shares floor 1's room. The run is not refused, and gives the same results as the
// same numbers typed.
TEST_F(TabelleNeueFeuerstaette, ThePiecesHoldTheirPagesPreFillAndTheRunUsesIt)
{
    CBrantelDoc vorschlag;
    Oeffne(vorschlag);
    const CVerb* alt = An(vorschlag.VerbListe, 1, 1);
    ASSERT_NE(alt, nullptr);
    ASSERT_EQ(alt->m_cwdL.m_nStatus, WS_EINGABE);
    for (const int nPosition : {2, 3}) {
        SCOPED_TRACE(nPosition);
        const CVerb* v = An(vorschlag.VerbListe, 1, nPosition);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_nStatus, CISCBase::STATUS_GUELTIG);
        EXPECT_DOUBLE_EQ(v->m_cwdL.m_dW, 1.0);
        EXPECT_DOUBLE_EQ(v->m_cwdH.m_dW, 0.5);
        EXPECT_EQ(v->m_cwsQForm.m_sW, alt->m_cwsQForm.m_sW);
        EXPECT_DOUBLE_EQ(v->m_cwdRauhigkeit.m_dW, alt->m_cwdRauhigkeit.m_dW);
        EXPECT_DOUBLE_EQ(v->m_cwdWdw.m_dW, alt->m_cwdWdw.m_dW);
        for (const CWDouble* w : {&v->m_cwdL, &v->m_cwdH, &v->m_cwdDh}) EXPECT_EQ(w->m_nStatus, WS_VORSCHLAG) << w->m_nID;
    }
    // The cascade's proposal for 1.3: 80 % of the area connected, 1.1's 0.1 m round piece, as a
    // circle: d = 0.1 · √0.8 = 0.0894 → 0.089 m.
    EXPECT_DOUBLE_EQ(An(vorschlag.VerbListe, 1, 3)->m_cwdDh.m_dW, 0.089);
    const CAufRaum_MF* raum = Raum(vorschlag, 1, 2);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_TRUE(raum->GleicheEingabe(*Raum(vorschlag, 1, 1)));

    Rechne(vorschlag);
    for (const auto& m : m_meldungen.m_entries) ADD_FAILURE() << "refused: " << m.text;
    ASSERT_EQ(vorschlag.ErgebnisGueltig, 1);

    // The same numbers, typed: a run that worked a proposal out afresh would differ.
    CBrantelDoc getippt;
    Oeffne(getippt);
    for (const int nPosition : {2, 3}) {
        CVerb* v = An(getippt.VerbListe, 1, nPosition);
        ASSERT_NE(v, nullptr);
        for (auto z : CRohr::EingabeWerte()) (v->*z).m_nStatus = WS_EINGABE;
    }
    Rechne(getippt);
    ASSERT_EQ(getippt.ErgebnisGueltig, 1);
    EXPECT_EQ(vorschlag.ErgebnisKennwerte(), getippt.ErgebnisKennwerte());
}

// 1.1 never entered: no valid neighbour pre-fills the new pieces. They stay as the layout made them,
// not yet entered, and the run is refused on a connecting piece instead of calculating defaults.
TEST_F(TabelleNeueFeuerstaette, WithoutAValidNeighbourThePiecesWaitForTheirPages)
{
    CBrantelDoc doc;
    Oeffne(doc, [](CBrantelDoc& d) {
        for (auto& v : d.VerbListe)
            if (v->m_nBelegung == 1) v->m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    });
    for (const int nPosition : {2, 3}) {
        SCOPED_TRACE(nPosition);
        const CVerb* v = An(doc.VerbListe, 1, nPosition);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
        EXPECT_DOUBLE_EQ(v->m_cwdL.m_dW, 0.0);
    }
    Rechne(doc);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Verbindungsstück (1."), std::string::npos) << m_meldungen.m_entries[0].text;
}

}  // namespace

namespace {

// The values of a heat generator's page, as the planner sees them.
std::vector<CWDouble*> SeitenWerte(CWaerme& w)
{
    return {&w.Qn, &w.Vol, &w.Eta, &w.Qf, &w.CO2, &w.O2, &w.M, &w.Tw, &w.Pw, &w.Pwu, &w.PfMax,
            &w.Qn_TL, &w.Vol_TL, &w.Eta_TL, &w.Qf_TL, &w.CO2_TL, &w.O2_TL, &w.M_TL, &w.Tw_TL, &w.Pw_TL,
            &w.Pwu_TL, &w.PfMax_TL, &w.Qn_EW, &w.Qf_EW, &w.Eta_EW, &w.CO2_EW, &w.O2_EW, &w.M_EW, &w.Tw_EW,
            &w.Pw_EW, &w.Pwu_EW, &w.Dhw, &w.L1, &w.L2, &w.Dha, &w.Beta, &w.FeuBr, &w.FeuH};
}

}  // namespace

// 1.2 holds 1.1's appliance: every number as 1.1 has it, and whatever the planner typed for 1.1
// is a proposal for 1.2, nobody having typed it there. The run calculates 1.2 with exactly these
// numbers: the result is the one of the same numbers typed. A number typed on 1.2 is the planner's.
TEST_F(TabelleNeueFeuerstaette, AHeatGeneratorTheTableAddsHoldsItsPredecessorsNumbersAsProposals)
{
    CBrantelDoc vorschlag;
    Oeffne(vorschlag);
    CWaerme* w11 = An(vorschlag.WaermeListe, 1, 1);
    CWaerme* w12 = An(vorschlag.WaermeListe, 1, 2);
    ASSERT_NE(w11, nullptr);
    ASSERT_NE(w12, nullptr);
    EXPECT_EQ(w12->m_nStatus, CISCBase::STATUS_GUELTIG);
    const std::vector<CWDouble*> alt = SeitenWerte(*w11), neu = SeitenWerte(*w12);
    int nGetippt = 0;
    for (std::size_t i = 0; i < alt.size(); ++i) {
        SCOPED_TRACE(alt[i]->m_nID);
        EXPECT_DOUBLE_EQ(neu[i]->m_dW, alt[i]->m_dW);
        if (alt[i]->m_nStatus == WS_EINGABE) {
            ++nGetippt;
            EXPECT_EQ(neu[i]->m_nStatus, WS_VORSCHLAG);
            EXPECT_TRUE(neu[i]->GetText().ends_with('*')) << neu[i]->GetText();
        } else {
            EXPECT_EQ(neu[i]->m_nStatus, alt[i]->m_nStatus);
        }
    }
    // The sample's boiler was typed: output, flue-gas temperature, CO2, mass flow and draught.
    for (const CWDouble* w : {&w11->Qn, &w11->Tw, &w11->CO2, &w11->M, &w11->Pw}) EXPECT_EQ(w->m_nStatus, WS_EINGABE) << w->m_nID;
    EXPECT_GE(nGetippt, 5);
    EXPECT_EQ(w12->Typ.m_cs, w11->Typ.m_cs);
    EXPECT_EQ(w12->Geraeteart.m_sW, w11->Geraeteart.m_sW);
    Rechne(vorschlag);
    for (const auto& m : m_meldungen.m_entries) ADD_FAILURE() << "refused: " << m.text;
    ASSERT_EQ(vorschlag.ErgebnisGueltig, 1);

    // The same numbers, typed on 1.2: a run that worked a proposal out afresh would differ.
    CBrantelDoc getippt;
    Oeffne(getippt);
    for (CWDouble* w : SeitenWerte(*An(getippt.WaermeListe, 1, 2)))
        if (w->m_nStatus == WS_VORSCHLAG) w->m_nStatus = WS_EINGABE;
    Rechne(getippt);
    ASSERT_EQ(getippt.ErgebnisGueltig, 1);
    EXPECT_EQ(vorschlag.ErgebnisKennwerte(), getippt.ErgebnisKennwerte());

    // Typed on 1.2's page, a number is the planner's; the others stay proposals.
    const struct {
        CWDouble CWaerme::*wert;
        double d;
    } eingaben[] = {{&CWaerme::Tw, 95.0}, {&CWaerme::CO2, 9.5}, {&CWaerme::M, 0.011}, {&CWaerme::Eta, 93.0},
                    {&CWaerme::Qn, 22.0}};
    for (const auto& e : eingaben) {
        CWDouble& w = w12->*e.wert;
        SCOPED_TRACE(w.m_nID);
        w.m_dW = e.d;
        w12->WertGeaendert(&w);
        EXPECT_EQ(w.m_nStatus, WS_EINGABE);
        EXPECT_FALSE(w.GetText().ends_with('*')) << w.GetText();
    }
    EXPECT_EQ(w12->Dhw.m_nStatus, WS_VORSCHLAG);
}
