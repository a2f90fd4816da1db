// A switch of the layout between negative and positive pressure: every heat generator keeps the
// pressure its page showed and shows it with the other sign (P_WU = −P_W), at full load, part load
// and setting value.
#include <gtest/gtest.h>

#include <tuple>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"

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

    // Back with an overpressure typed: it becomes the draught the page shows.
    a.Pwu.m_dW = 60.0;
    doc.SetUeberdruckWaerme(false);
    EXPECT_EQ(a.PwuFlag, 0);
    EXPECT_EQ(a.Pw.m_dW, -60.0);
    EXPECT_EQ(a.Pwu.m_dW, 60.0);
    EXPECT_EQ(a.Pw_TL.m_dW, 8.0);
}

}  // namespace
