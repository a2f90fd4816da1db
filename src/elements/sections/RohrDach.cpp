#include "elements/sections/RohrDach.h"

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"

namespace brn::dach {

bool IstDachAbschnitt(const CRohr& r)
{
    CDocWertQuelle* doc = r.GetDokument();
    if (r.m_bVerb || r.m_bAufsatz || !doc || r.m_nBelegung <= 0) return false;
    const int nOben = doc->GetWert(DwLetzterSchornAbschnitt).Int();
    const bool bAufsatz = r.m_pAufbau && r.m_pAufbau->Aufsatz.m_sW != 0;
    return r.m_nBelegung == (bAufsatz ? nOben - 1 : nOben);
}

bool SchlageDachanteilVor(CRohr& r)
{
    if (!IstDachAbschnitt(r) || r.m_cwdAnteilFrei.m_dW != 0.0 || r.m_cwdLaengeFrei.m_dW != 0.0) return false;
    r.ErneuereVorschlagFrei(false);
    return true;
}

}  // namespace brn::dach
