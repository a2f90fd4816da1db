#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/CDatenbank.h"
#include "database/CModifyDBStruk.h"
#include "database/DatenbankTexte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brn::test::TempFolder;

class DatenbankStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        ResetDatenbank();
        brn::AppIni().SetPath(dir / "brantel.ini");
        brn::AppIni().WriteString("Datenbank", "Pfad", dir.Path().string());
    }
    void TearDown() override { ResetDatenbank(); }

    // An ADRESSE of an older layout: NAME1 only 40 characters long.
    void AlteAdresse(const fs::path& folder, const std::string& name1)
    {
        auto fields = CAdresseTab::FieldDefs();
        for (auto& f : fields)
            if (f.name == "NAME1") f.length = 40;
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(folder / "ADRESSE", fields), 0);
        t.AppendBlank();
        t.SetText(t.FieldIndex("NAME1"), name1);
    }
    static int Name1Laenge(const fs::path& file)
    {
        brn::CXBaseTable t;
        if (t.Open(file) != 0) return -1;
        return t.Field(t.FieldIndex("NAME1")).length;
    }

    TempFolder dir;
};

const char* const kKataloge[] = {"BAUART", "MATERIAL", "MATKENNW", "HERSTELL", "QUERSCHN", "INFODB",
                                 "PLZORT", "SAUGER", "WAERMEDB", "SONST", "ZETAZUB", "BRST"};
const char* const kAnwenderTabellen[] = {"ADRESSE", "BEMERKUN", "BRNPICT", "VARIANTE", "BRNANWENDER"};

// The tables shipped with the program, copied into the folder.
void Kataloge(const fs::path& ordner)
{
    fs::create_directories(ordner);
    for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD))
        if (e.is_regular_file()) fs::copy_file(e.path(), ordner / e.path().filename(), fs::copy_options::overwrite_existing);
}

// A first start where no catalogue is: the tables the user fills are created, the catalogues are
// not (an empty catalogue would only give empty lists and a calculation without solution); all
// twelve are named in one message, and the calculation names those it reads.
TEST_F(DatenbankStart, FirstStartInAnEmptyFolderCreatesNoCatalogueAndNamesThemInOneMessage)
{
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(db.m_nDBFehler, 0);
    for (const char* name : kAnwenderTabellen) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(dir / (std::string(name) + ".DBF")));
    }
    for (const char* name : kKataloge) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".DBF")));
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".DBT")));
    }
    const std::vector<const CTabelle*> kataloge = {
        db.m_pBAUART.get(), db.m_pMATERIAL.get(), db.m_pMATKENNW.get(), db.m_pHERSTELL.get(), db.m_pWAERMEDB.get(),
        db.m_pQUERSCHN.get(), db.m_pINFODB.get(), db.m_pSONST.get(), db.m_pPLZORT.get(), db.m_pSAUGER.get(),
        db.m_pZETAZUB.get(), db.m_pBRST.get()};
    for (const CTabelle* rec : kataloge) {
        ASSERT_NE(rec, nullptr);  // the record is there, its lookups answer "not found"
        EXPECT_FALSE(rec->IsOpen());
    }
    for (const CTabelle* rec : {static_cast<const CTabelle*>(db.m_pADRESSE.get()), static_cast<const CTabelle*>(db.m_pBRNANWENDER.get())})
        EXPECT_TRUE(rec && rec->IsOpen());

    const auto& msgs = brn::HeadlessMessages().m_entries;
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].icon, brn::MB_ICONERROR);
    for (const char* name : kKataloge)
        EXPECT_NE(msgs[0].text.find(std::string(name) + " ("), std::string::npos) << name << "\n" << msgs[0].text;
    EXPECT_NE(msgs[0].text.find("BRST (Brennstoffe) fehlt: " + (dir / "BRST.DBF").string()), std::string::npos) << msgs[0].text;
    ASSERT_EQ(db.FehlendeKataloge().size(), 12u);

    const std::string rechnen = db.FehltFuerBerechnung();
    for (const char* name : {"BRST", "SONST", "MATERIAL", "MATKENNW", "BAUART", "QUERSCHN"})
        EXPECT_NE(rechnen.find(std::string(name) + " ("), std::string::npos) << name;
    EXPECT_EQ(rechnen.find("PLZORT"), std::string::npos);
    // No copies of the conversion are left behind.
    for (const auto& e : fs::directory_iterator(dir.Path())) EXPECT_NE(e.path().filename().string()[0], '~');
}

// A catalogue that is there but holds no record is named as empty; the others open quietly.
TEST_F(DatenbankStart, AnEmptyCatalogueIsNamedAsEmpty)
{
    Kataloge(dir.Path());
    for (const char* ext : {".DBF", ".DBT"}) fs::remove(dir / (std::string("BRST") + ext));
    { CBrstTab leer(dir / "BRST"); }
    fs::remove(dir / "PLZORT.DBF");
    Datenbank().OpenTabellen();
    const auto& msgs = brn::HeadlessMessages().m_entries;
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_NE(msgs[0].text.find("BRST (Brennstoffe) ist leer: " + (dir / "BRST.DBF").string()), std::string::npos) << msgs[0].text;
    EXPECT_NE(msgs[0].text.find("PLZORT (Orte und Höhen) fehlt"), std::string::npos) << msgs[0].text;
    EXPECT_EQ(msgs[0].text.find("SONST"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "PLZORT.DBF"));
    EXPECT_NE(Datenbank().FehltFuerBerechnung().find("BRST (Brennstoffe) ist leer"), std::string::npos);
}

TEST_F(DatenbankStart, TablesLiveInTheFoldersOfTheirParts)
{
    for (const char* sub : {"b", "m", "w", "g"}) fs::create_directory(dir / sub);
    brn::CProfile& ini = brn::AppIni();
    ini.WriteString("Datenbank", "Pfad_B", (dir / "b").string());
    ini.WriteString("Datenbank", "Pfad_M", (dir / "m").string());
    ini.WriteString("Datenbank", "Pfad_W", (dir / "w").string());
    ini.WriteString("Global", "GlobalDBPfad", (dir / "g").string());
    Datenbank().OpenTabellen();
    // The catalogues are looked for there (and named as missing), the user's tables created there.
    std::map<std::string, fs::path> gesucht;
    for (const CDatenbank::FehlenderKatalog& k : Datenbank().FehlendeKataloge()) gesucht[k.name] = k.datei;
    struct Ort { const char* table; const char* folder; };
    for (const Ort& o : {Ort{"BAUART", "b"}, Ort{"QUERSCHN", "b"}, Ort{"SONST", "b"}, Ort{"MATERIAL", "m"},
                         Ort{"MATKENNW", "m"}, Ort{"WAERMEDB", "w"}, Ort{"HERSTELL", ""}, Ort{"PLZORT", ""},
                         Ort{"SAUGER", ""}, Ort{"BRST", ""}}) {
        SCOPED_TRACE(o.table);
        EXPECT_EQ(gesucht[o.table], dir.Path() / o.folder / (std::string(o.table) + ".DBF"));
    }
    for (const Ort& o : {Ort{"ADRESSE", "g"}, Ort{"BEMERKUN", "g"}, Ort{"BRNANWENDER", ""}}) {
        SCOPED_TRACE(o.table);
        EXPECT_TRUE(fs::exists(dir.Path() / o.folder / (std::string(o.table) + ".DBF")));
    }
}

TEST_F(DatenbankStart, PratzKundeLeavesTheAddressTableAlone)
{
    for (int pratz : {1, 0}) {
        SCOPED_TRACE(pratz);
        TempFolder sub;
        brn::ResetProgramState();
        ResetDatenbank();
        brn::AppIni().SetPath(sub / "brantel.ini");
        brn::AppIni().WriteString("Datenbank", "Pfad", sub.Path().string());
        brn::AppIni().WriteInt("Global", "PratzKunde", pratz);
        AlteAdresse(sub.Path(), "Schornsteinbau Meier");
        CDatenbank& db = Datenbank();
        db.OpenTabellen();
        EXPECT_EQ(db.m_nPratzKunde, pratz);
        if (pratz) {
            EXPECT_EQ(db.m_pADRESSE, nullptr);
            EXPECT_FALSE(fs::exists(sub / "ADRESSE.DBF.OLD"));
            EXPECT_EQ(Name1Laenge(sub / "ADRESSE"), 40);
        } else {
            ASSERT_NE(db.m_pADRESSE, nullptr);
            EXPECT_TRUE(fs::exists(sub / "ADRESSE.DBF.OLD"));
            EXPECT_EQ(db.m_pADRESSE->GetData()->Field(db.m_pADRESSE->GetData()->FieldIndex("NAME1")).length, 50);
            db.m_pADRESSE->GetData()->Go(1);
            EXPECT_EQ(db.m_pADRESSE->m_NAME1.GetStr(), "Schornsteinbau Meier");
        }
        EXPECT_NE(db.m_pBAUART, nullptr);
        ResetDatenbank();
    }
}

TEST_F(DatenbankStart, WdbPreOpenDecidesWhoOpensTheHeatGeneratorTable)
{
    Kataloge(dir.Path());
    brn::AppIni().WriteInt("Global", "WDBPreOpen", 0);
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(db.m_pWAERMEDB, nullptr);
    db.OpenWaermeDB(1);
    ASSERT_NE(db.m_pWAERMEDB, nullptr);
    EXPECT_TRUE(db.m_pWAERMEDB->IsOpen());
    db.OpenWaermeDB(0);
    EXPECT_EQ(db.m_pWAERMEDB, nullptr);
    db.OpenWaermeDB(0);  // closing a closed table does nothing
    EXPECT_EQ(db.m_pWAERMEDB, nullptr);

    // With the default the table stays open and both calls do nothing.
    brn::AppIni().WriteInt("Global", "WDBPreOpen", 1);
    ResetDatenbank();
    CDatenbank& db2 = Datenbank();
    db2.OpenTabellen();
    ASSERT_NE(db2.m_pWAERMEDB, nullptr);
    const CWaermeDBTab* offen = db2.m_pWAERMEDB.get();
    db2.OpenWaermeDB(0);
    EXPECT_EQ(db2.m_pWAERMEDB.get(), offen);
    db2.OpenWaermeDB(1);
    EXPECT_EQ(db2.m_pWAERMEDB.get(), offen);
}

TEST_F(DatenbankStart, RemarksTableOpensAndClosesOnDemand)
{
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    ASSERT_NE(db.m_pBEMERKUN, nullptr);
    db.OpenBemerkungTab(0);
    EXPECT_EQ(db.m_pBEMERKUN, nullptr);
    db.OpenBemerkungTab(1);
    ASSERT_NE(db.m_pBEMERKUN, nullptr);
    EXPECT_TRUE(db.m_pBEMERKUN->IsOpen());
    EXPECT_FALSE(db.m_pBEMERKUN->WasCreated());
}

// WDBNeu: old fuel codes of hand-entered heat generators, fuel lists and new numbers of the
// heat-generator manufacturers; with the table open at start and with it opened on demand.
class WdbNeu : public DatenbankStart, public ::testing::WithParamInterface<int> {};

TEST_P(WdbNeu, ConvertsFuelCodesAndRenumbersTheManufacturers)
{
    {
        CHerstellerTab h(dir / "HERSTELL");
        struct H { const char* name; int vonwas; int hnr; };
        for (const H& x : {H{"Brunner", 1, 17}, H{"Schiedel", 2, 4}, H{"Ölfix", 1, 3}}) {
            h.GetData()->AppendBlank();
            h.m_HERSTELLER.SetStr(x.name);
            h.m_VONWAS.SetInt(x.vonwas);
            h.m_HNR.SetInt(x.hnr);
        }
        CWaermeDBTab w(dir / "WAERMEDB");
        struct G { const char* hersteller; bool hand; int brennstoff; int brst; };
        for (const G& g : {G{"Brunner", false, 2, 0}, G{"Brunner", false, 3, 4}, G{"Ölfix", false, 13, 13},
                           G{"Hand", true, 0, 2}, G{"Hand", true, 8, 2}, G{"Hand", true, -1, 7},
                           G{"Hand", true, 14, 7}, G{"Hand", false, 0, 7}}) {
            w.GetData()->AppendBlank();
            w.m_HERSTELLER.SetStr(g.hersteller);
            w.m_HAND.SetBool(g.hand);
            w.m_BRENNSTOFF.SetInt(g.brennstoff);
            w.m_BRST.SetInt(g.brst);
        }
    }
    brn::AppIni().WriteInt("Datenbank", "WDBNeu", 1);
    brn::AppIni().WriteInt("Global", "WDBPreOpen", GetParam());
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(brn::AppIni().GetInt("Datenbank", "WDBNeu", -1), 0);

    // BRENNSTOFF 0 becomes fuel 14, 8 becomes 4; -1, codes above 13 and machine rows keep theirs.
    db.OpenWaermeDB(1);
    ASSERT_NE(db.m_pWAERMEDB, nullptr);
    brn::CXBaseTable& w = *db.m_pWAERMEDB->GetData();
    std::vector<int> brst;
    for (long r = 1; r <= w.RecCount(); ++r) {
        w.Go(r);
        brst.push_back(db.m_pWAERMEDB->m_BRST.GetInt());
    }
    EXPECT_EQ(brst, (std::vector<int>{0, 4, 13, 14, 4, 7, 7, 7}));

    // Manufacturers of heat generators in KEY_V order (ties in record order) from 5000.
    brn::CXBaseTable& h = *db.m_pHERSTELL->GetData();
    struct Erwartet { long hnr; const char* brst; };
    const Erwartet erwartet[] = {{5000, "00;04;"}, {4, ""}, {5001, "13;"}};
    for (long r = 1; r <= 3; ++r) {
        h.Go(r);
        SCOPED_TRACE(db.m_pHERSTELL->m_HERSTELLER.GetStr());
        EXPECT_EQ(db.m_pHERSTELL->m_HNR.GetLong(), erwartet[r - 1].hnr);
        EXPECT_EQ(db.m_pHERSTELL->m_BRST.GetStr(), erwartet[r - 1].brst);
    }
    EXPECT_EQ(h.SelectedTag(), db.m_pHERSTELL->m_tagPRIMARY);
    ASSERT_EQ(h.SeekDouble(5001), brn::XB_OK);  // the index knows the new numbers
    EXPECT_EQ(db.m_pHERSTELL->m_HERSTELLER.GetStr(), "Ölfix");
}

INSTANTIATE_TEST_SUITE_P(PreOpen, WdbNeu, ::testing::Values(1, 0));

TEST_F(DatenbankStart, ATableInUseStopsTheStartWithTheConversionMessage)
{
    AlteAdresse(dir.Path(), "Meier");
    brn::CXBaseTable anderesProgramm;
    ASSERT_EQ(anderesProgramm.Open(dir / "ADRESSE"), 0);

    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(db.m_nDBFehler, 1);
    EXPECT_EQ(db.m_pBAUART, nullptr);  // the program is ending: nothing more is opened
    EXPECT_FALSE(fs::exists(dir / "BAUART.DBF"));
    const auto& msgs = brn::HeadlessMessages().m_entries;
    ASSERT_EQ(msgs.size(), 1u);
    const std::string name = (dir / "ADRESSE").string();
    EXPECT_EQ(msgs[0].text, "Die Datenbank " + name + " muss konvertiert werden.\nDazu müssen alle Programme, die auf "
                                + name + " zugreifen beendet werden.\nStarten Sie danach die Software nochmals.");
    EXPECT_EQ(msgs[0].icon, brn::MB_ICONERROR);
    EXPECT_EQ(brn::HeadlessView().m_commands, std::vector<int>{CModifyDBStruk::kBefehlBeenden});
    EXPECT_EQ(Name1Laenge(dir / "ADRESSE"), 40);
}

TEST_F(DatenbankStart, ATableThatCannotBeOpenedIsReportedAndTheStartGoesOn)
{
    // A folder where the table should be: it cannot be opened, and nothing is created in its place.
    Kataloge(dir.Path());
    fs::remove(dir / "SAUGER.DBF");
    fs::create_directory(dir / "SAUGER.DBF");
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(db.m_nDBFehler, 0);
    ASSERT_NE(db.m_pSAUGER, nullptr);
    EXPECT_FALSE(db.m_pSAUGER->IsOpen());
    EXPECT_TRUE(db.m_pBRST && db.m_pBRST->IsOpen());
    const auto& msgs = brn::HeadlessMessages().m_entries;
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_NE(msgs[0].text.find((dir / "SAUGER").string()), std::string::npos);
    // Its lookups answer "not found".
    EXPECT_FALSE(db.m_pSAUGER->GetSaugerDaten(1).has_value());
}

TEST_F(DatenbankStart, TheDefaultTablesOpenWithoutConversion)
{
    Kataloge(dir.Path());
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    EXPECT_EQ(db.m_nDBFehler, 0);
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
    EXPECT_FALSE(fs::exists(dir / "BAUART.DBF.OLD"));
    EXPECT_FALSE(db.m_pBAUART->WasCreated());
    EXPECT_EQ(db.m_pBAUART->GetBezeichnung(100), "Edelstahl doppelwandig 25 mm");
    EXPECT_EQ(db.m_pPLZORT->GetGeoHoehe("80331", "München"), 519);
    // The sample fan at 300 m3/h: -0.0003 * 300^2 + 0.02 * 300 + 120 = -27 + 6 + 120 = 99 Pa.
    AuswahlListe liste;
    std::string chosen, current;
    EXPECT_TRUE(db.m_pSAUGER->FillSaugerCombo(liste, 300, 90, &chosen, 3001, &current, 1, 1.2, false));
    EXPECT_EQ(chosen, "Muster Abgasventilator (AV 150)");
    ASSERT_EQ(liste.auswahl, 0);
    ASSERT_TRUE(db.m_pSAUGER->GetSaugerDaten(liste.zeilen[0].data).has_value());
    EXPECT_NEAR(db.m_pSAUGER->fnKennlinie(300), 99.0, 1e-9);
    // The kernel reads its catalogues through the open tables.
    BauartZeile bauart;
    EXPECT_TRUE(Katalog().FindBauartName("Edelstahl doppelwandig 25 mm", bauart));
    EXPECT_FALSE(Katalog().FindBauartName("Edelstahl", bauart));
    EXPECT_FALSE(Katalog().GetZetaEintraege().empty());
}

// Goes to the record of the construction type with that system number; false when there is none.
bool GeheZuSystem(CBauartTab& b, long nSysNr)
{
    brn::CXBaseTable& t = *b.GetData();
    for (int rc = t.Top(); rc == brn::XB_OK && !t.Eof(); rc = t.Skip())
        if (!t.Deleted() && b.m_SYSNR.GetLong() == nSysNr) return true;
    return false;
}

// The stand of the catalogues a run reads moves with every change of their records, in memory as
// the master-data dialogs make them, before any write; and with nothing else: a lookup, a value
// written as it was, a pack that removes nothing, an edit of a table the user fills.
TEST_F(DatenbankStart, TheCatalogueStandMovesWithEveryChangeARunCouldRead)
{
    Kataloge(dir.Path());
    CDatenbank& db = Datenbank();
    db.OpenTabellen();
    CBauartTab& b = *db.m_pBAUART;
    ASSERT_TRUE(GeheZuSystem(b, 104));
    const double w1 = b.m_W1.GetDouble();
    brn::CXBaseTable& mk = *db.m_pMATKENNW->GetData();
    struct Schritt {
        const char* was;
        std::function<void()> tu;
        bool bBewegt;
    };
    const Schritt schritte[] = {
        {"a lookup", [] { BauartZeile z; Katalog().FindBauartNr(100, z); }, false},
        {"the thickness written as it is", [&] { GeheZuSystem(b, 104); b.m_W1.SetDouble(w1); }, false},
        {"another thickness", [&] { GeheZuSystem(b, 104); b.m_W1.SetDouble(w1 + 0.125); }, true},
        {"a pack that removes nothing", [&] { b.GetData()->Pack(); }, false},
        {"an address", [&] { db.m_pADRESSE->GetData()->AppendBlank(); db.m_pADRESSE->m_NAME1.SetStr("Muster"); }, false},
        {"a material row appended", [&] { mk.AppendBlank(); }, true},
        {"a material row deleted", [&] { mk.Go(mk.RecCount()); mk.Delete(); }, true},
        {"a material row recalled", [&] { mk.Recall(); }, true},
    };
    for (const Schritt& s : schritte) {
        const std::uint64_t vorher = db.KatalogStand();
        s.tu();
        EXPECT_EQ(db.KatalogStand() != vorher, s.bBewegt) << s.was;
    }
    // A new database object opens its tables afresh: nothing it holds is taken for the old stand.
    const std::uint64_t vorher = db.KatalogStand();
    ResetDatenbank();
    Datenbank().OpenTabellen();
    EXPECT_NE(Datenbank().KatalogStand(), vorher);
}

// A material's rows are answered from memory until the table changes, also when it keeps its
// number of rows: a thermal conductivity edited in place is what the next lookup gives.
TEST_F(DatenbankStart, AMaterialsRowsAreReadAgainAfterAnEdit)
{
    Kataloge(dir.Path());
    Datenbank().OpenTabellen();
    constexpr int kSchamotte = 2;  // MATKENNW.csv: one row, WLZ 1.2 W/(m K)
    const std::vector<MatKennwertZeile> vorher = Katalog().GetMatKennwerte(kSchamotte);
    ASSERT_EQ(vorher.size(), 1u);
    EXPECT_DOUBLE_EQ(vorher[0].dWlz, 1.2);
    CMatKennwTab& mk = *Datenbank().m_pMATKENNW;
    brn::CXBaseTable& t = *mk.GetData();
    for (int rc = t.Top(); rc == 0 && !t.Eof(); rc = t.Skip())
        if (mk.m_MATNR.GetInt() == kSchamotte) mk.m_WLZ.SetDouble(0.9);
    const std::vector<MatKennwertZeile> nachher = Katalog().GetMatKennwerte(kSchamotte);
    ASSERT_EQ(nachher.size(), 1u);
    EXPECT_DOUBLE_EQ(nachher[0].dWlz, 0.9);
}

TEST_F(DatenbankStart, ANewDatabaseObjectTakesTheCatalogueAway)
{
    Datenbank().OpenTabellen();
    ResetDatenbank();
    BauartZeile bauart;
    EXPECT_FALSE(Katalog().FindBauartName("x", bauart));
}

// ---------------------------------------------------------------- version and phonetic key

TEST_F(DatenbankStart, VersionIsTheSigned16BitNumberInHeaderBytes12And13)
{
    struct Fall { unsigned char lo, hi; int version; };
    for (const Fall& f : {Fall{0x34, 0x12, 0x1234}, Fall{0xFE, 0xFF, -2}, Fall{0, 0, 0}}) {
        SCOPED_TRACE(f.version);
        TempFolder w;
        brn::ResetProgramState();
        ResetDatenbank();
        brn::AppIni().SetPath(w / "brantel.ini");
        brn::AppIni().WriteString("Datenbank", "Pfad_W", w.Path().string());
        { CWaermeDBTab t(w / "WAERMEDB"); }
        std::string bytes = w.Read("WAERMEDB.DBF");
        bytes[12] = static_cast<char>(f.lo);
        bytes[13] = static_cast<char>(f.hi);
        w.Write("WAERMEDB.DBF", bytes);
        EXPECT_EQ(Datenbank().GetWaermeDBVersion(), f.version);
    }
}

TEST_F(DatenbankStart, VersionWithoutTheFileIsZeroUntilTheNextStart)
{
    CDatenbank& db = Datenbank();
    EXPECT_EQ(db.GetWaermeDBVersion(), 0);
    { CWaermeDBTab t(dir / "WAERMEDB"); }
    std::string bytes = dir.Read("WAERMEDB.DBF");
    bytes[12] = 7;
    dir.Write("WAERMEDB.DBF", bytes);
    EXPECT_EQ(db.GetWaermeDBVersion(), 0);
    ResetDatenbank();
    EXPECT_EQ(Datenbank().GetWaermeDBVersion(), 7);
}

struct SoundexFall { const char* name; const char* key; };
class Soundex : public ::testing::TestWithParam<SoundexFall> {};

TEST_P(Soundex, GivesTheCodesOfTheLetterGroups)
{
    EXPECT_EQ(CDatenbank::GetSoundex(GetParam().name), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Names, Soundex, ::testing::Values(
    SoundexFall{"MUELLER", "M460"},  // U, E none; L 4; second L skipped; E none; R 6; then 0
    SoundexFall{"LLOYD", "L430"},    // the second L is coded: only a repeat of the previous one is skipped
    SoundexFall{"BOSS", "B770"},     // the last character is never skipped: the final S is coded again
    SoundexFall{"BOSSE", "B700"},    // S 7, second S skipped, E none, then 0 0
    SoundexFall{"A", "A000"},
    SoundexFall{"", ""},
    SoundexFall{"mueller", "M460"},  // upper case first
    SoundexFall{"Müller", "M460"},   // Ü is one character of no group
    SoundexFall{"Schmidt", "S753"},  // C 7, H none, M 5, I none, D 3; T no longer needed
    SoundexFall{"Öhler", "Ö460"}));  // a first umlaut is kept as it is

}  // namespace
