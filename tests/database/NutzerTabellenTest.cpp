// Where the tables the user fills live.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/CDatenbank.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folder the settings name cannot be written (here: it is not there): the user's tables go to
// the writable program folder and are made there without a word; the catalogues are still looked
// for where the settings say.
TEST(NutzerTabellen, LiegenImBeschreibbarenOrdnerWennDerEingestellteNichtGeht)
{
    brn::test::TempFolder dir;
    brn::ResetProgramState();
    ResetDatenbank();
    brn::CHeadlessMessages meldungen;
    brn::ProgramState().m_messages = &meldungen;
    brn::ProgramState().m_writableFolder = dir / "eigen";
    fs::create_directories(dir / "eigen");
    brn::AppIni().SetPath(dir / "eigen" / "brantel.ini");
    const fs::path fehlt = dir / "nur-lesbar";
    brn::AppIni().WriteString("Datenbank", "Pfad", fehlt.string());

    for (const char* name : {"ADRESSE", "BEMERKUN", "VARIANTE", "BRNANWENDER"})
        EXPECT_EQ(CDatenbank::TabellenDatei(name), dir / "eigen" / name);
    for (const char* name : {"PLZORT", "WAERMEDB", "BRNPICT"}) EXPECT_EQ(CDatenbank::TabellenDatei(name), fehlt / name);

    Datenbank().OpenTabellen();
    for (const char* name : {"ADRESSE", "BEMERKUN", "VARIANTE", "BRNANWENDER"})
        EXPECT_TRUE(fs::exists(dir / "eigen" / (std::string(name) + ".DBF"))) << name;
    ASSERT_TRUE(Datenbank().m_pADRESSE && Datenbank().m_pADRESSE->IsOpen());
    ASSERT_TRUE(Datenbank().m_pBRNANWENDER && Datenbank().m_pBRNANWENDER->IsOpen());
    // Messages are left about the shipped tables missing there, none about a table of the user's.
    for (const auto& m : meldungen.m_entries)
        for (const char* name : {"ADRESSE", "BEMERKUN", "VARIANTE", "BRNANWENDER"})
            EXPECT_EQ(m.text.find(name), std::string::npos) << m.text;
    ResetDatenbank();
    brn::ProgramState().m_messages = &brn::HeadlessMessages();
}

}  // namespace
