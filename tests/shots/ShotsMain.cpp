// brn_shots: renders every registered window offscreen and saves build/shots/<name>.png.
// Arguments: the output folder, then optional shot names (all when none). Exit status 1 when a
// shot failed.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "platform/ProgramState.h"
#include "support/BeispielKontext.h"
#include "ui/CISCPropSheet.h"
#include "ui/DesktopStil.h"
#include "ui/ShotRegistry.h"
#include "app/ToolkitHaken.h"

namespace fs = std::filesystem;

namespace {

// Lets layouts and queued calls settle.
void Beruhige()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

bool Speichere(QWidget& w, const fs::path& datei)
{
    Beruhige();
    if (!w.grab().save(QString::fromStdString(datei.string()), "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", datei.string().c_str());
        return false;
    }
    std::printf("%s\n", datei.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brn::ui::SetDesktopStil(app);
    // The program's own hooks: the pages' picture panel shows the schematic, F5 the unit dialog.
    SetzeToolkitHaken();
    if (argc < 2) {
        std::fprintf(stderr, "usage: brn_shots <output folder> [shot names]\n");
        return 2;
    }
    const fs::path ausgabe = argv[1];
    std::set<std::string> gewaehlt(argv + 2, argv + argc);
    fs::create_directories(ausgabe);

    int fehler = 0;
    for (const brn::ui::Shot& shot : brn::ui::RegisteredShots()) {
        if (!gewaehlt.empty() && !gewaehlt.count(shot.name)) continue;
        brn::ResetProgramState();
        try {
            brn::test::CBeispielKontext kontext;
            std::unique_ptr<QWidget> w = shot.factory(kontext);
            if (!w) throw std::runtime_error("no widget");
            w->show();
            if (!QTest::qWaitForWindowExposed(w.get())) throw std::runtime_error("window not shown");
            if (auto* sheet = qobject_cast<CISCPropSheet*>(w.get())) {
                // A sheet is walked page by page: <name>_1.png, <name>_2.png, ...
                for (int i = 0; i < sheet->GetPageCount(); ++i) {
                    if (!sheet->SetActivePage(i)) throw std::runtime_error("page " + std::to_string(i + 1) + " cannot be shown");
                    if (!Speichere(*w, ausgabe / (shot.name + "_" + std::to_string(i + 1) + ".png"))) ++fehler;
                }
            } else if (!Speichere(*w, ausgabe / (shot.name + ".png"))) {
                ++fehler;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", shot.name.c_str(), e.what());
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
