// Shots of the chimney-system database (a system with its cross-section rows), the inner-dimension
// selection from a system's rows and from the table file, the entry of a new cross-section with two
// sides and a cladding, and the two roughness dialogs.
#include <memory>

#include "dialogs/masterdata/CDlgInnTHin.h"
#include "dialogs/masterdata/CDlgInnenAus.h"
#include "dialogs/masterdata/CDlgRauhAus.h"
#include "dialogs/masterdata/CDlgRauhHin.h"
#include "dialogs/masterdata/CDlgSchornDB.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

const bool kSchornDB = RegisterShot("schornsteindatenbank", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument();  // opens the sample catalogues
    auto dlg = std::make_unique<CDlgSchornDB>();
    dlg->resize(1000, 600);
    return dlg;
});

const bool kInnenSystem = RegisterShot("innenmasse_system", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument();
    auto dlg = std::make_unique<CDlgInnenAus>();
    dlg->m_nForm = 0;
    dlg->m_nSysNr = 100;
    return dlg;
});

const bool kInnenDatei = RegisterShot("innenmasse_datei", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument();
    // A table file beside the run's INI file, with pairs of sides.
    const std::filesystem::path datei = brn::AppIni().Path().parent_path() / "INNENTAB.INI";
    brn::CProfile ini(datei);
    ini.WriteString("INNENTAB", "O1", "0.140x0.200");
    ini.WriteString("INNENTAB", "O2", "0.180x0.240 * 0.05");
    ini.WriteString("INNENTAB", "O3", "0.200x0.300");
    brn::AppIni().WriteString("INNENTAB", "DatName", datei.string());
    auto dlg = std::make_unique<CDlgInnenAus>();
    dlg->m_nForm = 2;
    brn::AppIni().WriteString("INNENTAB", "DatName", std::nullopt);
    return dlg;
});

const bool kInnTHin = RegisterShot("querschnitt_ergaenzen", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CDlgInnTHin>();
    dlg->m_strForm = "O*";
    return dlg;
});

const bool kRauhAus = RegisterShot("rauhigkeit_auswahl", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument();
    return std::make_unique<CDlgRauhAus>();
});

const bool kRauhHin = RegisterShot("rauhigkeit_hinzufuegen", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    return std::make_unique<CDlgRauhHin>();
});

}  // namespace
