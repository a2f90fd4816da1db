#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace brn::test {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brn-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Tests may leave folders without write permission behind.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / std::string(name); }

    // Writes the bytes as they are (no line-end translation).
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path p = m_path / std::string(name);
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    std::string Read(std::string_view name) const
    {
        std::ifstream in(m_path / std::string(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};

// The working folder for the time of a test, and back afterwards whatever happens.
class ImOrdner {
public:
    explicit ImOrdner(const std::filesystem::path& ordner)
    {
        // A test before may have left the process in a folder that is gone.
        std::error_code ec;
        m_vorher = std::filesystem::current_path(ec);
        if (ec) m_vorher = std::filesystem::temp_directory_path();
        std::filesystem::current_path(ordner);
    }
    ~ImOrdner()
    {
        std::error_code ec;
        std::filesystem::current_path(m_vorher, ec);
    }
    ImOrdner(const ImOrdner&) = delete;
    ImOrdner& operator=(const ImOrdner&) = delete;

private:
    std::filesystem::path m_vorher;
};

}  // namespace brn::test
