/*
 * Hands data to neighbouring programs and starts them detached, without waiting for their end.
 * Folders come from the INI file or from the caller, FindeProgramm turns folder and name into a
 * path, and StarteProgramm returns 0 or an errno value. StartKelvaro first writes the chimney
 * system to a file, because the path of that file is the argument of the start. Failed starts end
 * in a message, except that StartAngebot leaves them to its caller through its result.
 */
#include "app/exchange/AussenProgramme.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtWidgets/QFileDialog>

#include "document/CBrantelDoc.h"
#include "app/exchange/CBrantelDDE.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace fs = std::filesystem;

namespace brn::aussen {

namespace {

constexpr int IDS_QUENDRA_FEHLER = 10624;
constexpr int IDS_ANGEBOT_FRAGE = 39361;
constexpr int IDS_ZEP_FEHLER = 39362;
constexpr int IDS_KELVARO_FEHLER = 39363;
constexpr int IDS_VEL_FEHLER = 39364;
constexpr int IDS_KEINE_ANLAGE = 39742;

constexpr const char* kTopic = "BERECHNUNGEN";
constexpr const char* kKelvaro = "Kelvaro";

QStringList QtListe(const std::vector<std::string>& liste)
{
    QStringList l;
    for (const std::string& s : liste) l << QString::fromStdString(s);
    return l;
}

void Fehler(const std::string& text) { brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK); }

// A folder of the INI file without a separator at its end.
fs::path OhneEndTrenner(std::string s)
{
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    // The loop stops at one character, so the root "/" survives, while "/opt/zep//" becomes
    // "/opt/zep".
    return fs::path(s);
}

}  // namespace

// A replaceable function, so the choice can be made without a window. An empty result means
// cancelled; the second filter also lets files through that do not match the pattern.
std::function<std::optional<fs::path>(QWidget*, const fs::path&, const std::string&)> g_fnProgrammWahl =
    [](QWidget* pParent, const fs::path& ordner, const std::string& strMuster) -> std::optional<fs::path> {
    QFileDialog dlg(pParent, QString(), QString::fromStdString(ordner.string()));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setDefaultSuffix("exe");
    dlg.setNameFilters({QString::fromUtf8("Executables (%1)").arg(QString::fromStdString(strMuster)),
                        QString::fromUtf8("Alle Dateien (*)")});
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return fs::path(dlg.selectedFiles().front().toStdString());
};

fs::path FindeProgramm(const fs::path& ordner, std::string_view name)
{
    if (auto p = brn::FindFileNoCase(ordner, name)) return *p;
    // Nothing found still gives a path, so the start fails with ENOENT and the message can name
    // the file.
    return ordner / std::string(name);
}

int StartFehler(const fs::path& programm)
{
    // Works out the reason afterwards, since startDetached tells only success or failure: no such
    // file, no right to execute, or, when both checks pass, ENOEXEC as the remaining answer.
    std::error_code ec;
    if (!fs::exists(programm, ec)) return ENOENT;
    if (::access(programm.c_str(), X_OK) != 0) return errno != 0 ? errno : EACCES;
    return ENOEXEC;
}

int StarteProgramm(const fs::path& programm, const std::vector<std::string>& argumente, const fs::path& ordner)
{
    std::error_code ec;
    // Checked first, because a missing working folder would also make the start fail and
    // StartFehler, which looks at the program alone, would report the wrong reason.
    if (!fs::is_directory(ordner, ec)) return ENOENT;
    QProcess p;
    p.setProgram(QString::fromStdString(programm.string()));
    p.setArguments(QtListe(argumente));
    p.setWorkingDirectory(QString::fromStdString(ordner.string()));
    // The started program gets an empty input instead of sharing this program's.
    p.setStandardInputFile(QProcess::nullDevice());
    if (p.startDetached()) return 0;
    return StartFehler(programm);
}

std::string VelDateiName(std::string_view strProjektNr)
{
    std::string name;
    // Separators must go, or the number would name a subfolder: "12/34 A" becomes "1234A.VEL". An
    // empty number leaves just ".VEL".
    for (char c : strProjektNr)
        if (c != ' ' && c != '/' && c != '\\' && c != '\0') name += c;
    return name + ".VEL";
}

std::optional<fs::path> SchreibeVelDatei(const fs::path& ordner, std::string_view strProjektNr, const std::string& strTags,
                                         std::string* pFehler)
{
    // Text mode of the other system: every line feed goes out as CR LF.
    std::string text;
    text.reserve(strTags.size() + strTags.size() / 16);
    for (std::size_t i = 0; i < strTags.size(); ++i) {
        // A line feed that already follows a carriage return stays as it is, so "a\nb" becomes
        // "a\r\nb" and "a\r\nb" is not doubled.
        if (strTags[i] == '\n' && (i == 0 || strTags[i - 1] != '\r')) text += '\r';
        text += strTags[i];
    }
    const fs::path datei = ordner / VelDateiName(strProjektNr);
    // Converted only after the line ends are done; on failure pFehler carries the reason for the
    // caller's message.
    if (!brn::WriteFileAtomic(datei, brn::Utf8ToCp1252(text), pFehler)) return std::nullopt;
    return datei;
}

std::string AngebotFrage() { return brn::FormatString(IDS_ANGEBOT_FRAGE, kKelvaro); }

void StartKelvaro(CBrantelDoc& doc, QWidget* pParent)
{
    std::string tags;
    if (!doc.WriteAbgasanlage(tags)) {
        // Without a chimney section there is no system to hand over: no empty file, no start.
        Fehler(brn::LoadString(IDS_KEINE_ANLAGE));
        return;
    }
    std::error_code ec;
    // The current folder serves twice: the file is written here and the program is started with it
    // as working folder.
    const fs::path hier = fs::current_path(ec);
    std::string fehler;
    const auto vel = SchreibeVelDatei(hier, doc.Projekt.Nummer.m_cs, tags, &fehler);
    if (!vel) {
        Fehler(brn::FormatString(IDS_VEL_FEHLER, (hier / VelDateiName(doc.Projekt.Nummer.m_cs)).string().c_str(),
                                 fehler.c_str()));
        return;
    }

    brn::CProfile& ini = brn::AppIni();
    std::string pfad = ini.GetString(kKelvaro, "Pfad", "");
    if (pfad.empty()) {
        // Name and default place of the program are settings: none is preset.
        const std::string exe = ini.GetString(kKelvaro, "Programm", "");
        const fs::path standard = ini.GetString(kKelvaro, "Standardordner", "");
        // Both settings are needed for a proposal; if one is missing the path stays empty and the
        // planner is asked.
        const fs::path vorgabe = standard.empty() || exe.empty() ? fs::path() : FindeProgramm(standard, exe);
        if (!vorgabe.empty() && fs::is_regular_file(vorgabe, ec)) {
            pfad = vorgabe.string();
        } else {
            const fs::path start = !standard.empty() && fs::is_directory(standard, ec) ? standard
                                                                                       : fs::path(QDir::homePath().toStdString());
            // With "abc.exe" as the program's name the pattern is "*abc.exe", without a name
            // "*.exe".
            const auto wahl = g_fnProgrammWahl(pParent, start, "*" + (exe.empty() ? std::string(".exe") : exe));
            // Cancelling ends without a message and stores no path, so the next call asks again;
            // the file already written stays.
            if (!wahl) return;
            pfad = wahl->string();
        }
        // Stored before the start, so later calls skip the search and the question as long as the
        // entry is not empty.
        ini.WriteString(kKelvaro, "Pfad", pfad);
    }
    // Prefix and file path form one single argument, so spaces in the path do not split it.
    if (StarteProgramm(pfad, {"BRN|" + vel->string()}, hier) != 0)
        Fehler(brn::FormatString(IDS_KELVARO_FEHLER, pfad.c_str(), vel->string().c_str()));
}

void StartZep(CBrantelDDE& dde, const fs::path& programmOrdner)
{
    // The second command goes out only when the first returned something other than 0; a 0 from
    // either leads on to the start below.
    if (dde.Execute(kTopic, "AKTIVATE") != 0 && dde.Execute(kTopic, "HOLEDATEN") != 0) return;
    // One folder for both purposes: the program is looked up in it and runs in it. Without an
    // entry it is the program folder.
    const fs::path ordner = OhneEndTrenner(brn::AppIni().GetString("ZEP", "Pfad", programmOrdner.string()));
    if (StarteProgramm(FindeProgramm(ordner, "zep.exe"), {"AUTO"}, ordner) != 0)
        Fehler(brn::LoadString(IDS_ZEP_FEHLER));
}

bool StartAngebot(const fs::path& programmOrdner, const std::vector<std::string>& argumente)
{
    try {
        // Path operations and string conversions can throw; an exception is shown and counts as a
        // failed start, while an ordinary failure returns false without a message.
        return StarteProgramm(FindeProgramm(programmOrdner, "ZEP.exe"), argumente, programmOrdner) == 0;
    } catch (const std::exception& e) {
        Fehler(e.what());
        return false;
    }
}

bool StartDiagnose(const fs::path& programmOrdner)
{
    brn::CProfile& ini = brn::AppIni();
    // Two settings, because the program may lie elsewhere than the folder it works in; each falls
    // back to the program folder by itself.
    const fs::path arbeit = OhneEndTrenner(ini.GetString("Quendra", "WorkPfad", programmOrdner.string()));
    const fs::path prg = OhneEndTrenner(ini.GetString("Quendra", "PrgPfad", programmOrdner.string()));
    const int nFehler = StarteProgramm(FindeProgramm(prg, "Quendra.EXE"), {}, arbeit);
    if (nFehler == 0) return true;
    // The number in the message is the errno value, for example 2 (ENOENT on Linux) when the
    // working folder or the program is missing.
    Fehler(brn::FormatString(IDS_QUENDRA_FEHLER, static_cast<unsigned>(nFehler)));
    return false;
}

}  // namespace brn::aussen
