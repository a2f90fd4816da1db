#include "platform/StringTable.h"

#include <cstdarg>

#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"

extern const unsigned char brn_strings_tsv[];
extern const std::size_t brn_strings_tsv_size;

namespace brn {
namespace {

constexpr std::size_t kMaxLanguageFileBytes = 8u << 20;

std::string Unescape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == 't' || n == 'n' || n == '\\') {
                out += n == 't' ? '\t' : n == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The arguments a printf format reads, one code per conversion: length modifier and conversion
// class ("i," "u," "f," "s," ...; "w," for a '*' width or precision). A '%' that starts no valid
// conversion gives "?" and its character, so texts that are no formats still compare. *unsafe is set
// for %n and positional arguments, which a text from a file may never bring.
std::string ArgumentKinds(std::string_view f, bool* unsafe)
{
    std::string kinds;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (++i >= f.size()) {
            kinds += "?end,";
            break;
        }
        if (f[i] == '%') continue;
        while (i < f.size() && std::string_view("-+ #0'").find(f[i]) != std::string_view::npos) ++i;
        auto number = [&] {
            if (i < f.size() && f[i] == '*') {
                kinds += "w,";
                ++i;
                return;
            }
            const std::size_t start = i;
            while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
            if (i > start && i < f.size() && f[i] == '$') *unsafe = true;
        };
        number();
        if (i < f.size() && f[i] == '.') {
            ++i;
            number();
        }
        std::string length;
        while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos) length += f[i++];
        if (i >= f.size()) {
            kinds += "?end,";
            break;
        }
        char kind;
        switch (f[i]) {
        case 'd': case 'i': kind = 'i'; break;
        case 'u': case 'o': case 'x': case 'X': kind = 'u'; break;
        case 'c': kind = 'c'; break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': kind = 'f'; break;
        case 's': kind = 's'; break;
        case 'p': kind = 'p'; break;
        case 'n': *unsafe = true; kind = 'n'; break;
        default: kinds += std::string("?") + f[i] + ","; continue;
        }
        kinds += length + kind + ',';
    }
    return kinds;
}

}  // namespace

std::vector<StringTableEntry> ParseStringTable(std::string_view text, std::vector<std::string>* problems)
{
    std::vector<StringTableEntry> entries;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);
    int lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        const std::optional<int> id = tab == std::string_view::npos ? std::nullopt : std::optional<int>(Atoi(line.substr(0, tab)));
        const bool digits = tab != std::string_view::npos && tab > 0 &&
                            line.substr(0, tab).find_first_not_of("0123456789") == std::string_view::npos;
        if (!id || !digits) {
            if (problems) problems->push_back("line " + std::to_string(lineNo) + ": not \"id<TAB>text\"");
            continue;
        }
        entries.push_back(StringTableEntry{*id, Unescape(line.substr(tab + 1))});
    }
    return entries;
}

bool SameFormatArguments(std::string_view builtIn, std::string_view replacement)
{
    bool unsafeBuiltIn = false, unsafe = false;
    const std::string a = ArgumentKinds(builtIn, &unsafeBuiltIn);
    return ArgumentKinds(replacement, &unsafe) == a && !unsafe;
}

CStringTable::CStringTable(std::string_view builtInTsv)
{
    for (auto& e : ParseStringTable(builtInTsv, &m_problems)) {
        if (!m_builtIn.emplace(e.id, std::move(e.text)).second)
            m_problems.push_back("string " + std::to_string(e.id) + " is defined twice");
    }
    m_current = m_builtIn;
}

const std::string& CStringTable::Load(int id) const
{
    static const std::string empty;
    const auto it = m_current.find(id);
    return it == m_current.end() ? empty : it->second;
}

int CStringTable::LoadLanguageFile(const std::filesystem::path& file)
{
    const std::optional<std::string> bytes = ReadWholeFile(file, kMaxLanguageFileBytes);
    if (!bytes) return -1;
    int taken = 0;
    for (auto& e : ParseStringTable(FileTextToUtf8(*bytes), nullptr)) {
        const auto it = m_builtIn.find(e.id);
        // Only known ids, and only with the arguments the callers pass to the built-in text.
        if (it == m_builtIn.end() || !SameFormatArguments(it->second, e.text)) continue;
        m_current[e.id] = std::move(e.text);
        ++taken;
    }
    return taken;
}

void CStringTable::Reset()
{
    // Assigned in place, so references that LoadString handed out stay valid.
    for (auto& [id, text] : m_current) text = m_builtIn.at(id);
}

CStringTable& BuiltInStringTable()
{
    static CStringTable table(std::string_view(reinterpret_cast<const char*>(brn_strings_tsv), brn_strings_tsv_size));
    return table;
}

const std::string& LoadString(int id) { return BuiltInStringTable().Load(id); }

std::string FormatString(int id, ...)
{
    va_list args;
    va_start(args, id);
    std::string s = VFormat(LoadString(id).c_str(), args);
    va_end(args);
    return s;
}

int LoadLanguageFile(const std::filesystem::path& file) { return BuiltInStringTable().LoadLanguageFile(file); }

void ResetStringTable() { BuiltInStringTable().Reset(); }

}  // namespace brn
