// Shots of the heat-generator page in the guided input of the wood-stove sample: the conventional
// layout, an open fireplace and an exhaust-air system, the actual over-pressure after a calculation;
// the air-flue sample's concentric outlet; the steam-boiler calculator.
#include <memory>
#include <utility>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgCalcMassenstrom.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CRechnen.h"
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
// The air-flue sample: the outlet's picture of a concentric connecting piece.
const bool kKonzentrisch = RegisterShot("waerme_konzentrisch", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Luft-Abgas-konzentrisch.bn1");
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(doc.WaermeListe.front().get());
    return master;
});
// An appliance given with over-pressure in a negative-pressure system, as a calculation leaves it:
// the row of the over-pressure it actually had, for full and part load.
const bool kUeberdruckIst = RegisterShot("waerme_tatsaechlicher_ueberdruck", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    doc.Aufbau.Feuerstaette.m_sW = 0;
    doc.Aufbau.Ueberdruck.m_sW = 0;
    doc.ErgebnisGueltig = 1;
    CWaerme& w = *doc.WaermeListe.front();
    w.PwuFlag = 1;
    w.Pwu.m_dW = 25.0;
    w.Teillast.m_sW = 1;
    w.Pwu_TL.m_dW = 12.0;
    w.DruckRechnen.clear();
    for (const auto& [nFlags, dWert] : {std::pair{BF_VOLLLAST, 18.4}, std::pair{BF_TEILLAST, 7.9}}) {
        w.DruckRechnen.push_back(std::make_unique<CRechnen>());
        w.DruckRechnen.back()->m_nFlags = nFlags;
        w.DruckRechnen.back()->m_dWrzZusatz = dWert;
    }
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(&w);
    return master;
});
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
