/*
 * Moves the position data of a device between the document and its position page. Filling reads
 * the sections on both sides of place nOrt and adds up their lengths and heights; handing back
 * packs the page's values into a GeraetLage and leaves the change of the sections to
 * UebernehmeGeraetLage.
 */
#include "dialogs/elements/GeraetLageSeite.h"

#include "dialogs/elements/CDlgSplittRohr.h"
#include "document/CBrantelDoc.h"
#include "document/GeraetLage.h"
#include "elements/sections/CSchorn.h"

namespace brn::dlg {

// Without a section before, the page keeps the values it already had for that side.
bool FuelleLageSeite(CDlgSplittRohr& lage, CBrantelDoc& doc, int nVorId, int nNachId, int nOrt)
{
    const CRohr* pVor = doc.GetWert(nVorId, nOrt).Zeiger<CRohr>();
    const CRohr* pNach = doc.GetWert(nNachId, nOrt).Zeiger<CRohr>();
    if (pVor) {
        lage.m_bSchornstein = dynamic_cast<const CSchorn*>(pVor) ? 1 : 0;
        lage.m_cwdL1.m_dW = pVor->m_cwdL.m_dW;
        lage.m_cwdH1.m_dW = pVor->m_cwdH.m_dW;
        lage.m_ZetaVor = pVor->m_Zeta;
    }
    // The first side is already filled here but Refresh() has not run, so after false the page is
    // half set.
    if (pNach && pNach->m_nStatus == CISCBase::STATUS_UNGEPRUEFT) return false;
    if (pNach) {
        lage.m_cwdL2.m_dW = pNach->m_cwdL.m_dW;
        lage.m_cwdH2.m_dW = pNach->m_cwdH.m_dW;
        lage.m_ZetaNach = pNach->m_Zeta;
    } else {
        lage.m_cwdL2.m_dW = 0.0;
        lage.m_cwdH2.m_dW = 0.0;
        // No section after yet: its list starts empty, otherwise as the one before.
        CZeta leer(lage.m_ZetaVor);
        for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) leer.m_aZeta[i].cwsAnz.m_sW = 0;
        lage.m_ZetaNach = leer;
    }
    // With 1.5 before and no section after, the total length is 1.5 + 0.0 = 1.5.
    lage.m_dL = lage.m_cwdL1.m_dW + lage.m_cwdL2.m_dW;
    lage.m_dH = lage.m_cwdH1.m_dW + lage.m_cwdH2.m_dW;
    lage.Refresh();
    return true;
}

bool UebernehmeLageSeite(const CDlgSplittRohr& lage, CBrantelDoc& doc, int nVorId, int nNachId, int nOrt)
{
    GeraetLage l;
    l.l1 = lage.m_cwdL1.m_dW;
    l.h1 = lage.m_cwdH1.m_dW;
    l.l2 = lage.m_cwdL2.m_dW;
    l.h2 = lage.m_cwdH2.m_dW;
    l.zetaVor = lage.m_ZetaVor;
    l.zetaNach = lage.m_ZetaNach;
    return UebernehmeGeraetLage(doc, nVorId, nNachId, nOrt, l);
}

}  // namespace brn::dlg
