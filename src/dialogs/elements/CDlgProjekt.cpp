/*
 * Runs the project page, where project number, editor, date, recipient address and site address
 * are edited. CDlgProjekt registers the basic values, fills the editor list and keeps it up to
 * date on saving. CDlgProjektV2 builds the layout in code, swaps its plain edits for typed ones
 * bound to the project's values, and adds address database, postcode lookup and sweep search. Its
 * handlers share one order: ExchangeWerte(true) takes the typed text into m_Projekt, the handler
 * changes values there, and ExchangeWerte(false) shows them. Without the first step the last one
 * would overwrite typed text with old values.
 */
#include "dialogs/elements/CDlgProjekt.h"

#include <algorithm>
#include <filesystem>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/AuswahlListe.h"
#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "dialogs/masterdata/CDlgAdrV2.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "app/exchange/AdressBibliotheken.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

// The first two ids are prompts that Richte puts into a value; the next three are messages shown
// through Meldung.
constexpr int IDS_F1_HILFE = 40;
constexpr int IDS_F1_F4 = 266;
constexpr int IDS_ADR_NICHT_AKTUALISIERT = 187;
constexpr int IDS_ADR_OEFFNEN = 193;
constexpr int IDS_ADR_NICHT_INIT = 19530;  // "Kann Adressdatenbank nicht initalisieren !"
constexpr int kHilfeProjekt = 79;

// Chooses between the external address library (non-zero) and the program's own address table. A
// missing entry counts as 0 and so means the own table.
bool PratzKunde() { return brn::AppIni().GetInt("Global", "PratzKunde", 0) != 0; }

std::filesystem::path ProgOrdner() { return std::filesystem::path(fnProgPfad()); }

// An empty postcode or a place table that is not open gives kUnbekannteHoehe_m, so callers can
// assign the result without checking first.
double Hoehe(const std::string& plz, const std::string& ort)
{
    CPlzOrtTab* orte = brn::dlg::OffeneOrte();
    if (!orte || plz.empty()) return CProjekt::kUnbekannteHoehe_m;
    return orte->GetGeoHoehe(plz, ort);
}

// The prompt is narrowed to unsigned short; the two ids passed here, 40 and 266, fit.
void Richte(CWString& w, int nPrompt, unsigned short nTasten)
{
    w.m_nHelpID = kHilfeProjekt;
    w.m_nPromptID = static_cast<unsigned short>(nPrompt);
    w.m_nTasten = nTasten;
}

}  // namespace

// ---- CDlgProjekt ----

CDlgProjekt::CDlgProjekt(int nVorlage, QWidget* pParent, CProjekt& kopie)
    : CBrnDialog(nVorlage, pParent, &kopie, PROMPT_KEINE), m_Projekt(kopie)
{
    m_nHilfeId = kHilfeProjekt;
}

// Gives null when the control is absent or is no combo box, so each caller tests the result.
QComboBox* CDlgProjekt::Bearbeiter() const { return qobject_cast<QComboBox*>(GetDlgItem(IDC_BEARBEITER)); }

// The values must be registered and the project prepared before the exchange shows them. The
// postcodes and the contact data are not registered here; CDlgProjektV2 adds them itself.
void CDlgProjekt::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    CProjekt& p = m_Projekt;
    for (CWerte* w : std::initializer_list<CWerte*>{&p.Nummer, &p.Bearbeiter, &p.Datum, &p.EName1, &p.EName2,
                                                    &p.EStrasse, &p.EOrt, &p.SName1, &p.SName2, &p.SStrasse, &p.SOrt})
        AddWert(w);
    if (QComboBox* c = Bearbeiter()) {
        // Clearing and refilling changes the current entry; the blocker keeps those steps from
        // looking like user input.
        const QSignalBlocker sperre(c);
        c->clear();
        for (const std::string& b : CProjekt::LeseBearbeiterListe()) c->addItem(QString::fromStdString(b));
    }
    // Runs before the exchange so that whatever it sets in the project also reaches the controls.
    p.InitSeite();
    // OnStandortInDatenbank writes to the own address table only and has no branch for the
    // external library, so its button goes away when that library is in use.
    if (PratzKunde())
        if (QWidget* b = GetDlgItem(IDC_STANDORT_IN_DB)) b->hide();
    for (int nId : {1278, 1279, 1280}) AddHighlightId(nId);
    ExchangeWerte(false);
    // Taken after InitSeite, so the values set there belong to the remembered state and do not
    // count as a difference from it.
    m_Angezeigt = p;
}

void CDlgProjekt::OnOK() { ExchangeWerte(true); }

// Because this is the virtual exchange, every successful save passes through it, including those
// that handlers make before a lookup. A new editor name can therefore enter the list long before
// the page is closed.
int CDlgProjekt::ExchangeWerte(bool bSpeichern)
{
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    if (bSpeichern && n != 0) NimmBearbeiterAuf();
    return n;
}

// Hands the box's entries to the project, which may extend the list, and refills the box only if
// the length changed. With three names before and four after, the box is rebuilt; with three and
// three it is left alone. Without a combo box the project gets an empty list and nothing is
// redrawn.
void CDlgProjekt::NimmBearbeiterAuf()
{
    QComboBox* c = Bearbeiter();
    std::vector<std::string> liste;
    if (c)
        for (int i = 0; i < c->count(); ++i) liste.push_back(c->itemText(i).toStdString());
    const std::size_t nVorher = liste.size();
    m_Projekt.SpeichereBearbeiter(liste);
    if (c && liste.size() != nVorher) {
        const QSignalBlocker sperre(c);
        // clear() also empties the text of an editable box, and the first added item would become
        // the current one, so the typed name is kept aside and put back last.
        const QString text = c->currentText();
        c->clear();
        for (const std::string& b : liste) c->addItem(QString::fromStdString(b));
        c->setCurrentText(text);
    }
}

long CDlgProjekt::OnZidMsg(const brn::ui::ZidNachricht& msg) { return CBrnDialog::OnZidMsg(msg); }

// ---- CDlgProjektV2 ----

CDlgProjektV2::CDlgProjektV2(CProjekt& kopie, QWidget* pParent) : CDlgProjekt(IDD, pParent, kopie)
{
    m_bNichtSkalieren = 1;
    CProjekt& p = m_Projekt;
    // Only the two postcodes get WT_AUSWAHL, in line with OnZidMsg, which answers the selection
    // message for just these two fields.
    Richte(p.EPlz, IDS_F1_F4, WT_HILFE | WT_AUSWAHL);
    Richte(p.SPlz, IDS_F1_F4, WT_HILFE | WT_AUSWAHL);
    for (CWString* w : {&p.ETel, &p.EFax, &p.EEmail, &p.EAnsprech, &p.EHandy}) Richte(*w, IDS_F1_HILFE, WT_HILFE);

    // These plain edits only hold the grid position and the control id; the typed edits bound
    // further down take their places.
    auto edit = [this](int nId, int nBreite) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        e->setMinimumWidth(nBreite);
        return e;
    };
    // Editable, so names and towns outside the list can be typed. NoInsert keeps Enter from adding
    // them to the list, which is filled by code alone.
    auto combo = [this](int nId, int nBreite) {
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(nBreite);
        return c;
    };
    // Captions contain umlauts and ß, hence the explicit UTF-8 conversion; gruppe does the same
    // for its titles.
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto gruppe = [this](int nId, const char* titel) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        SetControlId(g, nId);
        return g;
    };
    auto knopf = [this](int nId, const char* text) { return brn::dlg::Knopf(this, nId, text); };

    // The editor group lies on top, recipient and site stand side by side below it, and a final
    // stretch keeps everything at the upper edge.
    auto* haupt = new QVBoxLayout(this);
    {
        QGroupBox* g = gruppe(1278, "Bearbeiter");
        auto* l = new QGridLayout(g);
        QLineEdit* nr = edit(IDC_NUMMER, 120);
        l->addWidget(label("Projekt &Nr.", nr), 0, 0);
        l->addWidget(nr, 0, 1);
        QComboBox* b = combo(IDC_BEARBEITER, 200);
        l->addWidget(label("&Bearbeiter", b), 0, 2);
        l->addWidget(b, 0, 3);
        QLineEdit* d = edit(IDC_DATUM, 90);
        l->addWidget(label("&Datum", d), 0, 4);
        l->addWidget(d, 0, 5);
        l->setColumnStretch(3, 1);
        haupt->addWidget(g);
    }
    auto* mitte = new QHBoxLayout;
    {
        QGroupBox* g = gruppe(1279, "Berechnungsempfänger");
        auto* l = new QGridLayout(g);
        // The next free grid row. It is raised only with the last widget of a row, which lets two
        // fields share one: names and street take rows 0 to 2, postcode and town 3, contact 4,
        // telephone and fax 5, mobile 6, e-mail 7, the buttons 8.
        int r = 0;
        // The field spans columns 1 to 3, so its right edge lines up with rows that hold two
        // fields. The label must be added first, since the second call moves r on.
        auto zeile = [&](const char* text, QWidget* feld) {
            l->addWidget(label(text, feld), r, 0);
            l->addWidget(feld, r++, 1, 1, 3);
        };
        zeile("Name &1", edit(IDC_ENAME1, 240));
        zeile("Name &2", edit(IDC_ENAME2, 240));
        zeile("&Straße", edit(IDC_ESTRASSE, 240));
        QLineEdit* plz = edit(IDC_EPLZ, 60);
        l->addWidget(label("&PLZ Ort", plz), r, 0);
        l->addWidget(plz, r, 1);
        l->addWidget(combo(IDC_EORT, 170), r++, 2, 1, 2);
        zeile("Ansp&rech.", edit(IDC_ANSPRECH, 240));
        QLineEdit* tel = edit(IDC_TEL, 100);
        l->addWidget(label("Te&l.", tel), r, 0);
        l->addWidget(tel, r, 1);
        QLineEdit* fax = edit(IDC_FAX, 100);
        l->addWidget(label("&Fax", fax), r, 2);
        l->addWidget(fax, r++, 3);
        QLineEdit* handy = edit(IDC_HANDY, 100);
        l->addWidget(label("Hand&y", handy), r, 0);
        l->addWidget(handy, r++, 1);
        zeile("&E-mail", edit(IDC_EMAIL, 240));
        auto* knoepfe = new QHBoxLayout;
        knoepfe->addWidget(knopf(IDC_DATENBANK, "Datenban&k"));
        knoepfe->addWidget(knopf(IDC_EMPFAENGER_IN_DB, "In Datenb."));
        knoepfe->addWidget(knopf(IDC_NACH_STANDORT, "Standort"));
        knoepfe->addStretch(1);
        l->addLayout(knoepfe, r++, 0, 1, 4);
        l->setColumnStretch(3, 1);
        mitte->addWidget(g, 1);
    }
    {
        auto* rechts = new QVBoxLayout;
        QGroupBox* g = gruppe(1280, "Standort der Anlage");
        auto* l = new QGridLayout(g);
        int r = 0;
        // This grid has one column fewer than the recipient's, so a full-width field spans two
        // columns here.
        auto zeile = [&](const char* text, QWidget* feld) {
            l->addWidget(label(text, feld), r, 0);
            l->addWidget(feld, r++, 1, 1, 2);
        };
        zeile("N&ame 1", edit(IDC_SNAME1, 240));
        zeile("Na&me 2", edit(IDC_SNAME2, 240));
        zeile("S&traße", edit(IDC_SSTRASSE, 240));
        QLineEdit* plz = edit(IDC_SPLZ, 60);
        l->addWidget(label("PLZ &Ort", plz), r, 0);
        l->addWidget(plz, r, 1);
        l->addWidget(combo(IDC_SORT, 170), r++, 2);
        auto* knoepfe = new QHBoxLayout;
        knoepfe->addWidget(knopf(IDC_STANDORT_IN_DB, "In Datenb."));
        knoepfe->addWidget(knopf(IDC_NACH_EMPFAENGER, "Empfänger"));
        knoepfe->addStretch(1);
        l->addLayout(knoepfe, r++, 0, 1, 3);
        l->setColumnStretch(2, 1);
        rechts->addWidget(g);

        auto* bsm = new QGroupBox(QString::fromUtf8("Zuständiger BSM/BKM"), this);
        SetControlId(bsm, IDC_BSM_GRUPPE);
        auto* bl = new QHBoxLayout(bsm);
        auto* text = new QPlainTextEdit(bsm);
        SetControlId(text, IDC_BSM_TEXT);
        text->setReadOnly(true);
        text->setFixedHeight(70);
        bl->addWidget(text, 1);
        bl->addWidget(brn::dlg::Knopf(bsm, IDC_BSM_SUCHEN, "Suchen"), 0, Qt::AlignTop);
        // Always built but hidden at first; OnInitDialog shows it only if the search is available.
        bsm->hide();
        rechts->addWidget(bsm);
        rechts->addStretch(1);
        mitte->addLayout(rechts, 1);
    }
    haupt->addLayout(mitte);
    haupt->addStretch(1);
    // Only the titles are highlighted, once the groups hold their fields.
    for (int nId : {1278, 1279, 1280})
        if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(nId))) brn::dlg::Hervorheben(g);

    // Must run after the layout is complete, because each typed edit replaces the control already
    // standing there. Editor and the two towns are missing from the list because they stay combo
    // boxes.
    for (CWString* w : {&p.Nummer, &p.Datum, &p.EName1, &p.EName2, &p.EStrasse, &p.SName1, &p.SName2, &p.SStrasse,
                        &p.EPlz, &p.SPlz, &p.ETel, &p.EFax, &p.EEmail, &p.EAnsprech, &p.EHandy})
        (new CParsedEdit)->BindWert(w, this);
    // The typed edits that took the places of the layout's edits keep none of their size rules.
    for (auto [nId, nBreite] : {std::pair<int, int>{IDC_NUMMER, 120}, {IDC_DATUM, 90}, {IDC_ENAME1, 240}, {IDC_ENAME2, 240},
                                {IDC_ESTRASSE, 240}, {IDC_SNAME1, 240}, {IDC_SNAME2, 240}, {IDC_SSTRASSE, 240},
                                {IDC_EPLZ, 60}, {IDC_SPLZ, 60}, {IDC_TEL, 100}, {IDC_FAX, 100}, {IDC_EMAIL, 240},
                                {IDC_ANSPRECH, 240}, {IDC_HANDY, 100}})
        if (QWidget* e = GetDlgItem(nId)) e->setMinimumWidth(nBreite);

    // An id without a push button is skipped silently, so a button missing from the layout shows
    // up only as one that does nothing.
    auto verbinde = [this](int nId, auto f) {
        if (auto* b = qobject_cast<QPushButton*>(GetDlgItem(nId))) connect(b, &QPushButton::clicked, this, f);
    };
    verbinde(IDC_DATENBANK, &CDlgProjektV2::OnDatenbank);
    verbinde(IDC_EMPFAENGER_IN_DB, &CDlgProjektV2::OnEmpfaengerInDatenbank);
    verbinde(IDC_STANDORT_IN_DB, &CDlgProjektV2::OnStandortInDatenbank);
    verbinde(IDC_NACH_STANDORT, &CDlgProjektV2::OnEmpfaengerNachStandort);
    verbinde(IDC_NACH_EMPFAENGER, &CDlgProjektV2::OnStandortNachEmpfaenger);
    verbinde(IDC_BSM_SUCHEN, &CDlgProjektV2::OnBsmSuchen);
}

QComboBox* CDlgProjektV2::OrtListe(bool bStandort) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(bStandort ? IDC_SORT : IDC_EORT));
}

void CDlgProjektV2::OnInitDialog()
{
    // The flag is set just around the base initialisation, because the values added below are not
    // registered until afterwards. The exchange at the end then shows the whole page at once.
    m_bKeinAustausch = 1;
    CDlgProjekt::OnInitDialog();
    m_bKeinAustausch = 0;
    CProjekt& p = m_Projekt;
    for (CWerte* w : std::initializer_list<CWerte*>{&p.EPlz, &p.SPlz, &p.ETel, &p.EFax, &p.EEmail, &p.EAnsprech,
                                                    &p.EHandy})
        AddWert(w);
    brn::dlg::SetzeToolTips(*this, {{IDC_DATENBANK, 10425}, {IDC_EMPFAENGER_IN_DB, 10426},
                                    {IDC_STANDORT_IN_DB, 10427}, {IDC_NACH_STANDORT, 10873},
                                    {IDC_NACH_EMPFAENGER, 10874}});
    if (BsmSucheVorhanden(ProgOrdner()))
        if (QWidget* g = GetDlgItem(IDC_BSM_GRUPPE)) g->show();
    ExchangeWerte(false);
}

// Line ends are reduced for the edit control: "A\r\nB" becomes "A\nB". The stored text keeps its
// own form because nothing is read back when saving.
bool CDlgProjektV2::DatenAustausch(bool bSpeichern)
{
    // The sweep text is only shown; the page never changes it.
    if (!bSpeichern)
        if (auto* t = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_BSM_TEXT)))
            t->setPlainText(QString::fromStdString(m_Projekt.ZustBSM).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
}

void CDlgProjektV2::Fokus(int nId)
{
    if (QWidget* w = GetDlgItem(nId)) w->setFocus();
}

// A page that is not visible stays that way and only has its focus set.
void CDlgProjektV2::ZeigeNeu(int nFokus)
{
    // After the library's own window the page comes to the front again.
    if (isVisible()) {
        hide();
        show();
    }
    Fokus(nFokus);
}

// Fetches an address for recipient or site. With the own table, the dialog's end code picks the
// target and the fields are read from the table's current record; any other end code changes
// nothing. With the external library, an array of texts carries the request out and the address
// back.
void CDlgProjektV2::OnDatenbank()
{
    CProjekt& p = m_Projekt;
    if (!PratzKunde()) {
        CDlgAdrV2 dlg(nullptr);
        const int nEnde = dlg.exec();
        CAdresseTab* t = Datenbank().m_pADRESSE.get();
        if (!t || !t->GetData()) return;
        if (nEnde == CDlgAdr::ERGEBNIS_EMPFAENGER) {
            // Saved first so that typed text in fields the address does not cover, such as the
            // project number, survives the exchange below.
            ExchangeWerte(true);
            p.EName1.m_cs = t->m_NAME1.GetStr();
            p.EName2.m_cs = t->m_NAME2.GetStr();
            p.EStrasse.m_cs = t->m_STRASSE.GetStr();
            p.EPlz.m_cs = t->m_PLZ.GetStr();
            p.EOrt.m_cs = t->m_ORT.GetStr();
            p.ETel.m_cs = t->m_TELEFON.GetStr();
            p.EFax.m_cs = t->m_TELEFAX.GetStr();
            // Has to follow the postcode and town assignments, as it looks up the height for the
            // new values.
            p.GeoHoeheEmpfaenger = Hoehe(p.EPlz.m_cs, p.EOrt.m_cs);
            p.EEmail.m_cs = t->m_EMAIL.GetStr();
            // Internet address and Rabatt have no field on this page; they travel with the project
            // only.
            p.EInternet.m_cs = t->m_URL.GetStr();
            p.Rabatt.m_cs = t->m_DUMMY.GetText();
            p.EHandy.m_cs = t->m_HANDY.GetStr();
            p.EAnsprech.m_cs = t->m_ANSPRECH.GetStr();
            ExchangeWerte(false);
            Fokus(IDC_ENAME1);
        } else if (nEnde == CDlgAdr::ERGEBNIS_STANDORT) {
            // The site takes names, street, postcode and town; the record's contact data is left
            // out and the recipient stays as it was.
            ExchangeWerte(true);
            p.SName1.m_cs = t->m_NAME1.GetStr();
            p.SName2.m_cs = t->m_NAME2.GetStr();
            p.SStrasse.m_cs = t->m_STRASSE.GetStr();
            p.SPlz.m_cs = t->m_PLZ.GetStr();
            p.SOrt.m_cs = t->m_ORT.GetStr();
            p.GeoHoeheStandort = Hoehe(p.SPlz.m_cs, p.SOrt.m_cs);
            Fokus(IDC_SNAME1);
            ExchangeWerte(false);
        }
        return;
    }

    ExchangeWerte(true);
    CPratzBibliothek lib;
    // If loading fails, the project keeps what was typed and nothing else changes.
    if (!lib.Lade(CPratzBibliothek::Ordner(ProgOrdner()), "GetAdresse")) {
        brn::dlg::Meldung(IDS_ADR_NICHT_INIT, brn::MB_OK);
        return;
    }
    AdressTexte t;
    // Slot 0 works both ways: it holds "1" on the call and is read afterwards as the kind of
    // answer. Slot 1 carries the customer number in and, for a recipient, back out.
    t[0] = "1";
    t[1] = p.KdNr.m_cs;
    lib.Rufe(t);
    ZeigeNeu(IDC_ENAME1);
    // atoi turns a text that is no number into 0, so such an answer is treated as a recipient. -1
    // leaves the address untouched, and any other number fills the site.
    const int nArt = std::atoi(t[0].c_str());
    if (nArt == -1) return;
    if (nArt == 0) {
        // The slot numbers follow the same order as the array in SpeichereAdresseExtern; a change
        // in one place needs the same change in the other.
        p.EName1.m_cs = t[4];
        p.EName2.m_cs = t[5];
        p.EStrasse.m_cs = t[6];
        p.EPlz.m_cs = t[7];
        p.EOrt.m_cs = t[8];
        p.ETel.m_cs = t[9];
        p.EFax.m_cs = t[10];
        p.GeoHoeheEmpfaenger = Hoehe(p.EPlz.m_cs, p.EOrt.m_cs);
        p.EHandy.m_cs = t[11];
        p.EEmail.m_cs = t[12];
        p.EInternet.m_cs = t[13];
        p.KdNr.m_cs = t[1];
        p.EAnsprech.m_cs = t[14];
        p.Anrede.m_cs = t[3];
        ExchangeWerte(false);
        Fokus(IDC_ENAME1);
    } else {
        // Customer number, form of address and contact data are not taken over here, since they
        // belong to the recipient.
        p.SName1.m_cs = t[4];
        p.SName2.m_cs = t[5];
        p.SStrasse.m_cs = t[6];
        p.SPlz.m_cs = t[7];
        p.SOrt.m_cs = t[8];
        p.GeoHoeheStandort = Hoehe(p.SPlz.m_cs, p.SOrt.m_cs);
        Fokus(IDC_SNAME1);
        ExchangeWerte(false);
    }
}

// Saving first makes the stored record match what is on screen, even if the last field was only
// just typed.
void CDlgProjektV2::OnEmpfaengerInDatenbank()
{
    ExchangeWerte(true);
    if (PratzKunde()) {
        SpeichereAdresseExtern();
        return;
    }
    const CProjekt& p = m_Projekt;
    // Town comes before postcode in this call. All arguments are strings, so a swap would compile
    // and store them in the wrong columns.
    SpeichereAdresse(p.EName1.m_cs, p.EName2.m_cs, p.EStrasse.m_cs, p.EOrt.m_cs, p.EPlz.m_cs, p.EAnsprech.m_cs,
                     p.ETel.m_cs, p.EFax.m_cs, p.EHandy.m_cs, p.EEmail.m_cs);
}

void CDlgProjektV2::OnStandortInDatenbank()
{
    ExchangeWerte(true);
    const CProjekt& p = m_Projekt;
    // The five empty arguments are contact, telephone, fax, mobile and e-mail, which a site does
    // not have.
    SpeichereAdresse(p.SName1.m_cs, p.SName2.m_cs, p.SStrasse.m_cs, p.SOrt.m_cs, p.SPlz.m_cs, {}, {}, {}, {}, {});
}

// Appends a new record on each call and does not look for an existing one, so storing the same
// address twice gives two records.
void CDlgProjektV2::SpeichereAdresse(const std::string& name1, const std::string& name2, const std::string& strasse,
                                     const std::string& ort, const std::string& plz, const std::string& ansprech,
                                     const std::string& tel, const std::string& fax, const std::string& handy,
                                     const std::string& email)
{
    CAdresseTab* t = Datenbank().m_pADRESSE.get();
    if (Datenbank().m_nDBFehler || !t || !t->GetData()) {
        brn::dlg::Meldung(IDS_ADR_OEFFNEN, brn::MB_ICONWARNING);
        return;
    }
    // The setters below fill the record appended here. If appending fails, the function must leave
    // before them, or they would write into whichever record was current.
    if (t->GetData()->AppendBlank() != 0) {
        brn::dlg::Meldung(IDS_ADR_NICHT_AKTUALISIERT, brn::MB_ICONWARNING);
        return;
    }
    t->m_NAME1.SetStr(name1);
    t->m_NAME2.SetStr(name2);
    t->m_STRASSE.SetStr(strasse);
    t->m_ORT.SetStr(ort);
    t->m_PLZ.SetStr(plz);
    t->m_ANSPRECH.SetStr(ansprech);
    t->m_TELEFON.SetStr(tel);
    t->m_TELEFAX.SetStr(fax);
    t->m_HANDY.SetStr(handy);
    t->m_EMAIL.SetStr(email);
    // Derived from the first name line, so it has to be written together with it to stay in step.
    t->m_NAME1_SOUN.SetStr(CDatenbank::GetSoundex(name1));
    t->GetData()->Flush();
}

void CDlgProjektV2::SpeichereAdresseExtern()
{
    CProjekt& p = m_Projekt;
    CPratzBibliothek lib;
    if (!lib.Lade(CPratzBibliothek::Ordner(ProgOrdner()), "SetAdresse")) {
        brn::dlg::Meldung(IDS_ADR_NICHT_INIT, brn::MB_OK);
        return;
    }
    // Position gives each text its meaning: 0 is the request, 1 the customer number, 2 stays
    // empty, 3 is the form of address, and 4 to 14 run from the first name to the contact person.
    AdressTexte t{"1",          p.KdNr.m_cs, "",          p.Anrede.m_cs, p.EName1.m_cs,
                  p.EName2.m_cs, p.EStrasse.m_cs, p.EPlz.m_cs, p.EOrt.m_cs,  p.ETel.m_cs,
                  p.EFax.m_cs,  p.EHandy.m_cs, p.EEmail.m_cs, p.EInternet.m_cs, p.EAnsprech.m_cs};
    lib.Rufe(t);
    // Slot 1 is read back after the call, so a number returned by the library is used in later
    // calls.
    p.KdNr.m_cs = t[1];
    ZeigeNeu(IDC_ENAME1);
    ExchangeWerte(false);
}

// Copies the five address fields only. The site's height is not touched here; SaveAndClose works
// it out again from the copied postcode and town.
void CDlgProjektV2::OnEmpfaengerNachStandort()
{
    ExchangeWerte(true);
    CProjekt& p = m_Projekt;
    p.SName1.m_cs = p.EName1.m_cs;
    p.SName2.m_cs = p.EName2.m_cs;
    p.SStrasse.m_cs = p.EStrasse.m_cs;
    p.SOrt.m_cs = p.EOrt.m_cs;
    p.SPlz.m_cs = p.EPlz.m_cs;
    ExchangeWerte(false);
}

// The recipient's telephone, fax, mobile, e-mail and contact person keep their values, as the site
// has no counterparts for them.
void CDlgProjektV2::OnStandortNachEmpfaenger()
{
    ExchangeWerte(true);
    CProjekt& p = m_Projekt;
    p.EName1.m_cs = p.SName1.m_cs;
    p.EName2.m_cs = p.SName2.m_cs;
    p.EStrasse.m_cs = p.SStrasse.m_cs;
    p.EOrt.m_cs = p.SOrt.m_cs;
    p.EPlz.m_cs = p.SPlz.m_cs;
    ExchangeWerte(false);
}

// Lets the user pick a place and writes both its town and its postcode, so the pair matches the
// table. A cancelled dialog, a record number of 0 or less, a closed table or a failed jump to the
// record each end the call before anything is changed.
void CDlgProjektV2::OnAuswahl(CWerte* pWert)
{
    CProjekt& p = m_Projekt;
    if (pWert != &p.EPlz && pWert != &p.SPlz) return;
    CDlgOrteSearch dlg(nullptr);
    if (dlg.exec() != brn::IDOK || dlg.m_lSatzNr <= 0) return;
    CPlzOrtTab* orte = brn::dlg::OffeneOrte();
    if (!orte || orte->GetData()->Go(dlg.m_lSatzNr) != 0) return;
    ExchangeWerte(true);
    const bool bStandort = pWert == &p.SPlz;
    (bStandort ? p.SOrt : p.EOrt).m_cs = orte->m_ORT.GetStr();
    (bStandort ? p.SPlz : p.EPlz).m_cs = orte->m_PLZ.GetStr();
    ExchangeWerte(false);
}

// Rebuilds the town list for the postcode just entered. The save at the start brings in that
// postcode and also secures the typed town, because clearing the box removes its text; the final
// exchange puts the town back. Without an open place table the list stays empty but the town is
// still shown.
void CDlgProjektV2::OnPostleitzahl(CWerte* pWert)
{
    CProjekt& p = m_Projekt;
    const bool bStandort = pWert == &p.SPlz;
    ExchangeWerte(true);
    QComboBox* c = OrtListe(bStandort);
    CWString& ort = bStandort ? p.SOrt : p.EOrt;
    if (c) {
        const QSignalBlocker sperre(c);
        c->clear();
        if (CPlzOrtTab* orte = brn::dlg::OffeneOrte()) {
            AuswahlListe liste;
            orte->FillOrtCombo((bStandort ? p.SPlz : p.EPlz).m_cs, ort.m_cs, liste);
            QStringList texte;
            for (const ListenZeile& z : liste.zeilen) texte << QString::fromStdString(z.text);
            // The list sorts its lines.
            std::sort(texte.begin(), texte.end(),
                      [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
            c->addItems(texte);
        }
    }
    ExchangeWerte(false);
}

long CDlgProjektV2::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    CProjekt& p = m_Projekt;
    CWerte* w = const_cast<CWerte*>(msg.Wert());
    // Fields are recognised by address, not by id. A message without a value gives null and falls
    // through to the base class.
    const bool bPlz = w && (w == &p.EPlz || w == &p.SPlz);
    if (msg.nMsg == brn::ui::WM_ZID_AUSWAHL && bPlz) {
        OnAuswahl(w);
        return 1;
    }
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT && bPlz) {
        OnPostleitzahl(w);
        return 1;
    }
    return CDlgProjekt::OnZidMsg(msg);
}

// Heights are worked out here for both addresses because postcode and town may have been typed or
// copied without any lookup. The save must come first, or the old places would be used; OnOK then
// saves the fields once more.
void CDlgProjektV2::SaveAndClose()
{
    ExchangeWerte(true);
    CProjekt& p = m_Projekt;
    p.GeoHoeheEmpfaenger = Hoehe(p.EPlz.m_cs, p.EOrt.m_cs);
    p.GeoHoeheStandort = Hoehe(p.SPlz.m_cs, p.SOrt.m_cs);
    OnOK();
}

void CDlgProjektV2::OnBsmSuchen()
{
    ExchangeWerte(true);
    CProjekt& p = m_Projekt;
    // The site counts only if postcode, town and street are all filled. With a site of postcode
    // and town but no street, the search uses the recipient's address as a whole; the two are
    // never mixed.
    const bool bStandort = !p.SPlz.m_cs.empty() && !p.SOrt.m_cs.empty() && !p.SStrasse.m_cs.empty();
    const std::optional<std::string> text =
        bStandort ? SucheBsm(ProgOrdner(), p.SPlz.m_cs, p.SOrt.m_cs, p.SStrasse.m_cs)
                  : SucheBsm(ProgOrdner(), p.EPlz.m_cs, p.EOrt.m_cs, p.EStrasse.m_cs);
    // A search without a result keeps the text found earlier.
    if (!text) return;
    p.ZustBSM = *text;
    ExchangeWerte(false);
}
