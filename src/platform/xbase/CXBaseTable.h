#pragma once
// One dBASE III/IV table (NAME.DBF with its memo file NAME.DBT) and its tags.
//
// The table is held in memory while it is open; Flush and Close write it back. Every write puts a
// complete new file beside the old one and renames it over the old one, so a crash leaves either
// the old or the new file, never a half-written one. The memo file only grows (changed memos are
// appended as new blocks, as dBASE does), and it is renamed into place before the DBF: an old DBF
// beside a new memo file still finds all its memos.
//
// Tags are in-memory indexes built on open from C++ keys (CXBaseKey) and kept up to date on every
// change. Production index (.MDX) files are neither read nor written; a table we write has its
// production-index flag (header byte 28) cleared. The other header bytes are kept; bytes 12-13
// carry a version number in some of the program's tables.
//
// While it is open, the table holds a shared advisory lock (flock) on its DBF file, taken again on
// the new file after every write. Nothing waits for it; it only lets InUse tell a table that a
// program has open (the structure conversion must not replace such a table).
//
// A header that announces more records than the file holds, and memo pointers beyond the memo
// file, are damage the table can be read with: the records and memo bytes present are read, and
// the message sink is told once per run and file. A number field holding no number reads as 0, as
// in dBASE.
//
// Text fields are Windows-1252 in the file and UTF-8 here. Numbers are written and read with '.',
// whatever the process locale.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/CXBaseKey.h"
#include "platform/xbase/XBaseTypes.h"

namespace brn {

class CXBaseTable {
public:
    CXBaseTable() = default;
    ~CXBaseTable();
    CXBaseTable(const CXBaseTable&) = delete;
    CXBaseTable& operator=(const CXBaseTable&) = delete;

    // Opens the table named by path (".DBF" added when the name has no extension; folder entries
    // and the name are found without regard to case) and builds the given tags.
    // 0, or an XB_ERR_ code; the table then stays closed.
    int Open(const std::filesystem::path& path, std::vector<XBaseTagDef> tags = {});
    // Creates an empty table (and its memo file when a field is a memo) and opens it. Never
    // overwrites: a table of that name (in any case) makes this fail with XB_ERR_CREATE.
    int Create(const std::filesystem::path& path, const std::vector<XBaseFieldDef>& fields,
               std::vector<XBaseTagDef> tags = {});
    // Writes what changed and closes; 0 or the write error (the table is closed either way).
    int Close();
    bool IsOpen() const { return m_open; }
    // True when some open table (of this or another program) holds the file: an exclusive lock
    // cannot be had at this moment. A file that does not exist is not in use.
    static bool InUse(const std::filesystem::path& file);

    // The last error of this table (code and a text that names the file).
    int Error() const { return m_error; }
    const std::string& ErrorText() const { return m_errorText; }
    void ResetError() { m_error = 0; m_errorText.clear(); }

    const std::filesystem::path& DbfPath() const { return m_dbfPath; }
    const std::filesystem::path& MemoPath() const { return m_memoPath; }
    // The 32 header bytes as they will be written (bytes 12-13: the version of some tables).
    std::array<std::uint8_t, 32> Header() const;
    std::int16_t HeaderVersion() const;

    // ---- structure ----
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    const XBaseFieldInfo& Field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }
    const std::vector<XBaseFieldInfo>& Fields() const { return m_fields; }
    // Index of a field by name (without regard to case); -1 when the table has no such field.
    int FieldIndex(std::string_view name) const;

    // ---- tags ----
    int TagCount() const { return static_cast<int>(m_tags.size()); }
    const XBaseTagDef& TagDef(int index) const { return m_tags.at(static_cast<std::size_t>(index)).def; }
    int TagIndex(std::string_view name) const;  // -1 when none
    // Selects the tag that orders skip, top, bottom and seek; -1 (or an unknown name) selects
    // record-number order. Answers 0, or XB_ERR_TAG for an unknown name.
    int SelectTag(int index);
    int SelectTag(std::string_view name);
    int SelectedTag() const { return m_selected; }

    // ---- positioning ----
    int Top();
    int Bottom();
    int Skip(long count = 1);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    // 0, or XB_NORECORD (position unchanged) when no record has that number.
    int Go(long recNo);
    long RecNo() const;
    long RecCount() const { return m_count; }
    // Seeks on the selected tag (the first tag when none is selected). A text shorter than the key
    // matches every key that begins with it. 0 found, XB_AFTER on the next key, XB_EOF past the end.
    int Seek(std::string_view keyUtf8);
    int SeekDouble(double key);
    // The next record with the same key when the current one has it; otherwise as Seek.
    int SeekNext(std::string_view keyUtf8);
    int SeekNextDouble(double key);

    // ---- field values of the current record (blank at end of file) ----
    std::string_view RawField(int index) const;
    // The current record's bytes, deletion flag first (what keys are computed from).
    std::string_view RecordBytes() const { return Record(m_eof ? 0 : m_rec); }
    std::string Text(int index) const;        // UTF-8, as stored (blanks kept)
    double Double(int index) const;           // blank: 0
    long Long(int index) const;               // leading digits, as atoi
    bool Bool(int index) const;               // first character T (or t)
    std::string Memo(int index) const;        // the memo's bytes; empty when none
    // Assignments (false at end of file, for a bad index or, for numbers, when the value does not
    // fit the field: the field then holds '*' as dBASE writes it).
    bool SetText(int index, std::string_view utf8);
    bool SetRaw(int index, std::string_view bytes);
    bool SetDouble(int index, double value);
    bool SetLong(int index, long value);
    bool SetBool(int index, bool value);
    bool SetMemo(int index, std::string_view bytes);

    // ---- records ----
    // Appends a blank record and makes it current.
    int AppendBlank();
    bool Deleted() const;
    void Delete();
    void Recall();
    // Removes the records marked deleted and writes the table; positions on the first record. When
    // the write fails the records stay as they were, the marked ones still marked.
    int Pack();
    // Builds every tag again from the records.
    int Reindex();
    // Writes the table when anything changed since the last write.
    int Flush();
    bool Changed() const { return m_dirty; }
    // The stand of the records in memory, which is what readers see before any write: a new number
    // at the open and after every change, drawn from one count for all tables, so that no two
    // share one. 0 while closed.
    std::uint64_t Stand() const { return m_stand; }

private:
    struct Entry {
        std::string text;
        double number = 0.0;
        std::uint32_t rec = 0;
    };
    struct Tag {
        XBaseTagDef def;
        CXBaseKey::Bound key;
        // In tag order, built from the records when the tag is first used (most tags of a large
        // catalogue are never used in a run); kept up to date from then on.
        mutable std::vector<Entry> entries;
        mutable bool built = false;
    };

    // Where a memo lies in m_memo, given the pointer field's bytes. outside: the pointer or the
    // memo's length reaches beyond the memo file (what lies inside is still given).
    struct MemoSpan {
        std::size_t start = 0, length = 0;
        bool outside = false;
    };
    MemoSpan FindMemo(std::string_view pointer) const;
    // Tells the message sink of damage that leaves the table readable.
    void ReportDamage() const;

    int Fail(int code, const std::string& text);
    void ClearState();  // closed, the error kept
    int Load(const std::filesystem::path& dbf);
    int LoadMemo();
    int BuildTags(std::vector<XBaseTagDef> tags);
    void BuildTag(const Tag& tag) const;
    const std::vector<Entry>& Entries(const Tag& tag) const;  // built on first use
    int WriteFiles();
    void Lock();    // the shared lock on m_dbfPath, replacing an earlier one
    void Unlock();

    std::string_view Record(long recNo) const;
    char* RecordData(long recNo);
    bool Less(const Tag& tag, const Entry& a, const Entry& b) const;
    Entry MakeEntry(const Tag& tag, long recNo) const;
    void RemoveFromTags(long recNo, int fieldIndex);
    void InsertIntoTags(long recNo, int fieldIndex);
    Tag* SeekTag();
    std::size_t TagPosition(const Tag& tag) const;  // of the current record; entries.size() at eof
    void PositionAt(const Tag& tag, std::size_t pos);
    int SeekText(Tag& tag, const std::string& key, bool next);
    int SeekNumber(Tag& tag, double key, bool next);
    bool Writable(int index) const;

    bool m_open = false;
    int m_lockFd = -1;
    int m_error = 0;
    std::string m_errorText;
    std::filesystem::path m_dbfPath, m_memoPath;

    std::vector<std::uint8_t> m_header;  // everything before the first record
    std::vector<XBaseFieldInfo> m_fields;
    int m_recordLength = 0;
    long m_count = 0;
    std::vector<char> m_records;         // m_count records of m_recordLength bytes
    std::string m_blank;                 // a blank record

    bool m_hasMemo = false;
    std::string m_memo;                  // the whole memo file, appended blocks included
    std::uint32_t m_memoBlockSize = 512;
    bool m_memoAppended = false;         // dBASE IV blocks were added

    std::vector<Tag> m_tags;
    int m_selected = -1;

    long m_rec = 0;                      // current record; 0 before the first positioning
    bool m_eof = false, m_bof = false;
    bool m_dirty = false;
    std::uint64_t m_stand = 0;
    void MarkChanged();  // m_dirty and a new stand
};

}  // namespace brn
