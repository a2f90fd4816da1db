// Shots of the heat-generator page in the guided input of the wood-stove sample: the conventional
// layout, an open fireplace and an exhaust-air system; the steam-boiler calculator.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgCalcMassenstrom.h"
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
// A steam boiler of 1000 kg/h at 180 °C with feed water of 100 °C.
const bool kMassenstrom = RegisterShot("waerme_massenstrom", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CDlgCalcMassenstrom>();
    CCalcMassenstrom& c = dlg->m_Calc;
    c.Dampfmenge.m_dW = 1000.0;
    c.Wirkungsgrad.m_dW = 90.0;
    c.Abgastemperatur.m_dW = 180.0;
    c.Dampftemperatur.m_dW = 180.0;
    c.Speisewassertemperatur.m_dW = 100.0;
    c.Heizwert.m_dW = 11.86;
    dlg->show();
    return dlg;
});

}  // namespace
