/*
 * Draws a push button from up to four pictures and falls back to the style's own button face when
 * the chosen picture is null. AutoLoad derives four names and passes them to LoadBitmaps, which
 * loads each from the resources and ends in SetBitmaps, where they are stored. Painting goes from
 * paintEvent through ZeichneBild to Bild, which picks the picture from the pushed, focus and
 * enabled state.
 */
#include "ui/CBitmapButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

namespace {

QPixmap Laden(const std::string& name)
{
    return name.empty() ? QPixmap() : QPixmap(QString(":/bitmaps/%1.png").arg(QString::fromStdString(name)));
}

}  // namespace

CBitmapButton::CBitmapButton(QWidget* pParent) : QAbstractButton(pParent) {}

bool CBitmapButton::LoadBitmaps(const std::string& strUp, const std::string& strDown, const std::string& strFocus,
                                const std::string& strDisabled)
{
    SetBitmaps(Laden(strUp), Laden(strDown), Laden(strFocus), Laden(strDisabled));
    // The up picture alone decides the result, because Bild falls back to it when another one is
    // missing.
    return !m_up.isNull();
}

bool CBitmapButton::AutoLoad(const std::string& strName)
{
    return LoadBitmaps(strName + "U", strName + "D", strName + "F", strName + "X");
}

void CBitmapButton::SetBitmaps(QPixmap up, QPixmap down, QPixmap focus, QPixmap disabled)
{
    m_up = std::move(up);
    m_down = std::move(down);
    m_focus = std::move(focus);
    m_disabled = std::move(disabled);
    updateGeometry();
    update();
}

void CBitmapButton::SetGedrueckt(bool b)
{
    if (m_bGedrueckt == b) return;
    m_bGedrueckt = b;
    update();
}

QSize CBitmapButton::sizeHint() const
{
    // The size is in device-independent units: a picture of 40 x 40 pixels with a device pixel
    // ratio of 2 asks for 20 x 20.
    if (!m_up.isNull()) return m_up.deviceIndependentSize().toSize();
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 10);
}

const QPixmap& CBitmapButton::Bild(bool bHover) const
{
    // The order is the precedence. A state without a picture of its own falls through to the next
    // test and in the end to the up picture, which may be null.
    if ((m_bGedrueckt || isDown()) && !m_down.isNull()) return m_down;
    if ((hasFocus() || bHover) && !m_focus.isNull()) return m_focus;
    if (!isEnabled() && !m_disabled.isNull()) return m_disabled;
    return m_up;
}

void CBitmapButton::ZeichneBild(QPainter& p, const QRect& r, bool bHover) const
{
    const QPixmap& bild = Bild(bHover);
    if (!bild.isNull()) {
        p.drawPixmap(r.topLeft(), bild);
        return;
    }
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = r;
    opt.text = text();
    opt.state |= (m_bGedrueckt || isDown()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (bHover) opt.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
}

void CBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ZeichneBild(p, rect(), false);
}
