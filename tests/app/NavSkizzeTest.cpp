// The schematic painted: a sample's view and panel pictures, the printed picture in a PDF and the
// report picture kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QPicture>

#include "app/ToolkitHaken.h"
#include "app/navigator/NavSkizze.h"
#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "document/CNavZeichnung.h"
#include "platform/ProgramState.h"
#include "support/SkizzenPixel.h"
#include "support/TempFolder.h"
#include "ui/CISCStatic.h"
#include "ui/ZidUmgebung.h"

namespace fs = std::filesystem;

namespace {

class NavSkizze : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_ordner.Path() / "BRANTEL5_6.INI");
        brn::ProgramState().m_writableFolder = m_ordner.Path();
        const fs::path db = m_ordner.Path() / "db";
        fs::create_directories(db);
        for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD))
            if (e.is_regular_file()) fs::copy_file(e.path(), db / e.path().filename());
        brn::AppIni().WriteString("Datenbank", "Pfad", db.string());
        Datenbank().OpenTabellen();
        if (Datenbank().m_pBRST) Datenbank().m_pBRST->LoadBrennstoffe(0);
    }
    void TearDown() override
    {
        m_doc.reset();
        Brennstoffe().Clear();
        ResetDatenbank();
        brn::ResetProgramState();
    }
    CBrantelDoc& Beispiel(const std::string& name)
    {
        const fs::path kopie = m_ordner.Path() / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, kopie, fs::copy_options::overwrite_existing);
        m_doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(m_doc->OnOpenDocument(kopie));
        return *m_doc;
    }

    brn::test::TempFolder m_ordner;
    std::unique_ptr<CBrantelDoc> m_doc;
};

// Pixels that are not white in the rectangle.
int Dunkle(const QImage& bild, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (bild.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}

QImage Weiss(int w, int h)
{
    QImage bild(w, h, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    return bild;
}

}  // namespace

TEST_F(NavSkizze, PanelShowsTheWatermarkTheViewDoesNot)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    QImage ansicht = Weiss(500, 400), panel = Weiss(500, 400);
    {
        QPainter p(&ansicht);
        ASSERT_TRUE(brn::nav::Draw(p, ansicht.size(), *doc.Navigator, &doc, 0, false));
    }
    {
        QPainter p(&panel);
        ASSERT_TRUE(brn::nav::Draw(p, panel.size(), *doc.Navigator, &doc, 0, true));
    }
    // "Navigator" hangs from the picture's upper left corner (0, 1250), 200 units high: above the
    // roof (y 1000 at most), left of the chimney. 150 x 50 pixels are 375 x 156 units.
    const QRect ecke(0, 0, 150, 50);
    EXPECT_EQ(Dunkle(ansicht, ecke), 0);
    EXPECT_GT(Dunkle(panel, ecke), 200);
    // the building is there in both: the wall's hatch and fill below the roof
    EXPECT_GT(Dunkle(ansicht, QRect(0, 200, 500, 200)), 1000);
}

TEST_F(NavSkizze, PrintedPictureCarriesTheLaneTitles)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    const QString pdf = QString::fromStdString((m_ordner.Path() / "skizze.pdf").string());
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        QPainter p(&writer);
        const QRectF ziel(0, 0, writer.width(), writer.width());
        ASSERT_TRUE(brn::nav::PrintSkizze(p, ziel, *doc.Navigator, &doc, 0));
    }
    QProcess pdftotext;
    // only the lane band at the left edge, in points: the writer's margin (about 10) and 25 of 1250
    // units of the page width (12); the boxes' text beside it would interleave with the titles
    const int nBand = QPdfWriter(pdf + ".leer").pageLayout().paintRectPoints().left() + 595 * 25 / 1250;
    pdftotext.start("pdftotext", {"-x", "0", "-y", "0", "-W", QString::number(nBand), "-H", "842", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // the titles stand one character per line: read the text without its line breaks
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    text.remove(QRegularExpression("\\s"));
    for (const char* titel : {"Nachweis", "Waagr.", "Senkr.", "Diverse"}) EXPECT_TRUE(text.contains(titel)) << titel;
}

TEST_F(NavSkizze, ReportPictureIsKeptInMemoryByTheRoot)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    const QPicture* erstes = brn::nav::CreateSkizzeMetafile(*doc.Navigator, &doc, QSizeF(800, 800), 0);
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(static_cast<const void*>(doc.Navigator->m_pMetafile.get()) != nullptr, true);
    EXPECT_FALSE(erstes->boundingRect().isEmpty());
    // a picture replays: the lanes' blue band lands in the image, at half size here; picture
    // y 320 (below the titles) is pixel (1250 - 320) · 800 / 1250 · 0.5 = 297
    QImage bild = Weiss(400, 400);
    {
        QPainter p(&bild);
        p.scale(0.5, 0.5);
        p.drawPicture(0, 0, *erstes);
    }
    EXPECT_EQ(bild.pixelColor(2, 297), QColor(0, 0, 255));
    EXPECT_EQ(bild.pixelColor(2, 340), QColor(Qt::white));  // the band ends at y 310

    // a tree without chimney rows gives no picture and drops the old one
    std::unique_ptr<CNavigate> leer;
    CNavigate::Insert(leer, std::make_unique<CNavKopfNeu>(nullptr));
    leer->m_pMetafile = std::move(doc.Navigator->m_pMetafile);
    EXPECT_EQ(brn::nav::CreateSkizzeMetafile(*leer, nullptr, QSizeF(800, 800), 0), nullptr);
    EXPECT_EQ(leer->m_pMetafile, nullptr);
}

TEST_F(NavSkizze, ClickInTheViewFindsTheNodeThroughTheInverseMapping)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    QImage ansicht = Weiss(500, 400);
    {
        QPainter p(&ansicht);
        ASSERT_TRUE(brn::nav::Draw(p, ansicht.size(), *doc.Navigator, &doc, 0, false));
    }
    // the node drawings set the hit rectangles; here the head's stands in for them
    doc.Navigator->m_rect = {500, 500, 600, 700};
    // The window shows the drawing's reach, which the roof widens beyond the 1250 square.
    const NavRect a = doc.Navigator->m_ausschnitt;
    EXPECT_LE(a.left, 0);
    EXPECT_LE(a.top, 0);
    EXPECT_GT(a.right, 1250);
    const QPoint pixel = brn::test::SkizzenPixel(*doc.Navigator, QSize(500, 400), 550, 600);
    const NavPunkt q = CNavigate::ViewToLogical(500, 400, a, {pixel.x(), pixel.y()});
    EXPECT_NEAR(q.x, 550, 3);
    EXPECT_NEAR(q.y, 600, 3);
    EXPECT_EQ(doc.Navigator->HitTest(q.x, q.y), doc.Navigator.get());
    // without a drawing the square alone: (550, 600) is pixel (550 · 0.4, 400 − 600 · 0.32)
    EXPECT_EQ(CNavigate::ViewToLogical(500, 400, {220, 208}), (NavPunkt{550, 600}));
}

TEST_F(NavSkizze, OccupancyLabelsFitTheirBoxesInATallWindow)
{
    // Twelve rows make the picture 3000 units wide; a window taller than wide sets the font by
    // its height, larger than the boxes' width allows.
    CBrantelDoc& doc = Beispiel("Mehrfach-12-Geschosse.bn3");
    ASSERT_TRUE(doc.Navigator);
    for (const QSize fenster : {QSize(1200, 800), QSize(700, 1000)}) {
        QImage bild = Weiss(fenster.width(), fenster.height());
        std::vector<brn::nav::GemalterText> texte;
        {
            QPainter p(&bild);
            ASSERT_TRUE(brn::nav::DrawMF(p, bild.size(), *doc.Navigator, &doc, 200, false, &texte));
        }
        int nWerte = 0;
        for (const auto& t : texte) {
            if (t.feld.isEmpty()) continue;
            if (t.inhalt.rfind("Dhw", 0) == 0) ++nWerte;
            EXPECT_LE(t.text.width(), t.feld.width() + 0.5) << t.inhalt << " at " << fenster.width() << "x" << fenster.height();
        }
        EXPECT_GE(nWerte, 12);
    }
}

TEST_F(NavSkizze, ScreenPictureStaysInsideTheWindow)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Gas-Brennwert-Ueberdruck.bn1", "Luft-Abgas-konzentrisch.bn1"}) {
        CBrantelDoc& doc = Beispiel(name);
        ASSERT_TRUE(doc.Navigator) << name;
        QImage bild = Weiss(700, 600);
        const QRect fenster(100, 100, 500, 400);
        {
            QPainter p(&bild);
            p.translate(fenster.topLeft());
            ASSERT_TRUE(brn::nav::Draw(p, fenster.size(), *doc.Navigator, &doc, 0, false)) << name;
        }
        EXPECT_GT(Dunkle(bild, fenster), 1000) << name;
        // anti-aliasing may touch the pixel next to the edge
        const QRect erlaubt = fenster.adjusted(-1, -1, 1, 1);
        int nAussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (!erlaubt.contains(x, y) && bild.pixelColor(x, y) != QColor(Qt::white)) ++nAussen;
        EXPECT_EQ(nAussen, 0) << name;
    }
}

TEST_F(NavSkizze, SelectedNodeIsInvertedOnScreenNotOnPaper)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    std::vector<const CNavigate*> alle;
    doc.Navigator->Sammle(alle);
    auto wrz = std::find_if(alle.begin(), alle.end(), [](const CNavigate* n) { return n->m_nArt == NK_WRZ; });
    ASSERT_NE(wrz, alle.end());
    auto* pWrz = const_cast<CNavigate*>(*wrz);
    auto male = [&](bool bDruck) {
        QImage bild = Weiss(500, 400);
        QPainter p(&bild);
        if (bDruck)
            EXPECT_TRUE(brn::nav::PrintSkizze(p, QRectF(0, 0, 500, 400), *doc.Navigator, &doc, 0));
        else
            EXPECT_TRUE(brn::nav::Draw(p, bild.size(), *doc.Navigator, &doc, 0, false));
        return bild;
    };
    const QImage ansicht = male(false), druck = male(true);
    pWrz->m_nMarke = 1;
    const QImage ansichtMarke = male(false), druckMarke = male(true);
    // the middle of the heat generator's hit rectangle, set by its drawing
    const NavRect& r = pWrz->m_rect;
    ASSERT_LT(r.left, r.right);
    const QPoint mitte = brn::test::SkizzenMitte(*doc.Navigator, QSize(500, 400), r);
    EXPECT_NE(ansichtMarke.pixelColor(mitte), ansicht.pixelColor(mitte));
    EXPECT_EQ(druckMarke.pixelColor(mitte), druck.pixelColor(mitte));
}

TEST_F(NavSkizze, OccupancyReportCarriesTitleAssessmentAndVerdict)
{
    CBrantelDoc& doc = Beispiel("Mehrfach-5-Geschosse.bn3");
    auto text = [&](const std::string& name) {
        const QString pdf = QString::fromStdString((m_ordner.Path() / name).string());
        {
            QPdfWriter writer(pdf);
            writer.setResolution(254);  // one unit a tenth of a millimetre
            QPainter p(&writer);
            brn::nav::PrintSkizzeMF(p, QRect(0, 0, writer.width(), writer.height()), doc);
        }
        QProcess pdftotext;
        pdftotext.start("pdftotext", {pdf, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    };
    const QString alle = text("alle.pdf");
    EXPECT_TRUE(alle.contains("Belegungsskizze"));
    EXPECT_TRUE(alle.contains("Funktionstechnische Bewertung"));
    EXPECT_FALSE(alle.contains("Achtung"));

    // an operating state left out: the warning, whatever the results
    ASSERT_FALSE(doc.Aufbau.NwAlleVolllast.Zellen().empty());
    doc.Aufbau.NwAlleVolllast.Zellen()[0].m_sW = 1;
    const QString teil = text("teil.pdf");
    EXPECT_TRUE(teil.contains("Achtung: Es wurden nicht alle Betriebszustände überprüft.")) << teil.toStdString();
    EXPECT_FALSE(teil.contains("Die Bedingungen"));
}

TEST_F(NavSkizze, OccupancyPictureMarkersFollowTheViewAndThePanel)
{
    CBrantelDoc& doc = Beispiel("Mehrfach-2-Geschosse.bn3");
    ASSERT_TRUE(doc.Navigator);
    ASSERT_EQ(doc.Navigator->m_bMehrfach, 1);
    QImage ansicht = Weiss(500, 500);
    {
        QPainter p(&ansicht);
        ASSERT_TRUE(brn::nav::DrawMF(p, ansicht.size(), *doc.Navigator, &doc, 200, false));
    }
    ASSERT_FALSE(doc.Navigator->m_aMarken.empty());
    // every heat-generator box is painted where its marker says, shifted by the view's 200
    // (boxes are white for an unknown fuel, else coloured; the background is light yellow)
    for (const CNavPosM& m : doc.Navigator->m_aMarken) {
        if (m.m_nArt != 2) continue;
        const int E = CNavigate::BildGroesseMF(doc.Aufbau.Belegungen.m_sW);
        const QPoint mitte(((m.m_rect.left + m.m_rect.right) / 2 + (doc.Navigator->m_bBreit ? 0 : 200)) * 500 / E,
                           (m.m_rect.top + m.m_rect.bottom * 3) / 4 * 500 / E);
        EXPECT_NE(ansicht.pixelColor(mitte), QColor(255, 255, 210)) << m.m_nBelegung << "." << m.m_nPosition;
        // and a click there finds it
        const NavPunkt q = doc.Navigator->ViewToLogicalMF(500, 500, {mitte.x(), mitte.y()});
        const CNavPosM* hit = doc.Navigator->HitTestPosM(q.x, q.y, -200);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->m_nBelegung, m.m_nBelegung);
        EXPECT_EQ(hit->m_nPosition, m.m_nPosition);
    }
}

// The program's hooks: the pages' picture panel draws the schematic of the panel's own document,
// and F5 has a unit dialog.
TEST_F(NavSkizze, PanelHookDrawsTheSchematicOfItsDocument)
{
    CBrantelDoc& doc = Beispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_TRUE(doc.Navigator);
    EXPECT_EQ(DokumentDesSchemas(*doc.Navigator), &doc);

    SetzeToolkitHaken();
    ASSERT_TRUE(CISCStatic::SchemaZeichner());
    EXPECT_TRUE(brn::ui::ZidUmgebung().einheitWaehlen);
    QImage bild = Weiss(300, 200);
    {
        QPainter p(&bild);
        CISCStatic::SchemaZeichner()(p, *doc.Navigator, QRect(20, 10, 260, 180), false);
    }
    EXPECT_GT(Dunkle(bild, QRect(20, 10, 260, 180)), 500);
    EXPECT_EQ(Dunkle(bild, QRect(0, 0, 19, 200)), 0);  // nothing left of the client rectangle
    CISCStatic::SchemaZeichner() = nullptr;
    brn::ui::ZidUmgebung().einheitWaehlen = nullptr;
}

// The printed picture stays inside the rectangle the report gives it, calculated as the reports
// show it: nothing of the roof, the pens' widths or the texts reaches the margin around it.
TEST_F(NavSkizze, PrintedPictureStaysInsideItsRectangle)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Gas-Brennwert-Ueberdruck.bn1", "Luft-Abgas-konzentrisch.bn1"}) {
        CBrantelDoc& doc = Beispiel(name);
        ASSERT_TRUE(doc.Navigator) << name;
        if (!doc.ErgebnisGueltig) doc.OnBerechnung();  // the result boxes as the report shows them
        QImage bild = Weiss(700, 700);
        const QRect ziel(100, 100, 500, 500);
        {
            QPainter p(&bild);
            ASSERT_TRUE(brn::nav::PrintSkizze(p, QRectF(ziel), *doc.Navigator, &doc, 0)) << name;
        }
        EXPECT_GT(Dunkle(bild, ziel), 1000) << name;
        int nAussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (!ziel.contains(x, y) && bild.pixelColor(x, y) != QColor(Qt::white)) ++nAussen;
        EXPECT_EQ(nAussen, 0) << name;
    }
}
