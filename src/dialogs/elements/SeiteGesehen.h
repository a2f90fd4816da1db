#pragma once
// Whether the user has had a page of the master in front of him: set once the master puts the page
// before the user with the focus in it; a page it only passes on the way to another is not seen.
#include <QtWidgets/QWidget>

namespace brn::dlg {

inline void MarkiereGesehen(QWidget& seite) { seite.setProperty("brn_gesehen", true); }
inline bool Gesehen(const QWidget& seite) { return seite.property("brn_gesehen").toBool(); }

}  // namespace brn::dlg
