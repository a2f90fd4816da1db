#pragma once
// What makes a file a project file by its name: the extension of its occupancy kind.
#include <filesystem>

// Whether the name carries a project file's extension (".bn1", ".bn3", in any case).
bool IstProjektDateiName(const std::filesystem::path& pfad);
