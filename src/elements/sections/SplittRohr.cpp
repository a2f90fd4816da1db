#include "elements/sections/SplittRohr.h"

#include <charconv>

#include "kernel/CZeta.h"
#include "platform/Numbers.h"

namespace brn::splitt {

std::vector<std::string> ListenZeilen(const CZeta& zeta, bool bOhneZeile0)
{
    std::vector<std::string> zeilen;
    for (int i = bOhneZeile0 ? 1 : 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        const ZetaEintrag& z = zeta.m_aZeta[i];
        if (z.cwsAnz.m_sW == 0) continue;
        // The tabs push the row index out of sight; it identifies the row when moving.
        if (z.bWkl)
            zeilen.push_back(brn::Format("%2d x %s %.1f\xC2\xB0\t\t\t\t\t\t\t\t\t\t%d", static_cast<int>(z.cwsAnz.m_sW),
                                         z.csBez.m_cs.c_str(), z.cwdWkl.m_dW, i));
        else
            zeilen.push_back(brn::Format("%2d x %s\t\t\t\t\t\t\t\t\t\t%d", static_cast<int>(z.cwsAnz.m_sW),
                                         z.csBez.m_cs.c_str(), i));
    }
    return zeilen;
}

int ZeileAusText(const std::string& strZeile)
{
    std::size_t pos = strZeile.find('\t');
    if (pos == std::string::npos) return -1;
    pos = strZeile.find_first_not_of('\t', pos);
    if (pos == std::string::npos) return -1;
    int n = -1;
    const char* ende = strZeile.data() + strZeile.size();
    if (std::from_chars(strZeile.data() + pos, ende, n).ec != std::errc()) return -1;
    return n;
}

bool Verschiebe(CZeta& a, CZeta& b, int nZeile)
{
    if (nZeile < 0 || nZeile >= CZeta::ANZ_WIDERSTAENDE) return false;
    ZetaEintrag& von = a.m_aZeta[nZeile];
    if (von.cwsAnz.m_sW <= 0) return false;
    ZetaEintrag& nach = b.m_aZeta[nZeile];
    const int nAnzNach = nach.cwsAnz.m_sW;
    nach = von;
    nach.cwsAnz.m_sW = nAnzNach + 1;
    von.cwsAnz.m_sW -= 1;
    if (von.cwsAnz.m_sW == 0) a.ClearRow(nZeile);
    return true;
}

void HalteSumme(Aufteilung& a, Feld nGeaendert)
{
    switch (nGeaendert) {
    case FELD_L1: a.l2 = a.L - a.l1; break;
    case FELD_L2: a.l1 = a.L - a.l2; break;
    case FELD_H1: a.h2 = a.H - a.h1; break;
    case FELD_H2: a.h1 = a.H - a.h2; break;
    }
}

}  // namespace brn::splitt
