#pragma once
// A tab control that passes the focus into the page of its current tab: Tab (or a click) into the
// page's first tab stop, Shift+Tab to the tab stop before the one that ends the page's tab order.
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

class CISCCtrlTab : public QTabBar {
public:
    explicit CISCCtrlTab(QWidget* pParent = nullptr);

    // The page of a tab (the item's parameter).
    void SetzeSeite(int nIndex, QWidget* pSeite);
    QWidget* Seite(int nIndex) const;

    int m_bMausKlick = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// The pages with a tab control of their own: a tab widget whose bar is the tab control above; the
// page attaches the bar (its m_tabSeiten) and names each tab's sub-page.
class CISCTabSeiten : public QTabWidget {
public:
    explicit CISCTabSeiten(QWidget* pParent = nullptr);
    CISCCtrlTab* Leiste() const { return m_pLeiste; }

private:
    CISCCtrlTab* m_pLeiste;
};
