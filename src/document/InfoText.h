#pragma once
// The numbered information texts of the INFODB table: remarks on a result (failed conditions,
// inputs outside a table or rule, devices not taken into account) and the legend.
#include <functional>
#include <optional>
#include <string>

// The memo of information text n; nullopt when the table has no such record.
using InfoTextQuelle = std::function<std::optional<std::string>(int nNummer)>;

// Information text n: its memo, "\r\n", a line of 50 "=" and "\r\n"; empty when the record is
// missing. A text with "%s" shows the program's name (string 128) there.
std::string GetInfoText(int nNummer, const InfoTextQuelle& quelle);
// A text of the program's own as an information text: the text, "\r\n", the line and "\r\n".
std::string InfoAbsatz(const std::string& text);

// The source over the program's INFODB table (key "%3d" of the number); nothing while it is closed.
std::optional<std::string> InfoTextAusDatenbank(int nNummer);

// The text with its printf conversions filled from the arguments, only when they read exactly the
// arguments of the pattern (for example "%d%f"); otherwise the text unchanged. The texts are table
// data, so a conversion the caller does not supply must never read an argument.
std::string FormatInfoText(const std::string& text, const char* pszMuster, ...);
