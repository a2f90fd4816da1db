#pragma once
// The guided input on a small screen: its size where the screen has room, and the fit onto the
// free part of a screen that has less.
class QRect;
class QScrollArea;
class QWidget;

namespace brn::dlg {

// 542 x 395 dialog units.
inline constexpr int kMasterBreite = 813;
inline constexpr int kMasterHoehe = 642;

// No larger than the free part frei of the screen (the page area scrolls then), moved wholly onto it.
void PasseInBildschirm(QWidget& master, const QRect& frei);

// Scrolls the page area until the whole field feld is in view, as when it gets the focus.
void ZeigeGanz(QScrollArea& rollen, const QWidget& feld);

}  // namespace brn::dlg
