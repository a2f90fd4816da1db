#include "document/WaermeVorbelegung.h"

#include <initializer_list>

#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CVerb.h"
#include "kernel/CMaskenItem.h"

namespace {

// After the heat generators: a piece takes the outlet of a valid one. A piece pre-filled may open
// the way for the one whose neighbour it is.
bool VorbelegeNeueVerb(CBrantelDoc& doc)
{
    if (doc.Mehrfachbelegung == 0) return false;
    bool bVorbelegt = false;
    for (bool bWeiter = true; bWeiter;) {
        bWeiter = false;
        for (const auto& v : doc.VerbListe) {
            if (v->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) continue;
            bool bNachbar = false;
            const auto kopie = v->Vorbelegt(&bNachbar);
            // Without a neighbour the page offers defaults nobody saw: the piece waits for its page.
            if (!bNachbar) continue;
            CMaskenItem item;
            v->TakeMaskenWerte(*kopie, item);
            bVorbelegt = bWeiter = true;
        }
    }
    return bVorbelegt;
}

}  // namespace

CWaerme* VorgaengerWaerme(const CBrantelDoc& doc, const CWaerme& w)
{
    const int b = w.m_nPosition > 1 ? w.m_nBelegung : w.m_nBelegung - 1;
    const int p = w.m_nPosition > 1 ? w.m_nPosition - 1 : 1;
    for (const auto& k : doc.WaermeListe)
        if (k.get() != &w && k->m_nBelegung == b && k->m_nPosition == p && k->m_nStatus == CISCBase::STATUS_GUELTIG)
            return k.get();
    return nullptr;
}

void VorbelegeWaerme(CWaerme& w, const CWaerme& vor)
{
    w.CopyDaten(vor);
    // Nobody typed them for w: every value of its page is the program's, marked so, until the
    // planner types his own. They keep vor's numbers, so w calculates as vor does.
    for (CWDouble* p : {&w.Qn, &w.Vol, &w.Eta, &w.Qf, &w.CO2, &w.O2, &w.M, &w.Tw, &w.Pw, &w.Pwu, &w.PfMax,
                        &w.Qn_TL, &w.Vol_TL, &w.Eta_TL, &w.Qf_TL, &w.CO2_TL, &w.O2_TL, &w.M_TL, &w.Tw_TL, &w.Pw_TL,
                        &w.Pwu_TL, &w.PfMax_TL, &w.Qn_EW, &w.Vol_EW, &w.Qf_EW, &w.Eta_EW, &w.CO2_EW, &w.O2_EW,
                        &w.M_EW, &w.Tw_EW, &w.Pw_EW, &w.Pwu_EW, &w.Dhw, &w.L1, &w.L2, &w.Dha, &w.Beta, &w.FeuBr,
                        &w.FeuH})
        if (p->m_nStatus == WS_EINGABE) p->m_nStatus = WS_VORSCHLAG;
}

bool VorbelegeNeueWaerme(CBrantelDoc& doc)
{
    bool bVorbelegt = false;
    // In list order; another pass while one pre-filled may open the way for the one after it.
    for (bool bWeiter = true; bWeiter;) {
        bWeiter = false;
        for (const auto& w : doc.WaermeListe) {
            if (w->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) continue;
            const CWaerme* vor = VorgaengerWaerme(doc, *w);
            if (!vor) continue;
            VorbelegeWaerme(*w, *vor);
            // Judged on a copy: the check itself would speak its restrictive-mode notices.
            const auto fehler = EingabeFehlerVon(*w);
            w->m_nStatus = fehler && fehler->empty() ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT;
            bVorbelegt = bWeiter = true;
        }
    }
    return VorbelegeNeueVerb(doc) || bVorbelegt;
}
