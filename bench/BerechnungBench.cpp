// Speed of the calculation runs and of the project file, measured on the sample projects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

#include "BenchUmgebung.h"
#include "calculation/BeispielAnlagen.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CRohr.h"
#include "kernel/CGrunddaten.h"
#include "kernel/SCHICHT.h"
#include "platform/ProfileLauf.h"

namespace {

namespace fs = std::filesystem;
using bench::Umgebung;

void Berechnung(benchmark::State& state, const std::string& datei)
{
    Umgebung u;
    auto doc = u.Oeffne(datei);
    for (auto _ : state) {
        doc->OnBerechnung();
        if (doc->ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
            state.SkipWithError("the sample did not calculate");
            break;
        }
    }
}

// A multiple-occupancy system of that many floors on a common chimney of that diameter, built as
// the samples are.
std::unique_ptr<CBrantelDoc> BaueMehrfach(Umgebung& u, int nGeschosse, double dSchorn)
{
    auto doc = std::make_unique<CBrantelDoc>();
    doc->SetView(u.View());
    beispiel::Mehrfach(*doc, nGeschosse, dSchorn);
    return doc;
}

void BerechnungMehrfach(benchmark::State& state, int nGeschosse, double dSchorn)
{
    Umgebung u;
    auto doc = BaueMehrfach(u, nGeschosse, dSchorn);
    for (auto _ : state) {
        doc->OnBerechnung();
        if (doc->ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
            state.SkipWithError("the system did not calculate");
            break;
        }
    }
}

// The proof alone: every load case or operating state as the command runs them, without the
// copies, the crash copy and the texts around them, but inside an INI run as the command's. The
// command runs once first, so the proof starts from the state the command leaves.
void Nachweis(benchmark::State& state, CBrantelDoc& doc, const Umgebung& u)
{
    doc.OnBerechnung();
    if (doc.ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
        state.SkipWithError("the command did not calculate");
        return;
    }
    for (auto _ : state) {
        // As inside the command: each INI file is checked on disk once per run.
        const brn::CProfileLauf iniLauf;
        CBrantelDoc::Folgebefehle folge;
        if (doc.Mehrfachbelegung != 0)
            doc.BerechnungMF(folge);
        else
            doc.BerechnungEF(folge);
        if (doc.ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
            state.SkipWithError("the proof did not calculate");
            break;
        }
    }
}

// The files renamed into a folder (each write of a file renames a new one over it) since the last look.
// The temporary files' own events are watched too: the kernel merges an event into the one before
// it when both are alike, and two renames onto the same name one after the other would count once.
class Umbenennungen {
public:
    explicit Umbenennungen(const fs::path& ordner)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, ordner.c_str(), IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Umbenennungen()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Umbenennungen(const Umbenennungen&) = delete;
    Umbenennungen& operator=(const Umbenennungen&) = delete;
    bool Bereit() const { return m_fd >= 0; }
    int Seither()
    {
        int n = 0;
        alignas(inotify_event) char puffer[4096];
        for (ssize_t nGelesen; (nGelesen = ::read(m_fd, puffer, sizeof puffer)) > 0;)
            for (ssize_t i = 0; i < nGelesen;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(puffer + i);
                if (ev->mask & IN_MOVED_TO) ++n;
                i += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        return n;
    }

private:
    int m_fd = -1;
};

// The command and its proof alternated in one loop, so that both meet the machine as it is at the
// moment: the counters give each one's time per run, how many proofs the command takes and how
// many files it writes into the crash copy's folder. The edit, when given, changes the input before
// each command, untimed.
void BefehlGegenNachweis(benchmark::State& state, const std::string& datei,
                         const std::function<void(CBrantelDoc&, bool)>& aenderung = {})
{
    using Uhr = std::chrono::steady_clock;
    Umgebung u;
    auto doc = u.Oeffne(datei);
    // The first run may complete derived input; the runs measured start from what it leaves.
    doc->OnBerechnung();
    Umbenennungen dateien(CBrantelDoc::TempCalcPfad().parent_path());
    if (!dateien.Bereit()) {
        state.SkipWithError("the crash copy's folder cannot be watched");
        return;
    }
    Uhr::duration befehl{}, nachweis{};
    int nDateien = 0;
    bool bHin = true;
    for (auto _ : state) {
        if (aenderung) {
            aenderung(*doc, bHin);
            bHin = !bHin;
        }
        const Uhr::time_point t0 = Uhr::now();
        doc->OnBerechnung();
        const Uhr::time_point t1 = Uhr::now();
        {
            const brn::CProfileLauf iniLauf;
            CBrantelDoc::Folgebefehle folge;
            if (doc->Mehrfachbelegung != 0)
                doc->BerechnungMF(folge);
            else
                doc->BerechnungEF(folge);
        }
        const Uhr::time_point t2 = Uhr::now();
        befehl += t1 - t0;
        nachweis += t2 - t1;
        nDateien += dateien.Seither();
        if (doc->ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
            state.SkipWithError("the sample did not calculate");
            break;
        }
    }
    const double nLaeufe = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    const auto ms = [nLaeufe](Uhr::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / nLaeufe;
    };
    state.counters["Befehl_ms"] = ms(befehl);
    state.counters["Nachweis_ms"] = ms(nachweis);
    if (nachweis.count() > 0) state.counters["Nachweise"] = ms(befehl) / ms(nachweis);
    state.counters["Dateien"] = nDateien / nLaeufe;
}

// The same after an edit of the input before each run, as a planner's change on a page leaves it:
// the geodetic height typed one metre up, then back. Each run is a new step (the undo entry, the
// crash copy before the check and with the result after it).
void BefehlNachAenderung(benchmark::State& state, const std::string& datei)
{
    double dHoehe = -1.0;
    BefehlGegenNachweis(state, datei, [&dHoehe](CBrantelDoc& doc, bool bHin) {
        CWDouble& hoehe = doc.Aufbau.Grunddaten.m_cwdGeoHoehe;
        if (dHoehe < 0.0) dHoehe = hoehe.m_dW;
        hoehe.m_dW = bHin ? dHoehe + 1.0 : dHoehe;
        hoehe.m_nStatus = WS_EINGABE;
        doc.SetModifiedFlag(true);
    });
}

void NachweisBeispiel(benchmark::State& state, const std::string& datei)
{
    Umgebung u;
    auto doc = u.Oeffne(datei);
    Nachweis(state, *doc, u);
}

void NachweisMehrfach(benchmark::State& state, int nGeschosse, double dSchorn)
{
    Umgebung u;
    auto doc = BaueMehrfach(u, nGeschosse, dSchorn);
    Nachweis(state, *doc, u);
}

// The catalogue system of the default tables whose round cross-sections the optimisation steps through.
constexpr int kSystemRund = 100;

// The cross-section optimisation as the command runs it: every candidate of the chimney system's
// table from the first on (the run always starts there, so the iterations are alike). The sample's
// chimney sections are marked as of that system; their walls stay as the sample gives them.
void Optimierung(benchmark::State& state, const std::string& datei)
{
    Umgebung u;
    auto doc = u.Oeffne(datei);
    for (auto& s : doc->SchornListe) {
        SCHICHT& schicht = s->m_Wdw.m_aSchicht[0];
        schicht.m_nSysNr = kSystemRund;
        CRohr::SetKatalogSchicht(schicht, 1);
    }
    std::size_t nKandidaten = 0;
    for (auto _ : state) {
        doc->OnQuerschnittOptimieren();
        nKandidaten = doc->ErgebnisListe.size();
        if (doc->ErgebnisGueltig != 1 || nKandidaten == 0) {
            state.SkipWithError("the optimisation did not calculate");
            break;
        }
    }
    state.counters["Kandidaten"] = static_cast<double>(nKandidaten);
}

void Speichern(benchmark::State& state, const std::string& datei)
{
    Umgebung u;
    auto doc = u.Oeffne(datei);
    const fs::path ziel = u.Pfad("Gespeichert" + fs::path(datei).extension().string());
    for (auto _ : state)
        if (!doc->OnSaveDocument(ziel)) {
            state.SkipWithError("save failed");
            break;
        }
}

void Laden(benchmark::State& state, const std::string& datei)
{
    Umgebung u;
    const fs::path quelle = u.Pfad("Quelle" + fs::path(datei).extension().string());
    fs::copy_file(fs::path(BRN_EXAMPLES) / datei, quelle);
    for (auto _ : state) {
        CBrantelDoc doc;
        if (!doc.OnOpenDocument(quelle)) {
            state.SkipWithError("load failed");
            break;
        }
    }
}

// The opening and the proof of the same file alternated in one loop, so that both meet the machine
// as it is at the moment: the opening proves the stored result once, and what it costs beyond that
// proof (Ohne_Nachweis_ms) is what the opening itself costs, as an opening without the proof did.
void LadenGegenNachweis(benchmark::State& state, const std::string& datei)
{
    using Uhr = std::chrono::steady_clock;
    Umgebung u;
    const fs::path quelle = u.Pfad("Quelle" + fs::path(datei).extension().string());
    fs::copy_file(fs::path(BRN_EXAMPLES) / datei, quelle);
    auto doc = u.Oeffne(datei);
    doc->OnBerechnung();
    Uhr::duration laden{}, nachweis{};
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        {
            CBrantelDoc gelesen;
            if (!gelesen.OnOpenDocument(quelle)) {
                state.SkipWithError("load failed");
                break;
            }
        }
        const Uhr::time_point t1 = Uhr::now();
        {
            const brn::CProfileLauf iniLauf;
            CBrantelDoc::Folgebefehle folge;
            if (doc->Mehrfachbelegung != 0)
                doc->BerechnungMF(folge);
            else
                doc->BerechnungEF(folge);
        }
        const Uhr::time_point t2 = Uhr::now();
        laden += t1 - t0;
        nachweis += t2 - t1;
        if (doc->ErgebnisGueltig != 1 || !u.m_meldungen.m_entries.empty()) {
            state.SkipWithError("the sample did not calculate");
            break;
        }
    }
    const double nLaeufe = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    const auto ms = [nLaeufe](Uhr::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / nLaeufe;
    };
    state.counters["Laden_ms"] = ms(laden);
    state.counters["Nachweis_ms"] = ms(nachweis);
    state.counters["Ohne_Nachweis_ms"] = ms(laden - nachweis);
}

}  // namespace

BENCHMARK_CAPTURE(Berechnung, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnung, Holzofen, std::string("Holzofen-Mauerwerk.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnung, LuftAbgas, std::string("Luft-Abgas-konzentrisch.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnung, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnung, GasNebenluft, std::string("Gas-Nebenluft.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Berechnung, Mehrfach12, std::string("Mehrfach-12-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
// Floors 1 and 20 beside the samples' 5 and 12; the chimney widens with the floors it serves.
BENCHMARK_CAPTURE(BerechnungMehrfach, Geschosse1, 1, 0.13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BerechnungMehrfach, Geschosse20, 20, 0.45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, Holzofen, std::string("Holzofen-Mauerwerk.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, LuftAbgas, std::string("Luft-Abgas-konzentrisch.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, GasNebenluft, std::string("Gas-Nebenluft.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisMehrfach, Geschosse1, 1, 0.13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisBeispiel, Mehrfach12, std::string("Mehrfach-12-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NachweisMehrfach, Geschosse20, 20, 0.45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BefehlGegenNachweis, Holzofen, std::string("Holzofen-Mauerwerk.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BefehlGegenNachweis, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BefehlNachAenderung, Holzofen, std::string("Holzofen-Mauerwerk.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BefehlNachAenderung, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimierung, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimierung, Holzofen, std::string("Holzofen-Mauerwerk.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Speichern, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Speichern, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Laden, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Laden, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Laden, Mehrfach12, std::string("Mehrfach-12-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LadenGegenNachweis, GasBrennwert, std::string("Gas-Brennwert-Ueberdruck.bn1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LadenGegenNachweis, Mehrfach5, std::string("Mehrfach-5-Geschosse.bn3"))->Unit(benchmark::kMillisecond);
