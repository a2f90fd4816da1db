// Shots of the layout's pages in the master (the wood stove, the concentric air-flue system and the
// two-storey multiple occupancy), the load-case page on its own and the variant dialog.
#include <memory>

#include <QtWidgets/QTreeWidget>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgVariante.h"
#include "dialogs/elements/PInitFSTBerech.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The master on the layout's item; nDaten > 0 shows that page of the wizard.
std::unique_ptr<QWidget> AufbauImMaster(CShotKontext& ctx, const char* beispiel, int nDaten)
{
    CBrantelDoc& doc = ctx.Dokument(beispiel);
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(&doc.Aufbau);
    if (QTreeWidgetItem* element = master->AktElement(); element && nDaten > 0)
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->data(0, Qt::UserRole).toInt() == nDaten)
                master->Baum()->setCurrentItem(element->child(i));
    return master;
}

const bool kAufbau = RegisterShot("aufbau_master_holzofen", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Holzofen-Mauerwerk.bn1", 0);
});
const bool kKonzentrisch = RegisterShot("aufbau_master_konzentrisch", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Luft-Abgas-konzentrisch.bn1", 0);
});
const bool kKomponenten = RegisterShot("aufbau_komponenten_holzofen", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Holzofen-Mauerwerk.bn1", 4);
});
const bool kBelegung = RegisterShot("aufbau_belegung_mehrfach", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Mehrfach-2-Geschosse.bn3", 1);
});
const bool kGruppen = RegisterShot("aufbau_gruppen_mehrfach", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Mehrfach-2-Geschosse.bn3", 2);
});
const bool kAnzVerb = RegisterShot("aufbau_anzverb_mehrfach", [](CShotKontext& ctx) {
    return AufbauImMaster(ctx, "Mehrfach-2-Geschosse.bn3", 3);
});

// The load-case page on its own (its tree item needs the calculation mode off).
class CFstAllein : public QWidget {
public:
    explicit CFstAllein(CBrantelDoc& doc)
    {
        m_kopie = doc.Aufbau;
        m_kopie.SetDokument(&doc);
        m_kopie.NwAlleVolllast.Zelle(0, 0).m_sW = 1;
        m_seite = new PInitFSTBerech(m_kopie, &doc);
        m_seite->setParent(this);
        resize(760, 440);
        m_seite->resize(size());
        m_seite->show();
    }
    ~CFstAllein() override { delete m_seite; }

private:
    CAufBauE m_kopie;
    PInitFSTBerech* m_seite;
};

const bool kFst = RegisterShot("aufbau_lastfaelle_mehrfach", [](CShotKontext& ctx) {
    return std::unique_ptr<QWidget>(new CFstAllein(ctx.Dokument("Mehrfach-2-Geschosse.bn3")));
});

const bool kVariante = RegisterShot("aufbau_variante_definieren", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    return std::make_unique<CDlgVariante>();
});

}  // namespace
