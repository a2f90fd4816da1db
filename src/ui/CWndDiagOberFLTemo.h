#pragma once
// Surface temperature over the flue-gas inlet temperature, with the 85 °C limit and the guides to
// the operating point.
#include "calculation/COberflTemp.h"
#include "ui/CISCDiagramm.h"

class CWndDiagOberFLTemo : public CISCDiagramm {
public:
    explicit CWndDiagOberFLTemo(QWidget* parent = nullptr);
    // Clipped to the plot area only in its own window; a report's drawing reaches the axes' ends.
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override;

    COberflTemp m_OberflTemp;  // the owner copies the current calculation into it
};
