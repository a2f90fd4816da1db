#include "elements/fittings/AbluftKatalog.h"

#include <string_view>

#include "elements/fittings/CAbluftVentil.h"
#include "platform/Numbers.h"

namespace {

// "minimum;maximum" at the start of a catalogue line into the zeta limits; false without ";".
bool LeseGrenzen(std::string_view w, CWDouble& zeta)
{
    const auto nSemikolon = w.find(';');
    if (nSemikolon == std::string_view::npos) return false;
    zeta.m_dMin = brn::Atof(w.substr(0, nSemikolon));
    zeta.m_dMax = brn::Atof(w.substr(nSemikolon + 1));
    return true;
}

}  // namespace

void WendeAbluftKatalogAn(CAbluftVentil& v, int nVentil, const std::string& strWerte)
{
    CWDouble& zeta = nVentil == 0 ? v.cwdZeta1 : v.cwdZeta2;
    double& dParameter = nVentil == 0 ? v.dDurchm1 : v.dDurchm2;
    const std::string_view w(strWerte);
    if (LeseGrenzen(w, zeta) && zeta.m_nStatus != WS_EINGABE) zeta.m_dW = zeta.m_dMin;
    if (const auto nRaute = w.find('#'); nRaute != std::string_view::npos) dParameter = brn::Atof(w.substr(nRaute + 1));
}

void SetzeAbluftGrenzen(CAbluftVentil& v, const std::vector<ZetaKatalogZeile>& katalog)
{
    for (int nVentil = 0; nVentil < 2; ++nVentil) {
        CWDouble& zeta = nVentil == 0 ? v.cwdZeta1 : v.cwdZeta2;
        if ((nVentil == 0 ? v.nAuswahl1 : v.nAuswahl2) == 0) {
            zeta.m_dMin = CAbluftVentil::kZetaFreiMin;
            zeta.m_dMax = CAbluftVentil::kZetaFreiMax;
            continue;
        }
        const std::string& name = (nVentil == 0 ? v.csTyp1 : v.csTyp2).m_cs;
        for (const ZetaKatalogZeile& z : katalog) {
            if (!z.strBez.starts_with(name)) continue;
            LeseGrenzen(z.strWerte, zeta);
            break;
        }
    }
}
