#pragma once
// A run of rich text with its text, face and size, the rest plain.
#include <string>
#include <utility>

#include "platform/Rtf.h"

namespace brn::test {

inline brn::RtfLauf Lauf(std::string text, std::string schrift = "", int nHalbpunkte = 0)
{
    brn::RtfLauf l;
    l.text = std::move(text);
    l.schrift = std::move(schrift);
    l.nHalbpunkte = nHalbpunkte;
    return l;
}

}  // namespace brn::test
