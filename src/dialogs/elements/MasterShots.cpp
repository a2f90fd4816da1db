// Shots of the guided input on the wood-stove sample: the master on the project data and on a chimney
// section, and the master on a small screen of 800 x 600.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

std::unique_ptr<QWidget> Master(CShotKontext& ctx, CISCBase* (*objekt)(CBrantelDoc&), QSize groesse = {})
{
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    if (groesse.isValid()) master->resize(groesse);
    master->show();
    master->ShowElement(objekt(doc));
    return master;
}

const bool kProjekt = RegisterShot("master_holzofen_projekt", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return &doc.Projekt; });
});

const bool kSchorn = RegisterShot("master_holzofen_schornstein", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return doc.SchornListe.front().get(); });
});

const bool kKlein = RegisterShot("master_holzofen_800x600", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return doc.VerbListe.front().get(); }, QSize(800, 600));
});

}  // namespace
