#pragma once
// INFODB: numbered information texts (key "%3d" of the number).
#include <filesystem>
#include <vector>

#include "database/CMemoCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CInfoTab : public CTabelle {
public:
    static constexpr const char* kName = "INFODB";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CInfoTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CNumericCol m_INFOID;
    CMemoCol m_INFO;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
};
