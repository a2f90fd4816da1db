#pragma once
// SAUGER: flue-gas fans with the coefficients of their characteristic curves (stored as text).
#include <filesystem>
#include <vector>

#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CSaugerTab : public CTabelle {
public:
    static constexpr const char* kName = "SAUGER";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CSaugerTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_BEZEICHNUN;
    CCharCol m_TYP;
    CNumericCol m_VOLMIN;
    CNumericCol m_VOLMAX;
    CCharCol m_A;
    CCharCol m_B;
    CCharCol m_C;
    CCharCol m_D;
    CCharCol m_LAND;
    CCharCol m_BMP;
    CNumericCol m_HERSTELLER;
    CNumericCol m_EINSATZ;
    CNumericCol m_OMEGA;
    CBoolCol m_ISFAN;
    CCharCol m_C4;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagHERSTELLER = -1;
    int m_tagPRIMARY = -1;
    int m_tagLAND = -1;
};
