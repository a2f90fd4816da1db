#include "document/InfoText.h"

#include <cstdarg>

#include "database/CDatenbank.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

constexpr int IDS_PROGRAMMNAME = 128;
constexpr std::size_t kTrennlinie = 50;

}  // namespace

std::string FormatInfoText(const std::string& text, const char* pszMuster, ...)
{
    if (!brn::SameFormatArguments(pszMuster, text)) return text;
    va_list args;
    va_start(args, pszMuster);
    std::string s = brn::VFormat(text.c_str(), args);
    va_end(args);
    return s;
}

std::string GetInfoText(int nNummer, const InfoTextQuelle& quelle)
{
    const std::optional<std::string> memo = quelle ? quelle(nNummer) : std::nullopt;
    if (!memo) return {};
    std::string text = InfoAbsatz(*memo);
    if (text.find("%s") != std::string::npos)
        text = FormatInfoText(text, "%s", brn::LoadString(IDS_PROGRAMMNAME).c_str());
    return text;
}

std::string InfoAbsatz(const std::string& text) { return text + "\r\n" + std::string(kTrennlinie, '=') + "\r\n"; }

std::optional<std::string> InfoTextAusDatenbank(int nNummer)
{
    CInfoTab* tab = Datenbank().m_pINFODB.get();
    if (!tab || !tab->IsOpen()) return std::nullopt;
    brn::CXBaseTable& data = *tab->GetData();
    CTabelle::TagWahl wahl(data, tab->m_tagPRIMARY);
    if (data.Seek(brn::Format("%3d", nNummer)) != brn::XB_OK) return std::nullopt;
    return tab->m_INFO.GetText();
}
