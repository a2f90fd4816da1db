// Random sequences of a planner's actions over every sample and every project file among the test
// fixtures, drawn from a seed: after each step what decides a result is the same through a save and
// reopen, an undo and redo and a crash copy restored, nothing throws, and no value out of its range
// enters a run. A failure prints the seed and the sequence; BRN_FOLGE_SEED, BRN_FOLGE_DATEI and
// BRN_FOLGE run it again (see Umgebungsvariablen below), and the sequence shrunk by hand belongs
// into a test of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DocumentTestUmgebung.h"
#include "BelegungenAendern.h"
#include "ProjektDateiHilfen.h"
#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "document/WaermeVorbelegung.h"
#include "elements/fittings/CSauger.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CGrunddaten.h"
#include "platform/Folders.h"
#include "support/BeispielUmgebung.h"

namespace {

namespace fs = std::filesystem;

// Sequences per run, and steps per sequence. BRN_FOLGEN sets another count.
constexpr int kFolgen = 120;
constexpr int kSchritte = 8;
constexpr std::uint32_t kErsterSeed = 1;
constexpr int kBefehlBerechnung = 40005;

// ---- The table of actions ----

enum class Aktion {
    Wert,          // a number typed on an element's page, "Weiter"
    Vorschlag,     // F3 on a number, "Weiter"
    Etagen,        // floors added or dropped on the occupancy table
    Abschnitte,    // chimney sections added or dropped on the layout page
    Anordnung,     // in, at or beside the building
    Druckart,      // "Überdruck" <-> "Unterdruck"
    Teillast,      // a heat generator's part load on or off
    Massnahme,     // one measure the catalogue offers, "&Lösung", and its run
    Sauger,        // the fan page's "Weiter": the fan a run switched on taken over
    Bestaetigen,   // Strg+U, unchanged pages confirmed
    Rueckgaengig,  // Ctrl+Z
    Wiederholen,   // Ctrl+Y
    Speichern,     // Ctrl+S, close, open
    Absturz,       // kill -9, restart, "Ja" to the crash copy
    Rechnen,       // "Ergebnis"
};

struct AktionZeile {
    Aktion art;
    const char* name;
    bool bAn;      // drawn at all
    int nGewicht;  // how often, against the others
};

// Switched off: an action that meets a known fault at once, with the fault named.
constexpr std::array kAktionen{
    AktionZeile{Aktion::Wert, "Wert", true, 6},
    AktionZeile{Aktion::Vorschlag, "Vorschlag", true, 2},
    AktionZeile{Aktion::Etagen, "Etagen", true, 2},
    AktionZeile{Aktion::Abschnitte, "Abschnitte", true, 2},
    AktionZeile{Aktion::Anordnung, "Anordnung", true, 2},
    AktionZeile{Aktion::Druckart, "Druckart", true, 2},
    AktionZeile{Aktion::Teillast, "Teillast", true, 1},
    AktionZeile{Aktion::Massnahme, "Massnahme", true, 2},
    AktionZeile{Aktion::Sauger, "Sauger", true, 1},
    AktionZeile{Aktion::Bestaetigen, "Bestaetigen", true, 2},
    AktionZeile{Aktion::Rueckgaengig, "Rueckgaengig", true, 3},
    AktionZeile{Aktion::Wiederholen, "Wiederholen", true, 2},
    AktionZeile{Aktion::Speichern, "Speichern", true, 2},
    AktionZeile{Aktion::Absturz, "Absturz", true, 1},
    AktionZeile{Aktion::Rechnen, "Rechnen", true, 6},
};

// ---- The table of invariants, held after every step ----

enum class Invariante {
    Wieder,          // the state saved and opened again is the state
    UndoRedo,        // undo, then redo, gives the state back
    Absturzkopie,    // after a run the crash copy, restored, is the screen
    KopieNachUndo,   // after an undo or a redo as well
    Zwilling,        // after a save and reopen (or a restore), the next actions act alike on both
    Bereich,         // a valid result was made only from values in their ranges
};

struct InvarianteZeile {
    Invariante art;
    const char* name;
    bool bAn;
};

constexpr std::array kInvarianten{
    InvarianteZeile{Invariante::Wieder, "Wieder", true},
    InvarianteZeile{Invariante::UndoRedo, "UndoRedo", true},
    InvarianteZeile{Invariante::Absturzkopie, "Absturzkopie", true},
    InvarianteZeile{Invariante::KopieNachUndo, "KopieNachUndo", true},
    InvarianteZeile{Invariante::Zwilling, "Zwilling", true},
    InvarianteZeile{Invariante::Bereich, "Bereich", true},
};

// Environment: BRN_FOLGEN (count), BRN_FOLGE_SEED (the first seed), BRN_FOLGE_DATEI (only that file),
// BRN_FOLGE ("Wert:3:1:0.25,Rechnen,..." one sequence as given, with the file of BRN_FOLGE_DATEI),
// BRN_FOLGE_ALLE=1 (every action and invariant, also those switched off).
const char* Umgebung(const char* name)
{
    const char* w = std::getenv(name);
    return w && *w ? w : nullptr;
}

bool AlleAn() { return Umgebung("BRN_FOLGE_ALLE") != nullptr; }

bool IstAn(Aktion a)
{
    for (const auto& z : kAktionen)
        if (z.art == a) return z.bAn || AlleAn();
    return false;
}

bool IstAn(Invariante i)
{
    for (const auto& z : kInvarianten)
        if (z.art == i) return z.bAn || AlleAn();
    return false;
}

const char* Name(Aktion a)
{
    for (const auto& z : kAktionen)
        if (z.art == a) return z.name;
    return "?";
}

// One step: the action and its draws, which pick the element, the value and the number, so that the
// same step acts alike on two documents of the same structure.
struct Schritt {
    Aktion art = Aktion::Rechnen;
    std::uint32_t a = 0, b = 0;
    double x = 0.0;  // in [0, 1)
};

std::string Text(const Schritt& s)
{
    std::ostringstream o;
    o << Name(s.art) << ':' << s.a << ':' << s.b << ':' << s.x;
    return o.str();
}

std::string Text(const std::vector<Schritt>& folge)
{
    std::string t;
    for (const Schritt& s : folge) t += (t.empty() ? "" : ",") + Text(s);
    return t;
}

std::optional<Schritt> LiesSchritt(const std::string& text)
{
    std::vector<std::string> teile;
    std::stringstream in(text);
    for (std::string t; std::getline(in, t, ':');) teile.push_back(t);
    if (teile.empty()) return std::nullopt;
    for (const auto& z : kAktionen)
        if (teile[0] == z.name) {
            Schritt s;
            s.art = z.art;
            if (teile.size() > 1) s.a = static_cast<std::uint32_t>(std::stoul(teile[1]));
            if (teile.size() > 2) s.b = static_cast<std::uint32_t>(std::stoul(teile[2]));
            if (teile.size() > 3) s.x = std::stod(teile[3]);
            return s;
        }
    return std::nullopt;
}

// The seed and sequence at work, for a run that ends by a signal instead of a failure.
char g_laufText[4096] = "";
void BeiAbbruch(int nSignal)
{
    const char kopf[] = "\nPlanerFolgen: aborted in ";
    (void)!::write(2, kopf, sizeof kopf - 1);
    (void)!::write(2, g_laufText, std::strlen(g_laufText));
    (void)!::write(2, "\n", 1);
    std::signal(nSignal, SIG_DFL);
    std::raise(nSignal);
}

// ---- What is compared ----

// A number the planner enters on a page, with the element whose page it is.
struct Ziel {
    CISCBase* pObjekt;
    CWDouble* pWert;
    std::string name;
};

std::vector<Ziel> Ziele(CBrantelDoc& doc)
{
    std::vector<Ziel> z;
    CGrunddaten& g = doc.Aufbau.Grunddaten;
    z.push_back({&doc.Aufbau, &g.m_cwdGeoHoehe, "Grunddaten.GeoHoehe"});
    const auto rohre = [&z](auto& liste, const char* art) {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            CRohr& r = *liste[i];
            for (auto w : CRohr::EingabeWerte())
                z.push_back({&r, &(r.*w), std::string(art) + std::to_string(r.m_nBelegung) + "." +
                                            std::to_string(r.m_nPosition) + "#" + std::to_string((r.*w).m_nID)});
        }
    };
    rohre(doc.SchornListe, "Schorn");
    rohre(doc.VerbListe, "Verb");
    for (auto& pw : doc.WaermeListe) {
        CWaerme& w = *pw;
        for (CWDouble* d : {&w.Qn, &w.M, &w.Tw, &w.CO2, &w.Pw, &w.Pwu, &w.PfMax, &w.Qn_TL, &w.M_TL, &w.Tw_TL,
                            &w.Pw_TL, &w.Qn_EW, &w.M_EW, &w.Tw_EW, &w.Pw_EW, &w.Dhw, &w.L1, &w.L2})
            z.push_back({&w, d, "Waerme" + std::to_string(w.m_nBelegung) + "." + std::to_string(w.m_nPosition) +
                                        "#" + std::to_string(d->m_nID)});
    }
    return z;
}

// What decides a result, as a planner sees it: the image the file would hold, the element tree with
// each page's status, each value with its mark, the values a switch of the operating mode left
// waiting, and the result.
struct Zustand {
    std::string abbild;
    std::vector<std::string> baum;
    std::vector<std::string> regeln;  // of each line of baum: what its check refuses
    std::vector<std::string> marken;
    std::vector<std::string> druckart;
    int nGueltig = 0;
    std::string kennwerte;
};

// The rules the object's check finds broken, for a failure's text.
std::string Regeln(const CISCBase* pObjekt)
{
    std::string t;
    if (!pObjekt) return t;
    if (const auto fehler = EingabeFehlerVon(*pObjekt))
        for (const CEingabeFehler& f : *fehler) t += " {" + std::to_string(f.nControlId) + ": " + f.strRegel + "}";
    return t;
}

void BaumZeilen(const std::vector<CMaskenItem>& items, const std::string& vor, std::vector<std::string>& zeilen,
                std::vector<std::string>* pRegeln = nullptr)
{
    for (const CMaskenItem& i : items) {
        zeilen.push_back(vor + i.csText + " [" + std::to_string(i.nBild) + "]");
        if (pRegeln) pRegeln->push_back(Regeln(i.pObjekt));
        if (pRegeln) BaumZeilen(i.kinder, vor + "  ", zeilen, pRegeln);
        else BaumZeilen(i.kinder, vor + "  ", zeilen);
    }
}

Zustand ZustandVon(CBrantelDoc& doc)
{
    Zustand z;
    z.abbild = doc.DateiAbbild();
    BaumZeilen(doc.FillElementBaum(), "", z.baum, &z.regeln);
    for (const Ziel& ziel : Ziele(doc)) {
        std::ostringstream o;
        o << ziel.name << " = " << ziel.pWert->m_dW << " (" << ziel.pWert->m_nStatus << ")";
        z.marken.push_back(o.str());
    }
    for (const auto& w : doc.DruckartGeaenderteWerte())
        z.druckart.push_back("Waerme" + std::to_string(w.pWaerme->m_nBelegung) + "." +
                             std::to_string(w.pWaerme->m_nPosition) + "#" + std::to_string(w.pWert->m_nID));
    z.nGueltig = doc.ErgebnisGueltig;
    z.kennwerte = doc.ErgebnisKennwerte();
    return z;
}

// Without a result a crash copy holds the input alone: records an earlier run left behind belong to
// no result and are not restored, so the two states are compared by their input.
void OhneRechenstand(Zustand& a, Zustand& b, CBrantelDoc& docA, CBrantelDoc& docB)
{
    a.abbild = docA.EingabeAbbild();
    b.abbild = docB.EingabeAbbild();
}

std::string ErsteAbweichung(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i) + ": " + x + "  <>  " + y;
    }
    return {};
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::stringstream in(text);
    for (std::string t; std::getline(in, t);) z.push_back(t);
    return z;
}

// The bytes around a place of an image, for a failure's text.
std::string Hex(const std::string& b, std::size_t i)
{
    std::string t;
    char h[4];
    for (std::size_t k = i >= 8 ? i - 8 : 0; k < std::min(b.size(), i + 16); ++k) {
        std::snprintf(h, sizeof h, k == i ? "|%02x" : " %02x", static_cast<unsigned char>(b[k]));
        t += h;
    }
    return t;
}

// Empty when both states are the same; else what differs first, in each part.
std::string Unterschied(const Zustand& soll, const Zustand& ist)
{
    std::string u;
    if (soll.nGueltig != ist.nGueltig)
        u += "\n  result valid " + std::to_string(soll.nGueltig) + " <> " + std::to_string(ist.nGueltig);
    else if (soll.nGueltig != 0 && !CBrantelDoc::KennwerteGleich(soll.kennwerte, ist.kennwerte))
        u += "\n  result: " + ErsteAbweichung(Zeilen(soll.kennwerte), Zeilen(ist.kennwerte));
    if (soll.baum != ist.baum) {
        u += "\n  element tree: " + ErsteAbweichung(soll.baum, ist.baum);
        for (std::size_t i = 0; i < std::min(soll.baum.size(), ist.baum.size()); ++i)
            if (soll.baum[i] != ist.baum[i]) {
                u += "\n    refused:" + soll.regeln[i] + "  <>" + ist.regeln[i];
                break;
            }
    }
    if (soll.marken != ist.marken) u += "\n  values: " + ErsteAbweichung(soll.marken, ist.marken);
    if (soll.druckart != ist.druckart)
        u += "\n  waiting after a pressure switch: " + ErsteAbweichung(soll.druckart, ist.druckart);
    if (u.empty() && soll.abbild != ist.abbild) {
        std::size_t i = 0;
        while (i < soll.abbild.size() && i < ist.abbild.size() && soll.abbild[i] == ist.abbild[i]) ++i;
        u += "\n  image differs from byte " + std::to_string(i) + " (sizes " + std::to_string(soll.abbild.size()) +
             ", " + std::to_string(ist.abbild.size()) + "):" + Hex(soll.abbild, i) + "  <>" + Hex(ist.abbild, i);
    }
    return u;
}

// ---- The walker ----

class PlanerFolgen : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        brn::ProgramState().m_userFolder = m_ordner / "benutzer";
        m_vorherAbbruch = std::signal(SIGABRT, BeiAbbruch);
    }
    void TearDown() override
    {
        std::signal(SIGABRT, m_vorherAbbruch);
        m_doc.reset();
        m_zwilling.reset();
        m_umgebung.reset();
        DocumentTest::TearDown();
    }

    static std::vector<fs::path> Projekte()
    {
        std::vector<fs::path> p;
        for (const fs::path& ordner : {fs::path(BRN_EXAMPLES), fs::path(BRN_FIXTURES)})
            for (const auto& e : fs::recursive_directory_iterator(ordner)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".bn1" || ext == ".bn3")) p.push_back(e.path());
            }
        std::sort(p.begin(), p.end());
        return p;
    }

    // The project as the program opens it, from a copy of its own; the failure says why not.
    std::string Oeffne(const fs::path& quelle)
    {
        m_doc.reset();
        m_zwilling.reset();
        m_datei = m_ordner / ("projekt" + quelle.extension().string());
        fs::copy_file(quelle, m_datei, fs::copy_options::overwrite_existing);
        fs::remove(CBrantelDoc::TempCalcPfad());
        auto doc = std::make_unique<CBrantelDoc>();
        try {
            if (!doc->OnOpenDocument(m_datei)) return "cannot be opened: " + Meldungen();
        } catch (const std::exception& e) {
            return std::string("opening threw: ") + e.what();
        }
        doc->SetPathName(m_datei.string());
        m_doc = std::move(doc);
        m_bKopieSteht = false;
        m_bEigeneKopie = false;
        return {};
    }

    std::string Meldungen() const
    {
        std::string t;
        for (const auto& m : m_meldungen.m_entries) t += "\n    " + m.text;
        return t;
    }

    // Whether the action can act on the document as it stands.
    static bool Moeglich(Aktion a, CBrantelDoc& doc)
    {
        switch (a) {
        case Aktion::Etagen: return doc.Mehrfachbelegung != 0;
        case Aktion::Abschnitte: return doc.Mehrfachbelegung == 0;
        case Aktion::Teillast: return !doc.WaermeListe.empty();
        case Aktion::Massnahme: return doc.ErgebnisGueltig != 0;
        case Aktion::Sauger: return doc.Sauger.bDeaktiviert == 0 && !doc.IsSaugerGewaehlt();
        case Aktion::Rueckgaengig: return doc.CanUndo();
        case Aktion::Wiederholen: return doc.CanRedo();
        default: return true;
        }
    }

    Schritt Ziehe(std::mt19937& rng, CBrantelDoc& doc)
    {
        int nSumme = 0;
        for (const auto& z : kAktionen)
            if (IstAn(z.art) && Moeglich(z.art, doc)) nSumme += z.nGewicht;
        Schritt s;
        int n = static_cast<int>(rng() % static_cast<std::uint32_t>(std::max(1, nSumme)));
        for (const auto& z : kAktionen) {
            if (!IstAn(z.art) || !Moeglich(z.art, doc)) continue;
            s.art = z.art;
            if ((n -= z.nGewicht) < 0) break;
        }
        s.a = rng();
        s.b = rng();
        s.x = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        return s;
    }


    // The occupancy page's change of floors: a floor that goes leaves its row empty, one that comes
    // starts with the row of the floor below it.
    static bool Belegungen(CBrantelDoc& doc, int n)
    {
        return belegung::NimmAufbau(doc, [&doc, n](CAufBauE& kopie) { belegung::Aendere(doc, kopie, n); });
    }

    // A new number for a value: mostly near the old one and inside its range, at times anywhere in
    // the range, at times beyond it.
    static double NeuerWert(const CWDouble& w, std::uint32_t b, double x)
    {
        const bool bBereich = w.m_dMax > w.m_dMin;
        switch (b % 10) {
        case 0:
            if (bBereich) return w.m_dMax + 1.0 + x * std::max(1.0, w.m_dMax - w.m_dMin);
            break;
        case 1:
        case 2:
            if (bBereich) return w.m_dMin + x * (w.m_dMax - w.m_dMin);
            break;
        default: break;
        }
        const double d = w.m_dW != 0.0 ? w.m_dW * (0.7 + 0.6 * x) : x;
        return bBereich ? std::clamp(d, w.m_dMin, w.m_dMax) : d;
    }

    // Runs the step on the document; the commands it leaves to the view that start a run follow.
    void Fuehre(const Schritt& s, CBrantelDoc& doc)
    {
        switch (s.art) {
        case Aktion::Wert:
        case Aktion::Vorschlag: {
            std::vector<Ziel> ziele = Ziele(doc);
            if (ziele.empty()) return;
            const Ziel& z = ziele[s.a % ziele.size()];
            m_strZiel = z.name;
            if (s.art == Aktion::Wert) {
                // Three digits, as a planner types them: a number no field shows would find rounding.
                const double d = NeuerWert(*z.pWert, s.b, s.x);
                const double stelle = d != 0.0 ? std::pow(10.0, std::floor(std::log10(std::fabs(d))) - 2.0) : 1.0;
                z.pWert->m_dW = std::round(d / stelle) * stelle;
                z.pWert->m_nStatus = WS_EINGABE;
                z.pObjekt->WertGeaendert(z.pWert);
            } else {
                z.pObjekt->SetVorschlag(z.pWert);
            }
            // "Weiter": the page's check, whose verdict the take-over gives the element.
            z.pObjekt->m_nStatus =
                z.pObjekt->CheckWerte(nullptr, nullptr) != 0 ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
            doc.SetModifiedFlag(true);
            return;
        }
        case Aktion::Etagen: {
            const int nJetzt = doc.Aufbau.Belegungen.m_sW;
            const int nSchritt = 1 + static_cast<int>(s.b % 3);
            const int n = std::clamp(s.a % 2 ? nJetzt + nSchritt : nJetzt - nSchritt, 2, 12);
            // The occupancy page pre-fills the heat generators and pieces its take-over added.
            if (n != nJetzt && Belegungen(doc, n)) (void)VorbelegeNeueWaerme(doc);
            return;
        }
        case Aktion::Abschnitte:
            belegung::NimmAufbau(doc, [&s](CAufBauE& k) {
                k.AbsSchorn.m_sW = static_cast<short>(std::clamp(k.AbsSchorn.m_sW + (s.a % 2 ? 1 : -1), 0, 3));
            });
            return;
        case Aktion::Anordnung:
            belegung::NimmAufbau(doc, [&s](CAufBauE& k) {
                k.Lage.m_sW = static_cast<short>((k.Lage.m_sW + 1 + s.a % 2) % 3);
            });
            return;
        case Aktion::Druckart:
            belegung::NimmAufbau(doc, [](CAufBauE& k) { k.Ueberdruck.m_sW = k.Ueberdruck.m_sW != 0 ? 0 : 1; });
            return;
        case Aktion::Teillast: {
            CWaerme& w = *doc.WaermeListe[s.a % doc.WaermeListe.size()];
            w.Teillast.m_sW = w.Teillast.m_sW != 0 ? 0 : 1;
            if (w.Teillast.m_sW != 0) w.SetTeillastStartwerte();
            w.RefreshWerte();
            w.CheckWerte(nullptr, nullptr);
            doc.SetModifiedFlag(true);
            return;
        }
        case Aktion::Massnahme: {
            doc.GetErgebnisInfo();
            CBrantelDoc::Folgebefehle folge;
            if (doc.Mehrfachbelegung == 0) {
                if (!doc.OptiE) return;
                COpti_E wahl = *doc.OptiE;
                std::vector<int> angeboten;
                for (int i = 0; i < COpti_E::kAnzahl; ++i)
                    if (wahl.Flag(i) == COpti::kAngeboten) angeboten.push_back(i);
                if (angeboten.empty()) return;
                wahl.Flag(angeboten[s.b % angeboten.size()]) = COpti::kGewaehlt;
                folge = doc.UebernehmeMassnahmen(wahl);
            } else {
                if (!doc.OptiM) return;
                COpti_M wahl = *doc.OptiM;
                std::vector<int*> angeboten;
                for (int i = 0; i < COpti_M::kAllgemein; ++i)
                    if (wahl.Allgemein(i) == COpti::kAngeboten) angeboten.push_back(&wahl.Allgemein(i));
                for (int i = 0; i < COpti_M::kTemperatur; ++i)
                    if (wahl.Temperatur(i) == COpti::kAngeboten) angeboten.push_back(&wahl.Temperatur(i));
                for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i)
                    if (wahl.Geschwindigkeit(i) == COpti::kAngeboten) angeboten.push_back(&wahl.Geschwindigkeit(i));
                if (angeboten.empty()) return;
                *angeboten[s.b % angeboten.size()] = COpti::kGewaehlt;
                folge = doc.UebernehmeMassnahmen(wahl);
            }
            if (folge.Enthaelt(kBefehlBerechnung)) doc.OnBerechnung();
            return;
        }
        case Aktion::Sauger: {
            const CSauger bearbeitet = doc.Sauger;
            if (doc.UebernehmeSauger(bearbeitet, 1).Enthaelt(kBefehlBerechnung)) doc.OnBerechnung();
            return;
        }
        case Aktion::Bestaetigen: doc.OnSeitenBestaetigen(); return;
        case Aktion::Rueckgaengig: doc.OnEditUndo(); return;
        case Aktion::Wiederholen: doc.OnEditRedo(); return;
        case Aktion::Rechnen: doc.OnBerechnung(); return;
        case Aktion::Speichern:
        case Aktion::Absturz: return;  // these replace the document (Schritt below)
        }
    }

    // The state saved and opened again into a document of its own; null, with the reason, when it
    // does not open.
    std::unique_ptr<CBrantelDoc> WiederGeoeffnet(const std::string& bytes, std::string& fehler)
    {
        const fs::path p = m_ordner / ("wieder" + m_datei.extension().string());
        projektdatei::SchreibDatei(p, projektdatei::Bytes(bytes.begin(), bytes.end()));
        auto d = std::make_unique<CBrantelDoc>();
        m_meldungen.m_entries.clear();
        if (!d->OnOpenDocument(p)) {
            fehler = "does not open again:" + Meldungen();
            return nullptr;
        }
        return d;
    }

    // The crash copy as a new start restores it after "Ja".
    std::unique_ptr<CBrantelDoc> Wiederhergestellt()
    {
        brn::ProgramState().m_tempCalcLaden = true;
        auto d = std::make_unique<CBrantelDoc>();
        d->OnNewDocument();
        return d;
    }

    // One step on the document (and on its twin); then every invariant switched on. Answers the
    // faults found, empty when none.
    std::string Schritt_(const Schritt& s)
    {
        std::string f;
        const auto fehler = [&f](const std::string& was, const std::string& wie) {
            if (!wie.empty()) f += "\n " + was + ":" + wie;
        };
        m_meldungen.m_entries.clear();
        const std::optional<brn::DateiStand> standVorher = brn::DateiStandVon(CBrantelDoc::TempCalcPfad());
        const bool bMassnahme = s.art == Aktion::Massnahme || s.art == Aktion::Sauger;
        const std::string abbildVorher = bMassnahme ? m_doc->DateiAbbild() : std::string();
        switch (s.art) {
        case Aktion::Speichern: {
            if (!m_doc->OnSaveDocument(m_datei)) return "\n save failed:" + Meldungen();
            auto d = std::make_unique<CBrantelDoc>();
            if (!d->OnOpenDocument(m_datei)) return "\n the saved file does not open:" + Meldungen();
            d->SetPathName(m_datei.string());
            // A result that counts on a fan proposal is in no file: the twin would differ by it.
            if (!m_doc->IsSaugerVorschlag()) m_zwilling = std::move(m_doc);
            m_doc = std::move(d);
            break;
        }
        case Aktion::Absturz: {
            if (!m_bKopieSteht || !fs::exists(CBrantelDoc::TempCalcPfad())) return {};
            if (m_doc->IsSaugerVorschlag()) return {};
            m_zwilling = std::move(m_doc);
            m_doc = Wiederhergestellt();
            m_bEigeneKopie = false;  // read, not written, unless the restore wrote it (below)
            break;
        }
        case Aktion::Rueckgaengig:
        case Aktion::Wiederholen:
            m_zwilling.reset();  // the twin's history is another
            Fuehre(s, *m_doc);
            // Only the copy this document wrote is renewed: one it read or another wrote stays.
            m_bKopieSteht = IstAn(Invariante::KopieNachUndo) && m_bEigeneKopie;
            break;
        default:
            if (m_zwilling) Fuehre(s, *m_zwilling);
            Fuehre(s, *m_doc);  // the document's own last: the crash copy is its
            // A run the check refuses leaves the copy it wrote before the check: the input without
            // the records of an earlier run, which no longer belong to a result.
            // A measure writes the copy only through the run it starts; one that changed nothing
            // leaves the copy as it stood.
            if (s.art == Aktion::Rechnen)
                m_bKopieSteht = m_doc->ErgebnisGueltig != 0;
            else if (bMassnahme)
                m_bKopieSteht = brn::DateiStandVon(CBrantelDoc::TempCalcPfad()) != standVorher ||
                                (m_bKopieSteht && m_doc->DateiAbbild() == abbildVorher);
            else if (s.art != Aktion::Bestaetigen)
                m_bKopieSteht = false;
            break;
        }
        if (s.art == Aktion::Speichern)
            m_bEigeneKopie = false;  // another document object now
        else if (brn::DateiStandVon(CBrantelDoc::TempCalcPfad()) != standVorher)
            m_bEigeneKopie = true;
        if (!IstAn(Invariante::Zwilling)) m_zwilling.reset();

        const Zustand jetzt = ZustandVon(*m_doc);
        if (m_zwilling) {
            Zustand soll = ZustandVon(*m_zwilling);
            Zustand ist = jetzt;
            // A restored twin came without them: with no result on either side they are not compared.
            if (m_zwilling->ErgebnisGueltig == 0 && m_doc->ErgebnisGueltig == 0) OhneRechenstand(soll, ist, *m_zwilling, *m_doc);
            fehler("twin that was not saved and opened", Unterschied(soll, ist));
        }
        if (IstAn(Invariante::Bereich) && m_doc->ErgebnisGueltig != 0 && s.art == Aktion::Rechnen) {
            std::string b;
            for (const CMaskenItem& item : m_doc->FillElementBaum())
                if (item.pObjekt && item.pObjekt != &m_doc->Projekt && !EingabeSteht(*item.pObjekt)) b += " " + item.csText;
            fehler("a valid result from input a run must refuse", b);
        }
        // A result that counts on a fan proposal goes into no file and no crash copy.
        const bool bVorschlag = m_doc->IsSaugerVorschlag();
        if (IstAn(Invariante::Wieder) && !bVorschlag) {
            std::string e;
            const auto bytes = projektdatei::Gespeichert(*m_doc);
            auto d = WiederGeoeffnet(std::string(bytes.begin(), bytes.end()), e);
            fehler("saved and opened again", d ? Unterschied(jetzt, ZustandVon(*d)) : "\n  " + e);
        }
        if (IstAn(Invariante::Absturzkopie) && !bVorschlag && m_bKopieSteht && fs::exists(CBrantelDoc::TempCalcPfad())) {
            // A restore takes the copy over as its own. Looked at here, the copy stays the
            // document's, as it is after a crash: the file itself is put back afterwards.
            const fs::path kopie = CBrantelDoc::TempCalcPfad();
            const fs::path behalten = fs::path(kopie).concat(".behalten");
            fs::remove(behalten);
            fs::create_hard_link(kopie, behalten);
            auto d = Wiederhergestellt();
            Zustand soll = jetzt;
            Zustand ist = ZustandVon(*d);
            if (m_doc->ErgebnisGueltig == 0) OhneRechenstand(soll, ist, *m_doc, *d);
            fehler("crash copy restored", Unterschied(soll, ist));
            d.reset();
            fs::rename(behalten, kopie);
        }
        if (IstAn(Invariante::UndoRedo) && m_doc->CanUndo()) {
            m_doc->OnEditUndo();
            if (!m_doc->CanRedo())
                f += "\n undo then redo: nothing to redo after the undo";
            else {
                m_doc->OnEditRedo();
                fehler("undo then redo", Unterschied(jetzt, ZustandVon(*m_doc)));
            }
            m_bKopieSteht = m_bKopieSteht && IstAn(Invariante::KopieNachUndo);
        }
        return f;
    }

    // One sequence: answers the failure with the seed, the file and the steps, empty when it held.
    std::string Folge(std::uint32_t nSeed, const fs::path& datei, std::vector<Schritt> vorgegeben)
    {
        std::mt19937 rng(nSeed);
        const std::string kopf = "seed " + std::to_string(nSeed) + ", " + datei.filename().string();
        std::snprintf(g_laufText, sizeof g_laufText, "%s", kopf.c_str());
        const std::string offen = Oeffne(datei);
        if (!offen.empty()) return kopf + ": " + offen;
        std::vector<Schritt> folge;
        const std::size_t n = vorgegeben.empty() ? kSchritte : vorgegeben.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Schritt s = vorgegeben.empty() ? Ziehe(rng, *m_doc) : vorgegeben[i];
            folge.push_back(s);
            const std::string lauf = kopf + " after " + Text(folge);
            std::snprintf(g_laufText, sizeof g_laufText, "%s", lauf.c_str());
            std::string f;
            m_strZiel.clear();
            try {
                f = Schritt_(s);
            } catch (const std::exception& e) {
                f = std::string("\n threw: ") + e.what();
            } catch (...) {
                f = "\n threw something that is no exception";
            }
            if (!f.empty())
                return lauf + (m_strZiel.empty() ? "" : " (value " + m_strZiel + ")") + f + "\n again: BRN_FOLGE_DATEI=" + datei.filename().string() + " BRN_FOLGE=" + Text(folge);
        }
        return {};
    }

    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    std::unique_ptr<CBrantelDoc> m_zwilling;  // the state before the last save and reopen or restore
    fs::path m_datei;
    bool m_bKopieSteht = false;  // the crash copy was written from the state on screen
    bool m_bEigeneKopie = false;  // the crash copy was written by this document object
    std::string m_strZiel;       // the value the last step typed or proposed
    void (*m_vorherAbbruch)(int) = SIG_DFL;
};

}  // namespace

TEST_F(PlanerFolgen, EveryStepKeepsImageMarksAndResultThroughSaveUndoAndCrashCopy)
{
    std::vector<fs::path> projekte = Projekte();
    ASSERT_GE(projekte.size(), 10u) << "the samples and the fixtures";
    if (const char* nur = Umgebung("BRN_FOLGE_DATEI")) {
        std::erase_if(projekte, [nur](const fs::path& p) { return p.filename() != nur; });
        ASSERT_FALSE(projekte.empty()) << nur;
    }
    std::vector<Schritt> vorgegeben;
    if (const char* folge = Umgebung("BRN_FOLGE")) {
        std::stringstream in(folge);
        for (std::string t; std::getline(in, t, ',');) {
            const std::optional<Schritt> s = LiesSchritt(t);
            ASSERT_TRUE(s.has_value()) << t;
            vorgegeben.push_back(*s);
        }
    }
    const std::uint32_t nErster =
        Umgebung("BRN_FOLGE_SEED") ? static_cast<std::uint32_t>(std::stoul(Umgebung("BRN_FOLGE_SEED"))) : kErsterSeed;
    const int nFolgen = Umgebung("BRN_FOLGEN") ? std::stoi(Umgebung("BRN_FOLGEN")) : (vorgegeben.empty() ? kFolgen : 1);

    int nFehler = 0;
    for (int i = 0; i < nFolgen; ++i) {
        const std::uint32_t nSeed = nErster + static_cast<std::uint32_t>(i);
        const fs::path& datei = projekte[nSeed % projekte.size()];
        const std::string f = Folge(nSeed, datei, vorgegeben);
        if (!f.empty()) {
            ADD_FAILURE() << f;
            if (++nFehler >= 5 && !Umgebung("BRN_FOLGE_ALLE")) break;
        }
    }
}
