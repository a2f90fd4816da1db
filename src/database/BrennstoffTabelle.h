#pragma once
// The program-wide fuel cache: the rows of the current fuel list, copied from the table BRST.
// The flue-gas property routines and the heat generator address a row by its index.
#include <array>
#include <cstdint>

struct BrennstoffZeile {
    double CO2MAX = 0.0;  // maximum CO2 content, %
    double FM1 = 0.0;     // f_m1, f_m2: flue-gas mass flow coefficients
    double FM2 = 0.0;
    double FR_OK = 0.0;   // f_R dry ("ohne Kondensation")
    double FR_MK = 0.0;   // f_R wet ("mit Kondensation")
    double FC0 = 0.0;     // f_c0 .. f_c3: specific heat coefficients
    double FC1 = 0.0;
    double FC2 = 0.0;
    double FC3 = 0.0;
    double FW = 0.0;      // f_w: water vapour coefficient
    std::int16_t GRUPPE = 0;
    double FX1 = 0.0;
    double FX2 = 0.0;
    double FX3 = 0.0;
    double FS1 = 0.0;
    double FS2 = 0.0;
    std::int32_t RESID = 0;
    std::int32_t ATMO = 0;
    std::int32_t BRSTNR = 0;
    double HU = 0.0;      // net calorific value
};

// All zero at program start (count 0: one row of zeros) until the first fuel list is loaded.
struct BrennstoffTabelle {
    static constexpr int kMaxZeilen = 30;
    std::int16_t count = 0;  // index of the last filled row; -1 when empty
    std::array<BrennstoffZeile, kMaxZeilen> rows{};

    // Every row zero and the cache empty (count -1), as a reload starts.
    void Clear()
    {
        *this = BrennstoffTabelle{};
        count = -1;
    }
};

// The one program-wide cache.
BrennstoffTabelle& Brennstoffe();
