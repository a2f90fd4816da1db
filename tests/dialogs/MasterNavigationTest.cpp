// Navigation of the guided master dialog with test pages in place of an element's pages: the jump to
// the first invalid page, Tab between pages without storing, Shift+Tab at the very start, the
// structure rebuilt by a take-over, cancel, the document's close codes and the schematic's selection.
#include <gtest/gtest.h>

#include <memory>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/MasterHarness.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CSeitenFabrik.h"
#include "support/QtFakeWerteObjekt.h"
#include "support/QtStandInFeld.h"
#include "ui/CISCCtrlTab.h"
#include "ui/ControlId.h"

namespace {

using brn::dlg::CSeitenEintrag;
using brn::dlg::CSeitenSatz;
using brn::test::CFakeWerteObjekt;
using brn::test::CMasterLauf;
using brn::test::CStandInFeld;

// A page with one field, the height of its object.
class CFeldSeite : public CBrnDialog {
public:
    CFeldSeite(CFakeWerteObjekt* pObjekt, std::string kopf) : CBrnDialog(0, nullptr, pObjekt, PROMPT_KEINE)
    {
        auto* layout = new QVBoxLayout(this);
        m_pFeld = new CStandInFeld(&pObjekt->m_cwdH, this);
        layout->addWidget(m_pFeld);
        AddWert(&pObjekt->m_cwdH);
        m_strKopf = std::move(kopf);
    }
    CStandInFeld* m_pFeld;

protected:
    void OnInitDialog() override
    {
        CBrnDialog::OnInitDialog();
        ExchangeWerte(false);
    }
};

// A wizard-like page that adds the item of its page 3 to the tree when asked.
class CEintragSeite : public CFeldSeite {
public:
    using CFeldSeite::CFeldSeite;
    void InsertTreeItems(CMaskenItem& item) override { item.AddKind("Dritte Seite", 3, 0); }
};

// What the test pages work on: one object per page (the working copies) and a log of take-overs.
struct CTestKopien {
    std::vector<std::unique_ptr<CFakeWerteObjekt>> objekte;
    int nUebernahmen = 0;
};

// An entry with n field pages; bUngueltig marks page nUngueltig invalid; bNeuAufbau: the take-over
// reports a rebuilt structure.
CSeitenEintrag TestEintrag(std::shared_ptr<CTestKopien> kopien, int n, int nUngueltig = -1, bool bNeuAufbau = false,
                           int nBefehl = 0, bool bEintragSeite = false)
{
    CSeitenEintrag e;
    e.nBefehl = nBefehl;
    e.erstellen = [=](CISCBase&, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                      std::vector<CBrnDialog*>& seiten) {
        kopien->objekte.clear();
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<CFakeWerteObjekt>();
            o->m_cwdH.m_dW = 10.0 + i;
            if (i == nUngueltig) {
                o->m_cwdH.m_dW = 500.0;  // beyond 100 m
                o->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
            }
            const std::string kopf = "Seite " + std::to_string(i);
            auto* seite = bEintragSeite ? new CEintragSeite(o.get(), kopf) : new CFeldSeite(o.get(), kopf);
            seite->CreateMaske(pFlaeche, {}, &doc);
            seite->m_strKopf = "Seite " + std::to_string(i);
            seiten.push_back(seite);
            kopien->objekte.push_back(std::move(o));
        }
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [kopien, bNeuAufbau](CMaskenItem&) {
            ++kopien->nUebernahmen;
            return bNeuAufbau;
        };
        return satz;
    };
    return e;
}

class MasterNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lauf = std::make_unique<CMasterLauf>("Holzofen-Mauerwerk.bn1");
        m_kopien = std::make_shared<CTestKopien>();
    }
    void TearDown() override
    {
        m_lauf.reset();
        brn::dlg::SetzeSeitenZurueck();
    }
    CBrnMasterDLG& Master() { return *m_lauf->m_master; }
    CBrantelDoc& Doc() { return *m_lauf->m_doc; }
    QTreeWidgetItem* Top(int i) { return Master().Baum()->topLevelItem(i); }
    // The connecting piece's item: 3 pages, sub-items 1 and 2.
    QTreeWidgetItem* VerbItem() { return Top(5); }
    void ZeigeVerb()
    {
        Master().show();
        Master().ShowElement(Doc().VerbListe[0].get());
        CMasterLauf::Verarbeite();
    }
    CFeldSeite* Seite(int i) { return static_cast<CFeldSeite*>(Master().Seiten()[static_cast<std::size_t>(i)]); }

    std::unique_ptr<CMasterLauf> m_lauf;
    std::shared_ptr<CTestKopien> m_kopien;
};

TEST_F(MasterNavigation, ZurueckGesperrtAufDemErstenEintrag)
{
    m_lauf->Zeige();
    auto* zurueck = brn::ui::FindControl(&Master(), 3);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_EQ(Master().Kopfzeile().toStdString(), "Projektdaten");
    Master().accept();
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(zurueck->isEnabled());
}

// Selecting an element with an invalid second page jumps there, once per selection.
TEST_F(MasterNavigation, UngueltigeZweiteSeiteWirdJeAuswahlEinmalAngesprungen)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3, 1));
    ZeigeVerb();
    EXPECT_EQ(Master().AktSeite(), 1);
    EXPECT_EQ(Master().Baum()->currentItem(), VerbItem()->child(0));
    // Back to the element's own item: no second jump within the same selection.
    Master().Baum()->setCurrentItem(VerbItem());
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktSeite(), 0);
    // Another element and back: the jump comes again.
    Master().Baum()->setCurrentItem(Top(0));
    CMasterLauf::Verarbeite();
    Master().Baum()->setCurrentItem(VerbItem());
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktSeite(), 1);
}

// Tab out of a page's last field shows the next page; the page left is stored only when the
// element is left.
TEST_F(MasterNavigation, TabZeigtDieNaechsteSeiteOhneZuSpeichern)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3));
    ZeigeVerb();
    Master().Baum()->setCurrentItem(VerbItem()->child(0));
    CMasterLauf::Verarbeite();
    ASSERT_EQ(Master().AktSeite(), 1);
    Seite(1)->m_pFeld->setText("7");
    Seite(1)->m_pFeld->setModified(true);
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEVOR, 0L);
    EXPECT_EQ(Master().AktSeite(), 2);
    EXPECT_TRUE(Seite(2)->isVisible());
    EXPECT_FALSE(Seite(1)->isVisible());
    EXPECT_EQ(Master().Baum()->currentItem(), VerbItem()->child(1));
    EXPECT_DOUBLE_EQ(m_kopien->objekte[1]->m_cwdH.m_dW, 11.0);  // not stored yet
    // Leaving the element stores every page and takes them over.
    Master().Baum()->setCurrentItem(Top(6));
    CMasterLauf::Verarbeite();
    EXPECT_EQ(m_kopien->nUebernahmen, 1);
}

TEST_F(MasterNavigation, TabNachDerLetztenSeiteWechseltDasElement)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3));
    ZeigeVerb();
    Master().Baum()->setCurrentItem(VerbItem()->child(1));
    CMasterLauf::Verarbeite();
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEVOR, 0L);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktElement(), Top(6));
    EXPECT_EQ(m_kopien->nUebernahmen, 1);
}

// Shift+Tab out of the first page of the first item has nowhere to go: page 0 stays.
TEST_F(MasterNavigation, ShiftTabAmAnfangBehaeltSeiteNull)
{
    m_lauf->Zeige();
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEZURUECK, 0L);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktSeite(), 0);
    EXPECT_EQ(Master().AktElement(), Top(0));
    ASSERT_FALSE(Master().Seiten().empty());
    EXPECT_TRUE(Master().Seiten()[0]->isVisible());
    // Tab still works from there.
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEVOR, 0L);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktElement(), Top(1));
}

TEST_F(MasterNavigation, ShiftTabVonSeiteZweiZurueckUndInsVorigeElement)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3));
    ZeigeVerb();
    Master().Baum()->setCurrentItem(VerbItem()->child(1));
    CMasterLauf::Verarbeite();
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEZURUECK, 0L);
    EXPECT_EQ(Master().AktSeite(), 1);
    EXPECT_EQ(Master().Baum()->currentItem(), VerbItem()->child(0));
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEZURUECK, 0L);
    EXPECT_EQ(Master().AktSeite(), 0);
    EXPECT_EQ(Master().Baum()->currentItem(), VerbItem());
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEZURUECK, 0L);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktElement(), Top(4));  // the heat generator
}

// A take-over that rebuilds the structure resets the master, then opens in the tree filled anew
// what the move named: "Weiter" the object after the one left, "Zurück" the one before. The view is
// not asked to open anything.
TEST_F(MasterNavigation, NeuaufbauBeimVerlassenOeffnetWasDerSchrittNennt)
{
    brn::dlg::RegistriereSeiten("Grunddaten", TestEintrag(m_kopien, 1, -1, true));
    m_lauf->m_ansicht.m_fnBefehl = nullptr;  // the view only records here
    const int nItems = Master().Baum()->topLevelItemCount();
    Master().show();
    Master().ShowElement(&Doc().Aufbau.Grunddaten);
    CMasterLauf::Verarbeite();
    const int nGrunddaten = Master().Baum()->indexOfTopLevelItem(Master().AktElement());
    ASSERT_GT(nGrunddaten, 0);
    ASSERT_LT(nGrunddaten + 1, nItems);
    const QString danach = Top(nGrunddaten + 1)->text(0);
    const QString davor = Top(nGrunddaten - 1)->text(0);

    Master().accept();  // "Weiter"
    CMasterLauf::Verarbeite();
    EXPECT_EQ(m_kopien->nUebernahmen, 1);
    EXPECT_EQ(Master().Baum()->topLevelItemCount(), nItems);
    ASSERT_NE(Master().AktElement(), nullptr);
    EXPECT_EQ(Master().AktElement()->text(0), danach);
    EXPECT_FALSE(Master().Seiten().empty());
    EXPECT_TRUE(m_lauf->m_ansicht.Befehle().empty());

    m_lauf->m_ansicht.m_meldungen.clear();
    Master().ShowElement(&Doc().Aufbau.Grunddaten);
    CMasterLauf::Verarbeite();
    QTest::mouseClick(static_cast<QPushButton*>(brn::ui::FindControl(&Master(), 3)), Qt::LeftButton);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(m_kopien->nUebernahmen, 2);
    ASSERT_NE(Master().AktElement(), nullptr);
    EXPECT_EQ(Master().AktElement()->text(0), davor);
    EXPECT_TRUE(m_lauf->m_ansicht.Befehle().empty());
}

// "Abbruch" discards the working copy: nothing is taken over and the document stays unmodified.
TEST_F(MasterNavigation, AbbruchUebernimmtNichts)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3));
    ZeigeVerb();
    const bool bGeaendert = Doc().IsModified();
    Seite(0)->m_pFeld->setText("3");
    Seite(0)->m_pFeld->setModified(true);
    QTest::mouseClick(static_cast<QPushButton*>(brn::ui::FindControl(&Master(), 2)), Qt::LeftButton);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(m_kopien->nUebernahmen, 0);
    EXPECT_EQ(Doc().IsModified(), bGeaendert);
    EXPECT_TRUE(Master().Seiten().empty());
    EXPECT_FALSE(Master().isVisible());
    EXPECT_EQ(Master().Baum()->currentItem(), nullptr);
    ASSERT_FALSE(m_lauf->m_ansicht.m_meldungen.empty());
    EXPECT_EQ(m_lauf->m_ansicht.m_meldungen.back(), (std::pair<int, long>{brn::dlg::WM_MASTER_SCHLIESSEN, 2}));
}

// The document's codes: -1 and -3 take over and answer the command of the kind, -4 discards.
TEST_F(MasterNavigation, SchliessCodes)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3, -1, false, brn::dlg::ID_VERBINDUNGSSTUECK_SEITE));
    for (long nCode : {brn::dlg::CLOSE_UEBERNEHMEN, brn::dlg::CLOSE_WIEDER_OEFFNEN}) {
        SCOPED_TRACE(nCode);
        m_kopien->nUebernahmen = 0;
        ZeigeVerb();
        EXPECT_EQ(Master().OnDlgCloseCode(nCode), brn::dlg::ID_VERBINDUNGSSTUECK_SEITE);
        EXPECT_EQ(m_kopien->nUebernahmen, 1);
        EXPECT_FALSE(Master().isVisible());
        EXPECT_TRUE(Master().Seiten().empty());
    }
    EXPECT_EQ(Master().OnDlgCloseCode(brn::dlg::CLOSE_UEBERNEHMEN), 0);  // nothing selected
    m_kopien->nUebernahmen = 0;
    ZeigeVerb();
    EXPECT_EQ(Master().OnDlgCloseCode(brn::dlg::CLOSE_VERWERFEN), 0);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(m_kopien->nUebernahmen, 0);
    EXPECT_FALSE(Master().isVisible());
    EXPECT_TRUE(Master().Seiten().empty());
}

// A page item of another object makes that object current and shows its own page.
TEST_F(MasterNavigation, SeitenEintragEinesAnderenObjekts)
{
    brn::dlg::RegistriereSeiten("Verb", TestEintrag(m_kopien, 3));
    m_lauf->Zeige();
    Master().Baum()->setCurrentItem(VerbItem()->child(1));
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktElement(), VerbItem());
    EXPECT_EQ(Master().AktSeite(), 2);
    EXPECT_TRUE(Seite(2)->isVisible());
    EXPECT_FALSE(Seite(0)->isVisible());
    EXPECT_EQ(Master().Kopfzeile().toStdString(), "Seite 2");
}

// The strings of a range fill a combo box in either order; a missing text repeats the one before.
TEST(BrnDialogTabs, FillComboFromStrings)
{
    CFakeWerteObjekt objekt;
    CFeldSeite seite(&objekt, "S");
    auto* combo = new QComboBox(&seite);
    brn::ui::SetControlId(combo, 1500);
    seite.FillComboFromStrings(1500, 10421, 10424);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0).toStdString(), "Nächste Eingabemaske.");
    EXPECT_EQ(combo->itemText(3).toStdString(), "Eingabemaske verlassen, ohne Änderungen zu übernehmen.");
    seite.FillComboFromStrings(1500, 10422, 10421);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0).toStdString(), "Vorherige Eingabemaske.");
    EXPECT_EQ(combo->itemText(1).toStdString(), "Nächste Eingabemaske.");
    seite.FillComboFromStrings(1500, 10427, 10429);  // 10428 and 10429 have no text
    ASSERT_EQ(combo->count(), 3);
    EXPECT_FALSE(combo->itemText(0).isEmpty());
    EXPECT_EQ(combo->itemText(2), combo->itemText(0));
}

// A page asks for its tree item once; a second request only expands; the page may remove it again.
TEST_F(MasterNavigation, SeitenFuegenIhreEintraegeEinUndLoeschenSie)
{
    brn::dlg::RegistriereSeiten("Grunddaten", TestEintrag(m_kopien, 4, -1, false, 0, true));
    Master().show();
    Master().ShowElement(&Doc().Aufbau.Grunddaten);
    CMasterLauf::Verarbeite();
    QTreeWidgetItem* item = Top(2);
    ASSERT_EQ(item->childCount(), 0);
    EXPECT_EQ(brn::ui::ZidSendAn(&Master(), brn::dlg::WM_MASTER_EINTRAG, 3L), 1);
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0)->text(0).toStdString(), "Dritte Seite");
    EXPECT_EQ(item->child(0)->data(0, Qt::UserRole).toInt(), 3);
    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(brn::ui::ZidSendAn(&Master(), brn::dlg::WM_MASTER_EINTRAG, 3L), 0);
    EXPECT_EQ(item->childCount(), 1);
    // The new item opens its page.
    Master().Baum()->setCurrentItem(item->child(0));
    EXPECT_EQ(Master().AktSeite(), 3);
    Master().Baum()->setCurrentItem(item);
    EXPECT_EQ(brn::ui::ZidSendAn(&Master(), brn::dlg::WM_MASTER_EINTRAGLOESCHEN, 3L), 1);
    EXPECT_EQ(item->childCount(), 0);
}

// A schematic click selects the element; an index outside the array selects nothing.
TEST_F(MasterNavigation, GeheZuAusDemSchema)
{
    m_lauf->Zeige();
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_GEHEZU, 4L, 0L);  // chimney section 0
    EXPECT_EQ(Master().AktElement(), Top(6));
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_GEHEZU, 7L, 0L);  // the head
    EXPECT_EQ(Master().AktElement(), Top(7));
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_GEHEZU, 2L, 99L);  // no heat generator 99
    EXPECT_EQ(Master().Baum()->currentItem(), nullptr);
    EXPECT_EQ(Doc().AktWaerme, 0);
}

// Ctrl+Tab walks the page's own fields and its sub-pages in a cycle; Ctrl+Shift+Tab backwards.
TEST(BrnDialogTabs, StrgTabDurchlaeuftDieUnterseiten)
{
    CFakeWerteObjekt objekt, o1, o2;
    QWidget host;
    host.resize(400, 300);
    auto* seite = new CFeldSeite(&objekt, "Haupt");
    seite->CreateMaske(&host);
    auto* tab = new CISCCtrlTab(seite);
    brn::ui::SetControlId(tab, brn::dlg::IDC_TABSEITEN);
    seite->m_tabSeiten = tab;
    seite->layout()->addWidget(tab);
    auto* flaeche = new QWidget(seite);
    flaeche->setProperty("brn_tabseiten", true);
    seite->layout()->addWidget(flaeche);
    CFeldSeite* unter[2] = {new CFeldSeite(&o1, "U1"), new CFeldSeite(&o2, "U2")};
    for (int i = 0; i < 2; ++i) {
        tab->addTab(QString::number(i));
        unter[i]->CreateMaske(flaeche);
        seite->SetTabPage(i, unter[i]);
    }
    host.show();
    seite->show();
    for (auto* u : unter) u->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    seite->m_pFeld->setFocus();
    QTest::keyClick(seite->m_pFeld, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_TRUE(unter[0]->isVisible());
    EXPECT_FALSE(unter[1]->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), unter[0]->m_pFeld);
    QTest::keyClick(unter[0]->m_pFeld, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_TRUE(unter[1]->isVisible());
    EXPECT_EQ(seite->m_nAktTab, 1);
    QTest::keyClick(unter[1]->m_pFeld, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), seite->m_pFeld);  // back to the page's own fields
    QTest::keyClick(seite->m_pFeld, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tab->currentIndex(), 1);  // from the own fields to the last sub-page
}

// A page in the master's page area gets the trap in mode 1, one in a tab host mode 0, one in the view none.
TEST(BrnDialogTabs, FokusfalleNachGastgeber)
{
    CFakeWerteObjekt objekt;
    QWidget flaeche, tabs, ansicht;
    brn::ui::SetControlId(&flaeche, brn::dlg::IDC_SEITENFLAECHE);
    tabs.setProperty("brn_tabseiten", true);
    struct Fall {
        QWidget* host;
        int nModus;
    };
    for (const Fall& f : {Fall{&flaeche, 1}, Fall{&tabs, 0}, Fall{&ansicht, -1}}) {
        auto* seite = new CFeldSeite(&objekt, "S");
        seite->CreateMaske(f.host);
        f.host->show();
        seite->show();
        if (f.nModus < 0) {
            EXPECT_EQ(seite->m_editTabEnde, nullptr);
        } else {
            ASSERT_NE(seite->m_editTabEnde, nullptr);
            EXPECT_EQ(seite->m_editTabEnde->m_nModus, f.nModus);
            EXPECT_EQ(brn::ui::ZidSendAn(seite, brn::ui::WM_ZID_TABENDE), brn::dlg::IDC_TABENDE);
        }
        f.host->hide();
    }
}

// Enter on a hosted page stores and posts the notice with 1; cancel stores nothing and posts 2.
TEST(BrnDialogTabs, SchliessmeldungenAnDasMeldefenster)
{
    brn::test::CAnsichtAttrappe melde;
    CFakeWerteObjekt objekt;
    objekt.m_cwdH.m_dW = 4.0;
    CFeldSeite seite(&objekt, "S");
    seite.m_pMeldeFenster = &melde;
    seite.show();
    seite.m_pFeld->setText("9");
    seite.m_pFeld->setModified(true);
    seite.reject();
    CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(objekt.m_cwdH.m_dW, 4.0);
    seite.SaveAndClose();
    CMasterLauf::Verarbeite();
    EXPECT_DOUBLE_EQ(objekt.m_cwdH.m_dW, 9.0);
    const std::vector<std::pair<int, long>> erwartet{{brn::ui::ZID_DLG_CLOSE_MESSAGE, 2}, {brn::ui::ZID_DLG_CLOSE_MESSAGE, 1}};
    EXPECT_EQ(melde.m_meldungen, erwartet);
}

}  // namespace
