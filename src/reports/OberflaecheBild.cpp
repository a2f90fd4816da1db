// The sketch "OBERFLAECHE": a section through the flue shaft and the wall beside it, drawn in the
// sixteen colours of the classic palette.
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>

#include "reports/COFTPrint.h"

namespace brn::reports {
namespace {

constexpr int kBreite = 583;
constexpr int kHoehe = 423;

// The sixteen colours the picture may use.
const QVector<QRgb>& Palette()
{
    static const QVector<QRgb> p = {
        qRgb(0, 0, 0),     qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),   qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),   qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return p;
}

QColor Farbe(int i) { return QColor(Palette()[i]); }

// A numbered mark: circle with the number, a leader line to the point.
void Nummer(QPainter& p, int n, QPoint kreis, QPoint ziel)
{
    p.setPen(QPen(Farbe(0), 2));
    p.drawLine(kreis, ziel);
    p.setBrush(Farbe(15));
    p.drawEllipse(kreis, 15, 15);
    QFont f("Arial");
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(kreis.x() - 15, kreis.y() - 15, 30, 30), Qt::AlignCenter, QString::number(n));
}

}  // namespace

QImage OberflaecheBild()
{
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    bild.fill(Farbe(15));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    const int oben = 70, unten = 405;
    // x positions: flue, its wall (1), insulation (2), wall (3), room.
    const int xZug = 20, xRohr = 150, xDaemm = 178, xWand = 272, xRaum = 410;

    // Flue gas rising in the shaft.
    p.setPen(Qt::NoPen);
    p.setBrush(Farbe(7));
    p.drawRect(xZug, oben, xRohr - xZug, unten - oben);
    p.setPen(QPen(Farbe(9), 3));
    for (int x : {50, 85, 120}) {
        for (int y = unten - 30; y > oben + 60; y -= 95) {
            p.drawLine(x, y, x, y - 55);
            p.drawLine(x, y - 55, x - 8, y - 43);
            p.drawLine(x, y - 55, x + 8, y - 43);
        }
    }

    // 1: the flue system's own wall.
    p.setPen(QPen(Farbe(0), 2));
    p.setBrush(Farbe(8));
    p.drawRect(xRohr, oben, xDaemm - xRohr, unten - oben);

    // 2: insulation, the wool drawn as a zigzag.
    p.setBrush(Farbe(11));
    p.drawRect(xDaemm, oben, xWand - xDaemm, unten - oben);
    p.setPen(QPen(Farbe(3), 1));
    for (int y = oben + 6; y < unten - 10; y += 24) {
        QPolygon zick;
        for (int x = xDaemm + 4, i = 0; x <= xWand - 4; x += 10, ++i) zick << QPoint(x, y + (i % 2 ? 12 : 0));
        p.drawPolyline(zick);
    }

    // 3: masonry wall, bricks in bond.
    p.setPen(QPen(Farbe(0), 2));
    p.setBrush(Farbe(1));
    p.drawRect(xWand, oben, xRaum - xWand, unten - oben);
    p.setPen(QPen(Farbe(7), 2));
    for (int y = oben + 28, reihe = 0; y < unten; y += 28, ++reihe) {
        p.drawLine(xWand + 1, y, xRaum - 1, y);
        for (int x = xWand + (reihe % 2 ? 35 : 70); x < xRaum; x += 70) p.drawLine(x, y - 28, x, y);
    }
    p.setPen(QPen(Farbe(0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(xWand, oben, xRaum - xWand, unten - oben);

    // 4: the checked surface, between insulation and wall.
    p.setPen(QPen(Farbe(12), 5));
    p.drawLine(xWand, oben, xWand, unten);

    // Flue-gas temperature mark: a thermometer in the gas.
    p.setPen(QPen(Farbe(0), 2));
    p.setBrush(Farbe(15));
    p.drawRoundedRect(QRect(xZug + 12, oben + 20, 14, 80), 6, 6);
    p.setBrush(Farbe(9));
    p.drawEllipse(QPoint(xZug + 19, oben + 106), 11, 11);
    p.setPen(Qt::NoPen);
    p.drawRect(xZug + 16, oben + 45, 7, 60);
    QFont f("Arial");
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Farbe(1));
    p.drawText(QPoint(xZug + 36, oben + 60), QStringLiteral("t"));
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QPoint(xZug + 44, oben + 66), QStringLiteral("e"));

    // Room air beside the wall.
    f.setPixelSize(18);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Farbe(4));
    p.drawText(QRect(xRaum + 10, oben + 120, kBreite - xRaum - 15, 60), Qt::AlignCenter, QStringLiteral("Raum"));

    Nummer(p, 1, QPoint(xRohr - 20, 30), QPoint((xRohr + xDaemm) / 2, oben + 40));
    Nummer(p, 2, QPoint((xDaemm + xWand) / 2, 30), QPoint((xDaemm + xWand) / 2, oben + 40));
    Nummer(p, 3, QPoint((xWand + xRaum) / 2 + 20, 30), QPoint((xWand + xRaum) / 2 + 20, oben + 40));
    Nummer(p, 4, QPoint(xRaum + 70, oben + 250), QPoint(xWand + 3, oben + 250));
    p.end();
    return bild.convertToFormat(QImage::Format_Indexed8, Palette(), Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace brn::reports
