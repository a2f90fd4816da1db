#pragma once
// The result of one case and one condition of a device that admits air into the flue: the
// secondary-air device, its draught diverter form, the exhaust-air opening and the exhaust-air valves.
#include <memory>
#include <string>
#include <vector>

namespace brn {
class CArchive;
}

class CNebWerte {
public:
    CNebWerte() = default;

    void Copy(const CNebWerte& other) { *this = other; }
    void Serialize(brn::CArchive& ar);

    double dCpLuft = 0.0;     // c_p of the admitted air, J/(kg K)
    double dTempMisch = 0.0;  // flue-gas temperature after mixing, °C
    double dH2OMisch = 0.0;   // water vapour after mixing, %
    double dCO2Misch = 0.0;   // CO2 after mixing, %
    double dRMisch = 0.0;     // gas constant after mixing, J/(kg K)
    double dRhoMisch = 0.0;   // density after mixing, kg/m³
    double dWMisch = 0.0;     // mean velocity after mixing, m/s
    double dPZuluft = 0.0;    // required supply-air draught, raised by the admitted air, Pa
    double dPEinstell = 0.0;  // setting pressure of the device, Pa (exhaust-air opening: volume flow, m³/h; valve: its loss, Pa)
    double dPNL = 0.0;        // draught of the device at the admitted flow, Pa
    double dMNL = 0.0;        // admitted air mass flow, kg/s
    double dZetaNL = 0.0;     // zeta of the junction through which the air enters
    int nLastfall = 0;        // LastfallCode of the pass that wrote the record
    std::string csFallText;   // case label
};

using CNebWerteListe = std::vector<std::unique_ptr<CNebWerte>>;

// Appends a new empty record and answers its index.
int AppendNebWerte(CNebWerteListe& a);
