// Shots of the multiple-occupancy run's dialogs: the progress window of a plain run and of an
// optimisation with three candidates listed, and the start cross-section dialog.
#include <cmath>
#include <memory>

#include <QtWidgets/QCheckBox>

#include "calculation/CErgebnis_MF.h"
#include "dialogs/calculation/CDlgBStatusMF.h"
#include "dialogs/calculation/CDlgOptiQuerschnitt.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "platform/Numbers.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace {

constexpr const char* kBeispiel = "Mehrfach-2-Geschosse.bn3";
constexpr int kSystemMitZeilen = 100;  // a chimney system of the default catalogue with round rows

const bool g_bStatus = brn::ui::RegisterShot("berechnung_status", [](brn::ui::CShotKontext& k) {
    k.Dokument(kBeispiel);
    auto dlg = std::make_unique<CDlgBStatusMF>(nullptr, CDlgBStatusMF::IDD_STATUS);
    dlg->SetStatus(brn::Format("Druckbedingung : Wrz.: %d.%d Volllast", 2, 1), false);
    for (int i = 0; i < 120; ++i) dlg->StepIt();
    return dlg;
});

const bool g_bOptimierung = brn::ui::RegisterShot("berechnung_status_optimierung", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument(kBeispiel);
    auto dlg = std::make_unique<CDlgBStatusMF>(nullptr, CDlgBStatusMF::IDD_OPTIMIERUNG);
    dlg->SetStatus("Temperaturbedingung\n(rund : 0.200 m)", true);
    for (int i = 0; i < 300; ++i) dlg->StepIt();
    // The candidates as the run lists them, from the sample's own result with other diameters.
    CErgebnis_MF erg = doc.SKopf.pErgebnisMF ? *doc.SKopf.pErgebnisMF : CErgebnis_MF();
    erg.QForm = 0;
    // The shot does not wait for "&Weiter" after each.
    auto* warten = qobject_cast<QCheckBox*>(brn::ui::FindControl(dlg.get(), CDlgBStatusMF::IDC_WARTEN));
    if (warten) warten->setChecked(false);
    for (const double d : {0.15, 0.18, 0.20}) {
        erg.Durchmesser = d;
        dlg->AddErgebnis(erg.GetKurzText(doc.SKopf.nSpalte, doc.Aufbau));
    }
    if (warten) warten->setChecked(true);
    return dlg;
});

const bool g_bStart = brn::ui::RegisterShot("berechnung_startquerschnitt", [](brn::ui::CShotKontext& k) {
    // What the sample's optimisation offers: its system's cross-sections and the proposal
    // 0.24 (Σ M_EW)^0.7 m².
    CBrantelDoc& doc = k.Dokument(kBeispiel);
    double dSumme = 0.0;
    for (const auto& w : doc.WaermeListe) dSumme += w->GetVolllastWert(w->M).m_dW;
    const CSchorn* s = doc.SchornListe.empty() ? nullptr : doc.SchornListe.back().get();
    const int nForm = s ? s->m_cwsQForm.m_sW : 0;
    const double dVorschlag = 0.24 * std::pow(dSumme, 0.7);
    CBrantelDoc::StartQuerschnittWahl wahl =
        CBrantelDoc::StartQuerschnittAngebot(nForm, s ? s->GetHerstellerSys() : 0, dVorschlag);
    // The sample's system has no rows of its own: those of the catalogue's first sample system.
    if (wahl.eintraege.empty()) wahl = CBrantelDoc::StartQuerschnittAngebot(nForm, kSystemMitZeilen, dVorschlag);
    return std::make_unique<CDlgOptiQuerschnitt>(nullptr, wahl);
});

}  // namespace
