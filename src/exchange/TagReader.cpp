#include "exchange/TagReader.h"

#include <cctype>
#include <cstdint>

#include "platform/Numbers.h"

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

TagReader::Klasse TagReader::KlasseVon(char c)
{
    const auto b = static_cast<std::uint8_t>(c);
    if (b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20) return Blank;
    if (b < 0x20) return Ende;  // vertical tab and form feed end a text like NUL
    switch (b) {
    case 0x22: return Quote;
    case 0x2F: return Slash;
    case 0x3C: return Open;
    case 0x3D: return Equals;
    case 0x3E: return Close;
    default: break;
    }
    if ((b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x80 && b <= 0x9A)) return Buchstabe;
    return Sonst;
}

TagReader::Klasse TagReader::Aktuell() const
{
    return m_cursor < m_text.size() ? KlasseVon(m_text[m_cursor]) : Ende;
}

void TagReader::Reset()
{
    m_strTagName.clear();
    m_bEndTag = false;
    m_attribute.clear();
}

void TagReader::SkipBlanks()
{
    while (Aktuell() == Blank) ++m_cursor;
}

bool TagReader::ReadWord(std::string& word)
{
    SkipBlanks();
    word.clear();
    while (Aktuell() == Buchstabe || Aktuell() == Sonst) word += m_text[m_cursor++];
    return !word.empty();
}

bool TagReader::ReadValue(std::string& value)
{
    SkipBlanks();
    value.clear();
    if (Aktuell() != Quote) return ReadWord(value);
    ++m_cursor;
    while (Aktuell() != Ende && Aktuell() != Quote) value += m_text[m_cursor++];
    if (Aktuell() != Quote) return false;  // the text ended inside the quotes
    ++m_cursor;
    return true;
}

bool TagReader::Parse(std::string_view text, int& position)
{
    Reset();
    if (position < 0 || static_cast<std::size_t>(position) > text.size()) return false;
    m_text = text;
    m_cursor = static_cast<std::size_t>(position);
    const std::size_t start = m_cursor;
    SkipBlanks();
    if (Aktuell() != Open) return false;
    ++m_cursor;
    SkipBlanks();
    if (Aktuell() == Slash) {
        m_bEndTag = true;
        ++m_cursor;
        SkipBlanks();
    }
    ReadWord(m_strTagName);
    SkipBlanks();
    while (Aktuell() == Buchstabe || Aktuell() == Sonst) {
        TagAttribut attribut;
        ReadWord(attribut.m_strName);
        SkipBlanks();
        if (Aktuell() == Equals) {  // a bare name without '=' gets an empty value
            ++m_cursor;
            SkipBlanks();
            ReadValue(attribut.m_strWert);
            SkipBlanks();
        }
        m_attribute.push_back(std::move(attribut));
    }
    const Klasse ende = Aktuell();
    if (ende != Ende) ++m_cursor;
    position += static_cast<int>(m_cursor - start);
    m_text = {};
    return ende == Close;
}

bool TagReader::FindTag(std::string_view text, int& position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) return false;
    const std::size_t open = text.find('<', static_cast<std::size_t>(position));
    if (open == std::string_view::npos) return false;
    position = static_cast<int>(open);
    return Parse(text, position);
}

std::string TagReader::GetTagName() const
{
    std::string name = m_strTagName;
    for (char& c : name) c = UpperAscii(c);
    return name;
}

bool TagReader::FindAttribut(std::string_view name, std::string& value) const
{
    for (const TagAttribut& a : m_attribute) {
        if (EqualNoCase(a.m_strName, name)) {
            value = a.m_strWert;
            return true;
        }
    }
    return false;
}

bool TagReader::GetString(std::string_view name, std::string& value) const
{
    return FindAttribut(name, value);
}

int TagReader::GetInt(std::string_view name, int def) const
{
    std::string text;
    FindAttribut(name, text);
    // A literal lower-case "0x" and hex digits; else a decimal number with optional sign.
    if (text.size() > 2 && text[0] == '0' && text[1] == 'x' && HexDigit(text[2]) >= 0) {
        std::uint32_t v = 0;
        for (std::size_t i = 2; i < text.size() && HexDigit(text[i]) >= 0; ++i)
            v = (v << 4) | static_cast<std::uint32_t>(HexDigit(text[i]));
        return static_cast<int>(v);
    }
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return def;
    return brn::Atoi(text);
}

double TagReader::GetDouble(std::string_view name, double def) const
{
    std::string text;
    if (!FindAttribut(name, text)) return def;
    return brn::ReadLeadingDouble(text).value_or(def);
}
