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
#include "document/ProjektDateiHilfen.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"

namespace fs = std::filesystem;

namespace {

class GeschosseAendern : public brn::test::MasterProgrammTest {
protected:
    // "Aufbau", its "Belegungstabelle", the number of floors chosen by keys; the pages are taken
    // over by a click on another element, and Escape closes the input.
    // nAnordnung not 0: that arrangement is chosen on the layout page first, in the same visit.
    void WaehleBelegungen(int nBelegungen, int nAnordnung = 0)
    {
        CPInitBeleg* beleg = BelegungenPerTaste(nBelegungen, nAnordnung);
        ASSERT_NE(beleg, nullptr);
        m_nBelegungenAngebot = beleg->Belegungen()->count();
        KlickeAnderesElement();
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
    int m_nBelegungenAngebot = 0;  // the floors the occupancy page offered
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
// outlet. The joined section's height is the program's: the total is marked as a proposal.
TEST_F(GeschosseAendern, RemovingTheTopFloorKeepsTheChimneysHeight)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_EQ(GesamtHoehe(), "16.2 m");
    WaehleBelegungen(4);
    SchliesseEingabe();

    EXPECT_EQ(GesamtHoehe(), "16.2* m");
    ASSERT_EQ(m_doc->SchornListe.size(), 4u);
    const CSchorn& oben = *m_doc->SchornListe.front();
    EXPECT_EQ(oben.m_nBelegung, 4);
    EXPECT_NEAR(oben.m_cwdH.m_dW, 2.8 + 5.0, 1e-9);
    EXPECT_NEAR(oben.m_cwdL.m_dW, 2.8 + 5.0, 1e-9);
    for (std::size_t i = 1; i < m_doc->SchornListe.size(); ++i)
        EXPECT_NEAR(m_doc->SchornListe[i]->m_cwdH.m_dW, 2.8, 1e-9);
    EXPECT_TRUE(m_doc->IsModified());
}

// Mehrfach-2-Geschosse, "Abschnitte" 2 on the layout page: the section above the floors starts where
// the roof's zones of section 2 begin and takes them (1.8 m cold, 1.0 m open), section 2 keeps its
// 2.2 m in the top floor, and the sketch's total stays the building's 7.8 m, now proposed.
// "Belegungstabelle" 3: floor 3 enters a storey (section 1's 2.8 m) above floor 2, where the section
// above the floors begins: the building has no room for it, the chimney grows by the storey to
// 10.6 m, the sketch shows it, and a message says so.
TEST_F(GeschosseAendern, ASectionAboveTheFloorsAndAFloorAddNoHeightUnsaid)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    ASSERT_EQ(GesamtHoehe(), "7.8 m");
    ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
    brn::test::Waehle(Seite(), CDlgAufbau::IDC_ABSCHNITTE, "2");
    KlickeAnderesElement();
    SchliesseEingabe();
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    EXPECT_EQ(GesamtHoehe(), "7.8* m");
    const CSchorn& oben = *m_doc->SchornListe.front();
    EXPECT_NEAR(oben.m_cwdL.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(oben.m_cwdLaengeFrei.m_dW, 1.0, 1e-9);
    EXPECT_NEAR(oben.m_cwdLaengeKalt.m_dW, 1.8, 1e-9);

    m_meldungen.m_entries.clear();
    WaehleBelegungen(3);
    SchliesseEingabe();
    ASSERT_EQ(m_doc->SchornListe.size(), 4u);
    EXPECT_EQ(GesamtHoehe(), "10.6* m");
    std::string texte;
    for (const auto& m : m_meldungen.m_entries) texte += m.text + "\n";
    EXPECT_NE(texte.find("10.6 m"), std::string::npos) << texte;
}

// Two floors become one: the document turns single occupancy with floor 1's boiler, and floor 2's
// section (5.0 m to the outlet) joins floor 1's (2.8 m), so the chimney still reaches the outlet:
// 2.8 + 5.0 = 7.8 m.
TEST_F(GeschosseAendern, TwoFloorsDownToOneKeepTheHeightToTheOutlet)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    ASSERT_NEAR(m_doc->GetWert(DwSchornHoeheMm).Int(), 7800, 1);
    WaehleBelegungen(1);
    SchliesseEingabe();

    EXPECT_EQ(m_doc->Mehrfachbelegung, 0);
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    EXPECT_NEAR(m_doc->SchornListe[0]->m_cwdH.m_dW, 7.8, 1e-9);
    EXPECT_NEAR(m_doc->SchornListe[0]->m_cwdL.m_dW, 7.8, 1e-9);
    EXPECT_NEAR(m_doc->GetWert(DwSchornHoeheMm).Int(), 7800, 1);
    EXPECT_EQ(m_doc->WaermeListe.size(), 1u);
    EXPECT_TRUE(m_doc->IsModified());
}

// Four floors in a shaft with a section above them, the shafts entered; out of the shaft and a
// fifth floor in one visit of the layout: no section keeps a shaft, the one above the floors (now
// number 6) as little as the others, as the switch alone leaves them.
TEST_F(GeschosseAendern, OutOfTheShaftWithAFifthFloorLeavesNoSectionItsShaft)
{
    const fs::path datei = Variante(
        "Mehrfach-5-Geschosse.bn3",
        [](CBrantelDoc& d) {
            CAufBauE& a = d.Aufbau;
            a.Belegungen.m_sW = 4;
            a.AnzFst[4].m_sW = 0;
            a.AbsSchorn.m_sW = 1;  // floor 5's section stays as the one above the floors
            a.AnordnungCode.m_sW = 0x10000110;  // in a shaft, not ventilated
            for (auto& s : d.SchornListe) {
                s->m_cwstrBauartSchacht.m_cs = "Schacht-Probe";
                s->m_cwdDhSchacht.m_dW = 0.33;
                s->m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW = 0.05;
            }
        },
        "Vier-im-Schacht.bn3");
    Oeffne(datei);
    ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, 4);
    ASSERT_EQ(m_doc->SchornListe.size(), 5u);
    ASSERT_EQ(m_doc->SchornListe.front()->m_cwdDhSchacht.m_dW, 0.33);

    WaehleBelegungen(5, 0x10000000);
    SchliesseEingabe();

    EXPECT_EQ(m_doc->Aufbau.AnordnungCode.m_sW, 0x10000000);
    ASSERT_EQ(m_doc->SchornListe.size(), 6u);
    EXPECT_EQ(m_doc->SchornListe.front()->m_nBelegung, 6);
    for (const auto& s : m_doc->SchornListe) {
        SCOPED_TRACE(s->m_nBelegung);
        EXPECT_EQ(s->m_cwstrBauartSchacht.m_cs, "");
        EXPECT_EQ(s->m_cwdDhSchacht.m_dW, 0.0);
        EXPECT_EQ(s->m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW, 0.0);
    }
}

// A file whose occupancy table has no heat generator on floor 3 of 5 does not open: the message names the floor, and no window shows a chimney 2.8 m too low.
TEST_F(GeschosseAendern, AFileWithAFloorWithoutHeatGeneratorsDoesNotOpen)
{
    CBrantelDoc vorlage;
    ASSERT_TRUE(vorlage.OnOpenDocument(Kopie("Mehrfach-5-Geschosse.bn3")));
    // Built so, as an older version or an import left it: a save writes the table as built.
    vorlage.Aufbau.AnzFst[2].m_sW = 0;
    vorlage.CreateAufbauMF();
    const fs::path datei = m_tmp.Path() / "Ohne-Feuerstaette.bn3";
    projektdatei::SchreibDatei(datei, projektdatei::Gespeichert(vorlage));

    m_meldungen.m_entries.clear();
    EXPECT_EQ(m_app->OpenDocumentFile(datei), nullptr);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Belegung 3 von 5 hat keine Feuerstätte"), std::string::npos)
        << m_meldungen.m_entries[0].text;
    EXPECT_EQ(Rahmen().AktivesFenster(), nullptr);
}

namespace {

// The program with the settings it ships with (data/Brantel5_6.INI) as its settings file.
class GeschosseAusgeliefert : public GeschosseAendern {
protected:
    void VorDemStart() override
    {
        GeschosseAendern::VorDemStart();
        const fs::path ini = brn::AppIni().Path();
        fs::copy_file(fs::path(BRN_DATA_BUILD) / "Brantel5_6.INI", ini, fs::copy_options::overwrite_existing);
        brn::AppIni().WriteInt("Global", "1stemal", 0);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::AppIni().WriteInt("WRZ", "Haftung", 1);
    }
};

}  // namespace

// A new project (Ctrl+N) offers 20 floors and builds six; the five-floor sample, whose file holds a
// table of five, offers the same 20, takes a sixth floor, saves and opens again with six.
TEST_F(GeschosseAusgeliefert, NewAndOpenedProjectsOfferTwentyFloors)
{
    QTest::keyClick(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
    Verarbeite();
    CDokumentFenster* neu = Rahmen().AktivesFenster();
    ASSERT_NE(neu, nullptr);
    m_doc = &neu->Dokument();
    m_view = neu->View();
    EXPECT_EQ(m_doc->Aufbau.GetBelegMax(), 20);
    WaehleBelegungen(6);
    EXPECT_EQ(m_nBelegungenAngebot, 20);
    EXPECT_EQ(m_doc->Mehrfachbelegung, 1);
    EXPECT_EQ(m_doc->WaermeListe.size(), 6u);
    SchliesseEingabe();

    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_EQ(m_doc->Aufbau.GetBelegMax(), 5);
    WaehleBelegungen(6);
    EXPECT_EQ(m_nBelegungenAngebot, 20);
    SchliesseEingabe();
    EXPECT_EQ(m_doc->WaermeListe.size(), 6u);
    EXPECT_EQ(m_doc->SchornListe.size(), 6u);

    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
    Verarbeite();
    ASSERT_FALSE(m_doc->IsModified());
    const fs::path wieder = m_tmp.Path() / "Sechs-Geschosse.bn3";
    fs::copy_file(m_doc->GetPathName(), wieder);
    Oeffne(wieder);
    EXPECT_EQ(m_doc->Aufbau.Belegungen.m_sW, 6);
    EXPECT_EQ(m_doc->WaermeListe.size(), 6u);
    EXPECT_EQ(m_doc->SchornListe.size(), 6u);
}
