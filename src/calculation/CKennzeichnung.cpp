#include "calculation/CKennzeichnung.h"

#include "platform/Archive.h"

CKennzeichnung::CKennzeichnung()
{
    m_cwstrText.Init(IDC_TEXT, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

void CKennzeichnung::Serialize(brn::CArchive& ar)
{
    for (std::string* s : {&m_csTemperatur, &m_csDruck, &m_csKorrosion, &m_csRussbrand, &m_csKondensat,
                           &m_csWaermedurchlass}) {
        if (ar.IsStoring())
            ar << *s;
        else
            ar >> *s;
    }
}
