#pragma once
// Project files in tests: whole files read and written as bytes, and a document's stored state.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/CBrantelDoc.h"
#include "platform/Archive.h"
#include "platform/ProgramState.h"

namespace projektdatei {

using Bytes = std::vector<std::uint8_t>;

inline Bytes LiesDatei(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void SchreibDatei(const std::filesystem::path& p, const Bytes& b)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The file as an earlier version wrote it: our own part at its end ("BRNZ", version, length,
// content) cut off. Unchanged when it has none.
inline Bytes OhneZusatz(Bytes b)
{
    constexpr std::size_t kKopf = 12;
    for (std::size_t i = b.size() >= kKopf ? b.size() - kKopf + 1 : 0; i-- > 0;) {
        if (b[i] != 'B' || b[i + 1] != 'R' || b[i + 2] != 'N' || b[i + 3] != 'Z') continue;
        const std::size_t n = b[i + 8] | (b[i + 9] << 8) | (b[i + 10] << 16) | (static_cast<std::size_t>(b[i + 11]) << 24);
        if (i + kKopf + n != b.size()) continue;
        b.resize(i);
        break;
    }
    return b;
}

// The document as it would be stored, for comparing states; the store leaves no trace.
inline Bytes Gespeichert(CBrantelDoc& d)
{
    brn::CArchive ar(std::string("vergleich.bn1"), CBrantelDoc::DATEI_VERSION);
    const int nExport = d.ExportFaellig;
    const bool bVollstaendig = brn::ProgramState().m_dateiVollstaendig;
    d.Serialize(ar);
    d.ExportFaellig = nExport;
    brn::ProgramState().m_dateiVollstaendig = bVollstaendig;
    return ar.Bytes();
}

// Where the result flag stands in a project file of the current version: after the file's
// settings and flags and the layout, as the program reads them.
inline std::size_t ErgebnisFlagStelle(const Bytes& datei)
{
    brn::CArchive ar(datei, "projekt");
    std::int32_t nVersion = 0;
    ar >> nVersion;
    ar.SetFileVersion(nVersion);
    // restrictive mode, limit setting, occupancy, condensation, Wmin, gas constant
    for (int i = 0; i < 6; ++i) {
        std::int32_t n = 0;
        ar >> n;
    }
    CAufBauE aufbau;
    aufbau.Serialize(ar);
    return ar.Position();
}

// The result flag a project file of the current version holds (a 32-bit little-endian int).
inline int ErgebnisFlagInDatei(const std::filesystem::path& p)
{
    const Bytes b = LiesDatei(p);
    const std::size_t i = ErgebnisFlagStelle(b);
    if (i + 4 > b.size()) return -1;
    return static_cast<int>(static_cast<std::uint32_t>(b[i]) | static_cast<std::uint32_t>(b[i + 1]) << 8 |
                            static_cast<std::uint32_t>(b[i + 2]) << 16 | static_cast<std::uint32_t>(b[i + 3]) << 24);
}

}  // namespace projektdatei
