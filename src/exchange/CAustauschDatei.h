#pragma once
// The exchange file of mode BERECHNUNG: a system written in the program's own object
// serialisation (file version, two unused texts, remarks, layout, installation room, heat
// generator, connecting piece, chimney section, project data, chimney head).
#include <filesystem>
#include <string>

class CBrantelDoc;

// An exchange file larger than this is refused: it comes from outside.
inline constexpr std::size_t kAustauschMaxBytes = 16u << 20;

// Reads the exchange file and builds the document's single-occupancy system from it, then posts
// the calculation command. The whole file is read before the document is touched: when it cannot
// be read, is too large, of an unknown version or damaged, the document stays as it was, *fehler
// says why and the answer is false.
bool ImportDatei(CBrantelDoc& doc, const std::filesystem::path& datei, std::string* fehler);
