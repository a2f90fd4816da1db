#pragma once
// The document view: the clickable schematic on the right of a document window. It is the view
// bridge of its document (posted commands are queued and run in order, the document's follow-up
// commands are posted), the command target of the element menus (they open the element in the
// hidden guided master dialog), runs the calculation, printing and the modeless dialogs beside the
// master, and keeps the result panels (information, cross-section table). Dialogs that other parts
// of the program build are reached through factories (CAnsichtFabriken); an empty one reports that
// its dialog is not available.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "app/navigator/NavPopup.h"
#include "document/CBrantelDoc.h"
#include "document/CNavigate.h"
#include "platform/Interfaces.h"
#include "ui/CQtAnsichtBruecke.h"
#include "ui/ZidMsg.h"

class CBrnMasterDLG;
class CBrantelView;
class CWndWerteInfo;
class CdlgSkizzeBar;
class COpti_E;
class COpti_M;
class QAction;
class QTimer;

// A modeless element dialog the view opens beside the master (fan, surface temperature).
class IElementDialog {
public:
    virtual ~IElementDialog() = default;
    virtual QWidget* Fenster() = 0;
    // Ends the dialog without its own close notice.
    virtual void CloseWithoutNotify() = 0;
    // Hands the dialog's copy to the document: nCode 1 take over, 2 discard, else the closing
    // command; bAussen when the document or the view asked for it. Answers the follow-up commands.
    virtual CBrantelDoc::Folgebefehle Anwenden(CBrantelDoc& doc, int nCode, bool bAussen) = 0;
    // The page still shows what it was opened with: it holds nothing of the planner's.
    virtual bool IsUnveraendert() const { return false; }
    // The element its navigation bar chose (a schematic node kind, 0 none) and that element's index.
    virtual std::pair<long, long> GeheZu() const { return {0, 0}; }
};

// The result information panel ("Ergebnisinfo"). It posts WM_USER+18 (294) to the view when it
// closes and WM_USER+23 for its measures button.
class IInfoPanel {
public:
    virtual ~IInfoPanel() = default;
    virtual QWidget* Fenster() = 0;
    // The text of the result; the panel loads its fields from it.
    virtual void SetInfo(const std::string& text) = 0;
};

// The cross-section table ("Querschnittstabelle"). It posts WM_USER+19 (row) on a selection and
// WM_USER+18 (200) when it closes.
class IQTabPanel {
public:
    virtual ~IQTabPanel() = default;
    virtual QWidget* Fenster() = 0;
    // The cross-section the optimisation started from: shape and three dimensions (m).
    virtual void SetAlterQuerschnitt(int nForm, double d, double a, double b) = 0;
    virtual void SetLegende(const std::string& text) = 0;
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& zeile) = 0;
    virtual void SetCurSel(int nIndex) = 0;
    // Whether the panel was closed with "Abbruch" (the old cross-section returns).
    virtual bool IsAbbruch() const = 0;
};

// Where the view reaches dialogs that other parts of the program build. The program fills them at
// start, tests with stand-ins.
struct CAnsichtFabriken {
    // The own modeless dialogs by template id: 101 fan ("Rauchsauger"), 453 surface temperature.
    std::function<std::unique_ptr<IElementDialog>(CBrantelView&, int nDlgId)> elementDialog;
    std::function<std::unique_ptr<IInfoPanel>(CBrantelView&)> infoPanel;
    std::function<std::unique_ptr<IQTabPanel>(CBrantelView&)> qtabPanel;
    // A report job: print mode, format, file name, folder (empty except in the command-line export).
    // False when nothing was printed.
    std::function<bool(CBrantelView&, int nModus, const std::string& format, const std::string& datei,
                       const std::string& ordner)>
        drucken;
    std::function<void(CBrantelView&)> druckerDefinieren;
    // The measures on a copy; true on OK.
    std::function<bool(CBrantelView&, COpti_E&)> massnahmenE;
    std::function<bool(CBrantelView&, COpti_M&)> massnahmenMF;
    // "Interne Werte" with the document's internal-values text.
    std::function<void(CBrantelView&, const std::string& rtf)> interneWerte;
    // The text-list editor (INI "Global"/"Translate").
    std::function<void(CBrantelView&)> sonstBearb;
    // "&Druckverhältnisse..." of multiple occupancy.
    std::function<void(CBrantelView&)> druckverhaeltnisse;
    // "&Legende": the legend of the proof with its text.
    std::function<void(CBrantelView&, const std::string& text)> legende;
    // Fills the document's own dialog hooks (notices, start cross-section, progress) for the view.
    std::function<void(CBrantelView&)> dokumentHaken;
    // The start cross-section of a multiple-occupancy optimisation; -1 cancels.
    std::function<int(CBrantelView&, const CBrantelDoc::StartQuerschnittWahl&)> startQuerschnitt;
    // Command 1065 after a calculation of the automatic modes that keep the window: the write-back
    // of the request. Empty: nothing to write back.
    std::function<void(CBrantelView&)> berechnungFertig;
    // Ends the program's message loop with that exit status. Empty: QCoreApplication::exit.
    std::function<void(int nStatus)> beenden;
};

class CBrantelView : public QWidget,
                     public brn::IViewBridge,
                     public brn::ui::IZidEmpfaenger,
                     public brn::ui::IAnsicht {
public:
    // Messages of the panels and the schematic.
    static constexpr int WM_NAVIGATE = brn::ui::WM_USER + 7;
    static constexpr int WM_PANEL_SCHLIESSEN = brn::ui::WM_USER + 18;
    static constexpr int WM_QUERSCHNITT_WAHL = brn::ui::WM_USER + 19;
    static constexpr int WM_MASSNAHMEN = brn::ui::WM_USER + 23;
    static constexpr int WM_STOP_MF = brn::ui::WM_USER + 24;
    static constexpr int IDD_QTAB = 200;
    static constexpr int IDD_INFO = 294;
    static constexpr int IDD_SAUGER = 101;
    static constexpr int IDD_OBERFLTEMP = 453;

    CBrantelView(CBrantelDoc& doc, QWidget* parent = nullptr);
    ~CBrantelView() override;

    // The factories of every view; the program fills them at start.
    static CAnsichtFabriken& Fabriken();
    // Every view of the program, in the order they were made.
    static const std::vector<CBrantelView*>& AlleAnsichten();
    // The view activated last; null when none is.
    static CBrantelView* AktiveAnsicht();

    CBrantelDoc& GetDocument() const { return m_doc; }
    // The view command that closed the measures sheet; it follows the measures' own commands.
    void SetBefehlNachMassnahmen(int nBefehl) { m_nBefehlNachMassnahmen = nBefehl; }

    // ---- brn::IViewBridge ----
    // Queues the command; it runs after the current handler, in the order posted.
    void PostCommand(int commandId) override;
    void UpdateAllViews(int hint) override;
    // False when the master kept a page with a field it cannot read.
    bool CloseElementDialogs(int closeKind) override;
    // Before a save or a print: the open pages hand their values over (the fan page excepted);
    // false when one keeps a field it cannot read.
    bool UebernimmSeitenVorAblage() override;
    // The master opens the faulty object's page on the field and shows the message.
    bool ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort) override;
    // ---- brn::ui::IAnsicht (the program's bridge reaches the view too) ----
    void OnUpdate(int nHint) override;
    QWidget* AnsichtFenster() override { return this; }
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // The commands waiting in the queue, oldest first.
    const std::deque<int>& AusstehendeBefehle() const { return m_ausstehend; }
    void LeereAusstehende() { m_ausstehend.clear(); }
    // Runs the queued commands now (tests; the event loop does the same).
    void FuehreAusstehendeAus();
    // Runs the oldest queued command; the event loop calls it once per posted command, after the
    // calculation when one runs.
    void AusstehenderBefehl();

    // Timer, master, menus; the window calls it once the view is in place.
    void OnInitialUpdate();
    void OnActivateView(bool bAktiv);
    // The print verbs of the shell (57608): a project without a valid result is calculated first,
    // then printed on the default printer, or on the named one when drucker is not empty. The exit
    // status: ENDE_ERFOLG, ENDE_FEHLER when nothing was printed, ENDE_OHNE_ERGEBNIS when the
    // calculation found no valid result (the report's page says so).
    int OnShellDrucken(const std::string& drucker = {});
    // A command of the menus, the keys or the queue; false when the view has none of that id.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, QAction* pAction);
    // "ZIDDlgCloseMessage": wparam a dialog result code, lparam a request or a template id. Answers
    // ZID_SEITE_BLEIBT when the master kept a page with a field it cannot read.
    long OnDlgClose(long wParam, long lParam);
    void CloseElementDialog();
    void HidePanels();
    void HideOtherViews();

    // ---- schematic and results ----
    void OnMouseMove(const QPoint& pt);
    void OnTimer();
    void OnLButtonDown(const QPoint& pt);
    void OnRButtonUp(const QPoint& pt);
    long OnNavigate(long nArt, long lParam);
    void UpdateSkizzeBar();
    void OnSkizzeWahl();
    // "Info...": the panel with the information of the result. bSelbst: shown by itself (a run, an
    // undo or redo), it leaves the keyboard with the window that had it.
    void OnInfo(bool bSelbst = false);
    void OnMassnahmen();
    void FillQTab(int nFuellen);
    void FillQTabMF(int nFuellen);
    void OnQuerschnittWahl(long nZeile, long lParam);
    void ShowQuerschnitt(int i);
    void ShowQuerschnittMF(int i);
    void OnPanelSchliessen(long nWer);
    void RestoreQuerschnitt();
    void RestoreQuerschnittMF();
    long OnStopMF();

    // The sketch bar of the main frame (found on first use; tests may set it).
    CdlgSkizzeBar* SkizzeBar();
    void SetSkizzeBar(CdlgSkizzeBar* pBar) { m_pSkizzeBar = pBar; }
    // The cross-section text of a candidate row ("Dh = 0.200 m" ...).
    static std::string QuerschnittZeile(int nForm, double d, double a, double b);

    // Members, as the program knows them.
    std::unique_ptr<IQTabPanel> m_pDlgQTab;
    std::unique_ptr<IInfoPanel> m_pDlgInfo;
    CdlgSkizzeBar* m_pSkizzeBar = nullptr;  // the main frame's, which outlives every view
    brn::nav::CPopupHalter m_werteInfo;  // the value pop-up of the schematic
    std::unique_ptr<IElementDialog> m_pDlgElement;
    CBrnMasterDLG* m_pMaster = nullptr;
    int m_nDlgId = 0;
    int m_nNextCmd = 0;
    int m_bInfoAuto = 1;
    QTimer* m_pTimer = nullptr;
    bool m_bUeberKnoten = false;
    int m_nTicks = 0;
    bool m_bHandCursor = false;  // the hand cursor replaced the view's own
    NavRect m_rectHover;         // the node or marker under the pointer, picture units

    // The command-line print mode: the export target and its format.
    struct KommandoDruck {
        bool bAktiv = false;
        std::string strDatei, strFormat;
    } m_kommandoDruck;
    // Commands the view does not handle (the window's, the frame's, the application's).
    std::function<void(int)> m_weiter;
    // The menu state of a command as the menus ask it (the window's, the frame's, the application's
    // rules included). Empty: the view's own rules alone.
    std::function<void(int nId, QAction* pAction)> m_updateWeiter;
    // Whether the menu offers the command now; the view's letter keys obey it as the menus do.
    bool BefehlAngeboten(int nId);
    // The other views of the document (the result pane) on UpdateAllViews.
    std::function<void(int)> m_andereAnsichten;

    // Posts the follow-up commands in order.
    void Folge(const CBrantelDoc::Folgebefehle& folge);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Leaving the window leaves every node (the pop-up goes, the cursor returns).
    void leaveEvent(QEvent* e) override;

private:
    int m_nBefehlNachMassnahmen = 0;
    // Takes the focus, unless another view is the active one.
    void NimmFokus();
    void CreateMaster();
    void ZeigeElement(CISCBase* pElement);
    void OnElementDialog(int nBefehl, int nDlgId);
    void AnwendenElementDialog(int nCode, bool bAussen);
    bool Drucken(int nModus, const std::string& drucker = {});
    void OnKommandoExport();
    void Beenden(int nStatus);
    void UpdateMenus();
    // The node or marker under the client point; false when none.
    struct Treffer {
        CNavigate* pKnoten = nullptr;
        const CNavPosM* pMarke = nullptr;
    };
    Treffer HitTest(const QPoint& pt) const;
    void SetzeStatus(const QString& text);
    void NichtVerfuegbar(const char* was);
    void CreateQTab();
    void KopiereQuerschnitt(int nForm, double d, double a, double b);

    CBrantelDoc& m_doc;
    std::deque<int> m_ausstehend;
    int m_nLastfallIndexNLV = -1;
    CQtAnsichtBruecke* m_pBruecke = nullptr;
};
