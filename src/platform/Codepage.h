#pragma once
// Windows-1252 at every file boundary, UTF-8 inside the program.
#include <string>
#include <string_view>

namespace brn {

// UTF-8 text to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8. The five undefined bytes (81 8D 8F 90 9D) map to U+0081 ... as Windows does.
std::string Cp1252ToUtf8(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// The first maxChars characters (code points) of a UTF-8 text: a cut never splits a character, so
// the text stays valid and writes back as it reads.
std::string Utf8Prefix(std::string_view utf8, std::size_t maxChars);

// Text read from a file: kept when it is valid UTF-8, else taken as Windows-1252.
std::string FileTextToUtf8(std::string_view bytes);

}  // namespace brn
