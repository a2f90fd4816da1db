// Shots of the section pages: the geometry of a connecting piece and of a chimney section with an
// offset, the construction-type page on both templates (single wall and multi-wall), and that page
// in the master with a catalogue system of each construction kind.
#include <memory>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// A page on its own, with the copy it edits.
template <class Rohr>
class CRohrSeiteAllein : public QWidget {
public:
    template <class Bauen>
    CRohrSeiteAllein(const Rohr& original, Bauen bauen) : m_kopie(original)
    {
        // The room zone as the page set's working copy shows it.
        m_kopie.FuelleRaumZone();
        m_seite = bauen(m_kopie);
        m_seite->setParent(this);
        resize(780, 560);
        m_seite->resize(size());
        m_seite->show();
    }
    ~CRohrSeiteAllein() override { delete m_seite; }
    Rohr m_kopie;

private:
    CBrnDialog* m_seite = nullptr;
};

const bool kGeometVerb = RegisterShot("geometrie_verbindungsstueck", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CRohrSeiteAllein<CVerb>>(*doc.VerbListe.front(),
                                                     [](CVerb& v) { return new CDlgGeomet(v); });
});

const bool kGeometSchorn = RegisterShot("geometrie_schornstein", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CRohrSeiteAllein<CSchorn>>(*doc.SchornListe.front(),
                                                       [](CSchorn& s) { return new CDlgGeomet(s); });
});

const bool kGeometVersatz = RegisterShot("geometrie_schornstein_versatz", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    CSchorn s = *doc.SchornListe.front();
    // An offset with the height given: α = 30° and v = 1 m ticked.
    s.m_nVersatz[0] = 1;
    s.m_nVersatz[1] = 1;
    s.m_nVersatz[2] = 1;
    s.m_nVersatz[3] = 0;
    s.m_nVersatz[4] = 0;
    s.m_cwdVersatzWinkel.m_dW = 30.0;
    s.m_cwdVersatzV.m_dW = 1.0;
    s.m_cwdVersatzL.m_dW = 2.0;
    s.m_cwdVersatzH.m_dW = 1.73;
    s.m_cwdL.m_dW = s.m_cwdH.m_dW - 1.73 + 2.0;
    return std::make_unique<CRohrSeiteAllein<CSchorn>>(s, [](CSchorn& k) { return new CDlgGeomet_V(k); });
});

const bool kBauartEin = RegisterShot("bauart_einwandig", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    CSchorn s = *doc.SchornListe.front();
    s.m_nArt = CRohr::ART_OHNE_SCHACHT;
    return std::make_unique<CRohrSeiteAllein<CSchorn>>(s, [&doc](CSchorn& k) { return new CDlgBauart(k, &doc); });
});

const bool kBauartMehr = RegisterShot("bauart_mehrwandig", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Luft-Abgas-konzentrisch.bn1");
    CSchorn s = *doc.SchornListe.front();
    if (s.m_nArt == CRohr::ART_OHNE_SCHACHT) s.m_nArt = CRohr::ART_SCHACHT;
    return std::make_unique<CRohrSeiteAllein<CSchorn>>(s, [&doc](CSchorn& k) { return new CDlgBauart(k, &doc); });
});

// The master on the construction-type page (a section's first page) of the sample's first
// connecting piece or chimney section, of kind nArt (-1: as it is) and built from the catalogue
// system nSysNr of the default tables (0: as it is).
std::unique_ptr<QWidget> BauartImMaster(CShotKontext& ctx, const char* beispiel, bool bVerb, int nArt, int nSysNr)
{
    CBrantelDoc& doc = ctx.Dokument(beispiel);
    CRohr& rohr = bVerb ? static_cast<CRohr&>(*doc.VerbListe.front()) : static_cast<CRohr&>(*doc.SchornListe.front());
    if (nArt >= 0) rohr.m_nArt = nArt;
    if (nSysNr > 0) {
        constexpr int kHerstellerBeispiel = 2001;  // the maker of every system in the default tables
        rohr.m_nHersteller = kHerstellerBeispiel;
        double rauh[3] = {0.0, 0.0, 0.0};
        rohr.m_Wdw.SetBauartNr(nSysNr, 0, &rauh[0], &rauh[1], &rauh[2], rohr.GetArt() == CRohr::ART_LAS);
        rohr.m_cwdRauhigkeit.m_dW = rauh[0];
    }
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(&rohr);
    // Chosen again in the type list, as the planner does: that fills the maker's designation.
    if (nSysNr > 0)
        for (QComboBox* c : master->findChildren<QComboBox*>())
            if (brn::ui::ControlId(c) == CDlgBauart::IDC_NAME && c->isVisible()) {
                const int n = c->findText(QString::fromStdString(rohr.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs),
                                          Qt::MatchStartsWith);
                if (n >= 0) {
                    c->setCurrentIndex(n);
                    emit c->activated(n);
                }
            }
    return master;
}

constexpr int kEdelstahlDoppelwandig = 100, kKunststoffPP = 103;

const bool kKatSchornEin = RegisterShot("bauart_master_schornstein_edelstahl_doppelwandig", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Holzofen-Mauerwerk.bn1", false, CRohr::ART_OHNE_SCHACHT, kEdelstahlDoppelwandig);
});
const bool kKatSchornSchacht = RegisterShot("bauart_master_schornstein_pp_im_schacht", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Gas-Brennwert-Ueberdruck.bn1", false, CRohr::ART_SCHACHT, kKunststoffPP);
});
const bool kKatSchornBelueftet = RegisterShot("bauart_master_schornstein_pp_hinterlueftet", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Gas-Brennwert-Ueberdruck.bn1", false, CRohr::ART_SCHACHT_BELUEFTET, kKunststoffPP);
});
const bool kKatSchornLas = RegisterShot("bauart_master_schornstein_konzentrisch", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Luft-Abgas-konzentrisch.bn1", false, -1, 0);
});
const bool kKatSchornLasPP = RegisterShot("bauart_master_schornstein_konzentrisch_pp", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Luft-Abgas-konzentrisch.bn1", false, -1, kKunststoffPP);
});
const bool kKatVerbEdelstahl = RegisterShot("bauart_master_verbindungsstueck_edelstahl_doppelwandig", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Holzofen-Mauerwerk.bn1", true, CRohr::ART_OHNE_SCHACHT, kEdelstahlDoppelwandig);
});
const bool kKatVerbPP = RegisterShot("bauart_master_verbindungsstueck_pp", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Gas-Brennwert-Ueberdruck.bn1", true, CRohr::ART_OHNE_SCHACHT, kKunststoffPP);
});
const bool kKatVerbLas = RegisterShot("bauart_master_verbindungsstueck_konzentrisch", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Luft-Abgas-konzentrisch.bn1", true, -1, 0);
});

const bool kKatVerbLasPP = RegisterShot("bauart_master_verbindungsstueck_konzentrisch_pp", [](CShotKontext& ctx) {
    return BauartImMaster(ctx, "Luft-Abgas-konzentrisch.bn1", true, -1, kKunststoffPP);
});

}  // namespace
