#pragma once
// Stand-ins for the outside programs: small shell scripts under the programs' given names.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Folders.h"

namespace brn::test {

// An executable script with the body after its "#!/bin/sh" line.
inline void SchreibeSkript(const std::filesystem::path& datei, const std::string& rumpf)
{
    std::ofstream(datei, std::ios::binary) << "#!/bin/sh\n" << rumpf;
    ::chmod(datei.c_str(), 0755);
}

// The file's content once it has appeared (programs started on their own write it later).
inline std::string WarteAufDatei(const std::filesystem::path& datei, int nMs = 10000)
{
    for (int i = 0; i < nMs / 20; ++i) {
        std::error_code ec;
        if (std::filesystem::exists(datei, ec)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // written to its end
            return brn::ReadWholeFile(datei).value_or("");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "<missing>";
}

}  // namespace brn::test
