#pragma once
// The sibling address library "_Pratz" (found through "Veskor.INI") and the sweep look-up library
// "BSMSearch" (in the program folder), loaded with QLibrary for one action and freed after it.
// Texts go in and come back in fixed buffers of Windows-1252 bytes; every buffer is terminated
// after each call, so a library that fills a buffer to its end cannot make the program read on.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QLibrary;

// The fifteen texts of GetAdresse and SetAdresse (UTF-8 here): 1 kind, 2 customer number, 3 -,
// 4 salutation, 5 name 1, 6 name 2, 7 street, 8 post code, 9 place, 10 phone, 11 fax, 12 mobile,
// 13 e-mail, 14 internet address, 15 contact person. Index 0 is position 1.
using AdressTexte = std::array<std::string, 15>;

class CPratzBibliothek {
public:
    static constexpr std::size_t kPuffer = 256;  // bytes per text, the terminating zero included

    CPratzBibliothek();
    ~CPratzBibliothek();
    CPratzBibliothek(const CPratzBibliothek&) = delete;
    CPratzBibliothek& operator=(const CPratzBibliothek&) = delete;

    // The folder of the library: section "Datenbank" key "Root" of "Veskor.INI" in the program folder.
    static std::filesystem::path Ordner(const std::filesystem::path& programmOrdner);
    // Loads "_Pratz" from the folder and resolves the function ("GetAdresse" or "SetAdresse");
    // false when either fails (the library is then freed) or the folder is not an absolute path.
    bool Lade(const std::filesystem::path& ordner, const char* funktion);
    // Calls the resolved function on the texts; each is cut to 255 bytes on the way in.
    void Rufe(AdressTexte& texte) const;

private:
    std::unique_ptr<QLibrary> m_lib;
    void* m_pFunktion = nullptr;
};

// Whether "BSMSearch" lies in the program folder (the file only; nothing is loaded).
bool BsmSucheVorhanden(const std::filesystem::path& programmOrdner);
// The responsible sweep for the address; nothing when the library or its function is missing.
std::optional<std::string> SucheBsm(const std::filesystem::path& programmOrdner, const std::string& plz,
                                    const std::string& ort, const std::string& strasse);
