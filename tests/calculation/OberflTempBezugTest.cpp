// The reference of the surface-temperature check: which case record it reads, and what it takes
// over from the section picked as layer 1.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "calculation/COberflTemp.h"
#include "calculation/OberflTempBezug.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CRechnen.h"
#include "kernel/CWdw.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace {

class OberflTempBezug : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_ini.SetPath(m_dir / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_dir.Path();
        brn::ProgramState().m_installFolder = m_dir.Path();
        CWdw::ResetIniWerte();
    }
    void TearDown() override
    {
        CWdw::ResetIniWerte();
        brn::ResetProgramState();
    }
    static void Ergebnis(CSKopf& kopf, int nCode)
    {
        kopf.aErgebnisse.push_back(std::make_unique<CErgebnis>());
        kopf.aErgebnisse.back()->LastfallCode = nCode;
    }
    brn::test::TempFolder m_dir;
};

// Single occupancy: the full-load record the proof judges, never a secondary-air device's state
// (which mixes in room air and is cooler); the draught diverter's state where it stands for full
// load. Multiple occupancy: the case of the temperature-condition step. 0 where there is none.
TEST_F(OberflTempBezug, FallIndex)
{
    struct Fall {
        const char* name;
        std::vector<int> codes;
        bool bMehrfach;
        int nErwartet;
    };
    const Fall faelle[] = {
        {"device's states after the loads", {1, 129, 2, 130, 9, 137, 10}, false, 0},
        {"newest full load", {1, 2, 1}, false, 2},
        {"draught diverter's state in place of full load", {2, 9}, false, 1},
        {"fan proof", {65}, false, 0},
        {"part load alone", {2}, false, 0},
        {"no record", {}, false, 0},
        {"multiple occupancy", {1, 9}, true, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSKopf kopf;
        for (int code : f.codes) Ergebnis(kopf, code);
        kopf.nSpalte[CSKopf::SP_TEMPERATUR] = 5;
        EXPECT_EQ(WaehleOberflTempFall(kopf, f.bMehrfach), f.nErwartet);
    }
    CSKopf ohne;
    EXPECT_EQ(WaehleOberflTempFall(ohne, true), 0);  // no temperature-condition step recorded
}

// The section's coefficients, the case record's values, ids and dimensions, and layer 1 from the
// section's wall: a round section of D_h 0.15 m in one layer of 0.05 m at λ 0.5 W/(m K) gives, per
// unit of inner surface, 1/Λ = D_h/(2 λ) · ln((D_h + 2 s)/D_h) = 0.15/1.0 · ln(0.25/0.15) = 0.07662 m² K/W.
TEST_F(OberflTempBezug, AbschnittWirdUebernommen)
{
    CSchorn rohr;
    rohr.m_nBelegung = 2;
    rohr.m_nPosition = 3;
    rohr.m_cwsQForm.m_sW = 0;
    rohr.m_cwdDh.m_dW = 0.15;
    rohr.m_cwdDha.m_dW = 0.25;
    rohr.m_cwdAlphaA.m_dW = 8.0;
    rohr.m_cwdTu.m_dW = 15.0;
    rohr.m_cwstrBauart.m_cs = "Mauerwerk";
    SCHICHT& s = rohr.m_Wdw.m_aSchicht[0];
    s.m_cwdDicke.m_dW = 0.05;
    s.m_cwdLambda.m_dW = 0.5;
    s.m_bWlzGegeben = 1;
    s.m_bTemperatur = 0;
    for (int i = 0; i < 2; ++i) {
        CRohr::AddRechnen(rohr.m_aRechnenTemp);
        CRechnen& rec = *rohr.m_aRechnenTemp.back();
        rec.m_cwdAlphaI.m_dW = 20.0 + i;
        rec.m_cwdTe.m_dW = 250.0 + i;
        rec.m_cwdK.m_dW = 2.0 + i;
        rec.m_cwdTiwE.m_dW = 200.0 + i;
    }

    COberflTemp o;
    UebernimmBezugsRohr(o, rohr, 1);
    EXPECT_DOUBLE_EQ(o.m_dAlphaA, 8.0);
    EXPECT_DOUBLE_EQ(o.m_dTu, 15.0);
    EXPECT_DOUBLE_EQ(o.m_dAlphaI, 21.0);
    EXPECT_DOUBLE_EQ(o.m_dTe, 251.0);
    EXPECT_DOUBLE_EQ(o.m_dK, 3.0);
    EXPECT_DOUBLE_EQ(o.m_dTiw, 201.0);
    EXPECT_EQ(o.m_bSchorn, 1);
    EXPECT_EQ(o.m_nNummer, 2);
    EXPECT_EQ(o.m_nPosition, 3);
    EXPECT_DOUBLE_EQ(o.m_dD, 0.15);
    EXPECT_DOUBLE_EQ(o.m_dDa, 0.25);
    EXPECT_EQ(o.m_nForm, 0);
    EXPECT_EQ(o.m_csText1, "Mauerwerk");
    ASSERT_NE(o.GetBezugsRohr(), nullptr);
    EXPECT_NE(o.GetBezugsRohr(), &rohr);  // a private copy
    EXPECT_EQ(o.GetFall(), 1);
    const SCHICHT& s1 = o.m_Wdw.m_aSchicht[0];
    EXPECT_NEAR(s1.m_cwdWdw.m_dW, 0.15 / 1.0 * std::log(0.25 / 0.15), 1e-4);
    EXPECT_NEAR(s1.m_cwdDicke.m_dW, 0.05, 1e-12);
    EXPECT_EQ(s1.m_bWlzGegeben, 0);
    // The section itself is not touched.
    EXPECT_DOUBLE_EQ(rohr.m_Wdw.m_cwdWdwGesamt.m_dW, 0.0);
}

// A connecting piece whose wall has no layers: its entered resistance and wall thickness; a case
// index without a record leaves the record values as they were.
TEST_F(OberflTempBezug, OhneSchichtenUndOhneSatz)
{
    CVerb rohr;
    rohr.m_cwdDh.m_dW = 0.13;
    rohr.m_cwdWdw.m_dW = 0.12;
    rohr.m_cwdWangendicke.m_dW = 0.002;
    COberflTemp o;
    o.m_dTe = 123.0;
    UebernimmBezugsRohr(o, rohr, 4);
    EXPECT_EQ(o.m_bSchorn, 0);
    EXPECT_DOUBLE_EQ(o.m_dTe, 123.0);
    EXPECT_DOUBLE_EQ(o.m_Wdw.m_aSchicht[0].m_cwdWdw.m_dW, 0.12);
    EXPECT_DOUBLE_EQ(o.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW, 0.002);
    EXPECT_FALSE(o.Berechnung());  // case 4 has no record
}

}  // namespace
