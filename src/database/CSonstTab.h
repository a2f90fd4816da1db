#pragma once
// SONST: keyed lists of values ("ZETA" single resistances, "ABLV" exhaust-air valves,
// "RAUH" roughness values); WERTE holds a row's values as text.
#include <filesystem>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CTabelle.h"

class CSonstTab : public CTabelle {
public:
    static constexpr const char* kName = "SONST";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CSonstTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_KEY;
    CCharCol m_BEZ;
    CMemoCol m_WERTE;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
};
