// The results table as rich text: the parts of the template, the placeholders, the blocks per row
// kind and group, and when no text comes out. Expected texts are written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "document/CErgebnisRtf.h"
#include "kernel/FakeModul.h"

namespace {

// Value block before the two-column block, as the template must place it.
const std::string kVorlage =
    "{\\rtf1\\ansi\\ansicpg1252\n{<BEGIN>}\n"
    "<HEADER{\\b @HEADER@}\\par\n/HEADER>\n"
    "<ZEILE@BEZEICHNUNG@\\tab @W1@\\tab @W2@\\tab @W3@\\tab @W4@\\tab @W5@\\tab @EINH@\\par\n/ZEILE>\n"
    "<ZEILE2@ZEILE2_1@: @ZEILE2_2@\\par\n/ZEILE2>\n"
    "<INFO{\\i @INFO@}@W5@\\par\n/INFO>\n"
    "{END>}\n}";

struct Zeile {
    const char* nummer;
    int art;
    const char* bez;
    std::vector<std::string> werte;  // W1 ...
    const char* einheit;
};

CAusgabeZeilen Zeilen(const std::vector<Zeile>& liste)
{
    CAusgabeZeilen zeilen;
    for (const Zeile& z : liste) {
        auto p = std::make_unique<CAusgabeZeile>();
        p->LineNummer = z.nummer;
        p->InfoFlag = z.art;
        p->Bezeichnung = z.bez;
        for (std::size_t i = 0; i < z.werte.size(); ++i) p->Wert(static_cast<int>(i) + 1) = z.werte[i];
        p->Einheit = z.einheit;
        zeilen.push_back(std::move(p));
    }
    return zeilen;
}

// Two groups with every row kind; the kind-3 row carries a W5 that its block must not show.
std::vector<Zeile> BeispielZeilen()
{
    return {
        {"01.0.0", 0, "Abgasanlage", {}, ""},
        {"01.1.1", 0, "Abgastemperatur", {"180", "160,5"}, "°C"},
        {"01.1.1", 1, "Bauart", {"Edelstahl"}, ""},
        {"01.1.1", 3, "Bedingung erfüllt", {"", "", "", "", "x"}, ""},
        {"02.0.0", 0, "Verbindungsstück", {"9"}, "m"},
        {"02.1.1", 2, "Hinweis", {}, ""},
        {"02.1.1", 4, "", {"leer"}, ""},
    };
}

// Written by hand from the template: prologue without the "{" before "<BEGIN", one heading per
// group (the heading row itself is not written as a row), blocks by kind, the kind-4 row
// writes nothing, the epilogue after "END>".
const std::string kErwartet =
    "{\\rtf1\\ansi\\ansicpg1252\n"
    "{\\b Abgasanlage}\\par\n"
    "Abgastemperatur\\tab 180\\tab 160,5\\tab \\tab \\tab \\tab °C\\par\n"
    "Bauart: Edelstahl\\par\n"
    "{\\i Bedingung erfüllt}\\par\n"
    "{\\b Verbindungsstück}\\par\n"
    "{\\i Hinweis}\\par\n"
    "}\n}";

TEST(ErgebnisRtf, RowsPouredIntoTheTemplate)
{
    const CAusgabeZeilen zeilen = Zeilen(BeispielZeilen());
    EXPECT_EQ(CErgebnisRtf::Schreibe(CErgebnisRtf::Zerlege(kVorlage), zeilen), kErwartet);
}

TEST(ErgebnisRtf, FirstRowIsAlwaysAHeading)
{
    const CAusgabeZeilen zeilen = Zeilen({{"07.1.1", 3, "Hinweis", {}, ""}, {"07.1.1", 3, "Zweiter", {}, ""}});
    EXPECT_EQ(CErgebnisRtf::Schreibe(CErgebnisRtf::Zerlege(kVorlage), zeilen),
              "{\\rtf1\\ansi\\ansicpg1252\n{\\b Hinweis}\\par\n{\\i Zweiter}\\par\n}\n}");
}

TEST(ErgebnisRtf, GroupHundredIsNotGroupTen)
{
    const CAusgabeZeilen zeilen = Zeilen({{"10.0.0", 3, "Zehn", {}, ""},
                                          {"10.1.0", 3, "a", {}, ""},
                                          {"100.0.0", 3, "Hundert", {}, ""},
                                          {"100.1.0", 3, "b", {}, ""}});
    EXPECT_EQ(CErgebnisRtf::Schreibe(CErgebnisRtf::Zerlege(kVorlage), zeilen),
              "{\\rtf1\\ansi\\ansicpg1252\n{\\b Zehn}\\par\n{\\i a}\\par\n{\\b Hundert}\\par\n{\\i b}\\par\n}\n}");
}

struct FeldFall {
    const char* was;
    const char* feld;
    const char* wert;
    const char* text;
    const char* ergebnis;
};

class RtfFeld : public ::testing::TestWithParam<FeldFall> {};

TEST_P(RtfFeld, FirstPlaceholderOnly)
{
    const FeldFall& f = GetParam();
    EXPECT_EQ(CBrantelDoc::SetzeRtfFeld(f.feld, f.wert, f.text), f.ergebnis) << f.was;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfFeld,
    ::testing::Values(FeldFall{"one", "W1", "7,5", "a @W1@ b", "a 7,5 b"},
                      FeldFall{"second stays", "W1", "7,5", "@W1@|@W1@", "7,5|@W1@"},
                      FeldFall{"none", "W1", "7,5", "a @W2@ b", "a @W2@ b"},
                      FeldFall{"name must match whole", "W", "x", "@W1@", "@W1@"},
                      FeldFall{"value not searched again", "W1", "@W1@", "@W1@ @W1@", "@W1@ @W1@"},
                      FeldFall{"empty value", "EINH", "", "[@EINH@]", "[]"}));

struct BlockFall {
    const char* was;
    std::string vorlage;
    Zeile zeile;
    const char* ergebnis;  // the row block alone
};

class RtfBlock : public ::testing::TestWithParam<BlockFall> {};

TEST_P(RtfBlock, FilledOncePerFieldThenLeftoverValueFieldsBlanked)
{
    const BlockFall& f = GetParam();
    const std::string vorlage = "<BEGIN<HEADERH/HEADER>" + f.vorlage + "END>";
    const CAusgabeZeilen zeilen = Zeilen({{"01.0.0", 0, "Kopf", {}, ""}, f.zeile});
    EXPECT_EQ(CErgebnisRtf::Schreibe(CErgebnisRtf::Zerlege(vorlage), zeilen), std::string("H") + f.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfBlock,
    ::testing::Values(
        // The value fills the first W1, the blanking the second; a third stays.
        BlockFall{"value block, three W1", "<ZEILE@W1@|@W1@|@W1@/ZEILE>", {"01.1.1", 0, "B", {"5"}, ""}, "5||@W1@"},
        // Value fields in the information block are blanked once each.
        BlockFall{"info with W5", "<INFO@INFO@ @W5@/INFO>", {"01.1.1", 3, "Text", {"", "", "", "", "x"}, ""},
                  "Text "},
        BlockFall{"info, two W1", "<INFO@INFO@@W1@@W1@/INFO>", {"01.1.1", 2, "Text", {"x"}, ""}, "Text@W1@"},
        // Only the two-column fields are filled; other fields of the block that are not value fields stay.
        BlockFall{"two-column", "<ZEILE2@ZEILE2_1@=@ZEILE2_2@@EINH@@INFO@/ZEILE2>",
                  {"01.1.1", 1, "Name", {"Wert"}, "kg"}, "Name=Wert@INFO@"},
        BlockFall{"empty-row kind writes nothing", "<INFO@INFO@/INFO>", {"01.1.1", 4, "Text", {}, ""}, ""}));

struct ZerlegeFall {
    const char* was;
    std::string text;
    CErgebnisRtf::Vorlage teile;
};

class RtfZerlege : public ::testing::TestWithParam<ZerlegeFall> {};

TEST_P(RtfZerlege, MarkedParts)
{
    const ZerlegeFall& f = GetParam();
    const CErgebnisRtf::Vorlage v = CErgebnisRtf::Zerlege(f.text);
    EXPECT_EQ(v.strProlog, f.teile.strProlog);
    EXPECT_EQ(v.strEpilog, f.teile.strEpilog);
    EXPECT_EQ(v.strHeader, f.teile.strHeader);
    EXPECT_EQ(v.strZeile2, f.teile.strZeile2);
    EXPECT_EQ(v.strZeile, f.teile.strZeile);
    EXPECT_EQ(v.strInfo, f.teile.strInfo);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfZerlege,
    ::testing::Values(
        ZerlegeFall{"all parts", "ab <BEGIN<HEADERh/HEADER><ZEILEz/ZEILE><ZEILE2y/ZEILE2><INFOi/INFO>END>ep",
                    {"ab", "ep", "h", "y", "z", "i"}},
        // "<ZEILE" also starts "<ZEILE2": a value block after the two-column block takes the rest of it.
        ZerlegeFall{"value block last", "<ZEILE2y/ZEILE2><ZEILEz/ZEILE>END>",
                    {"", "", "", "y", "2y/ZEILE2><ZEILEz", ""}},
        // Without markers the cuts fall where the failed searches put them: an empty prologue and
        // blocks, and an epilogue from the fourth character on.
        ZerlegeFall{"no markers", "0123456789", {"", "3456789", "", "", "", ""}},
        ZerlegeFall{"BEGIN first", "<BEGIN END>", {"", "", "", "", "", ""}}));

// ---- The file and the document --------------------------------------------------------------------

class ErgebnisRtfDatei : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Ini("Datenbank", "Pfad", m_ordner.string());
        brn::ProgramState().m_decimal = ",";
    }
    void Vorlage(const std::string& bytes, const char* name = "tabelle.rtf")
    {
        std::ofstream(m_ordner / name, std::ios::binary) << bytes;
    }
};

TEST_F(ErgebnisRtfDatei, TemplateCutAtNulAndTextInWindows1252)
{
    Vorlage(kVorlage + std::string("\0<HEADERfalsch/HEADER>", 22));
    const CAusgabeZeilen zeilen = Zeilen(BeispielZeilen());
    const auto rtf = CErgebnisRtf::Export(true, CErgebnisRtf::VorlagenPfad(), zeilen);
    ASSERT_TRUE(rtf);
    // "°" 0xB0, "ü" 0xFC in the file's code page.
    std::string erwartet = kErwartet;
    for (auto [utf8, cp] : {std::pair<std::string, std::string>{"°", "\xB0"}, {"ü", "\xFC"}}) {
        for (std::size_t p; (p = erwartet.find(utf8)) != std::string::npos;) erwartet.replace(p, utf8.size(), cp);
    }
    EXPECT_EQ(*rtf, erwartet);
}

TEST_F(ErgebnisRtfDatei, NothingWithoutValidResultOrTemplate)
{
    const CAusgabeZeilen zeilen = Zeilen(BeispielZeilen());
    EXPECT_FALSE(CErgebnisRtf::Export(true, CErgebnisRtf::VorlagenPfad(), zeilen));  // no template
    Vorlage(kVorlage);
    EXPECT_FALSE(CErgebnisRtf::Export(false, CErgebnisRtf::VorlagenPfad(), zeilen));  // no valid result
    EXPECT_TRUE(CErgebnisRtf::Export(true, CErgebnisRtf::VorlagenPfad(), zeilen));
}

// The head of a chain whose calculation-detail rows a test gives.
class ListenModul : public FakeModul {
public:
    ListenModul(FakeLog& log, std::vector<Zeile> zeilen)
        : FakeModul(log, ModulKlasse::SKopf, "Kopf"), m_zeilen(std::move(zeilen))
    {
    }
    void GetRechenTabelle(CAusgabeZeilen& zeilen, int& nZaehler) override
    {
        ++nZaehler;
        for (auto& z : Zeilen(m_zeilen)) zeilen.push_back(std::move(z));
    }
    std::vector<Zeile> m_zeilen;
};

TEST_F(ErgebnisRtfDatei, DocumentTakesTheChainRowsOrTheInternalValues)
{
    Vorlage(kVorlage, "TABELLE.RTF");  // found without regard to case
    FakeLog log;
    ListenModul kopf(log, {{"03.0.0", 0, "Kopf", {}, ""}, {"03.1.1", 1, "Zug", {"12"}, ""}});
    CBrantelDoc doc;
    doc.RootModul = &kopf;

    brn::ProgramState().m_ergebnisGueltig = false;
    EXPECT_FALSE(doc.WriteErgebnisRtf());

    brn::ProgramState().m_ergebnisGueltig = true;
    auto rtf = doc.WriteErgebnisRtf();
    ASSERT_TRUE(rtf);
    EXPECT_EQ(*rtf, "{\\rtf1\\ansi\\ansicpg1252\n{\\b Kopf}\\par\nZug: 12\\par\n}\n}");

    // Multiple occupancy: the internal values, not the chain; without a calculated state only
    // their heading.
    doc.Mehrfachbelegung = 1;
    rtf = doc.WriteErgebnisRtf();
    ASSERT_TRUE(rtf);
    EXPECT_EQ(*rtf, "{\\rtf1\\ansi\\ansicpg1252\n{\\b Interne Werte der Berechnung}\\par\n}\n}");
    doc.RootModul = nullptr;
}

}  // namespace
