#pragma once
// Each running program's own folder below the per-user folder "temp". What one run keeps there
// (its crash copy) no other run of the same user overwrites, and a later start tells the folders of
// runs that have gone from those of runs still working: a run holds a lock on its folder for as
// long as it lives, and the system lets go of the lock when the process ends, however it ends.
#include <filesystem>
#include <string_view>
#include <vector>

namespace brn {

// This run's folder "lauf-<process id>-<random>" in UserFolder("temp"), created on first use and
// held while the program runs. Throws std::filesystem::filesystem_error as UserFolder does.
std::filesystem::path EigenerLaufOrdner();

// Where this run's folder stands as far as this run knows, without a look at the disk: empty while
// it has none in UserFolder("temp"). Enough to find a file whose identity the caller knows; what is
// written goes into EigenerLaufOrdner().
std::filesystem::path BekannterLaufOrdner();

// The folders of runs that have gone and left a file of that name, newest file first. This run
// holds them from now on, so another start does not find them too; EntferneLaufOrdner removes
// them. Folders of gone runs without the file are removed at once. Nothing when the per-user
// folder cannot be had.
std::vector<std::filesystem::path> UebernimmVerwaisteLaufOrdner(std::string_view datei);

// A folder UebernimmVerwaisteLaufOrdner gave this run, let go of with what it holds: the next start
// finds it again.
void LasseLaufOrdner(const std::filesystem::path& ordner);

// A folder UebernimmVerwaisteLaufOrdner gave this run, removed now with what it holds.
void EntferneLaufOrdner(const std::filesystem::path& ordner);

// A clean end: removes this run's folder and those it took over, with what they hold. The end of
// the process does the same; only a run that never ends cleanly leaves its folder behind.
void EntferneLaufOrdner();

}  // namespace brn
