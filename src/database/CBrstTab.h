#pragma once
// BRST: the fuels with their coefficients for the flue-gas properties, and the fuel cache
// filled from them.
#include <filesystem>
#include <optional>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CBrstTab : public CTabelle {
public:
    static constexpr const char* kName = "BRST";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag BRSTNR.
    explicit CBrstTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // Refills the program-wide fuel cache with the active fuels of a fuel list kind (0 to 3), in
    // BRSTNR order. The cache holds 30 rows; further fuels are left out. Answers how many
    // fuels were left out for lack of room.
    int LoadBrennstoffe(int kind) const;
    int LoadBrennstoffe(int kind, BrennstoffTabelle& cache) const;
    // Row index of the fuel with that number in the cache; 0 when there is none (as row 0).
    static int FindBrennstoff(int brstNr);
    static int FindBrennstoff(int brstNr, const BrennstoffTabelle& cache);
    // The same, telling "none" apart from row 0.
    static std::optional<int> FindBrennstoffZeile(int brstNr, const BrennstoffTabelle& cache);
    static std::optional<int> FindBrennstoffZeile(int brstNr);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_BRST;
    CNumericCol m_BRSTNR;
    CNumericCol m_RESID;
    CNumericCol m_GRUPPE;
    CNumericCol m_CO2MAX;
    CNumericCol m_FM1;
    CNumericCol m_FM2;
    CNumericCol m_FR_OK;
    CNumericCol m_FR_MK;
    CNumericCol m_FC0;
    CNumericCol m_FC1;
    CNumericCol m_FC2;
    CNumericCol m_FC3;
    CNumericCol m_FW;
    CNumericCol m_FS1;
    CNumericCol m_FS2;
    CNumericCol m_FX1;
    CNumericCol m_FX2;
    CNumericCol m_FX3;
    CNumericCol m_ATMO;
    CNumericCol m_FLAG_A;
    CNumericCol m_FLAG_O;
    CNumericCol m_FLAG_L;
    CNumericCol m_FLAG_B;
    CNumericCol m_RESID1;
    CNumericCol m_RESID2;
    CBoolCol m_AKTIV;
    CNumericCol m_HU;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagBRSTNR = -1;
};
