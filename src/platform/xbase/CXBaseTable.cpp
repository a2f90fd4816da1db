#include "platform/xbase/CXBaseTable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/PlatformTexte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace brn {

namespace fs = std::filesystem;

namespace {

// One count for the stands of every table.
std::uint64_t NextStand()
{
    static std::atomic<std::uint64_t> s_stands{0};
    return ++s_stands;
}

constexpr std::uintmax_t kMaxTableBytes = 1u << 30;  // larger files are not catalogue tables
constexpr std::uintmax_t kMaxMemoBytes = 1u << 30;
constexpr std::uint32_t kDefaultBlock = 512;
constexpr char kDeletedFlag = '*';

std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
         | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::uint8_t* p, std::uint32_t v) { p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; }
void Put32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF; p[3] = (v >> 24) & 0xFF;
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

// A file of that name in the folder, found without regard to case (the exact name first).
std::optional<fs::path> FindNoCase(const fs::path& folder, const std::string& name)
{
    return FindFileNoCase(folder.empty() ? fs::path(".") : folder, name);
}

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t maxBytes)
{
    return ReadWholeFile(file, static_cast<std::size_t>(maxBytes));
}

// A new file in the same folder, synced and renamed over the target (Folders.h).
bool WriteAtomic(const fs::path& file, std::string_view bytes, std::string& error)
{
    return WriteFileAtomic(file, bytes, &error);
}

bool ValidFieldName(const std::string& name)
{
    if (name.empty() || name.size() > 10) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

CXBaseTable::~CXBaseTable()
{
    if (m_open) Close();
}

int CXBaseTable::Fail(int code, const std::string& text)
{
    m_error = code;
    m_errorText = text;
    return code;
}

// ---------------------------------------------------------------- open, create, close

int CXBaseTable::Open(const fs::path& path, std::vector<XBaseTagDef> tags)
{
    if (m_open) Close();
    ResetError();
    std::string name = path.filename().string();
    if (!path.has_extension()) name += ".DBF";
    const auto found = FindNoCase(path.parent_path(), name);
    if (!found) return Fail(XB_ERR_OPEN, "table not found: " + (path.parent_path() / name).string());
    int rc = Load(*found);
    if (rc == 0) rc = LoadMemo();
    if (rc == 0) rc = BuildTags(std::move(tags));
    if (rc != 0) {
        ClearState();
        return rc;
    }
    Lock();
    ReportDamage();
    return 0;
}

// Damage that still leaves a readable table: what is there is read, and the user learns once per
// run and file that the catalogue is incomplete.
void CXBaseTable::ReportDamage() const
{
    auto report = [&](int id, const std::string& text) {
        if (ProgramState().m_gemeldeteSchaeden.insert(std::to_string(id) + ' ' + m_dbfPath.string()).second)
            Messages().Show(text, MB_OK, MB_ICONWARNING, IDOK);
    };
    const std::uint32_t announced = Get32(&m_header[4]);
    if (announced > static_cast<std::uint32_t>(m_count)) {
        report(IDS_XB_SAETZE_FEHLEN, FormatString(IDS_XB_SAETZE_FEHLEN, m_dbfPath.string().c_str(),
                                                  static_cast<long>(announced), m_count));
    }
    long outside = 0, first = 0;
    for (long r = 1; m_hasMemo && r <= m_count; ++r) {
        for (const XBaseFieldInfo& field : m_fields) {
            if (!XBaseIsMemoType(field.type)) continue;
            const std::string_view pointer = Record(r).substr(1 + static_cast<std::size_t>(field.offset),
                                                              static_cast<std::size_t>(field.length));
            if (FindMemo(pointer).outside && outside++ == 0) first = r;
        }
    }
    if (outside > 0) {
        report(IDS_XB_MEMO_AUSSERHALB, FormatString(IDS_XB_MEMO_AUSSERHALB, m_dbfPath.string().c_str(), outside, first,
                                                    m_memoPath.string().c_str()));
    }
}

bool CXBaseTable::InUse(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // releases the lock when it was had
    return busy;
}

void CXBaseTable::Lock()
{
    const int fd = ::open(m_dbfPath.c_str(), O_RDONLY | O_CLOEXEC);
    // A file system without locks, or a conversion holding the file: the table works unlocked.
    if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        Unlock();
        return;
    }
    Unlock();
    m_lockFd = fd;
}

void CXBaseTable::Unlock()
{
    if (m_lockFd >= 0) ::close(m_lockFd);
    m_lockFd = -1;
}

int CXBaseTable::Load(const fs::path& dbf)
{
    const auto data = ReadFile(dbf, kMaxTableBytes);
    if (!data) return Fail(XB_ERR_OPEN, "cannot read " + dbf.string());
    const auto* b = reinterpret_cast<const std::uint8_t*>(data->data());
    const std::size_t size = data->size();
    if (size < 33) return Fail(XB_ERR_DATA, "not a dBASE table: " + dbf.string());
    const std::uint32_t headerLength = Get16(b + 8);
    const std::uint32_t recordLength = Get16(b + 10);
    if (headerLength < 33 || headerLength > size || recordLength < 1)
        return Fail(XB_ERR_DATA, "damaged table header: " + dbf.string());

    std::vector<XBaseFieldInfo> fields;
    int offset = 0;
    bool memo = false;
    for (std::size_t pos = 32; pos + 32 <= headerLength && b[pos] != 0x0D; pos += 32) {
        XBaseFieldInfo f;
        const char* nameBytes = reinterpret_cast<const char*>(b + pos);
        f.name.assign(nameBytes, strnlen(nameBytes, 11));
        f.type = UpperAscii(static_cast<char>(b[pos + 11]));
        f.length = b[pos + 16];
        f.decimals = b[pos + 17];
        f.offset = offset;
        if (f.name.empty() || f.length == 0) return Fail(XB_ERR_DATA, "damaged field list: " + dbf.string());
        offset += f.length;
        memo = memo || XBaseIsMemoType(f.type);
        fields.push_back(std::move(f));
    }
    if (fields.empty() || static_cast<std::uint32_t>(offset) + 1 > recordLength)
        return Fail(XB_ERR_DATA, "damaged field list: " + dbf.string());

    const std::uint32_t headerCount = Get32(b + 4);
    const std::size_t present = (size - headerLength) / recordLength;
    const std::size_t count = std::min<std::size_t>(headerCount, present);

    m_dbfPath = dbf;
    m_header.assign(b, b + headerLength);
    m_fields = std::move(fields);
    m_recordLength = static_cast<int>(recordLength);
    m_count = static_cast<long>(count);
    m_records.assign(data->begin() + headerLength, data->begin() + headerLength + count * recordLength);
    m_blank.assign(recordLength, ' ');
    m_hasMemo = memo;
    m_open = true;
    m_stand = NextStand();
    return 0;
}

int CXBaseTable::LoadMemo()
{
    m_memo.clear();
    m_memoBlockSize = kDefaultBlock;
    m_memoAppended = false;
    if (!m_hasMemo) return 0;
    const std::string stem = m_dbfPath.stem().string();
    const bool upper = m_dbfPath.extension().string() != ".dbf";
    const auto found = FindNoCase(m_dbfPath.parent_path(), stem + ".DBT");
    if (!found) {
        return Fail(XB_ERR_MEMO, "memo file missing: " + (m_dbfPath.parent_path() / (stem + (upper ? ".DBT" : ".dbt"))).string());
    }
    m_memoPath = *found;
    auto data = ReadFile(*found, kMaxMemoBytes);
    if (!data || data->size() < 512) {
        return Fail(XB_ERR_MEMO, "damaged memo file: " + found->string());
    }
    m_memo = std::move(*data);
    const auto* h = reinterpret_cast<const std::uint8_t*>(m_memo.data());
    if (m_header[0] != 0x83) {
        const std::uint32_t block = Get16(h + 20);
        if (block >= 64 && block % 64 == 0) m_memoBlockSize = block;
    }
    return 0;
}

int CXBaseTable::BuildTags(std::vector<XBaseTagDef> tags)
{
    m_tags.clear();
    m_selected = -1;
    for (auto& def : tags) {
        Tag tag;
        tag.key = def.key.Bind(m_fields);
        if (!tag.key.IsValid()) {
            const std::string text = "tag " + def.name + " (" + def.expression + ") does not fit " + m_dbfPath.string();
            return Fail(XB_ERR_TAG, text);
        }
        tag.def = std::move(def);
        m_tags.push_back(std::move(tag));
    }
    m_eof = m_bof = false;
    m_rec = 0;
    Top();
    return 0;
}

int CXBaseTable::Create(const fs::path& path, const std::vector<XBaseFieldDef>& defs, std::vector<XBaseTagDef> tags)
{
    if (m_open) Close();
    ResetError();
    std::string name = path.filename().string();
    if (!path.has_extension()) name += ".DBF";
    const fs::path folder = path.parent_path();
    if (FindNoCase(folder, name)) return Fail(XB_ERR_CREATE, "table exists already: " + (folder / name).string());
    if (defs.empty() || defs.size() > 255) return Fail(XB_ERR_FIELD, "no usable field list for " + name);

    std::vector<XBaseFieldInfo> fields;
    int offset = 0;
    bool memo = false;
    for (const auto& d : defs) {
        XBaseFieldInfo f;
        f.name = d.name;
        std::transform(f.name.begin(), f.name.end(), f.name.begin(), UpperAscii);
        f.type = UpperAscii(d.type);
        f.length = d.length;
        f.decimals = d.decimals;
        bool ok = ValidFieldName(f.name);
        switch (f.type) {
        case 'C': ok = ok && f.length >= 1 && f.length <= 254 && f.decimals == 0; break;
        case 'N':
        case 'F': ok = ok && f.length >= 1 && f.length <= 20 && f.decimals >= 0 && (f.decimals == 0 || f.decimals <= f.length - 2); break;
        case 'L': ok = ok && f.length == 1 && f.decimals == 0; break;
        case 'D': ok = ok && f.length == 8 && f.decimals == 0; break;
        case 'M': ok = ok && f.length == 10 && f.decimals == 0; break;
        default: ok = false;
        }
        if (!ok) return Fail(XB_ERR_FIELD, "bad field definition " + d.name + " for " + name);
        f.offset = offset;
        offset += f.length;
        memo = memo || f.type == 'M';
        fields.push_back(std::move(f));
    }
    if (offset + 1 > 65535) return Fail(XB_ERR_FIELD, "records too long for " + name);

    const std::uint32_t headerLength = static_cast<std::uint32_t>(32 + 32 * fields.size() + 1);
    std::vector<std::uint8_t> header(headerLength, 0);
    header[0] = memo ? 0x8B : 0x03;
    Put16(&header[8], headerLength);
    Put16(&header[10], static_cast<std::uint32_t>(offset + 1));
    header[29] = 0x57;  // language driver: Windows ANSI
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::uint8_t* d = &header[32 + 32 * i];
        std::memcpy(d, fields[i].name.data(), fields[i].name.size());
        d[11] = static_cast<std::uint8_t>(fields[i].type);
        d[16] = static_cast<std::uint8_t>(fields[i].length);
        d[17] = static_cast<std::uint8_t>(fields[i].decimals);
    }
    header[headerLength - 1] = 0x0D;

    const bool upper = path.has_extension() ? path.extension().string() != ".dbf" : true;
    m_dbfPath = folder / name;
    m_header = std::move(header);
    m_fields = std::move(fields);
    m_recordLength = offset + 1;
    m_count = 0;
    m_records.clear();
    m_blank.assign(static_cast<std::size_t>(m_recordLength), ' ');
    m_hasMemo = memo;
    m_memo.clear();
    m_memoAppended = false;
    m_memoBlockSize = kDefaultBlock;
    if (memo) {
        // A memo file without its table is left over from a deleted table; the new one replaces it.
        const std::string stem = m_dbfPath.stem().string();
        const auto orphan = FindNoCase(folder, stem + ".DBT");
        m_memoPath = orphan ? *orphan : folder / (stem + (upper ? ".DBT" : ".dbt"));
        m_memo.assign(kDefaultBlock, '\0');
        auto* h = reinterpret_cast<std::uint8_t*>(m_memo.data());
        Put32(h, 1);  // next free block
        std::memcpy(h + 8, stem.data(), std::min<std::size_t>(stem.size(), 8));
        h[18] = 0x02;
        h[19] = 0x01;
        Put16(h + 20, kDefaultBlock);
    }
    m_open = true;
    m_stand = NextStand();
    int rc = WriteFiles();
    if (rc != 0) {
        ClearState();
        return Fail(XB_ERR_CREATE, m_errorText);
    }
    rc = BuildTags(std::move(tags));
    if (rc != 0) ClearState();
    return rc;
}

int CXBaseTable::Close()
{
    if (!m_open) return 0;
    const int rc = Flush();
    ClearState();
    return rc;
}

void CXBaseTable::ClearState()
{
    Unlock();
    m_open = false;
    m_header.clear();
    m_fields.clear();
    m_records.clear();
    m_memo.clear();
    m_tags.clear();
    m_hasMemo = m_memoAppended = false;
    m_count = 0;
    m_rec = 0;
    m_selected = -1;
    m_eof = m_bof = m_dirty = false;
    m_stand = 0;
}

// ---------------------------------------------------------------- writing

void CXBaseTable::MarkChanged()
{
    m_dirty = true;
    m_stand = NextStand();
}

int CXBaseTable::Flush()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    if (!m_dirty) return 0;
    const int rc = WriteFiles();
    if (rc == 0) m_dirty = false;
    return rc;
}

int CXBaseTable::WriteFiles()
{
    std::string error;
    // The memo file first: it only grew, so the old table still reads it.
    if (m_hasMemo && !WriteAtomic(m_memoPath, m_memo, error)) return Fail(XB_ERR_WRITE, error);

    std::vector<std::uint8_t> header = m_header;
    if (m_hasMemo && m_memoAppended) header[0] = 0x8B;  // dBASE IV memo blocks
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    header[1] = static_cast<std::uint8_t>(local.tm_year % 256);
    header[2] = static_cast<std::uint8_t>(local.tm_mon + 1);
    header[3] = static_cast<std::uint8_t>(local.tm_mday);
    Put32(&header[4], static_cast<std::uint32_t>(m_count));
    header[28] = 0;  // no production index
    for (std::size_t pos = 32; pos + 32 <= header.size() && header[pos] != 0x0D; pos += 32) header[pos + 31] = 0;

    std::string bytes(header.begin(), header.end());
    bytes.append(m_records.begin(), m_records.end());
    bytes += '\x1A';
    if (!WriteAtomic(m_dbfPath, bytes, error)) return Fail(XB_ERR_WRITE, error);
    m_header = std::move(header);
    Lock();  // the old file's lock went with it
    return 0;
}

// ---------------------------------------------------------------- header and structure

std::array<std::uint8_t, 32> CXBaseTable::Header() const
{
    std::array<std::uint8_t, 32> h {};
    if (m_header.size() >= 32) std::copy(m_header.begin(), m_header.begin() + 32, h.begin());
    Put32(h.data() + 4, static_cast<std::uint32_t>(m_count));
    h[28] = 0;
    return h;
}

std::int16_t CXBaseTable::HeaderVersion() const
{
    if (m_header.size() < 14) return 0;
    return static_cast<std::int16_t>(Get16(&m_header[12]));
}

int CXBaseTable::FieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (EqualNoCase(m_fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- records

std::string_view CXBaseTable::Record(long recNo) const
{
    if (recNo < 1 || recNo > m_count) return m_blank;
    return std::string_view(m_records.data() + static_cast<std::size_t>(recNo - 1) * m_recordLength,
                            static_cast<std::size_t>(m_recordLength));
}

char* CXBaseTable::RecordData(long recNo)
{
    return m_records.data() + static_cast<std::size_t>(recNo - 1) * m_recordLength;
}

int CXBaseTable::AppendBlank()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    m_records.insert(m_records.end(), m_blank.begin(), m_blank.end());
    ++m_count;
    m_rec = m_count;
    m_eof = m_bof = false;
    InsertIntoTags(m_rec, -1);
    MarkChanged();
    return 0;
}

bool CXBaseTable::Deleted() const
{
    return !m_eof && m_rec >= 1 && m_rec <= m_count && Record(m_rec)[0] == kDeletedFlag;
}

void CXBaseTable::Delete()
{
    if (m_eof || m_rec < 1 || m_rec > m_count) return;
    RecordData(m_rec)[0] = kDeletedFlag;
    MarkChanged();
}

void CXBaseTable::Recall()
{
    if (m_eof || m_rec < 1 || m_rec > m_count) return;
    RecordData(m_rec)[0] = ' ';
    MarkChanged();
}

int CXBaseTable::Pack()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    std::vector<char> kept;
    kept.reserve(m_records.size());
    long count = 0;
    for (long r = 1; r <= m_count; ++r) {
        const std::string_view rec = Record(r);
        if (rec[0] == kDeletedFlag) continue;
        kept.insert(kept.end(), rec.begin(), rec.end());
        ++count;
    }
    // A write that fails leaves the records as they were, marks included: what the table holds in
    // memory must not drift from its file, or a record removed here comes back at the next start.
    std::vector<char> vorher;
    const long nVorher = m_count;
    if (count != m_count) {
        vorher = std::exchange(m_records, std::move(kept));
        m_count = count;
        MarkChanged();
    }
    Reindex();
    const int rc = Flush();
    if (rc != 0 && count != nVorher) {
        m_records = std::move(vorher);
        m_count = nVorher;
        Reindex();
    }
    Top();
    return rc;
}

// ---------------------------------------------------------------- tags

bool CXBaseTable::Less(const Tag& tag, const Entry& a, const Entry& b) const
{
    int c;
    if (tag.key.GetKind() == CXBaseKey::Kind::Number) c = a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    else c = a.text.compare(b.text);
    if (tag.def.descending) c = -c;
    if (c != 0) return c < 0;
    return a.rec < b.rec;
}

CXBaseTable::Entry CXBaseTable::MakeEntry(const Tag& tag, long recNo) const
{
    Entry e;
    e.rec = static_cast<std::uint32_t>(recNo);
    const std::string_view rec = Record(recNo);
    if (tag.key.GetKind() == CXBaseKey::Kind::Number) e.number = tag.key.Number(rec);
    else e.text = tag.key.Text(rec);
    return e;
}

void CXBaseTable::BuildTag(const Tag& tag) const
{
    tag.entries.clear();
    tag.entries.reserve(static_cast<std::size_t>(m_count));
    for (long r = 1; r <= m_count; ++r) tag.entries.push_back(MakeEntry(tag, r));
    std::sort(tag.entries.begin(), tag.entries.end(), [&](const Entry& a, const Entry& b) { return Less(tag, a, b); });
    tag.built = true;
}

const std::vector<CXBaseTable::Entry>& CXBaseTable::Entries(const Tag& tag) const
{
    if (!tag.built) BuildTag(tag);
    return tag.entries;
}

namespace {
bool Uses(const CXBaseKey::Bound& key, int fieldIndex)
{
    return fieldIndex < 0 || std::find(key.Fields().begin(), key.Fields().end(), fieldIndex) != key.Fields().end();
}
}  // namespace

void CXBaseTable::RemoveFromTags(long recNo, int fieldIndex)
{
    for (auto& tag : m_tags) {
        if (!tag.built || !Uses(tag.key, fieldIndex)) continue;
        const Entry e = MakeEntry(tag, recNo);
        auto it = std::lower_bound(tag.entries.begin(), tag.entries.end(), e,
                                   [&](const Entry& a, const Entry& b) { return Less(tag, a, b); });
        if (it != tag.entries.end() && it->rec == e.rec) tag.entries.erase(it);
    }
}

void CXBaseTable::InsertIntoTags(long recNo, int fieldIndex)
{
    for (auto& tag : m_tags) {
        if (!tag.built || !Uses(tag.key, fieldIndex)) continue;
        Entry e = MakeEntry(tag, recNo);
        auto it = std::lower_bound(tag.entries.begin(), tag.entries.end(), e,
                                   [&](const Entry& a, const Entry& b) { return Less(tag, a, b); });
        tag.entries.insert(it, std::move(e));
    }
}

int CXBaseTable::Reindex()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    for (auto& tag : m_tags) {
        tag.entries.clear();
        tag.built = false;
    }
    return 0;
}

int CXBaseTable::TagIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_tags.size(); ++i)
        if (EqualNoCase(m_tags[i].def.name, name)) return static_cast<int>(i);
    return -1;
}

int CXBaseTable::SelectTag(int index)
{
    m_selected = index >= 0 && index < TagCount() ? index : -1;
    return 0;
}

int CXBaseTable::SelectTag(std::string_view name)
{
    const int index = TagIndex(name);
    m_selected = index;
    if (index < 0 && !name.empty()) return Fail(XB_ERR_TAG, "no tag " + std::string(name) + " in " + m_dbfPath.string());
    return 0;
}

std::size_t CXBaseTable::TagPosition(const Tag& tag) const
{
    const std::vector<Entry>& entries = Entries(tag);
    if (m_eof || m_rec < 1 || m_rec > m_count) return entries.size();
    const Entry e = MakeEntry(tag, m_rec);
    auto it = std::lower_bound(entries.begin(), entries.end(), e,
                               [&](const Entry& a, const Entry& b) { return Less(tag, a, b); });
    return static_cast<std::size_t>(it - entries.begin());
}

void CXBaseTable::PositionAt(const Tag& tag, std::size_t pos)
{
    m_bof = false;
    if (pos >= Entries(tag).size()) {
        m_eof = true;
        m_rec = m_count + 1;
    } else {
        m_eof = false;
        m_rec = static_cast<long>(Entries(tag)[pos].rec);
    }
}

// ---------------------------------------------------------------- positioning

int CXBaseTable::Top()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    m_bof = false;
    if (m_count == 0) {
        m_eof = true;
        m_rec = 1;
        return XB_EOF;
    }
    if (m_selected >= 0) PositionAt(m_tags[m_selected], 0);
    else {
        m_rec = 1;
        m_eof = false;
    }
    return 0;
}

int CXBaseTable::Bottom()
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    m_bof = false;
    if (m_count == 0) {
        m_eof = true;
        m_rec = 1;
        return XB_EOF;
    }
    if (m_selected >= 0) PositionAt(m_tags[m_selected], Entries(m_tags[m_selected]).size() - 1);
    else {
        m_rec = m_count;
        m_eof = false;
    }
    return 0;
}

int CXBaseTable::Skip(long count)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    if (m_count == 0) {
        m_eof = true;
        m_rec = 1;
        return XB_EOF;
    }
    long pos, size;
    if (m_selected >= 0) {
        pos = static_cast<long>(TagPosition(m_tags[m_selected]));
        size = static_cast<long>(Entries(m_tags[m_selected]).size());
    } else {
        pos = m_eof ? m_count : m_rec - 1;
        size = m_count;
    }
    const long target = pos + count;
    if (target < 0) {
        if (m_selected >= 0) PositionAt(m_tags[m_selected], 0);
        else {
            m_rec = 1;
            m_eof = false;
        }
        m_bof = true;
        return XB_BOF;
    }
    if (target >= size) {
        m_eof = true;
        m_bof = false;
        m_rec = m_count + 1;
        return XB_EOF;
    }
    if (m_selected >= 0) PositionAt(m_tags[m_selected], static_cast<std::size_t>(target));
    else {
        m_rec = target + 1;
        m_eof = m_bof = false;
    }
    return 0;
}

int CXBaseTable::Go(long recNo)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    if (recNo < 1 || recNo > m_count) return XB_NORECORD;
    m_rec = recNo;
    m_eof = m_bof = false;
    return 0;
}

long CXBaseTable::RecNo() const
{
    return m_eof ? m_count + 1 : m_rec;
}

CXBaseTable::Tag* CXBaseTable::SeekTag()
{
    if (m_selected >= 0) return &m_tags[m_selected];
    return m_tags.empty() ? nullptr : &m_tags.front();
}

int CXBaseTable::SeekText(Tag& tag, const std::string& key, bool next)
{
    const std::size_t n = key.size();
    auto prefixCompare = [&](const Entry& e) { return e.text.compare(0, n, key); };
    if (next && !m_eof && m_rec >= 1 && m_rec <= m_count && prefixCompare(MakeEntry(tag, m_rec)) == 0) {
        const std::size_t pos = TagPosition(tag) + 1;
        PositionAt(tag, pos);
        if (pos >= Entries(tag).size()) return XB_EOF;
        return prefixCompare(Entries(tag)[pos]) == 0 ? XB_OK : XB_AFTER;
    }
    const bool desc = tag.def.descending;
    auto it = std::partition_point(Entries(tag).begin(), Entries(tag).end(), [&](const Entry& e) {
        const int c = prefixCompare(e);
        return desc ? c > 0 : c < 0;
    });
    const std::size_t pos = static_cast<std::size_t>(it - Entries(tag).begin());
    PositionAt(tag, pos);
    if (pos >= Entries(tag).size()) return XB_EOF;
    return prefixCompare(*it) == 0 ? XB_OK : XB_AFTER;
}

int CXBaseTable::SeekNumber(Tag& tag, double key, bool next)
{
    if (next && !m_eof && m_rec >= 1 && m_rec <= m_count && MakeEntry(tag, m_rec).number == key) {
        const std::size_t pos = TagPosition(tag) + 1;
        PositionAt(tag, pos);
        if (pos >= Entries(tag).size()) return XB_EOF;
        return Entries(tag)[pos].number == key ? XB_OK : XB_AFTER;
    }
    const bool desc = tag.def.descending;
    auto it = std::partition_point(Entries(tag).begin(), Entries(tag).end(),
                                   [&](const Entry& e) { return desc ? e.number > key : e.number < key; });
    const std::size_t pos = static_cast<std::size_t>(it - Entries(tag).begin());
    PositionAt(tag, pos);
    if (pos >= Entries(tag).size()) return XB_EOF;
    return it->number == key ? XB_OK : XB_AFTER;
}

int CXBaseTable::Seek(std::string_view keyUtf8)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    Tag* tag = SeekTag();
    if (!tag) return Fail(XB_ERR_TAG, "no tag to seek on in " + m_dbfPath.string());
    if (tag->key.GetKind() == CXBaseKey::Kind::Number) return SeekNumber(*tag, Atof(keyUtf8), false);
    std::string key = Utf8ToCp1252(keyUtf8);
    if (static_cast<int>(key.size()) > tag->key.Length()) key.resize(static_cast<std::size_t>(tag->key.Length()));
    return SeekText(*tag, key, false);
}

int CXBaseTable::SeekNext(std::string_view keyUtf8)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    Tag* tag = SeekTag();
    if (!tag) return Fail(XB_ERR_TAG, "no tag to seek on in " + m_dbfPath.string());
    if (tag->key.GetKind() == CXBaseKey::Kind::Number) return SeekNumber(*tag, Atof(keyUtf8), true);
    std::string key = Utf8ToCp1252(keyUtf8);
    if (static_cast<int>(key.size()) > tag->key.Length()) key.resize(static_cast<std::size_t>(tag->key.Length()));
    return SeekText(*tag, key, true);
}

int CXBaseTable::SeekDouble(double key)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    Tag* tag = SeekTag();
    if (!tag || tag->key.GetKind() != CXBaseKey::Kind::Number)
        return Fail(XB_ERR_TAG, "no numeric tag to seek on in " + m_dbfPath.string());
    return SeekNumber(*tag, key, false);
}

int CXBaseTable::SeekNextDouble(double key)
{
    if (!m_open) return Fail(XB_ERR_CLOSED, "table is not open");
    Tag* tag = SeekTag();
    if (!tag || tag->key.GetKind() != CXBaseKey::Kind::Number)
        return Fail(XB_ERR_TAG, "no numeric tag to seek on in " + m_dbfPath.string());
    return SeekNumber(*tag, key, true);
}

// ---------------------------------------------------------------- field values

std::string_view CXBaseTable::RawField(int index) const
{
    if (!m_open || index < 0 || index >= FieldCount()) return {};
    const XBaseFieldInfo& f = m_fields[static_cast<std::size_t>(index)];
    const long rec = m_eof ? 0 : m_rec;
    return Record(rec).substr(1 + static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length));
}

std::string CXBaseTable::Text(int index) const
{
    return FileTextToUtf8(RawField(index));
}

double CXBaseTable::Double(int index) const
{
    return Atof(RawField(index));
}

long CXBaseTable::Long(int index) const
{
    return Atoi(RawField(index));
}

bool CXBaseTable::Bool(int index) const
{
    const std::string_view raw = RawField(index);
    return !raw.empty() && (raw[0] == 'T' || raw[0] == 't');
}

CXBaseTable::MemoSpan CXBaseTable::FindMemo(std::string_view pointer) const
{
    MemoSpan span;
    const long block = Atoi(pointer);
    if (block <= 0) return span;
    const std::size_t start = static_cast<std::size_t>(block) * m_memoBlockSize;
    if (start >= m_memo.size()) {
        span.outside = true;
        return span;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(m_memo.data()) + start;
    const std::size_t avail = m_memo.size() - start;
    if (avail >= 8 && p[0] == 0xFF && p[1] == 0xFF) {
        // dBASE IV block: the length counts the block header.
        const std::uint32_t head = Get16(p + 2);
        const std::uint32_t total = Get32(p + 4);
        if (head < 8 || head > avail || total < head) return span;
        span.start = start + head;
        span.length = std::min<std::size_t>(total - head, avail - head);
        span.outside = total - head > avail - head;
        return span;
    }
    // dBASE III: the text runs to the end-of-file mark.
    const std::size_t end = m_memo.find('\x1A', start);
    span.start = start;
    span.length = (end == std::string::npos ? m_memo.size() : end) - start;
    return span;
}

std::string CXBaseTable::Memo(int index) const
{
    if (index < 0 || index >= FieldCount() || !XBaseIsMemoType(m_fields[static_cast<std::size_t>(index)].type)) return {};
    const MemoSpan span = FindMemo(RawField(index));
    return m_memo.substr(span.start, span.length);
}

bool CXBaseTable::Writable(int index) const
{
    return m_open && !m_eof && m_rec >= 1 && m_rec <= m_count && index >= 0 && index < FieldCount();
}

bool CXBaseTable::SetRaw(int index, std::string_view bytes)
{
    if (!Writable(index)) return false;
    const XBaseFieldInfo& f = m_fields[static_cast<std::size_t>(index)];
    std::string value(bytes.substr(0, static_cast<std::size_t>(f.length)));
    value.resize(static_cast<std::size_t>(f.length), ' ');
    char* dest = RecordData(m_rec) + 1 + f.offset;
    if (std::memcmp(dest, value.data(), value.size()) == 0) return true;
    RemoveFromTags(m_rec, index);
    std::memcpy(dest, value.data(), value.size());
    InsertIntoTags(m_rec, index);
    MarkChanged();
    return true;
}

bool CXBaseTable::SetText(int index, std::string_view utf8)
{
    if (!Writable(index)) return false;
    const XBaseFieldInfo& f = m_fields[static_cast<std::size_t>(index)];
    if (XBaseIsMemoType(f.type)) return false;
    if (f.type == 'N' || f.type == 'F') {
        // Numbers are taken as numbers; a text that is none is refused and the field kept.
        std::string_view text = utf8;
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (text.empty()) return SetRaw(index, "");
        const auto number = ParseDouble(text);
        return number && SetDouble(index, *number);
    }
    const std::string bytes = Utf8ToCp1252(utf8);
    return SetRaw(index, bytes);
}

bool CXBaseTable::SetDouble(int index, double value)
{
    if (!Writable(index) || !std::isfinite(value)) return false;
    const XBaseFieldInfo& f = m_fields[static_cast<std::size_t>(index)];
    if (f.type != 'N' && f.type != 'F' && f.type != 'C') return false;
    if (f.type == 'C') {
        // Text fields that hold numbers (the fan coefficients) keep every digit.
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        const std::string text(buf, res.ptr);
        return static_cast<int>(text.size()) <= f.length && SetRaw(index, text);
    }
    // Rounded half away from zero on the decimal digits, as dBASE does.
    std::string text = XBaseNumber(value, f.decimals);
    if (static_cast<int>(text.size()) <= f.length) text.insert(0, static_cast<std::size_t>(f.length) - text.size(), ' ');
    if (static_cast<int>(text.size()) > f.length) {
        SetRaw(index, std::string(static_cast<std::size_t>(f.length), '*'));
        return false;
    }
    return SetRaw(index, text);
}

bool CXBaseTable::SetLong(int index, long value)
{
    if (!Writable(index)) return false;
    const XBaseFieldInfo& f = m_fields[static_cast<std::size_t>(index)];
    if ((f.type == 'N' || f.type == 'F') && f.decimals > 0) return SetDouble(index, static_cast<double>(value));
    if (f.type != 'N' && f.type != 'F' && f.type != 'C') return false;
    std::string text = Format("%*ld", f.length, value);
    if (static_cast<int>(text.size()) > f.length) {
        SetRaw(index, std::string(static_cast<std::size_t>(f.length), '*'));
        return false;
    }
    return SetRaw(index, text);
}

bool CXBaseTable::SetBool(int index, bool value)
{
    if (!Writable(index) || m_fields[static_cast<std::size_t>(index)].type != 'L') return false;
    return SetRaw(index, value ? "T" : "F");
}

bool CXBaseTable::SetMemo(int index, std::string_view bytes)
{
    if (!Writable(index) || !XBaseIsMemoType(m_fields[static_cast<std::size_t>(index)].type)) return false;
    if (bytes.empty()) return SetRaw(index, "");
    if (bytes.size() > 0xFFFFFFFFu - 16) return false;
    // Appended as a new dBASE IV block; the old block stays (the old table file still points there).
    const std::size_t block = (m_memo.size() + m_memoBlockSize - 1) / m_memoBlockSize;
    m_memo.resize(block * m_memoBlockSize, '\0');
    std::uint8_t head[8] = {0xFF, 0xFF, 0x08, 0x00, 0, 0, 0, 0};
    Put32(head + 4, static_cast<std::uint32_t>(bytes.size() + 8));
    m_memo.append(reinterpret_cast<const char*>(head), 8);
    m_memo.append(bytes);
    const std::size_t next = (m_memo.size() + m_memoBlockSize - 1) / m_memoBlockSize;
    m_memo.resize(next * m_memoBlockSize, '\0');
    auto* head0 = reinterpret_cast<std::uint8_t*>(m_memo.data());
    Put32(head0, static_cast<std::uint32_t>(next));
    Put16(head0 + 20, m_memoBlockSize);  // a dBASE III memo file becomes a dBASE IV one
    m_memoAppended = true;
    MarkChanged();
    return SetRaw(index, Format("%10zu", block));
}

}  // namespace brn
