/*
 * Edits lengths, surface zones and cross-sections directly in the section copy the caller passes
 * in. Some fields serve two values: the layout methods point them at a diameter or a width, at a
 * share or a length, and keep the list of registered values in step with what is visible. A change
 * therefore runs in a fixed order: save the fields, alter the copy, tell the section through
 * WertGeaendert, load the fields again. Keys and arrows arrive in OnZidMsg, and OnSeiteGezeigt
 * adjusts the page to the copy at each showing. m_bDhGesetzt and m_nFormGeladen record what the
 * user changed here, so that neither proposals nor other pages' settings get lost.
 */
#include "dialogs/elements/CDlgGeomet.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "elements/sections/CRohr.h"
#include "elements/sections/SystemFormen.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CMEinheitListe.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/CUpDown.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;
using brn::ui::ZidNachricht;

namespace {

constexpr int IDH_GEOMETRIE = 167;
constexpr int IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11;
constexpr int IDS_ZONE1_LAENGE = 80, IDS_ZONE1_ANTEIL = 83;
// The range holds one text per form in the order of the form numbers: 196 is form 0, 199 is form
// 3.
constexpr int IDS_FORM_ERSTE = 196, IDS_FORM_LETZTE = 199;
constexpr int IDS_FORM_PASST_NICHT = 10258;
// Pictures of the picture table: connecting piece and chimney section.
constexpr int IDB_VERB_1 = 51, IDB_VERB_2 = 54, IDB_SCHORN_1 = 50, IDB_SCHORN_2 = 53;

// True as soon as the entry has content. The form lists then take their texts from the string
// table, and the zone for the installation room stays hidden.
bool SprachKz() { return !brn::AppIni().GetString("Global", "SprachKZ", "").empty(); }

}  // namespace

// The default answers "nothing chosen", so Auswahl leaves the section unchanged until a real
// selection dialog is installed. The arguments are the parent, the form, 1 for the shaft or 0 for
// the pipe, and the system number, -1 for none.
std::function<std::optional<CDlgGeomet::CInnenAuswahl>(QWidget*, int, int, int)> CDlgGeomet::s_fnInnenAuswahl =
    [](QWidget*, int, int, int) { return std::optional<CInnenAuswahl>(); };

// The page keeps a reference to kopie, so the copy must outlive it. The widgets are created first,
// because the binding at the end looks them up by control id.
CDlgGeomet::CDlgGeomet(CRohr& kopie, int nVorlage)
    : CBrnDialog(nVorlage, nullptr, &kopie, PROMPT_KEINE), m_Rohr(kopie)
{
    m_nHilfeId = IDH_GEOMETRIE;
    for (int id : {IDC_GRUPPE_HOEHE, IDC_GRUPPE_ZONEN, IDC_GRUPPE_ROHR, IDC_GRUPPE_SCHACHT}) AddHighlightId(id);

    auto label = [this](int nId, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    // A row of label, field and unit label (unit id 0: a fixed "m").
    auto zeile = [&](QGridLayout* g, int r, int nLabel, const char* text, int nFeld, int nEinheit) {
        g->addWidget(label(nLabel, text), r, 0);
        g->addWidget(edit(nFeld), r, 1);
        // The label of IDC_HGES also gets the fixed "m"; it has an id just so that the row can be
        // hidden for connecting pieces.
        auto* e = label(nEinheit, nEinheit && nEinheit != IDC_EH_HGES ? "" : "m");
        e->setMinimumWidth(30);
        g->addWidget(e, r, 2);
    };
    auto gruppe = [this](int nId, const char* text) {
        auto* g = new QGroupBox(QString::fromUtf8(text), this);
        SetControlId(g, nId);
        return g;
    };
    auto form = [this](int nId) {
        auto* c = new CMyComboBox(this);
        SetControlId(c, nId);
        // The position in the list is the stored form number: 0 round, 1 square, 2 rectangular, 3
        // oval. Reordering the items would change the meaning of stored sections.
        c->addItems({"rund", "quadratisch", "rechteckig", "oval"});
        return c;
    };

    auto* haupt = new QHBoxLayout(this);
    m_pLinks = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(m_pLinks, 1);
    haupt->addLayout(rechts, 1);

    auto* gHoehe = gruppe(IDC_GRUPPE_HOEHE, "Höhe/Länge");
    auto* gridH = new QGridLayout(gHoehe);
    zeile(gridH, 0, 0, "Gestreckte &Länge (L)", IDC_L, 1192);
    zeile(gridH, 1, 0, "Wirksame &Höhe (H)", IDC_H, 1191);
    zeile(gridH, 2, IDC_LBL_HGES, "Aufbauhöhe", IDC_HGES, IDC_EH_HGES);
    zeile(gridH, 3, IDC_LBL_UEBERSCHACHT, "- üb.&Schacht", IDC_UEBERSCHACHT, 1203);
    gridH->setColumnStretch(1, 1);
    m_pLinks->addWidget(gHoehe);

    auto* gZonen = gruppe(IDC_GRUPPE_ZONEN, "Geometrie");
    auto* gridZ = new QGridLayout(gZonen);
    zeile(gridZ, 0, IDC_LBL_FREI, "Mantelfläche - &Freien (1)", IDC_FREI, 1193);
    zeile(gridZ, 1, 0, "- &Kaltbereich (2)", IDC_KALT, 1194);
    zeile(gridZ, 2, 0, "- Wa&rmbereich (3)", IDC_WARM, 1647);
    zeile(gridZ, 3, IDC_LBL_RAUM, "- belüfteter Aufstellraum (4)", IDC_RAUM, 1717);
    gridZ->setColumnStretch(1, 1);
    m_pLinks->addWidget(gZonen);
    m_pLinks->addStretch(1);

    auto* gSchacht = gruppe(IDC_GRUPPE_SCHACHT, "Schacht");
    auto* gridS = new QGridLayout(gSchacht);
    gridS->addWidget(label(IDC_LBL_QFORM_SCHACHT, "Querschnitts&form"), 0, 0);
    gridS->addWidget(form(IDC_QFORM_SCHACHT), 0, 1, 1, 2);
    zeile(gridS, 1, IDC_LBL_DH_SCHACHT, "Durch&messer", IDC_DH_SCHACHT, 1184);
    zeile(gridS, 2, IDC_LBL_WEITE2_SCHACHT, "lichte Weite 2", IDC_WEITE2_SCHACHT, 1253);
    gridS->setColumnStretch(1, 1);
    rechts->addWidget(gSchacht);

    auto* gRohr = gruppe(IDC_GRUPPE_ROHR, "Einsatzrohr");
    auto* gridR = new QGridLayout(gRohr);
    gridR->addWidget(label(0, "&Querschnittsform"), 0, 0);
    gridR->addWidget(form(IDC_QFORM), 0, 1, 1, 2);
    zeile(gridR, 1, IDC_LBL_DH, "Durchmesser", IDC_DH, 1189);
    zeile(gridR, 2, IDC_LBL_WEITE2, "lichte Weite 2", IDC_WEITE2, 1190);
    gridR->setColumnStretch(1, 1);
    rechts->addWidget(gRohr);

    auto* schachtEingabe = new QCheckBox(QString::fromUtf8("Schachteingabe aktivieren"), this);
    SetControlId(schachtEingabe, IDC_SCHACHTEINGABE);
    rechts->addWidget(schachtEingabe);
    auto* bilder = new QHBoxLayout;
    for (int id : {IDC_BILD1, IDC_BILD2}) {
        auto* b = new QFrame(this);
        SetControlId(b, id);
        b->setMinimumSize(110, 110);
        bilder->addWidget(b);
    }
    rechts->addLayout(bilder);
    rechts->addStretch(1);

    // The first widths and the zone lengths are absent here because they have no field of their
    // own. QuerschnittLayout and ZonenBinden point the fields of the diameters and shares at them
    // when needed.
    CRohr& r = m_Rohr;
    for (CWerte* p : std::initializer_list<CWerte*>{&r.m_cwdL, &r.m_cwdH, &r.m_cwdHges, &r.m_cwdDh, &r.m_cwdWeite2,
                                                    &r.m_cwdAnteilKalt, &r.m_cwdAnteilFrei, &r.m_cwdAnteilWarm,
                                                    &r.m_cwdDhSchacht, &r.m_cwdWeite2Schacht,
                                                    &r.m_cwdLaengeUeberSchacht, &r.m_cwdAnteilRaum})
        (new CParsedEdit)->BindWert(p, this);
    // The form lists are bound for their keys (F2 keeps the form as default); their exchange is the
    // page's own.
    for (CWShort* p : {&r.m_cwsQForm, &r.m_cwsQFormSchacht})
        if (auto* c = dynamic_cast<CMyComboBox*>(GetDlgItem(p->m_nID)))
            c->BindWert(p, this, CMyComboBox::MODUS_NUR_LISTE, true, p->m_nPromptID, p->m_nTasten);
    // The inner pipe's arrows step to the next cross-section (WM_ZID_SPIN, answered by Spin).
    CUpDown::Neben(Edit(IDC_DH), IDC_SPIN_DH);

    // activated and clicked fire on user action, not on setCurrentIndex or setChecked, so loading
    // the page in DatenAustausch does not run these handlers.
    connect(Liste(IDC_QFORM), &QComboBox::activated, this, &CDlgGeomet::OnInnenForm);
    connect(Liste(IDC_QFORM_SCHACHT), &QComboBox::activated, this, &CDlgGeomet::OnSchachtForm);
    connect(schachtEingabe, &QCheckBox::clicked, this, &CDlgGeomet::OnSchachtEingabe);
    brn::ui::SetzeKurzwahlPartner(this);
}

CParsedEdit* CDlgGeomet::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }
QComboBox* CDlgGeomet::Liste(int nId) const { return qobject_cast<QComboBox*>(GetDlgItem(nId)); }
QCheckBox* CDlgGeomet::Schalter(int nId) const { return qobject_cast<QCheckBox*>(GetDlgItem(nId)); }

int CDlgGeomet::Art() const { return m_Rohr.GetArt(); }

void CDlgGeomet::Zeige(int nId, bool bAn)
{
    if (QWidget* c = GetDlgItem(nId)) c->setVisible(bAn);
}

// The double "&&" is parked as character 1 while single ones are removed, then comes back as one
// "&": "A && &B" becomes "A & B". A label with a buddy keeps its mnemonic.
void CDlgGeomet::Beschrifte(int nId, int nString)
{
    auto* l = qobject_cast<QLabel*>(GetDlgItem(nId));
    if (!l) return;
    QString text = QString::fromStdString(brn::LoadString(nString));
    // Without a field to jump to, the label would show the mnemonic's "&" as it is.
    if (!l->buddy()) text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), '&');
    l->setText(text);
}

// Prepares the page once: register values, hide what does not apply to this kind of section, lay
// out the cross-sections, bind the zones, and load the fields last.
void CDlgGeomet::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // A hosted page shares the prompt line of the window that hosts it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            // The page's own prompt line is given up before the pointer is overwritten with that
            // of the nearest host having one. deleteLater leaves the deletion to the event loop.
            if (m_pPrompt) m_pPrompt->deleteLater();
            m_pPrompt = host->m_pPrompt;
            break;
        }
    // While this flag is set, SystemFormCheck replaces an unsuitable form without asking. It is
    // cleared just before the load at the end.
    m_bKeinAustausch = 1;
    CRohr& r = m_Rohr;
    const bool bEinwandig = Art() == CRohr::ART_OHNE_SCHACHT;
    if (bEinwandig) {
        // One cross-section group in the shaft's place, without a caption.
        Zeige(IDC_GRUPPE_SCHACHT, false);
        if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(IDC_GRUPPE_ROHR))) g->setTitle(QString());
    }
    for (CWerte* p : std::initializer_list<CWerte*>{&r.m_cwdL, &r.m_cwdH, &r.m_cwdDh, &r.m_cwdAnteilKalt,
                                                    &r.m_cwdAnteilFrei, &r.m_cwdAnteilWarm, &r.m_cwdAnteilRaum,
                                                    &r.m_cwdDhSchacht, &r.m_cwdLaengeUeberSchacht})
        AddWert(p);
    if (CParsedEdit* e = Edit(IDC_RAUM)) e->SetReadOnly(true);
    // Connecting pieces have no such height: the row is hidden and its value stays unregistered,
    // so it is not checked.
    if (!r.m_bVerb) {
        AddWert(&r.m_cwdHges);
    } else {
        for (int id : std::initializer_list<int>{IDC_LBL_HGES, IDC_HGES, IDC_EH_HGES}) Zeige(id, false);
    }
    if (SprachKz()) {
        FillComboFromStrings(IDC_QFORM, IDS_FORM_ERSTE, IDS_FORM_LETZTE);
        FillComboFromStrings(IDC_QFORM_SCHACHT, IDS_FORM_ERSTE, IDS_FORM_LETZTE);
    }
    QuerschnittLayout(false);
    SystemFormCheck();

    CDocWertQuelle* doc = r.GetDokument();
    // The length above the shaft is offered just for a chimney section with a shaft whose
    // m_nBelegung equals the document's DwLetzterSchornAbschnitt. Without a document it stays
    // hidden.
    const bool bOben = !bEinwandig && !r.m_bVerb && doc && r.m_nBelegung == doc->GetWert(DwLetzterSchornAbschnitt).Int();
    if (!bEinwandig) QuerschnittLayout(true);
    for (int id : std::initializer_list<int>{IDC_LBL_UEBERSCHACHT, IDC_UEBERSCHACHT, 1203}) Zeige(id, bOben);
    // A hidden field is not checked.
    if (!bOben) RemoveWert(&r.m_cwdLaengeUeberSchacht);

    // Three cases: without a document the room row is hidden and the warm zone stays editable; a
    // document without the room also locks the warm zone; a document with it shows the row, unless
    // a language entry is set.
    m_bRaumZone = !SprachKz() && doc && doc->GetWert(DwMitAufstellraum, r.m_nBelegung).Int() != 0;
    // The choice between lengths and shares comes from the ini, where MantelUmschalten stores it.
    // It must be set before ZonenBinden, which reads it.
    r.m_bMantelLaenge = brn::AppIni().GetInt("MantelFl", "Einheit", 0) != 0 ? 1 : 0;
    for (int id : std::initializer_list<int>{IDC_LBL_RAUM, IDC_RAUM, 1717}) Zeige(id, m_bRaumZone);
    if (doc && doc->GetWert(DwMitAufstellraum, r.m_nBelegung).Int() == 0)
        if (CParsedEdit* e = Edit(IDC_WARM)) e->SetReadOnly(true);
    ZonenBinden();
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
}

bool CDlgGeomet::DatenAustausch(bool bSpeichern)
{
    // The construction-type page may set the forms of the same copy: a list is stored only when it
    // was changed here since it was loaded.
    CRohr& r = m_Rohr;
    // Example: the list was loaded with 0 and the other page sets the copy to 2. Saving finds the
    // index still at 0, equal to the loaded one, and leaves the 2 alone. If the user picks 1 here,
    // 1 is stored.
    const std::pair<int, CWShort*> formen[] = {{IDC_QFORM, &r.m_cwsQForm}, {IDC_QFORM_SCHACHT, &r.m_cwsQFormSchacht}};
    for (int i = 0; i < 2; ++i)
        if (QComboBox* c = Liste(formen[i].first)) {
            CWShort* pForm = formen[i].second;
            if (bSpeichern) {
                if (c->currentIndex() >= 0 && c->currentIndex() != m_nFormGeladen[i])
                    pForm->m_sW = static_cast<short>(c->currentIndex());
            } else {
                // A form number outside the list shows as no selection. As -1 is not stored
                // either, the number in the copy survives a save.
                c->setCurrentIndex(pForm->m_sW >= 0 && pForm->m_sW < c->count() ? pForm->m_sW : -1);
            }
            // Noted after saving too, so the same choice is not written a second time over a later
            // change from elsewhere.
            m_nFormGeladen[i] = c->currentIndex();
        }
    if (QCheckBox* b = Schalter(IDC_SCHACHTEINGABE)) {
        if (bSpeichern)
            r.m_bSchachtManuell = b->isChecked() ? 1 : 0;
        else
            b->setChecked(r.m_bSchachtManuell != 0);
    }
    return true;
}

// Fits the fields of pipe or shaft to the current form. The save comes first: it puts typed text
// into the value the field still points at, and the form handlers rely on the new choice being in
// the copy before nForm is read. Loading at the end replaces the texts.
void CDlgGeomet::QuerschnittLayout(bool bSchacht)
{
    ExchangeWerte(true);
    CRohr& r = m_Rohr;
    CWDouble& dh = bSchacht ? r.m_cwdDhSchacht : r.m_cwdDh;
    CWDouble& w1 = bSchacht ? r.m_cwdWeite1Schacht : r.m_cwdWeite1;
    CWDouble& w2 = bSchacht ? r.m_cwdWeite2Schacht : r.m_cwdWeite2;
    const int nForm = bSchacht ? r.m_cwsQFormSchacht.m_sW : r.m_cwsQForm.m_sW;
    const int nFeld = bSchacht ? IDC_DH_SCHACHT : IDC_DH;
    const int nLabel = bSchacht ? IDC_LBL_DH_SCHACHT : IDC_LBL_DH;
    const int zweite[] = {bSchacht ? IDC_LBL_WEITE2_SCHACHT : IDC_LBL_WEITE2, bSchacht ? IDC_WEITE2_SCHACHT : IDC_WEITE2,
                          bSchacht ? 1253 : 1190};
    Zeige(nLabel, true);
    Zeige(nFeld, true);
    CWDouble* erstes = &dh;
    // Form 0 edits the diameter, form 1 the first width in the same field, the others both widths.
    // Whatever is not shown is deregistered, so a hidden value cannot fail a check.
    if (nForm == 0 || nForm == 1) {
        Beschrifte(nLabel, nForm == 0 ? IDS_DURCHMESSER : IDS_LICHTE_WEITE);
        for (int id : zweite) Zeige(id, false);
        RemoveWert(&w2);
        RemoveWert(nForm == 0 ? &w1 : &dh);
        erstes = nForm == 0 ? &dh : &w1;
        AddWert(erstes);
    } else {
        Beschrifte(nLabel, IDS_LICHTE_WEITE_1);
        Beschrifte(zweite[0], IDS_LICHTE_WEITE_2);
        for (int id : zweite) Zeige(id, true);
        RemoveWert(&dh);
        AddWert(&w2);
        AddWert(&w1);
        erstes = &w1;
    }
    if (CParsedEdit* e = Edit(nFeld); e && e->m_pWert != erstes) {
        // The text in the field still belongs to the previous value. Without clearing the changed
        // mark it could pass for input to the new one, and ExchangeWerte would take it for a
        // diameter set by the user.
        e->m_pWert = erstes;
        e->SetGeaendert(false);
    }
    brn::ui::SetzeKurzwahlPartner(this);
    ExchangeWerte(false);
    // The second width's unit label, also where the section gives both widths one label id.
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(zweite[2])))
        l->setText(QString::fromStdString(EinheitListe().GetEinheitName(w2.m_nEinheit)));
}

// Checks the inner pipe's form against the chosen system. A system number of 0 or less, or a
// negative replacement, means there is nothing to correct.
void CDlgGeomet::SystemFormCheck()
{
    CRohr& r = m_Rohr;
    const int nSystem = r.GetHerstellerSys();
    if (nSystem <= 0) return;
    const int nErsatz = SystemFormErsatz(nSystem, r.m_cwsQForm.m_sW);
    if (nErsatz < 0) return;
    if (m_bKeinAustausch) {
        // During initialisation just a section with status 0 is corrected silently; others keep
        // their form at this point.
        if (r.m_nStatus != 0) return;
        r.m_cwsQForm.m_sW = static_cast<short>(nErsatz);
        // Brings the lists and m_nFormGeladen to the new form before QuerschnittLayout starts with
        // its save.
        DatenAustausch(false);
        QuerschnittLayout(false);
        return;
    }
    // The message box takes the focus. QPointer turns null if the widget is deleted meanwhile, and
    // the focus is given back just to a widget of this page.
    QPointer<QWidget> fokus = QApplication::focusWidget();
    if (brn::Messages().Show(brn::LoadString(IDS_FORM_PASST_NICHT), brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDYES) !=
        brn::IDYES)
        return;
    r.m_cwsQForm.m_sW = static_cast<short>(nErsatz);
    ExchangeWerte(false);
    // This leads back into SystemFormCheck. The loop ends because the replacement should need no
    // further replacement; a table naming an unsuitable one would bring the question again.
    OnInnenForm();
    if (fokus && isAncestorOf(fokus)) fokus->setFocus();
}

void CDlgGeomet::OnInnenForm()
{
    QuerschnittLayout(false);
    SystemFormCheck();
}

// No system check follows here, since SystemFormCheck looks at the inner pipe's form alone.
void CDlgGeomet::OnSchachtForm() { QuerschnittLayout(true); }

// The save carries the tick into m_bSchachtManuell before it is read. The layout is needed just
// when the group appears, as the shaft's form may have changed while it was hidden.
void CDlgGeomet::OnSchachtEingabe()
{
    ExchangeWerte(true);
    const bool bAn = m_Rohr.m_bSchachtManuell != 0;
    Zeige(IDC_GRUPPE_SCHACHT, bAn);
    if (bAn) QuerschnittLayout(true);
}

void CDlgGeomet::showEvent(QShowEvent* e)
{
    CBrnDialog::showEvent(e);
    OnSeiteGezeigt();
}

// Runs at each showing, so it picks up what was changed in the copy since the last one. It first
// applies the diameter proposal, then decides whether the shaft group is visible, and checks the
// system's form last, because that may open a question.
void CDlgGeomet::OnSeiteGezeigt()
{
    CRohr& r = m_Rohr;
    double dSchacht = 0.0;
    // The previous proposal serves as the starting point of the search. dSchacht stays 0 unless
    // the search supplies a matching shaft, and a 0 leaves the shaft as it is.
    r.m_dVorschlagDh = r.FindNaechsteWeite(r.m_dVorschlagDh, &dSchacht);
    // A new round section starts on the proposal; one without a proposal keeps what it has, and a
    // diameter the user set is never replaced (F3 proposes on request).
    if (r.m_nStatus == 0 && r.m_cwsQForm.m_sW == 0 && r.m_dVorschlagDh > 0.0 && !m_bDhGesetzt) {
        r.m_cwdDh.m_dW = r.m_dVorschlagDh;
        // With coupled cross-sections the shaft becomes round along with the pipe. Both sizes are
        // in place before the section is told of the change.
        if (r.IsQuerschnittGekoppelt() && dSchacht > 0.0) {
            r.m_cwsQFormSchacht.m_sW = 0;
            r.m_cwdDhSchacht.m_dW = dSchacht;
        }
        r.WertGeaendert(&r.m_cwdDh);
    }
    ExchangeWerte(false);
    Zeige(IDC_SCHACHTEINGABE, false);
    if (r.IsQuerschnittGekoppelt()) {
        Zeige(IDC_SCHACHTEINGABE, true);
        // Coupled and not entered by hand: the shaft follows from the pipe, so its fields stay
        // hidden and need no layout.
        if (r.m_bSchachtManuell == 0) {
            Zeige(IDC_GRUPPE_SCHACHT, false);
            SystemFormCheck();
            return;
        }
    } else if (Art() == CRohr::ART_OHNE_SCHACHT) {
        SystemFormCheck();
        return;
    }
    Zeige(IDC_GRUPPE_SCHACHT, true);
    QuerschnittLayout(true);
    SystemFormCheck();
}

// Gives each zone field either its share or its length: with m_bMantelLaenge set, IDC_KALT edits
// m_cwdLaengeKalt, otherwise m_cwdAnteilKalt. It does not move texts itself, so a caller saves
// before it if there may be input, and loads after it.
void CDlgGeomet::ZonenBinden()
{
    CRohr& r = m_Rohr;
    const bool bLaenge = r.m_bMantelLaenge != 0;
    const struct {
        int id;
        CWDouble* anteil;
        CWDouble* laenge;
    } zonen[] = {{IDC_FREI, &r.m_cwdAnteilFrei, &r.m_cwdLaengeFrei},
                 {IDC_KALT, &r.m_cwdAnteilKalt, &r.m_cwdLaengeKalt},
                 {IDC_WARM, &r.m_cwdAnteilWarm, &r.m_cwdLaengeWarm},
                 {IDC_RAUM, &r.m_cwdAnteilRaum, &r.m_cwdLaengeRaum}};
    for (const auto& z : zonen) {
        CWDouble* an = bLaenge ? z.laenge : z.anteil;
        RemoveWert(bLaenge ? z.anteil : z.laenge);
        // The shown value is taken out as well and added again below. That avoids a double
        // registration when the zones are bound again, and leaves the room value out while its row
        // is hidden.
        RemoveWert(an);
        if (CParsedEdit* e = Edit(z.id); e && e->m_pWert != an) {
            e->m_pWert = an;
            e->SetGeaendert(false);
        }
        if (z.id != IDC_RAUM || m_bRaumZone) AddWert(an);
    }
    Beschrifte(IDC_LBL_FREI, bLaenge ? IDS_ZONE1_LAENGE : IDS_ZONE1_ANTEIL);
    brn::ui::SetzeKurzwahlPartner(this);
}

// A key on one of the three share fields switches the zones to lengths, on one of the three length
// fields back to shares. A return of 0 means the value is no zone and the message goes on to the
// next handler.
long CDlgGeomet::MantelUmschalten(CWerte* pWert)
{
    CRohr& r = m_Rohr;
    const CWerte* anteile[] = {&r.m_cwdAnteilFrei, &r.m_cwdAnteilKalt, &r.m_cwdAnteilWarm};
    const CWerte* laengen[] = {&r.m_cwdLaengeFrei, &r.m_cwdLaengeKalt, &r.m_cwdLaengeWarm};
    const auto in = [pWert](const auto& liste) {
        for (const CWerte* p : liste)
            if (p == pWert) return true;
        return false;
    };
    const bool bAnteil = in(anteile);
    const bool bLaenge = in(laengen);
    if (!bAnteil && !bLaenge && pWert != &r.m_cwdAnteilRaum && pWert != &r.m_cwdLaengeRaum) return 0;
    ExchangeWerte(true);
    // The section's update sets the flag by the set the value belongs to: tell it first, then switch.
    if (bAnteil || bLaenge) r.WertGeaendert(pWert);
    r.m_bMantelLaenge = bAnteil ? 1 : 0;
    // Stored at once, so the next page opens with the same kind of input.
    brn::AppIni().WriteInt("MantelFl", "Einheit", r.m_bMantelLaenge);
    ZonenBinden();
    ExchangeWerte(false);
    return 1;
}

// Lets the user pick a cross-section from the table for pipe or shaft. It returns 0 just for
// values that are no cross-section; a cancelled choice returns 1, as the key has been dealt with.
long CDlgGeomet::Auswahl(CWerte* pWert)
{
    CRohr& r = m_Rohr;
    const bool bRohr = pWert == &r.m_cwdDh || pWert == &r.m_cwdWeite1;
    const bool bSchacht = pWert == &r.m_cwdDhSchacht || pWert == &r.m_cwdWeite1Schacht;
    if (!bRohr && !bSchacht) return 0;
    ExchangeWerte(true);
    const int nForm = bSchacht ? r.m_cwsQFormSchacht.m_sW : r.m_cwsQForm.m_sW;
    int nSystem = -1;
    // The system number is passed on just when the section's flag for this side is set; otherwise
    // -1 stands for no system.
    if (bSchacht ? r.m_bAuswahlSchacht : r.m_bAuswahlRohr) nSystem = bSchacht ? r.GetHerstellerSysSchacht() : r.GetHerstellerSys();
    const std::optional<CInnenAuswahl> wahl = s_fnInnenAuswahl ? s_fnInnenAuswahl(this, nForm, bSchacht ? 1 : 0, nSystem)
                                                               : std::nullopt;
    // The table may have been edited even though nothing was picked, so it is reloaded before
    // leaving. With a pick, the reload waits until the section has taken the new size.
    if (wahl && wahl->bTabelleGeaendert && !wahl->bGewaehlt) CRohr::LoadInnenTab();
    if (!wahl || !wahl->bGewaehlt) return 1;
    // From now on OnSeiteGezeigt must not put its proposal over the chosen diameter.
    if (bRohr) m_bDhGesetzt = true;
    CWDouble& dh = bSchacht ? r.m_cwdDhSchacht : r.m_cwdDh;
    CWDouble& w1 = bSchacht ? r.m_cwdWeite1Schacht : r.m_cwdWeite1;
    CWDouble& w2 = bSchacht ? r.m_cwdWeite2Schacht : r.m_cwdWeite2;
    // Round and square need one number, d1; the other forms also take d2 as the second width.
    if (nForm == 0) {
        dh.m_dW = wahl->d1;
    } else if (nForm == 1) {
        w1.m_dW = wahl->d1;
    } else {
        w1.m_dW = wahl->d1;
        w2.m_dW = wahl->d2;
    }
    r.WertGeaendert(nForm == 0 ? &dh : &w1);
    if (wahl->bTabelleGeaendert) CRohr::LoadInnenTab();
    ExchangeWerte(false);
    if (!r.IsQuerschnittGekoppelt()) return 1;
    // With coupled cross-sections the other side is looked up to match the one just chosen. If
    // that succeeds its form may differ too, so the lists are reloaded and that side's layout is
    // renewed.
    if (bRohr && r.FindSchachtZuInnenrohr()) {
        ExchangeWerte(false);
        DatenAustausch(false);
        // The shaft's layout waits for the next pass of the event loop, after this message has
        // been handled. The page may be gone by then, hence the guarded pointer.
        QTimer::singleShot(0, this, [p = QPointer<CDlgGeomet>(this)] {
            if (p) p->OnSchachtForm();
        });
    } else if (bSchacht && r.FindInnenrohrZuSchacht()) {
        ExchangeWerte(false);
        DatenAustausch(false);
        OnInnenForm();
    }
    return 1;
}

// Steps to the neighbouring cross-section for the arrows. Typed text is saved first, so the step
// starts from what the field shows. Coupled sections step through their table by direction alone,
// others step the pipe or the shaft separately.
long CDlgGeomet::Spin(long nRichtung, CWerte* pWert)
{
    CRohr& r = m_Rohr;
    const bool bRohr = pWert == &r.m_cwdDh || pWert == &r.m_cwdWeite1;
    const bool bSchacht = pWert == &r.m_cwdDhSchacht || pWert == &r.m_cwdWeite1Schacht;
    if (!bRohr && !bSchacht) return 0;
    ExchangeWerte(true);
    if (bRohr) m_bDhGesetzt = true;
    // Reduces the direction to two values: 0 stays 0, anything else, negative numbers included,
    // becomes 1.
    const int nRichtungZahl = nRichtung == 0 ? 0 : 1;
    if (r.IsQuerschnittGekoppelt()) {
        r.SetQuerschnittAusTabelle(nRichtungZahl);
    } else if (bRohr) {
        r.GetNextQuerschnitt(nRichtungZahl, r.m_cwsQForm.m_sW, r.m_cwdDh.m_dW, r.m_cwdWeite2.m_dW, r.m_cwdWeite1.m_dW,
                             false);
    } else {
        r.GetNextQuerschnitt(nRichtungZahl, r.m_cwsQFormSchacht.m_sW, r.m_cwdDhSchacht.m_dW,
                             r.m_cwdWeite2Schacht.m_dW, r.m_cwdWeite1Schacht.m_dW, true);
    }
    r.WertGeaendert(pWert);
    ExchangeWerte(false);
    return 1;
}

// Typing into the diameter counts as the user's own choice. This is tested before the base class
// saves, while the field still reports the change, and just when the field shows the diameter, not
// the first width.
int CDlgGeomet::ExchangeWerte(bool bSpeichern)
{
    if (bSpeichern)
        if (const CParsedEdit* e = Edit(IDC_DH); e && e->m_pWert == &m_Rohr.m_cwdDh && e->Geaendert()) m_bDhGesetzt = true;
    return CBrnDialog::ExchangeWerte(bSpeichern);
}

void CDlgGeomet::OnVorschlagDone(CWerte* pWert)
{
    // F3 put the proposal there: later showings may put it there again.
    if (pWert == &m_Rohr.m_cwdDh) m_bDhGesetzt = false;
    CBrnDialog::OnVorschlagDone(pWert);
}

// Prefers the shaft's list and falls back to the pipe's when the shaft group is hidden.
// isVisibleTo asks about visibility within this page, so it also answers correctly before the page
// itself is on screen.
void CDlgGeomet::FokusAufForm()
{
    const bool bEinwandig = Art() == CRohr::ART_OHNE_SCHACHT;
    QComboBox* c = Liste(bEinwandig ? IDC_QFORM : IDC_QFORM_SCHACHT);
    if (c && !c->isVisibleTo(this)) c = Liste(IDC_QFORM);
    if (c) c->setFocus();
}

// Offers each message to the page's own handlers first. A nonzero result ends the handling; on 0
// the base class gets the message.
long CDlgGeomet::OnZidMsg(const ZidNachricht& msg)
{
    using namespace brn::ui;
    switch (msg.nMsg) {
    case WM_ZID_VOREINSTELLUNG: {
        CRohr& r = m_Rohr;
        CWerte* w = msg.Wert();
        if (w != &r.m_cwsQForm && w != &r.m_cwsQFormSchacht) break;
        // Saves first so that the default written is the form now selected. Pipe and shaft have
        // separate keys in the section's ini group, and the cast holds because w is one of the two
        // form values here.
        ExchangeWerte(true);
        brn::AppIni().WriteInt(r.GetIniSection(), w == &r.m_cwsQForm ? "QFORM" : "QFORM_S",
                               static_cast<CWShort*>(w)->m_sW);
        break;  // then the toolkit's own F2
    }
    case WM_ZID_EINGABE:
        if (const long n = MantelUmschalten(msg.Wert())) return n;
        break;
    case WM_ZID_AUSWAHL:
        if (const long n = Auswahl(msg.Wert())) return n;
        break;
    case WM_ZID_SPIN:
        if (const long n = Spin(msg.WZahl(), msg.Wert())) return n;
        break;
    default: break;
    }
    return CBrnDialog::OnZidMsg(msg);
}

int CDlgGeomet::Bild1() const { return m_Rohr.m_bVerb ? IDB_VERB_1 : IDB_SCHORN_1; }
int CDlgGeomet::Bild2() const { return m_Rohr.m_bVerb ? IDB_VERB_2 : IDB_SCHORN_2; }

// The painter is created after the base class has finished, because Qt allows one active painter
// per widget. The two frames merely reserve the places for the pictures.
void CDlgGeomet::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD1, Bild1());
    DrawPicture(dc, IDC_BILD2, Bild2());
}
