// Floors of the five-floor sample dropped on the occupancy table and added back, as a planner does
// it in the main window: with a change typed on the section that took their stretch, and with an
// undo and a redo between. The floors come back with their sections' lengths and zones, the new
// row of the table starts as the floor below it, and "Ergebnis" calculates.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"

namespace {

class GeschosseZurueck : public brn::test::MasterProgrammTest {
protected:
    // "Aufbau", its "Belegungstabelle", the number of floors chosen by keys; the table is taken over
    // by a click on another element, and Escape closes the input.
    void WaehleBelegungen(int nBelegungen)
    {
        CPInitBeleg* beleg = BelegungenPerTaste(nBelegungen);
        ASSERT_NE(beleg, nullptr);
        m_abluft.clear();
        for (CDlgBelegung* zeile : beleg->findChildren<CDlgBelegung*>()) {
            auto* nummer = brn::test::Control<QLineEdit>(zeile, CDlgBelegung::IDC_NUMMER);
            auto* abluft = brn::test::Control<QComboBox>(zeile, CDlgBelegung::IDC_ABLUFT);
            if (nummer && abluft) m_abluft[nummer->text().toInt()] = abluft->currentText().toStdString();
        }
        TabelleUebernehmen();
        ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, nBelegungen);
    }
    void TabelleUebernehmen()
    {
        KlickeAnderesElement();
        SchliesseEingabe();
    }
    void SchliesseEingabe()
    {
        if (!m_view->m_pMaster || !Master().isVisible()) return;
        QTest::keyClick(&Master(), Qt::Key_Escape);
        Verarbeite();
    }
    // "Ergebnis": where the run opens a page to look at, "Weiter" through the pages as they stand,
    // until the last one calculates. Answers how many times the run opened the input.
    int ErgebnisMitWeiter()
    {
        int nGeoeffnet = 0;
        for (int i = 0; i < 10 && m_doc->ErgebnisGueltig != 1; ++i) {
            Befehl(brn::ID_BERECHNUNG);
            Verarbeite();
            if (!m_view->m_pMaster || !Master().isVisible()) continue;
            ++nGeoeffnet;
            for (int k = 0; k < 100 && Master().isVisible(); ++k) {
                QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
                Verarbeite(5);
            }
        }
        EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << "no result";
        return nGeoeffnet;
    }
    // Ctrl and the key, where the keys go.
    void Taste(Qt::Key taste)
    {
        ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
        m_view->setFocus();
        Verarbeite();
        brn::test::Taste(QApplication::focusWidget() ? QApplication::focusWidget() : &Rahmen(), taste,
                         Qt::ControlModifier);
        Verarbeite();
    }
    CSchorn& S(int n)
    {
        for (auto& s : m_doc->SchornListe)
            if (s->m_nBelegung == n) return *s;
        ADD_FAILURE() << "no section " << n;
        return *m_doc->SchornListe.front();
    }
    std::map<int, std::unique_ptr<CSchorn>> Abschnitte()
    {
        std::map<int, std::unique_ptr<CSchorn>> a;
        for (const auto& s : m_doc->SchornListe) {
            a[s->m_nBelegung] = std::make_unique<CSchorn>();
            *a[s->m_nBelegung] = *s;
        }
        return a;
    }
    // Length, height and zones of the section, values and marks, as in the original; bGanz: the
    // rest of its input too.
    void ErwarteWie(int n, const CSchorn& original, bool bGanz = true)
    {
        SCOPED_TRACE(n);
        const CSchorn& s = S(n);
        for (auto w : {&CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei,
                       &CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm,
                       &CRohr::m_cwdLaengeWarm}) {
            EXPECT_NEAR((s.*w).m_dW, (original.*w).m_dW, 1e-9) << (s.*w).m_nID;
            EXPECT_EQ((s.*w).m_nStatus, (original.*w).m_nStatus) << (s.*w).m_nID;
        }
        if (bGanz) EXPECT_TRUE(s.GleicheEingabe(original));
    }

    // The "Wärmedurchlasswiderstand" that section n's page "Bauart" shows; the input closes again.
    std::string WdwText(int n)
    {
        for (std::size_t i = 0; i < m_doc->SchornListe.size(); ++i)
            if (m_doc->SchornListe[i]->m_nBelegung == n) m_doc->AktSchorn = static_cast<int>(i);
        if (!OeffneSeite(brn::ID_SCHORNSTEIN)) return "no page";
        std::string text = "no Bauart page";
        QTreeWidgetItem* element = Master().AktElement();
        for (int k = 0; element && k < element->childCount(); ++k) {
            Klicke(element->child(k));
            if (auto* bauart = dynamic_cast<CDlgBauart*>(Seite())) {
                text = brn::test::Control<QLineEdit>(bauart, CDlgBauart::IDC_WDW)->text().toStdString();
                break;
            }
        }
        SchliesseEingabe();
        return text;
    }

    std::map<int, std::string> m_abluft;  // the table's rows as shown: floor → "Abluft"
};

}  // namespace

// 5 → 2 floors, "Ergebnis"; on section 2 (13.4 m now) a new diameter typed on its geometry page,
// which the restrictive mode gives to every section, the floors away included; 2 → 5 floors:
// sections 3-5 come back with 2.8/2.8/5.0 m, section 5's zones and the new diameter, section 2 has
// its 2.8 m and zones again and keeps the new diameter, and "Ergebnis" calculates one chimney of
// Ø 0.22 m. Undone, the change of floors goes back to two floors; redone, the five floors are there
// as before.
TEST_F(GeschosseZurueck, FloorsComeBackFromASectionChangedAfterTheyLeft)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    WaehleBelegungen(2);
    ASSERT_NEAR(S(2).m_cwdL.m_dW, 13.4, 1e-9);
    ErgebnisMitWeiter();

    for (std::size_t i = 0; i < m_doc->SchornListe.size(); ++i)
        if (m_doc->SchornListe[i]->m_nBelegung == 2) m_doc->AktSchorn = static_cast<int>(i);
    ASSERT_NE(OeffneSeite(brn::ID_SCHORNSTEIN), nullptr);
    CDlgGeomet* geometrie = nullptr;
    for (int i = 0; i < 10 && !geometrie; ++i) {
        geometrie = dynamic_cast<CDlgGeomet*>(Seite());
        if (!geometrie) {
            QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
            Verarbeite();
        }
    }
    ASSERT_NE(geometrie, nullptr);
    brn::test::Tippe(geometrie, CDlgGeomet::IDC_DH, "0.22");
    TabelleUebernehmen();
    ASSERT_EQ(S(2).m_cwdDh.m_dW, 0.22);

    WaehleBelegungen(5);
    ASSERT_EQ(m_doc->SchornListe.size(), 5u);
    // The diameter typed on section 2 reached every other section, those of the floors away too:
    // their lengths and zones are compared, not their cross-sections.
    for (int n : {1, 3, 4, 5}) {
        ErwarteWie(n, *original.at(n), false);
        EXPECT_EQ(S(n).m_cwdDh.m_dW, 0.22) << n;
    }
    EXPECT_NEAR(S(2).m_cwdL.m_dW, 2.8, 1e-9);
    EXPECT_NEAR(S(2).m_cwdH.m_dW, 2.8, 1e-9);
    EXPECT_EQ(S(2).m_cwdDh.m_dW, 0.22) << "the planner's change stays";
    EXPECT_EQ(ErgebnisMitWeiter(), 0) << "nothing to confirm";

    Taste(Qt::Key_Z);
    EXPECT_EQ(m_doc->Aufbau.Belegungen.m_sW, 2);
    Taste(Qt::Key_Y);
    ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, 5);
    for (int n : {1, 3, 4, 5}) {
        ErwarteWie(n, *original.at(n), false);
        EXPECT_EQ(S(n).m_cwdDh.m_dW, 0.22) << n;
    }
}

// 5 → 4, "Ergebnis", 4 → 5 (floor 5 back), Ctrl+Z to four floors, 4 → 5 on the table again:
// floor 5 comes back with its section (5.0 m, 20/36/44 %) and its heat generator, not blank; the
// table's new row shows floor 5's "Abluft" as floors 1-4 show theirs; no page waits to be
// confirmed and "Ergebnis" calculates.
TEST_F(GeschosseZurueck, AFloorComesBackAfterAnUndo)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    const std::string strAbluft4 = m_doc->Aufbau.Abluft[3].m_sW != 0 ? "ja" : "nein";
    const std::string strAbluft5 = m_doc->Aufbau.Abluft[4].m_sW != 0 ? "ja" : "nein";
    double dQn5 = 0.0;
    for (const auto& w : m_doc->WaermeListe)
        if (w->m_nBelegung == 5) dQn5 = w->Qn.m_dW;
    ASSERT_GT(dQn5, 0.0);

    const std::string strWdw1 = WdwText(1);
    WaehleBelegungen(4);
    ErgebnisMitWeiter();
    WaehleBelegungen(5);
    EXPECT_EQ(m_abluft[5], strAbluft4) << "a new row starts as the floor below";
    EXPECT_EQ(WdwText(1), strWdw1) << "the wall of section 1 as it was";
    for (int n = 1; n <= 5; ++n) ErwarteWie(n, *original.at(n));
    EXPECT_EQ(ErgebnisMitWeiter(), 0) << "nothing to confirm";

    Taste(Qt::Key_Z);
    ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, 4);
    WaehleBelegungen(5);
    EXPECT_EQ(m_abluft[5], strAbluft4);
    EXPECT_EQ(m_doc->Aufbau.Abluft[4].m_sW != 0 ? "ja" : "nein", strAbluft5) << "floor 5's row as it left";
    for (int n = 1; n <= 5; ++n) ErwarteWie(n, *original.at(n));
    bool bWaerme5 = false;
    for (const auto& w : m_doc->WaermeListe)
        if (w->m_nBelegung == 5) {
            bWaerme5 = true;
            EXPECT_NE(w->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
            EXPECT_EQ(w->Qn.m_dW, dQn5);
        }
    EXPECT_TRUE(bWaerme5);
    EXPECT_EQ(ErgebnisMitWeiter(), 0) << "nothing to confirm";
}

// 5 → 3 floors on the table, Ctrl+S, the saved file opened in a window of its own, 3 → 5 there:
// the floors kept for their return are in the file, so sections 4 and 5 and heat generators 4.1 and
// 5.1 come back with the sample's input, typed where it was typed, and "Ergebnis" calculates with
// the pages as they stand, as without the save.
TEST_F(GeschosseZurueck, FloorsComeBackAfterASaveAndAReopen)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    const auto original = Abschnitte();
    double dQn5 = 0.0;
    int nQn5 = -1;
    for (const auto& w : m_doc->WaermeListe)
        if (w->m_nBelegung == 5) {
            dQn5 = w->Qn.m_dW;
            nQn5 = w->Qn.m_nStatus;
        }
    ASSERT_GT(dQn5, 0.0);
    WaehleBelegungen(3);
    Taste(Qt::Key_S);
    ASSERT_FALSE(m_doc->IsModified());
    const std::filesystem::path wieder = m_tmp.Path() / "Drei.bn3";
    std::filesystem::copy_file(m_doc->GetPathName(), wieder);

    Oeffne(wieder);
    ASSERT_EQ(m_doc->Aufbau.Belegungen.m_sW, 3);
    WaehleBelegungen(5);
    ASSERT_EQ(m_doc->SchornListe.size(), 5u);
    for (int n = 1; n <= 5; ++n) ErwarteWie(n, *original.at(n));
    for (const auto& w : m_doc->WaermeListe)
        if (w->m_nBelegung == 5) {
            EXPECT_EQ(w->Qn.m_dW, dQn5);
            EXPECT_EQ(w->Qn.m_nStatus, nQn5);
        }
    ErgebnisMitWeiter();
}

// The two-floor sample, calculated, raised to three floors on the table: floor 3 has nothing to
// bring back and starts as floor 2, its heat generator and connecting piece with floor 2's lengths
// and walls as proposals, its section with section 2's wall and, as the building gives no more
// height, its share of section 2's stretch: floor 3 enters a storey (section 1's 2.8 m) above
// floor 2, so section 2 keeps 2.8 m and section 3 proposes 5.0 - 2.8 = 2.2 m with the roof. Its row of the table is floor 2's. "Ergebnis"
// and "Weiter" through the pages as they stand calculate, nothing typed.
TEST_F(GeschosseZurueck, ANewFloorStartsAsTheFloorBelow)
{
    OeffneBeispiel("Mehrfach-2-Geschosse.bn3");
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    const std::string strAbluft2 = m_doc->Aufbau.Abluft[1].m_sW != 0 ? "ja" : "nein";
    CSchorn zwei;
    zwei = S(2);

    WaehleBelegungen(3);
    EXPECT_EQ(m_abluft[3], strAbluft2);
    EXPECT_EQ(m_doc->Aufbau.Abluft[2].m_sW, m_doc->Aufbau.Abluft[1].m_sW);
    ASSERT_EQ(m_doc->SchornListe.size(), 3u);
    EXPECT_NEAR(S(3).m_cwdL.m_dW, 2.2, 1e-9);
    EXPECT_NEAR(S(2).m_cwdL.m_dW + S(3).m_cwdL.m_dW, zwei.m_cwdL.m_dW, 1e-9);
    EXPECT_EQ(S(3).m_cwdL.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(S(3).m_cwstrBauart.m_cs, zwei.m_cwstrBauart.m_cs);
    for (const auto& v : m_doc->VerbListe)
        if (v->m_nBelegung == 3) {
            EXPECT_GT(v->m_cwdL.m_dW, 0.0);
            EXPECT_EQ(v->m_cwdL.m_nStatus, WS_VORSCHLAG);
        }
    ErgebnisMitWeiter();
}
