// The measures page base: the four view commands close the sheet with OK and are remembered for its
// owner; any other command leaves the sheet open.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>

#include "dialogs/elements/CBrnPropPage.h"
#include "support/QtFakeWerteObjekt.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCPropSheet.h"

TEST(CBrnPropPage, ViewCommandsCloseTheSheetForItsOwner)
{
    for (int nBefehl : {32777, 40006, 40005, 40001}) {
        SCOPED_TRACE(nBefehl);
        brn::test::CFakeWerteObjekt objekt;
        CISCPropSheet sheet(0, nullptr);
        auto* seite = new CBrnPropPage(0, 0, &objekt);
        sheet.AddPage(seite);
        bool bOffenNachFremdem = false;
        auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
            ASSERT_EQ(modal, &sheet);
            seite->OnBefehl(4711);
            QCoreApplication::sendPostedEvents();
            bOffenNachFremdem = sheet.isVisible();
            EXPECT_EQ(seite->m_nGeheZuW, 0);
            seite->OnBefehl(nBefehl);
            // A page that failed to close it would leave the test waiting: cancel after the queue.
            QCoreApplication::sendPostedEvents();
            if (sheet.isVisible()) sheet.reject();
        });
        EXPECT_EQ(sheet.DoModal(), QDialog::Accepted);
        EXPECT_TRUE(*beantwortet);
        EXPECT_TRUE(bOffenNachFremdem);
        EXPECT_EQ(seite->m_nGeheZuW, -1);
        EXPECT_EQ(seite->m_nGeheZuL, nBefehl);
    }
}
