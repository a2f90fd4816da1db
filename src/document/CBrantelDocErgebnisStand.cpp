// The result and the settings it was made under: its key results, and whether it still stands
// under the settings in force.
#include <charconv>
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

constexpr const char* kTextNichtAktuell =
    "Das Ergebnis des Projekts%s gilt unter den geltenden Voreinstellungen nicht: neu berechnet ergibt "
    "sich ein anderes Ergebnis (es wurde unter anderen Einstellungen berechnet). Es wird nicht als "
    "gültiges Ergebnis gezeigt, gedruckt oder gespeichert. Bitte berechnen Sie das Projekt neu.";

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
    t += "\nerfuellt " + std::to_string(e.IsNachweisErfuellt(Aufbau)) + "\n";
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

std::string CBrantelDoc::KennwerteNeuBerechnet(std::unique_ptr<CBrantelDoc> kopie)
{
    // A run in progress lets events through; a second one cannot start beside it. Without its
    // catalogues open no run can be made at all.
    if (LaufendeRechnung() || !Datenbank().m_pBRST || !Datenbank().FehltFuerBerechnung().empty()) return {};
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

bool CBrantelDoc::PruefeErgebnisStand(bool bMelden, std::unique_ptr<CBrantelDoc> kopie)
{
    if (ErgebnisGueltig == 0) return false;
    const RechenEinstellungen jetzt = RechenEinstellungen::Aktuell();
    if (ErgebnisEinstellungen == jetzt) return true;
    const std::string neu = KennwerteNeuBerechnet(std::move(kopie));
    // Nothing can be calculated now: what cannot be proved is left as it is.
    if (neu.empty()) return true;
    if (KennwerteGleich(ErgebnisKennwerte(), neu)) {
        // The settings in force give the same: the result is theirs as well.
        ErgebnisEinstellungen = jetzt;
        return true;
    }
    ErgebnisVeraltet = true;
    GetWert(DwErgebnisVerwerfen);
    if (bMelden) {
        const std::string titel = m_strPathName.empty() ? ProjektDatei().filename().string() : GetTitel();
        brn::Messages().Show(brn::Format(kTextNichtAktuell, titel.empty() ? "" : (" \"" + titel + "\"").c_str()),
                             brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
    }
    return false;
}
