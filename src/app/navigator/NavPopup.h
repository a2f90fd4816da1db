#pragma once
// The value pop-up of the schematic: the bubble beside a node or a marker that lists the element's
// values. The view keeps one holder; the pop-up is a hidden child of the view until it is shown.
#include "document/CNavigate.h"

class CBrantelDoc;
class CISCBase;
class CWndWerteInfo;
class QWidget;

namespace brn::nav {

struct CPopupHalter {
    CWndWerteInfo* pInfo = nullptr;  // a child of the window; null until the first pop-up
    NavRect rectLetztes;             // where the marker pop-up was placed last; empty when hidden
};

// Control id of the pop-up window.
inline constexpr int IDC_WERTEINFO = 0xFFFE;
// Widths of the bubble and of its layout.
inline constexpr int POPUP_BREITE = 200;
inline constexpr int POPUP_LAYOUT_BREITE = 222;

// Fills the pop-up for a node of the single-occupancy picture and places it, hidden: nArt -1 takes
// the node's kind; kind 10 lists the document's fan.
void ShowPopup(QWidget* pFenster, CPopupHalter& halter, CNavigate& knoten, CNavigate& root, CBrantelDoc* pDoc,
               int nArt);
// The same for a marker of the multiple-occupancy picture (rectangle y-down, without the shift);
// nothing when it is the rectangle the pop-up was placed at last.
void ShowPopupMF(QWidget* pFenster, CPopupHalter& halter, CISCBase* pElement, int nArt, const NavRect& rectMarke,
                 int nVerschiebung, int nBelegungen, int nAuswahl);
// Hides the pop-up; answers whether it was visible.
bool HidePopup(CPopupHalter& halter);

}  // namespace brn::nav
