#include "app/CDokumentFenster.h"

#include <filesystem>

#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include "app/CBrantelApp.h"
#include "app/CFunkView.h"
#include "app/CMainFrame.h"
#include "app/NachRechnung.h"
#include "app/CBrantelView.h"
#include "document/CBrantelDoc.h"
#include "app/exchange/EmailSenden.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"

namespace {
// The class library's German texts.
constexpr const char* kUnbenannt = "Unbenannt";
constexpr const char* kFrageSpeichern = "Änderungen in %1 speichern?";
}  // namespace

CDokumentFenster::CDokumentFenster(CBrantelApp& app, std::unique_ptr<CBrantelDoc> pDoc, QWidget* parent)
    : QWidget(parent), m_app(app), m_pDoc(std::move(pDoc))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pFunk = new CFunkView(*m_pDoc, m_pSplitter);
    m_pView = new CBrantelView(*m_pDoc, m_pSplitter);
    m_pSplitter->addWidget(m_pFunk);
    m_pSplitter->addWidget(m_pView);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setStretchFactor(1, 1);
    layout->addWidget(m_pSplitter);
    // The schematic is the active pane.
    setFocusProxy(m_pView);
    m_pView->m_andereAnsichten = [this](int) {
        m_pFunk->OnUpdate();
        AktualisiereGeaendert();
    };
    // What the view does not handle goes to this window, then to the frame and the application.
    m_pView->m_weiter = [this](int nId) {
        if (FensterBefehl(nId)) return;
        if (m_app.m_pMainFrame)
            m_app.m_pMainFrame->OnCommand(nId);
        else
            m_app.OnCommand(nId);
    };
    // The menus' state of a command: this window's rules, then the frame's and the application's.
    m_pView->m_updateWeiter = [this](int nId, QAction* pAction) {
        if (OnUpdateCommand(nId, pAction)) return;
        if (m_app.m_pMainFrame)
            m_app.m_pMainFrame->UpdateCommand(nId, pAction, nullptr);
        else if (!m_app.OnUpdateCommand(nId, pAction))
            pAction->setEnabled(false);
    };
    m_pView->m_kommandoDruck.bAktiv = m_app.m_modus.m_bModusDruck;
    m_pView->m_kommandoDruck.strDatei = m_app.m_modus.m_strDatei;
    m_pView->m_kommandoDruck.strFormat = m_app.m_modus.m_strFormat;
    m_pView->OnInitialUpdate();
    AktualisiereTitel();
}

void CDokumentFenster::Aktiviert(bool bAktiv) { m_pView->OnActivateView(bAktiv); }

CDokumentFenster::~CDokumentFenster()
{
    // The view and its dialogs go while the document they read still exists.
    delete m_pSplitter;
    m_pSplitter = nullptr;
    if (m_app.m_pAktDoc == m_pDoc.get()) {
        m_app.m_pAktDoc = nullptr;
        // The program's copy of the result flag was this document's; the next window activated
        // brings its own.
        brn::ProgramState().m_ergebnisGueltig = false;
    }
    m_app.RemoveDocument(m_pDoc.get());
}

QString CDokumentFenster::Titel() const
{
    const std::string titel = m_pDoc->GetTitel();
    if (titel.empty()) return QString::fromUtf8(kUnbenannt);
    return QString::fromStdString(titel);
}

void CDokumentFenster::AktualisiereTitel()
{
    // "[*]": the window system shows "*" there while the document has unsaved changes.
    setWindowTitle(Titel() + "[*]");
    setWindowModified(m_pDoc->IsModified());
    if (m_app.m_pMainFrame) m_app.m_pMainFrame->AktualisiereTitel();
}

void CDokumentFenster::AktualisiereGeaendert()
{
    // Before the first title (the views' first update) there is no mark to set.
    if (!windowTitle().contains("[*]")) return;
    // The name follows the project page's number and the occupancy kind until the first save.
    const QString titel = Titel() + "[*]";
    if (isWindowModified() == m_pDoc->IsModified() && windowTitle() == titel) return;
    setWindowTitle(titel);
    setWindowModified(m_pDoc->IsModified());
    if (m_app.m_pMainFrame) m_app.m_pMainFrame->AktualisiereTitel();
}

void CDokumentFenster::AktualisiereAnsichten()
{
    m_pFunk->OnUpdate();
    m_pView->update();
}

bool CDokumentFenster::OnCommand(int nId)
{
    if (m_pView->OnCommand(nId)) return true;
    return FensterBefehl(nId);
}

bool CDokumentFenster::FensterBefehl(int nId)
{
    auto dialog = [this](const std::string& vorschlag, int nFilter) { return m_app.SpeichernDialog(vorschlag, nFilter); };
    switch (nId) {
    case brn::ID_FILE_SAVE:
    case brn::ID_FILE_SAVE_AS: {
        const bool bGespeichert = nId == brn::ID_FILE_SAVE ? m_pDoc->OnFileSave(dialog) : m_pDoc->OnFileSaveAs(dialog);
        if (bGespeichert) {
            m_app.m_recentFiles.Add(m_pDoc->GetPathName());
            m_app.m_recentFiles.WriteList();
            AktualisiereTitel();
        }
        return true;
    }
    case brn::ID_FILE_CLOSE:
        if (QWidget* rahmen = parentWidget())
            rahmen->close();
        else
            close();
        return true;
    case brn::ID_RUECKGAENGIG: m_pDoc->OnEditUndo(); return true;
    case brn::ID_WIEDERHERSTELLEN: m_pDoc->OnEditRedo(); return true;
    case brn::ID_FILE_SEND_MAIL: OnEmailSenden(*m_pDoc, Titel().toStdString(), this); return true;
    default: return false;
    }
}

bool CDokumentFenster::OnUpdateCommand(int nId, QAction* pAction)
{
    if (m_pView->OnUpdateCommand(nId, pAction)) return true;
    switch (nId) {
    case brn::ID_FILE_SAVE:
    case brn::ID_FILE_SAVE_AS:
    case brn::ID_FILE_CLOSE: pAction->setEnabled(true); return true;
    case brn::ID_RUECKGAENGIG: pAction->setEnabled(m_pDoc->CanUndo()); return true;
    case brn::ID_WIEDERHERSTELLEN: pAction->setEnabled(m_pDoc->CanRedo()); return true;
    case brn::ID_FILE_SEND_MAIL: OnUpdateEmailSenden(*m_pDoc, pAction); return true;
    default: return false;
    }
}

bool CDokumentFenster::SaveModified()
{
    // What the open pages hold belongs to the project: taken over first, it is asked about and
    // saved like every other change. A page that keeps a field it cannot read keeps the window.
    if (!m_pView->UebernimmSeitenVorAblage()) return false;
    if (!m_pDoc->IsModified()) return true;
    const std::string frage = QString::fromUtf8(kFrageSpeichern).arg(Titel()).toStdString();
    switch (brn::Messages().Show(frage, brn::MB_YESNOCANCEL, brn::MB_ICONQUESTION, brn::IDYES)) {
    case brn::IDNO: return true;
    case brn::IDYES: {
        auto dialog = [this](const std::string& vorschlag, int nFilter) { return m_app.SpeichernDialog(vorschlag, nFilter); };
        return m_pDoc->OnFileSave(dialog);
    }
    default: return false;
    }
}

void CDokumentFenster::Verwerfen()
{
    if (m_pView) m_pView->CloseElementDialogs(-4);
    m_bVerwerfen = true;
    if (QWidget* rahmen = parentWidget()) {
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->close();
    }
}

void CDokumentFenster::closeEvent(QCloseEvent* event)
{
    if (m_bVerwerfen) {
        event->accept();
        return;
    }
    if (m_pDoc->IsRechnungAktiv()) {
        // The run works on this document: a multiple-occupancy run is asked to stop (a
        // single-occupancy one is short), and the window closes, asking as ever, once it has ended.
        m_pDoc->SetAbbruch(CBrantelDoc::ABBRUCH);
        event->ignore();
        if (!m_bSchliessenNachRechnung) {
            m_bSchliessenNachRechnung = true;
            NachRechnung(this, [this] {
                m_bSchliessenNachRechnung = false;
                FensterBefehl(brn::ID_FILE_CLOSE);
            });
        }
        return;
    }
    if (SaveModified())
        event->accept();
    else
        event->ignore();
}
