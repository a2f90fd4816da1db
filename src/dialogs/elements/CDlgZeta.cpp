/*
 * Edits the resistances of a section: rows with count, designation, angle and zeta, then silencer,
 * inlet transition and flue damper. BaueZeilen creates the controls and binds them to m_Zeta, and
 * OnInitDialog fills the lists and sets the first state. The handlers store the screen with
 * ExchangeWerte(true), change m_Zeta and show it again with ExchangeWerte(false); leaving out the
 * first step would lose what was just typed. m_bStart and m_bKeinAustausch hold back suggestions
 * and the count rule while the page is being set up.
 */
#include "dialogs/elements/CDlgZeta.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CZetaZubTab.h"
#include "database/DatenbankTexte.h"
#include "dialogs/elements/MasterMeldung.h"
#include "elements/sections/CRohr.h"
#include "kernel/CZeta.h"
#include "kernel/IKatalog.h"
#include "kernel/ZetaListen.h"
#include "platform/StringTable.h"
#include "ui/CCustComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/CUpDown.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;
using brn::ui::ZidNachricht;

namespace {

// Row controls are addressed as base plus row index, so the angle of row 2 is 1149 + 2 = 1151. The
// bases of count, designation, angle and zeta lie four apart: a fifth row would run into the next
// base.
enum : int {
    IDC_ANZAHL = 1141, IDC_ANZAHL_SPIN = 1171, IDC_BEZ = 1145, IDC_WINKEL = 1149, IDC_ZETA = 1153,
    IDC_SCHALL_HERST = 1215, IDC_SCHALL_BEZ = 1106, IDC_SCHALL_DRUCK = 1108, IDC_SCHALL_EINHEIT = 1140,
    IDC_SCHALL_ZETA = 1109, IDC_UEBERGANG = 1157, IDC_UEBERGANG_WKL = 1104, IDC_UEBERGANG_ZETA = 1105,
    IDC_KLAPPE = 1216, IDC_KLAPPE_BEZ = 1217, IDC_KLAPPE_AUF = 1218, IDC_KLAPPE_ZU = 1220,
    IDC_LBL_UEBERGANG_WKL = 1158, IDC_LBL_UEBERGANG_ZETA = 1159,
};
enum : int {
    IDS_FREIE_EINGABE_BEZ = 225, IDS_ZUSAMMENFUEHRUNG = 282, IDS_UEBERGANG_ERSTER = 10649,
};
constexpr int IDH_ZETA = 174;
// Pictures of the transition items.
constexpr int kUebergangBilder[] = {453, 424, 464, 409};
// Damper kinds before the manufacturers.
enum Klappe { KLAPPE_KEINE, KLAPPE_UNBEKANNT, KLAPPE_MECHANISCH, KLAPPE_THERMISCH, KLAPPE_RUECKSTROM, KLAPPE_HERSTELLER };
// OnKlappe offers these two as zeta for KLAPPE_RUECKSTROM, open and closed; the other fixed kinds
// get their suggestion from CZeta::SetVorschlag.
constexpr double kRueckstromAuf = 1.2;
constexpr double kRueckstromZu = 1000.0;
// Accessory kinds of the ZETAZUB table.
constexpr int kTypSchall = 1;
constexpr int kTypKlappe = 2;

// Null when the accessory table is missing or not open. Callers must test for it and then offer
// fixed entries or leave the list and values as they are.
CZetaZubTab* ZubTab()
{
    CZetaZubTab* t = Datenbank().m_pZETAZUB.get();
    return t && t->IsOpen() ? t : nullptr;
}

// Each item keeps its record key as item data, which OnSchallBez and OnKlappeBez later use to read
// the table. Signals are blocked so that filling does not look like a choice; a selection of -1
// leaves no entry chosen.
void Fuelle(QComboBox* c, const AuswahlListe& liste)
{
    const QSignalBlocker sperre(c);
    c->clear();
    for (const ListenZeile& z : liste.zeilen) c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
    c->setCurrentIndex(liste.auswahl);
}

}  // namespace

CDlgZeta::CDlgZeta(int nVorlage, CISCBase* pObjekt, CZeta& zeta, QWidget* pParent)
    : CBrnDialog(nVorlage, pParent, pObjekt, PROMPT_KEINE), m_Zeta(zeta)
{
    m_nHilfeId = IDH_ZETA;
    // Has to be set before BaueZeilen, which reads it to decide on the inlet group and the first
    // row of the resistances.
    m_bEintritt = nVorlage == IDD_EINTRITT ? 1 : 0;
    setProperty("brn_zetaseite", nVorlage == IDD || nVorlage == IDD_EINTRITT);
    // Controls are built here just for the two templates of this class; another template number
    // gets no layout from this constructor.
    if (nVorlage == IDD || nVorlage == IDD_EINTRITT) {
        auto* haupt = new QVBoxLayout(this);
        BaueZeilen(haupt);
        haupt->addStretch(1);
        brn::ui::SetzeKurzwahlPartner(this);
    }
}

// Works in two passes: plain Qt fields are laid out with their ids, then typed fields and lists
// are bound to the values. The connections at the end need the second pass, because Liste casts to
// CMyComboBox and a plain QComboBox would give null.
void CDlgZeta::BaueZeilen(QBoxLayout* haupt)
{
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
    auto combo = [this](int nId) {
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        return c;
    };
    auto kopf = [&](QGridLayout* g) {
        g->addWidget(label(0, "Anz."), 0, 0);
        g->addWidget(label(0, "Bezeichnung"), 0, 1);
        g->addWidget(label(0, "Winkel"), 0, 2);
        g->addWidget(label(0, "Zeta"), 0, 3);
        g->setColumnStretch(1, 1);
    };
    auto zeile = [&](QGridLayout* g, int r, int i) {
        auto* anz = edit(IDC_ANZAHL + i);
        anz->setMaximumWidth(50);
        g->addWidget(anz, r, 0);
        g->addWidget(combo(IDC_BEZ + i), r, 1);
        auto* wkl = edit(IDC_WINKEL + i);
        wkl->setMaximumWidth(70);
        g->addWidget(wkl, r, 2);
        auto* z = edit(IDC_ZETA + i);
        z->setMaximumWidth(70);
        g->addWidget(z, r, 3);
    };

    // On an inlet page row 0 moves into a group of its own, and its group id is registered for
    // highlighting here because the group does not exist otherwise.
    if (m_bEintritt) {
        auto* gEin = new QGroupBox(QString::fromUtf8("Eintritt"), this);
        SetControlId(gEin, IDC_GRUPPE_EINTRITT);
        auto* g = new QGridLayout(gEin);
        kopf(g);
        zeile(g, 1, 0);
        haupt->addWidget(gEin);
        AddHighlightId(IDC_GRUPPE_EINTRITT);
    }
    auto* gWid = new QGroupBox(QString::fromUtf8("Wi&derstände"), this);
    SetControlId(gWid, IDC_GRUPPE_WIDERSTAENDE);
    auto* gridWid = new QGridLayout(gWid);
    kopf(gridWid);
    // m_bEintritt serves as the start index: 0 shows every row in this group, 1 leaves out row 0,
    // which the inlet group already holds. Row i sits in grid line i + 1.
    for (int i = m_bEintritt; i < CZeta::ANZ_WIDERSTAENDE; ++i) zeile(gridWid, i + 1, i);
    haupt->addWidget(gWid);

    auto* mitte = new QHBoxLayout;
    auto* gSchall = new QGroupBox(QString::fromUtf8("&Schalldämpfer"), this);
    SetControlId(gSchall, IDC_GRUPPE_SCHALL);
    auto* gs = new QGridLayout(gSchall);
    gs->addWidget(label(0, "Hersteller"), 0, 0);
    gs->addWidget(combo(IDC_SCHALL_HERST), 0, 1, 1, 2);
    gs->addWidget(label(0, "Bezeichnung"), 1, 0);
    gs->addWidget(combo(IDC_SCHALL_BEZ), 1, 1, 1, 2);
    gs->addWidget(label(0, "Druckverlust / Zeta"), 2, 0);
    gs->addWidget(edit(IDC_SCHALL_DRUCK), 2, 1);
    gs->addWidget(edit(IDC_SCHALL_ZETA), 2, 1);  // the same place: one of the two is shown
    gs->addWidget(label(IDC_SCHALL_EINHEIT, "Pa"), 2, 2);
    gs->setColumnStretch(1, 1);
    mitte->addWidget(gSchall, 3);

    auto* gUe = new QGroupBox(QString::fromUtf8("Über&gang am Abschnittseintritt"), this);
    SetControlId(gUe, IDC_GRUPPE_UEBERGANG);
    auto* gu = new QGridLayout(gUe);
    gu->addWidget(combo(IDC_UEBERGANG), 0, 0, 1, 2);
    gu->addWidget(label(IDC_LBL_UEBERGANG_WKL, "Winkel"), 1, 0);
    gu->addWidget(edit(IDC_UEBERGANG_WKL), 1, 1);
    gu->addWidget(label(IDC_LBL_UEBERGANG_ZETA, "Zeta"), 2, 0);
    gu->addWidget(edit(IDC_UEBERGANG_ZETA), 2, 1);
    mitte->addWidget(gUe, 2);
    haupt->addLayout(mitte);

    auto* gKl = new QGroupBox(QString::fromUtf8("Abgasklap&pe"), this);
    SetControlId(gKl, IDC_GRUPPE_KLAPPE);
    auto* gk = new QGridLayout(gKl);
    gk->addWidget(combo(IDC_KLAPPE), 0, 0);
    gk->addWidget(combo(IDC_KLAPPE_BEZ), 0, 1, 1, 3);
    gk->addWidget(label(IDC_KLAPPE_TEXT, "Zeta-Wert, auf/zu"), 1, 0);
    gk->addWidget(edit(IDC_KLAPPE_AUF), 1, 1);
    gk->addWidget(edit(IDC_KLAPPE_ZU), 1, 2);
    gk->setColumnStretch(3, 1);
    haupt->addWidget(gKl);
    for (int id : {IDC_GRUPPE_WIDERSTAENDE, IDC_GRUPPE_SCHALL, IDC_GRUPPE_UEBERGANG, IDC_GRUPPE_KLAPPE})
        AddHighlightId(id);

    // Binding puts the typed fields and the bound lists in place.
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = m_Zeta.m_aZeta[i];
        auto* anz = new CParsedEdit;
        // The spin button is placed beside the count only if the binding succeeded.
        if (anz->BindWert(&z.cwsAnz, this)) CUpDown::Neben(anz, IDC_ANZAHL_SPIN + i);
        auto* bez = new CCustComboBox;
        bez->m_nItemHoehe = 20;
        // bWahlListe nonzero means that the designation is picked from the catalogue list, zero
        // that it is typed freely.
        bez->BindWert(&z.csBez, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, z.bWahlListe != 0, IDS_FREIE_EINGABE_BEZ,
                      WT_HILFE | WT_EINGABE);
        // The row index is captured by value, since the loop variable is gone when the signal
        // arrives.
        connect(bez, &QComboBox::activated, this, [this, i] { OnZeileGewaehlt(i); });
        (new CParsedEdit)->BindWert(&z.cwdWkl, this);
        (new CParsedEdit)->BindWert(&z.cwdZeta, this);
    }
    (new CMyComboBox)->BindWert(&m_Zeta.m_cwstrSchallHersteller, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, 0,
                                WT_HILFE);
    // The designation is a free-entry field while the maker is "freie Eingabe"; F6 does not switch it.
    auto* schallBez = new CMyComboBox;
    schallBez->BindWert(&m_Zeta.m_cwstrSchallBez, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, 0, WT_HILFE);
    schallBez->SetToggleLock(true);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdSchallDruck, this);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdSchallZeta, this);
    auto* ue = new CCustComboBox;
    ue->BindWert(&m_Zeta.m_cwsEintrittArt, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, WT_HILFE);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdEintrittWkl, this);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdEintrittZeta, this);
    (new CMyComboBox)->BindWert(&m_Zeta.m_cwsKlappe, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, WT_HILFE);
    auto* klappeBez = new CMyComboBox;
    klappeBez->BindWert(&m_Zeta.m_cwstrKlappeBez, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, 0, WT_HILFE);
    klappeBez->SetToggleLock(true);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdKlappeAuf, this);
    (new CParsedEdit)->BindWert(&m_Zeta.m_cwdKlappeZu, this);

    // Qt sends activated for a choice by the user and not for setCurrentIndex, so selecting an
    // entry from code does not start these handlers.
    connect(Liste(IDC_SCHALL_HERST), &QComboBox::activated, this, &CDlgZeta::OnSchallHersteller);
    connect(Liste(IDC_SCHALL_BEZ), &QComboBox::activated, this, &CDlgZeta::OnSchallBez);
    connect(Liste(IDC_UEBERGANG), &QComboBox::activated, this, &CDlgZeta::OnUebergang);
    connect(Liste(IDC_KLAPPE), &QComboBox::activated, this, &CDlgZeta::OnKlappe);
    connect(Liste(IDC_KLAPPE_BEZ), &QComboBox::activated, this, &CDlgZeta::OnKlappeBez);
}

ZetaEintrag& CDlgZeta::Zeile(int i) const { return m_Zeta.m_aZeta[i]; }
// The lookups answer null when the id has no control or the control is not of the typed class, as
// on a page that lacks a group; most callers test for that.
CParsedEdit* CDlgZeta::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }
CMyComboBox* CDlgZeta::Liste(int nId) const { return dynamic_cast<CMyComboBox*>(GetDlgItem(nId)); }
CCustComboBox* CDlgZeta::Bez(int i) const { return dynamic_cast<CCustComboBox*>(GetDlgItem(IDC_BEZ + i)); }

// A missing control is passed over, so callers can name ids without knowing which groups the page
// has.
void CDlgZeta::Zeige(int nId, bool bAn)
{
    if (QWidget* w = GetDlgItem(nId)) w->setVisible(bAn);
}

// Rebuilds the designation lists from the catalogue, limited by m_nMaske and the two page flags.
// The texts are kept in m_aStrZeta and m_aStrZetaEintritt in the order in which they are added,
// because OnZeileGewaehlt uses the list index to find the entry there.
void CDlgZeta::FuelleBezeichnungen()
{
    const ZetaListen l = BaueZetaListen(Katalog().GetZetaEintraege(), m_nMaske, m_bEintritt != 0, m_bSchorn != 0);
    m_aStrZeta = l.zeta;
    m_aStrZetaEintritt = l.eintritt;
    // While this is set, OnZeileGewaehlt ignores selections, so a refill does not replace the
    // row's values.
    m_bFuellt = true;
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        CCustComboBox* c = Bez(i);
        if (!c) continue;
        const QSignalBlocker sperre(c);
        c->ResetContent();
        c->m_aTexte.clear();
        for (const std::string& e : m_bEintritt && i == 0 ? m_aStrZetaEintritt : m_aStrZeta) c->AddString(e);
        // The row's designation again: the first entry that begins with it.
        c->setCurrentIndex(-1);
        // An empty designation is left out because it would be a prefix of any entry and select
        // the first one.
        if (!Zeile(i).csBez.m_cs.empty()) c->SelectPrefix(-1, Zeile(i).csBez.m_cs);
    }
    m_bFuellt = false;
}

// Order matters here: row modes and lists come first, then the selections that the handlers read,
// then the handlers themselves, and last one load with the count rule switched on.
void CDlgZeta::OnInitDialog()
{
    // Keeps OnUebergang and OnKlappe from putting suggestions over the loaded values, and
    // showEvent from refilling a half-built page.
    m_bStart = true;
    if (OhneZusatz()) {
        for (int id : {IDC_GRUPPE_WIDERSTAENDE, IDC_GRUPPE_SCHALL, IDC_GRUPPE_UEBERGANG, IDC_GRUPPE_KLAPPE})
            if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(id))) {
                // The group's frame goes, its rows stay.
                g->setTitle({});
                g->setFlat(true);
            }
        for (int id : {IDC_GRUPPE_SCHALL, IDC_GRUPPE_UEBERGANG, IDC_GRUPPE_KLAPPE}) Zeige(id, false);
    }
    CBrnDialog::OnInitDialog();
    // Suspends the count rule in ExchangeWerte while the handlers below load the page several
    // times.
    m_bKeinAustausch = 1;
    // A hosted page shares the prompt line of the window that hosts it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            // The page's own line is dropped in favour of the nearest ancestor that has one;
            // afterwards m_pPrompt points to the host's line.
            if (m_pPrompt) m_pPrompt->deleteLater();
            m_pPrompt = host->m_pPrompt;
            break;
        }
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = Zeile(i);
        for (CWerte* w : std::initializer_list<CWerte*>{&z.cwsAnz, &z.csBez, &z.cwdWkl, &z.cwdZeta}) AddWert(w);
        // Count, angle and zeta are short numbers; the designation takes the width.
        for (auto [nId, nBreite] : {std::pair{IDC_ANZAHL + i, 50}, std::pair{IDC_WINKEL + i, 70}, std::pair{IDC_ZETA + i, 70}})
            if (QWidget* w = GetDlgItem(nId)) w->setMaximumWidth(nBreite);
        // The designation shows either its list or its edit field, following the mode stored in
        // the row.
        if (CCustComboBox* c = Bez(i)) {
            if (z.bWahlListe)
                c->ShowList(false);
            else
                c->ShowEdit(false);
        }
    }
    FuelleBezeichnungen();

    if (!OhneZusatz()) {
        auto* herst = Liste(IDC_SCHALL_HERST);
        if (CZetaZubTab* t = ZubTab()) {
            Fuelle(herst, t->FillHerstellerCombo(m_Zeta.m_cwstrSchallHersteller.m_cs, kTypSchall));
        } else {
            // Without the table "freie Eingabe" is the one entry. It must sit at index 0, because
            // OnSchallHersteller takes index 0 for free entry.
            AuswahlListe l;
            l.Add(brn::LoadString(IDS_DB_FREIE_EINGABE));
            l.auswahl = 0;
            Fuelle(herst, l);
        }
        OnSchallHersteller();

        // The list index is stored as the transition kind, so the order of the strings must match
        // the CZeta::UA_ values. The picture number follows ";@": the first entry is string 10649
        // with ";@453", the last 10652 with ";@409".
        auto* ue = dynamic_cast<CCustComboBox*>(Liste(IDC_UEBERGANG));
        ue->ResetContent();
        for (int k = 0; k < 4; ++k)
            ue->AddString(brn::LoadString(IDS_UEBERGANG_ERSTER + k) + ";@" + std::to_string(kUebergangBilder[k]));
        DatenAustausch(false);  // the kind's entry, which the change below reads
        OnUebergang();
    }
    if (!m_bEintritt && !OhneZusatz()) {
        auto* kl = Liste(IDC_KLAPPE);
        if (CZetaZubTab* t = ZubTab()) {
            Fuelle(kl, t->FillHerstellerCombo(m_Zeta.m_cwstrKlappeHersteller.m_cs, kTypKlappe));
        } else {
            // The fixed kinds alone, in the order of the enum Klappe, since the index chosen here
            // is read as that enum.
            AuswahlListe l;
            for (int k = 0; k < IDS_DB_ZUB2_ANZAHL; ++k) l.Add(brn::LoadString(IDS_DB_ZUB2_ERSTER + k));
            l.auswahl = 0;
            Fuelle(kl, l);
        }
    }
    if (!OhneZusatz()) {
        AddWert(&m_Zeta.m_cwdSchallDruck);
        AddWert(&m_Zeta.m_cwstrSchallBez);
        AddWert(&m_Zeta.m_cwstrSchallHersteller);
    }
    // Without a damper the group and its fields are hidden and their values are not registered.
    if (!m_bKlappe && !m_bEintritt) {
        for (int id : {static_cast<int>(IDC_GRUPPE_KLAPPE), static_cast<int>(IDC_KLAPPE), static_cast<int>(IDC_KLAPPE_AUF),
                       static_cast<int>(IDC_KLAPPE_ZU), static_cast<int>(IDC_KLAPPE_TEXT)})
            Zeige(id, false);
    } else if (m_bKlappe && !m_bEintritt && !OhneZusatz()) {
        for (CWerte* w : std::initializer_list<CWerte*>{&m_Zeta.m_cwstrKlappeBez, &m_Zeta.m_cwdKlappeAuf,
                                                        &m_Zeta.m_cwdKlappeZu})
            AddWert(w);
        // Sets the damper list to the stored kind first, because OnKlappe goes by the entry that
        // is selected.
        DatenAustausch(false);
        OnKlappe();
    }
    if (m_bEintritt) Zeige(IDC_GRUPPE_KLAPPE, false);
    Winkelsichtbarkeit();
    SetzeZustandZeilen();
    // On an inlet page whose section is not marked by m_bSchorn, the inlet group gets another
    // title.
    if (m_bEintritt && !m_bSchorn)
        if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(IDC_GRUPPE_EINTRITT)))
            g->setTitle(QString::fromStdString(brn::LoadString(IDS_ZUSAMMENFUEHRUNG)));
    if (!OhneZusatz()) SchallAnzeige();
    // The count rule is back on for the final load, which thus locks the rows whose count is 0.
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
    m_bStart = false;
}

// Rows with a count: the inlet row that the layout fixes, rows the program entered, and the rest.
void CDlgZeta::SetzeZustandZeilen()
{
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        ZetaEintrag& z = Zeile(i);
        // Rows without a count are left to AnzahlRegel, which locks them.
        if (z.cwsAnz.m_sW == 0) continue;
        CParsedEdit* anz = Edit(IDC_ANZAHL + i);
        CCustComboBox* bez = Bez(i);
        CParsedEdit* wkl = Edit(IDC_WINKEL + i);
        CParsedEdit* zeta = Edit(IDC_ZETA + i);
        if (!anz || !bez || !wkl || !zeta) continue;
        // A fixed inlet row keeps its count and zeta locked. Another designation can still be
        // chosen, and the angle is open if the entry has one.
        if (i == 0 && m_bEintritt && IstFesteEintrittZeile(z.nTyp, m_bSchorn != 0)) {
            anz->setEnabled(false);
            bez->EnableWindow(true);
            wkl->setEnabled(z.bWkl != 0);
            zeta->setEnabled(false);
        } else if (z.bVomPrg) {
            // For a row entered by the program, the angle is the one field left open.
            for (QWidget* w : std::initializer_list<QWidget*>{anz, wkl, zeta}) w->setEnabled(false);
            bez->EnableWindow(false);
            wkl->setEnabled(true);
        } else {
            bez->EnableWindow(true);
            wkl->setEnabled(true);
            zeta->setEnabled(true);
            // With a designation from the catalogue the zeta can be seen but not typed over; with
            // free entry it is editable.
            zeta->SetReadOnly(z.bWahlListe != 0);
        }
    }
}

// Brings the page up to date each time it is shown. Without a section, or while OnInitDialog is
// still running, there is nothing to refresh.
void CDlgZeta::showEvent(QShowEvent* e)
{
    CBrnDialog::showEvent(e);
    if (!m_pRohr || m_bStart) return;
    // The section gets m_Zeta first, so the lists and fields below are built from what it leaves
    // there.
    m_pRohr->OnShowZetaSeite(m_Zeta);
    FuelleBezeichnungen();
    ExchangeWerte(false);
    Winkelsichtbarkeit();
}

// Wraps the exchange of the base class with corrections that need the values from before it. The
// result is that of the base class; Apply and SaveAndClose take 0 as a failure.
int CDlgZeta::ExchangeWerte(bool bSpeichern)
{
    // "freie Eingabe" stands for no maker: a list without maker text keeps none.
    const std::string herstellerVorher = m_Zeta.m_cwstrSchallHersteller.m_cs;
    // A designation the list does not hold (a row the program entered, an older catalogue) shows no
    // entry; storing must not erase it.
    std::array<std::string, CZeta::ANZ_WIDERSTAENDE> bezVorher;
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) bezVorher[i] = Zeile(i).csBez.m_cs;
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    // Restores the old designation where the list is in use but has no entry selected. A hidden
    // list is left alone, since the row is then in free entry and the typed text counts.
    if (bSpeichern)
        for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
            if (CCustComboBox* c = Bez(i); c && !c->isHidden() && c->currentIndex() < 0) Zeile(i).csBez.m_cs = bezVorher[i];
    // Index 0 would otherwise store the text "freie Eingabe" as a maker's name; if there was no
    // maker before, the field is emptied again.
    if (bSpeichern && herstellerVorher.empty())
        if (CMyComboBox* c = Liste(IDC_SCHALL_HERST); c && c->currentIndex() == 0) m_Zeta.m_cwstrSchallHersteller.m_cs.clear();
    // Runs after the load, so the rule sees the counts that are now on show.
    if (!bSpeichern && !m_bKeinAustausch)
        for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) AnzahlRegel(i);
    return n;
}

// Handles the two lists whose stored value is an index and not a text. When storing, an index of
// -1 leaves the old kind in place; when loading, an index outside the list shows no entry.
bool CDlgZeta::DatenAustausch(bool bSpeichern)
{
    if (QComboBox* ue = Liste(IDC_UEBERGANG); ue && !OhneZusatz()) {
        if (bSpeichern) {
            if (ue->currentIndex() >= 0) m_Zeta.m_cwsEintrittArt.m_sW = static_cast<short>(ue->currentIndex());
        } else {
            const QSignalBlocker sperre(ue);
            const int n = m_Zeta.m_cwsEintrittArt.m_sW;
            ue->setCurrentIndex(n >= 0 && n < ue->count() ? n : -1);
        }
    }
    if (QComboBox* kl = Liste(IDC_KLAPPE); kl && m_bKlappe && !m_bEintritt && !OhneZusatz()) {
        if (bSpeichern) {
            // The maker text names a maker only from index 5 on; a fixed kind left as it was keeps
            // the text the file had.
            const int k = kl->currentIndex();
            // Must come before the kind is stored, as it compares with the old one. Kind 3 left at
            // 3 keeps the maker text, a change from 6 to 3 clears it, and choosing 6 takes over
            // the text of entry 6.
            if (k >= 0 && (k >= KLAPPE_HERSTELLER || k != m_Zeta.m_cwsKlappe.m_sW))
                m_Zeta.m_cwstrKlappeHersteller.m_cs = k >= KLAPPE_HERSTELLER ? kl->currentText().toStdString() : std::string();
            if (k >= 0) m_Zeta.m_cwsKlappe.m_sW = static_cast<short>(k);
        } else {
            const QSignalBlocker sperre(kl);
            // A maker is found by its name: the list of makers may have changed since.
            int n = m_Zeta.m_cwsKlappe.m_sW;
            // A maker stored as 7 whose name now stands at 6 is shown as entry 6. If the name is
            // not found, the stored index is used.
            if (n >= KLAPPE_HERSTELLER) {
                const int k = kl->findText(QString::fromStdString(m_Zeta.m_cwstrKlappeHersteller.m_cs));
                if (k >= 0) n = k;
            }
            kl->setCurrentIndex(n >= 0 && n < kl->count() ? n : -1);
        }
    }
    return true;
}

// Locks a row whose count is 0 and opens it again when it gets one. It acts only when the state
// changes: a later load with the same count touches neither the focus nor the states that
// SetzeZustandZeilen gave the row.
void CDlgZeta::AnzahlRegel(int i)
{
    ZetaEintrag& z = Zeile(i);
    CCustComboBox* bez = Bez(i);
    CParsedEdit* wkl = Edit(IDC_WINKEL + i);
    CParsedEdit* zeta = Edit(IDC_ZETA + i);
    if (!bez || !wkl || !zeta) return;
    // One flag per field: [0] designation, [1] angle, [2] zeta; 1 means the field counts as
    // locked.
    auto& gesperrt = m_bGesperrt[i];
    if (z.cwsAnz.m_sW == 0) {
        // Disabling a field that has the focus moves the focus on to the next field.
        if (!gesperrt[0]) {
            // The flag is set before the field is disabled, so a call that comes in through the
            // change of focus finds this field already dealt with.
            gesperrt[0] = 1;
            bez->EnableWindow(false);
        }
        if (!gesperrt[1]) {
            gesperrt[1] = 1;
            wkl->setEnabled(false);
        }
        if (!gesperrt[2]) {
            gesperrt[2] = 1;
            zeta->setEnabled(false);
        }
        return;
    }
    const bool bListe = z.bWahlListe != 0;
    if (gesperrt[1]) {
        gesperrt[1] = 0;
        // An angle is shown just for a catalogue entry that has one; free entry goes without.
        wkl->setVisible(bListe && z.bWkl);
        wkl->setEnabled(bListe);
    }
    if (gesperrt[2]) {
        gesperrt[2] = 0;
        zeta->setEnabled(true);
        zeta->SetReadOnly(bListe);
    }
    // The designation is opened last, because it also takes the focus as the next thing to fill in
    // once a count is there.
    if (gesperrt[0]) {
        gesperrt[0] = 0;
        bez->EnableWindow(true);
        bez->SetFocus();
    }
}

// Shows the angle in rows whose entry has one, and opens it only with a count. A hidden angle
// field keeps its enabled state.
void CDlgZeta::Winkelsichtbarkeit()
{
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
        if (CParsedEdit* wkl = Edit(IDC_WINKEL + i)) {
            const bool bAn = Zeile(i).bWkl != 0;
            wkl->setVisible(bAn);
            if (bAn) wkl->setEnabled(Zeile(i).cwsAnz.m_sW != 0);
        }
}

// Takes over a catalogue entry the user picked for row b: stores the page, resets the row's
// numbers, lets CZeta fill them from the entry's text and shows the result.
void CDlgZeta::OnZeileGewaehlt(int b)
{
    CCustComboBox* c = Bez(b);
    if (!c || m_bFuellt) return;
    const int s = c->currentIndex();
    if (s < 0) return;
    // Stores the whole page first, since the load at the end would otherwise put old values over
    // fields typed in other rows.
    ExchangeWerte(true);
    ZetaEintrag& z = Zeile(b);
    // The angle is kept before the reset so that WinkelVorschlag can take it into account for the
    // new entry.
    const double dWinkelBisher = z.cwdWkl.m_dW;
    z.cwdWkl.m_dW = 0.0;
    z.cwdZeta.m_dW = 0.0;
    z.cwdZeta.m_nStatus = WS_VORSCHLAG;
    z.dUG = 0.0;
    z.dOG = 0.0;
    const bool bEintrittZeile = m_bEintritt && b == 0;
    // The same choice of list as in FuelleBezeichnungen; with the other one the index would point
    // to a different entry.
    const std::vector<std::string>& liste = bEintrittZeile ? m_aStrZetaEintritt : m_aStrZeta;
    if (s >= static_cast<int>(liste.size())) return;
    if (bEintrittZeile) m_nEintrittWahl = s;
    // -1.0 stands for a page without a section, where no largest angle can be asked for.
    m_dMaxWinkel = m_pRohr ? m_pRohr->GetMaxWinkel() : -1.0;
    m_Zeta.InsertEintrag(liste[static_cast<std::size_t>(s)], m_nMaske, b, m_dMaxWinkel);
    m_Zeta.WinkelVorschlag(b, dWinkelBisher);
    Winkelsichtbarkeit();
    ExchangeWerte(false);
    // Reported through the base class directly. The message names no value, and the load above has
    // already applied the count rule.
    CBrnDialog::OnZidMsg({brn::ui::WM_ZID_WERTGEAENDERT, 0L, {}});
}

// Sets up row b after its mode has changed; bWahlListe must already hold the new mode. Angle and
// zeta start again at 0, as values of one mode do not carry over to the other.
void CDlgZeta::ListeUmschalten(int b)
{
    ZetaEintrag& z = Zeile(b);
    CCustComboBox* c = Bez(b);
    CParsedEdit* wkl = Edit(IDC_WINKEL + b);
    CParsedEdit* zeta = Edit(IDC_ZETA + b);
    if (!c || !wkl || !zeta) return;
    zeta->setEnabled(true);
    wkl->hide();
    z.cwdWkl.m_dW = 0.0;
    z.cwdZeta.m_dW = 0.0;
    if (z.bWahlListe) {
        // Back to the catalogue: nothing is selected, the designation is cleared and the zeta
        // becomes a suggestion again.
        zeta->SetReadOnly(true);
        c->ShowList(false);
        c->setCurrentIndex(-1);
        z.cwdZeta.m_nStatus = WS_VORSCHLAG;
        z.csBez.m_cs.clear();
        z.dUG = 0.0;
        z.dOG = 0.0;
    } else {
        // Free entry: the zeta is the user's own input, with dUG and dOG set to -10 and 10. The
        // designation text is kept.
        zeta->SetReadOnly(false);
        c->ShowEdit(false);
        z.cwdZeta.m_nStatus = WS_EINGABE;
        z.dUG = -10.0;
        z.dOG = 10.0;
    }
    z.bWkl = 0;
    z.nTyp = 0;
    // The next load's count rule decides these fields' state again.
    m_bGesperrt[b][1] = 1;
    // Marking the field as locked sends the next AnzahlRegel through its opening branch. With
    // count 2 in list mode it hides the angle, since bWkl is now 0, and makes the zeta read-only.
    if (z.bWahlListe) m_bGesperrt[b][2] = 1;
}

// Finds the row a message belongs to: by the value's address, by the id in the value or by the id
// in the message. nBasis chooses designation or count as the field to compare. Answers -1 when no
// row fits.
int CDlgZeta::ZeileVon(const CWerte* pWert, long nId, int nBasis) const
{
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        const ZetaEintrag& z = Zeile(i);
        const CWerte* eigen = nBasis == IDC_BEZ ? static_cast<const CWerte*>(&z.csBez)
                                                : static_cast<const CWerte*>(&z.cwsAnz);
        if (pWert == eigen || (pWert && pWert->m_nID == nBasis + i) || nId == nBasis + i) return i;
    }
    return -1;
}

long CDlgZeta::OnZidMsg(const ZidNachricht& msg)
{
    using namespace brn::ui;
    switch (msg.nMsg) {
    case WM_ZID_EINGABE: {
        CWerte* w = msg.Wert();
        if (w == &m_Zeta.m_cwdSchallDruck || w == &m_Zeta.m_cwdSchallZeta) {
            ExchangeWerte(true);
            // The field that sent the message gives way to the other one: from the zeta field the
            // page changes to pressure loss, and from pressure loss to zeta.
            const bool bDruck = w == &m_Zeta.m_cwdSchallZeta;
            m_Zeta.m_bSchallDruck = bDruck ? 1 : 0;
            SchallAnzeige();
            // The field that had the focus has just been hidden, so the focus goes to the one now
            // in its place.
            if (QWidget* f = GetDlgItem(bDruck ? IDC_SCHALL_DRUCK : IDC_SCHALL_ZETA)) f->setFocus();
            return 1;
        }
        const int b = ZeileVon(w, msg.WZahl(), IDC_BEZ);
        if (b < 0) return 0;
        ExchangeWerte(true);
        // The page is stored in the old mode before the switch, and ListeUmschalten then works
        // from the new one.
        Zeile(b).bWahlListe = Zeile(b).bWahlListe ? 0 : 1;
        ListeUmschalten(b);
        ExchangeWerte(false);
        return 1;
    }
    case WM_ZID_ZEICHEN: {
        const int i = ZeileVon(msg.Wert(), -1, IDC_ANZAHL);
        // ZeileVon also accepts a matching id, so the address is compared once more: only the
        // count value itself may start the rule here.
        if (i < 0 || msg.Wert() != &Zeile(i).cwsAnz) break;
        ExchangeWerte(true);
        // Applied at each character, so the row opens with the first digit and not when the field
        // is left.
        AnzahlRegel(i);
        // AnzahlRegel may have moved the focus to the designation; it is put back because the user
        // is still typing the count.
        if (QWidget* f = Edit(IDC_ANZAHL + i)) f->setFocus();
        return 1;
    }
    case WM_ZID_WERTGEAENDERT: {
        // The base class deals with the change first, and the count rule follows.
        const long n = CBrnDialog::OnZidMsg(msg);
        for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
            if (msg.Wert() == &Zeile(i).cwsAnz) AnzahlRegel(i);
        return n;
    }
    default: break;
    }
    return CBrnDialog::OnZidMsg(msg);
}

// Shows the one field the transition kind needs: the angle for a conical one, the zeta for a
// manual one, neither for the rest.
void CDlgZeta::OnUebergang()
{
    QComboBox* c = Liste(IDC_UEBERGANG);
    if (!c) return;
    ExchangeWerte(true);
    const int t = c->currentIndex();
    const bool bWinkel = t == CZeta::UA_KONISCH;
    const bool bZeta = t == CZeta::UA_MANUELL;
    Zeige(IDC_UEBERGANG_WKL, bWinkel);
    Zeige(IDC_LBL_UEBERGANG_WKL, bWinkel);
    Zeige(IDC_UEBERGANG_ZETA, bZeta);
    Zeige(IDC_LBL_UEBERGANG_ZETA, bZeta);
    // Suggestions and resets apply to a change by the user; while the page is set up, the loaded
    // values must stay.
    if (!m_bStart) {
        if (bWinkel) m_Zeta.EintrittWinkelVorschlag();
        if (bZeta) {
            m_Zeta.m_cwdEintrittZeta.m_nStatus = WS_EINGABE;
        } else {
            m_Zeta.m_cwdEintrittZeta.m_dW = 0.0;
            m_Zeta.m_cwdEintrittZeta.m_nStatus = WS_NICHT_GESETZT;
        }
    }
    // Both are removed before the one on show is added, so repeated calls do not register a value
    // twice.
    RemoveWert(&m_Zeta.m_cwdEintrittWkl);
    RemoveWert(&m_Zeta.m_cwdEintrittZeta);
    if (bWinkel) AddWert(&m_Zeta.m_cwdEintrittWkl);
    if (bZeta) AddWert(&m_Zeta.m_cwdEintrittZeta);
    ExchangeWerte(false);
}

// Index 0, or no selection, means free entry: designation, pressure loss and zeta can be typed.
// With a maker the designation becomes a list, and the two numbers are locked because OnSchallBez
// reads them from the table.
void CDlgZeta::OnSchallHersteller()
{
    CMyComboBox* herst = Liste(IDC_SCHALL_HERST);
    CMyComboBox* bez = Liste(IDC_SCHALL_BEZ);
    if (!herst || !bez) return;
    ExchangeWerte(true);
    const int s = herst->currentIndex();
    const bool bFrei = s <= 0;
    if (CParsedEdit* e = Edit(IDC_SCHALL_DRUCK)) e->setEnabled(bFrei);
    if (CParsedEdit* e = Edit(IDC_SCHALL_ZETA)) e->setEnabled(bFrei);
    if (bFrei) {
        bez->ShowEdit(true);
    } else {
        bez->ShowList(true);
        if (CZetaZubTab* t = ZubTab())
            Fuelle(bez, t->FillBezCombo(herst->currentText().toStdString(), m_Zeta.m_cwstrSchallBez.m_cs, kTypSchall));
        // The designation does not occur with this maker, so the numbers of the former silencer
        // must not stay.
        if (bez->currentIndex() < 0) {
            m_Zeta.m_cwdSchallDruck.m_dW = 0.0;
            m_Zeta.m_cwdSchallZeta.m_dW = 0.0;
        }
    }
    ExchangeWerte(false);
}

void CDlgZeta::OnSchallBez()
{
    CMyComboBox* bez = Liste(IDC_SCHALL_BEZ);
    if (!bez || bez->currentIndex() < 0) return;
    ExchangeWerte(true);
    // The table also sets m_bSchallDruck, which says whether the silencer is given by pressure
    // loss or by zeta.
    if (CZetaZubTab* t = ZubTab())
        t->GetDruckOderZeta(&m_Zeta.m_cwdSchallDruck.m_dW, &m_Zeta.m_cwdSchallZeta.m_dW, &m_Zeta.m_bSchallDruck,
                            static_cast<long>(bez->currentData().toLongLong()));
    // The new numbers must be on the screen before SchallAnzeige, because that starts by storing
    // the fields and would put the old ones back into m_Zeta.
    ExchangeWerte(false);
    SchallAnzeige();
}

// Shows pressure loss with its unit or zeta, which share one place in the layout, and keeps just
// the value on show registered.
void CDlgZeta::SchallAnzeige()
{
    ExchangeWerte(true);
    const bool bDruck = m_Zeta.m_bSchallDruck != 0;
    Zeige(IDC_SCHALL_DRUCK, bDruck);
    Zeige(IDC_SCHALL_EINHEIT, bDruck);
    Zeige(IDC_SCHALL_ZETA, !bDruck);
    RemoveWert(&m_Zeta.m_cwdSchallDruck);
    RemoveWert(&m_Zeta.m_cwdSchallZeta);
    AddWert(bDruck ? static_cast<CWerte*>(&m_Zeta.m_cwdSchallDruck) : &m_Zeta.m_cwdSchallZeta);
    ExchangeWerte(false);
}

// Adapts the damper fields to the chosen kind: none hides them, unknown asks for the open zeta,
// the other fixed kinds for open and closed, and a maker brings a list of designations with locked
// numbers.
void CDlgZeta::OnKlappe()
{
    CMyComboBox* kl = Liste(IDC_KLAPPE);
    CMyComboBox* bez = Liste(IDC_KLAPPE_BEZ);
    if (!kl || !bez) return;
    ExchangeWerte(true);
    const int k = kl->currentIndex();
    CParsedEdit* auf = Edit(IDC_KLAPPE_AUF);
    CParsedEdit* zu = Edit(IDC_KLAPPE_ZU);
    // The designation consists of a list and its twin edit field. m_bListeGezeigt says which one
    // is in use, so ShowEdit or ShowList has to be called before this.
    auto zeige = [&](bool bAuf, bool bZu, bool bText, bool bBez) {
        Zeige(IDC_KLAPPE_AUF, bAuf);
        Zeige(IDC_KLAPPE_ZU, bZu);
        Zeige(IDC_KLAPPE_TEXT, bText);
        bez->setVisible(bBez && bez->m_bListeGezeigt);
        if (bez->Twin()) bez->Twin()->setVisible(bBez && !bez->m_bListeGezeigt);
    };
    // The zeta values of a maker's damper come from the table; for the fixed kinds they can be
    // typed.
    if (auf) auf->setEnabled(k < KLAPPE_HERSTELLER);
    if (zu) zu->setEnabled(k < KLAPPE_HERSTELLER);
    if (k <= KLAPPE_KEINE) {
        zeige(false, false, false, false);
    } else if (k == KLAPPE_UNBEKANNT) {
        bez->ShowEdit(true);
        zeige(true, false, true, true);
        if (!m_bStart) m_Zeta.SetVorschlag(&m_Zeta.m_cwdKlappeAuf);
    } else if (k < KLAPPE_HERSTELLER) {
        bez->ShowEdit(true);
        zeige(true, true, true, true);
        // The suggestions are left out during set-up, so the values from the document stay as they
        // are.
        if (!m_bStart) {
            if (k == KLAPPE_RUECKSTROM) {
                m_Zeta.m_cwdKlappeAuf.m_dW = kRueckstromAuf;
                m_Zeta.m_cwdKlappeZu.m_dW = kRueckstromZu;
                m_Zeta.m_cwdKlappeAuf.m_nStatus = WS_VORSCHLAG;
                m_Zeta.m_cwdKlappeZu.m_nStatus = WS_VORSCHLAG;
            } else {
                m_Zeta.SetVorschlag(&m_Zeta.m_cwdKlappeAuf);
                m_Zeta.SetVorschlag(&m_Zeta.m_cwdKlappeZu);
            }
        }
    } else {
        bez->ShowList(true);
        if (CZetaZubTab* t = ZubTab())
            Fuelle(bez, t->FillBezCombo(kl->currentText().toStdString(), m_Zeta.m_cwstrKlappeBez.m_cs, kTypKlappe));
        zeige(true, true, true, true);
        // The load comes before OnKlappeBez because that one begins by storing the fields. It also
        // ends with a load of its own, hence the return.
        ExchangeWerte(false);
        OnKlappeBez();
        return;
    }
    ExchangeWerte(false);
}

// Reads the open and closed zeta of the chosen designation. This applies to makers only; with a
// fixed kind the values are suggested or typed and must not be touched.
void CDlgZeta::OnKlappeBez()
{
    CMyComboBox* kl = Liste(IDC_KLAPPE);
    CMyComboBox* bez = Liste(IDC_KLAPPE_BEZ);
    if (!kl || !bez || kl->currentIndex() < KLAPPE_HERSTELLER) return;
    ExchangeWerte(true);
    m_Zeta.m_cwdKlappeAuf.m_nStatus = WS_EINGABE;
    m_Zeta.m_cwdKlappeZu.m_nStatus = WS_EINGABE;
    // No designation selected means no known values, so those of the previous damper are set to 0.
    if (bez->currentIndex() < 0) {
        m_Zeta.m_cwdKlappeAuf.m_dW = 0.0;
        m_Zeta.m_cwdKlappeZu.m_dW = 0.0;
    } else if (CZetaZubTab* t = ZubTab()) {
        t->GetZetaOffenZu(&m_Zeta.m_cwdKlappeAuf.m_dW, &m_Zeta.m_cwdKlappeZu.m_dW,
                          static_cast<long>(bez->currentData().toLongLong()));
    }
    ExchangeWerte(false);
}

// Stores and checks the page without closing it. If storing fails, m_nStatus keeps its former
// value.
void CDlgZeta::Apply()
{
    if (!ExchangeWerte(true)) return;
    m_Zeta.m_nStatus = ValidateWerte();
}

void CDlgZeta::SaveAndClose()
{
    // A field that could not be stored keeps the page open and gets the focus, and nothing is
    // validated or reported.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    m_Zeta.m_nStatus = ValidateWerte();
    // A page of the master tells it, which says why the page stays or goes on; a sub-page stays.
    if (m_pMeldeFenster) MeldeEnde(m_Zeta.m_nStatus);
}

// Does not close the page itself but sends a message asking for it. The QPointer turns null if the
// page is destroyed before the message is read.
void CDlgZeta::reject()
{
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}
