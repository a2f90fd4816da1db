#pragma once
// An integer value (32 bits, whatever the name says); units only name it, nothing is converted.
#include <cstdint>

#include "kernel/CWerte.h"

class CWShort : public CWerte {
public:
    CWShort() = default;
    CWShort(const CWShort& other) : CWerte(other), m_sW(other.m_sW) {}
    CWShort& operator=(const CWShort& other);

    void Copy(const CWShort& other);
    void Serialize(brn::CArchive& ar) override;
    std::string GetText(bool roh = false) const override;
    void SetText(const std::string& text) override;
    std::string CheckWert(std::vector<int>* liste = nullptr, int* fehler = nullptr) override;

    // The value as a number in a listing column, like CWDouble::GetKurzText.
    std::string GetKurzText(bool leerBeiNull = false) const;

    std::int32_t m_sW = 0;
};
