// The document's heat generators and the value query ids that answer from them.
#include <string>

#include "WaermeTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CRechenLauf.h"
#include "platform/StringTable.h"

namespace {

class WaermeImDokument : public WaermeTest {
protected:
    void SetUp() override
    {
        WaermeTest::SetUp();
        m_pDoc = std::make_unique<CBrantelDoc>();
        CGrunddaten& g = m_pDoc->Aufbau.Grunddaten;
        g.m_cwdGeoHoehe.m_dW = 0.0;
        g.m_cwdTl.m_dW = 15.0;
        g.CalcLuftdruck();
    }
    void TearDown() override
    {
        m_pDoc.reset();
        WaermeTest::TearDown();
    }
    CWaerme& Neu(int belegung, int position, int brennstoff, int status = 1)
    {
        auto w = std::make_unique<CWaerme>(&m_pDoc->Aufbau);
        w->SetDokument(m_pDoc.get());
        w->m_nBelegung = belegung;
        w->m_nPosition = position;
        w->Brennstoff.m_sW = brennstoff;
        w->m_nStatus = status;
        m_pDoc->WaermeListe.push_back(std::move(w));
        return *m_pDoc->WaermeListe.back();
    }
    CDocWert Frage(int id, int p2 = 0, const CDocWertArg& arg = {}) { return m_pDoc->GetWert(id, p2, arg); }

    std::unique_ptr<CBrantelDoc> m_pDoc;
};

TEST_F(WaermeImDokument, FuelQueriesLookAtEveryHeatGenerator)
{
    Neu(1, 1, B_GAS_GEBLAESE);
    EXPECT_EQ(Frage(DwGasOhneGeblaese).Int(), 0);
    EXPECT_EQ(Frage(DwNurGas).Int(), 1);
    EXPECT_EQ(Frage(DwFestbrennstoff).Int(), 0);
    Neu(1, 2, B_GAS_OHNE);
    EXPECT_EQ(Frage(DwGasOhneGeblaese).Int(), 1);
    CWaerme& holz = Neu(2, 1, B_HOLZ, 0);
    EXPECT_EQ(Frage(DwNurGas).Int(), 0);
    EXPECT_EQ(Frage(DwFestbrennstoff).Int(), 0);  // never entered
    holz.m_nStatus = 2;
    EXPECT_EQ(Frage(DwFestbrennstoff).Int(), 1);
    EXPECT_EQ(Frage(DwAnzahlWrz).Int(), 3);
    EXPECT_EQ(Frage(DwWaermeListe).Zeiger<CWaermeListe>(), &m_pDoc->WaermeListe);
}

TEST_F(WaermeImDokument, QueriesByOccupancyAndPositionFindCompleteHeatGeneratorsOnly)
{
    CWaerme& w = Neu(2, 3, B_OEL);
    w.Qn.m_dW = 24.04;
    w.Tw.m_dW = 180.0;
    w.Pw.m_dW = 12.5;
    w.Dhw.m_dW = 0.13;
    w.Hersteller.m_cs = "Hersteller";
    w.Typ.m_cs = "Typ 1";
    const CDocWertArg pos = 3;
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 2, pos).Int(), 1);  // group 3
    // The full load as entered; what a calculation left in the setting-value figures does not count.
    w.Qn_EW.m_dW = 0.0;
    w.Tw_EW.m_dW = 90.0;
    w.Pw_EW.m_dW = -120.0;
    EXPECT_EQ(Frage(DwTextQn, 2, pos).Text(), "Qn=24.0 kW");
    EXPECT_EQ(Frage(DwTextTw, 2, pos).Text(), "Tw=180.0 °C");
    EXPECT_EQ(Frage(DwTextPw, 2, pos).Text(), "Pw=12.5 Pa");
    // With a setting value of 18 kW between part load 12 kW and full load 24 kW: halfway,
    // Tw = 120 + 0.5 (180 - 120) = 150 °C, Pw = 2.5 + 0.5 (12.5 - 2.5) = 7.5 Pa.
    w.Qn.m_dW = 24.0;
    w.Qn_TL.m_dW = 12.0;
    w.Qn_EW.m_dW = 18.0;
    w.Tw_TL.m_dW = 120.0;
    w.Pw_TL.m_dW = 2.5;
    w.Teillast.m_sW = 1;
    w.SetEinstellwert(true);
    EXPECT_EQ(Frage(DwTextQn, 2, pos).Text(), "Qn=18.0 kW");
    EXPECT_EQ(Frage(DwTextTw, 2, pos).Text(), "Tw=150.0 °C");
    EXPECT_EQ(Frage(DwTextPw, 2, pos).Text(), "Pw=7.5 Pa");
    // A set temperature typed is the one the calculation takes, and so the one named.
    w.Tw_EW.m_dW = 140.0;
    w.WertGeaendert(&w.Tw_EW);
    EXPECT_EQ(Frage(DwTextTw, 2, pos).Text(), "Tw=140.0 °C");
    w.SetEinstellwert(false);
    EXPECT_EQ(Frage(DwTextDhw, 2, pos).Text(), "Dhw=0.130 m");
    EXPECT_EQ(Frage(DwTextHersteller, 2, pos).Text(), "Hersteller");
    EXPECT_EQ(Frage(DwTextTyp, 2, pos).Text(), "Typ 1");
    EXPECT_EQ(Frage(DwTextWrzArt, 2, pos).Text(), "Ölofen");
    // The fuel name up to its first blank.
    const std::string name = brn::LoadString(19006);
    EXPECT_EQ(Frage(DwTextBrennstoff, 2, pos).Text(), name.substr(0, name.find(' ')));

    w.m_nStatus = 2;
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 2, pos).Int(), 3);
    EXPECT_EQ(Frage(DwTextQn, 2, pos).Text(), "");
    w.m_nStatus = 1;
    w.Brennstoff.m_sW = B_KOHLE;
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 2, pos).Int(), 2);
    w.Brennstoff.m_sW = B_GAS_GEBLAESE;
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 2, pos).Int(), 0);
    EXPECT_EQ(Frage(DwBrennstoffKlasse, 3, pos).Int(), 3);
}

TEST_F(WaermeImDokument, FirstHeatGeneratorAnswersTheDocumentWideSwitches)
{
    CWaerme& a = Neu(1, 1, B_GAS_GEBLAESE);
    CWaerme& b = Neu(2, 1, B_GAS_GEBLAESE);
    a.PwuFlag = 1;
    a.Teillast.m_sW = 1;
    a.Einstellwert.m_sW = 1;
    a.MitPfMax.m_sW = 1;
    b.Rechenwert = 7.5;
    EXPECT_EQ(Frage(DwWrzPwu).Int(), 1);
    EXPECT_EQ(Frage(DwWrzEinstellwert).Int(), 1);
    EXPECT_EQ(Frage(DwWrzMaxUnterdruck).Int(), 1);
    EXPECT_EQ(Frage(DwWrzMassenstrom).Zeiger<CWDouble>(), &a.M);
    EXPECT_DOUBLE_EQ(Frage(DwWrzRechenwert, 2).Double(), 7.5);
    EXPECT_DOUBLE_EQ(Frage(DwWrzRechenwert, 3).Double(), 0.0);
    // A heat generator without draught in either load.
    EXPECT_EQ(Frage(DwWrzUeberdruck).Int(), 0);
    b.Pw.m_dW = -5.0;
    EXPECT_EQ(Frage(DwWrzUeberdruck).Int(), 1);
    b.Teillast.m_sW = 1;
    b.Pw_TL.m_dW = 2.0;
    EXPECT_EQ(Frage(DwWrzUeberdruck).Int(), 0);
}

TEST_F(WaermeImDokument, SumOfMassFlowsOverTheCasesTheHeatGeneratorsHave)
{
    CWaerme& a = Neu(1, 1, B_GAS_GEBLAESE);
    CWaerme& b = Neu(1, 2, B_GAS_GEBLAESE);
    for (CWaerme* w : {&a, &b}) {
        w->Dhw.m_dW = 0.1;
        w->UpdateGeometrie();
        w->CO2.m_dW = 9.0;
        w->Tw.m_dW = 150.0;
    }
    a.M.m_dW = 0.01;
    b.M.m_dW = 0.02;
    CRechenLauf lauf;
    a.Berechnung(lauf, nullptr, 1, -1, nullptr, 0);
    b.Berechnung(lauf, nullptr, 1, 1, nullptr, 0);  // cases 0 and 1
    EXPECT_DOUBLE_EQ(Frage(DwSummeWrzMassenstrom, 1, 0).Double(), 0.01);
    EXPECT_DOUBLE_EQ(Frage(DwSummeWrzMassenstrom, 1, 1).Double(), 0.02);
}

TEST_F(WaermeImDokument, CopiedHeatGeneratorsKeepToTheirOwnDocument)
{
    CWaerme& w = Neu(1, 1, B_OEL);
    w.Qn.m_dW = 30.0;
    w.Dhw.m_dW = 0.1;
    w.UpdateGeometrie();
    w.M.m_dW = 0.01;
    w.CO2.m_dW = 9.0;
    w.Tw.m_dW = 150.0;
    CRechenLauf lauf;
    w.Berechnung(lauf, nullptr, 1, -1, nullptr, 0);
    CBrantelDoc kopie;
    kopie.CopyFrom(*m_pDoc);
    ASSERT_EQ(kopie.WaermeListe.size(), 1u);
    const CWaerme& k = *kopie.WaermeListe[0];
    EXPECT_DOUBLE_EQ(k.Qn.m_dW, 30.0);
    EXPECT_EQ(k.Aufbau, &kopie.Aufbau);
    EXPECT_EQ(k.GetDokument(), &kopie);
    ASSERT_EQ(k.DruckRechnen.size(), 1u);
    EXPECT_EQ(k.DruckRechnen[0]->m_pGrunddaten, &kopie.Aufbau.Grunddaten);
}

// A heat generator of a room group is calculated with its own record of the room, which its row of
// the room page shows; with one room for all, with the first.
TEST_F(WaermeImDokument, HeatGeneratorsJoinTheirRecordOfTheirRoom)
{
    for (int i = 0; i < 3; ++i) Neu(1, i + 1, B_GAS_GEBLAESE);
    auto& raeume = m_pDoc->AufRaumListe;
    SetAnzahlAufRaumMF(raeume, 3, 0, -1);
    ASSERT_EQ(raeume.size(), 3u);
    raeume[0]->RaumNr = 1;
    raeume[1]->RaumNr = 1;  // shares the first room
    raeume[2]->RaumNr = 2;
    m_pDoc->AssignAufRaeumeMF();
    auto& w = m_pDoc->WaermeListe;
    EXPECT_EQ(w[1]->RaumNr.m_sW, 1);
    EXPECT_EQ(w[0]->Raum, raeume[0].get());
    EXPECT_EQ(w[1]->Raum, raeume[1].get());
    EXPECT_EQ(w[2]->Raum, raeume[2].get());
    // The room's supply-air pressure reaches the heat generator.
    raeume[2]->FoerderdruckAktuell = 3.5;
    int nr = 0;
    double p = 0.0;
    w[2]->GetRaum(nr, p);
    EXPECT_EQ(nr, 2);
    EXPECT_DOUBLE_EQ(p, 3.5);

    m_pDoc->EinRaumFuerAlle = 1;
    m_pDoc->AssignAufRaeumeMF();
    EXPECT_EQ(w[2]->Raum, raeume[0].get());
}

}  // namespace
