// The value pop-up: the rows it lists and where the bubble sits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "kernel/CISCBase.h"
#include "platform/ProgramState.h"
#include "ui/CWndWerteInfo.h"

namespace {

struct Zeile {
    int nId;
    std::string name, wert, einheit;
};

// Hands out its rows in order; the row id goes out through the context as elements do.
class CFakeListe : public CISCBase {
public:
    explicit CFakeListe(std::vector<Zeile> zeilen) : m_zeilen(std::move(zeilen)) {}
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "Fake"; }
    int CheckWerte(std::string*, std::vector<int>*) override { return 0; }
    bool GetListZeile(int* pnKontext, std::string& b, std::string& w, std::string& e, int nFall, int) override
    {
        m_nFall = nFall;
        // The next row after the one the context names.
        for (const Zeile& z : m_zeilen) {
            if (z.nId <= *pnKontext) continue;
            *pnKontext = z.nId;
            b = z.name;
            w = z.wert;
            e = z.einheit;
            return true;
        }
        return false;
    }
    std::vector<Zeile> m_zeilen;
    int m_nFall = -1;
};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        m_view.resize(1250, 1250);  // one pixel per picture unit
    }
    QWidget m_view;
    CWndWerteInfo* m_info = new CWndWerteInfo(&m_view);
};

TEST_F(PopupTest, TheHeadListsRowsFrom100WithoutEmptyRowsOrTrailingBlanks)
{
    CFakeListe liste({{1, "Zug", "12", "Pa"}, {99, "Ende", "", ""}, {100, "Druck  ", "3,5 ", "Pa  "},
                      {101, "", "", ""}, {102, "Temperatur", "80", "°C"}});
    m_info->ShowWerte(&liste, 200, 200, 7, NavRect{500, 500, 700, 600}, NK_KOPF, 1250, 1250);
    EXPECT_EQ(m_info->m_arrNamen, (std::vector<std::string>{"Druck", "Temperatur"}));
    EXPECT_EQ(m_info->m_arrWerte, (std::vector<std::string>{"3,5", "80"}));
    EXPECT_EQ(m_info->m_arrEinheiten, (std::vector<std::string>{"Pa", "°C"}));
    EXPECT_EQ(liste.m_nFall, 7);

    // Any other node lists every row but the empty one.
    m_info->ShowWerte(&liste, 200, 200, 7, NavRect{500, 500, 700, 600}, NK_SCHORN, 1250, 1250);
    EXPECT_EQ(m_info->m_arrNamen.size(), 4u);
}

TEST_F(PopupTest, AboveAWideNodeLeftOfATallOne)
{
    CFakeListe liste({{1, "a", "1", ""}, {2, "b", "2", ""}});
    const int h = m_info->m_nZeilenHoehe;
    ASSERT_GT(h, 0);
    // Wide node x 500..700, y up 500..600 -> pixels x 500..700, y 650..750.
    m_info->ShowWerte(&liste, 200, 200, 0, NavRect{500, 500, 700, 600}, NK_SCHORN, 1250, 1250);
    EXPECT_EQ(m_info->m_nSeite, 0);
    // Centred on x 600 with width 200; (2 + 1) lines and the 40 pixels of the pointer above y 650.
    EXPECT_EQ(m_info->geometry(), QRect(500, 650 - (3 * h + 40), 200, 3 * h + 40));

    // Tall node x 500..600, y up 300..700 -> pixels y 550..950, centre 750.
    m_info->ShowWerte(&liste, 200, 200, 0, NavRect{500, 300, 600, 700}, NK_SCHORN, 1250, 1250);
    EXPECT_EQ(m_info->m_nSeite, 1);
    EXPECT_EQ(m_info->geometry(), QRect(500 - 240, 750 - 3 * h / 2, 240, 3 * h));
    EXPECT_EQ(m_info->m_nVerschiebung, 0);
}

TEST_F(PopupTest, ABubbleAtTheTopMovesDownAndKeepsItsPointerOnTheNode)
{
    std::vector<Zeile> zeilen;
    for (int i = 1; i <= 20; ++i) zeilen.push_back({i, "Wert", std::to_string(i), "m"});
    CFakeListe liste(zeilen);
    const int h = m_info->m_nZeilenHoehe;
    // Tall node at the top: pixels y 0..200, centre 100; 21 lines from 100 - 21h/2 reach above 0.
    m_info->ShowWerte(&liste, 200, 200, 0, NavRect{500, 1050, 600, 1250}, NK_SCHORN, 1250, 1250);
    ASSERT_EQ(m_info->m_nSeite, 1);
    ASSERT_GT(21 * h / 2, 100);
    EXPECT_EQ(m_info->geometry().top(), 0);
    EXPECT_EQ(m_info->m_nVerschiebung, 21 * h / 2 - 100);
    // The pointer's tip (half the height, up by half the shift) lies on the node.
    const int spitze = m_info->height() / 2 - m_info->m_nVerschiebung / 2;
    EXPECT_GE(spitze, 0);
    EXPECT_LE(spitze, 200);
}

TEST_F(PopupTest, ALongHeadingBreaksAtItsLastBlank)
{
    const QFontMetrics fm(m_info->m_font);
    bool bLinks = true;
    EXPECT_EQ(CWndWerteInfo::KopfUmbruch("Kopf", fm, 200, &bLinks), QStringList{"Kopf"});
    EXPECT_FALSE(bLinks);
    const QString lang = "Verbindungsstueck zum Schornstein Abschnitt";
    ASSERT_GT(fm.horizontalAdvance(lang), 150);
    EXPECT_EQ(CWndWerteInfo::KopfUmbruch(lang, fm, 150, &bLinks),
              (QStringList{"Verbindungsstueck zum Schornstein", "Abschnitt"}));
    EXPECT_FALSE(bLinks);
    EXPECT_EQ(CWndWerteInfo::KopfUmbruch("Verbindungsstueckschornstein", fm, 40, &bLinks),
              QStringList{"Verbindungsstueckschornstein"});
    EXPECT_TRUE(bLinks);
}

// A unit wider than the room the body leaves after its place widens the body: written whole inside
// it, above a wide node as left of a tall one; the columns stay where they were.
TEST_F(PopupTest, ALongUnitIsShownWholeOnEitherSide)
{
    const std::string einheit = "W/(m²K)";
    CFakeListe liste({{1, "U", "0,12", einheit}, {2, "a", "1", ""}, {3, "b", "2", ""}, {4, "c", "3", ""},
                      {5, "d", "4", ""}});
    const QFontMetrics fm(m_info->m_font);
    const int nAb = 182 * 200 / 222;
    const int nEnde = nAb + fm.horizontalAdvance(QString::fromStdString(einheit));
    ASSERT_GT(nEnde, 200 + 6) << "the unit would pass the given width";
    const struct {
        const char* lage;
        NavRect knoten;
        int nSeite;
    } faelle[] = {{"above a wide node", NavRect{500, 500, 700, 600}, 0}, {"left of a tall node", NavRect{500, 300, 600, 700}, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lage);
        m_info->ShowWerte(&liste, 200, 222, 0, f.knoten, NK_SCHORN, 1250, 1250);
        ASSERT_EQ(m_info->m_nSeite, f.nSeite);
        const int nKoerper = m_info->width() - (f.nSeite == 1 ? CWndWerteInfo::ZEIGER : 0);
        EXPECT_GE(nKoerper, nEnde + 2);
        EXPECT_EQ(m_info->Spalte(182), nAb);
        // Above the node the widened bubble stays centred on it (x 500..700).
        if (f.nSeite == 0) {
            EXPECT_NEAR(m_info->geometry().center().x(), 600, 1);
        }
        m_info->show();
        const QImage bild = m_info->grab().toImage();
        // Text pixels of the unit's last character, in the first row, inside the body.
        const int nLetztes = fm.horizontalAdvance(QStringLiteral(")"));
        int nText = 0;
        for (int x = nEnde - nLetztes; x < nEnde && x < bild.width(); ++x)
            for (int y = 0; y < m_info->m_nZeilenHoehe; ++y) {
                const QRgb px = bild.pixel(x, y);
                nText += qAlpha(px) > 128 && qGray(px) < 128;
            }
        EXPECT_GT(nText, 0);
        m_info->hide();
    }
}

TEST_F(PopupTest, NoRowsGiveTheFrameOnly)
{
    CFakeListe liste({});
    m_info->ShowWerte(&liste, 200, 200, 0, NavRect{500, 500, 700, 600}, NK_SCHORN, 1250, 1250);
    EXPECT_TRUE(m_info->m_arrNamen.empty());
    EXPECT_EQ(m_info->height(), m_info->m_nZeilenHoehe + 40);
    m_info->show();
    // The cyan body with its black outline, and nothing written inside it.
    const QImage bild = m_info->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    const QRgb cyan = qRgb(0, 255, 255);
    const int nZeigerX = m_info->m_nSeite == 1 ? CWndWerteInfo::ZEIGER : 0;
    const int nZeigerY = m_info->m_nSeite == 0 ? CWndWerteInfo::ZEIGER : 0;
    // A band through the middle of the body, clear of the outline and the rounded corners.
    const int mitte = (bild.height() - nZeigerY) / 2;
    const QRect innen(16, mitte - 2, bild.width() - 32 - nZeigerX, 5);
    ASSERT_GT(mitte, 4);
    int nAnders = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            if (bild.pixel(x, y) != cyan) ++nAnders;
    EXPECT_EQ(nAnders, 0);
    EXPECT_LT(qGray(bild.pixel(0, mitte)), qGray(cyan) - 40) << "the outline at the left edge";
}

}  // namespace
