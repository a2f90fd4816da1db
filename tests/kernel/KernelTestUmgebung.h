#pragma once
// A clean program state with the application INI in a fresh temporary folder, and two fuel rows
// made in code.
#include <gtest/gtest.h>

#include <memory>

#include "database/BrennstoffTabelle.h"
#include "kernel/CGrunddaten.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::AppIni().SetPath(m_dir / "brantel5_6.INI");
        Brennstoffe().Clear();
    }
    void TearDown() override
    {
        Brennstoffe().Clear();
        brn::ResetProgramState();
    }

    void Ini(const char* sektion, const char* key, const char* wert) { brn::AppIni().WriteString(sektion, key, wert); }

    // Row 0 a natural gas, row 1 a heating oil.
    static void TestBrennstoffe()
    {
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        BrennstoffZeile& gas = t.rows[0];
        gas.FW = 57.0;
        gas.FR_OK = 0.0032;
        gas.FR_MK = 0.0005;
        gas.FC0 = 5.3;
        gas.FC1 = 0.0031;
        gas.FC2 = -1.2e-6;
        gas.FC3 = 0.0030;
        gas.GRUPPE = 1;
        BrennstoffZeile& oel = t.rows[1];
        oel.FW = 90.0;
        oel.FR_OK = 0.0037;
        oel.FR_MK = -0.0008;
        oel.FC0 = 3.3;
        oel.FC1 = 0.0016;
        oel.FC2 = -1.0e-6;
        oel.FC3 = 0.0011;
        oel.FS1 = 20.0;
        oel.FS2 = 10.0;
        oel.GRUPPE = 2;
        t.count = 1;
    }

    brn::test::TempFolder m_dir;
};

// The test fuels and base data at 0 m and 15 °C: p_L = 97000 Pa, R_L = 288,
// ρ_L = 97000 / 288 / 288.15 = 1.168854956 kg/m³.
class StandortTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        TestBrennstoffe();
        m_gd = std::make_unique<CGrunddaten>();
        m_gd->m_cwdGeoHoehe.m_dW = 0.0;
        m_gd->m_cwdTl.m_dW = 15.0;
        m_gd->CalcLuftdruck();
    }
    void TearDown() override
    {
        m_gd.reset();
        KernelTest::TearDown();
    }
    std::unique_ptr<CGrunddaten> m_gd;
};
