/*
 * Builds the page sets for installation rooms and the exhaust-air opening, and supplies the valves
 * page to the chimney sections' set. Each of the three entries has an erstellen function that
 * copies the document's data, creates pages on that copy and returns a CSeitenSatz holding it.
 * Nothing reaches the document until uebernehmen runs, which writes the copy back and discards the
 * results if something changed. The valves page has no set of its own, as it edits a section copy
 * handed to it.
 */
#include "dialogs/elements/SeitenAufRaum.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgAbgasABL.h"
#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgZeta.h"
#include "dialogs/elements/SeitenRohr.h"
#include "document/CBrantelDoc.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

constexpr int IDS_KOPF_LEITUNG = 233;      // "Einzelwiderständer Verbrennungsluftleitung"
constexpr int IDS_KOPF_ABLUFTZETA = 10611; // "Einzelwiderstände Abluftöffnung"
constexpr int kMaskeLeitung = 193;

// A changed object makes the document modified and its last results stale.
void Geaendert(CBrantelDoc& doc)
{
    doc.GetWert(DwEinstellungGeaendert, 0);
    doc.GetWert(DwErgebnisVerwerfen);
}

std::string Kopf(int nString, const std::string& strSonst)
{
    // The fallback text is used when the string table gives an empty string for this number.
    const std::string& s = brn::LoadString(nString);
    return s.empty() ? strSonst : s;
}

}  // namespace

CSeitenEintrag AufRaumSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_AUFSTELLRAUM;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        // The cast is to a reference, so an object of another type throws std::bad_cast instead of
        // giving a null pointer.
        auto& original = dynamic_cast<CAufRaum&>(objekt);
        auto kopie = std::make_shared<CAufRaum>(original);
        auto* raum = new CDlgAufRaum(*kopie);
        raum->CreateMaske(pFlaeche, CAufRaum::kIniSection, &doc);
        seiten.push_back(raum);
        // The line page edits a part of the same room copy, so one take-over covers both pages.
        auto* leitung = new CDlgVLuftLeitung(kopie->VerbLuft);
        leitung->m_nMaske = kMaskeLeitung;
        leitung->CreateMaske(pFlaeche, CAufRaum::kIniSection, &doc);
        leitung->m_strKopf = Kopf(IDS_KOPF_LEITUNG, item.csText);
        seiten.push_back(leitung);
        auto satz = std::make_unique<CSeitenSatz>();
        // A QPointer turns null when the page is deleted, so uebernehmen can test whether the page
        // still exists before calling it.
        QPointer<CDlgVLuftLeitung> leitungSeite = leitung;
        // k is a plain pointer into the copy and must be fetched before kopie is moved away below.
        // It stays valid because the set itself keeps the copy alive.
        satz->uebernehmen = [&original, &doc, k = kopie.get(), leitungSeite](CMaskenItem& it) {
            // The line's page can only have been used with the line chosen.
            if (k->Art.m_sW == CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG && leitungSeite) leitungSeite->Apply();
            // The room stores what its page shows, a kind's fixed draught included: the calculation
            // uses the value the user saw. A room that holds it already stays as it is.
            if (original.TakeMaskenWerte(*k, nullptr, it)) Geaendert(doc);
            return false;
        };
        satz->kopie = std::move(kopie);
        return satz;
    };
    return e;
}

CSeitenEintrag AufRaumMFSeiten()
{
    CSeitenEintrag e;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto kopien = std::make_shared<std::vector<std::unique_ptr<CAufRaum_MF>>>();
        // Makes one copy per document record first, so that index i is valid in both lists in the
        // loop below.
        SetAnzahlAufRaumMF(*kopien, static_cast<int>(doc.AufRaumListe.size()), 0, -1);
        CAufRaum_MF* pEigene = nullptr;
        for (std::size_t i = 0; i < doc.AufRaumListe.size(); ++i) {
            (*kopien)[i]->Copy(*doc.AufRaumListe[i]);
            // The record being opened is found by address, and its counterpart in the copies
            // becomes the page's own record. It stays null if the object is not in the list.
            if (doc.AufRaumListe[i].get() == &objekt) pEigene = (*kopien)[i].get();
        }
        auto* seite = new CDlgAufraumMF_V2(pEigene, *kopien);
        seite->CreateMaske(pFlaeche, "AufRaum", &doc);
        seiten.push_back(seite);
        auto satz = std::make_unique<CSeitenSatz>();
        // The lambda holds its own share of the list, so moving kopien into the set afterwards
        // does not empty it. All records are taken over together, not just the one opened.
        satz->uebernehmen = [&doc, kopien](CMaskenItem& it) {
            if (CAufRaum_MF::TakeMaskenWerte(doc.AufRaumListe, *kopien, it)) Geaendert(doc);
            return false;
        };
        satz->kopie = std::move(kopien);
        return satz;
    };
    return e;
}

CSeitenEintrag AbgasAbluftSeiten()
{
    CSeitenEintrag e;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CAbgasAbluft&>(objekt);
        auto kopie = std::make_shared<CAbgasAbluft>(original);
        auto* seite = new CDlgAbgasABL(*kopie);
        std::string volumen;
        // The volume flow is a result, so it is asked for only while the results are valid.
        // Otherwise, or if the text comes back empty, the page shows "*".
        if (doc.ErgebnisGueltig) kopie->GetVolumenstromText(volumen);
        seite->m_strVolumenstrom = volumen.empty() ? "*" : volumen;
        seite->CreateMaske(pFlaeche, {}, &doc);
        seiten.push_back(seite);
        // The resistance page works on the list inside the same copy as the opening page, so its
        // entries count in the comparison below.
        auto* zeta = new CDlgZeta(CDlgZeta::IDD, &kopie->zetaListe, kopie->zetaListe);
        zeta->m_nVariante = CDlgZeta::VARIANTE_ABLUFT;
        zeta->m_nMaske = 193;  // the air side's resistances, the supply-air grille among them
        zeta->CreateMaske(pFlaeche, {}, &doc);
        zeta->m_strKopf = Kopf(IDS_KOPF_ABLUFTZETA, item.csText);
        seiten.push_back(zeta);
        auto satz = std::make_unique<CSeitenSatz>();
        QPointer<CDlgZeta> zetaSeite = zeta;
        satz->uebernehmen = [&original, &doc, k = kopie.get(), zetaSeite](CMaskenItem& it) {
            // The order matters: Apply first brings the page's entries into the copy, then the
            // copy is compared, and only then does the original take it over. Comparing after
            // TakeKopie could no longer show what had changed.
            if (zetaSeite) zetaSeite->Apply();
            const bool bGeaendert = original != *k;
            original.TakeKopie(*k, &it);
            if (bGeaendert) doc.GetWert(DwErgebnisVerwerfen);
            return false;
        };
        satz->kopie = std::move(kopie);
        return satz;
    };
    return e;
}

void RegistriereAbluftventilSeite()
{
    RegistriereRohrSeite(CSchorn::Seite::ABLUFTVENTIL,
                         [](const CSchorn::Seite&, CRohr& kopie, CBrantelDoc& doc, QWidget* pFlaeche) -> CBrnDialog* {
                             // The page edits the valves inside the section copy passed in. That
                             // copy belongs to the caller, so no copy and no uebernehmen are set
                             // up here.
                             auto* p = new CDlgAbluftventil(kopie.m_AbluftVentil);
                             p->CreateMaske(pFlaeche, "SCHORN", &doc);
                             return p;
                         });
}

}  // namespace brn::dlg
