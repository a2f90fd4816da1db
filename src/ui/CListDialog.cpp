/*
 * Makes one row of a list behave like a small dialog whose tab order joins up with the rows around
 * it. Two zero-sized edits stand after the row's fields; when one of them gets the focus, the
 * event filter knows that the user has tabbed past an end, and WrapErreicht moves on to the
 * neighbouring row or out of the list. TabStops supplies the field order for all of this. The list
 * pointer may be null: selection, wrapping and page commands then do nothing.
 */
#include "ui/CListDialog.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "kernel/CISCBase.h"
#include "ui/CListDlg.h"
#include "ui/ControlId.h"

using brn::ui::ZidNachricht;

namespace {

QLineEdit* WrapControl(QWidget* row, int nId)
{
    auto* e = new QLineEdit(row);
    brn::ui::SetControlId(e, nId);
    // Zero size keeps the edit out of sight, yet it must be shown, since a hidden widget cannot
    // take the focus. Tab focus alone keeps clicks off it.
    e->setFixedSize(0, 0);
    e->setFocusPolicy(Qt::TabFocus);
    e->setFrame(false);
    e->show();
    return e;
}

// The page command of Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+Enter; 0 for any other key.
int SeitenBefehl(const QKeyEvent* k)
{
    if (!(k->modifiers() & Qt::ControlModifier)) return 0;
    switch (k->key()) {
    case Qt::Key_Tab: return (k->modifiers() & Qt::ShiftModifier) ? brn::ui::WM_ZID_SEITEZURUECK : brn::ui::WM_ZID_SEITEVOR;
    case Qt::Key_Backtab: return brn::ui::WM_ZID_SEITEZURUECK;
    case Qt::Key_Return:
    case Qt::Key_Enter: return brn::ui::WM_ZID_STRGENTER;
    default: return 0;
    }
}

}  // namespace

CListDialog::CListDialog(int nTemplateId, CListDlg* pListe)
    : CISCDialog(nTemplateId, nullptr, nullptr, PROMPT_KEINE), m_nTemplate(nTemplateId), m_pListe(pListe)
{
}

CListDialog::CListDialog(CListDlg* pListe) : CListDialog(TEMPLATE_ZEILE, pListe) {}

void CListDialog::Create(QWidget* pParent)
{
    // The colour follows the row's own index: the list holds the rows before this one.
    const int nIndex = m_pListe ? m_pListe->GetCount() : 0;
    // The first row finds a count of 0 and turns light yellow, the second finds 1 and turns white;
    // Create must therefore run before the row is inserted.
    m_crZeile = nIndex % 2 == 0 ? HELLGELB : QColor(255, 255, 255);
    setParent(pParent, Qt::Widget);
}

void CListDialog::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    QPalette p = palette();
    p.setColor(QPalette::Window, m_crZeile);
    setPalette(p);
    setAutoFillBackground(true);
    m_pWrapVor = WrapControl(this, ID_WRAP_VOR);
    m_pWrapZurueck = WrapControl(this, ID_WRAP_ZURUECK);
    m_pWrapVor->installEventFilter(this);
    m_pWrapZurueck->installEventFilter(this);
}

QWidget* CListDialog::GetTopDialog() const
{
    QWidget* top = nullptr;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QDialog*>(w)) top = w;
    return top;
}

QList<QWidget*> CListDialog::TabStops(bool bMitWrap) const
{
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole window, so foreign widgets are skipped and the
    // walk ends on coming back to the row.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        const bool bWrap = w == m_pWrapVor || w == m_pWrapZurueck;
        if (bWrap && !bMitWrap) continue;
        stops.push_back(w);
    }
    // The wrap controls close the order: 4711 after the last field, 4712 at the very end.
    if (bMitWrap && m_pWrapVor && m_pWrapZurueck) {
        stops.removeAll(m_pWrapVor.data());
        stops.removeAll(m_pWrapZurueck.data());
        stops.push_back(m_pWrapVor);
        stops.push_back(m_pWrapZurueck);
    }
    return stops;
}

void CListDialog::FocusLastField()
{
    const QList<QWidget*> stops = TabStops(false);
    if (!stops.isEmpty()) stops.back()->setFocus(Qt::BacktabFocusReason);
}

void CListDialog::FocusFirstField()
{
    const QList<QWidget*> stops = TabStops(false);
    if (!stops.isEmpty()) stops.front()->setFocus(Qt::TabFocusReason);
}

bool CListDialog::focusNextPrevChild(bool bNext)
{
    const QList<QWidget*> stops = TabStops(true);
    const auto i = stops.indexOf(QApplication::focusWidget());
    if (i < 0) return CISCDialog::focusNextPrevChild(bNext);
    const auto n = stops.size();
    // With three fields there are five stops: Tab from index 2 lands on 3, the forward wrap
    // control, and Shift+Tab from 0 lands on (0 + 4) % 5 = 4, the backward one.
    stops[(i + (bNext ? 1 : n - 1)) % n]->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CListDialog::WrapErreicht(bool bVor)
{
    if (!m_pListe) return;
    const int i = m_pListe->IndexOf(this);
    const int nLetzte = m_pListe->GetCount() - 1;
    // Of three rows, Tab past row 2 and Shift+Tab before row 0 leave the list; otherwise the
    // neighbour is selected first, which scrolls it into view.
    if (bVor ? i >= nLetzte : i <= 0) {
        m_pListe->VerlasseListe(bVor);
        return;
    }
    const int j = bVor ? i + 1 : i - 1;
    m_pListe->SetCurSel(j);
    if (bVor)
        m_pListe->Row(j)->FocusFirstField();
    else
        m_pListe->Row(j)->FocusLastField();
}

void CListDialog::reject()
{
    // Queued, because closing the top dialog may delete this row while its own key handler is
    // still running.
    if (QWidget* top = GetTopDialog()) QMetaObject::invokeMethod(top, "reject", Qt::QueuedConnection);
}

long CListDialog::OnZidMsg(const ZidNachricht& msg)
{
    switch (msg.nMsg) {
    case brn::ui::WM_ZID_WERTGEAENDERT:
        if (!m_pWerteObjekt && m_pListe) return brn::ui::ZidSend(m_pListe, msg.nMsg, msg.w, msg.l);
        break;
    case brn::ui::WM_ZID_ZEILENFOKUS:
        // The message is posted on a mouse press, so a clicked field already has the focus by now
        // and keeps it; a click on bare row area goes to the first field.
        if (!isAncestorOf(QApplication::focusWidget())) FocusFirstField();
        return 1;
    default: break;
    }
    return CISCDialog::OnZidMsg(msg);
}

void CListDialog::mousePressEvent(QMouseEvent* e)
{
    if (m_pListe) m_pListe->SelectRow(this);
    brn::ui::ZidPostAn(this, brn::ui::WM_ZID_ZEILENFOKUS);
    CISCDialog::mousePressEvent(e);
}

bool CListDialog::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::FocusIn:
        if (w && (w == m_pWrapVor || w == m_pWrapZurueck)) {
            // Moving the focus again is left until this focus change is complete.
            const bool bVor = w == m_pWrapVor;
            QTimer::singleShot(0, this, [this, bVor] { WrapErreicht(bVor); });
        }
        break;
    case QEvent::ShortcutOverride:
        // Ctrl+Tab and its kin belong to the page, not to a tab widget or the MDI area.
        if (SeitenBefehl(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (const int nBefehl = SeitenBefehl(static_cast<QKeyEvent*>(e))) {
            if (m_pListe) brn::ui::ZidPost(m_pListe, nBefehl);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // A field that accepts the press hides it from the row's mousePressEvent, so the row is
        // selected here; the event then goes on to the base filter.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && w && isAncestorOf(w)) {
            if (m_pListe) m_pListe->SelectRow(this);
            brn::ui::ZidPostAn(this, brn::ui::WM_ZID_ZEILENFOKUS);
        }
        break;
    default: break;
    }
    return CISCDialog::eventFilter(o, e);
}
