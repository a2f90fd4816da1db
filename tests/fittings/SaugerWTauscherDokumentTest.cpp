#include <gtest/gtest.h>

#include "WTauscherUmgebung.h"
#include "document/CBrantelDoc.h"

using SaugerWTauscherDokumentTest = WTauscherUmgebung;

TEST_F(SaugerWTauscherDokumentTest, ValueQueryAnswersForTheFan)
{
    CBrantelDoc doc;
    EXPECT_EQ(doc.GetWert(DwSaugerAktiv).Int(), 0);  // a new fan is switched off
    doc.Sauger.bDrosselOption = 1;
    doc.Sauger.cwdZugverlust.m_dW = 25.0;
    EXPECT_EQ(doc.GetWert(DwSaugerDrosselklappe).Int(), 0);
    doc.Sauger.bDeaktiviert = 0;
    EXPECT_EQ(doc.GetWert(DwSaugerAktiv).Int(), 1);
    EXPECT_EQ(doc.GetWert(DwSaugerDrosselklappe).Int(), 1);
    EXPECT_DOUBLE_EQ(doc.GetWert(DwSaugerZugverlust).Double(), 25.0);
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
