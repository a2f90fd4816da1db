/*
 * Offers the inner dimensions of one cross-section shape and returns the chosen row as one or two
 * numbers. The caller sets shape, system and shaft flag before running the dialog, and
 * OnInitDialog fills the list from the system's rows in QUERSCHN or, if there are none, from the
 * user's table file. Only in the second case are the buttons for adding and deleting shown. Such
 * edits change just the list and a flag until SaveAndClose writes the file and then reads the
 * numbers out of the selected text.
 */
#include "dialogs/masterdata/CDlgInnenAus.h"

#include <algorithm>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CQuerschnTab.h"
#include "dialogs/masterdata/CDlgInnTHin.h"
#include "dialogs/masterdata/CTabListe.h"
#include "dialogs/masterdata/SchornDBText.h"
#include "elements/sections/InnenTabDatei.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_INNENTAB = 204;
constexpr int IDS_KANTENLAENGE = 100;
constexpr int IDS_LAENGE_BREITE = 101;
constexpr int IDS_SCHREIBFEHLER = 103;
constexpr int kTabStop = 24;  // dialog units

// The number at the start of a list text, read as a typed value reads it: the program's decimal
// separator counts, the first character that belongs to no number ends it.
double Zahl(std::string text)
{
    // Only the first separator is replaced, which is enough because the second side is passed in
    // as a text of its own. With a comma as separator, "0,200" becomes "0.200", and a text already
    // written with a point stays as it is.
    const std::string& trenner = brn::ProgramState().m_decimal;
    if (!trenner.empty())
        if (const std::size_t k = text.find(trenner[0]); k != std::string::npos) text[k] = '.';
    return brn::Atof(text);
}

}  // namespace

CDlgInnenAus::CDlgInnenAus(QWidget* pParent, CQuerschnTab* pQuerschn)
    : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE),
      m_strDatei(InnenTabDatei()),
      m_pQuerschn(pQuerschn ? pQuerschn : Datenbank().m_pQUERSCHN.get())
{
    m_nHilfeId = IDH_INNENTAB;
    setWindowTitle(QString::fromUtf8("Auswahl Innenmaße"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* label = new QLabel(QString::fromUtf8("Durchmesser [m]"), this);
    SetControlId(label, IDC_LBL_MASS);
    m_pListe = new CTabListe(kTabStop, true, this);
    SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setMinimumSize(200, 220);
    label->setBuddy(m_pListe);
    links->addWidget(label);
    links->addWidget(m_pListe, 1);
    haupt->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    auto knopf = [&](int nId, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        SetControlId(b, nId);
        b->setAutoDefault(false);
        rechts->addWidget(b);
        return b;
    };
    QPushButton* weiter = knopf(brn::IDC_OK, "&Weiter");
    weiter->setDefault(true);
    knopf(brn::ID_ZID_HILFE, "Hilfe");
    QPushButton* abbruch = knopf(brn::IDC_ABBRECHEN, "Abbruch");
    rechts->addSpacing(12);
    QPushButton* hinzu = knopf(IDC_HINZU, "&Hinzufügen...");
    QPushButton* loeschen = knopf(IDC_LOESCHEN, "&Löschen");
    rechts->addStretch();
    haupt->addLayout(rechts);
    hinzu->hide();
    loeschen->hide();

    connect(weiter, &QPushButton::clicked, this, &CDlgInnenAus::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgInnenAus::reject);
    connect(hinzu, &QPushButton::clicked, this, &CDlgInnenAus::OnHinzufuegen);
    connect(loeschen, &QPushButton::clicked, this, &CDlgInnenAus::OnLoeschen);
    // A double click accepts like "Weiter".
    connect(m_pListe, &CTabListe::zeileDoppelklick, this, [this] { SaveAndClose(); });
}

bool CDlgInnenAus::Hinzu(const std::string& text) { return m_pListe->HinzuOderMelde(text); }

void CDlgInnenAus::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_MASS));
    // The letter selects the entries of the table file and also the input fields of CDlgInnTHin.
    // Forms 2 and 3 share "O", since both need two sides, and any form outside 1 to 3 counts as
    // round.
    if (m_nForm == 1) {
        if (label) label->setText(QString::fromStdString(brn::LoadString(IDS_KANTENLAENGE)));
        m_szForm = "Q";
    } else if (m_nForm == 2 || m_nForm == 3) {
        if (label) label->setText(QString::fromStdString(brn::LoadString(IDS_LAENGE_BREITE)));
        m_szForm = "O";
    } else {
        m_szForm = "R";
    }

    bool bGefunden = false;
    if (m_pQuerschn && m_pQuerschn->IsOpen() && m_pQuerschn->m_tagPRIMARY >= 0) {
        brn::CXBaseTable& t = *m_pQuerschn->GetData();
        CTabelle::TagWahl tag(t, m_pQuerschn->m_tagPRIMARY);
        // The widths are part of the key: system 12 with form 1 gives three blanks, "12", a blank
        // and "1", seven characters in all.
        const std::string key = brn::Format("%5d%2d", m_nSysNr, m_nForm);
        const CQuerschnTab& q = *m_pQuerschn;
        for (int rc = t.Seek(key); rc == brn::XB_OK; rc = t.SeekNext(key)) {
            // One matching row is enough to rule out the table file, even if its text turns out to
            // be a duplicate or is refused by the list.
            bGefunden = true;
            const bool bPaar = m_nForm == 2 || m_nForm == 3;
            std::string text;
            // The shaft's widths are used only in rows where W1_S is filled. The others fall back
            // to WEITE1 and WEITE2, so one list can hold both kinds.
            if (m_bSchacht && q.m_W1_S.GetDouble() != 0.0) {
                if (m_nForm == 0) text = brn::Format("%0.3f", q.m_W1_S.GetDouble());
                else if (m_nForm == 1) text = brn::Format("%0.3f", q.m_W2_S.GetDouble());
                else text = brn::Format("%0.3f\tx\t%0.3f", q.m_W1_S.GetDouble(), q.m_W2_S.GetDouble());
            } else {
                text = bPaar ? brn::Format("%0.3f\tx\t%0.3f", q.m_WEITE1.GetDouble(), q.m_WEITE2.GetDouble())
                             : brn::Format("%0.3f", q.m_WEITE1.GetDouble());
            }
            // Texts are compared after rounding to three decimals, so rows with 0.2001 and 0.2004
            // appear once as 0.200. The first entry the list refuses ends the filling.
            if (m_pListe->FindStringExact(QString::fromStdString(text)) < 0 && !Hinzu(text)) break;
        }
    }
    QWidget* hinzu = GetDlgItem(IDC_HINZU);
    QWidget* loeschen = GetDlgItem(IDC_LOESCHEN);
    // Rows of the system cannot be edited here, so the buttons are disabled as well as hidden.
    if (bGefunden) {
        for (QWidget* w : {hinzu, loeschen})
            if (w) {
                w->hide();
                w->setEnabled(false);
            }
    } else {
        for (QWidget* w : {hinzu, loeschen})
            if (w) w->show();
        for (const std::string& e : brn::stamm::LeseInnenTab(m_strDatei, m_szForm))
            if (!Hinzu(e)) break;
    }
    // Counted before any edit: SchreibeInnenTab passes this original number on along with the
    // edited entries, so it must not follow later changes.
    m_nAnzahl = m_pListe->count();
    if (m_nAnzahl > 0) m_pListe->SetCurSel(0);
    m_pListe->setFocus();
}

void CDlgInnenAus::OnHinzufuegen()
{
    CDlgInnTHin dlg(this);
    // The letter carries no star, so no cladding is asked for. The sides come back joined by tabs,
    // the form the list uses.
    dlg.m_strForm = m_szForm;
    if (dlg.exec() != brn::IDOK) return;
    // An entry the list refuses leaves the flag alone, so it causes no write.
    if (!Hinzu(dlg.m_strErgebnis)) return;
    m_bGeaendert = 1;
}

void CDlgInnenAus::OnLoeschen()
{
    const int sel = m_pListe->GetCurSel();
    if (sel < 0) return;
    // takeItem removes the row from the list and hands over its ownership, so it has to be deleted
    // here.
    delete m_pListe->takeItem(sel);
    // The selection stays at the same place or moves to the new last row. Deleting row 2 of rows 0
    // to 2 selects row 1, and deleting the only row gives -1, no selection.
    m_pListe->SetCurSel(std::min(sel, m_pListe->count() - 1));
    m_bGeaendert = 1;
}

bool CDlgInnenAus::SchreibeInnenTab()
{
    std::vector<std::string> eintraege;
    for (int i = 0; i < m_pListe->count(); ++i) eintraege.push_back(m_pListe->GetText(i).toStdString());
    // Set before the attempt, so the opener reloads its table after a failed write too.
    m_bDateiGeschrieben = true;
    if (brn::stamm::SchreibeInnenTab(m_strDatei, m_szForm, m_nAnzahl, eintraege)) return true;
    brn::Messages().Show(brn::LoadString(IDS_SCHREIBFEHLER), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
    brn::Messages().Show(m_strDatei.string(), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
    return false;
}

void CDlgInnenAus::SaveAndClose()
{
    if (!ExchangeWerte(true)) return;
    // Comes before the selection is looked at, so edits are stored even when the list is now empty
    // and the dialog ends with IDCANCEL. A write error has been reported by then and does not hold
    // back the choice.
    if (m_bGeaendert) SchreibeInnenTab();
    const int sel = m_pListe->GetCurSel();
    if (sel < 0) {
        done(brn::IDCANCEL);
        return;
    }
    const std::string text = m_pListe->GetText(sel).toStdString();
    m_dWert1 = Zahl(text);
    // Both separators, tabs or blanks, put one character after the "x". In "0.200\tx\t0.300" the
    // "x" is at 6, so the second number starts at 8. The length test keeps substr within the text,
    // and without an "x" m_dWert2 keeps its value.
    if (const std::size_t x = text.find('x'); x != std::string::npos && x + 2 <= text.size())
        m_dWert2 = Zahl(text.substr(x + 2));
    done(brn::IDOK);
}
