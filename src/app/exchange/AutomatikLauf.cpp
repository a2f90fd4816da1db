#include "app/exchange/AutomatikLauf.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "document/CBrantelDoc.h"
#include "exchange/CAnfrage.h"
#include "exchange/CAustauschDatei.h"
#include "exchange/CAutomatik.h"
#include "exchange/CBefehlszeile.h"
#include "exchange/CPortal.h"
#include "exchange/CWebProjekt.h"
#include "app/exchange/KestralBibliothek.h"
#include "database/CDatenbank.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/CBrnPrint.h"

namespace {

constexpr int kIdsKeineDatei = 39116;  // "%s" is no ordinary file

void Stderr(const std::string& text)
{
    std::fprintf(stderr, "brantel: %s\n", text.c_str());
}

// The web project: import, calculation, write-back and quotation program; false (reason on
// stderr) when any step failed.
bool KestralLauf(CBrantelDoc& doc, const std::string& id)
{
    if (id.empty()) {
        Stderr("the automatic start names no web project (PROJEKTID)");
        return false;
    }
    if (!IstSichereProjektId(id)) {
        Stderr("the project id \"" + id + "\" is not valid");
        return false;
    }
    const std::filesystem::path ordner = brn::InstallFolder();
    CKestralBibliothek bib;
    std::string fehler;
    if (!bib.Lade(ordner, &fehler)) {
        Stderr("the web-project library cannot be loaded: " + fehler);
        return false;
    }
    const std::optional<std::string> text = bib.GetProjektDaten(id);
    if (!text) {
        Stderr("the web-project library has no project \"" + id + "\"");
        return false;
    }
    const WebBibliothek aufrufe = bib.Aufrufe();
    if (!ImportWebProjekt(doc, *text, Datenbank().m_pWAERMEDB.get(), &fehler)) {
        if (fehler.find("Finde DB nicht") == std::string::npos) WriteMeldungenWeb(aufrufe, id, fehler);
        Stderr(fehler);
        return false;
    }
    if (!doc.OnBerechnung().Enthaelt(kBefehlBerechnungFertig)) {
        Stderr("the input check stopped the calculation");
        return false;
    }
    // The hand-over file goes where the program may write, even when the install folder is read-only.
    if (!OnBerechnungFertigWeb(doc, id, aufrufe, ordner, brn::WritableProgramFolder(), StarteUndWarte, &fehler)) {
        Stderr(fehler);
        return false;
    }
    return true;
}

// The print mode: the project of the data folder (".bn1" first, then ".bn3") exported into DATEI
// when it holds a valid result. DATEI is replaced only by a finished export, so a run that fails
// leaves every file as it was; a DATEI that names a project file is refused before anything is
// read. The exit status: ENDE_ERFOLG when the export was written, ENDE_OHNE_ERGEBNIS for a project
// without a valid result, else ENDE_FEHLER.
int DruckLauf(CBrantelApp& app, CBrantelDoc& doc, const CStartModus& m)
{
    namespace fs = std::filesystem;
    // PROJEKT names a project of the data folder, never a path elsewhere.
    const fs::path name(m.m_strProjekt);
    if (m.m_strProjekt.empty() || name.filename() != name || name == "." || name == "..") {
        Stderr("the project name \"" + m.m_strProjekt + "\" is not valid");
        return ENDE_FEHLER;
    }
    // The data folder the open and save dialogs use: INI "DatPfad", else the working folder.
    const fs::path ordner = brn::DatenOrdner();
    // The extension in any case, as the save writes and other programs name it ("Anlage.BN1").
    std::optional<fs::path> gefunden = brn::FindFileNoCase(ordner, m.m_strProjekt + ".bn1");
    if (!gefunden) gefunden = brn::FindFileNoCase(ordner, m.m_strProjekt + ".bn3");
    // A bare file name has no folder to split off: it is written in the working folder.
    const fs::path ziel = brn::VollerPfad(m.m_strDatei);
    if (const std::string fehler = DruckZielFehler(ziel, gefunden.value_or(fs::path())); !fehler.empty()) {
        Stderr(fehler);
        return ENDE_FEHLER;
    }
    const fs::path pfad = gefunden.value_or(ordner / (m.m_strProjekt + ".bn1"));
    // Only a file holds a project (one is never read from a pipe): a name that is something else
    // is said to be so.
    if (!gefunden)
        for (const char* endung : {".bn1", ".bn3"})
            if (std::error_code ec; fs::exists(ordner / (m.m_strProjekt + endung), ec)) {
                Stderr(brn::FormatString(kIdsKeineDatei, (ordner / (m.m_strProjekt + endung)).string().c_str()));
                return ENDE_FEHLER;
            }
    if (!gefunden || !doc.OnOpenDocument(pfad)) {
        Stderr("the project \"" + m.m_strProjekt + "\" cannot be opened in \"" + ordner.string() + "\"");
        return ENDE_FEHLER;
    }
    // As after any open: the report's title is the project's file name.
    doc.SetPathName(pfad.string());
    if (app.m_dialoge.nachDemOeffnen) app.m_dialoge.nachDemOeffnen(doc);
    // As the print verbs do: a project saved without a valid result, or with one that the settings
    // in force change or that cannot be proved, is calculated, and what the run gives is exported.
    if (!doc.PruefeErgebnisVorAusgabe()) doc.OnBerechnung();
    if (!doc.ErgebnisGueltig) {
        Stderr("the project \"" + m.m_strProjekt + "\" holds no valid result: its calculation found none");
        return ENDE_OHNE_ERGEBNIS;
    }
    brn::reports::CBrnPrint druck;
    if (!druck.Print(0, doc, m.m_strFormat, ziel.filename().string(), ziel.parent_path().string())) {
        Stderr("\"" + m.m_strDatei + "\" was not written");
        return ENDE_FEHLER;
    }
    return ENDE_ERFOLG;
}

}  // namespace

bool AutomatikLauf(CBrantelApp& app, CBrantelDoc& doc)
{
    const CStartModus& m = app.m_modus;
    if (m.m_bModusSovrena) {
        const AutomatikErgebnis e = FuehreAnfrageAus(doc, m, [&app] { return app.StartAngebot(); });
        if (!e.meldung.empty()) Stderr(e.meldung);
        if (!e.bFensterBleibt || m.Versteckt()) {
            app.m_nEndeNachStart = e.nStatus;
        } else if (e.anfrage) {
            // The window stays (DEBUG): each later calculation in it answers the request again.
            CBrantelView::Fabriken().berechnungFertig = [anfrage = e.anfrage, in = m.m_strIn,
                                                         out = m.m_strOut](CBrantelView& v) {
                std::string meldung;
                const auto angebot = [] { return CBrantelApp::Get() && CBrantelApp::Get()->StartAngebot(); };
                WriteAntwort(v.GetDocument(), *anfrage, in, out, angebot, &meldung);
                if (!meldung.empty()) Stderr(meldung);
            };
        }
        return true;
    }
    if (m.WebProjekt()) {
        app.m_nEndeNachStart = KestralLauf(doc, m.m_strProjekt) ? 0 : 1;
        return true;
    }
    if (m.m_bModusDruck && m.Versteckt()) {
        app.m_nEndeNachStart = DruckLauf(app, doc, m);
        return true;
    }
    if (m.Versteckt()) {
        Stderr("this automatic mode is not available without a window");
        return false;
    }
    if (m.m_bModusBerechnung) {
        std::string fehler;
        if (!ImportDatei(doc, m.m_strDatei, &fehler)) {
            // Somebody sits at the window this mode opens: the message is for them, the standard
            // error for the program that started this one.
            Stderr(fehler);
            brn::Messages().Show(fehler, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
            return false;
        }
        return true;  // the posted calculation runs in the window
    }
    if (m.m_bModusMervik) {
        ImportPortal(doc, m.m_strDatenPfad);
        return true;
    }
    return true;  // PRINT: the print job opens and prints the project
}
