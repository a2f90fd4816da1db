// brantel: starts the desktop program. The command line is read before any window exists, so that
// the windowless modes run without a display.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QtWidgets/QApplication>

#include "app/AnsichtFabriken.h"
#include "app/CBrantelApp.h"
#include "app/DesktopDialoge.h"
#include "app/ToolkitHaken.h"
#include "document/CBrantelDoc.h"
#include "exchange/CBefehlszeile.h"
#include "app/exchange/AutomatikLauf.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "reports/LlReport.h"
#include "ui/DesktopSinks.h"
#include "ui/DesktopStil.h"

namespace {

bool HatAnzeige()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* wert = std::getenv(name); wert && *wert) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    CStartModus modus = LeseBefehlszeile(std::vector<std::string>(argv + 1, argv + argc));
    // The web-project mode runs to its end like a hidden one: its window is never looked at.
    const bool bOhneFenster = modus.OhneFenster();
    if (bOhneFenster) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!HatAnzeige()) {
        std::fprintf(stderr, "brantel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }

    QApplication app(argc, argv);
    brn::ui::SetDesktopStil(app);
    // Without a window every message goes to stderr and takes its default answer.
    static brn::CHeadlessMessages stderrMeldungen(true);
    brn::ui::InstallDesktopSinks();
    SetzeToolkitHaken();
    SetzeAnsichtFabriken();
    if (bOhneFenster) brn::ProgramState().m_messages = &stderrMeldungen;

    CBrantelApp brantel(std::move(modus));
    SetzeDesktopDialoge(brantel.m_dialoge);
    brantel.m_dialoge.automatik = AutomatikLauf;
    // For the checks of the whole program: the project that the start opens is calculated afresh by
    // the calculation command before it is shown, printed or exported, so that what comes out is the
    // calculation of this program with the catalogues it found, not the result stored in the file.
    if (const char* wert = std::getenv("BRN_TEST_NEU_BERECHNEN"); wert && *wert == '1')
        brantel.m_dialoge.nachDemOeffnen = [](CBrantelDoc& doc) { doc.OnBerechnung(); };
    // For the checks of the whole program: printers that write PDF files. BRN_TEST_DRUCKER names
    // them (separated by commas; set but empty: no printer at all), BRN_TEST_DRUCKAUSGABE is the
    // folder their files go to.
    if (const char* namen = std::getenv("BRN_TEST_DRUCKER")) {
        std::vector<std::string> drucker;
        std::string rest = namen;
        while (!rest.empty()) {
            const std::size_t komma = rest.find(',');
            if (const std::string name = rest.substr(0, komma); !name.empty()) drucker.push_back(name);
            rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
        }
        const char* ordner = std::getenv("BRN_TEST_DRUCKAUSGABE");
        brn::reports::LlSetzeDateiDrucker(std::move(drucker), ordner ? ordner : ".");
    }
    if (!brantel.InitInstance()) {
        brantel.ExitInstance();
        return 1;
    }
    const int nLauf = brantel.m_nEndeNachStart ? *brantel.m_nEndeNachStart : app.exec();
    const int nEnde = brantel.ExitInstance();
    return nLauf != 0 ? nLauf : nEnde;
}
