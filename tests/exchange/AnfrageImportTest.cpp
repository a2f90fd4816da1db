#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/CBrantelDoc.h"
#include "document/DocumentTestUmgebung.h"
#include "calculation/CErgebnis.h"
#include "exchange/CAnfrage.h"
#include "exchange/CAutomatik.h"
#include "exchange/CBefehlszeile.h"

namespace fs = std::filesystem;

namespace {

class AnfrageImportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        doc.SetView(&m_view);
        m_out = m_ordner / "out.txt";
    }
    fs::path Anfrage(const std::string& text)
    {
        const fs::path in = m_ordner / "anfrage.txt";
        std::ofstream(in, std::ios::binary) << text;
        return in;
    }
    std::string Lies(const fs::path& p) const
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The document as after a calculation whose verdict is met, with the first chimney section's
    // answer values.
    void ErfuellterNachweis()
    {
        anfrage.ReadAnfrage(kGrund);
        doc.CreateAufbau();
        ASSERT_FALSE(doc.SchornListe.empty());
        CSchorn& s = *doc.SchornListe[0];
        s.m_cwdDh.m_dW = 0.18;
        s.m_cwdWangendicke.m_dW = 0.025;
        s.m_cwdDha.m_dW = 0.23;
        s.m_cwdL.m_dW = 8.0;
        brn::ProgramState().m_ergebnisGueltig = true;
        doc.SKopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
    }
    static constexpr const char* kGrund = "x\tORT_HOEHE\t250\nx\tORT_TUMG_MAX\t15\nx\tORT_TUMG_MIN\t-12\n"
                                          "x\tBRST1_TYPNR\t2\nx\tBRST1_MassVL\t0.01\nx\tBRST1_TWVL\t160\n"
                                          "x\tdHges\t9\nx\tdHw\t8\nx\tDABGAS\t0.13\n";
    CBrantelDoc doc;
    CAnfrage anfrage;
    fs::path m_out;
};

}  // namespace

TEST_F(AnfrageImportTest, FehlendeOderLeereAnfrageEndetOhneDateien)
{
    std::string meldung;
    EXPECT_EQ(ImportAnfrage(doc, anfrage, m_ordner / "fehlt.txt", m_out, false, &meldung), AnfrageImport::Fehler);
    EXPECT_FALSE(meldung.empty());
    EXPECT_EQ(ImportAnfrage(doc, anfrage, Anfrage(""), m_out, false, &meldung), AnfrageImport::Fehler);
    EXPECT_EQ(ImportAnfrage(doc, anfrage, Anfrage(""), m_out, true, &meldung), AnfrageImport::OhneBerechnung);
    EXPECT_FALSE(fs::exists(m_out));
}

TEST_F(AnfrageImportTest, BautDieFreistehendeAnlage)
{
    ImportAnfrage(doc, anfrage, Anfrage(kGrund), m_out, true, nullptr);
    EXPECT_DOUBLE_EQ(doc.Aufbau.Grunddaten.m_cwdSE.m_dW, 1.1);
    EXPECT_DOUBLE_EQ(doc.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 250.0);
    EXPECT_DOUBLE_EQ(doc.Aufbau.Grunddaten.m_cwdTl.m_dW, 15.0);
    EXPECT_DOUBLE_EQ(doc.Aufbau.Grunddaten.m_cwdTl3.m_dW, -12.0);
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.Feucht.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.Lage.m_sW, 2);
    EXPECT_EQ(doc.Aufbau.AbsVerb.m_sW, -1);  // VERB_Laenge 0: no connecting piece
    ASSERT_FALSE(doc.SchornListe.empty());
    const CSchorn& s = *doc.SchornListe[0];
    EXPECT_DOUBLE_EQ(s.m_cwdL.m_dW, 8.0);
    EXPECT_DOUBLE_EQ(s.m_cwdH.m_dW, 8.0);
    EXPECT_DOUBLE_EQ(s.m_cwdHges.m_dW, 9.0);
    EXPECT_DOUBLE_EQ(s.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(doc.AutoOptimierung, 1);  // no diameter: the optimisation chooses it
    ASSERT_FALSE(doc.WaermeListe.empty());
    EXPECT_DOUBLE_EQ(doc.WaermeListe[0]->M.m_dW, 0.01);
}

TEST_F(AnfrageImportTest, ZweiteFeuerstaetteMitMehrMassenstromWirdGewaehlt)
{
    ImportAnfrage(doc, anfrage, Anfrage(std::string(kGrund) + "x\tBRST2_MassVL\t0.02\nx\tVERB_Laenge\t1.5\n"), m_out,
                  true, nullptr);
    EXPECT_DOUBLE_EQ(doc.WaermeListe[0]->M.m_dW, 0.02);
    EXPECT_NE(doc.Aufbau.AbsVerb.m_sW, -1);
}

// Both walls are multi-layer walls whose thermal resistance the calculation works out from the
// layers of the construction type; a request gives no resistance that could count as entered.
TEST_F(AnfrageImportTest, WaermedurchlasswiderstandIstNichtGesetzt)
{
    // Walls of the document before with an entered resistance.
    doc.CreateAufbau();
    for (auto& v : doc.VerbListe) v->m_cwdWdw.m_nStatus = WS_EINGABE;
    for (auto& s : doc.SchornListe) s->m_cwdWdw.m_nStatus = WS_EINGABE;
    ImportAnfrage(doc, anfrage, Anfrage(std::string(kGrund) + "x\tVERB_Laenge\t1.5\nx\tVERB_Daemmung\t1\n"), m_out,
                  true, nullptr);
    ASSERT_FALSE(doc.VerbListe.empty());
    ASSERT_FALSE(doc.SchornListe.empty());
    const CRohr* verb = doc.VerbListe[0].get();
    for (const CRohr* r : {verb, static_cast<const CRohr*>(doc.SchornListe[0].get())}) {
        SCOPED_TRACE(r == verb ? "connecting piece" : "chimney section");
        EXPECT_EQ(r->m_cwdWdw.m_nStatus, WS_NICHT_GESETZT);
        EXPECT_EQ(r->m_cwsWandArt.m_sW, CRohr::WANDART_SCHICHTEN);
    }
}

TEST_F(AnfrageImportTest, UndefinierterBrennstoffSchreibtKeineLoesung)
{
    std::string meldung;
    const auto ergebnis = ImportAnfrage(
        doc, anfrage, Anfrage(std::string(kGrund) + "x\tBRST2_TYPNR\t4\nx\tBRST2_SG\t4.0\n"), m_out, false, &meldung);
    EXPECT_EQ(ergebnis, AnfrageImport::Fehler);
    EXPECT_NE(meldung.find("Brennstoffart nicht definiert (Schwefelgehalt)"), std::string::npos);
    EXPECT_EQ(Lies(m_out), "*\tWARNING\tEs wurde keine rechnerische L\xf6sung gefunden! No solution was found!\r\n"
                           "i\tlieferbar\t0\r\n");
}

TEST_F(AnfrageImportTest, AntwortOhneErfuelltenNachweisLaesstDieAnfrageUnveraendert)
{
    const fs::path in = Anfrage(kGrund);
    bool gestartet = false;
    std::string meldung;
    EXPECT_FALSE(WriteAntwort(doc, anfrage, in, m_out, [&] { return gestartet = true; }, &meldung));
    EXPECT_FALSE(gestartet);
    EXPECT_EQ(Lies(in), kGrund);
    EXPECT_EQ(Lies(m_out), "*\tWARNING\tEs wurde keine rechnerische L\xf6sung gefunden! No solution was found!\r\n"
                           "i\tlieferbar\t0\r\n");
}

TEST_F(AnfrageImportTest, AntwortWirdAngehaengtUndDasAngebotGestartet)
{
    const fs::path in = Anfrage(kGrund);
    ErfuellterNachweis();

    std::string meldung;
    ASSERT_TRUE(WriteAntwort(doc, anfrage, in, m_out, [] { return false; }, &meldung)) << meldung;
    // No calculated record: the outlet velocity reads 0, which is not below a V_MUEND_MIN of 0.
    EXPECT_EQ(Lies(in), std::string(kGrund) + "R\tVERB_Temp\t160.000\r\nR\tdDhcalc\t0.180\r\n"
                                              "R\tdDicke\t0.025\r\nR\tsDha\t0.230\r\nR\tsH\t8.000\r\n"
                                              "r\tV_MUEND\t0.000\r\n");
    // The failed start of the quotation program is a warning; the answer stands.
    EXPECT_EQ(Lies(m_out), "*\tWARNING\tStarten Angebotsmodul fehlgeschlagen.\r\ni\tlieferbar\t0\r\n");
}

// A warning that cannot reach OUT fails the run: the caller would find neither the warning nor the
// reason. A folder that is not there and a path through a file fail for every user, root included.
TEST_F(AnfrageImportTest, WarnungDieOutNichtErreichtLaesstDenLaufScheitern)
{
    const fs::path in = Anfrage(kGrund);
    ErfuellterNachweis();
    for (const fs::path& out : {m_ordner / "fehlt" / "out.txt", in / "out.txt"}) {
        std::string meldung;
        EXPECT_FALSE(WriteAntwort(doc, anfrage, in, out, [] { return false; }, &meldung)) << out;
        EXPECT_NE(meldung.find(out.parent_path().string()), std::string::npos) << meldung;
        EXPECT_NE(meldung.find("Starten Angebotsmodul fehlgeschlagen."), std::string::npos) << meldung;
        EXPECT_FALSE(fs::exists(out));
    }
    // A started quotation program leaves nothing to warn of: OUT is not needed.
    std::string meldung;
    EXPECT_TRUE(WriteAntwort(doc, anfrage, in, m_ordner / "fehlt" / "out.txt", [] { return true; }, &meldung))
        << meldung;
    // Without OUT a warning has nowhere to go but the message.
    meldung.clear();
    EXPECT_TRUE(WriteAntwort(doc, anfrage, in, {}, [] { return false; }, &meldung));
    EXPECT_NE(meldung.find("Starten Angebotsmodul fehlgeschlagen."), std::string::npos) << meldung;
}

// The answer goes into IN and the warnings replace OUT: a project as either, by name, by a link or
// by its content, is refused before the request is read, and nothing at all is written.
TEST_F(AnfrageImportTest, ProjektAlsAnfrageOderWarnungsdateiBleibtUnberuehrt)
{
    const std::string projektBytes("\x77\0\0\0Projekt", 11);
    const fs::path projekt = m_ordner / "Gas-Nebenluft.bn1";
    std::ofstream(projekt, std::ios::binary) << projektBytes;
    const fs::path verweis = m_ordner / "verweis.txt";
    fs::create_symlink(projekt, verweis);
    const fs::path zweitname = m_ordner / "zweitname.txt";
    fs::create_hard_link(projekt, zweitname);
    const fs::path neu = m_ordner / "Warnung.BN3";
    const fs::path in = Anfrage(kGrund);

    struct Fall { fs::path in, out; int nDebug; };
    for (const Fall& f : {Fall{in, projekt, 0}, Fall{in, verweis, 0}, Fall{in, zweitname, 1}, Fall{in, neu, 0},
                          Fall{projekt, m_out, 0}, Fall{verweis, m_out, 1}}) {
        CStartModus modus;
        modus.m_bModusSovrena = true;
        modus.m_strIn = f.in.string();
        modus.m_strOut = f.out.string();
        modus.m_nDebug = f.nDebug;
        CBrantelDoc d;
        d.SetView(&m_view);
        bool bGestartet = false;
        const AutomatikErgebnis e = FuehreAnfrageAus(d, modus, [&] { return bGestartet = true; });
        EXPECT_EQ(e.nStatus, ENDE_FEHLER) << f.in << " " << f.out;
        EXPECT_FALSE(e.bFensterBleibt);  // nothing to look at, DEBUG or not
        EXPECT_NE(e.meldung.find("ist eine Projektdatei"), std::string::npos) << e.meldung;
        EXPECT_TRUE(d.SchornListe.empty());  // the request was not read
        EXPECT_FALSE(bGestartet);
    }
    EXPECT_EQ(Lies(projekt), projektBytes);
    EXPECT_TRUE(fs::is_symlink(verweis));
    EXPECT_TRUE(fs::equivalent(zweitname, projekt));
    EXPECT_EQ(Lies(in), kGrund);
    EXPECT_FALSE(fs::exists(m_out));
    EXPECT_FALSE(fs::exists(neu));
}
