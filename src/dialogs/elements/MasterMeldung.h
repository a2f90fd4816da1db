#pragma once
// The messages of the guided master dialog and its pages (numbers above WM_USER, as ZidMsg's), and
// the command message by which the master hands a menu command to its view.
#include "ui/ZidMsg.h"

namespace brn::dlg {

using brn::ui::WM_USER;

enum MasterMeldung : int {
    WM_MASTER_SCHLIESSEN = WM_USER + 18,       // wparam 2: discard the pages and close
    WM_MASTER_KINDMELDUNG = WM_USER + 28,      // a sub-page to the page that owns it (lparam: the sub-page)
    WM_MASTER_FOKUS = WM_USER + 33,            // posted by the master after it showed a page
    WM_MASTER_EINTRAG = WM_USER + 34,          // a page asks for its tree items (wparam: item data)
    WM_MASTER_EINTRAGLOESCHEN = WM_USER + 35,  // a page removes its tree item (wparam: item data)
    WM_MASTER_ZETALADEN = WM_USER + 37,        // single-resistance pages exchange (wparam 0 load, 1 store)
    WM_MASTER_STATUS = WM_USER + 38,           // a page changed other elements: their items show it
};

// A menu command for the view, posted (wparam: the command id), as the command message was.
inline constexpr int WM_COMMAND = 0x0111;

// Codes of "ZIDDlgCloseMessage" that the document sends to the view (lparam).
inline constexpr long CLOSE_UEBERNEHMEN = -1;      // hand back and close
inline constexpr long CLOSE_WIEDER_OEFFNEN = -3;   // hand back, close and reopen the same kind
inline constexpr long CLOSE_VERWERFEN = -4;        // close without taking the values
// lparam of the close notice with which a page cancels (Escape, "Abbruch"). Its code 2 is the same
// as the result of a page whose check failed, which must keep the master and every edit.
inline constexpr long CLOSE_SEITE_ABBRUCH = -5;
// The master's answer to a take-over when a page keeps a field it cannot read: nothing taken over.
inline constexpr int KEINE_UEBERNAHME = -1;

// "&Verbindungsstück..." of the view (the page command of a connecting piece).
inline constexpr int ID_VERBINDUNGSSTUECK_SEITE = 32780;

// Template ids.
inline constexpr int IDD_MASTER = 458;
// Control ids of the element pages and the master.
inline constexpr int IDC_NAVIBILD = 1067;
inline constexpr int IDC_KOPFZEILE = 1374;
inline constexpr int IDC_TABSEITEN = 1603;
inline constexpr int IDC_RAHMEN_NAVI = 1606;
inline constexpr int IDC_RAHMEN_BAUM = 1607;
inline constexpr int IDC_ELEMENTBAUM = 1637;
inline constexpr int IDC_SEITENFLAECHE = 1644;
inline constexpr int IDC_TABENDE = 4711;

}  // namespace brn::dlg
