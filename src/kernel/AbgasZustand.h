#pragma once
// The flue-gas state that one element hands to the next during a calculation pass. Every element
// owns its outgoing state and returns its address; the element downstream copies it before it
// changes anything. A plain value type: copying copies every field.
// Units are the base units: °C, Pa, kg/s, m, m², J/(kg K), W/(m² K), m² K/W.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "kernel/ZetaEintrag.h"

class CSKopf;

// One condition block: MB for the temperature condition ("MIT Beharrung"), OB for the pressure
// condition ("OHNE Beharrung").
struct ZustandBlock {
    double dCO2 = 0.0;                          // CO2 content, % by volume
    double dH2O = 0.0;                          // water-vapour content, % by volume (1.1 for air)
    double dR = 0.0;                            // gas constant, J/(kg K)
    double dTe = 0.0;                           // temperature handed on (inlet of the next element), °C
    double dCpa = 0.0;                          // specific heat capacity, J/(kg K)
    double dCp_f0 = 0.0;                        // cp coefficients of the fuel
    double dCp_f1 = 0.0;
    double dCp_f2 = 0.0;
    double dCp_f3 = 0.0;
    double dAbgasmassenstrom_Kondensation = 0.0;  // flue-gas mass flow with condensation, kg/s
    double dTempVerbrennLuft = 0.0;             // combustion-air temperature of this condition, °C
    double dSrad = 0.0;                         // radiation share of the heat transmission
    double dWaermUeberKoeffAbgasAbluft = 0.0;   // heat-transfer coefficient of the exhaust-air admixture
    double nHLuft = 0.0;                        // humidity value of the admixed air
};

// The junction part of the state (multiple occupancy).
struct AbgasZustandZusatz {
    double dGamma = 0.0;          // angle of the junction
    int nArt = 0;                 // kind code of the element that wrote the junction values
    ZetaEintrag zeta;             // the resistance row handed between elements
    double dM3 = 0.0;             // mass flow of the side stream, kg/s
    double dM2 = 0.0;             // mass flow of the through stream, kg/s
    double dA3 = 0.0;             // area of the side stream, m²
    double dA2 = 0.0;             // area of the through stream, m²
    double dWm = 0.0;             // mean velocity, m/s
    double dRho = 0.0;            // density, kg/m³
    int bFlagVorSchorn = 0;       // the element lies before the chimney
    int bWrz_An = 0;              // the heat generator feeding this stream is in operation
    int bWrz_NV = 0;              // heat-generator flag of the multiple-occupancy pass
    int bTempBed = 0;             // the pass is the temperature-condition pass
    double dWmB = 0.0;            // the same quantities for the temperature condition
    double dRhoB = 0.0;
    double dTB_a = 0.0;
    double dAB_3 = 0.0;
    double dAB_2 = 0.0;
    double dMB_3 = 0.0;
    double dMB_2 = 0.0;
    CSKopf* pSKopf = nullptr;     // the chimney head; not owned
};

// The junction part is a base, so that its fields read as the state's own (state.bTempBed, state.zeta).
struct AbgasZustand : AbgasZustandZusatz {
    ZustandBlock MB;                                 // temperature condition
    ZustandBlock OB;                                 // pressure condition

    // Proof group.
    double dPze = 0.0;                               // minimum draught required at the inlet into the chimney, Pa
    double dPz = 0.0;                                // draught at the inlet into the chimney, Pa
    double dAlpha_i = 0.0;                           // inner heat-transfer coefficient, W/(m² K)
    double dk = 0.0;                                 // coefficient of heat transmission, W/(m² K)
    double dWaermDurchWiderstand = 0.0;              // thermal resistance of the wall, m² K/W
    double dDurchmesser = 0.0;                       // hydraulic diameter, m
    double dWangenDicke = 0.0;                       // wall thickness, m
    double dAlpha_a = 0.0;                           // outer heat-transfer coefficient, W/(m² K)
    double dTov = 0.0;                               // outlet temperature value of the proof, °C
    double dRauhigkeit = 0.0;                        // roughness, m
    double dHges = 0.0;                              // total effective height, m
    double dTp = 0.0;                                // water dew point, °C
    double dTps = 0.0;                               // acid dew point, °C
    double dAbgasGeschw = 0.0;                       // flue-gas velocity, m/s
    double dAbgasGeschwAustr = 0.0;                  // flue-gas velocity at the exit, m/s
    double dFoerderDruck_notwendig = 0.0;            // required draught, Pa
    double dFoerderDruck_notwendig_Zuluft = 0.0;     // required draught of the supply-air side, Pa
    double dFoerderDruck_notwendig_Zuluft_Vorg = 0.0;  // the same of the preceding element, Pa
    double dTempUmgebung = 0.0;                      // ambient air temperature, °C

    // Mass-flow group.
    double dAn_1 = 0.0;                              // area of the element upstream, m²
    double dA_rs_1 = 0.0;                            // ring-gap area of the element upstream, m²
    double dM = 0.0;                                 // flue-gas mass flow, kg/s
    double dmNL = 0.0;                               // admixed air mass flow, kg/s
    double dAbgasMassenstrom_VerbrennLuft = 0.0;     // combustion-air mass flow, kg/s
    double dAussenLuftTemp = 0.0;                    // outside air temperature of the running case, °C
    double dAbgasTempMittel = 0.0;                   // mean flue-gas temperature, °C
    double dPH = 0.0;                                // theoretical draught due to chimney effect, Pa
    double dDichteAussenluft = 0.0;                  // outside air density of the running case, kg/m³
    double dRho_a = 0.0;                             // air density at the element, kg/m³

    int sBrst = 0;                                   // fuel number (row of the fuel cache)
    int sKond = 0;                                   // condensation state: 1 dry, 2 wet

    int bEnde = 0;                                   // pressure balance of the EN 13384-2 pressure pass met
    std::uint8_t bLAS_ok_P = 1;                      // every section of the pressure condition succeeded
    std::uint8_t bLAS_ok_T = 1;                      // the same for the temperature condition
    std::uint8_t bLAS = 0;                           // air-flue system: the driver iterates the air temperatures
    std::string csName;                              // name of the owner

    // The block of one trace entry ("DumpCalc.Txt"), UTF-8, for the element's class name, the
    // load-case code and the step number.
    std::string TraceBlock(std::string_view klassenName, int lastfall, int schritt) const;

    // Appends the block to the trace file (Windows-1252). False when the file cannot be written;
    // the trace is an aid, so a failure is reported to the caller and never thrown.
    bool Trace(const std::filesystem::path& datei, std::string_view klassenName, int lastfall,
               int schritt) const;
};
