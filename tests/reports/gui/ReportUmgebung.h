#pragma once
// What the report tests share: the source tree, the text of an exported PDF, and a fixture with
// the shipped forms in its folder that opens and calculates a sample.
#include <filesystem>
#include <memory>
#include <string>

#include "calculation/EinzelbelegungUmgebung.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "support/PdfText.h"

namespace brn::test {

inline std::filesystem::path Quelle() { return std::filesystem::path(BRN_FIXTURES) / ".." / ".."; }

class ReportTest : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::ProgramState().m_decimal = ",";
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(Quelle() / "data" / "forms"))
            fs::copy_file(e.path(), m_ordner->Path() / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    // The sample copied into the folder, opened and calculated, with a project number to find.
    std::unique_ptr<CBrantelDoc> Gerechnet(const char* name)
    {
        namespace fs = std::filesystem;
        const fs::path kopie = m_ordner->Path() / name;
        fs::copy_file(Quelle() / "data" / "examples" / name, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        doc->SetView(&m_view);
        doc->OnBerechnung();
        EXPECT_EQ(doc->ErgebnisGueltig, 1);
        doc->Projekt.Nummer.m_cs = "PRJ-4711";
        return doc;
    }
};

}  // namespace brn::test
