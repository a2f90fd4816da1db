#pragma once
// ADRESSE: the address book.
#include <filesystem>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CTabelle.h"

class CAdresseTab : public CTabelle {
public:
    static constexpr const char* kName = "ADRESSE";

    // Opens or creates the table (path without extension, for example folder / kName).
    explicit CAdresseTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_MATCH;
    CCharCol m_NAME1;
    CCharCol m_NAME2;
    CCharCol m_NAME1_SOUN;
    CCharCol m_STRASSE;
    CCharCol m_PLZ;
    CCharCol m_ORT;
    CCharCol m_LAND;
    CCharCol m_TELEFON;
    CCharCol m_TELEFAX;
    CCharCol m_ANSPRECH;
    CMemoCol m_BEMERKUNG;
    CCharCol m_EMAIL;
    CCharCol m_URL;
    CMemoCol m_DUMMY;
    CCharCol m_HANDY;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagSOUND = -1;

    // 1 when the index had to be built anew during the open (the table was created): the
    // table then stays in record-number order until a caller selects a tag.
    int m_nIndexNeu = 0;
};
