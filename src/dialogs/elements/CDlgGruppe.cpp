/*
 * Shows one matrix cell as a list row with a read-only label and a combo. The constructor fills
 * the combo for group or section mode, initialisation selects the entry for the cell's value, and
 * each user choice is written straight back to the cell. There is no separate store step, so the
 * cell must outlive the row.
 */
#include "dialogs/elements/CDlgGruppe.h"

#include <algorithm>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "kernel/CWShort.h"
#include "platform/StringTable.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

CDlgGruppe::CDlgGruppe(CListDlg* pListe, const std::string& strLabel, CWShort& zelle, bool bAbschnitte)
    : CListDialog(IDD, pListe), m_Zelle(zelle), m_bAbschnitte(bAbschnitte)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(QStringLiteral("Position :"), this));
    auto* position = new QLineEdit(QString::fromStdString(strLabel), this);
    SetControlId(position, IDC_POSITION);
    position->setReadOnly(true);
    position->setFocusPolicy(Qt::NoFocus);
    position->setFixedWidth(50);
    l->addWidget(position);
    const QString gruppe = bAbschnitte ? QString::fromStdString(brn::LoadString(10169)) + QStringLiteral(":")
                                       : QStringLiteral("Gruppe :");
    auto* label = new QLabel(gruppe, this);
    SetControlId(label, IDC_GRUPPE_LABEL);
    l->addWidget(label);
    m_pAuswahl = new QComboBox(this);
    SetControlId(m_pAuswahl, IDC_GRUPPE);
    if (bAbschnitte) {
        m_pAuswahl->addItems({"1", "2", "3"});
    } else {
        // The dash takes index 0, so the index of each number equals the number itself.
        m_pAuswahl->addItem(QStringLiteral("-"));
        for (int i = 1; i <= kMaxGruppe; ++i) m_pAuswahl->addItem(QString::number(i));
    }
    m_pAuswahl->setFixedWidth(70);
    m_pAuswahl->setMaxVisibleItems(12);
    l->addWidget(m_pAuswahl);
    l->addStretch(1);
    setFixedHeight(sizeHint().height());  // the list's spare room stays below the rows
    connect(m_pAuswahl, &QComboBox::activated, this, [this](int n) {
        // In section mode index 0 stores 1 and index 2 stores 3; in group mode index 5 stores 5
        // and the dash stores 0.
        m_Zelle.m_sW = static_cast<short>(m_bAbschnitte ? n + 1 : n);
    });
}

void CDlgGruppe::OnInitDialog()
{
    CListDialog::OnInitDialog();
    const int n = m_bAbschnitte ? m_Zelle.m_sW - 1 : m_Zelle.m_sW;
    // A value outside the list, such as 0 in section mode, which gives -1, shows no selection. The
    // cell keeps it until the user chooses, because setCurrentIndex does not emit activated.
    m_pAuswahl->setCurrentIndex(n >= 0 && n < m_pAuswahl->count() ? n : -1);
}
