/*
 * Lists the stored user addresses and returns the record number of the one picked, or deletes one
 * from the table. The constructor fills the list, with each row carrying the number of its record,
 * and both picking and deleting get that number through GetSelected. Picking hands it to the
 * caller in m_lSatzNr together with IDOK, while the address itself stays in the table for the
 * caller to read.
 */
#include "dialogs/masterdata/CDlgMandanten.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "database/CAnwenderTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

// Null when the table or its data is missing. The list then stays empty and deleting does nothing.
CAnwenderTab* Tabelle()
{
    CAnwenderTab* t = Datenbank().m_pBRNANWENDER.get();
    return t && t->GetData() ? t : nullptr;
}

}  // namespace

CDlgMandanten::CDlgMandanten(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Übersicht Anwender"));
    // A window of its own: the opener's colour and focus handling stay out of it.
    brn::ui::SetEigenerDialog(this);
    auto* haupt = new QVBoxLayout(this);
    m_pListe = new QTreeWidget(this);
    SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setRootIsDecorated(false);
    m_pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pListe->setHeaderLabels({QStringLiteral("Name 1"), QStringLiteral("Name 2"), QString::fromUtf8("Straße"),
                               QStringLiteral("Ort")});
    // Stretching is off so that the last column keeps the quarter it gets in showEvent.
    m_pListe->header()->setStretchLastSection(false);
    m_pListe->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pListe->setMinimumSize(600, 220);
    haupt->addWidget(m_pListe, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* nehmen = Knopf(this, brn::IDC_OK, "Übernehmen");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbrechen");
    QPushButton* loeschen = Knopf(this, IDC_LOESCHEN, "Löschen");
    nehmen->setDefault(true);
    for (QPushButton* b : {nehmen, abbruch, loeschen}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(nehmen, &QPushButton::clicked, this, &CDlgMandanten::OnUebernehmen);
    connect(abbruch, &QPushButton::clicked, this, &CDlgMandanten::reject);
    connect(loeschen, &QPushButton::clicked, this, &CDlgMandanten::OnLoeschen);
    // A double click takes the same path as the button; the slot ignores the signal's row and
    // column and goes by the selection.
    connect(m_pListe, &QTreeWidget::itemDoubleClicked, this, &CDlgMandanten::OnUebernehmen);
    FillListe();
}

void CDlgMandanten::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Four columns, each a quarter of the list's client width.
    const int breite = m_pListe->viewport()->width() / 4;
    for (int i = 0; i < 4; ++i) m_pListe->setColumnWidth(i, breite);
}

void CDlgMandanten::FillListe()
{
    m_pListe->clear();
    CAnwenderTab* t = Tabelle();
    if (!t) return;
    brn::CXBaseTable& d = *t->GetData();
    // Record numbers start at 1, which leaves 0 free to mean "no selection" in GetSelected.
    for (long n = 1; n <= d.RecCount(); ++n) {
        // A record that cannot be read is skipped, so a row's position may differ from its record
        // number. That is why the number is kept in the row.
        if (d.Go(n) != 0) continue;
        auto* zeile = new QTreeWidgetItem(m_pListe, {Q(t->m_NAME1.GetStr()), Q(t->m_NAME2.GetStr()),
                                                     Q(t->m_STRASSE.GetStr()), Q(t->m_PLZORT.GetStr())});
        zeile->setData(0, Qt::UserRole, static_cast<qlonglong>(n));
    }
}

long CDlgMandanten::GetSelected() const
{
    const QList<QTreeWidgetItem*> auswahl = m_pListe->selectedItems();
    return auswahl.isEmpty() ? 0 : static_cast<long>(auswahl.front()->data(0, Qt::UserRole).toLongLong());
}

void CDlgMandanten::OnUebernehmen()
{
    m_lSatzNr = GetSelected();
    // Without a selected row the dialog closes as if cancelled, so IDOK guarantees a record number
    // other than 0.
    done(m_lSatzNr != 0 ? brn::IDOK : brn::IDCANCEL);
}

void CDlgMandanten::OnLoeschen()
{
    const long nSatz = GetSelected();
    CAnwenderTab* t = Tabelle();
    // Delete acts on the current record, so a failed Go must end here or another address would be
    // removed.
    if (nSatz == 0 || !t || t->GetData()->Go(nSatz) != 0) return;
    t->GetData()->Delete();
    // Packing removes the record for good and moves the later ones up: after deleting record 2 of
    // 3, the old record 3 is number 2. The numbers held in the rows are then out of date, so the
    // list has to be rebuilt.
    t->GetData()->Pack();
    FillListe();
}

// Closing by Escape or the window frame thus returns IDCANCEL, as OnUebernehmen does without a
// selection, and not Qt's own code.
void CDlgMandanten::reject() { done(brn::IDCANCEL); }
