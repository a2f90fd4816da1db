#pragma once
// QUERSCHN: the cross-sections offered for each chimney system.
#include <filesystem>
#include <vector>

#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CQuerschnTab : public CTabelle {
public:
    static constexpr const char* kName = "QUERSCHN";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CQuerschnTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CNumericCol m_QFORM;
    CNumericCol m_SYSNR;
    CNumericCol m_WEITE1;
    CNumericCol m_WEITE2;
    CNumericCol m_WA;
    CNumericCol m_QFORM_S;
    CNumericCol m_W1_S;
    CNumericCol m_W2_S;
    CNumericCol m_WA_S;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagK_SYS = -1;
    int m_tagK_QFORM = -1;
    int m_tagK_WEITE = -1;
    int m_tagPRIMARY = -1;
    int m_tagFINDWA = -1;
};
