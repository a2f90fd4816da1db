// The frame as a planner meets it, through the main window main() builds: German in Qt's own file
// dialog, the about box from the user data, the program's icon, a title that names the saved
// project and marks unsaved changes, a sketch bar that forgets a closed project, the secondary-air
// button and key, the help without a browser, a read-only field that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CStandardToolBar.h"
#include "app/CStartDialoge.h"
#include "app/CdlgSkizzeBar.h"
#include "app/ProgrammTest.h"
#include "database/AnwenderDaten.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/elements/CDlgNLV.h"
#include "document/CBrantelDoc.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"

namespace fs = std::filesystem;

namespace {

class RahmenUndSprache : public brn::test::ProgrammTest {
protected:
    fs::path Kopie(const std::string& name) { return brn::test::KopiereBeispiel(m_tmp.Path(), name); }
    CDokumentFenster* Oeffne(const std::string& name)
    {
        m_app->OpenDocumentFile(Kopie(name));
        Verarbeite();
        return Rahmen().AktivesFenster();
    }
    // The title as the window system shows it: "[*]" is "*" while the window is modified.
    static QString Gezeigt(const QWidget* w)
    {
        QString t = w->windowTitle();
        return t.replace("[*]", w->isWindowModified() ? "*" : "");
    }
    // Runs the command while a modal dialog is answered by antwort, as soon as it is up.
    static void MitDialog(int nBefehl, const std::function<bool(QWidget*)>& antwort)
    {
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && antwort(modal))
                suche.stop();
        });
        suche.start(20);
        Befehl(nBefehl);
        suche.stop();
        Verarbeite();
    }
    CBrnMasterDLG* Master()
    {
        CDokumentFenster* f = Rahmen().AktivesFenster();
        return f ? f->View()->m_pMaster : nullptr;
    }
};

}  // namespace

// ---------------------------------------------------------------- German and the program's name

// The open dialog lists a project with its date and size in German, as the rest of the dialog
// speaks, whatever language the system has; its type names the program's project, not "unknown".
TEST_F(RahmenUndSprache, TheFileDialogListsDatesSizesAndTypesInGerman)
{
    const fs::path datei = Kopie("Gas-Nebenluft.bn1");
    brn::AppIni().WriteString("Global", "DatPfad", m_tmp.Path().string());
    QString groesse, typ, datum;
    MitDialog(brn::ID_FILE_OPEN, [&](QWidget* modal) {
        auto* dlg = qobject_cast<QFileDialog*>(modal);
        if (!dlg) return false;
        auto* liste = dlg->findChild<QTreeView*>("treeView");
        if (!liste || !liste->model()) return false;
        const QAbstractItemModel* m = liste->model();
        for (int r = 0; r < m->rowCount(liste->rootIndex()); ++r) {
            if (m->index(r, 0, liste->rootIndex()).data().toString() != "Gas-Nebenluft.bn1") continue;
            groesse = m->index(r, 1, liste->rootIndex()).data().toString();
            typ = m->index(r, 2, liste->rootIndex()).data().toString();
            datum = m->index(r, 3, liste->rootIndex()).data().toString();
            dlg->reject();
            return true;
        }
        return false;  // the folder is still being read
    });
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QFileInfo info(QString::fromStdString(datei.string()));
    EXPECT_EQ(datum, deutsch.toString(info.lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(groesse, deutsch.formattedDataSize(info.size()));
    EXPECT_FALSE(typ.isEmpty());
    EXPECT_NE(typ, "unknown");
    EXPECT_EQ(typ, "Brantel-Projekt");
}

// "Hilfe" names the program, not an internal code; the about box shows the user data's company and
// links to its web address only where the user data give one.
TEST_F(RahmenUndSprache, TheAboutEntryAndBoxNameTheProgramAndTheOperator)
{
    EXPECT_EQ(brn::ui::Befehl(brn::ID_APP_ABOUT)->text(), QString::fromUtf8("Inf&o über Brantel..."));

    Anwender() = {};
    bool bLink = true;
    MitDialog(brn::ID_APP_ABOUT, [&](QWidget* modal) {
        auto* about = dynamic_cast<CAboutDlg*>(modal);
        if (!about) return false;
        bLink = about->HomePage()->isVisible();
        about->accept();
        return true;
    });
    EXPECT_FALSE(bLink);

    Anwender().strName1 = "Schornsteinbau Muster GmbH";
    Anwender().strWWW = "www.muster-schornstein.de";
    QString link;
    MitDialog(brn::ID_APP_ABOUT, [&](QWidget* modal) {
        auto* about = dynamic_cast<CAboutDlg*>(modal);
        if (!about) return false;
        bLink = about->HomePage()->isVisible();
        link = about->HomePage()->text();
        about->accept();
        return true;
    });
    EXPECT_TRUE(bLink);
    EXPECT_EQ(link, "www.muster-schornstein.de");
}

// A document window carries the program's emblem, not the toolkit's logo.
TEST_F(RahmenUndSprache, TheDocumentWindowCarriesTheProgramsIcon)
{
    Befehl(brn::ID_FILE_NEW);
    Verarbeite();
    QMdiSubWindow* w = Rahmen().MdiArea()->activeSubWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_FALSE(w->windowIcon().pixmap(16, 16).isNull());
    EXPECT_EQ(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// ---------------------------------------------------------------- the frame

// The title names the project as "&Fenster" does: "Unbenannt" before the first save, the file's
// name after it. A change marks it with "*" at once, a save takes the mark away, in the window's
// title and the main window's alike.
TEST_F(RahmenUndSprache, TheTitleNamesTheSavedProjectAndMarksUnsavedChanges)
{
    Befehl(brn::ID_FILE_NEW);
    Verarbeite();
    CDokumentFenster* f = Rahmen().AktivesFenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Gezeigt(&Rahmen()).contains("Unbenannt")) << Gezeigt(&Rahmen()).toStdString();

    const fs::path ziel = m_tmp.Path() / "Neubau.bn1";
    MitDialog(brn::ID_FILE_SAVE, [&](QWidget* modal) {
        auto* dlg = qobject_cast<QFileDialog*>(modal);
        if (!dlg) return false;
        if (QWidget* fokus = QApplication::focusWidget(); fokus && dlg->isAncestorOf(fokus)) fokus->clearFocus();
        dlg->selectFile(QString::fromStdString(ziel.string()));
        QMetaObject::invokeMethod(dlg, "accept");
        return true;
    });
    ASSERT_TRUE(fs::exists(ziel));
    EXPECT_EQ(Gezeigt(&Rahmen()), "Brantel - [Neubau.bn1]");
    EXPECT_EQ(Gezeigt(Rahmen().MdiArea()->activeSubWindow()), "Neubau.bn1");

    f->Dokument().SetModifiedFlag(true);  // as every input change does
    Verarbeite(2);                         // not the half-second round of the toolbar
    EXPECT_EQ(Gezeigt(&Rahmen()), "Brantel - [Neubau.bn1*]");
    EXPECT_EQ(Gezeigt(Rahmen().MdiArea()->activeSubWindow()), "Neubau.bn1*");

    // A restored window shows its name in its own title bar; the main window names it too.
    Rahmen().MdiArea()->activeSubWindow()->showNormal();
    Verarbeite();
    EXPECT_EQ(Gezeigt(&Rahmen()), "Brantel - Neubau.bn1*");

    f->View()->setFocus();
    brn::test::Taste(f->View(), Qt::Key_S, Qt::ControlModifier);
    Verarbeite();
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_EQ(Gezeigt(&Rahmen()), "Brantel - Neubau.bn1");
    EXPECT_EQ(Gezeigt(Rahmen().MdiArea()->activeSubWindow()), "Neubau.bn1");
}

// Closing the last project empties the sketch bar: no description or load case of a project that
// is gone stays beside the toolbar.
TEST_F(RahmenUndSprache, TheSketchBarForgetsTheClosedProject)
{
    ASSERT_NE(Oeffne("Gas-Nebenluft.bn1"), nullptr);
    CdlgSkizzeBar* bar = Rahmen().SkizzeBar();
    ASSERT_FALSE(bar->Info()->text().isEmpty());
    Befehl(brn::ID_FILE_CLOSE);
    Verarbeite();
    ASSERT_EQ(Rahmen().AktivesFenster(), nullptr);
    EXPECT_TRUE(bar->Info()->text().isEmpty()) << bar->Info()->text().toStdString();
    EXPECT_EQ(bar->Liste()->count(), 0);
    EXPECT_EQ(Gezeigt(&Rahmen()), "Brantel");
}

// The sketch bar's list starts empty; the load cases filled in later must not be cut off, also the
// secondary-air device's longer names.
TEST_F(RahmenUndSprache, TheSketchBarShowsEveryLoadCaseWhole)
{
    const auto passt = [&](const char* wann) {
        Verarbeite();
        QComboBox* box = Rahmen().SkizzeBar()->Liste();
        ASSERT_GT(box->count(), 0) << wann;
        int nBreiteste = 0;
        for (int i = 0; i < box->count(); ++i)
            nBreiteste = std::max(nBreiteste, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        EXPECT_GE(box->width(), nBreiteste) << wann;
        EXPECT_GE(box->width(), box->sizeHint().width()) << wann;
    };
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Gas-Nebenluft.bn1"}) {
        ASSERT_NE(Oeffne(name), nullptr);
        Befehl(brn::ID_BERECHNUNG);
        passt(name);
    }
}

// On a system with the secondary-air device the toolbar's "Nebenluft" and Ctrl+L open its element,
// as the menu entry does, also after "&Bearbeiten" was opened on a project without the device.
TEST_F(RahmenUndSprache, TheSecondaryAirButtonAndCtrlLOpenTheDevice)
{
    Befehl(brn::ID_FILE_NEW);
    Verarbeite();
    QMenu* bearbeiten = Rahmen().Menu("&Bearbeiten");
    ASSERT_NE(bearbeiten, nullptr);
    emit bearbeiten->aboutToShow();
    ASSERT_FALSE(brn::ui::Befehl(brn::ID_NEBENLUFT)->isEnabled());  // the new project has none

    CDokumentFenster* f = Oeffne("Gas-Nebenluft.bn1");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Dokument().Aufbau.Nebenluft.m_sW, 0);
    const auto seiteNebenluft = [&] {
        CBrnMasterDLG* m = Master();
        if (!m || !m->isVisible() || m->AktSeite() < 0) return false;
        return dynamic_cast<CDlgNLV*>(m->Seiten()[static_cast<std::size_t>(m->AktSeite())]) != nullptr;
    };
    // The buttons follow the commands' state every half second.
    QTest::qWait(700);
    QToolButton* knopf = Rahmen().ToolBar()->Knopf(Rahmen().ToolBar()->FindCommand(brn::ID_NEBENLUFT));
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    Verarbeite();
    EXPECT_TRUE(seiteNebenluft());
    if (Master()) Master()->reject();
    Verarbeite();
    ASSERT_FALSE(seiteNebenluft());

    ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
    f->View()->setFocus();
    brn::test::Taste(f->View(), Qt::Key_L, Qt::ControlModifier);
    Verarbeite();
    EXPECT_TRUE(seiteNebenluft());
}

// ---------------------------------------------------------------- help and read-only fields

namespace {

// The desktop's page opener, standing in for a machine's "xdg-open": it notes the page and answers
// with the exit code given (3: no program found for the page).
void LegeXdgOpenAn(const fs::path& ordner, int nCode, const fs::path& notiz)
{
    fs::create_directories(ordner);
    const fs::path skript = ordner / "xdg-open";
    std::ofstream(skript) << "#!/bin/sh\necho \"$1\" >> '" << notiz.string() << "'\nexit " << nCode << "\n";
    fs::permissions(skript, fs::perms::owner_all);
}

class HilfeOhneBrowser : public RahmenUndSprache {
protected:
    void VorDemStart() override
    {
        const fs::path hilfe = brn::InstallFolder() / "help";
        fs::create_directories(hilfe);
        std::ofstream(hilfe / "index.htm") << "<html></html>";
        m_pfadVorher = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString((m_tmp.Path() / "bin").string()) + ":" + m_pfadVorher);
    }
    void TearDown() override
    {
        qputenv("PATH", m_pfadVorher);
        RahmenUndSprache::TearDown();
    }
    // F1 in the main window, then the time the opener needs to answer: until the message came, or
    // (none expected) until the opener has run and a little longer.
    void DrueckeF1(bool bMeldungErwartet)
    {
        CDokumentFenster* f = Rahmen().AktivesFenster();
        QWidget* ziel = f ? static_cast<QWidget*>(f->View()) : &Rahmen();
        ziel->setFocus();
        brn::test::Taste(ziel, Qt::Key_F1);
        for (int i = 0; i < 500; ++i) {
            if (bMeldungErwartet ? !m_meldungen.m_entries.empty() : fs::exists(m_notiz)) break;
            QTest::qWait(10);
        }
        if (!bMeldungErwartet) QTest::qWait(500);
    }
    fs::path m_notiz = m_tmp.Path() / "geoeffnet.txt";
    QByteArray m_pfadVorher;
};

}  // namespace

// F1 in the main window opens the help through the desktop's opener. Where no program takes the
// page (the opener answers with a failure), a message says that the help cannot be shown.
TEST_F(HilfeOhneBrowser, F1SaysSoWhenNoProgramShowsTheHelp)
{
    LegeXdgOpenAn(m_tmp.Path() / "bin", 3, m_notiz);
    ASSERT_NE(Oeffne("Gas-Nebenluft.bn1"), nullptr);
    m_meldungen.m_entries.clear();
    DrueckeF1(true);
    ASSERT_TRUE(fs::exists(m_notiz)) << "F1 asked nobody to show the help";
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries[0].text, brn::LoadString(brn::IDS_HILFE_FEHLER));
}

TEST_F(HilfeOhneBrowser, F1ShowsTheHelpPageQuietlyWhereAProgramTakesIt)
{
    LegeXdgOpenAn(m_tmp.Path() / "bin", 0, m_notiz);
    m_meldungen.m_entries.clear();
    DrueckeF1(false);
    ASSERT_TRUE(fs::exists(m_notiz));
    std::ifstream notiz(m_notiz);
    std::string url;
    std::getline(notiz, url);
    EXPECT_TRUE(url.ends_with("/help/index.htm")) << url;
    EXPECT_TRUE(m_meldungen.m_entries.empty());
}

// The base-data page's outdoor temperature is the standard's: the field looks read-only, and a key
// typed into it says why in the prompt line instead of only beeping.
TEST_F(RahmenUndSprache, TheFixedOutdoorTemperatureLooksReadOnlyAndSaysWhy)
{
    CDokumentFenster* f = Oeffne("Gas-Nebenluft.bn1");
    ASSERT_NE(f, nullptr);
    Befehl(brn::ID_GRUNDDATEN);
    Verarbeite();
    CBrnMasterDLG* m = Master();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(brn::test::ZeigeAktiv(m));
    auto* seite = dynamic_cast<CDlgGrunddaten*>(m->Seiten()[static_cast<std::size_t>(m->AktSeite())]);
    ASSERT_NE(seite, nullptr);
    auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(1072));  // "&Außenlufttemperatur"
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isReadOnly());
    EXPECT_EQ(feld->palette().color(QPalette::Base), feld->palette().color(QPalette::Window));
    const double dVorher = f->Dokument().Aufbau.Grunddaten.m_cwdTl.m_dW;
    QTest::mouseClick(feld, Qt::LeftButton);
    brn::test::Taste(feld, Qt::Key_5);
    Verarbeite();
    // The prompt line of the page, which its fields speak to.
    const QString prompt = seite->m_pPrompt ? seite->m_pPrompt->text() : QString();
    EXPECT_TRUE(prompt.contains("DIN EN 13384-1")) << prompt.toStdString();
    EXPECT_DOUBLE_EQ(f->Dokument().Aufbau.Grunddaten.m_cwdTl.m_dW, dVorher);
}
