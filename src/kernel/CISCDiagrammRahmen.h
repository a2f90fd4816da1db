#pragma once
// The frame of a diagram: its two axes, the whole diagram (Bereich) and the plot area (Diag) in
// diagram units from INI "Diagramm", and the mapping onto a device rectangle. The desktop's
// diagram window paints it; reports use it without a window.
#include <string>
#include <vector>

#include "kernel/CISCAchse.h"

// The parameters an axis is set from.
struct AchsParameter {
    bool Logarit = false;
    double Startwert = 0.0;
    double Endwert = 10.0;
    double Step = 1.0;
    std::vector<double>* pAchsmasse = nullptr;  // moved into the axis when given
    std::string Beschriftung;
    bool Grid = true;
    bool Sci = true;
    int Laenge = 0;
    int Nachkomma = 0;
};

class CISCDiagrammRahmen {
public:
    // Reads section "Diagramm" of the application INI file.
    CISCDiagrammRahmen();
    virtual ~CISCDiagrammRahmen() = default;

    void SetXAchse(const AchsParameter& p) { SetAchse(m_XAchse, p); }
    void SetYAchse(const AchsParameter& p) { SetAchse(m_YAchse, p); }
    // The axes' origin offsets and the device rectangle the diagram is mapped onto.
    void SetTarget(const DiagRect& ziel);
    // Appends both axes' description texts and the diagram's rectangles.
    virtual void WriteXml(std::string& s) const;
    // Both axes, then the two rectangles; loading leaves the axes' rectangles as they were.
    void Serialize(brn::CArchive& ar);

    // The plot area in device pixels: from the X start and Y end to the X end and Y start.
    DiagRect PlotPixel() const;

    int m_nFontSize = 100;  // tenths of a point
    CISC_X_Achse m_XAchse;
    CISC_Y_Achse m_YAchse;
    DiagRect m_rcDiag;
    DiagRect m_rcBereich;

private:
    void SetAchse(CISCAchse& achse, const AchsParameter& p);
};
