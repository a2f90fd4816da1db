#include "kernel/CWString.h"

#include "platform/Archive.h"

CWString& CWString::operator=(const CWString& other)
{
    if (this != &other) Copy(other);
    return *this;
}

void CWString::Copy(const CWString& other)
{
    CWerte::Copy(other);
    m_cs = other.m_cs;
}

void CWString::Serialize(brn::CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_cs;
    else
        ar >> m_cs;
    CWerte::Serialize(ar);
}

std::string CWString::GetText(bool) const { return m_cs; }

void CWString::SetText(const std::string& text)
{
    if (m_bUndo) {
        PushUndo(GetText());
        m_bUndo = 0;
    }
    m_cs = text;
}

std::string CWString::CheckWert(std::vector<int>*, int*) { return {}; }
