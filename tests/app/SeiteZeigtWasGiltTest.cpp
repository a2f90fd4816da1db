// A page shows what the project holds, through the program as main() wires it: a heat generator the
// occupancy table adds holds the appliance before it in the project, its typed sizes marked as
// proposals, and the connecting pieces added with it what their pages pre-fill, so the run is not
// refused on a value a page shows as valid; a separate combustion-air line proposes a diameter
// inside its own range; after a take-over that rebuilt the tree, a click or a command opens what it
// names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include "app/CStandardToolBar.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "dialogs/elements/PInitGruppe.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CVerb.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CListDlg.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::SeiteVon;
using brn::test::WeiterBisZumNaechstenElement;

constexpr int kIdQn = 1035;        // the heat generator's rated output
constexpr int kIdTw = 112;         // its flue-gas temperature
constexpr int kIdDurchmesser = 1251;  // the combustion-air line's diameter

// A choice as the user makes it: the selection, then the notice.
void Waehle(QComboBox* c, int n)
{
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(n);
    emit c->activated(n);
}

class SeiteZeigtWasGilt : public brn::test::MasterProgrammTest {
protected:
    CWaerme* WaermeAn(int nBelegung, int nPosition)
    {
        for (auto& w : m_doc->WaermeListe)
            if (w->m_nBelegung == nBelegung && w->m_nPosition == nPosition) return w.get();
        return nullptr;
    }
    QTreeWidgetItem* Element(const QString& text)
    {
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0) == text) return Baum().topLevelItem(i);
        return nullptr;
    }
    static QTreeWidgetItem* Kind(QTreeWidgetItem* element, const QString& text)
    {
        for (int i = 0; element && i < element->childCount(); ++i)
            if (element->child(i)->text(0) == text) return element->child(i);
        return nullptr;
    }
    // The layout's sub-page of that title, selected in the tree.
    void LayoutSeite(const QString& titel)
    {
        Master().ShowElement(&m_doc->Aufbau);
        Verarbeite();
        QTreeWidgetItem* kind = Kind(Master().AktElement(), titel);
        ASSERT_NE(kind, nullptr) << titel.toStdString();
        Klicke(kind);
    }
    // "Belegungstabelle": floor 1 "Anz.Fst." 2, not yet taken over.
    void ZweiFeuerstaettenAufEtage1()
    {
        ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
        LayoutSeite(QStringLiteral("Belegungstabelle"));
        auto* beleg = SeiteVon<CPInitBeleg>(Master());
        ASSERT_NE(beleg, nullptr);
        auto* zeile = dynamic_cast<CDlgBelegung*>(beleg->Zeilen()->Row(0));
        ASSERT_NE(zeile, nullptr);
        Waehle(zeile->Liste(CDlgBelegung::IDC_ANZAHL), 1);  // "Anz.Fst." 2
        Verarbeite();
    }
    // The toolbar's button of the command, clicked.
    void KlickeKnopf(int nBefehl)
    {
        CStandardToolBar* leiste = Rahmen().ToolBar();
        ASSERT_NE(leiste, nullptr);
        QToolButton* knopf = leiste->Knopf(leiste->FindCommand(nBefehl));
        ASSERT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
        Verarbeite();
    }
};

// ---------------------------------------------------------------- a heat generator the table adds

// Floor 1 of the five-floor sample gets a second heat generator on "Belegungstabelle", and
// "Ergebnis" is clicked on that page at once. 1.2 holds 1.1's appliance in the project: 20 kW, a
// proposal (nobody typed it for 1.2), valid; the run is not refused on it, and its page shows the
// same 20 kW, marked "*" as the program's value.
TEST_F(SeiteZeigtWasGilt, AHeatGeneratorTheTableAddsHoldsTheProposalItsPageShows)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_NE(WaermeAn(1, 1), nullptr);
    ASSERT_DOUBLE_EQ(WaermeAn(1, 1)->Qn.m_dW, 20.0);
    ASSERT_EQ(WaermeAn(1, 1)->Qn.m_nStatus, WS_EINGABE);
    ZweiFeuerstaettenAufEtage1();
    if (HasFatalFailure()) return;

    m_meldungen.m_entries.clear();
    KlickeKnopf(brn::ID_BERECHNUNG);
    // The take-over rebuilt the chain: the elements are asked for afresh.
    const CWaerme* w11 = WaermeAn(1, 1);
    CWaerme* w12 = WaermeAn(1, 2);
    ASSERT_NE(w11, nullptr);
    ASSERT_NE(w12, nullptr);
    EXPECT_DOUBLE_EQ(w12->Qn.m_dW, 20.0);
    EXPECT_EQ(w12->Qn.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(w12->m_nStatus, CISCBase::STATUS_GUELTIG);
    // Everything else of 1.1's appliance, with its numbers; what the planner typed for 1.1 is a
    // proposal for 1.2, where nobody typed it.
    EXPECT_EQ(w12->Typ.m_cs, w11->Typ.m_cs);
    EXPECT_EQ(w12->Geraeteart.m_sW, w11->Geraeteart.m_sW);
    const CWDouble CWaerme::*kopiert[] = {&CWaerme::Tw, &CWaerme::CO2, &CWaerme::Pw, &CWaerme::M, &CWaerme::Eta};
    for (const auto wert : kopiert) {
        SCOPED_TRACE((w11->*wert).m_nID);
        EXPECT_DOUBLE_EQ((w12->*wert).m_dW, (w11->*wert).m_dW);
        EXPECT_EQ((w12->*wert).m_nStatus, (w11->*wert).m_nStatus == WS_EINGABE ? WS_VORSCHLAG : (w11->*wert).m_nStatus);
        EXPECT_NE((w12->*wert).m_nStatus, WS_EINGABE);
    }
    EXPECT_TRUE(w12->Kennlinien.IsEqual(w11->Kennlinien));
    // Not refused: no page of 1.2 opened on a fault, no message about its input.
    const bool bAufFehler = Master().isVisible() && Master().AktElement() &&
                            Master().AktElement()->text(0) == QStringLiteral("Feuerstätte (1.2)");
    EXPECT_FALSE(bAufFehler) << "the run was refused on 1.2";
    for (const auto& e : m_meldungen.m_entries)
        EXPECT_EQ(e.text.find("Nennwärmeleistung"), std::string::npos) << e.text;

    // Its page: the 20 kW of the project, marked as the program's.
    Master().ShowElement(w12);
    Verarbeite();
    auto* seite = SeiteVon<CDlgWaermeM>(Master());
    ASSERT_NE(seite, nullptr);
    CParsedEdit* qn = seite->Edit(kIdQn);
    ASSERT_NE(qn, nullptr);
    EXPECT_EQ(qn->text().toStdString(), w12->Qn.GetText());
    EXPECT_DOUBLE_EQ(seite->m_Waerme.Qn.m_dW, 20.0);
    EXPECT_TRUE(qn->text().endsWith('*')) << "marked as the program's: " << qn->text().toStdString();
    // So are the firing values it took over; typed, a value is the planner's.
    for (const auto wert : kopiert) {
        CParsedEdit* feld = seite->Edit((w12->*wert).m_nID);
        ASSERT_NE(feld, nullptr) << (w12->*wert).m_nID;
        if (feld->m_pWert != &(seite->m_Waerme.*wert)) continue;  // the row shows its twin
        EXPECT_TRUE(feld->text().endsWith('*')) << (w12->*wert).m_nID << " " << feld->text().toStdString();
    }
    brn::test::Tippe(seite, kIdTw, QStringLiteral("95"));
    EXPECT_EQ(seite->Edit(kIdTw)->text().toStdString(), "95");
    EXPECT_EQ(seite->m_Waerme.Tw.m_nStatus, WS_EINGABE);
}

// The connecting pieces the table adds with 1.2, 1.3 (its own) and 1.2 (between the junctions), hold
// what their pages pre-fill from 1.1: its 1.00 m length and 0.50 m height, each marked as the
// program's, and the diameter proposal. After "Weiter" and "Ergebnis" the run is not refused on a
// piece nobody opened, and each piece's page shows the values the run used, marked "*".
TEST_F(SeiteZeigtWasGilt, APieceTheTableAddsHoldsWhatItsPageShows)
{
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ZweiFeuerstaettenAufEtage1();
    if (HasFatalFailure()) return;
    QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
    Verarbeite();

    m_meldungen.m_entries.clear();
    KlickeKnopf(brn::ID_BERECHNUNG);
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "refused: " << e.text;
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    const QString aufgerufen = Master().isVisible() && Master().AktElement() ? Master().AktElement()->text(0) : QString();
    EXPECT_FALSE(aufgerufen.startsWith(QStringLiteral("Verbindungsstück"))) << "refused on " << aufgerufen.toStdString();

    for (const int nPosition : {2, 3}) {
        SCOPED_TRACE(nPosition);
        CVerb* v = nullptr;
        for (auto& k : m_doc->VerbListe)
            if (k->m_nBelegung == 1 && k->m_nPosition == nPosition) v = k.get();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_nStatus, CISCBase::STATUS_GUELTIG);
        EXPECT_DOUBLE_EQ(v->m_cwdL.m_dW, 1.0);
        EXPECT_DOUBLE_EQ(v->m_cwdH.m_dW, 0.5);
        for (const CWDouble* w : {&v->m_cwdL, &v->m_cwdH, &v->m_cwdDh}) EXPECT_EQ(w->m_nStatus, WS_VORSCHLAG);

        Master().ShowElement(v);
        Verarbeite();
        QTreeWidgetItem* geometrie = Kind(Master().AktElement(), QStringLiteral("Geometrische Eingaben"));
        ASSERT_NE(geometrie, nullptr);
        Klicke(geometrie);
        CBrnDialog* seite = Seite();
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(seite->isVisible());
        for (const CWDouble* w : {&v->m_cwdL, &v->m_cwdH, &v->m_cwdDh}) {
            auto* feld = brn::test::Control<CParsedEdit>(seite, w->m_nID);
            ASSERT_NE(feld, nullptr) << w->m_nID;
            EXPECT_EQ(feld->text().toStdString(), w->GetText()) << w->m_nID;
            EXPECT_TRUE(feld->text().endsWith('*')) << "marked as the program's: " << feld->text().toStdString();
        }
    }
}

// ---------------------------------------------------------------- a separate combustion-air line

// The concentric sample given a separate combustion-air line to its connecting piece: the line still
// holds the ring gap's hydraulic diameter, 0.041 m. Its page proposes the nearest diameter the line
// takes, 0.050 m (range 0.050 to 2.000 m), marked "*" as the program's, and "Weiter" brings it into the
// project, where the line is valid.
TEST_F(SeiteZeigtWasGilt, ASeparateLineProposesADiameterInItsRange)
{
    OeffneBeispiel("Luft-Abgas-konzentrisch.bn1");
    m_doc->Aufbau.AnordnungCode.m_sW |= 0x1000;  // a combustion-air line to the piece
    m_doc->UpdateAllViews(2);
    Verarbeite();
    CVerb& verb = *m_doc->VerbListe.at(0);
    ASSERT_TRUE(verb.HatLeitungsSeite());
    ASSERT_NE(verb.m_pVerbLuft, nullptr);
    const CVerbLuft& leitung = *verb.m_pVerbLuft;
    ASSERT_EQ(leitung.Form.m_sW, 0);
    ASSERT_NEAR(leitung.Durchmesser.m_dW, 0.041, 0.0005) << "the ring gap's";
    ASSERT_DOUBLE_EQ(leitung.Durchmesser.m_dMin, 0.05);
    ASSERT_DOUBLE_EQ(leitung.Durchmesser.m_dMax, 2.0);

    ASSERT_NE(OeffneSeite(brn::ID_VERBINDUNG), nullptr);
    QTreeWidgetItem* item = Kind(Master().AktElement(), QStringLiteral("Verbrennungsluftleitung"));
    ASSERT_NE(item, nullptr);
    Klicke(item);
    auto* seite = SeiteVon<CDlgVLuftLeitung>(Master());
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible());
    const CWDouble& d = seite->m_Leitung.Durchmesser;
    EXPECT_GE(d.m_dW, 0.05);
    EXPECT_LE(d.m_dW, 2.0);
    EXPECT_DOUBLE_EQ(d.m_dW, 0.05);
    auto* feld = brn::test::Control<CParsedEdit>(seite, kIdDurchmesser);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text().toStdString(), d.GetText());
    EXPECT_TRUE(feld->text().endsWith('*')) << "marked as the program's: " << feld->text().toStdString();

    WeiterBisZumNaechstenElement(Master());
    // The take-over gives the piece a line of its own: the one read before is gone.
    const CVerb& nachher = *m_doc->VerbListe.at(0);
    ASSERT_NE(nachher.m_pVerbLuft, nullptr);
    const CVerbLuft& uebernommen = *nachher.m_pVerbLuft;
    EXPECT_DOUBLE_EQ(uebernommen.Durchmesser.m_dW, 0.05);
    EXPECT_EQ(uebernommen.Durchmesser.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(uebernommen.m_nStatus, CISCBase::STATUS_GUELTIG);
}

// ---------------------------------------------------------------- what a click names

struct ZielFall {
    const char* name;
    const char* element;  // the item clicked; null: the toolbar's button
    int nBefehl;          // the toolbar's command
    const char* erwartet; // the element shown then
};

class ZielNachUmbau : public SeiteZeigtWasGilt, public ::testing::WithParamInterface<ZielFall> {};

// On "Gruppierungen" the rooms of floors 1 and 2 are joined in one group. That take-over rebuilds
// the tree; the click or the button that leaves the page still opens what it names. "Weiter" names
// the next element, "Grunddaten der Berechnung".
TEST_P(ZielNachUmbau, OpensWhatItNames)
{
    const ZielFall& f = GetParam();
    OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
    ASSERT_EQ(m_doc->Aufbau.Zuluft.m_sW, 0) << "the rooms are listed";
    ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
    LayoutSeite(QStringLiteral("Gruppierungen"));
    auto* gruppen = SeiteVon<PInitGruppe>(Master());
    ASSERT_NE(gruppen, nullptr);
    Waehle(gruppen->AuswahlListe(), PInitGruppe::AUFSTELLRAEUME);
    ASSERT_GE(gruppen->Zeilen()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* g = dynamic_cast<CDlgGruppe*>(gruppen->Zeilen()->Row(i));
        ASSERT_NE(g, nullptr);
        Waehle(g->Auswahl(), 1);
    }
    Verarbeite();

    if (!f.element) {
        KlickeKnopf(f.nBefehl);
    } else if (std::string(f.element) == "Weiter") {
        WeiterBisZumNaechstenElement(Master());
    } else {
        QTreeWidgetItem* item = Element(QString::fromUtf8(f.element));
        ASSERT_NE(item, nullptr) << f.element;
        Klicke(item);
    }
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_NE(Master().AktElement(), nullptr);
    EXPECT_EQ(Master().AktElement()->text(0).toStdString(), f.erwartet);
    EXPECT_EQ(Baum().currentItem(), Master().AktElement());
    if (std::string(f.erwartet) == "Aufstellraum") {
        EXPECT_TRUE(SeiteVon<CDlgAufRaum>(Master()) || SeiteVon<CDlgAufraumMF_V2>(Master())) << "the room's page";
    }
    // The groups were taken over on the way.
    EXPECT_NE(m_doc->Aufbau.GetStatus(), CISCBase::STATUS_FEHLERHAFT);
}

INSTANTIATE_TEST_SUITE_P(
    Gruppierungen, ZielNachUmbau,
    ::testing::Values(ZielFall{"TreeRoom", "Aufstellraum", 0, "Aufstellraum"},
                      ZielFall{"ToolbarRoom", nullptr, brn::ID_AUFSTELLRAUM, "Aufstellraum"},
                      ZielFall{"TreeProject", "Projektdaten", 0, "Projektdaten"},
                      ZielFall{"TreeHeatGenerator", "Feuerstätte (3.1)", 0, "Feuerstätte (3.1)"},
                      ZielFall{"Next", "Weiter", 0, "Grunddaten der Berechnung"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
