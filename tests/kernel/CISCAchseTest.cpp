// Chart axes and the diagram frame: mapping both ways, tick values and labels, the description
// text, the archive form, and the guards that keep a bad axis from looping or giving bad pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "kernel/CISCAchse.h"
#include "kernel/CISCDiagrammRahmen.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

class Achsen : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().SetPath(m_dir / "brantel.ini");
    }
    // Default diagram (800 x 800, plot (125, 50) to (775, 675)) on a target 400 wide and 200 high.
    static void Nichtquadratisch(CISCAchse& a)
    {
        a.m_rcBereich = {0, 0, 800, 800};
        a.m_rcDiag = {125, 50, 775, 675};
        a.m_rcZiel = {10, 20, 410, 220};
        a.m_nUrsprungX = 125;
        a.m_nUrsprungY = 125;
    }
    static std::vector<std::string> Texte(const CISCAchse& a)
    {
        std::vector<std::string> t;
        for (double w : a.TickWerte()) t.push_back(a.TickText(w));
        return t;
    }
    brn::test::TempFolder m_dir;
};

TEST_F(Achsen, MapsValuesOntoANonSquareTargetAndBack)
{
    CISC_X_Achse x;
    Nichtquadratisch(x);
    // L = 650, a = 650 / 10 · 5 = 325; 10 + trunc(400 / 800 · (325 + 125)) = 235
    EXPECT_EQ(x.ValueToPixel(5.0), 235);
    // a = ceil(800 / 400 · 225) − 125 = 325 → 325 / 65 = 5
    EXPECT_DOUBLE_EQ(x.PixelToValue(225), 5.0);

    CISC_Y_Achse y;
    Nichtquadratisch(y);
    y.Endwert = 40.0;
    // L = 625, a = trunc(625 / 40 · 10) = 156; 220 − trunc(200 / 800 · (156 + 125)) = 220 − 70 = 150
    EXPECT_EQ(y.ValueToPixel(10.0), 150);
    // p = 150 − 20 = 130: a = ceil(800 / 200 · (200 − 130)) − 125 = 155 → 155 · 40 / 625 = 9.92
    EXPECT_NEAR(y.PixelToValue(130), 9.92, 1e-12);

    CISC_X_Achse lg;
    Nichtquadratisch(lg);
    lg.Logarit = true;
    lg.Startwert = 1.0;
    lg.Endwert = 1000.0;
    // a = 650 / 3 · log10(10) = 216.67 → 216; 10 + trunc(0.5 · 341) = 180
    EXPECT_EQ(lg.ValueToPixel(10.0), 180);
    // a = ceil(2 · 170) − 125 = 215 → 10^(215 / 216.667) = 9.82
    EXPECT_NEAR(lg.PixelToValue(170), std::pow(10.0, 215.0 * 3.0 / 650.0), 1e-9);
}

TEST_F(Achsen, AValueOutsideTheRangeTakesTheNearerEnd)
{
    CISC_X_Achse x;
    Nichtquadratisch(x);
    EXPECT_EQ(x.ValueToPixel(-3.0), x.ValueToPixel(0.0));
    EXPECT_EQ(x.ValueToPixel(12.0), x.ValueToPixel(10.0));
    CISC_Y_Achse y;
    Nichtquadratisch(y);
    EXPECT_EQ(y.ValueToPixel(-1e9), y.ValueToPixel(0.0));
    EXPECT_EQ(y.ValueToPixel(1e9), y.ValueToPixel(10.0));
}

TEST_F(Achsen, AccumulatedStepsGetTheirTicksAndShortLabels)
{
    CISC_X_Achse x;
    x.Endwert = 2.0;
    x.Step = 0.2;
    // 0.2 added ten times is just below 2 and still gets its tick
    EXPECT_EQ(Texte(x), (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}));
    x.Grid = false;
    EXPECT_TRUE(x.TickWerte().empty());
    x.Grid = true;
    x.Achsmasse = {0.5, 1.5};
    EXPECT_EQ(x.TickWerte(), (std::vector<double>{0.5, 1.5}));
}

TEST_F(Achsen, LogarithmicTicksRunThroughTheDecades)
{
    CISC_X_Achse x;
    x.Logarit = true;
    x.Startwert = 1.0;
    x.Endwert = 1000.0;
    x.CalcDekaden();
    EXPECT_EQ(x.Startdekade, 0);
    EXPECT_EQ(x.Enddekade, 3);
    const std::vector<double> t = x.TickWerte();
    ASSERT_FALSE(t.empty());
    EXPECT_DOUBLE_EQ(t.front(), 1.0);
    EXPECT_DOUBLE_EQ(t.back(), 1000.0);
    for (double w : {1.0, 2.0, 9.0, 10.0, 20.0, 90.0, 100.0, 500.0, 1000.0})
        EXPECT_NE(std::find(t.begin(), t.end(), w), t.end()) << w;
    for (double w : t) EXPECT_LE(w, 1000.0);

    // With a list the last decade stops after its first tick: 500 is drawn, 1000 is not.
    x.Achsmasse = {0.5, 1.0, 2.0};
    EXPECT_EQ(x.TickWerte(), (std::vector<double>{1, 2, 5, 10, 20, 50, 100, 200, 500}));
}

TEST_F(Achsen, DescriptionTextOfADefaultAxisAndEscapedTitles)
{
    CISC_X_Achse x;
    std::string s;
    x.WriteXml(s);
    EXPECT_EQ(s, "<XAchse><Attribute Logarit=\"0\" Startwert=\"0.0\" Endwert=\"10.0\" Step=\"1.0\" Startdekade=\"0\" "
                 "Enddekade=\"0\" Beschriftung=\"\" XAchse=\"1\" Grid=\"1\" Sci=\"1\" Laenge=\"0\" Nachkomma=\"0\"/>"
                 "<Achsmasse Anz=\"0\"></Achsmasse></XAchse>");

    CISC_Y_Achse y;
    y.Beschriftung = "Druck <a> & \"b\"";
    y.Achsmasse = {0.5, 2.25};
    y.Startwert = -2.5;
    s.clear();
    y.WriteXml(s);
    EXPECT_NE(s.find("Beschriftung=\"Druck &lt;a&gt; &amp; &quot;b&quot;\""), std::string::npos) << s;
    EXPECT_NE(s.find("Startwert=\"-2.5\""), std::string::npos);
    EXPECT_NE(s.find("<Achsmasse Anz=\"2\"><Wert>0.500000</Wert><Wert>2.250000</Wert></Achsmasse></YAchse>"),
              std::string::npos);
    EXPECT_EQ(s.rfind("<YAchse>", 0), 0u);
}

TEST_F(Achsen, LoadingAnArchiveReplacesTheTicks)
{
    CISC_X_Achse a;
    a.Logarit = true;
    a.Startwert = 1.0;
    a.Endwert = 100.0;
    a.Step = 2.0;
    a.Startdekade = 0;
    a.Enddekade = 2;
    a.Beschriftung = "Titel";
    a.Sci = false;
    a.Laenge = 5;
    a.Nachkomma = 2;
    a.Achsmasse = {1.0, 3.0};
    brn::CArchive out;
    a.Serialize(out);
    // flag, three doubles, two ints, string (1 + 5), three flags, two ints, count and two ticks
    EXPECT_EQ(out.Bytes().size(), 4u + 24u + 8u + 6u + 12u + 8u + 4u + 16u);

    CISC_X_Achse b;
    b.Achsmasse = {7.0, 8.0, 9.0};
    brn::CArchive in(out.Bytes(), "");
    b.Serialize(in);
    EXPECT_EQ(b.Achsmasse, (std::vector<double>{1.0, 3.0}));
    EXPECT_TRUE(b.Logarit);
    EXPECT_EQ(b.Endwert, 100.0);
    EXPECT_EQ(b.Enddekade, 2);
    EXPECT_EQ(b.Beschriftung, "Titel");
    EXPECT_FALSE(b.Sci);
    EXPECT_EQ(b.Nachkomma, 2);
}

// Axes that cannot be stepped or mapped: drawing ends, every pixel is finite and at the axis start.
TEST_F(Achsen, BadRangesAndStepsEndAndMapToTheAxisStart)
{
    struct Fall {
        const char* name;
        bool log;
        double start, ende, step;
        bool stufen;  // stepped ticks expected
        bool abbildbar;
    };
    const Fall faelle[] = {
        {"step 0", false, 0.0, 10.0, 0.0, false, true},
        {"negative step", false, 0.0, 10.0, -1.0, false, true},
        {"empty range", false, 5.0, 5.0, 1.0, false, false},
        {"falling range", false, 10.0, 0.0, 1.0, false, false},
        {"log from 0", true, 0.0, 100.0, 1.0, false, false},
        {"log negative", true, -10.0, 100.0, 1.0, false, false},
        {"log step 0", true, 1.0, 100.0, 0.0, false, true},
        {"tiny step", false, 0.0, 10.0, 1e-300, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CISC_X_Achse x;
        CISC_Y_Achse y;
        for (CISCAchse* a : {static_cast<CISCAchse*>(&x), static_cast<CISCAchse*>(&y)}) {
            Nichtquadratisch(*a);
            a->Logarit = f.log;
            a->Startwert = f.start;
            a->Endwert = f.ende;
            a->Step = f.step;
            a->CalcDekaden();
            const std::vector<double> t = a->TickWerte();
            EXPECT_EQ(!t.empty(), f.stufen);
            EXPECT_LE(t.size(), 1000u);
        }
        if (f.abbildbar) continue;
        for (double v : {-1.0, 0.0, 3.0, 50.0, std::numeric_limits<double>::quiet_NaN()}) {
            EXPECT_EQ(x.ValueToPixel(v), 10 + 62);   // trunc(0.5 · 125)
            EXPECT_EQ(y.ValueToPixel(v), 220 - 31);  // trunc(0.25 · 125)
            EXPECT_TRUE(std::isfinite(x.PixelToValue(100)));
            EXPECT_TRUE(std::isfinite(y.PixelToValue(100)));
        }
    }
    // A diagram or target without size maps without dividing by zero.
    CISC_X_Achse leer;
    EXPECT_EQ(leer.ValueToPixel(5.0), 0);
    EXPECT_EQ(leer.PixelToValue(5), 0.0);
}

// Values an archive (or a caller) can hold that once made the tick walk run for ever, a label of
// gigabytes, or an int overflow: each is bounded.
TEST_F(Achsen, StepsDecadesLabelWidthsAndRectanglesFromOutsideAreBounded)
{
    // A logarithmic step far too small to reach the axis start, or to move the value at all.
    for (double step : {1e-12, 1e-17}) {
        CISC_X_Achse a;
        a.Logarit = true;
        a.Startwert = 5.0;
        a.Endwert = 100.0;
        a.Step = step;
        a.CalcDekaden();
        EXPECT_LE(a.TickWerte().size(), 1000u) << step;
    }

    // Decades up to INT_MAX, as a damaged archive may hold them: the decades a double holds are walked.
    CISC_X_Achse log;
    log.Logarit = true;
    log.Startwert = 1.0;
    log.Endwert = 1000.0;
    log.Startdekade = 0;
    log.Enddekade = std::numeric_limits<int>::max();
    const std::vector<double> stufen = log.TickWerte();
    ASSERT_FALSE(stufen.empty());
    EXPECT_EQ(stufen.front(), 1.0);
    EXPECT_EQ(stufen.back(), 1000.0);
    log.Startdekade = std::numeric_limits<int>::min();
    log.Achsmasse = {1.0, 2.0, 5.0};
    EXPECT_EQ(log.TickWerte(), (std::vector<double>{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}));

    // A label width from an archive: at most 64 characters, right-aligned as before.
    CISC_X_Achse breit;
    breit.Laenge = 100000;
    brn::CArchive out;
    breit.Serialize(out);
    CISC_X_Achse geladen;
    brn::CArchive in(out.Bytes(), "");
    geladen.Serialize(in);
    EXPECT_EQ(geladen.Laenge, 100000);
    const std::string text = geladen.TickText(1.5);
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(text.substr(60), " 1.5");

    // Rectangles at the ends of int: loaded into a range where widths and offsets cannot overflow.
    CISCDiagrammRahmen d;
    d.m_rcBereich = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    d.m_rcDiag = d.m_rcBereich;
    brn::CArchive rahmen;
    d.Serialize(rahmen);
    CISCDiagrammRahmen e;
    brn::CArchive rein(rahmen.Bytes(), "");
    e.Serialize(rein);
    EXPECT_EQ(e.m_rcBereich, (DiagRect{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24}));
    std::string xml;
    e.WriteXml(xml);
    EXPECT_NE(xml.find("<Bereich Left=\"-16777216\" Top=\"-16777216\" Width=\"33554432\" Height=\"33554432\"/>"),
              std::string::npos)
        << xml;
    e.SetTarget({0, 0, 800, 800});
    EXPECT_EQ(e.m_XAchse.m_nUrsprungY, 0);
}

TEST_F(Achsen, DiagramFrameFromTheIniAndItsTarget)
{
    {
        std::ofstream ini(m_dir / "brantel.ini");
        ini << "[Diagramm]\nDiagX=1000\nBeschriftR=100\n";
    }
    CISCDiagrammRahmen d;
    EXPECT_EQ(d.m_rcBereich, (DiagRect{0, 0, 1000, 800}));
    EXPECT_EQ(d.m_rcDiag, (DiagRect{125, 50, 900, 675}));
    EXPECT_EQ(d.m_XAchse.m_rcDiag, d.m_rcDiag);
    EXPECT_EQ(d.m_YAchse.m_rcBereich, d.m_rcBereich);

    d.SetTarget({0, 0, 1000, 800});
    EXPECT_EQ(d.m_XAchse.m_nUrsprungX, 125);
    EXPECT_EQ(d.m_YAchse.m_nUrsprungY, 125);
    // one diagram unit per pixel: the plot area itself
    EXPECT_EQ(d.PlotPixel(), (DiagRect{125, 50, 900, 675}));
    EXPECT_EQ(d.m_XAchse.AchsLage(), 675);
    EXPECT_EQ(d.m_XAchse.FernLage(), 50);
    EXPECT_EQ(d.m_YAchse.AchsLage(), 125);
    EXPECT_EQ(d.m_YAchse.FernLage(), 900);
    EXPECT_EQ(d.m_XAchse.TitelOben(), 800 - 62);  // trunc(125 / 2)
}

TEST_F(Achsen, DiagramFrameSetsAxesDescribesAndStoresItself)
{
    CISCDiagrammRahmen d;
    EXPECT_EQ(d.m_rcDiag, (DiagRect{125, 50, 775, 675}));
    d.m_nFontSize = 75;
    std::vector<double> liste = {1.0, 2.0, 5.0};
    AchsParameter p;
    p.Logarit = true;
    p.Startwert = 1.0;
    p.Endwert = 500.0;
    p.pAchsmasse = &liste;
    p.Beschriftung = "V";
    d.SetXAchse(p);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(d.m_XAchse.Achsmasse, (std::vector<double>{1.0, 2.0, 5.0}));
    EXPECT_EQ(d.m_XAchse.Enddekade, 3);
    EXPECT_EQ(d.m_XAchse.m_nFontSize, 75);

    std::string s;
    d.WriteXml(s);
    EXPECT_NE(s.find("</YAchse><Diagramm><Bereich Left=\"0\" Top=\"0\" Width=\"800\" Height=\"800\"/>"
                     "<Diag Left=\"125\" Top=\"50\" Width=\"650\" Height=\"625\"/></Diagramm>"),
              std::string::npos)
        << s;

    brn::CArchive out;
    d.Serialize(out);
    CISCDiagrammRahmen e;
    e.m_rcDiag = {};
    brn::CArchive in(out.Bytes(), "");
    e.Serialize(in);
    EXPECT_EQ(e.m_rcDiag, d.m_rcDiag);
    EXPECT_EQ(e.m_XAchse.Achsmasse, d.m_XAchse.Achsmasse);
    EXPECT_TRUE(in.AtEnd());
}

}  // namespace
