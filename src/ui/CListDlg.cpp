/*
 * Stacks the rows in a scroll area and keeps track of their order and of the selected index.
 * AddRow creates, places and shows a row and then lets Anpassen size the list around it. The focus
 * comes in through focusInEvent, which passes it to the selected row, and goes out through
 * VerlasseListe. Selection changes are announced through the event loop, after the caller is done.
 */
#include "ui/CListDlg.h"

#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "ui/CListDialog.h"

namespace {

bool InListe(const QWidget* w, const QWidget* liste)
{
    for (; w; w = w->parentWidget())
        if (w == liste) return true;
    return false;
}

}  // namespace

CListDlg::CListDlg(QWidget* pParent) : QScrollArea(pParent), m_pInhalt(new QWidget), m_pZeilen(new QVBoxLayout(m_pInhalt))
{
    m_pZeilen->setContentsMargins(0, 0, 0, 0);
    m_pZeilen->setSpacing(0);
    m_pZeilen->setSizeConstraint(QLayout::SetMinAndMaxSize);
    setWidget(m_pInhalt);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

CListDlg::~CListDlg() = default;

CListDialog* CListDlg::Row(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_rows[nIndex] : nullptr;
}

int CListDlg::IndexOf(const CListDialog* pRow) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_rows[i] == pRow) return i;
    return -1;
}

void CListDlg::AddRow(CListDialog* pRow)
{
    pRow->Create(m_pInhalt);
    int nPos = GetCount();
    if (m_bSortiert) {
        const std::string text = pRow->GetSortText();
        // The <= puts a row behind those with the same text: a new "A" in a list of "A" and "B"
        // goes to position 1.
        nPos = 0;
        while (nPos < GetCount() && m_rows[nPos]->GetSortText() <= text) ++nPos;
    }
    m_rows.insert(m_rows.begin() + nPos, pRow);
    m_pZeilen->insertWidget(nPos, pRow);
    pRow->show();
    Anpassen(pRow);
}

void CListDlg::DeleteString(int nIndex)
{
    CListDialog* row = Row(nIndex);
    if (!row) return;
    m_rows.erase(m_rows.begin() + nIndex);
    // With row 3 selected, deleting row 1 makes the selection 2; deleting row 3 itself leaves
    // none, without a signal.
    if (m_nAuswahl == nIndex)
        m_nAuswahl = -1;
    else if (m_nAuswahl > nIndex)
        --m_nAuswahl;
    delete row;
}

void CListDlg::ResetContent()
{
    while (GetCount() > 0) DeleteString(GetCount() - 1);
}

void CListDlg::Anpassen(const CListDialog* pRow)
{
    const QSize zeile = pRow->sizeHint();
    const int nRand = 2 * frameWidth();
    const int nBalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int n = GetCount();
    // For rows 20 high and a frame of 1, the first row makes the list 22 high, or 202 at a fixed
    // height for ten rows, then with room for the scroll bar at once.
    if (n == 1) {
        const int nBreite = zeile.width() + nRand + (m_bFesteHoehe ? nBalken : 0);
        const int nHoehe = (m_bFesteHoehe ? m_nMaxZeilen : 1) * zeile.height() + nRand;
        setFixedSize(nBreite, nHoehe);
        return;
    }
    if (m_bFesteHoehe) return;
    if (n <= m_nMaxZeilen) {
        setFixedHeight(n * zeile.height() + nRand + (n == m_nMaxZeilen ? 2 : 0));
    } else if (!m_bBreiter) {
        m_bBreiter = true;
        setFixedWidth(width() + nBalken);
    }
}

void CListDlg::SetCurSel(int nIndex)
{
    if (!Row(nIndex)) return;
    m_nAuswahl = nIndex;
    ensureWidgetVisible(m_rows[nIndex], 0, 0);
    // Carries the index as it was at the call; the timer is dropped if the list is destroyed
    // first.
    QTimer::singleShot(0, this, [this, nIndex] { emit AuswahlGeaendert(nIndex); });
}

void CListDlg::SelectRow(CListDialog* pRow)
{
    const int n = IndexOf(pRow);
    if (n >= 0) SetCurSel(n);
}

void CListDlg::VerlasseListe(bool bVor)
{
    QWidget* w = this;
    do {
        w = bVor ? w->nextInFocusChain() : w->previousInFocusChain();
        // Coming round to the list again means the window has no other tab stop, and the focus
        // stays where it is.
        if (!w || w == this) return;
    } while (InListe(w, this) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible() ||
             w->window() != window());
    w->setFocus(bVor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CListDlg::focusInEvent(QFocusEvent* e)
{
    QScrollArea::focusInEvent(e);
    // Without a selection Row(-1) gives null and the list keeps the focus itself.
    if (CListDialog* row = Row(m_nAuswahl)) {
        if (e->reason() == Qt::BacktabFocusReason)
            row->FocusLastField();
        else
            row->FocusFirstField();
    }
}
