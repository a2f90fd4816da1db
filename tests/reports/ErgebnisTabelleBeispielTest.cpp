// The results table of the sample projects, end to end: open, calculate, pour the rows into a
// small template. Single occupancy shows the chain's calculation details and the outlet table;
// multiple occupancy shows the trace of every section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calculation/EinzelbelegungUmgebung.h"
#include "document/CErgebnisRtf.h"
#include "elements/fittings/GeraeteHilfen.h"
#include "elements/sections/CVerb.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace {

namespace fs = std::filesystem;

fs::path Beispiel(const char* name) { return fs::path(BRN_FIXTURES) / ".." / ".." / "data" / "examples" / name; }

std::string Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ErgebnisTabelleBeispiel : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::ProgramState().m_decimal = ",";
        // The catalogue folder holds the template as it is shipped.
        ASSERT_TRUE(fs::exists(m_ordner->Path() / "db" / "tabelle.rtf"));
    }
    // The sample opened from a copy and calculated.
    std::unique_ptr<CBrantelDoc> Gerechnet(const char* name)
    {
        const fs::path kopie = m_ordner->Path() / name;
        fs::copy_file(Beispiel(name), kopie);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        doc->SetView(&m_view);
        doc->OnBerechnung();
        EXPECT_EQ(doc->ErgebnisGueltig, 1);
        return doc;
    }
};

TEST_F(ErgebnisTabelleBeispiel, WoodStoveShowsTheOutletTableWithItsInnerWallTemperature)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    const auto rtf = doc->WriteErgebnisRtf();
    ASSERT_TRUE(rtf);
    const std::string text = brn::Cp1252ToUtf8(*rtf);
    EXPECT_NE(text.find("Mündung"), std::string::npos);
    EXPECT_NE(text.find("Verbindungsstück"), std::string::npos);  // the chain's details come first
    EXPECT_LT(text.find("Verbindungsstück"), text.find("Mündung"));

    // The sample's key results record T_iob = 70.13 °C (worked by hand to 70.134 °C beside the sample).
    const std::string kennwerte = Lies(Beispiel("Holzofen-Mauerwerk.ergebnis.txt"));
    const std::size_t k = kennwerte.find("Tiob ");
    ASSERT_NE(k, std::string::npos);
    const auto tiobSample = brn::ParseDouble(kennwerte.substr(k + 5, kennwerte.find(' ', k + 5) - k - 5));
    ASSERT_TRUE(tiobSample);
    const std::string label = "Innenwandtemperatur :\\tab ";
    const std::size_t z = text.find(label);
    ASSERT_NE(z, std::string::npos);
    std::string zahl;
    for (std::size_t i = z + label.size(); i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) ||
                                                               text[i] == ',' || text[i] == '-');
         ++i)
        zahl += text[i] == ',' ? '.' : text[i];
    const auto tiob = brn::ParseDouble(zahl);
    ASSERT_TRUE(tiob) << zahl;
    EXPECT_NEAR(*tiob, *tiobSample, 0.01);
}

// The trace rows of every section, asked from the chimney head once for the first five cases, as
// the document does per window, poured into the results table's template. (The table's title and
// column legend are the document's part.)
TEST_F(ErgebnisTabelleBeispiel, TwoFloorSystemTracesEverySectionUnderItsCaptionInCapitals)
{
    auto doc = Gerechnet("Mehrfach-2-Geschosse.bn3");
    CAusgabeZeilen zeilen;
    int nZaehler = 1;
    doc->RootModul->GetErgebnisTabelle(0, 5, nZaehler, zeilen);
    const auto rtf = CErgebnisRtf::Export(true, CErgebnisRtf::VorlagenPfad(), zeilen);
    ASSERT_TRUE(rtf);
    const std::string text = brn::Cp1252ToUtf8(*rtf);
    int nAbschnitte = 0;
    for (const auto& s : doc->SchornListe) {
        const std::string titel = fnGross(s->GetBezeichnung());
        EXPECT_NE(text.find(titel), std::string::npos) << titel;
        ++nAbschnitte;
    }
    for (const auto& v : doc->VerbListe) {
        const std::string titel = fnGross(v->GetBezeichnung());
        EXPECT_NE(text.find(titel), std::string::npos) << titel;
        ++nAbschnitte;
    }
    EXPECT_GE(nAbschnitte, 4);
    EXPECT_NE(text.find("Abgasmassenstrom im Abschnitt"), std::string::npos);
}

// The document's own results table of multiple occupancy: the internal values under their
// heading, with every section's caption in capitals.
TEST_F(ErgebnisTabelleBeispiel, TwoFloorResultsTableHoldsTheInternalValuesAndEverySection)
{
    auto doc = Gerechnet("Mehrfach-2-Geschosse.bn3");
    const auto rtf = doc->WriteErgebnisRtf();
    ASSERT_TRUE(rtf);
    const std::string text = brn::Cp1252ToUtf8(*rtf);
    EXPECT_NE(text.find("Interne Werte der Berechnung"), std::string::npos);
    for (const auto& s : doc->SchornListe)
        EXPECT_NE(text.find(fnGross(s->GetBezeichnung())), std::string::npos) << s->GetBezeichnung();
    for (const auto& v : doc->VerbListe)
        EXPECT_NE(text.find(fnGross(v->GetBezeichnung())), std::string::npos) << v->GetBezeichnung();
}

}  // namespace
