/*
 * Provides the three desktop services and hands their addresses to the program state. Each is a
 * function-local static, built on first use and kept until the program exits, so the stored
 * pointers outlast the windows and repeated installation sets the same objects.
 */
#include "ui/DesktopSinks.h"

#include "platform/ProgramState.h"
#include "ui/CQtAnsichtBruecke.h"
#include "ui/CQtFortschritt.h"
#include "ui/CQtMeldungen.h"

namespace brn::ui {

CQtMeldungen& DesktopMeldungen()
{
    static CQtMeldungen m;
    return m;
}

CQtFortschritt& DesktopFortschritt()
{
    static CQtFortschritt f;
    return f;
}

CQtAnsichtBruecke& DesktopAnsicht()
{
    static CQtAnsichtBruecke a;
    return a;
}

void InstallDesktopSinks()
{
    CProgramState& s = ProgramState();
    s.m_messages = &DesktopMeldungen();
    s.m_progress = &DesktopFortschritt();
    s.m_view = &DesktopAnsicht();
}

}  // namespace brn::ui
