#pragma once
// Painting of the single-occupancy schematic: the engine's drawing (CNavZeichnung) yields shapes in
// picture units; these functions map them through the y-up picture transform onto a window, a
// report page or an in-memory picture, with the glyphs upright.
#include <string>
#include <vector>

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QFont>

class CBrantelDoc;
class CNavigate;
class QPainter;
class QPicture;
struct NavForm;
struct NavSchrift;

namespace brn::nav {

// The picture's font for a device where one picture unit is dPixelProEinheit pixels: "Arial" and
// "Courier" are taken from the metric-compatible Liberation faces. Unicode fonts need no character
// set, so the Cyrillic switch only travels with the shape.
QFont Schrift(const NavSchrift& s, double dPixelProEinheit);
// Text height plus leading of the font, in picture units.
int ZeilenAbstand(const NavSchrift& s);
// Width of the text in that font, in picture units.
int TextBreite(const std::string& text, const NavSchrift& s);

// A text as it was painted, in the painter's units: the box its line(s) take with the painter's
// font metrics, and the cell it was given (empty for a text placed at a point).
struct GemalterText {
    QRectF text;
    QRectF feld;
    std::string inhalt;
};

// The view's or the panel's picture over the whole client area; the panel shows the watermark.
// False when the system has no chimney rows (nothing drawn). Sets the nodes' hit rectangles, and
// the root's m_ausschnitt to the shapes' reach that the area shows (the roof passes the square).
bool Draw(QPainter& p, const QSize& client, CNavigate& first, CBrantelDoc* pDoc, int nAuswahl, bool bPanel,
          int bErgebnis = 0);
// The picture of a report page in the target rectangle, with lanes, info and result boxes. Texts
// are measured with the font metrics of the painter's device at the picture's scale, so each fits
// its cell; pTexte receives every text as painted.
bool PrintSkizze(QPainter& p, const QRectF& ziel, CNavigate& first, CBrantelDoc* pDoc, int nAuswahl,
                 std::vector<GemalterText>* pTexte = nullptr);
// The report picture of that size, kept in memory by the root (the previous one is dropped);
// null when the system has no chimney rows.
const QPicture* CreateSkizzeMetafile(CNavigate& root, CBrantelDoc* pDoc, const QSizeF& groesse, int nAuswahl);

// The multiple-occupancy picture over the whole client area: nVerschiebung 200 for the view, -1
// for the panel, which also shows the watermark and the selected marker. Rebuilds the root's markers.
// False for a single-occupancy tree.
bool DrawMF(QPainter& p, const QSize& client, CNavigate& root, CBrantelDoc* pDoc, int nVerschiebung, bool bPanel,
            std::vector<GemalterText>* pTexte = nullptr);
// The report picture of a multiple-occupancy system ("Belegungsskizze") in the rectangle, given in
// the painter's units with y growing downwards.
void PrintSkizzeMF(QPainter& p, const QRect& ziel, CBrantelDoc& doc, std::vector<GemalterText>* pTexte = nullptr);

}  // namespace brn::nav
