#include "dialogs/calculation/AufbauSkizze.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace {

QColor Farbe(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The shapes' rectangles exclude their right and bottom edge; a rectangle's outline is drawn one
// pixel right of and below its last row and column.
QRect Rechteck(const CAufBauE::SkizzeElement& e) { return QRect(e.x1, e.y1, e.x2 - e.x1 - 1, e.y2 - e.y1 - 1); }

}  // namespace

void ZeichneAufbauSkizze(QPainter& p, const std::vector<CAufBauE::SkizzeElement>& bild)
{
    using E = CAufBauE::SkizzeElement;
    p.save();
    QFont schrift(QStringLiteral("Arial"));
    // A cell height of 16 pixels, as the picture's layout expects: about 14 pixels to the em.
    schrift.setPixelSize(14);
    schrift.setWeight(QFont::ExtraBold);
    p.setFont(schrift);
    const int oben = QFontMetrics(schrift).ascent();
    for (const E& e : bild) {
        const QColor c = Farbe(e.farbe);
        switch (e.art) {
        case E::Rahmen:
            p.setPen(QPen(c, e.nStift));
            p.setBrush(Qt::white);
            p.drawRect(Rechteck(e));
            p.setClipRect(QRect(QPoint(e.x1, e.y1), QPoint(e.x2 - 1, e.y2 - 1)));
            break;
        case E::Kasten:
            p.setPen(QPen(c, e.nStift));
            p.setBrush(c);
            p.drawRect(Rechteck(e));
            break;
        case E::Linie:
            p.setPen(QPen(c, e.nStift, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(e.x1, e.y1, e.x2, e.y2);
            break;
        case E::Text:
            // The anchor is the text's top left corner.
            p.setPen(c);
            p.drawText(e.x1, e.y1 + oben, QString::fromStdString(e.text));
            break;
        }
    }
    p.restore();
}
