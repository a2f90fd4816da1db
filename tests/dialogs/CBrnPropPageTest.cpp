// The measures page base: the four view commands are remembered for the sheet's owner, others not.
#include <gtest/gtest.h>

#include "dialogs/elements/CBrnPropPage.h"
#include "support/QtFakeWerteObjekt.h"

TEST(CBrnPropPage, BefehleFuerDenBesitzerDesSheets)
{
    brn::test::CFakeWerteObjekt objekt;
    CBrnPropPage seite(0, 0, &objekt);
    seite.OnBefehl(4711);
    EXPECT_EQ(seite.m_nGeheZuW, 0);
    for (int nBefehl : {32777, 40006, 40005, 40001}) {
        seite.OnBefehl(nBefehl);
        EXPECT_EQ(seite.m_nGeheZuW, -1);
        EXPECT_EQ(seite.m_nGeheZuL, nBefehl);
    }
}
