// A result stands only under the settings it was made with: a project opened under other settings,
// and a state an undo brings back, show their stored result only when the settings in force give it
// too.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BeispielAnlagen.h"
#include "EinzelbelegungUmgebung.h"
#include "calculation/CErgebnis.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"

namespace {

namespace fs = std::filesystem;

fs::path BeispielOrdner() { return fs::path(BRN_EXAMPLES); }

class ErgebnisStand : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    }
    // A copy of the sample, opened as the user opens it.
    std::unique_ptr<CBrantelDoc> Oeffne(const std::string& datei)
    {
        const fs::path kopie = m_ordner->Path() / datei;
        fs::copy_file(BeispielOrdner() / datei, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        doc->SetView(&m_view);
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        return doc;
    }
    // The ring gap's method as the presets switch it: the settings file and the program's value.
    static void RingspaltDetail(bool bDetail)
    {
        brn::AppIni().WriteInt("Global", "RSVariante", bDetail ? 1 : 0);
        brn::ProgramState().m_nRSVariante = bDetail ? 1 : 0;
    }
    static const CErgebnis& Volllast(const CBrantelDoc& doc) { return *doc.SKopf.aErgebnisse.at(0); }
};

// Key results compared as the proof shows them: within 0.01 Pa, 0.01 K, 1e-5 kg/s, 0.001 m/s, and
// verdicts exactly; a figure that moves by more is another result.
TEST_F(ErgebnisStand, KeyResultsAreTheSameWithinTheirUnitsTolerance)
{
    const std::string a = "gueltig 1\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 24.1916 C\n  m 0.0100000 kg/s\n  erfuellt 1\n";
    EXPECT_TRUE(CBrantelDoc::KennwerteGleich(
        a, "gueltig 1\nLastfall 1\n  PZ -1.4200 Pa\n  Tiob 24.1830 C\n  m 0.0100090 kg/s\n  erfuellt 1\n"));
    for (const char* anders :
         {"gueltig 0\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 24.1916 C\n  m 0.0100000 kg/s\n  erfuellt 1\n",
          "gueltig 1\nLastfall 1\n  PZ -1.6143 Pa\n  Tiob 24.1916 C\n  m 0.0100000 kg/s\n  erfuellt 1\n",
          "gueltig 1\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 23.3310 C\n  m 0.0100000 kg/s\n  erfuellt 1\n",
          "gueltig 1\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 24.1916 C\n  m 0.0100200 kg/s\n  erfuellt 1\n",
          "gueltig 1\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 24.1916 C\n  m 0.0100000 kg/s\n  erfuellt 0\n",
          "gueltig 1\nLastfall 1\n  PZ -1.4127 Pa\n  Tiob 24.1916 C\n  m 0.0100000 kg/s\n"})
        EXPECT_FALSE(CBrantelDoc::KennwerteGleich(a, anders)) << anders;
}

// Every sample opened under every program-wide setting its runs read, switched from the shipped
// value: where the setting moves the sample's proof, the stored result is not current (voided, one
// message says why, the print mode calculates afresh); where it does not, the stored result stands.
// Which setting moves which sample (a scan of every sample under every setting):
// - the ring gap's method and the ring gap switched off: the air-flue sample alone, the only one
//   whose combustion air comes down a ring gap;
// - the flow safeguard (the gas sample without fan takes its secondary air through its own device),
//   the breeches piece's automatic resistance (no breeches piece), the fan proof to DIN 18160 (no
//   fan with solid fuel), the positive-pressure mode of multiple occupancy (no multiple-occupancy
//   sample under positive pressure): none.
TEST_F(ErgebnisStand, ASampleOpenedUnderASettingThatMovesItsProofShowsNoStaleResult)
{
    struct Einstellung {
        const char* abschnitt;
        const char* schluessel;
        int nWert;  // the value other than shipped
    };
    const Einstellung einstellungen[] = {{"Global", "RSVariante", 0}, {"Global", "RingSpalt", 1},
                                         {"Wrz", "StroemSicherung", 0}, {"ZETAVorEin", "Hose", 0},
                                         {"Sauger", "DIN18160", 1},     {"WRZ", "PwuModus", 1}};
    const auto bewegt = [](const std::string& probe, const std::string& schluessel) {
        if (schluessel == "RSVariante" || schluessel == "RingSpalt") return probe == "Luft-Abgas-konzentrisch";
        return false;
    };
    for (const beispiel::Anlage& a : beispiel::Anlagen()) {
        const std::string datei = beispiel::Projektdatei({}, a).string();
        {
            SCOPED_TRACE(datei + " as shipped");
            m_meldungen.m_entries.clear();
            const auto doc = Oeffne(datei);
            EXPECT_EQ(doc->ErgebnisGueltig, 1);
            EXPECT_TRUE(m_meldungen.m_entries.empty());
        }
        for (const Einstellung& e : einstellungen) {
            const bool bBewegt = bewegt(a.name, e.schluessel);
            SCOPED_TRACE(datei + " with " + e.schluessel + " " + std::to_string(e.nWert));
            const int nVorher = brn::AppIni().GetInt(e.abschnitt, e.schluessel, -1);
            brn::AppIni().WriteInt(e.abschnitt, e.schluessel, e.nWert);
            if (std::string(e.schluessel) == "RSVariante") brn::ProgramState().m_nRSVariante = e.nWert;
            m_meldungen.m_entries.clear();
            const auto doc = Oeffne(datei);
            EXPECT_EQ(doc->ErgebnisGueltig, bBewegt ? 0 : 1);
            EXPECT_EQ(doc->ErgebnisVeraltet, bBewegt);
            ASSERT_EQ(m_meldungen.m_entries.size(), bBewegt ? 1u : 0u);
            if (bBewegt) {
                // The file does not say which settings its result was made under: the message
                // says what was found, and blames no setting.
                EXPECT_NE(m_meldungen.m_entries[0].text.find("stimmt mit der Berechnung dieses Programms unter den "
                                                              "geltenden Voreinstellungen und Stammdaten nicht"),
                          std::string::npos)
                    << m_meldungen.m_entries[0].text;
            }
            if (nVorher < 0)
                brn::AppIni().WriteString(e.abschnitt, e.schluessel, std::nullopt);
            else
                brn::AppIni().WriteInt(e.abschnitt, e.schluessel, nVorher);
            if (std::string(e.schluessel) == "RSVariante") brn::ProgramState().m_nRSVariante = 1;
        }
    }
}

// The air-flue sample calculated with the ring gap's detailed method (P_Z −1.4128 Pa, T_iob
// 24.192 °C, Luft-Abgas-konzentrisch.rechnung.md) and again with the simple one (P_Z −1.6143 Pa,
// T_iob 23.331 °C, ibid., "The simple method"). With the simple method in force, an undo brings the
// first input back but not its result, which that method does not give; a redo brings back the
// second state whole. With the detailed method in force again, a redo brings the second input back
// without its result.
TEST_F(ErgebnisStand, UndoBringsBackOnlyAResultTheSettingsInForceGive)
{
    RingspaltDetail(true);
    const auto doc = Oeffne("Luft-Abgas-konzentrisch.bn1");
    doc->OnBerechnung();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    EXPECT_NEAR(Volllast(*doc).Pz, -1.4128, 0.01);
    EXPECT_NEAR(Volllast(*doc).Tiob, 24.192, 0.01);

    RingspaltDetail(false);
    doc->Aufbau.Grunddaten.m_cwdTl.m_dW = 15.0;
    doc->Aufbau.Grunddaten.m_cwdTl.m_nStatus = WS_EINGABE;  // typed as its preset: a new input
    doc->OnBerechnung();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    EXPECT_NEAR(Volllast(*doc).Pz, -1.6143, 0.01);
    EXPECT_NEAR(Volllast(*doc).Tiob, 23.331, 0.01);
    ASSERT_TRUE(doc->CanUndo());

    m_meldungen.m_entries.clear();
    doc->OnEditUndo();
    EXPECT_EQ(doc->Aufbau.Grunddaten.m_cwdTl.m_nStatus, WS_VORSCHLAG) << "the input was not brought back";
    EXPECT_EQ(doc->ErgebnisGueltig, 0) << "a result of the detailed method shows under the simple one";
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    // Here the settings it was made under are known, and they are the reason.
    EXPECT_NE(m_meldungen.m_entries[0].text.find("wurde unter anderen Voreinstellungen berechnet"), std::string::npos)
        << m_meldungen.m_entries[0].text;

    m_meldungen.m_entries.clear();
    doc->OnEditRedo();
    EXPECT_EQ(doc->ErgebnisGueltig, 1);
    EXPECT_NEAR(Volllast(*doc).Pz, -1.6143, 0.01);
    EXPECT_TRUE(m_meldungen.m_entries.empty());

    // Back to the detailed method: the second state's result is the one that no longer stands.
    RingspaltDetail(true);
    doc->OnEditUndo();
    m_meldungen.m_entries.clear();
    doc->OnEditRedo();
    EXPECT_EQ(doc->Aufbau.Grunddaten.m_cwdTl.m_nStatus, WS_EINGABE);
    EXPECT_EQ(doc->ErgebnisGueltig, 0) << "a result of the simple method shows under the detailed one";
    EXPECT_EQ(m_meldungen.m_entries.size(), 1u);
}

// A stored result that differs from this program's calculation while no setting changed (here the
// file's draught was altered after the run): voided, and the message says the stored result and the
// calculation differ; it names the project and blames no setting.
TEST_F(ErgebnisStand, AStoredResultThatDiffersIsNotBlamedOnTheSettings)
{
    const auto doc = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    doc->SKopf.aErgebnisse.at(0)->Pz += 3.0;  // Pa, far beyond the 0.01 Pa the proof shows
    const fs::path veraendert = m_ordner->Path() / "Veraendert.bn1";
    ASSERT_TRUE(doc->OnSaveDocument(veraendert));

    m_meldungen.m_entries.clear();
    CBrantelDoc gelesen;
    gelesen.SetView(&m_view);
    ASSERT_TRUE(gelesen.OnOpenDocument(veraendert));
    EXPECT_EQ(gelesen.ErgebnisGueltig, 0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_NE(text.find("Veraendert.bn1"), std::string::npos) << text;
    EXPECT_NE(text.find("gespeicherte Ergebnis"), std::string::npos) << text;
    for (const char* falsch : {"andere Einstellungen", "anderen Einstellungen", "andere Voreinstellungen",
                               "anderen Voreinstellungen", "geänderten Voreinstellungen"})
        EXPECT_EQ(text.find(falsch), std::string::npos) << text;
}

// A result that cannot be proved when the project opens (the catalogues are not open) stays, but is
// unproved: nothing lets it out as valid before it is proved. Proved before the output once the
// catalogues are back, it is voided where the settings in force give another; still unprovable at
// the output, it goes out as no result, and the message says why.
TEST_F(ErgebnisStand, AnUnprovedResultIsProvedBeforeItGoesOut)
{
    RingspaltDetail(false);  // moves the air-flue sample's proof
    struct Fall {
        bool bKatalogeZurueck;
        const char* grund;  // what the message says
    };
    for (const Fall& f : {Fall{true, "stimmt mit der Berechnung"}, Fall{false, "kann jetzt nicht geprüft werden"}}) {
        SCOPED_TRACE(f.grund);
        std::unique_ptr<CBrstTab> brst = std::move(Datenbank().m_pBRST);
        m_meldungen.m_entries.clear();
        const auto doc = Oeffne("Luft-Abgas-konzentrisch.bn1");
        EXPECT_EQ(doc->ErgebnisGueltig, 1);
        EXPECT_TRUE(doc->ErgebnisUngeprueft);
        EXPECT_TRUE(m_meldungen.m_entries.empty());
        if (f.bKatalogeZurueck) Datenbank().m_pBRST = std::move(brst);

        EXPECT_FALSE(doc->PruefeErgebnisVorAusgabe());
        EXPECT_EQ(doc->ErgebnisGueltig, 0);
        EXPECT_FALSE(doc->ErgebnisUngeprueft);
        ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
        EXPECT_NE(m_meldungen.m_entries[0].text.find(f.grund), std::string::npos) << m_meldungen.m_entries[0].text;
        EXPECT_NE(m_meldungen.m_entries[0].text.find("Luft-Abgas-konzentrisch"), std::string::npos);
        if (!f.bKatalogeZurueck) {
            EXPECT_NE(m_meldungen.m_entries[0].text.find("Stammdaten"), std::string::npos);
            Datenbank().m_pBRST = std::move(brst);
        }
    }
    RingspaltDetail(true);
    // Provable and unchanged: it goes out as it is.
    const auto doc = Oeffne("Luft-Abgas-konzentrisch.bn1");
    EXPECT_TRUE(doc->PruefeErgebnisVorAusgabe());
    EXPECT_EQ(doc->ErgebnisGueltig, 1);
}

}  // namespace
