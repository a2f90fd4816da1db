// The secondary-air device and heat-exchanger pages: the places offered, the position page's tree
// item, catalogue and group, the transition and socket fields, and the guided input end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeWidget>

#include "MasterHarness.h"
#include "calculation/BeispielAnlagen.h"
#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/CDlgSplittRohr.h"
#include "dialogs/elements/CDlgWTauscher.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "document/GeraetLage.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/fittings/CWTauscher.h"
#include "elements/sections/CSchorn.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CWndDiagKennlinie_NLV.h"

namespace {

using brn::test::CMasterLauf;

// The layout gets a secondary-air device at the place, through the engine as the layout pages do.
void MitNebenluft(CBrantelDoc& doc, int nOrt)
{
    // The change is made on a copy, so that OnAufbauGeaendert gets the new layout while doc.Aufbau
    // still holds the old one. The document is set after the assignment, so that it holds whatever
    // the assignment brought along.
    CAufBauE neu;
    neu = doc.Aufbau;
    neu.SetDokument(&doc);
    neu.Nebenluft.m_sW = 1;
    neu.NebenluftOrt.m_sW = nOrt;
    doc.OnAufbauGeaendert(neu, 1, true);
    // A group already there is kept; a negative index means that none has been set. Callers
    // calculate with the index, for instance (group + 3) % 6, and need it to be 0 or more.
    if (doc.NebenLuft.cwsGruppe.m_sW < 0) doc.NebenLuft.UpdateGruppe();
    // No page has checked the device at this point, so the status is set by hand.
    doc.NebenLuft.m_nStatus = CISCBase::STATUS_GUELTIG;
}

// Places the heat exchanger only. Unlike MitNebenluft it leaves the element's own values and
// status as they are, so a test that needs a valid exchanger fills it with GueltigeWerte.
void MitWaermetauscher(CBrantelDoc& doc, int nLage)
{
    CAufBauE neu;
    neu = doc.Aufbau;
    neu.SetDokument(&doc);
    neu.Waermetauscher.m_sW = nLage;
    doc.OnAufbauGeaendert(neu, 1, true);
}

// Chooses a row as a user would. Qt sends activated only for a choice by the user, not for
// setCurrentIndex, so the signal is emitted by hand; it goes out even when the row was already the
// current one. A failed assertion ends only this helper, and the calling test runs on.
void Waehle(QComboBox* c, int nIndex)
{
    ASSERT_NE(c, nullptr);
    ASSERT_LT(nIndex, c->count());
    c->setCurrentIndex(nIndex);
    emit c->activated(nIndex);
    CMasterLauf::Verarbeite();
}

// The position page's item below the element now shown in the tree, or nullptr when there is no
// current element or no such child. The device must therefore be shown before this is asked.
QTreeWidgetItem* LageItem(CBrnMasterDLG& m)
{
    QTreeWidgetItem* e = m.AktElement();
    for (int i = 0; e && i < e->childCount(); ++i)
        if (e->child(i)->text(0) == "Lage") return e->child(i);
    return nullptr;
}

// The master on the device's pages.
template <class Seite>
Seite* ZeigeGeraet(CMasterLauf& lauf, CISCBase* pGeraet)
{
    lauf.m_master->show();
    lauf.m_master->RebuildTree();  // the layout got the device after the master was made
    lauf.m_master->ShowElement(pGeraet);
    CMasterLauf::Verarbeite();
    // With any other number of pages the tree's texts go to the error output, so that a failed run
    // shows what the master held instead.
    if (lauf.m_master->Seiten().size() != 2) {
        for (const std::string& t : brn::test::BaumTexte(*lauf.m_master->Baum())) std::cerr << t << "\n";
        return nullptr;
    }
    // A first page of another type gives nullptr as well, so the caller's one assertion covers
    // both ways of failing.
    return dynamic_cast<Seite*>(lauf.m_master->Seiten()[0]);
}

// ---------------------------------------------------------------- secondary-air device

TEST(Nebenluft, OrteUndLageEintrag)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    // The places expected below belong to a layout with both of these values at 0. A changed
    // sample fails here and not in the list comparison.
    ASSERT_EQ(doc.Aufbau.AbsVerb.m_sW, 0);
    ASSERT_EQ(doc.Aufbau.AbsSchorn.m_sW, 0);
    auto* seite = ZeigeGeraet<CDlgNLV>(lauf, &doc.NebenLuft);
    ASSERT_NE(seite, nullptr);
    QComboBox* ort = seite->Ort();
    // The codes are the rows' item data and differ from the row numbers: code 2 is not offered
    // here, so row 2 carries code 3 and row 4 carries code 5.
    std::vector<int> codes;
    for (int i = 0; i < ort->count(); ++i) codes.push_back(ort->itemData(i).toInt());
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(ort->currentIndex(), 0);
    EXPECT_EQ(LageItem(*lauf.m_master), nullptr);

    // The cases name rows, not codes. Rows 4 and 1 carry codes 5 and 1, the places between two
    // sections of the same kind, and only these have a length to divide. The order makes the item
    // appear, vanish, appear again and then stay away.
    struct { int nIndex; bool bLage; } faelle[] = {{4, true}, {2, false}, {1, true}, {3, false}, {0, false}};
    for (const auto& f : faelle) {
        Waehle(ort, f.nIndex);
        SCOPED_TRACE(ort->currentText().toStdString());
        EXPECT_EQ(LageItem(*lauf.m_master) != nullptr, f.bLage);
        EXPECT_EQ(seite->m_bLageAktiv, f.bLage);
    }
    // A chimney section before the device keeps its connection: the first row is not offered.
    Waehle(ort, 4);
    ASSERT_NE(seite->m_pLage, nullptr);
    CDlgSplittRohr& lage = *seite->m_pLage;
    EXPECT_EQ(lage.m_bSchornstein, 1);
    // Before anything is divided the whole length lies in the section before the device and none
    // behind it.
    EXPECT_DOUBLE_EQ(lage.m_cwdL1.m_dW, doc.SchornListe.front()->m_cwdL.m_dW);
    EXPECT_DOUBLE_EQ(lage.m_cwdL2.m_dW, 0.0);
    auto* vor = lage.findChild<QListWidget*>();
    ASSERT_NE(vor, nullptr);
    // Each row's text is tested for a tab followed by a lone 0 at its end; a row ending in a tab
    // and 10 would pass.
    for (int i = 0; i < vor->count(); ++i) EXPECT_FALSE(vor->item(i)->text().endsWith("\t0"));
}

// The device between two chimney sections whose upper one was never entered: no position page.
TEST(Nebenluft, UnerfassterAbschnittDahinterOhneLage)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 5);
    // The engine has made the second section itself when the device was placed between two chimney
    // sections.
    ASSERT_EQ(doc.SchornListe.size(), 2u);
    const CRohr* oben = doc.GetWert(DwRohrNachOrt, 5).Zeiger<CRohr>();
    ASSERT_NE(oben, nullptr);
    // This status is what the test depends on: the same place 5 does get a position page in
    // OrteUndLageEintrag, where it is chosen on the page.
    ASSERT_EQ(oben->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    auto* seite = ZeigeGeraet<CDlgNLV>(lauf, &doc.NebenLuft);
    ASSERT_NE(seite, nullptr);
    // The place itself is still shown as chosen; only the position page and its tree item are
    // withheld.
    EXPECT_EQ(seite->m_nOrt, 5);
    EXPECT_FALSE(seite->m_bLageAktiv);
    EXPECT_EQ(LageItem(*lauf.m_master), nullptr);
}

TEST(Nebenluft, KatalogtypUndFreieEingabe)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    // The page works on this copy, without a master, and the expectations below read the results
    // straight from it. The copy is declared before the page and so outlives it.
    CNebenLuft kopie(doc.NebenLuft);
    CDlgNLV dlg(kopie, &doc);
    dlg.show();
    CMasterLauf::Verarbeite();
    CMyComboBox* h = dlg.Hersteller();
    ASSERT_GE(h->count(), 2);
    EXPECT_EQ(h->itemText(0), "freie Eingabe");
    Waehle(h, 1);
    CMyComboBox* t = dlg.Typ();
    EXPECT_FALSE(t->isHidden());
    ASSERT_GE(t->count(), 1);
    // Messages are counted from here, so that any shown while the page was opened do not matter.
    const int nVorher = dlg.m_nMeldungen;
    Waehle(t, 0);
    auto* bereich = qobject_cast<QLabel*>(dlg.GetDlgItem(CDlgNLV::IDC_BEREICH));
    EXPECT_TRUE(bereich->text().startsWith(QString::fromUtf8("Einsatzbereich gewählter NLV: Gruppe")));
    // The sample accessory admits no group at all: every group is out of its range.
    EXPECT_EQ(dlg.m_nMeldungen, nVorher + 1);
    // Choosing to enter the coefficients by hand does not lift the range check while a catalogue
    // type is selected: a second message comes.
    Waehle(qobject_cast<QComboBox*>(dlg.GetDlgItem(CDlgNLV::IDC_GRUPPE)), CDlgNLV::GRUPPE_EINGABE);
    EXPECT_EQ(dlg.m_nMeldungen, nVorher + 2);

    // Back in row 0 the catalogue's limits must go: the range is again groups 1 to 6, the range
    // text is empty, and the list of types gives way to its twin field.
    Waehle(h, 0);  // "freie Eingabe"
    EXPECT_EQ(kopie.nGruppeVon, 1);
    EXPECT_EQ(kopie.nGruppeBis, 6);
    EXPECT_TRUE(bereich->text().isEmpty());
    EXPECT_TRUE(t->isHidden());
    ASSERT_NE(t->Twin(), nullptr);
    EXPECT_TRUE(t->Twin()->isVisible());
}

// A device found faulty before opens on its first faulty field; a valid one starts where it likes.
TEST(Nebenluft, FehlerhaftesGeraetOeffnetAufDemErstenFalschenFeld)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    CNebenLuft kopie(doc.NebenLuft);
    kopie.cwdRelFeuchte.m_dW = 1000.0;  // far above any relative humidity
    // The faulty status is set along with the bad value, because the page is to open as one whose
    // device was found faulty earlier.
    kopie.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    CDlgNLV dlg(kopie, &doc);
    // An active window is needed here, not just a visible one: QApplication::focusWidget gives
    // nothing while no window of the program has the focus.
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dlg.m_listFehler, std::vector<int>{CDlgNLV::IDC_FEUCHTE});
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(CDlgNLV::IDC_FEUCHTE));

    // A fresh copy from the document, since the first one still carries the humidity of 1000.
    CNebenLuft gut(doc.NebenLuft);
    gut.m_nStatus = CISCBase::STATUS_GUELTIG;
    CDlgNLV dlg2(gut, &doc);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg2));
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(dlg2.m_listFehler.empty());
}

TEST(Nebenluft, GruppeEingabeUndKennlinie)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    CNebenLuft kopie(doc.NebenLuft);
    CDlgNLV dlg(kopie, &doc);
    dlg.show();
    CMasterLauf::Verarbeite();
    auto* gruppe = qobject_cast<QComboBox*>(dlg.GetDlgItem(CDlgNLV::IDC_GRUPPE));
    QWidget* a1 = dlg.GetDlgItem(CDlgNLV::IDC_A1);
    QWidget* a2 = dlg.GetDlgItem(CDlgNLV::IDC_A2);
    // With this choice both coefficients can be edited and count as typed values; a numbered group
    // locks them and fills in its own.
    Waehle(gruppe, CDlgNLV::GRUPPE_EINGABE);
    EXPECT_TRUE(a1->isEnabled());
    EXPECT_TRUE(a2->isEnabled());
    EXPECT_EQ(kopie.cwdA1.m_nStatus, WS_EINGABE);
    // The rows count from 0, so row 2 is group 3. Its coefficients must arrive both in the element
    // and in the diagram.
    Waehle(gruppe, 2);  // group 3 of DIN 4795: a1 = 140 Pa s/kg, a2 = 11400 Pa (s/kg)²
    EXPECT_FALSE(a1->isEnabled());
    EXPECT_FALSE(a2->isEnabled());
    EXPECT_DOUBLE_EQ(kopie.cwdA1.m_dW, 140.0);
    EXPECT_DOUBLE_EQ(kopie.cwdA2.m_dW, 11400.0);
    EXPECT_DOUBLE_EQ(dlg.Diagramm()->m_dA, 140.0);
    EXPECT_DOUBLE_EQ(dlg.Diagramm()->m_dB, 11400.0);

    // F3 on the group proposes the group of the section at the device's place.
    const int nEmpfohlen = CNebenLuft(doc.NebenLuft).CalcGruppe(doc.Aufbau.NebenluftOrt.m_sW);
    // The expected group is calculated on a temporary copy, so that neither the document's device
    // nor the page's copy is touched by it.
    ASSERT_GE(nEmpfohlen, 0);
    // The page is first moved off the recommended group, or F3 would have nothing to change. A
    // recommended 5 starts from 4, any other from 5: with 2 recommended, the page shows 5 and F3
    // must bring it back to 2.
    Waehle(gruppe, nEmpfohlen == 5 ? 4 : 5);
    gruppe->setFocus();
    QTest::keyClick(gruppe, Qt::Key_F3);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(kopie.cwsGruppe.m_sW, nEmpfohlen);
    EXPECT_EQ(gruppe->currentIndex(), nEmpfohlen);
}

// The group changed on the page of a sample with a secondary-air device reaches the calculation as
// the same change made on the element does, and the saved file.
TEST(NebenluftMaster, GruppeBisZurBerechnungUndDatei)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    lauf.Rechne();
    const std::string vorher = beispiel::Kennwerte(doc);
    // Half a turn through the six groups gives a different one for every index from 0 to 5: 1
    // becomes 4, and 4 becomes 7 % 6 = 1.
    const int nNeu = (doc.NebenLuft.cwsGruppe.m_sW + 3) % 6;

    auto* seite = ZeigeGeraet<CDlgNLV>(lauf, &doc.NebenLuft);
    ASSERT_NE(seite, nullptr);
    Waehle(qobject_cast<QComboBox*>(seite->GetDlgItem(CDlgNLV::IDC_GRUPPE)), nNeu);
    // Showing another element leaves the device's page. The new group and a valid status are
    // expected in the document after that.
    lauf.m_master->ShowElement(&doc.Projekt);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.NebenLuft.cwsGruppe.m_sW, nNeu);
    EXPECT_EQ(doc.NebenLuft.m_nStatus, CISCBase::STATUS_GUELTIG);
    lauf.Rechne();
    const std::string nachher = beispiel::Kennwerte(doc);
    // The group must make a difference to the results at all, or the comparison with the direct
    // change below would prove nothing.
    EXPECT_NE(nachher, vorher);

    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    direkt->SetView(&lauf.m_view);
    MitNebenluft(*direkt, 0);
    direkt->NebenLuft.cwsGruppe.m_sW = nNeu;
    // Without a page the element has to be told of its changed value by hand before the
    // calculation.
    direkt->NebenLuft.WertGeaendert(&direkt->NebenLuft.cwsGruppe);
    direkt->OnBerechnung();
    EXPECT_EQ(nachher, beispiel::Kennwerte(*direkt));

    // Into a folder of its own: a document opened in a test has no path of its own.

    const brn::test::TempFolder ablage;

    const auto datei = ablage / "nebenluft.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.NebenLuft.cwsGruppe.m_sW, nNeu);
    // The reopened device is shown on a page again, so that the group is checked on the screen as
    // well as in the element.
    CNebenLuft kopie(wieder.NebenLuft);
    CDlgNLV seite2(kopie, &wieder);
    seite2.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(qobject_cast<QComboBox*>(seite2.GetDlgItem(CDlgNLV::IDC_GRUPPE))->currentIndex(), nNeu);
}

// Moving the device between the two connecting-piece sections: the second section is made from the
// first, and the lengths divided on the position page reach both.
TEST(NebenluftMaster, OrtZwischenAbschnittenTeiltDieLaenge)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitNebenluft(doc, 0);
    ASSERT_EQ(doc.VerbListe.size(), 1u);
    const double L = doc.VerbListe[0]->m_cwdL.m_dW;
    const double H = doc.VerbListe[0]->m_cwdH.m_dW;
    // The test gives 0.1 m to the first section, so this keeps more than 0.1 m for the second: a
    // length of 1 m would be divided into 0.1 m and 0.9 m.
    ASSERT_GT(L, 0.2);
    auto* seite = ZeigeGeraet<CDlgNLV>(lauf, &doc.NebenLuft);
    ASSERT_NE(seite, nullptr);
    Waehle(seite->Ort(), 1);  // "Verbindungsstück, Abschnitt 1 und 2"
    ASSERT_NE(LageItem(*lauf.m_master), nullptr);
    CDlgSplittRohr& lage = *seite->m_pLage;
    // The division is written straight into the position page's values. Both sums stay what they
    // were: 0.1 + (L - 0.1) = L for the length and 0 + H = H for the height.
    lage.m_cwdL1.m_dW = 0.1;
    lage.m_cwdH1.m_dW = 0.0;
    lage.m_cwdL2.m_dW = L - 0.1;
    lage.m_cwdH2.m_dW = H;
    lauf.m_master->ShowElement(&doc.Projekt);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.Aufbau.NebenluftOrt.m_sW, 1);
    ASSERT_EQ(doc.VerbListe.size(), 2u);
    EXPECT_DOUBLE_EQ(doc.VerbListe[0]->m_cwdL.m_dW, 0.1);
    EXPECT_DOUBLE_EQ(doc.VerbListe[1]->m_cwdL.m_dW, L - 0.1);
    EXPECT_DOUBLE_EQ(doc.VerbListe[1]->m_cwdH.m_dW, H);
    EXPECT_DOUBLE_EQ(doc.VerbListe[1]->m_cwdDh.m_dW, doc.VerbListe[0]->m_cwdDh.m_dW);
    // The new section must count as entered. One left unchecked would get no position page, as
    // UnerfassterAbschnittDahinterOhneLage shows.
    EXPECT_NE(doc.VerbListe[1]->m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
}

// ---------------------------------------------------------------- heat exchanger

// A heat exchanger of valid values: 0.2 m x 0.3 m rectangular inlet, round 0.15 m outlet.
void GueltigeWerte(CWTauscher& w)
{
    // Only the inputs are set. Area, perimeter and the inlet's hydraulic diameter are left out,
    // because the page's check has to derive them.
    w.csHersteller.m_cs = "Muster";
    w.cwdTwVoll.m_dW = 120.0;
    w.cwdPwVoll.m_dW = 5.0;
    w.cwdTwTeil.m_dW = 100.0;
    w.cwdPwTeil.m_dW = 3.0;
    w.cwsFormEin.m_sW = QUERSCHNITT_RECHTECK;
    w.cwdWeite1Ein.m_dW = 0.2;
    w.cwdWeite2Ein.m_dW = 0.3;
    w.cwsFormAus.m_sW = QUERSCHNITT_RUND;
    w.cwdDAus.m_dW = 0.15;
}

// A heat-exchanger page on its own copy of valid values. The page works on the copy, so the copy
// is declared first: it is made before the page and destroyed after it.
struct CWtSeite {
    explicit CWtSeite(CMasterLauf& lauf, int bTeillast = 1) : kopie(lauf.m_doc->WTauscher)
    {
        // The part-load flag and the values are set before the page is made, so that it opens with
        // them. Filling them in later takes extra calls, as in UebernahmeMitLage.
        kopie.bTeillast = bTeillast;
        GueltigeWerte(kopie);
        dlg = std::make_unique<CDlgWTauscher>(kopie, lauf.m_doc.get());
        dlg->show();
        CMasterLauf::Verarbeite();
    }
    CWTauscher kopie;
    std::unique_ptr<CDlgWTauscher> dlg;
};

TEST(Waermetauscher, OhneVerbindungsstueckNurImSchornstein)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CAufBauE ohneVerb;
    // A layout of the test's own, with -1 for no connecting piece. The copied exchanger is pointed
    // at it, and the document's layout stays as it is.
    ohneVerb = lauf.m_doc->Aufbau;
    ohneVerb.AbsVerb.m_sW = -1;
    ohneVerb.Waermetauscher.m_sW = 2;
    CWTauscher kopie(lauf.m_doc->WTauscher);
    kopie.SetAufbau(&ohneVerb);
    CDlgWTauscher dlg(kopie, lauf.m_doc.get());
    dlg.show();
    CMasterLauf::Verarbeite();
    ASSERT_EQ(dlg.Ort()->count(), 1);
    EXPECT_EQ(dlg.Ort()->itemText(0), QString::fromUtf8("Im senkr. Abschnitt Abgasablage"));
    EXPECT_EQ(dlg.Ort()->itemData(0).toInt(), 2);
    EXPECT_EQ(dlg.Ort()->currentIndex(), 0);

    // The exchanger still refers to this layout, so a second page sees the change without another
    // SetAufbau. Place 2 now stands in row 1, where it was row 0 before.
    ohneVerb.AbsVerb.m_sW = 0;
    CDlgWTauscher mitVerb(kopie, lauf.m_doc.get());
    mitVerb.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(mitVerb.Ort()->count(), 2);
    EXPECT_EQ(mitVerb.Ort()->currentIndex(), 1);
}

TEST(Waermetauscher, ManuellDannKonischSetztZetaZurueck)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CWtSeite s(lauf);
    CZeta& z = s.kopie.zetaListe;
    auto* ue = qobject_cast<QComboBox*>(s.dlg->GetDlgItem(CDlgWTauscher::IDC_UEBERGANG));
    ASSERT_EQ(ue->count(), 4);
    EXPECT_EQ(ue->itemText(2).section(';', 0, 0), "manuelle Eingabe");
    auto* wert = dynamic_cast<CParsedEdit*>(s.dlg->GetDlgItem(CDlgWTauscher::IDC_UEBERGANG_WERT));
    auto* beschriftung = qobject_cast<QLabel*>(s.dlg->GetDlgItem(CDlgWTauscher::IDC_LBL_UEBERGANG));
    Waehle(ue, CZeta::UA_MANUELL);
    EXPECT_TRUE(wert->isVisible());
    EXPECT_EQ(beschriftung->text(), "Zeta");
    // A zeta has no unit, so the unit label goes away and comes back with the angle.
    EXPECT_FALSE(s.dlg->GetDlgItem(CDlgWTauscher::IDC_EH_UEBERGANG)->isVisible());
    EXPECT_EQ(z.m_cwdEintrittZeta.m_nStatus, WS_EINGABE);
    // Text set by the program does not count as typed, so the field is marked as changed by hand.
    // ExchangeWerte(true) then carries the fields into the values; false goes the other way.
    wert->setText("0.7");
    wert->SetGeaendert(true);
    s.dlg->ExchangeWerte(true);
    EXPECT_DOUBLE_EQ(z.m_cwdEintrittZeta.m_dW, 0.7);

    // One field serves zeta and angle in turn. The typed 0.7 must not live on unseen: it goes back
    // to 0 and not set, and the field is bound to the angle.
    Waehle(ue, CZeta::UA_KONISCH);
    EXPECT_DOUBLE_EQ(z.m_cwdEintrittZeta.m_dW, 0.0);
    EXPECT_EQ(z.m_cwdEintrittZeta.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_EQ(beschriftung->text(), "Winkel ");
    EXPECT_TRUE(s.dlg->GetDlgItem(CDlgWTauscher::IDC_EH_UEBERGANG)->isVisible());
    EXPECT_EQ(wert->m_pWert, &z.m_cwdEintrittWkl);

    Waehle(ue, CZeta::UA_SCHARF);
    EXPECT_FALSE(wert->isVisible());
}

TEST(Waermetauscher, RechteckigerStutzenGibtDenHydraulischenDurchmesser)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CWtSeite s(lauf);
    // The inlet shows both clear widths, the outlet its diameter only.
    EXPECT_TRUE(s.dlg->GetDlgItem(CDlgWTauscher::IDC_W2_EIN)->isVisible());
    EXPECT_FALSE(s.dlg->GetDlgItem(CDlgWTauscher::IDC_W2_AUS)->isVisible());
    EXPECT_EQ(s.dlg->Pruefe(), CISCBase::STATUS_GUELTIG);
    // A = 0.2 * 0.3 = 0.06 m², U = 2 * (0.2 + 0.3) = 1.0 m, dh = 4 A / U = 0.24 m.
    EXPECT_NEAR(s.kopie.cwdFlaecheEin.m_dW, 0.06, 1e-12);
    EXPECT_NEAR(s.kopie.cwdUmfangEin.m_dW, 1.0, 1e-12);
    EXPECT_NEAR(s.kopie.cwdDEin.m_dW, 0.24, 1e-12);
    EXPECT_NEAR(s.kopie.cwdDAus.m_dW, 0.15, 1e-12);

    // A square socket's side is entered as clear width 1: 0.25 m gives 0.0625 m² and dh 0.25 m.
    Waehle(qobject_cast<QComboBox*>(s.dlg->GetDlgItem(CDlgWTauscher::IDC_FORM_EIN)), QUERSCHNITT_QUADRAT);
    // For a square the diameter's field is bound to clear width 1, so what is typed here is the
    // side.
    auto* d = dynamic_cast<CParsedEdit*>(s.dlg->GetDlgItem(CDlgWTauscher::IDC_D_EIN));
    EXPECT_EQ(d->m_pWert, &s.kopie.cwdWeite1Ein);
    d->setText("0.25");
    d->SetGeaendert(true);
    // The check reads the typed side from the field itself; no ExchangeWerte comes before it. With
    // U = 4 * 0.25 = 1.0 m, dh = 4 * 0.0625 / 1.0 = 0.25 m, the side again.
    EXPECT_EQ(s.dlg->Pruefe(), CISCBase::STATUS_GUELTIG);
    EXPECT_NEAR(s.kopie.cwdFlaecheEin.m_dW, 0.0625, 1e-12);
    EXPECT_NEAR(s.kopie.cwdDEin.m_dW, 0.25, 1e-12);
}

TEST(Waermetauscher, TeillastNurMitTeillastdaten)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    for (int bTeillast : {0, 1}) {
        // Each flag gets a page of its own, since the flag is read from the copy the page is
        // opened with.
        CWtSeite s(lauf, bTeillast);
        for (int id : {CDlgWTauscher::IDC_TW_TEIL, CDlgWTauscher::IDC_PW_TEIL, CDlgWTauscher::IDC_VOL_TEIL})
            EXPECT_EQ(s.dlg->GetDlgItem(id)->isEnabled(), bTeillast != 0) << id;
        EXPECT_TRUE(s.dlg->GetDlgItem(CDlgWTauscher::IDC_TW_VOLL)->isEnabled());
    }
}

// Through the guided input: the heat exchanger in the chimney takes its page's values with the
// hydraulic diameter, and its position page divides the two chimney sections.
TEST(WaermetauscherMaster, UebernahmeMitLage)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    MitWaermetauscher(doc, 2);
    ASSERT_GE(doc.SchornListe.size(), 2u);
    // Both sections are looked up after the layout change, which brings the second one. The
    // references are read again at the end, after the page has been taken over.
    CRohr& unten = *doc.GetWert(DwRohrVorWTauscher, 2).Zeiger<CRohr>();
    CRohr& oben = *doc.GetWert(DwRohrNachWTauscher, 2).Zeiger<CRohr>();
    // The new section above the exchanger is entered as a copy of the one below (engine).
    GeraetLage start;
    start.l1 = unten.m_cwdL.m_dW;
    start.h1 = unten.m_cwdH.m_dW;
    start.l2 = start.h2 = 2.0;
    start.zetaVor = unten.m_Zeta;
    start.zetaNach = unten.m_Zeta;
    UebernehmeGeraetLage(doc, DwRohrVorWTauscher, DwRohrNachWTauscher, 2, start);
    ASSERT_NE(oben.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);

    auto* seite = ZeigeGeraet<CDlgWTauscher>(lauf, &doc.WTauscher);
    ASSERT_NE(seite, nullptr);
    // The values go into the page's own exchanger, then into the fields. The two shape handlers
    // are called by hand, because no user has chosen the shapes.
    GueltigeWerte(seite->m_WT);
    seite->ExchangeWerte(false);
    seite->OnFormEin();
    seite->OnFormAus();
    ASSERT_EQ(seite->m_nOrt, 2);
    CDlgSplittRohr& lage = *seite->m_pLage;
    EXPECT_EQ(lage.m_bSchornstein, 1);
    ASSERT_NE(LageItem(*lauf.m_master), nullptr);
    const double L = lage.m_dL;
    // A quarter and the rest add up to the whole: 8 m would give 2 m and 6 m. Unequal parts also
    // show up an exchange of the two sections.
    lage.m_cwdL1.m_dW = L / 4;
    lage.m_cwdL2.m_dW = L - L / 4;
    lauf.m_master->ShowElement(&doc.Projekt);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.WTauscher.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_NEAR(doc.WTauscher.cwdDEin.m_dW, 0.24, 1e-12);
    EXPECT_DOUBLE_EQ(unten.m_cwdL.m_dW, L / 4);
    EXPECT_DOUBLE_EQ(oben.m_cwdL.m_dW, L - L / 4);
}

}  // namespace
