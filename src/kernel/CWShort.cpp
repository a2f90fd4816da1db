#include "kernel/CWShort.h"

#include <cmath>
#include <limits>

#include "kernel/BereichsMeldung.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CWDouble.h"
#include "kernel/EingabeFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

CWShort& CWShort::operator=(const CWShort& other)
{
    if (this != &other) Copy(other);
    return *this;
}

void CWShort::Copy(const CWShort& other)
{
    CWerte::Copy(other);
    m_sW = other.m_sW;
}

void CWShort::Serialize(brn::CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_sW;
    else
        ar >> m_sW;
    CWerte::Serialize(ar);
}

std::string CWShort::GetText(bool) const { return brn::Format("%d", static_cast<int>(m_sW)); }

void CWShort::SetText(const std::string& text)
{
    if (m_bUndo) {
        PushUndo(GetText());
        m_bUndo = 0;
    }
    // Truncated toward zero; a number beyond the int range stops at its end.
    const double d = std::trunc(brn::Atof(text));
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    m_sW = static_cast<std::int32_t>(d < lo ? lo : d > hi ? hi : d);
}

std::string CWShort::CheckWert(std::vector<int>* liste, int* fehler)
{
    if (PruefungAus(*this)) return {};

    const double f = Erweiterung();
    const double wert = m_sW;
    if (!(wert - std::trunc(m_dMin / f) < 0.0 || wert - std::trunc(m_dMax * f) > 0.0) || m_nBereichID == 0) return {};

    std::string meldung = brn::FormatString(m_nBereichID, m_dMin, m_dMax);
    meldung = BereichMitEinheit(meldung, GetEinheitText(), EinheitListe().GetEinheitName(m_nBasisEinheit));
    MeldeEingabeFehler(m_nID, meldung, true);
    if (liste) {
        liste->push_back(m_nID);
        meldung += "\r\n";
    }
    if (fehler) *fehler = 1;
    return meldung;
}

std::string CWShort::GetKurzText(bool leerBeiNull) const
{
    CWDouble zahl;
    zahl.m_dW = m_sW;
    return zahl.GetKurzText(leerBeiNull);
}
