/*
 * Lets the user choose one of four kinds of element and lists the group cells of that kind from
 * the wizard's copy of the layout. A choice in the box runs OnAuswahl, which stores it in
 * m_nAuswahl before FuelleZeilen rebuilds the rows from it. FuelleZeilen also sets the picture
 * mode, so the picture is repainted afterwards.
 */
#include "dialogs/elements/PInitGruppe.h"

#include <algorithm>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "platform/Numbers.h"
#include "ui/CListDlg.h"
#include "ui/CMehrStatic.h"
#include "ui/ControlId.h"

namespace {
constexpr int IDH_GRUPPE = 362;
constexpr int kBildModus[] = {1, 2, 4, 1};
}

PInitGruppe::PInitGruppe(CAufBauE& kopie, CBrantelDoc* pDoc) : CAufbauAssistent(IDD, kopie, pDoc, IDC_LISTE, 8)
{
    m_nHilfeId = IDH_GRUPPE;
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8("&Gruppierung"), this);
    m_pAuswahl = new QComboBox(this);
    brn::ui::SetControlId(m_pAuswahl, IDC_AUSWAHL);
    // Its entries come after the first show: the box follows them.
    m_pAuswahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(m_pAuswahl);
    zeile->addWidget(label);
    zeile->addWidget(m_pAuswahl);
    zeile->addStretch(1);
    m_pOben->addLayout(zeile);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so preselecting the
    // entry in OnInitDialog does not run OnAuswahl.
    connect(m_pAuswahl, &QComboBox::activated, this, [this](int n) { OnAuswahl(n); });
}

void PInitGruppe::OnInitDialog()
{
    CAufbauAssistent::OnInitDialog();
    brn::dlg::FuelleAusStrings(m_pAuswahl, 10951, 10954);
    m_pAuswahl->setCurrentIndex(m_nAuswahl);
}

void PInitGruppe::OnAuswahl(int n)
{
    if (n < 0) return;
    m_nAuswahl = n;
    m_pListe->setEnabled(false);
    FuelleZeilen();
    m_pListe->setEnabled(true);
    m_pListe->SetCurSel(0);
    m_pBild->update();
}

void PInitGruppe::FuelleZeilen()
{
    // A choice outside 0 to 3 falls back to the first mode. Choice 2 gives mode 4; choices 0 and 3
    // share mode 1.
    m_nBildModus = kBildModus[m_nAuswahl >= 0 && m_nAuswahl < 4 ? m_nAuswahl : 0];
    m_pListe->ResetContent();
    CAufBauE& a = m_Aufbau;
    // The stored count is capped at the layout's maximum, as b indexes the matrices and AnzFst
    // below.
    const int nBelegungen = std::min(static_cast<int>(a.Belegungen.m_sW), a.GetBelegMax());
    const auto zeile = [this](std::string label, CWShort& zelle) {
        m_pListe->AddRow(new CDlgGruppe(m_pListe, label, zelle, false));
    };
    for (int b = 0; b < nBelegungen; ++b) {
        const auto bz = static_cast<std::size_t>(b);
        switch (m_nAuswahl) {
        case VERBINDUNGSSTUECKE:
            for (int j = 0; j < brn::dlg::AnzahlVerbindungen(a, b) && j < a.GruppeVerb.Spalten(); ++j)
                zeile(brn::Format("%d.%d", b + 1, j + 1), a.GruppeVerb.Zelle(b, j));
            break;
        case SCHORNSTEINABSCHNITTE: zeile(brn::Format("%d", b + 1), a.GruppeSchorn.Zelle(b, 0)); break;
        default: {
            CAufBauE::Matrix& m = m_nAuswahl == AUFSTELLRAEUME ? a.GruppeRaum : a.GruppeFst;
            // Positions count from 1 but columns from 0: with b = 1 and a count of 2 the rows read
            // 2.1 and 2.2 and use cells (1, 0) and (1, 1).
            for (int p = 1; p <= a.AnzFst[bz].m_sW && p <= m.Spalten(); ++p)
                zeile(brn::Format("%d.%d", b + 1, p), m.Zelle(b, p - 1));
            break;
        }
        }
    }
}

void PInitGruppe::reject()
{
    // With a message window set, the page does not close itself but sends that window the close
    // message with its own IDD.
    if (m_pMeldeFenster)
        brn::ui::ZidPostAn(m_pMeldeFenster, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, static_cast<long>(IDD));
    else
        CAufbauAssistent::reject();
}
