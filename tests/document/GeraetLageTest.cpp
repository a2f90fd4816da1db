// The take-over of a device's position page into the two sections the device divides.
#include <gtest/gtest.h>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "document/GeraetLage.h"

namespace {

class GeraetLageTest : public DocumentTest {};

// Two chimney sections, the lower one entered; the device sits between them (place 5).
struct CZweiSchorn {
    CZweiSchorn()
    {
        doc.Aufbau.AbsSchorn.m_sW = 1;
        doc.CreateAufbau();
        unten().m_cwdL.m_dW = 6.0;
        unten().m_cwdH.m_dW = 6.0;
        unten().m_nStatus = CISCBase::STATUS_GUELTIG;
        unten().m_Zeta.m_aZeta[2].nTyp = 3;
        unten().m_Zeta.m_aZeta[2].cwsAnz.m_sW = 1;
        oben().m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    }
    CRohr& unten() { return *doc.SchornListe[0]; }
    CRohr& oben() { return *doc.SchornListe[1]; }
    CBrantelDoc doc;
};

TEST_F(GeraetLageTest, LaengenHoehenUndWiderstaendeErreichenBeideAbschnitte)
{
    CZweiSchorn z;
    ASSERT_EQ(z.doc.GetWert(DwRohrVorOrt, 5).Zeiger<CRohr>(), &z.unten());
    ASSERT_EQ(z.doc.GetWert(DwRohrNachOrt, 5).Zeiger<CRohr>(), &z.oben());
    z.oben().m_nStatus = CISCBase::STATUS_GUELTIG;  // entered: no copy
    GeraetLage lage;
    lage.l1 = 2.5;
    lage.h1 = 2.0;
    lage.l2 = 3.5;
    lage.h2 = 3.0;
    lage.zetaVor.Copy(z.unten().m_Zeta);
    lage.zetaVor.m_aZeta[2].cwsAnz.m_sW = 0;  // the bend moves behind the device
    lage.zetaNach.Copy(z.oben().m_Zeta);
    lage.zetaNach.m_aZeta[2].nTyp = 3;
    lage.zetaNach.m_aZeta[2].cwsAnz.m_sW = 1;
    EXPECT_TRUE(UebernehmeGeraetLage(z.doc, DwRohrVorOrt, DwRohrNachOrt, 5, lage));
    EXPECT_DOUBLE_EQ(z.unten().m_cwdL.m_dW, 2.5);
    EXPECT_DOUBLE_EQ(z.unten().m_cwdH.m_dW, 2.0);
    EXPECT_DOUBLE_EQ(z.oben().m_cwdL.m_dW, 3.5);
    EXPECT_DOUBLE_EQ(z.oben().m_cwdH.m_dW, 3.0);
    EXPECT_EQ(z.unten().m_Zeta.m_aZeta[2].cwsAnz.m_sW, 0);
    EXPECT_EQ(z.oben().m_Zeta.m_aZeta[2].cwsAnz.m_sW, 1);
    for (CRohr* r : {&z.unten(), &z.oben()}) EXPECT_NE(r->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    // The sections' own values again change nothing.
    lage.zetaVor.Copy(z.unten().m_Zeta);
    lage.zetaNach.Copy(z.oben().m_Zeta);
    EXPECT_FALSE(UebernehmeGeraetLage(z.doc, DwRohrVorOrt, DwRohrNachOrt, 5, lage));
}

TEST_F(GeraetLageTest, UnerfassterAbschnittDahinterUebernimmtDenDavor)
{
    CZweiSchorn z;
    z.unten().m_cwdDh.m_dW = 0.18;
    const int nBelegung = z.oben().m_nBelegung, nPosition = z.oben().m_nPosition;
    GeraetLage lage;
    lage.l1 = 4.0;
    lage.h1 = 4.0;
    lage.l2 = 2.0;
    lage.h2 = 2.0;
    lage.zetaVor.Copy(z.unten().m_Zeta);
    lage.zetaNach.Copy(z.unten().m_Zeta);
    EXPECT_TRUE(UebernehmeGeraetLage(z.doc, DwRohrVorOrt, DwRohrNachOrt, 5, lage));
    EXPECT_DOUBLE_EQ(z.oben().m_cwdDh.m_dW, 0.18);  // copied from the section before
    EXPECT_EQ(z.oben().m_nBelegung, nBelegung);
    EXPECT_EQ(z.oben().m_nPosition, nPosition);
    EXPECT_DOUBLE_EQ(z.oben().m_cwdL.m_dW, 2.0);
    EXPECT_EQ(z.oben().m_Zeta.m_aZeta[2].cwsAnz.m_sW, 1);
}

TEST_F(GeraetLageTest, OhneAbschnittDahinterNurDerDavor)
{
    CBrantelDoc doc;
    doc.Aufbau.AbsSchorn.m_sW = 0;
    doc.CreateAufbau();
    ASSERT_EQ(doc.GetWert(DwRohrNachOrt, 5).Zeiger<CRohr>(), nullptr);
    CRohr& einzig = *doc.SchornListe[0];
    GeraetLage lage;
    lage.l1 = 1.5;
    lage.h1 = 1.0;
    lage.zetaVor.Copy(einzig.m_Zeta);
    EXPECT_TRUE(UebernehmeGeraetLage(doc, DwRohrVorOrt, DwRohrNachOrt, 5, lage));
    EXPECT_DOUBLE_EQ(einzig.m_cwdL.m_dW, 1.5);
    EXPECT_DOUBLE_EQ(einzig.m_cwdH.m_dW, 1.0);
    // A place without sections changes nothing.
    EXPECT_FALSE(UebernehmeGeraetLage(doc, DwRohrVorOrt, DwRohrNachOrt, 6, lage));
}

// The place chosen on the device's page reaches the layout; a place between two connecting-piece
// sections makes the second section when there was one only.
TEST_F(GeraetLageTest, NeuerOrtBautDenAbschnittDahinter)
{
    CBrantelDoc doc;
    doc.Aufbau.AbsVerb.m_sW = 0;
    doc.Aufbau.Nebenluft.m_sW = 1;
    doc.Aufbau.NebenluftOrt.m_sW = 0;
    doc.CreateAufbau();
    ASSERT_EQ(doc.VerbListe.size(), 1u);
    EXPECT_FALSE(UebernehmeGeraetOrt(doc, false, 0));  // unchanged
    EXPECT_TRUE(UebernehmeGeraetOrt(doc, false, 1));
    EXPECT_EQ(doc.Aufbau.NebenluftOrt.m_sW, 1);
    ASSERT_EQ(doc.VerbListe.size(), 2u);
    EXPECT_EQ(doc.GetWert(DwRohrVorOrt, 1).Zeiger<CRohr>(), doc.VerbListe[0].get());
    EXPECT_EQ(doc.GetWert(DwRohrNachOrt, 1).Zeiger<CRohr>(), doc.VerbListe[1].get());

    // The heat exchanger moves from the connecting piece into the chimney.
    doc.Aufbau.Waermetauscher.m_sW = 1;
    doc.CreateAufbau();
    const std::size_t nSchorn = doc.SchornListe.size();
    EXPECT_TRUE(UebernehmeGeraetOrt(doc, true, 2));
    EXPECT_EQ(doc.Aufbau.Waermetauscher.m_sW, 2);
    EXPECT_GE(doc.SchornListe.size(), std::max<std::size_t>(nSchorn, 2));
    EXPECT_NE(doc.GetWert(DwRohrVorWTauscher, 2).Zeiger<CRohr>(), nullptr);
}

}  // namespace
