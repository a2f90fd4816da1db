#pragma once
// The program as main() wires it, with a sample (or a variant of one) opened in its window and the
// master of that window at hand: what the tests of the pages and the page tree share.
#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace brn::test {

// The master's page of the current element of the given kind.
template <class Seite>
Seite* SeiteVon(CBrnMasterDLG& m)
{
    for (CBrnDialog* s : m.Seiten())
        if (auto* p = dynamic_cast<Seite*>(s)) return p;
    return nullptr;
}

// "Weiter" until the master leaves the element shown: its pages are taken over.
inline void WeiterBisZumNaechstenElement(CBrnMasterDLG& m)
{
    QTreeWidgetItem* element = m.AktElement();
    for (int i = 0; i < 10 && m.isVisible() && m.AktElement() == element; ++i) {
        QTest::mouseClick(m.GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        Verarbeite(5);
    }
}

// The number of floors chosen in the occupancy page's list by the arrow keys, as a planner does.
inline void WaehleAnzahlPerTaste(QComboBox& anzahl, int n)
{
    anzahl.setFocus();
    const Qt::Key taste = n > anzahl.currentIndex() + 1 ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < 10 && anzahl.currentIndex() + 1 != n; ++i) QTest::keyClick(&anzahl, taste);
    Verarbeite();
}

// The arrangement of the layout page (CDlgAufbau), by a click on its item.
inline void WaehleAnordnung(CBrnDialog* seite, int nCode)
{
    ASSERT_NE(seite, nullptr);
    auto* baum = Control<QTreeWidget>(seite, CDlgAufbau::IDC_ANORDNUNG);
    ASSERT_NE(baum, nullptr);
    QTreeWidgetItem* ziel = nullptr;
    for (QTreeWidgetItemIterator it(baum); *it && !ziel; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == nCode) ziel = *it;
    ASSERT_NE(ziel, nullptr);
    baum->scrollToItem(ziel);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(ziel).center());
    Verarbeite();
    ASSERT_EQ(baum->currentItem(), ziel);
}

class MasterProgrammTest : public ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    // A copy of the sample of data/examples in the test's own folder.
    std::filesystem::path Kopie(const std::string& name)
    {
        const std::filesystem::path datei = m_tmp.Path() / name;
        std::filesystem::copy_file(std::filesystem::path(BRN_EXAMPLES) / name, datei,
                                   std::filesystem::copy_options::overwrite_existing);
        return datei;
    }
    // A sample with its layout changed as the layout page would, saved under a name of its own.
    std::filesystem::path Variante(const std::string& name, void (*mit)(CBrantelDoc&), const std::string& neu)
    {
        const std::filesystem::path datei = m_tmp.Path() / neu;
        CBrantelDoc vorlage;
        EXPECT_TRUE(vorlage.OnOpenDocument(Kopie(name)));
        mit(vorlage);
        if (vorlage.Mehrfachbelegung != 0)
            vorlage.CreateAufbauMF();
        else
            vorlage.CreateAufbau();
        EXPECT_TRUE(vorlage.OnSaveDocument(datei));
        return datei;
    }
    // The file opened as the user opens it, in a window of the main window.
    void Oeffne(const std::filesystem::path& datei)
    {
        m_doc = m_app->OpenDocumentFile(datei);
        ASSERT_NE(m_doc, nullptr);
        m_view = Rahmen().FensterVon(m_doc)->View();
        ASSERT_NE(m_view, nullptr);
        Verarbeite();
    }
    void OeffneBeispiel(const std::string& name) { Oeffne(Kopie(name)); }

    CBrnMasterDLG& Master() { return *m_view->m_pMaster; }
    QTreeWidget& Baum() { return *Master().Baum(); }
    CBrnDialog* Seite() { return Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]; }
    // The menu command of an element's input: the master in front with the element's page 0.
    CBrnDialog* OeffneSeite(int nBefehl)
    {
        Befehl(nBefehl);
        Verarbeite();
        if (!m_view->m_pMaster || !m_view->m_pMaster->isVisible()) return nullptr;
        EXPECT_TRUE(ZeigeAktiv(m_view->m_pMaster));
        return Seite();
    }
    // A click on an item of the page tree, scrolled into sight first.
    void Klicke(QTreeWidgetItem* item)
    {
        Baum().scrollToItem(item);
        QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, Baum().visualItemRect(item).center());
        Verarbeite();
    }
    // "Aufbau", its "Belegungstabelle" and the number of floors chosen there by keys; the page stays
    // up. nAnordnung not 0: that arrangement is chosen on the layout page first, in the same visit.
    // Null, with the failure recorded, where a step did not come as a planner sees it.
    CPInitBeleg* BelegungenPerTaste(int nBelegungen, int nAnordnung = 0)
    {
        if (!OeffneSeite(brn::ID_AUFBAU)) {
            ADD_FAILURE() << "\"Aufbau\" opened no page";
            return nullptr;
        }
        if (nAnordnung != 0) WaehleAnordnung(Seite(), nAnordnung);
        QTreeWidgetItem* aufbau = Master().AktElement();
        if (!aufbau || aufbau->childCount() == 0) {
            ADD_FAILURE() << "the layout's item has no \"Belegungstabelle\"";
            return nullptr;
        }
        Klicke(aufbau->child(0));
        CPInitBeleg* beleg = SeiteVon<CPInitBeleg>(Master());
        if (!beleg || !beleg->isVisible()) {
            ADD_FAILURE() << "the occupancy table is not shown";
            return nullptr;
        }
        WaehleAnzahlPerTaste(*beleg->Belegungen(), nBelegungen);
        if (beleg->Belegungen()->currentText().toStdString() != std::to_string(nBelegungen)) {
            ADD_FAILURE() << "the table shows " << beleg->Belegungen()->currentText().toStdString() << " floors";
            return nullptr;
        }
        return beleg;
    }
    // The pages taken over by a click on another element of the tree's top level.
    void KlickeAnderesElement()
    {
        for (int e = 0; e < Baum().topLevelItemCount(); ++e)
            if (Baum().topLevelItem(e) != Master().AktElement()) {
                Klicke(Baum().topLevelItem(e));
                return;
            }
    }

    CBrantelDoc* m_doc = nullptr;
    CBrantelView* m_view = nullptr;
};

}  // namespace brn::test
