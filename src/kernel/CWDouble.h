#pragma once
// A decimal value, held in its base unit and shown in its display unit.
#include "kernel/CWerte.h"

class CWDouble : public CWerte {
public:
    CWDouble() = default;
    CWDouble(const CWDouble& other) : CWerte(other), m_dW(other.m_dW), m_dAnzeige(other.m_dAnzeige) {}
    CWDouble& operator=(const CWDouble& other);

    void Copy(const CWDouble& other);
    void Serialize(brn::CArchive& ar) override;
    std::string GetText(bool roh = false) const override;
    void SetText(const std::string& text) override;
    std::string CheckWert(std::vector<int>* liste = nullptr, int* fehler = nullptr) override;

    // Compact text for listings: at most four decimals, trailing zeros blanked so columns line up.
    std::string GetKurzText(bool leerBeiNull = false) const;
    // The same for the base value, without unit conversion.
    std::string GetKurzTextBasis(bool leerBeiNull = false) const;

    // The printf format of a unit's display precision.
    static const char* FormatFuerEinheit(unsigned short einheit);

    double m_dW = 0.0;                 // value in the base unit
    mutable double m_dAnzeige = 0.0;   // value in the display unit, as last shown or typed
};
