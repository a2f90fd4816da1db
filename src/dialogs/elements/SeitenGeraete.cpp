/*
 * Builds the page sets of two devices on a working copy: the device page comes first, then a
 * position page linked to it through m_pLage. When the set is left, uebernehmen checks the device
 * page, takes the copy, then the chosen place, then the division, and Abschluss turns the three
 * outcomes into the modified flag and the discarding of results. The original and the document are
 * held by reference and must outlive the set, while the pages are held by QPointer and may be gone
 * by then.
 */
#include "dialogs/elements/SeitenGeraete.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/CDlgSplittRohr.h"
#include "dialogs/elements/CDlgWTauscher.h"
#include "document/CBrantelDoc.h"
#include "document/GeraetLage.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/fittings/CWTauscher.h"
#include "elements/heatgen/CWaerme.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

// The position page of a device in the master's page area, under the device page's caption.
CDlgSplittRohr* LageSeite(int nModus, CBrnDialog& geraet, CBrantelDoc& doc, QWidget* pFlaeche,
                          std::vector<CBrnDialog*>& seiten)
{
    auto* lage = new CDlgSplittRohr(nModus, pFlaeche);
    lage->CreateMaske(pFlaeche, {}, &doc);
    lage->m_strKopf = geraet.m_strKopf;
    seiten.push_back(lage);
    return lage;
}

// After a take-over: a changed device, place or division discards the results.
bool Abschluss(CBrantelDoc& doc, bool bGeaendert, bool bNeu, bool bLage)
{
    // The flag is set here for the division alone, whereas each of the three outcomes discards the
    // results. The return value reports only the place: with bNeu true and the others false the
    // results go, the flag is untouched here and the answer is true.
    if (bLage) doc.SetModifiedFlag();
    if (bGeaendert || bNeu || bLage) doc.GetWert(DwErgebnisVerwerfen);
    return bNeu;
}

}  // namespace

CSeitenEintrag NebenLuftSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_NEBENLUFT;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CNebenLuft&>(objekt);
        auto kopie = std::make_shared<CNebenLuft>(original);
        auto* p = new CDlgNLV(*kopie, &doc);
        p->CreateMaske(pFlaeche, {}, &doc);
        seiten.push_back(p);
        p->m_pLage = LageSeite(CDlgSplittRohr::MODUS_NEBENLUFT, *p, doc, pFlaeche, seiten);
        auto satz = std::make_unique<CSeitenSatz>();
        QPointer<CDlgNLV> seite = p;
        // k is a plain pointer, valid because satz->kopie keeps the copy alive together with this
        // function.
        satz->uebernehmen = [&original, &doc, k = kopie.get(), seite](CMaskenItem& it) {
            if (seite) seite->Pruefe();
            // Must be compared before TakeKopie, which brings the copy's values into the original
            // and would hide the difference.
            const bool bGeaendert = original != *k;
            original.TakeKopie(*k, &it);
            // With the page gone, neither place nor division is taken over; the copy still is.
            const bool bNeu = seite && UebernehmeGeraetOrt(doc, false, seite->m_nOrt);
            const bool bLage = seite && seite->UebernehmeLage();
            return Abschluss(doc, bGeaendert, bNeu, bLage);
        };
        satz->kopie = kopie;
        return satz;
    };
    return e;
}

CSeitenEintrag WTauscherSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_WAERMETAUSCHER;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CWTauscher&>(objekt);
        // Part-load values only when the first heat generator has part-load data.
        original.bTeillast = !doc.WaermeListe.empty() && doc.WaermeListe.front()->Teillast.m_sW != 0 ? 1 : 0;
        // Copied after the part-load flag is set, so that the page starts from the fresh value.
        auto kopie = std::make_shared<CWTauscher>(original);
        auto* p = new CDlgWTauscher(*kopie, &doc);
        p->CreateMaske(pFlaeche, {}, &doc);
        seiten.push_back(p);
        p->m_pLage = LageSeite(CDlgSplittRohr::MODUS_WAERMETAUSCHER, *p, doc, pFlaeche, seiten);
        auto satz = std::make_unique<CSeitenSatz>();
        QPointer<CDlgWTauscher> seite = p;
        satz->uebernehmen = [&original, &doc, k = kopie.get(), seite](CMaskenItem& it) {
            if (seite) seite->Pruefe();
            // Here the take-over itself reports whether something changed, so no comparison is
            // needed beforehand.
            const bool bGeaendert = original.TakeMaskenWerte(*k, it);
            if (bGeaendert) doc.SetModifiedFlag();
            const bool bNeu = seite && UebernehmeGeraetOrt(doc, true, seite->m_nOrt);
            const bool bLage = seite && seite->UebernehmeLage();
            return Abschluss(doc, bGeaendert, bNeu, bLage);
        };
        satz->kopie = kopie;
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
