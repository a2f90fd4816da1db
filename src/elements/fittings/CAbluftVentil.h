#pragma once
// The exhaust-air valves of one flue section in multiple occupancy: up to two valves through which
// the exhaust air of a room enters the chimney at that section. The section owns one set and
// stores it; before the section calculates itself it lets the valves mix their air into its
// working flue-gas state. Each valve keeps, per case index, one result record for the pressure
// condition and one for the temperature condition.
#include <memory>
#include <string>
#include <vector>

#include "elements/fittings/CNebWerte.h"
#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"
#include "kernel/CWString.h"

namespace brn {
class CArchive;
}
class CAufBauE;
struct AbgasZustand;

class CAbluftVentil : public CISCBase {
public:
    // Control ids of the valves' page.
    static constexpr unsigned short IDC_VOLUMEN = 1218;
    static constexpr unsigned short IDC_TEMP = 1221;
    static constexpr unsigned short IDC_TEMP_EINHEIT = 1545;
    static constexpr unsigned short IDC_TYP1 = 1215;
    static constexpr unsigned short IDC_TYP2 = 1216;
    static constexpr unsigned short IDC_ZETA1 = 1219;
    static constexpr unsigned short IDC_ZETA2 = 1220;
    static constexpr unsigned short IDC_ZWEITES_VENTIL = 1008;
    // The zeta limits of a valve typed by hand (free entry).
    static constexpr double kZetaFreiMin = 0.1;
    static constexpr double kZetaFreiMax = 1000.0;

    CAbluftVentil();
    // Copies go through Copy, which leaves the records out.
    CAbluftVentil(const CAbluftVentil&) = delete;
    CAbluftVentil& operator=(const CAbluftVentil&) = delete;
    ~CAbluftVentil() override = default;

    // The input values, the selections and the layout pointer; not the records (the section's
    // assignment uses this).
    void Copy(const CAbluftVentil& other);
    bool IsEqual(const CAbluftVentil& other) const;

    void Serialize(brn::CArchive& ar);

    // Mixes the valves' exhaust air into W before the section calculates: A is the section's
    // cross-section area (m²), fall the case index (-1 starts a run). lastfall is not used.
    void Berechnung_T(AbgasZustand& W, double A, int lastfall, short fall);
    // Valve loss plus junction loss of valve 0 or 1 in the first pressure-condition record, Pa;
    // 0.0 when the valves were never calculated.
    double GetVentilDruck(int ventil) const;

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "ABLVTL"; }
    // Answers the number of faulty values; the input status (m_nStatus) becomes 2 or 1.
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    // GetListZeile: the valves have no listing rows (the base answers false).

    // The input status is the CISCBase part's m_nStatus: 0 not checked, 1 correct, 2 faulty.
    CWDouble cwdVolumen;        // exhaust-air volume flow of each valve, m³/h
    CWDouble cwdTemp;           // exhaust-air temperature, °C
    CWString csTyp1;            // type of valve 1
    CWString csTyp2;            // type of valve 2
    CWDouble cwdZeta1;          // zeta of valve 1
    CWDouble cwdZeta2;          // zeta of valve 2
    double dDurchm1 = 0.0;      // connection diameter of valve 1, m (set by the page from the type)
    double dDurchm2 = 0.0;      // connection diameter of valve 2, m
    int nAuswahl1 = 1;          // chosen entry of the page's valve lists
    int nAuswahl2 = 1;
    int bZweitesVentil = 0;     // a second valve is present
    CAufBauE* pAufbau = nullptr;  // the document's layout (base data S_E, R_L, p_L); not owned
    CNebWerteListe aVentil1Druck;
    CNebWerteListe aVentil1Temp;
    CNebWerteListe aVentil2Druck;
    CNebWerteListe aVentil2Temp;
    int nLetzterFall = -1;      // index of the last case record

private:
    void InitWerte();
    void LeereSaetze();
    // One valve: mixes its air into W and fills r.
    void Mischen(CNebWerte& r, AbgasZustand& W, double d, const CWDouble& zeta, double A) const;
};
