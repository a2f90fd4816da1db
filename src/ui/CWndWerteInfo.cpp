/*
 * Collects an element's rows, sizes a bubble for them and paints it with a pointer towards a node.
 * ShowWerte fills three parallel lists, converts the node to the parent's pixels, lets Platziere
 * choose the place and sets the geometry, but does not make the widget visible. paintEvent reads
 * the lists by one shared index, so they must keep equal length, and uses the side and shifts
 * stored with them. Both get the columns from Spalte, so the measured width fits what is drawn.
 */
#include "ui/CWndWerteInfo.h"

#include <algorithm>
#include <cstdlib>

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>

#include "kernel/CISCBase.h"

namespace {

constexpr int MAX_ZEILEN = 1000;  // a listing that never ends stops here
constexpr int kRandRechts = 15;   // a unit ends clear of the body's rounded corner

void OhneBlanksHinten(std::string& s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

CWndWerteInfo::CWndWerteInfo(QWidget* pParent) : QWidget(pParent)
{
    // The view shows through beside the pointer and outside the rounded corners, which paintEvent
    // leaves unpainted.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    hide();
    if (!m_font.CreateDeviceFont(this, "Arial", 110, 0, 0, 0, false)) m_font = CISCFont();
    // Measured after the fallback, so the row height fits whichever font is in use.
    m_nZeilenHoehe = QFontMetrics(m_font).height();
}

CWndWerteInfo::Lage CWndWerteInfo::Platziere(const QRect& knoten, int nBreite, int nZeilen, int nZeilenHoehe,
                                              QSize flaeche)
{
    Lage l;
    // One row more than listed, which a heading broken onto a second line can use: 5 rows of 18
    // pixels give 108.
    const int nHoehe = (nZeilen + 1) * nZeilenHoehe;
    // A square node counts as tall and gets the bubble on its left.
    if (knoten.width() > knoten.height()) {
        l.nSeite = 0;
        const int links = knoten.left() + knoten.width() / 2 - nBreite / 2;
        // The rectangle includes the pointer, whose tip ends at the node: for a node at left 100,
        // top 200, width 60 and a bubble 200 wide with a 108 high body, left is 30 and top is 200
        // - 148 = 52.
        l.rect = QRect(links, knoten.top() - (nHoehe + ZEIGER), nBreite, nHoehe + ZEIGER);
    } else {
        l.nSeite = 1;
        const int oben = knoten.top() + knoten.height() / 2 - nHoehe / 2;
        l.rect = QRect(knoten.left() - (nBreite + ZEIGER), oben, nBreite + ZEIGER, nHoehe);
    }
    if (l.rect.top() < 0) {
        l.nVerschiebung = -l.rect.top();
        l.rect.moveTop(0);
    }
    // A child is cut at its parent's edge: a bubble above a node near the left or right edge
    // moves in, as far as the parent is wide.
    if (l.nSeite == 0 && flaeche.isValid()) {
        int links = l.rect.left();
        // In a parent 800 wide, a bubble 200 wide at 700 moves to 600, a shift of -100. If the
        // bubble is wider than the parent, the limit of 0 below wins and its left edge stays
        // visible.
        if (l.rect.right() >= flaeche.width()) links = flaeche.width() - l.rect.width();
        links = std::max(links, 0);
        l.nVerschiebungX = links - l.rect.left();
        l.rect.moveLeft(links);
    }
    return l;
}

void CWndWerteInfo::ShowWerte(CISCBase* pWerte, int nBreite, int nLayoutBreite, int nListSel,
                              const NavRect& rectKnoten, int nArt, int nBildBreite, int nBildHoehe)
{
    m_arrNamen.clear();
    m_arrWerte.clear();
    m_arrEinheiten.clear();
    m_pWerte = pWerte;
    // Spalte divides by this width, so zero or less is replaced.
    m_nLayoutBreite = nLayoutBreite > 0 ? nLayoutBreite : 200;
    m_nListSel = nListSel;
    m_nArt = nArt;
    if (pWerte) {
        int nKontext = 0;
        std::string name, wert, einheit;
        for (int n = 0; n < MAX_ZEILEN && pWerte->GetListZeile(&nKontext, name, wert, einheit, nListSel, 0); ++n) {
            // The head lists only its rows from 100 on.
            if (nArt == NK_KOPF && nKontext < 100) {
                // Going on from 99 skips the remaining rows below 100. Should the number still
                // come back lower, the row is dropped again, and MAX_ZEILEN bounds the loop.
                nKontext = 99;
                continue;
            }
            // Trimming must come before the tests for empty text: a value of blanks alone would
            // otherwise make paintEvent treat a heading as a value row.
            OhneBlanksHinten(name);
            OhneBlanksHinten(wert);
            OhneBlanksHinten(einheit);
            if (name.empty() && wert.empty() && einheit.empty()) continue;
            m_arrNamen.push_back(name);
            m_arrWerte.push_back(wert);
            m_arrEinheiten.push_back(einheit);
        }
    }
    // Picture units to the parent's client pixels, y measured from the bottom.
    const QSize client = parentWidget() ? parentWidget()->size() : QSize(nBildBreite, nBildHoehe);
    // A picture size of zero would divide by zero below.
    const int bw = std::max(1, nBildBreite), bh = std::max(1, nBildHoehe);
    const int x1 = rectKnoten.left * client.width() / bw, x2 = rectKnoten.right * client.width() / bw;
    // With a client height of 600 and a picture height of 1000, a top of 800 becomes 600 - 480 =
    // 120 and a bottom of 700 becomes 180.
    const int y1 = client.height() - rectKnoten.top * client.height() / bh;
    const int y2 = client.height() - rectKnoten.bottom * client.height() / bh;
    const QRect knoten(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // The columns stay where the given width puts them; a unit wider than the room after its place
    // ("W/(m²K)") widens the body, so it is shown whole on either side of the node.
    m_nSpaltenBreite = std::max(1, nBreite);
    int nKoerper = nBreite;
    const QFontMetrics fm(m_font);
    // With nBreite 300 and a layout width of 200, the unit column starts at 273; a unit 40 pixels
    // wide then needs 273 + 40 + 15 = 328, so the body grows while the columns stay laid out on
    // 300.
    for (std::size_t i = 0; i < m_arrEinheiten.size(); ++i)
        if (!m_arrWerte[i].empty() && !m_arrEinheiten[i].empty())
            nKoerper = std::max(nKoerper, Spalte(182) + fm.horizontalAdvance(QString::fromStdString(m_arrEinheiten[i])) +
                                              kRandRechts);
    // Without a parent the size is invalid, and Platziere leaves out the sideways shift.
    const Lage l = Platziere(knoten, nKoerper, static_cast<int>(m_arrNamen.size()), m_nZeilenHoehe,
                             parentWidget() ? parentWidget()->size() : QSize());
    m_rect = l.rect;
    m_nSeite = l.nSeite;
    m_nVerschiebung = l.nVerschiebung;
    m_nVerschiebungX = l.nVerschiebungX;
    setGeometry(m_rect);
}

// Multiplying first keeps the integer result exact to the pixel: 85 * 300 / 200 is 127, while
// dividing first would give 85.
int CWndWerteInfo::Spalte(int nEinheiten) const { return nEinheiten * m_nSpaltenBreite / m_nLayoutBreite; }

QStringList CWndWerteInfo::KopfUmbruch(const QString& text, const QFontMetrics& fm, int nBreite, bool* pLinks)
{
    *pLinks = false;
    if (fm.horizontalAdvance(text) <= nBreite) return {text};
    const auto nBlank = text.lastIndexOf(' ');
    // Covers both no blank (-1) and one at the very start (0), where a break would leave an empty
    // first line.
    if (nBlank <= 0) {
        *pLinks = true;
        return {text};
    }
    return {text.left(nBlank), text.mid(nBlank + 1)};
}

void CWndWerteInfo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cyan(0, 255, 255);
    const QRect koerper = m_nSeite == 0 ? rect().adjusted(0, 0, 0, -ZEIGER) : rect().adjusted(0, 0, -ZEIGER, 0);
    QPolygon zeiger;
    if (m_nSeite == 0) {
        // Under the node's middle, also when the bubble moved sideways; clear of the rounded corners.
        const int mx = std::clamp(width() / 2 - m_nVerschiebungX, 25, std::max(25, width() - 25));
        // The base lies a pixel inside the body so that both shapes overlap and can merge.
        zeiger << QPoint(mx - 10, koerper.bottom() - 1) << QPoint(mx + 10, koerper.bottom() - 1) << QPoint(mx, height());
    } else {
        const int my = height() / 2 - m_nVerschiebung / 2;
        zeiger << QPoint(koerper.right() - 1, my - 10) << QPoint(koerper.right() - 1, my + 10) << QPoint(width(), my);
    }
    QPainterPath form;
    form.addRoundedRect(koerper, 15, 15);  // a 30 by 30 corner ellipse
    form.addPolygon(zeiger);
    form.setFillRule(Qt::WindingFill);
    p.setPen(Qt::black);
    p.setBrush(cyan);
    // simplified() joins body and pointer into one outline; otherwise the black pen would draw a
    // line between them.
    p.drawPath(form.simplified());

    p.setFont(m_font);
    p.setPen(Qt::black);
    const QFontMetrics fm(m_font);
    const int bw = koerper.width();
    auto x = [&](int nEinheiten) { return Spalte(nEinheiten); };
    const int h = m_nZeilenHoehe;
    int y = 0;
    for (std::size_t i = 0; i < m_arrNamen.size(); ++i, y += h) {
        const QString name = QString::fromStdString(m_arrNamen[i]);
        // A row without a value is drawn as a heading from its name alone; its unit, if there is
        // one, is not shown.
        if (!m_arrWerte[i].empty()) {
            p.drawText(QRect(0, y, x(85), h), Qt::AlignRight | Qt::AlignVCenter, name);
            p.drawText(QRect(x(85), y, fm.horizontalAdvance('=') + 2, h), Qt::AlignLeft | Qt::AlignVCenter, "=");
            p.drawText(QRect(x(90), y, x(180) - x(90), h), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(m_arrWerte[i]));
            // The body was made wide enough for the unit.
            p.drawText(QRect(x(182), y, bw - x(182), h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                       QString::fromStdString(m_arrEinheiten[i]));
            continue;
        }
        bool bLinks = false;
        const QStringList teile = KopfUmbruch(name, fm, bw, &bLinks);
        for (qsizetype t = 0; t < teile.size(); ++t) {
            // A second heading line pushes the following rows down by one more row height.
            if (t > 0) y += h;
            p.drawText(QRect(0, y, bw, h), bLinks ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter, teile[t]);
        }
    }
}
