/*
 * Edits the cross-section, temperature, humidity and resistance sum of an exhaust air object
 * directly on the copy passed in. The constructor builds the rows and binds the fields,
 * OnInitDialog registers and loads the values, and OnForm then fits the width fields to the chosen
 * shape, as it does after each choice by the user. The first width field serves two values, the
 * diameter and the first clear width, so OnForm must run before that field can be relied on.
 * SaveAndClose stores, validates and reports the end.
 */
#include "dialogs/elements/CDlgAbgasABL.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "elements/fittings/CAbgasAbluft.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
enum : int { IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11, IDS_RUND = 196 };
constexpr int IDH_ABGASABL = 199;
constexpr long kLparamSchliessen = 434;
}  // namespace

CDlgAbgasABL::CDlgAbgasABL(CAbgasAbluft& kopie, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_Abluft(kopie)
{
    m_nHilfeId = IDH_ABGASABL;
    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int r = 0;
    auto label = [this](int nId, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    // Appends one row of label, field and unit; an id of 0 leaves the label without a control id.
    auto zeile = [&](int nLabel, const char* text, QWidget* feld, int nFeld, int nEinheit, const char* einheit = "") {
        g->addWidget(label(nLabel, text), r, 0);
        SetControlId(feld, nFeld);
        g->addWidget(feld, r, 1);
        auto* e = label(nEinheit, einheit);
        e->setMinimumWidth(40);
        g->addWidget(e, r, 2);
        ++r;
    };
    auto* form = new QComboBox(this);
    form->addItems({"rund", "quadratisch", "rechteckig"});
    zeile(0, "&Querschnittsform", form, IDC_FORM, 0);
    zeile(IDC_LBL_WEITE1, "&Durchmesser", new QLineEdit(this), IDC_WEITE1, IDC_EINHEIT1);
    zeile(IDC_LBL_WEITE2, "lichte Weite &2", new QLineEdit(this), IDC_WEITE2, IDC_EINHEIT2);
    zeile(0, "Ab&lufttemperatur", new QLineEdit(this), IDC_TEMPERATUR, IDC_EH_TEMPERATUR);
    zeile(0, "relative &Feuchte", new QLineEdit(this), IDC_FEUCHTE, 0, "%");
    zeile(0, "Summe Zeta", new QLineEdit(this), IDC_SUMME_ZETA, 0);
    auto* volumen = new QLineEdit(this);
    volumen->setReadOnly(true);
    volumen->setFocusPolicy(Qt::NoFocus);
    zeile(0, "Abluftvolumenstrom", volumen, IDC_VOLUMENSTROM, 0, "m³/h");
    g->setColumnStretch(1, 1);
    haupt->addLayout(g);
    haupt->addStretch(1);

    CAbgasAbluft& a = m_Abluft;
    // cwdWeite1 is left out because it shares its field with cwdDurchmesser; OnForm points the
    // field at whichever of the two the shape needs.
    for (CWerte* w : std::initializer_list<CWerte*>{&a.cwdDurchmesser, &a.cwdWeite2, &a.cwdTlein, &a.cwdRelFeuchte,
                                                    &a.cwdSummeZeta})
        (new CParsedEdit)->BindWert(w, this);
    connect(form, &QComboBox::activated, this, &CDlgAbgasABL::OnForm);
    brn::ui::SetzeKurzwahlPartner(this);
}

void CDlgAbgasABL::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    CAbgasAbluft& a = m_Abluft;
    for (CWerte* w : std::initializer_list<CWerte*>{&a.cwdDurchmesser, &a.cwdWeite2, &a.cwdTlein, &a.cwdRelFeuchte,
                                                    &a.cwdSummeZeta})
        AddWert(w);
    if (!brn::AppIni().GetString("Global", "SprachKZ", "").empty()) FillComboFromStrings(IDC_FORM, IDS_RUND, IDS_RUND + 2);
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
    // OnForm begins by storing the fields, so the values have to be loaded into them first, or the
    // unfilled fields would be stored over the object.
    OnForm();
    // Faulty resistances: their own page shows what is wrong.
    if (a.zetaListe.CheckWerte(nullptr, nullptr) != 0) brn::ui::ZidPost(this, brn::ui::WM_ZID_SEITEVOR, 0L);
    CheckWerte();
}

bool CDlgAbgasABL::DatenAustausch(bool bSpeichern)
{
    if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM))) {
        if (bSpeichern) {
            if (c->currentIndex() >= 0) m_Abluft.cwsForm.m_sW = static_cast<short>(c->currentIndex());
        } else {
            const QSignalBlocker sperre(c);
            const int n = m_Abluft.cwsForm.m_sW;
            // A shape outside the list shows as the rectangular entry: a stored 7 selects index 2,
            // and the next saving call writes 2 back.
            c->setCurrentIndex(n >= 0 && n < c->count() ? n : 2);
        }
    }
    if (!bSpeichern)
        if (auto* v = qobject_cast<QLineEdit*>(GetDlgItem(IDC_VOLUMENSTROM)))
            v->setText(QString::fromStdString(m_strVolumenstrom));
    return true;
}

void CDlgAbgasABL::OnForm()
{
    // Brings the new shape and any typed widths into the object before the first field changes its
    // value.
    ExchangeWerte(true);
    CAbgasAbluft& a = m_Abluft;
    auto text = [this](int nId, int nString) {
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId))) l->setText(QString::fromStdString(brn::LoadString(nString)));
    };
    const int f = a.cwsForm.m_sW;
    const bool bZweite = f == 2;
    for (int id : {static_cast<int>(IDC_LBL_WEITE2), static_cast<int>(IDC_WEITE2), static_cast<int>(IDC_EINHEIT2)})
        if (QWidget* w = GetDlgItem(id)) w->setVisible(bZweite);
    for (int id : {static_cast<int>(IDC_LBL_WEITE1), static_cast<int>(IDC_WEITE1)})
        if (QWidget* w = GetDlgItem(id)) w->show();
    // All three widths are removed first, so none is registered twice or left over from the
    // previous shape. Round then gets the diameter, square the first width, rectangular both clear
    // widths.
    RemoveWert(&a.cwdDurchmesser);
    RemoveWert(&a.cwdWeite1);
    RemoveWert(&a.cwdWeite2);
    CWerte* erstes = &a.cwdWeite1;
    if (f == 0) {
        text(IDC_LBL_WEITE1, IDS_DURCHMESSER);
        erstes = &a.cwdDurchmesser;
    } else if (f == 1) {
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE);
    } else {
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE_1);
        text(IDC_LBL_WEITE2, IDS_LICHTE_WEITE_2);
    }
    AddWert(erstes);
    if (bZweite) AddWert(&a.cwdWeite2);
    // The changed mark belonged to the value shown before, so it is cleared on the switch; the
    // load below then fills the field from the new value.
    if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_WEITE1)); e && e->m_pWert != erstes) {
        e->m_pWert = erstes;
        e->SetGeaendert(false);
    }
    ExchangeWerte(false);
}

void CDlgAbgasABL::SaveAndClose()
{
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    // The validation result becomes both the dialog's result and the object's status. A faulty
    // resistance list then overrides the status alone, so m_nResult can differ from it.
    m_nResult = ValidateWerte();
    m_Abluft.m_nStatus = m_nResult;
    if (m_Abluft.zetaListe.m_nStatus == CISCBase::STATUS_FEHLERHAFT) m_Abluft.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    MeldeEnde(m_nResult, kLparamSchliessen);
}

void CDlgAbgasABL::reject()
{
    // The page does not close itself here: it posts the request with code 2 and a guarded pointer
    // to itself, which turns null if the page is deleted first.
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}
