/*
 * Edits the plant components in the layout's working copy through seven combos, three of which
 * offer only the entries that suit the existing sections. User choices are stored in the copy
 * first, and lists and visibility are then derived from the copy, not from the controls.
 * FuelleListen rebuilds the three variable lists and can itself change the copy when a stored
 * value is no longer offered. Showing the page repeats this, because the pressure mode decides
 * whether the secondary-air controls appear.
 */
#include "dialogs/elements/CDlgKomponenten.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "platform/StringTable.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_KOMPONENTEN = 109;
constexpr int IDS_ORT = 10756;      // secondary-air positions, 7 texts
constexpr int IDS_EINBAU = 10763;   // heat exchanger and breeches piece, 4 texts
constexpr int kOhneVerb = 3;        // page form of "ohne Verbindungsstück"

}  // namespace

CDlgKomponenten::CDlgKomponenten(CAufBauE& kopie)
    : CBrnDialog(IDD, nullptr, &kopie, PROMPT_FENSTER), m_Aufbau(kopie)
{
    m_nHilfeId = IDH_KOMPONENTEN;
    AddHighlightId(1665);
    auto* haupt = new QVBoxLayout(this);
    auto* titel = new QLabel(QString::fromUtf8("Komponenten Feuerungsanlage"), this);
    SetControlId(titel, 1665);
    haupt->addWidget(titel);
    auto* grid = new QGridLayout;
    int r = 0;
    // A null text leaves the first column empty, so the combo reads as a continuation of the row
    // above it.
    const auto zeile = [&](const char* text, int nId, int nLabelId = 0) {
        if (text) {
            auto* l = new QLabel(QString::fromUtf8(text), this);
            if (nLabelId) SetControlId(l, nLabelId);
            grid->addWidget(l, r, 0);
        }
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        grid->addWidget(c, r++, 1);
        return c;
    };
    zeile("&Feuerstätte", IDC_FEUERSTAETTE);
    zeile("&Verbindungsstück", IDC_VERB);
    zeile("Wärme&tauscher", IDC_WTAUSCHER);
    zeile("&Hosenstück", IDC_HOSE);
    zeile(nullptr, IDC_HOSE_SCHACHT);
    zeile("&Nebenluftvorrichtung", IDC_NEBENLUFT, IDC_NEBENLUFT_LABEL);
    zeile(nullptr, IDC_NEBENLUFT_ORT);
    grid->setColumnStretch(1, 1);
    haupt->addLayout(grid);
    haupt->addStretch(1);

    connect(Liste(IDC_VERB), &QComboBox::activated, this, [this] { OnVerb(); });
    connect(Liste(IDC_HOSE), &QComboBox::activated, this, [this] { OnHose(); });
    connect(Liste(IDC_NEBENLUFT), &QComboBox::activated, this, [this] { OnNebenluft(); });
    // Nothing else on the page depends on these two lists, so their choice is only stored.
    for (int id : {IDC_NEBENLUFT_ORT, IDC_WTAUSCHER})
        connect(Liste(id), &QComboBox::activated, this, [this, id] { OnListe(id); });
    brn::ui::SetzeKurzwahlPartner(this);
}

QComboBox* CDlgKomponenten::Liste(int nId) const { return qobject_cast<QComboBox*>(GetDlgItem(nId)); }

void CDlgKomponenten::Zeige(int nId, bool bAn)
{
    if (QWidget* w = GetDlgItem(nId)) w->setVisible(bAn);
}

void CDlgKomponenten::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    brn::dlg::TeilePrompt(*this, this);
    // The lists need their entries before the load below, which looks the stored values up in them
    // and would otherwise select nothing.
    FuelleListen();
    brn::dlg::FuelleAusStrings(Liste(IDC_FEUERSTAETTE), 10833, 10836);
    brn::dlg::FuelleAusStrings(Liste(IDC_VERB), 10837, 10840);
    brn::dlg::FuelleAusStrings(Liste(IDC_HOSE_SCHACHT), 10844, 10845);
    brn::dlg::FuelleAusStrings(Liste(IDC_NEBENLUFT), 10846, 10847);
    ExchangeWerte(false);
    Zeige(IDC_HOSE_SCHACHT, m_Aufbau.Hosenstueck.m_sW != 0);
    Zeige(IDC_NEBENLUFT_ORT, m_Aufbau.Nebenluft.m_sW != 0);
}

// The item data carries the real value, so gaps in the list do not shift it. With entries 0 and 2,
// a stored 2 is found at index 1 and shows text nErster + 2; a stored 1 is not found, index 0 is
// taken and the copy changes to 0. With no entries the value stays as it is.
void CDlgKomponenten::FuelleListe(int nId, int nErster, const std::vector<int>& eintraege, CWShort& wert)
{
    QComboBox* c = Liste(nId);
    c->clear();
    for (int i : eintraege) c->addItem(QString::fromStdString(brn::LoadString(nErster + i)), i);
    int n = c->findData(static_cast<int>(wert.m_sW));
    if (n < 0 && c->count() > 0) n = 0;
    c->setCurrentIndex(n);
    // A value the list does not offer becomes the one shown.
    if (n >= 0) wert.m_sW = static_cast<short>(c->itemData(n).toInt());
}

// Works from the copy, so pending choices must be stored before the call. With AbsVerb 3,
// positions 1 to 4 drop out, leaving 0 and 5, plus 6 if AbsSchorn is at least 2. With AbsVerb 0 or
// 1 only position 2 is dropped on its account.
void CDlgKomponenten::FuelleListen()
{
    const bool bOhneVerb = m_Aufbau.AbsVerb.m_sW == kOhneVerb;
    std::vector<int> orte;
    for (int i = 0; i < 7; ++i) {
        if (i == 2 && m_Aufbau.AbsVerb.m_sW < 2) continue;
        if (i == 6 && m_Aufbau.AbsSchorn.m_sW < 2) continue;
        if (i >= 1 && i <= 4 && bOhneVerb) continue;
        orte.push_back(i);
    }
    FuelleListe(IDC_NEBENLUFT_ORT, IDS_ORT, orte, m_Aufbau.NebenluftOrt);
    std::vector<int> wt{0, 1, 2};
    std::vector<int> hose{0, 1, 2, 3};
    if (bOhneVerb) {
        // Erases by position, which equals the value here because both lists start as 0, 1, 2
        // without gaps.
        wt.erase(wt.begin() + 1);
        hose.erase(hose.begin() + 1);
    }
    FuelleListe(IDC_WTAUSCHER, IDS_EINBAU, wt, m_Aufbau.Waermetauscher);
    FuelleListe(IDC_HOSE, IDS_EINBAU, hose, m_Aufbau.Hosenstueck);
}

bool CDlgKomponenten::DatenAustausch(bool bSpeichern)
{
    struct Zuordnung {
        int nId;
        CWShort& wert;
        bool bDaten;  // the item data is the value, else the index
    };
    // Lists with gaps must go through the item data: in a heat exchanger list of 0 and 2, index 1
    // stands for the value 2. The fixed lists hold consecutive texts, so their index is the value.
    const Zuordnung listen[] = {
        {IDC_FEUERSTAETTE, m_Aufbau.Feuerstaette, false}, {IDC_VERB, m_Aufbau.AbsVerb, false},
        {IDC_WTAUSCHER, m_Aufbau.Waermetauscher, true},    {IDC_HOSE, m_Aufbau.Hosenstueck, true},
        {IDC_HOSE_SCHACHT, m_Aufbau.HoseSchacht, false},    {IDC_NEBENLUFT, m_Aufbau.Nebenluft, false},
        {IDC_NEBENLUFT_ORT, m_Aufbau.NebenluftOrt, true},
    };
    for (const Zuordnung& z : listen) {
        QComboBox* c = Liste(z.nId);
        if (!c) continue;
        if (bSpeichern) {
            // A combo without a selection leaves the stored value alone instead of writing -1.
            if (c->currentIndex() >= 0)
                z.wert.m_sW = static_cast<short>(z.bDaten ? c->currentData().toInt() : c->currentIndex());
        } else {
            const int n = z.bDaten ? c->findData(static_cast<int>(z.wert.m_sW)) : z.wert.m_sW;
            c->setCurrentIndex(n >= 0 && n < c->count() ? n : -1);
        }
    }
    return true;
}

// The store brings the new section count into the copy, where FuelleListen reads it, and saves the
// choices of the lists about to be cleared. The load then brings the combos in line with the copy.
void CDlgKomponenten::OnVerb()
{
    ExchangeWerte(true);
    FuelleListen();
    ExchangeWerte(false);
}

void CDlgKomponenten::OnListe(int)
{
    ExchangeWerte(true);
}

void CDlgKomponenten::OnHose()
{
    ExchangeWerte(true);
    // Reads the value the line above has just stored; 0 means no breeches piece, so its second
    // list disappears.
    Zeige(IDC_HOSE_SCHACHT, m_Aufbau.Hosenstueck.m_sW != 0);
}

void CDlgKomponenten::OnNebenluft()
{
    ExchangeWerte(true);
    Zeige(IDC_NEBENLUFT_ORT, m_Aufbau.Nebenluft.m_sW != 0);
}

void CDlgKomponenten::showEvent(QShowEvent* e)
{
    CBrnDialog::showEvent(e);
    // FuelleListen clears the combos and selects again from the copy, so the current choices have
    // to be in the copy before that.
    ExchangeWerte(true);
    // Positive pressure needs no secondary air.
    const bool bUnterdruck = m_Aufbau.Ueberdruck.m_sW == 0;
    Zeige(IDC_NEBENLUFT_LABEL, bUnterdruck);
    Zeige(IDC_NEBENLUFT, bUnterdruck);
    if (bUnterdruck) {
        FuelleListen();
        Zeige(IDC_NEBENLUFT_ORT, m_Aufbau.Nebenluft.m_sW != 0);
    } else {
        // Only the controls are hidden; the stored device and position stay in the copy and show
        // again with negative pressure.
        Zeige(IDC_NEBENLUFT_ORT, false);
    }
    ExchangeWerte(false);
}

// As a page of a master the dialog does not close itself but posts a closing request with its
// template number. Without a message window it closes like an ordinary dialog.
void CDlgKomponenten::reject()
{
    if (m_pMeldeFenster)
        brn::ui::ZidPostAn(m_pMeldeFenster, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, static_cast<long>(IDD));
    else
        CBrnDialog::reject();
}
