/*
 * Lets the user pick a display unit from a modal list. The lower byte of a unit number is the row
 * in the list, and the upper byte is never changed here: OnInitDialog fills the list from the
 * whole number and selects the row, and DatenAustausch writes the chosen row back. WaehleEinheit
 * runs the dialog on a copy of the value's unit and sets the caller's variable only after OK.
 */
#include "ui/CDlgEinheit.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kernel/CMEinheitListe.h"
#include "kernel/CWerte.h"
#include "platform/Interfaces.h"
#include "resources/ControlIds.h"
#include "ui/CDlgHistorie.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

CDlgEinheit::CDlgEinheit(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    setWindowTitle(QString::fromUtf8("Auswahl Maßeinheit"));
    auto* layout = new QVBoxLayout(this);
    const CListeMitKnoepfen teile = BaueListeMitKnoepfen(this, layout, IDC_LISTE);
    m_pListe = teile.liste;
    connect(teile.weiter, &QPushButton::clicked, this, &CDlgEinheit::accept);
    connect(teile.abbruch, &QPushButton::clicked, this, &CDlgEinheit::reject);
    // A double click ends the dialog as OK does, so the result is set before SaveAndClose.
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this] {
        m_nResult = brn::IDOK;
        SaveAndClose();
    });
    resize(220, 200);
}

void CDlgEinheit::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    m_pListe->clear();
    for (const std::string& name : EinheitListe().FillEinheitListe(m_nEinheit))
        m_pListe->addItem(QString::fromStdString(name));
    m_pListe->setCurrentRow(m_nEinheit & 0xFF);
    m_pListe->setFocus();
}

bool CDlgEinheit::DatenAustausch(bool bSpeichern)
{
    if (!bSpeichern) return true;
    const int nZeile = m_pListe->currentRow();
    // Without a selected row, unit and name stay as they were. Otherwise only the lower byte is
    // replaced: 0x0302 with row 4 becomes 0x0304.
    if (nZeile >= 0 && m_pListe->currentItem() && m_pListe->currentItem()->isSelected()) {
        m_nEinheit = static_cast<unsigned short>((m_nEinheit & 0xFF00) | (nZeile & 0xFF));
        m_strEinheit = m_pListe->currentItem()->text().toStdString();
    }
    return true;
}

int WaehleEinheit(QWidget* parent, const CWerte& wert, unsigned short& nEinheit)
{
    CDlgEinheit dlg(parent);
    dlg.m_nEinheit = wert.m_nEinheit;
    const int nErgebnis = dlg.exec();
    if (nErgebnis == brn::IDOK) nEinheit = dlg.m_nEinheit;
    return nErgebnis == brn::IDOK ? brn::IDOK : brn::IDCANCEL;
}
