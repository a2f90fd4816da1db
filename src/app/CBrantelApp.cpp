#include "app/CBrantelApp.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <system_error>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "database/AnwenderDaten.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "kernel/RechenEinstellungen.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/LaufOrdner.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "ui/DialogeOhneFenster.h"
#include "ui/ZidUmgebung.h"

namespace fs = std::filesystem;

namespace {

CBrantelApp* g_pApp = nullptr;

constexpr int HID_BASE_COMMAND = 0x10000;
constexpr int HID_BASE_RESOURCE = 0x20000;
constexpr int HID_BASE_PROMPT = 0x30000;
constexpr int HID_BASE_CONTROL = 0x50000;
constexpr int IDR_DOKUMENT = 129;  // the document window's resource

constexpr const char* kStartseite = "index.htm";

std::string ProgrammName() { return brn::LoadString(brn::IDS_PROGRAMMNAME); }

void MeldeHilfeFehler()
{
    brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
}

// Opens a help page in the desktop's browser. Qt only tells whether it could start a launcher, and
// "xdg-open" starts on a desktop without any browser as well: it is run here, and when it answers
// that no program took the page, the user is told so instead of seeing nothing happen.
bool OeffneImBrowser(const QUrl& url)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
    auto* lauf = new QProcess(QCoreApplication::instance());
    lauf->setStandardOutputFile(QProcess::nullDevice());
    lauf->setStandardErrorFile(QProcess::nullDevice());
    // It may run as long as the browser it started does.
    QObject::connect(lauf, &QProcess::finished, lauf, [lauf](int nCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || nCode != 0) MeldeHilfeFehler();
        lauf->deleteLater();
    });
    QObject::connect(lauf, &QProcess::errorOccurred, lauf, [lauf](QProcess::ProcessError fehler) {
        if (fehler != QProcess::FailedToStart) return;
        MeldeHilfeFehler();
        lauf->deleteLater();
    });
    lauf->start(xdgOpen, {url.toString()});
    return true;
}

// The views of a document being read before its window exists: it has no pages, so what it asks of
// pages reaches none (those open in other windows are not its own); its commands and updates go
// on to the program's views.
class CAnsichtBeimLesen : public brn::IViewBridge {
public:
    explicit CAnsichtBeimLesen(brn::IViewBridge* pProgramm) : m_pProgramm(pProgramm) {}
    void PostCommand(int nBefehl) override
    {
        if (m_pProgramm) m_pProgramm->PostCommand(nBefehl);
    }
    void UpdateAllViews(int nHinweis) override
    {
        if (m_pProgramm) m_pProgramm->UpdateAllViews(nHinweis);
    }
    bool CloseElementDialogs(int) override { return true; }

private:
    brn::IViewBridge* m_pProgramm;
};

// A note of the windowless start on stderr.
void MeldeStderr(const std::string& text) { std::fprintf(stderr, "brantel: %s\n", text.c_str()); }

// Which calculation a crash copy holds: its project, the project's file and when it began, so that
// two copies are told apart and the planner knows which file a Yes brings back.
std::string KopieBeschreibung(const fs::path& kopie)
{
    const std::optional<std::string> nummer = CBrantelDoc::TempCalcProjektNummer(kopie);
    const QString projekt = nummer && !nummer->empty()
                                ? QString::fromUtf8("Projekt „%1“").arg(QString::fromStdString(*nummer))
                                : QString::fromUtf8("Projekt ohne Projektnummer");
    const QDateTime zeit = QFileInfo(QString::fromStdString(kopie.string())).lastModified();
    QString text = QString::fromUtf8("%1, Berechnung vom %2 Uhr")
                       .arg(projekt, zeit.toString(QStringLiteral("dd.MM.yyyy, HH:mm:ss")));
    if (const std::optional<fs::path> datei = CBrantelDoc::TempCalcProjektDatei(kopie)) {
        if (datei->empty())
            text += QString::fromUtf8("\nNie gespeichert: das Projekt kommt ohne Datei zurück.");
        else
            text += QString::fromUtf8("\nDatei: %1").arg(QString::fromStdString(datei->string()));
    }
    return text.toStdString();
}

}  // namespace

CBrantelApp::CBrantelApp(CStartModus modus) : m_modus(std::move(modus)) { g_pApp = this; }

CBrantelApp::~CBrantelApp()
{
    m_pMainFrame.reset();
    if (QCoreApplication::instance())
        SaveWaermeDB(QCoreApplication::applicationFilePath().toStdString(), brn::InstallFolder());
    if (g_pApp == this) g_pApp = nullptr;
}

CBrantelApp* CBrantelApp::Get() { return g_pApp; }

CMainFrame& CBrantelApp::Rahmen()
{
    if (!m_pMainFrame) m_pMainFrame = std::make_unique<CMainFrame>(*this);
    return *m_pMainFrame;
}

// ---------------------------------------------------------------- start-up and shut-down

void CBrantelApp::InitIniDatei()
{
    std::string sprache;
    if (const auto lng = brn::FindFileNoCase(brn::InstallFolder(), "BrnLng.ini"))
        sprache = brn::ReadIniString(*lng, "Global", "Sprache", "");
    // "CDSTART" uses the same file: a start from the disc keeps its settings like any other.
    brn::AppIni().SetPath(IniDateiName(brn::WritableProgramFolder(), sprache));

    const std::string text = brn::AppIni().GetString("Global", "Sprache", "");
    if (!text.empty()) {
        const fs::path datei = brn::InstallFolder() / ("brantel_" + text + ".tsv");
        if (fs::exists(datei)) brn::LoadLanguageFile(datei);
    }
}

bool CBrantelApp::InitInstance()
{
    brn::CProgramState& ps = brn::ProgramState();
    InitIniDatei();
    if (m_dialoge.serverStarten) m_dialoge.serverStarten();
    m_recentFiles.ReadList();
    if (!m_modus.Versteckt()) PruefeAufloesung();

    ps.m_decimal = QLocale::system().decimalPoint().toStdString();
    ps.m_bedienung = brn::AppIni().GetInt("Global", "Bedienung", 0) != 0;
    ps.m_alternate = brn::AppIni().GetInt("Global", "Alternate", 0) != 0;
    ps.m_automatik = m_modus.m_bAutomatik;
    ps.m_ohneFenster = m_modus.OhneFenster();
    if (ps.m_ohneFenster) brn::ui::DialogeOhneFensterAbbrechen();
    ps.m_webProjekt = m_modus.WebProjekt();
    ps.m_anfrage = m_modus.m_bModusSovrena;
    ps.m_anfrageDebug = m_modus.m_nDebug != 0;
    if (m_modus.m_bProgrammOrdnerAlsArbeitsordner) {
        std::error_code ec;
        fs::current_path(brn::InstallFolder(), ec);
    }

    if (!m_modus.m_bModusDruck && !m_modus.m_bAutomatik && m_dialoge.startFenster) m_dialoge.startFenster();

    Datenbank().OpenTabellen();
    if (Datenbank().m_pBRST) Datenbank().m_pBRST->LoadBrennstoffe(0);

    Rahmen();
    MerkeEinstellungen();
    // Another program may have changed the settings file meanwhile.
    if (!m_modus.OhneFenster())
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_pMainFrame.get(),
                         [this](Qt::ApplicationState st) {
                             if (st != Qt::ApplicationActive) return;
                             PruefeEinstellungsDatei();
                             PruefeStammdaten();
                         });
    brn::ui::ZidUmgebung().hilfe = [this](int nKontext, int nBefehl) { return WinHelp(nKontext, nBefehl); };
    switch (m_modus.m_nShowCmd) {
    case SW_HIDE: break;
    case SW_SHOWNORMAL: m_pMainFrame->show(); break;
    default: m_pMainFrame->showMaximized(); break;
    }
    // After the window is up, so the first start's user dialog has its owner on the screen.
    LoadAnwender();

    if (m_modus.m_bModusDruck || (m_modus.m_bAutomatik && !m_modus.m_bShellAusstehend)) {
        CBrantelDoc* pDoc = OnFileNew();
        if (!pDoc) return false;
        const bool bModus = m_modus.m_bModusDruck || m_modus.m_bModusBerechnung || m_modus.m_bModusMervik ||
                            m_modus.WebProjekt() || m_modus.m_bModusSovrena;
        // The exchange file's import belongs to every new document (see OnFileNew).
        if (bModus && !m_modus.m_bModusBerechnung && m_dialoge.automatik) return m_dialoge.automatik(*this, *pDoc);
        if (m_modus.Versteckt()) {
            // Nobody could ever close a program without a window.
            MeldeStderr("the automatic mode of this command line is not available");
            return false;
        }
        return true;
    }
    if (m_modus.m_bShellAusstehend) {
        const CCmdLineInfo& cmd = m_modus.m_cmdInfo;
        std::error_code ec;
        if (!fs::is_regular_file(cmd.m_strFileName, ec)) {
            // A pipe or a device would be read for ever.
            MeldeStderr("cannot open \"" + cmd.m_strFileName + "\": " +
                        (fs::exists(cmd.m_strFileName, ec) ? "not a regular file" : "no such file"));
            return false;
        }
        const bool bDrucken =
            cmd.m_nShellCommand == CCmdLineInfo::FilePrint || cmd.m_nShellCommand == CCmdLineInfo::FilePrintTo;
        // A print verb lists the project among the recent files only once it has printed it.
        CBrantelDoc* pDoc = OpenDocumentFile(cmd.m_strFileName, !bDrucken);
        if (!pDoc) {
            MeldeStderr("cannot open \"" + cmd.m_strFileName + "\"");
            return false;
        }
        if (m_dialoge.nachDemOeffnen) m_dialoge.nachDemOeffnen(*pDoc);
        if (bDrucken) {
            const int nStatus = m_dialoge.drucken ? m_dialoge.drucken(*pDoc, cmd) : ENDE_FEHLER;
            if (nStatus == ENDE_OHNE_ERGEBNIS)
                MeldeStderr("\"" + cmd.m_strFileName + "\" holds no valid result: the page printed says so");
            else if (nStatus != ENDE_ERFOLG)
                MeldeStderr("\"" + cmd.m_strFileName + "\" was not printed");
            if (nStatus == ENDE_ERFOLG) {
                m_recentFiles.Add(pDoc->GetPathName());
                m_recentFiles.WriteList();
            }
            m_nEndeNachStart = nStatus;
        }
        return true;
    }

    if (AskRecoverTempCalc()) return true;
    const int nWahl = m_dialoge.eroeffnen ? m_dialoge.eroeffnen() : 0;
    switch (nWahl) {
    case START_LETZTES_PROJEKT:
        ps.m_letztesProjektLaden = true;
        try {
            OnFileNew();
        } catch (const std::exception& e) {
            brn::Messages().Show(std::string(e.what()).substr(0, 1024), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        }
        ps.m_letztesProjektLaden = false;
        break;
    case START_OEFFNEN: OnFileOpen(); break;
    case START_NEU: OnFileNew(); break;
    default: break;  // the frame stays open without a document
    }
    return true;
}

int CBrantelApp::ExitInstance()
{
    if (m_dialoge.serverStoppen) m_dialoge.serverStoppen();
    // The crash copy survives only an abnormal end; so do those of gone runs this one took over.
    brn::EntferneLaufOrdner();
    return 0;
}

void CBrantelApp::PruefeAufloesung()
{
    int nBreite = 0;
    if (m_dialoge.bildschirmBreite)
        nBreite = m_dialoge.bildschirmBreite();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        nBreite = s->geometry().width();
    if (nBreite > 0 && nBreite < 800)
        brn::Messages().Show(brn::LoadString(brn::IDS_AUFLOESUNG), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
}

bool CBrantelApp::AskRecoverTempCalc()
{
    // Only copies of programs that have gone: a program still running keeps its own.
    const std::vector<fs::path> kopien = CBrantelDoc::VerwaisteTempCalcs();
    brn::CProgramState& ps = brn::ProgramState();
    for (const fs::path& kopie : kopien) {
        const std::string frage = brn::FormatString(brn::IDS_ABSTURZKOPIE, ProgrammName().c_str()) + "\n\n" +
                                  KopieBeschreibung(kopie) + "\n\n" + brn::LoadString(brn::IDS_ABSTURZKOPIE_WAHL);
        // Nothing is lost unasked: a box closed without a choice keeps the copy for the next start.
        const int nAntwort = brn::Messages().Show(frage, brn::MB_YESNOCANCEL, brn::MB_ICONQUESTION, brn::IDCANCEL);
        if (nAntwort == brn::IDNO) {
            CBrantelDoc::LoescheTempCalc(kopie);
            continue;
        }
        if (nAntwort != brn::IDYES) {
            CBrantelDoc::BehalteTempCalc(kopie);
            continue;
        }
        m_bWiederherstellen = true;
        ps.m_tempCalcLaden = true;
        CBrantelDoc::TempCalcQuelle() = kopie;
        OnFileNew();
        ps.m_tempCalcLaden = false;
        CBrantelDoc::TempCalcQuelle().clear();
    }
    return m_bWiederherstellen;
}

void CBrantelApp::LoadAnwender()
{
    Anwender() = LeseAnwenderDatei(AnwenderDatei());
    // A run without anybody at the screen must not wait in a dialog; the first interactive start asks.
    if (m_modus.Versteckt() || m_modus.m_bModusDruck || m_modus.m_bAutomatik) return;
    if (brn::AppIni().GetInt("Global", "1stemal", 1) == 0) return;
    brn::AppIni().WriteInt("Global", "1stemal", 0);
    if (m_pMainFrame)
        m_pMainFrame->OnCommand(brn::ID_ANWENDER);
    else
        OnCommand(brn::ID_ANWENDER);
}

void CBrantelApp::SaveWaermeDB(const fs::path& exe, const fs::path& programmOrdner)
{
    std::error_code ec;
    const fs::path marker = exe.string() + ".server";
    if (!fs::exists(marker, ec)) return;
    const fs::path ordner = exe.parent_path() / "SaveWDB";
    fs::create_directories(ordner, ec);
    for (const char* name : {"waermedb.dbf", "waermedb.mdx"}) {
        const auto quelle = brn::FindFileNoCase(programmOrdner, name);
        if (!quelle) continue;
        // A failing copy is let go: the backup is a courtesy, the next end tries again.
        if (const auto bytes = brn::ReadWholeFile(*quelle, std::size_t{1} << 30))
            brn::WriteFileAtomic(ordner / name, *bytes);
    }
}

// ---------------------------------------------------------------- documents

void CBrantelApp::AddDocument(CBrantelDoc* pDoc) { m_arrDocs.push_back(pDoc); }

void CBrantelApp::RemoveDocument(CBrantelDoc* pDoc)
{
    if (auto it = std::find(m_arrDocs.begin(), m_arrDocs.end(), pDoc); it != m_arrDocs.end()) m_arrDocs.erase(it);
    if (m_pAktDoc == pDoc) m_pAktDoc = nullptr;
}

CBrantelDoc* CBrantelApp::DokumentFuerWert()
{
    if (m_pAktDoc) return m_pAktDoc;
    if (m_pMainFrame)
        if (CDokumentFenster* f = m_pMainFrame->AktivesFenster()) return &f->Dokument();
    return m_arrDocs.empty() ? nullptr : m_arrDocs.back();
}

CDocWert CBrantelApp::GetDocWert(int nId, int nParam2, const CDocWertArg& arg)
{
    CBrantelDoc* pDoc = DokumentFuerWert();
    return pDoc ? pDoc->GetWert(nId, nParam2, arg) : CDocWert();
}

CBrantelDoc* CBrantelApp::OnFileNew()
{
    auto pDoc = std::make_unique<CBrantelDoc>();
    AddDocument(pDoc.get());
    bool bNeu = false;
    try {
        bNeu = pDoc->OnNewDocument();
    } catch (...) {
        RemoveDocument(pDoc.get());
        throw;
    }
    if (!bNeu) {
        RemoveDocument(pDoc.get());
        return nullptr;
    }
    CBrantelDoc* p = pDoc.get();
    if (!p->GetPathName().empty() && !p->IsPfadVorschlag()) {
        m_recentFiles.Add(p->GetPathName());
        m_recentFiles.WriteList();
    }
    CDokumentFenster* pFenster = Rahmen().NeuesFenster(std::move(pDoc));
    // Started with an exchange file, the program stays in its automatic mode: every new document
    // imports the file again. A failed import fails the new document.
    if (m_modus.m_bModusBerechnung && brn::ProgramState().m_automatik && m_dialoge.automatik &&
        !m_dialoge.automatik(*this, *p)) {
        // Nothing of the user's to keep: a page the new document opened while the message was up
        // (its project data) is dropped, not taken over, and closing asks about nothing.
        p->SetModifiedFlag(false);
        if (pFenster) pFenster->Verwerfen();
        return nullptr;
    }
    return p;
}

CBrantelDoc* CBrantelApp::OpenDocumentFile(const fs::path& angegeben, bool bZuletzt)
{
    // The document keeps the full path: the working folder may change while it is open.
    const fs::path pfad = brn::VollerPfad(angegeben);
    if (m_pMainFrame) {
        for (CBrantelDoc* pDoc : m_arrDocs) {
            std::error_code ec;
            if (!pDoc->GetPathName().empty() && !pDoc->IsPfadVorschlag() && fs::equivalent(pDoc->GetPathName(), pfad, ec))
                if (CDokumentFenster* f = m_pMainFrame->FensterVon(pDoc)) {
                    m_pMainFrame->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
                    // An MDI area whose window is not active yet (a dialog has just closed) reports
                    // the change later or not at all: the commands and the title follow it now.
                    m_pAktDoc = pDoc;
                    m_pMainFrame->AktualisiereTitel();
                    return pDoc;
                }
        }
    }
    auto pDoc = std::make_unique<CBrantelDoc>();
    AddDocument(pDoc.get());
    // Read before its window exists: it has no pages of its own to close.
    CAnsichtBeimLesen lesen(brn::ProgramState().m_view);
    pDoc->SetView(&lesen);
    const bool bGelesen = pDoc->OnOpenDocument(pfad);
    pDoc->SetView(nullptr);
    if (!bGelesen) {
        RemoveDocument(pDoc.get());
        return nullptr;
    }
    pDoc->SetPathName(pfad.string());
    if (bZuletzt) {
        m_recentFiles.Add(pfad.string());
        m_recentFiles.WriteList();
    }
    CBrantelDoc* p = pDoc.get();
    Rahmen().NeuesFenster(std::move(pDoc));
    return p;
}

void CBrantelApp::OnFileOpen()
{
    CBrantelDoc* pAktiv = DokumentFuerWert();
    // Open element input of the active window is discarded first.
    if (m_pMainFrame)
        if (CDokumentFenster* f = m_pMainFrame->AktivesFenster(); f && f->View()) f->View()->CloseElementDialogs(-4);
    if (pAktiv) pAktiv->BelegungFilter = -1;

    std::error_code ec;
    const fs::path vorher = fs::current_path(ec);
    const std::string datPfad = brn::AppIni().GetString("Global", "DatPfad", "");
    fs::path ordner = vorher;
    if (!datPfad.empty()) {
        fs::current_path(datPfad, ec);
        ordner = datPfad;
    }

    std::optional<fs::path> datei;
    if (m_dialoge.dateiOeffnen) {
        datei = m_dialoge.dateiOeffnen(ordner);
    } else {
        const std::unique_ptr<QFileDialog> dlg = OeffnenDialog(m_pMainFrame.get(), ordner);
        if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty())
            datei = fs::path(dlg->selectedFiles().front().toStdString());
    }
    if (datei && !datei->empty()) OpenDocumentFile(*datei);

    if (!datPfad.empty()) fs::current_path(vorher, ec);
    for (CBrantelDoc* pDoc : m_arrDocs)
        if (pDoc == pAktiv) pDoc->BelegungFilter = 0;
}

std::unique_ptr<QFileDialog> CBrantelApp::OeffnenDialog(QWidget* pParent, const fs::path& ordner)
{
    auto dlg = std::make_unique<QFileDialog>(pParent, QString(), QString::fromStdString(ordner.string()),
                                             QString::fromStdString(QtFilter(brn::LoadString(brn::IDS_DATEIFILTER))));
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::ExistingFile);
    return dlg;
}

std::optional<fs::path> CBrantelApp::SpeichernDialog(const std::string& vorschlag, int nFilter)
{
    if (m_dialoge.dateiSpeichern) return m_dialoge.dateiSpeichern(vorschlag, nFilter);
    const auto [ext, name] = GetDocString(nFilter);
    const std::string filter = QtFilter(name + "|*" + ext + "||");
    QFileDialog dlg(m_pMainFrame.get(), QString(), QString::fromStdString(vorschlag), QString::fromStdString(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The document asks before it replaces a file that is not its own.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    // The dialog reads quotes as a list of names ("a" "b"): a name with quotes is taken as typed,
    // and the document says which characters a file name cannot hold.
    if (const auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        const QString getippt = feld->text();
        if (getippt.contains(QLatin1Char('"')))
            return fs::path(dlg.directory().absolutePath().toStdString()) / getippt.toStdString();
    }
    // The document gives a name without its kind's extension that extension.
    return fs::path(dlg.selectedFiles().front().toStdString());
}

std::pair<std::string, std::string> CBrantelApp::GetDocString(int nFilter)
{
    // The filter names begin with the program's name, as the user knows it.
    const std::string name = ProgrammName();
    switch (nFilter) {
    case -1: return {".bn?", name + " einfach (*.bn1), mehrfach (*.bn3)"};
    case 2: return {".bn3", name + " mehrfach (*.bn3)"};
    default: return {".bn1", name + " einfach (*.bn1)"};  // 1, and the document string's own
    }
}

std::string CBrantelApp::QtFilter(const std::string& mfcFilter)
{
    std::vector<std::string> teile;
    std::size_t start = 0;
    for (std::size_t bar; (bar = mfcFilter.find('|', start)) != std::string::npos; start = bar + 1)
        teile.push_back(mfcFilter.substr(start, bar - start));
    if (start < mfcFilter.size()) teile.push_back(mfcFilter.substr(start));

    std::string ergebnis;
    for (std::size_t i = 0; i + 1 < teile.size() && !teile[i].empty(); i += 2) {
        std::string name = teile[i];
        if (const auto klammer = name.find(" ("); klammer != std::string::npos) name.erase(klammer);
        std::string muster = teile[i + 1];
        for (char& c : muster)
            if (c == ';') c = ' ';
        if (!ergebnis.empty()) ergebnis += ";;";
        ergebnis += name + " (" + muster + ")";
    }
    return ergebnis;
}

// ---------------------------------------------------------------- commands

bool CBrantelApp::OnCommand(int nId)
{
    auto fuehreAus = [](const std::function<void()>& dialog) {
        if (dialog) dialog();
        return true;
    };
    switch (nId) {
    case brn::ID_APP_ABOUT: return fuehreAus(m_dialoge.about);
    case brn::ID_ANWENDER: OnAnwender(); return true;
    case brn::ID_ORTE: return fuehreAus(m_dialoge.orte);
    case brn::ID_FORMULAR: return fuehreAus(m_dialoge.formular);
    case brn::ID_FILE_OPEN: OnFileOpen(); return true;
    case brn::ID_FILE_NEW: OnFileNew(); return true;
    case brn::ID_FILE_PRINT_SETUP: return fuehreAus(m_dialoge.druckerEinrichtung);
    case brn::ID_SCHORNSTEINDATENBANK:
        if (brn::AppIni().GetInt("Global", "Chef", 0) != 0) fuehreAus(m_dialoge.schornsteinDB);
        PruefeStammdaten();
        return true;
    case brn::ID_VOREINSTELLUNGEN: OnVoreinstellungen(); return true;
    case brn::ID_ANGEBOT: OnAngebotErstellen(); return true;
    case brn::ID_HELP:
        // F1 in the main window: the help of the document window in front, else the start page.
        if (m_pMainFrame && m_pMainFrame->AktivesFenster()) {
            WinHelp(HID_BASE_RESOURCE + IDR_DOKUMENT);
            return true;
        }
        [[fallthrough]];
    case brn::ID_HELP_INDEX:
    case brn::ID_HELP_USING:
    case brn::ID_DEFAULT_HELP: WinHelp(0); return true;
    case brn::ID_CONTEXT_HELP: WinHelp(HID_BASE_COMMAND + brn::ID_CONTEXT_HELP); return true;
    default: return false;
    }
}

bool CBrantelApp::OnUpdateCommand(int nId, QAction* pAction)
{
    switch (nId) {
    case brn::ID_FILE_NEW:
    case brn::ID_FILE_OPEN:
    case brn::ID_HELP_INDEX:
    case brn::ID_HELP_USING:
    case brn::ID_HELP:
    case brn::ID_DEFAULT_HELP:
    case brn::ID_CONTEXT_HELP: pAction->setEnabled(true); return true;
    case brn::ID_APP_ABOUT: pAction->setEnabled(bool(m_dialoge.about)); return true;
    case brn::ID_ANWENDER: pAction->setEnabled(bool(m_dialoge.anwender)); return true;
    case brn::ID_ORTE: pAction->setEnabled(bool(m_dialoge.orte)); return true;
    case brn::ID_FORMULAR: pAction->setEnabled(bool(m_dialoge.formular)); return true;
    case brn::ID_FILE_PRINT_SETUP: pAction->setEnabled(bool(m_dialoge.druckerEinrichtung)); return true;
    case brn::ID_VOREINSTELLUNGEN: pAction->setEnabled(bool(m_dialoge.voreinstellungen)); return true;
    case brn::ID_SCHORNSTEINDATENBANK:
        pAction->setEnabled(bool(m_dialoge.schornsteinDB) && brn::AppIni().GetInt("Global", "Chef", 0) != 0);
        return true;
    case brn::ID_ANGEBOT: pAction->setEnabled(brn::ProgramState().m_ergebnisGueltig); return true;
    default: return false;
    }
}

void CBrantelApp::OnUpdateAngebot(QWidget* pMenu)
{
    if (!pMenu || brn::AppIni().GetInt("ZEP", "ZEP", 0) != 0) return;
    QAction* angebot = nullptr;
    const QList<QAction*> liste = pMenu->actions();
    qsizetype i = 0;
    for (; i < liste.size(); ++i)
        if (liste[i]->data().isValid() && liste[i]->data().toInt() == brn::ID_ANGEBOT) {
            angebot = liste[i];
            break;
        }
    if (!angebot) return;
    QAction* vor = i > 0 ? liste[i - 1] : nullptr;
    QAction* nach = i + 1 < liste.size() ? liste[i + 1] : nullptr;
    pMenu->removeAction(angebot);
    if (vor && vor->isSeparator() && (!nach || nach->isSeparator()))
        pMenu->removeAction(vor);
    else if (!vor && nach && nach->isSeparator())
        pMenu->removeAction(nach);
}

void CBrantelApp::OnAnwender()
{
    if (m_dialoge.anwender) m_dialoge.anwender();
}

void CBrantelApp::MerkeEinstellungen()
{
    m_nEinstellungsFassung = brn::AppIni().Fassung();
    m_einstellungenGesehen = RechenEinstellungen::Aktuell();
    m_nStammdatenStand = Datenbank().KatalogStand();
}

void CBrantelApp::PruefeStammdaten(const CBrantelDoc* pBerechnet)
{
    const std::uint64_t nStand = Datenbank().KatalogStand();
    if (nStand == m_nStammdatenStand) return;
    m_nStammdatenStand = nStand;
    // A voided result updates its views itself.
    for (CBrantelDoc* d : m_arrDocs)
        if (d != pBerechnet && d->ErgebnisGueltig) d->PruefeErgebnisStand(true, CBrantelDoc::PruefAnlass::Stammdaten);
    if (CBrantelDoc* pDoc = DokumentFuerWert()) brn::ProgramState().m_ergebnisGueltig = pDoc->ErgebnisGueltig != 0;
}

void CBrantelApp::PruefeEinstellungsDatei(const CBrantelDoc* pBerechnet)
{
    const std::uint64_t nFassung = brn::AppIni().Fassung();
    if (nFassung == m_nEinstellungsFassung) return;
    m_nEinstellungsFassung = nFassung;
    // One value per setting: the ring-gap method the runs keep program-wide is the file's, as the
    // presets dialog shows it.
    brn::CProgramState& ps = brn::ProgramState();
    ps.m_nRSVariante = brn::AppIni().GetInt("Global", "RSVariante", 1) != 0 ? 1 : 0;
    const RechenEinstellungen jetzt = RechenEinstellungen::Aktuell();
    const bool bGeaendert = m_einstellungenGesehen && *m_einstellungenGesehen != jetzt;
    m_einstellungenGesehen = jetzt;
    if (!bGeaendert) return;
    for (CBrantelDoc* d : m_arrDocs)
        if (d != pBerechnet && d->ErgebnisGueltig &&
            !d->PruefeErgebnisStand(true, CBrantelDoc::PruefAnlass::EinstellungsDatei))
            d->UpdateAllViews(0);
    if (CBrantelDoc* pDoc = DokumentFuerWert()) ps.m_ergebnisGueltig = pDoc->ErgebnisGueltig != 0;
}

void CBrantelApp::OnVoreinstellungen()
{
    if (!m_dialoge.voreinstellungen) return;
    // What another program changed is taken in first: the dialog and the runs then agree.
    PruefeEinstellungsDatei();
    brn::CProgramState& ps = brn::ProgramState();
    CBrantelDoc* pDoc = DokumentFuerWert();
    CVoreinstellungWerte w;
    w.bDokument = pDoc != nullptr;
    w.nKondensation = GetDocWert(DwKondensation).Int();
    w.nGaskonstante = GetDocWert(DwGaskonstante).Int();
    w.nWdwSchichten = GetDocWert(DwWdwSchichten).Int();
    // The method the runs use: before any section has read it, the settings file's.
    w.nRingspaltVariante = RechenEinstellungen::Aktuell().bRingspaltDetail ? 1 : 0;
    w.bEN13384A3 = ps.m_en13384A3;
    w.bRestriktiv = ps.m_restriktiv;
    w.nEingabeGrenzen = ps.m_eingabeGrenzen;
    if (!m_dialoge.voreinstellungen(w) || !w.bGeaendert) return;
    // The reset of the chosen mode asks first, naming the project; "Nein" leaves the settings, the
    // program's mode and every project as they were, without a run.
    const bool bRestriktivVorher = ps.m_restriktiv;
    const int nGrenzenVorher = ps.m_eingabeGrenzen;
    ps.m_restriktiv = w.bRestriktiv;
    ps.m_eingabeGrenzen = w.nEingabeGrenzen;
    const std::vector<std::string>* pAenderungen = &w.aenderungen;
    if (GetDocWert(DwEinstellungGeaendert, 1, pAenderungen).Int() == kEinstellungAbgelehnt) {
        ps.m_restriktiv = bRestriktivVorher;
        ps.m_eingabeGrenzen = nGrenzenVorher;
        return;
    }
    if (w.schreiben) w.schreiben();
    GetDocWert(DwSetKondensation, w.nKondensation);
    GetDocWert(DwSetGaskonstante, w.nGaskonstante);
    GetDocWert(DwSetWdwSchichten, w.nWdwSchichten);
    GetDocWert(DwSetRingspaltVariante, w.nRingspaltVariante);
    GetDocWert(DwLastfaelleZuruecksetzen);
    ps.m_en13384A3 = w.bEN13384A3;
    // The other open projects' runs read the program-wide settings too: a result the new ones
    // change no longer stands. The active project is calculated again below.
    // Each project that loses its result says so: it is calculated again only when it is chosen.
    for (CBrantelDoc* d : m_arrDocs)
        if (d != pDoc) d->PruefeErgebnisStand(true, CBrantelDoc::PruefAnlass::Voreinstellungen);
    MerkeEinstellungen();
    if (pDoc) ps.m_ergebnisGueltig = pDoc->ErgebnisGueltig != 0;
    ps.m_view->PostCommand(brn::ID_BERECHNUNG);
}

// ---------------------------------------------------------------- help

int CBrantelApp::HilfeThema(int nKontext, int nMehrfachbelegung)
{
    static const std::map<int, int> kBefehle = {
        {1215, 222},  {32771, 130}, {32777, 30},  {32778, 47},  {40015, 47},  {32783, 28},  {32785, 159},
        {40013, 159}, {40001, 31},  {40003, 33},  {40004, 34},  {40005, 42},  {40006, 32},  {40007, 29},
        {40008, 27},  {40009, 19},  {40010, 21},  {40011, 22},  {40014, 43},  {40016, 44},  {40018, 40},
        {40019, 40},  {41024, 45},  {41028, 46},  {41032, 205}, {41033, 216}, {41035, 36},  {41036, 20},
        {41043, 254}, {41537, 37},  {41538, 202}, {41539, 35},  {57600, 14},  {57601, 15},  {57602, 16},
        {57603, 17},  {57604, 18},  {57612, 23},  {57616, 24},  {57617, 24},  {57618, 24},  {57619, 24},
        {57664, 1},   {57665, 25},  {57669, 52},  {59392, 49},  {59393, 50}};
    if (nKontext == 0) return 1;
    if (nKontext >= HID_BASE_COMMAND && nKontext < HID_BASE_RESOURCE) {
        if (auto it = kBefehle.find(nKontext - HID_BASE_COMMAND); it != kBefehle.end()) return it->second;
    }
    if (nKontext == HID_BASE_RESOURCE + IDR_DOKUMENT) return nMehrfachbelegung != 0 ? 229 : 221;
    if (nKontext == HID_BASE_RESOURCE + 294) return 44;
    if (nKontext == HID_BASE_PROMPT + 625) return 243;
    if (nKontext == HID_BASE_CONTROL + 59392) return 49;
    return nKontext;
}

bool CBrantelApp::IsHelpTopic(int nThema)
{
    return (nThema >= 1 && nThema <= 182) || (nThema >= 184 && nThema <= 248) || nThema == 254 || nThema == 257 ||
           nThema == 259;
}

std::string CBrantelApp::GetHelpPage(int nThema)
{
    static const std::map<int, const char*> kSeiten = {
        {37, "brnt85bu.htm"},  {76, "brnt54dj.htm"},  {79, "brnt8koi.htm"},  {80, "brnt7uy3.htm"},
        {81, "brnt8m79.htm"},  {83, "brnt8m79.htm"},  {87, "brnt8m79.htm"},  {88, "brnt02g7.htm"},
        {99, "brnt1351.htm"},  {109, "brnt58ha.htm"}, {115, "brnt98xa.htm"}, {116, "brnt508e.htm"},
        {117, "brnt58tj.htm"}, {125, "brnt7liq.htm"}, {130, "brnt2ppu.htm"}, {136, "brnt2m1x.htm"},
        {158, "brnt31m3.htm"}, {159, "brnt4811.htm"}, {167, "brnt0h7p.htm"}, {174, "brnt8xd1.htm"},
        {184, "brnt7vxj.htm"}, {259, "brnt8oiz.htm"}};
    const auto it = kSeiten.find(nThema);
    return it == kSeiten.end() ? std::string() : std::string("/html/") + it->second;
}

bool CBrantelApp::WinHelp(int nKontext, int /*nBefehl*/)
{
    if (brn::AppIni().GetInt("Global", "Hilfe", 1) == 0) return true;
    const int nMehrfach =
        nKontext == HID_BASE_RESOURCE + IDR_DOKUMENT ? GetDocWert(DwMehrfachbelegung).Int() : 0;
    int nThema = HilfeThema(nKontext, nMehrfach);
    if (!IsHelpTopic(nThema)) nThema = 1;
    const std::string seite = GetHelpPage(nThema);
    const fs::path ordner = brn::InstallFolder() / "help";
    fs::path datei = seite.empty() ? ordner / kStartseite : ordner / fs::path(seite).filename();
    // A topic whose page is not shipped opens the help's start page, as a topic without a page does.
    std::error_code ec;
    if (!fs::is_regular_file(datei, ec)) datei = ordner / kStartseite;
    return ZeigeHilfeDatei(datei);
}

bool CBrantelApp::ZeigeHilfeDatei(const fs::path& datei)
{
    std::error_code ec;
    bool bGezeigt = false;
    if (fs::is_regular_file(datei, ec)) {
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(datei.string()));
        bGezeigt = m_dialoge.urlOeffnen ? m_dialoge.urlOeffnen(url.toString().toStdString()) : OeffneImBrowser(url);
    }
    if (!bGezeigt) MeldeHilfeFehler();
    return bGezeigt;
}
