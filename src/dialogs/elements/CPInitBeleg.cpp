/*
 * Edits the table of occupancies: a box sets their number, and a row per occupancy sets its heat
 * generators, connecting piece and exhaust air. Page and rows write straight into the same
 * CAufBauE, where one index into AnzFst, VerbArt and Abluft stands for one row. OnBelegungen adds
 * and removes rows at the end of the list, while a changed count in a row reaches the page as a
 * message. Both paths end in StrukturAktualisieren, which passes the single or multiple state to
 * the document and the message window. The table has to be large enough before an index is
 * written, so the growing calls come first and a failure stops the change.
 */
#include "dialogs/elements/CPInitBeleg.h"

#include <algorithm>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "kernel/CDocWertQuelle.h"
#include "platform/StringTable.h"
#include "ui/CListDlg.h"
#include "ui/CMehrStatic.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
constexpr int IDH_BELEGUNG = 542;
}

// The index is 0-based and shown plus one, in a field that is read-only and takes no focus.
// nMaxFst limits the counts offered, and bAbluft decides whether the exhaust-air box can be used.
CDlgBelegung::CDlgBelegung(CListDlg* pListe, QWidget* pSeite, CAufBauE& aufbau, int nBelegung, int nMaxFst, bool bAbluft)
    : CListDialog(IDD, pListe), m_Aufbau(aufbau), m_pSeite(pSeite), m_nBelegung(nBelegung)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    auto* nummer = new QLineEdit(QString::number(nBelegung + 1), this);
    SetControlId(nummer, IDC_NUMMER);
    nummer->setReadOnly(true);
    nummer->setFocusPolicy(Qt::NoFocus);
    nummer->setFixedWidth(36);
    l->addWidget(nummer);
    const auto combo = [&](const char* text, int nId) {
        l->addWidget(new QLabel(QString::fromUtf8(text), this));
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        l->addWidget(c);
        return c;
    };
    QComboBox* anzahl = combo("Anz.Fst.", IDC_ANZAHL);
    for (int i = 1; i <= nMaxFst; ++i) anzahl->addItem(QString::number(i));
    QComboBox* art = combo("Verb.stück", IDC_ART);
    art->addItems({QStringLiteral("Kaskade"), QStringLiteral("Sammler")});
    QComboBox* abluft = combo("Abluft", IDC_ABLUFT);
    abluft->addItems({QStringLiteral("nein"), QStringLiteral("ja")});
    abluft->setEnabled(bAbluft);
    anzahl->setFixedWidth(50);
    art->setFixedWidth(90);
    abluft->setFixedWidth(60);
    l->addStretch(1);
    setFixedHeight(sizeHint().height());  // the list's spare room stays below the rows

    // activated fires for a choice by the user only, so the setCurrentIndex calls in OnInitDialog
    // write nothing back. Entry n stands for n + 1 generators. If the table cannot grow to that
    // count, nothing is stored and the page is not told.
    connect(anzahl, &QComboBox::activated, this, [this](int n) {
        if (!m_Aufbau.Vergroessere(m_Aufbau.GetBelegMax(), n + 1)) return;
        m_Aufbau.AnzFst[static_cast<std::size_t>(m_nBelegung)].m_sW = static_cast<short>(n + 1);
        // The kind of connecting piece can be chosen from two generators on; with one, the box is
        // disabled but the stored kind stays.
        Liste(IDC_ART)->setEnabled(n + 1 > 1);
        brn::ui::ZidSendAn(m_pSeite, brn::ui::WM_ZID_WERTGEAENDERT, 1L, 0L);
    });
    // Kind and exhaust air play no part in the choice between single and multiple occupancy, so
    // these two handlers store the value without telling the page.
    connect(art, &QComboBox::activated, this,
            [this](int n) { m_Aufbau.VerbArt[static_cast<std::size_t>(m_nBelegung)].m_sW = static_cast<short>(n); });
    connect(abluft, &QComboBox::activated, this,
            [this](int n) { m_Aufbau.Abluft[static_cast<std::size_t>(m_nBelegung)].m_sW = static_cast<short>(n); });
}

QComboBox* CDlgBelegung::Liste(int nId) const { return qobject_cast<QComboBox*>(GetDlgItem(nId)); }

void CDlgBelegung::OnInitDialog()
{
    CListDialog::OnInitDialog();
    const auto b = static_cast<std::size_t>(m_nBelegung);
    const auto setze = [this](int nId, int n) {
        QComboBox* c = Liste(nId);
        // A stored value without an entry leaves the box empty instead of showing a wrong choice:
        // a count of 0 gives index -1.
        c->setCurrentIndex(n >= 0 && n < c->count() ? n : -1);
    };
    setze(IDC_ANZAHL, m_Aufbau.AnzFst[b].m_sW - 1);
    setze(IDC_ART, m_Aufbau.VerbArt[b].m_sW);
    setze(IDC_ABLUFT, m_Aufbau.Abluft[b].m_sW);
    Liste(IDC_ART)->setEnabled(m_Aufbau.AnzFst[b].m_sW > 1);
}

CPInitBeleg::CPInitBeleg(CAufBauE& kopie, CBrantelDoc* pDoc)
    : CAufbauAssistent(IDD, kopie, pDoc, IDC_LISTE, 6)
{
    m_nHilfeId = IDH_BELEGUNG;
    m_nBildModus = 0;
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8("Anzahl &Belegungen"), this);
    m_pBelegungen = new QComboBox(this);
    SetControlId(m_pBelegungen, IDC_BELEGUNGEN);
    label->setBuddy(m_pBelegungen);
    zeile->addWidget(label);
    zeile->addWidget(m_pBelegungen);
    zeile->addStretch(1);
    m_pOben->addLayout(zeile);
    connect(m_pBelegungen, &QComboBox::activated, this, [this](int n) { OnBelegungen(n); });
}

void CPInitBeleg::OnInitDialog()
{
    CAufbauAssistent::OnInitDialog();
    m_pBelegungen->clear();
    for (int i = 1; i <= m_Aufbau.GetBelegungenAngebot(); ++i) m_pBelegungen->addItem(QString::number(i));
    // The list starts at 1, so three occupancies select index 2; a number beyond the offer leaves
    // the box empty.
    const int n = m_Aufbau.Belegungen.m_sW - 1;
    m_pBelegungen->setCurrentIndex(n >= 0 && n < m_pBelegungen->count() ? n : -1);
}

void CPInitBeleg::NeueZeile(int b)
{
    m_pListe->AddRow(new CDlgBelegung(m_pListe, this, m_Aufbau, b, m_Aufbau.GetFstAngebot(),
                                      m_Aufbau.AbgasAbluftAnlage.m_sW != 0));
}

void CPInitBeleg::FuelleZeilen()
{
    m_pListe->ResetContent();
    // The stored number may be larger than the table, so the smaller of the two limits the rows.
    const int n = std::min(static_cast<int>(m_Aufbau.Belegungen.m_sW), m_Aufbau.GetBelegMax());
    for (int b = 0; b < n; ++b) NeueZeile(b);
}

void CPInitBeleg::OnBelegungen(int s)
{
    // A table smaller than the floors asked for (a project opened from a file) grows first.
    if (s < 0 || !m_Aufbau.SetBelegungen(s + 1)) return;
    m_pListe->setEnabled(false);
    // Rows are added in ascending order because a new one copies its predecessor: going from two
    // to four, row 2 copies row 1, then row 3 copies the new row 2. A predecessor without
    // generators still gives a count of 1.
    while (m_pListe->GetCount() < s + 1) {
        const int b = m_pListe->GetCount();
        // A new floor starts as the floor below it: its heat generators, their connection and its
        // exhaust air.
        const auto i = static_cast<std::size_t>(b);
        m_Aufbau.AnzFst[i].m_sW = b > 0 ? std::max<short>(1, m_Aufbau.AnzFst[i - 1].m_sW) : 1;
        m_Aufbau.VerbArt[i].m_sW = b > 0 ? m_Aufbau.VerbArt[i - 1].m_sW : 0;
        m_Aufbau.Abluft[i].m_sW = b > 0 ? m_Aufbau.Abluft[i - 1].m_sW : 0;
        NeueZeile(b);
    }
    // Rows go from the end, so the remaining indices stay valid. The entries are zeroed because
    // the whole AnzFst vector is handed to the document, where a removed row would otherwise still
    // carry its count.
    while (m_pListe->GetCount() > s + 1) {
        const auto b = static_cast<std::size_t>(m_pListe->GetCount() - 1);
        m_Aufbau.AnzFst[b].m_sW = 0;
        m_Aufbau.VerbArt[b].m_sW = 0;
        m_Aufbau.Abluft[b].m_sW = 0;
        m_pListe->DeleteString(m_pListe->GetCount() - 1);
    }
    m_pListe->setEnabled(true);
    // Comes after both loops, so that the document gets the finished counts.
    StrukturAktualisieren();
}

void CPInitBeleg::StrukturAktualisieren()
{
    using namespace brn::dlg;
    // Looking at the first row is enough, because with one occupancy it is the only one. One
    // occupancy with two generators is already multiple; one with a single generator is not.
    const bool bMehrfach = m_Aufbau.Belegungen.m_sW > 1 || m_Aufbau.AnzFst[0].m_sW > 1;
    if (m_pDoc) {
        if (bMehrfach)
            m_pDoc->GetWert(DwSetMehrfachbelegung, m_Aufbau.Belegungen.m_sW,
                            static_cast<const std::vector<CWShort>*>(&m_Aufbau.AnzFst));
        else
            m_pDoc->GetWert(DwSetEinfachbelegung);
    }
    if (m_pMeldeFenster) {
        if (bMehrfach) {
            // Entry 4 and the entries 2, 3 and 5 exclude each other: one side is deleted and the
            // other entered, and the else branch does the reverse.
            brn::ui::ZidPostAn(m_pMeldeFenster, WM_MASTER_EINTRAGLOESCHEN, 4L);
            for (long n : {2L, 3L, 5L}) brn::ui::ZidPostAn(m_pMeldeFenster, WM_MASTER_EINTRAG, n);
        } else {
            for (long n : {2L, 3L, 5L}) brn::ui::ZidPostAn(m_pMeldeFenster, WM_MASTER_EINTRAGLOESCHEN, n);
            brn::ui::ZidPostAn(m_pMeldeFenster, WM_MASTER_EINTRAG, 4L);
        }
    }
    m_pBild->update();
}

long CPInitBeleg::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    // The value 1 is what a row sends after its count has changed; other messages go on to the
    // base class.
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT && msg.WZahl() == 1) {
        StrukturAktualisieren();
        return 1;
    }
    return CAufbauAssistent::OnZidMsg(msg);
}

void CPInitBeleg::reject()
{
    // With a message window the page does not close itself but passes the request on, together
    // with its own template id.
    if (m_pMeldeFenster)
        brn::ui::ZidPostAn(m_pMeldeFenster, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, static_cast<long>(IDD));
    else
        CAufbauAssistent::reject();
}
