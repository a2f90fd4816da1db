/*
 * Lists all addresses by match code, previews the selected one and can delete it. FillListe builds
 * each line with Zeile, which carries the record number at its end; selecting, double-clicking and
 * deleting read the number back from the line's text. OnSelchange goes to that record in ADRESSE
 * and shows its fields through ExchangeWerte. The result is m_lSatzNr, and it counts only when the
 * dialog ends with IDOK. Filling and selecting move the table's current record, so an opener that
 * needs its old place has to restore it.
 */
#include "dialogs/masterdata/CDlgAdrSucheV2.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDH_MATCHCODE = 81;

// A missing table and one without data both come back as null, so callers need a single test
// before they use GetData.
CAdresseTab* Tabelle()
{
    CAdresseTab* t = Datenbank().m_pADRESSE.get();
    return t && t->GetData() ? t : nullptr;
}

}  // namespace

CDlgAdrSucheV2::CDlgAdrSucheV2(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_MATCHCODE;
    setWindowTitle(QString::fromUtf8("Adresse suchen "));
    auto* haupt = new QVBoxLayout(this);
    // The simple combo box: its edit above its list, which is always open.
    auto* l = new QLabel(QString::fromUtf8("Match&code :"), this);
    m_pEdit = new QLineEdit(this);
    m_pListe = new QListWidget(this);
    SetControlId(m_pListe, IDC_MATCH);
    m_pListe->setMinimumSize(560, 200);
    l->setBuddy(m_pEdit);
    haupt->addWidget(l);
    haupt->addWidget(m_pEdit);
    haupt->addWidget(m_pListe, 1);

    auto* gruppe = new QGroupBox(QString::fromUtf8("Adresse"), this);
    SetControlId(gruppe, IDC_GRUPPE);
    auto* g = new QGridLayout(gruppe);
    const std::pair<int, const char*> vorschau[] = {
        {IDC_NAME1, "Name 1 :"}, {IDC_NAME2, "Name 2 :"}, {IDC_STRASSE, "Straße :"}, {IDC_PLZORT, "PLZ Ort :"}};
    int r = 0;
    for (auto [nId, text] : vorschau) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        e->setReadOnly(true);
        // The preview can be clicked, to copy from it for instance, but the Tab key passes it by.
        e->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        g->addWidget(e, r++, 1);
    }
    haupt->addWidget(gruppe);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* loeschen = Knopf(this, IDC_LOESCHEN, "&Löschen");
    QPushButton* hilfe = Knopf(this, brn::ID_ZID_HILFE, "Hilfe");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbruch");
    for (QPushButton* b : {weiter, loeschen, hilfe, abbruch}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(weiter, &QPushButton::clicked, this, &CDlgAdrSucheV2::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgAdrSucheV2::reject);
    connect(m_pListe, &QListWidget::itemSelectionChanged, this, &CDlgAdrSucheV2::OnSelchange);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_lSatzNr = SatzNrAusZeile(item->text());
        accept();
    });
    // textEdited fires for typing and not for text set by the program. Moving the row selects it,
    // which runs OnSelchange; when no line fits, the selection stays where it was.
    connect(m_pEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The edit of a simple combo box moves the list to the first line that begins with it.
        for (int i = 0; i < m_pListe->count(); ++i)
            if (m_pListe->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                m_pListe->setCurrentRow(i);
                return;
            }
    });
    Hervorheben(gruppe);
}

// Without a match code the code is the part of name 1 behind its first blank in capitals: "Hans
// Meier" gives "MEIER", and a name without a blank is used whole.
QString CDlgAdrSucheV2::Zeile(const std::string& match, const std::string& name1, const std::string& ort, long nSatz)
{
    QString code = Q(match);
    if (code.isEmpty()) {
        const QString name = Q(name1);
        const qsizetype blank = name.indexOf(' ');
        code = (blank < 0 ? name : name.mid(blank + 1)).toUpper();
    }
    while (code.startsWith(' ')) code.remove(0, 1);
    return Spalte(code, 10, 10) + ' ' + Spalte(Q(name1), 25, 25) + ' ' + Spalte(Q(ort), 30, 30) +
           QStringLiteral("\t\t\t\t\t\t\t\t%1").arg(nSatz);
}

void CDlgAdrSucheV2::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    // Button 3 is the dialog base's "back" elsewhere; here it deletes.
    if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(IDC_LOESCHEN))) {
        // The old connection has to go first, or one click would run both the base's handler and
        // OnLoeschen.
        disconnect(b, &QPushButton::clicked, this, nullptr);
        connect(b, &QPushButton::clicked, this, &CDlgAdrSucheV2::OnLoeschen);
    }
    m_pListe->setFont(FesteSchrift(font()));
    FillListe();
    m_pEdit->setFocus();
}

bool CDlgAdrSucheV2::DatenAustausch(bool bSpeichern)
{
    const std::pair<int, std::string*> felder[] = {
        {IDC_NAME1, &m_strName1}, {IDC_NAME2, &m_strName2}, {IDC_STRASSE, &m_strStrasse}, {IDC_PLZORT, &m_strPLZOrt}};
    // Going out, the match edit alone is read; the preview is read-only and has nothing to hand
    // back.
    if (bSpeichern) {
        m_strMatch = S(m_pEdit->text());
        return true;
    }
    for (auto [nId, text] : felder)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(nId))) e->setText(Q(*text));
    return true;
}

void CDlgAdrSucheV2::FillListe()
{
    m_pListe->clear();
    CAdresseTab* t = Tabelle();
    if (!t) return;
    brn::CXBaseTable& d = *t->GetData();
    // This follows the table's order while the list is sorted by its lines, so the default record
    // need not be the top line. A number chosen earlier is kept, since only 0 is replaced.
    for (int rc = d.Top(); rc == brn::XB_OK && !d.Eof(); rc = d.Skip(1)) {
        // The first listed record is the default result.
        if (m_lSatzNr == 0) m_lSatzNr = d.RecNo();
        SortiertEinfuegen(m_pListe, Zeile(t->m_MATCH.GetStr(), t->m_NAME1.GetStr(), t->m_ORT.GetStr(), d.RecNo()));
    }
}

void CDlgAdrSucheV2::OnSelchange()
{
    // The preview is emptied first, so it shows blanks when nothing is selected or the record
    // cannot be reached. m_lSatzNr keeps its last value when a selection is merely taken away.
    m_strName1.clear();
    m_strName2.clear();
    m_strStrasse.clear();
    m_strPLZOrt.clear();
    QListWidgetItem* item = m_pListe->currentItem();
    if (item && item->isSelected()) {
        m_lSatzNr = SatzNrAusZeile(item->text());
        if (CAdresseTab* t = Tabelle(); t && t->GetData()->Go(m_lSatzNr) == 0) {
            m_strName1 = t->m_NAME1.GetStr();
            m_strName2 = t->m_NAME2.GetStr();
            m_strPLZOrt = t->m_PLZ.GetStr() + " " + t->m_ORT.GetStr();
            m_strStrasse = t->m_STRASSE.GetStr();
        }
    }
    ExchangeWerte(false);
}

void CDlgAdrSucheV2::OnLoeschen()
{
    QListWidgetItem* item = m_pListe->currentItem();
    CAdresseTab* t = Tabelle();
    if (item && item->isSelected() && t) {
        const long nSatz = SatzNrAusZeile(item->text());
        if (t->GetData()->Go(nSatz) == 0) {
            t->GetData()->Delete();
            // Packing removes the marked record for good and closes the gap: after deleting record
            // 3, the former record 4 is number 3. The numbers in the old lines are stale from here
            // on, which is why the list is rebuilt.
            t->GetData()->Pack();
        }
        // 0 lets FillListe take the first remaining record as the default; in an emptied table it
        // stays 0, meaning no record.
        if (nSatz == m_lSatzNr) m_lSatzNr = 0;
        FillListe();
    }
    m_pEdit->setFocus();
}

void CDlgAdrSucheV2::reject() { done(brn::IDCANCEL); }
