#pragma once
// INI files with the semantics of the Windows profile functions: section and key names compare
// without case, a missing file, section or key gives the default, integers read their leading
// digits, a write creates file and section, a null value deletes the key, and every write replaces
// the file atomically. Files are Windows-1252; the strings here are UTF-8.
// A key found twice answers its first entry; quotes around a whole value are dropped on reading.
// A file without any write permission is read-only, as the profile functions take a file with the
// read-only attribute: it is not replaced, by root neither. A write waits a few seconds for another
// program's write (ProgramState().m_nIniSperreMs), then fails. A value that could not be stored is
// answered by the reads of this program until it ends, so what the user chose holds while it runs.
// Reading and writing go through a line reader and editor of our own (a library's save rewrites
// the layout): new lines take the file's line ends and its encoding (UTF-8 only when the file
// already holds UTF-8 text, else Windows-1252). The encoding is decided when a file is read; while the file stays
// as our last write left it, that decision holds, so removing the last byte that decided it changes
// no other value's text.
// Reading and writing classify the lines alike, so a damaged line can hide nothing from one that
// the other sees. A NUL byte ends the text: what follows it is never read and is kept as it is.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

// One key of an edit of several (CProfile::WriteAll).
struct CProfileEintrag {
    std::string section;
    std::string key;
    std::optional<std::string> value;  // nullopt deletes the key
};

class CProfile {
public:
    explicit CProfile(std::filesystem::path file = {});

    const std::filesystem::path& Path() const { return m_path; }
    void SetPath(std::filesystem::path file) { m_path = std::move(file); }

    // Which contents of the file the reads answer from now: equal numbers, equal answers (0: no
    // file). A caller that derives values from many reads may keep them while the number stays.
    std::uint64_t Fassung() const;

    std::string GetString(std::string_view section, std::string_view key, std::string_view def) const;
    // GetPrivateProfileInt: leading blanks, sign and digits ("12abc" gives 12); no digits give def.
    int GetInt(std::string_view section, std::string_view key, int def) const;
    // Text read as a number, ',' taken as the decimal mark ("1,5" gives 1.5); no number gives def.
    double GetDouble(std::string_view section, std::string_view key, double def) const;

    // nullopt deletes the key (every entry of it). Every other line of the file stays byte-identical.
    // Line breaks and NUL bytes in the value become blanks. False for an empty path, a section name
    // with ']' or a line break, a key with '=' or a line break, a file that cannot be read or
    // replaced, a read-only file, a lock another program held longer than waited, or an edit
    // after which the key would not read back as written (the file then stays as it was, and the
    // message sink says so). The other failures are said by the caller (MeldeNichtGespeichert),
    // once for what belongs together.
    bool WriteString(std::string_view section, std::string_view key, std::optional<std::string_view> value);
    bool WriteInt(std::string_view section, std::string_view key, int value);
    // Several keys in one edit of the file: all of them are stored, or none (one replacement of
    // the file, so a reader never sees half of them). False as WriteString.
    bool WriteAll(const std::vector<CProfileEintrag>& eintraege);
    bool DeleteSection(std::string_view section);

    // Why the last write of this object failed ("die Datei ist schreibgeschützt"); empty after
    // one that succeeded.
    const std::string& Fehler() const { return m_fehler; }
    // That failure was told to the user already (a value that would not read back).
    bool FehlerGesagt() const { return m_bGesagt; }

private:
    std::filesystem::path m_path;
    std::string m_fehler;
    bool m_bGesagt = false;
};

// The message for the last failed write of ini: the file, the reason, and that the settings hold
// only until the program ends. One message for all the writes of one choice of the user.
std::string NichtGespeichertText(const CProfile& ini);
// Shows that message through the message sink, unless the failure was told already.
void MeldeNichtGespeichert(const CProfile& ini);

// CBrantelApp::ReadIniString / ReadIniInt / ReadIniDouble on a named INI-format file.
std::string ReadIniString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view def);  // at most 1022 characters, like the 1023-byte buffer
int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int def);
double ReadIniDouble(const std::filesystem::path& file, std::string_view section, std::string_view key, double def);

}  // namespace brn
