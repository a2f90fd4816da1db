#include "app/CMainFrame.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <set>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include "app/CBrantelApp.h"
#include "app/CDokumentFenster.h"
#include "app/CSplitterFrame.h"
#include "app/CStandardToolBar.h"
#include "app/NachRechnung.h"
#include "app/CdlgSkizzeBar.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/Hauptmenue.h"
#include "resources/StringIds.h"
#include "ui/Befehle.h"
#include "ui/ImBildschirm.h"
#include "ui/ShotRegistry.h"
#include "ui/ZidUmgebung.h"

namespace {

// "Strg+O" as Qt spells it.
QKeySequence Taste(QString text)
{
    text.replace("Strg", "Ctrl").replace("Umschalt", "Shift");
    return QKeySequence(text, QKeySequence::PortableText);
}

// The class library's German texts.
constexpr const char* kKeineDatei = "Zuletzt geöffnete Datei";
constexpr const char* kBereit = "Bereit";

// Marks the window menu's entries of the open windows.
constexpr const char* kFensterEintrag = "brnFensterEintrag";

}  // namespace

CMainFrame::CMainFrame(CBrantelApp& app) : m_app(app)
{
    setWindowTitle(QString::fromStdString(brn::LoadString(brn::IDS_PROGRAMMNAME)));
    m_pMdi = new QMdiArea(this);
    m_pMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdi);
    connect(m_pMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        auto* fenster = w ? dynamic_cast<CDokumentFenster*>(w->widget()) : nullptr;
        if (fenster) m_app.m_pAktDoc = &fenster->Dokument();
        // No window left: the sketch bar forgets the closed project's description and load cases.
        if (m_pMdi->subWindowList().isEmpty() && m_pSkizzeBar) {
            m_pSkizzeBar->ResetContent();
            m_pSkizzeBar->EnableControls(false);
            m_pSkizzeBar->SetInfoText(QString());
        }
        AktualisiereTitel();
    });
    BaueMenue();
    BaueLeisten();
    // The keys go through the application first, whichever window has them.
    qApp->installEventFilter(this);
    statusBar()->showMessage(QString::fromUtf8(kBereit));
    brn::ui::ZidUmgebung().statusleiste = statusBar();
    // The default size, no larger than the screen it opens on; framed, it is fitted again.
    const QScreen* bildschirm = screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, kBreite, kHoehe);
    resize(std::min(StartBreite(m_pToolBar->sizeHint().width(), frei.width()), frei.width()),
           std::min(kHoehe, frei.height()));
    brn::ui::HalteImBildschirm(*this);
}

CMainFrame::~CMainFrame()
{
    // The documents go before the frame's members do.
    for (QMdiSubWindow* w : m_pMdi->subWindowList()) delete w;
}

void CMainFrame::BaueMenue()
{
    QMenu* menu = nullptr;
    for (const brn::MenuZeile& z : brn::Hauptmenue()) {
        const QString text = QString::fromUtf8(z.pszText);
        if (z.nEbene == 0) {
            menu = menuBar()->addMenu(text);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { AktualisiereMenu(menu); });
            continue;
        }
        if (!menu) continue;
        if (z.nId == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = brn::ui::Befehl(z.nId);
        const qsizetype tab = text.indexOf('\t');
        a->setText(tab < 0 ? text : text.left(tab));
        if (tab >= 0) {
            a->setShortcut(Taste(text.mid(tab + 1)));
            m_tasten.emplace_back(z.nId, a);
        }
        menu->addAction(a);
    }
    // Every command of the menus and the recent files, and the ones posted from elsewhere.
    for (const brn::MenuZeile& z : brn::Hauptmenue())
        if (z.nEbene == 1 && z.nId != 0) VerbindeBefehl(z.nId);
    for (int id = brn::ID_FILE_MRU_FILE1 + 1; id <= brn::ID_FILE_MRU_LAST; ++id) VerbindeBefehl(id);
    for (int id : {brn::ID_CONTEXT_HELP, brn::ID_HELP, brn::ID_DEFAULT_HELP}) VerbindeBefehl(id);
}

void CMainFrame::VerbindeBefehl(int nId)
{
    // Once per command: a command that is both a menu item (or posted) and a button runs once.
    if (!m_verbunden.insert(nId).second) return;
    connect(brn::ui::Befehl(nId), &QAction::triggered, this, [this, nId] { OnCommand(nId); });
}

void CMainFrame::BaueLeisten()
{
    m_pToolBar = new CStandardToolBar(this);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    m_pToolBar->CreateEx(LeistenBreite(bildschirm ? bildschirm->availableGeometry().width() : kBreite));
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // Buttons of commands the menus do not carry reach the frame too.
    for (int nId : CStandardToolBar::s_anBefehle)
        if (nId != CStandardToolBar::kSeparator) VerbindeBefehl(nId);
    for (int nId : {CStandardToolBar::ID_DRUCKER1, CStandardToolBar::ID_DRUCKER2}) VerbindeBefehl(nId);

    addToolBarBreak(Qt::TopToolBarArea);
    auto* leiste = new QToolBar(this);
    leiste->setObjectName("SkizzeLeiste");
    leiste->setMovable(false);
    m_pSkizzeBar = new CdlgSkizzeBar(leiste);
    leiste->addWidget(m_pSkizzeBar);
    addToolBar(Qt::TopToolBarArea, leiste);

    // Panes after the prompt line: caps, num and scroll lock.
    for (const char* text : {"UF", "NUM", "RF"}) {
        auto* pane = new QLabel(QString::fromUtf8(text), this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setEnabled(false);
        statusBar()->addPermanentWidget(pane);
    }
    // The buttons follow the commands' state as the menus do when they open.
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, [this] {
        m_pToolBar->AktualisiereKnoepfe([this](int nId, QAction* pProbe) { UpdateCommand(nId, pProbe); });
        // The mark of unsaved changes follows the documents, whatever changed them.
        for (QMdiSubWindow* w : m_pMdi->subWindowList())
            if (auto* f = dynamic_cast<CDokumentFenster*>(w->widget())) f->AktualisiereGeaendert();
    });
    takt->start(500);
}

QMenu* CMainFrame::Menu(const QString& titel) const
{
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text() == titel) return a->menu();
    return nullptr;
}

void CMainFrame::AktualisiereMenu(QMenu* pMenu)
{
    if (pMenu->actions().contains(brn::ui::Befehl(brn::ID_FILE_MRU_FILE1))) AktualisiereZuletzt(pMenu);
    if (pMenu->actions().contains(brn::ui::Befehl(brn::ID_WINDOW_CASCADE))) AktualisiereFensterListe(pMenu);
    if (pMenu->actions().contains(brn::ui::Befehl(brn::ID_ANGEBOT))) m_app.OnUpdateAngebot(pMenu);
    for (QAction* a : pMenu->actions())
        if (!a->isSeparator() && a->data().isValid()) UpdateCommand(a->data().toInt(), a);
}

bool CMainFrame::eventFilter(QObject* pObjekt, QEvent* pEvent)
{
    // The event climbs from the focus widget through its parents: the key is seen once, where it starts.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(pEvent);
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!k->isAutoRepeat() && pObjekt == ziel) VorKurzbefehl(pObjekt, QKeySequence(k->keyCombination()));
    }
    return QMainWindow::eventFilter(pObjekt, pEvent);
}

void CMainFrame::VorKurzbefehl(QObject* pEmpfaenger, const QKeySequence& taste)
{
    // During a calculation the commands wait for its end (OnCommand): their keys stay as they are.
    if (CBrantelDoc::LaufendeRechnung()) return;
    auto* w = qobject_cast<QWidget*>(pEmpfaenger);
    QWidget* fenster = w ? w->window() : nullptr;
    if (!fenster) return;
    for (const auto& [nId, a] : m_tasten) {
        if (a->shortcut() != taste || (fenster != this && !fenster->actions().contains(a))) continue;
        UpdateCommand(nId, a);
        // The report needs a valid result; the key says so instead of doing nothing.
        if (nId == brn::ID_DRUCKEN_EXPORT && !a->isEnabled() && AktivesFenster())
            QTimer::singleShot(0, this, [] {
                brn::Messages().Show(brn::LoadString(brn::IDS_DRUCKEN_OHNE_ERGEBNIS), brn::MB_OK,
                                     brn::MB_ICONINFORMATION, brn::IDOK);
            });
    }
}

void CMainFrame::keyPressEvent(QKeyEvent* e)
{
    // F1 where no field or dialog of the window has taken it: the help of what is in front;
    // Shift+F1 the context help, as the toolbar's "Hilfe".
    if (e->key() == Qt::Key_F1 && !e->isAutoRepeat() && (e->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        OnCommand(e->modifiers() & Qt::ShiftModifier ? brn::ID_CONTEXT_HELP : brn::ID_HELP);
        e->accept();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void CMainFrame::AktualisiereZuletzt(QMenu* pMenu)
{
    for (int id = brn::ID_FILE_MRU_FILE1 + 1; id <= brn::ID_FILE_MRU_LAST; ++id)
        if (brn::ui::HatBefehl(id)) pMenu->removeAction(brn::ui::Befehl(id));
    QAction* erste = brn::ui::Befehl(brn::ID_FILE_MRU_FILE1);
    const auto& dateien = m_app.m_recentFiles.Dateien();
    if (dateien.empty()) {
        erste->setText(QString::fromUtf8(kKeineDatei));
        return;
    }
    const QList<QAction*> liste = pMenu->actions();
    const qsizetype pos = liste.indexOf(erste);
    QAction* danach = pos + 1 < liste.size() ? liste[pos + 1] : nullptr;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        QAction* a = brn::ui::Befehl(brn::ID_FILE_MRU_FILE1 + static_cast<int>(i));
        QString text = QString::fromStdString(dateien[i]);
        text.replace("&", "&&");
        a->setText(QString("&%1 %2").arg(i + 1).arg(text));
        if (i > 0) pMenu->insertAction(danach, a);
    }
}

void CMainFrame::AktualisiereFensterListe(QMenu* pMenu)
{
    for (QAction* a : pMenu->actions())
        if (a->property(kFensterEintrag).toBool()) {
            pMenu->removeAction(a);
            a->deleteLater();
        }
    // The open windows in their order, the active one ticked; choosing one brings it to the front.
    const QList<QMdiSubWindow*> fenster = m_pMdi->subWindowList();
    QMdiSubWindow* aktiv = m_pMdi->activeSubWindow();
    for (qsizetype i = 0; i < fenster.size(); ++i) {
        if (i == 0) {
            QAction* trenner = pMenu->addSeparator();
            trenner->setProperty(kFensterEintrag, true);
        }
        QMdiSubWindow* w = fenster[i];
        const auto* f = dynamic_cast<const CDokumentFenster*>(w->widget());
        QString titel = f ? f->Titel() : w->windowTitle();
        titel.replace("&", "&&");
        QAction* a = pMenu->addAction(i < 9 ? QString("&%1 %2").arg(i + 1).arg(titel) : titel);
        a->setProperty(kFensterEintrag, true);
        a->setCheckable(true);
        a->setChecked(w == aktiv);
        connect(a, &QAction::triggered, this, [this, ziel = QPointer<QMdiSubWindow>(w)] {
            if (ziel) m_pMdi->setActiveSubWindow(ziel);
        });
    }
}

CDokumentFenster* CMainFrame::AktivesFenster() const
{
    QMdiSubWindow* w = m_pMdi->activeSubWindow();
    if (!w) w = m_pMdi->currentSubWindow();
    return w ? dynamic_cast<CDokumentFenster*>(w->widget()) : nullptr;
}

CDokumentFenster* CMainFrame::FensterVon(const CBrantelDoc* pDoc) const
{
    for (QMdiSubWindow* w : m_pMdi->subWindowList())
        if (auto* f = dynamic_cast<CDokumentFenster*>(w->widget()); f && &f->Dokument() == pDoc) return f;
    return nullptr;
}

CDokumentFenster* CMainFrame::NeuesFenster(std::unique_ptr<CBrantelDoc> pDoc)
{
    auto* fenster = new CDokumentFenster(m_app, std::move(pDoc));
    auto* w = new CSplitterFrame;
    w->setWidget(fenster);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_pMdi->addSubWindow(w);
    connect(w, &QMdiSubWindow::windowStateChanged, this, [this] { AktualisiereTitel(); });
    w->SetSplitter(fenster->Splitter());
    w->ActivateFrame();
    m_pMdi->setActiveSubWindow(w);
    // The focus of the main window goes to the new view: a dialog that opened the file (and has
    // just closed) hands the focus back to it, not to the window that had it before, whose
    // activation would put the old document in front again.
    fenster->setFocus(Qt::OtherFocusReason);  // its focus proxy is the view
    m_app.m_pAktDoc = &fenster->Dokument();
    AktualisiereTitel();
    return fenster;
}

void CMainFrame::AktualisiereTitel()
{
    QString titel = QString::fromStdString(brn::LoadString(brn::IDS_PROGRAMMNAME));
    CDokumentFenster* f = AktivesFenster();
    QMdiSubWindow* w = f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
    // A maximised window's name stands in brackets, as the MDI area writes it ("Brantel - [name*]").
    // The mark is set here either way: the MDI area carries it over only when it changes, not when
    // another project comes to the front.
    if (f) titel += w && w->isMaximized() ? " - [" + f->windowTitle() + "]" : " - " + f->windowTitle();
    setWindowTitle(titel);
    setWindowModified(f && f->isWindowModified());
}

void CMainFrame::OnCommand(int nId)
{
    // A menu or a key during a calculation: the command follows the run.
    if (CBrantelDoc::LaufendeRechnung()) {
        NachRechnung(this, [this, nId] { OnCommand(nId); });
        return;
    }
    // The window the keyboard is in, as UpdateCommand answered for it.
    QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    CDokumentFenster* pFenster = FensterDes(fokus);
    if (!pFenster) pFenster = AktivesFenster();
    if (QPointer<CDokumentFenster> f = pFenster; f && f->OnCommand(nId)) {
        // The window may have closed itself.
        if (f && f->parentWidget() && !f->parentWidget()->isHidden()) {
            f->AktualisiereAnsichten();
            f->AktualisiereGeaendert();
        }
        return;
    }
    if (OnFrameCommand(nId)) return;
    m_app.OnCommand(nId);
}

CDokumentFenster* CMainFrame::FensterDes(const QObject* pObjekt)
{
    // Pages and panels are windows of their own, but children of their view.
    for (const QObject* o = pObjekt; o; o = o->parent())
        if (auto* f = dynamic_cast<const CDokumentFenster*>(o)) return const_cast<CDokumentFenster*>(f);
    return nullptr;
}

void CMainFrame::UpdateCommand(int nId, QAction* pAction)
{
    QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    CDokumentFenster* f = FensterDes(fokus);
    UpdateCommand(nId, pAction, f ? f : AktivesFenster());
}

void CMainFrame::UpdateCommand(int nId, QAction* pAction, CDokumentFenster* pFenster)
{
    // During a calculation only the end of the program is offered (it waits for the run).
    if (CBrantelDoc::LaufendeRechnung()) {
        pAction->setEnabled(nId == brn::ID_APP_EXIT);
        return;
    }
    if (pFenster && pFenster->OnUpdateCommand(nId, pAction)) return;
    if (OnFrameUpdate(nId, pAction)) return;
    if (m_app.OnUpdateCommand(nId, pAction)) return;
    pAction->setEnabled(false);  // nobody handles it
}

bool CMainFrame::OnFrameCommand(int nId)
{
    if (nId >= brn::ID_FILE_MRU_FILE1 && nId <= brn::ID_FILE_MRU_LAST) {
        const int i = nId - brn::ID_FILE_MRU_FILE1;
        const auto& dateien = m_app.m_recentFiles.Dateien();
        if (static_cast<std::size_t>(i) < dateien.size()) {
            const std::string pfad = dateien[static_cast<std::size_t>(i)];
            if (!m_app.OpenDocumentFile(pfad)) {
                m_app.m_recentFiles.Remove(i);  // a file that cannot be opened leaves the list
                m_app.m_recentFiles.WriteList();
            }
        }
        return true;
    }
    switch (nId) {
    case brn::ID_APP_EXIT: close(); return true;
    case brn::ID_WINDOW_CASCADE: m_pMdi->cascadeSubWindows(); return true;
    case brn::ID_WINDOW_TILE_HORZ: m_pMdi->tileSubWindows(); return true;
    default: return false;
    }
}

bool CMainFrame::OnFrameUpdate(int nId, QAction* pAction)
{
    if (nId >= brn::ID_FILE_MRU_FILE1 && nId <= brn::ID_FILE_MRU_LAST) {
        pAction->setEnabled(static_cast<std::size_t>(nId - brn::ID_FILE_MRU_FILE1) < m_app.m_recentFiles.Dateien().size());
        return true;
    }
    switch (nId) {
    case brn::ID_APP_EXIT: pAction->setEnabled(true); return true;
    case brn::ID_WINDOW_CASCADE:
    case brn::ID_WINDOW_TILE_HORZ: pAction->setEnabled(!m_pMdi->subWindowList().isEmpty()); return true;
    default: return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (CBrantelDoc* pLauf = CBrantelDoc::LaufendeRechnung()) {
        // The documents stay until the run has ended: a multiple-occupancy run is asked to stop,
        // a single-occupancy one is short. Then the program ends as it would have.
        pLauf->SetAbbruch(CBrantelDoc::ABBRUCH);
        event->ignore();
        if (!m_bBeendenNachRechnung) {
            m_bBeendenNachRechnung = true;
            NachRechnung(this, [this] {
                m_bBeendenNachRechnung = false;
                close();
            });
        }
        return;
    }
    m_pMdi->closeAllSubWindows();
    // Closed windows are hidden at once and deleted later.
    const QList<QMdiSubWindow*> offen = m_pMdi->subWindowList();
    if (std::any_of(offen.begin(), offen.end(), [](QMdiSubWindow* w) { return !w->isHidden(); })) {
        event->ignore();  // a window kept its unsaved changes
        return;
    }
    event->accept();
}

// ---------------------------------------------------------------- screenshot

namespace {

// The main window with a sample project open in its window.
const bool kShot = brn::ui::RegisterShot("hauptfenster", [](brn::ui::CShotKontext& kontext) {
    auto ordner = std::make_shared<QTemporaryDir>();
    const std::filesystem::path datei = ordner->filePath("Gas-Brennwert-Ueberdruck.bn1").toStdString();
    if (!kontext.Dokument().OnSaveDocument(datei)) throw std::runtime_error("sample cannot be copied");
    auto app = std::make_shared<CBrantelApp>();
    if (!app->OpenDocumentFile(datei)) throw std::runtime_error("sample cannot be opened");
    std::unique_ptr<CMainFrame> rahmen = std::move(app->m_pMainFrame);
    // The application and the copy live as long as the window.
    QObject::connect(rahmen.get(), &QObject::destroyed, [app, ordner] {});
    return std::unique_ptr<QWidget>(std::move(rahmen));
});

}  // namespace
