// The master's page tree on a planner's screen, in the program as main() wires it: it keeps what
// the user opened, marks the page shown whichever way the page came (tree, "Weiter", "Zurück", Tab
// past the last field, Ctrl+Enter), heads each page with its own caption, says when the page in use
// breaks a rule, and shows every item whole at the master's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/MasterBildschirm.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

class MasterBaumZustand : public brn::test::MasterProgrammTest {
protected:
    QTreeWidgetItem* Top(const QString& anfang)
    {
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith(anfang)) return Baum().topLevelItem(i);
        return nullptr;
    }
    // The item that stands for the page shown: the element's for page 0, else its page's item.
    QTreeWidgetItem* ItemDerSeite()
    {
        QTreeWidgetItem* element = Master().AktElement();
        if (!element || Master().AktSeite() == 0) return element;
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->data(0, Qt::UserRole).toInt() == Master().AktSeite()) return element->child(i);
        return element;
    }
    std::set<std::string> Offene()
    {
        std::set<std::string> s;
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->isExpanded()) s.insert(Baum().topLevelItem(i)->text(0).toStdString());
        return s;
    }
};

}  // namespace

// The user opens two elements of the tree, then changes the page ten times in every way the master
// offers. After each change the items opened stay open (each element shown on the way is open as
// well), the item selected is the one of the page shown, and the header is that page's own.
TEST_F(MasterBaumZustand, TheTreeKeepsItsStateAndMarksThePageShown)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    Befehl(brn::ID_PROJEKTDATEN);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    QTreeWidgetItem* aufbau = Top(QString::fromUtf8("Aufbau"));
    QTreeWidgetItem* kopf = Top(QString::fromUtf8("Mündung"));
    ASSERT_TRUE(aufbau && kopf);
    aufbau->setExpanded(true);  // as a click on its arrow does
    kopf->setExpanded(true);
    std::set<std::string> offen = Offene();

    QTreeWidgetItem* schorn = Top(QString::fromUtf8("Abgasanlage"));
    ASSERT_NE(schorn, nullptr);
    ASSERT_GE(schorn->childCount(), 2);
    struct Schritt {
        const char* name;
        std::function<void()> tue;
    };
    const Schritt schritte[] = {
        {"chimney item", [&] { Klicke(schorn); }},
        {"its second page item", [&] { Klicke(schorn->child(1)); }},
        {"Weiter", [&] { QTest::mouseClick(Master().GetDlgItem(1), Qt::LeftButton); Verarbeite(); }},
        {"Zurueck", [&] { QTest::mouseClick(Master().GetDlgItem(3), Qt::LeftButton); Verarbeite(); }},
        {"Zurueck again", [&] { QTest::mouseClick(Master().GetDlgItem(3), Qt::LeftButton); Verarbeite(); }},
        {"Tab past the last field",
         [&] {
             CBrnDialog* s = Seite();
             ASSERT_NE(s->m_editTabEnde, nullptr);
             s->m_editTabEnde->setFocus(Qt::TabFocusReason);
             Verarbeite();
         }},
        {"the chimney's last page item", [&] { Klicke(schorn->child(schorn->childCount() - 1)); }},
        {"the outlet", [&] { Klicke(Top(QString::fromUtf8("Mündung"))); }},
        {"the base data", [&] { Klicke(Top(QString::fromUtf8("Grunddaten"))); }},
        {"Ctrl+Enter",
         [&] {
             QWidget* f = QApplication::focusWidget();
             ASSERT_NE(f, nullptr);
             QTest::keyClick(f, Qt::Key_Return, Qt::ControlModifier);
             Verarbeite();
         }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tue();
        ASSERT_TRUE(Master().isVisible());
        ASSERT_NE(Master().AktElement(), nullptr);
        offen.insert(Master().AktElement()->text(0).toStdString());
        for (const std::string& t : offen) EXPECT_TRUE(Offene().count(t)) << t << " folded up";
        QTreeWidgetItem* item = ItemDerSeite();
        EXPECT_EQ(Baum().currentItem(), item) << "selected: "
                                              << (Baum().currentItem() ? Baum().currentItem()->text(0).toStdString() : "-")
                                              << ", page " << Master().AktSeite() << " of " << item->text(0).toStdString();
        EXPECT_TRUE(Seite()->isVisible());
        // The header names the page: its own item, or for page 0 the element's caption.
        if (item != Master().AktElement())
            EXPECT_EQ(Master().Kopfzeile(), item->text(0));
        else
            EXPECT_EQ(Master().Kopfzeile().toStdString(), Seite()->m_strKopf);
    }
}

// A page of the secondary-air device that breaks a rule says so in the tree once Enter refused it,
// before the device is left; the master's default size shows every item of the tree whole.
TEST_F(MasterBaumZustand, AFailingPageSaysSoAndEveryItemReadsWhole)
{
    OeffneBeispiel("Gas-Nebenluft.bn1");
    Befehl(brn::ID_NEBENLUFT);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    auto* nlv = dynamic_cast<CDlgNLV*>(Seite());
    ASSERT_NE(nlv, nullptr);
    QTreeWidgetItem* element = Master().AktElement();
    const QString gueltig = QString::fromStdString(brn::LoadString(brn::IDS_STATUS_GUELTIG));
    ASSERT_EQ(element->toolTip(0), gueltig);

    auto* tlein = dynamic_cast<CParsedEdit*>(nlv->GetDlgItem(CDlgNLV::IDC_TLEIN));
    ASSERT_NE(tlein, nullptr);
    tlein->setFocus();
    tlein->selectAll();
    QTest::keyClicks(tlein, "500");
    brn::test::Taste(tlein, Qt::Key_Return);
    Verarbeite();
    ASSERT_EQ(Seite(), nlv);
    EXPECT_NE(element->toolTip(0), gueltig) << "a failing page with a green item";
    EXPECT_FALSE(element->toolTip(0).isEmpty());

    // Every item, all elements open, fits into the tree beside its icon and indentation, also with
    // the widest page shown and the master at its default size.
    Klicke(Baum().topLevelItem(0));  // the project page, the widest
    Baum().expandAll();
    Master().resize(brn::dlg::kMasterBreite, brn::dlg::kMasterHoehe);
    Verarbeite();
    const QFontMetrics fm(Baum().font());
    for (QTreeWidgetItemIterator it(&Baum()); *it; ++it) {
        const QRect r = Baum().visualItemRect(*it);
        const int nText = fm.horizontalAdvance((*it)->text(0));
        EXPECT_LE(r.left() + Baum().iconSize().width() + nText, Baum().viewport()->width())
            << (*it)->text(0).toStdString() << " is cut";
    }
}

// The makers' data notice that a heat generator's page asks first stands over that page: the
// header names the heat generator already, not the page left.
TEST_F(MasterBaumZustand, TheHeaderNamesTheElementWhileItsPageAsksFirst)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    Befehl(brn::ID_PROJEKTDATEN);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    brn::AppIni().WriteInt("WRZ", "Haftung", 0);  // not accepted yet: the page asks
    QString kopf;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        kopf = Master().Kopfzeile();
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text().remove('&') == QString::fromUtf8("Akzeptieren")) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no \"Akzeptieren\" on the notice";
    });
    QTreeWidgetItem* waerme = Top(QString::fromUtf8("Feuerstätte"));
    ASSERT_NE(waerme, nullptr);
    Klicke(waerme);
    Verarbeite();
    ASSERT_TRUE(*beantwortet) << "the notice was not asked";
    EXPECT_EQ(kopf, Master().Kopfzeile());
    EXPECT_TRUE(kopf.startsWith(QString::fromUtf8("Feuerstätte"))) << kopf.toStdString();
}
