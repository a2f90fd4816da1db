// A calculation whose catalogues were missing or empty at start says which ones, instead of ending
// in "no solution".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(KatalogFehlt, DieBerechnungNenntDieFehlendeTabelle)
{
    brn::ResetProgramState();
    ResetDatenbank();
    brn::test::TempFolder ordner;
    const fs::path db = ordner / "db";
    fs::create_directories(db);
    for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD))
        if (e.is_regular_file() && e.path().stem() != "BRST") fs::copy_file(e.path(), db / e.path().filename());
    brn::AppIni().SetPath(ordner / "BRANTEL5_6.INI");
    brn::AppIni().WriteString("Datenbank", "Pfad", db.string());
    Datenbank().OpenTabellen();
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);  // the start named it already

    const fs::path kopie = ordner / "Holzofen-Mauerwerk.bn1";
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", kopie);
    {
        CBrantelDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        brn::HeadlessMessages().m_entries.clear();
        const CBrantelDoc::Folgebefehle folge = doc.OnBerechnung();
        const auto& msgs = brn::HeadlessMessages().m_entries;
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_NE(msgs[0].text.find("Die Berechnung ist nicht möglich"), std::string::npos) << msgs[0].text;
        EXPECT_NE(msgs[0].text.find("BRST (Brennstoffe) fehlt: " + (db / "BRST.DBF").string()), std::string::npos)
            << msgs[0].text;
        EXPECT_EQ(msgs[0].text.find("keine sichere Lösung"), std::string::npos);
        EXPECT_TRUE(folge.befehle.empty());
        EXPECT_FALSE(fs::exists(db / "BRST.DBF"));
    }
    Brennstoffe().Clear();
    ResetDatenbank();
    brn::ResetProgramState();
}

}  // namespace
