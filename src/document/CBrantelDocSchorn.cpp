// What the document does for its chimney sections when one section's page is taken over: the
// current section, whether construction type or cross-section changed, and the copies to the others.
#include "document/CBrantelDoc.h"

namespace {

// A section whose input is valid or waits for a re-check after a structure change.
bool Geprueft(const CSchorn& s) { return s.m_nStatus == 1 || s.m_nStatus == 3; }

}  // namespace

int CBrantelDoc::SetAktSchorn(const CSchorn* pSchorn)
{
    std::size_t i = 0;
    while (i < SchornListe.size() && SchornListe[i].get() != pSchorn) ++i;
    AktSchorn = i < SchornListe.size() ? static_cast<int>(i) : 0;
    return static_cast<int>(i);
}

int CBrantelDoc::IsBauartGeaendert(const CSchorn* pSchorn, const CSchorn* pKopie) const
{
    if (!pSchorn || !pKopie || pSchorn->m_bAufsatz || pKopie->m_bAufsatz || !Geprueft(*pSchorn)) return 0;
    return pSchorn->m_Wdw.IsEqual(pKopie->m_Wdw) ? 0 : 1;
}

int CBrantelDoc::IsQuerschnittGeaendert(const CSchorn* pSchorn, const CSchorn* pKopie) const
{
    if (!pSchorn || !pKopie || Aufbau.Hosenstueck.m_sW == 2 || pSchorn->m_bAufsatz || !Geprueft(*pSchorn)) return 0;
    const CSchorn& s = *pSchorn;
    const CSchorn& k = *pKopie;
    if (s.m_cwsQForm.m_sW != k.m_cwsQForm.m_sW || s.m_cwdDh.m_dW != k.m_cwdDh.m_dW ||
        s.m_cwdWeite1.m_dW != k.m_cwdWeite1.m_dW || s.m_cwdWeite2.m_dW != k.m_cwdWeite2.m_dW)
        return 1;
    if (s.m_nArt != CRohr::ART_OHNE_SCHACHT &&
        (s.m_cwsQFormSchacht.m_sW != k.m_cwsQFormSchacht.m_sW || s.m_cwdDhSchacht.m_dW != k.m_cwdDhSchacht.m_dW ||
         s.m_cwdWeite1Schacht.m_dW != k.m_cwdWeite1Schacht.m_dW ||
         s.m_cwdWeite2Schacht.m_dW != k.m_cwdWeite2Schacht.m_dW))
        return 1;
    return 0;
}

void CBrantelDoc::CopyBauartToAlleSchorn(const CSchorn* pQuelle)
{
    if (!pQuelle) return;
    for (std::size_t i = 0; i < SchornListe.size(); ++i) {
        CSchorn& s = *SchornListe[i];
        if (&s == pQuelle || s.m_bAufsatz || (i == 0 && Aufbau.Hosenstueck.m_sW == 2)) continue;
        s.Kopiere(*pQuelle, CRohr::KOPIERE_BAUART);
    }
    KopiereZuWegEtagen(*pQuelle, CRohr::KOPIERE_BAUART);
}

void CBrantelDoc::CopyQuerschnittToAlleSchorn(const CSchorn* pQuelle)
{
    if (!pQuelle) return;
    for (std::size_t i = 0; i < SchornListe.size(); ++i) {
        CSchorn& s = *SchornListe[i];
        if (&s == pQuelle || s.m_bAufsatz || (i == 0 && Aufbau.Hosenstueck.m_sW == 2)) continue;
        s.Kopiere(*pQuelle, CRohr::KOPIERE_QUERSCHNITT);
    }
    KopiereZuWegEtagen(*pQuelle, CRohr::KOPIERE_QUERSCHNITT);
}

