#pragma once
// MATKENNW: characteristic values of materials by temperature and layer thickness.
#include <filesystem>
#include <vector>

#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CMatKennwTab : public CTabelle {
public:
    static constexpr const char* kName = "MATKENNW";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CMatKennwTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CNumericCol m_MATNR;
    CNumericCol m_WDW;
    CNumericCol m_WLZ;
    CNumericCol m_TEMP;
    CNumericCol m_SDICKE;
    CNumericCol m_EPSILON;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagPRIM2 = -1;
};
