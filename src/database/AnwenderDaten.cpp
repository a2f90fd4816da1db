#include "database/AnwenderDaten.h"

#include <string_view>
#include <utility>

#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Profile.h"

namespace {

constexpr const char* kSektion = "Anwender";

}  // namespace

CAnwenderDaten& Anwender()
{
    static CAnwenderDaten daten;
    return daten;
}

std::filesystem::path AnwenderDatei()
{
    const std::filesystem::path ordner = brn::WritableProgramFolder();
    if (auto vorhanden = brn::FindFileNoCase(ordner, "Anwender.dat")) return *vorhanden;
    return ordner / "Anwender.dat";
}

CAnwenderDaten LeseAnwenderDatei(const std::filesystem::path& datei)
{
    const brn::CProfile ini(datei);
    auto lies = [&](const char* key, std::size_t nMax) { return brn::Utf8Prefix(ini.GetString(kSektion, key, ""), nMax); };
    CAnwenderDaten d;
    d.strName1 = lies("Name1", 49);
    d.strName2 = lies("Name2", 49);
    d.strName3 = lies("Name3", 49);
    d.strStrasse = lies("Strasse", 49);
    d.strPLZOrt = lies("PLZOrt", 49);
    d.strTel = lies("TEL", 49);
    d.strFax = lies("FAX", 49);
    d.strHandy = lies("Handy", 49);
    d.strEMail = lies("eMail", 254);
    d.strWWW = lies("WWW", 254);
    return d;
}

bool SchreibeAnwenderDatei(const std::filesystem::path& datei, const CAnwenderDaten& d)
{
    brn::CProfile ini(datei);
    const std::pair<const char*, const std::string*> werte[] = {
        {"Name1", &d.strName1}, {"Name2", &d.strName2}, {"Name3", &d.strName3}, {"Strasse", &d.strStrasse},
        {"PLZOrt", &d.strPLZOrt}, {"FAX", &d.strFax}, {"TEL", &d.strTel}, {"Handy", &d.strHandy},
        {"eMail", &d.strEMail}, {"WWW", &d.strWWW}};
    for (const auto& [key, wert] : werte)
        if (!ini.WriteString(kSektion, key, std::string_view(*wert))) return false;
    return true;
}
