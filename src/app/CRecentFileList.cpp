/*
 * Keeps a newest-first list of distinct paths in memory and moves it to and from numbered INI
 * keys. Changes reach the INI only through WriteList, so a caller reads, changes and then writes.
 */
#include "app/CRecentFileList.h"

#include <algorithm>
#include <filesystem>

#include "platform/ProgramState.h"

namespace {
constexpr const char* kAbschnitt = "Recent File List";
std::string Schluessel(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

void CRecentFileList::ReadList()
{
    m_dateien.clear();
    for (int i = 0; i < m_nSize; ++i) {
        std::string pfad = brn::AppIni().GetString(kAbschnitt, Schluessel(i), "");
        // Skipping empty and repeated values closes gaps: with File2 empty, File3 becomes the
        // second entry.
        if (!pfad.empty() && std::find(m_dateien.begin(), m_dateien.end(), pfad) == m_dateien.end())
            m_dateien.push_back(std::move(pfad));
    }
}

void CRecentFileList::WriteList() const
{
    // Covers all m_nSize keys, so a list that has shrunk also updates the keys of its old tail.
    for (int i = 0; i < m_nSize; ++i) {
        if (static_cast<std::size_t>(i) < m_dateien.size())
            brn::AppIni().WriteString(kAbschnitt, Schluessel(i), m_dateien[static_cast<std::size_t>(i)]);
        else
            brn::AppIni().WriteString(kAbschnitt, Schluessel(i), std::nullopt);
    }
}

void CRecentFileList::Add(const std::string& pfad)
{
    if (pfad.empty()) return;
    // The list outlives the working folder it was started from: a name relative to that folder
    // could not be opened from the next one.
    std::error_code ec;
    std::filesystem::path absolut = std::filesystem::absolute(pfad, ec);
    const std::string eintrag = ec ? pfad : absolut.lexically_normal().string();
    // Duplicates are found by exact text, hence only after the path is made absolute and
    // normalised.
    std::erase(m_dateien, eintrag);
    m_dateien.insert(m_dateien.begin(), eintrag);
    if (m_dateien.size() > static_cast<std::size_t>(m_nSize)) m_dateien.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_dateien.size())
        m_dateien.erase(m_dateien.begin() + nIndex);
}
