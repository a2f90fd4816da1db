// Kept apart until the program state is merged.
#include <exception>

#include "kernel/CRechenLauf.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"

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
