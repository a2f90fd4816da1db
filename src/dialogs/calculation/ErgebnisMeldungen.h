#pragma once
// The messages the modeless result panels post to their parent view. The numbers are fixed
// (window-message numbers above WM_USER); they travel by the toolkit's dispatch (ZidPostAn).
#include "ui/ZidMsg.h"

namespace brn::rechnen {

// A panel was closed by its OK or Cancel button; wParam: its template id (200 or 294).
inline constexpr int WM_ERGEBNIS_SCHLIESSEN = brn::ui::WM_USER + 18;  // 0x412
// The selection of the cross-section table changed; wParam: the selected row.
inline constexpr int WM_ERGEBNIS_AUSWAHL = brn::ui::WM_USER + 19;     // 0x413
// "&Maßnahme..." of the result information; wParam 0: the view opens the measures.
inline constexpr int WM_ERGEBNIS_MASSNAHME = brn::ui::WM_USER + 23;   // 0x417

// Help topics of the panels.
inline constexpr int IDH_QTAB = 240;
inline constexpr int IDH_ERGEBNISINFO = 237;
inline constexpr int IDH_LEGENDE = 55;
inline constexpr int IDH_DRUCKVERH = 254;

}  // namespace brn::rechnen
