#pragma once
// A text value; never range-checked.
#include "kernel/CWerte.h"

class CWString : public CWerte {
public:
    CWString() = default;
    CWString(const CWString& other) : CWerte(other), m_cs(other.m_cs) {}
    CWString& operator=(const CWString& other);

    void Copy(const CWString& other);
    void Serialize(brn::CArchive& ar) override;
    std::string GetText(bool roh = false) const override;
    void SetText(const std::string& text) override;
    std::string CheckWert(std::vector<int>* liste = nullptr, int* fehler = nullptr) override;

    std::string m_cs;
};
