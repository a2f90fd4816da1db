#include "kernel/CRechenLauf.h"

#include "kernel/AbgasZustand.h"
#include "platform/Interfaces.h"

CRechenLauf::CRechenLauf() = default;
CRechenLauf::~CRechenLauf() = default;
CRechenLauf::CRechenLauf(CRechenLauf&&) noexcept = default;
CRechenLauf& CRechenLauf::operator=(CRechenLauf&&) noexcept = default;

bool CRechenLauf::Poll()
{
    if (!m_bAbbruch && m_pProgress && !m_pProgress->Poll()) m_bAbbruch = true;
    return !m_bAbbruch;
}

AbgasZustand& CRechenLauf::SammelZustand()
{
    if (!m_pSammelZustand) m_pSammelZustand = std::make_unique<AbgasZustand>();
    return *m_pSammelZustand;
}
