#include "kernel/CISCAchse.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"

namespace {

// A step that cannot end the axis (tiny against its range) must not freeze the drawing.
constexpr std::size_t kMaxTicks = 1000;
// Steps walked through all decades, ticks or not: a tiny step below the axis start would otherwise
// walk for ages before it reaches the range.
constexpr long kMaxSchritte = 100000;
// The decades a double can hold (10^-323 to 10^308); beyond them a power of ten is 0 or infinite.
constexpr int kMinDekade = -323, kMaxDekade = 308;
// Widest tick label (characters): a width read from a file must not make a label of gigabytes.
constexpr int kMaxLabelBreite = 64;
// Ticks stored in a file: more than any axis draws, so a damaged count allocates nothing.
constexpr std::size_t kMaxTicksArchiv = 100000;

// Device pixels per diagram unit; 0 for an empty diagram, so nothing divides by zero.
double Massstab(int nGeraet, int nDiagramm) { return nDiagramm != 0 ? static_cast<double>(nGeraet) / nDiagramm : 0.0; }

int Ganzzahl(double x)
{
    if (!std::isfinite(x)) return 0;
    return static_cast<int>(std::clamp(std::trunc(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string XmlText(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- mapping

bool CISCAchse::Abbildbar() const
{
    if (!std::isfinite(Startwert) || !std::isfinite(Endwert) || !(Endwert > Startwert)) return false;
    return !Logarit || Startwert > 0.0;
}

int CISCAchse::Abstand(double v) const
{
    if (!Abbildbar() || std::isnan(v)) return 0;
    v = std::clamp(v, Startwert, Endwert);
    const double L = GetLength();
    const double a = Logarit ? L / (std::log10(Endwert) - std::log10(Startwert)) * (std::log10(v) - std::log10(Startwert))
                             : L / (Endwert - Startwert) * (v - Startwert);
    return Ganzzahl(a);
}

double CISCAchse::WertBei(double a) const
{
    const double L = GetLength();
    if (!Abbildbar() || L == 0.0) return Startwert;
    if (Logarit)
        return std::pow(10.0, a / (L / (std::log10(Endwert) - std::log10(Startwert))) + std::log10(Startwert));
    return a / (L / (Endwert - Startwert)) + Startwert;
}

int CISC_X_Achse::ValueToPixel(double v) const
{
    return m_rcZiel.left + Ganzzahl(Massstab(m_rcZiel.Width(), m_rcBereich.Width()) * (Abstand(v) + m_nUrsprungX));
}

double CISC_X_Achse::PixelToValue(int p) const
{
    if (m_rcZiel.Width() == 0) return Startwert;
    const double a = std::ceil(Massstab(m_rcBereich.Width(), m_rcZiel.Width()) * p) - m_nUrsprungX;
    return WertBei(a);
}

int CISC_Y_Achse::ValueToPixel(double v) const
{
    return m_rcZiel.bottom - Ganzzahl(Massstab(m_rcZiel.Height(), m_rcBereich.Height()) * (Abstand(v) + m_nUrsprungY));
}

double CISC_Y_Achse::PixelToValue(int p) const
{
    if (m_rcZiel.Height() == 0) return Startwert;
    const double a = std::ceil(Massstab(m_rcBereich.Height(), m_rcZiel.Height()) * (m_rcZiel.Height() - p)) - m_nUrsprungY;
    return WertBei(a);
}

int CISCAchse::AchsLage() const
{
    if (XAchse) return m_rcZiel.bottom - Ganzzahl(Massstab(m_rcZiel.Height(), m_rcBereich.Height()) * m_nUrsprungY);
    return m_rcZiel.left + Ganzzahl(Massstab(m_rcZiel.Width(), m_rcBereich.Width()) * m_nUrsprungX);
}

int CISCAchse::FernLage() const
{
    if (XAchse)
        return m_rcZiel.bottom -
               Ganzzahl(Massstab(m_rcZiel.Height(), m_rcBereich.Height()) * (m_rcDiag.Height() + m_nUrsprungY));
    return m_rcZiel.left + Ganzzahl(Massstab(m_rcZiel.Width(), m_rcBereich.Width()) * (m_rcDiag.Width() + m_nUrsprungX));
}

int CISCAchse::TitelOben() const
{
    return m_rcZiel.bottom -
           Ganzzahl(Massstab(m_rcZiel.Height(), m_rcBereich.Height()) * ((m_rcBereich.bottom - m_rcDiag.bottom) / 2));
}

// ---------------------------------------------------------------- ticks

void CISCAchse::CalcDekaden()
{
    // A non-positive bound has no decade; the axis then draws no stepped ticks.
    Startdekade = Startwert > 0.0 ? Ganzzahl(std::floor(std::log10(Startwert))) : 0;
    Enddekade = Endwert > 0.0 ? Ganzzahl(std::ceil(std::log10(Endwert))) : 0;
}

std::vector<double> CISCAchse::TickWerte() const
{
    std::vector<double> t;
    if (!Grid) return t;
    if (!Logarit && !Achsmasse.empty()) return Achsmasse;
    if (!Abbildbar()) return t;

    if (Logarit) {
        long nSchritte = 0;
        const int nVon = std::clamp(Startdekade, kMinDekade, kMaxDekade);
        const int nBis = std::clamp(Enddekade, kMinDekade, kMaxDekade);
        for (int m = nVon; m <= nBis && t.size() < kMaxTicks && nSchritte < kMaxSchritte; ++m) {
            const double p = std::pow(10.0, m);
            if (!Achsmasse.empty()) {
                for (double w : Achsmasse) {
                    if (++nSchritte > kMaxSchritte) break;
                    const double x = w * p;
                    if (x < Startwert) continue;
                    if (x > Endwert) break;
                    t.push_back(x);
                    if (m == Enddekade) break;  // the last decade shows its first tick only
                }
                continue;
            }
            const double schritt = Step * p;
            if (!(schritt > 0.0) || !std::isfinite(schritt)) return t;
            // until past the decade or the axis end; a step too small to move the value ends the axis
            for (double x = p; x <= p * 10.0 && t.size() < kMaxTicks; x += schritt) {
                if (++nSchritte > kMaxSchritte || x + schritt == x) return t;
                if (x < Startwert) continue;
                if (x > Endwert) break;
                t.push_back(x);
            }
        }
        return t;
    }

    if (!(Step > 0.0) || !std::isfinite(Step)) return t;
    // The step is added to the previous value, so a value just below the end still gets its tick.
    for (double x = Startwert; x <= Endwert && t.size() < kMaxTicks; x += Step) {
        if (!t.empty() && x == t.back()) break;  // the step no longer moves the value
        t.push_back(x);
    }
    return t;
}

std::string CISCAchse::TickText(double t) const
{
    return fnZahlFormat(t, std::clamp(Laenge, -kMaxLabelBreite, kMaxLabelBreite), Nachkomma);
}

// ---------------------------------------------------------------- description and archive

void CISCAchse::WriteXml(std::string& s) const
{
    s += XAchse ? "<XAchse>" : "<YAchse>";
    s += brn::Format("<Attribute Logarit=\"%d\" Startwert=\"%.1f\" Endwert=\"%.1f\" Step=\"%.1f\" Startdekade=\"%d\" "
                     "Enddekade=\"%d\" Beschriftung=\"%s\" XAchse=\"%d\" Grid=\"%d\" Sci=\"%d\" Laenge=\"%d\" "
                     "Nachkomma=\"%d\"/>",
                     Logarit ? 1 : 0, Startwert, Endwert, Step, Startdekade, Enddekade, XmlText(Beschriftung).c_str(),
                     XAchse ? 1 : 0, Grid ? 1 : 0, Sci ? 1 : 0, Laenge, Nachkomma);
    s += brn::Format("<Achsmasse Anz=\"%d\">", static_cast<int>(Achsmasse.size()));
    for (double w : Achsmasse) s += brn::Format("<Wert>%f</Wert>", w);
    s += "</Achsmasse>";
    s += XAchse ? "</XAchse>" : "</YAchse>";
}

void CISCAchse::Serialize(brn::CArchive& ar)
{
    auto flag = [&ar](bool& b) {
        int n = b ? 1 : 0;
        brn::SerializeInt(ar, n);
        b = n != 0;
    };
    flag(Logarit);
    brn::SerializeDouble(ar, Startwert);
    brn::SerializeDouble(ar, Endwert);
    brn::SerializeDouble(ar, Step);
    brn::SerializeInt(ar, Startdekade);
    brn::SerializeInt(ar, Enddekade);
    if (ar.IsStoring())
        ar << Beschriftung;
    else
        ar >> Beschriftung;
    flag(XAchse);
    flag(Grid);
    flag(Sci);
    brn::SerializeInt(ar, Laenge);
    brn::SerializeInt(ar, Nachkomma);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(Achsmasse.size());
        for (double w : Achsmasse) ar << w;
    } else {
        const std::size_t n = ar.ReadCount(kMaxTicksArchiv);
        Achsmasse.clear();
        for (std::size_t i = 0; i < n; ++i) {
            double w = 0.0;
            ar >> w;
            Achsmasse.push_back(w);
        }
    }
}
