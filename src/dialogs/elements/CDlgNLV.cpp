/*
 * Connects the controls of one secondary-air device with the page's working copy and keeps the
 * dependent lists, the group range and the curve in step. The selection handlers begin by storing
 * the controls, so input typed elsewhere on the page survives a change of list. A maker refills
 * the type list, a type sets the range of suitable groups, and a group leads to new coefficients
 * and a redrawn curve. The place is not written to the copy here: it is held in m_nOrt and
 * m_nOrtIndex, and m_bLageAktiv records whether the position page belongs to it. Tree entries and
 * closing go to the master as messages.
 */
#include "dialogs/elements/CDlgNLV.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CZetaZubTab.h"
#include "dialogs/elements/CDlgSplittRohr.h"
#include "dialogs/elements/GeraetLageSeite.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CNebenLuft.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CWndDiagKennlinie_NLV.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

constexpr int kZubehoerNlv = 3;  // accessory kind of the secondary-air devices
// IDS_EMPFEHLUNG takes one number, the recommended group counted from 1. IDS_BEREICH takes two,
// the ends of the type's range.
constexpr int IDS_EMPFEHLUNG = 261, IDS_BEREICH = 10694, IDS_UNGEEIGNET = 10695;
constexpr int IDS_ORT_ERSTER = 10756;  // "hinter Feuerstätte" .. "Abgasanlage, Abschnitt 2 und 3"
constexpr int IDH_NLV = 188;
// Ids of the unit labels beside the A0 and TLEIN fields; these two labels start empty, while the
// other rows carry a fixed unit text.
constexpr int IDC_EH_A0 = 1106, IDC_EH_TLEIN = 1107;

// Places 1, 2, 5 and 6 lie between two sections: there the position page divides them.
bool TeiltAbschnitte(int nOrt) { return nOrt == 1 || nOrt == 2 || nOrt == 5 || nOrt == 6; }

}  // namespace

// Plain Qt controls are laid out with their ids first, then bound to the copy's values. The
// connections must follow the binding, because Hersteller() and Typ() look for a CMyComboBox under
// the id and would otherwise answer null.
CDlgNLV::CDlgNLV(CNebenLuft& kopie, CBrantelDoc* pDoc, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_NebenLuft(kopie), m_pDoc(pDoc)
{
    m_nHilfeId = IDH_NLV;
    for (int id : {IDC_GRUPPE_HERSTELLER, IDC_GRUPPE_KENNWERTE, IDC_GRUPPE_ORT}) AddHighlightId(id);
    auto label = [this](const char* text, int nId = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto combo = [this](int nId) {
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        return c;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };

    auto* haupt = new QVBoxLayout(this);
    auto* gH = new QGroupBox(QString::fromUtf8("Hersteller / Typ"), this);
    SetControlId(gH, IDC_GRUPPE_HERSTELLER);
    auto* h = new QGridLayout(gH);
    h->addWidget(label("&Hersteller"), 0, 0);
    h->addWidget(combo(IDC_HERSTELLER), 0, 1);
    h->addWidget(label("&Typ"), 1, 0);
    h->addWidget(combo(IDC_TYP), 1, 1);
    h->addWidget(label("", IDC_BEREICH), 2, 1);
    h->addWidget(label("", IDC_EMPFEHLUNG), 3, 1);
    h->setColumnStretch(1, 1);
    haupt->addWidget(gH);

    auto* gK = new QGroupBox(QString::fromUtf8("Kennwerte"), this);
    SetControlId(gK, IDC_GRUPPE_KENNWERTE);
    auto* k = new QGridLayout(gK);
    auto* gruppe = combo(IDC_GRUPPE);
    // The list index is the stored group: index 0 is group 1, and index 6, the free input, equals
    // GRUPPE_EINGABE. A changed order would alter the meaning of stored values.
    gruppe->addItems({"1", "2", "3", "4", "5", "6", "Eingabe"});
    k->addWidget(label("&Gruppe"), 0, 0);
    k->addWidget(gruppe, 0, 1);
    const struct {
        const char* text;
        int nFeld, nEinheit;
        const char* einheit;
    } zeilen[] = {{"min. &Einstelldruck", IDC_A0, IDC_EH_A0, ""},
                  {"Faktor - a&1", IDC_A1, 0, "Pa*(s/kg)"},
                  {"- a&2", IDC_A2, 0, "Pa*(s/kg)²"},
                  {"Eintritts&temperatur Nebenluft", IDC_TLEIN, IDC_EH_TLEIN, ""},
                  {"relative &Feuchte Nebenluft", IDC_FEUCHTE, 0, "%"}};
    // Row 0 already holds the group list.
    int r = 1;
    for (const auto& z : zeilen) {
        k->addWidget(label(z.text), r, 0);
        k->addWidget(edit(z.nFeld), r, 1);
        auto* e = label(z.einheit, z.nEinheit);
        e->setMinimumWidth(70);
        k->addWidget(e, r++, 2);
    }
    k->setColumnStretch(1, 1);
    haupt->addWidget(gK);
    // The curve below the values: the master's page area is narrow.
    auto* platz = new QFrame(this);
    // The frame just reserves the space; OnInitDialog creates the curve and passes the same id.
    SetControlId(platz, IDC_DIAGRAMM);
    platz->setMinimumSize(220, 170);
    haupt->addWidget(platz, 1);

    auto* gO = new QGroupBox(QString::fromUtf8("Einbauort"), this);
    SetControlId(gO, IDC_GRUPPE_ORT);
    auto* o = new QHBoxLayout(gO);
    o->addWidget(combo(IDC_ORT), 1);
    haupt->addWidget(gO);

    CNebenLuft& n = m_NebenLuft;
    (new CMyComboBox)->BindWert(&n.csHersteller, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, WT_HILFE);
    auto* typ = new CMyComboBox;
    typ->BindWert(&n.csTyp, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, 0, WT_HILFE);
    typ->SetToggleLock(true);  // the maker decides between list and free entry
    (new CMyComboBox)->BindWert(&n.cwsGruppe, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, n.cwsGruppe.m_nTasten);
    for (CWerte* w : std::initializer_list<CWerte*>{&n.cwdA0, &n.cwdA1, &n.cwdA2, &n.cwdTlein, &n.cwdRelFeuchte})
        (new CParsedEdit)->BindWert(w, this);

    // QComboBox::activated reports a user's choice and not setCurrentIndex, so code that selects
    // an entry itself has to call the handler as well, as OnInitDialog does.
    connect(Hersteller(), &QComboBox::activated, this, &CDlgNLV::OnSelchangeHersteller);
    connect(Typ(), &QComboBox::activated, this, &CDlgNLV::OnSelchangeTyp);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_GRUPPE)), &QComboBox::activated, this, &CDlgNLV::OnSelchangeGruppe);
    connect(Ort(), &QComboBox::activated, this, &CDlgNLV::OnSelchangeOrt);
    brn::ui::SetzeKurzwahlPartner(this);
}

CMyComboBox* CDlgNLV::Hersteller() const { return dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_HERSTELLER)); }
CMyComboBox* CDlgNLV::Typ() const { return dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_TYP)); }
QComboBox* CDlgNLV::Ort() const { return qobject_cast<QComboBox*>(GetDlgItem(IDC_ORT)); }

// The flag m_bKeinAustausch is set while the lists are still being filled. Handlers called in this
// phase ask for a store, and the half-filled controls would then overwrite the copy, for example
// the group with the list's initial index 0.
void CDlgNLV::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    CNebenLuft& n = m_NebenLuft;
    // With a language code set, the last entry becomes a neutral "---". There must still be seven
    // entries, so that index 6 remains the free input.
    if (!brn::AppIni().GetString("Global", "SprachKZ", "").empty())
        if (auto* g = qobject_cast<QComboBox*>(GetDlgItem(IDC_GRUPPE))) {
            g->clear();
            for (int i = 1; i <= 6; ++i) g->addItem(QString::number(i));
            g->addItem(QStringLiteral("---"));
        }
    for (CWerte* w : std::initializer_list<CWerte*>{&n.csHersteller, &n.csTyp, &n.cwdA0, &n.cwdA1, &n.cwdA2,
                                                    &n.cwdTlein, &n.cwdRelFeuchte})
        AddWert(w);

    // CalcGruppe counts from 0 and answers -1 for no recommendation; a result of 2 is shown as
    // group 3. Without a layout the place is passed as -1.
    const int nEmpfohlen = n.CalcGruppe(n.pAufbau ? n.pAufbau->NebenluftOrt.m_sW : -1);
    if (nEmpfohlen != -1)
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_EMPFEHLUNG)))
            l->setText(QString::fromStdString(brn::FormatString(IDS_EMPFEHLUNG, nEmpfohlen + 1)));
    // A group chosen earlier is kept. If there is no recommendation either, the value stays -1 and
    // the list shows no selection.
    if (n.cwsGruppe.m_sW == -1) n.cwsGruppe.m_sW = nEmpfohlen;

    if (CMyComboBox* h = Hersteller()) {
        const QSignalBlocker sperre(h);
        h->ResetContent();
        CZetaZubTab* tab = Datenbank().m_pZETAZUB.get();
        AuswahlListe liste;
        if (tab && tab->IsOpen()) liste = tab->FillHerstellerCombo(n.csHersteller.m_cs, kZubehoerNlv);
        if (liste.zeilen.empty()) liste.Add("freie Eingabe");  // without a catalogue
        for (const ListenZeile& z : liste.zeilen) h->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
        // Index 0 stands for the free entry, which the handlers rely on, so a maker that is not
        // found falls back to it.
        h->setCurrentIndex(liste.auswahl >= 0 ? liste.auswahl : 0);
    }
    OnSelchangeHersteller();

    m_pDiagramm = new CWndDiagKennlinie_NLV(this);
    m_pDiagramm->CreateInDialog(this, IDC_DIAGRAMM);
    FuelleOrte();

    m_bKeinAustausch = 0;
    // The copy has to reach the controls before OnSelchangeGruppe, which starts by storing them.
    ExchangeWerte(false);
    OnSelchangeGruppe();
    QPointer<CDlgNLV> selbst(this);
    // Runs from the event loop after the initialisation, which leaves the page's creator time to
    // set m_pLage. The QPointer covers a page deleted before that.
    QMetaObject::invokeMethod(this, [selbst] { if (selbst) selbst->OnSelchangeOrt(); }, Qt::QueuedConnection);
    // A device found faulty before opens on its first faulty field with that field's message.
    CheckWerte();
}

bool CDlgNLV::DatenAustausch(bool bSpeichern)
{
    CNebenLuft& n = m_NebenLuft;
    auto* g = qobject_cast<QComboBox*>(GetDlgItem(IDC_GRUPPE));
    QComboBox* o = Ort();
    if (bSpeichern) {
        // A list without a selection leaves the stored group as it is.
        if (g && g->currentIndex() >= 0) n.cwsGruppe.m_sW = static_cast<short>(g->currentIndex());
        // Just the index is kept here. OnSelchangeOrt derives the place from it, because index and
        // place differ once entries are left out.
        if (o) m_nOrtIndex = o->currentIndex();
    } else {
        if (g) {
            const QSignalBlocker sperre(g);
            g->setCurrentIndex(n.cwsGruppe.m_sW >= 0 && n.cwsGruppe.m_sW < g->count() ? n.cwsGruppe.m_sW : -1);
        }
        if (o) {
            const QSignalBlocker sperre(o);
            o->setCurrentIndex(m_nOrtIndex < o->count() ? m_nOrtIndex : -1);
        }
    }
    return true;
}

// Offers the places that fit the layout, with the place number as item data. If AbsVerb is 1,
// place 2 is left out and place 3 moves up to index 2. Without a layout the list holds all seven.
void CDlgNLV::FuelleOrte()
{
    QComboBox* o = Ort();
    if (!o) return;
    const QSignalBlocker sperre(o);
    o->clear();
    const CAufBauE* a = m_NebenLuft.pAufbau;
    for (int nOrt = 0; nOrt <= 6; ++nOrt) {
        if (nOrt == 2 && a && a->AbsVerb.m_sW < 2) continue;
        if (nOrt == 6 && a && a->AbsSchorn.m_sW < 2) continue;
        // The text id follows the place and not the index: place 5 loads 10756 + 5 = 10761.
        o->addItem(QString::fromStdString(brn::LoadString(IDS_ORT_ERSTER + nOrt)), nOrt);
    }
    const int nAktuell = a ? a->NebenluftOrt.m_sW : -1;
    // The layout's place may be missing from the list; then the index is -1, nothing is selected
    // and m_nOrt keeps its former value.
    m_nOrtIndex = o->findData(nAktuell);
    if (m_nOrtIndex >= 0) m_nOrt = nAktuell;
    o->setCurrentIndex(m_nOrtIndex);
}

void CDlgNLV::ZeigeBereich()
{
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_BEREICH)))
        l->setText(QString::fromStdString(
            brn::FormatString(IDS_BEREICH, m_NebenLuft.nGruppeVon, m_NebenLuft.nGruppeBis)));
}

// Index 0 switches the type to free entry and opens the full range 1 to 6. Another maker brings
// the list of its types; without an open catalogue that list is empty, no type is selected and the
// full range applies too.
void CDlgNLV::OnSelchangeHersteller()
{
    ExchangeWerte(true);
    CNebenLuft& n = m_NebenLuft;
    CMyComboBox* h = Hersteller();
    CMyComboBox* t = Typ();
    if (!h || !t || h->currentIndex() < 0) return;
    if (h->currentIndex() == 0) {
        t->ShowEdit(true);
        n.nGruppeVon = 1;
        n.nGruppeBis = 6;
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_BEREICH))) l->clear();
    } else {
        t->ShowList(true);
        AuswahlListe liste;
        if (CZetaZubTab* tab = Datenbank().m_pZETAZUB.get(); tab && tab->IsOpen())
            liste = tab->FillBezCombo(h->currentText().toStdString(), n.csTyp.m_cs, kZubehoerNlv);
        {
            const QSignalBlocker sperre(t);
            t->ResetContent();
            for (const ListenZeile& z : liste.zeilen)
                t->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
            t->setCurrentIndex(liste.auswahl);
        }
        if (t->currentIndex() < 0) {
            n.nGruppeVon = 1;
            n.nGruppeBis = 6;
        } else {
            ZeigeBereich();
        }
    }
    ExchangeWerte(false);
}

void CDlgNLV::OnSelchangeTyp()
{
    ExchangeWerte(true);
    CNebenLuft& n = m_NebenLuft;
    // The full range is set first, so it stands when the type is entered freely or the catalogue
    // is not open.
    n.nGruppeVon = 1;
    n.nGruppeBis = 6;
    CMyComboBox* t = Typ();
    if (!t || t->isHidden() || t->currentIndex() < 0) {
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_BEREICH))) l->clear();
    } else {
        // The entry's data is the key under which the catalogue looks up the two ends of the
        // range.
        if (CZetaZubTab* tab = Datenbank().m_pZETAZUB.get(); tab && tab->IsOpen())
            tab->GetWerteInt(&n.nGruppeVon, &n.nGruppeBis, static_cast<long>(t->currentData().toLongLong()));
        ZeigeBereich();
        PruefeBereich();
    }
    ExchangeWerte(false);
}

void CDlgNLV::PruefeBereich()
{
    CMyComboBox* h = Hersteller();
    CMyComboBox* t = Typ();
    if (!h || !t || h->currentIndex() < 1 || t->isHidden() || t->currentIndex() < 0) return;
    const int g = m_NebenLuft.cwsGruppe.m_sW;
    // The group counts from 0 and the range from 1: a range of 2 to 4 accepts stored values 1 to
    // 3. With a catalogue type of range 1 to 6 the free input, 6, lies above the limit of 5 and is
    // reported too. The choice is kept; this is a warning.
    if (g < m_NebenLuft.nGruppeVon - 1 || g > m_NebenLuft.nGruppeBis - 1) {
        ++m_nMeldungen;
        brn::Messages().Show(brn::LoadString(IDS_UNGEEIGNET), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    }
}

void CDlgNLV::ZeichneKurve()
{
    // Handlers may run before OnInitDialog has created the diagram.
    if (!m_pDiagramm) return;
    m_pDiagramm->SetKoeffizienten(m_NebenLuft.cwdA1.m_dW, m_NebenLuft.cwdA2.m_dW);
    m_pDiagramm->update();
}

void CDlgNLV::OnSelchangeGruppe()
{
    ExchangeWerte(true);
    CNebenLuft& n = m_NebenLuft;
    // The copy reacts to the new group before its values are shown again; the curve and the range
    // check come last because they use the result. A1 and A2 can be edited for the free input
    // alone.
    n.WertGeaendert(&n.cwsGruppe);
    const bool bEingabe = n.cwsGruppe.m_sW == GRUPPE_EINGABE;
    for (int id : {IDC_A1, IDC_A2})
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(id))) e->EnableWindow(bEingabe);
    ExchangeWerte(false);
    ZeichneKurve();
    PruefeBereich();
}

void CDlgNLV::AnMaster(int nMsg, long w) { brn::ui::ZidSend(this, nMsg, w); }

// Decides whether the position page goes with the chosen place. A place that divides nothing, or a
// position page that cannot be filled, clears m_bLageAktiv and has the master remove the entry;
// otherwise the entry is requested.
void CDlgNLV::OnSelchangeOrt()
{
    ExchangeWerte(true);
    QComboBox* o = Ort();
    if (!o || o->currentIndex() < 0) return;
    m_nOrtIndex = o->currentIndex();
    m_nOrt = o->itemData(m_nOrtIndex).toInt();
    if (!TeiltAbschnitte(m_nOrt)) {
        m_bLageAktiv = false;
        AnMaster(brn::dlg::WM_MASTER_EINTRAGLOESCHEN, 1L);
        return;
    }
    m_bLageAktiv = true;
    if (m_pLage && m_pDoc && !brn::dlg::FuelleLageSeite(*m_pLage, *m_pDoc, DwRohrVorOrt, DwRohrNachOrt, m_nOrt)) {
        m_bLageAktiv = false;
        AnMaster(brn::dlg::WM_MASTER_EINTRAGLOESCHEN, 1L);
        return;
    }
    AnMaster(brn::dlg::WM_MASTER_EINTRAG, 0L);
}

void CDlgNLV::InsertTreeItems(CMaskenItem& item)
{
    // The child with nDaten 1 is the position entry; if it exists, a repeated call adds no second
    // one.
    for (const CMaskenItem& k : item.kinder)
        if (k.nDaten == 1) return;
    item.AddKind("Lage", 1, 1);
}

long CDlgNLV::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    CNebenLuft& n = m_NebenLuft;
    switch (msg.nMsg) {
    case brn::ui::WM_ZID_VORSCHLAG:
        // Suggestions for other values go on to the base class.
        if (msg.Wert() != &n.cwsGruppe) break;
        // The recommendation for the layout's place, with its characteristic.
        ExchangeWerte(true);
        n.cwsGruppe.m_sW = static_cast<short>(n.CalcGruppe(n.pAufbau ? n.pAufbau->NebenluftOrt.m_sW : -1));
        // The list must show the new group first: OnSelchangeGruppe stores the list's index and
        // would bring back the old group.
        ExchangeWerte(false);
        OnSelchangeGruppe();
        return 1;
    case brn::ui::WM_ZID_WERTGEAENDERT: {
        const long nErgebnis = CBrnDialog::OnZidMsg(msg);
        if (msg.Wert() == &n.cwdA1 || msg.Wert() == &n.cwdA2) ZeichneKurve();
        return nErgebnis;
    }
    default: break;
    }
    return CBrnDialog::OnZidMsg(msg);
}

int CDlgNLV::Pruefe()
{
    ExchangeWerte(true);
    m_nResult = ValidateWerte();
    m_NebenLuft.m_nStatus = m_nResult;
    return m_nResult;
}

void CDlgNLV::SaveAndClose()
{
    // Input that cannot be read keeps the page open with the focus on the field. Values that are
    // readable but faulty do not: the page ends and reports the result of the check.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    Pruefe();
    MeldeEnde(m_nResult, static_cast<long>(IDD));
}

void CDlgNLV::reject()
{
    // The master does the closing. The message is posted with a QPointer, which becomes null if
    // the page is deleted before delivery.
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}

bool CDlgNLV::UebernehmeLage()
{
    // False therefore means either that no position page is in use or that no section changed.
    if (!m_pLage || !m_bLageAktiv || !m_pDoc) return false;
    return brn::dlg::UebernehmeLageSeite(*m_pLage, *m_pDoc, DwRohrVorOrt, DwRohrNachOrt, m_nOrt);
}
