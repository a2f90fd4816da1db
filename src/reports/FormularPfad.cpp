#include "reports/FormularPfad.h"

#include "kernel/Hilfsfunktionen.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace fs = std::filesystem;

namespace brn::reports {
namespace {

constexpr int IDS_ANWENDUNGSNAME = 57344;  // the application's name (its title)

fs::path Formular(const char* key, const char* name)
{
    const std::string pfad = AppIni().GetString("LuL", key, "");
    return pfad.empty() ? fs::path(fnProgPfad()) / name : fs::path(pfad);
}

}  // namespace

fs::path ProjektFormularPfad(bool bMehrfach)
{
    return bMehrfach ? Formular("Formular1_MF", "brn_MF2.LST") : Formular("Formular1", "brn1.LST");
}

int FormularArt() { return AppIni().GetInt("LuL", "Formular", 1); }

fs::path OftFormularPfad() { return Formular("Formular1_OFT", "brn_OFT.LST"); }

fs::path DruckerDateiPfad(const std::string& suffix)
{
    return fs::path(fnProgPfad()) / (LoadString(IDS_ANWENDUNGSNAME) + suffix);
}

}  // namespace brn::reports
