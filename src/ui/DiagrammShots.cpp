// Shots of the five element diagrams in their windows: a sample project's heat generator and surface
// temperature, a secondary-air curve, and the fan diagram over the sample fan of manufacturer 3001.
#include <memory>

#include "calculation/COberflTemp.h"
#include "document/CBrantelDoc.h"
#include "kernel/CCalcExeption.h"
#include "elements/heatgen/CWRZKennlinie.h"
#include "elements/heatgen/CWRZKennlinieFaktoren.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "ui/CWndDiagKennlinie_NLV.h"
#include "ui/CWndDiagKennlinie_PW.h"
#include "ui/CWndDiagKennlinie_TW.h"
#include "ui/CWndDiagOberFLTemo.h"
#include "ui/CWndDiagSauger.h"
#include "ui/ShotRegistry.h"

namespace {

constexpr const char* kWaermeBeispiel = "Luft-Abgas-konzentrisch.bn1";

// The sample's heat generator. The samples carry no curves, so the shot gives it free ones through
// its own operating values: P = Pw x², T = Tw (0.6 + 0.4 x), the part load likewise, idle 0 Pa and
// 40 % of Tw.
void FreieKurve(CWRZKennlinieFaktoren& z, double pw, double tw)
{
    z.m_acwdB[2].m_dW = pw;
    z.m_acwdYMit[0].m_dW = 0.6 * tw;
    z.m_acwdYMit[1].m_dW = 0.4 * tw;
    z.m_acwdYMit[2].m_dW = 1.0;
    for (int i = 0; i < 3; ++i) z.m_acwdYOhne[static_cast<std::size_t>(i)].m_dW = z.m_acwdYMit[static_cast<std::size_t>(i)].m_dW;
}

CWaerme* Waerme(CBrantelDoc& doc)
{
    if (doc.WaermeListe.empty()) return nullptr;
    CWaerme& w = *doc.WaermeListe.front();
    CWRZKennlinie& k = w.Kennlinien;
    if (k.GetZeile(CWRZKennlinie::VOLLLAST).m_acwdYMit[0].m_dW == 0.0) {
        FreieKurve(k.GetZeile(CWRZKennlinie::VOLLLAST), w.Pw.m_dW, w.Tw.m_dW);
        FreieKurve(k.GetZeile(CWRZKennlinie::TEILLAST), w.Pw_TL.m_dW, w.Tw_TL.m_dW);
        FreieKurve(k.GetZeile(CWRZKennlinie::AUSSER_BETRIEB), 0.0, 0.4 * w.Tw.m_dW);
    }
    return &w;
}

template <class T>
std::unique_ptr<QWidget> Fenster(std::unique_ptr<T> d)
{
    d->setFixedSize(520, 420);
    return d;
}

const bool g_bNlv = brn::ui::RegisterShot("diagramm_nlv", [](brn::ui::CShotKontext&) {
    auto d = std::make_unique<CWndDiagKennlinie_NLV>();
    d->SetKoeffizienten(60.0, 400.0);
    return Fenster(std::move(d));
});

const bool g_bPw = brn::ui::RegisterShot("diagramm_pw", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument(kWaermeBeispiel);
    auto d = std::make_unique<CWndDiagKennlinie_PW>();
    d->m_pWaerme = Waerme(doc);
    return Fenster(std::move(d));
});

const bool g_bTw = brn::ui::RegisterShot("diagramm_tw", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument(kWaermeBeispiel);
    auto d = std::make_unique<CWndDiagKennlinie_TW>();
    d->m_pWaerme = Waerme(doc);
    return Fenster(std::move(d));
});

const bool g_bOberfl = brn::ui::RegisterShot("diagramm_oberfltemp", [](brn::ui::CShotKontext& k) {
    CBrantelDoc& doc = k.Dokument();
    auto d = std::make_unique<CWndDiagOberFLTemo>();
    d->m_OberflTemp = doc.OberflTemp;
    COberflTemp& o = d->m_OberflTemp;
    // As the surface-temperature dialog does: the lowest chimney section's first temperature record,
    // here behind a sample wall (steel liner, mineral wool, air gap, sand-lime brick, plaster).
    if (!o.GetBezugsRohr() && !doc.SchornListe.empty() && COberflTemp::Kopierer())
        o.SetBezugsRohr(COberflTemp::Kopierer()(*doc.SchornListe.front()), 0);
    if (!(o.m_dAlphaA > 0.0)) {
        const double r[5] = {0.0, 0.3, 0.17, 0.15, 0.02};  // m²K/W
        for (int i = 0; i < 5; ++i) o.m_Wdw.m_aSchicht[i].m_cwdWdw.m_dW = r[i];
        o.m_dD = 0.15;
        o.m_dAlphaA = 8.0;
        o.m_dTu = 20.0;
        o.m_dTe = 200.0;
    }
    try {
        o.Berechnung();
    } catch (const CCalcExeption&) {
    }
    return Fenster(std::move(d));
});

const bool g_bSauger = brn::ui::RegisterShot("diagramm_sauger", [](brn::ui::CShotKontext& k) {
    k.Dokument();  // opens the default catalogues
    auto d = std::make_unique<CWndDiagSauger>();
    SaugerDiagrammDaten& s = d->m_Daten;
    // The sample fan: dp = −0.0003 V² + 0.02 V + 120 Pa at 1.2 kg/m³, 20 to 600 m³/h.
    s.nHersteller = 3001;
    s.nEinsatz = 3;
    s.A = 0.0;
    s.B = -0.0003;
    s.C = 0.02;
    s.D = 120.0;
    s.VOLMIN = 20.0;
    s.VOLMAX = 600.0;
    s.dVolumen = 300.0;  // m³/h; the fan gives 99 · 0.753 / 1.2 = 62.1 Pa there
    s.dDruck = 50.0;
    return Fenster(std::move(d));
});

}  // namespace
