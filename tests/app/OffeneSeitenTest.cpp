// In the program as main() wires it: "Unveränderte Seiten bestätigen" in the calculation menu and on
// Strg+U confirms what only waits, as one step Strg+Z takes back; a refused calculation names every
// open element in one message and opens the first of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

class OffeneSeiten : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    CBrantelDoc& Oeffne(const std::string& name) { return OeffneKopie(name); }
    CDokumentFenster* Fenster() { return Rahmen().AktivesFenster(); }
    std::string Meldungen() const
    {
        std::string s;
        for (const auto& e : m_meldungen.m_entries) s += e.text + "\n---\n";
        return s;
    }
    std::string BaumText(CBrantelDoc& doc, const CISCBase* p)
    {
        for (const CMaskenItem& item : doc.FillElementBaum())
            if (item.pObjekt == p) return item.csText;
        return {};
    }
    // The operating mode switched as the layout page does it (1 overpressure, 0 draught).
    static void Schalte(CBrantelDoc& doc, int nUeberdruck)
    {
        CAufBauE neu;
        neu = doc.Aufbau;
        ASSERT_NE(neu.Ueberdruck.m_sW, nUeberdruck);
        neu.Ueberdruck.m_sW = nUeberdruck;
        if (doc.Mehrfachbelegung != 0)
            doc.OnAufbauGeaendertMF(neu, 1);
        else
            doc.OnAufbauGeaendert(neu, 1, true);
        doc.UpdateAllViews(2);  // the views follow the rebuilt structure, as after the layout page
    }
    // The status the tree of the guided input shows for the element's item; -1 without an item.
    static int Marke(CBrnMasterDLG* master, const CISCBase* p)
    {
        QTreeWidget* baum = master->Baum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = baum->topLevelItem(i);
            if (item->data(0, Qt::UserRole).value<void*>() == p) return item->data(0, Qt::UserRole + 1).toInt();
        }
        return -1;
    }
};

}  // namespace

// The entry stands in "&Berechnung" with its key. On the gas heater switched to positive pressure and
// back, Strg+U confirms the heat generator, whose values all pass and mean what they meant, and names
// the sections, whose construction type is the planner's; the document is changed, and Strg+Z takes
// the confirmation back. The menu entry, chosen again, says that nothing is left that only waits.
TEST_F(OffeneSeiten, TheMenuCommandConfirmsWhatOnlyWaitsAsOneStep)
{
    QMenu* berechnung = Rahmen().Menu("&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    QAction* a = brn::ui::Befehl(brn::ID_SEITEN_BESTAETIGEN);
    ASSERT_TRUE(berechnung->actions().contains(a));
    EXPECT_EQ(a->text(), QString::fromUtf8("Unveränderte &Seiten bestätigen"));
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));

    CBrantelDoc& doc = Oeffne("Gas-Nebenluft.bn1");
    Befehl(brn::ID_BERECHNUNG);  // the calculated state undo goes back to
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1) << Meldungen();
    Schalte(doc, 1);
    Schalte(doc, 0);
    doc.SetModifiedFlag(false);
    CWaerme& w = *doc.WaermeListe.front();
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    m_meldungen.m_entries.clear();

    QTest::keyClick(Fenster()->View(), Qt::Key_U, Qt::ControlModifier);
    Verarbeite();
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
    for (auto& s : doc.SchornListe) EXPECT_NE(s->m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    const std::string text = m_meldungen.m_entries.front().text;
    EXPECT_NE(text.find(BaumText(doc, &w)), std::string::npos) << text;
    EXPECT_NE(text.find(BaumText(doc, doc.SchornListe.front().get())), std::string::npos) << text;

    m_meldungen.m_entries.clear();
    Befehl(brn::ID_SEITEN_BESTAETIGEN);
    Verarbeite();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    EXPECT_EQ(m_meldungen.m_entries.front().text.rfind("Keine Seite wartet nur auf ihre Bestätigung.", 0), 0u)
        << Meldungen();

    QTest::keyClick(Fenster()->View(), Qt::Key_Z, Qt::ControlModifier);
    Verarbeite();
    EXPECT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_NE(doc.SchornListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG) << "the switches are a step of their own";
}

// Strg+U with the guided input open, after each switch of the operating mode:
// - the positive-pressure gas boiler switched to draught keeps "Überdruck 60" on its page, which a
//   draught run would count (P_W = -60 Pa): "Feuerstätte" still waits, and the run is refused;
// - the two floors' natural-draught boilers switched to overpressure would show "Überdruck 0 Pa":
//   both wait, and the run is refused;
// - the gas heater switched there and back: its pressure means what it meant, and it is confirmed.
// Reopened, the tree marks every element as it now stands.
TEST_F(OffeneSeiten, StrgUAfterASwitchConfirmsOnlyWhatKeptItsMeaning)
{
    struct Fall {
        const char* beispiel;
        std::vector<int> schalter;  // the operating modes the layout page switches to, in turn
        bool bBestaetigt;           // the heat generators are confirmed
    };
    const Fall faelle[] = {
        {"Gas-Brennwert-Ueberdruck.bn1", {0}, false},
        {"Mehrfach-2-Geschosse.bn3", {1}, false},
        {"Gas-Nebenluft.bn1", {1, 0}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beispiel);
        CBrantelDoc& doc = Oeffne(f.beispiel);
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
        for (int n : f.schalter) Schalte(doc, n);
        for (auto& w : doc.WaermeListe) ASSERT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
        Befehl(brn::ID_PROJEKTDATEN);  // the guided input open on a page the switch did not touch
        Verarbeite();
        CBrnMasterDLG* master = Fenster()->View()->m_pMaster;
        ASSERT_NE(master, nullptr);
        ASSERT_TRUE(master->isVisible());
        EXPECT_EQ(Marke(master, doc.WaermeListe.front().get()), CISCBase::STATUS_FEHLERHAFT);
        m_meldungen.m_entries.clear();

        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : Fenster()->View();
        QTest::keyClick(ziel, Qt::Key_U, Qt::ControlModifier);
        Verarbeite();
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
        for (auto& w : doc.WaermeListe)
            EXPECT_EQ(w->m_nStatus, f.bBestaetigt ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT)
                << BaumText(doc, w.get()) << "\n" << Meldungen();
        if (!f.bBestaetigt)
            EXPECT_NE(Meldungen().find("Die Betriebsart hat sich geändert (Unterdruck/Überdruck)"), std::string::npos)
                << Meldungen();

        // The tree, shown again, marks each element as the document describes it now.
        Befehl(brn::ID_PROJEKTDATEN);
        Verarbeite();
        ASSERT_TRUE(master->isVisible());
        for (const CMaskenItem& item : doc.FillElementBaum())
            if (item.pObjekt && item.pObjekt != &doc.Projekt)  // the page shown says its own state
                EXPECT_EQ(Marke(master, item.pObjekt), item.nBild) << item.csText;
        EXPECT_EQ(Marke(master, doc.WaermeListe.front().get()),
                  f.bBestaetigt ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT);

        // The planner confirms the sections' construction types: a heat generator whose pressure
        // changed its meaning still stops the run.
        for (auto& s : doc.SchornListe) s->m_nStatus = CISCBase::STATUS_GUELTIG;
        for (auto& v : doc.VerbListe) v->m_nStatus = CISCBase::STATUS_GUELTIG;
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        EXPECT_EQ(doc.ErgebnisGueltig, f.bBestaetigt ? 1 : 0) << Meldungen();

        doc.SetModifiedFlag(false);
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
    }
}

// Four elements left open: Strg+E refuses once, with one message that names all four in the
// tree's order, and the guided input opens on the first of them.
TEST_F(OffeneSeiten, ARefusedCalculationNamesEveryOpenElementInOneMessage)
{
    CBrantelDoc& doc = Oeffne("Mehrfach-2-Geschosse.bn3");
    ASSERT_GE(doc.WaermeListe.size(), 2u);
    CWaerme& w1 = *doc.WaermeListe.front();
    CWaerme& w2 = *doc.WaermeListe.back();
    CVerb& v = *doc.VerbListe.back();
    CSchorn& s = *doc.SchornListe.front();
    w1.M.m_dW = 0.0;
    w2.M.m_dW = 0.0;
    v.m_cwdL.m_dW = 0.0;
    s.m_cwdL.m_dW = 0.0;
    for (CISCBase* p : std::vector<CISCBase*>{&w1, &w2, &v, &s}) p->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    std::vector<std::string> namen;
    for (const CMaskenItem& item : doc.FillElementBaum())
        if (item.pObjekt == &w1 || item.pObjekt == &w2 || item.pObjekt == &v || item.pObjekt == &s)
            namen.push_back(item.csText);
    ASSERT_EQ(namen.size(), 4u);

    QTest::keyClick(Fenster()->View(), Qt::Key_E, Qt::ControlModifier);
    Verarbeite();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    const std::string& text = m_meldungen.m_entries.front().text;
    std::size_t nVorher = 0;
    for (const std::string& name : namen) {
        const std::size_t n = text.find(name);
        ASSERT_NE(n, std::string::npos) << name << " missing in\n" << text;
        EXPECT_GE(n, nVorher) << name << " out of order in\n" << text;
        nVorher = n;
    }
    CBrnMasterDLG* master = Fenster()->View()->m_pMaster;
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(master->isVisible());
    ASSERT_NE(master->AktElement(), nullptr);
    EXPECT_EQ(master->AktElement()->text(0).toStdString(), namen.front());
}
