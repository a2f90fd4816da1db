#pragma once
// The window pixel of a point of the single-occupancy schematic, as the view maps it: the part of
// the picture that the root's last screen drawing showed fills the window, y pointing up.
#include <QtCore/QPoint>
#include <QtCore/QSize>

#include "document/CNavigate.h"

namespace brn::test {

inline QPoint SkizzenPixel(const CNavigate& root, QSize fenster, double x, double y)
{
    const NavRect& a = root.m_ausschnitt;
    return QPoint(static_cast<int>((x - a.left) * fenster.width() / (a.right - a.left)),
                  static_cast<int>(fenster.height() - (y - a.top) * fenster.height() / (a.bottom - a.top)));
}

// The middle of a node's hit rectangle.
inline QPoint SkizzenMitte(const CNavigate& root, QSize fenster, const NavRect& r)
{
    return SkizzenPixel(root, fenster, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
}

}  // namespace brn::test
