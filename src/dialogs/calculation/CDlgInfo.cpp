/*
 * Shows the remarks on a result as read-only text and passes the user's choice on. Whether there
 * is a parent decides how the buttons act: with one, closing and the measures button only post a
 * message to it and the panel stays open until the receiver acts; without one, the dialog ends
 * itself with a result code. The text is kept in m_strText as well as in the edit, so it can be
 * set before or after the dialog is initialised.
 */
#include "dialogs/calculation/CDlgInfo.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/ErgebnisMeldungen.h"
#include "platform/Interfaces.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

CDlgInfo::CDlgInfo(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE), m_pEltern(pParent)
{
    setWindowTitle(QString::fromUtf8("Ergebnisinfo"));
    m_nHilfeId = brn::rechnen::IDH_ERGEBNISINFO;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Wählen Sie Maßnahme oder befolgen Sie einen der Lösungsvorschläge"), this));

    m_pText = new QPlainTextEdit(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setReadOnly(true);
    // Read-only, yet reachable by Tab so the text can be scrolled and selected by keyboard.
    m_pText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QFont normal = m_pText->font();
    normal.setBold(false);
    m_pText->setFont(normal);
    m_pText->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    m_pText->setMinimumSize(460, 220);
    layout->addWidget(m_pText, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8("Schließen"), this);
    SetControlId(ok, brn::IDC_OK);
    auto* massnahme = new QPushButton(QString::fromUtf8("&Maßnahme..."), this);
    SetControlId(massnahme, IDC_MASSNAHME);
    auto* hilfe = new QPushButton(QString::fromUtf8("Hilfe"), this);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    // No button turns into the default by taking the focus.
    for (QPushButton* b : {ok, massnahme, hilfe}) b->setAutoDefault(false);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(massnahme);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgInfo::SaveAndClose);
    connect(massnahme, &QPushButton::clicked, this, &CDlgInfo::OnMassnahme);
}

void CDlgInfo::SetText(const std::string& text)
{
    // The member has to be kept in step with the edit, because OnInitDialog writes m_strText into
    // it again and would otherwise replace a newer text with an old one.
    m_strText = text;
    m_pText->setPlainText(QString::fromStdString(text));
}

void CDlgInfo::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_pText->setPlainText(QString::fromStdString(m_strText));
}

void CDlgInfo::SaveAndClose()
{
    // The message carries IDD so that the receiver can tell which panel wants to close.
    if (m_pEltern)
        brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_SCHLIESSEN, static_cast<long>(IDD));
    else
        done(brn::IDOK);
}

// With a parent this does the same as SaveAndClose; only the modal dialog tells the two apart, by
// IDCANCEL against IDOK.
void CDlgInfo::reject()
{
    if (m_pEltern)
        brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_SCHLIESSEN, static_cast<long>(IDD));
    else
        done(brn::IDCANCEL);
}

void CDlgInfo::OnMassnahme()
{
    // The measures are the parent's business; without a parent the click has no effect.
    if (m_pEltern) brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_MASSNAHME, 0L);
}
