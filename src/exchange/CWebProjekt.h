#pragma once
// The web-project mode (KESTRAL): the project id that names the hand-over file and the quotation
// program's tag argument, and the walk that hands the result rows to the web-project library.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// A project id comes from outside and becomes a file name and part of a tag: it is taken only
// when it is not empty, at most 100 characters, without path separators, "..", control
// characters, quotes or angle brackets (the tag reader has no way to mask a quote).
bool IstSichereProjektId(std::string_view id);

// The quotation program's hand-over file: "<program folder>/<PROJEKTID>.JER".
std::filesystem::path JerDatei(const std::filesystem::path& programmOrdner, std::string_view id);

// The quotation program's one argument: "<KESTRAL FORMAT=1 PROJEKTID="<id>"></KESTRAL>".
std::string ZepArgument(std::string_view id);

// One row of the chimney head's result listing with the listing's row number; false when no row
// is left.
using ErgebnisZeileFn =
    std::function<bool(int& nNummer, std::string& text, std::string& wert, std::string& einheit)>;
// The library's WriteErgebnis without the project id: line code, label, row text, value text, flag;
// 0 stops the writing.
using WriteErgebnisFn = std::function<int(const std::string& code, const std::string& label,
                                          const std::string& text, const std::string& wert, int flag)>;

// Hands every row of the listing over: a row whose text holds "@" (cut there) begins a group and
// gets a group line first ("00" Volllast, "10", "20" ... Teillast); the first row of a group is
// labelled Druckbedingung, the third Temperaturbedingung. A row whose value begins with "-" gets
// flag 0; a row's line code is its row number plus 1. Rows with empty text are counted but not handed over. Stops at the first 0.
void WriteErgebnisWeb(const ErgebnisZeileFn& zeile, const WriteErgebnisFn& schreibe);

class CBrantelDoc;

// The web-project library "_Kestral" as the program calls it; the desktop fills the calls from
// the loaded library. A call left empty is skipped (the library lacks that function).
struct WebBibliothek {
    // The stored document of the calculated system.
    std::function<void(const std::string& id, const std::string& daten)> writeBerechnung;
    // One result row; 0 stops the writing.
    std::function<int(const std::string& id, const std::string& code, const std::string& label,
                      const std::string& text, const std::string& wert, int flag)>
        writeErgebnis;
};

// The quotation program "ZEP.EXE" started with its one argument in the folder of the hand-over file
// and awaited to its end; false when it could not be started.
using StarteAngebotFn = std::function<bool(const std::filesystem::path& programm, const std::string& argument,
                                           const std::filesystem::path& ordner)>;

// Web mode after the calculation: the stored document and the result rows go to the library,
// the quotation program reads the system's tag text from "<id>.JER" and the file is removed
// afterwards; the document counts as saved. The quotation program lies in programmOrdner (the
// install folder); the hand-over file is written into dateiOrdner (the writable program folder),
// where the quotation program runs. False (with *meldung) when the project id is unsafe or the
// hand-over file cannot be written.
bool OnBerechnungFertigWeb(CBrantelDoc& doc, const std::string& id, const WebBibliothek& bibliothek,
                           const std::filesystem::path& programmOrdner, const std::filesystem::path& dateiOrdner,
                           const StarteAngebotFn& starte, std::string* meldung);

// Web mode: a warning text goes to the library as a row "00".
void WriteMeldungenWeb(const WebBibliothek& bibliothek, const std::string& id, const std::string& text);

class CWaermeDBTab;

// Builds the document's system from the web project's tag text (the KESTRAL tag; other tags are
// passed over): recipient, the heat generator of record WRZNR of the table, layout, installation
// room, connecting piece and chimney section, then posts the calculation. False when the heat
// generator is not in the table (*meldung: "WRZNR = <n> Finde DB nicht") or an element or the
// input check fails (*meldung: the elements' error texts, for the library's warnings).
bool ImportWebProjekt(CBrantelDoc& doc, std::string_view text, CWaermeDBTab* pTab, std::string* meldung);
