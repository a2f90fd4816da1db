#pragma once
// What the element diagrams plot, without painting: the sample points of every curve, the Y-range
// rules of the heat generator's curves, and the fan diagram's axis maxima from the fan table. The
// desktop's diagram windows map these points through their axes and paint them.
#include <string>
#include <vector>

#include "calculation/COberflTemp.h"

class CISCDiagrammRahmen;
class CSaugerTab;
class CWaerme;

struct DiagPunkt {
    double x = 0.0, y = 0.0;
    bool operator==(const DiagPunkt&) const = default;
};
using DiagKurve = std::vector<DiagPunkt>;

struct DiagYBereich {
    double Startwert = 0.0, Endwert = 0.0, Step = 0.0;
};

// ---- Axes the diagrams set up (font size, both axes with their titles) ----
// bSchmal: the screen is narrower than 1024 pixels (font size 75 instead of 100).
void SetzeAchsenNlv(CISCDiagrammRahmen& d);
void SetzeAchsenPw(CISCDiagrammRahmen& d, bool bSchmal);
void SetzeAchsenTw(CISCDiagrammRahmen& d, bool bSchmal);
void SetzeAchsenOberflTemp(CISCDiagrammRahmen& d, bool bSchmal);
void SetzeAchsenSauger(CISCDiagrammRahmen& d);

// ---- Secondary-air device: control deviation over the volume flow ----
// V = 0, 10, ..., 500 m³/h, m = V · 1.123 / 3600, dp = a m + b m²; ends after the first point
// above yEnde.
DiagKurve NlvKurve(double a, double b, double yEnde);

// ---- Heat generator: draught and flue-gas temperature over the relative load ----
struct KennlinienKurven {
    DiagKurve ausserBetrieb;  // green
    DiagKurve voll;           // blue: full load or setting value
    DiagKurve teil;           // red: only with part-load data and without setting value
};
// Whether the part-load curve is drawn.
bool MitTeillastKurve(const CWaerme& w);
// The three draught curves: out of operation at x = 0, 0.2, ..., 2, the others at 0, 0.1, ..., 2.
KennlinienKurven PwKurven(CWaerme& w);
// The three temperature curves at x = 0.01 to 2.01 (steady state), capped at 1500 °C.
KennlinienKurven TwKurven(CWaerme& w);
// Y range of the draught diagram from the largest and smallest value of its curves.
DiagYBereich PwYBereich(double dMax, double dMin);
// Y range of the temperature diagram from the largest value (the start is 0).
DiagYBereich TwYBereich(double dMax);
// The same, from the heat generator's curves at x = 0 to 2 (PW) or 0.01 to 2.01 (TW), step 0.2.
DiagYBereich PwYBereich(CWaerme& w);
DiagYBereich TwYBereich(CWaerme& w);

// ---- Surface temperature over the flue-gas inlet temperature ----
// Inlet temperatures 50, 55, ..., 500 °C, each calculated on a copy of the object.
DiagKurve OberflTempKurve(const COberflTemp& o);

// ---- Fan diagram ----
// The diagram's data; the defaults describe a sample fan so that an unset diagram still draws.
class CSauger;

struct SaugerDiagrammDaten {
    double A = -7.0957e-07, B = 0.00042651, C = -0.21836, D = 195.4;  // dp = A V³ + B V² + C V + D, Pa, V in m³/h
    double VOLMIN = 0.0, VOLMAX = 712.0;                               // m³/h
    double dDruck = 87.05;       // required pressure at the operating point, Pa
    double dVolumen = 212.1;     // flue-gas volume flow at the operating point, m³/h
    double dTemperatur = 204.3;  // flue-gas temperature, °C
    double dDichte = 0.753;      // flue-gas density, kg/m³
    int nEinsatz = 0;            // usage mask, matched against EINSATZ
    int nHersteller = 9000;
    double dXMax = 5000.0;       // m³/h
    double dYMax = 550.0;        // Pa

    // The fan's curve, its operating point and its catalogue filter.
    static SaugerDiagrammDaten Aus(const CSauger& s);
    // Pressure at the flue-gas density from a pressure at 1.2 kg/m³.
    double Dichtekorrigiert(double dp) const;
    // Filters the fan table to the diagram's manufacturer and the country of INI "Sauger"/"Land",
    // sorted by VOLMAX when asked.
    void Filter(CSaugerTab& tab, bool bSortiert) const;
    // Whether the current record is drawn: a usage bit in common and its curve reaches the
    // operating pressure at the operating volume flow.
    bool Passt(const CSaugerTab& tab) const;
    // The axis maxima from the matching fans; 5000 and 550 when none matches. tab may be null.
    void BerechneGrenzen(CSaugerTab* tab);
    // Sets the axes from the maxima (X in thousands of m³/h).
    void SetzeAchsen(CISCDiagrammRahmen& d) const;
    // The curves of the other matching fans, at (V / 1000, dp corrected).
    std::vector<DiagKurve> UebrigeKurven(CSaugerTab* tab) const;
    // The selected fan's curve; empty when VOLMAX does not exceed VOLMIN.
    DiagKurve GewaehlteKurve() const;
    // k V² from V = 0 in steps of X maximum / 1000 while within [0, Y maximum]; empty when the
    // operating volume flow is 0 (the characteristic is undefined then).
    DiagKurve Anlagenkennlinie() const;
    // Whether the operating point can be drawn.
    bool MitArbeitspunkt() const;
    // Legend positions: a position p (x) or q (y) of the default diagram in axis values.
    double LegendeX(double p) const { return p * dXMax / 5000.0; }
    double LegendeY(double q) const { return q * dYMax / 550.0; }
    // The legend's value lines.
    std::vector<std::string> LegendeWerte() const;
};

// A curve of a polynomial over [von, bis] in 100 steps, at (V / 1000, dp corrected); empty when bis
// does not exceed von.
DiagKurve SaugerKurve(const SaugerDiagrammDaten& d, double a, double b, double c, double dd, double von, double bis);
