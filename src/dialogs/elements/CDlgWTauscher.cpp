/*
 * Edits a working copy of a heat exchanger on one page. The constructor lays out plain Qt controls
 * under their ids and then binds typed fields and lists to the copy's values; OnInitDialog
 * registers the values, fills the lists and runs the selection handlers. OnUebergang and Form read
 * the controls into the copy, decide which of two values owns a shared edit and show the result
 * again, so a control must be shown before it is read. OnSelchangeOrt tells the owner by message
 * whether a position page applies, and Pruefe turns the input into the status that SaveAndClose
 * reports.
 */
#include "dialogs/elements/CDlgWTauscher.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/CDlgSplittRohr.h"
#include "dialogs/elements/GeraetLageSeite.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CWTauscher.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CCustComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

enum : int { IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11 };
constexpr int IDS_RUND = 196;  // "rund" .. "oval"
constexpr int IDS_WINKEL = 10170, IDS_ZETA = 10171;
constexpr int IDS_UEBERGANG_ERSTER = 10586;  // "Übergang scharfkantig;@%d" .. "nicht berücksichtigen;@%d"
// In the order of the transition kinds: the number at index i fills the %d of string
// IDS_UEBERGANG_ERSTER + i, so kind 1 gives string 10587 with picture 424. Strings and pictures
// must be extended together.
constexpr int kUebergangBilder[] = {453, 424, 425, 409};
constexpr int IDS_ORT_VERB = 10764, IDS_ORT_SCHORN = 10765;
constexpr int IDH_WTAUSCHER = 202;
constexpr int IDC_EH_TW = 1573, IDC_EH_PW = 1042, IDC_EH_VOL = 1046;

}  // namespace

CDlgWTauscher::CDlgWTauscher(CWTauscher& kopie, CBrantelDoc* pDoc, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_WT(kopie), m_pDoc(pDoc)
{
    m_nHilfeId = IDH_WTAUSCHER;
    for (int id : {IDC_GRUPPE_KENNWERTE, IDC_GRUPPE_EIN, IDC_GRUPPE_AUS, IDC_GRUPPE_UEBERGANG, IDC_GRUPPE_ORT})
        AddHighlightId(id);
    auto label = [this](const char* text, int nId = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    auto gruppe = [this](const char* titel, int nId) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        SetControlId(g, nId);
        return g;
    };

    auto* haupt = new QVBoxLayout(this);
    auto* gK = gruppe("Kennwerte", IDC_GRUPPE_KENNWERTE);
    auto* k = new QGridLayout(gK);
    int r = 0;
    // The unary plus makes the enumerator an int, so the first pair fixes the element type as a
    // pair of text and int, and the braced ones after it convert to it.
    for (auto [text, nId] : {std::pair{"&Hersteller", +IDC_HERSTELLER}, {"T&yp", +IDC_TYP}, {"&Baujahr", +IDC_BAUJAHR}}) {
        k->addWidget(label(text), r, 0);
        k->addWidget(edit(nId), r++, 1, 1, 3);
    }
    k->addWidget(label("Volllast"), r, 1, Qt::AlignHCenter);
    k->addWidget(label("Teillast"), r++, 2, Qt::AlignHCenter);
    const struct {
        const char* text;
        int nVoll, nTeil, nEinheit;
    } lastfaelle[] = {{"Austritts&temperatur", IDC_TW_VOLL, IDC_TW_TEIL, IDC_EH_TW},
                      {"&Förderdruck", IDC_PW_VOLL, IDC_PW_TEIL, IDC_EH_PW},
                      {"Volumenstrom", IDC_VOL_VOLL, IDC_VOL_TEIL, IDC_EH_VOL}};
    for (const auto& z : lastfaelle) {
        k->addWidget(label(z.text), r, 0);
        k->addWidget(edit(z.nVoll), r, 1);
        k->addWidget(edit(z.nTeil), r, 2);
        auto* e = label("", z.nEinheit);
        e->setMinimumWidth(50);
        k->addWidget(e, r++, 3);
    }
    k->setColumnStretch(1, 1);
    k->setColumnStretch(2, 1);
    haupt->addWidget(gK);

    // Builds one socket group. The captions set here are only a start, as Form renames the first
    // row and shows or hides the second by the chosen shape. The order of the shapes is the stored
    // number, 0 for rund up to 3 for oval.
    auto stutzen = [&](const char* titel, int nGruppe, int nForm, int nLbl1, int nD, int nEh1, int nLbl2, int nW2,
                       int nEh2) {
        auto* g = gruppe(titel, nGruppe);
        auto* s = new QGridLayout(g);
        s->addWidget(label("Form"), 0, 0);
        auto* form = new QComboBox(this);
        SetControlId(form, nForm);
        form->addItems({"rund", "quadratisch", "rechteckig", "oval"});
        s->addWidget(form, 0, 1, 1, 2);
        s->addWidget(label("&Durchmesser", nLbl1), 1, 0);
        s->addWidget(edit(nD), 1, 1);
        auto* e1 = label("m", nEh1);
        e1->setMinimumWidth(30);
        s->addWidget(e1, 1, 2);
        s->addWidget(label("lichte Weite &2", nLbl2), 2, 0);
        s->addWidget(edit(nW2), 2, 1);
        s->addWidget(label("m", nEh2), 2, 2);
        s->setColumnStretch(1, 1);
        s->setRowStretch(3, 1);
        return g;
    };
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(stutzen("Stutzen &Eintritt", IDC_GRUPPE_EIN, IDC_FORM_EIN, IDC_LBL_D_EIN, IDC_D_EIN, IDC_EH_D_EIN,
                             IDC_LBL_W2_EIN, IDC_W2_EIN, IDC_EH_W2_EIN));
    mitte->addWidget(stutzen("Stutzen &Austritt", IDC_GRUPPE_AUS, IDC_FORM_AUS, IDC_LBL_D_AUS, IDC_D_AUS, IDC_EH_D_AUS,
                             IDC_LBL_W2_AUS, IDC_W2_AUS, IDC_EH_W2_AUS));
    haupt->addLayout(mitte);

    auto* unten = new QHBoxLayout;
    auto* gU = gruppe("Über&gang am Abschnittseintritt", IDC_GRUPPE_UEBERGANG);
    auto* u = new QGridLayout(gU);
    auto* ue = new QComboBox(this);
    SetControlId(ue, IDC_UEBERGANG);
    u->addWidget(ue, 0, 0, 1, 3);
    u->addWidget(label("Wert", IDC_LBL_UEBERGANG), 1, 0);
    u->addWidget(edit(IDC_UEBERGANG_WERT), 1, 1);
    auto* grad = label("°", IDC_EH_UEBERGANG);
    grad->setMinimumWidth(20);
    u->addWidget(grad, 1, 2);
    u->setColumnStretch(1, 1);
    unten->addWidget(gU, 1);
    auto* gO = gruppe("Einbauort", IDC_GRUPPE_ORT);
    auto* o = new QVBoxLayout(gO);
    auto* ort = new QComboBox(this);
    SetControlId(ort, IDC_ORT);
    o->addWidget(ort);
    o->addStretch(1);
    unten->addWidget(gO, 1);
    haupt->addLayout(unten);
    haupt->addStretch(1);

    CWTauscher& w = m_WT;
    // Clear width 1 of both sockets and the manual zeta are not in this list: each shares an edit
    // that Form or OnUebergang points at it when its turn comes.
    for (CWerte* v : std::initializer_list<CWerte*>{&w.csHersteller, &w.csTyp, &w.csBaujahr, &w.cwdTwVoll, &w.cwdTwTeil,
                                                    &w.cwdPwVoll, &w.cwdPwTeil, &w.cwdVolumenVoll, &w.cwdVolumenTeil,
                                                    &w.cwdDEin, &w.cwdWeite2Ein, &w.cwdDAus, &w.cwdWeite2Aus,
                                                    &w.zetaListe.m_cwdEintrittWkl})
        (new CParsedEdit)->BindWert(v, this);
    for (CWShort* f : {&w.cwsFormEin, &w.cwsFormAus})
        (new CMyComboBox)->BindWert(f, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, f->m_nTasten);
    auto* uebergang = new CCustComboBox;
    uebergang->m_nItemHoeheListe = 20;
    uebergang->BindWert(&w.zetaListe.m_cwsEintrittArt, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, WT_HILFE);

    // Connected after the binding, because GetDlgItem then returns the bound lists. The activated
    // signal comes only from a choice by the user, so setting a list in code starts no handler and
    // OnInitDialog has to call them itself.
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_UEBERGANG)), &QComboBox::activated, this, &CDlgWTauscher::OnUebergang);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM_EIN)), &QComboBox::activated, this, &CDlgWTauscher::OnFormEin);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM_AUS)), &QComboBox::activated, this, &CDlgWTauscher::OnFormAus);
    connect(Ort(), &QComboBox::activated, this, &CDlgWTauscher::OnSelchangeOrt);
    brn::ui::SetzeKurzwahlPartner(this);
}

QComboBox* CDlgWTauscher::Ort() const { return qobject_cast<QComboBox*>(GetDlgItem(IDC_ORT)); }

void CDlgWTauscher::Zeige(int nId, bool bAn)
{
    if (QWidget* w = GetDlgItem(nId)) w->setVisible(bAn);
}

void CDlgWTauscher::Beschrifte(int nId, int nString)
{
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId))) l->setText(QString::fromStdString(brn::LoadString(nString)));
}

void CDlgWTauscher::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    CWTauscher& w = m_WT;
    if (!brn::AppIni().GetString("Global", "SprachKZ", "").empty())
        for (int id : {IDC_FORM_EIN, IDC_FORM_AUS}) FillComboFromStrings(id, IDS_RUND, IDS_RUND + 3);
    for (CWerte* v : std::initializer_list<CWerte*>{&w.csHersteller, &w.csTyp, &w.csBaujahr, &w.cwdTwVoll, &w.cwdTwTeil,
                                                    &w.cwdPwVoll, &w.cwdPwTeil, &w.cwdVolumenVoll, &w.cwdVolumenTeil,
                                                    &w.cwdDEin, &w.cwdWeite1Ein, &w.cwdWeite2Ein, &w.cwdDAus,
                                                    &w.cwdWeite1Aus, &w.cwdWeite2Aus, &w.zetaListe.m_cwdEintrittWkl,
                                                    &w.zetaListe.m_cwdEintrittZeta})
        AddWert(v);
    if (auto* ue = dynamic_cast<CCustComboBox*>(GetDlgItem(IDC_UEBERGANG))) {
        const QSignalBlocker sperre(ue);
        ue->ResetContent();
        for (int i = 0; i < 4; ++i)
            ue->AddString(brn::FormatString(IDS_UEBERGANG_ERSTER + i, kUebergangBilder[i]));
    }
    if (QComboBox* o = Ort()) {
        const QSignalBlocker sperre(o);
        o->clear();
        const CAufBauE* a = w.GetAufbau();
        // The data value, not the list position, names the place: where the layout has -1 in
        // AbsVerb the first entry is left out, and the vertical part stands at index 0 but still
        // means 2. Without a layout both are offered and none is selected.
        if (!a || a->AbsVerb.m_sW != -1) o->addItem(QString::fromStdString(brn::LoadString(IDS_ORT_VERB)), 1);
        o->addItem(QString::fromStdString(brn::LoadString(IDS_ORT_SCHORN)), 2);
        m_nOrtIndex = o->findData(a ? a->Waermetauscher.m_sW : -1);
        if (m_nOrtIndex >= 0) m_nOrt = o->itemData(m_nOrtIndex).toInt();
    }
    // The transition's zeta shares the angle's edit.
    w.zetaListe.m_cwdEintrittZeta.m_nID = w.zetaListe.m_cwdEintrittWkl.m_nID;
    ExchangeWerte(false);
    if (w.bTeillast == 0)
        for (int id : {IDC_TW_TEIL, IDC_PW_TEIL, IDC_VOL_TEIL})
            if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(id))) e->EnableWindow(false);
    // These run after the first display because each begins by reading the controls back; on
    // controls still empty that would overwrite the copy.
    OnUebergang();
    OnFormEin();
    OnFormAus();
    // Queued, so the place is announced only after this method has returned to the event loop;
    // OnSelchangeOrt sends messages to the owner and fills the position page the owner may have
    // set. The QPointer covers a page deleted in between.
    QPointer<CDlgWTauscher> selbst(this);
    QMetaObject::invokeMethod(this, [selbst] { if (selbst) selbst->OnSelchangeOrt(); }, Qt::QueuedConnection);
    if (QWidget* h = GetDlgItem(IDC_HERSTELLER)) h->setFocus();
}

bool CDlgWTauscher::DatenAustausch(bool bSpeichern)
{
    CWTauscher& w = m_WT;
    const std::pair<int, CWShort*> listen[] = {{IDC_FORM_EIN, &w.cwsFormEin},
                                               {IDC_FORM_AUS, &w.cwsFormAus},
                                               {IDC_UEBERGANG, &w.zetaListe.m_cwsEintrittArt}};
    for (auto [nId, pWert] : listen)
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(nId))) {
            if (bSpeichern) {
                // Without a selection the stored number stays. On display a number outside the
                // list shows no selection: with four shapes 3 is the last one shown, and 4 gives
                // -1.
                if (c->currentIndex() >= 0) pWert->m_sW = static_cast<short>(c->currentIndex());
            } else {
                const QSignalBlocker sperre(c);
                c->setCurrentIndex(pWert->m_sW >= 0 && pWert->m_sW < c->count() ? pWert->m_sW : -1);
            }
        }
    if (QComboBox* o = Ort()) {
        if (bSpeichern) {
            m_nOrtIndex = o->currentIndex();
        } else {
            const QSignalBlocker sperre(o);
            o->setCurrentIndex(m_nOrtIndex < o->count() ? m_nOrtIndex : -1);
        }
    }
    if (!bSpeichern) {
        // The socket units beside the second fields follow their values.
        for (auto [nId, pWert] : {std::pair<int, CWDouble*>{IDC_EH_W2_EIN, &w.cwdWeite2Ein},
                                  {IDC_EH_D_AUS, &w.cwdDAus}, {IDC_EH_W2_AUS, &w.cwdWeite2Aus}})
            if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId)))
                l->setText(QString::fromStdString(EinheitListe().GetEinheitName(pWert->m_nEinheit)));
    }
    return true;
}

// Gives the one value edit its meaning by the transition kind: the angle for a conical transition,
// the zeta for a manual one. For the other kinds the row is hidden and neither value is
// registered.
void CDlgWTauscher::OnUebergang()
{
    ExchangeWerte(true);
    CZeta& z = m_WT.zetaListe;
    auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_UEBERGANG_WERT));
    // Taking both out first leaves at most one registered, whichever was there before.
    RemoveWert(&z.m_cwdEintrittWkl);
    RemoveWert(&z.m_cwdEintrittZeta);
    const int nArt = z.m_cwsEintrittArt.m_sW;
    const bool bKonisch = nArt == CZeta::UA_KONISCH, bManuell = nArt == CZeta::UA_MANUELL;
    Zeige(IDC_LBL_UEBERGANG, bKonisch || bManuell);
    Zeige(IDC_UEBERGANG_WERT, bKonisch || bManuell);
    Zeige(IDC_EH_UEBERGANG, bKonisch);
    if (bKonisch) {
        Beschrifte(IDC_LBL_UEBERGANG, IDS_WINKEL);
        AddWert(&z.m_cwdEintrittWkl);
        if (e) e->m_pWert = &z.m_cwdEintrittWkl;
    } else if (bManuell) {
        Beschrifte(IDC_LBL_UEBERGANG, IDS_ZETA);
        AddWert(&z.m_cwdEintrittZeta);
        if (e) e->m_pWert = &z.m_cwdEintrittZeta;
    }
    if (e) e->SetGeaendert(false);
    if (!m_bKeinAustausch) {
        if (bManuell) {
            z.m_cwdEintrittZeta.m_nStatus = WS_EINGABE;
        } else {
            // A zeta typed for the manual kind is dropped as soon as another kind is chosen, so
            // coming back to manual starts at 0.
            z.m_cwdEintrittZeta.m_dW = 0.0;
            z.m_cwdEintrittZeta.m_nStatus = WS_NICHT_GESETZT;
        }
    }
    ExchangeWerte(false);
}

// Arranges one socket by its shape. Round (0) edits the diameter, square (1) clear width 1 in the
// same edit, rectangular (2) and oval (3) clear width 1 there and clear width 2 in the second row.
void CDlgWTauscher::Form(bool bEin)
{
    ExchangeWerte(true);
    CWTauscher& w = m_WT;
    const int nForm = (bEin ? w.cwsFormEin : w.cwsFormAus).m_sW;
    CWDouble& d = bEin ? w.cwdDEin : w.cwdDAus;
    CWDouble& w1 = bEin ? w.cwdWeite1Ein : w.cwdWeite1Aus;
    CWDouble& w2 = bEin ? w.cwdWeite2Ein : w.cwdWeite2Aus;
    const int nLbl1 = bEin ? IDC_LBL_D_EIN : IDC_LBL_D_AUS, nLbl2 = bEin ? IDC_LBL_W2_EIN : IDC_LBL_W2_AUS;
    const int nFeld2 = bEin ? IDC_W2_EIN : IDC_W2_AUS, nEh2 = bEin ? IDC_EH_W2_EIN : IDC_EH_W2_AUS;
    const bool bZwei = nForm == 2 || nForm == 3;
    RemoveWert(&d);
    RemoveWert(&w1);
    RemoveWert(&w2);
    CWDouble* erstes = &w1;
    if (nForm == 0) {
        Beschrifte(nLbl1, IDS_DURCHMESSER);
        erstes = &d;
    } else if (!bZwei) {
        Beschrifte(nLbl1, IDS_LICHTE_WEITE);
    } else {
        Beschrifte(nLbl1, IDS_LICHTE_WEITE_1);
        Beschrifte(nLbl2, IDS_LICHTE_WEITE_2);
    }
    AddWert(erstes);
    if (bZwei) AddWert(&w2);
    for (int id : {nLbl2, nFeld2, nEh2}) Zeige(id, bZwei);
    // Only a real change of the value resets the mark: from rectangular to oval the edit keeps
    // clear width 1 and its changed state, from round to square it moves from diameter to width.
    if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(bEin ? IDC_D_EIN : IDC_D_AUS)); e && e->m_pWert != erstes) {
        e->m_pWert = erstes;
        e->SetGeaendert(false);
    }
    ExchangeWerte(false);
}

void CDlgWTauscher::OnFormEin() { Form(true); }
void CDlgWTauscher::OnFormAus() { Form(false); }

void CDlgWTauscher::OnSelchangeOrt()
{
    ExchangeWerte(true);
    QComboBox* o = Ort();
    if (!o || o->currentIndex() < 0) return;
    m_nOrtIndex = o->currentIndex();
    m_nOrt = o->itemData(m_nOrtIndex).toInt();
    m_bLageAktiv = true;
    // The position page is filled for the chosen place when both it and the document exist. If
    // that fails, the owner is told to remove the entry and m_bLageAktiv goes off, which makes
    // UebernehmeLage do nothing. Without a position page the entry message below still goes out.
    if (m_pLage && m_pDoc &&
        !brn::dlg::FuelleLageSeite(*m_pLage, *m_pDoc, DwRohrVorWTauscher, DwRohrNachWTauscher, m_nOrt)) {
        m_bLageAktiv = false;
        brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAGLOESCHEN, 1L);
        return;
    }
    brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAG, 0L);
}

// A child with data 1 is the position entry, so calling this again adds no second one.
void CDlgWTauscher::InsertTreeItems(CMaskenItem& item)
{
    for (const CMaskenItem& k : item.kinder)
        if (k.nDaten == 1) return;
    item.AddKind("Lage", 1, 1);
}

// Reads the controls, applies the position page, validates the values and lets a faulty resistance
// list overrule the outcome. Cross-sections are calculated only for valid input; otherwise that
// step is skipped. The result goes to both the copy and m_nResult.
int CDlgWTauscher::Pruefe()
{
    ExchangeWerte(true);
    if (m_pLage) m_pLage->Apply();
    CWTauscher& w = m_WT;
    int n = ValidateWerte();
    if (w.zetaListe.m_nStatus == CISCBase::STATUS_FEHLERHAFT) n = CISCBase::STATUS_FEHLERHAFT;
    // The square socket's side is entered as clear width 1; the cross-section reads it from the
    // diameter field.
    if (w.cwsFormEin.m_sW == QUERSCHNITT_QUADRAT) w.cwdDEin.m_dW = w.cwdWeite1Ein.m_dW;
    if (w.cwsFormAus.m_sW == QUERSCHNITT_QUADRAT) w.cwdDAus.m_dW = w.cwdWeite1Aus.m_dW;
    if (n == CISCBase::STATUS_GUELTIG) w.CalcQuerschnitte();
    w.m_nStatus = n;
    m_nResult = n;
    return n;
}

// Only a field that cannot be read keeps the page open, with the focus put on it. Faulty but
// readable input still ends the page, with the status from Pruefe passed on.
void CDlgWTauscher::SaveAndClose()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    Pruefe();
    MeldeEnde(m_nResult, static_cast<long>(IDD));
}

// The page does not close itself: it posts a request to its owner, with a QPointer that turns null
// if the page is gone by the time it is handled.
void CDlgWTauscher::reject()
{
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}

// Answers false and touches no section as long as there is no position page, no document, or no
// active position set by OnSelchangeOrt.
bool CDlgWTauscher::UebernehmeLage()
{
    if (!m_pLage || !m_bLageAktiv || !m_pDoc) return false;
    return brn::dlg::UebernehmeLageSeite(*m_pLage, *m_pDoc, DwRohrVorWTauscher, DwRohrNachWTauscher, m_nOrt);
}
