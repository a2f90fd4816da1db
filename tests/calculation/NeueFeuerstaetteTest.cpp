// A heat generator the occupancy table adds to a floor brings connecting pieces and a room record
// with it. The pieces hold what their pages pre-fill from the piece before them, marked as the
// program's, and the run calculates with exactly those numbers. A piece no valid neighbour
// pre-fills waits for its page: nothing is calculated with values nobody saw.
#include <gtest/gtest.h>

#include <filesystem>

#include "EinzelbelegungUmgebung.h"
#include "document/CBrantelDoc.h"
#include "document/WaermeVorbelegung.h"
#include "elements/heatgen/CAufRaum_MF.h"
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
