#pragma once
// Maintenance of the heat-generator table without widgets: the export of listed records
// ("wdbexport.csv"), the plausibility check of every record ("wdbcheck.txt") and the clean-up of
// records with identical data ("wdb_duplikate.txt"). Each writes its whole file safely (temporary
// file, then rename) in Windows-1252 with CR LF line ends.
#include <filesystem>
#include <string>
#include <vector>

class CWaerme;
class CWaermeDBTab;

namespace brn::wdb {

inline constexpr const char* kExportDatei = "wdbexport.csv";
inline constexpr const char* kCheckDatei = "wdbcheck.txt";
inline constexpr const char* kDuplikatDatei = "wdb_duplikate.txt";

// The folder of the heat-generator database files (part "W").
std::filesystem::path WrzDateiOrdner();

// A field of the export as it stands between the ";": quoted, with its quotes doubled, when it
// holds a ";", a quote or a line break; otherwise unchanged.
std::string ExportFeld(const std::string& text);
// The header line, one record's line (the heat generator as taken over, with its fuel's name) and
// the footer, UTF-8, each with its CR LF.
std::string ExportKopf();
std::string ExportZeile(const CWaerme& w, const std::string& strBrennstoff);
std::string ExportFuss();

// The outcome of a command: whether its file was written, and why not.
struct WartungsErgebnis {
    bool bGeschrieben = false;
    std::string strFehler;   // the file and the reason, when it was not written
    long nAnzahl = 0;        // exported lines, check findings or duplicates marked deleted
};

// Writes the records (in that order; records that cannot be read are left out) to the file. An
// empty list writes nothing.
WartungsErgebnis ExportiereWrz(CWaermeDBTab& tab, const std::vector<long>& saetze, const std::filesystem::path& datei);
// Checks every record (deleted ones too) and writes the findings; none gives an empty file.
WartungsErgebnis PruefeWrz(CWaermeDBTab& tab, const std::filesystem::path& datei);
// Marks the copies of records with identical data deleted (the record with the higher number
// stays) and lists each group; leaves the table on the tag PRIM_E.
WartungsErgebnis BereinigeDuplikate(CWaermeDBTab& tab, const std::filesystem::path& datei);

}  // namespace brn::wdb
