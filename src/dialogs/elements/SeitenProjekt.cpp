#include "dialogs/elements/SeitenProjekt.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgProjekt.h"
#include "document/CBrantelDoc.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

// Equal in everything the project page can change: the texts the project compares, the sweep's
// text (the sweep search fills it) and both place heights (the place searches fill them).
bool SeiteGleich(const CProjekt& a, const CProjekt& b)
{
    return a == b && a.ZustBSM == b.ZustBSM && a.GeoHoeheEmpfaenger == b.GeoHoeheEmpfaenger &&
           a.GeoHoeheStandort == b.GeoHoeheStandort;
}

}  // namespace

CSeitenEintrag ProjektEintrag()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_PROJEKTDATEN;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& projekt = dynamic_cast<CProjekt&>(objekt);
        auto kopie = std::make_shared<CProjekt>(projekt);
        auto* seite = new CDlgProjektV2(*kopie, nullptr);
        seite->CreateMaske(pFlaeche, {}, &doc);
        // The page's window has no caption; the master's header names the item.
        seite->m_strKopf = item.csText;
        seiten.push_back(seite);
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&projekt, &doc, k = kopie.get(), s = QPointer<CDlgProjektV2>(seite)](CMaskenItem& item) {
            // Nothing changed on the page of a complete project: what the page proposed itself
            // (today's date for a project without one) is no change, and a look leaves the project
            // unmodified with its result. A new project (no file, never saved) takes its proposals
            // over: they are its date and its file's name; a project not yet complete is taken over
            // so that its page, once seen and left, counts as confirmed.
            const bool bNeu = doc.GetPathName().empty() && doc.IsModified();
            const bool bGueltig = projekt.m_nStatus == CISCBase::STATUS_GUELTIG;
            if (s && SeiteGleich(*k, s->m_Angezeigt) && !bNeu && bGueltig) return false;
            projekt.TakeMaskenWerte(*k, doc, item, [&s](CProjekt&) {
                if (s) s->SaveAndClose();
            });
            return false;
        };
        satz->kopie = std::move(kopie);
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
