#pragma once
// The main window: the menu bar built from the menu data, the MDI area with one window per
// document and the status bar whose first pane is the prompt line. Commands go to the active
// document window first, then to the frame, then to the application.
#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <QtWidgets/QMainWindow>

class CBrantelApp;
class CBrantelDoc;
class CDokumentFenster;
class CStandardToolBar;
class CdlgSkizzeBar;
class QAction;
class QKeySequence;
class QMdiArea;
class QMenu;

class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(CBrantelApp& app);
    ~CMainFrame() override;

    // The window's size when it is not maximised.
    static constexpr int kBreite = 1024, kHoehe = 768;
    // The width the toolbar shares among its buttons: the screen's, but no more than the window's
    // own at its default size, so no caption is pushed off the bar before the user widens it.
    static int LeistenBreite(int nBildschirmBreite) { return std::min(nBildschirmBreite, kBreite); }
    // The window's width at start: wide enough for the toolbar where the screen allows, never
    // narrower than the default.
    static int StartBreite(int nLeiste, int nBildschirmBreite) { return std::max(kBreite, std::min(nLeiste, nBildschirmBreite)); }

    QMdiArea* MdiArea() const { return m_pMdi; }
    CStandardToolBar* ToolBar() const { return m_pToolBar; }
    CdlgSkizzeBar* SkizzeBar() const { return m_pSkizzeBar; }
    CDokumentFenster* AktivesFenster() const;
    CDokumentFenster* FensterVon(const CBrantelDoc* pDoc) const;
    // Shows the document in a new window and activates it.
    CDokumentFenster* NeuesFenster(std::unique_ptr<CBrantelDoc> pDoc);

    void OnCommand(int nId);
    // A command's state for the document window it acts on: the one the keyboard is in (a view,
    // its master or one of its panels), else the active one.
    void UpdateCommand(int nId, QAction* pAction);
    // The same for that document window's commands: its rules, then the frame's and the application's.
    void UpdateCommand(int nId, QAction* pAction, CDokumentFenster* pFenster);
    // The document window the widget belongs to (its pages and panels included); null for none.
    static CDokumentFenster* FensterDes(const QObject* pObjekt);
    // Runs the update rules of every item of the menu, as before it opens.
    void AktualisiereMenu(QMenu* pMenu);
    // The menu of the bar whose title is that text (with its '&').
    QMenu* Menu(const QString& titel) const;
    void AktualisiereTitel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A command's key finds the command's state of the moment, as its menu would show it.
    bool eventFilter(QObject* pObjekt, QEvent* pEvent) override;

private:
    bool OnFrameCommand(int nId);
    bool OnFrameUpdate(int nId, QAction* pAction);
    void BaueMenue();
    // Sends the command's action to OnCommand.
    void VerbindeBefehl(int nId);
    void BaueLeisten();
    void AktualisiereZuletzt(QMenu* pMenu);
    // The window menu's list of the open document windows.
    void AktualisiereFensterListe(QMenu* pMenu);
    // Before the key of a menu command acts: its update rule; a greyed "Drucken/Export..." says why.
    void VorKurzbefehl(QObject* pEmpfaenger, const QKeySequence& taste);

    CBrantelApp& m_app;
    QMdiArea* m_pMdi = nullptr;
    CStandardToolBar* m_pToolBar = nullptr;
    CdlgSkizzeBar* m_pSkizzeBar = nullptr;
    std::set<int> m_verbunden;  // the commands VerbindeBefehl has connected
    std::vector<std::pair<int, QAction*>> m_tasten;  // the menu commands that have a key
    bool m_bBeendenNachRechnung = false;  // the program ends once the running calculation has
};
