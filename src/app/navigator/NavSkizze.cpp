#include "app/navigator/NavSkizze.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>

#include "document/CBrantelDoc.h"
#include "document/CNavZeichnung.h"
#include "document/CNavZeichnungMF.h"
#include "resources/navigator/IDB_FAN.xpm"
#include "resources/navigator/IDB_SAUGER.xpm"

namespace brn::nav {

namespace {

// The report picture the root keeps.
class CNavPicture : public CNavBild {
public:
    QPicture m_bild;
};

QColor Farbe(std::uint32_t rgb)
{
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

// Fonts are measured at this size and scaled; small pixel sizes round too coarsely.
constexpr double kMessGroesse = 200.0;

// The face's cell height (ascent + descent) per pixel of em, for fonts given by cell height.
double ZellenFaktor(const QFont& f)
{
    QFont m(f);
    m.setPixelSize(static_cast<int>(kMessGroesse));
    const QFontMetricsF fm(m);
    const double zelle = fm.ascent() + fm.descent();
    return zelle > 0.0 ? zelle / kMessGroesse : 1.0;
}

// The em size in picture units of a font given the platform's way (negative: character height,
// positive: cell height).
double EmHoehe(const NavSchrift& s, const QFont& basis)
{
    if (s.hoehe < 0) return -s.hoehe;
    if (s.hoehe == 0) return 25.0;
    return s.hoehe / ZellenFaktor(basis);
}

QFont Basis(const NavSchrift& s)
{
    QFont f;
    const bool bMono = s.name == "Courier" || s.name == "Courier New";
    f.setFamily(bMono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(bMono ? QFont::Monospace : QFont::SansSerif);
    f.setWeight(s.gewicht >= 700 ? QFont::Bold : QFont::Normal);
    return f;
}

// A font at kMessGroesse pixels per em and the factor from there to picture units.
QFont MessSchrift(const NavSchrift& s, double& dFaktor)
{
    QFont f = Basis(s);
    dFaktor = EmHoehe(s, f) / kMessGroesse;
    f.setPixelSize(static_cast<int>(kMessGroesse));
    return f;
}

Qt::BrushStyle Muster(NavPinsel::Art art)
{
    switch (art) {
    case NavPinsel::Kreuzschraffur: return Qt::DiagCrossPattern;
    case NavPinsel::Kreuz: return Qt::CrossPattern;
    case NavPinsel::Rueckdiagonal: return Qt::BDiagPattern;
    case NavPinsel::Senkrecht: return Qt::VerPattern;
    case NavPinsel::Waagerecht: return Qt::HorPattern;
    default: return Qt::SolidPattern;
    }
}

// The program's bitmaps by resource name; an unknown name draws nothing.
const QImage& Bitmap(const std::string& name)
{
    static const QImage sauger(IDB_SAUGER_xpm);
    static const QImage fan(IDB_FAN_xpm);
    static const QImage leer;
    if (name == "IDB_SAUGER") return sauger;
    if (name == "IDB_FAN") return fan;
    return leer;
}

}  // namespace

QFont Schrift(const NavSchrift& s, double dPixelProEinheit)
{
    QFont f = Basis(s);
    const double em = EmHoehe(s, f) * dPixelProEinheit;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    if (s.breite > 0) {
        // The platform's width is the average character width: stretch the face to it.
        const double soll = s.breite * dPixelProEinheit;
        const double ist = QFontMetricsF(f).averageCharWidth();
        if (ist > 0.0) f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * soll / ist)), 1, 4000));
    }
    return f;
}

int ZeilenAbstand(const NavSchrift& s)
{
    double faktor = 1.0;
    const QFontMetricsF fm(MessSchrift(s, faktor));
    return std::max(1, static_cast<int>(std::lround(fm.lineSpacing() * faktor)));
}

int TextBreite(const std::string& text, const NavSchrift& s)
{
    double faktor = 1.0;
    const QFontMetricsF fm(MessSchrift(s, faktor));
    return static_cast<int>(std::lround(fm.horizontalAdvance(QString::fromStdString(text)) * faktor));
}

namespace {

// Paints the shapes with picture point (x, y) at ursprung + (x · sx, y · sy).
void Male(QPainter& p, const std::vector<NavForm>& formen, QPointF ursprung, double sx, double sy, bool bBildschirm,
          std::vector<GemalterText>* pTexte = nullptr)
{
    auto punkt = [&](const NavPunkt& q) { return QPointF(ursprung.x() + q.x * sx, ursprung.y() + q.y * sy); };
    auto rechteck = [&](const NavRect& r) {
        return QRectF(punkt({r.left, r.bottom}), punkt({r.right, r.top})).normalized();
    };
    const double s = (std::abs(sx) + std::abs(sy)) / 2.0;
    const double ausdehnung = 4 * CNavZeichnung::kBild * s;

    p.save();
    p.setBackgroundMode(Qt::TransparentMode);
    for (const NavForm& f : formen) {
        QPen stift(Farbe(f.stift.farbe));
        const double breite = f.stift.breite * s;
        stift.setWidthF(breite < 1.0 ? 0.0 : breite);  // thinner than a pixel: one pixel
        stift.setJoinStyle(Qt::MiterJoin);
        QBrush pinsel(Qt::NoBrush);
        if (f.pinsel.art == NavPinsel::Voll)
            pinsel = QBrush(Farbe(f.pinsel.farbe));
        else if (f.pinsel.art != NavPinsel::Keiner)
            pinsel = QBrush(Farbe(f.pinsel.farbe), Muster(f.pinsel.art));

        switch (f.art) {
        case NavForm::Polygon: {
            QPolygonF poly;
            for (const NavPunkt& q : f.punkte) poly << punkt(q);
            p.setPen(stift);
            p.setBrush(pinsel);
            p.drawPolygon(poly);
            break;
        }
        case NavForm::Rechteck:
            p.setPen(stift);
            p.setBrush(pinsel);
            p.drawRect(rechteck(f.rect));
            break;
        case NavForm::Linie:
            if (f.punkte.size() < 2) break;
            p.setPen(stift);
            p.drawLine(punkt(f.punkte[0]), punkt(f.punkte[1]));
            break;
        case NavForm::Fuellung:
            p.fillRect(rechteck(f.rect), Farbe(f.pinsel.farbe));
            break;
        case NavForm::Text:
        case NavForm::TextGeklippt: {
            // Glyphs stay upright: only the anchor goes through the y-up mapping.
            QFont font = Schrift(f.schrift, std::abs(sy));
            // On paper the glyphs take their design widths, as they were measured.
            if (!bBildschirm) font.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(font);
            p.setPen(Farbe(f.textfarbe));
            const QString text = QString::fromStdString(f.text);
            const QFontMetricsF fm(font, p.device());
            if (f.art == NavForm::Text) {
                if (f.punkte.empty()) break;
                const QPointF a = punkt(f.punkte[0]);
                p.save();
                p.translate(a);
                // The platform turns a font counter-clockwise by its escapement.
                if (f.schrift.nWinkel != 0) p.rotate(-f.schrift.nWinkel / 10.0);
                p.drawText(QRectF(0, 0, ausdehnung, ausdehnung), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
                if (pTexte) {
                    QTransform t;
                    t.translate(a.x(), a.y());
                    if (f.schrift.nWinkel != 0) t.rotate(-f.schrift.nWinkel / 10.0);
                    pTexte->push_back({t.mapRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.height())), QRectF(), f.text});
                }
                p.restore();
            } else {
                const QRectF r = rechteck(f.rect);
                Qt::Alignment a = Qt::AlignLeft;
                if (f.ausrichtung == NavForm::Mitte) a = Qt::AlignHCenter;
                if (f.ausrichtung == NavForm::Rechts) a = Qt::AlignRight;
                const int flags = a | Qt::AlignTop | (f.bUmbruch ? Qt::TextWordWrap : Qt::TextSingleLine);
                // A window's font rounds to whole pixels and follows the height while the cell
                // follows the width: a line wider than its cell is set smaller, down to half, and
                // cut with "…" beyond that, as on paper, rather than clipped mid-letter.
                QString zeile = text;
                if (bBildschirm && !f.bUmbruch) {
                    const int nMin = std::max(1, font.pixelSize() / 2);
                    while (font.pixelSize() > nMin && QFontMetricsF(font, p.device()).horizontalAdvance(text) > r.width())
                        font.setPixelSize(font.pixelSize() - 1);
                    p.setFont(font);
                    zeile = QFontMetricsF(font, p.device()).elidedText(text, Qt::ElideRight, r.width());
                }
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
                p.drawText(r, flags, zeile);
                p.restore();
                if (pTexte) pTexte->push_back({QFontMetricsF(font, p.device()).boundingRect(r, flags, zeile), r, f.text});
            }
            break;
        }
        case NavForm::Bild: {
            const QImage& bild = Bitmap(f.text);
            if (!bild.isNull()) p.drawImage(rechteck(f.rect), bild);
            break;
        }
        case NavForm::Invertieren:
            if (!bBildschirm) break;
            p.save();
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(rechteck(f.rect), Qt::white);
            p.restore();
            break;
        }
    }
    p.restore();
}

}  // namespace

namespace {

// The reach of the outlined shapes in picture units, with their pens: the building's ground and
// the roof's tip run along the picture's edges, and a thick pen (its mitred corners too) reaches
// beyond them. At least the picture itself.
QRectF Ausdehnung(const std::vector<NavForm>& formen)
{
    double l = 0.0, u = 0.0, r = CNavZeichnung::kBild, o = CNavZeichnung::kBild;
    auto nimm = [&](double x, double y, double rand) {
        l = std::min(l, x - rand), r = std::max(r, x + rand);
        u = std::min(u, y - rand), o = std::max(o, y + rand);
    };
    for (const NavForm& f : formen) {
        const double rand = f.stift.breite;  // a mitre reaches up to a whole pen width beyond
        switch (f.art) {
        case NavForm::Polygon:
        case NavForm::Linie:
            for (const NavPunkt& q : f.punkte) nimm(q.x, q.y, rand);
            break;
        case NavForm::Rechteck:
            nimm(f.rect.left, f.rect.top, rand);
            nimm(f.rect.right, f.rect.bottom, rand);
            break;
        case NavForm::Fuellung:
        case NavForm::Bild:
            nimm(f.rect.left, f.rect.top, 0.0);
            nimm(f.rect.right, f.rect.bottom, 0.0);
            break;
        default:
            break;
        }
    }
    return QRectF(QPointF(l, u), QPointF(r, o));
}

// The part a of the picture (y pointing up) fills the target: a's lower left corner at the target's.
void MaleAusschnitt(QPainter& p, const std::vector<NavForm>& formen, const QRectF& ziel, const QRectF& a,
                    bool bBildschirm, std::vector<GemalterText>* pTexte = nullptr)
{
    const double sx = ziel.width() / a.width();
    const double sy = ziel.height() / a.height();
    Male(p, formen, QPointF(ziel.left() - a.left() * sx, ziel.bottom() + a.top() * sy), sx, -sy, bBildschirm, pTexte);
}

CNavZeichnung Zeichnung(CBrantelDoc* pDoc, const NavSchrift& schrift)
{
    CNavZeichnung z(pDoc, pDoc ? NavAnlage::Aus(*pDoc) : NavAnlage{}, ZeilenAbstand(schrift));
    z.m_fnTextBreite = TextBreite;
    return z;
}

}  // namespace

bool Draw(QPainter& p, const QSize& client, CNavigate& first, CBrantelDoc* pDoc, int nAuswahl, bool bPanel,
          int bErgebnis)
{
    CNavZeichnung z = Zeichnung(pDoc, NavSchrift{"Arial", -25, 0, 400, false});
    z.m_bErgebnis = bErgebnis;
    if (!z.Ansicht(first, nAuswahl, bPanel)) return false;
    // The roof and thick pens reach past the picture square: the window shows the whole reach,
    // and remembers it so that pointer positions map back the same way.
    const QRectF a = Ausdehnung(z.m_formen);
    NavRect& g = first.m_ausschnitt;
    g = NavRect{static_cast<int>(std::floor(a.left())), static_cast<int>(std::floor(a.top())),
                static_cast<int>(std::ceil(a.right())), static_cast<int>(std::ceil(a.bottom()))};
    MaleAusschnitt(p, z.m_formen, QRectF(QPointF(0, 0), QSizeF(client)),
                   QRectF(QPointF(g.left, g.top), QPointF(g.right, g.bottom)), true);
    return true;
}

namespace {

// Texts measured as the painter's device sets them, with picture units sx wide and sy high.
void MitGeraeteMetrik(CNavZeichnung& z, QPainter& p, double sx, double sy)
{
    QPaintDevice* geraet = p.device();
    const auto schrift = [sy](const NavSchrift& s) {
        QFont f = Schrift(s, sy);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    };
    z.m_fnTextBreite = [=](const std::string& text, const NavSchrift& s) {
        const QFontMetricsF fm(schrift(s), geraet);
        return static_cast<int>(std::ceil(fm.horizontalAdvance(QString::fromStdString(text)) / sx));
    };
    z.m_fnZeilenHoehe = [=](const NavSchrift& s) {
        const QFontMetricsF fm(schrift(s), geraet);
        return static_cast<int>(std::ceil(fm.height() / sy));
    };
}

}  // namespace

bool PrintSkizze(QPainter& p, const QRectF& ziel, CNavigate& first, CBrantelDoc* pDoc, int nAuswahl,
                 std::vector<GemalterText>* pTexte)
{
    const NavSchrift schrift{"Arial", 27, 0, 400, false};
    // The reach of the shapes gives the scale; the texts are then set for it.
    CNavZeichnung entwurf = Zeichnung(pDoc, schrift);
    if (!entwurf.Druck(first, nAuswahl)) return false;
    // A report gives the picture its rectangle: the whole reach goes in, not only the square.
    const QRectF a = Ausdehnung(entwurf.m_formen);
    CNavZeichnung z = Zeichnung(pDoc, schrift);
    MitGeraeteMetrik(z, p, ziel.width() / a.width(), ziel.height() / a.height());
    z.m_nZeilenAbstand = z.ZeilenHoehe(schrift);
    if (!z.Druck(first, nAuswahl)) return false;
    MaleAusschnitt(p, z.m_formen, ziel, a, false, pTexte);
    return true;
}

const QPicture* CreateSkizzeMetafile(CNavigate& root, CBrantelDoc* pDoc, const QSizeF& groesse, int nAuswahl)
{
    root.m_pMetafile.reset();
    auto bild = std::make_unique<CNavPicture>();
    QPainter p(&bild->m_bild);
    const bool bGemalt = PrintSkizze(p, QRectF(QPointF(0, 0), groesse), root, pDoc, nAuswahl);
    p.end();
    if (!bGemalt) return nullptr;
    const QPicture* pBild = &bild->m_bild;
    root.m_pMetafile = std::move(bild);
    return pBild;
}

bool DrawMF(QPainter& p, const QSize& client, CNavigate& root, CBrantelDoc* pDoc, int nVerschiebung, bool bPanel,
            std::vector<GemalterText>* pTexte)
{
    const NavSchrift schrift{"Arial", -25, 0, 400, false};
    CNavZeichnungMF z(pDoc, pDoc ? NavAnlageMF::Aus(*pDoc) : NavAnlageMF{}, ZeilenAbstand(schrift));
    z.m_z.m_fnTextBreite = TextBreite;
    if (!z.Ansicht(root, nVerschiebung, bPanel)) return false;
    // y points down here; the picture spans E units each way.
    Male(p, z.m_z.m_formen, QPointF(0, 0), static_cast<double>(client.width()) / z.m_nE,
         static_cast<double>(client.height()) / z.m_nE, true, pTexte);
    return true;
}

void PrintSkizzeMF(QPainter& p, const QRect& ziel, CBrantelDoc& doc, std::vector<GemalterText>* pTexte)
{
    const NavSchrift schrift{"Arial", 25, 0, 400, false};
    CNavZeichnungMF z(&doc, NavAnlageMF::Aus(doc), ZeilenAbstand(schrift));
    MitGeraeteMetrik(z.m_z, p, 1.0, 1.0);
    z.m_z.m_nZeilenAbstand = z.m_z.ZeilenHoehe(schrift);
    z.Druck(ziel.left(), ziel.top(), ziel.right(), ziel.bottom());
    Male(p, z.m_z.m_formen, QPointF(0, 0), 1.0, 1.0, false, pTexte);
}

}  // namespace brn::nav
