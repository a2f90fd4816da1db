// What follows a multiple-occupancy run: the designation of the pieces and the chimney, and the
// offer of the pressure-conditions dialog for a positive-pressure system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MehrfachUmgebung.h"
#include "kernel/CRechnen.h"

namespace {

constexpr int kBefehlDruckverhaeltnisse = 41043;

// The records one section is designated from: inlet temperature, inner wall temperature at the
// outlet, dew point (margin 0) and the pressure record's required and available draught.
struct Satz {
    double te, tiob, tp, pze, pz;
};

class MehrfachNachlauf : public MehrfachTest {
protected:
    // Two floors, one heat generator each: gas below (floor 1), a wood stove above (floor 2).
    void SetUp() override
    {
        MehrfachTest::SetUp();
        Baue({1, 1});
        for (auto& w : m_doc->WaermeListe) {
            const int nBrstNr = w->m_nBelegung == 1 ? kErdgas : kScheitholz;
            w->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(nBrstNr));
            w->m_nStatus = 1;
        }
    }
    CVerb& Verb(int nBelegung)
    {
        for (auto& v : m_doc->VerbListe)
            if (v->m_nBelegung == nBelegung) return *v;
        throw std::out_of_range("no connecting piece");
    }
    // Record 0 of the temperature condition is a decoy; the head's temperature-condition index 1
    // points to the real one.
    static void Saetze(CRohr& r, const Satz& s, double dWdw)
    {
        const auto temp = [](double te, double tiob, double tp) {
            auto t = std::make_unique<CRechnen>();
            t->m_cwdTe.m_dW = te;
            t->m_cwdTiob.m_dW = tiob;
            t->m_cwdTp.m_dW = tp;
            t->m_cwdDeltaTps.m_dW = 0.0;
            return t;
        };
        r.m_aRechnenTemp.clear();
        r.m_aRechnenTemp.push_back(temp(700.0, 0.0, 100.0));
        r.m_aRechnenTemp.push_back(temp(s.te, s.tiob, s.tp));
        r.m_aRechnenDruck.clear();
        auto d = std::make_unique<CRechnen>();
        d->m_dDruck1 = s.pze;
        d->m_dDruck2 = s.pz;
        r.m_aRechnenDruck.push_back(std::move(d));
        r.m_cwdWdw.m_dW = dWdw;
    }

    static constexpr int kErdgas = 0;
    static constexpr int kScheitholz = 11;
};

// Each piece by the fuel of its own heat generator and its own draught; the chimney by the most
// demanding fuel of the system (wood: solid, group 1, no open fireplace).
TEST_F(MehrfachNachlauf, PiecesTakeTheirOwnFuelAndDraughtTheChimneyTheSolidFuel)
{
    CBrantelDoc& doc = *m_doc;
    doc.SKopf.nSpalte[CSKopf::SP_TEMPERATUR] = 1;
    // Gas piece: T = 140 °C -> "T140"; p = (Pz - Pze) + Pz = (10 - 30) + 10 = -10 Pa -> "H1/H2";
    // T_iob 60 >= T_p 50 -> "D"; group 4 -> corrosion "1", soot fire "O"; 1/Λ 0.43 -> "TR43".
    Saetze(Verb(1), {140.0, 60.0, 50.0, 30.0, 10.0}, 0.43);
    // Wood piece: solid fuel at 120 °C -> "T400"; p = (20 - 5) + 20 = 35 Pa -> "N1/N2";
    // T_iob 40 < 50 -> "W"; group 1 without open fireplace -> "3", "G"; 0.12 -> "TR12".
    Saetze(Verb(2), {120.0, 40.0, 50.0, 5.0, 20.0}, 0.12);
    // Chimney: solid (wood) at 200 °C -> "T400"; p = -250 - 20 = -270 Pa (no draught added for a
    // chimney section) -> "P1/P2"; T_iob 90 >= 50, dry operation -> "D"; "3", "G"; 0.5 -> "TR50".
    for (auto& s : doc.SchornListe) Saetze(*s, {200.0, 90.0, 50.0, 20.0, -250.0}, 0.5);

    doc.KennzeichnungMF();

    EXPECT_EQ(Verb(1).m_Kennzeichnung.m_cwstrText.m_cs, "DIN V 18160-1 - T140-H1/H2-D-1-O-TR43");
    EXPECT_EQ(Verb(1).m_Kennzeichnung.m_bVerb, 1);
    EXPECT_EQ(Verb(2).m_Kennzeichnung.m_cwstrText.m_cs, "DIN V 18160-1 - T400-N1/N2-W-3-G-TR12");
    ASSERT_FALSE(doc.SchornListe.empty());
    for (auto& s : doc.SchornListe) {
        EXPECT_EQ(s->m_Kennzeichnung.m_cwstrText.m_cs, "DIN V 18160-1 - T400-P1/P2-D-3-G-TR50");
        EXPECT_EQ(s->m_Kennzeichnung.m_bVerb, 0);
    }
}

// The chimney's fuel: the highest class over the heat generators. Only gas: "1"/"O" and the gas
// temperature classes; oil beside gas: group 3 -> "2"/"O"; coal beside wood: coal's "3" also with
// an open fireplace, where wood alone would give "2".
TEST_F(MehrfachNachlauf, ChimneyFuelIsTheHighestClass)
{
    struct Fall {
        int oben, unten;    // fuel numbers of floor 2 and floor 1
        int feuerstaette;
        const char* text;   // chimney at 200 °C, p = -10 Pa, dry, 1/Λ 0.2
    } faelle[] = {
        {0, 0, 0, "DIN V 18160-1 - T200-H1/H2-D-1-O-TR20"},
        {6, 0, 0, "DIN V 18160-1 - T200-H1/H2-D-2-O-TR20"},
        {11, 0, 1, "DIN V 18160-1 - T400-H1/H2-D-2-G-TR20"},
        {11, 15, 1, "DIN V 18160-1 - T400-H1/H2-D-3-G-TR20"},
    };
    CBrantelDoc& doc = *m_doc;
    doc.SKopf.nSpalte[CSKopf::SP_TEMPERATUR] = 1;
    for (const Fall& f : faelle) {
        for (auto& w : doc.WaermeListe)
            w->Brennstoff.m_sW = static_cast<short>(BrennstoffZeileNr(w->m_nBelegung == 2 ? f.oben : f.unten));
        doc.Aufbau.Feuerstaette.m_sW = static_cast<short>(f.feuerstaette);
        for (auto& s : doc.SchornListe) Saetze(*s, {200.0, 90.0, 50.0, 10.0, 0.0}, 0.2);
        doc.KennzeichnungMF();
        EXPECT_EQ(doc.SchornListe.front()->m_Kennzeichnung.m_cwstrText.m_cs, f.text)
            << f.oben << " over " << f.unten;
    }
}

// A positive-pressure system whose pressure conditions fail gets the dialog offered once; a
// heat generator that needs draught, a met proof, an invalid result or single occupancy: nothing.
TEST_F(MehrfachNachlauf, PositivePressureCheckPostsThePressureDialog)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&m_view);
    doc.Aufbau.Ueberdruck.m_sW = 1;
    for (auto& w : doc.WaermeListe) {
        w->Pw.m_dW = -50.0;  // works against positive pressure at full load, no part-load data
        w->Teillast.m_sW = 0;
    }
    doc.SKopf.pErgebnisMF = std::make_unique<CErgebnis_MF>(doc.Aufbau.GetBelegMax(), doc.Aufbau.GetBelegFst());
    CErgebnis_MF::Zelle& z = doc.SKopf.pErgebnisMF->GetMatrix(CErgebnis_MF::kAlleVolllast).At(1, 0);
    z.MassenstromRef = 0.010;
    z.Massenstrom = 0.008;  // the upper heat generator does not get its flue gas out
    doc.ErgebnisGueltig = 1;
    const auto posts = [&] {
        return std::count(m_view.m_commands.begin(), m_view.m_commands.end(), kBefehlDruckverhaeltnisse);
    };

    doc.CheckUeberdruckMF();
    EXPECT_EQ(posts(), 1);

    m_view.m_commands.clear();
    doc.WaermeListe.back()->Pw.m_dW = 0.0;  // needs (zero) draught: the check does not apply
    doc.CheckUeberdruckMF();
    doc.WaermeListe.back()->Pw.m_dW = -50.0;
    doc.WaermeListe.back()->Teillast.m_sW = 1;
    doc.WaermeListe.back()->Pw_TL.m_dW = 2.0;  // needs draught at part load
    doc.CheckUeberdruckMF();
    doc.WaermeListe.back()->Teillast.m_sW = 0;
    doc.ErgebnisGueltig = 0;
    doc.CheckUeberdruckMF();
    doc.ErgebnisGueltig = 1;
    doc.Mehrfachbelegung = 0;
    doc.CheckUeberdruckMF();
    doc.Mehrfachbelegung = 1;
    z.Massenstrom = 0.010;  // now met
    doc.CheckUeberdruckMF();
    EXPECT_EQ(posts(), 0);
}

}  // namespace
