// Shots of the measures catalogues, each on a sample calculated afresh whose result fails a
// condition, with the engine evaluated as the result text leaves it.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "dialogs/calculation/CDlgMassnahmeE.h"
#include "dialogs/calculation/CPgeMsn_P.h"
#include "dialogs/calculation/CShtMassnahme_MF.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The sample changed by aendern, calculated, its result text built.
CBrantelDoc& Gerechnet(CShotKontext& ctx, const std::string& name, const std::function<void(CBrantelDoc&)>& aendern)
{
    CBrantelDoc& doc = ctx.Dokument(name);
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    aendern(doc);
    doc.OnBerechnung();
    doc.GetErgebnisInfo();
    if (doc.ErgebnisGueltig == 0) throw std::runtime_error(name + ": no result");
    return doc;
}

const bool kEinzel = RegisterShot("massnahmen_einzel", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    // The gas sample with its flue gas at 100 °C: the temperature condition fails.
    CBrantelDoc& doc = Gerechnet(ctx, "Gas-Nebenluft.bn1", [](CBrantelDoc& d) { d.WaermeListe[0]->Tw.m_dW = 100.0; });
    if (!doc.OptiE) throw std::runtime_error("no measures");
    auto dlg = std::make_unique<CDlgMassnahmeE>();
    dlg->m_opti = *doc.OptiE;
    return dlg;
});

const bool kMehrfach = RegisterShot("massnahmen_mehrfach", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    // The gas boilers of the twelve floors alone do not draw their mass flow: the pressure condition fails.
    CBrantelDoc& doc = Gerechnet(ctx, "Mehrfach-12-Geschosse.bn3", [](CBrantelDoc&) {});
    if (!doc.OptiM) throw std::runtime_error("no measures");
    auto sheet = std::make_unique<CShtMassnahme_MF>(COpti_M::kIdsTitel, nullptr, 0);
    sheet->m_opti = *doc.OptiM;
    sheet->SeiteP()->m_pAufbau = &doc.Aufbau;
    sheet->LegeSeitenAn();
    return sheet;
});

}  // namespace
