#include "calculation/gui/CDlgInternaRTF.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "resources/ControlIds.h"
#include "ui/ControlId.h"
#include "ui/RtfDokument.h"

using brn::ui::SetControlId;

CDlgInternaRTF::CDlgInternaRTF(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Interne Werte"));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QTextEdit(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setReadOnly(true);
    m_pText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_pText->setLineWrapMode(QTextEdit::NoWrap);
    m_pText->setMinimumSize(640, 420);
    layout->addWidget(m_pText, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* kopieren = new QPushButton(QStringLiteral("In Zwischenablage kopieren"), this);
    SetControlId(kopieren, IDC_KOPIEREN);
    kopieren->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    knoepfe->addWidget(kopieren);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    layout->addLayout(knoepfe);
    connect(kopieren, &QPushButton::clicked, this, &CDlgInternaRTF::OnKopieren);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CDlgInternaRTF::Initialisiere()
{
    // The whole text, however long: the edit sets no limit of its own.
    if (m_quelle)
        brn::ui::RtfInDokument(*m_quelle, *m_pText->document());
    else
        m_pText->clear();
    m_pText->moveCursor(QTextCursor::Start);
}

int CDlgInternaRTF::exec()
{
    Initialisiere();
    return QDialog::exec();
}

void CDlgInternaRTF::OnKopieren()
{
    m_pText->selectAll();
    m_pText->copy();
    m_pText->moveCursor(QTextCursor::Start);
}
