#pragma once
// The program's string table: src/resources/strings.tsv (id, tab, German text) compiled in.
// A language file of the same form replaces entries; a replacement whose printf conversions
// differ from the built-in text is refused, so a translated format can never read the wrong argument.
#include <filesystem>
#include <string>

namespace brn {

// The text of a string id (UTF-8), empty when the id is unknown.
const std::string& LoadString(int id);

// printf with the text of a string id as format, in the C locale.
std::string FormatString(int id, ...);

// Replaces entries from a language file; answers the number of entries taken over, -1 when unreadable.
int LoadLanguageFile(const std::filesystem::path& file);

// Back to the built-in texts (tests, language switch).
void ResetStringTable();

}  // namespace brn
