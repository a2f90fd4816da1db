#pragma once
// One layer of a multi-layer wall: material or construction-type name, thickness and either a
// thermal conductivity or a thermal resistance, with the material's catalogue rows when its values
// depend on temperature (and, for air gaps, on thickness).
#include "kernel/CWDouble.h"
#include "kernel/CWString.h"
#include "kernel/IKatalog.h"

namespace brn {
class CArchive;
}

class SCHICHT {
public:
    static constexpr int ANZ_TABELLE = 20;  // catalogue rows a layer keeps

    SCHICHT();
    // Copies the name text, thickness, λ and resistance with their status, the seven flags from the table
    // flag to the whole-construction flag, and the table; not the source index, and not the
    // bindings of the value objects (a layer of a wall stays bound to its controls).
    SCHICHT(const SCHICHT& other);
    SCHICHT& operator=(const SCHICHT& other);
    virtual ~SCHICHT() = default;

    void LeereTabelle();
    // The layer's part of the project file.
    void Serialize(brn::CArchive& ar);

    CWString m_cwstrName;      // material or construction-type name
    CWDouble m_cwdDicke;       // thickness s, m
    CWDouble m_cwdLambda;      // thermal conductivity λ, W/(m K)
    CWDouble m_cwdWdw;         // thermal resistance, m² K/W
    int m_bTabelle = 0;        // more than one catalogue row: the values depend on temperature
    int m_bLuft = 0;           // an air layer
    int m_bTemperatur = 1;     // the values are taken at the layer's temperature when calculating
    int m_bWlzGegeben = 1;     // 1: described by λ, 0: by its resistance
    int m_nSysNr = 0;          // SYSNR of the construction type the layer came from, 0 none
    int m_bAktiv = 0;          // in use (layers 1 to 4 are only checked when active)
    int m_bGesamtBauart = 0;   // stands for a whole construction type, expanded when calculating
    int m_nQuelle = -1;        // working copies: index of the wall layer it was made from
    MatKennwertZeile m_aTabelle[ANZ_TABELLE];
};
