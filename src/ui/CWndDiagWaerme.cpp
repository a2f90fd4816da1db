/*
 * Draws the three curves of one heat generator, with the derived class supplying both the Y range
 * and the curves. The range is set before the axes are drawn, so scale and curves match. Without a
 * heat generator the axes still appear, with the Y range they last had.
 */
#include "ui/CWndDiagWaerme.h"

#include <QtGui/QPainter>

void CWndDiagWaerme::DrawDiagramm(QPainter& p, const QRect* pZiel)
{
    Abbilden(p, pZiel);
    if (m_pWaerme) {
        const DiagYBereich r = YBereich(*m_pWaerme);
        m_YAchse.Startwert = r.Startwert;
        m_YAchse.Endwert = r.Endwert;
        m_YAchse.Step = r.Step;
    }
    DrawAchsen(p);
    if (!m_pWaerme) return;
    const KennlinienKurven k = Kurven(*m_pWaerme);
    p.save();
    p.setClipRect(PlotRect());
    DrawKurve(p, k.ausserBetrieb, QColor(0, 128, 0), 2);
    DrawKurve(p, k.voll, QColor(0, 0, 255), 2);
    DrawKurve(p, k.teil, QColor(255, 0, 0), 2);
    p.restore();
}
