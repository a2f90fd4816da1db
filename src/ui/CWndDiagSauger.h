#pragma once
// Flue-gas fan curves of the manufacturer, the selected fan, the plant characteristic and the
// operating point, with a legend.
#include <vector>

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

#include "ui/CISCDiagramm.h"

class CSaugerTab;

class CWndDiagSauger : public CISCDiagramm {
public:
    explicit CWndDiagSauger(QWidget* parent = nullptr);
    // Also the project report's drawing of its fan object.
    void DrawToDC(QPainter& p, const QRect* pZiel = nullptr);
    void DrawDiagramm(QPainter& p, const QRect* pZiel = nullptr) override { DrawToDC(p, pZiel); }

    // The legend as drawn on the device after the last drawing's mapping: its box and the texts'
    // rectangles (four entries, then the values), and the symbols' horizontal extent.
    struct LegendeAufbau {
        QFont schrift;
        QRect rahmen;
        std::vector<QRect> texte;
        std::vector<QString> zeilen;
        int nSymbolVon = 0, nSymbolBis = 0;
    };
    LegendeAufbau Legende(QPaintDevice* pGeraet) const;

    SaugerDiagrammDaten m_Daten;
    CSaugerTab* m_pTab = nullptr;  // the fan table; null takes the program's database

private:
    CSaugerTab* Tabelle() const;
    void DrawLegende(QPainter& p) const;
};
