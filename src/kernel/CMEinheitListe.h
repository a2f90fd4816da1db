#pragma once
// The unit list: every unit of the program with its name and conversion formulas, in the order in
// which units are offered for selection. One program-wide instance that never changes.
#include <string>
#include <vector>

#include "kernel/CMEinheitElement.h"

// Unit keys (EinheitKey): quantity group · 256 + index in the group.
enum EinheitKey : unsigned short {
    EH_KW = 0x0100, EH_PS = 0x0101, EH_CAL_S = 0x0102, EH_KCAL_H = 0x0103,
    EH_GRAD_C = 0x0200, EH_KELVIN = 0x0201, EH_GRAD_F = 0x0202, EH_GRAD_R = 0x0203,
    EH_PA = 0x0300, EH_MBAR = 0x0301, EH_AT = 0x0302, EH_MMWS = 0x0303, EH_ATM = 0x0304, EH_TORR = 0x0305,
    EH_KG_S = 0x0400, EH_KG_H = 0x0401, EH_G_S = 0x0402, EH_G_H = 0x0403,
    EH_M = 0x0500, EH_DM = 0x0501, EH_CM = 0x0502, EH_MM = 0x0503, EH_INCH = 0x0504,
    EH_M2 = 0xA000, EH_DM2 = 0xA001, EH_CM2 = 0xA002, EH_MM2 = 0xA003,
    EH_PROZENT = 0x0600,
    EH_KG_M3 = 0x0700,
    EH_M2K_W = 0x0800,
    EH_W_MK = 0x0900,
    EH_M3_H = 0xC000,
};

class CMEinheitListe {
public:
    CMEinheitListe();

    // The unit's name, empty for a key that is not in the list.
    std::string GetEinheitName(unsigned short key) const;
    // The names of every unit of key's quantity group, in list order (the rows of the selection list;
    // the row index is the low byte of the unit key).
    std::vector<std::string> FillEinheitCombo(unsigned short key) const;
    std::vector<std::string> FillEinheitListe(unsigned short key) const { return FillEinheitCombo(key); }

    const CMEinheitElement* Find(unsigned short key) const;
    // x converted from unit vonKey into nachKey; 0 when vonKey is not in the list.
    double Umrechnen(double x, unsigned short vonKey, unsigned short nachKey) const;

    const std::vector<CMEinheitElement>& Elemente() const { return m_aElemente; }

private:
    std::vector<CMEinheitElement> m_aElemente;
};

// The program-wide unit list (g_EinheitListe), built on first use.
const CMEinheitListe& EinheitListe();

// x converted from unit vonKey into nachKey through the unit list; 0 when vonKey is not in the list.
double fnUmrechnen(double x, unsigned short vonKey, unsigned short nachKey);
