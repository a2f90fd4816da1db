#pragma once
// BEMERKUN: remark texts (plain and rich text).
#include <filesystem>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CTabelle.h"

class CBemerkungTab : public CTabelle {
public:
    static constexpr const char* kName = "BEMERKUN";

    // Opens or creates the table (path without extension, for example folder / kName).
    explicit CBemerkungTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_MATCH;
    CMemoCol m_BEMERKUNG;
    CMemoCol m_RTFBEMERK;
};
