/*
 * Turns heat generator, secondary-air, surface-temperature and fan data into curve points, and
 * works out the axis ranges that go with them. The heat generator's diagrams share one path:
 * DreiKurven samples the operating states through either PwKurve or TwKurve, and the range
 * functions run it again on a coarser grid. The fan diagram keeps its state in
 * SaugerDiagrammDaten: Aus copies the fan, BerechneGrenzen derives the maxima from the table, and
 * SetzeAchsen and Anlagenkennlinie then use them. Until BerechneGrenzen has run, those two work
 * with the default maxima. Values that are not finite do not enter the sampled curves.
 */
#include "calculation/DiagrammKurven.h"

#include <algorithm>
#include <cmath>

#include "database/CSaugerTab.h"
#include "elements/fittings/CSauger.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CISCDiagrammRahmen.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

constexpr double kNormDichte_kgm3 = 1.2;     // density the fan curves are given for
constexpr double kNlvDichte_kgm3 = 1.123;    // m = V · 1.123 / 3600 in the control deviation
constexpr double kSekundenProStunde = 3600.0;

AchsParameter Achse(double von, double bis, double step, const char* titel)
{
    AchsParameter p;
    p.Startwert = von;
    p.Endwert = bis;
    p.Step = step;
    p.Beschriftung = titel;
    p.Sci = false;
    return p;
}

void SetzeAchsen(CISCDiagrammRahmen& d, int nFont, const AchsParameter& x, const AchsParameter& y)
{
    d.m_nFontSize = nFont;
    d.SetXAchse(x);
    d.SetYAchse(y);
}

// The heat generator's operating state for one curve; restored when the curve is done.
class BetriebsartWahl {
public:
    // The old state is saved in the initializer list, before the body overwrites it. The
    // destructor puts it back on early returns and exceptions too, so the caller's heat generator
    // does not stay in the state of the last curve.
    BetriebsartWahl(CWaerme& w, int nArt) : m_w(w), m_nAlt(w.Betriebsart) { w.Betriebsart = nArt; }
    ~BetriebsartWahl() { m_w.Betriebsart = m_nAlt; }
    BetriebsartWahl(const BetriebsartWahl&) = delete;
    BetriebsartWahl& operator=(const BetriebsartWahl&) = delete;

private:
    CWaerme& m_w;
    int m_nAlt;
};

// Draught of one curve row at the relative load x: b0 + b1 x + b2 x² + b3 x³ + b4 x⁴.
double Foerderdruck(const double b[5], double x) { return b[0] + x * (b[1] + x * (b[2] + x * (b[3] + x * b[4]))); }

// nArt: operating state (0 out of operation), nLast: curve row; points at von + i · schritt.
DiagKurve PwKurve(CWaerme& w, int nArt, int nLast, double von, double schritt, int nPunkte)
{
    BetriebsartWahl wahl(w, nArt);
    DiagKurve k;
    double b[5] = {};
    double mRef = 0.0;
    // Without coefficients the curve stays empty, and an empty curve adds nothing to
    // GroessterWert.
    if (!w.GetKennlinieFoerderdruck(nLast, b, mRef)) return k;
    for (int i = 0; i < nPunkte; ++i) {
        const double x = von + i * schritt;
        const double y = Foerderdruck(b, x);
        // A bad value is skipped and sampling goes on, whereas TwKurve stops at the first one.
        if (std::isfinite(y)) k.push_back({x, y});
    }
    return k;
}

// A curve that fails to evaluate ends at its last good point.
DiagKurve TwKurve(CWaerme& w, int nArt, int nLast, double von, double schritt, int nPunkte)
{
    BetriebsartWahl wahl(w, nArt);
    DiagKurve k;
    // The try block encloses the whole loop, so an exception at one load ends the sampling but
    // keeps the points gathered before it.
    try {
        for (int i = 0; i < nPunkte; ++i) {
            const double x = von + i * schritt;
            const double t = w.CalcKennlinieTw(nLast, true, x, 1.0);  // x is the ratio to the reference
            if (!std::isfinite(t)) break;
            k.push_back({x, t});
        }
    } catch (const CCalcExeption&) {
    }
    return k;
}

// "LAND='%-4s'": the country and the field compared as four-character texts.
std::string Vierstellig(std::string s)
{
    // Pads but never cuts: "D" becomes D with three blanks and equals a field stored with or
    // without trailing blanks, while a text of five characters stays as it is.
    if (s.size() < 4) s.resize(4, ' ');
    return s;
}

// Returns the smallest value instead when bMin is set. The search starts at the first
// out-of-operation point; if that curve is empty it starts at 0, so the maximum then cannot fall
// below 0 nor the minimum rise above it.
double GroessterWert(const KennlinienKurven& k, bool bMin)
{
    double w = k.ausserBetrieb.empty() ? 0.0 : k.ausserBetrieb.front().y;
    for (const DiagKurve* c : {&k.ausserBetrieb, &k.voll, &k.teil})
        for (const DiagPunkt& p : *c) w = bMin ? std::min(w, p.y) : std::max(w, p.y);
    return w;
}

// The three curves over a load span of 2 from von: out of operation in steps of 0.2, the operating
// rows in steps of schritt, part load only when it is drawn.
KennlinienKurven DreiKurven(CWaerme& w, DiagKurve (*kurve)(CWaerme&, int, int, double, double, int), double von,
                            double schritt)
{
    KennlinienKurven k;
    // Rounded, not truncated, so that a quotient just below a whole number does not lose the last
    // point. A step of 0.1 gives 21 points and 0.2 gives 11, both ends included.
    const int n = static_cast<int>(std::lround(2.0 / schritt)) + 1;
    k.ausserBetrieb = kurve(w, 0, CWaerme::LAST_VOLL, von, 0.2, 11);
    k.voll = kurve(w, 1, CWaerme::LAST_VOLL, von, schritt, n);
    if (MitTeillastKurve(w)) k.teil = kurve(w, 1, CWaerme::LAST_TEIL, von, schritt, n);
    return k;
}

}  // namespace

// ---------------------------------------------------------------- axes

void SetzeAchsenNlv(CISCDiagrammRahmen& d)
{
    SetzeAchsen(d, 75, Achse(0, 500, 100, "Volumenstrom in m³/h"), Achse(0, 40, 10, "Regelabweichung in Pa"));
}

void SetzeAchsenPw(CISCDiagrammRahmen& d, bool bSchmal)
{
    SetzeAchsen(d, bSchmal ? 75 : 100, Achse(0, 2, 0.2, "m(tat) / m"), Achse(0, 500, 100, "Pw(tat) [Pa]"));
}

void SetzeAchsenTw(CISCDiagrammRahmen& d, bool bSchmal)
{
    SetzeAchsen(d, bSchmal ? 75 : 100, Achse(0, 2, 0.2, "m(tat) / m"), Achse(0, 500, 100, "Tw(tat) [°C]"));
}

void SetzeAchsenOberflTemp(CISCDiagrammRahmen& d, bool bSchmal)
{
    SetzeAchsen(d, bSchmal ? 75 : 100, Achse(50, 500, 50, "Eintrittstemperatur [°C]"),
                Achse(0, 400, 40, "Oberfächentemperatur (4) [°C]"));
}

void SetzeAchsenSauger(CISCDiagrammRahmen& d)
{
    // X is in thousands of m³/h, as are the points of SaugerKurve and Anlagenkennlinie, so 5 and
    // 550 here match the default maxima of 5000 m³/h and 550 Pa.
    SetzeAchsen(d, 100, Achse(0, 5, 0.5, "Abgasmenge [m³/h] x 1000"), Achse(0, 550, 50, "Druck [Pa]"));
}

// ---------------------------------------------------------------- secondary air

DiagKurve NlvKurve(double a, double b, double yEnde)
{
    DiagKurve k;
    for (int i = 0; i <= 50; ++i) {
        const double v = i * 10.0;                                   // m³/h
        const double m = v * kNlvDichte_kgm3 / kSekundenProStunde;   // kg/s
        const double dp = a * m + b * m * m;                         // Pa
        if (!std::isfinite(dp)) break;
        k.push_back({v, dp});
        // Tested after the point is stored, so the line crosses the upper limit instead of
        // stopping short of it.
        if (dp > yEnde) break;
    }
    return k;
}

// ---------------------------------------------------------------- heat generator

bool MitTeillastKurve(const CWaerme& w) { return w.Teillast.m_sW != 0 && w.Einstellwert.m_sW == 0; }

KennlinienKurven PwKurven(CWaerme& w) { return DreiKurven(w, PwKurve, 0.0, 0.1); }

// Starting at 0.01 keeps the temperature calculation away from a relative load of 0; the range
// function below has to use the same start.
KennlinienKurven TwKurven(CWaerme& w) { return DreiKurven(w, TwKurve, 0.01, 0.1); }

DiagYBereich PwYBereich(double dMax, double dMin)
{
    if (!std::isfinite(dMax)) dMax = 0.0;
    if (!std::isfinite(dMin)) dMin = 0.0;
    DiagYBereich r;
    // The next multiple of 10 above a positive maximum.
    r.Endwert = std::min((1.0 - std::trunc(dMax / -10.0)) * 10.0, 1000.0);
    // A negative minimum is moved down to the next multiple of 10, a positive one down to its own:
    // -23 gives -30 and 23 gives 20. An exact -20 also gives -30, which leaves room below the
    // curve. With a maximum of 87 the end is 90, so a minimum of -23 makes a span of 120 and a
    // step of 20.
    const double s = dMin < 0.0 ? -1.0 : 1.0;
    r.Startwert = s * 10.0 * (std::trunc(std::fabs(dMin) / 10.0) + (s < 0.0 ? 1.0 : 0.0));
    const double spanne = r.Endwert - r.Startwert;
    r.Step = spanne <= 100.0 ? 10.0 : spanne <= 300.0 ? 20.0 : spanne <= 500.0 ? 50.0 : 100.0;
    return r;
}

DiagYBereich TwYBereich(double dMax)
{
    if (!std::isfinite(dMax)) dMax = 100.0;
    DiagYBereich r;
    // The end lies above the maximum in whole hundreds, up to 1000: 437 gives 500, and 100 or less
    // gives 200.
    r.Endwert = std::min((1.0 - std::trunc(std::max(dMax, 100.0) / -100.0)) * 100.0, 1000.0);
    r.Step = r.Endwert <= 100.0 ? 10.0 : 100.0;
    return r;
}

DiagYBereich PwYBereich(CWaerme& w)
{
    // Step 0.2 halves the work for the operating rows and still looks only at loads that PwKurven
    // samples as well.
    const KennlinienKurven k = DreiKurven(w, PwKurve, 0.0, 0.2);
    return PwYBereich(GroessterWert(k, false), GroessterWert(k, true));
}

DiagYBereich TwYBereich(CWaerme& w)
{
    const KennlinienKurven k = DreiKurven(w, TwKurve, 0.01, 0.2);
    return TwYBereich(std::max(100.0, GroessterWert(k, false)));  // the maximum starts at 100 °C
}

// ---------------------------------------------------------------- surface temperature

DiagKurve OberflTempKurve(const COberflTemp& o)
{
    // A failure leaves no points at all, unlike TwKurve, which keeps those before it.
    DiagKurve k;
    try {
        for (const COberflTemp::DiagrammPunkt& p : o.DiagrammKurve()) k.push_back({p.dTe, p.dTs});
    } catch (const CCalcExeption&) {
        // A reference section that cannot be calculated leaves the diagram without its curve.
        k.clear();
    }
    return k;
}

// ---------------------------------------------------------------- fan

SaugerDiagrammDaten SaugerDiagrammDaten::Aus(const CSauger& s)
{
    SaugerDiagrammDaten d;
    d.A = s.cwdA.m_dW;
    d.B = s.cwdB.m_dW;
    d.C = s.cwdC.m_dW;
    d.D = s.cwdD.m_dW;
    d.VOLMIN = s.cwdVolMin.m_dW;
    d.VOLMAX = s.cwdVolMax.m_dW;
    d.dDruck = s.cwdZugbedarf.m_dW;
    d.dVolumen = s.cwdVolumen.m_dW;
    d.dTemperatur = s.cwdTemperatur.m_dW;
    d.dDichte = s.cwdDichte.m_dW;
    d.nEinsatz = s.nEinsatz;
    d.nHersteller = s.nHerstellerNr;
    return d;
}

double SaugerDiagrammDaten::Dichtekorrigiert(double dp) const { return dp * dDichte / kNormDichte_kgm3; }

void SaugerDiagrammDaten::Filter(CSaugerTab& tab, bool bSortiert) const
{
    const std::string land = Vierstellig(brn::AppIni().GetString("Sauger", "Land", "D"));
    const double hnr = nHersteller;
    // The condition reads the record through this pointer, not through its parameter, so the table
    // object must outlive the filter. Manufacturer and country are captured by value and remain
    // valid after this function returns.
    CSaugerTab* t = &tab;
    tab.SetQuery([t, hnr, land](const brn::CXBaseTable&) {
                     return t->m_HERSTELLER.GetDouble() == hnr && Vierstellig(t->m_LAND.GetStr()) == land;
                 },
                 bSortiert ? brn::CXBaseKey::Str("VOLMAX") : brn::CXBaseKey());
}

bool SaugerDiagrammDaten::Passt(const CSaugerTab& tab) const
{
    // A usage mask of 0 matches no record; BerechneGrenzen then falls back to its default maxima.
    if ((tab.m_EINSATZ.GetInt() & nEinsatz) == 0) return false;
    // The required pressure applies at flue-gas density, so the catalogue curve is corrected
    // before the comparison. With the default values a fan must reach about 138.7 Pa in the
    // catalogue to deliver 87.05 Pa.
    return Dichtekorrigiert(tab.fnKennlinie(dVolumen)) >= dDruck;
}

void SaugerDiagrammDaten::BerechneGrenzen(CSaugerTab* tab)
{
    // Zero marks that no fan has matched yet; the fallback below depends on this reset, also when
    // the object is used again.
    dXMax = 0.0;
    dYMax = 0.0;
    if (tab && tab->GetRelation()) {
        Filter(*tab, true);
        brn::CXBaseRelation& rel = *tab->GetRelation();
        for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip(1)) {
            if (!Passt(*tab)) continue;
            double y = 0.0, x = 0.0;
            tab->GetDiagrammGrenzen(&y, &x);
            if (std::isfinite(y)) dYMax = std::max(dYMax, y);
            if (std::isfinite(x)) dXMax = std::max(dXMax, x);
        }
    }
    if (dXMax == 0.0) {
        dXMax = 5000.0;
        dYMax = 550.0;
    }
    // A fan whose curve starts at 0 Pa or below leaves no pressure range to draw in.
    if (!(dYMax > 0.0)) dYMax = 550.0;
}

void SaugerDiagrammDaten::SetzeAchsen(CISCDiagrammRahmen& d) const
{
    // Only the ends, the X step and the number style are set here. Start values and titles come
    // from SetzeAchsenSauger, which must run first because it replaces both axes.
    d.m_YAchse.Endwert = dYMax;
    d.m_XAchse.Endwert = dXMax / 1000.0;
    d.m_XAchse.Step = dXMax / 1000.0 > 5.0 ? 2.0 : 0.5;
    d.m_XAchse.Sci = true;
}

DiagKurve SaugerKurve(const SaugerDiagrammDaten& d, double a, double b, double c, double dd, double von, double bis)
{
    DiagKurve k;
    // Written as a negation so that a limit that is not a number also gives an empty curve.
    if (!(bis > von)) return k;
    const double schritt = (bis - von) / 100.0;
    for (int i = 0; i <= 100; ++i) {
        const double v = von + i * schritt;
        // The polynomial takes v in m³/h; only the stored X is divided by 1000.
        const double dp = d.Dichtekorrigiert(a * v * v * v + b * v * v + c * v + dd);
        if (std::isfinite(dp)) k.push_back({v / 1000.0, dp});
    }
    return k;
}

std::vector<DiagKurve> SaugerDiagrammDaten::UebrigeKurven(CSaugerTab* tab) const
{
    std::vector<DiagKurve> kurven;
    if (!tab || !tab->GetRelation()) return kurven;
    // The filter is set again because the table is shared and may have been filtered or moved
    // since the maxima were determined.
    Filter(*tab, false);
    brn::CXBaseRelation& rel = *tab->GetRelation();
    for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip(1)) {
        if (!Passt(*tab)) continue;
        DiagKurve k = SaugerKurve(*this, tab->m_A.GetDouble(), tab->m_B.GetDouble(), tab->m_C.GetDouble(),
                                  tab->m_D.GetDouble(), tab->m_VOLMIN.GetDouble(), tab->m_VOLMAX.GetDouble());
        // Fans without a volume range drop out, so a position in the result does not correspond to
        // a position among the matching records.
        if (!k.empty()) kurven.push_back(std::move(k));
    }
    return kurven;
}

DiagKurve SaugerDiagrammDaten::GewaehlteKurve() const { return SaugerKurve(*this, A, B, C, D, VOLMIN, VOLMAX); }

DiagKurve SaugerDiagrammDaten::Anlagenkennlinie() const
{
    DiagKurve k;
    if (!MitArbeitspunkt()) return k;
    // The parabola is fixed by passing through the operating point. The default values give about
    // 0.001935; with maxima of 5000 and 550 the points are 5 m³/h apart and the last one lies at
    // 530 m³/h with about 544 Pa.
    const double kk = dDruck / (dVolumen * dVolumen);  // Pa / (m³/h)²
    for (int i = 0; i <= 1000; ++i) {
        const double v = i * dXMax / 1000.0;
        const double dp = kk * v * v;
        // The negated test also stops at a value that is not a number. With a negative required
        // pressure only the point at V = 0 remains.
        if (!(dp >= 0.0 && dp <= dYMax)) break;  // the curve ends at its first point outside
        k.push_back({v / 1000.0, dp});
    }
    return k;
}

bool SaugerDiagrammDaten::MitArbeitspunkt() const
{
    // The volume flow must not be 0 because Anlagenkennlinie divides by its square. A required
    // pressure of 0 is accepted and gives a flat line.
    return dVolumen != 0.0 && std::isfinite(dVolumen) && std::isfinite(dDruck);
}

std::vector<std::string> SaugerDiagrammDaten::LegendeWerte() const
{
    return {brn::Format("Rauchgasmenge : %.1f [m³/h]", dVolumen), brn::Format("Druck : %.1f [Pa]", dDruck),
            brn::Format("Abgastemp. : %.1f [°C]", dTemperatur), brn::Format("Dichte : %.3f [kg/m³]", dDichte)};
}
