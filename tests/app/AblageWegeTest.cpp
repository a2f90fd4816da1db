// What a planner has on an open page when the project is saved, through every way the program as
// main() wires it saves: the menu, Ctrl+S, "Speichern unter", the close question of a window, the
// end of the program and the crash copy of a calculation. Each takes the page over and writes a file
// that opens again. A project text typed after a calculation keeps the result, in memory and on
// disk; a file another program wrote since it was opened is not replaced without a question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtCore/QTimer>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIdsNichtGespeichert = 61698;  // "Das Dokument konnte nicht gespeichert werden."
constexpr int kIdsFremdGeschrieben = 10980;  // the file was written by someone else since

// A project as a second program leaves it: the file read and written by a document of its own.
void SchreibeAlsAndererEin(const fs::path& datei, const std::string& nummer)
{
    brn::CHeadlessView keineAnsicht;  // the other program's pages are not this one's
    CBrantelDoc anderer;
    anderer.SetView(&keineAnsicht);
    ASSERT_TRUE(anderer.OnOpenDocument(datei));
    anderer.Projekt.Nummer.m_cs = nummer;
    ASSERT_TRUE(anderer.OnSaveDocument(datei));
}

// The project number the file holds; "<nicht lesbar>" when it does not open.
std::string NummerIn(const fs::path& datei)
{
    brn::CHeadlessView keineAnsicht;
    CBrantelDoc gelesen;
    gelesen.SetView(&keineAnsicht);
    if (!gelesen.OnOpenDocument(datei)) return "<nicht lesbar>";
    return gelesen.Projekt.Nummer.m_cs;
}

// Answers the question about a file written by someone else with the answer given, everything else
// with its default; keeps every text.
class CAntwortAufFremde : public brn::IMessageSink {
public:
    explicit CAntwortAufFremde(int nAntwort) : m_nAntwort(nAntwort) {}
    int Show(const std::string& text, int buttons, int, int defaultAnswer) override
    {
        m_texte.push_back(text);
        m_knoepfe.push_back(buttons);
        return text.find(m_frage) != std::string::npos ? m_nAntwort : defaultAnswer;
    }
    void Beep() override {}
    // How often the question was asked.
    int Gefragt() const
    {
        int n = 0;
        for (const std::string& t : m_texte) n += t.find(m_frage) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> m_texte;
    std::vector<int> m_knoepfe;

private:
    int m_nAntwort;
    // The question's words after the file's name.
    std::string m_frage = "wurde geändert, seit dieses Fenster";
};

class AblageWege : public brn::test::MasterProgrammTest {
protected:
    // "Aufbau", its "Belegungstabelle", the number of floors chosen by keys: the page stays up.
    void BelegungenAufDerSeite(int nBelegungen)
    {
        CPInitBeleg* beleg = BelegungenPerTaste(nBelegungen);
        ASSERT_NE(beleg, nullptr);
        ASSERT_TRUE(beleg->isVisible());
    }
    // "Projektdaten", the number typed into "Projekt Nr": the page stays up.
    void NummerAufDerSeite(const QString& nummer)
    {
        ASSERT_NE(OeffneSeite(brn::ID_PROJEKTDATEN), nullptr);
        CDlgProjektV2* seite = brn::test::SeiteVon<CDlgProjektV2>(Master());
        ASSERT_NE(seite, nullptr);
        brn::test::Tippe(seite, CDlgProjekt::IDC_NUMMER, nummer);
        Verarbeite();
        ASSERT_TRUE(seite->isVisible());
    }
    // The window's close button.
    void SchliesseFenster()
    {
        QWidget* rahmen = Rahmen().FensterVon(m_doc)->parentWidget();
        ASSERT_NE(qobject_cast<QMdiSubWindow*>(rahmen), nullptr);
        rahmen->close();
        Verarbeite();
    }
    // Ctrl+S where the keyboard is: on the page in front.
    void StrgS()
    {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Qt::Key_S, Qt::ControlModifier);
        Verarbeite();
    }
    // "Speichern unter...": the save dialog answered with the path.
    void SpeichereUnter(const fs::path& ziel)
    {
        AntworteImSpeicherDialog(ziel);
        Befehl(brn::ID_FILE_SAVE_AS);
        Verarbeite();
    }
    // The next save dialog is answered with the path.
    std::shared_ptr<bool> AntworteImSpeicherDialog(const fs::path& ziel)
    {
        return brn::test::BeantworteNaechstenDialog([ziel](QWidget* modal) {
            auto* dlg = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dlg, nullptr) << "the save dialog";
            dlg->selectFile(QString::fromStdString(ziel.string()));
            QMetaObject::invokeMethod(dlg, "accept");
        });
    }
    bool NichtGespeichertGemeldet() const
    {
        for (const auto& e : m_meldungen.m_entries)
            if (e.text.find(brn::LoadString(kIdsNichtGespeichert)) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

// The five-floor sample with unsaved changes, its occupancy table set from 5 to 4 floors and the page
// left up: every way
// of saving takes the page over first and writes a file of four floors that opens again, also the
// close question's "Ja" of the window and of the program. The crash copy of a calculation started
// from the page holds the four floors too.
TEST_F(AblageWege, EveryWayOfSavingTakesTheFloorTableOverAndWritesAFileThatOpensAgain)
{
    struct Weg {
        const char* name;
        std::function<fs::path(const fs::path& datei)> speichere;  // answers the file written
        bool bFenster;  // the window stays
    };
    const Weg wege[] = {
        {"menu Speichern",
         [this](const fs::path& datei) {
             Befehl(brn::ID_FILE_SAVE);
             Verarbeite();
             return datei;
         },
         true},
        {"Ctrl+S on the page",
         [this](const fs::path& datei) {
             StrgS();
             return datei;
         },
         true},
        {"Speichern unter",
         [this](const fs::path&) {
             const fs::path ziel = m_tmp.Path() / "Vier-Geschosse.bn3";
             SpeichereUnter(ziel);
             return ziel;
         },
         true},
        {"calculation's crash copy",
         [this](const fs::path&) {
             Befehl(brn::ID_BERECHNUNG);
             Verarbeite();
             return CBrantelDoc::TempCalcPfad();
         },
         true},
        {"window's close button, Ja",
         [this](const fs::path& datei) {
             SchliesseFenster();
             return datei;
         },
         false},
        // Last: the program ends.
        {"end of the program, Ja",
         [this](const fs::path& datei) {
             Rahmen().close();
             Verarbeite();
             return datei;
         },
         false},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        OeffneBeispiel("Mehrfach-5-Geschosse.bn3");
        if (HasFatalFailure()) return;
        ASSERT_EQ(m_doc->SchornListe.size(), 5u);
        m_doc->SetModifiedFlag(true);  // a project with changes not yet saved
        BelegungenAufDerSeite(4);
        if (HasFatalFailure()) return;
        m_meldungen.m_entries.clear();

        const fs::path datei = w.speichere(m_doc->GetPathName());
        EXPECT_FALSE(NichtGespeichertGemeldet()) << m_meldungen.m_entries.front().text;
        if (w.bFenster) {
            EXPECT_EQ(m_doc->Aufbau.Belegungen.m_sW, 4);
            EXPECT_EQ(m_doc->SchornListe.size(), 4u);
        } else {
            EXPECT_EQ(Rahmen().FensterVon(m_doc), nullptr) << "the window closed";
        }
        brn::CHeadlessView keineAnsicht;
        CBrantelDoc gelesen;
        gelesen.SetView(&keineAnsicht);
        ASSERT_TRUE(gelesen.OnOpenDocument(datei)) << datei;
        EXPECT_EQ(gelesen.Aufbau.Belegungen.m_sW, 4);
        EXPECT_EQ(gelesen.SchornListe.size(), 4u);
        EXPECT_EQ(gelesen.WaermeListe.size(), 4u);  // one heat generator on each floor
        if (w.bFenster) {
            // The next sample opens in a window of its own.
            QWidget* rahmen = Rahmen().FensterVon(m_doc)->parentWidget();
            m_doc->SetModifiedFlag(false);
            rahmen->close();
            Verarbeite();
        }
    }
}

// A page that keeps a field it cannot read keeps the window: the close question's save neither
// closes it nor writes the file.
TEST_F(AblageWege, APageWithAnUnreadableFieldKeepsTheWindowOnClose)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    if (HasFatalFailure()) return;
    const std::string vorher = brn::ReadWholeFile(m_doc->GetPathName()).value_or("");
    ASSERT_NE(OeffneSeite(brn::ID_GRUNDDATEN), nullptr);
    QWidget* feld = Seite()->GetDlgItem(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_nID);
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClicks(feld, "1.5.5");  // two decimal points: no number
    SchliesseFenster();
    EXPECT_NE(Rahmen().FensterVon(m_doc), nullptr) << "the window stays with the page";
    EXPECT_TRUE(Master().isVisible());
    EXPECT_EQ(brn::ReadWholeFile(m_doc->GetPathName()).value_or(""), vorher);
}

// "Projekt Nr" typed after a calculation: the result stays, the project is marked changed, and Ctrl+S
// with the page still up writes the number with the valid result, which the file keeps.
TEST_F(AblageWege, AProjectTextTypedAfterACalculationKeepsTheResult)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    if (HasFatalFailure()) return;
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    m_doc->SetModifiedFlag(false);

    NummerAufDerSeite("A-111");
    if (HasFatalFailure()) return;
    StrgS();
    EXPECT_EQ(m_doc->Projekt.Nummer.m_cs, "A-111");
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified()) << "saved";

    brn::CHeadlessView keineAnsicht;
    CBrantelDoc gelesen;
    gelesen.SetView(&keineAnsicht);
    ASSERT_TRUE(gelesen.OnOpenDocument(m_doc->GetPathName()));
    EXPECT_EQ(gelesen.Projekt.Nummer.m_cs, "A-111");
    EXPECT_EQ(gelesen.ErgebnisGueltig, 1) << "the file keeps the result";

    // Left by a click in the tree, the text marks the project changed and keeps the result too.
    NummerAufDerSeite("A-112");
    if (HasFatalFailure()) return;
    for (int i = 0; i < Baum().topLevelItemCount(); ++i)
        if (Baum().topLevelItem(i)->text(0).startsWith("Grunddaten")) Klicke(Baum().topLevelItem(i));
    EXPECT_EQ(m_doc->Projekt.Nummer.m_cs, "A-112");
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(Rahmen().FensterVon(m_doc)->isWindowModified());
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
}

// The sample open in this window, then written by another program (B-222). This window's save of
// A-111 asks what to do with the file: Ja overwrites it, Nein saves under the name chosen in the
// save dialog and leaves the other program's file, Abbrechen writes nothing and keeps the change.
TEST_F(AblageWege, AFileAnotherProgramWroteIsNotReplacedWithoutAQuestion)
{
    struct Fall {
        int nAntwort;
        const char* auf;       // the number the file opened holds afterwards
        const char* anderer;   // the file chosen in the save dialog, if any
        bool bGespeichert;
    };
    const Fall faelle[] = {
        {brn::IDYES, "A-111", nullptr, true},
        {brn::IDNO, "B-222", "Anderer-Name.bn1", true},
        {brn::IDCANCEL, "B-222", nullptr, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nAntwort);
        const fs::path datei = Kopie("Holzofen-Mauerwerk.bn1");
        Oeffne(datei);
        if (HasFatalFailure()) return;
        CAntwortAufFremde meldungen(f.nAntwort);
        brn::ProgramState().m_messages = &meldungen;

        SchreibeAlsAndererEin(datei, "B-222");
        if (HasFatalFailure()) return;
        NummerAufDerSeite("A-111");
        if (HasFatalFailure()) return;
        std::shared_ptr<bool> dialog;
        if (f.anderer) dialog = AntworteImSpeicherDialog(m_tmp.Path() / f.anderer);
        StrgS();

        EXPECT_EQ(meldungen.Gefragt(), 1);
        for (std::size_t i = 0; i < meldungen.m_texte.size(); ++i)
            if (meldungen.m_texte[i].find(datei.string()) == 0) {
                EXPECT_EQ(meldungen.m_knoepfe[i], brn::MB_YESNOCANCEL) << "overwrite, another name, cancel";
            }
        EXPECT_EQ(NummerIn(datei), f.auf);
        if (f.anderer) {
            EXPECT_TRUE(*dialog) << "the save dialog came up";
            EXPECT_EQ(NummerIn(m_tmp.Path() / f.anderer), "A-111");
            EXPECT_EQ(m_doc->GetPathName(), (m_tmp.Path() / f.anderer).string());
        }
        EXPECT_EQ(m_doc->IsModified(), !f.bGespeichert);
        EXPECT_EQ(m_doc->Projekt.Nummer.m_cs, "A-111") << "the input stays";

        brn::ProgramState().m_messages = &m_meldungen;
        m_doc->SetModifiedFlag(false);
        Rahmen().FensterVon(m_doc)->parentWidget()->close();
        Verarbeite();
    }
}

// No question where nobody else wrote: saved twice in a row, and a file put back with the same bytes
// under a new time, the window saves without asking.
TEST_F(AblageWege, TheWindowsOwnSavesAndAnUnchangedFileAskNothing)
{
    const fs::path datei = Kopie("Holzofen-Mauerwerk.bn1");
    Oeffne(datei);
    if (HasFatalFailure()) return;
    CAntwortAufFremde meldungen(brn::IDCANCEL);
    brn::ProgramState().m_messages = &meldungen;

    NummerAufDerSeite("A-1");
    StrgS();
    EXPECT_EQ(NummerIn(datei), "A-1");
    NummerAufDerSeite("A-2");
    StrgS();
    EXPECT_EQ(NummerIn(datei), "A-2");

    // Copied away and back: another file with the same bytes.
    const fs::path weg = m_tmp.Path() / "weg.bn1";
    fs::copy_file(datei, weg);
    fs::remove(datei);
    fs::copy_file(weg, datei);
    fs::last_write_time(datei, fs::last_write_time(datei) + std::chrono::seconds(5));
    NummerAufDerSeite("A-3");
    StrgS();
    EXPECT_EQ(NummerIn(datei), "A-3");
    EXPECT_EQ(meldungen.Gefragt(), 0);
    EXPECT_FALSE(m_doc->IsModified());
    brn::ProgramState().m_messages = &m_meldungen;
}

// "Speichern unter" with a name typed that holds quotes: the dialog would read only what stands
// between them ("Haus"). Nothing is written under such a cut name: a message names the characters a
// file name cannot hold, and the dialog comes again with the name as typed; a name without them is
// saved as typed, blanks, "&" and umlauts included.
TEST_F(AblageWege, ATypedFileNameIsSavedAsTypedOrRefusedNamingTheCharacters)
{
    Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
    if (HasFatalFailure()) return;
    const fs::path ordner = m_tmp.Path() / "ablage";
    fs::create_directory(ordner);
    const QString getippt[] = {QString::fromUtf8("Müller & Söhne \"Haus\" 3.OG"), QString::fromUtf8("Müller & Söhne Haus 3.OG")};
    std::vector<QString> vorschlaege;
    QTimer suche;
    QObject::connect(&suche, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible() || vorschlaege.size() >= 2) return;
        auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(feld, nullptr);
        vorschlaege.push_back(feld->text());
        dlg->setDirectory(QString::fromStdString(ordner.string()));
        feld->setText(getippt[vorschlaege.size() - 1]);
        QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
    });
    suche.start(10);
    m_meldungen.m_entries.clear();
    Befehl(brn::ID_FILE_SAVE_AS);
    suche.stop();
    Verarbeite();

    ASSERT_EQ(vorschlaege.size(), 2u);
    EXPECT_TRUE(vorschlaege[1].contains(getippt[0])) << vorschlaege[1].toStdString();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_NE(text.find(getippt[0].toStdString()), std::string::npos) << text;
    EXPECT_NE(text.find("„\"“"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(ordner / "Haus.bn1"));
    const fs::path gespeichert = ordner / "Müller & Söhne Haus 3.OG.bn1";
    EXPECT_EQ(m_doc->GetPathName(), gespeichert.string());
    EXPECT_TRUE(fs::exists(gespeichert));
    for (const auto& e : fs::directory_iterator(ordner))
        EXPECT_EQ(e.path().filename().string().rfind("Müller & Söhne Haus 3.OG", 0), 0u) << e.path();
}
