#include "dialogs/elements/CDlgAufraumMF_V2.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/CDlgAufraumLine.h"
#include "elements/heatgen/AufRaumZeilen.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "ui/CListDlg.h"
#include "ui/ControlId.h"

namespace {
constexpr int IDH_AUFRAUM = 125;
constexpr int kMaxZeilen = 10;
}  // namespace

CDlgAufraumMF_V2::CDlgAufraumMF_V2(CAufRaum_MF* pRaum, std::vector<std::unique_ptr<CAufRaum_MF>>& kopien,
                                   QWidget* pParent)
    : CBrnDialog(IDD, pParent, pRaum, PROMPT_FENSTER), m_aRaeume(kopien)
{
    m_nHilfeId = IDH_AUFRAUM;
    auto* haupt = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QString::fromUtf8("&Aufstellraum"), this);
    brn::ui::SetControlId(gruppe, IDC_GRUPPE);
    auto* l = new QVBoxLayout(gruppe);
    m_pListe = new CListDlg(gruppe);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    m_pListe->m_nMaxZeilen = kMaxZeilen;
    m_pListe->m_bFesteHoehe = 1;
    m_pListe->m_bSortiert = true;  // by room number
    l->addWidget(m_pListe, 0, Qt::AlignLeft);
    haupt->addWidget(gruppe);
    haupt->addStretch(1);
    AddHighlightId(IDC_GRUPPE);
    connect(m_pListe, &CListDlg::AuswahlGeaendert, this, &CDlgAufraumMF_V2::OnAuswahl);
}

void CDlgAufraumMF_V2::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    brn::dlg::TeilePrompt(*this, this);
    for (const AufRaumZeile& z : AufRaumZeilen(m_aRaeume)) {
        std::vector<CAufRaum_MF*> saetze;
        for (std::size_t i : z.saetze) saetze.push_back(m_aRaeume[i].get());
        m_pListe->AddRow(new CDlgAufraumLine(m_pListe, z.strNummer, std::move(saetze)));
    }
    m_pListe->SetCurSel(0);
}

CDlgAufraumLine* CDlgAufraumMF_V2::Zeile(int nIndex) const
{
    return dynamic_cast<CDlgAufraumLine*>(m_pListe->Row(nIndex));
}

void CDlgAufraumMF_V2::OnAuswahl(int nIndex)
{
    // The row's own record, not the record at the row's index: rows of shared rooms stand for several.
    CDlgAufraumLine* z = Zeile(nIndex);
    if (!z) return;
    m_pAuswahl = &z->Satz();
    m_pWerteObjekt = m_pAuswahl;
}

int CDlgAufraumMF_V2::ExchangeWerte(bool bSpeichern)
{
    int n = CBrnDialog::ExchangeWerte(bSpeichern);
    if (!bSpeichern) return n;
    // A row's field that cannot be read stops the page's store as a field of the page would: the
    // master keeps the page and takes nothing over.
    m_pFehlerZeile = nullptr;
    for (int i = 0; i < m_pListe->GetCount(); ++i) {
        CDlgAufraumLine* z = Zeile(i);
        if (!z || z->ExchangeWerte(true)) continue;
        n = 0;
        if (!m_pFehlerZeile && z->SyntaxFehlerFeld() && !SyntaxFehlerFeld()) {
            m_pFehlerZeile = z;
            SetzeSyntaxFehler(z->SyntaxFehlerFeld());
        }
    }
    return n;
}

void CDlgAufraumMF_V2::ZeigeSyntaxFehler()
{
    // The row becomes the selected one, so that the keys refer to its record.
    if (m_pFehlerZeile) m_pListe->SelectRow(m_pFehlerZeile);
    CBrnDialog::ZeigeSyntaxFehler();
}
