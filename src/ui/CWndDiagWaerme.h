#pragma once
// The frame the heat generator's two curve diagrams share: the Y range recomputed from the curves
// before each drawing, then out of operation (green), full load or setting value (blue) and part
// load (red).
#include "ui/CISCDiagramm.h"

class CWaerme;

class CWndDiagWaerme : public CISCDiagramm {
public:
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override;

    CWaerme* m_pWaerme = nullptr;  // set by the owner before the first drawing

protected:
    using CISCDiagramm::CISCDiagramm;
    virtual DiagYBereich YBereich(CWaerme& w) const = 0;
    virtual KennlinienKurven Kurven(CWaerme& w) const = 0;
};
