/*
 * Shows a navigation schema and an optional bitmap in a framed panel and turns the pointer into
 * hints and messages. ZuBild converts widget pixels to picture units, the units of the schema's
 * hit tests. Moving sends the hint of the element found as WM_ZID_PROMPT; a left press sends the
 * element's own message. Mehrfach() decides between the two kinds of hit test, HitTest and
 * HitTestPosM. The drawing function and the last rectangle found are shared by all panels.
 */
#include "ui/CISCStatic.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

#include "kernel/CWShort.h"
#include "platform/StringTable.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"
#include "ui/ZidUmgebung.h"

namespace {

constexpr int IDS_F1_HILFE = 40;          // "F1 = Hilfe"
constexpr int IDS_BELEGUNG = 10020;       // " (Belegung %d.%d)"
constexpr int PANEL_AUFRUFER = -1;        // caller code of the panel for the marker hit test

// The node or marker rectangle last found, one for all panels: moving inside it changes nothing.
NavRect g_rectZuletzt;
bool g_bRechteck = false;

bool Enthaelt(const NavRect& r, const QPoint& p)
{
    // Edges may be swapped, and the far edge is outside: 10 to 20, or 20 to 10, holds 10 to 19. An
    // empty rectangle holds nothing.
    return p.x() >= std::min(r.left, r.right) && p.x() < std::max(r.left, r.right) &&
           p.y() >= std::min(r.top, r.bottom) && p.y() < std::max(r.top, r.bottom);
}

}  // namespace

CISCStatic::Zeichner& CISCStatic::SchemaZeichner()
{
    // Returned by reference, so one assignment sets the drawing function for every panel; while it
    // is empty, no schema is painted.
    static Zeichner z;
    return z;
}

void CISCStatic::VergissRechteck()
{
    // The next move then runs a full hit test, even inside the old rectangle.
    g_bRechteck = false;
}

CISCStatic::CISCStatic(CNavigate* pSchema, QWidget* pDialog, int nPlatzhalterId, int nBitmapId)
    : QFrame(pDialog), m_pSchema(pSchema), m_pDialog(pDialog), m_nBitmapId(nBitmapId)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    if (QWidget* platz = brn::ui::FindControl(pDialog, nPlatzhalterId)) {
        // In a laid-out dialog the panel takes the placeholder's slot, else its rectangle.
        QLayout* l = platz->parentWidget() ? platz->parentWidget()->layout() : nullptr;
        // replaceWidget hands over the old layout item, which must be deleted here. It gives null
        // when the layout does not hold the placeholder, and the geometry is copied instead.
        if (QLayoutItem* alt = l ? l->replaceWidget(platz, this) : nullptr) {
            delete alt;
            setMinimumSize(platz->minimumSize());
            setSizePolicy(platz->sizePolicy());
        } else
            setGeometry(platz->geometry());
        platz->hide();
    }
    brn::ui::SetControlId(this, ID_PANEL);
    show();
}

QPoint CISCStatic::ZuBild(const QPoint& p) const
{
    // The same mapping as the view's, rounded to the nearest picture unit.
    const QRect c = contentsRect();
    // At least 1, so a panel without any area yet still gives the mapping a usable size.
    const int w = std::max(1, c.width()), h = std::max(1, c.height());
    const NavPunkt pt{p.x() - c.left(), p.y() - c.top()};
    const NavPunkt b = Mehrfach()   ? m_pSchema->ViewToLogicalMF(w, h, pt)
                       : m_pSchema ? CNavigate::ViewToLogical(w, h, m_pSchema->m_ausschnitt, pt)
                                   : CNavigate::ViewToLogical(w, h, pt);
    return {b.x, b.y};
}

std::string CISCStatic::Hinweis(const QPoint& p, NavRect* pRect) const
{
    const QPoint b = ZuBild(p);
    // pRect is written only on a hit; mouseMoveEvent relies on that. A miss ends in the general F1
    // text.
    if (m_pSchema && !Mehrfach()) {
        if (const CNavigate* k = m_pSchema->HitTest(b.x(), b.y())) {
            if (pRect) *pRect = k->m_rect;
            return brn::LoadString(static_cast<int>(k->m_nHinweis)) + k->FormatNummer();
        }
    } else if (m_pSchema) {
        if (const CNavPosM* m = m_pSchema->HitTestPosM(b.x(), b.y(), PANEL_AUFRUFER)) {
            if (pRect) *pRect = m->m_rect;
            return brn::LoadString(static_cast<int>(m->m_nHinweis)) + brn::FormatString(IDS_BELEGUNG, m->m_nBelegung, m->m_nPosition);
        }
    }
    return brn::LoadString(IDS_F1_HILFE);
}

void CISCStatic::paintEvent(QPaintEvent* e)
{
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own, since a
        // widget takes one active painter at a time.
        QPainter p(this);
        p.fillRect(contentsRect(), Qt::white);
        if (m_pSchema && SchemaZeichner()) SchemaZeichner()(p, *m_pSchema, contentsRect(), Mehrfach());
        if (m_nBitmapId != 0) {
            const auto& laden = brn::ui::ZidUmgebung().bitmap;
            const QPixmap bild =
                laden ? laden(m_nBitmapId) : QPixmap(QString(":/bitmaps/%1.png").arg(m_nBitmapId));
            if (!bild.isNull()) p.drawPixmap(0, 30, bild);
        }
    }
    QFrame::paintEvent(e);
}

void CISCStatic::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint b = ZuBild(e->position().toPoint());
    if (g_bRechteck && Enthaelt(g_rectZuletzt, b)) return;
    NavRect r;
    const bool bVorher = g_bRechteck;
    const std::string hinweis = Hinweis(e->position().toPoint(), &r);
    // Still the default rectangle means that nothing was hit.
    g_bRechteck = !(r == NavRect());
    g_rectZuletzt = r;
    // The arrow is restored only on leaving a rectangle; moves outside leave the cursor alone.
    if (g_bRechteck)
        setCursor(Qt::PointingHandCursor);
    else if (bVorher)
        setCursor(Qt::ArrowCursor);
    if (hinweis.empty()) return;
    brn::ui::ZidSend(this, brn::ui::WM_ZID_PROMPT, 0L, hinweis);
    if (m_bToolTip) setToolTip(QString::fromStdString(hinweis));
}

void CISCStatic::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pSchema) return QFrame::mousePressEvent(e);
    const QPoint b = ZuBild(e->position().toPoint());
    if (!Mehrfach()) {
        const CNavigate* k = m_pSchema->HitTest(b.x(), b.y());
        // Elements with a mark or without a message do not react to the click.
        if (!k || k->m_nMarke != 0 || k->m_nMeldung == 0) return;
        // The number goes out counted from 0: m_nNummer 1 is sent as 0.
        brn::ui::ZidSend(this, static_cast<int>(k->m_nMeldung), static_cast<long>(k->m_nArt),
                         static_cast<long>(k->m_nNummer - 1));
        return;
    }
    const CNavPosM* m = m_pSchema->HitTestPosM(b.x(), b.y(), PANEL_AUFRUFER);
    // Nothing is sent for a marker without a message or with a non-zero GetSelection.
    if (!m || m->m_nMeldung == 0 || m_pSchema->GetSelection(m->m_nArt, m->m_nPosition, m->m_nBelegung) != 0) return;
    // Position in the high word, m_nBelegung in the low one: 3 and 2 give 3 * 65536 + 2 = 196610.
    // The masks keep one value from spilling into the other.
    const long lParam = (static_cast<long>(m->m_nPosition & 0xFFFF) << 16) | (m->m_nBelegung & 0xFFFF);
    brn::ui::ZidSend(this, static_cast<int>(m->m_nMeldung), static_cast<long>(m->m_nArt), lParam);
}
