#include "elements/fittings/AbluftKatalog.h"

#include <string_view>

#include "elements/fittings/CAbluftVentil.h"
#include "platform/Numbers.h"

void WendeAbluftKatalogAn(CAbluftVentil& v, int nVentil, const std::string& strWerte)
{
    CWDouble& zeta = nVentil == 0 ? v.cwdZeta1 : v.cwdZeta2;
    double& dParameter = nVentil == 0 ? v.dDurchm1 : v.dDurchm2;
    const std::string_view w(strWerte);
    if (const auto nSemikolon = w.find(';'); nSemikolon != std::string_view::npos) {
        zeta.m_dMin = brn::Atof(w.substr(0, nSemikolon));
        zeta.m_dMax = brn::Atof(w.substr(nSemikolon + 1));
        if (zeta.m_nStatus != WS_EINGABE) zeta.m_dW = zeta.m_dMin;
    }
    if (const auto nRaute = w.find('#'); nRaute != std::string_view::npos) dParameter = brn::Atof(w.substr(nRaute + 1));
}
