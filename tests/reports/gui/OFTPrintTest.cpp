// The surface-temperature report: preview pages, an export with the page's remark and the check's
// rows, its variables, placeholders and drawing callback, one report job at a time, and the hooks
// the surface-temperature page calls.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>

#include <fstream>

#include "calculation/COberflTemp.h"
#include "reports/CBrnPrint.h"
#include "reports/CDlgFormularRand.h"
#include "reports/CLlDialoge.h"
#include "reports/COFTPrint.h"
#include "reports/FormularPfad.h"
#include "reports/LlReport.h"
#include "ReportUmgebung.h"
#include "support/QtTestHilfen.h"
#include "ui/ZidUmgebung.h"

using namespace brn::reports;
namespace fs = std::filesystem;

namespace {

using brn::test::PdfText;
using brn::test::Quelle;

class OFTPrintTest : public brn::test::ReportTest {
protected:
    // A check with its values set by hand: 200 °C in the flue, 20 °C room, 63 °C at the surface.
    static COberflTemp Pruefung()
    {
        COberflTemp o;
        o.m_csText1 = "Edelstahlrohr";
        const char* namen[5] = {"", "Mineralwolle", "", "Kalksandstein", ""};
        const double d[5] = {0.001, 0.03, 0.0, 0.115, 0.0};  // m
        for (int i = 0; i < 5; ++i) {
            o.m_Wdw.m_aSchicht[i].m_cwstrName.m_cs = namen[i];
            o.m_Wdw.m_aSchicht[i].m_cwdDicke.m_dW = d[i];
        }
        o.m_dTe = 200.0;
        o.m_dTu = 20.0;
        o.m_dAlphaI = 30.0;
        o.m_dAlphaA = 8.0;
        o.m_dTs = 63.0;
        return o;
    }
    static int Anzahl(const std::string& objekt)
    {
        int n = 0;
        for (const auto& e : LlSeitenProtokoll()) n += e.strObjekt == objekt;
        return n;
    }
    static std::string Text(const std::string& objekt)
    {
        for (const auto& e : LlSeitenProtokoll())
            if (e.strObjekt == objekt) return e.strText;
        return "<" + objekt + " not printed>";
    }
    // A form of our own whose one text object shows the given variables, separated by "|".
    fs::path ProbeFormular(const std::string& text)
    {
        const fs::path form = m_ordner->Path() / "probe_oft.LST";
        std::ofstream(form) << "[Seite Eine]\nTabelle=20000,100000,175000,150000\n"
                               "[Objekt Probe]\nArt=Text\nRechteck=20000,20000,175000,60000\nText="
                            << text << "\n[Zeile Info]\nSpalten=Info1:85000;Info2:90000\n";
        brn::AppIni().WriteString("LuL", "Formular1_OFT", form.string());
        return form;
    }
};

TEST_F(OFTPrintTest, PreviewHasTheCoverAndThePageWithSketchDiagramAndRows)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    const COberflTemp oft = Pruefung();
    COFTPrint druck;
    druck.m_bVorschauZeigen = false;
    EXPECT_TRUE(druck.Print(COFTPrint::MODUS_VORSCHAU, *doc, oft));
    EXPECT_EQ(LlVorschauSeiten().size(), 2u);
    // Page 2 holds the pictures; the rows' group gives one heading, the other rows a line each.
    for (const char* o : {"BmpOFT", "OFTDruck", "FunktionSkizzeMF", "Anlage"}) {
        bool bSeite2 = false;
        for (const auto& e : LlSeitenProtokoll()) bSeite2 |= e.strObjekt == o && e.nSeite == 2;
        EXPECT_TRUE(bSeite2) << o;
    }
    CAusgabeZeilen zeilen;
    int n = 0;
    oft.AddAusgabeZeilen(n, zeilen);
    EXPECT_EQ(Anzahl("Kopfzeile"), 1);
    EXPECT_EQ(Anzahl("Wert") + Anzahl("Info") + Anzahl("Ueberschrift") + Anzahl("Hinweis"),
              static_cast<int>(zeilen.size()) - 1);
    EXPECT_EQ(COFTPrint::LaufenderJob(), -1);
    EXPECT_EQ(COFTPrint::LaufendePruefung(), nullptr);

    // The diagram is drawn after its frame: coloured curves in the object's rectangle of page 2.
    const QImage& seite = LlVorschauSeiten().at(1);
    const double f = seite.width() / 210000.0;
    const QRect r = QRectF(110000 * f, 26000 * f, 85000 * f, 62000 * f).toRect();
    int nFarbig = 0;
    for (int y = r.top(); y < r.bottom(); y += 2)
        for (int x = r.left(); x < r.right(); x += 2) {
            const QColor c = seite.pixelColor(x, y);
            nFarbig += std::abs(c.red() - c.green()) > 60 || std::abs(c.green() - c.blue()) > 60;
        }
    EXPECT_GT(nFarbig, 20);
}

TEST_F(OFTPrintTest, ExportHoldsThePagesRemarkAndTheRowsAndGivesTheDocumentsRemarkBack)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    doc->Bemerkung.m_cs = "Bemerkung des Projekts";
    const fs::path ziel = m_ordner->Path() / "aus";
    fs::create_directories(ziel);
    EXPECT_TRUE(DruckeOberflaeche(COFTPrint::MODUS_EXPORT, nullptr, *doc, Pruefung(),
                                  "Messung am Schacht, Projekt @prjnr@", "PDF", "oft.pdf", ziel.string()));
    EXPECT_EQ(doc->Bemerkung.m_cs, "Bemerkung des Projekts");
    const std::string text = PdfText(ziel / "oft.pdf");
    for (const char* e : {"Messung am Schacht, Projekt PRJ-4711", "Edelstahlrohr (1)", "Mineralwolle (2)",
                          "Kalksandstein (3)", "Eintritsstemperatur (te)", "Oberfächentemperatur (4)"})
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    EXPECT_EQ(text.find("Bemerkung des Projekts"), std::string::npos);
    // The rows' values: 200 °C in, 20 °C around, 63 °C at the surface.
    for (const char* e : {"200", "20", "63"}) EXPECT_NE(text.find(e), std::string::npos) << e;
}

TEST_F(OFTPrintTest, VariablesOfTheSections)
{
    ProbeFormular("{S_Herst_1}|{S_Typ_1}|{V_Herst_1}|{V_Typ_1}|{QuerVerb}|{MitSauger}|{OberflaechenT}|{EmpAnsprech}");
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    ASSERT_FALSE(doc->SchornListe.empty());
    CSchorn& s = *doc->SchornListe.front();
    s.m_cwstrBauart.m_cs = "";
    doc->Projekt.Anrede.m_cs = "-";
    doc->Projekt.EAnsprech.m_cs = "Kunz";
    struct Fall {
        bool bVerb;
        bool bSauger;
        std::string erwartet;
    };
    // A value as a text object prints it: without surrounding blanks, a run of blanks as one.
    const auto gedruckt = [](const std::string& w) {
        std::string r;
        for (char c : w)
            if (c != ' ' || (!r.empty() && r.back() != ' ')) r += c;
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return r;
    };
    // What is not known prints nothing, no "-" in its place.
    const auto verbunden = [](const std::string& a, const std::string& b) {
        return a.empty() ? b : b.empty() ? a : a + " " + b;
    };
    const std::string schorn = gedruckt(s.GetHerstellerName());
    const std::string typ = gedruckt(s.GetZertifikatText());
    std::string verb;
    if (!doc->VerbListe.empty()) {
        const CRohr& v = *doc->VerbListe.front();
        verb = gedruckt(v.GetHerstellerName()) + "|" + gedruckt(verbunden(v.m_cwstrBauart.m_cs, v.GetZertifikatText())) +
               "|" + gedruckt(CBrnPrint::QuerVerbText(*doc));
    }
    const bool bSaugerVorher = doc->Sauger.bDeaktiviert == 0;
    for (const Fall& f : {Fall{true, false, verb}, Fall{false, false, "||"}, Fall{false, true, "||"}}) {
        SCOPED_TRACE(std::to_string(f.bVerb) + std::to_string(f.bSauger));
        if (!f.bVerb) doc->VerbListe.clear();
        if (f.bVerb && doc->VerbListe.empty()) continue;
        doc->Sauger.bDeaktiviert = f.bSauger ? 0 : 1;
        COFTPrint druck;
        ASSERT_TRUE(druck.Print(COFTPrint::MODUS_EXPORT, *doc, Pruefung(), "PDF", "v.pdf", m_ordner->Path().string()));
        // "OberflaechenT" is set only for the check's page, after the cover.
        EXPECT_EQ(Text("Probe"), schorn + "|" + typ + "|" + f.erwartet + "|" + (f.bSauger ? "1" : "0") + "|0|Kunz");
    }
    doc->Sauger.bDeaktiviert = bSaugerVorher ? 0 : 1;
}

TEST_F(OFTPrintTest, PlaceholdersOnceEachThreeOfThemCarriageReturnsBlank)
{
    CBrantelDoc& doc = *m_doc;
    doc.Projekt.Nummer.m_cs = "P-1";
    doc.Projekt.Anrede.m_cs = "-";
    doc.Projekt.EAnsprech.m_cs = "Kunz";
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    for (const Fall f : {Fall{"Nr @prjnr@ und @PRJNR@", "Nr P-1 und @PRJNR@"}, Fall{"[@ANREDE@]@AnredeName@", "[]Kunz"},
                         Fall{"@BEGRUESSUNG@ @BEARBEITER@", "@BEGRUESSUNG@ @BEARBEITER@"},
                         Fall{"a\r\nb\rc", "a \nb c"}})
        EXPECT_EQ(COFTPrint::ReplacePlatzhalter(f.text, doc), f.erwartet) << f.text;
}

TEST_F(OFTPrintTest, CallbackDrawsSketchOfEitherOccupancyFooterAndWatermark)
{
    auto einfach = Gerechnet("Holzofen-Mauerwerk.bn1");
    auto mehrfach = Gerechnet("Mehrfach-2-Geschosse.bn3");
    QImage wasser(8, 8, QImage::Format_RGB32);
    wasser.fill(Qt::blue);
    CBrnPrint::WasserzeichenBild() = wasser;
    QImage bild(600, 400, QImage::Format_RGB32);
    struct Fall {
        CBrantelDoc* doc;
        const char* name;
        bool bVorher;
        int nWasser;
        long nAntwort;
        bool bGemalt;
    };
    const Fall faelle[] = {
        {einfach.get(), "FunktionSkizzeMF", true, 1, 1, true},   // single occupancy: its own sketch
        {mehrfach.get(), "FunktionSkizzeMF", true, 1, 1, true},
        {einfach.get(), "FunktionSkizzeMF", false, 1, 0, false},
        {einfach.get(), "FUSS", true, 1, 1, true},
        {einfach.get(), "Watermark", true, 1, 1, true},
        {einfach.get(), "Watermark", true, 0, 1, false},
        {einfach.get(), "OFTDruck", false, 1, 0, false},  // no check outside a run
        {einfach.get(), "FunktionSkizze", true, 1, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + (f.bVorher ? " before" : " after") + " Wasser " + std::to_string(f.nWasser));
        brn::AppIni().WriteInt("LuL", "Wasser", f.nWasser);
        bild.fill(Qt::white);
        QPainter p(&bild);
        LlNachricht n;
        n.strName = f.name;
        n.bVorher = f.bVorher;
        n.pPainter = &p;
        n.rechteck = QRectF(10, 10, 580, 380);
        EXPECT_EQ(COFTPrint::NotifyCallback(LL_CMND_OBJECT, n, f.doc), f.nAntwort);
        p.end();
        bool bGemalt = false;
        for (int y = 0; y < bild.height() && !bGemalt; y += 2)
            for (int x = 0; x < bild.width() && !bGemalt; x += 2) bGemalt = bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(bGemalt, f.bGemalt);
    }
    CBrnPrint::WasserzeichenBild() = QImage();

    // Help: context 0x30000 plus the low word, the high word as the command.
    int nKontext = 0, nBefehl = 0;
    brn::ui::ZidUmgebung().hilfe = [&](int k, int b) {
        nKontext = k;
        nBefehl = b;
        return true;
    };
    LlNachricht h;
    h.nHilfe = (2L << 16) | 0x12;
    EXPECT_EQ(COFTPrint::NotifyCallback(LL_CMND_HELP, h, einfach.get()), 1);
    EXPECT_EQ(nKontext, 0x30012);
    EXPECT_EQ(nBefehl, 2);
    brn::ui::ZidUmgebung().hilfe = nullptr;
}

TEST_F(OFTPrintTest, OneReportJobAtATime)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    fs::path form;
    CBrnPrint projekt;
    const int job = projekt.OpenJob(form, *doc);
    ASSERT_GE(job, 0);
    COFTPrint oft;
    EXPECT_LT(oft.OpenJob(form, *doc), 0);
    m_meldungen.m_entries.clear();
    EXPECT_FALSE(oft.Print(COFTPrint::MODUS_VORSCHAU, *doc, Pruefung()));
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_meldungen.m_entries.front().text, "Kann Druckmodul nicht initialisieren !");
    CBrnPrint::SchliesseJob(job);

    const int jobOft = oft.OpenJob(form, *doc);
    ASSERT_GE(jobOft, 0);
    EXPECT_EQ(form, OftFormularPfad());
    EXPECT_LT(CBrnPrint().OpenJob(form, *doc), 0);
    COFTPrint::SchliesseJob(jobOft);
    EXPECT_EQ(COFTPrint::LaufenderJob(), -1);
}

TEST_F(OFTPrintTest, CancelledOptionsPrintNothingAndSayNothing)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    m_meldungen.m_entries.clear();
    auto beantwortet = brn::test::BeantworteNaechstenDialog(QDialog::Rejected);
    COFTPrint druck;
    EXPECT_FALSE(druck.Print(COFTPrint::MODUS_OPTIONEN, *doc, Pruefung()));
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(m_meldungen.m_entries.empty());
    EXPECT_EQ(COFTPrint::LaufenderJob(), -1);
}

TEST_F(OFTPrintTest, ThePagesHooksPreviewAndOpenTheMarginsOfTheReportsForm)
{
    auto doc = Gerechnet("Holzofen-Mauerwerk.bn1");
    const COberflTemp oft = Pruefung();
    const COberflDruckHaken h = RegistriereOberflDruck();
    ASSERT_TRUE(h.vorschau && h.drucken && h.formular);

    // The preview window shows the pages; closing it ends the run, the remark is the document's again.
    doc->Bemerkung.m_cs = "Projekt";
    bool bVorschau = false;
    auto beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        bVorschau = dynamic_cast<CLlVorschau*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    h.vorschau(nullptr, *doc, oft, "Seite");
    EXPECT_TRUE(*beantwortet);
    EXPECT_TRUE(bVorschau);
    EXPECT_EQ(doc->Bemerkung.m_cs, "Projekt");
    EXPECT_EQ(LlVorschauSeiten().size(), 0u) << "the preview's pages are dropped after it closed";

    fs::path formular;
    beantwortet = brn::test::BeantworteNaechstenDialog([&](QWidget* w) {
        if (auto* d = dynamic_cast<CDlgFormularRand*>(w)) formular = d->m_strFormular;
        static_cast<QDialog*>(w)->reject();
    });
    h.formular(nullptr);
    EXPECT_TRUE(*beantwortet);
    EXPECT_EQ(formular, OftFormularPfad());
}

TEST(OberflaecheBild, SixteenColoursAtItsSize)
{
    const QImage bild = OberflaecheBild();
    EXPECT_EQ(bild.size(), QSize(583, 423));
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y));
    EXPECT_LE(farben.size(), 16);
    EXPECT_GE(farben.size(), 6) << "flue, wall, insulation, brick, marks";
}

}  // namespace
