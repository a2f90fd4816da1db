#pragma once
// The result of one case and one condition of an admixture of air: the secondary-air device, the
// exhaust-air opening and the exhaust-air valves each keep one record per case index and condition.
#include <memory>
#include <string>
#include <vector>

namespace brn {
class CArchive;
}

class CNebWerte {
public:
    void Copy(const CNebWerte& other) { *this = other; }
    void Serialize(brn::CArchive& ar);

    double dCpLuft = 0.0;      // specific heat capacity of the admixed air, J/(kg K)
    double dTempMisch = 0.0;   // flue-gas temperature after mixing, °C
    double dH2OMisch = 0.0;    // water-vapour content after mixing, % by volume
    double dCO2Misch = 0.0;    // CO2 content after mixing, % by volume
    double dRMisch = 0.0;      // gas constant after mixing, J/(kg K)
    double dRhoMisch = 0.0;    // density after mixing, kg/m³
    double dWMisch = 0.0;      // mean velocity after mixing, m/s
    double dPZuluft = 0.0;     // required draught of the supply air, Pa
    double dPEinstell = 0.0;   // setting pressure of the device (valve loss of a valve), Pa
    double dPNL = 0.0;         // draught of the device (junction loss of a valve), Pa
    double dMNL = 0.0;         // admixed air mass flow, kg/s
    double dZetaNL = 0.0;      // zeta of the junction through which the air enters
    int nLastfall = 0;         // LastfallCode of the pass that wrote the record
    std::string csFallText;    // case label
};

// The records of one condition, one per case index.
using CNebWerteListe = std::vector<std::unique_ptr<CNebWerte>>;

// Appends a new empty record and answers its index.
int AppendNebWerte(CNebWerteListe& a);
