#include <gtest/gtest.h>

#include "WTauscherUmgebung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CMaskenItem.h"
#include "kernel/CRechnen.h"

using SaugerWTauscherDokumentTest = WTauscherUmgebung;

TEST_F(SaugerWTauscherDokumentTest, ValueQueryAnswersForTheFan)
{
    CBrantelDoc doc;
    EXPECT_EQ(doc.GetWert(DwSaugerAktiv).Int(), 0);  // a new fan is switched off
    doc.Sauger.bDrosselOption = 1;
    doc.Sauger.cwdZugverlust.m_dW = 25.0;
    doc.Sauger.cwdFoerderdruck.m_dW = 70.5;
    EXPECT_EQ(doc.GetWert(DwSaugerDrosselklappe).Int(), 0);
    doc.Sauger.bDeaktiviert = 0;
    EXPECT_EQ(doc.GetWert(DwSaugerAktiv).Int(), 1);
    EXPECT_EQ(doc.GetWert(DwSaugerDrosselklappe).Int(), 1);
    // The draught the fan adds is its delivery pressure, not the throttle valve's loss.
    EXPECT_DOUBLE_EQ(doc.GetWert(DwSaugerZugverlust).Double(), 70.5);
    doc.Sauger.bDrosselOption = 0;
    EXPECT_EQ(doc.GetWert(DwSaugerDrosselklappe).Int(), 0);
}

TEST_F(SaugerWTauscherDokumentTest, ElementsKnowTheirDocumentAndLayout)
{
    CBrantelDoc doc;
    EXPECT_EQ(doc.Sauger.GetDokument(), &doc);
    EXPECT_EQ(doc.WTauscher.GetDokument(), &doc);
    EXPECT_EQ(doc.WTauscher.GetAufbau(), &doc.Aufbau);
}

TEST_F(SaugerWTauscherDokumentTest, CopyTakesFanAndExchangerButKeepsItsOwnLayout)
{
    CBrantelDoc quelle;
    quelle.Sauger.csTyp.m_cs = "RS 100";
    quelle.Sauger.bDeaktiviert = 0;
    quelle.WTauscher.cwdTwVoll.m_dW = 75.0;
    quelle.WTauscher.cwdFlaecheEin.m_dW = quelle.WTauscher.cwdFlaecheAus.m_dW = 0.02;
    quelle.Aufbau.Waermetauscher.m_sW = 1;
    quelle.Aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
    quelle.Aufbau.Grunddaten.CalcLuftdruck();
    AbgasZustand s = Zustand();
    quelle.WTauscher.Berechnung(m_lauf, &s, 1, -1, nullptr, 0);

    CBrantelDoc kopie;
    kopie.CopyFrom(quelle);
    EXPECT_EQ(kopie.Sauger.csTyp.m_cs, "RS 100");
    EXPECT_EQ(kopie.GetWert(DwSaugerAktiv).Int(), 1);
    EXPECT_DOUBLE_EQ(kopie.WTauscher.cwdTwVoll.m_dW, 75.0);
    EXPECT_EQ(kopie.WTauscher.pAufbau, &kopie.Aufbau);
    ASSERT_EQ(kopie.WTauscher.aRechnen.size(), 1u);
    EXPECT_EQ(kopie.WTauscher.aRechnen[0]->m_pGrunddaten, &kopie.Aufbau.Grunddaten);
}

// The heat generator's page commit gives the exchanger its part-load switch, so a part-load case
// through the exchanger leaves at the entered part-load outlet temperature of 60 °C, not at the
// full-load 80 °C; without part-load data the full-load value stands in.
TEST_F(SaugerWTauscherDokumentTest, PartLoadThroughTheExchangerFollowsTheHeatGenerator)
{
    CBrantelDoc doc;
    doc.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 0.0;
    doc.Aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
    doc.Aufbau.Grunddaten.CalcLuftdruck();
    doc.Aufbau.Waermetauscher.m_sW = CWTauscher::LAGE_SCHORNSTEIN;
    CWTauscher& wt = doc.WTauscher;
    wt.cwdTwVoll.m_dW = 80.0;
    wt.cwdPwVoll.m_dW = 10.0;
    wt.cwdTwTeil.m_dW = 60.0;
    wt.cwdPwTeil.m_dW = 4.0;
    wt.cwdFlaecheEin.m_dW = wt.cwdFlaecheAus.m_dW = wt.cwdFlaecheDanach.m_dW = 0.02;
    wt.zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_KEINER;
    wt.zetaListe.m_cwsAustrittArt.m_sW = CZeta::UA_KEINER;
    doc.ResizeWaerme(1);
    CWaerme& w = *doc.WaermeListe[0];
    ASSERT_EQ(w.Aufbau, &doc.Aufbau);

    struct Fall { short teillast; double tw; } faelle[] = {{1, 60.0}, {0, 80.0}};
    for (const Fall& f : faelle) {
        CWaerme kopie;
        kopie.Copy(w);
        kopie.Teillast.m_sW = f.teillast;
        CMaskenItem item;
        w.TakeMaskenWerte(kopie, item);
        EXPECT_EQ(wt.bTeillast, f.teillast);
        AbgasZustand s = Zustand();
        EXPECT_DOUBLE_EQ(wt.Berechnung(m_lauf, &s, BF_TEILLAST, -1, nullptr, 0)->OB.dTe, f.tw);
    }
}
