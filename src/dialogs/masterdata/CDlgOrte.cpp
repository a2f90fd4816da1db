#include "dialogs/masterdata/CDlgOrte.h"

#include <optional>

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDH_ORTE = 37;

struct Feld {
    int nId;
    const char* label;
    int nMax;
};
constexpr Feld kFelder[] = {
    {CDlgOrte::IDC_PLZ, "&PLZ :", 10},
    {CDlgOrte::IDC_ORT, "&Ort :", 50},
    {CDlgOrte::IDC_LAND, "L&and/Bezirk :", 50},
    {CDlgOrte::IDC_HOEHE, "geodätische &Höhe :", 5},
};

}  // namespace

CDlgOrte::CDlgOrte(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_ORTE;
    setWindowTitle(QStringLiteral("Orte"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* g = new QGridLayout;
    int r = 0;
    for (const Feld& f : kFelder) {
        auto* e = new QLineEdit(this);
        SetControlId(e, f.nId);
        e->setMaxLength(f.nMax);
        auto* l = new QLabel(QString::fromUtf8(f.label), this);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        if (f.nId == IDC_HOEHE) {
            auto* zeile = new QHBoxLayout;
            e->setMaximumWidth(80);
            zeile->addWidget(e);
            zeile->addWidget(new QLabel(QStringLiteral("m"), this));
            zeile->addStretch(1);
            g->addLayout(zeile, r, 1);
        } else {
            e->setMinimumWidth(f.nMax > 10 ? 260 : 100);
            g->addWidget(e, r, 1, Qt::AlignLeft);
        }
        ++r;
    }
    m_pHinweis = new QLabel(QString::fromUtf8(
        "Hinweis: -99 bedeutet, dass für diesen Ort keine geodätische Höhe bekannt ist."), this);
    SetControlId(m_pHinweis, IDC_HINWEIS);
    MacheRot(m_pHinweis);
    m_pHinweis->hide();
    g->addWidget(m_pHinweis, r, 0, 1, 2);
    oben->addLayout(g, 1);
    QGroupBox* gruppe = BlaetterGruppe(this, "Orte", {IDC_NEU, IDC_AKTUALL, IDC_LOESCH, IDC_SUCHE, IDC_ZURUECKBL, IDC_VORBL},
                                       "Akt&ualisieren");
    oben->addWidget(gruppe, 0, Qt::AlignTop);
    haupt->addLayout(oben);
    haupt->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* hilfe = Knopf(this, brn::ID_ZID_HILFE, "Hilfe");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbrechen");
    for (QPushButton* b : {weiter, hilfe, abbruch}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    connect(weiter, &QPushButton::clicked, this, &CDlgOrte::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgOrte::reject);
    auto verbinde = [this](int nId, void (CDlgOrte::*f)()) {
        // A button's own outcome replaces the note of an earlier save: left standing, it would
        // read as the answer to the button just pressed.
        connect(qobject_cast<QPushButton*>(GetDlgItem(nId)), &QPushButton::clicked, this, [this, f] {
            VergissHinweis();
            (this->*f)();
        });
    };
    verbinde(IDC_NEU, &CDlgOrte::OnNeu);
    verbinde(IDC_AKTUALL, &CDlgOrte::OnAktuell);
    verbinde(IDC_LOESCH, &CDlgOrte::OnLoesch);
    verbinde(IDC_SUCHE, &CDlgOrte::OnSuche);
    verbinde(IDC_ZURUECKBL, &CDlgOrte::OnZurueck);
    verbinde(IDC_VORBL, &CDlgOrte::OnVor);
    Hervorheben(gruppe);
}

void CDlgOrte::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    SetzeToolTips(*this, {{brn::IDC_OK, 10448}, {brn::ID_ZID_HILFE, 10423}, {brn::IDC_ABBRECHEN, 10424},
                          {IDC_NEU, 10449}, {IDC_AKTUALL, 10450}, {IDC_LOESCH, 10451}, {IDC_SUCHE, 10452},
                          {IDC_ZURUECKBL, 10453}, {IDC_VORBL, 10454}});
    if (CPlzOrtTab* t = OffeneOrte()) {
        t->GetData()->Top();
        ZeigeDatensatz();
    }
}

bool CDlgOrte::DatenAustausch(bool bSpeichern)
{
    std::string* texte[] = {&m_strPLZ, &m_strOrt, &m_strLand, &m_strHoehe};
    for (int i = 0; i < 4; ++i) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(kFelder[i].nId));
        if (!e) continue;
        if (bSpeichern)
            *texte[i] = S(e->text().left(kFelder[i].nMax));
        else
            e->setText(Q(*texte[i]));
    }
    return true;
}

void CDlgOrte::ZeigeDatensatz()
{
    CPlzOrtTab* t = OffeneOrte();
    if (!t) return;
    m_strPLZ = t->m_PLZ.GetStr();
    m_strOrt = t->m_ORT.GetStr();
    const long nHoehe = t->m_GEOH.GetLong();
    m_strHoehe = brn::Format("%ld", nHoehe);
    m_strLand = t->m_LAND.GetStr();
    m_pHinweis->setVisible(!t->GetData()->Eof() && nHoehe == kKeineHoehe);
    ExchangeWerte(false);
}

namespace {

constexpr int IDS_HOEHE_UNLESBAR = 39524, IDS_ORT_GESPEICHERT = 39527, IDS_KEIN_ORT = 39528,
              IDS_MASKE_OHNE_ORT = 39531;

}  // namespace

void CDlgOrte::VergissHinweis()
{
    const std::string leer;
    if (m_pPrompt) m_pPrompt->Show(CPromptMessage::ART_HINWEIS, &leer);
}

bool CDlgOrte::MaskeHaeltOrt(int nMeldung)
{
    ExchangeWerte(true);
    if (!m_strPLZ.empty() || !m_strOrt.empty() || !m_strLand.empty()) return true;
    // Stored, it would blank the shown place (or add a nameless one) and call that a save.
    Meldung(nMeldung, brn::MB_ICONWARNING);
    return false;
}

std::optional<long> CDlgOrte::LeseHoehe()
{
    ExchangeWerte(true);
    const std::optional<long> nHoehe = CPlzOrtTab::HoeheAusText(m_strHoehe);
    if (!nHoehe) {
        // Stored as 0 it would become the site's altitude without a word.
        brn::Messages().Show(brn::FormatString(IDS_HOEHE_UNLESBAR, m_strHoehe.c_str()), brn::MB_OK,
                             brn::MB_ICONWARNING, brn::IDOK);
        if (QWidget* e = GetDlgItem(IDC_HOEHE)) e->setFocus();
    }
    return nHoehe;
}

bool CDlgOrte::SpeichereDatensatz()
{
    CPlzOrtTab* t = OffeneOrte();
    if (!t || !MaskeHaeltOrt(IDS_MASKE_OHNE_ORT)) return false;
    const std::optional<long> nHoehe = LeseHoehe();
    if (!nHoehe) return false;
    t->m_PLZ.SetStr(m_strPLZ);
    t->m_ORT.SetStr(m_strOrt);
    t->m_GEOH.SetInt(*nHoehe);
    t->m_LAND.SetStr(m_strLand);
    t->m_HAND.SetBool(true);
    if (t->GetData()->Flush() != 0) {
        MeldeSchreibfehler(*t->GetData(), "Der Ort");
        return false;
    }
    ZeigeGespeichert(*this, IDS_ORT_GESPEICHERT);
    return true;
}

void CDlgOrte::OnNeu()
{
    CPlzOrtTab* t = OffeneOrte();
    // A form without a place or with an altitude that cannot be read appends nothing.
    if (t && (!MaskeHaeltOrt(IDS_MASKE_OHNE_ORT) || !LeseHoehe())) return;
    if (!t || t->GetData()->AppendBlank() != 0) {
        Meldung(IDS_ADR_NICHT_AKTUALISIERT, brn::MB_ICONWARNING);
        return;
    }
    // The shown place goes into the new record, which the user then changes and stores. A failed
    // write keeps the form as typed.
    if (SpeichereDatensatz()) ZeigeDatensatz();
}

void CDlgOrte::OnAktuell()
{
    CPlzOrtTab* t = OffeneOrte();
    // A form that stands on no record (an empty table, or the last one deleted) has nothing to
    // update: a place typed there gets a record of its own, an empty form stores nothing.
    if (t && t->GetData()->Eof()) {
        if (MaskeHaeltOrt(IDS_KEIN_ORT)) OnNeu();
        return;
    }
    SpeichereDatensatz();
}

void CDlgOrte::OnLoesch()
{
    CPlzOrtTab* t = OffeneOrte();
    if (!t) return;
    if (LoescheSatz(*t->GetData(), "Der Ort")) t->GetData()->Top();
    ZeigeDatensatz();
}

void CDlgOrte::OnVor()
{
    if (CPlzOrtTab* t = OffeneOrte()) {
        BlaettereVor(*t->GetData());
        ZeigeDatensatz();
    }
}

void CDlgOrte::OnZurueck()
{
    if (CPlzOrtTab* t = OffeneOrte()) {
        BlaettereZurueck(*t->GetData());
        ZeigeDatensatz();
    }
}

void CDlgOrte::OnSuche()
{
    CPlzOrtTab* t = OffeneOrte();
    if (!t) return;
    long nSatz = t->GetData()->RecNo();
    CDlgOrteSearch dlg(this);
    if (dlg.exec() == brn::IDOK && dlg.m_lSatzNr >= 1) nSatz = dlg.m_lSatzNr;
    if (t->GetData()->Go(nSatz) == 0) ZeigeDatensatz();
}

void CDlgOrte::reject() { done(brn::IDCANCEL); }
