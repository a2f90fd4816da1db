#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/CAdresseTab.h"
#include "database/CAnwenderTab.h"
#include "database/CBauartTab.h"
#include "database/CBemerkungTab.h"
#include "database/CBrstTab.h"
#include "database/CHerstellerTab.h"
#include "database/CInfoTab.h"
#include "database/CMatKennwTab.h"
#include "database/CMaterialTab.h"
#include "database/CPictTab.h"
#include "database/CPlzOrtTab.h"
#include "database/CQuerschnTab.h"
#include "database/CSaugerTab.h"
#include "database/CSonstTab.h"
#include "database/CVarianteTab.h"
#include "database/CWaermeDBTab.h"
#include "database/CZetaZubTab.h"
#include "support/TempFolder.h"
#include "platform/Numbers.h"

namespace {

using brn::test::TempFolder;

struct Layout {
    const char* name;
    int fields;
    std::vector<std::string> tags;
    bool memo;
    std::function<std::shared_ptr<CTabelle>(const std::filesystem::path&)> make;
};

// shared_ptr keeps the record's own destructor (the record classes have no virtual one).
template <class T>
std::shared_ptr<CTabelle> Make(const std::filesystem::path& p) { return std::make_shared<T>(p); }

const std::vector<Layout>& Layouts()
{
    static const std::vector<Layout> layouts = {
        {"BAUART", 43, {"PRIMARY", "KEY_SYS"}, false, Make<CBauartTab>},
        {"QUERSCHN", 9, {"K_SYS", "K_QFORM", "K_WEITE", "PRIMARY", "FINDWA"}, false, Make<CQuerschnTab>},
        {"MATERIAL", 9, {"PRIMARY", "TAG_BEZ"}, false, Make<CMaterialTab>},
        {"MATKENNW", 6, {"PRIMARY", "PRIM2"}, false, Make<CMatKennwTab>},
        {"HERSTELL", 14, {"PRIMARY", "KEY_V"}, true, Make<CHerstellerTab>},
        {"ZETAZUB", 8, {"PRIMARY", "TYP"}, false, Make<CZetaZubTab>},
        {"SAUGER", 15, {"HERSTELLER", "PRIMARY", "LAND"}, false, Make<CSaugerTab>},
        {"SONST", 3, {"PRIMARY"}, true, Make<CSonstTab>},
        {"INFODB", 2, {"PRIMARY"}, true, Make<CInfoTab>},
        {"BRST", 28, {"BRSTNR"}, false, Make<CBrstTab>},
        {"WAERMEDB", 57, {"PRIMARY", "KEY_H", "KEY_H_BRST", "KEY_T", "KEY_B", "KEY_QN", "KEY_TSND", "PRIM_E",
                          "KEY_H_B_E", "KEY_WRZNR"}, false, Make<CWaermeDBTab>},
        {"ADRESSE", 16, {"PRIMARY", "SOUND"}, true, Make<CAdresseTab>},
        {"BEMERKUN", 3, {}, true, Make<CBemerkungTab>},
        {"PLZORT", 8, {"PLZ", "KEYORT", "ID"}, false, Make<CPlzOrtTab>},
        {"BRNPICT", 4, {"PICID"}, true, Make<CPictTab>},
        {"VARIANTE", 3, {}, true, Make<CVarianteTab>},
        {"BRNANWENDER", 10, {}, false, Make<CAnwenderTab>}};
    return layouts;
}

TEST(Tabellen, AllSeventeenAreCreatedInAnEmptyFolder)
{
    TempFolder dir;
    ASSERT_EQ(Layouts().size(), 17u);
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        auto rec = l.make(dir / l.name);
        ASSERT_TRUE(rec->IsOpen()) << rec->GetErrorText();
        EXPECT_TRUE(rec->WasCreated());
        EXPECT_EQ(rec->GetData()->FieldCount(), l.fields);
        std::vector<std::string> tags;
        for (int i = 0; i < rec->GetData()->TagCount(); ++i) tags.push_back(rec->GetData()->TagDef(i).name);
        EXPECT_EQ(tags, l.tags);
        EXPECT_TRUE(std::filesystem::exists(dir / (std::string(l.name) + ".DBF")));
        EXPECT_EQ(std::filesystem::exists(dir / (std::string(l.name) + ".DBT")), l.memo);
        EXPECT_FALSE(std::filesystem::exists(dir / (std::string(l.name) + ".MDX")));
    }
    // Opened again, nothing is created and the structure is the same.
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        auto rec = l.make(dir / l.name);
        ASSERT_TRUE(rec->IsOpen());
        EXPECT_FALSE(rec->WasCreated());
        EXPECT_EQ(rec->GetData()->FieldCount(), l.fields);
    }
}

// Two programs started at once on a fresh installation both find a table missing: the one that
// comes second to create it opens the table the other made instead of refusing it. The race is
// run many times, each on a table of its own.
TEST(Tabellen, TwoCreatingOneTableAtOnceBothOpenIt)
{
    TempFolder dir;
    for (int i = 0; i < 300; ++i) {
        const std::filesystem::path datei = dir / ("BRNANWENDER" + std::to_string(i));
        std::latch start(2);
        std::unique_ptr<CAnwenderTab> a, b;
        const auto oeffne = [&](std::unique_ptr<CAnwenderTab>* rec) {
            start.arrive_and_wait();
            *rec = std::make_unique<CAnwenderTab>(datei);
        };
        std::thread ta(oeffne, &a), tb(oeffne, &b);
        ta.join();
        tb.join();
        ASSERT_TRUE(a->IsOpen()) << i << ": " << a->GetErrorText();
        ASSERT_TRUE(b->IsOpen()) << i << ": " << b->GetErrorText();
        EXPECT_EQ(a->GetData()->FieldCount(), b->GetData()->FieldCount());
    }
}

TEST(Tabellen, FieldListsMatchTheTables)
{
    TempFolder dir;
    CBauartTab bauart(dir / "BAUART");
    const auto& defs = CBauartTab::FieldDefs();
    ASSERT_EQ(bauart.GetData()->FieldCount(), static_cast<int>(defs.size()));
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const auto& f = bauart.GetData()->Field(static_cast<int>(i));
        EXPECT_EQ(f.name, defs[i].name);
        EXPECT_EQ(f.type, defs[i].type);
        EXPECT_EQ(f.length, defs[i].length);
        EXPECT_EQ(f.decimals, defs[i].decimals);
    }
    EXPECT_EQ(bauart.GetData()->SelectedTag(), bauart.m_tagPRIMARY);
    EXPECT_NE(bauart.GetRelation(), nullptr);
    CSonstTab sonst(dir / "SONST");
    EXPECT_EQ(sonst.GetRelation(), nullptr);
}

TEST(Tabellen, AnOlderTableOpensUnchangedWithItsMissingFieldsUnbound)
{
    TempFolder dir;
    {
        auto fields = CBauartTab::FieldDefs();
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [](const brn::XBaseFieldDef& f) { return f.name == "KLASSI" || f.name == "KLNORM"; }),
                     fields.end());
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "BAUART", fields), 0);
        t.AppendBlank();
        t.SetText(t.FieldIndex("BEZEICHNUN"), "Edelstahl doppelwandig");
        t.SetLong(t.FieldIndex("SYSNR"), 100);
    }
    CBauartTab bauart(dir / "BAUART");
    ASSERT_TRUE(bauart.IsOpen());
    EXPECT_FALSE(bauart.WasCreated());
    EXPECT_EQ(bauart.GetData()->FieldCount(), 41);
    EXPECT_FALSE(bauart.m_KLASSI.IsBound());
    EXPECT_FALSE(bauart.m_KLNORM.IsBound());
    EXPECT_TRUE(bauart.m_CENR.IsBound());
    ASSERT_EQ(bauart.GetData()->SelectTag(bauart.m_tagKEY_SYS), 0);
    ASSERT_EQ(bauart.GetData()->SeekDouble(100), 0);
    EXPECT_EQ(bauart.m_BEZEICHNUN.GetStr(), "Edelstahl doppelwandig");
    EXPECT_EQ(bauart.m_KLASSI.GetStr(), "");
}

TEST(Tabellen, WaermeDbWithoutPstLeavesTheFiveLateColumnsUnbound)
{
    TempFolder dir;
    {
        auto fields = CWaermeDBTab::FieldDefs();
        fields.erase(std::remove_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "PST"; }), fields.end());
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "WAERMEDB", fields), 0);
    }
    CWaermeDBTab wdb(dir / "WAERMEDB");
    ASSERT_TRUE(wdb.IsOpen());
    EXPECT_FALSE(wdb.m_DHA.IsBound());
    EXPECT_FALSE(wdb.m_PST.IsBound());
    EXPECT_FALSE(wdb.m_KENNZEICH.IsBound());
    EXPECT_FALSE(wdb.m_ERFASSDAT.IsBound());
    EXPECT_FALSE(wdb.m_QST.IsBound());
    EXPECT_TRUE(wdb.m_QN.IsBound());
    EXPECT_TRUE(wdb.m_WRZNR.IsBound());
    EXPECT_EQ(wdb.GetData()->SelectedTag(), wdb.m_tagKEY_H);
}

TEST(Tabellen, WaermeDbTagsFindByTheCallersKeys)
{
    TempFolder dir;
    CWaermeDBTab wdb(dir / "WAERMEDB");
    struct Geraet { const char* hersteller; const char* typ; int brst; double qn; };
    for (const Geraet& g : {Geraet{"Brunner", "HKD 2.2", 11, 8.0}, Geraet{"Brunner", "HKD 5.1", 13, 12.0},
                            Geraet{"Anton", "A1", 11, 6.0}}) {
        wdb.GetData()->AppendBlank();
        wdb.m_HERSTELLER.SetStr(g.hersteller);
        wdb.m_TYP.SetStr(g.typ);
        wdb.m_BRST.SetInt(g.brst);
        wdb.m_QN.SetDouble(g.qn);
    }
    auto* t = wdb.GetData();
    t->SelectTag(wdb.m_tagKEY_H_B_E);
    EXPECT_EQ(t->Seek(brn::Format("%-50s%10d", "Brunner", 13)), 0);
    EXPECT_EQ(wdb.m_TYP.GetStr(), "HKD 5.1");
    EXPECT_EQ(t->SeekNext(brn::Format("%-50s%10d", "Brunner", 13)), brn::XB_EOF);
    // PRIM_E orders its keys descending.
    t->SelectTag(wdb.m_tagPRIM_E);
    std::vector<std::string> order;
    for (int rc = t->Top(); rc == 0; rc = t->Skip()) order.push_back(wdb.m_TYP.GetStr());
    EXPECT_EQ(order, (std::vector<std::string>{"HKD 5.1", "HKD 2.2", "A1"}));
}

TEST(Tabellen, AdresseStaysInRecordOrderAfterANewIndex)
{
    TempFolder dir;
    {
        CAdresseTab neu(dir / "ADRESSE");
        ASSERT_TRUE(neu.IsOpen());
        EXPECT_EQ(neu.m_nIndexNeu, 1);
        EXPECT_EQ(neu.GetData()->SelectedTag(), -1);
    }
    CAdresseTab alt(dir / "ADRESSE");
    EXPECT_EQ(alt.m_nIndexNeu, 0);
    EXPECT_EQ(alt.GetData()->SelectedTag(), alt.m_tagPRIMARY);
}

TEST(Tabellen, ADeletedTableIsCreatedEmptyAgain)
{
    TempFolder dir;
    {
        CSonstTab sonst(dir / "SONST");
        sonst.GetData()->AppendBlank();
        sonst.m_KEY.SetStr("ZETA");
        sonst.m_WERTE.SetText("Bogen 90°");
    }
    std::filesystem::remove(dir / "SONST.DBF");  // the memo file stays behind
    CSonstTab sonst(dir / "SONST");
    ASSERT_TRUE(sonst.IsOpen()) << sonst.GetErrorText();
    EXPECT_TRUE(sonst.WasCreated());
    EXPECT_EQ(sonst.GetData()->RecCount(), 0);
}

TEST(Tabellen, MemoColumnsConvertText)
{
    TempFolder dir;
    {
        CSonstTab sonst(dir / "SONST");
        sonst.GetData()->AppendBlank();
        sonst.m_KEY.SetStr("RAUH");
        sonst.m_BEZ.SetStr("Schamotte");
        sonst.m_WERTE.SetText("@r=0.002 Ø");
    }
    CSonstTab sonst(dir / "SONST");
    ASSERT_EQ(sonst.GetData()->Seek("RAUH"), 0);
    EXPECT_EQ(sonst.m_WERTE.GetText(), "@r=0.002 Ø");
    EXPECT_EQ(sonst.m_WERTE.GetMemo(), "@r=0.002 \xD8");  // Windows-1252 in the file
    EXPECT_EQ(sonst.m_WERTE.GetMemoLen(), 10u);
}

TEST(Tabellen, ClosedRecordsReadBlank)
{
    TempFolder dir;
    CInfoTab info(dir / "INFODB");
    info.GetData()->AppendBlank();
    info.m_INFOID.SetInt(1);
    info.Close();
    EXPECT_FALSE(info.IsOpen());
    EXPECT_FALSE(info.m_INFOID.IsBound());
    EXPECT_EQ(info.m_INFOID.GetInt(), 0);
    EXPECT_EQ(info.Open(dir / "INFODB"), 0);
    ASSERT_EQ(info.GetData()->Seek(brn::Format("%3d", 1)), 0);
    EXPECT_EQ(info.m_INFOID.GetInt(), 1);
}

TEST(Tabellen, ATableThatCannotBeOpenedLeavesTheRecordEmpty)
{
    TempFolder dir;
    {
        std::ofstream out(dir / "MATERIAL.DBF", std::ios::binary);
        out << "not a table";
    }
    CMaterialTab material(dir / "MATERIAL");
    EXPECT_FALSE(material.IsOpen());
    EXPECT_EQ(material.GetData(), nullptr);
    EXPECT_EQ(material.GetRelation(), nullptr);
    EXPECT_NE(material.GetError(), 0);
    EXPECT_FALSE(material.m_BEZ.IsBound());
}

}  // namespace
