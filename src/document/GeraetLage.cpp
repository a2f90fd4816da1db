// The take-over of a device's position page into the two sections it divides.
#include "document/GeraetLage.h"

#include "document/CBrantelDoc.h"

GeraetLage TeilungsVorschlag(const CRohr& vor)
{
    GeraetLage l;
    l.l1 = l.l2 = vor.m_cwdL.m_dW / 2.0;
    l.h1 = l.h2 = vor.m_cwdH.m_dW / 2.0;
    l.zetaVor = vor.m_Zeta;
    return l;
}

bool UebernehmeGeraetLage(CBrantelDoc& doc, int nVorId, int nNachId, int nOrt, const GeraetLage& lage)
{
    CRohr* pVor = doc.GetWert(nVorId, nOrt).Zeiger<CRohr>();
    CRohr* pNach = doc.GetWert(nNachId, nOrt).Zeiger<CRohr>();
    if (pVor && pNach && pVor->m_nStatus == CISCBase::STATUS_GUELTIG && pNach->m_nStatus != CISCBase::STATUS_GUELTIG) {
        // A section the user never entered starts as the one in front of the device.
        const int nBelegung = pNach->m_nBelegung, nPosition = pNach->m_nPosition;
        pNach->Kopiere(*pVor, CRohr::KOPIERE_ALLES);
        pNach->m_nBelegung = nBelegung;
        pNach->m_nPosition = nPosition;
    }
    bool bGeaendert = false;
    const auto setze = [&bGeaendert](CRohr& r, double l, double h, const CZeta& zeta) {
        if (r.m_cwdL.m_dW != l || r.m_cwdH.m_dW != h || r.m_Zeta.IsChanged(zeta)) bGeaendert = true;
        r.m_cwdL.m_dW = l;
        r.m_cwdH.m_dW = h;
        r.m_Zeta.Copy(zeta);
        r.LaengeGesetzt();
        r.m_cwdH.m_dW = h;  // a length change proposes the height: the page's height holds
        r.WertGeaendert(&r.m_cwdH);
        r.m_nStatus = r.CheckWerte(nullptr, nullptr) != 0 ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
    };
    if (pVor) setze(*pVor, lage.l1, lage.h1, lage.zetaVor);
    if (pNach) setze(*pNach, lage.l2, lage.h2, lage.zetaNach);
    return bGeaendert;
}

bool UebernehmeGeraetOrt(CBrantelDoc& doc, bool bWTauscher, int nOrt)
{
    const bool bMehrfach = doc.Mehrfachbelegung != 0;
    if (nOrt < 0 || (bWTauscher && bMehrfach)) return false;
    const CWShort& bisher = bWTauscher ? doc.Aufbau.Waermetauscher : doc.Aufbau.NebenluftOrt;
    if (bisher.m_sW == nOrt) return false;
    CAufBauE neu;
    neu = doc.Aufbau;
    neu.SetDokument(&doc);
    (bWTauscher ? neu.Waermetauscher : neu.NebenluftOrt).m_sW = nOrt;
    if (bMehrfach)
        doc.OnAufbauGeaendertMF(neu, 1);
    else
        doc.OnAufbauGeaendert(neu, 1, true);
    return true;
}
