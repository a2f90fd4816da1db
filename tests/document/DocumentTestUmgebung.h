#pragma once
// A fresh program state per test: an INI file and a writable program folder of its own in a
// temporary folder, headless message sink and views.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "kernel/CDocWertQuelle.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's names hold "/": one folder, not a tree whose top is left behind.
        std::string name = std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_ordner = std::filesystem::temp_directory_path() / ("brn_document_" + name);
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        brn::ProgramState().m_ini.SetPath(m_ordner / "Brantel5_6.INI");
        brn::ProgramState().m_writableFolder = m_ordner;
        brn::ProgramState().m_installFolder = m_ordner;
        brn::ProgramState().m_view = &m_view;
    }
    void TearDown() override
    {
        brn::ResetProgramState();
        std::filesystem::remove_all(m_ordner);
    }
    void Ini(const std::string& abschnitt, const std::string& schluessel, const std::string& wert)
    {
        brn::AppIni().WriteString(abschnitt, schluessel, wert);
    }

    std::filesystem::path m_ordner;
    brn::CHeadlessView m_view;
};

// A document that only knows its occupancy kind.
class BelegungsDoc : public CDocWertQuelle {
public:
    int m_nMehrfach = 0;
    CDocWert GetWert(int nId, int, const CDocWertArg&) override
    {
        return nId == DwMehrfachbelegung ? CDocWert(m_nMehrfach) : CDocWert();
    }
};
