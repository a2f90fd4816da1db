#pragma once
// A sample of data/examples opened from a copy, with the catalogues and fuels it needs and the
// messages recorded: what the tests of a document calculated by the program's own run share.
#include <memory>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "support/BeispielUmgebung.h"

class BeispielDokumentTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_meldungen.m_entries.clear();
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        m_doc = m_umgebung->Oeffne(Beispiel());
    }
    void TearDown() override
    {
        m_doc.reset();
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    virtual std::string Beispiel() const { return "Holzofen-Mauerwerk.bn1"; }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& m : m_meldungen.m_entries) t.push_back(m.text);
        return t;
    }

    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
};
