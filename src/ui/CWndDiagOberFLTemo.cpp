/*
 * Draws the temperature curve, a limit line across the whole X range and the guides, reading the
 * curve and the operating point from the calculation held in the window.
 */
#include "ui/CWndDiagOberFLTemo.h"

#include <QtGui/QPainter>

#include "ui/DiagrammSchirm.h"

CWndDiagOberFLTemo::CWndDiagOberFLTemo(QWidget* parent) : CISCDiagramm(parent)
{
    SetzeAchsenOberflTemp(*this, SchmalerBildschirm());
}

void CWndDiagOberFLTemo::DrawDiagramm(QPainter& p, const QRect* pZiel)
{
    Abbilden(p, pZiel);
    DrawAchsen(p);
    p.save();
    if (!pZiel) p.setClipRect(PlotRect());
    DrawKurve(p, OberflTempKurve(m_OberflTemp), QColor(0, 0, 255), 3);
    const double x0 = m_XAchse.Startwert, x1 = m_XAchse.Endwert;
    DrawKurve(p, {{x0, COberflTemp::kGrenzTemperatur}, {x1, COberflTemp::kGrenzTemperatur}}, QColor(255, 0, 0), 3);
    const double te = m_OberflTemp.m_dTe, ts = m_OberflTemp.m_dTs;
    // One stroke gives both guides: with te = 200 and ts = 60 it rises from the X axis at 200 to
    // the point (200, 60) and runs left to the Y axis at 60.
    DrawKurve(p, {{te, m_YAchse.Startwert}, {te, ts}, {x0, ts}}, QColor(0, 255, 0), 3);
    p.restore();
}
