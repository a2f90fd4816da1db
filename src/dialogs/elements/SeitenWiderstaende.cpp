/*
 * Supplies the resistance, combustion-air line and air-transfer pages of a flue section, and the
 * page set of the chimney head. RegistriereWiderstandsSeiten enters one builder for three page
 * kinds, and the section entries call it with their working copy. At take-over they run
 * PruefeWiderstandsSeiten, then EintrittWahl, then SetzeWiderstandsStatus, since the later steps
 * judge what the pages have stored. The chimney head has its own entry and edits head and outlet
 * in two separate copies.
 */
#include "dialogs/elements/SeitenWiderstaende.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgMuendung.h"
#include "dialogs/elements/CDlgSKopf.h"
#include "dialogs/elements/CDlgUeberStroem.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SeitenRohr.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CZeta.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

// Picture numbers for the line page, handed to LeitungsSeite: one for the chimney section, two for
// the connecting piece depending on its arrangement.
constexpr int kBildLeitungSchorn = 64;
constexpr int kBildLeitungVerb1000 = 62;
constexpr int kBildLeitungVerb = 63;
// Variants of the resistance page, by kind of section and by whether its overpressure form is
// wanted.
constexpr int kVarianteSchorn = 175;
constexpr int kVarianteSchornUeberdruck = 179;
constexpr int kVarianteVerb = 180;
constexpr int kVarianteVerbUeberdruck = 176;

// Hosts the page in the master's page area with the caption of the element's other pages.
CBrnDialog* Platziere(CBrnDialog* p, CBrantelDoc& doc, QWidget* pFlaeche, const std::string& section, CModul& element)
{
    // The caption is set after CreateMaske, so that the element's own caption is the one that
    // stays.
    p->CreateMaske(pFlaeche, section, &doc);
    p->m_strKopf = SeitenKopf(section, doc, &element);
    return p;
}

// The page of a section's separate combustion-air line. A line the planner was never refused for
// may still hold what the program left in it (the ring gap's narrow hydraulic diameter after the
// arrangement changed): the page offers the nearest dimension in the line's range, as a proposal.
CBrnDialog* LeitungsSeite(CRohr& kopie, int nBild, CBrantelDoc& doc, QWidget* pFlaeche, const std::string& section)
{
    CVerbLuft& l = *kopie.m_pVerbLuft;
    l.BildNr = nBild;
    if (l.m_nStatus != CISCBase::STATUS_FEHLERHAFT) (void)l.SetzeMasseInBereich();
    return Platziere(new CDlgVLuftLeitung(l), doc, pFlaeche, section, kopie);
}

}  // namespace

// Settles the status of the copy's parts against their state when the pages were opened, so that a
// mere look confirms nothing. It needs the pages stored first.
void SetzeWiderstandsStatus(CRohr& kopie, const CRohr& anfang)
{
    if (kopie.m_Zeta.m_nStatus == CISCBase::STATUS_GUELTIG) {
        // The start's status is put on a comparison copy, so that only values can differ. If the
        // start had status 3 and the page made it valid without a new value, the copy returns to
        // 3.
        CZeta vergleich(kopie.m_Zeta);
        vergleich.m_nStatus = anfang.m_Zeta.m_nStatus;
        if (!anfang.m_Zeta.IsChanged(vergleich)) kopie.m_Zeta.m_nStatus = anfang.m_Zeta.m_nStatus;
    }
    // Only a combustion-air line on a page of its own is judged: the ring gap of an air-flue
    // section is no such line, and a narrow gap (a concentric 80/125 connecting piece) is sound.
    const auto* verb = dynamic_cast<const CVerb*>(&kopie);
    const auto* schorn = dynamic_cast<const CSchorn*>(&kopie);
    const bool bLeitungsSeite = verb ? verb->HatLeitungsSeite() : schorn && schorn->HatLeitungsSeite();
    if (bLeitungsSeite && kopie.m_pVerbLuft && anfang.m_pVerbLuft) {
        CVerbLuft& l = *kopie.m_pVerbLuft;
        const int nVorher = anfang.m_pVerbLuft->m_nStatus;
        // Levelled before the comparison, so that a differing status does not count as a changed
        // line.
        l.m_nStatus = nVorher;
        const bool bLeitung = anfang.m_pVerbLuft->IsNotEqual(l);
        const bool bFehler = l.CheckWerte(nullptr, nullptr) != 0;
        // A fault wins over everything, even on an untouched line; otherwise a changed line
        // becomes valid and an unchanged one keeps its earlier status.
        l.m_nStatus = bFehler ? CISCBase::STATUS_FEHLERHAFT : (bLeitung ? CISCBase::STATUS_GUELTIG : nVorher);
    }
    if (kopie.m_pUeberStroem) {
        CUeberStroem& u = *kopie.m_pUeberStroem;
        if (u.CheckWerte(nullptr, nullptr) != 0) {
            u.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        } else {
            // The earlier status goes in before IsEqual for the same reason as above. An opening
            // that did not exist at the start, or differs from it, becomes valid.
            u.m_nStatus = anfang.m_pUeberStroem ? anfang.m_pUeberStroem->m_nStatus : CISCBase::STATUS_GUELTIG;
            if (!anfang.m_pUeberStroem || !anfang.m_pUeberStroem->IsEqual(u)) u.m_nStatus = CISCBase::STATUS_GUELTIG;
        }
    }
}

// A connecting piece is tried first and takes its resistance settings from its own GetZetaSeite
// instead of from s. Null means the copy has no such page, and the caller then puts a placeholder
// in its place.
CBrnDialog* ErstelleRohrSeite(const CSchorn::Seite& s, CRohr& kopie, CBrantelDoc& doc, QWidget* pFlaeche)
{
    if (auto* verb = dynamic_cast<CVerb*>(&kopie)) {
        switch (s.art) {
        case CSchorn::Seite::ZETA: {
            const CVerb::ZetaSeite z = verb->GetZetaSeite();
            auto* p = new CDlgZeta(z.nVorlage, &kopie.m_Zeta, kopie.m_Zeta);
            p->m_nMaske = z.nMaske;
            // Without a layout the ordinary variant 180 applies; 176 needs a layout whose
            // Ueberdruck is not 0.
            p->m_nVariante =
                kopie.m_pAufbau && kopie.m_pAufbau->Ueberdruck.m_sW != 0 ? kVarianteVerbUeberdruck : kVarianteVerb;
            p->m_bKlappe = z.bKlappe ? 1 : 0;
            p->m_bEintritt = z.bEintritt;
            p->m_nEintrittWahl = z.nEintrittArt;
            p->m_pRohr = &kopie;
            return Platziere(p, doc, pFlaeche, z.pszIniSektion, kopie);
        }
        case CSchorn::Seite::VERBLUFT:
            if (!kopie.m_pVerbLuft) return nullptr;
            return LeitungsSeite(kopie,
                                 kopie.m_pAufbau && kopie.m_pAufbau->IsAnordnung(0x1000) ? kBildLeitungVerb1000
                                                                                         : kBildLeitungVerb,
                                 doc, pFlaeche, "VERB");
        default: return nullptr;
        }
    }
    switch (s.art) {
    case CSchorn::Seite::ZETA: {
        auto* p = new CDlgZeta(s.nTemplate, &kopie.m_Zeta, kopie.m_Zeta);
        // For a chimney section the mask number decides, not the layout: 25 gives variant 179, any
        // other 175.
        const bool bUeberdruck = s.nMaske == 25;
        p->m_nMaske = s.nMaske;
        p->m_nVariante = bUeberdruck ? kVarianteSchornUeberdruck : kVarianteSchorn;
        p->m_dMaxWinkel = s.dMaxWinkel;
        p->m_bSchorn = 1;
        p->m_bEintritt = s.bEintritt;
        p->m_nEintrittWahl = s.nEintrittArt;
        p->m_pRohr = &kopie;
        return Platziere(p, doc, pFlaeche, "SCHORN", kopie);
    }
    case CSchorn::Seite::VERBLUFT:
        if (!kopie.m_pVerbLuft) return nullptr;
        return LeitungsSeite(kopie, kBildLeitungSchorn, doc, pFlaeche, "SCHORN");
    case CSchorn::Seite::UEBERSTROEM:
        if (!kopie.m_pUeberStroem) return nullptr;
        return Platziere(new CDlgUeberStroem(*kopie.m_pUeberStroem), doc, pFlaeche, "SCHORN", kopie);
    default: return nullptr;
    }
}

// Has to run before a section's pages are built, because a kind without a builder gets a
// placeholder.
void RegistriereWiderstandsSeiten()
{
    for (const auto art : {CSchorn::Seite::ZETA, CSchorn::Seite::VERBLUFT, CSchorn::Seite::UEBERSTROEM})
        RegistriereRohrSeite(art, ErstelleRohrSeite);
}

// The first resistance page with an inlet and a choice of 0 or more wins; line pages are passed
// over. If the only such page holds -1 and nBisher is 2, the answer is 2.
short EintrittWahl(const std::vector<CBrnDialog*>& seiten, short nBisher)
{
    for (CBrnDialog* s : seiten)
        if (auto* z = dynamic_cast<CDlgZeta*>(s); z && !dynamic_cast<CDlgVLuftLeitung*>(s) && z->m_bEintritt &&
                                                   z->m_nEintrittWahl >= 0)
            return static_cast<short>(z->m_nEintrittWahl);
    return nBisher;
}

void PruefeWiderstandsSeiten(const std::vector<CBrnDialog*>& seiten)
{
    for (CBrnDialog* s : seiten)
        if (auto* z = dynamic_cast<CDlgZeta*>(s))
            z->Apply();
        else if (auto* v = dynamic_cast<CDlgAbluftventil*>(s))
            v->Apply();  // the valves page commits through Apply
}

// ---- Factory entries ----

CSeitenEintrag SKopfSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_SCHORNSTEINKOPF;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CSKopf&>(objekt);
        auto muendung = std::make_shared<CMuendung>(original.muendung);
        auto kopf = std::make_shared<CSKopf>(original);
        // Without a section on the head's own branch the last one in the chimney list serves; with
        // an empty list the outlet page gets null.
        CRohr* pOben = dynamic_cast<CRohr*>(original.m_pZweig);
        if (!pOben && !doc.SchornListe.empty()) pOben = doc.SchornListe.back().get();
        auto* pM = new CDlgMuendung(*muendung, &doc.Aufbau, pOben);
        pM->m_fnBaumEintraege = [&original](CMaskenItem& it) { original.InsertMaskenItems(it); };
        pM->CreateMaske(pFlaeche, "MUENDUNG", &doc);
        seiten.push_back(pM);
        auto* pK = new CDlgSKopf(*kopf);
        pK->CreateMaske(pFlaeche, "SKOPF", &doc);
        pK->m_strKopf = pM->m_strKopf;
        seiten.push_back(pK);
        auto satz = std::make_unique<CSeitenSatz>();
        QPointer<CDlgSKopf> kopfSeite = pK;
        QPointer<CDlgMuendung> muendungSeite = pM;
        // The set has one slot for its copy, so a pair keeps both alive for the pages that refer
        // to them.
        satz->kopie = std::make_shared<std::pair<std::shared_ptr<CSKopf>, std::shared_ptr<CMuendung>>>(kopf, muendung);
        satz->uebernehmen = [&original, kopf, muendung, kopfSeite, muendungSeite](CMaskenItem& it) {
            // The outlet's check result is stored before the take-over, while the page still
            // exists.
            if (muendungSeite) muendungSeite->m_nResult = muendungSeite->ValidateWerte();
            // If the head page is gone, null is passed in place of the head's copy. The outlet is
            // handed over separately because its page edits a copy of its own, not the one inside
            // kopf.
            original.TakeMaskenWerte(kopfSeite ? kopf.get() : nullptr, *muendung, it);
            return false;
        };
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
