#include "elements/fittings/CNebWerte.h"

#include "platform/Archive.h"

void CNebWerte::Serialize(brn::CArchive& ar)
{
    for (double* d : {&dCpLuft, &dTempMisch, &dH2OMisch, &dCO2Misch, &dRMisch, &dRhoMisch, &dWMisch, &dPZuluft,
                      &dPEinstell, &dPNL})
        brn::SerializeDouble(ar, *d);
    if (ar.IsStoring())
        ar << csFallText;
    else
        ar >> csFallText;
    brn::SerializeDouble(ar, dMNL);
    brn::SerializeDouble(ar, dZetaNL);
    brn::SerializeInt(ar, nLastfall);
}

int AppendNebWerte(CNebWerteListe& a)
{
    a.push_back(std::make_unique<CNebWerte>());
    return static_cast<int>(a.size()) - 1;
}
