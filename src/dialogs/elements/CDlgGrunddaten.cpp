/*
 * Edits a working copy of the base data in one form whose seven ambient-temperature edits serve
 * whichever ventilation case the combo selects. The constructor lays out the controls and binds
 * them to the copy; initialisation takes the starting case from the layout's ring-gap kind. A case
 * change stores the form, points the seven edits at the other set of values and loads again.
 * m_nFall is the chosen case and m_nFallGezeigt the one the edits are bound to, so they may differ
 * until OnSelchangeFall has run. Handlers that write to the copy directly store the form first and
 * reload it afterwards, which keeps typed input.
 */
#include "dialogs/elements/CDlgGrunddaten.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CGrunddaten.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;
using brn::ui::ZidNachricht;

namespace {

constexpr int IDH_GRUNDDATEN = 117;
constexpr int IDC_BILD = 1641;
constexpr int IDB_GRUNDDATEN = 40;  // picture of the picture table
constexpr const char* kFestNachNorm = "Festgelegt nach DIN EN 13384-1 – nicht änderbar.";

// Record numbers count from 1 here, so 0 or less is refused before the move. A missing table, a
// number past the last record and a failed Go give the same empty result, which OnOrtAuswahl
// treats as no choice.
std::optional<CDlgGrunddaten::COrt> LeseOrtAusTabelle(long nSatz)
{
    CPlzOrtTab* tab = Datenbank().m_pPLZORT.get();
    brn::CXBaseTable* data = tab ? tab->GetData() : nullptr;
    if (!data || nSatz <= 0 || nSatz > data->RecCount() || data->Go(nSatz) != 0) return std::nullopt;
    CDlgGrunddaten::COrt ort;
    ort.dGeoH = tab->m_GEOH.GetDouble();
    // Without the JPG column nId stays empty, and OnOrtAuswahl then passes no place on to the
    // document.
    if (data->FieldIndex("JPG") >= 0) ort.nId = static_cast<long>(tab->m_ID.GetDouble());
    return ort;
}

}  // namespace

// The default search returns 0, which means nothing chosen, so F4 on the altitude changes nothing
// until a real search is installed.
std::function<long(QWidget*)> CDlgGrunddaten::s_fnOrtSuche = [](QWidget*) { return 0L; };
std::function<std::optional<CDlgGrunddaten::COrt>(long)> CDlgGrunddaten::s_fnOrtLesen = LeseOrtAusTabelle;

// pDoc may be null, its uses are guarded; pKopie is dereferenced at once and must outlive the
// page, because the edits keep pointers into it.
CDlgGrunddaten::CDlgGrunddaten(CGrunddaten* pKopie, CBrantelDoc* pDoc, bool bNebenZeileAus)
    : CBrnDialog(IDD, nullptr, pKopie, PROMPT_FENSTER), m_bNebenZeileAus(bNebenZeileAus), m_pDaten(pKopie),
      m_pDoc(pDoc)
{
    m_nHilfeId = IDH_GRUNDDATEN;
    for (int id : {1274, 1275, 1276, 1277}) AddHighlightId(id);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int r = 0;
    // A static text across the row: the highlighted group captions and the notes.
    const auto textZeile = [&](int nId, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        SetControlId(l, nId);
        grid->addWidget(l, r++, 0, 1, 3);
    };
    // Label, edit and unit share row r, which moves on only at the end. A 0 for nLabel leaves the
    // label without an id, a 0 for nEinheit leaves out the unit column.
    const auto zeile = [&](int nLabel, const char* text, int nFeld, int nEinheit) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nLabel) SetControlId(l, nLabel);
        auto* feld = new QLineEdit(this);
        SetControlId(feld, nFeld);
        l->setBuddy(feld);
        grid->addWidget(l, r, 0);
        grid->addWidget(feld, r, 1);
        if (nEinheit) {
            auto* e = new QLabel(this);
            e->setMinimumWidth(40);
            SetControlId(e, nEinheit);
            grid->addWidget(e, r, 2);
        }
        ++r;
    };
    textZeile(1274, "Aufstellort");
    zeile(0, "geodätische &Höhe", 1064, 1065);
    textZeile(1275, "Konstanten");
    zeile(0, "&Strömungstechnische Sicherheitzszahl", 1068, 0);
    zeile(0, "&Korrekturfaktor für fehlende Beharrung", 1069, 0);
    textZeile(1276, "Außenlufttemperatur");
    zeile(1431, "&Außenlufttemperatur", 1072, 1073);
    zeile(1088, "Außenlufttemperatur &Nebenluft", 1074, 1075);
    textZeile(1277, "Umgebungslufttemperaturen anpassen");
    m_pFall = new QComboBox(this);
    SetControlId(m_pFall, IDC_FALL);
    grid->addWidget(m_pFall, r++, 0, 1, 3);
    zeile(1689, "- &Mündung", 1077, 1081);
    zeile(1690, "- Mündung (feucht)", 1092, 1093);
    zeile(1687, "- im &Freien (L<=5m)", 1078, 1082);
    textZeile(1686, "(Temperatur entsprechend Mündung)");
    textZeile(1688, "");
    zeile(1691, "- im Ka&ltbereich", 1079, 1083);
    zeile(1692, "- im Kaltbereich (L>5 m)", 1090, 1091);
    textZeile(1693, "");
    zeile(0, "- im Wa&rmbereich", 1080, 1084);
    zeile(0, "- im Aufstell&raum", 1085, 1086);
    grid->setColumnStretch(1, 1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(grid, 1);
    auto* bild = new QFrame(this);
    SetControlId(bild, IDC_BILD);
    bild->setMinimumSize(160, 160);
    oben->addWidget(bild);
    layout->addLayout(oben);
    layout->addStretch(1);

    // Binding puts the typed fields in place; the ambient fields start on case 0.
    std::vector<CWerte*> werte{&m_pDaten->m_cwdGeoHoehe, &m_pDaten->m_cwdSE, &m_pDaten->m_cwdSH, &m_pDaten->m_cwdTl,
                               &m_pDaten->m_cwdTlNeb};
    for (CWDouble* w : Umgebung(0)) werte.push_back(w);
    for (CWerte* w : werte) {
        (new CParsedEdit)->BindWert(w, this);
        AddWert(w);
    }
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex in
    // DatenAustausch does not start another case switch.
    connect(m_pFall, &QComboBox::activated, this, [this](int n) {
        m_nFall = n;
        OnSelchangeFall();
    });
}

// The order must be the same for each case, because OnSelchangeFall pairs the old and new values
// by position. nFall indexes the arrays unchecked, so it has to be a valid case.
std::array<CWDouble*, 7> CDlgGrunddaten::Umgebung(int nFall) const
{
    CGrunddaten& g = *m_pDaten;
    return {&g.m_acwdTuMuendung[nFall], &g.m_acwdTuMuendungFeucht[nFall], &g.m_acwdTuFrei[nFall],
            &g.m_acwdTuKalt[nFall],     &g.m_acwdTuKaltLang[nFall],       &g.m_acwdTuWarm[nFall],
            &g.m_acwdTuRaum[nFall]};
}

void CDlgGrunddaten::OnInitDialog()
{
    CBrnDialog::OnInitDialog();  // a hosted page shares its host's prompt line
    // Multiple occupancy is tested first, so the secondary-air row is relabelled and stays visible
    // there even when m_bNebenZeileAus is set.
    if (m_pDoc && m_pDoc->Aufbau.IsMehrfachbelegung()) {
        // Field 1072 carries the pressure condition, 1074 the temperature condition.
        SetzeText(1088, 1076);
        // The second argument is a string number: 1077 here has nothing to do with the edit of the
        // same number on this page.
        SetzeText(1431, 1077);
    } else if (m_bNebenZeileAus) {
        for (int id : {1074, 1075, 1088}) Zeige(id, false);
    }
    FillComboFromStrings(IDC_FALL, 10849, 10851);
    // The German edition takes these values from the standard; the field says so where one types.
    if (brn::AppIni().GetString("Global", "SprachKZ", "").empty())
        for (int id : {1072, 1074, 1069, 1077, 1092, 1078, 1079, 1090, 1080, 1085})
            if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(id))) {
                // The seven ambient edits are reused for each case, so a lock set here still holds
                // after a case switch. The altitude 1064 and the field 1068 are not in the list.
                e->SetReadOnly(true);
                e->setToolTip(QString::fromUtf8(kFestNachNorm));
            }
    const int nRing = m_pDoc ? m_pDoc->Aufbau.GetRingspaltArt() : 0;
    // A ring-gap kind outside 0 to kSaetze - 1 falls back to case 0, which keeps the index inside
    // the value arrays.
    m_nFall = nRing >= 0 && nRing < CGrunddaten::kSaetze ? nRing : 0;
    // Loading comes first because OnSelchangeFall begins with a store: the edits then write back
    // the values just read, and the combo already shows m_nFall.
    ExchangeWerte(false);
    OnSelchangeFall();
}

bool CDlgGrunddaten::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        // An index of -1 means no selection and keeps the old case, since it would otherwise be
        // used as an array index.
        if (m_pFall->currentIndex() >= 0) m_nFall = m_pFall->currentIndex();
    } else {
        const QSignalBlocker sperre(m_pFall);
        m_pFall->setCurrentIndex(m_nFall);
    }
    return true;
}

// Going from case 0 to case 2, the store writes the edits into the values of case 0, the loop
// binds them to those of case 2, and the final load shows them. Rebinding before the store would
// write the texts of case 0 into case 2.
void CDlgGrunddaten::OnSelchangeFall()
{
    const int nFall = m_nFall;
    ExchangeWerte(true);
    m_nFall = nFall;  // the store reads the combo, which may still show the old case
    const auto alt = Umgebung(m_nFallGezeigt);
    const auto neu = Umgebung(m_nFall);
    for (std::size_t i = 0; i < neu.size(); ++i) {
        // Only the values of the shown case stay registered for exchange and validation. At
        // initialisation old and new may be the same set, which is then just removed and added
        // again.
        RemoveWert(alt[i]);
        AddWert(neu[i]);
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(neu[i]->m_nID))) {
            e->m_pWert = neu[i];
            // The edit still shows the old case's text, so its changed mark must not carry over to
            // the new value.
            e->SetGeaendert(false);
        }
    }
    m_nFallGezeigt = m_nFall;
    SetFallTexte();
    ExchangeWerte(false);
}

void CDlgGrunddaten::SetzeText(int nId, int nStringId)
{
    if (auto* l = dynamic_cast<QLabel*>(GetDlgItem(nId)))
        l->setText(QString::fromStdString(brn::LoadString(nStringId)));
}

void CDlgGrunddaten::Zeige(int nId, bool bAn)
{
    if (QWidget* w = GetDlgItem(nId)) w->setVisible(bAn);
}

// Case 0 hides the edit and unit of the open-air row and shows note 1686 instead; case 1 adds the
// row for the long cold section; case 2 adds note 1693. Only visibility and texts change: hidden
// edits remain bound.
void CDlgGrunddaten::SetFallTexte()
{
    const int f = m_nFall;
    Zeige(1078, f != 0);
    Zeige(1082, f != 0);
    SetzeText(1687, f == 0 ? 10745 : 10748);
    Zeige(1686, f == 0);
    Zeige(1688, f != 0);
    if (f != 0) SetzeText(1688, 10749);
    SetzeText(1689, f == 1 ? 10750 : 10746);
    SetzeText(1690, f == 1 ? 10751 : 10747);
    SetzeText(1691, f == 0 ? 10752 : 10753);
    for (int id : {1090, 1091, 1692}) Zeige(id, f == 1);
    Zeige(1693, f == 2);
    if (f == 2) SetzeText(1693, 10749);
}

// Returns 1 on each path, so the key counts as handled even when the search is cancelled or the
// place has no altitude.
long CDlgGrunddaten::OnOrtAuswahl()
{
    const long nSatz = s_fnOrtSuche ? s_fnOrtSuche(this) : 0;
    if (nSatz <= 0) return 1;
    const std::optional<COrt> ort = s_fnOrtLesen ? s_fnOrtLesen(nSatz) : std::nullopt;
    if (!ort || ort->dGeoH == CPlzOrtTab::kKeineHoehe) return 1;
    // The other edits may hold unsaved input that the reload below would overwrite; the altitude
    // stored here is replaced right after.
    ExchangeWerte(true);
    m_pDaten->m_cwdGeoHoehe.m_dW = ort->dGeoH;
    m_pDaten->m_cwdGeoHoehe.m_nStatus = WS_VORSCHLAG;
    if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(m_pDaten->m_cwdGeoHoehe.m_nID))) e->SetGeaendert(false);
    // The test asks whether an ID was read, not whether it is nonzero, so an ID of 0 is passed on
    // too.
    if (ort->nId && m_pDoc) m_pDoc->GetWert(DwSetOrtWert, static_cast<int>(*ort->nId));
    ExchangeWerte(false);
    return 1;
}

// The store must come first, so that the altitude just typed becomes the suggestion from which
// Voreinstellung works. The reload then shows what it changed.
long CDlgGrunddaten::OnVoreinstellungHoehe(CWerte* pWert)
{
    ExchangeWerte(true);
    m_pDaten->m_dGeoHoeheVorschlag = m_pDaten->m_cwdGeoHoehe.m_dW;
    m_pDaten->Voreinstellung();
    m_pDaten->SetVorschlag(pWert);
    ExchangeWerte(false);
    return 1;
}

long CDlgGrunddaten::OnZidMsg(const ZidNachricht& msg)
{
    const bool bHoehe = msg.Wert() == &m_pDaten->m_cwdGeoHoehe;
    switch (msg.nMsg) {
    // F4 on a field other than the altitude yields 0 here and does not reach the base class.
    case brn::ui::WM_ZID_AUSWAHL: return bHoehe ? OnOrtAuswahl() : 0;
    case brn::ui::WM_ZID_VOREINSTELLUNG:
        if (bHoehe) return OnVoreinstellungHoehe(msg.Wert());
        ExchangeWerte(true);
        return 0;
    default: return CBrnDialog::OnZidMsg(msg);
    }
}

// A syntax error keeps the page open with the focus on the faulty field. The validation result, by
// contrast, is only recorded in the copy's status and does not hold back the closing message.
void CDlgGrunddaten::SaveAndClose()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    m_pDaten->m_nStatus = ValidateWerte();
    if (m_pMeldeFenster) MeldeEnde(m_nResult, static_cast<long>(IDD));
}

void CDlgGrunddaten::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD, IDB_GRUNDDATEN);
}
