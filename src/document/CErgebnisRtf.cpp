#include "document/CErgebnisRtf.h"

#include <algorithm>

#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"

namespace {

// The template is a small text file; anything larger is not one.
constexpr std::size_t kVorlageMaxBytes = 16u << 20;

// The template keeps the class library's string cuts: a failed search gives -1, and a cut with a
// negative start or length is clamped rather than refused.
long Finde(std::string_view text, std::string_view marke)
{
    const std::size_t pos = text.find(marke);
    return pos == std::string_view::npos ? -1L : static_cast<long>(pos);
}

std::string Mitte(std::string_view text, long nAb, long nAnzahl)
{
    const long n = static_cast<long>(text.size());
    nAb = std::clamp(nAb, 0L, n);
    nAnzahl = std::clamp(nAnzahl, 0L, n - nAb);
    return std::string(text.substr(static_cast<std::size_t>(nAb), static_cast<std::size_t>(nAnzahl)));
}

std::string Block(std::string_view text, std::string_view auf, std::string_view zu)
{
    const long nAb = Finde(text, auf) + static_cast<long>(auf.size());
    return Mitte(text, nAb, Finde(text, zu) - nAb);
}

const char* const kWertFelder[] = {"BEZEICHNUNG", "EINH", "W1", "W2", "W3", "W4", "W5"};

}  // namespace

CErgebnisRtf::Vorlage CErgebnisRtf::Zerlege(std::string_view text)
{
    const long n = static_cast<long>(text.size());
    Vorlage v;
    v.strProlog = Mitte(text, 0, Finde(text, "<BEGIN") - 1);
    v.strEpilog = Mitte(text, Finde(text, "END>") + 4, n);
    v.strHeader = Block(text, "<HEADER", "/HEADER>");
    v.strZeile2 = Block(text, "<ZEILE2", "/ZEILE2>");
    v.strZeile = Block(text, "<ZEILE", "/ZEILE>");
    v.strInfo = Block(text, "<INFO", "/INFO>");
    return v;
}

std::optional<CErgebnisRtf::Vorlage> CErgebnisRtf::LeseVorlage(const std::filesystem::path& datei)
{
    std::optional<std::string> bytes = brn::ReadWholeFile(datei, kVorlageMaxBytes);
    if (!bytes) return std::nullopt;
    const std::size_t nul = bytes->find('\0');
    if (nul != std::string::npos) bytes->resize(nul);
    return Zerlege(brn::FileTextToUtf8(*bytes));
}

std::filesystem::path CErgebnisRtf::VorlagenPfad()
{
    const std::filesystem::path ordner = fnDBPfad(nullptr);
    if (auto gefunden = brn::FindFileNoCase(ordner, kVorlageName)) return *gefunden;
    return ordner / kVorlageName;
}

std::string CErgebnisRtf::SetzeRtfFeld(std::string_view feld, std::string_view wert, std::string text)
{
    std::string marke;
    marke.reserve(feld.size() + 2);
    marke.append("@").append(feld).append("@");
    const std::size_t pos = text.find(marke);
    if (pos != std::string::npos) text.replace(pos, marke.size(), wert);
    return text;
}

std::string CErgebnisRtf::Schreibe(const Vorlage& v, const CAusgabeZeilen& zeilen)
{
    std::string rtf = v.strProlog;
    std::string gruppe;
    for (const auto& pZeile : zeilen) {
        const CAusgabeZeile& z = *pZeile;
        // The group is the whole number before the first ".": group 100 is not group 10.
        const std::string g = z.LineNummer.substr(0, z.LineNummer.find('.'));
        if (g != gruppe) {
            rtf += SetzeRtfFeld("HEADER", z.Bezeichnung, v.strHeader);
            gruppe = g;
            continue;
        }
        std::string block;
        switch (z.InfoFlag) {
        case CAusgabeZeile::ZEILE_HINWEIS:
        case CAusgabeZeile::ZEILE_UEBERSCHRIFT:
            block = SetzeRtfFeld("INFO", z.Bezeichnung, v.strInfo);
            break;
        case CAusgabeZeile::ZEILE_INFO:
            block = SetzeRtfFeld("ZEILE2_1", z.Bezeichnung, v.strZeile2);
            block = SetzeRtfFeld("ZEILE2_2", z.Wert1, std::move(block));
            break;
        case CAusgabeZeile::ZEILE_WERTE:
            block = SetzeRtfFeld("BEZEICHNUNG", z.Bezeichnung, v.strZeile);
            block = SetzeRtfFeld("EINH", z.Einheit, std::move(block));
            for (int i = 1; i <= 5; ++i) block = SetzeRtfFeld("W" + std::to_string(i), z.Wert(i), std::move(block));
            break;
        default:
            break;
        }
        // A template may share the value fields across blocks; what this row did not fill stays blank.
        for (const char* feld : kWertFelder) block = SetzeRtfFeld(feld, "", std::move(block));
        rtf += block;
    }
    rtf += v.strEpilog;
    return rtf;
}

std::optional<std::string> CErgebnisRtf::Export(bool bErgebnisGueltig, const std::filesystem::path& vorlage,
                                                const CAusgabeZeilen& zeilen)
{
    if (!bErgebnisGueltig) return std::nullopt;
    const std::optional<Vorlage> v = LeseVorlage(vorlage);
    if (!v) return std::nullopt;
    return brn::Utf8ToCp1252(Schreibe(*v, zeilen));
}
