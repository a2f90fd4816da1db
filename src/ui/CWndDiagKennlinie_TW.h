#pragma once
// Flue-gas temperature characteristic of a heat generator over the relative load.
#include "ui/CISCDiagramm.h"

class CWaerme;

class CWndDiagKennlinie_TW : public CISCDiagramm {
public:
    explicit CWndDiagKennlinie_TW(QWidget* parent = nullptr);
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override;

    CWaerme* m_pWaerme = nullptr;  // set by the owner before the first drawing
};
