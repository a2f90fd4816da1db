// Where the tables the user fills live.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "platform/Folders.h"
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

// The program's set-up with its own writable folder and a catalogue folder it cannot write (not
// there), the addresses and remarks in the shared folder the settings name.
class GemeinsamerOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        ResetDatenbank();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_writableFolder = m_dir / "eigen";
        fs::create_directories(m_dir / "eigen");
        brn::AppIni().SetPath(m_dir / "eigen" / "brantel.ini");
        brn::AppIni().WriteString("Datenbank", "Pfad", (m_dir / "katalog").string());
        brn::AppIni().WriteString("Global", "GlobalDBPfad", Netz().string());
    }
    void TearDown() override
    {
        ResetDatenbank();
        brn::ProgramState().m_messages = &brn::HeadlessMessages();
    }
    fs::path Netz() const { return m_dir / "netz"; }
    // The share holds one address.
    void AdresseImNetz(const std::string& name)
    {
        fs::create_directories(Netz());
        CAdresseTab t(Netz() / "ADRESSE");
        ASSERT_TRUE(t.IsOpen());
        ASSERT_EQ(t.GetData()->AppendBlank(), 0);
        t.m_NAME1.SetStr(name);
        ASSERT_EQ(t.GetData()->Flush(), 0);
    }
    bool Gibt(const fs::path& ordner, const char* tabelle) const
    {
        return brn::FindFileNoCase(ordner, std::string(tabelle) + ".DBF").has_value();
    }

    brn::test::TempFolder m_dir;
    brn::CHeadlessMessages m_meldungen;
};

// The share is not mounted: one message at start names it and the setting; the addresses and
// remarks stay closed and no table is made in its place, neither in the user's folder nor where
// the share belongs. Mounted again, the next start reads the share's address.
TEST_F(GemeinsamerOrdner, EinFehlenderWirdGenanntUndNichtErsetzt)
{
    Datenbank().OpenTabellen();
    std::vector<std::string> genannt;
    for (const auto& m : m_meldungen.m_entries)
        if (m.text.find(Netz().string()) != std::string::npos) genannt.push_back(m.text);
    ASSERT_EQ(genannt.size(), 1u);
    EXPECT_EQ(genannt[0].rfind("Der gemeinsame Ordner der Adressen und Bemerkungen ist nicht erreichbar: " +
                                   Netz().string() + " (Einstellung „GlobalDBPfad“",
                               0),
              0u)
        << genannt[0];
    EXPECT_FALSE(Datenbank().m_pADRESSE && Datenbank().m_pADRESSE->IsOpen());
    EXPECT_FALSE(Datenbank().m_pBEMERKUN && Datenbank().m_pBEMERKUN->IsOpen());
    for (const char* name : {"ADRESSE", "BEMERKUN"}) {
        EXPECT_FALSE(Gibt(m_dir / "eigen", name)) << name;
        EXPECT_FALSE(fs::exists(Netz())) << name;
    }
    // The user's other tables are where they always are.
    EXPECT_TRUE(Gibt(m_dir / "eigen", "VARIANTE"));
    // Asked again in this run (the remarks dialog), it is not named a second time.
    Datenbank().OpenBemerkungTab(0);
    Datenbank().OpenBemerkungTab(1);
    EXPECT_EQ(std::count_if(m_meldungen.m_entries.begin(), m_meldungen.m_entries.end(),
                            [&](const auto& m) { return m.text.find(Netz().string()) != std::string::npos; }),
              1);

    AdresseImNetz("Nachbarbetrieb");
    ResetDatenbank();
    m_meldungen.m_entries.clear();
    brn::ResetProgramState();
    brn::ProgramState().m_messages = &m_meldungen;
    brn::ProgramState().m_writableFolder = m_dir / "eigen";
    brn::AppIni().SetPath(m_dir / "eigen" / "brantel.ini");
    Datenbank().OpenTabellen();
    ASSERT_TRUE(Datenbank().m_pADRESSE && Datenbank().m_pADRESSE->IsOpen());
    EXPECT_EQ(Datenbank().m_pADRESSE->GetData()->RecCount(), 1);
    Datenbank().m_pADRESSE->GetData()->Top();
    EXPECT_EQ(Datenbank().m_pADRESSE->m_NAME1.GetStr(), "Nachbarbetrieb");
    EXPECT_TRUE(Gibt(Netz(), "BEMERKUN")) << "the remarks are made in the share, where they belong";
}

// The share is there: its tables are read where they are, never copied into the user's folder
// (even though the catalogue folder cannot be written). A share the program cannot write is read
// all the same.
TEST_F(GemeinsamerOrdner, EinVorhandenerWirdDortGelesen)
{
    AdresseImNetz("Nachbarbetrieb");
    EXPECT_EQ(CDatenbank::TabellenDatei("ADRESSE"), Netz() / "ADRESSE");
    EXPECT_EQ(CDatenbank::TabellenDatei("BEMERKUN"), Netz() / "BEMERKUN");
    EXPECT_EQ(CDatenbank::TabellenDatei("VARIANTE"), m_dir / "eigen" / "VARIANTE");
    fs::permissions(Netz(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool bNurLesbar = !brn::OrdnerBeschreibbar(Netz());
    Datenbank().OpenTabellen();
    ASSERT_TRUE(Datenbank().m_pADRESSE && Datenbank().m_pADRESSE->IsOpen());
    EXPECT_EQ(Datenbank().m_pADRESSE->GetData()->DbfPath().parent_path(), Netz());
    Datenbank().m_pADRESSE->GetData()->Top();
    EXPECT_EQ(Datenbank().m_pADRESSE->m_NAME1.GetStr(), "Nachbarbetrieb");
    EXPECT_FALSE(Gibt(m_dir / "eigen", "ADRESSE"));
    EXPECT_FALSE(Gibt(m_dir / "eigen", "BEMERKUN"));
    if (bNurLesbar) {
        // Changes need a share that can be written: the write fails and nothing is copied.
        Datenbank().m_pADRESSE->m_NAME1.SetStr("Geaendert");
        EXPECT_NE(Datenbank().m_pADRESSE->GetData()->Flush(), 0);
    }
    fs::permissions(Netz(), fs::perms::owner_all);
}

}  // namespace
