#include "elements/fittings/GeraeteHilfen.h"

#include "kernel/CWDouble.h"
#include "platform/Archive.h"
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

void PruefeFallIndex(int nLetzterFall)
{
    if (nLetzterFall < -1 || nLetzterFall > kMaxFallIndex)
        throw brn::CArchiveException(brn::CArchiveException::badCount,
                                     "case index " + std::to_string(nLetzterFall) + " out of range");
}
