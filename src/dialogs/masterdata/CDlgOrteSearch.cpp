#include "dialogs/masterdata/CDlgOrteSearch.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDH_ORTE = 37;

}  // namespace

CDlgOrteSearch::CDlgOrteSearch(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_ORTE;
    setWindowTitle(QStringLiteral("Suche nach Orten/Postleitzahlen"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    m_pSuchtext = new QLineEdit(this);
    SetControlId(m_pSuchtext, IDC_SUCHTEXT);
    auto* suchLabel = new QLabel(QString::fromUtf8("Such&begriff :"), this);
    suchLabel->setBuddy(m_pSuchtext);
    oben->addWidget(suchLabel);
    oben->addWidget(m_pSuchtext, 1);
    oben->addSpacing(12);
    oben->addWidget(new QLabel(QString::fromUtf8("Liste sortiert nach :"), this));
    m_pPLZ = new QRadioButton(QString::fromUtf8("&Postleitzahlen"), this);
    SetControlId(m_pPLZ, IDC_PLZ);
    m_pOrte = new QRadioButton(QString::fromUtf8("&Ortsnamen"), this);
    SetControlId(m_pOrte, IDC_ORTSNAMEN);
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(m_pPLZ, 0);
    gruppe->addButton(m_pOrte, 1);
    oben->addWidget(m_pPLZ);
    oben->addWidget(m_pOrte);
    haupt->addLayout(oben);

    m_pListe = new QListWidget(this);
    SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setMinimumSize(640, 220);
    haupt->addWidget(m_pListe, 1);
    m_pWarnung = new QLabel(QString::fromUtf8(
        "Für den ausgewählten Ort ist noch keine geodätische Höhe bekannt!"), this);
    SetControlId(m_pWarnung, IDC_HOEHE_WARNUNG);
    MacheRot(m_pWarnung);
    m_pWarnung->hide();
    haupt->addWidget(m_pWarnung);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* hilfe = Knopf(this, brn::ID_ZID_HILFE, "Hilfe");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbrechen");
    for (QPushButton* b : {weiter, hilfe, abbruch}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(weiter, &QPushButton::clicked, this, &CDlgOrteSearch::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgOrteSearch::reject);
    connect(m_pSuchtext, &QLineEdit::textChanged, this, &CDlgOrteSearch::OnChangeSuchtext);
    connect(m_pListe, &QListWidget::itemSelectionChanged, this, &CDlgOrteSearch::OnSelchangeListe);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_pPLZ, &QRadioButton::clicked, this, &CDlgOrteSearch::OnSortierung);
    connect(m_pOrte, &QRadioButton::clicked, this, &CDlgOrteSearch::OnSortierung);
}

QString CDlgOrteSearch::Zeile(const std::string& plz, const std::string& ort, long nSatz, int nSortierung)
{
    const QString p = Spalte(Q(plz), 10, 10);
    const QString o = Spalte(Q(ort), 40, 50);
    const QString nummer = QStringLiteral("                             %1").arg(nSatz);
    return (nSortierung == 1 ? o + ' ' + p : p + ' ' + o) + nummer;
}

void CDlgOrteSearch::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    m_pListe->setFont(FesteSchrift(font()));
    ExchangeWerte(false);
    m_pSuchtext->setFocus();
}

bool CDlgOrteSearch::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        m_nSortierung = m_pPLZ->isChecked() ? 0 : 1;
        m_strSuchtext = S(m_pSuchtext->text());
    } else {
        (m_nSortierung == 0 ? m_pPLZ : m_pOrte)->setChecked(true);
        const QSignalBlocker still(m_pSuchtext);
        m_pSuchtext->setText(Q(m_strSuchtext));
    }
    return true;
}

void CDlgOrteSearch::FillListe()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ExchangeWerte(true);
    m_pListe->clear();
    if (CPlzOrtTab* t = OffeneOrte()) {
        brn::CXBaseTable& d = *t->GetData();
        // Back to the working tag PLZ afterwards, whatever order the fill used.
        CTabelle::TagWahl tag(d, m_nSortierung == 1 ? t->m_tagKEYORT : t->m_tagPLZ, t->m_tagPLZ);
        for (int rc = d.Seek(m_strBuchstabe); rc == brn::XB_OK; rc = d.SeekNext(m_strBuchstabe))
            SortiertEinfuegen(m_pListe, Zeile(t->m_PLZ.GetStr(), t->m_ORT.GetStr(), d.RecNo(), m_nSortierung));
    }
    ExchangeWerte(false);
    QGuiApplication::restoreOverrideCursor();
}

void CDlgOrteSearch::OnChangeSuchtext()
{
    const QString text = m_pSuchtext->text().toUpper();
    if (text.isEmpty()) return;
    const std::string erster = S(text.left(1));
    if (erster != m_strBuchstabe) {
        m_strBuchstabe = erster;
        FillListe();
        return;
    }
    for (int i = 0; i < m_pListe->count(); ++i) {
        if (m_pListe->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_pListe->setCurrentRow(i);
            OnSelchangeListe();
            return;
        }
    }
}

void CDlgOrteSearch::OnSelchangeListe()
{
    m_lSatzNr = 0;
    QListWidgetItem* zeile = m_pListe->currentItem();
    if (!zeile || !zeile->isSelected()) return;
    m_lSatzNr = SatzNrAusZeile(zeile->text());
    CPlzOrtTab* t = OffeneOrte();
    if (m_bHoeheWarnung && t && t->GetData()->Go(m_lSatzNr) == 0)
        m_pWarnung->setVisible(t->m_GEOH.GetLong() == -99);
}

void CDlgOrteSearch::OnSortierung()
{
    m_pListe->clear();
    m_lSatzNr = 0;
    // Retyping the same first letter fills the list again in the new order.
    m_strBuchstabe.clear();
    m_pSuchtext->setFocus();
}

void CDlgOrteSearch::SaveAndClose()
{
    OnSelchangeListe();
    CISCDialog::SaveAndClose();
}

void CDlgOrteSearch::reject() { done(brn::IDCANCEL); }
