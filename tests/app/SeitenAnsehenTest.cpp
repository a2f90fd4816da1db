// Looking changes nothing, in the program as main() wires it: a calculated sample whose pages are
// all visited in the master, by the tree and by "Weiter", then left, stays unmodified with its
// result valid and no new undo step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

class SeitenAnsehen : public brn::test::MasterProgrammTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The path of an item, as the tree shows it ("Verbindungsstück / Geometrische Eingaben").
    static std::string Pfad(const QTreeWidgetItem* item)
    {
        std::string s = item->text(0).toStdString();
        for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) s = p->text(0).toStdString() + " / " + s;
        return s;
    }
    // Every item below item, in tree order.
    static void Sammle(QTreeWidgetItem* item, std::vector<std::string>& pfade)
    {
        pfade.push_back(Pfad(item));
        for (int i = 0; i < item->childCount(); ++i) Sammle(item->child(i), pfade);
    }
    QTreeWidgetItem* Finde(const std::string& pfad)
    {
        std::vector<QTreeWidgetItem*> offen;
        for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i) offen.push_back(Master().Baum()->topLevelItem(i));
        while (!offen.empty()) {
            QTreeWidgetItem* item = offen.back();
            offen.pop_back();
            if (Pfad(item) == pfad) return item;
            for (int i = 0; i < item->childCount(); ++i) offen.push_back(item->child(i));
        }
        return nullptr;
    }
    // Nothing the look changed: not modified, the result still there, no undo step.
    void Unveraendert(const std::string& wo)
    {
        EXPECT_FALSE(m_doc->IsModified()) << "after " << wo;
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << "after " << wo;
        EXPECT_EQ(m_doc->CanUndo(), m_bUndo) << "after " << wo;
    }

    bool m_bUndo = false;
};

}  // namespace

// Calculated (Ctrl+R), then every page of the master visited with nothing typed: by a click on its
// tree item, then again by "Weiter" from the first page to the last, and the master closed with
// "Abbruch". Each step leaves the project as it was.
TEST_P(SeitenAnsehen, EveryPageVisitedLeavesTheProjectAndItsResult)
{
    OeffneBeispiel(GetParam());
    QTest::keyClick(m_view, Qt::Key_R, Qt::ControlModifier);
    Verarbeite();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    if (m_doc->IsModified()) {  // a sample from an older version is stored anew once
        Befehl(brn::ID_FILE_SAVE);
        Verarbeite();
    }
    ASSERT_FALSE(m_doc->IsModified());
    m_bUndo = m_doc->CanUndo();

    Befehl(brn::ID_PROJEKTDATEN);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    std::vector<std::string> pfade;
    for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i) Sammle(Master().Baum()->topLevelItem(i), pfade);
    ASSERT_GT(pfade.size(), 8u);
    for (const std::string& pfad : pfade) {
        // A page item its element's page takes away when it is shown (the head's insulation
        // without insulation chosen) is not there to be clicked.
        QTreeWidgetItem* item = Finde(pfad);
        if (!item) continue;
        Klicke(item);
        ASSERT_TRUE(Master().isVisible()) << pfad;
        Unveraendert("a click on " + pfad);
    }
    // Back to the first item: the last object is left, too.
    Klicke(Master().Baum()->topLevelItem(0));
    Unveraendert("leaving the last object");

    // "Weiter" page by page up to the last page (one more would calculate).
    const int nLetztes = Master().Baum()->topLevelItemCount() - 1;
    for (int i = 0; i < 200 && Master().isVisible(); ++i) {
        QTreeWidgetItem* element = Master().AktElement();
        ASSERT_NE(element, nullptr);
        QTreeWidgetItem* sel = Master().Baum()->currentItem();
        if (Master().Baum()->indexOfTopLevelItem(element) == nLetztes && sel &&
            (element->childCount() == 0 || sel == element->child(element->childCount() - 1)))
            break;
        const std::string wo = sel ? Pfad(sel) : std::string("?");
        QTest::mouseClick(Master().GetDlgItem(1), Qt::LeftButton);
        Verarbeite();
        Unveraendert("\"Weiter\" on " + wo);
    }
    QTest::mouseClick(Master().GetDlgItem(2), Qt::LeftButton);  // "Abbruch"
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
    Unveraendert("\"Abbruch\"");
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SeitenAnsehen,
                         ::testing::Values("Holzofen-Mauerwerk.bn1", "Gas-Brennwert-Ueberdruck.bn1",
                                           "Mehrfach-2-Geschosse.bn3"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string s = i.param;
                             s = s.substr(0, s.find('.'));
                             for (char& c : s)
                                 if (c == '-') c = '_';
                             return s;
                         });
