// The project report end to end: the samples calculated and exported to PDF without a display,
// the page log of the report's pages, the placeholders of the remark and the drawing callback.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>

#include <fstream>
#include <sstream>

#include "calculation/EinzelbelegungUmgebung.h"
#include "reports/CBrnPrint.h"
#include "reports/LlReport.h"
#include "support/QtTestHilfen.h"

using namespace brn::reports;
namespace fs = std::filesystem;

namespace {

fs::path Quelle() { return fs::path(BRN_FIXTURES) / ".." / ".."; }

std::string PdfText(const fs::path& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

// A value of the sample's key results: the first line "  <key> <number>" after the line that
// begins with `nach` (empty: from the top).
double Kennwert(const std::string& sample, const std::string& nach, const std::string& key)
{
    std::ifstream f(Quelle() / "data" / "examples" / sample);
    std::string zeile;
    bool bDa = nach.empty();
    while (std::getline(f, zeile)) {
        if (!bDa) {
            bDa = zeile.rfind(nach, 0) == 0;
            continue;
        }
        std::istringstream s(zeile);
        std::string k;
        double d = 0;
        if (s >> k >> d && k == key) return d;
    }
    ADD_FAILURE() << key << " not in " << sample;
    return 0;
}

// The report's text of a result value: pressures keep two decimals, temperatures one; trailing
// zeros dropped, decimal comma.
std::string Text(double d, int nStellen)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", nStellen, d);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

class BrnPrintTest : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::ProgramState().m_decimal = ",";
        for (const auto& e : fs::directory_iterator(Quelle() / "data" / "forms"))
            fs::copy_file(e.path(), m_ordner->Path() / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    std::unique_ptr<CBrantelDoc> Gerechnet(const char* name)
    {
        const fs::path kopie = m_ordner->Path() / name;
        fs::copy_file(Quelle() / "data" / "examples" / name, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        doc->SetView(&m_view);
        doc->OnBerechnung();
        EXPECT_EQ(doc->ErgebnisGueltig, 1);
        doc->Projekt.Nummer.m_cs = "PRJ-4711";
        return doc;
    }
    // Number of page-log entries of the object or line layout.
    static int Anzahl(const std::string& objekt)
    {
        int n = 0;
        for (const auto& e : LlSeitenProtokoll()) n += e.strObjekt == objekt;
        return n;
    }
};

TEST_F(BrnPrintTest, SamplesExportToPdfWithProjectNumberVerdictsAndKeyResults)
{
    struct Fall {
        const char* datei;
        std::vector<std::string> erwartet;
    };
    const char* kHolz = "Holzofen-Mauerwerk.ergebnis.txt";
    const Fall faelle[] = {
        {"Holzofen-Mauerwerk.bn1",
         {"PRJ-4711", "Funktion erfüllt: 1",
          "Pz = " + Text(Kennwert(kHolz, "Lastfall 1", "PZ"), 2) + " Pa >= Pze = " +
              Text(Kennwert(kHolz, "Lastfall 1", "PZe"), 2) + " Pa",
          "Tiob = " + Text(Kennwert(kHolz, "Lastfall 1", "Tiob"), 1) + " °C >= Tg = " +
              Text(Kennwert(kHolz, "Lastfall 1", "Tg"), 1) + " °C"}},
        {"Mehrfach-2-Geschosse.bn3", {"PRJ-4711", "Eingabedaten und Ergebnisse"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto doc = Gerechnet(f.datei);
        const fs::path ziel = m_ordner->Path() / "aus";
        fs::create_directories(ziel);
        CBrnPrint druck;
        EXPECT_TRUE(druck.Print(0, *doc, "PDF", "bericht.pdf", ziel.string()));
        const std::string text = PdfText(ziel / "bericht.pdf");
        for (const auto& e : f.erwartet) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
        EXPECT_EQ(CBrnPrint::LaufenderJob(), -1);
        fs::remove(ziel / "bericht.pdf");
    }
}

TEST_F(BrnPrintTest, ListingTableOnlyWithFormularOrMultipleOccupancy)
{
    struct Fall {
        const char* datei;
        int nFormular;
        bool bListe;
    };
    for (const Fall f : {Fall{"Holzofen-Mauerwerk.bn1", 0, false}, Fall{"Holzofen-Mauerwerk.bn1", 1, true},
                         Fall{"Mehrfach-2-Geschosse.bn3", 0, true}}) {
        SCOPED_TRACE(std::string(f.datei) + " Formular " + std::to_string(f.nFormular));
        brn::AppIni().WriteInt("LuL", "Formular", f.nFormular);
        auto doc = Gerechnet(f.datei);
        CBrnPrint druck;
        EXPECT_TRUE(druck.Print(0, *doc, "PDF", "b.pdf", m_ordner->Path().string()));
        EXPECT_EQ(Anzahl("Listenkopf") > 0, f.bListe);
        EXPECT_EQ(Anzahl("Kopfzeile") > 0, f.bListe);
        EXPECT_EQ(Anzahl("Wert") > 0, f.bListe);
    }
}

TEST_F(BrnPrintTest, DetailAddsTheCalculationDetails)
{
    brn::AppIni().WriteInt("LuL", "Formular", 1);
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    CBrnPrint ohne;
    ASSERT_TRUE(ohne.Print(0, *doc, "PDF", "b.pdf", m_ordner->Path().string()));
    const int nOhne = Anzahl("Wert") + Anzahl("Info");
    brn::AppIni().WriteInt("LuL", "Detail", 1);
    CBrnPrint mit;
    ASSERT_TRUE(mit.Print(0, *doc, "PDF", "b.pdf", m_ordner->Path().string()));
    EXPECT_GT(Anzahl("Wert") + Anzahl("Info"), nOhne);
}

TEST_F(BrnPrintTest, GroupsAreTheNumberBeforeTheFirstDot)
{
    // "10" and "100" are different groups, even though both begin with the same two characters.
    struct Fall {
        const char* nummer;
        const char* gruppe;
    };
    for (const Fall f : {Fall{"01.0.0", "01"}, Fall{"10.1.2", "10"}, Fall{"100.1.2", "100"}, Fall{"7", "7"}})
        EXPECT_EQ(ZeilenGruppe(f.nummer), f.gruppe) << f.nummer;
}

TEST_F(BrnPrintTest, RowRuleHeadingsAndKinds)
{
    // Three groups, the last one numbered 100 after group 10; a kind-4 row prints as info.
    brn::AppIni().WriteInt("LuL", "Formular", 1);
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    fs::path form;
    CBrnPrint druck;
    const int job = druck.OpenJob(form, *doc);
    ASSERT_GE(job, 0);
    EXPECT_LT(CBrnPrint().OpenJob(form, *doc), 0) << "a second job while one runs";
    auto zeile = [&](const char* nr, const char* text, int art) {
        auto z = std::make_unique<CAusgabeZeile>();
        z->LineNummer = nr;
        z->Bezeichnung = text;
        z->Wert1 = "w1";
        z->InfoFlag = art;
        druck.m_zeilen.push_back(std::move(z));
    };
    zeile("10.0.0", "Gruppe zehn", 2);
    zeile("10.1.0", "Zeile a", 0);
    zeile("10.2.0", "Leerzeile", 4);
    zeile("100.0.0", "Gruppe hundert", 2);
    zeile("100.1.0", "Zeile b", 0);
    LlDefineVariableExt(job, "Bemerk", "0", LL_BOOLEAN);
    ASSERT_GE(LlPrintStart(job, LL_PROJECT_LIST, form, LL_PRINT_EXPORT), 0);
    LlXSetParameter(job, 1, "PDF", "Export.File", "r.pdf");
    LlXSetParameter(job, 1, "PDF", "Export.Path", m_ordner->Path().string());
    LlPrint(job);
    druck.DruckeZeilen(job, false, false);
    LlPrintFieldsEnd(job);
    LlPrintEnd(job);
    CBrnPrint::SchliesseJob(job);
    EXPECT_EQ(CBrnPrint::LaufenderJob(), -1);
    EXPECT_EQ(Anzahl("Kopfzeile"), 2);
    EXPECT_EQ(Anzahl("Wert"), 2);
    bool bInfo = false;
    for (const auto& e : LlSeitenProtokoll())
        if (e.strObjekt == "Info") bInfo = e.strText.find("Leerzeile") != std::string::npos;
    EXPECT_TRUE(bInfo);
}

TEST_F(BrnPrintTest, PlaceholdersOnceEachCaseInsensitiveCarriageReturnsBlank)
{
    CBrantelDoc& doc = *m_doc;
    doc.Projekt.Nummer.m_cs = "P-1";
    doc.Projekt.Bearbeiter.m_cs = "Meier";
    struct Fall {
        const char* anrede;
        const char* name;
        const char* text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Herr", "Kunz", "Nr @prjnr@ und @PRJNR@", "Nr P-1 und @PRJNR@"},
        {"Herr", "Kunz", "@BEGRUESSUNG@,", "Sehr geehrter Herr Kunz,"},
        {"Frau", "Kunz", "@BEGRUESSUNG@,", "Sehr geehrte Frau Kunz,"},
        {"Dr.", "Kunz", "[@BEGRUESSUNG@]", "[]"},
        {"-", "Kunz", "@Begruessung@", "Sehr geehrter Damen und Herren"},
        {"Herr", "", "@BEGRUESSUNG@", "Sehr geehrter Damen und Herren"},
        {"-", "Kunz", "@ANREDE@|@ANREDENAME@|@BEARBEITER@", "|Kunz|Meier"},
        {"Herr", "Kunz", "a\r\nb\rc", "a \nb c"},
    };
    for (const Fall& f : faelle) {
        doc.Projekt.Anrede.m_cs = f.anrede;
        doc.Projekt.EAnsprech.m_cs = f.name;
        EXPECT_EQ(CBrnPrint::ReplacePlatzhalter(f.text, doc), f.erwartet) << f.text;
    }
}

TEST_F(BrnPrintTest, CallbackDrawsFooterAndLeavesOtherObjects)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    QImage bild(600, 100, QImage::Format_RGB32);
    struct Fall {
        const char* name;
        bool bVorher;
        long nAntwort;
        bool bGemalt;
    };
    const Fall faelle[] = {
        {"FUSS", true, 1, true},          {"FUSS", false, 0, false},       {"Watermark", true, 1, false},
        {"Unbekannt", true, 0, false},    {"fuss", true, 0, false},        {"FunktionSkizze", true, 0, true},
        {"FunktionSkizze", false, 0, false},
    };
    for (const Fall& f : faelle) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        LlNachricht n;
        n.strName = f.name;
        n.bVorher = f.bVorher;
        n.pPainter = &p;
        n.rechteck = QRectF(10, 10, 580, 80);
        EXPECT_EQ(CBrnPrint::NotifyCallback(LL_CMND_OBJECT, n, doc.get()), f.nAntwort) << f.name;
        p.end();
        bool bGemalt = false;
        for (int y = 0; y < bild.height() && !bGemalt; ++y)
            for (int x = 0; x < bild.width() && !bGemalt; ++x) bGemalt = bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(bGemalt, f.bGemalt) << f.name << " " << f.bVorher;
    }
}

TEST_F(BrnPrintTest, CancelledOptionsPrintNothingAndSayNothing)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    m_meldungen.m_entries.clear();
    // The options dialog is answered with cancel as soon as it shows.
    auto beantwortet = brn::test::BeantworteNaechstenDialog(QDialog::Rejected);
    CBrnPrint druck;
    EXPECT_FALSE(druck.Print(4, *doc, "", "", ""));
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_EQ(CBrnPrint::LaufenderJob(), -1);
}

}  // namespace

namespace {

TEST_F(BrnPrintTest, CrossSectionTextsOfAllShapesAndBreechesVariants)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    ASSERT_FALSE(doc->SchornListe.empty());
    CSchorn& s = *doc->SchornListe.front();
    s.m_cwdDh.m_dW = 0.2;
    s.m_cwdWeite1.m_dW = 0.2;
    s.m_cwdWeite2.m_dW = 0.3;
    struct Form {
        int nForm;
        const char* text;
    };
    // The compact listing text keeps its width of six characters.
    for (const Form f : {Form{0, "0,2    m (rund)"}, Form{1, "0,2    m (quadratisch)"},
                         Form{2, "0,2    * 0,3    m (rechteckig)"}, Form{3, "0,2    * 0,3    m (oval)"}, Form{7, ""}}) {
        s.m_cwsQForm.m_sW = f.nForm;
        EXPECT_EQ(CBrnPrint::GetQuerschnittText(s), f.text) << f.nForm;
    }
    s.m_cwsQForm.m_sW = 0;
    const std::string einer = CBrnPrint::GetQuerschnittText(s);
    struct Hose {
        int nLage, nVariante;
        std::string schorn;
    };
    for (const Hose& h : {Hose{0, 0, einer}, Hose{1, 0, "2 x " + einer}, Hose{2, 1, "2 x " + einer},
                          Hose{2, 0, einer}}) {
        doc->Aufbau.Hosenstueck.m_sW = h.nLage;
        doc->Aufbau.HoseSchacht.m_sW = h.nVariante;
        if (doc->SchornListe.size() == 1) EXPECT_EQ(CBrnPrint::QuerSchornText(*doc), h.schorn) << h.nLage << h.nVariante;
    }
    doc->VerbListe.clear();
    EXPECT_EQ(CBrnPrint::QuerVerbText(*doc), "-");
}

}  // namespace

namespace {

TEST(BrnPrintVariablen, RecipientContactAndTelephoneLine)
{
    struct Fall {
        const char* anrede;
        const char* name;
        const char* ansprech;
    };
    for (const Fall f : {Fall{"Herr", "Kunz", "Herr Kunz"}, Fall{"-", "Kunz", "Kunz"}, Fall{"", "Kunz", "Kunz"},
                         Fall{"Frau", "", "Frau "}, Fall{"-", "", ""}})
        EXPECT_EQ(CBrnPrint::EmpAnsprech(f.anrede, f.name), f.ansprech) << f.anrede << "|" << f.name;
    struct TelFall {
        const char* tel;
        const char* fax;
        const char* text;
    };
    for (const TelFall f : {TelFall{"", "", ""}, TelFall{"0711 1", "", "Kundentelefon : 0711 1"},
                            TelFall{"", "0711 2", "Kundenfax : 0711 2"},
                            TelFall{"0711 1", "0711 2", "Kundentelefon : 0711 1 Kundenfax : 0711 2"}})
        EXPECT_EQ(CBrnPrint::EmpTelFax(f.tel, f.fax), f.text) << f.tel << "|" << f.fax;
}

}  // namespace
