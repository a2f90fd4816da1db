#pragma once
// A message sink that records every message as the headless one does and answers each question
// (anything but a plain OK box) with the answer the test chose.
#include <string>

#include "platform/Interfaces.h"

namespace brn::test {

class AntwortMeldungen : public brn::CHeadlessMessages {
public:
    explicit AntwortMeldungen(int nAntwort = brn::IDYES) : m_nAntwort(nAntwort) {}
    int Show(const std::string& text, int buttons, int icon, int defaultAnswer) override
    {
        CHeadlessMessages::Show(text, buttons, icon, defaultAnswer);
        const int nAntwort = buttons == brn::MB_OK ? brn::IDOK : m_nAntwort;
        m_entries.back().answer = nAntwort;
        return nAntwort;
    }
    int m_nAntwort;
};

}  // namespace brn::test
