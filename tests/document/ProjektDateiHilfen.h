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

}  // namespace projektdatei
