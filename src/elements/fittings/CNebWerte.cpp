#include "elements/fittings/CNebWerte.h"

#include "elements/ElementArchiv.h"
#include "platform/Archive.h"

void CNebWerte::Serialize(brn::CArchive& ar)
{
    for (double* d : {&dCpLuft, &dTempMisch, &dH2OMisch, &dCO2Misch, &dRMisch, &dRhoMisch, &dWMisch, &dPZuluft,
                      &dPEinstell, &dPNL})
        brn::ArchivDouble(ar, *d);
    if (ar.IsStoring())
        ar << csFallText;
    else
        ar >> csFallText;
    brn::ArchivDouble(ar, dMNL);
    brn::ArchivDouble(ar, dZetaNL);
    brn::ArchivInt(ar, nLastfall);
}
