#include "exchange/CAustauschDatei.h"

#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>
#include <stdexcept>

#include "document/CBrantelDoc.h"
#include "document/ProjektDatei.h"
#include "exchange/ElementBau.h"
#include "platform/Archive.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlBerechnung = 40005;
constexpr int kIdsNichtLesbar = 39102, kIdsNeuereVersion = 39103, kIdsBeschaedigt = 39104;
constexpr int kIdsFehlt = 39110, kIdsZuGross = 39111, kIdsOeffnen = 39112, kIdsKeineVersion = 39113;
constexpr int kIdsEndetIm = 39114, kIdsTeilUnlesbar = 39115;

// What the file holds, read completely before anything is taken over.
struct AustauschInhalt {
    CWString bemerkung;
    CAufBauE aufbau;
    CAufRaum aufRaum;
    CWaerme waerme;
    CVerb verb;
    CSchorn schorn;
    CProjekt projekt;
    CSKopf kopf;
};

// Why the file could not be read at all. The reason, never a value from the file.
std::string Unlesbar(const std::filesystem::path& datei)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(datei, ec);
    std::string grund;
    if (!fs::exists(status)) {
        grund = brn::LoadString(kIdsFehlt);
    } else if (fs::is_regular_file(status) && fs::file_size(datei, ec) > kAustauschMaxBytes) {
        grund = brn::FormatString(kIdsZuGross, static_cast<int>(kAustauschMaxBytes >> 20));
    } else {
        int nFehler = EISDIR;
        if (!fs::is_directory(status)) {
            errno = 0;
            const std::ifstream probe(datei, std::ios::binary);
            // It opens now: what failed was the reading.
            nFehler = probe.is_open() || errno == 0 ? EIO : errno;
        }
        grund = brn::FormatString(kIdsOeffnen, std::generic_category().message(nFehler).c_str());
    }
    return brn::FormatString(kIdsNichtLesbar, datei.string().c_str(), grund.c_str());
}

}  // namespace

bool ImportDatei(CBrantelDoc& doc, const std::filesystem::path& datei, std::string* fehler)
{
    const auto setzeFehler = [&](const std::string& text) {
        if (fehler) *fehler = text;
        return false;
    };
    const auto beschaedigt = [&](const std::string& grund) {
        return setzeFehler(brn::FormatString(kIdsBeschaedigt, datei.string().c_str(), grund.c_str()));
    };
    const std::optional<std::string> bytes = brn::ReadWholeFile(datei, kAustauschMaxBytes);
    if (!bytes) return setzeFehler(Unlesbar(datei));
    auto inhalt = std::make_unique<AustauschInhalt>();
    // The part being read: a damaged file is named with the place where it stops making sense,
    // not with what the damage reads as (a count, a size).
    const char* teil = "Dateikopf";
    try {
        brn::CArchive ar(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), datei.string());
        std::int32_t nVersion = 0;
        ar >> nVersion;
        if (nVersion <= 0 || nVersion > kDateiVersionHoechstDenkbar)
            return beschaedigt(brn::LoadString(kIdsKeineVersion));
        // A newer program's file: the message gives the version this one reads, not the one read.
        if (nVersion > CBrantelDoc::DATEI_VERSION)
            return setzeFehler(
                brn::FormatString(kIdsNeuereVersion, datei.string().c_str(), CBrantelDoc::DATEI_VERSION));
        ar.SetFileVersion(nVersion);
        std::string unbenutzt;
        ar >> unbenutzt >> unbenutzt;
        teil = "Bemerkung";
        inhalt->bemerkung.Serialize(ar);
        teil = "Aufbau";
        inhalt->aufbau.Serialize(ar);
        teil = "Aufstellraum";
        inhalt->aufRaum.Serialize(ar);
        teil = "Feuerstätte";
        inhalt->waerme.Serialize(ar);
        teil = "Verbindungsstück";
        inhalt->verb.Serialize(ar);
        teil = "Abgasanlage";
        inhalt->schorn.Serialize(ar);
        teil = "Projektdaten";
        inhalt->projekt.Serialize(ar);
        teil = "Schornsteinkopf";
        inhalt->kopf.Serialize(ar);
    } catch (const brn::CArchiveException& e) {
        const bool bEnde = e.GetCause() == brn::CArchiveException::endOfFile;
        return beschaedigt(brn::FormatString(bEnde ? kIdsEndetIm : kIdsTeilUnlesbar, teil));
    } catch (const std::exception&) {
        return beschaedigt(brn::FormatString(kIdsTeilUnlesbar, teil));
    }

    // Remarks and project data are the document's own objects in the file.
    doc.Bemerkung.m_cs = inhalt->bemerkung.m_cs;
    doc.Projekt = inhalt->projekt;
    doc.Aufbau.CopyAnlagenArt(inhalt->aufbau);
    doc.AufRaum.Art.m_sW = inhalt->aufRaum.Art.m_sW;
    doc.AufRaum.FoerderdruckZuluft.m_dW = inhalt->aufRaum.FoerderdruckZuluft.m_dW;
    doc.AufRaum.m_nStatus = inhalt->aufRaum.m_nStatus;
    doc.Aufbau.SetAnordnungNachTyp(inhalt->schorn.m_nSystemKlasse);
    doc.CreateAufbau();
    if (!doc.WaermeListe.empty()) doc.WaermeListe[0]->SetKenndaten(inhalt->waerme);
    PruefeSchalterWaerme(doc);
    if (!doc.VerbListe.empty()) doc.VerbListe[0]->ImportVerb(inhalt->verb);
    if (!doc.SchornListe.empty()) doc.SchornListe[0]->ImportSchorn(inhalt->schorn);
    doc.SKopf.m_nStatus = doc.SKopf.CheckWerte(nullptr, nullptr) != 0 ? 2 : 1;
    MeldeFehlendeWaende(doc);
    doc.PostViewMessage(kBefehlBerechnung);
    return true;
}
