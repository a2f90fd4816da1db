#pragma once
// Control deviation of a secondary-air device over the volume flow.
#include "ui/CISCDiagramm.h"

class CWndDiagKennlinie_NLV : public CISCDiagramm {
public:
    explicit CWndDiagKennlinie_NLV(QWidget* parent = nullptr);
    // The caller repaints the window.
    void SetKoeffizienten(double a, double b);
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override;

    double m_dA = 0.0, m_dB = 0.0;  // dp = a m + b m²
};
