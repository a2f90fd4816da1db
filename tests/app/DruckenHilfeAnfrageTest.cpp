// The program as main() wires it: the print verbs of the shell calculate and print on the default
// or the named printer, "Drucker&einrichtung" chooses where the default-printer mode prints, the
// project page has its own help, a help page that is not shipped gives the start page and a help
// that cannot be shown is reported once, a recalculation in a request window answers the request
// again, and "Interne Werte" shows the values with the shipped template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include "app/AppOrdner.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "dialogs/calculation/CDlgInternaRTF.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "document/CNavigate.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/CBefehlszeile.h"
#include "app/exchange/AutomatikLauf.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/DruckerEinrichtung.h"
#include "reports/LlReport.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "support/QtTestHilfen.h"
#include "support/SkizzenPixel.h"
#include "support/TempFolder.h"
#include "ui/Befehle.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

namespace fs = std::filesystem;
namespace rep = brn::reports;

namespace {

constexpr int kDruckenStandard = 40041;  // the toolbar's print button: the default printer
constexpr int kHilfeFehler = 61703;

class DruckenHilfeAnfrage : public ::testing::Test {
protected:
    void SetUp() override { m_alteWahl = rep::DruckerWahlDialog(); }
    void TearDown() override
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
        rep::DruckerWahlDialog() = m_alteWahl;
        rep::LlSetzeStandardDrucker("");
        rep::LlSetzeDruckerListe({}, false);
    }

    // A fresh program folder and the program wired as main() wires it, for that command line.
    void Starte(const std::vector<std::string>& argumente, const std::string& ordner = "lauf")
    {
        if (m_app) brn::test::RaeumeAppAuf(m_app);
        m_meldungen.m_entries.clear();
        brn::test::RichteAppOrdnerEin(m_tmp.Path() / ordner);
        // The report forms ship beside the program.
        for (const char* form : {"brn1.LST", "brn_MF2.LST"})
            fs::copy_file(fs::path(BRN_DATA_BUILD).parent_path() / form, brn::InstallFolder() / form,
                          fs::copy_options::overwrite_existing);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);  // the air-flue note, switched off once
        m_app = brn::test::ProgrammWieMain(m_meldungen);
        m_app->m_modus = LeseBefehlszeile(argumente);
        m_app->m_dialoge.automatik = AutomatikLauf;
        brn::test::OhneStartfragen(*m_app);
    }
    fs::path Kopie(const std::string& name) { return brn::test::KopiereBeispiel(m_tmp.Path(), name); }
    static void Verarbeite(int n = 20) { brn::test::Verarbeite(n); }
    CMainFrame& Rahmen() { return m_app->Rahmen(); }
    CBrantelView* Ansicht() { return Rahmen().AktivesFenster() ? Rahmen().AktivesFenster()->View() : nullptr; }
    bool Aktiviert(const QString& menu, int nId)
    {
        QMenu* m = Rahmen().Menu(menu);
        if (!m) return false;
        Rahmen().AktualisiereMenu(m);
        return brn::ui::Befehl(nId)->isEnabled();
    }
    std::size_t HilfeFehler() const
    {
        std::size_t n = 0;
        for (const auto& e : m_meldungen.m_entries) n += e.text == brn::LoadString(kHilfeFehler);
        return n;
    }
    static std::string PdfText(const fs::path& pdf)
    {
        QProcess p;
        p.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
        return p.waitForFinished(30000) ? p.readAllStandardOutput().toStdString() : std::string();
    }
    static int Seiten(const fs::path& pdf)
    {
        std::ifstream f(pdf, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        const std::string text = s.str();
        int n = 0;
        for (std::size_t p = text.find("/Type /Page"); p != std::string::npos; p = text.find("/Type /Page", p + 1))
            if (text.compare(p, 12, "/Type /Pages") != 0) ++n;
        return n;
    }

    brn::test::TempFolder m_tmp;
    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<CBrantelApp> m_app;
    rep::DruckerWahl m_alteWahl;
};

// ---------------------------------------------------------------- the print verbs of the shell

// "-p" prints on the default printer, "-pt" on the named one, after the calculation of a project
// that holds no valid result; the program then ends with 0. Without any printer, or with a named
// printer that is not installed, it says so in one message, prints nothing and ends with 1.
TEST_F(DruckenHilfeAnfrage, ShellPrintCalculatesAndPrintsOnTheDefaultOrTheNamedPrinter)
{
    const fs::path projekt = Kopie("Holzofen-Mauerwerk.bn1");
    const fs::path aus = m_tmp.Path() / "aus";
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<std::string> drucker;
        const char* gedruckt;  // the printer that received the pages; null: none
        int nStatus;
        const char* meldung;   // what the one message says when nothing was printed
    };
    const Fall faelle[] = {
        {{"-p", projekt.string()}, {"Laser", "Tinte"}, "Laser", ENDE_ERFOLG, nullptr},
        {{"-pt", projekt.string(), "Tinte", "treiber", "port"}, {"Laser", "Tinte"}, "Tinte", ENDE_ERFOLG, nullptr},
        {{"-p", projekt.string()}, {}, nullptr, ENDE_FEHLER, "Es ist kein Drucker installiert."},
        {{"-pt", projekt.string(), "Fehlt", "treiber", "port"}, {"Laser", "Tinte"}, nullptr, ENDE_FEHLER,
         "Der Drucker \"Fehlt\" ist nicht installiert."},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.argumente.back() + " with " + std::to_string(f.drucker.size()) + " printers");
        fs::remove_all(aus);
        fs::create_directories(aus);
        Starte(f.argumente, "lauf" + std::to_string(i++));
        rep::LlSetzeDateiDrucker(f.drucker, aus);
        // The project comes without a valid result: the print has to calculate it first.
        m_app->m_dialoge.nachDemOeffnen = [](CBrantelDoc& doc) { doc.ErgebnisGueltig = 0; };
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->m_nEndeNachStart.has_value());
        EXPECT_EQ(*m_app->m_nEndeNachStart, f.nStatus);
        EXPECT_TRUE(Rahmen().isHidden());
        ASSERT_EQ(m_app->m_arrDocs.size(), 1u);
        EXPECT_TRUE(m_app->m_arrDocs[0]->ErgebnisGueltig);
        for (const std::string& d : f.drucker) {
            const fs::path pdf = aus / (d + ".pdf");
            if (f.gedruckt && d == f.gedruckt)
                EXPECT_GE(Seiten(pdf), 2) << d;  // cover and function check at least
            else
                EXPECT_FALSE(fs::exists(pdf)) << d;
        }
        if (f.meldung) {
            ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
            EXPECT_NE(m_meldungen.m_entries[0].text.find(f.meldung), std::string::npos) << m_meldungen.m_entries[0].text;
            EXPECT_TRUE(fs::is_empty(aus));
        }
    }
}

// "-p" on a project whose calculation finds no valid result (here its input check stops at the
// heat generator): the report, whose page says there is no valid result, is printed, and the
// program ends with the status that says so. Nothing waits for an answer on the way: the heat
// generator's page, with the makers' data notice before it, does not open in a run without a window.
TEST_F(DruckenHilfeAnfrage, ShellPrintWithoutAValidResultPrintsThatPageAndEndsWithItsStatus)
{
    const fs::path aus = m_tmp.Path() / "aus";
    fs::create_directories(aus);
    Starte({"-p", Kopie("Holzofen-Mauerwerk.bn1").string()});
    rep::LlSetzeDateiDrucker({"Laser"}, aus);
    m_app->m_dialoge.nachDemOeffnen = [](CBrantelDoc& doc) {
        doc.ErgebnisGueltig = 0;
        doc.WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    };
    // Any modal window that opens on the way is noted and closed, so a fault ends the test, not the run.
    QStringList dialoge;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialoge << modal->windowTitle();
            modal->reject();
        }
    });
    wache.start(50);
    ASSERT_TRUE(m_app->InitInstance());
    wache.stop();
    EXPECT_TRUE(dialoge.isEmpty()) << dialoge.join(", ").toStdString();
    ASSERT_TRUE(m_app->m_nEndeNachStart.has_value());
    EXPECT_EQ(*m_app->m_nEndeNachStart, ENDE_OHNE_ERGEBNIS);
    ASSERT_EQ(m_app->m_arrDocs.size(), 1u);
    EXPECT_FALSE(m_app->m_arrDocs[0]->ErgebnisGueltig);
    EXPECT_GE(Seiten(aus / "Laser.pdf"), 2);
    EXPECT_NE(PdfText(aus / "Laser.pdf").find("Kein gültiges Berechnungsergebnis"), std::string::npos);
    // The input check's message went to the sink (stderr in the real run).
    EXPECT_FALSE(m_meldungen.m_entries.empty());
    EXPECT_EQ(brn::AppIni().GetInt("WRZ", "Haftung", 0), 0);  // asked in the next run with a window
}

// ---------------------------------------------------------------- printer set-up

// "Drucker&einrichtung" is there and chooses the printer of the print button (the default-printer
// mode); cancelling it keeps the choice.
TEST_F(DruckenHilfeAnfrage, PrinterSetupChoosesWhereThePrintButtonPrints)
{
    const fs::path aus = m_tmp.Path() / "aus";
    fs::create_directories(aus);
    Starte({});
    rep::LlSetzeDateiDrucker({"Laser", "Tinte"}, aus);
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(m_app->OpenDocumentFile(Kopie("Holzofen-Mauerwerk.bn1")));
    Verarbeite();
    ASSERT_TRUE(Aktiviert("&Datei", brn::ID_FILE_PRINT_SETUP));

    std::vector<std::string> gezeigt;
    std::optional<std::string> antwort = "Tinte";
    rep::DruckerWahlDialog() = [&](QWidget*, const std::string& aktuell) {
        gezeigt.push_back(aktuell);
        return antwort;
    };
    brn::ui::Befehl(brn::ID_FILE_PRINT_SETUP)->trigger();
    antwort.reset();  // the second time the user cancels
    brn::ui::Befehl(brn::ID_FILE_PRINT_SETUP)->trigger();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Laser", "Tinte"}));  // the chooser starts on the current one

    brn::ui::Befehl(kDruckenStandard)->trigger();
    Verarbeite();
    EXPECT_GE(Seiten(aus / "Tinte.pdf"), 2);
    EXPECT_FALSE(fs::exists(aus / "Laser.pdf"));
}

// ---------------------------------------------------------------- help

// The project page's "Hilfe" opens its own topic; a topic whose page is not shipped opens the start
// page; without any help pages the user is told once.
TEST_F(DruckenHilfeAnfrage, ProjectPageHelpAndTheStartPageForAPageNotShipped)
{
    Starte({});
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(m_app->OpenDocumentFile(Kopie("Holzofen-Mauerwerk.bn1")));
    std::vector<std::string> urls;
    m_app->m_dialoge.urlOeffnen = [&](const std::string& url) {
        urls.push_back(url);
        return true;
    };
    const fs::path hilfe = brn::InstallFolder() / "help";
    fs::create_directories(hilfe);
    std::ofstream(hilfe / "index.htm") << "<html></html>";
    std::ofstream(hilfe / "brnt8koi.htm") << "<html></html>";

    brn::ui::Befehl(brn::ID_PROJEKTDATEN)->trigger();
    Verarbeite();
    CBrantelView* v = Ansicht();
    ASSERT_NE(v, nullptr);
    auto* master = v->findChild<CBrnMasterDLG*>();
    ASSERT_NE(master, nullptr);
    auto* knopf = brn::test::Control<QPushButton>(master, brn::ID_ZID_HILFE);
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_TRUE(urls[0].ends_with("/help/brnt8koi.htm")) << urls[0];

    fs::remove(hilfe / "brnt8koi.htm");
    knopf->click();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_TRUE(urls[1].ends_with("/help/index.htm")) << urls[1];
    EXPECT_EQ(HilfeFehler(), 0u);

    fs::remove_all(hilfe);
    knopf->click();
    EXPECT_EQ(urls.size(), 2u);
    EXPECT_EQ(HilfeFehler(), 1u);
}

// The legend, the error list and the pressure conditions report a help that cannot be shown once.
TEST_F(DruckenHilfeAnfrage, DialogsReportAFailedHelpOnce)
{
    Starte({});
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(m_app->OpenDocumentFile(Kopie("Mehrfach-2-Geschosse.bn3")));
    brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
    Verarbeite();
    ASSERT_TRUE(m_app->m_arrDocs[0]->ErgebnisGueltig);
    CBrantelView* v = Ansicht();
    ASSERT_NE(v, nullptr);
    const auto hilfeUndZu = [](QWidget* w) {
        auto* knopf = brn::test::Control<QPushButton>(w, brn::ID_ZID_HILFE);
        if (knopf) knopf->click();
        static_cast<QDialog*>(w)->reject();
    };
    struct Fall {
        const char* name;
        std::function<void()> oeffne;
    };
    const Fall faelle[] = {
        {"legend", [] { brn::ui::Befehl(brn::ID_LEGENDE)->trigger(); }},
        {"pressure conditions", [] { brn::ui::Befehl(brn::ID_DRUCKVERHAELTNISSE)->trigger(); }},
        {"error list", [v] { brn::ui::ZidUmgebung().zeigeFehler(v, "Eingabefehler"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_meldungen.m_entries.clear();
        auto beantwortet = brn::test::BeantworteNaechstenDialog(hilfeUndZu);
        f.oeffne();
        Verarbeite();
        EXPECT_TRUE(*beantwortet);
        EXPECT_EQ(HilfeFehler(), 1u);
    }
}

// ---------------------------------------------------------------- the request window

// A request started with DEBUG keeps its window; a calculation there answers the request again.
TEST_F(DruckenHilfeAnfrage, ARecalculationInARequestWindowAnswersTheRequest)
{
    const fs::path in = m_tmp.Path() / "in.txt", out = m_tmp.Path() / "out.txt";
    const std::string anfrage =
        "x\tBRST1_TYPNR\t2\r\nx\tBRST1_MassVL\t0.01\r\nx\tBRST1_TWVL\t160\r\nx\tBRST2_TYPNR\t2\r\n"
        "x\tBRST2_MassVL\t0.01\r\nx\tBRST2_TWVL\t140\r\nx\tDABGAS\t0.13\r\nx\tVERB_Laenge\t1\r\nx\tdHw\t8\r\n"
        "x\tdHges\t9\r\n";
    std::ofstream(in, std::ios::binary) << anfrage;
    const auto lies = [&] {
        std::ifstream f(in, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    Starte({"<SOVRENA IN=\"" + in.string() + "\" OUT=\"" + out.string() + "\" DEBUG=1>"});
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_FALSE(m_app->m_nEndeNachStart.has_value());  // the window stays
    ASSERT_NE(lies().find("R\tsH\t8.000"), std::string::npos) << lies();

    // The request as it came; the calculation in the window writes the answer again.
    std::ofstream(in, std::ios::binary | std::ios::trunc) << anfrage;
    Verarbeite();
    ASSERT_NE(Ansicht(), nullptr);
    brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
    Verarbeite();
    const std::string text = lies();
    EXPECT_EQ(text.rfind(anfrage, 0), 0u);
    EXPECT_NE(text.find("R\tsH\t8.000"), std::string::npos) << text;
    EXPECT_NE(text.find("R\tVERB_Temp\t160.000"), std::string::npos) << text;
}

// ---------------------------------------------------------------- internal values

// From a fresh program folder the right click on a node shows the internal values in the shipped
// template: a heading of every group and the value rows.
TEST_F(DruckenHilfeAnfrage, InternalValuesAreNotEmptyWithTheShippedTemplate)
{
    Starte({});
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(m_app->OpenDocumentFile(Kopie("Holzofen-Mauerwerk.bn1")));
    Rahmen().show();
    brn::ui::Befehl(brn::ID_BERECHNUNG)->trigger();
    Verarbeite();
    CBrantelView* v = Ansicht();
    ASSERT_NE(v, nullptr);
    CBrantelDoc& d = v->GetDocument();
    ASSERT_TRUE(d.ErgebnisGueltig);
    std::vector<const CNavigate*> alle;
    d.Navigator->Sammle(alle);
    const CNavigate* schorn = nullptr;
    for (const CNavigate* k : alle)
        if (k->m_nArt == NK_SCHORN && k->m_rect.right > k->m_rect.left) schorn = k;
    ASSERT_NE(schorn, nullptr);
    const QPoint p = brn::test::SkizzenMitte(*d.Navigator, v->size(), schorn->m_rect);

    QString text;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        if (auto* dlg = dynamic_cast<CDlgInternaRTF*>(w)) text = dlg->TextFeld()->toPlainText();
        static_cast<QDialog*>(w)->accept();
    });
    QTest::mouseClick(v, Qt::RightButton, {}, p);
    Verarbeite();
    ASSERT_TRUE(*beantwortet);
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_GT(text.count('\n'), 10) << text.toStdString();
}

}  // namespace
