/*
 * A line edit that, on gaining focus, hides itself, shows its combo box and passes the focus on
 * with the original reason; without a combo box it stays an ordinary field.
 */
#include "ui/CComboEdit.h"

#include <QtCore/QTimer>

#include "kernel/CWerte.h"
#include "ui/CMyComboBox.h"

CComboEdit::CComboEdit(CMyComboBox* pCombo, CWerte* pWert, QWidget* parent)
    : QLineEdit(parent), m_pCombo(pCombo), m_pWert(pWert)
{
}

int CComboEdit::HilfeKontext() const { return m_pWert ? m_pWert->m_nHelpID : 0; }

void CComboEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!m_pCombo) return;
    hide();
    m_pCombo->show();
    m_pCombo->setFocus(e->reason());
}
