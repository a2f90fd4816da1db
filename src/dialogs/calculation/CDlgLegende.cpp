/*
 * Shows m_strText in a modal text dialog: the constructor builds the edit, and exec() first copies
 * the text into it, so a text set before that call is shown.
 */
#include "dialogs/calculation/CDlgLegende.h"

#include <QtWidgets/QPlainTextEdit>

#include "dialogs/calculation/ErgebnisMeldungen.h"
#include "dialogs/calculation/TextDialog.h"

CDlgLegende::CDlgLegende(QWidget* pParent) : QDialog(pParent)
{
    m_pText = BaueTextDialog(*this, IDC_TEXT, QString::fromUtf8("Legende Funktionsnachweis"), 260, QStringLiteral("OK"),
                             QStringLiteral("&Hilfe"), brn::rechnen::IDH_LEGENDE);
}

void CDlgLegende::Initialisiere() { m_pText->setPlainText(QString::fromStdString(m_strText)); }

int CDlgLegende::exec()
{
    Initialisiere();
    return QDialog::exec();
}
