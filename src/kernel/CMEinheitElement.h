#pragma once
// One unit of the unit list: its key (quantity group · 256 + index in the group), its name and the
// conversion formulas into every unit of its group, each followed by "@", in index order.
#include <string>

class CMEinheitElement {
public:
    CMEinheitElement(unsigned short key, std::string name, std::string formeln);

    unsigned short GetKey() const { return static_cast<unsigned short>(m_nKey); }
    const std::string& GetName() const { return m_csName; }
    const std::string& GetFormeln() const { return m_csFormeln; }

    // x in this unit converted into nachKey.
    double Umrechnen(double x, unsigned short nachKey) const;

private:
    int m_nKey;
    std::string m_csName;     // UTF-8 here; the original texts are Windows-1252
    std::string m_csFormeln;
};
