/*
 * Turns mouse, key and focus events into the state of one button and paints it. A left click, or
 * the space key on a toggle, ends in Toggle, which sets the on state and the pressed picture and
 * then hands over to the group; arrow keys on a radio button go to the group, which picks the
 * neighbour. While the button has the focus, a timer keeps inverting the frame's visibility.
 */
#include "ui/CISCBitmapButton.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include "ui/CISCBitmapButtonGroup.h"

CISCBitmapButton::CISCBitmapButton(QWidget* pParent) : CBitmapButton(pParent)
{
    setFocusPolicy(Qt::StrongFocus);
}

QSize CISCBitmapButton::sizeHint() const
{
    return CBitmapButton::sizeHint() + QSize(2 * RAHMEN, 2 * RAHMEN);
}

void CISCBitmapButton::Toggle()
{
    // The state must be set before the group is told, since Umgeschaltet reads it for the
    // selection variable. A second click on a lit radio button leaves 1; on a toggle, 1 becomes 0.
    m_bOn = m_bToggle ? !m_bOn : 1;
    SetGedrueckt(m_bOn != 0);
    if (m_pGruppe) m_pGruppe->Umgeschaltet(this);
}

void CISCBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    ZeichneBild(p, rect().adjusted(RAHMEN, RAHMEN, -RAHMEN, -RAHMEN), false);
    if (!m_bRahmen) return;
    // A toggle button has a solid frame, a radio button a dotted one.
    QPen stift(Qt::black, m_bToggle ? 2 : 1, m_bToggle ? Qt::SolidLine : Qt::DotLine);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so the rectangle is smaller than the widget: at
    // width 40 the 2 pixel pen runs along 1 and 39 and covers 0 to 40.
    p.drawRect(m_bToggle ? rect().adjusted(1, 1, -1, -1) : rect().adjusted(0, 0, -1, -1));
}

void CISCBitmapButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return CBitmapButton::mousePressEvent(e);
    Toggle();
    setFocus(Qt::MouseFocusReason);
}

void CISCBitmapButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The left press was handled without the base class, so its release is kept from it too.
    if (e->button() != Qt::LeftButton) CBitmapButton::mouseReleaseEvent(e);
}

void CISCBitmapButton::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        // Once per press: the repeats of a held key do nothing.
        if (m_bToggle && !m_bSpaceDown && !e->isAutoRepeat()) {
            m_bSpaceDown = 1;
            Toggle();
        }
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!m_bToggle && m_pGruppe) {
            m_pGruppe->Pfeil(this, e->key() == Qt::Key_Right || e->key() == Qt::Key_Down);
            return;
        }
        break;
    default: break;
    }
    CBitmapButton::keyPressEvent(e);
}

void CISCBitmapButton::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space) {
        if (!e->isAutoRepeat()) m_bSpaceDown = 0;
        return;
    }
    CBitmapButton::keyReleaseEvent(e);
}

void CISCBitmapButton::focusInEvent(QFocusEvent* e)
{
    CBitmapButton::focusInEvent(e);
    m_bRahmen = true;
    if (m_nTimerId == 0) m_nTimerId = startTimer(BLINK_MS);
    update();
}

void CISCBitmapButton::focusOutEvent(QFocusEvent* e)
{
    if (m_nTimerId != 0) killTimer(m_nTimerId);
    m_nTimerId = 0;
    m_bRahmen = false;
    CBitmapButton::focusOutEvent(e);
    SetGedrueckt(m_bOn != 0);
    update();
}

void CISCBitmapButton::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_nTimerId) return CBitmapButton::timerEvent(e);
    m_bRahmen = !m_bRahmen;
    update();
}
