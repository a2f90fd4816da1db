#pragma once
// Chart axes: value range, ticks, title and flags of one axis, and the mapping between values and
// device pixels through the diagram's rectangles. The desktop paints an axis from this data; the
// mapping, the tick values and the description text live here, where they are tested.
#include <string>
#include <vector>

namespace brn {
class CArchive;
}

// A rectangle in diagram units or device pixels, y downward.
struct DiagRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const DiagRect&) const = default;
};

class CISCAchse {
public:
    virtual ~CISCAchse() = default;

    // Plot length in diagram units.
    virtual int GetLength() const = 0;
    // Device coordinate of a value; a value outside the range takes the nearer end.
    virtual int ValueToPixel(double v) const = 0;
    // Value of a device coordinate, p relative to the target's origin.
    virtual double PixelToValue(int p) const = 0;

    // Decades of a logarithmic axis: floor(log10 Startwert) to ceil(log10 Endwert).
    void CalcDekaden();
    // The values that get a tick, label and grid line, by the first matching rule; none when the
    // axis has no grid, and no stepped ticks when the step or the range cannot be stepped.
    std::vector<double> TickWerte() const;
    // The tick label (field width Laenge, at most Nachkomma decimals).
    std::string TickText(double t) const;
    // Appends the description text of the axis.
    void WriteXml(std::string& s) const;
    // The archive form; loading replaces the tick list.
    void Serialize(brn::CArchive& ar);

    // Drawing positions (device pixels): X axis: the axis line's y and the plot's far edge;
    // Y axis: the axis line's x and the far edge.
    int AchsLage() const;
    int FernLage() const;
    // X axis: the top of the title, in device pixels.
    int TitelOben() const;

    bool Logarit = false;
    double Startwert = 0.0;
    double Endwert = 10.0;
    double Step = 1.0;                // linear: step; logarithmic: multiplier of the decade's power
    std::vector<double> Achsmasse;    // explicit ticks; replace the stepped ones when not empty
    std::string Beschriftung;
    bool Grid = true;
    bool Sci = true;                  // stored only; drawing ignores it
    int Laenge = 0;
    int Nachkomma = 0;
    DiagRect m_rcDiag;                // plot area, diagram units
    DiagRect m_rcBereich;             // whole diagram, diagram units
    DiagRect m_rcZiel;                // device rectangle the diagram is mapped onto
    int m_nUrsprungX = 0;             // plot-area left edge
    int m_nUrsprungY = 0;             // diagram bottom to plot bottom
    int m_nFontSize = 100;            // tenths of a point, the Y title's font
    bool XAchse = true;
    int Startdekade = 0;
    int Enddekade = 0;

protected:
    explicit CISCAchse(bool bXAchse) : XAchse(bXAchse) {}
    // Whether values can be mapped: a rising range, positive when logarithmic.
    bool Abbildbar() const;
    // Distance of a value from the axis start along the plot, diagram units (truncated).
    int Abstand(double v) const;
    // The value at a distance a from the axis start.
    double WertBei(double a) const;
};

class CISC_X_Achse : public CISCAchse {
public:
    CISC_X_Achse() : CISCAchse(true) {}
    int GetLength() const override { return m_rcDiag.Width(); }
    int ValueToPixel(double v) const override;
    double PixelToValue(int p) const override;
};

// The desktop's axis painter gives the Y title its rotated font; the data is the same.
class CISC_Y_Achse : public CISCAchse {
public:
    CISC_Y_Achse() : CISCAchse(false) {}
    int GetLength() const override { return m_rcDiag.Height(); }
    int ValueToPixel(double v) const override;
    double PixelToValue(int p) const override;
};
