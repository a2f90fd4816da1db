// The result and the settings it was made under: its key results, and whether it still stands
// under the settings in force.
#include <charconv>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/CErgebnis.h"
#include "calculation/CErgebnis_MF.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

// Why the result is proved again; what the proof found is said after it.
const char* AnlassText(CBrantelDoc::PruefAnlass anlass, bool bEinstellungenBekannt)
{
    using A = CBrantelDoc::PruefAnlass;
    switch (anlass) {
    case A::Stammdaten:
        return "Die Stammdaten wurden geändert. Das Ergebnis des Projekts%s gilt mit den geänderten Stammdaten "
               "nicht mehr: neu berechnet ergibt sich ein anderes Ergebnis.";
    case A::Voreinstellungen:
        return "Das Ergebnis des Projekts%s gilt unter den geänderten Voreinstellungen nicht mehr: neu berechnet "
               "ergibt sich ein anderes Ergebnis.";
    case A::EinstellungsDatei:
        return "Die Einstellungsdatei wurde von einem anderen Programm geändert. Das Ergebnis des Projekts%s gilt "
               "unter den Einstellungen, die sie jetzt enthält, nicht mehr: neu berechnet ergibt sich ein anderes "
               "Ergebnis.";
    case A::Schritt:
        return bEinstellungenBekannt
                   ? "Das Ergebnis, das der Schritt zum Projekt%s zurückbringt, wurde unter anderen Voreinstellungen "
                     "berechnet als den geltenden, und unter diesen ergibt sich ein anderes Ergebnis."
                   : "Das Ergebnis, das der Schritt zum Projekt%s zurückbringt, stimmt mit der Berechnung unter den "
                     "geltenden Voreinstellungen und Stammdaten nicht überein.";
    case A::Absturzkopie:
        return "Das Ergebnis der wiederhergestellten Berechnung%s stimmt mit der Berechnung unter den geltenden "
               "Voreinstellungen und Stammdaten nicht überein.";
    case A::Geoeffnet:
    case A::VorAusgabe:
        break;
    }
    // A file does not say which settings and catalogues its result was made with: the proof
    // found another result, and that is all that is known.
    return bEinstellungenBekannt
               ? "Das Ergebnis des Projekts%s wurde unter anderen Voreinstellungen berechnet als den geltenden, und "
                 "unter diesen ergibt sich ein anderes Ergebnis."
               : "Das gespeicherte Ergebnis des Projekts%s stimmt mit der Berechnung dieses Programms unter den "
                 "geltenden Voreinstellungen und Stammdaten nicht überein.";
}

// The settings are those the result was made under, the catalogues are known to have changed since.
const char* StammdatenText(CBrantelDoc::PruefAnlass anlass)
{
    using A = CBrantelDoc::PruefAnlass;
    switch (anlass) {
    case A::Schritt:
        return "Das Ergebnis, das der Schritt zum Projekt%s zurückbringt, wurde mit Stammdaten berechnet, die "
               "seitdem geändert wurden, und mit den geltenden ergibt sich ein anderes Ergebnis.";
    case A::Absturzkopie:
    case A::Geoeffnet:
    case A::VorAusgabe:
    case A::Voreinstellungen:
    case A::EinstellungsDatei:
        return "Das Ergebnis des Projekts%s wurde mit Stammdaten berechnet, die seitdem geändert wurden, und mit "
               "den geltenden ergibt sich ein anderes Ergebnis.";
    case A::Stammdaten:
        break;
    }
    return AnlassText(anlass, true);
}

constexpr const char* kTextFolge = " Es wird nicht als gültiges Ergebnis gezeigt, gedruckt oder gespeichert.";
constexpr const char* kTextNeuBerechnen = " Bitte berechnen Sie das Projekt neu.";
// A run without a window calculates the project itself after this message.
constexpr const char* kTextWirdBerechnet = " Das Projekt wird neu berechnet.";
constexpr const char* kTextUngeprueft =
    "Das Ergebnis des Projekts%s kann jetzt nicht geprüft werden (%s). Ungeprüft wird es nicht als gültiges "
    "Ergebnis gedruckt oder exportiert.";

// Enough digits that each figure holds to its tolerance.
std::string Zahl(double x) { return brn::Format("%.4f", x); }
std::string Massenstrom(double x) { return brn::Format("%.7f", x); }

std::vector<std::string> Woerter(const std::string& zeile)
{
    std::vector<std::string> w;
    std::istringstream s(zeile);
    for (std::string x; s >> x;) w.push_back(x);
    return w;
}

}  // namespace

std::string CBrantelDoc::ErgebnisKennwerte() const
{
    std::string t = "gueltig " + std::to_string(ErgebnisGueltig) + "\n";
    if (Mehrfachbelegung == 0) {
        for (const auto& pe : SKopf.aErgebnisse) {
            const CErgebnis& e = *pe;
            t += "Lastfall " + std::to_string(e.LastfallCode) + "\n";
            t += "  PZ " + Zahl(e.Pz) + " Pa\n";
            t += "  PZe " + Zahl(e.Pze) + " Pa\n";
            t += "  Tiob " + Zahl(e.Tiob) + " C\n";
            t += "  Tg " + Zahl(e.Tg) + " C\n";
            t += "  wm " + Zahl(e.Wm) + " m/s\n";
            t += "  bedingungen";
            for (int b : e.Bedingung) t += " " + std::to_string(b);
            t += "\n  erfuellt " + std::to_string(e.Erfuellt) + "\n";
        }
        return t;
    }
    if (!SKopf.pErgebnisMF) return t;
    static const char* const zustaende[] = {"AlleVolllast", "AlleTeillast", "EinzelVolllast",
                                            "EinzelTeillast", "UnterdruckVolllast", "UnterdruckTeillast"};
    const CErgebnis_MF& e = *SKopf.pErgebnisMF;
    for (int z = 0; z < CErgebnis_MF::kZustaende; ++z) {
        if (SKopf.nSpalte[static_cast<std::size_t>(z)] < 0) continue;
        const CErgebnis_MF::Matrix& m = e.GetMatrix(z);
        t += std::string("Zustand ") + zustaende[z] + "\n";
        for (int r = 0; r < m.Zeilen(); ++r)
            for (int c = 0; c < m.Spalten(); ++c) {
                const CErgebnis_MF::Zelle& zelle = m.At(r, c);
                if (zelle.MassenstromRef == CErgebnis_MF::kNichtAnwendbar || zelle.MassenstromRef == 0.0) continue;
                t += "  Waermeerzeuger " + std::to_string(r + 1) + "/" + std::to_string(c + 1) + "\n";
                t += "    PZ " + Zahl(zelle.Druck) + " Pa\n";
                t += "    PZe " + Zahl(zelle.DruckNotwendig) + " Pa\n";
                t += "    PB " + Zahl(zelle.Zuluft) + " Pa\n";
                t += "    m " + Massenstrom(zelle.Massenstrom) + " kg/s\n";
                t += "    mSoll " + Massenstrom(zelle.MassenstromRef) + " kg/s\n";
                t += "    geloest " + std::to_string(zelle.Geloest) + "\n";
            }
    }
    const auto& abschnitte = e.Abschnitte();
    for (std::size_t i = 0; i < abschnitte.size(); ++i) {
        const CErgebnis_MF::Abschnitt& a = abschnitte[i];
        if (!a.Gefuellt) continue;
        t += "Abschnitt " + std::to_string(i + 1) + "\n";
        t += "  Tiob " + Zahl(a.Tiob) + " C\n";
        t += "  Tg " + Zahl(a.Tg) + " C\n";
        t += "  wm " + Zahl(a.Wm) + " m/s\n";
    }
    t += "bedingungen";
    for (int b : {CErgebnis_MF::kMassenstromAlle, CErgebnis_MF::kMassenstromEinzeln, CErgebnis_MF::kUnterdruck,
                  CErgebnis_MF::kDruckGesamt, CErgebnis_MF::kTemperatur, CErgebnis_MF::kDVGW})
        t += " " + std::to_string(e.IsErfuellt(b, Aufbau));
    t += "\nerfuellt " + std::to_string(e.IsNachweisErfuellt(SKopf.nSpalte, Aufbau)) + "\n";
    return t;
}

double CBrantelDoc::KennwertToleranz(const std::string& einheit)
{
    // What the proof shows: draughts to 0.01 Pa, temperatures to 0.01 K.
    if (einheit == "kg/s") return 1e-5;
    if (einheit == "Pa") return 0.01;
    if (einheit == "C") return 0.01;
    if (einheit == "m/s") return 0.001;
    return 0.0;
}

bool CBrantelDoc::KennwerteGleich(const std::string& a, const std::string& b)
{
    // The same text needs no reading: a result this program stored and proves again gives it.
    if (a == b) return true;
    std::istringstream sa(a), sb(b);
    std::string za, zb;
    while (true) {
        const bool ba = static_cast<bool>(std::getline(sa, za));
        const bool bb = static_cast<bool>(std::getline(sb, zb));
        if (!ba || !bb) return ba == bb;
        const std::vector<std::string> wa = Woerter(za), wb = Woerter(zb);
        if (wa.size() != wb.size()) return false;
        const double tol = wa.empty() ? 0.0 : KennwertToleranz(wa.back());
        for (std::size_t i = 0; i < wa.size(); ++i) {
            const auto da = brn::ParseDouble(wa[i]), db = brn::ParseDouble(wb[i]);
            // A difference of the tolerance itself, as the printed decimals give it, is the same.
            if (da && db && tol > 0.0) {
                if (!(std::fabs(*da - *db) <= tol * 1.0000001)) return false;
            } else if (wa[i] != wb[i]) {
                return false;
            }
        }
    }
}

std::string CBrantelDoc::KeinePruefungWeil() const
{
    if (LaufendeRechnung()) return "eine andere Berechnung läuft";
    if (!Datenbank().m_pBRST) return "die Stammdaten sind nicht geöffnet";
    if (std::string fehlt = Datenbank().FehltFuerBerechnung(); !fehlt.empty()) return fehlt;
    return {};
}

std::string CBrantelDoc::KennwerteNeuBerechnet(std::unique_ptr<CBrantelDoc> kopie)
{
    // A run in progress lets events through; a second one cannot start beside it. Without its
    // catalogues open no run can be made at all.
    if (!KeinePruefungWeil().empty()) return {};
    brn::CProgramState& ps = brn::ProgramState();
    // The copy's run speaks to nobody and leaves the program-wide state as it found it.
    struct Zurueck {
        brn::CProgramState& ps;
        brn::IMessageSink* pMeldungen = ps.m_messages;
        brn::IProgress* pFortschritt = ps.m_progress;
        bool bGueltig = ps.m_ergebnisGueltig;
        int nAbsSchornMF = ps.m_nAbsSchornMF;
        BrennstoffTabelle brennstoffe = Brennstoffe();
        ~Zurueck()
        {
            ps.m_messages = pMeldungen;
            ps.m_progress = pFortschritt;
            ps.m_ergebnisGueltig = bGueltig;
            ps.m_nAbsSchornMF = nAbsSchornMF;
            Brennstoffe() = brennstoffe;
        }
    } const zurueck{ps};
    brn::CHeadlessMessages still;
    brn::CHeadlessProgress fortschritt;
    ps.m_messages = &still;
    ps.m_progress = &fortschritt;
    // The copy is the project as a save would write it and an open would read it. Read aside, its
    // run keeps no reference copy: nobody steps back through it.
    if (!kopie) kopie = LiesZurProbe(DateiAbbild(), ProjektDatei().string(), nullptr);
    if (!kopie) return {};
    kopie->OnBerechnung();
    return kopie->ErgebnisKennwerte();
}

std::filesystem::path CBrantelDoc::ProjektDatei() const
{
    if (m_strPathName.empty() && m_dateiGelesen) return m_dateiGelesen->pfad;
    return m_strPathName;
}

std::string CBrantelDoc::TitelFuerMeldung() const
{
    const std::string titel = m_strPathName.empty() ? ProjektDatei().filename().string() : GetTitel();
    return titel.empty() ? std::string() : " \"" + titel + "\"";
}

bool CBrantelDoc::PruefeErgebnisStand(bool bMelden, PruefAnlass anlass, std::unique_ptr<CBrantelDoc> kopie)
{
    if (ErgebnisGueltig == 0) return false;
    const RechenEinstellungen jetzt = RechenEinstellungen::Aktuell();
    const std::uint64_t nStammdaten = Datenbank().KatalogStand();
    if (ErgebnisEinstellungen == jetzt && ErgebnisStammdaten == nStammdaten) {
        ErgebnisUngeprueft = false;
        return true;
    }
    const std::string neu = KennwerteNeuBerechnet(std::move(kopie));
    if (neu.empty()) {
        // Nothing can be calculated now: the result stays, but is proved before it goes out.
        ErgebnisUngeprueft = true;
        return true;
    }
    ErgebnisUngeprueft = false;
    if (KennwerteGleich(ErgebnisKennwerte(), neu)) {
        // The settings and catalogues in force give the same: the result is theirs as well.
        ErgebnisEinstellungen = jetzt;
        ErgebnisStammdaten = nStammdaten;
        return true;
    }
    const bool bEinstellungenBekannt = ErgebnisEinstellungen.has_value();
    // Only the catalogues are known to have changed: the message names them, not the settings.
    const bool bNurStammdaten =
        ErgebnisEinstellungen == jetzt && ErgebnisStammdaten.has_value() && ErgebnisStammdaten != nStammdaten;
    ErgebnisVeraltet = true;
    GetWert(DwErgebnisVerwerfen);
    if (bMelden) {
        const char* grund = bNurStammdaten ? StammdatenText(anlass) : AnlassText(anlass, bEinstellungenBekannt);
        std::string text = brn::Format(grund, TitelFuerMeldung().c_str());
        text += kTextFolge;
        text += brn::ProgramState().m_ohneFenster ? kTextWirdBerechnet : kTextNeuBerechnen;
        brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
    }
    return false;
}

bool CBrantelDoc::PruefeErgebnisVorAusgabe()
{
    if (ErgebnisGueltig == 0) return false;
    // A master-data edit reaches the catalogues at once, whether or not anyone proved the open
    // projects after it: what goes out is proved under the catalogues in force.
    if (!ErgebnisUngeprueft && (!ErgebnisStammdaten || *ErgebnisStammdaten == Datenbank().KatalogStand()))
        return true;
    if (!PruefeErgebnisStand(true, PruefAnlass::VorAusgabe)) return false;
    if (!ErgebnisUngeprueft) return true;
    // Still nothing to prove it with: it goes out as no result rather than as an unproved one,
    // and a later run in a window may calculate it again.
    const std::string warum = KeinePruefungWeil();
    ErgebnisVeraltet = true;
    ErgebnisUngeprueft = false;
    GetWert(DwErgebnisVerwerfen);
    brn::Messages().Show(brn::Format(kTextUngeprueft, TitelFuerMeldung().c_str(), warum.c_str()), brn::MB_OK,
                         brn::MB_ICONWARNING, brn::IDOK);
    return false;
}
