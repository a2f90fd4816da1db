#pragma once
// A top-level window that opens larger than the free part of its screen (a small screen, a panel)
// would hide its bottom rows: the status bar, the master's buttons, the preview's lower part.
class QMargins;
class QRect;
class QWidget;

namespace brn::ui {

// The window's client rectangle (as setGeometry takes it) fitted to the free part frei of its
// screen, with the frame rahmen (title bar and borders) the window system puts round it: no
// larger than frei, and wholly on it. A window that fits stays where and as large as it is.
QRect ImFreien(const QRect& fenster, const QMargins& rahmen, const QRect& frei);

// Fits the window onto the free part of the screen it opens on when it is first shown, once more
// when the window system has framed it, and when it returns from maximised to its normal size.
void HalteImBildschirm(QWidget& fenster);

}  // namespace brn::ui
