// Floors added to and removed from a multiple-occupancy sample through the layout's occupancy table,
// as a planner does it in the main window: an added floor is built whole, marked for entry and
// not calculated before it is entered, and its project saves to a file that opens again; a removed
// top floor leaves the chimney as high as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

class GeschosseAendern : public brn::test::MasterProgrammTest {
protected:
    // "Aufbau", its "Belegungstabelle", the number of floors chosen by keys; the pages are taken
    // over by a click on another element, and Escape closes the input.
    void WaehleBelegungen(int nBelegungen)
    {
        ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
        QTreeWidgetItem* aufbau = Master().AktElement();
        ASSERT_NE(aufbau, nullptr);
        ASSERT_GT(aufbau->childCount(), 0);
        Klicke(aufbau->child(0));
        CPInitBeleg* beleg = brn::test::SeiteVon<CPInitBeleg>(Master());
        ASSERT_NE(beleg, nullptr);
        ASSERT_TRUE(beleg->isVisible());
        QComboBox* anzahl = beleg->Belegungen();
        anzahl->setFocus();
        const Qt::Key taste = nBelegungen > anzahl->currentIndex() + 1 ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < 10 && anzahl->currentIndex() + 1 != nBelegungen; ++i) QTest::keyClick(anzahl, taste);
        Verarbeite();
        ASSERT_EQ(anzahl->currentText().toStdString(), std::to_string(nBelegungen));
        for (int e = 0; e < Baum().topLevelItemCount(); ++e)
            if (Baum().topLevelItem(e) != Master().AktElement()) {
                Klicke(Baum().topLevelItem(e));
                break;
            }
        ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, nBelegungen);
    }
    void SchliesseEingabe()
    {
        QTest::keyClick(&Master(), Qt::Key_Escape);
        Verarbeite();
    }
    // The tree's items whose text holds the given part.
    int ItemsMit(const std::string& teil)
    {
        int n = 0;
        for (QTreeWidgetItemIterator it(&Baum()); *it; ++it)
            if ((*it)->text(0).toStdString().find(teil) != std::string::npos) ++n;
        return n;
    }
    // The sum of the chimney's heights, as the sketch of multiple occupancy shows it.
    std::string GesamtHoehe() const
    {
        const std::string info = m_doc->GetWert(DwTextSchornInfo).Text();
        const std::string marke = "ges.Höhe :";
        std::string::size_type p = info.find(marke);
        if (p == std::string::npos) return info;
        p = info.find_first_not_of(" \t", p + marke.size());
        return info.substr(p, info.find('\n', p) - p);
    }
};

}  // namespace

// Two floors become three: floor 3's heat generator, connecting piece and chimney section are
// there, waiting to be entered, and the window shows the project changed. A calculation does not
// judge the empty floor: it opens the input instead of a result. Ctrl+S writes the sample's file,
// which opens again with the three floors and their pages.
TEST_F(GeschosseAendern, AnAddedFloorIsBuiltWholeAndItsProjectOpensAgain)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    ASSERT_FALSE(m_doc->IsModified());
    WaehleBelegungen(3);

    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(Rahmen().FensterVon(m_doc)->isWindowModified());
    EXPECT_EQ(ItemsMit("(3.1)"), 2) << "heat generator and connecting piece of floor 3";
    int nNeu = 0;
    for (const auto& w : m_doc->WaermeListe)
        if (w->m_nBelegung == 3) {
            ++nNeu;
            EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
        }
    EXPECT_EQ(nNeu, 1);
    EXPECT_EQ(m_doc->SchornListe.size(), 3u);
    SchliesseEingabe();

    // The calculation stops at the first element not entered.
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
    ASSERT_NE(m_view->m_pMaster, nullptr);
    EXPECT_TRUE(Master().isVisible()) << "the input of the element to enter opens";
    if (Master().isVisible()) SchliesseEingabe();

    const fs::path datei = m_doc->GetPathName();
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
    Verarbeite();
    ASSERT_FALSE(m_doc->IsModified());
    const fs::path wieder = m_tmp.Path() / "Drei-Geschosse.bn3";
    fs::copy_file(datei, wieder);
    CBrantelDoc* vorher = m_doc;
    Oeffne(wieder);
    ASSERT_NE(m_doc, vorher);
    EXPECT_EQ(m_doc->Aufbau.Belegungen.m_sW, 3);
    EXPECT_EQ(m_doc->WaermeListe.size(), 3u);
    EXPECT_EQ(m_doc->SchornListe.size(), 3u);
    ASSERT_NE(OeffneSeite(brn::ID_WAERMEERZEUGER), nullptr);
    EXPECT_EQ(ItemsMit("(3.1)"), 2);
}

// Five floors become four: the section of floor 5 (5.0 m up to the outlet) joins floor 4's
// (2.8 m), so the chimney stays 4 x 2.8 + 5.0 = 16.2 m high, and floor 4's section now reaches the
// outlet.
TEST_F(GeschosseAendern, RemovingTheTopFloorKeepsTheChimneysHeight)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_EQ(GesamtHoehe(), "16.2 m");
    WaehleBelegungen(4);
    SchliesseEingabe();

    EXPECT_EQ(GesamtHoehe(), "16.2 m");
    ASSERT_EQ(m_doc->SchornListe.size(), 4u);
    const CSchorn& oben = *m_doc->SchornListe.front();
    EXPECT_EQ(oben.m_nBelegung, 4);
    EXPECT_NEAR(oben.m_cwdH.m_dW, 2.8 + 5.0, 1e-9);
    EXPECT_NEAR(oben.m_cwdL.m_dW, 2.8 + 5.0, 1e-9);
    for (std::size_t i = 1; i < m_doc->SchornListe.size(); ++i)
        EXPECT_NEAR(m_doc->SchornListe[i]->m_cwdH.m_dW, 2.8, 1e-9);
    EXPECT_TRUE(m_doc->IsModified());
}
