// Shots of the fan page for the wood-stove sample, with the combine box of a breeches piece.
#include <memory>

#include "dialogs/elements/CDlgSauger.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

std::unique_ptr<QWidget> Seite(CShotKontext& ctx, bool bHose, bool bAlternate = false)
{
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    doc.SetSaugerBetriebswerte(0);
    auto dlg = std::make_unique<CDlgSauger>(doc.Sauger, bHose, &doc);
    dlg->m_nAlternate = bAlternate ? 1 : 0;
    dlg->resize(760, 480);
    return dlg;
}

const bool kSauger = RegisterShot("sauger", [](CShotKontext& ctx) { return Seite(ctx, false); });
const bool kSaugerAlt = RegisterShot("sauger_alternate", [](CShotKontext& ctx) { return Seite(ctx, false, true); });
const bool kSaugerHose = RegisterShot("sauger_hosenstueck", [](CShotKontext& ctx) { return Seite(ctx, true); });

}  // namespace
