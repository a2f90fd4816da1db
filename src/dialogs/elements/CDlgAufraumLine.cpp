/*
 * Builds one list row that edits the first record of a room and keeps the room's other records
 * equal to it. The constructor creates the controls and binds the draught; OnInitDialog then
 * registers that value and does the first load. A store, a change message and a choice in the kind
 * list each end in Gleiche, which copies the first record over the whole vector.
 */
#include "dialogs/elements/CDlgAufraumLine.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "dialogs/elements/AufbauHilfen.h"
#include "elements/heatgen/AufRaumZeilen.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {
// The order matches the kind list, because the list index itself is stored as the record's kind.
enum : int { IDS_HEIZRAUM = 10955, IDS_VERBUND = 10956, IDS_MANUELL = 10957 };
constexpr int kRand = 4;
}  // namespace

CDlgAufraumLine::CDlgAufraumLine(CListDlg* pListe, const std::string& strNummer, std::vector<CAufRaum_MF*> saetze)
    : CListDialog(IDD, pListe), m_strNummer(strNummer), m_aSaetze(std::move(saetze))
{
    // The parameter has already been moved from, so the member is read. It must hold at least one
    // record, and the records must outlive the row, which keeps plain pointers.
    m_pWerteObjekt = m_aSaetze.front();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(kRand, 2, kRand, 2);
    l->addWidget(new QLabel(QStringLiteral("Nr.:"), this));
    auto* nr = new QLineEdit(QString::fromStdString(m_strNummer), this);
    SetControlId(nr, IDC_NUMMER);
    nr->setReadOnly(true);
    nr->setFocusPolicy(Qt::NoFocus);
    nr->setFixedWidth(40);
    l->addWidget(nr);
    l->addWidget(new QLabel(QStringLiteral("Art"), this));
    auto* art = new QComboBox(this);
    SetControlId(art, IDC_ART);
    // A room separated from the room of all keeps a manual draught.
    art->addItems({QStringLiteral("Heizraum"), QString::fromUtf8("Lüftungsverbund"), QStringLiteral("manuelle Vorgabe")});
    art->setMinimumWidth(130);
    l->addWidget(art);
    l->addWidget(new QLabel(QString::fromUtf8("Förderdruck Zuluft"), this));
    auto* druck = new QLineEdit(this);
    SetControlId(druck, IDC_FOERDERDRUCK);
    druck->setFixedWidth(70);
    l->addWidget(druck);
    auto* eh = new QLabel(this);
    SetControlId(eh, IDC_EINHEIT);
    eh->setMinimumWidth(30);
    l->addWidget(eh);
    l->addStretch(1);

    // In the row the draught answers to the row's own controls.
    CWDouble& p = Satz().FoerderdruckZuluft;
    p.m_nID = IDC_FOERDERDRUCK;
    p.m_nEinheitID = IDC_EINHEIT;
    (new CParsedEdit)->BindWert(&p, this);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so loading a record does
    // not run OnArt.
    connect(art, &QComboBox::activated, this, &CDlgAufraumLine::OnArt);
    setFixedHeight(sizeHint().height());
}

void CDlgAufraumLine::OnInitDialog()
{
    CListDialog::OnInitDialog();
    brn::dlg::TeilePrompt(*this, this);
    AddWert(&Satz().FoerderdruckZuluft);
    // With an empty setting the constructor's texts stay. Clearing the list also loses its
    // selection, which the load at the end puts back.
    if (!brn::AppIni().GetString("Global", "SprachKZ", "").empty()) {
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_ART))) {
            c->clear();
            for (int id : {IDS_HEIZRAUM, IDS_VERBUND, IDS_MANUELL}) c->addItem(QString::fromStdString(brn::LoadString(id)));
        }
    }
    ExchangeWerte(false);
}

std::string CDlgAufraumLine::GetSortText() const
{
    // "7" becomes "007" and so sorts before "012"; a longer number stays as it is.
    std::string s = m_strNummer;
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

bool CDlgAufraumLine::DatenAustausch(bool bSpeichern)
{
    auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_ART));
    if (!c) return true;
    if (bSpeichern) {
        // Without a selection the record keeps its kind.
        if (c->currentIndex() >= 0) Satz().Art.m_sW = static_cast<short>(c->currentIndex());
    } else {
        const QSignalBlocker sperre(c);
        const int n = Satz().Art.m_sW;
        // A stored kind outside the list shows no selection instead of a wrong one.
        c->setCurrentIndex(n >= 0 && n < c->count() ? n : -1);
    }
    return true;
}

int CDlgAufraumLine::ExchangeWerte(bool bSpeichern)
{
    // The base stores first, so that Gleiche passes on the new values.
    const int n = CListDialog::ExchangeWerte(bSpeichern);
    if (bSpeichern) Gleiche();
    return n;
}

void CDlgAufraumLine::Gleiche()
{
    // The loop includes the first record, so it is also copied onto itself.
    for (CAufRaum_MF* s : m_aSaetze) GleicheAufRaum(Satz(), *s);
}

long CDlgAufraumLine::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    const long n = CListDialog::OnZidMsg(msg);
    // An edit or a proposal reaches every heat generator of the room at once.
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT || msg.nMsg == brn::ui::WM_ZID_VORSCHLAG) Gleiche();
    return n;
}

void CDlgAufraumLine::OnArt()
{
    // SetArt needs the kind stored first. It changes the record after the store has already copied
    // it, hence the second Gleiche before the load.
    ExchangeWerte(true);
    Satz().SetArt(Satz().Art.m_sW);
    Gleiche();
    ExchangeWerte(false);
    // The manual draught waits for the planner's value.
    if (Satz().Art.m_sW == CAufRaum_MF::ART_MANUELL)
        if (auto* e = dynamic_cast<QLineEdit*>(GetDlgItem(IDC_FOERDERDRUCK))) {
            e->setFocus(Qt::OtherFocusReason);
            // With the text selected, typing replaces the old draught.
            e->selectAll();
        }
}
