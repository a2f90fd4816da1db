#pragma once
// The program's string table: every src/resources/strings/*.tsv (id, tab, German text) compiled in.
// A language file of the same form replaces entries; a replacement whose printf conversions
// differ from the built-in text is refused, so a translated format can never read the wrong argument.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

// The text of a string id (UTF-8), empty when the id is unknown.
const std::string& LoadString(int id);

// printf with the text of a string id as format, in the C locale.
std::string FormatString(int id, ...);

// Replaces entries from a language file (Windows-1252 or UTF-8); answers the number of entries taken
// over, -1 when unreadable. Ids the built-in table does not know and entries whose conversions differ
// from the built-in text's (or that bring %n or positional arguments) are left out.
int LoadLanguageFile(const std::filesystem::path& file);

// Back to the built-in texts (tests, language switch).
void ResetStringTable();

// --- The table itself; the functions above use the one built from the compiled-in text. ---

class CStringTable {
public:
    explicit CStringTable(std::string_view builtInTsv);

    const std::string& Load(int id) const;
    int LoadLanguageFile(const std::filesystem::path& file);
    void Reset();
    // Malformed lines and ids defined twice in the built-in text; empty when all is well.
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    std::map<int, std::string> m_builtIn;
    std::map<int, std::string> m_current;  // the same ids; entries are assigned, never erased
    std::vector<std::string> m_problems;
};

struct StringTableEntry {
    int id;
    std::string text;
};

// Lines "id<TAB>text"; '#' lines and empty lines are skipped; escapes \t, \n and \\ in the text.
// A malformed line is skipped and reported in *problems.
std::vector<StringTableEntry> ParseStringTable(std::string_view text, std::vector<std::string>* problems);

// Whether the two printf formats read the same arguments in the same order (width, precision and
// flags may differ), and the replacement holds neither %n nor positional arguments.
bool SameFormatArguments(std::string_view builtIn, std::string_view replacement);

// The program's table (compiled-in text).
CStringTable& BuiltInStringTable();

}  // namespace brn
