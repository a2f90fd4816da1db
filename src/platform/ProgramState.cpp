#include "platform/ProgramState.h"

namespace brn {
namespace {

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
