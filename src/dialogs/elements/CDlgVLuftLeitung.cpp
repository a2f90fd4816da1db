/*
 * Edits a combustion-air line in place: geometry, roughness and temperature in its own group, the
 * fittings through the rows inherited from CDlgZeta. Everything works on the CVerbLuft object
 * passed in, which must outlive the page. OnInitDialog registers the values that apply to every
 * form and leaves the dimensions to OnForm, which binds one edit either to the diameter or to the
 * first width. Entries are stored when the form changes, after a roughness choice and when the
 * page is hidden.
 */
#include "dialogs/elements/CDlgVLuftLeitung.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "elements/heatgen/CVerbLuft.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

enum : int {
    IDC_LAENGE = 1127, IDC_FORM = 1249, IDC_WEITE1 = 1251, IDC_WEITE1_EINHEIT = 1252, IDC_WEITE2 = 1254,
    IDC_WEITE2_EINHEIT = 1255, IDC_RAUHIGKEIT = 1256, IDC_TEMPERATUR = 1258, IDC_SUMME = 1260,
};
enum : int { IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11, IDS_RUND = 196 };
constexpr int IDH_VERBLUFT = 181;

}  // namespace

// Replaceable hook for choosing a roughness. An empty result means nothing was chosen, and that is
// what this default returns.
std::function<std::optional<double>(QWidget*)> CDlgVLuftLeitung::s_fnRauhAuswahl = [](QWidget*) {
    return std::optional<double>();
};

// Hands the line's own Zeta to the base class, so the fitting rows and this page work on the same
// element.
CDlgVLuftLeitung::CDlgVLuftLeitung(CVerbLuft& leitung, QWidget* pParent)
    : CDlgZeta(IDD, &leitung, leitung.Zeta, pParent), m_Leitung(leitung)
{
    m_nHilfeId = IDH_VERBLUFT;
    m_nVariante = VARIANTE_LEITUNG;
    m_nMaske = 193;
    setProperty("brn_zetaseite", false);
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* gGeo = new QGroupBox(QString::fromUtf8("Geometrie"), this);
    SetControlId(gGeo, IDC_GRUPPE_GEOMETRIE);
    auto* g = new QGridLayout(gGeo);
    int r = 0;
    // Appends one row and advances r, so the order of the calls is the order on the page. An id of
    // 0 omits the label's control id or the whole unit label.
    auto zeile = [&](int nLabel, const char* text, int nFeld, int nEinheit, bool bListe = false) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nLabel) SetControlId(l, nLabel);
        g->addWidget(l, r, 0);
        QWidget* f = bListe ? static_cast<QWidget*>(new QComboBox(this)) : new QLineEdit(this);
        SetControlId(f, nFeld);
        g->addWidget(f, r, 1);
        if (nEinheit) {
            auto* e = new QLabel(this);
            e->setMinimumWidth(40);
            SetControlId(e, nEinheit);
            g->addWidget(e, r, 2);
        }
        ++r;
    };
    zeile(0, "&gestrecke Länge", IDC_LAENGE, 1262);
    zeile(0, "&Querschnittsform", IDC_FORM, 0, true);
    zeile(IDC_LBL_WEITE1, "&Durchmesser", IDC_WEITE1, IDC_WEITE1_EINHEIT);
    zeile(IDC_LBL_WEITE2, "lichte Weite &2", IDC_WEITE2, IDC_WEITE2_EINHEIT);
    zeile(0, "&mittlere Rauhigkeit", IDC_RAUHIGKEIT, 1257);
    zeile(0, "Zu&lufttemperatur", IDC_TEMPERATUR, 1259);
    zeile(0, "Summe Zeta", IDC_SUMME, 0);
    g->setColumnStretch(1, 1);
    oben->addWidget(gGeo, 1);
    auto* bild = new QFrame(this);
    SetControlId(bild, IDC_BILD);
    bild->setMinimumSize(150, 150);
    oben->addWidget(bild);
    haupt->addLayout(oben);
    BaueZeilen(haupt);
    haupt->addStretch(1);
    AddHighlightId(IDC_GRUPPE_GEOMETRIE);

    CVerbLuft& l = m_Leitung;
    // Weite1 is missing because it shares the edit IDC_WEITE1 with Durchmesser, which is bound
    // first; OnForm exchanges them later.
    for (CWerte* w : std::initializer_list<CWerte*>{&l.Laenge, &l.Durchmesser, &l.Weite2, &l.Rauhigkeit,
                                                    &l.Zulufttemperatur, &l.SummeZeta})
        (new CParsedEdit)->BindWert(w, this);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM)), &QComboBox::activated, this, &CDlgVLuftLeitung::OnForm);
    brn::ui::SetzeKurzwahlPartner(this);
}

// The combo must be filled before DatenAustausch loads it, because the stored form is checked
// against the number of entries. OnForm comes last, as it begins with a store and needs the loaded
// state.
void CDlgVLuftLeitung::OnInitDialog()
{
    CDlgZeta::OnInitDialog();
    m_bKeinAustausch = 1;
    CVerbLuft& l = m_Leitung;
    for (CWerte* w : std::initializer_list<CWerte*>{&l.Laenge, &l.Durchmesser, &l.Rauhigkeit, &l.Zulufttemperatur,
                                                    &l.SummeZeta})
        AddWert(w);
    FillComboFromStrings(IDC_FORM, IDS_RUND, IDS_RUND + 2);
    // The fittings' box stays: on this page it holds the line's fittings.
    if (auto* g = qobject_cast<QGroupBox*>(GetDlgItem(IDC_GRUPPE_WIDERSTAENDE))) {
        g->setTitle(QString::fromUtf8("Wi&derstände"));
        g->setFlat(false);
        g->show();
    }
    // The sum is displayed only; the user cannot type over it.
    if (CParsedEdit* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_SUMME))) e->SetReadOnly(true);
    m_bKeinAustausch = 0;
    DatenAustausch(false);
    OnForm();
}

bool CDlgVLuftLeitung::DatenAustausch(bool bSpeichern)
{
    CDlgZeta::DatenAustausch(bSpeichern);
    if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM))) {
        if (bSpeichern) {
            if (c->currentIndex() >= 0) m_Leitung.Form.m_sW = static_cast<short>(c->currentIndex());
        } else {
            const QSignalBlocker sperre(c);
            const int n = m_Leitung.Form.m_sW;
            // An unknown form leaves the combo without a selection. Storing skips index -1, so the
            // element keeps its number until the user picks an entry.
            c->setCurrentIndex(n >= 0 && n < c->count() ? n : -1);
        }
    }
    return true;
}

// Form 0 works on Durchmesser, form 1 on Weite1, and from form 2 on Weite2 joins in. Diameter and
// width are separate members, so switching from round to square shows the stored width and not the
// diameter just typed.
void CDlgVLuftLeitung::OnForm()
{
    // Must come before the rebinding: the edit still points at the old value, which is where the
    // typed text belongs.
    ExchangeWerte(true);
    CVerbLuft& l = m_Leitung;
    auto text = [this](int nId, int nString) {
        if (auto* lbl = qobject_cast<QLabel*>(GetDlgItem(nId))) lbl->setText(QString::fromStdString(brn::LoadString(nString)));
    };
    // Redirects the first dimension edit to w and registers w; removing it beforehand prevents a
    // double entry.
    auto binde = [this](CWerte& w) {
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_WEITE1))) e->m_pWert = &w;
        RemoveWert(&w);
        AddWert(&w);
    };
    const int f = l.Form.m_sW;
    const bool bZweite = f >= 2;
    for (int id : {static_cast<int>(IDC_LBL_WEITE2), static_cast<int>(IDC_WEITE2), static_cast<int>(IDC_WEITE2_EINHEIT)})
        Zeige(id, bZweite);
    // All three are taken out first, so each branch only adds what its form uses and nothing of
    // the previous form remains.
    RemoveWert(&l.Durchmesser);
    RemoveWert(&l.Weite1);
    RemoveWert(&l.Weite2);
    if (f == 0) {
        text(IDC_LBL_WEITE1, IDS_DURCHMESSER);
        binde(l.Durchmesser);
    } else if (f == 1) {
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE);
        binde(l.Weite1);
    } else {
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE_1);
        text(IDC_LBL_WEITE2, IDS_LICHTE_WEITE_2);
        binde(l.Weite1);
        AddWert(&l.Weite2);
    }
    ExchangeWerte(false);
}

long CDlgVLuftLeitung::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    // Answers only a selection request for the roughness; other messages go to the base class.
    if (msg.nMsg == brn::ui::WM_ZID_AUSWAHL && msg.Wert() == &m_Leitung.Rauhigkeit) {
        const std::optional<double> r = s_fnRauhAuswahl ? s_fnRauhAuswahl(this) : std::nullopt;
        if (r) {
            // The other fields are stored before the chosen number is set, otherwise the reload
            // would discard text typed but not yet taken over. The store also has to precede the
            // assignment, or the old roughness text would overwrite the choice.
            ExchangeWerte(true);
            m_Leitung.Rauhigkeit.m_dW = *r;
            ExchangeWerte(false);
        }
        // The request counts as handled even if nothing was chosen.
        return 1;
    }
    return CDlgZeta::OnZidMsg(msg);
}

// The page does not close itself but posts the request; the QPointer turns null if the page is
// gone by the time it is handled.
void CDlgVLuftLeitung::reject()
{
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}

// Takes over the fields when the page disappears, for example on a change of page, so that typed
// text reaches the element without an explicit confirmation.
void CDlgVLuftLeitung::hideEvent(QHideEvent* e)
{
    ExchangeWerte(true);
    CDlgZeta::hideEvent(e);
}

void CDlgVLuftLeitung::paintEvent(QPaintEvent* e)
{
    // The base class paints first, and the painter is opened only afterwards, because a widget
    // allows just one active painter at a time.
    CDlgZeta::paintEvent(e);
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD, m_Leitung.BildNr);
}
