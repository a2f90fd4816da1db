#pragma once
// Which picture of the picture table a page shows in a picture area: the area as the page painted
// it, compared with each candidate rendered at the area's size.
#include <initializer_list>
#include <limits>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "database/CDatenbank.h"

namespace brn::test {

// The dark points (lines and texts) of an image; a page's background and light fills are none.
inline bool Dunkel(QRgb p) { return qGray(p) < 150; }

inline int DunklePunkte(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += Dunkel(bild.pixel(x, y)) ? 1 : 0;
    return n;
}

// The area of the control as its page paints it now.
inline QImage Bildbereich(QWidget& seite, QWidget* control)
{
    if (!control) return {};
    return seite.grab(QRect(control->mapTo(&seite, QPoint(0, 0)), control->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

// Picture n of the program's picture table drawn into an area of that size, proportions kept and
// centred on white.
inline QImage TabellenBild(long nBild, QSize groesse)
{
    QImage ziel(groesse, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    const auto daten = Datenbank().m_pBRNPICT ? Datenbank().m_pBRNPICT->GetBild(nBild) : std::nullopt;
    if (!daten) return ziel;
    QBuffer puffer;
    puffer.setData(QByteArray(daten->data(), static_cast<qsizetype>(daten->size())));
    QImageReader leser(&puffer, "svg");
    const QSize s = leser.size().scaled(groesse, Qt::KeepAspectRatio);
    leser.setScaledSize(s);
    QPainter p(&ziel);
    p.drawImage(QPoint((groesse.width() - s.width()) / 2, (groesse.height() - s.height()) / 2), leser.read());
    return ziel;
}

// The candidate whose dark points match the area's best; 0 when the area shows nothing.
inline long AehnlichstesBild(const QImage& bereich, std::initializer_list<long> kandidaten)
{
    if (bereich.isNull() || DunklePunkte(bereich) == 0) return 0;
    long besterBild = 0;
    long besteAbweichung = std::numeric_limits<long>::max();
    for (long n : kandidaten) {
        const QImage soll = TabellenBild(n, bereich.size());
        long abweichung = 0;
        for (int y = 0; y < bereich.height(); ++y)
            for (int x = 0; x < bereich.width(); ++x)
                abweichung += Dunkel(bereich.pixel(x, y)) != Dunkel(soll.pixel(x, y)) ? 1 : 0;
        if (abweichung < besteAbweichung) {
            besteAbweichung = abweichung;
            besterBild = n;
        }
    }
    return besterBild;
}

}  // namespace brn::test
