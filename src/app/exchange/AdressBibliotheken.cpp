/*
 * Calls functions in two separately installed libraries that know only plain char buffers. For the
 * address library, Ordner gives the folder, Lade loads the file and keeps the function's address,
 * and Rufe copies the texts into buffers, calls and copies them back. SucheBsm does all of this in
 * one call and frees the library on each way out after loading. Texts are UTF-8 on this side and
 * are converted at the border in both directions.
 */
#include "app/exchange/AdressBibliotheken.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include <QtCore/QLibrary>

#include "platform/Codepage.h"
#include "platform/Profile.h"

namespace {

constexpr std::size_t kBsmText = 1024;  // characters of the sweep text, the zero after them

using AdressFunktion = void (*)(char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*, char*,
                                char*, char*, char*);
using BsmFunktion = void (*)(const char*, const char*, const char*, char*);

// The library's file in the folder, by its base name; QLibrary adds the platform's suffix.
QString Bibliothek(const std::filesystem::path& ordner, const char* name)
{
    return QString::fromStdString((ordner / name).string());
}

// The bytes up to the first zero, as UTF-8.
std::string AusPuffer(const char* p, std::size_t n)
{
    // Without a zero among the n bytes memchr gives null, and all n bytes are taken instead of
    // reading past them.
    const void* ende = std::memchr(p, '\0', n);
    return brn::Cp1252ToUtf8(std::string(p, ende ? static_cast<const char*>(ende) - p : n));
}

}  // namespace

CPratzBibliothek::CPratzBibliothek() = default;

CPratzBibliothek::~CPratzBibliothek()
{
    // QLibrary's own destructor does not unload, so the library would stay in the process without
    // this.
    if (m_lib) m_lib->unload();
}

std::filesystem::path CPratzBibliothek::Ordner(const std::filesystem::path& programmOrdner)
{
    // A missing file or key gives an empty path, which Lade then refuses because it is not
    // absolute.
    return std::filesystem::path(
        brn::Utf8Prefix(brn::ReadIniString(programmOrdner / "Veskor.INI", "Datenbank", "Root", ""), 260));
}

bool CPratzBibliothek::Lade(const std::filesystem::path& ordner, const char* funktion)
{
    // The full path: the library is never looked for along the system's search path, nor from
    // whatever folder is current (an empty or relative "Root" would do either).
    m_lib.reset();
    m_pFunktion = nullptr;
    if (!ordner.is_absolute()) return false;
    m_lib = std::make_unique<QLibrary>(Bibliothek(ordner, "_Pratz"));
    if (m_lib->load()) {
        // Kept as a plain pointer because the function's type is known only in this file; Rufe
        // casts it back before the call.
        m_pFunktion = reinterpret_cast<void*>(m_lib->resolve(funktion));
        if (m_pFunktion) return true;
        m_lib->unload();
    }
    m_lib.reset();
    m_pFunktion = nullptr;
    return false;
}

void CPratzBibliothek::Rufe(AdressTexte& texte) const
{
    // Without a successful Lade the texts stay as they are.
    if (!m_pFunktion) return;
    std::vector<std::array<char, kPuffer>> puffer(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const std::string bytes = brn::Utf8ToCp1252(texte[i]);
        puffer[i].fill('\0');
        // At most 255 of the 256 bytes are copied, so the zero from fill stays at the end: a text
        // of 300 bytes arrives as its first 255.
        std::memcpy(puffer[i].data(), bytes.data(), std::min(bytes.size(), kPuffer - 1));
    }
    auto f = reinterpret_cast<AdressFunktion>(m_pFunktion);
    // The library takes fifteen separate pointers; their number and order must match AdressTexte
    // and the AdressFunktion type.
    f(puffer[0].data(), puffer[1].data(), puffer[2].data(), puffer[3].data(), puffer[4].data(), puffer[5].data(),
      puffer[6].data(), puffer[7].data(), puffer[8].data(), puffer[9].data(), puffer[10].data(), puffer[11].data(),
      puffer[12].data(), puffer[13].data(), puffer[14].data());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        puffer[i][kPuffer - 1] = '\0';
        texte[i] = AusPuffer(puffer[i].data(), kPuffer);
    }
}

bool BsmSucheVorhanden(const std::filesystem::path& programmOrdner)
{
    // With the error code an unreadable folder counts as "not there" instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(programmOrdner / "BSMSearch.so", ec);
}

std::optional<std::string> SucheBsm(const std::filesystem::path& programmOrdner, const std::string& plz,
                                    const std::string& ort, const std::string& strasse)
{
    QLibrary lib(Bibliothek(programmOrdner, "BSMSearch"));
    if (!lib.load()) return std::nullopt;
    const auto f = reinterpret_cast<BsmFunktion>(lib.resolve("GetAdresseBSM"));
    if (!f) {
        lib.unload();
        return std::nullopt;
    }
    // Named strings, so that the pointers from c_str stay valid for the whole call.
    const std::string p = brn::Utf8ToCp1252(plz), o = brn::Utf8ToCp1252(ort), s = brn::Utf8ToCp1252(strasse);
    std::vector<char> text(kBsmText + 1, '\0');
    f(p.c_str(), o.c_str(), s.c_str(), text.data());
    text[kBsmText] = '\0';
    std::string antwort = AusPuffer(text.data(), text.size());
    lib.unload();
    return antwort;
}
