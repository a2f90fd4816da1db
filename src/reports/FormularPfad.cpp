#include "reports/FormularPfad.h"

#include <system_error>

#include "kernel/Hilfsfunktionen.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace fs = std::filesystem;

namespace brn::reports {
namespace {

constexpr int IDS_ANWENDUNGSNAME = 57344;  // the application's name (its title)

fs::path Formular(const char* key, const char* name)
{
    const std::string pfad = AppIni().GetString("LuL", key, "");
    if (!pfad.empty()) return fs::path(pfad);
    // The user's own copy (changed margins) first, else the one shipped beside the program: an
    // install folder that cannot be written still prints.
    if (auto eigenes = FindFileNoCase(fnProgPfad(), name)) return *eigenes;
    return InstallFile(name);
}

}  // namespace

fs::path ProjektFormularPfad(bool bMehrfach)
{
    return bMehrfach ? Formular("Formular1_MF", "brn_MF2.LST") : Formular("Formular1", "brn1.LST");
}

int FormularArt() { return AppIni().GetInt("LuL", "Formular", 1); }

fs::path OftFormularPfad() { return Formular("Formular1_OFT", "brn_OFT.LST"); }

fs::path EigenesFormular(const fs::path& form)
{
    const fs::path ordner = WritableProgramFolder();
    if (form.parent_path() != InstallFolder() || ordner == InstallFolder()) return form;
    const fs::path kopie = ordner / form.filename();
    std::error_code ec;
    if (!fs::exists(kopie, ec)) {
        const auto bytes = ReadWholeFile(form);
        if (!bytes || !WriteFileAtomic(kopie, *bytes)) return form;
    }
    return kopie;
}

fs::path DruckerDateiPfad(const std::string& suffix)
{
    return fs::path(fnProgPfad()) / (LoadString(IDS_ANWENDUNGSNAME) + suffix);
}

}  // namespace brn::reports
