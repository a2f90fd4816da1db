/*
 * Shows a caller's text in a modal dialog; exec copies m_strText into the text field first, so the
 * text must be set before the call.
 */
#include "dialogs/calculation/CZeigFehler.h"

#include <QtWidgets/QPlainTextEdit>

#include "dialogs/calculation/TextDialog.h"

CZeigFehler::CZeigFehler(QWidget* pParent) : QDialog(pParent)
{
    m_pText = BaueTextDialog(*this, IDC_TEXT, QString::fromUtf8("Eingabefehler"), 200, QStringLiteral("&Weiter"),
                             QStringLiteral("Hilfe"), IDD);
}

void CZeigFehler::Initialisiere() { m_pText->setPlainText(QString::fromStdString(m_strText)); }

int CZeigFehler::exec()
{
    Initialisiere();
    return QDialog::exec();
}
