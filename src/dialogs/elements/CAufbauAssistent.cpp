/*
 * Lays a wizard page out over the working copy it is given and leaves the rows to the derived
 * page's FuelleZeilen. The picture is painted when the draw message arrives, from the same working
 * copy and with the mode in m_nBildModus.
 */
#include "dialogs/elements/CAufbauAssistent.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/AufbauHilfen.h"
#include "document/CAufBauE.h"
#include "ui/CListDlg.h"
#include "ui/CMehrStatic.h"
#include "ui/ControlId.h"

// The page keeps only a reference to kopie, so the working copy must outlive it.
CAufbauAssistent::CAufbauAssistent(int nVorlage, CAufBauE& kopie, CBrantelDoc* pDoc, int nListeId, int nZeilen)
    : CBrnDialog(nVorlage, nullptr, &kopie, PROMPT_FENSTER), m_Aufbau(kopie), m_pDoc(pDoc)
{
    auto* haupt = new QHBoxLayout(this);
    m_pLinks = new QVBoxLayout;
    haupt->addLayout(m_pLinks, 0);
    m_pOben = new QVBoxLayout;
    m_pLinks->addLayout(m_pOben);
    m_pListe = new CListDlg(this);
    brn::ui::SetControlId(m_pListe, nListeId);
    m_pListe->m_nMaxZeilen = nZeilen;
    m_pListe->m_bFesteHoehe = 1;
    m_pLinks->addWidget(m_pListe, 0, Qt::AlignLeft);
    m_pLinks->addStretch(1);
    m_pBild = new CMehrStatic(this);
    brn::ui::SetControlId(m_pBild, IDC_BILD);
    m_pBild->setMinimumSize(150, 240);
    haupt->addWidget(m_pBild, 1);
}

void CAufbauAssistent::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The base takes the host's prompt only when the page has none; this call also replaces one
    // the page already has.
    brn::dlg::TeilePrompt(*this, this);
}

void CAufbauAssistent::showEvent(QShowEvent* e)
{
    CBrnDialog::showEvent(e);
    // Another page may have changed what the rows stand for.
    m_pListe->setEnabled(false);
    // The list is hidden and disabled during the rebuild, and the first row is selected only once
    // the new rows exist.
    m_pListe->hide();
    FuelleZeilen();
    m_pListe->show();
    m_pListe->setEnabled(true);
    m_pListe->SetCurSel(0);
    m_pBild->update();
}

void CAufbauAssistent::InsertTreeItems(CMaskenItem& item) { m_Aufbau.InsertMaskenItems(item); }

long CAufbauAssistent::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_BILDZEICHNEN) {
        if (QWidget* bereich = msg.Widget()) {
            QPainter p(bereich);
            brn::dlg::ZeichneAufbau(p, bereich, m_Aufbau, m_nBildModus);
        }
        // The painter has ended with its block before the message is answered, and the answer is 1
        // even without a widget.
        return 1;
    }
    return CBrnDialog::OnZidMsg(msg);
}
