#pragma once
// BRNANWENDER: the company data of the program's user.
#include <filesystem>
#include <vector>

#include "database/CCharCol.h"
#include "database/CTabelle.h"

class CAnwenderTab : public CTabelle {
public:
    static constexpr const char* kName = "BRNANWENDER";

    // Opens or creates the table (path without extension, for example folder / kName).
    explicit CAnwenderTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_NAME1;
    CCharCol m_NAME2;
    CCharCol m_NAME3;
    CCharCol m_STRASSE;
    CCharCol m_PLZORT;
    CCharCol m_TEL;
    CCharCol m_FAX;
    CCharCol m_HANDY;
    CCharCol m_EMAIL;
    CCharCol m_WWW;
};
