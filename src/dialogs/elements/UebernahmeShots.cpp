// Shot of the combustion-air query as the heat-generator page shows it while it takes a record of
// an outside program over (viewer mode on, the record read into the page).
#include <memory>

#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/CLuftAnschluss.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "ui/ShotRegistry.h"

namespace {

const bool kLuft = brn::ui::RegisterShot("waerme_uebernahme_luft", [](brn::ui::CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument();
    auto* kopie = new CWaerme(&doc.Aufbau);
    kopie->SetDokument(&doc);
    kopie->Copy(*doc.WaermeListe.front());
    auto* seite = new CDlgWaerme(*kopie, &doc);
    seite->show();
    seite->OnClipboardViewer();
    // The record is read and shown on the page; the query below is the one the take-over shows.
    auto vorher = CDlgWaerme::s_fnLuftAnschluss;
    CDlgWaerme::s_fnLuftAnschluss = [](CLuftAnschluss&) { return false; };
    seite->UebernehmeFeuerstaette("Feuerstätte\r\nHersteller\tMuster Abgastechnik Therm 24\r\nBrennstoff\tErdgas\r\n"
                                  "Nennwärmeleistung\t24 kW\t12 kW\r\nAbgasstutzen\tRund 80 mm\r\n");
    CDlgWaerme::s_fnLuftAnschluss = vorher;
    CLuftAnschluss* dlg = seite->m_pLuftAnschluss;
    dlg->setParent(nullptr, Qt::Dialog);
    QObject::connect(dlg, &QObject::destroyed, [seite, kopie] {
        delete seite;
        delete kopie;
    });
    return std::unique_ptr<QWidget>(dlg);
});

}  // namespace
