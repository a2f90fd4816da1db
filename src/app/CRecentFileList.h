#pragma once
// The recent files of the file menu, kept in the application INI file under "Recent File List"
// ("File1" is the newest).
#include <string>
#include <vector>

class CRecentFileList {
public:
    explicit CRecentFileList(int nSize = 16) : m_nSize(nSize) {}

    void ReadList();
    void WriteList() const;
    // Puts the file at the top, by its absolute path; an entry of the same file moves up instead of
    // doubling.
    void Add(const std::string& pfad);
    void Remove(int nIndex);

    int GetSize() const { return m_nSize; }
    const std::vector<std::string>& Dateien() const { return m_dateien; }

private:
    int m_nSize;
    std::vector<std::string> m_dateien;
};
