// What a planner typed and what lies on disk is not lost through the program as main() wires it:
// the first save of a new project asks for its file and never replaces another project's without
// a Yes, and proposes the extension of the system's kind; the presets cancelled leave settings
// file and program as they were; a crash copy is offered only when its program has gone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/CDlgVoreinstellung.h"
#include "app/ProgrammTest.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "document/CBrantelDoc.h"
#include "ui/Befehle.h"
#include "kernel/CGrunddaten.h"
#include "elements/fittings/CSKopf.h"
#include "calculation/CErgebnis.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

// Answers every message with its own answer (Yes for a question) and records the texts.
class CJaMeldungen : public brn::IMessageSink {
public:
    int Show(const std::string& text, int buttons, int, int defaultAnswer) override
    {
        m_texte.push_back(text);
        return buttons == brn::MB_YESNO || buttons == brn::MB_YESNOCANCEL ? brn::IDYES : defaultAnswer;
    }
    void Beep() override {}
    std::vector<std::string> m_texte;
};

std::string Inhalt(const fs::path& datei) { return brn::ReadWholeFile(datei).value_or("<keine Datei>"); }

class NichtsVerloren : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override
    {
        m_daten = m_tmp.Path() / "daten";
        fs::create_directory(m_daten);
        brn::AppIni().WriteString("Global", "DatPfad", m_daten.string());
    }

    CBrantelView& Ansicht()
    {
        CDokumentFenster* f = Rahmen().AktivesFenster();
        EXPECT_NE(f, nullptr);
        return *f->View();
    }
    // "&Neu": a new system opens with its project page; the number typed (or none) is taken over.
    CBrantelDoc& NeuesProjekt(const QString& nummer)
    {
        Befehl(brn::ID_FILE_NEW);
        Verarbeite();
        CBrantelView& v = Ansicht();
        EXPECT_TRUE(v.m_pMaster && v.m_pMaster->isVisible()) << "the project page opens";
        CParsedEdit* feld = nullptr;
        for (CBrnDialog* s : v.m_pMaster->Seiten())
            if (dynamic_cast<CDlgProjekt*>(s)) feld = dynamic_cast<CParsedEdit*>(s->GetDlgItem(CDlgProjekt::IDC_NUMMER));
        EXPECT_NE(feld, nullptr);
        if (feld) {
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, nummer);
        }
        UebernimmUndSchliesse(1);
        EXPECT_EQ(v.GetDocument().Projekt.Nummer.m_cs, nummer.toStdString());
        return v.GetDocument();
    }
    // A click on the tree's top item n leaves the element shown, which takes its input over; then
    // Escape closes the guided input.
    void UebernimmUndSchliesse(int n)
    {
        CBrnMasterDLG& master = *Ansicht().m_pMaster;
        QTreeWidget* baum = master.Baum();
        QTreeWidgetItem* item = baum->topLevelItem(n);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(item).center());
        Verarbeite();
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && master.isAncestorOf(f) ? f : &master, Qt::Key_Escape);
        Verarbeite();
        EXPECT_FALSE(master.isVisible());
    }
    // Ctrl+S in the schematic.
    void Strg(Qt::Key taste)
    {
        CBrantelView& v = Ansicht();
        EXPECT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
        v.setFocus();
        QTest::keyClick(&v, taste, Qt::ControlModifier);
        Verarbeite();
    }

    // The save dialogs that come up while the command runs: what each proposes (the full path)
    // and offers, answered with the next of the answers (a file name in the data folder; an empty
    // one, or none left, cancels).
    struct CDialoge {
        QStringList vorschlaege;
        QStringList filter;
    };
    CDialoge Speichere(const std::function<void()>& befehl, std::vector<QString> antworten)
    {
        CDialoge d;
        QPointer<QFileDialog> gelesen, beantwortet;
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible() || dlg == beantwortet) return;
            if (dlg != gelesen) {
                gelesen = dlg;
                d.vorschlaege << dlg->selectedFiles().value(0);
                d.filter << dlg->selectedNameFilter();
            }
            const std::size_t n = static_cast<std::size_t>(d.vorschlaege.size()) - 1;
            if (n >= antworten.size() || antworten[n].isEmpty()) {
                beantwortet = dlg;
                dlg->reject();
                return;
            }
            // The dialog reads its folder in the background: the name is given again until the
            // dialog itself names the file, and only then accepted.
            const QString pfad = QString::fromStdString((m_daten / antworten[n].toStdString()).string());
            if (QWidget* f = QApplication::focusWidget(); f && dlg->isAncestorOf(f)) f->clearFocus();
            dlg->selectFile(pfad);
            if (dlg->selectedFiles().value(0) == pfad) {
                beantwortet = dlg;
                QMetaObject::invokeMethod(dlg, "accept");
            }
        });
        suche.start(10);
        befehl();
        suche.stop();
        Verarbeite();
        return d;
    }

    fs::path m_daten;
};

}  // namespace

// ---------------------------------------------------------------- the first save

// Two new projects without a number, each saved with Ctrl+S in the data folder: each first save
// shows the save dialog with "Unbenannt.bn1" proposed. The second, answered with the first one's
// name, asks before it replaces that file; No shows the dialog again, and the other name chosen
// there is written: two files, the first as it was. A later Ctrl+S writes to the document's own
// file without a dialog, and a Yes replaces a file of another project.
TEST_F(NichtsVerloren, TwoUnnumberedProjectsSavedInOneFolderAreTwoFiles)
{
    CBrantelDoc& erstes = NeuesProjekt("");
    auto d = Speichere([&] { Strg(Qt::Key_S); }, {"Unbenannt.bn1"});
    ASSERT_EQ(d.vorschlaege.size(), 1) << "the first save shows the save dialog";
    EXPECT_EQ(d.vorschlaege[0].toStdString(), (m_daten / "Unbenannt.bn1").string());
    ASSERT_TRUE(fs::exists(m_daten / "Unbenannt.bn1"));
    EXPECT_FALSE(erstes.IsModified());
    const std::string erstesVorher = Inhalt(m_daten / "Unbenannt.bn1");

    CBrantelDoc& zweites = NeuesProjekt("");
    ASSERT_NE(&zweites, &erstes);
    zweites.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = 480.0;  // not the first one's content
    zweites.SetModifiedFlag(true);
    m_meldungen.m_entries.clear();
    d = Speichere([&] { Strg(Qt::Key_S); }, {"Unbenannt.bn1", "Zweites.bn1"});
    ASSERT_EQ(d.vorschlaege.size(), 2) << "No shows the dialog again";
    EXPECT_EQ(d.vorschlaege[0].toStdString(), (m_daten / "Unbenannt.bn1").string());
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const auto& frage = m_meldungen.m_entries.front();
    EXPECT_EQ(frage.buttons, brn::MB_YESNO);
    EXPECT_EQ(frage.answer, brn::IDNO) << "not replacing is the default";
    EXPECT_NE(frage.text.find("Unbenannt.bn1"), std::string::npos) << frage.text;
    EXPECT_NE(frage.text.find("<JA>"), std::string::npos) << frage.text;
    EXPECT_EQ(Inhalt(m_daten / "Unbenannt.bn1"), erstesVorher);
    ASSERT_TRUE(fs::exists(m_daten / "Zweites.bn1"));
    EXPECT_EQ(zweites.GetPathName(), (m_daten / "Zweites.bn1").string());

    // Its own file again: written without a dialog or a question.
    zweites.SetModifiedFlag(true);
    m_meldungen.m_entries.clear();
    d = Speichere([&] { Strg(Qt::Key_S); }, {});
    EXPECT_TRUE(d.vorschlaege.isEmpty());
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_FALSE(zweites.IsModified());

    // "Speichern unter" over the first project's file: replaced only after a Yes.
    CJaMeldungen ja;
    brn::ProgramState().m_messages = &ja;
    d = Speichere([&] { Befehl(brn::ID_FILE_SAVE_AS); }, {"Unbenannt.bn1"});
    brn::ProgramState().m_messages = &m_meldungen;
    EXPECT_EQ(d.vorschlaege.size(), 1);
    ASSERT_EQ(ja.m_texte.size(), 1u);
    EXPECT_NE(Inhalt(m_daten / "Unbenannt.bn1"), erstesVorher);
    EXPECT_EQ(zweites.GetPathName(), (m_daten / "Unbenannt.bn1").string());
}

// The mark of unsaved changes follows the file, not the last command: a sample at a higher
// altitude, calculated and undone, is its file again (no mark); saved under a new name, a redo
// brings the higher altitude back, which the file does not hold: the title is marked, closing
// asks, and the answer Yes writes the redone state. An undo back to the file clears the mark.
TEST_F(NichtsVerloren, UndoAndRedoMarkTheProjectByWhatItsFileHolds)
{
    CBrantelDoc* doc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_daten, "Gas-Nebenluft.bn1"));
    ASSERT_NE(doc, nullptr);
    Verarbeite();
    ASSERT_FALSE(doc->IsModified());
    const double dHoehe = doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW;
    doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = dHoehe + 75.0;
    doc->SetModifiedFlag(true);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    ASSERT_TRUE(doc->IsModified());

    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    ASSERT_EQ(doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, dHoehe);
    EXPECT_FALSE(doc->IsModified()) << "the undo returned to the file";

    Speichere([&] { Befehl(brn::ID_FILE_SAVE_AS); }, {"Kopie.bn1"});
    ASSERT_EQ(doc->GetPathName(), (m_daten / "Kopie.bn1").string());
    const std::string gespeichert = Inhalt(m_daten / "Kopie.bn1");
    ASSERT_FALSE(doc->IsModified());

    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    ASSERT_EQ(doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, dHoehe + 75.0);
    EXPECT_TRUE(doc->IsModified()) << "the redone state is not in the file";
    CDokumentFenster* fenster = Rahmen().AktivesFenster();
    ASSERT_NE(fenster, nullptr);
    Verarbeite();
    EXPECT_TRUE(fenster->isWindowModified()) << "the title shows the mark";

    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    EXPECT_FALSE(doc->IsModified()) << "back at the saved state";
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    ASSERT_TRUE(doc->IsModified());

    m_meldungen.m_entries.clear();
    Befehl(brn::ID_FILE_CLOSE);
    Verarbeite();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u) << "closing asks";
    EXPECT_EQ(m_meldungen.m_entries.front().buttons, brn::MB_YESNOCANCEL);
    EXPECT_NE(Inhalt(m_daten / "Kopie.bn1"), gespeichert) << "Yes wrote the redone state";
    CBrantelDoc* wieder = m_app->OpenDocumentFile(m_daten / "Kopie.bn1");
    ASSERT_NE(wieder, nullptr);
    Verarbeite();
    EXPECT_EQ(wieder->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, dHoehe + 75.0);
    EXPECT_FALSE(wieder->IsModified());
}

// The program's title shows the mark of the project in front, however it came to the front: a
// changed project brought back from the recent-files list, or through the window menu, shows "*",
// an unchanged one none.
TEST_F(NichtsVerloren, TheTitleShowsTheMarkOfTheProjectInFront)
{
    const fs::path geaendert = brn::test::KopiereBeispiel(m_daten, "Gas-Nebenluft.bn1");
    const fs::path unveraendert = brn::test::KopiereBeispiel(m_daten, "Holzofen-Mauerwerk.bn1");
    CBrantelDoc* doc = m_app->OpenDocumentFile(geaendert);
    ASSERT_NE(doc, nullptr);
    Verarbeite();
    doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW += 75.0;
    doc->SetModifiedFlag(true);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(doc->IsModified());
    // What the title bar reads: "[*]" stands for "*" while the window is marked.
    auto zeigtMarke = [&] { return Rahmen().windowTitle().contains("[*]") && Rahmen().isWindowModified(); };
    ASSERT_TRUE(zeigtMarke()) << Rahmen().windowTitle().toStdString();

    ASSERT_NE(m_app->OpenDocumentFile(unveraendert), nullptr);
    Verarbeite();
    EXPECT_FALSE(zeigtMarke()) << Rahmen().windowTitle().toStdString();
    // A dialog of the program in between, as the place table is.
    const auto beantwortet = brn::test::BeantworteNaechstenDialog(brn::IDCANCEL);
    Befehl(brn::ID_ORTE);
    Verarbeite();
    ASSERT_TRUE(*beantwortet);
    EXPECT_FALSE(zeigtMarke()) << Rahmen().windowTitle().toStdString();
    ASSERT_EQ(m_app->OpenDocumentFile(geaendert), doc) << "the open project comes to the front";
    Verarbeite();
    EXPECT_TRUE(zeigtMarke()) << Rahmen().windowTitle().toStdString();

    Rahmen().MdiArea()->activatePreviousSubWindow();
    Verarbeite();
    EXPECT_FALSE(zeigtMarke()) << Rahmen().windowTitle().toStdString();
    Rahmen().MdiArea()->activateNextSubWindow();
    Verarbeite();
    EXPECT_TRUE(zeigtMarke()) << Rahmen().windowTitle().toStdString();
}

// A numbered project whose number an older project in the data folder already has: Ctrl+S
// proposes "4711.bn1" and asks before it replaces the old file; cancelled, the old file stays.
TEST_F(NichtsVerloren, ANumberedProjectDoesNotReplaceAnOlderOneOfTheSameNumber)
{
    const std::string alt = "altes Projekt";
    m_tmp.Write("daten/4711.BN1", alt);
    CBrantelDoc& doc = NeuesProjekt("4711");
    EXPECT_EQ(doc.Projekt.Nummer.m_cs, "4711");
    auto d = Speichere([&] { Strg(Qt::Key_S); }, {});
    ASSERT_EQ(d.vorschlaege.size(), 1);
    EXPECT_EQ(d.vorschlaege[0].toStdString(), (m_daten / "4711.bn1").string());
    EXPECT_EQ(Inhalt(m_daten / "4711.BN1"), alt);
    EXPECT_TRUE(doc.IsModified());
}

// A new project of three floors: the first Ctrl+S and "Speichern unter" propose "4711.bn3" with
// the filter of multiple occupancy.
TEST_F(NichtsVerloren, ANewThreeFloorProjectIsProposedWithItsOwnExtension)
{
    CBrantelDoc& doc = NeuesProjekt("4711");
    // The layout's occupancy table: three floors.
    Befehl(brn::ID_AUFBAU);
    Verarbeite();
    CBrnMasterDLG& master = *Ansicht().m_pMaster;
    ASSERT_TRUE(master.isVisible());
    QTreeWidgetItem* element = master.AktElement();
    ASSERT_NE(element, nullptr);
    ASSERT_GT(element->childCount(), 0);
    QTreeWidget* baum = master.Baum();
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(element->child(0)).center());
    Verarbeite();
    CPInitBeleg* beleg = nullptr;
    for (CBrnDialog* s : master.Seiten())
        if (!beleg) beleg = dynamic_cast<CPInitBeleg*>(s);
    ASSERT_NE(beleg, nullptr);
    ASSERT_TRUE(beleg->isVisible());
    QComboBox* belegungen = beleg->Belegungen();
    belegungen->setCurrentIndex(2);
    emit belegungen->activated(2);
    Verarbeite();
    ASSERT_EQ(doc.Mehrfachbelegung, 1);
    ASSERT_EQ(doc.Aufbau.Belegungen.m_sW, 3);
    UebernimmUndSchliesse(0);
    ASSERT_EQ(doc.Mehrfachbelegung, 1);

    for (int nBefehl : {brn::ID_FILE_SAVE, brn::ID_FILE_SAVE_AS}) {
        SCOPED_TRACE(nBefehl);
        auto d = Speichere([&] { nBefehl == brn::ID_FILE_SAVE ? Strg(Qt::Key_S) : Befehl(nBefehl); }, {});
        ASSERT_EQ(d.vorschlaege.size(), 1);
        EXPECT_EQ(d.vorschlaege[0].toStdString(), (m_daten / "4711.bn3").string());
        EXPECT_TRUE(d.filter[0].contains("*.bn3")) << d.filter[0].toStdString();
        EXPECT_FALSE(d.filter[0].contains("*.bn1")) << d.filter[0].toStdString();
    }
    auto d = Speichere([&] { Strg(Qt::Key_S); }, {"4711.bn3"});
    EXPECT_TRUE(fs::exists(m_daten / "4711.bn3"));
    EXPECT_FALSE(fs::exists(m_daten / "4711.BN1"));
    EXPECT_FALSE(fs::exists(m_daten / "4711.bn1"));
}

// ---------------------------------------------------------------- the presets cancelled

// "Allgemeine Voreinstellungen" without a project, cancelled: the settings file is byte for byte
// what it was, and a new project takes the layer build-up of the settings (on), not a 0. With a
// project it shows the project's settings; cancelled, the calculation mode and the input limits
// the program had are back.
TEST_F(NichtsVerloren, CancelledPresetsChangeNothingOnDiskOrInMemory)
{
    const fs::path ini = brn::AppIni().Path();
    const std::string vorher = Inhalt(ini);
    bool bGeoeffnet = false;
    auto abbruch = [&](bool bSchichtenErwartet) {
        return brn::test::BeantworteNaechstenDialog([&, bSchichtenErwartet](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgVoreinstellung*>(modal);
            ASSERT_NE(dlg, nullptr);
            bGeoeffnet = true;
            EXPECT_EQ(dlg->m_pSchichten->isChecked(), bSchichtenErwartet);
            QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_ABBRECHEN), Qt::LeftButton);
        });
    };
    auto fertig = abbruch(true);
    Befehl(brn::ID_VOREINSTELLUNGEN);
    Verarbeite();
    ASSERT_TRUE(*fertig);
    ASSERT_TRUE(bGeoeffnet);
    EXPECT_EQ(Inhalt(ini), vorher);

    CBrantelDoc& doc = NeuesProjekt("");
    EXPECT_EQ(doc.WdwSchichten, 1);

    // The project's own setting is shown; the program's mode and limits come back on cancel.
    doc.WdwSchichten = 0;
    brn::ProgramState().m_restriktiv = false;
    brn::ProgramState().m_eingabeGrenzen = 2;
    const std::string mitProjekt = Inhalt(ini);
    bGeoeffnet = false;
    fertig = abbruch(false);
    Befehl(brn::ID_VOREINSTELLUNGEN);
    Verarbeite();
    ASSERT_TRUE(*fertig);
    ASSERT_TRUE(bGeoeffnet);
    EXPECT_EQ(Inhalt(ini), mitProjekt);
    EXPECT_FALSE(brn::ProgramState().m_restriktiv);
    EXPECT_EQ(brn::ProgramState().m_eingabeGrenzen, 2);
    EXPECT_EQ(doc.WdwSchichten, 0);
}

// ---------------------------------------------------------------- crash copies of other programs

namespace {

constexpr const char* kKopie = "BrnTempCalc.$$$";

// Crash copies in the per-user folder before the start: one of a program that has gone (the wood
// stove), one of a program still running (it holds its folder's lock: the gas project).
class Wiederherstellen : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override
    {
        const fs::path temp = brn::UserFolder("temp");
        m_verwaist = temp / "lauf-999991-abcdef";
        m_laufend = temp / "lauf-999992-ghijkl";
        for (const auto& [ordner, beispiel] : {std::pair{m_verwaist, "Holzofen-Mauerwerk.bn1"},
                                               std::pair{m_laufend, "Gas-Nebenluft.bn1"}}) {
            fs::create_directory(ordner);
            fs::copy_file(fs::path(BRN_EXAMPLES) / beispiel, ordner / kKopie);
        }
        m_fd = ::open(m_laufend.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(m_fd, 0);
        ASSERT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
        brn::ProgramState().m_messages = &m_ja;
    }
    void TearDown() override
    {
        if (m_fd >= 0) ::close(m_fd);
        ProgrammTest::TearDown();
    }
    CJaMeldungen m_ja;
    fs::path m_verwaist, m_laufend;
    int m_fd = -1;
};

}  // namespace

// The start asks once, for the program that has gone, and opens its system; the running
// program's copy is neither offered nor touched. The clean end removes the copy it took over and
// its own, and leaves the running program's.
TEST_F(Wiederherstellen, OnlyTheCopyOfAProgramThatHasGoneIsOffered)
{
    ASSERT_EQ(m_ja.m_texte.size(), 1u);
    EXPECT_NE(m_ja.m_texte[0].find("nicht ordnungsgemäß beendet"), std::string::npos) << m_ja.m_texte[0];
    ASSERT_EQ(m_app->m_arrDocs.size(), 1u);
    CBrantelDoc& doc = *m_app->m_arrDocs.front();
    CBrantelDoc holzofen;
    ASSERT_TRUE(holzofen.OnOpenDocument(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1"));
    EXPECT_EQ(doc.Aufbau.Feuerstaette.m_sW, holzofen.Aufbau.Feuerstaette.m_sW);
    EXPECT_TRUE(doc.GetPathName().empty());

    // A calculation writes this program's own copy beside the others.
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    const fs::path eigene = CBrantelDoc::TempCalcPfad();
    ASSERT_TRUE(fs::exists(eigene));
    EXPECT_NE(eigene.parent_path(), m_verwaist);
    EXPECT_NE(eigene.parent_path(), m_laufend);

    const std::string laufend = Inhalt(m_laufend / kKopie);
    m_app->ExitInstance();
    EXPECT_FALSE(fs::exists(m_verwaist));
    EXPECT_FALSE(fs::exists(eigene.parent_path()));
    EXPECT_EQ(Inhalt(m_laufend / kKopie), laufend);
}

// ---------------------------------------------------------------- undo of page input

namespace {

constexpr int kIdHoehe = 1064;       // "geodätische Höhe" of the base-data page
constexpr int kIdSE = 1068;          // "Strömungstechnische Sicherheitszahl" S_E
constexpr int kIdEinstelldruck = 1101;  // setting pressure of the secondary-air device

class SeitenRueckgaengig : public NichtsVerloren {
protected:
    CBrantelDoc& Oeffne(const char* name)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        EXPECT_NE(pDoc, nullptr);
        Verarbeite();
        return *pDoc;
    }
    // The field of the page the key opens in the schematic (Ctrl and the menu's letter).
    CParsedEdit* Feld(Qt::Key taste, int nId)
    {
        CBrantelView& v = Ansicht();
        if (!v.m_pMaster || !v.m_pMaster->isVisible()) Strg(taste);
        if (!v.m_pMaster) return nullptr;
        for (CBrnDialog* s : v.m_pMaster->Seiten())
            if (auto* f = dynamic_cast<CParsedEdit*>(s->GetDlgItem(nId)); f && f->isVisible()) return f;
        return nullptr;
    }
    static void Tippe(CParsedEdit* f, const char* text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // A key as the keyboard gives it: to the widget that has the focus, else to the active window.
    static void Taste(Qt::Key taste, Qt::KeyboardModifiers mods)
    {
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel) ziel = QApplication::activeWindow();
        ASSERT_NE(ziel, nullptr) << "no window takes the keys";
        QTest::keyClick(ziel, taste, mods);
        Verarbeite();
    }
    bool Aktiv(int nBefehl)
    {
        QAction* a = brn::ui::Befehl(nBefehl);
        Rahmen().UpdateCommand(nBefehl, a);
        return a->isEnabled();
    }
};

// The draught at the inlet of the first load case: what the results show first; NaN without one.
double Pz(const CBrantelDoc& doc)
{
    if (!doc.ErgebnisGueltig || doc.SKopf.aErgebnisse.empty()) return std::nan("");
    return doc.SKopf.aErgebnisse.front()->Pz;
}

}  // namespace

// The wood stove: height 500 m and S_E 1.2 typed on the base-data page, Ctrl+E from the page, then
// Ctrl+Z: the values and the results of the opened project come back, Ctrl+Y brings the typed ones
// with their results again. The keys reach the document's window once the guided input has closed.
TEST_F(SeitenRueckgaengig, BaseDataEditsUndoAndRedoWithTheirResults)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CGrunddaten& g = doc.Aufbau.Grunddaten;
    const double dHoehe = g.m_cwdGeoHoehe.m_dW;
    const double dSE = g.m_cwdSE.m_dW;
    ASSERT_NE(dHoehe, 500.0);
    ASSERT_NE(dSE, 1.2);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    const double dPzVorher = Pz(doc);

    CParsedEdit* hoehe = Feld(Qt::Key_G, kIdHoehe);
    CParsedEdit* se = Feld(Qt::Key_G, kIdSE);
    ASSERT_TRUE(hoehe && se);
    Tippe(hoehe, "500");
    Tippe(se, "1.2");
    Taste(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    ASSERT_EQ(g.m_cwdGeoHoehe.m_dW, 500.0);
    ASSERT_EQ(g.m_cwdSE.m_dW, 1.2);
    const double dPzNeu = Pz(doc);
    ASSERT_NE(dPzNeu, dPzVorher) << "the height changes the air's density and the draught";

    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, dHoehe);
    EXPECT_EQ(g.m_cwdSE.m_dW, dSE);
    EXPECT_EQ(Pz(doc), dPzVorher);
    EXPECT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN));
    EXPECT_FALSE(Aktiv(brn::ID_RUECKGAENGIG));

    Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 500.0);
    EXPECT_EQ(g.m_cwdSE.m_dW, 1.2);
    EXPECT_EQ(Pz(doc), dPzNeu);
    EXPECT_TRUE(Aktiv(brn::ID_RUECKGAENGIG));
}

// The same for the secondary-air device's setting pressure on the gas project.
TEST_F(SeitenRueckgaengig, TheSecondaryAirDevicesSettingPressureUndoesAndRedoes)
{
    CBrantelDoc& doc = Oeffne("Gas-Nebenluft.bn1");
    const double dVorher = doc.NebenLuft.cwdA0.m_dW;
    ASSERT_NE(dVorher, 12.0);
    CParsedEdit* druck = Feld(Qt::Key_L, kIdEinstelldruck);
    ASSERT_NE(druck, nullptr);
    Tippe(druck, "12");
    Taste(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(doc.NebenLuft.cwdA0.m_dW, 12.0);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.NebenLuft.cwdA0.m_dW, dVorher);
    Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc.NebenLuft.cwdA0.m_dW, 12.0);
}

// The wood stove: height 600 m typed on the base-data page and calculated ("Ergebnis"), then 700 m,
// Ctrl+Z back to 600 m, then 800 m calculated. The 700 m are gone for good: "Wiederherstellen" is
// disabled, Ctrl+Y keeps 800 m, and Ctrl+S writes 800 m, which the file read again holds. Ctrl+Z
// steps back through 600 m to the opened 325 m with the sample's own result; a height typed there
// and not calculated ends the redo history too, and stays through Ctrl+Y.
TEST_F(SeitenRueckgaengig, NewInputAfterAnUndoEndsTheRedoHistory)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    const CGrunddaten& g = doc.Aufbau.Grunddaten;
    ASSERT_EQ(g.m_cwdGeoHoehe.m_dW, 325.0);
    const auto hoehe = [&](const char* text) {
        CParsedEdit* feld = Feld(Qt::Key_G, kIdHoehe);
        ASSERT_NE(feld, nullptr);
        Tippe(feld, text);
    };
    const auto hoeheRechnen = [&](const char* text) {
        hoehe(text);
        Befehl(brn::ID_BERECHNUNG);  // the toolbar's "Ergebnis"
        Verarbeite();
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
    };
    hoeheRechnen("600");
    hoeheRechnen("700");
    ASSERT_EQ(g.m_cwdGeoHoehe.m_dW, 700.0);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(g.m_cwdGeoHoehe.m_dW, 600.0);
    ASSERT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN));

    hoeheRechnen("800");
    EXPECT_FALSE(Aktiv(brn::ID_WIEDERHERSTELLEN));
    Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 800.0);
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(doc.IsModified());
    {
        brn::CHeadlessView keineAnsicht;
        CBrantelDoc gelesen;
        gelesen.SetView(&keineAnsicht);
        ASSERT_TRUE(gelesen.OnOpenDocument(doc.GetPathName()));
        EXPECT_EQ(gelesen.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    }

    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 600.0);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 325.0);
    // Holzofen-Mauerwerk.rechnung.md: P_Z = 29.71753 - 1.5 * 0.84604 + 0.07937 = 28.5278 Pa
    EXPECT_NEAR(Pz(doc), 28.5278, 0.01);
    ASSERT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN));

    // Typed on the page and left there, the page still up (its fields keep Ctrl+Z and Ctrl+Y for
    // their own typing): the menu's "Wiederherstellen" takes the page over and keeps what it holds.
    hoehe("500");
    ASSERT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN)) << "the document has not seen the page yet";
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 500.0);
    EXPECT_FALSE(Aktiv(brn::ID_WIEDERHERSTELLEN));
    ASSERT_TRUE(Aktiv(brn::ID_RUECKGAENGIG));
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 325.0);
    ASSERT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN));
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 500.0);
}

// An edit the input check refuses (a height of 9000 m) can be taken back: "Rückgängig" is offered
// after the refused run and restores the height the project had, with its results; redo brings
// the refused input back.
TEST_F(SeitenRueckgaengig, UndoAfterAFailedCheckRestoresTheInput)
{
    CBrantelDoc& doc = Oeffne("Holzofen-Mauerwerk.bn1");
    CGrunddaten& g = doc.Aufbau.Grunddaten;
    const double dHoehe = g.m_cwdGeoHoehe.m_dW;
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    const double dPzVorher = Pz(doc);
    ASSERT_FALSE(std::isnan(dPzVorher));
    CParsedEdit* hoehe = Feld(Qt::Key_G, kIdHoehe);
    ASSERT_NE(hoehe, nullptr);
    Tippe(hoehe, "9000");
    m_meldungen.m_entries.clear();
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_FALSE(m_meldungen.m_entries.empty()) << "the check refuses the height";
    ASSERT_EQ(g.m_cwdGeoHoehe.m_dW, 9000.0);
    ASSERT_EQ(doc.ErgebnisGueltig, 0);

    ASSERT_TRUE(Aktiv(brn::ID_RUECKGAENGIG));
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, dHoehe);
    EXPECT_EQ(Pz(doc), dPzVorher);
    ASSERT_TRUE(Aktiv(brn::ID_WIEDERHERSTELLEN));
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    EXPECT_EQ(g.m_cwdGeoHoehe.m_dW, 9000.0);
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
}
