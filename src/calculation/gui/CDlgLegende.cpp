#include "calculation/gui/CDlgLegende.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "calculation/gui/ErgebnisMeldungen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

using brn::ui::SetControlId;

CDlgLegende::CDlgLegende(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Legende Funktionsnachweis"));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setReadOnly(true);
    m_pText->setMinimumSize(440, 260);
    layout->addWidget(m_pText, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    hilfe->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [] {
        const auto& h = brn::ui::ZidUmgebung().hilfe;
        if (!h || !h(brn::rechnen::IDH_LEGENDE, brn::ui::HELP_CONTEXT))
            brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    });
}

void CDlgLegende::Initialisiere() { m_pText->setPlainText(QString::fromStdString(m_strText)); }

int CDlgLegende::exec()
{
    Initialisiere();
    return QDialog::exec();
}
