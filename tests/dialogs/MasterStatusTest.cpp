// The element tree of the guided input says why: each faulty item's tip names the broken rules, a
// page item shows the stop sign only for a rule broken on that page, and the other icons say "not
// entered yet" and "complete".
#include <gtest/gtest.h>

#include <QtWidgets/QTreeWidget>

#include "MasterHarness.h"
#include "dialogs/elements/CBrnDialog.h"
#include "elements/sections/CSchorn.h"
#include "platform/StringTable.h"

namespace {

using brn::test::CMasterLauf;

QTreeWidgetItem* Kind(QTreeWidgetItem* element, int nSeite)
{
    for (int i = 0; i < element->childCount(); ++i)
        if (element->child(i)->data(0, Qt::UserRole).toInt() == nSeite) return element->child(i);
    return nullptr;
}

}  // namespace

// A length beyond its range on the first chimney section: the section is faulty, but its
// resistances are not. Before the section is opened every item of it says the rule; opened, the
// resistances' item does not name the rule and the geometry item keeps the stop sign with the rule.
TEST(MasterStatus, PageItemsShowTheStopSignForTheirOwnFieldsAndSayWhy)
{
    brn::ProgramState().m_decimal = ".";
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    CSchorn& s = *doc.SchornListe.front();
    s.m_cwdL.m_dW = 1.0e6;
    s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    lauf.m_master->RebuildTree();

    QTreeWidgetItem* element = nullptr;
    for (int i = 0; i < lauf.m_master->Baum()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lauf.m_master->Baum()->topLevelItem(i);
        if (item->data(0, Qt::UserRole).value<void*>() == static_cast<CISCBase*>(&s)) element = item;
    }
    ASSERT_NE(element, nullptr);
    QTreeWidgetItem* geometrie = Kind(element, 1);
    QTreeWidgetItem* zeta = Kind(element, 2);
    ASSERT_TRUE(geometrie && zeta);
    const QString regel = element->toolTip(0);
    EXPECT_FALSE(regel.isEmpty());
    EXPECT_TRUE(regel.contains(QString::fromUtf8("gestreckte Länge"))) << regel.toStdString();
    EXPECT_EQ(geometrie->toolTip(0), regel);
    // The other items say what their icons mean.
    for (int i = 0; i < lauf.m_master->Baum()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lauf.m_master->Baum()->topLevelItem(i);
        const int nBild = item->data(0, Qt::UserRole + 1).toInt();
        if (nBild == CISCBase::STATUS_GUELTIG)
            EXPECT_EQ(item->toolTip(0), QString::fromUtf8("Eingaben vollständig.")) << i;
        else if (nBild == CISCBase::STATUS_UNGEPRUEFT)
            EXPECT_EQ(item->toolTip(0), QString::fromUtf8("Noch nicht eingegeben oder geprüft.")) << i;
    }

    lauf.m_master->show();
    lauf.m_master->ShowElement(&s);
    CMasterLauf::Verarbeite();
    ASSERT_EQ(lauf.m_master->AktElement(), element);
    EXPECT_EQ(element->toolTip(0), regel);
    EXPECT_EQ(geometrie->toolTip(0), regel);
    EXPECT_FALSE(zeta->toolTip(0).contains(QString::fromUtf8("gestreckte Länge"))) << zeta->toolTip(0).toStdString();
    // The jump to the first page with a fault lands on the geometry, where the field is red.
    EXPECT_EQ(lauf.m_master->AktSeite(), 1);
}
