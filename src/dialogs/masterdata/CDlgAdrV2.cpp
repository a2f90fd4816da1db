/*
 * Extends the address form with match code, e-mail, internet address, mobile number, discount
 * group and a combo box for the place. The constructor lays out plain edits under their control
 * ids and then binds the values to them; OnInitDialog registers the added values before the base
 * reads the first record. Reading, writing and the empty test handle the added fields here and
 * leave the rest to CDlgAdr. Postcode changes and the choice key arrive in OnZidMsg, which starts
 * the place or match-code lookups. Handlers that change values read the controls first and write
 * them back last.
 */
#include "dialogs/masterdata/CDlgAdrV2.h"

#include <algorithm>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/AuswahlListe.h"
#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "dialogs/masterdata/CDlgAdrSucheV2.h"
#include "dialogs/masterdata/CDlgOrte.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDS_F1_HILFE = 40;
constexpr int IDS_F1_F4 = 266;

// The match code is typed in lower case, as the edit's lower-case style did.
class CKleinEdit : public CParsedEdit {
public:
    using CParsedEdit::CParsedEdit;

protected:
    // Text containing capitals is passed on as a lower-case copy of the event. Keys without text,
    // such as the arrows, and text already in lower case go through unchanged.
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString t = e->text();
        if (!t.isEmpty() && t != t.toLower()) {
            QKeyEvent klein(e->type(), e->key(), e->modifiers(), t.toLower(), e->isAutoRepeat(), e->count());
            CParsedEdit::keyPressEvent(&klein);
            // Qt looks at the original event to decide whether the key goes on to the parent, so
            // the copy's answer has to be carried over.
            e->setAccepted(klein.isAccepted());
            return;
        }
        CParsedEdit::keyPressEvent(e);
    }
};

}  // namespace

CDlgAdrV2::CDlgAdrV2(QWidget* pParent) : CDlgAdr(pParent, IDD)
{
    // The three values with WT_AUSWAHL are the ones OnZidMsg answers with a list: the match code
    // with the address list, postcode and place with the place search.
    Richte(m_cwsMatch, IDC_MATCH, 81, IDS_F1_F4, WT_HILFE | WT_AUSWAHL);
    Richte(m_cwsEMail, IDC_EMAIL, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsURL, IDC_URL, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsHandy, IDC_HANDY, 0, IDS_F1_HILFE, WT_HILFE);
    Richte(m_cwsPLZ, IDC_PLZ, 82, IDS_F1_F4, WT_HILFE | WT_AUSWAHL);
    Richte(m_cwsOrt, IDC_ORT, 82, IDS_F1_F4, WT_HILFE | WT_AUSWAHL);

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* g = new QGridLayout;
    auto edit = [this](int nId, int nBreite) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        e->setMinimumWidth(nBreite);
        return e;
    };
    auto zeile = [&](int r, const char* label, QWidget* feld, int nSpalten = 3) {
        auto* l = new QLabel(QString::fromUtf8(label), this);
        l->setBuddy(feld);
        g->addWidget(l, r, 0);
        g->addWidget(feld, r, 1, 1, nSpalten);
    };
    int r = 0;
    {
        auto* match = new QHBoxLayout;
        QLineEdit* e = edit(IDC_MATCH, 110);
        match->addWidget(e);
        match->addWidget(Knopf(this, IDC_MATCH_LISTE, "..."));
        match->addStretch(1);
        auto* l = new QLabel(QString::fromUtf8("Match&code :"), this);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addLayout(match, r++, 1, 1, 3);
    }
    zeile(r++, "Name &1 :", edit(IDC_NAME1, 300));
    zeile(r++, "Name &2 :", edit(IDC_NAME2, 300));
    zeile(r++, "St&raße :", edit(IDC_STRASSE, 300));
    {
        auto* plz = new QHBoxLayout;
        QLineEdit* e = edit(IDC_PLZ, 70);
        plz->addWidget(e);
        plz->addWidget(Knopf(this, IDC_ORTE_DLG, "..."));
        auto* l = new QLabel(QString::fromUtf8("&PLZ :"), this);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addLayout(plz, r, 1);
        m_pOrt = new QComboBox(this);
        SetControlId(m_pOrt, IDC_ORT_COMBO);
        m_pOrt->setEditable(true);
        // A place typed by hand stays in the edit and does not become a line of the list, which
        // holds the places of the current postcode.
        m_pOrt->setInsertPolicy(QComboBox::NoInsert);
        m_pOrt->setMinimumWidth(200);
        auto* ort = new QLabel(QString::fromUtf8("&Ort :"), this);
        ort->setBuddy(m_pOrt);
        g->addWidget(ort, r, 2);
        g->addWidget(m_pOrt, r++, 3);
        // The place value starts on this edit and moves to the combo box when the dialog opens.
        QLineEdit* alt = edit(IDC_ORT, 10);
        alt->hide();
    }
    zeile(r++, "L&and/Bezirk :", edit(IDC_LAND, 300));
    {
        auto* l = new QLabel(QString::fromUtf8("&Telefon :"), this);
        QLineEdit* tel = edit(IDC_TELEFON, 120);
        l->setBuddy(tel);
        g->addWidget(l, r, 0);
        g->addWidget(tel, r, 1);
        auto* lf = new QLabel(QString::fromUtf8("&Fax :"), this);
        QLineEdit* fax = edit(IDC_TELEFAX, 120);
        lf->setBuddy(fax);
        g->addWidget(lf, r, 2);
        g->addWidget(fax, r++, 3);
    }
    zeile(r++, "&Handy :", edit(IDC_HANDY, 120), 1);
    zeile(r++, "e&Mail :", edit(IDC_EMAIL, 300));
    zeile(r++, "&Internet :", edit(IDC_URL, 300));
    zeile(r++, "&Ansprechpartner :", edit(IDC_ANSPRECH, 300));
    zeile(r++, "Rabatt&gruppe :", edit(IDC_RABATT, 300));
    zeile(r++, "&Bemerkung :", edit(IDC_BEMERKUNG, 300));
    g->setColumnStretch(3, 1);
    oben->addLayout(g, 1);
    QGroupBox* gruppe = BlaetterGruppe(this, "Adressen", {IDC_NEU, IDC_LOESCH, IDC_AKTUALL, IDC_SUCHE, IDC_ZURUECKBL, IDC_VORBL},
                                       "S&peichern");
    oben->addWidget(gruppe, 0, Qt::AlignTop);
    haupt->addLayout(oben);
    haupt->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (auto [nId, text] : {std::pair<int, const char*>{IDC_EMPFAENGER, "&Empfänger"}, {IDC_STANDORT, "&Standort"},
                             {brn::ID_ZID_HILFE, "Hilfe"}, {brn::IDC_ABBRECHEN, "Schließen"}})
        knoepfe->addWidget(Knopf(this, nId, text));
    haupt->addLayout(knoepfe);

    (new CKleinEdit)->BindWert(&m_cwsMatch, this);
    for (CWString* w : {&m_cwsName1, &m_cwsName2, &m_cwsStrasse, &m_cwsPLZ, &m_cwsOrt, &m_cwsLand, &m_cwsTelefon,
                        &m_cwsTelefax, &m_cwsAnsprech, &m_cwsBemerkung, &m_cwsRabatt, &m_cwsEMail, &m_cwsURL, &m_cwsHandy})
        (new CParsedEdit)->BindWert(w, this);
    // The widths are set after the binding, because the bound edits take the place of the plain
    // ones and inherit none of their sizes. IDC_ORT is left out, as its edit stays hidden.
    SetzeBreiten({{IDC_MATCH, 110}, {IDC_NAME1, 300}, {IDC_NAME2, 300}, {IDC_STRASSE, 300}, {IDC_PLZ, 70},
                  {IDC_LAND, 300}, {IDC_TELEFON, 120}, {IDC_TELEFAX, 120}, {IDC_HANDY, 120}, {IDC_EMAIL, 300},
                  {IDC_URL, 300}, {IDC_ANSPRECH, 300}, {IDC_RABATT, 300}, {IDC_BEMERKUNG, 300}});
    for (int nId : {IDC_MATCH_LISTE, IDC_ORTE_DLG})
        if (QWidget* b = GetDlgItem(nId)) b->setFixedWidth(32);

    // Each id passed here needs an existing push button, so this has to follow the layout and the
    // BlaetterGruppe call that is given the browsing ids.
    auto verbinde = [this](int nId, auto f) {
        connect(qobject_cast<QPushButton*>(GetDlgItem(nId)), &QPushButton::clicked, this, f);
    };
    verbinde(IDC_NEU, &CDlgAdrV2::OnNeu);
    verbinde(IDC_AKTUALL, &CDlgAdrV2::OnSpeichern);
    verbinde(IDC_LOESCH, &CDlgAdrV2::OnLoesch);
    verbinde(IDC_SUCHE, &CDlgAdrV2::OnSuche);
    verbinde(IDC_ZURUECKBL, &CDlgAdrV2::OnZurueck);
    verbinde(IDC_VORBL, &CDlgAdrV2::OnVor);
    verbinde(IDC_EMPFAENGER, [this] { done(ERGEBNIS_EMPFAENGER); });
    verbinde(IDC_STANDORT, [this] { done(ERGEBNIS_STANDORT); });
    verbinde(brn::IDC_ABBRECHEN, &CDlgAdrV2::reject);
    verbinde(IDC_ORTE_DLG, &CDlgAdrV2::OnOrteDialog);
    verbinde(IDC_MATCH_LISTE, &CDlgAdrV2::OnMatchListe);
    // activated reports a choice by the user and stays silent when OnPlzGeaendert refills the
    // list, so a refill does not run OnOrtGewaehlt.
    connect(m_pOrt, &QComboBox::activated, this, &CDlgAdrV2::OnOrtGewaehlt);
    // Keys in an editable combo box go to its inner line edit as well as to the box, so
    // eventFilter has to watch both to catch F4.
    m_pOrt->installEventFilter(this);
    if (m_pOrt->lineEdit()) m_pOrt->lineEdit()->installEventFilter(this);
    Hervorheben(gruppe);
}

void CDlgAdrV2::OnInitDialog()
{
    SetzeToolTips(*this, {{IDC_MATCH_LISTE, 10438}, {IDC_ORTE_DLG, 10439}, {IDC_EMPFAENGER, 10440},
                          {IDC_STANDORT, 10441}, {IDC_NEU, 10442}, {IDC_AKTUALL, 10443}, {IDC_LOESCH, 10444},
                          {IDC_SUCHE, 10445}, {IDC_ZURUECKBL, 10446}, {IDC_VORBL, 10447},
                          {brn::ID_ZID_HILFE, 10423}, {brn::IDC_ABBRECHEN, 10424}});
    // These values have to be registered before the base's OnInitDialog, so that they take part
    // when the first record is shown.
    for (CWString* w : {&m_cwsMatch, &m_cwsEMail, &m_cwsURL, &m_cwsRabatt, &m_cwsHandy}) AddWert(w);
    // Ten characters are also the width of the code column in the match-code list.
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MATCH))) e->setMaxLength(10);
    if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(IDC_HANDY))) e->setMaxLength(15);
    // The place value moves from the hidden edit to the combo box before the first record is read.
    RemoveWert(&m_cwsOrt);
    m_cwsOrt.m_nID = IDC_ORT_COMBO;
    CDlgAdr::OnInitDialog();
    if (QWidget* alt = GetDlgItem(IDC_ORT)) alt->hide();
    ExchangeWerte(false);
}

// The added values are filled before the base call, because the base puts the values into the
// controls; the other way round they would show the previous record.
void CDlgAdrV2::LeseDatensatz()
{
    if (CAdresseTab* t = Tabelle()) {
        m_cwsMatch.m_cs = t->m_MATCH.GetStr();
        m_cwsEMail.m_cs = t->m_EMAIL.GetStr();
        m_cwsURL.m_cs = t->m_URL.GetStr();
        // The discount group is kept in the field m_DUMMY and goes through GetText and SetText,
        // unlike its neighbours.
        m_cwsRabatt.m_cs = t->m_DUMMY.GetText();
        m_cwsHandy.m_cs = t->m_HANDY.GetStr();
    }
    CDlgAdr::LeseDatensatz();
}

bool CDlgAdrV2::SchreibeDatensatz()
{
    // The controls are read first, or the fields below would get the values from before the user's
    // typing.
    ExchangeWerte(true);
    if (CAdresseTab* t = Tabelle()) {
        t->m_MATCH.SetStr(m_cwsMatch.m_cs);
        t->m_EMAIL.SetStr(m_cwsEMail.m_cs);
        t->m_URL.SetStr(m_cwsURL.m_cs);
        t->m_DUMMY.SetText(m_cwsRabatt.m_cs);
        t->m_HANDY.SetStr(m_cwsHandy.m_cs);
    }
    // The base comes last because it flushes the table: the added fields have to be in the record
    // by then. Without a table it returns false.
    return CDlgAdr::SchreibeDatensatz();
}

bool CDlgAdrV2::FormularLeer()
{
    // The base call also reads the controls, so the values tested below are current; it has to
    // stay in front.
    if (!CDlgAdr::FormularLeer()) return false;
    for (const CWString* w : {&m_cwsMatch, &m_cwsEMail, &m_cwsURL, &m_cwsHandy})
        if (!w->m_cs.empty()) return false;
    return true;
}

long CDlgAdrV2::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    // A finished change of the postcode refills the place list; other changed values go on to the
    // base.
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT && msg.Wert() == &m_cwsPLZ) {
        OnPlzGeaendert();
        return 1;
    }
    if (msg.nMsg == brn::ui::WM_ZID_AUSWAHL) {
        if (msg.Wert() == &m_cwsPLZ || msg.Wert() == &m_cwsOrt) OnOrtSuche();
        if (msg.Wert() == &m_cwsMatch) OnMatchListe();
        // The choice key counts as handled for every value, also for one without a list here, and
        // does not reach the base.
        return 1;
    }
    return CDlgAdr::OnZidMsg(msg);
}

void CDlgAdrV2::OnPlzGeaendert()
{
    // The typed place has to be in m_cwsOrt before the combo box is cleared, since clearing also
    // empties its edit.
    ExchangeWerte(true);
    m_pOrt->clear();
    if (CPlzOrtTab* orte = OffeneOrte()) {
        AuswahlListe liste;
        const bool bErster = orte->FillOrtCombo(m_cwsPLZ.m_cs, m_cwsOrt.m_cs, liste);
        QStringList texte;
        for (const ListenZeile& z : liste.zeilen) texte << Q(z.text);
        // A sorted list, as the combo box sorts its lines.
        std::sort(texte.begin(), texte.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        // Adding lines to an empty combo box makes the first one current and shows it. The closing
        // ExchangeWerte puts the place from m_cwsOrt back over it.
        m_pOrt->addItems(texte);
        if (bErster) {
            m_pOrt->setCurrentText(Q(m_cwsOrt.m_cs));
            std::string land;
            // The call is made for the region it delivers in land; the height only tells whether
            // the place was found. A result not above kKeineHoehe leaves the field as the user had
            // it.
            if (orte->GetGeoHoehe(m_cwsPLZ.m_cs, m_cwsOrt.m_cs, &land) > CPlzOrtTab::kKeineHoehe) m_cwsLand.m_cs = land;
        }
    }
    ExchangeWerte(false);
}

void CDlgAdrV2::OnOrtGewaehlt()
{
    // This brings the chosen place into m_cwsOrt, which the lookup needs together with the
    // postcode; several places can share one postcode.
    ExchangeWerte(true);
    std::string land;
    if (CPlzOrtTab* orte = OffeneOrte(); orte && orte->GetGeoHoehe(m_cwsPLZ.m_cs, m_cwsOrt.m_cs, &land) > CPlzOrtTab::kKeineHoehe)
        m_cwsLand.m_cs = land;
    ExchangeWerte(false);
}

void CDlgAdrV2::OnOrtSuche()
{
    CDlgOrteSearch dlg(this);
    dlg.m_nSortierung = 1;
    // IDOK alone is not enough: the search may end without a record, and a number of 0 or below
    // leaves the form untouched.
    if (dlg.exec() != brn::IDOK || dlg.m_lSatzNr <= 0) return;
    CPlzOrtTab* orte = OffeneOrte();
    if (!orte || orte->GetData()->Go(dlg.m_lSatzNr) != 0) return;
    // The other fields may hold unsaved typing. Without this read, the ExchangeWerte(false) at the
    // end would overwrite them with older values.
    ExchangeWerte(true);
    m_cwsOrt.m_cs = orte->m_ORT.GetStr();
    m_cwsPLZ.m_cs = orte->m_PLZ.GetStr();
    m_cwsLand.m_cs = orte->m_LAND.GetStr();
    ExchangeWerte(false);
}

void CDlgAdrV2::OnOrteDialog()
{
    CDlgOrte dlg(this);
    if (dlg.exec() != brn::IDOK) return;
    ExchangeWerte(true);
    // This dialog hands its result back in members, so the place table need not be positioned as
    // in OnOrtSuche.
    m_cwsPLZ.m_cs = dlg.m_strPLZ;
    m_cwsOrt.m_cs = dlg.m_strOrt;
    m_cwsLand.m_cs = dlg.m_strLand;
    ExchangeWerte(false);
}

void CDlgAdrV2::OnMatchListe()
{
    CAdresseTab* t = Tabelle();
    if (!t) return;
    brn::CXBaseTable& d = *t->GetData();
    // The list dialog runs through the whole table and moves its current record, so the place is
    // noted here and serves as the way back after cancel.
    long nSatz = d.RecNo();
    // An empty table has nothing to choose from, so the list is not opened and the form keeps its
    // contents.
    if (d.RecCount() == 0 || (d.Bof() && d.Eof())) return;
    CDlgAdrSucheV2 dlg(this);
    // 0 means the list ended without a record, for instance after the last one was deleted; the
    // noted number then stays in force.
    if (dlg.exec() == brn::IDOK && dlg.m_lSatzNr != 0) nSatz = dlg.m_lSatzNr;
    if (nSatz != 0) d.Go(nSatz);
    // Also after cancel: unsaved changes in the form are dropped.
    LeseDatensatz();
}

bool CDlgAdrV2::eventFilter(QObject* o, QEvent* e)
{
    // Both objects on which the constructor installed the filter are recognised; events of other
    // objects go straight to the base.
    const bool bOrt = o == m_pOrt || (m_pOrt && o == m_pOrt->lineEdit());
    if (bOrt && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Alt+F4 is let through, because it closes the window.
        if (k->key() == Qt::Key_F4 && !(k->modifiers() & Qt::AltModifier)) {
            // F4 acts on release, as in the typed fields; the press must not open the list.
            e->accept();
            // A held key sends repeated releases, and only the real one counts. The queued call
            // opens the search after this event has been dealt with, so the modal dialog does not
            // run inside the filter.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat())
                QMetaObject::invokeMethod(this, &CDlgAdrV2::OnOrtSuche, Qt::QueuedConnection);
            // Stopping the event here keeps F4 from the combo box, which would open its own list
            // on it.
            return true;
        }
    }
    return CDlgAdr::eventFilter(o, e);
}
