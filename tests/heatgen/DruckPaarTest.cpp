// Draught and overpressure are one pressure with two signs, P_W = −P_WU, at full load, part load and
// setting value: an entry of either gives its twin, whatever else is known; a switch of what the page
// shows keeps the pressure it showed; a stored pair is brought together by the one the page shows.
#include "WaermeTestUmgebung.h"

namespace {

class DruckPaar : public WaermeTest {};

// An entry reaches its twin in single and multiple occupancy, with and without the rated output,
// 0 Pa included, and whatever the twin held before.
TEST_F(DruckPaar, AnEntryGivesItsTwinTheOtherSign)
{
    struct Fall {
        int nMehrfach;
        double dQn;  // kW, 0: not given yet
        double dEingabe;
    };
    for (const Fall& f : {Fall{0, 0.0, 20.0}, Fall{0, 24.0, 20.0}, Fall{0, 24.0, 0.0}, Fall{1, 0.0, 20.0},
                          Fall{1, 24.0, 0.0}}) {
        for (int nPaar = 0; nPaar < 3; ++nPaar) {
            for (bool bUeber : {false, true}) {
                SCOPED_TRACE(testing::Message() << "occupancy " << f.nMehrfach << ", Qn " << f.dQn << ", entry "
                                                << f.dEingabe << ", pair " << nPaar << (bUeber ? ", Pwu" : ", Pw"));
                m_doc.m_nMehrfach = f.nMehrfach;
                auto w = NeueWaerme();
                w->Qn.m_dW = f.dQn;
                CWDouble* paar[3][2] = {{&w->Pw, &w->Pwu}, {&w->Pw_TL, &w->Pwu_TL}, {&w->Pw_EW, &w->Pwu_EW}};
                CWDouble& eingabe = *paar[nPaar][bUeber ? 1 : 0];
                CWDouble& zwilling = *paar[nPaar][bUeber ? 0 : 1];
                zwilling.m_dW = 33.0;  // a stale twin
                eingabe.m_dW = f.dEingabe;
                w->WertGeaendert(&eingabe);
                EXPECT_EQ(eingabe.m_dW, f.dEingabe);
                EXPECT_EQ(zwilling.m_dW, f.dEingabe == 0.0 ? 0.0 : -f.dEingabe);
            }
        }
    }
}

// A switch of the flag keeps the pressure the page showed before it; a stored pair is brought
// together by the value the page shows, and only a changed draught of full or part load counts as
// a change of what a stored result was calculated with (every calculation works the setting value
// out afresh).
TEST_F(DruckPaar, TheShownValueHoldsTheStoredPair)
{
    struct Fall {
        int nFlag;                      // what the page shows: 0 P_W, 1 P_WU
        double pw, pwu, pwEw, pwuEw;    // stored; part load like full load
        double erwPw, erwPwEw;          // afterwards, twins the other sign
        bool bGerechnetMitAnderem;
    };
    const Fall faelle[] = {
        {0, 12.0, 0.0, 12.0, 0.0, 12.0, 12.0, false},      // the wood stove's stored file
        {1, 0.0, 60.0, 0.0, 60.0, -60.0, -60.0, true},     // overpressure stated alone
        {1, -60.0, 60.0, 0.0, 60.0, -60.0, -60.0, false},  // only the setting value apart
        {1, -60.0, 60.0, -60.0, 60.0, -60.0, -60.0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "flag " << f.nFlag << " Pw " << f.pw << " Pwu " << f.pwu << " Pw_EW "
                                        << f.pwEw);
        auto w = NeueWaerme();
        w->PwuFlag = f.nFlag;
        w->Pw.m_dW = w->Pw_TL.m_dW = f.pw;
        w->Pwu.m_dW = w->Pwu_TL.m_dW = f.pwu;
        w->Pw_EW.m_dW = f.pwEw;
        w->Pwu_EW.m_dW = f.pwuEw;
        EXPECT_EQ(w->GleicheDruckAb(), f.bGerechnetMitAnderem);
        EXPECT_EQ(w->Pw.m_dW, f.erwPw);
        EXPECT_EQ(w->Pw_TL.m_dW, f.erwPw);
        EXPECT_EQ(w->Pw_EW.m_dW, f.erwPwEw);
        EXPECT_EQ(w->Pwu.m_dW, -f.erwPw);
        EXPECT_EQ(w->Pwu_TL.m_dW, -f.erwPw);
        EXPECT_EQ(w->Pwu_EW.m_dW, -f.erwPwEw);
    }

    // A draught typed while the twin was stale, then the page switched to the overpressure and back.
    auto w = NeueWaerme();
    w->Pw.m_dW = 15.0;
    w->Pwu.m_dW = 7.0;
    w->Pw_TL.m_dW = 5.0;
    w->SetPwuFlag(1);
    EXPECT_EQ(w->PwuFlag, 1);
    EXPECT_EQ(w->Pw.m_dW, 15.0);
    EXPECT_EQ(w->Pwu.m_dW, -15.0);
    EXPECT_EQ(w->Pwu_TL.m_dW, -5.0);
    w->Pwu.m_dW = 40.0;  // an overpressure typed
    // Back to the draught: an overpressure stays shown as one (as a draught it would be -40 Pa).
    w->SetPwuFlag(0);
    EXPECT_EQ(w->PwuFlag, 1);
    EXPECT_EQ(w->Pw.m_dW, -40.0);
    EXPECT_EQ(w->Pwu.m_dW, 40.0);
    // None: the draught is shown again.
    w->Pwu.m_dW = -15.0;
    w->SetPwuFlag(0);
    EXPECT_EQ(w->PwuFlag, 0);
    EXPECT_EQ(w->Pw.m_dW, 15.0);
}

}  // namespace
