// What an undo step costs while floors are kept for their return: an edit of one chimney section
// and the snapshot the step keeps of the document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchUmgebung.h"
#include "document/BelegungenAendern.h"
#include "document/ProjektDateiHilfen.h"
#include "document/CBrantelDoc.h"

namespace {

namespace fs = std::filesystem;
using bench::Umgebung;

// The occupancy page's change of the number of floors, taken over: a floor that goes leaves its row
// empty, a floor that comes starts with the row of the floor below it.
bool Belegungen(CBrantelDoc& doc, int n)
{
    CAufBauE kopie;
    kopie = doc.Aufbau;
    return belegung::Aendere(doc, kopie, n) && doc.TakeAufbauSeiten(kopie);
}

// The twelve-floor sample grown to nGeschosse floors and cut to two, so that nGeschosse - 2 floors
// wait for their return; with bOhneWegEtagen saved as an earlier version wrote it and opened again
// first, which keeps none: the same system. A step costs the same whatever the number of floors kept.
void EditUndUndoSchritt(benchmark::State& state, int nGeschosse, bool bOhneWegEtagen)
{
    Umgebung u;
    auto doc = u.Oeffne("Mehrfach-12-Geschosse.bn3");
    if (!Belegungen(*doc, nGeschosse) || !Belegungen(*doc, 2) || doc->SchornListe.size() != 2) {
        state.SkipWithError("the floors did not change");
        return;
    }
    if (bOhneWegEtagen) {
        const fs::path datei = u.Pfad("Zwei.bn3");
        if (!doc->OnSaveDocument(datei)) {
            state.SkipWithError("the project was not saved");
            return;
        }
        // As an earlier version wrote it: the floors kept for their return are not in the file.
        projektdatei::SchreibDatei(datei, projektdatei::OhneZusatz(projektdatei::LiesDatei(datei)));
        doc = std::make_unique<CBrantelDoc>();
        doc->SetView(u.View());
        if (!doc->OnOpenDocument(datei)) {
            state.SkipWithError("the project did not open again");
            return;
        }
    }
    CSchorn& s = *doc->SchornListe.back();
    double dSchritt = 0.001;
    for (auto _ : state) {
        s.m_cwdDh.m_dW += dSchritt;
        dSchritt = -dSchritt;
        doc->UndoRedo.Push(*doc);
    }
    benchmark::DoNotOptimize(doc->UndoRedo.CanUndo());
}

}  // namespace

BENCHMARK_CAPTURE(EditUndUndoSchritt, ZwanzigGeschosseBehalten, 22, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditUndUndoSchritt, ZehnGeschosseBehalten, 12, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditUndUndoSchritt, KeineGeschosseBehalten, 22, true)->Unit(benchmark::kMillisecond);
