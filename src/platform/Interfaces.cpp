#include "platform/Interfaces.h"

#include <cstdio>

namespace brn {
namespace {

// The first button of a box is its default one, as with a message box without a default flag.
int FirstButton(int buttons)
{
    switch (buttons & 0x0F) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

}  // namespace

int CHeadlessMessages::Show(const std::string& text, int buttons, int icon, int defaultAnswer)
{
    const int answer = defaultAnswer != 0 ? defaultAnswer : FirstButton(buttons);
    m_entries.push_back(Entry{text, buttons, icon, answer});
    if (m_toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    return answer;
}

}  // namespace brn
