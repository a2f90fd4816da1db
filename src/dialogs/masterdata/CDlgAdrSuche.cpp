/*
 * Finds addresses for a search text and lets the user pick one. OnSuchen hands the typed text to
 * Suche, which goes through ADRESSE first by sound-alike code and then by plain text, and lists a
 * name for each hit with its record number as item data. OnWeiter reads that number back into
 * m_lSatzNr and ends the dialog with IDOK. The search moves the table's current record, so the
 * opener has to go by m_lSatzNr and not by where the table stands.
 */
#include "dialogs/masterdata/CDlgAdrSuche.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Codepage.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/xbase/CXBaseKey.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

std::vector<std::pair<std::string, long>> CDlgAdrSuche::Suche(CAdresseTab& tab, const std::string& text)
{
    std::vector<std::pair<std::string, long>> treffer;
    brn::CXBaseTable* d = tab.GetData();
    if (!d) return treffer;

    const std::string code = CDatenbank::GetSoundex(text);
    // The upper end of the range: a code M600 would give M699, so M625 lies inside. A code without
    // zeros gives itself and is looked up exactly.
    std::string bis = code;
    std::replace(bis.begin(), bis.end(), '0', '9');
    // Text that yields no code skips this pass; the text pass below still runs.
    if (!code.empty()) {
        CTabelle::TagWahl tag(*d, tab.m_tagSOUND, tab.m_tagPRIMARY);
        if (bis != code && tab.GetRelation()) {
            // A short code: every name whose code lies between it and the code with nines. The
            // range is a typed predicate on the field, so the typed text cannot change the query.
            const int feld = tab.m_NAME1_SOUN.Index();
            // Trailing blanks have to go before the comparison: a padded "M699 " would sort behind
            // the upper end "M699" and drop out.
            tab.SetQuery([feld, code, bis](const brn::CXBaseTable& t) {
                const std::string s = CTabelle::OhneEndLeer(t.Text(feld));
                return s >= code && s <= bis;
            });
            brn::CXBaseRelation& rel = *tab.GetRelation();
            for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip(1)) treffer.emplace_back(tab.m_NAME1.GetStr(), d->RecNo());
            // The query is lifted again, or the table would stay limited to this range after the
            // search.
            tab.SetQuery({});
        } else {
            for (int rc = d->Seek(code); rc == brn::XB_OK && tab.m_NAME1_SOUN.GetStr() == code; rc = d->SeekNext(code))
                treffer.emplace_back(tab.m_NAME1.GetStr(), d->RecNo());
        }
    }

    // The text pass: the record as stored, all fields at their widths, without regard to case.
    const std::string such = brn::XBaseUpper(brn::Utf8ToCp1252(text));
    for (long n = 1; n <= d->RecCount(); ++n) {
        if (d->Go(n) != 0 || d->Deleted()) continue;
        // The fields stand side by side in these bytes, so a hit may also run across a field
        // border. An empty search text is found in every record that gets this far.
        if (brn::XBaseUpper(d->RecordBytes()).find(such) != std::string::npos) treffer.emplace_back(tab.m_NAME1.GetStr(), n);
    }
    return treffer;
}

CDlgAdrSuche::CDlgAdrSuche(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = brn::AppIni().GetInt("DLLHelpID", "AdrDB_Suche", 1);
    setWindowTitle(QString::fromUtf8("Suche nach Adressen"));
    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    m_pSuchbegriff = new QLineEdit(this);
    SetControlId(m_pSuchbegriff, IDC_SUCHBEGRIFF);
    auto* l = new QLabel(QString::fromUtf8("Such&begriff :"), this);
    l->setBuddy(m_pSuchbegriff);
    g->addWidget(l, 0, 0);
    g->addWidget(m_pSuchbegriff, 0, 1);
    QPushButton* suchen = Knopf(this, IDC_SUCHEN, "&Suchen");
    g->addWidget(suchen, 0, 2);
    m_pListe = new QListWidget(this);
    SetControlId(m_pListe, IDC_GEFUNDEN);
    m_pListe->setMinimumSize(360, 200);
    auto* lg = new QLabel(QString::fromUtf8("&Gefunden :"), this);
    lg->setBuddy(m_pListe);
    g->addWidget(lg, 1, 0, Qt::AlignTop);
    g->addWidget(m_pListe, 1, 1, 1, 2);
    haupt->addLayout(g, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* hilfe = Knopf(this, brn::ID_ZID_HILFE, "Hilfe");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbruch");
    for (QPushButton* b : {weiter, hilfe, abbruch}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(suchen, &QPushButton::clicked, this, &CDlgAdrSuche::OnSuchen);
    connect(weiter, &QPushButton::clicked, this, &CDlgAdrSuche::OnWeiter);
    connect(abbruch, &QPushButton::clicked, this, &CDlgAdrSuche::reject);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, &CDlgAdrSuche::OnWeiter);
}

void CDlgAdrSuche::OnSuchen()
{
    m_pListe->clear();
    CAdresseTab* t = Datenbank().m_pADRESSE.get();
    if (!t) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The record number travels with the item because names need not be unique, and a record found
    // by both passes gives two lines with the same number.
    for (const auto& [name, nSatz] : Suche(*t, S(m_pSuchbegriff->text()))) {
        auto* item = new QListWidgetItem(Q(name), m_pListe);
        item->setData(Qt::UserRole, static_cast<qlonglong>(nSatz));
    }
    // With the first hit selected, "&Weiter" has a result at once; an empty list leaves no current
    // item.
    if (m_pListe->count() > 0) m_pListe->setCurrentRow(0);
    QGuiApplication::restoreOverrideCursor();
}

void CDlgAdrSuche::OnWeiter()
{
    QListWidgetItem* item = m_pListe->currentItem();
    // An item can be current without being selected; that counts as no choice and gives -1. The
    // dialog ends with IDOK all the same, so the opener has to test the number too.
    m_lSatzNr = item && item->isSelected() ? static_cast<long>(item->data(Qt::UserRole).toLongLong()) : -1;
    done(brn::IDOK);
}

void CDlgAdrSuche::reject() { done(brn::IDCANCEL); }
