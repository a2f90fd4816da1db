/*
 * A tab bar that does not keep the focus when its current page can take it. Each tab's data holds
 * its page; on focus, the bar collects the page's tab stops, asks the page by message which
 * control ends its order, and moves the focus on by direction. Without a page or a tab stop the
 * focus stays on the bar.
 */
#include "ui/CISCCtrlTab.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStackedWidget>

#include "ui/ControlId.h"
#include "ui/ZidMsg.h"

Q_DECLARE_METATYPE(QPointer<QWidget>)

namespace {

// The page's tab stops in the window's focus order.
QList<QWidget*> TabStops(QWidget* seite)
{
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole window, so the walk ends on returning to the
    // page, and widgets outside the page are skipped.
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain()) {
        if (!seite->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) stops.push_back(w);
    }
    return stops;
}

}  // namespace

CISCCtrlTab::CISCCtrlTab(QWidget* pParent) : QTabBar(pParent) {}

void CISCCtrlTab::SetzeSeite(int nIndex, QWidget* pSeite)
{
    setTabData(nIndex, QVariant::fromValue(QPointer<QWidget>(pSeite)));
}

QWidget* CISCCtrlTab::Seite(int nIndex) const
{
    // The QPointer in the tab data gives null for a destroyed page, and so does a tab that was
    // never given one.
    return tabData(nIndex).value<QPointer<QWidget>>().data();
}

void CISCCtrlTab::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) m_bMausKlick = 1;
    QTabBar::mousePressEvent(e);
    m_bMausKlick = 0;
}

void CISCCtrlTab::focusInEvent(QFocusEvent* e)
{
    const bool bVor = e->reason() != Qt::BacktabFocusReason || m_bMausKlick;
    QTabBar::focusInEvent(e);
    QWidget* seite = currentIndex() >= 0 ? Seite(currentIndex()) : nullptr;
    m_bMausKlick = 0;
    if (!seite) return;
    const QList<QWidget*> stops = TabStops(seite);
    if (stops.isEmpty()) return;
    if (bVor) {
        stops.front()->setFocus(Qt::TabFocusReason);
        return;
    }
    // The page names the control that ends its tab order (its id); 0: its last tab stop.
    const long nEnde = brn::ui::ZidSendAn(seite, brn::ui::WM_ZID_TABENDE);
    QWidget* ende = nEnde != 0 ? brn::ui::FindControl(seite, static_cast<int>(nEnde)) : nullptr;
    const auto i = ende ? stops.indexOf(ende) : -1;
    // For stops A, B, C with C as the end, i is 2 and B gets the focus. If the end is unknown (-1)
    // or the first stop (0), the last stop gets it.
    QWidget* ziel = i > 0 ? stops[i - 1] : stops.back();
    ziel->setFocus(Qt::BacktabFocusReason);
}

CISCTabSeiten::CISCTabSeiten(QWidget* pParent) : QTabWidget(pParent), m_pLeiste(new CISCCtrlTab(this))
{
    // QTabWidget wants its bar replaced before the first tab is added, hence in the constructor.
    setTabBar(m_pLeiste);
    // The sub-pages' host: their keys (Ctrl+Tab) go to the page that owns the tab control.
    setProperty("brn_tabseiten", true);
    if (auto* stapel = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stapel->setProperty("brn_tabseiten", true);
}
