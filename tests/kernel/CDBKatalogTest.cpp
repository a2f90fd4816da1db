/*
 * Checks how rows of five xBase tables reach the kernel through CDBKatalog. The fixture opens the
 * tables in a temporary folder, hands their addresses to the catalogue and registers it with
 * SetKatalog, which is how CZeta and CWdw come to read them without being given a table. Each test
 * first appends its rows through the table objects, then asks the catalogue directly or lets a
 * kernel object fill itself, and compares the result with the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/CDBKatalog.h"
#include "kernel/CWdw.h"
#include "kernel/CZeta.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

// The resistance list and the wall reading small xBase tables made by the test.
class DBKatalogTest : public ::testing::Test {
protected:
    DBKatalogTest()
        : m_sonst(m_tmp / "SONST"), m_material(m_tmp / "MATERIAL"), m_kennw(m_tmp / "MATKENNW"),
          m_bauart(m_tmp / "BAUART"), m_querschn(m_tmp / "QUERSCHN"),
          m_kat({&m_sonst, &m_material, &m_kennw, &m_bauart, &m_querschn})
    {
    }
    void SetUp() override
    {
        // The reset comes before SetPath so that it cannot undo the path, and the INI values of
        // both classes are reset once the new path is in place. A failed ASSERT in SetUp makes
        // GoogleTest skip the test body, so no test runs on a table that did not open.
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_tmp / "Brantel5_6.INI");
        CZeta::ResetIniWerte();
        CWdw::ResetIniWerte();
        SetKatalog(&m_kat);
        ASSERT_TRUE(m_sonst.IsOpen() && m_material.IsOpen() && m_kennw.IsOpen() && m_bauart.IsOpen() &&
                    m_querschn.IsOpen());
    }
    void TearDown() override { brn::ResetProgramState(); }

    // The field setters take no record number, so they write to the row AppendBlank has just
    // added; a setter called before it would change an earlier row. A failed ASSERT leaves only
    // this helper, not the calling test.
    void Sonst(const char* key, const char* bez, const char* werte)
    {
        ASSERT_EQ(m_sonst.GetData()->AppendBlank(), 0);
        m_sonst.m_KEY.SetStr(key);
        m_sonst.m_BEZ.SetStr(bez);
        m_sonst.m_WERTE.SetText(werte);
    }
    void Material(int nr, const char* bez, bool luft)
    {
        ASSERT_EQ(m_material.GetData()->AppendBlank(), 0);
        m_material.m_MATNR.SetInt(nr);
        m_material.m_BEZ.SetStr(bez);
        m_material.m_LUFT.SetBool(luft);
    }
    // The tests fill either wdw or wlz and leave the other at 0.0. A material may have several
    // rows, told apart by temp.
    void Kennwert(int nr, double wdw, double wlz, double temp, double sdicke)
    {
        ASSERT_EQ(m_kennw.GetData()->AppendBlank(), 0);
        m_kennw.m_MATNR.SetInt(nr);
        m_kennw.m_WDW.SetDouble(wdw);
        m_kennw.m_WLZ.SetDouble(wlz);
        m_kennw.m_TEMP.SetDouble(temp);
        m_kennw.m_SDICKE.SetDouble(sdicke);
    }
    // s[i] is the material number and w[i] the thickness of column i + 1; a material number of 0
    // marks an unused column. The remaining values are the same for every row, so the expectations
    // on roughness and on the thickness 0.026 depend on the constants here.
    void Bauart(const char* name, int sysnr, const int (&s)[5], const double (&w)[5], bool lasHl)
    {
        ASSERT_EQ(m_bauart.GetData()->AppendBlank(), 0);
        m_bauart.m_BEZEICHNUN.SetStr(name);
        m_bauart.m_SYSNR.SetInt(sysnr);
        m_bauart.m_HERSTELLER.SetInt(2001);
        m_bauart.m_WA.SetDouble(0.026);
        m_bauart.m_WDW.SetDouble(0.43);
        m_bauart.m_RAUHIGKEIT.SetDouble(0.001);
        m_bauart.m_RAUSEN.SetDouble(0.002);
        m_bauart.m_RSCHACHT.SetDouble(0.005);
        m_bauart.m_LAS_HL.SetBool(lasHl);
        const CNumericCol* sc[5] = {&m_bauart.m_S1, &m_bauart.m_S2, &m_bauart.m_S3, &m_bauart.m_S4, &m_bauart.m_S5};
        const CNumericCol* wc[5] = {&m_bauart.m_W1, &m_bauart.m_W2, &m_bauart.m_W3, &m_bauart.m_W4, &m_bauart.m_W5};
        for (int i = 0; i < 5; ++i) {
            sc[i]->SetInt(s[i]);
            wc[i]->SetDouble(w[i]);
        }
    }

    // The order of declaration matters: the table paths are built from m_tmp, and m_kat takes the
    // addresses of the tables. Destruction runs backwards, so the folder outlives the tables
    // placed in it.
    brn::test::TempFolder m_tmp;
    CSonstTab m_sonst;
    CMaterialTab m_material;
    CMatKennwTab m_kennw;
    CBauartTab m_bauart;
    CQuerschnTab m_querschn;
    CDBKatalog m_kat;
};

TEST_F(DBKatalogTest, AddWiderstandFromTheSonstTable)
{
    Sonst("RAUH", "Edelstahl", "@r=0.001");
    Sonst("ZETA", "Umlenkung (Winkel)", ";9;1;1;10;90");
    Sonst("ABLV", "Abluftventil DN 100", "1.5;8.0#100");
    Sonst("ZETA", "Reinigungsöffnung", ";26;20;0;0.1;0");
    Sonst("ZETA2", "Falsch", ";255;20;0;9;0");  // another key that starts alike
    Sonst("ZETA", "Zuluftgitter", ";192;22;0;1.5;0");

    const std::vector<ZetaKatalogZeile> zeilen = m_kat.GetZetaEintraege();
    // Six rows were appended, but RAUH, ABLV and ZETA2 do not count: the key must equal ZETA as a
    // whole. The three left keep the order in which they were appended.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].strBez, "Umlenkung (Winkel)");  // trailing blanks of BEZ gone
    EXPECT_EQ(zeilen[1].strWerte, ";26;20;0;0.1;0");

    CZeta z;
    // The result is the index of the new entry in m_aZeta, hence 0, 1 and 2 for the three
    // successful calls, and -1 when no row fits.
    ASSERT_EQ(z.AddWiderstand(1, 60.0, 0, 1, 1, ""), 0);
    EXPECT_EQ(z.m_aZeta[0].csBez.m_cs, "Umlenkung (Winkel)");
    EXPECT_DOUBLE_EQ(z.m_aZeta[0].cwdZeta.m_dW, 0.5);  // kind 1 at 60°
    ASSERT_EQ(z.AddWiderstand(20, 0.0, 1, 0xFFFF, 2, ""), 1);
    EXPECT_EQ(z.m_aZeta[1].csBez.m_cs, "Reinigungsöffnung");
    EXPECT_DOUBLE_EQ(z.m_aZeta[1].cwdZeta.m_dW, 0.2);  // 0.1 × 2
    ASSERT_EQ(z.AddWiderstand(0, 0.0, 0, 128, 1, "Zuluftgitter"), 2);
    EXPECT_DOUBLE_EQ(z.m_aZeta[2].cwdZeta.m_dW, 1.5);
    EXPECT_EQ(z.AddWiderstand(0, 0.0, 0, 0xFFFF, 1, "Falsch"), -1);
    // The tests share the table object with the catalogue, so a lookup has to leave the primary
    // tag selected.
    EXPECT_EQ(m_sonst.GetData()->SelectedTag(), m_sonst.m_tagPRIMARY);
}

// The rows a material was asked for are remembered; a row the table gains since is not hidden.
TEST_F(DBKatalogTest, MaterialValuesAskedAgainSeeARowAddedSince)
{
    Kennwert(4, 0.0, 0.040, 50.0, 0.0);
    ASSERT_EQ(m_kat.GetMatKennwerte(4).size(), 1u);
    EXPECT_EQ(m_kat.GetMatKennwerte(4).size(), 1u);
    // Material 7 is asked for while it has no rows, so that an empty answer, too, must give way to
    // the row added below.
    EXPECT_TRUE(m_kat.GetMatKennwerte(7).empty());

    Kennwert(4, 0.0, 0.035, 20.0, 0.0);
    Kennwert(7, 0.0, 0.5, 20.0, 0.0);
    const std::vector<MatKennwertZeile> zeilen = m_kat.GetMatKennwerte(4);
    ASSERT_EQ(zeilen.size(), 2u);
    // The 20° row was appended last but comes first, as rows are ordered by temperature.
    EXPECT_EQ(zeilen[0].dWlz, 0.035);
    EXPECT_EQ(zeilen[1].dWlz, 0.040);
    EXPECT_EQ(m_kat.GetMatKennwerte(7).size(), 1u);
}

TEST_F(DBKatalogTest, MaterialValuesInTemperatureOrder)
{
    Material(4, "Mineralwolle", false);
    Material(1, "Luftspalt", true);
    Kennwert(4, 0.0, 0.064, 200.0, 0.0);
    // A foreign material at 75°, between the 50° and 100° rows of material 4, would upset both the
    // count and the order if it were let through.
    Kennwert(9, 0.0, 9.0, 75.0, 0.0);
    Kennwert(4, 0.0, 0.040, 50.0, 0.0);
    Kennwert(4, 0.0, 0.046, 100.0, 0.0);

    const std::vector<MatKennwertZeile> zeilen = m_kat.GetMatKennwerte(4);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].dTemp, 50.0);
    EXPECT_EQ(zeilen[1].dTemp, 100.0);
    EXPECT_EQ(zeilen[2].dWlz, 0.064);

    CWdw w;
    ASSERT_EQ(w.SetSchichtWert(1, 4, 0.03), 0);
    EXPECT_EQ(w.m_aSchicht[1].m_cwstrName.m_cs, "Mineralwolle");
    EXPECT_EQ(w.m_aSchicht[1].m_bTabelle, 1);
    // Of the three rows the layer takes the one at the lowest temperature, 50°, and the status
    // shows that this lambda does not count as set.
    EXPECT_DOUBLE_EQ(w.m_aSchicht[1].m_cwdLambda.m_dW, 0.040);
    EXPECT_EQ(w.m_aSchicht[1].m_cwdLambda.m_nStatus, WS_NICHT_GESETZT);
    ASSERT_EQ(w.SetSchichtWert(2, 1, 0.02), 0);
    EXPECT_EQ(w.m_aSchicht[2].m_bLuft, 1);
    EXPECT_NE(w.SetSchichtWert(3, 3, 0.02), 0);  // no such material
    EXPECT_EQ(w.m_aSchicht[3].m_cwstrName.m_cs, "");
}

TEST_F(DBKatalogTest, ConstructionTypeLayersFromBauartAndMaterial)
{
    Material(1, "Luftspalt", true);
    Material(2, "Edelstahl", false);
    Material(4, "Mineralwolle", false);
    Kennwert(1, 0.17, 0.0, 0.0, 0.0);
    Kennwert(2, 0.0, 15.0, 0.0, 0.0);
    Kennwert(4, 0.0, 0.05, 0.0, 0.0);
    Bauart("Einwandig", 101, {2, 0, 0, 0, 0}, {0.0006, 0, 0, 0, 0}, false);
    Bauart("b-Luft-Abgas-System", 300, {2, 1, 4, 0, 0}, {0.001, 0.02, 0.03, 0, 0}, true);

    CWdw w;
    double r = 0, rs = 0, rsch = 0;
    // Record 2 is the second Bauart row. Its "b-" prefix is dropped from the layer name, and
    // column 1 fills layer 0: material 2 with lambda 15.0.
    ASSERT_EQ(w.SetBauart(0, 2, &r, &rs, &rsch, true), 0);
    EXPECT_EQ(w.m_nSystemSchichten, 1);
    EXPECT_EQ(w.m_aSchicht[0].m_cwstrName.m_cs, "Luft-Abgas-System");
    EXPECT_DOUBLE_EQ(w.m_aSchicht[0].m_cwdLambda.m_dW, 15.0);
    EXPECT_EQ(w.m_aSchicht[3].m_cwstrName.m_cs, "Luftspalt");  // air of column 2 into layer 3
    EXPECT_DOUBLE_EQ(w.m_aSchicht[3].m_cwdDicke.m_dW, 0.02);
    EXPECT_EQ(w.m_aSchicht[4].m_nSysNr, 300);                  // column 3 after it, then stop
    EXPECT_DOUBLE_EQ(w.m_aSchicht[4].m_cwdLambda.m_dW, 0.05);
    // Layer 1 stays empty because the further columns start at layer 3.
    EXPECT_EQ(w.m_aSchicht[1].m_cwstrName.m_cs, "");
    EXPECT_EQ(r, 0.001);
    EXPECT_EQ(rs, 0.002);
    EXPECT_EQ(rsch, 0.005);

    EXPECT_NE(w.SetBauart(0, 9, nullptr, nullptr, nullptr, false), 0);  // no record 9
    ASSERT_TRUE(w.SetBauartNr(101, 0, nullptr, nullptr, nullptr, true));
    EXPECT_EQ(w.m_aSchicht[0].m_cwstrName.m_cs, "Einwandig");
    EXPECT_EQ(m_bauart.GetData()->SelectedTag(), m_bauart.m_tagPRIMARY);
    ASSERT_TRUE(w.SetBauartName("Einwandig", 2, nullptr, nullptr, nullptr, false));
    // With false as last argument the layer gets the overall thickness 0.026 of the row instead of
    // the 0.0006 of its first column.
    EXPECT_DOUBLE_EQ(w.m_aSchicht[2].m_cwdDicke.m_dW, 0.026);
}

TEST_F(DBKatalogTest, OuterSizeOfTheCrossSection)
{
    ASSERT_EQ(m_querschn.GetData()->AppendBlank(), 0);
    m_querschn.m_SYSNR.SetInt(100);
    m_querschn.m_QFORM.SetInt(0);
    m_querschn.m_WEITE1.SetDouble(0.15);
    m_querschn.m_W1_S.SetDouble(0.202);
    double w1s = 0.0;
    ASSERT_TRUE(m_kat.GetAussenWeite(100, 0.15, w1s));
    EXPECT_DOUBLE_EQ(w1s, 0.202);
    // Same system number but no row of width 0.13, so the lookup reports failure.
    EXPECT_FALSE(m_kat.GetAussenWeite(100, 0.13, w1s));
    EXPECT_EQ(m_querschn.GetData()->SelectedTag(), m_querschn.m_tagPRIMARY);
}

}  // namespace
