// Shots of the document view: the calculated schematic of a sample as the window shows it, and the
// value pop-up of its first chimney section after the pointer has rested there.
#include <memory>
#include <vector>

#include <QtGui/QPixmap>

#include "app/CBrantelView.h"
#include "document/CBrantelDoc.h"
#include "ui/CWndWerteInfo.h"
#include "ui/ShotRegistry.h"

namespace {

std::unique_ptr<CBrantelView> Ansicht(CBrantelDoc& doc)
{
    auto view = std::make_unique<CBrantelView>(doc);
    view->setFixedSize(760, 600);
    view->OnCommand(40005);  // calculated, as a user sees it after key E
    (void)view->grab();  // the drawing sets the hit rectangles
    return view;
}

const bool g_bAnsicht = brn::ui::RegisterShot("ansicht_dokument", [](brn::ui::CShotKontext& k) -> std::unique_ptr<QWidget> {
    return Ansicht(k.Dokument("Holzofen-Mauerwerk.bn1"));
});

const bool g_bPopup = brn::ui::RegisterShot("ansicht_popup", [](brn::ui::CShotKontext& k) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = k.Dokument("Holzofen-Mauerwerk.bn1");
    auto view = Ansicht(doc);
    std::vector<const CNavigate*> alle;
    if (doc.Navigator) doc.Navigator->Sammle(alle);
    for (const CNavigate* n : alle) {
        if (n->m_nArt != NK_SCHORN || n->m_rect.right <= n->m_rect.left) continue;
        const double x = (n->m_rect.left + n->m_rect.right) / 2.0, y = (n->m_rect.top + n->m_rect.bottom) / 2.0;
        view->OnMouseMove(QPoint(static_cast<int>(x * view->width() / 1250.0),
                                 static_cast<int>(view->height() - y * view->height() / 1250.0)));
        for (int i = 0; i < 3; ++i) view->OnTimer();
        break;
    }
    return view;
});

}  // namespace
