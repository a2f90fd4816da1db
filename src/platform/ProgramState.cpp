#include "platform/ProgramState.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brn {
namespace {

// Opening or calculating a project takes and gives back megabytes at a time. glibc gives freed
// memory at the top of the heap back to the system at once and maps large blocks afresh for each
// use; every page taken again then costs a page fault, which in a virtual machine costs more than
// the work done on it. The program keeps freed memory for its next use instead.
void BehalteFreienSpeicher()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

struct CHeadlessSinks {
    CHeadlessSinks() {}
    CHeadlessMessages messages;
    CHeadlessProgress progress;
    CHeadlessView view;
};

CHeadlessSinks& Sinks()
{
    static CHeadlessSinks sinks;
    return sinks;
}

CProgramState& State()
{
    static CProgramState state = [] {
        BehalteFreienSpeicher();
        CProgramState s;
        s.m_messages = &Sinks().messages;
        s.m_progress = &Sinks().progress;
        s.m_view = &Sinks().view;
        return s;
    }();
    return state;
}

}  // namespace

CProgramState& ProgramState() { return State(); }

void ResetProgramState()
{
    Sinks() = CHeadlessSinks();
    CProgramState& s = State();
    s = CProgramState();
    s.m_messages = &Sinks().messages;
    s.m_progress = &Sinks().progress;
    s.m_view = &Sinks().view;
}

CHeadlessMessages& HeadlessMessages() { return Sinks().messages; }
CHeadlessProgress& HeadlessProgress() { return Sinks().progress; }
CHeadlessView& HeadlessView() { return Sinks().view; }

}  // namespace brn
