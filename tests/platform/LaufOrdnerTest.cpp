#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/LaufOrdner.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKopie = "BrnTempCalc.$$$";

class LaufOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_userFolder = m_tmp.Path() / "user";
        m_temp = brn::UserFolder("temp");
    }
    void TearDown() override { brn::EntferneLaufOrdner(); }

    // The folder of another run that has gone, with a crash copy written at the given age.
    fs::path Verwaist(const std::string& name, std::chrono::seconds alter, bool bMitKopie = true)
    {
        const fs::path ordner = m_temp / name;
        fs::create_directory(ordner);
        if (bMitKopie) {
            m_tmp.Write(fs::relative(ordner / kKopie, m_tmp.Path()).string(), name);
            fs::last_write_time(ordner / kKopie, fs::file_time_type::clock::now() - alter);
        }
        return ordner;
    }

    brn::test::TempFolder m_tmp;
    fs::path m_temp;
};

// The run's own folder is named after its process, lies in the user's temporary folder, stays
// the same while the run lasts and is not offered to anybody as left behind.
TEST_F(LaufOrdner, TheOwnFolderIsNamedAfterTheProcessAndNeverTakenForAGoneRun)
{
    const fs::path eigener = brn::EigenerLaufOrdner();
    EXPECT_EQ(eigener.parent_path(), m_temp);
    EXPECT_EQ(eigener.filename().string().rfind("lauf-" + std::to_string(::getpid()) + "-", 0), 0u) << eigener;
    EXPECT_EQ(brn::EigenerLaufOrdner(), eigener);
    m_tmp.Write(fs::relative(eigener / kKopie, m_tmp.Path()).string(), "x");
    EXPECT_TRUE(brn::UebernimmVerwaisteLaufOrdner(kKopie).empty());

    brn::EntferneLaufOrdner();
    EXPECT_FALSE(fs::exists(eigener));
}

// A folder that someone removed, or put another in its place, is no longer the run's: the run
// makes a new one of its own rather than write into what stands under the old name.
TEST_F(LaufOrdner, AFolderPutInPlaceOfTheOwnIsNotTaken)
{
    const fs::path erster = brn::EigenerLaufOrdner();
    fs::rename(erster, m_temp / "weg");
    fs::create_directory(erster);
    fs::permissions(erster, fs::perms::owner_all);
    const fs::path zweiter = brn::EigenerLaufOrdner();
    EXPECT_NE(zweiter, erster);
    EXPECT_EQ(zweiter.parent_path(), m_temp);
    EXPECT_EQ(brn::EigenerLaufOrdner(), zweiter);

    fs::remove_all(zweiter);
    const fs::path dritter = brn::EigenerLaufOrdner();
    EXPECT_NE(dritter, zweiter);
    EXPECT_TRUE(fs::is_directory(dritter));
    brn::EntferneLaufOrdner();
}

// Only runs that have gone are found, the newest copy first, and each once: the folder of a
// program still running (it holds the lock) stays as it is. A gone run without a copy is cleared
// away. The clean end removes what it took over and nothing of the running program.
TEST_F(LaufOrdner, OnlyGoneRunsAreTakenOverOnceNewestFirst)
{
    const fs::path alt = Verwaist("lauf-101-aaaaaa", std::chrono::seconds(3600));
    const fs::path neu = Verwaist("lauf-102-bbbbbb", std::chrono::seconds(60));
    const fs::path leer = Verwaist("lauf-103-cccccc", std::chrono::seconds(0), false);
    const fs::path laufend = Verwaist("lauf-104-dddddd", std::chrono::seconds(0));
    const fs::path fremd = Verwaist("anderes", std::chrono::seconds(0));
    const int fd = ::open(laufend.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(brn::UebernimmVerwaisteLaufOrdner(kKopie), (std::vector<fs::path>{neu, alt}));
    EXPECT_FALSE(fs::exists(leer));
    EXPECT_TRUE(brn::UebernimmVerwaisteLaufOrdner(kKopie).empty()) << "taken over already";

    brn::EntferneLaufOrdner();
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_FALSE(fs::exists(neu));
    EXPECT_TRUE(fs::exists(laufend / kKopie));
    EXPECT_TRUE(fs::exists(fremd / kKopie));

    // The running program has gone now: the next start finds its copy.
    ::close(fd);
    EXPECT_EQ(brn::UebernimmVerwaisteLaufOrdner(kKopie), std::vector<fs::path>{laufend});
}

}  // namespace
