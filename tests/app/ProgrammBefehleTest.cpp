// Every command of the main window's menus and toolbar, through the program as main() wires it:
// each entry opens its dialog or does what it names in a state where it is offered, none is dead
// and none says that its dialog is not available. The entries come from the menu bar and the
// toolbar themselves, so an entry added later must find its line in the table. Then the keys of
// the menus, in the main window and while a page of the guided input has the focus.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "app/CStandardToolBar.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "app/exchange/AutomatikLauf.h"
#include "app/exchange/FakeMail.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "reports/CDlgDruckerDEF.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;
namespace rep = brn::reports;

namespace {

constexpr int kDruckenStandard = CStandardToolBar::ID_DRUCKEN_MENUE;
constexpr int kDrucker1 = CStandardToolBar::ID_DRUCKER1;
constexpr int kDrucker2 = CStandardToolBar::ID_DRUCKER2;
constexpr const char* kNichtVerfuegbar = "nicht verfügbar";

// The state an entry is tried in; each starts from a fresh copy of its sample in a single window.
enum class Zustand {
    Holzofen,          // the wood stove as shipped, with its valid result
    Ungerechnet,       // the wood stove without a valid result
    Geaendert,         // its flue gas changed and calculated: one step to undo
    Zurueckgenommen,   // that step undone: one step to redo
    Durchgefallen,     // calculated with a flue gas too cool for the chimney; the information not shown
    Nebenluft,         // a gas heater with a secondary-air device
    Mehrfach,          // a two-floor system of multiple occupancy, calculated
    Hosenstueck,       // the wood stove with a breeches piece in its connecting piece
    Waermetauscher,    // the wood stove with a heat exchanger
    Abluft,            // the wood stove with an exhaust-air opening
    SaugerAngeboten,   // the fan offered once a result stands (INI "Sauger"/"Aktiv")
    Chef,              // INI "Global"/"Chef" set: the chimney database is offered
    ZweiFenster,       // two projects open
    ZuletztAndere,     // the recent-file list starts with another project that is not open
    DruckerDefiniert,  // the wood stove, and the two printers of the print button defined
    Wartet,            // the wood stove, its heat generator waiting for its confirmation only
};

struct Lauf;
using Pruefung = std::function<void(Lauf&)>;

// What one command did.
struct Lauf {
    QStringList modale;   // class of each modal dialog or message window that opened
    QStringList fenster;  // class of each window of its own that showed
    QString seite;        // class of the page the guided input shows, if it shows
    std::vector<std::string> meldungen;
    std::vector<std::string> urls;
    int nFensterVorher = 0, nFensterNachher = 0;
    CBrantelDoc* pDoc = nullptr;  // the document in front before the command
    CMainFrame* pRahmen = nullptr;
    fs::path aus;                 // where the test printers write
    brn::test::FakeMailProgramm* pMail = nullptr;
};

enum class Art { Modal, Seite, Fenster, Aktion };

struct Eintrag {
    int nId;
    Zustand zustand;
    // Why the entry is greyed on the shipped wood stove; null when it is offered there.
    const char* ausWeil;
    Art art;
    const char* name;  // the class that opens, or what the action does
    Pruefung pruefe = {};
};

bool Enthaelt(const std::vector<std::string>& texte, const std::string& teil)
{
    for (const std::string& t : texte)
        if (t.find(teil) != std::string::npos) return true;
    return false;
}

fs::path Pdf(const Lauf& l, const char* drucker) { return l.aus / (std::string(drucker) + ".pdf"); }

// The table: per command what it opens or does, and in which state it is offered.
const std::vector<Eintrag>& Tabelle()
{
    using Z = Zustand;
    static const std::vector<Eintrag> t = {
        // ---- Datei
        {brn::ID_FILE_NEW, Z::Holzofen, nullptr, Art::Aktion, "a new project in a window of its own, its project page open",
         [](Lauf& l) {
             EXPECT_EQ(l.nFensterNachher, l.nFensterVorher + 1);
             EXPECT_EQ(l.seite, "CDlgProjektV2");
         }},
        {brn::ID_FILE_OPEN, Z::Holzofen, nullptr, Art::Modal, "QFileDialog"},
        {brn::ID_FILE_CLOSE, Z::Holzofen, nullptr, Art::Aktion, "the window closes",
         [](Lauf& l) { EXPECT_EQ(l.nFensterNachher, l.nFensterVorher - 1); }},
        {brn::ID_FILE_SAVE, Z::Geaendert, nullptr, Art::Aktion, "the change is written to the file",
         [](Lauf& l) {
             EXPECT_FALSE(l.pDoc->IsModified());
             CBrantelDoc wieder;
             ASSERT_TRUE(wieder.OnOpenDocument(l.pDoc->GetPathName()));
             EXPECT_EQ(wieder.WaermeListe.front()->Tw.m_dW, 60.0);
         }},
        {brn::ID_FILE_SAVE_AS, Z::Holzofen, nullptr, Art::Modal, "QFileDialog"},
        {brn::ID_DRUCKEN_EXPORT, Z::Holzofen, nullptr, Art::Modal, "brn::reports::CLlOptionenDialog"},
        {brn::ID_SEITENANSICHT, Z::Holzofen, nullptr, Art::Modal, "brn::reports::CLlVorschau"},
        {brn::ID_FILE_PRINT_SETUP, Z::Holzofen, nullptr, Art::Modal, "QPrintDialog"},
        {brn::ID_FILE_SEND_MAIL, Z::Holzofen, nullptr, Art::Aktion, "the report goes to the mail program",
         [](Lauf& l) {
             bool bBericht = false;
             for (const std::string& a : l.pMail->Argumente()) bBericht = bBericht || a.ends_with("Holzofen-Mauerwerk.PDF");
             EXPECT_TRUE(bBericht);
         }},
        {brn::ID_FILE_MRU_FILE1, Z::ZuletztAndere, nullptr, Art::Aktion, "the project of the list opens",
         [](Lauf& l) {
             EXPECT_EQ(l.nFensterNachher, l.nFensterVorher + 1);
             ASSERT_NE(l.pRahmen->AktivesFenster(), nullptr);
             EXPECT_EQ(l.pRahmen->AktivesFenster()->Titel(), "Gas-Nebenluft.bn1");
         }},
        {brn::ID_APP_EXIT, Z::Holzofen, nullptr, Art::Aktion, "the program ends",
         [](Lauf& l) {
             EXPECT_FALSE(l.pRahmen->isVisible());
             EXPECT_EQ(l.nFensterNachher, 0);
         }},
        // ---- Bearbeiten
        {brn::ID_RUECKGAENGIG, Z::Geaendert, "nothing was changed", Art::Aktion, "the change is undone",
         [](Lauf& l) { EXPECT_EQ(l.pDoc->WaermeListe.front()->Tw.m_dW, 300.0); }},
        {brn::ID_WIEDERHERSTELLEN, Z::Zurueckgenommen, "nothing was undone", Art::Aktion, "the change is back",
         [](Lauf& l) { EXPECT_EQ(l.pDoc->WaermeListe.front()->Tw.m_dW, 60.0); }},
        {brn::ID_PROJEKTDATEN, Z::Holzofen, nullptr, Art::Seite, "CDlgProjektV2"},
        {brn::ID_AUFBAU, Z::Holzofen, nullptr, Art::Seite, "CDlgAufbau"},
        {brn::ID_GRUNDDATEN, Z::Holzofen, nullptr, Art::Seite, "CDlgGrunddaten"},
        {brn::ID_AUFSTELLRAUM, Z::Holzofen, nullptr, Art::Seite, "CDlgAufRaum"},
        {brn::ID_WAERMEERZEUGER, Z::Holzofen, nullptr, Art::Seite, "CDlgWaerme"},
        {brn::ID_VERBINDUNG, Z::Holzofen, nullptr, Art::Seite, "CDlgBauart"},
        {brn::ID_SCHORNSTEIN, Z::Holzofen, nullptr, Art::Seite, "CDlgBauart"},
        {brn::ID_SCHORNSTEINKOPF, Z::Holzofen, nullptr, Art::Seite, "CDlgMuendung"},
        {brn::ID_NEBENLUFT, Z::Nebenluft, "the wood stove has no secondary-air device", Art::Seite, "CDlgNLV"},
        {brn::ID_RAUCHSAUGER, Z::SaugerAngeboten, "the wood stove has no fan and none is offered", Art::Fenster, "CDlgSauger"},
        {brn::ID_WAERMETAUSCHER, Z::Waermetauscher, "the wood stove has no heat exchanger", Art::Seite, "CDlgWTauscher"},
        {brn::ID_LUEFTUNGSOEFFNUNG, Z::Abluft, "the wood stove has no exhaust-air opening", Art::Seite, "CDlgAbgasABL"},
        {brn::ID_BEMERKUNGEN, Z::Holzofen, nullptr, Art::Modal, "CDlgBemerk"},
        {brn::ID_ANGEBOT, Z::Holzofen, nullptr, Art::Aktion, "the hand-over to the craftsmen's program is offered",
         [](Lauf& l) { EXPECT_TRUE(Enthaelt(l.meldungen, "Handwerkerprogramm")); }},
        // ---- Berechnung
        {brn::ID_BERECHNUNG, Z::Ungerechnet, nullptr, Art::Aktion, "the project is calculated",
         [](Lauf& l) { EXPECT_EQ(l.pDoc->ErgebnisGueltig, 1); }},
        {brn::ID_SEITEN_BESTAETIGEN, Z::Wartet, nullptr, Art::Aktion, "the heat generator that only waited is confirmed",
         [](Lauf& l) {
             EXPECT_EQ(l.pDoc->WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
             EXPECT_TRUE(Enthaelt(l.meldungen, "Bestätigt"));
         }},
        {brn::ID_QUERSCHNITT_OPTIMIEREN, Z::Holzofen, nullptr, Art::Fenster, "CDlgQTab"},
        {brn::ID_DRUCKVERHAELTNISSE, Z::Mehrfach, "only for multiple occupancy", Art::Modal, "CDlgDruckVerH"},
        {brn::ID_LAGE_HOSENSTUECK, Z::Hosenstueck, "the wood stove has no breeches piece", Art::Modal, "CDlgSplittRohr"},
        {brn::ID_OBERFLAECHENTEMPERATUR, Z::Holzofen, nullptr, Art::Fenster, "CDlgOberFlTemp"},
        {brn::ID_MASSNAHMEN, Z::Durchgefallen, "the wood stove passes: no measures to take", Art::Modal, "CDlgMassnahmeE"},
        {brn::ID_INFO, Z::Durchgefallen, "the wood stove passes: no information to show", Art::Fenster, "CDlgInfo"},
        {brn::ID_LEGENDE, Z::Holzofen, nullptr, Art::Modal, "CDlgLegende"},
        {brn::ID_INFO_AUTOMATIK, Z::Holzofen, nullptr, Art::Aktion, "the information no longer opens by itself",
         [](Lauf&) { EXPECT_EQ(brn::AppIni().GetInt("Global", "Info", 1), 0); }},
        // ---- Voreinstellung
        {brn::ID_VOREINSTELLUNGEN, Z::Holzofen, nullptr, Art::Modal, "CDlgVoreinstellung"},
        {brn::ID_ANWENDER, Z::Holzofen, nullptr, Art::Modal, "CDlgAnwender"},
        {brn::ID_ORTE, Z::Holzofen, nullptr, Art::Modal, "CDlgOrte"},
        {brn::ID_FORMULAR, Z::Holzofen, nullptr, Art::Modal, "brn::reports::CDlgFormularKonf"},
        {brn::ID_DRUCKER_DEFINIEREN, Z::Holzofen, nullptr, Art::Modal, "brn::reports::CDlgDruckerDEF"},
        {brn::ID_SCHORNSTEINDATENBANK, Z::Chef, "only for the chief (INI \"Global\"/\"Chef\")", Art::Modal, "CDlgSchornDB"},
        // ---- Fenster
        {brn::ID_WINDOW_CASCADE, Z::ZweiFenster, nullptr, Art::Aktion, "the windows overlap, offset",
         [](Lauf& l) {
             const auto w = l.pRahmen->MdiArea()->subWindowList();
             ASSERT_EQ(w.size(), 2);
             EXPECT_TRUE(w[0]->geometry().intersects(w[1]->geometry()));
             EXPECT_NE(w[0]->geometry().topLeft(), w[1]->geometry().topLeft());
         }},
        {brn::ID_WINDOW_TILE_HORZ, Z::ZweiFenster, nullptr, Art::Aktion, "the windows lie side by side",
         [](Lauf& l) {
             const auto w = l.pRahmen->MdiArea()->subWindowList();
             ASSERT_EQ(w.size(), 2);
             EXPECT_FALSE(w[0]->geometry().intersects(w[1]->geometry()));
         }},
        // ---- ?
        {brn::ID_HELP_INDEX, Z::Holzofen, nullptr, Art::Aktion, "the help opens at its start page",
         [](Lauf& l) {
             ASSERT_EQ(l.urls.size(), 1u);
             EXPECT_TRUE(l.urls[0].ends_with("/help/index.htm")) << l.urls[0];
         }},
        {brn::ID_HELP_USING, Z::Holzofen, nullptr, Art::Aktion, "the help opens at its start page",
         [](Lauf& l) {
             ASSERT_EQ(l.urls.size(), 1u);
             EXPECT_TRUE(l.urls[0].ends_with("/help/index.htm")) << l.urls[0];
         }},
        {brn::ID_APP_ABOUT, Z::Holzofen, nullptr, Art::Modal, "QDialog"},
        // ---- toolbar only
        {kDruckenStandard, Z::Holzofen, nullptr, Art::Aktion, "the report is printed on the default printer",
         [](Lauf& l) {
             EXPECT_TRUE(fs::exists(Pdf(l, "Laser")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Tinte")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Matrix")));
         }},
        {kDrucker1, Z::DruckerDefiniert, "no printer is defined", Art::Aktion,
         "the report is printed on the first defined printer",
         [](Lauf& l) {
             EXPECT_TRUE(fs::exists(Pdf(l, "Tinte")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Laser")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Matrix")));
         }},
        {kDrucker2, Z::DruckerDefiniert, "no printer is defined", Art::Aktion,
         "the report is printed on the second defined printer",
         [](Lauf& l) {
             EXPECT_TRUE(fs::exists(Pdf(l, "Matrix")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Laser")));
             EXPECT_FALSE(fs::exists(Pdf(l, "Tinte")));
         }},
        {brn::ID_CONTEXT_HELP, Z::Holzofen, nullptr, Art::Aktion, "the help opens once, at its start page",
         [](Lauf& l) {
             ASSERT_EQ(l.urls.size(), 1u);
             EXPECT_TRUE(l.urls[0].ends_with("/help/index.htm")) << l.urls[0];
         }},
    };
    return t;
}

const Eintrag* Suche(int nId)
{
    for (const Eintrag& e : Tabelle())
        if (e.nId == nId) return &e;
    return nullptr;
}

// Closes each modal window that opens, noting its class.
class ModalSchliesser {
public:
    explicit ModalSchliesser(QStringList& klassen) : m_klassen(klassen)
    {
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            m_klassen << QString::fromLatin1(m->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        m_takt.start(15);
    }

private:
    QStringList& m_klassen;
    QTimer m_takt;
};

class ProgrammBefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::test::RichteAppOrdnerEin(m_tmp.Path());
        // What the installation puts beside the program: report forms, standard inner dimensions
        // and help pages.
        const fs::path bau = fs::path(BRN_DATA_BUILD).parent_path();
        for (const char* form : {"brn1.LST", "brn_MF2.LST", "INNENTAB.INI"})
            fs::copy_file(bau / form, brn::InstallFolder() / form, fs::copy_options::overwrite_existing);
        fs::copy(bau / "help", brn::InstallFolder() / "help", fs::copy_options::recursive);
        m_aus = m_tmp.Path() / "aus";
        fs::create_directories(m_aus);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);  // the air-flue note, switched off once
        brn::AppIni().WriteInt("WRZ", "Haftung", 1);      // the makers' data notice, accepted once
        brn::AppIni().WriteInt("ZEP", "ZEP", 1);          // the quotation is offered
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        m_app->m_dialoge.automatik = AutomatikLauf;
        brn::test::OhneStartfragen(*m_app);
        // The printers main() makes of BRN_TEST_DRUCKER, the first one the default.
        rep::LlSetzeDateiDrucker({"Laser", "Tinte", "Matrix"}, m_aus);
        // The desktop's browser is outside: the help's address is what reaches it.
        m_app->m_dialoge.urlOeffnen = [this](const std::string& url) {
            m_urls.push_back(url);
            return true;
        };
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
    }
    void TearDown() override
    {
        brn::test::RaeumeAppAuf(m_app);
        rep::LlSetzeStandardDrucker("");
        rep::LlSetzeDruckerListe({}, false);
    }

    CMainFrame& Rahmen() { return m_app->Rahmen(); }
    static void Verarbeite(int n = 20) { brn::test::Verarbeite(n); }
    int Fenster() { return static_cast<int>(Rahmen().MdiArea()->subWindowList().size()); }
    CBrantelView* Ansicht() { return Rahmen().AktivesFenster() ? Rahmen().AktivesFenster()->View() : nullptr; }

    // The menu bar's commands in menu order, then the toolbar's buttons.
    std::vector<int> MenuBefehle()
    {
        std::vector<int> ids;
        for (QAction* m : Rahmen().menuBar()->actions())
            if (m->menu())
                for (QAction* a : m->menu()->actions())
                    if (!a->isSeparator() && a->data().isValid()) ids.push_back(a->data().toInt());
        return ids;
    }

    void SchliesseAlles()
    {
        for (QMdiSubWindow* w : Rahmen().MdiArea()->subWindowList()) {
            // Closing takes the open pages over, which may change the project: taken over here,
            // so that nothing is left to ask about.
            if (auto* f = dynamic_cast<CDokumentFenster*>(w->widget())) {
                f->View()->UebernimmSeitenVorAblage();
                f->Dokument().SetModifiedFlag(false);
            }
            w->close();
        }
        Verarbeite();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &Rahmen() && w->isVisible() && !qobject_cast<QMenu*>(w)) w->hide();
    }
    CBrantelDoc* Oeffne(const fs::path& datei)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
        Verarbeite();
        return pDoc;
    }
    fs::path Kopie(const std::string& name) { return brn::test::KopiereBeispiel(m_tmp.Path(), name); }
    // The wood stove with a part of the layout switched on, as a file of its own.
    fs::path Holzofen(const std::function<void(CBrantelDoc&)>& mit, const std::string& name)
    {
        const fs::path datei = m_tmp.Path() / name;
        CBrantelDoc vorlage;
        EXPECT_TRUE(vorlage.OnOpenDocument(Kopie("Holzofen-Mauerwerk.bn1")));
        mit(vorlage);
        vorlage.CreateAufbau();
        EXPECT_TRUE(vorlage.OnSaveDocument(datei));
        return datei;
    }
    void Rechne()
    {
        brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
        Verarbeite();
    }

    // Sets the state up; answers the document in front.
    CBrantelDoc* Bereite(Zustand z)
    {
        SchliesseAlles();
        brn::AppIni().WriteInt("Sauger", "Aktiv", 0);
        brn::AppIni().WriteInt("Global", "Chef", 0);
        brn::AppIni().WriteInt("Global", "Info", 1);
        while (!m_app->m_recentFiles.Dateien().empty()) m_app->m_recentFiles.Remove(0);
        for (const auto& e : fs::directory_iterator(m_aus)) fs::remove(e.path());
        using Z = Zustand;
        CBrantelDoc* pDoc = nullptr;
        switch (z) {
        case Z::Holzofen: pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1")); break;
        case Z::Geaendert:
        case Z::Zurueckgenommen:
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            pDoc->WaermeListe.front()->Tw.m_dW = 60.0;
            pDoc->SetModifiedFlag(true);
            Rechne();
            if (Ansicht() && Ansicht()->m_pDlgInfo) Ansicht()->m_pDlgInfo.reset();
            if (z == Z::Zurueckgenommen) {
                brn::ui::Befehl(brn::ID_RUECKGAENGIG)->trigger();
                Verarbeite();
            }
            break;
        case Z::Durchgefallen:
            brn::AppIni().WriteInt("Global", "Info", 0);
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            pDoc->WaermeListe.front()->Tw.m_dW = 60.0;
            Rechne();
            break;
        case Z::Ungerechnet:
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            pDoc->ErgebnisGueltig = 0;
            break;
        case Z::Wartet:
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            pDoc->WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
            break;
        case Z::Nebenluft: pDoc = Oeffne(Kopie("Gas-Nebenluft.bn1")); break;
        case Z::Mehrfach:
            pDoc = Oeffne(Kopie("Mehrfach-2-Geschosse.bn3"));
            Rechne();
            if (Ansicht() && Ansicht()->m_pDlgInfo) Ansicht()->m_pDlgInfo.reset();
            break;
        case Z::Hosenstueck:
            pDoc = Oeffne(Holzofen([](CBrantelDoc& d) { d.Aufbau.Hosenstueck.m_sW = 1; }, "Hosenstueck.bn1"));
            break;
        case Z::Waermetauscher:
            pDoc = Oeffne(Holzofen([](CBrantelDoc& d) { d.Aufbau.Waermetauscher.m_sW = 1; }, "Waermetauscher.bn1"));
            break;
        case Z::Abluft:
            pDoc = Oeffne(Holzofen([](CBrantelDoc& d) { d.Aufbau.AbgasAbluftAnlage.m_sW = 1; }, "Abluft.bn1"));
            break;
        case Z::SaugerAngeboten:
            brn::AppIni().WriteInt("Sauger", "Aktiv", 1);
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            break;
        case Z::Chef:
            brn::AppIni().WriteInt("Global", "Chef", 1);
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            break;
        case Z::ZweiFenster:
            Oeffne(Kopie("Gas-Nebenluft.bn1"));
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            break;
        case Z::DruckerDefiniert: {
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            // Defined as the user does it, the chooser answering with the printer.
            const rep::CDlgDruckerDEF::DruckerWahl vorher = rep::CDlgDruckerDEF::Wahl();
            std::vector<std::string> namen = {"Tinte", "Matrix"};
            rep::CDlgDruckerDEF::Wahl() = [&namen](QWidget*, std::string& name, rep::LlDruckerEinstellung&) {
                if (namen.empty()) return false;
                name = namen.front();
                namen.erase(namen.begin());
                return true;
            };
            auto definiert = brn::test::BeantworteNaechstenDialog([](QWidget* w) {
                for (int nKnopf : {rep::CDlgDruckerDEF::IDC_DEFINIEREN1, rep::CDlgDruckerDEF::IDC_DEFINIEREN2})
                    if (auto* k = brn::test::Control<QPushButton>(w, nKnopf)) k->click();
                static_cast<QDialog*>(w)->accept();
            });
            brn::ui::Befehl(brn::ID_DRUCKER_DEFINIEREN)->trigger();
            Verarbeite();
            rep::CDlgDruckerDEF::Wahl() = vorher;
            EXPECT_TRUE(*definiert);
            EXPECT_TRUE(namen.empty());
            break;
        }
        case Z::ZuletztAndere: {
            const fs::path andere = Kopie("Gas-Nebenluft.bn1");
            pDoc = Oeffne(Kopie("Holzofen-Mauerwerk.bn1"));
            m_app->m_recentFiles.Add(andere.string());
            break;
        }
        }
        m_meldungen.m_entries.clear();
        m_urls.clear();
        return pDoc;
    }

    // Runs the command as the user reaches it (the action's trigger, or the button's click) and
    // notes what it did.
    Lauf Fuehre(const std::function<void()>& ausloesen)
    {
        Lauf l;
        l.pRahmen = &Rahmen();
        l.aus = m_aus;
        l.pMail = &m_mail;
        l.pDoc = Rahmen().AktivesFenster() ? &Rahmen().AktivesFenster()->Dokument() : nullptr;
        std::set<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) vorher.insert(w);
        l.nFensterVorher = Fenster();
        {
            ModalSchliesser schliesser(l.modale);
            ausloesen();
            Verarbeite(30);
        }
        l.nFensterNachher = Fenster();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !vorher.count(w) && !qobject_cast<QMenu*>(w))
                l.fenster << QString::fromLatin1(w->metaObject()->className());
        if (CBrantelView* v = Ansicht(); v && v->m_pMaster && v->m_pMaster->isVisible())
            for (CBrnDialog* s : v->m_pMaster->Seiten())
                if (s->isVisible()) l.seite = QString::fromLatin1(s->metaObject()->className());
        for (const auto& e : m_meldungen.m_entries) l.meldungen.push_back(e.text);
        l.urls = m_urls;
        return l;
    }

    static void Pruefe(const Eintrag& e, Lauf& l)
    {
        EXPECT_FALSE(Enthaelt(l.meldungen, kNichtVerfuegbar));
        std::string alle;
        for (const auto& m : l.meldungen) alle += "[" + m + "] ";
        SCOPED_TRACE("modal: " + l.modale.join(",").toStdString() + " windows: " + l.fenster.join(",").toStdString() +
                     " page: " + l.seite.toStdString() + " messages: " + alle);
        switch (e.art) {
        case Art::Modal: EXPECT_TRUE(l.modale.contains(QString::fromLatin1(e.name))) << e.name; break;
        case Art::Fenster: EXPECT_TRUE(l.fenster.contains(QString::fromLatin1(e.name))) << e.name; break;
        case Art::Seite: EXPECT_EQ(l.seite, QString::fromLatin1(e.name)); break;
        case Art::Aktion: break;
        }
        if (e.pruefe) e.pruefe(l);
    }

    brn::test::TempFolder m_tmp;
    brn::test::FakeMailProgramm m_mail;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
    std::vector<std::string> m_urls;
    fs::path m_aus;
};

}  // namespace

// Every item of the menu bar: greyed on the shipped wood stove only where the table says why, and
// in its state it opens its dialog or does its action. "&Beenden" comes last.
TEST_F(ProgrammBefehle, EveryMenuItemOpensItsDialogOrDoesItsAction)
{
    const std::vector<int> ids = MenuBefehle();
    ASSERT_FALSE(ids.empty());
    for (int nId : ids) ASSERT_NE(Suche(nId), nullptr) << "menu item " << nId << " has no line in the table";

    // Offered or greyed on the wood stove as shipped, as the update rules say.
    Bereite(Zustand::Holzofen);
    for (int nId : ids) {
        QAction* a = brn::ui::Befehl(nId);
        Rahmen().UpdateCommand(nId, a);
        const Eintrag* e = Suche(nId);
        EXPECT_EQ(a->isEnabled(), e->ausWeil == nullptr) << nId << " " << a->text().toStdString() << ": "
                                                          << (e->ausWeil ? e->ausWeil : "offered");
    }

    std::vector<int> reihe;
    for (int nId : ids)
        if (nId != brn::ID_APP_EXIT) reihe.push_back(nId);
    reihe.push_back(brn::ID_APP_EXIT);
    for (int nId : reihe) {
        const Eintrag& e = *Suche(nId);
        QAction* a = brn::ui::Befehl(nId);
        SCOPED_TRACE(std::to_string(nId) + " " + a->text().toStdString() + ": " + e.name);
        Bereite(e.zustand);
        // As the menu opens: its update rules run first.
        for (QAction* m : Rahmen().menuBar()->actions())
            if (m->menu() && m->menu()->actions().contains(a)) Rahmen().AktualisiereMenu(m->menu());
        ASSERT_TRUE(a->isEnabled()) << "greyed in its state";
        Lauf l = Fuehre([a] { a->trigger(); });
        Pruefe(e, l);
    }
}

// Every button of the toolbar, clicked: greyed on the wood stove only where the table says why, and
// in its state it reaches its command once. The print button's drop-down prints on the printer
// each of its entries names.
TEST_F(ProgrammBefehle, EveryToolbarButtonReachesItsCommand)
{
    CStandardToolBar* leiste = Rahmen().ToolBar();
    ASSERT_EQ(leiste->SlotAnzahl(), CStandardToolBar::kSlots);
    std::vector<std::pair<int, QToolButton*>> knoepfe;
    for (int i = 0; i < leiste->SlotAnzahl(); ++i)
        if (QToolButton* k = leiste->Knopf(i)) knoepfe.emplace_back(k->property("befehl").toInt(), k);
    ASSERT_EQ(static_cast<int>(knoepfe.size()), leiste->KnopfAnzahl());
    for (const auto& [nId, k] : knoepfe) ASSERT_NE(Suche(nId), nullptr) << "button " << nId << " has no line in the table";
    // The buttons' state as the frame keeps it.
    const auto aktualisiere = [&] {
        leiste->AktualisiereKnoepfe([this](int nId, QAction* pProbe) { Rahmen().UpdateCommand(nId, pProbe); });
    };

    Bereite(Zustand::Holzofen);
    aktualisiere();
    for (const auto& [nId, k] : knoepfe) {
        const Eintrag* e = Suche(nId);
        EXPECT_EQ(k->isEnabled(), e->ausWeil == nullptr) << nId << " " << k->text().toStdString() << ": "
                                                          << (e->ausWeil ? e->ausWeil : "offered");
    }

    for (const auto& [nId, k] : knoepfe) {
        const Eintrag& e = *Suche(nId);
        SCOPED_TRACE(std::to_string(nId) + " " + k->text().toStdString() + ": " + e.name);
        Bereite(e.zustand);
        aktualisiere();
        ASSERT_TRUE(k->isEnabled()) << "greyed in its state";
        QPointer<QToolButton> knopf(k);
        Lauf l = Fuehre([knopf] { QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(5, knopf->height() / 2)); });
        Pruefe(e, l);
    }

    QToolButton* drucken = leiste->Knopf(leiste->FindCommand(kDruckenStandard));
    ASSERT_NE(drucken, nullptr);
    ASSERT_NE(drucken->menu(), nullptr);
    const int anDrucker[] = {kDrucker1, kDrucker2};
    for (int i = 0; i < 2; ++i) {
        const Eintrag& e = *Suche(anDrucker[i]);
        SCOPED_TRACE(e.name);
        Bereite(e.zustand);
        emit drucken->menu()->aboutToShow();
        QAction* eintrag = drucken->menu()->actions().value(i);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(eintrag->text(), i == 0 ? "Tinte" : "Matrix");
        Lauf l = Fuehre([eintrag] { eintrag->trigger(); });
        Pruefe(e, l);
    }
}

// Ctrl+E, Ctrl+B, Ctrl+Z, Ctrl+Y and Ctrl+U in the main window reach their commands, with the effect the
// table gives the command.
TEST_F(ProgrammBefehle, TheMenuKeysReachTheirCommandsInTheMainWindow)
{
    const struct {
        Qt::Key taste;
        int nId;
    } faelle[] = {
        {Qt::Key_E, brn::ID_BERECHNUNG},
        {Qt::Key_B, brn::ID_BEMERKUNGEN},
        {Qt::Key_Z, brn::ID_RUECKGAENGIG},
        {Qt::Key_Y, brn::ID_WIEDERHERSTELLEN},
        {Qt::Key_U, brn::ID_SEITEN_BESTAETIGEN},
    };
    for (const auto& f : faelle) {
        const Eintrag& e = *Suche(f.nId);
        SCOPED_TRACE(std::to_string(f.nId) + ": " + e.name);
        Bereite(e.zustand);
        CBrantelView* v = Ansicht();
        ASSERT_NE(v, nullptr);
        QApplication::setActiveWindow(&Rahmen());
        v->setFocus();
        Verarbeite();
        ASSERT_EQ(QApplication::focusWidget(), v);
        QSignalSpy gewaehlt(brn::ui::Befehl(f.nId), &QAction::triggered);
        Lauf l = Fuehre([v, &f] { brn::test::Taste(v, f.taste, Qt::ControlModifier); });
        EXPECT_EQ(gewaehlt.count(), 1);
        Pruefe(e, l);
    }
}

// A key of the main window pressed while a field of a page of the guided input, the guided input's
// tree, or a field of a page the view opens beside it has the focus: it reaches its command.
TEST_F(ProgrammBefehle, TheMainWindowsKeysWorkFromThePagesOfTheInput)
{
    constexpr int kIdAbgastemperatur = 112;  // flue-gas temperature at full load, heat-generator page
    const auto seitenFeld = [this]() -> QWidget* {
        brn::ui::Befehl(brn::ID_WAERMEERZEUGER)->trigger();
        Verarbeite();
        CBrantelView* v = Ansicht();
        if (!v || !v->m_pMaster) return nullptr;
        for (CBrnDialog* s : v->m_pMaster->Seiten())
            if (s->isVisible())
                if (QWidget* w = s->GetDlgItem(kIdAbgastemperatur)) return w;
        return nullptr;
    };
    const auto baum = [this]() -> QWidget* {
        brn::ui::Befehl(brn::ID_GRUNDDATEN)->trigger();
        Verarbeite();
        CBrantelView* v = Ansicht();
        return v && v->m_pMaster ? v->m_pMaster->findChild<QTreeWidget*>() : nullptr;
    };
    const auto oberflaeche = [this]() -> QWidget* {
        brn::ui::Befehl(brn::ID_OBERFLAECHENTEMPERATUR)->trigger();
        Verarbeite();
        CBrantelView* v = Ansicht();
        if (!v || !v->m_pDlgElement) return nullptr;
        for (QLineEdit* e : v->m_pDlgElement->Fenster()->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
        return nullptr;
    };
    const struct {
        const char* wo;
        std::function<QWidget*()> fokus;
        Qt::Key taste;
        int nId;
    } faelle[] = {
        {"a field of the heat-generator page", seitenFeld, Qt::Key_B, brn::ID_BEMERKUNGEN},
        {"a field of the heat-generator page", seitenFeld, Qt::Key_E, brn::ID_BERECHNUNG},
        {"the tree of the guided input", baum, Qt::Key_B, brn::ID_BEMERKUNGEN},
        {"a field of the surface-temperature page", oberflaeche, Qt::Key_B, brn::ID_BEMERKUNGEN},
    };
    for (const auto& f : faelle) {
        const Eintrag& e = *Suche(f.nId);
        SCOPED_TRACE(std::string(f.wo) + ", " + std::to_string(f.nId) + ": " + e.name);
        Bereite(e.zustand);
        QWidget* ziel = f.fokus();
        ASSERT_NE(ziel, nullptr);
        ASSERT_TRUE(brn::test::ZeigeAktiv(ziel->window()));
        ziel->setFocus();
        Verarbeite();
        ASSERT_EQ(QApplication::focusWidget(), ziel);
        QSignalSpy gewaehlt(brn::ui::Befehl(f.nId), &QAction::triggered);
        QPointer<QWidget> wo(ziel);
        Lauf l = Fuehre([wo, &f] {
            QTest::keyPress(wo, f.taste, Qt::ControlModifier);
            if (wo) QTest::keyRelease(wo, f.taste, Qt::ControlModifier);
        });
        EXPECT_EQ(gewaehlt.count(), 1);
        Pruefe(e, l);
    }
}

// Without a project the program's own commands stay offered and open what they name; every command
// of a project is greyed, in the menus and on the toolbar.
TEST_F(ProgrammBefehle, WithoutAProjectOnlyTheProgramsOwnCommandsAreOffered)
{
    const std::set<int> ohneProjekt = {brn::ID_FILE_NEW,     brn::ID_FILE_OPEN,  brn::ID_FILE_PRINT_SETUP,
                                       brn::ID_VOREINSTELLUNGEN, brn::ID_ANWENDER, brn::ID_ORTE,
                                       brn::ID_FORMULAR,     brn::ID_HELP_INDEX, brn::ID_HELP_USING,
                                       brn::ID_APP_ABOUT,    brn::ID_APP_EXIT,   brn::ID_CONTEXT_HELP};
    std::vector<int> ids = MenuBefehle();
    for (int i = 0; i < Rahmen().ToolBar()->SlotAnzahl(); ++i)
        if (QToolButton* k = Rahmen().ToolBar()->Knopf(i)) ids.push_back(k->property("befehl").toInt());
    std::set<int> schon;
    for (int nId : ids) {
        if (!schon.insert(nId).second) continue;
        QAction* a = brn::ui::Befehl(nId);
        SCOPED_TRACE(std::to_string(nId) + " " + a->text().toStdString());
        SchliesseAlles();
        m_meldungen.m_entries.clear();
        m_urls.clear();
        ASSERT_EQ(Fenster(), 0);
        Rahmen().UpdateCommand(nId, a);
        EXPECT_EQ(a->isEnabled(), ohneProjekt.count(nId) == 1);
        if (!a->isEnabled() || nId == brn::ID_APP_EXIT) continue;
        Lauf l = Fuehre([a] { a->trigger(); });
        Pruefe(*Suche(nId), l);
    }
}

// The view's letter keys obey the menu: while the menu greys an entry its key does nothing, while it
// offers it the key posts its command. Print and preview before a calculation, the connecting piece
// and the secondary-air device where the system has none, the installation room of a room-sealed
// system, undo and redo with nothing to take back.
TEST_F(ProgrammBefehle, TheViewsLetterKeysDoNothingWhileTheMenuGreysTheirEntries)
{
    const struct {
        Qt::Key taste;
        int nId;
    } tasten[] = {
        {Qt::Key_P, brn::ID_DRUCKEN_EXPORT}, {Qt::Key_U, brn::ID_SEITENANSICHT}, {Qt::Key_I, brn::ID_VERBINDUNG},
        {Qt::Key_L, brn::ID_NEBENLUFT},      {Qt::Key_M, brn::ID_AUFSTELLRAUM},  {Qt::Key_Z, brn::ID_RUECKGAENGIG},
        {Qt::Key_Y, brn::ID_WIEDERHERSTELLEN}, {Qt::Key_G, brn::ID_GRUNDDATEN},
    };
    const fs::path ungerechnet = Holzofen([](CBrantelDoc& d) { d.ErgebnisGueltig = 0; }, "Ungerechnet.bn1");
    std::map<int, int> grau, angeboten;
    for (const char* datei : {"Ungerechnet.bn1", "Holzofen-Mauerwerk.bn1", "Gas-Nebenluft.bn1",
                              "Luft-Abgas-konzentrisch.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(datei);
        SchliesseAlles();
        CBrantelDoc* pDoc = Oeffne(std::string(datei) == "Ungerechnet.bn1" ? ungerechnet : Kopie(datei));
        ASSERT_NE(pDoc, nullptr);
        CBrantelView* v = Ansicht();
        ASSERT_NE(v, nullptr);
        QApplication::setActiveWindow(&Rahmen());
        v->setFocus();
        Verarbeite();
        ASSERT_EQ(QApplication::focusWidget(), v);
        const bool bRaum = !pDoc->Aufbau.IsAnordnung(0x30) && !pDoc->Aufbau.IsAnordnung(0x10000);
        for (const auto& t : tasten) {
            SCOPED_TRACE(QKeySequence(t.taste).toString().toStdString());
            QAction* a = brn::ui::Befehl(t.nId);
            Rahmen().UpdateCommand(t.nId, a);  // as the menu asks before it opens
            const bool bAngeboten = a->isEnabled();
            ++(bAngeboten ? angeboten : grau)[t.taste];
            v->LeereAusstehende();
            brn::test::Taste(v, t.taste);
            const std::vector<int> gepostet(v->AusstehendeBefehle().begin(), v->AusstehendeBefehle().end());
            v->LeereAusstehende();
            if (!bAngeboten)
                EXPECT_TRUE(gepostet.empty()) << "the key acts while the menu greys its entry";
            else if (t.taste != Qt::Key_M || bRaum)
                EXPECT_EQ(gepostet, std::vector<int>{t.nId});
        }
    }
    // Each key whose entry the samples grey met it greyed at least once (every sample has a
    // connecting piece, and the basic data are always offered), and each key met its entry offered
    // (undo and redo have nothing to take back in a freshly opened project).
    for (const auto& t : tasten) {
        const std::string name = QKeySequence(t.taste).toString().toStdString();
        if (t.taste != Qt::Key_I && t.taste != Qt::Key_G) {
            EXPECT_GT(grau[t.taste], 0) << name;
        }
        if (t.taste != Qt::Key_Y && t.taste != Qt::Key_Z) {
            EXPECT_GT(angeboten[t.taste], 0) << name;
        }
    }

    // "P" on the project without a result, all the way: no print dialog, no message, no file.
    SchliesseAlles();
    ASSERT_NE(Oeffne(ungerechnet), nullptr);
    CBrantelView* v = Ansicht();
    ASSERT_NE(v, nullptr);
    QAction* drucken = brn::ui::Befehl(brn::ID_DRUCKEN_EXPORT);
    Rahmen().UpdateCommand(brn::ID_DRUCKEN_EXPORT, drucken);
    ASSERT_FALSE(drucken->isEnabled());
    QApplication::setActiveWindow(&Rahmen());
    v->setFocus();
    Verarbeite();
    m_meldungen.m_entries.clear();
    Lauf l = Fuehre([v] { brn::test::Taste(v, Qt::Key_P); });
    EXPECT_TRUE(l.modale.isEmpty()) << l.modale.join(",").toStdString();
    EXPECT_TRUE(l.fenster.isEmpty()) << l.fenster.join(",").toStdString();
    EXPECT_TRUE(l.meldungen.empty());
    EXPECT_TRUE(fs::is_empty(m_aus));
}
