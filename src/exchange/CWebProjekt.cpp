#include "exchange/CWebProjekt.h"

#include "platform/Numbers.h"
#include "platform/StringTable.h"

bool IstSichereProjektId(std::string_view id)
{
    if (id.empty() || id.size() > 100 || id.find("..") != std::string_view::npos) return false;
    for (const char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
        if (c == '/' || c == '\\' || c == ':' || c == '"' || c == '\'' || c == '<' || c == '>') return false;
    }
    return true;
}

std::filesystem::path JerDatei(const std::filesystem::path& programmOrdner, std::string_view id)
{
    return programmOrdner / (std::string(id) + ".JER");
}

std::string ZepArgument(std::string_view id)
{
    return "<KESTRAL FORMAT=1 PROJEKTID=\"" + std::string(id) + "\"></KESTRAL>";
}

void WriteErgebnisWeb(const ErgebnisZeileFn& zeile, const WriteErgebnisFn& schreibe)
{
    int nGruppe = 0;
    int nZeile = -1;
    int nNummer = 0;
    std::string text, wert, einheit;
    while (zeile(nNummer, text, wert, einheit)) {
        ++nZeile;
        if (text.empty()) continue;
        if (const auto at = text.find('@'); at != std::string::npos) {
            text.resize(at);
            nZeile = 0;
        }
        std::string label;
        if (nZeile == 0) {
            const int n = nGruppe++;
            if (schreibe(brn::Format("%d0", n), brn::LoadString(n == 0 ? 10338 : 10339), "", "", 0) == 0) return;
            label = brn::LoadString(10033);
        } else if (nZeile == 2) {
            label = brn::LoadString(10034);
        }
        const int flag = wert.starts_with('-') ? 0 : 1;
        if (schreibe(brn::Format("%02d", nNummer + 1), label, text, wert + " " + einheit, flag) == 0) return;
    }
}
