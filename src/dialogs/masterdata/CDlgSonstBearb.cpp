#include "dialogs/masterdata/CDlgSonstBearb.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;

namespace {

// The table and its edited field of one list.
struct TextListe {
    CTabelle* tabelle = nullptr;
    const brn::CXBaseField* feld = nullptr;
};

TextListe ListeVon(int nTabelle)
{
    CDatenbank& db = Datenbank();
    switch (nTabelle) {
    case CDlgSonstBearb::SONST: return {db.m_pSONST.get(), db.m_pSONST ? &db.m_pSONST->m_BEZ : nullptr};
    case CDlgSonstBearb::MATERIAL: return {db.m_pMATERIAL.get(), db.m_pMATERIAL ? &db.m_pMATERIAL->m_BEZ : nullptr};
    case CDlgSonstBearb::BAUART: return {db.m_pBAUART.get(), db.m_pBAUART ? &db.m_pBAUART->m_BEZEICHNUN : nullptr};
    case CDlgSonstBearb::INFOTEXTE: return {db.m_pINFODB.get(), db.m_pINFODB ? &db.m_pINFODB->m_INFO : nullptr};
    case CDlgSonstBearb::ZUSAETZE: return {db.m_pZETAZUB.get(), db.m_pZETAZUB ? &db.m_pZETAZUB->m_BEZ : nullptr};
    default: return {};
    }
}

brn::CXBaseTable* Daten(const TextListe& l) { return l.tabelle ? l.tabelle->GetData() : nullptr; }

}  // namespace

CDlgSonstBearb::CDlgSonstBearb(QWidget* pParent) : QDialog(pParent)
{
    brn::ui::SetEigenerDialog(this);
    setWindowTitle(QStringLiteral("Dialog"));
    auto* haupt = new QHBoxLayout(this);
    m_pListe = new QListWidget(this);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setMinimumSize(320, 300);
    haupt->addWidget(m_pListe, 1);
    auto* rechts = new QVBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    const char* texte[] = {"Sonstiges", "Material", "Bauart", "Info-Texte", "Zusätze"};
    for (int i = 0; i < 5; ++i) {
        m_apTabelle[i] = new QRadioButton(QString::fromUtf8(texte[i]), this);
        brn::ui::SetControlId(m_apTabelle[i], IDC_SONST + i);
        gruppe->addButton(m_apTabelle[i], i);
        rechts->addWidget(m_apTabelle[i]);
        connect(m_apTabelle[i], &QRadioButton::clicked, this, &CDlgSonstBearb::OnTabelle);
    }
    m_pText = new QPlainTextEdit(this);
    brn::ui::SetControlId(m_pText, IDC_TEXT);
    m_pText->setMinimumSize(280, 120);
    m_pText->installEventFilter(this);
    rechts->addWidget(m_pText, 1);
    auto* knoepfe = new QHBoxLayout;
    QPushButton* ok = Knopf(this, brn::IDC_OK, "OK");
    ok->setDefault(true);
    QPushButton* uebernahme = Knopf(this, IDC_UEBERNAHME, "Übernahme");
    QPushButton* loeschen = Knopf(this, IDC_LOESCHEN, "Löschen");
    for (QPushButton* b : {ok, uebernahme, loeschen}) knoepfe->addWidget(b);
    rechts->addLayout(knoepfe);
    haupt->addLayout(rechts);

    connect(ok, &QPushButton::clicked, this, &CDlgSonstBearb::OnOK);
    connect(uebernahme, &QPushButton::clicked, this, &CDlgSonstBearb::OnUebernahme);
    connect(loeschen, &QPushButton::clicked, this, &CDlgSonstBearb::OnLoeschen);
    connect(m_pListe, &QListWidget::currentRowChanged, this, &CDlgSonstBearb::OnSelchangeListe);
    DatenAustausch(false);
    FuelleListe();
}

void CDlgSonstBearb::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        m_strText = S(m_pText->toPlainText());
        for (int i = 0; i < 5; ++i)
            if (m_apTabelle[i]->isChecked()) m_nTabelle = i;
    } else {
        m_pText->setPlainText(Q(m_strText));
        if (m_nTabelle >= 0 && m_nTabelle < 5) m_apTabelle[m_nTabelle]->setChecked(true);
    }
}

bool CDlgSonstBearb::eventFilter(QObject* o, QEvent* e)
{
    // The names are one line; only the information texts take line breaks.
    if (o == m_pText && e->type() == QEvent::KeyPress && m_nTabelle != INFOTEXTE) {
        const int nTaste = static_cast<QKeyEvent*>(e)->key();
        if (nTaste == Qt::Key_Return || nTaste == Qt::Key_Enter) {
            OnUebernahme();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void CDlgSonstBearb::FuelleListe()
{
    const QSignalBlocker still(m_pListe);
    m_pListe->clear();
    const TextListe l = ListeVon(m_nTabelle);
    brn::CXBaseTable* d = Daten(l);
    if (!d) return;
    for (long n = 1; n <= d->RecCount(); ++n) {
        if (d->Go(n) != 0) continue;
        QString text;
        if (m_nTabelle == INFOTEXTE)
            text = QString::number(Datenbank().m_pINFODB->m_INFOID.GetLong());
        else
            text = Q(CTabelle::OhneEndLeer(l.feld->Text()));
        auto* item = new QListWidgetItem(text, m_pListe);
        item->setData(Qt::UserRole, static_cast<qlonglong>(n));
    }
}

void CDlgSonstBearb::OnTabelle()
{
    DatenAustausch(true);
    m_pText->setLineWrapMode(m_nTabelle == INFOTEXTE ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    FuelleListe();
}

void CDlgSonstBearb::Zeige(int nZeile)
{
    if (nZeile < 0 || nZeile >= m_pListe->count()) return;
    {
        const QSignalBlocker still(m_pListe);
        m_pListe->setCurrentRow(nZeile);
    }
    OnSelchangeListe();
}

void CDlgSonstBearb::OnSelchangeListe()
{
    QListWidgetItem* item = m_pListe->currentItem();
    if (!item) return;
    if (m_nTabelle == INFOTEXTE) {
        const TextListe l = ListeVon(m_nTabelle);
        brn::CXBaseTable* d = Daten(l);
        if (d && d->Go(item->data(Qt::UserRole).toLongLong()) == 0) m_strText = Datenbank().m_pINFODB->m_INFO.GetText();
    } else {
        m_strText = S(item->text());
    }
    m_pText->setPlainText(Q(m_strText));
    m_pText->setFocus();
}

void CDlgSonstBearb::OnUebernahme()
{
    QListWidgetItem* item = m_pListe->currentItem();
    if (!item) return;
    DatenAustausch(true);
    const TextListe l = ListeVon(m_nTabelle);
    brn::CXBaseTable* d = Daten(l);
    const long nSatz = static_cast<long>(item->data(Qt::UserRole).toLongLong());
    if (!d || d->Go(nSatz) != 0) return;
    if (m_nTabelle == INFOTEXTE)
        Datenbank().m_pINFODB->m_INFO.SetText(m_strText);
    else
        l.feld->SetText(m_strText);
    d->Flush();
    if (m_nTabelle != INFOTEXTE) item->setText(Q(m_strText));
    Zeige(m_pListe->row(item) + 1);
}

void CDlgSonstBearb::OnLoeschen()
{
    QListWidgetItem* item = m_pListe->currentItem();
    if (!item) return;
    const TextListe l = ListeVon(m_nTabelle);
    brn::CXBaseTable* d = Daten(l);
    if (!d || d->Go(item->data(Qt::UserRole).toLongLong()) != 0) return;
    d->Delete();
    const int nZeile = m_pListe->row(item);
    {
        const QSignalBlocker still(m_pListe);
        delete m_pListe->takeItem(nZeile);
        m_pListe->setCurrentRow(-1);
    }
    Zeige(nZeile);
}

void CDlgSonstBearb::OnOK()
{
    for (int i = 0; i < 5; ++i)
        if (brn::CXBaseTable* d = Daten(ListeVon(i))) d->Pack();
    for (int i = 0; i < 5; ++i)
        if (brn::CXBaseTable* d = Daten(ListeVon(i))) d->Reindex();
    done(brn::IDOK);
}

void CDlgSonstBearb::reject() { done(brn::IDCANCEL); }
