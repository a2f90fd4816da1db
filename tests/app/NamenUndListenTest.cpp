// Names and lists, through the program as main() wires it: a saved project always carries its
// kind's extension, the window menu names an unsaved project by the kind it has now, the print
// options name the project and keep the export format chosen last, a print verb that fails leaves
// the recent-file list alone, PRINT finds its project in the data folder the open dialog uses, and
// each crash copy offered at the start is named by its project.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "app/exchange/AutomatikLauf.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "exchange/CBefehlszeile.h"
#include "kernel/CDocWertQuelle.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "reports/CLlDialoge.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using brn::test::ImOrdner;

void KopiereFormulare(const fs::path& ziel)
{
    for (const auto& e : fs::directory_iterator(fs::path(BRN_EXAMPLES).parent_path() / "forms"))
        fs::copy_file(e.path(), ziel / e.path().filename(), fs::copy_options::overwrite_existing);
}

class NamenUndListen : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { KopiereFormulare(brn::ProgramState().m_installFolder); }
    CDokumentFenster* Oeffne(const char* name)
    {
        fs::create_directories(m_tmp.Path() / "projekte");
        if (!m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path() / "projekte", name))) return nullptr;
        Verarbeite();
        return Rahmen().AktivesFenster();
    }
    // "Speichern &unter..." with the name typed into the program's file dialog.
    void SpeichernUnter(const QString& name)
    {
        auto fertig = brn::test::BeantworteNaechstenDialog([name](QWidget* modal) {
            auto* dlg = qobject_cast<QFileDialog*>(modal);
            if (!dlg) {
                ADD_FAILURE() << "not the file dialog: " << modal->windowTitle().toStdString();
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            if (QWidget* fokus = QApplication::focusWidget(); fokus && dlg->isAncestorOf(fokus)) fokus->clearFocus();
            dlg->selectFile(name);
            QMetaObject::invokeMethod(dlg, "accept");
        });
        Befehl(brn::ID_FILE_SAVE_AS);
        Verarbeite();
        EXPECT_TRUE(*fertig);
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& e : m_meldungen.m_entries) t.push_back(e.text);
        return t;
    }
};

// ---------------------------------------------------------------- the save dialog

// A name without the project's extension gets it, also one with a dot of its own; one that ends in
// it, in whatever case, is kept as typed. The open dialog lists projects by that extension.
TEST_F(NamenUndListen, ASavedNameAlwaysEndsInTheProjectsExtension)
{
    CDokumentFenster* f = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(f, nullptr);
    const fs::path ordner = m_tmp.Path() / "projekte";
    struct Fall {
        const char* getippt;
        const char* gespeichert;
    };
    for (const Fall& fall : {Fall{"Haus 3.OG", "Haus 3.OG.bn1"}, Fall{"Dach", "Dach.bn1"}, Fall{"Keller.BN1", "Keller.BN1"},
                             Fall{"Anbau.bn3", "Anbau.bn3.bn1"}}) {
        SCOPED_TRACE(fall.getippt);
        SpeichernUnter(QString::fromStdString((ordner / fall.getippt).string()));
        EXPECT_EQ(f->Dokument().GetPathName(), (ordner / fall.gespeichert).string());
        EXPECT_TRUE(fs::is_regular_file(ordner / fall.gespeichert));
        if (std::string(fall.getippt) != fall.gespeichert) EXPECT_FALSE(fs::exists(ordner / fall.getippt));
        EXPECT_EQ(f->windowTitle().toStdString(), std::string(fall.gespeichert) + "[*]");
    }
    EXPECT_TRUE(Texte().empty()) << Texte().front();
}

// ---------------------------------------------------------------- the window menu

// A new project takes its name from the project page as a proposal; made a multiple occupancy
// afterwards, the window menu and the window's title name it with ".BN3", not with the ".BN1" the
// proposal had.
TEST_F(NamenUndListen, TheWindowMenuNamesAnUnsavedProjectByItsKind)
{
    QTest::keyClick(&Rahmen(), Qt::Key_N, Qt::ControlModifier);
    Verarbeite();
    CDokumentFenster* f = Rahmen().AktivesFenster();
    ASSERT_NE(f, nullptr);
    CBrnMasterDLG* master = f->View()->m_pMaster;
    ASSERT_TRUE(master && master->isVisible()) << "a new project opens on its project data";
    // The project page taken over as it is (no number): the file is proposed as "Unbenannt.BN1".
    QTest::mouseClick(master->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
    Verarbeite();
    CBrantelDoc& doc = f->Dokument();
    ASSERT_TRUE(doc.IsPfadVorschlag());
    ASSERT_EQ(fs::path(doc.GetPathName()).filename(), "Unbenannt.BN1");

    // What the layout's occupancy table does for a second heat generator.
    std::vector<CWShort> anzahl(2);
    for (CWShort& n : anzahl) n.m_sW = 1;
    doc.GetWert(DwSetMehrfachbelegung, 2, static_cast<const std::vector<CWShort>*>(&anzahl));
    doc.CreateAufbauMF();
    doc.SetModifiedFlag(true);
    Verarbeite();

    QMenu* fenster = Rahmen().Menu("&Fenster");
    ASSERT_NE(fenster, nullptr);
    Rahmen().AktualisiereMenu(fenster);
    std::vector<std::string> eintraege;
    for (QAction* a : fenster->actions())
        if (a->isCheckable()) eintraege.push_back(a->text().toStdString());
    EXPECT_EQ(eintraege, std::vector<std::string>{"&1 Unbenannt.BN3"});
    EXPECT_EQ(f->windowTitle().toStdString(), "Unbenannt.BN3[*]");
}

// ---------------------------------------------------------------- the print options

// Ctrl+P twice: the options name the project (by its file when it has no number) and propose the
// format chosen the time before; an export named without the format's ending gets it.
TEST_F(NamenUndListen, ThePrintOptionsNameTheProjectAndKeepTheFormatChosenLast)
{
    CDokumentFenster* f = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(f, nullptr);
    CBrantelDoc& doc = f->Dokument();
    doc.Projekt.Nummer.m_cs.clear();
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_TRUE(doc.ErgebnisGueltig);
    m_meldungen.m_entries.clear();

    const fs::path pdf = m_tmp.Path() / "Haus 3.OG";
    std::vector<std::string> titel, formate;
    const auto druckeMit = [&](bool bPdf) {
        auto fertig = brn::test::BeantworteNaechstenDialog([&, bPdf](QWidget* modal) {
            auto* optionen = qobject_cast<brn::reports::CLlOptionenDialog*>(modal);
            if (!optionen) {
                ADD_FAILURE() << "not the print options: " << modal->windowTitle().toStdString();
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            titel.push_back(optionen->windowTitle().toStdString());
            formate.push_back(optionen->m_pZiel->currentText().toStdString());
            if (!bPdf) {
                optionen->reject();
                return;
            }
            optionen->m_pZiel->setCurrentIndex(optionen->m_pZiel->findText("PDF"));
            optionen->m_pDatei->setText(QString::fromStdString(pdf.string()));
            optionen->accept();
        });
        ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
        f->View()->setFocus();
        QTest::keyClick(f->View(), Qt::Key_P, Qt::ControlModifier);
        Verarbeite();
        EXPECT_TRUE(*fertig);
    };
    druckeMit(true);
    EXPECT_TRUE(fs::is_regular_file(m_tmp.Path() / "Haus 3.OG.pdf"));
    EXPECT_FALSE(fs::exists(pdf));
    druckeMit(false);
    ASSERT_EQ(formate.size(), 2u);
    EXPECT_EQ(formate[0], "RTF");
    EXPECT_EQ(formate[1], "PDF");
    EXPECT_EQ(titel[0], "Drucke Projekt: Holzofen-Mauerwerk");
    EXPECT_EQ(titel[1], titel[0]);
    EXPECT_TRUE(Texte().empty()) << Texte().front();
}

// ---------------------------------------------------------------- crash copies of runs that have gone

constexpr const char* kKopie = "BrnTempCalc.$$$";

// Two programs that have gone, each with the crash copy of another project.
class ZweiAbsturzkopien : public NamenUndListen {
protected:
    void VorDemStart() override
    {
        const fs::path temp = brn::UserFolder("temp");
        const std::pair<const char*, const char*> kopien[] = {{"Holzofen-Mauerwerk.bn1", "Haus Meier"},
                                                              {"Gas-Nebenluft.bn1", "Schule Nord"}};
        int i = 0;
        for (const auto& [beispiel, nummer] : kopien) {
            CBrantelDoc quelle;
            ASSERT_TRUE(quelle.OnOpenDocument(fs::path(BRN_EXAMPLES) / beispiel));
            quelle.Projekt.Nummer.m_cs = nummer;
            ASSERT_TRUE(quelle.SaveTempCalc());
            const fs::path ordner = temp / ("lauf-99999" + std::to_string(i++) + "-abcdef");
            fs::create_directory(ordner);
            fs::rename(CBrantelDoc::TempCalcPfad(), ordner / kKopie);
        }
        m_meldungen.m_entries.clear();
    }
};

// Each question names the project of its copy, so that the user knows which one a Yes loads.
TEST_F(ZweiAbsturzkopien, EachRecoveryQuestionNamesItsProject)
{
    const std::vector<std::string> fragen = Texte();
    ASSERT_EQ(fragen.size(), 2u);
    for (const std::string& frage : fragen) EXPECT_NE(frage.find("nicht ordnungsgemäß beendet"), std::string::npos) << frage;
    const bool bMeierZuerst = fragen[0].find("Haus Meier") != std::string::npos;
    EXPECT_NE(fragen[bMeierZuerst ? 0 : 1].find("Projekt „Haus Meier“"), std::string::npos) << fragen[0];
    EXPECT_NE(fragen[bMeierZuerst ? 1 : 0].find("Projekt „Schule Nord“"), std::string::npos) << fragen[1];
    // The questions' default (Cancel, which keeps the copies) loaded neither.
    EXPECT_TRUE(m_app->m_arrDocs.empty());
}

// ---------------------------------------------------------------- command lines

// The program started with a command line, wired as main() wires it.
class Befehlszeile : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
        brn::reports::LlSetzeDruckerListe({}, false);
    }
    void Starte(const std::vector<std::string>& argumente, const std::string& ordner)
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
        m_meldungen.m_entries.clear();
        brn::test::RichteAppOrdnerEin(m_tmp.Path() / ordner);
        KopiereFormulare(brn::InstallFolder());
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        m_app->m_modus = LeseBefehlszeile(argumente);
        m_app->m_dialoge.automatik = AutomatikLauf;
        brn::test::OhneStartfragen(*m_app);
    }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
};

// "-p" lists the project among the recent files once it has printed it; a run that printed
// nothing (no printer) leaves the list as it was.
TEST_F(Befehlszeile, APrintVerbThatFailsLeavesTheRecentFilesAlone)
{
    const fs::path projekt = brn::test::KopiereBeispiel(m_tmp.Path(), "Holzofen-Mauerwerk.bn1");
    const fs::path aus = m_tmp.Path() / "aus";
    fs::create_directories(aus);
    struct Fall {
        std::vector<std::string> drucker;
        int nStatus;
        bool bGelistet;
    };
    int i = 0;
    for (const Fall& f : {Fall{{}, ENDE_FEHLER, false}, Fall{{"Laser"}, ENDE_ERFOLG, true}}) {
        SCOPED_TRACE(f.drucker.empty() ? "no printer" : "a printer");
        Starte({"-p", projekt.string()}, "lauf" + std::to_string(i++));
        brn::reports::LlSetzeDateiDrucker(f.drucker, aus);
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->m_nEndeNachStart.has_value());
        EXPECT_EQ(*m_app->m_nEndeNachStart, f.nStatus);
        const std::string erste = brn::AppIni().GetString("Recent File List", "File1", "");
        if (f.bGelistet)
            EXPECT_EQ(fs::path(erste), fs::weakly_canonical(projekt));
        else
            EXPECT_EQ(erste, "");
        EXPECT_EQ(m_app->m_recentFiles.Dateien().empty(), !f.bGelistet);
    }
}

// Without a data folder in the settings PRINT takes its project from the working folder, where the
// open and save dialogs are too; the file's extension counts in any case ("Haus.BN1" as another
// program writes it).
TEST_F(Befehlszeile, PrintWithoutADataFolderFindsTheProjectInTheWorkingFolder)
{
    int i = 0;
    for (const char* datei : {"Haus.bn1", "Haus.BN1"}) {
        SCOPED_TRACE(datei);
        const fs::path arbeit = m_tmp.Path() / ("arbeit" + std::to_string(i));
        fs::create_directories(arbeit);
        fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", arbeit / datei);
        const fs::path pdf = m_tmp.Path() / ("Haus" + std::to_string(i) + ".pdf");
        Starte({"<PRINT PROJEKT=\"Haus\" DATEI=\"" + pdf.string() + "\" FORMAT=PDF>"}, "lauf" + std::to_string(i++));
        ASSERT_EQ(brn::AppIni().GetString("Global", "DatPfad", ""), "");
        ImOrdner im(arbeit);
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->m_nEndeNachStart.has_value());
        EXPECT_EQ(*m_app->m_nEndeNachStart, ENDE_ERFOLG);
        EXPECT_TRUE(fs::is_regular_file(pdf));
    }
}

// A project named on the command line without its folder ("brantel Haus.bn1" in a shell) is the
// one in the working folder, wherever the program works later: the window, the recent files and the
// print options' proposal name it by its full path.
TEST_F(Befehlszeile, AProjectNamedWithoutItsFolderIsKnownByItsFullPath)
{
    const fs::path arbeit = m_tmp.Path() / "arbeit";
    fs::create_directories(arbeit);
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", arbeit / "Haus.bn1");
    Starte({"Haus.bn1"}, "lauf");
    CBrantelDoc* doc = nullptr;
    {
        ImOrdner im(arbeit);
        ASSERT_TRUE(m_app->InitInstance());
        QApplication::processEvents();
        ASSERT_EQ(m_app->m_arrDocs.size(), 1u);
        doc = m_app->m_arrDocs.front();
    }
    EXPECT_EQ(fs::path(doc->GetPathName()), arbeit / "Haus.bn1");
    EXPECT_EQ(fs::path(brn::AppIni().GetString("Recent File List", "File1", "")), arbeit / "Haus.bn1");
    ASSERT_TRUE(doc->ErgebnisGueltig);

    fs::path vorschlag;
    auto fertig = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
        auto* optionen = qobject_cast<brn::reports::CLlOptionenDialog*>(modal);
        if (optionen) vorschlag = optionen->Datei();
        static_cast<QDialog*>(modal)->reject();
    });
    CDokumentFenster* f = m_app->Rahmen().FensterVon(doc);
    ASSERT_NE(f, nullptr);
    f->View()->setFocus();
    QTest::keyClick(f->View(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(*fertig);
    EXPECT_EQ(vorschlag.parent_path(), arbeit);
}

// A DATEI without a folder, or with a relative one, is written where the program was started, as
// any relative name typed into a shell.
TEST_F(Befehlszeile, PrintWritesARelativeFileIntoTheWorkingFolder)
{
    int i = 0;
    for (const char* datei : {"Haus.pdf", "aus/Haus.pdf"}) {
        SCOPED_TRACE(datei);
        const fs::path arbeit = m_tmp.Path() / ("arbeit" + std::to_string(i));
        fs::create_directories(arbeit / "aus");
        fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", arbeit / "Haus.bn1");
        Starte({"<PRINT PROJEKT=\"Haus\" DATEI=\"" + std::string(datei) + "\" FORMAT=PDF>"}, "lauf" + std::to_string(i++));
        ImOrdner im(arbeit);
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->m_nEndeNachStart.has_value());
        EXPECT_EQ(*m_app->m_nEndeNachStart, ENDE_ERFOLG);
        EXPECT_TRUE(fs::is_regular_file(arbeit / datei));
    }
}

}  // namespace
