/*
 * Asks for one new cross-section and returns it as the text of a list row in m_strErgebnis. The
 * constructor builds three input rows and hides the second side and the cladding. The caller then
 * sets m_strForm, and OnInitDialog shows the rows this mark calls for, which is why the mark must
 * be set before the dialog is run. SaveAndClose reads the fields, checks their ranges and builds
 * the result, which counts only when the dialog ends with IDOK.
 */
#include "dialogs/masterdata/CDlgInnTHin.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kernel/CMEinheitListe.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CDlgItem.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_INNENTAB = 204;
constexpr int IDS_DURCHMESSER_BEREICH = 63;
constexpr int IDS_WANGE_BEREICH = 69;
constexpr int IDS_LICHTE_WEITE_1 = 10;
// The limits themselves are valid values. They serve both the fields' Init calls and the checks in
// SaveAndClose, so a change here reaches both.
constexpr double kWeiteMin = 0.05, kWeiteMax = 2.0;     // m
constexpr double kWangeMin = 0.0001, kWangeMax = 1.0;   // m

}  // namespace

CDlgInnTHin::CDlgInnTHin(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_INNENTAB;
    setWindowTitle(QString::fromUtf8("Ergänzen Querschnittstabelle"));
    m_cwdWert1.Init(IDC_WERT1, 0, brn::ui::IDS_F1_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE,
                    IDS_DURCHMESSER_BEREICH, kWeiteMin, kWeiteMax);
    m_cwdWert2.Init(IDC_WERT2, 0, brn::ui::IDS_F1_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE,
                    IDS_DURCHMESSER_BEREICH, kWeiteMin, kWeiteMax);
    m_cwdWange.Init(IDC_WANGE, 0, brn::ui::IDS_F1_HILFE, WT_HILFE, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE,
                    IDS_WANGE_BEREICH, kWangeMin, kWangeMax);

    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    haupt->addLayout(g);
    auto zeile = [&](int r, int nLabel, const char* text, int nEdit, int nEinheit) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        SetControlId(l, nLabel);
        auto* e = new QLineEdit(this);
        SetControlId(e, nEdit);
        e->setMinimumWidth(90);
        l->setBuddy(e);
        auto* eh = new QLabel(QStringLiteral("m"), this);
        SetControlId(eh, nEinheit);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1);
        g->addWidget(eh, r, 2);
    };
    zeile(0, IDC_LBL_WERT1, "&Durchmesser :", IDC_WERT1, IDC_EH_WERT1);
    zeile(1, IDC_LBL_WERT2, "&Breite :", IDC_WERT2, IDC_EH_WERT2);
    zeile(2, IDC_LBL_WANGE, "&Wangendicke :", IDC_WANGE, IDC_EH_WANGE);
    g->setColumnStretch(1, 1);
    haupt->addStretch();

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8("&Weiter"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* abbruch = new QPushButton(QString::fromUtf8("Abbruch"), this);
    SetControlId(abbruch, brn::IDC_ABBRECHEN);
    abbruch->setAutoDefault(false);
    auto* hilfe = new QPushButton(QString::fromUtf8("Hilfe"), this);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    hilfe->setAutoDefault(false);
    knoepfe->addStretch();
    for (QPushButton* b : {ok, abbruch, hilfe}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgInnTHin::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgInnTHin::reject);

    for (CWDouble* w : {&m_cwdWert1, &m_cwdWert2, &m_cwdWange}) {
        (new CParsedEdit)->BindWert(w, this);
        // The control is looked up by its id after the binding, since from here on Edit() expects
        // a CParsedEdit under that id.
        if (QWidget* e = GetDlgItem(w->m_nID)) e->setMinimumWidth(90);
    }
    // The second side and the cladding only where the mark asks for them.
    for (int id : {IDC_LBL_WERT2, IDC_WERT2, IDC_EH_WERT2, IDC_LBL_WANGE, IDC_WANGE, IDC_EH_WANGE})
        if (QWidget* w = GetDlgItem(id)) w->hide();
}

// Null when no control has the id or when it is of another type, so callers test the result before
// using it.
CParsedEdit* CDlgInnTHin::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }

void CDlgInnTHin::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The values have to be added before ExchangeWerte is called below.
    for (CWDouble* w : {&m_cwdWert1, &m_cwdWert2, &m_cwdWange}) AddWert(w);
    // The star is cut off before the letter is compared. "O*" sets m_bWange and becomes "O", so it
    // shows both the cladding and the second side, while "R*" becomes "R" and shows only the
    // cladding in addition to the first value.
    if (const std::size_t stern = m_strForm.find('*'); stern != std::string::npos) {
        m_bWange = 1;
        m_strForm.resize(stern);
        for (int id : {IDC_LBL_WANGE, IDC_WANGE, IDC_EH_WANGE})
            if (QWidget* w = GetDlgItem(id)) w->show();
    }
    if (m_strForm == "O") {
        for (int id : {IDC_LBL_WERT2, IDC_WERT2, IDC_EH_WERT2})
            if (QWidget* w = GetDlgItem(id)) w->show();
        // With two sides the first value is no longer a diameter, so its label is replaced as
        // well.
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_WERT1)))
            l->setText(QString::fromStdString(brn::LoadString(IDS_LICHTE_WEITE_1)));
    }
    ExchangeWerte(false);
    // Sized only now, because the rows shown above change the space the layout needs.
    adjustSize();
    if (CParsedEdit* e = Edit(IDC_WERT1)) e->setFocus();
}

void CDlgInnTHin::SaveAndClose()
{
    // A field that cannot be read keeps the dialog open with the focus on it, and the range checks
    // below are not reached.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    auto ausserhalb = [](double d, double lo, double hi) { return d < lo || d > hi; };
    const bool bPaar = m_strForm == "O";
    // The second side is checked only for "O", because its field is hidden otherwise. A side of
    // 0.05 or 2.0 passes, while 0.04 brings the message and keeps the dialog open.
    if (ausserhalb(m_cwdWert1.m_dW, kWeiteMin, kWeiteMax) || (bPaar && ausserhalb(m_cwdWert2.m_dW, kWeiteMin, kWeiteMax))) {
        brn::Messages().Show(brn::FormatString(IDS_DURCHMESSER_BEREICH, kWeiteMin, kWeiteMax), brn::MB_OK,
                             brn::MB_ICONWARNING, brn::IDOK);
        if (CParsedEdit* e = Edit(IDC_WERT1)) e->setFocus();
        return;
    }
    // A cladding of 0 means none: it skips the range check here and adds nothing to the result
    // below. Any other value must lie between 0.0001 and 1.0.
    if (m_bWange && m_cwdWange.m_dW != 0.0 && ausserhalb(m_cwdWange.m_dW, kWangeMin, kWangeMax)) {
        brn::Messages().Show(brn::FormatString(IDS_WANGE_BEREICH, kWangeMin, kWangeMax), brn::MB_OK,
                             brn::MB_ICONWARNING, brn::IDOK);
        if (CParsedEdit* e = Edit(IDC_WANGE)) e->setFocus();
        return;
    }
    m_strErgebnis = m_cwdWert1.GetText();
    // For "O" with sides a and b and a cladding c, the text is a, tab, "x", tab, b and then " * "
    // with c. The tabs match the rows that CDlgInnenAus builds for its list; m_bTrennzeichen puts
    // blanks in their place.
    if (bPaar) m_strErgebnis += (m_bTrennzeichen ? " x " : "\tx\t") + m_cwdWert2.GetText();
    if (m_bWange && m_cwdWange.m_dW != 0.0) m_strErgebnis += " * " + m_cwdWange.GetText();
    done(brn::IDOK);
}
