#include "kernel/CRechenLauf.h"

#include <atomic>
#include <exception>

#include "kernel/AbgasZustand.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

CRechenLauf::CRechenLauf()
{
    static std::atomic<std::uint64_t> s_nLaeufe{0};
    m_nNummer = ++s_nLaeufe;
}

CRechenLauf::~CRechenLauf() = default;
CRechenLauf::CRechenLauf(CRechenLauf&&) noexcept = default;
CRechenLauf& CRechenLauf::operator=(CRechenLauf&&) noexcept = default;

CRechenLauf CRechenLauf::AusProgramm()
{
    CRechenLauf lauf;
    lauf.m_pProgress = brn::ProgramState().m_progress;
    lauf.m_nPwuModus = brn::AppIni().GetInt("WRZ", "PwuModus", 0);
    lauf.m_iniHalter.Halte();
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

int CRechenLauf::PwuModus() const
{
    return m_nPwuModus ? *m_nPwuModus : brn::AppIni().GetInt("WRZ", "PwuModus", 0);
}

void CRechenLauf::IniHalter::Halte()
{
    std::optional<bool>& wert = brn::ProgramState().m_laufDinKorrektur;
    if (wert) return;
    wert = brn::AppIni().GetInt("Global", "DinKorrektur", 1) != 0;
    m_bHaelt = true;
}

void CRechenLauf::IniHalter::Loese() noexcept
{
    if (m_bHaelt) brn::ProgramState().m_laufDinKorrektur.reset();
    m_bHaelt = false;
}

CRechenLauf::IniHalter& CRechenLauf::IniHalter::operator=(IniHalter&& o) noexcept
{
    if (this != &o) {
        Loese();
        m_bHaelt = std::exchange(o.m_bHaelt, false);
    }
    return *this;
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
