#pragma once
// MATERIAL: materials and the wall layers they may be chosen for.
#include <filesystem>
#include <string>
#include <vector>

#include "database/AuswahlListe.h"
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

    // Materials for a selection list, in MATNR order: "-" first when addDash, then every material
    // that flags lets through (0xFFFF all; else 1 LUFT, 2 EROHR, 4 SCHACHT, 8 DAEMM, 16 WAND),
    // with BEZ as text and MATNR negated as item data. The element kind does not change the list.
    // A caller that keeps its earlier entries appends these.
    std::vector<ListenZeile> FillCombo(int elementKind, int flags, bool addDash);
    // True when a material of exactly that name exists (tag TAG_BEZ).
    bool Exists(const std::string& name);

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
    CNumericCol m_DICKE;  // unbound in an older table without the column
    CNumericCol m_RAUHIGKEIT;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagTAG_BEZ = -1;
};
