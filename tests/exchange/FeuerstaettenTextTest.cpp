// Heat-generator records from outside programs: the record reader, the split of manufacturer and
// type, the text-file splitter and the text of the data-request mail.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/FeuerstaettenText.h"
#include "kernel/CMEinheitListe.h"
#include "platform/Codepage.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace brn::feuerstaette;

namespace {

constexpr int kJahr = 2026;

// Lines joined with CR LF behind "Feuerstätte", as the outside program writes a record.
std::string Satz(std::initializer_list<const char*> zeilen)
{
    std::string s = "Feuerstätte";
    for (const char* z : zeilen) s += std::string("\r\n") + z;
    return s + "\r\n";
}

class FeuerstaettenLeser : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = ","; }
    bool Lies(const std::string& text, CWaerme& w)
    {
        return LeseFeuerstaette(text, w, Datenbank().m_pHERSTELL.get(), m_ordner / "Zuordnung.dat", kJahr);
    }
    brn::test::CBeispielUmgebung m_umgebung;
    brn::test::TempFolder m_ordner;
    CBrantelDoc m_doc;
};

// One row per edge case: the record and what must hold afterwards.
struct LeseFall {
    const char* name;
    std::string text;
    std::function<void(const CWaerme& w, const CWaerme& frisch)> pruefe;
};

TEST_F(FeuerstaettenLeser, RandfaelleDesSatzes)
{
    const LeseFall faelle[] = {
        {"Leistungen in kW, keine Teillast ohne das Wort",
         Satz({"Hersteller\tMuster Abgastechnik Kessel 24", "Brennstoff\tErdgas", "Nennwärmeleistung\t24 kW\t12 kW"}),
         [](const CWaerme& w, const CWaerme& f) {
             EXPECT_EQ(w.Hersteller.m_cs, "Muster Abgastechnik");
             EXPECT_EQ(w.Typ.m_cs, "Kessel 24");
             EXPECT_EQ(w.Brennstoff.m_sW, 0);
             EXPECT_DOUBLE_EQ(w.Qn.m_dW, 24.0);
             EXPECT_DOUBLE_EQ(w.Qn_TL.m_dW, 12.0);
             EXPECT_EQ(w.Qn.m_nEinheit, EH_KW);
             EXPECT_EQ(w.Qn.m_nStatus, WS_EINGABE);
             EXPECT_EQ(w.Teillast.m_sW, f.Teillast.m_sW);
             EXPECT_EQ(w.Baujahr.m_cs, "2026");
         }},
        {"Teillast irgendwo in einer Zeile schaltet sie ein", Satz({"Kategorie\tBrennwert, Teillast modulierend"}),
         [](const CWaerme& w, const CWaerme&) { EXPECT_EQ(w.Teillast.m_sW, 1); }},
        {"Erdgas atmosphärisch", Satz({"Kategorie\tAtmosphärisch", "Brennstoff\tErdgas"}),
         [](const CWaerme& w, const CWaerme&) { EXPECT_EQ(w.Brennstoff.m_sW, 1); }},
        {"Kategorie nach dem Brennstoff zählt nicht", Satz({"Brennstoff\tErdgas", "Kategorie\tAtmosphärisch"}),
         [](const CWaerme& w, const CWaerme&) { EXPECT_EQ(w.Brennstoff.m_sW, 0); }},
        {"Flüssiggas atmosphärisch", Satz({"Kategorie\tAtmosphärisch", "Brennstoff\tFlüssiggas"}),
         [](const CWaerme& w, const CWaerme&) { EXPECT_EQ(w.Brennstoff.m_sW, 3); }},
        {"Pellets", Satz({"Brennstoff\tPellets"}), [](const CWaerme& w, const CWaerme&) { EXPECT_EQ(w.Brennstoff.m_sW, 11); }},
        {"unbekannter Brennstoff behält den Vorgabewert", Satz({"Brennstoff\tTorf"}),
         [](const CWaerme& w, const CWaerme& f) { EXPECT_EQ(w.Brennstoff.m_sW, f.Brennstoff.m_sW); }},
        // η = 24/26·100 = 92.31 → 92.3; part load 12/13.5·100 = 88.89 → 88.9.
        {"Wirkungsgrad aus Nenn- und Feuerungswärmeleistung",
         Satz({"Nennwärmeleistung\t24 kW\t12 kW", "Feuerungswärmeleistung\t26 kW\t13,5 kW"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_DOUBLE_EQ(w.Eta.m_dW, 92.3);
             EXPECT_DOUBLE_EQ(w.Eta_TL.m_dW, 88.9);
             EXPECT_EQ(w.Eta.m_nStatus, WS_EINGABE);
         }},
        {"Feuerungswärmeleistung vor der Nennwärmeleistung rechnet mit den Vorgaben",
         Satz({"Feuerungswärmeleistung\t50 kW", "Nennwärmeleistung\t24 kW"}),
         [](const CWaerme& w, const CWaerme& f) {
             EXPECT_DOUBLE_EQ(w.Eta.m_dW, std::round(f.Qn.m_dW / 50.0 * 1000.0) / 10.0);
             EXPECT_DOUBLE_EQ(w.Qn.m_dW, 24.0);
         }},
        {"notwendiger Förderdruck gibt den negativen Überdruck",
         Satz({"Notwendiger Förderdruck\t10 Pa\t4 Pa"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_DOUBLE_EQ(w.Pw.m_dW, 10.0);
             EXPECT_DOUBLE_EQ(w.Pwu.m_dW, -10.0);
             EXPECT_DOUBLE_EQ(w.Pwu_TL.m_dW, -4.0);
             EXPECT_EQ(w.PwuFlag, 0);
         }},
        {"maximaler Förderdruck danach macht ein Überdruckgerät",
         Satz({"Notwendiger Förderdruck\t10 Pa", "Maximaler Förderdruck\t0,5 mbar"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_DOUBLE_EQ(w.Pwu.m_dW, 50.0);  // 0.5 mbar = 50 Pa
             EXPECT_DOUBLE_EQ(w.Pw.m_dW, -50.0);
             EXPECT_EQ(w.Pw.m_nEinheit, EH_MBAR);
             EXPECT_EQ(w.PwuFlag, 1);
         }},
        {"runder Stutzen", Satz({"Abgasstutzen\tRund 130 mm"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_EQ(w.QForm.m_sW, 0);
             EXPECT_NEAR(w.Dhw.m_dW, 0.130, 1e-12);
             EXPECT_EQ(w.Dhw.m_nEinheit, EH_MM);
         }},
        {"rechteckiger Stutzen", Satz({"Abgasstutzen\tRechteckig 200 x 300 mm"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_EQ(w.QForm.m_sW, 2);
             EXPECT_NEAR(w.L1.m_dW, 0.200, 1e-12);
             EXPECT_NEAR(w.L2.m_dW, 0.300, 1e-12);
         }},
        {"ovaler Stutzen in cm", Satz({"Abgasstutzen\tOval 18 x 25 cm"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_EQ(w.QForm.m_sW, 3);
             EXPECT_NEAR(w.L1.m_dW, 0.18, 1e-12);
             EXPECT_NEAR(w.L2.m_dW, 0.25, 1e-12);
             EXPECT_EQ(w.L1.m_nEinheit, EH_CM);
         }},
        // 1.2 Mcal/h is the value typed as 1200 in kcal/h.
        {"Mcal/h mit Dezimalkomma", Satz({"Nennwärmeleistung\t1,2 Mcal/h"}),
         [](const CWaerme& w, const CWaerme&) {
             CWDouble ref = w.Qn;
             ref.m_nEinheit = EH_KCAL_H;
             ref.SetText("1200");
             EXPECT_EQ(w.Qn.m_nEinheit, EH_KCAL_H);
             EXPECT_NEAR(w.Qn.m_dW, ref.m_dW, 1e-12);
             EXPECT_NEAR(w.Qn.m_dW, 1.39, 0.01);  // about 1200 / 860 kW
         }},
        {"Leerzeile beendet den Satz", "Feuerstätte\r\nNennwärmeleistung\t24 kW\r\n\r\nAbgastemperatur\t300 °C\r\n",
         [](const CWaerme& w, const CWaerme& f) {
             EXPECT_DOUBLE_EQ(w.Qn.m_dW, 24.0);
             EXPECT_DOUBLE_EQ(w.Tw.m_dW, f.Tw.m_dW);
         }},
        {"unbekannter Schlüssel, Luftbedarf mit Teillastwert",
         Satz({"Farbe\trot", "Abgastemperatur\t140 °C\t90 °C", "CO2-Gehalt\t9,5 %", "Abgasmassenstrom\t11 g/s",
               "Luftbedarf (Faktor Beta)\t0,8\t0,9"}),
         [](const CWaerme& w, const CWaerme&) {
             EXPECT_DOUBLE_EQ(w.Tw.m_dW, 140.0);
             EXPECT_DOUBLE_EQ(w.Tw_TL.m_dW, 90.0);
             EXPECT_DOUBLE_EQ(w.CO2.m_dW, 9.5);
             EXPECT_NEAR(w.M.m_dW, 0.011, 1e-12);  // 11 g/s
             EXPECT_EQ(w.M.m_nEinheit, EH_G_S);
             EXPECT_DOUBLE_EQ(w.Beta.m_dW, 0.9);
         }},
        {"nur die Kopfzeile ohne Zeilenende", "Feuerstätte",
         [](const CWaerme& w, const CWaerme& f) {
             EXPECT_DOUBLE_EQ(w.Qn.m_dW, f.Qn.m_dW);
             EXPECT_EQ(w.Baujahr.m_cs, "2026");
         }},
    };
    for (const LeseFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CWaerme frisch(&m_doc.Aufbau);
        CWaerme w(&m_doc.Aufbau);
        ASSERT_TRUE(Lies(fall.text, w));
        fall.pruefe(w, frisch);
    }
}

TEST_F(FeuerstaettenLeser, AndereKopfzeilenAendernNichts)
{
    for (const std::string text : {"Feuerstätte 2\r\nNennwärmeleistung\t24 kW\r\n", "Feuerstätte 2\nNennwärmeleistung\t24 kW\n",
                                   "Feuerstätten", "", "Nennwärmeleistung\t24 kW"}) {
        SCOPED_TRACE(text);
        CWaerme w(&m_doc.Aufbau);
        const double qn = w.Qn.m_dW;
        EXPECT_FALSE(Lies(text, w));
        EXPECT_DOUBLE_EQ(w.Qn.m_dW, qn);
        EXPECT_TRUE(w.Baujahr.m_cs.empty());
    }
}

// Text copied on this system ends its lines with LF alone: the record reads as with CR LF. Within a
// CR LF record a bare LF stays inside its line.
TEST_F(FeuerstaettenLeser, ZeilenMitLFAllein)
{
    const std::string crlf = Satz({"Hersteller\tMuster Abgastechnik Kessel 24", "Brennstoff\tErdgas",
                                   "Nennwärmeleistung\t24 kW\t12 kW", "", "Abgastemperatur\t300 °C"});
    std::string lf = crlf;
    for (std::size_t i; (i = lf.find("\r\n")) != std::string::npos;) lf.erase(i, 1);
    CWaerme a(&m_doc.Aufbau), b(&m_doc.Aufbau);
    ASSERT_TRUE(Lies(crlf, a));
    ASSERT_TRUE(Lies(lf, b));
    EXPECT_EQ(b.Hersteller.m_cs, "Muster Abgastechnik");
    EXPECT_EQ(b.Typ.m_cs, a.Typ.m_cs);
    EXPECT_EQ(b.Brennstoff.m_sW, a.Brennstoff.m_sW);
    EXPECT_DOUBLE_EQ(b.Qn.m_dW, 24.0);
    EXPECT_DOUBLE_EQ(b.Qn.m_dW, a.Qn.m_dW);
    EXPECT_DOUBLE_EQ(b.Tw.m_dW, a.Tw.m_dW);  // behind the empty line: not read in either form

    CWaerme c(&m_doc.Aufbau);
    ASSERT_TRUE(Lies("Feuerstätte\r\nHersteller\tMuster\nAbgastechnik Kessel 24\r\n", c));
    const std::string ganz = c.Hersteller.m_cs + " " + c.Typ.m_cs;
    EXPECT_NE(ganz.find("Muster\nAbgastechnik"), std::string::npos) << ganz;
}

TEST_F(FeuerstaettenLeser, HerstellerAusTabelleZuordnungOderErstemWort)
{
    // The mapping file is Windows-1252, as outside tools write it.
    m_ordner.Write("Zuordnung.dat", brn::Utf8ToCp1252("[Hersteller]\r\nBrötje Werke=Muster Abgastechnik\r\n"
                                                      "Weit Weg GmbH=Fern\r\n"));
    struct Fall {
        const char* text;
        const char* hersteller;
        const char* typ;
    };
    const Fall faelle[] = {
        {"Muster Abgastechnik Kessel 24", "Muster Abgastechnik", "Kessel 24"},  // HERSTELL
        {"Brötje Werke Eco 3 C", "Muster Abgastechnik", "Eco 3 C"},             // Zuordnung.dat
        {"Weit Weg GmbH", "Fern", ""},                                            // the whole text mapped
        {"Unbekannt  Typ   A", "Unbekannt", "Typ A"},                             // no hit
        {"Solo", "Solo", ""},
        {"   ", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string h = "x", t = "y";
        TrenneHerstellerTyp(f.text, h, t, Datenbank().m_pHERSTELL.get(), m_ordner / "Zuordnung.dat");
        EXPECT_EQ(h, f.hersteller);
        EXPECT_EQ(t, f.typ);
    }
}

// A text of very many words is looked up by its short leading runs only: it ends at once, and the
// manufacturer and type come out as for a short text.
TEST_F(FeuerstaettenLeser, EinLangerTextWirdNurMitKurzenWortfolgenGesucht)
{
    m_ordner.Write("Zuordnung.dat", "[Hersteller]\r\nWeit Weg=Fern\r\n");
    std::string rest;
    for (int i = 0; i < 300000; ++i) rest += "Typ ";
    rest.pop_back();
    std::string h, t;
    TrenneHerstellerTyp("Weit Weg " + rest, h, t, Datenbank().m_pHERSTELL.get(), m_ordner / "Zuordnung.dat");
    EXPECT_EQ(h, "Fern");
    EXPECT_EQ(t, rest);
    TrenneHerstellerTyp("Unbekannt " + rest, h, t, Datenbank().m_pHERSTELL.get(), m_ordner / "Zuordnung.dat");
    EXPECT_EQ(h, "Unbekannt");
    EXPECT_EQ(t, rest);
}

TEST_F(FeuerstaettenLeser, LuftanschlussHaengtRohrpaarAnDenTyp)
{
    CWaerme w(&m_doc.Aufbau);
    w.Typ.m_cs = "Eco 3";
    SetzeLuftAnschluss(w, 1, "0,125", "80/60");
    EXPECT_EQ(w.Konz.m_sW, 1);
    EXPECT_DOUBLE_EQ(w.Dha.m_dW, 0.125);
    EXPECT_EQ(w.Typ.m_cs, "Eco 3 80/60");
    CWaerme ohne(&m_doc.Aufbau);
    ohne.Typ.m_cs = "Eco 3";
    SetzeLuftAnschluss(ohne, 0, "0.2", "80/60");
    EXPECT_EQ(ohne.Konz.m_sW, 0);
    EXPECT_EQ(ohne.Typ.m_cs, "Eco 3");
}

TEST(FeuerstaettenDatei, DreiSaetzeVorspannUndNurLF)
{
    // Three records after text in front: the first keeps the text and is not a record; a line that
    // merely begins with the head starts one that is skipped.
    const auto s = TeileDatei("Vorspann\r\nFeuerstätte\r\nA\t1\r\nFeuerstätte\r\nB\t2\r\n\r\nFeuerstätte 7\r\nC\t3\r\n");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], "Vorspann\r\nFeuerstätte\r\nA\t1\r\n");
    EXPECT_EQ(s[1], "Feuerstätte\r\nB\t2\r\n\r\n");
    EXPECT_EQ(s[2], "Feuerstätte 7\r\nC\t3\r\n");

    const auto drei = TeileDatei("Feuerstätte\r\nA\t1\r\nFeuerstätte\r\nB\t2\r\nFeuerstätte\r\nC\t3");
    ASSERT_EQ(drei.size(), 3u);
    EXPECT_EQ(drei[0], "Feuerstätte\r\nA\t1\r\n");
    EXPECT_EQ(drei[2], "Feuerstätte\r\nC\t3");

    // Line feeds alone: split the same way, and every record is read.
    const auto lf = TeileDatei("Feuerstätte\nA\t1\nFeuerstätte\nB\t2\n");
    ASSERT_EQ(lf.size(), 2u);
    EXPECT_EQ(lf[1], "Feuerstätte\nB\t2\n");
    CBrantelDoc doc;
    for (const std::string& satz : lf) {
        CWaerme w(&doc.Aufbau);
        EXPECT_TRUE(LeseFeuerstaette(satz, w, nullptr, {}, kJahr)) << satz;
    }
    // Windows-1252 bytes are read as such.
    const auto cp = TeileDatei(brn::Utf8ToCp1252("Feuerstätte\r\nA\r\nFeuerstätte\r\nB\r\n"));
    ASSERT_EQ(cp.size(), 2u);
    EXPECT_EQ(cp[1], "Feuerstätte\r\nB\r\n");
    EXPECT_EQ(TeileDatei("").size(), 1u);
}

class AnfrageMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ",";
        w.Hersteller.m_cs = "Muster";
        w.Typ.m_cs = "Eco 3";
        w.Qn.m_dW = 24.0;
        w.Qn_TL.m_dW = 12.0;
        w.CO2.m_dW = 9.5;
        w.CO2_TL.m_dW = 8.5;
        w.QForm.m_sW = 0;
        w.Dhw.m_dW = 0.13;
        w.Dhw.m_nEinheit = EH_MM;
        w.Qn.m_nEinheit = w.Qn_TL.m_nEinheit = EH_KW;
        w.Konz.m_sW = 0;
    }
    std::string Zeile(const std::string& block, const std::string& label)
    {
        const auto a = block.find(label + " : ");
        if (a == std::string::npos) return "(fehlt)";
        return block.substr(a, block.find('\n', a) - a);
    }
    CBrantelDoc doc;
    CWaerme w{&doc.Aufbau};
};

TEST_F(AnfrageMail, LastabhaengigeZeilenFolgenDerTeillast)
{
    const std::string co2 = EinheitListe().GetEinheitName(w.CO2.m_nEinheit);
    const std::string kw = EinheitListe().GetEinheitName(w.Qn.m_nEinheit);
    w.Teillast.m_sW = 0;
    std::string b = AnfrageDatenblock(w, false, false, 0);
    EXPECT_EQ(Zeile(b, "Volumenkonzentration an CO2"), "Volumenkonzentration an CO2 : 9,5" + co2);
    EXPECT_EQ(Zeile(b, "Nennwärmeleistung"), "Nennwärmeleistung : 24" + kw);
    EXPECT_EQ(b.substr(0, b.find('\n')), "Hersteller : Muster");
    EXPECT_EQ(Zeile(b, "Abgasstutzen - Form"), "Abgasstutzen - Form : rund");
    EXPECT_EQ(Zeile(b, "- Durchmesser"), "- Durchmesser : 130mm");
    EXPECT_EQ(Zeile(b, "Verbrennungsluftanschluss"), "Verbrennungsluftanschluss : -");
    EXPECT_EQ(b.find("hydraulischer Durchmesser"), std::string::npos);
    EXPECT_EQ(b.find("Art :"), std::string::npos);

    w.Teillast.m_sW = 1;
    w.Konz.m_sW = 2;
    w.Dha.m_dW = 0.08;
    b = AnfrageDatenblock(w, true, false, 0);
    EXPECT_EQ(Zeile(b, "Volumenkonzentration an CO2"), "Volumenkonzentration an CO2 : 9,5 / 8,5" + co2);
    EXPECT_EQ(Zeile(b, "Nennwärmeleistung"), "Nennwärmeleistung : 24 / 12" + kw);
    EXPECT_EQ(Zeile(b, "Verbrennungsluftanschluss"), "Verbrennungsluftanschluss : separat");
    EXPECT_NE(Zeile(b, "hydraulischer Durchmesser"), "(fehlt)");
    EXPECT_NE(Zeile(b, "Art"), "(fehlt)");
}

TEST_F(AnfrageMail, KaminUndVolumenstromErsetzenDieLeistungszeilen)
{
    struct Fall {
        bool bKamin;
        int nAnzeige;
        const char* da;
        std::vector<const char*> fehlen;
    };
    const Fall faelle[] = {
        {true, 0, "Feuerraumöffnung - Breite", {"Nennwärmeleistung", "Wirkungsgrad", "Feuerungswärmeleistung"}},
        {false, 1, "Normvolumenstrom", {"Nennwärmeleistung", "Wirkungsgrad", "Betriebsvolumenstrom"}},
        {false, 2, "Betriebsvolumenstrom", {"Nennwärmeleistung", "Feuerungswärmeleistung", "Normvolumenstrom"}},
        {false, 0, "Feuerungswärmeleistung", {"Normvolumenstrom", "Betriebsvolumenstrom", "Feuerraumöffnung - Breite"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.da);
        const std::string b = AnfrageDatenblock(w, false, f.bKamin, f.nAnzeige);
        EXPECT_NE(Zeile(b, f.da), "(fehlt)");
        for (const char* l : f.fehlen) EXPECT_EQ(Zeile(b, l), "(fehlt)") << l;
    }
    EXPECT_NE(Zeile(AnfrageDatenblock(w, false, true, 0), "- Fläche"), "(fehlt)");
}

TEST_F(AnfrageMail, BriefMitVersionUndAbsender)
{
    const Absender a{"Heizung Huber", "Meisterbetrieb", "Ofenweg 3", "12345 Musterstadt", "01234 567"};
    const std::string t = AnfrageText("Hersteller : X\n", a, "brantel", "5.6", 3);
    EXPECT_EQ(t.rfind("Sehr geehrte Damen und Herren,\n\nleider vermissen wir folgende Feuerstätte in der Datenbank:\n\n"
                      "Hersteller : X\n\n\n",
                      0),
              0u);
    EXPECT_NE(t.find("Mit freundlichen Grüßen\nHeizung Huber\n\nPS: Wir setzen folgende Version ein: brantel (5.6/3)\n\n" +
                     std::string(80, '-') + "\nHeizung Huber\nMeisterbetrieb\nOfenweg 3\n12345 Musterstadt\n\nTel.: 01234 567"),
              std::string::npos);
}

}  // namespace
