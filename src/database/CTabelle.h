#pragma once
// What the record classes of the catalogue tables share: the open table, its query relation and
// the open-or-create rule. No virtual operations; the record classes add their columns and tags.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/CXBaseField.h"
#include "platform/xbase/CXBaseRelation.h"
#include "platform/xbase/CXBaseTable.h"

class CTabelle {
public:
    CTabelle() = default;
    CTabelle(const CTabelle&) = delete;
    CTabelle& operator=(const CTabelle&) = delete;

    // The open table; null when it was neither opened nor created.
    brn::CXBaseTable* GetData() const { return m_pData.get(); }
    // The query relation; null for tables without one and while the table is not open.
    brn::CXBaseRelation* GetRelation() const { return m_pRelation.get(); }
    bool IsOpen() const { return m_pData != nullptr; }
    // True when the last open had to create the table.
    bool WasCreated() const { return m_bCreated; }
    // Error code and text of the last failed open or create (0 and empty after success).
    int GetError() const { return m_nError; }
    const std::string& GetErrorText() const { return m_strError; }
    // Writes what changed and closes the table; the columns then read blank.
    int Close();

    // A text key for a seek, left-aligned in width characters of the file's code page (what
    // "%-50s" gives for a Windows-1252 name); a longer text is cut. Returned as UTF-8 for Seek.
    static std::string SchluesselText(std::string_view utf8, int width);
    // Trailing blanks removed.
    static std::string OhneEndLeer(std::string_view text);
    ~CTabelle();

    // While one lives, opening a table never creates it: the program's start-up opens the
    // catalogues this way, so a missing catalogue is reported instead of replaced by an empty one.
    class NurOeffnen {
    public:
        NurOeffnen() { ++s_nNurOeffnen; }
        ~NurOeffnen() { --s_nNurOeffnen; }
        NurOeffnen(const NurOeffnen&) = delete;
        NurOeffnen& operator=(const NurOeffnen&) = delete;
    };

    // Selects a tag for one lookup and selects the tag that was current before again when it
    // goes out of scope, so that callers keep their order.
    class TagWahl {
    public:
        TagWahl(brn::CXBaseTable& table, int tag) : TagWahl(table, tag, table.SelectedTag()) {}
        // Selects the tag and, when the lookup ends, the given tag (a table's working tag).
        TagWahl(brn::CXBaseTable& table, int tag, int danach) : m_table(table), m_alt(danach) { table.SelectTag(tag); }
        ~TagWahl() { m_table.SelectTag(m_alt); }
        TagWahl(const TagWahl&) = delete;
        TagWahl& operator=(const TagWahl&) = delete;
    private:
        brn::CXBaseTable& m_table;
        int m_alt;
    };

protected:
    // Opens the table (path without extension) with its tags, or creates it from the field list
    // when there is none (not while a NurOeffnen lives); an existing file is never overwritten.
    // 0 or the error code.
    int OpenOrCreate(const std::filesystem::path& file, const std::vector<brn::XBaseFieldDef>& fields,
                     const std::vector<brn::XBaseTagDef>& tags);
    // Binds a column to the field of that name (it stays unbound when the table lacks it) and
    // remembers it, so that closing the table unbinds it.
    void BindColumn(brn::CXBaseField& column, const char* name);
    // The tag's handle (index), -1 when the table has no such tag.
    int BindTag(const char* name) const;
    // For the tables with a relation, after a successful open.
    void CreateRelation(bool backward = false);
    // Query and sort of the relation (the tables with a relation make it public). An empty query
    // takes every record, an empty key keeps the working tag's order.
    void SetQuery(brn::CXBaseRelation::Query query, brn::CXBaseKey sort = brn::CXBaseKey());

    std::vector<brn::CXBaseField*> m_columns;
    std::unique_ptr<brn::CXBaseTable> m_pData;
    std::unique_ptr<brn::CXBaseRelation> m_pRelation;
    bool m_bCreated = false;
    int m_nError = 0;
    std::string m_strError;

private:
    static inline int s_nNurOeffnen = 0;
};
