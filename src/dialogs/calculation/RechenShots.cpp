// Shots of the result panels, the pressure conditions and the internal values, each on a sample
// calculated afresh.
#include <filesystem>
#include <fstream>
#include <memory>

#include "calculation/CErgebnis_MF.h"
#include "dialogs/calculation/CDlgDruckVerH.h"
#include "dialogs/calculation/CDlgInfo.h"
#include "dialogs/calculation/CDlgInternaRTF.h"
#include "dialogs/calculation/CDlgLegende.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "document/CBrantelDoc.h"
#include "document/InfoText.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

constexpr int kInfoLegende = 50;

CBrantelDoc& Gerechnet(CShotKontext& ctx, const std::string& name)
{
    CBrantelDoc& doc = ctx.Dokument(name);
    if (!doc.ErgebnisGueltig) {
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        doc.OnBerechnung();
    }
    return doc;
}

const bool kQTab = RegisterShot("qtab_mehrfach_2_geschosse", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = Gerechnet(ctx, "Mehrfach-2-Geschosse.bn3");
    auto dlg = std::make_unique<CDlgQTab>();
    // The start cross-section an optimisation of the sample would keep: chimney section 0.
    CErgebnis_MF kandidat = doc.SKopf.pErgebnisMF ? *doc.SKopf.pErgebnisMF : CErgebnis_MF();
    if (!doc.SchornListe.empty()) {
        const CSchorn& s = *doc.SchornListe.front();
        dlg->m_nForm = s.m_cwsQForm.m_sW;
        dlg->m_dD = s.m_cwdDh.m_dW;
        dlg->m_dA = s.m_cwdWeite1.m_dW;
        dlg->m_dB = s.m_cwdWeite2.m_dW;
        // A row is a candidate of the run: the sample's result carries the cross-section it was
        // calculated with, as every candidate does (a result read from the file has none).
        kandidat.QForm = s.m_cwsQForm.m_sW;
        kandidat.Durchmesser = s.m_cwdDh.m_dW;
        kandidat.SeiteA = s.m_cwdWeite1.m_dW;
        kandidat.SeiteB = s.m_cwdWeite2.m_dW;
    }
    if (doc.SKopf.pErgebnisMF) dlg->Liste()->AddZeile(kandidat.GetKurzText(doc.SKopf.nSpalte, doc.Aufbau));
    return dlg;
});

const bool kInfo = RegisterShot("ergebnisinfo_holzofen_kurz", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    // The wood stove on a chimney cut down to 1.5 m per section: the draught no longer suffices and
    // the result has remarks.
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    for (auto& s : doc.SchornListe) {
        s->m_cwdL.m_dW = 1.5;
        s->m_cwdH.m_dW = 1.5;
    }
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
    doc.OnBerechnung();
    auto dlg = std::make_unique<CDlgInfo>();
    dlg->SetText(doc.GetErgebnisInfo());
    return dlg;
});

const bool kLegende = RegisterShot("legende_funktionsnachweis", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");  // opens the catalogues the legend comes from
    auto dlg = std::make_unique<CDlgLegende>();
    dlg->m_strText = GetInfoText(kInfoLegende, InfoTextAusDatenbank);
    dlg->Initialisiere();
    return dlg;
});

const bool kFehler = RegisterShot("eingabefehler", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CZeigFehler>();
    dlg->m_strText = brn::LoadString(186) + "\n\nNennwärmeleistung:\t\t1.0 <= Qn <= 20000.0\n"
                     "Abgastemperatur:\t\t20.0 <= tW <= 1000.0";
    dlg->Initialisiere();
    return dlg;
});

const bool kDruck = RegisterShot("druckverhaeltnisse_mehrfach_2_geschosse",
                                 [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
                                     CBrantelDoc& doc = Gerechnet(ctx, "Mehrfach-2-Geschosse.bn3");
                                     auto dlg = std::make_unique<CDlgDruckVerH>();
                                     dlg->m_pDoc = &doc;
                                     dlg->Initialisiere();
                                     return dlg;
                                 });

// A results template as a word processor writes it: one table row per listing row.
const char* const kVorlage =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n{<BEGIN>}\n"
    "<HEADER\\pard\\b\\fs20 @HEADER@\\b0\\par\n/HEADER>\n"
    "<ZEILE\\trowd\\cellx3600\\cellx4800\\cellx6000\\cellx7200\\cellx8400\\cellx9600\\cellx10400"
    "\\pard\\intbl\\fs18 @BEZEICHNUNG@\\cell @W1@\\cell @W2@\\cell @W3@\\cell @W4@\\cell @W5@\\cell @EINH@\\cell\\row\n"
    "/ZEILE>\n<ZEILE2\\pard\\fs18 @ZEILE2_1@: @ZEILE2_2@\\par\n/ZEILE2>\n<INFO\\pard\\i\\fs18 @INFO@\\i0\\par\n/INFO>\n"
    "{END>}\n}";

const bool kInterna = RegisterShot("interne_werte_mehrfach_2_geschosse", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = Gerechnet(ctx, "Mehrfach-2-Geschosse.bn3");
    const std::filesystem::path db = brn::AppIni().GetString("Datenbank", "Pfad", "");
    std::ofstream(db / "tabelle.rtf", std::ios::binary) << kVorlage;
    auto dlg = std::make_unique<CDlgInternaRTF>();
    dlg->SetQuelle(doc.WriteErgebnisRtf());
    dlg->Initialisiere();
    return dlg;
});

}  // namespace
