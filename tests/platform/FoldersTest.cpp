/*
 * Exercises the folder and file helpers against real temporary folders: creating the private user
 * folder, replacing files, reading them whole, finding them without regard to case, and choosing
 * the install and writable folders. The folder choices depend on the global program state, so the
 * tests that override it reset it before and after. Both file writers go through the same checks
 * by way of tables of function pointers. Two tests depend on whether the process runs as root and
 * skip themselves otherwise.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Uses lstat, so a symbolic link would report its own mode and not its target's. The mask drops
// the file type and keeps the permission bits. If lstat fails, the zeroed struct gives 0, which
// matches none of the modes expected here.
mode_t ModeOf(const fs::path& p)
{
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class UserFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        // The folder is only named here, not created: each test first puts in its place what it
        // needs, or leaves it missing.
        brn::ProgramState().m_userFolder = m_tmp / "user";
    }
    void TearDown() override { brn::ResetProgramState(); }
    brn::test::TempFolder m_tmp;
};

TEST_F(UserFolderTest, IsCreatedForTheOwnerOnly)
{
    const fs::path temp = brn::UserFolder("temp");
    EXPECT_EQ(temp, m_tmp / "user" / "temp");
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(ModeOf(m_tmp / "user"), 0700u);
    EXPECT_EQ(ModeOf(temp), 0700u);
    EXPECT_EQ(brn::UserFolder("temp"), temp);  // a second call finds it
}

TEST_F(UserFolderTest, AReadableFolderOfOursIsTightened)
{
    // The mode is set by a separate chmod because the one create_directory gives depends on the
    // umask. With 0755 others can read but not write, and such a folder is repaired; compare 0777
    // below, which is refused.
    fs::create_directory(m_tmp / "user");
    ::chmod((m_tmp / "user").c_str(), 0755);
    brn::UserFolder("exchange");
    EXPECT_EQ(ModeOf(m_tmp / "user"), 0700u);
}

TEST_F(UserFolderTest, APlantedLinkIsNotFollowed)
{
    fs::create_directory(m_tmp / "elsewhere");
    // The target is a real directory, so a check that followed links would accept it. The last
    // expectation shows that nothing was created through the link before the throw.
    fs::create_directory_symlink(m_tmp / "elsewhere", m_tmp / "user");
    EXPECT_THROW(brn::UserFolder("temp"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(m_tmp / "elsewhere" / "temp"));
}

TEST_F(UserFolderTest, APlantedLinkAsSubfolderIsNotFollowed)
{
    // The parent is made a real folder with mode 0700, so that the link below it is the only
    // reason left for the refusal.
    fs::create_directory(m_tmp / "user", m_tmp.Path());
    ::chmod((m_tmp / "user").c_str(), 0700);
    fs::create_directory(m_tmp / "elsewhere");
    fs::create_directory_symlink(m_tmp / "elsewhere", m_tmp / "user" / "temp");
    EXPECT_THROW(brn::UserFolder("temp"), fs::filesystem_error);
}

TEST_F(UserFolderTest, AFolderOthersCanWriteIsRefused)
{
    fs::create_directory(m_tmp / "user");
    ::chmod((m_tmp / "user").c_str(), 0777);
    EXPECT_THROW(brn::UserFolder("temp"), fs::filesystem_error);
    // The refusal must come before any subfolder is made, not after.
    EXPECT_FALSE(fs::exists(m_tmp / "user" / "temp"));
}

TEST_F(UserFolderTest, AFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    fs::create_directory(m_tmp / "user");
    ::chmod((m_tmp / "user").c_str(), 0700);
    // Asserted because without the change of owner this would be an ordinary 0700 folder of ours,
    // and the expected throw would test nothing.
    ASSERT_EQ(::chown((m_tmp / "user").c_str(), 65534, 65534), 0);
    EXPECT_THROW(brn::UserFolder("temp"), fs::filesystem_error);
}

TEST_F(UserFolderTest, OnlyPlainNamesAreTaken)
{
    // A bad name is told apart from a bad folder by the exception type. "" and "." would mean the
    // user folder itself, ".." and "../x" lead out of it, and "a/b" is more than one level.
    for (const char* name : {"", ".", "..", "a/b", "../x"}) EXPECT_THROW(brn::UserFolder(name), std::invalid_argument) << name;
}

// The writer that waits for the disk and the one that does not replace a file alike.
using Schreiber = bool (*)(const fs::path&, std::string_view, std::string*);
// Both writers also take a fourth parameter for the file state, as the next test shows. The
// lambdas leave it out, since a default argument is not part of a function pointer's type.
const std::pair<const char*, Schreiber> kSchreiber[] = {{"WriteFileAtomic", [](const fs::path& f, std::string_view b, std::string* e) {
                                                             return brn::WriteFileAtomic(f, b, e);
                                                         }},
                                                        {"WriteFileReplace", [](const fs::path& f, std::string_view b, std::string* e) {
                                                             return brn::WriteFileReplace(f, b, e);
                                                         }}};

// The state a write reports is the file's as it stands, and a rewrite of the same bytes changes it.
TEST(Folders, TheStateOfAWrittenFileTellsARewriteApart)
{
    using MitStand = bool (*)(const fs::path&, std::string_view, std::string*, brn::DateiStand*);
    const std::pair<const char*, MitStand> schreiber[] = {{"WriteFileAtomic", brn::WriteFileAtomic},
                                                         {"WriteFileReplace", brn::WriteFileReplace}};
    for (const auto& [name, schreibe] : schreiber) {
        brn::test::TempFolder ordner;
        const fs::path datei = ordner.Path() / "kopie.tmp";
        EXPECT_FALSE(brn::DateiStandVon(datei).has_value()) << name;
        brn::DateiStand erster;
        ASSERT_TRUE(schreibe(datei, "abc", nullptr, &erster)) << name;
        EXPECT_EQ(brn::DateiStandVon(datei), erster) << name;
        brn::DateiStand zweiter;
        // The same three bytes are written again, so neither size nor contents can tell the two
        // states apart.
        ASSERT_TRUE(schreibe(datei, "abc", nullptr, &zweiter)) << name;
        EXPECT_EQ(brn::DateiStandVon(datei), zweiter) << name;
        EXPECT_NE(zweiter, erster) << name;
    }
}

TEST(Folders, WriteFileAtomicReplacesTheFileAndKeepsItsPermissions)
{
    for (const auto& [name, schreibe] : kSchreiber) {
        brn::test::TempFolder tmp;
        // Starts from an existing file whose mode is then set to 0640, so that the permissions
        // checked at the end can only have come from the old file.
        const fs::path file = tmp.Write("a.ini", "old");
        ::chmod(file.c_str(), 0640);
        struct stat before {};
        ::stat(file.c_str(), &before);

        ASSERT_TRUE(schreibe(file, "new", nullptr)) << name;
        struct stat after {};
        ::stat(file.c_str(), &after);
        EXPECT_EQ(tmp.Read("a.ini"), "new") << name;
        // A new file renamed into place, not the old one rewritten.
        EXPECT_NE(before.st_ino, after.st_ino) << name;
        EXPECT_EQ(ModeOf(file), 0640u) << name;
        // No temporary left.
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1) << name;
    }
}

TEST(Folders, WriteFileAtomicFailsWithoutTouchingAnything)
{
    for (const auto& [name, schreibe] : kSchreiber) {
        brn::test::TempFolder tmp;
        std::string error;
        // The parent folder does not exist. The writer must report this with a text and must not
        // create the folder itself.
        EXPECT_FALSE(schreibe(tmp / "missing" / "a.ini", "x", &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_FALSE(fs::exists(tmp / "missing")) << name;
    }
}

TEST(Folders, ReadWholeFileKeepsBytesAndHonoursTheLimit)
{
    brn::test::TempFolder tmp;
    // The length is given because the text holds a NUL: without it the string would end after "a".
    tmp.Write("b.bin", std::string("a\0\r\nb", 5));
    EXPECT_EQ(brn::ReadWholeFile(tmp / "b.bin"), std::string("a\0\r\nb", 5));
    // Five bytes against a limit of 4 give no value at all, not the first four bytes.
    EXPECT_EQ(brn::ReadWholeFile(tmp / "b.bin", 4), std::nullopt);
    EXPECT_EQ(brn::ReadWholeFile(tmp / "none"), std::nullopt);
    EXPECT_EQ(brn::ReadWholeFile(tmp.Path()), std::nullopt);  // a folder
}

TEST(Folders, FindFileNoCase)
{
    brn::test::TempFolder tmp;
    tmp.Write("BRST.DBF", "");
    // Two names that differ only in case can exist side by side only on a case-sensitive file
    // system, which this test therefore needs.
    tmp.Write("Brst.dbt", "");
    tmp.Write("brst.dbt", "");
    fs::create_directory(tmp / "WAERMEDB.DBF");
    EXPECT_EQ(brn::FindFileNoCase(tmp.Path(), "brst.dbf"), tmp / "BRST.DBF");
    EXPECT_EQ(brn::FindFileNoCase(tmp.Path(), "brst.dbt"), tmp / "brst.dbt");  // the exact spelling first
    // Neither file is spelled "BRST.DBT". 'B' (0x42) sorts before 'b' (0x62), so "Brst.dbt" wins.
    EXPECT_EQ(brn::FindFileNoCase(tmp.Path(), "BRST.DBT"), tmp / "Brst.dbt");  // else the first in byte order
    EXPECT_EQ(brn::FindFileNoCase(tmp.Path(), "waermedb.dbf"), std::nullopt);  // folders are no files
    EXPECT_EQ(brn::FindFileNoCase(tmp.Path(), "sauger.dbf"), std::nullopt);
    EXPECT_EQ(brn::FindFileNoCase(tmp / "none", "x"), std::nullopt);
}

TEST(Folders, InstallFolderIsTheExecutablesFolderUnlessOverridden)
{
    brn::ResetProgramState();
    // Relies on the test program being named test_platform; a renamed target needs the same change
    // here.
    EXPECT_TRUE(fs::exists(brn::InstallFolder() / "test_platform"));
    brn::ProgramState().m_installFolder = "/opt/brantel";
    EXPECT_EQ(brn::InstallFolder(), fs::path("/opt/brantel"));
    // There is no fixture to clean up here, so the override must be taken back by hand or later
    // tests would see it.
    brn::ResetProgramState();
}

class WritableFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        // Copied before setenv replaces the value. The optional keeps "not set" apart from "set
        // but empty", so TearDown can restore either.
        if (const char* x = std::getenv("XDG_CONFIG_HOME")) m_oldConfig = x;
        ::setenv("XDG_CONFIG_HOME", (m_tmp / "config").c_str(), 1);
        fs::create_directory(m_tmp / "install");
        brn::ProgramState().m_installFolder = m_tmp / "install";
    }
    void TearDown() override
    {
        if (m_oldConfig) ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        brn::ResetProgramState();
    }
    brn::test::TempFolder m_tmp;
    std::optional<std::string> m_oldConfig;
};

TEST_F(WritableFolderTest, IsTheInstallFolderWhenThatIsWritable)
{
    EXPECT_EQ(brn::WritableProgramFolder(), m_tmp / "install");
}

TEST_F(WritableFolderTest, ElseAConfigFolderSeededWithTheIniFiles)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root can write into every folder";
    // Both files must be written before the folder loses its write permission. The second one is
    // there to show that only the INI file is copied, not the program beside it.
    m_tmp.Write("install/Brantel5_6.INI", "[Global]\r\n");
    m_tmp.Write("install/brantel", "program");
    ::chmod((m_tmp / "install").c_str(), 0555);
    const fs::path w = brn::WritableProgramFolder();
    EXPECT_EQ(w, m_tmp / "config" / "brantel");
    EXPECT_EQ(m_tmp.Read("config/brantel/Brantel5_6.INI"), "[Global]\r\n");
    EXPECT_FALSE(fs::exists(w / "brantel"));
}

}  // namespace
