#include "dialogs/masterdata/CDlgRauhHin.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kernel/CMEinheitListe.h"
#include "platform/Interfaces.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CDlgItem.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_RAUHIGKEIT = 251;
constexpr int IDS_RAUH_BEREICH = 76;
constexpr double kRauhMin = 0.0005, kRauhMax = 0.005;  // m

}  // namespace

CDlgRauhHin::CDlgRauhHin(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_RAUHIGKEIT;
    setWindowTitle(QString::fromUtf8("Hinzufügen Material Innenschale"));
    m_cwsName.Init(IDC_NAME, 0, brn::ui::IDS_F1_HILFE, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdRauh.Init(IDC_RAUH, 0, brn::ui::IDS_F1_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE,
                   IDS_RAUH_BEREICH, kRauhMin, kRauhMax);

    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    haupt->addLayout(g);
    auto* lName = new QLabel(QString::fromUtf8("&Bezeichnung"), this);
    SetControlId(lName, IDC_LBL_NAME);
    auto* name = new QLineEdit(this);
    SetControlId(name, IDC_NAME);
    name->setMinimumWidth(220);
    lName->setBuddy(name);
    auto* lRauh = new QLabel(QString::fromUtf8("mittlere &Rauhigkeit"), this);
    SetControlId(lRauh, IDC_LBL_RAUH);
    auto* rauh = new QLineEdit(this);
    SetControlId(rauh, IDC_RAUH);
    lRauh->setBuddy(rauh);
    auto* eh = new QLabel(QStringLiteral("m"), this);
    SetControlId(eh, IDC_EH_RAUH);
    g->addWidget(lName, 0, 0);
    g->addWidget(name, 0, 1, 1, 2);
    g->addWidget(lRauh, 1, 0);
    g->addWidget(rauh, 1, 1);
    g->addWidget(eh, 1, 2);
    haupt->addStretch();

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8("&Weiter"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* abbruch = new QPushButton(QString::fromUtf8("Abbruch"), this);
    SetControlId(abbruch, brn::IDC_ABBRECHEN);
    abbruch->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgRauhHin::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgRauhHin::reject);

    (new CParsedEdit)->BindWert(&m_cwsName, this);
    (new CParsedEdit)->BindWert(&m_cwdRauh, this);
    if (QWidget* w = GetDlgItem(IDC_NAME)) w->setMinimumWidth(220);
}

void CDlgRauhHin::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    AddWert(&m_cwsName);
    AddWert(&m_cwdRauh);
    ExchangeWerte(false);
    if (QWidget* e = GetDlgItem(IDC_NAME)) e->setFocus();
}

void CDlgRauhHin::SaveAndClose()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    const double r = m_cwdRauh.m_dW;
    if (r >= kRauhMin && r <= kRauhMax && !m_cwsName.m_cs.empty()) {
        m_cwsName.m_cs = m_cwsName.m_cs + "\tr=" + m_cwdRauh.GetText();
        done(brn::IDOK);
        return;
    }
    if (QWidget* e = GetDlgItem(IDC_RAUH)) e->setFocus();
}
