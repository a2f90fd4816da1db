#pragma once
// VARIANTE: stored variants of installation layouts.
#include <filesystem>
#include <string>
#include <vector>

#include "database/CCharCol.h"
#include "database/CMemoCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CVarianteTab : public CTabelle {
public:
    static constexpr const char* kName = "VARIANTE";

    // Opens or creates the table (path without extension, for example folder / kName).
    explicit CVarianteTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // Sets the relation's query to the variants named exactly name (trailing blanks aside, case
    // counts) and goes to the first; true when there is one. *recNo receives the current record
    // number. The query stays set on the relation.
    bool FindVariante(const std::string& name, long* recNo = nullptr);

    // The field list a missing table is created from.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CNumericCol m_BART;
    CCharCol m_VARIANTE;
    CMemoCol m_CONFIG;
};
