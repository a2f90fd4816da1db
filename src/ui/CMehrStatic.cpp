/*
 * Sends painting and left clicks out at once, so that the receiver paints while this widget's
 * paint event is still running; other buttons get Qt's default handling.
 */
#include "ui/CMehrStatic.h"

#include <QtGui/QMouseEvent>

#include "ui/ZidMsg.h"

CMehrStatic::CMehrStatic(QWidget* pParent) : QWidget(pParent) {}

void CMehrStatic::paintEvent(QPaintEvent*)
{
    brn::ui::ZidSend(this, brn::ui::WM_ZID_BILDZEICHNEN, 0L, QPointer<QWidget>(this));
}

void CMehrStatic::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    brn::ui::ZidSend(this, brn::ui::WM_ZID_BILDKLICK, 0L, e->position().toPoint());
}
