/*
 * Offers the earlier entries of a value in a list and hands the chosen one back in m_strText. The
 * list is filled once, by exec or showEvent, whichever comes first, so m_pWert has to be set
 * before the dialog opens. BaueListeMitKnoepfen builds the list with its two buttons and serves
 * the unit dialog as well.
 */
#include "ui/CDlgHistorie.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kernel/CWerte.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

CListeMitKnoepfen BaueListeMitKnoepfen(QDialog* dlg, QVBoxLayout* layout, int nListeId)
{
    // The dialog is the parent and deletes the widgets; the returned struct only carries pointers,
    // and connecting the buttons is left to the caller.
    CListeMitKnoepfen t{new QListWidget(dlg), new QPushButton("&Weiter", dlg), new QPushButton("Abbruch", dlg)};
    SetControlId(t.liste, nListeId);
    SetControlId(t.weiter, brn::IDC_OK);
    SetControlId(t.abbruch, brn::IDC_ABBRECHEN);
    t.weiter->setDefault(true);
    layout->addWidget(t.liste);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(t.weiter);
    knoepfe->addWidget(t.abbruch);
    layout->addLayout(knoepfe);
    return t;
}

CDlgHistorie::CDlgHistorie(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle("Historie");
    // A window of its own: the dialog of the field it was opened from does not look inside it.
    brn::ui::SetEigenerDialog(this);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8("Hier sehen Sie die letzten Werte, die Sie bereits eingegeben hatten. Den Wert, "
                                              "den Sie hier auswählen, wird in das Eingabefeld übernommen."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    const CListeMitKnoepfen teile = BaueListeMitKnoepfen(this, layout, IDC_LISTE);
    m_pListe = teile.liste;
    connect(teile.weiter, &QPushButton::clicked, this, &CDlgHistorie::accept);
    connect(teile.abbruch, &QPushButton::clicked, this, &CDlgHistorie::reject);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, &CDlgHistorie::accept);
    resize(300, 240);
}

int CDlgHistorie::exec()
{
    // Without a value there is nothing to choose from, so the dialog answers Rejected without
    // opening.
    if (!m_pWert) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    FuelleListe();
    return QDialog::exec();
}

void CDlgHistorie::showEvent(QShowEvent* e)
{
    // This covers opening by show, which does not pass through exec; after exec the call finds
    // m_bGefuellt set and does nothing.
    FuelleListe();
    QDialog::showEvent(e);
}

void CDlgHistorie::FuelleListe()
{
    if (m_bGefuellt || !m_pWert) return;
    m_bGefuellt = true;
    std::string eintrag;
    // Only the first call passes true, to start from the front; the later ones go on from there
    // until GetHistorieText answers false. Empty entries are left out.
    for (bool bVonVorn = true; m_pWert->GetHistorieText(eintrag, bVonVorn); bVonVorn = false)
        if (!eintrag.empty()) m_pListe->addItem(QString::fromStdString(eintrag));
    if (m_pListe->count() > 0) m_pListe->setCurrentRow(0);
}

void CDlgHistorie::accept()
{
    QListWidgetItem* zeile = m_pListe->currentItem();
    // Confirming without a selected row counts as cancelling, so an accepted dialog has m_strText
    // set from a row.
    if (!zeile || !zeile->isSelected()) {
        reject();
        return;
    }
    m_strText = zeile->text().toStdString();
    QDialog::accept();
}
