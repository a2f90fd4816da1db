/*
 * Decides which folders the program reads from and writes to, and does the whole-file reading and
 * writing there. Folder lookups ask ProgramState for an override first and then fall back to the
 * executable's place, the environment or the user database. Per-user folders pass through
 * MakePrivateFolder before their path is handed out. Both public writers share WriteFile, which
 * fills a temporary file beside the target and renames it over the target, so a reader finds
 * either the old content or the new.
 */
#include "platform/Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/ProgramState.h"

namespace fs = std::filesystem;

namespace brn {
namespace {

// Folds ASCII letters only, independent of the locale; bytes of other characters must match
// exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool EndsWithNoCase(std::string_view s, std::string_view tail)
{
    // The length test comes first, since the subtraction would wrap around for a name shorter than
    // the tail.
    return s.size() >= tail.size() && EqualNoCase(s.substr(s.size() - tail.size()), tail);
}

// Reads errno, so it has to be called before any other call that may change it.
std::string ErrnoText(const std::string& what, const fs::path& p)
{
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// The umask without changing it (umask() would have to set it to read it).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The value is octal text after the label; strtoul skips the white space between them.
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    // Used when the status file cannot be read or has no such line.
    return 022;
}

fs::path ExecutableFolder()
{
    // Worked out once and kept, so a later change of the current folder does not move the result.
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec || exe.parent_path().empty()) return fs::current_path(ec);
        return exe.parent_path();
    }();
    return folder;
}

fs::path ConfigHome()
{
    // Relative values are ignored here and for HOME. An empty result means no place was found, and
    // WritableProgramFolder then stays with the install folder.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return fs::path(x);
    if (const char* h = std::getenv("HOME"); h && *h == '/') return fs::path(h) / ".config";
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) return fs::path(pw->pw_dir) / ".config";
    return {};
}

// A folder that only this user can use: created 0700, or an existing real folder of ours that no one
// else can write into (tightened to 0700). A symlink or a folder of someone else is refused, so a name
// planted in a shared temporary folder cannot redirect our files.
void MakePrivateFolder(const fs::path& dir)
{
    // Looked at first: the folder is there on every call but the first, and a failing mkdir costs
    // a calculation command (which asks for its crash copy's folder twice) more than its proof.
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder is seen as a link and fails the
    // folder test below.
    if (::lstat(dir.c_str(), &st) != 0) {
        // EEXIST is accepted because another process may have created the folder since the lstat.
        // The second lstat then fetches what is really there, and the same tests apply to it.
        if (errno != ENOENT || (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST))
            throw fs::filesystem_error("cannot create the folder", dir,
                                       std::error_code(errno, std::generic_category()));
        if (::lstat(dir.c_str(), &st) != 0)
            throw fs::filesystem_error("cannot inspect the folder", dir,
                                       std::error_code(errno, std::generic_category()));
    }
    if (!S_ISDIR(st.st_mode))
        throw fs::filesystem_error("not a folder (a link or file is in its place)", dir,
                                   std::make_error_code(std::errc::not_a_directory));
    if (st.st_uid != geteuid())
        throw fs::filesystem_error("the folder belongs to another user", dir,
                                   std::make_error_code(std::errc::permission_denied));
    // Only folders closed to foreign writing get tightened: 0755 goes on to become 0700, while
    // 0775 is refused here.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        throw fs::filesystem_error("the folder is writable by other users", dir,
                                   std::make_error_code(std::errc::permission_denied));
    if ((st.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0)
        throw fs::filesystem_error("cannot restrict the folder", dir, std::error_code(errno, std::generic_category()));
}

// First use of a separate writable folder: copy the install folder's INI files, keeping any present.
void SeedFromInstallFolder(const fs::path& target)
{
    // Errors are not reported: an install folder that cannot be listed gives no entries, and a
    // file that cannot be copied is passed over.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(InstallFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!EndsWithNoCase(name, ".ini") || !entry.is_regular_file(ec)) continue;
        // The user's copy is the user's to write, also when the install ships its files read-only
        // (a settings file without write permission is not replaced).
        if (fs::copy_file(entry.path(), target / name, fs::copy_options::skip_existing, ec))
            fs::permissions(target / name, fs::perms::owner_write, fs::perm_options::add, ec);
    }
}

}  // namespace

fs::path InstallFolder()
{
    const fs::path& overridden = ProgramState().m_installFolder;
    return overridden.empty() ? ExecutableFolder() : overridden;
}

fs::path KatalogOrdner()
{
    // The data subfolder is optional; without it the install folder itself is answered.
    std::error_code ec;
    const fs::path daten = InstallFolder() / "data";
    return fs::is_directory(daten, ec) ? daten : InstallFolder();
}

fs::path ImProgrammOrdner(const fs::path& ordner)
{
    return ordner.is_absolute() ? ordner : InstallFolder() / ordner;
}

fs::path DatenOrdner()
{
    // Asked anew on each call, so a changed setting takes effect at once. Without one, the current
    // folder counts.
    const std::string pfad = ProgramState().m_ini.GetString("Global", "DatPfad", "");
    if (!pfad.empty()) return pfad;
    std::error_code ec;
    return fs::current_path(ec);
}

fs::path VollerPfad(const fs::path& angegeben)
{
    if (angegeben.empty()) return angegeben;
    std::error_code ec;
    const fs::path voll = fs::absolute(angegeben, ec);
    // Dots are resolved in the text alone, without looking at links: /a/b/../c becomes /a/c. If no
    // absolute path can be formed, the path comes back as given.
    return ec ? angegeben : voll.lexically_normal();
}

// Tries the override, then the install folder if it is writable, then a folder under the user's
// configuration. When the last cannot be found or created, the install folder is returned although
// it is not writable, so a caller must still expect its writes to fail.
fs::path WritableProgramFolder()
{
    const CProgramState& state = ProgramState();
    if (!state.m_writableFolder.empty()) return state.m_writableFolder;
    const fs::path install = InstallFolder();
    if (OrdnerBeschreibbar(install)) return install;

    const fs::path config = ConfigHome();
    if (config.empty()) return install;
    const fs::path folder = config / "brantel";
    std::error_code ec;
    // Noted before the folder is created, because the INI files are copied only on that first
    // occasion. Files added to the install folder later are not brought over.
    const bool existed = fs::is_directory(folder, ec);
    if (!existed) {
        fs::create_directories(folder, ec);
        if (ec) return install;
        fs::permissions(folder, fs::perms::owner_all, ec);
        SeedFromInstallFolder(folder);
    }
    return folder;
}

bool OrdnerBeschreibbar(const fs::path& folder)
{
    // access() also answers EROFS for a read-only mount, which the permission bits do not show.
    return ::access((folder.empty() ? fs::path(".") : folder).c_str(), W_OK | X_OK) == 0;
}

fs::path InstallFile(std::string_view name)
{
    const fs::path ordner = InstallFolder();
    // When no spelling of the name exists, the plain path is still returned, so the caller gets a
    // usable name for a file that is not there.
    if (auto gefunden = FindFileNoCase(ordner, name)) return *gefunden;
    return ordner / std::string(name);
}

namespace {

// Names the parent of the per-user folders without creating it. In the shared temporary folder the
// user id is part of the name, which keeps the users apart.
fs::path UserFolderBasis()
{
    fs::path base = ProgramState().m_userFolder;
    if (!base.empty()) return base;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') return fs::path(runtime) / "brantel";
    return fs::temp_directory_path() / ("brantel-" + std::to_string(geteuid()));
}

}  // namespace

fs::path UserFolderPfad(std::string_view name)
{
    // The name must be a single path component, so the result is always a direct child of the base
    // folder. Anything else throws invalid_argument.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        throw std::invalid_argument("UserFolder: not a plain folder name");
    return UserFolderBasis() / std::string(name);
}

fs::path UserFolder(std::string_view name)
{
    const fs::path folder = UserFolderPfad(name);
    // The parent goes first: mkdir creates one level only, and the inner folder is private only if
    // the one around it is.
    MakePrivateFolder(folder.parent_path());
    MakePrivateFolder(folder);
    return folder;
}

namespace {

// Device and inode tell which file it is, size and time whether its content may have changed. The
// time is one number in nanoseconds: 5 seconds and 250 nanoseconds give 5000000250.
DateiStand StandAus(const struct stat& st)
{
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool WriteFile(const fs::path& file, std::string_view bytes, std::string* error, bool bSync, DateiStand* pStand)
{
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    // The temporary file must lie in the target's folder, because rename cannot move a file to
    // another file system.
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string pattern = (dir / ("." + file.filename().string() + ".tmpXXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp replaces the six X in place, so it needs a writable buffer ending in a null.
    name.push_back('\0');

    const int fd = ::mkstemp(name.data());
    if (fd < 0) return fail(ErrnoText("Cannot create a temporary file in", dir));
    const fs::path temp(name.data());
    // The message is built as the argument, before close and unlink run, so it still shows the
    // errno of the failed call.
    auto failAndRemove = [&](const std::string& text) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(text);
    };

    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked; the loop goes on with the rest and repeats a call
        // that a signal interrupted.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failAndRemove(ErrnoText("Cannot write", temp));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones, not mkstemp's 0600.
    struct stat st {};
    // fchmod does not apply the umask, so it is taken off here: 0666 with umask 022 gives 0644.
    const mode_t mode = ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0) return failAndRemove(ErrnoText("Cannot set the permissions of", temp));
    // The content must reach the disk before the rename, or a crash could leave the new name on a
    // file without its data.
    if (bSync && ::fsync(fd) != 0) return failAndRemove(ErrnoText("Cannot write", temp));
    // The file as written: the rename below moves it, inode and times included, to the target.
    struct stat geschrieben {};
    // Taken from the open descriptor, not from the target after the rename, where another process
    // might already have put a different file.
    if (pStand && ::fstat(fd, &geschrieben) != 0) return failAndRemove(ErrnoText("Cannot write", temp));
    // close can still report a failed write. The descriptor must not be closed a second time, so
    // failAndRemove is not used from here on.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return fail(ErrnoText("Cannot write", temp));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // The text is kept first, since unlink may change errno.
        const std::string text = ErrnoText("Cannot replace", file);
        ::unlink(temp.c_str());
        return fail(text);
    }
    if (pStand) *pStand = StandAus(geschrieben);
    if (!bSync) return true;
    // Syncing the folder makes the rename itself durable. A failure here is not reported, as the
    // target has already been replaced.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error, DateiStand* pStand)
{
    return WriteFile(file, bytes, error, true, pStand);
}

bool WriteFileReplace(const fs::path& file, std::string_view bytes, std::string* error, DateiStand* pStand)
{
    // Without the syncs the replacement is still a single step for other processes, but it may not
    // survive a power failure.
    return WriteFile(file, bytes, error, false, pStand);
}

std::optional<DateiStand> DateiStandVon(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return StandAus(st);
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t maxBytes)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Tested before appending, so data never grows past maxBytes; a file of exactly that size
        // is accepted. Too large and unreadable both give nullopt, while an empty file gives an
        // empty string.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

std::optional<fs::path> FindFileNoCase(const fs::path& folder, std::string_view name)
{
    std::error_code ec;
    const fs::path exact = folder / std::string(name);
    // The exact spelling wins and spares the folder scan.
    if (fs::is_regular_file(exact, ec)) return exact;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (EqualNoCase(entry.path().filename().string(), name) && entry.is_regular_file(ec))
            found.push_back(entry.path());
    }
    if (found.empty()) return std::nullopt;
    // Several spellings of one name: the first in byte order, so the choice does not depend on the file system.
    return *std::min_element(found.begin(), found.end());
}

}  // namespace brn
