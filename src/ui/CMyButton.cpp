/*
 * Gives a push button the keys, hint and context menu of a bound value. BindWert puts it in the
 * place of an existing button and links the value. From then on key, focus and mouse events serve
 * both Qt's button and the CDlgItem part, and menu commands return through OnCommand to DoAction.
 */
#include "ui/CMyButton.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include "kernel/CWerte.h"
#include "resources/CommandIds.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"
#include "ui/ZidMsg.h"

using namespace brn::ui;

CMyButton::CMyButton(QWidget* parent) : QPushButton(parent)
{
    m_pEigenesFenster = this;
    m_fokus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        if (alt != this || neu == this || !m_bVerlassenMelden) return;
        // The answer becomes the new flag: once a receiver returns 0, leaving is not reported
        // again until the flag is set anew.
        m_bVerlassenMelden = ZidSend(this, WM_ZID_FELDVERLASSEN, static_cast<long>(ControlId(this)), QPointer<QWidget>(neu)) != 0 ? 1 : 0;
    });
}

// QWidget's destructor can still change the focus when the CDlgItem members that the handler reads
// are already gone, so the connection must end here.
CMyButton::~CMyButton() { disconnect(m_fokus); }

bool CMyButton::BindWert(int nId, CWerte* pWert, QWidget* pDialog)
{
    // The button standing in the dialog keeps its label.
    if (auto* alt = qobject_cast<QAbstractButton*>(FindControl(pDialog, nId)); alt && alt != this) {
        setText(alt->text());
        setIcon(alt->icon());
        setCheckable(alt->isCheckable());
    }
    if (!ErsetzeControl(pDialog, nId, this)) return false;
    m_pWert = pWert;
    m_pEigenesFenster = this;
    return true;
}

bool CMyButton::event(QEvent* e)
{
    return NimmtShortcut(e) || QPushButton::event(e);
}

void CMyButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Shift) s_bShift = true;
    QPushButton::keyPressEvent(e);
}

void CMyButton::keyReleaseEvent(QKeyEvent* e)
{
    QPushButton::keyReleaseEvent(e);
    // A held key sends repeated releases; the action runs on the real one only.
    if (!e->isAutoRepeat()) OnKeyUp(e->key(), e->modifiers());
}

void CMyButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    SendPrompt(nullptr);
}

void CMyButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton && m_pWert && m_pWert->m_nTasten != 0) ContextMenu(e->pos(), false);
}

bool CMyButton::OnCommand(int nBefehl)
{
    switch (nBefehl) {
    case brn::ID_ZID_VOREINSTELLUNG: DoAction(WT_VOREINSTELLUNG, nullptr); return true;
    case brn::ID_ZID_VORSCHLAG: DoAction(WT_VORSCHLAG, nullptr); return true;
    case brn::ID_ZID_EINHEIT: DoAction(WT_EINHEIT, nullptr); return true;
    case brn::ID_ZID_HILFE: DoAction(WT_HILFE, nullptr); return true;
    default: return false;
    }
}
