// Heat generators made from another one, through the program as main() wires it: the floors of a new
// multiple-occupancy project start with the appliance of the floor below, whole (fuel, kind, curves);
// a swap between occupancies keeps each place's group, so a later edit of a group reaches its own
// members only; a catalogue type calculated with a fuel of another group is named before the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "app/MasterProgrammTest.h"
#include "calculation/BeispielAnlagen.h"
#include "calculation/KondensaAnlage.h"
#include "database/BrennstoffTabelle.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CDlgWrzWahl.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "dialogs/elements/PInitGruppe.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CListDlg.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdBrennstoff = 123;  // the page's fuel
constexpr int kIdQn = 1035;         // the page's rated output
constexpr int kIdCO2 = 101;         // the page's CO2 at full load

// A choice as the user makes it: the selection, then the notice.
void Waehle(QComboBox* c, int n)
{
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(n);
    emit c->activated(n);
}

using brn::test::SeiteVon;
using brn::test::WeiterBisZumNaechstenElement;

CWaerme* WaermeAn(CBrantelDoc& doc, int nBelegung, int nPosition)
{
    for (auto& w : doc.WaermeListe)
        if (w->m_nBelegung == nBelegung && w->m_nPosition == nPosition) return w.get();
    return nullptr;
}

class FeuerstaetteAusAnderer : public brn::test::ProgrammTest {
protected:
    // The master of a new project (Ctrl+N), shown on its project data.
    CBrnMasterDLG& NeuesProjekt()
    {
        QTest::keyClick(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
        Verarbeite();
        m_fenster = Rahmen().AktivesFenster();
        EXPECT_NE(m_fenster, nullptr);
        return *m_fenster->View()->m_pMaster;
    }
    CBrantelDoc& Doc() { return m_fenster->Dokument(); }
    CBrnMasterDLG& Master() { return *m_fenster->View()->m_pMaster; }

    // The occupancy table of the layout: nBelegungen floors, one heat generator each.
    void Geschosse(int nBelegungen)
    {
        CBrnMasterDLG& m = Master();
        m.ShowElement(&Doc().Aufbau);
        Verarbeite();
        QTreeWidgetItem* element = m.AktElement();
        ASSERT_NE(element, nullptr);
        ASSERT_GT(element->childCount(), 0);
        m.Baum()->setCurrentItem(element->child(0));
        Verarbeite();
        auto* beleg = SeiteVon<CPInitBeleg>(m);
        ASSERT_NE(beleg, nullptr);
        Waehle(beleg->Belegungen(), nBelegungen - 1);
        Verarbeite();
        ASSERT_EQ(Doc().Mehrfachbelegung, 1);
        WeiterBisZumNaechstenElement(m);
        ASSERT_EQ(Doc().WaermeListe.size(), static_cast<std::size_t>(nBelegungen));
    }

    // The appliance of the shipped table on the page of heat generator w, through the page's search
    // for its fuel; then, after what nachher does on the page, the page is taken over.
    void AusKatalog(CWaerme& w, int nBrstNr, const std::string& typ,
                    const std::function<void(CDlgWaerme&)>& nachher = {})
    {
        CBrnMasterDLG& m = Master();
        m.ShowElement(&w);
        Verarbeite();
        auto* seite = SeiteVon<CDlgWaerme>(m);
        ASSERT_NE(seite, nullptr);
        Waehle(qobject_cast<QComboBox*>(seite->GetDlgItem(kIdBrennstoff)), kondensa::BrennstoffZeile(nBrstNr));
        Verarbeite();
        ASSERT_TRUE(brn::test::FeuerstaetteAusDemKatalog(seite, QString::fromStdString(typ)));
        ASSERT_EQ(seite->m_Waerme.Typ.m_cs, typ);
        if (nachher) nachher(*seite);
        WeiterBisZumNaechstenElement(m);
    }

    CDokumentFenster* m_fenster = nullptr;
};

// ---------------------------------------------------------------- new floors

struct GeschossFall {
    const char* typ;
    int nBrstNr;       // fuel number of the catalogue record
    int nGeraeteart;   // kind the page gives a new heat generator of that fuel
    bool bGeblaese;    // burner with fan
};

class NeueGeschosse : public FeuerstaetteAusAnderer, public ::testing::WithParamInterface<GeschossFall> {};

// A new three-floor project with a catalogue appliance on floor 1: the pages of floors 2 and 3, not yet
// entered, start with floor 1's appliance whole - its fuel (shown in the fuel list), its kind, its
// curves and so its fan - and the document takes exactly that over, each floor keeping its place.
TEST_P(NeueGeschosse, StartWithTheWholeApplianceOfTheFloorBelow)
{
    const GeschossFall f = GetParam();
    NeuesProjekt();
    Geschosse(3);
    CBrantelDoc& doc = Doc();
    CWaerme* w1 = WaermeAn(doc, 1, 1);
    ASSERT_NE(w1, nullptr);
    AusKatalog(*w1, f.nBrstNr, f.typ);
    ASSERT_EQ(w1->m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_EQ(w1->GetBrennstoffZeile().BRSTNR, f.nBrstNr);
    ASSERT_EQ(w1->Geraeteart.m_sW, f.nGeraeteart);
    ASSERT_EQ(w1->IsGeblaese(), f.bGeblaese);
    const std::string brennstoff = brn::LoadString(w1->GetBrennstoffZeile().RESID);
    // A kind the program put in (here from the catalogue's record) is shown marked, as on floor 1.
    const std::string art = w1->GetGeraeteText() + (w1->Geraeteart.m_nStatus != WS_EINGABE ? "*" : "");

    for (int b : {2, 3}) {
        SCOPED_TRACE("floor " + std::to_string(b));
        CWaerme* w = WaermeAn(doc, b, 1);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->m_nStatus, 0) << "not yet entered";
        Master().ShowElement(w);
        Verarbeite();
        auto* seite = SeiteVon<CDlgWaermeM>(Master());
        ASSERT_NE(seite, nullptr);
        // What the page shows.
        EXPECT_EQ(qobject_cast<QComboBox*>(seite->GetDlgItem(kIdBrennstoff))->currentText().toStdString(), brennstoff);
        EXPECT_EQ(seite->Liste(CDlgWaermeM::IDC_ART)->currentText().toStdString(), art);
        EXPECT_EQ(seite->m_Waerme.Typ.m_cs, f.typ);
        // Taken over on the way to the project data (no page of an element not yet entered opens).
        Master().ShowElement(&doc.Projekt);
        Verarbeite();

        // What the document calculates with.
        EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_GUELTIG);
        EXPECT_EQ(w->m_nBelegung, b);
        EXPECT_EQ(w->m_nPosition, 1);
        EXPECT_EQ(w->Typ.m_cs, f.typ);
        EXPECT_EQ(w->GetBrennstoffZeile().BRSTNR, f.nBrstNr);
        EXPECT_EQ(w->Geraeteart.m_sW, f.nGeraeteart);
        EXPECT_EQ(w->IsGeblaese(), f.bGeblaese);
        EXPECT_EQ(w->Kennlinien.m_cwsArt.m_sW, w1->Kennlinien.m_cwsArt.m_sW);
        EXPECT_TRUE(w->Kennlinien.IsEqual(w1->Kennlinien)) << "the curves of floor 1";
        for (auto [a, b1] : {std::pair{&w->M, &w1->M}, std::pair{&w->Tw, &w1->Tw}, std::pair{&w->Pw, &w1->Pw},
                             std::pair{&w->M_TL, &w1->M_TL}, std::pair{&w->Qn_TL, &w1->Qn_TL}})
            EXPECT_DOUBLE_EQ(a->m_dW, b1->m_dW);
        EXPECT_EQ(w->Teillast.m_sW, w1->Teillast.m_sW);
        EXPECT_EQ(w->PwuFlag, w1->PwuFlag);
    }
    // Floor 1 looked at again keeps its kind: the page's kind list is filled after its fields.
    Master().ShowElement(w1);
    Verarbeite();
    Master().ShowElement(&doc.Projekt);
    Verarbeite();
    EXPECT_EQ(w1->Geraeteart.m_sW, f.nGeraeteart);
    EXPECT_EQ(w1->IsGeblaese(), f.bGeblaese);
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "message: " << e.text;
}

// "Kondensa 24 K": natural gas H with fan, "Spezialkessel". "Kaminofen 8": split logs, "Kaminofen".
INSTANTIATE_TEST_SUITE_P(Katalog, NeueGeschosse,
                         ::testing::Values(GeschossFall{"Kondensa 24 K", 0, 0, true},
                                           GeschossFall{"Kaminofen 8", 11, 1, false}));

}  // namespace

// ---------------------------------------------------------------- swap between groups

namespace {

class Tausch : public FeuerstaetteAusAnderer {
protected:
    // A sample opened in the program, its master shown.
    void OeffneBeispiel(const char* name)
    {
        const fs::path datei = m_tmp.Path() / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, datei);
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
        ASSERT_NE(pDoc, nullptr);
        m_fenster = Rahmen().FensterVon(pDoc);
        ASSERT_NE(m_fenster, nullptr);
        CBrantelView& v = *m_fenster->View();
        Befehl(brn::ID_WAERMEERZEUGER);
        Verarbeite();
        ASSERT_NE(v.m_pMaster, nullptr);
        ASSERT_TRUE(v.m_pMaster->isVisible());
    }
    // The groups of the heat generators on the layout's page "Gruppierungen", one per floor from
    // floor 1 (0 none), taken over.
    void Gruppen(const std::vector<int>& gruppen)
    {
        CBrnMasterDLG& m = Master();
        m.ShowElement(&Doc().Aufbau);
        Verarbeite();
        QTreeWidgetItem* element = m.AktElement();
        ASSERT_NE(element, nullptr);
        QTreeWidgetItem* kind = nullptr;
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->text(0) == QStringLiteral("Gruppierungen")) kind = element->child(i);
        ASSERT_NE(kind, nullptr);
        m.Baum()->setCurrentItem(kind);
        Verarbeite();
        auto* seite = SeiteVon<PInitGruppe>(m);
        ASSERT_NE(seite, nullptr);
        Waehle(seite->AuswahlListe(), PInitGruppe::FEUERSTAETTEN);
        ASSERT_EQ(seite->Zeilen()->GetCount(), static_cast<int>(gruppen.size()));
        for (std::size_t i = 0; i < gruppen.size(); ++i) {
            auto* g = dynamic_cast<CDlgGruppe*>(seite->Zeilen()->Row(static_cast<int>(i)));
            ASSERT_NE(g, nullptr);
            Waehle(g->Auswahl(), gruppen[i]);
        }
        WeiterBisZumNaechstenElement(m);
    }
    // The menu's calculation with the master put away; answers whether it gave a valid result.
    bool Rechne()
    {
        Master().hide();
        Verarbeite();
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        return Doc().ErgebnisGueltig == 1;
    }
    // On the page of the heat generator shown, "Tauschen", the row of nBelegung.1 and "Vertauschen".
    void TauscheMit(CDlgWaermeM& seite, int nBelegung)
    {
        const QString zeile = QString("%1.1").arg(nBelegung);
        auto fertig = brn::test::BeantworteNaechstenDialog([&](QWidget* d) {
            auto* l = qobject_cast<QListWidget*>(brn::ui::FindControl(d, CDlgWrzWahl::IDC_LISTE));
            ASSERT_NE(l, nullptr);
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith(zeile)) l->setCurrentRow(i);
            ASSERT_TRUE(l->currentItem() && l->currentItem()->text().startsWith(zeile));
            QTest::mouseClick(qobject_cast<QPushButton*>(brn::ui::FindControl(d, CDlgWrzWahl::IDC_TAUSCHEN)),
                              Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QAbstractButton*>(seite.GetDlgItem(CDlgWaermeM::IDC_TAUSCH)), Qt::LeftButton);
        Verarbeite();
        ASSERT_TRUE(*fertig);
    }
};

struct Stand {
    std::string hersteller, typ;
    double qn;
    int gruppe;
    bool operator==(const Stand&) const = default;
};
Stand StandVon(const CWaerme& w) { return {w.Hersteller.m_cs, w.Typ.m_cs, w.Qn.m_dW, w.m_nGruppe}; }

}  // namespace

// Five floors, 1.1 and 2.1 of group 1, 3.1 and 4.1 of group 2 (the master lists each group once, by
// its first member). On the page of 1.1 the user swaps with 3.1 and goes on; each place keeps its
// group. 1.1 now holds another appliance than 2.1: the master lists 2.1 on its own, and a later edit
// on 1.1's page reaches no other member, neither 2.1 nor 3.1 and 4.1 of group 2.
TEST_F(Tausch, ASwapKeepsEachPlacesGroupSoALaterEditStaysInItsGroup)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_EQ(Doc().WaermeListe.size(), 5u);
    Gruppen({1, 1, 2, 2, 0});
    CBrantelDoc& doc = Doc();
    CWaerme* w[6] = {};
    for (int b = 1; b <= 5; ++b) {
        w[b] = WaermeAn(doc, b, 1);
        ASSERT_NE(w[b], nullptr);
    }
    const std::vector<int> gruppen = {0, 1, 1, 2, 2, 0};
    for (int b = 1; b <= 5; ++b) ASSERT_EQ(w[b]->m_nGruppe, gruppen[static_cast<std::size_t>(b)]) << b;
    // Tell the appliance of 3.1 apart.
    w[3]->Typ.m_cs = "Dritter";

    Master().ShowElement(w[1]);
    Verarbeite();
    auto* seite = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(seite, nullptr);
    ASSERT_EQ(seite->m_Waerme.m_nBelegung, 1);
    TauscheMit(*seite, 3);
    EXPECT_EQ(seite->m_Waerme.Typ.m_cs, "Dritter") << "the page shows 3.1's appliance";
    EXPECT_EQ(seite->m_Waerme.m_nGruppe, 1);
    WeiterBisZumNaechstenElement(Master());
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(w[b]->m_nGruppe, gruppen[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(w[1]->Typ.m_cs, "Dritter");
    EXPECT_NE(w[3]->Typ.m_cs, "Dritter");
    const Stand drei = StandVon(*w[3]), vier = StandVon(*w[4]), fuenf = StandVon(*w[5]);

    // 17 kW typed on the page of group 1.
    Master().ShowElement(w[1]);
    Verarbeite();
    seite = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(seite, nullptr);
    CParsedEdit* qn = seite->Edit(kIdQn);
    ASSERT_NE(qn, nullptr);
    qn->setFocus();
    qn->selectAll();
    QTest::keyClicks(qn, "17");
    QTest::keyClick(qn, Qt::Key_Tab);
    WeiterBisZumNaechstenElement(Master());
    EXPECT_DOUBLE_EQ(w[1]->Qn.m_dW, 17.0);
    EXPECT_NE(w[2]->Qn.m_dW, 17.0) << "the other member of group 1 holds other input";
    bool bZwei = false;
    for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i)
        bZwei = bZwei || Master().Baum()->topLevelItem(i)->text(0) == QStringLiteral("Feuerstätte (2.1)");
    EXPECT_TRUE(bZwei) << "listed on its own";
    EXPECT_EQ(StandVon(*w[3]), drei) << "3.1 of group 2 stays as the swap left it";
    EXPECT_EQ(StandVon(*w[4]), vier) << "4.1 of group 2 too";
    EXPECT_EQ(StandVon(*w[5]), fuenf);
}

// Floors 1 and 2 of the five-floor sample joined in group 1 on "Gruppierungen" (their boilers are
// alike), then calculated: the group's page shown and left without typing rewrites neither member, the
// result stays valid, and the next run gives the same results.
TEST_F(Tausch, AGroupsPageLookedAtLeavesItsMembersAndTheResult)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    CBrantelDoc& doc = Doc();
    Gruppen({1, 1, 0, 0, 0});
    // The regrouping built the elements anew.
    CWaerme* w1 = WaermeAn(doc, 1, 1);
    CWaerme* w2 = WaermeAn(doc, 2, 1);
    ASSERT_TRUE(w1 && w2);
    ASSERT_EQ(w1->m_nGruppe, 1);
    ASSERT_EQ(w2->m_nGruppe, 1);
    ASSERT_TRUE(Rechne());
    const std::string ergebnis = beispiel::Kennwerte(doc);

    Master().ShowElement(w1);
    Verarbeite();
    auto* seite = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->m_Waerme.m_nGruppe, 1);
    Master().ShowElement(&doc.Projekt);
    Verarbeite();
    EXPECT_DOUBLE_EQ(w1->Tw.m_dW, 120.0);
    EXPECT_DOUBLE_EQ(w2->Tw.m_dW, 120.0);
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_TRUE(Rechne());
    beispiel::VergleicheKennwerte(ergebnis, beispiel::Kennwerte(doc), "after the look");
}

// A CO2 of 0.4 % (below the least of 0.5 %) typed on the page of 1.1 and not yet checked, then
// "Tauschen" with 2.1: the value arrives at 2.1 as a fault, the master's tree says so at once, and
// the run names an input fault instead of calculating it.
TEST_F(Tausch, ASwapCarriesNoUncheckedValueIntoARun)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    CBrantelDoc& doc = Doc();
    CWaerme* w2 = WaermeAn(doc, 2, 1);
    ASSERT_NE(w2, nullptr);
    ASSERT_LE(w2->CO2.m_dMin, 0.5);
    ASSERT_GT(w2->CO2.m_dMin, 0.4);
    Master().ShowElement(WaermeAn(doc, 1, 1));
    Verarbeite();
    auto* seite = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(seite, nullptr);
    CParsedEdit* co2 = seite->Edit(kIdCO2);
    ASSERT_NE(co2, nullptr);
    co2->setFocus();
    co2->selectAll();
    QTest::keyClicks(co2, "0.4");
    TauscheMit(*seite, 2);
    EXPECT_DOUBLE_EQ(w2->CO2.m_dW, 0.4) << "moved with the swap";
    EXPECT_EQ(w2->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    QTreeWidgetItem* zwei = nullptr;
    for (int i = 0; i < Master().Baum()->topLevelItemCount(); ++i)
        if (Master().Baum()->topLevelItem(i)->text(0) == QStringLiteral("Feuerstätte (2.1)"))
            zwei = Master().Baum()->topLevelItem(i);
    ASSERT_NE(zwei, nullptr);
    EXPECT_TRUE(zwei->toolTip(0).contains("CO2")) << "the tree names the moved fault: " << zwei->toolTip(0).toStdString();
    WeiterBisZumNaechstenElement(Master());

    EXPECT_FALSE(Rechne());
    EXPECT_TRUE(Master().isVisible()) << "the input fault is shown on its page";
    auto* fehler = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->m_Waerme.m_nBelegung, 2);
}

// ---------------------------------------------------------------- catalogue type and fuel

// The boiler "Kondensa 24 K" of the shipped table (natural gas with fan) taken with the page's search,
// then split logs chosen as its fuel on the page: the calculation names the type, the catalogue's fuel
// and the chosen one before it runs, and without a yes it does not run and opens the heat generator.
TEST_F(FeuerstaetteAusAnderer, ACatalogueTypeWithAFuelOfAnotherGroupIsNamedBeforeTheRun)
{
    CBrnMasterDLG& m = NeuesProjekt();
    m.hide();
    Verarbeite();
    CBrantelDoc& doc = Doc();
    kondensa::BaueAufbau(doc);
    doc.UpdateAllViews(2);  // as the layout page's take-over: the elements anew
    Verarbeite();
    CWaerme& w = *doc.WaermeListe.front();
    AusKatalog(w, kondensa::kErdgasGeblaese, kondensa::kTyp, [](CDlgWaerme& seite) {
        Waehle(qobject_cast<QComboBox*>(seite.GetDlgItem(kIdBrennstoff)), kondensa::BrennstoffZeile(11));
    });
    ASSERT_NE(w.WrzNr, 0);
    // The page open after the heat generator's, which offers a wall of its own, is left by
    // "Abbruch": the rest is built on the elements themselves.
    QTest::mouseClick(Master().GetDlgItem(2), Qt::LeftButton);
    Master().hide();
    Verarbeite();
    ASSERT_EQ(w.GetBrennstoffZeile().BRSTNR, 11);
    kondensa::BaueAbgasanlage(doc);
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);

    m_meldungen.m_entries.clear();
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const auto& e = m_meldungen.m_entries[0];
    for (const char* teil : {"Kondensa 24 K", "Erdgas H, Gebläsebrenner", "Scheitholz", "Trotzdem berechnen?"})
        EXPECT_NE(e.text.find(teil), std::string::npos) << teil << " in " << e.text;
    EXPECT_EQ(e.buttons, brn::MB_YESNO);
    EXPECT_EQ(e.answer, brn::IDNO) << "no run without a yes";
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    EXPECT_TRUE(Master().isVisible()) << "the heat generator's page is opened";
}
