/*
 * Lists the stored remarks and lets the user choose or delete them, using the table's current
 * record as the result. Each list line ends with its record number, and the handlers read that
 * number back to move the table. Deleting only marks a record while the dialog lives, so the
 * numbers in the other lines stay valid; the destructor packs the table afterwards. A caller must
 * therefore read the chosen record before the dialog object is destroyed.
 */
#include "dialogs/masterdata/CDlgBemDBV2.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CBemerkungTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;

namespace {

// Null when the table is not there; the callers then skip their table work.
brn::CXBaseTable* Daten()
{
    CBemerkungTab* t = Datenbank().m_pBEMERKUN.get();
    return t ? t->GetData() : nullptr;
}

// With the ToolTip entry at 0 the tips are set to empty strings; a missing entry counts as 1. Ids
// without a control are passed over.
void Tips(QWidget* dlg, std::initializer_list<std::pair<int, int>> tips)
{
    const bool bAn = brn::AppIni().GetInt("Global", "ToolTip", 1) != 0;
    for (auto [nId, nText] : tips)
        if (QWidget* w = brn::ui::FindControl(dlg, nId)) w->setToolTip(bAn ? Q(brn::LoadString(nText)) : QString());
}

}  // namespace

CDlgBemDBV2::CDlgBemDBV2(QWidget* pParent) : QDialog(pParent)
{
    brn::ui::SetEigenerDialog(this);
    setWindowTitle(QStringLiteral("Bemerkungstexte"));
    auto* haupt = new QVBoxLayout(this);
    m_pListe = new QListWidget(this);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setFont(FesteSchrift(font()));
    m_pListe->setMinimumSize(600, 240);
    haupt->addWidget(m_pListe, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbruch");
    QPushButton* loeschen = Knopf(this, IDC_LOESCHEN, "&Löschen");
    weiter->setDefault(true);
    for (QPushButton* b : {weiter, abbruch, loeschen}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);
    Tips(this, {{brn::IDC_OK, 10458}, {brn::IDC_ABBRECHEN, 10424}, {IDC_LOESCHEN, 10459}});

    connect(weiter, &QPushButton::clicked, this, &CDlgBemDBV2::OnWeiter);
    connect(abbruch, &QPushButton::clicked, this, &CDlgBemDBV2::reject);
    connect(loeschen, &QPushButton::clicked, this, &CDlgBemDBV2::OnLoeschen);
    connect(m_pListe, &QListWidget::itemSelectionChanged, this, &CDlgBemDBV2::OnSelchange);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, &CDlgBemDBV2::OnWeiter);
    FillListe();
}

CDlgBemDBV2::~CDlgBemDBV2()
{
    // Deletions are packed when the list goes, also after "Abbruch".
    if (brn::CXBaseTable* d = Daten(); d && m_bGeloescht) d->Pack();
}

QString CDlgBemDBV2::Zeile(const std::string& match, const std::string& text, long nSatz)
{
    // Cut first, then cleaned: each break character becomes one blank, so the length stays at 50
    // or less. "Hello\r\nWorld" gives "Hello", two blanks, "World".
    QString anfang = Q(text).left(50);
    // Line breaks of the remark would break the list line.
    anfang.replace('\r', ' ').replace('\n', ' ');
    // The number must stay last, because SatzNrAusZeile takes it from the line's text. The 30
    // blanks set it well apart from the remark.
    return Spalte(Q(match), 20, 20) + ' ' + anfang + QString(30, ' ') + QString::number(nSatz);
}

void CDlgBemDBV2::FillListe()
{
    m_pListe->clear();
    CBemerkungTab* t = Datenbank().m_pBEMERKUN.get();
    brn::CXBaseTable* d = Daten();
    if (!d) return;
    // The lines are sorted on insertion, so a row index says nothing about the record; RecNo() has
    // to be taken while the record is current.
    for (int rc = d->Top(); rc == brn::XB_OK && !d->Eof(); rc = d->Skip(1))
        SortiertEinfuegen(m_pListe, Zeile(t->m_MATCH.GetStr(), t->m_BEMERKUNG.GetText(), d->RecNo()));
}

void CDlgBemDBV2::OnSelchange()
{
    QListWidgetItem* item = m_pListe->currentItem();
    if (brn::CXBaseTable* d = Daten(); d && item && item->isSelected()) d->Go(SatzNrAusZeile(item->text()));
}

void CDlgBemDBV2::OnWeiter()
{
    if (brn::CXBaseTable* d = Daten()) {
        QListWidgetItem* item = m_pListe->currentItem();
        // With no usable selection the table is put on a fallback record. If records 1 and 2 are
        // marked deleted, the loop below stops at 3.
        if (!item || !item->isSelected() || d->Go(SatzNrAusZeile(item->text())) != 0) {
            // The first remark that was not just deleted in this list.
            for (int rc = d->Top(); rc == brn::XB_OK && !d->Eof() && d->Deleted(); rc = d->Skip(1)) {
            }
        }
    }
    done(brn::IDOK);
}

void CDlgBemDBV2::OnLoeschen()
{
    QListWidgetItem* item = m_pListe->currentItem();
    brn::CXBaseTable* d = Daten();
    if (!d || !item || !item->isSelected() || d->Go(SatzNrAusZeile(item->text())) != 0) return;
    // Go above has made the record current, which Delete() relies on. The mark is set before the
    // row is taken out, as that can move the selection and, through OnSelchange, the table.
    d->Delete();
    m_bGeloescht = true;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_pListe->takeItem(m_pListe->row(item));
}

void CDlgBemDBV2::reject() { done(brn::IDCANCEL); }
