/*
 * Builds the heat-generator page on a working copy and takes the copy back after the page's check.
 * The kind of occupancy is read when the pages are built: any value but 0 hands the whole job to
 * ErstelleWaermeMSeiten.
 */
#include "dialogs/elements/SeitenWaerme.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/SeitenWaermeM.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

CSeitenEintrag WaermeSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_WAERMEERZEUGER;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto satz = std::make_unique<CSeitenSatz>();
        auto& original = dynamic_cast<CWaerme&>(objekt);
        if (doc.Mehrfachbelegung != 0) return ErstelleWaermeMSeiten(original, doc, pFlaeche, seiten);
        doc.SetAktWaerme(&original);
        auto kopie = std::make_shared<CWaerme>(original.Aufbau);
        // The constructor gets only the layout; data and document follow in separate steps, before
        // the page is built on the copy.
        kopie->Copy(original);
        kopie->SetDokument(original.GetDokument());
        QPointer<CDlgWaerme> seite = new CDlgWaerme(*kopie, &doc);
        seite->CreateMaske(pFlaeche, {}, &doc);
        seiten.push_back(seite);
        satz->kopie = kopie;
        satz->uebernehmen = [&original, kopie, seite](CMaskenItem& it) {
            // The check comes first, so that the take-over works with its outcome.
            if (seite) seite->PruefeEingabe();
            original.TakeMaskenWerte(*kopie, it);
            return false;
        };
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
