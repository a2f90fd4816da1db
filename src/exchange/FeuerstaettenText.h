#pragma once
// Heat-generator data as outside programs hand them over: a record of lines "key<TAB>value" opened by
// the line "Feuerstätte", read into a fresh heat generator; the splitting of a text file into such
// records; the split of a text that names manufacturer and type; and the text of the mail that asks
// the database's maintainer for a heat generator the database lacks.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CHerstellerTab;
class CWaerme;
class CWerte;

// The text after the first occurrence of the separator; the whole text when it does not occur.
std::string fnTextNachTrenner(const std::string& text, char trenner);

namespace brn::feuerstaette {

// The first line of every record.
inline constexpr std::string_view kKopf = "Feuerstätte";

// "<number> <unit>": the unit word chooses the display unit ("Mcal/h" also multiplies by 1000), the
// number is read in it (decimal separator or point) and the value becomes an entry of the user.
// Without a blank the whole text is the number; an unknown unit word leaves the unit as it is.
void ParseWertEinheit(const std::string& text, CWerte& wert);
// "full<TAB>part": the part before the first tab into voll, a non-empty part after it into teil.
void ParseWertPaar(const std::string& text, CWerte& voll, CWerte& teil);

// Manufacturer and type from a text that names both: the longest leading run of words that the
// manufacturer table knows (pHerstell may be null) or that "Zuordnung.dat" (section "Hersteller")
// maps is the manufacturer, the rest of the text the type; without a match the first word and the
// other words. Runs longer than 255 bytes are no name and are not looked up. A text without words
// leaves both empty.
void TrenneHerstellerTyp(const std::string& text, std::string& hersteller, std::string& typ, CHerstellerTab* pHerstell,
                         const std::filesystem::path& zuordnung);

// Reads one record into w, which the caller constructed fresh (defaults for all the record does not
// name); the year becomes nJahr. False, and w untouched, when the first line is not exactly
// "Feuerstätte". Lines end with CR LF, or with LF alone in a text without any CR LF; the record ends
// at its first empty line.
bool LeseFeuerstaette(const std::string& text, CWaerme& w, CHerstellerTab* pHerstell,
                      const std::filesystem::path& zuordnung, int nJahr);

// The combustion-air connection chosen for a taken-over heat generator: kind 0 none, 1 concentric,
// 2 separate; for a connection the diameter text's number (m) and " <pair>" behind the type.
void SetzeLuftAnschluss(CWaerme& w, int nArt, const std::string& durchmesser, const std::string& paar);

// The records of a text file (UTF-8 or Windows-1252 bytes) as the take-over sees them: every line
// that begins with "Feuerstätte" starts a new record, except the first such line; text in front of
// it stays with the first record. Always at least one (possibly empty) record.
std::vector<std::string> TeileDatei(std::string_view bytes);

// The sender of a data request: section "Anwender" of "Anwender.dat".
struct Absender {
    std::string name1, name2, strasse, plzOrt, tel;
};
// One line "label : value" per item of the heat generator. nAnzeige: the output row's display
// (0 nominal output, 1 standard volume flow, 2 operating volume flow); bOffenerKamin: the layout is
// an open fireplace.
std::string AnfrageDatenblock(const CWaerme& w, bool bMehrfach, bool bOffenerKamin, int nAnzeige);
// The whole request: the letter with the data block, the version line and the sender's address.
std::string AnfrageText(const std::string& datenblock, const Absender& absender, const std::string& programm,
                        const std::string& version, int nDatenbankVersion);

}  // namespace brn::feuerstaette
