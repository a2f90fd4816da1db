/*
 * Tracks the pointer over the button: entering records the focused widget and sets the hover flag,
 * which painting passes to ZeichneBild.
 */
#include "ui/CISCFlatButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

CISCFlatButton::CISCFlatButton(QWidget* pParent) : CBitmapButton(pParent) {}

void CISCFlatButton::EndHover()
{
    // The QPointer is null if that widget was destroyed meanwhile; the focus then stays put.
    if (m_pFokusVorher) m_pFokusVorher->setFocus(Qt::OtherFocusReason);
    m_bHover = 0;
    update();
}

void CISCFlatButton::enterEvent(QEnterEvent* e)
{
    m_bHover = 1;
    m_pFokusVorher = QApplication::focusWidget();
    update();
    CBitmapButton::enterEvent(e);
}

void CISCFlatButton::leaveEvent(QEvent* e)
{
    m_bHover = 0;
    update();
    CBitmapButton::leaveEvent(e);
}

void CISCFlatButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ZeichneBild(p, rect(), m_bHover != 0);
}
