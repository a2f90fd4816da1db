#pragma once
// Flue-gas fan curves of the manufacturer, the selected fan, the plant characteristic and the
// operating point, with a legend.
#include "ui/CISCDiagramm.h"

class CSaugerTab;

class CWndDiagSauger : public CISCDiagramm {
public:
    explicit CWndDiagSauger(QWidget* parent = nullptr);
    // Also the project report's drawing of its fan object.
    void DrawToDC(QPainter& p, const QRect* pZiel = nullptr);
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override { DrawToDC(p, pZiel); }

    SaugerDiagrammDaten m_Daten;
    CSaugerTab* m_pTab = nullptr;  // the fan table; null takes the program's database

private:
    CSaugerTab* Tabelle() const;
    void DrawLegende(QPainter& p) const;
};
