/*
 * Builds the single base-data page on a working copy and, when it is left, takes the copy into the
 * object it came from. Whether results are dropped and the project marked as modified hangs on the
 * answer of TakeMaskenWerte.
 */
#include "dialogs/elements/SeitenGrunddaten.h"

#include "dialogs/elements/CDlgGrunddaten.h"
#include "document/CBrantelDoc.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/CGrunddaten.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

CSeitenEintrag GrunddatenEintrag()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_GRUNDDATEN;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& daten = dynamic_cast<CGrunddaten&>(objekt);
        auto kopie = std::make_shared<CGrunddaten>();
        kopie->Copy(daten);
        auto* seite = new CDlgGrunddaten(kopie.get(), &doc, doc.Aufbau.Anordnung.m_sW == 2);
        seite->CreateMaske(pFlaeche, {}, &doc);
        seiten.push_back(seite);
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&daten, &doc, k = kopie.get()](CMaskenItem& item) {
            // Without a change neither results nor modified flag are touched.
            if (daten.TakeMaskenWerte(*k)) {
                // Other heights and temperatures invalidate the last results.
                doc.GetWert(DwErgebnisVerwerfen);
                doc.SetModifiedFlag();
            }
            // Set in both cases, so that the tree item shows the status after the take-over.
            item.nBild = daten.m_nStatus;
            return false;
        };
        satz->kopie = std::move(kopie);
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
