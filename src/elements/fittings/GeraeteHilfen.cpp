#include "elements/fittings/GeraeteHilfen.h"

#include "kernel/CWDouble.h"
#include "platform/Archive.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

std::string fnListenZahl(double x, const char* pszFormat)
{
    std::string text = brn::Format(pszFormat, x);
    const std::string& trenner = brn::ProgramState().m_decimal;
    if (!trenner.empty() && trenner[0] != '.') {
        const std::size_t punkt = text.find('.');
        if (punkt != std::string::npos) text[punkt] = trenner[0];
    }
    return text;
}

std::string fnKurzText(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzText();
}

std::string fnGross(std::string_view text)
{
    // In Windows-1252 the small letters lie 0x20 below their capitals (a-z, à-þ without ÷).
    std::string cp = brn::Utf8ToCp1252(text);
    for (char& c : cp) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
    }
    return brn::Cp1252ToUtf8(cp);
}

void PruefeFallIndex(int nLetzterFall)
{
    if (nLetzterFall < -1 || nLetzterFall > kMaxFallIndex)
        throw brn::CArchiveException(brn::CArchiveException::badCount,
                                     "case index " + std::to_string(nLetzterFall) + " out of range");
}
