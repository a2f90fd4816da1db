#pragma once
// The value pop-up of the schematic: a borderless cyan bubble beside or above a node listing the
// element's values as rows of name, value and unit. Rows without a value are headings.
#include <string>
#include <vector>

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include "document/CNavigate.h"
#include "ui/CISCFont.h"

class CISCBase;

class CWndWerteInfo : public QWidget {
public:
    static constexpr int ZEIGER = 40;  // the pointer's room beside the body

    // A hidden child of the view; the font is Arial at 11 points by the screen's true resolution.
    explicit CWndWerteInfo(QWidget* pParent);

    // Lists the element's rows and places the bubble at the node (picture units, y up).
    void ShowWerte(CISCBase* pWerte, int nBreite, int nLayoutBreite, int nListSel, const NavRect& rectKnoten,
                   int nArt, int nBildBreite, int nBildHoehe);

    // The bubble's place for a node rectangle in the parent's pixels: above a wide node (side 0),
    // left of a tall one (side 1); moved down into the parent, the shift remembered. With the
    // parent's size, a bubble above a node moves sideways into the parent as well, its pointer
    // staying on the node.
    struct Lage {
        QRect rect;
        int nSeite = 0;
        int nVerschiebung = 0;
        int nVerschiebungX = 0;  // pixels the bubble moved right (negative: left)
    };
    static Lage Platziere(const QRect& knoten, int nBreite, int nZeilen, int nZeilenHoehe, QSize flaeche = {});
    // A heading on the body's width: whole and centred; too wide, broken at its last blank into two
    // centred lines; too wide without a blank after its first character, whole and left-aligned.
    static QStringList KopfUmbruch(const QString& text, const QFontMetrics& fm, int nBreite, bool* pLinks);

    std::vector<std::string> m_arrNamen, m_arrWerte, m_arrEinheiten;
    CISCFont m_font;
    int m_nZeilenHoehe = 0;
    QRect m_rect;
    CISCBase* m_pWerte = nullptr;
    int m_nListSel = 0;
    int m_nLayoutBreite = 200;
    int m_nSpaltenBreite = 200;  // the width the columns are laid out on; the body may be wider
    int m_nArt = 0;
    int m_nSeite = 0;
    int m_nVerschiebung = 0;
    int m_nVerschiebungX = 0;

    // A place in layout units as pixels from the body's left edge.
    int Spalte(int nEinheiten) const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
