#pragma once
// The mix-in of every bound field control (typed edit, bound combo box, bound button): the bound
// value, the notice flags, the function keys F1 to F8 as requests to the dialog, the hint on focus
// and the field's context menu. Which keys a field offers is the value's WertTasten mask.
#include <memory>

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

class CWerte;
class QKeyEvent;

// The commands of the fields (menu 106 and the edit commands of the context menu).
namespace brn::ui {
inline constexpr int ID_EDIT_RUECKGAENGIG = 199;
inline constexpr int ID_EDIT_AUSSCHNEIDEN = 768;
inline constexpr int ID_EDIT_KOPIEREN = 769;
inline constexpr int ID_EDIT_EINFUEGEN = 770;
inline constexpr int ID_EDIT_LOESCHEN = 771;
inline constexpr int ID_EDIT_ALLES = 1063;
// The action code of the history (beside the WertTasten bits).
inline constexpr int AKTION_HISTORIE = 0x40;
// The string ids the fields use.
inline constexpr int IDS_F1_HILFE = 40;          // "F1 = Hilfe"
inline constexpr int IDS_PROGRAMMWERT = 90;      // "(Wert wird vom Programm gesetzt)"
inline constexpr int IDS_KEIN_UMSCHALTEN = 269;  // F6 with the toggle lock

}  // namespace brn::ui

class CDlgItem {
public:
    CDlgItem() = default;
    virtual ~CDlgItem() = default;
    CDlgItem(const CDlgItem&) = delete;
    CDlgItem& operator=(const CDlgItem&) = delete;

    // Shows the twin instead of the own window when there is one and the toggle lock is clear.
    virtual void ShowTwin();

    // The key-up of every bound field.
    void OnKeyUp(int nKey, Qt::KeyboardModifiers mods);
    // The field's hint to the dialog's prompt line (on focus); a null dialog: the receiver above
    // the own window.
    void SendPrompt(QWidget* pDialog);
    // The context menu at the control's upper right corner; punkt is unused (the original's click
    // point), kept for callers that pass it.
    void ContextMenu(QPoint punkt, bool bMitEdit);
    // The request of an action code (the WertTasten bits, 0x40 history) to the dialog (null: the
    // receiver above the own window); answers the dialog's answer.
    int DoAction(int nAktion, QWidget* pDialog);

    // The menu of ContextMenu, built and not shown (null when the value offers no keys).
    std::unique_ptr<QMenu> BaueKontextMenu(bool bMitEdit);

    // The help context of the field: the value's, or else the dialog's.
    int HilfeKontext() const;

    // The command handler of the field (function-key commands and menu entries); true when handled.
    virtual bool OnCommand(int nBefehl) { return false; }

    // A key the field acts on at release: its press must not reach a shortcut.
    bool NimmtTaste(const QKeyEvent* e) const;
    // Takes the shortcut override of such a key (from the field's event handler); true when taken.
    bool NimmtShortcut(QEvent* e) const;

    // The process-wide Shift flag of buttons and combo boxes.
    static bool s_bShift;

    // Members in their given order.
    QPointer<QWidget> m_pTwin;         // the other control of a list/free-entry pair
    int m_bNoToggle = 0;               // F6 does not switch to the twin
    CWerte* m_pWert = nullptr;         // not owned
    QPointer<QWidget> m_pEigenesFenster;  // the control that stands for the field towards the dialog
    int m_bFehlerAngezeigt = 0;        // a range message of the field is shown
    int m_bModifiedLoeschen = 1;       // focus gain clears the modified flag
    int m_bVerlassenMelden = 1;        // WM_ZID_FELDVERLASSEN
    int m_bAenderungMelden = 1;        // WM_ZID_WERTGEAENDERT
    int m_bNavTasteMelden = 1;         // WM_ZID_NAVTASTE
    int m_bTabStopEntfernt = 0;        // a read-only edit lost its tab stop

protected:
    // The control id the field reports: its own window's.
    int EigeneId() const;
    // Edit state for the context menu's edit commands; the typed edit answers.
    virtual bool KannRueckgaengig() const { return false; }
    virtual bool HatAuswahl() const { return false; }
    virtual bool HatText() const { return false; }
    // Writes a text chosen from the history into the own window.
    virtual void SetzeHistorienText(const QString& text);

private:
    void Hilfe();
};

// Sends the command to the own window's field (the combo box for its inner edit).
void SendeBefehl(QWidget* pEigenes, int nBefehl);
