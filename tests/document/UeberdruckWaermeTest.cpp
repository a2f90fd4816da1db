// A switch of the layout between negative and positive pressure: every heat generator keeps the
// pressure its page showed and shows it with the other sign (P_WU = −P_W), at full load, part load
// and setting value; back to negative pressure no page shows a value its field refuses.
#include <gtest/gtest.h>

#include <tuple>

#include "DocumentTestUmgebung.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "support/BeispielUmgebung.h"

namespace {

class UeberdruckWaerme : public DocumentTest {};

TEST_F(UeberdruckWaerme, TheSwitchKeepsThePressureThePageShowed)
{
    CBrantelDoc doc;
    doc.ResizeWaerme(2);
    // Typed draughts whose hidden twins were left stale (0 and another number).
    CWaerme& a = *doc.WaermeListe[0];
    a.Pw.m_dW = 12.0;
    a.Pw_TL.m_dW = 8.0;
    a.Pw_EW.m_dW = 10.0;
    CWaerme& b = *doc.WaermeListe[1];
    b.Pw.m_dW = 0.0;
    b.Pwu.m_dW = -25.0;

    doc.SetUeberdruckWaerme(true);
    for (const auto& [w, pw, pwTl, pwEw] : {std::tuple{&a, 12.0, 8.0, 10.0}, std::tuple{&b, 0.0, 0.0, 0.0}}) {
        EXPECT_EQ(w->PwuFlag, 1);
        EXPECT_EQ(w->Pw.m_dW, pw);
        EXPECT_EQ(w->Pwu.m_dW, -pw);
        EXPECT_EQ(w->Pwu_TL.m_dW, -pwTl);
        EXPECT_EQ(w->Pwu_EW.m_dW, -pwEw);
    }

    // Back with an overpressure typed: the page goes on showing it as the overpressure, which as a
    // draught of -60 Pa its field would refuse; the calculation's draught is its negative. A draught
    // of 0 is shown as the draught again.
    a.Pwu.m_dW = 60.0;
    doc.SetUeberdruckWaerme(false);
    EXPECT_EQ(a.PwuFlag, 1);
    EXPECT_EQ(a.Pw.m_dW, -60.0);
    EXPECT_EQ(a.Pwu.m_dW, 60.0);
    EXPECT_EQ(a.Pw_TL.m_dW, 8.0);
    EXPECT_EQ(a.Pwu_TL.m_dW, -8.0);
    EXPECT_EQ(b.PwuFlag, 0);
}

class UeberdruckWaermeKatalog : public ::testing::Test {
protected:
    brn::test::CBeispielUmgebung m_umgebung;
};

// The positive-pressure sample's boiler switched to "Unterdruck". Taken from the catalogue
// ("Kondensa 24 K": PWUFLAG 1, PWU 120 Pa, part load 25 Pa), it shows its pressure as a new
// "Unterdruck" project shows the same boiler, whatever the positive-pressure layout made of it.
// Typed by hand (the sample's own, 60 Pa overpressure), it keeps showing its overpressure. Neither
// shows a value its field refuses.
TEST_F(UeberdruckWaermeKatalog, BackToNegativePressureNoBoilerShowsARefusedValue)
{
    auto doc = m_umgebung.Oeffne("Gas-Brennwert-Ueberdruck.bn1");
    ASSERT_EQ(doc->WaermeListe.size(), 1u);
    CWaerme& w = *doc->WaermeListe.front();
    ASSERT_EQ(w.WrzNr, 0);
    ASSERT_EQ(w.PwuFlag, 1);
    ASSERT_DOUBLE_EQ(w.Pwu.m_dW, 60.0);
    const auto pruefe = [&w](double dPwu, double dPwuTl) {
        EXPECT_EQ(w.PwuFlag, 1);
        EXPECT_DOUBLE_EQ(w.Pwu.m_dW, dPwu);
        EXPECT_DOUBLE_EQ(w.Pw.m_dW, -dPwu);
        EXPECT_DOUBLE_EQ(w.Pwu_TL.m_dW, dPwuTl);
        EXPECT_EQ(w.CheckWerte(nullptr, nullptr), 0);
        EXPECT_EQ(w.Pwu.CheckWert(), "");
    };
    {
        SCOPED_TRACE("typed by hand");
        doc->SetUeberdruckWaerme(false);
        pruefe(60.0, w.Pwu_TL.m_dW);
    }

    // The catalogue's boiler taken over on the page, then the layout to positive pressure, where
    // the planner's page shows it typed, and back.
    doc->SetUeberdruckWaerme(true);
    CWaermeDBTab& tab = *Datenbank().m_pWAERMEDB;
    ASSERT_TRUE(tab.IsOpen());
    bool bGefunden = false;
    for (int rc = tab.GetData()->Top(); rc == brn::XB_OK && !tab.GetData()->Eof(); rc = tab.GetData()->Skip(1))
        if (tab.m_TYP.GetStr() == "Kondensa 24 K") {
            bGefunden = true;
            break;
        }
    ASSERT_TRUE(bGefunden);
    ASSERT_TRUE(w.ReadWaermeDB(tab));
    w.InDatenbank = 1;
    ASSERT_NE(w.WrzNr, 0);
    CWaerme neu(&doc->Aufbau);  // the same boiler in a new "Unterdruck" project
    neu.SetDokument(doc.get());
    ASSERT_TRUE(neu.ReadWaermeDB(tab));
    tab.GetData()->Top();
    doc->SetUeberdruckWaerme(true);
    EXPECT_EQ(w.Pwu.m_nStatus, WS_EINGABE);
    {
        SCOPED_TRACE("from the catalogue");
        doc->SetUeberdruckWaerme(false);
        pruefe(120.0, 25.0);
        EXPECT_EQ(w.PwuFlag, neu.PwuFlag);
        EXPECT_EQ(w.Pw.m_nStatus, neu.Pw.m_nStatus);
        EXPECT_EQ(w.Pwu.GetText(), neu.Pwu.GetText());
    }
}

}  // namespace
