#pragma once
// The rich text of remarks and text fields: the small part of RTF the program needs, both ways.
// Paragraphs of runs with font face, size, bold, italic, underline and colour. Anything else in a
// file (styles, pictures, fields' instructions, unknown "\*" groups) is skipped, never fatal: damaged
// or hostile input gives a result, with memory and time bounded by the input's length.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

struct RtfLauf {
    std::string text;          // UTF-8; U+2028 stands for a line break inside the paragraph
    std::string schrift;       // font face; empty: the reader's default
    int nHalbpunkte = 0;       // size in half points (\fs); 0: not given
    bool bFett = false;
    bool bKursiv = false;
    bool bUnterstrichen = false;
    bool bFarbe = false;       // false: automatic colour
    std::uint32_t farbe = 0;   // 0xRRGGBB while bFarbe

    bool GleichesFormat(const RtfLauf& o) const
    {
        return schrift == o.schrift && nHalbpunkte == o.nHalbpunkte && bFett == o.bFett && bKursiv == o.bKursiv &&
               bUnterstrichen == o.bUnterstrichen && bFarbe == o.bFarbe && (!bFarbe || farbe == o.farbe);
    }
    bool operator==(const RtfLauf& o) const { return text == o.text && GleichesFormat(o); }
};

struct RtfAbsatz {
    std::vector<RtfLauf> laeufe;
    bool operator==(const RtfAbsatz&) const = default;
};

struct RtfText {
    std::vector<RtfAbsatz> absaetze;  // a read gives at least one
    bool operator==(const RtfText&) const = default;
};

// True when the text (after leading white space) begins with "{\rtf".
bool IstRtf(std::string_view text);

// Reads RTF bytes; text that is not RTF is plain text (UTF-8 when valid, else Windows-1252), one
// paragraph per line. "\'hh" is Windows-1252, "\uN" a UTF-16 unit followed by "\ucN" fallback
// characters, in the text and in the font names alike. Runs of one format that follow each other
// are joined. A table row is one paragraph with its cells separated by tabs. NUL is dropped, and so
// are control characters in font names: RTF written by SchreibeRtf cannot hold them.
RtfText LeseRtf(std::string_view bytes);

// RTF of the text: 7-bit bytes, "\'hh" for Windows-1252 characters, "\uN?" for the rest and for
// control characters, so that what LeseRtf gives reads back the same.
std::string SchreibeRtf(const RtfText& text);

// The plain text, paragraphs joined by "\n", line breaks as "\n".
std::string RtfZuText(const RtfText& text);
std::string RtfZuText(std::string_view bytes);
// A plain text (UTF-8) as one run per line.
RtfText TextZuRtf(std::string_view text);

}  // namespace brn
