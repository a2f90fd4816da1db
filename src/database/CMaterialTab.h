#pragma once
// MATERIAL: materials and the wall layers they may be chosen for.
#include <filesystem>
#include <vector>

#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CMaterialTab : public CTabelle {
public:
    static constexpr const char* kName = "MATERIAL";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CMaterialTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_BEZ;
    CNumericCol m_MATNR;
    CBoolCol m_LUFT;
    CBoolCol m_EROHR;
    CBoolCol m_SCHACHT;
    CBoolCol m_DAEMM;
    CBoolCol m_WAND;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagTAG_BEZ = -1;
};
