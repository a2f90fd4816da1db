// Shots of the guided input on the wood-stove sample: the master on the project data and on a chimney
// section, the master on a small screen of 800 x 600, and the master that a refused calculation
// opened on a section's missing length.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "resources/CommandIds.h"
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

const bool kFehler = RegisterShot("master_holzofen_eingabefehler", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    CSchorn& s = *doc.SchornListe.front();
    const CSchorn vorher(s);  // the sample serves the other shots unchanged
    s.m_cwdL.m_dW = 0.0;
    s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ZeigeEingabeFehler(doc.FindeEingabeFehler(s, brn::ID_SCHORNSTEIN));
    s = vorher;
    return master;
});

}  // namespace
