#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/CAdresseTab.h"
#include "database/CModifyDBStruk.h"
#include "database/DatenbankTexte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brn::test::TempFolder;
using Felder = std::vector<brn::XBaseFieldDef>;

struct Adresse {
    const char* match;
    const char* name1;
    const char* bemerkung;
    bool geloescht;
};

// Three addresses: a quote, an umlaut and a memo with binary bytes; the last one marked deleted.
const Adresse kAdressen[] = {
    {"MEIER", "Schornsteinbau Meier", "Ruft zurück", false},
    {"OBRIEN", "O'Brien & Söhne", "", false},  // memo: see Bemerkung
    {"ALT", "Alte Adresse", "", true},
};

class ModifyDBStruk : public ::testing::Test {
protected:
    void SetUp() override { brn::ResetProgramState(); }

    // ADRESSE as an older program left it: NAME1 only 40 characters long.
    static Felder AlteFelder()
    {
        Felder f = CAdresseTab::FieldDefs();
        for (auto& x : f)
            if (x.name == "NAME1") x.length = 40;
        return f;
    }
    void SchreibeAdressen(const Felder& felder)
    {
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "ADRESSE", felder), 0);
        for (const Adresse& a : kAdressen) {
            t.AppendBlank();
            t.SetText(t.FieldIndex("MATCH"), a.match);
            t.SetText(t.FieldIndex("NAME1"), a.name1);
            t.SetMemo(t.FieldIndex("BEMERKUNG"), Bemerkung(a));
            if (a.geloescht) t.Delete();
        }
    }
    static std::string Bemerkung(const Adresse& a)
    {
        return a.match == std::string("OBRIEN") ? std::string("a\0b\x1A" "c", 5) : std::string(a.bemerkung);
    }
    int Modify(CModifyDBStruk& m, const Felder& felder = CAdresseTab::FieldDefs())
    {
        return m.Modify(dir / "ADRESSE", felder, &CAdresseTab::TagDefs());
    }
    bool KeineTempDateien() const
    {
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string()[0] == '~') return false;
        return true;
    }

    TempFolder dir;
};

TEST_F(ModifyDBStruk, ConvertsAnOlderLayoutAndKeepsTheOldFilesAsBackups)
{
    SchreibeAdressen(AlteFelder());
    dir.Write("ADRESSE.MDX", "old production index");
    const std::string altDbf = dir.Read("ADRESSE.DBF"), altDbt = dir.Read("ADRESSE.DBT");

    CModifyDBStruk m;
    EXPECT_EQ(Modify(m), 1);
    EXPECT_EQ(m.m_nAbbruch, 0);
    EXPECT_EQ(dir.Read("ADRESSE.DBF.OLD"), altDbf);
    EXPECT_EQ(dir.Read("ADRESSE.DBT.OLD"), altDbt);
    EXPECT_EQ(dir.Read("ADRESSE.MDX.OLD"), "old production index");
    EXPECT_TRUE(KeineTempDateien());
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());

    CAdresseTab neu(dir / "ADRESSE");
    ASSERT_TRUE(neu.IsOpen());
    EXPECT_EQ(neu.m_NAME1.Info()->length, 50);
    ASSERT_EQ(neu.GetData()->RecCount(), 3);
    for (long r = 1; r <= 3; ++r) {
        const Adresse& a = kAdressen[r - 1];
        SCOPED_TRACE(a.match);
        neu.GetData()->Go(r);
        EXPECT_EQ(neu.m_MATCH.GetStr(), a.match);
        EXPECT_EQ(neu.m_NAME1.GetStr(), a.name1);
        EXPECT_EQ(neu.m_NAME1.Text().size(), 50u + (r == 2 ? 1u : 0u));  // padded; "ö" is two UTF-8 bytes
        EXPECT_EQ(neu.m_BEMERKUNG.GetMemo(), Bemerkung(a));
        EXPECT_EQ(neu.GetData()->Deleted(), a.geloescht);  // a deleted record stays deleted
    }
}

TEST_F(ModifyDBStruk, TablesThatNeedNoConversionKeepTheirFiles)
{
    // The current structure, and one with an extra field the list does not name.
    Felder mitExtra = CAdresseTab::FieldDefs();
    mitExtra.push_back({"KUNDENNR", 'N', 8, 0});
    for (const Felder& felder : {CAdresseTab::FieldDefs(), mitExtra}) {
        TempFolder sub;
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(sub / "ADRESSE", felder), 0);
        t.AppendBlank();
        t.SetText(t.FieldIndex("NAME1"), "Meier");
        t.Close();
        const std::string vorher = sub.Read("ADRESSE.DBF");
        CModifyDBStruk m;
        EXPECT_EQ(m.Modify(sub / "ADRESSE", CAdresseTab::FieldDefs(), &CAdresseTab::TagDefs()), 0);
        EXPECT_EQ(m.m_nAbbruch, 0);
        EXPECT_EQ(sub.Read("ADRESSE.DBF"), vorher);
        EXPECT_FALSE(fs::exists(sub / "ADRESSE.DBF.OLD"));
        EXPECT_FALSE(fs::exists(sub / "~ADRESSE.DBF"));
    }
}

TEST_F(ModifyDBStruk, AMissingTableAnswersZeroWithoutAMessage)
{
    CModifyDBStruk m;
    EXPECT_EQ(Modify(m), 0);
    EXPECT_EQ(m.m_nAbbruch, 0);
    EXPECT_FALSE(fs::exists(dir / "ADRESSE.DBF"));
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
}

TEST_F(ModifyDBStruk, NumbersAreCarriedToTheirNewWidthAndDecimals)
{
    const Felder alt = {{"NAME", 'C', 10, 0}, {"BREIT", 'N', 9, 2}, {"GENAU", 'N', 8, 2}, {"LEER", 'N', 5, 0},
                        {"JA", 'L', 1, 0}, {"NR", 'C', 6, 0}};
    const Felder neu = {{"NAME", 'C', 12, 0}, {"BREIT", 'N', 20, 2}, {"GENAU", 'N', 10, 4}, {"LEER", 'N', 6, 0},
                        {"JA", 'L', 1, 0}, {"NR", 'N', 6, 0}, {"NEU", 'C', 5, 0}};
    {
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "WERTE", alt), 0);
        t.AppendBlank();
        t.SetText(0, "Rohr");
        t.SetDouble(1, -12345.67);
        t.SetDouble(2, 0.25);
        t.SetBool(4, true);
        t.SetText(5, "  42");
    }
    CModifyDBStruk m;
    ASSERT_EQ(m.Modify(dir / "WERTE", neu, nullptr), 1);
    brn::CXBaseTable t;
    ASSERT_EQ(t.Open(dir / "WERTE"), 0);
    t.Go(1);
    EXPECT_EQ(t.RawField(1), std::string(11, ' ') + "-12345.67");  // the digits as they were
    EXPECT_EQ(t.RawField(2), "    0.2500");
    EXPECT_EQ(t.RawField(3), "      ");                          // blank stays blank, not 0
    EXPECT_TRUE(t.Bool(4));
    EXPECT_EQ(t.Long(5), 42);                                     // a text that is a number
    EXPECT_EQ(t.RawField(6), "     ");
}

TEST_F(ModifyDBStruk, ANumberTheNewFieldCannotHoldStopsTheConversion)
{
    const Felder alt = {{"WERT", 'N', 10, 2}};
    const Felder neu = {{"WERT", 'N', 6, 2}};
    {
        brn::CXBaseTable t;
        ASSERT_EQ(t.Create(dir / "WERTE", alt), 0);
        t.AppendBlank();
        t.SetDouble(0, 12345.5);  // "12345.50" needs 8 places
    }
    const std::string vorher = dir.Read("WERTE.DBF");
    CModifyDBStruk m;
    EXPECT_EQ(m.Modify(dir / "WERTE", neu, nullptr), 0);
    EXPECT_EQ(m.m_nAbbruch, 0);
    EXPECT_EQ(dir.Read("WERTE.DBF"), vorher);
    EXPECT_FALSE(fs::exists(dir / "WERTE.DBF.OLD"));
    EXPECT_TRUE(KeineTempDateien());
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
}

// A copy that breaks off after the second record, as a full disk would.
class AbbruchNachZwei : public CModifyDBStruk {
protected:
    bool KopiereSaetze() override
    {
        for (long r = 1; r <= 2; ++r) {
            m_pAlt->Go(r);
            KopiereSatz();
        }
        throw std::runtime_error("Datenträger voll");
    }
};

// A copy that changes a value behind the conversion's back.
class VerfaelschteKopie : public CModifyDBStruk {
protected:
    bool KopiereSaetze() override
    {
        if (!CModifyDBStruk::KopiereSaetze()) return false;
        m_pNeu->Go(2);
        m_pNeu->SetText(m_pNeu->FieldIndex("NAME1"), "O");
        return true;
    }
};

TEST_F(ModifyDBStruk, AFailedOrFaultyCopyLeavesTheTableAsItWas)
{
    SchreibeAdressen(AlteFelder());
    const std::string altDbf = dir.Read("ADRESSE.DBF"), altDbt = dir.Read("ADRESSE.DBT");
    AbbruchNachZwei abbruch;
    VerfaelschteKopie falsch;
    for (CModifyDBStruk* m : {static_cast<CModifyDBStruk*>(&abbruch), static_cast<CModifyDBStruk*>(&falsch)}) {
        brn::HeadlessMessages().m_entries.clear();
        EXPECT_EQ(Modify(*m), 0);
        EXPECT_EQ(m->m_nAbbruch, 0);
        EXPECT_EQ(dir.Read("ADRESSE.DBF"), altDbf);
        EXPECT_EQ(dir.Read("ADRESSE.DBT"), altDbt);
        EXPECT_FALSE(fs::exists(dir / "ADRESSE.DBF.OLD"));
        EXPECT_TRUE(KeineTempDateien());
        const auto& msgs = brn::HeadlessMessages().m_entries;
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text.rfind("Die Datenbank " + (dir / "ADRESSE").string() + " konnte nicht konvertiert werden", 0), 0u)
            << msgs[0].text;
    }
    EXPECT_NE(brn::HeadlessMessages().m_entries[0].text.find("NAME1"), std::string::npos);  // what differed
}

TEST_F(ModifyDBStruk, ASecondConversionKeepsTheFirstBackup)
{
    SchreibeAdressen(AlteFelder());
    const std::string ersteFassung = dir.Read("ADRESSE.DBF");
    CModifyDBStruk m1;
    ASSERT_EQ(Modify(m1), 1);
    EXPECT_EQ(m1.GetSicherung(), ".OLD");
    {
        CAdresseTab t(dir / "ADRESSE");
        t.GetData()->AppendBlank();
        t.m_NAME1.SetStr("Neu nach der ersten Umstellung");
    }
    const std::string zweiteFassung = dir.Read("ADRESSE.DBF");

    // A later program widens NAME2.
    Felder spaeter = CAdresseTab::FieldDefs();
    for (auto& f : spaeter)
        if (f.name == "NAME2") f.length = 60;
    CModifyDBStruk m2;
    ASSERT_EQ(Modify(m2, spaeter), 1);
    EXPECT_EQ(m2.GetSicherung(), ".OLD2");
    EXPECT_EQ(dir.Read("ADRESSE.DBF.OLD"), ersteFassung);
    EXPECT_EQ(dir.Read("ADRESSE.DBF.OLD2"), zweiteFassung);
    brn::CXBaseTable t;
    ASSERT_EQ(t.Open(dir / "ADRESSE"), 0);
    EXPECT_EQ(t.RecCount(), 4);
}

TEST_F(ModifyDBStruk, ATableInUseIsNotConvertedAndTheProgramEnds)
{
    SchreibeAdressen(AlteFelder());
    const std::string vorher = dir.Read("ADRESSE.DBF");
    {
        // Another program has the table open, and has written to it since.
        brn::CXBaseTable anderes;
        ASSERT_EQ(anderes.Open(dir / "ADRESSE"), 0);
        anderes.Go(1);
        anderes.SetText(anderes.FieldIndex("MATCH"), "MEIER2");
        ASSERT_EQ(anderes.Flush(), 0);
        EXPECT_TRUE(brn::CXBaseTable::InUse(dir / "ADRESSE.DBF"));

        CModifyDBStruk m;
        EXPECT_EQ(Modify(m), 0);
        EXPECT_EQ(m.m_nAbbruch, 1);
        EXPECT_FALSE(fs::exists(dir / "ADRESSE.DBF.OLD"));
        EXPECT_TRUE(KeineTempDateien());
        const auto& msgs = brn::HeadlessMessages().m_entries;
        ASSERT_EQ(msgs.size(), 1u);
        const std::string name = (dir / "ADRESSE").string();
        EXPECT_EQ(msgs[0].text, brn::FormatString(IDS_DB_KONVERTIEREN, name.c_str(), name.c_str()));
        EXPECT_EQ(msgs[0].buttons, brn::MB_OK);
        EXPECT_EQ(brn::HeadlessView().m_commands, std::vector<int>{CModifyDBStruk::kBefehlBeenden});
    }
    // Closed by the other program, the table converts.
    EXPECT_FALSE(brn::CXBaseTable::InUse(dir / "ADRESSE.DBF"));
    CModifyDBStruk m;
    EXPECT_EQ(Modify(m), 1);
    EXPECT_NE(dir.Read("ADRESSE.DBF.OLD"), vorher);  // the backup holds the other program's change
}

}  // namespace
