/*
 * Paints the document's schematic on a white area, handing the navigator a painter and the
 * widget's current size at each repaint.
 */
#include "app/CSkizzeFlaeche.h"

#include <QtGui/QPainter>

#include "app/navigator/NavSkizze.h"
#include "document/CBrantelDoc.h"

CSkizzeFlaeche::CSkizzeFlaeche(CBrantelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(10);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void CSkizzeFlaeche::paintEvent(QPaintEvent*)
{
    // Without a navigator nothing is drawn and the white background set in the constructor
    // remains.
    if (!m_doc.Navigator) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Multiple occupancy is shifted 200 to the right, as in the view.
    if (m_doc.Navigator->m_bMehrfach)
        brn::nav::DrawMF(p, size(), *m_doc.Navigator, &m_doc, 200, false);
    else
        brn::nav::Draw(p, size(), *m_doc.Navigator, &m_doc, 0, false);
}
