#include "elements/sections/CBauart.h"

#include "platform/Archive.h"

void CBauart::Serialize(brn::CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_csBezeichnung;
    else
        ar >> m_csBezeichnung;
    brn::SerializeDouble(ar, m_dWandDicke);
    brn::SerializeDouble(ar, m_dWert2);
    brn::SerializeDouble(ar, m_dRauhigkeit);
    brn::SerializeDouble(ar, m_dRauhigkeitAussen);
    brn::SerializeShort(ar, m_nWert1);
    brn::SerializeShort(ar, m_nWert2);
    brn::SerializeInt(ar, m_nWert3);
    brn::SerializeDouble(ar, m_dWert5);
    if (ar.IsStoring() || ar.GetFileVersion() >= 14)
        brn::SerializeInt(ar, m_nWert4);
    else
        m_nWert4 = 0;
    if (ar.IsStoring() || ar.GetFileVersion() >= 35) brn::SerializeInt(ar, m_nWert6);
    for (Schicht& s : m_aSchicht) {
        brn::SerializeShort(ar, s.sWert);
        brn::SerializeDouble(ar, s.dWert);
        brn::SerializeInt(ar, s.nWert);
    }
}
