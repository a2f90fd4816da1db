// Labels with a mnemonic get the field beside them as buddy, so the '&' is not shown and Alt+letter
// reaches the field.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "ui/Kurzwahl.h"

TEST(Kurzwahl, LabelsLeadToTheFieldBesideThem)
{
    QDialog dlg;
    auto* g = new QGridLayout(&dlg);
    auto* hoehe = new QLabel("geod. &H\xc3\xb6he", &dlg);
    auto* feld = new QLineEdit(&dlg);
    auto* einheit = new QLabel("m", &dlg);
    auto* und = new QLabel("A && B", &dlg);            // a plain ampersand, no mnemonic
    auto* undFeld = new QLineEdit(&dlg);
    auto* ohne = new QLabel("&Leer", &dlg);            // nothing beside it
    auto* vorLabel = new QLabel("&Text", &dlg);        // beside a label, which takes no focus
    auto* label2 = new QLabel("x", &dlg);
    g->addWidget(hoehe, 0, 0);
    g->addWidget(feld, 0, 1);
    g->addWidget(einheit, 0, 2);
    g->addWidget(und, 1, 0);
    g->addWidget(undFeld, 1, 1);
    g->addWidget(ohne, 2, 0);
    g->addWidget(vorLabel, 3, 0);
    g->addWidget(label2, 3, 1);

    EXPECT_EQ(brn::ui::SetzeKurzwahlPartner(&dlg), 1);
    EXPECT_EQ(hoehe->buddy(), feld);
    EXPECT_EQ(und->buddy(), nullptr);
    EXPECT_EQ(ohne->buddy(), nullptr);
    EXPECT_EQ(vorLabel->buddy(), nullptr);
    EXPECT_EQ(brn::ui::SetzeKurzwahlPartner(&dlg), 0);  // a second call changes nothing

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    undFeld->setFocus();
    QTest::keyClick(&dlg, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), feld);
}
