#include "exchange/CPortal.h"

#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "document/CProjekt.h"
#include "exchange/ElementBau.h"
#include "platform/ProgramState.h"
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

namespace {

constexpr int kBefehlBerechnung = 40005;
constexpr int kHinweisNeu = 2;

}  // namespace

void ImportPortal(CBrantelDoc& doc, const std::filesystem::path& datenPfad)
{
    const std::filesystem::path datei = datenPfad / "Brantel.txt";
    doc.Aufbau = CAufBauE();
    const PortalDaten d = LesePortal(datei);
    UebernehmePortal(d, doc.Projekt);
    CAufBauE& a = doc.Aufbau;
    if (d.bUeberdruck) a.Ueberdruck.m_sW = 1;
    if (d.bZuluft) a.Zuluft.m_sW = 1;
    a.AnordnungCode.m_sW = d.nAnordnungCode;
    a.m_nStatus = 1;
    a.Grunddaten.m_nStatus = 1;
    doc.CreateAufbau();

    doc.AufRaum.ReadVerbrennungsluftzufuhr(datei);
    if (!doc.WaermeListe.empty()) doc.WaermeListe[0]->ReadFeuerstaette(datei.string(), Datenbank().m_pWAERMEDB.get());
    PruefeSchalterWaerme(doc);
    if (!doc.VerbListe.empty()) doc.VerbListe[0]->ReadTextVerbindungsstueck(datei);
    if (!doc.SchornListe.empty()) doc.SchornListe[0]->ReadTextAbgasanlage(datei);
    doc.SKopf.muendung.InitOffeneMuendung();
    doc.SKopf.m_nStatus = 1;
    MeldeFehlendeWaende(doc);
    std::error_code ec;
    std::filesystem::remove(datei, ec);

    std::filesystem::path ordner = brn::AppIni().GetString("Global", "DatPfad", "");
    if (ordner.empty()) ordner = std::filesystem::current_path(ec);
    // Only proposed: the first save asks, so an older project of the same number is not replaced.
    doc.SetVorschlagPfad(PortalDokumentPfad(ordner, d.strNummer, doc.Mehrfachbelegung != 0).string());
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews(kHinweisNeu);
    doc.ErgebnisGueltig = 0;
    brn::ProgramState().m_ergebnisGueltig = false;
    doc.PostViewMessage(kBefehlBerechnung);
}
