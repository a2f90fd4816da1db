#pragma once
// A snapshot of one construction type as a section stored it: name, characteristic values and
// five layer entries. It travels with the section in the project file and offers proposals for
// roughness and wall thickness. Only the wall thickness and the two roughness values are read by
// the program; the other values are kept so that a file reads back as it was written.
#include <array>
#include <string>

namespace brn {
class CArchive;
}

class CBauart {
public:
    // One layer entry; its three values are stored, not interpreted.
    struct Schicht {
        short sWert = 0;
        double dWert = 0.0;
        int nWert = 0;
        bool operator==(const Schicht&) const = default;
    };
    static constexpr int ANZ_SCHICHTEN = 5;

    void Serialize(brn::CArchive& ar);
    bool operator==(const CBauart&) const = default;

    std::string m_csBezeichnung;           // name of the construction type
    double m_dWandDicke = 0.0;             // wall thickness, m (proposal of the shaft wall thickness)
    double m_dWert2 = 0.0;
    double m_dRauhigkeit = 0.0;            // roughness, m (proposal of the roughness)
    double m_dRauhigkeitAussen = 0.0;      // outer roughness, m (proposal of the outer roughness)
    short m_nWert1 = 0;
    short m_nWert2 = 0;
    std::array<Schicht, ANZ_SCHICHTEN> m_aSchicht{};
    int m_nWert3 = 0;
    int m_nWert4 = 0;                      // in files from version 14
    double m_dWert5 = -1.0;
    int m_nWert6 = 0;                      // in files from version 35
};
