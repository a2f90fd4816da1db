// The program as main() wires it, driven through its main window: an opened project comes to the
// front, a document window or the program closed during a calculation waits for the run instead of
// taking it away, and an undo neither reopens the result information the user closed (with "I&nfo
// Automatik" off) nor follows a calculation of unchanged input.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtCore/QFileInfo>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "app/AnsichtFabriken.h"
#include "app/AppOrdner.h"
#include "app/ProgrammTest.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/CMainFrame.h"
#include "app/DesktopDialoge.h"
#include "app/ToolkitHaken.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "document/CBrantelDoc.h"
#include "app/exchange/AutomatikLauf.h"
#include "platform/ProgramState.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/CISCStatic.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/DesktopSinks.h"

namespace fs = std::filesystem;

namespace {

class ProgrammFenster : public brn::test::ProgrammTest {
protected:
    // main()'s wiring, with the automatic modes of the program.
    void VorDemStart() override { m_app->m_dialoge.automatik = AutomatikLauf; }

    fs::path Kopie(const std::string& name) { return brn::test::KopiereBeispiel(m_tmp.Path(), name); }
    // "Öffnen..." with the program's own file dialog, answered with the file.
    void OeffneMitDialog(const fs::path& datei)
    {
        // The dialog reads its folder in the background and may not take the file before it has:
        // the answer is given again until the dialog has closed, and only once the dialog itself
        // names the file. Its "file not found" box, should one come all the same, is closed.
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, [datei] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->done(0);
                return;
            }
            auto* dlg = qobject_cast<QFileDialog*>(modal);
            if (!dlg || !dlg->isVisible()) return;
            const QString pfad = QString::fromStdString(datei.string());
            // The dialog leaves the name field alone while that field has the focus.
            if (QWidget* f = QApplication::focusWidget(); f && dlg->isAncestorOf(f)) f->clearFocus();
            dlg->selectFile(pfad);
            const QStringList wahl = dlg->selectedFiles();
            if (wahl.size() == 1 && QFileInfo(wahl.front()) == QFileInfo(pfad))
                QMetaObject::invokeMethod(dlg, "accept");
        });
        suche.start(10);
        Befehl(brn::ID_FILE_OPEN);
        suche.stop();
        Verarbeite();
    }
    CDokumentFenster* Aktives() { return Rahmen().AktivesFenster(); }
};

}  // namespace

// ---------------------------------------------------------------- item: the window in front

// A project opened while another is open comes to the front: its window is the active one, the
// title names it, and the window menu lists both windows with it ticked. Choosing the other
// entry brings that one back, and the title follows.
TEST_F(ProgrammFenster, AProjectOpenedBesideAnotherComesToTheFront)
{
    OeffneMitDialog(Kopie("Holzofen-Mauerwerk.bn1"));
    CDokumentFenster* erstes = Aktives();
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(Rahmen().windowTitle().contains("Holzofen-Mauerwerk.bn1"));

    OeffneMitDialog(Kopie("Gas-Brennwert-Ueberdruck.bn1"));
    CDokumentFenster* zweites = Aktives();
    ASSERT_NE(zweites, nullptr);
    EXPECT_NE(zweites, erstes);
    EXPECT_EQ(zweites->Titel(), "Gas-Brennwert-Ueberdruck.bn1");
    EXPECT_TRUE(Rahmen().windowTitle().contains("Gas-Brennwert-Ueberdruck.bn1")) << Rahmen().windowTitle().toStdString();
    EXPECT_EQ(m_app->m_pAktDoc, &zweites->Dokument());

    QMenu* fenster = Rahmen().Menu("&Fenster");
    ASSERT_NE(fenster, nullptr);
    emit fenster->aboutToShow();
    QStringList eintraege;
    QAction* zumErsten = nullptr;
    for (QAction* a : fenster->actions()) {
        if (!a->isCheckable()) continue;
        eintraege << a->text() + (a->isChecked() ? " *" : "");
        if (a->text().contains("Holzofen")) zumErsten = a;
    }
    EXPECT_EQ(eintraege, (QStringList{"&1 Holzofen-Mauerwerk.bn1", "&2 Gas-Brennwert-Ueberdruck.bn1 *"}));
    // Opening the menu again lists them once.
    emit fenster->aboutToShow();
    int nAnzahl = 0;
    for (QAction* a : fenster->actions()) nAnzahl += a->isCheckable() ? 1 : 0;
    EXPECT_EQ(nAnzahl, 2);

    ASSERT_NE(zumErsten, nullptr);
    zumErsten->trigger();
    Verarbeite();
    EXPECT_EQ(Aktives(), erstes);
    EXPECT_TRUE(Rahmen().windowTitle().contains("Holzofen-Mauerwerk.bn1"));
}

// ---------------------------------------------------------------- item: closing during a run

// The window of a two-floor system is closed while its calculation runs: the run ends first
// (it is asked to stop), then the window closes as ever, asking to save the change it holds.
// Nothing is freed under the run, the change is in the file, and a second calculation asked for
// meanwhile does not start inside the first.
TEST_F(ProgrammFenster, ClosingTheWindowDuringItsCalculationWaitsForTheRunAndLosesNothing)
{
    const fs::path datei = Kopie("Mehrfach-2-Geschosse.bn3");
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    QPointer<QMdiSubWindow> rahmen = Rahmen().MdiArea()->activeSubWindow();
    ASSERT_NE(rahmen, nullptr);
    pDoc->Projekt.Nummer.m_cs = "P-2024-77";
    pDoc->SetModifiedFlag(true);

    bool bWaehrend = false, bOffenWaehrend = false;
    m_meldungen.m_entries.clear();
    QTimer::singleShot(0, &Rahmen(), [&] {
        bWaehrend = pDoc->StatusDialog != nullptr;  // the run's progress is set
        rahmen->close();
        Befehl(brn::ID_BERECHNUNG);  // waits: it is not the run's to start another
        bOffenWaehrend = rahmen && rahmen->isVisible();
    });
    Befehl(brn::ID_BERECHNUNG);
    EXPECT_TRUE(bWaehrend) << "the close request arrived after the run";
    EXPECT_TRUE(bOffenWaehrend);
    for (int i = 0; i < 200 && rahmen; ++i) Verarbeite(1);
    EXPECT_TRUE(rahmen.isNull()) << "the window closes once the run has ended";
    ASSERT_FALSE(m_meldungen.m_entries.empty());
    EXPECT_NE(m_meldungen.m_entries.back().text.find("speichern"), std::string::npos);
    EXPECT_TRUE(m_app->m_arrDocs.empty());

    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.Projekt.Nummer.m_cs, "P-2024-77");
}

// "&Beenden" during the calculation: the program ends once the run has ended, and it asks for
// the unsaved change as it always does.
TEST_F(ProgrammFenster, EndingTheProgramDuringACalculationWaitsForTheRun)
{
    const fs::path datei = Kopie("Mehrfach-2-Geschosse.bn3");
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    pDoc->Projekt.Nummer.m_cs = "P-2024-78";
    pDoc->SetModifiedFlag(true);
    bool bWaehrend = false;
    QTimer::singleShot(0, &Rahmen(), [&] {
        bWaehrend = pDoc->StatusDialog != nullptr;
        Befehl(brn::ID_APP_EXIT);
    });
    Befehl(brn::ID_BERECHNUNG);
    EXPECT_TRUE(bWaehrend);
    for (int i = 0; i < 200 && Rahmen().isVisible(); ++i) Verarbeite(1);
    EXPECT_FALSE(Rahmen().isVisible());
    EXPECT_TRUE(m_app->m_arrDocs.empty());
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(datei));
    EXPECT_EQ(wieder.Projekt.Nummer.m_cs, "P-2024-78");
}

// ---------------------------------------------------------------- item: undo and the result information

namespace {

// The field of a page of the element the command opens in the view's master (once open, the
// same pages).
template <class Seite>
CParsedEdit* Seitenfeld(CBrantelView& v, int nBefehl, int nId)
{
    if (!v.m_pMaster || !v.m_pMaster->isVisible()) {
        brn::ui::Befehl(nBefehl)->trigger();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    }
    if (!v.m_pMaster) return nullptr;
    for (CBrnDialog* seite : v.m_pMaster->Seiten())
        if (dynamic_cast<Seite*>(seite))
            if (auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(nId))) return feld;
    return nullptr;
}

// Types the text into the field as the user does: focus, select all, the keys, leave with Tab.
void Tippe(CParsedEdit* feld, const char* text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
}

constexpr int kIdAbgastemperatur = 112;  // flue-gas temperature at full load, heat-generator page

}  // namespace

// Calculating the opened project as it is offers no undo. After a change and a calculation the
// undo is offered; with "I&nfo Automatik" off, the result information the user has closed does
// not come back with the undo.
TEST_F(ProgrammFenster, UndoFollowsChangedInputAndLeavesTheClosedInformationClosed)
{
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(Kopie("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(pDoc, nullptr);
    CBrantelView& v = *Rahmen().FensterVon(pDoc)->View();
    QAction* undo = brn::ui::Befehl(brn::ID_RUECKGAENGIG);

    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    Rahmen().UpdateCommand(brn::ID_RUECKGAENGIG, undo);
    EXPECT_FALSE(undo->isEnabled()) << "nothing was changed: there is nothing to step back to";

    // With a flue gas of 60 °C instead of 300 °C the chimney fails its proof, and the information
    // says why.
    CParsedEdit* tw = Seitenfeld<CDlgWaerme>(v, brn::ID_WAERMEERZEUGER, kIdAbgastemperatur);
    ASSERT_NE(tw, nullptr);
    Tippe(tw, "60");
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    ASSERT_NE(v.m_pDlgInfo, nullptr) << "the information opens after the calculation";
    EXPECT_TRUE(v.m_pDlgInfo->Fenster()->isVisible());
    Rahmen().UpdateCommand(brn::ID_RUECKGAENGIG, undo);
    ASSERT_TRUE(undo->isEnabled());

    // With "I&nfo Automatik" off the user closes the information; the undo brings back the 300 °C,
    // not the panel.
    Befehl(brn::ID_INFO_AUTOMATIK);
    ASSERT_EQ(v.m_bInfoAuto, 0);
    auto* schliessen = brn::test::Control<QPushButton>(v.m_pDlgInfo->Fenster(), 1);
    ASSERT_NE(schliessen, nullptr);
    QTest::mouseClick(schliessen, Qt::LeftButton);
    Verarbeite();
    ASSERT_EQ(v.m_pDlgInfo, nullptr);
    undo->trigger();
    Verarbeite();
    EXPECT_EQ(pDoc->WaermeListe.front()->Tw.m_dW, 300.0);
    EXPECT_EQ(v.m_pDlgInfo, nullptr);
    // Redo and undo again: the information stays closed at every step.
    brn::ui::Befehl(brn::ID_WIEDERHERSTELLEN)->trigger();
    Verarbeite();
    EXPECT_EQ(pDoc->WaermeListe.front()->Tw.m_dW, 60.0);
    EXPECT_EQ(v.m_pDlgInfo, nullptr);
    EXPECT_TRUE(pDoc->ErgebnisGueltig);
}

// ---------------------------------------------------------------- the element commands in the menus

// "Rauchsauger...", "Wärmetauscher..." and "Lüftungsöffnung..." stand in "&Bearbeiten", "Lage
// Hosenstück..." in "&Berechnung"; each follows its rule on the opened wood stove.
TEST_F(ProgrammFenster, TheElementCommandsStandInTheMenusAndFollowTheirRules)
{
    OeffneMitDialog(Kopie("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(Aktives(), nullptr);
    CBrantelDoc& doc = Aktives()->Dokument();
    QMenu* bearbeiten = Rahmen().Menu("&Bearbeiten");
    QMenu* berechnung = Rahmen().Menu("&Berechnung");
    ASSERT_TRUE(bearbeiten && berechnung);
    for (int nId : {brn::ID_RAUCHSAUGER, brn::ID_WAERMETAUSCHER, brn::ID_LUEFTUNGSOEFFNUNG})
        EXPECT_TRUE(bearbeiten->actions().contains(brn::ui::Befehl(nId))) << nId;
    EXPECT_TRUE(berechnung->actions().contains(brn::ui::Befehl(brn::ID_LAGE_HOSENSTUECK)));

    const struct {
        short nHose, nTauscher;
        int nSaugerAus;
    } faelle[] = {{0, 0, 1}, {1, 1, 0}};
    for (const auto& f : faelle) {
        doc.Aufbau.Hosenstueck.m_sW = f.nHose;
        doc.Aufbau.Waermetauscher.m_sW = f.nTauscher;
        doc.Sauger.bDeaktiviert = f.nSaugerAus;
        Rahmen().AktualisiereMenu(bearbeiten);
        Rahmen().AktualisiereMenu(berechnung);
        EXPECT_EQ(brn::ui::Befehl(brn::ID_LAGE_HOSENSTUECK)->isEnabled(), doc.KannLageHosenstueck());
        EXPECT_EQ(brn::ui::Befehl(brn::ID_LAGE_HOSENSTUECK)->isEnabled(), f.nHose == 1);
        EXPECT_EQ(brn::ui::Befehl(brn::ID_WAERMETAUSCHER)->isEnabled(), f.nTauscher != 0);
        EXPECT_EQ(brn::ui::Befehl(brn::ID_RAUCHSAUGER)->isEnabled(), f.nSaugerAus == 0);
    }
    // The breeches-piece command reaches the document: with one connecting piece there is nothing to
    // place, so nothing changes and the result stays.
    doc.Aufbau.Hosenstueck.m_sW = 1;
    doc.Sauger.bDeaktiviert = 1;
    doc.Aufbau.Waermetauscher.m_sW = 0;
    const int nGueltig = doc.ErgebnisGueltig;
    Befehl(brn::ID_LAGE_HOSENSTUECK);
    Verarbeite();
    EXPECT_EQ(doc.ErgebnisGueltig, nGueltig);
    EXPECT_EQ(doc.HosenLageGeaendert, 0);
    doc.Aufbau.Hosenstueck.m_sW = 0;
}

// "Lage Hosenstück..." on a project whose breeches piece sits in the connecting piece opens the
// position dialog of the breeches piece, and opens it again each time it is chosen.
TEST_F(ProgrammFenster, TheBreechesPiecePositionOpensEachTimeItIsChosen)
{
    // The wood stove with a breeches piece in its connecting piece: a second connecting piece.
    const fs::path datei = m_tmp.Path() / "Holzofen-Hosenstueck.bn1";
    {
        CBrantelDoc vorlage;
        ASSERT_TRUE(vorlage.OnOpenDocument(Kopie("Holzofen-Mauerwerk.bn1")));
        vorlage.Aufbau.Hosenstueck.m_sW = 1;
        vorlage.CreateAufbau();
        ASSERT_GE(vorlage.VerbListe.size(), 2u);
        ASSERT_TRUE(vorlage.OnSaveDocument(datei));
    }
    OeffneMitDialog(datei);
    ASSERT_NE(Aktives(), nullptr);
    CBrantelDoc& doc = Aktives()->Dokument();
    ASSERT_TRUE(doc.KannLageHosenstueck());
    QMenu* berechnung = Rahmen().Menu("&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    Rahmen().AktualisiereMenu(berechnung);
    ASSERT_TRUE(brn::ui::Befehl(brn::ID_LAGE_HOSENSTUECK)->isEnabled());

    // Cancelled, taken, and chosen once more after the new calculation: each choice opens it, and
    // only what is taken reaches the document.
    for (const bool bNehmen : {false, true, false}) {
        SCOPED_TRACE(bNehmen);
        doc.HosenLageGeaendert = 0;
        QString klasse;
        auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
            klasse = QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) bNehmen ? d->accept() : d->reject();
        });
        Befehl(brn::ID_LAGE_HOSENSTUECK);
        Verarbeite();
        EXPECT_TRUE(*beantwortet);
        EXPECT_EQ(klasse, "CDlgSplittRohr");
        EXPECT_EQ(doc.HosenLageGeaendert, bNehmen ? 1 : 0);
    }
}

// "&Legende" in "&Berechnung" shows the legend of the proof with the information text 50.
TEST_F(ProgrammFenster, TheLegendShowsItsInformationText)
{
    OeffneMitDialog(Kopie("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(Aktives(), nullptr);
    QMenu* berechnung = Rahmen().Menu("&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    EXPECT_TRUE(berechnung->actions().contains(brn::ui::Befehl(brn::ID_LEGENDE)));
    QString klasse, text;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        klasse = QString::fromLatin1(w->metaObject()->className());
        if (auto* e = qobject_cast<QPlainTextEdit*>(brn::ui::FindControl(w, 1218))) text = e->toPlainText();
        if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
    });
    Befehl(brn::ID_LEGENDE);
    Verarbeite();
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(klasse, "CDlgLegende");
    EXPECT_TRUE(text.startsWith(QStringLiteral("Legende"))) << text.toStdString();
}

// ---------------------------------------------------------------- keys on a page of the view

namespace {

// The field of the view's own page (fan, surface temperature) that takes typed numbers.
CParsedEdit* ErstesFeld(QWidget* seite)
{
    if (!seite) return nullptr;
    for (CParsedEdit* e : seite->findChildren<CParsedEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
    return nullptr;
}

}  // namespace

// The fan page the view opens beside the master is a window of its own. While one of its fields
// has the focus, Ctrl+O opens the file dialog and Ctrl+E calculates, as in the main window.
TEST_F(ProgrammFenster, TheMainWindowsKeysWorkWhileAPageOfTheViewHasTheFocus)
{
    brn::AppIni().WriteInt("Sauger", "Aktiv", 1);  // the fan offered once a result stands
    OeffneMitDialog(Kopie("Holzofen-Mauerwerk.bn1"));
    ASSERT_NE(Aktives(), nullptr);
    CBrantelDoc& doc = Aktives()->Dokument();
    CBrantelView& v = *Aktives()->View();
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);

    auto oeffneSauger = [&]() -> CParsedEdit* {
        QAction* a = brn::ui::Befehl(brn::ID_RAUCHSAUGER);
        Rahmen().UpdateCommand(brn::ID_RAUCHSAUGER, a);
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        Verarbeite();
        if (!v.m_pDlgElement) return nullptr;
        QWidget* seite = v.m_pDlgElement->Fenster();
        EXPECT_TRUE(brn::test::ZeigeAktiv(seite));
        CParsedEdit* feld = ErstesFeld(seite);
        if (feld) feld->setFocus();
        Verarbeite();
        return feld;
    };

    CParsedEdit* feld = oeffneSauger();
    ASSERT_NE(feld, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    QString modal;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        modal = QString::fromLatin1(w->metaObject()->className());
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    QPointer<CParsedEdit> wo(feld);
    QTest::keyPress(feld, Qt::Key_O, Qt::ControlModifier);
    if (wo) QTest::keyRelease(wo, Qt::Key_O, Qt::ControlModifier);
    Verarbeite();
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(modal, "QFileDialog");

    feld = oeffneSauger();
    ASSERT_NE(feld, nullptr);
    QSignalSpy rechnung(brn::ui::Befehl(brn::ID_BERECHNUNG), &QAction::triggered);
    wo = feld;
    QTest::keyPress(feld, Qt::Key_E, Qt::ControlModifier);
    if (wo) QTest::keyRelease(wo, Qt::Key_E, Qt::ControlModifier);
    Verarbeite();
    EXPECT_EQ(rechnung.count(), 1);
    EXPECT_EQ(v.m_pDlgElement, nullptr) << "the calculation takes the page's input over first";
}

// ---------------------------------------------------------------- opening beside open input

// Opening a project discards the open input of the window in front only: the guided input of
// another window keeps its element and what was typed into it.
TEST_F(ProgrammFenster, OpeningAFileDiscardsOnlyTheActiveWindowsInput)
{
    OeffneMitDialog(Kopie("Holzofen-Mauerwerk.bn1"));
    CDokumentFenster* erstes = Aktives();
    ASSERT_NE(erstes, nullptr);
    OeffneMitDialog(Kopie("Gas-Brennwert-Ueberdruck.bn1"));
    CDokumentFenster* zweites = Aktives();
    ASSERT_NE(zweites, erstes);
    auto aktiviere = [&](CDokumentFenster* f) {
        Rahmen().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
        Verarbeite();
        ASSERT_EQ(Aktives(), f);
    };

    // A temperature typed into the first window's guided input, not yet taken over.
    aktiviere(erstes);
    CBrantelView& v1 = *erstes->View();
    CParsedEdit* tw = Seitenfeld<CDlgWaerme>(v1, brn::ID_WAERMEERZEUGER, kIdAbgastemperatur);
    ASSERT_NE(tw, nullptr);
    tw->setFocus();
    tw->selectAll();
    QTest::keyClicks(tw, "61");
    ASSERT_NE(v1.m_pMaster->AktElement(), nullptr);

    // The second window in front with its own guided input open; then a third project opens.
    aktiviere(zweites);
    ASSERT_NE(v1.m_pMaster->AktElement(), nullptr) << "leaving the window keeps its input";
    CBrantelView& v2 = *zweites->View();
    Befehl(brn::ID_GRUNDDATEN);
    Verarbeite();
    ASSERT_NE(v2.m_pMaster, nullptr);
    ASSERT_NE(v2.m_pMaster->AktElement(), nullptr);

    OeffneMitDialog(Kopie("Mehrfach-2-Geschosse.bn3"));
    ASSERT_NE(Aktives(), zweites);
    EXPECT_EQ(v2.m_pMaster->AktElement(), nullptr) << "the window in front discards its input";
    EXPECT_NE(v1.m_pMaster->AktElement(), nullptr) << "another window keeps it";
    EXPECT_EQ(tw->text(), "61");
    EXPECT_EQ(erstes->Dokument().WaermeListe.front()->Tw.m_dW, 300.0);
}
