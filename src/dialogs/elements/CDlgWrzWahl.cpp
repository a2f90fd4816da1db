/*
 * Lets the user pick another heat generator, either to take its data over or to exchange data with
 * it. OnInitDialog turns the rows of FillListe into list items that carry an array index in
 * Qt::UserRole, and the two handlers read that index back to reach m_liste. FillListe also sets
 * m_nAktuell, which Tausche needs, so the dialog must have been initialised before a swap. Both
 * handlers end with done(1) and leave their result in m_pAktuell.
 */
#include "dialogs/elements/CDlgWrzWahl.h"

#include <charconv>

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "elements/heatgen/CWaerme.h"
#include "kernel/CDocWertQuelle.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

std::vector<CDlgWrzWahl::Zeile> CDlgWrzWahl::FillListe(const std::vector<std::unique_ptr<CWaerme>>& liste,
                                                       const CWaerme& aktuell, int& nAktuell)
{
    std::vector<Zeile> z;
    nAktuell = -1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CWaerme& w = *liste[i];
        // Compared by occupancy and position, not by address, because the page passes a working
        // copy that is not itself an element of the array.
        if (w.m_nBelegung == aktuell.m_nBelegung && w.m_nPosition == aktuell.m_nPosition) {
            nAktuell = static_cast<int>(i);
            continue;
        }
        char qn[32];
        // std::to_chars writes no terminating zero, so the text is built from the range up to
        // r.ptr. The decimal sign is a point in any locale: 12.34 becomes "12.3".
        const auto r = std::to_chars(qn, qn + sizeof qn, w.Qn.m_dW, std::chars_format::fixed, 1);
        // The index is the place in the array, not the row in the list. With three generators and
        // the current one at 1, the two rows carry 0 and 2.
        z.push_back({std::to_string(w.m_nBelegung) + "." + std::to_string(w.m_nPosition) + "\t" + w.Hersteller.m_cs +
                         "\t" + w.Typ.m_cs + "\t" + std::string(qn, r.ptr),
                     static_cast<int>(i)});
    }
    return z;
}

CWaerme* CDlgWrzWahl::Tausche(std::vector<std::unique_ptr<CWaerme>>& liste, const CWaerme& kopie, int nAktuell, int nS)
{
    const auto n = static_cast<int>(liste.size());
    // FillListe leaves -1 when the current one is not in the array; that, an index out of range or
    // a swap with itself changes nothing and answers nullptr.
    if (nAktuell < 0 || nAktuell >= n || nS < 0 || nS >= n || nS == nAktuell) return nullptr;
    CWaerme& s = *liste[static_cast<std::size_t>(nS)];
    CWaerme& c = *liste[static_cast<std::size_t>(nAktuell)];
    CWaerme tmp(s.Aufbau);
    // S is saved first because the next step overwrites it, and the current one still has to
    // receive its old data.
    tmp.Copy(s);
    // The data change places; each place keeps its group, so a later edit of a group reaches
    // the members of that group only.
    s.CopyDaten(kopie);
    c.CopyDaten(tmp);
    // The page's data had not been checked yet: a value out of its range arrives as a fault, so no
    // run takes it for complete. The page's own place is checked when the page is left.
    const int nStatus = s.m_nStatus;
    // The status read before the check is written back when the check finds nothing, so a status
    // set by CheckWerte itself does not remain.
    s.m_nStatus = s.CheckWerte(nullptr, nullptr) != 0 ? CISCBase::STATUS_FEHLERHAFT : nStatus;
    return &c;
}

CDlgWrzWahl::CDlgWrzWahl(std::vector<std::unique_ptr<CWaerme>>& liste, CWaerme* pAktuell, QWidget* pParent)
    : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE), m_pAktuell(pAktuell), m_liste(liste)
{
    setWindowTitle(QString::fromUtf8("Feuerstätte tauschen"));
    auto* haupt = new QVBoxLayout(this);
    auto* gHinweis = new QGroupBox(QString::fromUtf8("Hinweis"), this);
    SetControlId(gHinweis, 1310);
    auto* h = new QVBoxLayout(gHinweis);
    auto* text = new QLabel(QString::fromUtf8("Übernahme: die Daten der gewählten Feuerstätte werden übernommen.\n"
                                              "Vertauschen: die Daten beider Feuerstätten werden getauscht."),
                            this);
    SetControlId(text, 1396);
    QPalette pal = text->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    text->setPalette(pal);
    h->addWidget(text);
    haupt->addWidget(gHinweis);
    auto* gBelegung = new QGroupBox(QString::fromUtf8("Belegung"), this);
    SetControlId(gBelegung, 1311);
    auto* b = new QVBoxLayout(gBelegung);
    auto* liste_ = new QListWidget(this);
    SetControlId(liste_, IDC_LISTE);
    b->addWidget(liste_);
    haupt->addWidget(gBelegung, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ueb = new QPushButton(QString::fromUtf8("Über&nahme"), this);
    SetControlId(ueb, IDC_UEBERNAHME);
    auto* tausch = new QPushButton(QString::fromUtf8("&Vertauschen"), this);
    SetControlId(tausch, IDC_TAUSCHEN);
    auto* abbruch = new QPushButton(QString::fromUtf8("Abbruch"), this);
    SetControlId(abbruch, 2);
    knoepfe->addStretch(1);
    for (QPushButton* k : {ueb, tausch, abbruch}) knoepfe->addWidget(k);
    haupt->addLayout(knoepfe);
    for (int id : {1310, 1311}) AddHighlightId(id);
    connect(ueb, &QPushButton::clicked, this, &CDlgWrzWahl::OnUebernahme);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &CDlgWrzWahl::OnUebernahme);
    connect(tausch, &QPushButton::clicked, this, &CDlgWrzWahl::OnTauschen);
    connect(abbruch, &QPushButton::clicked, this, &CDlgWrzWahl::reject);
}

QListWidget* CDlgWrzWahl::Liste() const { return qobject_cast<QListWidget*>(GetDlgItem(IDC_LISTE)); }

void CDlgWrzWahl::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    QListWidget* l = Liste();
    l->clear();
    if (!m_pAktuell) return;
    for (const Zeile& z : FillListe(m_liste, *m_pAktuell, m_nAktuell)) {
        QString t = QString::fromStdString(z.strText);
        // A list item has no columns, so the tabs between the fields become four spaces.
        t.replace('\t', QStringLiteral("    "));
        auto* item = new QListWidgetItem(t, l);
        item->setData(Qt::UserRole, z.nIndex);
    }
    // The last row is preselected, so both buttons have an item to work on unless the list is
    // empty.
    if (l->count() > 0) l->setCurrentRow(l->count() - 1);
}

// Moves just the pointer; copying the data is left to the caller. With an empty list m_pAktuell
// stays as it was passed in, and the dialog still ends with 1.
void CDlgWrzWahl::OnUebernahme()
{
    if (QListWidgetItem* item = Liste()->currentItem())
        m_pAktuell = m_liste[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())].get();
    done(1);
}

void CDlgWrzWahl::OnTauschen()
{
    if (QListWidgetItem* item = Liste()->currentItem(); item && m_pAktuell)
        if (CWaerme* c = Tausche(m_liste, *m_pAktuell, m_nAktuell, item->data(Qt::UserRole).toInt())) {
            // From here on m_pAktuell is the array's own element, no longer the object passed to
            // the constructor.
            m_pAktuell = c;
            if (m_pDoc) m_pDoc->GetWert(DwEinstellungGeaendert, 0);
        }
    done(1);
}
