/*
 * Runs an outside program for one heat generator and takes its answer back through a shared file.
 * OnWkoFachregeln leads: it writes m_strText to the file, lets BildeCode set m_strCode and lets
 * StarteZugprogramm run the program with that code until it ends. m_nAntwort carries the outcome
 * back, and only 1 leads on to reading the file into m_strText and deleting it. m_strCode outlives
 * a run, so a second run for the same generator carries the same stamp.
 */
#include "app/exchange/CDlgZugprogramm.h"

#include <system_error>

#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>

#include "app/exchange/AussenProgramme.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace fs = std::filesystem;

namespace {

constexpr int IDS_START_FEHLER = 39365;
constexpr int IDS_HAP_ZU_GROSS = 39366;
constexpr int IDS_DATEI_FEHLER = 39364;
constexpr const char* kProgramm = "haprof5.exe";
constexpr const char* kHap = "brantel.hap";

void Meldung(const std::string& text, int nSymbol)
{
    brn::Messages().Show(text, brn::MB_OK, nSymbol, brn::IDOK);
}

}  // namespace

// localtime_r fills the local tm and not a buffer shared by the process. A failed clock or
// conversion gives nothing, which BildeCode turns into a stamp of its own.
std::function<std::optional<std::tm>()> CDlgZugprogramm::s_fnJetzt = []() -> std::optional<std::tm> {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &tm)) return std::nullopt;
    return tm;
};

CDlgZugprogramm::CDlgZugprogramm(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Zugberechnung nach..."));
}

CDlgZugprogramm::~CDlgZugprogramm() = default;

fs::path CDlgZugprogramm::ProgrammOrdner() { return brn::InstallFolder(); }

fs::path CDlgZugprogramm::DateiOrdner() { return brn::WritableProgramFolder(); }

void CDlgZugprogramm::BildeCode(int nModus)
{
    m_nModus = nModus;
    // A heat generator keeps its code: only the mode digit changes.
    if (m_strCode.size() >= 3) {
        // Index 2 is the mode digit and the 8 characters after it are the stamp: "12340450830"
        // with mode 1 becomes "12140450830". The size test above keeps both substr calls in range;
        // a code of exactly 3 characters just has an empty stamp.
        m_strCode = m_strCode.substr(0, 2) + std::to_string(nModus % 10) + m_strCode.substr(3, 8);
        return;
    }
    std::string stempel;
    // The stamp is the last digit of the year, the day of the year counted from 0, hour and
    // minute: 14 February 2024, 08:30 gives "40440830". Without a time it is "0000-1-1", also 8
    // characters, which no real time can produce.
    if (const auto t = s_fnJetzt())
        stempel = brn::Format("%d%03d%02d%02d", (t->tm_year + 1900) % 10, t->tm_yday, t->tm_hour, t->tm_min);
    else
        stempel = brn::Format("%d%03d%02d%02d", 0, 0, -1, -1);
    // Occupancy and position have to be single digits, because %01d sets only a least width and
    // the branch above later expects the mode at index 2.
    m_strCode = brn::Format("%01d%01d%01d%s", m_nBelegung, m_nPosition, nModus, stempel.c_str());
}

void CDlgZugprogramm::StarteZugprogramm()
{
    const fs::path programm = brn::aussen::FindeProgramm(ProgrammOrdner(), kProgramm);
    QProcess p;
    p.setProgram(QString::fromStdString(programm.string()));
    p.setArguments({QStringLiteral("Brantel"), QString::fromStdString(m_strCode)});
    // The program finds its files beside it in the folder where they are written.
    p.setWorkingDirectory(QString::fromStdString(DateiOrdner().string()));
    // With the null device on all three channels the program cannot wait for input, and its output
    // needs no reader here.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    p.start();
    // -1 sets no time limit: the call returns once the program has started or failed to start.
    if (!p.waitForStarted(-1)) {
        // Override cursors are stacked, so each way out restores exactly once, here before the
        // message so that it is not shown under the wait cursor.
        QGuiApplication::restoreOverrideCursor();
        const std::string zeile = programm.string() + " Brantel " + m_strCode;
        Meldung(brn::FormatString(IDS_START_FEHLER, zeile.c_str(), static_cast<unsigned>(brn::aussen::StartFehler(programm))),
                brn::MB_ICONERROR);
        m_nAntwort = 2;
        return;
    }
    // Until the program ends, user input waits in the queue (nothing is dropped) while windows
    // repaint and timers run.
    if (p.state() != QProcess::NotRunning) {
        QEventLoop warte;
        QObject::connect(&p, &QProcess::finished, &warte, &QEventLoop::quit);
        // An error alone does not end the wait; the loop is left only if the process is no longer
        // running.
        QObject::connect(&p, &QProcess::errorOccurred, &warte, [&warte, &p](QProcess::ProcessError) {
            if (p.state() == QProcess::NotRunning) warte.quit();
        });
        // The state is tested again after connecting: a process that has already ended sends no
        // further signal, and the loop would never quit.
        if (p.state() != QProcess::NotRunning) warte.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QGuiApplication::restoreOverrideCursor();
    // Says only that the program started and has ended; its exit code is not looked at.
    m_nAntwort = 1;
}

void CDlgZugprogramm::OnWkoFachregeln()
{
    const fs::path hap = DateiOrdner() / kHap;
    if (!m_strText.empty()) {
        std::string fehler;
        if (!brn::WriteFileAtomic(hap, brn::Utf8ToCp1252(m_strText), &fehler))
            Meldung(brn::FormatString(IDS_DATEI_FEHLER, hap.string().c_str(), fehler.c_str()), brn::MB_ICONWARNING);
    }
    BildeCode(1);
    StarteZugprogramm();
    if (m_nAntwort != 1) return;

    // The error_code overload reports a missing file without throwing; the text is then emptied.
    std::error_code ec;
    const auto nGroesse = fs::file_size(hap, ec);
    if (ec) {
        m_strText.clear();
        return;
    }
    if (nGroesse > kMaxHapText) {
        // The previous text stays: a file this large is no hand-over text.
        Meldung(brn::FormatString(IDS_HAP_ZU_GROSS, hap.string().c_str(), static_cast<int>(kMaxHapText / 1024)),
                brn::MB_ICONWARNING);
    } else if (const auto bytes = brn::ReadWholeFile(hap, kMaxHapText)) {
        // The text ends at the first zero byte; without one find returns npos and substr keeps
        // everything.
        m_strText = brn::FileTextToUtf8(std::string_view(*bytes).substr(0, bytes->find('\0')));
    } else {
        m_strText.clear();
    }
    // Also reached for a file that was too large, so a later run with an empty text does not find
    // it again.
    fs::remove(hap, ec);
}
