/*
 * Adds two habits to the property page once its controls are loaded: user input in buttons, line
 * edits and combo boxes sets the modified flag, and in the m_bedienung mode Enter is replaced by
 * Tab.
 */
#include "ui/CISCPropPage.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include "platform/ProgramState.h"

CISCPropPage::CISCPropPage(int nTemplateId, int nTitelId, CISCBase* pWerteObjekt)
    : CISCPropertyPage(nTemplateId, 0, pWerteObjekt, PROMPT_FENSTER, nTitelId)
{
}

void CISCPropPage::OnInitDialog()
{
    CISCPropertyPage::OnInitDialog();
    // Commands of the page's controls: clicks, typed text, choices.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, [this] { SetModified(); });
    // textEdited is silent on setText, so values loaded by the program do not mark the page.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, [this] { SetModified(); });
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this, [this] { SetModified(); });
    // Reaches the controls that exist now; one created later gets neither filter nor connection.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool CISCPropPage::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && brn::ProgramState().m_bedienung) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Posted, so the Tab arrives after this key press is finished; returning true swallows
            // the Enter.
            if (QWidget* fokus = QApplication::focusWidget())
                QCoreApplication::postEvent(fokus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        }
    }
    return CISCPropertyPage::eventFilter(o, e);
}
