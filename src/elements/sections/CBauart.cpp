#include "elements/sections/CBauart.h"

#include "elements/ElementArchiv.h"
#include "platform/Archive.h"

void CBauart::Serialize(brn::CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_csBezeichnung;
    else
        ar >> m_csBezeichnung;
    brn::ArchivDouble(ar, m_dWandDicke);
    brn::ArchivDouble(ar, m_dWert2);
    brn::ArchivDouble(ar, m_dRauhigkeit);
    brn::ArchivDouble(ar, m_dRauhigkeitAussen);
    brn::ArchivShortAlsInt(ar, m_nWert1);
    brn::ArchivShortAlsInt(ar, m_nWert2);
    brn::ArchivInt(ar, m_nWert3);
    brn::ArchivDouble(ar, m_dWert5);
    if (ar.IsStoring() || ar.GetFileVersion() >= 14)
        brn::ArchivInt(ar, m_nWert4);
    else
        m_nWert4 = 0;
    if (ar.IsStoring() || ar.GetFileVersion() >= 35) brn::ArchivInt(ar, m_nWert6);
    for (Schicht& s : m_aSchicht) {
        brn::ArchivShortAlsInt(ar, s.sWert);
        brn::ArchivDouble(ar, s.dWert);
        brn::ArchivInt(ar, s.nWert);
    }
}
