#pragma once
// A clean program state with an empty INI file in a temporary folder, and fuel rows made in code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "database/BrennstoffTabelle.h"
#include "platform/ProgramState.h"

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "brn_kernel_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        m_ordner = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        brn::AppIni().SetPath(m_ordner / "brantel5_6.INI");
        Brennstoffe().Clear();
    }
    void TearDown() override
    {
        Brennstoffe().Clear();
        brn::ResetProgramState();
        std::error_code ec;
        std::filesystem::remove_all(m_ordner, ec);
    }

    void Ini(const char* sektion, const char* key, const char* wert) { brn::AppIni().WriteString(sektion, key, wert); }

    // Two test fuels: a natural gas (row 0) and a heating oil (row 1).
    static void TestBrennstoffe()
    {
        BrennstoffTabelle& t = Brennstoffe();
        t.Clear();
        BrennstoffZeile gas;
        gas.FW = 57.0;
        gas.FR_OK = 0.0032;
        gas.FR_MK = 0.0005;
        gas.FC0 = 5.3; gas.FC1 = 0.0031; gas.FC2 = -1.2e-6; gas.FC3 = 0.0030;
        gas.FS1 = 0.0; gas.FS2 = 0.0;
        gas.GRUPPE = 1;
        BrennstoffZeile oel;
        oel.FW = 90.0;
        oel.FR_OK = 0.0037;
        oel.FR_MK = -0.0008;
        oel.FC0 = 3.3; oel.FC1 = 0.0016; oel.FC2 = -1.0e-6; oel.FC3 = 0.0011;
        oel.FS1 = 20.0; oel.FS2 = 10.0;
        oel.GRUPPE = 2;
        t.rows[0] = gas;
        t.rows[1] = oel;
        t.count = 1;
    }

    std::filesystem::path m_ordner;
};
