// A window larger than the free part of its screen is made to fit it, frame included; one that fits
// stays as it is.
#include <gtest/gtest.h>

#include <QtCore/QMargins>
#include <QtCore/QRect>

#include "ui/ImBildschirm.h"

TEST(ImBildschirm, AWindowIsFittedToTheFreePartOfItsScreenWithItsFrame)
{
    struct Fall {
        const char* name;
        QRect fenster;
        QMargins rahmen;  // left, top, right, bottom
        QRect frei;
        QRect soll;
    };
    const Fall faelle[] = {
        // 768 - 30 - 4 = 734 high; the frame's top edge at 0, so the client starts at 30; 4 px border left.
        {"main window of 1187 x 768 framed on 1366 x 768", QRect(0, 0, 1187, 768), QMargins(4, 30, 4, 4),
         QRect(0, 0, 1366, 768), QRect(4, 30, 1187, 734)},
        // 900 high on 768: 768 high, moved up to the top; x = 253 leaves 253 + 860 = 1113 <= 1366.
        {"preview of 860 x 900 centred above the screen", QRect(253, -66, 860, 900), QMargins(), QRect(0, 0, 1366, 768),
         QRect(253, 0, 860, 768)},
        // A panel of 40 px at the bottom: 728 free.
        {"main window above a panel", QRect(0, 0, 1187, 768), QMargins(), QRect(0, 0, 1366, 728),
         QRect(0, 0, 1187, 728)},
        // Wider than an 800 px screen: 800 wide at x 0.
        {"main window on 800 x 600", QRect(0, 0, 1187, 768), QMargins(), QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
        // On the right of two screens: 900 high fits 1080; its bottom at 900 + 900 > 1080, so y = 1080 - 900 = 180.
        {"preview low on the second screen", QRect(1500, 900, 860, 900), QMargins(), QRect(1366, 0, 1920, 1080),
         QRect(1500, 180, 860, 900)},
        {"a window that fits", QRect(100, 120, 400, 300), QMargins(4, 30, 4, 4), QRect(0, 0, 1366, 768),
         QRect(100, 120, 400, 300)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(brn::ui::ImFreien(f.fenster, f.rahmen, f.frei), f.soll);
    }
}
