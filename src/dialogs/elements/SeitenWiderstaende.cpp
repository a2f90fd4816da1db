#include "dialogs/elements/SeitenWiderstaende.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgMuendung.h"
#include "dialogs/elements/CDlgSKopf.h"
#include "dialogs/elements/CDlgUeberStroem.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "kernel/CDocWertQuelle.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CVerb.h"
#include "kernel/CZeta.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

constexpr int kBildLeitungSchorn = 64;
constexpr int kBildLeitungVerb1000 = 62;
constexpr int kBildLeitungVerb = 63;
constexpr int kVarianteSchorn = 175;
constexpr int kVarianteSchornUeberdruck = 179;
constexpr int kVarianteVerb = 180;
constexpr int kVarianteVerbUeberdruck = 176;

// Hosts the page in the master's page area with the caption of the element's other pages.
CBrnDialog* Platziere(CBrnDialog* p, CBrantelDoc& doc, QWidget* pFlaeche, const std::string& section, CModul& element)
{
    p->CreateMaske(pFlaeche, section, &doc);
    p->m_strKopf = SeitenKopf(section, doc, &element);
    return p;
}

CBrnDialog* Platzhalter(const CMaskenItem& item, int nIndex, CBrantelDoc& doc, QWidget* pFlaeche)
{
    std::string titel = item.csText;
    for (const CMaskenItem& k : item.kinder)
        if (k.nDaten == nIndex) titel = k.csText;
    CBrnDialog* p = NeuePlatzhalterSeite(nullptr, titel);
    p->CreateMaske(pFlaeche, {}, &doc);
    p->m_strKopf = titel;
    return p;
}

}  // namespace

bool UebernimmWiderstaende(CRohr& original, const CRohr& kopie, CMaskenItem& item)
{
    // A list that checks valid and is otherwise unchanged keeps the status the file had, so that
    // walking through the pages changes nothing.
    const int nZetaVorher = original.m_Zeta.m_nStatus;
    CZeta vergleich(kopie.m_Zeta);
    vergleich.m_nStatus = nZetaVorher;
    const bool bZeta = original.m_Zeta.IsChanged(vergleich);
    bool bGeaendert = bZeta || original.m_cwsEintrittArt.m_sW != kopie.m_cwsEintrittArt.m_sW;
    original.m_Zeta.Copy(kopie.m_Zeta);
    if (!bZeta && kopie.m_Zeta.m_nStatus == CISCBase::STATUS_GUELTIG) original.m_Zeta.m_nStatus = nZetaVorher;
    original.m_cwsEintrittArt.m_sW = kopie.m_cwsEintrittArt.m_sW;
    if (original.m_pVerbLuft && kopie.m_pVerbLuft) {
        const int nVorher = original.m_pVerbLuft->m_nStatus;
        const bool bLeitung = original.m_pVerbLuft->IsNotEqual(*kopie.m_pVerbLuft);
        bGeaendert = bGeaendert || bLeitung;
        original.m_pVerbLuft->Copy(*kopie.m_pVerbLuft);
        const bool bFehler = original.m_pVerbLuft->CheckWerte(nullptr, nullptr) != 0;
        original.m_pVerbLuft->m_nStatus =
            bFehler ? CISCBase::STATUS_FEHLERHAFT : (bLeitung ? CISCBase::STATUS_GUELTIG : nVorher);
    }
    if (original.m_pUeberStroem && kopie.m_pUeberStroem) {
        bGeaendert = bGeaendert || !original.m_pUeberStroem->IsEqual(*kopie.m_pUeberStroem);
        original.m_pUeberStroem->Copy(*kopie.m_pUeberStroem);
        original.m_pUeberStroem->m_nStatus = original.m_pUeberStroem->CheckWerte(nullptr, nullptr)
                                                 ? CISCBase::STATUS_FEHLERHAFT
                                                 : CISCBase::STATUS_GUELTIG;
    }
    if (bGeaendert)
        if (CDocWertQuelle* doc = original.GetDokument()) doc->GetWert(DwEinstellungGeaendert, 0);
    item.kinder.clear();
    original.InsertMaskenItems(item);
    return bGeaendert;
}

CBrnDialog* ErstelleRohrSeite(const CSchorn::Seite& s, CSchorn& kopie, CBrantelDoc& doc, QWidget* pFlaeche)
{
    switch (s.art) {
    case CSchorn::Seite::ZETA: {
        auto* p = new CDlgZeta(s.nTemplate, &kopie.m_Zeta, kopie.m_Zeta);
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
        kopie.m_pVerbLuft->BildNr = kBildLeitungSchorn;
        return Platziere(new CDlgVLuftLeitung(*kopie.m_pVerbLuft), doc, pFlaeche, "SCHORN", kopie);
    case CSchorn::Seite::UEBERSTROEM:
        if (!kopie.m_pUeberStroem) return nullptr;
        return Platziere(new CDlgUeberStroem(*kopie.m_pUeberStroem), doc, pFlaeche, "SCHORN", kopie);
    default: return nullptr;
    }
}

std::vector<CBrnDialog*> ErstelleVerbSeiten(CVerb& original, CVerb& kopie, CBrantelDoc& doc, QWidget* pFlaeche)
{
    std::vector<CBrnDialog*> seiten;
    const CVerb::ZetaSeite z = original.GetZetaSeite();
    auto* p = new CDlgZeta(z.nVorlage, &kopie.m_Zeta, kopie.m_Zeta);
    p->m_nMaske = z.nMaske;
    p->m_nVariante = kopie.m_pAufbau && kopie.m_pAufbau->Ueberdruck.m_sW != 0 ? kVarianteVerbUeberdruck : kVarianteVerb;
    p->m_bKlappe = z.bKlappe ? 1 : 0;
    p->m_bEintritt = z.bEintritt;
    p->m_nEintrittWahl = z.nEintrittArt;
    p->m_pRohr = &kopie;
    seiten.push_back(Platziere(p, doc, pFlaeche, z.pszIniSektion, kopie));
    if (original.HatLeitungsSeite() && kopie.m_pVerbLuft) {
        kopie.m_pVerbLuft->BildNr =
            kopie.m_pAufbau && kopie.m_pAufbau->IsAnordnung(0x1000) ? kBildLeitungVerb1000 : kBildLeitungVerb;
        seiten.push_back(Platziere(new CDlgVLuftLeitung(*kopie.m_pVerbLuft), doc, pFlaeche, "VERB", kopie));
    }
    return seiten;
}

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
        if (auto* z = dynamic_cast<CDlgZeta*>(s)) z->Apply();
}

// ---- Factory entries ----

CSeitenEintrag SchornSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_SCHORNSTEIN;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CSchorn&>(objekt);
        std::shared_ptr<CSchorn> kopie(original.ErstelleArbeitskopie());
        auto eigene = std::make_shared<std::vector<QPointer<CBrnDialog>>>();
        int nIndex = 0;
        for (const CSchorn::Seite& s : original.GetSeiten(*kopie)) {
            CBrnDialog* p = ErstelleRohrSeite(s, *kopie, doc, pFlaeche);
            if (p)
                eigene->push_back(p);
            else
                p = Platzhalter(item, nIndex, doc, pFlaeche);
            seiten.push_back(p);
            ++nIndex;
        }
        auto satz = std::make_unique<CSeitenSatz>();
        satz->kopie = kopie;
        satz->uebernehmen = [&original, kopie, eigene](CMaskenItem& it) {
            std::vector<CBrnDialog*> s;
            for (const auto& p : *eigene)
                if (p) s.push_back(p);
            PruefeWiderstandsSeiten(s);
            kopie->m_cwsEintrittArt.m_sW = EintrittWahl(s, kopie->m_cwsEintrittArt.m_sW);
            UebernimmWiderstaende(original, *kopie, it);
            return false;
        };
        return satz;
    };
    return e;
}

CSeitenEintrag VerbSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = ID_VERBINDUNGSSTUECK_SEITE;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CVerb&>(objekt);
        std::shared_ptr<CVerb> kopie(original.ErstelleArbeitskopie());
        // Construction type and geometry come first.
        for (int i = 0; i < 2; ++i) seiten.push_back(Platzhalter(item, i, doc, pFlaeche));
        auto eigene = std::make_shared<std::vector<QPointer<CBrnDialog>>>();
        for (CBrnDialog* p : ErstelleVerbSeiten(original, *kopie, doc, pFlaeche)) {
            eigene->push_back(p);
            seiten.push_back(p);
        }
        auto satz = std::make_unique<CSeitenSatz>();
        satz->kopie = kopie;
        satz->uebernehmen = [&original, kopie, eigene](CMaskenItem& it) {
            std::vector<CBrnDialog*> s;
            for (const auto& p : *eigene)
                if (p) s.push_back(p);
            PruefeWiderstandsSeiten(s);
            kopie->m_cwsEintrittArt.m_sW = EintrittWahl(s, kopie->m_cwsEintrittArt.m_sW);
            UebernimmWiderstaende(original, *kopie, it);
            return false;
        };
        return satz;
    };
    return e;
}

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
        satz->kopie = std::make_shared<std::pair<std::shared_ptr<CSKopf>, std::shared_ptr<CMuendung>>>(kopf, muendung);
        satz->uebernehmen = [&original, kopf, muendung, kopfSeite, muendungSeite](CMaskenItem& it) {
            if (muendungSeite) muendungSeite->m_nResult = muendungSeite->ValidateWerte();
            original.TakeMaskenWerte(kopfSeite ? kopf.get() : nullptr, *muendung, it);
            return false;
        };
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
