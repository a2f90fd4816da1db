#pragma once
// The page margins of a report form: keys "xOffset" (left) and "yOffset" (top) of its section
// "Layout", in 1/10000 cm; shown in cm.
#include <filesystem>

namespace brn::reports {

struct FormularRaender {
    double dOben = 0.0;   // cm
    double dLinks = 0.0;  // cm
};

// The margins of the form; a missing key reads 0, a negative number as the unsigned 32-bit number
// it was written as.
FormularRaender LeseRaender(const std::filesystem::path& form);

// Rewrites the margins: first a backup beside the form (its name without the last letter, an older
// backup overwritten), then only the "xOffset" and "yOffset" lines of the "Layout" sections are
// replaced, each keeping its line end; every other byte stays, and a missing key is not added. The form is replaced safely (temporary file,
// then rename). False when the backup or the form cannot be written; the form then is unchanged.
bool SchreibeRaender(const std::filesystem::path& form, const FormularRaender& raender);

// The backup's path: the form's path without its last character.
std::filesystem::path RaenderSicherung(const std::filesystem::path& form);

}  // namespace brn::reports
