// Shots of the multiple-occupancy heat-generator pages in the guided input of the two-storey
// sample: the heat-generator page and its curves page, preset and free.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CDlgWrzKennlinien.h"
#include "dialogs/elements/CDlgWrzWahl.h"
#include "dialogs/elements/CLuftAnschluss.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// Puts the guided input on the sample's first heat generator and reaches the wanted page by
// accepting nSeite times, the way a user gets there. bFrei has to act before that, while the
// curves page has not yet been stepped to.
std::unique_ptr<QWidget> Seite(CShotKontext& ctx, int nSeite, bool bFrei)
{
    CBrantelDoc& doc = ctx.Dokument("Mehrfach-2-Geschosse.bn3");
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(doc.WaermeListe.front().get());
    // The cast gives null for a second page of another kind; its mode then stays as it is.
    if (bFrei)
        if (auto* k = dynamic_cast<CDlgWrzKennlinien*>(master->Seiten().at(1))) k->SetNormModus(0);
    // nSeite 0 runs no step and keeps the first page; 1 accepts once.
    for (int i = 0; i < nSeite; ++i) master->accept();  // "Weiter" to the curves page
    return master;
}

const bool kSeite = RegisterShot("waerme_mehrfach", [](CShotKontext& ctx) { return Seite(ctx, 0, false); });
const bool kNorm = RegisterShot("waerme_kennlinien_norm", [](CShotKontext& ctx) { return Seite(ctx, 1, false); });
const bool kFrei = RegisterShot("waerme_kennlinien_frei", [](CShotKontext& ctx) { return Seite(ctx, 1, true); });
// The spelled-out return type turns the unique_ptr of the dialog into one of QWidget.
const bool kTausch = RegisterShot("waerme_tauschen", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Mehrfach-2-Geschosse.bn3");
    auto dlg = std::make_unique<CDlgWrzWahl>(doc.WaermeListe, doc.WaermeListe.front().get());
    dlg->resize(520, 320);
    dlg->show();
    return dlg;
});
// Needs no sample: the dialog is shown as its default constructor leaves it.
const bool kLuft = RegisterShot("luft_anschluss", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CLuftAnschluss>();
    dlg->show();
    return dlg;
});

}  // namespace
