#pragma once
// The program's folders and safe file writing.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brn {

// Folder of the executable (or the override in the program state).
std::filesystem::path InstallFolder();
// The catalogue tables shipped with the program: the folder "data" beside the executable, or the
// install folder itself when there is no such folder.
std::filesystem::path KatalogOrdner();
// A folder named in a setting: an absolute one as it stands, a relative one below the install
// folder (never below the working folder, which depends on how the program was started).
std::filesystem::path ImProgrammOrdner(const std::filesystem::path& ordner);
// The folder of the user's projects, where the open and save dialogs start: INI "Global"/"DatPfad",
// else the working folder.
std::filesystem::path DatenOrdner();
// A file named by the user (on the command line, say) with its full path: a bare name or a relative
// path is taken in the working folder now, which may change later. Empty stays empty.
std::filesystem::path VollerPfad(const std::filesystem::path& angegeben);
// The install folder when it is writable, else $XDG_CONFIG_HOME/brantel (seeded from the install
// folder's INI files on first use).
std::filesystem::path WritableProgramFolder();
// True when the program may create and replace files in the folder: it exists, and neither its
// permissions nor a read-only file system forbid writing.
bool OrdnerBeschreibbar(const std::filesystem::path& folder);
// A file delivered with the program (a notice, a program beside this one): in the install folder,
// found without regard to case; the path it would have there when it is missing. The writable
// program folder holds what the program and the user write, not what ships.
std::filesystem::path InstallFile(std::string_view name);
// A per-user folder of the program, created with owner-only permissions: "temp" for the crash
// copy and the trace, "exchange" for exchange files. It lies in $XDG_RUNTIME_DIR/brantel, else in
// <temp>/brantel-<uid>. Throws std::filesystem::filesystem_error when the folder or its parent is a
// link, belongs to someone else or is writable by others (nothing is written there then).
std::filesystem::path UserFolder(std::string_view name);
// Where UserFolder(name) lies, without making or checking it.
std::filesystem::path UserFolderPfad(std::string_view name);

// What tells one state of a file from another: a rewrite gives a new file (and inode) or a new
// modification time.
struct DateiStand {
    unsigned long long nGeraet = 0;
    unsigned long long nInode = 0;
    long long nGroesse = 0;
    long long nGeaendert = 0;  // ns since the epoch
    bool operator==(const DateiStand&) const = default;
};
// The state of the file; nullopt when there is none.
std::optional<DateiStand> DateiStandVon(const std::filesystem::path& file);

// Writes the bytes to a temporary file in the same folder, then renames it over the target. A
// replaced file keeps its permissions. On failure the target is untouched and *error says why.
// Waits for the disk (file and folder) before it answers, so the file also outlives a machine crash.
// pStand receives the state of the file written.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                     DateiStand* pStand = nullptr);
// The same without waiting for the disk: the file outlives a crash of the program, not of the
// machine. For copies that guard a run, written often, where the wait would cost more than they save.
// pStand receives the state of the file written.
bool WriteFileReplace(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                      DateiStand* pStand = nullptr);
// The whole file, nullopt when it cannot be read or is larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes = 64u << 20);
// A file of that name in the folder, found without regard to case; nullopt when there is none.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace brn
