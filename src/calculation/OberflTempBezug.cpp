#include "calculation/OberflTempBezug.h"

#include <algorithm>

#include "calculation/CErgebnis.h"
#include "calculation/COberflTemp.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/CSchorn.h"
#include "kernel/CRechnen.h"

int WaehleOberflTempFall(const CSKopf& kopf, bool bMehrfach)
{
    if (bMehrfach) return std::max(kopf.nSpalte[CSKopf::SP_TEMPERATUR], 0);
    // The full-load state the proof judges: with a secondary-air device closed, the hotter one.
    return std::max(FindNachweisErgebnis(kopf.aErgebnisse, BF_VOLLLAST), 0);
}

void UebernimmBezugsRohr(COberflTemp& o, const CRohr& rohr, int nFall)
{
    o.m_dAlphaA = rohr.m_cwdAlphaA.m_dW;
    o.m_dTu = rohr.m_cwdTu.m_dW;
    const CRechnenListe& saetze = rohr.m_aRechnenTemp;
    if (nFall >= 0 && static_cast<std::size_t>(nFall) < saetze.size() && saetze[nFall]) {
        const CRechnen& rec = *saetze[nFall];
        o.m_dAlphaI = rec.m_cwdAlphaI.m_dW;
        o.m_dTe = rec.m_cwdTe.m_dW;
        o.m_dK = rec.m_cwdK.m_dW;
        o.m_dTiw = rec.m_cwdTiwE.m_dW;
    }
    o.m_bSchorn = dynamic_cast<const CSchorn*>(&rohr) ? 1 : 0;
    o.m_nNummer = rohr.m_nBelegung;
    o.m_nPosition = rohr.m_nPosition;
    o.m_dD = rohr.m_cwdDh.m_dW;
    o.m_dDa = rohr.m_cwdDha.m_dW;
    o.m_nForm = rohr.m_cwsQForm.m_sW;
    o.m_csText1 = rohr.m_cwstrBauart.m_cs;
    std::unique_ptr<CRohr> kopie = COberflTemp::Kopierer()(rohr);
    // Layer 1 is the section's own wall, taken at the temperature its construction is rated for.
    CWdw& wand = kopie->m_Wdw;
    wand.CalcWaermedurchlass(kopie->m_cwdDh.m_dW, kopie->m_cwdDh.m_dW, kopie->m_cwsQForm.m_sW,
                             kopie->GetStandardWert(), 0.0, 0.0, 0.0, 1.0, kopie->m_nArt);
    SCHICHT& s1 = o.m_Wdw.m_aSchicht[0];
    const bool bWand = wand.m_cwdWdwGesamt.m_dW > 0.0;
    s1.m_cwdDicke.m_dW = bWand ? wand.m_cwdDickeGesamt.m_dW : kopie->m_cwdWangendicke.m_dW;
    s1.m_cwdWdw.m_dW = bWand ? wand.m_cwdWdwGesamt.m_dW : kopie->m_cwdWdw.m_dW;
    s1.m_bWlzGegeben = 0;  // layer 1 is described by its resistance
    o.SetBezugsRohr(std::move(kopie), nFall);
}
