// The printed schematics at the report's scale and print resolution: every label keeps to its cell
// and no label runs over another, as the drawing itself reports where it put its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "app/navigator/NavSkizze.h"
#include "document/CNavigate.h"
#include "document/CNavZeichnung.h"
#include "elements/fittings/CSKopf.h"
#include "reports/CBrnPrint.h"
#include "reports/CLlFormular.h"
#include "ReportUmgebung.h"

using namespace brn::reports;
namespace fs = std::filesystem;

namespace {

constexpr double kDpi = 300.0;

// The rectangle of the form's object, micrometres.
QRectF Objekt(const char* form, const char* name)
{
    const auto f = CLlFormular::Lade(brn::test::Quelle() / "data" / "forms" / form);
    if (!f) return {};
    for (const LlObjekt& o : f->m_objekte)
        if (o.name == name) return QRectF(o.rechteck.x, o.rechteck.y, o.rechteck.b, o.rechteck.h);
    return {};
}

std::string Beschreibe(const brn::nav::GemalterText& t)
{
    const QRectF& r = t.text;
    return "\"" + t.inhalt + "\" at " + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Every text inside its cell, no two texts over each other; tol in the painter's units.
void PruefeTexte(const std::vector<brn::nav::GemalterText>& texte, double tol)
{
    ASSERT_FALSE(texte.empty());
    for (const auto& t : texte) {
        if (t.feld.isNull()) continue;
        EXPECT_TRUE(t.feld.adjusted(-tol, -tol, tol, tol).contains(t.text))
            << Beschreibe(t) << " leaves its cell " << t.feld.left() << "," << t.feld.top() << " " << t.feld.width()
            << "x" << t.feld.height();
    }
    for (std::size_t i = 0; i < texte.size(); ++i)
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            const QRectF s = texte[i].text.adjusted(tol, tol, -tol, -tol).intersected(texte[j].text.adjusted(tol, tol, -tol, -tol));
            EXPECT_TRUE(s.isEmpty()) << Beschreibe(texte[i]) << " runs over " << Beschreibe(texte[j]);
        }
}

// An image of the object's rectangle at print resolution, the painter in micrometres of the page.
struct Blatt {
    explicit Blatt(const QRectF& r)
        : bild(static_cast<int>(r.width() * kDpi / 25400.0) + 1, static_cast<int>(r.height() * kDpi / 25400.0) + 1,
               QImage::Format_RGB32)
    {
        bild.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254));
        bild.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254));
        bild.fill(Qt::white);
    }
    QImage bild;
};

class SkizzeDruckTest : public brn::test::ReportTest {};

TEST_F(SkizzeDruckTest, SingleOccupancyLabelsFitTheirBoxesOnPaper)
{
    const QRectF r = Objekt("brn1.LST", "FunktionSkizze");
    ASSERT_FALSE(r.isEmpty());
    for (const char* datei : {"Holzofen-Mauerwerk.bn1", "Gas-Brennwert-Ueberdruck.bn1", "Gas-Nebenluft.bn1"}) {
        SCOPED_TRACE(datei);
        auto doc = Gerechnet(datei);
        ASSERT_TRUE(doc->Navigator);
        Blatt blatt(r);
        std::vector<brn::nav::GemalterText> texte;
        {
            QPainter p(&blatt.bild);
            p.scale(kDpi / 25400.0, kDpi / 25400.0);
            p.translate(-r.topLeft());
            ASSERT_TRUE(brn::nav::PrintSkizze(p, r, *doc->Navigator, doc.get(), std::max(0, doc->SKopf.FindHauptErgebnis()),
                                              &texte));
        }
        // Half a printer dot of slack.
        PruefeTexte(texte, 0.5 * 25400.0 / kDpi);
        // The result box shows its title whole.
        bool bTitel = false;
        for (const auto& t : texte) bTitel = bTitel || t.inhalt == "Volllast/Einstellwert";
        EXPECT_TRUE(bTitel);
    }
}

TEST_F(SkizzeDruckTest, MultipleOccupancyLabelsFitAndDoNotOverlapOnPaper)
{
    const QRectF r = Objekt("brn_MF2.LST", "FunktionSkizzeMF");
    ASSERT_FALSE(r.isEmpty());
    for (const char* datei : {"Mehrfach-2-Geschosse.bn3", "Mehrfach-5-Geschosse.bn3"}) {
        SCOPED_TRACE(datei);
        auto doc = Gerechnet(datei);
        Blatt blatt(r);
        std::vector<brn::nav::GemalterText> texte;
        {
            QPainter p(&blatt.bild);
            p.scale(kDpi / 25400.0, kDpi / 25400.0);
            p.translate(-r.topLeft());
            ZeichneSkizzeMF(p, r, *doc, &texte);
        }
        // The sketch draws in tenths of a millimetre: half a printer dot of slack.
        PruefeTexte(texte, 0.5 * 254.0 / kDpi);
    }
}

// The printed schematic draws the chimney's wall as the section has it: the masonry wall of the wood
// stove, the stainless steel double wall of the secondary-air sample with its insulation between
// the skins, the thin plastic pipe of the condensing boiler. In colour the walls are told apart by
// their fills: masonry red 31 units wide, a pipe's skin silver, the insulation green.
TEST_F(SkizzeDruckTest, TheChimneysWallIsDrawnAsTheSectionHasIt)
{
    constexpr std::uint32_t kRot = NavRgb(255, 0, 0), kSilber = NavRgb(192, 192, 192), kGruen = NavRgb(0, 192, 0);
    struct Fall {
        const char* datei;
        NavWandbild bild;
        // Wall bands of each kind at least (the foot's left wall may come in two): masonry, a pipe's
        // skin, insulation; a kind the wall does not have must not be drawn at all.
        int nMauer, nHaut, nDaemmung;
    };
    const Fall faelle[] = {
        {"Holzofen-Mauerwerk.bn1", NavWandbild::Mauerwerk, 2, 0, 0},
        {"Gas-Nebenluft.bn1", NavWandbild::RohrGedaemmt, 0, 4, 2},
        {"Gas-Brennwert-Ueberdruck.bn1", NavWandbild::Rohr, 0, 2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto doc = Gerechnet(f.datei);
        ASSERT_TRUE(doc->Navigator);
        ASSERT_EQ(doc->SchornListe.size(), 1u);
        EXPECT_EQ(NavWandbildVon(*doc->SchornListe.front()), f.bild);
        doc->Navigator->m_bFarbe = 1;
        CNavZeichnung z(doc.get(), NavAnlage::Aus(*doc));
        ASSERT_TRUE(z.Druck(*doc->Navigator, std::max(0, doc->SKopf.FindHauptErgebnis())));
        // The bands of the section's walls above its foot, by colour and width.
        int nMauer = 0, nHaut = 0, nDaemmung = 0;
        for (const NavForm& form : z.m_formen) {
            if (form.art != NavForm::Polygon || form.pinsel.art != NavPinsel::Voll || form.punkte.size() != 4) continue;
            int xMin = form.punkte[0].x, xMax = xMin, yMin = form.punkte[0].y, yMax = yMin;
            for (const NavPunkt& pt : form.punkte) {
                xMin = std::min(xMin, pt.x);
                xMax = std::max(xMax, pt.x);
                yMin = std::min(yMin, pt.y);
                yMax = std::max(yMax, pt.y);
            }
            if (yMax - yMin < 200) continue;  // not a wall of the section's height
            const int b = xMax - xMin;
            nMauer += form.pinsel.farbe == kRot && b == 31;
            nHaut += form.pinsel.farbe == kSilber && b <= 4;
            nDaemmung += form.pinsel.farbe == kGruen && b == 10;
        }
        const auto pruefe = [](int nIst, int nSoll, const char* was) {
            if (nSoll == 0)
                EXPECT_EQ(nIst, 0) << was;
            else
                EXPECT_GE(nIst, nSoll) << was;
        };
        pruefe(nMauer, f.nMauer, "masonry");
        pruefe(nHaut, f.nHaut, "a pipe's skin");
        pruefe(nDaemmung, f.nDaemmung, "insulation");
    }
}

}  // namespace
