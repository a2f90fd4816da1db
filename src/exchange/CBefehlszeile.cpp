/*
 * Turns the program's arguments into a start mode and checks the files a run wants to write to.
 * LeseBefehlszeile evaluates the same arguments twice: CCmdLineInfo sees flags and file names,
 * while LeseTags sees one joined text with mode tags. The tags take precedence, and the file
 * commands count only if no tag switched on the automatic mode. ProjektZielFehler and
 * DruckZielFehler stand apart from this: they return the text of a refusal, or an empty string if
 * they find no objection.
 */
#include "exchange/CBefehlszeile.h"

#include "document/ProjektDatei.h"
#include "exchange/TagReader.h"
#include "platform/Folders.h"
#include "platform/StringTable.h"

namespace {

constexpr int kIdsZielIstProjekt = 39108;
constexpr int kIdsZielFehlt = 39109;
constexpr int kIdsKeineDatei = 39116;
// Links followed from a target before it counts as a loop (as the system's own limit).
constexpr int kVerweiseHoechstens = 40;

// Changes a to z only, independent of the locale; all other bytes pass unchanged.
std::string Gross(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// If the tag lacks the attribute, the target keeps its value; an attribute that is present but
// empty clears it.
void LeseText(const TagReader& tag, std::string_view name, std::string& ziel)
{
    std::string wert;
    if (tag.GetString(name, wert)) ziel = wert;
}

void LeseZahl(const TagReader& tag, std::string_view name, int& ziel)
{
    std::string wert;
    // The text serves only to tell whether the attribute is there: GetInt alone would put its
    // default 0 over the existing value.
    if (tag.GetString(name, wert)) ziel = tag.GetInt(name, 0);
}

}  // namespace

void CCmdLineInfo::ParseParam(std::string_view param, bool bFlag, bool /*bLast*/)
{
    if (bFlag) {
        const std::string flag = Gross(param);
        // Any flag ends the collecting of printer details; PT starts it anew.
        m_nDruckerTeil = 0;
        if (flag == "CDSTART")
            m_nCdStart = 0;
        else if (flag == "P")
            m_nShellCommand = FilePrint;
        else if (flag == "PT") {
            m_nShellCommand = FilePrintTo;
            m_nDruckerTeil = 3;
        }
        return;
    }
    // The counter runs from 3 down to 1 for printer, driver and port, and starts to matter once
    // the file name is known: "-PT plan Laser Treiber LPT1" fills file, printer, driver and port
    // in this order.
    if (m_nShellCommand == FilePrintTo && !m_strFileName.empty() && m_nDruckerTeil > 0) {
        std::string& teil = m_nDruckerTeil == 3 ? m_strPrinterName : m_nDruckerTeil == 2 ? m_strDriverName : m_strPortName;
        teil = std::string(param);
        --m_nDruckerTeil;
        return;
    }
    if (m_strFileName.empty()) {
        m_strFileName = std::string(param);
        // Only the default command turns into opening; a print flag given earlier remains in
        // force.
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    }
}

void CCmdLineInfo::ParseCommandLine(const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a file name. So does anything that starts with '/', which keeps
        // absolute paths intact.
        const bool bFlag = a.size() > 1 && a[0] == '-';
        ParseParam(bFlag ? std::string_view(a).substr(1) : std::string_view(a), bFlag, i + 1 == args.size());
    }
}

std::string TagText(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& a : args) {
        // The shell splits a tag at its blanks, and this joins it again. Leading empty arguments
        // add no blank, because LeseTags looks at the very first character.
        if (!text.empty()) text += ' ';
        text += a;
    }
    return text;
}

void LeseTags(std::string text, CStartModus& m)
{
    if (text.starts_with("AUTO")) {
        m.m_bAutomatik = true;
        return;
    }
    if (text.empty()) return;
    // A shell passes the whole line in quotes; anything else is already the first character of a tag.
    if (text.front() == '"') text.erase(0, 1);

    TagReader tag;
    int pos = 0;
    while (tag.FindTag(text, pos)) {
        // The first end tag stops the reading, so tags behind it have no effect.
        if (tag.IsEndTag()) break;
        const std::string name = tag.GetTagName();
        if (name == "BRANTEL") {
            // FORMAT and ERZEUGER describe the caller; nothing depends on them.
        } else if (name == "PRINT") {
            m.m_bAutomatik = true;
            m.m_nShowCmd = SW_HIDE;
            m.m_bModusDruck = true;
            LeseText(tag, "PROJEKT", m.m_strProjekt);
            LeseText(tag, "DATEI", m.m_strDatei);
            LeseText(tag, "FORMAT", m.m_strFormat);
        } else if (name == "BERECHNUNG") {
            m.m_bAutomatik = true;
            m.m_bModusBerechnung = true;
            LeseText(tag, "DATEI", m.m_strDatei);
        } else if (name == "MERVIK") {
            m.m_bAutomatik = true;
            std::string pfad;
            // The stored path ends in a separator, so that a file name can follow directly:
            // "daten" becomes "daten/", while "daten\" stays as it is.
            if (tag.GetString("DATENPFAD", pfad)) {
                // An empty path stays empty: a lone separator would name the root folder.
                if (!pfad.empty() && pfad.back() != '/' && pfad.back() != '\\') pfad += '/';
                m.m_strDatenPfad = pfad;
            }
            LeseZahl(tag, "ABGASANLAGENID", m.m_nAbgasanlagenId);
            LeseZahl(tag, "BERECHNUNGID", m.m_nBerechnungId);
            m.m_bModusMervik = true;
        } else if (name == "KESTRAL") {
            m.m_bModusKestral = true;
            m.m_bAutomatik = true;
            m.m_nShowCmd = SW_SHOWNORMAL;
            LeseText(tag, "PROJEKTID", m.m_strProjekt);
        } else if (name == "SOVRENA") {
            m.m_bModusSovrena = true;
            m.m_bAutomatik = true;
            LeseText(tag, "IN", m.m_strIn);
            LeseText(tag, "OUT", m.m_strOut);
            LeseZahl(tag, "DEBUG", m.m_nDebug);
            // Must follow the reading of DEBUG, which decides whether the window shows.
            m.m_nShowCmd = m.m_nDebug != 0 ? SW_SHOWNORMAL : SW_HIDE;
            m.m_bProgrammOrdnerAlsArbeitsordner = true;
        }
    }
}

CStartModus LeseBefehlszeile(const std::vector<std::string>& args)
{
    CStartModus m;
    m.m_cmdInfo.ParseCommandLine(args);
    LeseTags(TagText(args), m);
    // A tag text has no leading dash, so CCmdLineInfo has already taken it for a file to open.
    // Without this test a tag run would also leave that file command pending.
    if (!m.m_bModusDruck && !m.m_bAutomatik) {
        switch (m.m_cmdInfo.m_nShellCommand) {
        case CCmdLineInfo::FileOpen:
            m.m_bAutomatik = true;
            m.m_bShellAusstehend = true;
            break;
        case CCmdLineInfo::FilePrint:
        case CCmdLineInfo::FilePrintTo:
            m.m_bAutomatik = true;
            m.m_bShellAusstehend = true;
            m.m_nShowCmd = SW_HIDE;
            break;
        default:
            break;
        }
    }
    return m;
}

std::filesystem::path IniDateiName(const std::filesystem::path& ordner, const std::string& sprache)
{
    const std::string name = sprache.empty() ? std::string("brantel5_6.INI") : "brantel5_6_" + sprache + ".INI";
    if (auto gefunden = brn::FindFileNoCase(ordner, name)) return *gefunden;
    // Not found: the path is returned all the same, in the standard spelling, so the caller must
    // expect a file that does not exist.
    return ordner / name;
}

std::string ProjektZielFehler(const std::filesystem::path& ziel, const std::filesystem::path& projekt)
{
    namespace fs = std::filesystem;
    const auto abgelehnt = [&] { return brn::FormatString(kIdsZielIstProjekt, ziel.string().c_str()); };
    // The name is tested first, as it needs no access to the disk.
    if (IstProjektDateiName(ziel)) return abgelehnt();
    // A link names the file it leads to, also one that is not there (yet).
    std::error_code ec;
    fs::path p = ziel;
    for (int i = 0; i < kVerweiseHoechstens && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
        const fs::path weiter = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative link counts from the folder of the link itself: /a/b pointing to c leads to
        // /a/c.
        p = weiter.is_absolute() ? weiter : p.parent_path() / weiter;
        if (IstProjektDateiName(p)) return abgelehnt();
    }
    // Compares the files themselves, not their names, and so also finds a hard link or another
    // spelling of the path. If the comparison fails, for instance because the target does not
    // exist yet, it counts as different.
    if (!projekt.empty() && fs::equivalent(ziel, projekt, ec)) return abgelehnt();
    // A pipe or a device would be waited on for ever, read or written: only a file is a target.
    if (const fs::file_status st = fs::status(ziel, ec); fs::exists(st) && !fs::is_regular_file(st))
        return brn::FormatString(kIdsKeineDatei, ziel.string().c_str());
    // Looks into the file and therefore comes after the test for a regular file; opening a pipe
    // could block.
    if (IstProjektDateiInhalt(ziel)) return abgelehnt();
    return {};
}

std::string DruckZielFehler(const std::filesystem::path& ziel, const std::filesystem::path& projekt)
{
    // A path that ends in a separator names a folder and has no file name. Unlike
    // FuehreAnfrageAus, which skips an empty target, printing needs one.
    if (ziel.empty() || !ziel.has_filename()) return brn::LoadString(kIdsZielFehlt);
    return ProjektZielFehler(ziel, projekt);
}
