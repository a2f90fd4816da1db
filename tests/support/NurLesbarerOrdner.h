#pragma once
// A folder made read-only for a test, as a locked-down settings folder or a packaged install is:
// by its permissions for a user; for root, whom they do not stop, by a read-only bind mount that
// only the test's thread sees (a mount namespace of its own, kept from the one the test started
// in). Undone at the end of the scope. Gelungen() is false where neither can be done.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace brn::test {

class NurLesbarerOrdner {
public:
    explicit NurLesbarerOrdner(std::filesystem::path ordner) : m_ordner(std::move(ordner))
    {
        if (::geteuid() != 0) {
            m_bChmod = ::chmod(m_ordner.c_str(), 0555) == 0;
        } else if (::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(m_ordner.c_str(), m_ordner.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            m_bMount = true;
            ::mount(nullptr, m_ordner.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        }
        m_bGelungen = (m_bChmod || m_bMount) && ::access(m_ordner.c_str(), W_OK) != 0;
    }
    ~NurLesbarerOrdner() { Aufheben(); }
    NurLesbarerOrdner(const NurLesbarerOrdner&) = delete;
    NurLesbarerOrdner& operator=(const NurLesbarerOrdner&) = delete;

    bool Gelungen() const { return m_bGelungen; }
    // Writable again.
    void Aufheben()
    {
        if (m_bMount) ::umount2(m_ordner.c_str(), MNT_DETACH);
        if (m_bChmod) ::chmod(m_ordner.c_str(), 0755);
        m_bMount = m_bChmod = false;
    }

private:
    std::filesystem::path m_ordner;
    bool m_bChmod = false;
    bool m_bMount = false;
    bool m_bGelungen = false;
};

}  // namespace brn::test
