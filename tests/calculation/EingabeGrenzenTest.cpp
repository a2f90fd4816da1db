// Bad input on the way to a proof: each typed value ends in the page's refusal or in the
// calculation error with its message, never in an escaping exception or in a result beyond what can
// exist, and the document's input stays as the user left it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeispielAnlagen.h"
#include "EinzelbelegungUmgebung.h"
#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;

fs::path QuellOrdner() { return fs::path(BRN_FIXTURES) / ".." / ".." / "data"; }

// The input a user could see: the system's tag text and the values the tag text leaves out.
struct Eingabe {
    std::string tags;
    std::unique_ptr<CBrantelDoc> kopie = std::make_unique<CBrantelDoc>();
};

Eingabe Merke(CBrantelDoc& doc)
{
    Eingabe e;
    doc.WriteAbgasanlage(e.tags);
    e.kopie->CopyFrom(doc);
    return e;
}

void ErwarteUnveraendert(CBrantelDoc& doc, const Eingabe& vorher)
{
    std::string tags;
    doc.WriteAbgasanlage(tags);
    EXPECT_EQ(tags, vorher.tags);
    EXPECT_TRUE(doc.Aufbau.Grunddaten.IsEqual(vorher.kopie->Aufbau.Grunddaten));
    // The typed values of the heat generators (a run writes its derived set-point copies anew).
    ASSERT_EQ(doc.WaermeListe.size(), vorher.kopie->WaermeListe.size());
    for (std::size_t i = 0; i < doc.WaermeListe.size(); ++i)
        for (CWDouble CWaerme::*w : {&CWaerme::Qn, &CWaerme::Eta, &CWaerme::CO2, &CWaerme::M, &CWaerme::Tw,
                                     &CWaerme::Pw, &CWaerme::Beta})
            EXPECT_EQ((doc.WaermeListe[i].get()->*w).m_dW, (vorher.kopie->WaermeListe[i].get()->*w).m_dW)
                << "heat generator " << i;
    EXPECT_TRUE(doc.SKopf.muendung.IsEqual(vorher.kopie->SKopf.muendung));
}

enum class Ende { Seite, Rechenfehler };

struct Variante {
    const char* name;
    const char* beispiel;                     // sample file in data/examples
    bool bOhneGrenzen;                        // Eingabegrenzen 2 ("Keine Eingabegrenzen")
    std::function<void(CBrantelDoc&)> tippe;  // the typed value, with the page's take-over
    Ende ende;
    int nBefehl;                              // Seite: the page the command opens
    std::string element;                      // Rechenfehler: the element the message names
};

// A typed value and what the page's OK does with it: the element's check sets its status.
void Waerme(CBrantelDoc& doc, CWDouble CWaerme::*wert, double x)
{
    CWaerme& w = *doc.WaermeListe.front();
    (w.*wert).m_dW = x;
    w.WertGeaendert(&(w.*wert));
    w.CheckWerte(nullptr, nullptr);
}

void MassenstromVorschlag(CBrantelDoc& doc)
{
    CWaerme& w = *doc.WaermeListe.front();
    w.SetVorschlag(&w.M);
}

void Muendung(CBrantelDoc& doc, CWDouble CMuendung::*wert, double x)
{
    CMuendung kopie = doc.SKopf.muendung;
    (kopie.*wert).m_dW = x;
    kopie.WertGeaendert(&(kopie.*wert));
    CMaskenItem item;
    doc.SKopf.TakeMaskenWerte(nullptr, kopie, item);
}

void Zonen(CBrantelDoc& doc, double frei, double kalt)
{
    CSchorn& s = *doc.SchornListe.front();
    s.m_cwdAnteilFrei.m_dW = frei;
    s.WertGeaendert(&s.m_cwdAnteilFrei);
    s.m_cwdAnteilKalt.m_dW = kalt;
    s.WertGeaendert(&s.m_cwdAnteilKalt);
    s.m_nStatus = s.CheckWerte(nullptr, nullptr) ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
}

void Grunddaten(CBrantelDoc& doc, double tuMuendung)
{
    CGrunddaten& g = doc.Aufbau.Grunddaten;
    for (CWDouble& t : g.m_acwdTuMuendung) {
        t.m_dW = tuMuendung;
        g.WertGeaendert(&t);
    }
    g.m_nStatus = g.CheckWerte(nullptr, nullptr) ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
}

void Grunddaten(CBrantelDoc& doc, CWDouble CGrunddaten::*wert, double x)
{
    CGrunddaten& g = doc.Aufbau.Grunddaten;
    (g.*wert).m_dW = x;
    g.WertGeaendert(&(g.*wert));
    g.m_nStatus = g.CheckWerte(nullptr, nullptr) ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
}

constexpr int kBefehlGrunddaten = 40001;
constexpr int kBefehlWaerme = 32771;
constexpr int kBefehlSchorn = 32785;
constexpr int kBefehlKopf = 40003;

const char* const kHolz = "Holzofen-Mauerwerk.bn1";
const char* const kGas = "Gas-Brennwert-Ueberdruck.bn1";
const char* const kMehrfach = "Mehrfach-2-Geschosse.bn3";

const std::vector<Variante>& Varianten()
{
    static const std::vector<Variante> v = {
        // The outlet's zetas: refused by the outlet page, the head's pages open.
        {"outlet_zeta_1e6", kHolz, false, [](CBrantelDoc& d) { Muendung(d, &CMuendung::cwdZetaAustritt, 1e6); },
         Ende::Seite, kBefehlKopf, ""},
        {"inlet_zeta_negative", kGas, false, [](CBrantelDoc& d) { Muendung(d, &CMuendung::cwdZetaEintritt, -1.0); },
         Ende::Seite, kBefehlKopf, ""},
        // The heat generator's own limits.
        {"efficiency_minus_1", kHolz, false, [](CBrantelDoc& d) { Waerme(d, &CWaerme::Eta, -1.0); }, Ende::Seite,
         kBefehlWaerme, ""},
        {"co2_minus_1", kGas, false, [](CBrantelDoc& d) { Waerme(d, &CWaerme::CO2, -1.0); }, Ende::Seite,
         kBefehlWaerme, ""},
        // Zone shares of more than 100 %.
        {"shares_160", kHolz, false, [](CBrantelDoc& d) { Zonen(d, 80.0, 80.0); }, Ende::Seite, kBefehlSchorn, ""},
        // With the limits switched off the proof ends in the calculation error, naming the element.
        // The samples' mass flow is entered; left to the program (F3), it follows CO2 and efficiency.
        {"co2_minus_1_unlimited", kGas, true,
         [](CBrantelDoc& d) { MassenstromVorschlag(d); Waerme(d, &CWaerme::CO2, -1.0); }, Ende::Rechenfehler, 0,
         "CWaerme(0.0)"},
        {"efficiency_minus_1_unlimited", kHolz, true,
         [](CBrantelDoc& d) { MassenstromVorschlag(d); Waerme(d, &CWaerme::Eta, -1.0); }, Ende::Rechenfehler, 0,
         "CWaerme(0.0)"},
        {"flue_temperature_minus_1000_unlimited", kHolz, true,
         [](CBrantelDoc& d) { Waerme(d, &CWaerme::Tw, -1000.0); }, Ende::Rechenfehler, 0, "CWaerme(0.0)"},
        {"shares_160_unlimited", kHolz, true, [](CBrantelDoc& d) { Zonen(d, 80.0, 80.0); }, Ende::Rechenfehler, 0,
         "CSchorn(1.0)"},
        {"outlet_temperature_minus_1000_unlimited", kHolz, true, [](CBrantelDoc& d) { Grunddaten(d, -1000.0); },
         Ende::Rechenfehler, 0, "CSchorn(1.0)"},
        {"outside_air_temperature_minus_1000_unlimited", kHolz, true,
         [](CBrantelDoc& d) { Grunddaten(d, &CGrunddaten::m_cwdTl, -1000.0); }, Ende::Rechenfehler, 0,
         "CGrunddaten"},
        {"mf_outside_air_temperature_minus_1000_unlimited", kMehrfach, true,
         [](CBrantelDoc& d) { Grunddaten(d, &CGrunddaten::m_cwdTl, -1000.0); }, Ende::Rechenfehler, 0,
         "CGrunddaten"},
        // Multiple occupancy: a heat generator's output of −1 no longer escapes the command.
        {"mf_output_minus_1_unlimited", kMehrfach, true,
         [](CBrantelDoc& d) { MassenstromVorschlag(d); Waerme(d, &CWaerme::Qn, -1.0); },
         Ende::Rechenfehler, 0, "CWaerme(2.1)"},
        {"mf_mass_flow_minus_1_unlimited", kMehrfach, true,
         [](CBrantelDoc& d) { Waerme(d, &CWaerme::M, -0.01); }, Ende::Rechenfehler, 0, "CWaerme(2.1)"},
    };
    return v;
}

class EingabeGrenzen : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    }
    std::unique_ptr<CBrantelDoc> Oeffne(const char* name)
    {
        const fs::path kopie = m_ordner->Path() / name;
        fs::copy_file(QuellOrdner() / "examples" / name, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        doc->SetView(&m_view);
        return doc;
    }
};

// Temperatures of every load-case record and every section record lie above absolute zero.
void ErwarteKeinErgebnisUnterNullpunkt(const CBrantelDoc& doc)
{
    for (const auto& e : doc.SKopf.aErgebnisse) {
        if (!e->Erfuellt) continue;
        EXPECT_GT(e->Tiob, -273.15);
        EXPECT_TRUE(std::isfinite(e->Pz));
    }
}

}  // namespace

TEST_F(EingabeGrenzen, TypedValuesEndInTheRefusalOrTheCalculationError)
{
    const std::string keineLoesung = brn::LoadString(57350);
    for (const Variante& v : Varianten()) {
        SCOPED_TRACE(v.name);
        auto doc = Oeffne(v.beispiel);
        // The project file brings its own setting; the user switches it afterwards.
        brn::ProgramState().m_eingabeGrenzen = v.bOhneGrenzen ? 2 : 0;
        v.tippe(*doc);
        const Eingabe vorher = Merke(*doc);
        m_meldungen.m_entries.clear();
        CBrantelDoc::Folgebefehle folge;
        ASSERT_NO_THROW(folge = doc->OnBerechnung());
        ASSERT_FALSE(m_meldungen.m_entries.empty());
        const std::string& text = m_meldungen.m_entries.front().text;
        if (v.ende == Ende::Seite) {
            // The refusal, followed by the faulty element (and its rule where the check words one).
            EXPECT_EQ(text.rfind(brn::LoadString(186) + "\n", 0), 0u) << text;
            EXPECT_TRUE(folge.Enthaelt(v.nBefehl));
        } else {
            EXPECT_EQ(text.rfind(keineLoesung, 0), 0u) << text;
            EXPECT_NE(text.find(v.element), std::string::npos) << text;
            EXPECT_EQ(doc->ErgebnisGueltig, 0);
            EXPECT_FALSE(doc->SKopf.IsNachweisErfuellt());
        }
        ErwarteKeinErgebnisUnterNullpunkt(*doc);
        ErwarteUnveraendert(*doc, vorher);
    }
}

// The default INI file shipped with the program gives the ambient temperatures their limits: a
// fresh installation refuses an outlet temperature of 10^6 °C on the base-data page.
TEST_F(EingabeGrenzen, ShippedIniFileLimitsTheAmbientTemperatures)
{
    fs::copy_file(QuellOrdner() / "Brantel5_6.INI", m_ordner->Path() / "Brantel5_6.INI",
                  fs::copy_options::overwrite_existing);
    brn::AppIni().SetPath(m_ordner->Path() / "Brantel5_6.INI");
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    auto doc = Oeffne(kHolz);
    Grunddaten(*doc, 1e6);
    EXPECT_EQ(doc->Aufbau.Grunddaten.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    std::string text;
    doc->Aufbau.Grunddaten.CheckWerte(&text, nullptr);
    EXPECT_NE(text.find("Umgebungsluft - Mündungstemperatur : Wert von -50.0 bis 50.0"), std::string::npos) << text;

    m_meldungen.m_entries.clear();
    const auto folge = doc->OnBerechnung();
    EXPECT_TRUE(folge.Enthaelt(kBefehlGrunddaten));
    ASSERT_FALSE(m_meldungen.m_entries.empty());
    EXPECT_EQ(m_meldungen.m_entries.front().text,
              brn::LoadString(186) + "\nGrunddaten der Berechnung:\n" + text.substr(0, text.find_first_of("\r\n")));

    // The shipped limits hold every preset of the base data.
    CGrunddaten frisch;
    EXPECT_EQ(frisch.CheckWerte(nullptr, nullptr), 0);
}

// The page messages of the zones, the altitude and the roof pitch: each names its value and unit
// once, and one typed value gives one line.
TEST_F(EingabeGrenzen, PageMessagesNameTheirValueOnce)
{
    struct Fall {
        const char* name;
        std::function<std::string(CBrantelDoc&)> meldung;
        std::string erwartet;
    };
    const auto text = [](CISCBase& b) {
        std::string t;
        b.CheckWerte(&t, nullptr);
        return t;
    };
    // The zone values typed one after the other on the first chimney section or connecting piece.
    using Getippt = std::vector<std::pair<CWDouble CRohr::*, double>>;
    const auto zonen = [&](bool bVerb, Getippt getippt) {
        return [=](CBrantelDoc& d) {
            CRohr& r = bVerb ? static_cast<CRohr&>(*d.VerbListe.front()) : *d.SchornListe.front();
            for (const auto& [w, x] : getippt) {
                (r.*w).m_dW = x;
                r.WertGeaendert(&(r.*w));
            }
            return text(r);
        };
    };
    const std::vector<Fall> faelle = {
        {"chimney_open_share_150", zonen(false, {{&CRohr::m_cwdAnteilFrei, 150.0}}),
         "Anteil im Freien:\t\t\t0.0 <= x <= 100.0 %\r\n"},
        {"chimney_warm_share_150", zonen(false, {{&CRohr::m_cwdAnteilWarm, 150.0}}),
         "Anteil Warmbereich:\t\t\t0.0 <= x <= 100.0 %\r\n"},
        {"chimney_shares_summing_to_120",
         zonen(false, {{&CRohr::m_cwdAnteilFrei, 60.0}, {&CRohr::m_cwdAnteilKalt, 60.0}}),
         "Summe der Anteile:\t\t\t0.0 <= x <= 100.0 %\r\n"},
        // L = 7 m.
        {"chimney_typed_cold_length_beyond_L", zonen(false, {{&CRohr::m_cwdLaengeKalt, 9.0}}),
         "Summe der Längen:\t\t\t0.0 <= x <= 7.0 m\r\n"},
        {"chimney_typed_open_length_300", zonen(false, {{&CRohr::m_cwdLaengeFrei, 300.0}}),
         "Länge im Freien:\t\t\t0.0 <= x <= 200.0 m\r\n"},
        {"connecting_piece_open_share_150", zonen(true, {{&CRohr::m_cwdAnteilFrei, 150.0}}),
         "Anteil im Freien:\t\t\t0.0 <= x <= 100.0 %\r\n"},
        // L = 1 m.
        {"connecting_piece_typed_cold_length_beyond_L", zonen(true, {{&CRohr::m_cwdLaengeKalt, 2.0}}),
         "Summe der Längen:\t\t\t0.0 <= x <= 1.0 m\r\n"},
        {"altitude_6000",
         [&](CBrantelDoc& d) {
             CGrunddaten& g = d.Aufbau.Grunddaten;
             g.m_cwdGeoHoehe.m_dW = 6000.0;
             g.WertGeaendert(&g.m_cwdGeoHoehe);
             return text(g);
         },
         "Geodätische Höhe von 0.0 bis 5000 m\r\n"},
        {"roof_pitch_85",
         [&](CBrantelDoc& d) {
             CMuendung& m = d.SKopf.muendung;
             m.bOhneWinddruck = 0;
             m.cwdDachneigung.m_dW = 85.0;
             return text(m);
         },
         "Dachneigung:\t\t\t0.0 <= a <= 80.0 ° \r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto doc = Oeffne(kHolz);
        EXPECT_EQ(f.meldung(*doc), f.erwartet);
    }
}

// A cross-section optimisation does not step through the table when no cross-section can repair
// the input: it ends at the first candidate with the message, and the sections keep the
// cross-section they had.
TEST_F(EingabeGrenzen, OptimisationEndsAtAStateThatCannotExist)
{
    auto doc = Oeffne(kHolz);
    brn::ProgramState().m_eingabeGrenzen = 2;
    Zonen(*doc, 80.0, 80.0);
    InnenTab().Leeren();
    InnenTab().R = {{0.12, 0.0}, {0.16, 0.0}, {0.18, 0.0}};
    InnenTab().bGeladen = true;
    const Eingabe vorher = Merke(*doc);
    m_meldungen.m_entries.clear();
    ASSERT_NO_THROW(doc->OnQuerschnittOptimieren());
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries.front().text.find("CSchorn(1.0)"), std::string::npos);
    EXPECT_TRUE(doc->ErgebnisListe.empty());
    EXPECT_EQ(doc->ErgebnisGueltig, 0);
    EXPECT_EQ(doc->AutoOptimierung, 0);
    EXPECT_EQ(doc->SchornListe.front()->m_cwdDh.m_dW, 0.14);
    ErwarteUnveraendert(*doc, vorher);
}
