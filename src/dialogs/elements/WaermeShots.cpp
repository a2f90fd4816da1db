// Shots of the heat-generator page in the guided input of the wood-stove sample: the conventional
// layout, an open fireplace and an exhaust-air system.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

std::unique_ptr<QWidget> Feuerstaette(CShotKontext& ctx, short nArt)
{
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    doc.Aufbau.Feuerstaette.m_sW = nArt;
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(doc.WaermeListe.front().get());
    return master;
}

const bool kHerkoemmlich = RegisterShot("waerme_herkoemmlich", [](CShotKontext& ctx) { return Feuerstaette(ctx, 0); });
const bool kKamin = RegisterShot("waerme_offener_kamin", [](CShotKontext& ctx) { return Feuerstaette(ctx, 1); });
const bool kAbluft = RegisterShot("waerme_abluftanlage", [](CShotKontext& ctx) { return Feuerstaette(ctx, 2); });

}  // namespace
