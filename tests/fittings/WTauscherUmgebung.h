#pragma once
// A clean program state with the application INI in a fresh temporary folder and a layout whose
// base data stand at 0 m and 15 °C (p_L = 97000 Pa, S_E 1.5), for the heat exchanger and the fan.
#include <gtest/gtest.h>

#include <memory>

#include "document/CAufBauE.h"
#include "kernel/AbgasZustand.h"
#include "kernel/CRechenLauf.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

class WTauscherUmgebung : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_dir / "Brantel5_6.INI");
        brn::ProgramState().m_decimal = ".";
        m_aufbau = std::make_unique<CAufBauE>();
        CGrunddaten& g = m_aufbau->Grunddaten;
        g.m_cwdGeoHoehe.m_dW = 0.0;
        g.m_cwdTl.m_dW = 15.0;
        g.m_cwdSE.m_dW = 1.5;
        g.CalcLuftdruck();
    }
    void TearDown() override
    {
        m_aufbau.reset();
        brn::ResetProgramState();
    }
    brn::CHeadlessMessages& Meldungen() { return brn::HeadlessMessages(); }

    // Arriving flue gas: R 300 J/(kg K) in the pressure block, 150 °C, 0.02 kg/s, from 0.02 m².
    static AbgasZustand Zustand(double dTe = 150.0)
    {
        AbgasZustand s;
        s.OB.dR = 300.0;
        s.OB.dTe = dTe;
        s.MB.dR = 290.0;
        s.MB.dTe = dTe - 20.0;
        s.dM = 0.02;
        s.dAn_1 = 0.02;
        s.dPz = 30.0;
        s.dPze = 5.0;
        return s;
    }

    brn::test::TempFolder m_dir;
    std::unique_ptr<CAufBauE> m_aufbau;
    CRechenLauf m_lauf;
};
