#pragma once
// A stand-in "xdg-email" that writes the arguments it gets into a file, each ended by a NUL.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QtCore/QByteArray>

#include "app/exchange/MailProgramm.h"
#include "support/TempFolder.h"

namespace brn::test {

// A stand-in mail program in a folder of its own, first on the search path while it lives.
class FakeMailProgramm {
public:
    explicit FakeMailProgramm(int nExitCode = 0, bool bDa = true)
        : m_vorher(qgetenv("PATH")), m_log(m_ordner / "argumente")
    {
        if (bDa) {
            const std::filesystem::path skript = m_ordner / "xdg-email";
            std::ofstream(skript) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\000' \"$a\"; done > '" << m_log.string()
                                  << "'\nexit " << nExitCode << "\n";
            std::filesystem::permissions(skript, std::filesystem::perms::owner_all);
        }
        qputenv("PATH", QByteArray::fromStdString(m_ordner.Path().string()));
        brn::mail::VergissProgramm();
    }
    ~FakeMailProgramm()
    {
        qputenv("PATH", m_vorher);
        brn::mail::VergissProgramm();
    }
    // The arguments of the last call; empty when it was not called.
    std::vector<std::string> Argumente() const
    {
        std::vector<std::string> a;
        std::ifstream in(m_log);
        for (std::string z; std::getline(in, z, '\0');) a.push_back(z);
        return a;
    }

private:
    TempFolder m_ordner;
    QByteArray m_vorher;
    std::filesystem::path m_log;
};

}  // namespace brn::test
