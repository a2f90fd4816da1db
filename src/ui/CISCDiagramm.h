#pragma once
// The toolkit's chart window: the diagram frame of the engine (axes, plot area, mapping) as a child
// widget, painted with QPainter into its client area or into any device rectangle, so reports draw
// the same diagram onto a PDF page without a window.
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "calculation/DiagrammKurven.h"
#include "kernel/CISCDiagrammRahmen.h"

class QPainter;

class CISCDiagramm : public QWidget, public CISCDiagrammRahmen {
public:
    explicit CISCDiagramm(QWidget* parent = nullptr);

    // Takes the place of the placeholder control nId of the dialog: its rectangle, its place in a
    // layout; the placeholder is hidden and destroyed. False when the dialog has no such control.
    bool CreateInDialog(QWidget* pDialog, int nId, bool bSichtbar = true);
    // Maps the diagram onto the window's client area.
    void SetClientTarget();
    using CISCDiagrammRahmen::SetTarget;
    void SetTarget(const QRect& ziel);

    // The axes in the "Courier New" font of the diagram's font size for the painter's device.
    virtual void DrawAchsen(QPainter& p);
    // The whole diagram: into pZiel as a report does, else filled and mapped onto the client area.
    virtual void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr);

    // The plot area in device pixels.
    QRect PlotRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Step 1 of every drawing routine: the target, or the filled client area.
    void Abbilden(QPainter& p, const QRect* pZiel);
    // A polyline through the points (axis values) with a solid pen.
    void DrawKurve(QPainter& p, const DiagKurve& k, const QColor& farbe, int nBreite) const;
    QPoint Pixel(double x, double y) const;
};

// Paints one axis: line, ticks with labels and grid lines, title.
void DrawAchse(QPainter& p, const CISCAchse& a);
