// Shots of the single-occupancy schematic: the view's picture and the printed picture of a sample.
#include <memory>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include "app/navigator/NavSkizze.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

constexpr const char* kBeispiel = "Holzofen-Mauerwerk.bn1";

std::unique_ptr<QWidget> Bild(const QImage& bild)
{
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(bild));
    label->setFixedSize(bild.size());
    return label;
}

QImage Leer(int w, int h)
{
    QImage bild(w, h, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    return bild;
}

const bool g_bAnsicht = brn::ui::RegisterShot("navigator_ansicht", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument(kBeispiel);
    QImage bild = Leer(500, 400);
    if (doc.Navigator) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        brn::nav::Draw(p, bild.size(), *doc.Navigator, &doc, 0, false);
    }
    return Bild(bild);
});

const bool g_bDruck = brn::ui::RegisterShot("navigator_druck", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument(kBeispiel);
    QImage bild = Leer(800, 800);
    if (doc.Navigator) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        brn::nav::PrintSkizze(p, QRectF(0, 0, 800, 800), *doc.Navigator, &doc, 0);
    }
    return Bild(bild);
});

}  // namespace
