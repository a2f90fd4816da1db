#pragma once
// PLZORT: places with post code and altitude.
#include <filesystem>
#include <vector>

#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CPlzOrtTab : public CTabelle {
public:
    static constexpr const char* kName = "PLZORT";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PLZ.
    explicit CPlzOrtTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_PLZ;
    CCharCol m_ORT;
    CCharCol m_LAND;
    CNumericCol m_GEOH;
    CBoolCol m_HAND;
    CCharCol m_JPG;
    CNumericCol m_ID;
    CCharCol m_LIEFER;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPLZ = -1;
    int m_tagKEYORT = -1;
    int m_tagID = -1;
};
