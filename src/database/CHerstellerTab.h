#pragma once
// HERSTELL: manufacturers.
#include <filesystem>
#include <string>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CHerstellerTab : public CTabelle {
public:
    static constexpr const char* kName = "HERSTELL";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CHerstellerTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // Sets the relation's query to the manufacturers named exactly name (trailing blanks aside,
    // case counts); HNR of the first, -1 when none. The query stays set on the relation.
    long FindHerstellerNr(const std::string& name);
    // NAME of the manufacturer with that HNR (tag PRIMARY), or HERSTELLER when NAME is blank;
    // empty when no manufacturer has that number.
    std::string GetHerstellerName(long hnr);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_HERSTELLER;
    CCharCol m_STRASSE;
    CNumericCol m_PLZPOSTFAC;
    CNumericCol m_PLZ;
    CCharCol m_ORT;
    CCharCol m_TEL;
    CCharCol m_FAX;
    CMemoCol m_INFO;
    CNumericCol m_VONWAS;
    CNumericCol m_HNR;
    CCharCol m_BRST;
    CCharCol m_EMAIL;
    CCharCol m_WWW;
    CCharCol m_NAME;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagKEY_V = -1;
};
