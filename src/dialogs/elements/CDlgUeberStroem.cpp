/*
 * Edits the cross-section and zeta of an air-transfer opening directly in the CUeberStroem object,
 * without a working copy, so that object must outlive the page. The constructor builds and binds
 * the fields, and OnInitDialog registers the values, loads the form combo and then calls OnForm.
 * OnForm runs again on each user choice and adapts captions, visibility and the set of registered
 * values to the form. The stored form number is the combo index, so the order of the entries must
 * not change.
 */
#include "dialogs/elements/CDlgUeberStroem.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "elements/fittings/CUeberStroem.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/CUpDown.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
enum : int { IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11 };
constexpr int IDC_EINHEIT1 = 1727;
constexpr int IDC_ZETA = 1195;
constexpr int IDH_UEBERSTROEM = 257;
}  // namespace

CDlgUeberStroem::CDlgUeberStroem(CUeberStroem& oeffnung, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &oeffnung, PROMPT_KEINE), m_Oeffnung(oeffnung)
{
    m_nHilfeId = IDH_UEBERSTROEM;
    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // A label with a mnemonic leads to its field (without a buddy it would show its "&").
    auto label = [this](int nId, const char* text, QWidget* feld = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        if (feld) l->setBuddy(feld);
        return l;
    };
    auto* form = new QComboBox(this);
    SetControlId(form, IDC_FORM);
    form->addItems({"rund", "quadratisch", "rechteckig"});
    g->addWidget(label(0, "&Querschnittsform", form), 0, 0);
    g->addWidget(form, 0, 1);
    auto* w1 = new QLineEdit(this);
    SetControlId(w1, IDC_WEITE1);
    g->addWidget(label(IDC_LBL_WEITE1, "&Durchmesser", w1), 1, 0);
    g->addWidget(w1, 1, 1);
    g->addWidget(label(IDC_EINHEIT1, ""), 1, 2);
    auto* w2 = new QLineEdit(this);
    SetControlId(w2, IDC_WEITE2);
    g->addWidget(label(IDC_LBL_WEITE2, "lichte Weite &2", w2), 2, 0);
    g->addWidget(w2, 2, 1);
    g->addWidget(label(IDC_EINHEIT2, ""), 2, 2);
    auto* zeta = new QLineEdit(this);
    SetControlId(zeta, IDC_ZETA);
    g->addWidget(label(0, "&Zeta-Wert", zeta), 3, 0);
    g->addWidget(zeta, 3, 1);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(2, 40);
    haupt->addLayout(g);
    haupt->addStretch(1);

    for (CWerte* w : std::initializer_list<CWerte*>{&m_Oeffnung.cwdDurchmesser, &m_Oeffnung.cwdWeite2, &m_Oeffnung.cwdZetaUe})
        (new CParsedEdit)->BindWert(w, this);
    // Needs the binding above: the cast finds a CParsedEdit only once BindWert has set it up.
    CUpDown::Neben(dynamic_cast<CParsedEdit*>(GetDlgItem(IDC_WEITE1)), IDC_SPIN);
    connect(form, &QComboBox::activated, this, &CDlgUeberStroem::OnForm);
    brn::ui::SetzeKurzwahlPartner(this);
}

// The combo already stands at index 0 once its entries are added. It has to be loaded from the
// element before OnForm stores, or a rectangular opening (2) would be turned into a round one (0).
void CDlgUeberStroem::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // Set while the values are registered and cleared before the first load, so that a
    // half-registered page exchanges nothing.
    m_bKeinAustausch = 1;
    for (CWerte* w : std::initializer_list<CWerte*>{&m_Oeffnung.cwdDurchmesser, &m_Oeffnung.cwdWeite2, &m_Oeffnung.cwdZetaUe})
        AddWert(w);
    m_bKeinAustausch = 0;
    DatenAustausch(false);
    OnForm();
}

bool CDlgUeberStroem::DatenAustausch(bool bSpeichern)
{
    auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_FORM));
    if (!c) return true;
    if (bSpeichern) {
        if (c->currentIndex() >= 0) m_Oeffnung.cwsForm.m_sW = static_cast<short>(c->currentIndex());
    } else {
        const QSignalBlocker sperre(c);
        const int n = m_Oeffnung.cwsForm.m_sW;
        // A form outside the list is shown as rectangular: 3 fails against a count of 3 and
        // becomes 2. The next store then writes this index to the element.
        c->setCurrentIndex(n >= 0 && n < c->count() ? n : 2);
    }
    return true;
}

// Stores first, so that numbers typed for the old form are kept before captions and registrations
// change.
void CDlgUeberStroem::OnForm()
{
    ExchangeWerte(true);
    auto text = [this](int nId, int nString) {
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId))) l->setText(QString::fromStdString(brn::LoadString(nString)));
    };
    const int f = m_Oeffnung.cwsForm.m_sW;
    // Forms 0 and 1 need one dimension; from 2 on the second width is shown and takes part in the
    // exchange.
    const bool bZweite = f >= 2;
    for (int id : {static_cast<int>(IDC_LBL_WEITE2), static_cast<int>(IDC_WEITE2), static_cast<int>(IDC_EINHEIT2)})
        if (QWidget* w = GetDlgItem(id)) w->setVisible(bZweite);
    if (f == 0)
        text(IDC_LBL_WEITE1, IDS_DURCHMESSER);
    else if (f == 1)
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE);
    else {
        text(IDC_LBL_WEITE1, IDS_LICHTE_WEITE_1);
        text(IDC_LBL_WEITE2, IDS_LICHTE_WEITE_2);
    }
    // Removing before adding leaves the second width registered once, however often the form
    // changes, and not at all while its field is hidden.
    RemoveWert(&m_Oeffnung.cwdWeite2);
    if (bZweite) AddWert(&m_Oeffnung.cwdWeite2);
    ExchangeWerte(false);
}
