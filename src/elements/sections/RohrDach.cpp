#include "elements/sections/RohrDach.h"

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/CSchorn.h"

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
    CWDouble& anteil = r.m_cwdAnteilFrei;
    CWDouble& laenge = r.m_cwdLaengeFrei;
    const int nAnteil = anteil.m_nStatus, nLaenge = laenge.m_nStatus;
    const double dAnteil = anteil.m_dW, dLaenge = laenge.m_dW;
    if (IstDachAbschnitt(r)) {
        if (anteil.m_dW != 0.0 || laenge.m_dW != 0.0) return false;
    } else {
        // The roof went to another section: the proposal it left here goes with it.
        const bool bGetippt = nAnteil == WS_EINGABE || nLaenge == WS_EINGABE;
        const bool bDrinnen = r.m_pAufbau && r.m_pAufbau->Lage.m_sW == 0;
        if (r.m_bVerb || r.m_bAufsatz || !r.GetDokument() || r.m_nBelegung <= 0 || !bDrinnen || bGetippt ||
            anteil.m_dW < 100.0)
            return false;
    }
    r.ErneuereVorschlagFrei(false);
    // The zones are shared out anew only when one of the two changed its value.
    return anteil.m_dW != dAnteil || laenge.m_dW != dLaenge || anteil.m_nStatus != nAnteil || laenge.m_nStatus != nLaenge;
}

bool IstDachanteilVorschlag(const CRohr& r)
{
    // Standing at the building or free the whole section is in the open by its position: no guess.
    if ((r.m_pAufbau && r.m_pAufbau->Lage.m_sW != 0) || !IstDachAbschnitt(r)) return false;
    const CWDouble& anteil = r.m_cwdAnteilFrei;
    const CWDouble& laenge = r.m_cwdLaengeFrei;
    if (anteil.m_nStatus == WS_EINGABE || laenge.m_nStatus == WS_EINGABE) return false;
    return anteil.m_dW > 0.0 || laenge.m_dW > 0.0;
}

bool HatDachanteilVorschlag(const std::vector<std::unique_ptr<CSchorn>>& liste)
{
    for (const auto& s : liste)
        if (s && IstDachanteilVorschlag(*s)) return true;
    return false;
}

WenigstImFreien::WenigstImFreien(const std::vector<std::unique_ptr<CSchorn>>& liste)
{
    for (const auto& s : liste) {
        if (!s || !IstDachanteilVorschlag(*s)) continue;
        CRohr& r = *s;
        Gesichert g{&r, {}};
        for (CWDouble CRohr::*w : CRohr::StreckenWerte()) g.werte.push_back(r.*w);
        m_gesichert.push_back(std::move(g));
        // What typing 0 does: the rest of the section goes to the warm zone or the installation room.
        r.m_cwdAnteilFrei.m_dW = 0.0;
        r.m_cwdLaengeFrei.m_dW = 0.0;
        r.VerteileZonen();
    }
}

WenigstImFreien::~WenigstImFreien()
{
    for (Gesichert& g : m_gesichert) {
        std::size_t i = 0;
        for (CWDouble CRohr::*w : CRohr::StreckenWerte()) (g.pRohr->*w) = g.werte[i++];
    }
}

}  // namespace brn::dach
