#pragma once
// The table file of standard inner dimensions: INI "INNENTAB"/"DatName"; its default "INNENTAB"
// names "INNENTAB.INI" in the writable program folder. The section's table loader reads it, the
// inner-dimension selection writes it.
#include <filesystem>

std::filesystem::path InnenTabDatei();
