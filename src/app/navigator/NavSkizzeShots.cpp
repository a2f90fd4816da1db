// Shots of the schematic: the view's picture of every sample, the panel picture of a
// multiple-occupancy sample with a selected heat generator, and both report pictures.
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

// The view's picture: the schematic, or the occupancy picture shifted 200 to the right.
std::unique_ptr<QWidget> Ansicht(CBrantelDoc& doc)
{
    QImage bild = Leer(500, 400);
    if (doc.Navigator) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (doc.Navigator->m_bMehrfach)
            brn::nav::DrawMF(p, bild.size(), *doc.Navigator, &doc, 200, false);
        else
            brn::nav::Draw(p, bild.size(), *doc.Navigator, &doc, 0, false);
    }
    return Bild(bild);
}

#define BRN_ANSICHT(Name, Datei) \
    const bool g_b##Name = brn::ui::RegisterShot("navigator_ansicht_" #Name, [](brn::ui::CShotKontext& k) { \
        return Ansicht(k.Dokument(Datei)); \
    });
BRN_ANSICHT(Holzofen, "Holzofen-Mauerwerk.bn1")
BRN_ANSICHT(GasBrennwert, "Gas-Brennwert-Ueberdruck.bn1")
BRN_ANSICHT(LuftAbgas, "Luft-Abgas-konzentrisch.bn1")
BRN_ANSICHT(Mehrfach2, "Mehrfach-2-Geschosse.bn3")
BRN_ANSICHT(Mehrfach5, "Mehrfach-5-Geschosse.bn3")
BRN_ANSICHT(Mehrfach12, "Mehrfach-12-Geschosse.bn3")
#undef BRN_ANSICHT

// The panel of the guided dialog with heat generator 1.1 selected.
const bool g_bPanelMF = brn::ui::RegisterShot("navigator_panel_mehrfach", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument("Mehrfach-5-Geschosse.bn3");
    QImage bild = Leer(300, 300);
    if (doc.Navigator) {
        doc.Navigator->SetSelection(2, 1, 1, 1);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        brn::nav::DrawMF(p, bild.size(), *doc.Navigator, &doc, -1, true);
        doc.Navigator->SetSelection(0, 0, 0, 0);
    }
    return Bild(bild);
});

const bool g_bBelegungsskizze = brn::ui::RegisterShot("navigator_belegungsskizze", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument("Mehrfach-5-Geschosse.bn3");
    // A report page in tenths of a millimetre, shown at 0.3 pixels each.
    QImage bild = Leer(570, 800);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(0.3, 0.3);
        brn::nav::PrintSkizzeMF(p, QRect(QPoint(50, 50), QPoint(1850, 2600)), doc);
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
