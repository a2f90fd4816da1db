#pragma once
// BRNPICT: numbered pictures.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CPictTab : public CTabelle {
public:
    static constexpr const char* kName = "BRNPICT";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PICID.
    explicit CPictTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    // The stored bytes of picture picId (memo PICTURE; tag PICID); nullopt when there is no such
    // picture. Drawing them is the desktop's.
    std::optional<std::string> GetBild(long picId);

    CNumericCol m_PICID;
    CMemoCol m_PICTURE;
    CCharCol m_KBZ;
    CCharCol m_FNAME;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPICID = -1;
};
