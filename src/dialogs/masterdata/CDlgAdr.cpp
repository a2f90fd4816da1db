/*
 * Shows one address at a time in a form and lets the user browse, search, add, store and delete.
 * The table's current record is the state that the handlers share: LeseDatensatz brings it into
 * the values and from there into the edits, SchreibeDatensatz takes the opposite way and flushes.
 * After a move in the table the form has to be read again, or the next save would put the old text
 * into another record. The controls are built before OnInitDialog registers the values and shows
 * the first record.
 */
#include "dialogs/masterdata/CDlgAdr.h"

#include <string_view>
#include <utility>

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/CDlgAdrSuche.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/IZidFeld.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDH_ADRESSEN = 80;
constexpr int IDS_ADR_OEFFNEN = 193;
constexpr int IDS_F1_HILFE = 40;
// Virtual-key codes of the navigation keys the edits report.
constexpr long VK_PRIOR = 0x21;
constexpr long VK_NEXT = 0x22;

}  // namespace

// Asked anew by each handler instead of being kept. Null stands for a missing table object as well
// as for one without data, so callers need a single test.
CAdresseTab* CDlgAdr::Tabelle()
{
    CAdresseTab* t = Datenbank().m_pADRESSE.get();
    return t && t->GetData() ? t : nullptr;
}

// Ids without a control in this form are skipped.
void CDlgAdr::SetzeBreiten(std::initializer_list<std::pair<int, int>> breiten)
{
    for (auto [nId, nBreite] : breiten)
        if (QWidget* w = GetDlgItem(nId)) w->setMinimumWidth(nBreite);
}

// Prepares a value for its edit. nId must be the id that the edit gets when the form is built,
// since the value and its control are matched by it.
void CDlgAdr::Richte(CWString& w, int nId, int nHilfe, int nPrompt, unsigned short nTasten)
{
    w.m_nID = static_cast<unsigned short>(nId);
    w.m_nHelpID = static_cast<unsigned short>(nHilfe);
    w.m_nPromptID = static_cast<unsigned short>(nPrompt);
    w.m_nTasten = nTasten;
    w.m_nEingabeArt = EA_TEXT;
}

// Sets up the values but builds no controls, so that a form with another nIDD can lay out its own.
// m_cwsRabatt is prepared as well, although BaueErsteForm makes no edit for it.
CDlgAdr::CDlgAdr(QWidget* pParent, int nIDD) : CISCDialog(nIDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_ADRESSEN;
    setWindowTitle(QStringLiteral("Adressdatenbank"));
    Richte(m_cwsName1, IDC_NAME1, 83, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsName2, IDC_NAME2, 83, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsStrasse, IDC_STRASSE, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsPLZ, IDC_PLZ, 82, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsOrt, IDC_ORT, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsLand, IDC_LAND, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsTelefon, IDC_TELEFON, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsTelefax, IDC_TELEFAX, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsAnsprech, IDC_ANSPRECH, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsBemerkung, IDC_BEMERKUNG, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsRabatt, IDC_RABATT, 0, IDS_F1_HILFE, WT_HILFE);
    // A table that failed at start: the form still opens, its buttons then do nothing.
    if (Datenbank().m_nDBFehler || !Tabelle()) Meldung(IDS_ADR_OEFFNEN, brn::MB_ICONWARNING);
}

// The delegated constructor has given the values their ids by the time the form is built and
// bound.
CDlgAdr::CDlgAdr(QWidget* pParent) : CDlgAdr(pParent, IDD) { BaueErsteForm(); }

void CDlgAdr::BaueErsteForm()
{
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* g = new QGridLayout;
    const struct {
        int nId;
        const char* label;
    } felder[] = {{IDC_NAME1, "Name &1 :"},      {IDC_NAME2, "Name &2 :"},    {IDC_STRASSE, "St&raße :"},
                  {IDC_PLZ, "&PLZ :"},           {IDC_ORT, "&Ort :"},         {IDC_LAND, "L&and/Bezirk :"},
                  {IDC_TELEFON, "&Telefon :"},   {IDC_TELEFAX, "&Fax :"},     {IDC_ANSPRECH, "&Ansprechpartner :"},
                  {IDC_BEMERKUNG, "&Bemerkung :"}};
    int r = 0;
    // One row for each entry. The id is set at once because GetDlgItem finds the edit by it later;
    // the buddy lets the label's shortcut letter move the focus into the edit.
    for (const auto& f : felder) {
        auto* e = new QLineEdit(this);
        SetControlId(e, f.nId);
        e->setMinimumWidth(f.nId == IDC_PLZ ? 80 : 300);
        auto* l = new QLabel(QString::fromUtf8(f.label), this);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        // Only the postal code is aligned left, which keeps its edit from being stretched over the
        // column.
        g->addWidget(e, r++, 1, f.nId == IDC_PLZ ? Qt::AlignLeft : Qt::Alignment());
    }
    oben->addLayout(g, 1);
    oben->addWidget(BlaetterGruppe(this, "Adressen", {IDC_NEU, IDC_LOESCH, IDC_AKTUALL, IDC_SUCHE, IDC_ZURUECKBL, IDC_VORBL},
                                   "Akt&ualisieren"),
                    0, Qt::AlignTop);
    haupt->addLayout(oben);
    haupt->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    // The first pair spells out its type; the type of the whole braced list is deduced from it.
    for (auto [nId, text] : {std::pair<int, const char*>{IDC_EMPFAENGER, "&Empfänger"}, {IDC_STANDORT, "&Standort"},
                             {brn::ID_ZID_HILFE, "Hilfe"}, {brn::IDC_ABBRECHEN, "Abbruch"}})
        knoepfe->addWidget(Knopf(this, nId, text));
    haupt->addLayout(knoepfe);

    // Comes after the loop that makes the edits, as binding needs the controls with these ids.
    for (CWString* w : {&m_cwsName1, &m_cwsName2, &m_cwsStrasse, &m_cwsPLZ, &m_cwsOrt, &m_cwsLand, &m_cwsTelefon,
                        &m_cwsTelefax, &m_cwsAnsprech, &m_cwsBemerkung})
        (new CParsedEdit)->BindWert(w, this);
    SetzeBreiten({{IDC_NAME1, 300}, {IDC_NAME2, 300}, {IDC_STRASSE, 300}, {IDC_PLZ, 80}, {IDC_ORT, 300},
                  {IDC_LAND, 300}, {IDC_TELEFON, 300}, {IDC_TELEFAX, 300}, {IDC_ANSPRECH, 300}, {IDC_BEMERKUNG, 300}});

    // The id must belong to a button made above: for another widget or none the cast gives null
    // and nothing is connected.
    auto verbinde = [this](int nId, auto f) {
        connect(qobject_cast<QPushButton*>(GetDlgItem(nId)), &QPushButton::clicked, this, f);
    };
    verbinde(IDC_NEU, &CDlgAdr::OnNeu);
    verbinde(IDC_AKTUALL, &CDlgAdr::OnSpeichern);
    verbinde(IDC_LOESCH, &CDlgAdr::OnLoesch);
    verbinde(IDC_SUCHE, &CDlgAdr::OnSuche);
    verbinde(IDC_ZURUECKBL, &CDlgAdr::OnZurueck);
    verbinde(IDC_VORBL, &CDlgAdr::OnVor);
    // Ends the dialog with a code of its own, from which the caller tells recipient and site
    // apart. The record is not saved on the way.
    verbinde(IDC_EMPFAENGER, [this] { done(ERGEBNIS_EMPFAENGER); });
    verbinde(IDC_STANDORT, [this] { done(ERGEBNIS_STANDORT); });
    verbinde(brn::IDC_ABBRECHEN, &CDlgAdr::reject);
}

// The values are added before the first LeseDatensatz, because its exchange with the edits works
// on the registered values.
void CDlgAdr::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    for (CWString* w : {&m_cwsName1, &m_cwsName2, &m_cwsStrasse, &m_cwsPLZ, &m_cwsOrt, &m_cwsLand, &m_cwsTelefon,
                        &m_cwsTelefax, &m_cwsAnsprech, &m_cwsBemerkung})
        AddWert(w);
    // QLineEdit applies these lengths to text set by the program as well as to typing.
    const std::pair<int, int> grenzen[] = {{IDC_NAME1, 50}, {IDC_NAME2, 50}, {IDC_STRASSE, 50}, {IDC_PLZ, 5},
                                           {IDC_ORT, 50},   {IDC_LAND, 50},  {IDC_TELEFON, 20}, {IDC_TELEFAX, 20},
                                           {IDC_ANSPRECH, 50}, {IDC_BEMERKUNG, 250}};
    for (auto [nId, nMax] : grenzen)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(nId))) e->setMaxLength(nMax);
    if (CAdresseTab* t = Tabelle(); t && t->GetData()->RecCount() > 0) {
        // First record current with both end flags clear.
        brn::CXBaseTable& d = *t->GetData();
        // With a single record the step forward runs to the end and the step back returns to that
        // record.
        d.Top();
        d.Skip(1);
        d.Skip(-1);
        LeseDatensatz();
    }
}

// Replaces whatever stands in the form, typed text included. Without a table the values stay as
// they are and are merely shown again.
void CDlgAdr::LeseDatensatz()
{
    if (CAdresseTab* t = Tabelle()) {
        m_cwsName1.m_cs = t->m_NAME1.GetStr();
        m_cwsName2.m_cs = t->m_NAME2.GetStr();
        m_cwsStrasse.m_cs = t->m_STRASSE.GetStr();
        m_cwsPLZ.m_cs = t->m_PLZ.GetStr();
        m_cwsOrt.m_cs = t->m_ORT.GetStr();
        m_cwsLand.m_cs = t->m_LAND.GetStr();
        m_cwsTelefon.m_cs = t->m_TELEFON.GetStr();
        m_cwsTelefax.m_cs = t->m_TELEFAX.GetStr();
        m_cwsAnsprech.m_cs = t->m_ANSPRECH.GetStr();
        // The remark is a memo, hence GetText here and SetText on writing.
        m_cwsBemerkung.m_cs = t->m_BEMERKUNG.GetText();
    }
    ExchangeWerte(false);
}

// Overwrites the current record, so the caller must have made sure there is one. The form is read
// first; otherwise the values would still be those of the last exchange. True means that the flush
// succeeded.
bool CDlgAdr::SchreibeDatensatz()
{
    ExchangeWerte(true);
    CAdresseTab* t = Tabelle();
    if (!t) return false;
    t->m_NAME1.SetStr(m_cwsName1.m_cs);
    t->m_NAME2.SetStr(m_cwsName2.m_cs);
    t->m_STRASSE.SetStr(m_cwsStrasse.m_cs);
    t->m_PLZ.SetStr(m_cwsPLZ.m_cs);
    t->m_ORT.SetStr(m_cwsOrt.m_cs);
    t->m_LAND.SetStr(m_cwsLand.m_cs);
    t->m_TELEFON.SetStr(m_cwsTelefon.m_cs);
    t->m_TELEFAX.SetStr(m_cwsTelefax.m_cs);
    t->m_ANSPRECH.SetStr(m_cwsAnsprech.m_cs);
    t->m_BEMERKUNG.SetText(m_cwsBemerkung.m_cs);
    // The match code is derived from the first name line at each save, so it follows a changed
    // name.
    t->m_NAME1_SOUN.SetStr(CDatenbank::GetSoundex(m_cwsName1.m_cs));
    return t->GetData()->Flush() == 0;
}

// Reads the form first, so text typed a moment ago counts. A field holding nothing but blanks is
// not empty here.
bool CDlgAdr::FormularLeer()
{
    ExchangeWerte(true);
    for (const CWString* w : {&m_cwsName1, &m_cwsName2, &m_cwsStrasse, &m_cwsPLZ, &m_cwsOrt, &m_cwsLand,
                              &m_cwsTelefon, &m_cwsTelefax, &m_cwsAnsprech, &m_cwsBemerkung, &m_cwsRabatt})
        if (!w->m_cs.empty()) return false;
    return true;
}

// Appends the blank record at once, before anything is typed; the form then shows that record. The
// button is switched off until OnSpeichern has stored an address, so repeated clicks do not pile
// up blank records.
void CDlgAdr::OnNeu()
{
    CAdresseTab* t = Tabelle();
    // The number of the address on show, kept for "<"; 0 when the table is empty or stands past
    // its end.
    const long nVorher = t && !t->GetData()->Eof() && t->GetData()->RecCount() > 0 ? t->GetData()->RecNo() : 0;
    if (!t || t->GetData()->AppendBlank() != 0) {
        Meldung(IDS_ADR_NICHT_AKTUALISIERT, brn::MB_ICONWARNING);
        return;
    }
    // Set only after the append worked, so a failed "&Neu" keeps the earlier value.
    m_nVorNeu = nVorher;
    LeseDatensatz();
    if (QWidget* b = GetDlgItem(IDC_NEU)) b->setEnabled(false);
}

void CDlgAdr::OnSpeichern()
{
    CAdresseTab* t = Tabelle();
    if (!t) {
        Meldung(IDS_ADR_NICHT_AKTUALISIERT, brn::MB_ICONWARNING);
        return;
    }
    brn::CXBaseTable& d = *t->GetData();
    // A form that stands on no record (an empty table, or the last one deleted) was typed as a new
    // address: it gets a record of its own, or the typed address would go nowhere.
    if (d.Eof()) {
        // Nothing typed and no record to write to: leaves without a message and without adding a
        // blank record.
        if (FormularLeer()) return;
        if (d.AppendBlank() != 0) {
            Meldung(IDS_ADR_NICHT_AKTUALISIERT, brn::MB_ICONWARNING);
            return;
        }
    }
    // On a failed write "&Neu" keeps its state and the form its text.
    if (!SchreibeDatensatz()) {
        MeldeSchreibfehler(d, "Die Adresse");
        return;
    }
    constexpr int IDS_ADR_GESPEICHERT = 39526;
    ZeigeGespeichert(*this, IDS_ADR_GESPEICHERT);
    if (QWidget* b = GetDlgItem(IDC_NEU)) b->setEnabled(true);
}

void CDlgAdr::OnLoesch()
{
    CAdresseTab* t = Tabelle();
    if (!t) return;
    // A deleted record must not stay on show, so the table goes to its first one. If LoescheSatz
    // answers false the position stays, and reading the record again drops changes that were not
    // saved.
    if (LoescheSatz(*t->GetData(), "Die Adresse")) t->GetData()->Top();
    LeseDatensatz();
}

// The form is not written back before the move: typed text that was not saved is replaced by the
// next record.
void CDlgAdr::OnVor()
{
    if (CAdresseTab* t = Tabelle()) {
        BlaettereVor(*t->GetData());
        LeseDatensatz();
    }
}

void CDlgAdr::OnZurueck()
{
    CAdresseTab* t = Tabelle();
    if (!t) return;
    brn::CXBaseTable& d = *t->GetData();
    // Taken and cleared in one step, so the remembered address serves the first "<" after "&Neu"
    // and no later one, even when that click starts from a record with text.
    const long nVorNeu = std::exchange(m_nVorNeu, 0);
    if (!SatzLeer(d)) {
        BlaettereZurueck(d);
        LeseDatensatz();
        return;
    }
    // A blank record (from "&Neu") has no match code and sorts before the addresses that have one:
    // the table's order puts nothing before it. "<" goes back to the address shown before "&Neu",
    // else to the first address that holds text; a table without one says it is at its beginning.
    if (nVorNeu > 0 && nVorNeu <= d.RecCount() && d.Go(nVorNeu) == 0 && !d.Deleted() && !SatzLeer(d)) {
        LeseDatensatz();
        return;
    }
    const long nLeer = d.RecNo();
    // Searches in the table's order for the first record that holds text; reaching the end means
    // there is none.
    d.Top();
    while (!d.Eof() && SatzLeer(d)) d.Skip(1);
    if (d.Eof()) {
        // The search has run past the end, so a real record is made current again before the
        // message and the reading below.
        d.Go(nLeer);
        Meldung(IDS_ERSTER_SATZ, brn::MB_ICONINFORMATION);
    }
    LeseDatensatz();
}

// True only for an existing record whose bytes after the deletion mark are all blanks. Standing on
// no record gives false, which sends OnZurueck down its ordinary way. A record of "*" and blanks
// counts as empty, one with a single letter in any field does not.
bool CDlgAdr::SatzLeer(const brn::CXBaseTable& d)
{
    if (d.Eof() || d.RecCount() == 0) return false;
    const std::string_view satz = d.RecordBytes();
    // The first byte is the deletion mark; the memo references of a blank record are blank too.
    return satz.size() <= 1 || satz.find_first_not_of(' ', 1) == std::string_view::npos;
}

void CDlgAdr::OnSuche()
{
    CDlgAdrSuche dlg(this);
    // Cancelling, or closing without a chosen record (-1), leaves both the position and the typed
    // text alone.
    if (dlg.exec() != brn::IDOK || dlg.m_lSatzNr == -1) return;
    if (CAdresseTab* t = Tabelle()) t->GetData()->Go(dlg.m_lSatzNr);
    if (QWidget* name = GetDlgItem(IDC_NAME1)) name->setFocus();
    LeseDatensatz();
}

// Navigation keys count as handled with 1, also those that do nothing here; other messages go to
// the base class.
long CDlgAdr::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_NAVTASTE) {
        // Page Up and Page Down browse from any field; the other keys stay with the edit.
        if (msg.WZahl() == VK_PRIOR) OnZurueck();
        if (msg.WZahl() == VK_NEXT) OnVor();
        return 1;
    }
    return CISCDialog::OnZidMsg(msg);
}

// Closes with the result set so far and writes nothing itself; addresses are stored by
// OnSpeichern.
void CDlgAdr::SaveAndClose() { done(m_nResult); }

// Cancelling does not take back what was already stored or deleted while the form was open.
void CDlgAdr::reject() { done(brn::IDCANCEL); }
