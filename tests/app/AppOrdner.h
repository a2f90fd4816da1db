#pragma once
// The surroundings of an application test: a program folder, a user folder and the default
// catalogues of its own, and the clean-up of everything the application leaves behind.
#include <filesystem>
#include <memory>
#include <string>

#include <QtWidgets/QApplication>

#include "app/AnsichtFabriken.h"
#include "app/CBrantelApp.h"
#include "app/CBrantelView.h"
#include "app/DesktopDialoge.h"
#include "app/ToolkitHaken.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CISCStatic.h"
#include "ui/Befehle.h"
#include "ui/DesktopSinks.h"
#include "ui/ZidUmgebung.h"

namespace brn::test {

// Program folder "prog" (with the catalogues in "data") and user folder "user" below basis; the
// INI file in the program folder, where the user dialog of the first start has run before.
inline void RichteAppOrdnerEin(const std::filesystem::path& basis)
{
    namespace fs = std::filesystem;
    brn::ResetProgramState();
    brn::CProgramState& ps = brn::ProgramState();
    ps.m_installFolder = basis / "prog";
    ps.m_writableFolder = ps.m_installFolder;
    ps.m_userFolder = basis / "user";
    fs::create_directories(ps.m_installFolder / "data");
    for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD))
        if (e.is_regular_file()) fs::copy_file(e.path(), ps.m_installFolder / "data" / e.path().filename());
    brn::AppIni().SetPath(ps.m_installFolder / "brantel5_6.INI");
    brn::AppIni().WriteInt("Global", "1stemal", 0);
}

// The application with the wiring main() sets up before it starts; its message boxes go to
// meldungen instead of waiting for a click.
inline std::unique_ptr<CBrantelApp> ProgrammWieMain(brn::IMessageSink& meldungen)
{
    brn::ui::InstallDesktopSinks();
    SetzeToolkitHaken();
    SetzeAnsichtFabriken();
    auto app = std::make_unique<CBrantelApp>(CStartModus{});
    SetzeDesktopDialoge(app->m_dialoge);
    brn::ProgramState().m_messages = &meldungen;
    return app;
}

// Nothing asks at the start: no start window, no start dialog, no conversation server.
inline void OhneStartfragen(CBrantelApp& app)
{
    app.m_dialoge.startFenster = nullptr;
    app.m_dialoge.eroeffnen = nullptr;
    app.m_dialoge.serverStarten = nullptr;
    app.m_dialoge.serverStoppen = nullptr;
}

// A copy of the shipped sample name in ordner, to open and change.
inline std::filesystem::path KopiereBeispiel(const std::filesystem::path& ordner, const std::string& name)
{
    const std::filesystem::path ziel = ordner / name;
    std::filesystem::copy_file(std::filesystem::path(BRN_EXAMPLES) / name, ziel,
                               std::filesystem::copy_options::overwrite_existing);
    return ziel;
}

inline void RaeumeAppAuf(std::unique_ptr<CBrantelApp>& app)
{
    brn::ProgramState().m_messages = &brn::HeadlessMessages();  // a test's own sink is gone
    app.reset();
    CBrantelView::Fabriken() = {};
    // Without the desktop's sinks: a document a later test opens on its own must not reach the
    // pages of that test's other windows through the desktop's view bridge.
    brn::ProgramState().m_progress = &brn::HeadlessProgress();
    brn::ProgramState().m_view = &brn::HeadlessView();
    QApplication::processEvents();
    brn::ui::ResetBefehle();
    brn::ui::ZidUmgebung() = {};
    // The pages' hooks main's wiring set, back as at the start: a later test of a page alone
    // must not meet the program's dialogs (the makers' data notice would wait for a click).
    CDlgWaerme::s_fnWrzSuche = nullptr;
    CDlgWaerme::s_fnHaftung = nullptr;
    CDlgWaerme::s_fnHrstInfo = nullptr;
    CDlgGrunddaten::s_fnOrtSuche = [](QWidget*) { return 0L; };
    CDlgOberFlTemp::s_fnDrucken = nullptr;
    CDlgOberFlTemp::s_fnFormular = nullptr;
    CDlgOberFlTemp::s_fnBemerkung = nullptr;
    CISCStatic::SchemaZeichner() = nullptr;
    Brennstoffe().Clear();
    ResetDatenbank();
    brn::ResetStringTable();
}

}  // namespace brn::test
