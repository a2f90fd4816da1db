#pragma once
// The web-project library loaded with QLibrary, and the quotation program started with QProcess.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "exchange/CWebProjekt.h"

class QLibrary;

class CKestralBibliothek {
public:
    CKestralBibliothek();
    ~CKestralBibliothek();
    CKestralBibliothek(const CKestralBibliothek&) = delete;
    CKestralBibliothek& operator=(const CKestralBibliothek&) = delete;

    // Loads "_Kestral" from the program folder; false (with *fehler) when it cannot be loaded.
    bool Lade(const std::filesystem::path& programmOrdner, std::string* fehler);
    // The project's tag text; nothing when the library lacks the function, has no text, or the
    // text is larger than the limit.
    std::optional<std::string> GetProjektDaten(const std::string& id) const;
    // The write-back calls of the loaded library (a missing function stays empty).
    WebBibliothek Aufrufe() const;

    static constexpr std::size_t kMaxProjektText = 4u << 20;

private:
    std::unique_ptr<QLibrary> m_lib;
};

// Starts the program with its one argument in the folder and waits for its end; false when it
// could not be started.
bool StarteUndWarte(const std::filesystem::path& programm, const std::string& argument,
                    const std::filesystem::path& ordner);
