#pragma once
// The geometry of a room of the room-air connection: length and width (or the floor area given
// directly) and height, from which its volume follows.
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"

namespace brn {
class CArchive;
}

class CRaum : public CISCBase {
public:
    static constexpr unsigned short kEinheitM3 = 0xD000;  // m³; the unit list does not convert it

    CRaum();
    CRaum(const CRaum& other) = default;
    CRaum& operator=(const CRaum& other);
    ~CRaum() override = default;

    // The five values and FlaecheDirekt.
    void Copy(const CRaum& other);
    void Serialize(brn::CArchive& ar);

    // CISCBase
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    // Any change: floor area (or, with the area given directly, length and width 0), then volume.
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "RAUMVERBUND"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // ---- Members; the status is the base's m_nStatus ----
    CWDouble Laenge;        // m
    CWDouble Breite;        // m
    CWDouble Grundflaeche;  // m²
    CWDouble Hoehe;         // m
    CWDouble Volumen;       // m³
    int FlaecheDirekt = 0;  // 1: the floor area is entered directly
};
