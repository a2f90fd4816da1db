// The diagram window and the element diagrams: placement in a dialog, the INI layout, and drawing
// into an image rectangle of another aspect ratio and onto a PDF page without a window.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QtCore/QProcess>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "elements/heatgen/CWaerme.h"
#include "elements/heatgen/CWRZKennlinie.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"
#include "ui/CISCDiagramm.h"
#include "ui/CWndDiagKennlinie_NLV.h"
#include "ui/CWndDiagKennlinie_PW.h"
#include "ui/CWndDiagKennlinie_TW.h"
#include "ui/CWndDiagOberFLTemo.h"
#include "ui/CWndDiagSauger.h"
#include "ui/ControlId.h"

namespace {

class Diagramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().SetPath(m_dir / "brantel.ini");
        // A heat generator with a rising draught curve: P = 20 x² at full load.
        m_waerme.Kennlinien.GetZeile(CWRZKennlinie::VOLLLAST).m_acwdB[2].m_dW = 20.0;
        m_waerme.Kennlinien.GetZeile(CWRZKennlinie::VOLLLAST).m_acwdYMit[0].m_dW = 150.0;
    }
    // The five diagrams, each ready to draw.
    std::vector<std::unique_ptr<CISCDiagramm>> Alle()
    {
        std::vector<std::unique_ptr<CISCDiagramm>> d;
        auto nlv = std::make_unique<CWndDiagKennlinie_NLV>();
        nlv->SetKoeffizienten(100.0, 0.0);
        d.push_back(std::move(nlv));
        auto pw = std::make_unique<CWndDiagKennlinie_PW>();
        pw->m_pWaerme = &m_waerme;
        d.push_back(std::move(pw));
        auto tw = std::make_unique<CWndDiagKennlinie_TW>();
        tw->m_pWaerme = &m_waerme;
        d.push_back(std::move(tw));
        auto o = std::make_unique<CWndDiagOberFLTemo>();
        o->m_OberflTemp.m_dTe = 200.0;
        o->m_OberflTemp.m_dTs = 60.0;
        d.push_back(std::move(o));
        d.push_back(std::make_unique<CWndDiagSauger>());  // no fan table: default axes
        return d;
    }
    static bool Weiss(const QImage& b, int x, int y) { return b.pixel(x, y) == qRgb(255, 255, 255); }

    brn::test::TempFolder m_dir;
    CWaerme m_waerme;
};

TEST_F(Diagramm, LayoutComesFromTheIni)
{
    std::ofstream(m_dir / "brantel.ini") << "[Diagramm]\nDiagX=1000\nBeschriftR=100\n";
    CISCDiagramm d;
    EXPECT_EQ(d.m_rcDiag.right, 900);
    EXPECT_EQ(d.m_XAchse.m_rcDiag.right, 900);
}

TEST_F(Diagramm, TakesThePlaceholdersRectangle)
{
    QWidget dlg;
    auto* platz = new QLabel(&dlg);
    brn::ui::SetControlId(platz, 1234);
    platz->setGeometry(10, 20, 300, 200);
    auto* d = new CWndDiagKennlinie_NLV();
    ASSERT_TRUE(d->CreateInDialog(&dlg, 1234));
    EXPECT_EQ(d->parentWidget(), &dlg);
    EXPECT_EQ(d->geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(brn::ui::ControlId(d), -1);
    EXPECT_EQ(brn::ui::FindControl(&dlg, 1234), nullptr);
    EXPECT_EQ(d->m_XAchse.m_rcZiel, (DiagRect{0, 0, 300, 200}));
    EXPECT_FALSE(CWndDiagKennlinie_NLV().CreateInDialog(&dlg, 4321));

    // In a layout it takes the placeholder's place there.
    QWidget mitLayout;
    auto* layout = new QVBoxLayout(&mitLayout);
    auto* oben = new QLabel("oben");
    auto* platz2 = new QLabel("Platz");
    brn::ui::SetControlId(platz2, 77);
    layout->addWidget(oben);
    layout->addWidget(platz2);
    auto* d2 = new CISCDiagramm();
    ASSERT_TRUE(d2->CreateInDialog(&mitLayout, 77));
    EXPECT_EQ(layout->indexOf(d2), 1);
    EXPECT_EQ(layout->indexOf(platz2), -1);
}

// Another aspect ratio: the diagram fills the given rectangle and nothing outside it.
TEST_F(Diagramm, EveryDiagramDrawsIntoAnImageRectangle)
{
    const QRect ziel(40, 30, 500, 200);
    for (auto& d : Alle()) {
        SCOPED_TRACE(typeid(*d).name());
        QImage bild(600, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            d->DrawDiagramm(p, &ziel);
        }
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->m_YAchse.m_rcZiel, (DiagRect{40, 30, 540, 230}));
        // The X axis line: from the plot's left edge, 125 / 800 of 500 pixels in.
        const int y0 = d->m_XAchse.AchsLage();
        EXPECT_EQ(y0, 230 - 125 * 200 / 800);
        EXPECT_FALSE(Weiss(bild, 40 + 125 * 500 / 800 + 20, y0));
        int dunkelAussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (!ziel.contains(x, y) && !Weiss(bild, x, y)) ++dunkelAussen;
        // The Y title is drawn without clipping at the target's left edge and may stand over it.
        EXPECT_LT(dunkelAussen, 40);
    }
}

// A diagram squeezed into a low rectangle (as on the master's pages) draws its Y title within the
// rectangle's height: a smaller font, and the title shortened only where that is not enough.
TEST_F(Diagramm, TheYTitleStaysWithinALowRectangle)
{
    for (const int hoehe : {110, 60}) {
        const QRect ziel(40, 150, 500, hoehe);
        for (auto& d : Alle()) {
            SCOPED_TRACE(std::string(typeid(*d).name()) + " " + std::to_string(hoehe));
            QImage bild(600, 400, QImage::Format_RGB32);
            bild.fill(Qt::white);
            {
                QPainter p(&bild);
                d->DrawDiagramm(p, &ziel);
            }
            int darueber = 0, darunter = 0, titel = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < ziel.left() + 20; ++x) {
                    if (Weiss(bild, x, y)) continue;
                    if (y < ziel.top()) ++darueber;
                    else if (y > ziel.bottom()) ++darunter;
                    else if (x < ziel.left() + 15) ++titel;
                }
            EXPECT_EQ(darueber, 0);
            EXPECT_EQ(darunter, 0);
            EXPECT_GT(titel, 20) << "the title is still drawn";
        }
    }
}

// The page as poppler renders it at 50 dpi: the diagram stands in the upper half it was given,
// and the rest of the page stays blank.
TEST_F(Diagramm, EveryDiagramDrawsOntoAPdfPageWithoutAWindow)
{
    for (auto& d : Alle()) {
        SCOPED_TRACE(typeid(*d).name());
        const std::string datei = (m_dir / "seite.pdf").string();
        {
            QPdfWriter pdf(QString::fromStdString(datei));
            pdf.setResolution(300);
            QPainter p(&pdf);
            const QRect ziel(0, 0, pdf.width(), pdf.height() / 2);
            d->DrawDiagramm(p, &ziel);
            EXPECT_EQ(d->m_XAchse.m_rcZiel.right, pdf.width());
        }
        EXPECT_FALSE(d->testAttribute(Qt::WA_WState_Created));
        const std::string png = (m_dir / "seite").string();
        QProcess poppler;
        poppler.start("pdftoppm", {"-r", "50", "-png", "-singlefile", QString::fromStdString(datei),
                                   QString::fromStdString(png)});
        ASSERT_TRUE(poppler.waitForFinished(60000));
        ASSERT_EQ(poppler.exitCode(), 0) << poppler.readAllStandardError().toStdString();
        QImage seite(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(seite.isNull());
        int nOben = 0, nUnten = 0;
        // The axis titles may stand a little over the rectangle's edge: a tenth of the page is left
        // between the two counts.
        for (int y = 0; y < seite.height(); ++y)
            for (int x = 0; x < seite.width(); ++x)
                if (qGray(seite.pixel(x, y)) < 128) {
                    if (y < seite.height() / 2) ++nOben;
                    else if (y > seite.height() * 6 / 10) ++nUnten;
                }
        EXPECT_GT(nOben, 500) << "the diagram's axes, grid and texts";
        EXPECT_EQ(nUnten, 0);
        // The X axis's title stands on the page as text: the axes were drawn, not only a legend.
        QProcess text;
        text.start("pdftotext", {QString::fromStdString(datei), "-"});
        ASSERT_TRUE(text.waitForFinished(60000));
        const QString seitenText = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        const QString titel = QString::fromStdString(d->m_XAchse.Beschriftung).simplified();
        ASSERT_FALSE(titel.isEmpty());
        EXPECT_TRUE(seitenText.contains(titel)) << seitenText.toStdString();
    }
}

// The guide to the operating point ends at the plot's left edge: a report shows its whole pen
// there, the window cuts it at the plot area.
TEST_F(Diagramm, SurfaceTemperatureIsClippedInItsWindowOnly)
{
    CWndDiagOberFLTemo d;
    d.m_OberflTemp.m_dTe = 200.0;
    d.m_OberflTemp.m_dTs = 60.0;
    d.resize(400, 400);
    auto gruen = [&](const QImage& b) {
        const int x = d.m_XAchse.ValueToPixel(d.m_XAchse.Startwert) - 1;
        const int y = d.m_YAchse.ValueToPixel(60.0);
        return b.pixel(x, y) == qRgb(0, 255, 0);
    };
    QImage bericht(400, 400, QImage::Format_RGB32);
    bericht.fill(Qt::white);
    {
        QPainter p(&bericht);
        const QRect ziel(0, 0, 400, 400);
        d.DrawDiagramm(p, &ziel);
    }
    EXPECT_TRUE(gruen(bericht));

    QImage fenster(400, 400, QImage::Format_RGB32);
    fenster.fill(Qt::white);
    d.render(&fenster);
    EXPECT_FALSE(gruen(fenster));
}

}  // namespace

// The fan legend holds its texts, on the small diagram of the fan page and in a report rectangle,
// and stays inside the diagram when it has to grow.
TEST_F(Diagramm, FanLegendBoxHoldsItsTexts)
{
    CWndDiagSauger d;
    d.m_Daten.dVolumen = 40.4;
    d.m_Daten.dDruck = -19.5;
    d.m_Daten.dTemperatur = 117.5;
    d.m_Daten.dDichte = 0.802;
    d.m_Daten.dXMax = 1000.0;
    d.m_Daten.dYMax = 150.0;
    for (const QSize groesse : {QSize(350, 420), QSize(260, 260), QSize(800, 600)}) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        const QRect ziel(QPoint(0, 0), groesse);
        d.DrawToDC(p, &ziel);
        const CWndDiagSauger::LegendeAufbau a = d.Legende(&bild);
        ASSERT_EQ(a.texte.size(), 8u);
        EXPECT_TRUE(a.zeilen[4].startsWith(QString::fromUtf8("Rauchgasmenge : 40.4 [m³/h]")));
        for (std::size_t i = 0; i < a.texte.size(); ++i) {
            EXPECT_TRUE(a.rahmen.contains(a.texte[i])) << groesse.width() << " " << a.zeilen[i].toStdString();
            if (i > 0) {
                EXPECT_GE(a.texte[i].top(), a.texte[i - 1].bottom()) << groesse.width() << " row " << i;
            }
        }
        EXPECT_LE(a.rahmen.right(), d.PlotRect().right()) << groesse.width();
        EXPECT_LT(a.nSymbolBis, a.texte[0].left());
    }
}
