#include "ui/ImBildschirm.h"

#include <algorithm>

#include <QtCore/QEvent>
#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace brn::ui {

namespace {

QMargins Rahmen(const QWidget& fenster)
{
    const QRect aussen = fenster.frameGeometry();
    const QRect innen = fenster.geometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

void Passe(QWidget& fenster)
{
    const QScreen* s = fenster.screen();
    // A maximised window is the window system's to fit.
    if (!s || (fenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QRect passend = ImFreien(fenster.geometry(), Rahmen(fenster), s->availableGeometry());
    if (passend != fenster.geometry()) fenster.setGeometry(passend);
}

// Only the size, where the window is: moved, a dialog would no longer centre itself.
void PasseGroesse(QWidget& fenster)
{
    const QScreen* s = fenster.screen();
    if (!s || (fenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QSize passend = ImFreien(fenster.geometry(), Rahmen(fenster), s->availableGeometry()).size();
    if (passend != fenster.size()) fenster.resize(passend);
}

// Fits the window when it is first shown, once more when the window system has put its frame
// round it (a title bar it did not have when shown), and whenever it leaves the maximised state
// for its normal size.
class CBeimZeigen : public QObject {
public:
    explicit CBeimZeigen(QWidget& fenster) : QObject(&fenster) { fenster.installEventFilter(this); }
    bool eventFilter(QObject* pObjekt, QEvent* pEvent) override
    {
        auto* fenster = static_cast<QWidget*>(pObjekt);
        switch (pEvent->type()) {
        case QEvent::Show:
            // The size at once; the place once a dialog has centred itself over its parent.
            if (!m_bGezeigt) {
                PasseGroesse(*fenster);
                Spaeter(*fenster);
            }
            m_bGezeigt = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_bGezeigt && !m_bGerahmt && !Rahmen(*fenster).isNull()) {
                m_bGerahmt = true;
                Spaeter(*fenster);
            }
            // The normal size comes after the change of state.
            if (m_bNormalWird && pEvent->type() == QEvent::Resize) {
                m_bNormalWird = false;
                Spaeter(*fenster);
            }
            break;
        case QEvent::WindowStateChange:
            m_bNormalWird = m_bGezeigt && !(fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen |
                                                                        Qt::WindowMinimized));
            if (m_bNormalWird) Spaeter(*fenster);
            break;
        default: break;
        }
        return false;
    }

private:
    // After the event: the window system's own move or resize comes first.
    static void Spaeter(QWidget& fenster)
    {
        QTimer::singleShot(0, &fenster, [f = QPointer<QWidget>(&fenster)] {
            if (f) Passe(*f);
        });
    }
    bool m_bGezeigt = false;
    bool m_bGerahmt = false;
    bool m_bNormalWird = false;  // left the maximised state; its normal size is still to come
};

}  // namespace

QRect ImFreien(const QRect& fenster, const QMargins& rahmen, const QRect& frei)
{
    if (!frei.isValid()) return fenster;
    const int nBreite = std::max(1, std::min(fenster.width(), frei.width() - rahmen.left() - rahmen.right()));
    const int nHoehe = std::max(1, std::min(fenster.height(), frei.height() - rahmen.top() - rahmen.bottom()));
    // The frame's outer edges inside the free part: its top left no further than the size allows.
    const int x = std::max(frei.left() + rahmen.left(), std::min(fenster.x(), frei.right() + 1 - rahmen.right() - nBreite));
    const int y = std::max(frei.top() + rahmen.top(), std::min(fenster.y(), frei.bottom() + 1 - rahmen.bottom() - nHoehe));
    return QRect(x, y, nBreite, nHoehe);
}

void HalteImBildschirm(QWidget& fenster) { new CBeimZeigen(fenster); }

}  // namespace brn::ui
