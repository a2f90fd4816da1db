#include "kernel/CRechenLauf.h"

#include <exception>

#include "kernel/AbgasZustand.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

CRechenLauf::CRechenLauf() = default;
CRechenLauf::~CRechenLauf() = default;
CRechenLauf::CRechenLauf(CRechenLauf&&) noexcept = default;
CRechenLauf& CRechenLauf::operator=(CRechenLauf&&) noexcept = default;

CRechenLauf CRechenLauf::AusProgramm()
{
    CRechenLauf lauf;
    lauf.m_pProgress = brn::ProgramState().m_progress;
    lauf.m_bDumpCalc = brn::AppIni().GetInt("Global", "DumpCalc", 0) == 1;
    if (lauf.m_bDumpCalc) {
        // No trace folder is no reason to stop a calculation.
        try {
            lauf.m_dumpDatei = brn::UserFolder("temp") / "DumpCalc.Txt";
        } catch (const std::exception&) {
            lauf.m_bDumpFehler = true;
        }
    }
    return lauf;
}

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
