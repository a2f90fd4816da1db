#pragma once
// One node of the room tree of the room-air connection: the project, an occupancy, its installation
// room or a room joined to it. A room node carries what brings air in (windows, doors, supply-air
// devices, a combustion-air line) and what takes air away (exhaust-air devices, further fireplaces).
// A node owns its first child and its next node, so deleting a node deletes the subtree below it and
// the nodes after it.
#include <memory>
#include <string>

#include "elements/heatgen/CRaum.h"
#include "elements/heatgen/CVerbLuftTRGI.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"

namespace brn {
class CArchive;
}

// Node kinds (CLVRaum::Art).
enum LVRaumArt { LV_PROJEKT = 0, LV_BELEGUNG = 1, LV_AUFSTELLRAUM = 2, LV_RAUM = 3 };

class CLVRaum {
public:
    CLVRaum();
    CLVRaum(const CLVRaum&) = delete;
    CLVRaum& operator=(const CLVRaum&) = delete;
    virtual ~CLVRaum();

    virtual void Serialize(brn::CArchive& ar);

    // The node's own data with copies of its geometry and line; the links stay.
    void CopyWerte(const CLVRaum& other);
    // A copy of the node with the subtree of its first child and the nodes after it.
    static std::unique_ptr<CLVRaum> KopiereBaum(const CLVRaum& quelle);

    // Creditable (available) volume flow of the room, m³/h. With supply air, a line and a supply-air
    // flow that is not the user's, the line calculates the flow first.
    double CalcVolumenstromVorhanden();
    // Required volume flow of the room, m³/h: exhaust air and a further fireplace.
    double CalcVolumenstromBedarf() const;

    // Every node from this one on (below and beside) that has a line calculates its air volume flow
    // into its supply-air flow; answers the last line handled, null when there was none.
    static CVerbLuftTRGI* CalcVerbLuftTRGI(CLVRaum* pKnoten);

    // Credit of a room of volume V (m³), m³/h rounded to 0.1: f4 through an opening, fA to fC through
    // the door kinds (fitted curves).
    static double f4(double V);
    static double fA(double V);
    static double fB(double V);
    static double fC(double V);

    // Texts of the kind tables; empty for a value without text.
    static std::string FensterText(int n);
    static std::string TuerText(int n);
    static std::string LuftText(int n);  // supply and exhaust air
    static std::string FeuerstaetteText(int n);

    // ---- Members, in declaration order ----
    CWShort Feuerstaette;             // further fireplace in the room
    CWDouble FeuerstaetteLeistung;    // its nominal output, kW
    CWDouble Feuerraumoeffnung;       // its fire-chamber opening, m²
    CWDouble Oberflaeche;             // its surface, m²
    CWShort ZuluftArt;                // supply-air device
    CWDouble ZuluftVolumenstrom;      // m³/h
    CWShort AbluftArt;                // exhaust-air device
    CWDouble AbluftVolumenstrom;      // m³/h
    CWDouble Raumvolumen;             // m³
    CWShort TuerArt;                  // door or opening towards the installation room
    CWShort FensterArt;               // window
    CWDouble Reserve;
    CWDouble VolumenstromAnrechenbar; // creditable minus required flow, written by the listing
    std::string Name;
    std::string Schluessel;           // outline key, path after saving, running number after drawing
    std::unique_ptr<CRaum> Raum;
    std::unique_ptr<CVerbLuftTRGI> VerbLuftTRGI;
    std::unique_ptr<CLVRaum> Naechster;
    std::unique_ptr<CLVRaum> ErstesKind;
    int Art = LV_PROJEKT;             // LVRaumArt
    int Belegung = 0;
};
