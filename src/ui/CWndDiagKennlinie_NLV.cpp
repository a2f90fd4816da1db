/*
 * Plots one blue curve from the two coefficients last set, computed up to the Y axis' end value;
 * the clip is set after the axes are drawn, so it cuts the curve but not them.
 */
#include "ui/CWndDiagKennlinie_NLV.h"

#include <QtGui/QPainter>

CWndDiagKennlinie_NLV::CWndDiagKennlinie_NLV(QWidget* parent) : CISCDiagramm(parent) { SetzeAchsenNlv(*this); }

void CWndDiagKennlinie_NLV::SetKoeffizienten(double a, double b)
{
    m_dA = a;
    m_dB = b;
}

void CWndDiagKennlinie_NLV::DrawDiagramm(QPainter& p, const QRect* pZiel)
{
    Abbilden(p, pZiel);
    DrawAchsen(p);
    p.save();
    p.setClipRect(PlotRect());
    DrawKurve(p, NlvKurve(m_dA, m_dB, m_YAchse.Endwert), QColor(0, 0, 255), 3);
    p.restore();
}
