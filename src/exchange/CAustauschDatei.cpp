#include "exchange/CAustauschDatei.h"

#include <memory>
#include <stdexcept>

#include "document/CBrantelDoc.h"
#include "exchange/ElementBau.h"
#include "platform/Archive.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlBerechnung = 40005;
constexpr int kIdsNichtLesbar = 39102, kIdsVersion = 39103, kIdsBeschaedigt = 39104;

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

}  // namespace

bool ImportDatei(CBrantelDoc& doc, const std::filesystem::path& datei, std::string* fehler)
{
    const auto setzeFehler = [&](const std::string& text) {
        if (fehler) *fehler = text;
        return false;
    };
    const std::optional<std::string> bytes = brn::ReadWholeFile(datei, kAustauschMaxBytes);
    if (!bytes) return setzeFehler(brn::FormatString(kIdsNichtLesbar, datei.string().c_str()));
    auto inhalt = std::make_unique<AustauschInhalt>();
    try {
        brn::CArchive ar(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), datei.string());
        std::int32_t nVersion = 0;
        ar >> nVersion;
        if (nVersion <= 0 || nVersion > CBrantelDoc::DATEI_VERSION)
            return setzeFehler(brn::FormatString(kIdsVersion, datei.string().c_str(), static_cast<int>(nVersion)));
        ar.SetFileVersion(nVersion);
        std::string unbenutzt;
        ar >> unbenutzt >> unbenutzt;
        inhalt->bemerkung.Serialize(ar);
        inhalt->aufbau.Serialize(ar);
        inhalt->aufRaum.Serialize(ar);
        inhalt->waerme.Serialize(ar);
        inhalt->verb.Serialize(ar);
        inhalt->schorn.Serialize(ar);
        inhalt->projekt.Serialize(ar);
        inhalt->kopf.Serialize(ar);
    } catch (const std::exception& e) {
        return setzeFehler(brn::FormatString(kIdsBeschaedigt, datei.string().c_str(), e.what()));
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
    if (!doc.VerbListe.empty()) doc.VerbListe[0]->ImportVerb(inhalt->verb);
    if (!doc.SchornListe.empty()) doc.SchornListe[0]->ImportSchorn(inhalt->schorn);
    doc.SKopf.m_nStatus = doc.SKopf.CheckWerte(nullptr, nullptr) != 0 ? 2 : 1;
    MeldeFehlendeWaende(doc);
    doc.PostViewMessage(kBefehlBerechnung);
    return true;
}
