#pragma once
// The surroundings a sample project needs: an INI file and copies of the default catalogues in a
// temporary folder, the catalogues open and the fuels loaded. Samples open from copies, so nothing
// under data/examples changes.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace brn::test {

class CBeispielUmgebung {
public:
    CBeispielUmgebung()
    {
        namespace fs = std::filesystem;
        brn::AppIni().SetPath(m_ordner.Path() / "BRANTEL5_6.INI");
        const fs::path db = m_ordner.Path() / "db";
        fs::create_directories(db);
        for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD))
            if (e.is_regular_file()) fs::copy_file(e.path(), db / e.path().filename());
        brn::AppIni().WriteString("Datenbank", "Pfad", db.string());
        // The database folder is read once per run: an earlier sample's folder is gone.
        brn::ProgramState().m_dbBasisPfad.reset();
        Datenbank().OpenTabellen();
        if (Datenbank().m_pBRST) Datenbank().m_pBRST->LoadBrennstoffe(0);
    }
    ~CBeispielUmgebung()
    {
        Brennstoffe().Clear();
        ResetDatenbank();
    }
    CBeispielUmgebung(const CBeispielUmgebung&) = delete;
    CBeispielUmgebung& operator=(const CBeispielUmgebung&) = delete;

    // The sample of data/examples with that file name, opened from a copy; throws when it cannot be.
    std::unique_ptr<CBrantelDoc> Oeffne(const std::string& name)
    {
        namespace fs = std::filesystem;
        const fs::path kopie = m_ordner.Path() / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        if (!doc->OnOpenDocument(kopie)) throw std::runtime_error("sample cannot be opened: " + name);
        return doc;
    }

private:
    TempFolder m_ordner;
};

}  // namespace brn::test
