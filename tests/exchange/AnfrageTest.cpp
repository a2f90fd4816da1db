/*
 * Checks the way of a request through CAnfrage: tab-separated text fills its fields, the fields
 * select fuel numbers and a heat generator, and the results go back as answer lines. Tests on bare
 * values run without set-up. Those that call SetWaerme2 use the AnfrageWaerme fixture, because the
 * fuel cache and program state are shared by the whole process and have to be filled before and
 * cleared after. The last test covers the file functions around this text, byte by byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/CAnfrage.h"
#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"
#include "platform/Codepage.h"

namespace fs = std::filesystem;

namespace {

std::string LeseDatei(const fs::path& p)
{
    // Binary mode keeps CR LF as written, so the comparisons see the exact line ends on every
    // platform.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void SchreibeDatei(const fs::path& p, std::string_view text)
{
    // Opening truncates an older file, and the destructor closes it on return, so a read that
    // follows sees the whole text. The length comes from the view, so zero bytes are written too.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

}  // namespace

TEST(Anfrage, ReadAnfrageNimmtFeldZweiAlsSchluesselUndDreiAlsWert)
{
    CAnfrage a;
    // The literal mixes CR LF, LF and a lone CR as line ends and has an empty line. The first
    // field is skipped, and a fourth one such as "extra" is ignored.
    a.ReadAnfrage("x\tORT_HOEHE\t350.5\textra\r\n\r\n"
                  "x\tBRE_LAND\tDE\n"
                  "x\t\tORT_TUMG_MAX\t15\r"  // a run of tabs is one separator
                  "x\tBRST1_TYPNR\t7abc\n"   // integer: leading digits
                  "x\tBRST1_MassVL\t0.0125\n"
                  "x\tdabgas\t0.13\n"        // compared in upper case
                  "x\tv_muend_min\t2.5\n"
                  "x\tdhges\t9\n"            // compared exactly: ignored
                  "x\tdHw\t8\n"
                  "x\tdHw\t8.5\n"            // a later line wins
                  "ORT_TUMG_MIN\t-10\n"      // two fields: the value is taken for the key
                  "\tORT_WIND\t4\n"          // a leading tab is skipped: the same
                  "x\tUNBEKANNT\t1\n");
    EXPECT_DOUBLE_EQ(a.ORT_HOEHE, 350.5);
    EXPECT_EQ(a.BRE_LAND, "DE");
    EXPECT_DOUBLE_EQ(a.ORT_TUMG_MAX, 15.0);
    EXPECT_EQ(a.BRST1_TYPNR, 7);
    EXPECT_DOUBLE_EQ(a.BRST1_MassVL, 0.0125);
    EXPECT_DOUBLE_EQ(a.DABGAS, 0.13);
    EXPECT_DOUBLE_EQ(a.V_MUEND_MIN, 2.5);
    EXPECT_DOUBLE_EQ(a.dHges, 0.0);
    EXPECT_DOUBLE_EQ(a.dHw, 8.5);
    // With "-10" taken for the key there is no value, so the field keeps its initial 0; ORT_WIND
    // below does the same.
    EXPECT_DOUBLE_EQ(a.ORT_TUMG_MIN, 0.0);
    EXPECT_DOUBLE_EQ(a.ORT_WIND, 0.0);
}

TEST(Anfrage, BrennstoffNummern)
{
    struct Fall {
        int typ;
        int nr;
    };
    for (const Fall f : {Fall{2, 2}, Fall{6, 4}, Fall{7, 4}, Fall{8, 4}, Fall{1, 0}, Fall{5, 0}, Fall{9, 0}})
        EXPECT_EQ(CAnfrage::BrennstoffNr1(f.typ), f.nr) << f.typ;
    struct Fall2 {
        int typ;
        double sg;
        int nr;
    };
    // The pairs sit on both sides of the limits for type 4: below 1.0 gives 10, below 2.0 gives 9,
    // below 4.0 gives 8, and from 4.0 on the result is -1. Types 1 and 0 give 6 whatever the
    // second value is.
    for (const Fall2 f : {Fall2{4, 0.0, 10}, Fall2{4, 0.99, 10}, Fall2{4, 1.0, 9}, Fall2{4, 1.99, 9},
                          Fall2{4, 2.0, 8}, Fall2{4, 3.99, 8}, Fall2{4, 4.0, -1}, Fall2{4, 7.0, -1},
                          Fall2{1, 9.0, 6}, Fall2{0, 0.0, 6}})
        EXPECT_EQ(CAnfrage::BrennstoffNr2(f.typ, f.sg), f.nr) << f.typ << " " << f.sg;
}

TEST(Anfrage, GleicheMassenstroemeWaehlenWaermeEins)
{
    CAnfrage a;
    // Equal mass flows stay with generator 1; the second has to be strictly larger, as 0.0101
    // against 0.01 is.
    a.BRST1_MassVL = a.BRST2_MassVL = 0.01;
    EXPECT_EQ(a.WahlWaerme(), 1);
    a.BRST2_MassVL = 0.0101;
    EXPECT_EQ(a.WahlWaerme(), 2);
}

// A clean program state, a layout and a fuel cache whose rows hold the fuel numbers 0, 2 and 6.
class AnfrageWaerme : public ::testing::Test {
protected:
    static constexpr int B_OEL = 2;  // the row of fuel number 6
    void SetUp() override
    {
        brn::ResetProgramState();
        // The path lies in the test's own folder, where the fixture writes no INI file, so
        // settings of the machine cannot change the results.
        brn::AppIni().SetPath(m_dir.Path() / "Brantel5_6.INI");
        CWaerme::ResetGrenzwerte();
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        // B_OEL is the position of the 6 in this list; a change of the order has to change both.
        const int nummern[] = {0, 2, 6};
        for (int i = 0; i < 3; ++i) {
            BrennstoffZeile& z = t.rows[static_cast<std::size_t>(i)];
            z.BRSTNR = nummern[i];
            z.GRUPPE = 3;
            z.FM1 = 4.8;
            z.FM2 = 0.05;
            z.CO2MAX = 20.0;
        }
        // This is the last filled index, 2, not the number of rows, 3. The oil row at index 2 is
        // still expected to be found.
        t.count = 2;
        m_aufbau = std::make_unique<CAufBauE>();
    }
    void TearDown() override
    {
        m_aufbau.reset();
        Brennstoffe().Clear();
        CWaerme::ResetGrenzwerte();
        brn::ResetProgramState();
    }
    brn::test::TempFolder m_dir;
    std::unique_ptr<CAufBauE> m_aufbau;
};

TEST_F(AnfrageWaerme, SchwefelgehaltVierHatKeinenBrennstoff)
{
    CAnfrage a;
    // 4.0 is the first value beyond the range: BrennstoffNr2(4, 4.0) gives -1, which SetWaerme2
    // turns into the message. The generator exists all the same, with status 2.
    a.ReadAnfrage("x\tBRST2_TYPNR\t4\nx\tBRST2_SG\t4.0\nx\tBRST2_MassVL\t0.01\n");
    EXPECT_EQ(a.SetWaerme2(m_aufbau.get()), "Brennstoffart nicht definiert (Schwefelgehalt)");
    EXPECT_EQ(a.m_pWaerme2->m_nStatus, 2);
}

TEST_F(AnfrageWaerme, SetWaerme2UebernimmtLastenUndFesteWerte)
{
    CAnfrage a;
    a.ReadAnfrage("x\tBRST2_TYPNR\t1\nx\tBRST2_MassVL\t0.012\nx\tBRST2_TWVL\t180\nx\tBRST2_dPwVL\t-5\n"
                  "x\tBRST2_MassTL\t0.006\nx\tBRST2_TWTL\t120\nx\tBRST2_dPwTL\t3\nx\tDABGAS\t0.13\n");
    a.SetWaerme2(m_aufbau.get());
    const CWaerme& w = *a.m_pWaerme2;
    // The generator holds the pointer it was given, not a copy, so the layout has to outlive it.
    // Here the request dies at the end of the test, before TearDown releases the layout.
    EXPECT_EQ(w.Aufbau, m_aufbau.get());
    EXPECT_EQ(w.Brennstoff.m_sW, B_OEL);  // type 1 gives fuel number 6, the oil row of the test cache
    EXPECT_DOUBLE_EQ(w.M.m_dW, 0.012);
    EXPECT_DOUBLE_EQ(w.Tw.m_dW, 180.0);
    EXPECT_DOUBLE_EQ(w.Pwu.m_dW, -5.0);
    // Pw carries the request's pressure with the sign turned: -5 at full load becomes 5, and 3 at
    // part load becomes -3.
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, 5.0);
    EXPECT_EQ(w.PwuFlag, 0);  // draught needed
    EXPECT_EQ(w.Teillast.m_sW, 1);
    EXPECT_DOUBLE_EQ(w.M_TL.m_dW, 0.006);
    EXPECT_DOUBLE_EQ(w.Pw_TL.m_dW, -3.0);
    // Qn, Eta, CO2 and Beta have no line in the request text; SetWaerme2 supplies these values
    // itself. Dhw does come from the request, from DABGAS.
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, 10.0);
    EXPECT_DOUBLE_EQ(w.Eta.m_dW, 100.0);
    EXPECT_DOUBLE_EQ(w.CO2.m_dW, 10.0);
    EXPECT_DOUBLE_EQ(w.Dhw.m_dW, 0.13);
    EXPECT_DOUBLE_EQ(w.Beta.m_dW, 0.9);
    // Either outcome of the generator's check passes; the test is about the values taken over.
    EXPECT_TRUE(w.m_nStatus == 1 || w.m_nStatus == 2);
}

TEST(Anfrage, AntwortZeilenVonHand)
{
    CAnfrage a;
    a.BRST1_TWVL = 180.0;
    a.BRST1_TWTL = 120.0;
    a.BRST2_TWVL = 210.25;  // the highest of the four
    a.V_MUEND_MIN = 2.5;
    // The order is that of the answer lines: dDhcalc, dDicke, sDha, sH and the outlet velocity.
    // Values are rounded to three decimals, so 0.0254 is written as 0.025 and 3.14159 as 3.142.
    AnfrageErgebnis e{0.15, 0.0254, 0.201, 8.5, 3.14159};
    EXPECT_EQ(AntwortZeilen(a, e), "R\tVERB_Temp\t210.250\r\n"
                                   "R\tdDhcalc\t0.150\r\n"
                                   "R\tdDicke\t0.025\r\n"
                                   "R\tsDha\t0.201\r\n"
                                   "R\tsH\t8.500\r\n"
                                   "r\tV_MUEND\t3.142\r\n");
    e.dVMuend = 2.5;  // equal to the minimum: no c line
    EXPECT_EQ(AntwortZeilen(a, e).find("\nc\t"), std::string::npos);
    e.dVMuend = 1.25;
    const std::string z = AntwortZeilen(a, e);
    const std::string c = brn::Utf8ToCp1252(
        "c\tW_V_MUEND_MIN\tDie vorgegebene Mindest-Mündungsgeschwindigkeit „V_MUEND_MIN“ 2.500 kann nicht "
        "eingehalten werden! Die Mündungsgeschwindigkeit bei dieser Konfiguration beträgt 1.250 m/s!The minim flue "
        "gas muzzle velocity can not be met! The outlet velocity in this konfiguration is 1.250 m/s!\r\n");
    // Without this stop a shorter answer would make the unsigned difference below wrap, and substr
    // would throw. Comparing the tail also proves that the c line comes last.
    ASSERT_GE(z.size(), c.size());
    EXPECT_EQ(z.substr(z.size() - c.size()), c);
    EXPECT_NE(c.find("\x84V_MUEND_MIN\x93"), std::string::npos);  // „ and “ in Windows-1252
}

TEST(Anfrage, DateienWerdenSicherGeschriebenUndGelesen)
{
    brn::test::TempFolder dir;
    const fs::path in = dir.Path() / "anfrage.txt";
    EXPECT_FALSE(LeseAnfrageDatei(in));  // missing
    SchreibeDatei(in, "");
    EXPECT_FALSE(LeseAnfrageDatei(in));  // empty
    // The explicit length is needed: built from the bare literal, the string would end at the
    // leading zero and merely repeat the empty case.
    SchreibeDatei(in, std::string("\0x\tdHw\t8\n", 10));
    EXPECT_FALSE(LeseAnfrageDatei(in));  // empty up to its first zero byte
    // The 13 bytes are 8 of request, the zero and "rest"; the 8 before the zero come back.
    SchreibeDatei(in, std::string("x\tdHw\t8\n\0rest", 13));
    EXPECT_EQ(LeseAnfrageDatei(in).value_or(""), "x\tdHw\t8\n");
    SchreibeDatei(in, std::string(kAnfrageMaxBytes + 1, 'x'));
    EXPECT_FALSE(LeseAnfrageDatei(in));  // too large

    SchreibeDatei(in, "x\tdHw\t8\r\n");
    ASSERT_TRUE(HaengeAntwortAn(in, "R\tsH\t8.000\r\n"));
    EXPECT_EQ(LeseDatei(in), "x\tdHw\t8\r\nR\tsH\t8.000\r\n");
    // Appending needs an existing request file and does not create one.
    EXPECT_FALSE(HaengeAntwortAn(dir.Path() / "fehlt.txt", "R\n"));
    EXPECT_FALSE(fs::exists(dir.Path() / "fehlt.txt"));

    const fs::path out = dir.Path() / "out.txt";
    SchreibeDatei(out, "alt und lang, wird ersetzt\r\n");
    // A tab inside a message becomes a blank, since tabs separate the fields of the output. Empty
    // lines are dropped, the text is turned into Windows-1252, and a closing line with lieferbar 0
    // follows. The older, longer content has to be gone completely.
    ASSERT_TRUE(SchreibeMeldungen(out, "Erste\tZeile\r\n\nZweite Zeile Lösung"));
    EXPECT_EQ(LeseDatei(out), "*\tWARNING\tErste Zeile\r\n*\tWARNING\tZweite Zeile L\xf6sung\r\ni\tlieferbar\t0\r\n");
}
