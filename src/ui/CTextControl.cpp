#include "ui/CTextControl.h"

#include <QtGui/QPainter>

#include "ui/ErsetzeControl.h"

CTextControl::CTextControl(QWidget* pParent) : QLabel(pParent) {}

CTextControl* CTextControl::SubclassDlgItem(int nId, QWidget* pParent, QColor text, QColor grund)
{
    auto* t = brn::ui::ErsetzeDurchNeu<CTextControl>(pParent, nId);
    if (!t) return nullptr;
    t->m_crText = text;
    t->m_crGrund = grund;
    return t;
}

void CTextControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    p.fillRect(QRect(QPoint(0, 0), fm.size(Qt::TextSingleLine, text())), m_crGrund);
    p.setPen(m_crText);
    p.drawText(QPoint(0, fm.ascent()), text());
}
