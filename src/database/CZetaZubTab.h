#pragma once
// ZETAZUB: accessories with their zeta or pressure values, by manufacturer and kind.
#include <filesystem>
#include <vector>

#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CZetaZubTab : public CTabelle {
public:
    static constexpr const char* kName = "ZETAZUB";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CZetaZubTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_HERSTELLER;
    CCharCol m_BEZ;
    CNumericCol m_ZOFFEN;
    CNumericCol m_ZZU;
    CNumericCol m_POFFEN;
    CNumericCol m_PZU;
    CNumericCol m_TYP;
    CNumericCol m_DIN;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagTYP = -1;
};
