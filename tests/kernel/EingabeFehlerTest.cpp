// Which rule of an object's check failed, for which field: the values' range rules and an object's
// own rules, in the order the check finds them; rules it weighs and lets pass, and checks that fail
// without words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/EingabeFehler.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

constexpr unsigned short kLaengeText = 59;  // "gestreckte Länge:\t\t\t%.1f <= Lv <= %.1f"
constexpr unsigned short kWinkelText = 91;  // "Winkel:\t\t\t%.1f <= Gamma <= %.1f"

// Two lengths, an angle (an integer), a rule of its own on the second length, a value the check
// weighs without counting, and a fault without words.
class CPruefObjekt : public CISCBase {
public:
    CPruefObjekt()
    {
        m_L.Init(1036, 0, 0, 0, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE, kLaengeText, 0.01, 200.0);
        m_H.Init(1037, 0, 0, 0, EA_ZAHL_POSITIV, EH_M, EH_M, 0, WS_EINGABE, kLaengeText, 0.0, 200.0);
        m_W.Init(1100, 0, 0, 0, EA_GANZZAHL, 0, 0, 0, WS_EINGABE, kWinkelText, 0.0, 90.0);
        m_Frei.Init(1200, 0, 0, 0, EA_ZAHL, EH_M, EH_M, 0, WS_EINGABE, kLaengeText, 0.0, 1.0);
        m_L.m_dW = 5.0;
        m_H.m_dW = 4.0;
        m_W.m_sW = 45;
    }
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return {}; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override
    {
        int fehler = 0;
        std::string text;
        // Weighed, never counted: the check keeps its own list for it.
        std::vector<int> eigene;
        (void)m_Frei.CheckWert(&eigene, nullptr);
        text += m_L.CheckWert(pFehlerIds, &fehler);
        text += m_W.CheckWert(pFehlerIds, &fehler);
        text += m_H.CheckWert(pFehlerIds, &fehler);
        if (m_H.m_dW > m_L.m_dW) {
            MeldeEingabeFehler(m_H.m_nID, "Die Höhe ist größer als die Länge.");
            text += "Die Höhe ist größer als die Länge.\r\n";
            if (pFehlerIds) pFehlerIds->push_back(m_H.m_nID);
            fehler = 1;
        }
        if (m_bStumm) fehler = 1;
        if (pstrFehler) *pstrFehler = text;
        m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
        return fehler;
    }
    CWDouble m_L, m_H, m_Frei;
    CWShort m_W;
    bool m_bStumm = false;
};

class EingabeFehlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ResetStringTable();
        brn::AppIni().SetPath(m_dir / "brantel.ini");
        brn::ProgramState().m_decimal = ".";
    }
    brn::test::TempFolder m_dir;
    CPruefObjekt m_objekt;
};

}  // namespace

TEST_F(EingabeFehlerTest, NamesEachBrokenRuleWithItsFieldInTheOrderOfTheCheck)
{
    struct Fall {
        const char* name;
        double L, H, frei;
        int W;
        std::vector<int> ids;
        std::vector<std::string> regeln;
    };
    const Fall faelle[] = {
        {"all valid", 5.0, 4.0, 0.5, 45, {}, {}},
        {"length missing", 0.0, 0.0, 0.5, 45, {1036}, {"gestreckte Länge: 0.01 <= Lv <= 200.0 m"}},
        // The length's range rule, and the object's own rule on the height: the height once, with
        // the rule the check found first for it.
        {"height above length",
         0.0,
         300.0,
         0.5,
         45,
         {1036, 1037},
         {"gestreckte Länge: 0.01 <= Lv <= 200.0 m", "gestreckte Länge: 0.0 <= Lv <= 200.0 m"}},
        {"own rule alone", 5.0, 6.0, 0.5, 45, {1037}, {"Die Höhe ist größer als die Länge."}},
        {"integer out of range", 5.0, 4.0, 0.5, 120, {1100}, {"Winkel: 0.0 <= Gamma <= 90.0"}},
        // A value the check weighs in a list of its own does not count.
        {"weighed, not counted", 5.0, 4.0, 7.0, 45, {}, {}},
    };
    for (const Fall& f : faelle) {
        m_objekt.m_L.m_dW = f.L;
        m_objekt.m_H.m_dW = f.H;
        m_objekt.m_Frei.m_dW = f.frei;
        m_objekt.m_W.m_sW = f.W;
        std::vector<int> ids;
        std::vector<std::string> regeln;
        for (const CEingabeFehler& e : EingabeFehler(m_objekt)) {
            ids.push_back(e.nControlId);
            regeln.push_back(e.strRegel);
        }
        EXPECT_EQ(ids, f.ids) << f.name;
        EXPECT_EQ(regeln, f.regeln) << f.name;
    }
}

TEST_F(EingabeFehlerTest, AFaultWithoutWordsIsOneEntryAndTheStatusStays)
{
    m_objekt.m_bStumm = true;
    m_objekt.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    const auto fehler = EingabeFehler(m_objekt);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].nControlId, 0);
    EXPECT_EQ(fehler[0].strRegel, "");
    // The check set its status; asking for the rules does not.
    EXPECT_EQ(m_objekt.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    // Outside EingabeFehler nothing listens.
    MeldeEingabeFehler(1036, "nichts");
    m_objekt.m_bStumm = false;
    EXPECT_TRUE(EingabeFehler(m_objekt).empty());
}

TEST(EinzeiligeRegel, TabColumnsAndLineEndsBecomeOneLine)
{
    EXPECT_EQ(EinzeiligeRegel("gestreckte Länge:\t\t\t0.0 <= Lv <= 200.0 m\r\n"), "gestreckte Länge: 0.0 <= Lv <= 200.0 m");
    EXPECT_EQ(EinzeiligeRegel("Erste Zeile\r\nzweite"), "Erste Zeile zweite");
    EXPECT_EQ(EinzeiligeRegel("a \tb"), "a b");
    EXPECT_EQ(EinzeiligeRegel(""), "");
}
