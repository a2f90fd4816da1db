#include "calculation/gui/CZeigFehler.h"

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

CZeigFehler::CZeigFehler(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Eingabefehler"));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setReadOnly(true);
    m_pText->setMinimumSize(440, 200);
    layout->addWidget(m_pText, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Weiter"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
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
        if (!h || !h(IDD, brn::ui::HELP_CONTEXT))
            brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    });
}

void CZeigFehler::Initialisiere() { m_pText->setPlainText(QString::fromStdString(m_strText)); }

int CZeigFehler::exec()
{
    Initialisiere();
    return QDialog::exec();
}
