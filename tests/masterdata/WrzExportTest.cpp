// The maintenance commands of the heat-generator table: the export of listed records, the
// plausibility check and the duplicate clean-up, with their exact bytes and their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WrzTestDaten.h"
#include "dialogs/masterdata/WrzSuche.h"
#include "dialogs/masterdata/WrzWartung.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p)
{
    const auto b = brn::ReadWholeFile(p);
    return b ? *b : std::string("<fehlt>");
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(text.substr(a, e - a));
    if (a < text.size()) z.push_back(text.substr(a));
    return z;
}

// Splits at ";" outside quotes.
std::vector<std::string> Spalten(const std::string& zeile)
{
    std::vector<std::string> s(1);
    bool bInQuote = false;
    for (char c : zeile) {
        if (c == '"') bInQuote = !bInQuote;
        if (c == ';' && !bInQuote)
            s.emplace_back();
        else
            s.back() += c;
    }
    return s;
}

class WrzWartung : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = "."; }
    fs::path Datei(const char* name) const { return m_daten.Ordner() / name; }
    brn::test::CWrzTestDaten m_daten;
};

TEST_F(WrzWartung, ExportKopfFussUndSpalten)
{
    CWaermeDBTab& t = m_daten.Tab();
    const std::vector<long> saetze = {m_daten.Satz(105), m_daten.Satz(101), m_daten.Satz(103)};
    const auto e = brn::wdb::ExportiereWrz(t, saetze, Datei(brn::wdb::kExportDatei));
    ASSERT_TRUE(e.bGeschrieben) << e.strFehler;
    EXPECT_EQ(brn::wdb::WrzDateiOrdner(), m_daten.Ordner());
    const std::string bytes = Lies(Datei(brn::wdb::kExportDatei));

    // The footer: 77 bytes in the file's code page, "Ü" one of them.
    const std::string fuss = "\r\nUnterdruck < 0 Pa bedeuted \xDC" "berdruck\r\nWerte mit * keine Herstellerangaben\r\n";
    ASSERT_EQ(fuss.size(), 77u);
    ASSERT_GE(bytes.size(), fuss.size());
    EXPECT_EQ(bytes.substr(bytes.size() - 77), fuss);
    const std::string kopf = brn::Utf8ToCp1252(brn::wdb::ExportKopf());
    EXPECT_EQ(bytes.substr(0, kopf.size()), kopf);
    EXPECT_EQ(Spalten(Zeilen(kopf)[0]).size(), 20u);
    EXPECT_EQ(Zeilen(kopf)[0].substr(0, 37), "Hersteller;Typ;Bau/Erfassungsjahr;Bre");

    const auto z = Zeilen(brn::Cp1252ToUtf8(bytes));
    ASSERT_EQ(z.size(), 1u + 3u + 3u);  // header, three records, blank line and two footer lines
    // The manufacturer with ";" stays one column, quoted; the others are as they were.
    const auto b20 = Spalten(z[1]);
    ASSERT_EQ(b20.size(), 20u);
    EXPECT_EQ(b20[0], "\"Beta; Wärme\"");
    EXPECT_EQ(b20[1], "B-20");
    EXPECT_EQ(b20[2], "2004");
    EXPECT_EQ(b20[3], brn::wdb::BrennstoffName(6));
    EXPECT_EQ(b20[11], "6");       // part-load output
    const auto therm = Spalten(z[2]);
    EXPECT_EQ(therm[0], "Alpha");
    EXPECT_EQ(therm[4], "24");
    EXPECT_EQ(therm[19], "0");     // no air connection
    EXPECT_EQ(Spalten(z[3])[19], "0.125");
}

TEST_F(WrzWartung, ExportFeldWirdNurBeiBedarfGequotet)
{
    EXPECT_EQ(brn::wdb::ExportFeld("Therm 24"), "Therm 24");
    EXPECT_EQ(brn::wdb::ExportFeld("A;B"), "\"A;B\"");
    EXPECT_EQ(brn::wdb::ExportFeld("13\" Zoll"), "\"13\"\" Zoll\"");
    EXPECT_EQ(brn::wdb::ExportFeld("zwei\nZeilen"), "\"zwei\nZeilen\"");
    EXPECT_EQ(brn::wdb::ExportFeld("Z'Top"), "Z'Top");
}

TEST_F(WrzWartung, LeererExportUndGeloeschteZeilen)
{
    const fs::path datei = Datei(brn::wdb::kExportDatei);
    EXPECT_FALSE(brn::wdb::ExportiereWrz(m_daten.Tab(), {}, datei).bGeschrieben);
    EXPECT_FALSE(fs::exists(datei));
    // A row deleted since the dialog opened carries 0 and is left out.
    const auto e = brn::wdb::ExportiereWrz(m_daten.Tab(), {0, m_daten.Satz(102)}, datei);
    EXPECT_EQ(e.nAnzahl, 1);
    EXPECT_EQ(Zeilen(Lies(datei)).size(), 1u + 1u + 3u);
}

TEST_F(WrzWartung, TabelleOhneDhaExportiertNull)
{
    // A table of the old layout without the field DHA.
    std::vector<brn::XBaseFieldDef> felder;
    for (const auto& f : CWaermeDBTab::FieldDefs())
        if (f.name != "DHA") felder.push_back(f);
    brn::CXBaseTable alt;
    ASSERT_EQ(alt.Create(m_daten.Ordner() / "ALT", felder), 0);
    alt.Close();
    CWaermeDBTab t(m_daten.Ordner() / "ALT");
    ASSERT_TRUE(t.IsOpen());
    brn::test::CWrzTestDaten::FuelleWaermeDB(t, {brn::test::WrzSaetze()[2]});
    const auto e = brn::wdb::ExportiereWrz(t, {1}, Datei(brn::wdb::kExportDatei));
    ASSERT_TRUE(e.bGeschrieben);
    EXPECT_EQ(Spalten(Zeilen(Lies(Datei(brn::wdb::kExportDatei)))[1])[19], "0");
}

TEST_F(WrzWartung, PruefungMeldetCo2UndMassenstrom)
{
    const auto e = brn::wdb::PruefeWrz(m_daten.Tab(), Datei(brn::wdb::kCheckDatei));
    ASSERT_TRUE(e.bGeschrieben) << e.strFehler;
    const auto z = Zeilen(brn::Cp1252ToUtf8(Lies(Datei(brn::wdb::kCheckDatei))));
    const std::string trenner(70, '=');
    const std::string gas = brn::wdb::BrennstoffName(1), oel = brn::wdb::BrennstoffName(6);
    // Fuel 1 stands at position 1 of the fuel list: 9.5 % is above 9.0.
    const std::vector<std::string> erwartet = {
        trenner,
        "Gamma, Z'Top 12, " + gas + " (Datensatz:106, Fehler:1)",
        "CO2-Gehalt : 9.50",
        trenner,
    };
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 4), erwartet);
    // Fuel 6: "Mundt" with 9.5 % is not tested against 9.0; "Mintz" carries 0.5 kg/s, far above the
    // mass flow of 30 kW at the fuel's highest CO2 content.
    const double m = brn::test::Massenstrom(6, 30.0, Brennstoffe().rows[6].CO2MAX);
    const std::string kopf = "Epsilon, Mintz, " + oel + " (Datensatz:110, Fehler:2) 0.500000 ";
    ASSERT_EQ(z[4].substr(0, kopf.size()), kopf);
    EXPECT_NEAR(std::stod(z[4].substr(kopf.size())), m, 2e-5);
    EXPECT_EQ(e.nAnzahl, 2);
    EXPECT_EQ(z.size(), 5u);
}

TEST_F(WrzWartung, PruefungOhneBefundLaesstDieDateiLeer)
{
    CWaermeDBTab t(m_daten.Ordner() / "SAUBER");
    brn::test::CWrzTestDaten::FuelleWaermeDB(t, {brn::test::WrzSaetze()[1], brn::test::WrzSaetze()[3]});
    const auto e = brn::wdb::PruefeWrz(t, Datei(brn::wdb::kCheckDatei));
    EXPECT_TRUE(e.bGeschrieben);
    EXPECT_EQ(Lies(Datei(brn::wdb::kCheckDatei)), "");
}

// A value out of its range: the block carries the value check's own text, with CR LF.
TEST_F(WrzWartung, PruefungMitDerWertepruefung)
{
    CWaermeDBTab t(m_daten.Ordner() / "BETA");
    brn::test::CWrzTestDaten::FuelleWaermeDB(t, {brn::test::WrzSaetze()[1]});
    t.GetData()->Go(1);
    t.m_BETA.SetDouble(0.0);
    CWaerme w;
    w.ReadWaermeDB(t);
    std::string meldung;
    ASSERT_GT(w.CheckWerte(&meldung, nullptr), 0);
    ASSERT_FALSE(meldung.empty());
    const auto e = brn::wdb::PruefeWrz(t, Datei(brn::wdb::kCheckDatei));
    EXPECT_EQ(e.nAnzahl, 1);
    std::string crlf;
    for (std::size_t i = 0; i < meldung.size(); ++i)
        crlf += meldung[i] == '\n' && (i == 0 || meldung[i - 1] != '\r') ? std::string("\r\n") : std::string(1, meldung[i]);
    EXPECT_EQ(brn::Cp1252ToUtf8(Lies(Datei(brn::wdb::kCheckDatei))),
              std::string(70, '=') + "\r\nAlpha, Therm 11, " + brn::wdb::BrennstoffName(0) + " (Datensatz:102, Fehler:1)\r\n" + crlf);
}

TEST_F(WrzWartung, DuplikateZweimal)
{
    CWaermeDBTab& t = m_daten.Tab();
    const fs::path datei = Datei(brn::wdb::kDuplikatDatei);
    const auto e = brn::wdb::BereinigeDuplikate(t, datei);
    ASSERT_TRUE(e.bGeschrieben) << e.strFehler;
    EXPECT_EQ(e.nAnzahl, 1);
    // 101 and 112 differ only in the number: the later record (112) stays, 101 is listed behind it.
    const double m = t.GetData()->Go(m_daten.Satz(112)) == 0 ? t.m_M.GetDouble() : 0.0;
    EXPECT_EQ(Lies(datei), brn::Format("BRST=0 HERSTELLER='Alpha' TYP='Therm 24' QN=24.000000 M=%f TW=70.000000 "
                                       "PW=0.000000 WRZNR=112 / 101 Duplikate=1\r\n",
                                       m));
    t.GetData()->Go(m_daten.Satz(101));
    EXPECT_TRUE(t.GetData()->Deleted());
    t.GetData()->Go(m_daten.Satz(112));
    EXPECT_FALSE(t.GetData()->Deleted());
    EXPECT_EQ(t.GetData()->SelectedTag(), t.m_tagPRIM_E);

    const auto zweimal = brn::wdb::BereinigeDuplikate(t, datei);
    EXPECT_EQ(zweimal.nAnzahl, 0);
    EXPECT_EQ(Lies(datei), "");
}

// A file that cannot be written is named in the message; the clean-up then marks nothing.
TEST_F(WrzWartung, NichtSchreibbareDateiWirdGenannt)
{
    // A folder of the file's name: no rights can replace it by a file.
    const fs::path ordner = m_daten.Ordner() / "zu";
    const fs::path datei = ordner / brn::wdb::kDuplikatDatei;
    fs::create_directories(datei);
    fs::create_directories(ordner / brn::wdb::kCheckDatei);
    const auto e = brn::wdb::BereinigeDuplikate(m_daten.Tab(), datei);
    EXPECT_FALSE(e.bGeschrieben);
    EXPECT_NE(e.strFehler.find(datei.string()), std::string::npos) << e.strFehler;
    EXPECT_EQ(e.nAnzahl, 0);
    m_daten.Tab().GetData()->Go(m_daten.Satz(101));
    EXPECT_FALSE(m_daten.Tab().GetData()->Deleted());
    const auto c = brn::wdb::PruefeWrz(m_daten.Tab(), ordner / brn::wdb::kCheckDatei);
    EXPECT_NE(c.strFehler.find("wdbcheck.txt"), std::string::npos);
}

}  // namespace
