// The flue-gas state: construction, copies and its trace block.
#include <gtest/gtest.h>

#include "kernel/AbgasZustand.h"
#include "support/TempFolder.h"

namespace {

TEST(AbgasZustand, ANewStateHasOnlyTheAirFlueOkFlagsSet)
{
    const AbgasZustand z;
    EXPECT_EQ(z.bLAS_ok_P, 1);
    EXPECT_EQ(z.bLAS_ok_T, 1);
    EXPECT_EQ(z.bLAS, 0);
    EXPECT_EQ(z.bEnde, 0);
    EXPECT_EQ(z.bWrz_An, 0);
    EXPECT_EQ(z.bWrz_NV, 0);
    EXPECT_EQ(z.bTempBed, 0);
    EXPECT_EQ(z.bFlagVorSchorn, 0);
    EXPECT_EQ(z.sBrst, 0);
    EXPECT_EQ(z.sKond, 0);
    EXPECT_EQ(z.MB.dTe, 0.0);
    EXPECT_EQ(z.OB.dCp_f3, 0.0);
    EXPECT_EQ(z.dFoerderDruck_notwendig_Zuluft_Vorg, 0.0);
    EXPECT_EQ(z.zeta.nTyp, 0);
    EXPECT_TRUE(z.zeta.csBez.m_cs.empty());
    EXPECT_EQ(z.pSKopf, nullptr);
    EXPECT_TRUE(z.csName.empty());
}

TEST(AbgasZustand, AssigningToItselfChangesNothing)
{
    AbgasZustand z;
    z.dM = 0.5;
    z.csName = "CRohr";
    z.zeta.csBez.m_cs = "Bogen";
    AbgasZustand& selbst = z;
    z = selbst;
    EXPECT_EQ(z.dM, 0.5);
    EXPECT_EQ(z.csName, "CRohr");
    EXPECT_EQ(z.zeta.csBez.m_cs, "Bogen");
}

TEST(AbgasZustand, ACopyHoldsItsOwnResistanceRow)
{
    AbgasZustand quelle;
    quelle.zeta.nTyp = 12;
    quelle.zeta.csBez.m_cs = "T-Stück 90°";
    quelle.zeta.cwdZeta.m_dW = 1.2;
    quelle.zeta.cwsAnz.m_sW = 2;
    quelle.MB.dTe = 180.0;
    quelle.OB.dTe = 160.0;
    quelle.bLAS = 1;
    quelle.bTempBed = 1;

    AbgasZustand kopie;
    kopie = quelle;
    EXPECT_EQ(kopie.zeta.nTyp, 12);
    EXPECT_EQ(kopie.zeta.csBez.m_cs, "T-Stück 90°");
    EXPECT_EQ(kopie.zeta.cwdZeta.m_dW, 1.2);
    EXPECT_EQ(kopie.zeta.cwsAnz.m_sW, 2);
    EXPECT_EQ(kopie.MB.dTe, 180.0);
    EXPECT_EQ(kopie.OB.dTe, 160.0);
    EXPECT_EQ(kopie.bLAS, 1);
    EXPECT_EQ(kopie.bTempBed, 1);

    kopie.zeta.csBez.m_cs = "Bogen";
    EXPECT_EQ(quelle.zeta.csBez.m_cs, "T-Stück 90°");

    const AbgasZustand erbaut(quelle);
    EXPECT_EQ(erbaut.zeta.csBez.m_cs, "T-Stück 90°");
}

// A state with values in every group.
AbgasZustand Beispiel()
{
    AbgasZustand z;
    z.bEnde = 1;
    z.bLAS = 1;
    z.bLAS_ok_P = 0;
    z.dAbgasMassenstrom_VerbrennLuft = 0.0125;
    z.dAbgasTempMittel = 150.5;
    z.dAn_1 = 0.0314;
    z.dAussenLuftTemp = -15.0;
    z.dDichteAussenluft = 1.3675;
    z.dM = 0.012;
    z.dmNL = 0.003;
    z.dPH = 25.125;
    z.dRho_a = 1.2;
    z.sBrst = 3;
    z.sKond = 2;

    z.MB.dAbgasmassenstrom_Kondensation = 0.0121;
    z.MB.dCO2 = 9.5;
    z.MB.dCpa = 1085.25;
    z.MB.dCp_f0 = 0.0045;
    z.MB.dCp_f1 = 0.00001;
    z.MB.dCp_f3 = 0.25;
    z.MB.dH2O = 18.25;
    z.MB.dR = 296.5;
    z.MB.dSrad = 2.0;
    z.MB.dTe = 180.0;
    z.MB.dTempVerbrennLuft = 13.5;

    z.OB.dCO2 = 9.5;
    z.OB.dCp_f3 = 0.5;
    z.OB.dTe = 160.0;
    z.OB.dTempVerbrennLuft = 24.0;

    z.bTempBed = 1;
    z.bWrz_An = 1;
    z.dA2 = 0.0201;
    z.dA3 = 0.0113;
    z.dGamma = 45.0;
    z.dM2 = 0.008;
    z.dM3 = 0.004;
    z.nArt = 2;
    z.zeta.bVomPrg = 1;
    z.zeta.bWkl = 1;
    z.zeta.csBez.m_cs = "Bogen 90°";
    z.zeta.cwdWkl.m_dW = 90.0;
    z.zeta.cwdZeta.m_dW = 0.35;
    z.zeta.cwsAnz.m_sW = 2;
    z.zeta.dOG = 1.5;
    z.zeta.dUG = 0.1;
    z.zeta.nTyp = 12;

    z.dAbgasGeschw = 3.25;
    z.dPz = 12.3456789;
    z.dPze = -3.5;
    z.dTp = 45.0;
    return z;
}

// Written from the rules: two empty lines, 71 slashes, then "%-35s:" and the value ("%f" for
// doubles, "%d" for integers); the short zeta.nTyp is followed by an empty line.
const std::string kBlock =
    "\n\n"
    "///////////////////////////////////////////////////////////////////////\n"
        "Object                             :CSchorn\n"
        "Mode                               :Teillast\n"
        "Step                               :3\n"
        "                                   :\n"
        "bEnde                              :1\n"
        "bLAS                               :1\n"
        "bLAS_ok_P                          :0\n"
        "bLAS_ok_T                          :1\n"
        "dAbgasMassenstrom_VerbrennLuft     :0.012500\n"
        "dAbgasTempMittel                   :150.500000\n"
        "dAn_1                              :0.031400\n"
        "dAussenLuftTemp                    :-15.000000\n"
        "dA_rs_1                            :0.000000\n"
        "dDichteAussenluft                  :1.367500\n"
        "dM                                 :0.012000\n"
        "dmNL                               :0.003000\n"
        "dPH                                :25.125000\n"
        "dRho_a                             :1.200000\n"
        "sBrst                              :3\n"
        "sKond                              :2\n"
        "////    MB   ////\n"
        "dAbgasmassenstrom_Kondensation     :0.012100\n"
        "dCO2                               :9.500000\n"
        "dCpa                               :1085.250000\n"
        "dCp_f0                             :0.004500\n"
        "dCp_f1                             :0.000010\n"
        "dCp_f2                             :0.000000\n"
        "dCp_f3                             :0.250000\n"
        "dH2O                               :18.250000\n"
        "dR                                 :296.500000\n"
        "dSrad                              :2.000000\n"
        "dTe                                :180.000000\n"
        "dTempVerbrennLuft                  :13.500000\n"
        "dWaermUeberKoeffAbgasAbluft        :0.000000\n"
        "nHLuft                             :0.000000\n"
        "////    OB   ////\n"
        "dAbgasmassenstrom_Kondensation     :0.000000\n"
        "dCO2                               :9.500000\n"
        "dCpa                               :0.000000\n"
        "dCp_f0                             :0.000000\n"
        "dCp_f1                             :0.000000\n"
        "dCp_f2                             :0.000000\n"
        "dCp_f3                             :0.500000\n"
        "dH2O                               :0.000000\n"
        "dR                                 :0.000000\n"
        "dSrad                              :0.000000\n"
        "dTe                                :160.000000\n"
        "dTempVerbrennLuft                  :24.000000\n"
        "dWaermUeberKoeffAbgasAbluft        :0.000000\n"
        "nHLuft                             :0.000000\n"
        "////    MF   ////\n"
        "bFlagVorSchorn                     :0\n"
        "bTempBed                           :1\n"
        "bWrz_An                            :1\n"
        "bWrz_NV                            :0\n"
        "dA2                                :0.020100\n"
        "dA3                                :0.011300\n"
        "dAB_2                              :0.000000\n"
        "dAB_3                              :0.000000\n"
        "dGamma                             :45.000000\n"
        "dM2                                :0.008000\n"
        "dM3                                :0.004000\n"
        "dMB_2                              :0.000000\n"
        "dMB_3                              :0.000000\n"
        "dRho                               :0.000000\n"
        "dRhoB                              :0.000000\n"
        "dTB_a                              :0.000000\n"
        "dWm                                :0.000000\n"
        "dWmB                               :0.000000\n"
        "nArt                               :2\n"
        "zeta.bVomPrg                       :1\n"
        "zeta.bWahlListe                    :0\n"
        "zeta.bWkl                          :1\n"
        "zeta.csBez.m_cs                    :Bogen 90°\n"
        "zeta.cwdWkl.m_dW                   :90.000000\n"
        "zeta.cwdZeta.m_dW                  :0.350000\n"
        "zeta.cwsAnz.m_sW                   :2\n"
        "zeta.dOG                           :1.500000\n"
        "zeta.dUG                           :0.100000\n"
        "zeta.nTyp                          :12\n"
        "\n"
        "////    FN   ////\n"
        "dAbgasGeschw                       :3.250000\n"
        "dAbgasGeschwAustr                  :0.000000\n"
        "dAlpha_a                           :0.000000\n"
        "dAlpha_i                           :0.000000\n"
        "dDurchmesser                       :0.000000\n"
        "dFoerderDruck_notwendig            :0.000000\n"
        "dFoerderDruck_notwendig_Zuluft     :0.000000\n"
        "dFoerderDruck_notwendig_Zuluft_Vorg:0.000000\n"
        "dHges                              :0.000000\n"
        "dk                                 :0.000000\n"
        "dPz                                :12.345679\n"
        "dPze                               :-3.500000\n"
        "dRauhigkeit                        :0.000000\n"
        "dTempUmgebung                      :0.000000\n"
        "dTov                               :0.000000\n"
        "dTp                                :45.000000\n"
        "dTps                               :0.000000\n"
        "dWaermDurchWiderstand              :0.000000\n"
        "dWangenDicke                       :0.000000\n"
    ;

TEST(AbgasZustandTrace, BlockLayout)
{
    EXPECT_EQ(std::string(71, '/'), "///////////////////////////////////////////////////////////////////////");
    EXPECT_EQ(Beispiel().TraceBlock("CSchorn", 2, 3), kBlock);
}

TEST(AbgasZustandTrace, ModeNamesFullAndPartLoadElseShowsTheCode)
{
    const AbgasZustand z;
    EXPECT_NE(z.TraceBlock("CSKopf", 1, -1).find("\nMode                               :Volllast\n"
                                                 "Step                               :-1\n"),
              std::string::npos);
    EXPECT_NE(z.TraceBlock("CSKopf", 2, 0).find("\nMode                               :Teillast\n"), std::string::npos);
    EXPECT_NE(z.TraceBlock("CSKopf", 128, 0).find("\nMode                               :128\n"), std::string::npos);
}

TEST(AbgasZustandTrace, TracingTwiceAppendsTwoBlocksInWindows1252)
{
    brn::test::TempFolder ordner;
    const auto datei = ordner.Write("DumpCalc.Txt", "alt");

    const AbgasZustand z = Beispiel();
    ASSERT_TRUE(z.Trace(datei, "CSchorn", 2, 3));
    ASSERT_TRUE(z.Trace(datei, "CSchorn", 2, 3));

    std::string erwartet = kBlock;
    erwartet.replace(erwartet.find("90\xC2\xB0"), 4, "90\xB0");  // the degree sign is one byte
    EXPECT_EQ(ordner.Read("DumpCalc.Txt"), "alt" + erwartet + erwartet);
}

TEST(AbgasZustandTrace, AnUnopenableFileIsReportedNotThrown)
{
    brn::test::TempFolder ordner;
    const AbgasZustand z;
    EXPECT_FALSE(z.Trace(ordner / "fehlt" / "DumpCalc.Txt", "CSKopf", 1, 0));
}

}  // namespace
