#pragma once
// What makes a file a project file: the extension of its occupancy kind, or a beginning as the
// program writes one.
#include <filesystem>

// The highest file version any program of ours could have written; above it the first bytes
// belong to another kind of file, whatever its name says.
inline constexpr int kDateiVersionHoechstDenkbar = 999;

// Whether the name carries a project file's extension (".bn1", ".bn3", in any case).
bool IstProjektDateiName(const std::filesystem::path& pfad);

// Whether the file begins as a project file does, whatever its name: with a file version some
// program of ours could have written (the crash copy and the exchange file begin so too). Text and
// the report formats never do; a file that is missing or cannot be read does not.
bool IstProjektDateiInhalt(const std::filesystem::path& pfad);
