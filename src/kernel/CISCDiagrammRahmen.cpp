#include "kernel/CISCDiagrammRahmen.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

// Diagram units of a coordinate read from a file or the INI file: far beyond the 800 of a diagram,
// yet no sum or difference of two of them, nor their scale to a device, leaves an int.
constexpr int kMaxKoordinate = 1 << 24;

int Koordinate(int v) { return std::clamp(v, -kMaxKoordinate, kMaxKoordinate); }

}  // namespace

CISCDiagrammRahmen::CISCDiagrammRahmen()
{
    const brn::CProfile& ini = brn::AppIni();
    auto wert = [&ini](const char* key, int def) { return Koordinate(ini.GetInt("Diagramm", key, def)); };
    const int x = wert("DiagX", 800);
    const int y = wert("DiagY", 800);
    m_rcBereich = {0, 0, x, y};
    m_rcDiag = {wert("BeschriftL", 125), wert("BeschriftO", 50), x - wert("BeschriftR", 25), y - wert("BeschriftU", 125)};
    for (CISCAchse* a : {static_cast<CISCAchse*>(&m_XAchse), static_cast<CISCAchse*>(&m_YAchse)}) {
        a->m_rcDiag = m_rcDiag;
        a->m_rcBereich = m_rcBereich;
    }
}

void CISCDiagrammRahmen::SetAchse(CISCAchse& achse, const AchsParameter& p)
{
    achse.Logarit = p.Logarit;
    achse.Startwert = p.Startwert;
    achse.Endwert = p.Endwert;
    achse.Step = p.Step;
    achse.Beschriftung = p.Beschriftung;
    achse.Grid = p.Grid;
    achse.Sci = p.Sci;
    achse.Laenge = p.Laenge;
    achse.Nachkomma = p.Nachkomma;
    achse.m_nFontSize = m_nFontSize;
    if (p.pAchsmasse) {
        achse.Achsmasse = std::move(*p.pAchsmasse);
        p.pAchsmasse->clear();
    }
    if (p.Logarit) achse.CalcDekaden();
}

void CISCDiagrammRahmen::SetTarget(const DiagRect& ziel)
{
    for (CISCAchse* a : {static_cast<CISCAchse*>(&m_XAchse), static_cast<CISCAchse*>(&m_YAchse)}) {
        a->m_nUrsprungX = m_rcDiag.left;
        a->m_nUrsprungY = m_rcBereich.bottom - m_rcDiag.bottom;
        a->m_rcZiel = ziel;
    }
}

DiagRect CISCDiagrammRahmen::PlotPixel() const
{
    return {m_XAchse.ValueToPixel(m_XAchse.Startwert), m_YAchse.ValueToPixel(m_YAchse.Endwert),
            m_XAchse.ValueToPixel(m_XAchse.Endwert), m_YAchse.ValueToPixel(m_YAchse.Startwert)};
}

void CISCDiagrammRahmen::WriteXml(std::string& s) const
{
    m_XAchse.WriteXml(s);
    m_YAchse.WriteXml(s);
    s += "<Diagramm>";
    s += brn::Format("<Bereich Left=\"%d\" Top=\"%d\" Width=\"%d\" Height=\"%d\"/>", m_rcBereich.left, m_rcBereich.top,
                     m_rcBereich.Width(), m_rcBereich.Height());
    s += brn::Format("<Diag Left=\"%d\" Top=\"%d\" Width=\"%d\" Height=\"%d\"/>", m_rcDiag.left, m_rcDiag.top,
                     m_rcDiag.Width(), m_rcDiag.Height());
    s += "</Diagramm>";
}

void CISCDiagrammRahmen::Serialize(brn::CArchive& ar)
{
    m_XAchse.Serialize(ar);
    m_YAchse.Serialize(ar);
    for (DiagRect* r : {&m_rcBereich, &m_rcDiag}) {
        for (int* k : {&r->left, &r->right, &r->top, &r->bottom}) {
            brn::SerializeInt(ar, *k);
            if (ar.IsLoading()) *k = Koordinate(*k);
        }
    }
}
