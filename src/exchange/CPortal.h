#pragma once
// The partner system's hand-over text (mode MERVIK): "Brantel.txt" in the partner's data folder,
// an INI-format file in Windows-1252 with the project, the owner and the kind of the system.
#include <filesystem>
#include <string>
#include <string_view>

class CProjekt;

// What the hand-over text says about the project and the layout.
struct PortalDaten {
    std::string strNummer;                        // project number ("Kd-Nr")
    std::string strSStrasse, strSPlz, strSOrt;    // site
    std::string strEName1, strEName2, strEStrasse, strEPlz, strEOrt;  // owner
    bool bUeberdruck = false;                     // "Betriebsart" "Überdruck"
    bool bZuluft = false;                         // room-sealed ("Hinterlüftung" "Gegenstrom")
    int nAnordnungCode = 0x10000000;
};

// The arrangement code of the "Hinterlüftung" value; "Gegenstrom" also makes the system room-sealed.
int HinterlueftungCode(std::string_view wert, bool& bZuluft);

// Reads the hand-over file; a missing file reads as empty texts (the system is then built from
// defaults). Places "12345 Stadt" are split at the first blank into post code and place.
PortalDaten LesePortal(const std::filesystem::path& datei);

// The texts into the project data, marked as entered.
void UebernehmePortal(const PortalDaten& daten, CProjekt& projekt);

// The document's path: the data folder, the project number and ".BN1" (".BN3" for multiple
// occupancy). The number comes from outside: separators and control characters become '_' and it
// is cut to 100 characters, so the path stays inside the data folder.
std::filesystem::path PortalDokumentPfad(const std::filesystem::path& datenOrdner, std::string_view nummer,
                                         bool bMehrfach);

class CBrantelDoc;

// Builds the document's system from "Brantel.txt" in the partner's data folder: layout and
// project from the text, the elements from their own sections; the file is removed afterwards,
// the document named after the project number in the data folder of the settings, and the
// calculation posted.
void ImportPortal(CBrantelDoc& doc, const std::filesystem::path& datenPfad);
