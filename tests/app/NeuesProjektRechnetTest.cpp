// A new project as a planner makes it, in the program as main() wires it: Ctrl+N, then "Weiter"
// through every page with what the pages offer and only the values nobody can offer (the boiler,
// the pipes' construction types and sizes), and the "Weiter" from the last page calculates: a
// result, no input fault, no page still marked "?" in the tree. The same once saved and reopened;
// the same for a project of two floors.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/CMainFrame.h"
#include "app/ProgrammTest.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CZeta.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {


class NeuesProjektRechnet : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    CDokumentFenster* Fenster() { return Rahmen().AktivesFenster(); }
    CBrantelDoc& Doc() { return Fenster()->Dokument(); }
    CBrnMasterDLG& Master() { return *Fenster()->View()->m_pMaster; }
    CBrnDialog* Seite() { return Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]; }
    template <class T>
    T* Seite()
    {
        return dynamic_cast<T*>(Seite());
    }

    // The entry of the current page's list, picked by keyboard.
    void Waehle(int nId, const QString& text) { brn::test::Waehle(Seite(), nId, text); }
    // Types over the field's content and leaves it with Tab.
    void Tippe(int nId, const QString& text) { brn::test::Tippe(Seite(), nId, text); }

    // The shipped boiler "Atmo 24 Kessel" (natural gas without fan, as a new heat generator starts)
    // through the page's search.
    void KesselAusDemKatalog()
    {
        // The search lists the appliances of the fuel chosen.
        if (!m_brennstoff.isEmpty()) Waehle(123, m_brennstoff);
        ASSERT_TRUE(brn::test::FeuerstaetteAusDemKatalog(Seite(), m_kessel)) << Weg() << Meldungen();
    }

    // What nobody can propose on the page shown, and nothing else: the number of floors, the boiler,
    // a construction type, a length and a height, a diameter.
    void GibWasFehlt(int nGeschosse)
    {
        if (auto* beleg = Seite<CPInitBeleg>()) {
            if (nGeschosse > 1 && beleg->Belegungen()->currentIndex() != nGeschosse - 1)
                Waehle(CPInitBeleg::IDC_BELEGUNGEN, QString::number(nGeschosse));
            return;
        }
        if (auto* w = Seite<CDlgWaerme>()) {
            if (w->m_Waerme.Typ.m_cs.empty()) KesselAusDemKatalog();
            return;
        }
        if (auto* z = Seite<CDlgZeta>()) {
            if (m_beiWiderstaenden) m_beiWiderstaenden(*z);
            return;
        }
        auto* rohr = dynamic_cast<CRohr*>(Seite()->m_pWerteObjekt);
        const bool bSchorn = dynamic_cast<CSchorn*>(rohr) != nullptr;
        if (auto* bauart = Seite<CDlgBauart>()) {
            if (m_beiWand) m_beiWand(*bauart);
            if (m_bWandWieAngeboten || !rohr->m_cwstrBauart.m_cs.empty()) return;
            Waehle(CDlgBauart::IDC_HERSTELLER, "Muster Abgastechnik");
            Waehle(CDlgBauart::IDC_NAME, bSchorn ? "Edelstahl doppelwandig" : "Edelstahl einwandig");
            return;
        }
        if (Seite<CDlgGeomet_V>()) {
            if (rohr->m_cwdL.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_L, "8");
            if (m_bSchornHoehe && rohr->m_cwdH.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_H, "8");
            if (rohr->m_cwdDh.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_DH, "0.13");
            return;
        }
        if (Seite<CDlgGeomet>()) {
            if (rohr->m_cwdL.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_L, "1");
            if (rohr->m_cwdH.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_H, "0.5");
            if (rohr->m_cwdDh.m_dW <= 0.0) Tippe(CDlgGeomet::IDC_DH, "0.13");
        }
    }

    // Ctrl+N, then "Weiter" page by page, each with what it lacks, until the last "Weiter" runs the
    // calculation and the master goes.
    void DurchAllesSeiten(int nGeschosse)
    {
        QTest::keyClick(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
        Verarbeite();
        ASSERT_NE(Fenster(), nullptr);
        ASSERT_NE(Fenster()->View()->m_pMaster, nullptr);
        ASSERT_TRUE(Master().isVisible()) << "a new project opens on its project data";
        m_meldungen.m_entries.clear();
        for (int i = 0; i < m_nSchritte && Master().isVisible(); ++i) {
            m_wege.push_back(Master().Kopfzeile().toStdString());
            GibWasFehlt(nGeschosse);
            if (HasFatalFailure()) return;
            QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
            Verarbeite();
        }
        ASSERT_FALSE(Master().isVisible()) << Weg() << Meldungen();
        if (nGeschosse > 1) ASSERT_EQ(Doc().Aufbau.Belegungen.m_sW, nGeschosse);
    }
    std::string Weg() const
    {
        std::string s;
        for (const std::string& w : m_wege) s += w + " > ";
        return s;
    }
    std::string Meldungen() const
    {
        std::string s;
        for (const auto& e : m_meldungen.m_entries) s += e.text + "\n---\n";
        return s;
    }

    // A valid result with no message of a fault on the way, and every item of the master's tree
    // complete (the master opened on the project data to see it).
    void ErwarteErgebnis(const std::string& wann)
    {
        SCOPED_TRACE(wann);
        EXPECT_EQ(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen() << Weg();
        EXPECT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen() << Weg();
        Befehl(brn::ID_PROJEKTDATEN);
        Verarbeite();
        ASSERT_TRUE(Master().isVisible());
        std::vector<QTreeWidgetItem*> offen;
        for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i) offen.push_back(Master().Baum()->topLevelItem(i));
        while (!offen.empty()) {
            QTreeWidgetItem* item = offen.back();
            offen.pop_back();
            const int nStatus = item->data(0, Qt::UserRole + 1).toInt();
            for (int k = 0; k < item->childCount(); ++k) offen.push_back(item->child(k));
            EXPECT_NE(nStatus, 0) << item->text(0).toStdString() << " shows \"?\"";
            EXPECT_NE(nStatus, 3) << item->text(0).toStdString() << " shows \"?\"";
        }
        QTest::mouseClick(Master().GetDlgItem(2), Qt::LeftButton);  // "Abbruch"
        Verarbeite();
        EXPECT_EQ(Doc().ErgebnisGueltig, 1) << "a look at the pages keeps the result";
    }

    // Ctrl+S into the test's folder, the window closed, the file opened again with Ctrl+O and
    // calculated with "Berechnung durchführen".
    void GespeichertUndWiederGeoeffnet(const std::string& name)
    {
        const fs::path datei = m_tmp.Path() / name;
        m_app->m_dialoge.dateiSpeichern = [datei](const std::string&, int) { return std::optional<fs::path>(datei); };
        m_app->m_dialoge.dateiOeffnen = [datei](const fs::path&) { return std::optional<fs::path>(datei); };
        QTest::keyClick(Fenster()->View(), Qt::Key_S, Qt::ControlModifier);
        Verarbeite();
        ASSERT_TRUE(fs::exists(datei));
        ASSERT_FALSE(Doc().IsModified());
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
        ASSERT_EQ(Fenster(), nullptr);
        QTest::keyClick(&Rahmen(), Qt::Key_O, Qt::ControlModifier);
        Verarbeite();
        ASSERT_NE(Fenster(), nullptr);
        ASSERT_EQ(fs::path(Doc().GetPathName()), datei);
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }

    std::vector<std::string> m_wege;
    int m_nSchritte = 200;  // "Weiter" at most
    // The chimney's effective height typed as well (8 m, as its length).
    bool m_bSchornHoehe = false;
    // What the planner does on a section's "Einzelwiderstände", when anything.
    std::function<void(CDlgZeta&)> m_beiWiderstaenden;
    // The wall pages passed as they are offered, and what is seen on them.
    bool m_bWandWieAngeboten = false;
    std::function<void(CDlgBauart&)> m_beiWand;
    // The boiler picked from the catalogue, and its fuel when it is not the one a page starts with.
    QString m_kessel = QStringLiteral("Atmo 24 Kessel");
    QString m_brennstoff;
};

}  // namespace

// One heat generator, the layout as offered ("Unterdruck", "trocken", "raumluftabhängig", "ohne
// Schacht"): the boiler, the connecting piece and the chimney are all a planner gives.
TEST_F(NeuesProjektRechnet, ASingleOccupancyProjectWithTheOfferedLayoutCalculates)
{
    DurchAllesSeiten(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Doc().Mehrfachbelegung, 0);
    EXPECT_EQ(Doc().Aufbau.GetStatus(), CISCBase::STATUS_GUELTIG);
    ErwarteErgebnis("the first run");
    GespeichertUndWiederGeoeffnet("Neu.bn1");
    if (HasFatalFailure()) return;
    ErwarteErgebnis("saved and reopened");
}

// Two floors, one heat generator each: the number of floors is all the layout needs; the upper
// floor's pages start with what the lower one's got.
TEST_F(NeuesProjektRechnet, ATwoFloorProjectWithTheOfferedLayoutCalculates)
{
    DurchAllesSeiten(2);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Doc().Mehrfachbelegung, 1);
    EXPECT_EQ(Doc().WaermeListe.size(), 2u);
    ErwarteErgebnis("the first run");
    GespeichertUndWiederGeoeffnet("Neu.bn3");
    if (HasFatalFailure()) return;
    ErwarteErgebnis("saved and reopened");
}

// On the "Einzelwiderstände" of both sections the planner picks kinds that need an angle: the
// chimney's inlet "Einführung (Abzweig)" (45 to 90 degrees) and a bend in a free row of each. The
// angles the page leaves are ones its check takes, and the project calculates.
TEST_F(NeuesProjektRechnet, KindsWithAnAngleChosenOnTheResistancePagesStillCalculate)
{
    bool bSchornGesehen = false, bVerbGesehen = false;
    m_beiWiderstaenden = [&](CDlgZeta& seite) {
        const bool bSchorn = seite.m_bSchorn != 0;
        bool& bGesehen = bSchorn ? bSchornGesehen : bVerbGesehen;
        if (bGesehen || !dynamic_cast<CRohr*>(seite.m_pRohr)) return;
        bGesehen = true;
        CZeta& zeta = seite.Zeta();
        if (seite.m_bEintritt) {
            const double dVorher = zeta.m_aZeta[0].cwdWkl.m_dW;
            Waehle(1145, QString::fromUtf8("Einführung (Abzweig)"));
            EXPECT_EQ(zeta.m_aZeta[0].nTyp, 12);
            EXPECT_DOUBLE_EQ(zeta.m_aZeta[0].cwdWkl.m_dW, dVorher >= 45.0 && dVorher <= 90.0 ? dVorher : 90.0);
        }
        int frei = seite.m_bEintritt;
        while (frei < CZeta::ANZ_WIDERSTAENDE && zeta.m_aZeta[frei].cwsAnz.m_sW != 0) ++frei;
        ASSERT_LT(frei, CZeta::ANZ_WIDERSTAENDE) << "a free row";
        Tippe(1141 + frei, "1");
        Waehle(1145 + frei, bSchorn ? QString::fromUtf8("Bogen r/d = 0.5") : QString::fromUtf8("Umlenkung (Winkel)"));
        const ZetaEintrag& z = zeta.m_aZeta[frei];
        EXPECT_EQ(z.nTyp, bSchorn ? 3 : 1);
        EXPECT_GE(z.cwdWkl.m_dW, z.cwdWkl.m_dMin);
        EXPECT_LE(z.cwdWkl.m_dW, z.cwdWkl.m_dMax);
        EXPECT_GT(z.cwdZeta.m_dW, 0.0) << "the zeta follows the angle";
    };
    DurchAllesSeiten(1);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(bSchornGesehen);
    EXPECT_TRUE(bVerbGesehen);
    const CSchorn* schorn = Doc().SchornListe.empty() ? nullptr : Doc().SchornListe.front().get();
    ASSERT_NE(schorn, nullptr);
    EXPECT_EQ(schorn->m_Zeta.m_aZeta[0].nTyp, 12);
    ErwarteErgebnis("the angle kinds chosen");
}

// The boiler "Atmo 24 Kessel" burns gas without a fan behind a draught diverter, and the project
// has no secondary-air device: the diverter's state takes the place of full load, and the page
// heads it by the diverter, never by a secondary-air device the project does not have.
TEST_F(NeuesProjektRechnet, ADraughtDiverterIsNamedAsSuchNotAsASecondaryAirDevice)
{
    m_bSchornHoehe = true;  // draught enough for the diverter to admit air
    DurchAllesSeiten(1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
    ASSERT_EQ(Doc().Aufbau.Nebenluft.m_sW, 0);
    ASSERT_GE(Doc().SKopf.FindErgebnis(9), 0) << "the diverter's state stands for full load";
    Fenster()->AktualisiereAnsichten();
    const std::string seite = Fenster()->FunkView()->toPlainText().toStdString();
    EXPECT_EQ(seite.find("NL aktiv"), std::string::npos) << seite;
    EXPECT_NE(seite.find("Volllast (Strömungssicherung)"), std::string::npos) << seite;
}

// A catalogue condensing boiler, a chimney of 8 m, and every proposal as the pages offer it, the
// wall pages passed with "Weiter" as they come: each wall value the page proposes is marked "*"
// and lies inside its field's range, and the run is not refused on a proposal.
TEST_F(NeuesProjektRechnet, TheWallAsOfferedCalculates)
{
    m_kessel = QStringLiteral("Kondensa 24 K");
    m_brennstoff = QString::fromUtf8("Erdgas H, Gebläsebrenner");
    m_bSchornHoehe = true;
    m_bWandWieAngeboten = true;
    m_nSchritte = 40;
    int nWaende = 0;
    m_beiWand = [&](CDlgBauart& seite) {
        ++nWaende;
        CRohr& rohr = seite.m_Rohr;
        for (int r = 0; r < CDlgBauart::ANZ; ++r) {
            SCHICHT& s = rohr.m_Wdw.m_aSchicht[r];
            if (s.m_cwstrName.m_cs.empty() || s.m_cwdDicke.m_nStatus == WS_EINGABE) continue;
            SCOPED_TRACE(s.m_cwstrName.m_cs);
            auto* feld = brn::test::Control<CParsedEdit>(&seite, CDlgBauart::IDC_DICKE + r);
            ASSERT_NE(feld, nullptr);
            EXPECT_TRUE(feld->text().endsWith('*')) << feld->text().toStdString();
            if (r == 0 || s.m_bAktiv) EXPECT_EQ(s.m_cwdDicke.CheckWert(), "") << s.m_cwdDicke.m_dW;
        }
        if (rohr.m_cwdRauhigkeit.m_nStatus != WS_EINGABE) EXPECT_EQ(rohr.m_cwdRauhigkeit.CheckWert(), "");
    };
    DurchAllesSeiten(1);
    if (HasFatalFailure()) return;
    EXPECT_GE(nWaende, 2) << Weg();
    // Without a default construction type a new section's wall is the program's steel pipe.
    for (const CRohr* rohr : {static_cast<const CRohr*>(Doc().VerbListe.front().get()),
                              static_cast<const CRohr*>(Doc().SchornListe.front().get())}) {
        const SCHICHT& s = rohr->m_Wdw.m_aSchicht[0];
        EXPECT_EQ(s.m_cwstrName.m_cs, "Edelstahl 1.4404");
        EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.0006);
        EXPECT_EQ(s.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
        EXPECT_DOUBLE_EQ(rohr->m_cwdRauhigkeit.m_dW, 0.001);
        EXPECT_EQ(rohr->m_cwdRauhigkeit.m_nStatus, WS_VORSCHLAG);
    }
    ErwarteErgebnis("the walls as offered");
}
