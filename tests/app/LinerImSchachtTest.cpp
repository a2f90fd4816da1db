// A planner's first project with a liner in a masonry shaft, built through the pages of the program
// as main() wires it: it calculates; a change of the arrangement afterwards leaves a refusal that
// names what to enter; F8 walks the faulty fields of a section across its pages; an empty project
// file is refused by name; no verdict cell is green without a valid result of the current input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/CMainFrame.h"
#include "app/MasterProgrammTest.h"
#include "app/ProgrammTest.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "database/CDatenbank.h"
#include "database/CVarianteTab.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdBrennstoff = 123;   // the fuel list of the heat-generator page
constexpr int kImSchachtHinterlueftet = 0x10000120;  // "im Schacht" / "hinterlüftet"
constexpr int kOhneSchacht = 0x10000000;             // "ohne Schacht (oder Komplettsysteme)"

class LinerImSchacht : public brn::test::ProgrammTest {
protected:
    CDokumentFenster* Fenster() { return Rahmen().AktivesFenster(); }
    CBrnMasterDLG& Master() { return *Fenster()->View()->m_pMaster; }
    CBrnDialog* Seite() { return Master().Seiten()[static_cast<std::size_t>(Master().AktSeite())]; }
    template <class T>
    T* Seite()
    {
        return dynamic_cast<T*>(Seite());
    }
    CBrantelDoc& Doc() { return Fenster()->Dokument(); }
    QString Prompt() { return Master().m_pPrompt ? Master().m_pPrompt->text() : QString(); }

    // A click on the tree's item of the element (top level) or of its page.
    void Klicke(const QString& element, const QString& seite = {})
    {
        QTreeWidget* baum = Master().Baum();
        QTreeWidgetItem* ziel = nullptr;
        for (int i = 0; i < baum->topLevelItemCount() && !ziel; ++i)
            if (baum->topLevelItem(i)->text(0).startsWith(element)) ziel = baum->topLevelItem(i);
        ASSERT_NE(ziel, nullptr) << element.toStdString();
        if (!seite.isEmpty()) {
            ziel->setExpanded(true);
            QTreeWidgetItem* kind = nullptr;
            for (int i = 0; i < ziel->childCount() && !kind; ++i)
                if (ziel->child(i)->text(0) == seite) kind = ziel->child(i);
            ASSERT_NE(kind, nullptr) << seite.toStdString();
            ziel = kind;
        }
        baum->scrollToItem(ziel);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(ziel).center());
        Verarbeite();
    }
    static void Waehle(QWidget* dialog, int nId, const QString& text) { brn::test::Waehle(dialog, nId, text); }
    // Types over the field's content and leaves it with Tab, as a user does.
    void Tippe(QWidget* dialog, int nId, const QString& text) { brn::test::Tippe(dialog, nId, text); }
    void Weiter()
    {
        QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        Verarbeite();
    }
    void WaehleAnordnung(int nCode) { brn::test::WaehleAnordnung(Seite<CDlgAufbau>(), nCode); }

    // The arrangement chosen on the layout page, taken over on the way to the base data.
    void StelleAnordnung(int nCode)
    {
        Befehl(brn::ID_AUFBAU);
        Verarbeite();
        ASSERT_NE(Seite<CDlgAufbau>(), nullptr);
        WaehleAnordnung(nCode);
        Klicke(QString::fromUtf8("Grunddaten"));
        ASSERT_EQ(Doc().Aufbau.AnordnungCode.m_sW, nCode);
    }

    // Ctrl+N, then "Überdruck, feucht, im Schacht hinterlüftet", the catalogue's gas condensing
    // boiler, a PP connecting piece and a PP liner in a shaft of solid brick, 10 m.
    void BaueLinerImSchacht()
    {
        brn::test::Taste(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
        Verarbeite();
        ASSERT_NE(Fenster(), nullptr);
        ASSERT_NE(Fenster()->View()->m_pMaster, nullptr);
        ASSERT_TRUE(Master().isVisible());

        Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"));
        ASSERT_NE(Seite<CDlgAufbau>(), nullptr);
        Waehle(Seite(), CDlgAufbau::IDC_BETRIEBSWEISE, QString::fromUtf8("Überdruck"));
        Waehle(Seite(), CDlgAufbau::IDC_FEUCHT, "feucht");
        WaehleAnordnung(kImSchachtHinterlueftet);
        // The layout is taken over on the way to the base data, which are left as proposed.
        Klicke(QString::fromUtf8("Grunddaten"));
        Klicke(QString::fromUtf8("Abgasanlage senkrecht"));
        ASSERT_EQ(Doc().Aufbau.AnordnungCode.m_sW, kImSchachtHinterlueftet);
        ASSERT_EQ(Doc().Aufbau.Ueberdruck.m_sW, 1);

        // The chimney: the maker's PP liner, a shaft of solid brick.
        ASSERT_NE(Seite<CDlgBauart>(), nullptr);
        Waehle(Seite(), CDlgBauart::IDC_HERSTELLER, "Muster Abgastechnik");
        Waehle(Seite(), CDlgBauart::IDC_NAME, "Kunststoff PP einwandig");
        Waehle(Seite(), CDlgBauart::IDC_NAME + 4, "Vollziegel");
        Tippe(Seite(), CDlgBauart::IDC_DICKE + 4, "0.115");
        Klicke(QString::fromUtf8("Abgasanlage senkrecht"), QString::fromUtf8("Geometrische Eingaben"));
        Tippe(Seite(), CDlgGeomet::IDC_L, "10");
        Tippe(Seite(), CDlgGeomet::IDC_DH_SCHACHT, "0.2");
        Tippe(Seite(), CDlgGeomet::IDC_DH, "0.08");

        // The heat generator from the catalogue.
        Klicke(QString::fromUtf8("Feuerstätte"));
        ASSERT_NE(Seite<CDlgWaerme>(), nullptr);
        Waehle(Seite(), kIdBrennstoff, QString::fromUtf8("Erdgas H, Gebläsebrenner"));
        ASSERT_TRUE(brn::test::FeuerstaetteAusDemKatalog(Seite(), "Kondensa 24 K"));

        // The connecting piece: PP, 1 m long, 0.5 m rise.
        Klicke(QString::fromUtf8("Verbindungsstück"));
        ASSERT_NE(Seite<CDlgBauart>(), nullptr);
        Waehle(Seite(), CDlgBauart::IDC_HERSTELLER, "Muster Abgastechnik");
        Waehle(Seite(), CDlgBauart::IDC_NAME, "Kunststoff PP einwandig");
        Klicke(QString::fromUtf8("Verbindungsstück"), QString::fromUtf8("Geometrische Eingaben"));
        Tippe(Seite(), CDlgGeomet::IDC_L, "1");
        Tippe(Seite(), CDlgGeomet::IDC_H, "0.5");

        // The installation room as proposed.
        Klicke(QString::fromUtf8("Aufstellraum"));
        Weiter();
    }

    // The liner in its shaft built and calculated, then switched to "ohne Schacht" on the layout page,
    // which a click on "Grunddaten" takes over.
    void BerechnetUndOhneSchacht()
    {
        BaueLinerImSchacht();
        if (HasFatalFailure()) return;
        Rechne();
        ASSERT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
        Befehl(brn::ID_AUFBAU);
        Verarbeite();
        ASSERT_NE(Seite<CDlgAufbau>(), nullptr);
        WaehleAnordnung(kOhneSchacht);
        Klicke(QString::fromUtf8("Grunddaten"));
    }
    // "Berechnung durchführen" from the main window's menu command, with the messages it gives.
    void Rechne()
    {
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }
    std::string Meldungen() const
    {
        std::string s;
        for (const auto& e : m_meldungen.m_entries) s += e.text + "\n---\n";
        return s;
    }
    // The verdict cells of the result pane: class and text of each.
    static bool IrgendwoGruen(const QString& seite)
    {
        return seite.contains("class=\"erfuellt\"") || seite.contains("class=\"OK\"");
    }
};

}  // namespace

// ---------------------------------------------------------------- a liner in a shaft

// The new project calculates: the shaft of a material brings no roughness, and the page does not
// show the shaft's roughness outside the air-flue arrangement, so nothing the user cannot see may
// stop the run. The verdict cells stay neutral until then.
TEST_F(LinerImSchacht, ANewProjectWithALinerInAMasonryShaftCalculates)
{
    BaueLinerImSchacht();
    if (HasFatalFailure()) return;
    // Before any calculation: no verdict, no colour of one.
    Fenster()->AktualisiereAnsichten();
    EXPECT_FALSE(IrgendwoGruen(Fenster()->FunkView()->Seite())) << Fenster()->FunkView()->Seite().toStdString();

    Rechne();
    EXPECT_EQ(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    EXPECT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
    const CSchorn& s = *Doc().SchornListe.front();
    EXPECT_EQ(s.m_nArt, CRohr::ART_SCHACHT_BELUEFTET);
    EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs, "Vollziegel");
    // The liner's own roughness, which the page shows, is the one the flue gas meets.
    EXPECT_DOUBLE_EQ(s.m_cwdRauhigkeit.m_dW, 0.001);
}

// Switching the calculated project to "ohne Schacht": the run is refused, and the refusal names
// the page and the field to enter, with the field focused. Once the pages are confirmed the flue
// the planner entered calculates: the liner's 0.08 m, not the shaft that went.
TEST_F(LinerImSchacht, ASwitchToNoShaftNamesWhatToEnter)
{
    BerechnetUndOhneSchacht();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Doc().SchornListe.front()->GetArt(), CRohr::ART_OHNE_SCHACHT);

    Rechne();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    const std::string meldung = m_meldungen.m_entries[0].text;
    EXPECT_NE(meldung.find("Eingabe fehlerhaft"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Feld „"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Die Anordnung hat sich geändert"), std::string::npos) << meldung;
    ASSERT_TRUE(Master().isVisible());
    ASSERT_NE(Seite<CDlgBauart>(), nullptr);
    QWidget* fokus = Master().focusWidget();  // the field the master focuses when it is active
    while (fokus && brn::ui::ControlId(fokus) == 0) fokus = fokus->parentWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(brn::ui::ControlId(fokus), CDlgBauart::IDC_NAME);

    // Confirmed page by page, the section calculates.
    QTreeWidgetItem* element = Master().AktElement();
    for (int i = 0; i < 10 && Master().AktElement() == element; ++i) Weiter();
    Rechne();
    EXPECT_EQ(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    const CSchorn& s = *Doc().SchornListe.front();
    EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
    EXPECT_DOUBLE_EQ(s.m_cwdDh.m_dW, 0.08);
    // w = ṁ / (ρ A) with A = π·0.08²/4 = 0.0050265 m²
    const CRechnen* rec = s.GetRechnenSatz(false, 0);
    ASSERT_NE(rec, nullptr);
    ASSERT_GT(rec->m_dMassenstrom, 0.0);
    EXPECT_NEAR(rec->m_cwdW.m_dW, rec->m_dMassenstrom / (rec->m_cwdRho.m_dW * (3.14159265358979 * 0.08 * 0.08 / 4.0)),
                1e-6);
}

// The same switch, then the first tree click after it on the chimney's geometry page, and the run
// from there: a look at the geometry confirms nothing. The section stays to be reviewed (the tree
// shows its "?"), the run is refused with the question for its construction type and calculates
// nothing the catalogue does not offer. Its construction page seen and taken over confirms it.
TEST_F(LinerImSchacht, ALookAtAnotherPageDoesNotConfirmTheSwitchedSection)
{
    BerechnetUndOhneSchacht();
    if (HasFatalFailure()) return;
    CSchorn& s = *Doc().SchornListe.front();
    ASSERT_EQ(s.GetArt(), CRohr::ART_OHNE_SCHACHT);
    ASSERT_EQ(s.m_nStatus, 3);

    Klicke(QString::fromUtf8("Abgasanlage senkrecht"), QString::fromUtf8("Geometrische Eingaben"));
    ASSERT_NE(Seite<CDlgGeomet_V>(), nullptr) << "the page clicked";
    Rechne();
    EXPECT_EQ(s.m_nStatus, 3);
    EXPECT_EQ(Doc().ErgebnisGueltig, 0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    EXPECT_NE(Meldungen().find("Die Anordnung hat sich geändert"), std::string::npos) << Meldungen();
    // The refusal opened the construction page; the tree still marks the section.
    ASSERT_TRUE(Master().isVisible());
    ASSERT_NE(Seite<CDlgBauart>(), nullptr);
    EXPECT_EQ(Master().AktElement()->data(0, Qt::UserRole + 1).toInt(), 3);

    // Seen now, and taken over with "Weiter" to the next element: confirmed.
    QTreeWidgetItem* element = Master().AktElement();
    Weiter();
    ASSERT_EQ(Master().AktElement(), element);
    Klicke(QString::fromUtf8("Grunddaten"));
    EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_GUELTIG);
    Rechne();
    EXPECT_EQ(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    EXPECT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
}

// ---------------------------------------------------------------- the arrangement keeps the flue

namespace {

// What the planner entered as the flue: the liner's size, its first layer and the designations.
struct Flue {
    double dDh, dA;
    short nForm;
    std::string strSchicht, strKlassi;
    double dDicke;
};
Flue FlueVon(const CSchorn& s)
{
    const SCHICHT& l = s.m_Wdw.m_aSchicht[0];
    return {s.m_cwdDh.m_dW, s.m_cwdA.m_dW, s.m_cwsQForm.m_sW, l.m_cwstrName.m_cs, s.m_cwstrKlassifizierung.m_cs,
            l.m_cwdDicke.m_dW};
}
void ErwarteFlue(const CSchorn& s, const Flue& f, const char* wann)
{
    SCOPED_TRACE(wann);
    const Flue ist = FlueVon(s);
    EXPECT_DOUBLE_EQ(ist.dDh, f.dDh);
    EXPECT_NEAR(ist.dA, f.dA, 1e-9);
    EXPECT_EQ(ist.nForm, f.nForm);
    EXPECT_EQ(ist.strSchicht, f.strSchicht);
    EXPECT_EQ(ist.strKlassi, f.strKlassi);
    EXPECT_DOUBLE_EQ(ist.dDicke, f.dDicke);
}

}  // namespace

// The calculated liner of 0.08 m in its shaft of 0.2 m, switched to "ohne Schacht" and back: the
// flue stays the liner (size, first layer, designations) both ways, the shaft that went is not
// made the flue, and the shaft that comes back is entered anew. Calculated then, the flue gas
// flows through the liner's area, not the shaft's.
TEST_F(LinerImSchacht, TheArrangementSwitchKeepsTheLinerAsTheFlue)
{
    constexpr double kPi = 3.14159265358979;
    constexpr double kAreaLiner = kPi * 0.08 * 0.08 / 4.0;  // π d²/4 = 0.0050265 m²
    BaueLinerImSchacht();
    if (HasFatalFailure()) return;
    Rechne();
    ASSERT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
    const Flue liner = FlueVon(*Doc().SchornListe.front());
    ASSERT_DOUBLE_EQ(liner.dDh, 0.08);
    ASSERT_NEAR(liner.dA, kAreaLiner, 1e-9);
    ASSERT_EQ(liner.strSchicht.rfind("Kunststoff PP einwandig", 0), 0u) << liner.strSchicht;
    ASSERT_FALSE(liner.strKlassi.empty());

    // Out of the shaft: the liner is the flue; the shaft's wall is no layer of it.
    StelleAnordnung(kOhneSchacht);
    if (HasFatalFailure()) return;
    {
        const CSchorn& s = *Doc().SchornListe.front();
        ASSERT_EQ(s.m_nArt, CRohr::ART_OHNE_SCHACHT);
        ErwarteFlue(s, liner, "ohne Schacht");
        EXPECT_TRUE(s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs.empty()) << s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs;
        EXPECT_DOUBLE_EQ(s.m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW, 0.0);
        EXPECT_NE(s.m_nStatus, CISCBase::STATUS_GUELTIG);  // to be confirmed before a run
    }

    // Back into the shaft: still the liner; the shaft starts empty and the run asks for it.
    StelleAnordnung(kImSchachtHinterlueftet);
    if (HasFatalFailure()) return;
    {
        const CSchorn& s = *Doc().SchornListe.front();
        ASSERT_EQ(s.m_nArt, CRohr::ART_SCHACHT_BELUEFTET);
        ErwarteFlue(s, liner, "wieder im Schacht");
        EXPECT_DOUBLE_EQ(s.m_cwdDhSchacht.m_dW, 0.0);
        EXPECT_TRUE(s.m_Wdw.m_aSchicht[4].m_cwstrName.m_cs.empty());
    }
    Rechne();
    EXPECT_NE(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    EXPECT_EQ(Doc().ErgebnisGueltig, 0);
    QTest::mouseClick(Master().GetDlgItem(brn::IDC_ABBRECHEN), Qt::LeftButton);
    Verarbeite();

    // The planner enters the shaft again and confirms the section's pages.
    Befehl(brn::ID_SCHORNSTEIN);
    Verarbeite();
    ASSERT_NE(Seite<CDlgBauart>(), nullptr);
    Waehle(Seite(), CDlgBauart::IDC_NAME + 4, "Vollziegel");
    Tippe(Seite(), CDlgBauart::IDC_DICKE + 4, "0.115");
    Klicke(QString::fromUtf8("Abgasanlage senkrecht"), QString::fromUtf8("Geometrische Eingaben"));
    Tippe(Seite(), CDlgGeomet::IDC_DH_SCHACHT, "0.2");
    QTreeWidgetItem* element = Master().AktElement();
    for (int i = 0; i < 10 && Master().AktElement() == element; ++i) Weiter();
    Klicke(QString::fromUtf8("Grunddaten"));
    const CSchorn& s = *Doc().SchornListe.front();
    ErwarteFlue(s, liner, "Schacht neu eingegeben");
    EXPECT_DOUBLE_EQ(s.m_cwdDhSchacht.m_dW, 0.2);

    Rechne();
    ASSERT_EQ(Doc().ErgebnisGueltig, 1) << Meldungen();
    // w = ṁ / (ρ A) with the liner's area: the run's mass flow and density over π·0.08²/4.
    const CRechnen* rec = s.GetRechnenSatz(false, 0);
    ASSERT_NE(rec, nullptr);
    ASSERT_GT(rec->m_dMassenstrom, 0.0);
    EXPECT_NEAR(rec->m_cwdW.m_dW, rec->m_dMassenstrom / (rec->m_cwdRho.m_dW * kAreaLiner), 1e-6);
}

// The condensing-boiler sample (a PP flue of 0.08 m without a shaft) put into a shaft and taken
// out again before anything else is entered: the flue is the sample's, and once the section's
// pages are confirmed the chimney's mean velocity is the one worked by hand for the sample,
// w_m = 1.5939 m/s (Gas-Brennwert-Ueberdruck.rechnung.md).
TEST_F(LinerImSchacht, ASampleSwitchedIntoAShaftAndBackCalculatesAsWorkedByHand)
{
    const fs::path datei = brn::test::KopiereBeispiel(m_tmp.Path(), "Gas-Brennwert-Ueberdruck.bn1");
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    Verarbeite();
    ASSERT_EQ(pDoc->Aufbau.AnordnungCode.m_sW, kOhneSchacht);
    const Flue flue = FlueVon(*pDoc->SchornListe.front());
    ASSERT_DOUBLE_EQ(flue.dDh, 0.08);

    StelleAnordnung(kImSchachtHinterlueftet);
    if (HasFatalFailure()) return;
    ErwarteFlue(*pDoc->SchornListe.front(), flue, "im Schacht");
    StelleAnordnung(kOhneSchacht);
    if (HasFatalFailure()) return;
    ErwarteFlue(*pDoc->SchornListe.front(), flue, "wieder ohne Schacht");

    Befehl(brn::ID_SCHORNSTEIN);
    Verarbeite();
    QTreeWidgetItem* element = Master().AktElement();
    for (int i = 0; i < 10 && Master().AktElement() == element; ++i) Weiter();
    Rechne();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1) << Meldungen();
    const CRechnen* rec = pDoc->SchornListe.front()->GetRechnenSatz(false, 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_NEAR(rec->m_cwdW.m_dW, 1.5939, 0.0001);
}

// ---------------------------------------------------------------- the layout's chimney system

// A layout variant that names a chimney system: the new chimney section proposes that system, its
// maker chosen, though the settings name neither.
TEST_F(LinerImSchacht, TheLayoutsChimneySystemIsTheNewSectionsConstructionType)
{
    CVarianteTab* tab = Datenbank().m_pVARIANTE.get();
    ASSERT_TRUE(tab && tab->IsOpen());
    const CAufBauE muster;
    ASSERT_EQ(tab->GetData()->AppendBlank(), 0);
    tab->m_VARIANTE.SetStr("Edelstahlsystem");
    tab->m_BART.SetInt(100);  // "Edelstahl doppelwandig 25 mm" of "Muster Abgastechnik"
    tab->m_CONFIG.SetText(muster.GetVarianteSchluessel());
    tab->GetData()->Flush();

    brn::test::Taste(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
    Verarbeite();
    ASSERT_NE(Fenster(), nullptr);
    ASSERT_TRUE(Master().isVisible());
    Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"));
    ASSERT_NE(Seite<CDlgAufbau>(), nullptr);
    Waehle(Seite(), CDlgAufbau::IDC_VARIANTE, "Edelstahlsystem");
    Klicke(QString::fromUtf8("Abgasanlage senkrecht"));  // the layout is taken over on the way
    Klicke(QString::fromUtf8("Abgasanlage senkrecht"));
    EXPECT_EQ(Doc().Aufbau.VarianteNr, 100);
    auto* bauart = Seite<CDlgBauart>();
    ASSERT_NE(bauart, nullptr);
    EXPECT_EQ(brn::test::Control<QComboBox>(bauart, CDlgBauart::IDC_HERSTELLER)->currentText(), "Muster Abgastechnik");
    EXPECT_EQ(brn::test::Control<QComboBox>(bauart, CDlgBauart::IDC_NAME)->currentText(),
              "Edelstahl doppelwandig 25 mm");

    // Taken over, the section carries the system.
    Klicke(QString::fromUtf8("Feuerstätte"));
    EXPECT_EQ(Doc().SchornListe.front()->GetHerstellerSys(), 100);
}

// ---------------------------------------------------------------- F8

// Two faults of one section on two pages: the length on the geometry page, the roughness on the
// construction-type page. The refused run shows the first; corrected, F8 goes to the second on the
// other page; corrected too, the section calculates.
TEST_F(LinerImSchacht, F8WalksTheFaultyFieldsAcrossTheSectionsPages)
{
    const fs::path datei = brn::test::KopiereBeispiel(m_tmp.Path(), "Holzofen-Mauerwerk.bn1");
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    Verarbeite();
    Befehl(brn::ID_SCHORNSTEIN);
    Verarbeite();
    ASSERT_NE(Seite<CDlgBauart>(), nullptr);
    Tippe(Seite(), CDlgBauart::IDC_RAUH, "0");
    Klicke(QString::fromUtf8("Abgasanlage senkrecht"), QString::fromUtf8("Geometrische Eingaben"));
    auto* laenge = brn::test::Control<CParsedEdit>(Seite(), CDlgGeomet::IDC_L);
    ASSERT_NE(laenge, nullptr);
    laenge->setFocus();
    laenge->selectAll();
    QTest::keyClick(laenge, Qt::Key_Delete);
    Klicke(QString::fromUtf8("Grunddaten"));  // the section takes both faults over

    Rechne();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    EXPECT_NE(Meldungen().find("Gestreckte Länge"), std::string::npos) << Meldungen();
    ASSERT_EQ(Master().AktSeite(), 1);
    laenge = brn::test::Control<CParsedEdit>(Seite(), CDlgGeomet::IDC_L);
    ASSERT_EQ(Master().focusWidget(), laenge);  // the field the master focuses when it is active

    // F8 on the faulty field says again what is wrong and stays.
    brn::test::Taste(laenge, Qt::Key_F8);
    Verarbeite();
    EXPECT_EQ(Master().focusWidget(), laenge);
    EXPECT_TRUE(Prompt().contains("F8")) << Prompt().toStdString();

    // Corrected, F8 goes to the roughness on the construction-type page.
    laenge->selectAll();
    QTest::keyClicks(laenge, "8");
    brn::test::Taste(laenge, Qt::Key_F8);
    Verarbeite();
    ASSERT_EQ(Master().AktSeite(), 0);
    ASSERT_NE(Seite<CDlgBauart>(), nullptr);
    auto* rauh = brn::test::Control<CParsedEdit>(Seite(), CDlgBauart::IDC_RAUH);
    ASSERT_NE(rauh, nullptr);
    EXPECT_EQ(Master().focusWidget(), rauh);
    EXPECT_TRUE(Prompt().contains("Rauhigkeit")) << Prompt().toStdString();
    EXPECT_EQ(rauh->palette().color(QPalette::Base), QColor(255, 0, 0));

    rauh->selectAll();
    QTest::keyClicks(rauh, "0.005");
    brn::test::Taste(rauh, Qt::Key_F8);
    Verarbeite();
    Klicke(QString::fromUtf8("Grunddaten"));
    const CSchorn& s = *pDoc->SchornListe.front();
    EXPECT_DOUBLE_EQ(s.m_cwdL.m_dW, 8.0);
    EXPECT_DOUBLE_EQ(s.m_cwdRauhigkeit.m_dW, 0.005);
    Rechne();
    EXPECT_EQ(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    EXPECT_EQ(pDoc->ErgebnisGueltig, 1);
}

// ---------------------------------------------------------------- files and verdicts

namespace {

// "Öffnen..." with the program's own file dialog, answered with the file (as the window tests do).
void OeffneMitDialog(const fs::path& datei)
{
    QTimer suche;
    QObject::connect(&suche, &QTimer::timeout, [datei] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dlg = qobject_cast<QFileDialog*>(modal);
        if (!dlg || !dlg->isVisible()) return;
        const QString pfad = QString::fromStdString(datei.string());
        if (QWidget* f = QApplication::focusWidget(); f && dlg->isAncestorOf(f)) f->clearFocus();
        dlg->selectFile(pfad);
        const QStringList wahl = dlg->selectedFiles();
        if (wahl.size() == 1 && QFileInfo(wahl.front()) == QFileInfo(pfad)) QMetaObject::invokeMethod(dlg, "accept");
    });
    suche.start(10);
    brn::ui::Befehl(brn::ID_FILE_OPEN)->trigger();
    suche.stop();
    brn::test::Verarbeite();
}

}  // namespace

// An empty .bn1 holds no project: it is refused with the damaged-file message that names it, opens
// no window and does not join the recent files.
TEST_F(LinerImSchacht, AnEmptyProjectFileIsRefusedByName)
{
    const fs::path leer = m_tmp.Path() / "leer.bn1";
    { std::ofstream{leer}; }
    ASSERT_EQ(fs::file_size(leer), 0u);
    m_meldungen.m_entries.clear();
    OeffneMitDialog(leer);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << Meldungen();
    EXPECT_EQ(m_meldungen.m_entries[0].text, leer.string() + "\n" + brn::LoadString(10977));
    EXPECT_EQ(Rahmen().AktivesFenster(), nullptr);
    EXPECT_TRUE(m_app->m_arrDocs.empty());
    for (const std::string& d : m_app->m_recentFiles.Dateien()) EXPECT_NE(fs::path(d).filename(), "leer.bn1") << d;
}

// The verdict cells are green only with a valid result of the input shown: not in a new project,
// not after a refused check, not in that project saved and opened again.
TEST_F(LinerImSchacht, NoVerdictCellIsGreenWithoutAValidResult)
{
    brn::test::Taste(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
    Verarbeite();
    ASSERT_NE(Fenster(), nullptr);
    Fenster()->AktualisiereAnsichten();
    EXPECT_FALSE(IrgendwoGruen(Fenster()->FunkView()->Seite())) << Fenster()->FunkView()->Seite().toStdString();
    QTest::mouseClick(Master().GetDlgItem(brn::IDC_ABBRECHEN), Qt::LeftButton);
    Verarbeite();

    const fs::path datei = brn::test::KopiereBeispiel(m_tmp.Path(), "Holzofen-Mauerwerk.bn1");
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    CDokumentFenster* f = Rahmen().FensterVon(pDoc);
    Rechne();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    f->AktualisiereAnsichten();
    ASSERT_TRUE(IrgendwoGruen(f->FunkView()->Seite()));

    // A length emptied on the page: the check refuses the run.
    Befehl(brn::ID_SCHORNSTEIN);
    Verarbeite();
    Klicke(QString::fromUtf8("Abgasanlage senkrecht"), QString::fromUtf8("Geometrische Eingaben"));
    auto* laenge = brn::test::Control<CParsedEdit>(Seite(), CDlgGeomet::IDC_L);
    ASSERT_NE(laenge, nullptr);
    laenge->setFocus();
    laenge->selectAll();
    QTest::keyClick(laenge, Qt::Key_Delete);
    Rechne();
    ASSERT_NE(Meldungen().find("Eingabe fehlerhaft"), std::string::npos) << Meldungen();
    EXPECT_EQ(pDoc->ErgebnisGueltig, 0);
    f->AktualisiereAnsichten();
    EXPECT_FALSE(IrgendwoGruen(f->FunkView()->Seite())) << f->FunkView()->Seite().toStdString();

    QTest::mouseClick(Master().GetDlgItem(brn::IDC_ABBRECHEN), Qt::LeftButton);
    Verarbeite();
    Befehl(brn::ID_FILE_SAVE);
    Verarbeite();
    const fs::path kopie = m_tmp.Path() / "wieder.bn1";
    fs::copy_file(datei, kopie);
    CBrantelDoc* pWieder = m_app->OpenDocumentFile(kopie);
    ASSERT_NE(pWieder, nullptr);
    CDokumentFenster* g = Rahmen().FensterVon(pWieder);
    Verarbeite();
    g->AktualisiereAnsichten();
    EXPECT_FALSE(IrgendwoGruen(g->FunkView()->Seite())) << g->FunkView()->Seite().toStdString();
}
