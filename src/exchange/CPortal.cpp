#include "exchange/CPortal.h"

#include "document/CProjekt.h"
#include "platform/Profile.h"

int HinterlueftungCode(std::string_view wert, bool& bZuluft)
{
    if (wert == "Gegenstrom") {
        bZuluft = true;
        return 0x20010130;
    }
    if (wert == "Gleichstrom") return 0x10000120;
    return 0x10000000;
}

PortalDaten LesePortal(const std::filesystem::path& datei)
{
    const brn::CProfile ini(datei);
    const auto lies = [&](std::string_view section, std::string_view key) { return ini.GetString(section, key, ""); };
    PortalDaten d;
    d.strNummer = lies("Liegenschaft", "Kd-Nr");
    d.strSStrasse = lies("Liegenschaft", "Straße");
    d.strSOrt = lies("Liegenschaft", "Ort");
    d.strEName1 = lies("Eigentümer", "Anrede") + " " + lies("Eigentümer", "Name");
    d.strEName2 = lies("Eigentümer", "Zusatz");
    d.strEStrasse = lies("Eigentümer", "Straße");
    d.strEOrt = lies("Eigentümer", "Ort");
    CProjekt::TrennePlz(d.strEPlz, d.strEOrt);
    CProjekt::TrennePlz(d.strSPlz, d.strSOrt);
    d.bUeberdruck = lies("Abgasanlage", "Betriebsart") == "Überdruck";
    d.nAnordnungCode = HinterlueftungCode(lies("Abgasanlage", "Hinterlüftung"), d.bZuluft);
    return d;
}

void UebernehmePortal(const PortalDaten& d, CProjekt& p)
{
    p.Nummer.m_cs = d.strNummer;
    p.SStrasse.m_cs = d.strSStrasse;
    p.SPlz.m_cs = d.strSPlz;
    p.SOrt.m_cs = d.strSOrt;
    p.EName1.m_cs = d.strEName1;
    p.EName2.m_cs = d.strEName2;
    p.EStrasse.m_cs = d.strEStrasse;
    p.EPlz.m_cs = d.strEPlz;
    p.EOrt.m_cs = d.strEOrt;
    p.m_nStatus = 1;
}

std::filesystem::path PortalDokumentPfad(const std::filesystem::path& datenOrdner, std::string_view nummer,
                                         bool bMehrfach)
{
    std::string name(nummer.substr(0, 100));
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) c = '_';
    }
    if (name.find_first_not_of('.') == std::string::npos) name.insert(0, "_");  // "", ".", ".."
    return datenOrdner / (name + (bMehrfach ? ".BN3" : ".BN1"));
}
