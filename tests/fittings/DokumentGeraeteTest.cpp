#include <gtest/gtest.h>

#include "document/CBrantelDoc.h"
#include "fittings/FittingsTestUmgebung.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"

namespace {

using DokumentGeraeteTest = FittingsTest;

TEST_F(DokumentGeraeteTest, DevicesReadTheirOwnDocument)
{
    CBrantelDoc doc;
    EXPECT_EQ(doc.NebenLuft.GetDokument(), &doc);
    EXPECT_EQ(doc.NebenLuft.pAufbau, &doc.Aufbau);
    EXPECT_EQ(doc.NebenLuft.pAufRaum, &doc.AufRaum);
    EXPECT_EQ(doc.AbgasAbluft.pAufbau, &doc.Aufbau);
    EXPECT_EQ(doc.AbgasAbluft.pAufRaum, &doc.AufRaum);
    EXPECT_EQ(doc.HosenSt.pAufbau, &doc.Aufbau);
    EXPECT_EQ(doc.NebenLuft.bNLAktiv, 1);
    EXPECT_TRUE(doc.AbzweigListe.empty());
}

TEST_F(DokumentGeraeteTest, CopyTakesTheDevicesButKeepsItsOwnLayoutAndRoom)
{
    CBrantelDoc quelle;
    quelle.NebenLuft.cwdA0.m_dW = 20.0;
    quelle.NebenLuft.csTyp.m_cs = "NV 150";
    quelle.AbgasAbluft.cwsForm.m_sW = QUERSCHNITT_OVAL;
    quelle.HosenSt.SetWertA(0.02);
    AbgasZustand e = Gas(0.1, 200.0);
    e.dAn_1 = 0.04;
    CRechenLauf lauf;
    quelle.HosenSt.Berechnung(lauf, &e, 1, -1, nullptr, 0);

    CBrantelDoc ziel;
    ziel.CopyFrom(quelle);
    EXPECT_DOUBLE_EQ(ziel.NebenLuft.cwdA0.m_dW, 20.0);
    EXPECT_EQ(ziel.NebenLuft.csTyp.m_cs, "NV 150");
    EXPECT_EQ(ziel.AbgasAbluft.cwsForm.m_sW, QUERSCHNITT_OVAL);
    ASSERT_EQ(ziel.HosenSt.aErgebnisse.size(), 1u);
    EXPECT_DOUBLE_EQ(ziel.HosenSt.aErgebnisse[0]->dMassenstrom, 0.05);

    EXPECT_EQ(ziel.NebenLuft.GetDokument(), &ziel);
    EXPECT_EQ(ziel.NebenLuft.pAufbau, &ziel.Aufbau);
    EXPECT_EQ(ziel.NebenLuft.pAufRaum, &ziel.AufRaum);
    EXPECT_EQ(ziel.AbgasAbluft.pAufbau, &ziel.Aufbau);
    EXPECT_EQ(ziel.HosenSt.pAufbau, &ziel.Aufbau);
}

}  // namespace
