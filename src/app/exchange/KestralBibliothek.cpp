/*
 * Wraps a shared library whose functions are looked up by name, and runs an outside program to its
 * end. Lade has to succeed first: without a loaded library GetProjektDaten returns nothing and
 * Aufrufe an empty set of calls. StarteUndWarte stands apart from this and uses no library state.
 */
#include "app/exchange/KestralBibliothek.h"

#include <cstring>

#include <QtCore/QLibrary>
#include <QtCore/QProcess>

#include "app/exchange/KestralSchnittstelle.h"

// Defined here, where QLibrary is a complete type, as the unique_ptr member requires.
CKestralBibliothek::CKestralBibliothek() = default;
CKestralBibliothek::~CKestralBibliothek() = default;

bool CKestralBibliothek::Lade(const std::filesystem::path& programmOrdner, std::string* fehler)
{
    // The full path: the library is never looked for along the system's search path.
    m_lib = std::make_unique<QLibrary>(QString::fromStdString((programmOrdner / "_Kestral").string()));
    if (m_lib->load()) return true;
    if (fehler) *fehler = m_lib->errorString().toStdString();
    // Dropping the object keeps the rule the other methods test: m_lib is set only while a library
    // is loaded.
    m_lib.reset();
    return false;
}

std::optional<std::string> CKestralBibliothek::GetProjektDaten(const std::string& id) const
{
    if (!m_lib) return std::nullopt;
    const auto f = reinterpret_cast<KestralGetProjektDaten>(m_lib->resolve("GetProjektDaten"));
    if (!f) return std::nullopt;
    const char* text = f(id.c_str());
    if (!text) return std::nullopt;
    // The search for the end is bounded: a text of exactly 4194304 bytes plus its zero is
    // accepted, one byte more is not. The result is a copy, because the library's pointer lasts
    // only until the next call.
    const void* ende = std::memchr(text, '\0', kMaxProjektText + 1);
    if (!ende) return std::nullopt;
    return std::string(text, static_cast<const char*>(ende));
}

WebBibliothek CKestralBibliothek::Aufrufe() const
{
    WebBibliothek b;
    if (!m_lib) return b;
    // The function pointer is captured by value, so the call does not refer back to this object.
    // The data goes with its length and may contain zero bytes.
    if (const auto f = reinterpret_cast<KestralWriteBerechnug>(m_lib->resolve("WriteBerechnug")))
        b.writeBerechnung = [f](const std::string& id, const std::string& daten) {
            f(id.c_str(), reinterpret_cast<const unsigned char*>(daten.data()), daten.size());
        };
    if (const auto f = reinterpret_cast<KestralWriteErgebnis>(m_lib->resolve("WriteErgebnis")))
        b.writeErgebnis = [f](const std::string& id, const std::string& c, const std::string& l, const std::string& t,
                              const std::string& w, int flag) {
            return f(id.c_str(), c.c_str(), l.c_str(), t.c_str(), w.c_str(), flag);
        };
    return b;
}

bool StarteUndWarte(const std::filesystem::path& programm, const std::string& argument,
                    const std::filesystem::path& ordner)
{
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(ordner.string()));
    p.setProgram(QString::fromStdString(programm.string()));
    p.setArguments({QString::fromStdString(argument)});
    p.start();
    if (!p.waitForStarted()) return false;
    // Waits without limit and blocks the calling thread; true means the program started, whatever
    // its exit code.
    p.waitForFinished(-1);
    return true;
}
