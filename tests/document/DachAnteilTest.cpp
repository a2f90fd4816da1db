// Every chimney leaves the building through the roof. Holzofen-Mauerwerk stands inside; its one
// chimney section (L 7 m) is the roof section, which the file holds at 0 % in the open as the
// program's proposal. Calculated, that section is judged in the open as a whole, marked as the
// program's; a share the planner typed, 0 % included, is judged as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "BeispielDokumentTest.h"
#include "calculation/CErgebnis.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/RohrDach.h"
#include "kernel/CGrunddaten.h"

namespace {

class DachAnteil : public BeispielDokumentTest {
protected:
    void SetUp() override
    {
        BeispielDokumentTest::SetUp();
        ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 0) << "the sample stands inside the building";
        ASSERT_EQ(m_doc->Aufbau.Feucht.m_sW, 0);
        ASSERT_EQ(m_doc->SchornListe.size(), 1u);
        ASSERT_TRUE(brn::dach::IstDachAbschnitt(Dach()));
        ASSERT_EQ(Dach().m_cwdL.m_dW, 7.0);
        // The sample, worked by hand with the whole chimney in the room air, types 0 % in the open;
        // a file written before the roof section was proposed in the open holds the 0 as a proposal.
        ASSERT_EQ(Dach().m_cwdAnteilFrei.m_dW, 0.0);
        ASSERT_EQ(Dach().m_cwdLaengeFrei.m_dW, 0.0);
        Dach().m_cwdAnteilFrei.m_nStatus = Dach().m_cwdLaengeFrei.m_nStatus = WS_VORSCHLAG;
        ASSERT_EQ(Dach().m_cwdAnteilKalt.m_dW, 0.0);
        ASSERT_TRUE(Dach().m_nArt == CRohr::ART_OHNE_SCHACHT || Dach().m_nArt == CRohr::ART_SCHACHT);
    }
    CSchorn& Dach() { return *m_doc->SchornListe.front(); }
    // The ambient temperatures of set 0 (no rear ventilation), which the kinds 0 and 1 take: warm
    // area, installation room and, in the open, the dry outlet's.
    const CGrunddaten& Grunddaten() const { return m_doc->Aufbau.Grunddaten; }
    double TWarm() const { return Grunddaten().m_acwdTuWarm[0].m_dW; }
    double TRaum() const { return Grunddaten().m_acwdTuRaum[0].m_dW; }
    double TFrei() const { return Grunddaten().m_acwdTuMuendung[0].m_dW; }
    // T_iob − T_g of the full-load proof.
    double Reserve()
    {
        m_doc->OnBerechnung();
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
        const auto& alle = m_doc->SKopf.aErgebnisse;
        const int n = std::max(0, m_doc->SKopf.FindHauptErgebnis());
        if (static_cast<std::size_t>(n) >= alle.size()) {
            ADD_FAILURE() << "no result";
            return 0.0;
        }
        const CErgebnis& e = *alle[static_cast<std::size_t>(n)];
        if (m_dTg < 0.0) m_dTg = e.Tg;
        EXPECT_DOUBLE_EQ(e.Tg, m_dTg) << "the limit follows the gas, not the zones";
        return e.Tiob - e.Tg;
    }
    double m_dTg = -1.0;
};

}  // namespace

// The presets of set 0: 20 °C warm area, 15 °C installation room, 0 °C in the open (dry outlet).
// T_u = ((100 − open − cold − warm) T_room + cold T_cold + warm T_warm + open T_open) / 100, raised
// to 15 °C when the length in the cold area and the open is at most a quarter of L (kinds 0, 1).
//
// - Proposal: 100 % and 7 m in the open, so T_u = T_open = 0 °C; 7 / 7 > 0.25, no floor.
// - Typed 3 m (3 of 7 m above the roof): 300 / 7 = 42.857 % open; the chimney starts in the
//   installation room, whose zone takes the rest (57.143 %) and which counts with the room's
//   temperature: T_u = 0.57143 · 15 + 0.42857 · 0 = 8.571 °C; 3 / 7 = 0.43 > 0.25, no floor.
// - Typed 0 %, as the sample holds it: all in the installation room's zone, 15 °C all along;
//   0 / 7 ≤ 0.25, the floor is 15 °C as well.
//
// The colder the surroundings and the larger α_a (8 + 0.15 per cent in the open: 23, 14.43, 8),
// the more heat the flue gives off: T_o and with it T_iob fall, while T_g, the gas's dew point plus
// the solid fuel's 15 K, stays. So the margin T_iob − T_g falls from typed 0 % over typed 3 m to the
// proposal: the proposal is the safe side of both typed shares.
TEST_F(DachAnteil, TheRoofSectionIsJudgedInTheOpenAsProposedOrAsTyped)
{
    ASSERT_EQ(TWarm(), 20.0);
    ASSERT_EQ(TRaum(), 15.0);
    ASSERT_EQ(TFrei(), 0.0);

    const double dVorschlag = Reserve();
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_dW, 7.0);
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG) << "shown with its mark";
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(Dach().m_cwdAnteilWarm.m_dW, 0.0);
    EXPECT_NEAR(Dach().m_cwdTu.m_dW, 0.0, 1e-9);

    Dach().m_cwdLaengeFrei.m_dW = 3.0;
    Dach().WertGeaendert(&Dach().m_cwdLaengeFrei);
    const double dDrei = Reserve();
    EXPECT_NEAR(Dach().m_cwdAnteilFrei.m_dW, 42.857142857, 1e-6);
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_dW, 3.0);
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_EINGABE) << "what the planner typed stays his";
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_nStatus, WS_EINGABE);
    EXPECT_NEAR(Dach().m_cwdAnteilRaum.m_dW, 57.142857143, 1e-6);
    EXPECT_EQ(Dach().m_cwdAnteilWarm.m_dW, 0.0);
    EXPECT_NEAR(Dach().m_cwdTu.m_dW, 8.571429, 1e-5);

    for (CWDouble* w : {&Dach().m_cwdAnteilFrei, &Dach().m_cwdLaengeFrei, &Dach().m_cwdAnteilWarm,
                        &Dach().m_cwdLaengeWarm}) {
        w->m_dW = 0.0;
        w->m_nStatus = WS_EINGABE;
    }
    Dach().VerteileZonen();
    const double dNull = Reserve();
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 0.0);
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    EXPECT_NEAR(Dach().m_cwdTu.m_dW, 15.0, 1e-9);

    EXPECT_LT(dVorschlag, dDrei);
    EXPECT_LT(dDrei, dNull);
}

// The check before a run takes its proposal up and asks the section's ranges anew only when the
// proposal changed the section: the opening's verdict stands for a section it left as it was.
TEST_F(DachAnteil, TheProposalSaysWhetherItChangedTheSection)
{
    EXPECT_TRUE(brn::dach::SchlageDachanteilVor(Dach())) << "0 proposed: all 7 m in the open";
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_dW, 7.0);
    EXPECT_FALSE(brn::dach::SchlageDachanteilVor(Dach())) << "a share proposed above none stays";
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 100.0);

    for (CWDouble* w : {&Dach().m_cwdAnteilFrei, &Dach().m_cwdLaengeFrei}) {
        w->m_dW = 0.0;
        w->m_nStatus = WS_EINGABE;
    }
    EXPECT_FALSE(brn::dach::SchlageDachanteilVor(Dach())) << "a typed 0 stays as typed";
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 0.0);
    EXPECT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
}

// A 0 % typed in the open, the chimney moved to the outside of the building ("am Gebäude"), where
// the roof section is proposed in the open afresh, then saved and opened again, or restored from the
// crash copy: back inside the typed 0 is the planner's again, as it is without the save, and the
// run judges it as typed (T_u = 15 °C all along, see above).
TEST_F(DachAnteil, ATypedZeroInTheOpenComesBackInsideAfterASaveAndACrash)
{
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    for (CWDouble* w : {&Dach().m_cwdAnteilFrei, &Dach().m_cwdLaengeFrei}) w->m_nStatus = WS_EINGABE;
    const auto lage = [](CBrantelDoc& d, short nLage) {
        CAufBauE neu;
        neu = d.Aufbau;
        neu.Lage.m_sW = nLage;
        d.OnAufbauGeaendert(neu, 1, true);
        ASSERT_EQ(d.Aufbau.Lage.m_sW, nLage);
    };
    lage(*m_doc, 1);
    ASSERT_EQ(Dach().m_cwdAnteilFrei.m_dW, 100.0) << "outside, the roof section is proposed in the open";
    ASSERT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    const std::filesystem::path datei = m_ordner / "AmGebaeude.bn1";
    ASSERT_TRUE(m_doc->OnSaveDocument(datei));
    ASSERT_TRUE(m_doc->SaveTempCalc());

    for (const bool bKopie : {false, true}) {
        SCOPED_TRACE(bKopie ? "crash copy" : "file");
        m_doc = std::make_unique<CBrantelDoc>();
        ASSERT_TRUE(bKopie ? m_doc->LoadTempCalc() : m_doc->OnOpenDocument(datei));
        lage(*m_doc, 0);
        EXPECT_EQ(Dach().m_cwdAnteilFrei.m_dW, 0.0);
        EXPECT_EQ(Dach().m_cwdLaengeFrei.m_dW, 0.0);
        EXPECT_EQ(Dach().m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
        EXPECT_EQ(Dach().m_cwdLaengeFrei.m_nStatus, WS_EINGABE);
        // The pages the moves left to look at, seen as they stand.
        for (const brn::EingabeFehlerOrt& ort : m_doc->EingabeFehlerListe()) {
            ASSERT_NE(ort.pObjekt, nullptr) << ort.strElement;
            EXPECT_EQ(ort.pObjekt->CheckWerte(nullptr, nullptr), 0) << ort.strElement;
            ort.pObjekt->m_nStatus = CISCBase::STATUS_GUELTIG;
        }
        Reserve();
        EXPECT_NEAR(Dach().m_cwdTu.m_dW, 15.0, 1e-9) << "judged in the room air as typed";
    }
}

// The head's insulation in the open belongs to the part above the roof: with the roof section in
// the open it stays chosen, where the run used to switch it off for a chimney inside the building.
// 0.5 m² K/W more at the outlet lower k_ob = 1 / (1/α_i + 1/Λ + R + D_h / (D_a α_a)), and with it
// the heat the head gives off: T_iob rises, the margin grows.
TEST_F(DachAnteil, TheHeadsInsulationCountsAboveTheRoof)
{
    const double dOhne = Reserve();
    CSKopf& kopf = m_doc->SKopf;
    kopf.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
    kopf.bWdwSchichten = 0;
    kopf.cwdWdw.m_dW = 0.5;
    kopf.cwdWdw.m_nStatus = WS_EINGABE;
    kopf.cwdDicke.m_dW = 0.04;
    kopf.cwdDicke.m_nStatus = WS_EINGABE;
    kopf.m_nStatus = 1;
    const double dMit = Reserve();
    EXPECT_EQ(kopf.cwsDaemmArt.m_sW, CSKopf::DAEMM_FREI);
    EXPECT_EQ(Dach().m_cwdLaengeFrei.m_dW, 7.0);
    EXPECT_GT(dMit, dOhne);
}
