#pragma once
// Reader of the tag notation: <NAME KEY=value KEY="quoted value"> ... </NAME>.
// One tag per call; the caller owns the text and the read position.
#include <string>
#include <string_view>
#include <vector>

struct TagAttribut {
    std::string m_strName;
    std::string m_strWert;
};

class TagReader {
public:
    // Next tag at or after text[position]; text between tags is passed over. True when a complete
    // tag was read; the position then points just behind it. Without a '<' the position stays.
    bool FindTag(std::string_view text, int& position);
    // One tag beginning at text[position] after optional blanks; true when it was closed by '>'.
    bool Parse(std::string_view text, int& position);
    void Reset();

    std::string GetTagName() const;  // upper case
    bool IsEndTag() const { return m_bEndTag; }
    bool GetString(std::string_view name, std::string& value) const;
    int GetInt(std::string_view name, int def) const;        // "0x1F" hex, else decimal
    double GetDouble(std::string_view name, double def) const;

    const std::vector<TagAttribut>& Attribute() const { return m_attribute; }

private:
    enum Klasse : char { Ende = 0, Blank = 0x20, Quote = 0x22, Slash = 0x2F, Open = 0x3C, Equals = 0x3D,
                         Close = 0x3E, Sonst = 0x40, Buchstabe = 0x41 };
    static Klasse KlasseVon(char c);
    Klasse Aktuell() const;
    void SkipBlanks();
    bool ReadWord(std::string& word);
    bool ReadValue(std::string& value);
    bool FindAttribut(std::string_view name, std::string& value) const;

    std::string m_strTagName;
    bool m_bEndTag = false;
    std::vector<TagAttribut> m_attribute;
    std::string_view m_text;
    std::size_t m_cursor = 0;
};
