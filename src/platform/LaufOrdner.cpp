#include "platform/LaufOrdner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace brn {

namespace {

constexpr std::string_view kPraefix = "lauf-";

// An open folder whose lock this run holds; closing the descriptor lets go of the lock.
struct CGehalten {
    fs::path pfad;
    int fd = -1;
    dev_t geraet = 0;  // the folder the descriptor holds
    ino_t inode = 0;
    CGehalten(fs::path p, int f) : pfad(std::move(p)), fd(f)
    {
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0) {
            geraet = st.st_dev;
            inode = st.st_ino;
        }
    }
    // The path still names the very folder held (not one put in its place).
    bool StehtNoch() const
    {
        struct stat st {};
        return inode != 0 && ::lstat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == geraet &&
               st.st_ino == inode;
    }
    CGehalten(const CGehalten&) = delete;
    CGehalten& operator=(const CGehalten&) = delete;
    ~CGehalten()
    {
        if (fd >= 0) ::close(fd);
    }
};

int OeffneOrdner(const fs::path& pfad)
{
    return ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Let go of only by a clean end: the folders go with it. A run that crashes never gets here, and
// the system lets go of its locks.
class CLaufOrdner {
public:
    CLaufOrdner() = default;
    CLaufOrdner(const CLaufOrdner&) = delete;
    CLaufOrdner& operator=(const CLaufOrdner&) = delete;
    ~CLaufOrdner()
    {
        std::error_code ec;
        if (eigener) fs::remove_all(eigener->pfad, ec);
        for (const auto& g : uebernommen) fs::remove_all(g->pfad, ec);
    }

    std::unique_ptr<CGehalten> eigener;
    std::vector<std::unique_ptr<CGehalten>> uebernommen;

    bool Haelt(const fs::path& pfad) const
    {
        if (eigener && eigener->pfad == pfad) return true;
        return std::any_of(uebernommen.begin(), uebernommen.end(), [&](const auto& g) { return g->pfad == pfad; });
    }
};

// Held for the life of the process: the end of the program lets go of it (and removes the
// folders), a crash leaves them to the next start.
std::unique_ptr<CLaufOrdner>& GehalteneZeiger()
{
    static std::unique_ptr<CLaufOrdner> p;
    return p;
}

CLaufOrdner& Gehaltene()
{
    std::unique_ptr<CLaufOrdner>& p = GehalteneZeiger();
    if (!p) p = std::make_unique<CLaufOrdner>();
    return *p;
}

// The folder is made under a name no start looks at, locked, and only then given its name: a
// folder named "lauf-..." is held from the first moment it can be seen.
std::unique_ptr<CGehalten> NeuerLaufOrdner(const fs::path& temp)
{
    std::string muster = (temp / ".neu-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr)
        throw fs::filesystem_error("cannot create the run's folder", temp, std::error_code(errno, std::generic_category()));
    const fs::path neu(muster);
    const int fd = OeffneOrdner(neu);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code ec(errno, std::generic_category());
        if (fd >= 0) ::close(fd);
        ::rmdir(neu.c_str());
        throw fs::filesystem_error("cannot hold the run's folder", neu, ec);
    }
    auto gehalten = std::make_unique<CGehalten>(neu, fd);
    const std::string zufall = neu.filename().string().substr(5);
    const fs::path ziel = temp / (std::string(kPraefix) + std::to_string(::getpid()) + "-" + zufall);
    if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) != 0) {
        const std::error_code ec(errno, std::generic_category());
        ::rmdir(neu.c_str());
        throw fs::filesystem_error("cannot name the run's folder", ziel, ec);
    }
    gehalten->pfad = ziel;
    return gehalten;
}

// This run's folder when it has one where the per-user folder is now; the disk is not looked at.
const CGehalten* EigenerAmOrt()
{
    const CLaufOrdner& g = Gehaltene();
    return g.eigener && g.eigener->pfad.parent_path() == UserFolderPfad("temp") ? g.eigener.get() : nullptr;
}

}  // namespace

fs::path EigenerLaufOrdner()
{
    // The same folder as long as it stands where the per-user folder is now. Every calculation
    // asks for it: while the held folder itself still stands there, the folders above it (ours,
    // which nobody else may change) need no new look.
    if (const CGehalten* e = EigenerAmOrt(); e && e->StehtNoch()) return e->pfad;
    CLaufOrdner& g = Gehaltene();
    const fs::path temp = UserFolder("temp");
    if (g.eigener) {
        std::error_code ec;
        fs::remove_all(g.eigener->pfad, ec);
        g.eigener.reset();
    }
    g.eigener = NeuerLaufOrdner(temp);
    return g.eigener->pfad;
}

fs::path BekannterLaufOrdner()
{
    try {
        if (const CGehalten* e = EigenerAmOrt()) return e->pfad;
    } catch (const fs::filesystem_error&) {
    }
    return {};
}

std::vector<fs::path> UebernimmVerwaisteLaufOrdner(std::string_view datei)
{
    fs::path temp;
    try {
        temp = UserFolder("temp");
    } catch (const fs::filesystem_error&) {
        return {};
    }
    CLaufOrdner& g = Gehaltene();
    struct CFund {
        fs::path pfad;
        fs::file_time_type zeit;
    };
    std::vector<CFund> funde;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(temp, ec)) {
        const fs::path pfad = e.path();
        if (pfad.filename().string().rfind(kPraefix, 0) != 0 || g.Haelt(pfad)) continue;
        if (!e.is_directory(ec) || e.is_symlink(ec)) continue;
        const int fd = OeffneOrdner(pfad);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // its program is still running
            ::close(fd);
            continue;
        }
        auto gehalten = std::make_unique<CGehalten>(pfad, fd);
        const fs::path kopie = pfad / std::string(datei);
        std::error_code ecKopie;
        if (!fs::is_regular_file(fs::symlink_status(kopie, ecKopie))) {
            // A run that ended before it wrote anything worth keeping.
            fs::remove_all(pfad, ecKopie);
            continue;
        }
        funde.push_back({pfad, fs::last_write_time(kopie, ecKopie)});
        g.uebernommen.push_back(std::move(gehalten));
    }
    std::sort(funde.begin(), funde.end(), [](const CFund& a, const CFund& b) { return a.zeit > b.zeit; });
    std::vector<fs::path> pfade;
    for (const CFund& f : funde) pfade.push_back(f.pfad);
    return pfade;
}

namespace {

// Lets go of a folder taken over; removed first when bEntfernen, while it is still held.
void GibAb(const fs::path& ordner, bool bEntfernen)
{
    std::unique_ptr<CLaufOrdner>& p = GehalteneZeiger();
    if (!p) return;
    auto& liste = p->uebernommen;
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& g) { return g->pfad == ordner; });
    if (it == liste.end()) return;
    if (bEntfernen) {
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
    liste.erase(it);
}

}  // namespace

void LasseLaufOrdner(const fs::path& ordner) { GibAb(ordner, false); }

void EntferneLaufOrdner(const fs::path& ordner) { GibAb(ordner, true); }

void EntferneLaufOrdner() { GehalteneZeiger().reset(); }

}  // namespace brn
