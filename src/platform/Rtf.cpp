/*
 * Reads rich text into paragraphs of equally formatted runs, writes such paragraphs back as RTF,
 * and converts both ways between them and plain text. Reading is a single forward pass: braces
 * push and pop a copy of the current state, control words change the top of that stack, and each
 * character is routed by the state's destination to the text, the font table or the colour table.
 * Fonts and colours are looked up when a character arrives, so their tables must stand before the
 * text that uses them. The writer emits only forms the reader understands, and run text is UTF-8
 * throughout.
 */
#include "platform/Rtf.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/Codepage.h"

namespace brn {
namespace {

// What \line becomes inside a run's text. SchreibeText turns it back into \line and RtfZuText into
// a plain '\n', so it never splits a paragraph.
constexpr char32_t kZeilenumbruch = 0x2028;
// Deeper groups share the state of the deepest kept one: their number only costs a counter.
constexpr std::size_t kMaxTiefe = 256;
constexpr int kMaxHalbpunkte = 3276;  // 1638 pt, beyond any page
constexpr std::size_t kMaxSchriftname = 256;  // bytes of a face name

// Where the characters of the current group go: into the document, into a font name, into the
// colour table (where only ';' counts), or nowhere.
enum class Ziel { Text, Schriften, Farben, Ueberspringen };

// What one group may change. '{' copies it and '}' throws the copy away, which is how formatting
// and destination fall back to the outer group's values without any undo code.
struct Zustand {
    Ziel ziel = Ziel::Text;
    int nSchrift = -1;  // -1: the default font
    int nHalbpunkte = 0;
    bool bFett = false, bKursiv = false, bUnterstrichen = false;
    int nFarbe = 0;     // 0: automatic
    int nUc = 1;        // fallback characters after \uN

    void Plain()
    {
        nSchrift = -1;
        nHalbpunkte = 0;
        bFett = bKursiv = bUnterstrichen = false;
        nFarbe = 0;
    }
};

bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
// Value of one hex digit, or -1 for another character, which Symbol uses to detect a damaged \'xx.
int HexWert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups that hold no text of the document.
bool IstFremdesZiel(std::string_view w)
{
    // These words open a skipped group even without a leading \*. A destination marked with \*
    // needs no entry here, since Symbol skips it whatever its name.
    static constexpr std::string_view kZiele[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "fldinst", "object", "listtable", "listoverridetable", "rsidtbl", "generator",
        "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "footnote",
        "annotation", "nonshppict", "shp", "shpinst", "filetbl", "revtbl", "pgdsctbl", "template"};
    return std::find(std::begin(kZiele), std::end(kZiele), w) != std::end(kZiele);
}

// The reader. It keeps only a view, so the bytes must outlive it, and Lies moves the result out,
// so one object reads one text.
class CLeser {
public:
    // The base state lies below the first '{', so Z() has an element even for text outside all
    // groups. Schliesse never pops it.
    explicit CLeser(std::string_view s) : m_s(s) { m_stapel.push_back(Zustand{}); }

    RtfText Lies()
    {
        while (m_i < m_s.size()) {
            const char c = m_s[m_i];
            if (c == '{') {
                ++m_i;
                m_nUeberspringen = 0;
                if (m_stapel.size() < kMaxTiefe) m_stapel.push_back(m_stapel.back());
                else ++m_nUeberTiefe;
            } else if (c == '}') {
                ++m_i;
                m_nUeberspringen = 0;
                Schliesse();
            } else if (c == '\\') {
                ++m_i;
                Steuerung();
            } else if (c == '\r' || c == '\n') {
                ++m_i;
            } else {
                ++m_i;
                Zeichen(static_cast<unsigned char>(c));
            }
        }
        // \par only separates paragraphs, so the last one is closed here. An RTF text with n \par
        // therefore gives n + 1 paragraphs, the last possibly empty.
        AbsatzEnde();
        return std::move(m_text);
    }

private:
    Zustand& Z() { return m_stapel.back(); }

    void Schliesse()
    {
        // Groups beyond kMaxTiefe were only counted, so their closing braces are paid off first.
        // Otherwise they would pop states that belong to outer groups.
        if (m_nUeberTiefe > 0) {
            --m_nUeberTiefe;
            return;
        }
        if (m_stapel.size() <= 1) return;  // a brace too many closes nothing
        const Ziel ziel = Z().ziel;
        // The destination has to be read before the pop. Both sides must be the font table: a
        // skipped group inside an entry must not cut the name short.
        m_stapel.pop_back();
        // A font entry may stand in a group of its own: its end ends the name as ';' does.
        if (ziel == Ziel::Schriften && Z().ziel == Ziel::Schriften) SchriftFertig();
    }

    // One character of the document in Windows-1252 (byte) form, or a code point.
    void Zeichen(unsigned char b)
    {
        if (m_nUeberspringen > 0) {
            --m_nUeberspringen;
            return;
        }
        const Ziel ziel = Z().ziel;
        if (ziel == Ziel::Schriften) {
            if (b == ';') SchriftFertig();
            else SchriftZeichen(Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&b), 1)));
        } else if (ziel == Ziel::Farben) {
            if (b == ';') {
                m_farben.push_back(m_farbe);
                // Back to automatic, so an entry with no components, such as the empty first one,
                // is stored as -1.
                m_farbe = -1;
            }
        } else if (ziel == Ziel::Text && (b >= 0x20 || b == '\t')) {
            std::string u = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&b), 1));
            Text(u);
        }
    }

    void CodePunkt(char32_t cp)
    {
        const Ziel ziel = Z().ziel;
        if ((ziel != Ziel::Text && ziel != Ziel::Schriften) || cp == 0) return;
        std::string u;
        AppendUtf8(u, cp);
        if (ziel == Ziel::Schriften) SchriftZeichen(u);
        else Text(u);
    }

    // One character of a font name (UTF-8). A face holds no control characters: the writer cannot
    // write them there, so they are dropped here.
    void SchriftZeichen(const std::string& u)
    {
        if (u.size() == 1 && static_cast<unsigned char>(u[0]) < 0x20) return;
        // A character is added whole or not at all, so the limit never cuts a UTF-8 sequence in
        // two.
        if (m_schriftName.size() + u.size() <= kMaxSchriftname) m_schriftName += u;
    }

    // Appends to the paragraph's last run when the format is the same, else starts a new one.
    // Words that change nothing in effect, such as \b0 on text that is not bold, so do not split
    // runs.
    void Text(const std::string& u)
    {
        const Zustand& z = Z();
        RtfLauf format;
        // The group's own \f goes before the \deff default. A number the font table does not hold
        // leaves the face empty.
        if (z.nSchrift >= 0 || m_bDeff) {
            auto it = m_schriften.find(z.nSchrift >= 0 ? z.nSchrift : m_nDeff);
            if (it != m_schriften.end()) format.schrift = it->second;
        }
        format.nHalbpunkte = z.nHalbpunkte;
        format.bFett = z.bFett;
        format.bKursiv = z.bKursiv;
        format.bUnterstrichen = z.bUnterstrichen;
        // Index 0 is the automatic colour. An index past the table or an entry of -1 also leaves
        // the run without a colour of its own.
        if (z.nFarbe > 0 && static_cast<std::size_t>(z.nFarbe) < m_farben.size() && m_farben[z.nFarbe] >= 0) {
            format.bFarbe = true;
            format.farbe = static_cast<std::uint32_t>(m_farben[z.nFarbe]);
        }
        auto& laeufe = m_absatz.laeufe;
        if (laeufe.empty() || !laeufe.back().GleichesFormat(format)) laeufe.push_back(std::move(format));
        // Table cells become tab-separated: the ends of the cells before this text.
        laeufe.back().text.append(m_nZellen, '\t');
        // Cell ends are held back until text follows: "a\cell b\cell\row" gives "a", a tab and
        // "b", with no tab at the end because AbsatzEnde drops the waiting one.
        m_nZellen = 0;
        laeufe.back().text += u;
    }

    void AbsatzEnde()
    {
        m_nZellen = 0;  // a row's last cell end separates nothing
        m_text.absaetze.push_back(std::move(m_absatz));
        // After the move the content is unspecified, so the next paragraph starts from a fresh
        // object.
        m_absatz = RtfAbsatz{};
    }

    // Stores the collected name under the current font number. It may be called twice for one
    // entry, by ';' and then by '}': the second call finds an empty name and changes nothing.
    void SchriftFertig()
    {
        if (m_nSchriftNr >= 0 && !m_schriftName.empty()) {
            while (!m_schriftName.empty() && m_schriftName.back() == ' ') m_schriftName.pop_back();
            m_schriften[m_nSchriftNr] = m_schriftName;  // UTF-8 already, decoded like the text
        }
        m_schriftName.clear();
    }

    // After the backslash.
    void Steuerung()
    {
        if (m_i >= m_s.size()) return;
        const char c = m_s[m_i];
        if (!IstBuchstabe(c)) {
            ++m_i;
            Symbol(c);
            return;
        }
        std::string wort;
        while (m_i < m_s.size() && IstBuchstabe(m_s[m_i])) {
            // A longer word is cut but still consumed to its end, so its tail does not show up as
            // text.
            if (wort.size() < 32) wort += m_s[m_i];
            ++m_i;
        }
        bool bParam = false;
        long long n = 0;
        bool bNegativ = false;
        // The minus belongs to the word only when a digit follows. In "\b-x" it stays in the text.
        if (m_i < m_s.size() && m_s[m_i] == '-' && m_i + 1 < m_s.size() && IstZiffer(m_s[m_i + 1])) {
            bNegativ = true;
            ++m_i;
        }
        while (m_i < m_s.size() && IstZiffer(m_s[m_i])) {
            bParam = true;
            if (n < 100000000000LL) n = n * 10 + (m_s[m_i] - '0');  // beyond any sense, and no overflow
            ++m_i;
        }
        if (bNegativ) n = -n;
        // One blank ends the control word and is part of it. A second one is text.
        if (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
        // The limits are symmetric, so p can be negated without overflow. The wider n is passed
        // along for \bin, whose count is checked against the bytes left.
        const int p = static_cast<int>(std::clamp<long long>(n, -2147483647LL, 2147483647LL));
        Wort(wort, bParam, p, n);
    }

    void Symbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}': Zeichen(static_cast<unsigned char>(c)); break;
        case '~': Unicode(0x00A0); break;
        case '_': Unicode(0x2011); break;
        // Skips the group up to its '}', where the outer state and its destination return.
        case '*': Z().ziel = Ziel::Ueberspringen; break;
        case '\'': {
            const int h = m_i < m_s.size() ? HexWert(m_s[m_i]) : -1;
            const int l = m_i + 1 < m_s.size() ? HexWert(m_s[m_i + 1]) : -1;
            if (h < 0) return;  // damaged: what follows is read as usual
            if (l < 0) {        // one digit only: dropped
                ++m_i;
                return;
            }
            m_i += 2;
            // For example \'e4 gives 14 * 16 + 4 = 228, which is "ä" in Windows-1252.
            Zeichen(static_cast<unsigned char>(h * 16 + l));
            break;
        }
        // A backslash before a line end means \par. With "\r\n" the '\n' left over is ignored by
        // Lies, so only one paragraph ends.
        case '\r': case '\n': Wort("par", false, 0, 0); break;
        default: break;  // \- optional hyphen, \| and the rest: nothing
        }
    }

    void Unicode(char32_t cp)
    {
        if (m_nUeberspringen > 0) {
            --m_nUeberspringen;
            return;
        }
        CodePunkt(cp);
    }

    void Wort(const std::string& w, bool bParam, int p, long long n)
    {
        // The reference stays valid to the end: nothing called from here pushes to or pops from
        // m_stapel.
        Zustand& z = Z();
        // Control words stand for one fallback character each.
        if (m_nUeberspringen > 0 && w != "u" && w != "bin") {
            --m_nUeberspringen;
            return;
        }
        if (w == "bin") {
            // Binary data: skipped by its count, never read past the end.
            const long long rest = static_cast<long long>(m_s.size() - m_i);
            // Done even in a skipped group, because braces within the binary data would otherwise
            // be taken for group ends. A missing or negative count skips nothing.
            m_i += static_cast<std::size_t>(std::clamp<long long>(bParam ? n : 0, 0, rest));
            return;
        }
        if (w == "u") {
            if (!bParam) return;
            int v = p;
            if (v < 0) v += 65536;
            char32_t cp = static_cast<char32_t>(std::clamp(v, 0, 0xFFFF));
            m_nUeberspringen = 0;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                m_nHoch = cp;
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                if (m_nHoch) CodePunkt(0x10000 + ((m_nHoch - 0xD800) << 10) + (cp - 0xDC00));
                m_nHoch = 0;
            } else {
                m_nHoch = 0;
                CodePunkt(cp);
            }
            m_nUeberspringen = z.nUc;
            return;
        }
        if (w == "uc") { z.nUc = std::clamp(p, 0, 16); return; }
        // Stands before the destination words, so a \fonttbl or \colortbl inside a skipped group
        // cannot switch reading on again.
        if (z.ziel == Ziel::Ueberspringen) return;
        if (w == "fonttbl") { z.ziel = Ziel::Schriften; m_schriftName.clear(); return; }
        if (w == "colortbl") { z.ziel = Ziel::Farben; m_farbe = -1; return; }
        if (IstFremdesZiel(w)) { z.ziel = Ziel::Ueberspringen; return; }
        if (z.ziel == Ziel::Schriften) {
            if (w == "f" && bParam) {
                // Stores a name not yet ended by ';' under the old number before the new number is
                // taken.
                SchriftFertig();
                m_nSchriftNr = p;
            }
            return;
        }
        if (z.ziel == Ziel::Farben) {
            const int k = std::clamp(p, 0, 255);
            // -1 has all bits set and would spoil the masks, so the first component starts from 0.
            // \red255\green128\blue0 gives 0xFF8000.
            const int alt = m_farbe < 0 ? 0 : m_farbe;
            if (w == "red") m_farbe = (alt & 0x00FFFF) | (k << 16);
            else if (w == "green") m_farbe = (alt & 0xFF00FF) | (k << 8);
            else if (w == "blue") m_farbe = (alt & 0xFFFF00) | k;
            return;
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool bAn = !bParam || p != 0;
        if (w == "par" || w == "row" || w == "nestrow") AbsatzEnde();
        else if (w == "cell" || w == "nestcell") ++m_nZellen;
        else if (w == "line") Unicode(kZeilenumbruch);
        else if (w == "tab") Unicode('\t');
        else if (w == "emdash") Unicode(0x2014);
        else if (w == "endash") Unicode(0x2013);
        else if (w == "bullet") Unicode(0x2022);
        else if (w == "lquote") Unicode(0x2018);
        else if (w == "rquote") Unicode(0x2019);
        else if (w == "ldblquote") Unicode(0x201C);
        else if (w == "rdblquote") Unicode(0x201D);
        else if (w == "plain") z.Plain();
        else if (w == "deff") { m_bDeff = true; m_nDeff = p; }
        else if (w == "f") z.nSchrift = bParam ? std::max(p, 0) : -1;
        else if (w == "fs") z.nHalbpunkte = bParam && p > 0 ? std::min(p, kMaxHalbpunkte) : 0;
        else if (w == "b") z.bFett = bAn;
        else if (w == "i") z.bKursiv = bAn;
        else if (w == "ul") z.bUnterstrichen = bAn;
        else if (w == "ulnone") z.bUnterstrichen = false;
        else if (w == "cf") z.nFarbe = std::max(p, 0);
    }

    std::string_view m_s;
    // Next byte to read. It only moves forward and never passes the end of m_s.
    std::size_t m_i = 0;
    std::vector<Zustand> m_stapel;
    std::size_t m_nUeberTiefe = 0;
    int m_nUeberspringen = 0;  // fallback characters of the last \uN still to drop
    char32_t m_nHoch = 0;      // a high surrogate waiting for its pair

    std::map<int, std::string> m_schriften;
    // Number of the font entry being read; -1 until the table names one, and a name before that is
    // not stored.
    int m_nSchriftNr = -1;
    std::string m_schriftName;  // UTF-8
    bool m_bDeff = false;
    int m_nDeff = 0;
    std::vector<long> m_farben;  // -1: automatic
    long m_farbe = -1;

    RtfText m_text;
    RtfAbsatz m_absatz;
    std::size_t m_nZellen = 0;  // cell ends not yet written
};

// bSchrift: a font name, which holds no control character and ends at ';'.
void SchreibeText(std::string& out, std::string_view utf8, bool bSchrift = false)
{
    // Through UTF-32: each code point becomes a Windows-1252 byte or \uN. Control characters go as
    // \uN too ("\line" and "\tab" are what the reader makes of U+2028 and a tab), so they read
    // back as they were; NUL cannot be written and is dropped, as the reader drops it.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        // Length from the lead byte. A continuation byte on its own, or a sequence cut off by the
        // end of the text, counts as one byte and is written as a question mark.
        std::size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 1;
        if (i + len > utf8.size()) len = 1;
        const std::string_view zeichen = utf8.substr(i, len);
        i += len;
        if (len == 1) {
            const char c = zeichen[0];
            char buf[16];
            if (c == '\\' || c == '{' || c == '}') { out += '\\'; out += c; }
            else if (bSchrift && (b0 < 0x20 || c == ';')) {
                if (c == ';') out += "\\u59?";  // a literal ';' would end the name
            }
            else if (c == '\t') out += "\\tab ";
            else if (b0 > 0 && b0 < 0x20) {
                std::snprintf(buf, sizeof buf, "\\u%u?", static_cast<unsigned>(b0));
                out += buf;
            }
            else if (b0 >= 0x20 && b0 < 0x80) out += c;
            else if (b0 >= 0x80) out += "\\'3f";  // a stray byte
            continue;
        }
        std::string u32;  // the code point
        char32_t cp = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
        // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(zeichen[k]) & 0x3F);
        if (cp == kZeilenumbruch) { out += "\\line "; continue; }
        const std::string cp1252 = Utf8ToCp1252(zeichen);
        char buf[24];
        // "?" means no Windows-1252 character here, since a real question mark is a single byte
        // and was handled above.
        if (cp1252 != "?") {
            std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned char>(cp1252[0]));
            out += buf;
            continue;
        }
        auto einheit = [&](unsigned v) {
            std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v))));
            out += buf;
        };
        // Above U+FFFF the code point goes out as two units, the high half first; the reader joins
        // them only in that order.
        if (cp >= 0x10000) {
            einheit(0xD800 + ((cp - 0x10000) >> 10));
            einheit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            einheit(cp);
        }
    }
}

}  // namespace

bool IstRtf(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    // An empty or blank text gives an empty piece here, not an exception, because i is at most the
    // size.
    return text.substr(i, 5) == "{\\rtf";
}

RtfText LeseRtf(std::string_view bytes)
{
    // Text without the RTF start is taken as plain text, so callers can pass either kind.
    if (!IstRtf(bytes)) return TextZuRtf(FileTextToUtf8(bytes));
    return CLeser(bytes).Lies();
}

std::string SchreibeRtf(const RtfText& text)
{
    std::vector<std::string> schriften;
    std::vector<std::uint32_t> farben;
    // First pass: each face and colour is listed once, in order of first use. Its place in the
    // list is the number the second pass writes.
    for (const RtfAbsatz& a : text.absaetze)
        for (const RtfLauf& l : a.laeufe) {
            if (!l.schrift.empty() && std::find(schriften.begin(), schriften.end(), l.schrift) == schriften.end())
                schriften.push_back(l.schrift);
            if (l.bFarbe && std::find(farben.begin(), farben.end(), l.farbe) == farben.end()) farben.push_back(l.farbe);
        }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    char buf[64];
    // No \deff: a run without a face stays without one when read back.
    out += "{\\fonttbl";
    for (std::size_t k = 0; k < schriften.size(); ++k) {
        std::snprintf(buf, sizeof buf, "{\\f%zu\\fnil ", k);
        out += buf;
        SchreibeText(out, schriften[k], true);
        out += ";}";
    }
    // The lone ';' is entry 0, the automatic colour, so the colours of the list count from 1.
    out += "}\r\n{\\colortbl;";
    for (std::uint32_t f : farben) {
        std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", (f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
        out += buf;
    }
    out += "}\r\n";
    for (std::size_t a = 0; a < text.absaetze.size(); ++a) {
        // Between paragraphs only, as the reader closes the last one itself. One \par too many
        // would add an empty paragraph with each save.
        if (a > 0) out += "\\par\r\n";
        out += "\\pard";
        for (const RtfLauf& l : text.absaetze[a].laeufe) {
            // Every run starts from the plain format, so only what is set has to be written and
            // nothing carries over from the run before.
            out += "\\plain";
            if (!l.schrift.empty()) {
                const auto k = std::find(schriften.begin(), schriften.end(), l.schrift) - schriften.begin();
                std::snprintf(buf, sizeof buf, "\\f%td", k);
                out += buf;
            }
            if (l.nHalbpunkte > 0) {
                std::snprintf(buf, sizeof buf, "\\fs%d", l.nHalbpunkte);
                out += buf;
            }
            if (l.bFett) out += "\\b";
            if (l.bKursiv) out += "\\i";
            if (l.bUnterstrichen) out += "\\ul";
            if (l.bFarbe) {
                // The + 1 steps over the automatic entry: the first colour of the list is \cf1.
                const auto k = std::find(farben.begin(), farben.end(), l.farbe) - farben.begin() + 1;
                std::snprintf(buf, sizeof buf, "\\cf%td", k);
                out += buf;
            }
            // Ends the last control word and is consumed with it. Without it a run "7" after \fs24
            // would read as \fs247, and a leading blank of the text would be lost.
            out += ' ';
            SchreibeText(out, l.text);
        }
    }
    out += "}";
    return out;
}

std::string RtfZuText(const RtfText& text)
{
    std::string out;
    for (std::size_t a = 0; a < text.absaetze.size(); ++a) {
        if (a > 0) out += '\n';
        for (const RtfLauf& l : text.absaetze[a].laeufe) out += l.text;
    }
    // Line breaks inside a paragraph are plain line ends here.
    std::string umbruch;
    AppendUtf8(umbruch, kZeilenumbruch);
    // The search goes on at p + 1 because the replacement is one byte long, so two line breaks in
    // a row are both found.
    for (std::size_t p = out.find(umbruch); p != std::string::npos; p = out.find(umbruch, p + 1)) out.replace(p, umbruch.size(), "\n");
    return out;
}

std::string RtfZuText(std::string_view bytes) { return RtfZuText(LeseRtf(bytes)); }

RtfText TextZuRtf(std::string_view text)
{
    // NUL is no character of a text: RTF cannot carry it.
    std::string ohneNull;
    if (text.find('\0') != std::string_view::npos) {
        // The copy is declared outside the block because text views it from here on.
        ohneNull.assign(text);
        std::erase(ohneNull, '\0');
        text = ohneNull;
    }
    RtfText r;
    std::size_t start = 0;
    while (true) {
        std::size_t e = text.find_first_of("\r\n", start);
        // With no line end left, the piece runs to the end of the text. An empty text gives one
        // paragraph without runs, and "a\n" gives two.
        const std::string_view zeile = text.substr(start, e == std::string_view::npos ? std::string_view::npos : e - start);
        RtfAbsatz a;
        if (!zeile.empty()) {
            RtfLauf l;
            l.text = std::string(zeile);
            a.laeufe.push_back(std::move(l));
        }
        r.absaetze.push_back(std::move(a));
        if (e == std::string_view::npos) break;
        // "\r\n" counts as one line end: in "a\r\nb" e is 1 and the next line starts at 3. A lone
        // '\r' or '\n' moves on by one.
        start = e + ((text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ? 2 : 1);
    }
    return r;
}

}  // namespace brn
