/*
 * Draws a diagram's axes and curves and lets the widget take the place of a dialog's placeholder.
 * A paint event runs DrawDiagramm, which first fixes the target rectangle through Abbilden and
 * then draws both axes with their ticks, labels and titles. Curves are a separate step: DrawKurve
 * converts its points with the axes' ValueToPixel, so the target has to be set before it is
 * called.
 */
#include "ui/CISCDiagramm.h"

#include <algorithm>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtWidgets/QLayout>

#include "ui/CISCFont.h"
#include "ui/ControlId.h"

namespace {

constexpr int kTick = 5;  // half length of a tick mark and gap of the Y labels, pixels

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr int kKleinsteTitelSchrift = 60;  // tenths of a point; below it the title is shortened instead

// The title of the Y axis, turned to read upward, at the target's left edge and centred on its height.
// A target lower than the title (a diagram squeezed into a page) gets a smaller font, then a shortened
// title, so nothing is drawn beyond the diagram.
void DrawYTitel(QPainter& p, const CISCAchse& a)
{
    CISCFont f;
    // A picture (the metafile of old) turns the other way round.
    const bool bPicture = p.device() && p.device()->devType() == QInternal::Picture;
    const DiagRect& z = a.m_rcZiel;
    const QString voll = Text(a.Beschriftung);
    int nGroesse = a.m_nFontSize;
    for (;;) {
        // Without a font the title is left out. The painter has not been saved yet, so returning
        // here keeps save and restore paired.
        if (!f.CreateDeviceFont(p.device(), "Courier New", nGroesse, 0, bPicture ? 2700 : 900, 0, false)) return;
        if (nGroesse <= kKleinsteTitelSchrift || QFontMetrics(f, p.device()).horizontalAdvance(voll) <= z.Height())
            break;
        // Shrinks by a tenth per round and stops at the limit: 100 goes to 90, 81, 72, 64 and then
        // 60, where the loop ends whether the title fits or not.
        nGroesse = std::max(kKleinsteTitelSchrift, nGroesse * 9 / 10);
    }
    p.save();
    p.setFont(f);
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm(f, p.device());
    const QString t = fm.elidedText(voll, Qt::ElideRight, std::max(0, z.Height()));
    const int w = fm.horizontalAdvance(t), h = fm.height();
    // After the turn the text runs upward, so its origin is the lower end of the title: with top
    // 0, height 200 and a title 80 long it starts at 140 and ends at 60, centred on 100.
    p.translate(z.left, z.top + z.Height() / 2 + w / 2);
    p.rotate(-90.0);
    p.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
    p.restore();
}

}  // namespace

void DrawAchse(QPainter& p, const CISCAchse& a)
{
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // Measured on the painter's own device, because text widths in pixels depend on its
    // resolution.
    const QFontMetrics fm(p.font(), p.device());
    const int lage = a.AchsLage(), fern = a.FernLage();
    const int von = a.ValueToPixel(a.Startwert), bis = a.ValueToPixel(a.Endwert);
    if (a.XAchse)
        p.drawLine(von, lage, bis, lage);
    else
        p.drawLine(lage, von, lage, bis);

    for (double t : a.TickWerte()) {
        const int px = a.ValueToPixel(t);
        const QString s = Text(a.TickText(t));
        const int w = fm.horizontalAdvance(s), h = fm.height();
        if (a.XAchse) {
            p.drawLine(px, lage, px, fern);
            p.drawLine(px, lage - kTick, px, lage + kTick);
            // The box has 10 pixels to spare on both sides and stays centred on the tick: at 100
            // with a text 30 wide it spans 75 to 125.
            p.drawText(QRect(px - w / 2 - 10, lage + h / 2, w + 20, h), Qt::AlignHCenter | Qt::AlignTop, s);
        } else {
            p.drawLine(lage, px, fern, px);
            p.drawLine(lage - kTick, px, lage + kTick, px);
            p.drawText(QRect(lage - kTick - w, px - h / 2, w, h), Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, s);
        }
    }

    if (a.XAchse) {
        const QString t = Text(a.Beschriftung);
        const int w = fm.horizontalAdvance(t);
        const DiagRect& z = a.m_rcZiel;
        p.drawText(QRect(z.left + z.Width() / 2 - w / 2, a.TitelOben(), w, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   t);
    } else {
        DrawYTitel(p, a);
    }
    p.restore();
}

// ---------------------------------------------------------------- window

CISCDiagramm::CISCDiagramm(QWidget* parent) : QWidget(parent) { setObjectName("DIAG"); }

bool CISCDiagramm::CreateInDialog(QWidget* pDialog, int nId, bool bSichtbar)
{
    QWidget* platzhalter = brn::ui::FindControl(pDialog, nId);
    // Nothing has been changed up to here, so a missing placeholder leaves dialog and diagram as
    // they were.
    if (!platzhalter) return false;
    QWidget* eltern = platzhalter->parentWidget() ? platzhalter->parentWidget() : pDialog;
    setParent(eltern);
    setGeometry(platzhalter->geometry());
    // replaceWidget hands the old layout item to the caller, who must delete it; the placeholder
    // widget itself is not deleted by this. A null result is harmless to delete.
    if (eltern->layout()) delete eltern->layout()->replaceWidget(platzhalter, this);
    setWindowTitle("DIAG");
    brn::ui::SetControlId(this, -1);
    platzhalter->hide();
    // deleteLater waits for the event loop, so the placeholder still exists for a while; clearing
    // its id keeps a search for nId from finding it.
    brn::ui::SetControlId(platzhalter, 0);
    platzhalter->deleteLater();
    setVisible(bSichtbar);
    SetTarget(QRect(QPoint(0, 0), size()));
    return true;
}

void CISCDiagramm::SetTarget(const QRect& ziel)
{
    // The edges come from left plus width because QRect::right() is one less: a rectangle at 0
    // with width 100 gives 100 here, not 99.
    CISCDiagrammRahmen::SetTarget({ziel.left(), ziel.top(), ziel.left() + ziel.width(), ziel.top() + ziel.height()});
}

void CISCDiagramm::SetClientTarget() { SetTarget(rect()); }

QRect CISCDiagramm::PlotRect() const
{
    const DiagRect r = PlotPixel();
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

QPoint CISCDiagramm::Pixel(double x, double y) const { return {m_XAchse.ValueToPixel(x), m_YAchse.ValueToPixel(y)}; }

void CISCDiagramm::DrawAchsen(QPainter& p)
{
    CISCFont f;
    p.save();
    if (f.CreateDeviceFont(p.device(), "Courier New", m_nFontSize, 0, 0, 0, false)) p.setFont(f);
    DrawAchse(p, m_XAchse);
    DrawAchse(p, m_YAchse);
    p.restore();
}

void CISCDiagramm::Abbilden(QPainter& p, const QRect* pZiel)
{
    if (pZiel) {
        SetTarget(*pZiel);
        // A given target is drawn on as it is; the background is filled just for the widget's own
        // area.
        return;
    }
    p.save();
    p.setPen(Qt::NoPen);
    // A new painter has no brush, which gives white; a caller that sets a brush first chooses the
    // background.
    p.setBrush(p.brush().style() == Qt::NoBrush ? QBrush(Qt::white) : p.brush());
    p.drawRect(QRect(m_rcBereich.left, m_rcBereich.top, m_rcBereich.Width(), m_rcBereich.Height()));
    p.restore();
    SetClientTarget();
}

void CISCDiagramm::DrawDiagramm(QPainter& p, const QRect* pZiel)
{
    Abbilden(p, pZiel);
    DrawAchsen(p);
}

void CISCDiagramm::DrawKurve(QPainter& p, const DiagKurve& k, const QColor& farbe, int nBreite) const
{
    if (k.empty()) return;
    QPolygon linie;
    for (const DiagPunkt& pt : k) linie << Pixel(pt.x, pt.y);
    p.save();
    p.setPen(QPen(farbe, nBreite, Qt::SolidLine));
    p.drawPolyline(linie);
    p.restore();
}

void CISCDiagramm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawDiagramm(p, nullptr);
}
