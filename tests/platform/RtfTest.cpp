// The rich-text codec: each format both ways, the character escapes, plain text, and damaged input.
#include <gtest/gtest.h>

#include <string>

#include "platform/Folders.h"
#include "platform/Rtf.h"
#include "support/RtfTestLauf.h"

using brn::RtfLauf;
using brn::RtfText;
using brn::test::Lauf;

namespace {

// The runs of one paragraph.
const std::vector<RtfLauf>& Laeufe(const RtfText& t, std::size_t absatz)
{
    static const std::vector<RtfLauf> leer;
    return absatz < t.absaetze.size() ? t.absaetze[absatz].laeufe : leer;
}

}  // namespace

TEST(Rtf, ReadsAWordPadFileWithEveryFormat)
{
    const auto bytes = brn::ReadWholeFile(std::string(BRN_FIXTURES) + "/rtf/wordpad.rtf");
    ASSERT_TRUE(bytes);
    const RtfText t = brn::LeseRtf(*bytes);
    ASSERT_EQ(t.absaetze.size(), 4u);  // the text ends with \par: an empty last paragraph

    EXPECT_EQ(Laeufe(t, 0), std::vector<RtfLauf>{Lauf("Sehr geehrte Damen und Herren,", "Arial", 20)});

    // \pard keeps the character format; each change starts a run.
    const auto& p = Laeufe(t, 1);
    ASSERT_EQ(p.size(), 5u);
    RtfLauf fett = Lauf("Projekt", "Arial", 20);
    fett.bFett = true;
    EXPECT_EQ(p[0], fett);
    EXPECT_EQ(p[1], Lauf(" @PRJNR@: ", "Arial", 20));  // the blank after \b0 delimits, the next is text
    RtfLauf rot = Lauf("Abgasanlage", "Arial", 20);
    rot.bKursiv = true;
    rot.bFarbe = true;
    rot.farbe = 0xFF0000;
    EXPECT_EQ(p[2], rot);
    EXPECT_EQ(p[3], Lauf(" f\xC3\xBCr ", "Arial", 20));  // \'fc: ü in Windows-1252
    RtfLauf unter = Lauf("Geb\xC3\xA4ude", "Arial", 20);
    unter.bUnterstrichen = true;
    EXPECT_EQ(p[4], unter);

    // The picture is skipped; \u8364? is the euro sign and its fallback '?' is dropped.
    EXPECT_EQ(Laeufe(t, 2), std::vector<RtfLauf>{Lauf("Preis 12 \xE2\x82\xAC", "Courier New", 24)});
    EXPECT_TRUE(Laeufe(t, 3).empty());

    EXPECT_EQ(brn::RtfZuText(t), "Sehr geehrte Damen und Herren,\nProjekt @PRJNR@: Abgasanlage f\xC3\xBCr Geb\xC3\xA4ude\nPreis 12 \xE2\x82\xAC\n");
}

TEST(Rtf, CharacterEscapes)
{
    struct Fall { const char* rtf; const char* text; };
    const Fall faelle[] = {
        {R"({\rtf1 Gr\'e4tz})", "Gr\xC3\xA4tz"},
        {R"({\rtf1 \'80 \'E4})", "\xE2\x82\xAC \xC3\xA4"},                    // 0x80 is the euro sign in 1252
        {R"({\rtf1 \u8364?x})", "\xE2\x82\xAC" "x"},
        {R"({\rtf1\uc2 \u8364\'3f\'3fx})", "\xE2\x82\xAC" "x"},                // two fallback bytes
        {R"({\rtf1\uc0 \u228 x})", "\xC3\xA4x"},                               // no fallback
        {R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},                   // a surrogate pair (U+1F600)
        {R"({\rtf1 a\\b\{c\}d})", "a\\b{c}d"},
        {R"({\rtf1 a\tab b\~c})", "a\tb\xC2\xA0" "c"},
        {R"({\rtf1 x{\*\unbekannt geheim}y{\info{\title T}}z})", "xyz"},       // unknown and foreign groups
        {R"({\rtf1 a\unbekanntesWort17 b})", "ab"},                             // unknown word: ignored
        {"{\\rtf1 a\r\nb}", "ab"},                                             // line ends are no text
        {R"({\rtf1 a\line b})", "a\nb"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(brn::RtfZuText(std::string(f.rtf)), f.text) << f.rtf;
}

TEST(Rtf, TextWithoutTheRtfHeaderIsPlain)
{
    EXPECT_FALSE(brn::IstRtf("Bemerkung {\\rtf nicht am Anfang}"));
    EXPECT_TRUE(brn::IstRtf("  \r\n{\\rtf1 x}"));
    const RtfText t = brn::LeseRtf("Zeile 1\r\nZeile \\b 2\nGr\xE4tz");  // Windows-1252 bytes
    ASSERT_EQ(t.absaetze.size(), 3u);
    EXPECT_EQ(Laeufe(t, 1), std::vector<RtfLauf>{Lauf("Zeile \\b 2")});
    EXPECT_EQ(Laeufe(t, 2), std::vector<RtfLauf>{Lauf("Gr\xC3\xA4tz")});
}

TEST(Rtf, RoundTripKeepsEveryFormat)
{
    RtfText t;
    RtfLauf a = Lauf("Arial fett ", "Arial", 24);
    a.bFett = true;
    RtfLauf b = Lauf("kursiv {unterstrichen} \\ blau", "Courier New", 17);
    b.bKursiv = true;
    b.bUnterstrichen = true;
    b.bFarbe = true;
    b.farbe = 0x0000FF;
    RtfLauf c = Lauf("Umlaute \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F, Euro \xE2\x82\xAC, Omega \xCE\xA9, Lachen \xF0\x9F\x98\x80");
    c.bFarbe = true;
    c.farbe = 0x102030;
    RtfLauf d = Lauf("12 beginnt mit Ziffern\tund Tab");
    t.absaetze.push_back({{a, b}});
    t.absaetze.push_back({});  // an empty paragraph
    t.absaetze.push_back({{c, d}});
    const std::string rtf = brn::SchreibeRtf(t);
    for (char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << "the file is 7-bit";
    EXPECT_NE(rtf.find("\\'e4"), std::string::npos);
    EXPECT_NE(rtf.find("\\u937?"), std::string::npos);  // Omega is not in Windows-1252
    EXPECT_EQ(brn::LeseRtf(rtf), t);
}

TEST(Rtf, WhatIsReadIsWrittenSoThatItReadsBackTheSame)
{
    const std::string faelle[] = {
        // Control characters as \uN (CR, LF, 1), a line break, a paragraph separator in a run.
        R"({\rtf1 a\u1?b\u10?c\u13?d\line e\u8233?f\tab g})",
        // Font names: outside Windows-1252 by \uN, Windows-1252 bytes that also look like UTF-8,
        // control bytes, and a ';' given as \u59.
        R"({\rtf1{\fonttbl{\f0\fnil \u24494?\u36719?\u38597?\u40657?;}{\f1 \'c3\'a4;}{\f2 A\'01B\'00\'09C;})"
        R"({\f3 X\u59?Y;}}\f0 eins \f1 zwei \f2 drei \f3 vier})",
        // Plain text with NUL and a control character.
        std::string("Zeile\0mit\x01Null\r\nzwei", 20),
    };
    for (const std::string& f : faelle) {
        const RtfText t = brn::LeseRtf(f);
        EXPECT_EQ(brn::LeseRtf(brn::SchreibeRtf(t)), t) << f;
    }

    const RtfText steuer = brn::LeseRtf(faelle[0]);
    EXPECT_EQ(Laeufe(steuer, 0), std::vector<RtfLauf>{Lauf("a\x01" "b\nc\rd\xE2\x80\xA8" "e\xE2\x80\xA9" "f\tg")});
    const RtfText schriften = brn::LeseRtf(faelle[1]);
    ASSERT_EQ(Laeufe(schriften, 0).size(), 4u);
    EXPECT_EQ(Laeufe(schriften, 0)[0].schrift, "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91");  // 微软雅黑
    EXPECT_EQ(Laeufe(schriften, 0)[1].schrift, "\xC3\x83\xC2\xA4");  // "Ã¤": the bytes are Windows-1252
    EXPECT_EQ(Laeufe(schriften, 0)[2].schrift, "ABC");
    EXPECT_EQ(Laeufe(schriften, 0)[3].schrift, "X;Y");
    EXPECT_EQ(Laeufe(brn::LeseRtf(faelle[2]), 0), std::vector<RtfLauf>{Lauf("Zeilemit\x01Null")});
}

TEST(Rtf, DamagedInputGivesAResult)
{
    const std::string tief = "{\\rtf1 " + std::string(100000, '{') + "innen" + std::string(100000, '}') + "aussen}";
    EXPECT_EQ(brn::RtfZuText(tief), "innenaussen");

    struct Fall { std::string rtf; std::string text; };
    const Fall faelle[] = {
        {R"({\rtf1 offen{\b fett)", "offenfett"},                 // unbalanced: groups never closed
        {R"({\rtf1 a}}}b})", "ab"},                                // closing braces too many
        {R"({\rtf1 x\'4)", "x"},                                   // a cut \'hh
        {R"({\rtf1 x\')", "x"},
        {R"({\rtf1 x\'zz})", "xzz"},
        {R"({\rtf1 \fs99999999999 gross})", "gross"},              // a size beyond any number
        {R"({\rtf1 \bin999999999999 abc})", ""},                   // binary data longer than the file
        {R"({\rtf1 a\bin3 xyzb})", "ab"},
        {R"({\rtf1 \u99999999999?\u-99999999999?x})", "\xEF\xBF\xBF" "x"},
        {R"({\rtf1 \uc99999 \u228 abc})", "\xC3\xA4"},
        {R"({\rtf1 \)", ""},
        {R"({\rtf1 \cf99999 \f-5 farbe})", "farbe"},               // indices beyond the tables
        {"{\\rtf1 " + std::string(100, 'w') + "\\" + std::string(100000, 'q') + " x}", std::string(100, 'w') + "x"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(brn::RtfZuText(f.rtf), f.text) << f.rtf.substr(0, 60);

    const RtfText gross = brn::LeseRtf(R"({\rtf1 \fs99999999999 gross})");
    ASSERT_EQ(Laeufe(gross, 0).size(), 1u);
    EXPECT_GT(Laeufe(gross, 0)[0].nHalbpunkte, 0);
    EXPECT_LE(Laeufe(gross, 0)[0].nHalbpunkte, 3276);  // bounded: no page is larger
}
