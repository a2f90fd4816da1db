/*
 * Builds a page with one row per heat generator and six choices in each row. FuelleZeilen() hands
 * every row pointers to its six cells in the layout copy, and a row writes a choice straight into
 * its cell. DatenAustausch() therefore carries only the check box for the calculation without
 * iterations and the info text.
 */
#include "dialogs/elements/PInitFSTBerech.h"

#include <algorithm>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "document/CAufBauE.h"
#include "document/InfoText.h"
#include "platform/Numbers.h"
#include "ui/CListDlg.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {
constexpr int kPositionBreite = 50;
constexpr int kRand = 4;
}

// The row borrows the cells and does not own them, so they must outlive it. A null cell is
// accepted: a choice made for it is simply not stored.
CDlfFSTNachweis::CDlfFSTNachweis(CListDlg* pListe, const std::string& strLabel, const std::array<CWShort*, 6>& zellen)
    : CListDialog(IDD, pListe), m_Zellen(zellen)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(kRand, 2, kRand, 2);
    auto* fst = new QLineEdit(QString::fromStdString(strLabel), this);
    SetControlId(fst, IDC_FST);
    fst->setReadOnly(true);
    fst->setFocusPolicy(Qt::NoFocus);
    fst->setFixedWidth(kPositionBreite);
    l->addWidget(fst);
    for (int i = 0; i < 6; ++i) {
        auto* c = new QComboBox(this);
        SetControlId(c, IDC_ERSTER + i);
        c->addItems({QStringLiteral("Norm"), QStringLiteral("Aus"), QStringLiteral("-")});
        c->setFixedWidth(kBreite);
        l->addWidget(c);
        // The index itself is the stored value: 0 "Norm", 1 "Aus", 2 "-", so the order of the
        // items must not change. activated fires for user choices only, which keeps OnInitDialog()
        // from writing back.
        connect(c, &QComboBox::activated, this, [this, i](int n) {
            if (m_Zellen[static_cast<std::size_t>(i)]) m_Zellen[static_cast<std::size_t>(i)]->m_sW = static_cast<short>(n);
        });
    }
    setFixedHeight(sizeHint().height());  // the list's spare room stays below the rows
}

QComboBox* CDlfFSTNachweis::Auswahl(int i) const { return qobject_cast<QComboBox*>(GetDlgItem(IDC_ERSTER + i)); }

void CDlfFSTNachweis::OnInitDialog()
{
    CListDialog::OnInitDialog();
    for (const CWShort* z : m_Zellen)
        if (!z) return;  // only with all six bindings
    for (int i = 0; i < 6; ++i) {
        const int n = m_Zellen[static_cast<std::size_t>(i)]->m_sW;
        // A value outside 0 to 2 shows an empty choice and stays in the cell until the user picks
        // one.
        Auswahl(i)->setCurrentIndex(n >= 0 && n < 3 ? n : -1);
    }
}

PInitFSTBerech::PInitFSTBerech(CAufBauE& kopie, CBrantelDoc* pDoc) : CAufbauAssistent(IDD, kopie, pDoc, IDC_LISTE, 6)
{
    m_nHilfeId = IDD;
    m_nBildModus = 1;
    // Column headings above the rows' choices.
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(0);
    // The first heading starts at 4 + 50 + 1 = 55. Each heading is 70 + 6 = 76 wide without gaps,
    // which matches the rows when their layout spacing is 6.
    kopf->addSpacing(kRand + kPositionBreite + 1);
    static constexpr const char* kKoepfe[6] = {"Alle\nVolllast",  "Einzel\nVolllast",    "Alle\nTeillast",
                                               "Einzel\nTeillast", "Temperatur-\nbedingung", "max. zul.\nUnterdruck"};
    for (const char* k : kKoepfe) {
        auto* l = new QLabel(QString::fromUtf8(k), this);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(CDlfFSTNachweis::kBreite + 6);
        kopf->addWidget(l);
    }
    kopf->addStretch(1);
    m_pOben->addLayout(kopf);
    m_pOhneIteration = new QCheckBox(QString::fromUtf8("Berechnung OHNE &Iterationen durchführen"), this);
    SetControlId(m_pOhneIteration, IDC_OHNE_ITERATION);
    // Inserting at count() - 1 puts the box ahead of the layout's last item; the info label,
    // inserted the same way later, ends up between the two.
    m_pLinks->insertWidget(m_pLinks->count() - 1, m_pOhneIteration);
    auto* info = new QLabel(this);
    SetControlId(info, IDC_INFO);
    info->setWordWrap(true);
    info->setAutoFillBackground(true);
    QPalette pal = info->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 210));
    info->setPalette(pal);
    info->setMargin(4);
    m_pLinks->insertWidget(m_pLinks->count() - 1, info);
    connect(m_pOhneIteration, &QCheckBox::clicked, this, [this] { ExchangeWerte(true); });
}

void PInitFSTBerech::OnInitDialog()
{
    CAufbauAssistent::OnInitDialog();
    // The text has to be fetched before the exchange, because DatenAustausch(false) copies
    // m_strInfo into the label.
    m_strInfo = GetInfoText(kInfoText, InfoTextAusDatenbank);
    ExchangeWerte(false);
}

bool PInitFSTBerech::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        m_Aufbau.OhneIteration.m_sW = m_pOhneIteration->isChecked() ? 1 : 0;
    } else {
        m_pOhneIteration->setChecked(m_Aufbau.OhneIteration.m_sW != 0);
        if (auto* info = qobject_cast<QLabel*>(GetDlgItem(IDC_INFO))) info->setText(QString::fromStdString(m_strInfo));
    }
    return true;
}

void PInitFSTBerech::FuelleZeilen()
{
    m_pListe->ResetContent();
    CAufBauE& a = m_Aufbau;
    const int nBelegungen = std::min(static_cast<int>(a.Belegungen.m_sW), a.GetBelegMax());
    // p counts from 1 for the label, c from 0 for the tables: b = 0, p = 3 gives "1.3" and column
    // 2. Only the columns of NwAlleVolllast limit p, so the other five tables need at least as
    // many.
    for (int b = 0; b < nBelegungen; ++b)
        for (int p = 1; p <= a.AnzFst[static_cast<std::size_t>(b)].m_sW && p <= a.NwAlleVolllast.Spalten(); ++p) {
            const int c = p - 1;
            // The order must match the headings in kKoepfe, since a cell's place in the array
            // decides the column it appears in.
            const std::array<CWShort*, 6> zellen{&a.NwAlleVolllast.Zelle(b, c),    &a.NwEinzelVolllast.Zelle(b, c),
                                                 &a.NwAlleTeillast.Zelle(b, c),    &a.NwEinzelTeillast.Zelle(b, c),
                                                 &a.NwTemperatur.Zelle(b, c),      &a.NwUnterdruck.Zelle(b, c)};
            m_pListe->AddRow(new CDlfFSTNachweis(m_pListe, brn::Format("%d.%d", b + 1, p), zellen));
        }
}
